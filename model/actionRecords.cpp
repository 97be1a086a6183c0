// Sections: message - player and contracts - approaches - listings and bids - updates and answers -
// friendly, facility and youth - scouting - cheating report - id lists - tracker change
#include "model/actionRecords.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "model/qvAction.h"
#include "model/qvBaseObject.h"

// ---------------------------------------------------------------- message

void actionMessage::set(const char* value)
{
    // A null text clears the message. Otherwise strnlen never looks past `longest`, so the copy
    // stops at the first zero byte or after 255 bytes, whichever comes first; a 300-byte text
    // keeps bytes 0-254.
    if (!value) {
        text.clear();
        return;
    }
    text.assign(value, strnlen(value, longest));
}

void actionMessage::read(recordReader& in)
{
    // The text length is the one-byte count read here, and the string is sized to it so the bytes
    // can be copied straight into its buffer.
    int32_t n = in.count(1, 1, true);
    text.assign(static_cast<std::size_t>(n), '\0');
    // With a count of 0 no bytes are read and the message stays empty; if the byte read fails, the
    // text is cleared rather than kept with a zero-filled body.
    if (n > 0 && !in.bytes(&text[0], text.size()))
        text.clear();
    // A zero byte inside ends the text, as it would for anyone who shows it.
    std::size_t zero = text.find('\0');
    // A stored "ab", zero byte, "cd" with count 5 keeps "ab", so length() afterwards can be
    // smaller than the count in the record.
    if (zero != std::string::npos)
        text.resize(zero);
}

void actionMessage::write(recordWriter& out) const
{
    // The count written is the string size; set() caps a text at 255 bytes, which fits the
    // one-byte prefix.
    out.count(1, static_cast<int64_t>(text.size()), true);
    out.bytes(text.data(), text.size());
}

// ---------------------------------------------------------------- player and contracts

bool qvActInfoPlayer::read(recordReader& in)
{
    // The result is the reader's overall failure state, so a failure earlier in the same record
    // also makes this return false.
    playerId = in.i32();
    clubId = in.i32();
    return !in.failed();
}

bool qvActInfoPlayer::write(recordWriter& out) const
{
    out.i32(playerId);
    out.i32(clubId);
    return !out.failed();
}

// endSeason is narrowed to int16 here, so getEndSeason returns the narrowed value.
qvContractOffer::qvContractOffer(int32_t wage, int32_t signingFee, int32_t endSeason)
    : wage(wage), signingFee(signingFee), endSeason(static_cast<int16_t>(endSeason))
{
}

bool qvContractOffer::read(recordReader& in)
{
    // The layout is ten bytes: wage, signing fee, then the end season as int16.
    wage = in.i32();
    signingFee = in.i32();
    endSeason = in.i16();
    return !in.failed();
}

bool qvContractOffer::write(recordWriter& out) const
{
    out.i32(wage);
    out.i32(signingFee);
    out.i16(endSeason);
    return !out.failed();
}

qvOfferPlayerContract::qvOfferPlayerContract(int32_t playerId, int32_t wage, int32_t signingFee,
                                             int32_t endSeason)
    : playerId(playerId), contract(wage, signingFee, endSeason)
{
}

bool qvOfferPlayerContract::read(recordReader& in)
{
    // The id comes before the terms; the result of the contract read reflects the reader state
    // after both, so it covers the id too.
    playerId = in.i32();
    return contract.read(in);
}

bool qvOfferPlayerContract::write(recordWriter& out) const
{
    out.i32(playerId);
    return contract.write(out);
}

// ---------------------------------------------------------------- approaches

void qvApproachToBuy::setTerms(int32_t newFee, int32_t nextSale, int32_t exchange1, int32_t exchange2,
                               int32_t exchange3, int32_t appearances, int32_t newAddOnFee)
{
    // nextSalePercent and addOnAppearances are narrowed to one byte, so 300 is stored as 44.
    fee = newFee;
    nextSalePercent = static_cast<uint8_t>(nextSale);
    exchange[0] = exchange1;
    exchange[1] = exchange2;
    exchange[2] = exchange3;
    addOnAppearances = static_cast<uint8_t>(appearances);
    addOnFee = newAddOnFee;
}

void qvApproachToBuy::setContract(int32_t wage, int32_t signingFee, int32_t endSeason)
{
    // Replaces any earlier contract; the unique_ptr frees the old one.
    contract.reset(new qvContractOffer(wage, signingFee, endSeason));
}

bool qvApproachToBuy::read(recordReader& in, bool withContract)
{
    // Field order is the player, fee, next-sale share, exchange count and ids, add-on appearances
    // and fee, the optional contract, then the message.
    player.read(in);
    fee = in.i32();
    nextSalePercent = in.u8();
    // The count is the number of leading slots written; the layout has three.
    int32_t n = in.u8();
    // More than three exchange ids cannot fit the three slots, so the reader is marked damaged.
    if (n > 3)
        in.markDamaged();
    // Slots past the count, and slots reached after the reader has failed, are set to 0, so no id
    // from an earlier read survives. With count 2, two ids are read and slot 2 becomes 0.
    for (int32_t i = 0; i < 3; ++i)
        exchange[i] = i < n && !in.failed() ? in.i32() : 0;
    addOnAppearances = in.u8();
    addOnFee = in.i32();
    // The old contract is dropped first, so a read without the contract layout leaves
    // getContract() null.
    contract.reset();
    if (withContract) {
        contract.reset(new qvContractOffer());
        contract->read(in);
    }
    message.read(in);
    return !in.failed();
}

bool qvApproachToBuy::write(recordWriter& out, bool withContract) const
{
    player.write(out);
    out.i32(fee);
    out.u8(nextSalePercent);
    // The count written is one past the last non-zero slot, so trailing empty slots are dropped
    // but inner ones are kept: {5, 0, 7} writes count 3 and all three ids, while {5, 0, 0} writes
    // count 1 and one id.
    int32_t n = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (exchange[i] != 0)
            n = i + 1;
    out.u8(static_cast<uint8_t>(n));
    for (int32_t i = 0; i < n; ++i)
        out.i32(exchange[i]);
    out.u8(addOnAppearances);
    out.i32(addOnFee);
    // With the contract layout the terms are always present, so a missing contract is written as
    // zero terms and the reader can still find the message after them.
    if (withContract && contract)
        contract->write(out);
    else if (withContract)
        qvContractOffer().write(out);
    message.write(out);
    return !out.failed();
}

bool qvApproachToLoan::read(recordReader& in)
{
    player.read(in);
    // The loan length is one byte, between the player and the message.
    weeks = in.u8();
    message.read(in);
    return !in.failed();
}

bool qvApproachToLoan::write(recordWriter& out) const
{
    player.write(out);
    out.u8(weeks);
    message.write(out);
    return !out.failed();
}

// ---------------------------------------------------------------- listings and bids

qvSetTransferStatus::qvSetTransferStatus(int32_t playerId, int32_t status, int32_t askingPrice)
    : playerId(playerId), status(static_cast<uint8_t>(status)), askingPrice(askingPrice)
{
}

bool qvSetTransferStatus::read(recordReader& in)
{
    // Layout: player id, one-byte status, asking price, then the message.
    playerId = in.i32();
    status = in.u8();
    askingPrice = in.i32();
    message.read(in);
    return !in.failed();
}

bool qvSetTransferStatus::write(recordWriter& out) const
{
    out.i32(playerId);
    out.u8(status);
    out.i32(askingPrice);
    message.write(out);
    return !out.failed();
}

qvPutUpForAuction::qvPutUpForAuction(int32_t playerId, int32_t minimumBid, int32_t days)
    : playerId(playerId), minimumBid(minimumBid), days(static_cast<uint8_t>(days))
{
}

bool qvPutUpForAuction::read(recordReader& in)
{
    // Layout: player id, minimum bid, one-byte day count, then the message.
    playerId = in.i32();
    minimumBid = in.i32();
    days = in.u8();
    message.read(in);
    return !in.failed();
}

bool qvPutUpForAuction::write(recordWriter& out) const
{
    out.i32(playerId);
    out.i32(minimumBid);
    out.u8(days);
    message.write(out);
    return !out.failed();
}

qvAuctionBid::qvAuctionBid(int32_t playerId, int32_t auctionStamp, int32_t auctionId, int32_t otherClub)
    : playerId(playerId), auctionStamp(static_cast<int16_t>(auctionStamp)), auctionId(auctionId),
      otherClub(otherClub)
{
}

// The late fee and the flag are narrowed to one byte each.
void qvAuctionBid::setBidTerms(int32_t first, int32_t bid, int32_t lateFee, int32_t flag)
{
    firstAmount = first;
    bidAmount = bid;
    lateFeePercent = static_cast<uint8_t>(lateFee);
    bidFlag = static_cast<uint8_t>(flag);
}

bool qvAuctionBid::read(recordReader& in, int32_t type)
{
    // Bids and auction results share these four fields. Only type auctionBid adds ten bytes of bid
    // terms, so write and read must be given the same type or the fields after them shift.
    playerId = in.i32();
    auctionStamp = in.i16();
    auctionId = in.i32();
    otherClub = in.i32();
    if (type == actionType::auctionBid) {
        firstAmount = in.i32();
        bidAmount = in.i32();
        lateFeePercent = in.u8();
        bidFlag = in.u8();
    }
    return !in.failed();
}

bool qvAuctionBid::write(recordWriter& out, int32_t type) const
{
    out.i32(playerId);
    out.i16(auctionStamp);
    out.i32(auctionId);
    out.i32(otherClub);
    if (type == actionType::auctionBid) {
        out.i32(firstAmount);
        out.i32(bidAmount);
        out.u8(lateFeePercent);
        out.u8(bidFlag);
    }
    return !out.failed();
}

// ---------------------------------------------------------------- updates and answers

qvActionUpdate::qvActionUpdate(int32_t approachStamp, int32_t approachId, int32_t otherClub, int32_t playerId)
    : approachStamp(static_cast<int16_t>(approachStamp)), approachId(approachId), otherClub(otherClub),
      playerId(playerId)
{
}

bool qvActionUpdate::read(recordReader& in)
{
    // Layout: a two-byte stamp and then three int32 ids, fourteen bytes in all.
    approachStamp = in.i16();
    approachId = in.i32();
    otherClub = in.i32();
    playerId = in.i32();
    return !in.failed();
}

bool qvActionUpdate::write(recordWriter& out) const
{
    out.i16(approachStamp);
    out.i32(approachId);
    out.i32(otherClub);
    out.i32(playerId);
    return !out.failed();
}

qvActionResponse::qvActionResponse(int32_t approachStamp, int32_t approachId, int32_t otherClub, int32_t kind,
                                   int32_t round)
    : approachStamp(static_cast<int16_t>(approachStamp)), approachId(approachId), otherClub(otherClub),
      kind(static_cast<uint8_t>(kind)), round(static_cast<uint8_t>(round))
{
}

qvActionResponse::~qvActionResponse() = default;

const qvOfferPlayerContract* qvActionResponse::getContract(int32_t slot) const
{
    // An out-of-range slot yields null instead of indexing past the array.
    return slot >= 0 && slot < contractSlots ? contracts[slot].get() : nullptr;
}

void qvActionResponse::setContract(int32_t slot, int32_t playerId, int32_t wage, int32_t signingFee,
                                   int32_t endSeason)
{
    if (slot >= 0 && slot < contractSlots)
        contracts[slot].reset(new qvOfferPlayerContract(playerId, wage, signingFee, endSeason));
}

int32_t qvActionResponse::countContracts() const
{
    int32_t n = 0;
    // Empty slots anywhere in 0-2 are skipped, so {filled, empty, filled} counts 2.
    for (const auto& c : contracts)
        n += c ? 1 : 0;
    return n;
}

void qvActionResponse::setPlayer(int32_t playerId, int32_t clubId)
{
    player.reset(new qvActInfoPlayer(playerId, clubId));
}

bool qvActionResponse::read(recordReader& in, int32_t type)
{
    // Every slot and the player are cleared first, so nothing from a previous read survives into a
    // record type that does not carry them.
    for (auto& c : contracts)
        c.reset();
    player.reset();
    approachStamp = in.i16();
    approachId = in.i32();
    otherClub = in.i32();
    kind = in.u8();
    // Only answers to approaches carry the round byte; an answer to a friendly request goes from
    // the kind straight to the message.
    if (type == actionType::answerApproachToBuy || type == actionType::answerApproachToLoan)
        round = in.u8();
    if (type == actionType::answerApproachToBuy) {
        int32_t n = in.u8();
        if (n > contractSlots)
            in.markDamaged();
        // Slots fill from 0 in stored order with a new record per entry, and reading stops as soon
        // as the reader reports failure.
        for (int32_t i = 0; i < n && !in.failed(); ++i) {
            contracts[i].reset(new qvOfferPlayerContract());
            contracts[i]->read(in);
        }
    }
    message.read(in);
    // In the layout the player follows the message, not the other header fields.
    if (type == actionType::answerApproachToBuy || type == actionType::answerApproachToLoan) {
        player.reset(new qvActInfoPlayer());
        player->read(in);
    }
    return !in.failed();
}

bool qvActionResponse::write(recordWriter& out, int32_t type) const
{
    out.i16(approachStamp);
    out.i32(approachId);
    out.i32(otherClub);
    out.u8(kind);
    if (type == actionType::answerApproachToBuy || type == actionType::answerApproachToLoan)
        out.u8(round);
    if (type == actionType::answerApproachToBuy) {
        // Only filled slots are written, so their slot positions are not kept.
        out.u8(static_cast<uint8_t>(countContracts()));
        for (const auto& c : contracts)
            if (c)
                c->write(out);
    }
    message.write(out);
    if ((type == actionType::answerApproachToBuy || type == actionType::answerApproachToLoan) && player)
        player->write(out);
    else if (type == actionType::answerApproachToBuy || type == actionType::answerApproachToLoan)
        qvActInfoPlayer().write(out);
    return !out.failed();
}

// ---------------------------------------------------------------- friendly, facility and youth

qvArrangeFriendly::qvArrangeFriendly(int32_t week, int32_t season, int32_t venue, int32_t opponent)
    : week(static_cast<uint8_t>(week)), season(static_cast<uint8_t>(season)), venue(static_cast<uint8_t>(venue)),
      opponent(opponent)
{
}

bool qvArrangeFriendly::read(recordReader& in)
{
    // The week, season and venue take one byte each, and then the opponent is an int32: seven
    // bytes.
    week = in.u8();
    season = in.u8();
    venue = in.u8();
    opponent = in.i32();
    return !in.failed();
}

bool qvArrangeFriendly::write(recordWriter& out) const
{
    out.u8(week);
    out.u8(season);
    out.u8(venue);
    out.i32(opponent);
    return !out.failed();
}

bool qvChangeFacLevel::read(recordReader& in)
{
    // The facility is a single byte; the action type alone tells a raise from a lower.
    facility = in.u8();
    return !in.failed();
}

bool qvChangeFacLevel::write(recordWriter& out) const
{
    out.u8(facility);
    return !out.failed();
}

bool qvYouthPlayerAct::read(recordReader& in)
{
    youthPlayerId = in.i32();
    return !in.failed();
}

bool qvYouthPlayerAct::write(recordWriter& out) const
{
    out.i32(youthPlayerId);
    return !out.failed();
}

// ---------------------------------------------------------------- scouting

namespace {

void readFlags(recordReader& in, bool* flags, int32_t bytes)
{
    // Each byte fills eight flags with bit 0 going to the lowest index, so byte value 5 read as
    // group b sets flags 8b and 8b+2. The array must hold at least 8 * bytes entries.
    for (int32_t b = 0; b < bytes; ++b) {
        uint8_t v = in.u8();
        for (int32_t bit = 0; bit < 8; ++bit)
            flags[8 * b + bit] = (v >> bit) & 1;
    }
}

void writeFlags(recordWriter& out, const bool* flags, int32_t bytes)
{
    for (int32_t b = 0; b < bytes; ++b) {
        // The inverse of readFlags: flag 8b+bit sets that bit of byte b, so a read followed by a
        // write gives back the same bytes.
        uint8_t v = 0;
        for (int32_t bit = 0; bit < 8; ++bit)
            v = static_cast<uint8_t>(v | (flags[8 * b + bit] ? 1 << bit : 0));
        out.u8(v);
    }
}

} // namespace

bool qvScoutAssignment::read(recordReader& in)
{
    // One byte for the region, one each for positions and ages, four for the 32 skill flags.
    region = in.u8();
    readFlags(in, positions, 1);
    readFlags(in, ages, 1);
    readFlags(in, skills, 4);
    return !in.failed();
}

bool qvScoutAssignment::write(recordWriter& out) const
{
    out.u8(region);
    writeFlags(out, positions, 1);
    writeFlags(out, ages, 1);
    writeFlags(out, skills, 4);
    return !out.failed();
}

qvScoutAct::qvScoutAct(int32_t scoutId, int32_t slot) : scoutId(scoutId), slot(static_cast<uint8_t>(slot)) {}

void qvScoutAct::setContract(int32_t wage, int32_t signingFee, int32_t endSeason)
{
    contract.reset(new qvContractOffer(wage, signingFee, endSeason));
}

qvScoutAssignment& qvScoutAct::makeAssignment()
{
    // An existing assignment is kept, so repeated calls edit the same flags.
    if (!assignment)
        assignment.reset(new qvScoutAssignment());
    return *assignment;
}

bool qvScoutAct::read(recordReader& in, int32_t type)
{
    // Both parts are cleared first; releaseScout reads only the id and slot, so both stay null.
    contract.reset();
    assignment.reset();
    scoutId = in.i32();
    slot = in.u8();
    if (type == actionType::hireScout) {
        contract.reset(new qvContractOffer());
        contract->read(in);
    } else if (type == actionType::assignScout) {
        assignment.reset(new qvScoutAssignment());
        assignment->read(in);
    }
    return !in.failed();
}

bool qvScoutAct::write(recordWriter& out, int32_t type) const
{
    out.i32(scoutId);
    out.u8(slot);
    // For hireScout and assignScout the part is always in the layout, so a missing part is written
    // as a default record (zero terms or all flags clear). Other types write only the id and slot.
    if (type == actionType::hireScout && contract)
        contract->write(out);
    else if (type == actionType::hireScout)
        qvContractOffer().write(out);
    else if (type == actionType::assignScout && assignment)
        assignment->write(out);
    else if (type == actionType::assignScout)
        qvScoutAssignment().write(out);
    return !out.failed();
}

// ---------------------------------------------------------------- cheating report

qvActReportCheating::qvActReportCheating(int32_t playerId, int32_t firstClub, int32_t secondClub)
    : playerId(playerId), firstClub(firstClub), secondClub(secondClub)
{
}

bool qvActReportCheating::read(recordReader& in)
{
    // Layout: three int32 ids, then the message.
    playerId = in.i32();
    firstClub = in.i32();
    secondClub = in.i32();
    message.read(in);
    return !in.failed();
}

bool qvActReportCheating::write(recordWriter& out) const
{
    out.i32(playerId);
    out.i32(firstClub);
    out.i32(secondClub);
    message.write(out);
    return !out.failed();
}

// ---------------------------------------------------------------- id lists

qvListClass* appendIdNode(qvListClass* head, qvListClass* node)
{
    // An empty list becomes the node itself. Otherwise the walk goes to the tail, so each append
    // costs the list's length; the node's own next is left as it is, so a whole chain can be
    // joined on.
    if (!head)
        return node;
    qvListClass* last = head;
    while (last->next)
        last = last->next;
    last->next = node;
    return head;
}

qvListClass* findIdNode(qvListClass* head, int32_t id)
{
    // Returns the first match counted from the head, or null.
    for (; head; head = head->next)
        if (head->id == id)
            return head;
    return nullptr;
}

int32_t countIdNodes(const qvListClass* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

qvListClass* freeIdList(qvListClass* head)
{
    // Always returns null, so callers can free a list and reset its head in one assignment.
    while (head) {
        qvListClass* next = head->next;
        delete head;
        head = next;
    }
    return nullptr;
}

qvListClass* removeIdNodeAt(qvListClass* head, int32_t position)
{
    // A negative position or an empty list changes nothing and returns the head unchanged.
    if (!head || position < 0)
        return head;
    if (position == 0) {
        qvListClass* next = head->next;
        delete head;
        return next;
    }
    qvListClass* before = head;
    // The walk stops at the node before the position or at the tail. For list a, b, c: position 2
    // stops at b and frees c, while position 5 stops at c, finds no next node and frees nothing.
    for (int32_t i = 1; i < position && before->next; ++i)
        before = before->next;
    qvListClass* gone = before->next;
    if (gone) {
        before->next = gone->next;
        delete gone;
    }
    return head;
}

qvListClass* removeIdNodes(qvListClass* head, int32_t id)
{
    // The walk holds a pointer to the link itself, so unlinking the head and unlinking an inner
    // node are the same step, and the returned head reflects it.
    qvListClass** link = &head;
    while (*link) {
        if ((*link)->id == id) {
            qvListClass* gone = *link;
            *link = gone->next;
            delete gone;
        } else {
            link = &(*link)->next;
        }
    }
    return head;
}

// ---------------------------------------------------------------- tracker change

qvPlTrackerChange::~qvPlTrackerChange()
{
    // The change owns both lists, and copying is deleted, so each node is freed exactly once.
    freeIdList(added);
    freeIdList(removed);
}

void qvPlTrackerChange::addPlayer(int32_t playerId)
{
    // The id then sits only in the added list. Adding the same id twice appends it twice, since
    // the added list is not searched.
    added = appendIdNode(added, new qvListClass(playerId));
    removed = removeIdNodes(removed, playerId);
}

void qvPlTrackerChange::removePlayer(int32_t playerId)
{
    // The mirror of addPlayer: the id ends up only in the removed list.
    removed = appendIdNode(removed, new qvListClass(playerId));
    added = removeIdNodes(added, playerId);
}

namespace {

// A uint16 count, then that many int32 ids.
void readIdList(recordReader& in, std::vector<int32_t>& ids)
{
    ids.clear();
    // Ids are pushed only while the reader is fine, so a cut-off record leaves fewer ids than its
    // count.
    int32_t n = in.count(2, 4, true);
    ids.reserve(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n && !in.failed(); ++i)
        ids.push_back(in.i32());
}

bool writeIdList(recordWriter& out, const qvListClass* head)
{
    // If the count cannot be written, no ids follow and the result is false.
    if (!out.count(2, countIdNodes(head), true))
        return false;
    for (; head; head = head->next)
        out.i32(head->id);
    return !out.failed();
}

qvListClass* chainOf(const std::vector<int32_t>& ids, const std::unordered_set<int32_t>* leaveOut)
{
    qvListClass* head = nullptr;
    qvListClass* tail = nullptr;
    // Ids in the leave-out set are skipped; the rest, duplicates included, keep their stored
    // order.
    for (int32_t id : ids) {
        if (leaveOut && leaveOut->count(id))
            continue;
        qvListClass* node = new qvListClass(id);
        appendToChain(head, tail, node);
    }
    return head;
}

} // namespace

bool qvPlTrackerChange::read(recordReader& in)
{
    // The old lists are freed and the pointers reset first, so a failed read leaves both lists
    // empty rather than half-built.
    added = freeIdList(added);
    removed = freeIdList(removed);
    std::vector<int32_t> addedIds, removedIds;
    readIdList(in, addedIds);
    readIdList(in, removedIds);
    if (in.failed())
        return false;
    // Adding every id and then removing the removed ones one by one leaves the added ids that are
    // not removed, in order, and the removed ids as stored; built here in one pass each, so a long
    // hostile list costs no more than its length.
    std::unordered_set<int32_t> removedSet(removedIds.begin(), removedIds.end());
    // Added {1, 2, 3} with removed {2, 4} gives added {1, 3} and removed {2, 4}.
    added = chainOf(addedIds, &removedSet);
    removed = chainOf(removedIds, nullptr);
    return true;
}

bool qvPlTrackerChange::write(recordWriter& out) const
{
    // The && stops after the added list if that write fails, so no removed list follows a broken
    // one.
    return writeIdList(out, added) && writeIdList(out, removed);
}
