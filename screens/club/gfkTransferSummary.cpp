/*
 * Shows the players behind one figure of the transfer overview, and the last round's transfers
 * across the game. gfkPlayerList::activate picks a title from its page code, has collectSource
 * gather the ids that make up the figure, loads those players from the store, lets setValues write
 * the amounts each player shows, and builds a player-list frame with the columns for that figure.
 * gfkLatestTransfers borrows the store's last-round transfer list, loads the named players and
 * attaches them and the club names to the transfers, then builds a grid and draws each visible row
 * itself. Presses sort the list, open a player or club, or, through a row's report icon, open the
 * cheating report.
 */
#include "screens/club/gfkTransferSummary.h"

#include <algorithm>
#include <memory>

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "model/dataFil.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

enum item { playerList = 1 };
// The header bar (short: 64 high) stands 21 below the window top; the list's column titles start
// this gap below its lower edge, not on it.
constexpr int headerDrop = 21, headerHeight = 64, headerGap = 6;
// Worked number: 21 + 64 + 6 - 25 = 66, so with listY at 25 the frame starts at 91, the same top
// as the latest-transfers grid.
constexpr int listTopOffset = headerDrop + headerHeight + headerGap - 25;

// Figure index = pageCode - playerListFirst; 0 to 6 are the overview's totals rows 1 to 7 and 7 to
// 9 its three loan columns, in that order.
enum figure { bidsMade = 0, signingFees, highestOffers, addOnIncome, addOnExpenses, clausesBought, clausesSold,
              onLoan, loanedOut, onAuction };

// The commitments' kind of each of the first three lists.
constexpr int32_t commitmentKinds[3] = {1, 3, 2};

}  // namespace

gfkPlayerList::~gfkPlayerList()
{
    // Taken before clearForm destroys the frame, since the frame may have reordered the chain.
    spiller* shown = getPlayers();
    clearForm();
    freePlayerList(shown, false);
}

spiller* gfkPlayerList::getPlayers() const { return list ? list->getPlayers() : players; }

// Precondition: pageCode lies in the list range, as activate checks first; for example code
// playerListFirst + 4 gives n = 4, add-on expenses, read from the outgoing payments with kind 2.
rfc_liste* gfkPlayerList::collectSource()
{
    const int n = pageCode - pc::playerListFirst;
    // -1 when there is no own club; only the own-auction branch compares with it.
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    rfc_liste* ids = nullptr;
    if (n <= highestOffers) return store->computeCommitments(true, commitmentKinds[n]);
    const teamDetails* details = store->teamDetails.get();
    if (n <= clausesSold) {
        if (!details) return nullptr;
        // Mapping: add-on income is incoming kind 2, add-on expenses outgoing kind 2, clauses
        // bought outgoing kind 1, clauses sold incoming kind 1; the overview's counts use the same
        // split.
        const bool outgoing = n == addOnExpenses || n == clausesBought;
        const int32_t kind = n == addOnIncome || n == addOnExpenses ? 2 : 1;
        for (const qvBaseObject* e = outgoing ? details->getOutgoingPayments() : details->getIncomingPayments(); e;
             e = e->next) {
            const auto& p = *static_cast<const qvFuturePayments*>(e);
            // Each matching payment adds an entry, so a player with two such payments is named
            // twice.
            if (p.getKind() == kind) ids = appendListEntry(ids, newListEntry(p.getPlayerId(), 0, 0));
        }
        return ids;
    }
    if (n == onLoan) {
        for (const spiller* p = store->ownPlayers.get(); p; p = p->next)
            if (p->isOnLoan()) ids = appendListEntry(ids, newListEntry(p->getId(), 0, 0));
        return ids;
    }
    if (n == loanedOut) {
        // Without team details the loaned-out list is empty.
        for (const qvBaseObject* e = details ? details->getIdList() : nullptr; e; e = e->next)
            ids = appendListEntry(ids, newListEntry(static_cast<const qvIntegerList*>(e)->getValue(), 0, 0));
        return ids;
    }
    // Only figure 9 remains here: the own club's auctions that are still open, each entry carrying
    // its listing action.
    for (qvAction* a = store->auctionActions; a; a = a->next) {
        if (a->getType() != at::putUpForAuction || a->getClubId() != own) continue;
        int32_t state = 0;
        a->getAuctionState(state, nullptr);
        if (state != at::auctionClosed && state != at::playerAuctionEndNotice)
            ids = appendRfcListeEntry(ids, a->getPlayerId(), a);
    }
    return ids;
}

void gfkPlayerList::setValues(spiller* list, const rfc_liste* source)
{
    const int n = pageCode - pc::playerListFirst;
    const teamDetails* details = store->teamDetails.get();
    for (spiller* p = list; p; p = p->next) {
        // Cleared on every player first, so a player with no matching source keeps zeros and no
        // club.
        p->listBid = 0;
        p->otherClubId = 0;
        p->otherClubName.clear();
        if (n <= highestOffers) {
            // The last entry of the player's id wins.
            for (const rfc_liste* e = source; e; e = e->next)
                if (e->getNumber(1) == p->getId()) {
                    // The source's second and third numbers become the first two list values; when
                    // an id repeats, the later entry overwrites.
                    p->listValues[0] = e->getNumber(2);
                    p->listValues[1] = e->getNumber(3);
                }
        } else if (n <= clausesSold) {
            const bool outgoing = n == addOnExpenses || n == clausesBought;
            const int32_t kind = n == addOnIncome || n == addOnExpenses ? 2 : 1;
            const qvFuturePayments* f = details ? details->findFuturePayment(p->getId(), kind, outgoing) : nullptr;
            // No payment of this kind and direction for the player leaves the cleared values.
            if (!f) continue;
            // Add-on fees show amount, value byte and club appearances; next-sale clauses show
            // only the value byte.
            if (kind == 2) {
                p->listValues[0] = f->getAmount();
                p->listValues[1] = f->getValueByte();
                p->listValues[2] = p->getClubAppearances(true);
            } else {
                p->listValues[0] = f->getValueByte();
            }
            // Only outgoing payments name the other club, matching the figures where activate
            // turns on the other-team column.
            if (outgoing) p->otherClubId = f->getClubId();
        } else if (n == onAuction && p->pendingAction) {
            int32_t state = 0;
            // The last action of the attached listing; it counts only when it carries a bid.
            const qvAction* last = p->pendingAction->getAuctionState(state, nullptr);
            if (last && last->getBid()) {
                p->listBid = last->getAuctionAmount();
                p->otherClubId = last->getClubId();
            }
        }
    }
}

void gfkPlayerList::activate()
{
    clearForm();
    // The form is cleared even when the code is out of range, so the page then shows no list.
    if (!store || pageCode < pc::playerListFirst || pageCode > pc::playerListLast) return;
    const int n = pageCode - pc::playerListFirst;
    const std::string own = store->ownClub ? store->ownClub->getName() : std::string();
    // Entries 3 and 4 are null because those figures, like 7 to 9, take their titles from the
    // switch below; default is reached only for 0, 1, 2, 5 and 6.
    static const char* const titles[] = {"Transfer bids made", "Signing on fees offered",
                                         "Highest bid received for each player", nullptr, nullptr,
                                         "Next sale clauses (Players bought)", "Next sale clauses (Players sold)"};
    switch (n) {
    case addOnIncome: title = "Potential add on fee income for " + own; break;
    case addOnExpenses: title = "Potential add on fee expenses for " + own; break;
    case onLoan: title = " Players on loan at " + own; break;
    case loanedOut: title = own + " players loaned out"; break;
    case onAuction: title = own + " players on auction list"; break;
    default: title = titles[n];
    }
    // The own club's name can fill the header bar: the title ends 10 short of its right end.
    title = fitToWidth(title, 4, panelWidth - 20);
    rfc_liste* source = collectSource();
    // With no source ids no players are loaded and setValues walks an empty chain.
    players = source ? store->loadPlayers(source, false) : nullptr;
    // Must run while source is still alive; it is freed right after.
    setValues(players, source);
    freeRfcListe(source);
    // After setValues, so club names follow the otherClubId values just written.
    store->fillPlayerClubNames(players);

    auto made = std::make_unique<framePlayerList>();
    switch (n) {
    case bidsMade: made->setAmountColumns(framePlayerList::transferFee); break;
    case signingFees: made->setAmountColumns(framePlayerList::signingOnFee); break;
    case highestOffers: made->setAmountColumns(framePlayerList::maximumBid); break;
    case addOnIncome: made->showAddOnFee(); break;
    case addOnExpenses:
        made->showAddOnFee();
        made->showOtherTeam();
        break;
    case clausesBought:
        made->showNextSalePct();
        made->showOtherTeam();
        break;
    case clausesSold: made->showNextSalePct(); break;
    case onLoan:
    case loanedOut: made->setAmountColumns(framePlayerList::weeksRemaining); break;
    // Default covers the own-auction figure, the only one with a bid button.
    default: made->addBidButton();
    }
    // With defaults the frame sits at x 50 and y 25 + 66 = 91.
    made->build(listX, listY + listTopOffset, panelWidth, players, store, 0);
    list = made.get();
    addItem(makePlayerListItem(playerList, std::move(made)));
}

void gfkPlayerList::drawPage(int pass)
{
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 0;
    drawPanelHeader(pass, listX, panelWidth, height - headerDrop, false, colour, nullptr, 0);
    // The title is drawn 55 below the top in font 4, on the titles pass only.
    if (pass == drawPass::titles) drawText(title.c_str(), 60, height - 55, 4);
}

// ---- Latest transfers ------------------------------------------------------------------------

namespace {

enum latestItem { latestGrid = 1 };
// The grid's column titles start below the header bar's lower edge, as the summary lists' do.
const formRow latestLayout[] = {
    {latestGrid, formKind::grid, 50, headerDrop + headerHeight + headerGap, 806, 20, 3, nullptr, pc::noChange, 0},
};
// Order matches the addColumn calls in activate; the drawing and press code index columns by these
// values.
enum latestColumn { nameColumn = 0, posColumn, ageColumn, ratingColumn, fromColumn, toColumn, feeColumn, reportColumn };
// Sprite sheet, cells and size of the report icon; the hover cell is used for both hover states.
constexpr int reportSheet = 14, reportCell = 61, reportHoverCell = 60, iconSize = 16;

}  // namespace

// A single icon is kept and moved to each row when drawing and hit-testing.
gfkLatestTransfers::gfkLatestTransfers() : reportIcon(std::make_unique<clipArt>())
{
    reportIcon->setSprite(reportSheet, iconSize, reportCell, reportHoverCell, reportHoverCell, 1, 1);
}

gfkLatestTransfers::~gfkLatestTransfers()
{
    // The store's list outlives the page: it keeps neither the players nor the names.
    for (transfers* t : rows) {
        t->attachPlayer(nullptr);
        t->freeClubNames();
    }
    if (store) store->freePlayers(players);
}

grid& gfkLatestTransfers::transferGrid() { return table(latestGrid); }

// rows follows the store list's order, and reported is rebuilt in step, one flag per row at the
// same index.
void gfkLatestTransfers::takeRows()
{
    rows.clear();
    reported.clear();
    for (qvBaseObject* e = store->lastRoundTransfers; e; e = e->next) rows.push_back(static_cast<transfers*>(e));
    // A transfer a pending cheating report names, in the upload list or among the server's.
    for (transfers* t : rows) {
        bool named = false;
        // Both the upload list and the general list are searched; the inner loop stops at the
        // first match.
        for (const qvAction* list : {store->uploadActions, store->generalActions})
            for (const qvAction* a = list; a && !named; a = a->next) {
                const qvActReportCheating* r = a->getType() == at::reportCheating ? a->getCheatingReport() : nullptr;
                // A report names a transfer only if player, selling club (first club) and buying
                // club (second club) all match.
                named = r && r->getPlayerId() == t->getPlayerId() && r->getFirstClub() == t->getSellingClubId() &&
                        r->getSecondClub() == t->getBuyingClubId();
            }
        reported.push_back(named);
    }
}

void gfkLatestTransfers::activate()
{
    clearForm();
    if (!store) return;
    takeRows();
    rfc_liste* wanted = nullptr;
    // Prepending reverses the order of the ids; that is harmless, since players are found by id
    // afterwards.
    for (const transfers* t : rows) wanted = prependListEntry(wanted, newListEntry(t->getPlayerId(), 0, 0));
    players = wanted ? store->loadPlayers(wanted, false) : nullptr;
    freeRfcListe(wanted);
    auto nameOf = [&](int32_t id) {
        // Ids of 0 or less, and clubs not in the store, give an empty name.
        const lag* c = id > 0 ? findClubById(store->clubs.get(), id) : nullptr;
        return c ? c->getName() : std::string();
    };
    for (transfers* t : rows) {
        // A player that did not load is attached as null; its row then draws no name, position,
        // age or rating, and its name does not open.
        t->attachPlayer(findPlayerById(players, t->getPlayerId(), false));
        t->setClubNames(nameOf(t->getSellingClubId()), nameOf(t->getBuyingClubId()));
    }
    buildForm(latestLayout);
    grid& g = transferGrid();
    g.setVisibleRows(9);
    gridHeader* h = g.createHeader(8);
    // Eight columns, widths 150 + 55 + 35 + 126 + 132 + 132 + 133 + 23 = 786.
    h->addColumn("NAME", 150, 1, true, true, 5, -1);
    h->addColumn("POS", 55, 7, false, false, 5, -1);
    h->addColumn("AGE", 35, 5, false, false, 5, -1);
    h->addColumn("RATING", 126, 6, false, false, 10, -1);
    h->addColumn("FROM", 132, 2, true, true, 5, -1);
    h->addColumn("TO", 132, 3, true, true, 5, -1);
    h->addColumn("TRANSFER FEE", 133, 4, false, false, 8, -1);
    h->addColumn(" ", 23, 0, false, false, 5, -1);
    g.setRowCount(int(rows.size()), -1);
    // Needs the header just created, since the room for each name comes from its column width.
    cutNames();
}

// Each name stops short of the next column's text, 5 into it (the fee ends right-aligned in its column).
void gfkLatestTransfers::cutNames()
{
    // shown is rebuilt to one entry per row; without the grid it stays empty and nothing is drawn.
    shown.clear();
    if (!hasItem(latestGrid)) return;
    const gridHeader& h = *transferGrid().getHeader();
    const int nameRoom = h.getColumnWidth(nameColumn) - 4;
    const int fromRoom = h.getColumnWidth(fromColumn) - 4, toRoom = h.getColumnWidth(toColumn) - 4;
    for (const transfers* t : rows) {
        shownNames names;
        if (const spiller* p = t->getPlayer()) names.player = fitToWidth(p->getFullName(), 3, nameRoom);
        const std::string& from = t->getFromClubName();
        const std::string& to = t->getToClubName();
        // A selling id of -1 with no name shows "Free Transfer" and a buying id of -1 shows
        // "Released"; an unknown club with no name stays blank.
        if (!from.empty() || t->getSellingClubId() == -1)
            names.from = fitToWidth(from.empty() ? "Free Transfer" : from, 3, fromRoom);
        if (!to.empty() || t->getBuyingClubId() == -1) names.to = fitToWidth(to.empty() ? "Released" : to, 3, toRoom);
        shown.push_back(std::move(names));
    }
}

void gfkLatestTransfers::drawPage(int pass)
{
    // The market's neutral colour, as in the transfer frame.
    drawPanelHeader(pass, 50, panelWidth, height - headerDrop, false, 920, nullptr, 0);
    if (pass == drawPass::text) drawText("Latest Transfers", 60, height - 55, 4);
    if (!hasItem(latestGrid)) return;
    grid& g = transferGrid();
    const gridHeader& h = *g.getHeader();
    // Bounded by shown as well as the visible range, so rows not yet cut are never drawn.
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(shown.size()); ++n) {
        const transfers& t = *rows[std::size_t(n)];
        const shownNames& names = shown[std::size_t(n)];
        const int offset = g.getRowOffset(n);
        const int y = height - offset - 1;
        // The icon row sits 14 below the text baseline row, from the same row offset.
        const int iconY = height - offset + 13;
        const spiller* p = t.getPlayer();
        if (pass == drawPass::sprites && p)
            drawRatingPips(pass, h.getColumnX(ratingColumn, false, -1) + 10, iconY - 2, p->getAverageRating(), 1, -1,
                           false);
        // Called on every pass, with the pass passed through, unlike the other cells.
        drawTransferFee(pass, t.getFee(), h.getColumnX(feeColumn, false, 35), y, 3, t.isExchange(), t.isAuction());
        if (pass == drawPass::sprites) {
            // The icon is repositioned and hit-tested per row with the current mouse; a reported
            // row is made unclickable, which greys it.
            reportIcon->clickable = !reported[std::size_t(n)];
            reportIcon->setPosition(h.getColumnX(reportColumn, false, -1) + 5, offset + 6, 0, 0);
            reportIcon->hitTest(height, mouseX, mouseY);
            reportIcon->draw(height);
        }
        if (pass != drawPass::text) continue;
        if (p) {
            drawText(names.player.c_str(), h.getColumnX(nameColumn, false, -1) + 5, y, 3);
            drawPositionText(h.getColumnX(posColumn, false, -1) + 5, y, p, 3, false);
            drawNumber(p->getAge(), h.getColumnX(ageColumn, false, -1) + 10, y, 3, false);
        }
        if (!names.from.empty()) drawText(names.from.c_str(), h.getColumnX(fromColumn, false, -1) + 5, y, 3);
        if (!names.to.empty()) drawText(names.to.c_str(), h.getColumnX(toColumn, false, -1) + 5, y, 3);
    }
}

int gfkLatestTransfers::pressed(int id, int value)
{
    if (id != latestGrid || !store) return pc::noChange;
    grid& g = transferGrid();
    if (!g.lastHit()) return pc::noChange;
    // Copied before the comparisons.
    const std::string hit = g.lastHit();
    if (hit == grid::headerHit) {
        // Sorting reorders the store's list, so rows, flags and cut names are rebuilt to keep the
        // same indexes.
        store->sortLastRoundTransfers(value);
        takeRows();
        cutNames();
        return pc::noChange;
    }
    // value is the row index; anything outside the rows does nothing.
    if (value < 0 || value >= int(rows.size())) return pc::noChange;
    const transfers& t = *rows[std::size_t(value)];
    if (hit == "NAME") return t.getPlayer() ? store->showPlayer(t.getPlayerId()) : pc::noChange;
    // Any column other than FROM reads the buying club, but only FROM and TO go on to open a club.
    const int32_t club = hit == "FROM" ? t.getSellingClubId() : t.getBuyingClubId();
    // Only a club of the list opens: the free-agent and released sides (-1) and unknown ids do not.
    if ((hit == "FROM" || hit == "TO") && club > 0 && findClubById(store->clubs.get(), club)) return store->showClub(club);
    return pc::noChange;
}

int gfkLatestTransfers::pressedElsewhere(int x, int y)
{
    if (!store || !hasItem(latestGrid)) return pc::noChange;
    grid& g = transferGrid();
    const gridHeader& h = *g.getHeader();
    // Repeats the drawing's placement of the icon for each visible row to find which one was hit;
    // reported rows are skipped.
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(rows.size()); ++n) {
        if (reported[std::size_t(n)]) continue;
        reportIcon->clickable = true;
        reportIcon->setPosition(h.getColumnX(reportColumn, false, -1) + 5, g.getRowOffset(n) + 6, 0, 0);
        if (!reportIcon->hitTest(height, x, y)) continue;
        const transfers& t = *rows[std::size_t(n)];
        // Shows the player, then records the two clubs of the transfer with no selected action
        // before switching to the cheating report page.
        store->showPlayer(t.getPlayerId());
        store->selectedActionId = 0;
        store->reportedFromClubId = t.getSellingClubId();
        store->reportedToClubId = t.getBuyingClubId();
        return pc::reportCheating;
    }
    return pc::noChange;
}

void gfkLatestTransfers::saveHistory(navHistory* entry, int mode)
{
    // Only a built grid has scroll state to keep; the same check guards restoring.
    if (hasItem(latestGrid)) transferGrid().saveState(entry, mode);
}

void gfkLatestTransfers::restoreHistory(navHistory* entry, int mode)
{
    if (hasItem(latestGrid)) transferGrid().restoreState(entry, mode);
}
