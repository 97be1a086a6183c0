/*
 * Tests the tactics records and their helper functions. It covers teamTactics and substTactics
 * defaults and their byte layout, the write, read and copyFrom round trip, and the codes validate
 * returns for combinations of key players, flags and styles. It also covers packing a minute and
 * condition into a substitution trigger and back, plus the style-name and formation-line lookups.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/tactics.h"
#include "sampleActions.h"

using actionTest::bytes;
using actionTest::encode;

TEST(tactics, defaultTeamTacticsAndTheirBytes)
{
    teamTactics t;
    EXPECT_EQ(t.getKind(), 5);
    EXPECT_EQ(t.getFormation(), 5);
    // The tag 5, then five style bytes of 3, four zero flag bytes and twelve zero bytes for three
    // 32-bit key-player ids, then the formation 5: 23 bytes, in the same order as the setters'
    // arguments.
    bytes expected = {0x05, 0x03, 0x03, 0x03, 0x03, 0x03, 0x00, 0x00, 0x00, 0x00};
    expected.insert(expected.end(), 12, 0x00);
    expected.push_back(0x05);
    EXPECT_EQ(encode([&](recordWriter& w) { EXPECT_TRUE(t.write(w)); }), expected);

    // The body reads back without its tag.
    teamTactics set;
    set.setStyles(5, 1, 2, 1, 2);
    set.setStrategies(true, false, true, false);
    set.setKeyPlayers(1001, 1002, 0);
    set.setFormation(9);
    bytes written = encode([&](recordWriter& w) { set.write(w); });
    // The first byte is skipped because read expects the body without its tag. atEnd then shows
    // read consumes exactly what write puts after the tag.
    recordReader in(written.data() + 1, written.size() - 1);
    teamTactics back;
    ASSERT_TRUE(back.read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(encode([&](recordWriter& w) { back.write(w); }), written);
    teamTactics copy;
    copy.copyFrom(back);
    EXPECT_EQ(encode([&](recordWriter& w) { copy.write(w); }), written);
    EXPECT_EQ(copy.getMentality(), 5);
    EXPECT_EQ(copy.getPassingStyle(), 2);
    // Counter attack is the first argument of setStrategies, use playmaker the third.
    EXPECT_TRUE(copy.getCounterAttack());
    EXPECT_TRUE(copy.getUsePlaymaker());
    EXPECT_FALSE(copy.getUseTargetMan());
    // The playmaker is the second id given to setKeyPlayers.
    EXPECT_EQ(copy.getPlaymaker(), 1002);

    substTactics s;
    EXPECT_EQ(s.getKind(), 4);
    EXPECT_EQ(s.getTrigger(), -1);
    EXPECT_EQ(s.getSubstituteSlot(), -1);
    s.setSubstitution(26031, 12, 7);
    // A substitution writes tag 4 and then its three values as 32-bit integers, in the order given
    // to setSubstitution.
    EXPECT_EQ(encode([&](recordWriter& w) { s.write(w); }), encode([](recordWriter& w) {
                  w.u8(4);
                  w.i32(26031);
                  w.i32(12);
                  w.i32(7);
              }));
}

TEST(tactics, validateTable)
{
    struct row {
        int32_t captain, playmaker, targetMan;
        bool usePlaymaker, useTargetMan;
        int32_t passing, playing;
        int32_t result;
    } rows[] = {
        {0, 0, 0, false, false, 3, 3, 2},     {7, 0, 0, false, false, 3, 3, 1},
        {7, 0, 0, true, false, 3, 3, 3},      {7, 0, 0, true, false, 1, 2, 3},
        {7, 0, 0, false, false, 1, 2, 5},     {7, 0, 0, false, true, 3, 3, 4},
        {7, 8, 0, false, false, 3, 3, 6},     {7, 0, 9, false, false, 3, 3, 7},
        {7, 8, 9, true, true, 2, 2, 1},       {7, 8, 9, true, true, 1, 1, 1},
        {0, 8, 0, false, false, 1, 2, 2},     {7, 8, 9, false, false, 1, 2, 5},
    };
    for (const row& r : rows) {
        teamTactics t;
        t.setKeyPlayers(r.captain, r.playmaker, r.targetMan);
        t.setStrategies(false, false, r.usePlaymaker, r.useTargetMan);
        t.setStyles(3, 3, r.passing, r.playing, 3);
        EXPECT_EQ(t.validate(), r.result) << r.captain << " " << r.playmaker << " " << r.targetMan << " "
                                          << r.usePlaymaker << r.useTargetMan << " " << r.passing << r.playing;
    }
}

TEST(tactics, substitutionTriggersBothWays)
{
    struct row {
        int32_t minute, kind, trigger;
    } rows[] = {
        {60, 4, 26031}, {75, 0, 275}, {60, 1, 26012}, {60, 0, 260}, {25, 2, 22511},
        {90, 3, 29020}, {45, 5, 24532},
    };
    for (const row& r : rows) {
        EXPECT_EQ(makeSubstitutionTrigger(r.minute, r.kind), r.trigger);
        int32_t minute = -1, kind = -1;
        splitSubstitutionTrigger(r.trigger, minute, kind);
        EXPECT_EQ(minute, r.minute) << r.trigger;
        EXPECT_EQ(kind, r.kind) << r.trigger;
    }
    // An unknown condition code keeps its minute and has no condition.
    int32_t minute = 0, kind = 9;
    splitSubstitutionTrigger(26099, minute, kind);
    EXPECT_EQ(minute, 60);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(makeSubstitutionTrigger(60, 6), 260);
    EXPECT_EQ(substitutionConditionCode(3), 20);
    EXPECT_EQ(substitutionConditionCode(0), 0);
}

TEST(tactics, namesAndFormations)
{
    EXPECT_STREQ(getPassingStyleName(1), "Long");
    EXPECT_STREQ(getPassingStyleName(2), "Short");
    EXPECT_STREQ(getPassingStyleName(3), "Mix");
    EXPECT_STREQ(getPassingStyleName(4), "-");
    EXPECT_STREQ(getPlayingStyleName(2), "Possession");
    EXPECT_STREQ(getPlayingStyleName(0), "-");
    EXPECT_STREQ(getAttackingStyleName(2), "Wings");
    EXPECT_STREQ(getAttackingStyleName(1), "Middle");

    const char* names[] = {"3-5-2", "3-4-3", "3-3-4", "4-5-1", "4-4-2", "4-3-3", "4-2-4", "5-4-1", "5-3-2"};
    // Codes 1 to 9 must give the lines named above, and codes 0, 10 and -1 give zero for all three
    // lines.
    for (int32_t code = 1; code <= 9; ++code) {
        std::string lines = std::to_string(getFormationDefenders(code)) + "-" +
                            std::to_string(getFormationMidfielders(code)) + "-" +
                            std::to_string(getFormationAttackers(code));
        EXPECT_EQ(lines, names[code - 1]);
    }
    for (int32_t code : {0, 10, -1}) {
        EXPECT_EQ(getFormationDefenders(code), 0);
        EXPECT_EQ(getFormationMidfielders(code), 0);
        EXPECT_EQ(getFormationAttackers(code), 0);
    }
}
