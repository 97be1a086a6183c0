// The play mechanics of the replay: who has the ball, kicks, clearances, shots, runs,
// substitutions, cards, the movement of one sub-step, duels, the outcomes of shots and restarts,
// and the counting of each match second into possession and territory.
//
// Nothing reached from a sub-step (moveAll, the outcomes, giveBall, resolveDuel) allocates: a
// goal's line for the viewer is written at the end of its second (matchReport::flushGoalLine).
// Every slot these operations index has been checked by the reader (a slot of 1-16 or 21-36
// holding a player) or comes from the engine's own state, which only ever holds such slots.
#include "match/matchPlayer.h"
#include "match/matchReport.h"

namespace {

// These are the ball speeds for ordinary passes, fast passes (kick actions 9, 11, 13 and 15 in
// kickBall), shots, and the rebounds after saves and blocks.
const float passSpeed = 10.0f;
const float fastPassSpeed = 20.0f;
const float shotSpeed = 25.0f;
const float reboundSpeed = 10.0f;
// runPlayer uses defaultRunSpeed in place of any requested speed below slowestRun. A speed byte of
// 0-9 (0.00-0.09 after the division by 100) or a negative byte therefore still gives a run at 3.0.
const float defaultRunSpeed = 3.0f;
const float slowestRun = 0.1f;
// Kick action 37 gives the ball this height. It is also the one kick that leaves lastPasser
// untouched.
const float droppedBallHeight = 2.0f;
// The ball's action after it hits the woodwork: a ball that comes down.
const int32_t offTheWoodwork = 35;
// These are the players on the pitch per side: the loops visit slots 1-11 and 21-31 and skip the
// substitutes in 12-16 and 32-36.
const int32_t onField = 11;

// Maps side 0 to 1 and side 1 to 0. Any other value, such as -1 when no side has the ball, gives
// -1, so a restart keeps an unknown side unknown.
int32_t otherSide(int32_t side)
{
    return side == 0 ? 1 : side == 1 ? 0 : -1;
}

}  // namespace

// Puts the ball at the player in slot, makes his side the possessing side and settles the pass
// that led here. loose freezes the rest of the second instead of letting him hold the ball.
// restart, used for a kick-off, clears the just-scored flag, gives no pass credit and sends every
// formation cell home.
void matchReport::giveBall(int32_t slot, bool loose, bool restart)
{
    matchPlayer* holder = slotPlayer(slot);
    // An empty slot changes nothing, not even the paused statistics.
    if (!holder) return;
    // Possession and territory counting resume here, since a goal and placeBallForRestart pause
    // them.
    statsPaused = 0;
    ballHolder = static_cast<int8_t>(slot);
    possessionSide = sideOfSlot(slot);
    ball.placeAt(holder->getMotion().getCellX(), holder->getMotion().getCellY());
    ball.clearAction(!loose);
    // A loose ball makes moveAll return false for the rest of the second. Otherwise takeBall lets
    // him stand with the ball when his hold count is not negative.
    if (loose)
        frozen = 1;
    else
        holder->takeBall();
    if (restart) goalJustScored = 0;
    assistCandidate = -1;
    // A pass is credited only on an ordinary reception. It is completed when the receiver is on
    // the passer's side, and then the passer becomes the assist candidate. Example: lastPasser 7
    // and slot 9, both side 0, give a completed pass and assistCandidate 7; slot 24 would give a
    // failed pass and no candidate.
    if (lastPasser != -1 && !restart) {
        if (matchPlayer* passer = slotPlayer(lastPasser)) {
            const bool completed = sideOfSlot(lastPasser) == sideOfSlot(slot);
            passer->addPass(completed);
            if (completed) assistCandidate = lastPasser;
        }
    }
    // Only lastPasser is cleared, so the assist candidate set just above survives until a restart
    // or the next reception.
    clearPassers(false);
    if (restart) resetFormationCells();
}

// Sends the ball towards a cell. The opcode itself is the action: the event reader passes opcodes
// 8-15, 30 and 37 here.
void matchReport::kickBall(uint8_t cellX, uint8_t cellY, int32_t action)
{
    const bool fast = action == 9 || action == 11 || action == 13 || action == 15;
    ball.setSpeed(fast ? fastPassSpeed : passSpeed);
    ball.setAction(action, true, false);
    // The cell is mapped to pitch coordinates, and pitch.isOnLine's answer for it goes with the
    // target.
    ball.setMotionTarget(mapCoordinate(cellX), mapCoordinate(cellY), pitch.isOnLine(cellX, cellY));
    // Action 37 lifts the ball and keeps the previous passer. Every other kick makes the current
    // holder the passer whose pass the next reception settles.
    if (action == 37) {
        ball.setHeight(droppedBallHeight);
    } else {
        lastPasser = ballHolder;
    }
    // With no holder, moveAll steps the ball along its own motion instead of keeping it on a
    // player.
    ballHolder = -1;
}

// Unlike kickBall, a clearance records no passer, so the player who receives it credits no pass
// and sets no assist candidate.
void matchReport::clearBall(uint8_t cellX, uint8_t cellY, int32_t action)
{
    ball.setSpeed(passSpeed);
    ball.setAction(action, true, true);
    ball.setMotionTarget(mapCoordinate(cellX), mapCoordinate(cellY), pitch.isOnLine(cellX, cellY));
    ballHolder = -1;
}

// Records the holder as the shooter of the first or the second kind. applyOutcome treats shooter
// still at -1 as a second-kind shot when it picks the counters.
void matchReport::shoot(bool secondKind, uint8_t cellX, uint8_t cellY)
{
    ball.setSpeed(shotSpeed);
    ball.setMotionTarget(mapCoordinate(cellX), mapCoordinate(cellY), pitch.isOnLine(cellX, cellY));
    (secondKind ? otherShooter : shooter) = ballHolder;
    ballHolder = -1;
}

void matchReport::runPlayer(int32_t slot, uint8_t cellX, uint8_t cellY, float runSpeed)
{
    matchPlayer* p = slotPlayer(slot);
    if (!p) return;
    qvMotionObject& motion = p->getMotion();
    // runSpeed is the speed given to the player's motion; values below slowestRun are replaced as
    // described at the constants.
    motion.setSpeed(runSpeed < slowestRun ? defaultRunSpeed : runSpeed);
    motion.setMotionTarget(mapCoordinate(cellX), mapCoordinate(cellY), false);
}

// Swaps the two players in their slots and in the slots array. Example: bench slot 13 replacing
// slot 7 leaves slots[13] holding the player who went off and slots[7] the one who came on, with
// their own slot numbers swapped to match.
void matchReport::substitute(int32_t incoming, int32_t outgoing)
{
    matchPlayer* on = slotPlayer(incoming);
    matchPlayer* off = slotPlayer(outgoing);
    if (!on || !off) return;
    // The incoming player appears where the outgoing one stands instead of running on.
    on->getMotion().jumpToObject(off->getMotion());
    // This is read before comeOn overwrites his slot, so the outgoing player can take the bench
    // slot.
    const int32_t benchSlot = on->getSlot();
    on->comeOn(off->getSlot(), eventMinute);
    off->goOff(benchSlot, eventMinute);
    slots[incoming] = off;
    slots[outgoing] = on;
}

// Moves the event clock on and credits one minute played to each player on the pitch for every
// whole minute crossed. Example: at 0:50, 25 seconds give 1:15 and one minute each.
void matchReport::advanceEventTime(int32_t seconds)
{
    eventSecond += seconds;
    while (eventSecond >= 60) {
        ++eventMinute;
        eventSecond -= 60;
        // Substitutes in slots 12-16 and 32-36 are not on the pitch and earn no minutes.
        for (int32_t i = 1; i <= onField; ++i) {
            if (slots[i]) slots[i]->addMinute();
            if (slots[20 + i]) slots[20 + i]->addMinute();
        }
    }
}

void matchReport::bookPlayer(int32_t slot)
{
    matchPlayer* p = slotPlayer(slot);
    if (!p) return;
    p->setBooked(eventMinute);
    facts.addBooking(sideOfSlot(slot));
}

// A second booking counts as a booking for the side as well as a sending-off, and it marks the
// player's second booking before his sending-off minute is set.
void matchReport::sendOffPlayer(int32_t slot, bool secondBooking)
{
    matchPlayer* p = slotPlayer(slot);
    if (!p) return;
    if (secondBooking) {
        facts.addBooking(sideOfSlot(slot));
        p->setSecondBooking();
    }
    p->setSentOff(eventMinute);
    facts.addSendingOff(sideOfSlot(slot));
}

void matchReport::injurePlayer(int32_t slot)
{
    if (matchPlayer* p = slotPlayer(slot)) p->setInjured();
}

// Steps every player on the pitch and the ball through sub-step n. It returns false, and moves
// nothing, when the second is frozen, when the receiver's hold runs out, or once a duel has been
// resolved this second. On false, step closes the match second at once.
bool matchReport::moveAll(int32_t n)
{
    if (frozen) return false;
    const bool holding = receiver && receiver->holdsBall();
    if (holding) {
        // He stands with the ball for his hold count, counted double.
        receiver->countHold();
        // The count drops by two per call. Example: a hold count of 5 moves twice (5 to 3, then 3
        // to 1) and stops on the third call at 0; a hold count of 1 stops on the first call.
        if (receiver->getHoldCount() <= 0) return false;
        receiver->countHold();
    }
    if (duelPlayer && duelPlayer->isDuelResolved()) return false;
    for (int32_t i = 1; i <= onField; ++i) {
        matchPlayer* home = slots[i];
        // While his hold lasts the receiver stands still and everyone else moves.
        if (home && !(holding && home == receiver)) home->move(n);
        matchPlayer* away = slots[20 + i];
        if (away && !(holding && away == receiver)) away->move(n);
    }
    // A held ball stays on its holder's cell; a free ball follows its own motion.
    if (const matchPlayer* holder = slotPlayer(ballHolder))
        ball.placeAt(holder->getMotion().getCellX(), holder->getMotion().getCellY());
    else
        ball.stepMotion(n);
    return true;
}

// Settles the duel player's tackle (kinds 18 and 19, won or lost) or header (20 and 21). A won
// tackle gives him the ball. A header gives the ball loose to its winner: to the opponent on a
// lost header, when that slot holds a player. Any other kind only marks the duel resolved.
void matchReport::resolveDuel(int32_t kind, int32_t otherSlot, int32_t duelSlot)
{
    matchPlayer* p = slotPlayer(duelSlot);
    if (!p) return;
    if (kind == 18 || kind == 19) {
        p->addTackle(kind == 18);
        if (kind == 18) giveBall(duelSlot, false, false);
    } else if (kind == 20 || kind == 21) {
        p->addHeader(kind == 20);
        matchPlayer* opponent = slotPlayer(otherSlot);
        if (opponent) opponent->addHeader(kind == 21);
        if (kind == 20)
            giveBall(duelSlot, true, false);
        else if (opponent)
            giveBall(otherSlot, true, false);
    }
    // Once resolved, moveAll stops all movement for the rest of the second.
    p->setDuelResolved();
}

// Applies the outcome event stored for this second once its sub-step comes. side is the side in
// possession at that moment: corners, misses, throws out of play and offsides hand possession to
// the other side, and a blocked shot hands it to the blocker's side.
void matchReport::applyOutcome()
{
    const int32_t shotBy = getShooter();
    matchPlayer* shotPlayer = slotPlayer(shotBy);
    // shoot sets only otherShooter for a second-kind shot, so a shooter still at -1 marks that
    // kind.
    const bool secondKind = shooter == -1;
    const int32_t side = possessionSide;
    const bool sideKnown = side == 0 || side == 1;
    switch (outcome) {
    case 23: {  // goal
        // With no side on the ball there is nobody to credit: the score stays.
        if (!sideKnown) break;
        ++goals[side];
        // In a shoot-out only the tallies change. shootoutGoals is a part of goals, which getGoals
        // subtracts when asked to leave the shoot-out out.
        if (phase == shootOut) {
            ++shootoutGoals[side];
            break;
        }
        goalJustScored = 1;
        if (shotPlayer) shotPlayer->addShot(secondKind, true, false, true);
        matchPlayer* assist = assistCandidate != -1 ? slotPlayer(assistCandidate) : nullptr;
        if (assist) assist->addAssist();
        // A line still waiting from an earlier goal is written first, so the new goal does not
        // overwrite it.
        if (goalLineDue.pending) flushGoalLine();
        goalLineDue.pending = true;
        goalLineDue.minute = eventMinute;
        goalLineDue.second = eventSecond;
        // A shooter's slot with nobody in it leaves slot -1, and flushGoalLine then writes "-" for
        // the scorer.
        goalLineDue.slot = shotPlayer ? shotBy : -1;
        goalLineDue.homeGoals = goals[0];
        goalLineDue.awayGoals = goals[1];
        goalLineDue.assistSlot = assist ? assistCandidate : -1;
        // The goal is charged against the keeper that defendingKeeperSlot finds for the scoring
        // side.
        if (matchPlayer* keeper = slotPlayer(defendingKeeperSlot(side))) keeper->addShotFaced(false);
        facts.addShot(side, true);
        // After a goal the second freezes, the players head back towards their formation cells,
        // and counting pauses until the next giveBall.
        frozen = 1;
        returnPlayersToFormation(false);
        statsPaused = 1;
        clearShooters();
        break;
    }
    case 24: {  // save
        if (shotPlayer) shotPlayer->addShot(secondKind, true, false, false);
        const int32_t keeperSlot = defendingKeeperSlot(side);
        if (matchPlayer* keeper = slotPlayer(keeperSlot)) keeper->addShotFaced(true);
        facts.addShot(side, true);
        frozen = 1;
        giveBall(keeperSlot, false, false);
        clearShooters();
        // A save with both cell bytes non-zero rebounds towards that cell, and the keeper who was
        // just given the ball no longer holds it. A zero byte leaves the ball with him.
        if (outcomeCell[0] != 0 && outcomeCell[1] != 0) {
            ball.setSpeed(reboundSpeed);
            ball.setMotionTarget(mapCoordinate(outcomeCell[0]), mapCoordinate(outcomeCell[1]),
                                 pitch.isOnLine(outcomeCell[0], outcomeCell[1]));
            ballHolder = -1;
        }
        break;
    }
    case 25:  // blocked shot
        ball.setSpeed(reboundSpeed);
        ball.setMotionTarget(mapCoordinate(blockCell[1]), mapCoordinate(blockCell[2]),
                             pitch.isOnLine(blockCell[1], blockCell[2]));
        if (shotPlayer) shotPlayer->addShot(secondKind, false, true, false);
        frozen = 1;
        clearShooters();
        // blockCell[0] is the blocker's replay slot, checked when the event was read.
        possessionSide = sideOfSlot(blockCell[0]);
        break;
    case 26:
    case 27:  // the ball goes loose to a player
        // Here duelOpponent is the slot read with the loose-ball event.
        if (duelOpponent != -1) giveBall(duelOpponent, true, false);
        break;
    case 34:  // woodwork
        if (shotPlayer) shotPlayer->addShot(secondKind, true, false, false);
        facts.addShot(side, true);
        facts.addWoodwork(side);
        ball.setAction(offTheWoodwork, true, true);
        ball.setMotionTarget(mapCoordinate(outcomeCell[0]), mapCoordinate(outcomeCell[1]),
                             pitch.isOnLine(outcomeCell[0], outcomeCell[1]));
        frozen = 1;
        clearShooters();
        break;
    case 32:  // corner
        // Both possession and the corner count go to the side that did not have the ball.
        possessionSide = otherSide(side);
        facts.addCorner(possessionSide);
        placeBallForRestart(outcomeCell[0], outcomeCell[1]);
        break;
    case 33:  // miss
        // A miss counts as an off-target shot for the side only when hasShooter reports a shooter.
        if (hasShooter()) facts.addShot(side, false);
        possessionSide = otherSide(side);
        if (shotPlayer) shotPlayer->addShot(secondKind, false, false, false);
        placeBallForRestart(outcomeCell[0], outcomeCell[1]);
        break;
    case 31:  // out of play
        possessionSide = otherSide(side);
        facts.addOutOfPlayRestart(possessionSide);
        placeBallForRestart(outcomeCell[0], outcomeCell[1]);
        break;
    case 22: {  // foul
        facts.addFreeKick(side);
        // A free kick is taken where the ball lies, not at a cell from the event.
        placeBallForRestart(ball.getCellX(), ball.getCellY());
        // outcomeSlot is the player named by the foul event; he is charged a lost tackle and a
        // foul.
        if (matchPlayer* fouler = slotPlayer(outcomeSlot)) {
            fouler->addTackle(false);
            fouler->addFoul();
        }
        ballHolder = -1;
        break;
    }
    case 57:  // offside
        facts.addOffside(side);
        possessionSide = otherSide(side);
        facts.addFreeKick(possessionSide);
        placeBallForRestart(outcomeCell[0], outcomeCell[1]);
        ballHolder = -1;
        break;
    case 38: {  // penalty
        facts.addPenalty(side);
        // The ball goes to the penalty spot at the end that possessionAttacksFarEnd picks, at
        // pitch.halfWidth across.
        placeBallForRestart(pitch.penaltySpotX(possessionAttacksFarEnd()), pitch.halfWidth);
        if (matchPlayer* fouler = slotPlayer(outcomeSlot)) fouler->addTackle(false);
        ballHolder = -1;
        break;
    }
    default:
        break;
    }
}

// Clears the action state of the second, so that a receiver, duel or outcome read for one second
// is never applied in the next. It also lifts the freeze for the coming sub-steps.
void matchReport::endSecond()
{
    if (receiver) receiver->clearPending();
    if (duelPlayer) duelPlayer->clearPending();
    receiver = duelPlayer = nullptr;
    outcome = -1;
    outcomeSubStep = outcomeSlot = -1;
    frozen = 0;
}

// Credits the second to the possessing side and to a territory bucket. The middle zone always goes
// to bucket 2; the far and near zones go to bucket orientation or the other one. Example:
// orientation 1 and the near zone (1) give bucket (1 + 1) % 2 = 0. While counting is paused
// nothing is credited.
void matchReport::countSecond()
{
    if (statsPaused) return;
    facts.addPossession(possessionSide, 1);
    switch (ballZone) {
    case 2: facts.addTerritory(2, 1); break;
    case 3: facts.addTerritory(orientation, 1); break;
    case 1: facts.addTerritory((orientation + 1) % 2, 1); break;
    default: break;
    }
}

// Every restart clears the shooters, the last passer and the assist candidate, sets the ball down,
// freezes the rest of the second, and pauses counting until the next giveBall.
void matchReport::placeBallForRestart(int32_t x, int32_t y)
{
    clearShooters();
    clearPassers(true);
    ball.clearAction(true);
    // Line codes are not translated here: a restart names a position.
    ball.placeAt(x, y);
    frozen = 1;
    statsPaused = 1;
}

void matchReport::clearPassers(bool withAssist)
{
    lastPasser = -1;
    if (withAssist) assistCandidate = -1;
}

void matchReport::returnPlayersToFormation(bool instant)
{
    for (int32_t i = 1; i <= onField; ++i) {
        if (slots[i]) slots[i]->getMotion().returnToFormation(instant);
        if (slots[20 + i]) slots[20 + i]->getMotion().returnToFormation(instant);
    }
}

void matchReport::resetFormationCells()
{
    for (int32_t i = 1; i <= onField; ++i) {
        if (slots[i]) slots[i]->getMotion().resetFormationToHome();
        if (slots[20 + i]) slots[20 + i]->getMotion().resetFormationToHome();
    }
}
