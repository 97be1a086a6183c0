/*
 * Tests the injury record and the position helpers beside it. It covers injury names by code and
 * the wording of injury lengths, whether a player's position flags fit a position code at
 * closeness levels 1 to 5, the best position code for a set of flags, and the codes each formation
 * lays out. A local helper builds heap players from a short flag word, so each table row can
 * describe its player as a string. The formation test reseeds the game's random source to predict
 * the bench extra that the call draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/skade.h"
#include "model/spiller.h"
#include "model/utility.h"
#include "playerFiles.h"

namespace {

// A player with the position flags given as a word of G, D, M, A, L, C, R.
std::unique_ptr<spiller> playerAt(const char* flags)
{
    spiller* p = new spiller();
    std::string f(flags);
    // Only whether a letter occurs matters. "DL" and "LD" give the same player, a missing letter
    // clears that flag, and any other letter is ignored.
    auto has = [&f](char c) { return f.find(c) != std::string::npos; };
    p->setPositionFlags(has('G'), has('D'), has('M'), has('A'), has('L'), has('C'), has('R'));
    return std::unique_ptr<spiller>(p);
}

} // namespace

TEST(skade, namesAndDurationTexts)
{
    skade injury;
    EXPECT_STREQ(injury.getName(), "-");
    // Codes 110 and 127 carry names. Code 128 falls back to the same dash as a default-constructed
    // injury.
    injury.set(110, 3);
    EXPECT_STREQ(injury.getName(), "Groin Strain");
    injury.set(127, 3);
    EXPECT_STREQ(injury.getName(), "Broken toe");
    injury.set(128, 3);
    EXPECT_STREQ(injury.getName(), "-");

    // The rows pin the wording. Weeks are days over 7 rounded up: 8 gives two and 62 gives nine,
    // and zero or negative days still read one week. From 63 days the text counts 28-day months
    // rounded down: 308 is 11 and 2799 is 99. Counts are spelled as words up to ten and as digits
    // beyond.
    const struct {
        int days;
        const char* text;
    } rows[] = {{-4, "one week"},     {0, "one week"},       {7, "one week"},      {8, "two weeks"},
                {14, "two weeks"},    {15, "three weeks"},   {62, "nine weeks"},   {63, "two months"},
                {308, "11 months"}, {280, "ten months"}, {2799, "99 months"}, {2800, "100 months"}};
    for (const auto& r : rows) {
        injury.set(112, r.days);
        EXPECT_EQ(injury.getDurationText(), r.text) << r.days;
    }
}

TEST(skade, positionFiltersByCloseness)
{
    // Each row gives a position code, a player's flag word and the expected answer at closeness 1
    // to 5. A bare "D" with no side fits nothing at any level, while the unlisted code 99 is still
    // taken at levels 4 and 5.
    const struct {
        int code;
        const char* player;
        bool fits[5];   // closeness 1-5
    } rows[] = {
        {4, "DL", {true, true, false, true, true}},
        {2, "DL", {false, true, false, true, true}},
        {13, "DL", {false, false, false, true, true}},
        {3, "MR", {false, false, true, true, true}},
        {13, "MR", {false, true, false, true, true}},
        {23, "AC", {true, true, false, true, true}},
        {1, "GL", {true, true, false, false, true}},
        {1, "G", {true, true, false, false, true}},
        {3, "D", {false, false, false, false, false}},
        {12, "MR", {true, true, false, true, true}},
        {99, "MC", {false, false, false, true, true}},
    };
    for (const auto& r : rows) {
        std::unique_ptr<spiller> p = playerAt(r.player);
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(playerFitsPosition(r.code, *p, c), r.fits[c - 1]) << r.code << " " << r.player << " " << c;
    }
    std::unique_ptr<spiller> keeper = playerAt("G");
    // Closeness 0 lies outside 1 to 5 and is refused even for an exact keeper match.
    EXPECT_FALSE(playerFitsPosition(1, *keeper, 0));

    // A goalkeeper filter takes a keeper whatever his sides; an outfield filter needs a side.
    posKoder filter;
    filter.setExact(1);
    EXPECT_TRUE(filter.matches(*playerAt("GLCR")));
    EXPECT_FALSE(filter.matches(*playerAt("DC")));
    // After switching to all outfield positions, the keeper flag is off, and a player without any
    // side flag is still refused.
    filter.setAllOutfield();
    EXPECT_FALSE(filter.goalkeeper);
    EXPECT_FALSE(filter.matches(*playerAt("DMA")));
    filter.setMidfieldAllSides(13);
    EXPECT_FALSE(filter.midfielder);
}

TEST(skade, bestPositionOf)
{
    const struct {
        const char* player;
        int code;
    } rows[] = {{"MR", 12}, {"MC", 13}, {"DC", 3}, {"AL", 24}, {"DR", 2}, {"AR", 22}, {"DLMR", 14},
                {"DCAC", 3}, {"G", 13}, {"", 13}, {"ML", 14}, {"DL", 4}};
    // With the keeper argument false, both no flags and a keeper-only "G" land on 13. Mixed words
    // show which role wins: "DLMR" gives 14 and "DCAC" gives 3.
    for (const auto& r : rows)
        EXPECT_EQ(bestPositionOf(*playerAt(r.player), false), r.code) << r.player;
    // Asking for a keeper returns 1 whatever the flags say.
    EXPECT_EQ(bestPositionOf(*playerAt("MR"), true), 1);
}

TEST(skade, formationPositions)
{
    const struct {
        int formation;
        std::vector<int32_t> codes;
        int attackers;
    } rows[] = {
        {1, {1, 3, 3, 3, 14, 13, 13, 13, 12, 23, 23}, 2},
        {2, {1, 3, 3, 3, 14, 13, 13, 12, 23, 23, 23}, 3},
        {3, {1, 3, 3, 3, 13, 13, 13, 24, 23, 23, 22}, 4},
        {4, {1, 4, 3, 3, 2, 14, 13, 13, 13, 12, 23}, 1},
        {5, {1, 4, 3, 3, 2, 14, 13, 13, 12, 23, 23}, 2},
        {6, {1, 4, 3, 3, 2, 13, 13, 13, 23, 23, 23}, 3},
        {7, {1, 4, 3, 3, 2, 13, 13, 24, 23, 23, 22}, 4},
        {8, {1, 4, 3, 3, 3, 2, 14, 13, 13, 12, 23}, 1},
        {9, {1, 4, 3, 3, 3, 2, 13, 13, 13, 23, 23}, 2},
        {0, {1}, 0},
    };
    // Each row lists the codes the formation appends and the count of attacking codes (22 to 24)
    // the call returns. Formation 0 yields only the keeper and no attackers.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.formation);
        // Two sentinel entries sit in front, and 2 is passed as the third argument. The call must
        // grow the vector by exactly the row's codes and leave the existing entries untouched.
        std::vector<int32_t> codes(2, -7);
        EXPECT_EQ(fillFormationPositions(codes, r.formation, 2, false), r.attackers);
        ASSERT_EQ(codes.size(), 2 + r.codes.size());
        EXPECT_EQ(codes[0], -7);
        EXPECT_EQ(std::vector<int32_t>(codes.begin() + 2, codes.end()), r.codes);
    }

    // The bench: keeper, centre back, centre midfielder, centre forward and a drawn extra.
    const int32_t extras[7] = {3, 13, 23, 2, 12, 4, 14};
    // Seeding with 5, drawing once, then seeding with 5 again makes the function's own draw repeat
    // the one taken here. This holds because the bench extra is the draw the function makes, as
    // the call's result confirms.
    seedGameRandom(5);
    int expected = extras[gameRandom() % 7];
    seedGameRandom(5);
    std::vector<int32_t> codes;
    EXPECT_EQ(fillFormationPositions(codes, 5, 0, true), expected);
    // 11 formation codes plus the five bench codes. With the bench on, the call returns the drawn
    // extra instead of an attacker count.
    ASSERT_EQ(codes.size(), 16u);
    EXPECT_EQ(std::vector<int32_t>(codes.begin() + 11, codes.end()),
              (std::vector<int32_t>{1, 3, 13, 23, expected}));
}
