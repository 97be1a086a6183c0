/*
 * Tests the two sign-up files: QVAVT.RFC, the list of teams open in each game, and QVGO.RFC, the
 * overview of each game with its leagues. The helpers write records field by field in the order
 * the loaders read them. Team lists can be filtered on load by availability and by game and
 * country, and each game overview builds a country list from its leagues. Both files are
 * registered with the shared damaged-file readers, and the last test checks a generated world
 * against facts recorded for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/gameInfo.h"
#include "model/listLoaders.h"
#include "model/signUpFiles.h"
#include "model/smallRecords.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// The damaged-file reader checks that the list length always equals the report's record count.
modelTest::damagedFileReaderEntry teamsReader("QVAVT.RFC", [](const gameInfo& info) {
    loadReport report;
    availableTeams* teams = loadAvailableTeams(info.getFolder() + "QVAVT.RFC", false, &report);
    EXPECT_EQ(countAvailableTeams(teams), report.records);
    freeAvailableTeams(teams);
    return report;
});
modelTest::damagedFileReaderEntry gamesReader("QVGO.RFC", [](const gameInfo& info) {
    loadReport report;
    gameOverview* games = readGameOverviewList(info.getFolder() + "QVGO.RFC", &report);
    EXPECT_EQ(countGameOverviews(games), report.records);
    freeGameOverviewList(games);
    return report;
});

// A team record: name length counting the terminating NUL, the name with its NUL, game, club,
// nation, division and status character, then two i32 further values.
void team(recordWriter& w, const std::string& name, int32_t game, int32_t club, int16_t nation, uint8_t division,
          char status)
{
    w.i32(static_cast<int32_t>(name.size() + 1));
    w.bytes(name.c_str(), name.size() + 1);
    w.i32(game);
    w.i32(club);
    w.i16(nation);
    w.u8(division);
    w.u8(static_cast<uint8_t>(status));
    // Further value 0 reads back as 77 through getFurtherValue(0).
    w.i32(77);
    w.i32(0);
}

// A game record: name, game number, season 4, week 12, league count, then per league a generated
// name and a nation and division pair.
void game(recordWriter& w, const std::string& name, int32_t number, const std::vector<std::pair<int32_t, int32_t>>& leagues)
{
    w.i32(static_cast<int32_t>(name.size() + 1));
    w.bytes(name.c_str(), name.size() + 1);
    w.i32(number);
    w.i32(4);
    w.i32(12);
    w.i32(static_cast<int32_t>(leagues.size()));
    int n = 1;
    for (const auto& l : leagues) {
        const std::string leagueName = "League " + std::to_string(n++);
        w.i32(static_cast<int32_t>(leagueName.size() + 1));
        w.bytes(leagueName.c_str(), leagueName.size() + 1);
        // The pair order is nation then division, so the third pair {40, 1} is found by
        // findLeague(40, 1) with the name "League 3".
        w.i32(l.first);
        w.i32(l.second);
    }
}

// Takes ownership of the list and frees it; a null list gives an empty vector.
std::vector<int32_t> clubsOf(availableTeams* list)
{
    std::vector<int32_t> out;
    for (const availableTeams* t = list; t; t = t->next)
        out.push_back(t->getClubId());
    freeAvailableTeams(list);
    return out;
}

} // namespace

TEST(signUpFiles, availableTeamsByGameCountryAndStatus)
{
    std::string folder = modelTest::freshFolder("signup-teams");
    const std::string path = folder + "QVAVT.RFC";
    EXPECT_EQ(loadAvailableTeams(path, false), nullptr);

    bytes data;
    recordWriter w(data);
    team(w, "Alpha", 1, 10, 12, 1, 'A');
    team(w, "Beta", 1, 11, 12, 2, 'R');
    team(w, "Gamma", 1, 12, 40, 1, 'A');
    team(w, "Delta", 2, 10, 12, 1, 'A');
    ASSERT_TRUE(modelTest::writeFile(path, data));

    availableTeams* all = loadAvailableTeams(path, false);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getName(), "Alpha");
    EXPECT_EQ(all->getGameNumber(), 1);
    EXPECT_EQ(all->getNationId(), 12);
    EXPECT_EQ(all->getDivision(), 1);
    EXPECT_EQ(all->getFurtherValue(0), 77);
    EXPECT_EQ(all->next->getStatus(), 'R');
    EXPECT_EQ(countAvailableTeams(all), 4);
    EXPECT_EQ(countAvailableTeamsInGame(all, 1), 3);
    // Counts teams of game 1 and nation 12, Alpha and Beta; the only nation 40 team is in game 1,
    // so game 2 has none.
    EXPECT_EQ(countAvailableTeamsInCountry(all, 1, 12), 2);
    EXPECT_EQ(countAvailableTeamsInCountry(all, 2, 40), 0);
    freeAvailableTeams(all);

    // Loading with true keeps only status 'A' teams: Beta, with 'R', is dropped.
    EXPECT_EQ(clubsOf(loadAvailableTeams(path, true)), (std::vector<int32_t>{10, 12, 10}));
    // Filtering by game 1 and nation 12 gives Alpha and Beta; adding the status filter leaves
    // Alpha, and an unknown game gives an empty list.
    EXPECT_EQ(clubsOf(loadAvailableTeamsOfCountry(path, 1, 12, false)), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(clubsOf(loadAvailableTeamsOfCountry(path, 1, 12, true)), (std::vector<int32_t>{10}));
    EXPECT_EQ(clubsOf(loadAvailableTeamsOfCountry(path, 9, 12, false)), (std::vector<int32_t>{}));

    // A record cut short ends the list before it; a name length past the end is never allocated.
    bytes cut = data;
    recordWriter c(cut);
    team(c, "Epsilon", 1, 13, 12, 1, 'A');
    // Removing 4 bytes cuts Epsilon inside its last further value, so the four complete records
    // are kept and the load reports damage.
    cut.resize(cut.size() - 4);
    ASSERT_TRUE(modelTest::writeFile(path, cut));
    loadReport report;
    EXPECT_EQ(clubsOf(loadAvailableTeams(path, false, &report)), (std::vector<int32_t>{10, 11, 12, 10}));
    EXPECT_EQ(report.status, loadStatus::damaged);
    bytes huge = data;
    recordWriter h(huge);
    // A name length far past the end of the file, appended after four good records.
    h.i32(0x7fffffff);
    ASSERT_TRUE(modelTest::writeFile(path, huge));
    EXPECT_EQ(clubsOf(loadAvailableTeams(path, false, &report)).size(), 4u);
    EXPECT_EQ(report.status, loadStatus::damaged);
}

TEST(signUpFiles, gameOverviewsWithTheirCountries)
{
    std::string folder = modelTest::freshFolder("signup-games");
    const std::string path = folder + "QVGO.RFC";
    EXPECT_EQ(loadGameOverviews(path), nullptr);
    ASSERT_TRUE(modelTest::writeFile(path, {}));
    // An empty file also gives no list, the same as a missing one.
    EXPECT_EQ(loadGameOverviews(path), nullptr);

    bytes data;
    recordWriter w(data);
    game(w, "First Game", 3, {{12, 1}, {12, 2}, {40, 1}, {12, 3}});
    game(w, "Empty Game", 4, {});
    ASSERT_TRUE(modelTest::writeFile(path, data));
    gameOverview* games = readGameOverviewList(path);
    ASSERT_EQ(countGameOverviews(games), 2);
    EXPECT_EQ(games->getName(), "First Game");
    EXPECT_EQ(games->getGameNumber(), 3);
    EXPECT_EQ(games->getSeason(), 4);
    EXPECT_EQ(games->getWeek(), 12);
    EXPECT_EQ(games->countDivisions(), 4);
    // Countries are listed in the order first seen, each with the number of its leagues: nation 12
    // with 3, nation 40 with 1.
    ASSERT_EQ(games->countCountries(), 2);
    const rfc_liste* country = games->getCountries();
    EXPECT_EQ(country->getNumber(1), 12);
    EXPECT_EQ(country->getNumber(2), 3);
    EXPECT_EQ(country->next->getNumber(1), 40);
    EXPECT_EQ(country->next->getNumber(2), 1);
    // Building the country list again does not count the leagues twice.
    games->buildCountryList();
    EXPECT_EQ(games->getCountries()->getNumber(2), 3);
    ASSERT_NE(games->findLeague(40, 1), nullptr);
    EXPECT_STREQ(games->findLeague(40, 1)->getFirstText(), "League 3");
    EXPECT_EQ(games->findLeague(40, 2), nullptr);

    const gameOverview* empty = games->next;
    EXPECT_EQ(empty->countDivisions(), 0);
    EXPECT_EQ(empty->countCountries(), 0);
    EXPECT_EQ(empty->getLeagues(), nullptr);
    // Freeing returns null, which callers can assign back to their list pointer.
    EXPECT_EQ(freeGameOverviewList(games), nullptr);

    // A league count the file cannot hold is damage, not an allocation.
    bytes bad;
    recordWriter b(bad);
    b.i32(2);
    b.bytes("G", 2);
    b.i32(1);
    b.i32(1);
    b.i32(1);
    // One game claiming a million leagues with none following: the load returns no games at all
    // and reports damage.
    b.i32(1000000);
    ASSERT_TRUE(modelTest::writeFile(path, bad));
    loadReport report;
    EXPECT_EQ(loadGameOverviews(path, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::damaged);
}

TEST(worldgen, generatedSignUpFilesReadBack)
{
    const modelTest::generatedWorld& w = modelTest::worldOf("small", 21);
    ASSERT_TRUE(w.ok);
    gameOverview* games = loadGameOverviews(w.folder + "QVGO.RFC");
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(std::to_string(countGameOverviews(games)), w.facts.at("QVGO.RFC.records"));
    EXPECT_EQ(games->getName() + "|" + std::to_string(games->getGameNumber()) + "|" + std::to_string(games->getSeason()) +
                  "|" + std::to_string(games->getWeek()) + "|" + std::to_string(games->countDivisions()),
              w.facts.at("QVGO.RFC.first"));
    std::string countries;
    for (const rfc_liste* c = games->getCountries(); c; c = c->next)
        countries += (countries.empty() ? "" : " ") + std::to_string(c->getNumber(1)) + ":" + std::to_string(c->getNumber(2));
    EXPECT_EQ(countries, w.facts.at("QVGO.RFC.countries"));

    availableTeams* teams = loadAvailableTeams(w.folder + "QVAVT.RFC", false);
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(std::to_string(countAvailableTeams(teams)), w.facts.at("QVAVT.RFC.records"));
    EXPECT_EQ(teams->getName() + "|" + std::to_string(teams->getClubId()) + "|" + std::to_string(teams->getNationId()) +
                  "|" + std::to_string(teams->getDivision()) + "|" + std::string(1, teams->getStatus()),
              w.facts.at("QVAVT.RFC.first"));
    // Every team's division names a league of its game.
    for (const availableTeams* t = teams; t; t = t->next)
        EXPECT_NE(games->findLeague(t->getNationId(), t->getDivision()), nullptr) << t->getName();
    // Game and nation of the first team, used for the country filter and count below.
    const int32_t game = teams->getGameNumber(), nation = teams->getNationId();
    availableTeams* free = loadAvailableTeams(w.folder + "QVAVT.RFC", true);
    EXPECT_EQ(std::to_string(countAvailableTeams(free)), w.facts.at("QVAVT.RFC.available"));
    availableTeams* country = loadAvailableTeamsOfCountry(w.folder + "QVAVT.RFC", game, nation, true);
    // The fact joins the count of all teams in that country with the count of its available teams,
    // separated by a space.
    EXPECT_EQ(std::to_string(countAvailableTeamsInCountry(teams, game, nation)) + " " +
                  std::to_string(countAvailableTeams(country)),
              w.facts.at("QVAVT.RFC.first_country"));
    freeAvailableTeams(country);
    freeAvailableTeams(free);
    freeAvailableTeams(teams);
    freeGameOverviewList(games);
}
