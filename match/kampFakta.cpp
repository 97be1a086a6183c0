/*
 * Keeps both sides' match statistics. Events add counts and seconds, computePercentages turns the
 * seconds into possession and territory shares, and read and write move the stored counts and
 * percentages through the record reader and writer in one fixed byte order. Getters and counters
 * number sides and kinds differently; both are mapped here onto the arrays' home, middle, away
 * order.
 */
#include "match/kampFakta.h"

#include "model/recordReader.h"

namespace {

// The stored order of the thirds: home, middle, away.
const int homeThird = 0;
const int middleThird = 1;
const int awayThird = 2;

}  // namespace

// Kind 3 is the middle third, stored at index 1, so these kinds do not follow the array order.
int32_t kampFakta::getTerritory(int32_t kind) const
{
    switch (kind) {
    case 1: return territoryPercent[homeThird];
    case 2: return territoryPercent[awayThird];
    case 3: return territoryPercent[middleThird];
    default: return -1;
    }
}

// Unlike getTerritory, kinds start at 0 here, as in addTerritory.
int32_t kampFakta::getTerritorySeconds(int32_t kind) const
{
    switch (kind) {
    case 0: return territorySeconds[homeThird];
    case 1: return territorySeconds[awayThird];
    case 2: return territorySeconds[middleThird];
    default: return -1;
    }
}

void kampFakta::addShot(int32_t side, bool onTarget)
{
    if (side == 0)
        ++(onTarget ? homeShotsOnTarget : homeShotsOffTarget);
    else
        ++(onTarget ? awayShotsOnTarget : awayShotsOffTarget);
}

void kampFakta::addOutOfPlayRestart(int32_t side)
{
    if (side == 0 || side == 1) ++restarts[side];
}

void kampFakta::addPossession(int32_t side, int32_t seconds)
{
    if (side == 0 || side == 1) possessionSeconds[side] += seconds;
}

void kampFakta::addTerritory(int32_t kind, int32_t seconds)
{
    switch (kind) {
    case 0: territorySeconds[homeThird] += seconds; break;
    case 1: territorySeconds[awayThird] += seconds; break;
    case 2: territorySeconds[middleThird] += seconds; break;
    default: break;
    }
}

// Until this runs after the seconds are added, the percentages keep their stored or zero values.
void kampFakta::computePercentages()
{
    computePossession();
    computeTerritory();
}

void kampFakta::computePossession()
{
    // Summed in 64 bits so that two large second counts cannot overflow int32.
    const int64_t total = static_cast<int64_t>(possessionSeconds[0]) + possessionSeconds[1];
    if (total <= 0) {
        possessionPercent[0] = possessionPercent[1] = 50;
        return;
    }
    // Away takes the rest, so the pair always sums to 100: 2 and 1 seconds give 66 and 34.
    possessionPercent[0] = static_cast<int16_t>(possessionSeconds[0] * int64_t(100) / total);
    possessionPercent[1] = static_cast<int16_t>(100 - possessionPercent[0]);
}

void kampFakta::computeTerritory()
{
    const int64_t total = static_cast<int64_t>(territorySeconds[homeThird]) + territorySeconds[middleThird] +
                          territorySeconds[awayThird];
    if (total <= 0) {
        territoryPercent[0] = territoryPercent[1] = territoryPercent[2] = 0;
        return;
    }
    // With 1, 1 and 1 seconds the ends get 33 each and the middle 34, so the three sum to 100.
    territoryPercent[homeThird] = static_cast<int16_t>(territorySeconds[homeThird] * int64_t(100) / total);
    territoryPercent[awayThird] = static_cast<int16_t>(territorySeconds[awayThird] * int64_t(100) / total);
    territoryPercent[middleThird] =
        static_cast<int16_t>(100 - territoryPercent[homeThird] - territoryPercent[awayThird]);
}

bool kampFakta::read(recordReader& in)
{
    homeShotsOnTarget = in.u8();
    awayShotsOnTarget = in.u8();
    homeShotsOffTarget = in.u8();
    awayShotsOffTarget = in.u8();
    // Each pair is home then away; offsides and restarts are not part of the stored form.
    for (uint8_t* pair : {woodwork, corners, freeKicks, penalties}) {
        pair[0] = in.u8();
        pair[1] = in.u8();
    }
    // The seconds are not in the file, so possessionSeconds and territorySeconds keep whatever
    // they held before.
    possessionPercent[0] = in.i16();
    possessionPercent[1] = in.i16();
    for (int16_t& third : territoryPercent) third = in.i16();
    sendingsOff[0] = in.u8();
    sendingsOff[1] = in.u8();
    bookings[0] = in.u8();
    bookings[1] = in.u8();
    // Only the reader's state after the last byte decides the result.
    return !in.failed();
}

// Mirrors read byte for byte: 4 shot bytes, 8 pair bytes, 10 percentage bytes and 4 card bytes
// make the 26.
void kampFakta::write(recordWriter& out) const
{
    out.u8(homeShotsOnTarget);
    out.u8(awayShotsOnTarget);
    out.u8(homeShotsOffTarget);
    out.u8(awayShotsOffTarget);
    for (const uint8_t* pair : {woodwork, corners, freeKicks, penalties}) {
        out.u8(pair[0]);
        out.u8(pair[1]);
    }
    out.i16(possessionPercent[0]);
    out.i16(possessionPercent[1]);
    for (int16_t third : territoryPercent) out.i16(third);
    out.u8(sendingsOff[0]);
    out.u8(sendingsOff[1]);
    out.u8(bookings[0]);
    out.u8(bookings[1]);
}
