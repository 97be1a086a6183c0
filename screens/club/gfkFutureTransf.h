#pragma once
// Bids made (721) and bids received (722): every open transfer negotiation of the own club in one
// table. On 721 the purchase, loan and free-agent approaches the club has made and its auction
// bids; on 722 the approaches other clubs have made for its players and its own auctions with
// bids. Each row shows the player, the other club, the fee, a status word and a button that opens
// the dialog of the step to answer or view, or the auction's bid history; players offered in
// exchange follow their offer's row, indented.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/club/gfkTransfers.h"

class smallColorButton;
class spiller;

class gfkFutureTransf : public gfkTransfers {
public:
    enum status {
        accepted = 1, rejected, negotiating, considering, unsubmitted, highestBid, auctionOpen, withdrawing,
        auctionEnded, auctionWon
    };
    enum mode { noButton = 0, respond, editResponse, editOffer, view, editBid };

    struct entry {
        int32_t type = -1;  // 1 purchase, 2 loan, 6 free-agent contract, 8 auction
        int32_t playerId = 0;
        const spiller* player = nullptr;  // borrowed; null when not found
        int32_t clubId = 0;
        int32_t fee = -1;  // thousands; -103 loan, -101 contract offer, -1 none
        int32_t exchangeIds[3] = {0, 0, 0};
        const spiller* exchange[3] = {nullptr, nullptr, nullptr};
        int32_t status = -1;
        int32_t stepId = 0, stepStamp = 0;
        int32_t mode = noButton;
        bool submitted = false;
        bool auction = false;
        std::string clubName;  // empty until built, then cut to its column ("No Club" when not listed)
        std::string playerName;
        std::string exchangeNames[3];  // the players offered in exchange, cut to their room
    };

    gfkFutureTransf();
    ~gfkFutureTransf() override;

    // 721 or 722; before activation.
    void setPageCode(int32_t code);

    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<entry>& getEntries() const { return entries; }
    static const char* statusWord(int32_t status);
    static const char* modeCaption(int32_t mode);

protected:
    void build() override;
    void releaseItems() override;
    void drawMarket(int pass) override;
    int pressedInMarket(int id, int value) override;
    int pressedOnMarket(int x, int y) override;
    void hoverMarket(int which, int x, int y) override;

private:
    struct shownRow {
        std::size_t entryIndex;
        int slot;  // -1 the main row, else the exchange slot
    };
    void addApproaches();
    void addAuctions();
    void attachPlayers();
    void drawRow(int pass, int n, const shownRow& row);
    smallColorButton& buttonOf(const entry& e);

    int32_t pageCode = -1;
    std::vector<entry> entries;
    std::vector<shownRow> rows;
    std::unique_ptr<smallColorButton> respondButton, viewButton;
    spiller* players = nullptr;  // owned
};
