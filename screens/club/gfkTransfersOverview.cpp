// Sections: sentences and times; building; drawing; presses and hover.
#include "screens/club/gfkTransfersOverview.h"

#include <GL/gl.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

// Form item ids; the order matches the rows of overviewGrids.
enum item { activityGrid = 1, restrictionGrid };

constexpr int rowHeight = 20;
const formRow overviewGrids[] = {
    {activityGrid, formKind::grid, 50, 115, 806, rowHeight, 3, nullptr, pc::noChange, 0},
    {restrictionGrid, formKind::grid, 580, 335, 276, rowHeight, 3, nullptr, pc::noChange, 0},
};
// Heights passed with the row counts when the grids are built.
constexpr int activityListHeight = 180, restrictionListHeight = 320;
// Marks heading lines in the restriction list; they are never linked, so they do not open a club.
constexpr int headingLine = -250;

constexpr int totalsX = 50, totalsY = 440, totalsWidth = 510, totalsHeight = 140, totalsRows = 7;
constexpr int loansX = 50, loansY = 625, loansWidth = 510, loansHeight = 50, loansColumn = 170;
constexpr int readSheet = 14, unreadCell = 59, readCell = 58, iconSize = 16;

// Labels for totals rows 1 to 7; row n opens figure n - 1 of the player lists.
const char* const totalsLabels[totalsRows] = {
    "Sum of transfer bids made: ",    "Sum of signing on fees offered: ", "Total value of offers received:",
    "Potential add on fees income: ", "Potential add on fees expenses: ", "Next sale clauses (Players bought):",
    "Next sale clauses (Players sold):",
};
// Captions of the three loan columns, which open figures 7 to 9.
const char* const loansCaptions[3] = {"Players on loan", "Players loaned out", "Players on auction list"};

// The pattern with each "%s" replaced by the next name, as long as the names are.
std::string format(const char* pattern, const std::string& a, const std::string& b,
                   const std::string& c = std::string())
{
    // Example: format("%s make %s offer", "A", "B") gives "A make B offer"; a fourth "%s" is
    // copied as it stands, and a missing third name adds nothing.
    std::string out;
    const std::string* values[3] = {&a, &b, &c};
    int next = 0;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && next < 3) {
            out += *values[next++];
            // Skips the "s" of the "%s" just replaced.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

// ---- Sentences and times ---------------------------------------------------------------------

namespace transferMarket {

// Returns an empty string whenever the action does not concern the own club or its type or answer
// kind has no sentence.
std::string generalSentence(const qvAction& a, int32_t own, const std::string& acting, const std::string& player)
{
    const int32_t type = a.getType();
    if (type == at::approachToBuy || type == at::approachToLoan) {
        // An approach is told only when the player belongs to the own club.
        if (a.getPlayerClubId() != own) return std::string();
        return format(type == at::approachToBuy ? "%s make %s offer" : "%s make %s loan bid", acting, player);
    }
    if (type == at::answerApproachToBuy || type == at::answerApproachToLoan) {
        const qvActionResponse* r = a.getResponse();
        if (!r || r->getOtherClub() != own) return std::string();
        const bool loan = type == at::answerApproachToLoan;
        const int kind = r->getKind();
        const char* pattern = nullptr;
        // When the acting club is the player's club it answers a first bid; otherwise it answers a
        // counter bid. Kinds 1 to 3 pick the pattern and any other kind gives no sentence.
        if (a.getClubId() == a.getPlayerClubId()) {
            if (kind == 1) pattern = loan ? "%s accept loan bid for %s" : "%s accept bid for %s";
            if (kind == 2) pattern = loan ? "%s reject %s loan bid" : "%s reject %s bid";
            if (kind == 3)
                pattern = loan ? "%s reject %s loan bid but make a counter offer" : "%s reject %s bid but make a counter offer";
        } else {
            if (kind == 1) pattern = "%s accept %s counter bid";
            if (kind == 2) pattern = "%s reject %s counter bid";
            if (kind == 3)
                pattern = loan ? "%s reject %s counter offer but make a new loan bid"
                               : "%s reject %s counter offer but make a new bid";
        }
        return pattern ? format(pattern, acting, player) : std::string();
    }
    if (type == at::withdrawApproach) {
        const qvActionUpdate* u = a.getUpdate();
        return u && u->getOtherClub() == own ? format("%s withdraw %s bid", acting, player) : std::string();
    }
    return std::string();
}

std::string auctionSentence(const qvAction& a, int32_t own, const std::string& acting, const std::string& ownName,
                            const std::string& player)
{
    const qvAuctionBid* bid = a.getBid();
    if (!bid) return std::string();
    // A bid is told only when the own club is the one outbid.
    if (a.getType() == at::auctionBid && bid->getOtherClub() == own)
        return format("%s outbid %s for %s", acting, ownName, player);
    // A sale is told when the own club either ran the auction or is the bid's other club.
    if (a.getType() == at::auctionSold && (a.getClubId() == own || bid->getOtherClub() == own))
        return format("%s have won the auction for %s", acting, player);
    return std::string();
}

// Example: a local time of 14:05 on 3 March gives "03.03 14:05"; if the conversion fails the
// dashed placeholder is returned.
std::string actionTimeText(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "--.-- --:--";
    char text[32];
    // Each field is taken modulo 100, so the text always stays at 11 characters inside the buffer.
    std::snprintf(text, sizeof text, "%02d.%02d %02d:%02d", local.tm_mday % 100, (local.tm_mon + 1) % 100,
                  local.tm_hour % 100, local.tm_min % 100);
    return text;
}

}  // namespace transferMarket

// ---- Building --------------------------------------------------------------------------------

gfkTransfersOverview::gfkTransfersOverview() : gfkTransfers(overviewTab) {}
gfkTransfersOverview::~gfkTransfersOverview() = default;

void gfkTransfersOverview::build()
{
    activity.clear();
    restrictions.clear();
    if (!store) return;
    // First, because the totals and the restriction list read what it works out.
    store->updateCommitments();
    // Before collectActivity, which skips every action that has no display text.
    composeActivitySentences();
    collectActivity();
    buildRestrictions();

    buildForm(overviewGrids);
    grid& a = table(activityGrid);
    a.setVisibleRows(9);
    // One column of 786 spans the grid.
    a.createHeader(1)->addColumn("LATEST TRANSFER ACTIVITY", 786, 0, true, true, 5, -1);
    a.setRowCount(int(activity.size()), activityListHeight);
    grid& r = table(restrictionGrid);
    r.setVisibleRows(9);
    // Only the clubs light (the page draws their highlight): the headings open nothing.
    r.createHeader(1)->addColumn("TRANSFER RESTRICTIONS", 276, 0, false, true, 10, -1);
    r.setRowCount(int(restrictions.size()), restrictionListHeight);

    // Rebuilt on each build.
    totals = std::make_unique<displayBox>();
    totals->setLayout(totalsX, totalsY, totalsWidth, totalsHeight, 6, rowHeight);
    totals->setTitle("POTENTIAL TRANSFER INCOME AND EXPENSES", 10);

    countFuturePayments();
    availableFunds = store->getAvailableFunds();
    // The formatted figure gets " 000" appended.
    fundsText = formatNumber(availableFunds, true) + " 000";
    // Without an own club both limits show 0.
    maxWage = store->ownClub ? getMaxWageAllowed(store->ownClub.get(), store->competitions.get()) : 0;
    maxSigningFee = store->ownClub ? store->ownClub->getMaxSigningFee() : 0;
}

void gfkTransfersOverview::composeActivitySentences()
{
    // Two passes: first the player ids of actions still without text, then one load for their last
    // names, then the sentences.
    const int32_t own = ownClubId();
    // The players named by actions that still need their sentence, read in one pass.
    rfc_liste* wanted = nullptr;
    auto want = [&](int32_t id) { wanted = prependListEntry(wanted, newListEntry(id, 0, 0)); };
    for (const qvAction* a = store->generalActions; a; a = a->next) {
        // Actions that already hold a sentence are skipped here and again in compose.
        if (a->getDisplayText()) continue;
        const int32_t type = a->getType();
        bool needed = false;
        if (type == at::approachToBuy || type == at::approachToLoan) needed = a->getPlayerClubId() == own;
        if (type == at::answerApproachToBuy || type == at::answerApproachToLoan)
            needed = a->getResponse() && a->getResponse()->getOtherClub() == own;
        if (type == at::withdrawApproach) needed = a->getUpdate() && a->getUpdate()->getOtherClub() == own;
        if (needed) want(a->getPlayerId());
    }
    for (const qvAction* a = store->auctionActions; a; a = a->next) {
        if (a->getDisplayText() || !a->getBid()) continue;
        const int32_t other = a->getBid()->getOtherClub();
        if ((a->getType() == at::auctionBid && other == own) ||
            (a->getType() == at::auctionSold && (a->getClubId() == own || other == own)))
            want(a->getPlayerId());
    }
    if (!wanted) return;
    spiller* players = store->loadPlayers(wanted, false);
    freeRfcListe(wanted);
    std::map<int32_t, std::string> lastNames;
    for (const spiller* p = players; p; p = p->next) lastNames[p->getId()] = p->getLastName();
    // Only the last names are kept; the players are freed at once.
    store->freePlayers(players);

    const std::string ownName = store->ownClub ? store->ownClub->getName() : std::string();
    auto compose = [&](qvAction* a, bool auction) {
        if (a->getDisplayText()) return;
        const lag* acting = findClubById(store->clubs.get(), a->getClubId());
        const auto player = lastNames.find(a->getPlayerId());
        // With an unknown acting club or an unloaded player no text is set, so the action is tried
        // again on the next build.
        if (!acting || player == lastNames.end()) return;
        const std::string text =
            auction ? transferMarket::auctionSentence(*a, own, acting->getName(), ownName, player->second)
                    : transferMarket::generalSentence(*a, own, acting->getName(), player->second);
        // An empty result is not stored, leaving the action out of the activity list.
        if (!text.empty()) a->setDisplayText(text.c_str());
    };
    for (qvAction* a = store->generalActions; a; a = a->next) compose(a, false);
    for (qvAction* a = store->auctionActions; a; a = a->next) compose(a, true);
}

void gfkTransfersOverview::collectActivity()
{
    // The offset is the sync worker's to write; one load serves every row of the page.
    const int64_t offset = store->serverTimeOffset.load();
    for (qvAction* list : {store->generalActions, store->auctionActions})
        for (qvAction* a = list; a; a = a->next) {
            const int32_t type = a->getType();
            if (!a->getDisplayText()) continue;
            if (type != at::approachToBuy && type != at::approachToLoan && type != at::auctionBid &&
                type != at::answerApproachToBuy && type != at::answerApproachToLoan && type != at::withdrawApproach &&
                type != at::auctionSold)
                continue;
            activityRow row;
            row.sentence = a->getDisplayText();
            row.when = a->getTime();
            row.time = transferMarket::actionTimeText(row.when + offset);
            row.type = type;
            row.playerId = a->getPlayerId();
            row.read = a->isRead();
            row.action = a;
            // Auction rows take the bid's stamp and id, other rows the action's; a press stores
            // these as the selected action.
            if ((type == at::auctionBid || type == at::auctionSold) && a->getBid()) {
                row.stamp = a->getBid()->getAuctionStamp();
                row.id = a->getBid()->getAuctionId();
            } else {
                row.stamp = a->getTurnStamp();
                row.id = a->getId();
            }
            activity.push_back(row);
        }
    // Newest first; the stable sort keeps list order for equal times, general actions ahead of
    // auction ones.
    std::stable_sort(activity.begin(), activity.end(),
                     [](const activityRow& x, const activityRow& y) { return x.when > y.when; });
}

void gfkTransfersOverview::buildRestrictions()
{
    // The page's own lines: the store's list stays the club ids that updateCommitments made.
    if (!store->restrictedClubs) {
        restrictions.push_back({"You currently have no transfer restrictions", headingLine});
        return;
    }
    restrictions.push_back({"You are not allowed to negotiate transfers with", headingLine});
    restrictions.push_back({"the following clubs:", headingLine});
    for (const rfc_liste* e = store->restrictedClubs.get(); e; e = e->next) {
        restrictionLine line;
        line.clubId = e->getNumber(1);
        // Ids of 0 or less and clubs not in the store give an empty, unlinked line.
        if (const lag* c = line.clubId > 0 ? findClubById(store->clubs.get(), line.clubId) : nullptr) {
            line.text = c->getName();
            line.linked = true;
        }
        restrictions.push_back(line);
    }
}

void gfkTransfersOverview::countFuturePayments()
{
    // All counts restart at zero, so without team details they show 0.
    addOnIncome = addOnExpenses = clausesBought = clausesSold = loanedOut = 0;
    const teamDetails* details = store->teamDetails.get();
    if (!details) return;
    for (const qvBaseObject* e = details->getIncomingPayments(); e; e = e->next) {
        const auto& p = *static_cast<const qvFuturePayments*>(e);
        // Kind 2 amounts are summed as add-on fees and kind 1 entries counted as next-sale
        // clauses, the same split the player lists use.
        if (p.getKind() == 2) addOnIncome += p.getAmount();
        if (p.getKind() == 1) ++clausesSold;
    }
    for (const qvBaseObject* e = details->getOutgoingPayments(); e; e = e->next) {
        const auto& p = *static_cast<const qvFuturePayments*>(e);
        if (p.getKind() == 2) addOnExpenses += p.getAmount();
        if (p.getKind() == 1) ++clausesBought;
    }
    for (const qvBaseObject* e = details->getIdList(); e; e = e->next) ++loanedOut;
}

// ---- Drawing ---------------------------------------------------------------------------------

void gfkTransfersOverview::drawMarket(int pass)
{
    // totals exists only after a build with a store, so nothing is drawn before.
    if (!store || !totals) return;
    drawActivity(pass);
    drawRestrictions(pass);
    drawTotals(pass);
    drawFundsAndLimits(pass);
}

void gfkTransfersOverview::drawActivity(int pass)
{
    if (pass != drawPass::sprites && pass != drawPass::text) return;
    grid& g = table(activityGrid);
    const int columnX = g.getHeader()->getColumnX(0, false, -1);
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(activity.size()); ++n) {
        const activityRow& row = activity[std::size_t(n)];
        const int y = below(g.getRowOffset(n) + 1);
        if (pass == drawPass::sprites)
            drawSprite(readSheet, row.read ? readCell : unreadCell, float(columnX + 5), float(y + 14), float(iconSize));
        else {
            // Read rows use font 8, unread rows font 3.
            const int font = row.read ? 8 : 3;
            drawText(row.time.c_str(), columnX + 30, y, font);
            drawText(row.sentence.c_str(), columnX + 92, y, font);
        }
    }
}

void gfkTransfersOverview::drawRestrictions(int pass)
{
    if (pass != drawPass::text) return;
    grid& g = table(restrictionGrid);
    const int columnX = g.getHeader()->getColumnX(0, false, -1);
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(restrictions.size()); ++n)
        drawText(restrictions[std::size_t(n)].text.c_str(), columnX + 10, below(g.getRowOffset(n) + 1), 3);
}

void gfkTransfersOverview::drawTotals(int pass)
{
    totals->draw(pass, height);
    // The five amounts follow totalsLabels 0 to 4; rows 6 and 7 are counts, drawn on the text pass
    // only.
    const int32_t amounts[5] = {store->committedFees, store->committedSigningFees, store->expectedIncome, addOnIncome,
                                addOnExpenses};
    for (int n = 0; n < 5; ++n) totals->drawRowMoney(pass, n + 1, totalsLabels[n], amounts[n], 3, 10, true, 10, -1);
    if (pass == drawPass::text) {
        totals->drawRowNumber(6, totalsLabels[5], clausesBought, 10, 3, 10, true);
        totals->drawRowNumber(7, totalsLabels[6], clausesSold, 10, 3, 10, true);
    }
}

void gfkTransfersOverview::drawFundsAndLimits(int pass)
{
    drawPanel(pass, 50, 210, below(355), 45, 0, "TRANSFER FUNDS", rowHeight, 10, true, -1, true);
    drawPanel(pass, 280, 280, below(355), 45, 1, "WAGE LIMITS", rowHeight, 10, true, -1, true);
    drawPanel(pass, loansX, loansWidth, below(loansY), loansHeight, 0, "LOANS/AUCTION", rowHeight, 10, true, -1, true);
    if (pass == drawPass::sprites) drawSprite(6, 3, 51.0f, float(below(348)), 64.0f);
    drawMoney(pass, maxWage, 550, below(370), 3, true, true, false);
    drawMoney(pass, maxSigningFee, 550, below(390), 3, true, true, false);
    if (pass != drawPass::text) return;
    // Positive funds show the amount; zero or less shows the message instead.
    if (availableFunds > 0) {
        drawText("Available transfer funds: ", 118, below(370), 3);
        drawTextCentered(fundsText.c_str(), 0, below(392), 1, 183);
    } else {
        drawText("No transfer funds available", 110, below(383), 3);
    }
    drawText("Maximum wages allowed:", 290, below(370), 3);
    drawText("Maximum signing on fee allowed:", 290, below(390), 3);
    // Caption k is centred in column k, 170 wide, starting at x 50.
    for (int k = 0; k < 3; ++k) drawTextCentered(loansCaptions[k], loansColumn, below(640), 3, loansX + loansColumn * k);
    drawNumberRight(store->countLoanedPlayers(), 127, below(662), 1, false);
    drawText("(3)", 129, below(662), 1);
    drawNumberCentered(loanedOut, loansColumn, below(662), 1, loansX + loansColumn);
    drawNumberCentered(store->openAuctionCount, loansColumn, below(662), 1, loansX + loansColumn * 2);
}

// ---- Presses and hover -----------------------------------------------------------------------

int gfkTransfersOverview::pressedInMarket(int id, int value)
{
    if (!store) return pc::noChange;
    if (id == activityGrid) {
        const grid& g = table(activityGrid);
        // Only a hit on the row text (the column's title as hit name) opens anything.
        if (!g.lastHit() || std::string(g.lastHit()) != "LATEST TRANSFER ACTIVITY" || value < 0 ||
            value >= int(activity.size()))
            return pc::noChange;
        activityRow& row = activity[std::size_t(value)];
        // The selection is stored before showPlayer, so the page that opens finds the chosen
        // action.
        store->selectedActionStamp = row.stamp;
        store->selectedActionId = row.id;
        store->showPlayer(row.playerId);
        // A withdrawal opens no page: the pending count is recomputed and the row is drawn as
        // read.
        if (row.type == at::withdrawApproach) {
            if (qvAction* a = store->findAction(row.stamp, row.id)) store->recountPendingActions(a);
            row.read = true;
            return pc::noChange;
        }
        // Auction rows open the bid history, every other row the page for its action type.
        if (row.type == at::auctionBid || row.type == at::auctionSold) return pc::bidHistory;
        return getActionPageCode(row.type);
    }
    if (id == restrictionGrid) {
        if (value < 0 || value >= int(restrictions.size())) return pc::noChange;
        // Only a club of the list opens: "No Club" (0), unknown ids and the headings do not.
        const restrictionLine& line = restrictions[std::size_t(value)];
        return line.linked ? store->showClub(line.clubId) : pc::noChange;
    }
    return pc::noChange;
}

int gfkTransfersOverview::pressedOnMarket(int x, int y)
{
    if (!totals) return pc::noChange;
    // Example: a press on totals row 5 returns playerListFirst + 4, the add-on expenses list; loan
    // column k returns playerListFirst + 7 + k.
    for (int n = 1; n <= totalsRows; ++n)
        if (totals->hitRow(x, y, n, 2, -1)) return pc::playerListFirst + n - 1;
    for (int k = 0; k < 3; ++k)
        if (isPointInRect(x, y, loansX + loansColumn * k, below(loansY + loansHeight), loansColumn, loansHeight))
            return pc::playerListFirst + 7 + k;
    return pc::noChange;
}

void gfkTransfersOverview::hoverMarket(int which, int x, int y)
{
    // Only on the tint pass, and only once built.
    if (which != hoverPass::tint || !totals) return;
    grid& g = table(restrictionGrid);
    const int columnX = g.getHeader()->getColumnX(0, false, -1);
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(restrictions.size()); ++n)
        if (restrictions[std::size_t(n)].linked)
            drawHoverHighlight(x, y, columnX, below(g.getRowOffset(n) + 7), g.getHeader()->getColumnWidth(0) - 15,
                               rowHeight);
    // Totals rows and loan columns highlight in the same places a press reacts to.
    for (int n = 1; n <= totalsRows; ++n) totals->highlightRow(x, y, n, 2, -1);
    for (int k = 0; k < 3; ++k)
        drawHoverHighlight(x, y, loansX + loansColumn * k, below(loansY + loansHeight), loansColumn, loansHeight);
}

void gfkTransfersOverview::saveHistory(navHistory* entry, int mode)
{
    // Only the activity grid's scroll state is kept in history, and only once it exists.
    if (hasItem(activityGrid)) table(activityGrid).saveState(entry, mode);
}

void gfkTransfersOverview::restoreHistory(navHistory* entry, int mode)
{
    if (hasItem(activityGrid)) table(activityGrid).restoreState(entry, mode);
}
