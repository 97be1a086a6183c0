#pragma once
// A manager action: one decision of the manager (a bid, a listing, a contract offer, a scouting
// order, ...) or one notice of the game server about the market, kept in singly linked lists. The
// type code says which terms (model/actionRecords.h) the action carries; its binary form is the
// header and those terms. The factories that build actions and the rules that act on whole lists
// (replacing listings, auction state, pruning, late-bid fee, checksum) are in actionFactories.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/actionRecords.h"

// The type codes, the same in the files, the turn sheet and the digit stream. Server notices carry
// their club or player in the value.
namespace actionType {
constexpr int32_t approachToBuy = 1;             // with the contract offered to the player
constexpr int32_t approachToLoan = 2;
constexpr int32_t setTransferStatus = 3;         // status and asking price of an own player
constexpr int32_t releasePlayer = 4;             // value = player
constexpr int32_t offerOwnPlayerContract = 5;    // a new contract for an own player
constexpr int32_t offerFreePlayerContract = 6;   // a contract for a player without a club
constexpr int32_t putUpForAuction = 7;
constexpr int32_t auctionBid = 8;
constexpr int32_t answerApproachToBuy = 10;      // with kind 3 also the counter-offer
constexpr int32_t answerApproachToLoan = 11;     // with kind 3 also the counter-offer
constexpr int32_t answerFriendlyRequest = 12;
constexpr int32_t acceptSponsorOffer = 15;       // value16 = the offer
constexpr int32_t withdrawApproach = 16;
constexpr int32_t raiseFacility = 50;
constexpr int32_t lowerFacility = 51;
constexpr int32_t releaseYouthPlayer = 52;
constexpr int32_t promoteYouthPlayer = 53;
constexpr int32_t hireScout = 54;
constexpr int32_t releaseScout = 55;
constexpr int32_t assignScout = 56;
constexpr int32_t purchaseDraft = 98;            // an offer being edited, kept only in the page history
constexpr int32_t downloadMarker = 99;           // its number stamps the downloaded actions after it; never stored
constexpr int32_t requestFriendly = 100;
constexpr int32_t changeTracker = 110;           // players added to or removed from the player tracker
constexpr int32_t reportCheating = 111;
constexpr int32_t clubClosingNotice = 119;       // closes the club's listings and the club notices naming it
constexpr int32_t clubNotice = 120;
constexpr int32_t playerNotice = 121;            // closes the player's listings and older approaches naming him
constexpr int32_t auctionSold = 122;             // the club id is the buying club
constexpr int32_t auctionClosed = 123;
constexpr int32_t playerAuctionEndNotice = 124;  // as playerNotice, and his auction counts as ended
constexpr int32_t serverApproachUpdate = 125;
constexpr int32_t playerNoticeB = 126;           // acted on as playerNotice
} // namespace actionType

class qvAction {
public:
    qvAction();
    ~qvAction();
    qvAction(const qvAction&) = delete;
    qvAction& operator=(const qvAction&) = delete;

    // The header (type, turn stamp, id, club id, time, and the read flag in the extended form),
    // then the terms of the type. Reading fills an empty action and creates its terms; false when
    // the bytes ran out or held a count the layout cannot have. Terms an action lacks are written
    // as a fresh record's, so the layout stays whole.
    bool readBinary(recordReader& in, bool extended);
    bool writeBinary(recordWriter& out, bool extended) const;

    // The digit-stream text of the action (actionDigitStream.cpp): the type and its fields, and
    // with withTail the id, club id and time. Nothing for a type without a stream form, or for a
    // value the stream cannot carry (a negative counted field, a fixed-width field too wide), which
    // would shift every later field.
    std::optional<std::string> encode(bool withTail) const;

    // The checksum term (cached once non-zero).
    int32_t getChecksum() const;
    // The order in which the screens list actions: new local ones first, then the higher stamp,
    // then the higher id.
    bool sortsBefore(const qvAction& other) const;
    // This is an answerApproachToBuy to the approachToBuy, or an answerApproachToLoan to the
    // approachToLoan.
    bool isResponseTo(const qvAction& approach) const;
    // For an auction listing, bid or result (auctionSold, auctionClosed): the last bid of the same
    // auction among list (or, without a list, the actions after this one); state becomes the result's
    // type when a result follows, playerAuctionEndNotice when a notice ends the player's auction,
    // else 0.
    qvAction* getAuctionState(int32_t& state, qvAction* list) const;

    // Completing an answer or an edited purchase offer.
    void setResponseContract(int32_t slot, int32_t playerId, int32_t wage, int32_t signingFee, int32_t endSeason);
    void setResponsePlayer(int32_t playerId, int32_t playerClubId);
    void attachApproachToBuy(int32_t playerId, int32_t playerClubId, int32_t fee, int32_t nextSalePercent,
                             int32_t exchange1, int32_t exchange2, int32_t exchange3, int32_t addOnAppearances,
                             int32_t addOnFee);
    void attachApproachToLoan(int32_t loanWeeks);

    // Header -------------------------------------------------------------------------------
    int32_t getType() const { return type; }
    void setType(int32_t value) { type = static_cast<uint8_t>(value); }
    // Season x 100 + week of the week the server registered the action; 0 for a local action.
    int32_t getTurnStamp() const { return turnStamp; }
    void setTurnStamp(int32_t value) { turnStamp = static_cast<uint16_t>(value); }
    int32_t getId() const { return id; }
    void setId(int32_t value) { id = value; }
    int32_t getClubId() const { return clubId; }
    void setClubId(int32_t value) { clubId = value; }
    // Seconds of the server clock since 1970 (UTC); 0 for a local action.
    int32_t getTime() const { return time; }
    void setTime(int32_t value) { time = value; }
    // -1 until the list is numbered.
    int32_t getListIndex() const { return listIndex; }
    void setListIndex(int32_t value) { listIndex = value; }
    // releasePlayer and the club and player notices.
    int32_t getValue() const { return value; }
    void setValue(int32_t v) { value = v; }
    // acceptSponsorOffer.
    int32_t getValue16() const { return value16; }
    void setValue16(int32_t v) { value16 = static_cast<int16_t>(v); }
    bool isSubmitted() const { return submitted; }
    void setSubmitted(bool on) { submitted = on; }
    // Seen by the manager, or of no concern to him; only the extended form stores it.
    bool isRead() const { return readFlag; }
    void setRead(bool on) { readFlag = on; }
    const char* getDisplayText() const { return displayText ? displayText->c_str() : nullptr; }
    void setDisplayText(const char* text);
    // Marked by pruneActions on the records of a finished negotiation.
    bool isClosed() const { return closed; }
    void setClosed(bool on) { closed = on; }

    // Terms; null when the action does not carry them. The setters take over the record.
    qvApproachToBuy* getPurchaseApproach() const { return purchase.get(); }
    void setPurchaseApproach(qvApproachToBuy* r) { purchase.reset(r); }
    qvApproachToLoan* getLoanApproach() const { return loan.get(); }
    void setLoanApproach(qvApproachToLoan* r) { loan.reset(r); }
    qvOfferPlayerContract* getContractOffer() const { return contractOffer.get(); }
    void setContractOffer(qvOfferPlayerContract* r) { contractOffer.reset(r); }
    qvSetTransferStatus* getTransferListing() const { return transferStatus.get(); }
    void setTransferListing(qvSetTransferStatus* r) { transferStatus.reset(r); }
    qvYouthPlayerAct* getYouthPlayerAct() const { return youth.get(); }
    void setYouthPlayerAct(qvYouthPlayerAct* r) { youth.reset(r); }
    qvChangeFacLevel* getFacilityChange() const { return facility.get(); }
    void setFacilityChange(qvChangeFacLevel* r) { facility.reset(r); }
    qvScoutAct* getScoutAct() const { return scout.get(); }
    void setScoutAct(qvScoutAct* r) { scout.reset(r); }
    qvArrangeFriendly* getFriendly() const { return friendly.get(); }
    void setFriendly(qvArrangeFriendly* r) { friendly.reset(r); }
    qvActionResponse* getResponse() const { return response.get(); }
    void setResponse(qvActionResponse* r) { response.reset(r); }
    qvPutUpForAuction* getAuctionListing() const { return auctionListing.get(); }
    void setAuctionListing(qvPutUpForAuction* r) { auctionListing.reset(r); }
    qvAuctionBid* getBid() const { return bid.get(); }
    void setBid(qvAuctionBid* r) { bid.reset(r); }
    qvPlTrackerChange* getTrackerChange() const { return trackerChange.get(); }
    void setTrackerChange(qvPlTrackerChange* r) { trackerChange.reset(r); }
    qvActReportCheating* getCheatingReport() const { return cheatingReport.get(); }
    void setCheatingReport(qvActReportCheating* r) { cheatingReport.reset(r); }
    qvActionUpdate* getUpdate() const { return update.get(); }
    void setUpdate(qvActionUpdate* r) { update.reset(r); }

    // Read accessors: the value from the terms, or the fallback in brackets when the action lacks
    // them. An index outside 0-2 gives the fallback too.
    int32_t getYouthPlayerId() const;                 // (-1)
    int32_t getFacility() const;                      // (-1)
    int32_t getScoutId() const;                       // (-1)
    int32_t getScoutSlot() const;                     // (-1)
    int32_t getResponseKind() const;                  // 1 accept, 2 reject, 3 counter-offer (-1)
    int32_t getResponseStamp() const;                 // as int16 (-1)
    int32_t getResponseApproachId() const;            // (-1)
    int32_t getResponseRound() const;                 // (-1)
    int32_t getFriendlyOpponent() const;              // (-1)
    int32_t getFriendlyWeek() const;                  // (-1)
    int32_t getFriendlySeason() const;                // (-1)
    int32_t getFriendlyVenue() const;                 // (-1)
    int32_t getBidFee() const;                        // (-1)
    int32_t getNextSalePercent() const;               // 0-255 (-1)
    int32_t getExchangePlayerId(int32_t index) const; // 0 an empty slot (-1)
    int32_t getAddOnAppearances() const;              // (0)
    int32_t getAddOnFee() const;                      // (0)
    int32_t getLoanWeeks() const;                     // (0)
    // The contract of an approach to buy, a contract offer, a scout hire, or (in slot index) of an
    // answer to an approach to buy or a purchase draft. (0)
    int32_t getContractWage(int32_t index) const;
    int32_t getContractSigningFee(int32_t index) const;
    int32_t getContractEndSeason(int32_t index) const;
    int32_t getTransferStatus() const;                // (0)
    int32_t getAskingPrice() const;                   // (0)
    // A listing's minimum bid, a bid's amount. (-1)
    int32_t getAuctionAmount() const;
    int32_t getAuctionDays() const;                   // (0)
    // The player the action is about (approaches, listings, releases, contract offers, bids and
    // auctionSold, answers to approaches, withdrawals). (0)
    int32_t getPlayerId() const;
    // The player's club of an approach to buy or loan or an answer to one. (0)
    int32_t getPlayerClubId() const;
    // The message of a transfer listing, an approach (or purchase draft), an answer or an auction
    // listing. (null)
    const char* getMessage() const;

    qvAction* next = nullptr;

private:
    const qvContractOffer* contractOfIndex(int32_t index) const;

    uint8_t type = 0;
    uint16_t turnStamp = 0;
    int32_t id = 0;
    int32_t clubId = 0;
    int32_t listIndex = -1;
    int32_t time = 0;
    std::unique_ptr<qvApproachToBuy> purchase;
    std::unique_ptr<qvApproachToLoan> loan;
    std::unique_ptr<qvOfferPlayerContract> contractOffer;
    std::unique_ptr<qvSetTransferStatus> transferStatus;
    std::unique_ptr<qvYouthPlayerAct> youth;
    std::unique_ptr<qvChangeFacLevel> facility;
    std::unique_ptr<qvScoutAct> scout;
    std::unique_ptr<qvArrangeFriendly> friendly;
    std::unique_ptr<qvActionResponse> response;
    std::unique_ptr<qvPutUpForAuction> auctionListing;
    std::unique_ptr<qvAuctionBid> bid;
    std::unique_ptr<qvPlTrackerChange> trackerChange;
    std::unique_ptr<qvActReportCheating> cheatingReport;
    std::unique_ptr<qvActionUpdate> update;
    int16_t value16 = -1;
    int32_t value = 0;
    bool submitted = false;
    bool readFlag = false;
    std::unique_ptr<std::string> displayText;
    bool closed = false;
    mutable uint32_t checksum = 0;
};

// Lists ---------------------------------------------------------------------------------------
// Links the action (with whatever follows it) after the last element; returns the head.
qvAction* appendAction(qvAction* head, qvAction* action);
qvAction* lastAction(qvAction* head);
void freeActions(qvAction* head);
int32_t countActions(const qvAction* head);
void numberActions(qvAction* head);
// Unlinks the first element whose list index is index and deletes it unless keep is set; returns
// the new head. No match leaves the list as it was.
qvAction* removeActionAt(qvAction* head, int32_t index, bool keep);
qvAction* findAction(qvAction* head, int32_t turnStamp, int32_t id);
// 10 -> 1, 11 -> 2, 12 -> 100 and back; -1 for any other type.
int32_t approachTypeOfResponse(int32_t type);
int32_t responseTypeOfApproach(int32_t type);
// With round non-zero: the first answer of the type to the approach (stamp, id) at that round.
// With round 0: the approach itself, of the type the answer type answers.
qvAction* findApproachOrResponse(qvAction* head, int32_t stamp, int32_t id, int32_t round, int32_t type);

// Factories (actionFactories.cpp): a new action the caller owns, turn stamp, id and time 0. A
// message may be null; it is copied.
qvAction* newPurchaseApproach(int32_t clubId, int32_t playerId, int32_t playerClubId, int32_t fee,
                              int32_t nextSalePercent, int32_t exchange1, int32_t exchange2, int32_t exchange3,
                              int32_t addOnAppearances, int32_t addOnFee, int32_t wage, int32_t signingFee,
                              int32_t endSeason, const char* message);
// purchaseDraft: the terms without player or contract, and an empty answer whose contract slots the
// caller fills with setResponseContract.
qvAction* newPurchaseDraft(int32_t fee, int32_t nextSalePercent, int32_t exchange1, int32_t exchange2,
                           int32_t exchange3, int32_t addOnAppearances, int32_t addOnFee, const char* message);
qvAction* newLoanApproach(int32_t clubId, int32_t playerId, int32_t playerClubId, int32_t loanWeeks,
                          const char* message);
qvAction* newTransferListing(int32_t clubId, int32_t playerId, int32_t status, int32_t askingPrice,
                             const char* message);
qvAction* newContractOffer(int32_t type, int32_t clubId, int32_t playerId, int32_t wage, int32_t signingFee,
                           int32_t endSeason);
qvAction* newAuctionListing(int32_t clubId, int32_t playerId, int32_t minimumBid, int32_t days,
                            const char* message);
qvAction* newAuctionBid(int32_t clubId, int32_t playerId, int32_t auctionId, int32_t auctionStamp,
                        int32_t otherClub, int32_t firstAmount, int32_t bidAmount, int32_t lateFeePercent,
                        int32_t bidFlag);
qvAction* newAuctionResult(int32_t type, int32_t clubId, int32_t playerId, int32_t auctionId,
                           int32_t auctionStamp, int32_t otherClub);
// No contracts and no player until the completers give them.
qvAction* newActionResponse(int32_t clubId, int32_t type, int32_t approachId, int32_t approachStamp,
                            int32_t otherClub, int32_t kind, int32_t round, const char* message);
qvAction* newActionUpdate(int32_t clubId, int32_t type, int32_t approachStamp, int32_t approachId,
                          int32_t otherClub, int32_t playerId);
qvAction* newFriendlyRequest(int32_t clubId, int32_t week, int32_t season, int32_t venue, int32_t opponent);
qvAction* newCheatingReport(int32_t clubId, int32_t playerId, int32_t firstClub, int32_t secondClub,
                            const char* message);
qvAction* newValueAction(int32_t type, int32_t clubId, int32_t value);
qvAction* newFacilityAction(int32_t type, int32_t facility);
qvAction* newYouthPlayerAction(int32_t type, int32_t youthPlayerId);
qvAction* newScoutHireAction(int32_t scoutId, int32_t slot, int32_t wage, int32_t signingFee, int32_t endSeason);
qvAction* newScoutReleaseAction(int32_t scoutId, int32_t slot);
// The assignment has the region set and every flag clear; the caller sets the flags.
qvAction* newScoutAssignmentAction(int32_t scoutId, int32_t slot, int32_t region);

// Lifecycle (actionFactories.cpp) ---------------------------------------------------------------
// Appends the action at the tail; a new transfer listing or auction listing first frees
// every earlier transfer listing of the same player. Returns the new head.
qvAction* appendReplacingListing(qvAction* head, qvAction* action);
// Ties approaches and auctions to their answers, bids and results, frees what has aged out of a
// received list and returns its new head.
qvAction* pruneActions(qvAction* head, int32_t week, int32_t season, int32_t weeksPerSeason);
// The late-bid fee in percent of the final bid, by the seconds left in the auction.
int32_t lateBidFeePercent(int32_t secondsLeft);
// Each operand above 2^28 is cut to its low 28 bits, then the two are added; a sum beyond the
// int32 range wraps at 32 bits.
int32_t addChecksum(int32_t a, int32_t b);
