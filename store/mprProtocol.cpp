// Sections: peer number - finders and measures - writers - buffer readers - file transfer
#include "store/mprProtocol.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "model/gameText.h"
#include "model/recordReader.h"
#include "store/IDfil.h"

#ifndef QV_PEER_NUMBER
#error "QV_PEER_NUMBER is set by the build"
#endif

namespace {

// The build's six-digit text goes into every request header, and checkCompletion compares each
// reply against it; sizeof counts the terminating zero, so six digits give 7.
constexpr char peerNumber[] = QV_PEER_NUMBER;
static_assert(sizeof(peerNumber) == 7, "QV_PEER_NUMBER must hold six digits");

// The line is cut at 159 characters by snprintf; a null tag prints as an empty text.
std::string errorLine(const char* format, const char* tag, int number)
{
    char line[160];
    std::snprintf(line, sizeof line, format, tag ? tag : "", number);
    return line;
}

}  // namespace

const char* mprPeerNumber()
{
    return peerNumber;
}

// ---------------------------------------------------------------- finders and measures

int32_t findText(const char* word, const std::string& text)
{
    // Searches from the start of the buffer, so an earlier, still unconsumed occurrence wins over
    // a later one.
    std::size_t at = text.find(word);
    return at == std::string::npos ? -1 : static_cast<int32_t>(at);
}

int32_t findHeaderEnd(const char* word, const std::string& text)
{
    // Uses the first "MPREND" of the whole text. If an earlier header's "MPREND" still stands in
    // front of the word, the result is -1. For "MPRHEADxxMPREND", w is 0, e is 9, and the result
    // is 15.
    int32_t w = findText(word, text);
    int32_t e = findText(mprEndWord, text);
    if (w < 0 || e < 0 || e <= w)
        return -1;
    return e + 6;
}

int32_t findFileHeaderEnd(const std::string& text)
{
    return findHeaderEnd(mprHeadWord, text);
}

int32_t findFileCountEnd(const std::string& text)
{
    return findHeaderEnd(mprFileCountWord, text);
}

int32_t readFileCount(const std::string& text, int32_t end)
{
    // end is just past "MPREND", so end-9 to end-7 are the three characters in front of it. In
    // "MPRFCOUNT012MPREND", end is 18 and the digits stand at 9 to 11.
    return static_cast<int32_t>(parseDigitRange(text, end - 9, end - 7));
}

int32_t checkCompletion(const std::string& text)
{
    const int64_t length = static_cast<int64_t>(text.size());
    int32_t b = findText(mprCompWord, text);
    int32_t e = findText(mprEndWord, text);
    // The status digit sits at e+6, so until length reaches e+7 the reply is incomplete. For
    // "MPRCOMP123456MPREND1", b is 0, the digits run from 7 to 12, e is 13, and the status digit
    // is at 19.
    if (length < static_cast<int64_t>(e) + 7 || b < 0 || e <= b)
        return -1;
    // Exactly the six digits: a longer run with leading zeros would parse to the same value.
    if (e - (b + 7) != 6 || parseDigitRange(text, b + 7, e - 1) != std::atoi(peerNumber))
        return 0;
    if (!isDigitCharacter(static_cast<unsigned char>(text[static_cast<std::size_t>(e) + 6])))
        return 0;
    return e + 6;
}

// ---------------------------------------------------------------- writers

void buildRequestHeader(std::string& text, int32_t requestCode)
{
    char header[40];
    // The request code follows the peer number and "MPREND" as two digits behind a fixed
    // three-digit "001". Code 2 ends the header in "00102"; the whole header fits in 24
    // characters.
    std::snprintf(header, sizeof header, "%s%s%s%03d%02d", mprCompWord, peerNumber, mprEndWord, 1,
                  requestCode);
    text = header;
}

void buildFileRequest(std::string& text, int32_t kind)
{
    char request[24];
    // Kind 1 gives "MPRREQ0001".
    std::snprintf(request, sizeof request, "%s%04d", mprRequestWord, kind);
    text = request;
}

bool appendFileName(std::string& text, const std::string& name)
{
    // The length travels as two digits, so 99 is the longest name.
    if (name.empty() || name.size() > 99)
        return false;
    appendTwoDigits(text, static_cast<int32_t>(name.size()));
    text += name;
    text += mprNameEndWord;
    return true;
}

void appendEndWord(std::string& text)
{
    text += mprEndWord;
}

int64_t buildFileHeader(std::string& text, const std::string& name, std::FILE* file)
{
    // Leaves the file position at its end; sendFile seeks to every chunk itself before reading.
    if (!file || fseeko(file, 0, SEEK_END) != 0)
        return -1;
    int64_t size = ftello(file);
    if (size < 0)
        return -1;
    text = mprHeadWord;
    if (!appendFileName(text, name))
        return -1;
    // The size is unpadded decimal; parseFileHeader on the receiving side accepts at most 18
    // digits.
    text += std::to_string(size);
    text += mprEndWord;
    return size;
}

// ---------------------------------------------------------------- buffer readers

bool receiveMore(platform::socketHandle s, std::string& buffer, const char* tag, std::string* errorText,
                 std::size_t limit)
{
    // Keeps the fill strictly below limit. With limit 2048, a buffer of 2000 leaves room 47, and a
    // buffer of 2047 leaves room 0.
    std::size_t room = buffer.size() + 1 < limit ? limit - 1 - buffer.size() : 0;
    if (room == 0) {
        // Nothing a reader waits for is this long: the server is sending something else.
        if (errorText)
            *errorText = errorLine("RecvErr (%s) (ErrNo:%i)\n", tag, ENOBUFS);
        return false;
    }
    char chunk[receiveChunkLimit];
    int got = platform::receiveSome(s, chunk, room < sizeof chunk ? room : sizeof chunk);
    if (got < 0) {
        if (errorText)
            *errorText = errorLine("RecvErr (%s) (ErrNo:%i)\n", tag, platform::socketErrorNumber());
        return false;
    }
    if (got == 0) {
        // A closed connection sets no error number; the one still in errno belongs to an earlier
        // call (the connect's "in progress").
        if (errorText)
            *errorText = errorLine("ConnectionLost (%s) (ErrNo:%i)\n", tag, 0);
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool sendAll(platform::socketHandle s, const void* data, std::size_t n)
{
    const char* bytes = static_cast<const char*>(data);
    while (n > 0) {
        int sent = platform::sendSome(s, bytes, n);
        // A zero-byte send counts as a failure, which keeps the loop from spinning on a dead
        // connection.
        if (sent <= 0)
            return false;
        bytes += sent;
        n -= static_cast<std::size_t>(sent);
    }
    return true;
}

// ---------------------------------------------------------------- file transfer

bool isPlainFileName(const std::string& name)
{
    // Rejects ".." anywhere, including inside "a..b", and allows no separators through the
    // character loop.
    if (name.empty() || name.size() > 99 || name == "." || name.find("..") != std::string::npos)
        return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isDigitCharacter(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

bool isClientOwnFileName(const std::string& name)
{
    // Folders may live on a file system that ignores letter case.
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper == identityFileName || upper == pendingActionsFileName || upper == uploadActionsFileName)
        return true;
    // "TS" and ".RFC" take six characters, and the rest must be digits. "ts104.rfc" has 3 digits
    // at indexes 2-4. "TS.RFC" leaves 0 digits and is refused.
    const std::size_t digits = upper.size() >= 6 ? upper.size() - 6 : 0;
    if (digits == 0 || upper.compare(0, 2, "TS") != 0 || upper.compare(upper.size() - 4, 4, ".RFC") != 0)
        return false;
    for (std::size_t i = 2; i < 2 + digits; ++i)
        if (!isDigitCharacter(static_cast<unsigned char>(upper[i])))
            return false;
    return true;
}

void fileTransferInfo::allocate(int64_t bytes)
{
    size = bytes;
    data.clear();
    // The announced size is the server's word: memory grows with the bytes that really arrive.
    data.reserve(static_cast<std::size_t>(bytes < 65536 ? bytes : 65536));
}

bool fileTransferInfo::receiveChunk()
{
    int64_t want = size - received;
    if (want <= 0)
        return true;
    // Capping at the bytes still missing keeps the next header in the socket for the following
    // reader.
    if (want > fileChunkSize)
        want = fileChunkSize;
    char chunk[fileChunkSize];
    int got = platform::receiveSome(socket, chunk, static_cast<std::size_t>(want));
    if (got <= 0)
        return false;
    data.insert(data.end(), chunk, chunk + got);
    received += got;
    return true;
}

bool fileTransferInfo::save()
{
    safeFileWriter out;
    if (!out.open(path))
        return false;
    // An empty file writes nothing and still commits an empty file; a short write abandons the
    // temporary file.
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), out.stream()) != data.size()) {
        out.abandon();
        return false;
    }
    return out.commit();
}

int sendFile(const std::string& name, platform::socketHandle s, const std::string& folder)
{
    // Refuses separators and wildcard characters before the name is joined to the folder.
    if (name.find_first_of("*+,/:\\") != std::string::npos)
        return fileNameForbidden;
    std::FILE* file = std::fopen((folder + name).c_str(), "rb");
    if (!file)
        return fileNotOpened;
    std::string header;
    int64_t size = buildFileHeader(header, name, file);
    int result = fileSent;
    if (size < 0 || !sendAll(s, header.data(), header.size())) {
        result = fileHeaderNotSent;
    } else {
        char chunk[fileChunkSize];
        int64_t offset = 0;
        while (offset < size) {
            int64_t n = size - offset < fileChunkSize ? size - offset : fileChunkSize;
            // Seeking to offset on every pass re-reads the bytes a partial send left behind.
            if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0 ||
                std::fread(chunk, 1, static_cast<std::size_t>(n), file) != static_cast<std::size_t>(n)) {
                result = fileChunkNotSent;
                break;
            }
            int sent = platform::sendSome(s, chunk, static_cast<std::size_t>(n));
            if (sent <= 0) {
                result = fileChunkNotSent;
                break;
            }
            offset += sent;   // a partial send goes out again from where it stopped
        }
    }
    std::fclose(file);
    return result;
}

namespace {

// Parses the file header at h; false when it is not all there or not well formed.
bool parseFileHeader(const std::string& buffer, std::size_t h, std::string& name, int64_t& size,
                     std::size_t& dataStart)
{
    // The two length digits follow "MPRHEAD" at h+7 and h+8, and the name starts at h+9. For
    // "MPRHEAD08TS12.RFCTE250MPREND", the name is TS12.RFC, "TE" is at 17, the size is 250, and
    // the data starts at 28.
    std::size_t nameAt = h + 9;
    int64_t nameLength = parseDigitRange(buffer, static_cast<int32_t>(h + 7), static_cast<int32_t>(h + 8));
    if (nameLength < 1)
        return false;
    std::size_t teAt = nameAt + static_cast<std::size_t>(nameLength);
    if (buffer.size() < teAt + 2 || buffer.compare(teAt, 2, mprNameEndWord) != 0)
        return false;
    name = buffer.substr(nameAt, static_cast<std::size_t>(nameLength));
    std::size_t sizeAt = teAt + 2;
    std::size_t endAt = buffer.find(mprEndWord, sizeAt);
    // At most 18 digits, so the size fits int64 before the maxTransferFileSize check.
    if (endAt == std::string::npos || endAt == sizeAt || endAt - sizeAt > 18)
        return false;
    size = parseDigitRange(buffer, static_cast<int32_t>(sizeAt), static_cast<int32_t>(endAt - 1));
    if (size < 0 || size > maxTransferFileSize)
        return false;
    dataStart = endAt + 6;
    return true;
}

}  // namespace

bool receiveFile(std::string& buffer, platform::socketHandle s, const std::string& folder,
                 const char* localName, fileTransferInfo* info)
{
    fileTransferInfo whole;
    // Without info, the local object carries the whole transfer and dies with this call.
    fileTransferInfo& file = info ? *info : whole;
    file.setSocket(s);

    int32_t h = findText(mprHeadWord, buffer);
    std::string headerName;
    int64_t size = 0;
    std::size_t dataStart = 0;
    if (h < 0 || !parseFileHeader(buffer, static_cast<std::size_t>(h), headerName, size, dataStart))
        return false;
    // With a local name the header's name never becomes a path, so only a header-named save is
    // checked.
    if (!localName && !isPlainFileName(headerName))
        return false;
    if (!localName && isClientOwnFileName(headerName)) {
        file.displayName = headerName;
        file.ownFileRefused = true;
        return false;
    }
    file.displayName = localName ? localName : headerName;
    file.path = folder + file.displayName;
    file.allocate(size);
    file.received = 0;

    // Bytes already buffered behind the header. When they fall short of the size, all of them are
    // taken and the buffer is emptied. Otherwise exactly size bytes are taken, and whatever
    // follows (the next header) stays in the buffer.
    std::size_t buffered = buffer.size() - dataStart;
    if (static_cast<int64_t>(buffered) < size) {
        file.data.assign(buffer.begin() + static_cast<std::ptrdiff_t>(dataStart), buffer.end());
        file.received = static_cast<int64_t>(buffered);
        buffer.clear();
    } else {
        auto from = buffer.begin() + static_cast<std::ptrdiff_t>(dataStart);
        file.data.assign(from, from + static_cast<std::ptrdiff_t>(size));
        file.received = size;
        consumeBuffer(buffer, dataStart + static_cast<std::size_t>(size));
    }
    file.started = true;
    // Sliced mode: the caller drives receiveChunk and save from here.
    if (info)
        return true;
    while (!file.isComplete())
        if (!file.receiveChunk())
            return false;
    return file.save();
}
