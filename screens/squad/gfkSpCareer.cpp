// Sections: layout tables; building the rows; drawing; presses.
#include "screens/squad/gfkSpCareer.h"

#include <cstring>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

enum item { careerGrid = 1 };
// Page coordinates in pixels: gridTop is measured down from the window top, and drawContent turns
// it into drawing y with the window height.
constexpr int gridX = 50, gridTop = 160, gridWidth = 807, rowHeight = 20, bottomMargin = 20;
const formRow careerLayout[] = {
    {careerGrid, formKind::grid, gridX, gridTop, gridWidth, rowHeight, 3, nullptr, pc::noChange, 0},
};

// One header column: its title, its width, and an offset passed to the header's addColumn with it.
struct columnLayout {
    const char* title;
    int width, offset;
};
// The order here must match columns[]. From goalsColumn to redColumn it must also match the order
// of the five counts given to drawRow.
enum column { seasonColumn, clubColumn, appsColumn, goalsColumn, assistsColumn, momColumn, yellowColumn, redColumn,
              averageColumn, feeColumn, columnCount };
const columnLayout columns[] = {
    {"Season", 74, 10}, {"Club", 162, 10}, {"Apps", 62, 25}, {"Gls", 40, 17}, {"Asst", 40, 10},
    {"MoM", 40, 9},     {"YC", 40, 19},    {"RC", 40, 19},   {"Avg", 62, 32}, {"Transfer Fee", 100, 28},
};
// Catches a column added to the enum without a layout entry, or the reverse.
static_assert(sizeof columns / sizeof columns[0] == columnCount, "one layout per column");

constexpr int rowFont = 3;
constexpr int clubNameGap = 4;  // pixels between a club's name and the next column
constexpr int seasonTextX = 60;
constexpr int cellInset = 7;         // numbers end this far inside their column's right edge
constexpr int rowTextDrop = 1;       // a row's baseline below the grid's text line
constexpr int firstLinedColumn = 2;  // the vertical lines stand at the left edges of columns 2-9
constexpr int lastLinedColumn = 9;

// Counters of a season slot or a history entry into a row.
void takeCounters(gfkSpCareer::careerRow& row, const stats& s)
{
    // Copies the eight counters; the average stays in thousandths, as stats returns it.
    row.appearances = s.getAppearances();
    row.subAppearances = s.getSubAppearances();
    row.goals = s.getGoals();
    row.assists = s.getAssists();
    row.manOfTheMatch = s.getManOfTheMatch();
    row.bookings = s.getBookings();
    row.sendingsOff = s.getSendingsOff();
    row.average = s.getAverageThousandths();
}

// This season's league and cup games (statistics kind 5).
void takeSeasonCounters(gfkSpCareer::careerRow& row, const spiller& p)
{
    row.appearances = p.getAppearances(5);
    row.subAppearances = p.getSubAppearances(5);
    row.goals = p.getGoals(5);
    row.assists = p.getAssists(5);
    row.manOfTheMatch = p.getManOfTheMatch(5);
    row.bookings = p.getBookings(5);
    row.sendingsOff = p.getSendingsOff(5);
    row.average = p.getAverageMatchThousandths(5);
}

}  // namespace

// ---- Building the rows ---------------------------------------------------------------------

gfkSpCareer::gfkSpCareer() = default;
gfkSpCareer::~gfkSpCareer() = default;

// Rebuilds the rows and totals from the store's shown player. The current season comes first when
// it gets a row of its own, then the history newest first. The form and grid are then built and
// sized to the row count.
void gfkSpCareer::buildContent()
{
    // Reset before the unavailable check, so a page without a player draws and answers presses on
    // an empty row list.
    rows.clear();
    currentRow = false;
    totals = memoryStats();
    if (isUnavailable()) return;

    // Without game info the season is 0, and the current row then shows that season.
    const int32_t season = store->gameInfo ? store->gameInfo->getSeason() : 0;
    // False only when he was loaned out this season and is not on loan now; the season's games
    // then go into a history row instead of a row of their own.
    currentRow = player->isOnLoan() || !player->wasLoanedInSeason(season);
    // Totals take the league and cup stats plus every history entry, whatever rows are shown.
    if (const stats* league = player->getLeagueStats()) totals.add(*league);
    if (const stats* cup = player->getCupStats()) totals.add(*cup);

    // The history as read, oldest first; each entry's row takes the fee and markers of the entry
    // before it, and the current season's row those of the last.
    std::vector<careerRow> history;
    // Example: entries 2019 then 2020, with fee 300 on the 2019 entry. The 2019 row shows no fee
    // and the 2020 row shows 300. The 2020 entry's fee moves to the current row, or goes unused
    // when there is none.
    int32_t fee = stats::noTransferFee;
    bool firstMarker = false, secondMarker = false;
    for (const stats* e = player->getHistory(); e; e = e->next) {
        totals.add(*e);
        careerRow row;
        row.season = e->getSeason();
        row.clubId = e->getClubId();
        takeCounters(row, *e);
        row.fee = fee;
        row.firstMarker = firstMarker;
        row.secondMarker = secondMarker;
        history.push_back(row);
        fee = e->getTransferFee();
        firstMarker = e->getFirstMarker();
        secondMarker = e->getSecondMarker();
    }
    if (!currentRow) {
        // Back from a loan this season: the season's games show in the latest spell at his club.
        for (auto r = history.rbegin(); r != history.rend(); ++r)
            if (r->clubId == player->getClubId()) {
                takeSeasonCounters(*r, *player);
                break;
            }
    }

    if (currentRow) {
        careerRow row;
        row.season = season;
        row.clubId = player->getClubId();
        takeSeasonCounters(row, *player);
        row.fee = fee;
        row.firstMarker = firstMarker;
        row.secondMarker = secondMarker;
        rows.push_back(row);
    }
    // Reversed so the history reads newest first below the current row.
    rows.insert(rows.end(), history.rbegin(), history.rend());
    for (careerRow& row : rows) {
        row.seasonText = "Season " + std::to_string(row.season);
        // A club not found in the store leaves the name empty, which drawRow shows as "No Club".
        if (const lag* club = findClubById(store->clubs, row.clubId)) row.clubName = club->getName();
    }

    buildForm(careerLayout);
    grid& g = table(careerGrid);
    gridHeader* header = g.createHeader(columnCount);
    for (int c = 0; c < columnCount; ++c)
        header->addColumn(columns[c].title, columns[c].width, 0, c == clubColumn, c == clubColumn, columns[c].offset,
                          -1);
    g.setBottomMargin(bottomMargin);
    // One grid row per career row; the totals line is not a grid row and is drawn below them by
    // drawContent.
    g.setRowCount(int(rows.size()), -1);
    // A club's name stops short of the appearances column.
    const int clubRoom = header->getColumnX(clubColumn, false, 0) - clubNameGap - header->getTitleTextX("Club");
    // Fitted only after the header exists, since the room comes from the header's column
    // positions.
    for (careerRow& row : rows) row.clubName = fitToWidth(row.clubName, rowFont, clubRoom);
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkSpCareer::drawContent(int pass)
{
    // Until buildContent has made the grid there is nothing to draw.
    if (isUnavailable() || !hasItem(careerGrid)) return;
    if (pass != drawPass::sprites && pass != drawPass::text && pass != drawPass::fill && pass != drawPass::lines)
        return;
    const int H = height;
    grid& g = table(careerGrid);
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // No visible rows (first negative, or last before first) counts as zero, so the totals line
    // sits right under the header row.
    const int shown = first >= 0 && last >= first ? last - first + 1 : 0;
    const int totalsTop = gridTop + rowHeight + rowHeight * shown;  // below the window top

    if (pass == drawPass::fill) {
        // Twice: the totals row stands out from the rows.
        for (int k = 0; k < 2; ++k)
            drawQuad(float(gridX), float(H - totalsTop), float(gridWidth), float(-rowHeight), false);
        return;
    }
    // The vertical lines run from the grid top down through the bottom of the totals line.
    if (pass == drawPass::lines) {
        const gridHeader* header = g.getHeader();
        for (int c = firstLinedColumn; c <= lastLinedColumn; ++c)
            drawColumnLines(1, float(header->getColumnX(c, false, -1)), float(H - gridTop),
                            float(totalsTop + rowHeight - gridTop), 0, false);
        return;
    }
    // The index is checked against rows too, in case the grid reports more visible rows than were
    // built.
    for (int r = first; shown > 0 && r <= last && r < int(rows.size()); ++r) {
        const careerRow& row = rows[size_t(r)];
        const int32_t counts[5] = {row.goals, row.assists, row.manOfTheMatch, row.bookings, row.sendingsOff};
        drawRow(pass, H - g.getRowOffset(r) - rowTextDrop, &row, row.appearances, row.subAppearances, counts,
                row.average, row.fee, row.firstMarker, row.secondMarker);
    }
    const int32_t counts[5] = {totals.goals, totals.assists, totals.manOfTheMatch, totals.bookings, totals.sendingsOff};
    // 14 pixels below the totals line's top gives its text baseline.
    const int totalsY = H - (totalsTop + 14);
    if (pass == drawPass::text) drawText("Career Totals", seasonTextX, totalsY, rowFont);
    drawRow(pass, totalsY, nullptr, totals.appearances, totals.subAppearances, counts,
            totals.getAverageThousandths(), stats::noTransferFee, false, false);
}

// Draws one line of the grid; row is null for the totals line, which then gets no season or club
// text.
void gfkSpCareer::drawRow(int pass, int y, const careerRow* row, int32_t apps, int32_t subs, const int32_t counts[5],
                          int64_t average, int32_t fee, bool firstMarker, bool secondMarker)
{
    const gridHeader* header = table(careerGrid).getHeader();
    auto rightOf = [&](int c) { return header->getColumnX(c, false, cellInset); };
    // The fee is drawn before the pass check, so it is handed the sprites, fill and lines passes
    // as well; everything after it draws only in the text pass.
    drawTransferFee(pass, fee, rightOf(feeColumn), y, rowFont, firstMarker, secondMarker);
    if (pass != drawPass::text) return;
    if (row) {
        drawText(row->seasonText.c_str(), seasonTextX, y, rowFont);
        drawText(row->clubName.empty() ? "No Club" : row->clubName.c_str(), header->getTitleTextX("Club"), y, rowFont);
    }
    drawCountPair(rightOf(appsColumn), y, apps, subs, rowFont, true, -1);
    // counts[k] lands in column goalsColumn + k, so goals, assists, MoM, yellow and red must stay
    // adjacent and in this order in the enum.
    for (int k = 0; k < 5; ++k) drawNumberRight(counts[k], rightOf(goalsColumn + k), y, rowFont, false);
    // The average arrives in thousandths, from the stats getters or the totals.
    drawDecimal(average, rightOf(averageColumn), y, rowFont, false, true, 0);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkSpCareer::pressedContent(int id, int value)
{
    // Only the grid is handled here; other ids go to the gfkSpiller base.
    if (id != careerGrid) return gfkSpiller::pressedContent(id, value);
    const char* hit = table(careerGrid).lastHit();
    // Only a hit in the Club column on a built row opens that row's club; anything else leaves the
    // page unchanged.
    if (!hit || std::strcmp(hit, "Club") != 0 || value < 0 || value >= int(rows.size())) return pc::noChange;
    return store->showClub(rows[size_t(value)].clubId);
}
