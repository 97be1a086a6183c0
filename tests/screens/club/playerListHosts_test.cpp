// The player list's links on every page that hosts it, clicked as a manager would on a generated
// world with a scene of transfer business: a player's name opens his page, a club's name its club,
// an auction's current bid and time left its bid history, "Bid" the bid dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
using texts = std::vector<harness::shownText>;

enum link { nameLink, teamLink, bidderLink, currentBidLink, timeLeftLink, bidButton };

struct hostCase {
    int code;
    std::vector<link> links;
};

class playerListHosts : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copy("player-list-hosts", "small", 21);
        ASSERT_FALSE(folder.empty());
        const int32_t club = clubWithEverySummary(folder);
        ASSERT_GT(club, 0) << "no club of the world has add-on and next-sale payments both ways and loans out";
        ASSERT_TRUE(harness::logIn(folder, club));
        store = appState.store;
        own = store->ownClub->getId();
        for (const lag* c = store->clubs.get(); c; c = c->next) {
            clubNames.insert(c->getName());
            if (c->getId() == own || bidder) continue;
            (seller ? bidder : seller) = c->getId();
        }
        recordReader in;
        ASSERT_TRUE(in.open(store->getPlayerFilePath()));
        while (!in.atEnd()) {
            spiller p;
            if (!p.read(in)) break;
            if (p.getClubId() == own) ownPlayers.push_back(p.getId());
            if (p.getClubId() == seller) sellerPlayers.push_back(p.getId());
        }
        ASSERT_GE(ownPlayers.size(), 3u);
        ASSERT_GE(sellerPlayers.size(), 3u);
        stageTransfers();
    }
    void TearDown() override { harness::logOut(); }

    // The first club whose details give every summary list a row: add-on fees (kind 2) and
    // next-sale clauses (kind 1) paid and received, and players loaned out; and a tracker.
    static int32_t clubWithEverySummary(const std::string& folder)
    {
        for (int32_t id = 1; id < 1000; ++id) {
            if (!std::filesystem::exists(folder + "TD" + std::to_string(id) + ".RFC")) continue;
            teamDetails d;
            if (!d.load(id, folder) || !d.getIdList()) continue;
            if (!std::filesystem::exists(folder + "PT" + std::to_string(id) + ".RFC")) continue;
            bool kinds[2][3] = {};
            for (int side = 0; side < 2; ++side)
                for (const qvBaseObject* e = side ? d.getOutgoingPayments() : d.getIncomingPayments(); e; e = e->next) {
                    const int32_t kind = static_cast<const qvFuturePayments*>(e)->getKind();
                    if (kind == 1 || kind == 2) kinds[side][kind] = true;
                }
            if (kinds[0][1] && kinds[0][2] && kinds[1][1] && kinds[1][2]) return id;
        }
        return -1;
    }

    // Auctions open for another hour or more, with bids; a listing; an own approach; a bid
    // received for an own player.
    void stageTransfers()
    {
        freeActions(store->auctionActions);
        freeActions(store->listingActions);
        store->auctionActions = store->listingActions = nullptr;
        const int32_t now = int32_t(std::time(nullptr)), stamp = 2601;
        auto auction = [&](qvAction* a, int32_t id) {
            a->setTurnStamp(stamp);
            a->setId(id);
            a->setTime(now - 3600);
            store->auctionActions = appendAction(store->auctionActions, a);
        };
        auction(newAuctionListing(seller, sellerPlayers[0], 100, 3, nullptr), 50);
        auction(newAuctionBid(bidder, sellerPlayers[0], 50, stamp, 0, 100, 120, 5, 0), 51);
        auction(newAuctionListing(own, ownPlayers[0], 100, 3, nullptr), 52);
        auction(newAuctionBid(bidder, ownPlayers[0], 52, stamp, 0, 100, 260, 5, 0), 53);
        auction(newAuctionListing(seller, sellerPlayers[1], 100, 3, nullptr), 54);
        auction(newAuctionBid(own, sellerPlayers[1], 54, stamp, 0, 100, 150, 5, 0), 55);
        // A new contract offered to an own player, with a signing-on fee.
        store->generalActions =
            appendAction(store->generalActions, newContractOffer(actionType::offerOwnPlayerContract, own,
                                                                 ownPlayers[2], 700, 30, 6));
        qvAction* listing = newTransferListing(seller, sellerPlayers[2], 1, 5000, nullptr);
        listing->setTurnStamp(stamp);
        listing->setId(70);
        listing->setTime(now);
        store->listingActions = appendAction(store->listingActions, listing);
    }

    // The cells of a column, top row first: the texts below its title that start between its
    // title and the next title to the right.
    static std::vector<harness::shownText> column(const texts& shown, const std::string& title)
    {
        const harness::shownText* head = harness::findText(shown, title);
        if (!head) return {};
        int right = 100000;
        for (const auto& t : shown)
            if (t.pageY == head->pageY && t.pageX > head->pageX && t.text != " ") right = std::min(right, t.pageX);
        std::vector<harness::shownText> cells;
        for (const auto& t : shown)
            if (t.pageY > head->pageY && t.pageX >= head->pageX - 8 && t.pageX < right - 8 && t.text != "Bid")
                cells.push_back(t);
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.pageY < b.pageY; });
        return cells;
    }
    // The first cell of the column that passes the check; false when none does.
    static bool firstCell(const texts& shown, const std::string& title, harness::shownText& cell,
                          const std::function<bool(const std::string&)>& wanted = {})
    {
        for (const auto& t : column(shown, title))
            if (!wanted || wanted(t.text)) {
                cell = t;
                return true;
            }
        return false;
    }
    static void clickCell(const harness::shownText& cell) { harness::click(cell.pageX + 3, cell.pageY - 5); }

    void open(int code)
    {
        store->showClub(own);
        store->selectedActionId = store->selectedActionStamp = 0;
        harness::openPageAnew(code);
    }

    // Opens the page anew, clicks the link of its first row that has one and checks where it led.
    void clickLink(int code, link l, bool screenshot)
    {
        open(code);
        ASSERT_EQ(appState.pageCode, code);
        const texts shown = harness::textsOfFrame();
        if (screenshot) harness::saveScreenshot("playerListHost_" + std::to_string(code));
        auto isClub = [&](const std::string& text) { return clubNames.count(text) > 0; };
        harness::shownText cell;
        switch (l) {
        case nameLink:
            ASSERT_TRUE(firstCell(shown, "NAME", cell)) << "no row";
            clickCell(cell);
            EXPECT_EQ(appState.pageCode, pc::playerRatings);
            ASSERT_NE(store->shownPlayer.get(), nullptr);
            EXPECT_EQ(store->shownPlayer->getFullName(), cell.text);
            return;
        case teamLink:
        case bidderLink:
            ASSERT_TRUE(firstCell(shown, l == teamLink ? "TEAM" : "BIDDER", cell, isClub)) << "no club named";
            clickCell(cell);
            EXPECT_EQ(appState.pageCode, pc::clubOverview);
            EXPECT_EQ(store->shownClub->getName(), cell.text);
            return;
        case currentBidLink:
        case timeLeftLink:
            ASSERT_TRUE(firstCell(shown, l == currentBidLink ? "CURRENT BID" : "TIME LEFT", cell)) << "no row";
            clickCell(cell);
            EXPECT_EQ(appState.pageCode, pc::bidHistory);
            EXPECT_NE(store->selectedActionId, 0);
            return;
        case bidButton:
            ASSERT_TRUE(harness::clickText("Bid"));
            EXPECT_EQ(appState.pageCode, pc::auctionBid);
            EXPECT_EQ(store->selectedActionId, 50);
            return;
        }
    }

    minne* store = nullptr;
    int32_t own = 0, seller = 0, bidder = 0;
    std::vector<int32_t> ownPlayers, sellerPlayers;
    std::set<std::string> clubNames;
};

TEST_F(playerListHosts, everyHostPageOpensThePlayerTheClubAndTheBidPagesOfItsRows)
{
    const std::vector<link> plain = {nameLink, teamLink};
    std::vector<hostCase> cases = {
        {pc::clubSquad, {nameLink}},
        {pc::playerAuction, {nameLink, bidderLink, currentBidLink, timeLeftLink, bidButton}},
        {pc::freeTransfers, {nameLink}},
        {pc::transferList, plain},
        {pc::playerListLast, {nameLink, bidderLink, currentBidLink, timeLeftLink}},
        {pc::playerTracker, plain},
    };
    for (int code = pc::playerListFirst; code < pc::playerListLast; ++code) cases.push_back({code, plain});

    for (const hostCase& c : cases)
        for (link l : c.links) {
            SCOPED_TRACE("page " + std::to_string(c.code) + ", link " + std::to_string(int(l)));
            clickLink(c.code, l, l == c.links.front());
        }
}

}  // namespace
