/*
 * Implements the bookkeeping of one replayed player. It turns a replay slot into a side and a
 * slot, owns or borrows his player record, and builds a placeholder record when none is found. It
 * keeps the shot, goalkeeper, rating and condition counters within their bounds, along with the
 * per-second action state that the event reader fills and the report clears at each second's end.
 * Percentages are worked out from the counters when asked for.
 */
#include "match/matchPlayer.h"

#include <string>

#include "model/recordReader.h"
#include "model/spiller.h"

namespace {

// Ratings stay within 1-10, and lowerCondition does not go below 35; setCondition can still store
// any value.
const int32_t bestRating = 10;
const int32_t worstRating = 1;
const int32_t lowestCondition = 35;
const int32_t placeholderIdBase = -9905100;
const int32_t filtered = -99;

// The product is taken in 64 bits, so part * 100 cannot overflow int32. Example: 2 of 3 gives 66.
int32_t percentOf(int32_t part, int32_t all)
{
    return all > 0 ? static_cast<int32_t>(static_cast<int64_t>(part) * 100 / all) : 100;
}

}  // namespace

matchPlayer::~matchPlayer()
{
    // Only an owned record is deleted; a borrowed one stays with whoever passed it in.
    if (ownsRecord) delete record;
}

void matchPlayer::setSlot(int32_t replaySlot)
{
    // Example: replay slot 23 gives side 1 and slot 3; slot 7 gives side 0 and slot 7.
    side = replaySlot >= 20 ? 1 : 0;
    slot = startSlot = replaySlot - 20 * side;
}

void matchPlayer::setRecord(spiller* player, bool owned)
{
    // Passing in the record he already holds does not delete it.
    if (ownsRecord && record != player) delete record;
    record = player;
    ownsRecord = owned ? 1 : 0;
}

void matchPlayer::makePlaceholder(int32_t slotIndex, int32_t clubId)
{
    spiller* placeholder = new spiller();
    // Example: slot index 27 gives id -9905127 and last name "No. 7".
    placeholder->setIdentity(placeholderIdBase - slotIndex, clubId, "No. " + std::to_string(slotIndex % 20), " ");
    placeholder->setAgeAndNation(20, 0);
    setRecord(placeholder, true);
}

void matchPlayer::addShot(bool secondKind, bool onTarget, bool blocked, bool goal)
{
    if (blocked)
        ++(secondKind ? otherShotsBlocked : shotsBlocked);
    else if (onTarget)
        ++(secondKind ? otherShotsOnTarget : shotsOnTarget);
    else
        ++(secondKind ? otherShotsOffTarget : shotsOffTarget);
    if (goal) ++goals;
}

void matchPlayer::addShotFaced(bool saved)
{
    if (saved) {
        // Only a save counts as a shot faced; a goal adds to goalsConceded alone.
        ++shotsFaced;
        ++saves;
    } else {
        ++goalsConceded;
    }
}

void matchPlayer::raiseRating()
{
    if (rating < bestRating) ++rating;
}

void matchPlayer::lowerRating()
{
    if (rating > worstRating) --rating;
}

void matchPlayer::lowerCondition()
{
    if (condition > lowestCondition) --condition;
}

void matchPlayer::comeOn(int32_t newSlot, int32_t minute)
{
    onMinute = minute;
    slot = newSlot;
}

void matchPlayer::goOff(int32_t newSlot, int32_t minute)
{
    offMinute = minute;
    slot = newSlot;
}

void matchPlayer::readReceive(recordReader& in)
{
    const int8_t subStep = in.i8();
    const int8_t hold = in.i8();
    setReceive(subStep, hold);
}

void matchPlayer::setReceive(int32_t subStep, int32_t hold)
{
    actionSubStep = static_cast<int8_t>(subStep);
    holdCount = static_cast<int8_t>(hold);
    // Receiving clears the has-ball flag until takeBall sets it again when the ball reaches him.
    hasBall = 0;
}

void matchPlayer::readDuelSubStep(recordReader& in)
{
    actionSubStep = in.i8();
}

void matchPlayer::clearPending()
{
    actionSubStep = -1;
    holdCount = -1;
    hasBall = 0;
    duelKind = -1;
    duelResolved = 0;
}

int32_t matchPlayer::getPositionCode(bool unfiltered) const
{
    if (!unfiltered && (isSentOff() || wentOff() || isInjured())) return filtered;
    return positionCode;
}

int32_t matchPlayer::getShots(int32_t kind) const
{
    switch (kind) {
    case 1: return shotsOnTarget;
    case 2: return shotsOffTarget;
    case 3: return shotsBlocked;
    case 4: return shotsOnTarget + shotsOffTarget + shotsBlocked;
    default: return 0;
    }
}

int32_t matchPlayer::getOtherShots(int32_t kind) const
{
    switch (kind) {
    case 1: return otherShotsOnTarget;
    case 2: return otherShotsOffTarget;
    case 3: return otherShotsBlocked;
    case 4: return otherShotsOnTarget + otherShotsOffTarget + otherShotsBlocked;
    default: return 0;
    }
}

int32_t matchPlayer::getPassPercent() const
{
    return percentOf(passesCompleted, getPasses());
}

int32_t matchPlayer::getTacklePercent() const
{
    return percentOf(tacklesWon, getTackles());
}
