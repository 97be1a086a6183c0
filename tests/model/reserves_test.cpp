/*
 * Tests reading of reserve squad files (R<club>.RFC) and reserve league files (RL<league>.RFC).
 * Squad entries are read as a player id plus stats, then matched against the club's own players
 * and youth players. League files are read as tables of 18 rows, and their home and away counts
 * feed the standings page rows. The helpers write records in the field order the loaders read, so
 * each test writes a file into a fresh folder and loads it back. A static object registers both
 * file families with the shared damaged-file readers before any test runs, and the last test
 * checks a generated world against facts recorded for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/reserves.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "model/youthPlayer.h"
#include "playerFiles.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Its constructor runs during static initialisation through readersOfThisFamily, so both reader
// families are in the shared map before any test asks for them.
struct registerReaders {
    registerReaders()
    {
        // Registers a reader for every club and league id from 1 to 1000, so a file of either
        // family in that range is found by its exact name.
        for (int32_t id = 1; id <= 1000; ++id) {
            modelTest::damagedFileReaders()["R" + std::to_string(id) + ".RFC"] = [id](const gameInfo& info) {
                reserves squad;
                loadReport report = squad.load(id, info.getFolder());
                // Each reader checks that the loaded list is exactly as long as the record count
                // the report gives, so a damaged load cannot keep more entries than it reports.
                EXPECT_EQ(countList(squad.getPlayers()), report.records);
                return report;
            };
            modelTest::damagedFileReaders()["RL" + std::to_string(id) + ".RFC"] = [id](const gameInfo& info) {
                reserveLeague league;
                loadReport report = league.load(id, info.getFolder());
                EXPECT_EQ(league.getTableCount(), report.records);
                return report;
            };
        }
    }
} readersOfThisFamily;

// One squad entry is the player id as i32 followed by a stats record; only appearances and goals
// differ from the stats defaults.
void entry(recordWriter& w, int32_t id, uint8_t apps, int16_t goals)
{
    w.i32(id);
    playerTest::statsBytes s;
    s.apps = apps;
    s.goals = goals;
    s.write(w);
}

// Only the fields the tests vary: the other row bytes written by table are the same for every row.
struct rowFields {
    int32_t club;
    uint8_t position;
    uint8_t homeWon, awayDrawn;
};

// Always writes exactly 18 rows, the fixed table size, whatever the vector holds.
void table(recordWriter& w, const std::vector<rowFields>& rows)
{
    for (int i = 0; i < 18; ++i) {
        // Rows past the given ones are padded with club -1 and position i + 1, so the padding rows
        // still have positions 4 to 18 and a club id that findTableOfClub never matches.
        rowFields r = i < static_cast<int>(rows.size()) ? rows[i] : rowFields{-1, uint8_t(i + 1), 0, 0};
        w.i32(r.club);
        w.u8(r.position);
        // Home: played, won, drawn, for, against; then away.
        w.u8(5);
        w.u8(r.homeWon);
        w.u8(1);
        w.i16(7);
        w.i16(3);
        w.u8(4);
        w.u8(0);
        w.u8(r.awayDrawn);
        w.i16(2);
        w.i16(6);
    }
}

// Builds one youth player record, reads it back through youthPlayer::read and returns a heap
// object the caller frees with freeList; the second string is the last name.
youthPlayer* youthOf(int32_t id, uint8_t rating)
{
    bytes data;
    recordWriter w(data);
    w.i32(id);
    w.lengthString("Young", false, true, true);
    w.lengthString("Talent", false, true, true);
    w.u16(55);
    w.u8(rating);
    w.u8(80);
    w.u8(17);
    w.u8(3);
    w.u8(255);
    w.u8(255);
    w.u8(0x24);     // midfielder, centre
    w.u8(0);
    // The reader is limited to the bytes just written, so a field order that does not match the
    // reader makes read fail the check below.
    recordReader in(data.data(), data.size());
    youthPlayer* y = new youthPlayer();
    EXPECT_TRUE(y->read(in));
    return y;
}

} // namespace

TEST(reserves, squadIsResolvedAgainstTheClub)
{
    std::string folder = modelTest::freshFolder("reserves");
    reserves squad;
    // With no file the load reports missing, leaves no players, and the path still shows where the
    // squad file is looked for.
    EXPECT_EQ(squad.load(12, folder).status, loadStatus::missing);
    EXPECT_EQ(squad.getPlayers(), nullptr);
    EXPECT_EQ(squad.getPath(), folder + "R12.RFC");

    bytes data;
    recordWriter w(data);
    w.i16(5);
    entry(w, 11, 4, 2);
    entry(w, -21, 6, 1);
    // Id 99 is not among the club's players built below, and -22 is not among its youth players;
    // both are dropped when the squad is resolved.
    entry(w, 99, 1, 0);     // has left the club
    entry(w, -22, 2, 0);    // no such youth player
    entry(w, 12, 9, 5);
    ASSERT_TRUE(modelTest::writeFile(folder + "R12.RFC", data));
    loadReport report = squad.load(12, folder);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.records, 5);
    EXPECT_EQ(squad.getClubId(), 12);

    std::vector<playerTest::playerBytes> records(2);
    records[0].id = 11;
    records[1].id = 12;
    records[0].club = records[1].club = 12;
    bytes playerData = playerTest::fileOf(records);
    recordReader in(playerData.data(), playerData.size());
    spiller* own = nullptr;
    for (int i = 0; i < 2; ++i) {
        spiller* p = new spiller();
        ASSERT_TRUE(p->read(in));
        own = appendPlayer(own, p, false);
    }
    youthPlayer* youth = youthOf(-21, 45);
    youth->next = youthOf(-30, 50);

    // Keeps only entries whose id matches a club player or a youth player. Each entry keeps its
    // position in the file as its index, so the dropped entries 2 and 3 leave indexes 0, 1 and 4.
    squad.resolvePlayers(own, youth);
    std::vector<int32_t> ids, indexes;
    for (const qvBaseObject* e = squad.getPlayers(); e; e = e->next) {
        ids.push_back(static_cast<const qvReservesPlayer*>(e)->getPlayerId());
        indexes.push_back(e->getIndex());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{11, -21, 12}));
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 4}));

    const qvReservesPlayer* first = squad.getPlayers();
    // A club player is shared, not copied: the entry points at the head of the club's list (id 11)
    // and does not own it.
    EXPECT_EQ(first->getPlayer(), own);
    EXPECT_FALSE(first->ownsPlayer());
    EXPECT_EQ(first->getStats()->getGoals(), 2);
    // A youth player plays on a one-week contract with ratings made up from his own.
    const qvReservesPlayer* second = static_cast<const qvReservesPlayer*>(first->next);
    ASSERT_NE(second->getPlayer(), nullptr);
    EXPECT_TRUE(second->ownsPlayer());
    EXPECT_EQ(second->getPlayer()->getId(), -21);
    EXPECT_EQ(second->getPlayer()->getClubId(), 12);
    EXPECT_EQ(second->getPlayer()->getLastName(), "Talent");
    EXPECT_EQ(second->getPlayer()->getContractWeeks(), 1);
    EXPECT_GT(second->getPlayer()->getAverageRating(), 0);
    EXPECT_TRUE(second->getPlayer()->isMidfielder());

    // The youth list is freed while the squad still holds the player it built for -21, which
    // checks that this built player does not point into the youth list.
    freeList(youth);
    // The squad frees the youth player's record it built; the club's own players stay the club's.
    freePlayerList(own, false);
}

TEST(reserves, damagedSquadFiles)
{
    std::string folder = modelTest::freshFolder("reserves-damaged");
    reserves squad;
    bytes data;
    recordWriter w(data);
    w.i16(3);
    entry(w, 1, 1, 1);
    entry(w, 2, 1, 1);
    // A count the file cannot hold is refused before anything is allocated.
    bytes huge = data;
    // Overwrites the count's two bytes with a large value while leaving only two entries behind
    // it.
    huge[0] = 0xff;
    huge[1] = 0x7f;
    ASSERT_TRUE(modelTest::writeFile(folder + "R1.RFC", huge));
    EXPECT_EQ(squad.load(1, folder).status, loadStatus::damaged);

    // A squad cut inside its last entry is not kept in part.
    entry(w, 3, 1, 1);
    // With the third entry the count of 3 matches the entries, so this load is the intact baseline
    // for the cut below.
    ASSERT_TRUE(modelTest::writeFile(folder + "R1.RFC", data));
    EXPECT_TRUE(squad.load(1, folder).ok());
    EXPECT_EQ(countList(squad.getPlayers()), 3);
    data.resize(data.size() - 1);
    ASSERT_TRUE(modelTest::writeFile(folder + "R1.RFC", data));
    loadReport report = squad.load(1, folder);
    EXPECT_EQ(report.status, loadStatus::damaged);
    // The failed load also clears the three entries left by the previous successful load.
    EXPECT_EQ(countList(squad.getPlayers()), 0);
}

TEST(reserveLeague, tablesAndRows)
{
    std::string folder = modelTest::freshFolder("reserve-league");
    reserveLeague league;
    EXPECT_EQ(league.load(55, folder).status, loadStatus::missing);
    EXPECT_EQ(league.findTableOfClub(3), -1);
    EXPECT_EQ(league.getTableCount(), 0);

    bytes data;
    recordWriter w(data);
    // File header: the league's first field, the table count (2), then an i32 the tests never read
    // back.
    w.i32(4055);
    w.u8(2);
    w.i32(7);
    // Club 3 is in both tables; findTableOfClub below returns 0, the first table holding the club.
    table(w, {{1, 3, 2, 1}, {2, 1, 4, 0}, {3, 2, 3, 2}});
    table(w, {{10, 1, 1, 1}, {3, 2, 0, 0}});
    ASSERT_TRUE(modelTest::writeFile(folder + "RL55.RFC", data));
    loadReport report = league.load(55, folder);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(league.getTableCount(), 2);
    EXPECT_EQ(league.getFirstField(), 4055);
    EXPECT_EQ(league.findTableOfClub(3), 0);
    EXPECT_EQ(league.findTableOfClub(10), 1);
    EXPECT_EQ(league.findTableOfClub(77), -1);
    EXPECT_EQ(league.getClubId(1, 0), 10);
    // Column 17 of table 0 is a padding row, so its club reads -1; table 2 and column 18 are out
    // of range and also give -1.
    EXPECT_EQ(league.getClubId(0, 17), -1);
    EXPECT_EQ(league.getClubId(2, 0), -1);
    EXPECT_EQ(league.getClubId(0, 18), -1);
    EXPECT_EQ(league.getRowStats(0, -1), nullptr);
    EXPECT_EQ(league.getRowStats(-1, 0), nullptr);

    const lagstats* row = league.getRowStats(0, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPosition(), 2);
    // Lost counts are not stored but derived: home 5 played minus 3 won minus 1 drawn gives 1
    // lost; away 4 played minus 0 won minus 2 drawn gives 2 lost.
    EXPECT_EQ(row->getHomeWon(), 3);
    EXPECT_EQ(row->getHomeLost(), 1);
    EXPECT_EQ(row->getAwayDrawn(), 2);
    EXPECT_EQ(row->getAwayLost(), 2);

    // The standings page's rows: the own table by position.
    lsLag* rows = nullptr;
    for (int32_t column = 0; column < reserveLeague::clubsPerTable; ++column)
        rows = static_cast<lsLag*>(
            appendToList(rows, new lsLag(league.getClubId(0, column), nullptr, *league.getRowStats(0, column))));
    // After sorting by position, club 2 (position 1) comes first and club 3 (position 2) second.
    rows = sortClubRowsByPosition(rows, 1);
    EXPECT_EQ(rows->clubId, 2);
    EXPECT_EQ(static_cast<lsLag*>(rows->next)->clubId, 3);
    // Row totals add home and away: played 5 + 4 = 9, won 4 + 0 = 4, goals for 7 + 2 = 9, against
    // 3 + 6 = 9.
    EXPECT_EQ(rows->played, 9);
    EXPECT_EQ(rows->won, 4);
    EXPECT_EQ(rows->goalsFor, 9);
    EXPECT_EQ(rows->goalsAgainst, 9);
    freeList(rows);

    // A file cut short gives no tables at all.
    data.resize(data.size() - 10);
    // Cutting 10 bytes damages the second table only, yet the load keeps neither table.
    ASSERT_TRUE(modelTest::writeFile(folder + "RL55.RFC", data));
    report = league.load(55, folder);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(league.getTableCount(), 0);
    EXPECT_EQ(league.findTableOfClub(3), -1);
}

TEST(worldgen, generatedReservesReadBack)
{
    const modelTest::generatedWorld& w = modelTest::worldOf("small", 21);
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);
    lag* clubs = readClubList(info.getClubFilePath());
    for (lag* club = clubs; club; club = club->next) {
        const std::string file = "R" + std::to_string(club->getId()) + ".RFC";
        SCOPED_TRACE(file);
        reserves squad;
        ASSERT_TRUE(squad.load(club->getId(), w.folder).ok());
        // The checksum weights each entry by its place in the list, so the same entries in another
        // order give another sum; e.g. a first entry with 2 goals, 4 appearances and rating total
        // 0 adds 1 * (2 + 12 + 0) = 14.
        int64_t ids = 0, checksum = 0, n = 0;
        for (const qvBaseObject* e = squad.getPlayers(); e; e = e->next) {
            const qvReservesPlayer* r = static_cast<const qvReservesPlayer*>(e);
            ++n;
            ids += r->getPlayerId();
            checksum += n * (r->getStats()->getGoals() + 3 * r->getStats()->getAppearances() +
                             5 * r->getStats()->getRatingTotal());
        }
        EXPECT_EQ(std::to_string(n), w.facts.at(file + ".entries"));
        EXPECT_EQ(std::to_string(ids), w.facts.at(file + ".ids"));
        EXPECT_EQ(std::to_string(checksum), w.facts.at(file + ".checksum"));

        spiller* own = readClubPlayers(info.getPlayerFilePath(), club->getId(), false, false);
        teamDetails details;
        ASSERT_TRUE(details.load(club->getId(), w.folder));
        squad.resolvePlayers(own, details.getYouthPlayers());
        int32_t youth = 0;
        for (const qvBaseObject* e = squad.getPlayers(); e; e = e->next)
            youth += static_cast<const qvReservesPlayer*>(e)->getPlayerId() < 0;
        EXPECT_EQ(std::to_string(youth), w.facts.at(file + ".youth"));
        // Entries dropped in resolving are the players who left: the count before resolving minus
        // the count after.
        EXPECT_EQ(std::to_string(n - countList(squad.getPlayers())), w.facts.at(file + ".left"));
        // The sorted list is handed back through setPlayers, so the squad holds the reordered
        // entries.
        squad.setPlayers(sortPlayerStats(squad.getPlayers(), 101));
        freePlayerList(own, false);
    }

    // Each reserve league file holds the groups of its league id's clubs.
    for (lag* club = clubs; club; club = club->next) {
        const std::string file = "RL" + std::to_string(club->getLeagueId()) + ".RFC";
        SCOPED_TRACE(file);
        reserveLeague league;
        ASSERT_TRUE(league.load(club->getLeagueId(), w.folder).ok());
        EXPECT_EQ(std::to_string(league.getTableCount()), w.facts.at(file + ".tables"));
        EXPECT_EQ(league.getFirstField(), club->getLeagueId());
        // Every club must be found in its own league's file; the assert also ensures table 0
        // exists before it is read below without a null check.
        const int32_t t = league.findTableOfClub(club->getId());
        ASSERT_GE(t, 0);
        int64_t sum = 0;
        for (int32_t k = 0; k < league.getTableCount(); ++k)
            for (int32_t c = 0; c < reserveLeague::clubsPerTable; ++c)
                sum += league.getClubId(k, c);
        EXPECT_EQ(std::to_string(sum), w.facts.at(file + ".clubs"));
        std::string group, rows;
        for (int32_t c = 0; c < reserveLeague::clubsPerTable; ++c) {
            // Each row is printed as position|home won|away goals against, the rows joined by
            // spaces.
            const lagstats* s = league.getRowStats(0, c);
            group += (c ? " " : "") + std::to_string(league.getClubId(0, c));
            rows += (c ? " " : "") + std::to_string(s->getPosition()) + "|" + std::to_string(s->getHomeWon()) + "|" +
                    std::to_string(s->getAwayGoalsAgainst());
        }
        EXPECT_EQ(group, w.facts.at(file + ".first_group"));
        EXPECT_EQ(rows, w.facts.at(file + ".rows"));
    }
    freeClubList(clubs);
}
