/*
 * Keeps a score box's next goal apart from the score it shows until the slide-out is over, then
 * copies it into the shown fields.
 */
#include "match/matchBox.h"

void matchBox::setPendingGoal(int32_t side, int32_t homeGoals, int32_t awayGoals)
{
    pendingScorerSide = side;
    pendingHomeGoals = homeGoals;
    pendingAwayGoals = awayGoals;
    if (visible) {
        flash = 1;
        highlight = 1;
    }
}

void matchBox::applyPendingGoal()
{
    shownHomeGoals = pendingHomeGoals;
    shownAwayGoals = pendingAwayGoals;
    shownScorerSide = pendingScorerSide;
}
