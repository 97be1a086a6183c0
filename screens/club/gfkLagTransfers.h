#pragma once
// The shown club's transfers: its record fees paid and received, its spending and income of the
// season and its latest purchases and sales (106), and the complete list of its purchases (107)
// or sales (108). The transfers come from the game data file, the file's last one first; player
// and club names are links.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/club/gfkLag.h"

class dataFil;
class grid;

namespace clubPages {
// One transfer of the club as the lists show it.
struct transferRow {
    int32_t playerId = -1;
    int32_t otherClubId = -1;  // the seller of a purchase, the buyer of a sale
    int32_t fee = 0;
    bool exchange = false, auction = false;
    std::string player;  // empty: not in the players file
    std::string club;    // empty: not in the club list ("No Club")
};
// The club's purchases (or sales) in the data file, the file's last one first, with their names;
// at most limit of them (0: all).
std::vector<transferRow> readClubTransfers(const minne& store, int32_t clubId, bool purchases, std::size_t limit);
}  // namespace clubPages

class gfkLagTransfers : public gfkLag {
public:
    // The rows shown, and whether the complete-list line shows under them.
    static constexpr std::size_t shownRows = 16;

    gfkLagTransfers();
    ~gfkLagTransfers() override;

    const std::vector<clubPages::transferRow>& getRows(bool purchases) const { return purchases ? bought : sold; }
    bool hasCompleteListLink(bool purchases) const { return getRows(purchases).size() >= shownRows; }

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedOnClub(int x, int y) override;
    void hoverClub(int which, int x, int y) override;

private:
    struct recordLine {
        int32_t playerId = -1, clubId = -1;
        std::string player, club, joiner, fee, season;
        std::string text;  // the player, and the other club with the season when it is known
    };
    void drawList(int pass, bool purchases);
    void drawMoneyLine(int64_t amount, int y) const;
    grid& listGrid(bool purchases);

    std::vector<clubPages::transferRow> bought, sold;
    recordLine records[2];  // 0 the record purchase, 1 the record sale
};

class gfkLagTrCmpLst : public gfkLag {
public:
    gfkLagTrCmpLst();
    ~gfkLagTrCmpLst() override;

    // 1 players in (107), 0 players out (108).
    void setDirection(int direction);
    const std::vector<clubPages::transferRow>& getRows() const { return rows; }
    grid* getGrid();

protected:
    void build() override;
    void drawClub(int pass) override;
    int pressedInArea(int id, int value) override;

private:
    int direction = 1;
    std::vector<clubPages::transferRow> rows;
};
