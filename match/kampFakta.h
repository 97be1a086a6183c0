#pragma once
// The statistics of both sides of one match: shots, woodwork, corners, free kicks, penalties,
// offsides, restarts, cards, and the shares of possession and of play in each third. The
// played-match files carry it in a 26-byte form; the replay keeps one that its events fill.
#include <cstdint>

class recordReader;
class recordWriter;

class kampFakta {
public:
    // Getters take side 1 (home) or 2 (away) and give -1 for any other value.
    int32_t getShotsOnTarget(int32_t side) const { return pick(side, homeShotsOnTarget, awayShotsOnTarget); }
    int32_t getShotsOffTarget(int32_t side) const { return pick(side, homeShotsOffTarget, awayShotsOffTarget); }
    int32_t getWoodwork(int32_t side) const { return pick(side, woodwork[0], woodwork[1]); }
    int32_t getCorners(int32_t side) const { return pick(side, corners[0], corners[1]); }
    int32_t getFreeKicks(int32_t side) const { return pick(side, freeKicks[0], freeKicks[1]); }
    int32_t getPenalties(int32_t side) const { return pick(side, penalties[0], penalties[1]); }
    int32_t getOffsides(int32_t side) const { return pick(side, offsides[0], offsides[1]); }
    int32_t getOutOfPlayRestarts(int32_t side) const { return pick(side, restarts[0], restarts[1]); }
    int32_t getSendingsOff(int32_t side) const { return pick(side, sendingsOff[0], sendingsOff[1]); }
    int32_t getBookings(int32_t side) const { return pick(side, bookings[0], bookings[1]); }
    int32_t getPossession(int32_t side) const { return pick(side, possessionPercent[0], possessionPercent[1]); }
    int32_t getPossessionSeconds(int32_t side) const { return pick(side, possessionSeconds[0], possessionSeconds[1]); }
    // 1 the home third, 2 the away third, 3 the middle; -1 otherwise.
    int32_t getTerritory(int32_t kind) const;
    // 0 home third, 1 away third, 2 middle third; -1 otherwise.
    int32_t getTerritorySeconds(int32_t kind) const;

    // Counters take side 0 (home) or 1 (away) and ignore any other value, except addShot, which
    // counts for the away side whenever the side is not 0.
    void addShot(int32_t side, bool onTarget);
    void addWoodwork(int32_t side) { bump(woodwork, side); }
    void addCorner(int32_t side) { bump(corners, side); }
    void addFreeKick(int32_t side) { bump(freeKicks, side); }
    void addPenalty(int32_t side) { bump(penalties, side); }
    void addOffside(int32_t side) { bump(offsides, side); }
    void addOutOfPlayRestart(int32_t side);
    void addSendingOff(int32_t side) { bump(sendingsOff, side); }
    void addBooking(int32_t side) { bump(bookings, side); }
    void addPossession(int32_t side, int32_t seconds);
    // Kind 0 home third, 1 away third, 2 middle third; other kinds ignored.
    void addTerritory(int32_t kind, int32_t seconds);

    void computePercentages();
    // Possession: 50 / 50 before anybody has had the ball; else the home share truncated and the
    // away share the rest.
    void computePossession();
    // Territory: all 0 before any zone second; else the two ends truncated and the middle the rest.
    void computeTerritory();

    // The 26-byte file form; its percentages are taken as stored. False when the reader failed.
    bool read(recordReader& in);
    void write(recordWriter& out) const;

private:
    static int32_t pick(int32_t side, int32_t home, int32_t away)
    {
        return side == 1 ? home : side == 2 ? away : -1;
    }
    static void bump(uint8_t counts[2], int32_t side)
    {
        if (side == 0 || side == 1) ++counts[side];
    }

    uint8_t homeShotsOnTarget = 0;
    uint8_t homeShotsOffTarget = 0;
    uint8_t awayShotsOnTarget = 0;
    uint8_t awayShotsOffTarget = 0;
    uint8_t woodwork[2] = {0, 0};
    uint8_t corners[2] = {0, 0};
    uint8_t freeKicks[2] = {0, 0};
    uint8_t penalties[2] = {0, 0};
    uint8_t offsides[2] = {0, 0};
    int32_t restarts[2] = {0, 0};
    int16_t possessionPercent[2] = {0, 0};
    // Home third, middle third, away third.
    int16_t territoryPercent[3] = {0, 0, 0};
    uint8_t sendingsOff[2] = {0, 0};
    uint8_t bookings[2] = {0, 0};
    int32_t possessionSeconds[2] = {0, 0};
    // Home third, middle third, away third.
    int32_t territorySeconds[3] = {0, 0, 0};
};
