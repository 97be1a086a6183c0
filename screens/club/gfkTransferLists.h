#pragma once
// The market lists of the transfer frame, each a configurable player list below the tabs: every
// player with an open auction, with the current bid and bidder and a "Bid" button (723); every
// player without a club (724); every player listed for transfer or for loan, with the asking price
// (725). What a click in a list opens (player, club, bid dialog, bid history) is the list's own.
#include "screens/club/gfkTransfers.h"

class framePlayerList;
class spiller;

// The players a market list shows, for a page and for tests.
namespace transferMarket {
// Every player with an open auction (a won one stays), each with its listing attached and the last
// bid's amount and club; the caller frees the list with minne::freePlayers.
spiller* loadAuctionPlayers(minne& store);
// Every player listed for transfer (1) or for loan (2), with status and asking price, or (free) every
// player without a club; sorted by valuation, a loan counting as -100.
spiller* loadListedPlayers(minne& store, bool freeTransfers);
}  // namespace transferMarket

class gfkTransferMarketList : public gfkTransfers {
public:
    ~gfkTransferMarketList() override;

    // The players listed, in their present order.
    spiller* getPlayers() const;
    framePlayerList* getList() const { return list; }

protected:
    explicit gfkTransferMarketList(int tab) : gfkTransfers(tab) {}
    // The players of the page (owned by the page from then on) and the list's options.
    virtual spiller* loadPlayers() = 0;
    virtual void configure(framePlayerList&) {}

    void build() override;
    void releaseItems() override;

private:
    framePlayerList* list = nullptr;  // owned by its form item
    spiller* players = nullptr;       // owned; the list may reorder it
};

class gfkTransfersAuction : public gfkTransferMarketList {
public:
    gfkTransfersAuction() : gfkTransferMarketList(auctionTab) {}

protected:
    spiller* loadPlayers() override;
    void configure(framePlayerList& list) override;
};

class gfkTransferList : public gfkTransferMarketList {
public:
    gfkTransferList() : gfkTransferMarketList(transferListTab) {}
    // The free-transfers list (724); before activation.
    void setFreeTransfers();
    bool isFreeTransfers() const { return freeTransfers; }

protected:
    spiller* loadPlayers() override;
    void configure(framePlayerList& list) override;

private:
    bool freeTransfers = false;
};
