/*
 * Builds and draws a scrolling panel of a club's won honours, either as a trophy-cabinet grid or
 * as a list of competition names each followed by its seasons. build flattens the honours chain
 * into a vector of entries and sizes the table; draw, hoverPass1 and mouseDown then walk only the
 * table's visible rows. In cabinet mode each trophy takes two consecutive entries, name then
 * season, and a table row holds trophiesPerRow trophies; in list mode each entry is one row. Press
 * areas are placed with the window height stored by draw, so mouse handling depends on an earlier
 * draw call.
 */
#include "gfx/frameHonours.h"

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/turnering.h"

namespace {

const int visibleRows = 9;
const int emptyHeight = 20;
const int titleOffset = 5;

// A trophy cell, from its left edge and R (the row's text line in window y).
const int trophySheet = 23, trophyFirstCell = 3, trophyCellSize = 16, trophyColumns = 3, trophyRows = 4;
const int trophyX = 47, trophyRise = 5;
const int cellTextX = 5;
// The three text lines of a cell hang 72, 88 and 104 pixels below R, because window y grows
// upward.
const int nameDrop = 72, winnersDrop = 88, seasonDrop = 104;
const int nameAreaX = 10, nameAreaDrop = 78, nameAreaWidth = 121, nameAreaHeight = 18;
// A list line: the text from the frame's left edge; the press area clear of the scroll bar.
const int listTextX = 5;
// The list press area starts 7 pixels below R and stops 15 pixels short of the frame's right edge.
const int listAreaDrop = 7, listAreaInset = 15, listAreaHeight = 20;

// The leading space is needed because it is joined with drawJoinedText unspaced.
const char* const winners = " Winners";

}  // namespace

frameHonours::frameHonours() = default;
frameHonours::~frameHonours() = default;

void frameHonours::build(int left, int frameWidth, int frameTop, const honours* chain, turnering* competitions,
                         bool trophyCabinet)
{
    x = left;
    width = frameWidth;
    top = frameTop;
    cabinet = trophyCabinet;
    entries.clear();

    std::vector<const honours*> won;
    for (const honours* h = chain; h; h = h->next)
        if (h->isWon()) won.push_back(h);

    auto nameOf = [competitions](int32_t id) -> const turnering* { return findTournamentById(competitions, id); };
    if (cabinet) {
        // Two slots a trophy; a competition the game does not know leaves its two slots empty at
        // the end.
        entries.resize(2 * won.size());
        // i moves only for known competitions, so the filled slots stay packed at the front.
        size_t i = 0;
        for (const honours* h : won) {
            const turnering* t = nameOf(h->getCompetitionId());
            if (!t) continue;
            entries[i] = {true, t->getShortName(), h->getCompetitionId()};
            entries[i + 1] = {true, "Season " + std::to_string(h->getSeason()), -1};
            i += 2;
        }
    } else {
        // Competition ids in first-won order without duplicates: three wins of one cup and one of
        // another give two names plus four seasons, six entries.
        std::vector<int32_t> ids;
        for (const honours* h : won)
            if (std::find(ids.begin(), ids.end(), h->getCompetitionId()) == ids.end())
                ids.push_back(h->getCompetitionId());
        // The size still counts names and seasons of unknown competitions; the slots the loop does
        // not fill keep their default-constructed value.
        entries.resize(won.size() + ids.size());
        size_t i = 0;
        for (int32_t id : ids) {
            const turnering* t = nameOf(id);
            // The seasons of a competition the game does not know are left out with its name:
            // under the previous name they would read as that competition's.
            if (!t) continue;
            entries[i++] = {true, t->getShortName(), id};
            for (const honours* h : won)
                if (h->getCompetitionId() == id) entries[i++] = {true, " Season " + std::to_string(h->getSeason()), -1};
        }
    }

    table.setBounds(x, top, width, cabinet ? cabinetRowHeight : listRowHeight, emptyHeight);
    table.setVisibleRows(visibleRows);
    gridHeader* header = table.createHeader(1);
    header->addColumn(cabinet ? "TROPHIES" : "HONOURS", width, 0, false, false, titleOffset, -1);
    if (cabinet) table.hideRowLines();
    const int count = int(entries.size());
    // Trophy rows are rounded up: 10 entries are 5 trophies, and with three per row (5 - 1) / 3 +
    // 1 = 2 rows; no entries give 0 rows rather than 1.
    const int rows = cabinet ? (count > 0 ? (count / 2 - 1) / trophiesPerRow + 1 : 0) : count;
    table.setRowCount(rows, -1);
}

template <class Visit>
bool frameHonours::forEachArea(Visit visit) const
{
    const int first = table.getFirstVisibleRow(), last = table.getLastVisibleRow();
    // A negative first row means nothing is visible, so no area is visited.
    if (first < 0) return false;
    const int count = int(entries.size());
    for (int row = first; row <= last; ++row) {
        // Turns the table's offset from the top into the window y of the row's text line.
        const int lineY = windowHeight - table.getRowOffset(row);
        if (cabinet) {
            for (int j = 0; j < trophiesPerRow; ++j) {
                // Each trophy uses two slots: with three per row, row 1 and column 2 give slot 6 +
                // 4 = 10 for the name and 11 for the season.
                const int s = trophiesPerRow * 2 * row + 2 * j;
                if (s >= count) break;
                const entry& e = entries[size_t(s)];
                // Only name slots carry a competition id, so season slots and unfilled slots get
                // no press area; a visit returning true ends the walk.
                if (e.set && e.id != -1 &&
                    visit(hitArea{x + trophyWidth * j + nameAreaX, lineY - nameAreaDrop, nameAreaWidth,
                                  nameAreaHeight, e.id}))
                    return true;
            }
        } else if (row < count) {
            const entry& e = entries[size_t(row)];
            if (e.set && e.id != -1 &&
                visit(hitArea{x, lineY - listAreaDrop, width - listAreaInset, listAreaHeight, e.id}))
                return true;
        }
    }
    return false;
}

std::vector<frameHonours::hitArea> frameHonours::hitAreas() const
{
    std::vector<hitArea> areas;
    forEachArea([&areas](const hitArea& a) {
        areas.push_back(a);
        return false;
    });
    return areas;
}

void frameHonours::draw(int pass, int H, int mouseY)
{
    windowHeight = H;
    table.draw(pass, H, mouseY);
    // The table's own drawing runs in every pass; the entries add sprites and text only in these
    // two.
    if (pass != drawPass::text && pass != drawPass::sprites) return;
    const int first = table.getFirstVisibleRow(), last = table.getLastVisibleRow();
    if (first < 0) return;
    const int count = int(entries.size());
    for (int row = first; row <= last; ++row) {
        const int lineY = H - table.getRowOffset(row);
        if (!cabinet) {
            // List rows draw text only; entries past count are rows the table shows beyond the
            // data.
            if (pass != drawPass::text || row >= count) continue;
            const entry& e = entries[size_t(row)];
            if (!e.set) continue;
            // Season entries are drawn as they are; name entries get " Winners" appended.
            if (e.id == -1)
                drawText(e.text.c_str(), x + listTextX, lineY, 3);
            else
                drawJoinedText(e.text.c_str(), winners, x + listTextX, lineY, 3, false);
            continue;
        }
        for (int j = 0; j < trophiesPerRow; ++j) {
            const int s = trophiesPerRow * 2 * row + 2 * j;
            if (s >= count) break;
            const int cellX = x + trophyWidth * j;
            if (pass == drawPass::sprites) {
                // In the sprites pass a trophy is drawn for each slot index below count, whatever
                // the entry holds.
                drawSpriteBlock(trophySheet, trophyFirstCell, trophyCellSize, trophyColumns, trophyRows,
                                float(cellX + trophyX), float(lineY + trophyRise));
                continue;
            }
            const entry& name = entries[size_t(s)];
            if (!name.set || name.id == -1) continue;
            drawTextCentered(name.text.c_str(), trophyWidth, lineY - nameDrop, 3, cellX + cellTextX);
            drawTextCentered(winners, trophyWidth, lineY - winnersDrop, 3, cellX + cellTextX);
            // The season line is drawn only when the following slot exists and is filled.
            if (s + 1 < count && entries[size_t(s + 1)].set)
                drawTextCentered(entries[size_t(s + 1)].text.c_str(), trophyWidth, lineY - seasonDrop, 3,
                                 cellX + cellTextX);
        }
    }
}

void frameHonours::hoverPass1(int mx, int my) const
{
    forEachArea([mx, my](const hitArea& a) {
        drawHoverHighlight(mx, my, a.x, a.y, a.width, a.height);
        return false;
    });
}

int frameHonours::mouseDown(int mx, int my)
{
    // The table handles the press first, then the first area containing the point gives the
    // competition id; otherwise noCompetition is returned.
    table.press(mx, my, windowHeight);
    int id = noCompetition;
    forEachArea([mx, my, &id](const hitArea& a) {
        if (!isPointInRect(mx, my, a.x, a.y, a.width, a.height)) return false;
        id = a.id;
        return true;
    });
    return id;
}

// Ends any press the table started in mouseDown.
void frameHonours::mouseUp(int, int) { table.release(); }

// The table alone holds the state that history saves and restores; the entries are rebuilt by
// build.
void frameHonours::saveHistory(navHistory* entry, int mode) const { table.saveState(entry, mode); }

void frameHonours::restoreHistory(const navHistory* entry, int mode) { table.restoreState(entry, mode); }
