// The training pages used as a manager would on a generated world: the schedule's workload limit
// and the turn sheet's copy made by the first edit, the tactics trained, the squad's skill
// changes and the list of rating changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "screens/squad/gfkTraining.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Club 2 of the tiny world 1: a turn sheet without a schedule, and the club's schedule read with
// a total above 28, so reset to the defaults (total 23).
constexpr int clubWithDefaultSchedule = 2;

// The frame comes first, so the screenshot shows the state after the last input and not the frame
// drawn before it.
void shot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

// The middle of level k (1-8) of training area i (0-6).
int cellX(int area) { return 55 + 119 * area + 32; }
// Level 1 lies at y 437 and each level 40 pixels higher, so level 8 is at 437 - 280 = 157. Area 0
// is centred at x 87 and area 6 at 55 + 714 + 32 = 801.
int cellY(int level) { return 437 - 40 * (level - 1); }

class trainingPages : public testing::Test {
protected:
    void load(const std::string& name, int clubId)
    {
        const std::string folder = storeWorld::copy(name, "tiny", 1);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder, clubId));
        store = appState.store;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Reads whichever schedule the store returns at the moment: the club's before the first edit
    // and the sheet's copy after it. With no schedule the vector is empty, so comparisons with
    // seven values fail instead of crashing.
    std::vector<int> intensities()
    {
        std::vector<int> out;
        const trainingSchedule* s = store->getTrainingSchedule();
        for (int i = 0; s && i < 7; ++i) out.push_back(s->getIntensity(i));
        return out;
    }
    // Counts whole seasons in between. For example, now at week 3 of season 5 with 20 weeks a
    // season, a change in week 18 of season 4 gives 3 + 1 * 20 - 18 = 5.
    int weeksAgo(const qvRatingChange& c) const
    {
        const gameInfo& info = *store->gameInfo;
        return info.getWeek() + (info.getSeason() - c.getSeason()) * info.getWeeksPerSeason() - c.getWeek();
    }
    // Linear walk of the own squad's linked list, so a change of another club's player is skipped
    // by the callers.
    bool isOwn(int playerId) const
    {
        for (const spiller* p = store->ownPlayers.get(); p; p = p->next)
            if (p->getId() == playerId) return true;
        return false;
    }

    minne* store = nullptr;
};

// Below 0 a level is drawn as 0 and above 8 as 8; values from 0 to 8 are drawn as stored.
TEST(trainingLevels, storedIntensitiesAreDrawnWithinTheEightLevels)
{
    const int cases[][2] = {{-3, 0}, {0, 0}, {1, 1}, {8, 8}, {9, 8}, {15, 8}};
    for (const auto& c : cases) EXPECT_EQ(gfkTrSchedule::shownLevel(c[0]), c[1]) << c[0];
}

TEST_F(trainingPages, theWorkloadStaysWithin28AndTheFirstEditCopiesTheSchedule)
{
    load("training-schedule", clubWithDefaultSchedule);
    ASSERT_EQ(store->turnSheet->getTrainingSchedule(), nullptr);
    ASSERT_NE(harness::openAs<gfkTrSchedule>(pc::trainingSchedule), nullptr);
    // The defaults add up to 4 + 4 + 3 * 5 = 23, the total the schedule is reset to.
    ASSERT_EQ(intensities(), (std::vector<int>{4, 4, 3, 3, 3, 3, 3}));
    EXPECT_TRUE(harness::showsText(store->ownClub->getName() + " Training Schedule"));
    shot("training_schedule_default");

    // The level equal to the value changes nothing, not even the unsubmitted-changes flag.
    store->gameInfo->markSubmitted();
    // Area 0 already stands at 4, so this click asks for its own value; the flag was cleared just
    // before, so the check shows this click did not set it.
    harness::click(cellX(0), cellY(4));
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_EQ(store->turnSheet->getTrainingSchedule(), nullptr);

    harness::click(cellX(0), cellY(8));   // 23 -> 27
    EXPECT_EQ(store->getTrainingSchedule()->getTotalIntensity(), 27);
    ASSERT_NE(store->turnSheet->getTrainingSchedule(), nullptr) << "the first edit gives the sheet its copy";
    EXPECT_EQ(store->teamDetails->getSchedule().getIntensity(0), 8) << "the club's schedule carries the first edit";
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    harness::click(cellX(1), cellY(8));   // 27 - 4 + 8 = 31: refused
    EXPECT_EQ(intensities(), (std::vector<int>{8, 4, 3, 3, 3, 3, 3}));
    harness::mouseMove(cellX(2), cellY(6));
    shot("training_schedule_27_hoverRefused");
    // 27 - 4 + 5 = 28 is exactly the limit, so this rise is accepted where the rise to 8 was not.
    harness::click(cellX(1), cellY(5));   // 28
    EXPECT_EQ(intensities(), (std::vector<int>{8, 5, 3, 3, 3, 3, 3}));
    EXPECT_EQ(store->teamDetails->getSchedule().getIntensity(1), 4) << "later edits go to the sheet's copy";
    harness::click(cellX(6), cellY(4));   // any rise at 28 is refused
    harness::click(cellX(5), cellY(1));   // a fall is always accepted
    EXPECT_EQ(intensities(), (std::vector<int>{8, 5, 3, 3, 3, 1, 3}));
    harness::mouseMove(cellX(0), cellY(3));
    shot("training_schedule_hoverLower");

    // Saving and loading a fresh sheet from the club's path checks what was written to disk, not
    // the copy held in memory.
    ASSERT_TRUE(store->saveTurnSheet());
    turnSheet saved;
    ASSERT_TRUE(saved.load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
    ASSERT_NE(saved.getTrainingSchedule(), nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(saved.getTrainingSchedule()->getIntensity(i), intensities()[i]) << i;
}

TEST_F(trainingPages, aTacticTickedTwiceKeepsItsFlagButMarksTheChange)
{
    load("training-tactics", clubWithDefaultSchedule);
    ASSERT_NE(harness::openAs<gfkTrainingTactic>(pc::trainingTactic), nullptr);
    // Flag 6 is the one the "Counter Attack" row toggles, as the next check shows.
    const bool before = store->getTrainingSchedule()->getFlag(6);
    // The changes flag is cleared here, so the check after the second toggle shows that the
    // toggles themselves set it, even though the flag ends where it began.
    store->gameInfo->markSubmitted();
    ASSERT_TRUE(harness::clickText("Counter Attack"));
    EXPECT_EQ(store->getTrainingSchedule()->getFlag(6), !before);
    EXPECT_NE(store->turnSheet->getTrainingSchedule(), nullptr);
    shot("training_tactics_toggled");
    ASSERT_TRUE(harness::clickText("Counter Attack"));
    EXPECT_EQ(store->getTrainingSchedule()->getFlag(6), before);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    // The sheet's copy must carry every other flag unchanged from the club's schedule.
    for (int key = 0; key < 10; ++key)
        if (key != 6) {
            EXPECT_EQ(store->getTrainingSchedule()->getFlag(key), store->teamDetails->getSchedule().getFlag(key));
        }
}

TEST_F(trainingPages, developmentCountsSkillsOnlyAndTheChangesListRatingsOfEightWeeks)
{
    load("training-development", 1);
    auto* log = harness::openAs<gfkTrainingLog>(pc::trainingLog);
    ASSERT_NE(log, nullptr);
    // Net skill changes by player and age limit, as the change records give them.
    int expectedC8 = 0, shownC8 = 0, listable = 0, oldOnes = 0;
    // Codes 10 and 11, of either sign, are rating changes: only those at most 8 weeks old are
    // listed, and older ones are counted apart. Every other code is a skill change that counts +1
    // or -1 by its sign when it lies within 8 weeks.
    for (const qvRatingChange* c = store->teamDetails->getRatingChanges(); c;
         c = static_cast<const qvRatingChange*>(c->next)) {
        const int magnitude = std::abs(c->getChangeCode());
        if (!isOwn(c->getPlayerId())) continue;
        const int age = weeksAgo(*c);
        if (magnitude == 10 || magnitude == 11) {
            listable += age <= 8;
            oldOnes += age > 8;
        } else if (age <= 8) {
            expectedC8 += c->getChangeCode() > 0 ? 1 : -1;
        }
    }
    // Each row's third list value is the page's count for that player, so the sum over the squad
    // must match the total worked out from the records.
    for (const spiller* p : log->getRows()) shownC8 += p->listValues[2];
    EXPECT_EQ(shownC8, expectedC8);
    shot("training_development");

    // Sorting by C4W orders the squad by the stored counts, largest first.
    ASSERT_TRUE(harness::clickText("C4W"));
    const auto& rows = log->getRows();
    ASSERT_GE(rows.size(), 2u);
    // Needs two different counts, or the order check below would pass on any order.
    EXPECT_GT(rows.front()->listValues[1], rows.back()->listValues[1]) << "the world gives different counts";
    for (std::size_t n = 1; n < rows.size(); ++n) EXPECT_GE(rows[n - 1]->listValues[1], rows[n]->listValues[1]) << n;

    auto* changes = harness::openAs<gfkRatingChanges>(pc::ratingChanges);
    ASSERT_NE(changes, nullptr);
    // Only the own squad's rating changes from the last 8 weeks reach the page, so the entry count
    // equals that tally.
    EXPECT_EQ(int(changes->getEntries().size()), listable);
    EXPECT_GT(oldOnes + listable, 0) << "the world gives rating changes to look at";
    int previousAge = -1;
    // Number 2 holds the change code and number 3 its age in weeks, so ages that never fall mean
    // the most recent come first.
    for (const rfc_liste* e : changes->getEntries()) {
        EXPECT_TRUE(e->getNumber(2) == 10 || e->getNumber(2) == 11);
        EXPECT_LE(e->getNumber(3), 8);
        EXPECT_GE(e->getNumber(3), previousAge) << "most recent first";
        previousAge = e->getNumber(3);
    }
    shot("training_ratingChanges");
    // With no entries there is no name to click; otherwise the first player's name opens his
    // ratings page.
    if (!changes->getEntries().empty()) {
        const rfc_liste* first = changes->getEntries().front();
        ASSERT_TRUE(harness::clickText(first->getFirstText()));
        EXPECT_EQ(appState.pageCode, pc::playerRatings);
    }
}

// The development page's sort comes back with the history, though another list sorted the squad
// since.
TEST_F(trainingPages, developmentKeepsItsSortWhenTheSquadListSortedSinceAndBackReturns)
{
    load("training-development-history", 1);
    auto ages = [](const std::vector<spiller*>& rows) {
        std::vector<int> out;
        for (const spiller* p : rows) out.push_back(p->getAge());
        return out;
    };
    // Either direction counts as sorted, so the test does not depend on which order the first
    // click of "AGE" gives.
    auto byAge = [](std::vector<int> a) {
        return std::is_sorted(a.begin(), a.end()) || std::is_sorted(a.rbegin(), a.rend());
    };
    harness::openPage(pc::trainingLog);
    auto* log = dynamic_cast<gfkTrainingLog*>(appState.page);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(harness::clickText("AGE"));
    const std::vector<int> sorted = ages(log->getRows());
    ASSERT_TRUE(byAge(sorted));

    store->showClub(store->ownClub->getId());
    harness::openPage(pc::clubSquad);
    ASSERT_EQ(appState.pageCode, pc::clubSquad);
    ASSERT_TRUE(harness::clickText("NAME"));
    std::vector<spiller*> squad;
    // Reads the store's own player list directly; the assertion shows that the name sort on the
    // squad page reordered this list, which the development page's rows were sorted by age from.
    for (spiller* p = store->ownPlayers.get(); p; p = p->next) squad.push_back(p);
    ASSERT_FALSE(byAge(ages(squad))) << "the squad list sorted the squad by name";

    // Going back must bring the development page back with its age order, though the squad's order
    // has changed since.
    routePage(pc::back);
    harness::frame();
    ASSERT_EQ(appState.pageCode, pc::trainingLog);
    log = dynamic_cast<gfkTrainingLog*>(appState.page);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(ages(log->getRows()), sorted);
    shot("training_development_back_by_age");
}

}  // namespace
