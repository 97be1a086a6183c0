#pragma once
// The configurable table of players that the squad list, the exchange chooser, the player tracker,
// the scout's recommendations, the transfer and free-transfer lists, the auction list and the
// transfer market's player lists embed. It wraps a grid (header, view chooser, scroll bar) and
// fills its rows from the players and their pending actions. The chooser switches between column
// sets (views); options set before building add columns for recommendations, asking prices,
// free-transfer terms, auctions with a "Bid" button per row, next-sale percentages, add-on fees,
// the other club of a deal and four kinds of amounts. Names open the player page, clubs the club
// page, bid cells the bid history or the bid dialog; a pick icon chooses players for an exchange.
//
// Layout coordinates as everywhere: x from the page area's left edge, y below the window top; H
// the window height. Mouse points have y from the bottom.
//
// A page hosts the frame through makePlayerListItem, which forwards the form's passes, hovers,
// presses, releases and history to it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class clipArt;
class formItem;
class grid;
class minne;
class navHistory;
class qvIntegerList;
class smallColorButton;
class spiller;

class framePlayerList {
public:
    // The views (chooser values).
    enum view : int {
        statsView = 1,
        physicalView = 3,
        defensiveView = 4,
        offensiveView = 5,
        keeperView = 6,
        generalView = 7,
        financialView = 10,
        overviewView = 11,
        commentsView = 15,
    };
    // Amount columns of the general view.
    enum amountMode : int { noAmounts = 0, weeksRemaining = 1, signingOnFee = 2, transferFee = 3, maximumBid = 4 };

    framePlayerList();
    ~framePlayerList();
    framePlayerList(const framePlayerList&) = delete;
    framePlayerList& operator=(const framePlayerList&) = delete;

    // Options, set before build and kept.
    void showRecommendations() { recommendations = true; }
    void showAskingPrice() { askingPrice = true; }
    // Also makes the per-row "Bid" button.
    void addBidButton();
    void showFreeTransferColumns() { freeTransfer = true; }
    void showNextSalePct() { nextSale = true; }
    void showAddOnFee() { addOnFee = true; }
    void showOtherTeam() { otherTeam = true; }
    // The list is the store's shown players (the shown club's squad); its sort re-sorts them.
    void useOwnSquad() { ownSquad = true; }
    void setAmountColumns(int mode) { amounts = mode; }
    // Players whose ids stand in the list (borrowed) get no pick icon.
    void enablePickIcons(const qvIntegerList* excludedIds);

    // Builds the grid at (x, y) of the width over the players (borrowed; ignored for the own
    // squad). A bottom margin above 0 keeps that much room below the list.
    void build(int x, int y, int width, spiller* players, minne* store, int bottomMargin);

    // Forwarded by the page. Mouse points with y from the bottom.
    void draw(int pass, int windowHeight, int mouseX, int mouseY);
    void hoverPass1(int mouseX, int mouseY, int windowHeight);
    void hoverPass2(int mouseX, int mouseY, int windowHeight);
    // A page code for a player, club, bid or bid-history link, 301 for a pick; -99 otherwise.
    int mouseDown(int mouseX, int mouseY, int windowHeight);
    void mouseUp(int mouseX, int mouseY);
    void saveHistory(navHistory* entry, int mode) const;
    // Restores the grid's state; the view and (mode 2) the sort are applied again.
    void restoreHistory(const navHistory* entry, int mode);

    // The players shown, in their present order; a page that owns its list frees this head.
    spiller* getPlayers() const;
    int32_t getPickedPlayerId() const { return pickedPlayerId; }
    // Below the window top, where the list ends; 0 before build.
    int getBottom() const;
    grid* getGrid() const { return table.get(); }
    // The view shown (-1 before build).
    int getView() const;
    // The server's clock (seconds since 1970, UTC) the frame took when it was built.
    int64_t getServerClock() const { return serverClock; }

    // Used inside; public for tests.
    void setView(int code);
    bool canBid(const spiller& player) const;

private:
    // Where a view's cells go, worked out once per view from its header.
    struct columnPlaces {
        int count = 0;
        int left[20] = {};
        int right[20] = {};  // right edges
        int aligned[20] = {};
        int nameX = 0, natX = 0, posX = 0, ageX = 0, ratingX = 0, teamX = 0, commentX = 0;
        int recommendationX = 0, askingPriceX = 0, nextSaleX = 0;
        // Column indexes by title (-1 absent).
        int rat = -1, ptn = -1, estimatedValue = -1, wageDemand = -1, currentBid = -1, bidder = -1, timeLeft = -1;
        int bidButton = -1, amountFirst = -1, amountSecond = -1, addOn = -1, afterApp = -1, added = -1;
    };

    void addColumns(int code);
    void placeColumns();
    int columnOf(const char* title) const;
    // The player of row n of the list (walks from a cached row).
    spiller* playerAt(int n) const;
    void drawRow(int pass, int H, int row, spiller& p, int mouseX, int mouseY);
    void drawIcons(int H, int row, const spiller& p, int iconTop, int mouseX, int mouseY);
    void drawGeneralCells(int pass, int H, int row, const spiller& p, int textY, int mouseX, int mouseY);
    void drawStatsCells(const spiller& p, int textY) const;
    void drawSkillCells(int view, const spiller& p, int textY) const;
    void drawAskingPrice(int pass, const spiller& p, int textY) const;
    void drawAuctionCells(int pass, int H, int row, const spiller& p, int textY, int mouseX, int mouseY);
    void drawAmountCells(int pass, const spiller& p, int textY) const;
    void placeBidButton(int row);
    bool isExcluded(int32_t id) const;
    void sortBy(int code);
    int auctionEnd(const spiller& p) const;
    // A row's name, club and bidder texts cut to their columns of the current view.
    struct cutRowTexts {
        bool made = false;
        std::string name, club, bidder;  // what was cut, to see a change
        std::string shownName, shownClub, shownBidder;
    };
    const cutRowTexts& cutTextsOf(const spiller& p);
    void cutAllRowTexts();

    std::unique_ptr<grid> table;
    spiller* players = nullptr;  // borrowed; unused for the own squad
    minne* store = nullptr;      // borrowed
    bool recommendations = false;
    bool askingPrice = false;
    bool bidButton = false;
    bool freeTransfer = false;
    bool nextSale = false;
    bool addOnFee = false;
    bool otherTeam = false;
    bool ownSquad = false;
    bool pickIcons = false;
    int32_t pickedPlayerId = 0;
    int amounts = noAmounts;
    std::unique_ptr<clipArt> pickIcon;
    const qvIntegerList* excludedIds = nullptr;  // borrowed
    std::unique_ptr<smallColorButton> bidWidget;
    int64_t serverClock = 0;
    int currentView = -1;
    columnPlaces places;
    // Cut once per player and view (and again when a text changes), not per frame.
    std::unordered_map<const spiller*, cutRowTexts> cutTexts;
    // The row walk's cache: the list head it was taken on, a row and its player.
    mutable const spiller* cacheHead = nullptr;
    mutable int cacheRow = -1;
    mutable spiller* cachePlayer = nullptr;
};

// The form item that hosts a frame on a page (owning it); its press answers the frame's page code.
std::unique_ptr<formItem> makePlayerListItem(int id, std::unique_ptr<framePlayerList> frame);
// The frame behind such an item, or null for an item of another kind.
framePlayerList* playerListOf(formItem& item);
