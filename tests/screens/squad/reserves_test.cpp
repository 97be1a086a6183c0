// The reserve squad's statistics used as a manager would on a generated world: a youth player of
// the reserves opens the youth academy, other names their player page, and a sort is kept when
// the page is left and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listSorting.h"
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
    std::vector<float> averages;
    for (const qvReservesPlayer* r : page->getRows()) averages.push_back(r->getStats() ? r->getStats()->getAverageRating() : 0);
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
