/*
 * Checks reading the data file, a run of tagged sections: weekly transfers (tag 1), qualification
 * entries (tag 2), cup group rows (tag 3) and national stadiums (tag 4). The tests write sections
 * by hand, with transferSection and groupSection for the first and third kinds, store the bytes at
 * the data file path of a fresh folder, and load them with readDataFile or readTransfersFiltered
 * into a dataFil whose section lists they walk. groupStandings then ranks the group rows four at a
 * time. The worldgen test compares a generated world's file, read plain and after inflating its
 * packed part, with recorded facts.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "model/dataFil.h"
#include "model/gameInfo.h"
#include "model/inflateFile.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// Registers a reader under the file name QVAT.RFC that loads the whole data file of the given game
// into a fresh dataFil and returns its load report.
modelTest::damagedFileReaderEntry dataFileReader("QVAT.RFC", [](const gameInfo& info) {
    dataFil data;
    data.setGameInfo(&info);
    return readDataFile(data);
});

// One transfer as written; the two flags go in as the first two arguments of writeFlagByte.
struct transferFields {
    int32_t player, seller, buyer, fee;
    bool exchange, auction;
};

// Writes a transfer section: tag 1, week, season, a 16-bit count and one 17-byte record per
// transfer, four ints and the flag byte.
void transferSection(recordWriter& w, uint8_t week, uint8_t season, const std::vector<transferFields>& items)
{
    w.u8(1);
    w.u8(week);
    w.u8(season);
    w.u16(static_cast<uint16_t>(items.size()));
    for (const transferFields& t : items) {
        w.i32(t.player);
        w.i32(t.seller);
        w.i32(t.buyer);
        w.i32(t.fee);
        writeFlagByte(w, t.exchange, t.auction, false, false, false, false, false, false);
    }
}

// One cup group row; points are not stored and come from won and drawn.
struct groupRow {
    int32_t club;
    uint8_t played, won, drawn;
    int16_t goalsFor, goalsAgainst;
};

// Writes a group section: tag 3, season, cup code, a 16-bit row count and 11-byte rows.
void groupSection(recordWriter& w, uint8_t season, uint8_t code, const std::vector<groupRow>& rows)
{
    w.u8(3);
    w.u8(season);
    w.u8(code);
    w.u16(static_cast<uint16_t>(rows.size()));
    for (const groupRow& r : rows) {
        w.i32(r.club);
        w.u8(r.played);
        w.u8(r.won);
        w.u8(r.drawn);
        w.i16(r.goalsFor);
        w.i16(r.goalsAgainst);
    }
}

// Collects player ids by following next from the given entry, in list order; a null list gives an
// empty vector.
std::vector<int32_t> playerIds(const transfers* list)
{
    std::vector<int32_t> ids;
    for (const qvBaseObject* e = list; e; e = e->next)
        ids.push_back(static_cast<const transfers*>(e)->getPlayerId());
    return ids;
}

// Splits a comma-separated fact into ids; empty items, as between two commas, are skipped.
std::vector<int32_t> idList(const std::string& text)
{
    std::vector<int32_t> ids;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            ids.push_back(std::stoi(item));
    return ids;
}

// Each test gets a fresh folder and a gameInfo pointed at it; write stores bytes at the data file
// path and fails the test if the write fails.
struct dataFileFixture : ::testing::Test {
    std::string folder;
    gameInfo info;
    void SetUp() override
    {
        folder = modelTest::freshFolder("datafile");
        info.setFolder(folder, true);
    }
    void write(const bytes& data) { ASSERT_TRUE(modelTest::writeFile(info.getDataFilePath(), data)); }
};

} // namespace

TEST_F(dataFileFixture, sectionsStrayTagsAndStadiums)
{
    dataFil data;
    data.setGameInfo(&info);
    // Without a file the load reports missing and leaves no stadium list.
    EXPECT_EQ(readDataFile(data).status, loadStatus::missing);
    EXPECT_EQ(data.getStadiums(), nullptr);

    bytes file;
    recordWriter w(file);
    // Tag 4 with one stadium: name, kept value 99, key 55 and a kept byte; findNationalStadium
    // looks stadiums up by that key.
    w.u8(4);
    w.u16(1);
    w.lengthString("Old Ground", false, true, false);
    w.i32(99);
    w.i16(55);
    w.u8(1);
    write(file);
    loadReport report = readDataFile(data);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.records, 1);
    EXPECT_EQ(data.getTransferSections(), nullptr);
    ASSERT_NE(data.findNationalStadium(55), nullptr);
    EXPECT_EQ(data.findNationalStadium(55)->getName(), "Old Ground");
    EXPECT_EQ(data.findNationalStadium(55)->getKeptValue(), 99);
    EXPECT_EQ(data.findNationalStadium(56), nullptr);

    // The buffer is emptied and refilled through the same writer for the second file.
    file.clear();
    transferSection(w, 5, 2, {{1, 3, 17, 250, true, false}, {2, 17, 3, -103, false, true}});
    w.u8(0);                                    // stray tag bytes between sections
    w.u8(200);
    // An empty group section ahead of a filled one with the same season and cup code.
    groupSection(w, 2, 4, {});
    groupSection(w, 2, 4, {{7, 6, 4, 1, 9, 3}, {8, 6, 1, 1, 4, 9}, {9, 6, 2, 2, 6, 6}, {10, 6, 2, 0, 5, 6}});
    // Tag 2 of season 3 and cup code 5 with one entry: club 44 and kept byte 1.
    w.u8(2);
    w.u8(3);
    w.u8(5);
    w.u16(1);
    w.i32(44);
    w.u8(1);
    write(file);
    report = readDataFile(data);
    EXPECT_TRUE(report.ok());
    // Four sections count: the transfers, both group sections and the qualification section; the
    // stray bytes count as none.
    EXPECT_EQ(report.records, 4);
    EXPECT_EQ(data.getStadiums(), nullptr);     // the earlier read is replaced
    const transferHeader* week = data.getTransferSections();
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->getWeek(), 5);
    EXPECT_EQ(week->getCount(), 2);
    const transfers* t = week->getTransfers();
    EXPECT_TRUE(t->isExchange());
    EXPECT_FALSE(t->isAuction());
    EXPECT_EQ(static_cast<const transfers*>(t->next)->getFee(), -103);
    EXPECT_TRUE(static_cast<const transfers*>(t->next)->isAuction());
    // The empty section of the same season and cup comes first; the rows are found past it.
    const cupDataItem* rows = data.findGroupRows(2, 4);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getClubId(), 7);
    EXPECT_EQ(data.findGroupRows(3, 4), nullptr);
    EXPECT_EQ(data.findGroupRows(3, 5), nullptr);  // qualification entries are no group rows
    const cupItemHeader* qualification =
        static_cast<const cupItemHeader*>(data.getCupSections()->next->next);
    ASSERT_NE(qualification, nullptr);
    EXPECT_EQ(qualification->getQualification()->getClubId(), 44);

    // A section cut short is dropped whole and reported; the sections before it stay.
    bytes cut(file.begin(), file.end() - 3);
    write(cut);
    report = readDataFile(data);
    EXPECT_EQ(report.status, loadStatus::damaged);
    // Cutting three bytes lands inside the qualification entry, so that section goes and the count
    // drops to 3.
    EXPECT_EQ(report.records, 3);
    EXPECT_EQ(countList(data.getCupSections()), 2);
}

TEST_F(dataFileFixture, filteredTransfersByWeekAndClub)
{
    bytes file;
    recordWriter w(file);
    // Weeks 4 and 5 of season 2, a group section and a stray byte that the transfer reader must
    // pass over, then week 5 of season 3.
    transferSection(w, 4, 2, {{1, 3, 17, 10, false, false}, {2, 5, 6, 0, false, false}});
    transferSection(w, 5, 2, {{3, 3, 17, 20, false, false}, {4, 17, 3, 30, false, false},
                              {5, 8, 9, -99, false, false}});
    groupSection(w, 2, 4, {{7, 1, 1, 0, 1, 0}});
    w.u8(0);
    transferSection(w, 5, 3, {{6, 17, 2, 40, false, false}});
    write(file);

    struct filterCase {
        const char* name;
        int32_t week, season, club;
        std::vector<int32_t> first, second;
    };
    // Week, season and club of -99 mean any. With a club, the first list holds transfers it bought
    // and the second those it sold: players 1 and 3 went to club 17, while 4 and 6 left it.
    // Without a club every matching transfer lands in the first list.
    const std::vector<filterCase> cases = {
        {"week 5 of season 2, any club", 5, 2, -99, {3, 4, 5}, {}},
        {"week 5 of season 2, club 17", 5, 2, 17, {3}, {4}},
        {"any week, club 17", -99, -99, 17, {1, 3}, {4, 6}},
        {"any week, any club", -99, -99, -99, {1, 2, 3, 4, 5, 6}, {}},
        {"a week without transfers", 6, 2, -99, {}, {}},
        {"week 5 of season 3, club 3", 5, 3, 3, {}, {}},
    };
    // One dataFil serves every case, so each filtered read must replace the lists of the one
    // before.
    dataFil data;
    data.setGameInfo(&info);
    for (const filterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(readTransfersFiltered(data, c.week, c.season, c.club).ok());
        EXPECT_EQ(playerIds(data.getClubTransfers()), c.first);
        EXPECT_EQ(playerIds(data.getOtherTransfers()), c.second);
    }
    // Reads every week for club 17; after reverseTransferLists both lists come out in the reverse
    // of the order the filter gave above.
    EXPECT_TRUE(data.readClubTransfers(17).ok());
    data.reverseTransferLists();
    EXPECT_EQ(playerIds(data.getClubTransfers()), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(playerIds(data.getOtherTransfers()), (std::vector<int32_t>{6, 4}));

    // A damaged week keeps none of its transfers.
    bytes cut(file.begin(), file.end() - 2);
    write(cut);
    loadReport report = readTransfersFiltered(data, -99, -99, 17);
    EXPECT_EQ(report.status, loadStatus::damaged);
    // The last two bytes belong to the week 5, season 3 section, so player 6 is lost and only
    // player 4 stays among those sold by 17.
    EXPECT_EQ(playerIds(data.getOtherTransfers()), (std::vector<int32_t>{4}));
}

TEST(groupStandings, fillsGroupsOfFourAndPlacesTheTeams)
{
    struct placeCase {
        const char* name;
        std::vector<groupRow> rows;
        std::vector<int32_t> places;
    };
    // Points 7, 7, 4, 4; goal differences 3, 3, 0, 1; goals for 5, 6, 2, 2.
    const std::vector<placeCase> cases = {
        {"points, difference, goals for",
         {{1, 3, 2, 1, 5, 2}, {2, 3, 2, 1, 6, 3}, {3, 3, 1, 1, 2, 2}, {4, 3, 1, 1, 2, 1}},
         {2, 1, 4, 3}},
        {"all equal: list order", {{1, 2, 1, 0, 2, 2}, {2, 2, 1, 0, 2, 2}, {3, 2, 1, 0, 2, 2}, {4, 2, 1, 0, 2, 2}},
         {1, 2, 3, 4}},
        {"draws count one point", {{1, 3, 0, 3, 3, 3}, {2, 3, 1, 0, 1, 5}, {3, 3, 0, 2, 0, 0}, {4, 3, 3, 0, 9, 0}},
         {2, 3, 4, 1}},
    };
    // In case one, clubs 1 and 2 tie on 7 points and difference 3, so club 2's six goals put it
    // first, and club 4's difference of 1 beats club 3's 0. In case three, clubs 1 and 2 both have
    // 3 points, and club 1's difference of 0 beats club 2's -4.
    for (const placeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = modelTest::freshFolder("groups");
        gameInfo info;
        info.setFolder(folder, true);
        bytes file;
        recordWriter w(file);
        std::vector<groupRow> rows = c.rows;
        rows.push_back({99, 1, 1, 0, 1, 0});    // the next group's first row
        groupSection(w, 1, 4, rows);
        ASSERT_TRUE(modelTest::writeFile(info.getDataFilePath(), file));
        dataFil data;
        data.setGameInfo(&info);
        ASSERT_TRUE(readDataFile(data).ok());
        groupStandings table;
        // fill takes the first four rows and returns the row after them, here club 99.
        const cupDataItem* rest = table.fill(data.findGroupRows(1, 4));
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(rest->getClubId(), 99);
        EXPECT_FALSE(table.isIncomplete());
        for (int team = 0; team < 4; ++team)
            EXPECT_EQ(groupPlace(table, team), c.places[team]) << team;
        // Points are 3 per win plus 1 per draw.
        EXPECT_EQ(table.get(groupStandings::points, 0), 3 * c.rows[0].won + c.rows[0].drawn);
        // Team index 4 is outside a group of four, so it has no place.
        EXPECT_EQ(groupPlace(table, 4), 0);

        // What is left is one row: an incomplete group.
        EXPECT_EQ(table.fill(rest), nullptr);
        EXPECT_TRUE(table.isIncomplete());
    }
}

TEST(worldgen, generatedDataFileReadsBackWholeAndFiltered)
{
    for (auto world : {std::make_pair("tiny", 1), std::make_pair("large", 5)}) {
        SCOPED_TRACE(world.first);
        const modelTest::generatedWorld& w = modelTest::worldOf(world.first, world.second);
        ASSERT_TRUE(w.ok);
        gameInfo info;
        info.setFolder(w.folder, true);
        ASSERT_TRUE(info.load());
        const std::map<std::string, std::string>& facts = w.facts;

        // The compressed part inflates to the same file.
        std::string folder = modelTest::freshFolder("datafile-inflated-" + std::string(world.first));
        gameInfo inflated;
        inflated.setFolder(folder, true);
        inflateState state;
        // Inflating part 3 of the packed file writes a plain data file into the second folder;
        // both copies must then read to the same facts.
        ASSERT_EQ(inflateFile(clearInflateFileState(&state), info.getPackedFilePath(3), inflated.getDataFilePath()),
                  inflateOk);

        for (const gameInfo* source : {&info, &inflated}) {
            dataFil data;
            data.setGameInfo(source);
            loadReport report = readDataFile(data);
            EXPECT_TRUE(report.ok());
            // The number of sections the report counts must equal the recorded section count.
            EXPECT_EQ(std::to_string(report.records), facts.at("QVAT.RFC.sections"));
            int n = 0;
            for (const qvBaseObject* e = data.getTransferSections(); e; e = e->next, ++n) {
                const transferHeader* h = static_cast<const transferHeader*>(e);
                std::ostringstream line;
                line << h->getWeek() << "|" << h->getSeason() << "|" << h->getCount() << "|";
                for (const qvBaseObject* t = h->getTransfers(); t; t = t->next) {
                    const transfers* tr = static_cast<const transfers*>(t);
                    line << (t == h->getTransfers() ? "" : ",") << tr->getPlayerId() << ":"
                         << tr->getSellingClubId() << ":" << tr->getBuyingClubId() << ":" << tr->getFee() << ":"
                         << (tr->isExchange() ? 1 : 0) + (tr->isAuction() ? 2 : 0);
                }
                EXPECT_EQ(line.str(), facts.at("QVAT.RFC.transfers." + std::to_string(n)));
            }
            EXPECT_EQ(std::to_string(n), facts.at("QVAT.RFC.transfer_sections"));
            n = 0;
            for (const qvBaseObject* e = data.getCupSections(); e; e = e->next, ++n) {
                const cupItemHeader* h = static_cast<const cupItemHeader*>(e);
                std::ostringstream line;
                // A cup section counts as a group when it has no qualification entries and either
                // has rows or is empty.
                bool group = h->getQualification() == nullptr && (h->getGroupRows() || h->getCount() == 0);
                line << (group ? 1 : 0) << "|" << h->getSeason() << "|" << h->getCupCode() << "|" << h->getCount()
                     << "|";
                for (const qvBaseObject* r = h->getGroupRows(); r; r = r->next) {
                    const cupDataItem* row = static_cast<const cupDataItem*>(r);
                    line << (r == h->getGroupRows() ? "" : ",") << row->getClubId() << ":" << row->getPlayed() << ":"
                         << row->getWon() << ":" << row->getDrawn() << ":" << row->getGoalsFor() << ":"
                         << row->getGoalsAgainst();
                }
                for (const qvBaseObject* q = h->getQualification(); q; q = q->next) {
                    const cupQualItem* item = static_cast<const cupQualItem*>(q);
                    line << (q == h->getQualification() ? "" : ",") << item->getClubId() << ":" << item->getKept();
                }
                EXPECT_EQ(line.str(), facts.at("QVAT.RFC.cups." + std::to_string(n)));
            }
            EXPECT_EQ(std::to_string(n), facts.at("QVAT.RFC.cup_sections"));
            std::ostringstream stadiums;
            ASSERT_NE(data.getStadiums(), nullptr);
            stadiums << data.getStadiums()->getCount() << "|";
            for (const qvBaseObject* e = data.getStadiums()->getStadiums(); e; e = e->next) {
                const nationalStadiums* s = static_cast<const nationalStadiums*>(e);
                stadiums << (e == data.getStadiums()->getStadiums() ? "" : ";") << s->getName() << ":"
                         << s->getKeptValue() << ":" << s->getKey() << ":" << s->getKeptByte();
            }
            EXPECT_EQ(stadiums.str(), facts.at("QVAT.RFC.stadiums"));
        }

        // The store's read of last week's transfers, and a club's transfers in and out.
        dataFil data;
        data.setGameInfo(&info);
        // In week 1 the previous week is the last week of the previous season.
        int32_t lastWeek = info.getWeek() > 1 ? info.getWeek() - 1 : info.getWeeksPerSeason();
        int32_t lastSeason = info.getWeek() > 1 ? info.getSeason() : info.getSeason() - 1;
        EXPECT_EQ(std::to_string(lastWeek), facts.at("QVAT.RFC.last_week"));
        EXPECT_EQ(std::to_string(lastSeason), facts.at("QVAT.RFC.last_season"));
        // A club of -99 puts every transfer of that week in the first list.
        EXPECT_TRUE(readTransfersFiltered(data, lastWeek, lastSeason, -99).ok());
        EXPECT_EQ(playerIds(data.getClubTransfers()), idList(facts.at("QVAT.RFC.last_week_players")));
        int32_t probe = std::stoi(facts.at("QVAT.RFC.probe_club"));
        EXPECT_TRUE(data.readClubTransfers(probe).ok());
        EXPECT_EQ(playerIds(data.getClubTransfers()), idList(facts.at("QVAT.RFC.probe_in")));
        EXPECT_EQ(playerIds(data.getOtherTransfers()), idList(facts.at("QVAT.RFC.probe_out")));
        EXPECT_FALSE(playerIds(data.getClubTransfers()).empty());
        EXPECT_FALSE(playerIds(data.getOtherTransfers()).empty());

        // Every generated cup group ranks its four teams 1-4; the tiny world, of four-club leagues,
        // sends its clubs to the Shield (code 5) only.
        ASSERT_TRUE(readDataFile(data).ok());
        // The tiny world has no cup 4 group rows this season, so only cup 5 is checked for it.
        const bool tiny = std::string(world.first) == "tiny";
        EXPECT_EQ(data.findGroupRows(info.getSeason(), 4) == nullptr, tiny);
        for (int32_t code : {4, 5}) {
            if (tiny && code == 4) continue;
            const cupDataItem* rows = data.findGroupRows(info.getSeason(), code);
            ASSERT_NE(rows, nullptr);
            int groups = 0;
            // Groups are filled four rows at a time until fill leaves too few rows for a whole
            // group.
            while (rows) {
                groupStandings table;
                rows = table.fill(rows);
                if (table.isIncomplete())
                    break;
                ++groups;
                std::set<int32_t> places;
                for (int team = 0; team < 4; ++team)
                    places.insert(groupPlace(table, team));
                EXPECT_EQ(places, (std::set<int32_t>{1, 2, 3, 4}));
            }
            EXPECT_GE(groups, 1);
        }
    }
}
