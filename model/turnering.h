#pragma once
// A competition of the competitions file "LQVF.RFC": a league (promotion, relegation, legs, wage
// level, rating gradients) or a cup (its format), with its records, six statistics lists and the
// history of past seasons.

#include <cstdint>
#include <memory>
#include <string>

#include "model/gameInfo.h"
#include "model/recordReader.h"

// One entry of a statistics list: a club or a player (by list) and its value.
class tStats {
public:
    bool read(recordReader& in);
    int32_t getId() const { return id; }
    int32_t getValue() const { return value; }

    tStats* next = nullptr;

private:
    int32_t id = -1;
    int16_t value = 0;
};

// One past season. League: coded = the top scorer's player id, second = his club, byte = his
// goals. Cup: second and byte = the final's home and away goals, coded = the shoot-out as
// home x 100 + away, or 99 for a final decided in extra time without penalties.
class tHistory {
public:
    bool read(recordReader& in);
    int32_t getSeason() const { return season; }
    int32_t getWinner() const { return winner; }
    int32_t getRunnerUp() const { return runnerUp; }
    // The shoot-out: side 1 coded / 100, side 2 coded % 100; 0 when coded is 99.
    int32_t getFinalScore(int32_t side) const;
    bool hasNoScore() const { return coded == 99; }
    // Kind 1 the second int32, any other kind the byte value.
    int32_t getByKind(int32_t kind) const { return kind == 1 ? second : byteValue; }
    int32_t getTopScorerId() const { return coded; }
    int32_t getSecondValue() const { return second; }
    int32_t getCount() const { return byteValue; }

    tHistory* next = nullptr;
    // A reversed view of a const history (reverseHistoryChain); never in the file.
    mutable const tHistory* secondLink = nullptr;

private:
    uint8_t season = 0;
    int32_t winner = -1;
    int32_t runnerUp = -1;
    int32_t coded = 0;
    int32_t second = 0;
    uint8_t byteValue = 0;
};

class turnering {
public:
    // The six statistics lists in file order.
    enum statsList {
        highestGoalAverage = 0, mostCleanSheets, formTable, leadingScorers, highestAverageRating,
        allTimeTopScorers, statsListCount
    };

    turnering();
    ~turnering();
    turnering(const turnering&) = delete;
    turnering& operator=(const turnering&) = delete;

    // Reads one record, releasing what the record held first; false when it could not be read
    // whole (the reader has failed).
    bool read(recordReader& in);

    int32_t getId() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getShortName() const { return shortName; }
    const std::string& getAbbreviation() const { return abbreviation; }
    int32_t getNation() const { return nation; }
    bool hasDetails() const { return details != 0; }
    int32_t getTeamCount() const { return teamCount; }
    bool isCup() const { return cup != 0; }
    int32_t getLevel() const { return level; }
    int32_t getCupFormat() const { return cupFormat; }
    int32_t getPrizeMoneyBase() const { return prizeMoneyBase; }
    int32_t getLegs() const { return legs; }
    int32_t getLeagueRoundCount() const { return (teamCount - 1) * legs; }
    // Promotion places are 0 in the top division.
    int32_t getPromotionPlaces() const { return level == 0 ? 0 : promotionPlaces; }
    int32_t getPromotionPlayOffPlaces() const { return level == 0 ? 0 : promotionPlayOffPlaces; }
    int32_t getRelegationPlaces() const { return relegationPlaces; }
    int32_t getRelegationPlayOffPlaces() const { return relegationPlayOffPlaces; }
    int32_t getWageBase() const { return wageLevel * 100; }
    // Leagues with details only; null otherwise.
    const ratingGradients* getRatingGradients() const { return gradients.get(); }

    // Records; club and player ids are -1 when there is no record. Stamps are season x 100 + week.
    int32_t getBiggestWinHomeClub() const { return biggestWin.homeClub; }
    int32_t getBiggestWinAwayClub() const { return biggestWin.awayClub; }
    int32_t getBiggestWinHomeGoals() const { return biggestWin.homeGoals; }
    int32_t getBiggestWinAwayGoals() const { return biggestWin.awayGoals; }
    int32_t getBiggestWinStamp() const { return biggestWin.stamp; }
    int32_t getHighestAggregateHomeClub() const { return highestAggregate.homeClub; }
    int32_t getHighestAggregateAwayClub() const { return highestAggregate.awayClub; }
    int32_t getHighestAggregateHomeGoals() const { return highestAggregate.homeGoals; }
    int32_t getHighestAggregateAwayGoals() const { return highestAggregate.awayGoals; }
    int32_t getHighestAggregateStamp() const { return highestAggregate.stamp; }
    int32_t getMostGoalsPlayer() const { return mostGoalsPlayer; }
    int32_t getMostGoalsClub() const { return mostGoalsClub; }
    int32_t getMostGoalsOpponent() const { return mostGoalsOpponent; }
    int32_t getMostGoalsCount() const { return mostGoalsCount; }
    int32_t getMostGoalsStamp() const { return mostGoalsStamp; }
    int32_t getMostPointsClub() const { return seasonRecords[0].club; }
    int32_t getMostPointsValue() const { return seasonRecords[0].value; }
    int32_t getMostPointsSeason() const { return seasonRecords[0].season; }
    int32_t getFewestPointsClub() const { return seasonRecords[1].club; }
    int32_t getFewestPointsValue() const { return seasonRecords[1].value; }
    int32_t getFewestPointsSeason() const { return seasonRecords[1].season; }
    int32_t getMostGoalsScoredClub() const { return seasonRecords[2].club; }
    int32_t getMostGoalsScoredValue() const { return seasonRecords[2].value; }
    int32_t getMostGoalsScoredSeason() const { return seasonRecords[2].season; }
    int32_t getMostGoalsConcededClub() const { return seasonRecords[3].club; }
    int32_t getMostGoalsConcededValue() const { return seasonRecords[3].value; }
    int32_t getMostGoalsConcededSeason() const { return seasonRecords[3].season; }
    int32_t getFewestGoalsConcededClub() const { return seasonRecords[4].club; }
    int32_t getFewestGoalsConcededValue() const { return seasonRecords[4].value; }
    int32_t getFewestGoalsConcededSeason() const { return seasonRecords[4].season; }

    // A statistics list (null when empty or for another kind) and its count.
    const tStats* getStatsList(int32_t kind) const;
    int32_t getStatsCount(int32_t kind) const;
    // Oldest season first.
    const tHistory* getHistory() const { return history; }
    int32_t getHistoryCount() const { return historyCount; }
    // The winner of the latest season of the history (the first of equal seasons); -1 without.
    int32_t getLatestWinner() const;

    // count entries in file order; null and a failed reader on damage.
    static tStats* readStatsList(int32_t count, recordReader& in);
    static void freeStatsList(tStats* head);
    void freeStatsLists();

    turnering* next = nullptr;

private:
    struct matchRecord {
        int32_t homeClub = -1;
        int32_t awayClub = -1;
        uint8_t homeGoals = 0;
        uint8_t awayGoals = 0;
        int16_t stamp = 0;
    };
    struct seasonRecord {
        int32_t club = -1;
        uint16_t value = 0;
        uint8_t season = 0;
    };

    void release();
    static void readMatchRecord(recordReader& in, matchRecord& r);
    bool readStats(recordReader& in, statsList kind);

    int32_t id = -1;
    std::string name, shortName, abbreviation;
    int32_t nation = -1;
    uint8_t details = 0;
    uint8_t formatByte = 0;
    uint16_t teamCount = 0;
    int16_t prizeMoneyBase = 0;
    uint8_t secondFormatByte = 0;
    uint8_t cup = 0;
    uint8_t legs = 2;
    uint8_t level = 255;
    uint8_t promotionPlaces = 0;
    uint8_t promotionPlayOffPlaces = 0;
    uint8_t relegationPlaces = 0;
    uint8_t relegationPlayOffPlaces = 0;
    uint8_t furtherBytes[2] = {0, 0};
    int16_t wageLevel = 0;
    std::unique_ptr<ratingGradients> gradients;
    uint8_t cupFormat = 255;
    matchRecord biggestWin;
    matchRecord highestAggregate;
    int32_t mostGoalsPlayer = -1;
    int32_t mostGoalsClub = -1;
    int32_t mostGoalsOpponent = -1;
    uint16_t mostGoalsCount = 0;
    uint16_t mostGoalsStamp = 0;
    seasonRecord seasonRecords[5];
    tStats* stats[statsListCount] = {};
    int32_t statsCounts[statsListCount] = {};
    uint8_t historyCount = 0;
    tHistory* history = nullptr;
};
