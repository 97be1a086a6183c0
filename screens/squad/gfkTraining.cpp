// Sections: the area; the schedule (785); tactic training (786).
#include "screens/squad/gfkTraining.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The entries are in tab order, so each page's constructor argument (0 schedule, 1 tactic
// training, 2 player development, 3 rating changes) selects its own label here, and areaTitle
// reads the label by the selected tab.
const tabRow trainingTabs[] = {
    {"Training Schedule", pc::trainingSchedule},
    {"Tactic Training", pc::trainingTactic},
    {"Player Development", pc::trainingLog},
    {"Rating Changes", pc::ratingChanges},
};
const tabbedLayout trainingArea = {50, 21, false, 50, 101, 2, 60, 55, trainingTabs, 4};

}  // namespace

// ---- The area ------------------------------------------------------------------------------

gfkTraining::gfkTraining(int tab) : tabbedPage(trainingArea, tab) {}

// The club's colour index, or 9 when there is no store or own club.
int gfkTraining::headerColour() const { return store && store->ownClub ? store->ownClub->getColourIndex() : 9; }

// Builds the club name, a space and the selected tab's label, for example the name followed by "
// Tactic Training"; empty when there is no club or the tab falls outside 0-3, the four entries of
// trainingTabs.
std::string gfkTraining::areaTitle() const
{
    const int tab = getSelectedTab();
    if (!store || !store->ownClub || tab < 0 || tab > 3) return std::string();
    return store->ownClub->getName() + " " + trainingTabs[tab].label;
}

// Null without a store; the pages in this file check the result before they use it.
trainingSchedule* gfkTraining::schedule() const { return store ? store->getTrainingSchedule() : nullptr; }

void gfkTraining::scheduleEdited()
{
    if (!store) return;
    if (store->turnSheet && !store->turnSheet->getTrainingSchedule() && store->teamDetails)
        store->turnSheet->setTrainingSchedule(store->teamDetails->getSchedule());
    // The change is marked even when there is no turn sheet to take a copy.
    if (store->gameInfo) store->gameInfo->markChanged();
}

// ---- The schedule (785) --------------------------------------------------------------------

namespace {

// One schedule column: its label and the cell of sprite sheet 7 drawn above it.
struct area {
    const char* name;
    int iconCell;
};
// Indexed by the same area number that getIntensity and setIntensity take, in left-to-right screen
// order.
const area scheduleAreas[gfkTrSchedule::areas] = {
    {"Stamina", 6}, {"Strength", 9}, {"Defending", 8}, {"Attacking", 8},
    {"Finishing", 10}, {"Set Pieces", 8}, {"Tactics", 4},
};

// Offsets measured down from the page top, used as height minus the value. Level 1's cell has its
// bottom lowestCellBottom down, and level k's bottom lies levelHeight * (k - 1) above that. With
// levelHeight 40, level 8 runs from 177 down to 137 down.
constexpr int panelBottom = 459, stripBottom = 519, lowestCellBottom = 457;
// Workload cell j (1-28) starts at workloadBarX + cellWidth * (j - 1). With cellWidth 26 the last
// cell runs from 792 to 818, just left of the "MAX" label at 825.
constexpr int workloadTop = 567, workloadBarTop = 577, workloadBarX = 90;

// The start and end colours of a two-colour gradient, passed to drawGradientBox in this order.
struct rgbPair {
    int r0, g0, b0, r1, g1, b1;
};
constexpr rgbPair red = {153, 4, 7, 210, 24, 0};
constexpr rgbPair yellow = {210, 163, 0, 250, 242, 0};
constexpr rgbPair green = {8, 103, 21, 70, 158, 54};
constexpr rgbPair workloadGreen = {8, 103, 21, 95, 180, 68};
constexpr rgbPair dimGreen = {50, 101, 50, 45, 96, 45};

// Draws one cell with the pair's gradient; the remaining drawGradientBox arguments are the same
// for every cell.
void gradient(int pass, int x, int width, int bottom, int height, const rgbPair& c)
{
    drawGradientBox(pass, x, width, bottom, height, c.r0, c.g0, c.b0, c.r1, c.g1, c.b1, nullptr, true, false);
}

// Level 1 is red, 2 and 3 are yellow, and 4 and above are green, so a column at 5 shows red,
// yellow, yellow, green, green from the bottom.
const rgbPair& levelColour(int level) { return level == 1 ? red : level <= 3 ? yellow : green; }

}  // namespace

gfkTrSchedule::gfkTrSchedule() : gfkTraining(0) {}

// The schedule page adds no form items after the tabs: drawArea draws every cell, label and bar,
// and pressedElsewhere handles presses on them.
void gfkTrSchedule::activate()
{
    clearForm();
    buildTabs();
}

// For example, a stored 11 is drawn as 8 and a stored -2 as 0.
int gfkTrSchedule::shownLevel(int value) { return std::clamp(value, 0, levels); }

int gfkTrSchedule::total() const
{
    const trainingSchedule* s = schedule();
    return s ? s->getTotalIntensity() : 0;
}

// Cells are tested from level 1 upward, and each is one pixel taller than levelHeight, so
// neighbours share an edge; a point on that edge gets the lower level. The rectangle matches the
// one drawArea fills for the same column and level.
int gfkTrSchedule::levelAt(int area, int x, int y) const
{
    for (int k = 1; k <= levels; ++k)
        if (isPointInRect(x, y, columnX(area), height - (lowestCellBottom - levelHeight * (k - 1)), columnWidth,
                          levelHeight + 1))
            return k;
    return 0;
}

void gfkTrSchedule::drawArea(int pass)
{
    const int H = height;
    const int W = contentWidth;
    drawPanel(pass, blockX, W, H - blockTop, panelBottom - blockTop, 0, "SCHEDULE", 20, 10, true, 20, true);
    if (pass == drawPass::lines) drawRowLines(areas, float(blockX), float(W), float(H - 138), float(levelHeight), false);
    if (pass == drawPass::fill)
        for (int twice = 0; twice < 2; ++twice)
            drawQuad(float(blockX), float(H - stripBottom), float(W), float(stripBottom - panelBottom), false);
    drawPanel(pass, blockX, W, H - workloadTop, 40, 0, "TOTAL WORKLOAD", 20, 10, true, 20, true);

    const trainingSchedule* s = schedule();
    const int T = total();
    for (int i = 0; i < areas; ++i) {
        const int x = columnX(i);
        const int n = shownLevel(s ? s->getIntensity(i) : 0);
        const int h = levelAt(i, mouseX, mouseY);
        const int stored = s ? s->getIntensity(i) : 0;
        // Hovering a filled cell below the top previews lowering to it. For example, with n 6 and
        // h 3, cells 1-2 keep their colours, cell 3 gets no colour and is highlighted in the fill
        // pass, and cells 4-6 turn dim green.
        const bool lowering = h > 0 && h < n;
        // Raising is previewed only when the new total fits. With a total of 26 and this column
        // stored at 3, hovering level 5 gives 26 - 3 + 5 = 28 and is shown; level 6 gives 29 and
        // is not.
        const bool raising = h > n && T - stored + h <= mostWorkload;
        for (int k = 1; k <= levels; ++k) {
            const int bottom = H - lowestCellBottom + levelHeight * (k - 1);
            if (pass == drawPass::colourFill && k <= n) {
                if (lowering && k > h)
                    gradient(pass, x, columnWidth, bottom, levelHeight, dimGreen);
                else if (!lowering || k < h)
                    gradient(pass, x, columnWidth, bottom, levelHeight, levelColour(k));
            }
            // Highlights the target cell when lowering, and every cell from just above the current
            // top up to the hovered one when raising.
            if (pass == drawPass::fill && ((lowering && k == h) || (raising && k > n && k <= h)))
                for (int twice = 0; twice < 2; ++twice)
                    drawQuad(float(x), float(bottom), float(columnWidth), float(levelHeight), false);
        }
        // Faint white lines at the top of each filled cell except the highest; the attribute push
        // restores the current colour afterwards.
        if (pass == drawPass::overlayLines && n > 1) {
            glPushAttrib(GL_CURRENT_BIT);
            glColor4f(1, 1, 1, 0.2f);
            glBegin(GL_LINES);
            for (int k = 1; k < n; ++k) {
                const float y = float(H - lowestCellBottom + levelHeight * k);
                glVertex2f(float(x), y);
                glVertex2f(float(x + columnWidth), y);
            }
            glEnd();
            glPopAttrib();
        }
        if (pass == drawPass::text) {
            drawTextCentered(scheduleAreas[i].name, columnWidth, H - 475, 3, x);
            // The cells a press changes (pressedElsewhere's test).
            for (int k = 1; k <= levels && hoverRecord::isOn(); ++k)
                if (k != stored && T - stored + k <= mostWorkload)
                    hoverRecord::notePressArea(scheduleAreas[i].name, x, H - (lowestCellBottom - levelHeight * (k - 1)),
                                               columnWidth, levelHeight + 1, H);
        }
        // The column's icon from sheet 7, 16 pixels in from the column's left edge.
        if (pass == drawPass::sprites)
            drawSpriteBlock(7, scheduleAreas[i].iconCell, 32, 1, 1, float(x + 16), float(H - 483));
    }

    // The bar shows at most 28 cells; a negative total shows none.
    const int cells = std::clamp(T, 0, mostWorkload);
    // Cells 1-24 are green, 25-26 yellow and 27-28 red.
    for (int j = 1; j <= cells && pass == drawPass::colourFill; ++j)
        gradient(pass, workloadBarX + cellWidth * (j - 1), cellWidth, H - workloadBarTop - 20, 20,
                 j <= 24 ? workloadGreen : j <= 26 ? yellow : red);
    // 29 lines bound the 28 cells.
    if (pass == drawPass::lines)
        drawColumnLines(mostWorkload + 1, float(workloadBarX), float(H - workloadTop), 40, float(cellWidth), false);
    if (pass == drawPass::overlayLines) {
        glPushAttrib(GL_CURRENT_BIT);
        glColor4f(1, 1, 1, 0.1f);
        drawColumnLines(mostWorkload + 1, float(workloadBarX), float(H - workloadBarTop), 20, float(cellWidth), true);
        glPopAttrib();
    }
    if (pass == drawPass::text) {
        drawText("MIN", 60, H - 591, 3);
        drawText("MAX", 825, H - 591, 3);
    }
}

// Every column whose level cell lies under the point and differs from its stored value is set, as
// long as the new total stays within 28. total() is read again on each pass, so a change already
// made counts toward the next test. Columns are 119 apart and 65 wide, so a point falls in at most
// one. The page stays either way.
int gfkTrSchedule::pressedElsewhere(int x, int y)
{
    trainingSchedule* s = schedule();
    if (!s) return pc::noChange;
    for (int i = 0; i < areas; ++i) {
        const int h = levelAt(i, x, y);
        const int n = s->getIntensity(i);
        if (h == 0 || h == n) continue;
        if (total() - n + h > mostWorkload) continue;
        s->setIntensity(i, h);
        scheduleEdited();
    }
    return pc::noChange;
}

// ---- Tactic training (786) -----------------------------------------------------------------

namespace {

// Indexed by the schedule's flag key; the order must match tacticLevel's switch.
const char* const tacticNames[trainingSchedule::flagCount] = {
    "Long Passes",          "Short Passes",  "Direct Style", "Possession Style", "Attack in the middle",
    "Attack on the wings", "Counter Attack", "Offside Trap", "Use Playmaker",    "Use Target Man",
};

// The club's current rating for the tactic trained under the key; every key above 8 gives the
// target man rating.
int tacticLevel(const qvTacticRating& r, int key)
{
    switch (key) {
    case 0: return r.getLongPassingRating();
    case 1: return r.getShortPassingRating();
    case 2: return r.getDirectStyleRating();
    case 3: return r.getPossessionStyleRating();
    case 4: return r.getMiddleAttackRating();
    case 5: return r.getWingAttackRating();
    case 6: return r.getCounterAttackRating();
    case 7: return r.getOffsideTrapRating();
    case 8: return r.getPlaymakerRating();
    default: return r.getTargetManRating();
    }
}

}  // namespace

gfkTrainingTactic::gfkTrainingTactic() : gfkTraining(1) {}
gfkTrainingTactic::~gfkTrainingTactic() = default;

// Each activation builds a new select box that replaces the previous one. It has one item per flag
// key: the item's level comes from the club's tactic rating (0 without team details) and its tick
// from the schedule's flag (unticked without a schedule).
void gfkTrainingTactic::activate()
{
    clearForm();
    buildTabs();
    options = std::make_unique<qvSelectBox>();
    options->setPosition(blockX, 138, 325);
    options->setCaption("Tactic Training");
    options->setMultiChoice();
    const trainingSchedule* s = schedule();
    for (int key = 0; key < trainingSchedule::flagCount; ++key) {
        const int level = store && store->teamDetails ? tacticLevel(store->teamDetails->getTacticRating(), key) : 0;
        options->setItem(key, tacticNames[key], key, level);
        options->setChecked(key, s && s->getFlag(key));
    }
}

void gfkTrainingTactic::drawArea(int pass)
{
    if (options) options->draw(pass, height, mouseX, mouseY);
    // The same sheet 7, cell 4 icon as the Tactics column of the schedule.
    if (pass == drawPass::sprites) drawSpriteBlock(7, 4, 32, 1, 1, 340, float(height - 106));
}

// The select box handles the click first. Its ticks are then compared with the schedule's flags,
// and only the first key that differs is copied, so each press changes at most one flag and calls
// scheduleEdited at most once.
int gfkTrainingTactic::pressedElsewhere(int x, int y)
{
    trainingSchedule* s = schedule();
    if (!options || !s) return pc::noChange;
    options->click(height, x, y);
    for (int key = 0; key < trainingSchedule::flagCount; ++key) {
        const bool checked = options->isKeyChecked(key);
        if (checked == s->getFlag(key)) continue;
        s->setFlag(key, checked);
        scheduleEdited();
        break;
    }
    return pc::noChange;
}
