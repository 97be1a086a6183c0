#pragma once
// The MPR protocol: ASCII words without separators that frame requests, replies and files,
// numbers in decimal digits and texts behind a decimal length, and whole files behind a small
// text header.
//
// Every reader works on a receive buffer (a std::string whose size is the fill count) holding the
// bytes received and not yet consumed; the finders search it from its start, so a reader consumes
// each part of a reply as soon as it has read it. Everything in the buffer came from the server:
// every length and count is checked against the bytes present and against its encoding before it
// is used.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/digitFields.h"
#include "platform/socket.h"

// ---- Words, sizes and limits --------------------------------------------------------------
constexpr const char* mprCompWord = "MPRCOMP";      // begins a request and a reply header
constexpr const char* mprEndWord = "MPREND";        // ends every header, file request and count
constexpr const char* mprHeadWord = "MPRHEAD";      // begins a file header
constexpr const char* mprNameEndWord = "TE";        // ends a file name
constexpr const char* mprRequestWord = "MPRREQ";    // begins a file request
constexpr const char* mprFileCountWord = "MPRFCOUNT";

// The largest fill of a receive buffer; one receive takes at most receiveChunkLimit bytes.
constexpr int32_t receiveBufferSize = 2048;
constexpr int32_t receiveChunkLimit = 1023;
// Files move in chunks of at most this many bytes.
constexpr int32_t fileChunkSize = 1024;
// No game file comes near this; a larger announced size is refused before anything is kept.
constexpr int64_t maxTransferFileSize = 64LL * 1024 * 1024;

// Request codes.
enum mprRequest : int32_t {
    requestRecoverPassword = 0,
    requestSubmit = 1,
    requestUpdate = 2,
    requestCheckUsername = 4,
    requestAvailableTeams = 5,
    requestCheckLogin = 6,
    requestAddUser = 7,
    requestReserveTeam = 8,
    requestCheckActivation = 9,
    requestDownloadActions = 20,
    requestUploadActions = 21,
};

// The six-digit peer-check number of every request and reply header (build setting).
const char* mprPeerNumber();

// ---- Finders and measures (none changes the text) -----------------------------------------
// Index of the first occurrence of word; -1 when absent.
int32_t findText(const char* word, const std::string& text);
// When word occurs and the first "MPREND" of the text lies behind it: the index just behind that
// "MPREND"; else -1.
int32_t findHeaderEnd(const char* word, const std::string& text);
int32_t findFileHeaderEnd(const std::string& text);
int32_t findFileCountEnd(const std::string& text);
// The three digits in front of the "MPREND" that ends a file count (end from findFileCountEnd);
// -1 when they are not digits.
int32_t readFileCount(const std::string& text, int32_t end);
// Reply header test: -1 incomplete, 0 bad (another peer number, or no digit behind "MPREND"),
// else the index of the status digit.
int32_t checkCompletion(const std::string& text);

// ---- Writers ------------------------------------------------------------------------------
// Starts a new request: the header with the request code replaces the text.
void buildRequestHeader(std::string& text, int32_t requestCode);
// Starts a file request of a kind (1 the standard files, 2 the named files).
void buildFileRequest(std::string& text, int32_t kind);
// "%02d" of the length, the name and "TE"; false (nothing appended) when the name is empty or
// longer than two digits can say.
bool appendFileName(std::string& text, const std::string& name);
void appendEndWord(std::string& text);
// A file header for an open file (its size measured by seeking to its end) replaces the text;
// returns the size, or -1 when the file cannot be measured or the name cannot be written.
int64_t buildFileHeader(std::string& text, const std::string& name, std::FILE* file);

// ---- Buffer readers -----------------------------------------------------------------------
// One receive of at most receiveChunkLimit bytes, never filling the buffer past limit bytes. False
// on a socket error, a time-out, a closed connection or a full buffer, with the error text (when
// given) set to "RecvErr (tag) (ErrNo:n)\n" or "ConnectionLost (tag) (ErrNo:n)\n"; n is the error
// of the receive itself (0 for a connection the server closed), never one left by an earlier call.
bool receiveMore(platform::socketHandle s, std::string& buffer, const char* tag, std::string* errorText,
                 std::size_t limit = receiveBufferSize);

// Sends all bytes, looping over partial sends; false when the connection failed.
bool sendAll(platform::socketHandle s, const void* data, std::size_t n);

// ---- File transfer ------------------------------------------------------------------------
// A name a received file may be saved under: 1 to 99 characters of letters, digits, '.', '_'
// and '-', neither "." nor holding "..". Anything else could leave the game folder.
bool isPlainFileName(const std::string& name);
// A name of the files only the client writes in a game folder: the identity file, the pending and
// the unsent actions, and a turn sheet ("TS" + club id + ".RFC"), in any letter case. A download
// never replaces them: the manager's work would be lost.
bool isClientOwnFileName(const std::string& name);

// One file being received.
class fileTransferInfo {
public:
    fileTransferInfo() = default;

    // One receive of at most min(1024, size - received) bytes into the data; false when the
    // connection failed. Never reads beyond the file, so the next header stays in the socket.
    bool receiveChunk();
    bool isComplete() const { return received >= size; }
    // Writes the data to the path through a temporary name; false when it could not.
    bool save();
    platform::socketHandle getSocket() const { return socket; }
    void setSocket(platform::socketHandle s) { socket = s; }
    int64_t getSize() const { return size; }
    void allocate(int64_t bytes);

    int64_t received = 0;
    bool started = false;
    std::string path;          // folder and local name
    std::string displayName;   // the local name (the header's name unless the caller gave one)
    bool ownFileRefused = false;   // the header named a file only the client writes (displayName)
    std::vector<char> data;    // grows as the bytes arrive

private:
    platform::socketHandle socket = platform::noSocket;
    int64_t size = 0;
};

// Send results.
enum sendFileResult : int {
    fileSent = 0,
    fileNotOpened = 1,
    fileHeaderNotSent = 2,
    fileChunkNotSent = 3,
    fileNameForbidden = 4,
};
int sendFile(const std::string& name, platform::socketHandle s, const std::string& folder);

// Reads the file header at the front of the buffer (callers wait for findFileHeaderEnd) and takes
// the bytes already buffered. A header name that is not a plain file name, a size that is not a
// number or above maxTransferFileSize, a name of the client's own files (isClientOwnFileName),
// or a header not all present fails before anything is kept; with a local name the header's name is only shown, never used as a path. Without info
// (whole-file mode) the file is received to its end and saved; with info (sliced mode) the result
// is true once the header was read, and the caller goes on with receiveChunk and save.
bool receiveFile(std::string& buffer, platform::socketHandle s, const std::string& folder,
                 const char* localName, fileTransferInfo* info);
