#pragma once
// The shown club's statistics (104, also 194): its running sequences, its all-time sequence
// records with the weeks and seasons they ran, league figures of the season, and its player
// records with the holders' names (and the opponent of the most goals in a match) as links.
#include <cstdint>
#include <string>

#include "screens/club/gfkLag.h"

class gfkLagStats : public gfkLag {
public:
    gfkLagStats();

    // The holder of player record 1-6 as shown; empty when not found.
    const std::string& getHolderName(int record) const { return holderNames[record - 1]; }

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedOnClub(int x, int y) override;
    void hoverClub(int which, int x, int y) override;

private:
    int32_t holderId(int record) const;
    // The press spans of a record row: the holder's name and the opponent's (width 0: none).
    void nameSpan(int record, int& x, int& width) const;
    void opponentSpan(int& x, int& width) const;

    std::string holderNames[6];  // cut to their room: the press spans are measured on them
    std::string opponentText;  // " vs. " and the club; empty when the club is not found
    std::string recordSpans[8];
    std::string holderLines[6];  // the name with what follows it
};
