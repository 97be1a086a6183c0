// POSIX implementation of the client sockets.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

socketHandle openStreamSocket()
{
    // Only IPv4 TCP sockets are made, matching connectStream, which accepts only dotted IPv4
    // addresses.
    int s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s < 0)
        return noSocket;
#ifdef SO_NOSIGPIPE
    // Where the system has SO_NOSIGPIPE, writing to a closed peer gives an error instead of a
    // broken-pipe signal; where it has MSG_NOSIGNAL instead, sendSome passes that flag on each
    // send.
    int on = 1;
    ::setsockopt(s, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return s;
}

bool connectStream(socketHandle s, const char* dottedAddress, int port, int timeoutMs)
{
    // Bad arguments are refused before any system call, with EINVAL set so socketErrorNumber still
    // gives a cause.
    if (s < 0 || !dottedAddress || port <= 0 || port > 65535) {
        errno = EINVAL;
        return false;
    }
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton returns 1 only for a dotted IPv4 address; a host name gives 0 and fails here.
    if (::inet_pton(AF_INET, dottedAddress, &address.sin_addr) != 1) {
        errno = EINVAL;
        return false;
    }

    // A non-blocking connect bounded by poll, then back to blocking for the exchange.
    int flags = ::fcntl(s, F_GETFL, 0);
    if (flags < 0 || ::fcntl(s, F_SETFL, flags | O_NONBLOCK) < 0)
        return false;
    int result = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // A non-blocking connect normally returns EINPROGRESS; one that completes at once (result 0)
    // skips the wait.
    if (result < 0 && errno == EINPROGRESS) {
        pollfd waiting{s, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&waiting, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        if (ready < 0)
            return false;
        int pending = 0;
        socklen_t length = sizeof pending;
        // Writability alone does not mean success: SO_ERROR holds the outcome of the connect, such
        // as a refusal, which is copied into errno.
        if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &pending, &length) < 0)
            return false;
        if (pending != 0) {
            errno = pending;
            return false;
        }
        result = 0;
    }
    if (result < 0)
        return false;
    // Restores the original flags, so later sends and receives block, bounded only by
    // setTransferTimeout.
    return ::fcntl(s, F_SETFL, flags) == 0;
}

bool setTransferTimeout(socketHandle s, int timeoutMs)
{
    timeval limit;
    // For example, 2500 ms gives 2 s and 500000 µs.
    limit.tv_sec = timeoutMs / 1000;
    limit.tv_usec = (timeoutMs % 1000) * 1000;
    return ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0 &&
           ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0;
}

int sendSome(socketHandle s, const void* data, std::size_t n)
{
#ifdef MSG_NOSIGNAL
    const int flags = MSG_NOSIGNAL;
#else
    const int flags = 0;
#endif
    if (n == 0)
        return 0;
    ssize_t sent;
    do {
        sent = ::send(s, data, n, flags);
    } while (sent < 0 && errno == EINTR);
    // A send of 0 bytes is also treated as failure, so a success is always at least 1 byte.
    if (sent <= 0)
        return -1;
    return static_cast<int>(sent);
}

int receiveSome(socketHandle s, void* out, std::size_t n)
{
    ssize_t got;
    do {
        got = ::recv(s, out, n, 0);
    } while (got < 0 && errno == EINTR);
    // 0 passes through as "peer closed"; a transfer time-out shows up as -1.
    if (got < 0)
        return -1;
    return static_cast<int>(got);
}

void shutdownSocket(socketHandle s)
{
    if (s >= 0)
        ::shutdown(s, SHUT_RDWR);
}

void closeSocket(socketHandle s)
{
    if (s >= 0)
        ::close(s);
}

int socketErrorNumber()
{
    return errno;
}

}  // namespace platform
