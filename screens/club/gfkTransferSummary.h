#pragma once
// The player lists behind the transfer overview's figures (730-739): each shows the players that
// make up one figure, with the amounts that explain it: bids made with their late-bid fees,
// signing-on fees offered, the highest offer for each own player, add-on fees and next-sale
// clauses either way, players on loan and loaned out, and the own auctions.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class framePlayerList;
class grid;
class spiller;

class gfkPlayerList : public pageForm {
public:
    gfkPlayerList() = default;
    ~gfkPlayerList() override;

    // 730-739; before activation.
    void setPageCode(int32_t code) { pageCode = code; }
    void activate() override;

    spiller* getPlayers() const;
    const std::string& getTitle() const { return title; }

protected:
    void drawPage(int pass) override;

private:
    // The ids the list's figure is made of (number 1 each), with their amounts where the source
    // has them; the caller frees the list.
    class rfc_liste* collectSource();
    void setValues(spiller* list, const class rfc_liste* source);

    int listX = 50;
    int listY = 25;  // the list's top is at this + the offset that clears the header bar
    int32_t pageCode = -1;
    framePlayerList* list = nullptr;  // owned by its form item
    spiller* players = nullptr;       // owned; the list may reorder it
    std::string title;
};

class clipArt;
class transfers;

// The transfers of the last game week across the game (800), from the data file, with a report
// icon per transfer that opens the cheating report (801); a transfer a pending report names
// already shows the icon greyed and does not take a click.
class gfkLatestTransfers : public pageForm {
public:
    gfkLatestTransfers();
    ~gfkLatestTransfers() override;

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    std::size_t getCount() const { return rows.size(); }
    bool isReported(std::size_t n) const { return n < reported.size() && reported[n]; }
    const transfers* getTransfer(std::size_t n) const { return n < rows.size() ? rows[n] : nullptr; }

protected:
    void drawPage(int pass) override;
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;

private:
    void takeRows();
    void cutNames();
    grid& transferGrid();

    struct shownNames {
        std::string player, from, to;  // cut to their columns
    };
    std::vector<transfers*> rows;  // borrowed from the store's list, in its order
    std::vector<shownNames> shown;  // one per row
    std::vector<bool> reported;
    std::unique_ptr<clipArt> reportIcon;
    spiller* players = nullptr;  // owned
};
