// Sections: recordReader - recordWriter - safeFileWriter - packed bytes - prefixed strings
#include "model/recordReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A non-null pointer for a reader built from null data, so isOpen reports a source and a loader
// sees an empty file rather than a missing one.
const unsigned char noBytes[1] = {0};
const std::size_t readAheadBytes = 64 * 1024;

// Largest length that each width of count or text length can carry.
int64_t countLimit(int width, bool unsignedCount)
{
    // Signed and unsigned ranges per width; any other width gets -1, which recordWriter::count
    // refuses.
    switch (width) {
    case 1: return unsignedCount ? 255 : 127;
    case 2: return unsignedCount ? 65535 : 32767;
    case 4: return unsignedCount ? 4294967295LL : 2147483647LL;
    default: return -1;
    }
}

} // namespace

// ---------------------------------------------------------------- recordReader

recordReader::recordReader(std::FILE* borrowed)
{
    if (!borrowed)
        return;
    // Measures from the stream's current position to its end and seeks back; if any step fails,
    // the reader keeps its default failed state.
    long here = std::ftell(borrowed);
    if (here < 0 || std::fseek(borrowed, 0, SEEK_END) != 0)
        return;
    long end = std::ftell(borrowed);
    if (end < here || std::fseek(borrowed, here, SEEK_SET) != 0)
        return;
    // The stream stays borrowed, so it is read with plain fread and never closed here.
    file = borrowed;
    left = end - here;
    broken = false;
}

recordReader::recordReader(const void* data, std::size_t size)
{
    memory = data ? static_cast<const unsigned char*>(data) : noBytes;
    left = data ? static_cast<int64_t>(size) : 0;
    broken = false;
}

recordReader::~recordReader()
{
    if (ownsFile && file)
        std::fclose(file);
}

bool recordReader::open(const std::string& path)
{
    // Reopening closes a file this reader owned, while a borrowed stream is only dropped. Every
    // field is reset and broken set first, so a failed open leaves a reader with no source that
    // fails every read.
    if (ownsFile && file)
        std::fclose(file);
    file = nullptr;
    ownsFile = false;
    memory = nullptr;
    left = 0;
    consumed = 0;
    broken = true;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return false;
    }
    long end = std::ftell(f);
    if (end < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    file = f;
    ownsFile = true;
    left = end;
    broken = false;
    block.resize(readAheadBytes);
    blockPos = blockEnd = 0;
    return true;
}

bool recordReader::refill()
{
    blockPos = 0;
    // Fills the block from the file's current position; it gives false at end of file or on a read
    // error, which take turns into failure.
    blockEnd = std::fread(block.data(), 1, block.size(), file);
    return blockEnd > 0;
}

bool recordReader::take(void* out, std::size_t n)
{
    // left is checked before anything is copied, so a read past the end consumes nothing. Like
    // every failure here it zeroes out, so u8 then yields 0 rather than uninitialised bytes.
    if (broken || static_cast<int64_t>(n) > left) {
        broken = true;
        left = 0;
        std::memset(out, 0, n);
        return false;
    }
    if (n == 0)
        return true;
    if (memory) {
        // consumed counts from the start of the buffer, so memory + consumed is the next unread
        // byte.
        std::memcpy(out, memory + consumed, n);
    } else if (ownsFile && file) {
        unsigned char* to = static_cast<unsigned char*>(out);
        std::size_t need = n;
        while (need > 0) {
            // Copies across block boundaries: a read of 8 bytes with 3 left in the block takes
            // those 3, refills, then takes 5.
            if (blockPos == blockEnd && !refill()) {
                broken = true;
                left = 0;
                std::memset(out, 0, n);
                return false;
            }
            std::size_t part = std::min(need, blockEnd - blockPos);
            std::memcpy(to, block.data() + blockPos, part);
            blockPos += part;
            to += part;
            need -= part;
        }
    } else if (!file || std::fread(out, 1, n, file) != n) {
        broken = true;
        left = 0;
        std::memset(out, 0, n);
        return false;
    }
    // left and consumed move only after a whole read.
    left -= static_cast<int64_t>(n);
    consumed += static_cast<int64_t>(n);
    return true;
}

bool recordReader::bytes(void* out, std::size_t n)
{
    return take(out, n);
}

bool recordReader::skip(int64_t n)
{
    if (broken || n < 0 || n > left) {
        broken = true;
        left = 0;
        return false;
    }
    if (ownsFile && file) {
        // The file position already stands after the buffered bytes, so only what lies past them
        // is sought: with 100 buffered bytes, skipping 300 drops the block and seeks 200 forward.
        int64_t inBlock = static_cast<int64_t>(blockEnd - blockPos);
        if (n <= inBlock) {
            blockPos += static_cast<std::size_t>(n);
        } else {
            blockPos = blockEnd = 0;
            if (std::fseek(file, static_cast<long>(n - inBlock), SEEK_CUR) != 0) {
                broken = true;
                left = 0;
                return false;
            }
        }
    } else if (file && std::fseek(file, static_cast<long>(n), SEEK_CUR) != 0) {
        broken = true;
        left = 0;
        return false;
    }
    // A memory source needs no seek, because advancing consumed moves take's read position.
    left -= n;
    consumed += n;
    return true;
}

uint8_t recordReader::u8()
{
    unsigned char b[1];
    take(b, 1);
    return b[0];
}

int8_t recordReader::i8()
{
    return static_cast<int8_t>(u8());
}

uint16_t recordReader::u16()
{
    unsigned char b[2];
    take(b, 2);
    // Little-endian: bytes 0x34 0x12 give 0x1234, and i16 then reads 0xFFFF as -1.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int16_t recordReader::i16()
{
    return static_cast<int16_t>(u16());
}

uint32_t recordReader::u32()
{
    unsigned char b[4];
    take(b, 4);
    // Built in uint32_t so the shift into the top byte stays unsigned; i32 reinterprets it, so FF
    // FF FF FF is -1.
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

int32_t recordReader::i32()
{
    return static_cast<int32_t>(u32());
}

int32_t recordReader::count(int width, int32_t minElementBytes, bool unsignedCount)
{
    int64_t n;
    switch (width) {
    // A signed count keeps its sign when widened, so a one-byte 0x80 becomes -128 and fails below,
    // while read as unsigned it is 128.
    case 1: n = unsignedCount ? u8() : i8(); break;
    case 2: n = unsignedCount ? u16() : i16(); break;
    case 4: n = unsignedCount ? static_cast<int64_t>(u32()) : i32(); break;
    default: broken = true; left = 0; return 0;
    }
    if (broken)
        return 0;
    // n is below 2^32 and per below 2^31, so n * per fits int64_t. A minElementBytes of 0 or less
    // drops the size check. For example, 10 elements of at least 4 bytes need 40 bytes, so with 30
    // left the count fails.
    int64_t per = minElementBytes > 0 ? minElementBytes : 0;
    // The INT32_MAX test matters only for unsigned four-byte counts above 2147483647.
    if (n < 0 || n > countLimit(width, unsignedCount) || n > INT32_MAX || n * per > left) {
        broken = true;
        left = 0;
        return 0;
    }
    return static_cast<int32_t>(n);
}

std::string recordReader::textOfLength(int32_t n)
{
    // A length of 0 reads no bytes and gives the empty text.
    if (broken || n <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(n), '\0');
    if (!take(&text[0], text.size()))
        return std::string();
    // Terminated by us whatever the file holds: the text ends at its first zero byte, if any.
    std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return text;
}

std::string recordReader::shortText()
{
    // A signed one-byte count that includes the terminator: a count of 4 over the bytes a, b, 0, 0
    // gives "ab".
    return textOfLength(count(1));
}

std::string recordReader::lengthString(bool oneByte)
{
    return textOfLength(count(oneByte ? 1 : 2));
}

std::string recordReader::longText(int width)
{
    // Other widths fail the reader before any byte is read.
    if (width != 2 && width != 4) {
        broken = true;
        left = 0;
        return std::string();
    }
    return textOfLength(count(width));
}

// ---------------------------------------------------------------- recordWriter

recordWriter::recordWriter(std::FILE* borrowed) : file(borrowed), broken(borrowed == nullptr) {}

// The file stays null and broken false, so bytes appends to the vector instead of calling fwrite.
recordWriter::recordWriter(std::vector<uint8_t>& out) : sink(&out) {}

void recordWriter::bytes(const void* data, std::size_t n)
{
    // Once failed, the writer writes nothing more, so its output ends at the first refused or
    // short write.
    if (broken || n == 0)
        return;
    if (sink) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        sink->insert(sink->end(), p, p + n);
    } else if (std::fwrite(data, 1, n, file) != n) {
        broken = true;
    }
}

void recordWriter::u8(uint8_t v)
{
    bytes(&v, 1);
}

void recordWriter::i8(int8_t v)
{
    u8(static_cast<uint8_t>(v));
}

void recordWriter::u16(uint16_t v)
{
    unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
    bytes(b, 2);
}

void recordWriter::i16(int16_t v)
{
    u16(static_cast<uint16_t>(v));
}

void recordWriter::u32(uint32_t v)
{
    // 0x12345678 goes out as 78 56 34 12, mirroring recordReader::u32.
    unsigned char b[4] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>((v >> 8) & 0xff),
                          static_cast<unsigned char>((v >> 16) & 0xff),
                          static_cast<unsigned char>((v >> 24) & 0xff)};
    bytes(b, 4);
}

void recordWriter::i32(int32_t v)
{
    u32(static_cast<uint32_t>(v));
}

bool recordWriter::count(int width, int64_t n, bool unsignedCount)
{
    int64_t limit = countLimit(width, unsignedCount);
    // The range is checked before anything is written, so a refused count adds no bytes; width 3
    // gets limit -1 and is refused too.
    if (limit < 0 || n < 0 || n > limit) {
        broken = true;
        return false;
    }
    // Only widths 1, 2 and 4 get this far, so the default case is width 4.
    switch (width) {
    case 1: u8(static_cast<uint8_t>(n)); break;
    case 2: u16(static_cast<uint16_t>(n)); break;
    default: u32(static_cast<uint32_t>(n)); break;
    }
    return !broken;
}

void recordWriter::shortText(const std::string& text)
{
    // The count includes the terminator, so 126 characters at most; a text cut at an inner zero
    // byte would not read back as written, so the zero ends it here too.
    std::size_t n = std::min<std::size_t>(std::strlen(text.c_str()), 126);
    // For "abc" this writes count 4, the three bytes and a zero. 126 characters give count 127,
    // the most a signed one-byte count holds.
    count(1, static_cast<int64_t>(n + 1));
    bytes(text.data(), n);
    u8(0);
}

void recordWriter::lengthString(const std::string& text, bool countTerminator, bool oneByte,
                                bool allowNone)
{
    int width = oneByte ? 1 : 2;
    std::size_t limit = oneByte ? 127 : 32767;
    std::size_t n = std::strlen(text.c_str());
    // An empty text is a lone zero count, unless a terminator is counted and allowNone is false;
    // then it becomes count 1 and a zero byte.
    if (n == 0 && (allowNone || !countTerminator)) {
        count(width, 0);
        return;
    }
    // With oneByte and a counted terminator, the body stops at 126 bytes so that body plus
    // terminator is 127; without a terminator it may take all 127.
    std::size_t body = std::min(n, countTerminator ? limit - 1 : limit);
    count(width, static_cast<int64_t>(body + (countTerminator ? 1 : 0)));
    bytes(text.data(), body);
    if (countTerminator)
        u8(0);
}

void recordWriter::longText(const std::string& text, int width)
{
    if (width != 2 && width != 4) {
        broken = true;
        return;
    }
    std::size_t n = std::strlen(text.c_str());
    // Only width 2 cuts the text, to 32766 so that 32767 with the terminator fits. At width 4 a
    // count that does not fit fails the writer, and bytes then writes nothing more.
    if (width == 2)
        n = std::min<std::size_t>(n, 32766);
    count(width, static_cast<int64_t>(n + 1));
    bytes(text.data(), n);
    u8(0);
}

// ---------------------------------------------------------------- safeFileWriter

safeFileWriter::~safeFileWriter()
{
    abandon();
}

bool safeFileWriter::open(const std::string& path)
{
    abandon();
    // mkstemp replaces the six X with a unique suffix and creates the file, so the temporary file
    // sits beside the target.
    std::string pattern = path + ".tmpXXXXXX";
    // A writable, zero-terminated copy, because mkstemp rewrites the pattern in place.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    std::FILE* f = fdopen(fd, "wb");
    // When the descriptor cannot become a stream, the descriptor is closed and the file already
    // created is removed.
    if (!f) {
        ::close(fd);
        std::remove(name.data());
        return false;
    }
    file = f;
    finalPath = path;
    tempPath = name.data();
    return true;
}

bool safeFileWriter::commit()
{
    if (!file)
        return false;
    // The data must be flushed, free of stream errors and synced before the rename, so a short
    // write never ends up under the real name.
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    if (ok)
        ok = fsync(fileno(file)) == 0;
    // The stream is closed whatever happened, and file is cleared so abandon and the destructor do
    // not close it again.
    if (std::fclose(file) != 0)
        ok = false;
    file = nullptr;
    if (ok)
        ok = std::rename(tempPath.c_str(), finalPath.c_str()) == 0;
    if (!ok)
        std::remove(tempPath.c_str());
    // Cleared after the rename or removal, so a later abandon has nothing to remove.
    tempPath.clear();
    return ok;
}

void safeFileWriter::abandon()
{
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    if (!tempPath.empty()) {
        std::remove(tempPath.c_str());
        tempPath.clear();
    }
}

// ---------------------------------------------------------------- packed bytes

int getBitFlag(uint8_t byte, int n)
{
    // Flag n is bit n-1, so flag 3 of 0b00000100 is 1; an n outside 1-8 gives 0.
    if (n < 1 || n > 8)
        return 0;
    return (byte >> (n - 1)) & 1;
}

int getBitValue(bool flag, int n)
{
    if (!flag || n < 1 || n > 8)
        return 0;
    return 1 << (n - 1);
}

void writeFlagByte(recordWriter& out, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                   bool f8)
{
    // Each flag adds its own power of two (flag 8 adds 128), so the sum is at most 255 and fits
    // the byte.
    out.u8(static_cast<uint8_t>(getBitValue(f1, 1) + getBitValue(f2, 2) + getBitValue(f3, 3) +
                                getBitValue(f4, 4) + getBitValue(f5, 5) + getBitValue(f6, 6) +
                                getBitValue(f7, 7) + getBitValue(f8, 8)));
}

void readFlagByte(recordReader& in, bool flags[8])
{
    uint8_t b = in.u8();
    for (int n = 1; n <= 8; ++n)
        flags[n - 1] = getBitFlag(b, n) != 0;
}

int getPackedDigit(uint8_t byte, int n, int base)
{
    // Base 16 holds two digits and base 4 four; any other base allows no digits, so every n yields
    // 0.
    int digits = base == 16 ? 2 : base == 4 ? 4 : 0;
    if (n < 1 || n > digits)
        return 0;
    int weight = 1;
    for (int i = 1; i < n; ++i)
        weight *= base;
    // Digit n is (byte / base^(n-1)) % base: for base 4, byte 0xE4 and n 3, 228 / 16 is 14 and 14
    // % 4 is 2.
    return (byte / weight) % base;
}

int getDigitValue(int value, int n, int base)
{
    int weight = 1;
    for (int i = 1; i < n; ++i)
        weight *= base;
    // No range check: getDigitValue(3, 4, 4) is 3 * 64 = 192, and the caller keeps the sum within
    // a byte.
    return value * weight;
}

void writePackedByte(recordWriter& out, int base, int v1, int v2, int v3, int v4)
{
    if (base != 16 && base != 4) {
        out.markFailed();
        return;
    }
    // Clamping keeps a digit in its own place: with base 16, a v1 of 20 becomes 15 and a v2 of -1
    // becomes 0, giving 0x0F.
    auto cut = [base](int v) { return v < 0 ? 0 : v >= base ? base - 1 : v; };
    int byte = cut(v1) + getDigitValue(cut(v2), 2, base);
    if (base == 4)
        byte += getDigitValue(cut(v3), 3, base) + getDigitValue(cut(v4), 4, base);
    out.u8(static_cast<uint8_t>(byte));
}

void readPackedByte(recordReader& in, int base, int values[4])
{
    // The byte is read before the base is checked, so a bad base still consumes it and then fails
    // the reader.
    uint8_t b = in.u8();
    if (base != 16 && base != 4) {
        in.markDamaged();
        return;
    }
    values[0] = getPackedDigit(b, 1, base);
    values[1] = getPackedDigit(b, 2, base);
    // With base 16, values[2] and values[3] keep whatever the caller had in them.
    if (base == 4) {
        values[2] = getPackedDigit(b, 3, base);
        values[3] = getPackedDigit(b, 4, base);
    }
}

// ---------------------------------------------------------------- prefixed strings

std::string readLengthString(recordReader& in, bool oneByte)
{
    return in.lengthString(oneByte);
}

void writeLengthString(const std::string& text, recordWriter& out, bool countTerminator, bool oneByte,
                       bool allowNone)
{
    out.lengthString(text, countTerminator, oneByte, allowNone);
}
