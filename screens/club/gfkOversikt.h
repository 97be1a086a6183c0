#pragma once
// The club overview (101, also 191): the shown club at a glance in fourteen panels: club and
// stadium facts, squad summary, league position, kit, overall and league records, recent form,
// the last and next match, the three leader lists and the win percentage. Names and panels link
// to the manager, the players, the competitions, the opponents and the match facts.
#include <cstdint>
#include <memory>
#include <string>

#include "screens/club/gfkLag.h"

class fixtures;
class gfkDrakt;
class pieChart;
class turnering;

class gfkOversikt : public gfkLag {
public:
    // One row of a leader list as shown.
    struct leaderRow {
        int32_t playerId = 0;
        std::string name;
        int32_t value = 0;
    };

    gfkOversikt();
    ~gfkOversikt() override;

    int getWinPercent() const { return winPercent; }
    int getSquadCount() const { return squadCount; }
    const fixtures* getNextFixture() const { return nextFixture; }
    const fixtures* getLastFixture() const { return lastFixture; }

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedOnClub(int x, int y) override;
    void hoverClub(int which, int x, int y) override;

private:
    void buildFixtures();
    void drawPanels(int pass);
    void drawRecords(int pass);
    void drawMatches(int pass);
    void drawLeaders(int pass);
    void drawSummary(int pass);

    std::unique_ptr<gfkDrakt> opponentKit;
    std::unique_ptr<gfkDrakt> clubKit;
    std::unique_ptr<pieChart> winChart;
    std::string managerText;
    bool managerLinked = false;
    int managerFont = 3;
    fixtures* nextFixture = nullptr;   // borrowed from the store's fixture list
    fixtures* lastFixture = nullptr;
    turnering* shownLeague = nullptr;  // borrowed
    int winPercent = 0;
    int squadCount = 0;
    int32_t averageAge = 0;     // thousandths
    int32_t averageRating = 0;  // thousandths
    int32_t averageWage = 0;

    // Texts worked out once.
    std::string foundedText, capacityText, positionText, formGoalsText, winText, cityText, stadiumText;
    leaderRow leaders[3][5];
    int leaderCount[3] = {0, 0, 0};
    std::string lastLabel, lastHome, lastAway, lastVenue;
    bool lastAtHome = true;
    bool lastOpponentLinked = false;
    int32_t lastOpponentId = -1;
    std::string nextLabel, nextOpponent;
    bool nextOpponentAttached = false;
    int32_t nextOpponentId = -1;
};
