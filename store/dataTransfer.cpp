// Sections: connect and close - dataTransfer - reply helpers
#include "store/dataTransfer.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "model/gameText.h"
#include "model/utility.h"
#include "platform/platform.h"

namespace {

// The sync worker connects from its own thread, so the seams are atomics.
std::atomic<int> redirectedAccountPort{0};
std::atomic<int> redirectedSubmitPort{0};
std::atomic<int> redirectedSyncPort{0};
// The time-outs start at the defaults; the setters below store a default again for any value that
// is not positive.
std::atomic<int> connectTimeoutMs{defaultConnectTimeoutMs};
std::atomic<int> transferTimeoutMs{defaultTransferTimeoutMs};
std::atomic<int> deadlineMs{defaultExchangeDeadlineMs};

// Only the three server ports have a redirection seam; any other port gets null, so
// connectToServer and redirectServerPort leave it as it is.
std::atomic<int>* redirectionOf(int port)
{
    switch (port) {
    case accountPort: return &redirectedAccountPort;
    case submitPort: return &redirectedSubmitPort;
    case syncPort: return &redirectedSyncPort;
    default: return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- connect and close

int connectToServer(platform::socketHandle& s, const char* address, int port)
{
    // A nonzero redirection replaces both the address and the port: a redirected syncPort set to
    // 5000 connects to loopback port 5000. Zero leaves the requested address and port.
    if (std::atomic<int>* redirection = redirectionOf(port)) {
        if (int to = redirection->load()) {
            address = "127.0.0.1";
            port = to;
        }
    }
    s = platform::openStreamSocket();
    if (s == platform::noSocket)
        return stageSocketFailed;
    // A failed connect or a failed time-out setting both end at stageConnectFailed. The error
    // number is read before the socket is closed, so that the close cannot replace it.
    if (!platform::connectStream(s, address, port, connectTimeoutMs.load()) ||
        !platform::setTransferTimeout(s, transferTimeoutMs.load())) {
        int cause = platform::socketErrorNumber();
        platform::closeSocket(s);
        s = platform::noSocket;
        errno = cause;   // the caller shows the connect's error number
        return stageConnectFailed;
    }
    return stageConnected;
}

void closeConnection(platform::socketHandle& s, int stage)
{
    // Only stageConnected leaves an open socket; at the earlier stages connectToServer has already
    // closed it or never made one.
    if (stage > stageConnectFailed && s != platform::noSocket) {
        platform::closeSocket(s);
        s = platform::noSocket;
    }
}

void redirectServerPort(int port, int toPort)
{
    if (std::atomic<int>* redirection = redirectionOf(port))
        redirection->store(toPort);
}

void setConnectionTimeouts(int connectMs, int transferMs)
{
    // For example, setConnectionTimeouts(0, 5000) gives a 10000 ms connect time-out and a 5000 ms
    // transfer time-out.
    connectTimeoutMs.store(connectMs > 0 ? connectMs : defaultConnectTimeoutMs);
    transferTimeoutMs.store(transferMs > 0 ? transferMs : defaultTransferTimeoutMs);
}

void setExchangeDeadline(int ms)
{
    deadlineMs.store(ms > 0 ? ms : defaultExchangeDeadlineMs);
}

int exchangeDeadlineMs()
{
    return deadlineMs.load();
}

// ---------------------------------------------------------------- dataTransfer

dataTransfer::~dataTransfer()
{
    // Closes with the stage that connect stored.
    if (connected)
        close(stage);
}

int dataTransfer::connect(int port)
{
    // The object is marked connected even when the connect fails, so close and the destructor
    // still run and reset the stage.
    buffer.clear();
    receiveLimit = receiveBufferSize;
    deadlineSet = false;
    connected = true;
    stage = connectToServer(socket, platform::serverAddress(), port);
    return stage;
}

void dataTransfer::startDeadline(int ms)
{
    deadlineSet = true;
    // The deadline is measured on the steady clock, so changes to the wall clock do not move it.
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

bool dataTransfer::withinDeadline(const char* tag, std::string* errorText, bool* cut)
{
    if (cut)
        *cut = false;
    if (!deadlineSet)
        return true;
    using namespace std::chrono;
    // Once no time is left, errno becomes ETIMEDOUT, the error text takes the "RecvErr (tag)
    // (ErrNo:n)" form, and no receive starts.
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) {
        errno = ETIMEDOUT;
        if (errorText) {
            char line[160];
            std::snprintf(line, sizeof line, "RecvErr (%s) (ErrNo:%i)\n", tag ? tag : "", ETIMEDOUT);
            *errorText = line;
        }
        return false;
    }
    // The socket's time-out becomes the smaller of the time left and the transfer time-out. With
    // 4000 ms left and 30000 ms configured, it is set to 4000 and cut is true; with 50000 ms left,
    // it is set to 30000 and cut is false.
    const int transfer = transferTimeoutMs.load();
    if (cut)
        *cut = left < transfer;
    return platform::setTransferTimeout(socket, left < transfer ? static_cast<int>(left) : transfer);
}

// A wait the deadline cut short is reported as the deadline, not as a silent server.
void dataTransfer::reportDeadline(const char* tag, std::string* errorText)
{
    // Moving the deadline to now sends withinDeadline into its expired branch, which sets errno
    // and the error text. Every later receive on this connection then fails at once.
    deadline = std::chrono::steady_clock::now();
    withinDeadline(tag, errorText, nullptr);
}

void dataTransfer::close(int stageCode)
{
    // Marked unconnected first, so the destructor does not close a second time.
    connected = false;
    closeConnection(socket, stageCode);
    // A stage code other than the one connect returned must not leave the socket behind.
    if (socket != platform::noSocket) {
        platform::closeSocket(socket);
        socket = platform::noSocket;
    }
    stage = 0;
}

int dataTransfer::sendText(const std::string& text)
{
    if (!sendAll(socket, text.data(), text.size()))
        return -1;
    return static_cast<int>(text.size());
}

bool dataTransfer::receive(const char* tag, std::string* errorText)
{
    bool cut = false;
    if (!withinDeadline(tag, errorText, &cut))
        return false;
    if (receiveMore(socket, buffer, tag, errorText, receiveLimit))
        return true;
    const int failure = platform::socketErrorNumber();
    // A time-out on a wait that the deadline had shortened is reported as the deadline, replacing
    // the error text of receiveMore.
    if (cut && (failure == EAGAIN || failure == EWOULDBLOCK))
        reportDeadline(tag, errorText);
    return false;
}

int32_t dataTransfer::readCountedInt(int32_t width)
{
    for (;;) {
        // Zero means the field is malformed, a positive value means it is complete, and a negative
        // value means more bytes are needed.
        int32_t measured = measureCountedFields(buffer, 1, width);
        if (measured == 0)
            return -1;
        if (measured > 0)
            break;
        if (!receive("RecvCompSubmit", nullptr))
            return -1;
    }
    int32_t value = 0;
    // The global reader does the parsing and consumes the field.
    if (!::readCountedInt(value, buffer, width, "Error getting integer value", nullptr))
        return -1;
    return value;
}

int64_t dataTransfer::readTenDigits()
{
    // The ten characters are consumed only when every one of them is a digit.
    while (buffer.size() < 10)
        if (!receive("RecvCompSubmit", nullptr))
            return -1;
    int64_t value = parseDigitRange(buffer, 0, 9);
    if (value < 0)
        return -1;
    consume(10);
    return value;
}

int dataTransfer::sendFile(const std::string& name, const std::string& folder)
{
    return ::sendFile(name, socket, folder);
}

bool dataTransfer::receiveFileHeader(const char* tag, std::string* errorText)
{
    while (findFileHeaderEnd(buffer) < 0)
        if (!receive(tag, errorText))
            return false;
    return true;
}

bool dataTransfer::receiveFile(const std::string& folder, const char* localName)
{
    // Sliced, so that every chunk is bounded by the deadline.
    fileTransferInfo file;
    if (!::receiveFile(buffer, socket, folder, localName, &file))
        return false;
    // The deadline is checked before each chunk, so a trickling file cannot outlast it.
    while (!file.isComplete()) {
        bool cut = false;
        if (!withinDeadline(nullptr, nullptr, &cut))
            return false;
        if (!file.receiveChunk()) {
            const int failure = platform::socketErrorNumber();
            if (cut && (failure == EAGAIN || failure == EWOULDBLOCK))
                reportDeadline(nullptr, nullptr);
            return false;
        }
    }
    return file.save();
}

bool dataTransfer::continueFile(fileTransferInfo& info, const std::string& folder, const char* localName)
{
    // Unlike receiveFile, the slices check no deadline here; the caller paces them.
    if (!info.started)
        return ::receiveFile(buffer, socket, folder, localName, &info);
    return info.receiveChunk();
}

bool dataTransfer::appendLoginFields(std::string& text, int32_t clubId, int32_t gameNumber,
                                     const std::string& userName, const std::string& password)
{
    // The user name and password are scrambled in copies, and the fields are built apart, so a
    // failure leaves text untouched.
    std::string user = userName;
    std::string secret = password;
    scrambleText(user);
    scrambleText(secret);
    std::string fields;
    if (!appendCountedInt(fields, clubId) || !appendCountedInt(fields, gameNumber) ||
        !appendShortCountedText(fields, user) || !appendShortCountedText(fields, secret))
        return false;
    text += fields;
    return true;
}

// ---------------------------------------------------------------- reply helpers

int receiveReplyHeader(dataTransfer& link, const char* tag, std::string* errorText)
{
    int32_t status;
    // A negative result from checkCompletion means the header is incomplete, zero means it is
    // malformed, and a positive value is the offset of the status digit. With 5, for example, the
    // digit is at index 5 and six bytes are consumed.
    while ((status = checkCompletion(link.received())) < 0)
        if (!link.receive(tag, errorText))
            return replyLost;
    if (status == 0)
        return replyMalformed;
    int digit = link.received()[static_cast<std::size_t>(status)] - '0';
    link.consume(static_cast<std::size_t>(status) + 1);
    return digit;
}

int receiveStatusLetter(dataTransfer& link, const char* tag, std::string* errorText)
{
    while (link.getFill() < 1)
        if (!link.receive(tag, errorText))
            return replyLost;
    // The byte is returned as unsigned, so a letter never coincides with the negative replyLost.
    return static_cast<unsigned char>(link.received()[0]);
}
