#pragma once
// The upcoming-games page (505), the entry to the team-selection area: the own club's matches of
// the current week, each with the opponent and his kit, the competition, the venue and the state
// of its match sheet (complete line-up, valid tactics). A press on a row chooses that match and
// opens its team selection; the opponent's name and the competition are links. Gathered once per
// page build, for any number of matches: past six rows the list scrolls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/squad/gfkSelection.h"

class scrollBar;

class gfkNesteKamper : public gfkSelection {
public:
    static constexpr int shownRows = 6;

    gfkNesteKamper();
    ~gfkNesteKamper() override;

    // For tests.
    int getMatchCount() const { return int(matches.size()); }
    bool isSheetComplete(int n) const { return n >= 0 && n < getMatchCount() && matches[size_t(n)].complete; }
    bool isTacticsValid(int n) const { return n >= 0 && n < getMatchCount() && matches[size_t(n)].valid; }
    bool hasKit(int n) const { return n >= 0 && n < getMatchCount() && matches[size_t(n)].kit != nullptr; }
    // The first match shown (the list scrolls past six).
    int getFirstShown() const;
    // Page y below the window top of match n's row top, or -1 when the row is not shown.
    int rowTop(int n) const;

    enum itemId : int { scrollerId = 1 };

protected:
    void buildPage() override;
    void drawSelectionPage(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedElsewhere(int x, int y) override;

private:
    struct upcomingMatch {
        const fixtures* fixture = nullptr;
        int32_t opponentId = 0;
        std::unique_ptr<gfkDrakt> kit;
        bool complete = false;
        bool valid = true;
        bool friendly = false;
        std::string nameLine;      // opponent and venue mark
        std::string roundLabel;
        std::string venueLine;
        std::string positionLine;
        int nameWidth = 0;         // of the opponent's name, font 2
        int roundWidth = 0;        // of the round label, font 3
    };

    std::vector<upcomingMatch> matches;
    scrollBar* bar = nullptr;  // owned by its item
};
