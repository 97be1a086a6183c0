#pragma once
// The match facts page (700): the facts of one played match, the store's current match. The score
// with extra time and the aggregate, away-goals and penalty decisions, the scorers with their
// minutes, both line-ups with ratings, cards and substitutions, the match statistics and the
// action areas. Names of players, scorers and clubs lead to their pages. Pages that list played
// matches open it through minne::showMatchFacts; the reserves' last-match page embeds it as its
// child with its top moved down.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class gfkDrakt;
class lag;
class match;
class rfc_lineUp;

class gfkMatchFacts : public pageForm {
public:
    gfkMatchFacts();
    ~gfkMatchFacts() override;

    // y of the score line (40 on its own page); before activate.
    void setTop(int y) { top = y; }
    void activate() override;
    // The store's current match replaced under the page (a list routing to the page it is on)
    // builds the page again before it draws.
    void preDraw() override;

    // The file did not open or the match is not in it.
    bool isUnavailable() const;
    // The club (home or away) that won, or null.
    const lag* getWinner() const;
    // The decision lines under the scorers ("3-3 on aggregate", "X win 4-3 on penalties"), and
    // the row of the goal block the first stands in (0: none).
    const std::vector<std::string>& getDecisionLines() const { return decisionLines; }
    int getDecisionRow() const { return decisionRow; }
    int getGoalRows() const { return goalRows; }
    const std::string& getCompetitionName() const { return competitionName; }
    // The name shown for a goal record (in file order) or a line-up row of side 1 (home) or 2;
    // empty when the player has no name.
    std::string getScorerName(int goal) const;
    std::string getLineupName(int side, int row) const;

protected:
    void drawPage(int pass) override;
    int pressed(int id, int value) override;

private:
    // A name with its page: a player (a negative id names a youth player) or a club.
    struct nameLink {
        int32_t playerId;
        int32_t clubId;
    };

    void readNames();
    void buildDecisions();
    void addLinks();
    void addLink(const std::string& name, int x, int top, int width, int height, nameLink target);
    int lineupTop() const;
    void drawHeader(int pass) const;
    void drawScorers(int pass) const;
    void drawLineups(int pass) const;
    void drawLineupRow(int pass, const rfc_lineUp& entry, int side, int row) const;
    void drawMatchStats(int pass) const;
    // The name in a row: its text, or "Player No. " and the shirt number.
    std::string shownName(const std::optional<std::string>& name, int32_t shirtNumber) const;

    void reset();

    const match* facts = nullptr;    // the store's current match
    uint32_t loadsSeen = 0;          // minne::currentMatchLoads when facts was taken
    lag* homeClub = nullptr;         // borrowed
    lag* awayClub = nullptr;
    // The kit colour that rings and labels a side's discs on its club colour, made readable.
    int discSecond[2][3] = {};
    std::string competitionName;
    std::unique_ptr<gfkDrakt> homeKit, awayKit;
    std::vector<std::optional<std::string>> scorerNames;   // one per goal record
    std::vector<std::optional<std::string>> lineupNames[2];  // home, away
    std::vector<std::string> decisionLines;
    std::vector<nameLink> links;  // by item id - firstLink
    int top = 40;
    int goalRows = 3;
    int decisionRow = 0;
    int starRow = -1;   // 1-based
    int starSide = -1;  // 1 home, 2 away
    int reservesWidth = 0;
    std::string clubNames[2];  // home, away: cut short of the kits, "-" for a club not in the game
};
