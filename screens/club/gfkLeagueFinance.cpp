// Sections: layout; the rows; drawing.
#include "screens/club/gfkLeagueFinance.h"

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "model/gameText.h"
#include "model/prizeMoney.h"
#include "model/turnering.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

enum item { prizeGrid = 1 };
// clang-format off
const formRow financeLayout[] = {
    // The prize table: from x 50, its header 160 below the top, 240 wide, rows of 20.
    {prizeGrid, formKind::grid, 50, 160, 240, 20, 3, nullptr, pc::noChange, 0},
};
// clang-format on
constexpr int visibleRowSetting = 9;
// Column widths of the prize grid's header; the amounts end 10 pixels inside the right edge of the
// second column.
constexpr int labelColumnWidth = 120, amountColumnWidth = 110, columnTextOffset = 5, amountInset = 10;
// The broadcasting panel from x 312, 180 below the top, 544 wide, a row of 20 per amount: labels
// at 322, amounts ending at 612, baselines from 193.
constexpr int broadcastX = 312, broadcastTop = 180, broadcastWidth = 544, rowHeight = 20;
// All y values count down from the top here and are turned into screen y as height minus the
// value.
constexpr int broadcastLabelX = 322, broadcastAmountRight = 612, broadcastBaseline = 193;
constexpr int textFont = 3;

// The European competitions' stages: the code of the prize table and the label.
struct stageRow {
    int32_t stage;
    const char* label;
};
// The table lists the stages in this order, winner first.
const stageRow europeanStages[] = {
    {1, "Winner:"},
    {2, "Runner-up:"},
    {4, "Semi-finals:"},
    {5, "Quarter-finals:"},
    {6, "Second knockout round:"},
    {7, "First knockout round:"},
    {8, "Group stage:"},
};
// The stage-6 row is shown only for a cup whose format equals 5; with any other format buildRows
// skips it.
constexpr int32_t secondKnockoutStage = 6, twoKnockoutRoundsFormat = 5;
// Codes passed to europeanPerformanceBonus for its win row and its draw row.
constexpr int32_t winBonus = 1, drawBonus = 2;

}  // namespace

// The Finances tab is marked on the league area's tab row.
gfkLeagueFinance::gfkLeagueFinance() : gfkSerie(financesTab) {}

// ---- The rows ------------------------------------------------------------------------------

void gfkLeagueFinance::activate()
{
    gfkSerie::activate();
    // Rows are built before the form, so that setRowCount below can size the grid from prizeRows.
    buildRows();
    buildForm(financeLayout);
    grid& table = this->table(prizeGrid);
    table.setVisibleRows(visibleRowSetting);
    gridHeader* header = table.createHeader(2);
    header->addColumn("PRIZE MONEY", labelColumnWidth, 0, false, false, columnTextOffset, -1);
    header->addColumn(" ", amountColumnWidth, 0, false, false, columnTextOffset, -1);
    // The grid only counts and scrolls the rows; drawArea draws each visible row's label and
    // amount itself.
    table.setRowCount(int(prizeRows.size()), -1);
}

void gfkLeagueFinance::buildRows()
{
    const turnering* shown = competition();
    // Without a competition both lists stay empty, and drawArea returns at once.
    if (!shown) return;
    const turnering& c = *shown;
    // A European cup pays a match bonus, a prize per stage and win and draw bonuses; another cup
    // pays by the round reached; a league pays by final place.
    if (c.isCup() && c.getNation() == europeanArea) {
        // Scaled by 1000 in 64 bits, so a large bonus cannot overflow int32: a bonus of 2500
        // becomes 2,500,000.
        broadcastRows.push_back({"Match bonus (Television):", int64_t(europeanMatchBonus(c)) * 1000});
        for (const stageRow& s : europeanStages) {
            if (s.stage == secondKnockoutStage && c.getCupFormat() != twoKnockoutRoundsFormat) continue;
            prizeRows.push_back({s.label, europeanCupPrize(c, s.stage)});
        }
        prizeRows.push_back({"Performance bonus (Win):", europeanPerformanceBonus(c, winBonus)});
        prizeRows.push_back({"Performance bonus (Draw):", europeanPerformanceBonus(c, drawBonus)});
    } else if (c.isCup()) {
        broadcastRows.push_back({"TV appearances fee:", cupTvFee(c)});
        // The final's round number: winner and runner-up both take the final's prize, the
        // runner-up through the true flag, then each earlier round down to 1, so a five-round cup
        // lists rounds 4, 3, 2 and 1 after the final's two rows.
        const int32_t rounds = cupFinalRound(c.getCupFormat());
        prizeRows.push_back({"Winner:", cupRoundPrize(c, rounds, false)});
        prizeRows.push_back({"Runner-up:", cupRoundPrize(c, rounds, true)});
        for (int32_t round = rounds - 1; round >= 1; --round) {
            // The label starts as a space, and appendCupRoundName adds the round's name after it.
            std::string label = " ";
            appendCupRoundName(label, c.getCupFormat(), round, true);
            prizeRows.push_back({label, cupRoundPrize(c, round, false)});
        }
    } else {
        broadcastRows.push_back({"Broadcasting flat fee:", int64_t(leagueBroadcastFee(c)) * 1000});
        broadcastRows.push_back({"TV appearances fee:", leagueMatchFee(c)});
        // One row per place, from 1 to the team count, labelled by ordinalText.
        for (int32_t place = 1; place <= c.getTeamCount(); ++place)
            prizeRows.push_back({ordinalText(place), leaguePlacePrize(c, place)});
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkLeagueFinance::drawArea(int pass)
{
    // Nothing is drawn without a competition, matching the empty lists buildRows leaves.
    if (!competition()) return;
    drawPanel(pass, broadcastX, broadcastWidth, height - broadcastTop, rowHeight * int(broadcastRows.size()), 0,
              "BROADCASTING", rowHeight, 10, true, rowHeight, true);
    for (std::size_t r = 0; r < broadcastRows.size(); ++r) {
        // Row r's baseline is 193 + 20r below the top, so row 1 sits at height − 213.
        const int y = height - (broadcastBaseline + rowHeight * int(r));
        if (pass == drawPass::text) drawText(broadcastRows[r].label.c_str(), broadcastLabelX, y, textFont);
        drawMoney(pass, broadcastRows[r].amount, broadcastAmountRight, y, textFont, true, true, false);
    }
    // The broadcasting panel takes part in every pass; the prize rows have only text and sprite
    // work, so any other pass ends here.
    if (pass != drawPass::text && pass != drawPass::sprites) return;
    grid& prizes = table(prizeGrid);
    const gridHeader* header = prizes.getHeader();
    const int first = prizes.getFirstVisibleRow(), last = prizes.getLastVisibleRow();
    // No header, or a negative first visible row, leaves nothing to draw.
    if (!header || first < 0) return;
    const int labelX = header->getColumnX(0, true, 0);
    const int amountRight = header->getColumnX(1, false, amountInset);
    // The last visible row can lie past the rows held, so the loop also stops at prizeRows' size.
    for (int row = first; row <= last && row < int(prizeRows.size()); ++row) {
        const int y = height - prizes.getRowOffset(row);
        if (pass == drawPass::text) drawText(prizeRows[std::size_t(row)].label.c_str(), labelX, y, textFont);
        drawMoney(pass, prizeRows[std::size_t(row)].amount, amountRight, y, textFont, true, true, true);
    }
}
