#pragma once
// The History tab of the league area (page code 406): one row per past season of the current
// competition, the latest first: the season, the winner, the runner-up, and the top scorer with
// his goals (a league) or the score of the final (a cup, with the shoot-out or "(a.e.t)"). Names
// lead to the club and player pages; the rows scroll.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkSerie.h"

class rowScroller;

class gfkLigaHistory : public gfkSerie {
public:
    gfkLigaHistory();

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    int getSeasonCount() const { return int(seasons.size()); }

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct seasonRow {
        std::string season;  // "Season 5"
        int32_t winnerId = -1, runnerUpId = -1, scorerId = -1;
        bool winnerListed = false, runnerUpListed = false, scorerFound = false;
        std::string winner, runnerUp;
        std::string last;   // the final's score, or the top scorer with his goals
        int lastWidth = 0;
    };
    // What a point in a row is on: 1 the winner, 2 the runner-up, 3 the top scorer.
    int boxAt(int px, int py, int& row) const;
    int firstShown() const;
    int lastShown() const;

    bool isCup = false;
    std::vector<seasonRow> seasons;  // the latest first
    rowScroller* scroller = nullptr;  // owned by the form; none without history
};
