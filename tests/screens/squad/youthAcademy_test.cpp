// The youth academy used as a manager would on a generated world: the age gate of promotions,
// queuing, replacing and cancelling moves (a cancel is a change to submit), submitted moves,
// the academy without a level, the way to the facilities, the sort kept across a visit, and the
// academies of the served games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/facility.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "model/youthPlayer.h"
#include "screens/squad/gfkYouthAcademy.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Summed, this is 645: press() clicks the promote button at 693 and the release button at 793, and
// the hover test samples the release button's left end at 750.
constexpr int buttonsX = 50 + 25 + 174 + 60 + 34 * 4 + 200;

// A frame is drawn first so that the screenshot shows the page after the last click.
void shot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

// Each test loads its own copy of the tiny world for club 1 and keeps the store from appState, so
// queued moves and sorts never leak from one test into another.
class youthAcademy : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copy("youth-academy", "tiny", 1);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder, 1));
        store = appState.store;
    }
    // Installing a null page leaves no academy page from this test in place for the next one.
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    gfkYouthAcademy* open()
    {
        // Clearing the page code first means the check below only passes if this openPage call
        // reached the academy page, not a code left from earlier.
        appState.pageCode = -1;
        harness::openPage(pc::youthAcademy);
        EXPECT_EQ(appState.pageCode, pc::youthAcademy);
        return dynamic_cast<gfkYouthAcademy*>(appState.page);
    }
    // Rows are matched by youth player id, in the page's current sort order; -1 means the player
    // is not listed.
    int rowOf(gfkYouthAcademy& page, int id)
    {
        for (std::size_t r = 0; r < page.getRows().size(); ++r)
            if (page.getRows()[r]->getId() == id) return int(r);
        return -1;
    }
    // The click lands 4 px above the row's text line, 48 px right of buttonsX for promote or 148
    // px for release. A failed row lookup ends only this helper, not the calling test.
    void press(gfkYouthAcademy& page, int id, bool promote)
    {
        const int row = rowOf(page, id);
        ASSERT_GE(row, 0);
        harness::click(buttonsX + (promote ? 48 : 148), page.rowTextOffset(row) - 4);
    }
    // Promote passes the flags (false, true) and release passes (true, false); elsewhere the tests
    // pass (true, true) to ask for a move of either kind.
    const qvAction* move(int id, bool promote) const { return store->findYouthPlayerAction(!promote, promote, id); }
    // Whether the row of the player shows the text (another row may show its own moves).
    bool rowShows(gfkYouthAcademy& page, int id, const std::string& text)
    {
        // A new frame is drawn so the texts reflect the last click. Only a text within rowSlack (8
        // px) of the row's line counts, and a missing row (-1) never matches.
        harness::frame();
        const int row = rowOf(page, id);
        for (const harness::shownText& t : harness::textsOfFrame())
            if (t.text == text && row >= 0 && std::abs(t.pageY - page.rowTextOffset(row)) <= rowSlack) return true;
        return false;
    }
    static constexpr int rowSlack = 8;

    minne* store = nullptr;
};

TEST_F(youthAcademy, movesAreQueuedReplacedAndCancelled)
{
    gfkYouthAcademy* page = open();
    ASSERT_NE(page, nullptr);
    // Players who already have a move are skipped, so every press below starts from a row with no
    // move queued.
    const youthPlayer *young = nullptr, *old = nullptr;
    for (const youthPlayer* y : page->getRows()) {
        if (store->findYouthPlayerAction(true, true, y->getId())) continue;
        if (y->getAge() < gfkYouthAcademy::promotionAge && !young) young = y;
        if (y->getAge() >= gfkYouthAcademy::promotionAge && !old) old = y;
    }
    ASSERT_TRUE(young && old) << "the world gives youth players on both sides of 16 without moves";
    shot("youthAcademy");

    // The first press on the young player's promote button must queue nothing, because of the age
    // gate.
    press(*page, young->getId(), true);
    EXPECT_EQ(move(young->getId(), true), nullptr) << "no promotion before 16";

    press(*page, old->getId(), true);
    ASSERT_NE(move(old->getId(), true), nullptr);
    EXPECT_TRUE(rowShows(*page, old->getId(), "Cancel promotion"));
    press(*page, old->getId(), false);
    EXPECT_EQ(move(old->getId(), true), nullptr) << "the release replaces the promotion";
    ASSERT_NE(move(old->getId(), false), nullptr);
    shot("youthAcademy_releasePending");

    // Once the week is marked submitted, pressing release again takes the queued release back, and
    // that counts as a change still to be submitted.
    store->gameInfo->markSubmitted();
    press(*page, old->getId(), false);
    EXPECT_EQ(store->findYouthPlayerAction(true, true, old->getId()), nullptr);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges()) << "a cancelled move is a change to submit";

    // A second press on the same button cancels the promotion the first press queued.
    press(*page, old->getId(), true);
    press(*page, old->getId(), true);
    EXPECT_EQ(store->findYouthPlayerAction(true, true, old->getId()), nullptr);
    EXPECT_FALSE(rowShows(*page, old->getId(), "Cancel promotion"));

    // Queued, saved with the turn sheet, then submitted: no buttons, the result instead.
    press(*page, old->getId(), true);
    // Counting matches in the reloaded sheet shows that the promotion was written exactly once; a
    // duplicate would count 2.
    ASSERT_TRUE(store->saveTurnSheet());
    turnSheet saved;
    ASSERT_TRUE(saved.load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
    int promotions = 0;
    for (const qvAction* a = saved.getActions(); a; a = a->next)
        promotions += a->getType() == actionType::promoteYouthPlayer && a->getYouthPlayerId() == old->getId();
    EXPECT_EQ(promotions, 1);
    // Marking the stored action submitted stands for the server taking it. The row then shows the
    // result, and a release press neither removes the promotion nor adds a release.
    const_cast<qvAction*>(move(old->getId(), true))->setSubmitted(true);
    EXPECT_TRUE(rowShows(*page, old->getId(), "Promoted"));
    press(*page, old->getId(), false);
    EXPECT_NE(move(old->getId(), true), nullptr);
    EXPECT_EQ(move(old->getId(), false), nullptr);
    shot("youthAcademy_promoted");
}

// A queued promotion and a queued release, kept at a quit ("No" to submitting them), are there
// after a restart from the folder and still to be submitted: the page shows them, taking one back
// is a change too, and the quit asks again.
TEST_F(youthAcademy, queuedMovesSurviveAQuitAndARestart)
{
    // The folder is kept because the world is loaded from it again after each quit.
    const std::string folder = store->gameInfo->getFolder();
    // The game is marked submitted first, so the moves queued below are changes still to be
    // submitted.
    store->gameInfo->markSubmitted();
    gfkYouthAcademy* page = open();
    ASSERT_NE(page, nullptr);
    const youthPlayer *toPromote = nullptr, *toRelease = nullptr;
    // The first player of promotion age is taken to promote. Any other player without a move,
    // including a later one of that age, can be taken to release, since the release has no age
    // gate.
    for (const youthPlayer* y : page->getRows()) {
        if (store->findYouthPlayerAction(true, true, y->getId())) continue;
        if (y->getAge() >= gfkYouthAcademy::promotionAge && !toPromote)
            toPromote = y;
        else if (!toRelease)
            toRelease = y;
    }
    ASSERT_TRUE(toPromote && toRelease) << "the world gives two youth players without moves, one of 16";
    const int promoted = toPromote->getId(), released = toRelease->getId();
    press(*page, promoted, true);
    press(*page, released, false);
    ASSERT_NE(move(promoted, true), nullptr);
    ASSERT_NE(move(released, false), nullptr);
    ASSERT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    // If the quit helper fails fatally, the test stops here instead of loading a half-written
    // folder.
    ASSERT_NO_FATAL_FAILURE(harness::quitKeepingTheWork());

    // Loading replaces the store, so the pointer is taken again from appState.
    ASSERT_TRUE(harness::loadWorld(folder, 1));
    store = appState.store;
    EXPECT_TRUE(store->gameInfo->isSubmitted());
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_NE(move(promoted, true), nullptr);
    EXPECT_NE(move(released, false), nullptr);
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(harness::showsText("Cancel promotion"));
    EXPECT_TRUE(harness::showsText("Cancel release"));
    shot("youthAcademy_keptAfterRestart");
    // Pressing release on a row with a queued release takes that release back.
    press(*page, released, false);
    EXPECT_EQ(move(released, false), nullptr);
    EXPECT_NE(move(promoted, true), nullptr);
    ASSERT_NO_FATAL_FAILURE(harness::quitKeepingTheWork());

    // The second restart shows that the take-back itself was saved at the quit.
    ASSERT_TRUE(harness::loadWorld(folder, 1));
    store = appState.store;
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_NE(move(promoted, true), nullptr);
    EXPECT_EQ(move(released, false), nullptr) << "the take-back is kept too";
}

TEST_F(youthAcademy, aButtonLightsOnlyOnTheRowUnderTheMouse)
{
    gfkYouthAcademy* page = open();
    ASSERT_NE(page, nullptr);
    // Only rows without moves are used, so both rows draw their release button in the same state.
    std::vector<int> free;
    for (std::size_t r = 0; r < page->getRows().size(); ++r)
        if (!store->findYouthPlayerAction(true, true, page->getRows()[r]->getId())) free.push_back(int(r));
    ASSERT_GE(free.size(), 2u) << "the world gives two youth players without moves";
    // A point of the "Release" button's left end, off its caption, on a row.
    const int releaseX = buttonsX + 100 + 5;
    auto releaseLook = [&](int row) { return harness::pagePixel(releaseX, page->rowTextOffset(row) - 4); };
    auto same = [](harness::rgba a, harness::rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };

    // The mouse is parked at (5, 5), away from every button, to take the unlit colours.
    harness::mouseMove(5, 5);
    harness::frame();
    const harness::rgba firstAway = releaseLook(free[0]), secondAway = releaseLook(free[1]);
    // x 790 lies inside the first free row's release button, 40 px right of the sampled point.
    harness::mouseMove(releaseX + 40, page->rowTextOffset(free[0]) - 4);
    harness::frame();
    harness::frame();
    EXPECT_FALSE(same(releaseLook(free[0]), firstAway)) << "the button under the mouse lights";
    EXPECT_TRUE(same(releaseLook(free[1]), secondAway)) << "the other rows' buttons do not";
    harness::saveScreenshot("youthAcademy_hover");
}

TEST_F(youthAcademy, withoutAnAcademyAndTheWayToTheFacilities)
{
    // The academy closed: its level 0 and its boys gone with it.
    store->teamDetails->getFacilities().findByType(4)->setLevel(0);
    store->teamDetails->setYouthPlayers(static_cast<youthPlayer*>(freeList(store->teamDetails->getYouthPlayers())));
    gfkYouthAcademy* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getRows().empty());
    EXPECT_TRUE(harness::showsText("You currently have no youth academy"));
    EXPECT_TRUE(harness::showsText("to set up a youth academy."));
    shot("youthAcademy_none");
    // Clicking at (700, 240) must lead to the finance allocation page.
    harness::click(700, 240);
    EXPECT_EQ(appState.pageCode, pc::financeAllocate);
}

TEST_F(youthAcademy, sortingByAgeTwiceReversesAndSurvivesAVisit)
{
    gfkYouthAcademy* page = open();
    ASSERT_NE(page, nullptr);
    // Three rows at least, and the check below that the first and last ages differ, keep the
    // reversal from passing on a list that reads the same both ways.
    ASSERT_GE(page->getRows().size(), 3u);
    auto ages = [&] {
        std::vector<int> out;
        for (const youthPlayer* y : page->getRows()) out.push_back(y->getAge());
        return out;
    };
    ASSERT_TRUE(harness::clickText("AGE"));
    const std::vector<int> once = ages();
    ASSERT_TRUE(harness::clickText("AGE"));
    std::vector<int> twice = ages();
    std::vector<int> reversed(once.rbegin(), once.rend());
    EXPECT_EQ(twice, reversed);
    EXPECT_NE(once.front(), once.back());
    // Visiting another page and going back must show the order from the second sort again.
    harness::openPage(pc::financeOverview);
    harness::openPage(pc::back);
    page = dynamic_cast<gfkYouthAcademy*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ages(), twice);
    shot("youthAcademy_sortedByAge");
}

// The youth academy as the served games' managers meet it (the run command's demo account, the
// tiny game's newcomer): a club without an academy ("You currently have no youth academy") lists no
// youth players; a club with one shows its level and its boys.
class servedAcademy : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Each parameter names a served world, copied into a folder of its own.
        const std::string folder = storeWorld::copyNamed(std::string("youth-academy-") + GetParam(), GetParam());
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        store = appState.store;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    minne* store = nullptr;
};

TEST_P(servedAcademy, youthPlayersOnlyWithAnAcademy)
{
    appState.pageCode = -1;
    harness::openPage(pc::youthAcademy);
    auto* page = dynamic_cast<gfkYouthAcademy*>(appState.page);
    ASSERT_NE(page, nullptr);
    // The academy facility exists even when the page reports that there is none, so its level is
    // always shown.
    const facility* academy = store->teamDetails->getFacilities().findByType(4);
    ASSERT_NE(academy, nullptr);
    // The level under "Current Level", in the box right of the academy's texts.
    constexpr int levelY = 157, levelLeft = 643, levelRight = 643 + 224, slack = 8;
    bool none = false, levelShown = false;
    for (const harness::shownText& t : harness::textsOfFrame()) {
        none = none || t.text == "You currently have no youth academy";
        levelShown = levelShown || (t.text == std::to_string(academy->getLevel()) &&
                                    std::abs(t.pageY - levelY) <= slack && t.pageX >= levelLeft &&
                                    t.pageX <= levelRight);
    }
    std::string name = GetParam();
    std::replace(name.begin(), name.end(), '-', '_');
    shot("youthAcademy_served_" + name);
    EXPECT_TRUE(levelShown) << "level " << academy->getLevel();
    // Without an academy the page must list no rows; with one, its level must be above 0 and it
    // must have youth players.
    if (none) {
        EXPECT_TRUE(page->getRows().empty()) << page->getRows().size() << " youth players listed without an academy";
    } else {
        EXPECT_GT(academy->getLevel(), 0);
        EXPECT_FALSE(page->getRows().empty()) << "an academy at level " << academy->getLevel() << " without a boy";
    }
}

// Hyphens become underscores because gtest allows only letters, digits and underscores in
// parameter names.
INSTANTIATE_TEST_SUITE_P(served, servedAcademy, testing::Values("tiny-2-signup", "small-1-served"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
