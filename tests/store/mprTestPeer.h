#pragma once
// A scripted server for the protocol tests: listens on a free loopback port, accepts one
// connection, optionally reads the request first, sends fixed bytes (all at once or one byte per
// send), then closes the connection or holds it silently until the client closes. What the
// client sent is kept for the test to compare.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace mprTest {

struct peerScript {
    std::string reply;
    bool oneByteAtATime = false;
    bool closeAfterReply = true;   // else the peer stays silent (the connection open)
    std::size_t readFirst = 0;     // bytes of request to take before replying
    bool abortAfterReply = false;  // close at once, without waiting for the client
};

class scriptedPeer {
public:
    explicit scriptedPeer(peerScript script) : plan(std::move(script))
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        listeningPort = ntohs(address.sin_port);
        worker = std::thread([this] { run(); });
    }

    ~scriptedPeer()
    {
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            ::close(listener);
    }

    int port() const { return listeningPort; }

    // Waits for the peer to finish (the client must have closed) and gives what the client sent.
    std::string received()
    {
        if (worker.joinable())
            worker.join();
        return got;
    }

private:
    // Every wait is bounded, so a test that goes wrong ends instead of hanging.
    static constexpr int waitLimitMs = 10000;

    bool readable(int s)
    {
        pollfd p{s, POLLIN, 0};
        return ::poll(&p, 1, waitLimitMs) == 1;
    }

    void run()
    {
        if (!readable(listener))
            return;
        int s = ::accept(listener, nullptr, nullptr);
        if (s < 0)
            return;
        int on = 1;
        ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        char chunk[4096];
        while (got.size() < plan.readFirst && readable(s)) {
            ssize_t n = ::recv(s, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
        if (plan.oneByteAtATime) {
            for (char c : plan.reply) {
                if (::send(s, &c, 1, MSG_NOSIGNAL) != 1)
                    break;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        } else if (!plan.reply.empty()) {
            ::send(s, plan.reply.data(), plan.reply.size(), MSG_NOSIGNAL);
        }
        if (plan.abortAfterReply) {
            ::close(s);
            return;
        }
        // Closing with unread request bytes would reset the connection and could destroy the
        // reply in flight: end the sending side and drain until the client closes.
        if (plan.closeAfterReply)
            ::shutdown(s, SHUT_WR);
        while (readable(s)) {
            ssize_t n = ::recv(s, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(s);
    }

    peerScript plan;
    int listener = -1;
    int listeningPort = 0;
    std::string got;
    std::thread worker;
};

}  // namespace mprTest
