#pragma once
// Two pages that serve the transfer dialogs. The bid history (322): every bid on the auction the
// opener selected (the store's selected action keys), newest first, with time, club, amount,
// late-bid-fee percentage and, for the own club's bids, the maximum; opening it marks the bids and
// the auction's result read. Exchange players (310): while a purchase offer is composed in the
// dialog 301, the own squad with a pick icon on each player who may be offered in exchange; a
// pick or "Cancel" goes back to the dialog, which the router hands the pick.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class framePlayerList;
class qvIntegerList;

class gfkBidHistory : public pageForm {
public:
    struct bidRow {
        std::string time, club;
        int32_t clubId = 0, amount = 0, lateFeePercent = 0;
        int32_t maximum = -1;  // the own club's bids only
    };

    gfkBidHistory() = default;
    ~gfkBidHistory() override;

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<bidRow>& getRows() const { return rows; }
    bool hasAuction() const { return built; }

protected:
    void drawPage(int pass) override;
    int pressed(int id, int value) override;

private:
    std::vector<bidRow> rows;
    std::string title;
    bool built = false;
};

class gfkExchangePl : public pageForm {
public:
    gfkExchangePl() = default;
    ~gfkExchangePl() override;

    void activate() override;

    // The player picked (above 0), -2 after "Cancel", -1 when nothing was picked.
    int32_t getPickedPlayerId() const { return result; }
    bool isFull() const { return full; }
    bool hasOffer() const { return !noOffer; }
    bool isExcluded(int32_t id) const;

protected:
    void drawPage(int pass) override;
    int pressed(int id, int value) override;

private:
    void exclude(int32_t id);

    framePlayerList* list = nullptr;  // owned by its form item
    int32_t result = -1;
    bool full = false;
    bool noOffer = false;
    qvIntegerList* excluded = nullptr;  // owned
};
