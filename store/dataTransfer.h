#pragma once
// One short-lived TCP connection to the game server: the connect and close functions with their
// stage codes, and the connection object with its receive buffer that the exchanges read replies
// from. Every exchange opens its own connection, makes one request, reads the reply and closes.
#include <chrono>
#include <cstdint>
#include <string>

#include "store/mprProtocol.h"
#include "platform/socket.h"

// Ports of the game server.
constexpr int accountPort = 3493;   // login, activation, password recovery, sign-up
constexpr int submitPort = 3492;    // submit and update
constexpr int syncPort = 3494;      // action sync

// How far a connect attempt got; closeConnection releases what it created. On this platform there
// is no socket library to start, so stage 1 does not occur.
enum connectStage : int {
    stageLibraryFailed = 1,
    stageSocketFailed = 2,
    stageConnectFailed = 3,
    stageConnected = 99999,
};

// A silent server ends an exchange with an error after these times instead of freezing the window.
constexpr int defaultConnectTimeoutMs = 10000;
constexpr int defaultTransferTimeoutMs = 30000;
// A whole exchange that started a deadline (the account exchanges of the login and sign-up pages)
// ends by then however the bytes trickle in: the per-receive time-out alone lets a server that
// sends a byte every few seconds hold the window for as long as it likes.
constexpr int defaultExchangeDeadlineMs = 30000;

// Connects to the address (dotted IPv4) and port; returns the stage code. A socket whose connect
// failed is closed here already, so nothing is left open behind stage 3.
int connectToServer(platform::socketHandle& s, const char* address, int port);
// Closes the socket when the stage is stageConnected.
void closeConnection(platform::socketHandle& s, int stage);

// Test seams: a connection to one of the three server ports goes to the loopback address and
// toPort instead (0 ends the redirection); and shorter time-outs (0 restores the defaults).
void redirectServerPort(int port, int toPort);
void setConnectionTimeouts(int connectMs, int transferMs);
void setExchangeDeadline(int ms);
int exchangeDeadlineMs();

class dataTransfer {
public:
    dataTransfer() = default;
    ~dataTransfer();   // closes a connection that was left open
    dataTransfer(const dataTransfer&) = delete;
    dataTransfer& operator=(const dataTransfer&) = delete;

    // Empties the buffer, marks the object connected and connects to the server address (a build
    // setting) on the port; returns the stage code. The receive limit and the deadline start
    // afresh.
    int connect(int port);
    void close(int stage);
    bool isConnected() const { return connected; }

    // Sends the whole text, looping over partial sends; the byte count, or -1.
    int sendText(const std::string& text);
    // One receive into the buffer (receiveMore); true when bytes arrived. After startDeadline a
    // receive waits at most until the deadline, and none starts after it.
    bool receive(const char* tag, std::string* errorText);
    // The buffer may hold up to bytes (receiveBufferSize until the next connect): for a reply part
    // that must be complete before it is read and can be longer than the usual buffer.
    void setReceiveLimit(std::size_t bytes) { receiveLimit = bytes; }
    // Every later receive of this connection, the file bytes included, ends by ms from now.
    void startDeadline(int ms);
    void consume(std::size_t n) { consumeBuffer(buffer, n); }
    int32_t getFill() const { return static_cast<int32_t>(buffer.size()); }
    void clearBuffer() { buffer.clear(); }
    // The received bytes not yet consumed, for the readers of mprProtocol.h.
    std::string& received() { return buffer; }
    platform::socketHandle getSocket() const { return socket; }

    // A counted integer of the given width, receiving until it is complete ("RecvCompSubmit");
    // -1 when a receive fails or the field is malformed. The field is consumed.
    int32_t readCountedInt(int32_t width);
    // Ten decimal digits as one number (the server clock); -1 when a receive fails or a
    // character is not a digit. The ten characters are consumed.
    int64_t readTenDigits();

    int sendFile(const std::string& name, const std::string& folder);
    // Receives until a complete file header is at the front of the buffer.
    bool receiveFileHeader(const char* tag, std::string* errorText);
    // Receives a whole file whose header is buffered, within the deadline; true when it was saved.
    bool receiveFile(const std::string& folder, const char* localName);
    // One step of a file received in slices: the first reads the header and takes the buffered
    // bytes, each later one receives one chunk. True while no step failed.
    bool continueFile(fileTransferInfo& info, const std::string& folder, const char* localName);

    // Appends the login fields of the submit and update requests: the club id and the game number
    // as counted integers, then the scrambled user name and password with two-digit lengths.
    // False (nothing appended) when a value cannot be carried by its field.
    static bool appendLoginFields(std::string& text, int32_t clubId, int32_t gameNumber,
                                  const std::string& userName, const std::string& password);

private:
    // Before a receive under a deadline: false, with the error text, once it has passed; else the
    // socket's time-out is cut to the time left (cut tells whether that is shorter than usual).
    bool withinDeadline(const char* tag, std::string* errorText, bool* cut);
    void reportDeadline(const char* tag, std::string* errorText);

    bool connected = false;
    int stage = 0;
    std::string buffer;
    std::size_t receiveLimit = receiveBufferSize;
    bool deadlineSet = false;
    std::chrono::steady_clock::time_point deadline;
    platform::socketHandle socket = platform::noSocket;
};

// Reads a reply header, receiving until it is complete, and consumes it with its status digit.
// Returns the status digit (0-9), replyLost when a receive failed (its error text set), or
// replyMalformed.
constexpr int replyLost = -1;
constexpr int replyMalformed = -2;
int receiveReplyHeader(dataTransfer& link, const char* tag, std::string* errorText);
// Receives until at least one byte is buffered and returns it without consuming it; replyLost
// when a receive failed.
int receiveStatusLetter(dataTransfer& link, const char* tag, std::string* errorText);
