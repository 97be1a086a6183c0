// The match viewer's frame as a manager meets it: reached by the login road and the welcome page,
// the replay started, paused, sped up and run to its end while the tabs change, the next match
// and the way out; a missing replay skipped and the viewer still left; and the colour rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/drawnText.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/smallRecords.h"
#include "screens/shell/gfkStartPage.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "match/match.h"
#include "screens/viewer/gfkMatchFacts.h"
#include "screens/viewer/gfkMatchView2D.h"
#include "screens/viewer/gfkMatchViewMain.h"
#include "screens/viewer/gfkMatchViewPlStats.h"
#include "screens/viewer/gfkMatchViewReport.h"
#include "screens/viewer/gfkMatchViewOverview.h"
#include "screens/viewer/gfkMatchViewer.h"
#include "viewerWorld.h"

namespace {

namespace pc = pageCode;

int32_t clockSeconds()
{
    const matchReport* r = viewerWorld::replay();
    return r ? r->getClockMinute() * 60 + r->getClockSecond() : -1;
}

gfkMatchViewer* viewerPage() { return dynamic_cast<gfkMatchViewer*>(appState.page); }

template <class page>
bool isA(grafikkObj* p)
{
    return dynamic_cast<page*>(p) != nullptr;
}

class viewerFrame : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (appState.store) appState.store->closeMatchReport();
        appState.viewerMode = false;
        viewerWorld::logOut();
    }
};

// After a login the game asks for the viewer: its welcome page comes first, in viewer mode; the
// exit leaves it for the home page and the game no longer asks for it.
TEST_F(viewerFrame, theLoginRoadOpensTheWelcomePageAndItsWayOutLeadsHome)
{
    const std::string world = storeWorld::copy("viewer-login-road", "tiny", 39);
    ASSERT_TRUE(viewerWorld::logIn(world));
    auto* update = new gfkSubmitUpdate;
    update->setCredentials("manager", "manager1");
    update->setGame(world, 1, 1);
    harness::installPage(update, pc::update, true);
    routePage(pc::logInAgain);
    harness::frame();
    ASSERT_NE(dynamic_cast<gfkMatchViewMain*>(appState.page), nullptr);
    EXPECT_EQ(appState.pageCode, pc::viewerWelcome);
    EXPECT_TRUE(appState.viewerMode);
    EXPECT_TRUE(harness::showsText(appState.store->ownClub->getName() + " have played the following match last week"));
    // One match: a row of 70 from 115, the button's line at 240 (a round button stands on its
    // line: 34 high, it spans 206-240), the help below it.
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "Once the match viewer starts you can:", 263, 271), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "- Exit the match viewer by clicking:", 263, 367), nullptr);
    int buttons = 0;
    for (const formItemView& v : harness::itemsOfFrame()) {
        if (v.caption != "Continue") continue;
        ++buttons;
        EXPECT_EQ(v.top + v.height, 240);
    }
    EXPECT_EQ(buttons, 1);
    harness::saveScreenshot("viewer_welcome_after_login");

    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::viewerOverview);
    // The controls wait for "Start Match"; the exit icon is among them.
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Exit"));
    EXPECT_FALSE(appState.viewerMode);
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_NE(dynamic_cast<gfkStartPage*>(appState.page), nullptr);
    EXPECT_EQ(appState.store->matchReplay, nullptr) << "the replay closes with the viewer";
    EXPECT_FALSE(appState.store->gameInfo->shouldShowViewer());
}

// Start, pause and play again, the speed list, and the end in one frame while paused.
TEST_F(viewerFrame, playPauseSpeedsAndGoingToTheEnd)
{
    ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("viewer-play", "tiny", 39)));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    matchReport* r = viewerWorld::replay();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->paused);
    EXPECT_TRUE(harness::showsText("Start Match"));
    EXPECT_FALSE(harness::showsText("Pause")) << "the controls wait for the kick-off";
    viewerWorld::play(20, 40);
    EXPECT_EQ(clockSeconds(), 0) << "nothing runs before \"Start Match\"";
    harness::saveScreenshot("viewer_overview_before_start");

    ASSERT_TRUE(harness::clickText("Start Match"));
    EXPECT_FALSE(r->paused);
    EXPECT_FALSE(harness::showsText("Start Match"));
    viewerWorld::play(200, 40);
    const int32_t played = clockSeconds();
    EXPECT_GT(played, 0);

    ASSERT_TRUE(harness::clickText("Pause"));
    EXPECT_TRUE(r->paused);
    viewerWorld::play(50, 40);
    EXPECT_EQ(clockSeconds(), played) << "paused";
    ASSERT_TRUE(harness::clickText("Play"));
    viewerWorld::play(50, 40);
    EXPECT_GT(clockSeconds(), played);

    // The speed list: a second press on the icon closes it unchanged; a choice sets the speed.
    ASSERT_TRUE(harness::clickText("Speed"));
    harness::frame();
    harness::saveScreenshot("viewer_speed_list");
    EXPECT_TRUE(harness::showsText("Very fast"));
    ASSERT_TRUE(harness::clickText("Speed"));
    EXPECT_FALSE(harness::showsText("Very fast"));
    EXPECT_EQ(r->speed, 3);
    ASSERT_TRUE(harness::clickText("Speed"));
    ASSERT_TRUE(harness::clickText("Very fast"));
    EXPECT_EQ(r->speed, 5);
    EXPECT_FALSE(harness::showsText("Very fast"));
    ASSERT_TRUE(harness::clickText("Speed"));
    ASSERT_TRUE(harness::clickText("Very Slow"));
    EXPECT_EQ(r->speed, 1);

    // Paused, go to the end: one frame ends the match and offers "Continue".
    ASSERT_TRUE(harness::clickText("Pause"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    EXPECT_TRUE(viewerPage()->isGoingToEnd());
    EXPECT_NE(r->getPhase(), matchReport::ended);
    harness::frame();
    EXPECT_EQ(r->getPhase(), matchReport::ended) << "one frame runs the match to its end";
    EXPECT_FALSE(viewerPage()->isGoingToEnd());
    EXPECT_TRUE(r->paused) << "still paused";
    EXPECT_TRUE(harness::showsText("Final"));
    EXPECT_TRUE(harness::showsText("Continue"));
    EXPECT_FALSE(harness::showsText("Go to end"));
    const auto facts = storeWorld::facts(storeWorld::shared("tiny", 39));
    const std::string score = facts.at("MM1.TQV.score");
    EXPECT_EQ(std::to_string(r->getGoals(0, false)) + "-" + std::to_string(r->getGoals(1, false)), score);
    harness::saveScreenshot("viewer_overview_final");

    // One match last week: "Continue" leaves the viewer.
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_FALSE(appState.viewerMode);
}

// Tabs by their text; each new tab page's first frame runs nothing of the replay.
TEST_F(viewerFrame, tabsKeepTheReplayAndTheirFirstFrameRunsNothing)
{
    ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("viewer-tabs", "tiny", 1)));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    ASSERT_TRUE(harness::clickText("Start Match"));
    viewerWorld::play(100, 40);
    const matchReport* r = viewerWorld::replay();
    const int32_t historyIndex = appState.store->historyIndex;
    const struct {
        const char* tab;
        int32_t code;
    } tabs[] = {{"Player Stats Home", pc::viewerHomeStats}, {"Player Stats Away", pc::viewerAwayStats},
                {"Match Report", pc::viewerReport},          {"Live Scores", pc::viewerScores},
                {"Formations", pc::viewerFormations},        {"Overview", pc::viewerOverview}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        ASSERT_TRUE(harness::clickText(t.tab));
        const int32_t before = clockSeconds();
        EXPECT_EQ(appState.pageCode, t.code);
        EXPECT_EQ(viewerWorld::replay(), r) << "one replay for every tab";
        EXPECT_FALSE(r->paused);
        harness::stepClock(3000);
        harness::frame();
        EXPECT_EQ(clockSeconds(), before) << "a new tab's first frame advances nothing";
        viewerWorld::play(30, 40);
        EXPECT_GT(clockSeconds(), before);
        ASSERT_NE(viewerPage(), nullptr);
        EXPECT_EQ(viewerPage()->getSelectedTab(), int(&t - tabs + 1) % 6);
        EXPECT_EQ(appState.store->viewerReturnPage, t.code);
    }
    EXPECT_EQ(appState.store->historyIndex, historyIndex) << "the tabs are not recorded";
}

// Two matches last week: "Continue" after the first opens the second at 0-0 with "Start Match";
// after the second it leaves the viewer.
TEST_F(viewerFrame, continueOpensTheNextMatchThenLeavesTheViewer)
{
    const std::string world = storeWorld::copy("viewer-two-matches", "tiny", 1);
    ASSERT_TRUE(viewerWorld::logIn(world));
    const auto facts = storeWorld::facts(world);
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    EXPECT_EQ(viewerWorld::replay()->weekMatchCount, 2);
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::viewerOverview) << "909 is the overview of the next match";
    EXPECT_EQ(appState.store->viewerMatchIndex, 2);
    const matchReport* second = viewerWorld::replay();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::to_string(second->fixture->getMatchNumber()) + "|" + std::to_string(second->getHomeClubId()) + "|" +
                  std::to_string(second->getAwayClubId()),
              facts.at("MM2.TQV.match"));
    EXPECT_EQ(second->getGoals(0, false) + second->getGoals(1, false), 0);
    EXPECT_TRUE(harness::showsText("Start Match"));
    harness::saveScreenshot("viewer_second_match");
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_FALSE(appState.viewerMode);
}

// A replay that cannot be opened is passed over for the next match; with none at all the page
// says so and "Continue" still leads out.
TEST_F(viewerFrame, aMissingReplayIsSkippedAndTheViewerCanStillBeLeft)
{
    const std::string world = storeWorld::copy("viewer-missing-replay", "tiny", 1);
    std::filesystem::remove(world + "MM1.TQV");
    ASSERT_TRUE(viewerWorld::logIn(world));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    ASSERT_NE(viewerWorld::replay(), nullptr);
    EXPECT_EQ(appState.store->viewerMatchIndex, 2) << "the first match has no replay: the second is shown";
    EXPECT_EQ(std::to_string(viewerWorld::replay()->fixture->getMatchNumber()),
              storeWorld::facts(world).at("MM2.TQV.match").substr(0, 7));
    viewerWorld::logOut();
    appState.store->closeMatchReport();

    std::filesystem::remove(world + "MM2.TQV");
    ASSERT_TRUE(viewerWorld::logIn(world));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    EXPECT_EQ(viewerWorld::replay(), nullptr);
    EXPECT_TRUE(harness::showsText("No replay of last week's matches is available"));
    EXPECT_FALSE(harness::showsText("Overview")) << "no tabs without a replay";
    harness::saveScreenshot("viewer_no_replay");
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_FALSE(appState.viewerMode);
}

// Every code of the viewer and the facts page builds its page through the router; the facts page
// then shows the match the viewer opened.
TEST_F(viewerFrame, everyViewerCodeBuildsItsPage)
{
    ASSERT_TRUE(viewerWorld::logIn(storeWorld::copy("viewer-codes", "tiny", 1)));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    const matchReport* r = viewerWorld::replay();
    ASSERT_NE(r, nullptr);
    const int32_t viewed = r->fixture->getMatchNumber();
    appState.store->viewerPlayer = r->getPlayer(2);
    const struct {
        int32_t code, shownAs;
        bool (*is)(grafikkObj*);
    } codes[] = {
        {pc::viewerHomeStats, pc::viewerHomeStats, &isA<gfkMatchViewPlStats>},
        {pc::viewerAwayStats, pc::viewerAwayStats, &isA<gfkMatchViewPlStats>},
        {pc::viewerReport, pc::viewerReport, &isA<gfkMatchViewReport>},
        {pc::viewerScores, pc::viewerScores, &isA<gfkMatchViewScores>},
        {pc::viewerFormations, pc::viewerFormations, &isA<gfkMatchView2D>},
        {pc::viewerPlayer, pc::viewerPlayer, &isA<gfkMatchViewPlayer>},
        {pc::viewerOverview, pc::viewerOverview, &isA<gfkMatchViewOverview>},
        {pc::viewerWelcome, pc::viewerWelcome, &isA<gfkMatchViewMain>},
        {pc::viewerOverviewAfterReplay, pc::viewerOverview, &isA<gfkMatchViewOverview>},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        harness::openPage(c.code);
        EXPECT_EQ(appState.pageCode, c.shownAs);
        EXPECT_TRUE(c.is(appState.page));
        EXPECT_TRUE(appState.viewerMode);
    }
    EXPECT_EQ(appState.store->viewerMatchIndex, 1);
    ASSERT_NE(viewerWorld::replay(), nullptr) << "909 opened the week's match again";
    harness::openPage(pc::logIn);
    EXPECT_EQ(appState.pageCode, pc::home);
    EXPECT_FALSE(appState.viewerMode);
    harness::openPage(pc::matchFacts);
    ASSERT_NE(dynamic_cast<gfkMatchFacts*>(appState.page), nullptr);
    EXPECT_EQ(appState.store->currentMatch->getMatchNumber(), viewed);
    EXPECT_FALSE(dynamic_cast<gfkMatchFacts*>(appState.page)->isUnavailable());
}

// Two clubs in one colour: the away side changes to dark grey with white names when the shared
// colour is white, else to white with black names; a kit colour that would not read on its club
// colour names in white or black, as the bench does on its grey; the ribbon's colour is a side's or
// neutral.
TEST(viewerColours, theClashRuleAndTheRibbon)
{
    const struct {
        int home, away, awayIndex, awaySecond;
    } cases[] = {{5, 5, 14, 255}, {9, 9, 5, 0}, {3, 5, 5, 40}, {3, 7, 7, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.home) + "/" + std::to_string(c.away));
        matchReport r;
        const int index[2] = {c.home, c.away};
        const int kit[2][3] = {{10, 20, 30}, {40, 40, 40}};
        gfkMatchViewer::fillColourTable(r, index, kit);
        EXPECT_EQ(r.colourIndex[0], c.home);
        EXPECT_EQ(r.colourIndex[1], c.awayIndex);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(gfkMatchViewer::tableColour(r, gfkMatchViewer::homeColumn, 1, k), kit[0][k]);
            EXPECT_EQ(gfkMatchViewer::tableColour(r, gfkMatchViewer::awayColumn, 1, k), c.awaySecond);
        }
        EXPECT_EQ(gfkMatchViewer::tableColour(r, gfkMatchViewer::keeperColumn, 0, 1), 102);
        EXPECT_EQ(gfkMatchViewer::tableColour(r, gfkMatchViewer::substituteColumn, 1, 0), 0) << "black on the bench's grey";
        EXPECT_EQ(gfkMatchViewer::ribbonColour(r, 0), c.home);
        EXPECT_EQ(gfkMatchViewer::ribbonColour(r, 1), c.awayIndex);
        for (int side : {-1, 2, 10}) EXPECT_EQ(gfkMatchViewer::ribbonColour(r, side), neutralColourIndex);
    }
}

}  // namespace
