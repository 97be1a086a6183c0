/*
 * Computes a competition's prize money and fees from its prize-money base B and, for league
 * places, its team count. European amounts come from fixed tables by cup format: column 0 for
 * format 4, column 1 for format 5, and no European money for any other format. Where a function
 * checks its inputs, anything outside the range it accepts returns 0.
 */
#include "model/prizeMoney.h"

#include "model/gameText.h"
#include "model/turnering.h"

namespace {

// Percentages of B x 4 by place, one column per league size 10, 12, ... 24; 0 past a column's end.
const int16_t placeShares[24][8] = {
    {190, 180, 160, 140, 132, 120, 110, 102}, {160, 160, 140, 120, 112, 100, 90, 84},
    {140, 140, 120, 100, 95, 90, 80, 74},     {120, 120, 100, 90, 85, 82, 75, 70},
    {100, 100, 90, 80, 75, 75, 70, 65},       {90, 80, 80, 75, 70, 70, 65, 60},
    {80, 65, 70, 70, 65, 65, 61, 56},         {60, 50, 60, 60, 60, 60, 56, 52},
    {40, 40, 50, 55, 54, 55, 52, 49},         {20, 30, 40, 50, 49, 50, 48, 46},
    {0, 20, 32, 45, 44, 45, 45, 44},          {0, 15, 28, 40, 39, 40, 41, 41},
    {0, 0, 18, 30, 33, 35, 37, 38},           {0, 0, 12, 20, 28, 30, 33, 35},
    {0, 0, 0, 15, 23, 25, 30, 31},            {0, 0, 0, 10, 17, 20, 26, 28},
    {0, 0, 0, 0, 12, 15, 23, 25},             {0, 0, 0, 0, 7, 10, 19, 22},
    {0, 0, 0, 0, 0, 8, 15, 21},               {0, 0, 0, 0, 0, 5, 12, 18},
    {0, 0, 0, 0, 0, 0, 8, 15},                {0, 0, 0, 0, 0, 0, 4, 12},
    {0, 0, 0, 0, 0, 0, 0, 8},                 {0, 0, 0, 0, 0, 0, 0, 4}};

// By stage code 1-8 (3 unused), formats 4 and 5.
const int32_t europeanStagePrizes[9][2] = {{0, 0},       {7000, 3500}, {3000, 1800},
                                            {0, 0},       {2500, 1800}, {2000, 1500},
                                            {0, 500},     {500, 500},   {1500, 750}};

int europeanColumn(const turnering& competition)
{
    int32_t format = competition.getCupFormat();
    return format == 4 ? 0 : format == 5 ? 1 : -1;
}

int32_t cut(int64_t value, int percentKept)
{
    // The 64-bit product keeps value x percent from overflowing; cut(1000, 75) = 750, and
    // fractions are truncated.
    return static_cast<int32_t>(value * percentKept / 100);
}

} // namespace

int32_t leaguePlacePrize(const turnering& competition, int32_t place)
{
    int32_t teams = competition.getTeamCount();
    // Only even team counts 10-24 have a column; a place past the end of a column reads 0 from the
    // table.
    if (place < 1 || place > 24 || teams < 10 || teams > 24 || teams % 2 != 0)
        return 0;
    int64_t share = placeShares[place - 1][(teams - 10) / 2];
    // 16 teams, place 1: column 3, share 140; with B 1000 the prize is 140 x 1000 x 4 / 100 =
    // 5600.
    return static_cast<int32_t>(share * competition.getPrizeMoneyBase() * 4 / 100);
}

int32_t cupRoundPrize(const turnering& competition, int32_t round, bool runnerUp)
{
    const int32_t base = competition.getPrizeMoneyBase();
    const int32_t finalRound = cupFinalRound(competition.getCupFormat());
    if (finalRound == 0 || round < 1 || round > finalRound)
        return 0;
    // The final pays on the same x 10 scale as the earlier rounds, so the winner earns more than a
    // losing semi-finalist.
    if (round == finalRound)
        return (runnerUp ? base / 2 : base) * 10;
    // Each round before the semi-final is cut by another 25%, and rounds 1-2 (and 3 in format 2)
    // by a further 20%. With B 1000, the round before the final pays 450 x 10 = 4500, against
    // 10000 for the winner and 5000 for the runner-up.
    int32_t c = base / 2;
    c = cut(c, 90);
    for (int32_t i = finalRound - 2; i >= round; --i) {
        c = cut(c, 75);
        if (i < 3 || (i == 3 && competition.getCupFormat() == 2))
            c = cut(c, 80);
    }
    return c * 10;
}

int32_t europeanCupPrize(const turnering& competition, int32_t stage)
{
    int column = europeanColumn(competition);
    if (column < 0 || stage < 1 || stage > 8)
        return 0;
    return europeanStagePrizes[stage][column];
}

int32_t europeanMatchBonus(const turnering& competition)
{
    int column = europeanColumn(competition);
    return column == 0 ? 250 : column == 1 ? 100 : 0;
}

int32_t europeanPerformanceBonus(const turnering& competition, int32_t kind)
{
    int column = europeanColumn(competition);
    if (column < 0)
        return 0;
    if (kind == 1)
        return column == 0 ? 500 : 250;
    if (kind == 2)
        return column == 0 ? 200 : 50;
    return 0;
}

int32_t leagueBroadcastFee(const turnering& competition)
{
    int32_t teams = competition.getTeamCount();
    if (teams <= 0)
        return 0;
    // The division comes before x 10: B 1000 with 20 teams gives 5000 / 20 = 250, so 2500.
    return competition.getPrizeMoneyBase() * 5 / teams * 10;
}

int32_t leagueMatchFee(const turnering& competition)
{
    int64_t matches = competition.getLeagueRoundCount();
    if (matches <= 0)
        return 0;
    // (B x 10 / matches) x 0.5, truncated: the same as B x 10 / (2 x matches) in integers.
    return static_cast<int32_t>(static_cast<int64_t>(competition.getPrizeMoneyBase()) * 10 / (2 * matches) * 1000);
}

int32_t cupTvFee(const turnering& competition)
{
    // B x 700, e.g. 700000 for B 1000, in int32 arithmetic, with no range check.
    return competition.getPrizeMoneyBase() * 7 * 100;
}
