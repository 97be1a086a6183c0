#pragma once
// The own club's friendlies: its friendlies and proposals with their state (450), the game's
// friendly results and fixtures (451, 452), proposing a friendly (453), finding the opponent with
// an embedded team search (454), and answering a proposal another club sent (855, the arrange page
// in answer mode). Proposals and answers are queued in the store's upload list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/colours.h"
#include "ui/pageForm.h"

class clipArt;
class grid;
class gfkLigaFixtures;
class gfkSearch;
class qvAction;
class smallColorButton;

class gfkFriendlies : public pageForm {
public:
    // Row states of the own friendlies page.
    enum status { proposed = 1, accepted = 2, rejected = 3, confirmed = 4, played = 5, unsubmitted = 6 };

    struct row {
        int32_t opponent = 0;  // 0 none named
        int32_t week = 0;
        int32_t matchNumber = -1;
        int32_t ownGoals = 0, opponentGoals = 0;
        int32_t status = 0;
        int32_t stamp = 0, actionId = 0;
        bool canCancel = false, canRespond = false, submitted = false;
        std::string name;
        const char* venue = "H";
    };

    gfkFriendlies();
    ~gfkFriendlies() override;

    // 450-454; 454 clears the chosen opponent.
    int setPageCode(int code);
    void setAnswerMode() { answerMode = true; }
    // -1 none picked.
    int32_t getChosenOpponent() const { return opponentId; }
    // A club id, or 0 for any available opponent.
    void setOpponent(int32_t clubId);
    bool anyListOpen();

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // For tests: the rows of 450 in the order shown, and whether no week is free (453).
    const std::vector<row>& getRows() const { return rows; }
    bool hasNoWeeks() const { return noWeeks; }
    bool isAvailable() const { return available; }
    // The grid of 450 (null on the other pages) and the find-opponent page's search.
    grid* getRowsGrid();
    gfkSearch* getSearch() const { return search; }
    gfkLigaFixtures* getFixturesList() const { return fixturesList; }

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    void buildTabs();
    void buildFriendlyList();
    void buildOwnFriendlies();
    void addProposalRow(qvAction* proposal);
    void buildArrangePage();
    void buildFindOpponent();
    void drawOwnFriendlies(int pass);
    void drawArrangePage(int pass);
    void drawFindOpponent(int pass);
    int pressOwnFriendlies(int x, int y);
    int pressRowsGrid(int value);
    int queue(qvAction* action);
    int sectionsTop() const { return -panelTop + panelPadTop; }
    // Whether the point is on the opponent field while it names a club.
    bool opponentLinkAt(int x, int y);

    int contentX = 50;
    int panelTop = -135;
    int panelPadTop = 1;
    int panelPadBottom = 1;
    int pageIndex = -1;
    int32_t opponentId = 0;
    bool answerMode = false;
    bool available = true;
    bool noWeeks = false;
    std::unique_ptr<smallColorButton> respondButton;
    std::unique_ptr<clipArt> cancelIcon;
    gfkSearch* search = nullptr;             // the child page of 454
    gfkLigaFixtures* fixturesList = nullptr;  // the child page of 451 and 452
    std::vector<row> rows;
    qvAction* proposal = nullptr;  // borrowed from the store
    std::string opponentName;
    std::string ownTitle;  // the own friendlies' header title, cut to the bar
    rgbColour ownTitleColour = whiteColour;  // the own kit colour where it reads on the own band
};
