// The history and prize-money tabs on the medium world: seasons in the reverse of the file's order,
// a cup final's extra time and shoot-outs, a league's top scorers, the names' links; the prize
// rows of a 20-club league, of a national cup of eight rounds and of the two European formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagueWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "screens/club/gfkLeagueFinance.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

class leagueHistoryPrizes : public loggedInTest {};

TEST_F(leagueHistoryPrizes, aCupsHistoryRunsFromTheFilesLastSeasonWithItsFinals)
{
    // The cup's history in file order: seasons 1, 5 (a second entry of the latest season), 2, 3,
    // 4, 5; the finals of seasons 1-4 went to extra time, a 4-3 shoot-out, normal time and a 5-4
    // shoot-out, season 5 to extra time again.
    const turnering* cup = nationalCup(england);
    open(cup, pc::leagueHistory);
    shot("league_history_cup");
    EXPECT_TRUE(shownAt("SCORE IN FINAL", 430, 175));
    EXPECT_EQ(column(60, 195, 6), (std::vector<std::string>{"Season 5", "Season 4", "Season 3", "Season 2",
                                                             "Season 5", "Season 1"}));
    const std::vector<std::string> finals = column(430, 195, 6);
    ASSERT_EQ(finals.size(), 6u);
    const auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(endsWith(finals[0], "  (a.e.t)")) << finals[0];
    EXPECT_TRUE(endsWith(finals[1], "  (5-4 on pens)")) << finals[1];
    EXPECT_EQ(finals[2].find('('), std::string::npos) << finals[2];
    EXPECT_TRUE(endsWith(finals[3], "  (4-3 on pens)")) << finals[3];
    EXPECT_TRUE(endsWith(finals[5], "  (a.e.t)")) << finals[5];

    // The winner's name opens the club; the runner-up's too.
    const std::vector<std::string> winners = column(130, 195, 1);
    ASSERT_EQ(winners.size(), 1u);
    ASSERT_TRUE(clickShown(winners[0]));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getName(), winners[0]);
}

TEST_F(leagueHistoryPrizes, aLeaguesHistoryNamesItsTopScorers)
{
    const turnering* top = league(england, 0);
    open(top, pc::leagueHistory);
    shot("league_history_league");
    EXPECT_TRUE(shownAt("TOP SCORER", 430, 175));
    const std::vector<std::string> scorers = column(430, 195, 6);
    ASSERT_FALSE(scorers.empty());
    const std::string& first = scorers.front();
    EXPECT_NE(first.find(", "), std::string::npos);
    EXPECT_EQ(first.compare(first.size() - 6, 6, " goals"), 0) << first;
    ASSERT_TRUE(clickShown(first));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
}

const gfkLeagueFinance* financePage()
{
    const auto* page = dynamic_cast<const gfkLeagueFinance*>(appState.page);
    EXPECT_NE(page, nullptr);
    return page;
}

std::vector<std::string> prizeLabels()
{
    std::vector<std::string> out;
    if (const gfkLeagueFinance* page = financePage())
        for (const gfkLeagueFinance::moneyRow& row : page->getPrizeRows()) out.push_back(row.label);
    return out;
}

TEST_F(leagueHistoryPrizes, prizeRowsFollowTheCompetitionsKind)
{
    // A 20-club league: a row per place, "1st" to "20th", all in view.
    open(league(england, 0), pc::leaguePrizeMoney);
    shot("league_prizes_league");
    std::vector<std::string> places = prizeLabels();
    ASSERT_EQ(places.size(), 20u);
    EXPECT_EQ(places.front(), "1st");
    EXPECT_EQ(places[1], "2nd");
    EXPECT_EQ(places[2], "3rd");
    EXPECT_EQ(places.back(), "20th");
    EXPECT_TRUE(pageShows("1st"));
    EXPECT_TRUE(pageShows("20th"));
    EXPECT_TRUE(pageShows("Broadcasting flat fee:"));
    EXPECT_TRUE(pageShows("TV appearances fee:"));
    // The first place's share exceeds the last's.
    const auto& rows = financePage()->getPrizeRows();
    EXPECT_GT(rows.front().amount, rows.back().amount);
    EXPECT_GT(rows.back().amount, 0);

    // A national cup of eight rounds: winner, runner-up and its seven earlier rounds, latest first.
    open(nationalCup(england), pc::leaguePrizeMoney);
    shot("league_prizes_cup");
    EXPECT_EQ(prizeLabels(), (std::vector<std::string>{"Winner:", "Runner-up:", " Semi-finals", " Quarter-finals",
                                                        " Round 5", " Round 4", " Round 3", " Round 2", " Round 1"}));
    EXPECT_TRUE(pageShows("Runner-up:"));
    EXPECT_FALSE(pageShows("Broadcasting flat fee:"));

    // The European formats: a second knockout round only for format 5.
    const std::vector<std::string> european = {"Winner:",
                                               "Runner-up:",
                                               "Semi-finals:",
                                               "Quarter-finals:",
                                               "First knockout round:",
                                               "Group stage:",
                                               "Performance bonus (Win):",
                                               "Performance bonus (Draw):"};
    open(europeanCup(4), pc::leaguePrizeMoney);
    shot("league_prizes_european_4");
    EXPECT_EQ(prizeLabels(), european);
    EXPECT_EQ(financePage()->getPrizeRows().front().amount, 7000) << "thousands of euro";
    EXPECT_TRUE(pageShows("7 000 000"));
    EXPECT_TRUE(pageShows("Match bonus (Television):"));
    EXPECT_TRUE(pageShows("Performance bonus (Draw):"));
    open(europeanCup(5), pc::leaguePrizeMoney);
    shot("league_prizes_european_5");
    std::vector<std::string> five = european;
    five.insert(five.begin() + 4, "Second knockout round:");
    EXPECT_EQ(prizeLabels(), five);
}

}  // namespace
