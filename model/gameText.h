#pragma once
// The game's codes turned into the texts the screens show, with the small numeric helpers that go
// with them. Functions returning const char* give constant texts the caller never frees.

#include <cstdint>
#include <string>

class gameInfo;

// Constant texts
const char* ordinalText(int32_t n);
const char* positionAbbreviation(int32_t position, int32_t substituteSlot);
const char* monthAbbreviation(int32_t month);
const char* numberWordOrDigits(int32_t n, bool capital);
const char* getSkillName(int32_t skill);
const char* getTransferStatusName(int32_t status);
const char* getWeeksUnit(int32_t n);
const char* getDaysUnit(int32_t n);
const char* getHoursUnit(int32_t n);
const char* getMinutesUnit(int32_t n);
// Null when the league has no such play-off round.
const char* playOffRoundName(int32_t nation, int32_t level, int32_t playOffRound, bool longForm);

// Texts built from parts
std::string formationName(int32_t formation);
void appendCupRoundName(std::string& text, int32_t cupFormat, int32_t round, bool longForm);
// Empty when a or b is missing; c and d are optional (null).
std::string joinTexts(const char* a, const char* b, bool spaced, const char* c = nullptr,
                      const char* d = nullptr);
std::string joinTextAndNumber(const char* text, int32_t n, bool spaced, bool numberFirst, bool grouped);
std::string joinNumbersAroundText(int32_t a, const char* text, int32_t b, bool spaced);
std::string seasonSuffixText(int32_t season);
// The count, a space and the noun that agrees with it: "1 Division", "0 Divisions", "2 Divisions".
std::string countedText(int32_t n, const char* singular, const char* plural);
// The ordinal suffix of a number written in digits: "st" for 1, 21 and 31, "th" for 11 to 13.
const char* ordinalSuffix(int32_t n);
std::string groupDigits(const std::string& digits);

// Number and code helpers
int32_t roundOfMatch(int32_t matchNumber);
// The competition id of the friendlies, which competitionOfMatch gives every friendly.
constexpr int32_t friendliesCompetition = 1;
int32_t competitionOfMatch(int32_t matchNumber, bool friendly);
// The round number of a cup format's final (1: 6, 2: 8, 3: 5, 4: 13, 5: 15).
int32_t cupFinalRound(int32_t cupFormat);
// The number of rounds a cup format's pages show (1 and 5: 6, 2: 8, 3 and 4: 5).
int32_t cupRoundCount(int32_t cupFormat);
bool isInsideSpan(int32_t a, int32_t b, int32_t c);
int digitValue(int c);
int64_t powerOfTen(int32_t n);
bool isDigitCharacter(int c);
// Decimal value of text[first..last] (inclusive); -1 when the range is empty, leaves the text,
// holds a non-digit, or is longer than 18 digits.
int64_t parseDigitRange(const std::string& text, int32_t first, int32_t last);
bool isGoalkeeperPosition(int32_t position);
bool isDefencePosition(int32_t position);
bool isMidfieldPosition(int32_t position);
bool isAttackPosition(int32_t position);
int32_t positionCategory(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool left,
                         bool centre, bool right);
// Game weeks from (week, season) to the end of endSeason: every season counts weeksPerSeason.
int32_t weeksUntilSeasonEnd(int32_t endSeason, int32_t season, int32_t week, int32_t weeksPerSeason);
int32_t gameWeeksBetween(int32_t fromWeek, int32_t fromSeason, int32_t toWeek, int32_t toSeason,
                         const gameInfo& info);

// The program's own version (build setting QV_PROGRAM_VERSION, "major.minor.release.build").
void getProgramVersion(int32_t& major, int32_t& minor, int32_t& release, int32_t& build);
void getProgramVersionText(std::string& text, bool append);
