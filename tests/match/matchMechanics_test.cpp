// The play mechanics: who gets the ball, passes and assists, shots and their outcomes, duels,
// restarts, substitutions, the counting of each second, and a sub-step that allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/smallRecords.h"
#include "replayStreams.h"

// A replaced operator new hands out malloc's memory, which its operator delete frees: the pairing
// GCC cannot see.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Every allocation of this test program is counted, so a test can show that a piece of code
// makes none.
namespace {
// Incremented by the replaced operator new, and read before and after the code under test.
std::atomic<long> allocations{0};
}

// Each form of operator new that reaches this one is counted. A request for zero bytes asks malloc
// for one, so the pointer is never null; a malloc failure throws as the standard requires.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both deletes release with free, matching the malloc above. The sized form is replaced too, so no
// delete path reaches the default allocator.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using replayTest::streamBuilder;

std::string folder()
{
    static const std::string f = replayTest::freshFolder("mechanics");
    return f;
}

// A replay whose header and kick-off cells are read, the players on their cells, placeholder
// records for everybody ("No. n"); then the events of `play`, one at a time through next().
class replayAt {
public:
    // The play events go between the kick-off cells and the end event. ok also requires that the
    // first event after the header is the kick-off cells (1). Loading a player file that does not
    // exist leaves every slot with a placeholder record. The players are then snapped to their
    // cells, so tests start from the formation.
    explicit replayAt(const streamBuilder& play)
    {
        streamBuilder s;
        s.header().kickOffCells();
        s.data.insert(s.data.end(), play.data.begin(), play.data.end());
        s.ev(255);
        ok = replayTest::openStream(r, folder(), s.data, false) && r.readToHeader() && r.readEvent(false) == 1;
        r.loadPlayers(folder() + "no-players-file");
        r.snapPlayersToFormation();
    }
    // Returns the opcode read, or -1 once the end or a refusal is reached.
    int next() { return r.readEvent(false); }
    void readAll(int events)
    {
        for (int i = 0; i < events; ++i) next();
    }
    // Sub-steps from..to of the current second.
    void subSteps(int from, int to)
    {
        // A second here is 25 sub-steps, numbered 0 to 24. The caller picks how far into it to go.
        for (int c = from; c <= to; ++c) r.playSubStep(c, 25);
    }
    // The slot must be a used one: 1 to 16 or 21 to 36.
    matchPlayer& player(int slot) { return *r.getPlayer(slot); }

    matchReport r;
    bool ok = false;
};

// Slot 7 has the ball, passes toward (60, 30), and slot 9 receives. The ball stays in the air,
// with no holder, until the sub-steps play the reception. The completed pass makes 7 the assist
// candidate for the goal in the next second.
TEST(matchMechanics, aPassThenAGoalCreditsTheAssist)
{
    streamBuilder s;
    s.ev(36, {7}).ev(8, {60, 30}).ev(3, {9, 5, 0xFF}).ev(6, {250, 37}).ev(23, {3});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    a.readAll(3);
    EXPECT_EQ(a.r.getLastPasser(), 7);
    EXPECT_EQ(a.r.getBallHolder(), -1);
    a.subSteps(0, 5);
    EXPECT_EQ(a.r.getBallHolder(), 9);
    EXPECT_EQ(a.player(7).getPassesBy(true), 1);
    EXPECT_EQ(a.r.getAssistCandidate(), 7);
    a.r.endSecond();

    a.readAll(2);
    EXPECT_EQ(a.r.getShooter(), 9);
    a.subSteps(0, 3);
    // getGoals(side, true) also counts shoot-out goals. Here the two counts agree.
    EXPECT_EQ(a.r.getGoals(0, true), 1);
    EXPECT_TRUE(a.r.isFrozen());
    EXPECT_TRUE(a.r.areStatsPaused());
    EXPECT_TRUE(a.r.isGoalJustScored());
    EXPECT_FALSE(a.r.hasShooter());
    EXPECT_EQ(a.player(9).getGoals(), 1);
    EXPECT_EQ(a.player(9).getShots(1), 1);
    EXPECT_EQ(a.player(7).getAssists(), 1);
    // The goal is charged to the keeper of the other side, in slot 21.
    EXPECT_EQ(a.player(21).getGoalsConceded(), 1);
    EXPECT_EQ(a.r.getMatchFacts().getShotsOnTarget(1), 1);
    const rfc_liste* line = a.r.getGoalLines();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getNumber(3), 9);
    EXPECT_EQ(line->getNumber(4), 1);
    EXPECT_EQ(line->getNumber(5), 0);
    // With no player file loaded, the scorer and the assist show their placeholder names.
    EXPECT_STREQ(line->getFirstText(), "No. 9");
    EXPECT_STREQ(line->getSecondText(), "No. 7");
    // The frozen second ends at the next sub-step.
    EXPECT_FALSE(a.r.moveAll(25));
}

// The receiver is away's slot 25, so the pass fails, possession moves to away, and the assist
// candidate is cleared. The away goal that follows names no assist ("-") and is charged to home's
// keeper in slot 1.
TEST(matchMechanics, anInterceptedPassIsAFailedPassAndNoAssist)
{
    streamBuilder s;
    s.ev(36, {7}).ev(8, {60, 30}).ev(3, {25, 5, 0xFF}).ev(6, {251, 37}).ev(23, {3});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    a.readAll(3);
    a.subSteps(0, 5);
    EXPECT_EQ(a.player(7).getPassesBy(false), 1);
    EXPECT_EQ(a.r.getPossessionSide(), 1);
    EXPECT_EQ(a.r.getAssistCandidate(), -1);
    a.r.endSecond();
    a.readAll(2);
    a.subSteps(0, 3);
    EXPECT_EQ(a.r.getGoals(1, false), 1);
    EXPECT_STREQ(a.r.getGoalLines()->getSecondText(), "-");
    EXPECT_EQ(a.player(1).getGoalsConceded(), 1);
}

// After event 45 sets phase 5, a goal counts only in the with-shoot-out total and the shoot-out
// tally. It makes no goal line, credits no scorer, adds no shot on target and freezes nothing.
TEST(matchMechanics, aShootOutGoalCountsTheScoreAndNothingElse)
{
    streamBuilder s;
    s.ev(45, {5}).ev(36, {30}).ev(6, {251, 37}).ev(23, {2});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    a.readAll(4);
    a.subSteps(0, 2);
    EXPECT_EQ(a.r.getGoals(1, true), 1);
    EXPECT_EQ(a.r.getGoals(1, false), 0);
    EXPECT_EQ(a.r.getShootOutGoals(1), 1);
    EXPECT_EQ(a.r.getGoalLines(), nullptr);
    EXPECT_EQ(a.player(30).getGoals(), 0);
    EXPECT_FALSE(a.r.isFrozen());
    EXPECT_FALSE(a.r.areStatsPaused());
    EXPECT_EQ(a.r.getMatchFacts().getShotsOnTarget(2), 0);
}

// A goal needs a side in possession. Without one, nothing is scored.
TEST(matchMechanics, aGoalWithNobodyOnTheBallOrNoShooter)
{
    // Nobody has had the ball: the goal changes no score.
    streamBuilder none;
    none.ev(23, {0});
    replayAt a(none);
    ASSERT_TRUE(a.ok);
    a.next();
    a.subSteps(0, 0);
    EXPECT_EQ(a.r.getGoals(0, true) + a.r.getGoals(1, true), 0);
    EXPECT_EQ(a.r.getGoalLines(), nullptr);

    // A side has the ball but no shot was recorded: the goal counts and names nobody.
    streamBuilder noShot;
    noShot.ev(36, {4}).ev(23, {0});
    replayAt b(noShot);
    ASSERT_TRUE(b.ok);
    b.readAll(2);
    b.subSteps(0, 0);
    EXPECT_EQ(b.r.getGoals(0, false), 1);
    const rfc_liste* line = b.r.getGoalLines();
    ASSERT_NE(line, nullptr);
    // With no shooter, the scorer's number is -1 and both names are "-".
    EXPECT_EQ(line->getNumber(3), -1);
    EXPECT_STREQ(line->getFirstText(), "-");
    EXPECT_STREQ(line->getSecondText(), "-");
}

// Event 24's last two bytes are a rebound cell. If either is 0, the keeper in slot 21 keeps the
// ball; only (5, 40) sends it loose toward x = 5.
TEST(matchMechanics, aSaveReboundsOnlyToACellOfTwoNonZeroBytes)
{
    const struct {
        int x, y;
        bool rebound;
    } cases[] = {{0, 0, false}, {0, 40, false}, {5, 0, false}, {5, 40, true}};
    for (const auto& c : cases) {
        streamBuilder s;
        s.ev(36, {9}).ev(6, {250, 37}).ev(24, {4, c.x, c.y});
        replayAt a(s);
        ASSERT_TRUE(a.ok);
        a.readAll(3);
        a.subSteps(0, 4);
        EXPECT_EQ(a.player(9).getShots(1), 1);
        EXPECT_EQ(a.player(21).getSaves(), 1);
        EXPECT_EQ(a.r.getPossessionSide(), 1);
        EXPECT_EQ(a.r.getMatchFacts().getShotsOnTarget(1), 1);
        EXPECT_TRUE(a.r.isFrozen());
        EXPECT_EQ(a.r.getBallHolder(), c.rebound ? -1 : 21) << c.x << "," << c.y;
        if (c.rebound) {
            EXPECT_FLOAT_EQ(a.r.getBall().getTargetX(), 5.0f);
        }
    }
}

// Event 20 is a heading duel won by its first slot and event 21 one lost. The duel decides whether
// the pass before it counts as completed or failed.
TEST(matchMechanics, aHeadingDuelWonGivesTheBallLooseAndCreditsThePass)
{
    streamBuilder s;
    s.ev(36, {4}).ev(10, {100, 37}).ev(20, {9, 6, 24});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    a.readAll(3);
    EXPECT_EQ(a.r.getDuelOpponent(), 24);
    a.subSteps(0, 6);
    EXPECT_EQ(a.r.getBallHolder(), 9);
    EXPECT_TRUE(a.r.isFrozen());
    EXPECT_EQ(a.player(9).getHeadersBy(true), 1);
    EXPECT_EQ(a.player(24).getHeadersBy(false), 1);
    EXPECT_EQ(a.player(4).getPassesBy(true), 1);
    EXPECT_TRUE(a.player(9).isDuelResolved());

    // Lost: the opponent gets it, the pass failed.
    streamBuilder lost;
    // Same operands as above, but with event 21: the duel is lost.
    lost.ev(36, {4}).ev(10, {100, 37}).ev(21, {9, 6, 24});
    replayAt b(lost);
    ASSERT_TRUE(b.ok);
    b.readAll(3);
    b.subSteps(0, 6);
    EXPECT_EQ(b.r.getBallHolder(), 24);
    EXPECT_EQ(b.player(24).getHeadersBy(true), 1);
    EXPECT_EQ(b.player(9).getHeadersBy(false), 1);
    EXPECT_EQ(b.player(4).getPassesBy(false), 1);
}

TEST(matchMechanics, tacklesRestartsAndTheirCounts)
{
    // A tackle won takes the ball; a lost one leaves it.
    streamBuilder tackle;
    // Slot 25 wins the tackle against 9, the holder, and takes the ball.
    tackle.ev(36, {9}).ev(18, {25, 3});
    replayAt a(tackle);
    ASSERT_TRUE(a.ok);
    a.readAll(2);
    a.subSteps(0, 3);
    EXPECT_EQ(a.r.getBallHolder(), 25);
    EXPECT_EQ(a.player(25).getTacklesBy(true), 1);
    // The tackle froze the second, so it ends at the next sub-step.
    EXPECT_FALSE(a.r.moveAll(25));

    const struct {
        const char* name;
        streamBuilder stream;
        int possession;
        bool paused;
    } restarts[] = {
        {"corner", streamBuilder().ev(36, {25}).ev(32, {1, 111, 1}), 0, true},
        {"out of play", streamBuilder().ev(36, {9}).ev(31, {1, 50, 0}), 1, true},
        {"offside", streamBuilder().ev(36, {9}).ev(57, {1, 80, 30}), 1, true},
        {"foul", streamBuilder().ev(36, {9}).ev(22, {1, 26}), 0, true},
        {"blocked shot", streamBuilder().ev(36, {9}).ev(6, {250, 37}).ev(25, {1, 27, 90, 30}), 1, false},
        {"woodwork", streamBuilder().ev(36, {9}).ev(6, {250, 37}).ev(34, {1, 100, 30}), 0, false},
        {"miss", streamBuilder().ev(36, {9}).ev(6, {250, 37}).ev(33, {1, 106, 37}), 1, true},
    };
    // Events are read until one sets an outcome, then two sub-steps apply it. Only the blocked
    // shot and the woodwork leave the stats running.
    for (const auto& c : restarts) {
        SCOPED_TRACE(c.name);
        replayAt b(c.stream);
        ASSERT_TRUE(b.ok);
        while (b.r.getOutcome() == -1 && b.next() != -1) {
        }
        b.subSteps(0, 1);
        EXPECT_EQ(b.r.getPossessionSide(), c.possession);
        EXPECT_EQ(b.r.areStatsPaused(), c.paused);
        EXPECT_TRUE(b.r.isFrozen());
        EXPECT_FALSE(b.r.hasShooter());
    }
    // The tests below take their streams by index in restarts, so they depend on the table's
    // order.
    replayAt corner(restarts[0].stream);
    corner.readAll(2);
    corner.subSteps(0, 1);
    EXPECT_EQ(corner.r.getMatchFacts().getCorners(1), 1);
    EXPECT_FLOAT_EQ(corner.r.getBall().getX(), 111.0f);

    replayAt foul(restarts[3].stream);
    foul.readAll(2);
    foul.subSteps(0, 1);
    // A foul by away's slot 26 gives home the free kick, and counts as a foul and a failed tackle
    // for 26.
    EXPECT_EQ(foul.r.getMatchFacts().getFreeKicks(1), 1);
    EXPECT_EQ(foul.player(26).getFouls(), 1);
    EXPECT_EQ(foul.player(26).getTacklesBy(false), 1);
    EXPECT_EQ(foul.r.getBallHolder(), -1);

    replayAt offside(restarts[2].stream);
    offside.readAll(2);
    offside.subSteps(0, 1);
    EXPECT_EQ(offside.r.getMatchFacts().getOffsides(1), 1);
    // Home's offside gives away the free kick.
    EXPECT_EQ(offside.r.getMatchFacts().getFreeKicks(2), 1);

    replayAt miss(restarts[6].stream);
    miss.readAll(3);
    miss.subSteps(0, 1);
    EXPECT_EQ(miss.r.getMatchFacts().getShotsOffTarget(1), 1);
    // getShots(2) is the off-target count, the one the miss adds to.
    EXPECT_EQ(miss.player(9).getShots(2), 1);

    replayAt wood(restarts[5].stream);
    wood.readAll(3);
    wood.subSteps(0, 1);
    EXPECT_EQ(wood.r.getMatchFacts().getWoodwork(1), 1);
    // A shot off the woodwork is also counted on target.
    EXPECT_EQ(wood.r.getMatchFacts().getShotsOnTarget(1), 1);
    EXPECT_EQ(wood.r.getBall().getAction(), 35);
}

TEST(matchMechanics, aPenaltyIsPlacedOnTheSpotOfTheEndTheSideAttacks)
{
    // The ball goes to the spot at the end the taker's side attacks: home's taker 9 goes to x =
    // 100, away's 29 to x = 12. Either way y is 37. The fouler, the second operand, is charged a
    // failed tackle.
    for (int taker : {9, 29}) {
        streamBuilder s;
        s.ev(36, {taker}).ev(38, {2, taker == 9 ? 24 : 4});
        replayAt a(s);
        ASSERT_TRUE(a.ok);
        a.readAll(2);
        a.subSteps(0, 2);
        // Home's keeper stands at the near end: home attacks the far end.
        EXPECT_FLOAT_EQ(a.r.getBall().getX(), taker == 9 ? 100.0f : 12.0f);
        EXPECT_FLOAT_EQ(a.r.getBall().getY(), 37.0f);
        EXPECT_EQ(a.r.getMatchFacts().getPenalties(taker == 9 ? 1 : 2), 1);
        EXPECT_EQ(a.player(taker == 9 ? 24 : 4).getTacklesBy(false), 1);
    }
}

TEST(matchMechanics, aSubstituteTakesTheSlotOfThePlayerHeReplaces)
{
    streamBuilder s;
    // Two time events of 255 s reach 510 s, minute 8, before the substitution.
    s.time(255).time(255).ev(46, {13, 8});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    matchPlayer* on = a.r.getPlayer(13);
    matchPlayer* off = a.r.getPlayer(8);
    const float x = off->getMotion().getX();
    a.readAll(3);
    // The two player objects swap slots. Slot 8 now holds the substitute, who takes the replaced
    // player's spot on the field, and slot 13 holds the replaced player, whose position code
    // becomes -99.
    EXPECT_EQ(a.r.getPlayer(8), on);
    EXPECT_EQ(a.r.getPlayer(13), off);
    EXPECT_EQ(on->getOnMinute(), 8);
    EXPECT_EQ(off->getOffMinute(), 8);
    EXPECT_EQ(on->getGlobalSlot(), 8);
    EXPECT_EQ(off->getGlobalSlot(), 13);
    EXPECT_EQ(on->getStartSlot(), 13);
    EXPECT_FLOAT_EQ(on->getMotion().getX(), x);
    EXPECT_EQ(on->getPositionCode(false), 13);
    EXPECT_EQ(off->getPositionCode(false), -99);
}

// countSecond adds a second of possession to the side holding the ball. It also adds a second of
// territory for the ball's zone: zone 3 counts as kind 0, zone 1 as 1 and zone 2 as 2.
TEST(matchMechanics, eachSecondCountsPossessionAndTheThirdOfTheBall)
{
    // The extra parentheses make this an object built from a temporary, not a function
    // declaration.
    replayAt a((streamBuilder()));
    ASSERT_TRUE(a.ok);
    a.r.countSecond();
    EXPECT_EQ(a.r.getMatchFacts().getPossessionSeconds(1), 0) << "nobody has had the ball";
    a.r.giveBall(5, false, false);
    const struct {
        int zone;
        int kind;
    } zones[] = {{3, 0}, {1, 1}, {2, 2}};
    for (const auto& z : zones) {
        streamBuilder s;
        s.ev(58 + z.zone);
        replayAt b(s);
        b.r.giveBall(5, false, false);
        b.next();
        b.r.countSecond();
        b.r.countSecond();
        EXPECT_EQ(b.r.getMatchFacts().getTerritorySeconds(z.kind), 2) << z.zone;
        EXPECT_EQ(b.r.getMatchFacts().getPossessionSeconds(1), 2);
    }
    // Placing the ball for a restart takes it from slot 5, so the counted second adds no
    // possession for home.
    a.r.placeBallForRestart(50, 50);
    a.r.countSecond();
    EXPECT_EQ(a.r.getMatchFacts().getPossessionSeconds(1), 0);
}

// Event 3's last operand is the receiver's hold count. While it lasts, moveAll keeps the second
// going. When it runs out, moveAll returns false.
TEST(matchMechanics, aReceiverHoldsTheBallForHisHoldCount)
{
    streamBuilder s;
    s.ev(36, {7}).ev(8, {40, 30}).ev(3, {9, 2, 3});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    a.readAll(3);
    a.subSteps(0, 2);
    EXPECT_TRUE(a.player(9).holdsBall());
    // Hold count 3: one sub-step standing (3 -> 1), then the second ends (1 -> 0).
    EXPECT_TRUE(a.r.moveAll(25));
    EXPECT_EQ(a.player(9).getHoldCount(), 1);
    EXPECT_FALSE(a.r.moveAll(25));
}

TEST(matchMechanics, runsBelowTheSlowestSpeedGoAtWalkingPace)
{
    replayAt a((streamBuilder()));
    ASSERT_TRUE(a.ok);
    // Speeds below the slowest allowed, such as 0.05, fall back to 3.0. A target y of 253 ends at
    // 74.
    a.r.runPlayer(6, 50, 40, 0.05f);
    EXPECT_FLOAT_EQ(a.player(6).getMotion().getSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(a.player(6).getMotion().getTargetY(), 40.0f);
    a.r.runPlayer(6, 50, 253, 0.5f);
    EXPECT_FLOAT_EQ(a.player(6).getMotion().getSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(a.player(6).getMotion().getTargetY(), 74.0f);
    EXPECT_FALSE(a.player(6).getMotion().isRunningOn());
}

// Only the sub-steps and countSecond are measured. endSecond runs outside the count, and the
// goal's line, with its allocations, is built there.
TEST(matchMechanics, noSubStepAllocates)
{
    // Seconds with a pass, a shot and its goal, a heading duel and a save: every sub-step of
    // them, the goal's included, runs without an allocation.
    streamBuilder s;
    s.ev(36, {7}).ev(8, {60, 30}).ev(3, {9, 5, 0xFF});
    s.ev(6, {250, 37}).ev(23, {20});
    s.ev(10, {100, 37}).ev(20, {9, 6, 24}).ev(24, {4, 5, 40});
    replayAt a(s);
    ASSERT_TRUE(a.ok);
    // How many of the stream's events belong to each of the three seconds: the pass, the shot and
    // goal, then the duel and the save.
    const int eventsOfSecond[] = {3, 2, 3};
    for (int events : eventsOfSecond) {
        a.readAll(events);
        const long before = allocations.load();
        for (int c = 0; c < 25; ++c) a.r.playSubStep(c, 25);
        a.r.countSecond();
        EXPECT_EQ(allocations.load(), before) << "in the second of " << events << " events";
        a.r.endSecond();
    }
    EXPECT_EQ(a.r.getGoals(0, false), 1);
    // The goal's line is made afterwards, at the end of its second.
    const rfc_liste* line = a.r.getGoalLines();
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line->getSecondText(), "No. 7");
}

}  // namespace
