#pragma once
// Competition income computed from a competition's prize-money base B and fixed tables: prizes by
// final league place, cup prizes by the round reached, European prizes and bonuses, broadcasting
// and television fees. All arithmetic is exact integer arithmetic, truncated toward zero.

#include <cstdint>

class turnering;

// Table share of the place (percent of B x 4) for the competition's number of teams; 0 for a
// place outside the table or a league size without a column.
int32_t leaguePlacePrize(const turnering& competition, int32_t place);
// Winner B x 10, runner-up (B / 2) x 10; earlier rounds from B / 2 with the cuts of each round
// below the semi-final. 0 for a round outside 1 to the final, or a format without rounds.
int32_t cupRoundPrize(const turnering& competition, int32_t round, bool runnerUp);
// Stage codes 1 winner, 2 runner-up, 4 semi-finals, 5 quarter-finals, 6 second knockout round,
// 7 first knockout round, 8 group stage; cup formats 4 and 5 only.
int32_t europeanCupPrize(const turnering& competition, int32_t stage);
int32_t europeanMatchBonus(const turnering& competition);
// kind 1 a win, 2 a draw.
int32_t europeanPerformanceBonus(const turnering& competition, int32_t kind);
// 0 for a competition without teams.
int32_t leagueBroadcastFee(const turnering& competition);
// 0 for a competition without league matches.
int32_t leagueMatchFee(const turnering& competition);
int32_t cupTvFee(const turnering& competition);
