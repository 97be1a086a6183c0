// Sections: layout tables; match report; live scores.
#include "screens/viewer/gfkMatchViewReport.h"

#include <GL/gl.h>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "match/matchBox.h"
#include "match/matchReport.h"
#include "model/smallRecords.h"
#include "platform/platform.h"

namespace {

using gv = gfkMatchViewer;

// ---- Layout tables -------------------------------------------------------------------------

enum item { goalGrid = 100 };

// The goal grid sits 30 above the shared block top, full width.
const formRow goalGridRow = {goalGrid, formKind::grid, gv::blocksLeft, gv::blockTop - 30, 932, 20, 3, nullptr,
                             pageCode::noChange, 0};
// Only the first column has a header; the other two are blank.
const gv::gridColumn goalColumns[] = {{"GOALS", 34, 10}, {" ", 240, 5}, {" ", 32, 5}};
// With more than this many goals the grid scrolls in a fixed height.
constexpr int scrollingGoals = 10, scrollingGridHeight = 200;

// Commentary wraps to 914 minus 53, which is 861 pixels; if that fit is 50 or less nothing is
// wrapped.
constexpr int wrapWidth = 914, wrapInset = 53, narrowest = 50;
constexpr int panelGap = 40, rowHeight = 20, lineIconDrop = 2, lineTextDrop = 14;
constexpr int iconX = -48, minuteRight = -53, lineTextX = -28, textFont = 3;
constexpr int goalClockX = -85, goalScoreX = -25, goalScorerX = -3, goalAssistX = 147;

// The live scores: boxes from the line at 164 down, 50 apart, at x 754, while their line lies more
// than 120 above the window's bottom.
constexpr int boxX = 754, firstBoxLine = gv::blockTop - 16, boxStep = 50, boxBottomReserve = 120;
// A box spans x-20 to x+123 and from 14 above its line to 26 below it. It has an 11-pixel flash
// strip at its left edge and a separator at x-9.
constexpr int boxLeft = 20, boxWidth = 143, boxAbove = 14, boxBelow = 26, flashWidth = 11, separatorX = 9;
constexpr int boxGoalsX = 110, boxAwayDrop = 20;
// A club name stops this gap short of the widest goals a box shows (two digits).
constexpr int boxNameGap = 6;
// Name room is measured against two digits, the widest goal count a box shows.
const char* const widestGoals = "00";
// The flash strip is lit for the first 110 ms of every 220 ms.
constexpr uint32_t flashPeriod = 220;

constexpr int tickerTop = 170, tickerWidth = 800, tickerRows = 21, tickerFirstLine = 184, tickerX = -85;

// Orange marks the side that scored, both in the ticker and in the boxes.
void setOrange() { glColor4f(1.0f, 0.7f, 0.3f, 1.0f); }
void setWhite() { glColor4f(1.0f, 1.0f, 1.0f, 1.0f); }

}  // namespace

// ---- Match report --------------------------------------------------------------------------

gfkMatchViewReport::gfkMatchViewReport() : gfkMatchViewer(reportTab) {}

void gfkMatchViewReport::activate()
{
    gfkMatchViewer::activate();
    // The goal grid starts with one row, which holds "No goals" or a single goal; afterTick grows
    // it.
    addGrid(goalGridRow, goalColumns, 3, 1, -1);
}

// Every goal row takes one commentary row. 0 or 1 goals leave 18 rows, 2 to 10 leave 19 minus the
// goals (2 gives 17, 10 gives 9), and more than 10 leave 9 because the goal grid then scrolls at a
// fixed height.
int gfkMatchViewReport::commentaryRows(int goals)
{
    if (goals > scrollingGoals) return 9;
    if (goals < 2) return 18;
    return 19 - goals;
}

// Walks the commentary list from its head and splits each item's text into lines of at most fit
// pixels with wrapLine. Only the first line of an item keeps the item and its minute; continuation
// lines get null and -1, so the icon and minute appear once per item.
std::vector<gfkMatchViewReport::commentaryLine> gfkMatchViewReport::wrapCommentary(int width) const
{
    std::vector<commentaryLine> out;
    const matchReport* r = replay();
    const int fit = width - wrapInset;
    if (!r || fit <= narrowest) return out;
    std::string line;
    for (const matchReportTxt* item = r->getCommentary(); item; item = static_cast<const matchReportTxt*>(item->next)) {
        const std::string text = item->getText() ? item->getText() : "";
        bool first = true;
        for (int start = 0; start < int(text.size());) {
            const int next = wrapLine(text, start, fit, textFont, line);
            // Stops the item if wrapLine makes no progress; otherwise the loop would never end.
            if (next <= start) break;
            out.push_back({first ? item : nullptr, first ? item->minute : -1, line});
            first = false;
            start = next;
        }
    }
    return out;
}

void gfkMatchViewReport::afterTick()
{
    matchReport& r = *replay();
    const int goals = countRfcListe(r.getGoalLines());
    grid& g = table(goalGrid);
    // The row count changes only above one goal, because the row added in activate covers zero or
    // one. Above ten goals the grid gets the fixed scrolling height.
    if (goals > 1 && g.getRowCount() != goals) g.setRowCount(goals, goals > scrollingGoals ? scrollingGridHeight : -1);
    goalCount = goals;
    // Lines are rewrapped only when the commentary's head changes or nothing has been wrapped yet.
    // Otherwise the cached lines are reused. While the commentary is empty this rewraps on every
    // tick.
    if (r.getCommentary() != wrappedHead || lines.empty()) {
        wrappedHead = r.getCommentary();
        lines = wrapCommentary(wrapWidth);
    }
}

void gfkMatchViewReport::drawViewerPage(int pass)
{
    const grid& g = table(goalGrid);
    // The report panel starts 40 below the goal grid's bottom, so it moves down as goal rows are
    // added.
    const int bottom = g.getBottomOffset();
    const int rows = commentaryRows(goalCount);
    drawPanel(pass, blocksLeft, 932, height - (bottom + panelGap), rows * rowHeight, rows, "MATCH REPORT", rowHeight,
              10, true, -1, true);
    drawCommentary(pass, bottom);
    drawGoalRows(pass);
}

void gfkMatchViewReport::drawCommentary(int pass, int bottom) const
{
    if (pass != drawPass::sprites && pass != drawPass::text) return;
    const int rows = commentaryRows(goalCount);
    // At most commentaryRows lines are drawn, taken from the front of the wrapped lines.
    for (int i = 0; i < rows && i < int(lines.size()); ++i) {
        const commentaryLine& l = lines[size_t(i)];
        const int rowTop = bottom + panelGap + rowHeight * i;
        if (pass == drawPass::sprites && l.item) drawCommentaryIcon(l.item, iconX, height - (rowTop + lineIconDrop));
        if (pass == drawPass::text) {
            const int y = height - (rowTop + lineTextDrop);
            // The minute is drawn right-aligned before the text, only on an item's first line.
            if (l.minute >= 0) drawNumberTextRight(" min", l.minute, nullptr, minuteRight, y, textFont, true);
            drawText(l.text.c_str(), lineTextX, y, textFont);
        }
    }
}

void gfkMatchViewReport::drawGoalRows(int pass)
{
    if (pass != drawPass::sprites && pass != drawPass::text) return;
    const grid& g = table(goalGrid);
    const rfc_liste* goal = replay()->getGoalLines();
    if (!goal) {
        // With no goal list the first grid row reads "No goals".
        if (pass == drawPass::text) drawText("No goals", -84, height - g.getRowOffset(0), textFont);
        return;
    }
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // The list is walked from its start up to the grid's last visible row; rows above the first
    // visible one are skipped, so a scrolled grid shows its window.
    for (int n = 0; goal && n <= last; goal = goal->next, ++n) {
        if (n < first) continue;
        const int y = height - g.getRowOffset(n);
        if (pass == drawPass::sprites) {
            // The sprites pass draws only each goal's icon, 11 above the row's baseline.
            drawSprite(1, 63, float(iconX), float(y + 11), 16.0f);
            continue;
        }
        // The clock takes the goal line's numbers 1 and 2, and the score its numbers 4 and 5.
        drawClock(goal->getNumber(1), goal->getNumber(2), goalClockX, y, textFont);
        drawScore(goal->getNumber(4), goal->getNumber(5), false, 0, 0, goalScoreX, y, textFont, false);
        // The bracketed second text is drawn only when a scorer exists; a missing second text is
        // passed as empty.
        if (const char* scorer = goal->getFirstText()) {
            drawText(scorer, goalScorerX, y, textFont);
            drawJoinedText("(", goal->getSecondText() ? goal->getSecondText() : "", goalAssistX, y, textFont, false,
                           ")");
        }
    }
}

// ---- Live scores ---------------------------------------------------------------------------

gfkMatchViewScores::gfkMatchViewScores() : gfkMatchViewer(scoresTab) {}

void gfkMatchViewScores::activate()
{
    gfkMatchViewer::activate();
    // The flag is set only when a replay exists.
    if (matchReport* r = replay()) r->liveScoresShown = 1;
}

void gfkMatchViewScores::beforeTick()
{
    // The first frame's clock runs before the page learns the window's height.
    if (height <= 0) return;
    int line = firstBoxLine;
    bool fits = true;
    for (matchBox* box = replay()->getOtherMatches(); box; box = box->nextBox(), line += boxStep) {
        fits = fits && height - line > boxBottomReserve;
        box->visible = fits ? 1 : 0;
    }
}

void gfkMatchViewScores::drawViewerPage(int pass)
{
    const matchReport& r = *replay();
    int line = firstBoxLine;
    // Drawing stops at the first hidden box, which the latching in beforeTick makes the end of the
    // shown run.
    for (const matchBox* box = r.getOtherMatches(); box && box->visible; box = box->nextBox(), line += boxStep)
        drawMatchBox(*box, pass, boxX, line, r.getBoxSlide());

    drawPanel(pass, blocksLeft, tickerWidth, height - tickerTop, tickerRows * rowHeight, tickerRows, "VIDIPRINTER",
              rowHeight, 10, true, -1, true);
    if (pass != drawPass::text) return;
    const int count = r.getTickerCount();
    for (int row = 0; row < count; ++row) {
        const bool newest = row == count - 1;
        // Only the newest ticker row is limited to the characters typed so far; older rows get an
        // effectively unlimited count.
        int left = newest ? r.getTickerTyped() : 1 << 30;
        int x = tickerX;
        const int y = height - (tickerFirstLine + rowHeight * row);
        // Each of the four parts uses up its length from the character budget, and the next part
        // starts after the measured width of the one before.
        for (int part = 0; part < 4 && left > 0; ++part) {
            const std::string& text = r.getTickerText(part, row);
            // Part 1 is orange when the ticker row's side is 0, and part 2 when it is 1.
            const bool scorerSide = (part == 1 && r.getTickerSide(row) == 0) || (part == 2 && r.getTickerSide(row) == 1);
            if (scorerSide)
                setOrange();
            else
                applyColour();
            drawTextClipped(text.c_str(), x, y, textFont, left);
            x += int(measureText(text.c_str(), textFont));
            left -= int(text.size());
        }
    }
    // Restores the page colour after the last part, which may have been orange.
    applyColour();
}

// Fitted names are cached per box address and refitted only when never fitted or when either club
// name changed. The room is 110 minus 6 minus the rounded width of "00"; if "00" measures 16,
// names get 88 pixels.
const gfkMatchViewScores::shownNames& gfkMatchViewScores::namesOf(const matchBox& box) const
{
    shownNames& names = boxNames[&box];
    if (names.shownHome.empty() || names.home != box.homeName || names.away != box.awayName) {
        const int room = boxGoalsX - boxNameGap - int(measureText(widestGoals, textFont) + 0.5f);
        names.home = box.homeName;
        names.away = box.awayName;
        names.shownHome = fitToWidth(box.homeName, textFont, room);
        names.shownAway = fitToWidth(box.awayName, textFont, room);
    }
    return names;
}

void gfkMatchViewScores::drawMatchBox(const matchBox& box, int pass, int x, int y, int slide) const
{
    // A highlighted box is shifted sideways by the replay's slide amount.
    if (box.highlight) x += slide;
    // Page y is turned into drawing y, with the box's top 14 above its line.
    const float top = float(height - y + boxAbove);
    const float boxHeight = float(boxAbove + boxBelow);
    if (pass == drawPass::fill) drawQuad(float(x - boxLeft), top, float(boxWidth), -boxHeight, false);
    // The flash strip is drawn only in the band pass, and only during the lit half of each period.
    if (pass == drawPass::band && box.flash && platform::milliseconds() % flashPeriod < flashPeriod / 2)
        drawQuad(float(x - boxLeft), top, float(flashWidth), -boxHeight, false);
    if (pass == drawPass::lines) {
        glVertex2f(float(x - separatorX), top);
        glVertex2f(float(x - separatorX), top - boxHeight);
    }
    if (pass == drawPass::colourText) {
        const shownNames& names = namesOf(box);
        for (int side = 0; side < 2; ++side) {
            // The away line sits 20 below the home line.
            const int lineY = height - y - side * boxAwayDrop;
            if (box.shownScorerSide == side)
                setOrange();
            else
                setWhite();
            drawText((side ? names.shownAway : names.shownHome).c_str(), x, lineY, textFont);
            drawNumberRight(side ? box.shownAwayGoals : box.shownHomeGoals, x + boxGoalsX, lineY, textFont, false);
        }
        // White is restored after both sides, whichever colour the last side used.
        setWhite();
    }
}
