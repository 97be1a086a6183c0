#pragma once
// The club record of the clubs file "TQVF.RFC" with the small records that travel inside it: the
// cup entries (cupDeltakelse), the honours, the kit (drakt), the current season's statistics and
// one statistics row per past season (lagstats).

#include <cstdint>
#include <memory>
#include <string>

#include "model/lagstats.h"
#include "model/recordReader.h"

class gameInfo;

// One cup entry of a club: three bytes the client keeps and does not interpret.
class cupDeltakelse {
public:
    bool read(recordReader& in);
    // n 0-2 in file order; 0 for another n.
    int32_t getValue(int32_t n) const { return n >= 0 && n < 3 ? values[n] : 0; }

    cupDeltakelse* next = nullptr;

private:
    uint8_t values[3] = {255, 0, 255};
};

class honours {
public:
    bool read(recordReader& in);
    int32_t getSeason() const { return season; }
    int32_t getCompetitionId() const { return competitionId; }
    bool isWon() const { return won != 0; }

    honours* next = nullptr;

private:
    uint8_t season = 255;
    uint8_t competitionId = 255;
    uint8_t won = 0;
};

// count honours in file order (three bytes each); null and a failed reader on damage.
honours* readHonoursList(recordReader& in, int32_t count);
void freeHonoursList(honours* head);

// A kit: the pattern code and seven RGB colour slots (25 bytes with three kept option bytes).
class drakt {
public:
    static const int32_t slots = 7;

    drakt();
    bool read(recordReader& in);
    int32_t getPattern() const { return pattern; }
    // 0 for a slot outside 0-6 or a component outside 0-2.
    int32_t getColour(int32_t slot, int32_t component) const;
    void setColour(int32_t slot, uint8_t red, uint8_t green, uint8_t blue);
    int32_t getOption(int32_t n) const { return n >= 0 && n < 3 ? options[n] : 0; }
    void copyFrom(const drakt& other);

private:
    uint8_t pattern = 1;
    uint8_t colours[slots][3];
    uint8_t options[3];
};

class lag {
public:
    // Kinds of the running sequences and of their records, in file order.
    enum runKind {
        runWin = 1, runDraw, runLosing, runUnbeaten, runWinless, runGoalscoring, runWithoutScoring,
        runCleanSheet
    };
    // Record matches, in file order.
    enum recordMatchKind {
        biggestHomeWin = 1, heaviestHomeDefeat, biggestAwayWin, heaviestAwayDefeat, highestAggregate
    };
    // The six player records, in file order.
    enum playerRecordKind {
        mostGoalsOverall = 1, mostGoalsSeason, mostGoalsMatch, mostAppearances, mostConsecutiveAppearances,
        mostConsecutiveScoring
    };

    lag();
    ~lag();
    lag(const lag&) = delete;
    lag& operator=(const lag&) = delete;

    // Reads one club record, releasing what the record held first. False when the record could
    // not be read whole (the reader has failed); the record is then not to be kept.
    bool read(recordReader& in);

    int32_t getId() const { return id; }
    const std::string& getAltName() const { return altName; }
    const std::string& getName() const { return name; }
    const std::string& getCity() const { return city; }
    int32_t getFounded() const { return founded; }
    const std::string& getStadiumName() const { return stadiumName; }
    int32_t getStadiumCapacity() const { return stadiumCapacity; }
    int32_t getAverageAttendance() const { return averageAttendance; }
    const std::string& getStoredManagerName() const { return storedManagerName; }
    int32_t getManagerId() const { return managerId; }
    bool hasManager() const { return managerId != -1; }
    int32_t getColourIndex() const { return colourIndex; }
    int32_t getKitColourSlot() const { return kitColourSlot; }
    int32_t getLeagueId() const { return leagueId; }
    int32_t getLeagueDivision() const { return leagueDivision; }
    int32_t getLeaguePosition() const { return leaguePosition; }
    int32_t getBalance() const { return balance; }
    int32_t getTransferSpending() const { return transferSpending; }
    int32_t getTransferIncome() const { return transferIncome; }
    int32_t getHighestLeaguePosition() const { return highestLeaguePosition; }
    int32_t getLowestLeaguePosition() const { return lowestLeaguePosition; }
    int32_t getHistoryCount() const { return historyCount; }

    // The colour of the kit slot that stands for the club: 255 for slot -1, 0 for slot -2.
    int32_t getKitColour(int32_t component) const;
    // The highest fee the board lets the club offer (thousands).
    int32_t getMaxSigningFee() const;
    int32_t getWageLimit(int32_t base) const;

    int32_t getCleanSheets() const { return seasonCounters[0]; }
    int32_t getFailedToScore() const { return seasonCounters[1]; }
    int32_t getScoredFirst() const { return seasonCounters[2]; }
    int32_t getOpponentScoredFirst() const { return seasonCounters[3]; }

    // Length in matches of a running sequence; block 1 selects the second block of runs, 2 the
    // third, anything else the first (the current sequences).
    int32_t getRunLength(int32_t kind, int32_t blockSelector) const;
    // Part 1 the length, 2-5 from-season, from-week, to-season, to-week.
    int32_t getRunRecord(int32_t kind, int32_t part) const;
    // Part 1 the club's goals, 2 the opponent's, 3 the opponent id, 4 the stamp.
    int32_t getRecordValue(int32_t type, int32_t part) const;

    int32_t getMostGoalsOverallPlayer() const { return playerRecords[0].playerId; }
    int32_t getMostGoalsSeasonPlayer() const { return playerRecords[1].playerId; }
    int32_t getMostGoalsMatchPlayer() const { return playerRecords[2].playerId; }
    int32_t getMostAppearancesPlayer() const { return playerRecords[3].playerId; }
    int32_t getMostConsecutiveAppearancesPlayer() const { return playerRecords[4].playerId; }
    int32_t getMostConsecutiveScoringPlayer() const { return playerRecords[5].playerId; }
    // The goals or count of a player record (kind 1-6); 0 for another kind.
    int32_t getRecordHolderCount(int32_t kind) const;
    int32_t getMostGoalsSeasonNumber() const { return mostGoalsSeasonNumber; }
    int32_t getMostGoalsMatchStamp() const { return mostGoalsMatchStamp; }
    int32_t getMostGoalsMatchOpponent() const { return mostGoalsMatchOpponent; }

    // Kind 1 the record sale, any other kind the record purchase.
    int32_t getRecordTransferPlayer(int32_t kind) const { return transferRecord(kind).playerId; }
    int32_t getRecordTransferClub(int32_t kind) const { return transferRecord(kind).clubId; }
    int32_t getRecordTransferFee(int32_t kind) const { return transferRecord(kind).fee; }
    int32_t getRecordTransferStamp(int32_t kind) const { return transferRecord(kind).stamp; }

    // Goals per match of the current season, in thousandths (integer arithmetic); 0 before the
    // first match.
    int32_t getGoalsForAverage() const;
    int32_t getGoalsAgainstAverage() const;

    void clearSeasonStats();

    const lagstats* getCurrentStats() const { return currentStats.get(); }
    const lagstats* getHistory() const { return history; }
    const honours* getHonours() const { return honoursList; }
    const cupDeltakelse* getCups() const { return cups; }
    const drakt* getKit() const { return kit.get(); }
    drakt* getKit() { return kit.get(); }
    // The 50 bytes of the settings block, kept as they stand.
    const uint8_t* getSettingsBlock() const { return settings; }
    static const int32_t settingsBlockSize = 50;

    // The text a list page shows beside the club (the search page puts the league's name here).
    const std::string& getListText() const { return listText; }
    void setListText(const std::string& text) { listText = text; }

    // Sequential scan of an open clubs file for the clubs of an id list (see lag.cpp).
    void startIdScan(bool freshRead);
    int32_t scanForIdList(recordReader& in, const int32_t* ids, int32_t count);
    int32_t scanForTenIds(recordReader& in, const int32_t ids[10]);
    // Offset in the file of the record the scan has loaded.
    int64_t getFilePosition() const { return filePosition; }

    lag* next = nullptr;

private:
    struct recordMatch {
        int32_t opponentId = -1;
        uint8_t goals = 255;
        uint8_t opponentGoals = 255;
        int16_t stamp = -1;
    };
    struct recordTransfer {
        int32_t playerId = -1;
        int32_t clubId = -1;
        int32_t fee = 0;
        int16_t stamp = -1;
    };
    struct playerRecord {
        int32_t playerId = -1;
        int16_t count = 0;
    };

    void release();
    const recordTransfer& transferRecord(int32_t kind) const { return kind == 1 ? recordSale : recordPurchase; }

    int32_t id = 0;
    std::string altName, name, city;
    int16_t founded = -1;
    std::string stadiumName;
    int32_t stadiumCapacity = -1;
    int32_t averageAttendance = 0;
    std::string storedManagerName;
    int32_t managerId = -1;
    uint8_t colourIndex = 7;
    int8_t kitColourSlot = -1;
    int16_t leagueId = 0;
    uint8_t leagueDivision = 0;
    uint8_t leaguePosition = 1;
    int32_t balance = 0;
    int32_t transferSpending = 0;
    int32_t transferIncome = 0;
    int32_t runs[3][8];
    int16_t runRecordLength[8];
    int32_t runRecordSpan[8];
    recordMatch recordMatches[5];
    recordTransfer recordPurchase, recordSale;
    uint8_t highestLeaguePosition = 255;
    uint8_t lowestLeaguePosition = 255;
    int16_t seasonCounters[4];
    playerRecord playerRecords[6];
    int16_t keptRecordValues[4][2];     // the two kept int16 of the overall, appearance and run records
    uint8_t mostGoalsSeasonNumber = 0;
    int32_t mostGoalsMatchOpponent = -1;
    int16_t mostGoalsMatchStamp = -1;
    uint8_t settings[settingsBlockSize];
    uint8_t cupCount = 0;
    cupDeltakelse* cups = nullptr;
    uint8_t honoursCount = 0;
    honours* honoursList = nullptr;
    std::unique_ptr<drakt> kit;
    std::unique_ptr<lagstats> currentStats;
    uint8_t historyCount = 0;
    lagstats* history = nullptr;

    int32_t matchCount = 0;
    bool freshRead = false;
    bool loaded = false;
    int64_t filePosition = 0;
    std::string listText;
};

// The part of a run record's span: 1 the length, 2 from-season, 3 from-week, 4 to-season,
// 5 to-week; 0 for another part. span = fromSeason x 1000000 + fromWeek x 10000 + toSeason x 100 + toWeek.
int32_t sequenceRecordPart(int32_t length, int32_t span, int32_t part);

// The name of the club's manager from the managers file; when the club has none (or the file
// does not know him) the club's stored manager name with useStoredName set, else "-".
std::string clubManagerDisplayName(const lag* club, const gameInfo& info, bool useStoredName);
