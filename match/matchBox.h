#pragma once
// The score box of one other match of the round, as the replay's live scores show it: the score
// drawn now, and the goal that is shown next once the box has slid out and back.
#include <cstdint>
#include <string>

#include "model/qvBaseObject.h"

class matchBox : public qvBaseObject {
public:
    void setClubName(const std::string& name, bool home) { (home ? homeName : awayName) = name; }
    // The pending values; a visible box also starts to flash and is slid out.
    void setPendingGoal(int32_t side, int32_t homeGoals, int32_t awayGoals);
    void applyPendingGoal();
    void clearFlash() { flash = 0; }
    void clearHighlight() { highlight = 0; }
    void resetScorer() { shownScorerSide = pendingScorerSide = -1; }

    matchBox* nextBox() const { return static_cast<matchBox*>(next); }

    int32_t matchNumber = -1;
    // The live scores page sets it each frame: 1 for the boxes it draws.
    uint8_t visible = 1;
    std::string homeName;
    std::string awayName;
    int32_t shownHomeGoals = 0;
    int32_t shownAwayGoals = 0;
    int32_t shownScorerSide = -1;
    uint8_t flash = 0;
    uint8_t highlight = 0;
    int32_t pendingHomeGoals = 0;
    int32_t pendingAwayGoals = 0;
    int32_t pendingScorerSide = -1;
};
