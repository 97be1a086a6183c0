#pragma once
// The shown club's season fixtures and results, friendlies included (103, also 193), in a
// scrolling table that opens with the last results in view. The competition, the opponent and the
// result are links.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/club/gfkLag.h"

class scrollBar;
class termListe;

class gfkTermListe : public gfkLag {
public:
    // One fixture as the table shows it.
    struct row {
        int32_t week = 0;
        std::string label, venue, opponent;
        bool played = false;
        int32_t goalsFor = 0, goalsAgainst = 0;
        bool penalties = false;
        std::string penaltyText;
        int32_t attendance = 0;
        int32_t competitionId = 0;
        int32_t opponentId = -1;
        bool opponentLinked = false;
        int32_t matchNumber = 0;
        bool friendly = false;
    };

    gfkTermListe();
    ~gfkTermListe() override;

    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<row>& getRows() const { return rows; }
    // -1 once applied (or never to be applied).
    int getStartRow() const { return startRow; }
    scrollBar* getScrollBar();

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedOnClub(int x, int y) override;
    void hoverClub(int which, int x, int y) override;

private:
    int firstRow();
    int lastRow();

    std::unique_ptr<termListe> fixtureList;
    std::vector<row> rows;
    int startRow = -1;
};
