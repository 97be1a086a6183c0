// The demo game's first division as its manager reaches it: through the league area's chooser
// from a lower division and from the national cup, through the round label of the team
// selection's header, and back to it through the history. Competition 1 is the friendlies', so a
// league that took that id would open the friendlies' results or leave the page as it was.
#include <gtest/gtest.h>

#include <string>

#include "leagueWorld.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

// The x at which the competition chooser's open list draws its rows' texts.
constexpr int competitionListX = 66;

const char* const firstDivision = "Elfin League 1";

class demoGameFirstDivision : public testing::Test {
protected:
    // The run command's game as the local server serves it to the demo account, whose club plays
    // in the first division.
    void SetUp() override
    {
        ASSERT_TRUE(harness::logIn(storeWorld::copyNamed("first-division-" + std::string(
            testing::UnitTest::GetInstance()->current_test_info()->name()), "small-1-served")));
        ASSERT_NE(store().ownLeague, nullptr);
        ASSERT_EQ(store().ownLeague->getName(), firstDivision);
    }
    void TearDown() override { logOut(); }

    static turnering* named(const std::string& name)
    {
        for (turnering* t = store().competitions; t; t = t->next)
            if (t->getName() == name) return t;
        ADD_FAILURE() << "no competition " << name;
        return nullptr;
    }
    // Opens the chooser by its icon and picks the competition by its name in the list.
    static bool choose(const std::string& name)
    {
        harness::frame();
        harness::click(competitionChooserX, competitionChooserY);
        for (const harness::shownText& t : harness::textsOfFrame()) {
            if (t.pageX != competitionListX || t.text != name) continue;
            harness::click(t.pageX + 3, t.pageY - 5);
            harness::frame();
            return true;
        }
        return false;
    }
    static void expectFirstDivisionShown(int32_t code)
    {
        EXPECT_EQ(appState.pageCode, code) << "the page code (" << pc::friendlyResults << ": the friendlies' results)";
        const turnering* shown = store().currentCompetition;
        EXPECT_EQ(shown ? shown->getName() : "no competition", firstDivision);
        EXPECT_TRUE(pageShows(firstDivision)) << "the page shows the first division's name";
    }
};

TEST_F(demoGameFirstDivision, theChooserOpensItFromTheLowerDivisionAndTheCup)
{
    for (const char* from : {"Lorcor League 2", "Wilzan Cup"}) {
        SCOPED_TRACE(from);
        open(named(from), pc::leagueMainPage);
        ASSERT_TRUE(pageShows(from));
        ASSERT_TRUE(choose(firstDivision));
        expectFirstDivisionShown(pc::leagueMainPage);
    }
    shot("first_division_from_the_chooser");
}

TEST_F(demoGameFirstDivision, theTeamSelectionsRoundLabelOpensIt)
{
    // The week's one match, chosen on the upcoming games by a click on its row.
    harness::openPage(pc::upcomingGames);
    harness::click(700, 152);
    harness::frame();
    ASSERT_EQ(appState.pageCode, pc::teamSelection);
    shot("first_division_team_selection_header");
    ASSERT_TRUE(harness::clickText("Elfin L1"));
    harness::frame();
    expectFirstDivisionShown(pc::leagueMainPage);
    shot("first_division_from_the_round_label");
}

TEST_F(demoGameFirstDivision, backFromAnotherLeagueShowsItAgain)
{
    open(store().ownLeague, pc::standings);
    ASSERT_TRUE(choose("Lorcor League 2"));
    ASSERT_EQ(store().currentCompetition, named("Lorcor League 2"));
    harness::openPage(pc::back);
    expectFirstDivisionShown(pc::standings);
    shot("first_division_back_to_its_standings");
}

}  // namespace
