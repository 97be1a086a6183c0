/*
 * Moves a point towards a target one sub-step at a time and tracks the ball's height along that
 * path. setMotionTarget splits the speed between the two axes, records each axis's direction and
 * measures the planned path length. stepMotion then advances the point, and with run-on it drifts
 * up to five nudges past the target. While an action code is set, the distance travelled drives
 * updateBallHeight, whose height profile is chosen by that code. placeAt, stop and
 * returnToFormation reset the target and run-on state; home and formation cells are stored as
 * bytes apart from the position.
 */
#include "match/qvMotionObject.h"

#include <cmath>

#include "model/recordReader.h"

namespace {

// Within this of its target on an axis an object takes no step along it; a target closer than
// this on both axes is no move at all.
const float noStep = 0.02f;
// An object this close on both axes stands on its target.
const float arrived = 0.01f;
// Without run-on an object this close on both axes is put on its target.
const float snapDistance = 0.05f;
// Number of sub-steps an object with run-on drifts past its target.
const int32_t maxNudges = 5;
// A run-on slower than this per sub-step along x is pushed out at this pace.
const float minimumNudge = 0.1f;
// Speed set for walking to a formation cell.
const float walkSpeed = 3.0f;

float smaller(float a, float b)
{
    return a < b ? a : b;
}

}  // namespace

// Axis-aligned moves skip the square root; for example (3, 4) gives 5 and (0.0005, 2) gives 2.
float planarDistance(float dx, float dy)
{
    dx = std::fabs(dx);
    dy = std::fabs(dy);
    if (dx < 0.001f) return dy;
    if (dy < 0.001f) return dx;
    return std::sqrt(dx * dx + dy * dy);
}

void qvMotionObject::placeAt(int32_t px, int32_t py)
{
    x = targetX = static_cast<float>(px);
    y = targetY = static_cast<float>(py);
    runOn = 0;
    nudges = 0;
}

void qvMotionObject::jumpToObject(const qvMotionObject& other)
{
    placeAt(other.getCellX(), other.getCellY());
}

void qvMotionObject::setMotionTarget(int32_t tx, int32_t ty, bool runOnPast)
{
    targetX = static_cast<float>(tx);
    targetY = static_cast<float>(ty);
    stepX = stepY = 0.0f;
    const float dx = std::fabs(targetX - x);
    const float dy = std::fabs(targetY - y);
    // The direction is recorded even when the target is not moved to, and an equal coordinate
    // counts as +1; run-on nudges follow it.
    dirX = targetX < x ? -1 : 1;
    dirY = targetY < y ? -1 : 1;
    // Example: dx 6, dy 3, speed 3 gives stepX 3 and stepY 1.5, so both axes arrive together;
    // within noStep on both axes both steps stay 0.
    if (dx > noStep || dy > noStep) {
        if (dx < noStep) {
            stepY = speed;
        } else if (dy < noStep) {
            stepX = speed;
        } else if (dx > dy) {
            stepX = speed;
            stepY = speed * dy / dx;
        } else {
            stepX = speed * dx / dy;
            stepY = speed;
        }
    }
    // The height profiles compare the travelled distance against this.
    plannedDistance = planarDistance(dx, dy);
    runOn = runOnPast ? 1 : 0;
    nudges = 0;
}

float qvMotionObject::stepMotion(int32_t n)
{
    // Standing on its target: nothing moves. Most players stand most sub-steps, and a replay
    // runs 23 objects through about 135,000 sub-steps when it goes to its end.
    if (x == targetX && y == targetY && !runOn) {
        if (action != -1) updateBallHeight(n);
        return 0.0f;
    }
    // An n of 0 or below is treated as 1.
    const float sub = static_cast<float>(n > 0 ? n : 1);
    float ex = 0.0f;
    float ey = 0.0f;
    // Once a nudge has happened, ordinary stepping stops for good until nudges is cleared.
    const bool moving = (std::fabs(targetX - x) >= arrived || std::fabs(targetY - y) >= arrived) && nudges == 0;
    if (moving) {
        // smaller keeps the step from overshooting: 0.3 away at stepX 3 and n 25 moves 0.12; 0.05
        // away moves 0.05.
        if (targetX > x)
            ex = smaller(targetX - x, stepX / sub);
        else if (targetX < x)
            ex = -smaller(x - targetX, stepX / sub);
        if (targetY > y)
            ey = smaller(targetY - y, stepY / sub);
        else if (targetY < y)
            ey = -smaller(y - targetY, stepY / sub);
        x += ex;
        y += ey;
    } else if (runOn && nudges < maxNudges) {
        ++nudges;
        ex = stepX / sub * static_cast<float>(dirX);
        ey = stepY / sub * static_cast<float>(dirY);
        // A vertical run-on has ex 0, so x is pushed 0.1 anyway: towards negative x when x
        // truncates to 0, otherwise towards positive x, and dirX is set to match.
        if (std::fabs(ex) < minimumNudge) {
            if (static_cast<int32_t>(x) == 0) {
                ex = -minimumNudge;
                dirX = -1;
            } else {
                ex = minimumNudge;
                dirX = 1;
            }
        }
        x += ex;
        y += ey;
        // After the fifth nudge the position is truncated to whole cells.
        if (nudges == maxNudges) {
            x = std::trunc(x);
            y = std::trunc(y);
        }
        // The target follows the position, so the object has no distance left to walk towards.
        targetX = x;
        targetY = y;
    }
    // With run-on the position never snaps, because run-on moves the target along with the object.
    if (!runOn && std::fabs(targetX - x) <= snapDistance && std::fabs(targetY - y) <= snapDistance) {
        x = targetX;
        y = targetY;
    }
    // The returned distance and travelled include only the step itself, not a snap onto the
    // target.
    const float d = planarDistance(ex, ey);
    travelled += d;
    if (action != -1) updateBallHeight(n);
    return d;
}

void qvMotionObject::updateBallHeight(int32_t n)
{
    // u is the speed per sub-step, so each height change is scaled to how far the object moved
    // this sub-step.
    const float u = speed / static_cast<float>(n > 0 ? n : 1);
    const float t = travelled;
    const float D = plannedDistance;
    switch (action) {
    case 10:
    // With D 20, the height rises until t reaches 10, then falls slowly until t reaches 16, then
    // falls faster.
    case 11:  // lofted: up over the first half of the path, down over the second
        if (t < 1.0f)
            height += 1.0f * u;
        else if (t < 4.0f)
            height += 0.5f * u;
        else if (t < D / 2.0f)
            height += 0.1f * u;
        else if (t < D - 4.0f)
            height -= 0.1f * u;
        else if (t < D - 1.0f)
            height -= 0.5f * u;
        else if (height > 0.0f)
            height -= 1.0f * u;
        break;
    // Level for the first 4 units, then it falls.
    case 28:
        if (t > 4.0f) {
            if (t < 7.0f)
                height -= 0.1f * u;
            else if (height > 0.0f)
                height -= 0.3f * u;
        }
        break;
    case 29:
        if (height > 0.0f) height -= 0.4f * u;
        break;
    case 30:  // up early, level, down only at the end
        if (t < 1.0f)
            height += 1.0f * u;
        else if (t < 3.0f)
            height += 0.5f * u;
        else if (t < 4.0f)
            height += 0.2f * u;
        else if (t < D - 4.0f)
            ;
        else if (t < D - 1.0f)
            height -= 0.5f * u;
        else if (height > 0.0f)
            height -= 1.0f * u;
        break;
    case 35:
    case 37:
        if (height > 0.0f) height -= 0.5f * u;
        break;
    default:
        break;
    }
    // The height never goes below the ground.
    if (height < 0.0f) height = 0.0f;
}

void qvMotionObject::setAction(int32_t code, bool clearFirst, bool keepHeight)
{
    // keepHeight is inverted into clearHeight; without clearFirst, travelled and plannedDistance
    // carry over into the new action.
    if (clearFirst) clearAction(!keepHeight);
    action = code;
}

void qvMotionObject::clearAction(bool clearHeight)
{
    action = -1;
    plannedDistance = travelled = 0.0f;
    if (clearHeight) height = 0.0f;
}

void qvMotionObject::setHomeCell(int32_t cx, int32_t cy, bool place)
{
    // Cells are stored as bytes, so a value above 255 keeps only its low byte.
    homeCell[0] = formationCell[0] = static_cast<uint8_t>(cx);
    homeCell[1] = formationCell[1] = static_cast<uint8_t>(cy);
    if (place) placeAt(cx, cy);
}

void qvMotionObject::setFormationCell(int32_t cx, int32_t cy, bool place, bool walk)
{
    formationCell[0] = static_cast<uint8_t>(cx);
    formationCell[1] = static_cast<uint8_t>(cy);
    if (place) placeAt(cx, cy);
    if (walk) {
        speed = walkSpeed;
        setMotionTarget(cx, cy, false);
    }
}

void qvMotionObject::returnToFormation(bool instant)
{
    if (instant) {
        placeAt(formationCell[0], formationCell[1]);
    } else {
        speed = walkSpeed;
        setMotionTarget(formationCell[0], formationCell[1], false);
    }
}

void qvMotionObject::resetFormationToHome()
{
    formationCell[0] = homeCell[0];
    formationCell[1] = homeCell[1];
}

void qvMotionObject::readStartCell(recordReader& in)
{
    // The x byte comes first in the stream, then the y byte.
    const uint8_t cx = in.u8();
    const uint8_t cy = in.u8();
    setHomeCell(cx, cy, false);
}

void qvMotionObject::stop(bool wholeCells)
{
    if (wholeCells) {
        x = std::trunc(x);
        y = std::trunc(y);
    }
    targetX = x;
    targetY = y;
    runOn = 0;
    nudges = 0;
}
