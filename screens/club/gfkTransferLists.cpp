/*
 * Loads the players of the market lists from the store's actions and hands them to a player-list
 * frame. gfkTransferMarketList::build asks the virtual loadPlayers for a chain, lets the subclass
 * configure the frame, builds the frame and adds it to the form as an item. releaseItems reverses
 * this: it takes the chain back from the frame, clears the form and frees the players. The auction
 * list adds a bid button; the transfer list shows either the free-transfer columns or the asking
 * price, chosen by a flag that setFreeTransfers sets before activation.
 */
#include "screens/club/gfkTransferLists.h"

#include <map>
#include <memory>

#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"

namespace {

namespace at = actionType;

enum item { playerList = 1 };

// Screen position of the frame's top-left corner; both subclasses share it.
constexpr int listX = 50, listTop = 115;
// Sort key handed to sortPlayers for the transfer and free-transfer lists.
constexpr int32_t valuationSort = 112;
// The two transfer statuses that put a player on the transfer list; any other status is left out.
constexpr int32_t transferListed = 1, loanListed = 2;

// Resets the bid, the bidding club and its name on every player of the chain, so that no value
// left from an earlier load shows; a null chain does nothing.
void clearDeal(spiller* list)
{
    for (spiller* p = list; p; p = p->next) {
        p->listBid = 0;
        p->otherClubId = 0;
        p->otherClubName.clear();
    }
}

}  // namespace

namespace transferMarket {

spiller* loadAuctionPlayers(minne& store)
{
    rfc_liste* wanted = nullptr;
    // Keyed by the listing action; after loading, each player's pendingAction is looked up here to
    // find the last bid on that listing.
    std::map<const qvAction*, const qvAction*> lastBids;
    for (qvAction* a = store.auctionActions; a; a = a->next) {
        if (a->getType() != at::putUpForAuction) continue;
        int32_t state = 0;
        // Fills state and returns the auction's last action; closed auctions and end notices are
        // skipped, so only open auctions are kept.
        const qvAction* last = a->getAuctionState(state, nullptr);
        if (state == at::auctionClosed || state == at::playerAuctionEndNotice) continue;
        lastBids[a] = last;
        wanted = appendRfcListeEntry(wanted, a->getPlayerId(), a);
    }
    // With no open auction the store is not asked at all and the list is empty.
    if (!wanted) return nullptr;
    spiller* players = store.loadPlayers(wanted, false);
    freeRfcListe(wanted);
    // Cleared before the bids are filled, so a player whose listing has no bid shows 0 and no
    // club.
    clearDeal(players);
    for (spiller* p = players; p; p = p->next) {
        const auto found = lastBids.find(p->pendingAction);
        // A listing with no last action, or whose last action carries no bid, keeps the cleared
        // values.
        if (found == lastBids.end() || !found->second || !found->second->getBid()) continue;
        p->otherClubId = found->second->getClubId();
        p->listBid = found->second->getAuctionAmount();
    }
    // Runs after otherClubId is set, so the names match the bidders just filled in.
    store.fillPlayerClubNames(players);
    return players;
}

spiller* loadListedPlayers(minne& store, bool freeTransfers)
{
    spiller* players = nullptr;
    if (freeTransfers) {
        // Free transfers need no action list: the store is asked with no id list and the flag set.
        players = store.loadPlayers(nullptr, true);
    } else {
        rfc_liste* wanted = nullptr;
        for (qvAction* a = store.listingActions; a; a = a->next) {
            if (a->getType() != at::setTransferStatus) continue;
            const int32_t status = a->getTransferStatus();
            if (status == transferListed || status == loanListed)
                wanted = appendRfcListeEntry(wanted, a->getPlayerId(), a);
        }
        if (!wanted) return nullptr;
        players = store.loadPlayers(wanted, false);
        freeRfcListe(wanted);
        // Copies status and asking price from the attached listing onto each player before
        // sorting, so the sort sees them.
        for (spiller* p = players; p; p = p->next)
            if (p->pendingAction) p->setTransferStatus(p->pendingAction->getTransferStatus(), p->pendingAction->getAskingPrice());
    }
    store.fillPlayerClubNames(players);
    return sortPlayers(players, valuationSort);
}

}  // namespace transferMarket

gfkTransferMarketList::~gfkTransferMarketList()
{
    // The form's item owns the frame; the players are ours, in the order the frame left them.
    releaseItems();
}

// While the frame exists its chain is the one to use, because the frame may reorder the players
// and change the head.
spiller* gfkTransferMarketList::getPlayers() const { return list ? list->getPlayers() : players; }

void gfkTransferMarketList::build()
{
    if (!store) return;
    players = loadPlayers();
    auto made = std::make_unique<framePlayerList>();
    configure(*made);
    made->build(listX, listTop, panelWidth, players, store, 0);
    // The raw pointer is taken before ownership moves into the form item.
    list = made.get();
    addItem(makePlayerListItem(playerList, std::move(made)));
}

void gfkTransferMarketList::releaseItems()
{
    // Built again from the store (its own tab pressed): the players of the last build go.
    spiller* shown = getPlayers();
    list = nullptr;
    players = nullptr;
    // Destroys the frame; the players are freed afterwards, from the head read above.
    clearForm();
    if (store) store->freePlayers(shown);
}

spiller* gfkTransfersAuction::loadPlayers() { return transferMarket::loadAuctionPlayers(*store); }

void gfkTransfersAuction::configure(framePlayerList& l) { l.addBidButton(); }

void gfkTransferList::setFreeTransfers()
{
    // The flag must be set before activation, because loadPlayers and configure read it during
    // build.
    freeTransfers = true;
    selectTab(freeTransfersTab);
}

spiller* gfkTransferList::loadPlayers() { return transferMarket::loadListedPlayers(*store, freeTransfers); }

void gfkTransferList::configure(framePlayerList& l)
{
    if (freeTransfers)
        l.showFreeTransferColumns();
    else
        l.showAskingPrice();
}
