// The left-hand menu beside the pages of a loaded game, used as a user would: rows clicked by
// their labels lead to their pages through the router, the club and league rows show the own
// club and league again, the icons follow the history, the submit state and the sync state.
#include <gtest/gtest.h>

#include <string>

#include "app/mainLoop.h"
#include "app/router.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "loggedInWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/turnering.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Rows of the menu by index, as the tests name them.
constexpr int newsRow = 1, transfersRow = 3, clubHeaderRow = 9, squadRow = 10, leagueHeaderRow = 13,
              standingsRow = 16, miscRow = 22, friendliesRow = 25;
constexpr int menuLeft = 35, menuWidth = 130, labelX = 51;

class menuTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loggedIn::logIn());
        store = appState.store;
        menu = appState.menu;
        harness::openPage(pc::home);
    }
    void TearDown() override { loggedIn::logOut(); }

    // A press on a row, dy above its text baseline, straight to the menu (what the router gets).
    int pressRow(int row, int dy = 5)
    {
        harness::frame();
        return menu->mouseDown(labelX + 10 - appState.pageLeft, menu->rowBaseline(row) + dy);
    }
    // A press on the middle of an icon whose left edge stands at window x.
    int pressIcon(int windowX)
    {
        harness::frame();
        return menu->mouseDown(windowX + 12 - appState.pageLeft, appState.windowHeight - 80 + 12);
    }

    minne* store = nullptr;
    gfkMeny* menu = nullptr;
};

// Clicks the nth text of the menu that reads so (the page beside it may show the same words,
// as the league pages' tabs do).
bool clickMenuText(const std::string& text, int nth)
{
    for (const harness::shownText& t : harness::textsOfFrame()) {
        if (t.text != text || t.pageX >= 0 || nth-- > 0) continue;
        harness::click(t.pageX + 3, t.pageY - 5);
        return true;
    }
    return false;
}

struct rowCase {
    const char* label;
    int nth;       // which of the texts that read so
    int expected;  // the page code the router settles on; -1: no page change
};

TEST_F(menuTest, everyRowLeadsToItsPage)
{
    const std::string club = store->ownClubNameUpper;
    const std::string league = store->leagueNameUpper;
    ASSERT_FALSE(club.empty());
    ASSERT_FALSE(league.empty());
    // clang-format off
    const rowCase cases[] = {
        {"Overview", 0, pc::home},               {"News", 0, pc::news},
        {"Team Selection", 0, pc::upcomingGames}, {"Transfers", 0, pc::transferOverview},
        {"Training", 0, pc::trainingSchedule},    {"Finances", 0, pc::financeOverview},
        {"Youth Academy", 0, pc::youthAcademy},   {"Scouting", 0, pc::scoutOverview},
        {"Reserves", 0, pc::reservesPlayerStats},
        {club.c_str(), 0, pc::clubOverview},      {"Squad", 0, pc::clubSquad},
        {"Fixtures/Results", 0, pc::clubFixtures}, {"Statistics", 0, pc::clubStatistics},
        {league.c_str(), 0, pc::leagueMainPage},  {"Latest Results", 0, pc::leagueResults},
        {"Fixtures", 0, pc::leagueFixtures},      {"Standings", 0, pc::standings},
        {"Statistics", 1, pc::leagueStatistics},
        {"SEARCH", 0, pc::searchPlayers},         {"Team", 0, pc::searchTeams},
        {"Player", 0, pc::searchPlayers},         {"Manager", 0, pc::searchManagers},
        {"MISC.", 0, -1},
        {"Latest Transfers", 0, pc::latestTransfers}, {"Player Tracker", 0, pc::playerTracker},
        {"Friendlies", 0, pc::myFriendlies},      {"Match Viewer", 0, pc::viewerWelcome},
        {"Update", 0, pc::update},
    };
    // clang-format on
    for (const rowCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " #" + std::to_string(c.nth));
        appState.pageCode = -1;  // whatever page is shown, the row's page differs from it
        ASSERT_TRUE(clickMenuText(c.label, c.nth));
        EXPECT_EQ(appState.pageCode, c.expected);
        // The match viewer hides the menu: its way out (code 1) brings the menu back.
        if (appState.viewerMode) routePage(pc::logIn);
    }
}

TEST_F(menuTest, clubRowsShowTheOwnClubAgainBeforeTheirPage)
{
    const int own = store->ownClub->getId();
    for (navHistory& entry : store->history) entry.pageCode = -1;
    store->historyIndex = store->historyTop = -1;
    harness::openPage(pc::clubSquad);
    store->showClub(own == 2 ? 3 : 2);
    ASSERT_NE(store->shownClub->getId(), own);

    // As the user sees it: the squad page of the other club is rebuilt for the own club.
    const int32_t recordedBefore = store->historyIndex;
    ASSERT_TRUE(harness::clickText("Squad"));
    EXPECT_EQ(store->shownClub, store->ownClub.get());
    EXPECT_EQ(appState.pageCode, pc::clubSquad);
    EXPECT_EQ(store->historyIndex, recordedBefore + 1) << "the page was built again for the own club";

    // What the router gets: the reload code while another club is shown, else the code itself.
    store->showClub(own == 2 ? 3 : 2);
    EXPECT_EQ(pressRow(squadRow), pc::clubSquad + pc::reloadOffset);
    EXPECT_EQ(store->shownClub, store->ownClub.get());
    EXPECT_EQ(pressRow(squadRow), pc::clubSquad);
    store->showClub(own == 2 ? 3 : 2);
    EXPECT_EQ(pressRow(clubHeaderRow), pc::clubOverviewReload);
    EXPECT_EQ(pressRow(clubHeaderRow), pc::clubOverview);
}

TEST_F(menuTest, leagueRowsSelectTheOwnLeagueAgain)
{
    ASSERT_NE(store->ownLeague, nullptr);
    const lag& own = *store->ownClub;
    // Another league of the world, then a cup: both give way to the own league.
    turnering* other = nullptr;
    turnering* cup = nullptr;
    for (turnering* t = store->competitions; t; t = t->next) {
        if (!t->isCup() && t != store->ownLeague && !other) other = t;
        if (t->isCup() && !cup) cup = t;
    }
    ASSERT_NE(other, nullptr);
    ASSERT_NE(cup, nullptr);

    store->showCompetition(other->getId());
    EXPECT_EQ(pressRow(standingsRow), pc::standings + 90);
    EXPECT_EQ(store->currentCompetition, store->ownLeague);
    EXPECT_EQ(pressRow(standingsRow), pc::standings);

    store->showCompetition(cup->getId());
    ASSERT_TRUE(harness::clickText("Standings"));
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_EQ(store->currentCompetition, store->ownLeague) << own.getLeagueId() << "/" << own.getLeagueDivision();

    store->showCompetition(cup->getId());
    EXPECT_EQ(pressRow(leagueHeaderRow), pc::leagueMainPage + 90);
    EXPECT_EQ(pressRow(leagueHeaderRow), pc::leagueMainPage);
}

TEST_F(menuTest, rowBandsAreFourteenPixelsHighAndFifteenApart)
{
    harness::frame();
    const int inside = menuLeft + 20;
    for (int row : {newsRow, transfersRow, squadRow, friendliesRow}) {
        SCOPED_TRACE(row);
        const int baseline = menu->rowBaseline(row);
        const int code = menu->menuHitTest(inside, baseline);
        EXPECT_NE(code, pc::noChange);
        EXPECT_EQ(menu->menuHitTest(inside, baseline - 3), code);
        EXPECT_EQ(menu->menuHitTest(inside, baseline + 10), code);
        EXPECT_EQ(menu->menuHitTest(inside, baseline - 4), pc::noChange) << "the line to the next row";
        EXPECT_EQ(menu->menuHitTest(menuLeft + 1, baseline), pc::noChange);
        EXPECT_EQ(menu->menuHitTest(menuLeft + 2, baseline), code);
        EXPECT_EQ(menu->menuHitTest(menuLeft + menuWidth - 2, baseline), code);
        EXPECT_EQ(menu->menuHitTest(menuLeft + menuWidth - 1, baseline), pc::noChange);
    }
    EXPECT_EQ(pressRow(miscRow), pc::noChange);
    EXPECT_EQ(pressRow(18), pc::searchPlayers) << "the SEARCH header";
    // The header band above the icons opens the home page.
    harness::frame();
    EXPECT_EQ(menu->mouseDown(menuLeft + 60 - appState.pageLeft, appState.windowHeight - 30), pc::home);
}

struct syncCase {
    const char* name;
    int result;
    bool busy;
    bool downloadRequired;
    updateIconLook look;
};

TEST_F(menuTest, theUpdateIconShowsTheSyncStateAndAlwaysLeadsToTheUpdatePage)
{
    // clang-format off
    const syncCase cases[] = {
        {"idle",              0,  false, false, {150, -1}},
        {"running",           0,  true,  false, {48, -1}},
        {"failed",            5,  false, false, {195, 198}},
        {"failed_running",    -1, true,  false, {195, 198}},
        {"update_wanted",     23, false, false, {153, 192}},
        {"update_wanted_too", 23, true,  false, {153, 192}},
        {"download_required", 0,  false, true,  {153, 192}},
        {"download_failed",   5,  true,  true,  {153, 192}},
    };
    // clang-format on
    for (const syncCase& c : cases) {
        SCOPED_TRACE(c.name);
        const updateIconLook look = updateIconFor(c.result, c.busy, c.downloadRequired);
        EXPECT_EQ(look.normal, c.look.normal);
        EXPECT_EQ(look.hover, c.look.hover);
        if (c.downloadRequired) continue;  // the game-info flag comes only from the file
        store->syncResult = c.result;
        store->syncBusy = c.busy;
        harness::frame();
        EXPECT_EQ(menu->updateIconCells().normal, c.look.normal);
        EXPECT_EQ(menu->updateIconCells().hover, c.look.hover);
        harness::saveScreenshot(std::string("shell_menu_sync_") + c.name);
        EXPECT_EQ(pressIcon(103), pc::update);
    }
    store->syncResult = 0;
    store->syncBusy = false;
}

TEST_F(menuTest, historyAndSubmitIconsReactOnlyWhenTheyCan)
{
    store->historyIndex = 0;
    store->historyTop = 0;
    EXPECT_EQ(pressIcon(43), pc::noChange) << "back at the first entry";
    EXPECT_EQ(pressIcon(73), pc::noChange) << "forward at the top";
    store->historyIndex = 1;
    store->historyTop = 2;
    EXPECT_EQ(pressIcon(43), pc::back);
    EXPECT_EQ(pressIcon(73), pc::forward);

    store->gameInfo->markSubmitted();
    harness::frame();
    EXPECT_FALSE(menu->submitEnabled());
    EXPECT_EQ(pressIcon(133), pc::noChange) << "submitted with no later change";
    harness::saveScreenshot("shell_menu_submitted");
    store->gameInfo->markChanged();
    EXPECT_EQ(pressIcon(133), pc::submit);
    EXPECT_TRUE(menu->submitEnabled());
}

TEST_F(menuTest, badgesCountUnreadNewsAndPendingActions)
{
    store->unreadNews = 3;
    store->pendingCount = 12;
    store->pendingFriendlyCount = 0;
    // A count stands on its badge: centred in 16 pixels from the badge's x, on the row's line.
    auto countAt = [&](const std::vector<harness::shownText>& texts, const char* text, int row, int badgeX) {
        const int baseline = menu->rowBaseline(row);
        for (const harness::shownText& t : texts) {
            const float middle = t.windowX + measureText(t.text.c_str(), t.font) / 2;
            if (t.text == text && int(t.windowY) == baseline && middle > badgeX + 4 && middle < badgeX + 12)
                return true;
        }
        return false;
    };
    auto texts = harness::textsOfFrame();
    EXPECT_TRUE(countAt(texts, "3", newsRow, 81));
    EXPECT_TRUE(countAt(texts, "12", transfersRow, 104));
    for (const harness::shownText& t : texts)
        EXPECT_FALSE(int(t.windowY) == menu->rowBaseline(friendliesRow) && t.windowX > 90 && t.windowX < 130)
            << "no friendly badge: " << t.text;
    store->pendingFriendlyCount = 2;
    texts = harness::textsOfFrame();
    EXPECT_TRUE(countAt(texts, "2", friendliesRow, 104));
    harness::mouseMove(labelX + 20 - appState.pageLeft, appState.windowHeight - menu->rowBaseline(transfersRow) - 5);
    harness::frame();
    harness::saveScreenshot("shell_menu_badges");
}

TEST_F(menuTest, theFooterShowsVersionWeekAndDeadline)
{
    const auto facts = storeWorld::facts(loggedIn::world());
    ASSERT_EQ(facts.at("QVGI.RFC.deadline"), "1718215200");  // 12 June 2024, 18:00 UTC
    const auto texts = harness::textsOfFrame();
    const std::string week = "Week " + facts.at("QVGI.RFC.week") + "  (Season " + facts.at("QVGI.RFC.season") + ")";
    const harness::shownText* shown = harness::findText(texts, week);
    ASSERT_NE(shown, nullptr) << week;
    EXPECT_EQ(shown->font, 8);
    EXPECT_NE(harness::findText(texts, "Version " + store->versionText), nullptr);
    // The deadline under its label, in the menu's footer (the home page shows it too).
    const harness::shownText* deadline = nullptr;
    for (const harness::shownText& t : texts)
        if (t.text == "12 Jun 2024 18:00" && t.font == 8) deadline = &t;
    ASSERT_NE(deadline, nullptr);
    EXPECT_EQ(int(deadline->windowY), shown->windowY - 30);
}

TEST(menuLabels, aLongClubOrLeagueNameIsCutToTheRowWithDots)
{
    harness::openWindow();
    minne store;
    store.ownClubNameUpper = "ISLOR FC ASSOCIATION FOOTBALL CLUB ISLOR FC ASSOCIATION";
    store.leagueNameUpper = "ELFIN L1";
    gfkMeny menu(&store);
    const std::string& club = menu.rowLabel(clubHeaderRow);
    ASSERT_GT(club.size(), 3u);
    EXPECT_EQ(club.compare(club.size() - 3, 3, "..."), 0) << club;
    EXPECT_EQ(club.compare(0, 8, "ISLOR FC"), 0) << club;
    EXPECT_LE(measureText(club.c_str(), 3), menuLeft + menuWidth - 1 - labelX - 4);
    EXPECT_EQ(menu.rowLabel(leagueHeaderRow), "ELFIN L1");
    EXPECT_EQ(menu.rowLabel(squadRow), "Squad");
}

}  // namespace
