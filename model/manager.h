#pragma once
// A manager of the game world from the managers file "MQVF.RFC": the club he runs, when he was
// appointed, his career record and his honours.

#include <cstdint>
#include <string>

#include "model/recordReader.h"

class gameInfo;
class honours;

class manager {
public:
    manager() = default;
    ~manager();
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;

    // Reads one record, releasing what the manager held first; false when it could not be read
    // whole (the reader has failed).
    bool read(recordReader& in);
    // The placeholder the store makes when the managers file has no manager for the own club.
    void set(int32_t id, const std::string& name, int32_t nation, int32_t clubId, int32_t appointedWeek,
             int32_t appointedSeason);

    int32_t getId() const { return id; }
    const std::string& getName() const { return name; }
    int32_t getNation() const { return nation; }
    int32_t getClubId() const { return clubId; }
    int32_t getAppointedWeek() const { return appointedWeek; }
    int32_t getAppointedSeason() const { return appointedSeason; }
    int32_t getTransferSpending() const { return transferSpending; }
    int32_t getTransferIncome() const { return transferIncome; }
    int32_t getGames() const { return games; }
    int32_t getWins() const { return wins; }
    int32_t getDraws() const { return draws; }
    int32_t getLosses() const;
    int32_t getGoalsFor() const { return goalsFor; }
    int32_t getGoalsAgainst() const { return goalsAgainst; }
    int32_t getHonoursCount() const { return honoursCount; }
    const honours* getHonours() const { return honoursList; }

    // Goals per game in thousandths and percentages of games, in integers, truncated; 0 without
    // games.
    int32_t getGoalsForAverage() const;
    int32_t getGoalsAgainstAverage() const;
    int32_t getWinPercentage() const;
    int32_t getDrawPercentage() const;
    // Whole months from his appointment to the given week (a season counted as twelve months), 0
    // when he was appointed that week or later, or the season has no weeks.
    int32_t getMonthsInCharge(int32_t week, int32_t season, int32_t weeksPerSeason) const;

    // Filled by the pages that list managers (never in the file): the names of his club and of its
    // league, and the league's id (-1 none).
    std::string listClubName;
    std::string listLeagueName;
    int32_t listLeagueId = -1;

    // Lists of managers (the search results) are chained through this link.
    manager* next = nullptr;

private:
    void release();

    int32_t id = -1;
    std::string name;
    int16_t nation = 0;
    int32_t clubId = 0;
    uint8_t appointedWeek = 0;
    int32_t appointedSeason = 0;
    int32_t transferSpending = 0;
    int32_t transferIncome = 0;
    int32_t kept = 0;
    int32_t games = 0;
    int32_t wins = 0;
    int32_t draws = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    uint8_t honoursCount = 0;
    honours* honoursList = nullptr;
};

// The first manager of the game's managers file with that id, or null (also for a missing file
// or when the file is damaged before him). The caller owns the result.
manager* readManagerById(const gameInfo& info, int32_t id);
