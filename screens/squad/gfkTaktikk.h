#pragma once
// The tactics page (502) and the substitutions page (503) of the selected match: one class, whose
// page code the router sets.
//
// Tactics: mentality and aggression, passing, playing and attacking style, four strategies, the
// captain, playmaker and target man among the starters, and the ranking of the penalty takers
// among the sixteen of the line-up (a rank disc dragged onto another row swaps the two ranks). A
// status box says while he edits whether the combination is valid.
//
// Substitutions: per substitute of the bench, whom he replaces (or "Only if injuries"), from which
// minute (25-90), under which state of the match, and at which position.
//
// Everything stays in the widgets until the page is left (storeTactics).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/squad/gfkSelection.h"

class comboBox;
class spiller;
class teamTactics;
class textEditor;

class gfkTaktikk : public gfkSelection {
public:
    static constexpr int maxPenaltyRows = 16;
    static constexpr int starterCount = 11;
    static constexpr int substituteCount = 5;
    static constexpr int noRow = -99;

    gfkTaktikk();
    ~gfkTaktikk() override;

    // 502 tactics, 503 substitutions.
    void setPageCode(int32_t code);
    // The captain, playmaker and target-man choosers, filled from the starters.
    void rebuildSelection() override;
    // 502: the widgets from the match's tactics and penalty ranking; 503: the substitution rows
    // from the line-up and the substitution plan.
    void loadTactics();
    // The widgets back into the match's tactics and ranking (502) or its substitution plan (503);
    // a change sets the unsubmitted-changes flag.
    void storeTactics();
    // The widgets into the working tactics that the status box checks.
    void preDraw() override;

    // For tests.
    int32_t getStatus() const;
    int getPenaltyCount() const { return penaltyCount; }
    const spiller* getPenaltyPlayer(int row) const { return row >= 0 && row < penaltyCount ? penaltyPlayers[row] : nullptr; }
    int getPenaltyRank(int row) const { return row >= 0 && row < penaltyCount ? penaltyRanks[row] : -1; }
    int getSubstitutionRowCount() const { return int(substitutionRows.size()); }
    // The page y below the window top of substitution row a's top.
    static int substitutionRowTop(int a);
    const std::string& getRowMessage(int a) const;

    // Item ids.
    enum itemId : int {
        boardId = 1, mentalityId, aggressionId, passingId, playingId, attackingId, strategiesId, captainId,
        playmakerId, targetManId,
        // Per substitution row a: replaced player, minute, condition, position.
        firstRowId = 100,
    };
    static int rowItem(int a, int which) { return firstRowId + 4 * a + which; }
    enum rowWidget : int { replacedWidget, minuteWidget, conditionWidget, positionWidget };

protected:
    void buildPage() override;
    void loadPage() override { loadTactics(); }
    void storePage() override { storeTactics(); }
    void drawSelectionPage(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedOnPage(int id, int value) override;
    int pressedElsewhere(int x, int y) override;

private:
    friend class penaltyBoard;

    struct substitutionRow {
        int substitute = 0;          // 0-4: bench slot 11 + substitute
        const spiller* player = nullptr;
        std::string name;            // cut to the panel
        int32_t loadedMinute = -99;  // the plan's minute when the row was built
        std::string sentence;        // the message line in full
        std::string message;         // as drawn: cut at the panel's edge
    };

    bool isTactics() const;
    void buildPenaltyList(const int32_t* ranking);
    void released(int x, int y);
    bool choosersOpen() const;
    int penaltyRowAt(int x, int y, int left, int width) const;
    int rankDiscAt(int x, int y) const;
    void buildSubstitutionRows();
    void updateRowWidgets();
    void composeMessage(substitutionRow& row);
    void storeSubstitutions();
    void drawTactics(int pass) const;
    void drawStatus(int pass) const;
    void drawSubstitutions(int pass) const;

    std::unique_ptr<teamTactics> working;
    int penaltyCount = 0;
    const spiller* penaltyPlayers[maxPenaltyRows] = {};
    std::string penaltyNames[maxPenaltyRows];  // cut to the panel when listed
    int penaltyRanks[maxPenaltyRows] = {};
    int draggedRank = noRow;
    bool rankDrag = false;
    int dragStartX = 0, dragStartY = 0, dragOffset = 0;
    std::vector<substitutionRow> substitutionRows;
    // The selected match's starters by slot (null for an empty one), when the rows were built.
    const spiller* starters[starterCount] = {};
    std::string composedMessage;
};
