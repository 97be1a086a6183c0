/*
 * Lists the shown club's fixtures from a termListe, one row each. Goals, penalties, opponent and
 * venue are turned to the shown club's side, and the texts are fitted to their cells once, when
 * built. A scroll bar then covers the rows and opens at the played count plus four. Drawing,
 * presses and hover all walk the same visible range from firstRow to lastRow, 20 pixels a row, so
 * their cells line up. The start row is applied once and then cleared; history mode 2 keeps the
 * bar's offset instead.
 */
#include "screens/club/gfkTermListe.h"

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/termListe.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

// The id of the only item, the scroll bar, which build makes through buildForm.
enum item { scroller = 1 };
constexpr int rowHeight = 20;
constexpr int tableX = 50, tableTop = 180, titleY = 175, firstBaseline = 194, firstRowBottom = 200;
// The bar's track starts 195 below the window top; the rows fill the window less 190 pixels.
const formRow scrollerRows[] = {
    {scroller, formKind::scroller, 841, 195, 15, rowHeight, 3, nullptr, pc::noChange, -190},
};
struct column {
    const char* title;
    int x;
};
// The attendance stands 70 pixels further right than the result cell alone would need, so that a
// shoot-out's "(10-11 pens)" fits whole between the penalty icon and a six-figure attendance.
const column columns[] = {{"WEEK", 60}, {"COMPETITION", 130}, {"H/A", 280}, {"OPPONENT", 320}, {"RESULT", 470},
                          {"ATT", 660}};
// "Week" is drawn at x 60 and its number is right-aligned to end at 110; the venue mark sits 7
// pixels inside the H/A title.
constexpr int weekRight = 110, venueX = 287, opponentX = 320, resultX = 470, attendanceRight = 685;
// Rooms of the texts that have a neighbour on their right, in pixels: the competition label stops
// short of the venue column, the opponent short of the result's disc; the shoot-out score stands
// right of the penalty icon and stops this gap short of the attendance.
constexpr int labelRoom = 145, opponentRoom = resultX - opponentX - 4;
// The shoot-out text starts at 544, right of the result cell's penalty icon.
constexpr int penaltyX = resultX + 74, attendanceGap = 6;
// Press spans of a row's cells.
constexpr int competitionLeft = 125, competitionRight = 280, opponentLeft = 315, opponentRight = 455,
              resultLeft = 493, resultRight = 527;
// Rows brought into view below the last result when the list opens.
constexpr int rowsAfterLastResult = 4;

}  // namespace

gfkTermListe::gfkTermListe() : gfkLag(fixturesTab) {}
gfkTermListe::~gfkTermListe() = default;

scrollBar* gfkTermListe::getScrollBar() { return hasItem(scroller) ? scrollBarOf(item(scroller)) : nullptr; }

void gfkTermListe::build()
{
    rows.clear();
    // Without a store or a shown club, no form is built: getScrollBar is null, firstRow gives 0
    // and lastRow -1, so nothing is drawn or pressed.
    lag* c = store ? store->shownClub : nullptr;
    if (!c) return;
    // The list is kept in the member; each row copies the figures and texts it needs from its
    // fixture.
    fixtureList.reset(new termListe(store->gameInfo.get(), c, store->clubs.get(), store->competitions.get(), true, false));
    turnering* league = findLeague(store->competitions.get(), c->getLeagueId(), c->getLeagueDivision());
    int played = 0;
    for (fixtures* f = fixtureList->getFirst(); f; f = f->next) {
        row r;
        // Home or away is decided by the club id, and each pair below is swapped to match: an away
        // win of 1-3 becomes goalsFor 3, goalsAgainst 1.
        const bool home = f->getHomeClubId() == c->getId();
        r.week = f->getWeek();
        r.label = fitToWidth(f->getRoundLabel(), 3, labelRoom);
        r.venue = f->getVenueMark(c, false);
        const char* name = home ? f->getAwayClubName(league, store->competitions.get())
                                : f->getHomeClubName(league, store->competitions.get());
        // A missing name shows as an empty cell.
        r.opponent = fitToWidth(name ? name : "", 3, opponentRoom);
        r.opponentId = home ? f->getAwayClubId() : f->getHomeClubId();
        // Only an opponent that resolves to a club object becomes a link.
        r.opponentLinked = (home ? f->getAwayClub() : f->getHomeClub()) != nullptr;
        r.played = f->isPlayed();
        r.goalsFor = home ? f->getHomeGoals() : f->getAwayGoals();
        r.goalsAgainst = home ? f->getAwayGoals() : f->getHomeGoals();
        r.penalties = f->wentToPenalties();
        r.attendance = f->getAttendance();
        if (r.penalties) {
            // The attendance text's left edge, with its width rounded: a 40-pixel figure gives
            // 645, so the shoot-out text has 645 - 6 - 544 = 95 pixels.
            const int attendanceLeft =
                attendanceRight - int(measureText(formatNumber(r.attendance, true).c_str(), 3) + 0.5f);
            r.penaltyText = fitToWidth(
                "(" + std::to_string(home ? f->getHomePenalties() : f->getAwayPenalties()) + "-" +
                    std::to_string(home ? f->getAwayPenalties() : f->getHomePenalties()) + " pens)",
                3, attendanceLeft - attendanceGap - penaltyX);
        }
        r.competitionId = f->getCompetitionId();
        r.matchNumber = f->getMatchNumber();
        r.friendly = f->isFriendly();
        if (r.played) ++played;
        rows.push_back(r);
    }
    // Sized from the fixtures read, not from a stored count.
    const int count = int(rows.size());
    // The count of played fixtures is treated as the index just past the last result; the sum is
    // capped at the row count.
    startRow = std::min(played + rowsAfterLastResult, count);
    buildForm(scrollerRows);
    // The row count is set only after buildForm has made the bar.
    scrollBarOf(item(scroller))->setRowCount(count);
    setScrollerStartRow(item(scroller), startRow);
}

int gfkTermListe::firstRow()
{
    scrollBar* bar = getScrollBar();
    // A negative first row from the bar is clamped to 0.
    return bar ? std::max(0, bar->getFirstVisibleRow()) : 0;
}

int gfkTermListe::lastRow()
{
    scrollBar* bar = getScrollBar();
    // Clamped to the last row, so the loops below never index past the rows.
    return bar ? std::min(int(rows.size()) - 1, bar->getLastVisibleRow()) : -1;
}

void gfkTermListe::drawClub(int pass)
{
    // The bar was laid out (and the start row applied) by its item's first drawing.
    if (pass == drawPass::fill) startRow = -1;
    const int first = firstRow(), last = lastRow();
    const int visible = std::max(0, last - first + 1);
    // The panel is as tall as the visible rows, 20 pixels each.
    drawPanel(pass, tableX, panelWidth, below(tableTop), rowHeight * visible, visible, nullptr, rowHeight, 0, true, -1,
              true);
    // Rows draw only in the text and sprite passes.
    if (pass != drawPass::text && pass != drawPass::sprites && pass != drawPass::baseSprites &&
        pass != drawPass::colourText)
        return;
    if (pass == drawPass::text)
        for (const column& c : columns) drawText(c.title, c.x, below(titleY), 3);
    for (int n = first, k = 0; n <= last; ++n, ++k) {
        const row& r = rows[size_t(n)];
        // A row's baseline is 194 + 20k below the top, 6 above the bottom that presses use (200 +
        // 20k).
        const int y = below(firstBaseline + rowHeight * k);
        if (pass == drawPass::text) {
            drawText("Week", columns[0].x, y, 3);
            drawNumberRight(r.week, weekRight, y, 3, true);
            drawText(r.label.c_str(), columns[1].x, y, 3);
            drawText(r.venue.c_str(), venueX, y, 3);
            drawText(r.opponent.c_str(), opponentX, y, 3);
            if (r.played) {
                // Attendance and the shoot-out score appear only once a match is played.
                drawNumberRight(r.attendance, attendanceRight, y, 3, true);
                if (r.penalties) drawText(r.penaltyText.c_str(), penaltyX, y, 3);
            }
        }
        // The result cell is called in each of these passes and handles its own layers.
        if (r.played) drawResultCell(pass, resultX, y, r.goalsFor, r.goalsAgainst, r.penalties, false, 0, 0);
    }
}

int gfkTermListe::pressedOnClub(int x, int y)
{
    const int first = firstRow(), last = lastRow();
    for (int n = first, k = 0; n <= last; ++n, ++k) {
        const row& r = rows[size_t(n)];
        const int bottom = below(firstRowBottom + rowHeight * k);
        // The three spans do not overlap, so the first hit is the only hit; each answers the page
        // code of its target.
        if (r.played && isPointInRect(x, y, resultLeft, bottom, resultRight - resultLeft, rowHeight))
            return store->showMatchFacts(r.matchNumber, r.friendly, false);
        if (r.opponentLinked && isPointInRect(x, y, opponentLeft, bottom, opponentRight - opponentLeft, rowHeight))
            return store->showClub(r.opponentId);
        if (isPointInRect(x, y, competitionLeft, bottom, competitionRight - competitionLeft, rowHeight))
            return showCompetition(r.competitionId, r.friendly);
    }
    return pc::noChange;
}

void gfkTermListe::hoverClub(int which, int x, int y)
{
    // Highlights are drawn only in the tint pass.
    if (which != hoverPass::tint) return;
    const int first = firstRow(), last = lastRow();
    for (int n = first, k = 0; n <= last; ++n, ++k) {
        const row& r = rows[size_t(n)];
        const int bottom = below(firstRowBottom + rowHeight * k);
        // The competition cell is a link on every row; the opponent and result only when linkable.
        drawHoverHighlight(x, y, competitionLeft, bottom, competitionRight - competitionLeft, rowHeight);
        if (r.opponentLinked) drawHoverHighlight(x, y, opponentLeft, bottom, opponentRight - opponentLeft, rowHeight);
        if (r.played) drawHoverHighlight(x, y, resultLeft, bottom, resultRight - resultLeft, rowHeight);
    }
}

void gfkTermListe::saveHistory(navHistory* entry, int mode)
{
    gfkLag::saveHistory(entry, mode);
    // Only mode 2 keeps the offset; without a bar, 0 is saved.
    if (entry && mode == 2) entry->setScrollOffset(getScrollBar() ? getScrollBar()->getOffset() : 0.0f);
}

void gfkTermListe::restoreHistory(navHistory* entry, int mode)
{
    gfkLag::restoreHistory(entry, mode);
    if (!entry || mode != 2) return;
    if (scrollBar* bar = getScrollBar()) {
        bar->setOffset(entry->getScrollOffset());
        // The start row is cleared so the next drawing does not override the restored offset.
        if (hasItem(scroller)) setScrollerStartRow(item(scroller), -1);
    }
    // Cleared even when there is no bar, so no start row is ever applied after a restore.
    startRow = -1;
}
