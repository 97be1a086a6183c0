/*
 * Builds club and manager records byte by byte in file order with recordWriter, reads them back
 * and checks every part: run and record tables, kit colours, season and history rows, signing
 * fees, averages, id scans and damage reports. clubBytes and managerRecord supply the bytes, and
 * clubFile joins club records with nothing between them. Two entries register readers for the club
 * and manager files that return only the load report. Generated worlds are then read and matched
 * against their facts, and each club's manager is checked to point back at that club.
 */
#include <gtest/gtest.h>

#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/manager.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Reads every club from the club file path in the given gameInfo, drops the records and returns
// the report alone.
modelTest::damagedFileReaderEntry clubsReader("TQVF.RFC", [](const gameInfo& info) {
    loadReport report;
    modelTest::readAll<lag>(info.getClubFilePath(), &report);
    return report;
});
modelTest::damagedFileReaderEntry managersReader("MQVF.RFC", [](const gameInfo& info) {
    loadReport report;
    modelTest::readAll<manager>(info.getManagerFilePath(), &report);
    return report;
});

// One club record in the file layout, with the values a test sets; the rest default.
struct clubBytes {
    // These defaults feed the expectations below: id 17, no manager (-1), kit slot 2 and balance
    // 5000, unless a test changes them.
    int32_t id = 17;
    std::string name = "Test Rovers";
    int32_t managerId = -1;
    std::string storedManager = "Old Boss";
    // Chooses which of the seven colour slots getKitColour reads: slot 2 gives 20, 21, 22, and -1
    // and -2 pick the fixed colours the kit test expects.
    int8_t kitSlot = 2;
    int32_t balance = 5000;
    std::vector<std::array<uint8_t, 3>> cups;
    std::vector<std::array<uint8_t, 3>> honoursRows;
    uint8_t historyCount = 0;       // rows follow as season 1, 2, ...
    // Stops writing before the last history row, so the count promises one row more than follows
    // and the record ends early.
    bool cutInHistory = false;

    // The field order must match lag::read exactly; the first test expects the reader to be at the
    // end after one record.
    void write(recordWriter& w) const
    {
        w.i32(id);
        w.shortText("ALT");
        w.shortText(name);
        w.shortText("Town");
        w.i16(1901);
        w.shortText("Home Park");
        w.i32(20000);
        w.i32(15000);
        w.shortText(storedManager);
        w.i32(managerId);
        w.u8(4);
        w.i8(kitSlot);
        w.i16(55);
        w.u8(1);
        w.u8(3);
        w.i32(balance);
        w.i32(100);
        w.i32(200);
        // Slot i holds i * 10000 + 9999, and the reads below expect the slot number back, such as
        // 17 for the slot holding 179999.
        for (int i = 0; i < 24; ++i)
            w.i32(i * 10000 + 9999);                    // run lengths 0..23
        // Eight run records, each an i16 counter 1 to 8 and the same span. runLosing reads part 1
        // as 3, so it is the third record; part 6 is past the span and gives 0.
        for (int k = 0; k < 8; ++k) {
            w.i16(static_cast<int16_t>(k + 1));
            w.i32(3140405);                             // season 3 week 14 to season 4 week 5
        }
        // Five records of i32, u8, u8 and i16. heaviestAwayDefeat reads 3, 4, 103 and 308, so it
        // is row k = 3, and its parts 1 and 2 are the two bytes, written after the i32.
        for (int k = 0; k < 5; ++k) {
            w.i32(100 + k);
            w.u8(static_cast<uint8_t>(k));
            w.u8(static_cast<uint8_t>(k + 1));
            w.i16(static_cast<int16_t>(305 + k));
        }
        // Two transfer records of player, an unchecked i32, fee and stamp. Kind 1 reads the second
        // (1501, 411), and any other kind reads the first (900).
        for (int k = 0; k < 2; ++k) {
            w.i32(900 + k);
            w.i32(30 + k);
            w.i32(1500 + k);
            w.i16(static_cast<int16_t>(410 + k));
        }
        // getCleanSheets reads the first i16 here (5) and getOpponentScoredFirst the last (8).
        w.u8(2);
        w.u8(9);
        for (int16_t v : {5, 6, 7, 8})
            w.i16(v);
        // Six holder records of player 2000 + k and count 10 + k, with tails of different sizes.
        // Record 1 ends in one byte, which gives getMostGoalsSeasonNumber 4. Record 2 puts
        // opponent 77 before its count and ends in stamp 403. Any mismatch shifts every later
        // field.
        for (int k = 0; k < 6; ++k) {
            w.i32(2000 + k);
            if (k == 2)
                w.i32(77);
            w.i16(static_cast<int16_t>(10 + k));
            if (k == 1) {
                w.u8(4);
            } else if (k == 2) {
                w.i16(403);
            } else {
                w.i16(0);
                w.i16(0);
            }
        }
        // Each byte equals its index, so getSettingsBlock()[49] must read 49.
        for (int i = 0; i < lag::settingsBlockSize; ++i)
            w.u8(static_cast<uint8_t>(i));
        // Cups and honours rows each have a one-byte count and three bytes per row.
        w.u8(static_cast<uint8_t>(cups.size()));
        for (const auto& c : cups)
            w.bytes(c.data(), 3);
        w.u8(static_cast<uint8_t>(honoursRows.size()));
        for (const auto& h : honoursRows)
            w.bytes(h.data(), 3);
        // Pattern 3, then seven colour slots of slot * 10 + 0, 1, 2: getColour(6, 2) is 62. The
        // next three bytes are options, and getOption(1) reads 2.
        w.u8(3);                                        // kit pattern
        for (int slot = 0; slot < 7; ++slot) {
            w.u8(static_cast<uint8_t>(slot * 10));
            w.u8(static_cast<uint8_t>(slot * 10 + 1));
            w.u8(static_cast<uint8_t>(slot * 10 + 2));
        }
        w.u8(1);
        w.u8(2);
        w.u8(0);
        w.u8(0);                                        // full season record
        // Four blocks of played, won, drawn and four i16 values. Blocks 0 and 2 hold the league
        // home and away games: league played 10 + 9 = 19, home lost 10 - 6 - 2 = 2, away lost 9 -
        // 3 - 3 = 3.
        const uint8_t played[4] = {10, 2, 9, 1};
        const uint8_t won[4] = {6, 1, 3, 0};
        const uint8_t drawn[4] = {2, 0, 3, 1};
        for (int b = 0; b < 4; ++b) {
            w.u8(played[b]);
            w.u8(won[b]);
            w.u8(drawn[b]);
            for (int16_t v : {int16_t(20 + b), int16_t(10 + b), int16_t(b), int16_t(0)})
                w.i16(v);
        }
        // Each history row is seven bytes and two i16 values. Row i carries season i + 1, position
        // i + 2 and goals against 30 + i. Only row 0 has 255 in its third byte.
        w.u8(historyCount);
        for (int i = 0; i < historyCount; ++i) {
            if (cutInHistory && i == historyCount - 1)
                return;
            for (uint8_t v : {uint8_t(1), uint8_t(i + 1), uint8_t(i == 0 ? 255 : 0), uint8_t(i + 2), uint8_t(38),
                              uint8_t(20), uint8_t(9)})
                w.u8(v);
            w.i16(static_cast<int16_t>(60 + i));
            w.i16(static_cast<int16_t>(30 + i));
        }
    }
};

bytes clubFile(const std::vector<clubBytes>& clubs)
{
    bytes out;
    recordWriter w(out);
    for (const clubBytes& c : clubs)
        c.write(w);
    return out;
}

// Unlike the club's texts, the name is an i32 length followed by raw bytes. Each honours row is
// season i + 1, 200, and i % 2 as the won flag.
bytes managerRecord(int32_t id, const std::string& name, int32_t clubId, int32_t games, int32_t wins, int32_t draws,
                    int32_t goalsFor, int32_t goalsAgainst, uint8_t honoursCount = 0)
{
    bytes out;
    recordWriter w(out);
    w.i32(id);
    w.i32(static_cast<int32_t>(name.size()));
    w.bytes(name.data(), name.size());
    w.i16(55);
    w.i32(clubId);
    w.u8(12);
    w.i32(3);
    w.i32(1000);
    w.i32(2000);
    w.i32(7);
    for (int32_t v : {games, wins, draws, goalsFor, goalsAgainst})
        w.i32(v);
    w.u8(honoursCount);
    for (uint8_t i = 0; i < honoursCount; ++i) {
        w.u8(static_cast<uint8_t>(i + 1));
        w.u8(200);
        w.u8(i % 2);
    }
    return out;
}

} // namespace

TEST(lag, readsEveryPartOfAClubRecord)
{
    clubBytes fields;
    // Cup rows read their first byte as getValue(0). In honours rows, the middle byte is the
    // competition and the last is the won flag.
    fields.cups = {{{101, 3, 255}}, {{200, 1, 255}}};
    fields.honoursRows = {{{2, 1, 1}}, {{3, 101, 0}}};
    fields.historyCount = 3;
    bytes data = clubFile({fields});
    recordReader in(data.data(), data.size());
    lag club;
    ASSERT_TRUE(club.read(in));
    // Reaching the end exactly shows that read consumed every byte write emitted, no more and no
    // less.
    EXPECT_TRUE(in.atEnd());

    EXPECT_EQ(club.getId(), 17);
    EXPECT_EQ(club.getName(), "Test Rovers");
    EXPECT_EQ(club.getAltName(), "ALT");
    EXPECT_EQ(club.getFounded(), 1901);
    EXPECT_EQ(club.getLeagueId(), 55);
    EXPECT_EQ(club.getLeaguePosition(), 3);
    EXPECT_FALSE(club.hasManager());
    // Each block of runs holds the lengths 0-7, 8-15 and 16-23; selectors other than 1 and 2 read the first.
    EXPECT_EQ(club.getRunLength(lag::runWin, 0), 0);
    EXPECT_EQ(club.getRunLength(lag::runCleanSheet, 7), 7);
    EXPECT_EQ(club.getRunLength(lag::runDraw, 1), 9);
    EXPECT_EQ(club.getRunLength(lag::runDraw, 2), 17);
    EXPECT_EQ(club.getRunLength(9, 0), 0);
    // The span 3140405: season 3, week 14 to season 4, week 5.
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 1), 3);
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 2), 3);
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 3), 14);
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 4), 4);
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 5), 5);
    EXPECT_EQ(club.getRunRecord(lag::runLosing, 6), 0);
    EXPECT_EQ(club.getRecordValue(lag::heaviestAwayDefeat, 1), 3);
    EXPECT_EQ(club.getRecordValue(lag::heaviestAwayDefeat, 2), 4);
    EXPECT_EQ(club.getRecordValue(lag::heaviestAwayDefeat, 3), 103);
    EXPECT_EQ(club.getRecordValue(lag::heaviestAwayDefeat, 4), 308);
    EXPECT_EQ(club.getRecordTransferPlayer(0), 900);    // any kind but 1: the purchase
    EXPECT_EQ(club.getRecordTransferFee(1), 1501);
    EXPECT_EQ(club.getRecordTransferStamp(1), 411);
    EXPECT_EQ(club.getCleanSheets(), 5);
    EXPECT_EQ(club.getOpponentScoredFirst(), 8);
    EXPECT_EQ(club.getMostGoalsMatchPlayer(), 2002);
    EXPECT_EQ(club.getMostGoalsMatchOpponent(), 77);
    EXPECT_EQ(club.getMostGoalsMatchStamp(), 403);
    EXPECT_EQ(club.getMostGoalsSeasonNumber(), 4);
    EXPECT_EQ(club.getMostConsecutiveScoringPlayer(), 2005);
    EXPECT_EQ(club.getRecordHolderCount(lag::mostConsecutiveScoring), 15);
    EXPECT_EQ(club.getSettingsBlock()[49], 49);

    ASSERT_NE(club.getCups(), nullptr);
    EXPECT_EQ(club.getCups()->getValue(0), 101);
    EXPECT_EQ(club.getCups()->next->getValue(0), 200);
    EXPECT_EQ(club.getCups()->next->next, nullptr);
    ASSERT_NE(club.getHonours(), nullptr);
    EXPECT_TRUE(club.getHonours()->isWon());
    EXPECT_EQ(club.getHonours()->next->getCompetitionId(), 101);
    EXPECT_FALSE(club.getHonours()->next->isWon());

    EXPECT_EQ(club.getKit()->getPattern(), 3);
    EXPECT_EQ(club.getKit()->getColour(6, 2), 62);
    EXPECT_EQ(club.getKit()->getOption(1), 2);
    // Kit slot 2 gives colour 20 for component 0; a slot has only three bytes, so component 3
    // reads 0.
    EXPECT_EQ(club.getKitColour(0), 20);                // slot 2
    EXPECT_EQ(club.getKitColour(3), 0);

    const lagstats* s = club.getCurrentStats();
    // Played 10 + 2 + 9 + 1 = 22, won 10, drawn 6, so 6 lost; goals for 20 + 21 + 22 + 23 = 86.
    EXPECT_EQ(s->getPlayedTotal(), 22);
    EXPECT_EQ(s->getLeaguePlayed(), 19);
    EXPECT_EQ(s->getHomeLost(), 2);
    EXPECT_EQ(s->getAwayLost(), 3);
    EXPECT_EQ(s->getLostTotal(), 22 - 10 - 6);
    EXPECT_EQ(s->getGoalsForTotal(), 20 + 21 + 22 + 23);
    EXPECT_EQ(s->getYellowCardsTotal(), 0 + 1 + 2 + 3);
    // 86 goals in 22 matches: 3.909 per match.
    EXPECT_EQ(club.getGoalsForAverage(), 3909);

    ASSERT_EQ(club.getHistoryCount(), 3);
    const lagstats* row = club.getHistory();
    EXPECT_TRUE(row->isHistoryRow());
    EXPECT_EQ(row->getHistoryLevel(), 255);             // unset
    // The third row, i = 2: season 3, position 4, goals against 30 + 2 = 32, and it ends the list.
    row = static_cast<const lagstats*>(row->next->next);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getHistorySeason(), 3);
    EXPECT_EQ(row->getPosition(), 4);
    EXPECT_EQ(row->getHistoryGoalsAgainst(), 32);
    EXPECT_EQ(row->next, nullptr);
}

TEST(lagstats, tableRowsAndHistoryRows)
{
    // A table row: the place, then the league home and away blocks without cards.
    bytes row = {4, 10, 6, 2, 20, 0, 8, 0, 9, 3, 3, 11, 0, 12, 0};
    // Position 4, then home 10 played, 6 won, 2 drawn, goals 20 and 8; away 9, 3, 3, goals 11 and
    // 12. League goals for 20 + 11 = 31; table rows have no cards.
    recordReader in(row.data(), row.size());
    lagstats table;
    table.setTableRowMode();
    ASSERT_TRUE(table.read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(table.isHistoryRow());
    EXPECT_EQ(table.getPosition(), 4);
    EXPECT_EQ(table.getLeaguePlayed(), 19);
    EXPECT_EQ(table.getHomeLost(), 2);
    EXPECT_EQ(table.getAwayLost(), 3);
    EXPECT_EQ(table.getLeagueGoalsFor(), 31);
    EXPECT_EQ(table.getAwayGoalsAgainst(), 12);
    EXPECT_EQ(table.getYellowCardsTotal(), 0);

    // Totals are single bytes: 200 + 100 played wrap to 44.
    bytes full(1 + 4 * 11, 0);
    full[1] = 200;
    full[1 + 11] = 100;
    recordReader fin(full.data(), full.size());
    lagstats season;
    ASSERT_TRUE(season.read(fin));
    EXPECT_EQ(season.getPlayedTotal(), 44);
    season.clear();
    EXPECT_EQ(season.getPlayedTotal(), 0);

    // These four bytes start with 1, like the club's history rows, but stop short of the eleven
    // bytes such a row takes, so the read fails.
    bytes cut = {1, 3, 255, 2};
    recordReader cin(cut.data(), cut.size());
    lagstats history;
    EXPECT_FALSE(history.read(cin));
}

TEST(lag, cutAndBrokenClubRecordsAreDroppedAndReported)
{
    clubBytes whole;
    clubBytes cut;
    cut.id = 18;
    cut.historyCount = 2;
    cut.cutInHistory = true;
    // Club 17 is whole; club 18 ends inside its history, so only 17 is kept.
    bytes data = clubFile({whole, cut});
    std::string folder = modelTest::freshFolder("clubs-cut");
    ASSERT_TRUE(modelTest::writeFile(folder + "TQVF.RFC", data));
    loadReport report;
    auto clubs = modelTest::readAll<lag>(folder + "TQVF.RFC", &report);
    EXPECT_EQ(report.status, loadStatus::damaged);
    ASSERT_EQ(clubs.size(), 1u);
    EXPECT_EQ(clubs[0]->getId(), 17);
    // The reported offset is where the broken record starts, which is the length of the whole
    // record before it.
    EXPECT_EQ(report.damageOffset, static_cast<int64_t>(clubFile({whole}).size()));

    // A cup count of 200 is no valid one-byte count.
    clubBytes many;
    many.cups.assign(200, {{1, 1, 1}});
    data = clubFile({many});
    recordReader in(data.data(), data.size());
    lag club;
    EXPECT_FALSE(club.read(in));
}

TEST(lag, scanFindsTheClubsOfAnIdList)
{
    // Five clubs with ids 10 to 14, in file order.
    std::vector<clubBytes> clubs(5);
    for (int i = 0; i < 5; ++i)
        clubs[i].id = 10 + i;
    bytes data = clubFile(clubs);

    struct scanCase {
        const char* name;
        std::vector<int32_t> ids;
        bool freshRead;
        bool clearFound;
        std::vector<int32_t> hits;      // the indexes returned before -1
    };
    // A hit is the index in ids of the entry that matches the club just read, and -1 means the
    // scan is finished. A hit is reported in file order, so {13, 11} answers 1 before 0. Without a
    // fresh read, the same club answers again. With one, each call moves to the next record.
    const std::vector<scanCase> cases = {
        {"in file order", {13, 11}, false, true, {1, 0}},
        {"missing id ends at the end of the file", {12, 99}, false, true, {0}},
        {"one club answers an entry twice without clearing", {11, 11}, false, false, {0, 0}},
        {"fresh read moves on after every hit", {11, 11}, true, false, {0}},
        {"stops after count hits", {10, 11, 12}, false, true, {0, 1, 2}},
        {"empty list", {}, false, true, {}},
    };
    for (const scanCase& c : cases) {
        SCOPED_TRACE(c.name);
        recordReader in(data.data(), data.size());
        std::vector<int32_t> ids = c.ids;
        lag club;
        club.startIdScan(c.freshRead);
        std::vector<int32_t> hits;
        // The guard caps a case at ten calls, so a scan that never returns -1 fails the case
        // instead of hanging.
        for (int guard = 0; guard < 10; ++guard) {
            int32_t found = club.scanForIdList(in, ids.data(), static_cast<int32_t>(ids.size()));
            if (found < 0)
                break;
            EXPECT_EQ(club.getId(), c.ids[found]);
            hits.push_back(found);
            if (c.clearFound)
                ids[found] = -1;
        }
        EXPECT_EQ(hits, c.hits);
        // Running off the end of the file is no failure of the reader.
        EXPECT_FALSE(in.failed());
    }

    // A damaged record ends the scan; the caller sees the failed reader.
    bytes cut(data.begin(), data.end() - 7);
    recordReader in(cut.data(), cut.size());
    lag club;
    club.startIdScan(false);
    int32_t ten[10] = {14, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(club.scanForTenIds(in, ten), -1);
    EXPECT_TRUE(in.failed());
}

TEST(lag, kitColoursSigningFeesAndWageLimit)
{
    struct kitCase {
        int8_t slot;
        int32_t expected[4];
    };
    // Slot -1 reads 255, 255, 255 and -2 reads zeros; slot 4 reads 40, 41, 42. Component 3 is 0 in
    // every case.
    for (const kitCase& k : std::vector<kitCase>{{-1, {255, 255, 255, 0}}, {-2, {0, 0, 0, 0}}, {4, {40, 41, 42, 0}}}) {
        clubBytes fields;
        fields.kitSlot = k.slot;
        bytes data = clubFile({fields});
        recordReader in(data.data(), data.size());
        lag club;
        ASSERT_TRUE(club.read(in));
        for (int component = 0; component < 4; ++component)
            EXPECT_EQ(club.getKitColour(component), k.expected[component]) << int(k.slot) << " " << component;
    }

    struct feeCase {
        int32_t balance;
        int32_t fee;
    };
    // The fee is 0 at a balance of 0 or below and 100 times the balance at exactly 1,000,000. It
    // is ten times the balance at 1,000,001 and at 10,000,000, and 10,000,000 at 10,000,001.
    for (const feeCase& f : std::vector<feeCase>{{-1, 0},
                                                {0, 0},
                                                {1000000, 100000000},
                                                {1000001, 10000010},
                                                {10000000, 100000000},
                                                {10000001, 10000000}}) {
        clubBytes fields;
        fields.balance = f.balance;
        bytes data = clubFile({fields});
        recordReader in(data.data(), data.size());
        lag club;
        ASSERT_TRUE(club.read(in));
        EXPECT_EQ(club.getMaxSigningFee(), f.fee) << f.balance;
        if (f.balance == 1000000) {
            // At balance 1,000,000 and base 2000, the limit is expected to be 205,500, written as
            // its three parts.
            EXPECT_EQ(club.getWageLimit(2000), 2000 + 200000 + 3500);
        }
    }

    // A club that was never read: kit slot -1, no matches, so a goal average of 0 and no division
    // by zero.
    lag fresh;
    EXPECT_EQ(fresh.getKitColour(0), 255);      // kit slot -1 until read
    EXPECT_EQ(fresh.getGoalsForAverage(), 0);   // no match played
    EXPECT_EQ(fresh.getColourIndex(), 7);
    EXPECT_EQ(fresh.getHighestLeaguePosition(), 255);
    // The free function reads part 3 of the span, week 14, the same value getRunRecord gives for
    // that part.
    EXPECT_EQ(sequenceRecordPart(7, 3140405, 3), 14);
}

TEST(manager, recordsAveragesAndTheClubManagerName)
{
    std::string folder = modelTest::freshFolder("managers");
    gameInfo info;
    info.setFolder(folder, true);
    // The first manager has an empty name and no games, so its averages must come out 0, not a
    // division by zero.
    bytes data = managerRecord(5, "", -1, 0, 0, 0, 0, 0);
    bytes second = managerRecord(6, "Ann Boss", 17, 100, 29, 31, 150, 120, 2);
    bytes third = managerRecord(7, "Cy Coach", 18, 3, 1, 1, 2, 7);
    data.insert(data.end(), second.begin(), second.end());
    data.insert(data.end(), third.begin(), third.end());
    ASSERT_TRUE(modelTest::writeFile(info.getManagerFilePath(), data));

    loadReport report;
    auto managers = modelTest::readAll<manager>(info.getManagerFilePath(), &report);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(managers.size(), 3u);
    const manager& none = *managers[0];
    EXPECT_EQ(none.getName(), "");
    EXPECT_EQ(none.getGoalsForAverage(), 0);
    EXPECT_EQ(none.getWinPercentage(), 0);
    const manager& ann = *managers[1];
    EXPECT_EQ(ann.getName(), "Ann Boss");
    // Integer arithmetic: 29 wins in 100 games are 29 %, not one less.
    EXPECT_EQ(ann.getWinPercentage(), 29);
    EXPECT_EQ(ann.getDrawPercentage(), 31);
    // 100 games - 29 wins - 31 draws = 40 losses; 150 goals in 100 games give 1500 in thousandths.
    EXPECT_EQ(ann.getLosses(), 40);
    EXPECT_EQ(ann.getGoalsForAverage(), 1500);
    ASSERT_EQ(ann.getHonoursCount(), 2);
    EXPECT_EQ(ann.getHonours()->next->getSeason(), 2);
    EXPECT_TRUE(ann.getHonours()->next->isWon());
    const manager& cy = *managers[2];
    // Cy: 1 win in 3 games is 33 %, and 2 and 7 goals give 666 and 2333, truncated and not
    // rounded.
    EXPECT_EQ(cy.getWinPercentage(), 33);
    EXPECT_EQ(cy.getGoalsForAverage(), 666);
    EXPECT_EQ(cy.getGoalsAgainstAverage(), 2333);

    std::unique_ptr<manager> found(readManagerById(info, 7));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getClubId(), 18);
    EXPECT_EQ(readManagerById(info, 8), nullptr);

    struct nameCase {
        int32_t managerId;
        bool useStored;
        const char* expected;
    };
    // A known manager id gives the name from the managers file. Without one, or for id 99, which
    // is not in the file, the club's stored name is used only when asked for, and "-" otherwise.
    for (const nameCase& c : std::vector<nameCase>{{6, false, "Ann Boss"},
                                                  {-1, false, "-"},
                                                  {-1, true, "Old Boss"},
                                                  {99, true, "Old Boss"},
                                                  {99, false, "-"}}) {
        clubBytes fields;
        fields.managerId = c.managerId;
        bytes clubData = clubFile({fields});
        recordReader in(clubData.data(), clubData.size());
        lag club;
        ASSERT_TRUE(club.read(in));
        EXPECT_EQ(clubManagerDisplayName(&club, info, c.useStored), c.expected) << c.managerId;
    }
    EXPECT_EQ(clubManagerDisplayName(nullptr, info, true), "-");

    manager placeholder;
    // The arguments after the name run as in the months test: the fifth is the week and the sixth
    // is the season of appointment, so the season is 2.
    placeholder.set(3, "Stand In", 55, 17, 4, 2);
    EXPECT_EQ(placeholder.getName(), "Stand In");
    EXPECT_EQ(placeholder.getAppointedSeason(), 2);

    // A name length past the end of the file.
    bytes broken = managerRecord(9, "Dee", 1, 1, 1, 0, 1, 0);
    // Byte 4 begins the name length, after the four-byte id. With 0x40 there, the length runs past
    // the 3 name bytes and the 47 bytes after them.
    broken[4] = 0x40;
    recordReader in(broken.data(), broken.size());
    manager m;
    EXPECT_FALSE(m.read(in));
}

// Months in charge: the weeks from his appointment to the given week, a season counted as twelve
// months, whole months only.
TEST(manager, monthsInChargeCountTheWeeksSinceHisAppointment)
{
    // Trace of the 146-week row: five seasons of 26 plus 16 weeks is 146, and 146 * 12 / 26 =
    // 67.38, so 67 whole months. Spans of zero or fewer weeks and seasons without weeks give 0.
    struct monthsCase {
        int32_t appointedWeek, appointedSeason, week, season, weeksPerSeason, months;
    };
    for (const monthsCase& c : std::vector<monthsCase>{
             {17, 5, 17, 6, 26, 12},   // a season to the week
             {1, 6, 14, 6, 26, 6},     // half a season
             {14, 6, 17, 6, 26, 1},    // three weeks: a month and a bit
             {16, 6, 17, 6, 26, 0},    // last week: under a month
             {17, 6, 17, 6, 26, 0},    // this week
             {20, 6, 17, 6, 26, 0},    // later than now, as only a damaged record has it
             {1, 1, 17, 6, 26, 67},    // 146 weeks
             {24, 5, 2, 6, 24, 1},     // across the turn of the season: two weeks of 24 a season
             {17, 5, 17, 6, 0, 0},     // a season without weeks
             // Damaged seasons: the span of weeks held at the int32 range.
             {1, -2000000000, 1, 2000000000, 52, int32_t(int64_t(INT32_MAX) * 12 / 52)}}) {
        manager m;
        m.set(1, "Ann Boss", 55, 3, c.appointedWeek, c.appointedSeason);
        EXPECT_EQ(m.getMonthsInCharge(c.week, c.season, c.weeksPerSeason), c.months)
            << "appointed week " << c.appointedWeek << " season " << c.appointedSeason << ", now week " << c.week
            << " season " << c.season;
    }
}

TEST(worldgen, generatedClubsAndManagersReadBackFieldForField)
{
    // Each world is built with the given name and number and shared through worldOf.
    for (auto world : {std::make_pair("tiny", 1), std::make_pair("large", 5)}) {
        SCOPED_TRACE(world.first);
        const modelTest::generatedWorld& w = modelTest::worldOf(world.first, world.second);
        ASSERT_TRUE(w.ok);
        gameInfo info;
        info.setFolder(w.folder, true);

        loadReport report;
        auto clubs = modelTest::readAll<lag>(info.getClubFilePath(), &report);
        EXPECT_TRUE(report.ok());
        modelTest::expectRecordsMatchFacts(clubs, w.facts, "TQVF.RFC", "club.", modelTest::dumpClub);
        // The club file on disk must equal inflatedPart(info, 2) byte for byte.
        EXPECT_EQ(modelTest::inflatedPart(info, 2), modelTest::readFile(info.getClubFilePath()));
        auto managers = modelTest::readAll<manager>(info.getManagerFilePath(), &report);
        EXPECT_TRUE(report.ok());
        modelTest::expectRecordsMatchFacts(managers, w.facts, "MQVF.RFC", "manager.", modelTest::dumpManager);

        // Every club's manager is in the managers file and runs that club.
        std::map<int32_t, const manager*> byId;
        for (const auto& m : managers)
            byId[m->getId()] = m.get();
        int named = 0;
        for (const auto& club : clubs) {
            if (!club->hasManager())
                continue;
            ASSERT_TRUE(byId.count(club->getManagerId())) << club->getId();
            const manager* m = byId[club->getManagerId()];
            EXPECT_EQ(m->getClubId(), club->getId());
            // Only the first five managed clubs compare display names, since each call reads the
            // managers file again through info.
            if (named++ < 5) {
                EXPECT_EQ(clubManagerDisplayName(club.get(), info, false), m->getName());
            }
        }
        // At least one club must have a manager, or the checks above would pass without running.
        EXPECT_GT(named, 0);
    }
}
