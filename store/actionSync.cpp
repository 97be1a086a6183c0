// Sections: inbox and stopper - scheduler and merge - the run - download - upload
#include "store/actionSync.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "model/actionDigitStream.h"
#include "model/digitFields.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "platform/platform.h"
#include "store/dataTransfer.h"
#include "store/minne.h"

// True for the three results after which a run's outcome can be used: plain success, the server's
// 'N' (newDataWaiting), and a download that stepped over some records. Every other code counts as
// a failed run.
bool isSyncResultUsable(int32_t result)
{
    return result == syncCode::ok || result == syncCode::newDataWaiting || result == syncCode::actionsSkipped;
}

// ---------------------------------------------------------------- inbox and stopper

actionInbox::~actionInbox() { freeActions(head); }

// A null action is ignored. The action's next link is cleared before taking the lock, so it always
// joins as a one-element chain. Keeping the tail makes each append constant time while the worker
// fills the inbox and the main thread drains it.
void actionInbox::append(qvAction* action)
{
    if (!action) return;
    action->next = nullptr;
    std::lock_guard<std::mutex> hold(lock);
    if (tail)
        tail->next = action;
    else
        head = action;
    tail = action;
}

// Hands the whole chain to the caller, who then owns every action in it, and leaves the inbox
// empty. It returns nullptr when nothing was received.
qvAction* actionInbox::takeAll()
{
    std::lock_guard<std::mutex> hold(lock);
    qvAction* all = head;
    head = tail = nullptr;
    return all;
}

bool actionInbox::isEmpty() const
{
    std::lock_guard<std::mutex> hold(lock);
    return head == nullptr;
}

// Prepares the stopper for a new run by forgetting the last socket and clearing the stop flag.
// startSyncWorker calls it before each worker starts.
void syncStopper::reset()
{
    std::lock_guard<std::mutex> hold(lock);
    socket = platform::noSocket;
    stopped.store(false);
}

// Checking the flag and storing the socket under the same lock that stop() takes means one of two
// things happens: either the stop sees this socket, or this registration sees the stop and returns
// false, so the run does not go on.
bool syncStopper::registerSocket(platform::socketHandle s)
{
    std::lock_guard<std::mutex> hold(lock);
    if (stopped.load()) return false;
    socket = s;
    return true;
}

// Called before the link closes its socket, so a later stop() finds no handle to shut down.
void syncStopper::unregisterSocket()
{
    std::lock_guard<std::mutex> hold(lock);
    socket = platform::noSocket;
}

// The flag is set before any socket is touched, so every later registerSocket fails even when no
// socket is registered yet.
void syncStopper::stop()
{
    std::lock_guard<std::mutex> hold(lock);
    stopped.store(true);
    // The worker closes the socket only after unregistering it under this lock, so the handle
    // cannot name another connection here.
    if (socket != platform::noSocket) platform::shutdownSocket(socket);
}

// ---------------------------------------------------------------- the store's worker

void minne::startSyncWorker(updParameters* parameters)
{
    // A worker that cleared its flag may still be on its last lines.
    if (syncWorker.joinable()) syncWorker.join();
    // The reset and the stopper pointer must both be in place before the thread starts, because
    // the worker registers its socket through parameters->stopper.
    syncStop.reset();
    parameters->stopper = &syncStop;
    // The worker owns parameters from here on; syncThreadMain deletes them when it ends.
    syncWorker = std::thread(syncThreadMain, parameters);
}

void minne::waitForSync()
{
    // Joins without stopping, so it returns only once a running sync has finished on its own.
    if (syncWorker.joinable()) syncWorker.join();
}

void minne::stopSync()
{
    // With no worker this does nothing. Otherwise it requests the stop and joins, so on return the
    // worker has stored its result, which is cancelled when the stop was seen.
    if (!syncWorker.joinable()) return;
    syncStop.stop();
    syncWorker.join();
}

// ---------------------------------------------------------------- scheduler and merge

namespace {

// Actions of these types go to the auction list, which is index 1 in mergeReceivedActions.
bool isAuctionListType(int32_t type)
{
    return type == actionType::putUpForAuction || type == actionType::auctionBid ||
           type == actionType::auctionSold || type == actionType::auctionClosed ||
           type == actionType::playerAuctionEndNotice;
}

// The stamp is season*100+week: season 12, week 7 gives 1207. It is 0 without gameInfo, and the
// merge then marks nothing read by stamp.
int32_t currentStampOf(const minne& store)
{
    return store.gameInfo ? store.gameInfo->getSeason() * 100 + store.gameInfo->getWeek() : 0;
}

// Folds the checksum of every held action in all three lists with addChecksum. The merge compares
// the result with the checksum the server sent in the last download.
int32_t clientChecksum(const minne& store)
{
    int32_t sum = 0;
    for (const qvAction* list : {store.generalActions, store.auctionActions, store.listingActions})
        for (const qvAction* a = list; a; a = a->next) sum = addChecksum(sum, a->getChecksum());
    return sum;
}

}  // namespace

// Nothing is merged while a worker is busy, so the lists are only joined with a finished download,
// whose server checksum is already stored.
void mergeReceivedActions(minne& store)
{
    if (store.syncBusy.load(std::memory_order_acquire)) return;
    // With nothing received, the lists and the sync state stay as they are.
    qvAction* received = store.receivedActions.takeAll();
    if (!received) return;
    const int32_t stamp = currentStampOf(store);
    // The lists' tails are found once: a download of thousands of actions appends in one pass,
    // within the idle step's budget, instead of walking the list for every action.
    qvAction* tails[3] = {lastAction(store.generalActions), lastAction(store.auctionActions),
                          lastAction(store.listingActions)};
    qvAction** heads[3] = {&store.generalActions, &store.auctionActions, &store.listingActions};
    while (received) {
        qvAction* a = received;
        received = a->next;
        a->next = nullptr;
        // Actions from an earlier turn are marked read: with stamp 1207, an action stamped 1206 is
        // read, one stamped 1207 is not.
        if (!a->isRead() && stamp != 0 && a->getTurnStamp() < stamp) a->setRead(true);
        // The list index is 1 for auction types, 2 for setTransferStatus and 0 for the rest; it
        // selects both heads[] and tails[].
        const int list = isAuctionListType(a->getType())                   ? 1
                         : a->getType() == actionType::setTransferStatus ? 2
                                                                           : 0;
        // appendReplacingListing returns the list's new head. The tail is still set to the new
        // action below, as the appended action ends the list.
        if (a->getType() == actionType::setTransferStatus || a->getType() == actionType::putUpForAuction) {
            // A listing first frees the older listings of the same player.
            *heads[list] = appendReplacingListing(*heads[list], a);
        } else if (tails[list]) {
            tails[list]->next = a;
        } else {
            *heads[list] = a;
        }
        tails[list] = a;
    }
    // When the lists match the server, the state becomes inStep and the pending count and last
    // known action are refreshed.
    if (clientChecksum(store) == store.serverChecksum.load()) {
        store.syncState = syncStates::inStep;
        store.recountPendingActions(nullptr);
        store.updateLastKnownAction();
    } else if (store.syncState == syncStates::inStep) {
        store.clearServerActions();
        store.updateLastKnownAction();
        store.syncState = syncStates::resyncRequested;
    } else {
        store.syncState = syncStates::outOfStep;
        store.syncResult.store(syncCode::checksumMismatch);
        // Still the newest action held: the periodic runs go on from it instead of downloading
        // everything again into the lists, where it would stand twice.
        store.recountPendingActions(nullptr);
        store.updateLastKnownAction();
    }
}

// Each call first merges whatever the last run delivered, then starts a new run on a worker when
// one is due. In login mode or without a store it does nothing.
void pollActionSync(minne* store, bool loginMode)
{
    if (loginMode || !store) return;
    mergeReceivedActions(*store);
    // A run needs a user name and sync enabled, and no run may be busy.
    if (store->userName.empty() || !store->syncEnabled || store->syncBusy.load(std::memory_order_acquire)) return;
    const int64_t now = platform::milliseconds();
    const int64_t started = store->syncStartedAt;
    // A run is due when none has started yet (started < 0), when the clock went back, when the
    // interval has passed, or when a resync was requested. With interval 60000, start 1000 and now
    // 61500, 60500 > 60000, so a run is due.
    const bool due = started < 0 || now < started || now - started > store->syncInterval ||
                     store->syncState == syncStates::resyncRequested;
    if (!due) return;
    // syncBusy is set here on the main thread before the worker exists, so the next poll cannot
    // start a second run. The worker clears it as its last write.
    store->syncStartedAt = now;
    store->syncBusy.store(true);
    ++store->syncCount;
    store->startSyncWorker(newSyncParameters(*store));
}

// Builds a snapshot of the store for the worker. The worker gets plain copies of values, and
// pointers only to atomics and to the inbox, which has its own lock; it never gets the action
// lists.
updParameters* newSyncParameters(minne& store)
{
    updParameters* p = new updParameters;
    p->busyFlag = &store.syncBusy;
    p->result = &store.syncResult;
    p->received = &store.receivedActions;
    // Without gameInfo, week and season keep the defaults of updParameters.
    if (store.gameInfo) {
        p->week = store.gameInfo->getWeek();
        p->season = store.gameInfo->getSeason();
    }
    p->clubId = store.ownClub ? store.ownClub->getId() : 0;
    p->gameNumber = store.gameNumber;
    p->lastActionId = store.lastActionId;
    p->lastActionStamp = store.lastActionStamp;
    p->serverChecksum = &store.serverChecksum;
    p->serverTimeOffset = &store.serverTimeOffset;
    p->syncState = store.syncState;
    // pollActionSync increments syncCount before building, so only the very first periodic run is
    // sent in first mode; runSyncHere does not increment it.
    p->firstSync = store.syncCount == 1;
    // The club's own auction listings, as (stamp, id) pairs, let concernsManager recognise bids on
    // them.
    for (const qvAction* a = store.auctionActions; a && store.ownClub; a = a->next)
        if (a->getType() == actionType::putUpForAuction && a->getClubId() == store.ownClub->getId())
            p->ownAuctions.emplace_back(a->getTurnStamp(), a->getId());
    p->skippedRecords = &store.syncSkipped;
    return p;
}

// Runs a sync on the calling thread. Periodic runs are held off, and any running worker is awaited
// first. syncThreadMain then deletes the parameters and clears syncBusy itself. The downloaded
// actions wait in the inbox until the next merge.
int32_t runSyncHere(minne& store)
{
    const bool wasEnabled = store.syncEnabled;
    store.syncEnabled = false;
    store.waitForSync();
    syncThreadMain(newSyncParameters(store));
    store.syncEnabled = wasEnabled;
    return store.syncResult.load();
}

// ---------------------------------------------------------------- the run

namespace {

// Connects on the sync port; false (the link closed again) when the connect failed or a stop
// came first.
bool connectForRun(dataTransfer& link, const updParameters* p, int& stage)
{
    // Any stage other than stageConnected is a failure, and the link is closed with the stage it
    // reached.
    stage = link.connect(syncPort);
    if (stage != stageConnected) {
        link.close(stage);
        return false;
    }
    // Registration lets stop() reach this socket. A stop that came first makes the run end here
    // without a request sent.
    if (p->stopper && !p->stopper->registerSocket(link.getSocket())) {
        link.close(stage);
        return false;
    }
    return true;
}

// The socket is unregistered before it closes, the order that stop() relies on.
void closeAfterRun(dataTransfer& link, const updParameters* p, int stage)
{
    if (p->stopper) p->stopper->unregisterSocket();
    link.close(stage);
}

bool isStopped(const updParameters* p) { return p->stopper && p->stopper->isStopped(); }

}  // namespace

// Makes one connection and one download. The result is noConnection when the connect fails, and a
// requested stop replaces any result with cancelled. It always returns 0.
int syncThreadMain(updParameters* parameters)
{
    updParameters* p = parameters;
    // The skipped count is per run, so it starts from zero each time.
    if (p->skippedRecords) p->skippedRecords->store(0);
    int32_t result = syncCode::noConnection;
    {
        dataTransfer link;
        int stage = 0;
        if (connectForRun(link, p, stage)) {
            result = fetchActions(link, p);
            closeAfterRun(link, p, stage);
        }
    }
    if (isStopped(p)) result = syncCode::cancelled;
    p->result->store(result);
    // The last write: the main thread reads what the run wrote only after it sees the flag clear.
    p->busyFlag->store(false, std::memory_order_release);
    // Nothing after this line reads p, which the worker owns.
    delete p;
    return 0;
}

// ---------------------------------------------------------------- download

int32_t readReplyStatus(dataTransfer& link)
{
    // The reply header's digit must be 3, then a status letter follows; each outcome maps to one
    // sync code. Only 'A' is consumed, so the reply's body follows it in the received text.
    const int digit = receiveReplyHeader(link, "RecvComp", nullptr);
    if (digit == replyLost) return syncCode::completionCut;
    if (digit == replyMalformed) return syncCode::completionMalformed;
    if (digit != 3) return syncCode::completionStatusWrong;
    const int letter = receiveStatusLetter(link, "RecvCompSubmit", nullptr);
    if (letter == replyLost) return syncCode::statusLetterCut;
    switch (letter) {
    case 'A': link.consume(1); return syncCode::ok;
    case 'O': return syncCode::refusedO;
    case 'E': return syncCode::refusedE;
    case 'N': return syncCode::newDataWaiting;
    default: return syncCode::refusedOther;
    }
}

// Builds the request header, then a two-digit week and a three-digit season: week 7 and season 12
// give "07012". Club id and game number follow as counted ints, with negatives sent as 0.
void buildSyncHeader(std::string& text, const updParameters* p, int32_t requestCode)
{
    buildRequestHeader(text, requestCode);
    char weekSeason[16];
    // The fields are fixed width: a value outside them would shift every field after it.
    const int32_t week = p->week >= 0 && p->week <= 99 ? p->week : 0;
    const int32_t season = p->season >= 0 && p->season <= 999 ? p->season : 0;
    std::snprintf(weekSeason, sizeof weekSeason, "%02d%03d", week, season);
    text += weekSeason;
    appendCountedInt(text, p->clubId >= 0 ? p->clubId : 0);
    appendCountedInt(text, p->gameNumber >= 0 ? p->gameNumber : 0);
}

namespace {

// A requested resync takes priority; otherwise the mode is first or periodic.
int32_t modeOf(const updParameters* p)
{
    if (p->syncState == syncStates::resyncRequested) return syncModeResync;
    return p->firstSync ? syncModeFirst : syncModePeriodic;
}

// Looks for the (stamp, id) pair among the listings collected in newSyncParameters and during this
// download.
bool isOwnAuction(const updParameters& p, int32_t stamp, int32_t id)
{
    return std::find(p.ownAuctions.begin(), p.ownAuctions.end(), std::make_pair(stamp, id)) != p.ownAuctions.end();
}

// Whether a new action needs the manager's attention. A bid's other club is the club it outbids,
// not the auction's: whose auction it is, the listing it names tells.
bool concernsManager(const qvAction& a, const updParameters& p)
{
    const int32_t clubId = p.clubId;
    // Approaches concern the club that owns the player. Answers and withdrawals concern the club
    // they name as the other club. Bids matter only on the manager's own listings. A sale matters
    // when either its club or the bid's other club is the manager's. Friendly requests and answers
    // matter when another club sent them. Every other type never does.
    switch (a.getType()) {
    case actionType::approachToBuy:
    case actionType::approachToLoan:
        return a.getPlayerClubId() == clubId;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
        return a.getResponse() && a.getResponse()->getOtherClub() == clubId;
    case actionType::withdrawApproach:
        return a.getUpdate() && a.getUpdate()->getOtherClub() == clubId;
    case actionType::auctionBid:
        return a.getBid() && isOwnAuction(p, a.getBid()->getAuctionStamp(), a.getBid()->getAuctionId());
    case actionType::auctionSold:
        return a.getClubId() == clubId || (a.getBid() && a.getBid()->getOtherClub() == clubId);
    case actionType::requestFriendly:
    case actionType::answerFriendlyRequest:
        return a.getClubId() != clubId;
    default:
        return false;
    }
}

}  // namespace

// The request carries the sync header, the last known action id and stamp (negatives as 0) and a
// one-digit mode. After 'A', the reply gives a counted record count and checksum, a ten-digit
// server time, then that many records.
int32_t fetchActions(dataTransfer& link, updParameters* p)
{
    std::string request;
    buildSyncHeader(request, p, requestDownloadActions);
    appendCountedInt(request, p->lastActionId >= 0 ? p->lastActionId : 0);
    appendCountedInt(request, p->lastActionStamp >= 0 ? p->lastActionStamp : 0);
    request += static_cast<char>('0' + modeOf(p));
    if (link.sendText(request) < 0) return syncCode::fetchNotSent;

    const int32_t status = readReplyStatus(link);
    if (status != syncCode::ok) return status;
    const int32_t count = link.readCountedInt(2);
    if (count < 0) return syncCode::countMalformed;
    const int32_t checksum = link.readCountedInt(2);
    if (checksum < 0) return syncCode::checksumMalformed;
    p->serverChecksum->store(checksum);
    const int64_t serverTime = link.readTenDigits();
    if (serverTime < 0) return syncCode::serverTimeMalformed;
    // The offset is local seconds minus server seconds: local 1000 against server 990 gives 10.
    p->serverTimeOffset->store(static_cast<int32_t>(static_cast<int64_t>(std::time(nullptr)) - serverTime));

    // downloadMarker records set the turn stamp for every action that follows them; actions before
    // the first marker get 0.
    int32_t currentStamp = 0;
    int32_t skipped = 0;
    for (int32_t n = 0; n < count; ++n) {
        // The record's extent first: a record whose values this client refuses is stepped over
        // whole instead of ending every later run at the same place.
        int32_t length;
        // Bytes are received until the whole record is buffered. A connection cut in the middle
        // ends the run with actionTextCut.
        while ((length = measureActionRecord(link.received(), true)) == actionNeedsMoreBytes)
            if (!link.receive("RecvActions", nullptr)) return syncCode::actionTextCut;
        if (length == actionMalformed) return syncCode::actionTextMalformed;
        int32_t decodeStatus = actionMalformed;
        std::string record = link.received().substr(0, static_cast<std::size_t>(length));
        link.consume(static_cast<std::size_t>(length));
        qvAction* a = decodeAction(record, p->clubId, true, decodeStatus, nullptr);
        // The record is already consumed from the link, so skipping it keeps the next record
        // aligned. It counts as skipped when decoding fails or leaves text unread.
        if (!a || !record.empty()) {
            delete a;
            ++skipped;
            if (p->skippedRecords) p->skippedRecords->store(skipped);
            continue;
        }
        if (a->getType() == actionType::downloadMarker) {
            currentStamp = a->getTurnStamp();
            delete a;
            continue;
        }
        a->setTurnStamp(currentStamp);
        // A listing and the bids on it may come in one run (a resync brings everything).
        if (a->getType() == actionType::putUpForAuction && a->getClubId() == p->clubId)
            p->ownAuctions.emplace_back(a->getTurnStamp(), a->getId());
        // An action is new when it comes after the last known one in (stamp, id) order. With last
        // 1207/55, 1207/56 is new, while 1207/55 and 1206/99 are not.
        const bool isNew = a->getTurnStamp() > p->lastActionStamp ||
                           (a->getTurnStamp() == p->lastActionStamp && a->getId() > p->lastActionId);
        // An action stays unread only when it is new and concernsManager says it needs the
        // manager's attention.
        a->setRead(!(isNew && concernsManager(*a, *p)));
        a->setSubmitted(true);
        p->received->append(a);
    }
    // Skipped records still give a usable result, through actionsSkipped.
    return skipped ? syncCode::actionsSkipped : syncCode::ok;
}

// ---------------------------------------------------------------- upload

std::string uploadTextOf(const qvAction& action)
{
    // Returns the encoded text only when it decodes back to exactly one record with nothing left
    // over; otherwise it returns an empty string.
    std::optional<std::string> text = action.encode(false);
    if (!text || text->empty()) return std::string();
    // What the server gets must read back as the same one record; a value the reader refuses
    // would spoil the record and every one after it in the upload.
    std::string check = *text;
    int32_t status = actionMalformed;
    qvAction* back = decodeAction(check, action.getClubId(), false, status, nullptr);
    const bool whole = back && status == actionDecoded && check.empty();
    delete back;
    return whole ? *text : std::string();
}

// Joins texts into pieces that are each shorter than uploadPieceLimit, starting a new piece when
// the next text would reach the limit. With a limit of 100, texts of 60 and 39 share one piece, 60
// and 50 do not, and a single 250 splits into 99, 99 and 52.
std::vector<std::string> uploadPieces(const std::vector<std::string>& texts)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (const std::string& text : texts) {
        if (!piece.empty() && piece.size() + text.size() >= static_cast<std::size_t>(uploadPieceLimit)) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += text;
        // A text of a piece's size alone still goes out in pieces below the limit.
        while (piece.size() >= static_cast<std::size_t>(uploadPieceLimit)) {
            pieces.push_back(piece.substr(0, uploadPieceLimit - 1));
            piece.erase(0, uploadPieceLimit - 1);
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Sends the header with a three-digit count ("012" for 12) and waits for 'A' before sending any
// text. A batch over uploadBatchLimit sends nothing and returns uploadHeaderNotSent.
int32_t sendActions(dataTransfer& link, const updParameters* p, const std::vector<std::string>& texts)
{
    std::string request;
    buildSyncHeader(request, p, requestUploadActions);
    char count[8];
    std::snprintf(count, sizeof count, "%03d", static_cast<int>(texts.size() <= uploadBatchLimit ? texts.size() : 0));
    request += count;
    if (texts.size() > static_cast<std::size_t>(uploadBatchLimit) || link.sendText(request) < 0)
        return syncCode::uploadHeaderNotSent;
    const int32_t status = readReplyStatus(link);
    if (status != syncCode::ok) return status;

    const std::vector<std::string> pieces = uploadPieces(texts);
    // A failed last piece gets its own code, distinct from a failure on an earlier piece.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (link.sendText(pieces[i]) < 0)
            return i + 1 == pieces.size() ? syncCode::uploadLastPieceNotSent : syncCode::uploadPieceNotSent;
    return syncCode::ok;
}

namespace {

// The server closes the connection once it has registered the upload; a short wait for that lets
// the sync that follows find the actions there. A server that keeps the connection costs the wait.
constexpr int uploadCloseWaitMs = 2000;

// Up to 64 reads of 256 bytes each wait at most uploadCloseWaitMs; the loop stops at the first
// read that returns zero or fails.
void waitForServerClose(dataTransfer& link)
{
    platform::setTransferTimeout(link.getSocket(), uploadCloseWaitMs);
    char drop[256];
    for (int i = 0; i < 64; ++i)
        if (platform::receiveSome(link.getSocket(), drop, sizeof drop) <= 0) return;
}

}  // namespace

// Each batch of uploadBatchLimit texts gets its own connection, and the first failure stops the
// loop. sentCount counts only batches that were fully sent: with a limit of 100 and 250 texts, a
// failure in the second batch leaves it at 100. This function deletes parameters.
int32_t uploadActions(updParameters* parameters, const std::vector<std::string>& texts, int32_t& sentCount)
{
    sentCount = 0;
    int32_t result = syncCode::ok;
    for (std::size_t first = 0; first < texts.size(); first += uploadBatchLimit) {
        const std::size_t end = std::min(texts.size(), first + uploadBatchLimit);
        const std::vector<std::string> batch(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                             texts.begin() + static_cast<std::ptrdiff_t>(end));
        dataTransfer link;
        int stage = 0;
        if (!connectForRun(link, parameters, stage)) {
            result = syncCode::noConnection;
            break;
        }
        result = sendActions(link, parameters, batch);
        // The wait for the server's close follows only a fully sent batch.
        if (result == syncCode::ok) waitForServerClose(link);
        closeAfterRun(link, parameters, stage);
        if (result != syncCode::ok) break;
        sentCount += static_cast<int32_t>(batch.size());
    }
    delete parameters;
    return result;
}
