#pragma once
// The Standings tab of the league area (page code 402). A league shows its table with home and
// away figures, a disc with each club's position coloured by zone (title, promotion, play-off,
// relegation) and club names that open the club pages. A European competition shows the group
// tables of the season, four clubs a group, each headed "Group " and its letter, ranked by
// points, goal difference, goals scored and, when all are equal, by the order of the game data
// file. The rows scroll; the scroll position is kept in the page history.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/formatting.h"
#include "screens/club/gfkSerie.h"

class rowScroller;

class gfkStandings : public gfkSerie {
public:
    gfkStandings();

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    enum zone { noZone, firstZone, promotionZone, playOffZone, relegationZone };

    // For tests: the rows of the table in display order (group mode: heading, four clubs and a
    // gap per group).
    int getLineCount() const { return int(lines.size()); }
    int getGroupCount() const { return groupCount; }
    bool isGroupMode() const { return groupMode; }

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct clubRow {
        int32_t clubId = -1;
        bool linked = false;  // the club is in the store's list
        std::string name;
        int32_t nation = 0;
        int32_t position = 0;
        tableRowNumbers numbers;
        zone marker = noZone;
    };
    enum lineKind { headingLine, clubLine, gapLine };
    struct line {
        lineKind kind;
        int index;  // a heading: the group number (from 1); a club line: its row
    };

    void buildLeague();
    void buildGroups();
    // The visible line under the point whose club name cell holds it, or -1.
    int nameCellAt(int px, int py);
    int firstShown();
    int lastShown();
    void drawLine(int pass, const line& l, int shownIndex) const;
    void drawLines(int pass);

    bool groupMode = false;
    int columnOffset = 0;
    int groupCount = 0;
    std::vector<clubRow> rows;
    std::vector<line> lines;
    std::vector<std::string> headings;  // "Group A" ...
    rowScroller* scroller = nullptr;     // owned by the form
};
