// Sections: the area; figures; overview (790); income and expenses (791).
#include "screens/squad/gfkFinances.h"

#include "gfx/charts.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/prizeMoney.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

const tabRow financeTabs[] = {
    {"Overview", pc::financeOverview},
    {"Income and Expenses", pc::financeIncomeExpenses},
    {"Allocate Finances", pc::financeAllocate},
};
// The trailing 3 is the number of entries in financeTabs and has to change with that array.
const tabbedLayout financeArea = {50, 21, false, 50, 101, 2, 60, 55, financeTabs, 3};

// Every row drawn on both pages passes labelIndent as the label's offset from the panel's left
// edge and valueInset as the value's inset.
constexpr int labelIndent = 10, valueInset = 10;

}  // namespace

// ---- The area ------------------------------------------------------------------------------

gfkFinances::gfkFinances(int tab) : tabbedPage(financeArea, tab) {}

// Both store and ownClub are checked because either can be null. Without an own club the header
// falls back to colour index 9.
int gfkFinances::headerColour() const
{
    return store && store->ownClub ? store->ownClub->getColourIndex() : 9;
}

// Without a store or an own club the title is empty instead of "<club> Finances".
std::string gfkFinances::areaTitle() const
{
    return store && store->ownClub ? store->ownClub->getName() + " Finances" : std::string();
}

// ---- Figures -------------------------------------------------------------------------------

int64_t financeFigures::wageIncreasePercent(int64_t wageBill, int64_t referenceBill)
{
    // The result is truncated toward zero. A bill of 110,000 against 100,000 gives 10, and 99,500
    // against 100,000 gives -50,000 / 100,000 = 0. A zero or negative reference gives 0 and never
    // divides.
    return referenceBill > 0 ? (wageBill - referenceBill) * 100 / referenceBill : 0;
}

int64_t financeFigures::utilisationPercent(int64_t averageAttendance, int64_t capacity)
{
    // For example, 18,500 of 25,000 gives 1,850,000 / 25,000 = 74. Attendance above capacity gives
    // more than 100, and a capacity of 0 gives 0.
    return capacity > 0 ? averageAttendance * 100 / capacity : 0;
}

// ---- Overview (790) ------------------------------------------------------------------------

namespace {

// x, top, width, height and lines feed displayBox::setLayout, and sheet and cell pick the title
// icon through setIcon.
struct panelLayout {
    const char* title;
    int x, top, width, height, lines, sheet, cell;
};

// In the order of the page's panels: wages, balance, attendances, sponsor, broadcast, transfers.
const panelLayout overviewPanels[] = {
    {"WAGES", 50, 135, 340, 60, 3, 7, 11},
    {"BALANCE", 50, 315, 340, 80, 2, 7, 14},
    {"ATTENDANCES", 50, 235, 340, 40, 2, 7, 12},
    {"SHIRT SPONSOR", 430, 215, 427, 100, 4, 6, 4},
    {"BROADCAST REVENUE (League)", 430, 355, 427, 40, 3, 7, 15},
    {"TRANSFERS (This Season)", 430, 135, 427, 40, 2, 7, 13},
};

// The balance-history panel spans historyTop to historyBottom, and the graph is placed at
// historyTop with graphHeight as its height.
constexpr int historyTop = 436, historyBottom = 680, graphHeight = 224;
// These define the horizontal strip of sponsor row 1 that hoverPage highlights and
// pressedElsewhere hit-tests, so both use the same rectangle.
constexpr int sponsorRowIndent = 204, sponsorRowWidth = 219;

}  // namespace

// Tab 0 is the first entry of financeTabs, "Overview".
gfkFinanceOverview::gfkFinanceOverview() : gfkFinances(0) {}
// The destructor is defaulted here, where displayBox and lineGraph are complete, so the unique_ptr
// members can delete them.
gfkFinanceOverview::~gfkFinanceOverview() = default;

// This needs both the finance flag and a non-null sponsor object. Callers use it as the check
// before dereferencing teamDetails and getShirtSponsor().
bool gfkFinanceOverview::hasSponsor() const
{
    return store && store->teamDetails && store->teamDetails->getFinance().hasSponsor() &&
           store->teamDetails->getShirtSponsor();
}

// Builds the six panels and computes every figure once. drawArea then only reads these cached
// members on each pass.
void gfkFinanceOverview::activate()
{
    clearForm();
    buildTabs();
    // Panels are created in overviewPanels order, so index n lines up with the wages…transfers
    // enum that drawArea uses.
    for (int n = 0; n < panelCount; ++n) {
        const panelLayout& p = overviewPanels[n];
        panels[n] = std::make_unique<displayBox>();
        panels[n]->setLayout(p.x, p.top, p.width, p.height, p.lines, 20);
        panels[n]->setTitle(p.title, labelIndent);
        panels[n]->setIcon(p.sheet, p.cell);
    }
    // The total is reset because activate can run again on the same page.
    wageBill = 0;
    int64_t players = 0;
    if (store)
        for (const spiller* p = store->ownPlayers.get(); p; p = p->next) {
            wageBill += p->getWage();
            ++players;
        }
    // The average is truncated. Wages of 1,000, 1,500 and 2,000 give 4,500 / 3 = 1,500, and a
    // squad with no players gives 0 instead of dividing by zero.
    averageWage = players > 0 ? wageBill / players : 0;
    const teamDetails* details = store ? store->teamDetails.get() : nullptr;
    // The kept value from the club's finance is the reference. Without team details the reference
    // is 0, so the increase is 0.
    wageIncrease = financeFigures::wageIncreasePercent(wageBill, details ? details->getFinance().getKeptValue() : 0);
    const lag* club = store ? store->ownClub.get() : nullptr;
    // Without an own club the utilisation is 0, and a zero capacity is handled inside
    // utilisationPercent.
    utilisation = club ? financeFigures::utilisationPercent(club->getAverageAttendance(), club->getStadiumCapacity()) : 0;
    matchFee = store && store->ownLeague ? leagueMatchFee(*store->ownLeague) : 0;
    expiresText.clear();
    // details is non-null here because hasSponsor already required store->teamDetails, the same
    // pointer.
    if (hasSponsor()) expiresText = "End of season " + std::to_string(details->getShirtSponsor()->getExpirySeason());

    // A new graph replaces the previous one, so points from an earlier activation never
    // accumulate.
    balanceGraph = std::make_unique<lineGraph>();
    // When contentWidth is not positive, the graph width falls back to panelWidth.
    balanceGraph->setBounds(50, historyTop, contentWidth > 0 ? contentWidth : panelWidth, graphHeight);
    if (details)
        for (const qvBaseObject* e = details->getFinance().getBalanceHistory(); e; e = e->next) {
            const auto& point = *static_cast<const balanceHistory*>(e);
            // The balance is widened to 64 bits before multiplying by 1000, so the product is
            // computed in int64_t.
            balanceGraph->addPoint(point.getPeriod(), int64_t(point.getBalance()) * 1000);
        }
    // The weeks of the season still to come keep their column, labelled with their week.
    if (store && store->gameInfo) balanceGraph->continueColumnsTo(store->gameInfo->getWeeksPerSeason());
    // This runs after every point and the remaining week columns have been added.
    balanceGraph->prepare(false);
}

// Called once per draw pass. Calls that take pass draw only their share for that pass, and the
// text-only rows are gated below.
void gfkFinanceOverview::drawArea(int pass)
{
    const int H = height;
    const int pageWidth = contentWidth;
    for (auto& p : panels)
        if (p) p->draw(pass, H);
    // Panels exist only after activate. Before that, only the (empty) panels loop runs and nothing
    // else is drawn.
    if (!panels[0]) return;
    const teamDetails* details = store ? store->teamDetails.get() : nullptr;
    const lag* club = store ? store->ownClub.get() : nullptr;
    const int64_t balanceNow = club ? club->getBalance() : 0;
    // Income is widened before the subtraction, so this week's profit is computed in 64 bits.
    const int64_t profit = details ? int64_t(details->getThisWeek().getTotalIncome()) -
                                         details->getThisWeek().getTotalExpenses()
                                   : 0;

    const displayBox& w = *panels[wages];
    w.drawRowMoney(pass, 1, "Average Wages:", averageWage, 3, labelIndent, false, valueInset, -1);
    w.drawRowMoney(pass, 2, "Weekly Wage Bill:", wageBill, 3, labelIndent, false, valueInset, -1);

    const displayBox& b = *panels[balance];
    // Last week's balance is derived by removing this week's profit. A current balance of 5,000
    // with a profit of 300 shows 4,700.
    b.drawRowMoney(pass, 1, "Balance last week:", balanceNow - profit, 3, labelIndent, true, valueInset, -1);
    b.drawRowMoney(pass, 2, "Profit/Loss this week:", profit, 3, labelIndent, true, valueInset, -1);
    // The current balance is drawn outside the panel rows, 65 below the panel's y and 330 to the
    // right, on the same line as its label drawn in the text pass.
    drawMoney(pass, balanceNow, b.getX() + 330, H - b.getY() - 65, 1, true, true, true);

    const displayBox& t = *panels[transfers];
    t.drawRowMoney(pass, 1, "Total Transfer Spending:", club ? club->getTransferSpending() : 0, 3, labelIndent, true,
                   valueInset, -1);
    t.drawRowMoney(pass, 2, "Total Transfer Income:", club ? club->getTransferIncome() : 0, 3, labelIndent, true,
                   valueInset, -1);

    const displayBox& s = *panels[sponsor];
    // current stays null without a sponsor, and both the sprite branch and the text branch below
    // depend on that.
    const shirtSponsor* current = hasSponsor() ? details->getShirtSponsor() : nullptr;
    if (current) {
        s.drawRowMoney(pass, 3, "Weekly payments:", current->getWeeklyPayment(), 3, labelIndent, true, valueInset, -1);
        s.drawRowMoney(pass, 4, "Win bonus:", current->getWinBonus(), 3, labelIndent, true, valueInset, -1);
        s.drawRowMoney(pass, 5, "Goal bonus:", current->getGoalBonus(), 3, labelIndent, true, valueInset, -1);
    } else if (pass == drawPass::sprites) {
        drawSpriteBlock(1, 18, 16, 1, 1, float(s.getX() + 368), float(H - s.getRowY(1) + 1));
    }

    // These rows use helpers that take no pass, so they are drawn only in the text pass.
    if (pass == drawPass::text) {
        w.drawRowPercent(3, "% Increase:", int(wageIncrease), valueInset, 3, labelIndent, true);
        const displayBox& a = *panels[attendances];
        a.drawRowNumber(1, "Average Attendance:", club ? club->getAverageAttendance() : 0, valueInset, 3, labelIndent,
                        true);
        a.drawRowPercent(2, "Stadium Utilisation:", int(utilisation), valueInset, 3, labelIndent, true);
        drawText("Current Balance:", b.getX() + labelIndent, H - b.getY() - 65, 3);
        if (current) {
            s.drawRowPair(1, "Current Shirt Sponsor:", current->getName(), valueInset, 3, labelIndent, true);
            s.drawRowPair(2, "Expires:", expiresText.c_str(), valueInset, 3, labelIndent, true);
        } else {
            s.drawRowPair(1, "Current Shirt Sponsor:", "None", valueInset, 3, labelIndent, true);
            const char* rows[] = {"Expires:", "Weekly payments:", "Win bonus:", "Goal bonus:"};
            // The four N/A rows fill rows 2-5, the same rows the sponsor branch fills with expiry,
            // payment and bonuses.
            for (int n = 0; n < 4; ++n) s.drawRowPair(n + 2, rows[n], "N/A", valueInset, 3, labelIndent, true);
        }
        const displayBox& r = *panels[broadcast];
        r.drawRowNumber(2, "Live TV Appearances:", details ? details->getFinance().getLiveTvAppearances() : 0,
                        valueInset, 3, labelIndent, true);
    }
    // The match fee uses the pass-taking money call, so it is drawn in every pass, like the other
    // money rows.
    panels[broadcast]->drawRowMoney(pass, 1, "Match fee:", matchFee, 3, labelIndent, false, valueInset, -1);

    // The panel's height is historyBottom - historyTop = 244.
    drawPanel(pass, 50, pageWidth, H - historyTop, historyBottom - historyTop, 0, "BALANCE HISTORY", 20, labelIndent,
              true, 20, true);
    // The graph is drawn after its panel in the same pass, so it appears on top.
    if (balanceGraph) balanceGraph->draw(pass, H);
}

void gfkFinanceOverview::hoverPage(int which, int x, int y)
{
    // The highlight is drawn only in the tint pass and only when there is no sponsor, matching the
    // press rule below.
    if (which != hoverPass::tint || hasSponsor() || !panels[sponsor]) return;
    panels[sponsor]->highlightRow(x, y, 1, sponsorRowIndent, sponsorRowWidth);
}

int gfkFinanceOverview::pressedElsewhere(int x, int y)
{
    // Pressing sponsor row 1 without a current sponsor opens the sponsor offers page. Any other
    // press leaves the page unchanged.
    if (!hasSponsor() && panels[sponsor] && panels[sponsor]->hitRow(x, y, 1, sponsorRowIndent, sponsorRowWidth))
        return pc::sponsorOffers;
    return pc::noChange;
}

// ---- Income and expenses (791) -------------------------------------------------------------

namespace {

// The income cell ends at 250 + 149 = 399 and the expense cell starts at 401. The season column
// starts at 552 = 401 + 151. The 300-wide "This Week" header at incomeX spans both week cells.
constexpr int incomeX = 250, expenseX = 401, seasonX = 552, cellWidth = 149, seasonWidth = 300;
// Nine rows of 20 below the header bands. The last row is the computed TOTAL.
constexpr int bodyTop = 176, rowCount = 9;

// Each row fills only its own side. Income rows carry 0 expense, wage and maintenance rows carry 0
// income, and Transfers fills both sides.
struct incExpRow {
    const char* label;
    int64_t income, expense;    // this week
    int64_t seasonIncome, seasonExpense;
};

// Zero is shown as a right-aligned dash, drawn only in the text pass. Non-zero amounts go through
// the pass-taking drawMoney.
void drawAmountOrDash(int pass, int64_t amount, int rightX, int y)
{
    if (amount != 0)
        drawMoney(pass, amount, rightX, y, 3, true, true, true);
    else if (pass == drawPass::text)
        drawTextRight("-", rightX, y, 3);
}

}  // namespace

// Tab 1 is the second entry of financeTabs, "Income and Expenses".
gfkFinanceIncExp::gfkFinanceIncExp() : gfkFinances(1) {}

// Nothing is cached here, because drawArea reads the store's figures on every pass.
void gfkFinanceIncExp::activate()
{
    clearForm();
    buildTabs();
}

void gfkFinanceIncExp::drawArea(int pass)
{
    const int H = height;
    const int pageWidth = contentWidth;
    drawTitleBand(pass, 50, pageWidth, H - 135, "INCOME AND EXPENSES", 20, labelIndent);
    if (pass == drawPass::fill) drawQuad(50, float(H - bodyTop), float(pageWidth), float(bodyTop - 135), false);
    drawPanel(pass, 50, pageWidth, H - bodyTop, 20 * rowCount, rowCount, nullptr, 20, labelIndent, false, 0, true);
    drawButtonBox(pass, incomeX, seasonWidth, H - 155, 19, false, true, "This Week", false, true, false);
    drawButtonBox(pass, seasonX, seasonWidth, H - 155, 19, false, true, "This Season", false, true, false);
    drawButtonBox(pass, incomeX, cellWidth, H - 175, 19, true, false, "Income", false, true, false);
    drawButtonBox(pass, expenseX, cellWidth, H - 175, 19, false, false, "Expenses", false, true, false);
    drawButtonBox(pass, seasonX, seasonWidth, H - 175, 19, false, true, "Profit/Loss", false, true, false);

    const teamDetails* details = store ? store->teamDetails.get() : nullptr;
    // Without team details, only the headers and empty panel are drawn.
    if (!details) return;
    const incomeExpenses& wk = details->getThisWeek();
    const incomeExpenses& sn = details->getThisSeason();
    const incExpRow rows[rowCount] = {
        {"Gate Receipts", wk.getGateReceipts(), 0, sn.getGateReceipts(), 0},
        {"Broadcast Revenue", wk.getBroadcastRevenue(), 0, sn.getBroadcastRevenue(), 0},
        {"Sponsorship Revenue", wk.getSponsorshipRevenue(), 0, sn.getSponsorshipRevenue(), 0},
        {"Commercial Revenue", wk.getCommercialRevenue(), 0, sn.getCommercialRevenue(), 0},
        {"Prize Money", wk.getPrizeMoney(), 0, sn.getPrizeMoney(), 0},
        {"Player Wages", 0, wk.getPlayerWages(), 0, sn.getPlayerWages()},
        {"Maintenance Costs", 0, wk.getMaintenanceCosts(), 0, sn.getMaintenanceCosts()},
        {"Transfers", wk.getTransfersIn(), wk.getTransfersOut(), sn.getTransfersIn(), sn.getTransfersOut()},
        {"TOTAL", 0, 0, 0, 0},
    };
    // total starts from the TOTAL entry, so it takes that label and four zeros.
    incExpRow total = rows[rowCount - 1];
    // The totals add the 64-bit amounts: nine int32 amounts of one club may pass the int32 range together.
    for (int r = 0; r + 1 < rowCount; ++r) {
        total.income += rows[r].income;
        total.expense += rows[r].expense;
        total.seasonIncome += rows[r].seasonIncome;
        total.seasonExpense += rows[r].seasonExpense;
    }
    // r runs from 1 to rowCount, and the last r draws total. r = 1 puts the bottom at H - 195, and
    // r = 9 at H - 355.
    for (int r = 1; r <= rowCount; ++r) {
        const incExpRow& row = r == rowCount ? total : rows[r - 1];
        const int bottom = H - (175 + 20 * r);
        const int baseline = bottom + 5;
        drawButtonBox(pass, incomeX, cellWidth, bottom, 19, true, false, nullptr, false, false, false);
        drawButtonBox(pass, expenseX, cellWidth, bottom, 19, false, false, nullptr, false, false, false);
        // The profit cell's tint follows the season figures, so a break-even season (equal
        // amounts) counts as a gain.
        const bool gain = row.seasonIncome >= row.seasonExpense;
        drawButtonBox(pass, seasonX, seasonWidth, bottom, 19, gain, false, nullptr, false, false, false);
        if (pass == drawPass::text) drawText(row.label, 60, baseline, 3);
        // Week amounts are right-aligned 140 into their 149-wide cells.
        drawAmountOrDash(pass, row.income, incomeX + 140, baseline);
        drawAmountOrDash(pass, row.expense, expenseX + 140, baseline);
        // A dash appears only when both season amounts are zero. Equal non-zero amounts still draw
        // 0 through drawMoney.
        if (row.seasonIncome == 0 && row.seasonExpense == 0) {
            if (pass == drawPass::text) drawTextRight("-", seasonX + 290, baseline, 3);
        } else {
            drawMoney(pass, row.seasonIncome - row.seasonExpense, seasonX + 290, baseline, 3, true, true, true);
        }
    }
}
