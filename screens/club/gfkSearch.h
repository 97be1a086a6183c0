#pragma once
// The search page (17 teams, 18 players, 19 managers): criteria typed into a panel, the game's own
// record file streamed once per search, the matches in a table with sortable columns whose names
// open the club, league, player or manager page. The friendlies page embeds a team search without
// its title, leaving out the own club, to pick an opponent.
#include <cstdint>
#include <string>

#include "ui/pageForm.h"

class lag;
class manager;
class spiller;

class gfkSearch : public pageForm {
public:
    enum kindCode { teams = 1, players = 2, managers = 3 };

    gfkSearch() = default;
    ~gfkSearch() override;

    // 1 teams, 2 players, 3 managers (the page code less 16).
    void setKind(int kind) { this->kind = kind; }
    // Moves the criteria panel to (x, y), the results as far down as the panel moved.
    void setPosition(int x, int y);
    void hideTitle() { titleShown = false; }
    void excludeOwnClub() { leaveOutOwnClub = true; }
    void setHeaderShift(int pixels) { headerShift = pixels; }

    bool hasResults() const { return resultsPresent; }
    int getResultsY() const { return resultsY; }
    int getResultCount() const { return resultCount; }
    // -1 before the first search.
    int getFirstVisibleRow() const;
    int getLastVisibleRow() const;
    // Offset below the window top of a visible row's text line.
    int getRowOffset(int row) const;
    lag* getClubResults() const { return clubs; }
    spiller* getPlayerResults() const { return players_; }
    manager* getManagerResults() const { return managers_; }

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // Runs the search of the criteria shown (the Search button and Enter).
    void runSearch();

    // Age bands: 1 below 20, 2 20-24, 3 25-29, 4 30-34, 5 above 34.
    static bool matchesAgeBand(int band, int age);
    // The name begins with the typed text, letters compared without case.
    static bool beginsWithNoCase(const std::string& name, const char* typed);

protected:
    int pressed(int id, int value) override;
    int keyPressed(const keyEvent& key) override;
    void drawPage(int pass) override;

private:
    void buildHeader();
    bool hasCriteria() const;
    const char* typed(int id);
    int chosen(int id);
    void freeResults();
    void searchTeams();
    void searchPlayers();
    void searchManagers();
    void fillResultNames();
    void sortResults(int code);
    void drawRows(int pass);
    int openCell(int row, const char* column);

    int kind = 0;
    bool titleShown = true;
    bool leaveOutOwnClub = false;
    int headerShift = 0;
    int criteriaX = 50, criteriaY = 95, criteriaHeight = 90;
    int resultsX = 50, resultsY = 220;
    bool resultsPresent = false;
    lag* clubs = nullptr;
    spiller* players_ = nullptr;
    manager* managers_ = nullptr;
    int resultCount = 0;
};
