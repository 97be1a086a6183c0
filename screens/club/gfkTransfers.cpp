/*
 * Frames the transfer-market pages: the header bar, the six tabs and the title. activate lets the
 * subclass release what its items hold, clears the form, builds the tabs, sets the title and then
 * calls the subclass's build. Drawing, presses and hovers pass through the final overrides here to
 * the page's own virtual hooks. The first three tabs belong to the own club; the market tabs use
 * the neutral colour and a white title.
 */
#include "screens/club/gfkTransfers.h"

#include <GL/gl.h>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "model/lag.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

const tabRow marketTabs[] = {
    {"Overview", pc::transferOverview}, {"Bids Made", pc::bidsMade},           {"Bids Received", pc::bidsReceived},
    {"Player Auction", pc::playerAuction}, {"Free Transfers", pc::freeTransfers}, {"Transfer List", pc::transferList},
};

const tabbedLayout marketLayout = {50, 21, false, 50, 101, 3, 60, 55, marketTabs,
                                   sizeof marketTabs / sizeof marketTabs[0]};

constexpr int titleX = 60, titleDrop = 55, titleFont = 4;
// The market lists belong to no club: their bar takes the neutral colour.
constexpr int neutralColour = 920;

// Tabs 0 to 2 are the own club's pages; the rest are market lists.
bool ownClubTab(int tab) { return tab <= gfkTransfers::bidsReceivedTab; }

}  // namespace

gfkTransfers::gfkTransfers(int selectedTab) : tabbedPage(marketLayout, selectedTab) {}

int32_t gfkTransfers::ownClubId() const { return store && store->ownClub ? store->ownClub->getId() : -1; }

void gfkTransfers::activate()
{
    // Must come before clearForm so that a page still reaches its frame and players while they
    // exist.
    releaseItems();
    clearForm();
    buildTabs();
    // suffixes is indexed by the tab (0 to 2), marketTitles by tab - auctionTab (0 to 2).
    static const char* const suffixes[] = {" Transfer Overview", " Bids Made", " Bids Received"};
    static const char* const marketTitles[] = {"Player Auction", "Free Transfers", "Transfer List"};
    const int tab = getSelectedTab();
    if (ownClubTab(tab))
        title = (store && store->ownClub ? store->ownClub->getName() : std::string()) + suffixes[tab];
    else
        title = marketTitles[tab - auctionTab];
    // The own club's name can fill the header bar: the title ends 10 short of its right end.
    title = fitToWidth(title, titleFont, panelWidth - 2 * (titleX - 50));
    build();
}

int gfkTransfers::headerColour() const
{
    if (!ownClubTab(getSelectedTab())) return neutralColour;
    return store && store->ownClub ? store->ownClub->getColourIndex() : neutralColour;
}

void gfkTransfers::drawArea(int pass)
{
    const bool own = ownClubTab(getSelectedTab());
    // Own-club titles draw on the titles pass, market titles on the colour-text pass in white.
    if ((own && pass == drawPass::titles) || (!own && pass == drawPass::colourText)) {
        if (!own) glColor3f(1.0f, 1.0f, 1.0f);
        drawText(title.c_str(), titleX, below(titleDrop), titleFont);
    }
    drawMarket(pass);
}

int gfkTransfers::pressedInArea(int id, int value)
{
    const int code = pressedInMarket(id, value);
    // The page's own handling goes first; the tabs see the press only when the page returns no
    // change.
    return code != pc::noChange ? code : tabbedPage::pressedInArea(id, value);
}

int gfkTransfers::pressedElsewhere(int x, int y) { return pressedOnMarket(x, y); }

void gfkTransfers::hoverPage(int which, int x, int y) { hoverMarket(which, x, y); }

int gfkTransfers::tabPressed(int tab)
{
    if (tab != getSelectedTab()) return tabbedPage::tabPressed(tab);
    // Pressing the tab already shown rebuilds the page from the store instead of switching.
    activate();
    return pc::noChange;
}
