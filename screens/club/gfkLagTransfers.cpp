// Sections: reading the transfers; the club transfers page; the complete lists.
#include "screens/club/gfkLagTransfers.h"

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/dataFil.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

// The sprite sheet and its two cells are drawn beside the lists' titles at iconSize pixels;
// rowHeight is the row pitch used for hit boxes.
constexpr int rowHeight = 20, directionSheet = 14, inCell = 31, outCell = 39, iconSize = 16;
// Pixels a cut text keeps clear of the next column's text.
constexpr int cellGap = 4;

// The rows' player and club names cut to their columns: the player short of the club, the club
// short of the fee column (whose amounts and "Free Transfer" stand right-aligned within it).
void cutToColumns(std::vector<clubPages::transferRow>& rows, const gridHeader& h)
{
    // From the player text's x (column 0 plus 5) to the club column's x, less the gap.
    const int playerRoom = h.getColumnX(1, true, 0) - (h.getColumnX(0, false, -1) + 5) - cellGap;
    // From the club column's x to the fee column's x, less the gap.
    const int clubRoom = h.getColumnX(2, false, -1) - h.getColumnX(1, true, 0) - cellGap;
    for (clubPages::transferRow& r : rows) {
        r.player = fitToWidth(r.player, 3, playerRoom);
        r.club = fitToWidth(r.club, 3, clubRoom);
    }
}

// Shared by the recent lists and the complete list; row is not used.
void drawTransferRow(int pass, const grid& g, int row, int y, const clubPages::transferRow& t, bool purchases)
{
    const gridHeader& h = *g.getHeader();
    const int playerX = h.getColumnX(0, false, -1) + 5;
    const int clubX = h.getColumnX(1, true, 0);
    const int feeRight = h.getColumnX(2, false, 35);
    (void)row;
    if (pass == drawPass::text) {
        drawText(t.player.c_str(), playerX, y, 3);
        // An empty club reads "No Club", and the fee cell then reads "Free Transfer" for purchases
        // or "Released" for sales instead of an amount.
        drawText(t.club.empty() ? "No Club" : t.club.c_str(), clubX, y, 3);
        if (t.club.empty()) drawTextRight(purchases ? "Free Transfer" : "Released", feeRight, y, 3);
    }
    // Called in every pass with the club known, so the fee can draw in whichever passes
    // drawTransferFee uses.
    if (!t.club.empty()) drawTransferFee(pass, t.fee, feeRight, y, 3, t.exchange, t.auction);
}

}  // namespace

// ---- Reading the transfers -------------------------------------------------------------------

namespace clubPages {

// purchases picks the club's own transfer list and the seller as the other club; otherwise it
// picks the other list and the buyer. A limit of 0 takes the whole list, and any other limit caps
// the row count.
std::vector<transferRow> readClubTransfers(const minne& store, int32_t clubId, bool purchases, std::size_t limit)
{
    std::vector<transferRow> rows;
    // No game info gives an empty list.
    if (!store.gameInfo) return rows;
    dataFil data;
    data.setGameInfo(store.gameInfo.get());
    data.readClubTransfers(clubId);
    // The lists are reversed before the walk, so a limit keeps the front of the reversed order.
    data.reverseTransferLists();
    // Counted along the list as read.
    for (const qvBaseObject* e = purchases ? data.getClubTransfers() : data.getOtherTransfers();
         e && (limit == 0 || rows.size() < limit); e = e->next) {
        const transfers& t = *static_cast<const transfers*>(e);
        transferRow r;
        r.playerId = t.getPlayerId();
        r.otherClubId = purchases ? t.getSellingClubId() : t.getBuyingClubId();
        r.fee = t.getFee();
        r.exchange = t.isExchange();
        r.auction = t.isAuction();
        r.club = clubName(store, r.otherClubId);
        rows.push_back(r);
    }
    std::vector<int32_t> ids;
    for (const transferRow& r : rows) ids.push_back(r.playerId);
    // Player names come from one batched lookup; a player that is not found keeps an empty name,
    // which press and hover treat as no link.
    const auto names = playerNames(store, ids);
    for (transferRow& r : rows) {
        const auto found = names.find(r.playerId);
        if (found != names.end()) r.player = found->second;
    }
    return rows;
}

}  // namespace clubPages

// ---- The club transfers page -----------------------------------------------------------------

namespace {

enum item { inGrid = 1, outGrid };
// The out grid starts at 50 + 394 + 21 = 465.
constexpr int gridTop = 320, gridWidth = 394, inGridX = 50, outGridX = inGridX + gridWidth + 21;
const formRow transferGrids[] = {
    {inGrid, formKind::grid, inGridX, gridTop, gridWidth, rowHeight, 3, nullptr, pc::noChange, 0},
    {outGrid, formKind::grid, outGridX, gridTop, gridWidth, rowHeight, 3, nullptr, pc::noChange, 0},
};
struct panel {
    const char* title;
    int top;
};
const panel recordPanel = {"RECORD TRANSFER", 180}, statsPanel = {"TRANSFER STATS (This Season)", 260};
constexpr int panelX = 50, panelWidth806 = 806, panelHeight = 40, labelX = 55, amountRight = 305, recordNameX = 365;
// The record line has 50 + 806 - 10 - 365 = 481 pixels.
constexpr int recordLinkX = 362, recordRoom = panelX + panelWidth806 - 10 - recordNameX;
// Widths of the press and hover cells in the recent lists; the club cell differs between the in
// and out grids.
constexpr int playerCellWidth = 146, inClubCellWidth = 128, outClubCellWidth = 118;
// The complete-list line: 20 pixels below the last row's, over a box from 660 to 680 below.
constexpr int completeLineTop = 660, completeLineBottom = 680;

}  // namespace

gfkLagTransfers::gfkLagTransfers() : gfkLag(transfersTab) {}
// Defined here, after the members' types are complete.
gfkLagTransfers::~gfkLagTransfers() = default;

grid& gfkLagTransfers::listGrid(bool purchases) { return table(purchases ? inGrid : outGrid); }

void gfkLagTransfers::build()
{
    const lag* c = club();
    // Cleared first, so a missing club or store leaves both lists empty.
    bought.clear();
    sold.clear();
    if (!c || !store) return;
    // One more than shown, to know whether the complete-list line shows.
    bought = clubPages::readClubTransfers(*store, c->getId(), true, shownRows + 1);
    sold = clubPages::readClubTransfers(*store, c->getId(), false, shownRows + 1);

    // Kind 2 is looked up first for records[0] (fee paid, " from "), and kind 1 for records[1]
    // (fee received, " to ").
    std::vector<int32_t> ids = {c->getRecordTransferPlayer(2), c->getRecordTransferPlayer(1)};
    const auto names = clubPages::playerNames(*store, ids);
    for (int k = 0; k < 2; ++k) {
        const int kind = k == 0 ? 2 : 1;
        recordLine& line = records[k];
        line = recordLine();
        line.playerId = c->getRecordTransferPlayer(kind);
        line.clubId = c->getRecordTransferClub(kind);
        const auto found = names.find(line.playerId);
        if (found != names.end()) line.player = found->second;
        // A club id of 0 or less leaves the club empty; the line is then only the player's name,
        // with no joiner, club or season.
        if (line.clubId > 0) line.club = clubPages::clubName(*store, line.clubId);
        line.joiner = k == 0 ? " from " : " to ";
        line.fee = formatNumber(c->getRecordTransferFee(kind), true);
        // The stamp's season is stamp/100.
        line.season = seasonSuffixText(c->getRecordTransferStamp(kind) / 100);
        // The line ends short of the panel's edge: a long player keeps at least half of it, the club
        // takes what he leaves.
        if (line.club.empty()) {
            line.player = fitToWidth(line.player, 3, recordRoom);
        } else {
            // The joiner and season take fixed room, rounded to the nearest pixel; the remainder
            // is shared by player and club.
            const int fixed = int(measureText(line.joiner.c_str(), 3) + measureText(line.season.c_str(), 3) + 0.5f);
            fitPairToWidth(line.player, line.club, 3, recordRoom - fixed);
        }
        line.text = line.player;
        if (!line.club.empty()) line.text += line.joiner + line.club + line.season;
    }

    buildForm(transferGrids);
    const char* firstTitles[2] = {"Recent Transfers In", "Recent Transfers Out"};
    const char* clubTitles[2] = {"From", "To"};
    for (int k = 0; k < 2; ++k) {
        grid& g = table(k == 0 ? inGrid : outGrid);
        // Both grids are sized to shownRows rows whatever the lists hold, and the draw, press and
        // hover loops stop at the real row count.
        g.setVisibleRows(9);
        gridHeader* header = g.createHeader(3);
        header->addColumn(firstTitles[k], 148, 0, false, false, 20, -1);
        header->addColumn(clubTitles[k], 129, 0, false, false, 5, -1);
        header->addColumn("Transfer Fee", 117, 0, false, false, 8, -1);
        g.setRowCount(int(shownRows), -1);
        // Cut after the header exists, because the rooms come from its column positions.
        cutToColumns(k == 0 ? bought : sold, *header);
    }
}

void gfkLagTransfers::drawMoneyLine(int64_t amount, int y) const
{
    if (amount == 0) {
        // Amounts are in thousands. Zero skips the " 000" and starts "0 Euro" after the width of "
        // 00", so its 0 sits where the last zero of " 000" would and " Euro" lines up with the
        // other lines.
        drawText("0 Euro", amountRight + int(measureText(" 00", 3)), y, 3);
        return;
    }
    // The number ends at 305, and " 000 Euro" follows from the same x.
    drawNumberRight(amount, amountRight, y, 3, true);
    drawText(" 000 Euro", amountRight, y, 3);
}

void gfkLagTransfers::drawClub(int pass)
{
    const lag* c = club();
    if (!c) return;
    for (const panel& p : {recordPanel, statsPanel})
        drawPanel(pass, panelX, panelWidth806, below(p.top), panelHeight, 1, p.title, rowHeight, 10, true, -1, true);
    drawList(pass, true);
    drawList(pass, false);
    if (pass == drawPass::sprites) {
        drawSprite(directionSheet, inCell, float(inGridX + 2), float(below(321)), float(iconSize));
        drawSprite(directionSheet, outCell, float(outGridX + 2), float(below(321)), float(iconSize));
    }
    if (pass != drawPass::text) return;
    const char* recordLabels[2] = {"Record Transfer Fee Paid", "Record Transfer Fee Received"};
    for (int k = 0; k < 2; ++k) {
        const recordLine& line = records[k];
        // The two record lines sit at 195 and 215 below the top.
        const int y = below(195 + 20 * k);
        drawText(recordLabels[k], labelX, y, 3);
        // Without a found player the record shows only its label.
        if (line.player.empty()) continue;
        // The fee is laid out like drawMoneyLine, with a comma before the player line.
        drawTextRight(line.fee.c_str(), amountRight, y, 3);
        drawText(" 000 Euro,", amountRight, y, 3);
        drawText(line.text.c_str(), recordNameX, y, 3);
    }
    drawText("Total Transfer Spending", labelX, below(275), 3);
    drawMoneyLine(c->getTransferSpending(), below(275));
    drawText("Total Transfer Income", labelX, below(295), 3);
    drawMoneyLine(c->getTransferIncome(), below(295));
}

void gfkLagTransfers::drawList(int pass, bool purchases)
{
    const std::vector<clubPages::transferRow>& rows = purchases ? bought : sold;
    grid& g = listGrid(purchases);
    // Draws at most shownRows rows, although build() may have read one more.
    const std::size_t n = std::min(rows.size(), shownRows);
    for (std::size_t i = 0; i < n; ++i)
        drawTransferRow(pass, g, int(i), below(g.getRowOffset(int(i)) + 1), rows[i], purchases);
    if (!hasCompleteListLink(purchases)) return;
    if (pass == drawPass::fill)
        drawQuad(float(g.getX()), float(below(completeLineTop)), float(g.getWidth()), -float(completeLineBottom - completeLineTop),
                 false);
    // The link text sits one row pitch below the last shown row.
    if (pass == drawPass::text)
        drawText("Click here for complete list", g.getHeader()->getColumnX(0, false, -1) + 5,
                 below(g.getRowOffset(int(shownRows) - 1) + 1 + rowHeight), 3);
}

int gfkLagTransfers::pressedOnClub(int x, int y)
{
    const lag* c = club();
    if (!c) return pc::noChange;
    for (bool purchases : {true, false}) {
        const std::vector<clubPages::transferRow>& rows = purchases ? bought : sold;
        grid& g = listGrid(purchases);
        const int playerX = g.getHeader()->getColumnX(0, false, -1);
        const int clubX = g.getHeader()->getColumnX(1, false, -1);
        const int clubWidth = purchases ? inClubCellWidth : outClubCellWidth;
        // Row hit boxes start 7 below each row's offset and cover the fixed cell widths, not the
        // measured text.
        for (std::size_t i = 0; i < std::min(rows.size(), shownRows); ++i) {
            const int bottom = below(g.getRowOffset(int(i)) + 7);
            if (isPointInRect(x, y, playerX, bottom, playerCellWidth, rowHeight))
                return rows[i].player.empty() ? pc::noChange : store->showPlayer(rows[i].playerId);
            // Any row's club cell links, including a row shown as "No Club".
            if (isPointInRect(x, y, clubX, bottom, clubWidth, rowHeight)) return store->showClub(rows[i].otherClubId);
        }
        if (hasCompleteListLink(purchases) &&
            isPointInRect(x, y, g.getX(), below(completeLineBottom), g.getWidth(), completeLineBottom - completeLineTop))
            return purchases ? pc::clubPlayersIn : pc::clubPlayersOut;
    }
    for (int k = 0; k < 2; ++k) {
        const recordLine& line = records[k];
        if (line.player.empty()) continue;
        const int bottom = below(200 + 20 * k);
        const int nameWidth = int(measureText(line.player.c_str(), 3));
        // The player hit box is the measured name plus 4 pixels from x 362; the club box starts
        // after the name and the joiner.
        if (isPointInRect(x, y, recordLinkX, bottom, nameWidth + 4, rowHeight)) return store->showPlayer(line.playerId);
        const int clubX = recordLinkX + nameWidth + int(measureText(line.joiner.c_str(), 3));
        if (!line.club.empty() &&
            isPointInRect(x, y, clubX, bottom, int(measureText(line.club.c_str(), 3)) + 5, rowHeight))
            return store->showClub(line.clubId);
    }
    return pc::noChange;
}

void gfkLagTransfers::hoverClub(int which, int x, int y)
{
    // Tints the same boxes that pressedOnClub tests, in the tint pass only.
    if (which != hoverPass::tint || !club()) return;
    for (bool purchases : {true, false}) {
        const std::vector<clubPages::transferRow>& rows = purchases ? bought : sold;
        grid& g = listGrid(purchases);
        const int playerX = g.getHeader()->getColumnX(0, false, -1);
        const int clubX = g.getHeader()->getColumnX(1, false, -1);
        for (std::size_t i = 0; i < std::min(rows.size(), shownRows); ++i) {
            const int bottom = below(g.getRowOffset(int(i)) + 7);
            // A player cell is tinted only when the name was found, while the club cell is tinted
            // on every row.
            if (!rows[i].player.empty()) drawHoverHighlight(x, y, playerX, bottom, playerCellWidth, rowHeight);
            drawHoverHighlight(x, y, clubX, bottom, purchases ? inClubCellWidth : outClubCellWidth, rowHeight);
        }
        if (hasCompleteListLink(purchases))
            drawHoverHighlight(x, y, g.getX(), below(completeLineBottom), g.getWidth(), completeLineBottom - completeLineTop);
    }
    for (int k = 0; k < 2; ++k) {
        const recordLine& line = records[k];
        if (line.player.empty()) continue;
        const int bottom = below(200 + 20 * k);
        const int nameWidth = int(measureText(line.player.c_str(), 3));
        drawHoverHighlight(x, y, recordLinkX, bottom, nameWidth + 4, rowHeight);
        if (!line.club.empty())
            drawHoverHighlight(x, y, recordLinkX + nameWidth + int(measureText(line.joiner.c_str(), 3)), bottom,
                               int(measureText(line.club.c_str(), 3)) + 5, rowHeight);
    }
}

// ---- The complete lists ----------------------------------------------------------------------

namespace {
enum listItem { listGridId = 1 };
const formRow completeGrid[] = {
    {listGridId, formKind::grid, 50, 160, 806, rowHeight, 3, nullptr, pc::noChange, 0},
};
}  // namespace

gfkLagTrCmpLst::gfkLagTrCmpLst() : gfkLag(transfersTab) {}
gfkLagTrCmpLst::~gfkLagTrCmpLst() = default;

// 1 selects purchases; any other value lists sales. It takes effect at the next build().
void gfkLagTrCmpLst::setDirection(int d) { direction = d; }

grid* gfkLagTrCmpLst::getGrid() { return hasItem(listGridId) ? &table(listGridId) : nullptr; }

void gfkLagTrCmpLst::build()
{
    const lag* c = club();
    rows.clear();
    // Limit 0 reads the whole list; with no club or store the grid is still built with no rows.
    if (c && store) rows = clubPages::readClubTransfers(*store, c->getId(), direction == 1, 0);
    buildForm(completeGrid);
    grid& g = table(listGridId);
    g.setVisibleRows(9);
    gridHeader* header = g.createHeader(3);
    // The column titles double as hit keys, because pressedInArea compares lastHit() against these
    // strings, so a renamed title must also change there.
    header->addColumn(direction == 1 ? "PLAYERS IN" : "PLAYERS OUT", 150, 0, true, true, 20, -1);
    header->addColumn(direction == 1 ? "FROM" : "TO", 132, 0, true, true, 5, -1);
    header->addColumn("TRANSFER FEE", 120, 0, false, false, 8, -1);
    g.setRowCount(int(rows.size()), -1);
    cutToColumns(rows, *header);
}

void gfkLagTrCmpLst::drawClub(int pass)
{
    grid* g = getGrid();
    if (!g) return;
    const int first = g->getFirstVisibleRow(), last = g->getLastVisibleRow();
    // The visible range is clamped to 0 and to the row count before indexing rows.
    for (int n = std::max(0, first); n <= last && n < int(rows.size()); ++n)
        drawTransferRow(pass, *g, n, below(g->getRowOffset(n) + 1), rows[size_t(n)], direction == 1);
    if (pass == drawPass::sprites)
        drawSprite(directionSheet, direction == 1 ? inCell : outCell, 52.0f, float(below(161)), float(iconSize));
}

int gfkLagTrCmpLst::pressedInArea(int id, int value)
{
    grid* g = getGrid();
    // value is the pressed row; out-of-range rows, other items or a press with no column hit give
    // no change.
    if (id != listGridId || !g || value < 0 || value >= int(rows.size()) || !g->lastHit()) return pc::noChange;
    // Copied into a string before being compared with the column titles.
    const std::string hit = g->lastHit();
    const clubPages::transferRow& r = rows[size_t(value)];
    if (hit == "PLAYERS IN" || hit == "PLAYERS OUT") return r.player.empty() ? pc::noChange : store->showPlayer(r.playerId);
    if (hit == "FROM" || hit == "TO") return store->showClub(r.otherClubId);
    return pc::noChange;
}
