/*
 * Exercises the model's list loaders: players read by club from PQVF.RFC, fixtures by competition
 * and round, clubs and competitions of a generated world, the goals of a round from LSCM.RFC, and
 * the chain helpers for counting, finding, filtering, reversing and freeing. Hand-built files come
 * from recordWriter or playerTest::fileOf and go into fresh folders; generated data comes from one
 * small world with seed 21 and is checked against the generator's facts. Each list a test reads is
 * released with its matching free function.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/maal_object.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "model/turnSheet.h"
#include "model/turnering.h"
#include "clubSquads.h"
#include "playerFiles.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Gives the damaged-variant test a reader for LSCM.RFC that also checks that the goals kept in the
// chain match the report's record count, frees them and returns the report.
modelTest::damagedFileReaderEntry roundGoalsReader("LSCM.RFC", [](const gameInfo& info) {
    loadReport report;
    maal_object* goals = readRoundGoals(info, &report);
    int32_t kept = 0;
    for (const maal_object* g = goals; g; g = g->next)
        ++kept;
    EXPECT_EQ(kept, report.records);
    freeRoundGoals(goals);
    return report;
});

const modelTest::generatedWorld& loaderWorld()
{
    return modelTest::worldOf("small", 21);
}

// One 16-byte fixture record: 4 bytes for the number, 2 for each club, four single bytes and a
// closing 4-byte value.
void fixtureBytes(recordWriter& w, int32_t number, int16_t home, int16_t away)
{
    w.i32(number);
    w.i16(home);
    w.i16(away);
    w.u8(1);
    w.u8(0);
    w.u8(0);    // flags
    w.u8(1);    // played
    w.i32(5000);
}

// Home goals 2, away goals 1 and the names "Home" and "Away" are fixed; the scorer's length byte
// is passed apart from the text so a test can write a length that disagrees with the bytes, such
// as -1.
void goalBytes(recordWriter& w, int32_t number, int8_t side, int8_t minute, const std::string& scorer, int8_t scorerLength)
{
    w.i32(number);
    w.i8(1);
    w.i8(side);
    w.i8(minute);
    w.i8(scorerLength);
    w.bytes(scorer.data(), scorer.size());
    w.i8(2);
    w.i8(1);
    w.i8(4);
    w.bytes("Home", 4);
    w.i8(4);
    w.bytes("Away", 4);
}

std::vector<int32_t> idsOf(const spiller* head, bool secondChain)
{
    std::vector<int32_t> out;
    // Follows next, or the second link when secondChain is set.
    for (; head; head = secondChain ? head->getNextInSecondChain() : head->next)
        out.push_back(head->getId());
    return out;
}

} // namespace

TEST(listLoaders, clubPlayersByClubAndSign)
{
    std::string folder = modelTest::freshFolder("loaders-players");
    std::vector<playerTest::playerBytes> records(5);
    const int32_t ids[] = {1, -5, 3, 4, 5};
    const int16_t clubs[] = {7, 7, 8, 7, -5};
    for (int i = 0; i < 5; ++i) {
        records[i].id = ids[i];
        records[i].club = clubs[i];
    }
    ASSERT_TRUE(modelTest::writeFile(folder + "PQVF.RFC", playerTest::fileOf(records)));

    loadReport report;
    // Club 7 has players 1, -5 and 4, but with the third argument false the player with id -5 is
    // left out; report.records still counts all 5 records read, kept or not.
    spiller* squad = readClubPlayers(folder + "PQVF.RFC", 7, false, false, &report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.records, 5);
    EXPECT_EQ(idsOf(squad, false), (std::vector<int32_t>{1, 4}));
    freePlayerList(squad, false);

    // With both flags set the -5 player is kept and the squad is chained through the second link,
    // leaving next empty.
    squad = readClubPlayers(folder + "PQVF.RFC", 7, true, true, &report);
    EXPECT_EQ(idsOf(squad, true), (std::vector<int32_t>{1, -5, 4}));
    EXPECT_EQ(squad->next, nullptr);
    freePlayerList(squad, true);

    EXPECT_EQ(readClubPlayers(folder + "none.RFC", 7, true, false, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::missing);

    // A file cut inside the last player keeps the players before it and says so.
    bytes data = playerTest::fileOf(records);
    // Cutting 3 bytes loses player 5, who belongs to club -5 anyway, so the squad is unchanged
    // while the report turns damaged.
    data.resize(data.size() - 3);
    ASSERT_TRUE(modelTest::writeFile(folder + "PQVF.RFC", data));
    squad = readClubPlayers(folder + "PQVF.RFC", 7, true, false, &report);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(idsOf(squad, false), (std::vector<int32_t>{1, -5, 4}));
    freePlayerList(squad, false);
}

TEST(listLoaders, clubSquadsOfAGeneratedWorldAreTheWholeFileFiltered)
{
    const modelTest::generatedWorld& w = loaderWorld();
    ASSERT_TRUE(w.ok);
    // Every club of the world, and one without players.
    modelTest::expectSquadsAsFiltered(w.folder + "PQVF.RFC", {30000}, 1000);
}

TEST(listLoaders, playerChainHelpers)
{
    std::vector<playerTest::playerBytes> records(5);
    for (int i = 0; i < 5; ++i)
        records[i].id = 10 + i;
    // 10 keeper, 11 defender, 12 midfielder, 13 attacker, 14 midfielder and attacker.
    for (int i = 0; i < 5; ++i)
        std::fill(records[i].positions, records[i].positions + 7, 0);
    records[0].positions[0] = 1;
    records[1].positions[1] = 1;
    records[2].positions[2] = 1;
    records[3].positions[3] = 1;
    records[4].positions[2] = records[4].positions[3] = 1;
    bytes data = playerTest::fileOf(records);
    recordReader in(data.data(), data.size());
    spiller* head = nullptr;
    for (int i = 0; i < 5; ++i) {
        spiller* p = new spiller();
        ASSERT_TRUE(p->read(in));
        head = appendPlayer(head, p, false);
    }

    struct row {
        int32_t group;
        std::vector<int32_t> shown;
    } rows[] = {{1, {10}}, {2, {11}}, {3, {12, 14}}, {4, {13, 14}}, {5, {10, 11, 12, 13, 14}}, {9, {}}};
    // Groups 1 to 4 show keepers, defenders, midfielders and attackers, so player 14 shows in both
    // 3 and 4; group 5 shows everyone and 9 no one. countPlayers with the same flags agrees with
    // the number shown.
    for (const row& r : rows) {
        SCOPED_TRACE(r.group);
        applyPositionFilter(head, r.group, false);
        std::vector<int32_t> shown;
        for (int32_t n = 0; spiller* p = nthPlayer(head, n, false, true); ++n)
            shown.push_back(p->getId());
        EXPECT_EQ(shown, r.shown);
        EXPECT_EQ(countPlayers(head, false, true), static_cast<int32_t>(r.shown.size()));
    }

    // The head counts only when it is included.
    applyPositionFilter(head, 3, false);
    // With filter 3, where 12 and 14 are shown, a true last argument counts only shown players, so
    // index 0 is 12; false counts every player from the head, giving 10. Index 2 among two shown
    // players, or a negative index, gives nullptr.
    EXPECT_EQ(nthPlayer(head, 0, false, true)->getId(), 12);
    EXPECT_EQ(nthPlayer(head, 0, false, false)->getId(), 10);
    EXPECT_EQ(nthPlayer(head, 2, false, true), nullptr);
    EXPECT_EQ(nthPlayer(head, -1, false, false), nullptr);
    // nextShownPlayer looks past the given player: from the head it finds 12, from 12 it skips 13
    // to reach 14, and after 14 there is none.
    EXPECT_EQ(nextShownPlayer(head, false)->getId(), 12);
    EXPECT_EQ(nextShownPlayer(findPlayerById(head, 12, false), false)->getId(), 14);
    EXPECT_EQ(nextShownPlayer(findPlayerById(head, 14, false), false), nullptr);
    EXPECT_EQ(findPlayerById(head, 99, false), nullptr);
    EXPECT_EQ(countPlayers(head, false, false), 5);
    EXPECT_EQ(freePlayerList(head, false), nullptr);
}

TEST(listLoaders, competitionFixturesByCompetitionAndRound)
{
    std::string folder = modelTest::freshFolder("loaders-fixtures");
    gameInfo info;
    info.setFolder(folder, true);
    EXPECT_EQ(readCompetitionFixtures(info, false, 204, -1), nullptr);

    bytes league, cup;
    recordWriter lw(league), cw(cup);
    // 2040101 reads as competition 204, round 1, match 1, so 2050301 belongs to competition 205
    // and is never read for 204. The one cup fixture goes to MCF.RFC, the league ones to MLF.RFC.
    fixtureBytes(lw, 2040101, 1, 2);
    fixtureBytes(lw, 2050301, 3, 4);
    fixtureBytes(lw, 2040301, 5, 6);
    fixtureBytes(lw, 2040302, 7, 8);
    fixtureBytes(cw, 2040303, 9, 10);
    ASSERT_TRUE(modelTest::writeFile(folder + "MLF.RFC", league));
    ASSERT_TRUE(modelTest::writeFile(folder + "MCF.RFC", cup));

    auto numbers = [](fixtures* list) {
        std::vector<int32_t> out;
        for (const fixtures* f = list; f; f = f->next)
            out.push_back(f->getMatchNumber());
        freeFixtureList(list);
        return out;
    };
    // The boolean picks the cup file and round -1 takes every round; competition 206 has no
    // fixtures and gives an empty list.
    EXPECT_EQ(numbers(readCompetitionFixtures(info, false, 204, -1)), (std::vector<int32_t>{2040101, 2040301, 2040302}));
    EXPECT_EQ(numbers(readCompetitionFixtures(info, false, 204, 3)), (std::vector<int32_t>{2040301, 2040302}));
    EXPECT_EQ(numbers(readCompetitionFixtures(info, true, 204, 3)), (std::vector<int32_t>{2040303}));
    EXPECT_EQ(numbers(readCompetitionFixtures(info, false, 206, -1)), (std::vector<int32_t>{}));

    fixtures* list = readCompetitionFixtures(info, false, 204, -1);
    EXPECT_EQ(countFixtures(list), 3);
    // nthFixture counts from 0, so index 2 is the third fixture and 3 lies past the end until
    // appendFixture adds one; appendFixture returns the head it was given.
    EXPECT_EQ(nthFixture(list, 2)->getMatchNumber(), 2040302);
    EXPECT_EQ(nthFixture(list, 3), nullptr);
    fixtures* extra = new fixtures();
    EXPECT_EQ(appendFixture(list, extra), list);
    EXPECT_EQ(nthFixture(list, 3), extra);
    EXPECT_EQ(freeFixtureList(list), nullptr);
}

TEST(listLoaders, generatedClubsAndCompetitions)
{
    const modelTest::generatedWorld& w = loaderWorld();
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);

    loadReport report;
    lag* clubs = readClubList(info.getClubFilePath(), &report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(std::to_string(countClubs(clubs)), w.facts.at("TQVF.RFC.records"));
    turnering* competitions = readTournamentList(info.getLeagueFilePath(), &report);
    EXPECT_TRUE(report.ok());
    int32_t competitionCount = 0;
    for (turnering* t = competitions; t; t = t->next)
        ++competitionCount;
    EXPECT_EQ(std::to_string(competitionCount), w.facts.at("LQVF.RFC.records"));

    // Every club finds its league, and the league's clubs are exactly those the filter keeps.
    for (lag* c = clubs; c; c = c->next) {
        turnering* league = findClubLeague(competitions, clubs, c->getId());
        ASSERT_NE(league, nullptr);
        EXPECT_TRUE(isClubInLeague(c, league));
        EXPECT_EQ(league, findLeague(competitions, c->getLeagueId(), c->getLeagueDivision()));
        // The wage cap is the league's wage base plus a fifth of the club's balance plus 3500;
        // with no competitions it is 0.
        EXPECT_EQ(getMaxWageAllowed(c, competitions), league->getWageBase() + c->getBalance() / 5 + 3500);
    }
    EXPECT_EQ(findClubLeague(competitions, clubs, -1), nullptr);
    EXPECT_EQ(findClubLeague(competitions, clubs, 99999), nullptr);
    EXPECT_EQ(getMaxWageAllowed(clubs, nullptr), 0);
    // readLeagueClubs reads the club file again and keeps only clubs of the first club's league
    // and division: as many as the loaded list holds, with that club first.
    lag* league = readLeagueClubs(info.getClubFilePath(), clubs->getLeagueId(), clubs->getLeagueDivision());
    int32_t sameLeague = 0;
    for (lag* c = clubs; c; c = c->next)
        sameLeague += c->getLeagueId() == clubs->getLeagueId() && c->getLeagueDivision() == clubs->getLeagueDivision();
    EXPECT_EQ(countClubs(league), sameLeague);
    EXPECT_EQ(league->getId(), clubs->getId());
    freeClubList(league);

    lag* fifth = nthClub(clubs, 4);
    ASSERT_NE(fifth, nullptr);
    // readClubById reads a new club from the file, which the test deletes; an unknown id gives
    // nullptr.
    lag* byId = readClubById(info, fifth->getId());
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->getName(), fifth->getName());
    delete byId;
    EXPECT_EQ(readClubById(info, 99999), nullptr);
    EXPECT_EQ(findClubById(clubs, fifth->getId()), fifth);
    EXPECT_EQ(nthClub(clubs, 1000), nullptr);

    // The European cups share one nation code; a national cup is found by its nation.
    turnering* european = findEuropeanCup(competitions, 4);
    ASSERT_NE(european, nullptr);
    EXPECT_TRUE(european->isCup());
    EXPECT_EQ(european->getNation(), 2009);
    EXPECT_EQ(findCupByFormat(competitions, 2009, 4), european);
    EXPECT_EQ(findTournamentById(competitions, european->getId()), european);
    EXPECT_EQ(findTournamentById(competitions, -7), nullptr);

    // Reversed views leave the chain as it was.
    for (turnering* t = competitions; t; t = t->next) {
        std::vector<const tHistory*> forward;
        for (const tHistory* h = t->getHistory(); h; h = h->next)
            forward.push_back(h);
        std::vector<const tHistory*> backward;
        // reverseHistoryChain returns the last entry and walks back through secondLink, while next
        // still runs forwards from the original head.
        for (const tHistory* h = reverseHistoryChain(t->getHistory()); h; h = h->secondLink)
            backward.push_back(h);
        EXPECT_EQ(std::vector<const tHistory*>(forward.rbegin(), forward.rend()), backward);
        EXPECT_EQ(forward.empty() ? nullptr : forward.front(), t->getHistory());
    }
    for (lag* c = clubs; c; c = c->next) {
        int32_t rows = 0;
        const lagstats* last = nullptr;
        // Walking the reversed club history ends at the club's first history entry, and the row
        // count matches getHistoryCount.
        for (const lagstats* h = reverseClubHistory(c->getHistory()); h; h = h->secondLink) {
            ++rows;
            last = h;
        }
        EXPECT_EQ(rows, c->getHistoryCount());
        EXPECT_EQ(last, c->getHistory());
        int32_t won = 0;
        for (const honours* h = c->getHonours(); h; h = h->next)
            won += h->isWon();
        EXPECT_EQ(countHonours(c->getHonours(), true), won);
    }
    freeTournamentList(competitions);
    freeClubList(clubs);

    // The player histories of club 1 are checked the same way.
    spiller* players = readClubPlayers(info.getPlayerFilePath(), 1, false, false);
    for (const spiller* p = players; p; p = p->next) {
        const stats* first = p->getHistory();
        const stats* reversed = reverseStatsChain(first);
        int32_t n = 0;
        for (const stats* s = reversed; s; s = s->secondLink)
            ++n;
        EXPECT_EQ(n, p->getHistoryCount());
    }
    freePlayerList(players, false);
}

TEST(listLoaders, keyCountsAndFilledArrays)
{
    // getCount gives -1 for an empty list or a key never added. addCount creates the list from
    // nullptr, appends a new key after the existing ones (9 follows 4), returns the head, and
    // raises the count of a key already present, so 4 reaches 2.
    EXPECT_EQ(getCount(nullptr, 4), -1);
    keyCount* counts = addCount(nullptr, 4);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(addCount(counts, 9), counts);
    addCount(counts, 4);
    EXPECT_EQ(getCount(counts, 4), 2);
    EXPECT_EQ(getCount(counts, 9), 1);
    EXPECT_EQ(getCount(counts, 5), -1);
    EXPECT_EQ(counts->next->key, 9);
    EXPECT_EQ(freeCounts(counts), nullptr);

    int32_t values[5] = {1, 2, 3, 4, 5};
    // Only the first 3 entries are filled, so 4 and 5 stay.
    fillInts(values, 3, -1);
    EXPECT_EQ(std::vector<int32_t>(values, values + 5), (std::vector<int32_t>{-1, -1, -1, 4, 5}));
}

TEST(listLoaders, lineupEntryOfAPlayer)
{
    // Player 7 stands in slot 3 and, by mistake of a page, among the substitutes in slot 14.
    lineup* head = nullptr;
    // The first match in list order wins, so with no limits player 7 is found in slot 14, which
    // comes first. With starters set, slots 12 and 14 are passed over while 1 and 3 count, so
    // player 9 in slot 12 is not found; the last argument skips the entry in that slot, and -1
    // skips none.
    const int32_t entries[][2] = {{5, 1}, {7, 14}, {7, 3}, {9, 12}};
    for (const auto& e : entries)
        head = static_cast<lineup*>(appendToList(head, new lineup(e[0], 1, 2, 13, 2040301, e[1])));
    struct row {
        int32_t player;
        bool starters;
        int32_t excluded;
        int32_t slot;    // of the entry found, 0 none
    } rows[] = {{7, false, -1, 14}, {7, true, -1, 3}, {7, false, 14, 3}, {7, true, 3, 0}, {9, true, -1, 0},
                {9, false, -1, 12}, {8, false, -1, 0}};
    for (const row& r : rows) {
        const lineup* found = findLineupEntry(head, r.player, r.starters, r.excluded);
        EXPECT_EQ(found ? found->getSlot() : 0, r.slot) << r.player << " " << r.starters << " " << r.excluded;
    }
    freeList(head);
}

TEST(listLoaders, goalsOfTheRound)
{
    std::string folder = modelTest::freshFolder("loaders-goals");
    gameInfo info;
    info.setFolder(folder, true);
    loadReport report;
    EXPECT_EQ(readRoundGoals(info, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::missing);

    bytes data;
    recordWriter w(data);
    goalBytes(w, 2040301, 1, 17, "Scorer", 6);
    // The second goal's side byte is 11, which the reader splits into side 1 and the friendly
    // flag.
    goalBytes(w, 10004, 11, 80, "", 0);
    ASSERT_TRUE(modelTest::writeFile(folder + "LSCM.RFC", data));
    maal_object* goals = readRoundGoals(info, &report);
    EXPECT_TRUE(report.ok());
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->getMatchNumber(), 2040301);
    EXPECT_EQ(goals->getSide(), 1);
    EXPECT_FALSE(goals->isFriendly());
    EXPECT_EQ(goals->getMinute(), 17);
    EXPECT_EQ(goals->getScorer(), "Scorer");
    EXPECT_EQ(goals->getHomeGoals(), 2);
    EXPECT_EQ(goals->getAwayGoals(), 1);
    EXPECT_EQ(goals->getHomeName(), "Home");
    EXPECT_EQ(goals->getAwayName(), "Away");
    ASSERT_NE(goals->next, nullptr);
    EXPECT_EQ(goals->next->getSide(), 1);
    EXPECT_TRUE(goals->next->isFriendly());
    EXPECT_EQ(goals->next->getScorer(), "");
    freeRoundGoals(goals);

    // A negative text length is damage: the goal before it is kept.
    goalBytes(w, 2040302, 0, 85, "X", -1);
    ASSERT_TRUE(modelTest::writeFile(folder + "LSCM.RFC", data));
    goals = readRoundGoals(info, &report);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(report.records, 2);
    freeRoundGoals(goals);
}

TEST(worldgen, generatedRoundGoalsReadBack)
{
    const modelTest::generatedWorld& w = loaderWorld();
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);
    loadReport report;
    maal_object* goals = readRoundGoals(info, &report);
    EXPECT_TRUE(report.ok());
    int64_t checksum = 0, n = 0, friendly = 0;
    for (const maal_object* g = goals; g; g = g->next) {
        ++n;
        // sideByte rebuilds the stored byte, so a friendly goal on side 1 counts as 11.
        const int32_t sideByte = g->getSide() + (g->isFriendly() ? 10 : 0);
        // Weighting by position makes the checksum catch a change of order as well as of values.
        checksum += n * (g->getMatchNumber() + 3 * g->getOccurrence() + 5 * sideByte + 7 * g->getMinute() +
                         11 * g->getHomeGoals() + 13 * g->getAwayGoals() +
                         17 * int64_t(g->getScorer().size() + g->getHomeName().size() + g->getAwayName().size()));
        friendly += g->isFriendly();
    }
    EXPECT_EQ(std::to_string(n), w.facts.at("LSCM.RFC.records"));
    EXPECT_EQ(std::to_string(friendly), w.facts.at("LSCM.RFC.friendly"));
    EXPECT_EQ(std::to_string(checksum), w.facts.at("LSCM.RFC.checksum"));
    ASSERT_NE(goals, nullptr);
    // The first goal's number, minute, scorer and both club names are joined with "|" to match the
    // facts entry.
    EXPECT_EQ(std::to_string(goals->getMatchNumber()) + "|" + std::to_string(goals->getMinute()) + "|" +
                  goals->getScorer() + "|" + goals->getHomeName() + "|" + goals->getAwayName(),
              w.facts.at("LSCM.RFC.first"));
    freeRoundGoals(goals);
}
