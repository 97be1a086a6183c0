#pragma once
// The platform's client sockets over memory, for the harnesses of the server link: a "connection"
// hands out the bytes the harness gave as the server's side, in receives of a chosen size, and
// then reports that the server closed it. Sent bytes are accepted and dropped. Everything above
// the platform layer (the protocol readers, the connection object, the exchanges) runs as built.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The bytes every later receive takes from, at most chunk bytes (1 or more) per receive.
void serveBytes(const uint8_t* data, std::size_t size, std::size_t chunk);
// Bytes the client has not received yet.
std::size_t bytesNotReceived();

}  // namespace fuzz
