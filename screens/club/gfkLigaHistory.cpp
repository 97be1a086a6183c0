// Sections: layout; loading; drawing; presses, hover and history.
#include "screens/club/gfkLigaHistory.h"

#include <algorithm>
#include <memory>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "model/gameText.h"
#include "model/navHistory.h"
#include "model/turnering.h"
#include "screens/club/leagueArea.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

// The panel from 180 below the top over the page width, its column titles in the band above
// (baseline 175), rows of 20 with their baselines 15 below their tops.
constexpr int panelX = 50, panelTop = 180, rowHeight = 20, rowBaseline = 15, titleDrop = 175, textFont = 3;
// Text columns for season, winner, runner-up and the last column (top scorer or final score), each
// a fixed x from the window's left.
constexpr int seasonX = 60, winnerX = 130, runnerUpX = 280, lastX = 430;
// Each clickable box starts 5 left of its column's text; the scorer box is as wide as its measured
// text plus scorerBoxExtra.
constexpr int winnerBoxX = 125, runnerUpBoxX = 275, nameBoxWidth = 135, scorerBoxX = 425, scorerBoxExtra = 10;
// The scroll bar sits barInset right of panelWidth, from barTop, and is given barReserve pixels,
// which at 20 per row is room for 9 or 10 rows.
constexpr int barInset = 35, barTop = 195, barReserve = 190;
// A name stops this gap short of the next column (the last column short of the scroll bar).
constexpr int columnGap = 8;
// Both rooms work out to 142 pixels: 280 - 8 - 130 and 430 - 8 - 280.
constexpr int winnerRoom = runnerUpX - columnGap - winnerX, runnerUpRoom = lastX - columnGap - runnerUpX;
constexpr int scrollerId = 1;
// The values 1, 2 and 3 are what boxAt returns, as its declaration describes.
enum box { noBox, winnerBox, runnerUpBox, scorerBox };

}  // namespace

gfkLigaHistory::gfkLigaHistory() : gfkSerie(historyTab) {}

// ---- Loading -------------------------------------------------------------------------------

void gfkLigaHistory::activate()
{
    // The base activation runs first so competition() and store are ready before the rows are
    // read.
    gfkSerie::activate();
    const turnering* shown = competition();
    // Without a competition no rows or scroller are made; drawArea also returns early in that
    // case.
    if (!shown) return;
    isCup = shown->isCup();
    std::vector<const tHistory*> entries;
    // The history chain is copied and then reversed; entries and seasons share the resulting
    // order, which the scorer loop below relies on when it indexes both by r.
    for (const tHistory* h = shown->getHistory(); h; h = h->next) entries.push_back(h);
    std::reverse(entries.begin(), entries.end());

    // In a league every season pushes exactly one id, so scorerIds, and the names read from it,
    // line up one to one with seasons.
    std::vector<int32_t> scorerIds;
    for (const tHistory* h : entries) {
        seasonRow row;
        row.season = "Season " + std::to_string(h->getSeason());
        row.winnerId = h->getWinner();
        row.runnerUpId = h->getRunnerUp();
        // An unlisted club leaves the name empty and winnerListed false, so boxAt never offers a
        // link for it.
        if (const char* name = listedClubName(*store, row.winnerId)) {
            row.winnerListed = true;
            row.winner = fitToWidth(name, textFont, winnerRoom);
        }
        if (const char* name = listedClubName(*store, row.runnerUpId)) {
            row.runnerUpListed = true;
            row.runnerUp = fitToWidth(name, textFont, runnerUpRoom);
        }
        if (isCup) {
            // The final: its goals, then the shoot-out or, without one, extra time.
            row.last = formatScore(h->getByKind(1), h->getByKind(2), h->hasNoScore(), h->getFinalScore(1),
                                   h->getFinalScore(2));
        } else {
            row.scorerId = h->getTopScorerId();
            scorerIds.push_back(row.scorerId);
        }
        seasons.push_back(row);
    }
    if (!isCup) {
        // One read fetches every top scorer's name; found[r] belongs to seasons[r] because the ids
        // were pushed in row order.
        const std::vector<playerFound> found = readPlayerNames(*store, scorerIds, true);
        const int lastRoom = panelWidth + barInset - columnGap - lastX;
        for (std::size_t r = 0; r < seasons.size(); ++r) {
            if (!found[r].found) continue;
            seasonRow& row = seasons[r];
            row.scorerFound = true;
            // The goals stay whole; the name gives way to them.
            const std::string goals = ", " + countedText(entries[r]->getCount(), "goal", "goals");
            // The goals text is measured and rounded to the nearest pixel, and only the name is
            // cut to what remains: if lastRoom is 200 and ", 12 goals" measures 60, the name gets
            // 140.
            row.last = fitToWidth(found[r].name, textFont, lastRoom - int(measureText(goals.c_str(), textFont) + 0.5f)) +
                       goals;
            // The full width of the finished text sets the scorer box's width in boxAt and in the
            // hover highlight.
            row.lastWidth = int(measureText(row.last.c_str(), textFont));
        }
    }
    if (!seasons.empty()) {
        auto bar = std::make_unique<rowScroller>(scrollerId, panelWidth + barInset, barTop, barReserve, rowHeight,
                                                 int(seasons.size()));
        // The raw pointer is taken before ownership moves to the form through addItem.
        scroller = bar.get();
        addItem(std::move(bar));
    }
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkLigaHistory::firstShown() const { return scroller ? scroller->first() : 0; }

int gfkLigaHistory::lastShown() const
{
    // The last index is clamped to the rows held; without a scroller it is -1, so with
    // firstShown's 0 every row loop runs zero times.
    return scroller ? std::min(scroller->last(), int(seasons.size()) - 1) : -1;
}

void gfkLigaHistory::drawArea(int pass)
{
    if (!competition()) return;
    const int first = firstShown(), last = lastShown();
    // Clamped at zero so an empty list draws an empty panel rather than a negative row count.
    const int shownCount = std::max(0, last - first + 1);
    drawPanel(pass, panelX, panelWidth, height - panelTop, shownCount * rowHeight, shownCount, nullptr, rowHeight, 10,
              true, rowHeight, true);
    if (pass != drawPass::text) return;
    const int titleY = height - titleDrop;
    drawText("SEASON", seasonX, titleY, textFont);
    drawText("WINNER", winnerX, titleY, textFont);
    drawText("RUNNER-UP", runnerUpX, titleY, textFont);
    drawText(isCup ? "SCORE IN FINAL" : "TOP SCORER", lastX, titleY, textFont);
    for (int i = first; i <= last; ++i) {
        const seasonRow& row = seasons[std::size_t(i)];
        // Baselines count down from the window top: with first 3, row 5 sits at height - (180 + 15
        // + 40), that is height - 235.
        const int y = height - (panelTop + rowBaseline + rowHeight * (i - first));
        drawText(row.season.c_str(), seasonX, y, textFont);
        drawText(row.winner.c_str(), winnerX, y, textFont);
        drawText(row.runnerUp.c_str(), runnerUpX, y, textFont);
        drawText(row.last.c_str(), lastX, y, textFont);
    }
}

// ---- Presses, hover and history ------------------------------------------------------------

int gfkLigaHistory::boxAt(int px, int py, int& row) const
{
    const int first = firstShown(), last = lastShown();
    for (int i = first; i <= last; ++i) {
        const seasonRow& s = seasons[std::size_t(i)];
        // Bottom edge of row i's box in the same coordinates: the first shown row spans height -
        // 200 to height - 180.
        const int bottom = height - panelTop - rowHeight * (i - first + 1);
        // The row is set before the tests so whichever box is found returns with its index.
        row = i;
        if (s.winnerListed && isPointInRect(px, py, winnerBoxX, bottom, nameBoxWidth, rowHeight)) return winnerBox;
        if (s.runnerUpListed && isPointInRect(px, py, runnerUpBoxX, bottom, nameBoxWidth, rowHeight)) return runnerUpBox;
        // The three boxes do not overlap (125-260, 275-410, from 425), so the order of the tests
        // only matters for unlisted names, which are skipped.
        if (s.scorerFound && isPointInRect(px, py, scorerBoxX, bottom, s.lastWidth + scorerBoxExtra, rowHeight))
            return scorerBox;
    }
    row = -1;
    return noBox;
}

int gfkLigaHistory::pressedInPage(int x, int y)
{
    int i = -1;
    const int on = boxAt(x, y, i);
    // noChange leaves the page as it is when the press is on no name.
    if (on == noBox) return pc::noChange;
    const seasonRow& row = seasons[std::size_t(i)];
    leagueLink box;
    if (on == scorerBox) {
        box.kind = linkKind::player;
        box.id = row.scorerId;
    } else {
        box.id = on == winnerBox ? row.winnerId : row.runnerUpId;
    }
    return followLink(*store, &box);
}

void gfkLigaHistory::hoverInPage(int x, int y)
{
    int i = -1;
    const int on = boxAt(x, y, i);
    if (on == noBox) return;
    // Same bottom as boxAt computes, so the highlight covers the box that was hit.
    const int bottom = height - panelTop - rowHeight * (i - firstShown() + 1);
    if (on == winnerBox) drawHoverHighlight(x, y, winnerBoxX, bottom, nameBoxWidth, rowHeight);
    if (on == runnerUpBox) drawHoverHighlight(x, y, runnerUpBoxX, bottom, nameBoxWidth, rowHeight);
    if (on == scorerBox)
        drawHoverHighlight(x, y, scorerBoxX, bottom, seasons[std::size_t(i)].lastWidth + scorerBoxExtra, rowHeight);
}

void gfkLigaHistory::saveHistory(navHistory* entry, int mode)
{
    gfkSerie::saveHistory(entry, mode);
    // Only mode 2 stores the scroll offset; other modes save only what the base class saves, and
    // no scroller saves 0.
    if (entry && mode == 2) entry->setScrollOffset(scroller ? scroller->getOffset() : 0.0f);
}

void gfkLigaHistory::restoreHistory(navHistory* entry, int mode)
{
    gfkSerie::restoreHistory(entry, mode);
    // The offset is applied only when a scroller exists, that is when activate found history;
    // otherwise the saved offset is ignored.
    if (entry && mode == 2 && scroller) scroller->setOffset(entry->getScrollOffset());
}
