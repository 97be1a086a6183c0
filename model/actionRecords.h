#pragma once
// The terms a manager action carries: one small record per kind of term (the player and fee of an
// approach, contract terms, a listing, a bid, an answer, a scouting order, tracker changes and so
// on), each with its binary layout inside the action's binary form, and the id lists of the
// tracker change.
//
// Amounts are in thousands of euro, wages in tens of euro a week, unless a field says otherwise.
// A message is a prefixed string with an unsigned one-byte length (0 = no message), so at most 255
// bytes are kept of a longer text.

#include <cstdint>
#include <memory>
#include <string>

#include "model/recordReader.h"

// The message of an approach, listing or answer.
class actionMessage {
public:
    // Keeps a copy, cut at 255 bytes (and at a zero byte); null or "" leaves no message.
    void set(const char* text);
    // Null when there is no message.
    const char* get() const { return text.empty() ? nullptr : text.c_str(); }
    int32_t length() const { return static_cast<int32_t>(text.size()); }
    void read(recordReader& in);
    void write(recordWriter& out) const;

    static constexpr std::size_t longest = 255;

private:
    std::string text;
};

// The player an approach or an answer is about.
class qvActInfoPlayer {
public:
    qvActInfoPlayer() = default;
    qvActInfoPlayer(int32_t playerId, int32_t clubId) : playerId(playerId), clubId(clubId) {}
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getPlayerId() const { return playerId; }
    int32_t getClubId() const { return clubId; }

private:
    int32_t playerId = 0;
    int32_t clubId = 0;
};

// Contract terms offered to a player or a scout.
class qvContractOffer {
public:
    qvContractOffer() = default;
    qvContractOffer(int32_t wage, int32_t signingFee, int32_t endSeason);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getWage() const { return wage; }
    int32_t getSigningFee() const { return signingFee; }
    // The season in which the contract ends.
    int32_t getEndSeason() const { return endSeason; }

private:
    int32_t wage = 0;
    int32_t signingFee = 0;
    int16_t endSeason = 0;
};

// A contract offer to one player: 14 bytes, the player id then the terms.
class qvOfferPlayerContract {
public:
    qvOfferPlayerContract() = default;
    qvOfferPlayerContract(int32_t playerId, int32_t wage, int32_t signingFee, int32_t endSeason);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getPlayerId() const { return playerId; }
    const qvContractOffer& getContract() const { return contract; }

private:
    int32_t playerId = 0;
    qvContractOffer contract;
};

// An offer to buy a player (approachToBuy), the counter-offer of an answer (answerApproachToBuy,
// kind 3) and the offer being edited (purchaseDraft). Only the approach carries the contract
// offered to the player.
class qvApproachToBuy {
public:
    qvApproachToBuy() = default;
    // With the contract layout, a record without a contract reads and writes as zero terms.
    bool read(recordReader& in, bool withContract);
    bool write(recordWriter& out, bool withContract) const;

    void setPlayer(int32_t playerId, int32_t clubId) { player = qvActInfoPlayer(playerId, clubId); }
    void setTerms(int32_t fee, int32_t nextSalePercent, int32_t exchange1, int32_t exchange2, int32_t exchange3,
                  int32_t addOnAppearances, int32_t addOnFee);
    void setContract(int32_t wage, int32_t signingFee, int32_t endSeason);

    const qvActInfoPlayer& getPlayer() const { return player; }
    int32_t getFee() const { return fee; }
    // The share of the player's next sale that goes to the selling club; 255 none.
    int32_t getNextSalePercent() const { return nextSalePercent; }
    // Slot 0-2; 0 an empty slot, -1 outside the slots.
    int32_t getExchangePlayerId(int32_t slot) const { return slot >= 0 && slot < 3 ? exchange[slot] : -1; }
    // League appearances after which the add-on fee is due.
    int32_t getAddOnAppearances() const { return addOnAppearances; }
    int32_t getAddOnFee() const { return addOnFee; }
    // Null when the record carries no contract.
    const qvContractOffer* getContract() const { return contract.get(); }
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }
    int32_t getMessageLength() const { return message.length(); }

private:
    qvActInfoPlayer player;
    int32_t fee = -1;
    uint8_t nextSalePercent = 255;
    int32_t exchange[3] = {0, 0, 0};
    uint8_t addOnAppearances = 0;
    int32_t addOnFee = 0;
    std::unique_ptr<qvContractOffer> contract;
    actionMessage message;
};

// An offer to take a player on loan (approachToLoan) and the counter-offer of an answer to one.
class qvApproachToLoan {
public:
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    void setPlayer(int32_t playerId, int32_t clubId) { player = qvActInfoPlayer(playerId, clubId); }
    void setWeeks(int32_t loanWeeks) { weeks = static_cast<uint8_t>(loanWeeks); }
    const qvActInfoPlayer& getPlayer() const { return player; }
    int32_t getWeeks() const { return weeks; }
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }

private:
    qvActInfoPlayer player;
    uint8_t weeks = 0;
    actionMessage message;
};

// The transfer status of an own player (setTransferStatus): 0 unspecified, 1 transfer listed, 2 listed for
// loan, 3 not for sale.
class qvSetTransferStatus {
public:
    qvSetTransferStatus() = default;
    qvSetTransferStatus(int32_t playerId, int32_t status, int32_t askingPrice);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getPlayerId() const { return playerId; }
    int32_t getStatus() const { return status; }
    int32_t getAskingPrice() const { return askingPrice; }
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }
    int32_t getMessageLength() const { return message.length(); }

private:
    int32_t playerId = 0;
    uint8_t status = 0;
    int32_t askingPrice = 0;
    actionMessage message;
};

// An auction listing (putUpForAuction).
class qvPutUpForAuction {
public:
    qvPutUpForAuction() = default;
    qvPutUpForAuction(int32_t playerId, int32_t minimumBid, int32_t days);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getPlayerId() const { return playerId; }
    int32_t getMinimumBid() const { return minimumBid; }
    int32_t getDays() const { return days; }
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }

private:
    int32_t playerId = 0;
    int32_t minimumBid = 0;
    uint8_t days = 0;
    actionMessage message;
};

// A bid (auctionBid) or an auction's result (auctionSold, auctionClosed); only a bid carries the
// bid terms.
class qvAuctionBid {
public:
    qvAuctionBid() = default;
    qvAuctionBid(int32_t playerId, int32_t auctionStamp, int32_t auctionId, int32_t otherClub);
    bool read(recordReader& in, int32_t type);
    bool write(recordWriter& out, int32_t type) const;

    void setBidTerms(int32_t firstAmount, int32_t bidAmount, int32_t lateFeePercent, int32_t bidFlag);
    int32_t getPlayerId() const { return playerId; }
    // The turn stamp and id of the auction listing.
    int32_t getAuctionStamp() const { return auctionStamp; }
    int32_t getAuctionId() const { return auctionId; }
    // On a bid from the server the club whose bid it beats; on a result the other club concerned.
    int32_t getOtherClub() const { return otherClub; }
    int32_t getFirstAmount() const { return firstAmount; }
    // The amount the screens show and add up.
    int32_t getBidAmount() const { return bidAmount; }
    int32_t getLateFeePercent() const { return lateFeePercent; }
    int32_t getBidFlag() const { return bidFlag; }

private:
    int32_t playerId = 0;
    int16_t auctionStamp = 0;
    int32_t auctionId = 0;
    int32_t otherClub = 0;
    int32_t firstAmount = 0;
    int32_t bidAmount = 0;
    uint8_t lateFeePercent = 0;
    uint8_t bidFlag = 0;
};

// An update naming an earlier approach (withdrawApproach, serverApproachUpdate).
class qvActionUpdate {
public:
    qvActionUpdate() = default;
    qvActionUpdate(int32_t approachStamp, int32_t approachId, int32_t otherClub, int32_t playerId);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getApproachStamp() const { return approachStamp; }
    int32_t getApproachId() const { return approachId; }
    int32_t getOtherClub() const { return otherClub; }
    int32_t getPlayerId() const { return playerId; }

private:
    int16_t approachStamp = 0;
    int32_t approachId = 0;
    int32_t otherClub = 0;
    int32_t playerId = 0;
};

// The answer to an approach (answerApproachToBuy, answerApproachToLoan) or a friendly request
// (answerFriendlyRequest). An answer to an approach to buy carries up to three contracts, one per
// player changing club; answers to approaches name the player after the message.
class qvActionResponse {
public:
    qvActionResponse() = default;
    qvActionResponse(int32_t approachStamp, int32_t approachId, int32_t otherClub, int32_t kind, int32_t round);
    ~qvActionResponse();
    // A contract count above three in a file marks the reader damaged (what follows it would be
    // misread); no more than three contracts are ever kept.
    bool read(recordReader& in, int32_t type);
    // A missing player is written as player 0 of club 0, so the layout stays whole.
    bool write(recordWriter& out, int32_t type) const;

    int32_t getApproachStamp() const { return approachStamp; }
    int32_t getApproachId() const { return approachId; }
    // The club on the other side of the negotiation.
    int32_t getOtherClub() const { return otherClub; }
    // 1 accept, 2 reject, 3 counter-offer.
    int32_t getKind() const { return kind; }
    // Carried over from the answer this one replies to; 0 for a first answer.
    int32_t getRound() const { return round; }
    // Slot 0-2; null when empty or outside the slots.
    const qvOfferPlayerContract* getContract(int32_t slot) const;
    // Replaces what the slot held; a slot outside 0-2 takes nothing.
    void setContract(int32_t slot, int32_t playerId, int32_t wage, int32_t signingFee, int32_t endSeason);
    int32_t countContracts() const;
    // Null when the answer names no player.
    const qvActInfoPlayer* getPlayer() const { return player.get(); }
    void setPlayer(int32_t playerId, int32_t clubId);
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }

    static constexpr int32_t contractSlots = 3;

private:
    int16_t approachStamp = 0;
    int32_t approachId = 0;
    int32_t otherClub = 0;
    uint8_t kind = 0;
    uint8_t round = 0;
    std::unique_ptr<qvOfferPlayerContract> contracts[contractSlots];
    actionMessage message;
    std::unique_ptr<qvActInfoPlayer> player;
};

// A friendly request (requestFriendly).
class qvArrangeFriendly {
public:
    qvArrangeFriendly() = default;
    qvArrangeFriendly(int32_t week, int32_t season, int32_t venue, int32_t opponent);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getWeek() const { return week; }
    int32_t getSeason() const { return season; }
    // The home-or-away choice of the request screen.
    int32_t getVenue() const { return venue; }
    // -1 in a fresh record.
    int32_t getOpponent() const { return opponent; }

private:
    uint8_t week = 0;
    uint8_t season = 0;
    uint8_t venue = 0;
    int32_t opponent = -1;
};

// A facility change (raiseFacility, lowerFacility).
class qvChangeFacLevel {
public:
    bool read(recordReader& in);
    bool write(recordWriter& out) const;
    int32_t getFacility() const { return facility; }
    void setFacility(int32_t value) { facility = static_cast<uint8_t>(value); }

private:
    uint8_t facility = 0;
};

// A youth player's release (releaseYouthPlayer) or promotion (promoteYouthPlayer).
class qvYouthPlayerAct {
public:
    bool read(recordReader& in);
    bool write(recordWriter& out) const;
    int32_t getYouthPlayerId() const { return youthPlayerId; }
    void setYouthPlayerId(int32_t id) { youthPlayerId = id; }

private:
    int32_t youthPlayerId = 0;
};

// What a scout is sent to look for, seven bytes: the region, then the flag bytes of positions, age
// bands and skills 0-7, 8-15, 16-23, 24-31 (flag 0 of a group in the lowest bit).
class qvScoutAssignment {
public:
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    // 0 the club's own nation, 1-8 the regions of the nation table.
    int32_t getRegion() const { return region; }
    void setRegion(int32_t value) { region = static_cast<uint8_t>(value); }
    // 0 goalkeeper, 1 defender, 2 midfielder, 3 attacker, 4 right, 5 centre, 6 left; 7 unused.
    bool getPositionFlag(int32_t n) const { return getFlag(positions, 8, n); }
    void setPositionFlag(int32_t n, bool on) { setFlag(positions, 8, n, on); }
    // 0 under 20, 1 20-22, 2 23-25, 3 26-28, 4 29-31, 5 32-34, 6 over 34; 7 unused.
    bool getAgeFlag(int32_t n) const { return getFlag(ages, 8, n); }
    void setAgeFlag(int32_t n, bool on) { setFlag(ages, 8, n, on); }
    // The skill index 0-27 of the skill list; 28-31 unused.
    bool getSkillFlag(int32_t n) const { return getFlag(skills, 32, n); }
    void setSkillFlag(int32_t n, bool on) { setFlag(skills, 32, n, on); }

    static constexpr int32_t bytesInFile = 7;

private:
    static bool getFlag(const bool* flags, int32_t size, int32_t n) { return n >= 0 && n < size && flags[n]; }
    static void setFlag(bool* flags, int32_t size, int32_t n, bool on)
    {
        if (n >= 0 && n < size)
            flags[n] = on;
    }

    uint8_t region = 0;
    bool positions[8] = {};
    bool ages[8] = {};
    bool skills[32] = {};
};

// A scout action: hire (hireScout, with the contract), release (releaseScout), assignment
// (assignScout).
class qvScoutAct {
public:
    qvScoutAct() = default;
    qvScoutAct(int32_t scoutId, int32_t slot);
    // A hire without contract or an assignment action without assignment writes empty terms.
    bool read(recordReader& in, int32_t type);
    bool write(recordWriter& out, int32_t type) const;

    int32_t getScoutId() const { return scoutId; }
    // The club's scout position the scout takes or holds.
    int32_t getSlot() const { return slot; }
    const qvContractOffer* getContract() const { return contract.get(); }
    void setContract(int32_t wage, int32_t signingFee, int32_t endSeason);
    qvScoutAssignment* getAssignment() const { return assignment.get(); }
    // Gives the action an assignment with all flags clear (an existing one is kept) and returns it.
    qvScoutAssignment& makeAssignment();

private:
    int32_t scoutId = 0;
    uint8_t slot = 0;
    std::unique_ptr<qvContractOffer> contract;
    std::unique_ptr<qvScoutAssignment> assignment;
};

// A report of a suspicious transfer (reportCheating); the clubs as the transfer record stores them.
class qvActReportCheating {
public:
    qvActReportCheating() = default;
    qvActReportCheating(int32_t playerId, int32_t firstClub, int32_t secondClub);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    int32_t getPlayerId() const { return playerId; }
    int32_t getFirstClub() const { return firstClub; }
    int32_t getSecondClub() const { return secondClub; }
    const char* getMessage() const { return message.get(); }
    void setMessage(const char* text) { message.set(text); }

private:
    int32_t playerId = 0;
    int32_t firstClub = 0;
    int32_t secondClub = 0;
    actionMessage message;
};

// A node of a singly linked list of ids.
class qvListClass {
public:
    explicit qvListClass(int32_t id = 0) : id(id) {}
    qvListClass(const qvListClass&) = delete;
    qvListClass& operator=(const qvListClass&) = delete;

    int32_t id;
    qvListClass* next = nullptr;
};

qvListClass* appendIdNode(qvListClass* head, qvListClass* node);
qvListClass* findIdNode(qvListClass* head, int32_t id);
int32_t countIdNodes(const qvListClass* head);
qvListClass* freeIdList(qvListClass* head);
// Position 0 frees the head and returns its successor; another position frees that node (if the
// list is long enough) and returns the head.
qvListClass* removeIdNodeAt(qvListClass* head, int32_t position);
// Removes and frees every node holding the id; returns the new head.
qvListClass* removeIdNodes(qvListClass* head, int32_t id);

// Players to add to and remove from the tracker (changeTracker).
class qvPlTrackerChange {
public:
    qvPlTrackerChange() = default;
    ~qvPlTrackerChange();
    qvPlTrackerChange(const qvPlTrackerChange&) = delete;
    qvPlTrackerChange& operator=(const qvPlTrackerChange&) = delete;

    // Each list is a uint16 count and the ids as int32. An id in both stored lists ends up only in
    // the removed list, as adding the ids and then removing them one by one leaves it.
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    // Appends the id to one list and takes every copy of it out of the other.
    void addPlayer(int32_t playerId);
    void removePlayer(int32_t playerId);
    qvListClass* getAdded() const { return added; }
    qvListClass* getRemoved() const { return removed; }

private:
    qvListClass* added = nullptr;
    qvListClass* removed = nullptr;
};
