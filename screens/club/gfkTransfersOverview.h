#pragma once
// The transfer overview (720): the latest moves of other clubs towards the own club (offers,
// answers, withdrawals, auction bids and wins) as one-line sentences, newest first; the clubs the
// club may not deal with; the money tied up in pending business; the transfer funds and wage
// limits; the loan and auction counts. Sentences open the player with the action's dialog or the
// auction's bid history, restricted clubs their club page, the totals and counts the summary
// lists (730-739).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/club/gfkTransfers.h"

class displayBox;
class qvAction;

namespace transferMarket {
// The sentence an action of the general list makes for the own club (empty: none). acting and
// player are the acting club's name and the player's last name.
std::string generalSentence(const qvAction& action, int32_t ownClubId, const std::string& acting,
                            const std::string& player);
// The same for the auction list; own is the own club's name.
std::string auctionSentence(const qvAction& action, int32_t ownClubId, const std::string& acting,
                            const std::string& own, const std::string& player);
// "dd.mm hh:mm" of the local calendar time of seconds since 1970; "--.-- --:--" when the clock
// cannot be converted.
std::string actionTimeText(int64_t seconds);
}  // namespace transferMarket

class gfkTransfersOverview : public gfkTransfers {
public:
    struct activityRow {
        std::string sentence, time;
        int32_t stamp = 0, id = 0;  // the action the row opens (for auction rows, the listing)
        int32_t type = 0, playerId = 0;
        int64_t when = 0;
        bool read = false;
        qvAction* action = nullptr;  // borrowed from the store's lists
    };
    struct restrictionLine {
        std::string text;
        int32_t clubId = -250;  // -250 a heading line
        bool linked = false;    // a club of the club list: the line opens its page
    };

    gfkTransfersOverview();
    ~gfkTransfersOverview() override;

    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<activityRow>& getActivity() const { return activity; }
    const std::vector<restrictionLine>& getRestrictions() const { return restrictions; }
    int32_t getAddOnIncome() const { return addOnIncome; }
    int32_t getAddOnExpenses() const { return addOnExpenses; }

protected:
    void build() override;
    void drawMarket(int pass) override;
    int pressedInMarket(int id, int value) override;
    int pressedOnMarket(int x, int y) override;
    void hoverMarket(int which, int x, int y) override;

private:
    void composeActivitySentences();
    void collectActivity();
    void buildRestrictions();
    void countFuturePayments();
    void drawActivity(int pass);
    void drawRestrictions(int pass);
    void drawTotals(int pass);
    void drawFundsAndLimits(int pass);

    std::vector<activityRow> activity;
    std::vector<restrictionLine> restrictions;
    std::unique_ptr<displayBox> totals;
    int32_t addOnIncome = 0, addOnExpenses = 0;
    int32_t clausesBought = 0, clausesSold = 0;
    int32_t loanedOut = 0;
    int32_t availableFunds = 0, maxWage = 0, maxSigningFee = 0;
    std::string fundsText;
};
