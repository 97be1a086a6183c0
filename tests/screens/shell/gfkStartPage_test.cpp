// The home page on a loaded game, opened through the router beside the menu: its boxes against
// the generated world's facts, its links by what they show, the countdown under a stepped clock
// and the alerts the store's state raises.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/formatting.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "loggedInWorld.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/tactics.h"
#include "model/teamDetails.h"
#include "model/turnering.h"
#include "platform/platform.h"
#include "screens/shell/gfkStartPage.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, '|')) out.push_back(f);
    return out;
}

// The test's wall clock: seconds since 1970 (UTC).
int64_t testNow = 0;
int64_t testClock() { return testNow; }

class homeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loggedIn::logIn());
        store = appState.store;
        facts = storeWorld::facts(loggedIn::world());
        deadline = std::stoll(facts.at("QVGI.RFC.deadline"));
        testNow = deadline - (86400 + 2 * 3600 + 3 * 60 + 10);
        setHomePageClock(testClock);
        // The manager's name comes from the identity file of a login; the generated world has none.
        store->managerName = "Otto Bianchi";
    }
    void TearDown() override
    {
        setHomePageClock(nullptr);
        platform::setOpenLinkHandler(nullptr);
        loggedIn::logOut();
    }

    // Opens the home page afresh (it is built once, when opened).
    gfkStartPage* openHome()
    {
        appState.pageCode = -1;
        harness::openPage(pc::home);
        return dynamic_cast<gfkStartPage*>(appState.page);
    }

    minne* store = nullptr;
    std::map<std::string, std::string> facts;
    int64_t deadline = 0;
};

// A text drawn with its baseline start at the page point, within a pixel.
bool shownAt(const std::vector<harness::shownText>& texts, const std::string& text, int x, int y)
{
    return harness::findTextAt(texts, text, x, y, 1) != nullptr;
}

// A text drawn with its baseline inside the rows [top, bottom) below the window top.
bool shownInBand(const std::vector<harness::shownText>& texts, const std::string& text, int top, int bottom)
{
    for (const harness::shownText& t : texts)
        if (t.text == text && t.pageY >= top && t.pageY < bottom) return true;
    return false;
}

TEST_F(homeTest, theBoxesShowTheClubAsTheWorldHasIt)
{
    ASSERT_NE(openHome(), nullptr);
    const std::vector<std::string> club = fields(facts.at("TQVF.RFC.club.0"));
    ASSERT_EQ(club[0], "1");
    const std::string name = club[2], capacity = club[6], leagueId = club[12], division = club[13],
                      place = club[14], balance = club[15];
    std::string leagueName;
    for (int i = 0; facts.count("LQVF.RFC.competition." + std::to_string(i)); ++i) {
        const auto c = fields(facts.at("LQVF.RFC.competition." + std::to_string(i)));
        if (c[4] == leagueId && c[8] == "0" && c[11] == division && leagueName.empty()) leagueName = c[1];
    }
    ASSERT_FALSE(leagueName.empty());

    const auto texts = harness::textsOfFrame();
    // Team information: labels at 185, values at 285 (the league's after its flag, at 314); rows of
    // 20 pixels, the first baseline 135 below the top.
    EXPECT_TRUE(shownAt(texts, "Team:", 185, 135));
    EXPECT_TRUE(shownAt(texts, name, 285, 135));
    EXPECT_TRUE(shownAt(texts, leagueName, 314, 155));
    EXPECT_TRUE(shownAt(texts, facts.at("QVGI.RFC.name"), 285, 175));
    EXPECT_TRUE(shownAt(texts, "Otto Bianchi", 285, 195));
    EXPECT_TRUE(shownInBand(texts, name, 0, 60)) << "the page header names the club";

    // Facilities: the seats, then a pip bar with its level for each facility above level 0.
    EXPECT_TRUE(shownInBand(texts, formatNumber(std::stoll(capacity), true), 115, 135));
    std::istringstream levels(facts.at("TD1.RFC.facilities"));
    const char* names[] = {"Stadium Facilities", "Training Facilities", "Youth Academy", "Public Relations"};
    for (int type = 2; type <= 5; ++type) {
        int level = 0;
        levels >> level;
        const int top = 115 + 20 * (type - 1);
        EXPECT_TRUE(shownInBand(texts, names[type - 2], top, top + 20)) << names[type - 2];
        EXPECT_TRUE(shownInBand(texts, level > 0 ? std::to_string(level) : "No", top, top + 20)) << names[type - 2];
    }

    // The deadline box: countdown, deadline and clock, all in UTC.
    EXPECT_TRUE(shownAt(texts, "1 day, 2 hours, 4 minutes", 662, 285));
    EXPECT_TRUE(shownAt(texts, "12 Jun 2024 18:00 (UTC)", 662, 305));
    EXPECT_TRUE(shownAt(texts, "11 Jun 2024 15:56 (UTC)", 662, 325));

    // Under the graphs: the funds, the league place and the last development value.
    const int64_t funds = std::stoll(balance) - store->committedFees - store->committedSigningFees - store->facilityCosts;
    EXPECT_TRUE(shownInBand(texts, formatNumber(funds, true) + " 000", 660, 672));
    EXPECT_TRUE(shownInBand(texts, ordinalText(std::stoi(place)), 660, 672));
    const qvBaseObject* last = store->teamDetails->getByteListB();
    int sum = 0, lastValue = 0;
    for (const qvBaseObject* e = last; e; e = e->next) {
        lastValue = int8_t(static_cast<const qvSmallIntList*>(e)->getValue());
        sum += lastValue;
    }
    std::istringstream lists(facts.at("TD1.RFC.lists"));
    int ids = 0, countA = 0, countB = 0, sumB = 0;
    lists >> ids >> countA >> countB >> sumB;
    ASSERT_EQ(sum, sumB) << "the details file was read as the world wrote it";
    EXPECT_TRUE(shownInBand(texts, (lastValue > 0 ? "+" : "") + std::to_string(lastValue), 660, 672));

    // The contact box shows the build's addresses.
    EXPECT_TRUE(shownAt(texts, contactLinks::supportEmail, 602, 400));
    EXPECT_TRUE(shownAt(texts, contactLinks::website, 602, 420));
    EXPECT_TRUE(shownAt(texts, contactLinks::forum, 602, 440));

    harness::saveScreenshot("shell_home");
    harness::mouseMove(150, 590);  // over the funds graph
    harness::frame();
    harness::saveScreenshot("shell_home_hover_funds");
}

// The figure under the funds graph (the funds box spans x 60 to 292).
std::string fundsShown()
{
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageY >= 660 && t.pageY < 672 && t.pageX < 292 && t.text.find(" 000") != std::string::npos) return t.text;
    return std::string();
}

TEST_F(homeTest, theFundsAreTheTransferOverviewsFigureFromTheFirstPageOn)
{
    // As a fresh login leaves the store: no page has reckoned the pending bids and offers yet.
    store->committedFees = store->committedSigningFees = store->facilityCosts = 0;
    ASSERT_NE(openHome(), nullptr);
    const std::string first = fundsShown();

    harness::openPage(pc::transferOverview);
    ASSERT_EQ(appState.pageCode, pc::transferOverview);
    const int32_t funds = store->getAvailableFunds();
    ASSERT_NE(funds, store->ownClub->getBalance()) << "the world's club has pending commitments";
    const std::string overview = formatNumber(funds, true) + " 000";
    EXPECT_TRUE(harness::showsText(funds > 0 ? overview : "No transfer funds available"));

    EXPECT_EQ(first, overview);
    ASSERT_NE(openHome(), nullptr);
    EXPECT_EQ(fundsShown(), overview);
}

TEST(homeFunds, aClubOfTheRunCommandsGameHasTheFundsOfAFootballClub)
{
    // The local server's first game (small world, seed 1); club 49 is one a newcomer can sign up
    // for. Its balance is held in thousands (it once showed 18 646 405 000 euro): the clubs file's,
    // some millions of euro, and the home page shows it less the facility upgrade in its turn sheet
    // (a club that pays its way raises its lowest facility).
    const std::string folder = storeWorld::shared("small", 1);
    ASSERT_TRUE(harness::logIn(folder, 49));
    const std::vector<std::string> club = fields(storeWorld::facts(folder).at("TQVF.RFC.club.48"));
    ASSERT_GT(club.size(), 15u);
    const int32_t balance = std::stoi(club[15]);
    EXPECT_EQ(appState.store->ownClub->getBalance(), balance);
    EXPECT_GT(balance, 1000);
    EXPECT_LT(balance, 100000);
    appState.pageCode = -1;
    harness::openPage(pc::home);
    const int32_t funds = appState.store->getAvailableFunds();
    EXPECT_LT(funds, balance) << "the facility upgrade is pending";
    EXPECT_EQ(fundsShown(), formatNumber(funds, true) + " 000");
    harness::saveScreenshot("shell_home_small_world_club_49");
    harness::logOut();
}

TEST_F(homeTest, linksLeadWhereTheMatterIsHandled)
{
    const lag& own = *store->ownClub;
    struct linkCase {
        std::string text;
        int expected;
    };
    const std::vector<linkCase> cases = {
        {own.getName(), pc::clubOverview},
        {store->ownLeague->getName(), pc::leagueMainPage},
        {"Otto Bianchi", pc::managerProfile},
        {"AVAILABLE FUNDS", pc::financeOverview},
        {"LEAGUE POSITION", pc::standings},
        {"PLAYER DEVELOPMENT", pc::trainingLog},
        {"FACILITIES", pc::financeAllocate},
    };
    for (const linkCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Another competition is current: the league links select the own league.
        store->currentCompetition = nullptr;
        openHome();
        ASSERT_TRUE(harness::clickText(c.text));
        EXPECT_EQ(appState.pageCode, c.expected);
        if (c.expected == pc::leagueMainPage || c.expected == pc::standings) {
            EXPECT_EQ(store->currentCompetition, store->ownLeague);
        }
    }

    std::vector<std::string> opened;
    platform::setOpenLinkHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    openHome();
    for (const char* shown : {contactLinks::supportEmail, contactLinks::website, contactLinks::forum}) {
        ASSERT_TRUE(harness::clickText(shown));
        EXPECT_EQ(appState.pageCode, pc::home) << "a contact link leaves the page as it is";
    }
    const std::vector<std::string> expected = {std::string("mailto:") + contactLinks::supportEmail,
                                               contactLinks::website, contactLinks::forum};
    EXPECT_EQ(opened, expected);
}

struct countdownCase {
    const char* name;
    int64_t left;  // seconds from the clock to the deadline
    const char* shown;
};

TEST_F(homeTest, theCountdownRoundsMinutesUpAndSaysWhenTheDeadlineHasPassed)
{
    // clang-format off
    const countdownCase cases[] = {
        {"a day and half a minute",   86400 + 30,                     "1 day, 0 hours, 1 minute"},
        {"an hour less 59 seconds",   59 * 60 + 1,                    "60 minutes"},
        {"two hours exactly",         2 * 3600,                       "2 hours, 0 minutes"},
        {"one second",                1,                              "1 minute"},
        {"one minute exactly",        60,                             "1 minute"},
        {"a minute and a second",     61,                             "2 minutes"},
        {"days, hours and minutes",   3 * 86400 + 4 * 3600 + 5 * 60,  "3 days, 4 hours, 5 minutes"},
        {"one hour one minute",       3600 + 60,                      "1 hour, 1 minute"},
        {"at the deadline",           0,                              "The deadline has passed!"},
        {"an hour after",             -3600,                          "The deadline has passed!"},
    };
    // clang-format on
    for (const countdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        testNow = deadline - c.left;
        openHome();
        EXPECT_TRUE(harness::showsText(c.shown)) << "expected " << c.shown;
    }
    harness::saveScreenshot("shell_home_deadline_passed");
}

TEST_F(homeTest, theCountdownIsExactAcrossASummerTimeChange)
{
    // The deadline lies in local summer time, the clock 100 days before it in winter: the time
    // left is plain UTC arithmetic, whatever the local zone.
    const char* oldZone = std::getenv("TZ");
    const std::string kept = oldZone ? oldZone : "";
    setenv("TZ", "Europe/Oslo", 1);
    tzset();
    testNow = deadline - 100 * 86400;
    openHome();
    const bool exact = harness::showsText("100 days, 0 hours, 0 minutes");
    const bool clockInUtc = harness::showsText("4 Mar 2024 18:00 (UTC)");
    if (oldZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_TRUE(exact);
    EXPECT_TRUE(clockInUtc);
}

struct alertCase {
    const char* name;
    bool sponsorAccepted;
    int incompleteSheets;  // sheets of the week lacking a player, from the first
    int invalidSheets;     // sheets of the week whose tactics name no captain, from the first
    std::vector<int> alerts;
};

TEST_F(homeTest, alertsComeOnceEachInTheirOrderAndLeadToTheirPages)
{
    ASSERT_FALSE(store->teamDetails->getFinance().hasSponsor()) << "the world's club 1 has no shirt sponsor";
    const int sheets = store->sheetCount;
    ASSERT_GE(sheets, 1) << "the own club plays in the current week";
    // clang-format off
    const alertCase cases[] = {
        {"a sponsor offer to take",             false, 0,      0,      {1}},
        {"the offer accepted, all in order",    true,  0,      0,      {}},
        {"one sheet lacks a player",            true,  1,      0,      {2}},
        {"every sheet lacks a player",          true,  sheets, 0,      {2}},
        {"every sheet without a captain",       true,  0,      sheets, {3}},
        {"everything wrong at once",            false, sheets, sheets, {1, 2, 3}},
    };
    // clang-format on
    for (const alertCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loggedIn::logIn());
        store = appState.store;
        freeActions(store->turnSheetActions);
        store->turnSheetActions = nullptr;
        if (c.sponsorAccepted)
            store->addAction(newValueAction(actionType::acceptSponsorOffer, store->ownClub->getId(), 1), true);
        for (int s = 0; s < sheets; ++s) {
            store->lineupIds[s].fill(1000 + s);
            if (s < c.incompleteSheets) store->lineupIds[s][15] = 0;
            teamTactics* t = store->getTactics(s);
            ASSERT_NE(t, nullptr);
            t->setStyles(3, 3, 3, 3, 3);
            t->setStrategies(false, false, false, false);
            t->setKeyPlayers(s < c.invalidSheets ? 0 : 1000 + s, 0, 0);
        }
        gfkStartPage* page = openHome();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->getAlertCount(), int(c.alerts.size()));
        for (size_t i = 0; i < c.alerts.size(); ++i) EXPECT_EQ(page->getAlert(int(i)), c.alerts[i]);
        EXPECT_EQ(harness::showsText("No alerts!"), c.alerts.empty());
        EXPECT_EQ(harness::showsText("New sponsor offers available"), !c.alerts.empty() && c.alerts[0] == 1);
    }
    harness::mouseMove(200, 335);  // over the second alert row
    harness::frame();
    harness::saveScreenshot("shell_home_alerts");

    // The rows lead to the sponsor offers and the team selection; "No alerts!" leads nowhere.
    ASSERT_TRUE(harness::clickText("New sponsor offers available"));
    EXPECT_EQ(appState.pageCode, pc::sponsorOffers);
    openHome();
    ASSERT_TRUE(harness::clickText("Tactic selection is not valid"));
    EXPECT_EQ(appState.pageCode, pc::upcomingGames);

    freeActions(store->turnSheetActions);
    store->turnSheetActions = nullptr;
    store->addAction(newValueAction(actionType::acceptSponsorOffer, store->ownClub->getId(), 1), true);
    for (int s = 0; s < sheets; ++s) store->getTactics(s)->setKeyPlayers(1000 + s, 0, 0);
    for (int s = 0; s < sheets; ++s) store->lineupIds[s].fill(1000 + s);
    openHome();
    ASSERT_TRUE(harness::clickText("No alerts!"));
    EXPECT_EQ(appState.pageCode, pc::home);
    harness::saveScreenshot("shell_home_no_alerts");
}

// A club with many weeks of player development: the bars stand inside their box, the latest
// weeks shown.
TEST(homeDevelopmentBox, manyWeeksOfBarsStayInsideTheBox)
{
    ASSERT_TRUE(harness::logIn(storeWorld::large()));
    const teamDetails* details = appState.store->teamDetails.get();
    ASSERT_NE(details, nullptr);
    int weeks = 0;
    for (const qvBaseObject* e = details->getByteListB(); e; e = e->next) ++weeks;
    ASSERT_GT(weeks, 9) << "the large world gives the club many weeks of development";
    appState.pageCode = -1;
    harness::openPage(pc::home);
    harness::frame();
    // Clearly red or green: a bar (the page's background and frames are neither).
    auto bar = [](harness::rgba p) { return (p.r > 110 && p.g < 70) || (p.g > 110 && p.r < 90 && p.b < 90); };
    int inside = 0, outside = 0;
    for (int y = 505; y < 650; ++y) {
        for (int x = 616; x <= 848; ++x) inside += bar(harness::pagePixel(x, y));
        for (int x = 849; x < appState.windowWidth - appState.pageLeft; ++x) outside += bar(harness::pagePixel(x, y));
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0) << "no bar past the box's right edge";
    harness::saveScreenshot("shell_home_many_weeks");
    harness::logOut();
}

}  // namespace
