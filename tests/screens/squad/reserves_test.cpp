// The reserve squad's statistics used as a manager would on a generated world: a youth player of
// the reserves opens the youth academy, other names their player page, and a sort is kept when
// the page is left and opened again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listSorting.h"
#include "model/recordReader.h"
#include "model/reserves.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "screens/squad/gfkReserves.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

class reservePages : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copy("reserves", "tiny", 1);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder, 1));
        store = appState.store;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    gfkReservesPlStats* open()
    {
        appState.pageCode = -1;
        harness::openPage(pc::reservesPlayerStats);
        EXPECT_EQ(appState.pageCode, pc::reservesPlayerStats);
        return dynamic_cast<gfkReservesPlStats*>(appState.page);
    }
    std::vector<int> ids(const gfkReservesPlStats& page) const
    {
        std::vector<int> out;
        for (const qvReservesPlayer* r : page.getRows()) out.push_back(r->getPlayerId());
        return out;
    }

    minne* store = nullptr;
};

TEST_F(reservePages, aYouthPlayerOpensTheAcademyAndTheSortIsKept)
{
    gfkReservesPlStats* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->getRows().empty()) << "the world gives the club a reserve squad";
    harness::frame();
    harness::saveScreenshot("reserves_playerStats");

    ASSERT_TRUE(harness::clickText("Avg"));
    ASSERT_TRUE(harness::clickText("Avg"));
    const std::vector<int> sorted = ids(*page);
    std::vector<double> averages;
    for (const qvReservesPlayer* r : page->getRows()) {
        const stats* s = r->getStats();
        averages.push_back(s && s->getRatedMatches() ? double(s->getRatingTotal()) / s->getRatedMatches() : 0.0);
    }
    // The first press sorts largest first, the second turns it round: smallest first.
    ASSERT_GE(averages.size(), 2u);
    EXPECT_LT(averages.front(), averages.back()) << "the world gives the reserves different averages";
    for (std::size_t n = 1; n < averages.size(); ++n) EXPECT_LE(averages[n - 1], averages[n]) << n;
    harness::openPage(pc::financeOverview);
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ids(*page), sorted) << "the store keeps the sorted squad";

    const qvReservesPlayer* youth = nullptr;
    const qvReservesPlayer* senior = nullptr;
    for (const qvReservesPlayer* r : page->getRows()) {
        if (r->getPlayerId() < 0 && !youth && r->getPlayer()) youth = r;
        if (r->getPlayerId() > 0 && !senior && r->getPlayer()) senior = r;
    }
    ASSERT_NE(youth, nullptr) << "the world puts a youth player in the reserves";
    ASSERT_TRUE(harness::clickText(youth->getPlayer()->getFullName()));
    EXPECT_EQ(appState.pageCode, pc::youthAcademy);
    if (senior) {
        page = open();
        ASSERT_TRUE(harness::clickText(senior->getPlayer()->getFullName()));
        EXPECT_EQ(appState.pageCode, pc::playerRatings);
    }
}

// Every row's average reads as the other pages round one: two decimals, half up from the points
// and matches themselves. A youth player with 49 points over 8 matches (6.125) shows 6.13; a
// printf-style rounding shows 6.12.
TEST_F(reservePages, theAverageIsRoundedHalfUpLikeEveryOtherPage)
{
    gfkReservesPlStats* page = open();
    ASSERT_NE(page, nullptr);
    const qvReservesPlayer* youth = nullptr;
    for (const qvReservesPlayer* r : page->getRows())
        if (!youth && r->getPlayerId() < 0 && r->getPlayer() && r->getStats()) youth = r;
    ASSERT_NE(youth, nullptr) << "the world puts a youth player in the reserves";
    // Eight appearances, one goal, 49 rating points over 8 rated matches, a season slot.
    const uint8_t record[] = {8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 49, 0, 8, 0, 3, 2};
    recordReader in(record, sizeof record);
    ASSERT_TRUE(const_cast<stats*>(youth->getStats())->read(in));
    page = open();
    ASSERT_NE(page, nullptr);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    harness::saveScreenshot("reserves_playerStats_averages");
    int checked = 0;
    for (const qvReservesPlayer* r : page->getRows()) {
        const stats* s = r->getStats();
        if (!s || !r->getPlayer()) continue;
        const harness::shownText* name = harness::findText(texts, r->getPlayer()->getFullName());
        if (!name) continue;  // scrolled out of the table
        const int64_t points = s->getRatingTotal(), matches = s->getRatedMatches();
        // Hundredths, half up, from the fraction: 2 * 100 * points / matches, plus one, halved.
        const int64_t hundredths = matches ? (200 * points / matches + 1) / 2 : 0;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%lld.%02lld", (long long)(hundredths / 100),
                      (long long)(hundredths % 100));
        bool shown = false;
        for (const harness::shownText& t : texts) shown = shown || (t.pageY == name->pageY && t.text == expected);
        EXPECT_TRUE(shown) << r->getPlayer()->getFullName() << ": " << points << " points over " << matches
                           << " matches, not shown as " << expected;
        ++checked;
    }
    EXPECT_GE(checked, 2);
    const harness::shownText* youthName = harness::findText(texts, youth->getPlayer()->getFullName());
    ASSERT_NE(youthName, nullptr);
    bool rounded = false;
    for (const harness::shownText& t : texts) rounded = rounded || (t.pageY == youthName->pageY && t.text == "6.13");
    EXPECT_TRUE(rounded);
}

TEST_F(reservePages, fixturesShowResultsOfPlayedMatchesOnlyAndOpenTheOpponent)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(harness::clickText("Fixtures"));
    ASSERT_EQ(appState.pageCode, pc::reservesFixtures);
    auto* page = dynamic_cast<gfkReservesFixtures*>(appState.page);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->getRows().empty()) << "the world gives reserve fixtures";
    bool played = false, toPlay = false;
    for (const fixtures* f : page->getRows()) (f->isPlayed() ? played : toPlay) = true;
    EXPECT_TRUE(played && toPlay) << "the season has fixtures on both sides of the current week";
    harness::frame();
    harness::saveScreenshot("reserves_fixtures");
    const fixtures& first = *page->getRows().front();
    const lag* opponent = first.getHomeClubId() == store->ownClub->getId() ? first.getAwayClub() : first.getHomeClub();
    ASSERT_NE(opponent, nullptr);
    ASSERT_TRUE(harness::clickText(opponent->getName() + " Reserves"));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), opponent->getId());
}

TEST_F(reservePages, standingsInPositionOrderWithTheOwnClub)
{
    appState.pageCode = -1;
    harness::openPage(pc::reservesStandings);
    ASSERT_EQ(appState.pageCode, pc::reservesStandings);
    auto* page = dynamic_cast<gfkReservesStandings*>(appState.page);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->getRows().empty()) << "the world gives the club a reserve table";
    bool own = false;
    for (std::size_t n = 0; n < page->getRows().size(); ++n) {
        if (n > 0) {
            EXPECT_LE(page->getRows()[n - 1]->position, page->getRows()[n]->position);
        }
        own = own || page->getRows()[n]->clubId == store->ownClub->getId();
    }
    EXPECT_TRUE(own);
    harness::frame();
    harness::saveScreenshot("reserves_standings");
}

TEST_F(reservePages, theLastMatchShowsItsFactsBelowTheTabs)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(harness::clickText("Last Match"));
    ASSERT_EQ(appState.pageCode, pc::reservesLastMatch);
    ASSERT_NE(appState.page->getChild(), nullptr) << "the facts page is embedded";
    ASSERT_NE(store->currentMatch, nullptr);
    harness::frame();
    harness::saveScreenshot("reserves_lastMatch");
    EXPECT_TRUE(harness::showsText("Player Stats")) << "the reserves' tabs stay";
    ASSERT_TRUE(harness::clickText("Player Stats"));
    EXPECT_EQ(appState.pageCode, pc::reservesPlayerStats);
}

}  // namespace
