/*
 * Tests how termListe builds one club's season list from fixture files, a schedule file and a
 * friendlies file written into a fresh folder for each test. The clubs and competitions come from
 * a generated world, while the list reads only the test's own files through the folder set on
 * info. A fixture is listed at the week of the schedule entry that links it. Entries are taken in
 * schedule order, so the list follows that order rather than week order. The tests also cover the
 * cursor methods, the week searches and the reserves list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/kampOppsett.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Writes one fixture record: a 32-bit fixture number, the 16-bit home and away club ids, four zero
// bytes and a zero 32-bit value.
void fixtureRecord(recordWriter& w, int32_t number, int16_t home, int16_t away)
{
    w.i32(number);
    w.i16(home);
    w.i16(away);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    w.i32(0);
}

// One schedule line, passed field by field to the kampOppsett constructor. allClubs marks an entry
// that concerns every club, and second names a further competition (-1 for none) through which the
// club's fixtures are also considered.
struct scheduleEntry {
    int32_t week, competition, round;
    bool allClubs;
    int32_t second;
};

// The season of the generated world's first club, with fixture and schedule files of the test's own.
class seasonFiles : public ::testing::Test {
protected:
    // Relies on the generated world having at least three clubs, because other->next is taken
    // without a check.
    void SetUp() override
    {
        const modelTest::generatedWorld& w = modelTest::worldOf("small", 21);
        ASSERT_TRUE(w.ok);
        gameInfo world;
        world.setFolder(w.folder, true);
        clubs = readClubList(world.getClubFilePath());
        competitions = readTournamentList(world.getLeagueFilePath());
        ASSERT_NE(clubs, nullptr);
        club = clubs;
        other = clubs->next;
        third = other->next;
        // The league is found for the first club of the list, so every fixture written by the
        // tests is numbered for that league or for its cup.
        turnering* league = findClubLeague(competitions, clubs, club->getId());
        ASSERT_NE(league, nullptr);
        leagueId = league->getId();
        turnering* cup = findCupByFormat(competitions, club->getLeagueId(), 1);
        ASSERT_NE(cup, nullptr);
        cupId = cup->getId();
        // The folder is named after the running test, so no test reads another test's fixture or
        // schedule files.
        folder = modelTest::freshFolder("season-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Only info points at the fresh folder; clubs and competitions stay those of the generated
        // world.
        info.setFolder(folder, true);
    }

    // club, other and third point into the clubs list and are freed with it, not on their own.
    void TearDown() override
    {
        freeClubList(clubs);
        freeTournamentList(competitions);
    }

    // Fixture number of a league match, built as leagueId*10000 + round*100 + match; with leagueId
    // 3, round 2 and match 1 this gives 30201.
    int32_t league(int32_t round, int32_t match = 1) const { return leagueId * 10000 + round * 100 + match; }

    // Each record is {number, home, away}; the club ids are narrowed to 16 bits to fit the record.
    void writeFixtures(const char* file, const std::vector<std::vector<int32_t>>& records)
    {
        bytes data;
        recordWriter w(data);
        for (const std::vector<int32_t>& r : records)
            fixtureRecord(w, r[0], static_cast<int16_t>(r[1]), static_cast<int16_t>(r[2]));
        ASSERT_TRUE(modelTest::writeFile(folder + file, data));
    }

    // Entries are written in the order given, and that order is what the list follows.
    void writeSchedule(const std::vector<scheduleEntry>& entries)
    {
        bytes data;
        recordWriter w(data);
        for (const scheduleEntry& e : entries)
            kampOppsett(e.week, e.competition, e.round, e.allClubs, e.second).write(w);
        ASSERT_TRUE(modelTest::writeFile(folder + "MSCH.RFC", data));
    }

    // (week, home, away) friendlies of season 3.
    void writeFriendlies(const std::vector<std::vector<int32_t>>& entries)
    {
        // Each friendly is a week byte and a season byte in front of an ordinary fixture record.
        bytes data;
        recordWriter w(data);
        // Friendly numbers run 10001, 10002 and so on, one per entry in the order given.
        int32_t n = 1;
        for (const std::vector<int32_t>& e : entries) {
            w.u8(static_cast<uint8_t>(e[0]));
            w.u8(3);
            fixtureRecord(w, 10000 + n++, static_cast<int16_t>(e[1]), static_cast<int16_t>(e[2]));
        }
        ASSERT_TRUE(modelTest::writeFile(folder + "MFF.RFC", data));
    }

    // "r<round>w<week>" for each fixture, "F" for a friendly.
    static std::string listed(const termListe& list)
    {
        std::string out;
        // Entries are joined with single spaces, giving for example "Fw4 r1w5".
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            out += std::string(out.empty() ? "" : " ") + (f->isFriendly() ? "F" : "r" + std::to_string(f->getRound())) +
                   "w" + std::to_string(f->getWeek());
        return out;
    }

    lag* clubs = nullptr;
    turnering* competitions = nullptr;
    lag* club = nullptr;
    lag* other = nullptr;
    lag* third = nullptr;
    int32_t leagueId = -1;
    int32_t cupId = -1;
    std::string folder;
    gameInfo info;
};

} // namespace

// The schedule's order (weeks 5, 7, 2, 9) differs from week order, and the list keeps the
// schedule's order.
TEST_F(seasonFiles, scheduleOrderNotWeekOrder)
{
    const int32_t me = club->getId(), two = other->getId(), three = third->getId();
    writeFixtures("MLF.RFC", {{league(1), me, two}, {league(1, 2), two, three}, {league(2), three, me},
                              {league(3), me, three}, {league(4), two, me}});
    // The week-7 entry names cupId + 500, a competition for which no fixture file is written, so
    // it adds nothing.
    writeSchedule({{5, leagueId, 1, false, -1}, {7, cupId + 500, 1, false, -1}, {2, leagueId, 2, false, -1},
                   {9, leagueId, 3, false, -1}});
    termListe list(&info, club, clubs, competitions, false, false);
    // Round 4 has no week in the schedule and is left out.
    EXPECT_EQ(listed(list), "r1w5 r2w2 r3w9");
    // league(1, 2) is a match between the two other clubs and is not counted.
    EXPECT_EQ(list.getCount(), 3);

    // Opponents attached, labels from the competition.
    const fixtures* first = list.getFirst();
    // In round 1 the club plays at home, so only the away side is attached and the club's own side
    // stays null.
    EXPECT_EQ(first->getAwayClub(), other);
    EXPECT_EQ(first->getHomeClub(), nullptr);
    // Round 2 has the third club at home against the club.
    EXPECT_EQ(first->next->getHomeClub(), third);
    EXPECT_EQ(first->getRoundLabel(), findTournamentById(competitions, leagueId)->getShortName());

    // Without the list of all clubs nothing is attached.
    termListe bare(&info, club, nullptr, competitions, false, false);
    EXPECT_EQ(bare.getFirst()->getAwayClub(), nullptr);

    // Without a schedule nothing is dated, so nothing is listed.
    std::remove((folder + "MSCH.RFC").c_str());
    termListe unscheduled(&info, club, clubs, competitions, true, false);
    EXPECT_EQ(unscheduled.getCount(), 0);
    EXPECT_EQ(unscheduled.getFirst(), nullptr);
}

TEST_F(seasonFiles, friendliesGoInByWeek)
{
    const int32_t me = club->getId(), two = other->getId(), three = third->getId();
    writeFixtures("MLF.RFC", {{league(1), me, two}, {league(2), three, me}, {league(3), me, three}});
    writeSchedule({{5, leagueId, 1, false, -1}, {2, leagueId, 2, false, -1}, {9, leagueId, 3, false, -1}});
    // The week-3 friendly between the two other clubs does not involve the club and is left out,
    // so three of the four friendlies appear.
    writeFriendlies({{4, me, two}, {3, two, three}, {20, three, me}, {5, two, me}});
    termListe list(&info, club, clubs, competitions, true, false);
    // Each goes in front of the first fixture of a later week, the list being in schedule order:
    // week 4 before round 1 (week 5), week 5 before round 3 (week 9); week 20 at the end.
    EXPECT_EQ(listed(list), "Fw4 r1w5 r2w2 Fw5 r3w9 Fw20");
    EXPECT_EQ(list.getCount(), 6);
    EXPECT_EQ(list.getFirst()->getRoundLabel(), "Friendly");
    EXPECT_EQ(list.getFirst()->getAwayClub(), other);

    // The week-4 friendly is passed over and the first entry of week 5, round 1, is returned.
    EXPECT_EQ(list.findFirstFromWeek(5)->getRound(), 1);
    EXPECT_EQ(list.findFirstFromWeek(10), nullptr);
    // The walk stops at the first fixture of the week or later: before week 5 lies only the
    // friendly of week 4; before week 6 the walk passes rounds 1 and 2 and stops at round 3.
    EXPECT_EQ(list.findLastBeforeWeek(5), nullptr);
    EXPECT_EQ(list.findLastBeforeWeek(6)->getRound(), 2);
}

// Checks the cursor kept inside the list: findInWeek moves it, while countInWeek leaves it unset.
TEST_F(seasonFiles, cursorOverAWeek)
{
    const int32_t me = club->getId(), two = other->getId();
    writeFixtures("MLF.RFC", {{league(1), me, two}, {league(2), two, me}});
    // Cup fixture number cupId*10000 + 101, round 1 match 1, with the other club at home.
    writeFixtures("MCF.RFC", {{cupId * 10000 + 101, two, me}});
    // The cup's entry is for all clubs.
    writeSchedule({{3, leagueId, 1, false, -1}, {4, leagueId, 2, false, -1}, {4, cupId, 1, true, -1}});
    termListe list(&info, club, clubs, competitions, false, false);
    EXPECT_EQ(list.getCount(), 3);
    // Week 4 holds league round 2 and the cup tie, which is linked through its all-clubs entry
    // although it is not the club's league.
    EXPECT_EQ(list.countInWeek(4), 2);
    EXPECT_FALSE(list.hasCurrent());
    EXPECT_EQ(list.countInWeek(8), 0);

    // With true the search starts from the head of the list, stops at the first week-4 entry and
    // makes it current.
    fixtures* found = list.findInWeek(4, true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getCompetitionId(), leagueId);
    EXPECT_EQ(list.getCurrent(), found);
    // With false the search goes on after the current entry.
    found = list.findInWeek(4, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getCompetitionId(), cupId);
    // Past the last week-4 entry the search returns null and clears the cursor.
    EXPECT_EQ(list.findInWeek(4, false), nullptr);
    EXPECT_FALSE(list.hasCurrent());
    // From the end nothing more is found, and stepping on does nothing.
    EXPECT_EQ(list.findInWeek(4, false), nullptr);
    list.moveNext();
    EXPECT_EQ(list.getCurrent(), nullptr);

    // rewind puts the cursor back on the first entry, so the loop visits all three.
    list.rewind();
    int32_t walked = 0;
    for (; list.hasCurrent(); list.moveNext())
        ++walked;
    EXPECT_EQ(walked, 3);
}

// Round 1 appears three times and round 2 twice in the schedule; each fixture is linked once, at
// the week of its first entry, so round 1 stays at week 3 and not week 6.
TEST_F(seasonFiles, repeatedScheduleEntriesLinkEachFixtureOnce)
{
    const int32_t me = club->getId(), two = other->getId();
    writeFixtures("MLF.RFC", {{league(1), me, two}, {league(2), two, me}});
    writeSchedule({{3, leagueId, 1, false, -1}, {6, leagueId, 1, false, -1}, {4, leagueId, 2, false, -1},
                   {3, leagueId, 1, true, -1}, {4, leagueId, 2, false, leagueId}});
    termListe list(&info, club, clubs, competitions, true, false);
    EXPECT_EQ(listed(list), "r1w3 r2w4");
    EXPECT_EQ(list.getCount(), 2);
}

// Both cup ties involve the club, but only round 1 is linked, because only its entry names the
// club's league as the second competition.
TEST_F(seasonFiles, entriesConsideredThroughTheSecondCompetition)
{
    const int32_t me = club->getId(), two = other->getId();
    writeFixtures("MCF.RFC", {{cupId * 10000 + 101, me, two}, {cupId * 10000 + 201, two, me}});
    // Round 1 names the club's league as its second competition; round 2 concerns other clubs.
    writeSchedule({{6, cupId, 1, false, leagueId}, {8, cupId, 2, false, -1}});
    termListe list(&info, club, clubs, competitions, false, false);
    EXPECT_EQ(listed(list), "r1w6");
    const turnering* cup = findTournamentById(competitions, cupId);
    std::string label = list.getFirst()->getRoundLabel();
    // Only the start of the label is checked against the cup's short name; the rest of it is not
    // asserted.
    EXPECT_EQ(label.compare(0, cup->getShortName().size(), cup->getShortName()), 0);
}

// With the last flag set, only reserve fixtures from MRF.RFC are listed: the league round of week
// 3 and the cup entry are left out.
TEST_F(seasonFiles, reserveFixtures)
{
    const int32_t me = club->getId(), two = other->getId();
    writeFixtures("MLF.RFC", {{league(1), me, two}});
    // The third reserve fixture is between the other two clubs and is not listed.
    writeFixtures("MRF.RFC", {{90000102, two, me}, {90000201, me, two}, {90000301, two, third->getId()}});
    writeSchedule({{3, leagueId, 1, false, -1}, {2, kampOppsett::reservesLeagueId, 2, false, -1},
                   {1, kampOppsett::reservesLeagueId, 1, false, -1}, {5, cupId, 2, true, -1}});
    termListe list(&info, club, clubs, competitions, true, true);
    // The schedule order puts reserve round 2 (week 2) before round 1 (week 1).
    EXPECT_EQ(listed(list), "r2w2 r1w1");
    EXPECT_EQ(list.getFirst()->getRoundLabel(), "Reserves League");
    // The first listed reserve match has the club at home, so only its away side is set; the
    // second has the other club at home.
    EXPECT_EQ(list.getFirst()->getAwayClub(), other);
    EXPECT_EQ(list.getFirst()->next->getHomeClub(), other);
}
