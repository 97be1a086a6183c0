// The client sockets of the platform layer: refused and malformed connects, the transfer
// time-out against a silent peer, and a peer that closes (no broken-pipe signal).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/socket.h"

namespace {

// A loopback listener whose connections the test accepts (or leaves in the backlog) itself.
struct listener {
    // Binds the loopback address with port 0 so the system picks a free port, then reads it back
    // with getsockname; if any step fails, port stays 0.
    listener()
    {
        s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(s, 4) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~listener() { close(); }
    void close()
    {
        // Marks the socket closed so the destructor after an explicit close() does not close the
        // descriptor twice.
        if (s >= 0)
            ::close(s);
        s = -1;
    }
    int s = -1;
    int port = 0;
};

}  // namespace

TEST(platformSocket, refusedAndMalformedConnectsFail)
{
    int port;
    {
        // The listener is destroyed at the end of this block, leaving a port that nobody listens
        // on.
        listener gone;
        port = gone.port;
    }
    platform::socketHandle s = platform::openStreamSocket();
    ASSERT_NE(s, platform::noSocket);
    EXPECT_FALSE(platform::connectStream(s, "127.0.0.1", port, 2000));
    EXPECT_EQ(platform::socketErrorNumber(), ECONNREFUSED);
    platform::closeSocket(s);

    // An empty text, a host name, an octet above 255 and three parts are all expected to fail, so
    // only a numeric dotted address connects.
    for (const char* bad : {"", "localhost", "300.1.1.1", "1.2.3"}) {
        s = platform::openStreamSocket();
        EXPECT_FALSE(platform::connectStream(s, bad, 3493, 2000)) << bad;
        platform::closeSocket(s);
    }
    s = platform::openStreamSocket();
    // 70000 is beyond the 16-bit port range and must be refused too.
    EXPECT_FALSE(platform::connectStream(s, "127.0.0.1", 70000, 2000));
    platform::closeSocket(s);
}

TEST(platformSocket, silentPeerEndsTheReceiveAfterTheTimeOut)
{
    // The connect completes through the backlog without accept, so the peer exists but never
    // sends.
    listener silent;   // the connection waits in its backlog; nobody ever sends
    platform::socketHandle s = platform::openStreamSocket();
    ASSERT_TRUE(platform::connectStream(s, "127.0.0.1", silent.port, 2000));
    ASSERT_TRUE(platform::setTransferTimeout(s, 250));
    char byte;
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::receiveSome(s, &byte, 1), -1);
    auto waited = std::chrono::steady_clock::now() - started;
    int cause = platform::socketErrorNumber();
    EXPECT_TRUE(cause == EAGAIN || cause == EWOULDBLOCK) << cause;
    // The wait must last near the 250 ms time-out: at least 200 ms, and well under 3 s.
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    EXPECT_LT(waited, std::chrono::seconds(3));
    platform::closeSocket(s);
}

TEST(platformSocket, closedPeerGivesEndAndSendErrorsWithoutASignal)
{
    // The default action of the broken-pipe signal would end this test program.
    struct sigaction previous;
    struct sigaction deflt {};
    deflt.sa_handler = SIG_DFL;
    // SIGPIPE is set to its default on purpose, so that if sendSome raised it the test program
    // would end; the old action is restored at the end.
    sigaction(SIGPIPE, &deflt, &previous);

    listener peer;
    platform::socketHandle s = platform::openStreamSocket();
    ASSERT_TRUE(platform::connectStream(s, "127.0.0.1", peer.port, 2000));
    int accepted = ::accept(peer.s, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    ASSERT_EQ(::send(accepted, "hi", 2, 0), 2);
    ::close(accepted);

    char got[8];
    // The two bytes sent before the close arrive first; then 0 marks the end of the stream.
    EXPECT_EQ(platform::receiveSome(s, got, sizeof got), 2);
    EXPECT_EQ(platform::receiveSome(s, got, sizeof got), 0);
    std::string block(64 * 1024, 'x');
    int result = 0;
    // The first sends may still succeed into the socket buffers, so sending repeats in 64 KiB
    // blocks, up to 100 times, until one fails after the peer resets.
    for (int i = 0; i < 100 && result >= 0; ++i)
        result = platform::sendSome(s, block.data(), block.size());
    EXPECT_EQ(result, -1);
    // A zero-length send returns 0 even on the broken connection.
    EXPECT_EQ(platform::sendSome(s, block.data(), 0), 0);
    platform::closeSocket(s);
    sigaction(SIGPIPE, &previous, nullptr);
}
