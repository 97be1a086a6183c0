/*
 * Tests the encoding layer under the record files: field forms checked byte for byte, reader
 * failure on damaged input, text cutting on write, linked lists of qvBaseObject, whole-file
 * loading with loadReport, and safeFileWriter's commit. sampleRecord counts its live instances in
 * alive. Tests that build or load records end by requiring alive back at zero, which shows every
 * record a reader created or a list held was deleted. encode and sampleFile produce bytes in
 * memory, and loadSamples feeds them through readRecordsToEnd. The expected bytes show that
 * integers are little-endian.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <functional>

#include "model/qvBaseObject.h"
#include "model/recordReader.h"
#include "modelTestFiles.h"

using modelTest::bytes;

namespace {

// A small record of the usual shape: an id first, then a short text and a 2-byte value.
struct sampleRecord : qvStreamObject {
    int32_t id = 0;
    std::string name;
    int16_t value = 0;
    // Raised by both constructors and lowered by the destructor; a test that ends with it above
    // zero left a record undeleted.
    static int alive;
    sampleRecord() { ++alive; }
    sampleRecord(int32_t i, const std::string& n, int16_t v) : id(i), name(n), value(v) { ++alive; }
    ~sampleRecord() override { --alive; }
    // A failed reader returns zero from later reads, so one failed() check after all three fields
    // covers a cut in any of them.
    bool read(recordReader& in) override
    {
        id = in.i32();
        name = in.shortText();
        value = in.i16();
        return !in.failed();
    }
    bool write(recordWriter& out) const override
    {
        out.i32(id);
        out.shortText(name);
        out.i16(value);
        return !out.failed();
    }
};
int sampleRecord::alive = 0;

// Runs the writing lambda against a writer over an empty vector, and flags a writer failure
// without stopping the test.
bytes encode(const std::function<void(recordWriter&)>& write)
{
    bytes out;
    recordWriter w(out);
    write(w);
    EXPECT_FALSE(w.failed());
    return out;
}

// Record i has id 100 + i, name "Club i" and value 7i. With a one-digit i it takes 14 bytes: 4 for
// the id, 8 for the short text (count 7, six characters, terminator) and 2 for the value.
bytes sampleFile(int records)
{
    bytes out;
    recordWriter w(out);
    for (int i = 0; i < records; ++i)
        sampleRecord(100 + i, "Club " + std::to_string(i), static_cast<int16_t>(i * 7)).write(w);
    return out;
}

// Collects each id in load order and deletes the record it was handed, so sampleRecord::alive
// shows whether a dropped record was also freed.
loadReport loadSamples(const bytes& data, std::vector<int32_t>* ids)
{
    recordReader in(data.data(), data.size());
    return readRecordsToEnd<sampleRecord>(in, [&](sampleRecord* r) {
        ids->push_back(r->id);
        delete r;
    });
}

} // namespace

TEST(recordEncoding, roundTripsEveryFieldForm)
{
    struct encodingCase {
        const char* name;
        std::function<void(recordWriter&)> write;
        bytes expected;
        std::function<void(recordReader&)> check;
    };
    // Each case gives the exact bytes. Short and long texts count their terminator, so "Ab" has
    // count 3. For writeLengthString, the expected bytes show that a true third flag writes only a
    // zero length, the second flag picks a 1-byte length over 2 bytes, and the first adds a
    // terminator counted in the length.
    const std::vector<encodingCase> cases = {
        {"int8", [](recordWriter& w) { w.i8(-5); }, {0xFB}, [](recordReader& r) { EXPECT_EQ(r.i8(), -5); }},
        {"uint8", [](recordWriter& w) { w.u8(200); }, {0xC8}, [](recordReader& r) { EXPECT_EQ(r.u8(), 200); }},
        {"int16", [](recordWriter& w) { w.i16(-2); }, {0xFE, 0xFF},
         [](recordReader& r) { EXPECT_EQ(r.i16(), -2); }},
        {"uint16", [](recordWriter& w) { w.u16(0xBEEF); }, {0xEF, 0xBE},
         [](recordReader& r) { EXPECT_EQ(r.u16(), 0xBEEF); }},
        {"int32", [](recordWriter& w) { w.i32(-123456789); }, {0xEB, 0x32, 0xA4, 0xF8},
         [](recordReader& r) { EXPECT_EQ(r.i32(), -123456789); }},
        {"uint32", [](recordWriter& w) { w.u32(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE},
         [](recordReader& r) { EXPECT_EQ(r.u32(), 0xDEADBEEFu); }},
        {"short text", [](recordWriter& w) { w.shortText("Ab"); }, {3, 'A', 'b', 0},
         [](recordReader& r) { EXPECT_EQ(r.shortText(), "Ab"); }},
        {"empty short text", [](recordWriter& w) { w.shortText(""); }, {1, 0},
         [](recordReader& r) { EXPECT_EQ(r.shortText(), ""); }},
        {"prefixed string, 1-byte", [](recordWriter& w) { writeLengthString("Oslo", w, false, true, false); },
         {4, 'O', 's', 'l', 'o'}, [](recordReader& r) { EXPECT_EQ(readLengthString(r, true), "Oslo"); }},
        {"prefixed string, 2-byte", [](recordWriter& w) { writeLengthString("Oslo", w, false, false, false); },
         {4, 0, 'O', 's', 'l', 'o'}, [](recordReader& r) { EXPECT_EQ(readLengthString(r, false), "Oslo"); }},
        {"no text, 1-byte", [](recordWriter& w) { writeLengthString("", w, true, true, true); }, {0},
         [](recordReader& r) { EXPECT_EQ(readLengthString(r, true), ""); }},
        {"no text, 2-byte", [](recordWriter& w) { writeLengthString("", w, false, false, true); }, {0, 0},
         [](recordReader& r) { EXPECT_EQ(readLengthString(r, false), ""); }},
        {"prefixed string with counted terminator",
         [](recordWriter& w) { writeLengthString("x", w, true, true, false); }, {2, 'x', 0},
         [](recordReader& r) { EXPECT_EQ(readLengthString(r, true), "x"); }},
        {"long text, 4-byte", [](recordWriter& w) { w.longText("Game", 4); }, {5, 0, 0, 0, 'G', 'a', 'm', 'e', 0},
         [](recordReader& r) { EXPECT_EQ(r.longText(4), "Game"); }},
        {"long text, 2-byte", [](recordWriter& w) { w.longText("Go", 2); }, {3, 0, 'G', 'o', 0},
         [](recordReader& r) { EXPECT_EQ(r.longText(2), "Go"); }},
        {"flag 1 only", [](recordWriter& w) { writeFlagByte(w, true, false, false, false, false, false, false, false); },
         {0x01}, [](recordReader& r) { bool f[8]; readFlagByte(r, f); EXPECT_TRUE(f[0]); EXPECT_FALSE(f[7]); }},
        {"flag 8 only", [](recordWriter& w) { writeFlagByte(w, false, false, false, false, false, false, false, true); },
         {0x80}, [](recordReader& r) { bool f[8]; readFlagByte(r, f); EXPECT_FALSE(f[0]); EXPECT_TRUE(f[7]); }},
        {"nibble byte", [](recordWriter& w) { writePackedByte(w, 16, 3, 4, 0, 0); }, {0x43},
         [](recordReader& r) { int v[4] = {9, 9, 9, 9}; readPackedByte(r, 16, v);
                               // Base 16 packs two digits, low first: 3 + 4 * 16 = 0x43. Only two
                               // values are read, so v[2] keeps its 9.
                               EXPECT_EQ(v[0], 3); EXPECT_EQ(v[1], 4); EXPECT_EQ(v[2], 9); }},
        {"quarter byte", [](recordWriter& w) { writePackedByte(w, 4, 1, 2, 3, 0); }, {0x39},
         [](recordReader& r) { int v[4]; readPackedByte(r, 4, v);
                               // Base 4 packs four digits, low first: 1 + 2 * 4 + 3 * 16 + 0 * 64
                               // = 57 = 0x39.
                               EXPECT_EQ(v[0], 1); EXPECT_EQ(v[1], 2); EXPECT_EQ(v[2], 3); EXPECT_EQ(v[3], 0); }},
        {"counts at their limits",
         [](recordWriter& w) { w.count(1, 127); w.count(2, 32767); w.count(1, 255, true); },
         {0x7F, 0xFF, 0x7F, 0xFF},
         [](recordReader& r) { EXPECT_EQ(r.count(1, 0), 127); EXPECT_EQ(r.count(2, 0), 32767);
                               // A 1-byte count is signed and stops at 127 unless the third
                               // argument allows 255. A 2-byte count stops at 32767, stored as FF
                               // 7F.
                               EXPECT_EQ(r.count(1, 0, true), 255); }},
    };
    // Each case must write its exact bytes, read back its value without failing, and leave nothing
    // unread.
    for (const encodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        bytes data = encode(c.write);
        EXPECT_EQ(data, c.expected);
        recordReader in(data.data(), data.size());
        c.check(in);
        EXPECT_FALSE(in.failed());
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(recordEncoding, packedByteHelpers)
{
    uint8_t a5 = 0xA5;
    int set[8];
    for (int n = 1; n <= 8; ++n)
        set[n - 1] = getBitFlag(a5, n);
    EXPECT_EQ((std::vector<int>(set, set + 8)), (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 1}));
    // Flag numbers outside 1 to 8 give 0.
    EXPECT_EQ(getBitFlag(0xFF, 0), 0);
    EXPECT_EQ(getBitFlag(0xFF, 9), 0);
    // Flag 4 is worth 1 << 3 = 8.
    EXPECT_EQ(getBitValue(true, 4), 8);
    // Digit 3 in base 4 is (57 / 16) % 4 = 3. In base 16, digit 3 lies beyond the byte and is 0.
    EXPECT_EQ(getPackedDigit(0x39, 3, 4), 3);
    EXPECT_EQ(getPackedDigit(0x43, 3, 16), 0);
    // Digit 2 in base 4 is worth 4, so a 3 there gives 12.
    EXPECT_EQ(getDigitValue(3, 2, 4), 12);
    // A value too large for its digit is cut, not carried into the next one.
    bytes out = encode([](recordWriter& w) { writePackedByte(w, 16, 17, 2, 0, 0); });
    // 17 does not fit a base-16 digit and becomes 15, the low 0xF, while 2 keeps its own place as
    // 0x20.
    EXPECT_EQ(out, (bytes{0x2F}));
}

TEST(recordReader, damagedFieldsFailWithoutReadingPastTheEnd)
{
    struct damageCase {
        const char* name;
        bytes data;
        std::function<void(recordReader&)> read;
    };
    // Each case is short of bytes or has a negative length. 0xC8 read as a signed byte is -56, and
    // FF FF is -1. The count 0x7FFFFFFF far exceeds the two bytes left, and three 4-byte elements
    // need 12 bytes where 8 remain.
    const std::vector<damageCase> cases = {
        {"int32 cut short", {1, 2, 3}, [](recordReader& r) { EXPECT_EQ(r.i32(), 0); }},
        {"short text past the end", {5, 'a'}, [](recordReader& r) { EXPECT_EQ(r.shortText(), ""); }},
        {"negative short text count", {0xC8, 'a'}, [](recordReader& r) { EXPECT_EQ(r.shortText(), ""); }},
        {"negative 2-byte length", {0xFF, 0xFF, 'a'}, [](recordReader& r) { EXPECT_EQ(r.lengthString(false), ""); }},
        {"4-byte text count past the end", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0},
         [](recordReader& r) { EXPECT_EQ(r.longText(4), ""); }},
        {"negative 4-byte count", {0xFF, 0xFF, 0xFF, 0xFF}, [](recordReader& r) { EXPECT_EQ(r.count(4), 0); }},
        {"count of 4-byte elements past the end", {3, 1, 2, 3, 4, 5, 6, 7, 8},
         [](recordReader& r) { EXPECT_EQ(r.count(1, 4), 0); }},
    };
    for (const damageCase& c : cases) {
        SCOPED_TRACE(c.name);
        recordReader in(c.data.data(), c.data.size());
        c.read(in);
        // atEnd stays false, so a failed field does not consume the bytes it could not complete.
        EXPECT_TRUE(in.failed());
        EXPECT_FALSE(in.atEnd());
        // Once failed, every later read yields zero: a half-read record can not look good.
        EXPECT_EQ(in.u8(), 0);
        EXPECT_TRUE(in.failed());
    }
}

TEST(recordReader, terminatesTextsWhateverTheFileHolds)
{
    // The reader ends each text itself: a count of 3 with no terminator still yields "abc", and
    // the 1-byte length string that follows starts right after it.
    bytes noTerminator = {3, 'a', 'b', 'c', 2, 'x', 'y'};
    recordReader in(noTerminator.data(), noTerminator.size());
    EXPECT_EQ(in.shortText(), "abc");
    EXPECT_EQ(in.lengthString(true), "xy");
    EXPECT_FALSE(in.failed());

    // The count 4 covers 'a', 0, 'b', 0, and the text stops at the first zero.
    bytes innerZero = {4, 'a', 0, 'b', 0, 7};
    recordReader in2(innerZero.data(), innerZero.size());
    EXPECT_EQ(in2.shortText(), "a");
    EXPECT_EQ(in2.u8(), 7);  // the whole counted field was consumed
}

TEST(recordWriter, refusesCountsAndCutsTextsThatDoNotFit)
{
    bytes out;
    recordWriter w(out);
    // 128 exceeds a signed 1-byte count, so the writer fails and writes nothing.
    EXPECT_FALSE(w.count(1, 128));
    EXPECT_TRUE(w.failed());
    EXPECT_TRUE(out.empty());

    bytes texts;
    recordWriter t(texts);
    // Texts are cut rather than failed. 300 characters become 126, which with the terminator fills
    // the count of 127, and 40000 become 32767 under a 2-byte length.
    t.shortText(std::string(300, 'n'));
    t.lengthString(std::string(40000, 'm'), false, false, false);
    EXPECT_FALSE(t.failed());
    recordReader in(texts.data(), texts.size());
    EXPECT_EQ(in.shortText(), std::string(126, 'n'));
    EXPECT_EQ(in.lengthString(false), std::string(32767, 'm'));
    EXPECT_TRUE(in.atEnd());

    qvBaseObject* head = nullptr;
    for (int i = 0; i < 128; ++i)
        head = prependToList(head, new sampleRecord(i, "p", 0));
    bytes listOut;
    recordWriter lw(listOut);
    // 128 records cannot be counted in the form used here, so the list is refused with nothing
    // written. The form used next, whose empty list writes two zero bytes in
    // nestedListsWithCounts, takes them.
    EXPECT_FALSE(writeList(head, lw, false, true));
    EXPECT_TRUE(listOut.empty());
    bytes wide;
    recordWriter ww(wide);
    EXPECT_TRUE(writeList(head, ww, true, false));
    freeList(head);
}

TEST(recordFiles, readsRecordsToTheEndAndDropsACutRecord)
{
    const bytes two = sampleFile(2);
    const bytes three = sampleFile(3);
    // Each sample record is 14 bytes, so the third starts at 28. The cuts at 32, 34 and 30 fall
    // after its id, inside its text and inside its id.
    const int32_t thirdStart = static_cast<int32_t>(two.size());
    struct fileCase {
        const char* name;
        bytes data;
        std::vector<int32_t> ids;
        loadStatus status;
        int64_t damageOffset;
    };
    // A cut record is dropped whole: the records before it load, the status is damaged, and
    // damageOffset gives the cut record's start. Files that end cleanly report -1.
    const std::vector<fileCase> cases = {
        {"empty file", {}, {}, loadStatus::ok, -1},
        {"one record", sampleFile(1), {100}, loadStatus::ok, -1},
        {"three records", three, {100, 101, 102}, loadStatus::ok, -1},
        {"ends after the first field", bytes(three.begin(), three.begin() + thirdStart + 4), {100, 101},
         loadStatus::damaged, thirdStart},
        {"ends inside a text", bytes(three.begin(), three.begin() + thirdStart + 6), {100, 101},
         loadStatus::damaged, thirdStart},
        {"ends inside the first field", bytes(three.begin(), three.begin() + thirdStart + 2), {100, 101},
         loadStatus::damaged, thirdStart},
    };
    for (const fileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> ids;
        loadReport report = loadSamples(c.data, &ids);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(report.status, c.status);
        EXPECT_EQ(report.records, static_cast<int32_t>(c.ids.size()));
        EXPECT_EQ(report.damageOffset, c.damageOffset);
    }
    EXPECT_EQ(sampleRecord::alive, 0);
}

TEST(recordFiles, readsFromFilesAndReportsAMissingOne)
{
    std::string folder = modelTest::freshFolder("recordFiles");
    ASSERT_TRUE(modelTest::writeFile(folder + "S.RFC", sampleFile(3)));
    loadReport report;
    // readListFile returns the records as a chain in file order; a missing file gives a null head
    // and status missing.
    qvBaseObject* head = readListFile<sampleRecord>(folder + "S.RFC", &report);
    EXPECT_TRUE(report.ok());
    ASSERT_EQ(countList(head), 3);
    EXPECT_EQ(static_cast<sampleRecord*>(getNthInList(head, 2))->name, "Club 2");
    freeList(head);

    EXPECT_EQ(readListFile<sampleRecord>(folder + "NONE.RFC", &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::missing);

    // A reader over an open stream starts where the stream stands.
    std::FILE* f = std::fopen((folder + "S.RFC").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Four bytes in, past the first record's id, so the reader's first field is the name.
    std::fseek(f, 4, SEEK_SET);
    recordReader in(f);
    EXPECT_EQ(in.shortText(), "Club 0");
    std::fclose(f);
}

TEST(recordFiles, nestedListsWithCounts)
{
    // Lists of 0, 1 and 2 records are written with a 2-byte count and read back with 2 as
    // readCountedList's second argument to match.
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        qvBaseObject* head = nullptr;
        for (int i = 0; i < n; ++i)
            head = appendToList(head, new sampleRecord(i, "x", 1));
        bytes out;
        recordWriter w(out);
        ASSERT_TRUE(writeList(head, w, true, false));
        freeList(head);
        if (n == 0) {
            // An empty list is just its zero count.
            EXPECT_EQ(out, (bytes{0, 0}));
        }
        recordReader in(out.data(), out.size());
        qvBaseObject* back = readCountedList<sampleRecord>(in, 2, 7);
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(countList(back), n);
        freeList(back);
    }
    // A count that promises more records than the bytes hold, and a record cut short in the list.
    bytes promised = {5, 0, 0, 0, 0};
    recordReader in(promised.data(), promised.size());
    EXPECT_EQ(readCountedList<sampleRecord>(in, 1, 7), nullptr);
    EXPECT_TRUE(in.failed());
    // Count 2 followed by two records missing their last byte. The whole list is dropped, and
    // alive back at zero shows the first, fully read record was freed.
    bytes list = {2};
    bytes one = sampleFile(2);
    list.insert(list.end(), one.begin(), one.end() - 1);
    recordReader cut(list.data(), list.size());
    EXPECT_EQ(readCountedList<sampleRecord>(cut, 1, 1), nullptr);
    EXPECT_TRUE(cut.failed());
    EXPECT_EQ(sampleRecord::alive, 0);
}

TEST(chains, operationsOnLinkedRecords)
{
    EXPECT_EQ(reverseList(nullptr), nullptr);
    EXPECT_EQ(countList(nullptr), 0);
    qvBaseObject* single = new sampleRecord(1, "a", 0);
    EXPECT_EQ(reverseList(single), single);
    freeList(single);

    qvBaseObject* head = nullptr;
    for (int i = 0; i < 4; ++i)
        head = appendToList(head, new sampleRecord(10 + i, "a", 0));
    // Indices are set 0 to 3 in chain order. getNthInList also counts from 0, so 4 is past the
    // end.
    renumberList(head);
    EXPECT_EQ(getNthInList(head, 3)->getIndex(), 3);
    EXPECT_EQ(getNthInList(head, 4), nullptr);
    // An index no record holds leaves the chain as it was.
    EXPECT_EQ(removeFromList(head, 99, false), head);
    EXPECT_EQ(countList(head), 4);

    qvBaseObject* second = head->next;
    // Removes the record with index 0, the head, and returns the next one as head. alive back at
    // zero at the end shows the removed record was freed.
    head = removeFromList(head, 0, false);
    EXPECT_EQ(head, second);
    // kept is the record with id 12, which still carries index 2 from renumberList. Removal goes
    // by that stored index rather than by position, and with true the record is unlinked with next
    // cleared and left for the caller to delete.
    qvBaseObject* kept = getNthInList(head, 1);
    head = removeFromList(head, 2, true);
    EXPECT_EQ(kept->next, nullptr);
    EXPECT_EQ(countList(head), 2);
    delete kept;

    // After prepending 5 the chain is 5, 11, 13, so the reversed chain starts with 13 and ends
    // with 5.
    head = prependToList(head, new sampleRecord(5, "b", 0));
    head = reverseList(head);
    EXPECT_EQ(static_cast<sampleRecord*>(head)->id, 13);
    EXPECT_EQ(static_cast<sampleRecord*>(getNthInList(head, 2))->id, 5);
    // freeList deletes the chain and returns null for the caller to store.
    EXPECT_EQ(freeList(head), nullptr);
    EXPECT_EQ(sampleRecord::alive, 0);
}

TEST(safeFileWriter, replacesTheFileOnlyOnCommit)
{
    std::string folder = modelTest::freshFolder("safeFileWriter");
    std::string path = folder + "F.RFC";
    ASSERT_TRUE(modelTest::writeFile(path, {1, 2, 3}));
    {
        // Writes to the stream the writer opened; leaving the scope without a commit keeps the old
        // file.
        safeFileWriter out;
        ASSERT_TRUE(out.open(path));
        std::fputs("half", out.stream());
    }  // never committed
    EXPECT_EQ(modelTest::readFile(path), (bytes{1, 2, 3}));
    // writeRecordFile commits only when the callback returns true; here count(1, 500) fails and
    // the old bytes stay.
    EXPECT_FALSE(writeRecordFile(path, [](recordWriter& w) { w.u8(9); return w.count(1, 500); }));
    EXPECT_EQ(modelTest::readFile(path), (bytes{1, 2, 3}));
    EXPECT_TRUE(writeRecordFile(path, [](recordWriter& w) { w.u8(9); return true; }));
    EXPECT_EQ(modelTest::readFile(path), (bytes{9}));

    int entries = 0;
    // Only F.RFC may remain. Entries starting with '.' are skipped, which drops "." and "..".
    DIR* dir = opendir(folder.c_str());
    while (dirent* e = readdir(dir))
        entries += e->d_name[0] != '.';
    closedir(dir);
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    safeFileWriter nowhere;
    // Opening fails when the target's folder does not exist.
    EXPECT_FALSE(nowhere.open(folder + "missing/F.RFC"));
}
