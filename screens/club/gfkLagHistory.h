#pragma once
// The shown club's history (105, also 195): its five record matches with the opponents as links,
// and its league seasons, the current one first and then the stored ones from the latest back,
// each with its league as a link.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkLag.h"

class lagstats;
class scrollBar;

class gfkLagHistory : public gfkLag {
public:
    // One season row as shown.
    struct seasonRow {
        int32_t season = 0;
        std::string seasonText;  // "Season " and the number
        int32_t level = 0;
        std::string league;  // empty: no league found ("-", no link)
        int32_t position = 0;
        int32_t played = 0, won = 0, drawn = 0, goalsFor = 0, goalsAgainst = 0;
    };
    // One record match as shown; the opponent's link span is its offset and width from x 195.
    struct recordRow {
        std::string text;  // empty: the opponent was not found
        int32_t opponentId = -1;
        int linkOffset = 0, linkWidth = 0;
    };

    gfkLagHistory();

    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<seasonRow>& getSeasons() const { return seasons; }
    const recordRow& getRecord(int row) const { return records[row]; }
    scrollBar* getScrollBar();

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedOnClub(int x, int y) override;
    void hoverClub(int which, int x, int y) override;

private:
    int firstRow();
    int lastRow();

    std::vector<seasonRow> seasons;
    recordRow records[5];
};
