// The store's action lists: queueing with replacement, the look-ups of the pages, the state of a
// transfer negotiation, the money committed by pending actions, the shown player's pending
// business, and the pending-actions file "QVACTM.RFC".
//
// Sections: file | queueing and counts | look-ups | tracker, friendlies, facilities, scouts |
// negotiations | commitments | the player's actions
#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

#include "store/minne.h"
#include "store/IDfil.h"
#include "model/facility.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/plTracker.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "model/utility.h"

namespace {

// The upload list ("QVACTU.RFC") is one block as in the pending-actions file.
const int32_t blockMarker = 1;
// The extended header: type, turn stamp, id, club id, time, read flag.
const int32_t smallestActionBytes = 1 + 2 + 4 + 4 + 4 + 1;
// An approach or counter-offer unanswered this long counts as stale.
const int32_t staleAfterSeconds = 88200;

// Tells apart the two friendly action types, so that recountPendingActions can count friendly
// business apart from the rest.
bool isFriendlyType(int32_t type)
{
    return type == actionType::requestFriendly || type == actionType::answerFriendlyRequest;
}

// Looks through the three exchange-player slots of a negotiation step. A null step, or a player id
// of zero or less, never matches.
bool hasExchangePlayer(const qvAction* step, int32_t playerId)
{
    if (!step || playerId <= 0) return false;
    for (int32_t i = 0; i < 3; ++i)
        if (step->getExchangePlayerId(i) == playerId) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- file

// A block whose marker is not 1 is skipped without a count. A damaged file keeps the actions read
// whole before the damage, and the report tells.
bool minne::readPendingActions()
{
    // The report is reset first, so a failed read never shows the numbers of an earlier one.
    // Actions read here are added to whatever the three lists already hold.
    pendingActionsReport = loadReport();
    if (!gameInfo) return false;
    recordReader in;
    // A missing file is not an error for the lists: they stay as they are, and they are still
    // recounted below.
    if (!in.open(gameInfo->getFolder() + pendingActionsFileName)) {
        pendingActionsReport.status = loadStatus::missing;
    } else {
        // The list heads are held by address, so the head that appendAction returns is stored back
        // into the store's own list.
        qvAction** blocks[3] = {&generalActions, &auctionActions, &listingActions};
        for (qvAction** list : blocks) {
            // The block's start is kept so that damage can still be placed when no single record
            // was to blame.
            const int64_t blockStart = in.offset();
            if (in.i32() != blockMarker) {
                if (in.failed()) {
                    pendingActionsReport.status = loadStatus::damaged;
                    pendingActionsReport.damageOffset = blockStart;
                    break;
                }
                continue;
            }
            // Each action is at least 1+2+4+4+4+1 = 16 bytes long. The count is read through
            // in.count with that size.
            const int32_t count = in.count(4, smallestActionBytes);
            for (int32_t i = 0; i < count && !in.failed(); ++i) {
                const int64_t start = in.offset();
                // A record that fails to read is deleted at once, so no half-read action reaches a
                // list. markDamaged makes the check after the loop see the failure.
                qvAction* a = new qvAction;
                if (!a->readBinary(in, true) || in.failed()) {
                    delete a;
                    in.markDamaged();
                    pendingActionsReport.damageOffset = start;
                    break;
                }
                // Actions from this file count as already sent, so addAction refuses a new action
                // that conflicts with one of them, where it would replace an unsent one.
                a->setSubmitted(true);
                *list = appendAction(*list, a);
                ++pendingActionsReport.records;
            }
            if (in.failed()) {
                pendingActionsReport.status = loadStatus::damaged;
                // The offset of the broken record, set in the loop, wins over the block's start. A
                // negative offset means none has been set yet.
                if (pendingActionsReport.damageOffset < 0) pendingActionsReport.damageOffset = blockStart;
                break;
            }
        }
    }
    // Passing nullptr marks nothing as read. The counts and the last known action are renewed
    // whether or not the read succeeded.
    recountPendingActions(nullptr);
    updateLastKnownAction();
    // True only when the report says the whole file was read.
    return pendingActionsReport.ok();
}

bool minne::writePendingActions() const
{
    // Without a game folder nothing is written and the call fails.
    if (!gameInfo || gameInfo->getFolder().empty()) return false;
    // The three blocks are written in the order readPendingActions reads them: general, auction,
    // listing. A failed action write makes the lambda return false.
    return writeRecordFile(gameInfo->getFolder() + pendingActionsFileName, [&](recordWriter& out) {
        for (const qvAction* list : {generalActions, auctionActions, listingActions}) {
            out.i32(blockMarker);
            out.i32(countActions(list));
            for (const qvAction* a = list; a; a = a->next)
                if (!a->writeBinary(out, true)) return false;
        }
        return true;
    });
}

// A missing file or a first word other than the marker reads nothing, yet still counts as whole.
bool minne::readUploadActions()
{
    if (!gameInfo) return false;
    recordReader in;
    bool whole = true;
    // The upload list is a single block: the marker, then the count, then the actions.
    if (in.open(gameInfo->getFolder() + uploadActionsFileName) && in.i32() == blockMarker) {
        const int32_t count = in.count(4, smallestActionBytes);
        for (int32_t i = 0; i < count && !in.failed(); ++i) {
            qvAction* a = new qvAction;
            if (!a->readBinary(in, true) || in.failed()) {
                delete a;
                whole = false;
                break;
            }
            // Upload actions are local and unsent, so addAction may still replace them.
            a->setSubmitted(false);
            uploadActions = appendAction(uploadActions, a);
        }
        // The result is false if a record failed or the reader ended in failure.
        whole = whole && !in.failed();
    }
    // New local actions are numbered after every one kept, so the look-ups by id stay unique.
    for (const qvAction* list : {uploadActions, turnSheetActions})
        for (const qvAction* a = list; a; a = a->next)
            if (a->getId() >= nextActionNumber) nextActionNumber = a->getId() + 1;
    // Any kept upload action marks the game changed, so the unsent work is saved again later.
    if (uploadActions) gameInfo->markChanged();
    return whole;
}

bool minne::writeUploadActions() const
{
    if (!gameInfo || gameInfo->getFolder().empty()) return false;
    return writeRecordFile(gameInfo->getFolder() + uploadActionsFileName, [&](recordWriter& out) {
        out.i32(blockMarker);
        out.i32(countActions(uploadActions));
        for (const qvAction* a = uploadActions; a; a = a->next)
            if (!a->writeBinary(out, true)) return false;
        return true;
    });
}

// Syncing is stopped and the received actions are merged before the three files are written. The
// files then hold the merged lists. Without a game the merge still happens, but nothing is
// written.
void minne::saveUnsentWork()
{
    stopSync();
    mergeReceivedActions(*this);
    if (!gameInfo) return;
    writePendingActions();
    writeUploadActions();
    saveTurnSheet();
}

// ---------------------------------------------------------------- queueing and counts

bool minne::addAction(qvAction* action, bool intoTurnSheet)
{
    // A null action is refused, and nothing changes.
    if (!action) return false;
    // A reference to the chosen head, so removals and appends below change the store's own list.
    qvAction*& list = intoTurnSheet ? turnSheetActions : uploadActions;
    // The list is numbered first, because the conflicting actions are removed by their list index.
    numberActions(list);
    bool refused = false;
    // The next action is taken before the current one may be removed. A submitted conflict stops
    // the scan. Unsent conflicts met before it have already been removed by then.
    for (qvAction* a = list; a && !refused;) {
        qvAction* following = a->next;
        if (actionsConflict(action, a)) {
            if (a->isSubmitted())
                refused = true;
            else
                list = removeActionAt(list, a->getListIndex(), false);
        }
        a = following;
    }
    // addAction owns the action either way: a refused action is deleted here, so the caller must
    // not use it after a false return.
    if (refused) {
        delete action;
    } else {
        // Turn stamp 0 marks a local action. Its id comes from nextActionNumber, which is how
        // findAction(0, id) finds it among the upload actions.
        action->setId(nextActionNumber++);
        action->setTurnStamp(0);
        list = appendAction(list, action);
        // Only an unsent action marks the game changed.
        if (!action->isSubmitted() && gameInfo) gameInfo->markChanged();
    }
    // The sheet saves the store's list, whose head may have changed either way.
    if (intoTurnSheet && turnSheet) turnSheet->setActions(turnSheetActions);
    return !refused;
}

// Only the types below can conflict. Any other type never conflicts, so any number of them may be
// queued side by side. For example, raising a facility conflicts with a queued lowering of the
// same facility, which it then replaces.
bool minne::actionsConflict(const qvAction* newAction, const qvAction* existing) const
{
    if (!newAction || !existing) return false;
    const int32_t n = newAction->getType();
    const int32_t e = existing->getType();
    switch (n) {
    // Response stamps are compared on their low 16 bits only.
    case actionType::answerFriendlyRequest:
        // One answer per proposal: the proposal answered, not the answers' own numbers.
        return e == actionType::answerFriendlyRequest &&
               uint16_t(newAction->getResponseStamp()) == uint16_t(existing->getResponseStamp()) &&
               newAction->getResponseApproachId() == existing->getResponseApproachId();
    // One friendly request per week and season, whichever club it is sent to.
    case actionType::requestFriendly:
        return e == actionType::requestFriendly && newAction->getFriendlyWeek() == existing->getFriendlyWeek() &&
               newAction->getFriendlySeason() == existing->getFriendlySeason();
    // At most one sponsor acceptance and one tracker change are queued.
    case actionType::acceptSponsorOffer:
    case actionType::changeTracker:
        return e == n;
    // The same scout action for the same scout replaces the earlier one.
    case actionType::hireScout:
    case actionType::releaseScout:
    case actionType::assignScout:
        return e == n && newAction->getScoutId() == existing->getScoutId();
    // Release and promotion of one youth player replace each other.
    case actionType::releaseYouthPlayer:
    case actionType::promoteYouthPlayer:
        return (e == actionType::releaseYouthPlayer || e == actionType::promoteYouthPlayer) &&
               newAction->getYouthPlayerId() == existing->getYouthPlayerId();
    case actionType::raiseFacility:
    case actionType::lowerFacility:
        return (e == actionType::raiseFacility || e == actionType::lowerFacility) &&
               newAction->getFacility() == existing->getFacility();
    default:
        return false;
    }
}

// The action just seen is marked read before counting, so it is not counted. Only the general and
// auction lists are counted; listing actions never are.
void minne::recountPendingActions(qvAction* seen)
{
    if (seen) seen->setRead(true);
    pendingCount = 0;
    pendingFriendlyCount = 0;
    for (const qvAction* list : {generalActions, auctionActions})
        for (const qvAction* a = list; a; a = a->next) {
            if (a->isRead()) continue;
            ++(isFriendlyType(a->getType()) ? pendingFriendlyCount : pendingCount);
        }
}

// Returns b when b sorts before a, and a otherwise. A null argument yields the other one, and two
// nulls yield null.
qvAction* newerAction(qvAction* a, qvAction* b)
{
    return a && !(b && b->sortsBefore(*a)) ? a : b;
}

// Compares the last action of each of the three server lists. With all three lists empty, the id
// and the stamp are both 0.
void minne::updateLastKnownAction()
{
    const qvAction* newest =
        newerAction(newerAction(lastAction(auctionActions), lastAction(generalActions)), lastAction(listingActions));
    lastActionId = newest ? newest->getId() : 0;
    lastActionStamp = newest ? newest->getTurnStamp() : 0;
}

// Each list is freed and its head nulled, so no head is left pointing at a freed chain. The upload
// and turn-sheet lists are not touched.
void minne::clearServerActions()
{
    for (qvAction** list : {&generalActions, &auctionActions, &listingActions}) {
        freeActions(*list);
        *list = nullptr;
    }
}

// ---------------------------------------------------------------- look-ups

qvAction* minne::findTurnSheetAction(int32_t type, int32_t slot, int32_t scoutId) const
{
    // A slot or scout id of -1 matches any value. The first match in the turn sheet is returned.
    for (qvAction* a = turnSheetActions; a; a = a->next)
        if (a->getType() == type && (slot == -1 || a->getScoutSlot() == slot) &&
            (scoutId == -1 || a->getScoutId() == scoutId))
            return a;
    return nullptr;
}

// The two flags choose which types match. With both flags false, nothing is ever found.
qvAction* minne::findYouthPlayerAction(bool release, bool promote, int32_t youthPlayerId) const
{
    for (qvAction* a = turnSheetActions; a; a = a->next)
        if (((release && a->getType() == actionType::releaseYouthPlayer) ||
             (promote && a->getType() == actionType::promoteYouthPlayer)) &&
            a->getYouthPlayerId() == youthPlayerId)
            return a;
    return nullptr;
}

// The tracker change of the queued changeTracker action, or null when none is queued.
qvPlTrackerChange* minne::findPlTrackerChange() const
{
    const qvAction* a = findTurnSheetAction(actionType::changeTracker, -1, -1);
    return a ? a->getTrackerChange() : nullptr;
}

// Searches the general list only, and needs the type, the stamp and the id to match exactly.
qvAction* minne::findServerAction(int32_t type, int32_t stamp, int32_t id) const
{
    for (qvAction* a = generalActions; a; a = a->next)
        if (a->getType() == type && a->getTurnStamp() == stamp && a->getId() == id) return a;
    return nullptr;
}

// Stamp 0 names a local action, which is looked for among the upload actions only. Any other stamp
// is looked for in the general, auction and listing lists, in that order, and the first match
// wins.
qvAction* minne::findAction(int32_t stamp, int32_t id) const
{
    if (stamp == 0) return ::findAction(uploadActions, 0, id);
    for (qvAction* list : {generalActions, auctionActions, listingActions})
        if (qvAction* a = ::findAction(list, stamp, id)) return a;
    return nullptr;
}

qvAction* minne::findAuctionAction(int32_t stamp, int32_t id) const
{
    return ::findAction(auctionActions, stamp, id);
}

// The last match wins. The upload list is scanned after the general list, so a local answer
// overrides one from the server. Stamps are compared on their low 16 bits.
qvAction* minne::findResponse(int32_t type, int32_t id, int32_t stamp) const
{
    qvAction* found = nullptr;
    for (qvAction* list : {generalActions, uploadActions})
        for (qvAction* a = list; a; a = a->next)
            if (a->getType() == type && a->getResponse() && a->getResponseApproachId() == id &&
                uint16_t(a->getResponseStamp()) == uint16_t(stamp))
                found = a;
    return found;
}

// The first upload action of that type for that player.
qvAction* minne::findUploadAction(int32_t type, int32_t playerId) const
{
    for (qvAction* a = uploadActions; a; a = a->next)
        if (a->getType() == type && a->getPlayerId() == playerId) return a;
    return nullptr;
}

// Searches the general list only, for the step of the given round of that negotiation.
qvAction* minne::findNegotiationStep(int32_t stamp, int32_t id, int32_t round, int32_t type) const
{
    return findApproachOrResponse(generalActions, stamp, id, round, type);
}

// ---------------------------------------------------------------- tracker, friendlies, facilities, scouts

void minne::setPlayerTracked(int32_t playerId, bool add)
{
    // At most one changeTracker action is kept. It is appended straight to the turn sheet, not
    // through addAction, so it gets no id from nextActionNumber and marks nothing changed.
    qvAction* change = findTurnSheetAction(actionType::changeTracker, -1, -1);
    if (!change || !change->getTrackerChange()) {
        if (!change) {
            change = new qvAction;
            change->setType(actionType::changeTracker);
            turnSheetActions = appendAction(turnSheetActions, change);
            if (turnSheet) turnSheet->setActions(turnSheetActions);
        }
        // A found action that lacks its tracker change gets a new one, so the add or remove below
        // always has a record to work on.
        change->setTrackerChange(new qvPlTrackerChange);
    }
    if (add)
        change->getTrackerChange()->addPlayer(playerId);
    else
        change->getTrackerChange()->removePlayer(playerId);
}

bool minne::isFriendlyDateFree(int32_t week, int32_t season) const
{
    // Without an own club the id is -1.
    const int32_t own = ownClub ? ownClub->getId() : -1;
    for (const qvAction* list : {generalActions, uploadActions})
        for (const qvAction* a = list; a; a = a->next) {
            if (a->getType() != actionType::requestFriendly || a->getFriendlyWeek() != week ||
                a->getFriendlySeason() != season)
                continue;
            // A request on that date blocks it when its answer has kind 1. An unanswered request
            // blocks it only if the own club sent it.
            const qvAction* answer = findResponse(actionType::answerFriendlyRequest, a->getId(), a->getTurnStamp());
            if (answer ? answer->getResponseKind() == 1 : a->getClubId() == own) return false;
        }
    // Last of all, a friendly already among the own club's fixtures on that date blocks it.
    return !(friendlies && friendlies->find(own, week, season));
}

bool minne::hasFacilityChange(int32_t facility, bool upgrade) const
{
    // A queued action of the chosen direction answers at once. Otherwise the facility's work weeks
    // tell: positive for an upgrade under way, negative for a downgrade.
    const int32_t type = upgrade ? actionType::raiseFacility : actionType::lowerFacility;
    for (const qvAction* a = turnSheetActions; a; a = a->next)
        if (a->getType() == type && a->getFacility() == facility) return true;
    const ::facility* f = teamDetails ? teamDetails->getFacilities().findByType(facility) : nullptr;
    if (!f) return false;
    return upgrade ? f->getWorkWeeks() > 0 : f->getWorkWeeks() < 0;
}

int32_t minne::getFacilityChangeDuration(int32_t facility, int32_t level, bool upgrade) const
{
    // A queued change gives the length it will take. Otherwise the running work weeks are used,
    // negated for a downgrade: work weeks of -4 give 4 when upgrade is false.
    const int32_t type = upgrade ? actionType::raiseFacility : actionType::lowerFacility;
    for (const qvAction* a = turnSheetActions; a; a = a->next)
        if (a->getType() == type && a->getFacility() == facility)
            return upgrade ? facilityIncreaseWeeks(facility, level) : facilityDecreaseWeeks(facility);
    const ::facility* f = teamDetails ? teamDetails->getFacilities().findByType(facility) : nullptr;
    const int32_t weeks = f ? f->getWorkWeeks() : 0;
    return upgrade ? weeks : -weeks;
}

// The costs are in euro; the total is kept in thousands.
int32_t minne::sumFacilityUpgradeCosts()
{
    // The costs are summed in 64 bits. A facility that cannot be found is priced at level 1.
    int64_t euro = 0;
    for (const qvAction* a = turnSheetActions; a; a = a->next) {
        if (a->getType() != actionType::raiseFacility) continue;
        const ::facility* f = teamDetails ? teamDetails->getFacilities().findByType(a->getFacility()) : nullptr;
        euro += facilityIncreaseCost(a->getFacility(), f ? f->getLevel() : 1);
    }
    // Thousands are cut by truncation: 2,500,999 euro becomes 2500. getAvailableFunds subtracts
    // this stored value.
    facilityCosts = static_cast<int32_t>(euro / 1000);
    return facilityCosts;
}

const qvScoutAssignment* minne::getScoutAssignmentText(int32_t slot) const
{
    // A queued assignment for the slot wins over the scout's current one. Null when neither
    // exists.
    if (const qvAction* a = findTurnSheetAction(actionType::assignScout, slot, -1))
        if (a->getScoutAct() && a->getScoutAct()->getAssignment()) return a->getScoutAct()->getAssignment();
    const ::staff* scout = teamDetails ? teamDetails->findStaffBySlot(slot) : nullptr;
    return scout && scout->hasAssignment() ? scout->getAssignment() : nullptr;
}

// ---------------------------------------------------------------- negotiations

qvAction* minne::getApproachState(qvAction* approach, int32_t& state, bool& open, bool checkAge,
                                  int32_t maximumRound) const
{
    // The outputs are reset first. Only a null approach returns null.
    open = true;
    state = 0;
    if (!approach) return nullptr;
    qvAction* latest = nullptr;
    qvAction* previous = nullptr;
    const bool purchase = approach->getType() == actionType::approachToBuy;
    const uint16_t stamp = uint16_t(approach->getTurnStamp());
    const int32_t own = ownClub ? ownClub->getId() : -1;
    // The upload actions are searched first. A response found among them skips the general and
    // auction lists.
    qvAction* lists[3] = {uploadActions, generalActions, auctionActions};
    for (int32_t l = 0; l < 3; ++l) {
        if (l == 1 && latest) break;
        for (qvAction* a = lists[l]; a; a = a->next) {
            // The approach itself is skipped, matched on its id and the low 16 bits of its stamp.
            if (a->getId() == approach->getId() && uint16_t(a->getTurnStamp()) == stamp) continue;
            const int32_t type = a->getType();
            if (a->isResponseTo(*approach)) {
                // A response past maximumRound closes the approach. Among the other responses, the
                // one that sorts first becomes latest and the one it displaced becomes previous.
                if (maximumRound != -1 && a->getResponseRound() > maximumRound) {
                    open = false;
                } else if (!latest || a->sortsBefore(*latest)) {
                    previous = latest;
                    latest = a;
                }
            } else if ((type == actionType::playerNotice || type == actionType::playerAuctionEndNotice ||
                        type == actionType::playerNoticeB) &&
                       a->sortsBefore(*approach)) {
                // A notice about the approached player, sorting before the approach, closes it and
                // ends the scan of that list.
                if (a->getValue() == approach->getPlayerId()) {
                    open = false;
                    break;
                }
                if (purchase) {
                    // The step whose exchange players count: the approach when nothing has
                    // answered it, the step before an answer that is not a counter-offer (kind 3),
                    // else the latest counter-offer.
                    const qvAction* step = !latest ? approach
                                           : latest->getType() == actionType::answerApproachToBuy &&
                                                     latest->getResponseKind() != 3
                                               ? (previous ? previous : approach)
                                               : latest;
                    if (hasExchangePlayer(step, a->getValue())) open = false;
                }
            } else if ((type == actionType::withdrawApproach || type == actionType::serverApproachUpdate) &&
                       a->getUpdate() &&
                       uint16_t(a->getUpdate()->getApproachStamp()) == stamp &&
                       a->getUpdate()->getApproachId() == approach->getId()) {
                // A server update, or a withdrawal the server has stamped, closes the approach. A
                // local withdrawal (stamp 0) gives state 7 instead, and the state is then not
                // worked out below.
                if (type == actionType::serverApproachUpdate || a->getTurnStamp() != 0)
                    open = false;
                else
                    state = 7;
                break;
            } else if (type == approach->getType() && a->getPlayerId() == approach->getPlayerId() &&
                       a->getClubId() == approach->getClubId() && a->sortsBefore(*approach)) {
                // An earlier approach of the same type by the same club for the same player closes
                // this one.
                open = false;
            }
        }
    }
    if (state == 0) {
        const qvAction* step = latest ? latest : approach;
        // With a response: 3 if it is unsent, 4 or 1 for a counter-offer (4 when the own club made
        // it), 6 for any other answer. Without one: 2 if the approach is unsent, 4 if the own club
        // made it, 1 otherwise.
        if (latest) {
            if (latest->getTurnStamp() == 0)
                state = 3;
            else if (latest->getResponseKind() == 3)
                state = latest->getClubId() == own ? 4 : 1;
            else
                state = 6;
        } else {
            state = approach->getTurnStamp() == 0 ? 2 : approach->getClubId() == own ? 4 : 1;
        }
        // Action times are the server's clock: the local clock is brought onto it first.
        const int64_t serverNow = int64_t(std::time(nullptr)) - serverTimeOffset.load();
        // State 4 turns to 5 once the step is more than 88200 seconds (24.5 hours) old on the
        // server's clock.
        if (checkAge && state == 4 && int64_t(step->getTime()) + staleAfterSeconds < serverNow) state = 5;
    }
    return latest ? latest : approach;
}

// An answer that accepts (or rejects) puts the terms of the step before it on the table; a
// counter-offer puts its own terms there.
qvAction* minne::stepOnTable(qvAction* approach, qvAction* latest) const
{
    // The approach itself and counter-offers are their own terms.
    if (latest == approach || latest->getResponseKind() == 3) return latest;
    const int32_t round = latest->getResponseRound() - 1;
    // An answer in round 1 refers back to the approach. For a later round, the step one round
    // earlier is looked up with the answer's type; if it is not found, the answer itself is
    // returned.
    if (round <= 0) return approach;
    qvAction* step = findNegotiationStep(approach->getTurnStamp(), approach->getId(), round, latest->getType());
    return step ? step : latest;
}

// ---------------------------------------------------------------- commitments

rfc_liste* minne::computeCommitments(bool recompute, int32_t kind)
{
    // Without recompute nothing is reset, and nothing is returned.
    if (!recompute) return nullptr;
    restrictedClubs.reset();
    committedFees = committedSigningFees = expectedIncome = 0;
    offerCount = offeredPlayerCount = loanApproachCount = openAuctionCount = 0;
    const int32_t own = ownClub ? ownClub->getId() : -1;
    rfc_liste* fees = nullptr;
    rfc_liste* received = nullptr;
    rfc_liste* signingFees = nullptr;
    struct offerForPlayer {
        int32_t fee = 0;
        int32_t signingFees = 0;
    };
    std::vector<int32_t> offeredPlayers;   // in the order first met
    std::map<int32_t, offerForPlayer> highest;
    // Keeps the highest fee and the highest signing fee per player separately. Offers of 500/0 and
    // 400/30 for one player give 500 and 30.
    auto receive = [&](int32_t player, int32_t fee, int32_t signing) {
        auto at = highest.find(player);
        if (at == highest.end()) {
            offeredPlayers.push_back(player);
            at = highest.emplace(player, offerForPlayer()).first;
        }
        at->second.fee = std::max(at->second.fee, fee);
        at->second.signingFees = std::max(at->second.signingFees, signing);
    };

    // The index l tells the upload list (0) from the server lists, which the auction checks below
    // depend on.
    qvAction* lists[3] = {uploadActions, generalActions, auctionActions};
    for (int32_t l = 0; l < 3; ++l) {
        for (qvAction* a = lists[l]; a; a = a->next) {
            const int32_t type = a->getType();
            // Approaches by the own club, or for one of its players.
            if ((type == actionType::approachToBuy || type == actionType::approachToLoan) &&
                (a->getClubId() == own || a->getPlayerClubId() == own)) {
                int32_t state;
                bool open;
                qvAction* latest = getApproachState(a, state, open, false, -1);
                // Closed approaches, and those whose latest answer has kind 2, commit nothing.
                if (!open || (latest != a && latest->getResponseKind() == 2)) continue;
                qvAction* step = stepOnTable(a, latest);
                // Loan approaches are only counted, and only the own club's. They commit no fees.
                if (type == actionType::approachToLoan) {
                    if (a->getClubId() == own) ++loanApproachCount;
                    continue;
                }
                qvAction* ownOffer = step;
                // When the other club made the step on the table, the own club's offer is the step
                // one round before it, or the approach for round 1. It counts only if the own club
                // made it.
                if (step->getClubId() != own) {
                    ownOffer = nullptr;
                    if (step->getType() == actionType::answerApproachToBuy ||
                        step->getType() == actionType::answerApproachToLoan) {
                        const int32_t round = step->getResponseRound() - 1;
                        qvAction* earlier = round <= 0 ? a
                                                       : findNegotiationStep(a->getTurnStamp(), a->getId(), round,
                                                                             actionType::answerApproachToBuy);
                        if (earlier && earlier->getClubId() == own) ownOffer = earlier;
                    }
                }
                // As buyer, the own club commits the fee on the table and the first signing fee of
                // its own offer.
                if (a->getClubId() == own) {
                    ++offerCount;
                    const int32_t fee = step->getBidFee();
                    if (fee > 0) {
                        committedFees = clampToInt32(int64_t(committedFees) + fee);
                        fees = appendListEntry(fees, newListEntry(a->getPlayerId(), fee, 0));
                    }
                    const int32_t signing = ownOffer ? ownOffer->getContractSigningFee(0) : 0;
                    if (signing > 0) {
                        committedSigningFees = clampToInt32(int64_t(committedSigningFees) + signing);
                        signingFees = appendListEntry(signingFees, newListEntry(a->getPlayerId(), signing, 0));
                    }
                } else {
                    // Signing-on fees the own club offered to the players it would take in exchange.
                    int32_t signing = 0;
                    // As seller, a signing fee counts only for a player found in both the step on
                    // the table and the own club's offer.
                    if (ownOffer && ownOffer->getResponse())
                        for (int32_t slot = 0; slot < 3; ++slot) {
                            const qvOfferPlayerContract* c = ownOffer->getResponse()->getContract(slot);
                            if (c && hasExchangePlayer(step, c->getPlayerId()) &&
                                hasExchangePlayer(ownOffer, c->getPlayerId()))
                                signing = clampToInt32(int64_t(signing) + c->getContract().getSigningFee());
                        }
                    // A negative fee counts as 0.
                    receive(a->getPlayerId(), std::max(0, step->getBidFee()), signing);
                }
            } else if (type == actionType::auctionBid && a->getClubId() == own && a->getBid()) {
                int32_t auctionState;
                // An upload bid is judged against the auction list. A server bid that is followed
                // by a later one is dropped, and so is any bid on an auction that has ended.
                const qvAction* later = a->getAuctionState(auctionState, l == 0 ? auctionActions : nullptr);
                if ((l != 0 && later) || auctionState == actionType::playerAuctionEndNotice) continue;
                const int32_t amount = a->getAuctionAmount();
                // Amounts are the actions' own (thousands of euro): the sums are taken wide and cut.
                const int32_t lateFee = clampToInt32(int64_t(amount) * int8_t(a->getBid()->getLateFeePercent()) / 100);
                committedFees = clampToInt32(int64_t(committedFees) + amount + lateFee);
                ++offerCount;
                fees = appendListEntry(fees, newListEntry(a->getPlayerId(), amount, lateFee));
            } else if (type == actionType::putUpForAuction && a->getClubId() == own) {
                int32_t auctionState;
                const qvAction* lastBid = a->getAuctionState(auctionState, l == 0 ? auctionActions : nullptr);
                // A listing counts as open unless it is closed or has ended. Its last bid counts
                // as expected income.
                if (auctionState != actionType::auctionClosed && auctionState != actionType::playerAuctionEndNotice)
                    ++openAuctionCount;
                if (lastBid && auctionState != actionType::playerAuctionEndNotice)
                    receive(a->getPlayerId(), lastBid->getAuctionAmount(), 0);
            } else if ((type == actionType::offerOwnPlayerContract || type == actionType::offerFreePlayerContract) &&
                       a->getClubId() == own) {
                // Both kinds of contract offer commit signing fees, but only offers to free
                // players count as offers.
                if (type == actionType::offerFreePlayerContract) ++offerCount;
                const int32_t signing = a->getContractSigningFee(0);
                if (signing > 0) {
                    committedSigningFees = clampToInt32(int64_t(committedSigningFees) + signing);
                    signingFees = appendListEntry(signingFees, newListEntry(a->getPlayerId(), signing, 0));
                }
            } else if (type == actionType::clubNotice) {
                // The other club is the notice's value when the own club sent it, and the sender
                // otherwise.
                const int32_t other = a->getClubId() == own ? a->getValue() : a->getClubId();
                // relink takes the head that appendListEntry returns without freeing the chain it
                // already holds.
                restrictedClubs.relink(appendListEntry(restrictedClubs, newListEntry(other, 0, 0)));
            }
        }
    }
    // Players are handled in the order they were first met. Each adds its highest fee to the
    // expected income, and the signing fees for its exchange players to the commitments.
    for (int32_t player : offeredPlayers) {
        const offerForPlayer& offer = highest[player];
        ++offeredPlayerCount;
        expectedIncome = clampToInt32(int64_t(expectedIncome) + offer.fee);
        committedSigningFees = clampToInt32(int64_t(committedSigningFees) + offer.signingFees);
        if (offer.fee > 0) received = appendListEntry(received, newListEntry(player, offer.fee, 0));
        if (offer.signingFees > 0)
            signingFees = appendListEntry(signingFees, newListEntry(player, offer.signingFees, 0));
    }
    // Kind 1 returns the fees, 2 the income, 3 the signing fees; any other kind returns null. The
    // lists not returned are freed here, and the caller owns the one returned.
    rfc_liste* wanted = kind == 1 ? fees : kind == 2 ? received : kind == 3 ? signingFees : nullptr;
    for (rfc_liste* list : {fees, received, signingFees})
        if (list != wanted) freeRfcListe(list);
    return wanted;
}

void minne::updateCommitments()
{
    // Kind 0 frees every list and keeps only the totals. The facility costs are then summed again.
    computeCommitments(true, 0);
    sumFacilityUpgradeCosts();
}

int32_t minne::getAvailableFunds() const
{
    const int64_t balance = ownClub ? ownClub->getBalance() : 0;
    // A balance of 10000 with fees of 3000, signing fees of 500 and facility costs of 2500 leaves
    // 4000.
    return static_cast<int32_t>(balance - committedFees - committedSigningFees - facilityCosts);
}

// ---------------------------------------------------------------- the player's actions

rfc_liste* newActionListEntry(int32_t type, int32_t clubId, qvAction* action, bool sent)
{
    // The type and club are read back with getNumber, and the sent flag with getFlag(1).
    rfc_liste* entry = newListEntry(type, clubId, 0);
    entry->setAction(action);
    entry->setFlag(1, sent ? 1 : 0);
    return entry;
}

rfc_liste* minne::listPlayerActions(bool allClubs, int32_t playerId, bool withExchanges)
{
    const int32_t own = ownClub ? ownClub->getId() : -1;
    rfc_liste* entries = nullptr;
    const bool onePlayer = playerId != -1;
    // With playerId -1, every player's actions are listed.
    auto forPlayer = [&](const qvAction* a) { return !onePlayer || a->getPlayerId() == playerId; };
    bool stopAtListEnd = false;
    qvAction* lists[3] = {uploadActions, generalActions, auctionActions};
    for (int32_t l = 0; l < 3 && !stopAtListEnd; ++l) {
        for (qvAction* a = lists[l]; a; a = a->next) {
            const int32_t type = a->getType();
            rfc_liste* entry = nullptr;
            // Without allClubs, only the own club's approaches are listed. withExchanges also
            // takes in purchase approaches for other players.
            if ((type == actionType::approachToBuy || type == actionType::approachToLoan) &&
                (allClubs || a->getClubId() == own) &&
                (forPlayer(a) || (withExchanges && type == actionType::approachToBuy))) {
                int32_t state;
                bool open;
                qvAction* latest = getApproachState(a, state, open, false, -1);
                if (!open || (latest != a && latest->getResponseKind() == 2)) continue;
                qvAction* step = stepOnTable(a, latest);
                // For one player, an approach for someone else is kept only if that player is in
                // the exchange on the table.
                if (onePlayer && a->getPlayerId() != playerId && !hasExchangePlayer(step, playerId)) continue;
                // An approach counts as sent unless it is itself still unsent (state 2).
                entry = newActionListEntry(type, a->getClubId(), step, state != 2);
            } else if (type == actionType::auctionBid && l == 0 && forPlayer(a)) {
                entry = newActionListEntry(type, a->getClubId(), a, a->isSubmitted());
            } else if (type == actionType::putUpForAuction && forPlayer(a)) {
                int32_t auctionState;
                a->getAuctionState(auctionState, l == 0 ? auctionActions : nullptr);
                if (auctionState == actionType::auctionClosed || auctionState == actionType::playerAuctionEndNotice)
                    continue;
                // The own club's last bid on the auction, else the listing itself.
                qvAction* shown = a;
                // An upload listing is matched against the auction list; a server listing against
                // the actions after it in its own list. The last matching bid wins.
                for (qvAction* b = l == 0 ? auctionActions : a->next; b; b = b->next)
                    if (b->getType() == actionType::auctionBid && b->getClubId() == own && b->getBid() &&
                        uint16_t(b->getBid()->getAuctionStamp()) == uint16_t(a->getTurnStamp()) &&
                        b->getBid()->getAuctionId() == a->getId())
                        shown = b;
                entry = newActionListEntry(type, a->getClubId(), shown, shown->isSubmitted());
            } else if ((type == actionType::releasePlayer || type == actionType::offerOwnPlayerContract ||
                        type == actionType::offerFreePlayerContract) &&
                       forPlayer(a)) {
                // As it runs, this also sets the playerAction fields, which
                // refreshPlayerActionState resets again afterwards.
                entry = newActionListEntry(type, a->getClubId(), a, a->isSubmitted());
                playerActionType = type;
                playerActionId = a->getId();
                playerActionStamp = a->getTurnStamp();
                playerActionSent = a->isSubmitted();
            }
            if (!entry) continue;
            entries = appendListEntry(entries, entry);
            // For one player, the first entry ends the search. A contract offer by the own club
            // lets the rest of the current list be scanned instead, and the search then stops. The
            // caller frees the returned entries.
            if (onePlayer) {
                if (type != actionType::offerOwnPlayerContract) return entries;
                stopAtListEnd = true;
            }
        }
    }
    return entries;
}

void minne::refreshPlayerActionState()
{
    playerActionType = 0;
    playerActionSent = false;
    playerActionId = 0;
    playerActionStamp = 0;
    contractOfferPending = false;
    contractOfferSent = false;
    playerTracked = false;
    // Without a shown player every flag stays false or zero.
    if (!shownPlayer) return;
    const int32_t id = shownPlayer->getId();
    rfc_liste* entries = listPlayerActions(false, id, false);
    // Only the kinds below name the player's business; the listing's own note of a contract
    // offer (offerOwnPlayerContract) does not.
    playerActionType = 0;
    playerActionSent = false;
    playerActionId = 0;
    playerActionStamp = 0;
    // The last matching entry sets the player's action.
    for (const rfc_liste* e = entries; e; e = e->next) {
        const int32_t type = e->getNumber(1);
        const qvAction* a = e->getAction();
        const bool sent = e->getFlag(1) != 0;
        if (type == actionType::offerOwnPlayerContract) {
            contractOfferPending = true;
            contractOfferSent = sent;
        } else if (type == actionType::approachToBuy || type == actionType::approachToLoan ||
                   type == actionType::releasePlayer || type == actionType::offerFreePlayerContract ||
                   type == actionType::putUpForAuction || type == actionType::auctionBid) {
            playerActionType = type;
            playerActionSent = sent;
            // For a bid, the id and stamp are those of the auction it bids on.
            if (a && a->getType() == actionType::auctionBid && a->getBid()) {
                playerActionId = a->getBid()->getAuctionId();
                playerActionStamp = uint16_t(a->getBid()->getAuctionStamp());
            } else if (type == actionType::putUpForAuction && !sent) {
                playerActionId = 0;
                playerActionStamp = 0;
            } else if (a) {
                playerActionId = a->getId();
                playerActionStamp = a->getTurnStamp();
            }
        }
    }
    freeRfcListe(entries);
    // The first transfer-status action for the player is applied to the shown player.
    for (const qvAction* a = listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && a->getPlayerId() == id) {
            shownPlayer->setTransferStatus(a->getTransferStatus(), a->getAskingPrice());
            break;
        }
    // Tracked status takes the queued tracker change into account.
    playerTracked = tracker && tracker->isTracked(id, findPlTrackerChange());
}
