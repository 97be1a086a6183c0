// Sections: factories - listings and auctions - pruning - late-bid fee - checksum
#include <vector>

#include "model/qvAction.h"
#include "model/utility.h"

// ---------------------------------------------------------------- factories

namespace {

// Every factory starts here: it allocates a bare action that the caller owns, with only the type
// and club id set, and the factory then attaches its own terms object.
qvAction* newAction(int32_t type, int32_t clubId)
{
    qvAction* a = new qvAction();
    a->setType(type);
    a->setClubId(clubId);
    return a;
}

} // namespace

// Builds an approachToBuy record whose qvApproachToBuy terms carry the target player and the club
// that holds them, the fee terms, the contract offered and the message.
qvAction* newPurchaseApproach(int32_t clubId, int32_t playerId, int32_t playerClubId, int32_t fee,
                              int32_t nextSalePercent, int32_t exchange1, int32_t exchange2, int32_t exchange3,
                              int32_t addOnAppearances, int32_t addOnFee, int32_t wage, int32_t signingFee,
                              int32_t endSeason, const char* message)
{
    qvAction* a = newAction(actionType::approachToBuy, clubId);
    qvApproachToBuy* terms = new qvApproachToBuy();
    terms->setPlayer(playerId, playerClubId);
    terms->setTerms(fee, nextSalePercent, exchange1, exchange2, exchange3, addOnAppearances, addOnFee);
    terms->setContract(wage, signingFee, endSeason);
    terms->setMessage(message);
    a->setPurchaseApproach(terms);
    return a;
}

// Unlike the approach, the draft has club 0, player 0 of club 0 and no contract set, and it also
// gets an empty qvActionResponse next to its terms.
qvAction* newPurchaseDraft(int32_t fee, int32_t nextSalePercent, int32_t exchange1, int32_t exchange2,
                           int32_t exchange3, int32_t addOnAppearances, int32_t addOnFee, const char* message)
{
    qvAction* a = newAction(actionType::purchaseDraft, 0);
    qvApproachToBuy* terms = new qvApproachToBuy();
    terms->setPlayer(0, 0);
    terms->setTerms(fee, nextSalePercent, exchange1, exchange2, exchange3, addOnAppearances, addOnFee);
    terms->setMessage(message);
    a->setPurchaseApproach(terms);
    a->setResponse(new qvActionResponse());
    return a;
}

qvAction* newLoanApproach(int32_t clubId, int32_t playerId, int32_t playerClubId, int32_t loanWeeks,
                          const char* message)
{
    qvAction* a = newAction(actionType::approachToLoan, clubId);
    qvApproachToLoan* terms = new qvApproachToLoan();
    terms->setPlayer(playerId, playerClubId);
    terms->setWeeks(loanWeeks);
    terms->setMessage(message);
    a->setLoanApproach(terms);
    return a;
}

// The record built here is a setTransferStatus, so appendReplacingListing lets it replace earlier
// listings of the same player.
qvAction* newTransferListing(int32_t clubId, int32_t playerId, int32_t status, int32_t askingPrice,
                             const char* message)
{
    qvAction* a = newAction(actionType::setTransferStatus, clubId);
    qvSetTransferStatus* terms = new qvSetTransferStatus(playerId, status, askingPrice);
    terms->setMessage(message);
    a->setTransferListing(terms);
    return a;
}

// The caller picks the type, so one builder serves every contract offer that shares the
// qvOfferPlayerContract terms.
qvAction* newContractOffer(int32_t type, int32_t clubId, int32_t playerId, int32_t wage, int32_t signingFee,
                           int32_t endSeason)
{
    qvAction* a = newAction(type, clubId);
    a->setContractOffer(new qvOfferPlayerContract(playerId, wage, signingFee, endSeason));
    return a;
}

qvAction* newAuctionListing(int32_t clubId, int32_t playerId, int32_t minimumBid, int32_t days,
                            const char* message)
{
    qvAction* a = newAction(actionType::putUpForAuction, clubId);
    qvPutUpForAuction* terms = new qvPutUpForAuction(playerId, minimumBid, days);
    terms->setMessage(message);
    a->setAuctionListing(terms);
    return a;
}

// The parameters give auctionId before auctionStamp, but the qvAuctionBid constructor takes the
// stamp first; keep that order when changing either side.
qvAction* newAuctionBid(int32_t clubId, int32_t playerId, int32_t auctionId, int32_t auctionStamp,
                        int32_t otherClub, int32_t firstAmount, int32_t bidAmount, int32_t lateFeePercent,
                        int32_t bidFlag)
{
    qvAction* a = newAction(actionType::auctionBid, clubId);
    qvAuctionBid* terms = new qvAuctionBid(playerId, auctionStamp, auctionId, otherClub);
    terms->setBidTerms(firstAmount, bidAmount, lateFeePercent, bidFlag);
    a->setBid(terms);
    return a;
}

// A result record carries only the auction's identity (player, stamp, id, other club) and no
// amounts; getAuctionState and namesAuction match it by stamp and id.
qvAction* newAuctionResult(int32_t type, int32_t clubId, int32_t playerId, int32_t auctionId,
                           int32_t auctionStamp, int32_t otherClub)
{
    qvAction* a = newAction(type, clubId);
    a->setBid(new qvAuctionBid(playerId, auctionStamp, auctionId, otherClub));
    return a;
}

// The parameters give approachId before approachStamp, while the qvActionResponse constructor
// takes the stamp first.
qvAction* newActionResponse(int32_t clubId, int32_t type, int32_t approachId, int32_t approachStamp,
                            int32_t otherClub, int32_t kind, int32_t round, const char* message)
{
    qvAction* a = newAction(type, clubId);
    qvActionResponse* terms = new qvActionResponse(approachStamp, approachId, otherClub, kind, round);
    terms->setMessage(message);
    a->setResponse(terms);
    return a;
}

// Unlike newActionResponse, the parameters here already follow the constructor's order: stamp,
// then id.
qvAction* newActionUpdate(int32_t clubId, int32_t type, int32_t approachStamp, int32_t approachId,
                          int32_t otherClub, int32_t playerId)
{
    qvAction* a = newAction(type, clubId);
    a->setUpdate(new qvActionUpdate(approachStamp, approachId, otherClub, playerId));
    return a;
}

qvAction* newFriendlyRequest(int32_t clubId, int32_t week, int32_t season, int32_t venue, int32_t opponent)
{
    qvAction* a = newAction(actionType::requestFriendly, clubId);
    a->setFriendly(new qvArrangeFriendly(week, season, venue, opponent));
    return a;
}

qvAction* newCheatingReport(int32_t clubId, int32_t playerId, int32_t firstClub, int32_t secondClub,
                            const char* message)
{
    qvAction* a = newAction(actionType::reportCheating, clubId);
    qvActReportCheating* terms = new qvActReportCheating(playerId, firstClub, secondClub);
    terms->setMessage(message);
    a->setCheatingReport(terms);
    return a;
}

qvAction* newValueAction(int32_t type, int32_t clubId, int32_t value)
{
    qvAction* a = newAction(type, clubId);
    a->setValue(value);
    return a;
}

// Facility, youth-player and scout actions are built with club 0; only the terms object names what
// they act on.
qvAction* newFacilityAction(int32_t type, int32_t facility)
{
    qvAction* a = newAction(type, 0);
    qvChangeFacLevel* terms = new qvChangeFacLevel();
    terms->setFacility(facility);
    a->setFacilityChange(terms);
    return a;
}

qvAction* newYouthPlayerAction(int32_t type, int32_t youthPlayerId)
{
    qvAction* a = newAction(type, 0);
    qvYouthPlayerAct* terms = new qvYouthPlayerAct();
    terms->setYouthPlayerId(youthPlayerId);
    a->setYouthPlayerAct(terms);
    return a;
}

qvAction* newScoutHireAction(int32_t scoutId, int32_t slot, int32_t wage, int32_t signingFee, int32_t endSeason)
{
    qvAction* a = newAction(actionType::hireScout, 0);
    qvScoutAct* terms = new qvScoutAct(scoutId, slot);
    terms->setContract(wage, signingFee, endSeason);
    a->setScoutAct(terms);
    return a;
}

qvAction* newScoutReleaseAction(int32_t scoutId, int32_t slot)
{
    qvAction* a = newAction(actionType::releaseScout, 0);
    a->setScoutAct(new qvScoutAct(scoutId, slot));
    return a;
}

// makeAssignment gives the assignment part of the scout terms, and the region is set on that part.
qvAction* newScoutAssignmentAction(int32_t scoutId, int32_t slot, int32_t region)
{
    qvAction* a = newAction(actionType::assignScout, 0);
    qvScoutAct* terms = new qvScoutAct(scoutId, slot);
    terms->makeAssignment().setRegion(region);
    a->setScoutAct(terms);
    return a;
}

// ---------------------------------------------------------------- listings and auctions

qvAction* appendReplacingListing(qvAction* head, qvAction* action)
{
    // A null action leaves the list unchanged. The action's next link is cleared so that it
    // becomes the new tail.
    if (!action)
        return head;
    action->next = nullptr;
    // A new listing or auction unlinks and deletes every setTransferStatus record of the same
    // player. Earlier putUpForAuction records are never removed here.
    bool replaces =
        action->getType() == actionType::setTransferStatus || action->getType() == actionType::putUpForAuction;
    int32_t player = action->getPlayerId();
    // The walk goes through the link that points at each record, so removing the head needs no
    // special case; callers must keep the returned head, because the old one may have been
    // deleted.
    qvAction** link = &head;
    while (*link) {
        qvAction* a = *link;
        if (replaces && a->getType() == actionType::setTransferStatus && a->getPlayerId() == player) {
            *link = a->next;
            delete a;
        } else {
            link = &a->next;
        }
    }
    *link = action;
    return head;
}

// An auction is identified by a turn stamp and an id. A listing uses its own stamp and id; a bid
// or result uses those in its bid terms. Any other record gives null with state 0.
qvAction* qvAction::getAuctionState(int32_t& state, qvAction* list) const
{
    state = 0;
    uint16_t stamp;
    int32_t auctionId, player;
    if (type == actionType::putUpForAuction && auctionListing) {
        stamp = turnStamp;
        auctionId = id;
        player = auctionListing->getPlayerId();
    } else if ((type == actionType::auctionBid || type == actionType::auctionSold || type == actionType::auctionClosed) &&
               bid) {
        // Stamps are compared as 16 bits on both sides, as in namesApproach and namesAuction, so a
        // wider stored value still matches its turnStamp.
        stamp = static_cast<uint16_t>(bid->getAuctionStamp());
        auctionId = bid->getAuctionId();
        player = bid->getPlayerId();
    } else {
        return nullptr;
    }
    qvAction* lastBid = nullptr;
    // With no list given, the scan starts at the record after this one, so only later records
    // count.
    for (qvAction* a = list ? list : next; a; a = a->next) {
        int32_t t = a->getType();
        bool sameAuction = a->bid && static_cast<uint16_t>(a->bid->getAuctionStamp()) == stamp &&
                           a->bid->getAuctionId() == auctionId;
        if (t == actionType::auctionBid && sameAuction) {
            // Each later bid on the same auction replaces the previous one, so the last bid in
            // list order is returned.
            lastBid = a;
        } else if ((t == actionType::auctionSold || t == actionType::auctionClosed) && sameAuction) {
            state = t;
        } else if (t == actionType::playerAuctionEndNotice && a->getValue() == player) {
            state = actionType::playerAuctionEndNotice;
            // An end notice for the auctioned player sets the state and stops the scan, so bids
            // and results after it are not seen.
            break;
        }
    }
    return lastBid;
}

// ---------------------------------------------------------------- pruning

namespace {

// Turn stamps hold season times 100 plus week: stamp 1207 is week 7 of season 12. ageOf splits a
// record's stamp that way and passes it, with the current week and season, to weeksBetween.
struct pruneClock {
    int32_t week;
    int32_t season;
    int32_t weeksPerSeason;

    int32_t ageOf(const qvAction& a) const
    {
        int32_t stamp = a.getTurnStamp();
        return weeksBetween(stamp % 100, stamp / 100, week, season, weeksPerSeason);
    }
};

// Answers point at their approach through the response and withdrawals or server updates through
// the update; both must match the approach's 16-bit turn stamp and its id. Any other type names
// nothing.
bool namesApproach(const qvAction& later, const qvAction& approach)
{
    int32_t t = later.getType();
    if (t == actionType::answerApproachToBuy || t == actionType::answerApproachToLoan) {
        const qvActionResponse* r = later.getResponse();
        return r && static_cast<uint16_t>(r->getApproachStamp()) == approach.getTurnStamp() &&
               r->getApproachId() == approach.getId();
    }
    if (t == actionType::withdrawApproach || t == actionType::serverApproachUpdate) {
        const qvActionUpdate* u = later.getUpdate();
        return u && static_cast<uint16_t>(u->getApproachStamp()) == approach.getTurnStamp() &&
               u->getApproachId() == approach.getId();
    }
    return false;
}

bool namesAuction(const qvAction& later, const qvAction& listing)
{
    int32_t t = later.getType();
    const qvAuctionBid* b = later.getBid();
    return (t == actionType::auctionBid || t == actionType::auctionSold || t == actionType::auctionClosed) && b &&
           static_cast<uint16_t>(b->getAuctionStamp()) == listing.getTurnStamp() &&
           b->getAuctionId() == listing.getId();
}

// Collects into chain the records after start that belong to its negotiation or auction; true
// when a closing record (an accept or reject, an auction result) was met.
bool collectChain(const qvAction& start, std::vector<qvAction*>& chain)
{
    // The vector is cleared first because pruneActions reuses one vector for every start record.
    chain.clear();
    bool approach = start.getType() == actionType::approachToBuy || start.getType() == actionType::approachToLoan;
    for (qvAction* a = start.next; a; a = a->next) {
        int32_t t = a->getType();
        if (approach && namesApproach(*a, start)) {
            chain.push_back(a);
            // A withdrawal or server update ends the chain at once as not finished, and records
            // after it are not collected.
            if (t == actionType::withdrawApproach || t == actionType::serverApproachUpdate)
                return false;
            // Responses of any other kind keep the scan going, so later rounds of the same
            // negotiation join the chain.
            if (a->getResponseKind() == 1 || a->getResponseKind() == 2)
                return true;
        } else if (!approach && namesAuction(*a, start)) {
            chain.push_back(a);
            if (t == actionType::auctionSold || t == actionType::auctionClosed)
                return true;
        }
    }
    return false;
}

} // namespace

// Prunes in two passes and returns the possibly new head. Pass 1 decides each record by its type,
// in list order. Pass 2 frees what pass 1 only marked closed. Types not named below are kept
// unless already closed.
qvAction* pruneActions(qvAction* head, int32_t week, int32_t season, int32_t weeksPerSeason)
{
    const pruneClock clock{week, season, weeksPerSeason};
    // A stamp in the same form as turn stamps: week 7 of season 12 gives 1207. Release,
    // contract-offer and cheating records are kept only during the turn they were stamped in.
    const int32_t currentStamp = season * 100 + week;
    // Records behind the walk that later notices may close; pass 1 never frees them.
    std::vector<qvAction*> listings;
    std::vector<qvAction*> clubNotices;
    std::vector<qvAction*> chain;

    qvAction** link = &head;
    while (*link) {
        qvAction* a = *link;
        int32_t t = a->getType();
        bool drop = false;
        // Records closed earlier, including chain members marked while their start record was
        // handled, are dropped when the walk reaches them.
        if (a->isClosed()) {
            drop = true;
        } else if (t == actionType::approachToBuy || t == actionType::approachToLoan ||
                   t == actionType::putUpForAuction) {
            bool finished = collectChain(*a, chain);
            // Age is measured from the last chain record, or from the start record when nothing
            // follows it. A finished chain with its last record 3 weeks old is dropped; an
            // unfinished one at age 4 is kept and at age 6 is dropped.
            int32_t age = clock.ageOf(chain.empty() ? *a : *chain.back());
            if ((finished && age > 2) || age > 5) {
                drop = true;
                for (qvAction* c : chain)
                    c->setClosed(true);
            }
        } else if (t == actionType::setTransferStatus) {
            listings.push_back(a);
        } else if (t == actionType::releasePlayer || t == actionType::offerOwnPlayerContract ||
                   t == actionType::offerFreePlayerContract || t == actionType::reportCheating) {
            drop = a->getTurnStamp() != currentStamp;
        } else if (t == actionType::clubNotice) {
            clubNotices.push_back(a);
        } else if (t == actionType::playerNotice || t == actionType::playerAuctionEndNotice ||
                   t == actionType::playerNoticeB) {
            // The notice's value is compared with player ids. Only listings met earlier in the
            // walk can be closed, because the vector fills as the walk goes.
            for (qvAction* l : listings)
                if (l->getPlayerId() == a->getValue())
                    l->setClosed(true);
            drop = clock.ageOf(*a) > 10;
        } else if (t == actionType::answerFriendlyRequest || t == actionType::requestFriendly) {
            drop = clock.ageOf(*a) > 2;
        } else if (t == actionType::clubClosingNotice) {
            for (qvAction* l : listings)
                if (l->getClubId() == a->getValue())
                    l->setClosed(true);
            // Club notices close when either their club or their value equals the closing club
            // held in this notice's value.
            for (qvAction* n : clubNotices)
                if (n->getClubId() == a->getValue() || n->getValue() == a->getValue())
                    n->setClosed(true);
            drop = clock.ageOf(*a) > 10;
        }
        if (drop) {
            *link = a->next;
            delete a;
        } else {
            link = &a->next;
        }
    }

    // Pass 2 frees the listings and club notices that pass 1 closed but kept, plus listings more
    // than 20 weeks old whether closed or not.
    link = &head;
    while (*link) {
        qvAction* a = *link;
        if (a->isClosed() || (a->getType() == actionType::setTransferStatus && clock.ageOf(*a) > 20)) {
            *link = a->next;
            delete a;
        } else {
            link = &a->next;
        }
    }
    return head;
}

// ---------------------------------------------------------------- late-bid fee

int32_t lateBidFeePercent(int32_t secondsLeft)
{
    // Returns the percent of the first step whose bound is above secondsLeft: 1000 seconds fails
    // 900 and passes 3600, giving 50. Zero or negative gives 75, and 86400 or more gives 0. The
    // bounds must stay ascending for this to hold.
    static const struct {
        int32_t below;
        int32_t percent;
    } steps[] = {{900, 75}, {3600, 50}, {7200, 40}, {10800, 25}, {18000, 10}, {36000, 5}, {64800, 2}, {86400, 1}};
    for (const auto& s : steps)
        if (secondsLeft < s.below)
            return s.percent;
    return 0;
}

// ---------------------------------------------------------------- checksum

int32_t addChecksum(int32_t a, int32_t b)
{
    // Only values above 2^28 are reduced: 300000000 becomes 31564544, while 2^28 itself and
    // negative values pass unchanged. The sum is formed in 64 bits, then wrapped to 32.
    const int64_t cut = 268435456;   // 2^28
    int64_t x = a > cut ? a % cut : a;
    int64_t y = b > cut ? b % cut : b;
    return static_cast<int32_t>(static_cast<uint32_t>(x + y));
}

// The result is cached in checksum, with 0 meaning not yet computed, so a result of 0 is
// recomputed on every call. Records other than transfer listings give 1.
int32_t qvAction::getChecksum() const
{
    if (checksum != 0)
        return static_cast<int32_t>(checksum);
    int32_t term = 1;
    // For player 42, asking price 1000 and status 2 the sum is 1044. A message of length 5 makes
    // it 1049.
    if (type == actionType::setTransferStatus && transferStatus) {
        term = addChecksum(transferStatus->getPlayerId(), transferStatus->getAskingPrice());
        term = addChecksum(term, transferStatus->getStatus());
        if (transferStatus->getMessage())
            term = addChecksum(term, transferStatus->getMessageLength());
    }
    checksum = static_cast<uint32_t>(term);
    return term;
}
