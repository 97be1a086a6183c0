#pragma once
// What the pages of the league area share besides their frame (gfkSerie.h): the click boxes of
// names and scores that lead to a club, a player, a match or a complete list; a scroll bar over a
// page's own rows as a form item; and the look-ups that name the clubs and players of a
// competition's lists, done once when a page is built.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/scrollBar.h"
#include "ui/formItem.h"

class lag;
class minne;

// ---- Click boxes ---------------------------------------------------------------------------

// What a box leads to.
enum class linkKind { club, player, pageCode, matchFacts };

struct leagueLink {
    int x = 0, top = 0, width = 0, height = 20;  // page x, top below the window top
    linkKind kind = linkKind::club;
    int32_t id = 0;         // club, player, page code or match number
    bool friendly = false;  // a match: one of the friendlies
};

// The boxes of a page or of one of its rows. Hover lights the box under the mouse; a press
// follows it through the store.
class leagueLinks {
public:
    void clear() { boxes.clear(); }
    void add(const leagueLink& box) { boxes.push_back(box); }
    bool empty() const { return boxes.empty(); }
    const std::vector<leagueLink>& all() const { return boxes; }

    // Every box under the point is lit (boxes do not overlap).
    void hover(int px, int py, int windowHeight) const;
    // The first box under the point, or null.
    const leagueLink* hit(int px, int py, int windowHeight) const;

private:
    std::vector<leagueLink> boxes;
};

// Follows a box: a club the store's list does not hold, like a missing box, changes nothing.
int32_t followLink(minne& store, const leagueLink* box);
// The club of the store's list with that id, or null (ids below 0 included).
const lag* findListedClub(const minne& store, int32_t id);
// Its name, or null.
const char* listedClubName(const minne& store, int32_t id);

// ---- Names from the players file -----------------------------------------------------------

struct playerFound {
    bool found = false;
    std::string name;    // short ("F.Last") or full ("First Last")
    int32_t clubId = -1;
};

// One pass over the players file: for each id of the list (in the list's order, an id may stand
// more than once) its name and club. Ids the file does not hold stay not found.
std::vector<playerFound> readPlayerNames(const minne& store, const std::vector<int32_t>& ids, bool shortForm);

// ---- A scroll bar over a page's own rows ---------------------------------------------------

// The toolkit's scroll bar as a form item, its visible height the window height less a reserve;
// the page draws the rows the bar shows. Presses on it answer its own id.
class rowScroller : public formItem {
public:
    rowScroller(int id, int x, int top, int reserve, int rowHeight, int rows);

    void draw(int pass, const formFrame& frame) override;
    bool press(int px, int py, const formFrame& frame, int& result) override;
    void release(int, int) override { bar.release(); }

    // A new bar for another row count (the scroll position starts over).
    void setRows(int rows);
    int rows() const { return bar.getRowCount(); }
    int first() const { return bar.getFirstVisibleRow(); }
    int last() const { return bar.getLastVisibleRow(); }
    float getOffset() const { return bar.getOffset(); }
    void setOffset(float offset) { bar.setOffset(offset); }
    scrollBar& widget() { return bar; }

private:
    int x, top, reserve, rowHeight;
    scrollBar bar;
};
