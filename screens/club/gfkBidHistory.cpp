// Sections: the bid history; the exchange players.
#include "screens/club/gfkBidHistory.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/button.h"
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
#include "screens/club/gfkTransfersOverview.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

enum historyItem { bidGrid = 1 };
// The single grid that buildForm turns into the bid table, reached afterwards through
// table(bidGrid).
const formRow historyLayout[] = {
    {bidGrid, formKind::grid, 50, 80, 806, 20, 3, nullptr, pc::noChange, 0},
};
// These indices follow the order of the addColumn calls in activate and are what getColumnX is
// given.
enum historyColumn { timeColumn = 0, clubColumn, bidColumn, feeColumn, maxColumn };
// The history entry's values of mode 1: the shown player, the selected stamp and id.
constexpr int playerValue = 4, stampValue = 5, idValue = 6;

// Stamps are compared on their low 16 bits only (65537 matches 1), ids in full; an action without
// a bid never matches.
bool namesAuction(const qvAction& a, int32_t stamp, int32_t id)
{
    const qvAuctionBid* bid = a.getBid();
    return bid && uint16_t(bid->getAuctionStamp()) == uint16_t(stamp) && bid->getAuctionId() == id;
}

}  // namespace

// ---- The bid history -------------------------------------------------------------------------

gfkBidHistory::~gfkBidHistory() = default;

void gfkBidHistory::activate()
{
    // Everything is reset on each activation. built stays false when no action is selected, and
    // then drawPage and pressed do nothing.
    clearForm();
    rows.clear();
    built = false;
    if (!store || store->selectedActionId <= 0) return;
    built = true;
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    // When the listing is not found, the title and an empty grid are still built.
    const qvAction* listing = store->findAuctionAction(store->selectedActionStamp, store->selectedActionId);
    if (listing) {
        const int32_t stamp = listing->getTurnStamp(), id = listing->getId();
        for (qvAction* a = store->auctionActions; a; a = a->next) {
            if (!namesAuction(*a, stamp, id)) continue;
            if (a->getType() != at::auctionBid && a->getType() != at::auctionSold) continue;
            // Unread sale actions are also passed to recountPendingActions here, even though the
            // next check leaves them out of the rows.
            if (!a->isRead()) store->recountPendingActions(a);
            if (a->getType() != at::auctionBid) continue;
            bidRow row;
            row.time = transferMarket::actionTimeText(a->getTime());
            row.clubId = a->getClubId();
            if (const lag* c = findClubById(store->clubs.get(), row.clubId)) row.club = c->getName();
            row.amount = a->getAuctionAmount();
            row.lateFeePercent = a->getBid()->getLateFeePercent();
            // Only the own club's bids show their first amount as the maximum; other clubs get -1,
            // which drawPage shows as "-".
            row.maximum = row.clubId == own ? a->getBid()->getFirstAmount() : -1;
            // Inserting at the front shows the bids in the reverse of the auction list's order.
            rows.insert(rows.begin(), row);
        }
    }
    title = "Bid history " + (store->shownPlayer ? store->shownPlayer->getFullName() : std::string());
    buildForm(historyLayout);
    grid& g = table(bidGrid);
    g.setVisibleRows(9);
    gridHeader* h = g.createHeader(5);
    h->addColumn("TIME", 80, 0, false, false, 5, -1);
    h->addColumn("CLUB", 132, 0, true, true, 5, -1);
    h->addColumn("BID", 92, 0, false, false, 69, -1);
    h->addColumn("LBF PCT", 80, 0, false, false, 20, -1);
    h->addColumn("MAX BID", 92, 0, false, false, 43, -1);
    g.setRowCount(int(rows.size()), -1);
}

void gfkBidHistory::drawPage(int pass)
{
    if (!built) return;
    drawPanelHeader(pass, 50, panelWidth, height - 21, false, 920, nullptr, 0);
    if (pass == drawPass::colourText) {
        glColor3f(1.0f, 1.0f, 1.0f);
        drawText(title.c_str(), 60, height - 55, 4);
    }
    const grid& g = table(bidGrid);
    const gridHeader& h = *g.getHeader();
    // The first visible row is clamped to 0 and the loop stops at rows.size(), so visible grid
    // rows without data are never read.
    for (int n = std::max(0, g.getFirstVisibleRow()); n <= g.getLastVisibleRow() && n < int(rows.size()); ++n) {
        const bidRow& r = rows[std::size_t(n)];
        const int y = height - g.getRowOffset(n) - 1;
        // drawMoney takes the pass and is called in every pass; plain text is drawn only in the
        // text pass below.
        drawMoney(pass, r.amount, h.getColumnX(bidColumn, false, 5), y, 3, true, true, true);
        if (r.maximum > 0) drawMoney(pass, r.maximum, h.getColumnX(maxColumn, false, 5), y, 3, true, true, true);
        if (pass != drawPass::text) continue;
        drawText(r.time.c_str(), h.getColumnX(timeColumn, false, -1) + 5, y, 3);
        drawText(r.club.c_str(), h.getColumnX(clubColumn, false, -1) + 5, y, 3);
        drawNumberRight(r.lateFeePercent, h.getColumnX(feeColumn, false, 35), y, 3, true);
        // Only -1 draws "-"; any other maximum of 0 or less draws nothing.
        if (r.maximum == -1) drawTextRight("-", h.getColumnX(maxColumn, false, 5), y, 3);
    }
}

int gfkBidHistory::pressed(int id, int value)
{
    // value is the clicked row index; out-of-range values are ignored.
    if (id != bidGrid || !built || value < 0 || value >= int(rows.size())) return pc::noChange;
    const grid& g = table(bidGrid);
    // Only a click whose last hit was the CLUB column opens a club; other columns do nothing.
    if (!g.lastHit() || std::string(g.lastHit()) != "CLUB") return pc::noChange;
    const int32_t club = rows[std::size_t(value)].clubId;
    // The club must still be in the store's club list, so clubs that are no longer loaded are not
    // opened.
    return club > 0 && findClubById(store->clubs.get(), club) ? store->showClub(club) : pc::noChange;
}

void gfkBidHistory::saveHistory(navHistory* entry, int mode)
{
    if (!entry || !store) return;
    // In mode 1, the shown player and the selected auction action go into slots 4-6 so that
    // restoreHistory can select the same history again. The base class stores its own values
    // afterwards.
    if (mode == 1) {
        entry->values[playerValue] = store->shownPlayer ? store->shownPlayer->getId() : 0;
        entry->values[stampValue] = store->selectedActionStamp;
        entry->values[idValue] = store->selectedActionId;
    }
    pageForm::saveHistory(entry, mode);
}

void gfkBidHistory::restoreHistory(navHistory* entry, int mode)
{
    if (!entry || !store) return;
    if (mode == 1) {
        // The player is shown again only when a positive id was saved; 0 means none was shown.
        if (entry->values[playerValue] > 0) store->showPlayer(entry->values[playerValue]);
        store->selectedActionStamp = entry->values[stampValue];
        store->selectedActionId = entry->values[idValue];
    }
    pageForm::restoreHistory(entry, mode);
}

// ---- The exchange players ------------------------------------------------------------------

namespace {
enum exchangeItem { playerList = 1, cancelButton };
// noListButtonTop is the top of the cancel button when no player list is built.
constexpr int listX = 50, listTop = 105, listWidth = 809, listMargin = 25, noListButtonTop = 184;
}  // namespace

gfkExchangePl::~gfkExchangePl()
{
    clearForm();
    // excluded holds the entries exclude allocated with new. The player list is owned by its form
    // item and is not freed here.
    freeList(excluded);
}

void gfkExchangePl::exclude(int32_t id)
{
    // Ids of 0 or less (empty exchange slots) and duplicates are skipped, so each id is listed at
    // most once.
    if (id <= 0 || isExcluded(id)) return;
    auto* e = new qvIntegerList(id);
    e->next = excluded;
    excluded = e;
}

bool gfkExchangePl::isExcluded(int32_t id) const
{
    // Only qvIntegerList entries are ever linked into excluded, so the cast holds.
    for (const qvBaseObject* e = excluded; e; e = e->next)
        if (static_cast<const qvIntegerList*>(e)->getValue() == id) return true;
    return false;
}

void gfkExchangePl::activate()
{
    clearForm();
    if (!store) return;
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    rfc_liste* business = store->listPlayerActions(true, -1, true);
    for (const rfc_liste* e = business; e; e = e->next) {
        const qvAction* a = e->getAction();
        if (!a) continue;
        // Numbers 1 and 2 of each entry are read as the action type and the acting club; matching
        // players cannot be picked for the exchange.
        const int32_t type = e->getNumber(1), club = e->getNumber(2);
        if (type == at::releasePlayer) exclude(a->getValue());
        if (type == at::approachToBuy && club == own)
            for (int k = 0; k < 3; ++k) exclude(a->getExchangePlayerId(k));
        if ((type == at::approachToBuy || type == at::approachToLoan) && club != own) exclude(a->getPlayerId());
        if (type == at::putUpForAuction && club == own) exclude(a->getPlayerId());
    }
    freeRfcListe(business);

    const qvAction* offer = nullptr;
    // The current history entry is tried first, then the previous one; the first holding a
    // purchase approach supplies the offer.
    for (int32_t index : {store->historyIndex, store->historyIndex - 1}) {
        // Skips -1 when historyIndex is 0, and any index past the end.
        if (index < 0 || index >= minne::historySize) continue;
        const qvAction* held = store->history[index].getAction();
        if (held && held->getPurchaseApproach()) {
            offer = held;
            break;
        }
    }
    noOffer = offer == nullptr;
    // Without an offer no items are built, and drawPage and pressed do nothing.
    if (noOffer) return;
    for (int k = 0; k < 3; ++k) exclude(offer->getExchangePlayerId(k));
    // The offer is full when its third exchange slot is filled; then no list is built and the
    // cancel button sits at noListButtonTop.
    full = offer->getExchangePlayerId(2) > 0;

    int buttonTop = noListButtonTop;
    if (!full) {
        auto made = std::make_unique<framePlayerList>();
        made->enablePickIcons(excluded);
        made->useOwnSquad();
        made->build(listX, listTop, listWidth, nullptr, store, listMargin);
        buttonTop = made->getBottom() + 1;
        // A raw pointer is kept for pressed, while ownership moves into the form item.
        list = made.get();
        addItem(makePlayerListItem(playerList, std::move(made)));
    }
    formItem& cancel = addItem(makeFormItem(
        {cancelButton, formKind::button, listX, buttonTop, listWidth, 0, 3, "Cancel", pc::purchaseOffer, 0}));
    if (button* b = buttonOf(cancel)) b->setIcon(1, 38);
}

void gfkExchangePl::drawPage(int pass)
{
    if (noOffer) return;
    if (pass == drawPass::fill) drawQuad(float(listX), float(height - 20), float(panelWidth), -75.0f, false);
    if (full) {
        drawPanel(pass, listX, listWidth, height - 125, 60, 0, "CAN'T ADD PLAYER", 20, 10, true, -1, true);
        if (pass == drawPass::text) {
            drawText("You can only exchange a maximum of three players", 60, height - 148, 3);
            drawText("Please remove a player before adding another one", 60, height - 168, 3);
        }
    }
    if (pass == drawPass::text) {
        drawText("Exchange Players", 60, height - 55, 1);
        // The gap in the text leaves room for the sprite drawn at x 112 in the sprites pass.
        if (!full) drawText("Click on       to exchange player", 60, height - 72, 2);
    }
    if (pass == drawPass::sprites && !full) drawSprite(1, 35, 112.0f, float(height - 59), 16.0f);
}

int gfkExchangePl::pressed(int id, int value)
{
    if (noOffer) return pc::noChange;
    if (id == playerList) {
        // result takes the picked player only when the list reported a change and a player is
        // picked; the list's page code is returned unchanged.
        if (value != pc::noChange && list && list->getPickedPlayerId() != 0) result = list->getPickedPlayerId();
        return value;
    }
    if (id == cancelButton) {
        // -2 in result marks a cancel before returning to the purchase offer page.
        result = -2;
        return pc::purchaseOffer;
    }
    return pc::noChange;
}
