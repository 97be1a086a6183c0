/*
 * Replaces the platform socket calls with versions over memory. serveBytes sets a shared cursor
 * (served, servedLeft, servedChunk) that each receiveSome advances, and bytesNotReceived reports
 * what is left of it. Only the one fake handle works; any other makes sends and receives fail with
 * EBADF.
 */
#include "fuzz/fakeSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/socket.h"

namespace fuzz {

namespace {

const uint8_t* served = nullptr;
std::size_t servedLeft = 0;
std::size_t servedChunk = 1;
const platform::socketHandle fakeHandle = 1000;

}  // namespace

void serveBytes(const uint8_t* data, std::size_t size, std::size_t chunk)
{
    served = data;
    servedLeft = size;
    // A chunk of 0 becomes 1, so a receive with bytes left always moves forward.
    servedChunk = chunk > 0 ? chunk : 1;
}

std::size_t bytesNotReceived()
{
    return servedLeft;
}

}  // namespace fuzz

namespace platform {

socketHandle openStreamSocket()
{
    return fuzz::fakeHandle;
}

bool connectStream(socketHandle s, const char*, int, int)
{
    return s == fuzz::fakeHandle;
}

bool setTransferTimeout(socketHandle s, int)
{
    return s == fuzz::fakeHandle;
}

int sendSome(socketHandle s, const void*, std::size_t n)
{
    if (s != fuzz::fakeHandle) {
        errno = EBADF;
        return -1;
    }
    // A send of more than 1 << 20 bytes reports a partial write.
    return static_cast<int>(std::min<std::size_t>(n, 1 << 20));
}

int receiveSome(socketHandle s, void* out, std::size_t n)
{
    if (s != fuzz::fakeHandle) {
        errno = EBADF;
        return -1;
    }
    // Example: n 4096, chunk 5, 3 bytes left gives 3; once nothing is left the receive returns 0.
    std::size_t part = std::min({n, fuzz::servedChunk, fuzz::servedLeft});
    if (part > 0)
        std::memcpy(out, fuzz::served, part);
    fuzz::served += part;
    fuzz::servedLeft -= part;
    return static_cast<int>(part);
}

void closeSocket(socketHandle) {}

int socketErrorNumber()
{
    return errno;
}

}  // namespace platform
