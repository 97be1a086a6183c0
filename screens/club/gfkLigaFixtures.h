#pragma once
// Results and fixtures of the league area (page codes 403 and 404): the matches of one round of
// the current competition, opening on the last round played (Results) or the next round to be
// played (Fixtures), stepping through the rounds with "Previous" and "Next". A league's
// play-off rounds (stored from round 91, and those of a competition the schedule lets the league
// host) follow its last round under their play-off names; a European competition's group rounds
// show a "Group " heading before every two matches. Club names open the club pages and the
// score of a played match its match facts (700).
//
// Embedded (the friendlies pages' results and fixtures), the page lists the game's friendlies
// and steps by week instead of by round: from one week with friendlies to the next such week, as
// most weeks have none (a league's rounds follow one another, and a gap among them is shown).
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkSerie.h"

class fixtures;
class rowScroller;

class gfkLigaFixtures : public gfkSerie {
public:
    enum mode { resultsMode = 0, fixturesMode = 1 };

    explicit gfkLigaFixtures(int mode);
    ~gfkLigaFixtures() override;

    // x of the list's texts and the top of its title band below the window top (an embedding
    // page sets 60 and 115 before activation).
    void setListPosition(int x, int top);

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // For tests: the rounds as scanned (-1 none), and the rows of the round shown.
    int getShownRound() const { return shownRound; }
    int getFirstRound() const { return firstRound; }
    int getLastRound() const { return lastRound; }
    int getNextRound() const { return nextRound; }
    int getRowCount() const { return int(lines.size()); }

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct matchRow {
        fixtures* match = nullptr;
        int round = 0;
        bool played = false;
        bool homeLinked = false, awayLinked = false;
        std::string home, away;     // names, or placeholder texts
        int homeWidth = 0, awayWidth = 0;
        std::string homeGoals, awayGoals, aggregate;
        int iconCell = -1;          // extra time or penalties, beside the winner
        bool iconAtHome = false;
    };
    struct line {
        bool heading;
        int index;  // a heading: its number (from 1); a match: its row
    };
    // What a point in a match line is on.
    enum cell { noCell, homeCell, awayCell, scoreCell };

    void loadMatches();
    void scanRounds();
    void prepareRows();
    int openingRound() const;
    // The round Previous (step -1) or Next (+1) goes to from the round shown.
    int neighbourRound(int step) const;
    // The lines of the round shown, its label, and a new scroll bar when their count changed.
    void showRound(int round);
    int firstShown() const;
    int lastShown() const;
    int lineTop(int shownIndex) const { return listTop + 40 + 20 * shownIndex; }
    bool hasEarlier() const { return shownRound != -1 && firstRound < shownRound; }
    bool hasLater() const { return shownRound != -1 && shownRound < lastRound; }
    cell cellAt(const matchRow& row, int px, int py, int top) const;
    // The visible line under the point and the cell it is on.
    int lineAt(int px, int py, cell& on) const;
    void drawEmpty(int pass) const;
    void drawRound(int pass) const;
    void drawMatch(int pass, const matchRow& row, int top) const;

    const bool fixturesView;
    int listX = 60, listTop = 160;
    int shownRound = -1, firstRound = 99999, lastRound = -1, nextRound = -1;
    std::vector<int> heldRounds;  // the rounds with a match, ascending
    bool groupStage = false;
    fixtures* list = nullptr;  // owned
    std::vector<matchRow> matches;
    std::vector<line> lines;
    std::vector<std::string> headings;
    std::string roundLabel;
    int roundLabelX = 0;
    int rowCount = -1;
    rowScroller* scroller = nullptr;  // owned by the form
};
