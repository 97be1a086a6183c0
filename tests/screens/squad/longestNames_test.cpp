// The squad pages on a world with names as long as the records carry them (126 characters for a
// club, 127 for a player's last name): no cell or label of theirs runs into the next text on its
// line, and a cut name still opens its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Texts closer than this to the next one on their line run into it.
constexpr float neighbourGap = 2.0f;

TEST(squadLongestNames, noTextOfTheSquadPagesRunsIntoItsNeighbour)
{
    ASSERT_TRUE(harness::logIn(storeWorld::named("tiny-1-longest")));
    minne* store = appState.store;
    ASSERT_EQ(store->ownClub->getName().size(), 126u);
    ASSERT_NE(store->ownPlayers, nullptr);
    // target: the page a cut name of the page opens (0: none checked).
    const struct {
        int32_t code;
        const char* name;
        int32_t target;
    } pages[] = {
        {pc::playerInfo, "player_info", pc::clubOverview},
        {pc::reservesPlayerStats, "reserves_stats", pc::playerRatings},
        {pc::reservesFixtures, "reserves_fixtures", pc::clubOverview},
        {pc::reservesStandings, "reserves_standings", pc::clubOverview},
        {pc::reservesLastMatch, "reserves_last_match", pc::playerRatings},
        {pc::teamSelection, "team_selection", 0},
        {pc::teamTactics, "team_tactics", 0},
        {pc::substitutions, "substitutions", 0},
        {pc::compareTeams, "compare_teams", 0},
        {pc::upcomingGames, "upcoming_games", 0},
        {pc::trainingSchedule, "training_schedule", 0},
        {pc::trainingTactic, "training_tactic", 0},
        {pc::trainingLog, "training_log", pc::playerRatings},
        {pc::ratingChanges, "rating_changes", pc::playerRatings},
        {pc::youthAcademy, "youth_academy", 0},
        {pc::scoutOverview, "scouting", 0},
        {pc::scoutResultsFirst, "scout_results", 0},
        {pc::financeOverview, "finances", 0},
        {pc::financeIncomeExpenses, "finance_income", 0},
        {pc::financeAllocate, "finance_allocate", 0},
        {pc::sponsorOffers, "sponsor_offers", 0},
    };
    // The selection pages show the week's first match.
    store->selectedMatch = 0;
    ASSERT_NE(store->getUpcomingFixture(0), nullptr);
    for (const auto& p : pages) {
        store->showPlayer(store->ownPlayers->getId());
        appState.pageCode = -1;
        harness::openPage(p.code);
        EXPECT_EQ(appState.pageCode, p.code) << p.name;
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, 0, 1024, 0, neighbourGap))
            ADD_FAILURE() << p.name << ": " << pair;
        // Nor does any text run past the page's right edge.
        for (const std::string& past : harness::textsPastRight(texts, 50, float(50 + appState.page->contentWidth)))
            ADD_FAILURE() << p.name << ": " << past;
        // The area's title (font 4 at 60, 55) stays inside the header bar and left of the texts
        // beside it there, such as a match header's lines a little above and below its baseline.
        for (const harness::shownText& title : texts) {
            if (title.font != 4 || title.pageX != 60 || title.pageY != 55) continue;
            const float end = title.pageX + measureText(title.text.c_str(), title.font);
            EXPECT_LE(end, float(50 + appState.page->contentWidth - 10)) << p.name << ": " << title.text;
            for (const harness::shownText& t : texts) {
                if (t.pageX > title.pageX && t.pageY > 30 && t.pageY < 70 && &t != &title) {
                    EXPECT_LE(end + neighbourGap, float(t.pageX)) << p.name << ": " << title.text << " | " << t.text;
                }
            }
        }
        // A reserve side's name is cut before its " Reserves", which stays whole: the area's
        // title and the reserve sides in the fixtures and the table.
        if (p.code >= pc::reservesPlayerStats && p.code < pc::reservesLastMatch) {
            int reserveSides = 0;
            for (const harness::shownText& t : texts) {
                bool longClub = false;
                for (const lag* c = store->clubs.get(); c && !longClub; c = c->next)
                    longClub = c->getName().size() > 100 && t.text.compare(0, 20, c->getName(), 0, 20) == 0;
                if (!longClub) continue;
                ++reserveSides;
                EXPECT_TRUE(t.text.size() > 12 && t.text.compare(t.text.size() - 12, 12, "... Reserves") == 0)
                    << p.name << ": " << t.text;
            }
            EXPECT_GE(reserveSides, 1) << p.name;
        }
        harness::saveScreenshot(std::string("squad_longest_") + p.name);
        if (!p.target) continue;
        std::string cut;
        for (const harness::shownText& t : harness::textsOfFrame())
            if (cut.empty() && t.pageY > 130 && t.text.size() > 3 && t.text.compare(t.text.size() - 3, 3, "...") == 0)
                cut = t.text;
        ASSERT_FALSE(cut.empty()) << p.name << ": a name cut with dots";
        EXPECT_TRUE(harness::clickText(cut)) << p.name;
        EXPECT_EQ(appState.pageCode, p.target) << p.name << ": " << cut;
    }
    harness::logOut();
}

}  // namespace
