/*
 * Builds the skill box from two static row tables, one for each player kind, where each row gives
 * a column, a row index counted down from the top and a skill index. setPlayer takes the store and
 * the player, computes the three averages and picks the height. draw is called for every pass and
 * walks the rows of the player's kind through drawSkillRow, which draws only the piece that
 * belongs to that pass: pips, marker sprite or name. The averages band is drawn in the text pass
 * alone. The kind is checked again at draw time through getRows, while the averages and the height
 * stay as setPlayer left them.
 */
#include "screens/shared/ratingBoxGraphics.h"

#include <algorithm>

#include "store/minne.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/spiller.h"

namespace {

using skillRow = ratingBoxGraphics::skillRow;

// Column 1 has 3 rows, column 2 has 5 and column 3 has 6, which makes 14 rows. The deepest row, 5,
// has its reference y at y + 6 - 5 * 20 = y - 94, inside the 140-tall keeper box.
const skillRow keeperRows[] = {
    {1, 0, 24}, {1, 1, 12}, {1, 2, 23},
    {2, 0, 26}, {2, 1, 20}, {2, 2, 27}, {2, 3, 7}, {2, 4, 6},
    {3, 0, 22}, {3, 1, 21}, {3, 2, 25}, {3, 3, 17}, {3, 4, 18}, {3, 5, 19},
};
// Columns hold 4, 4 and 8 rows, 16 in all. The deepest row, 7, sits at y + 6 - 140 = y - 134,
// above the averages band at y - 174 in the 180-tall box.
const skillRow outfieldRows[] = {
    {1, 0, 5}, {1, 1, 7}, {1, 2, 6}, {1, 3, 10},
    {2, 0, 8}, {2, 1, 1}, {2, 2, 16}, {2, 3, 2},
    {3, 0, 9}, {3, 1, 0}, {3, 2, 13}, {3, 3, 11}, {3, 4, 3}, {3, 5, 15}, {3, 6, 4}, {3, 7, 12},
};

// Indexed like averages[]; the order matches what setPlayer stores for a keeper.
const char* const keeperAverageLabels[3] = {"General Average", "Physical/Mental Average", "Goalkeeping Average"};
// Same index order as the outfield branch of setPlayer.
const char* const outfieldAverageLabels[3] = {"Physical/Mental Average", "Defensive Average", "Offensive Average"};
// x of the average labels from the box's left edge; the keeper's third sits one pixel further.
const int averageLabelX[3] = {10, 286, 560};
// Used only for a keeper's third label, in place of averageLabelX[2].
const int keeperThirdLabelX = 561;
// For example, average 2 ends at x + 275 * 2 + 239 = x + 789, inside the 806-wide box.
const int averageValueX = 239;  // right end of average i at x + columnStep * i + this

// Inside a row, from the column's left edge and the row's reference y.
const int pipsX = 104, pipsDrop = 8, pipsBarWidth = 145;
// The marker is cell 3 of sprite sheet 1, drawn at 16 pixels.
const int markerX = 208, markerDrop = 8, markerSheet = 1, markerCell = 3, markerSize = 16;
const int nameX = 10, nameDrop = 19;
const int rowTop = 6;  // the first row's reference y above the box's top edge
// Floor for the mark: a game gradient of 0 or 1 still needs a skill of at least 2.
const int lowestMark = 2;

}  // namespace

ratingBoxGraphics::ratingBoxGraphics() = default;
ratingBoxGraphics::~ratingBoxGraphics() = default;

void ratingBoxGraphics::setPlayer(const minne* s, const spiller* p)
{
    // The store is replaced even when no player is given.
    store = s;
    // A null player leaves the previous player, averages and height unchanged.
    if (!p) return;
    player = p;
    if (p->isGoalkeeper()) {
        averages[0] = p->getKeeperGeneralRating();
        averages[1] = p->getPhysicalMentalRating();
        averages[2] = p->getGoalkeepingRating();
        height = keeperHeight;
    } else {
        averages[0] = p->getPhysicalMentalRating();
        averages[1] = p->getDefensiveRating();
        averages[2] = p->getOffensiveRating();
        // A box rebound from a keeper must not keep his shorter height.
        height = outfieldHeight;
    }
}

// count is an out parameter and is always set; the returned pointer is a static table, so it stays
// valid.
const ratingBoxGraphics::skillRow* ratingBoxGraphics::getRows(int& count) const
{
    if (player && player->isGoalkeeper()) {
        count = int(sizeof keeperRows / sizeof keeperRows[0]);
        return keeperRows;
    }
    count = int(sizeof outfieldRows / sizeof outfieldRows[0]);
    return outfieldRows;
}

bool ratingBoxGraphics::reachesMark(int32_t skill) const
{
    if (!player || !store || !store->gameInfo) return false;
    // For example, a gradient of 1 gives a mark of 2, and a gradient of 5 gives a mark of 5.
    const int32_t mark = std::max<int32_t>(store->gameInfo->getGradientSecond(skill), lowestMark);
    return player->getSkill(skill) >= mark;
}

void ratingBoxGraphics::draw(int pass, int x, int y) const
{
    drawPanel(pass, x, width, y, height, 0, "PLAYER SKILLS", rowStep, 10, true, 20, true);
    // In the fill pass, a 20-pixel quad at the box's bottom edge backs the averages band.
    if (pass == drawPass::fill) drawQuad(float(x), float(y - height), float(width), 20.0f, false);
    if (!player) return;

    int count = 0;
    const skillRow* rows = getRows(count);
    // Each row's reference y is y + 6 - 20 * row: row 0 is at y + 6 and row 3 at y - 54.
    for (int i = 0; i < count; ++i) drawSkillRow(pass, rows[i].column, y + rowTop - rowStep * rows[i].row, rows[i].skill, x);

    if (pass == drawPass::text) {
        const bool keeper = player->isGoalkeeper();
        const char* const* labels = keeper ? keeperAverageLabels : outfieldAverageLabels;
        // The band's text line is 6 pixels above the bottom edge: y + 6 - height.
        const int bandY = y + rowTop - height;
        for (int i = 0; i < 3; ++i) {
            const int labelX = keeper && i == 2 ? keeperThirdLabelX : averageLabelX[i];
            drawText(labels[i], x + labelX, bandY, 3);
            drawDecimal(averages[i], x + columnStep * i + averageValueX, bandY, 3, false, true, 0);
        }
    }
}

void ratingBoxGraphics::drawSkillRow(int pass, int column, int rowY, int32_t skill, int x) const
{
    if (!player) return;
    // Column 1 starts at x, column 2 at x + 275 and column 3 at x + 550.
    const int cx = x + columnStep * (column - 1);
    // The skill is scaled by 1000 for the pips, the same scale getAverage uses.
    drawRatingPips(pass, cx + pipsX, rowY - pipsDrop, player->getSkill(skill) * 1000, 1, pipsBarWidth, true);
    // The marker is drawn only in the top-sprites pass, so it lies over the pips.
    if (pass == drawPass::topSprites && reachesMark(skill))
        drawSprite(markerSheet, markerCell, float(cx + markerX), float(rowY - markerDrop), float(markerSize));
    if (pass == drawPass::text) drawText(getSkillName(skill), cx + nameX, rowY - nameDrop, 3);
}
