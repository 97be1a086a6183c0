// Results and fixtures of the league area on the medium world (the 36th week of the 6th season):
// the round each mode opens on, at the season's start and after its end; stepping with "Previous"
// and "Next"; play-off rounds after a league's last round under their play-off names, also those
// a lower division hosts; the European group rounds' headings; two-legged ties' aggregates with
// the away-goals mark; the extra-time and penalty icons beside the winner; names and scores
// leading to the club and match-facts pages; the round kept in the page history. On the demo game,
// a division's round lists its own matches only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "leagueWorld.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "screens/club/gfkLigaFixtures.h"

namespace {

namespace pc = pageCode;
using namespace leagueWorld;

// The list's x and the top of its title band; the navigation row lies 20 below the band, the
// match rows from 40 below it.
constexpr int L = 60, T = 160;
constexpr int navigationBaseline = T + 34;
int rowBaseline(int row) { return T + 55 + 20 * row; }

class leagueFixtures : public loggedInTest {};

const gfkLigaFixtures* page()
{
    const auto* shown = dynamic_cast<const gfkLigaFixtures*>(appState.page);
    EXPECT_NE(shown, nullptr);
    return shown;
}

// The label of the round in the navigation row ("Round 28", a cup round's or a play-off's name).
std::string roundLabel()
{
    for (const harness::shownText& t : textsInBand(navigationBaseline, navigationBaseline + 1))
        if (t.text != "Previous" && t.text != "Next") return t.text;
    return std::string();
}

// The texts drawn on a match row, left to right as drawn.
std::vector<std::string> rowTexts(int row)
{
    std::vector<std::string> out;
    for (const harness::shownText& t : textsInBand(rowBaseline(row), rowBaseline(row) + 1)) out.push_back(t.text);
    return out;
}

bool step(const char* which) { return clickShown(which); }

TEST_F(leagueFixtures, eachModeOpensOnItsRoundAndStepsThroughTheRounds)
{
    // The 16-club division plays its 29th round this week.
    const turnering* second = league(england, 1);
    open(second, pc::leagueResults);
    shot("league_results_round");
    ASSERT_EQ(page()->getNextRound(), 29);
    EXPECT_EQ(page()->getShownRound(), 28);
    EXPECT_TRUE(shownAt("RESULTS", L + 10, T + 14));
    EXPECT_TRUE(shownAt("Round 28", L + 370, navigationBaseline));
    EXPECT_TRUE(shownAt("Previous", L + 14, navigationBaseline));
    EXPECT_TRUE(shownAt("Next", L + 749, navigationBaseline));
    // Eight matches of sixteen clubs, each played with its score.
    EXPECT_EQ(page()->getRowCount(), 8);
    const std::vector<std::string> first = rowTexts(0);
    ASSERT_EQ(first.size(), 5u) << "home, dash, away and the two scores";

    open(second, pc::leagueFixtures);
    shot("league_fixtures_round");
    EXPECT_EQ(page()->getShownRound(), 29);
    EXPECT_TRUE(shownAt("FIXTURES", L + 10, T + 14));
    EXPECT_EQ(rowTexts(0).size(), 3u) << "no scores before the match";

    // Back to the first round: neither "Previous" nor its arrow.
    while (page()->getShownRound() > 1 && step("Previous")) {
    }
    EXPECT_EQ(page()->getShownRound(), 1);
    EXPECT_TRUE(shownAt("Round 1", L + 373, navigationBaseline));
    EXPECT_FALSE(pageShows("Previous"));
    EXPECT_TRUE(pageShows("RESULTS")) << "a round before the next one is a result";
    shot("league_fixtures_first_round");
}

TEST_F(leagueFixtures, playOffRoundsFollowTheLastLeagueRoundUnderTheirNames)
{
    // The promotion play-off (stored as rounds 91-93) follows the 30 rounds of the division.
    const turnering* second = league(england, 1);
    open(second, pc::leagueFixtures);
    ASSERT_EQ(page()->getLastRound(), 33);
    while (page()->getShownRound() < 31 && step("Next")) {
    }
    ASSERT_EQ(page()->getShownRound(), 31);
    shot("league_fixtures_play_off");
    EXPECT_EQ(roundLabel(), "Play Off Semi-Final - First Leg");
    // Clubs not yet known show the places they stand for; those names lead nowhere.
    EXPECT_EQ(page()->getRowCount(), 2);
    const grafikkObj* before = appState.page;
    harness::click(L + 300, rowBaseline(0) - 5);
    EXPECT_EQ(appState.page, before);
    ASSERT_TRUE(step("Next"));
    ASSERT_TRUE(step("Next"));
    EXPECT_EQ(roundLabel(), "Play Off Final");
    EXPECT_FALSE(pageShows("Next")) << "the last round";

    // The lower division of a promotion/relegation play-off shows the ties after its own 30 rounds.
    const turnering* lower = league(third, 1);
    open(lower, pc::leagueFixtures);
    EXPECT_EQ(page()->getLastRound(), 32);
    while (page()->getShownRound() < 31 && step("Next")) {
    }
    EXPECT_EQ(roundLabel(), "Promotion/Relegation Play Off Leg 1");
    // The division above numbers them after its 38 rounds.
    open(league(third, 0), pc::leagueFixtures);
    EXPECT_EQ(page()->getLastRound(), 40);
}

TEST_F(leagueFixtures, theSeasonsStartAndEnd)
{
    const int season = store().gameInfo->getSeason();
    const turnering* top = league(england, 0);
    {
        gameTime start(season, 1);
        open(top, pc::leagueResults);
        shot("league_results_none_played");
        EXPECT_EQ(page()->getShownRound(), -1);
        EXPECT_TRUE(shownAt("No matches played", L + 10, T + 55));
        EXPECT_TRUE(pageShows("RESULTS"));
        open(top, pc::leagueFixtures);
        EXPECT_EQ(page()->getShownRound(), 1);
    }
    {
        gameTime after(season, 99);
        open(top, pc::leagueResults);
        EXPECT_EQ(page()->getShownRound(), 38) << "the last round";
        EXPECT_TRUE(pageShows("RESULTS"));
        EXPECT_FALSE(pageShows("Next"));
        open(top, pc::leagueFixtures);
        shot("league_fixtures_none_left");
        EXPECT_EQ(page()->getShownRound(), -1);
        EXPECT_TRUE(shownAt("There are no remaining fixtures", L + 10, T + 55));
        EXPECT_TRUE(pageShows("FIXTURES"));
    }
}

TEST_F(leagueFixtures, twoLeggedTiesShowTheAggregateAndGroupRoundsTheirGroups)
{
    // The first European cup's quarter-final second legs were played six weeks ago, its
    // semi-finals still to come: the first tie went through on away goals (its home club), the
    // second on penalties; the third shows its aggregate as the cup's fixtures file records it.
    open(europeanCup(4), pc::leagueResults);
    shot("league_results_european_ties");
    ASSERT_EQ(page()->getShownRound(), 10);
    EXPECT_EQ(roundLabel(), " Quarter-finals - Second Leg");
    EXPECT_FALSE(pageShows("Group A")) << "a knockout round";
    const std::vector<std::string> away = rowTexts(0);
    ASSERT_FALSE(away.empty());
    EXPECT_EQ(away.back(), " (Agg: *2-2)");
    EXPECT_EQ(rowTexts(1).back(), " (Agg: 2-2)");
    fixtures* legs = readCompetitionFixtures(*store().gameInfo, true, europeanCup(4)->getId(), 10);
    const fixtures* third = legs && legs->next ? legs->next->next : nullptr;
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(third->isPlayed() && third->hasAggregate());
    ASSERT_NE(third->getHomeAggregate(), third->getAwayAggregate()) << "decided on aggregate";
    const std::string aggregate =
        " (Agg: " + std::to_string(third->getHomeAggregate()) + "-" + std::to_string(third->getAwayAggregate()) + ")";
    freeFixtureList(legs);
    EXPECT_EQ(rowTexts(2).back(), aggregate);

    // A round without matches shows its label over an empty list; the group rounds head every
    // two matches with their group.
    ASSERT_TRUE(step("Previous"));
    ASSERT_TRUE(step("Previous"));
    EXPECT_EQ(page()->getShownRound(), 8);
    EXPECT_EQ(page()->getRowCount(), 0);
    ASSERT_TRUE(step("Previous"));
    ASSERT_TRUE(step("Previous"));
    EXPECT_EQ(page()->getShownRound(), 6);
    shot("league_results_group_round");
    EXPECT_EQ(page()->getRowCount(), 12) << "eight matches under four headings";
    EXPECT_TRUE(shownAt("Group A", L + 375, rowBaseline(0)));
    EXPECT_TRUE(shownAt("Group B", L + 375, rowBaseline(3)));
    EXPECT_TRUE(shownAt("Group D", L + 375, rowBaseline(9)));
    // A heading takes no press.
    const grafikkObj* before = appState.page;
    ASSERT_TRUE(clickShown("Group B"));
    EXPECT_EQ(appState.page, before);

    // A played match's score opens its match facts.
    harness::click(L + 380, rowBaseline(1) - 5);
    EXPECT_EQ(appState.pageCode, pc::matchFacts);
}

// Whether a 16-pixel icon stands with its top left at the page point: its pixels differ from those
// of the same row 40 further out, where nothing is drawn.
bool iconAt(int x, int top, int outward)
{
    int far = 0;
    for (int dy = 2; dy < 14; dy += 3) {
        for (int dx = 2; dx < 14; dx += 3) {
            const harness::rgba a = harness::pagePixel(x + dx, top + dy);
            const harness::rgba b = harness::pagePixel(x + dx + outward, top + dy);
            far += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    }
    return far > 3;
}

// Whether the row shows an icon beside its home name (19 left of it) and beside its away name (3
// right of it).
struct sides {
    bool home, away;
};
sides iconsOfRow(int row)
{
    const std::vector<harness::shownText> texts = textsInBand(rowBaseline(row), rowBaseline(row) + 1);
    if (texts.size() < 3) return {false, false};
    const int top = rowBaseline(row) + 5 - 18;
    const int awayEnd = texts[2].pageX + int(measureText(texts[2].text.c_str(), 3));
    return {iconAt(texts[0].pageX - 19, top, -40), iconAt(awayEnd + 3, top, 40)};
}

TEST_F(leagueFixtures, extraTimeAndPenaltiesMarkTheWinnerAndNamesOpenTheirClubs)
{
    // The national cup of eight rounds played its quarter-finals seven weeks ago, its semi-finals
    // still to come: the first after extra time (the home club through), the second on penalties.
    const turnering* cup = nationalCup(england);
    open(cup, pc::leagueResults);
    shot("league_results_cup_round");
    ASSERT_EQ(page()->getShownRound(), 6);
    EXPECT_EQ(roundLabel(), " Quarter-finals");
    const sides extraTime = iconsOfRow(0);
    EXPECT_TRUE(extraTime.home);
    EXPECT_FALSE(extraTime.away);

    // The shoot-out's winner, as the cup's fixtures file records it.
    fixtures* round = readCompetitionFixtures(*store().gameInfo, true, cup->getId(), 6);
    const fixtures* shootOut = round ? round->next : nullptr;
    ASSERT_NE(shootOut, nullptr);
    ASSERT_TRUE(shootOut->wentToPenalties());
    const bool homeWon = shootOut->getHomePenalties() > shootOut->getAwayPenalties();
    freeFixtureList(round);
    const sides penalties = iconsOfRow(1);
    EXPECT_EQ(penalties.home, homeWon);
    EXPECT_EQ(penalties.away, !homeWon);
    // Matches decided in normal time have none.
    const sides plain = iconsOfRow(2);
    EXPECT_FALSE(plain.home || plain.away);

    // A club's name opens its club.
    const std::vector<harness::shownText> row0 = textsInBand(rowBaseline(0), rowBaseline(0) + 1);
    ASSERT_GE(row0.size(), 3u);
    const std::string away = row0[2].text;
    ASSERT_TRUE(clickShown(away));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store().shownClub->getName(), away);
}

TEST_F(leagueFixtures, theHistoryKeepsTheRoundShown)
{
    open(league(england, 0), pc::leagueResults);
    ASSERT_TRUE(step("Previous"));
    ASSERT_TRUE(step("Previous"));
    const int round = page()->getShownRound();
    EXPECT_TRUE(harness::clickText("History"));
    EXPECT_EQ(appState.pageCode, pc::leagueHistory);
    harness::openPage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::leagueResults);
    EXPECT_EQ(page()->getShownRound(), round);
    EXPECT_TRUE(pageShows("Round " + std::to_string(round)));
}

// The names of the clubs of a league; none for a European cup's group, which stands in the list of
// competitions as a league without clubs.
std::set<std::string> clubsOf(const turnering* league)
{
    std::set<std::string> own;
    for (const lag* c = store().clubs; c; c = c->next)
        if (isClubInLeague(c, league)) own.insert(c->getName());
    return own;
}

// Whether every row of the round shown is a match of two of the clubs, one row for each pair of them
// (the rows read from one frame).
void expectOwnMatchesOnly(const std::set<std::string>& own)
{
    const int rows = page()->getRowCount();
    EXPECT_EQ(rows, int(own.size() / 2));
    std::vector<std::vector<std::string>> shown(std::size_t(std::max(rows, 0)));
    for (const harness::shownText& t : harness::textsOfFrame()) {
        const int row = (t.pageY - rowBaseline(0)) / 20;
        if (t.pageX >= 0 && row >= 0 && row < rows && t.pageY == rowBaseline(row))
            shown[std::size_t(row)].push_back(t.text);
    }
    for (const std::vector<std::string>& texts : shown) {
        ASSERT_GE(texts.size(), 3u);
        EXPECT_TRUE(own.count(texts[0]) && own.count(texts[2])) << texts[0] << " v " << texts[2];
    }
}

// The run command's game (its second divisions share no round with the division above): a second
// division's results of round 11 list its own five matches, every name on them one of its clubs,
// none of the first division's.
TEST(demoGameResults, aSecondDivisionsRoundListsItsOwnMatchesOnly)
{
    ASSERT_TRUE(harness::logIn(storeWorld::copy("league-pages-demo-game", "small", 1)));
    int divisions = 0;
    for (const turnering* t = store().competitions; t; t = t->next) {
        if (t->isCup() || t->getLevel() != 1) continue;
        const std::set<std::string> own = clubsOf(t);
        if (own.empty()) continue;
        SCOPED_TRACE(t->getName());
        ++divisions;
        open(t, pc::leagueResults);
        while (page()->getShownRound() > 11 && step("Previous")) {
        }
        ASSERT_EQ(page()->getShownRound(), 11);
        if (divisions == 1) shot("league_results_second_division");
        expectOwnMatchesOnly(own);
    }
    EXPECT_EQ(divisions, 3);
    harness::logOut();
}

// The leagues of the run command's game play their rounds of one number in the same week: each
// division's fixtures, stepped through from its first round to its last with "Previous" and "Next",
// list in every round its own matches only, none of another league's round of that number.
TEST(demoGameResults, everyDivisionsFixturesListItsOwnMatchesInEveryRound)
{
    ASSERT_TRUE(harness::logIn(storeWorld::copy("league-pages-demo-game", "small", 1)));
    int divisions = 0;
    for (const turnering* t = store().competitions; t; t = t->next) {
        if (t->isCup()) continue;
        const std::set<std::string> own = clubsOf(t);
        if (own.empty()) continue;
        SCOPED_TRACE(t->getName());
        ++divisions;
        open(t, pc::leagueFixtures);
        while (step("Previous")) {
        }
        ASSERT_EQ(page()->getShownRound(), 1);
        const int rounds = t->getLeagueRoundCount();
        ASSERT_EQ(rounds, 2 * (int(own.size()) - 1)) << "each club meets each other twice";
        for (int round = 1; round <= rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            if (round > 1) {
                ASSERT_TRUE(step("Next"));
            }
            ASSERT_EQ(page()->getShownRound(), round);
            if (round == rounds && divisions == 1) shot("league_fixtures_demo_last_round");
            expectOwnMatchesOnly(own);
        }
    }
    EXPECT_EQ(divisions, 6);
    harness::logOut();
}

}  // namespace
