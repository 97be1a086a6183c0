/*
 * Pins the text helpers of the game model and the nation table to exact outputs: fixed lookups by
 * index with their out-of-range fallbacks, cup and play-off round names, joined and grouped texts,
 * match-number and position helpers, season week counts, the build's version numbers and every row
 * of the nation table. Each test feeds literal inputs to free functions and compares the results
 * with literal expectations, so the tests share no state and can run in any order. Where a table
 * has an edge, one case sits just past it, such as skill 28 or nation 199.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/nationTable.h"

TEST(gameText, constantTexts)
{
    // Lookups past their table fall back to a fixed text: the ordinal table stops after 29 and has
    // nothing for 0, so 30 and 0 give "-", while a month past 12 gives a single space rather than
    // "-".
    EXPECT_STREQ(ordinalText(1), "1st");
    EXPECT_STREQ(ordinalText(11), "11th");
    EXPECT_STREQ(ordinalText(21), "21st");
    EXPECT_STREQ(ordinalText(23), "23rd");
    EXPECT_STREQ(ordinalText(30), "-");
    EXPECT_STREQ(ordinalText(0), "-");
    EXPECT_STREQ(positionAbbreviation(13, 2), "S2");
    EXPECT_STREQ(positionAbbreviation(13, 0), "CM");
    EXPECT_STREQ(positionAbbreviation(6, 0), "-");
    EXPECT_STREQ(positionAbbreviation(24, 6), "LF");
    EXPECT_STREQ(monthAbbreviation(1), "Jan");
    EXPECT_STREQ(monthAbbreviation(12), "Dec");
    EXPECT_STREQ(monthAbbreviation(13), " ");
    // Numbers up to 30 are covered, as a word when the flag is set and as digits otherwise; 31 is
    // already past the table.
    EXPECT_STREQ(numberWordOrDigits(3, true), "Three");
    EXPECT_STREQ(numberWordOrDigits(30, false), "30");
    EXPECT_STREQ(numberWordOrDigits(31, false), "-");
    EXPECT_STREQ(getSkillName(0), "Creativity");
    EXPECT_STREQ(getSkillName(16), "Positioning");
    EXPECT_STREQ(getSkillName(22), "Aerial Ability");
    EXPECT_STREQ(getSkillName(27), "Communication");
    EXPECT_STREQ(getSkillName(28), "-");
    EXPECT_STREQ(getTransferStatusName(2), "Listed for Loan");
    EXPECT_STREQ(getTransferStatusName(4), "-");
    // The unit texts carry their own leading space and agree in number: a count of 1 takes the
    // singular, while 0 and 2 take the plural.
    EXPECT_STREQ(getWeeksUnit(1), " week");
    EXPECT_STREQ(getDaysUnit(0), " days");
    EXPECT_STREQ(getHoursUnit(2), " hours");
    EXPECT_STREQ(getMinutesUnit(1), " minute");
    EXPECT_EQ(formationName(5), "4-4-2");
    EXPECT_EQ(formationName(9), "5-3-2");
}

TEST(gameText, cupAndPlayOffRoundNames)
{
    // Format and round pick the name, and longForm chooses between the full text and the short
    // tag, which has a leading space and brackets, such as " (SF)".
    struct roundCase {
        int32_t format, round;
        bool longForm;
        const char* text;
    };
    // Formats 4 and 5 number legs as separate rounds: in format 4 round 9 is the first leg of the
    // quarter-finals and 13 the final, and in format 5 round 7 is the first leg of the first
    // knockout round. An unknown format such as 7 still yields the empty brackets " ()".
    const std::vector<roundCase> cases = {
        {1, 5, false, " (SF)"},
        {1, 3, true, "Round 3"},
        {1, 6, true, "Final"},
        {2, 6, false, " (QF)"},
        {3, 2, false, " (2)"},
        {5, 8, true, "First knockout round - Second Leg"},
        {5, 7, false, " (K1L1)"},
        {4, 13, false, " (F)"},
        {4, 12, true, "Semi-finals - Second Leg"},
        {4, 9, true, "Quarter-finals - First Leg"},
        {4, 9, false, " (QFL1)"},
        {4, 2, true, "Group Stage - Round 2"},
        {4, 6, false, " (G6)"},
        {7, 2, false, " ()"},
    };
    // appendCupRoundName appends rather than returns, so each case starts from an empty string and
    // compares only the added part.
    for (const roundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + "/" + std::to_string(c.round));
        std::string text;
        appendCupRoundName(text, c.format, c.round, c.longForm);
        EXPECT_EQ(text, c.text);
    }
    struct playOffCase {
        int32_t nation, level, round;
        bool longForm;
        const char* text;
    };
    // Play-off names depend on nation and level together: nation 55 has them at levels 2 and 3 but
    // not 4, nation 84 at level 1 only, and nations 168 and 62 have none here. A null expected
    // text means the function must return nullptr.
    const std::vector<playOffCase> playOffs = {
        {55, 2, 1, false, "Play Off SF L1"},
        {55, 3, 3, true, "Play Off Final"},
        {55, 4, 1, false, nullptr},
        {84, 1, 2, true, "Play Off Semi-Final - Second Leg"},
        {84, 1, 4, false, "Play Off Final L2"},
        {84, 2, 1, false, nullptr},
        {130, 3, 2, true, "Promotion/Relegation Play Off Leg 2"},
        {168, 1, 3, false, nullptr},
        {62, 1, 1, false, nullptr},
    };
    for (const playOffCase& c : playOffs) {
        SCOPED_TRACE(std::to_string(c.nation) + "/" + std::to_string(c.round));
        const char* text = playOffRoundName(c.nation, c.level, c.round, c.longForm);
        if (c.text) {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, c.text);
        } else {
            EXPECT_EQ(text, nullptr);
        }
    }
}

TEST(gameText, joinedTexts)
{
    // Digits are grouped in threes from the right with a space: "1234" becomes "1 234", three
    // digits stay as they are, and an empty string gives "-".
    EXPECT_EQ(groupDigits("1234567"), "1 234 567");
    EXPECT_EQ(groupDigits("123"), "123");
    EXPECT_EQ(groupDigits("1234"), "1 234");
    EXPECT_EQ(groupDigits(""), "-");
    // joinTexts drops an empty part without a separator, puts a space between parts when the flag
    // is true, takes any extra parts after the flag, and gives an empty string when a part is
    // null, as the second one is here.
    EXPECT_EQ(joinTexts("", "abc", true), "abc");
    EXPECT_EQ(joinTexts("a", "b", true, "c"), "a b c");
    EXPECT_EQ(joinTexts("a", "b", false, "c", "d"), "abcd");
    EXPECT_EQ(joinTexts("a", nullptr, true), "");
    // The number is grouped as groupDigits does, and the flags also decide which side of the text
    // it goes on, as "1 500 000 Euro" and "Week 7" show.
    EXPECT_EQ(joinTextAndNumber("Euro", 1500000, true, true, true), "1 500 000 Euro");
    EXPECT_EQ(joinTextAndNumber("Week", 7, true, false, false), "Week 7");
    EXPECT_EQ(joinNumbersAroundText(2, "-", 1, true), "2 - 1");
    EXPECT_EQ(seasonSuffixText(3), "  (Season 3)");
}

// A count drawn before its noun reads right at one and at every other count, and a minute in
// digits takes the suffix English gives its last digits (the teens take "th").
TEST(gameText, countsAgreeWithTheirNounsAndOrdinals)
{
    const struct {
        int32_t n;
        const char* counted;
    } counts[] = {
        {0, "0 Divisions"}, {1, "1 Division"}, {2, "2 Divisions"}, {11, "11 Divisions"}, {21, "21 Divisions"},
    };
    // A count of 1 takes the singular; 0, 11 and 21 take the plural, so the whole count decides
    // and not its last digit.
    for (const auto& c : counts) EXPECT_EQ(countedText(c.n, "Division", "Divisions"), c.counted) << c.n;

    const struct {
        int32_t n;
        const char* suffix;
    } ordinals[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},  {12, "th"}, {13, "th"},
                    {21, "st"}, {22, "nd"}, {23, "rd"}, {25, "th"}, {31, "st"},  {81, "st"}, {90, "th"},
                    {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}, {0, "th"}};
    for (const auto& c : ordinals) {
        EXPECT_STREQ(ordinalSuffix(c.n), c.suffix) << c.n;
        // The constant table's ordinals agree wherever it has one.
        if (c.n >= 1 && c.n <= 29) {
            EXPECT_EQ(std::to_string(c.n) + c.suffix, ordinalText(c.n)) << c.n;
        }
    }
}

TEST(gameText, numberAndCodeHelpers)
{
    // Match numbers hold competition, round and match in decimal digits: 1230456 reads as
    // competition 123, round 04, match 56. With the flag true the same number gives 1 instead of
    // 123.
    EXPECT_EQ(roundOfMatch(1230456), 4);
    EXPECT_EQ(competitionOfMatch(1230456, false), 123);
    EXPECT_EQ(competitionOfMatch(1230456, true), 1);
    // Formats 0 and 6 have no rounds. For formats 4 and 5 the final's round number (13, 15) is
    // larger than the round count (5, 6), so neither value can stand in for the other.
    const int32_t finals[7] = {0, 6, 8, 5, 13, 15, 0};
    const int32_t counts[7] = {0, 6, 8, 5, 5, 6, 0};
    for (int format = 0; format <= 6; ++format) {
        EXPECT_EQ(cupFinalRound(format), finals[format]) << format;
        EXPECT_EQ(cupRoundCount(format), counts[format]) << format;
    }
    // Only 5 counts as inside a span with start 4 and length 2; both 4 and 6 lie outside.
    EXPECT_TRUE(isInsideSpan(5, 4, 2));
    EXPECT_FALSE(isInsideSpan(4, 4, 2));
    EXPECT_FALSE(isInsideSpan(6, 4, 2));
    EXPECT_EQ(digitValue('7'), 7);
    EXPECT_EQ(digitValue('x'), -1);
    EXPECT_EQ(powerOfTen(0), 1);
    EXPECT_EQ(powerOfTen(-3), 1);
    EXPECT_EQ(powerOfTen(9), 1000000000);
    EXPECT_TRUE(isDigitCharacter('0'));
    EXPECT_FALSE(isDigitCharacter('a'));
    // Both ends of the range are inclusive: indexes 2 to 5 of "ab0123cd" read "0123", giving 123.
    // Ten nines show the result is wider than 32 bits. A non-digit, an end before the start, or an
    // end past the last character (index 4 of a four-character text) each give -1.
    EXPECT_EQ(parseDigitRange("ab0123cd", 2, 5), 123);
    EXPECT_EQ(parseDigitRange("9999999999", 0, 9), 9999999999LL);
    EXPECT_EQ(parseDigitRange("12a4", 0, 3), -1);
    EXPECT_EQ(parseDigitRange("1234", 2, 1), -1);
    EXPECT_EQ(parseDigitRange("1234", 2, 4), -1);
    EXPECT_TRUE(isGoalkeeperPosition(1));
    EXPECT_TRUE(isDefencePosition(5));
    EXPECT_TRUE(isMidfieldPosition(14));
    EXPECT_TRUE(isAttackPosition(22));
    EXPECT_FALSE(isAttackPosition(30));
    EXPECT_EQ(positionCategory(false, true, true, false, false, true, false), 3);
    EXPECT_EQ(positionCategory(false, false, false, true, false, false, false), 99);
    EXPECT_EQ(positionCategory(true, true, false, false, true, false, false), 1);
    EXPECT_EQ(positionCategory(false, false, true, false, false, false, true), 7);
    EXPECT_EQ(positionCategory(false, false, false, true, true, true, true), 8);
}

TEST(gameText, weeksCountEverySeasonAtItsOwnLength)
{
    // To the end of season 5 from week 10 of season 4: 28 weeks left of season 4 and 38 of season 5.
    EXPECT_EQ(weeksUntilSeasonEnd(5, 4, 10, 38), 66);
    EXPECT_EQ(weeksUntilSeasonEnd(4, 4, 10, 38), 28);
    EXPECT_EQ(weeksUntilSeasonEnd(6, 4, 38, 46), 100);  // 8 + 46 + 46
    // A default gameInfo has no season length loaded, so the expected -27 is just week 3 minus
    // week 30, with the change of season adding nothing.
    gameInfo info;
    EXPECT_EQ(gameWeeksBetween(30, 2, 3, 3, info), -27);  // no weeks per season loaded
}

TEST(gameText, programVersionFromTheBuild)
{
    // The parts start at -1 so that a part left unset fails the checks.
    int32_t major = -1, minor = -1, release = -1, build = -1;
    getProgramVersion(major, minor, release, build);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 7);
    EXPECT_EQ(release, 2);
    EXPECT_EQ(build, 21);
    // The first call replaces the "x" already in text; with the flag set the second call appends,
    // so the version appears twice.
    std::string text = "x";
    getProgramVersionText(text, false);
    EXPECT_EQ(text, "1.7.2.21");
    getProgramVersionText(text, true);
    EXPECT_EQ(text, "1.7.2.211.7.2.21");
}

TEST(nationTable, textsAndFlagsOfTheGivenNations)
{
    // Nations are numbered 1 to 198; 0, 199 and -1 in the cases below fall outside and give empty
    // texts and zero flag data.
    EXPECT_EQ(nationCount(), 198);
    struct nationCase {
        int32_t nation;
        const char* name;
        const char* code;
        const char* adjective;
        int32_t region, sheet, cell;
    };
    // Kind 1 gives the name, 2 the three-letter code, and any other kind (0, 3 or -4) the
    // adjective, which some nations lack. Flag info 1 is the region, 2 the sheet and 3 the cell;
    // info 4 is 0 for every case.
    const std::vector<nationCase> cases = {
        {1, "Afghanistan", "AFG", "Afghan", 7, 17, 0},
        {4, "Andorra", "AND", "Andorran", 3, 17, 0},
        {14, "Bangladesh", "BAN", "Bangladesh", 7, 17, 9},
        {40, "Congo", "CGO", "", 5, 17, 30},
        {55, "England", "ENG", "English", 2, 18, 2},
        {129, "Northern Ireland", "NIR", "Northern Irish", 2, 19, 23},
        {130, "Norway", "NOR", "Norwegian", 2, 19, 22},
        {147, "Saint Vincent and the Grenadines", "VIN", "", 6, 17, 0},
        {181, "Tuvalu", "TWF", "", 8, 17, 0},
        {28, "Burma", "BUR", "", 7, 20, 36},  // the one nation past the sheets' table with a flag of its own
        {195, "Zimbabwe", "ZIM", "Zimbabwean", 5, 20, 35},
        {196, "Faroe Islands", "FRO", "Faroese", 2, 18, 6},
        {197, "Montenegro", "MNE", "Montenegrin", 3, 19, 13},
        {198, "Congo DR", "COD", "Congolese", 5, 17, 29},
        {0, "", "", "", 0, 0, 0},
        {199, "", "", "", 0, 0, 0},
        {-1, "", "", "", 0, 0, 0},
    };
    for (const nationCase& c : cases) {
        SCOPED_TRACE(c.nation);
        EXPECT_STREQ(nationText(c.nation, 1), c.name);
        EXPECT_STREQ(nationText(c.nation, 2), c.code);
        EXPECT_STREQ(nationText(c.nation, 0), c.adjective);
        EXPECT_STREQ(nationText(c.nation, 3), c.adjective);
        EXPECT_STREQ(nationText(c.nation, -4), c.adjective);
        EXPECT_EQ(nationFlagInfo(1, c.nation), c.region);
        EXPECT_EQ(nationFlagInfo(2, c.nation), c.sheet);
        EXPECT_EQ(nationFlagInfo(3, c.nation), c.cell);
        EXPECT_EQ(nationFlagInfo(4, c.nation), 0);
    }
    // Regions run from 1 to 8; 0 and 9 give empty names.
    EXPECT_STREQ(regionName(1), "Eastern Europe");
    EXPECT_STREQ(regionName(8), "Oceania");
    EXPECT_STREQ(regionName(0), "");
    EXPECT_STREQ(regionName(9), "");
}

TEST(nationTable, wholeTableMatchesItsCounts)
{
    int withAdjective = 0;
    // Index 0 stays unused so that a region number indexes the array directly; the eight expected
    // counts add up to all 198 nations.
    int perRegion[9] = {0};
    std::set<std::pair<int, int>> ownCells;
    int sharedCell = 0;
    for (int n = 1; n <= nationCount(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(std::string(nationText(n, 2)).size(), 3u);
        withAdjective += nationText(n, 3)[0] != '\0';
        int region = nationFlagInfo(1, n);
        ASSERT_TRUE(region >= 1 && region <= 8);
        ++perRegion[region];
        int sheet = nationFlagInfo(2, n), cell = nationFlagInfo(3, n);
        EXPECT_TRUE(sheet >= 17 && sheet <= 20);
        EXPECT_TRUE(cell >= 0 && cell <= 39);
        // Sheet 17 cell 0 may hold many nations, 42 in all; every other sheet and cell pair must
        // belong to one nation only, which the set's insert result checks.
        if (sheet == 17 && cell == 0)
            ++sharedCell;
        else
            EXPECT_TRUE(ownCells.insert({sheet, cell}).second) << "two nations in one cell";
    }
    EXPECT_EQ(withAdjective, 122);
    EXPECT_EQ((std::vector<int>(perRegion + 1, perRegion + 9)), (std::vector<int>{10, 14, 14, 9, 53, 36, 48, 14}));
    EXPECT_EQ(sharedCell, 42);
}
