/*
 * Tests teamDetails loading a complete team details file, along with the smaller records that make
 * it up. detailsFile writes every section in the order the loader reads them. writeInfoFile
 * supplies the game info that the rating-change queries use for the current season and week. The
 * tests check each section's getters and lookups, what remains after a truncated or missing file,
 * and the training schedule, future payment and facility rules on their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "model/facility.h"
#include "model/gameInfo.h"
#include "model/shirtSponsorNames.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "model/youthPlayer.h"
#include "modelTestFiles.h"
#include "playerFiles.h"

using modelTest::bytes;

namespace {

// Encodes through the callback and fails the test if the writer reported an error.
bytes encode(const std::function<void(recordWriter&)>& write)
{
    bytes out;
    recordWriter w(out);
    write(w);
    EXPECT_FALSE(w.failed());
    return out;
}

// Season 4, week 12, 38 weeks a season.
void writeInfoFile(const std::string& folder)
{
    bytes info = encode([](recordWriter& w) {
        for (int16_t v : {1, 7, 2})
            w.i16(v);
        w.longText("Test", 4);
        w.i32(0);
        // The values 4, 12 and 38 here are the season, week and season length named above; every
        // other field is zero or filler.
        for (int32_t v : {0, 4, 12, 0, 0, 0, 38, 0})
            w.i32(v);
        for (int i = 0; i < 4 + 56; ++i)
            w.u8(0);
    });
    // QVGI.RFC is the file that info.load reads in the main test.
    ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", info));
}

// Each member can be changed per test, which exercises the schedule reset, the absent shirt
// sponsor and the empty youth list.
struct detailsFile {
    uint8_t schedule[4] = {0x40, 0x34, 0x33, 0x33};
    bool sponsor = true;
    int youth = 2;

    void write(recordWriter& w) const
    {
        // Tactic ratings 1..13 as nibbles.
        for (int i = 0; i < 6; ++i)
            w.u8(static_cast<uint8_t>((2 * i + 1) | ((2 * i + 2) << 4)));
        w.u8(13);
        w.bytes(schedule, 4);
        // Two flag bytes follow the four intensity bytes, the same layout trainingSchedule reads
        // on its own.
        w.u8(0x85);
        w.u8(0x03);
        // Added ratings of players 100 and 101.
        w.u8(2);
        for (int32_t id : {100, 101}) {
            w.i32(id);
            // Six bytes, of which the second is read back as morale 70, then three more bytes, so
            // each entry is 13 bytes with its id.
            for (uint8_t v : {80, 70, 60, 0, 0, 3})
                w.u8(v);
            w.u8(0x21);
            w.u8(0x00);
            w.u8(0xf0);
        }
        // Rating changes: (player, week, season, code).
        const int changes[][4] = {{100, 10, 4, 10}, {100, 2, 4, -11}, {101, 30, 3, 11}, {100, 11, 4, 5},
                                  {100, 9, 4, -3}, {101, 12, 4, -10}, {101, 12, 4, 7}, {100, 1, 3, 4}};
        // Eight changes of 7 bytes each. The loops below give the ages relative to week 12 of
        // season 4.
        w.u16(8);
        for (const auto& c : changes) {
            w.i32(c[0]);
            w.u8(static_cast<uint8_t>(c[1]));
            w.u8(static_cast<uint8_t>(c[2]));
            w.i8(static_cast<int8_t>(c[3]));
        }
        // Youth ids start at 700, so two youths are 700 and 701.
        w.u8(static_cast<uint8_t>(youth));
        for (int k = 0; k < youth; ++k) {
            w.i32(700 + k);
            w.lengthString("Kid", false, true, true);
            w.lengthString("Number" + std::to_string(k), false, true, true);
            w.u16(55);
            for (uint8_t v : {30, 60, 15, 2, 255, 255})
                w.u8(v);
            w.u8(0x22);
            w.u8(0x04);
        }
        // Two scouts in the full form, slots 4 and 2.
        w.u8(2);
        for (int k = 0; k < 2; ++k) {
            w.i32(900 + k);
            w.lengthString("Scout", false, true, true);
            w.lengthString(k ? "Two" : "One", false, true, true);
            w.i16(84);
            w.u8(50);
            w.u8(44);
            w.u8(1);
            // The first scout gets slot 4 and the second slot 2. Only the second sets the
            // assignment flag and writes seven assignment bytes.
            w.u8(k ? 2 : 4);
            w.i32(1500);
            w.u8(k);
            if (k) {
                const uint8_t a[7] = {1, 2, 3, 4, 5, 6, 7};
                w.bytes(a, 7);
            }
            // One search result: player 100 with grade 5.
            w.u8(1);
            w.i32(100);
            w.u8(5);
        }
        // Incoming: a next-sale clause and an add-on fee; outgoing: one of another kind.
        w.i32(2);
        // Kind 1 carries a value byte, kind 2 a value byte and an amount, and kind 3 neither,
        // matching the sizes in the future-payment test.
        w.u8(1); w.i32(100); w.i32(7); w.u8(25);
        w.u8(2); w.i32(101); w.i32(8); w.u8(20); w.i32(750);
        w.i32(1);
        w.u8(3); w.i32(102); w.i32(9);
        // Two blocks of nine values, this week and this season, with the season block doubling
        // every value.
        for (int block = 0; block < 2; ++block)
            for (int32_t v : {100, 200, 300, 400, 500, 600, 70, 80, 90})
                w.i32(v * (block + 1));
        // Kept value 4242 and 3 live TV appearances, then two balance entries of a byte and a
        // 32-bit balance, then two sponsors each with a 16-bit id, four values and an expiry byte
        // of 6.
        w.i32(4242);
        w.i32(3);
        w.u16(2);
        w.u8(1); w.i32(-500);
        w.u8(2); w.i32(1500);
        w.u16(2);
        for (int32_t id : {22, 5}) {
            w.u16(static_cast<uint16_t>(id));
            for (int32_t v : {1000, 40, 5, 2})
                w.i32(v);
            w.u8(6);
        }
        w.u8(sponsor ? 1 : 0);
        // The test reads these as type 1 work weeks -1, type 2 level 7 with 2 work weeks, type 4
        // level 0 and type 5 level 20.
        for (int8_t v : {-1, 7, 2, 8, 0, 0, 0, 20, -1})
            w.i8(v);
        // An id list of two, byte list A of three and byte list B of one, whose 0xfd reads as -3.
        w.u16(2);
        w.i32(100);
        w.i32(101);
        w.u16(3);
        for (uint8_t v : {5, 4, 2})
            w.u8(v);
        w.u16(1);
        w.u8(0xfd);
    }
};

// Only id and names are set; every other field keeps its playerBytes default.
playerTest::playerBytes squadPlayer(int32_t id, const char* first, const char* last)
{
    playerTest::playerBytes p;
    p.id = id;
    p.first = first;
    p.last = last;
    return p;
}

} // namespace

TEST(trainingSchedule, resetRuleAndWrittenBytes)
{
    // The high nibble of the first byte is day 0, then each later byte gives two days, low nibble
    // first. A decoded total above 28 resets the week to the defaults 4, 4, 3, 3, 3, 3, 3. A total
    // of 0 does not reset.
    const struct {
        uint8_t bytes[4];
        int intensities[7];
        bool reset;
    } rows[] = {
        {{0x50, 0x55, 0x55, 0x22}, {4, 4, 3, 3, 3, 3, 3}, true},    // 5,5,5,5,5,2,2 = 29
        {{0x40, 0x44, 0x44, 0x44}, {4, 4, 4, 4, 4, 4, 4}, false},   // 28
        {{0x4f, 0x34, 0x33, 0x33}, {4, 4, 3, 3, 3, 3, 3}, false},   // the first low nibble is unused
        {{0xf0, 0xff, 0xff, 0xff}, {4, 4, 3, 3, 3, 3, 3}, true},
        {{0x00, 0x00, 0x00, 0x00}, {0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& r : rows) {
        bytes data(r.bytes, r.bytes + 4);
        data.push_back(0x85);   // flags 1, 3, 8
        data.push_back(0x03);   // flags 9, 10
        recordReader in(data.data(), data.size());
        trainingSchedule s;
        ASSERT_TRUE(s.read(in));
        EXPECT_TRUE(in.atEnd());
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(s.getIntensity(i), r.intensities[i]) << i;
        EXPECT_EQ(s.wasReset(), r.reset);
        // The flags survive a reset.
        for (int f = 0; f < 10; ++f)
            EXPECT_EQ(s.getFlag(f), f == 0 || f == 2 || f == 7 || f == 8 || f == 9) << f;
    }

    trainingSchedule defaults;
    // The defaults sum to 4 + 4 + 5 × 3 = 23.
    EXPECT_EQ(defaults.getTotalIntensity(), 23);
    defaults.setFlag(0, true);
    defaults.setFlag(9, true);
    bytes written;
    recordWriter w(written);
    ASSERT_TRUE(defaults.write(w));
    // Flag 0 sets bit 0 of the first flag byte and flag 9 sets bit 1 of the second.
    EXPECT_EQ(written, (bytes{0x40, 0x34, 0x33, 0x33, 0x01, 0x02}));

    trainingSchedule copy;
    copy.copyFrom(defaults);
    // 40 is clamped to 15, the largest nibble.
    copy.setIntensity(6, 40);
    EXPECT_EQ(copy.getIntensity(6), 15);
    EXPECT_TRUE(copy.getFlag(9));
    // true leaves flag 9 set, while false clears it.
    copy.setDefaults(true);
    EXPECT_TRUE(copy.getFlag(9));
    copy.setDefaults(false);
    EXPECT_FALSE(copy.getFlag(9));
}

TEST(teamDetails, futurePaymentSizesByKind)
{
    const struct {
        uint8_t kind;
        std::size_t size;
    } rows[] = {{1, 10}, {2, 14}, {0, 9}, {3, 9}, {255, 9}};
    for (const auto& r : rows) {
        bytes data = encode([&r](recordWriter& w) {
            w.u8(r.kind);
            w.i32(1234);
            w.i32(56);
            if (r.kind == 1 || r.kind == 2)
                w.u8(30);
            if (r.kind == 2)
                w.i32(900);
            w.u32(0xaaaaaaaa);
        });
        recordReader in(data.data(), data.size());
        qvFuturePayments p;
        ASSERT_TRUE(p.read(in));
        EXPECT_EQ(in.offset(), static_cast<int64_t>(r.size)) << int(r.kind);
        EXPECT_EQ(p.getPlayerId(), 1234);
        EXPECT_EQ(p.getClubId(), 56);
        EXPECT_EQ(p.getValueByte(), r.kind == 1 || r.kind == 2 ? 30 : 0);
        EXPECT_EQ(p.getAmount(), r.kind == 2 ? 900 : 0);
        bytes back;
        recordWriter w(back);
        ASSERT_TRUE(p.write(w));
        EXPECT_EQ(back, bytes(data.begin(), data.begin() + static_cast<long>(r.size)));
    }
}

TEST(teamDetails, everySectionOfTheFile)
{
    std::string folder = modelTest::freshFolder("team-details");
    writeInfoFile(folder);
    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());

    detailsFile file;
    ASSERT_TRUE(modelTest::writeFile(folder + "TD77.RFC", encode([&file](recordWriter& w) { file.write(w); })));
    teamDetails details;
    // The file name is built from the club id, giving TD77.RFC.
    ASSERT_TRUE(details.load(77, folder));
    EXPECT_EQ(details.getFileName(), folder + "TD77.RFC");
    EXPECT_EQ(details.getClubId(), 77);

    const qvTacticRating& t = details.getTacticRating();
    EXPECT_EQ(t.getLongPassingRating(), 1);
    EXPECT_EQ(t.getShortPassingRating(), 2);
    EXPECT_EQ(t.getMixStyleRating(), 6);
    EXPECT_EQ(t.getOffsideTrapRating(), 11);
    EXPECT_EQ(t.getPlaymakerRating(), 12);
    EXPECT_EQ(t.getTargetManRating(), 13);
    EXPECT_EQ(details.getSchedule().getIntensity(0), 4);
    // The default schedule bytes total 23, under the limit, so nothing resets.
    EXPECT_FALSE(details.getSchedule().wasReset());

    EXPECT_EQ(details.getAddedRatingsCount(), 2);
    ASSERT_NE(details.findAddedRatings(101), nullptr);
    EXPECT_EQ(details.findAddedRatings(101)->getMorale(), 70);
    EXPECT_EQ(details.findAddedRatings(102), nullptr);

    EXPECT_EQ(details.getRatingChangesCount(), 8);
    // Week 12 of season 4: changes up to 10 weeks old.
    playerTest::playerBytes squad[2] = {squadPlayer(100, "Ann", "Berg"), squadPlayer(101, "Bo", "Dahl")};
    bytes players = playerTest::fileOf({squad[0], squad[1]});
    recordReader pin(players.data(), players.size());
    spiller* first = new spiller();
    spiller* second = new spiller();
    ASSERT_TRUE(first->read(pin));
    ASSERT_TRUE(second->read(pin));
    first->next = second;
    // A change's age is (4 − season) × 38 + 12 − week, so season 3, week 30 is 20 weeks old and
    // season 3, week 1 is 49. With -1 for all players and a 10-week window, only the changes with
    // codes 10, -11 and -10 are listed, aged 2, 10 and 0. The in-window ones with codes 5, -3 and
    // 7 are left out.
    rfc_liste* list = details.listRatingChanges(info, first, -1, 10);
    ASSERT_EQ(countRfcListe(list), 3);
    EXPECT_EQ(list->getNumber(1), 100);
    EXPECT_EQ(list->getNumber(2), 10);
    EXPECT_EQ(list->getNumber(3), 2);
    EXPECT_STREQ(list->getFirstText(), "Ann Berg");
    EXPECT_STREQ(list->getSecondText(), "Rating");
    EXPECT_EQ(list->getFlag(1), 1);
    EXPECT_STREQ(list->next->getSecondText(), "Potential");
    EXPECT_EQ(list->next->getFlag(1), 0);
    EXPECT_EQ(list->next->getNumber(3), 10);
    EXPECT_STREQ(list->next->next->getFirstText(), "Bo Dahl");
    EXPECT_EQ(list->next->next->getNumber(3), 0);
    freeRfcListe(list);
    list = details.listRatingChanges(info, first, 101, 100);
    EXPECT_EQ(countRfcListe(list), 2);   // 20 weeks ago (season 3, week 30) and this week
    freeRfcListe(list);
    // A player not in the list gives no entry.
    EXPECT_EQ(details.listRatingChanges(info, second, 100, 10), nullptr);
    EXPECT_EQ(details.countSkillChanges(info, 100, 10), 0);    // +5, -3
    EXPECT_EQ(details.countSkillChanges(info, 100, 100), 1);   // and +4 of 49 weeks ago
    EXPECT_EQ(details.countSkillChanges(info, -1, 10), 1);
    // The test allocated the players and deletes them itself after the queries.
    delete first;
    delete second;

    ASSERT_EQ(countList(details.getYouthPlayers()), 2);
    ASSERT_NE(details.findYouthPlayer(701), nullptr);
    // Ids run 700 + k, so 701 is the second youth, "Number1".
    EXPECT_EQ(details.findYouthPlayer(701)->getFullName(), "Kid Number1");
    EXPECT_EQ(details.findYouthPlayer(702), nullptr);

    ASSERT_EQ(countList(details.getScouts()), 2);
    // The lookup uses the slot byte, not list position: slot 2 is the second scout written, id
    // 901.
    staff* slotTwo = details.findStaffBySlot(2);
    ASSERT_NE(slotTwo, nullptr);
    EXPECT_EQ(slotTwo->getId(), 901);
    EXPECT_TRUE(slotTwo->hasAssignment());
    EXPECT_FALSE(details.findStaffBySlot(4)->hasAssignment());
    EXPECT_EQ(details.findStaffBySlot(1), nullptr);
    EXPECT_EQ(slotTwo->findSearchResult(100)->getGrade(), 5);

    ASSERT_NE(details.findFuturePayment(101, 2, false), nullptr);
    EXPECT_EQ(details.findFuturePayment(101, 2, false)->getAmount(), 750);
    EXPECT_EQ(details.findFuturePayment(100, 1, false)->getValueByte(), 25);
    EXPECT_EQ(details.findFuturePayment(100, 2, false), nullptr);
    EXPECT_NE(details.findFuturePayment(102, 3, true), nullptr);
    EXPECT_EQ(details.findFuturePayment(102, 3, false), nullptr);

    const incomeExpenses& week = details.getThisWeek();
    // Income is the first five values and the ninth (1590), and expenses the sixth to eighth
    // (750). So the profit is 840, and the doubled season block gives 1680.
    EXPECT_EQ(week.getTotalIncome(), 100 + 200 + 300 + 400 + 500 + 90);
    EXPECT_EQ(week.getTotalExpenses(), 600 + 70 + 80);
    EXPECT_EQ(week.getProfit(), 1590 - 750);
    EXPECT_EQ(details.getThisSeason().getProfit(), 2 * 840);

    const financeDetails& finance = details.getFinance();
    EXPECT_EQ(finance.getKeptValue(), 4242);
    EXPECT_EQ(finance.getLiveTvAppearances(), 3);
    EXPECT_EQ(countList(finance.getBalanceHistory()), 2);
    EXPECT_EQ(finance.getBalanceHistory()->getBalance(), -500);
    ASSERT_NE(details.getShirtSponsor(), nullptr);
    EXPECT_EQ(details.getShirtSponsor()->getSponsorId(), 22);
    // The name comes from getShirtSponsorName for id 22, the first sponsor entry.
    EXPECT_STREQ(finance.getSponsorName(), getShirtSponsorName(22));
    EXPECT_EQ(finance.findSponsor(5)->getExpirySeason(), 6);
    EXPECT_EQ(finance.findSponsor(6), nullptr);

    const facilities& f = details.getFacilities();
    ASSERT_NE(f.findByType(5), nullptr);
    EXPECT_EQ(f.findByType(1)->getWorkWeeks(), -1);
    EXPECT_EQ(f.findByType(2)->getLevel(), 7);
    EXPECT_EQ(f.findByType(2)->getWorkWeeks(), 2);
    EXPECT_EQ(f.findByType(4)->getLevel(), 0);
    EXPECT_TRUE(f.findByType(4)->isAtMinimum());
    EXPECT_EQ(f.findByType(5)->getLevel(), 20);
    EXPECT_TRUE(f.findByType(5)->isAtMaximum());
    EXPECT_EQ(f.findByType(6), nullptr);
    // The capacity becomes type 1's level; 120000 is the type-1 maximum checked in the facility
    // test.
    details.setStadiumCapacity(120000);
    EXPECT_EQ(f.findByType(1)->getLevel(), 120000);
    EXPECT_TRUE(f.findByType(1)->isAtMaximum());

    EXPECT_EQ(countList(details.getIdList()), 2);
    EXPECT_EQ(countList(details.getByteListA()), 3);
    ASSERT_NE(details.getByteListB(), nullptr);
    EXPECT_EQ(static_cast<int8_t>(details.getByteListB()->getValue()), -3);

    // No sponsor flag, no youth, and a schedule stored over the limit.
    detailsFile plain;
    plain.sponsor = false;
    plain.youth = 0;
    const uint8_t over[4] = {0x50, 0x55, 0x55, 0x22};
    std::memcpy(plain.schedule, over, 4);
    ASSERT_TRUE(modelTest::writeFile(folder + "TD78.RFC", encode([&plain](recordWriter& w) { plain.write(w); })));
    teamDetails other;
    ASSERT_TRUE(other.load(78, folder));
    EXPECT_EQ(other.getShirtSponsor(), nullptr);
    EXPECT_STREQ(other.getFinance().getSponsorName(), "None");
    EXPECT_EQ(other.getYouthPlayers(), nullptr);
    // The stored schedule totals 29, so the full load resets it to the 23 of the defaults.
    EXPECT_TRUE(other.getSchedule().wasReset());
    EXPECT_EQ(other.getSchedule().getTotalIntensity(), 23);
}

TEST(teamDetails, damagedOrMissingFileLoadsNothing)
{
    std::string folder = modelTest::freshFolder("team-details-damaged");
    teamDetails missing;
    EXPECT_FALSE(missing.load(5, folder));
    // A failed load leaves no facilities.
    EXPECT_EQ(missing.getFacilities().findByType(1), nullptr);

    detailsFile file;
    bytes whole = encode([&file](recordWriter& w) { file.write(w); });
    // Cuts after one byte, half way and one byte short. Each load fails, leaves every list null
    // and keeps the default tactic rating 3 and intensity 4.
    for (std::size_t cut : {std::size_t(1), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(modelTest::writeFile(folder + "TD5.RFC", bytes(whole.begin(), whole.begin() + static_cast<long>(cut))));
        teamDetails details;
        EXPECT_FALSE(details.load(5, folder));
        EXPECT_EQ(details.getAddedRatings(), nullptr);
        EXPECT_EQ(details.getYouthPlayers(), nullptr);
        EXPECT_EQ(details.getScouts(), nullptr);
        EXPECT_EQ(details.getFacilities().findByType(2), nullptr);
        EXPECT_EQ(details.getTacticRating().getLongPassingRating(), 3);
        EXPECT_EQ(details.getSchedule().getIntensity(0), 4);
    }
    // The file name is built once.
    teamDetails named;
    // The first call fixes the name and the second changes nothing.
    named.buildFileName(5, "/first/");
    named.buildFileName(6, "/second/");
    EXPECT_EQ(named.getFileName(), "/first/TD5.RFC");
}

TEST(facility, costsDurationsAndLimits)
{
    const struct {
        int type, level, cost, weeks, upkeep;
    } rows[] = {
        {1, 20000, 500000, 4, 60000},  {2, 0, 100000, 2, 0},       {2, 3, 250000, 3, 9000},
        {2, 4, 330000, 3, 12000},      {2, 5, 410000, 3, 15000},   {2, 6, 530000, 3, 18000},
        {2, 18, 1970000, 3, 54000},    {2, 19, 2000000, 3, 57000}, {3, 2, 220000, 2, 8000},
        {3, 5, 470000, 3, 20000},      {3, 6, 570000, 3, 24000},   {3, 20, 2250000, 3, 80000},
        {3, 30, 2500000, 3, 120000},   {4, 0, 300000, 2, 0},       {4, 1, 200000, 3, 5000},
        {4, 3, 300000, 3, 15000},      {4, 5, 500000, 3, 25000},   {4, 6, 620000, 3, 30000},
        {4, 20, 2500000, 3, 100000},   {5, 1, 100000, 1, 0},       {5, 9, 100000, 1, 80000},
        {6, 5, 0, 0, 0},               {0, 5, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + " at " + std::to_string(r.level));
        EXPECT_EQ(facilityIncreaseCost(r.type, r.level), r.cost);
        EXPECT_EQ(facilityIncreaseWeeks(r.type, r.level), r.weeks);
        EXPECT_EQ(facilityMaintenanceCost(r.type, r.level), r.upkeep);
        EXPECT_EQ(facilityDecreaseWeeks(r.type), 1);
    }
    const struct {
        int type;
        const char* name;
        int texture, cell, step;
    } types[] = {{1, "Stadium Capacity", 10, 3, 500},   {2, "Stadium Facilities", 10, 3, 1},
                 {3, "Training Facilities", 16, 2, 1}, {4, "Youth Academy", 10, 1, 1},
                 {5, "Public Relations", 16, 1, 1},    {7, "", 16, 0, 1}};
    for (const auto& t : types) {
        EXPECT_STREQ(facilityTypeName(t.type), t.name);
        EXPECT_EQ(facilityIconTexture(t.type), t.texture);
        EXPECT_EQ(facilityIconCell(t.type), t.cell);
        EXPECT_EQ(facilityChangeStep(t.type), t.step);
    }
    const struct {
        int type, level;
        bool atMinimum, atMaximum;
    } limits[] = {{1, 2000, true, false},  {1, 2001, false, false}, {1, 119999, false, false},
                  {1, 120000, false, true}, {2, 1, true, false},    {2, 2, false, false},
                  {3, 1, true, false},      {4, 0, true, false},    {4, 1, false, false},
                  {5, 20, false, true},     {5, 19, false, false},  {8, 0, false, false}};
    for (const auto& l : limits) {
        facility f(l.type);
        f.setLevel(l.level);
        EXPECT_EQ(f.isAtMinimum(), l.atMinimum) << l.type << " " << l.level;
        EXPECT_EQ(f.isAtMaximum(), l.atMaximum) << l.type << " " << l.level;
    }
}
