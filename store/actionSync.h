#pragma once
// The action sync: while a game is open the client keeps its copy of the game's manager actions up
// to date in the background. The scheduler (pollActionSync, from the main loop's idle step) merges
// what the last download brought, compares the server's checksum of all actions with its own, and
// every syncInterval milliseconds (or at once after a mismatch) starts one worker thread that
// downloads the actions newer than the newest one held (request 20 on port 3494). The same
// framing uploads the manager's new actions when he submits (request 21).
//
// What the worker shares with the main thread is atomic or guarded: it reads only the copies in
// its updParameters, writes its results through atomics, hands the decoded actions over through a
// locked inbox, and clears the busy flag last. The store owns the thread and waits for it (or
// stops it) before anything the worker writes to goes away.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/socket.h"

class dataTransfer;
class minne;
class qvAction;

// Result codes of a run (minne::syncResult) and of an upload.
namespace syncCode {
constexpr int32_t ok = 0;
constexpr int32_t noConnection = 1;
constexpr int32_t fetchNotSent = 2;
constexpr int32_t uploadHeaderNotSent = 3;
constexpr int32_t uploadPieceNotSent = 4;
constexpr int32_t uploadLastPieceNotSent = 5;
constexpr int32_t countMalformed = 6;
constexpr int32_t actionTextCut = 7;
constexpr int32_t actionTextMalformed = 8;
constexpr int32_t completionCut = 9;
constexpr int32_t completionMalformed = 10;
constexpr int32_t completionStatusWrong = 11;
constexpr int32_t statusLetterCut = 12;
constexpr int32_t refusedO = 20;
constexpr int32_t refusedE = 21;
constexpr int32_t refusedOther = 22;
constexpr int32_t newDataWaiting = 23;     // the server requires a data update
constexpr int32_t checksumMalformed = 24;
constexpr int32_t checksumMismatch = 25;   // set by the scheduler after a merge
constexpr int32_t serverTimeMalformed = 26;
// The run went through, but action texts whose values this client cannot take were stepped
// over; the checksum resync notices what they leave out.
constexpr int32_t actionsSkipped = 27;
// The run was stopped because the store goes (leaving the game, shutting down).
constexpr int32_t cancelled = 28;
}  // namespace syncCode

// Whether a sync result lets the client go on as connected: success, new data waiting, or
// records stepped over.
bool isSyncResultUsable(int32_t result);

// Sync states (minne::syncState).
namespace syncStates {
constexpr int32_t inStep = 1;
constexpr int32_t resyncRequested = 2;
constexpr int32_t outOfStep = 3;
}  // namespace syncStates

// Modes of request 20.
constexpr int32_t syncModePeriodic = 1;
constexpr int32_t syncModeFirst = 2;     // the first sync after login
constexpr int32_t syncModeResync = 3;    // download every action again

// The most actions one upload carries: its count field has three digits.
constexpr int32_t uploadBatchLimit = 999;
// Every piece of an upload is shorter than this.
constexpr int32_t uploadPieceLimit = 1024;

// The actions the worker decoded, handed to the main thread under a lock.
class actionInbox {
public:
    actionInbox() = default;
    ~actionInbox();
    actionInbox(const actionInbox&) = delete;
    actionInbox& operator=(const actionInbox&) = delete;

    void append(qvAction* action);
    // The whole list in arrival order; the inbox is empty afterwards. The caller owns it.
    qvAction* takeAll();
    bool isEmpty() const;

private:
    mutable std::mutex lock;
    qvAction* head = nullptr;
    qvAction* tail = nullptr;
};

// Lets the main thread stop a run: the worker registers its socket while it is connected, and a
// stop shuts that socket down so that a blocked receive returns at once.
class syncStopper {
public:
    void reset();
    // False when a stop came first: the caller closes and gives up.
    bool registerSocket(platform::socketHandle s);
    void unregisterSocket();
    void stop();
    bool isStopped() const { return stopped.load(); }

private:
    std::mutex lock;
    platform::socketHandle socket = platform::noSocket;
    std::atomic<bool> stopped{false};
};

// The parameters of one run, made from the store just before it, owned by the run and deleted at
// its end. The pointers lead into the store, which outlives the run.
struct updParameters {
    std::atomic<bool>* busyFlag = nullptr;
    std::atomic<int32_t>* result = nullptr;
    actionInbox* received = nullptr;
    int32_t week = 0;
    int32_t season = 0;
    int32_t clubId = 0;
    int32_t gameNumber = 0;
    int32_t lastActionId = 0;
    int32_t lastActionStamp = 0;
    std::atomic<int32_t>* serverChecksum = nullptr;
    std::atomic<int32_t>* serverTimeOffset = nullptr;
    int32_t syncState = syncStates::inStep;
    bool firstSync = false;
    // The (turn stamp, id) of the own club's auction listings held: a bid names its auction by
    // these alone, and a new bid on one of them needs the manager's attention.
    std::vector<std::pair<int32_t, int32_t>> ownAuctions;
    std::atomic<int32_t>* skippedRecords = nullptr;   // texts stepped over in the last run
    syncStopper* stopper = nullptr;                   // null: the run cannot be stopped
};

// The scheduler; loginMode as the application state has it.
void pollActionSync(minne* store, bool loginMode);
// Merges the received actions into the store's three server lists and compares the checksums
// (the first step of pollActionSync); nothing while a worker runs.
void mergeReceivedActions(minne& store);
updParameters* newSyncParameters(minne& store);
// The worker's body: connect, fetch, close, clear the busy flag, delete the parameters. Returns 0.
int syncThreadMain(updParameters* parameters);
// One run on the calling thread (the login road and the submit): waits for a worker that runs
// and keeps the scheduler from starting one meanwhile. Returns the run's result code.
int32_t runSyncHere(minne& store);

int32_t fetchActions(dataTransfer& link, updParameters* parameters);
int32_t readReplyStatus(dataTransfer& link);
// The request header and the common fields: week, season, club id and game number.
void buildSyncHeader(std::string& text, const updParameters* parameters, int32_t requestCode);

// The text of an action for the upload, or empty when the stream cannot carry it: its encoding
// fails, or the text would not decode back to one whole record.
std::string uploadTextOf(const qvAction& action);
// The texts concatenated and cut into the pieces an upload sends, each shorter than
// uploadPieceLimit: a piece goes out when the next text would make it reach the limit.
std::vector<std::string> uploadPieces(const std::vector<std::string>& texts);
// Sends one upload (request 21) of the texts on an open connection; at most uploadBatchLimit.
int32_t sendActions(dataTransfer& link, const updParameters* parameters, const std::vector<std::string>& texts);
// Uploads the texts in batches of at most uploadBatchLimit, each on its own connection to port
// 3494, in order, stopping at the first batch that fails. sentCount gets the number of texts of
// the batches that went out whole. Deletes the parameters. The result code of the last batch.
int32_t uploadActions(updParameters* parameters, const std::vector<std::string>& texts, int32_t& sentCount);
