#pragma once
// The two files the server sends during sign-up into the working folder: "QVAVT.RFC", every team
// of every game with its status, and "QVGO.RFC", every game with its season, week and leagues.
// Records follow each other to the end of the file; a record cut short ends the list before it.

#include <cstdint>
#include <string>

#include "model/recordReader.h"

class rfc_liste;

class availableTeams {
public:
    availableTeams() = default;
    availableTeams(const availableTeams&) = delete;
    availableTeams& operator=(const availableTeams&) = delete;

    // One team; false when it could not be read whole (the reader has failed).
    bool read(recordReader& in);

    const std::string& getName() const { return name; }
    int32_t getGameNumber() const { return gameNumber; }
    int32_t getClubId() const { return clubId; }
    int32_t getNationId() const { return nationId; }
    int32_t getDivision() const { return division; }
    // 'A' when a new user may take the team.
    char getStatus() const { return static_cast<char>(status); }
    bool isAvailable() const { return status == 'A'; }
    // n 0-1: the two values the client keeps without using; 0 for another n.
    int32_t getFurtherValue(int32_t n) const { return n == 0 || n == 1 ? further[n] : 0; }

    availableTeams* next = nullptr;

private:
    std::string name;
    int32_t gameNumber = -1;
    int32_t clubId = -1;
    int16_t nationId = 0;
    uint8_t division = 0;
    uint8_t status = 'A';
    int32_t further[2] = {0, 0};
};

// Every team of the file in file order, or with availableOnly the teams of status 'A'; a file that
// cannot be opened gives none.
availableTeams* loadAvailableTeams(const std::string& path, bool availableOnly, loadReport* report = nullptr);
// The teams of one game and nation (and status 'A' with availableOnly), in file order.
availableTeams* loadAvailableTeamsOfCountry(const std::string& path, int32_t gameNumber, int32_t nationId,
                                            bool availableOnly, loadReport* report = nullptr);
// Returns null.
availableTeams* freeAvailableTeams(availableTeams* head);
int32_t countAvailableTeams(const availableTeams* head);
int32_t countAvailableTeamsInGame(const availableTeams* head, int32_t gameNumber);
int32_t countAvailableTeamsInCountry(const availableTeams* head, int32_t gameNumber, int32_t nationId);

class gameOverview {
public:
    gameOverview() = default;
    ~gameOverview();
    gameOverview(const gameOverview&) = delete;
    gameOverview& operator=(const gameOverview&) = delete;

    // One game with its leagues, then its country list; false when it could not be read whole.
    bool read(recordReader& in);

    const std::string& getName() const { return name; }
    int32_t getGameNumber() const { return gameNumber; }
    int32_t getSeason() const { return season; }
    int32_t getWeek() const { return week; }

    // League entries in file order: first number the nation id, second the division, first text
    // the league's name.
    const rfc_liste* getLeagues() const { return leagues; }
    // One entry per nation in the order of its first league: first number the nation id, second
    // the number of its divisions.
    const rfc_liste* getCountries() const { return countries; }
    int32_t countCountries() const;
    int32_t countDivisions() const;
    // Rebuilds the country list from the league list.
    void buildCountryList();
    // The league of that nation and division (a team's division name), or null.
    const rfc_liste* findLeague(int32_t nationId, int32_t division) const;

    // Filled by the sign-up page.
    int32_t getAvailableTeamCount() const { return availableTeamCount; }
    void setAvailableTeamCount(int32_t n) { availableTeamCount = n; }

    gameOverview* next = nullptr;

private:
    void release();

    std::string name;
    int32_t gameNumber = -1;
    int32_t season = -1;
    int32_t week = -1;
    rfc_liste* leagues = nullptr;
    rfc_liste* countries = nullptr;
    int32_t availableTeamCount = 0;
};

// Every game of the file in file order; null when the file cannot be opened or holds no whole record.
gameOverview* loadGameOverviews(const std::string& path, loadReport* report = nullptr);
// Returns null.
gameOverview* freeGameOverviewList(gameOverview* head);
int32_t countGameOverviews(const gameOverview* head);
