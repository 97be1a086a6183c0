// A match player's slot, counters, shares and placeholder record.
#include <gtest/gtest.h>

#include "match/matchPlayer.h"
#include "model/spiller.h"

namespace {

// Replay slots 1 to 16 become side 0 and 21 to 36 side 1, each numbered 1 to 16. The global slot
// keeps the replay number. An unset player is on side -1.
TEST(matchPlayer, slotsOfBothSides)
{
    const struct {
        int32_t replaySlot, side, slot, global;
    } cases[] = {{1, 0, 1, 1}, {16, 0, 16, 16}, {21, 1, 1, 21}, {36, 1, 16, 36}};
    for (const auto& c : cases) {
        matchPlayer p;
        EXPECT_EQ(p.getSide(), -1);
        p.setSlot(c.replaySlot);
        EXPECT_EQ(p.getSide(), c.side) << c.replaySlot;
        EXPECT_EQ(p.getSlot(), c.slot) << c.replaySlot;
        EXPECT_EQ(p.getStartSlot(), c.slot) << c.replaySlot;
        EXPECT_EQ(p.getGlobalSlot(), c.global) << c.replaySlot;
    }
    matchPlayer sub;
    sub.setSlot(33);
    // The substitute from away's slot 13 comes on for slot 7, so his global slot becomes 20 + 7 =
    // 27. His start slot stays 13.
    sub.comeOn(7, 60);
    EXPECT_EQ(sub.getGlobalSlot(), 27);
    EXPECT_EQ(sub.getStartSlot(), 13);
    EXPECT_TRUE(sub.cameOn());
    EXPECT_FALSE(sub.wentOff());
}

TEST(matchPlayer, sharesOfPassesAndTacklesAndTheDistanceInMetres)
{
    matchPlayer p;
    // With no attempts, both shares read 100.
    EXPECT_EQ(p.getPassPercent(), 100);
    EXPECT_EQ(p.getTacklePercent(), 100);
    for (bool completed : {true, true, true, false}) p.addPass(completed);
    EXPECT_EQ(p.getPassPercent(), 75);
    p.addTackle(true);
    p.addTackle(false);
    p.addTackle(false);
    // Shares are truncated: 3 of 4 gives 75, and 1 of 3 gives 33.
    EXPECT_EQ(p.getTacklePercent(), 33);
    for (int i = 0; i < 5; ++i) p.addDistanceBonus();
    EXPECT_EQ(p.getDistanceMetres(), 914);
}

TEST(matchPlayer, shotsRatingsConditionAndCards)
{
    matchPlayer p;
    p.addShot(false, true, false, true);
    p.addShot(false, false, false, false);
    p.addShot(false, true, true, false);
    p.addShot(true, true, false, false);
    EXPECT_EQ(p.getShots(1), 1);
    EXPECT_EQ(p.getShots(2), 1);
    EXPECT_EQ(p.getShots(3), 1);
    EXPECT_EQ(p.getShots(4), 3);
    EXPECT_EQ(p.getShots(5), 0);
    EXPECT_EQ(p.getOtherShots(1), 1);
    EXPECT_EQ(p.getGoals(), 1);
    p.addShotFaced(true);
    p.addShotFaced(false);
    EXPECT_EQ(p.getShotsFaced(), 1);
    EXPECT_EQ(p.getSaves(), 1);
    EXPECT_EQ(p.getGoalsConceded(), 1);

    // A rating starts at 6, stops at 10 going up, and stops at 1 going down.
    EXPECT_EQ(p.getRating(), 6);
    for (int i = 0; i < 6; ++i) p.raiseRating();
    EXPECT_EQ(p.getRating(), 10);
    for (int i = 0; i < 12; ++i) p.lowerRating();
    EXPECT_EQ(p.getRating(), 1);
    p.setCondition(36);
    // Two calls take the condition from 36 down only to 35.
    p.lowerCondition();
    p.lowerCondition();
    EXPECT_EQ(p.getCondition(), 35);

    p.setPositionCode(13);
    EXPECT_EQ(p.getPositionCode(false), 13);
    p.setSentOff(70);
    // Sent off, a player's position code reads -99. Asking with true still gives the stored 13.
    EXPECT_EQ(p.getPositionCode(false), -99);
    EXPECT_EQ(p.getPositionCode(true), 13);
    EXPECT_TRUE(p.isSentOff());
    EXPECT_FALSE(p.isBooked());
}

TEST(matchPlayer, aPlaceholderStandsInForAPlayerMissingFromThePlayerFile)
{
    matchPlayer p;
    p.setPlayerId(5555);
    // The placeholder's id is -9905100 minus the slot (23). Its name uses 23 % 20 = 3. The club
    // comes from the second argument, and the player id set before is left unchanged.
    p.makePlaceholder(23, 9);
    ASSERT_NE(p.getRecord(), nullptr);
    EXPECT_EQ(p.getRecord()->getId(), -9905100 - 23);
    EXPECT_EQ(p.getRecord()->getClubId(), 9);
    EXPECT_EQ(p.getRecord()->getLastName(), "No. 3");
    EXPECT_EQ(p.getRecord()->getFullName(), "No. 3");
    EXPECT_EQ(p.getRecord()->getAge(), 20);
    EXPECT_EQ(p.getPlayerId(), 5555);
}

}  // namespace
