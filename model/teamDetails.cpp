// Sections: qvTacticRating - trainingSchedule - qvRatingChange - qvFuturePayments -
// incomeExpenses - balanceHistory and shirtSponsor - financeDetails - teamDetails file -
// teamDetails look-ups
#include "model/teamDetails.h"

#include "model/gameInfo.h"
#include "model/shirtSponsorNames.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/utility.h"
#include "model/youthPlayer.h"

namespace {

// Smallest encoded size of the records counted in the file, which bounds each count by the
// bytes left.
const int32_t addedRatingsBytes = 13;
// Seven bytes are the player id (int32), week, season and change code, as qvRatingChange::read
// takes them.
const int32_t ratingChangeBytes = 7;
const int32_t youthPlayerBytes = 16;
const int32_t fullStaffBytes = 18;
// Nine bytes are the kind byte plus the player and club ids; this is the kind 0 form, since kind 1
// adds one byte and kind 2 adds five.
const int32_t futurePaymentBytes = 9;
// Five bytes are the period byte plus the int32 balance, as balanceHistory::read takes them.
const int32_t balancePointBytes = 5;
// 19 bytes are the u16 sponsor id, four int32 amounts and the expiry byte: 2 + 16 + 1.
const int32_t shirtSponsorBytes = 19;

// Turns the base pointer from readCountedList into the record type, so each caller can store it in
// a typed list head.
template <class Record>
Record* readChain(recordReader& in, int width, int32_t minBytes)
{
    return static_cast<Record*>(readCountedList<Record>(in, width, minBytes));
}

} // namespace

// ---------------------------------------------------------------- qvTacticRating

qvTacticRating::qvTacticRating()
{
    // All 13 ratings start at 3.
    setDefaults();
}

void qvTacticRating::setDefaults()
{
    for (int32_t& r : ratings)
        r = 3;
}

bool qvTacticRating::read(recordReader& in)
{
    // The values go into a local array first, so a failed read leaves the stored ratings as they
    // were; they are copied only after the failure check.
    int32_t read[count];
    for (int i = 0; i < 6; ++i) {
        int values[4] = {0, 0, 0, 0};
        // Each packed byte gives two nibbles in values[0] and values[1]; for i = 2 they become
        // ratings 5 and 6 (read[4], read[5]).
        readPackedByte(in, 16, values);
        read[2 * i] = values[0];
        read[2 * i + 1] = values[1];
    }
    // The thirteenth rating takes a whole byte rather than a nibble.
    read[12] = in.u8();
    if (in.failed())
        return false;
    for (int i = 0; i < count; ++i)
        ratings[i] = read[i];
    return true;
}

// ---------------------------------------------------------------- trainingSchedule

trainingSchedule::trainingSchedule()
{
    setDefaults(false);
}

void trainingSchedule::setDefaults(bool keepFlags)
{
    // The defaults sum to 4 + 4 + 3 × 5 = 23, below highestTotal, so a schedule reset by
    // checkTotal passes the check afterwards.
    static const int32_t defaults[intensities] = {4, 4, 3, 3, 3, 3, 3};
    for (int32_t i = 0; i < intensities; ++i)
        intensity[i] = defaults[i];
    // checkTotal passes true here, so the tactic-training flags survive a reset of the
    // intensities.
    if (!keepFlags) {
        for (uint8_t& f : flags)
            f = 0;
    }
}

bool trainingSchedule::read(recordReader& in)
{
    int values[4] = {0, 0, 0, 0};
    // The low nibble of the first byte is not used.
    readPackedByte(in, 16, values);
    intensity[0] = values[1];
    // With i = 1, 3, 5 the loop reads three more bytes for intensities 1-2, 3-4 and 5-6, so the
    // intensities take four bytes in all.
    for (int32_t i = 1; i < intensities; i += 2) {
        readPackedByte(in, 16, values);
        intensity[i] = values[0];
        intensity[i + 1] = values[1];
    }
    // The first flag byte gives flags 0-7; only the first two bits of the second byte are used,
    // for flags 8 and 9.
    bool first[8], second[8];
    readFlagByte(in, first);
    readFlagByte(in, second);
    for (int i = 0; i < 8; ++i)
        flags[i] = first[i] ? 1 : 0;
    flags[8] = second[0] ? 1 : 0;
    flags[9] = second[1] ? 1 : 0;
    // The mark is cleared before checkTotal, so a valid read does not keep the reset mark of an
    // earlier one.
    reset = 0;
    // Example: intensities 5, 5, 5, 5, 4, 3, 2 sum to 29, above 28, so they become the defaults
    // and reset is set to 1.
    checkTotal();
    return !in.failed();
}

bool trainingSchedule::write(recordWriter& out) const
{
    // This mirrors read, with 0 in the unused first nibble and intensity[0] in the second; the
    // intensities are written as set, without checkTotal.
    writePackedByte(out, 16, 0, intensity[0], 0, 0);
    for (int32_t i = 1; i < intensities; i += 2)
        writePackedByte(out, 16, intensity[i], intensity[i + 1], 0, 0);
    writeFlagByte(out, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7]);
    // Flags 8 and 9 are followed by six zero bits, matching what read ignores.
    writeFlagByte(out, flags[8], flags[9], false, false, false, false, false, false);
    return !out.failed();
}

int32_t trainingSchedule::getTotalIntensity() const
{
    int32_t sum = 0;
    for (int32_t v : intensity)
        sum += v;
    return sum;
}

void trainingSchedule::checkTotal()
{
    // The test is strictly greater, so a total of exactly 28 is kept.
    if (getTotalIntensity() > highestTotal) {
        setDefaults(true);
        reset = 1;
    }
}

void trainingSchedule::copyFrom(const trainingSchedule& other)
{
    for (int32_t i = 0; i < intensities; ++i)
        intensity[i] = other.intensity[i];
    for (int32_t i = 0; i < flagCount; ++i)
        flags[i] = other.flags[i];
    reset = other.reset;
}

void trainingSchedule::setIntensity(int32_t n, int32_t value)
{
    // A nibble in the file.
    if (n >= 0 && n < intensities)
        intensity[n] = value < 0 ? 0 : value > 15 ? 15 : value;
}

void trainingSchedule::setFlag(int32_t n, bool on)
{
    if (n >= 0 && n < flagCount)
        flags[n] = on ? 1 : 0;
}

// ---------------------------------------------------------------- qvRatingChange

bool qvRatingChange::read(recordReader& in)
{
    // The field order gives the 7-byte size used to bound the count.
    playerId = in.i32();
    week = in.u8();
    season = in.u8();
    code = in.i8();
    return !in.failed();
}

// ---------------------------------------------------------------- qvFuturePayments

bool qvFuturePayments::read(recordReader& in)
{
    kind = in.u8();
    playerId = in.i32();
    clubId = in.i32();
    // Both are zeroed first, so a record of kind 0 or another kind does not keep the values of an
    // earlier read.
    valueByte = 0;
    amount = 0;
    // The size depends on the kind: 9 bytes for kind 0 or another kind, 10 for kind 1, 14 for kind
    // 2.
    if (kind == 1) {
        valueByte = in.u8();
    } else if (kind == 2) {
        valueByte = in.u8();
        amount = in.i32();
    }
    return !in.failed();
}

bool qvFuturePayments::write(recordWriter& out) const
{
    out.u8(kind);
    out.i32(playerId);
    out.i32(clubId);
    // The kind switch matches read, so a written record reads back to the same fields.
    if (kind == 1) {
        out.u8(valueByte);
    } else if (kind == 2) {
        out.u8(valueByte);
        out.i32(amount);
    }
    return !out.failed();
}

// ---------------------------------------------------------------- incomeExpenses

bool incomeExpenses::read(recordReader& in)
{
    // The nine int32 values come in the order of the getters, values[0] to values[8].
    for (int32_t& v : values)
        v = in.i32();
    return !in.failed();
}

void incomeExpenses::clear()
{
    for (int32_t& v : values)
        v = 0;
}

// The nine values are whatever the file holds; the sums are taken wide and cut to the int32 range.
int32_t incomeExpenses::getTotalIncome() const
{
    return clampToInt32(static_cast<int64_t>(getGateReceipts()) + getBroadcastRevenue() + getSponsorshipRevenue() +
                        getCommercialRevenue() + getPrizeMoney() + getTransfersIn());
}

int32_t incomeExpenses::getTotalExpenses() const
{
    return clampToInt32(static_cast<int64_t>(getPlayerWages()) + getMaintenanceCosts() + getTransfersOut());
}

int32_t incomeExpenses::getProfit() const
{
    // Both totals are already clamped; subtracting in int64 and clamping again means INT32_MAX
    // minus -1 stays INT32_MAX instead of wrapping.
    return clampToInt32(static_cast<int64_t>(getTotalIncome()) - getTotalExpenses());
}

// ---------------------------------------------------------------- balanceHistory and shirtSponsor

bool balanceHistory::read(recordReader& in)
{
    period = in.u8();
    balance = in.i32();
    return !in.failed();
}

bool balanceHistory::write(recordWriter& out) const
{
    out.u8(period);
    out.i32(balance);
    return !out.failed();
}

bool shirtSponsor::read(recordReader& in)
{
    // The field order gives the 19 bytes of shirtSponsorBytes.
    sponsorId = in.u16();
    signingFee = in.i32();
    weeklyPayment = in.i32();
    winBonus = in.i32();
    goalBonus = in.i32();
    expirySeason = in.u8();
    return !in.failed();
}

bool shirtSponsor::write(recordWriter& out) const
{
    out.u16(sponsorId);
    out.i32(signingFee);
    out.i32(weeklyPayment);
    out.i32(winBonus);
    out.i32(goalBonus);
    out.u8(expirySeason);
    return !out.failed();
}

const char* shirtSponsor::getName() const
{
    return getShirtSponsorName(sponsorId);
}

// ---------------------------------------------------------------- financeDetails

financeDetails::~financeDetails()
{
    // The destructor frees both chains through clear, which is why copying is deleted.
    clear();
}

void financeDetails::clear()
{
    // clear zeroes the scalars and releases both chains through freeList; read and the destructor
    // both start from it.
    keptValue = liveTvAppearances = 0;
    balances = static_cast<balanceHistory*>(freeList(balances));
    sponsors = static_cast<shirtSponsor*>(freeList(sponsors));
    sponsorFlag = 0;
}

bool financeDetails::read(recordReader& in)
{
    // Clearing first keeps a second read from leaking the earlier chains.
    clear();
    keptValue = in.i32();
    liveTvAppearances = in.i32();
    balances = readChain<balanceHistory>(in, 2, balancePointBytes);
    sponsors = readChain<shirtSponsor>(in, 2, shirtSponsorBytes);
    // This flag decides whether the head of the sponsor chain counts as the current sponsor.
    sponsorFlag = in.u8();
    return !in.failed();
}

shirtSponsor* financeDetails::findSponsor(int32_t sponsorId) const
{
    // This is a linear search that returns the first sponsor with the id.
    for (qvBaseObject* e = sponsors; e; e = e->next) {
        shirtSponsor* s = static_cast<shirtSponsor*>(e);
        if (s->getSponsorId() == sponsorId)
            return s;
    }
    return nullptr;
}

shirtSponsor* financeDetails::getCurrentSponsor() const
{
    // With the flag set and an empty chain, this also gives null.
    return sponsorFlag ? sponsors : nullptr;
}

const char* financeDetails::getSponsorName() const
{
    const shirtSponsor* current = getCurrentSponsor();
    return current ? current->getName() : "None";
}

// ---------------------------------------------------------------- teamDetails file

teamDetails::teamDetails() = default;

teamDetails::~teamDetails()
{
    clear();
}

void teamDetails::clear()
{
    // The embedded members are reset to their defaults, not freed; the schedule flags are cleared
    // too.
    tacticRating.setDefaults();
    schedule.setDefaults(false);
    addedRatings = static_cast<plAddRatings*>(freeList(addedRatings));
    addedRatingsCount = 0;
    ratingChanges = static_cast<qvRatingChange*>(freeList(ratingChanges));
    ratingChangesCount = 0;
    youthPlayers = static_cast<youthPlayer*>(freeList(youthPlayers));
    scouts = static_cast<staff*>(freeList(scouts));
    incomingPayments = static_cast<qvFuturePayments*>(freeList(incomingPayments));
    outgoingPayments = static_cast<qvFuturePayments*>(freeList(outgoingPayments));
    thisWeek.clear();
    thisSeason.clear();
    finance.clear();
    clubFacilities.clear();
    idList = static_cast<qvIntegerList*>(freeList(idList));
    byteListA = static_cast<qvSmallIntList*>(freeList(byteListA));
    byteListB = static_cast<qvSmallIntList*>(freeList(byteListB));
}

void teamDetails::buildFileName(int32_t club, const std::string& folder)
{
    // After the first call, later calls keep the first name and club id. Example: club 42 with
    // folder "data/" gives "data/TD42.RFC".
    if (!fileName.empty())
        return;
    clubId = club;
    fileName = folder + "TD" + std::to_string(club) + ".RFC";
}

bool teamDetails::readSections(recordReader& in)
{
    // The sections must be read in this order, each starting where the last ended. Individual
    // results are ignored; a failure shows in in.failed() at the end.
    tacticRating.read(in);
    schedule.read(in);
    addedRatings = readChain<plAddRatings>(in, 1, addedRatingsBytes);
    // The count is taken from the chain as built, so after a short read it is the number of
    // records actually read.
    addedRatingsCount = countList(addedRatings);
    ratingChanges = readChain<qvRatingChange>(in, 2, ratingChangeBytes);
    ratingChangesCount = countList(ratingChanges);
    youthPlayers = readChain<youthPlayer>(in, 1, youthPlayerBytes);

    // Scouts are read by hand because each staff record needs setFullForm(true) before its read.
    int32_t n = in.count(1, fullStaffBytes);
    qvBaseObject* tail = nullptr;
    // The loop stops after the first failed record; that record is still appended, so clear
    // releases it.
    for (int32_t i = 0; i < n && !in.failed(); ++i) {
        staff* s = new staff();
        s->setFullForm(true);
        s->read(in);
        // Keeping the tail preserves file order without walking the chain on each append.
        appendToChain(scouts, tail, s);
    }

    incomingPayments = readChain<qvFuturePayments>(in, 4, futurePaymentBytes);
    outgoingPayments = readChain<qvFuturePayments>(in, 4, futurePaymentBytes);
    thisWeek.read(in);
    thisSeason.read(in);
    finance.read(in);
    clubFacilities.read(in);
    idList = readIntegerList(in);
    byteListA = readSmallIntList(in);
    byteListB = readSmallIntList(in);
    return !in.failed();
}

bool teamDetails::load(int32_t club, const std::string& folder)
{
    // The file name is built before clear, which touches neither fileName nor clubId.
    buildFileName(club, folder);
    // Clearing before opening means a missing file leaves the details empty.
    clear();
    recordReader in;
    if (!in.open(fileName))
        return false;
    // A damaged read is cleared again so that partly built chains are released.
    if (!readSections(in)) {
        clear();
        return false;
    }
    return true;
}

void teamDetails::setStadiumCapacity(int32_t seats)
{
    // Nothing happens when there is no facility of type 1.
    if (facility* f = clubFacilities.findByType(1))
        f->setLevel(seats);
}

// ---------------------------------------------------------------- teamDetails look-ups

rfc_liste* teamDetails::listRatingChanges(const gameInfo& info, const spiller* players, int32_t playerId,
                                          int32_t maxWeeks) const
{
    rfc_liste* head = nullptr;
    rfc_liste* tail = nullptr;
    for (qvBaseObject* e = ratingChanges; e; e = e->next) {
        const qvRatingChange* c = static_cast<const qvRatingChange*>(e);
        // The code is an int8, so its magnitude is 0-128.
        int32_t magnitude = c->getChangeCode() < 0 ? -c->getChangeCode() : c->getChangeCode();
        // Only codes 10 and 11 are listed here; countSkillChanges takes every other code, so each
        // change belongs to exactly one of the two.
        if (magnitude != 10 && magnitude != 11)
            continue;
        if (playerId != -1 && c->getPlayerId() != playerId)
            continue;
        int32_t weeksAgo = weeksBetween(c->getWeek(), c->getSeason(), info.getWeek(), info.getSeason(),
                                        info.getWeeksPerSeason());
        // A change is kept while weeksAgo is at most maxWeeks.
        if (weeksAgo > maxWeeks)
            continue;
        // This is a linear search; changes of players missing from the given chain are skipped.
        const spiller* player = players;
        while (player && player->getId() != c->getPlayerId())
            player = player->next;
        if (!player)
            continue;
        rfc_liste* entry = newListEntry(c->getPlayerId(), magnitude, weeksAgo);
        entry->setFirstText(player->getFullName().c_str());
        entry->setSecondText(magnitude == 11 ? "Potential" : "Rating");
        // The code cannot be 0 here, so the flag is 1 for a rise and 0 for a fall.
        entry->setFlag(1, c->getChangeCode() > 0 ? 1 : 0);
        appendToChain(head, tail, entry);
    }
    return head;
}

int32_t teamDetails::countSkillChanges(const gameInfo& info, int32_t playerId, int32_t maxWeeks) const
{
    int32_t net = 0;
    for (qvBaseObject* e = ratingChanges; e; e = e->next) {
        const qvRatingChange* c = static_cast<const qvRatingChange*>(e);
        int32_t magnitude = c->getChangeCode() < 0 ? -c->getChangeCode() : c->getChangeCode();
        if (magnitude == 10 || magnitude == 11)
            continue;
        if (playerId != -1 && c->getPlayerId() != playerId)
            continue;
        if (weeksBetween(c->getWeek(), c->getSeason(), info.getWeek(), info.getSeason(),
                         info.getWeeksPerSeason()) > maxWeeks)
            continue;
        // Example: codes +3, -5 and +2 within range give 1 - 1 + 1 = 1. A code of 0 counts as a
        // fall.
        net += c->getChangeCode() > 0 ? 1 : -1;
    }
    return net;
}

staff* teamDetails::findStaffBySlot(int32_t slot) const
{
    // The first scout with the slot is returned.
    for (qvBaseObject* e = scouts; e; e = e->next) {
        staff* s = static_cast<staff*>(e);
        if (s->getSlot() == slot)
            return s;
    }
    return nullptr;
}

plAddRatings* teamDetails::findAddedRatings(int32_t playerId) const
{
    return findAddedRatingsById(addedRatings, playerId);
}

qvFuturePayments* teamDetails::findFuturePayment(int32_t playerId, int32_t kind, bool outgoing) const
{
    // outgoing selects the chain; the first payment matching both the player and the kind is
    // returned.
    for (qvBaseObject* e = outgoing ? outgoingPayments : incomingPayments; e; e = e->next) {
        qvFuturePayments* p = static_cast<qvFuturePayments*>(e);
        if (p->getPlayerId() == playerId && p->getKind() == kind)
            return p;
    }
    return nullptr;
}

youthPlayer* teamDetails::findYouthPlayer(int32_t id) const
{
    // The first youth player with the id is returned.
    for (qvBaseObject* e = youthPlayers; e; e = e->next) {
        youthPlayer* y = static_cast<youthPlayer*>(e);
        if (y->getId() == id)
            return y;
    }
    return nullptr;
}
