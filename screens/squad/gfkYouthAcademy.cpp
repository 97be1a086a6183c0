// Sections: building; drawing; presses.
#include "screens/squad/gfkYouthAcademy.h"

#include <string>

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/facility.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listSorting.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "model/youthPlayer.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The page's only form item.
enum item { youthGrid = 1 };
// youthFacility is the facility type searched for to find the academy's level, and the type whose
// icon is drawn.
constexpr int tableTop = 280, rowHeight = 20, visibleRows = 9, youthFacility = 4;

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkYouthAcademy::gfkYouthAcademy() = default;
gfkYouthAcademy::~gfkYouthAcademy() = default;

void gfkYouthAcademy::activate()
{
    clearForm();
    // -1 makes the next titles pass fit the title again.
    titleRoom = -1;
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = *gridOf(addItem(
        makeFormItem({youthGrid, formKind::grid, x, tableTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    g.setVisibleRows(visibleRows);
    gridHeader* header = g.createHeader(9);
    header->addColumn(" ", 25, 0, false, false, 5, -1);
    header->addColumn("NAME", 174, 1, false, false, 5, -1);
    header->addColumn("POS", 60, 5, false, false, 6, -1);
    header->addColumn("AGE", 34, 2, false, false, 5, -1);
    header->addColumn("NAT", 34, 3, false, false, 5, -1);
    header->addColumn("CR", 34, 4, false, false, 5, -1);
    header->addColumn("PO", 34, 6, false, false, 5, -1);
    header->addColumn("KEY SKILLS", 200, 7, false, false, 5, -1);
    header->addColumn("  ", 100, 0, false, false, 5, -1);
    fillRows();
    g.setRowCount(int(rows.size()), -1);
    // One promote button and one release button, created on each activation, serve every row.
    promoteButton = std::make_unique<smallColorButton>();
    promoteButton->configure(true, false, false, "Promote", 6);
    releaseButton = std::make_unique<smallColorButton>();
    releaseButton->configure(false, true, false, "Release", 6);
}

// rows borrow the youth players in the order their list holds; empty without team details.
void gfkYouthAcademy::fillRows()
{
    rows.clear();
    if (store && store->teamDetails)
        for (youthPlayer* y = store->teamDetails->getYouthPlayers(); y; y = static_cast<youthPlayer*>(y->next))
            rows.push_back(y);
}

// The sorted list is stored back in the team details, so the order lasts beyond this page, and
// rows are rebuilt from it. noSort, or missing details, leaves everything as it was.
void gfkYouthAcademy::sortBy(int code)
{
    if (!store || !store->teamDetails || code == gridHeader::noSort) return;
    store->teamDetails->setYouthPlayers(sortYouthPlayers(store->teamDetails->getYouthPlayers(), code));
    fillRows();
}

void gfkYouthAcademy::restoreHistory(navHistory* entry, int mode)
{
    pageForm::restoreHistory(entry, mode);
    // Re-sorts only for mode 2 and only when the grid has been built.
    if (mode != 2 || !entry || !hasItem(youthGrid)) return;
    gridHeader* header = table(youthGrid).getHeader();
    // The list keeps its sorted order in the club details; sorting again puts the header right.
    if (header && entry->values[2] >= 0) sortBy(header->setSort(entry->values[2], entry->flags[1] != 0));
}

// 0 when the grid has not been built.
int gfkYouthAcademy::rowTextOffset(int row) { return hasItem(youthGrid) ? table(youthGrid).getRowOffset(row) : 0; }

// The youth facility's level; 0 when there is no store, team details or facility, and the page
// shows 0 as having no academy.
int gfkYouthAcademy::academyLevel() const
{
    const facility* f =
        store && store->teamDetails ? store->teamDetails->getFacilities().findByType(youthFacility) : nullptr;
    return f ? f->getLevel() : 0;
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkYouthAcademy::placeButtons(int row, const qvAction* pending)
{
    // Puts the shared buttons on the given row: both sit 12 above the row's offset, with promote
    // at column 8's left edge and release 100 to its right. Each caption becomes a cancel caption
    // when the pending action is of that button's kind. drawPage and pressedElsewhere both call
    // this for each row before they touch the buttons.
    grid& g = table(youthGrid);
    const int columnX = g.getHeader() ? g.getHeader()->getColumnX(8, false, -1) : 0;
    const int top = g.getRowOffset(row) - 12;
    const bool promoting = pending && pending->getType() == actionType::promoteYouthPlayer;
    const bool releasing = pending && pending->getType() == actionType::releaseYouthPlayer;
    promoteButton->setPosition(columnX, top);
    promoteButton->setCaption(promoting ? "Cancel promotion" : "Promote");
    releaseButton->setPosition(columnX + 100, top);
    releaseButton->setCaption(releasing ? "Cancel release" : "Release");
}

void gfkYouthAcademy::drawPage(int pass)
{
    const int H = height;
    const int W = contentWidth;
    // Same colour rule as the training pages: 9 without a club.
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 9;
    drawPanelHeader(pass, x, W, H - 21, false, colour, nullptr, 0);
    if (pass == drawPass::titles && store && store->ownClub) {
        // From x 60 to 10 short of the bar's right end.
        if (titleRoom != x + W - 70) {
            titleRoom = x + W - 70;
            titleShown = fitToWidth(store->ownClub->getName() + " Youth Academy", 4, titleRoom);
        }
        drawText(titleShown.c_str(), 60, H - 55, 4);
    }

    const int level = academyLevel();
    drawPanel(pass, x, W, H - 100, academyPanelHeight, 0, "YOUTH ACADEMY", 20, 10, true, 20, true);
    drawPanel(pass, x, 550, H - legendPanelTop, legendPanelHeight, 0, "SYMBOLS AND ABBREVIATIONS", 20, 10, true, 20,
              true);
    drawPanel(pass, allocateX, allocateWidth, H - allocateTop, allocateHeight, 0, "ALLOCATE FINANCES", 20, 10, true, 20,
              true);
    // The allocate panel's rectangle is the same one noted as a press area and tested in
    // pressedElsewhere; the box's look switches with whether the mouse is over it.
    const bool overAllocate = isPointInRect(mouseX, mouseY, allocateX, H - allocateTop - allocateHeight, allocateWidth,
                                            allocateHeight);
    drawButtonBox(pass, allocateX, allocateWidth, H - allocateTop - allocateHeight, allocateHeight, !overAllocate,
                  overAllocate, nullptr, false, false, false);
    if (pass == drawPass::sprites) {
        // The level box is a left cap (cell 0), then levelBoxCells - 1 middle cells (cell 1), then
        // a right cap (cell 2), all in 32-pixel steps, so it spans 32 * (levelBoxCells + 1)
        // pixels.
        drawSpriteBlock(12, 0, 32, 1, 1, float(levelBoxX), float(H - levelBoxTop));
        drawSpriteRun(12, 1, levelBoxCells - 1, float(levelBoxX + 32), float(H - levelBoxTop), 32, 32, 0, 0, 0, 0);
        drawSpriteBlock(12, 2, 32, 1, 1, float(levelBoxX + 32 * levelBoxCells), float(H - levelBoxTop));
        // Legend icons: the same sheet 4 cells (15, 7, 14) that mark new players, rating increases
        // and potential decreases in the rows.
        drawSpriteBlock(4, 15, 16, 1, 1, 65, float(H - 240));
        drawSpriteBlock(4, 7, 16, 1, 1, 165, float(H - 240));
        drawSpriteBlock(4, 14, 16, 1, 1, 265, float(H - 240));
    }
    if (pass == drawPass::topSprites) {
        drawSpriteBlock(facilityIconTexture(youthFacility), facilityIconCell(youthFacility), 64, 1, 1, 632,
                        float(H - 115));
        drawSpriteBlock(11, 0, 64, 1, 1, 624, float(H - 202));
    }
    // With no academy, a band is shaded behind the no-academy message.
    if (pass == drawPass::fill && level == 0) drawQuad(float(x), float(H - 380), float(W), 80, false);
    if (pass == drawPass::text) {
        drawText("Below is a list of the best players from your youth academy.", 65, H - infoTop, 8);
        drawText("Only players aged 16 or over can be promoted to the senior team.", 65, H - 140, 8);
        drawText("NB! Don't promote players too early. They develop faster in the youth academy than in the senior "
                 "team.",
                 65, H - 160, 8);
        drawTextCentered("Current Level", 224, H - 128, 2, 643);
        drawTextCentered(std::to_string(level).c_str(), 224, H - 157, 1, 643);
        drawText("CR - Current rating", 65, H - 230, 8);
        drawText("PO - Potential", 165, H - 230, 8);
        drawText("New player", 85, H - 252, 8);
        drawText("Rating increase", 185, H - 252, 8);
        drawText("Decrease in potential", 285, H - 252, 8);
        hoverRecord::notePressArea("Click here to allocate funds", allocateX, H - allocateTop - allocateHeight,
                                   allocateWidth, allocateHeight, H);
        drawText("Click here to allocate funds", 698, H - 230, 8);
        drawText(level > 0 ? "to improve your youth academy." : "to set up a youth academy.", 698, H - 250, 8);
        if (level == 0) drawText("You currently have no youth academy", 80, H - 340, 2);
    }

    grid& g = table(youthGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    if (!header || first < 0) return;
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const youthPlayer& y = *rows[r];
        const int ty = H - g.getRowOffset(r);
        if (pass == drawPass::sprites) {
            // At most one mark per row, by priority: new player, then rating increase, then
            // potential decrease.
            const int cell = y.isNewPlayer() ? 15 : y.hasRatingIncrease() ? 7 : y.hasPotentialDecrease() ? 14 : -1;
            if (cell >= 0) drawSpriteBlock(4, cell, 16, 1, 1, float(header->getColumnX(0, false, -1) + 7), float(ty + 13));
        }
        // Finds a pending promote or release action for this player.
        const qvAction* pending = store ? store->findYouthPlayerAction(true, true, y.getId()) : nullptr;
        // A submitted action replaces the buttons with "Promoted" or "Released".
        if (pending && pending->isSubmitted()) {
            if (pass == drawPass::text)
                drawText(pending->getType() == actionType::promoteYouthPlayer ? "Promoted" : "Released",
                         header->getColumnX(8, false, -1) + 5, ty, 3);
        } else if (promoteButton && releaseButton) {
            placeButtons(r, pending);
            // One pair of buttons serves every row: each row's look follows the mouse on that row.
            if (pass == drawPass::sprites) {
                promoteButton->hitTest(H, mouseX, mouseY);
                releaseButton->hitTest(H, mouseX, mouseY);
            }
            // The promote button is drawn only from promotionAge up; the release button is drawn
            // for every row that shows buttons.
            if (y.getAge() >= promotionAge) promoteButton->draw(pass, H);
            releaseButton->draw(pass, H);
        }
        if (pass != drawPass::text) continue;
        drawText(y.getFullName().c_str(), header->getTitleTextX("NAME"), ty, 3);
        drawPositionText(header->getTitleTextX("POS"), ty, nullptr, 3, false, &y);
        drawNumber(y.getAge(), header->getTitleTextX("AGE") + 3, ty, 3, false);
        drawText(nationText(y.getNationality(), 2), header->getTitleTextX("NAT"), ty, 3);
        drawNumberRight(y.getCurrentRating(), header->getColumnX(5, false, 14), ty, 3, false);
        drawNumberRight(y.getPotential(), header->getColumnX(6, false, 14), ty, 3, false);
        drawText(y.getKeySkillsText().c_str(), header->getTitleTextX("KEY SKILLS"), ty, 3);
    }
}

// ---- Presses -------------------------------------------------------------------------------

int gfkYouthAcademy::pressed(int id, int value)
{
    // A header press re-sorts with the value as the sort code; no press here leaves the page.
    if (id == youthGrid && table(youthGrid).lastHit() == grid::headerHit) sortBy(value);
    return pc::noChange;
}

// Requires a non-null store, which pressedElsewhere checks first. Looks only for a pending action
// of the pressed kind: if one exists it is withdrawn, otherwise a new one is added.
void gfkYouthAcademy::toggleMove(const youthPlayer& youth, bool promote)
{
    const int type = promote ? actionType::promoteYouthPlayer : actionType::releaseYouthPlayer;
    qvAction* pending = store->findYouthPlayerAction(!promote, promote, youth.getId());
    if (pending) {
        // The actions are numbered first, so the pending action's list index matches its place
        // when it is removed.
        numberActions(store->turnSheetActions);
        // removeActionAt returns the list's new head, which is stored back and then handed to the
        // turn sheet.
        store->turnSheetActions = removeActionAt(store->turnSheetActions, pending->getListIndex(), false);
        if (store->turnSheet) store->turnSheet->setActions(store->turnSheetActions);
        // Taking a move back is a change of the turn sheet like any other.
        if (store->gameInfo) store->gameInfo->markChanged();
        return;
    }
    store->addAction(newYouthPlayerAction(type, youth.getId()), true);
}

// Walks the visible rows in drawing order and places the shared buttons on each row exactly as
// drawPage does, so the hit areas match what is shown. Promote is tested before release, and the
// first hit handles the press; rows with a submitted action have no buttons.
int gfkYouthAcademy::pressedElsewhere(int px, int py)
{
    if (!store || !hasItem(youthGrid)) return pc::noChange;
    grid& g = table(youthGrid);
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    for (int r = first; first >= 0 && r <= last && r < int(rows.size()); ++r) {
        const youthPlayer& y = *rows[r];
        const qvAction* pending = store->findYouthPlayerAction(true, true, y.getId());
        if (pending && pending->isSubmitted()) continue;
        placeButtons(r, pending);
        if (y.getAge() >= promotionAge && promoteButton->hitTest(height, px, py)) {
            toggleMove(y, true);
            return pc::noChange;
        }
        if (releaseButton->hitTest(height, px, py)) {
            toggleMove(y, false);
            return pc::noChange;
        }
    }
    // A press on the allocate panel opens the finance allocation page.
    if (isPointInRect(px, py, allocateX, height - allocateTop - allocateHeight, allocateWidth, allocateHeight))
        return pc::financeAllocate;
    return pc::noChange;
}
