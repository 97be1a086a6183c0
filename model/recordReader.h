#pragma once
// The game's record files: one checked reader and one writer for their little-endian fields,
// texts, counts and packed bytes, the file writer that replaces a file only when every byte of
// it is written, and the loop that reads records to the end of a file.
//
// Every byte that comes from a file passes through recordReader. It knows how many bytes are
// left; a read that would run past the end, or a count or length outside what its encoding
// allows, marks the reader failed (for good) and yields zeros and empty texts from then on. A
// record's read is therefore whole exactly when the reader has not failed after it, and a loader
// drops a record that was not read whole and reports the damage.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class recordReader {
public:
    recordReader() = default;                       // no source: every read fails
    explicit recordReader(std::FILE* borrowed);     // from the stream's position to its end
    recordReader(const void* data, std::size_t size);
    ~recordReader();
    recordReader(const recordReader&) = delete;
    recordReader& operator=(const recordReader&) = delete;

    // Opens the file "rb" and owns it; false when it cannot be opened. An owned file is read in
    // large blocks, so reading it field by field costs about what reading it whole does.
    bool open(const std::string& path);
    bool isOpen() const { return file != nullptr || memory != nullptr; }

    bool failed() const { return broken; }
    // No byte left and nothing has gone wrong: the clean end of a file between two records.
    bool atEnd() const { return !broken && left == 0; }
    int64_t remaining() const { return broken ? 0 : left; }
    // Bytes consumed since the reader started (the offset of the next byte in the source).
    int64_t offset() const { return consumed; }
    // For a record whose fields were read whole but hold values its layout forbids.
    void markDamaged() { broken = true; }

    // All-or-nothing: on a short read the reader fails and out is zero-filled.
    bool bytes(void* out, std::size_t n);
    bool skip(int64_t n);

    uint8_t u8();
    int8_t i8();
    uint16_t u16();
    int16_t i16();
    uint32_t u32();
    int32_t i32();

    // A list count of 1, 2 or 4 bytes. One-byte counts run 0-127 (0-255 when the layout gives the
    // count as unsigned), two-byte counts 0-32767 (0-65535 unsigned), four-byte counts 0 and up;
    // the count times the smallest encoded size of one element must also fit in the bytes left.
    // A count outside that fails the reader and gives 0.
    int32_t count(int width, int32_t minElementBytes = 1, bool unsignedCount = false);

    // Short text: a count 0-127 that includes the terminating zero, then the bytes.
    std::string shortText();
    // Prefixed string: a 1-byte (0-127) or 2-byte (0-32767) length, then the bytes without a
    // terminator; length 0 is no text (the empty string).
    std::string lengthString(bool oneByte);
    // Long text: a 2-byte (0-32767) or 4-byte (0 and up) count that includes the terminator.
    std::string longText(int width);

private:
    bool take(void* out, std::size_t n);
    std::string textOfLength(int32_t n);

    bool refill();

    std::FILE* file = nullptr;
    bool ownsFile = false;
    // Read-ahead of an owned file: block[blockPos, blockEnd) are the next bytes of the file.
    std::vector<unsigned char> block;
    std::size_t blockPos = 0;
    std::size_t blockEnd = 0;
    const unsigned char* memory = nullptr;
    int64_t left = 0;
    int64_t consumed = 0;
    bool broken = true;
};

class recordWriter {
public:
    explicit recordWriter(std::FILE* borrowed);
    explicit recordWriter(std::vector<uint8_t>& sink);
    recordWriter(const recordWriter&) = delete;
    recordWriter& operator=(const recordWriter&) = delete;

    // Set when a write fell short or a value did not fit its field; the file is then not to be kept.
    bool failed() const { return broken; }
    void markFailed() { broken = true; }

    void bytes(const void* data, std::size_t n);
    void u8(uint8_t v);
    void i8(int8_t v);
    void u16(uint16_t v);
    void i16(int16_t v);
    void u32(uint32_t v);
    void i32(int32_t v);

    // Refuses (fails the writer, writes nothing) a count its field cannot hold, rather than wrap.
    bool count(int width, int64_t n, bool unsignedCount = false);
    // Texts are cut to what their length field can carry (126 characters for a short text).
    void shortText(const std::string& text);
    void lengthString(const std::string& text, bool countTerminator, bool oneByte, bool allowNone);
    void longText(const std::string& text, int width);

private:
    std::FILE* file = nullptr;
    std::vector<uint8_t>* sink = nullptr;
    bool broken = false;
};

// Writes a file under a temporary name in the same folder and renames it over the real name only
// when every byte was written and flushed, so a failure leaves the old file as it was.
class safeFileWriter {
public:
    safeFileWriter() = default;
    ~safeFileWriter();                  // an uncommitted temporary file is removed
    safeFileWriter(const safeFileWriter&) = delete;
    safeFileWriter& operator=(const safeFileWriter&) = delete;

    bool open(const std::string& path);
    std::FILE* stream() const { return file; }
    // Flushes, closes and renames; false (and the temporary file removed) on any failure.
    bool commit();
    void abandon();

private:
    std::FILE* file = nullptr;
    std::string finalPath;
    std::string tempPath;
};

// Writes a whole file through a recordWriter; write returns false to abandon it.
template <class Write>
bool writeRecordFile(const std::string& path, Write write)
{
    safeFileWriter out;
    if (!out.open(path))
        return false;
    recordWriter w(out.stream());
    if (!write(w) || w.failed()) {
        out.abandon();
        return false;
    }
    return out.commit();
}

// What a loader found: the file missing, read whole, or cut short / holding a broken record.
enum class loadStatus { ok, missing, damaged };

struct loadReport {
    loadStatus status = loadStatus::ok;
    int32_t records = 0;        // records read whole and kept
    int64_t damageOffset = -1;  // where the record that could not be read begins
    bool ok() const { return status == loadStatus::ok; }
};

// Reads records to the end of the source. Each record is made fresh, read with read(record, in),
// and handed to keep (which takes it over) only when it was read whole; the first broken record
// ends the loop and is reported. A clean end of file falls between records, never inside one.
template <class Record, class Read, class Keep>
loadReport readRecordsToEnd(recordReader& in, Read read, Keep keep)
{
    loadReport report;
    if (!in.isOpen()) {
        report.status = loadStatus::missing;
        return report;
    }
    while (!in.atEnd()) {
        int64_t start = in.offset();
        std::unique_ptr<Record> record(new Record());
        if (in.failed() || !read(*record, in) || in.failed()) {
            report.status = loadStatus::damaged;
            report.damageOffset = start;
            break;
        }
        keep(record.release());
        ++report.records;
    }
    return report;
}

template <class Record, class Keep>
loadReport readRecordsToEnd(recordReader& in, Keep keep)
{
    return readRecordsToEnd<Record>(
        in, [](Record& r, recordReader& src) { return r.read(src); }, keep);
}

// Packed bytes. Flag n (1-8) is bit n-1; a nibble byte holds two values 0-15 (the first in the
// low four bits), a quarter byte four values 0-3 (the first in the lowest two bits).
int getBitFlag(uint8_t byte, int n);
int getBitValue(bool flag, int n);
void writeFlagByte(recordWriter& out, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                   bool f8);
void readFlagByte(recordReader& in, bool flags[8]);
int getPackedDigit(uint8_t byte, int n, int base);
int getDigitValue(int value, int n, int base);
// Base 16 packs the first two values, base 4 all four; a value outside 0..base-1 is cut into that
// range rather than spilling into its neighbour. Another base fails the writer.
void writePackedByte(recordWriter& out, int base, int v1, int v2, int v3, int v4);
void readPackedByte(recordReader& in, int base, int values[4]);

// Prefixed strings (see recordReader::lengthString).
std::string readLengthString(recordReader& in, bool oneByte);
void writeLengthString(const std::string& text, recordWriter& out, bool countTerminator, bool oneByte,
                       bool allowNone);
