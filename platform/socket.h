#pragma once
// TCP client sockets for the server link: open, connect with a time-out, send, receive and
// close. A socket is a plain handle; the calls are blocking on the thread that owns the socket,
// never raise a signal, and report failures by their results with the cause in
// socketErrorNumber(), the run-time library's error number of the calling thread.
#include <cstddef>

namespace platform {

using socketHandle = int;
constexpr socketHandle noSocket = -1;

// A new IPv4 stream socket; noSocket when none could be created.
socketHandle openStreamSocket();

// Connects to a dotted IPv4 address. Waits at most timeoutMs; false when the address is not a
// dotted IPv4 address, the peer refused, or the time ran out.
bool connectStream(socketHandle s, const char* dottedAddress, int port, int timeoutMs);

// Every later receive (and send) on the socket gives up after timeoutMs without progress.
bool setTransferTimeout(socketHandle s, int timeoutMs);

// Sends some of the bytes: the number the system accepted (at least 1 when n is not 0), or -1. A peer that has
// closed the connection gives -1, never a broken-pipe signal.
int sendSome(socketHandle s, const void* data, std::size_t n);

// Receives at most n bytes: their number, 0 when the peer closed the connection, or -1 on an
// error or when the transfer time-out ran out.
int receiveSome(socketHandle s, void* out, std::size_t n);

// Ends both directions of the connection without releasing the handle: a receive blocked on it in
// another thread returns at once. The owner still closes it.
void shutdownSocket(socketHandle s);

void closeSocket(socketHandle s);

int socketErrorNumber();

}  // namespace platform
