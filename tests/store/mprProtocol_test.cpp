// The MPR protocol: completion check, finders and measures, writers, buffer readers, and file
// transfer in both directions against a scripted peer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/dataTransfer.h"
#include "store/mprProtocol.h"
#include "harness/harness.h"
#include "mprTestPeer.h"

namespace {

// The number every header carries between "MPRCOMP" and "MPREND". The completion cases treat it as
// six digits.
std::string peer() { return mprPeerNumber(); }
// With six digits the header is twenty characters, the status digit last.
std::string replyHeader(char status = '3') { return std::string("MPRCOMP") + peer() + "MPREND" + status; }

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as "".
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string patterned(std::size_t n)
{
    std::string data(n, '\0');
    // Byte i is (37i + 11) mod 256, so byte 0 is 11, byte 1 is 48 and byte 7 is 14. The multiplier
    // is odd, so any 256 consecutive bytes hold each value once.
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<char>((i * 37 + 11) % 256);   // every byte value, zeros included
    return data;
}

std::string fileHeader(const std::string& name, const std::string& size)
{
    char length[8];
    // Two-digit name length: "A.RFC" gives "05". The size is passed as text so that tests can put
    // malformed sizes in it.
    std::snprintf(length, sizeof length, "%02zu", name.size());
    // For example "A.RFC" with "5" gives "MPRHEAD05A.RFCTE5MPREND", the text buildFileHeader is
    // expected to produce.
    return "MPRHEAD" + std::string(length) + name + "TE" + size + "MPREND";
}

// A connected socket to a scripted peer.
struct peerLink {
    explicit peerLink(const mprTest::peerScript& script) : peer(script)
    {
        // The peer member is built before this body runs, so its port is already known. The stage
        // tells how far the connect got, and tests compare it with stageConnected.
        stage = connectToServer(socket, "127.0.0.1", peer.port());
    }
    ~peerLink() { closeConnection(socket, stage); }
    std::string sent()
    {
        // Closes first so the peer sees the end of the stream and what it received is complete.
        // The stage is then set to 0, which is what the destructor's close gets.
        closeConnection(socket, stage);
        stage = 0;
        return peer.received();
    }
    mprTest::scriptedPeer peer;
    platform::socketHandle socket = platform::noSocket;
    int stage = 0;
};

}  // namespace

TEST(mprCompletion, headerPrefixesAskForMoreAndFaultsAreBad)
{
    const std::string header = replyHeader('3');
    // Every proper prefix of a valid header asks for more (-1). The full header gives 19, also
    // when a reply body follows it.
    for (std::size_t n = 0; n < header.size(); ++n)
        EXPECT_EQ(checkCompletion(header.substr(0, n)), -1) << "prefix of " << n;
    EXPECT_EQ(checkCompletion(header), 19);
    EXPECT_EQ(checkCompletion(header + "A0123"), 19);

    // Expected -1 means "need more bytes" and 0 means a bad header: a wrong peer number, wrong
    // digits or a non-digit status.
    struct {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"MPRCOMP", -1},
        {"MPRCOMP" + peer() + "MPREND", -1},
        {"MPRCOMP" + peer() + "MPRENDA", 0},                        // a letter in place of the digit
        {"MPRCOMP" + peer().substr(0, 5) + "MPREND3", 0},           // five digits
        {"MPRCOMP0" + peer() + "MPREND3", 0},                       // seven, the same value
        {"MPRCOMP" + peer().substr(0, 5) + "x" + "MPREND3", 0},     // a letter in the number
        {"MPRCOMP" + std::string(peer() == "111111" ? "222222" : "111111") + "MPREND3", 0},
        {"MPREND3MPRCOMP" + peer(), -1},                           // the end word before the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkCompletion(c.text), c.expected) << c.text;
}

TEST(mprFinders, headerEndsFileCountAndMeasures)
{
    EXPECT_EQ(findText("TE", "abTEcd"), 2);
    EXPECT_EQ(findText("TE", "abcd"), -1);
    // 24 is the length of the header up to and including "MPREND", so the data starts there.
    EXPECT_EQ(findFileHeaderEnd("MPRHEAD05A.RFCTE12MPRENDdata"), 24);
    // An unconsumed earlier part: its "MPREND" comes first.
    EXPECT_EQ(findFileHeaderEnd("MPRFCOUNT002MPRENDMPRHEAD05A.RFCTE12MPREND"), -1);
    std::string count = "MPRFCOUNT012MPREND";
    int32_t end = findFileCountEnd(count);
    // 18 is "MPRFCOUNT" (9), three digits and "MPREND" (6). A non-digit in the count makes
    // readFileCount return -1.
    EXPECT_EQ(end, 18);
    EXPECT_EQ(readFileCount(count, end), 12);
    EXPECT_EQ(readFileCount("MPRFCOUNT0x2MPREND", 18), -1);

    // Each of n fields is a width-digit length followed by that many characters. The result is the
    // total length, -1 when the text stops early and 0 when a length is not digits. "03123" is 2+3
    // = 5, "01x02ab" is 3+4 = 7, and "00" is an empty field of length 2.
    struct {
        std::string text;
        int32_t n, width, expected;
    } measures[] = {
        {"03123", 1, 2, 5}, {"0312", 1, 2, -1}, {"0a123", 1, 2, 0}, {"", 1, 2, -1}, {"0", 1, 2, -1},
        {"00", 1, 2, 2},    {"01x02ab", 2, 2, 7}, {"01x02a", 2, 2, -1}, {"003abc", 1, 3, 6}, {"01x0-", 2, 2, 0},
    };
    for (const auto& m : measures)
        EXPECT_EQ(measureCountedFields(m.text, m.n, m.width), m.expected) << m.text;
    // The fourth argument is a start offset: measuring from position 2 of "xx03123" gives the same
    // 5.
    EXPECT_EQ(measureCountedFields("xx03123", 1, 2, 2), 5);

    const std::string tail = "02120312312345678901";
    // Consumes 19 of the 20 characters, leaving the last '1'. Every shorter prefix asks for more,
    // and a non-digit count gives 0.
    EXPECT_EQ(measureActionTail(tail), 19);
    for (std::size_t n = 0; n < 19; ++n)
        EXPECT_EQ(measureActionTail(tail.substr(0, n)), -1) << n;
    EXPECT_EQ(measureActionTail("0x12"), 0);
}

TEST(mprWriters, requestsFieldsAndFileHeaders)
{
    std::string text = "old";
    // The header replaces what the string held rather than appending to it: "old" is gone and 24
    // characters remain.
    buildRequestHeader(text, requestCheckLogin);
    EXPECT_EQ(text, "MPRCOMP" + peer() + "MPREND00106");
    EXPECT_EQ(text.size(), 24u);

    // Also starts the text afresh. The name gets a two-digit length ("07") and a "TE" after it.
    buildFileRequest(text, 2);
    EXPECT_TRUE(appendFileName(text, "MF1.RFC"));
    appendEndWord(text);
    EXPECT_EQ(text, "MPRREQ000207MF1.RFCTEMPREND");
    // An empty name or a 100-character name is refused.
    EXPECT_FALSE(appendFileName(text, ""));
    EXPECT_FALSE(appendFileName(text, std::string(100, 'a')));

    text.clear();
    // Counted text uses a three-digit length ("003abc"). Counted integers use a two-digit length:
    // 0 gives "010" and 2147483647 gives "102147483647".
    EXPECT_TRUE(appendCountedText(text, "abc"));
    appendTwoDigits(text, 7);
    appendThreeDigits(text, 5);
    EXPECT_TRUE(appendCountedInt(text, 0));
    EXPECT_TRUE(appendCountedInt(text, 2147483647));
    EXPECT_EQ(text, "003abc07005010102147483647");
    EXPECT_FALSE(appendCountedInt(text, -1));
    EXPECT_FALSE(appendCountedText(text, std::string(1000, 'x')));
    // The refused negative integer and the 1000-character text left the string as it was.
    EXPECT_EQ(text, "003abc07005010102147483647");

    std::string folder = harness::scratchDir("mpr/writers") + "/";
    writeBytes(folder + "A.RFC", "12345");
    std::FILE* f = std::fopen((folder + "A.RFC").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Returns the file's size and writes that size unpadded into the header.
    EXPECT_EQ(buildFileHeader(text, "A.RFC", f), 5);
    std::fclose(f);
    EXPECT_EQ(text, "MPRHEAD05A.RFCTE5MPREND");
}

TEST(mprReaders, countedIntegersAreCheckedBeforeNarrowing)
{
    struct {
        std::string buffer;
        bool ok;
        int32_t value;
        std::string rest;
    } cases[] = {
        {"03123rest", true, 123, "rest"},
        {"010", true, 0, ""},
        {"102147483647", true, 2147483647, ""},
        {"102147483648", false, 0, "102147483648"},    // above int32
        {"1199999999999", false, 0, "1199999999999"},  // eleven digits
        {"1100000000042", false, 0, "1100000000042"},  // eleven digits of a small value
        {"99" + std::string(99, '9'), false, 0, "99" + std::string(99, '9')},
        {"00", false, 0, "00"},                        // a count of none
        {"0a1", false, 0, "0a1"},
        {"021x", false, 0, "021x"},
        {"031", false, 0, "031"},                      // cut short
    };
    for (const auto& c : cases) {
        std::string buffer = c.buffer;
        int32_t value = -7;
        std::string error;
        // Width 2 reads the digit count, here at most ten digits within int32. Every refusal
        // leaves the buffer untouched and puts the given field name into the error. The value is
        // checked only on success.
        EXPECT_EQ(readCountedInt(value, buffer, 2, "clubs", &error), c.ok) << c.buffer;
        EXPECT_EQ(buffer, c.rest) << c.buffer;
        if (c.ok)
            EXPECT_EQ(value, c.value);
        else
            EXPECT_EQ(error.rfind("E1707E(clubs)(ErrNo:", 0), 0u) << error;
    }
}

TEST(mprReaders, countedTextsAndConsuming)
{
    bool ok = false;
    std::string buffer = "000xyz";
    // A zero length yields an empty text that still counts as read, and the count is consumed.
    EXPECT_EQ(readCountedText(ok, buffer, 3), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(buffer, "xyz");

    buffer = "02abcd";
    EXPECT_EQ(readCountedText(ok, buffer, 2), "ab");
    EXPECT_TRUE(ok);
    EXPECT_EQ(buffer, "cd");

    for (std::string bad : {"003ab", "0a3abc", "0"}) {
        buffer = bad;
        readCountedText(ok, buffer, 3);
        EXPECT_FALSE(ok) << bad;
        // A short body, a non-digit length or a cut-off count leaves the buffer as it was.
        EXPECT_EQ(buffer, bad);
    }

    buffer = "abcdef";
    consumeBuffer(buffer, 2);
    EXPECT_EQ(buffer, "cdef");
    // Consuming more than the buffer holds empties it.
    consumeBuffer(buffer, 99);
    EXPECT_EQ(buffer, "");
}

TEST(mprFileNames, onlyPlainNamesMaySaveAFile)
{
    for (const char* good : {"QVGI.RFC", "rfc.MFM12.RFC", "TS_1-2.RFC", "a"})
        EXPECT_TRUE(isPlainFileName(good)) << good;
    // Refused: empty, dot names, separators of either kind, an absolute path, "..", a space, a
    // colon, 100 characters and an embedded NUL.
    for (std::string bad : {std::string(), std::string("."), std::string(".."), std::string("../QVGI.RFC"),
                            std::string("a/b"), std::string("a\\b"), std::string("/etc/x"), std::string("a..b"),
                            std::string("a b"), std::string("a:b"), std::string(100, 'a'), std::string("a\0b", 3)})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

// The files only the client writes, in any letter case; names merely like them stay the server's.
TEST(mprFileNames, theClientsOwnFilesAreKnownInAnyCase)
{
    for (const char* own : {"QVIUP.RFC", "QVACTM.RFC", "QVACTU.RFC", "TS1.RFC", "TS12345.RFC", "qviup.rfc", "ts7.Rfc"})
        EXPECT_TRUE(isClientOwnFileName(own)) << own;
    // A bare "TS", a non-digit after "TS", another extension, a prefix or a suffix all make a name
    // the server's.
    for (const char* other : {"QVGI.RFC", "TS.RFC", "TSTMP.RFC", "TS1.TQV", "ITS1.RFC", "TS1.RFC.tmp", "QVIUP.RFCX",
                              "DWNLDSTS.DAT", "N1.RFC"})
        EXPECT_FALSE(isClientOwnFileName(other)) << other;
}

TEST(mprFiles, aBufferedFileComesAtOnceAndLeavesTheNextHeader)
{
    std::string folder = harness::scratchDir("mpr/buffered") + "/";
    const std::string data = patterned(10);
    std::string buffer = fileHeader("ONE.RFC", "10") + data + "MPRHEAD07TWO.R";
    // Nothing needs to be received: the whole file is in the buffer.
    ASSERT_TRUE(receiveFile(buffer, platform::noSocket, folder, nullptr, nullptr));
    // The bytes after the file's ten are left for the next header.
    EXPECT_EQ(fileBytes(folder + "ONE.RFC"), data);
    EXPECT_EQ(buffer, "MPRHEAD07TWO.R");

    buffer = fileHeader("EMPTY.RFC", "0") + "MPRFCOUNT";
    ASSERT_TRUE(receiveFile(buffer, platform::noSocket, folder, nullptr, nullptr));
    // A zero-length file is still created, empty.
    EXPECT_TRUE(std::filesystem::exists(folder + "EMPTY.RFC"));
    EXPECT_EQ(fileBytes(folder + "EMPTY.RFC"), "");
    EXPECT_EQ(buffer, "MPRFCOUNT");

    // Sliced mode: the header is read and the buffered part kept; the rest is for receiveChunk.
    fileTransferInfo info;
    buffer = fileHeader("PART.RFC", "10") + data.substr(0, 4);
    // With info given, the file is saved under the local name in the folder and the header's name
    // is not used. The four buffered bytes are counted as received and consumed.
    ASSERT_TRUE(receiveFile(buffer, platform::noSocket, folder, "LOCAL.RFC", &info));
    EXPECT_TRUE(info.started);
    EXPECT_EQ(info.received, 4);
    EXPECT_EQ(info.getSize(), 10);
    EXPECT_FALSE(info.isComplete());
    EXPECT_EQ(info.displayName, "LOCAL.RFC");
    EXPECT_EQ(info.path, folder + "LOCAL.RFC");
    EXPECT_EQ(buffer, "");
}

TEST(mprFiles, hostileHeadersAreRefusedAndWriteNothing)
{
    namespace fs = std::filesystem;
    std::string base = harness::scratchDir("mpr/hostile");
    std::string folder = base + "/game/";
    fs::create_directories(folder);
    const std::string hostile[] = {
        fileHeader("../ESCAPE.RFC", "3") + "abc",
        fileHeader("/tmp/ESCAPE.RFC", "3") + "abc",
        fileHeader("sub/ESCAPE.RFC", "3") + "abc",
        fileHeader("..", "3") + "abc",
        "MPRHEAD00TE3MPRENDabc",                   // no name
        "MPRHEAD0xAB.RFCTE3MPRENDabc",             // a name length that is not digits
        "MPRHEAD06A.RFC3MPRENDabc",                // no "TE" behind the name
        fileHeader("A.RFC", "-5") + "abc",
        fileHeader("A.RFC", "12a4") + "abc",
        fileHeader("A.RFC", "") + "abc",
        fileHeader("A.RFC", "99999999999") + "abc",   // far above any game file
        fileHeader("A.RFC", "9999999999999999999999") + "abc",
    };
    for (const std::string& h : hostile) {
        std::string buffer = h;
        fileTransferInfo info;
        // Each header is tried without and with info. Neither writes a file, and info never
        // reports a started transfer.
        EXPECT_FALSE(receiveFile(buffer, platform::noSocket, folder, nullptr, nullptr)) << h;
        EXPECT_FALSE(receiveFile(buffer, platform::noSocket, folder, nullptr, &info)) << h;
        EXPECT_FALSE(info.started);
    }
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(base + "/ESCAPE.RFC"));

    // With a local name the header's name is only shown: the file lands under the local name.
    std::string buffer = fileHeader("../ESCAPE.RFC", "3") + "abc";
    EXPECT_TRUE(receiveFile(buffer, platform::noSocket, folder, "QVAVT.RFC", nullptr));
    EXPECT_EQ(fileBytes(folder + "QVAVT.RFC"), "abc");
    EXPECT_FALSE(fs::exists(base + "/ESCAPE.RFC"));
}

TEST(mprFiles, roundTripsThroughTheWireOneByteAtATime)
{
    std::string from = harness::scratchDir("mpr/roundFrom") + "/";
    std::string to = harness::scratchDir("mpr/roundTo") + "/";
    // Sizes include 0, 1 and both sides of 1024.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(1024), std::size_t(1025), std::size_t(5000)}) {
        const std::string name = "F" + std::to_string(size) + ".RFC";
        const std::string data = patterned(size);
        writeBytes(from + name, data);

        // Out: what the client puts on the wire is the header and the bytes.
        std::string wire;
        {
            peerLink out(mprTest::peerScript{"", false, false, 0});
            ASSERT_EQ(out.stage, stageConnected);
            // An empty script: the peer only records what it receives.
            EXPECT_EQ(sendFile(name, out.socket, from), fileSent);
            wire = out.sent();
        }
        EXPECT_EQ(wire, fileHeader(name, std::to_string(size)) + data) << size;

        // Back: the same bytes, trickled, followed by the next part, make the same file.
        peerLink in(mprTest::peerScript{wire + "MPRFCOUNT", true, false, 0});
        ASSERT_EQ(in.stage, stageConnected);
        std::string buffer;
        // receiveFile is given a buffer that already holds the whole header, so bytes are
        // collected until it can be found.
        while (findFileHeaderEnd(buffer) < 0)
            ASSERT_TRUE(receiveMore(in.socket, buffer, "test", nullptr));
        ASSERT_TRUE(receiveFile(buffer, in.socket, to, nullptr, nullptr)) << size;
        EXPECT_EQ(fileBytes(to + name), data) << size;
        // The file's last chunk never reads into what follows it.
        while (buffer.size() < 9)
            ASSERT_TRUE(receiveMore(in.socket, buffer, "test", nullptr));
        EXPECT_EQ(buffer.substr(0, 9), "MPRFCOUNT");
    }
}

TEST(mprFiles, sendRefusesForbiddenAndMissingFiles)
{
    std::string folder = harness::scratchDir("mpr/send") + "/";
    peerLink link(mprTest::peerScript{"", false, false, 0});
    ASSERT_EQ(link.stage, stageConnected);
    // Each of these names is refused before anything is sent.
    for (const char* name : {"a/b", "a\\b", "a:b", "a*b", "a+b", "a,b"})
        EXPECT_EQ(sendFile(name, link.socket, folder), fileNameForbidden) << name;
    EXPECT_EQ(sendFile("MISSING.RFC", link.socket, folder), fileNotOpened);
    // Neither the forbidden names nor the missing file put a byte on the wire.
    EXPECT_EQ(link.sent(), "");
}

TEST(mprReceive, lostConnectionsAndAFullBufferEndTheReceive)
{
    peerLink link(mprTest::peerScript{"abc", false, true, 0});
    ASSERT_EQ(link.stage, stageConnected);
    std::string buffer, error;
    // The peer sends "abc" and then closes, which the next receive reports.
    while (buffer.size() < 3)
        ASSERT_TRUE(receiveMore(link.socket, buffer, "step", &error));
    EXPECT_EQ(buffer, "abc");
    // The number an earlier call left (a connect's "in progress") is not the closed connection's.
    errno = EINPROGRESS;
    EXPECT_FALSE(receiveMore(link.socket, buffer, "step", &error));
    // The error shows ErrNo 0, not the EINPROGRESS set before the call.
    EXPECT_EQ(error, "ConnectionLost (step) (ErrNo:0)\n");

    // A buffer that can take nothing more (the server sends what no reader waits for).
    buffer.assign(receiveBufferSize - 1, 'x');
    error.clear();
    EXPECT_FALSE(receiveMore(link.socket, buffer, "full", &error));
    EXPECT_EQ(error.rfind("RecvErr (full) (ErrNo:", 0), 0u) << error;
    EXPECT_EQ(buffer.size(), std::size_t(receiveBufferSize - 1));
}
