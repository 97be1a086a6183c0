// The server connection: connect and close with their stage codes, the connection object's
// readers under one-byte fragmentation, the login fields, and the faults of a real server
// (refused, silent, cut mid-file, another peer number) against the local game server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/accountRequests.h"
#include "store/dataTransfer.h"
#include "store/IDfil.h"
#include "harness/harness.h"
#include "model/utility.h"
#include "mprLocalServer.h"
#include "mprTestPeer.h"

namespace {

std::string replyHeader(char status = '3') { return std::string("MPRCOMP") + mprPeerNumber() + "MPREND" + status; }

// A port on which nothing listens: one a peer listened on and gave up.
int closedPort()
{
    mprTest::scriptedPeer gone(mprTest::peerScript{"", false, true, 0});
    int port = gone.port();
    platform::socketHandle s;
    int stage = connectToServer(s, "127.0.0.1", port);   // lets the peer's thread end
    closeConnection(s, stage);
    return port;
}

// A dataTransfer connected to a scripted peer through the submit port's redirection.
struct redirectedLink {
    explicit redirectedLink(const mprTest::peerScript& script) : peer(script)
    {
        redirectServerPort(submitPort, peer.port());
        stage = link.connect(submitPort);
    }
    ~redirectedLink()
    {
        link.close(stage);
        redirectServerPort(submitPort, 0);
    }
    mprTest::scriptedPeer peer;
    dataTransfer link;
    int stage = 0;
};

}  // namespace

TEST(connection, refusedConnectGivesStageThreeAndLeavesNothingOpen)
{
    platform::socketHandle s = 1234;
    int stage = connectToServer(s, "127.0.0.1", closedPort());
    EXPECT_EQ(stage, stageConnectFailed);
    EXPECT_EQ(s, platform::noSocket);
    closeConnection(s, stage);

    EXPECT_EQ(connectToServer(s, "not an address", 3493), stageConnectFailed);

    redirectServerPort(accountPort, closedPort());
    dataTransfer link;
    EXPECT_EQ(link.connect(accountPort), stageConnectFailed);
    EXPECT_TRUE(link.isConnected());   // so that close releases what the attempt made
    link.close(stageConnectFailed);
    EXPECT_FALSE(link.isConnected());
    redirectServerPort(accountPort, 0);
}

TEST(connection, readersWaitThroughOneByteFragments)
{
    for (bool trickle : {false, true}) {
        redirectedLink r(mprTest::peerScript{replyHeader('3') + "A03123" + "0000000042" + "0207", trickle, true, 0});
        ASSERT_EQ(r.stage, stageConnected);
        std::string error;
        EXPECT_EQ(receiveReplyHeader(r.link, "RecvComp", &error), 3);
        EXPECT_EQ(receiveStatusLetter(r.link, "RecvCompSubmit", &error), 'A');
        r.link.consume(1);
        EXPECT_EQ(r.link.readCountedInt(2), 123);
        EXPECT_EQ(r.link.readTenDigits(), 42);
        EXPECT_EQ(r.link.readCountedInt(2), 7);
        EXPECT_EQ(r.link.getFill(), 0);
    }
}

TEST(connection, readersFailOnCutAndMalformedFields)
{
    struct {
        std::string reply;
        bool tenDigits;
    } cases[] = {
        {"12345", true},        // five digits, then the connection closes
        {"00000x0042", true},
        {"03", false},          // a count, then the connection closes
        {"ab123", false},
        {"00", false},
    };
    for (const auto& c : cases) {
        redirectedLink r(mprTest::peerScript{c.reply, false, true, 0});
        ASSERT_EQ(r.stage, stageConnected);
        if (c.tenDigits)
            EXPECT_EQ(r.link.readTenDigits(), -1) << c.reply;
        else
            EXPECT_EQ(r.link.readCountedInt(2), -1) << c.reply;
    }

    redirectedLink bad(mprTest::peerScript{"MPRCOMP" + std::string(mprPeerNumber()) + "MPRENDx", false, true, 0});
    EXPECT_EQ(receiveReplyHeader(bad.link, "RecvComp", nullptr), replyMalformed);
    redirectedLink cut(mprTest::peerScript{"MPRCOMP" + std::string(mprPeerNumber()), false, true, 0});
    std::string error;
    EXPECT_EQ(receiveReplyHeader(cut.link, "RecvComp", &error), replyLost);
    EXPECT_EQ(error.rfind("ConnectionLost (RecvComp)", 0), 0u) << error;
}

TEST(connection, slicedFileContinuesChunkByChunk)
{
    std::string folder = harness::scratchDir("connection/sliced") + "/";
    std::string data(3000, 'q');
    redirectedLink r(mprTest::peerScript{"MPRHEAD06MR.RFCTE3000MPREND" + data, true, true, 0});
    ASSERT_EQ(r.stage, stageConnected);
    ASSERT_TRUE(r.link.receiveFileHeader("GetFiles2018127", nullptr));
    fileTransferInfo info;
    int steps = 0;
    while (!info.started || !info.isComplete()) {
        ASSERT_TRUE(r.link.continueFile(info, folder, nullptr));
        ASSERT_LT(++steps, 4000);
    }
    EXPECT_GE(steps, 3);   // at most 1,024 bytes a step
    EXPECT_TRUE(info.save());
    std::ifstream saved(folder + "MR.RFC", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()), data);
}

TEST(connection, loginFieldsCarryScrambledCredentials)
{
    std::string user = "abc", password = "secret7";
    std::string text = "H";
    ASSERT_TRUE(dataTransfer::appendLoginFields(text, 7, 12, user, password));
    std::string scrambledUser = user, scrambledPassword = password;
    scrambleText(scrambledUser);
    scrambleText(scrambledPassword);
    EXPECT_EQ(text, "H0170212" + std::string("03") + scrambledUser + "07" + scrambledPassword);
    EXPECT_EQ(text.find("secret7"), std::string::npos);
    EXPECT_EQ(user, "abc");   // the caller's texts stay as typed

    std::string refused = "H";
    EXPECT_FALSE(dataTransfer::appendLoginFields(refused, -1, 12, user, password));
    EXPECT_FALSE(dataTransfer::appendLoginFields(refused, 7, 12, std::string(100, 'u'), password));
    EXPECT_EQ(refused, "H");
}

TEST(connection, sendingToAClosedServerReportsAnError)
{
    redirectedLink r(mprTest::peerScript{"", false, true, 0, true});
    ASSERT_EQ(r.stage, stageConnected);
    // The peer closes at once; the sends fail instead of ending the program with a signal.
    std::string large(256 * 1024, 'x');
    int result = 0;
    for (int i = 0; i < 50 && result >= 0; ++i)
        result = r.link.sendText(large);
    EXPECT_EQ(result, -1);
}

TEST(connectionLocalServer, silentServerTimesOut)
{
    mprTest::serverSettings settings;
    settings.faults = {"silent"};
    mprTest::localGameServer server("silent", settings);
    ASSERT_TRUE(server.isReady());
    setConnectionTimeouts(2000, 300);
    dataTransfer link;
    ASSERT_EQ(link.connect(accountPort), stageConnected);
    std::vector<accountGame> games;
    std::string error;
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(checkLogin(link, "someone", "password1", games, error), exchangeFailed);
    auto waited = std::chrono::steady_clock::now() - started;
    link.close(stageConnected);
    setConnectionTimeouts(0, 0);
    EXPECT_EQ(error.rfind("RecvErr (RecvChkLogin) (ErrNo:", 0), 0u) << error;
    EXPECT_LT(waited, std::chrono::seconds(5));
}

TEST(connectionLocalServer, serverFaultsEndTheExchangeWithTheirErrors)
{
    namespace fs = std::filesystem;
    struct {
        const char* fault;
        const char* errorStart;
    } cases[] = {
        {"close-mid-file", "getQVAVT(errno:"},
        {"close-mid-reply", "ConnectionLost (RecvComp)"},
        {"wrong-peer", "ServerCompFAILEDSubmit(errno:"},
        {"letter-status", "ServerCompFAILEDSubmit(errno:"},
        {"hostile-size:huge", "getQVAVT(errno:"},
        {"hostile-size:negative", "getQVAVT(errno:"},
    };
    for (const auto& c : cases) {
        mprTest::serverSettings settings;
        settings.faults = {c.fault};
        mprTest::localGameServer server(std::string("fault-") + c.fault, settings);
        ASSERT_TRUE(server.isReady()) << c.fault;
        std::string folder = harness::scratchDir(std::string("connection/fault-") + c.fault) + "/";
        dataTransfer link;
        ASSERT_EQ(link.connect(accountPort), stageConnected);
        std::string error;
        EXPECT_EQ(checkUsername(link, "freshname", folder, error), exchangeFailed) << c.fault;
        link.close(stageConnected);
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.fault << ": " << error;
        // Nothing half-received is left behind.
        EXPECT_TRUE(fs::is_empty(folder)) << c.fault;
    }
}

TEST(connectionLocalServer, hostileFileNamesCannotPlaceTheSignUpFiles)
{
    namespace fs = std::filesystem;
    mprTest::serverSettings settings;
    settings.faults = {"hostile-name:parent"};
    mprTest::localGameServer server("hostile-name", settings);
    ASSERT_TRUE(server.isReady());
    std::string base = harness::scratchDir("connection/hostileName");
    std::string folder = base + "/work/";
    fs::create_directories(folder);
    dataTransfer link;
    ASSERT_EQ(link.connect(accountPort), stageConnected);
    std::string error;
    EXPECT_EQ(checkUsername(link, "freshname", folder, error), 'A') << error;
    link.close(stageConnected);
    EXPECT_TRUE(fs::exists(folder + availableTeamsFileName));
    EXPECT_TRUE(fs::exists(folder + gameOverviewFileName));
    EXPECT_FALSE(fs::exists(base + "/" + availableTeamsFileName));
    EXPECT_FALSE(fs::exists(base + "/" + gameOverviewFileName));
}
