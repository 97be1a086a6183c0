// The standings page on the medium world: a league's table in the order of the stored positions
// with its zones coloured by place, and the European cups' group tables of a season (the
// tie-breaks, a short last run, no draw yet, more groups than letters); names open their clubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "leagueWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "screens/club/gfkStandings.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

// The group rows the generator crafted for the first European cup: two seasons back three groups
// hanging on each tie-break and a thirteenth row; three seasons back 27 groups.
constexpr int tieBreakSeasonsBack = 2, manyGroupsSeasonsBack = 3;

class standings : public loggedInTest {};

struct rgb {
    int r, g, b;
};
const rgb darkGreen{0, 95, 5}, green{20, 120, 20}, yellow{225, 225, 21}, red{172, 30, 30}, white{255, 255, 255};

// The fill of the position disc of the nth row shown (above its number, clear of the digits of
// any colour).
rgb discColour(int row)
{
    const harness::rgba p = harness::pagePixel(64, 183 + 20 * row);
    return {p.r, p.g, p.b};
}

bool near(const rgb& a, const rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

// The names in the team column (x 90, or 120 in group mode), top to bottom.
std::vector<std::string> teamColumn(int x)
{
    std::vector<std::string> out;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX == x && t.pageY > 180 && !t.text.empty()) out.push_back(t.text);
    return out;
}

std::string clubName(int32_t id)
{
    const lag* club = findClubById(store().clubs, id);
    return club ? club->getName() : std::string();
}

TEST_F(standings, aLeagueListsItsClubsByStoredPositionWithZonesByPlace)
{
    const turnering* second = league(england, 1);
    ASSERT_EQ(second->getTeamCount(), 16);
    ASSERT_EQ(second->getPromotionPlaces(), 2);
    ASSERT_EQ(second->getPromotionPlayOffPlaces(), 4);
    ASSERT_EQ(second->getRelegationPlaces(), 0);
    ASSERT_EQ(second->getRelegationPlayOffPlaces(), 0);
    open(second, pc::standings);
    shot("league_standings_16");

    std::vector<const lag*> clubs;
    for (const lag* c = store().clubs; c; c = c->next)
        if (isClubInLeague(c, second)) clubs.push_back(c);
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const lag* a, const lag* b) { return a->getLeaguePosition() < b->getLeaguePosition(); });
    std::vector<std::string> names;
    for (const lag* c : clubs) names.push_back(c->getName());
    EXPECT_EQ(teamColumn(90), names);

    // First, promotion (1 more) and play-off (4); the lowest division relegates none.
    const rgb zones[16] = {darkGreen, green, yellow, yellow, yellow, yellow, white, white,
                           white,     white, white,  white,  white,  white,  white, white};
    for (int row = 0; row < 16; ++row) EXPECT_TRUE(near(discColour(row), zones[row])) << "row " << row + 1;

    // A club's name opens its club.
    ASSERT_TRUE(clickShown(names[3]));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getId(), clubs[3]->getId());

    // The top division has no promotion: only its first is marked above the relegation places.
    const turnering* top = league(england, 0);
    ASSERT_EQ(top->getRelegationPlaces(), 3);
    open(top, pc::standings);
    shot("league_standings_20");
    EXPECT_TRUE(near(discColour(0), darkGreen));
    for (int row = 1; row < 17; ++row) EXPECT_TRUE(near(discColour(row), white)) << "row " << row + 1;
    for (int row = 17; row < 20; ++row) EXPECT_TRUE(near(discColour(row), red)) << "row " << row + 1;

    // A top division with 2 relegation places and 1 relegation play-off place: the 18th yellow, the
    // 19th and 20th red.
    const turnering* playOff = league(third, 0);
    ASSERT_EQ(playOff->getRelegationPlaces(), 2);
    ASSERT_EQ(playOff->getRelegationPlayOffPlaces(), 1);
    open(playOff, pc::standings);
    shot("league_standings_relegation_play_off");
    EXPECT_TRUE(near(discColour(0), darkGreen));
    for (int row = 1; row < 17; ++row) EXPECT_TRUE(near(discColour(row), white)) << "row " << row + 1;
    EXPECT_TRUE(near(discColour(17), yellow));
    for (int row = 18; row < 20; ++row) EXPECT_TRUE(near(discColour(row), red)) << "row " << row + 1;
}

TEST_F(standings, groupsRankOnPointsGoalDifferenceGoalsAndFileOrder)
{
    const int season = store().gameInfo->getSeason();
    gameTime earlier(season - tieBreakSeasonsBack, store().gameInfo->getWeek());
    open(europeanCup(4), pc::standings);
    shot("league_standings_tie_breaks");
    const auto* page = dynamic_cast<const gfkStandings*>(appState.page);
    ASSERT_NE(page, nullptr);
    // Thirteen rows: three groups; the last row is no group.
    EXPECT_EQ(page->getGroupCount(), 3);
    EXPECT_EQ(page->getLineCount(), 6 * 3 - 1);
    EXPECT_TRUE(pageShows("Group A"));
    EXPECT_TRUE(pageShows("Group C"));
    EXPECT_FALSE(pageShows("Group D"));

    // The generator's rows in file order were clubs 1-12 (group A's fourth club unknown):
    // A: equal points, goal difference and goals for the second and third, the file order decides;
    // B: equal points, goal difference decides; C: equal points and goal difference, goals decide.
    std::vector<int32_t> ids;
    for (const lag* c = store().clubs; c && ids.size() < 13; c = c->next) ids.push_back(c->getId());
    // The unknown club's row (group A's fourth) shows its figures without a name.
    const std::vector<std::string> expected = {
        clubName(ids[1]), clubName(ids[2]), clubName(ids[0]),
        clubName(ids[6]), clubName(ids[4]), clubName(ids[3]), clubName(ids[5]),
        clubName(ids[10]), clubName(ids[8]), clubName(ids[7]), clubName(ids[9]),
    };
    EXPECT_EQ(teamColumn(120), expected);
    EXPECT_FALSE(pageShows(clubName(ids[11]))) << "the thirteenth row";
    // The places in the discs: every place once per group; first dark green, second green.
    EXPECT_TRUE(near(discColour(1), darkGreen));
    EXPECT_TRUE(near(discColour(2), green));
    EXPECT_TRUE(near(discColour(3), white));
    EXPECT_TRUE(near(discColour(4), white));

    // The unknown club's row answers no press; a heading neither; a known club opens its page.
    const grafikkObj* before = appState.page;
    harness::click(150, 180 + 20 * 4 + 10);
    EXPECT_EQ(appState.page, before);
    ASSERT_TRUE(clickShown("Group B"));
    EXPECT_EQ(appState.page, before);
    ASSERT_TRUE(clickShown(clubName(ids[4])));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getId(), ids[4]);
}

TEST_F(standings, aSeasonWithoutGroupRowsSaysTheDrawIsNotMade)
{
    gameTime first(1, 1);
    open(europeanCup(5), pc::standings);
    shot("league_standings_no_draw");
    EXPECT_TRUE(pageShows("GROUP STANDINGS"));
    EXPECT_TRUE(shownAt("Group draw not made", 70, 215));
}

TEST_F(standings, pastTwentySixGroupsAGroupShowsItsNumber)
{
    gameTime earlier(store().gameInfo->getSeason() - manyGroupsSeasonsBack, store().gameInfo->getWeek());
    open(europeanCup(4), pc::standings);
    const auto* page = dynamic_cast<const gfkStandings*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getGroupCount(), 27);
    EXPECT_FALSE(pageShows("Group 27")) << "below the rows shown";
    dragScrollBarToBottom();
    shot("league_standings_27_groups");
    EXPECT_TRUE(pageShows("Group 27"));
    EXPECT_TRUE(pageShows("Group Z"));
    EXPECT_FALSE(pageShows("Group -"));
}

TEST_F(standings, theHistoryKeepsTheScrollPosition)
{
    gameTime earlier(store().gameInfo->getSeason() - manyGroupsSeasonsBack, store().gameInfo->getWeek());
    open(europeanCup(4), pc::standings);
    dragScrollBarToBottom();
    ASSERT_TRUE(pageShows("Group 27"));
    EXPECT_TRUE(harness::clickText("History"));
    harness::openPage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_TRUE(pageShows("Group 27"));
    EXPECT_FALSE(pageShows("Group A"));
}

}  // namespace
