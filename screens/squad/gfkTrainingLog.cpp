// The squad's development (787) and the rating changes (788) of the training area.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/navHistory.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "screens/squad/gfkTraining.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The only form item on both pages: the list grid.
enum item { listGrid = 1 };
// Both pages show one grid of 20-pixel rows, with nine rows visible at a time.
constexpr int listX = 50, listTop = 115, rowHeight = 20, visibleRows = 9;
// A cut name ends this far short of its column's right edge.
constexpr int cellGap = 4;
// The change counts of a player: last week, last 4 weeks, last 8 weeks.
constexpr int countWeeks[3] = {1, 4, 8};
// Rating changes are listed up to this many weeks back, the same span as the longest change count.
constexpr int oldestChange = 8;

grid& makeList(formItem& item)
{
    grid& g = *gridOf(item);
    g.setVisibleRows(visibleRows);
    return g;
}

// At most one icon is drawn, by priority: injury (sheet 1, cell 15), then ban (cell 7), then loan
// (cell 16), then retiring (sheet 14, cell 50); no icon when none of these applies.
void drawStatusIcon(int pass, const spiller& p, int x, int y)
{
    if (pass != drawPass::sprites) return;
    int sheet = 1, cell = -1;
    if (p.getInjuryDays() >= 1)
        cell = 15;
    else if (p.getBanMatches() >= 1)
        cell = 7;
    else if (p.isOnLoan())
        cell = 16;
    else if (p.isRetiring())
        sheet = 14, cell = 50;
    if (cell >= 0) drawSpriteBlock(sheet, cell, 16, 1, 1, float(x), float(y + 13));
}

}  // namespace

// ---- Player development (787) --------------------------------------------------------------

gfkTrainingLog::gfkTrainingLog() : gfkTraining(2) {}

void gfkTrainingLog::activate()
{
    clearForm();
    buildTabs();
    // Each player's three counts, for the last 1, 4 and 8 weeks, are stored in its listValues.
    // drawArea reads them there, and they move with the player when the squad is sorted. Without
    // team details or game info, listValues keep whatever they held before.
    if (store && store->teamDetails && store->gameInfo)
        for (spiller* p = store->ownPlayers.get(); p; p = p->next)
            for (int n = 0; n < 3; ++n)
                p->listValues[n] = store->teamDetails->countSkillChanges(*store->gameInfo, p->getId(), countWeeks[n]);
    // Falls back to panelWidth when no positive content width is set.
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = makeList(
        addItem(makeFormItem({listGrid, formKind::grid, listX, listTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    gridHeader* header = g.createHeader(11);
    header->addColumn(" ", 25, 0, false, false, 5, -1);
    header->addColumn("NAME", 150, 100, true, true, 5, -1);
    header->addColumn("POS", 55, 101, false, false, 5, -1);
    header->addColumn("AGE", 35, 102, false, false, 5, -1);
    header->addColumn("RATING", 110, 79, false, false, 9, -1);
    header->addColumn("RAT", 40, 79, false, false, 8, -1);
    header->addColumn("PTN", 40, 80, false, false, 8, -1);
    header->addColumn("DEVELOP. RATING", 132, 128, false, false, 9, -1);
    header->addColumn("C1W", 45, 121, false, false, 9, -1);
    header->addColumn("C4W", 45, 126, false, false, 9, -1);
    header->addColumn("C8W", 45, 127, false, false, 9, -1);
    places.name = header->getTitleTextX("NAME");
    // A name may run from its title text to cellGap short of column 1's edge; columns count from
    // 0, so column 1 is NAME.
    places.nameRoom = header->getColumnX(1, false, cellGap) - places.name;
    places.pos = header->getTitleTextX("POS");
    places.age = header->getTitleTextX("AGE");
    places.pips = header->getTitleTextX("RATING");
    // RAT and PTN (columns 5 and 6) are right-aligned 25 pixels in from their columns' left edges.
    places.rat = header->getColumnX(5, false, -1) + 25;
    places.ptn = header->getColumnX(6, false, -1) + 25;
    places.develop = header->getTitleTextX("DEVELOP. RATING");
    const char* changeTitles[3] = {"C1W", "C4W", "C8W"};
    for (int n = 0; n < 3; ++n) places.change[n] = header->getTitleTextX(changeTitles[n]);
    // fillRows must come after the positions are read, because it cuts each name to
    // places.nameRoom; the row count is set only once the rows exist.
    fillRows();
    g.setRowCount(int(rows.size()), -1);
}

// Keeps rows, names, positions and marks parallel, so index r in each belongs to the same player,
// in squad order. All four are cleared together and stay empty without a store.
void gfkTrainingLog::fillRows()
{
    rows.clear();
    names.clear();
    positions.clear();
    marks.clear();
    if (!store) return;
    for (spiller* p = store->ownPlayers.get(); p; p = p->next) {
        rows.push_back(p);
        names.push_back(fitToWidth(p->getFirstName() + " " + p->getLastName(), 3, places.nameRoom));
        positions.push_back(formatPositionText(p->isGoalkeeper(), p->isDefender(), p->isMidfielder(), p->isAttacker(),
                                               p->isRightSided(), p->isCentral(), p->isLeftSided(), false));
        // Without team details the mark is null, and drawAddedRatings receives that null.
        marks.push_back(store->teamDetails ? store->teamDetails->findAddedRatings(p->getId()) : nullptr);
    }
}

void gfkTrainingLog::drawArea(int pass)
{
    grid& g = table(listGrid);
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // A negative first row means no row is visible, so nothing is drawn.
    if (first < 0) return;
    // Stops at the end of rows even if the grid reports more visible rows.
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const spiller& p = *rows[r];
        const int y = height - g.getRowOffset(r);
        // The status icon sits 23 pixels left of the name.
        drawStatusIcon(pass, p, places.name - 23, y);
        drawRatingPips(pass, places.pips, y + 9, p.getAverageRating(), 1, -1, false);
        drawAddedRatings(pass, marks[r], places.develop, y + 13, 100);
        for (int n = 0; n < 3; ++n) {
            const int x = places.change[n];
            const int count = p.listValues[n];
            // A rise shows sprite 19 and a fall sprite 20, with the size as a number 16 pixels to
            // the right; no change shows a dash instead. For example, -3 draws cell 20 and "3".
            if (count != 0 && pass == drawPass::sprites)
                drawSpriteBlock(1, count > 0 ? 19 : 20, 16, 1, 1, float(x), float(y + 13));
            if (pass != drawPass::text) continue;
            if (count == 0)
                drawText("-", x + 8, y, 3);
            else
                drawNumber(std::abs(count), x + 16, y, 3, false);
        }
        if (pass != drawPass::text) continue;
        drawText(names[r].c_str(), places.name, y, 3);
        drawText(positions[r].c_str(), places.pos, y, 3);
        drawNumber(p.getAge(), places.age, y, 3, false);
        // Divided by 1000 and truncated, so 67450 shows as 67; the pips get the undivided value.
        drawNumberRight(p.getAverageRating() / 1000, places.rat, y, 3, false);
        drawNumberRight(p.getPotential(), places.ptn, y, 3, false);
    }
}

void gfkTrainingLog::restoreHistory(navHistory* entry, int mode)
{
    gfkTraining::restoreHistory(entry, mode);
    if (!entry || mode != 2 || !store || !hasItem(listGrid)) return;
    // The saved values[2] and flags[1] go back into the header, which returns the code to sort
    // with; noSort leaves the squad as it is.
    const int code = table(listGrid).getHeader()->setSort(entry->values[2], entry->flags[1] != 0);
    if (code == gridHeader::noSort) return;
    store->sortOwnPlayers(code);
    // The rows are rebuilt because they still hold the squad's previous order.
    fillRows();
}

// A header press brings the chosen sort code as value; any other press brings a row index, which
// is checked against rows. Only a press on a NAME cell opens that player, returning showPlayer's
// page code.
int gfkTrainingLog::pressedInArea(int id, int value)
{
    if (id != listGrid || !store) return pc::noChange;
    const char* hit = table(listGrid).lastHit();
    if (hit == grid::headerHit) {
        if (value != gridHeader::noSort) {
            store->sortOwnPlayers(value);
            fillRows();
        }
        return pc::noChange;
    }
    if (!hit || hit == grid::chooserHit || value < 0 || value >= int(rows.size())) return pc::noChange;
    return std::string(hit) == "NAME" ? store->showPlayer(rows[value]->getId()) : pc::noChange;
}

// ---- Rating changes (788) ------------------------------------------------------------------

gfkRatingChanges::gfkRatingChanges() : gfkTraining(3) {}

gfkRatingChanges::~gfkRatingChanges() { freeChanges(); }

// entries point into the changes list, so they are cleared along with it; names are rebuilt in
// activate.
void gfkRatingChanges::freeChanges()
{
    freeRfcListe(changes);
    changes = nullptr;
    entries.clear();
    whenTexts.clear();
}

void gfkRatingChanges::activate()
{
    clearForm();
    buildTabs();
    // The old list, and every pointer into it, is released before a new one is fetched.
    freeChanges();
    if (store && store->teamDetails && store->gameInfo)
        changes = store->teamDetails->listRatingChanges(*store->gameInfo, store->ownPlayers.get(), -1, oldestChange);
    for (const rfc_liste* e = changes; e; e = e->next) entries.push_back(e);
    // Sorted by number 3, weeks ago, in ascending order; stable_sort keeps the list's own order
    // within the same week.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const rfc_liste* a, const rfc_liste* b) { return a->getNumber(3) < b->getNumber(3); });
    for (const rfc_liste* e : entries) {
        const int age = e->getNumber(3);
        // One week reads "Last week"; any other count is its numberWordOrDigits form followed by "
        // weeks ago".
        whenTexts.push_back(age == 1 ? std::string("Last week") : std::string(numberWordOrDigits(age, true)) + " weeks ago");
    }
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = makeList(
        addItem(makeFormItem({listGrid, formKind::grid, listX, listTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    gridHeader* header = g.createHeader(3);
    header->addColumn("CHANGE ", 90, 0, false, false, 5, -1);
    header->addColumn("NAME", 150, 0, true, true, 5, -1);
    header->addColumn("CHANGED", 110, 0, false, false, 5, -1);
    // Same room rule as the development page: from the NAME title text to cellGap short of column
    // 1's edge.
    const int nameRoom = header->getColumnX(1, false, cellGap) - header->getTitleTextX("NAME");
    names.clear();
    for (const rfc_liste* e : entries) {
        const char* name = e->getFirstText();
        // A missing name becomes an empty string.
        names.push_back(fitToWidth(name ? name : "", 3, nameRoom));
    }
    g.setRowCount(int(entries.size()), -1);
}

void gfkRatingChanges::drawArea(int pass)
{
    grid& g = table(listGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // Nothing is drawn without a header or when no row is visible.
    if (!header || first < 0) return;
    const int changeX = header->getColumnX(0, false, -1);
    for (int r = first; r <= last && r < int(entries.size()); ++r) {
        const rfc_liste& e = *entries[r];
        const int y = height - g.getRowOffset(r);
        // A rise (flag 1 set) shows sprite 19 and a fall sprite 20, the same arrows as the
        // development counts; no arrow is drawn when the player id is -1.
        if (pass == drawPass::sprites && e.getNumber(1) != -1)
            drawSpriteBlock(1, e.getFlag(1) ? 19 : 20, 16, 1, 1, float(changeX + 5), float(y + 13));
        if (pass != drawPass::text) continue;
        drawText("1", changeX + 23, y, 3);
        // The kind text, "Rating" or "Potential", 30 pixels right of the CHANGE title.
        drawText(e.getSecondText(), header->getTitleTextX("CHANGE ") + 30, y, 3);
        drawText(names[r].c_str(), header->getTitleTextX("NAME"), y, 3);
        drawText(whenTexts[r].c_str(), header->getTitleTextX("CHANGED"), y, 3);
    }
}

int gfkRatingChanges::pressedInArea(int id, int value)
{
    if (id != listGrid || !store) return pc::noChange;
    const char* hit = table(listGrid).lastHit();
    // Header and chooser presses, and indexes outside the entries, do nothing.
    if (!hit || hit == grid::headerHit || hit == grid::chooserHit || value < 0 || value >= int(entries.size()))
        return pc::noChange;
    const int playerId = entries[value]->getNumber(1);
    // Only a NAME cell whose entry has a player id above 0 opens that player.
    return std::string(hit) == "NAME" && playerId > 0 ? store->showPlayer(playerId) : pc::noChange;
}
