// Sections: record - binary form - order and matching - read accessors - completers - lists
#include "model/qvAction.h"

// ---------------------------------------------------------------- record

qvAction::qvAction() = default;

// The default destructor frees each term record and the display text through their unique_ptrs. It
// never follows next, so destroying one action leaves the rest of its list alive; freeActions
// walks the list to free it.
qvAction::~qvAction() = default;

// The action keeps its own copy of the text, so the caller's buffer may go away afterwards. A null
// text drops the copy, and getDisplayText then returns null.
void qvAction::setDisplayText(const char* text)
{
    if (text)
        displayText.reset(new std::string(text));
    else
        displayText.reset();
}

// ---------------------------------------------------------------- binary form

namespace {

// Terms the action lacks are written as a fresh record's.
template <class Record, class... Extra>
void writeOrFresh(const std::unique_ptr<Record>& record, recordWriter& out, Extra... extra)
{
    // The extra arguments (the approach flag or the type) go to the record's write unchanged. A
    // missing term is written as a default-built record, so the byte count for the type is always
    // the same and readBinary can step past it.
    if (record) {
        record->write(out, extra...);
    } else {
        Record fresh;
        fresh.write(out, extra...);
    }
}

} // namespace

// The header fields are read in the same order writeBinary writes them. The read flag is read only
// in the extended form; otherwise readFlag keeps its current value. Only the terms that belong to
// the read type are created here; this method resets no other term.
bool qvAction::readBinary(recordReader& in, bool extended)
{
    type = in.u8();
    turnStamp = in.u16();
    id = in.i32();
    clubId = in.i32();
    time = in.i32();
    if (extended)
        readFlag = in.u8() != 0;
    // Stopping here on a short header keeps the switch from building terms out of a reader that
    // has already failed.
    if (in.failed())
        return false;

    // The type code alone decides what follows the header. A type with no case here, such as
    // purchaseDraft or downloadMarker, carries nothing after the header.
    switch (type) {
    case actionType::approachToBuy:
        purchase.reset(new qvApproachToBuy());
        // The approach to buy is read with true here and, as a counter-offer, with false at the
        // answer case. writeOrFresh passes the same flags, so each pair of reader and writer calls
        // must change together.
        purchase->read(in, true);
        break;
    case actionType::approachToLoan:
        loan.reset(new qvApproachToLoan());
        loan->read(in);
        break;
    case actionType::setTransferStatus:
        transferStatus.reset(new qvSetTransferStatus());
        transferStatus->read(in);
        break;
    case actionType::releasePlayer:
    case actionType::clubClosingNotice:
    case actionType::clubNotice:
    case actionType::playerNotice:
    case actionType::playerAuctionEndNotice:
    case actionType::playerNoticeB:
        // These six types share one 32-bit value. It holds the player or club the notice names;
        // for releasePlayer, getPlayerId returns it as the player.
        value = in.i32();
        break;
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        contractOffer.reset(new qvOfferPlayerContract());
        contractOffer->read(in);
        break;
    case actionType::putUpForAuction:
        auctionListing.reset(new qvPutUpForAuction());
        auctionListing->read(in);
        break;
    case actionType::auctionBid:
    case actionType::auctionSold:
    case actionType::auctionClosed:
        bid.reset(new qvAuctionBid());
        // The three auction types share one record, and the type tells it which layout to read.
        bid->read(in, type);
        break;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest:
        response.reset(new qvActionResponse());
        response->read(in, type);
        // The counter-offer follows only an answer of kind 3.
        if (!in.failed() && response->getKind() == 3) {
            // A counter-offer record exists only for answers to buy or to loan. An answer to a
            // friendly request with kind 3 has nothing after the answer record.
            if (type == actionType::answerApproachToBuy) {
                purchase.reset(new qvApproachToBuy());
                purchase->read(in, false);
            } else if (type == actionType::answerApproachToLoan) {
                loan.reset(new qvApproachToLoan());
                loan->read(in);
            }
        }
        break;
    case actionType::acceptSponsorOffer:
        // Only 16 bits are stored for the sponsor offer. A value written through setValue16 that
        // is outside the int16 range is cut to its low 16 bits.
        value16 = in.i16();
        break;
    case actionType::withdrawApproach:
    case actionType::serverApproachUpdate:
        update.reset(new qvActionUpdate());
        update->read(in);
        break;
    case actionType::raiseFacility:
    case actionType::lowerFacility:
        facility.reset(new qvChangeFacLevel());
        facility->read(in);
        break;
    case actionType::releaseYouthPlayer:
    case actionType::promoteYouthPlayer:
        youth.reset(new qvYouthPlayerAct());
        youth->read(in);
        break;
    case actionType::hireScout:
    case actionType::releaseScout:
    case actionType::assignScout:
        scout.reset(new qvScoutAct());
        scout->read(in, type);
        break;
    case actionType::requestFriendly:
        friendly.reset(new qvArrangeFriendly());
        friendly->read(in);
        break;
    case actionType::changeTracker:
        trackerChange.reset(new qvPlTrackerChange());
        trackerChange->read(in);
        break;
    case actionType::reportCheating:
        cheatingReport.reset(new qvActReportCheating());
        cheatingReport->read(in);
        break;
    default:
        break;
    }
    // Terms created before the reader failed stay attached to the action even though false is
    // returned.
    return !in.failed();
}

// This mirrors readBinary field for field and case for case. A change to one layout must be made
// in the other, or stored records will be misread from the first differing field on.
bool qvAction::writeBinary(recordWriter& out, bool extended) const
{
    out.u8(type);
    out.u16(turnStamp);
    out.i32(id);
    out.i32(clubId);
    out.i32(time);
    if (extended)
        out.u8(readFlag ? 1 : 0);

    switch (type) {
    case actionType::approachToBuy:
        writeOrFresh(purchase, out, true);
        break;
    case actionType::approachToLoan:
        writeOrFresh(loan, out);
        break;
    case actionType::setTransferStatus:
        writeOrFresh(transferStatus, out);
        break;
    case actionType::releasePlayer:
    case actionType::clubClosingNotice:
    case actionType::clubNotice:
    case actionType::playerNotice:
    case actionType::playerAuctionEndNotice:
    case actionType::playerNoticeB:
        out.i32(value);
        break;
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        writeOrFresh(contractOffer, out);
        break;
    case actionType::putUpForAuction:
        writeOrFresh(auctionListing, out);
        break;
    case actionType::auctionBid:
    case actionType::auctionSold:
    case actionType::auctionClosed:
        writeOrFresh(bid, out, type);
        break;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest: {
        qvActionResponse fresh;
        // Without a response, a fresh record stands in. Its kind decides below whether a
        // counter-offer follows.
        const qvActionResponse& r = response ? *response : fresh;
        r.write(out, type);
        // The check uses the kind of the record actually written. The reader tests the kind it has
        // just read, so it expects a counter-offer exactly when one was written.
        if (r.getKind() == 3) {
            if (type == actionType::answerApproachToBuy)
                writeOrFresh(purchase, out, false);
            else if (type == actionType::answerApproachToLoan)
                writeOrFresh(loan, out);
        }
        break;
    }
    case actionType::acceptSponsorOffer:
        out.i16(value16);
        break;
    case actionType::withdrawApproach:
    case actionType::serverApproachUpdate:
        writeOrFresh(update, out);
        break;
    case actionType::raiseFacility:
    case actionType::lowerFacility:
        writeOrFresh(facility, out);
        break;
    case actionType::releaseYouthPlayer:
    case actionType::promoteYouthPlayer:
        writeOrFresh(youth, out);
        break;
    case actionType::hireScout:
    case actionType::releaseScout:
    case actionType::assignScout:
        writeOrFresh(scout, out, type);
        break;
    case actionType::requestFriendly:
        writeOrFresh(friendly, out);
        break;
    case actionType::changeTracker:
        writeOrFresh(trackerChange, out);
        break;
    case actionType::reportCheating:
        writeOrFresh(cheatingReport, out);
        break;
    default:
        break;
    }
    return !out.failed();
}

// ---------------------------------------------------------------- order and matching

bool qvAction::sortsBefore(const qvAction& other) const
{
    // Local actions (stamp 0) come before any server action. Example: stamp 0 before 1205; 1205
    // before 1204; with equal stamps, id 7 before id 3.
    if ((turnStamp == 0) != (other.turnStamp == 0))
        return turnStamp == 0;
    if (turnStamp != other.turnStamp)
        return turnStamp > other.turnStamp;
    return id > other.id;
}

bool qvAction::isResponseTo(const qvAction& approach) const
{
    // Answers to friendly requests never count as responses here, even though
    // approachTypeOfResponse pairs them with requestFriendly.
    bool pair = (type == actionType::answerApproachToBuy && approach.type == actionType::approachToBuy) ||
                (type == actionType::answerApproachToLoan && approach.type == actionType::approachToLoan);
    // The answer's stamp comes back as an int16. The cast restores the same 16 bits as turnStamp:
    // a stamp of 40000 held as -25536 compares as 40000 again.
    return pair && response && response->getApproachId() == approach.id &&
           static_cast<uint16_t>(response->getApproachStamp()) == approach.turnStamp;
}

// ---------------------------------------------------------------- read accessors

int32_t qvAction::getYouthPlayerId() const
{
    // Like every accessor below, this one checks only whether the term exists, not the action's
    // type.
    return youth ? youth->getYouthPlayerId() : -1;
}

int32_t qvAction::getFacility() const
{
    return facility ? facility->getFacility() : -1;
}

int32_t qvAction::getScoutId() const
{
    return scout ? scout->getScoutId() : -1;
}

int32_t qvAction::getScoutSlot() const
{
    return scout ? scout->getSlot() : -1;
}

int32_t qvAction::getResponseKind() const
{
    return response ? response->getKind() : -1;
}

int32_t qvAction::getResponseStamp() const
{
    return response ? response->getApproachStamp() : -1;
}

int32_t qvAction::getResponseApproachId() const
{
    return response ? response->getApproachId() : -1;
}

int32_t qvAction::getResponseRound() const
{
    return response ? response->getRound() : -1;
}

int32_t qvAction::getFriendlyOpponent() const
{
    return friendly ? friendly->getOpponent() : -1;
}

int32_t qvAction::getFriendlyWeek() const
{
    return friendly ? friendly->getWeek() : -1;
}

int32_t qvAction::getFriendlySeason() const
{
    return friendly ? friendly->getSeason() : -1;
}

int32_t qvAction::getFriendlyVenue() const
{
    return friendly ? friendly->getVenue() : -1;
}

int32_t qvAction::getBidFee() const
{
    // The purchase term exists on an approach to buy, and on an answer to buy with kind 3, where
    // it is the counter-offer. So the fee of a counter-offer comes out here too.
    return purchase ? purchase->getFee() : -1;
}

int32_t qvAction::getNextSalePercent() const
{
    return purchase ? purchase->getNextSalePercent() : -1;
}

int32_t qvAction::getExchangePlayerId(int32_t index) const
{
    return purchase ? purchase->getExchangePlayerId(index) : -1;
}

int32_t qvAction::getAddOnAppearances() const
{
    // The add-on terms and the loan weeks fall back to 0 rather than -1.
    return purchase ? purchase->getAddOnAppearances() : 0;
}

int32_t qvAction::getAddOnFee() const
{
    return purchase ? purchase->getAddOnFee() : 0;
}

int32_t qvAction::getLoanWeeks() const
{
    return loan ? loan->getWeeks() : 0;
}

const qvContractOffer* qvAction::contractOfIndex(int32_t index) const
{
    // The index is checked for every type, even those that ignore it, so 3 gives null (and 0 from
    // the contract getters) for an approach to buy as well.
    if (index < 0 || index > 2)
        return nullptr;
    switch (type) {
    case actionType::approachToBuy:
        // An approach to buy carries a single contract; any index from 0 to 2 returns it.
        return purchase ? purchase->getContract() : nullptr;
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        return contractOffer ? &contractOffer->getContract() : nullptr;
    case actionType::hireScout:
        return scout ? scout->getContract() : nullptr;
    case actionType::answerApproachToBuy:
    // readBinary has no case for purchaseDraft, so a draft's answer exists only when it was set in
    // memory.
    case actionType::purchaseDraft: {
        // An answer slot the completers never filled may be null, and that also gives the
        // fallback.
        const qvOfferPlayerContract* c = response ? response->getContract(index) : nullptr;
        return c ? &c->getContract() : nullptr;
    }
    default:
        return nullptr;
    }
}

int32_t qvAction::getContractWage(int32_t index) const
{
    // The three contract getters go through contractOfIndex, so for one index they always read the
    // same contract.
    const qvContractOffer* c = contractOfIndex(index);
    return c ? c->getWage() : 0;
}

int32_t qvAction::getContractSigningFee(int32_t index) const
{
    const qvContractOffer* c = contractOfIndex(index);
    return c ? c->getSigningFee() : 0;
}

int32_t qvAction::getContractEndSeason(int32_t index) const
{
    const qvContractOffer* c = contractOfIndex(index);
    return c ? c->getEndSeason() : 0;
}

int32_t qvAction::getTransferStatus() const
{
    return transferStatus ? transferStatus->getStatus() : 0;
}

int32_t qvAction::getAskingPrice() const
{
    return transferStatus ? transferStatus->getAskingPrice() : 0;
}

int32_t qvAction::getAuctionAmount() const
{
    // auctionSold and auctionClosed give -1 even though they carry a bid record.
    if (type == actionType::putUpForAuction && auctionListing)
        return auctionListing->getMinimumBid();
    if (type == actionType::auctionBid && bid)
        return bid->getBidAmount();
    return -1;
}

int32_t qvAction::getAuctionDays() const
{
    // The days are read from any action that has a listing term, whatever its type.
    return auctionListing ? auctionListing->getDays() : 0;
}

int32_t qvAction::getPlayerId() const
{
    switch (type) {
    case actionType::approachToBuy:
        return purchase ? purchase->getPlayer().getPlayerId() : 0;
    case actionType::approachToLoan:
        return loan ? loan->getPlayer().getPlayerId() : 0;
    case actionType::setTransferStatus:
        return transferStatus ? transferStatus->getPlayerId() : 0;
    case actionType::releasePlayer:
        return value;
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        return contractOffer ? contractOffer->getPlayerId() : 0;
    case actionType::putUpForAuction:
        return auctionListing ? auctionListing->getPlayerId() : 0;
    case actionType::auctionBid:
    case actionType::auctionSold:
        // auctionClosed is not listed, so it gives 0 even with a bid record.
        return bid ? bid->getPlayerId() : 0;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
        // An answer whose player was never set by setResponsePlayer gives 0. Answers to friendly
        // requests always give 0.
        return response && response->getPlayer() ? response->getPlayer()->getPlayerId() : 0;
    case actionType::withdrawApproach:
        return update ? update->getPlayerId() : 0;
    default:
        return 0;
    }
}

int32_t qvAction::getPlayerClubId() const
{
    switch (type) {
    case actionType::approachToBuy:
        return purchase ? purchase->getPlayer().getClubId() : 0;
    case actionType::approachToLoan:
        return loan ? loan->getPlayer().getClubId() : 0;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
        return response && response->getPlayer() ? response->getPlayer()->getClubId() : 0;
    default:
        return 0;
    }
}

// The returned pointer belongs to the term record and is valid only while the action and that term
// live.
const char* qvAction::getMessage() const
{
    switch (type) {
    case actionType::setTransferStatus:
        return transferStatus ? transferStatus->getMessage() : nullptr;
    case actionType::approachToBuy:
    case actionType::purchaseDraft:
        return purchase ? purchase->getMessage() : nullptr;
    case actionType::approachToLoan:
        return loan ? loan->getMessage() : nullptr;
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest:
        return response ? response->getMessage() : nullptr;
    case actionType::putUpForAuction:
        return auctionListing ? auctionListing->getMessage() : nullptr;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- completers

void qvAction::setResponseContract(int32_t slot, int32_t playerId, int32_t wage, int32_t signingFee,
                                   int32_t endSeason)
{
    // Both completers do nothing on an action without a response term.
    if (response)
        response->setContract(slot, playerId, wage, signingFee, endSeason);
}

void qvAction::setResponsePlayer(int32_t playerId, int32_t playerClubId)
{
    if (response)
        response->setPlayer(playerId, playerClubId);
}

void qvAction::attachApproachToBuy(int32_t playerId, int32_t playerClubId, int32_t fee, int32_t nextSalePercent,
                                   int32_t exchange1, int32_t exchange2, int32_t exchange3,
                                   int32_t addOnAppearances, int32_t addOnFee)
{
    // Any earlier purchase term is freed and replaced; nothing from it is carried over.
    purchase.reset(new qvApproachToBuy());
    purchase->setPlayer(playerId, playerClubId);
    purchase->setTerms(fee, nextSalePercent, exchange1, exchange2, exchange3, addOnAppearances, addOnFee);
}

void qvAction::attachApproachToLoan(int32_t loanWeeks)
{
    // As with the purchase term, any earlier loan term is freed and replaced.
    loan.reset(new qvApproachToLoan());
    loan->setWeeks(loanWeeks);
}

// ---------------------------------------------------------------- lists

qvAction* appendAction(qvAction* head, qvAction* action)
{
    // On an empty list the appended action becomes the head. Otherwise the whole list is walked
    // first, so each append costs one pass.
    if (!head)
        return action;
    lastAction(head)->next = action;
    return head;
}

qvAction* lastAction(qvAction* head)
{
    // An empty list has no last element.
    if (!head)
        return nullptr;
    while (head->next)
        head = head->next;
    return head;
}

void freeActions(qvAction* head)
{
    // next is read before the delete because the node is gone afterwards.
    while (head) {
        qvAction* next = head->next;
        delete head;
        head = next;
    }
}

int32_t countActions(const qvAction* head)
{
    int32_t n = 0;
    // The count stops only at a null next, so a list linked into a loop would never end.
    for (; head; head = head->next)
        ++n;
    return n;
}

void numberActions(qvAction* head)
{
    // Indexes run from 0 in list order. removeActionAt matches on them, so the list needs
    // renumbering after a change or indexes repeat or skip. Actions that were never numbered keep
    // -1.
    int32_t i = 0;
    for (; head; head = head->next)
        head->setListIndex(i++);
}

qvAction* removeActionAt(qvAction* head, int32_t index, bool keep)
{
    // Working through a pointer to the link lets removal of the head go the same way as removal
    // further on. Removing index 0 rewrites the local head, which is then returned.
    qvAction** link = &head;
    while (*link && (*link)->getListIndex() != index)
        link = &(*link)->next;
    qvAction* gone = *link;
    if (gone) {
        *link = gone->next;
        // The removed action is cut off from its old successors. A kept action then stands alone,
        // and freeing it later does not free the rest of the list.
        gone->next = nullptr;
        if (!keep)
            delete gone;
    }
    return head;
}

qvAction* findAction(qvAction* head, int32_t turnStamp, int32_t id)
{
    // The first action with both the stamp and the id matches. getTurnStamp is 0 to 65535, so a
    // negative or larger stamp never matches.
    for (; head; head = head->next)
        if (head->getTurnStamp() == turnStamp && head->getId() == id)
            return head;
    return nullptr;
}

int32_t approachTypeOfResponse(int32_t type)
{
    // The two maps invert each other for the three answer types. Any other input, including an
    // approach type passed the wrong way, gives -1.
    switch (type) {
    case actionType::answerApproachToBuy: return actionType::approachToBuy;
    case actionType::answerApproachToLoan: return actionType::approachToLoan;
    case actionType::answerFriendlyRequest: return actionType::requestFriendly;
    default: return -1;
    }
}

int32_t responseTypeOfApproach(int32_t type)
{
    switch (type) {
    case actionType::approachToBuy: return actionType::answerApproachToBuy;
    case actionType::approachToLoan: return actionType::answerApproachToLoan;
    case actionType::requestFriendly: return actionType::answerFriendlyRequest;
    default: return -1;
    }
}

qvAction* findApproachOrResponse(qvAction* head, int32_t stamp, int32_t id, int32_t round, int32_t type)
{
    // The stamp is cut to 16 bits so that it compares like the stored turnStamp.
    uint16_t wantedStamp = static_cast<uint16_t>(stamp);
    // For a type that is not an answer this is -1. getType is never negative, so a search with
    // round 0 and such a type finds nothing.
    int32_t approachType = approachTypeOfResponse(type);
    for (qvAction* a = head; a; a = a->next) {
        if (round != 0) {
            // getResponse is checked first so that the -1 fallbacks of the response getters never
            // take part in a match.
            if (a->getType() == type && a->getResponse() &&
                static_cast<uint16_t>(a->getResponseStamp()) == wantedStamp &&
                a->getResponseApproachId() == id && a->getResponseRound() == round)
                return a;
        } else if (a->getType() == approachType && a->getTurnStamp() == wantedStamp && a->getId() == id) {
            return a;
        }
    }
    // With no match, null is returned and the list is unchanged.
    return nullptr;
}
