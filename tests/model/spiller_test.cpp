/*
 * Tests the player record read from bytes built by the test's player file helpers. It covers the
 * two skill slot layouts, rating means and position scores, statistics by kind and career sums,
 * transfer-history walks, name forms, the id scan over a players file, and condition values taken
 * from an attached ratings record. Players come either one at a time through readOne, which also
 * checks that the reader stops exactly at the record's end, or through readAll, which gathers
 * every record into owning pointers and returns the load report. The skill tests fill each slot
 * with a value derived from its skill index, so any misplaced slot shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/qvAction.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "playerFiles.h"

using playerTest::fileOf;
using playerTest::historyEntry;
using playerTest::playerBytes;
using playerTest::statsBytes;

namespace {

using playerList = std::vector<std::unique_ptr<spiller>>;

loadReport readAll(const std::vector<uint8_t>& data, playerList& out)
{
    recordReader in(data.data(), data.size());
    // readRecordsToEnd hands each newly allocated player to the callback. Wrapping it in a
    // unique_ptr here gives the list ownership.
    return readRecordsToEnd<spiller>(in, [&out](spiller* p) { out.emplace_back(p); });
}

std::unique_ptr<spiller> readOne(const playerBytes& p)
{
    // A one-record file is built so the read runs through the same byte layout as a full file.
    std::vector<uint8_t> data = fileOf({p});
    recordReader in(data.data(), data.size());
    std::unique_ptr<spiller> player(new spiller());
    // EXPECT rather than ASSERT, since an ASSERT cannot return from a function that returns a
    // value.
    EXPECT_TRUE(player->read(in));
    EXPECT_TRUE(in.atEnd());
    return player;
}

// The file's slot order f1-f18 by skill index, as the players file stores them (-2 Temperament,
// -1 a slot keepers leave free).
const int outfieldOrder[18] = {2, 1, 5, 10, 7, 8, 9, 4, 14, 15, 11, -2, 12, 3, 6, 13, 0, 16};
// In the keeper layout, slots 7 and 10 map to -1 and slot 12 holds Temperament.
const int keeperOrder[18] = {26, 21, 25, 27, 7, 20, -1, 24, 14, -1, 22, -2, 12, 23, 6, 18, 19, 17};

// Every skill i rated 20 + i, Temperament 33, free keeper slots 5.
playerBytes withIndexedSkills(bool keeper)
{
    playerBytes p;
    const int* order = keeper ? keeperOrder : outfieldOrder;
    // A slot holding skill i gets 20 + i, so skill 2 in outfield slot 0 is stored as 22.
    // Temperament gets 33 and each free keeper slot gets 5.
    for (int slot = 0; slot < 18; ++slot)
        p.skills[slot] = static_cast<int8_t>(order[slot] >= 0 ? 20 + order[slot] : order[slot] == -2 ? 33 : 5);
    for (uint8_t& f : p.positions)
        f = 0;
    // Flag indices follow G, D, M, A, L, C, R, as the placeholder flags in the first test bear out
    // (1 is defender, 4 is left). So this marks a central midfielder, or a central keeper.
    p.positions[keeper ? 0 : 2] = 1;
    p.positions[5] = 1;
    return p;
}

} // namespace

TEST(spiller, mixedPlayersFileReadsBack)
{
    playerBytes retired;
    retired.id = 501;
    retired.last = "Veteran";
    retired.first = "Old";
    // A negative club marks the record as retired.
    retired.club = -5;

    playerBytes placeholder;
    placeholder.id = -9900001;
    placeholder.last = "Youngster";
    placeholder.first = "";
    placeholder.club = 7;
    // Defender and left flags only.
    const uint8_t placeholderFlags[7] = {0, 1, 0, 0, 1, 0, 0};
    std::copy(placeholderFlags, placeholderFlags + 7, placeholder.positions);

    playerBytes loaned;
    loaned.id = 1200;
    loaned.last = "Borrowed";
    loaned.club = 7;
    loaned.onLoan = true;
    loaned.loanParent = 3;
    loaned.loanWeeks = 12;
    loaned.loanStats.apps = 6;
    loaned.loanStats.wins = 4;
    loaned.injuryKind = 113;
    loaned.injuryDays = 20;
    loaned.ban = 2;
    loaned.runs[2] = -3;
    loaned.seasons[0].apps = 9;
    loaned.seasons[1].apps = 2;
    loaned.seasons[3].apps = 13;
    loaned.history = {historyEntry(3, 250, 4), historyEntry(7, -103, 5)};

    playerBytes normal;
    normal.id = 1300;
    normal.last = "Regular";
    normal.first = "Joe";
    normal.wage = 12340;
    normal.seasons[4].goals = 3;

    std::vector<uint8_t> data = fileOf({retired, placeholder, loaned, normal});
    playerList players;
    // Four records of different shapes in one file check that each is consumed to its exact
    // length, since a misread length would shift every later record.
    loadReport report = readAll(data, players);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(players.size(), 4u);

    const spiller& r = *players[0];
    EXPECT_EQ(r.getId(), 501);
    EXPECT_EQ(r.getFullName(), "Old Veteran");
    EXPECT_TRUE(r.isRetired());
    EXPECT_FALSE(r.isMidfielder());
    // A retired record keeps no age, appearances or league statistics.
    EXPECT_EQ(r.getAge(), 0);
    EXPECT_EQ(r.getAppearances(1), 0);
    EXPECT_EQ(r.getLeagueStats(), nullptr);

    const spiller& ph = *players[1];
    EXPECT_EQ(ph.getId(), -9900001);
    EXPECT_EQ(ph.getClubId(), 7);
    EXPECT_TRUE(ph.isDefender());
    EXPECT_TRUE(ph.isLeftSided());
    EXPECT_FALSE(ph.isCentral());
    EXPECT_EQ(ph.getFirstName(), "");
    EXPECT_EQ(ph.getFullName(), "Youngster");
    // A placeholder record reads with zero wage, zero appearances and a form rating of 255.
    EXPECT_EQ(ph.getWage(), 0);
    EXPECT_EQ(ph.getAppearances(5), 0);
    EXPECT_EQ(ph.getFormRating(0), 255);

    const spiller& l = *players[2];
    EXPECT_TRUE(l.isOnLoan());
    EXPECT_EQ(l.getLoanParentClubId(), 3);
    EXPECT_EQ(l.getLoanWeeksLeft(), 12);
    ASSERT_NE(l.getLoanStats(), nullptr);
    EXPECT_EQ(l.getLoanStats()->getAppearances(), 6);
    EXPECT_EQ(l.getLoanStats()->getWins(), 4);
    EXPECT_EQ(l.getInjuryKind(), 113);
    EXPECT_EQ(l.getInjuryDays(), 20);
    EXPECT_EQ(l.getBanMatches(), 2);
    // Injured and banned, so not available.
    EXPECT_FALSE(l.isAvailable(5));
    // Run slot 2 feeds the form asked with false; the other form reads 0 here.
    EXPECT_EQ(l.getConsecutiveStarts(false), -3);
    EXPECT_EQ(l.getConsecutiveStarts(true), 0);
    // The season blocks map to kinds as seasons[0] to kind 2, seasons[1] to 3, seasons[2] to 4 and
    // seasons[3] to 1. Kind 5 adds kinds 2 and 3, so 9 + 2 gives 11.
    EXPECT_EQ(l.getAppearances(2), 9);
    EXPECT_EQ(l.getAppearances(3), 2);
    EXPECT_EQ(l.getAppearances(5), 11);
    EXPECT_EQ(l.getAppearances(1), 13);
    EXPECT_EQ(l.getHistoryCount(), 2);
    ASSERT_NE(l.getHistory(), nullptr);
    EXPECT_EQ(l.getHistory()->getTransferFee(), 250);
    ASSERT_NE(l.getHistory()->next, nullptr);
    // The second entry was written with fee -103 and comes back as the loan fee.
    EXPECT_EQ(l.getHistory()->next->getTransferFee(), stats::loanFee);
    EXPECT_EQ(l.getHistory()->next->getWins(), 0);
    // The loan entry is in season 5.
    EXPECT_TRUE(l.wasLoanedInSeason(5));
    // On loan, the last entry counts whatever its fee.
    EXPECT_EQ(l.getTransferHistoryInfo(2), -103);
    EXPECT_EQ(l.getTransferHistoryInfo(3), 5);

    const spiller& n = *players[3];
    EXPECT_EQ(n.getId(), 1300);
    EXPECT_EQ(n.getWage(), 12340);
    // A wage of 12340 yields a demand of 6000 over two years.
    EXPECT_EQ(n.getWageDemand(), 6000);
    EXPECT_EQ(n.getContractYearsDemand(), 2);
    EXPECT_FALSE(n.isOnLoan());
    EXPECT_EQ(n.getLoanParentClubId(), -1);
    EXPECT_TRUE(n.isAvailable(0));
    EXPECT_EQ(n.getHistory(), nullptr);

    // A record cut inside its statistics is dropped and reported; the ones before it stay.
    std::vector<uint8_t> cut(data.begin(), data.end() - 20);
    players.clear();
    report = readAll(cut, players);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(players.size(), 3u);
    EXPECT_EQ(report.records, 3);

    // A history count beyond the bytes left is damage, not an allocation.
    std::vector<uint8_t> one = fileOf({normal});
    // With no history entries, the last two bytes of this record are the history count. Writing
    // 0xff, 0x7f makes it 32767 read little-endian.
    one[one.size() - 2] = 0xff;
    one[one.size() - 1] = 0x7f;
    players.clear();
    EXPECT_EQ(readAll(one, players).status, loadStatus::damaged);
    EXPECT_TRUE(players.empty());
}

TEST(spiller, skillSlotsOfBothLayouts)
{
    for (bool keeper : {false, true}) {
        SCOPED_TRACE(keeper ? "keeper" : "outfield");
        std::unique_ptr<spiller> p = readOne(withIndexedSkills(keeper));
        const int* order = keeper ? keeperOrder : outfieldOrder;
        for (int index = 0; index < 28; ++index) {
            // Skills outside the player's layout, and indices out of 0 to 27, read 0.
            bool own = std::find(order, order + 18, index) != order + 18;
            EXPECT_EQ(p->getSkill(index), own ? 20 + index : 0) << index;
        }
        EXPECT_EQ(p->getSkill(-1), 0);
        EXPECT_EQ(p->getSkill(28), 0);
        EXPECT_EQ(p->getTemperament(), 33);
        // An index of the other layout moves nothing.
        EXPECT_EQ(p->adjustSkill(keeper ? 0 : 17, true, 5), 0);
        // Within 1-99.
        EXPECT_EQ(p->adjustSkill(6, true, 200), 99 - 26);
        EXPECT_EQ(p->getSkill(6), 99);
        EXPECT_EQ(p->adjustSkill(6, false, 200), 1 - 99);
        EXPECT_EQ(p->getSkill(6), 1);
    }
    // Set Pieces of a keeper moves the free slot f10.
    std::unique_ptr<spiller> keeper = readOne(withIndexedSkills(true));
    // The keeper layout has no slot for skill 15, so the raise goes into f10 while the skill
    // itself still reads 0.
    EXPECT_EQ(keeper->adjustSkill(15, true, 4), 4);
    EXPECT_EQ(keeper->getSkill(15), 0);
    // f10 held 5 and now holds 9. adjustValue on slot index 9 takes it to 3 and returns the
    // change, 3 - 9.
    EXPECT_EQ(keeper->adjustValue(9, false, 0, 3), 3 - 9);
}

TEST(spiller, ratingMeansAndPositionScores)
{
    std::unique_ptr<spiller> outfield = readOne(withIndexedSkills(false));
    EXPECT_EQ(outfield->getAverageRating(), 27625);
    EXPECT_EQ(outfield->getDefensiveRating(), 26750);
    EXPECT_EQ(outfield->getOffensiveRating(), 28375);
    EXPECT_EQ(outfield->getPhysicalMentalRating(), 27000);
    EXPECT_EQ(outfield->getKeeperGeneralRating(), 0);
    EXPECT_EQ(outfield->getGoalkeepingRating(), 0);
    // A position the player does not fit scores 50: position 1 for the outfield player, 3 for the
    // keeper.
    EXPECT_EQ(outfield->getPositionScore(1), 50);
    EXPECT_EQ(outfield->getPositionScore(2), 631);
    EXPECT_EQ(outfield->getPositionScore(3), 660);
    EXPECT_EQ(outfield->getPositionScore(4), 659);
    // The best score is the highest position score, here the 660 of position 3.
    EXPECT_EQ(outfield->getBestPositionScore(), 660);

    std::unique_ptr<spiller> keeper = readOne(withIndexedSkills(true));
    EXPECT_EQ(keeper->getAverageRating(), 39071);
    EXPECT_EQ(keeper->getKeeperGeneralRating(), 39666);
    EXPECT_EQ(keeper->getGoalkeepingRating(), 40333);
    EXPECT_EQ(keeper->getPhysicalMentalRating(), 37200);
    EXPECT_EQ(keeper->getDefensiveRating(), 0);
    // The keeper's best is the 984 of position 1.
    EXPECT_EQ(keeper->getPositionScore(1), 984);
    EXPECT_EQ(keeper->getPositionScore(3), 50);
    EXPECT_EQ(keeper->getBestPositionScore(), 984);

    // The default potential byte reads as 70.
    EXPECT_EQ(outfield->getPotential(), 70);
    EXPECT_FALSE(outfield->isRetiring());
    playerBytes retiring = withIndexedSkills(false);
    // A potential byte of -2 marks a retiring player; the potential then reads 27.
    retiring.potential = -2;
    std::unique_ptr<spiller> old = readOne(retiring);
    EXPECT_TRUE(old->isRetiring());
    EXPECT_EQ(old->getPotential(), 27);
}

TEST(spiller, statisticsByKindAndCareerTotals)
{
    playerBytes p;
    statsBytes& league = p.seasons[0];
    league.apps = 20;
    league.goals = 7;
    league.ratingTotal = 140;
    league.rated = 20;
    league.wins = 11;
    statsBytes& cup = p.seasons[1];
    cup.apps = 4;
    cup.goals = 2;
    cup.ratingTotal = 31;
    cup.rated = 4;
    cup.draws = 3;
    p.seasons[2].apps = 3;
    p.seasons[3].apps = 27;
    p.history = {historyEntry(1, 100, 2, 30), historyEntry(1, -99, 3, 25)};
    p.history[0].ratingTotal = 200;
    p.history[0].rated = 28;
    std::unique_ptr<spiller> s = readOne(p);

    struct row {
        int kind, apps, goals, wins, draws;
        int64_t thousandths;
    };
    // Kind 5 averages league and cup together: 171 points over 24 rated matches.
    const row rows[] = {{1, 27, 0, 0, 0, 0},        {2, 20, 7, 11, 0, 7000}, {3, 4, 2, 0, 3, 7750},
                        {4, 3, 0, 0, 0, 0},         {5, 24, 9, 11, 3, 7125}, {6, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(s->getAppearances(r.kind), r.apps);
        EXPECT_EQ(s->getGoals(r.kind), r.goals);
        EXPECT_EQ(s->getWins(r.kind), r.wins);
        EXPECT_EQ(s->getDraws(r.kind), r.draws);
        EXPECT_EQ(s->getAverageMatchThousandths(r.kind), r.thousandths);
    }
    // The 24 league and cup appearances over 36 give 66, rounded down. Zero matches gives 0 rather
    // than a division.
    EXPECT_EQ(s->getSelectionPercent(36), 66);
    EXPECT_EQ(s->getSelectionPercent(0), 0);
    // Both history entries add 30 + 25 appearances to the 24 of this season.
    EXPECT_EQ(s->getClubAppearances(false), 24 + 55);

    // Career page totals: league and cup, then every history entry.
    memoryStats career;
    career.add(*s->getLeagueStats());
    career.add(*s->getCupStats());
    for (const stats* e = s->getHistory(); e; e = e->next)
        career.add(*e);
    EXPECT_EQ(career.appearances, 79);
    EXPECT_EQ(career.goals, 9);
    // (140 + 31 + 200) points over (20 + 4 + 28) rated matches is 371 / 52, which cuts to 7134.
    // The second history entry adds appearances but no rated matches.
    EXPECT_EQ(career.getAverageThousandths(), 7134);
    EXPECT_EQ(memoryStats().getAverageThousandths(), 0);

    // The pages' thousandths are the exact fraction cut to the thousandth, which they round half
    // up: 163 / 40 is 4.075, where a float quotient times 1000 falls to 4074 and shows 4.07.
    const struct {
        int64_t points, matches, thousandths;
    } fractions[] = {{163, 40, 4075}, {321, 40, 8025}, {49, 8, 6125}, {2, 3, 666}, {20, 3, 6666}, {5, 0, 0}};
    for (const auto& f : fractions)
        EXPECT_EQ(averageThousandths(f.points, f.matches), f.thousandths) << f.points << " / " << f.matches;

    // Counters keep their widths when added.
    playerBytes big;
    big.seasons[0].apps = 200;
    big.seasons[0].goals = 30000;
    big.seasons[1].apps = 100;
    big.seasons[1].goals = 5000;
    big.seasons[1].wins = 9;
    std::unique_ptr<spiller> b = readOne(big);
    stats sum;
    sum.add(*b->getLeagueStats());
    sum.add(*b->getCupStats());
    // Appearances are one byte, so 300 wraps to 44. Goals are 16 bits, so 35000 wraps negative.
    EXPECT_EQ(sum.getAppearances(), (200 + 100) % 256);
    EXPECT_EQ(sum.getGoals(), static_cast<int16_t>(35000));
    EXPECT_EQ(sum.getWins(), 0);
    sum.clearCounters();
    EXPECT_EQ(sum.getGoals(), 0);
    // Clearing resets the counters, but the fee and club keep their -1 defaults.
    EXPECT_EQ(sum.getTransferFee(), -1);
    EXPECT_EQ(sum.getClubId(), -1);
}

TEST(spiller, historyWalks)
{
    struct entry {
        int16_t club;
        int32_t fee;
        uint8_t season;
        uint8_t apps;
    };
    struct walk {
        const char* name;
        std::vector<entry> history;
        int signedFrom, fee, season;
        int loanedSeason;   // a season wasLoanedInSeason answers true for, or -1
        int spellOnly, allSpells;
    };
    // The current club is 7; league and cup appearances add 3.
    const walk walks[] = {
        {"bought outright", {{3, 500, 1, 10}, {7, 1200, 2, 20}}, 3, 1200, 2, -1, 23, 23},
        {"loaned out and back, then sold",
         {{3, 500, 1, 10}, {5, -103, 2, 8}, {3, -99, 2, 4}, {7, 1200, 3, 6}},
         5, 1200, 3, -1, 9, 9},
        {"on a loan with no later fee", {{3, 0, 1, 10}, {7, -103, 2, 5}, {7, -99, 3, 7}}, 3, 0, 1, 2, 15, 15},
        {"two spells at the club", {{7, 50, 1, 10}, {4, 80, 2, 5}, {7, 90, 3, 2}}, 4, 90, 3, -1, 5, 15},
        {"no history", {}, -1, -1, -1, -1, 3, 3},
    };
    for (const walk& w : walks) {
        SCOPED_TRACE(w.name);
        playerBytes p;
        p.club = 7;
        p.seasons[0].apps = 2;
        p.seasons[1].apps = 1;
        for (const entry& e : w.history)
            p.history.push_back(historyEntry(e.club, e.fee, e.season, e.apps));
        std::unique_ptr<spiller> s = readOne(p);
        EXPECT_EQ(s->getTransferHistoryInfo(1), w.signedFrom);
        EXPECT_EQ(s->getTransferHistoryInfo(2), w.fee);
        EXPECT_EQ(s->getTransferHistoryInfo(3), w.season);
        // Kind 4 is outside the answered kinds and gives -1.
        EXPECT_EQ(s->getTransferHistoryInfo(4), -1);
        for (int season = 1; season <= 3; ++season)
            EXPECT_EQ(s->wasLoanedInSeason(season), season == w.loanedSeason) << season;
        EXPECT_EQ(s->getClubAppearances(true), w.spellOnly);
        EXPECT_EQ(s->getClubAppearances(false), w.allSpells);
    }
}

TEST(spiller, nameForms)
{
    struct row {
        const char* first;
        const char* last;
        const char* shortLast;
        const char* full;
        const char* initial;
    };
    // The short last name keeps the last word of a multi-word surname. An empty surname falls back
    // to the first name. A first name of only a space is treated as no first name.
    const row rows[] = {
        {"Ann", "Berg", "Berg", "Ann Berg", "A.Berg"},
        {"Carl", "Van der Saar", "Saar", "Carl Van der Saar", "C.Van der Saar"},
        {"Dan", "Abcdefghij", "Abcdefghij", "Dan Abcdefghij", "D.Abcdefghij"},
        {"Eli", "Longname ", "Longname ", "Eli Longname ", "E.Longname "},
        {"", "Solo", "Solo", "Solo", "Solo"},
        {" ", "Spaced", "Spaced", "Spaced", "Spaced"},
        {"Frank", "", "Frank", "Frank ", "F."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.full);
        playerBytes p;
        p.first = r.first;
        p.last = r.last;
        std::unique_ptr<spiller> s = readOne(p);
        EXPECT_EQ(s->getShortLastName(), r.shortLast);
        EXPECT_EQ(s->getFullName(), r.full);
        EXPECT_EQ(s->formatDisplayName(false), r.full);
        EXPECT_EQ(s->formatDisplayName(true), r.initial);
    }
    playerBytes p;
    p.first = "Ann";
    p.last = "Berg";
    std::unique_ptr<spiller> s = readOne(p);
    // Each length is one more than the characters of the form shown: "Ann Berg" has 8 and "A.Berg"
    // has 6.
    EXPECT_EQ(s->getDisplayNameLength(false), 9);
    EXPECT_EQ(s->getDisplayNameLength(true), 7);
}

TEST(spiller, idScanFindsInFileOrderAndStops)
{
    std::vector<playerBytes> file(5);
    for (int i = 0; i < 5; ++i)
        file[i].id = 10 * (i + 1);
    // The third player, id 30, is retired.
    file[2].club = -5;
    std::vector<uint8_t> data = fileOf(file);

    {
        recordReader in(data.data(), data.size());
        spiller scan;
        // The call returns the index in the array of the id it matched. Ids 0 and -1 match no
        // player in this file.
        int32_t ids[4] = {30, 0, -1, 50};
        scan.beginIdSearch(true);
        EXPECT_EQ(scan.readNextWithId(in, ids, 4), 0);
        EXPECT_EQ(scan.getId(), 30);
        EXPECT_TRUE(scan.isRetired());
        // Clearing a found id lets the next call go on to 50 at index 3 instead of stopping at 30
        // again.
        ids[0] = -1;
        EXPECT_EQ(scan.readNextWithId(in, ids, 4), 3);
        EXPECT_EQ(scan.getId(), 50);
        EXPECT_FALSE(scan.isRetired());
        EXPECT_EQ(scan.readNextWithId(in, ids, 4), -1);
        // A scan that runs out returns -1 and leaves the player's fields cleared.
        EXPECT_EQ(scan.getLastName(), "");
    }
    {
        // Once n players were found the scan ends without reading further.
        recordReader in(data.data(), data.size());
        spiller scan;
        int32_t ids[1] = {20};
        scan.beginIdSearch(true);
        EXPECT_EQ(scan.readNextWithId(in, ids, 1), 0);
        int64_t after = in.offset();
        EXPECT_EQ(scan.readNextWithId(in, ids, 1), -1);
        EXPECT_EQ(in.offset(), after);
        EXPECT_EQ(scan.readNextWithId(in, ids, 1), -1);
    }
    {
        // Without fresh reads the last record is tried again first.
        recordReader in(data.data(), data.size());
        spiller scan;
        int32_t ids[2] = {40, 40};
        // With false, the record already read is checked again before reading on. So the same id
        // 40 matches the second array slot.
        scan.beginIdSearch(false);
        EXPECT_EQ(scan.readNextWithId(in, ids, 2), 0);
        ids[0] = -1;
        EXPECT_EQ(scan.readNextWithId(in, ids, 2), 1);
        EXPECT_EQ(scan.getId(), 40);
    }
    {
        recordReader in(data.data(), data.size());
        spiller scan;
        scan.beginIdSearch(true);
        // The second argument is the player found at position 1 of the two ids, 999 and 20.
        EXPECT_EQ(scan.readNextWithIds(in, 999, 20), 1);
        EXPECT_EQ(scan.getId(), 20);
    }
}

TEST(spiller, conditionOnlyFromAttachedRatings)
{
    playerBytes p;
    std::unique_ptr<spiller> s = readOne(p);
    // Another club's player: fixed values, no record to read.
    EXPECT_FALSE(s->hasAddedRatings());
    EXPECT_EQ(s->getFitness(), spiller::noCondition);
    EXPECT_EQ(s->getMorale(), spiller::noCondition);
    EXPECT_EQ(s->getAdaptation(), spiller::noCondition);
    // Without an attached ratings record, condition values are fixed at noCondition and no marks
    // show.
    EXPECT_EQ(s->getMarkCount(), 0);

    std::vector<uint8_t> data;
    recordWriter w(data);
    w.i32(1);
    // The values are fitness 91, morale 72 and adaptation 55, then a mark count of 11 in the sixth
    // byte.
    for (uint8_t v : {91, 72, 55, 0, 0, 11})
        w.u8(v);
    // The marks are packed two to a byte, low nibble first: 0x21 gives kinds 1 and 2, 0x43 gives 3
    // and 4, and the 0 of 0xf0 is the fifth.
    w.u8(0x21);
    w.u8(0x43);
    w.u8(0xf0);
    recordReader in(data.data(), data.size());
    plAddRatings* r = new plAddRatings();
    ASSERT_TRUE(r->read(in));
    EXPECT_TRUE(in.atEnd());
    // The player takes the record here; the test does not delete it.
    s->attachAddedRatings(r, true);
    EXPECT_EQ(s->getFitness(), 91);
    EXPECT_EQ(s->getMorale(), 72);
    EXPECT_EQ(s->getAdaptation(), 55);
    // A count past the row of eight marks is drawn as a full row.
    EXPECT_EQ(s->getMarkCount(), 8);
    EXPECT_EQ(r->getMarkKind(0), 1);
    EXPECT_EQ(r->getMarkKind(1), 2);
    EXPECT_EQ(r->getMarkKind(3), 4);
    EXPECT_EQ(r->getMarkKind(4), 0);

    plAddRatings fresh;
    EXPECT_EQ(fresh.getFitness(), 100);
    // A fresh record defaults to full fitness and four marks.
    EXPECT_EQ(fresh.getMarkCount(), 4);

    EXPECT_EQ(s->getCurrentBid(), 0);
    // Without a listed bid, the minimum bid of the auction listing attached to the row.
    std::unique_ptr<qvAction> auction(newAuctionListing(7, s->getId(), 375, 3, nullptr));
    std::unique_ptr<qvAction> listing(newTransferListing(7, s->getId(), 1, 900, nullptr));
    s->pendingAction = listing.get();
    // Only an auction listing supplies a minimum bid; a transfer listing leaves the bid at 0.
    EXPECT_EQ(s->getCurrentBid(), 0);
    s->pendingAction = auction.get();
    EXPECT_EQ(s->getCurrentBid(), 375);
    s->listBid = 450;
    EXPECT_EQ(s->getCurrentBid(), 450);
    // Cleared so the player never points at a listing the unique_ptrs are about to destroy.
    s->pendingAction = nullptr;
}
