// Sections: the area; the overview (750); the scouts for hire (760-764).
#include "screens/squad/gfkScouting.h"

#include <GL/gl.h>

#include <string>

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listSorting.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Tab 0 leads to the overview and tab n (1-5) to page scoutOverview + n, the page of scout slot n.
const tabRow scoutingTabs[] = {
    {"Overview", pc::scoutOverview}, {"Scout 1", pc::scoutOverview + 1}, {"Scout 2", pc::scoutOverview + 2},
    {"Scout 3", pc::scoutOverview + 3}, {"Scout 4", pc::scoutOverview + 4}, {"Scout 5", pc::scoutOverview + 5},
};
// The tab count of 6 must match the number of entries in scoutingTabs. The hire pages pass -1 as
// their tab, so no tab is marked selected there.
const tabbedLayout scoutingArea = {50, 21, false, 50, 101, 2, 60, 55, scoutingTabs, 6};

enum item { scoutGrid = 1 };
// Both grids start at y 120 with rows 20 pixels apart, and nine rows are visible at a time.
constexpr int listX = 50, listTop = 120, rowHeight = 20, visibleRows = 9;
// Each slot's button sits in a column at x 752, one row step below the last. Slot 3, for example,
// gets 141 + 20 * 2 = 181. Each button is six tiles wide.
constexpr int buttonX = 752, buttonTop = 141, buttonTiles = 6;

}  // namespace

// ---- The area ------------------------------------------------------------------------------

gfkScouting::gfkScouting(int tab) : tabbedPage(scoutingArea, tab) {}

// Without a store or an own club, colour index 9 is used.
int gfkScouting::headerColour() const { return store && store->ownClub ? store->ownClub->getColourIndex() : 9; }

std::string gfkScouting::areaTitle() const
{
    return store && store->ownClub ? store->ownClub->getName() + " Scouting" : std::string();
}

// Regions other than 0 are named from the region table. Region 0 uses the nation text of the own
// club's league, or of league 0 when there is no club.
const char* gfkScouting::assignmentPlace(const qvScoutAssignment& assignment) const
{
    if (assignment.getRegion() != 0) return regionName(assignment.getRegion());
    return nationText(store && store->ownClub ? store->ownClub->getLeagueId() : 0, 1);
}

// ---- The overview (750) --------------------------------------------------------------------

gfkScoutOverview::gfkScoutOverview() : gfkScouting(0) {}
gfkScoutOverview::~gfkScoutOverview() = default;

// This is the release action queued in the turn sheet for this slot, or null when none is queued
// or there is no store.
qvAction* gfkScoutOverview::pendingRelease(int slot) const
{
    return store ? store->findTurnSheetAction(actionType::releaseScout, slot, -1) : nullptr;
}

// This is the hire action queued in the turn sheet for this slot, or null when none is queued or
// there is no store.
qvAction* gfkScoutOverview::pendingHire(int slot) const
{
    return store ? store->findTurnSheetAction(actionType::hireScout, slot, -1) : nullptr;
}

// The grid and every slot's state are rebuilt from the store on each activation, so buttons and
// captions follow the current turn sheet.
void gfkScoutOverview::activate()
{
    clearForm();
    buildTabs();
    // A choice left over from an earlier visit must not reach the dialog.
    chosenScout = chosenSlot = -1;
    // When no content width is set, the grid falls back to the panel width.
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = *gridOf(
        addItem(makeFormItem({scoutGrid, formKind::grid, listX, listTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    g.setVisibleRows(visibleRows);
    gridHeader* header = g.createHeader(7);
    header->addColumn("SCOUT", 70, 0, false, false, 5, -1);
    header->addColumn("NAME", 220, 0, true, true, 5, -1);
    header->addColumn("NAT", 50, 0, false, false, 5, -1);
    header->addColumn("AGE", 50, 0, false, false, 5, -1);
    header->addColumn("RATING", 50, 0, true, false, 5, -1);
    header->addColumn("WAGE", 70, 0, false, false, 12, -1);
    header->addColumn("ASSIGNMENT", 150, 0, false, false, 5, -1);
    g.setRowCount(slots, -1);
    for (int s = 1; s <= slots; ++s) {
        slotState& state = slotStates[s - 1];
        // Resetting the state also frees the button built on the previous activation.
        state = slotState();
        const qvAction* release = pendingRelease(s);
        const qvAction* hire = pendingHire(s);
        state.hired = store && store->teamDetails ? store->teamDetails->findStaffBySlot(s) : nullptr;
        // An offer is only looked for on a vacant slot. It is the staff record whose id the
        // pending hire names.
        if (!state.hired && hire && store) state.offered = findStaffById(store->staff.get(), hire->getScoutId());
        // Once a hire or release is submitted it can no longer be changed, so the slot gets no
        // button and only shows its state.
        if ((release && release->isSubmitted()) || (hire && hire->isSubmitted())) continue;
        state.button = std::make_unique<smallColorButton>();
        state.button->setPosition(buttonX, buttonTop + rowHeight * (s - 1));
        // A hired scout's button releases him, or cancels a queued release. An offer's button
        // edits it, and a vacant slot's button hires.
        if (state.hired)
            state.button->configure(false, true, false, release ? "Cancel Release" : "Release", buttonTiles);
        else if (state.offered)
            state.button->configure(false, false, true, "Edit Offer", buttonTiles);
        else
            state.button->configure(true, false, false, "Hire Scout", buttonTiles);
    }
}

// The caption is worked out from the turn sheet, not read from the button. After a release is
// taken back, for example, it returns "Release".
std::string gfkScoutOverview::buttonCaption(int slot) const
{
    if (slot < 1 || slot > slots || !slotStates[slot - 1].button) return std::string();
    const slotState& state = slotStates[slot - 1];
    if (state.hired) return pendingRelease(slot) ? "Cancel Release" : "Release";
    return state.offered ? "Edit Offer" : "Hire Scout";
}

// Nothing is drawn until the grid has a header and a visible row.
void gfkScoutOverview::drawArea(int pass)
{
    grid& g = table(scoutGrid);
    const gridHeader* header = g.getHeader();
    if (!header || g.getFirstVisibleRow() < 0) return;
    for (int s = 1; s <= slots; ++s) {
        const slotState& state = slotStates[s - 1];
        if (state.button) state.button->draw(pass, height);
        // The wage is drawn on every pass, because drawMoney takes the pass and handles its own
        // parts.
        if (state.hired)
            drawMoney(pass, state.hired->getWage(), header->getColumnX(5, false, 25), height - g.getRowOffset(s - 1), 3,
                      true, true, false);
        if (pass != drawPass::text) continue;
        // Rows are placed from the top, so y counts down from the window height.
        const int y = height - g.getRowOffset(s - 1);
        drawText(("Scout " + std::to_string(s)).c_str(), header->getColumnX(0, false, -1) + 6, y, 3);
        const int nameX = header->getTitleTextX("NAME");
        if (const staff* scout = state.hired) {
            drawText(scout->getFullName().c_str(), nameX, y, 3);
            drawText(nationText(scout->getNationality(), 2), header->getTitleTextX("NAT"), y, 3);
            drawNumberRight(scout->getAge(), header->getColumnX(3, false, 25), y, 3, false);
            drawNumberRight(scout->getRating(), header->getColumnX(4, false, 25), y, 3, false);
            if (const qvScoutAssignment* a = store->getScoutAssignmentText(s))
                drawText(assignmentPlace(*a), header->getTitleTextX("ASSIGNMENT"), y, 3);
        } else if (state.offered) {
            drawText(("Offered contract to " + state.offered->getFullName()).c_str(), nameX, y, 3);
        } else {
            // A vacant slot is drawn in font 8, not the font 3 of filled rows.
            drawText("Vacant scout position", nameX, y, 8);
        }
    }
}

// Buttons are hit-tested on the tint pass so that the one under the cursor lights up.
void gfkScoutOverview::hoverPage(int which, int x, int y)
{
    // The grid lights its own cell.
    if (which != hoverPass::tint) return;
    for (slotState& state : slotStates)
        if (state.button) state.button->hitTest(height, x, y);
}

// The grid reports its row as value, 0-4, matching slots 1-5.
int gfkScoutOverview::pressedInArea(int id, int value)
{
    if (id != scoutGrid) return pc::noChange;
    const char* hit = table(scoutGrid).lastHit();
    // The header and chooser hits are marker pointers, so they are ruled out before the text is
    // compared. Only a press on the NAME cell opens the slot's result page.
    if (hit && hit != grid::headerHit && hit != grid::chooserHit && std::string(hit) == "NAME" && value >= 0 &&
        value < slots)
        return pc::scoutResultsFirst + value;
    return pc::noChange;
}

// Only the first button under the press whose case returns a page acts. Cancelling a release moves
// on to the next slot.
int gfkScoutOverview::pressedElsewhere(int x, int y)
{
    if (!store) return pc::noChange;
    for (int s = 1; s <= slots; ++s) {
        slotState& state = slotStates[s - 1];
        if (!state.button || !state.button->hitTest(height, x, y)) continue;
        if (state.hired) {
            // The actions are renumbered first, so the release's list index is current when it is
            // removed.
            numberActions(store->turnSheetActions);
            qvAction* release = pendingRelease(s);
            if (!release) {
                chosenScout = state.hired->getId();
                chosenSlot = s;
                return pc::releaseScout;
            }
            if (release->isSubmitted()) continue;
            // The release is dropped from the store's list and the new list is handed to the turn
            // sheet, so the two agree.
            store->turnSheetActions = removeActionAt(store->turnSheetActions, release->getListIndex(), false);
            if (store->turnSheet) store->turnSheet->setActions(store->turnSheetActions);
            // Taking a release back is a change of the turn sheet like any other.
            if (store->gameInfo) store->gameInfo->markChanged();
            state.button->setCaption("Release");
            continue;
        }
        // A vacant slot goes to its hire list. Slot 2, for example, goes to scoutHireFirst + 1.
        if (!state.offered) return pc::scoutHireFirst + s - 1;
        const qvAction* hire = pendingHire(s);
        // Only an offer that has not been submitted opens the hire dialog for editing.
        if (hire && !hire->isSubmitted()) {
            chosenScout = state.offered->getId();
            chosenSlot = s;
            return pc::hireScout;
        }
    }
    return pc::noChange;
}

// ---- The scouts for hire (760-764) ---------------------------------------------------------

gfkScoutHire::gfkScoutHire() : gfkScouting(-1) {}

// The hire page rebuilds its four-column grid and rows from the store's staff list on each
// activation.
void gfkScoutHire::activate()
{
    clearForm();
    buildTabs();
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = *gridOf(
        addItem(makeFormItem({scoutGrid, formKind::grid, listX, listTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    g.setVisibleRows(visibleRows);
    gridHeader* header = g.createHeader(4);
    header->addColumn("NAME", 180, 1, false, false, 5, -1);
    header->addColumn("NAT", 50, 3, false, false, 5, -1);
    header->addColumn("AGE", 70, 2, false, false, 28, -1);
    header->addColumn("RATING", 70, 4, false, false, 15, -1);
    // The rows are filled before the row count is set, so the grid knows how many rows there are.
    fillRows();
    g.setRowCount(int(rows.size()), -1);
}

// The rows are pointers into the store's linked staff list, taken in its link order.
void gfkScoutHire::fillRows()
{
    rows.clear();
    if (store)
        for (staff* s = store->staff.get(); s; s = static_cast<staff*>(s->next)) rows.push_back(s);
}

void gfkScoutHire::drawArea(int pass)
{
    const int H = height;
    if (rows.empty()) {
        // With no staff list, a sprite and a prompt to update the data are shown in place of the
        // grid.
        if (pass == drawPass::sprites) drawSpriteBlock(1, 18, 16, 1, 1, 62, float(H - 188));
        if (pass == drawPass::text)
            drawText("You need to update your data to be able to see available scouts. Please select update in the main "
                     "menu.",
                     82, H - 200, 3);
        return;
    }
    grid& g = table(scoutGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    if (!header || first < 0) return;
    // Rows are highlighted and pressed across the content width less 80.
    const int bandWidth = contentWidth - 80;
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const staff& s = *rows[r];
        const int y = H - g.getRowOffset(r);
        // On the row-marks pass, the row under the mouse gets a half-transparent yellow band. The
        // attribute push and pop restore the current colour afterwards.
        if (pass == drawPass::rowMarks && g.hitRow(mouseX, mouseY, H, listX, bandWidth) == r) {
            glPushAttrib(GL_CURRENT_BIT);
            glColor4f(1, 1, 0, 0.5f);
            drawQuad(float(listX), float(y - 6), float(bandWidth), 19, true);
            glPopAttrib();
        }
        if (pass != drawPass::text) continue;
        // A press on the row offers him the post (pressedElsewhere).
        g.notePressRow(r, H, listX, contentWidth - 80);
        drawText(s.getFullName().c_str(), header->getTitleTextX("NAME"), y, 3);
        drawText(nationText(s.getNationality(), 2), header->getTitleTextX("NAT"), y, 3);
        drawNumberRight(s.getAge(), header->getColumnX(2, false, 25), y, 3, false);
        drawNumberRight(s.getRating(), header->getColumnX(3, false, 25), y, 3, false);
    }
}

int gfkScoutHire::pressedInArea(int id, int value)
{
    // Only a header press that picks a sort re-links the store's staff list.
    if (id == scoutGrid && table(scoutGrid).lastHit() == grid::headerHit && value != gridHeader::noSort && store) {
        store->staff.relink(sortStaff(store->staff.get(), value));
        // The rows are refilled to match the new order. Their count is unchanged, because the same
        // records are re-linked.
        fillRows();
    }
    return pc::noChange;
}

int gfkScoutHire::pressedElsewhere(int x, int y)
{
    // The row is found with the same band that is used to highlight it.
    const int row = table(scoutGrid).hitRow(x, y, height, listX, contentWidth - 80);
    if (row < 0 || row >= int(rows.size())) return pc::noChange;
    // The chosen scout's id goes to the hire dialog. The slot stays whatever setSlot last set.
    chosenScout = rows[row]->getId();
    return pc::hireScout;
}
