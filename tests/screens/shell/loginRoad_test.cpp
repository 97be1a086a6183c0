// The whole road as a newcomer's client walks it against the local game server: log in to the game
// the README's run command serves, the first download, the home page with the menu, a tour of the
// pages a manager reads in his first evening (each saved as a screenshot), moving through the menu
// and the history, submitting, and leaving the game for the login page again; and a sign-up for a
// club other than the demo club, whose manager then watches his own club's match, finds himself its
// manager and compares his side with each of his own opponents of the week.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accountPages.h"
#include "app/mainLoop.h"
#include "match/kampFakta.h"
#include "match/match.h"
#include "match/matchReport.h"
#include "model/fixtures.h"
#include "model/manager.h"
#include "model/recordReader.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/turnSheet.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "app/router.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "screens/club/gfkManager.h"
#include "screens/club/gfkOversikt.h"
#include "screens/club/gfkSearch.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkMeny.h"
#include "screens/shell/gfkNewUser.h"
#include "screens/shell/gfkStartPage.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "screens/squad/gfkCompareTeams.h"
#include "store/IDfil.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "screens/viewer/gfkMatchViewMain.h"
#include "../../store/mprLocalServer.h"

namespace {

const char* const demoAccount =
    R"({"users": [{"user": "manager", "password": "manager1", "name": "Demo Manager",
        "email": "manager@example.org", "nationality": 55,
        "games": [{"game": 1, "club": 1, "value": 1, "kind": "P", "code": "", "expires": 0}]}],
        "reservations": []})";

// Frames (the download's idle slices) until the page asks to be left, bounded.
void downloadToTheEnd()
{
    for (int i = 0; i < 600; ++i) {
        auto* page = dynamic_cast<gfkSubmitUpdate*>(appState.page);
        if (!page || page->isFinished() || page->getStatusCode() != gfkSubmitUpdate::statusReady) return;
        harness::frame();
    }
}

// Clicks what the screen shows as that text; the page that came up must be the page of the code.
void clickTo(const std::string& text, int32_t code)
{
    SCOPED_TRACE(text);
    ASSERT_TRUE(harness::clickText(text));
    EXPECT_EQ(appState.pageCode, code);
}

// The same, and saves the page.
void clickAndSave(const std::string& text, int32_t code, const std::string& shot)
{
    clickTo(text, code);
    harness::saveScreenshot("road_" + shot);
}

// The same with the left-hand menu's row of that text: a page may have a tab of the same name (a
// cup's "Standings" beside the menu's league "Standings"), and the menu stands left of it.
void clickMenuAndSave(const std::string& text, int32_t code, const std::string& shot)
{
    SCOPED_TRACE(text);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* row = nullptr;
    for (const harness::shownText& t : texts)
        if (t.text == text && (!row || t.pageX < row->pageX)) row = &t;
    ASSERT_NE(row, nullptr) << "nothing reads " << text;
    harness::click(row->pageX + 5, row->pageY - 5);
    EXPECT_EQ(appState.pageCode, code);
    harness::saveScreenshot("road_" + shot);
}

// Whether the page shows a control (a tab, a button) with that caption.
bool hasControl(const std::string& caption)
{
    for (const formItemView& i : harness::itemsOfFrame())
        if (i.caption == caption) return true;
    return false;
}

// The texts a page draws below the title of their column, top first. A column's texts may start a
// little left of its title (the title leaves room for an icon).
std::vector<harness::shownText> columnBelow(const std::string& title)
{
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* head = harness::findText(texts, title);
    std::vector<harness::shownText> column;
    if (!head) return column;
    for (const harness::shownText& t : texts)
        if (t.pageX <= head->pageX && t.pageX >= head->pageX - 16 && t.pageY > head->pageY && !t.text.empty())
            column.push_back(t);
    std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.pageY < b.pageY; });
    return column;
}

// The texts on the line of a column's text (right-aligned ones too), left to right.
std::vector<std::string> lineOf(const harness::shownText& row)
{
    std::vector<harness::shownText> line;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (std::abs(t.pageY - row.pageY) <= 2 && !t.text.empty()) line.push_back(t);
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.pageX < b.pageX; });
    std::vector<std::string> texts;
    for (const harness::shownText& t : line) texts.push_back(t.text);
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The market as a manager meets it right after logging in (the first sync has brought the
// world's actions): players on the transfer list, each added within the last week; every auction
// on the auction page still running, and every own auction Bids Received calls open among them;
// and last week's moves among the latest transfers. Starts on the transfer list.
void checkTheMarket()
{
    namespace pc = pageCode;
    const std::vector<harness::shownText> added = columnBelow("ADDED");
    EXPECT_GE(added.size(), 5u) << "players on the transfer list";
    for (const harness::shownText& t : added) {
        const bool ago = t.text.size() > 4 && t.text.compare(t.text.size() - 4, 4, " ago") == 0;
        EXPECT_TRUE(ago) << t.text;
        if (ago && t.text.find(" day") != std::string::npos) {
            EXPECT_LE(std::stoi(t.text), 8) << t.text;
        }
    }

    clickAndSave("Player Auction", pc::playerAuction, "player_auction");
    const std::vector<harness::shownText> auctioned = columnBelow("NAME");
    EXPECT_FALSE(auctioned.empty()) << "players at auction";
    std::vector<std::string> open;
    for (const harness::shownText& name : auctioned) {
        const std::vector<std::string> line = lineOf(name);
        // The time left: days, hours and minutes ("2d 18h 08m"), or less.
        const bool left = std::any_of(line.begin(), line.end(), [](const std::string& t) {
            return t.size() > 1 && std::isdigit(static_cast<unsigned char>(t.front())) && t.back() == 'm';
        });
        EXPECT_TRUE(left && !contains(line, "Ended") && !contains(line, "Ending soon")) << name.text;
        open.push_back(name.text);
    }

    clickAndSave("Bids Received", pc::bidsReceived, "bids_received");
    int ownOpen = 0;
    for (const harness::shownText& player : columnBelow("NAME"))
        if (contains(lineOf(player), "Auction Open")) {
            ++ownOpen;
            EXPECT_TRUE(contains(open, player.text)) << player.text << " is open on Bids Received, not at auction";
        }
    EXPECT_GT(ownOpen, 0) << "the club's own auction, bid for";

    clickAndSave("Latest Transfers", pc::latestTransfers, "latest_transfers");
    EXPECT_FALSE(columnBelow("FROM").empty()) << "last week's moves";
}

// The pages a manager reads in his first evening with the game, each opened as he would open it
// and saved for a person to look at (their figures are the demo-game invariants' business): the
// club's pages, last week's match on its facts page and in the viewer played to its end, the
// league's and the club's cups' pages, a forward's, the busiest goalkeeper's and a new signing's
// player pages, the finances, the transfer market, the manager list, training, the youth academy,
// scouting and the news. Starts and ends on the home page.
void tourTheSeason(minne& store)
{
    namespace pc = pageCode;
    clickAndSave("Squad", pc::clubSquad, "squad");
    clickAndSave("Team Page", pc::clubOverview, "club_overview");
    clickAndSave("Statistics", pc::clubStatistics, "club_statistics");
    clickAndSave("History", pc::clubHistory, "club_history");
    clickAndSave("Transfers", pc::clubTransfers, "club_transfers");
    // The first signing the club's transfers page lists.
    const std::vector<harness::shownText> signings = columnBelow("Recent Transfers In");
    ASSERT_FALSE(signings.empty());
    clickAndSave(signings.front().text, pc::playerRatings, "signing_ratings");
    clickAndSave("General Info", pc::playerInfo, "signing_info");
    clickAndSave("Career Stats", pc::playerCareer, "signing_career");

    // Last week's match from the club's fixture list: its result opens the facts page.
    clickAndSave("Fixtures/Results", pc::clubFixtures, "club_fixtures");
    const std::string lastWeek = std::to_string(store.getCurrentDay() - 1);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* result = harness::findText(texts, "RESULT");
    ASSERT_NE(result, nullptr);
    for (const harness::shownText& w : texts)
        if (w.text == lastWeek && w.pageY > result->pageY) {
            harness::click(result->pageX + 30, w.pageY - 5);
            break;
        }
    EXPECT_EQ(appState.pageCode, pc::matchFacts) << "a result of week " << lastWeek << " opens its facts page";
    harness::saveScreenshot("road_match_facts");

    // Each cup of the club's fixture list (its rounds named after it in brackets) opens its pages.
    clickTo("Fixtures/Results", pc::clubFixtures);
    std::vector<std::string> labels, cups;
    for (const harness::shownText& c : columnBelow("COMPETITION")) {
        const std::string cup = c.text.substr(0, c.text.find(" ("));
        if (cup != "Friendly" && (!store.ownLeague || cup != store.ownLeague->getShortName()) &&
            std::find(cups.begin(), cups.end(), cup) == cups.end()) {
            cups.push_back(cup);
            labels.push_back(c.text);
        }
    }
    EXPECT_FALSE(labels.empty()) << "the club plays a cup";
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const std::string cup = "cup" + std::to_string(n + 1);
        if (n > 0) clickTo("Fixtures/Results", pc::clubFixtures);
        clickAndSave(labels[n], pc::leagueMainPage, cup);
        if (hasControl("Standings")) clickAndSave("Standings", pc::standings, cup + "_standings");
        clickAndSave("Results", pc::leagueResults, cup + "_results");
        clickAndSave("Statistics", pc::leagueStatistics, cup + "_statistics");
        clickAndSave("History", pc::leagueHistory, cup + "_history");
        clickAndSave("Finances", pc::leaguePrizeMoney, cup + "_prize_money");
    }

    // The league, from the menu (the last cup's page has tabs of the same names).
    clickMenuAndSave("Standings", pc::standings, "league_standings");
    clickAndSave("League Page", pc::leagueMainPage, "league_page");
    clickAndSave("Statistics", pc::leagueStatistics, "league_statistics");
    clickAndSave("History", pc::leagueHistory, "league_history");
    clickAndSave("Finances", pc::leaguePrizeMoney, "league_prize_money");

    // A forward and the goalkeeper who played most, from the squad list.
    const spiller* forward = nullptr;
    const spiller* keeper = nullptr;
    for (const spiller* p = store.ownPlayers.get(); p; p = p->next) {
        if (!forward && p->isAttacker() && !p->isGoalkeeper() && p->getAppearances(5) > 0) forward = p;
        if (p->isGoalkeeper() && (!keeper || p->getAppearances(5) > keeper->getAppearances(5))) keeper = p;
    }
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(keeper, nullptr);
    const std::pair<const spiller*, std::string> players[] = {{forward, "forward"}, {keeper, "keeper"}};
    for (const auto& shown : players) {
        clickTo("Squad", pc::clubSquad);
        clickAndSave(shown.first->getFirstName() + " " + shown.first->getLastName(), pc::playerRatings,
                     shown.second + "_ratings");
        clickAndSave("General Info", pc::playerInfo, shown.second + "_info");
        clickAndSave("Career Stats", pc::playerCareer, shown.second + "_career");
    }

    clickAndSave("Finances", pc::financeOverview, "finances");
    clickAndSave("Income and Expenses", pc::financeIncomeExpenses, "finances_income_expenses");
    clickAndSave("Allocate Finances", pc::financeAllocate, "finances_allocate");
    clickAndSave("Transfers", pc::transferOverview, "transfer_overview");
    clickAndSave("Transfer List", pc::transferList, "transfer_list");
    checkTheMarket();
    clickTo("Manager", pc::searchManagers);
    ASSERT_TRUE(harness::clickText("Search"));
    harness::saveScreenshot("road_manager_list");
    clickTo("Training", pc::trainingSchedule);
    clickAndSave("Player Development", pc::trainingLog, "training_player_development");
    clickAndSave("Rating Changes", pc::ratingChanges, "training_rating_changes");
    clickAndSave("Youth Academy", pc::youthAcademy, "youth_academy");
    clickAndSave("Scouting", pc::scoutOverview, "scouting");
    clickAndSave("News", pc::news, "news");

    // Last week's first match in the viewer, played to its end, and its statistics.
    clickTo("Match Viewer", pc::viewerWelcome);
    clickTo("Continue", pc::viewerOverview);
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    harness::saveScreenshot("road_viewer_final");
    clickAndSave("Player Stats Home", pc::viewerHomeStats, "viewer_home_stats");
    clickAndSave("Player Stats Away", pc::viewerAwayStats, "viewer_away_stats");
    clickAndSave("Match Report", pc::viewerReport, "viewer_report");
    routePage(pc::logIn);
    EXPECT_FALSE(appState.viewerMode);
    EXPECT_EQ(appState.pageCode, pc::home);
}

class loginRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness::closeWindow();
        harness::openWindow();
    }
    void TearDown() override
    {
        if (!appState.loginMode) routePage(pageCode::leaveGame);
        harness::installPage(nullptr, -1, true);
    }
    accountTest::workingFolderScope work{"road/newcomer"};
};

TEST_F(loginRoad, logInDownloadPlayAndLeave)
{
    mprTest::serverSettings settings;
    settings.accountsJson = demoAccount;
    // The game the README's run command serves as game 1.
    settings.games = {"1:1:small"};
    const int64_t week = 7 * 86400;
    const int64_t started = std::time(nullptr);
    mprTest::localGameServer server("login-road", settings);
    ASSERT_TRUE(server.isReady());

    // The program opens on the login page.
    ASSERT_NE(dynamic_cast<gfkLogin*>(appState.page), nullptr);
    harness::type("manager");
    harness::key(platform::vkTab);
    harness::type("manager1");
    ASSERT_TRUE(harness::clickText("Log in"));

    // A game never downloaded goes to the update page first.
    ASSERT_NE(dynamic_cast<gfkSubmitUpdate*>(appState.page), nullptr);
    EXPECT_EQ(appState.pageCode, pageCode::update);
    EXPECT_TRUE(appState.loginMode);
    EXPECT_TRUE(harness::showsText("Before you can start playing, you need to download the latest data."));
    ASSERT_TRUE(harness::clickText("Update"));
    downloadToTheEnd();
    harness::saveScreenshot("road_first_download");
    const std::string folder = work.folder + buildGameFolderName(1, 1) + "/";
    EXPECT_TRUE(isDownloadComplete(folder));
    ASSERT_TRUE(harness::clickText("Continue"));

    // The game is loaded and the menu made; the match viewer's welcome page comes first when the
    // game asks for it, and leaving it (code 1) opens the home page.
    EXPECT_FALSE(appState.loginMode);
    if (appState.viewerMode) {
        EXPECT_EQ(appState.pageCode, pageCode::viewerWelcome);
        routePage(pageCode::logIn);
    }
    EXPECT_FALSE(appState.viewerMode);
    ASSERT_NE(appState.menu, nullptr);
    ASSERT_NE(dynamic_cast<gfkStartPage*>(appState.page), nullptr);
    EXPECT_EQ(appState.pageCode, pageCode::home);
    ASSERT_NE(appState.store->ownClub, nullptr);
    EXPECT_TRUE(harness::showsText(appState.store->ownClub->getName()));
    harness::saveScreenshot("road_home");
    // The server's game runs to a deadline a game week after the server started.
    const int64_t deadline = appState.store->gameInfo->getDeadline(false);
    EXPECT_GE(deadline, started + week);
    EXPECT_LE(deadline, int64_t(std::time(nullptr)) + week);
    EXPECT_FALSE(harness::showsText("The deadline has passed!"));
    bool counting = false;
    for (const harness::shownText& t : harness::textsOfFrame())
        counting = counting || t.text.rfind("6 days, 23 hours, ", 0) == 0 || t.text == "7 days, 0 hours, 0 minutes";
    EXPECT_TRUE(counting) << "the countdown of a week that has just begun";

    // The demo account is its club's manager in the game's managers file: his name opens him.
    ASSERT_TRUE(harness::clickText("Demo Manager"));
    ASSERT_NE(appState.store->shownManager, nullptr);
    EXPECT_NE(appState.store->shownManager->getId(), -1);
    EXPECT_EQ(appState.store->shownManager->getName(), "Demo Manager");
    EXPECT_EQ(appState.store->shownManager->getClubId(), appState.store->ownClub->getId());
    EXPECT_TRUE(harness::showsText("Manager Profile"));
    harness::saveScreenshot("road_manager");
    ASSERT_TRUE(harness::clickText("Overview"));
    tourTheSeason(*appState.store);

    // Through the menu and back again.
    ASSERT_TRUE(harness::clickText("Squad"));
    EXPECT_EQ(appState.pageCode, pageCode::clubSquad);
    ASSERT_TRUE(harness::clickText("Overview"));
    EXPECT_EQ(appState.pageCode, pageCode::home);
    routePage(pageCode::back);
    EXPECT_EQ(appState.pageCode, pageCode::clubSquad);
    routePage(pageCode::forward);
    EXPECT_EQ(appState.pageCode, pageCode::home);

    // Submitting the week's sheet.
    routePage(pageCode::submit);
    ASSERT_NE(dynamic_cast<gfkSubmitUpdate*>(appState.page), nullptr);
    ASSERT_TRUE(harness::clickText("Submit"));
    harness::frame();
    EXPECT_TRUE(harness::showsText("Team selections and tactics submitted"));
    EXPECT_TRUE(appState.store->gameInfo->isSubmitted());

    // Leaving the game: an empty store, login mode, the page keeping the login for a new start.
    routePage(pageCode::leaveGame);
    EXPECT_TRUE(appState.loginMode);
    EXPECT_EQ(appState.menu, nullptr);
    EXPECT_EQ(appState.store->ownClub, nullptr);
    EXPECT_FALSE(appState.store->versionText.empty());
    auto* page = dynamic_cast<gfkSubmitUpdate*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUserName(), "manager");
    EXPECT_EQ(page->getFolder(), folder);

    // Logging in again from it goes straight to the home page: the data are all there.
    routePage(pageCode::logInAgain);
    EXPECT_FALSE(appState.loginMode);
    EXPECT_EQ(appState.pageCode, pageCode::home);
}

// Yorkel Sporting (club 5 of game 1) plays a league and a European match this week, did not play
// the demo club last week and has a manager of its own in the generated world, whom the newcomer
// replaces.
TEST_F(loginRoad, aSignUpForAnotherClubWatchesItsOwnMatchAndManagesIt)
{
    mprTest::localGameServer server("signup-own-club", mprTest::serverSettings());
    ASSERT_TRUE(server.isReady());

    ASSERT_TRUE(harness::clickText("Click here to create your Quorvale account!"));
    auto* wizard = dynamic_cast<gfkNewUser*>(appState.page);
    ASSERT_NE(wizard, nullptr);
    accountTest::fillForm("Rita Rookie", "rita@example.org", "rookie1", "rookiepass1");
    ASSERT_TRUE(harness::clickText("Next"));
    ASSERT_TRUE(harness::clickText("Game Generated League 1"));
    ASSERT_TRUE(harness::clickText("Italy"));
    ASSERT_TRUE(harness::clickText("Yorkel Sporting"));
    ASSERT_TRUE(harness::clickText("Create Account"));
    ASSERT_EQ(wizard->getSignUpState(), gfkNewUser::created) << wizard->getPageError();
    ASSERT_TRUE(harness::clickText("Enter activation code"));
    harness::type(server.activationCode("rookie1"));
    ASSERT_TRUE(harness::clickText("Activate"));

    ASSERT_NE(dynamic_cast<gfkSubmitUpdate*>(appState.page), nullptr);
    ASSERT_TRUE(harness::clickText("Update"));
    downloadToTheEnd();
    ASSERT_TRUE(harness::clickText("Continue"));
    ASSERT_FALSE(appState.loginMode);
    minne& store = *appState.store;
    ASSERT_NE(store.ownClub, nullptr);
    const int32_t own = store.ownClub->getId();
    ASSERT_EQ(own, 5);

    // The viewer's welcome page lists his club's match of last week, and the viewer plays that match
    // to the score the results give.
    if (!appState.viewerMode) {
        ASSERT_TRUE(harness::clickText("Match Viewer"));
    }
    ASSERT_NE(dynamic_cast<gfkMatchViewMain*>(appState.page), nullptr);
    const int32_t lastWeek = store.getCurrentDay() - 1;
    fixtures* played = store.ownFixtures ? store.ownFixtures->findInWeek(lastWeek, true) : nullptr;
    ASSERT_NE(played, nullptr) << "the club played last week";
    const bool home = played->getHomeClubId() == own;
    const std::string opponent = home ? played->getAwayClubName(nullptr, store.competitions)
                                      : played->getHomeClubName(nullptr, store.competitions);
    EXPECT_TRUE(harness::showsText(store.ownClub->getName() + " have played the following matches last week"));
    EXPECT_TRUE(harness::showsText(opponent + (home ? " (H)" : " (A)")));
    harness::saveScreenshot("road_signup_viewer_welcome");
    ASSERT_TRUE(harness::clickText("Continue"));
    EXPECT_EQ(appState.pageCode, pageCode::viewerOverview);
    const matchReport* replay = store.matchReplay;
    ASSERT_NE(replay, nullptr) << "his club's replay opens";
    EXPECT_EQ(replay->getHomeClubId(), played->getHomeClubId());
    EXPECT_EQ(replay->getAwayClubId(), played->getAwayClubId());
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));
    harness::frame();
    EXPECT_EQ(replay->getGoals(0, false), played->getHomeGoals());
    EXPECT_EQ(replay->getGoals(1, false), played->getAwayGoals());
    // The facts page's numbers of the match are the replay's own.
    ASSERT_NE(store.currentMatch, nullptr);
    ASSERT_NE(store.currentMatch->getFacts(), nullptr);
    for (int32_t side = 0; side < 2; ++side) {
        const kampFakta& page = *store.currentMatch->getFacts();
        const kampFakta& played = replay->getMatchFacts();
        EXPECT_EQ(page.getShotsOnTarget(side), played.getShotsOnTarget(side)) << side;
        EXPECT_EQ(page.getShotsOffTarget(side), played.getShotsOffTarget(side)) << side;
        EXPECT_EQ(page.getCorners(side), played.getCorners(side)) << side;
    }
    harness::saveScreenshot("road_signup_viewer_final");
    // Each other match of the week (a league and a cup match may share one) opens in turn; after
    // the last, "Continue" leaves the viewer.
    const int32_t weekMatches = store.ownFixtures->countInWeek(lastWeek);
    for (int32_t n = 1; n < weekMatches; ++n) {
        ASSERT_TRUE(harness::clickText("Continue"));
        ASSERT_EQ(appState.pageCode, pageCode::viewerOverview);
        ASSERT_TRUE(harness::clickText("Start Match"));
        ASSERT_TRUE(harness::clickText("Go to end"));
        harness::frame();
    }
    ASSERT_TRUE(harness::clickText("Continue"));
    ASSERT_FALSE(appState.viewerMode);

    // His club's page names him, and its manager link opens him: appointed this week, no games.
    ASSERT_NE(dynamic_cast<gfkStartPage*>(appState.page), nullptr);
    ASSERT_TRUE(harness::clickText(store.ownClub->getName()));
    ASSERT_NE(dynamic_cast<gfkOversikt*>(appState.page), nullptr);
    EXPECT_TRUE(harness::showsText("Rita Rookie"));
    ASSERT_TRUE(harness::clickText("Rita Rookie"));
    ASSERT_NE(dynamic_cast<gfkManager*>(appState.page), nullptr);
    ASSERT_NE(store.shownManager, nullptr);
    EXPECT_NE(store.shownManager->getId(), -1) << "his record in the managers file";
    EXPECT_EQ(store.shownManager->getName(), "Rita Rookie");
    EXPECT_EQ(store.shownManager->getClubId(), own);
    EXPECT_EQ(store.shownManager->getGames(), 0);
    EXPECT_TRUE(harness::showsText("Rita Rookie"));
    EXPECT_TRUE(harness::showsText("Week " + std::to_string(store.gameInfo->getWeek()) + ", Season " +
                                   std::to_string(store.gameInfo->getSeason())));
    harness::saveScreenshot("road_signup_manager");

    // Manager Search lists him as the club's one manager.
    ASSERT_TRUE(harness::clickText("Manager"));
    auto* search = dynamic_cast<gfkSearch*>(appState.page);
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(harness::clickText("Search"));
    std::vector<std::string> ofClub;
    for (const manager* m = search->getManagerResults(); m; m = m->next)
        if (m->getClubId() == own) ofClub.push_back(m->getName());
    EXPECT_EQ(ofClub, std::vector<std::string>{"Rita Rookie"});
    EXPECT_TRUE(harness::showsText("Rita Rookie"));

    // Compare Teams of each match of the week sets his side against that match's opponent's eleven
    // of his last match: all eleven of them players of that opponent.
    ASSERT_GE(store.sheetCount, 2) << "a week of several matches, so that each sheet is checked";
    for (int32_t n = 0; n < store.sheetCount; ++n) {
        SCOPED_TRACE(n);
        harness::openPage(pageCode::upcomingGames);
        harness::click(700, 152 + 93 * n);
        harness::frame();
        ASSERT_TRUE(harness::clickText("Compare Teams"));
        auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
        ASSERT_NE(compare, nullptr);
        ASSERT_EQ(store.selectedSheet, n);
        const fixtures* upcoming = compare->getFixture();
        ASSERT_NE(upcoming, nullptr);
        const int32_t opponentId =
            upcoming->getHomeClubId() == own ? upcoming->getAwayClubId() : upcoming->getHomeClubId();
        ASSERT_EQ(compare->getOpponentId(), opponentId);
        EXPECT_TRUE(harness::showsText(compare->getOpponentName()));
        EXPECT_TRUE(harness::showsText("Last starting lineup"));
        ASSERT_EQ(compare->getDataState(), gfkCompareTeams::loaded);

        turnSheet last;
        ASSERT_TRUE(last.loadNumbered(n + 1, store.gameInfo->getFolder()));
        EXPECT_EQ(last.getClubId(), opponentId);
        const matchTurnSheet* sheet = last.getMatchSheet(0);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->getClubId(), opponentId);
        EXPECT_NE(sheet->getOpponentId(), opponentId);
        std::vector<int32_t> starters;
        for (const lineup* l = sheet->getLineups(); l; l = l->nextEntry())
            if (l->getSlot() >= 1 && l->getSlot() <= 11) starters.push_back(l->getPlayerId());
        ASSERT_EQ(starters.size(), 11u);
        recordReader in;
        ASSERT_TRUE(in.open(store.getPlayerFilePath()));
        int found = 0;
        spiller p;
        while (!in.atEnd() && p.read(in) && !in.failed())
            if (std::find(starters.begin(), starters.end(), p.getId()) != starters.end()) {
                ++found;
                EXPECT_EQ(p.getClubId(), opponentId) << p.getFullName();
            }
        EXPECT_EQ(found, 11);
        // They are the eleven who started the opponent's match that the sheet names, as the results
        // of the played-match files give it.
        std::unique_ptr<match> record;
        for (const auto& e : std::filesystem::directory_iterator(store.gameInfo->getFolder())) {
            int32_t competition = 0;
            const std::string name = e.path().filename().string();
            if (std::sscanf(name.c_str(), "MF%d.RFC", &competition) != 1 ||
                name != match::matchFileName(competition))
                continue;
            record.reset(new match);
            record->setGameInfo(store.gameInfo.get());
            if (openMatchFile(*record, competition) && record->findMatch(sheet->getMatchNumber())) break;
            record.reset();
        }
        ASSERT_NE(record, nullptr) << "a played match " << sheet->getMatchNumber();
        const int32_t side = record->getClubId(1) == opponentId ? 1 : 2;
        EXPECT_EQ(record->getClubId(side), opponentId);
        EXPECT_EQ(record->getClubId(3 - side), sheet->getOpponentId());
        std::vector<int32_t> startedLast;
        for (const rfc_lineUp* e = record->getLineUp(side); e; e = static_cast<const rfc_lineUp*>(e->next))
            if (e->getShirtNumber() >= 1 && e->getShirtNumber() <= 11) startedLast.push_back(e->getPlayerId());
        std::sort(starters.begin(), starters.end());
        std::sort(startedLast.begin(), startedLast.end());
        EXPECT_EQ(starters, startedLast);
        // The page counted all eleven: a keeper and ten outfield players.
        EXPECT_EQ(compare->getCount(0, gfkCompareTeams::opponent), 1);
        EXPECT_EQ(compare->getCount(1, gfkCompareTeams::opponent), 10);
        harness::saveScreenshot("road_signup_compare_" + std::to_string(n + 1));
    }
}

TEST_F(loginRoad, missingGameFilesEndOnTheLoginPage)
{
    const std::string world = storeWorld::shared();
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {{"QVGI.RFC", "ERROR 180127"}, {"TQVF.RFC", "File TQVF is missing"}, {"MSCH.RFC", "File MSCH is missing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        const std::string folder = harness::scratchDir(std::string("road/checks-") + c.removed) + "/";
        for (const auto& e : std::filesystem::directory_iterator(world))
            if (e.is_regular_file()) std::filesystem::copy_file(e.path(), folder + e.path().filename().string());
        std::filesystem::remove(folder + c.removed);
        // The clubs file also comes packed; without both it is gone.
        if (std::string(c.removed) == "TQVF.RFC") std::filesystem::remove(folder + "TQVF.ZM");
        EXPECT_FALSE(checkGameFiles(folder));
        auto* login = dynamic_cast<gfkLogin*>(appState.page);
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(appState.loginMode);
        EXPECT_TRUE(harness::showsText(c.message));
    }
    EXPECT_TRUE(checkGameFiles(world));
}

}  // namespace
