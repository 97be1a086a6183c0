// The statistics tab and the complete lists on the medium world: a league's records and a cup's,
// the clubs by titles won (ties to the club that won first), the all-time scorers; the complete
// lists with every entry of the competition's list, scrollable, "No Club" for a player without a
// club, and their names leading to the players and clubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "leagueWorld.h"
#include "model/lag.h"
#include "model/gameText.h"
#include "model/listLoaders.h"
#include "screens/club/gfkLigaStats.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

class leagueStats : public loggedInTest {};

std::string clubName(int32_t id)
{
    const lag* club = findClubById(store().clubs, id);
    return club ? club->getName() : std::string();
}

TEST_F(leagueStats, aLeagueShowsItsRecordsTitlesAndScorers)
{
    const turnering* top = league(england, 0);
    open(top, pc::leagueStatistics);
    shot("league_statistics_league");
    const std::vector<std::string> labels = {"Biggest Win",
                                             "Highest Aggregate Score",
                                             "Most goals in a match",
                                             "Most points in one season",
                                             "Fewest points in one season",
                                             "Most goals scored in a season",
                                             "Most goals conceded in a season",
                                             "Fewest goals conceded in a season"};
    EXPECT_EQ(column(60, 195, 8), labels);
    // The biggest win: the score right-aligned at 285, the clubs and the season from 295.
    const int32_t home = top->getBiggestWinHomeClub();
    ASSERT_GE(home, 0);
    const std::string text = clubName(home) + "-" + clubName(top->getBiggestWinAwayClub()) +
                             seasonSuffixText(top->getBiggestWinStamp() / 100);
    EXPECT_TRUE(shownAt(text, 295, 195));
    // Its home club's name opens the club.
    harness::click(297, 190);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getId(), home);

    // Titles: the most first; of equal counts, the club whose first title comes first in the
    // history.
    open(top, pc::leagueStatistics);
    std::vector<std::pair<int32_t, int>> counts;  // in the order of the first title
    for (const tHistory* h = top->getHistory(); h; h = h->next) {
        auto it = std::find_if(counts.begin(), counts.end(), [h](const auto& c) { return c.first == h->getWinner(); });
        if (it == counts.end())
            counts.push_back({h->getWinner(), 1});
        else
            ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> expected;
    for (const auto& c : counts) expected.push_back(clubName(c.first));
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(column(60, 395, 10), expected);

    // The all-time scorers by their full names, at 474.
    const tStats* best = top->getStatsList(turnering::allTimeTopScorers);
    ASSERT_NE(best, nullptr);
    const std::vector<std::string> scorers = column(474, 395, 10);
    ASSERT_FALSE(scorers.empty());
    EXPECT_NE(scorers.front().find(' '), std::string::npos) << "first and last name";
    ASSERT_TRUE(clickShown(scorers.front()));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
}

TEST_F(leagueStats, aCupHasThreeRecordsAndLongerPanels)
{
    open(nationalCup(england), pc::leagueStatistics);
    shot("league_statistics_cup");
    EXPECT_EQ(column(60, 195, 4), (std::vector<std::string>{"Biggest Win", "Highest Aggregate Score",
                                                             "Most goals in a match"}));
    EXPECT_FALSE(pageShows("Most points in one season"));
    // The titles and scorers panels begin at 280.
    EXPECT_TRUE(shownAt("TOTAL TITLES WON", 60, 275));
}

TEST_F(leagueStats, theCompleteListShowsEveryEntryAndScrolls)
{
    // The first league's scorers: 30 entries, a player without a club fifth and a retired one
    // tenth.
    const turnering* top = league(england, 0);
    open(top, pc::leagueStatListFirst + 3);
    shot("league_statlist_scorers");
    const auto* page = dynamic_cast<const gfkLigaStatList*>(appState.page);
    ASSERT_NE(page, nullptr);
    int entries = 0;
    for (const tStats* e = top->getStatsList(turnering::leadingScorers); e; e = e->next) ++entries;
    EXPECT_EQ(page->getEntryCount(), entries);
    EXPECT_EQ(entries, 30);
    EXPECT_TRUE(pageShows("LEADING SCORERS"));
    EXPECT_TRUE(shownAt("No Club", 220, 195 + 20 * 4));
    EXPECT_TRUE(shownAt("31", 631, 195 + 20 * 4)) << "goals begin at 631";
    EXPECT_TRUE(shownAt("No Club", 220, 195 + 20 * 9));
    // "No Club" leads nowhere.
    const grafikkObj* before = appState.page;
    ASSERT_TRUE(clickShown("No Club"));
    EXPECT_EQ(appState.page, before);

    // Dragged to the bottom, the list shows its last entry (6 goals).
    EXPECT_FALSE(pageShows("6"));
    dragScrollBarToBottom();
    shot("league_statlist_scorers_end");
    EXPECT_TRUE(pageShows("6"));

    // A player's club opens the club; his name his page.
    const std::vector<harness::shownText> last = textsInBand(190, 700);
    std::string club;
    for (const harness::shownText& t : last)
        if (t.pageX == 220 && t.text != "No Club") club = t.text;
    ASSERT_FALSE(club.empty());
    ASSERT_TRUE(clickShown(club));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
}

TEST_F(leagueStats, aClubListShowsTwoDecimalsEndingAtItsColumn)
{
    const turnering* top = league(england, 0);
    open(top, pc::leagueStatListFirst);
    shot("league_statlist_goal_average");
    const tStats* first = top->getStatsList(turnering::highestGoalAverage);
    ASSERT_NE(first, nullptr);
    const std::string value = formatThousandths(first->getValue(), false);
    const std::vector<harness::shownText> row = textsInBand(195, 196);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].text, clubName(first->getId()));
    EXPECT_EQ(row[1].text, value);
    EXPECT_NEAR(row[1].pageX + measureText(value.c_str(), 3), 477, 1.0);
    ASSERT_TRUE(clickShown(row[0].text));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getId(), first->getId());
}

}  // namespace
