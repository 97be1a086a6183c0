#pragma once
// One participant of a replayed match: his motion on the pitch, his player record, and every
// count the viewer shows of him (shots, passes, tackles, headers, goals, rating, cards, minutes).
// Slots: the replay numbers the home side 1-16 and the away side 21-36; within a side the slot
// is 1-16 (1 the goalkeeper at kick-off, 12-16 the substitutes).
#include <cstdint>

#include "match/qvMotionObject.h"
#include "model/qvBaseObject.h"

class recordReader;
class spiller;

class matchPlayer : public qvBaseObject {
public:
    matchPlayer() = default;
    ~matchPlayer() override;

    // Side 1 for replay slots from 20 on, else 0; slot and start slot = the slot within the side.
    void setSlot(int32_t replaySlot);
    int32_t getGlobalSlot() const { return side * 20 + slot; }
    int32_t getSlot() const { return slot; }
    int32_t getStartSlot() const { return startSlot; }
    int32_t getSide() const { return side; }

    qvMotionObject& getMotion() { return motion; }
    const qvMotionObject& getMotion() const { return motion; }
    // One sub-step of his motion; the distance goes to his distance covered.
    void move(int32_t n) { distance += motion.stepMotion(n); }

    int32_t getPlayerId() const { return playerId; }
    void setPlayerId(int32_t id) { playerId = id; }
    spiller* getRecord() const { return record; }
    // Takes the record over when owned.
    void setRecord(spiller* player, bool owned);
    bool hasRecord() const { return record != nullptr; }
    // A record of his own for a slot whose player is not in the player file: id -9905100 - slot
    // index, the club id, last name "No. " and the slot index mod 20, first name " ", age 20.
    void makePlaceholder(int32_t slotIndex, int32_t clubId);

    // Counters --------------------------------------------------------------------------------
    void addPass(bool completed) { ++(completed ? passesCompleted : passesFailed); }
    void addTackle(bool won) { ++(won ? tacklesWon : tacklesLost); }
    void addHeader(bool won) { ++(won ? headersWon : headersLost); }
    void addFoul() { ++fouls; }
    void addInterception() { ++interceptions; }
    void addAssist() { ++assists; }
    void addMinute() { ++minutesPlayed; }
    void addShot(bool secondKind, bool onTarget, bool blocked, bool goal);
    // A shot at him as the defending goalkeeper: saved, or a goal conceded.
    void addShotFaced(bool saved);
    void raiseRating();
    void lowerRating();
    void setCondition(int32_t value) { condition = value; }
    void lowerCondition();
    void addDistanceBonus() { distance += 200.0f; }
    void setBooked(int32_t minute) { bookingMinute = minute; }
    void setSentOff(int32_t minute) { sendingOffMinute = minute; }
    void setSecondBooking() { secondBooking = 1; }
    void setInjured() { injured = 1; }
    void setMarked() { marked = 1; }
    void comeOn(int32_t newSlot, int32_t minute);
    void goOff(int32_t newSlot, int32_t minute);
    void setPositionCode(int32_t code) { positionCode = static_cast<int8_t>(code); }

    // Action state of the current match second ------------------------------------------------
    // Action sub-step and hold count (signed bytes, in that order); the has-ball flag cleared.
    void readReceive(recordReader& in);
    void setReceive(int32_t subStep, int32_t holdCount);
    void readDuelSubStep(recordReader& in);
    void setActionSubStep(int32_t subStep) { actionSubStep = static_cast<int8_t>(subStep); }
    void setDuelKind(int32_t kind) { duelKind = kind; }
    // He holds the ball after receiving it when his hold count is not negative.
    void takeBall() { hasBall = holdCount >= 0 ? 1 : 0; }
    void countHold() { --holdCount; }
    void setDuelResolved() { duelResolved = 1; }
    void clearPending();
    int32_t getActionSubStep() const { return actionSubStep; }
    int32_t getHoldCount() const { return holdCount; }
    bool holdsBall() const { return hasBall != 0; }
    int32_t getDuelKind() const { return duelKind; }
    bool isDuelResolved() const { return duelResolved != 0; }

    // What the viewer shows ---------------------------------------------------------------------
    // -99 unless unfiltered when he is sent off, substituted off or injured.
    int32_t getPositionCode(bool unfiltered) const;
    // First-kind shots: 1 on target, 2 off target, 3 blocked, 4 all three; 0 for other kinds.
    int32_t getShots(int32_t kind) const;
    // The same counts of the second kind.
    int32_t getOtherShots(int32_t kind) const;
    int32_t getPasses() const { return passesCompleted + passesFailed; }
    int32_t getPassesBy(bool completed) const { return completed ? passesCompleted : passesFailed; }
    // Truncated; 100 when there were none.
    int32_t getPassPercent() const;
    int32_t getTackles() const { return tacklesWon + tacklesLost; }
    int32_t getTacklesBy(bool won) const { return won ? tacklesWon : tacklesLost; }
    int32_t getTacklePercent() const;
    int32_t getHeadersBy(bool won) const { return won ? headersWon : headersLost; }
    int32_t getInterceptions() const { return interceptions; }
    int32_t getFouls() const { return fouls; }
    int32_t getGoals() const { return goals; }
    int32_t getAssists() const { return assists; }
    int32_t getGoalsConceded() const { return goalsConceded; }
    int32_t getShotsFaced() const { return shotsFaced; }
    int32_t getSaves() const { return saves; }
    int32_t getMinutesPlayed() const { return minutesPlayed; }
    float getDistance() const { return distance; }
    // Pitch units shown in metres (0.914 m a unit), truncated.
    int32_t getDistanceMetres() const { return static_cast<int32_t>(distance * 0.914f); }
    int32_t getRating() const { return rating; }
    int32_t getCondition() const { return condition; }
    bool isBooked() const { return bookingMinute > 0; }
    int32_t getBookingMinute() const { return bookingMinute; }
    bool isSentOff() const { return sendingOffMinute > 0; }
    int32_t getSendingOffMinute() const { return sendingOffMinute; }
    bool hadSecondBooking() const { return secondBooking != 0; }
    bool cameOn() const { return onMinute >= 1; }
    int32_t getOnMinute() const { return onMinute; }
    bool wentOff() const { return offMinute > 0; }
    int32_t getOffMinute() const { return offMinute; }
    bool isInjured() const { return injured != 0; }
    bool isMarked() const { return marked != 0; }

private:
    qvMotionObject motion;
    spiller* record = nullptr;
    int32_t playerId = 0;
    uint8_t ownsRecord = 0;
    int32_t minutesPlayed = 0;
    int32_t shotsOnTarget = 0, shotsOffTarget = 0, shotsBlocked = 0;
    int32_t otherShotsOnTarget = 0, otherShotsOffTarget = 0, otherShotsBlocked = 0;
    int32_t passesCompleted = 0, passesFailed = 0;
    int32_t interceptions = 0;
    int32_t tacklesWon = 0, tacklesLost = 0;
    int32_t headersWon = 0, headersLost = 0;
    int32_t fouls = 0;
    float distance = 0.0f;
    int32_t goals = 0, assists = 0;
    int32_t goalsConceded = 0, shotsFaced = 0, saves = 0;
    int32_t rating = 6;
    int32_t bookingMinute = 0;
    int32_t sendingOffMinute = 0;
    uint8_t secondBooking = 0;
    uint8_t injured = 0;
    uint8_t marked = 0;
    int32_t offMinute = 0;
    int32_t onMinute = 0;
    int32_t startSlot = 0;
    int32_t slot = 0;
    int8_t positionCode = 0;
    int32_t condition = 0;
    int32_t side = -1;
    int8_t actionSubStep = -1;
    int8_t holdCount = -1;
    uint8_t hasBall = 0;
    int32_t duelKind = -1;
    uint8_t duelResolved = 0;
};
