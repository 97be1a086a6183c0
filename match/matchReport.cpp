// Sections: construction - the event stream (opening, pre-scan, events, header, texts) - step
// and the presentation (waits, commentary, report items, goal flash) - players and clubs - the
// round's other matches (score boxes, ticker). The play mechanics are in matchMechanics.cpp.
#include "match/matchReport.h"

#include <utility>

#include "match/matchBox.h"
#include "match/matchPlayer.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/maal_object.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/turnering.h"
#include "platform/platform.h"

namespace {

// Opcodes of the event stream->
enum : uint8_t {
    // Opcodes 8-15, 30 and 37 are not listed: isKick catches them, and the opcode passes on as the
    // kick action.
    opKickOffCells = 1,
    opFormationCell = 2,
    opReceive = 3,
    opRun = 4,
    opRunAtSpeed = 5,
    opShot = 6,
    opOtherShot = 7,
    opTime = 16,
    opKickOff = 17,
    opTackleWon = 18,
    opTackleLost = 19,
    opHeaderWon = 20,
    opHeaderLost = 21,
    opFoul = 22,
    opGoal = 23,
    opSave = 24,
    opBlocked = 25,
    opLooseBall = 26,
    opLooseBallOther = 27,
    opClearance = 28,
    opHighClearance = 29,
    opRestart = 31,
    opCorner = 32,
    opMiss = 33,
    opWoodwork = 34,
    opGiveBall = 36,
    opPenalty = 38,
    opBooking = 39,
    opSendingOff = 40,
    opSecondBooking = 41,
    opInjury = 42,
    opMark = 43,
    opReportItem = 44,
    opPhase = 45,
    opSubstitution = 46,
    opScriptGroup = 47,
    opScriptLine = 48,
    opScriptEnd = 49,
    opRatingUp = 50,
    opRatingDown = 51,
    opConditions = 52,
    opTiring = 53,
    opDistance = 54,
    opHomeCell = 55,
    opPosition = 56,
    opOffside = 57,
    opStop = 58,
    opZoneNear = 59,
    opZoneMiddle = 60,
    opZoneFar = 61,
    opInterception = 62,
    opHeader = 120,
    opEnd = 255,
};

// These are the players per side in the replay (11 on the pitch, 5 substitutes). This is also the
// size of the per-side blocks in the header and in the conditions event.
const int32_t sidePlayers = 16;
const int32_t onField = 11;
const float defaultRunSpeed = 3.0f;
// The goal flash toggles at most every flashMs. slideEnd is the slide offset past which the score
// boxes turn back.
const int32_t flashMs = 100;
const int32_t slideEnd = 143;

// Pacing by speed 1-5, milliseconds.
const int32_t commentaryWait[5] = {5000, 4000, 2200, 1500, 100};
const int32_t goalLineWait[5] = {2500, 2500, 2200, 2000, 1500};
const int32_t reportItemWait[5] = {5000, 4000, 3500, 2500, 100};
const int32_t tickerWait[5] = {10, 10, 10, 10, 1};
const int32_t preSlideWait[5] = {1000, 1000, 850, 500, 1};
const int32_t slideWait[5] = {25, 20, 10, 5, 1};

// Speeds outside 1-5 are clamped, so speed 0 uses the first entry and speed 9 the last.
int32_t bySpeed(const int32_t table[5], int32_t speed)
{
    if (speed < 1) speed = 1;
    if (speed > 5) speed = 5;
    return table[speed - 1];
}

// These opcodes carry a target cell and become the ball's action in kickBall.
bool isKick(uint8_t op)
{
    return (op >= 8 && op <= 15) || op == 30 || op == 37;
}

}  // namespace

// Returns the week before the current one. In week 1 or below it wraps to the season's last week,
// or to 0 when the season length is not positive. Example: week 1 of a 46-week season gives 46.
int32_t replayWeek(int32_t currentWeek, int32_t weeksPerSeason)
{
    if (currentWeek > 1) return currentWeek - 1;
    return weeksPerSeason > 0 ? weeksPerSeason : 0;
}

// ---------------------------------------------------------------- construction

matchReport::matchReport() = default;

// Deletes every player, both tactics and each chain the replay built.
matchReport::~matchReport()
{
    for (matchPlayer*& p : slots) {
        delete p;
        p = nullptr;
    }
    delete homeTactics;
    delete awayTactics;
    freeList(otherMatches);
    freeRoundGoals(otherGoals);
    freeList(commentary);
    freeRfcListe(goalLines);
    // A pre-scan replay hands its script over and keeps none.
    freeList(scriptLines);
}

// ---------------------------------------------------------------- the event stream

bool matchReport::openFile(const std::string& path, bool withPreScan)
{
    // Any stream already open is dropped first, so a second open never reads on from the old one.
    closeFile();
    stream.reset(new recordReader());
    if (!stream->open(path)) {
        stream.reset();
        return false;
    }
    headerRead = false;
    streamEnded = false;
    refusedAt = -1;
    // The pre-scan runs a separate report over the same file to collect the whole script before
    // play. Its chain is moved here and its pointers are nulled, so its destructor frees none of
    // it.
    if (withPreScan) {
        matchReport scan;
        scan.preScan(path);
        freeList(scriptLines);
        scriptLines = scan.scriptLines;
        scriptTail = scan.scriptTail;
        scan.scriptLines = scan.scriptTail = nullptr;
        // Script playback starts again from the head of the chain.
        currentLine = currentGroup = nullptr;
        inGroup = 0;
    }
    return true;
}

void matchReport::preScan(const std::string& path)
{
    // Reads every event in pre-scan mode. That mode builds the script chain from the script events
    // and reads report texts without keeping them. The stream is dropped afterwards.
    isPreScan = 1;
    stream.reset(new recordReader());
    if (stream->open(path))
        while (readEvent(true) != -1) {
        }
    stream.reset();
}

void matchReport::closeFile()
{
    stream.reset();
}

// Ends the stream. Only the first refused offset is kept, so later refusals do not hide where
// reading first stopped.
void matchReport::refuse(int64_t at)
{
    streamEnded = true;
    if (refusedAt == -1) refusedAt = at;
}

// Returns -1 on a failed read, on a slot outside 1-16 and 21-36, or on an empty slot. Before the
// header no slot holds a player, so every slot read fails then.
int32_t matchReport::readSlot()
{
    const int8_t slot = stream->i8();
    if (stream->failed()) return -1;
    const bool inRange = (slot >= 1 && slot <= sidePlayers) || (slot >= 21 && slot <= 20 + sidePlayers);
    return inRange && slots[slot] ? slot : -1;
}

bool matchReport::readText(matchReportTxt* item)
{
    // A 2-byte signed length, then the bytes without a terminator: a negative length, or fewer
    // bytes than it announces, fails the reader.
    const std::string text = stream->lengthString(false);
    if (stream->failed()) return false;
    if (item) item->setText(text.c_str());
    return true;
}

int8_t matchReport::readEvent(bool preScanMode)
{
    if (streamEnded || !stream || stream->atEnd()) return -1;
    const int64_t at = stream->offset();
    const uint8_t op = stream->u8();
    if (op == opEnd) {
        streamEnded = true;
        return -1;
    }
    if (stream->failed() || (op == opHeader) == headerRead) {
        // Before the header nothing is taken, and a match has one header only.
        refuse(at);
        return -1;
    }
    applyEvent(op, preScanMode, at);
    // An event refused while it was being applied also makes this read return -1.
    if (streamEnded) return -1;
    return static_cast<int8_t>(op);
}

// Reads events until the header has been taken; false when the stream ends or is refused first.
bool matchReport::readToHeader()
{
    int8_t op;
    do {
        op = readEvent(false);
    } while (op != -1 && !headerRead);
    return headerRead && op != -1;
}

// Applies the events stamped 0:00 and stops after the first event that moves the event clock on,
// which has been applied too.
void matchReport::readOpeningEvents()
{
    int8_t op;
    do {
        op = readEvent(false);
    } while (op != -1 && eventMinute == 0 && eventSecond == 0);
}

void matchReport::applyEvent(uint8_t op, bool preScanMode, int64_t at)
{
    // Each event reads all its operands and checks them before it changes anything.
    auto refused = [&](bool slotsOk) {
        // A failed operand read or a failed slot check refuses the whole event, and the caller
        // returns with no effect.
        if (stream->failed() || !slotsOk) {
            refuse(at);
            return true;
        }
        return false;
    };
    if (isKick(op)) {
        const uint8_t x = stream->u8(), y = stream->u8();
        if (!refused(true)) kickBall(x, y, op);
        return;
    }
    switch (op) {
    case opHeader:
        readHeader();
        if (stream->failed()) refuse(at);
        return;
    case opKickOffCells: {
        // These are 22 cells: the eleven home starters (slots 1-11), then the eleven away starters
        // (21-31). Once the header has been read every one of those slots holds a player, so they
        // need no check.
        uint8_t cells[22][2];
        stream->bytes(cells, sizeof cells);
        if (refused(true)) return;
        for (int32_t i = 0; i < 22; ++i) {
            const int32_t slot = i < onField ? i + 1 : i - onField + 21;
            slots[slot]->getMotion().setHomeCell(cells[i][0], cells[i][1], false);
        }
        // formationResetPending is passed to each later formation-cell event until
        // snapPlayersToFormation clears it.
        formationResetPending = 1;
        // orientation is 0 when the home goalkeeper's home cell has a lower x than the away
        // goalkeeper's, else 1. countSecond uses it to map zones to sides.
        orientation = slots[1]->getMotion().getHomeCellX() < slots[21]->getMotion().getHomeCellX() ? 0 : 1;
        return;
    }
    case opFormationCell: {
        const int32_t slot = readSlot();
        const uint8_t x = stream->u8(), y = stream->u8();
        if (refused(slot != -1)) return;
        slots[slot]->getMotion().setFormationCell(x, y, formationResetPending != 0, true);
        return;
    }
    case opReceive: {
        const int32_t slot = readSlot();
        const int8_t subStep = stream->i8(), hold = stream->i8();
        if (refused(slot != -1)) return;
        // Only one receiver is kept per second; playSubStep hands him the ball at his sub-step.
        receiver = slots[slot];
        receiver->setReceive(subStep, hold);
        return;
    }
    case opRun:
    case opRunAtSpeed: {
        const int32_t slot = readSlot();
        const uint8_t x = stream->u8(), y = stream->u8();
        const int8_t speedByte = op == opRunAtSpeed ? stream->i8() : 0;
        if (refused(slot != -1)) return;
        // The speed byte is in hundredths: 50 gives 0.5. Bytes under 10 and negative bytes fall
        // back to the default speed in runPlayer.
        runPlayer(slot, x, y, op == opRunAtSpeed ? static_cast<float>(speedByte) / 100.0f : defaultRunSpeed);
        return;
    }
    case opShot:
    case opOtherShot: {
        const uint8_t x = stream->u8(), y = stream->u8();
        if (!refused(true)) shoot(op == opOtherShot, x, y);
        return;
    }
    case opTime: {
        const uint8_t seconds = stream->u8();
        if (refused(true)) return;
        advanceEventTime(seconds);
        // Report items read since the last time event take the minute the clock now shows, so each
        // item carries the minute of the time event that follows it.
        for (; firstItemOfSecond < commentaryOrder.size(); ++firstItemOfSecond)
            commentaryOrder[firstItemOfSecond]->minute = eventMinute;
        return;
    }
    case opKickOff:
    case opGiveBall: {
        const int32_t slot = readSlot();
        if (!refused(slot != -1)) giveBall(slot, false, op == opKickOff);
        return;
    }
    case opTackleWon:
    case opTackleLost:
    case opHeaderWon:
    case opHeaderLost: {
        const int32_t slot = readSlot();
        const int8_t subStep = stream->i8();
        const bool heading = op == opHeaderWon || op == opHeaderLost;
        // A tackle reads no second slot; 0 lets the check pass. Its opponent is taken from the
        // ball holder when the duel is resolved.
        const int32_t other = heading ? readSlot() : 0;
        if (refused(slot != -1 && other != -1)) return;
        duelPlayer = slots[slot];
        duelPlayer->setActionSubStep(subStep);
        duelPlayer->setDuelKind(op);
        // duelOpponent is shared with the loose-ball outcome, which also writes it.
        if (heading) duelOpponent = static_cast<int8_t>(other);
        return;
    }
    case opFoul:
    case opPenalty: {
        // Unlike the duels, these events give the sub-step before the slot.
        const int8_t subStep = stream->i8();
        const int32_t slot = readSlot();
        if (refused(slot != -1)) return;
        // One outcome is kept per second; a later outcome event replaces one not yet applied.
        outcome = op;
        outcomeSubStep = subStep;
        outcomeSlot = static_cast<int8_t>(slot);
        return;
    }
    case opGoal: {
        const int8_t subStep = stream->i8();
        if (refused(true)) return;
        outcome = op;
        outcomeSubStep = subStep;
        return;
    }
    case opSave:
    case opRestart:
    case opCorner:
    case opMiss:
    case opWoodwork:
    case opOffside: {
        const int8_t subStep = stream->i8();
        const uint8_t x = stream->u8(), y = stream->u8();
        if (refused(true)) return;
        outcome = op;
        outcomeSubStep = subStep;
        outcomeCell[0] = x;
        outcomeCell[1] = y;
        return;
    }
    case opBlocked: {
        const int8_t subStep = stream->i8();
        const int32_t slot = readSlot();
        const uint8_t x = stream->u8(), y = stream->u8();
        if (refused(slot != -1)) return;
        outcome = op;
        outcomeSubStep = subStep;
        // blockCell holds the blocker's slot, then the cell the ball rebounds to.
        blockCell[0] = slot;
        blockCell[1] = x;
        blockCell[2] = y;
        return;
    }
    case opLooseBall:
    case opLooseBallOther: {
        const int8_t subStep = stream->i8();
        const int32_t slot = readSlot();
        if (refused(slot != -1)) return;
        outcome = op;
        outcomeSubStep = subStep;
        duelOpponent = static_cast<int8_t>(slot);
        return;
    }
    case opClearance:
    case opHighClearance: {
        const uint8_t x = stream->u8(), y = stream->u8();
        if (!refused(true)) clearBall(x, y, op);
        return;
    }
    case opBooking:
    case opSendingOff:
    case opSecondBooking:
    case opInjury:
    case opMark:
    case opRatingUp:
    case opRatingDown:
    case opTiring:
    case opDistance:
    case opStop:
    case opInterception: {
        const int32_t slot = readSlot();
        if (refused(slot != -1)) return;
        matchPlayer* p = slots[slot];
        switch (op) {
        case opBooking: bookPlayer(slot); break;
        case opSendingOff: sendOffPlayer(slot, false); break;
        case opSecondBooking: sendOffPlayer(slot, true); break;
        case opInjury: injurePlayer(slot); break;
        case opMark: p->setMarked(); break;
        case opRatingUp: p->raiseRating(); break;
        case opRatingDown: p->lowerRating(); break;
        case opTiring: p->lowerCondition(); break;
        case opDistance: p->addDistanceBonus(); break;
        case opStop: p->getMotion().stop(false); break;
        default: p->addInterception(); break;
        }
        return;
    }
    case opReportItem: {
        // The kind byte is read even while pre-scanning, so the text that follows is read from the
        // right place.
        const int8_t kind = stream->i8();
        if (refused(true)) return;
        if (preScanMode) {
            if (!readText(nullptr)) refuse(at);
            return;
        }
        matchReportTxt* item = new matchReportTxt();
        if (!readText(item)) {
            delete item;
            refuse(at);
            return;
        }
        item->minute = eventMinute;
        item->kind = kind;
        // Each item is kept twice. It goes on the front of the commentary chain, which the
        // destructor frees, and at the end of commentaryOrder, in reading order, for the
        // presentation.
        item->next = commentary;
        commentary = item;
        commentaryOrder.push_back(item);
        return;
    }
    case opPhase: {
        const int8_t value = stream->i8();
        if (!refused(true)) setPhase(value);
        return;
    }
    case opSubstitution: {
        const int32_t incoming = readSlot();
        const int32_t outgoing = readSlot();
        // Both of one side: a player of the other side cannot take a slot of this one.
        if (refused(incoming != -1 && outgoing != -1 && sideOfSlot(incoming) == sideOfSlot(outgoing))) return;
        substitute(incoming, outgoing);
        return;
    }
    case opScriptGroup: {
        // A script group gives the time it is due and a side. Only the pre-scan keeps it; the live
        // read skips it after reading its operands.
        const int8_t minute = stream->i8(), second = stream->i8(), side = stream->i8();
        if (refused(true) || !preScanMode) return;
        matchReportTxt* item = new matchReportTxt();
        item->minute = minute;
        item->second = second;
        item->side = side;
        appendToChain(scriptLines, scriptTail, item);
        return;
    }
    case opScriptLine: {
        // The delay counts seconds after the group's time; nextCommentary adds it to decide when
        // the line is due.
        const int8_t delay = stream->i8();
        if (refused(true)) return;
        if (!preScanMode) {
            if (!readText(nullptr)) refuse(at);
            return;
        }
        matchReportTxt* item = new matchReportTxt();
        if (!readText(item)) {
            delete item;
            refuse(at);
            return;
        }
        item->delay = delay;
        appendToChain(scriptLines, scriptTail, item);
        return;
    }
    case opScriptEnd:
        // The end marker is what lets nextCommentary leave the group.
        if (preScanMode) {
            matchReportTxt* item = new matchReportTxt();
            item->groupEnd = 1;
            appendToChain(scriptLines, scriptTail, item);
        }
        return;
    case opConditions: {
        // These are 32 signed bytes: home slots 1-16, then away slots 21-36.
        int8_t conditions[2 * sidePlayers];
        stream->bytes(conditions, sizeof conditions);
        if (refused(true)) return;
        for (int32_t i = 0; i < 2 * sidePlayers; ++i) {
            const int32_t slot = i < sidePlayers ? i + 1 : i - sidePlayers + 21;
            slots[slot]->setCondition(conditions[i]);
        }
        return;
    }
    case opHomeCell: {
        const int32_t slot = readSlot();
        const uint8_t x = stream->u8(), y = stream->u8();
        if (refused(slot != -1)) return;
        qvMotionObject& motion = slots[slot]->getMotion();
        motion.setHomeCell(x, y, false);
        // Right after a goal, a new home cell also sends the player back towards his formation.
        if (goalJustScored) motion.returnToFormation(false);
        return;
    }
    case opPosition: {
        const int32_t slot = readSlot();
        const int8_t code = stream->i8();
        if (!refused(slot != -1)) slots[slot]->setPositionCode(code);
        return;
    }
    // countSecond credits these zones by orientation; any other value credits no territory.
    case opZoneNear: ballZone = 1; return;
    case opZoneMiddle: ballZone = 2; return;
    case opZoneFar: ballZone = 3; return;
    default:
        // Not a known event: no operands, no effect.
        return;
    }
}

// Reads the whole header into locals before it touches the report. A short header therefore
// changes nothing and leaves headerRead false, and applyEvent refuses it. Otherwise it replaces
// the club ids, the tactics and all 32 players at once.
void matchReport::readHeader()
{
    headerFirst = stream->i32();
    const int32_t home = stream->i32();
    const int32_t away = stream->i32();
    headerBytes[0] = stream->u8();
    headerBytes[1] = stream->u8();
    for (int32_t& v : headerInts) v = stream->i32();
    for (int16_t& v : headerShorts) v = stream->i16();
    teamTactics* homeRead = new teamTactics();
    teamTactics* awayRead = new teamTactics();
    homeRead->read(*stream);
    awayRead->read(*stream);
    struct entry {
        int32_t id;
        int8_t position;
    } entries[2 * sidePlayers];
    for (entry& e : entries) {
        e.id = stream->i32();
        e.position = stream->i8();
    }
    // On a failed read both freshly read tactics are freed and the report keeps its old ones.
    if (stream->failed()) {
        delete homeRead;
        delete awayRead;
        return;
    }
    headerRead = true;
    homeClubId = home;
    awayClubId = away;
    delete homeTactics;
    delete awayTactics;
    homeTactics = homeRead;
    awayTactics = awayRead;
    // Entries run home 1-16, then away 21-36. Each new player has only his id and position code,
    // with no record until loadPlayers.
    for (int32_t i = 0; i < 2 * sidePlayers; ++i) {
        const int32_t slot = i < sidePlayers ? i + 1 : i - sidePlayers + 21;
        matchPlayer* p = new matchPlayer();
        p->setPlayerId(entries[i].id);
        p->setPositionCode(entries[i].position);
        p->setSlot(slot);
        delete slots[slot];
        slots[slot] = p;
    }
}

// ---------------------------------------------------------------- step and the presentation

void matchReport::step(int32_t& subStep, int32_t n, bool skipWaits)
{
    // Each call first lets any presentation wait run out and shows whatever is due, then plays one
    // sub-step of n. At the last sub-step, or as soon as nothing moved, it closes the match second
    // and reads events up to the shown clock. subStep is the caller's counter and goes back to 0
    // at each new second.
    if (phase == ended) return;
    if (!presentationWait(skipWaits)) return;
    runPresentation(skipWaits);
    if (state != play) return;
    // The next call looks for commentary again before it plays.
    state = lookForCommentary;

    const bool moved = playSubStep(subStep, n);
    // Example with n 4: sub-steps 0, 1 and 2 return here with subStep 1, 2 and 3; sub-step 3 gives
    // 4 and closes the second. A frozen sub-step gives 0 and closes it at once.
    subStep = moved ? subStep + 1 : 0;
    if (subStep < n && moved) return;

    // The end of the match second.
    flushGoalLine();
    endSecond();
    countSecond();
    facts.computePercentages();
    // The shown clock moves on one second per closed match second.
    if (++clockSecond >= 60) {
        ++clockMinute;
        clockSecond = 0;
    }
    // Events are read while the shown clock has reached the event clock, so a second's events are
    // all applied before its sub-steps play. Example: with the clock at 1:05 and the events at
    // 1:05, reading goes on until a time event moves the events to, say, 1:08. The end of the
    // stream or a refusal ends the match.
    while (int64_t(clockMinute) * 60 + clockSecond >= int64_t(eventMinute) * 60 + eventSecond) {
        if (readEvent(false) == -1) {
            phase = ended;
            break;
        }
    }
}

// Within a sub-step, movement comes first, then the outcome, then the reception, then the duel,
// each only at its own sub-step.
bool matchReport::playSubStep(int32_t subStep, int32_t n)
{
    const bool moved = moveAll(n);
    if (outcome != -1 && outcomeSubStep == subStep) {
        applyOutcome();
        outcome = -1;
        outcomeSubStep = outcomeSlot = -1;
    }
    if (receiver && receiver->getActionSubStep() == subStep)
        giveBall(receiver->getSide() * 20 + receiver->getSlot(), false, false);
    if (duelPlayer && duelPlayer->getActionSubStep() == subStep) {
        const int32_t kind = duelPlayer->getDuelKind();
        // A tackle is fought against whoever holds the ball at that moment.
        const int32_t other = kind == opHeaderWon || kind == opHeaderLost ? duelOpponent : ballHolder;
        resolveDuel(kind, other, duelPlayer->getSide() * 20 + duelPlayer->getSlot());
    }
    return moved;
}

// Players jump straight to their formation cells, and later formation-cell events are read without
// the reset flag.
void matchReport::snapPlayersToFormation()
{
    returnPlayersToFormation(true);
    formationResetPending = 0;
}

int64_t matchReport::now() const
{
    return static_cast<int64_t>(platform::milliseconds());
}

// A start of -1 means no wait is running. Example: start 1000 and delay 500 have not elapsed at
// 1500, but have at 1501.
bool matchReport::hasElapsed(int64_t start, int64_t delay, int64_t nowMs)
{
    // A clock value below the start means the clock wrapped.
    return start == -1 || nowMs < start || start + delay < nowMs;
}

void matchReport::restartWait()
{
    waitStart = now();
}

int32_t matchReport::commentaryDelay() const { return bySpeed(commentaryWait, speed); }
int32_t matchReport::goalLineDelay() const { return bySpeed(goalLineWait, speed); }
int32_t matchReport::reportItemDelay() const { return bySpeed(reportItemWait, speed); }
int32_t matchReport::tickerDelay() const { return bySpeed(tickerWait, speed); }
int32_t matchReport::preSlideDelay() const { return bySpeed(preSlideWait, speed); }
int32_t matchReport::slideDelay() const { return bySpeed(slideWait, speed); }

// The waits of the presentation; false when the step ends here.
bool matchReport::presentationWait(bool skipWaits)
{
    // The clock is read only while a wait is under way: a step of play reads no clock.
    if (state == lookForCommentary || state == play) return true;
    const int64_t t = now();
    switch (state) {
    case showingLine:
        if (!skipWaits && !hasElapsed(waitStart, commentaryDelay(), t)) return false;
        state = lookForCommentary;
        return true;
    case showingGoalLine:
        if (!skipWaits && !hasElapsed(waitStart, goalLineDelay(), t)) return false;
        state = lookForCommentary;
        return true;
    case showingReportItem:
        // With the overview hidden, report items are not waited for.
        if (!skipWaits && overviewShown && !hasElapsed(waitStart, reportItemDelay(), t)) return false;
        state = lookForReportItem;
        // Leaving a shown item marks it shown and moves on to the next one.
        if (nextUnshownItem < commentaryOrder.size()) commentaryOrder[nextUnshownItem++]->shown = 1;
        return true;
    case typingTickerRow:
        if (!skipWaits && liveScoresShown && !hasElapsed(waitStart, tickerDelay(), t)) return false;
        // Each tick types speed - 1 characters, at least 1: speeds 1 and 2 type 1, speed 5 types
        // 4. The row stays in typing until the count reaches its length.
        tickerTyped += speed - 1 > 1 ? speed - 1 : 1;
        if (getTickerRowLength() > tickerTyped) {
            restartWait();
            return false;
        }
        tickerTyped = getTickerRowLength();
        state = lookForTickerRow;
        return true;
    // A box goal waits for preSlideDelay, then stops the flashing and starts the slide. These
    // three box states always end the step, so play pauses while the boxes move.
    case boxScored:
        if (skipWaits || !liveScoresShown || hasElapsed(waitStart, preSlideDelay(), t)) {
            for (matchBox* b = otherMatches; b; b = b->nextBox()) b->clearFlash();
            state = boxesSlidingOut;
            restartWait();
        }
        return false;
    case boxesSlidingOut:
        if (!liveScoresShown || hasElapsed(waitStart, slideDelay(), t)) {
            // Each tick slides speed + 1. Past slideEnd the boxes take their pending scores and
            // slide back. Example: speed 3 slides 4 a tick and turns at 144 after 36 ticks.
            boxSlide += speed + 1;
            restartWait();
            if (boxSlide > slideEnd) {
                state = boxesSlidingBack;
                for (matchBox* b = otherMatches; b; b = b->nextBox()) b->applyPendingGoal();
            }
        }
        return false;
    case boxesSlidingBack:
        if (!liveScoresShown || hasElapsed(waitStart, slideDelay(), t)) {
            boxSlide -= speed + 1;
            restartWait();
            // Back at 0 the highlight is dropped and the next box goals are looked for.
            if (boxSlide <= 0) {
                boxSlide = 0;
                for (matchBox* b = otherMatches; b; b = b->nextBox()) b->clearHighlight();
                state = lookForBoxGoals;
            }
        }
        return false;
    default:
        return true;
    }
}

// Looks for what is due to be presented; leaves the state at play when nothing is.
void matchReport::runPresentation(bool skipWaits)
{
    // Walks commentary, report items, ticker rows and score boxes in that order. The first that
    // has something due sets a waiting state and ends the step; the state reaches play only when
    // none has.
    while (state != play) {
        switch (state) {
        case lookForCommentary:
            if (nextCommentary()) {
                restartWait();
                return;
            }
            state = lookForReportItem;
            break;
        case lookForReportItem:
            if (pickLatestItem()) {
                state = showingReportItem;
                restartWait();
                return;
            }
            state = lookForTickerRow;
            break;
        case lookForTickerRow:
            if (!addTickerRow()) {
                state = lookForBoxGoals;
            } else if (liveScoresShown) {
                state = typingTickerRow;
                restartWait();
                tickerTyped = 0;
                return;
            } else {
                // With the live scores hidden, the row counts as typed at once and the ticker
                // looks for another.
                tickerTyped = getTickerRowLength();
            }
            break;
        case lookForBoxGoals:
            if (updateScoreBoxes(skipWaits)) {
                // With skipWaits the scores have already been applied, so the state stays
                // lookForBoxGoals and the next step finds nothing new and goes on to play.
                if (!skipWaits) state = boxScored;
                restartWait();
                boxSlide = 0;
                return;
            }
            state = play;
            break;
        default:
            state = play;
            break;
        }
    }
}

// Walks the script chain up to one second past the event clock. A group's header is taken once its
// time is due, and its lines are then shown one per call once the group time plus the line's delay
// is due. It returns true with a line to show. A group end leaves the group and ends the call.
bool matchReport::nextCommentary()
{
    // Example: an event time of 2:10 gives t 131. A group at 2:05 then shows a line with delay 6
    // (due at 131) but not one with delay 7.
    const int64_t t = int64_t(eventMinute) * 60 + eventSecond + 1;
    for (;;) {
        matchReportTxt* next = currentLine ? static_cast<matchReportTxt*>(currentLine->next) : scriptLines;
        if (!next) return false;
        if (next->groupEnd) {
            currentGroup = nullptr;
            inGroup = 0;
            currentLine = next;
            return false;
        }
        if (inGroup && currentGroup) {
            if (int64_t(currentGroup->minute) * 60 + currentGroup->second + next->delay > t) return false;
            currentLine = next;
            state = showingLine;
            const char* text = next->getText();
            // A line whose text is exactly GOAL uses the goal-line wait and starts the flash dark.
            if (text && std::string(text) == "GOAL") {
                state = showingGoalLine;
                goalFlashOn = 0;
                goalFlashTime = now();
            }
            return true;
        }
        if (int64_t(next->minute) * 60 + next->second > t) return false;
        currentLine = currentGroup = next;
        inGroup = 1;
    }
}

bool matchReport::pickLatestItem()
{
    latestItem = nextUnshownItem < commentaryOrder.size() ? commentaryOrder[nextUnshownItem] : nullptr;
    return latestItem != nullptr;
}

// toggle flips the flash at most every flashMs; a caller that only reads passes false.
bool matchReport::getGoalFlash(bool toggle)
{
    if (state != showingGoalLine) return false;
    const int64_t t = now();
    if (toggle && hasElapsed(goalFlashTime, flashMs, t)) {
        goalFlashOn = goalFlashOn ? 0 : 1;
        goalFlashTime = t;
    }
    return goalFlashOn != 0;
}

// A goal line still waiting is written first, so the list is complete.
rfc_liste* matchReport::getGoalLines()
{
    flushGoalLine();
    return goalLines;
}

// A goal's line is written once its sub-step is over, so that no sub-step allocates.
void matchReport::flushGoalLine()
{
    // The slot and assist slot go through getPlayerRecord, and -1 or an empty slot gives "-".
    // Numbers 4 and 5 carry the score after the goal.
    if (!goalLineDue.pending) return;
    goalLineDue.pending = false;
    rfc_liste* line = newListEntry(goalLineDue.minute, goalLineDue.second, goalLineDue.slot);
    line->setNumber(4, goalLineDue.homeGoals);
    line->setNumber(5, goalLineDue.awayGoals);
    const spiller* scorer = getPlayerRecord(goalLineDue.slot);
    const spiller* assist = getPlayerRecord(goalLineDue.assistSlot);
    line->setFirstText(scorer ? scorer->getFullName().c_str() : "-");
    line->setSecondText(assist ? assist->getFullName().c_str() : "-");
    appendToChain(goalLines, goalLinesTail, line);
}

// ---------------------------------------------------------------- players and clubs

int32_t matchReport::getGoals(int32_t side, bool includeShootOut) const
{
    // goals includes the shoot-out. Example: a 1-1 match with 4 home shoot-out goals holds
    // goals[0] 5, so getGoals(0, false) gives 1.
    if (side != 0 && side != 1) return 0;
    return includeShootOut ? goals[side] : goals[side] - shootoutGoals[side];
}

int32_t matchReport::getShootOutGoals(int32_t side) const
{
    return side == 0 || side == 1 ? shootoutGoals[side] : 0;
}

matchPlayer* matchReport::getPlayer(int32_t slot) const
{
    return slotPlayer(slot);
}

spiller* matchReport::getPlayerRecord(int32_t slot) const
{
    const matchPlayer* p = slotPlayer(slot);
    return p ? p->getRecord() : nullptr;
}

void matchReport::setClubs(lag* clubs, int32_t homeId, int32_t awayId)
{
    homeClub = findClubById(clubs, homeId);
    awayClub = findClubById(clubs, awayId);
}

lag* matchReport::getClub(int32_t side) const
{
    return side == 0 ? homeClub : side == 1 ? awayClub : nullptr;
}

// The filter keeps a record only when its positive id matches a player who has no record yet; the
// first such player takes it and owns it. Each player still without a record afterwards gets a
// placeholder carrying his side's club id.
void matchReport::loadPlayers(const std::string& playerFilePath)
{
    readRecordsFiltered<spiller>(
        playerFilePath, [](spiller& s, recordReader& in) { return s.read(in); },
        [this](spiller* record) {
            if (record->getId() <= 0) return false;
            for (matchPlayer* p : slots) {
                if (p && !p->hasRecord() && p->getPlayerId() == record->getId()) {
                    p->setRecord(record, true);
                    return true;
                }
            }
            return false;
        });
    for (int32_t slot = 0; slot < slotCount; ++slot)
        if (slots[slot] && !slots[slot]->hasRecord()) slots[slot]->makePlaceholder(slot, getClubId(sideOfSlot(slot)));
}

// ---------------------------------------------------------------- the round's other matches

void matchReport::loadOtherMatches(const gameInfo& info, lag* clubs)
{
    // Friendlies and matches with no fixture show no other matches.
    if (!fixture || isFriendly || fixture->getCompetitionId() == friendliesCompetition) return;
    const bool cup = tournament && tournament->isCup();
    fixtures* round = readCompetitionFixtures(info, cup, fixture->getCompetitionId(), fixture->getRound());
    // New boxes go after any boxes already in the chain.
    matchBox* tail = otherMatches;
    while (tail && tail->next) tail = tail->nextBox();
    for (const fixtures* f = round; f; f = f->next) {
        // The replayed match itself gets no box.
        if (f->getMatchNumber() == fixture->getMatchNumber()) continue;
        matchBox* box = new matchBox();
        box->matchNumber = f->getMatchNumber();
        const lag* home = findClubById(clubs, f->getHomeClubId());
        const lag* away = findClubById(clubs, f->getAwayClubId());
        // A club missing from the list still needs a name in its box.
        box->setClubName(home ? home->getName() : "-", true);
        box->setClubName(away ? away->getName() : "-", false);
        if (tail)
            tail->next = box;
        else
            otherMatches = box;
        tail = box;
    }
    freeFixtureList(round);
    freeRoundGoals(otherGoals);
    otherGoals = readRoundGoals(info);
    // Both cursors start at the round's first goal. The ticker then skips to the first related
    // goal; the box cursor does not, since updateScoreBoxes matches goals to boxes by match
    // number.
    tickerCursor = boxCursor = otherGoals;
    nextTickerGoal(true);
}

// A goal is related when it is from the same occurrence and from a tournament of the same kind:
// for a cup the same cup, for a league the same nation. The tournament id is the match number
// divided by 10000.
bool matchReport::isRelatedGoal(const maal_object* goal) const
{
    if (!tournament || goal->isFriendly() || goal->getOccurrence() != competitionOccurrence) return false;
    const turnering* t = findTournamentById(tournaments, goal->getMatchNumber() / 10000);
    if (!t || t->isCup() != tournament->isCup()) return false;
    return t->isCup() ? t->getId() == tournament->getId() : t->getNation() == tournament->getNation();
}

void matchReport::nextTickerGoal(bool includeCurrent)
{
    // includeCurrent keeps the cursor where it is when it already stands on a related goal.
    if (!includeCurrent && tickerCursor) tickerCursor = tickerCursor->next;
    while (tickerCursor && !isRelatedGoal(tickerCursor)) tickerCursor = tickerCursor->next;
}

bool matchReport::addTickerRow()
{
    const maal_object* goal = tickerCursor;
    // A goal in minute m is shown once the clock reaches minute m + 1.
    if (!goal || clockMinute < goal->getMinute() + 1) return false;
    int32_t row;
    // With all rows in use, every row moves up one and the new goal takes the last row.
    if (tickerCount == tickerRows) {
        for (int32_t r = 0; r + 1 < tickerRows; ++r) {
            for (auto& part : tickerText) part[r] = std::move(part[r + 1]);
            tickerSide[r] = tickerSide[r + 1];
        }
        row = tickerRows - 1;
    } else {
        row = tickerCount++;
    }
    // Friendlies show FR; a tournament that is not found shows an empty abbreviation.
    std::string competition = "FR";
    if (!goal->isFriendly()) {
        const turnering* t = findTournamentById(tournaments, goal->getMatchNumber() / 10000);
        competition = t ? t->getAbbreviation() : std::string();
    }
    tickerText[0][row] = competition + "  ";
    // fitTickerName, when set, transforms each name before it is placed; otherwise the name is
    // used as it is.
    const auto fit = [this](const std::string& name) { return fitTickerName ? fitTickerName(name) : name; };
    tickerText[1][row] = fit(goal->getHomeName()) + " " + std::to_string(goal->getHomeGoals()) + "  ";
    tickerText[2][row] = fit(goal->getAwayName()) + " " + std::to_string(goal->getAwayGoals()) + "  ";
    tickerText[3][row] = fit(goal->getScorer()) + "(" + std::to_string(goal->getMinute()) + ") ";
    tickerSide[row] = goal->getSide();
    nextTickerGoal(false);
    return true;
}

// Returns the length of the newest row, all four parts together; this is the count the ticker
// types up to.
int32_t matchReport::getTickerRowLength() const
{
    if (tickerCount == 0) return 0;
    int32_t length = 0;
    for (const auto& part : tickerText) length += static_cast<int32_t>(part[tickerCount - 1].size());
    return length;
}

// Takes every round goal up to the clock's minute into its match's box. A visible box holds the
// goal pending until the slide, or applies it at once with skipWaits; a hidden box shows it at
// once. Returns true when a visible box scored, which starts the flash and slide.
bool matchReport::updateScoreBoxes(bool skipWaits)
{
    bool scored = false;
    bool scorersReset = false;
    while (boxCursor && boxCursor->getMinute() <= clockMinute) {
        const maal_object* goal = boxCursor;
        for (matchBox* box = otherMatches; box; box = box->nextBox()) {
            if (box->matchNumber != goal->getMatchNumber()) continue;
            if (box->visible) {
                // Scorer marks of all boxes are reset once per call, before the first goal of a
                // visible box.
                if (!scorersReset) {
                    for (matchBox* b = otherMatches; b; b = b->nextBox()) b->resetScorer();
                    scorersReset = true;
                }
                box->setPendingGoal(goal->getSide(), goal->getHomeGoals(), goal->getAwayGoals());
                if (skipWaits) {
                    box->clearFlash();
                    box->applyPendingGoal();
                }
                scored = true;
            } else {
                box->setPendingGoal(goal->getSide(), goal->getHomeGoals(), goal->getAwayGoals());
                box->applyPendingGoal();
            }
        }
        boxCursor = boxCursor->next;
    }
    return scored;
}
