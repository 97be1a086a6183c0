// The facilities page (792): one row per facility with its level, upkeep and the rise and fall
// the manager may order. Sections: building; drawing; ordering a change.
#include <GL/gl.h>

#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/facility.h"
#include "model/gameText.h"
#include "model/qvAction.h"
#include "model/teamDetails.h"
#include "screens/squad/gfkFinances.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

// Facility types run from 1 to 5. Type 1 (capacity) shows amounts grouped by facilityChangeStep
// instead of level numbers. Type 4 gets its own wording at levels 0 and 1.
constexpr int capacityType = 1, youthType = 4, facilityTypes = 5;
// These are the x positions of the decrease and increase boxes. A box's top lies 10 pixels below
// the row's top, and each box is 48 pixels high. The width comes from buttonWidth.
constexpr int decreaseX = 118, increaseX = 495, buttonTop = 10, buttonHeight = 48;

std::string grouped(int64_t value) { return formatNumber(value, true); }

std::string weeksText(int32_t weeks) { return countedText(weeks, "week", "weeks"); }

// Colour for the texts of pass colourText.
void textColour(float level) { glColor4f(level, level, level, 1.0f); }

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkFinanceAllocate::gfkFinanceAllocate() : gfkFinances(2) {}

// Commitments are refreshed on each activation, before any row is drawn.
void gfkFinanceAllocate::activate()
{
    clearForm();
    buildTabs();
    if (store) store->updateCommitments();
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkFinanceAllocate::drawArea(int pass)
{
    const int H = height;
    const int pageWidth = contentWidth;
    drawPanel(pass, 50, pageWidth, H - 135, 20, 1, "BALANCE", 20, 10, true, 20, true);
    drawPanel(pass, 50, pageWidth, H - 195, 400, 0, "ALLOCATE FINANCES", 20, 10, true, 20, true);
    if (store) {
        // The available funds and the outstanding facility costs are drawn only with a store.
        drawMoney(pass, store->getAvailableFunds(), 154, H - 149, 3, true, false, true);
        drawMoney(pass, store->facilityCosts, 509, H - 149, 3, true, false, true);
    }
    if (pass == drawPass::text) {
        drawText("Available funds:", 61, H - 149, 3);
        drawText("Outstanding Construction Costs:", 329, H - 149, 3);
    }
    // Rows are drawn in type order. drawFacilityRow skips any type the club lacks.
    for (int type = 1; type <= facilityTypes; ++type) drawFacilityRow(pass, type);
}

void gfkFinanceAllocate::drawFacilityRow(int pass, int type) const
{
    // Without a store, team details or a facility of this type, the row is not drawn at all.
    const facility* f = store && store->teamDetails ? store->teamDetails->getFacilities().findByType(type) : nullptr;
    if (!f) return;
    const int H = height;
    // Row tops step down by type, so type 1 already lies one rowStep below blockTop.
    // pressedElsewhere uses the same formula for its boxes.
    const int T = blockTop + rowStep * type;
    const int level = f->getLevel();
    // The step is used for capacity amounts and the "Next level" upkeep. For the other types the
    // texts count levels one at a time.
    const int step = facilityChangeStep(type);
    const bool atMinimum = f->isAtMinimum(), atMaximum = f->isAtMaximum();
    // This flag is set only by pressedElsewhere, when a rise was refused for lack of funds.
    const bool noFunds = notEnoughFunds[type - 1];
    const bool falling = store->hasFacilityChange(type, false);
    const bool rising = store->hasFacilityChange(type, true);
    const bool capacity = type == capacityType;

    // The row's strip is a left end cell, stripCells - 1 middle cells and a right end cell, each
    // 32 pixels wide.
    if (pass == drawPass::sprites) {
        drawSpriteBlock(12, 0, 32, 1, 1, float(blockX), float(H - T));
        drawSpriteRun(12, 1, stripCells - 1, float(blockX + 32), float(H - T), 32, 32, 0, 0, 0, 0);
        drawSpriteBlock(12, 2, 32, 1, 1, float(blockX + 32 * stripCells), float(H - T));
    }
    if (pass == drawPass::topSprites) {
        drawSpriteBlock(facilityIconTexture(type), facilityIconCell(type), 64, 1, 1, 63, float(H - T - 10));
        // The first matching case wins: lack of funds, then a fall, then a rise. Only one marker
        // is drawn.
        if (noFunds)
            drawSpriteBlock(6, 2, 32, 1, 1, 504, float(H - T - 17));
        else if (falling)
            drawSpriteBlock(16, 3, 64, 1, 1, 127, float(H - T - 10));
        else if (rising)
            drawSpriteBlock(16, 3, 64, 1, 1, 504, float(H - T - 10));
    }

    // The two button boxes: green is "selected", yellow "warning", red neither.
    const int boxBottom = H - T - buttonTop - buttonHeight;
    const bool overDecrease = isPointInRect(mouseX, mouseY, decreaseX, boxBottom, buttonWidth, buttonHeight);
    const bool overIncrease = isPointInRect(mouseX, mouseY, increaseX, boxBottom, buttonWidth, buttonHeight);
    // Short of funds, only the increase box is drawn, neither selected nor warning, so it shows
    // red.
    if (noFunds) {
        drawButtonBox(pass, increaseX, buttonWidth, boxBottom, buttonHeight, false, false, nullptr, false, false, false);
    } else if (falling) {
        // A pending fall shows a yellow decrease box, or red once the facility is at its minimum.
        drawButtonBox(pass, decreaseX, buttonWidth, boxBottom, buttonHeight, false, !atMinimum, nullptr, false, false,
                      false);
    } else if (rising) {
        // A pending rise shows a green increase box at the maximum, otherwise a yellow one.
        drawButtonBox(pass, increaseX, buttonWidth, boxBottom, buttonHeight, atMaximum, !atMaximum, nullptr, false,
                      false, false);
    } else {
        const bool lightDecrease = overDecrease && !atMinimum, lightIncrease = overIncrease && !atMaximum;
        drawButtonBox(pass, decreaseX, buttonWidth, boxBottom, buttonHeight, false, lightDecrease, nullptr, false, false,
                      false);
        // With nothing ordered, the increase box is green and turns yellow while hovered, if a
        // rise is possible. The decrease box shows yellow on hover, if a fall is possible.
        drawButtonBox(pass, increaseX, buttonWidth, boxBottom, buttonHeight, !lightIncrease, lightIncrease, nullptr,
                      false, false, false);
    }

    // All row texts go out in the colourText pass only. The push and pop around them keep the
    // current colour from leaking to later drawing.
    if (pass != drawPass::colourText) return;
    glPushAttrib(GL_CURRENT_BIT);
    textColour(1.0f);
    drawTextCentered(facilityTypeName(type), 800, H - T - 23, 2, 2);
    // Level 0 is drawn as "No", for example "No" youth academy.
    const std::string levelText = level == 0 ? std::string("No") : grouped(level);
    drawTextCentered(levelText.c_str(), 800, H - T - 52, 1, 2);
    drawText("Weekly maintenance costs", 705, H - T - 23, 3);
    drawText(("Current: " + grouped(facilityMaintenanceCost(type, level))).c_str(), 705, H - T - 38, 8);
    // The next-level upkeep uses level + step. For capacity that is the next capacity amount.
    drawText(("Next level: " + grouped(facilityMaintenanceCost(type, level + step))).c_str(), 705, H - T - 53, 8);

    if (noFunds) {
        drawText("Not enough funds to", 543, H - T - 30, 3);
        drawText(capacity ? "increase capacity" : "increase level", 543, H - T - 45, 3);
    } else if (falling || rising) {
        // Black on the yellow and green boxes; a fall to the lowest level stands on red.
        textColour(falling && atMinimum ? 1.0f : 0.0f);
        const int x = falling ? 186 : 563;
        std::string first;
        // Capacity states the target amount (level ± step), while other types state the target
        // level (level ± 1).
        if (capacity)
            first = (falling ? "Dec. capacity to " : "Inc. capacity to ") + grouped(falling ? level - step : level + step);
        else
            first = (falling ? "Decreasing to level " : "Increasing to level ") +
                    std::to_string(falling ? level - 1 : level + 1);
        drawText(first.c_str(), x, H - T - 23, 3);
        drawText("Work in progress", x, H - T - 38, 8);
        // When both a rise and a fall are recorded, the duration is asked for as a fall, matching
        // the fall's precedence in the texts.
        const int32_t weeks = store->getFacilityChangeDuration(type, level, rising && !falling);
        drawText(("Time remaining: " + weeksText(weeks)).c_str(), x, H - T - 53, 8);
    } else {
        std::string down, up;
        // "Minimum" wins over the youth academy case. A youth academy at level 1 reads as closing
        // it, since a fall takes it to level 0.
        if (atMinimum)
            down = capacity ? "Minimum capacity" : "Minimum level";
        else if (type == youthType && level == 1)
            down = "Close youth academy";
        else
            down = capacity ? "Decrease capacity to " + grouped(level - step)
                            : "Decrease to level " + std::to_string(level - 1);
        drawText(down.c_str(), 128, H - T - 23, 3);
        if (atMinimum) {
            drawText(capacity ? "Not possible to decrease capacity" : "Not possible to decrease level", 128, H - T - 38, 8);
        } else {
            // The saving is computed in 64 bits: the upkeep at the current level minus the upkeep
            // one step down.
            const int64_t saved =
                int64_t(facilityMaintenanceCost(type, level)) - facilityMaintenanceCost(type, level - step);
            drawText(("Maintenance cost reduced: " + grouped(saved)).c_str(), 128, H - T - 38, 8);
            drawText(("Time frame: " + weeksText(facilityDecreaseWeeks(type))).c_str(), 128, H - T - 53, 8);
        }
        // Building a youth academy (type 4 at level 0) is checked before the maximum.
        if (type == youthType && level == 0)
            up = "Build youth academy";
        else if (atMaximum)
            up = capacity ? "Maximum capacity" : "Maximum level";
        else
            up = capacity ? "Increase capacity to " + grouped(level + step)
                          : "Increase to level " + std::to_string(level + 1);
        drawText(up.c_str(), 505, H - T - 23, 3);
        // The boxes a press orders a change with (pressedElsewhere's test).
        if (!atMinimum) hoverRecord::notePressArea(down.c_str(), decreaseX, boxBottom, buttonWidth, buttonHeight, H);
        if (!atMaximum) hoverRecord::notePressArea(up.c_str(), increaseX, boxBottom, buttonWidth, buttonHeight, H);
        if (atMaximum) {
            drawText(capacity ? "Not possible to increase capacity" : "Not possible to increase level", 505, H - T - 38, 8);
        } else {
            drawText(("Costs: " + grouped(facilityIncreaseCost(type, level))).c_str(), 505, H - T - 38, 8);
            drawText(("Time frame: " + weeksText(facilityIncreaseWeeks(type, level))).c_str(), 505, H - T - 53, 8);
        }
    }
    glPopAttrib();
}

// ---- Ordering a change ---------------------------------------------------------------------

int gfkFinanceAllocate::pressedElsewhere(int x, int y)
{
    // The return value is always noChange; a press acts only by adding an action to the store.
    if (!store || !store->teamDetails) return pageCode::noChange;
    for (int type = 1; type <= facilityTypes; ++type) {
        // Once a row is marked short of funds, its presses are ignored. Nothing here clears the
        // mark.
        if (notEnoughFunds[type - 1]) continue;
        const facility* f = store->teamDetails->getFacilities().findByType(type);
        if (!f) continue;
        // This is the same box geometry as drawFacilityRow, so a press hits exactly the drawn
        // boxes.
        const int boxBottom = height - (blockTop + rowStep * type) - buttonTop - buttonHeight;
        bool request = false, rise = false;
        if (isPointInRect(x, y, decreaseX, boxBottom, buttonWidth, buttonHeight)) {
            request = !f->isAtMinimum();
        } else if (isPointInRect(x, y, increaseX, boxBottom, buttonWidth, buttonHeight)) {
            request = !f->isAtMaximum();
            rise = true;
            if (request) {
                // The cost is divided by 1000, truncating, before it is compared with the
                // available funds. A cost of 2,500,000 compares as 2500.
                const int64_t costThousands = int64_t(facilityIncreaseCost(type, f->getLevel())) / 1000;
                if (store->getAvailableFunds() < costThousands) {
                    // A failed rise marks the row, so the next draw shows "Not enough funds" and a
                    // red increase box.
                    notEnoughFunds[type - 1] = true;
                    request = false;
                }
            }
        }
        // No new order is added while a change in either direction is already pending for this
        // type.
        if (!request || store->hasFacilityChange(type, true) || store->hasFacilityChange(type, false)) continue;
        store->addAction(newFacilityAction(rise ? actionType::raiseFacility : actionType::lowerFacility, type), true);
        // The upgrade costs are summed again after each new order, so the balance panel's
        // outstanding costs include it.
        store->sumFacilityUpgradeCosts();
    }
    return pageCode::noChange;
}
