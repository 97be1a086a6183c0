// The league area's frame on the medium world, driven through the router: the tabs a league, a
// national cup and a European cup offer, the two choosers (their lists, and what a pick opens),
// an area the store cannot show, the history, the flag, and the frame embedded in another page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/pageTable.h"
#include "harness/drawnText.h"
#include "leagueWorld.h"
#include "model/nationTable.h"
#include "screens/club/gfkLigaFixtures.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

class leagueFrame : public loggedInTest {};

// The rows of a chooser's open list draw their texts 10 right of its x: the competition
// chooser's at 66, the area chooser's at 765.
constexpr int competitionListX = 66, areaListX = 765;

std::vector<std::string> listTexts(int x)
{
    std::vector<std::string> out;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX == x) out.push_back(t.text);
    return out;
}

// A click on a chooser's arrow icon, on the page as the last frame showed it.
void openList(int x, int y)
{
    harness::frame();
    harness::click(x, y);
}

bool clickListItem(int x, const std::string& text)
{
    for (const harness::shownText& t : harness::textsOfFrame()) {
        if (t.pageX != x || t.text != text) continue;
        harness::click(t.pageX + 3, t.pageY - 5);
        return true;
    }
    return false;
}

TEST_F(leagueFrame, aNationalCupHasNoStandingsTab)
{
    const std::vector<std::string> full = {"League Page", "Standings", "Results", "Fixtures",
                                           "Statistics",  "History",   "Finances"};
    open(league(england, 0), pc::leagueMainPage);
    EXPECT_EQ(tabLabels(), full);
    harness::saveScreenshot("league_frame_league");

    open(europeanCup(4), pc::leagueMainPage);
    EXPECT_EQ(tabLabels(), full) << "a European competition has its groups";

    open(nationalCup(england), pc::leagueMainPage);
    std::vector<std::string> six = full;
    six.erase(six.begin() + 1);
    EXPECT_EQ(tabLabels(), six);
    harness::saveScreenshot("league_frame_cup");
    // Results is the second tab of six.
    EXPECT_TRUE(harness::clickText("Results"));
    EXPECT_EQ(appState.pageCode, pc::leagueResults);
    EXPECT_EQ(store().currentCompetition, nationalCup(england));
    EXPECT_TRUE(harness::clickText("Fixtures"));
    EXPECT_EQ(appState.pageCode, pc::leagueFixtures);
    EXPECT_TRUE(harness::clickText("Finances"));
    EXPECT_EQ(appState.pageCode, pc::leaguePrizeMoney);
}

TEST_F(leagueFrame, theTabOfThePageShownBuildsItAnew)
{
    open(league(england, 1), pc::standings);
    // The builds are counted at the page table: a new page may well take the old one's address.
    static pageFactory tableMake = nullptr;
    static int builds = 0;
    tableMake = findPageRow(pc::standings)->make;
    builds = 0;
    replacePageFactory(pc::standings, pc::standings, [](int32_t code) {
        ++builds;
        return tableMake(code);
    });
    EXPECT_TRUE(harness::clickText("Standings"));
    replacePageFactory(pc::standings, pc::standings, nullptr);
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_EQ(builds, 1);
    // The complete lists stand under League Page, which leads to the league page.
    open(league(england, 0), pc::leagueStatListFirst + 3);
    EXPECT_TRUE(harness::clickText("League Page"));
    EXPECT_EQ(appState.pageCode, pc::leagueMainPage);
}

TEST_F(leagueFrame, theAreaChooserOffersTheOtherNationsByNameThenTheEuropeanCups)
{
    open(league(england, 0), pc::leagueMainPage);
    EXPECT_TRUE(shownAt(nationText(england, 1), 778, 103)) << "the area's name under its flag";
    openList(areaChooserX, areaChooserY);
    harness::frame();
    harness::saveScreenshot("league_frame_area_list");
    // The other nations with a top division on record with details, by name; the bare league of
    // a nation without clubs is not offered, nor the nation shown.
    std::vector<std::string> nations = {nationText(italy, 1), nationText(third, 1)};
    std::sort(nations.begin(), nations.end());
    nations.push_back("European Cups");
    EXPECT_EQ(listTexts(areaListX), nations);

    // Picked, a nation opens its top division on the tab that is open.
    ASSERT_TRUE(clickListItem(areaListX, nationText(italy, 1)));
    EXPECT_EQ(appState.pageCode, pc::leagueMainPage);
    EXPECT_EQ(store().currentCompetition, league(italy, 0));
    EXPECT_TRUE(pageShows(league(italy, 0)->getName()));

    // A European competition offers every nation, the European cups still last.
    open(europeanCup(5), pc::standings);
    EXPECT_TRUE(pageShows("European Cups"));
    openList(areaChooserX, areaChooserY);
    std::vector<std::string> all = {nationText(england, 1), nationText(italy, 1), nationText(third, 1)};
    std::sort(all.begin(), all.end());
    all.push_back("European Cups");
    EXPECT_EQ(listTexts(areaListX), all);
    ASSERT_TRUE(clickListItem(areaListX, "European Cups"));
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_EQ(store().currentCompetition, europeanCup(4)) << "the European cups open on the cup of format 4";
}

TEST_F(leagueFrame, theCompetitionChooserOffersTheAreasOtherCompetitions)
{
    open(league(england, 0), pc::standings);
    openList(competitionChooserX, competitionChooserY);
    harness::frame();
    harness::saveScreenshot("league_frame_competition_list");
    // Same nation, another id, with details, in the order of the competitions file.
    const std::vector<std::string> others = {league(england, 1)->getName(), nationalCup(england)->getName()};
    EXPECT_EQ(listTexts(competitionListX), others);

    // The Standings tab open, a cup without a table opens on its results.
    ASSERT_TRUE(clickListItem(competitionListX, nationalCup(england)->getName()));
    EXPECT_EQ(appState.pageCode, pc::leagueResults);
    EXPECT_EQ(store().currentCompetition, nationalCup(england));

    // From the cup's fixtures, another area's league opens on its fixtures.
    EXPECT_TRUE(harness::clickText("Fixtures"));
    EXPECT_EQ(appState.pageCode, pc::leagueFixtures);
    openList(areaChooserX, areaChooserY);
    ASSERT_TRUE(clickListItem(areaListX, nationText(third, 1)));
    EXPECT_EQ(appState.pageCode, pc::leagueFixtures);
    EXPECT_EQ(store().currentCompetition, league(third, 0));
}

TEST_F(leagueFrame, anAreaTheStoreCannotShowKeepsTheCompetition)
{
    // Without a European cup of format 4 the store finds nothing for "European Cups".
    turnering* cup = europeanCup(4);
    turnering* before = store().competitions;
    while (before && before->next != cup) before = before->next;
    ASSERT_NE(before, nullptr);
    before->next = cup->next;

    open(league(italy, 1), pc::leagueHistory);
    const grafikkObj* page = appState.page;
    openList(areaChooserX, areaChooserY);
    const bool picked = clickListItem(areaListX, "European Cups");
    harness::frame();
    before->next = cup;
    ASSERT_TRUE(picked);
    EXPECT_EQ(appState.page, page) << "the page stays";
    EXPECT_EQ(appState.pageCode, pc::leagueHistory);
    EXPECT_EQ(store().currentCompetition, league(italy, 1));
}

TEST_F(leagueFrame, theHistoryShowsEachPageWithItsCompetition)
{
    open(league(england, 1), pc::standings);
    openList(competitionChooserX, competitionChooserY);
    ASSERT_TRUE(clickListItem(competitionListX, league(england, 0)->getName()));
    EXPECT_EQ(store().currentCompetition, league(england, 0));
    EXPECT_TRUE(harness::clickText("History"));

    harness::openPage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_EQ(store().currentCompetition, league(england, 0));
    harness::openPage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::standings);
    EXPECT_EQ(store().currentCompetition, league(england, 1));
    EXPECT_TRUE(pageShows(league(england, 1)->getName()));
    harness::openPage(pc::forward);
    harness::openPage(pc::forward);
    EXPECT_EQ(appState.pageCode, pc::leagueHistory);
    EXPECT_EQ(store().currentCompetition, league(england, 0));
}

TEST_F(leagueFrame, theAreaFlagStandsAboveItsName)
{
    // England's flag: a red cross on white, its middle 54 below the top at x 797.
    open(league(england, 0), pc::leagueMainPage);
    const harness::rgba red = harness::pagePixel(797, 54);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 60);
    const harness::rgba white = harness::pagePixel(770, 40);
    EXPECT_GT(white.g, 200);
    // The European cups have no flag: the header shows through.
    open(europeanCup(4), pc::leagueMainPage);
    const harness::rgba header = harness::pagePixel(770, 40);
    EXPECT_LT(header.g, 120);
}

TEST_F(leagueFrame, anEmbeddedListShowsNoFrame)
{
    store().currentCompetition = league(england, 0);
    gfkLigaFixtures* list = new gfkLigaFixtures(gfkLigaFixtures::resultsMode);
    list->setEmbedded();
    list->setListPosition(60, 115);
    harness::installPage(list, pc::friendlyResults, false);
    harness::frame();
    harness::saveScreenshot("league_frame_embedded");
    EXPECT_TRUE(tabLabels().empty());
    EXPECT_FALSE(pageShows(league(england, 0)->getName()));
    EXPECT_FALSE(pageShows("England"));
    // The friendlies step by week; the last played week opens.
    ASSERT_GE(list->getShownRound(), 1);
    EXPECT_TRUE(pageShows("Week " + std::to_string(list->getShownRound())));
    EXPECT_TRUE(pageShows("RESULTS"));
    // The header's choosers are not there: a press on their icons does nothing.
    openList(areaChooserX, areaChooserY);
    openList(competitionChooserX, competitionChooserY);
    EXPECT_EQ(appState.page, list);
    // Back to a week with friendlies (a week may have none); a played friendly's score opens its
    // match facts.
    auto findDash = [] {
        for (const harness::shownText& t : textsInBand(115 + 40, 700))
            if (t.text == "-") return t;
        return harness::shownText();
    };
    harness::shownText dash = findDash();
    for (int step = 0; dash.text.empty() && step < 60 && clickShown("Previous"); ++step) dash = findDash();
    ASSERT_EQ(dash.text, "-");
    harness::click(dash.pageX + 2, dash.pageY - 5);
    EXPECT_EQ(appState.pageCode, pc::matchFacts);
}

}  // namespace
