#pragma once
// Match statistics of players: one season slot or one career-history entry (`stats`), running
// career totals (`memoryStats`), a player's condition and rating marks (`plAddRatings`, from the
// club's team details), and one goal of a played match (`matchGoal`).

#include <cstdint>

#include "model/qvBaseObject.h"

// A rating total per rated match in thousandths, cut to the thousandth below: the pages round it
// half up to two decimals (formatThousandths), which from the exact fraction gives 163 / 40 as 4.08,
// where a float's quotient can fall a thousandth short; 0 when no match is rated.
int64_t averageThousandths(int64_t total, int64_t matches);

class stats {
public:
    stats() = default;
    stats(const stats&) = delete;
    stats& operator=(const stats&) = delete;

    // One record in the layout its own history flag selects: a history entry carries the fee,
    // season, club and markers, a season slot the wins and draws.
    bool read(recordReader& in);
    // Passes over one record in either layout, with the reads and checks read makes.
    static void skip(recordReader& in);
    // Back to the constructed record (counters 0, fee and club -1, no links).
    void reset() { *this = stats(); }

    int32_t getAppearances() const { return appearances; }
    int32_t getSubAppearances() const { return subAppearances; }
    int32_t getGoals() const { return goals; }
    int32_t getAssists() const { return assists; }
    int32_t getManOfTheMatch() const { return manOfTheMatch; }
    int32_t getBookings() const { return bookings; }
    int32_t getSendingsOff() const { return sendingsOff; }
    int32_t getRatingTotal() const { return ratingTotal; }
    int32_t getRatedMatches() const { return ratedMatches; }
    int32_t getWins() const { return wins; }
    int32_t getDraws() const { return draws; }
    bool isHistoryEntry() const { return historyFlag != 0; }
    int32_t getClubId() const { return clubId; }
    // Thousands; 0 free transfer, -103 loan, -99 no transfer.
    int32_t getTransferFee() const { return transferFee; }
    int32_t getSeason() const { return season; }
    bool getFirstMarker() const { return firstMarker; }
    bool getSecondMarker() const { return secondMarker; }

    // Rating total per rated match in thousandths, as the pages show it (averageThousandths).
    int64_t getAverageThousandths() const { return averageThousandths(ratingTotal, ratedMatches); }
    // Adds the nine counters of other, each wrapping in its own width; wins and draws stay.
    void add(const stats& other);
    void clearCounters();

    // Career page layout: the fee and markers of the entry before this one, and a back link (a
    // reversed view of a const history, see reverseStatsChain).
    int32_t shownFee = 0;
    uint8_t shownFirstMarker = 0;
    uint8_t shownSecondMarker = 0;
    mutable const stats* secondLink = nullptr;

    stats* next = nullptr;

    static constexpr int32_t loanFee = -103;
    static constexpr int32_t noTransferFee = -99;

private:
    stats& operator=(stats&&) = default;

    uint8_t appearances = 0;
    uint8_t subAppearances = 0;
    uint8_t ratedMatches = 0;
    int16_t goals = 0;
    int16_t assists = 0;
    uint8_t manOfTheMatch = 0;
    int16_t bookings = 0;
    uint8_t sendingsOff = 0;
    int16_t ratingTotal = 0;
    uint8_t wins = 0;
    uint8_t draws = 0;
    uint8_t historyFlag = 0;
    int32_t transferFee = -1;
    uint8_t season = 0;
    int16_t clubId = -1;
    bool firstMarker = false;
    bool secondMarker = false;
};

// Deletes a chain of stats linked through next; returns null.
stats* freeStatsChain(stats* first);

class memoryStats {
public:
    memoryStats() = default;
    void add(const stats& record);
    int64_t getAverageThousandths() const { return averageThousandths(ratingTotal, ratedMatches); }

    int32_t appearances = 0;
    int32_t subAppearances = 0;
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t manOfTheMatch = 0;
    int32_t bookings = 0;
    int32_t sendingsOff = 0;
    int32_t unusedA = 0;
    int32_t unusedB = 0;
    int32_t ratedMatches = 0;
    int32_t ratingTotal = 0;
};

// A player's condition (0-100 each) and his row of rating marks, from the club's team details.
class plAddRatings : public qvBaseObject {
public:
    plAddRatings();
    bool read(recordReader& in);

    int32_t getPlayerId() const { return playerId; }
    int32_t getFitness() const { return fitness; }
    int32_t getMorale() const { return morale; }
    int32_t getAdaptation() const { return adaptation; }
    int32_t getMarkCount() const { return markCount; }
    // n 0-3; 0 outside.
    int32_t getMarkKind(int32_t n) const;

    static constexpr int32_t maxMarks = 8;

private:
    int32_t playerId = 0;
    uint8_t fitness = 100;
    uint8_t morale = 100;
    uint8_t adaptation = 100;
    uint8_t unusedA = 0;
    uint8_t unusedB = 0;
    uint8_t markCount = 4;
    int32_t markKinds[4] = {0, 0, 0, 0};
    bool flags[8] = {false, false, false, false, true, true, true, true};
};

// The first attached ratings of that player in a chain of plAddRatings, or null.
plAddRatings* findAddedRatingsById(qvBaseObject* chain, int32_t playerId);

class matchGoal {
public:
    matchGoal() = default;
    matchGoal(const matchGoal&) = delete;
    matchGoal& operator=(const matchGoal&) = delete;

    bool read(recordReader& in);

    // 0 home, 1 away.
    int32_t getSide() const { return side; }
    // A negative id is a youth player of the reserves (down to -9905099); smaller ones are the
    // numbered placeholders of a replay.
    int32_t getScorerId() const { return scorerId; }
    int32_t getMinute() const { return minute; }

    matchGoal* next = nullptr;

private:
    uint8_t side = 0;
    int32_t scorerId = 0;
    uint8_t minute = 0;
};
