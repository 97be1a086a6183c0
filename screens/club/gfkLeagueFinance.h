#pragma once
// The Finances tab of the league area (page code 407): the current competition's prize money —
// by final place for a league, by the round reached for a cup, by stage (with the performance
// bonuses) for a European competition — in a table, and its broadcasting money beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkSerie.h"

class gfkLeagueFinance : public gfkSerie {
public:
    gfkLeagueFinance();

    void activate() override;

    struct moneyRow {
        std::string label;
        int64_t amount = 0;
    };
    // For tests.
    const std::vector<moneyRow>& getPrizeRows() const { return prizeRows; }
    const std::vector<moneyRow>& getBroadcastRows() const { return broadcastRows; }

protected:
    void drawArea(int pass) override;

private:
    void buildRows();

    std::vector<moneyRow> prizeRows;      // thousands of euro
    std::vector<moneyRow> broadcastRows;  // euro
};
