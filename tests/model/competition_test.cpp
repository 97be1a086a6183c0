/*
 * Checks the competition record reader and the prize-money functions that work from a read
 * competition. Each test fills a competitionBytes, whose fields choose league or cup layout, the
 * optional detail block, stats list sizes and history. readCompetition then serialises it with
 * recordWriter and reads it back into a turnering, counting a read as whole only when it returns
 * true and consumes every byte. The prize tests read records with chosen team counts, bases and
 * cup formats and compare fixed payouts. The worldgen test compares generated competitions with
 * recorded facts and checks that every club points at exactly one league.
 */
#include <gtest/gtest.h>

#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/prizeMoney.h"
#include "model/turnering.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Registers a reader under the file name LQVF.RFC that reads every competition record from the
// game's league file path and returns the collected load report.
modelTest::damagedFileReaderEntry competitionsReader("LQVF.RFC", [](const gameInfo& info) {
    loadReport report;
    modelTest::readAll<turnering>(info.getLeagueFilePath(), &report);
    return report;
});

// One competition record; leagues and cups differ in their optional parts.
struct competitionBytes {
    int32_t id = 4;
    // When false the record skips the whole detail block, from the team count to the rating bytes;
    // a league still writes its level byte after it, so a record without details keeps its level.
    bool details = true;
    // Selects the cup layout: a cup writes its format byte where a league writes legs, place
    // bytes, wage level and rating bytes, and it also omits the level byte, the five club records
    // and the sixth stats list.
    bool cup = false;
    uint8_t cupFormat = 1;
    // Team count; with two legs, 20 teams give the 38 league rounds the first test expects, and
    // the prize tests vary it to pick a payout table.
    uint16_t teams = 20;
    // Money base the prize functions scale from; the expected payouts assume 1000 unless a test
    // sets another.
    int16_t base = 1000;
    uint8_t level = 1;
    uint8_t legs = 2;
    // The first test expects a wage base of 3000 from this 30.
    int16_t wageLevel = 30;
    std::vector<std::array<int32_t, 3>> history;   // season, winner, coded
    // Entries per stats list, written as one count byte; the value 130 is used to show that the
    // count is not read as unsigned.
    uint8_t statsCount = 2;
    // When non-negative it replaces the history count byte without changing how many entries
    // follow, so a count above the number of entries leaves the reader short of bytes.
    int historyCountOverride = -1;

    // Writes the fields in the order the turnering reader consumes them; the constant bytes and
    // generated sequences below are what the assertions check, so changing one means changing its
    // expectation too.
    void write(recordWriter& w) const
    {
        w.i32(id);
        w.shortText("Premier Division");
        w.shortText("Premier");
        w.shortText("PD");
        w.u16(55);
        w.u8(details ? 1 : 0);
        if (details) {
            w.u8(9);
            w.u16(teams);
            w.i16(base);
            w.u8(9);
            w.u8(cup ? 1 : 0);
            if (cup) {
                w.u8(cupFormat);
            } else {
                w.u8(legs);
                // Six place bytes; the test reads the first, 3, as promotion places and the
                // fourth, 2, as relegation play-off places.
                for (uint8_t v : {3, 1, 4, 2, 0, 0})
                    w.u8(v);
                w.i16(wageLevel);
                // 56 signed bytes valued i - 20, so byte 55 holds 35, the value the test expects
                // from getSecond(27), the second value of pair 27.
                for (int i = 0; i < 56; ++i)
                    w.i8(static_cast<int8_t>(i - 20));
            }
        }
        // Cups have no level byte and the test expects 255 for them.
        if (!cup)
            w.u8(level);
        for (int k = 0; k < 2; ++k) {
            w.i32(10 + k);
            w.i32(20 + k);
            w.u8(6);
            w.u8(1);
            w.i16(305);
        }
        w.i32(7000);
        w.i32(10);
        w.i32(20);
        // Goal count 5 and stamp 412 of the most-goals record.
        w.u16(5);
        w.u16(412);
        // Five league-only club records: the first has the value 90 read by getMostPointsValue,
        // the last has club 34 and season 5, read as the fewest goals conceded; a cup has none, so
        // its most-points club is -1.
        if (!cup) {
            for (int k = 0; k < 5; ++k) {
                w.i32(30 + k);
                w.u16(static_cast<uint16_t>(90 - k));
                w.u8(static_cast<uint8_t>(k + 1));
            }
        }
        // Cups have five stats lists and leagues six; ids are 100 * list + i and values list * 10
        // + i, so list 1 starts with id 100 and the second entry of list 5 has value 51.
        for (int list = 0; list < (cup ? 5 : 6); ++list) {
            w.u8(statsCount);
            for (int i = 0; i < statsCount; ++i) {
                w.i32(100 * list + i);
                w.i16(static_cast<int16_t>(list * 10 + i));
            }
        }
        // The count is a single unsigned byte, so up to 255 entries fit; the 200-entry history in
        // the second test relies on that.
        w.u8(static_cast<uint8_t>(historyCountOverride >= 0 ? historyCountOverride : history.size()));
        for (const auto& h : history) {
            w.u8(static_cast<uint8_t>(h[0]));
            w.i32(h[1]);
            w.i32(h[1] + 1);
            w.i32(h[2]);
            w.i32(3);
            w.u8(1);
        }
    }
};

// Serialises the fields and reads them back into a new turnering. Without whole, the helper fails
// the test unless the read is whole; with it, the caller gets the result and decides. The
// competition is returned even after a failed read.
std::unique_ptr<turnering> readCompetition(const competitionBytes& fields, bool* whole = nullptr)
{
    bytes data;
    recordWriter w(data);
    fields.write(w);
    recordReader in(data.data(), data.size());
    std::unique_ptr<turnering> t(new turnering());
    // Checking atEnd catches a reader that stops early and leaves bytes unread, which the return
    // of read alone does not show.
    bool ok = t->read(in) && in.atEnd();
    if (whole)
        *whole = ok;
    else
        EXPECT_TRUE(ok);
    return t;
}

} // namespace

TEST(turnering, leaguesCupsAndRecordsWithoutDetails)
{
    competitionBytes leagueFields;
    leagueFields.history = {{{3, 40, 7}}, {{5, 41, 8}}, {{5, 42, 9}}, {{4, 43, 10}}};
    std::unique_ptr<turnering> league = readCompetition(leagueFields);
    EXPECT_FALSE(league->isCup());
    EXPECT_EQ(league->getShortName(), "Premier");
    EXPECT_EQ(league->getLevel(), 1);
    // 20 teams and 2 legs: each club meets 19 opponents twice, 38 rounds.
    EXPECT_EQ(league->getLeagueRoundCount(), 38);
    EXPECT_EQ(league->getPromotionPlaces(), 3);
    EXPECT_EQ(league->getRelegationPlayOffPlaces(), 2);
    EXPECT_EQ(league->getWageBase(), 3000);
    ASSERT_NE(league->getRatingGradients(), nullptr);
    EXPECT_EQ(league->getRatingGradients()->getSecond(27), 35);
    EXPECT_EQ(league->getMostGoalsCount(), 5);
    EXPECT_EQ(league->getMostGoalsStamp(), 412);
    EXPECT_EQ(league->getFewestGoalsConcededClub(), 34);
    EXPECT_EQ(league->getFewestGoalsConcededSeason(), 5);
    // The form table comes first in the file and is the third list.
    ASSERT_EQ(league->getStatsCount(turnering::formTable), 2);
    ASSERT_NE(league->getStatsList(turnering::formTable), nullptr);
    ASSERT_NE(league->getStatsList(turnering::highestGoalAverage), nullptr);
    ASSERT_NE(league->getStatsList(turnering::allTimeTopScorers), nullptr);
    ASSERT_NE(league->getStatsList(turnering::allTimeTopScorers)->next, nullptr);
    EXPECT_EQ(league->getStatsList(turnering::formTable)->getId(), 0);
    EXPECT_EQ(league->getStatsList(turnering::highestGoalAverage)->getId(), 100);
    // Value 51 is list 5, entry 1: 5 * 10 + 1.
    EXPECT_EQ(league->getStatsList(turnering::allTimeTopScorers)->next->getValue(), 51);
    // Index 6 is past the six lists, so there is no list.
    EXPECT_EQ(league->getStatsList(6), nullptr);
    // Seasons 3, 5, 5, 4: the first entry of season 5.
    EXPECT_EQ(league->getLatestWinner(), 41);
    EXPECT_EQ(league->getHistoryCount(), 4);

    // Level 0 clears both promotion counts although the place bytes are unchanged.
    leagueFields.level = 0;
    EXPECT_EQ(readCompetition(leagueFields)->getPromotionPlaces(), 0);
    EXPECT_EQ(readCompetition(leagueFields)->getPromotionPlayOffPlaces(), 0);

    competitionBytes cupFields;
    cupFields.cup = true;
    cupFields.cupFormat = 4;
    cupFields.history = {{{2, 50, 99}}, {{3, 51, 403}}};
    std::unique_ptr<turnering> cup = readCompetition(cupFields);
    EXPECT_TRUE(cup->isCup());
    EXPECT_EQ(cup->getCupFormat(), 4);
    // A cup wrote no level byte and reports 255.
    EXPECT_EQ(cup->getLevel(), 255);
    EXPECT_EQ(cup->getRatingGradients(), nullptr);
    EXPECT_EQ(cup->getStatsList(turnering::formTable), nullptr);
    EXPECT_EQ(cup->getMostPointsClub(), -1);
    ASSERT_NE(cup->getStatsList(turnering::mostCleanSheets), nullptr);
    // In a cup the list with id 100 is the second written; the test reads it as mostCleanSheets,
    // while the formTable slot is empty.
    EXPECT_EQ(cup->getStatsList(turnering::mostCleanSheets)->getId(), 100);
    const tHistory* aet = cup->getHistory();
    ASSERT_NE(aet, nullptr);
    EXPECT_TRUE(aet->hasNoScore());
    EXPECT_EQ(aet->getFinalScore(1), 0);
    const tHistory* shootOut = aet->next;
    ASSERT_NE(shootOut, nullptr);
    EXPECT_FALSE(shootOut->hasNoScore());
    EXPECT_EQ(shootOut->getFinalScore(1), 4);
    EXPECT_EQ(shootOut->getFinalScore(2), 3);
    EXPECT_EQ(shootOut->getByKind(1), 3);
    EXPECT_EQ(shootOut->getByKind(2), 1);
    // Season 3 is later than season 2, so the latest winner is that of the second entry.
    EXPECT_EQ(cup->getLatestWinner(), 51);

    competitionBytes bare;
    bare.details = false;
    bare.level = 3;
    std::unique_ptr<turnering> group = readCompetition(bare);
    // Without details the team count reads as 0, yet the level, the club records and the stats
    // lists that follow are still read.
    EXPECT_FALSE(group->hasDetails());
    EXPECT_FALSE(group->isCup());
    EXPECT_EQ(group->getLevel(), 3);
    EXPECT_EQ(group->getTeamCount(), 0);
    EXPECT_EQ(group->getMostPointsValue(), 90);
    EXPECT_EQ(group->getStatsCount(turnering::formTable), 2);
    // An empty history gives -1.
    EXPECT_EQ(group->getLatestWinner(), -1);
}

TEST(turnering, historyCountIsUnsignedAndStatsCountsAreNot)
{
    competitionBytes longHistory;
    // Seasons 0 to 199 are all distinct, so the last entry has the highest season and its winner,
    // 1000 + 199.
    for (int s = 0; s < 200; ++s)
        longHistory.history.push_back({{s % 250, 1000 + s, 0}});
    std::unique_ptr<turnering> t = readCompetition(longHistory);
    // 200 exceeds 127, so a signed count byte would have gone negative.
    EXPECT_EQ(t->getHistoryCount(), 200);
    EXPECT_EQ(t->getLatestWinner(), 1199);

    competitionBytes bigList;
    // 130 entries per list is more than a signed byte holds; the test expects the record not to be
    // read whole.
    bigList.statsCount = 130;
    bool whole = true;
    readCompetition(bigList, &whole);
    EXPECT_FALSE(whole);

    competitionBytes shortHistory;
    shortHistory.history = {{{1, 1, 0}}};
    // The count byte says 2 but only one entry follows, so the reader runs out of bytes.
    shortHistory.historyCountOverride = 2;
    readCompetition(shortHistory, &whole);
    EXPECT_FALSE(whole);
}

TEST(prizeMoney, leaguePlacesForEveryLeagueSize)
{
    struct placeCase {
        uint16_t teams;
        int32_t place;
        int32_t prize;      // base 1000: share x 40
    };
    const std::vector<placeCase> cases = {
        {10, 1, 7600},  {10, 10, 800}, {10, 11, 0},   {12, 12, 600},  {14, 1, 6400}, {14, 14, 480},
        {16, 16, 400},  {18, 9, 2160}, {18, 18, 280}, {20, 1, 4800},  {20, 20, 200}, {22, 22, 160},
        {24, 1, 4080},  {24, 24, 160}, {21, 1, 0},    {20, 0, 0},     {20, 33, 0},   {8, 1, 0},
        {26, 1, 0},
    };
    // Only the even sizes from 10 to 24 pay; 21, 8 and 26 teams pay 0, as do place 0, place 11 of
    // 10 and place 33 of 20.
    for (const placeCase& c : cases) {
        competitionBytes fields;
        fields.teams = c.teams;
        std::unique_ptr<turnering> t = readCompetition(fields);
        EXPECT_EQ(leaguePlacePrize(*t, c.place), c.prize) << c.teams << " teams, place " << c.place;
    }

    competitionBytes fields;
    fields.teams = 20;
    std::unique_ptr<turnering> t = readCompetition(fields);
    // Evaluates to 2500: integer division by the 20 teams happens before the final multiply.
    EXPECT_EQ(leagueBroadcastFee(*t), 1000 * 5 / 20 * 10);
    // 38 matches: 10000 / 38 / 2 = 131.57, truncated.
    EXPECT_EQ(leagueMatchFee(*t), 131000);
    // Zero teams give no broadcast share and no matches, so both fees are 0.
    fields.teams = 0;
    t = readCompetition(fields);
    EXPECT_EQ(leagueBroadcastFee(*t), 0);
    EXPECT_EQ(leagueMatchFee(*t), 0);
    // One team has no opponent and so no matches; the fee is 0.
    fields.teams = 1;
    EXPECT_EQ(leagueMatchFee(*readCompetition(fields)), 0);
}

TEST(prizeMoney, cupRoundsOfEveryFormat)
{
    struct cupCase {
        uint8_t format;
        int32_t round;
        bool runnerUp;
        int32_t prize;
    };
    // Base 1000. Earlier rounds: 500, less 10 % = 450; each round below the semi-final a further
    // 25 % cut, and an extra 20 % in rounds 1-2 (and 3 in format 2).
    const std::vector<cupCase> cases = {
        {1, 6, false, 10000}, {1, 6, true, 5000}, {1, 5, false, 4500}, {1, 5, true, 4500},
        {1, 4, false, 3370},  {1, 3, false, 2520}, {1, 2, false, 1510}, {1, 1, false, 900},
        {1, 0, false, 0},     {1, 7, false, 0},
        {2, 8, false, 10000}, {2, 7, false, 4500}, {2, 6, false, 3370}, {2, 3, false, 1120},
        {3, 5, false, 10000}, {3, 4, false, 4500}, {3, 1, false, 1200},
        {4, 13, false, 10000}, {4, 12, false, 4500}, {4, 1, false, 110},
        {5, 15, true, 5000},  {5, 14, false, 4500},
        {9, 1, false, 0},
    };
    // Round 4 of format 1 expects 3370, which is 4500 less 25 %, 3375, cut to tens. Round 0, a
    // round past the final and the unknown format 9 all pay 0, and the runner-up flag changes only
    // the final's prize.
    for (const cupCase& c : cases) {
        competitionBytes fields;
        fields.cup = true;
        fields.cupFormat = c.format;
        std::unique_ptr<turnering> t = readCompetition(fields);
        EXPECT_EQ(cupRoundPrize(*t, c.round, c.runnerUp), c.prize)
            << "format " << int(c.format) << " round " << c.round << (c.runnerUp ? " runner-up" : "");
    }

    // No losing semi-finalist earns more than the winner, in any format.
    for (uint8_t format = 1; format <= 5; ++format) {
        competitionBytes fields;
        fields.cup = true;
        fields.cupFormat = format;
        fields.base = 777;
        std::unique_ptr<turnering> t = readCompetition(fields);
        // cupFinalRound gives the final's round for each format; walking down from it, each
        // earlier round must pay no more than the one above, starting from the runner-up's prize.
        int32_t finalRound = cupFinalRound(format);
        int32_t winner = cupRoundPrize(*t, finalRound, false);
        int32_t runnerUp = cupRoundPrize(*t, finalRound, true);
        EXPECT_GT(winner, runnerUp);
        int32_t previous = runnerUp;
        for (int32_t round = finalRound - 1; round >= 1; --round) {
            int32_t prize = cupRoundPrize(*t, round, false);
            EXPECT_LE(prize, previous) << int(format) << " " << round;
            previous = prize;
        }
        // The TV fee is the base times 7 * 100 whatever the format.
        EXPECT_EQ(cupTvFee(*t), 777 * 7 * 100);
    }
}

TEST(prizeMoney, europeanPrizesAndBonuses)
{
    struct stageCase {
        int32_t stage;
        int32_t format4;
        int32_t format5;
    };
    const std::vector<stageCase> stages = {{1, 7000, 3500}, {2, 3000, 1800}, {3, 0, 0},     {4, 2500, 1800},
                                           {5, 2000, 1500}, {6, 0, 500},     {7, 500, 500}, {8, 1500, 750},
                                           {0, 0, 0},       {9, 0, 0}};
    competitionBytes fields;
    fields.cup = true;
    fields.cupFormat = 4;
    std::unique_ptr<turnering> champions = readCompetition(fields);
    fields.cupFormat = 5;
    std::unique_ptr<turnering> shield = readCompetition(fields);
    fields.cupFormat = 1;
    std::unique_ptr<turnering> national = readCompetition(fields);
    // Formats 4 and 5 have their own stage tables; stages 0 and 9 are outside both, and the format
    // 1 national cup pays nothing at any stage.
    for (const stageCase& s : stages) {
        EXPECT_EQ(europeanCupPrize(*champions, s.stage), s.format4) << s.stage;
        EXPECT_EQ(europeanCupPrize(*shield, s.stage), s.format5) << s.stage;
        EXPECT_EQ(europeanCupPrize(*national, s.stage), 0) << s.stage;
    }
    EXPECT_EQ(europeanMatchBonus(*champions), 250);
    EXPECT_EQ(europeanMatchBonus(*shield), 100);
    EXPECT_EQ(europeanMatchBonus(*national), 0);
    // Performance bonuses are per position: 500 and 200 in format 4, 250 and 50 in format 5, and
    // nothing for position 3 or a national cup.
    EXPECT_EQ(europeanPerformanceBonus(*champions, 1), 500);
    EXPECT_EQ(europeanPerformanceBonus(*champions, 2), 200);
    EXPECT_EQ(europeanPerformanceBonus(*shield, 1), 250);
    EXPECT_EQ(europeanPerformanceBonus(*shield, 2), 50);
    EXPECT_EQ(europeanPerformanceBonus(*shield, 3), 0);
    EXPECT_EQ(europeanPerformanceBonus(*national, 1), 0);
}

TEST(worldgen, generatedCompetitionsReadBackFieldForField)
{
    for (auto world : {std::make_pair("tiny", 1), std::make_pair("large", 5)}) {
        SCOPED_TRACE(world.first);
        const modelTest::generatedWorld& w = modelTest::worldOf(world.first, world.second);
        ASSERT_TRUE(w.ok);
        gameInfo info;
        info.setFolder(w.folder, true);
        loadReport report;
        auto competitions = modelTest::readAll<turnering>(info.getLeagueFilePath(), &report);
        EXPECT_TRUE(report.ok());
        // Each competition is dumped and compared with the facts stored under the LQVF.RFC file
        // name and the competition. prefix.
        modelTest::expectRecordsMatchFacts(competitions, w.facts, "LQVF.RFC", "competition.",
                                           modelTest::dumpCompetition);

        // Every club's league id and division name a league of the file.
        auto clubs = modelTest::readAll<lag>(info.getClubFilePath(), &report);
        ASSERT_FALSE(clubs.empty());
        for (const auto& club : clubs) {
            int leagues = 0;
            for (const auto& t : competitions)
                leagues += !t->isCup() && t->hasDetails() && t->getNation() == club->getLeagueId() &&
                           t->getLevel() == club->getLeagueDivision();
            EXPECT_EQ(leagues, 1) << club->getId();
        }
    }
}
