// Names as long as the records carry them (126 characters for a club, 127 for a player's last
// name), on the pages that draw them beside other texts: the fixture list, the overview's match
// panels, the squad list's Stats view, a player's career, the league page's champions, the
// standings and the league history; the transfer pages, the league statistics, the friendlies and
// the transfer summary lists. Each
// such name is cut with dots short of its neighbour, and no text of a row runs into the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "gfx/scrollBar.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/spiller.h"
#include "model/turnering.h"
#include "screens/club/gfkOversikt.h"
#include "screens/club/gfkSpStall.h"
#include "screens/club/gfkTermListe.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Texts closer than this to the next one on their line run into it.
constexpr float neighbourGap = 2.0f;

bool cutWithDots(const std::string& text) { return text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0; }

class longestNames : public testing::Test {
protected:
    // The world's first league (the own club's) has only clubs with the longest names, and the own
    // club's players have the longest last names.
    void SetUp() override
    {
        ASSERT_TRUE(harness::logIn(storeWorld::named("tiny-1-longest")));
        store = appState.store;
        ASSERT_EQ(store->ownClub->getName().size(), 126u);
    }
    void TearDown() override { harness::logOut(); }

    // The page's texts with baselines in [top, bottom): none runs into its neighbour, and at least
    // `cut` of them were cut with dots (so that the long names were there to be cut).
    void expectNamesCutShortOfTheirNeighbours(const char* page, int top, int bottom, int cut)
    {
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, top, bottom, 0, neighbourGap))
            ADD_FAILURE() << page << ": " << pair;
        int dotted = 0;
        for (const harness::shownText& t : texts)
            dotted += t.pageX >= 0 && t.pageY >= top && t.pageY < bottom && cutWithDots(t.text);
        EXPECT_GE(dotted, cut) << page;
    }

    // The own club's league as the league pages' competition.
    bool showOwnLeague()
    {
        store->currentCompetition = findLeague(store->competitions.get(), store->ownClub->getLeagueId(),
                                               store->ownClub->getLeagueDivision());
        return store->currentCompetition != nullptr;
    }

    minne* store = nullptr;
};

TEST_F(longestNames, theFixtureListCutsLabelsOpponentsAndShootOutsShortOfTheNextColumn)
{
    auto* page = harness::openAs<gfkTermListe>(pc::clubFixtures);
    ASSERT_NE(page, nullptr);
    // Every league fixture's opponent is a club of the own league.
    int longOpponents = 0;
    for (const gfkTermListe::row& r : page->getRows()) longOpponents += cutWithDots(r.opponent);
    EXPECT_GT(longOpponents, 0);
    expectNamesCutShortOfTheirNeighbours("fixtures", 180, 1024, 1);
    harness::saveScreenshot("longest_names_fixtures");
}

// A shoot-out's score stands whole right of the result's penalty icon and stops short of the
// attendance, on the first club of the small world 1 whose cup ties went to penalties.
TEST(fixtureListShootOuts, theShootOutScoreStopsShortOfTheAttendance)
{
    ASSERT_TRUE(harness::logIn(storeWorld::shared("small", 1)));
    minne* store = appState.store;
    gfkTermListe* page = nullptr;
    int shootOuts = 0;
    for (int32_t club = 1; club <= 60 && shootOuts == 0; ++club) {
        store->showClub(club);
        appState.pageCode = -1;
        harness::openPage(pc::clubFixtures);
        page = dynamic_cast<gfkTermListe*>(appState.page);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(store->shownClub->getId(), club);
        for (const gfkTermListe::row& r : page->getRows()) {
            if (!r.penalties) continue;
            ++shootOuts;
            EXPECT_EQ(r.penaltyText.compare(0, 1, "("), 0) << r.penaltyText;
            EXPECT_TRUE(r.penaltyText.size() > 6 &&
                        r.penaltyText.compare(r.penaltyText.size() - 6, 6, " pens)") == 0)
                << "the whole shoot-out score shows: " << r.penaltyText;
        }
    }
    ASSERT_GT(shootOuts, 0);
    // The list opens with the last results in view; the first shoot-out's row is scrolled to.
    harness::textsOfFrame();
    const std::vector<gfkTermListe::row>& rows = page->getRows();
    const auto shootOut = std::find_if(rows.begin(), rows.end(), [](const gfkTermListe::row& r) { return r.penalties; });
    ASSERT_NE(page->getScrollBar(), nullptr);
    page->getScrollBar()->scrollToRow(int(shootOut - rows.begin()));
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    int shown = 0;
    for (const harness::shownText& t : texts) shown += t.pageX == 544 && t.text.compare(0, 1, "(") == 0;
    EXPECT_GT(shown, 0) << "a shoot-out row in view";
    for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, 180, 1024, 0, neighbourGap))
        ADD_FAILURE() << pair;
    harness::saveScreenshot("fixtures_shoot_outs");
    harness::logOut();
}

TEST_F(longestNames, theOverviewsMatchPanelsKeepTheGoalsAndThePanelEdgesClear)
{
    ASSERT_NE(harness::openAs<gfkOversikt>(pc::clubOverview), nullptr);
    // The last match's two clubs (one line each, the goals right-aligned at 678) and the next
    // opponent: all of the own league.
    expectNamesCutShortOfTheirNeighbours("overview", 180, 700, 2);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const harness::shownText& t : texts) {
        if (t.pageX >= 488 && t.pageX < 700 && t.pageY > 310 && t.pageY < 530) {
            EXPECT_LE(t.pageX + measureText(t.text.c_str(), t.font), 688.0f) << t.text;
        }
    }
    harness::saveScreenshot("longest_names_overview");
}

TEST_F(longestNames, theSquadListsStatsViewCutsNamesShortOfThePosition)
{
    ASSERT_NE(harness::openAs<gfkSpStall>(pc::clubSquad), nullptr);
    expectNamesCutShortOfTheirNeighbours("squad stats", 180, 1024, 5);
    // The club's name in the header bar (x 50, as wide as the page) ends 10 short of its end.
    bool header = false;
    for (const harness::shownText& t : harness::textsOfFrame()) {
        if (t.font != 4 || t.pageX != 60 || t.pageY > 100) continue;
        header = true;
        EXPECT_TRUE(cutWithDots(t.text)) << t.text;
        EXPECT_LE(t.pageX + measureText(t.text.c_str(), t.font), float(50 + appState.page->contentWidth - 10));
    }
    EXPECT_TRUE(header);
    harness::saveScreenshot("longest_names_squad");
}

TEST_F(longestNames, aPlayersPageCutsHisNameAndClubsShortOfTheirNeighbours)
{
    ASSERT_NE(harness::openAs<gfkSpStall>(pc::clubSquad), nullptr);
    ASSERT_NE(store->shownPlayers, nullptr);
    store->showPlayer(store->shownPlayers->getId());
    appState.pageCode = -1;
    harness::openPage(pc::playerCareer);
    ASSERT_EQ(appState.pageCode, pc::playerCareer);
    expectNamesCutShortOfTheirNeighbours("career", 150, 1024, 1);
    // The header's name and club (x 60) stop short of the "Player Actions" chooser at x 710.
    int headerTexts = 0;
    for (const harness::shownText& t : harness::textsOfFrame()) {
        if (t.pageX != 60 || t.pageY > 80) continue;
        ++headerTexts;
        EXPECT_LE(t.pageX + measureText(t.text.c_str(), t.font), 710.0f - 2) << t.text;
    }
    EXPECT_GE(headerTexts, 2);
    harness::saveScreenshot("longest_names_career");
}

TEST_F(longestNames, theLeaguePageStandingsAndHistoryCutClubNamesShortOfTheNextColumn)
{
    ASSERT_TRUE(showOwnLeague());
    const struct {
        int32_t code;
        const char* name;
    } pages[] = {{pc::leagueMainPage, "league"}, {pc::standings, "standings"}, {pc::leagueHistory, "history"}};
    for (const auto& p : pages) {
        appState.pageCode = -1;
        harness::openPage(p.code);
        ASSERT_EQ(appState.pageCode, p.code);
        expectNamesCutShortOfTheirNeighbours(p.name, 150, 1024, 1);
        harness::saveScreenshot(std::string("longest_names_") + p.name);
    }
}

// The club and league pages, the transfer pages, the friendlies, the summary lists and home: the
// names of the own league's clubs and the own players cut short of the next column. (The club
// transfers page draws a money amount and its " 000 Euro" as two texts that meet on purpose, and
// the club statistics a record's count, a comma and its holder.)
TEST_F(longestNames, theTransferStatisticsAndFriendlyPagesCutNamesShortOfTheNextColumn)
{
    ASSERT_TRUE(showOwnLeague());
    // The bids made (730) name no club of the own league.
    const struct {
        int32_t code;
        const char* name;
        int cut;  // names at least shown cut
    } pages[] = {{pc::clubTransfers, "club_transfers", 1},     {pc::clubPlayersIn, "players_in", 1},
                 {pc::clubPlayersOut, "players_out", 1},       {pc::leagueStatistics, "league_statistics", 1},
                 {pc::myFriendlies, "friendlies", 1},          {pc::bidsReceived, "bids_received", 1},
                 {pc::latestTransfers, "latest_transfers", 1}, {pc::playerListFirst + 0, "summary_730", 0},
                 {pc::playerListFirst + 1, "summary_731", 1},  {pc::playerListFirst + 2, "summary_732", 1},
                 {pc::playerListFirst + 3, "summary_733", 1},  {pc::playerListFirst + 4, "summary_734", 1},
                 {pc::playerListFirst + 5, "summary_735", 1},  {pc::playerListFirst + 6, "summary_736", 1},
                 {pc::playerListFirst + 7, "summary_737", 1},  {pc::playerListFirst + 8, "summary_738", 1},
                 {pc::playerListFirst + 9, "summary_739", 1},  {pc::clubStatistics, "club_statistics", 0},
                 {pc::clubHistory, "club_history", 0},         {pc::clubTrophies, "club_trophies", 0},
                 {pc::leagueResults, "league_results", 0},     {pc::leagueFixtures, "league_fixtures", 0},
                 {pc::leaguePrizeMoney, "league_prizes", 0},   {pc::leagueStatListFirst, "stat_list_420", 0},
                 {pc::leagueStatListFirst + 1, "stat_list_421", 0}, {pc::leagueStatListFirst + 2, "stat_list_422", 0},
                 {pc::leagueStatListFirst + 3, "stat_list_423", 0}, {pc::leagueStatListFirst + 4, "stat_list_424", 0},
                 {pc::friendlyResults, "friendly_results", 0}, {pc::friendlyFixtures, "friendly_fixtures", 0},
                 {pc::arrangeFriendly, "arrange_friendly", 0}, {pc::playerTracker, "tracker", 0},
                 {pc::home, "home", 0},                        {pc::clubOverview, "overview", 0}};
    for (const auto& p : pages) {
        store->showClub(store->ownClub->getId());
        appState.pageCode = -1;
        harness::openPage(p.code);
        ASSERT_EQ(appState.pageCode, p.code) << p.name;
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, 0, 1024, 0, neighbourGap))
            if (pair.find("|  000 Euro") == std::string::npos && pair.find(" | ,") == std::string::npos &&
                pair.compare(0, 4, ", | ") != 0)
                ADD_FAILURE() << p.name << ": " << pair;
        int dotted = 0;
        for (const harness::shownText& t : texts) dotted += t.pageX >= 0 && cutWithDots(t.text);
        EXPECT_GE(dotted, p.cut) << p.name;
        // Nor does a text run past the page's right edge.
        for (const std::string& past : harness::textsPastRight(texts, 50, float(50 + appState.page->panelWidth)))
            ADD_FAILURE() << p.name << ": " << past;
        // A header title naming the own club (x 60) ends 10 short of the bar's right end.
        for (const harness::shownText& t : texts) {
            if (t.font == 4 && t.pageX == 60 && t.pageY < 100) {
                EXPECT_LE(t.pageX + measureText(t.text.c_str(), t.font), float(50 + appState.page->panelWidth - 10))
                    << p.name << ": " << t.text;
            }
        }
        if ((p.code >= pc::playerListFirst && p.code < pc::playerListFirst + 10) || p.code == pc::latestTransfers) {
            // The summary lists' and the latest transfers' column titles' band (its titles' baseline
            // 14 down) starts below the header bar, which ends 21 + 64 below the window top.
            const harness::shownText* title = harness::findText(texts, "NAME");
            ASSERT_NE(title, nullptr) << p.name;
            EXPECT_GE(title->pageY - 14, 21 + 64) << p.name;
        }
        harness::saveScreenshot(std::string("longest_names_") + p.name);
    }
}

// A cut club name still opens its club: the record line's club on the league statistics, the
// "From" cell of the club's transfers in and a bid's club on the bids received.
TEST_F(longestNames, aCutClubNameStillOpensItsClub)
{
    ASSERT_TRUE(showOwnLeague());
    auto knownClub = [&](const std::string& start) {
        for (const lag* c = store->clubs.get(); c; c = c->next)
            if (c->getName().size() > start.size() && c->getName().compare(0, start.size(), start) == 0) return true;
        return false;
    };
    const struct {
        int32_t code;
        int x, y;  // page point of the cut name's baseline start, or 0: anywhere
    } links[] = {{pc::leagueStatistics, 295, 195 + 3 * 20}, {pc::clubTransfers, 0, 0}, {pc::bidsReceived, 0, 0}};
    for (const auto& l : links) {
        store->showClub(store->ownClub->getId());
        appState.pageCode = -1;
        harness::openPage(l.code);
        ASSERT_EQ(appState.pageCode, l.code);
        // The first cut name at that point, or (x 0) the first cut name of a known club anywhere.
        std::string shown;
        int x = 0, y = 0;
        for (const harness::shownText& t : harness::textsOfFrame()) {
            const std::size_t dots = t.text.find("...");
            if (dots == std::string::npos || t.pageY < 150) continue;
            if (l.x ? t.pageX != l.x || t.pageY != l.y : !knownClub(t.text.substr(0, dots))) continue;
            shown = t.text.substr(0, dots), x = t.pageX, y = t.pageY;
            break;
        }
        ASSERT_FALSE(shown.empty()) << l.code;
        harness::click(x + 20, y - 5);
        ASSERT_NE(store->shownClub, nullptr);
        EXPECT_EQ(store->shownClub->getName().compare(0, shown.size(), shown), 0) << l.code << ": " << shown;
        EXPECT_EQ(appState.pageCode, pc::clubOverview) << l.code;
    }
}

}  // namespace
