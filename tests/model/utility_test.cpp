/*
 * Checks the model's free helper functions against hand-written cases: digit counts, five-value
 * extremes, week spans, case-blind comparison, number and ordinal wording, a character filter, the
 * credential substitution and the seeded random draws. Most cases are tables walked in a loop
 * under SCOPED_TRACE, so a failure names the input that caused it. The substitution is checked for
 * being a permutation of its 63-character alphabet, for leaving every other character alone and
 * for round trips in both directions. One test also reads a table file under QV_TOOLS_DIR and
 * requires the substituted alphabet to equal its last line that is neither empty nor a '#'
 * comment, so the code and that file must change together.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/utility.h"
#include "modelTestFiles.h"

TEST(utility, numbersAndComparisons)
{
    struct digitsCase {
        int32_t value;
        int digits;
    };
    // A negative value is expected to count as one digit (the -123 case), and the largest int32_t
    // still counts as ten.
    for (const digitsCase& c : std::vector<digitsCase>{{0, 1}, {9, 1}, {-123, 1}, {10, 2}, {99, 2},
                                                       {1000000000, 10}, {2147483647, 10}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(countDigits(c.value), c.digits);
    }
    EXPECT_EQ(maxOfFive(3, -1, 7, 2, 7), 7);
    EXPECT_EQ(minOfFive(3, -1, 7, 2, 7), -1);
    EXPECT_FLOAT_EQ(minOfFiveFloats(3.5f, 1.25f, 7, 2, 1.5f), 1.25f);
    // The expected 11 equals 38 - 30 + 3, the count across one season boundary of 38 weeks.
    EXPECT_EQ(weeksBetween(30, 2, 3, 3, 38), 11);

    // A result of 1 means equal; the third argument limits the compared length, so with 2 only
    // "Ab" is compared, while -1 compares whole texts, and a null text never matches.
    EXPECT_EQ(compareTextNoCase("Abc", "aBC", -1), 1);
    EXPECT_EQ(compareTextNoCase("Abc", "Abd", 2), 1);
    EXPECT_EQ(compareTextNoCase("Abc", "Abd", -1), 0);
    EXPECT_EQ(compareTextNoCase(nullptr, "Abd", -1), 0);
    // With false the comparison ignores case and 'O' matches the lowercase text; with true it does
    // not.
    EXPECT_TRUE(compareCharacter("oslo", 'O', false));
    EXPECT_FALSE(compareCharacter("oslo", 'O', true));
    EXPECT_FALSE(compareCharacter(nullptr, 'O', false));

    std::string text = "x";
    // With false the number is appended; with true the text is replaced by the number.
    appendInt(text, -42, false);
    EXPECT_EQ(text, "x-42");
    appendInt(text, 7, true);
    EXPECT_EQ(text, "7");
}

TEST(utility, wordsAndLetters)
{
    struct wordCase {
        int32_t n;
        bool capital;
        const char* ordinal;
        const char* number;
    };
    // Only numbers up to ten are spelled out; larger ones stay digits, with 11 to 13 and 111 to
    // 113 taking "th" and other endings in 1, 2 or 3 taking "st", "nd" and "rd".
    const std::vector<wordCase> cases = {
        {1, false, "first", "one"},   {10, true, "Tenth", "Ten"}, {11, false, "11th", "11"},
        {21, false, "21st", "21"},   {22, true, "22nd", "22"},   {23, false, "23rd", "23"},
        {112, false, "112th", "112"}, {0, false, "0th", "0"},    {113, false, "113th", "113"},
    };
    for (const wordCase& c : cases) {
        SCOPED_TRACE(c.n);
        std::string ordinal = "<", number = "<";
        appendOrdinalWord(c.n, ordinal, c.capital);
        appendNumberWord(c.n, number, c.capital);
        EXPECT_EQ(ordinal, std::string("<") + c.ordinal);
        EXPECT_EQ(number, std::string("<") + c.number);
    }
    // Groups 1 to 26 map to A to Z; anything outside, 0 included, gives "-".
    EXPECT_STREQ(getGroupLetter(1), "A");
    EXPECT_STREQ(getGroupLetter(26), "Z");
    EXPECT_STREQ(getGroupLetter(0), "-");
    EXPECT_STREQ(getGroupLetter(27), "-");
}

TEST(utility, characterFilter)
{
    struct filterCase {
        int c;
        bool digits, space, dot, at, punctuation;
        bool allowed;
    };
    // Letters, '_' and '\'' pass with every flag off; each other class needs its own flag (a '7'
    // fails even with all flags but digits), and '#' and the byte 0xE5 fail even with all flags
    // on.
    const std::vector<filterCase> cases = {
        {'_', false, false, false, false, false, true},  {'q', false, false, false, false, false, true},
        {'\'', false, false, false, false, false, true}, {'7', false, true, true, true, true, false},
        {'7', true, false, false, false, false, true},   {' ', false, true, false, false, false, true},
        {'.', false, false, true, false, false, true},    {'@', false, false, false, true, false, true},
        {'?', false, false, false, false, true, true},   {'?', true, true, true, true, false, false},
        {'#', true, true, true, true, true, false},      {0xE5, true, true, true, true, true, false},
    };
    for (const filterCase& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(isCharacterAllowed(c.c, c.digits, c.space, c.dot, c.at, c.punctuation), c.allowed);
    }
}

TEST(utility, credentialSubstitutionIsOneToOneAndUndone)
{
    const std::string plain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@";
    std::string scrambled = plain;
    // The 63 alphabet characters give a return of 63, and the set comparison shows the result is a
    // rearrangement of the same characters.
    EXPECT_EQ(scrambleText(scrambled), 63);
    EXPECT_EQ(std::set<char>(scrambled.begin(), scrambled.end()), std::set<char>(plain.begin(), plain.end()));
    EXPECT_NE(scrambled, plain);
    unscrambleText(scrambled);
    EXPECT_EQ(scrambled, plain);

    // Characters outside the alphabet must come through scrambleText unchanged.
    std::string others = " !.,-+#\xE5\x7F";
    std::string copy = others;
    scrambleText(copy);
    EXPECT_EQ(copy, others);

    // Unscramble undoes scramble on any text, and the reverse.
    std::string mixed = "Ola Nordmann <ola@example.no> 2024!";
    std::string round = mixed;
    scrambleText(round);
    EXPECT_NE(round, mixed);
    unscrambleText(round);
    EXPECT_EQ(round, mixed);
    // Unscrambling first and scrambling after must also restore the text, so the two functions are
    // inverse in either order.
    unscrambleText(round);
    scrambleText(round);
    EXPECT_EQ(round, mixed);
}

TEST(utility, credentialTableIsTheOneTheServerToolsRead)
{
    std::ifstream in(std::string(QV_TOOLS_DIR) + "/scramble_table.txt");
    std::string line, table;
    // Only the last line that is neither empty nor a comment is kept, so comments and earlier
    // lines in the file do not count.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            table = line;
    ASSERT_EQ(table.size(), 63u);
    std::string s = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@";
    scrambleText(s);
    EXPECT_EQ(s, table);
}

TEST(utility, randomDrawsAreRepeatableFromASeed)
{
    // Reseeding with the same value must restart the same sequence, since the generator state is
    // shared by all callers of gameRandom.
    seedGameRandom(12345);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(gameRandom());
    seedGameRandom(12345);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(gameRandom(), first[static_cast<size_t>(i)]);
    int low = 32767, high = 0;
    std::set<int> distinct(first.begin(), first.end());
    for (int v : first) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 32767);
    // Over 1000 draws in 0..32767 the span must exceed 30000 and more than 950 values must differ,
    // a rough check of spread.
    EXPECT_GT(high - low, 30000);
    EXPECT_GT(distinct.size(), 950u);
}
