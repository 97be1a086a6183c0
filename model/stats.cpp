// Sections: stats - memoryStats - plAddRatings - matchGoal
#include "model/stats.h"

// ---------------------------------------------------------------- stats

int64_t averageThousandths(int64_t total, int64_t matches)
{
    // The product is taken in 64 bits, so it cannot overflow for any 16-bit total. For example,
    // 163 over 40 matches gives 163000 / 40 = 4075. Zero or negative matches give 0.
    return matches > 0 ? total * 1000 / matches : 0;
}

bool stats::read(recordReader& in)
{
    // The field order on disk differs from the order of the declarations (ratingTotal comes after
    // sendingsOff), and skip must pass over the same widths.
    appearances = in.u8();
    subAppearances = in.u8();
    goals = in.i16();
    assists = in.i16();
    manOfTheMatch = in.u8();
    bookings = in.i16();
    sendingsOff = in.u8();
    ratingTotal = in.i16();
    ratedMatches = in.u8();
    historyFlag = in.u8();
    // The fields of the layout that is not read keep their earlier values; read does not reset
    // them.
    if (historyFlag) {
        transferFee = in.i32();
        season = in.u8();
        clubId = in.i16();
        // Only the first two of the eight flags in this byte are kept.
        bool markers[8];
        readFlagByte(in, markers);
        firstMarker = markers[0];
        secondMarker = markers[1];
    } else {
        wins = in.u8();
        draws = in.u8();
    }
    return !in.failed();
}

// Passes over 13 bytes of counters (1+1+2+2+1+2+1+2+1), then 8 more for a history entry (4+1+2+1)
// or 2 for a season slot.
void stats::skip(recordReader& in)
{
    // The counters are read in the widths of their fields.
    in.skip(sizeof appearances + sizeof subAppearances + sizeof goals + sizeof assists + sizeof manOfTheMatch +
            sizeof bookings + sizeof sendingsOff + sizeof ratingTotal + sizeof ratedMatches);
    // The marker flags are one byte.
    if (in.u8())
        in.skip(sizeof transferFee + sizeof season + sizeof clubId + 1);
    else
        in.skip(sizeof wins + sizeof draws);
}

// For example, 200 + 100 appearances leave 44 in the byte. Wins, draws and the history fields are
// not touched.
void stats::add(const stats& other)
{
    // Each counter keeps the width of its field, so a sum past it wraps as the field would.
    appearances = static_cast<uint8_t>(appearances + other.appearances);
    subAppearances = static_cast<uint8_t>(subAppearances + other.subAppearances);
    goals = static_cast<int16_t>(goals + other.goals);
    assists = static_cast<int16_t>(assists + other.assists);
    manOfTheMatch = static_cast<uint8_t>(manOfTheMatch + other.manOfTheMatch);
    bookings = static_cast<int16_t>(bookings + other.bookings);
    sendingsOff = static_cast<uint8_t>(sendingsOff + other.sendingsOff);
    ratingTotal = static_cast<int16_t>(ratingTotal + other.ratingTotal);
    ratedMatches = static_cast<uint8_t>(ratedMatches + other.ratedMatches);
}

void stats::clearCounters()
{
    // Wins and draws are cleared too, but the history flag, fee, season, club and markers keep
    // their values.
    appearances = subAppearances = manOfTheMatch = sendingsOff = ratedMatches = 0;
    goals = assists = bookings = ratingTotal = 0;
    wins = draws = 0;
}

stats* freeStatsChain(stats* first)
{
    while (first) {
        // next is saved before the delete, because first cannot be read once it is freed.
        stats* next = first->next;
        delete first;
        first = next;
    }
    return nullptr;
}

// ---------------------------------------------------------------- memoryStats

void memoryStats::add(const stats& record)
{
    // The totals are 32-bit, so unlike stats::add these sums do not wrap at the record's field
    // widths. unusedA, unusedB, wins and draws are not accumulated.
    appearances += record.getAppearances();
    subAppearances += record.getSubAppearances();
    goals += record.getGoals();
    assists += record.getAssists();
    manOfTheMatch += record.getManOfTheMatch();
    bookings += record.getBookings();
    sendingsOff += record.getSendingsOff();
    ratedMatches += record.getRatedMatches();
    ratingTotal += record.getRatingTotal();
}

// ---------------------------------------------------------------- plAddRatings

plAddRatings::plAddRatings() = default;

bool plAddRatings::read(recordReader& in)
{
    playerId = in.i32();
    fitness = in.u8();
    morale = in.u8();
    adaptation = in.u8();
    unusedA = in.u8();
    unusedB = in.u8();
    markCount = in.u8();
    // The row has room for eight marks; a larger count from the file is drawn as a full row.
    if (markCount > maxMarks)
        markCount = maxMarks;
    // Each of the two packed bytes supplies two mark kinds; only the first two entries of kinds
    // are used each time, which fills markKinds[0..3].
    int kinds[4] = {0, 0, 0, 0};
    readPackedByte(in, 16, kinds);
    markKinds[0] = kinds[0];
    markKinds[1] = kinds[1];
    readPackedByte(in, 16, kinds);
    markKinds[2] = kinds[0];
    markKinds[3] = kinds[1];
    readFlagByte(in, flags);
    return !in.failed();
}

int32_t plAddRatings::getMarkKind(int32_t n) const
{
    // An index outside 0-3 returns 0 instead of reading past the array.
    return n >= 0 && n < 4 ? markKinds[n] : 0;
}

plAddRatings* findAddedRatingsById(qvBaseObject* chain, int32_t playerId)
{
    // Every node in the chain is treated as a plAddRatings; the first one with that player id is
    // returned.
    for (qvBaseObject* e = chain; e; e = e->next) {
        plAddRatings* r = static_cast<plAddRatings*>(e);
        if (r->getPlayerId() == playerId)
            return r;
    }
    return nullptr;
}

// ---------------------------------------------------------------- matchGoal

bool matchGoal::read(recordReader& in)
{
    side = in.u8();
    scorerId = in.i32();
    minute = in.u8();
    return !in.failed();
}
