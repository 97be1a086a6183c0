// The replay engine on a stepped clock: the presentation's waits at each speed, skipping them,
// the flashing goal line, going to the end within one frame, the goals with and without the
// shoot-out, placeholder players, and the clock that runs the replay at its speed whatever the
// frame rate.
#include <gtest/gtest.h>

#include <string>

#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "match/replayClock.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "platform/platform.h"
#include "replayStreams.h"

namespace {

using replayTest::streamBuilder;

std::string folder()
{
    static const std::string f = replayTest::freshFolder("engine");
    return f;
}

class steppedClock : public ::testing::Test {
protected:
    void SetUp() override { platform::useTestClock(true, 100000); }
    void TearDown() override { platform::useTestClock(false); }
};

// A match of `minutes` minutes, a time event a second, after the given opening events.
streamBuilder match(const streamBuilder& opening, int minutes = 90)
{
    streamBuilder s;
    s.header().kickOffCells();
    s.data.insert(s.data.end(), opening.data.begin(), opening.data.end());
    for (int second = 0; second < minutes * 60; ++second) s.time(1);
    s.ev(255);
    return s;
}

bool open(matchReport& r, const streamBuilder& s)
{
    if (!replayTest::openStream(r, folder(), s.data, true) || !r.readToHeader()) return false;
    r.readOpeningEvents();
    return true;
}

// Steps until the replay stops at a wait (a step that plays no sub-step); the sub-steps played.
int stepUntilWait(matchReport& r, int32_t& subStep, int limit = 1000)
{
    int played = 0;
    for (int i = 0; i < limit; ++i) {
        const int32_t before = subStep;
        r.step(subStep, 25, false);
        if (subStep >= 25) subStep = 0;
        if (subStep == before) return played;
        ++played;
    }
    return played;
}

TEST_F(steppedClock, commentaryLinesWaitByTheSpeed)
{
    const int lineWait[] = {5000, 4000, 2200, 1500, 100};
    const int goalWait[] = {2500, 2500, 2200, 2000, 1500};
    for (int speed = 1; speed <= 5; ++speed) {
        SCOPED_TRACE(speed);
        streamBuilder opening;
        opening.ev(47, {0, 0, 0}).ev(48, {0}).text("Kick-off").ev(48, {0}).text("GOAL").ev(49);
        matchReport r;
        ASSERT_TRUE(open(r, match(opening)));
        r.speed = speed;
        int32_t subStep = 0;
        r.step(subStep, 25, false);
        ASSERT_NE(r.getCurrentLine(), nullptr);
        EXPECT_STREQ(r.getCurrentLine()->getText(), "Kick-off");
        EXPECT_EQ(r.getState(), matchReport::showingLine);
        EXPECT_EQ(subStep, 0) << "a new line holds the play";

        platform::advanceTestClock(lineWait[speed - 1]);
        r.step(subStep, 25, false);
        EXPECT_STREQ(r.getCurrentLine()->getText(), "Kick-off");
        platform::advanceTestClock(1);
        r.step(subStep, 25, false);
        EXPECT_STREQ(r.getCurrentLine()->getText(), "GOAL");
        EXPECT_EQ(r.getState(), matchReport::showingGoalLine);

        // The goal line flashes every 100 ms while it is shown.
        EXPECT_FALSE(r.getGoalFlash(true));
        platform::advanceTestClock(101);
        EXPECT_TRUE(r.getGoalFlash(true));
        EXPECT_TRUE(r.getGoalFlash(true));
        EXPECT_TRUE(r.getGoalFlash(false));
        platform::advanceTestClock(101);
        EXPECT_FALSE(r.getGoalFlash(true));

        platform::advanceTestClock(goalWait[speed - 1] - 202);
        r.step(subStep, 25, false);
        EXPECT_EQ(subStep, 0);
        platform::advanceTestClock(1);
        r.step(subStep, 25, false);
        EXPECT_EQ(subStep, 1) << "play goes on after the goal line";
        EXPECT_EQ(r.getCurrentGroup(), nullptr);
        EXPECT_FALSE(r.getGoalFlash(true));
    }
}

TEST_F(steppedClock, aScriptLineWaitsForItsTimeAndSkippingEndsEveryWait)
{
    streamBuilder opening;
    opening.ev(47, {0, 5, 1}).ev(48, {3}).text("Late").ev(49).ev(44, {4}).text("Report");
    matchReport r;
    ASSERT_TRUE(open(r, match(opening)));
    int32_t subStep = 0;
    // The first step presents the report item; it waits for nothing since the Overview page is
    // not shown.
    r.step(subStep, 25, false);
    EXPECT_EQ(subStep, 0);
    EXPECT_EQ(r.getLatestItem(), r.getCommentary());
    // The group is stamped 0:05 and the line 3 seconds later: due when the events read so far
    // (a second ahead of the clock) and one second more reach 0:08, with the clock at 0:06.
    EXPECT_EQ(stepUntilWait(r, subStep), 6 * 25);
    EXPECT_EQ(r.getClockSecond(), 6);
    EXPECT_EQ(r.getCommentary()->shown, 1);
    EXPECT_STREQ(r.getCurrentLine()->getText(), "Late");
    EXPECT_EQ(r.getCurrentGroup()->side, 1);

    r.step(subStep, 25, true);
    EXPECT_EQ(r.getState(), matchReport::lookForCommentary);
    EXPECT_EQ(subStep, 1);
}

TEST_F(steppedClock, reportItemsWaitOnlyWhileTheOverviewIsShown)
{
    streamBuilder opening;
    opening.ev(44, {1}).text("Booked").ev(44, {4}).text("Substitution");
    matchReport r;
    ASSERT_TRUE(open(r, match(opening)));
    r.overviewShown = 1;
    r.speed = 4;
    int32_t subStep = 0;
    r.step(subStep, 25, false);
    ASSERT_NE(r.getLatestItem(), nullptr);
    EXPECT_STREQ(r.getLatestItem()->getText(), "Booked");
    platform::advanceTestClock(2500);
    r.step(subStep, 25, false);
    EXPECT_EQ(subStep, 0);
    platform::advanceTestClock(1);
    r.step(subStep, 25, false);
    EXPECT_STREQ(r.getLatestItem()->getText(), "Substitution");
    EXPECT_EQ(static_cast<const matchReportTxt*>(r.getCommentary()->next)->shown, 1);
    r.overviewShown = 0;
    r.step(subStep, 25, false);
    EXPECT_EQ(r.getCommentary()->shown, 1);
    EXPECT_EQ(subStep, 1);
}

TEST_F(steppedClock, goingToTheEndPlaysTheWholeMatchInOneFrame)
{
    streamBuilder opening;
    opening.ev(47, {0, 0, 0}).ev(48, {0}).text("Kick-off").ev(49);
    opening.ev(36, {9}).ev(6, {250, 37}).ev(23, {5});
    matchReport r;
    ASSERT_TRUE(open(r, match(opening)));
    r.paused = 0;
    replayClock clock;
    bool goToEnd = true;
    clock.tick(r, goToEnd);
    EXPECT_FALSE(goToEnd);
    EXPECT_EQ(r.getPhase(), matchReport::ended);
    EXPECT_EQ(r.getClockMinute(), 90);
    EXPECT_EQ(r.getGoals(0, false), 1);
    // An ended replay stays where it is.
    int32_t subStep = 0;
    r.step(subStep, 25, false);
    EXPECT_EQ(r.getClockMinute(), 90);
}

TEST_F(steppedClock, theClockRunsTheReplayAtItsSpeedWhateverTheFrameRate)
{
    const struct {
        int speed;
        int milliseconds;
        int seconds;  // match seconds played in that time
    } cases[] = {{1, 2000, 4}, {2, 1000, 20}, {3, 500, 20}};
    for (const auto& c : cases) {
        for (int frame : {1, 5, 16, 50}) {
            SCOPED_TRACE(std::to_string(c.speed) + " at frames of " + std::to_string(frame) + " ms");
            matchReport r;
            ASSERT_TRUE(open(r, match(streamBuilder())));
            r.paused = 0;
            r.speed = c.speed;
            replayClock clock;
            bool goToEnd = false;
            clock.tick(r, goToEnd);  // the first frame only starts the clock
            for (int t = 0; t < c.milliseconds; t += frame) {
                platform::advanceTestClock(frame);
                clock.tick(r, goToEnd);
            }
            const int played = r.getClockMinute() * 60 + r.getClockSecond();
            EXPECT_NEAR(played, c.seconds, 1);
        }
    }
    // Paused: nothing moves, and the first frame after the pause advances nothing.
    matchReport r;
    ASSERT_TRUE(open(r, match(streamBuilder())));
    replayClock clock;
    bool goToEnd = false;
    r.speed = 5;
    platform::advanceTestClock(1000);
    clock.tick(r, goToEnd);
    EXPECT_EQ(clock.getSubStep(), 0);
    r.paused = 0;
    clock.tick(r, goToEnd);
    EXPECT_EQ(r.getClockSecond() + clock.getSubStep(), 0);
}

TEST_F(steppedClock, goalsWithAndWithoutTheShootOut)
{
    streamBuilder opening;
    opening.ev(36, {9}).ev(6, {250, 37}).ev(23, {5}).time(20);
    opening.ev(17, {29}).ev(6, {251, 37}).ev(23, {5}).time(20).ev(45, {5});
    for (int kick = 0; kick < 7; ++kick) {
        const int taker = kick % 2 ? 29 : 9;
        opening.ev(36, {taker}).ev(6, {taker == 9 ? 250 : 251, 37});
        if (kick != 5) opening.ev(23, {5});
        opening.time(5);
    }
    matchReport r;
    ASSERT_TRUE(open(r, match(opening, 1)));
    replayTest::playToEnd(r);
    EXPECT_EQ(r.getGoals(0, false), 1);
    EXPECT_EQ(r.getGoals(1, false), 1);
    EXPECT_EQ(r.getGoals(0, true), 5);
    EXPECT_EQ(r.getGoals(1, true), 3);
    EXPECT_EQ(r.getShootOutGoals(0), 4);
    EXPECT_EQ(countRfcListe(r.getGoalLines()), 2);
    EXPECT_EQ(r.getGoals(2, true), 0);
    EXPECT_EQ(r.getClub(0), nullptr);
    EXPECT_EQ(r.getClub(2), nullptr);
}

// A goal in the second whose time event moves the event time into the next minute is scored while
// the clock still shows 0:59; its goal line carries the event's time, 1:00, and the report item of
// that second the same minute.
TEST_F(steppedClock, aGoalInAMinutesLastSecondCarriesTheNextMinute)
{
    streamBuilder opening;
    opening.ev(36, {9}).time(59).ev(6, {250, 37}).ev(23, {5}).ev(44, {4}).text("Goal").time(1);
    matchReport r;
    ASSERT_TRUE(open(r, match(opening, 2)));
    int32_t subStep = 0;
    for (int i = 0; i < 100000 && r.getGoals(0, false) == 0 && r.getPhase() != matchReport::ended; ++i) {
        r.step(subStep, 25, true);
        if (subStep >= 25) subStep = 0;
    }
    ASSERT_EQ(r.getGoals(0, false), 1);
    EXPECT_EQ(r.getClockMinute() * 60 + r.getClockSecond(), 59);
    EXPECT_EQ(r.getEventMinute() * 60 + r.getEventSecond(), 60);
    const rfc_liste* line = r.getGoalLines();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getNumber(1), 1) << "minute";
    EXPECT_EQ(line->getNumber(2), 0) << "second";
    ASSERT_NE(r.getCommentary(), nullptr);
    EXPECT_EQ(r.getCommentary()->minute, 1) << "the report item's minute";
}

TEST_F(steppedClock, playersMissingFromThePlayerFileGetPlaceholders)
{
    matchReport r;
    ASSERT_TRUE(open(r, match(streamBuilder())));
    r.loadPlayers(folder() + "missing.RFC");
    for (int slot : {1, 16, 23, 36}) {
        const spiller* record = r.getPlayerRecord(slot);
        ASSERT_NE(record, nullptr) << slot;
        EXPECT_EQ(record->getId(), -9905100 - slot);
        EXPECT_EQ(record->getClubId(), slot < 20 ? 7 : 9);
        EXPECT_EQ(record->getLastName(), "No. " + std::to_string(slot % 20));
    }
    EXPECT_EQ(r.getPlayerRecord(0), nullptr);
    EXPECT_EQ(r.getPlayerRecord(20), nullptr);
}

TEST(replayWeek, theWeekBeforeAndTheLastWeekOfTheSeasonBefore)
{
    EXPECT_EQ(replayWeek(5, 40), 4);
    EXPECT_EQ(replayWeek(2, 40), 1);
    EXPECT_EQ(replayWeek(1, 40), 40);
    EXPECT_EQ(replayWeek(1, 0), 0);
}

}  // namespace
