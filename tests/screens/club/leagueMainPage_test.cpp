// The league page on the medium world: the info panel's places in words (promotion counting one
// place for any play-off, relegation every relegation play-off place), rounds and champions; the
// statistics lists with their links to clubs, players and the complete lists, "No Club" for a
// player without one; a cup's four panels and its rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagueWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/nationTable.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

// The info panel's value columns: the first's values end at 250, the second's begin at 470, the
// third's end at 770; rows 195, 215 and 235 below the top.
constexpr int secondValueX = 470;

class leagueMainPage : public loggedInTest {};

// The value drawn on the row of a label (the text after the label at the same baseline).
std::string valueOf(const std::string& label)
{
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text == label && texts[i].pageX >= 0) return texts[i + 1].text;
    return std::string();
}

TEST_F(leagueMainPage, theInfoPanelNamesThePlacesInWords)
{
    struct placesCase {
        int nation, level;
        const char* promotion;
        const char* relegation;
    };
    // clang-format off
    const placesCase cases[] = {
        {england, 1, "Three teams", "None"},         // 2 direct and play-offs; the lowest division
        {england, 0, "None",        "Three teams"},
        {third,   0, "None",        "Three teams"},  // 2 direct and 1 play-off place
        {third,   1, "Three teams", "None"},         // 2 direct and 1 play-off place
        {italy,   0, "None",        "Three teams"},  // no play-off
        {italy,   1, "Three teams", "None"},
    };
    // clang-format on
    for (const placesCase& c : cases) {
        const turnering* shown = league(c.nation, c.level);
        open(shown, pc::leagueMainPage);
        EXPECT_EQ(valueOf("Promotion:"), c.promotion) << shown->getName();
        EXPECT_EQ(valueOf("Relegation:"), c.relegation) << shown->getName();
    }

    // The top division of 20 clubs has played 28 of its 38 rounds before this week.
    const turnering* top = league(england, 0);
    open(top, pc::leagueMainPage);
    shot("league_main_league");
    EXPECT_EQ(valueOf("No. of teams:"), "20");
    EXPECT_EQ(valueOf("Level:"), "1");
    EXPECT_EQ(valueOf("Country:"), nationText(england, 1));
    EXPECT_EQ(valueOf("No. of Rounds:"), "38");
    EXPECT_EQ(valueOf("Rounds played:"), "28");
    // The latest season's winner, which opens its club.
    const lag* champion = findClubById(store().clubs, top->getLatestWinner());
    ASSERT_NE(champion, nullptr);
    EXPECT_TRUE(shownAt(champion->getName(), secondValueX, 195));
    ASSERT_TRUE(clickShown(champion->getName()));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getId(), champion->getId());
}

TEST_F(leagueMainPage, theListsLeadToClubsPlayersAndTheCompleteLists)
{
    // The first league's lists are longer than its panels: each shows its link.
    const turnering* top = league(england, 0);
    open(top, pc::leagueMainPage);
    for (const char* title : {"HIGHEST GOAL AVG.", "MOST CLEAN SHEETS", "FORM TABLE", "LEADING SCORERS",
                              "HIGHEST AVERAGE RATING"})
        EXPECT_TRUE(pageShows(title)) << title;
    int links = 0;
    for (const std::string& t : pageTexts()) links += t == "(Click here for complete list)";
    EXPECT_EQ(links, 5);
    // The fifth scorer has no club.
    const std::vector<harness::shownText> scorers = textsInBand(480, 680);
    int noClub = 0;
    for (const harness::shownText& t : scorers) noClub += t.text == "No Club" && t.pageX == 50 + 145;
    EXPECT_EQ(noClub, 1);
    EXPECT_TRUE(shownAt("No Club", 50 + 145, 480 + 15 + 20 * 4));
    // ... and that text leads nowhere.
    const grafikkObj* before = appState.page;
    ASSERT_TRUE(clickShown("No Club"));
    EXPECT_EQ(appState.page, before);

    // The link under the scorers opens their complete list (423), under League Page.
    const std::vector<harness::shownText> under = textsInBand(480 + 15 + 20 * 9, 480 + 15 + 20 * 9 + 1);
    ASSERT_FALSE(under.empty());
    harness::click(under.front().pageX + 3, under.front().pageY - 5);
    EXPECT_EQ(appState.pageCode, pc::leagueStatListFirst + 3);
    EXPECT_EQ(tabLabels().front(), "League Page");

    // A club of the goal-average panel opens its club; a scorer his player page.
    open(top, pc::leagueMainPage);
    const std::vector<harness::shownText> clubs = textsInBand(295, 296);
    ASSERT_FALSE(clubs.empty());
    const std::string club = clubs.front().text;
    ASSERT_TRUE(clickShown(club));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getName(), club);
    open(top, pc::leagueMainPage);
    const std::vector<harness::shownText> first = textsInBand(495, 496);
    ASSERT_FALSE(first.empty());
    harness::click(first.front().pageX + 3, first.front().pageY - 5);
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
}

TEST_F(leagueMainPage, aShortListShowsNoLink)
{
    // The other leagues' lists hold fewer entries than the panels have rows.
    const turnering* other = league(italy, 1);
    open(other, pc::leagueMainPage);
    shot("league_main_short_lists");
    const tStats* e = other->getStatsList(turnering::highestGoalAverage);
    int count = 0;
    for (; e; e = e->next) ++count;
    ASSERT_LT(count, 7);
    const std::vector<harness::shownText> under = textsInBand(280 + 15 + 20 * 7, 280 + 15 + 20 * 7 + 1);
    for (const harness::shownText& t : under) EXPECT_NE(t.text, "(Click here for complete list)") << t.pageX;
}

TEST_F(leagueMainPage, aCupShowsFourListsAndItsRounds)
{
    open(nationalCup(england), pc::leagueMainPage);
    shot("league_main_cup");
    EXPECT_FALSE(pageShows("FORM TABLE"));
    EXPECT_FALSE(pageShows("Promotion:"));
    EXPECT_TRUE(pageShows("HIGHEST GOAL AVG."));
    EXPECT_TRUE(pageShows("HIGHEST AVERAGE RATING"));
    EXPECT_EQ(valueOf("Country:"), nationText(england, 1));
    EXPECT_EQ(valueOf("No. of Rounds:"), "8") << "a cup of eight rounds";

    open(europeanCup(5), pc::leagueMainPage);
    shot("league_main_european");
    EXPECT_EQ(valueOf("Country:"), "European Competition");
    EXPECT_EQ(valueOf("No. of Rounds:"), "6");
}

}  // namespace
