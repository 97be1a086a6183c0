// Sections: constant texts - play-off and cup round names - joined texts - number and code
// helpers - program version
#include "model/gameText.h"

#include <cstdio>
#include <cstdlib>

#include "model/gameInfo.h"
#include "model/utility.h"

#ifndef QV_PROGRAM_VERSION
#error "QV_PROGRAM_VERSION is set by the build"
#endif

// ---------------------------------------------------------------- constant texts

const char* ordinalText(int32_t n)
{
    // Indexed by n - 1, so entry 0 is "1st"; anything outside 1 to 29 gives "-" rather than
    // reading past the table.
    static const char* const texts[29] = {
        "1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",  "9th",  "10th",
        "11th", "12th", "13th", "14th", "15th", "16th", "17th", "18th", "19th", "20th",
        "21st", "22nd", "23rd", "24th", "25th", "26th", "27th", "28th", "29th"};
    if (n < 1 || n > 29)
        return "-";
    return texts[n - 1];
}

// A substitute slot of 1 to 5 wins over the position, so (3, 2) gives "S2". Any other slot falls
// through to the position code, and a code without a case, such as 6 or 15, gives "-".
const char* positionAbbreviation(int32_t position, int32_t substituteSlot)
{
    static const char* const substitutes[5] = {"S1", "S2", "S3", "S4", "S5"};
    if (substituteSlot >= 1 && substituteSlot <= 5)
        return substitutes[substituteSlot - 1];
    switch (position) {
    case 1: return "GK";
    case 2: return "RB";
    case 3: return "CB";
    case 4: return "LB";
    case 5: return "SW";
    case 12: return "RM";
    case 13: return "CM";
    case 14: return "LM";
    case 22: return "RF";
    case 23: return "CF";
    case 24: return "LF";
    default: return "-";
    }
}

const char* monthAbbreviation(int32_t month)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months are 1-based; 0, 13 or a negative month give a single space, not the "-" the other
    // lookups return.
    if (month < 1 || month > 12)
        return " ";
    return months[month - 1];
}

const char* numberWordOrDigits(int32_t n, bool capital)
{
    static const char* const words[2][10] = {
        {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"},
        {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"}};
    static const char* const digits[20] = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                           "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"};
    // There are three ranges. 1 to 10 give a word whose first letter follows capital (3 gives
    // "three" or "Three"), 11 to 30 give digits[n - 11] (25 gives "25"), and the rest give "-".
    if (n >= 1 && n <= 10)
        return words[capital ? 1 : 0][n - 1];
    if (n >= 11 && n <= 30)
        return digits[n - 11];
    return "-";
}

const char* getSkillName(int32_t skill)
{
    static const char* const names[28] = {
        "Creativity",    "Man Marking", "Tackling",    "Passing",        "Shooting",   "Pace",
        "Strength",      "Stamina",     "Aerial Ability", "Heading",     "Work Rate",  "Off The Ball",
        "Technique",     "Crossing",    "Determination", "Set Pieces",   "Positioning", "Positioning",
        "Reflexes",      "Rushing Out", "Bravery",     "Handling",       "Aerial Ability", "Throwing",
        "Kicking",       "One on Ones", "Agility",     "Communication"};
    // Unlike the other tables, skills are 0-based: 0 gives "Creativity" and 27 gives
    // "Communication".
    if (skill < 0 || skill > 27)
        return "-";
    return names[skill];
}

const char* getTransferStatusName(int32_t status)
{
    switch (status) {
    case 0: return "Unspecified";
    case 1: return "Transfer Listed";
    case 2: return "Listed for Loan";
    case 3: return "Not for sale";
    default: return "-";
    }
}

const char* getWeeksUnit(int32_t n)
{
    // Only exactly 1 takes the singular; 0, negatives and every other count take the plural. The
    // leading space lets the unit follow the number directly.
    return n == 1 ? " week" : " weeks";
}

const char* getDaysUnit(int32_t n)
{
    return n == 1 ? " day" : " days";
}

const char* getHoursUnit(int32_t n)
{
    return n == 1 ? " hour" : " hours";
}

const char* getMinutesUnit(int32_t n)
{
    return n == 1 ? " minute" : " minutes";
}

// ---------------------------------------------------------------- play-off and cup round names

const char* playOffRoundName(int32_t nation, int32_t level, int32_t playOffRound, bool longForm)
{
    // The england flag covers levels 1 to 3 of its nation and the italy flag only level 1. Both
    // cannot hold at once, since they test different nation codes.
    const bool england = nation == 55 && level >= 1 && level <= 3;
    const bool italy = nation == 84 && level == 1;
    if (england || italy) {
        if (playOffRound == 1)
            return longForm ? "Play Off Semi-Final - First Leg" : "Play Off SF L1";
        if (playOffRound == 2)
            return longForm ? "Play Off Semi-Final - Second Leg" : "Play Off SF L2";
    }
    // This final is a single match, so the long and short forms give the same text.
    if (england && playOffRound == 3)
        return "Play Off Final";
    if (italy) {
        if (playOffRound == 3)
            return longForm ? "Play Off Final - First Leg" : "Play Off Final L1";
        if (playOffRound == 4)
            return longForm ? "Play Off Final - Second Leg" : "Play Off Final L2";
    }
    // These three nations have a two-legged tie in rounds 1 and 2; any other round of theirs gives
    // null.
    if (nation == 124 || nation == 130 || nation == 168) {
        if (playOffRound == 1)
            return longForm ? "Promotion/Relegation Play Off Leg 1" : "Play Off L1";
        if (playOffRound == 2)
            return longForm ? "Promotion/Relegation Play Off Leg 2" : "Play Off L2";
    }
    return nullptr;
}

void appendCupRoundName(std::string& text, int32_t cupFormat, int32_t round, bool longForm)
{
    // The short form is bracketed with a leading space so it can follow a name directly: format 1
    // round 4 appends " (QF)". A format outside 1 to 5 appends " ()" in short form and nothing in
    // long form.
    if (!longForm)
        text += " (";
    const int32_t finalRound = cupFinalRound(cupFormat);
    // These formats are counted back from the final. With format 1 (final 6), round 5 is the
    // semi-final, 4 the quarter-final, and 3 gives "Round 3" or "3".
    if (cupFormat >= 1 && cupFormat <= 3) {
        if (round == finalRound)
            text += longForm ? "Final" : "F";
        else if (round == finalRound - 1)
            text += longForm ? "Semi-finals" : "SF";
        else if (round == finalRound - 2)
            text += longForm ? "Quarter-finals" : "QF";
        else
            text += (longForm ? "Round " : "") + std::to_string(round);
    } else if (cupFormat == 4 || cupFormat == 5) {
        // Six group rounds come first, then two-legged stages. Format 4 (final 13) has its
        // semi-finals in rounds 11 and 12, its quarter-finals in 9 and 10, and knockout round 1 in
        // 7 and 8.
        if (round >= 1 && round <= 6) {
            text += (longForm ? "Group Stage - Round " : "G") + std::to_string(round);
        } else if (round >= 7) {
            if (round == finalRound) {
                text += longForm ? "Final" : "F";
            } else {
                if (round == finalRound - 1 || round == finalRound - 2) {
                    text += longForm ? "Semi-finals" : "SF";
                } else if (round == finalRound - 3 || round == finalRound - 4) {
                    text += longForm ? "Quarter-finals" : "QF";
                } else {
                    // This pairs rounds into stages: 7 and 8 give k = 1, and 9 and 10 give k = 2.
                    // So format 5 (final 15) round 9 becomes "K2L1" in short form.
                    int32_t k = (round - 5) / 2;
                    if (longForm) {
                        appendOrdinalWord(k, text, true);
                        text += " knockout round";
                    } else {
                        text += "K" + std::to_string(k);
                    }
                }
                // Round parity picks the leg, so format 4 round 12 gives "SFL2" inside the
                // brackets.
                if (round % 2 == 1)
                    text += longForm ? " - First Leg" : "L1";
                else
                    text += longForm ? " - Second Leg" : "L2";
            }
        }
    }
    if (!longForm)
        text += ")";
}

// ---------------------------------------------------------------- joined texts

std::string formationName(int32_t formation)
{
    static const char* const names[9] = {"3-5-2", "3-4-3", "3-3-4", "4-5-1", "4-4-2",
                                         "4-3-3", "4-2-4", "5-4-1", "5-3-2"};
    if (formation < 1 || formation > 9)
        return "-";
    return names[formation - 1];
}

std::string joinTexts(const char* a, const char* b, bool spaced, const char* c, const char* d)
{
    if (!a || !b)
        return std::string();
    std::string joined;
    // An empty a (as opposed to a null one) drops its separator too, so joinTexts("", "x", true,
    // "y") gives "x y"; an empty c or d still adds its space.
    if (a[0] == '\0') {
        joined = b;
    } else {
        joined = a;
        if (spaced)
            joined += ' ';
        joined += b;
    }
    for (const char* extra : {c, d}) {
        if (!extra)
            continue;
        if (spaced)
            joined += ' ';
        joined += extra;
    }
    return joined;
}

std::string joinTextAndNumber(const char* text, int32_t n, bool spaced, bool numberFirst, bool grouped)
{
    std::string number = std::to_string(n);
    // Grouping happens before joining, so ("Goals", 12345, true, false, true) gives "Goals 12
    // 345".
    if (grouped)
        number = groupDigits(number);
    if (numberFirst)
        return joinTexts(number.c_str(), text, spaced);
    return joinTexts(text, number.c_str(), spaced);
}

std::string joinNumbersAroundText(int32_t a, const char* text, int32_t b, bool spaced)
{
    std::string first = std::to_string(a);
    std::string last = std::to_string(b);
    // The text sits between the two numbers, so (1, "-", 2, true) gives "1 - 2".
    return joinTexts(first.c_str(), text, spaced, last.c_str());
}

std::string seasonSuffixText(int32_t season)
{
    return "  (Season " + std::to_string(season) + ")";
}

std::string countedText(int32_t n, const char* singular, const char* plural)
{
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

const char* ordinalSuffix(int32_t n)
{
    // The last two digits decide. 11 to 13 take "th" whatever their last digit, so 112 gives "th"
    // but 122 gives "nd". A negative n uses its absolute value, so -21 gives "st".
    int32_t lastTwo = n % 100;
    if (lastTwo < 0) lastTwo = -lastTwo;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (lastTwo % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string groupDigits(const std::string& digits)
{
    if (digits.empty())
        return "-";
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A space goes before each digit that has a multiple of three digits after it. For
        // "1234567" (n = 7), spaces go before i = 1 and i = 4, giving "1 234 567".
        if (i > 0 && (n - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

// ---------------------------------------------------------------- number and code helpers

int32_t roundOfMatch(int32_t matchNumber)
{
    // The round sits in the hundreds and thousands digits: 1230405 / 100 = 12304, and 12304 % 100
    // = 4.
    return (matchNumber / 100) % 100;
}

int32_t competitionOfMatch(int32_t matchNumber, bool friendly)
{
    // Otherwise the competition is everything above the last four digits, so 1230405 gives 123.
    return friendly ? friendliesCompetition : matchNumber / 10000;
}

int32_t cupFinalRound(int32_t cupFormat)
{
    switch (cupFormat) {
    case 1: return 6;
    case 2: return 8;
    case 3: return 5;
    case 4: return 13;
    case 5: return 15;
    default: return 0;
    }
}

int32_t cupRoundCount(int32_t cupFormat)
{
    switch (cupFormat) {
    case 1:
    case 5: return 6;
    case 2: return 8;
    case 3:
    case 4: return 5;
    default: return 0;
    }
}

bool isInsideSpan(int32_t a, int32_t b, int32_t c)
{
    // The test is strict: (5, 3, 4) holds, but (3, 3, 4) and (7, 3, 4) do not. The sum is taken in
    // 64 bits so b + c cannot overflow.
    return b < a && static_cast<int64_t>(a) < static_cast<int64_t>(b) + c;
}

int digitValue(int c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int64_t powerOfTen(int32_t n)
{
    // Past 10^18 the value no longer fits; the digit-stream fields never come near it.
    if (n > 18)
        n = 18;
    // A negative n skips the loop and gives 1.
    int64_t p = 1;
    for (int32_t i = 0; i < n; ++i)
        p *= 10;
    return p;
}

bool isDigitCharacter(int c)
{
    return c >= '0' && c <= '9';
}

int64_t parseDigitRange(const std::string& text, int32_t first, int32_t last)
{
    // The 18-digit cap keeps the value below 10^18, within int64_t. For example, text "ab042x"
    // with first 2 and last 4 gives 42.
    if (first < 0 || last < first || static_cast<std::size_t>(last) >= text.size() || last - first >= 18)
        return -1;
    int64_t value = 0;
    for (int32_t i = first; i <= last; ++i) {
        // Casting through unsigned char makes a byte above 127 reach digitValue as a positive
        // value, which it then rejects.
        int d = digitValue(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]));
        if (d < 0)
            return -1;
        value = value * 10 + d;
    }
    return value;
}

bool isGoalkeeperPosition(int32_t position)
{
    return position == 1;
}

bool isDefencePosition(int32_t position)
{
    return position >= 2 && position <= 9;
}

bool isMidfieldPosition(int32_t position)
{
    return position >= 10 && position <= 19;
}

bool isAttackPosition(int32_t position)
{
    return position >= 20 && position <= 29;
}

int32_t positionCategory(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool left,
                         bool centre, bool right)
{
    // A goalkeeper wins over everything. Otherwise lines are tried as defence, midfield, attack,
    // each spanning three codes (2-4, 5-7, 8-10), with left, centre, right in that priority. A
    // line flag with no side flag falls through to the next line, and no match at all gives 99.
    if (goalkeeper)
        return 1;
    const bool lines[3] = {defender, midfielder, attacker};
    for (int line = 0; line < 3; ++line) {
        if (!lines[line])
            continue;
        if (left)
            return 2 + line * 3;
        if (centre)
            return 3 + line * 3;
        if (right)
            return 4 + line * 3;
    }
    return 99;
}

// The season difference is widened to 64 bits before it reaches seasonSpanWeeks, and the total
// passes through clampToInt32.
int32_t weeksUntilSeasonEnd(int32_t endSeason, int32_t season, int32_t week, int32_t weeksPerSeason)
{
    // Seasons, weeks and the season length come from the game's files.
    return clampToInt32(seasonSpanWeeks(static_cast<int64_t>(endSeason) - season, weeksPerSeason) +
                        weeksPerSeason - week);
}

int32_t gameWeeksBetween(int32_t fromWeek, int32_t fromSeason, int32_t toWeek, int32_t toSeason,
                         const gameInfo& info)
{
    return weeksBetween(fromWeek, fromSeason, toWeek, toSeason, info.getWeeksPerSeason());
}

// ---------------------------------------------------------------- program version

void getProgramVersion(int32_t& major, int32_t& minor, int32_t& release, int32_t& build)
{
    // The outputs are zeroed first, so every early return below leaves all four at 0.
    major = minor = release = build = 0;
    int32_t parts[4] = {0, 0, 0, 0};
    const char* p = QV_PROGRAM_VERSION;
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end == p || v < 0 || v > 65535)
            return;
        parts[i] = static_cast<int32_t>(v);
        if (i < 3) {
            if (*end != '.')
                return;
            p = end + 1;
        } else if (*end != '\0') {
            return;
        }
    }
    major = parts[0];
    minor = parts[1];
    release = parts[2];
    build = parts[3];
}

void getProgramVersionText(std::string& text, bool append)
{
    if (append)
        text += QV_PROGRAM_VERSION;
    else
        text = QV_PROGRAM_VERSION;
}
