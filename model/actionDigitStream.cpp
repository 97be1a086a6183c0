// Sections: stream forms - encoder - measuring pass - reading pass - decoder
//
// The field order of every type (actionType), shared by the encoder and both passes of the
// decoder; after the type in three digits:
//   approachToBuy        N player, N player's club, N fee, N exchange 1-3, N add-on fee, N wage,
//                        N signing-on fee, N end season, D3 next-sale percent, D3 add-on
//                        appearances, M message
//   approachToLoan       N player, N player's club, D3 loan weeks, M message
//   setTransferStatus    N player, D3 status, N asking price, M message
//   releasePlayer and the club and player notices   N value
//   offerOwnPlayerContract, offerFreePlayerContract   N player, N wage, N signing-on fee,
//                        N end season
//   putUpForAuction      N player, N minimum bid, D2 days, M message
//   auctionBid           N player, N auction stamp, N auction id, N other club, N first amount,
//                        N bid amount, D2 late-bid fee percent, D1 bid flag
//   auctionSold, auctionClosed   N player, N auction stamp, N auction id, N other club
//   the three answers    N approach stamp, N approach id, N other club, D3 kind, D1 contract
//                        count, D2 round, M message, per filled contract slot N player N wage
//                        N signing-on fee N end season; to an approach to buy or loan: N player,
//                        N player's club; answerApproachToBuy of kind 3: N fee, N exchange 1-3,
//                        N add-on fee, D3 next-sale percent, D3 add-on appearances;
//                        answerApproachToLoan of kind 3: D3 loan weeks
//   withdrawApproach, serverApproachUpdate   N approach stamp, N approach id, N other club,
//                        N player
//   requestFriendly      N opponent, D3 week, D3 season, D1 venue
//   reportCheating       N player, N first club, N second club, M message
//   downloadMarker       N marker number (download only, never a tail)
// N counted integer, Dn n digits with leading zeros, M three digits of length and the bytes.
#include "model/actionDigitStream.h"

#include <cerrno>
#include <climits>
#include <cstdio>

#include "model/digitFields.h"
#include "model/gameText.h"
#include "model/qvAction.h"

namespace {

// Byte fields (D3) carry 0-255; int16 fields (stamps, end seasons) 0-32767 in the stream.
constexpr int64_t byteLimit = 255;
constexpr int64_t int16Limit = 32767;
constexpr int64_t stampLimit = 65535;
constexpr int32_t timeDigits = 10;
constexpr int32_t countWidth = 2;
constexpr int32_t messageWidth = 3;

bool isValueType(int32_t type)
{
    return type == actionType::releasePlayer || type == actionType::clubClosingNotice ||
           type == actionType::clubNotice || type == actionType::playerNotice ||
           type == actionType::playerAuctionEndNotice || type == actionType::playerNoticeB;
}

}  // namespace

bool hasDigitStreamForm(int32_t type)
{
    switch (type) {
    case actionType::approachToBuy:
    case actionType::approachToLoan:
    case actionType::setTransferStatus:
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
    case actionType::putUpForAuction:
    case actionType::auctionBid:
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest:
    case actionType::withdrawApproach:
    case actionType::downloadMarker:
    case actionType::requestFriendly:
    case actionType::reportCheating:
    case actionType::auctionSold:
    case actionType::auctionClosed:
    case actionType::serverApproachUpdate:
        return true;
    default:
        return isValueType(type);
    }
}

// ---------------------------------------------------------------- encoder

namespace {

// Appends fields; a value its form cannot carry spoils the whole text, since it would shift every
// field after it.
class digitWriter {
public:
    void counted(int64_t value)
    {
        if (!appendCountedInt(text, value))
            ok = false;
    }
    void fixed(int64_t value, int32_t width)
    {
        if (value < 0 || value >= powerOfTen(width)) {
            ok = false;
            return;
        }
        char digits[24];
        std::snprintf(digits, sizeof digits, "%0*lld", width, static_cast<long long>(value));
        text += digits;
    }
    void message(const char* value)
    {
        if (!appendCountedText(text, value ? value : ""))
            ok = false;
    }
    void contract(const qvOfferPlayerContract& c)
    {
        counted(c.getPlayerId());
        counted(c.getContract().getWage());
        counted(c.getContract().getSigningFee());
        counted(c.getContract().getEndSeason());
    }

    std::string text;
    bool ok = true;
};

bool encodeResponse(digitWriter& w, const qvAction& a)
{
    const qvActionResponse* r = a.getResponse();
    if (!r)
        return false;
    const int32_t type = a.getType();
    w.counted(r->getApproachStamp());
    w.counted(r->getApproachId());
    w.counted(r->getOtherClub());
    w.fixed(r->getKind(), 3);
    w.fixed(r->countContracts(), 1);
    w.fixed(r->getRound(), 2);
    w.message(r->getMessage());
    // Filled slots only, in slot order: an empty slot between them is not kept.
    for (int32_t slot = 0; slot < qvActionResponse::contractSlots; ++slot)
        if (const qvOfferPlayerContract* c = r->getContract(slot))
            w.contract(*c);
    if (type == actionType::answerFriendlyRequest)
        return true;
    // A missing player goes out as player 0 of club 0, as in the binary form.
    const qvActInfoPlayer* p = r->getPlayer();
    w.counted(p ? p->getPlayerId() : 0);
    w.counted(p ? p->getClubId() : 0);
    if (r->getKind() != 3)
        return true;
    if (type == actionType::answerApproachToBuy) {
        const qvApproachToBuy* counter = a.getPurchaseApproach();
        if (!counter)
            return false;
        w.counted(counter->getFee());
        for (int32_t slot = 0; slot < 3; ++slot)
            w.counted(counter->getExchangePlayerId(slot));
        w.counted(counter->getAddOnFee());
        w.fixed(counter->getNextSalePercent(), 3);
        w.fixed(counter->getAddOnAppearances(), 3);
        return true;
    }
    const qvApproachToLoan* counter = a.getLoanApproach();
    if (!counter)
        return false;
    w.fixed(counter->getWeeks(), 3);
    return true;
}

// The fields of the type after T; false when the action lacks the terms its type carries.
bool encodeFields(digitWriter& w, const qvAction& a)
{
    const int32_t type = a.getType();
    if (isValueType(type)) {
        w.counted(a.getValue());
        return true;
    }
    switch (type) {
    case actionType::approachToBuy: {
        const qvApproachToBuy* p = a.getPurchaseApproach();
        if (!p || !p->getContract())
            return false;
        w.counted(p->getPlayer().getPlayerId());
        w.counted(p->getPlayer().getClubId());
        w.counted(p->getFee());
        for (int32_t slot = 0; slot < 3; ++slot)
            w.counted(p->getExchangePlayerId(slot));
        w.counted(p->getAddOnFee());
        w.counted(p->getContract()->getWage());
        w.counted(p->getContract()->getSigningFee());
        w.counted(p->getContract()->getEndSeason());
        w.fixed(p->getNextSalePercent(), 3);
        w.fixed(p->getAddOnAppearances(), 3);
        w.message(p->getMessage());
        return true;
    }
    case actionType::approachToLoan: {
        const qvApproachToLoan* l = a.getLoanApproach();
        if (!l)
            return false;
        w.counted(l->getPlayer().getPlayerId());
        w.counted(l->getPlayer().getClubId());
        w.fixed(l->getWeeks(), 3);
        w.message(l->getMessage());
        return true;
    }
    case actionType::setTransferStatus: {
        const qvSetTransferStatus* s = a.getTransferListing();
        if (!s)
            return false;
        w.counted(s->getPlayerId());
        w.fixed(s->getStatus(), 3);
        w.counted(s->getAskingPrice());
        w.message(s->getMessage());
        return true;
    }
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        if (!a.getContractOffer())
            return false;
        w.contract(*a.getContractOffer());
        return true;
    case actionType::putUpForAuction: {
        const qvPutUpForAuction* l = a.getAuctionListing();
        if (!l)
            return false;
        w.counted(l->getPlayerId());
        w.counted(l->getMinimumBid());
        w.fixed(l->getDays(), 2);
        w.message(l->getMessage());
        return true;
    }
    case actionType::auctionBid:
    case actionType::auctionSold:
    case actionType::auctionClosed: {
        const qvAuctionBid* b = a.getBid();
        if (!b)
            return false;
        w.counted(b->getPlayerId());
        w.counted(b->getAuctionStamp());
        w.counted(b->getAuctionId());
        w.counted(b->getOtherClub());
        if (type == actionType::auctionBid) {
            w.counted(b->getFirstAmount());
            w.counted(b->getBidAmount());
            w.fixed(b->getLateFeePercent(), 2);
            w.fixed(b->getBidFlag(), 1);
        }
        return true;
    }
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest:
        return encodeResponse(w, a);
    case actionType::withdrawApproach:
    case actionType::serverApproachUpdate: {
        const qvActionUpdate* u = a.getUpdate();
        if (!u)
            return false;
        w.counted(u->getApproachStamp());
        w.counted(u->getApproachId());
        w.counted(u->getOtherClub());
        w.counted(u->getPlayerId());
        return true;
    }
    case actionType::requestFriendly: {
        const qvArrangeFriendly* f = a.getFriendly();
        if (!f)
            return false;
        w.counted(f->getOpponent());
        w.fixed(f->getWeek(), 3);
        w.fixed(f->getSeason(), 3);
        w.fixed(f->getVenue(), 1);
        return true;
    }
    case actionType::reportCheating: {
        const qvActReportCheating* c = a.getCheatingReport();
        if (!c)
            return false;
        w.counted(c->getPlayerId());
        w.counted(c->getFirstClub());
        w.counted(c->getSecondClub());
        w.message(c->getMessage());
        return true;
    }
    case actionType::downloadMarker:
        w.counted(a.getTurnStamp());
        return true;
    default:
        return false;
    }
}

}  // namespace

std::optional<std::string> qvAction::encode(bool withTail) const
{
    if (!hasDigitStreamForm(type))
        return std::nullopt;
    digitWriter w;
    w.fixed(type, 3);
    if (!encodeFields(w, *this))
        return std::nullopt;
    if (withTail && type != actionType::downloadMarker) {
        w.counted(id);
        w.counted(clubId);
        w.fixed(time, timeDigits);
    }
    if (!w.ok)
        return std::nullopt;
    return w.text;
}

// ---------------------------------------------------------------- measuring pass

namespace {

// Walks a record without consuming it: state 1 while whole so far, -1 when the text ends before
// the record does, 0 when a length or a fixed field is not digits (the first verdict stays).
class recordMeasure {
public:
    recordMeasure(const std::string& text, std::size_t start) : text(text), at(start) {}

    void counted(int32_t n, int32_t width = countWidth)
    {
        if (state == 1 && n > 0)
            settle(measureCountedFields(text, n, width, at));
    }
    void message() { counted(1, messageWidth); }
    void digits(int32_t n)
    {
        if (state != 1)
            return;
        if (text.size() < at + static_cast<std::size_t>(n)) {
            state = -1;
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            if (!isDigitCharacter(static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]))) {
                state = 0;
                return;
            }
        at += static_cast<std::size_t>(n);
    }
    // The value of n digits that digits() has just passed, counted back from the current place.
    int32_t valueBehind(int32_t back, int32_t n) const
    {
        const int32_t first = static_cast<int32_t>(at) - back;
        return static_cast<int32_t>(parseDigitRange(text, first, first + n - 1));
    }
    void tail()
    {
        if (state == 1)
            settle(measureActionTail(text, at));
    }
    void malformed()
    {
        if (state == 1)
            state = 0;
    }
    std::size_t end() const { return at; }

    int32_t state = 1;

private:
    void settle(int32_t length)
    {
        if (length < 0)
            state = -1;
        else if (length == 0)
            state = 0;
        else
            at += static_cast<std::size_t>(length);
    }

    const std::string& text;
    std::size_t at;
};

void measureResponse(recordMeasure& m, int32_t type)
{
    m.counted(3);
    m.digits(6);
    if (m.state != 1)
        return;
    const int32_t kind = m.valueBehind(6, 3);
    const int32_t contracts = m.valueBehind(3, 1);
    // The answer has three contract slots.
    if (contracts > qvActionResponse::contractSlots) {
        m.malformed();
        return;
    }
    m.message();
    m.counted(4 * contracts);
    if (type == actionType::answerFriendlyRequest)
        return;
    m.counted(2);
    if (kind == 3 && type == actionType::answerApproachToBuy) {
        m.counted(5);
        m.digits(6);
    } else if (kind == 3) {
        m.digits(3);
    }
}

// 1 the record (and tail) is whole, -1 more bytes are needed, 0 malformed; length gets the
// record's length when it is whole.
int32_t measureRecord(const std::string& text, int32_t type, bool withTail, std::size_t* length = nullptr)
{
    recordMeasure m(text, 3);
    if (isValueType(type) || type == actionType::downloadMarker) {
        m.counted(1);
    } else {
        switch (type) {
        case actionType::approachToBuy: m.counted(10); m.digits(6); m.message(); break;
        case actionType::approachToLoan: m.counted(2); m.digits(3); m.message(); break;
        case actionType::setTransferStatus: m.counted(1); m.digits(3); m.counted(1); m.message(); break;
        case actionType::offerOwnPlayerContract:
        case actionType::offerFreePlayerContract: m.counted(4); break;
        case actionType::putUpForAuction: m.counted(2); m.digits(2); m.message(); break;
        case actionType::auctionBid: m.counted(6); m.digits(3); break;
        case actionType::auctionSold:
        case actionType::auctionClosed:
        case actionType::withdrawApproach:
        case actionType::serverApproachUpdate: m.counted(4); break;
        case actionType::answerApproachToBuy:
        case actionType::answerApproachToLoan:
        case actionType::answerFriendlyRequest: measureResponse(m, type); break;
        case actionType::requestFriendly: m.counted(1); m.digits(7); break;
        case actionType::reportCheating: m.counted(3); m.message(); break;
        default: return 0;
        }
    }
    if (withTail && type != actionType::downloadMarker)
        m.tail();
    if (length && m.state == 1)
        *length = m.end();
    return m.state;
}

// ---------------------------------------------------------------- reading pass

// Reads the measured fields off the front of the buffer. The measuring pass has seen every digit;
// what can still fail is a value out of its field's range.
class fieldReader {
public:
    fieldReader(std::string& buffer, std::string* errorText) : buffer(buffer), errorText(errorText) {}

    int32_t counted(const char* tag, int64_t limit = INT32_MAX)
    {
        int32_t value = 0;
        if (!ok)
            return 0;
        if (!readCountedInt(value, buffer, countWidth, tag, errorText)) {
            ok = false;
            return 0;
        }
        if (value > limit) {
            if (errorText) {
                char line[64];
                std::snprintf(line, sizeof line, "E1707E(%s)(ErrNo:%i)", tag, ERANGE);
                *errorText += line;
            }
            ok = false;
            return 0;
        }
        return value;
    }
    int32_t fixed(int32_t width, int64_t limit)
    {
        if (!ok)
            return 0;
        const int64_t value = parseDigitRange(buffer, 0, width - 1);
        if (value < 0 || value > limit) {
            ok = false;
            return 0;
        }
        consumeBuffer(buffer, static_cast<std::size_t>(width));
        return static_cast<int32_t>(value);
    }
    int32_t byteField() { return fixed(3, byteLimit); }
    std::string message()
    {
        if (!ok)
            return std::string();
        bool whole = false;
        std::string text = readCountedText(whole, buffer, messageWidth);
        if (!whole)
            ok = false;
        return text;
    }

    bool ok = true;

private:
    std::string& buffer;
    std::string* errorText;
};

// The factories copy a message and keep at most 255 bytes of it; a longer one in the stream is
// consumed whole and cut.
const char* messageOrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

qvAction* readResponse(fieldReader& r, int32_t type, int32_t clubId)
{
    const int32_t stamp = r.counted("E1", int16Limit);
    const int32_t approachId = r.counted("E2");
    const int32_t otherClub = r.counted("E22");
    const int32_t kind = r.byteField();
    const int32_t contracts = r.fixed(1, qvActionResponse::contractSlots);
    const int32_t round = r.fixed(2, 99);
    const std::string message = r.message();
    struct contractTerms {
        int32_t player, wage, signingFee, endSeason;
    } terms[qvActionResponse::contractSlots] = {};
    for (int32_t i = 0; i < contracts; ++i) {
        terms[i].player = r.counted("E3");
        terms[i].wage = r.counted("E4");
        terms[i].signingFee = r.counted("E5");
        terms[i].endSeason = r.counted("E6", int16Limit);
    }
    int32_t player = 0, playerClub = 0;
    if (type != actionType::answerFriendlyRequest) {
        player = r.counted("D71");
        playerClub = r.counted("D72");
    }
    int32_t fee = 0, exchange[3] = {0, 0, 0}, addOnFee = 0, nextSale = 0, addOnAppearances = 0, loanWeeks = 0;
    if (kind == 3 && type == actionType::answerApproachToBuy) {
        fee = r.counted("E9");
        for (int32_t& e : exchange)
            e = r.counted("E20");
        addOnFee = r.counted("E21");
        nextSale = r.byteField();
        addOnAppearances = r.byteField();
    } else if (kind == 3 && type == actionType::answerApproachToLoan) {
        loanWeeks = r.byteField();
    }
    if (!r.ok)
        return nullptr;

    qvAction* a = newActionResponse(clubId, type, approachId, stamp, otherClub, kind, round, messageOrNull(message));
    for (int32_t i = 0; i < contracts; ++i)
        a->setResponseContract(i, terms[i].player, terms[i].wage, terms[i].signingFee, terms[i].endSeason);
    if (type != actionType::answerFriendlyRequest)
        a->setResponsePlayer(player, playerClub);
    if (kind == 3 && type == actionType::answerApproachToBuy)
        a->attachApproachToBuy(player, playerClub, fee, nextSale, exchange[0], exchange[1], exchange[2],
                               addOnAppearances, addOnFee);
    else if (kind == 3 && type == actionType::answerApproachToLoan)
        a->attachApproachToLoan(loanWeeks);
    return a;
}

// The action of a measured record; null when a value is out of range.
qvAction* readRecord(fieldReader& r, int32_t type, int32_t clubId)
{
    if (isValueType(type)) {
        const int32_t value = r.counted("D95");
        return r.ok ? newValueAction(type, clubId, value) : nullptr;
    }
    switch (type) {
    case actionType::downloadMarker: {
        const int32_t marker = r.counted("C9", stampLimit);
        if (!r.ok)
            return nullptr;
        qvAction* a = new qvAction();
        a->setType(actionType::downloadMarker);
        a->setTurnStamp(marker);
        return a;
    }
    case actionType::approachToBuy: {
        const int32_t player = r.counted("C1");
        const int32_t playerClub = r.counted("C2");
        const int32_t fee = r.counted("C3");
        int32_t exchange[3];
        for (int32_t& e : exchange)
            e = r.counted("C4");
        const int32_t addOnFee = r.counted("C5");
        const int32_t wage = r.counted("C6");
        const int32_t signingFee = r.counted("C7");
        const int32_t endSeason = r.counted("C8", int16Limit);
        const int32_t nextSale = r.byteField();
        const int32_t addOnAppearances = r.byteField();
        const std::string message = r.message();
        if (!r.ok)
            return nullptr;
        return newPurchaseApproach(clubId, player, playerClub, fee, nextSale, exchange[0], exchange[1], exchange[2],
                                   addOnAppearances, addOnFee, wage, signingFee, endSeason, messageOrNull(message));
    }
    case actionType::approachToLoan: {
        const int32_t player = r.counted("D1");
        const int32_t playerClub = r.counted("D2");
        const int32_t weeks = r.byteField();
        const std::string message = r.message();
        return r.ok ? newLoanApproach(clubId, player, playerClub, weeks, messageOrNull(message)) : nullptr;
    }
    case actionType::setTransferStatus: {
        const int32_t player = r.counted("B1");
        const int32_t status = r.byteField();
        const int32_t price = r.counted("B2");
        const std::string message = r.message();
        return r.ok ? newTransferListing(clubId, player, status, price, messageOrNull(message)) : nullptr;
    }
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract: {
        const int32_t player = r.counted("E73");
        const int32_t wage = r.counted("E74");
        const int32_t signingFee = r.counted("E75");
        const int32_t endSeason = r.counted("E76", int16Limit);
        return r.ok ? newContractOffer(type, clubId, player, wage, signingFee, endSeason) : nullptr;
    }
    case actionType::putUpForAuction: {
        const int32_t player = r.counted("D51");
        const int32_t minimumBid = r.counted("D52");
        const int32_t days = r.fixed(2, 99);
        const std::string message = r.message();
        return r.ok ? newAuctionListing(clubId, player, minimumBid, days, messageOrNull(message)) : nullptr;
    }
    case actionType::auctionBid:
    case actionType::auctionSold:
    case actionType::auctionClosed: {
        const int32_t player = r.counted("D53");
        const int32_t auctionStamp = r.counted("D54", int16Limit);
        const int32_t auctionId = r.counted("D55");
        const int32_t otherClub = r.counted("D58");
        if (type != actionType::auctionBid)
            return r.ok ? newAuctionResult(type, clubId, player, auctionId, auctionStamp, otherClub) : nullptr;
        const int32_t firstAmount = r.counted("D56");
        const int32_t bidAmount = r.counted("D57");
        const int32_t lateFee = r.fixed(2, 99);
        const int32_t flag = r.fixed(1, 9);
        return r.ok ? newAuctionBid(clubId, player, auctionId, auctionStamp, otherClub, firstAmount, bidAmount,
                                    lateFee, flag)
                    : nullptr;
    }
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest:
        return readResponse(r, type, clubId);
    case actionType::withdrawApproach:
    case actionType::serverApproachUpdate: {
        const int32_t stamp = r.counted("E1", int16Limit);
        const int32_t approachId = r.counted("E2");
        const int32_t otherClub = r.counted("E22");
        const int32_t player = r.counted("E22");
        return r.ok ? newActionUpdate(clubId, type, stamp, approachId, otherClub, player) : nullptr;
    }
    case actionType::requestFriendly: {
        const int32_t opponent = r.counted("D71");
        const int32_t week = r.byteField();
        const int32_t season = r.byteField();
        const int32_t venue = r.fixed(1, 9);
        return r.ok ? newFriendlyRequest(clubId, week, season, venue, opponent) : nullptr;
    }
    case actionType::reportCheating: {
        const int32_t player = r.counted("D91");
        const int32_t firstClub = r.counted("D92");
        const int32_t secondClub = r.counted("D93");
        const std::string message = r.message();
        return r.ok ? newCheatingReport(clubId, player, firstClub, secondClub, messageOrNull(message)) : nullptr;
    }
    default:
        return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- decoder

int32_t measureActionRecord(const std::string& buffer, bool withTail)
{
    if (buffer.size() <= 2)
        return actionNeedsMoreBytes;
    const int64_t type = parseDigitRange(buffer, 0, 2);
    if (type < 0 || !hasDigitStreamForm(static_cast<int32_t>(type)))
        return actionMalformed;
    std::size_t length = 0;
    const int32_t measured = measureRecord(buffer, static_cast<int32_t>(type), withTail, &length);
    return measured == 1 ? static_cast<int32_t>(length) : measured;
}

qvAction* decodeAction(std::string& buffer, int32_t clubId, bool withTail, int32_t& status, std::string* errorText)
{
    status = actionNeedsMoreBytes;
    if (buffer.size() <= 2)
        return nullptr;
    const int64_t type = parseDigitRange(buffer, 0, 2);
    if (type < 0) {
        status = actionMalformed;
        return nullptr;
    }
    if (!hasDigitStreamForm(static_cast<int32_t>(type))) {
        status = actionMalformed;
        return nullptr;
    }
    const int32_t measured = measureRecord(buffer, static_cast<int32_t>(type), withTail);
    if (measured != 1) {
        status = measured;
        return nullptr;
    }

    status = actionMalformed;
    consumeBuffer(buffer, 3);
    fieldReader r(buffer, errorText);
    qvAction* a = readRecord(r, static_cast<int32_t>(type), clubId);
    if (!a)
        return nullptr;
    if (withTail && type != actionType::downloadMarker) {
        const int32_t id = r.counted("B3");
        const int32_t tailClub = r.counted("B4");
        const int32_t time = r.fixed(timeDigits, INT32_MAX);
        if (!r.ok) {
            delete a;
            return nullptr;
        }
        a->setId(id);
        a->setClubId(tailClub);
        a->setTime(time);
    }
    status = actionDecoded;
    return a;
}
