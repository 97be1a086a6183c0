#pragma once
// The match schedule "MSCH.RFC": the game week in which each round of each competition is played.

#include <cstdint>

#include "model/qvBaseObject.h"

class gameInfo;

class kampOppsett : public qvStreamObject {
public:
    // Competition id of the reserves league.
    static const int32_t reservesLeagueId = 9870005;

    kampOppsett() = default;
    kampOppsett(int32_t week, int32_t competitionId, int32_t round, bool allClubs,
                int32_t secondCompetitionId = -1);

    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;

    int32_t getWeek() const { return week; }
    int32_t getCompetitionId() const { return competitionId; }
    int32_t getRound() const { return round; }
    bool isForAllClubs() const { return allClubs != 0; }
    // -1 when the entry applies to no second competition.
    int32_t getSecondCompetitionId() const { return secondCompetitionId; }

private:
    int8_t week = 0;
    int32_t competitionId = 0;
    int8_t round = 0;
    uint8_t allClubs = 0;
    uint8_t hasSecondCompetition = 0;
    int32_t secondCompetitionId = -1;
};

// Every entry of the game's "MSCH.RFC" in file order; a missing file gives an empty schedule,
// a damaged one the entries before the damage (the report tells which).
kampOppsett* readScheduleList(const gameInfo& info, loadReport* report = nullptr);
// The highest round of the competition among the entries whose week lies before the given week;
// 0 when none.
int32_t highestScheduledRound(const kampOppsett* list, int32_t competitionId, int32_t week);
