// The reserve squad's statistics used as a manager would on a generated world: a youth player of
// the reserves opens the youth academy, other names their player page, and a sort is kept when
// the page is left and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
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

// The reserve table as a manager meets it in the served games: a row for every club of the own
// club's reserve group and for nothing else. The tiny game's group has its 8 clubs, which its file
// fills up to 18 rows with entries of no club; the demo game's groups are full. The first place is
// boxed dark green and the last shown red, the others white.
class reserveTable : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copyNamed(std::string("reserve-table-") + GetParam(), GetParam());
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        store = appState.store;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    minne* store = nullptr;
};

struct rgb {
    int r, g, b;
};
bool near(const rgb& a, const rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

TEST_P(reserveTable, listsTheClubsOfTheOwnGroupOnlyWithTheLastPlaceBoxedRed)
{
    // The own club's group as the world makes it: the clubs of the world in the table that holds it.
    const reserveLeague* league = store->getReserveLeague();
    ASSERT_NE(league, nullptr);
    const int group = league->findTableOfClub(store->ownClub->getId());
    ASSERT_GE(group, 0);
    std::vector<std::string> expected;
    for (int column = 0; column < 18; ++column)
        if (const lag* club = findClubById(store->clubs.get(), league->getClubId(group, column)))
            expected.push_back(club->getName() + " Reserves");
    std::sort(expected.begin(), expected.end());

    appState.pageCode = -1;
    harness::openPage(pc::reservesStandings);
    ASSERT_EQ(appState.pageCode, pc::reservesStandings);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    harness::saveScreenshot(std::string("reserves_standings_") + GetParam());
    // A row is its place in the disc left of the team column; its name stands on the same line.
    std::map<int, std::string> names;
    for (const harness::shownText& t : texts)
        if (t.pageX > 80 && t.pageX < 100 && t.pageY > 135) names[t.pageY] = t.text;
    std::vector<int> places;
    std::vector<rgb> boxes;
    std::vector<std::string> shown;
    int lastLine = 0;
    for (const harness::shownText& t : texts) {
        if (t.pageX < 55 || t.pageX > 70 || t.pageY <= 135) continue;
        lastLine = std::max(lastLine, t.pageY);
        places.push_back(std::atoi(t.text.c_str()));
        const harness::rgba p = harness::pagePixel(64, t.pageY - 9);
        boxes.push_back({p.r, p.g, p.b});
        shown.push_back(names[t.pageY]);
        EXPECT_FALSE(names[t.pageY].empty()) << "place " << t.text << " has no club";
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    ASSERT_FALSE(places.empty());
    // The table ends under its last row: below it the page's darker background, not the fill of a
    // further row (between the number columns, clear of any text).
    const auto brightness = [](const harness::rgba& p) { return p.r + p.g + p.b; };
    const int inRow = brightness(harness::pagePixel(350, lastLine + 3));
    const int below = brightness(harness::pagePixel(350, lastLine + 18));
    EXPECT_GT(inRow, below + 25) << "a row without a club under place " << places.back();
    for (std::size_t n = 0; n < places.size(); ++n) {
        EXPECT_EQ(places[n], int(n) + 1) << "row " << n + 1;
        const rgb box = n == 0 ? rgb{0, 95, 5} : n + 1 == places.size() ? rgb{172, 30, 30} : rgb{255, 255, 255};
        EXPECT_TRUE(near(boxes[n], box)) << "place " << places[n] << ": " << boxes[n].r << "," << boxes[n].g << ","
                                         << boxes[n].b;
    }
}

INSTANTIATE_TEST_SUITE_P(served, reserveTable, testing::Values("tiny-2-signup", "small-1-served"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
