// The match facts page (700) as a manager meets it: the facts of a generated match with its
// scorers, line-ups and statistics, and the names that lead on; the decision lines of every way a
// tie can end; a reserve match with its youth players; and the text shown when the facts cannot be
// read (missing file, match not in it, damaged files).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../match/playedMatchFiles.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "match/match.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "model/turnering.h"
#include "model/youthPlayer.h"
#include "screens/viewer/gfkMatchFacts.h"
#include "viewerWorld.h"

namespace {

namespace pc = pageCode;
namespace pm = playedMatchTest;

gfkMatchFacts* factsPage() { return dynamic_cast<gfkMatchFacts*>(appState.page); }

std::string clubName(int32_t id)
{
    const lag* club = findClubById(appState.store->clubs, id);
    return club ? club->getName() : std::string();
}

// The right end of a drawn text.
int rightEnd(const harness::shownText& t) { return t.pageX + int(measureText(t.text.c_str(), t.font)); }

class matchFacts : public ::testing::Test {
protected:
    void TearDown() override { viewerWorld::logOut(); }
    // Loads the world copy, then asks the store for the match as a list page does and follows the
    // code it gives.
    void logIn(const std::string& name, int seed = 10)
    {
        world = storeWorld::copy(name, "tiny", seed);
        ASSERT_TRUE(viewerWorld::logIn(world));
    }
    void show(int32_t number, bool friendly = false, bool reserves = false)
    {
        // From the home page, as the router keeps a page that routes to its own code.
        harness::openPage(pc::home);
        const int32_t code = appState.store->showMatchFacts(number, friendly, reserves);
        EXPECT_EQ(code, pc::matchFacts);
        harness::openPage(code);
        ASSERT_NE(factsPage(), nullptr);
    }
    std::string world;
};

// The generated world's first European group match (both sides score, as the cup file records
// it): score line, every scorer with his minute, both line-ups, the statistics; a player's name
// leads to his page and a club's to the club's. The tiny world's European cup is the Shield (code 5).
TEST_F(matchFacts, showsAGeneratedMatchAndItsNamesLeadOn)
{
    logIn("facts-generated");
    const turnering* shield = findEuropeanCup(appState.store->competitions, 5);
    ASSERT_NE(shield, nullptr);
    const int32_t number = shield->getId() * 10000 + 101;
    int32_t homeGoals = -1, awayGoals = -1;
    fixtures* round = readCompetitionFixtures(*appState.store->gameInfo, true, number / 10000, 1);
    for (const fixtures* f = round; f; f = f->next)
        if (f->getMatchNumber() == number && f->isPlayed()) homeGoals = f->getHomeGoals(), awayGoals = f->getAwayGoals();
    freeFixtureList(round);
    ASSERT_GT(homeGoals, 0);
    ASSERT_GT(awayGoals, 0);
    ASSERT_NE(homeGoals, awayGoals) << "one side's goals take more rows";
    show(number);
    const match& m = *appState.store->currentMatch;
    ASSERT_FALSE(factsPage()->isUnavailable());
    auto texts = harness::textsOfFrame();
    const std::string home = clubName(m.getClubId(1)), away = clubName(m.getClubId(2));
    const harness::shownText* homeText = harness::findTextAt(texts, home, 0, 40, 1000);
    ASSERT_NE(homeText, nullptr);
    EXPECT_NEAR(rightEnd(*homeText), 432, 1) << "the home club ends at the centre's left";
    EXPECT_NE(harness::findTextAt(texts, away, 485, 40), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "-", 455, 40), nullptr);
    EXPECT_NE(harness::findTextAt(texts, std::to_string(awayGoals), 465, 40), nullptr);
    EXPECT_EQ(harness::findText(texts, "(a.e.t.)"), nullptr);
    EXPECT_TRUE(factsPage()->getDecisionLines().empty());
    EXPECT_EQ(factsPage()->getGoalRows(), std::max(homeGoals, awayGoals)) << "the larger side's goals";

    // Scorers: home ones ending at 409 with the minute ending at 432, away ones from 508 with the
    // minute at 485; one row of 15 per goal of the side.
    int rows[2] = {0, 0}, n = 0;
    for (const rfc_maal* g = m.getGoals(); g; g = g->nextGoal(), ++n) {
        const std::string scorer = factsPage()->getScorerName(n);
        ASSERT_FALSE(scorer.empty()) << "every scorer of the generated match is a known player";
        const int y = 40 + 15 * (1 + rows[g->getSide()]++);
        const std::string minute = std::to_string(g->getMinute());
        if (g->getSide() == 0) {
            const harness::shownText* t = harness::findTextAt(texts, scorer, 0, y, 1000);
            ASSERT_NE(t, nullptr) << scorer;
            EXPECT_NEAR(rightEnd(*t), 409, 1);
        } else {
            EXPECT_NE(harness::findTextAt(texts, scorer, 508, y), nullptr) << scorer;
            EXPECT_NE(harness::findTextAt(texts, minute, 485, y), nullptr) << minute;
        }
    }
    EXPECT_EQ(rows[0], homeGoals);
    EXPECT_EQ(rows[1], awayGoals);
    for (const char* title : {"STARTING LINEUP", "SUBSTITUTES"}) {
        int count = 0;
        for (const auto& t : texts) count += t.text == title;
        EXPECT_EQ(count, 2) << title;
    }
    for (const char* caption : {"MATCH STATS", "Shots on target", "Possession", "Action Areas"})
        EXPECT_NE(harness::findText(texts, caption), nullptr) << caption;
    // The first away starter in the initial form, on the away panel's first row.
    const std::string awayKeeper = factsPage()->getLineupName(2, 0);
    ASSERT_FALSE(awayKeeper.empty());
    const int lineupTop = 40 + 15 * factsPage()->getGoalRows() + 30;
    EXPECT_NE(harness::findTextAt(texts, awayKeeper, 603 + 24, lineupTop + 34), nullptr) << awayKeeper;
    harness::saveScreenshot("facts_generated_match");

    ASSERT_TRUE(harness::clickText(awayKeeper));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    ASSERT_NE(appState.store->shownPlayer.get(), nullptr);
    EXPECT_EQ(appState.store->shownPlayer->getId(), m.getLineUp(2)->getPlayerId());

    harness::openPage(pc::matchFacts);
    ASSERT_NE(factsPage(), nullptr);
    ASSERT_TRUE(harness::clickText(factsPage()->getScorerName(0)));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    EXPECT_EQ(appState.store->shownPlayer->getId(), m.getGoals()->getScorerId());

    harness::openPage(pc::matchFacts);
    ASSERT_TRUE(harness::clickText(away));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    ASSERT_NE(appState.store->shownClub, nullptr);
    EXPECT_EQ(appState.store->shownClub->getId(), m.getClubId(2));
}

// Every way a match can be decided, from records of the test's own competition file: the decision
// lines, the row the first stands in, the goal block's height and "(a.e.t.)".
TEST_F(matchFacts, decisionLinesOfEveryResultKind)
{
    logIn("facts-decisions");
    const std::string home = clubName(1), away = clubName(2);
    struct tie {
        const char* what;
        pm::record r;
        std::vector<std::string> lines;
        int decisionRow, goalRows;
        bool afterExtraTime;
    };
    auto rec = [](int32_t number, int kind, int homeGoals, int awayGoals) {
        pm::record r;
        r.number = number;
        r.kind = kind;
        r.homeGoals = homeGoals;
        r.awayGoals = awayGoals;
        for (int k = 0; k < homeGoals; ++k) r.goals.push_back({0, 900 + k, 10 + k});
        for (int k = 0; k < awayGoals; ++k) r.goals.push_back({1, 950 + k, 20 + k});
        r.homeLineUp = pm::lineUp(900);
        r.awayLineUp = pm::lineUp(950);
        return r;
    };
    std::vector<tie> ties;
    {
        // The second leg drawn 1-1, 3-3 on aggregate, decided 4-3 on penalties.
        pm::record r = rec(770001, 4, 1, 1);
        r.twoLegged = true, r.homeAggregate = 3, r.awayAggregate = 3, r.homePenalties = 4, r.awayPenalties = 3;
        ties.push_back({"aggregate and penalties", r, {"3-3 on aggregate", home + " win 4-3 on penalties"}, 3, 4, true});
    }
    {
        // A second leg won 2-1, 2-4 on aggregate: the away club goes through.
        pm::record r = rec(770002, 1, 2, 1);
        r.twoLegged = true, r.homeAggregate = 2, r.awayAggregate = 4;
        ties.push_back({"aggregate", r, {away + " win 4-2 on aggregate"}, 4, 4, false});
    }
    {
        // One match, 0-0 after extra time, 5-4 on penalties: the penalties take the first line.
        pm::record r = rec(770003, 4, 0, 0);
        r.homePenalties = 4, r.awayPenalties = 5;
        ties.push_back({"penalties", r, {away + " win 5-4 on penalties"}, 3, 3, true});
    }
    {
        // 1-1 after 2-2 away: 3-3 on aggregate, the home club through on away goals.
        pm::record r = rec(770004, 2, 1, 1);
        r.twoLegged = true, r.homeAggregate = 3, r.awayAggregate = 3;
        ties.push_back({"away goals", r, {"3-3 on aggregate", home + " win on away goals rule"}, 3, 4, false});
    }
    {
        // 1-1 in normal time, 1-0 in extra time: three goal records, 2-1 "(a.e.t.)".
        pm::record r = rec(770005, 3, 1, 1);
        r.homeExtra = 1;
        r.goals.push_back({0, 905, 104});
        ties.push_back({"extra time", r, {}, 0, 3, true});
    }
    ties.push_back({"goalless", rec(770006, 1, 0, 0), {}, 0, 3, false});
    std::vector<pm::record> records;
    for (const tie& t : ties) records.push_back(t.r);
    ASSERT_TRUE(pm::writeFile(world + "MF77.RFC", pm::join(records)));

    for (const tie& t : ties) {
        SCOPED_TRACE(t.what);
        show(t.r.number);
        ASSERT_FALSE(factsPage()->isUnavailable());
        EXPECT_EQ(factsPage()->getDecisionLines(), t.lines);
        EXPECT_EQ(factsPage()->getDecisionRow(), t.decisionRow);
        EXPECT_EQ(factsPage()->getGoalRows(), t.goalRows);
        const auto texts = harness::textsOfFrame();
        for (size_t k = 0; k < t.lines.size(); ++k) {
            const harness::shownText* line =
                harness::findTextAt(texts, t.lines[k], 0, 40 + 15 * (t.decisionRow + int(k)), 1000);
            ASSERT_NE(line, nullptr) << t.lines[k];
            EXPECT_NEAR(line->pageX + rightEnd(*line), 2 * 459, 2) << "centred on 459";
        }
        EXPECT_EQ(harness::findTextAt(texts, "(a.e.t.)", 444, 52) != nullptr, t.afterExtraTime);
        // Unknown players stand as "Player No. " and their shirt number; the home side's scorer
        // with a blank after it.
        if (!t.r.goals.empty() && t.r.goals[0].side == 0) {
            EXPECT_NE(harness::findText(texts, "Player No. 1 "), nullptr);
        }
        harness::saveScreenshot(std::string("facts_decision_") + std::to_string(&t - ties.data() + 1));
    }
    // Another match loaded while the page is shown (the router keeps the page of its own code):
    // the page follows the store's new match before it draws.
    grafikkObj* shown = appState.page;
    harness::openPage(appState.store->showMatchFacts(770005, false, false));
    EXPECT_EQ(appState.page, shown);
    EXPECT_TRUE(factsPage()->getDecisionLines().empty());
    EXPECT_TRUE(harness::showsText("(a.e.t.)"));
    EXPECT_NE(harness::findTextAt(harness::textsOfFrame(), "2", 452 - 10, 40, 10), nullptr) << "1-1 and 1-0 a.e.t.";
}

// The club's last reserve match: both names with " Reserves", a youth player (negative id) named
// from the club's youth academy, whose name leads to the academy; a goal record of neither side is
// passed over.
TEST_F(matchFacts, aReserveMatchNamesYouthPlayersAndLeadsToTheAcademy)
{
    logIn("facts-reserves");
    const teamDetails* details = appState.store->teamDetails;
    ASSERT_NE(details, nullptr);
    const youthPlayer* youth = details->getYouthPlayers();
    ASSERT_NE(youth, nullptr) << "the generated club has a youth academy";
    ASSERT_LT(youth->getId(), 0);

    pm::record r;
    r.number = 90000299;
    r.home = 1;
    r.away = 2;
    r.homeLineUp = pm::lineUp(9000);
    r.awayLineUp = pm::lineUp(9500);
    r.homeLineUp[3].player = youth->getId();
    r.homeLineUp[3].booked = true;
    // Two goal records for a 1-1: the second names side 7.
    r.goals = {{0, youth->getId(), 12}, {7, 9001, 30}};
    r.homeGoals = 1;
    r.awayGoals = 1;
    ASSERT_TRUE(pm::writeFile(world + "LRM1.RFC", r.encode()));

    show(1, false, true);
    ASSERT_FALSE(factsPage()->isUnavailable());
    const std::string youthName = youth->formatName(true);
    EXPECT_EQ(factsPage()->getLineupName(1, 3), youthName);
    EXPECT_EQ(factsPage()->getScorerName(0), youth->getLastName());
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, clubName(1) + " Reserves"), nullptr);
    EXPECT_NE(harness::findText(texts, clubName(2) + " Reserves"), nullptr);
    EXPECT_NE(harness::findTextAt(texts, youth->getLastName(), 0, 55, 1000), nullptr);
    EXPECT_EQ(harness::findText(texts, "30"), nullptr) << "the goal of side 7 is not shown";
    harness::saveScreenshot("facts_reserve_match");

    ASSERT_TRUE(harness::clickText(youthName));
    EXPECT_EQ(appState.pageCode, pc::youthAcademy);
}

// Facts that cannot be read: "No match facts available", and the page does not react.
TEST_F(matchFacts, missingOrDamagedFilesShowNoFacts)
{
    logIn("facts-unavailable");
    pm::record whole;
    whole.number = 780001;
    whole.homeGoals = 1;
    whole.goals = {{0, 900, 5}};
    whole.homeLineUp = pm::lineUp(900);
    whole.awayLineUp = pm::lineUp(950);
    pm::bytes cut = whole.encode();
    cut.resize(cut.size() - 7);
    pm::record tooMany = whole;
    tooMany.number = 790001;
    pm::bytes overCount = tooMany.encode();
    // The away line-up's count byte claims 100 entries the file does not hold.
    overCount[overCount.size() - 16 * 11 - 1] = 100;
    ASSERT_TRUE(pm::writeFile(world + "MF78.RFC", cut));
    ASSERT_TRUE(pm::writeFile(world + "MF79.RFC", overCount));
    ASSERT_TRUE(pm::writeFile(world + "LRM3.RFC", pm::bytes(cut.begin(), cut.begin() + 20)));
    std::filesystem::remove(world + "LRM4.RFC");
    ASSERT_TRUE(pm::writeFile(world + "MF80.RFC", whole.encode()));

    const struct {
        const char* what;
        int32_t number;
        bool reserves;
    } cases[] = {
        {"no file of the competition", 990001, false}, {"not in the file", 800002, false},
        {"the file ends inside the record", 780001, false}, {"a count the file cannot hold", 790001, false},
        {"a reserve file cut short", 3, true},           {"no reserve file", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.number, false, c.reserves);
        EXPECT_TRUE(factsPage()->isUnavailable());
        const auto texts = harness::textsOfFrame();
        EXPECT_NE(harness::findTextAt(texts, "No match facts available", 200, 240), nullptr);
        EXPECT_EQ(harness::findText(texts, "STARTING LINEUP"), nullptr);
        harness::click(400, 50);
        harness::click(120, 300);
        EXPECT_EQ(appState.pageCode, pc::matchFacts);
    }
    harness::saveScreenshot("facts_unavailable");
}

}  // namespace
