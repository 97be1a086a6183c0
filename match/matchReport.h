#pragma once
// The replay of one played match: reads the match's event stream "MM" + n + ".TQV", keeps the
// state of the match (players, ball, score, clocks, statistics, commentary), moves players and
// ball in sub-steps between the events, and paces what it presents (commentary lines, report
// items, the flashing "GOAL", the ticker and score boxes of the round's other matches) against
// the millisecond clock.
//
// Slots: 1-16 home, 21-36 away (1 and 21 the goalkeepers at kick-off, 12-16 and 32-36 the
// substitutes); slots 0, 17-20 and 37-39 stay empty. A match second is n sub-steps (the viewer
// uses 25). The event time is the time of the events read so far, the replay clock the time the
// viewer has reached; each replay second reads the events up to the next time event.
//
// Every byte of the stream is read through the checked reader. An event that cannot be read
// whole, names a slot that holds no player, comes before the header, or is a second header is
// refused: the reader reports the end of the stream and the replay ends (phase 6).
//
// The store owns the open replay; the viewer's tab pages share it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/footballPitch.h"
#include "match/kampFakta.h"
#include "match/qvMotionObject.h"
#include "model/recordReader.h"

class gameInfo;
class lag;
class fixtures;
class maal_object;
class matchBox;
class matchPlayer;
class matchReportTxt;
class rfc_liste;
class spiller;
class teamTactics;
class turnering;

class matchReport {
public:
    static constexpr int32_t slotCount = 40;
    static constexpr int32_t tickerRows = 21;
    // Presentation states.
    enum : int32_t {
        lookForCommentary = 1,
        showingLine = 2,
        showingGoalLine = 3,
        lookForTickerRow = 4,
        typingTickerRow = 5,
        lookForBoxGoals = 6,
        boxScored = 7,
        boxesSlidingOut = 8,
        boxesSlidingBack = 10,
        lookForReportItem = 11,
        showingReportItem = 12,
        play = 15,
    };
    enum : int32_t { firstHalf = 1, secondHalf = 2, extraTimeFirst = 3, extraTimeSecond = 4, shootOut = 5, ended = 6 };

    matchReport();
    ~matchReport();
    matchReport(const matchReport&) = delete;
    matchReport& operator=(const matchReport&) = delete;

    // ---- The event stream ---------------------------------------------------------------------
    // Opens the stream; with preScan the whole stream is first run through a throw-away replay
    // that keeps only the commentary script. False when the file cannot be opened.
    bool openFile(const std::string& path, bool preScan);
    // Marks this replay as a throw-away pre-scan and reads the stream to its end in pre-scan mode.
    void preScan(const std::string& path);
    void closeFile();
    bool isOpen() const { return stream != nullptr; }
    // Reads and applies one event; the opcode as a signed byte, -1 at the end of the stream, at
    // the end event (255) and for a refused event.
    int8_t readEvent(bool preScanMode);
    // Where the reading stopped: -1 while nothing was refused, else the offset of the refused event.
    int64_t getRefusedAt() const { return refusedAt; }
    // The viewer's opening of a match: reads up to the header event; false when the stream ends
    // (or is refused) first, and then no match is shown.
    bool readToHeader();
    // Then reads the events stamped 0:00, up to and including the first one stamped later.
    void readOpeningEvents();

    // ---- Playing --------------------------------------------------------------------------------
    // Advances the replay by one sub-step of n per match second; subStep is the caller's counter
    // (0..n-1; the caller sets it back to 0 when it reaches n). With skipWaits the presentation's
    // waits end at once, so the match can be run to its end within one frame.
    void step(int32_t& subStep, int32_t n, bool skipWaits);
    // Puts the 22 players on the field on their formation cells at once.
    void snapPlayersToFormation();
    // The movement and the delayed actions of one sub-step (what step does between the
    // presentation and the end of the second); false when the rest of the second is frozen.
    bool playSubStep(int32_t subStep, int32_t n);

    // ---- What the viewer attaches -----------------------------------------------------------------
    void setClubs(lag* clubs, int32_t homeId, int32_t awayId);
    lag* getClub(int32_t side) const;
    // Attaches the player records of the game's player file to the slots; a slot whose player is
    // not in it (or a file that cannot be read) gets a placeholder record.
    void loadPlayers(const std::string& playerFilePath);
    // The score boxes of the round's other matches and the week's goals ("LSCM.RFC").
    void loadOtherMatches(const gameInfo& info, lag* clubs);
    void setCompetitionName(const std::string& name) { competitionName = name; }
    // Shortens a club or scorer name for a ticker row when the row is made (the viewer sets it: a
    // row's names must leave room for its scores within the ticker's width); none keeps the names.
    std::function<std::string(const std::string&)> fitTickerName;
    const std::string& getCompetitionName() const { return competitionName; }

    // ---- State ------------------------------------------------------------------------------------
    kampFakta& getMatchFacts() { return facts; }
    const kampFakta& getMatchFacts() const { return facts; }
    int32_t getEventMinute() const { return eventMinute; }
    int32_t getEventSecond() const { return eventSecond; }
    int32_t getClockMinute() const { return clockMinute; }
    int32_t getClockSecond() const { return clockSecond; }
    int32_t getPhase() const { return phase; }
    int32_t getState() const { return state; }
    int32_t getHomeClubId() const { return homeClubId; }
    int32_t getAwayClubId() const { return awayClubId; }
    int32_t getClubId(int32_t side) const { return side != 0 ? awayClubId : homeClubId; }
    bool hasHeader() const { return headerRead; }
    // Goals of the side (0, 1), less its shoot-out goals unless includeShootOut.
    int32_t getGoals(int32_t side, bool includeShootOut) const;
    int32_t getShootOutGoals(int32_t side) const;
    // The player of slot 0-39, null when the slot is empty.
    matchPlayer* getPlayer(int32_t slot) const;
    spiller* getPlayerRecord(int32_t slot) const;
    const qvMotionObject& getBall() const { return ball; }
    const footballPitch& getPitch() const { return pitch; }
    teamTactics* getTactics(int32_t side) const { return side == 0 ? homeTactics : awayTactics; }
    int32_t getPossessionSide() const { return possessionSide; }
    int32_t getBallHolder() const { return ballHolder; }
    int32_t getOrientation() const { return orientation; }
    int32_t getBallZone() const { return ballZone; }
    bool isFrozen() const { return frozen != 0; }
    bool isGoalJustScored() const { return goalJustScored != 0; }
    bool areStatsPaused() const { return statsPaused != 0; }
    int32_t getLastPasser() const { return lastPasser; }
    int32_t getAssistCandidate() const { return assistCandidate; }
    int32_t getShooter() const { return shooter != -1 ? shooter : otherShooter; }
    bool hasShooter() const { return shooter != -1 || otherShooter != -1; }
    int32_t getOutcome() const { return outcome; }
    matchPlayer* getReceiver() const { return receiver; }
    matchPlayer* getDuelPlayer() const { return duelPlayer; }
    int32_t getDuelOpponent() const { return duelOpponent; }
    // One line per goal of this match: numbers 1-5 event minute, event second, the shooter's slot
    // (-1 when none was recorded), home goals, away goals; texts the scorer's and the assisting
    // player's full names ("-" when none).
    rfc_liste* getGoalLines();
    // Report items of event 44, newest first.
    matchReportTxt* getCommentary() const { return commentary; }
    matchReportTxt* getLatestItem() const { return latestItem; }
    // The commentary script of the pre-scan, in file order.
    matchReportTxt* getScriptLines() const { return scriptLines; }
    matchReportTxt* getCurrentLine() const { return currentLine; }
    matchReportTxt* getCurrentGroup() const { return currentGroup; }
    bool getGoalFlash(bool toggle);

    // The ticker of the other matches' goals and their score boxes.
    int32_t getTickerCount() const { return tickerCount; }
    int32_t getTickerTyped() const { return tickerTyped; }
    const std::string& getTickerText(int32_t part, int32_t row) const { return tickerText[part][row]; }
    int32_t getTickerSide(int32_t row) const { return tickerSide[row]; }
    int32_t getTickerRowLength() const;
    int32_t getBoxSlide() const { return boxSlide; }
    matchBox* getOtherMatches() const { return otherMatches; }
    maal_object* getOtherGoals() const { return otherGoals; }

    // ---- Fields the viewer writes -------------------------------------------------------------
    int32_t homeOtherLegGoals = 0;
    int32_t awayOtherLegGoals = 0;
    uint8_t isFriendly = 0;
    uint8_t isTwoLegged = 0;
    int32_t competitionOccurrence = 0;
    int32_t weekMatchCount = 0;
    turnering* tournament = nullptr;    // borrowed
    turnering* tournaments = nullptr;   // borrowed
    fixtures* fixture = nullptr;        // borrowed
    int32_t colourIndex[2] = {0, 0};
    // Primary RGB and secondary RGB (rows) of the home, away, goalkeeper and substitute columns.
    int32_t kitColours[6][4] = {};
    uint8_t paused = 1;
    // 1 slowest .. 5 fastest.
    int32_t speed = 3;
    int32_t mainButtonShown = 1;
    uint8_t liveScoresShown = 0;
    uint8_t overviewShown = 0;
    uint8_t formationResetPending = 0;

    // ---- Play mechanics (called by the reader and by step) ------------------------------------------
    void giveBall(int32_t slot, bool loose, bool restart);
    void kickBall(uint8_t cellX, uint8_t cellY, int32_t action);
    void clearBall(uint8_t cellX, uint8_t cellY, int32_t action);
    void shoot(bool secondKind, uint8_t cellX, uint8_t cellY);
    void runPlayer(int32_t slot, uint8_t cellX, uint8_t cellY, float runSpeed);
    void substitute(int32_t incoming, int32_t outgoing);
    void advanceEventTime(int32_t seconds);
    void setPhase(int32_t value) { phase = value; }
    void bookPlayer(int32_t slot);
    void sendOffPlayer(int32_t slot, bool secondBooking);
    void injurePlayer(int32_t slot);
    bool moveAll(int32_t n);
    void resolveDuel(int32_t kind, int32_t otherSlot, int32_t duelSlot);
    void applyOutcome();
    void endSecond();
    void countSecond();
    void placeBallForRestart(int32_t x, int32_t y);
    void clearShooters() { shooter = otherShooter = -1; }
    void clearPassers(bool withAssist);
    void returnPlayersToFormation(bool instant);
    void resetFormationCells();
    int32_t mapCoordinate(int32_t value) const { return pitch.mapCoordinate(value); }

    static bool hasElapsed(int64_t start, int64_t delay, int64_t now);
    // Milliseconds each presentation wait lasts at the replay's speed.
    int32_t commentaryDelay() const;
    int32_t goalLineDelay() const;
    int32_t reportItemDelay() const;
    int32_t tickerDelay() const;
    int32_t preSlideDelay() const;
    int32_t slideDelay() const;

private:
    struct pendingGoalLine {
        bool pending = false;
        int32_t minute = 0, second = 0, slot = -1, homeGoals = 0, awayGoals = 0, assistSlot = -1;
    };

    // The stream's operands.
    int32_t readSlot();
    bool readText(matchReportTxt* item);
    void refuse(int64_t at);
    void readHeader();
    void applyEvent(uint8_t op, bool preScanMode, int64_t at);

    bool presentationWait(bool skipWaits);
    void runPresentation(bool skipWaits);
    bool nextCommentary();
    bool pickLatestItem();
    bool addTickerRow();
    void nextTickerGoal(bool includeCurrent);
    bool isRelatedGoal(const maal_object* goal) const;
    bool updateScoreBoxes(bool skipWaits);
    void flushGoalLine();
    void restartWait();
    int64_t now() const;

    matchPlayer* slotPlayer(int32_t slot) const { return slot >= 0 && slot < slotCount ? slots[slot] : nullptr; }
    static int32_t sideOfSlot(int32_t slot) { return slot >= 20 ? 1 : 0; }
    static int32_t defendingKeeperSlot(int32_t side) { return side == 0 ? 21 : 1; }
    bool possessionAttacksFarEnd() const { return possessionSide == orientation; }

    // Header values the client stores and does not use.
    uint8_t headerBytes[2] = {0, 0};
    int32_t headerInts[4] = {0, 0, 0, 0};
    int16_t headerShorts[8] = {};
    int32_t headerFirst = 0;

    matchBox* otherMatches = nullptr;
    maal_object* otherGoals = nullptr;
    maal_object* tickerCursor = nullptr;
    maal_object* boxCursor = nullptr;

    int32_t possessionSide = -1;
    int8_t ballHolder = -1;
    int32_t orientation = -1;
    int32_t shooter = -1;
    int32_t otherShooter = -1;
    qvMotionObject ball;
    footballPitch pitch;
    matchPlayer* receiver = nullptr;    // borrowed from slots
    matchPlayer* duelPlayer = nullptr;  // borrowed from slots
    uint8_t goalJustScored = 0;
    uint8_t statsPaused = 1;
    int32_t ballZone = 2;
    int32_t state = lookForCommentary;

    matchReportTxt* scriptLines = nullptr;
    matchReportTxt* scriptTail = nullptr;
    matchReportTxt* currentLine = nullptr;
    uint8_t inGroup = 0;
    matchReportTxt* currentGroup = nullptr;
    matchReportTxt* commentary = nullptr;
    // The report items in the order they came, and the first of them not yet shown: items are
    // shown oldest first, so finding the next one costs nothing however many there are.
    std::vector<matchReportTxt*> commentaryOrder;
    std::size_t nextUnshownItem = 0;
    // The first report item read since the last time event. A second's events are read ahead of
    // its sub-steps, so its items take the minute the time event ending it moves to: the minute in
    // which its goal counts, as its goal line and the played-match file have it.
    std::size_t firstItemOfSecond = 0;
    matchReportTxt* latestItem = nullptr;
    rfc_liste* goalLines = nullptr;
    rfc_liste* goalLinesTail = nullptr;
    pendingGoalLine goalLineDue;
    std::string tickerText[4][tickerRows];
    int32_t tickerSide[tickerRows] = {};
    int32_t tickerCount = 0;
    int32_t tickerTyped = 0;
    int32_t boxSlide = 0;

    std::unique_ptr<recordReader> stream;
    bool headerRead = false;
    bool streamEnded = false;
    int64_t refusedAt = -1;
    int32_t homeClubId = -1;
    int32_t awayClubId = -1;
    int32_t eventMinute = 0;
    int32_t eventSecond = 0;
    int32_t clockMinute = 0;
    int32_t clockSecond = 0;
    int32_t phase = firstHalf;
    int32_t goals[2] = {0, 0};
    int32_t shootoutGoals[2] = {0, 0};
    teamTactics* homeTactics = nullptr;
    teamTactics* awayTactics = nullptr;
    matchPlayer* slots[slotCount] = {};
    kampFakta facts;
    int32_t outcome = -1;
    int8_t outcomeSubStep = -1;
    int8_t outcomeSlot = -1;
    uint8_t frozen = 0;
    int32_t lastPasser = -1;
    int32_t assistCandidate = -1;
    int32_t outcomeCell[2] = {-1, -1};
    int32_t blockCell[3] = {-1, -1, -1};
    int8_t duelOpponent = -1;
    std::string competitionName;
    lag* homeClub = nullptr;    // borrowed
    lag* awayClub = nullptr;    // borrowed
    uint8_t isPreScan = 0;
    int64_t waitStart = -1;
    uint8_t goalFlashOn = 0;
    int64_t goalFlashTime = -1;
};

// The week whose matches the replay shows: the week before the current one, and in the first
// week of a season the last week of the season before.
int32_t replayWeek(int32_t currentWeek, int32_t weeksPerSeason);
