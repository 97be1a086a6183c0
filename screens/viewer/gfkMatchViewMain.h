#pragma once
// The match viewer's welcome page (915): greets the manager, lists the club's matches of last
// week with the opponents' kits (eight rows at once, a longer week scrolls), explains the controls,
// and starts the viewer on the first match with "Continue" (or, with no match last week, leaves the
// viewer). The router shows it in viewer mode, right after a login and from the menu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class gfkDrakt;
class scrollBar;

class gfkMatchViewMain : public pageForm {
public:
    gfkMatchViewMain();
    ~gfkMatchViewMain() override;
    // Rows shown at once; a longer week scrolls.
    static constexpr int shownRows = 8;

    void activate() override;

    int getMatchCount() const { return int(rows.size()); }
    int getWeek() const { return week; }
    // The kits built: one per listed match whose opponent is known.
    int getKitCount() const;
    // The first match shown, and the page y of match n's row top (-1 when scrolled out of view).
    int getFirstShown() const;
    int rowTop(int n) const;

protected:
    int pressed(int id, int value) override;
    void drawPage(int pass) override;

private:
    // One listed match, its texts made when the page is built.
    struct matchRow {
        std::unique_ptr<gfkDrakt> opponentKit;  // null when the opponent's record is not known
        std::string roundLabel;
        std::string opponent;  // name and venue mark
        std::string venue;     // "at " and the venue
    };

    bool helpFits() const;
    void drawList(int pass) const;
    void drawTexts() const;

    std::vector<matchRow> rows;
    std::string clubLine;
    int32_t week = -1;
    int helpTop = 0;
    scrollBar* bar = nullptr;  // owned by its item
};
