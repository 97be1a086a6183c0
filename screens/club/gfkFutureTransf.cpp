// Sections: building; drawing; presses and history.
#include "screens/club/gfkFutureTransf.h"

#include <algorithm>

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

enum item { bidGrid = 1 };
constexpr int rowHeight = 20;
// The page's whole form is this one grid item; build lays it out with buildForm and then sets its
// header, visible rows and row count.
const formRow bidsLayout[] = {
    {bidGrid, formKind::grid, 50, 115, 806, rowHeight, 3, nullptr, pc::noChange, 0},
};
// Sentinels held in entry::fee in place of an amount: drawRow prints "Loan" for loanFee, "Free"
// for contractFee, otherFreeFee and 0, and nothing for noFee; only any other value is drawn as
// money.
constexpr int32_t loanFee = -103, contractFee = -101, noFee = -1, otherFreeFee = -102;
// Column indexes in the order build adds the seven header columns; buttonColumn has a blank
// caption and holds each main row's button.
enum column { nameColumn = 0, clubColumn, posColumn, ratingColumn, feeColumn, statusColumn, buttonColumn };
// iconSize is the square size of the status and exchange sprites; exchangeIndent moves an exchange
// row's name right of its sprite and is also taken off that name's room.
constexpr int iconSize = 16, exchangeIndent = 30;

// An action the server has registered was sent, whatever its own flag says.
bool isSent(const qvAction& a) { return a.isSubmitted() || a.getTurnStamp() != 0; }

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkFutureTransf::gfkFutureTransf() : gfkTransfers(bidsMadeTab) {}

// Frees the players loaded by attachPlayers along with the entries and rows.
gfkFutureTransf::~gfkFutureTransf() { releaseItems(); }

void gfkFutureTransf::setPageCode(int32_t code)
{
    // addApproaches and addAuctions read this to choose between the made and received lists, so it
    // has to be set before build; any code but bidsReceived selects the bids-made tab.
    pageCode = code;
    selectTab(code == pc::bidsReceived ? bidsReceivedTab : bidsMadeTab);
}

const char* gfkFutureTransf::statusWord(int32_t s)
{
    // Words in the order of the status enum, so status s reads words[s - 1]; for example
    // withdrawing (8) gives "Withdrawing", and 0 or anything past 10 gives "".
    static const char* const words[] = {"Accepted", "Rejected", "Negotiating", "Considering", "Unsubmitted",
                                        "Highest Bid", "Auction Open", "Withdrawing", "Auction Ended", "Auction Won"};
    return s >= 1 && s <= 10 ? words[s - 1] : "";
}

const char* gfkFutureTransf::modeCaption(int32_t m)
{
    // The respond button's caption for each mode; noButton and unknown modes give "".
    switch (m) {
    case respond: return "Respond";
    case editResponse: return "Edit response";
    case editOffer: return "Edit offer";
    case view: return "View";
    case editBid: return "Edit bid";
    default: return "";
    }
}

void gfkFutureTransf::releaseItems()
{
    entries.clear();
    rows.clear();
    // Players go back through the store when there is one, and the pointer is nulled so that a
    // second call frees nothing twice.
    if (players) (store ? store->freePlayers(players) : (void)freePlayerList(players, false));
    players = nullptr;
}

// Order matters: both adders insert at the front, so auction entries end up above approach
// entries, and attachPlayers needs every entry in place before names and clubs are filled.
void gfkFutureTransf::build()
{
    // Without a store no form is built; drawMarket and pressedOnMarket then return at their
    // hasItem checks.
    if (!store) return;
    addApproaches();
    addAuctions();
    attachPlayers();
    // Each entry gets a main row (slot -1) and then one row per exchange player, stopping at the
    // first empty slot; exchange ids {12, 40, 0} give rows {n,-1}, {n,0}, {n,1}.
    for (std::size_t n = 0; n < entries.size(); ++n) {
        rows.push_back({n, -1});
        for (int slot = 0; slot < 3 && entries[n].exchangeIds[slot] > 0; ++slot) rows.push_back({n, slot});
    }
    buildForm(bidsLayout);
    grid& g = table(bidGrid);
    g.setVisibleRows(9);
    gridHeader* h = g.createHeader(7);
    h->addColumn("NAME", 150, 0, true, true, 5, -1);
    h->addColumn("CLUB", 132, 0, true, true, 5, -1);
    h->addColumn("POS", 55, 0, false, false, 5, -1);
    h->addColumn("RATING", 126, 0, false, false, 10, -1);
    h->addColumn("TRANSFER FEE", 120, 0, false, false, 8, -1);
    h->addColumn("STATUS", 102, 0, false, false, 5, -1);
    h->addColumn(" ", 98, 0, false, false, 5, -1);
    // The row count includes the exchange rows, so grid rows index rows, not entries.
    g.setRowCount(int(rows.size()), -1);
    // Names stop short of the next column's text, 5 into it.
    const int nameRoom = h->getColumnWidth(nameColumn) - 4, clubRoom = h->getColumnWidth(clubColumn) - 4;
    for (entry& e : entries) {
        e.playerName = fitToWidth(e.playerName, 3, nameRoom);
        // Names are cut only after attachPlayers has filled them; a club not found in the store's
        // list shows as "No Club".
        e.clubName = fitToWidth(e.clubName.empty() ? "No Club" : e.clubName, 3, clubRoom);
        for (int k = 0; k < 3; ++k)
            if (e.exchange[k])
                e.exchangeNames[k] = fitToWidth(e.exchange[k]->formatDisplayName(false), 3, nameRoom - exchangeIndent);
    }
    // One button of each kind serves every row; buttonOf rewrites the respond button's caption for
    // each row before it is placed and drawn.
    respondButton = std::make_unique<smallColorButton>();
    respondButton->configure(true, false, false, "Respond", 6);
    viewButton = std::make_unique<smallColorButton>();
    viewButton->configure(false, false, true, "View", 6);
}

void gfkFutureTransf::addApproaches()
{
    const int32_t own = ownClubId();
    const bool made = pageCode != pc::bidsReceived;
    std::vector<entry> found;
    // Approaches are gathered from both the general and the upload lists, so queued approaches not
    // yet sent are listed too.
    for (qvAction* list : {store->generalActions, store->uploadActions})
        for (qvAction* a = list; a; a = a->next) {
            const int32_t type = a->getType();
            if (type != at::approachToBuy && type != at::approachToLoan && type != at::offerFreePlayerContract) continue;
            // On the made page the own club is the approaching one; on the received page it owns
            // the player.
            if (made ? a->getClubId() != own : a->getPlayerClubId() != own) continue;
            int32_t state = 0;
            bool open = true;
            qvAction* latest = store->getApproachState(a, state, open, false, -1);
            // Closed negotiations, and those with no latest step, are left out.
            if (!open || !latest) continue;
            entry e;
            e.type = type;
            e.playerId = a->getPlayerId();
            e.clubId = made ? a->getPlayerClubId() : a->getClubId();
            // The latest step's id and stamp are what the row's button selects for the dialog.
            e.stepId = latest->getId();
            e.stepStamp = latest->getTurnStamp();
            e.submitted = isSent(*latest);
            // State 1 gives respond, 2 editOffer and 3 editResponse; any other state, 7 included,
            // gives view.
            e.mode = state == 1 ? respond : state == 2 ? editOffer : state == 3 ? editResponse : view;
            const bool answered = latest->getType() == at::answerApproachToBuy || latest->getType() == at::answerApproachToLoan;
            // Withdrawing wins over everything; an answer gives accepted for response kind 1,
            // negotiating for 3 and rejected otherwise; an unanswered approach is considering once
            // the approach itself is sent, else unsubmitted.
            if (state == 7)
                e.status = withdrawing;
            else if (answered)
                e.status = latest->getResponseKind() == 1 ? accepted : latest->getResponseKind() == 3 ? negotiating : rejected;
            else
                e.status = isSent(*a) ? considering : unsubmitted;
            const qvAction* offer = latest;
            // A negotiating answer carries the terms itself; for any other answer the fee comes
            // from the step one round earlier (round 2 looks up round 1), or from the approach
            // itself when that step is not found.
            if (answered && latest->getResponseKind() != 3) {
                offer = store->findNegotiationStep(latest->getResponseStamp(), latest->getResponseApproachId(),
                                                   latest->getResponseRound() - 1, latest->getType());
                if (!offer) offer = a;
            }
            if (type == at::approachToBuy) {
                e.fee = offer->getBidFee();
                // Only purchases carry a fee and exchange players; negative exchange ids become 0
                // so that build's slot loop stops there.
                for (int k = 0; k < 3; ++k) e.exchangeIds[k] = std::max(0, offer->getExchangePlayerId(k));
            } else {
                e.fee = type == at::approachToLoan ? loanFee : contractFee;
            }
            found.push_back(e);
        }
    // Inserted in reverse at the front, so the last approach found is the top row.
    entries.insert(entries.begin(), found.rbegin(), found.rend());
}

void gfkFutureTransf::addAuctions()
{
    const int32_t own = ownClubId();
    std::vector<entry> found;
    // Bids made: the own club's bids from the auction list and then from the upload list.
    if (pageCode != pc::bidsReceived) {
        for (int l = 0; l < 2; ++l)
            for (qvAction* a = l == 0 ? store->auctionActions : store->uploadActions; a; a = a->next) {
                // Only own bids with a bid record are considered.
                if (a->getType() != at::auctionBid || a->getClubId() != own || !a->getBid()) continue;
                int32_t state = 0;
                // A queued bid's state is looked up against the auction list; a bid already in
                // that list is looked up alone.
                const qvAction* later = a->getAuctionState(state, l == 0 ? nullptr : store->auctionActions);
                // A bid from the auction list is kept only while no other action is returned as
                // later than it; any bid whose state is the end notice is dropped.
                if ((l == 0 && later && later != a) || state == at::playerAuctionEndNotice) continue;
                const qvAction* listing =
                    store->findAuctionAction(a->getBid()->getAuctionStamp(), a->getBid()->getAuctionId());
                // A bid whose listing cannot be found is not shown.
                if (!listing) continue;
                entry e;
                e.type = at::auctionBid;
                e.auction = true;
                e.playerId = listing->getPlayerId();
                e.clubId = listing->getClubId();
                e.fee = a->getAuctionAmount();
                e.submitted = isSent(*a);
                // A sent bid's button views the listing's bid history; an unsent bid's button
                // edits the bid step itself.
                if (e.submitted) {
                    e.stepId = listing->getId();
                    e.stepStamp = listing->getTurnStamp();
                    e.mode = view;
                    e.status = state == at::auctionSold ? auctionWon : highestBid;
                } else {
                    e.stepId = a->getId();
                    e.stepStamp = a->getTurnStamp();
                    e.mode = editBid;
                    e.status = unsubmitted;
                }
                found.push_back(e);
            }
    } else {
        // Bids received: the own club's auctions that have at least one bid and have not ended by
        // notice.
        for (qvAction* a = store->auctionActions; a; a = a->next) {
            if (a->getType() != at::putUpForAuction || a->getClubId() != own) continue;
            int32_t state = 0;
            const qvAction* last = a->getAuctionState(state, nullptr);
            if (!last || !last->getBid() || state == at::playerAuctionEndNotice) continue;
            entry e;
            e.type = at::auctionBid;
            e.auction = true;
            e.playerId = a->getPlayerId();
            // The club and amount are those of the last bid.
            e.clubId = last->getClubId();
            e.fee = last->getAuctionAmount();
            e.stepId = a->getId();
            e.stepStamp = a->getTurnStamp();
            e.submitted = isSent(*a);
            e.mode = view;
            e.status = state == at::auctionSold ? auctionEnded : auctionOpen;
            found.push_back(e);
        }
    }
    entries.insert(entries.begin(), found.rbegin(), found.rend());
}

void gfkFutureTransf::attachPlayers()
{
    const bool made = pageCode != pc::bidsReceived;
    rfc_liste* wanted = nullptr;
    for (const entry& e : entries) {
        // One read of the players file serves the page: on the made page every entry's player, on
        // the received page only auction players plus the players offered in exchange.
        if (made || e.auction) wanted = prependListEntry(wanted, newListEntry(e.playerId, 0, 0));
        if (!made)
            for (int32_t id : e.exchangeIds)
                if (id > 0) wanted = prependListEntry(wanted, newListEntry(id, 0, 0));
    }
    players = wanted ? store->loadPlayers(wanted, false) : nullptr;
    // The id list is freed at once; the loaded players stay in players until releaseItems.
    freeRfcListe(wanted);
    auto find = [&](int32_t id, bool ownFirst) -> const spiller* {
        const spiller* p = ownFirst ? store->findOwnPlayer(id) : findPlayerById(players, id, false);
        // Each look-up tries the preferred source first and falls back to the other one.
        return p ? p : ownFirst ? findPlayerById(players, id, false) : store->findOwnPlayer(id);
    };
    for (entry& e : entries) {
        // On the received page an approach's player is the own club's, so own players are searched
        // first.
        e.player = find(e.playerId, !made && !e.auction);
        if (e.player) e.playerName = e.player->formatDisplayName(false);
        for (int k = 0; k < 3; ++k)
            if (e.exchangeIds[k] > 0) e.exchange[k] = find(e.exchangeIds[k], made);
        // Only a positive id found in the store's club list gives a name; otherwise build shows
        // "No Club".
        const lag* c = e.clubId > 0 ? findClubById(store->clubs.get(), e.clubId) : nullptr;
        if (c) e.clubName = c->getName();
    }
}

// ---- Drawing -------------------------------------------------------------------------------

smallColorButton& gfkFutureTransf::buttonOf(const entry& e)
{
    smallColorButton& b = e.mode == view ? *viewButton : *respondButton;
    // The caption is set on every call because the one respond button is shared by rows of
    // different modes.
    if (e.mode != view) b.setCaption(modeCaption(e.mode));
    return b;
}

void gfkFutureTransf::drawMarket(int pass)
{
    if (!store || !hasItem(bidGrid)) return;
    const grid& g = table(bidGrid);
    // Only the grid's visible rows are drawn, clamped to the rows that exist.
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(rows.size()); ++n)
        drawRow(pass, n, rows[std::size_t(n)]);
}

void gfkFutureTransf::drawRow(int pass, int n, const shownRow& row)
{
    const grid& g = table(bidGrid);
    const gridHeader& h = *g.getHeader();
    const entry& e = entries[row.entryIndex];
    const int offset = g.getRowOffset(n);
    const int y = below(offset + 1);
    const int iconY = below(offset) + 13;
    const spiller* p = row.slot < 0 ? e.player : e.exchange[row.slot];
    if (pass == drawPass::sprites && p)
        drawRatingPips(pass, h.getColumnX(ratingColumn, false, -1) + 10, iconY - 2, p->getAverageRating(), 1, -1, false);
    // An exchange row shows only its sprite, name, position and rating, and returns before the
    // fee, status and button.
    if (row.slot >= 0) {
        if (pass == drawPass::sprites)
            drawSprite(14, 53, float(h.getColumnX(nameColumn, false, -1) + 5), float(iconY), float(iconSize));
        if (pass == drawPass::text && p) {
            drawText(e.exchangeNames[row.slot].c_str(), h.getColumnX(nameColumn, false, -1) + 5 + exchangeIndent, y, 3);
            drawPositionText(h.getColumnX(posColumn, false, -1) + 5, y, p, 3, false);
        }
        return;
    }
    const int feeRight = h.getColumnX(feeColumn, false, 35);
    const int statusX = h.getColumnX(statusColumn, false, -1) + 5;
    // Money is drawn only for a real amount, on both the sprite and text passes.
    if (e.fee != noFee && e.fee != loanFee && e.fee != 0 && e.fee != contractFee && e.fee != otherFreeFee &&
        (pass == drawPass::sprites || pass == drawPass::text))
        drawMoney(pass, e.fee, feeRight, y, 3, true, true, true);
    if (pass == drawPass::sprites) {
        // Status icon: one sprite for unsent or withdrawing rows, one for accepted or ended
        // auctions, one for rejected, one from sheet 14 for running negotiations and auctions, and
        // sheet 1 cell 39 for the rest, such as considering.
        int sheet = 1, cell = 39;
        if (e.status == unsubmitted || e.status == withdrawing || !e.submitted) cell = 18;
        else if (e.status == accepted || e.status == auctionEnded || e.status == auctionWon) cell = 37;
        else if (e.status == rejected) cell = 38;
        else if (e.status == negotiating || e.status == highestBid || e.status == auctionOpen) sheet = 14, cell = 47;
        drawSprite(sheet, cell, float(statusX), float(iconY), float(iconSize));
        const bool withExchange = e.exchangeIds[0] > 0;
        // Next to the fee an exchange offer shows the same sprite as its exchange rows, and an
        // auction shows another.
        if (withExchange || e.auction)
            drawSprite(14, withExchange ? 53 : 56, float(h.getColumnX(feeColumn, false, 32)), float(iconY), float(iconSize));
    }
    if (e.mode != noButton) {
        smallColorButton& b = buttonOf(e);
        // The button is placed, hit-tested against the mouse for its hover look and drawn on every
        // pass.
        b.setPosition(h.getColumnX(buttonColumn, false, -1) + 5, offset - 11);
        b.hitTest(height, mouseX, mouseY);
        b.draw(pass, height);
    }
    // An entry whose player was not found shows no name, club, fee word or status text.
    if (pass != drawPass::text || !e.player) return;
    drawText(e.playerName.c_str(), h.getColumnX(nameColumn, false, -1) + 5, y, 3);
    drawPositionText(h.getColumnX(posColumn, false, -1) + 5, y, e.player, 3, false);
    drawText(e.clubName.c_str(), h.getColumnX(clubColumn, false, -1) + 5, y, 3);
    if (e.fee == loanFee) drawTextRight("Loan", feeRight, y, 3);
    if (e.fee == 0 || e.fee == contractFee || e.fee == otherFreeFee) drawTextRight("Free", feeRight, y, 3);
    // The status word starts 18 to the right of its icon.
    drawText(statusWord(e.status), statusX + 18, y, 3);
}

// ---- Presses and history -------------------------------------------------------------------

int gfkFutureTransf::pressedInMarket(int id, int value)
{
    if (id != bidGrid || value < 0 || value >= int(rows.size())) return pc::noChange;
    const grid& g = table(bidGrid);
    // Only presses on a column caption the grid reports lead anywhere.
    if (!g.lastHit()) return pc::noChange;
    const std::string hit = g.lastHit();
    const shownRow& row = rows[std::size_t(value)];
    const entry& e = entries[row.entryIndex];
    // Exchange rows answer only on their name, with the exchanged player's page.
    if (row.slot >= 0) return hit == "NAME" ? store->showPlayer(e.exchangeIds[row.slot]) : pc::noChange;
    if (hit == "NAME") return store->showPlayer(e.playerId);
    // A free agent's "No Club" leads where such players are listed, as it does on the other pages.
    if (hit == "CLUB") return e.clubId > 0 ? store->showClub(e.clubId) : pc::freeTransfers;
    return pc::noChange;
}

int gfkFutureTransf::pressedOnMarket(int x, int y)
{
    if (!store || !hasItem(bidGrid)) return pc::noChange;
    const grid& g = table(bidGrid);
    const int buttonX = g.getHeader()->getColumnX(buttonColumn, false, -1) + 5;
    // Buttons are placed exactly as drawRow places them, so the hit test matches what is drawn;
    // the first row hit wins.
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(rows.size()); ++n) {
        const shownRow& row = rows[std::size_t(n)];
        const entry& e = entries[row.entryIndex];
        if (row.slot >= 0 || e.mode == noButton) continue;
        smallColorButton& b = buttonOf(e);
        b.setPosition(buttonX, g.getRowOffset(n) - 11);
        if (!b.hitTest(height, x, y)) continue;
        // The player is made the shown one and the step is selected before the page code is
        // returned, so the dialog finds both.
        store->showPlayer(e.playerId);
        store->selectedActionId = e.stepId;
        store->selectedActionStamp = e.stepStamp;
        // Approaches and unsent bids open the dialog for their type; sent bids and received
        // auctions open the bid history.
        if (e.type != at::auctionBid || e.status == unsubmitted) return getActionPageCode(e.type);
        return pc::bidHistory;
    }
    return pc::noChange;
}

void gfkFutureTransf::hoverMarket(int, int, int) {}

void gfkFutureTransf::saveHistory(navHistory* entry, int mode)
{
    // Only the grid's state, such as its scrolling, goes into the history entry.
    if (hasItem(bidGrid)) table(bidGrid).saveState(entry, mode);
}

void gfkFutureTransf::restoreHistory(navHistory* entry, int mode)
{
    if (hasItem(bidGrid)) table(bidGrid).restoreState(entry, mode);
}
