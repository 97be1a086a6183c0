// The router's page history: recording, back and forward, dropping the forward entries, the
// oldest entry dropped after twenty, pages never recorded, and a page's state kept in its entry.
#include <gtest/gtest.h>

#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/harness.h"
#include "recordingPage.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

class routerHistory : public testing::Test {
protected:
    // Every entry is cleared to code -1, and index and top are set to -1, which means an empty
    // history. The flags are reset so that one test's viewer mode or history step cannot carry
    // into the next.
    void SetUp() override
    {
        harness::installPage(nullptr, -1, false);
        minne* store = appState.store;
        for (navHistory& entry : store->history) {
            entry.clear();
            entry.pageCode = -1;
        }
        store->historyIndex = store->historyTop = -1;
        appState.historyMove = false;
        appState.viewerMode = false;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Lists only entries 0..historyTop, so stale entries above the top stay out of the
    // comparisons.
    static std::vector<int32_t> recorded()
    {
        std::vector<int32_t> codes;
        const minne* store = appState.store;
        for (int32_t i = 0; i <= store->historyTop; ++i) codes.push_back(store->history[i].pageCode);
        return codes;
    }
    static int32_t index() { return appState.store->historyIndex; }
};

TEST_F(routerHistory, backAndForwardMoveThroughTheRecordedPages)
{
    for (int32_t code : {pc::clubOverview, pc::clubSquad, pc::clubFixtures}) routePage(code);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{pc::clubOverview, pc::clubSquad, pc::clubFixtures}));
    // Three pages fill entries 0-2, and the index points at the last one.
    EXPECT_EQ(index(), 2);

    routePage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::clubSquad);
    routePage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    // At index 0, back has nowhere to go, so it returns noChange and leaves the page as it is.
    EXPECT_EQ(routePage(pc::back), pc::noChange) << "nothing before the first entry";
    routePage(pc::forward);
    routePage(pc::forward);
    EXPECT_EQ(appState.pageCode, pc::clubFixtures);
    EXPECT_EQ(routePage(pc::forward), pc::noChange) << "nothing after the last entry";
    // Back and forward move only the index; the top stays at 2.
    EXPECT_EQ(recorded().size(), 3u) << "moving through the history records nothing";

    routePage(pc::back);
    // From index 1, the new page takes entry 2 and the top becomes 2, so fixtures is overwritten.
    routePage(pc::clubStatistics);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{pc::clubOverview, pc::clubSquad, pc::clubStatistics}))
        << "a new page after a step back drops the entries after it";
}

TEST_F(routerHistory, aNewPageAfterTwoStepsBackDropsEveryForwardEntry)
{
    // One step back is not enough to see it: the new page overwrites the single entry after it.
    for (int32_t code : {pc::clubOverview, pc::clubSquad, pc::clubFixtures}) routePage(code);
    routePage(pc::back);
    routePage(pc::back);
    // From index 0, the new page goes to entry 1 and the top drops to 1, leaving fixtures above
    // the top.
    routePage(pc::clubStatistics);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{pc::clubOverview, pc::clubStatistics}));
    EXPECT_EQ(routePage(pc::forward), pc::noChange) << "the fixtures page left behind is gone";
    EXPECT_EQ(appState.pageCode, pc::clubStatistics);
    EXPECT_EQ(index(), 1);
}

TEST_F(routerHistory, backAndDropForgetsTheForwardEntriesAtOnce)
{
    for (int32_t code : {pc::clubOverview, pc::clubSquad, pc::clubFixtures}) routePage(code);
    // Moves the index to squad and sets the top to it in one step.
    routePage(pc::backAndDrop);
    EXPECT_EQ(appState.pageCode, pc::clubSquad);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{pc::clubOverview, pc::clubSquad}));
    EXPECT_EQ(routePage(pc::forward), pc::noChange);
}

TEST_F(routerHistory, theTwentyFirstPageDropsTheOldest)
{
    const int32_t codes[] = {pc::clubOverview, pc::clubSquad};
    // i = 0..20 alternates overview and squad, so no page repeats. i = 19 is squad + reloadOffset
    // and i = 20 is overview + reloadOffset, both stored by their canonical code. The 21st entry
    // pushes out i = 0 (overview), so the front is squad from i = 1.
    for (int i = 0; i < 21; ++i) routePage(codes[i % 2] + (i >= 19 ? pc::reloadOffset : 0));
    EXPECT_EQ(index(), minne::historySize - 1);
    const std::vector<int32_t> kept = recorded();
    ASSERT_EQ(kept.size(), size_t(minne::historySize));
    EXPECT_EQ(kept.front(), pc::clubSquad) << "the first page is gone";
    EXPECT_EQ(kept.back(), pc::clubOverview);
}

TEST_F(routerHistory, viewerPagesAndTheSamePageAreNotRecorded)
{
    routePage(pc::clubOverview);
    // The current page asked for again adds no entry.
    EXPECT_EQ(routePage(pc::clubOverview), pc::noChange);
    // The reload code is routed and recorded even though the page is the same, which gives the
    // second clubOverview.
    routePage(pc::clubOverviewReload);
    EXPECT_EQ(appState.pageCode, pc::clubOverview) << "the reload code is known by the page's own";
    routePage(pc::viewerFormations);
    routePage(pc::viewerPlayer);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{pc::clubOverview, pc::clubOverview}));
}

TEST_F(routerHistory, thePageLeftKeepsItsStateInItsEntry)
{
    std::vector<recordedCall> log;
    routePage(pc::clubOverview);
    // Replaces the page just built with a recorder under the same code, so that leaving it is
    // logged.
    harness::installPage(new recordingPage(&log, "page"), pc::clubOverview, false);
    routePage(pc::clubSquad);
    const std::vector<recordedCall> saves = callsOf(log, "page", "save");
    ASSERT_EQ(saves.size(), 1u);
    // The mode is read from pass, where the recorder stores it.
    EXPECT_EQ(saves[0].pass, 2) << "saved in the mode of a page that is left";

    // Right after login the viewer has no entry yet: nothing is saved at index -1.
    SetUp();
    log.clear();
    harness::installPage(new recordingPage(&log, "page"), pc::viewerWelcome, false);
    routePage(pc::viewerOverview);
    EXPECT_TRUE(callsOf(log, "page", "save").empty());
}

}  // namespace
