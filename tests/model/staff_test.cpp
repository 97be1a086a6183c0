/*
 * Tests the staff and youthPlayer records against byte streams built by hand. Helpers write the
 * fields through a recordWriter, each record reads them back from a recordReader, and the tests
 * check the getters, where the reader stops, and that write reproduces the input byte for byte. A
 * staff record has a short form of seven fields. After setFullForm(true) it also reads a slot, a
 * wage, an optional scout assignment and a list of search results. The staff file test takes its
 * path from gameInfo and checks how loadStaffFile reports a missing, empty, over-counted,
 * negative-counted or truncated file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/gameInfo.h"
#include "model/staff.h"
#include "model/youthPlayer.h"
#include "modelTestFiles.h"

using modelTest::bytes;

namespace {

// Runs the writer callback into a fresh buffer and fails the test if the writer reported an error,
// so every fixture is known to be fully encoded.
bytes encode(const std::function<void(recordWriter&)>& write)
{
    bytes out;
    recordWriter w(out);
    write(w);
    EXPECT_FALSE(w.failed());
    return out;
}

// Writes the seven short-form fields: id, two length-prefixed names, a 16-bit nationality, the
// rating and two bytes read back as age and extra byte. The size check in the first test implies
// each name costs its length plus one byte, so "Sam Scout" gives 4 + 4 + 6 + 2 + 3 = 19 bytes.
void shortStaff(recordWriter& w, int32_t id, const char* first, const char* last, int8_t rating)
{
    w.i32(id);
    w.lengthString(first, false, true, true);
    w.lengthString(last, false, true, true);
    w.i16(84);
    w.i8(rating);
    w.u8(41);
    w.u8(6);
}

// The full form: slot 3, wage 1450, an assignment when asked, and two results.
void fullTail(recordWriter& w, bool assigned)
{
    w.u8(3);
    w.i32(1450);
    // The flag decides whether the seven assignment bytes follow, which is why the expected size
    // adds 7 only in the assigned case.
    w.u8(assigned ? 1 : 0);
    if (assigned) {
        const uint8_t assignment[7] = {4, 0x05, 0x41, 0xff, 0x00, 0x81, 0x0f};
        w.bytes(assignment, 7);
    }
    // Result count 2, then each result is a 32-bit player id and a one-byte grade, so 1002 carries
    // grade 1.
    w.u8(2);
    w.i32(1001);
    w.u8(4);
    w.i32(1002);
    w.u8(1);
}

// Serialises a record through its own write, expecting success, so round-tripped bytes can be
// compared with the input.
bytes writeBack(const qvStreamObject& record)
{
    bytes out;
    recordWriter w(out);
    EXPECT_TRUE(record.write(w));
    return out;
}

// Produces 24 bytes: id, the fixed names, a 16-bit nationality, six bytes (rating 45, potential
// 78, age 16, then the three key skills), a position byte and a status byte.
void youthBytes(recordWriter& w, int32_t id, uint8_t key1, uint8_t key2, uint8_t key3)
{
    w.i32(id);
    w.lengthString("Tom", false, true, true);
    w.lengthString("Young", false, true, true);
    w.u16(130);
    for (uint8_t v : {uint8_t(45), uint8_t(78), uint8_t(16), key1, key2, key3})
        w.u8(v);
    w.u8(0x24);   // midfielder, centre
    w.u8(0x05);   // rating increase, new player
}

} // namespace

TEST(staff, shortAndFullFormsConsumeTheirBytes)
{
    // These four bytes go after every record, so a remaining count of 4 proves the reader stopped
    // at the record's own end rather than at the buffer's.
    bytes tail = encode([](recordWriter& w) { w.u32(0xdeadbeef); });
    bytes shortForm = encode([](recordWriter& w) { shortStaff(w, 77, "Sam", "Scout", 64); });
    ASSERT_EQ(shortForm.size(), 4u + 4u + 6u + 2u + 3u);

    // The short form is seven fields; what follows is not touched.
    bytes data = shortForm;
    data.insert(data.end(), tail.begin(), tail.end());
    recordReader in(data.data(), data.size());
    staff s;
    ASSERT_TRUE(s.read(in));
    EXPECT_EQ(in.remaining(), 4);
    EXPECT_EQ(s.getId(), 77);
    EXPECT_EQ(s.getFullName(), "Sam Scout");
    EXPECT_EQ(s.getLastName(), "Scout");
    EXPECT_EQ(s.getNationality(), 84);
    EXPECT_EQ(s.getRating(), 64);
    EXPECT_EQ(s.getAge(), 41);
    EXPECT_EQ(s.getExtraByte(), 6);
    EXPECT_FALSE(s.hasAssignment());
    // A short record without an assignment writes back exactly its 19 input bytes.
    EXPECT_EQ(writeBack(s), shortForm);

    for (bool assigned : {true, false}) {
        SCOPED_TRACE(assigned);
        bytes full = encode([assigned](recordWriter& w) {
            shortStaff(w, 78, "Ada", "Finder", 90);
            fullTail(w, assigned);
        });
        // "Ada Finder" makes a 20-byte short part. Slot, wage and flag add 6 bytes, the assignment
        // adds 7, and the results add 11 (a count byte plus two five-byte entries).
        EXPECT_EQ(full.size(), 20u + 6u + (assigned ? 7u : 0u) + 11u);
        data = full;
        data.insert(data.end(), tail.begin(), tail.end());
        recordReader fullIn(data.data(), data.size());
        staff scout;
        // setFullForm has to come before read. Without it the same bytes stop after the short
        // part, as the check at the end of the loop shows.
        scout.setFullForm(true);
        ASSERT_TRUE(scout.read(fullIn));
        EXPECT_EQ(fullIn.remaining(), 4);
        EXPECT_EQ(scout.getSlot(), 3);
        EXPECT_EQ(scout.getWage(), 1450);
        EXPECT_EQ(scout.hasAssignment(), assigned);
        if (assigned) {
            const qvScoutAssignment* a = scout.getAssignment();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->getRegion(), 4);
            // 0x05: goalkeeper and midfielder; 0x41: under 20 and over 34.
            EXPECT_TRUE(a->getPositionFlag(0));
            EXPECT_FALSE(a->getPositionFlag(1));
            EXPECT_TRUE(a->getPositionFlag(2));
            EXPECT_TRUE(a->getAgeFlag(0));
            EXPECT_TRUE(a->getAgeFlag(6));
            EXPECT_FALSE(a->getAgeFlag(5));
            // Skills 0-7, then 16 and 23 (0x81), then 24-27 (0x0f).
            EXPECT_TRUE(a->getSkillFlag(7));
            EXPECT_FALSE(a->getSkillFlag(8));
            EXPECT_TRUE(a->getSkillFlag(16));
            EXPECT_TRUE(a->getSkillFlag(23));
            EXPECT_TRUE(a->getSkillFlag(27));
            EXPECT_FALSE(a->getSkillFlag(28));
        }
        ASSERT_NE(scout.findSearchResult(1002), nullptr);
        EXPECT_EQ(scout.findSearchResult(1002)->getGrade(), 1);
        // 1003 was never written, so the lookup gives null rather than a default result.
        EXPECT_EQ(scout.findSearchResult(1003), nullptr);
        EXPECT_EQ(writeBack(scout), full);

        // The same bytes read in the short form stop after seven fields.
        recordReader shortIn(full.data(), full.size());
        staff plain;
        ASSERT_TRUE(plain.read(shortIn));
        // The reader has no tail here; offset 20 is exactly the short part of "Ada Finder".
        EXPECT_EQ(shortIn.offset(), 20);
    }

    // A result count past the bytes left fails the record.
    bytes broken = encode([](recordWriter& w) {
        // After the short part come slot 1, wage 100, assignment flag 0 and a result count of 100
        // with no result bytes behind it.
        shortStaff(w, 79, "Bo", "Broken", 10);
        w.u8(1);
        w.i32(100);
        w.u8(0);
        w.u8(100);
    });
    recordReader brokenIn(broken.data(), broken.size());
    staff b;
    b.setFullForm(true);
    EXPECT_FALSE(b.read(brokenIn));
    // A failed read keeps no partial result list.
    EXPECT_EQ(b.getSearchResults(), nullptr);
}

TEST(staff, wageDemandByRating)
{
    // Rating and expected demand pairs placed on both sides of each point where the step changes.
    // From 190 at rating 0 the demand rises 1 per point to 10, then 10 per point to 25 (200 + 15 ×
    // 10 = 350), then 25, 50, 80, 120, 200 and finally 500 per point (4625 + 4 × 500 = 6625 at
    // 99).
    const struct {
        int rating, wage;
    } rows[] = {{0, 190},   {1, 191},   {10, 200},  {11, 210},  {25, 350},  {26, 375},  {50, 975},
                {51, 1025}, {75, 2225}, {76, 2305}, {85, 3025}, {86, 3145}, {90, 3625}, {91, 3825},
                {95, 4625}, {96, 5125}, {99, 6625}};
    for (const auto& r : rows) {
        // The demand is checked after a real read, so it is computed from the decoded rating byte.
        bytes data = encode([&r](recordWriter& w) { shortStaff(w, 1, "A", "B", static_cast<int8_t>(r.rating)); });
        recordReader in(data.data(), data.size());
        staff s;
        ASSERT_TRUE(s.read(in));
        EXPECT_EQ(s.getWageDemand(), r.wage) << r.rating;
    }
}

TEST(staff, staffFileIsBoundedByItsBytes)
{
    // freshFolder gives an empty folder, so the first load finds no file and reports it missing.
    std::string folder = modelTest::freshFolder("staff-file");
    gameInfo info;
    info.setFolder(folder, true);
    const std::string path = info.getStaffFilePath();

    loadReport report;
    EXPECT_EQ(loadStaffFile(info, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::missing);

    // A file with only a zero count loads as a null list with an ok report, which differs from the
    // missing status.
    ASSERT_TRUE(modelTest::writeFile(path, encode([](recordWriter& w) { w.i32(0); })));
    EXPECT_EQ(loadStaffFile(info, &report), nullptr);
    EXPECT_TRUE(report.ok());

    bytes three = encode([](recordWriter& w) {
        w.i32(3);
        shortStaff(w, 10, "One", "Scout", 30);
        shortStaff(w, 11, "Two", "Scout", 40);
        shortStaff(w, 12, "Three", "Scout", 50);
    });
    ASSERT_TRUE(modelTest::writeFile(path, three));
    // The loaded list belongs to the caller and is released with freeList.
    staff* list = loadStaffFile(info, &report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.records, 3);
    ASSERT_EQ(countList(list), 3);
    EXPECT_EQ(findStaffById(list, 12)->getFullName(), "Three Scout");
    EXPECT_EQ(findStaffById(list, 13), nullptr);
    freeList(list);

    // A count the file cannot hold ends where the records end; a negative one is damage.
    bytes huge = three;
    huge[0] = 0xff;
    huge[1] = 0xff;
    huge[2] = 0xff;
    huge[3] = 0x7f;
    ASSERT_TRUE(modelTest::writeFile(path, huge));
    list = loadStaffFile(info, &report);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(report.records, 3);
    EXPECT_EQ(countList(list), 3);
    freeList(list);
    // Setting the top byte makes the count -1, which yields no list at all.
    huge[3] = 0xff;
    ASSERT_TRUE(modelTest::writeFile(path, huge));
    EXPECT_EQ(loadStaffFile(info, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::damaged);

    // A record cut short is dropped; the whole ones before it are kept.
    bytes cut(three.begin(), three.end() - 2);
    ASSERT_TRUE(modelTest::writeFile(path, cut));
    list = loadStaffFile(info, &report);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(report.records, 2);
    EXPECT_EQ(countList(list), 2);
    freeList(list);
}

TEST(youthPlayer, readsWritesAndNamesItsKeySkills)
{
    bytes data = encode([](recordWriter& w) { youthBytes(w, 9001, 4, 255, 255); });
    // 4 + 4 + 6 + 2 + 6 + 2 = 24 bytes, and atEnd shows read consumes exactly that.
    ASSERT_EQ(data.size(), 4u + 4u + 6u + 2u + 6u + 2u);
    recordReader in(data.data(), data.size());
    youthPlayer y;
    ASSERT_TRUE(y.read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(y.getId(), 9001);
    EXPECT_EQ(y.getFullName(), "Tom Young");
    // With true, the first name shrinks to its initial and a dot.
    EXPECT_EQ(y.formatName(true), "T.Young");
    EXPECT_EQ(y.getNameLength(false), 10);
    EXPECT_EQ(y.getNationality(), 130);
    EXPECT_EQ(y.getCurrentRating(), 45);
    EXPECT_EQ(y.getPotential(), 78);
    EXPECT_EQ(y.getAge(), 16);
    EXPECT_EQ(y.getKeySkill(1), 4);
    EXPECT_EQ(y.getKeySkill(2), 255);
    EXPECT_EQ(y.getKeySkill(0), 255);
    EXPECT_EQ(y.getKeySkillsText(), "Shooting");
    EXPECT_TRUE(y.isMidfielder());
    EXPECT_TRUE(y.isCentral());
    EXPECT_FALSE(y.isGoalkeeper());
    EXPECT_EQ(y.getPositionCategory(), 6);
    EXPECT_TRUE(y.hasRatingIncrease());
    EXPECT_FALSE(y.hasPotentialDecrease());
    EXPECT_TRUE(y.isNewPlayer());
    EXPECT_EQ(writeBack(y), data);

    // Key-skill triples with their expected text. A 255 in the first slot gives "-" even when the
    // others are set. A 255 in another slot is only skipped. Codes 8 and 22 both print as Aerial
    // Ability.
    const struct {
        uint8_t keys[3];
        const char* text;
    } rows[] = {{{255, 2, 3}, "-"}, {{0, 27, 255}, "Creativity, Communication"},
                {{17, 255, 9}, "Positioning, Heading"}, {{1, 8, 22}, "Man Marking, Aerial Ability, Aerial Ability"}};
    for (const auto& r : rows) {
        bytes d = encode([&r](recordWriter& w) { youthBytes(w, 1, r.keys[0], r.keys[1], r.keys[2]); });
        recordReader rin(d.data(), d.size());
        youthPlayer k;
        ASSERT_TRUE(k.read(rin));
        EXPECT_EQ(k.getKeySkillsText(), r.text);
    }
}
