/*
 * Builds and draws the Overview tab. activate adds four grids, an eleven-row line-up and a
 * five-row bench for each side, and sets the replay's overviewShown flag. Each draw pass fills
 * those grids with both sides' rows and draws the latest report item as a ribbon with minute and
 * icon. It then draws the statistics panel with its bars, the action-area pitch and the three
 * share figures from the replay's match facts. The grids must exist before drawing because
 * drawViewerPage reads them back by item id.
 */
#include "screens/viewer/gfkMatchViewOverview.h"

#include <GL/gl.h>

#include "gfx/drawPass.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "match/matchReport.h"
#include "model/lag.h"
#include "model/smallRecords.h"
#include "screens/viewer/matchStatsBlock.h"

namespace {

using gv = gfkMatchViewer;

// Ids run from 100 in the same order as gridRows, so gridRows[i] carries item 100 + i.
enum item { homeLineup = 100, homeBench, awayLineup, awayBench };

// The grids of side 0 and side 1, 622 pixels apart.
// clang-format off
const formRow gridRows[] = {
    {homeLineup, formKind::grid, gv::blocksLeft,       150, 312, 20, 3, nullptr, pageCode::noChange, 0},
    {homeBench,  formKind::grid, gv::blocksLeft,       410, 312, 20, 3, nullptr, pageCode::noChange, 0},
    {awayLineup, formKind::grid, gv::blocksLeft + 622, 150, 312, 20, 3, nullptr, pageCode::noChange, 0},
    {awayBench,  formKind::grid, gv::blocksLeft + 622, 410, 312, 20, 3, nullptr, pageCode::noChange, 0},
};
// clang-format on
const gv::gridColumn lineupColumns[] = {{" LINEUP", 34, 5}, {" ", 240, 5}, {" ", 32, 5}};
// The bench grid differs from the line-up grid only in its first header; widths 34, 240 and 32
// match.
const gv::gridColumn benchColumns[] = {{" SUBSTITUTES", 34, 5}, {" ", 240, 5}, {" ", 32, 5}};

// The latest report item: a white ribbon with black text, its minute and icon at the left.
constexpr int itemRibbonY = 550, itemRibbonLength = 208, itemTextOffset = 70;
// The minute and icon x are negative and passed as they are; their y values lie just below and
// above the ribbon's 550.
constexpr int itemMinuteX = -53, itemMinuteY = 564, itemIconX = -48, itemIconY = 552;

// The statistics box and the action areas.
constexpr int statsX = 257, statsWidth = 231, statsTop = 170, statsHeight = 370, statsTitleY = 164;
constexpr int barX = 260, barWidth = 224;
// Five bar tops, 49 pixels apart, one per statistics bar.
constexpr int barTops[matchStatsBlock::barCount] = {188, 237, 286, 335, 384};
constexpr int pitchCentreX = 372, pitchTop = 427;
constexpr int shareLefts[3] = {272, 342, 410};
constexpr int shareY = 488;

}  // namespace

gfkMatchViewOverview::gfkMatchViewOverview() : gfkMatchViewer(overviewTab) {}

void gfkMatchViewOverview::activate()
{
    gfkMatchViewer::activate();
    // Three columns and eleven rows for the line-up; the bench grids below take five rows.
    addGrid(gridRows[0], lineupColumns, 3, 11, -1);
    addGrid(gridRows[1], benchColumns, 3, 5, -1);
    addGrid(gridRows[2], lineupColumns, 3, 11, -1);
    addGrid(gridRows[3], benchColumns, 3, 5, -1);
    // The flag is set only when a replay exists.
    if (matchReport* r = replay()) r->overviewShown = 1;
}

void gfkMatchViewOverview::drawViewerPage(int pass)
{
    matchReport& r = *replay();
    drawLineupRows(pass, false, table(homeLineup), 0, table(homeBench));
    drawLineupRows(pass, false, table(awayLineup), 1, table(awayBench));

    if (const matchReportTxt* item = r.getLatestItem()) {
        // A report item without text draws an empty ribbon label.
        drawLabelBar(pass, blocksLeft, itemRibbonLength, height - itemRibbonY, -1, item->getText() ? item->getText() : "",
                     false, itemTextOffset);
        if (pass == drawPass::colourText) {
            // The minute is drawn in black so it shows on the white ribbon.
            glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
            drawNumberTextRight(" min", item->minute, nullptr, itemMinuteX, height - itemMinuteY, 3, true);
        }
        if (pass == drawPass::sprites) drawCommentaryIcon(item, itemIconX, height - itemIconY);
    }

    drawPanel(pass, statsX, statsWidth, height - statsTop, statsHeight, 0, nullptr, 20, 0, false, -1, true);
    if (pass == drawPass::text) drawTextCentered("MATCH STATS", statsWidth, height - statsTitleY, 3, statsX);
    const lag* home = r.getClub(0);
    const lag* away = r.getClub(1);
    const kampFakta& facts = r.getMatchFacts();
    // Each bar colour comes from the club record when it is known, otherwise from the replay's own
    // colourIndex for that side.
    matchStatsBlock::drawBars(pass, height, facts, barX, barWidth, barTops, home ? home->getColourIndex() : r.colourIndex[0],
                              away ? away->getColourIndex() : r.colourIndex[1]);
    matchStatsBlock::drawPitch(pass, height, pitchCentreX, pitchTop);
    matchStatsBlock::drawShares(pass, height, facts, shareLefts, shareY);
}
