#pragma once
// The frame of the transfer-market pages (720-725): the header bar, the six tabs and the title.
// The own club's pages (overview, bids made, bids received) show the bar in the own club's colour
// and its name in the title; the market lists (auction, free transfers, transfer list) show the
// neutral bar and a white title. A press on the tab of the page shown rebuilds it from the store.
#include <cstdint>
#include <string>

#include "ui/tabbedPage.h"

class gfkTransfers : public tabbedPage {
public:
    enum tab { overviewTab = 0, bidsMadeTab, bidsReceivedTab, auctionTab, freeTransfersTab, transferListTab };

    explicit gfkTransfers(int selectedTab);

    void activate() override;

protected:
    // The page's own building, drawing, presses and hovers, below the frame's.
    virtual void build() {}
    // Called before the form is cleared for a build, so that a page can let go of what its items
    // hold.
    virtual void releaseItems() {}
    virtual void drawMarket(int) {}
    virtual int pressedInMarket(int, int) { return pageCode::noChange; }
    virtual int pressedOnMarket(int, int) { return pageCode::noChange; }
    virtual void hoverMarket(int, int, int) {}

    int below(int offset) const { return height - offset; }
    int32_t ownClubId() const;

    int headerColour() const final;
    void drawArea(int pass) final;
    int pressedInArea(int id, int value) final;
    int pressedElsewhere(int x, int y) final;
    void hoverPage(int which, int x, int y) final;
    int tabPressed(int tab) final;

private:
    std::string title;
};
