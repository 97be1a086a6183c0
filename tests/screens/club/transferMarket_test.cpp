// The transfer market pages used as a manager would on a generated world, with the store's action
// lists replaced by a scene of every kind of transfer business: the overview's sentences, newest
// first, its restriction lines, funds, links to the summary lists and a withdrawal marked read;
// the auction, transfer and free-transfer lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/dataFil.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "screens/club/gfkBidHistory.h"
#include "screens/club/gfkFutureTransf.h"
#include "screens/club/gfkTransferLists.h"
#include "screens/club/gfkTransferSummary.h"
#include "screens/club/gfkTransfersOverview.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

// ---- Sentences -----------------------------------------------------------------------------

qvAction* stamped(qvAction* a, int32_t stamp, int32_t id, int32_t time)
{
    // Returns the same pointer, so it can sit inside a general() or auction() call. The turn stamp
    // and id together form the key that store->findAction and the selected-action fields match on
    // later.
    a->setTurnStamp(stamp);
    a->setId(id);
    a->setTime(time);
    return a;
}

// Builds a response to action 5 of turn 2601, with kind as the answer. The seller-answer cases
// below show kind 1 accepting, 2 rejecting, 3 countering and 4 giving no sentence.
// setResponsePlayer names player 77 and the club that holds him, which decides whose player the
// move concerns.
qvAction* answer(int32_t type, int32_t actingClub, int32_t answeredClub, int32_t kind, int32_t playerClub)
{
    qvAction* a = newActionResponse(actingClub, type, 5, 2601, answeredClub, kind, 1, nullptr);
    a->setResponsePlayer(77, playerClub);
    return a;
}

// No world is loaded here: club and player names go straight into generalSentence as strings. Each
// case varies only who acts, who is answered and whose player it is, relative to the own club.
TEST(transferSentences, everyKindOfMoveTowardsTheOwnClub)
{
    // Plain numbers with no meaning beyond being three different ids. Only equality with own
    // matters to the sentence builders.
    const int32_t own = 3, seller = 8, bidder = 9;
    struct sentenceCase {
        qvAction* action;
        // An empty expectation means generalSentence returns an empty string, so the action makes
        // no row on the overview.
        const char* expected;  // empty: no sentence
    };
    // The cases are read relative to the own club. An approach aimed at the seller rather than the
    // own club gives nothing. Answers by the seller to the own club are accept, reject or counter
    // on a bid. Answers by the bidder about an own player are replies to a counter. An answer
    // addressed to the bidder, a kind 4 answer, and a withdrawal aimed at another club give
    // nothing. A loan acceptance of a counter reads the same as a purchase one.
    const sentenceCase cases[] = {
        {newPurchaseApproach(bidder, 77, own, 500, 0, 0, 0, 0, 0, 0, 100, 0, 3, nullptr), "Club make Smith offer"},
        {newLoanApproach(bidder, 77, own, 10, nullptr), "Club make Smith loan bid"},
        {newPurchaseApproach(bidder, 77, seller, 500, 0, 0, 0, 0, 0, 0, 100, 0, 3, nullptr), ""},
        {answer(at::answerApproachToBuy, seller, own, 1, seller), "Club accept bid for Smith"},
        {answer(at::answerApproachToLoan, seller, own, 1, seller), "Club accept loan bid for Smith"},
        {answer(at::answerApproachToBuy, seller, own, 2, seller), "Club reject Smith bid"},
        {answer(at::answerApproachToLoan, seller, own, 2, seller), "Club reject Smith loan bid"},
        {answer(at::answerApproachToBuy, seller, own, 3, seller), "Club reject Smith bid but make a counter offer"},
        {answer(at::answerApproachToLoan, seller, own, 3, seller),
         "Club reject Smith loan bid but make a counter offer"},
        {answer(at::answerApproachToBuy, bidder, own, 1, own), "Club accept Smith counter bid"},
        {answer(at::answerApproachToLoan, bidder, own, 1, own), "Club accept Smith counter bid"},
        {answer(at::answerApproachToBuy, bidder, own, 2, own), "Club reject Smith counter bid"},
        {answer(at::answerApproachToBuy, bidder, own, 3, own), "Club reject Smith counter offer but make a new bid"},
        {answer(at::answerApproachToLoan, bidder, own, 3, own),
         "Club reject Smith counter offer but make a new loan bid"},
        {answer(at::answerApproachToBuy, seller, own, 4, seller), ""},
        {answer(at::answerApproachToBuy, seller, bidder, 1, seller), ""},
        {newActionUpdate(bidder, at::withdrawApproach, 2601, 5, own, 77), "Club withdraw Smith bid"},
        {newActionUpdate(bidder, at::withdrawApproach, 2601, 5, seller, 77), ""},
    };
    // The actions never enter the store, so the test owns them and deletes each one after its
    // check.
    for (const sentenceCase& c : cases) {
        // Streaming the expected text labels the failing case, since several cases expect the
        // empty string.
        EXPECT_EQ(transferMarket::generalSentence(*c.action, own, "Club", "Smith"), c.expected) << c.expected;
        delete c.action;
    }

    // The argument after the stamp names the club outbid. For a result, the acting club is the
    // winner and the last argument is the selling club. wonByOwn wins as the own club, soldByOwn
    // sells an own player, and the two others concern neither side.
    qvAction* outbid = newAuctionBid(bidder, 77, 40, 2601, own, 100, 150, 5, 0);
    qvAction* otherOutbid = newAuctionBid(bidder, 77, 40, 2601, seller, 100, 150, 5, 0);
    qvAction* wonByOwn = newAuctionResult(at::auctionSold, own, 77, 40, 2601, seller);
    qvAction* soldByOwn = newAuctionResult(at::auctionSold, bidder, 77, 40, 2601, own);
    qvAction* soldElsewhere = newAuctionResult(at::auctionSold, bidder, 77, 40, 2601, seller);
    // auctionSentence takes the acting club's name and the own club's name apart, because an
    // outbid sentence names both.
    EXPECT_EQ(transferMarket::auctionSentence(*outbid, own, "Club", "Own FC", "Smith"), "Club outbid Own FC for Smith");
    // A bid that outbids another club rather than the own club produces no sentence.
    EXPECT_EQ(transferMarket::auctionSentence(*otherOutbid, own, "Club", "Own FC", "Smith"), "");
    EXPECT_EQ(transferMarket::auctionSentence(*wonByOwn, own, "Own FC", "Own FC", "Smith"),
              "Own FC have won the auction for Smith");
    EXPECT_EQ(transferMarket::auctionSentence(*soldByOwn, own, "Club", "Own FC", "Smith"),
              "Club have won the auction for Smith");
    EXPECT_EQ(transferMarket::auctionSentence(*soldElsewhere, own, "Club", "Own FC", "Smith"), "");
    // All five were built by hand outside the store, so they are freed here.
    for (qvAction* a : {outbid, otherOutbid, wonByOwn, soldByOwn, soldElsewhere}) delete a;
}

// A 300-character name on both sides comes back whole on each side: the sentence builder does not
// cut names to a width.
TEST(transferSentences, aLongNameIsKeptWhole)
{
    const std::string longName(300, 'x');
    qvAction* a = newPurchaseApproach(9, 77, 3, 500, 0, 0, 0, 0, 0, 0, 100, 0, 3, nullptr);
    EXPECT_EQ(transferMarket::generalSentence(*a, 3, longName, longName), longName + " make " + longName + " offer");
    delete a;
}

// Only the layout "dd.mm hh:mm" is checked for a real time, not its digits. A value beyond what
// the clock can convert gives the placeholder of dashes of the same shape.
TEST(transferSentences, timesOfAClockOutOfRangeShowDashes)
{
    EXPECT_EQ(transferMarket::actionTimeText(int64_t(1) << 62), "--.-- --:--");
    const std::string t = transferMarket::actionTimeText(1230000000);
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[2], '.');
    EXPECT_EQ(t[5], ' ');
    EXPECT_EQ(t[8], ':');
}

// ---- The pages on a world --------------------------------------------------------------------

class transferMarketTest : public testing::Test {
protected:
    // Each test gets its own copy of the generated world, so the actions a test adds and the reads
    // it marks do not leak into the next test.
    void SetUp() override
    {
        // An empty path means the copy failed; loading is not attempted then.
        const std::string folder = storeWorld::copy("transfer-market", "small", 21);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        store = appState.store;
        own = store->ownClub->getId();
        // Walks the club list in order, skipping the own club. The conditional assignment fills
        // seller first, then bidder, and the loop condition stops as soon as bidder is set.
        for (const lag* c = store->clubs.get(); c && !bidder; c = c->next) {
            if (c->getId() == own) continue;
            (seller ? bidder : seller) = c->getId();
        }
        ASSERT_GT(seller, 0);
        ASSERT_GT(bidder, 0);
        // Needs own and seller already set, because it sorts players by those ids.
        readPlayers();
        // Every test indexes at least the first three players of both clubs; tests that need more
        // assert their own minimum.
        ASSERT_GE(ownPlayers.size(), 3u);
        ASSERT_GE(sellerPlayers.size(), 3u);
        // Only the scene's actions.
        freeActions(store->generalActions);
        freeActions(store->auctionActions);
        freeActions(store->listingActions);
        freeActions(store->uploadActions);
        store->generalActions = store->auctionActions = store->listingActions = store->uploadActions = nullptr;
    }
    // Installing no page drops the last page shown, which can still point into the store's action
    // lists, before the store goes away.
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Reads the player file record by record. It stops at end of file or at the first record that
    // fails to read. A club id of zero or less counts as a free agent.
    void readPlayers()
    {
        recordReader in;
        ASSERT_TRUE(in.open(store->getPlayerFilePath()));
        while (!in.atEnd()) {
            spiller p;
            if (!p.read(in)) break;
            if (p.getClubId() == own) ownPlayers.push_back({p.getId(), p.getLastName()});
            if (p.getClubId() == seller) sellerPlayers.push_back({p.getId(), p.getLastName()});
            if (p.getClubId() <= 0) freePlayers.push_back({p.getId(), p.getLastName()});
        }
    }
    // Dereferences the lookup directly, so only ids present in the club list may be passed.
    std::string clubName(int32_t id) { return findClubById(store->clubs.get(), id)->getName(); }
    // appendAction returns the list head, which is assigned back. This is what lets the first
    // append work on the emptied, null list.
    void general(qvAction* a) { store->generalActions = appendAction(store->generalActions, a); }
    void auction(qvAction* a) { store->auctionActions = appendAction(store->auctionActions, a); }

    struct named {
        int32_t id;
        std::string last;
    };
    minne* store = nullptr;
    int32_t own = 0, seller = 0, bidder = 0;
    std::vector<named> ownPlayers, sellerPlayers, freePlayers;
    // The one turn stamp every stamped scene action shares. Lookups by findAction and the
    // selected-action checks compare against it.
    const int32_t stamp = 2601;
};

// Times order the rows. Approach t0, own bid t0+30, counter t0+60, withdrawal t0+120, unknown club
// t0+150, listing t0+10, outbid t0+180, won t0+240. Newest first, the five with a sentence are the
// win, the outbid, the withdrawal, the counter and the first offer.
TEST_F(transferMarketTest, overviewListsTheMovesNewestFirstAndOpensTheirPages)
{
    // A fixed base time keeps every offset deterministic; the values are compared only to each
    // other.
    const int32_t t0 = 1500000000;
    // An offer for an own player, a counter-offer to the own bid, a withdrawal, an outbid and a won
    // auction, each a minute after the one before; one action by a club not in the list.
    general(stamped(newPurchaseApproach(bidder, ownPlayers[0].id, own, 900, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 11, t0));
    // The own club's approach to the seller makes no row. It is here so the counter-offer has an
    // own bid to answer.
    qvAction* ownBid = stamped(newPurchaseApproach(own, sellerPlayers[0].id, seller, 700, 0, 0, 0, 0, 0, 0, 100, 0,
                                                   30, nullptr), stamp, 12, t0 + 30);
    general(ownBid);
    // Answers action 12, the own bid, with kind 3, a rejection with a counter-offer.
    qvAction* counter = stamped(newActionResponse(seller, at::answerApproachToBuy, 12, stamp, own, 3, 1, nullptr),
                                stamp, 13, t0 + 60);
    counter->setResponsePlayer(sellerPlayers[0].id, seller);
    general(counter);
    // Withdraws action 11, the bidder's earlier offer for the own player.
    general(stamped(newActionUpdate(bidder, at::withdrawApproach, stamp, 11, own, ownPlayers[0].id), stamp, 14,
                    t0 + 120));
    // Club 999999 is absent from the club list, and the expected rows show it gets no row even
    // though it is the second newest general action.
    general(stamped(newPurchaseApproach(999999, ownPlayers[1].id, own, 900, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 15, t0 + 150));
    // A bare listing makes no row. Its id 20 is what the outbid row later selects.
    auction(stamped(newAuctionListing(seller, sellerPlayers[1].id, 100, 3, nullptr), stamp, 20, t0 + 10));
    auction(stamped(newAuctionBid(bidder, sellerPlayers[1].id, 20, stamp, own, 100, 150, 5, 0), stamp, 21, t0 + 180));
    auction(stamped(newAuctionResult(at::auctionSold, own, sellerPlayers[2].id, 30, stamp, seller), stamp, 31,
                    t0 + 240));
    // Brings pendingCount in line with the scene, so the drop by one after the click below is
    // measured from a count that includes these actions.
    store->recountPendingActions(nullptr);

    // openAs opens the page by its code and hands back the page typed, so its rows can be read
    // directly.
    auto* page = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    ASSERT_NE(page, nullptr);
    const std::string ownName = store->ownClub->getName();
    const std::vector<std::string> expected = {
        ownName + " have won the auction for " + sellerPlayers[2].last,
        clubName(bidder) + " outbid " + ownName + " for " + sellerPlayers[1].last,
        clubName(bidder) + " withdraw " + ownPlayers[0].last + " bid",
        clubName(seller) + " reject " + sellerPlayers[0].last + " bid but make a counter offer",
        clubName(bidder) + " make " + ownPlayers[0].last + " offer",
    };
    std::vector<std::string> shown;
    // The activity rows come back in display order, so comparing with the list checks the
    // newest-first order too.
    for (const auto& row : page->getActivity()) shown.push_back(row.sentence);
    EXPECT_EQ(shown, expected);
    // Each sentence must also be drawn in the frame, not only held in the page's rows.
    for (const std::string& s : expected) EXPECT_TRUE(harness::showsText(s)) << s;
    EXPECT_TRUE(harness::showsText(ownName + " Transfer Overview"));
    harness::saveScreenshot("market_overview_activity");

    // The withdrawal stays on the page and is read from then on.
    const int pendingBefore = store->pendingCount;
    // The withdrawal has no page to open. The click stays on the overview, marks action 14 read,
    // lowers pendingCount by one and redraws the row in font 8.
    ASSERT_TRUE(harness::clickText(expected[2]));
    EXPECT_EQ(appState.pageCode, pc::transferOverview);
    EXPECT_TRUE(store->findAction(stamp, 14)->isRead());
    EXPECT_EQ(store->pendingCount, pendingBefore - 1);
    const auto texts = harness::textsOfFrame();
    const harness::shownText* withdrawn = harness::findText(texts, expected[2]);
    ASSERT_NE(withdrawn, nullptr);
    EXPECT_EQ(withdrawn->font, 8);

    // The counter-offer opens the purchase dialog on its step; the auction rows the bid history.
    ASSERT_TRUE(harness::clickText(expected[3]));
    EXPECT_EQ(appState.pageCode, pc::purchaseOffer);
    EXPECT_EQ(store->selectedActionId, 13);
    EXPECT_EQ(store->selectedActionStamp, stamp);
    // Each click leaves the overview, so it is opened again before the next row is clicked.
    harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    // The outbid row selects 20, the listing's id, not the bid's 21: the bid history is keyed by
    // the auction's listing.
    ASSERT_TRUE(harness::clickText(expected[1]));
    EXPECT_EQ(appState.pageCode, pc::bidHistory);
    EXPECT_EQ(store->selectedActionId, 20);

    // A sentence once made is the action's: the next visit does not make it again.
    store->findAction(stamp, 11)->setDisplayText("kept");
    page = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    EXPECT_TRUE(harness::showsText("kept"));
}

TEST_F(transferMarketTest, overviewRestrictionsFundsAndSummaryLinks)
{
    // Restrictions: a club of the list, a club id the list lacks, and "No Club".
    int32_t id = 40;
    // Three club notices: the seller, an id the list lacks, and club 0. Only the seller gets a
    // named, linked line; the other two stay blank and unlinked.
    for (int32_t other : {seller, 999999, 0})
        general(stamped(newValueAction(at::clubNotice, own, other), stamp, id++, 1500000000));
    // An own bid above the balance leaves no funds.
    store->uploadActions = appendAction(
        store->uploadActions, newPurchaseApproach(own, sellerPlayers[0].id, seller,
                                                  std::max<int32_t>(1, store->ownClub->getBalance() + 1000), 0, 0, 0,
                                                  0, 0, 0, 100, 0, 30, nullptr));
    auto* page = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    ASSERT_NE(page, nullptr);
    const auto& lines = page->getRestrictions();
    // Two heading lines from the page, then one line per restricted club: 2 + 3 = 5.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "You are not allowed to negotiate transfers with");
    EXPECT_EQ(lines[1].text, "the following clubs:");
    EXPECT_EQ(lines[2].text, clubName(seller));
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[4].text, "");
    EXPECT_TRUE(lines[2].linked);
    EXPECT_FALSE(lines[3].linked);
    EXPECT_FALSE(lines[4].linked);
    // The store's list keeps only the clubs: the headings are the page's.
    int storeLines = 0;
    // The store's entries carry no text of their own. The page adds the headings and resolves the
    // names.
    for (const rfc_liste* e = store->restrictedClubs.get(); e; e = e->next) {
        EXPECT_EQ(e->getFirstText(), nullptr);
        ++storeLines;
    }
    EXPECT_EQ(storeLines, 3);
    // Funds at or below zero show the "none" line instead of the label with an amount.
    EXPECT_TRUE(harness::showsText("No transfer funds available"));
    EXPECT_FALSE(harness::showsText("Available transfer funds : "));
    harness::saveScreenshot("market_overview_restrictions");

    // Neither a heading, nor a club the list lacks, nor club 0 opens a club page.
    ASSERT_TRUE(harness::clickText("the following clubs:"));
    EXPECT_EQ(appState.pageCode, pc::transferOverview);
    for (int row : {3, 4}) {
        // The blank lines have no text to click by, so they are hit by position, in the middle of
        // a 20-pixel row: row 3 gives 335 + 20 + 60 + 10 = 425, row 4 gives 445.
        const int y = 335 + 20 + 20 * row + 10;
        harness::click(600, y);
        EXPECT_EQ(appState.pageCode, pc::transferOverview) << row;
    }
    // The linked line opens the club overview with shownClub set to the seller.
    ASSERT_TRUE(harness::clickText(clubName(seller)));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), seller);

    // The totals and counts lead to the summary lists.
    const char* links[] = {"Sum of transfer bids made : ", "Sum of signing on fees offered: ",
                           "Total value of offers received :", "Potential add on fees income : ",
                           "Potential add on fees expenses : ", "Next sale clauses (Players bought) :",
                           "Next sale clauses (Players sold) :", "Players on loan", "Players loaned out",
                           "Players on auction list"};
    // The n-th label opens page code playerListFirst + n. For example, "Players on loan" at index
    // 7 opens playerListFirst + 7, which the summary test below uses.
    for (int n = 0; n < 10; ++n) {
        harness::openAs<gfkTransfersOverview>(pc::transferOverview);
        ASSERT_TRUE(harness::clickText(links[n])) << links[n];
        EXPECT_EQ(appState.pageCode, pc::playerListFirst + n) << links[n];
    }
}

// With no scene actions and no notices, the restriction box holds a single unlinked line and the
// activity list is empty.
TEST_F(transferMarketTest, overviewWithNoRestrictionsAndFunds)
{
    auto* page = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getRestrictions().size(), 1u);
    EXPECT_EQ(page->getRestrictions()[0].text, "You currently have no transfer restrictions");
    ASSERT_TRUE(harness::clickText("You currently have no transfer restrictions"));
    EXPECT_EQ(appState.pageCode, pc::transferOverview);
    // Whether there are funds depends on the generated world, so the label is only checked when
    // the store reports a positive amount.
    if (store->getAvailableFunds() > 0) {
        EXPECT_TRUE(harness::showsText("Available transfer funds : "));
    }
    EXPECT_TRUE(page->getActivity().empty());
    // The tab of the page shown builds it anew; the others go to their pages.
    ASSERT_TRUE(harness::clickText("Overview"));
    EXPECT_EQ(appState.pageCode, pc::transferOverview);
    harness::saveScreenshot("market_overview_empty");
}

// A club with money in the bank: the funds panel names the amount, in thousands with " 000" after
// it, centred under its label.
TEST(transferFunds, aClubWithMoneyShowsItsAvailableFunds)
{
    // A separate world copy, so the reload as another club does not touch the fixture's copy.
    const std::string folder = storeWorld::copy("transfer-funds", "small", 21);
    ASSERT_TRUE(harness::loadWorld(folder));
    int32_t rich = -1;
    // Takes the first club whose balance lies strictly between 1,000,000 and 10,000,000. rich
    // stays -1 if there is none.
    for (const lag* c = appState.store->clubs.get(); c && rich < 0; c = c->next)
        if (c->getBalance() > 1000000 && c->getBalance() < 10000000) rich = c->getId();
    ASSERT_NE(rich, -1) << "the world gives a club between one and ten million";
    // The second argument reloads the same world as the chosen club, so that club becomes the own
    // club.
    ASSERT_TRUE(harness::loadWorld(folder, rich));
    ASSERT_NE(harness::openAs<gfkTransfersOverview>(pc::transferOverview), nullptr);
    // The balance less the fees and facility costs the page has counted.
    const int32_t funds = appState.store->getAvailableFunds();
    // Above 1000, the amount has at least four digits, so the grouping below inserts at least one
    // space.
    ASSERT_GT(funds, 1000);
    const std::string digits = std::to_string(funds);
    std::string amount;
    // Groups the digits in threes from the right. For 1234567, with 7 digits, a space goes before
    // index 1 (6 left) and index 4 (3 left), giving "1 234 567", then " 000".
    for (std::size_t n = 0; n < digits.size(); ++n) {
        if (n > 0 && (digits.size() - n) % 3 == 0) amount += ' ';
        amount += digits[n];
    }
    amount += " 000";
    const auto texts = harness::textsOfFrame();
    // The label must sit exactly at x 118, y 370 in page coordinates.
    EXPECT_NE(harness::findTextAt(texts, "Available transfer funds : ", 118, 370), nullptr);
    const harness::shownText* shown = harness::findText(texts, amount);
    ASSERT_NE(shown, nullptr) << amount;
    // The amount is drawn at y 392, and its centre, the left edge plus half its measured width,
    // lies within 1 pixel of x 183.
    EXPECT_EQ(shown->pageY, 392);
    EXPECT_NEAR(shown->pageX + measureText(amount.c_str(), shown->font) / 2, 183, 1) << "centred under the label";
    EXPECT_EQ(harness::findText(texts, "No transfer funds available"), nullptr);
    harness::saveScreenshot("market_overview_funds");
    // A plain TEST has no TearDown, so the page is dropped here by hand.
    harness::installPage(nullptr, -1, true);
}

// ---- Market lists ----------------------------------------------------------------------------

TEST_F(transferMarketTest, auctionListKeepsOpenAndWonAuctionsWithTheirLastBid)
{
    // Four auctions of the seller's players: bids on the first, none on the second, the third
    // closed (123), the fourth ended by a notice naming the player (124); a fifth won (122).
    const int32_t t0 = 1500000000;
    // Auction 50 gets two bids: the bidder's 120, then the own club's 180, which outbids the
    // bidder.
    auction(stamped(newAuctionListing(seller, sellerPlayers[0].id, 100, 3, nullptr), stamp, 50, t0));
    // The zero after the stamp means no club was outbid, since this is the first bid.
    auction(stamped(newAuctionBid(bidder, sellerPlayers[0].id, 50, stamp, 0, 100, 120, 5, 0), stamp, 51, t0 + 1));
    auction(stamped(newAuctionBid(own, sellerPlayers[0].id, 50, stamp, bidder, 100, 180, 5, 0), stamp, 52, t0 + 2));
    auction(stamped(newAuctionListing(seller, sellerPlayers[1].id, 100, 3, nullptr), stamp, 53, t0));
    auction(stamped(newAuctionListing(seller, sellerPlayers[2].id, 100, 3, nullptr), stamp, 54, t0));
    // Closing auction 54 removes sellerPlayers[2] from the list.
    auction(stamped(newAuctionResult(at::auctionClosed, seller, sellerPlayers[2].id, 54, stamp, 0), stamp, 55, t0));
    auction(stamped(newAuctionListing(seller, ownPlayers[0].id, 100, 3, nullptr), stamp, 56, t0));
    // A notice from club 0 naming the player ends auction 56, so ownPlayers[0] is not listed
    // either.
    auction(stamped(newValueAction(at::playerAuctionEndNotice, 0, ownPlayers[0].id), stamp, 57, t0));
    // The own auction is sold to the bidder for 300, yet it stays on the list with that bid.
    auction(stamped(newAuctionListing(own, ownPlayers[1].id, 100, 3, nullptr), stamp, 58, t0));
    auction(stamped(newAuctionBid(bidder, ownPlayers[1].id, 58, stamp, 0, 100, 300, 5, 0), stamp, 59, t0 + 1));
    auction(stamped(newAuctionResult(at::auctionSold, bidder, ownPlayers[1].id, 58, stamp, own), stamp, 60, t0 + 2));

    auto* page = harness::openAs<gfkTransfersAuction>(pc::playerAuction);
    ASSERT_NE(page, nullptr);
    std::map<int32_t, const spiller*> listed;
    for (const spiller* p = page->getPlayers(); p; p = p->next) listed[p->getId()] = p;
    // Five listings, less the closed one and the one ended by the notice, leaves three players.
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_TRUE(listed.count(sellerPlayers[0].id));
    // listBid and otherClubId come from the last bid on the auction, here the own club's 180.
    EXPECT_EQ(listed[sellerPlayers[0].id]->listBid, 180);
    EXPECT_EQ(listed[sellerPlayers[0].id]->otherClubId, own);
    EXPECT_EQ(listed[sellerPlayers[0].id]->otherClubName, store->ownClub->getName());
    ASSERT_TRUE(listed.count(sellerPlayers[1].id));
    // With no bids, the bid is 0, the other club is 0, and "No bids" is drawn.
    EXPECT_EQ(listed[sellerPlayers[1].id]->listBid, 0);
    EXPECT_EQ(listed[sellerPlayers[1].id]->otherClubId, 0);
    ASSERT_TRUE(listed.count(ownPlayers[1].id));
    EXPECT_EQ(listed[ownPlayers[1].id]->listBid, 300);
    // The market lists' title is white whatever the club's colours.
    const auto texts = harness::textsOfFrame();
    const harness::shownText* title = harness::findTextAt(texts, "Player Auction", 60, 55, 1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, 4);
    // All three colour channels at 1.0 make the title white.
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(title->colour[c], 1.0f);
    EXPECT_TRUE(harness::showsText("No bids"));
    harness::saveScreenshot("market_auction_list");

    // Its own tab builds it anew from the store. The page shown still points at the actions
    // until then, so they are freed only after the rebuild.
    qvAction* taken = store->auctionActions;
    store->auctionActions = nullptr;
    ASSERT_TRUE(harness::clickText("Player Auction"));
    EXPECT_EQ(appState.pageCode, pc::playerAuction);
    // The rebuilt page reads the now empty store, so it has no players.
    EXPECT_EQ(page->getPlayers(), nullptr);
    freeActions(taken);
}

TEST_F(transferMarketTest, transferListShowsListedPlayersAndLoansSortAsMinus100)
{
    const int32_t t0 = 1500000000;
    // Each call adds a listing with a status and price, keyed by its own id, to the store's
    // listing list.
    auto list = [&](int32_t player, int32_t club, int32_t status, int32_t price, int32_t id) {
        store->listingActions = appendAction(
            store->listingActions, stamped(newTransferListing(club, player, status, price, nullptr), stamp, id, t0));
    };
    // Statuses 1 and 2 are shown and 0 and 3 are not, so three of the five players appear:
    // sellerPlayers[0], the loan sellerPlayers[1] and ownPlayers[0].
    list(sellerPlayers[0].id, seller, 1, 5000, 70);
    list(sellerPlayers[1].id, seller, 2, 9000, 71);
    list(sellerPlayers[2].id, seller, 0, 7000, 72);
    list(ownPlayers[0].id, own, 1, 200, 73);
    list(ownPlayers[1].id, own, 3, 300, 74);

    auto* page = harness::openAs<gfkTransferList>(pc::transferList);
    ASSERT_NE(page, nullptr);
    std::vector<int32_t> order;
    for (const spiller* p = page->getPlayers(); p; p = p->next) order.push_back(p->getId());
    ASSERT_EQ(order.size(), 3u);
    // The loan sits at the end of the order where -100 falls, below both prices.
    const int32_t loan = sellerPlayers[1].id;
    // The sort direction is not fixed by the test. Only that the loan sits at one end, where -100
    // places it, is required.
    EXPECT_TRUE(order.front() == loan || order.back() == loan);
    const bool descending = order.back() == loan;
    EXPECT_EQ(order[1], descending ? ownPlayers[0].id : sellerPlayers[0].id);
    EXPECT_TRUE(harness::showsText("Transfer List"));
    harness::saveScreenshot("market_transfer_list");

    // The free transfer page is the same list class opened with another code. It reports that mode
    // and holds only players without a club.
    auto* free = harness::openAs<gfkTransferList>(pc::freeTransfers);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->isFreeTransfers());
    int count = 0;
    for (const spiller* p = free->getPlayers(); p; p = p->next, ++count) EXPECT_LE(p->getClubId(), 0);
    EXPECT_TRUE(harness::showsText("Free Transfers"));
    harness::saveScreenshot("market_free_transfers");
}

// ---- Bids made and received ------------------------------------------------------------------

TEST_F(transferMarketTest, bidsMadeShowEachNegotiationWithItsStatusAndButton)
{
    // Nine seller players are needed, because indexes 0 to 8 each carry a different case.
    ASSERT_GE(sellerPlayers.size(), 9u);
    ASSERT_GE(ownPlayers.size(), 3u);
    const int32_t t0 = 1500000000;
    // Upload actions are never stamped: they stand for what was typed but not yet sent.
    auto upload = [&](qvAction* a) { store->uploadActions = appendAction(store->uploadActions, a); };
    // Answered: accepted and rejected.
    for (int k : {7, 8}) {
        // Approaches 67 and 68 with fees 307 and 308, answered by replies 77 and 78 accepting (k
        // 7) and rejecting (k 8).
        general(stamped(newPurchaseApproach(own, sellerPlayers[k].id, seller, 300 + k, 0, 0, 0, 0, 0, 0, 100, 0, 30,
                                            nullptr), stamp, 60 + k, t0));
        qvAction* reply = stamped(newActionResponse(seller, at::answerApproachToBuy, 60 + k, stamp, own, k == 7 ? 1 : 2,
                                                    1, nullptr), stamp, 70 + k, t0 + 5);
        reply->setResponsePlayer(sellerPlayers[k].id, seller);
        general(reply);
    }
    // Sent, not answered, two own players offered in exchange.
    general(stamped(newPurchaseApproach(own, sellerPlayers[0].id, seller, 800, 0, ownPlayers[0].id, ownPlayers[1].id,
                                        0, 0, 0, 100, 0, 30, nullptr), stamp, 80, t0));
    // Typed, not sent: a loan.
    upload(newLoanApproach(own, sellerPlayers[1].id, seller, 10, nullptr));
    // The seller's counter-offer waits for the own answer.
    general(stamped(newPurchaseApproach(own, sellerPlayers[2].id, seller, 500, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 81, t0));
    // The counter carries its own approach at 650. That fee replaces the own 500 in the row, and
    // the row waits for the own answer.
    qvAction* counter = stamped(newActionResponse(seller, at::answerApproachToBuy, 81, stamp, own, 3, 1, nullptr),
                                stamp, 82, t0 + 5);
    counter->setResponsePlayer(sellerPlayers[2].id, seller);
    counter->attachApproachToBuy(sellerPlayers[2].id, seller, 650, 0, 0, 0, 0, 0, 0);
    general(counter);
    // A withdrawal typed for a sent approach.
    general(stamped(newPurchaseApproach(own, sellerPlayers[3].id, seller, 400, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 83, t0));
    // An unsent withdrawal of sent approach 83 turns its row to "Withdrawing".
    upload(newActionUpdate(own, at::withdrawApproach, stamp, 83, seller, sellerPlayers[3].id));
    // An auction with the own bid on top, one where the own bid was beaten, and an own bid typed.
    auction(stamped(newAuctionListing(seller, sellerPlayers[4].id, 100, 3, nullptr), stamp, 90, t0));
    auction(stamped(newAuctionBid(own, sellerPlayers[4].id, 90, stamp, 0, 100, 150, 5, 0), stamp, 91, t0 + 1));
    auction(stamped(newAuctionListing(seller, sellerPlayers[5].id, 100, 3, nullptr), stamp, 92, t0));
    // Auction 92 gets the own bid of 150, then the bidder's 200 outbidding the own club. That
    // player must drop out of the list.
    auction(stamped(newAuctionBid(own, sellerPlayers[5].id, 92, stamp, 0, 100, 150, 5, 0), stamp, 93, t0 + 1));
    auction(stamped(newAuctionBid(bidder, sellerPlayers[5].id, 92, stamp, own, 100, 200, 5, 0), stamp, 94, t0 + 2));
    auction(stamped(newAuctionListing(seller, sellerPlayers[6].id, 100, 3, nullptr), stamp, 95, t0));
    // An unsent own bid on auction 95 gives an editable bid row.
    upload(newAuctionBid(own, sellerPlayers[6].id, 95, stamp, 0, 100, 130, 5, 0));

    auto* page = harness::openAs<gfkFutureTransf>(pc::bidsMade);
    ASSERT_NE(page, nullptr);
    std::map<int32_t, const gfkFutureTransf::entry*> byPlayer;
    // Keyed by player, so exchange-player rows of one offer collapse into a single map entry.
    for (const auto& e : page->getEntries()) byPlayer[e.playerId] = &e;
    struct rowCase {
        int32_t player;
        const char* status;
        int mode;
    };
    const rowCase cases[] = {
        {sellerPlayers[0].id, "Considering", gfkFutureTransf::view},
        {sellerPlayers[1].id, "Unsubmitted", gfkFutureTransf::editOffer},
        {sellerPlayers[2].id, "Negotiating", gfkFutureTransf::respond},
        {sellerPlayers[3].id, "Withdrawing", gfkFutureTransf::view},
        {sellerPlayers[4].id, "Highest Bid", gfkFutureTransf::view},
        {sellerPlayers[6].id, "Unsubmitted", gfkFutureTransf::editBid},
        {sellerPlayers[7].id, "Accepted", gfkFutureTransf::view},
        {sellerPlayers[8].id, "Rejected", gfkFutureTransf::view},
    };
    // Nine scene players, less the outbid auction, give eight entries.
    EXPECT_EQ(byPlayer.size(), std::size(cases));
    EXPECT_FALSE(byPlayer.count(sellerPlayers[5].id)) << "an outbid bid is gone";
    for (const rowCase& c : cases) {
        ASSERT_TRUE(byPlayer.count(c.player)) << c.status;
        EXPECT_STREQ(gfkFutureTransf::statusWord(byPlayer[c.player]->status), c.status);
        EXPECT_EQ(byPlayer[c.player]->mode, c.mode) << c.status;
        EXPECT_EQ(byPlayer[c.player]->clubName, clubName(seller));
    }
    EXPECT_EQ(byPlayer[sellerPlayers[1].id]->fee, -103);
    EXPECT_EQ(byPlayer[sellerPlayers[2].id]->fee, 650) << "the counter-offer's fee is on the table";
    EXPECT_EQ(byPlayer[sellerPlayers[7].id]->fee, 307) << "an acceptance shows the offer it accepts";
    // Auction rows first; the offer with two exchange players takes three rows.
    EXPECT_TRUE(page->getEntries().front().auction);
    EXPECT_EQ(page->getEntries().back().playerId, sellerPlayers[7].id);
    for (const char* word : {"Considering", "Unsubmitted", "Negotiating", "Withdrawing", "Highest Bid", "Loan",
                             "Respond", "Edit offer", "Edit bid", "View"})
        EXPECT_TRUE(harness::showsText(word)) << word;
    // Exchange players are resolved to player records, and the second one's display name is drawn.
    ASSERT_NE(byPlayer[sellerPlayers[0].id]->exchange[1], nullptr);
    EXPECT_TRUE(harness::showsText(byPlayer[sellerPlayers[0].id]->exchange[1]->formatDisplayName(false)));
    harness::saveScreenshot("market_bids_made");

    // The typed bid opens the bid dialog on itself; the sent one the auction's bid history.
    ASSERT_TRUE(harness::clickText("Edit bid"));
    EXPECT_EQ(appState.pageCode, pc::auctionBid);
    EXPECT_EQ(store->selectedActionStamp, 0);
    harness::openAs<gfkFutureTransf>(pc::bidsMade);
    // This View leads to auction 90, the one with the own bid on top, selected by its listing's
    // stamp and id.
    ASSERT_TRUE(harness::clickText("View", 0));
    EXPECT_EQ(appState.pageCode, pc::bidHistory);
    EXPECT_EQ(store->selectedActionId, 90);
    EXPECT_EQ(store->selectedActionStamp, stamp);
}

// A contract offered to a free agent: his club reads "No Club", and it leads to the free transfers,
// as "No Club" does on the other pages; a club's name leads to the club.
TEST_F(transferMarketTest, bidsMadeLeadFromNoClubToTheFreeTransfers)
{
    // The world must have at least one player without a club.
    ASSERT_FALSE(freePlayers.empty()) << "the world has free agents";
    store->uploadActions = appendAction(
        store->uploadActions, newContractOffer(at::offerFreePlayerContract, own, freePlayers[0].id, 120, 50, 3));
    general(stamped(newPurchaseApproach(own, sellerPlayers[0].id, seller, 800, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 80, 1500000000));
    auto* page = harness::openAs<gfkFutureTransf>(pc::bidsMade);
    ASSERT_NE(page, nullptr);
    // The contract offer and the sent approach make two entries.
    ASSERT_EQ(page->getEntries().size(), 2u);
    // The contract row's club reads "No Club", and clicking it opens the free transfer page.
    ASSERT_TRUE(harness::clickText("No Club"));
    EXPECT_EQ(appState.pageCode, pc::freeTransfers);
    harness::openAs<gfkFutureTransf>(pc::bidsMade);
    // The approach row's club name opens that club's overview.
    ASSERT_TRUE(harness::clickText(clubName(seller)));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), seller);
}

TEST_F(transferMarketTest, bidsReceivedShowOffersForOwnPlayersAndOwnAuctions)
{
    // Five own players are needed, because indexes 0 to 4 each carry a case.
    ASSERT_GE(ownPlayers.size(), 5u);
    const int32_t t0 = 1500000000;
    general(stamped(newPurchaseApproach(bidder, ownPlayers[0].id, own, 900, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 100, t0));
    // Approach 101 offers sellerPlayers[0] in exchange for an own player.
    general(stamped(newPurchaseApproach(seller, ownPlayers[1].id, own, 700, 0, sellerPlayers[0].id, 0, 0, 0, 0, 100, 0,
                                        30, nullptr), stamp, 101, t0));
    // An unsent own rejection (kind 2) of 101 makes that row editable as a response instead of
    // answerable.
    qvAction* answer = newActionResponse(own, at::answerApproachToBuy, 101, stamp, seller, 2, 1, nullptr);
    answer->setResponsePlayer(ownPlayers[1].id, own);
    store->uploadActions = appendAction(store->uploadActions, answer);
    auction(stamped(newAuctionListing(own, ownPlayers[2].id, 100, 3, nullptr), stamp, 110, t0));
    auction(stamped(newAuctionBid(bidder, ownPlayers[2].id, 110, stamp, 0, 100, 240, 5, 0), stamp, 111, t0 + 1));
    // The own auction sold for 240 stays as "Auction Ended", with the buyer as its club.
    auction(stamped(newAuctionResult(at::auctionSold, bidder, ownPlayers[2].id, 110, stamp, own), stamp, 112, t0 + 2));
    auction(stamped(newAuctionListing(own, ownPlayers[3].id, 100, 3, nullptr), stamp, 113, t0));
    auction(stamped(newAuctionBid(bidder, ownPlayers[3].id, 113, stamp, 0, 100, 240, 5, 0), stamp, 114, t0 + 1));
    // Auction 113 is ended by a notice, and auction 116 never got a bid. Neither shows, which
    // leaves three entries.
    auction(stamped(newValueAction(at::playerAuctionEndNotice, 0, ownPlayers[3].id), stamp, 115, t0 + 2));
    auction(stamped(newAuctionListing(own, ownPlayers[4].id, 100, 3, nullptr), stamp, 116, t0));

    auto* page = harness::openAs<gfkFutureTransf>(pc::bidsReceived);
    ASSERT_NE(page, nullptr);
    std::map<int32_t, const gfkFutureTransf::entry*> byPlayer;
    for (const auto& e : page->getEntries()) byPlayer[e.playerId] = &e;
    ASSERT_EQ(byPlayer.size(), 3u);
    EXPECT_STREQ(gfkFutureTransf::statusWord(byPlayer[ownPlayers[0].id]->status), "Considering");
    EXPECT_EQ(byPlayer[ownPlayers[0].id]->mode, gfkFutureTransf::respond);
    EXPECT_EQ(byPlayer[ownPlayers[0].id]->clubName, clubName(bidder));
    EXPECT_EQ(byPlayer[ownPlayers[1].id]->mode, gfkFutureTransf::editResponse);
    EXPECT_EQ(byPlayer[ownPlayers[1].id]->exchangeIds[0], sellerPlayers[0].id);
    ASSERT_NE(byPlayer[ownPlayers[1].id]->exchange[0], nullptr);
    EXPECT_STREQ(gfkFutureTransf::statusWord(byPlayer[ownPlayers[2].id]->status), "Auction Ended");
    EXPECT_EQ(byPlayer[ownPlayers[2].id]->fee, 240);
    EXPECT_EQ(byPlayer[ownPlayers[2].id]->clubId, bidder);
    EXPECT_TRUE(harness::showsText("Edit response"));
    EXPECT_TRUE(harness::showsText(store->ownClub->getName() + " Bids Received"));
    harness::saveScreenshot("market_bids_received");
    // Respond on the bidder's offer opens the purchase offer page on action 100.
    ASSERT_TRUE(harness::clickText("Respond"));
    EXPECT_EQ(appState.pageCode, pc::purchaseOffer);
    EXPECT_EQ(store->selectedActionId, 100);
}

// ---- Summary lists and latest transfers ------------------------------------------------------

TEST_F(transferMarketTest, summaryListsShowThePlayersBehindEachFigure)
{
    const int32_t t0 = 1500000000;
    // An own bid on an auction (late-bid fee 7 %) and an own purchase approach.
    auction(stamped(newAuctionListing(seller, sellerPlayers[0].id, 100, 3, nullptr), stamp, 120, t0));
    // A late-bid fee of 7 on a 400 bid gives 400 * 7 / 100 = 28 in the second column.
    auction(stamped(newAuctionBid(own, sellerPlayers[0].id, 120, stamp, 0, 100, 400, 7, 0), stamp, 121, t0 + 1));
    general(stamped(newPurchaseApproach(own, sellerPlayers[1].id, seller, 800, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 122, t0));
    // An own auction with a bid.
    auction(stamped(newAuctionListing(own, ownPlayers[0].id, 100, 3, nullptr), stamp, 123, t0));
    auction(stamped(newAuctionBid(bidder, ownPlayers[0].id, 123, stamp, 0, 100, 260, 5, 0), stamp, 124, t0 + 1));

    // The first summary list is the bids made: the own auction bid and the own approach, two
    // players.
    auto* bids = harness::openAs<gfkPlayerList>(pc::playerListFirst);
    ASSERT_NE(bids, nullptr);
    std::map<int32_t, const spiller*> listed;
    for (const spiller* p = bids->getPlayers(); p; p = p->next) listed[p->getId()] = p;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[sellerPlayers[0].id]->listValues[0], 400);
    EXPECT_EQ(listed[sellerPlayers[0].id]->listValues[1], 400 * 7 / 100);
    // An approach has no late-bid fee; its first column holds the fee 800.
    EXPECT_EQ(listed[sellerPlayers[1].id]->listValues[0], 800);
    EXPECT_TRUE(harness::showsText("Transfer bids made"));
    EXPECT_TRUE(harness::showsText("LATE BID FEE"));
    harness::saveScreenshot("market_summary_bids_made");

    // Code playerListFirst + 7 is "Players on loan". It must list exactly the own players flagged
    // on loan.
    auto* loans = harness::openAs<gfkPlayerList>(pc::playerListFirst + 7);
    ASSERT_NE(loans, nullptr);
    int onLoan = 0, shown = 0;
    for (const spiller* p = store->ownPlayers.get(); p; p = p->next) onLoan += p->isOnLoan() ? 1 : 0;
    for (const spiller* p = loans->getPlayers(); p; p = p->next, ++shown) EXPECT_TRUE(p->isOnLoan());
    EXPECT_EQ(shown, onLoan);
    // The title starts with a space and ends with the own club's name.
    EXPECT_EQ(loans->getTitle(), " Players on loan at " + store->ownClub->getName());

    // The last summary code lists own auctions. Its first entry carries the bidder's 260 and the
    // bidder as the other club.
    auto* auctions = harness::openAs<gfkPlayerList>(pc::playerListLast);
    ASSERT_NE(auctions, nullptr);
    ASSERT_NE(auctions->getPlayers(), nullptr);
    EXPECT_EQ(auctions->getPlayers()->getId(), ownPlayers[0].id);
    EXPECT_EQ(auctions->getPlayers()->listBid, 260);
    EXPECT_EQ(auctions->getPlayers()->otherClubId, bidder);
    harness::saveScreenshot("market_summary_auctions");

    // Each code between the first and the last opens a player list with a non-empty title.
    for (int code = pc::playerListFirst + 1; code < pc::playerListLast; ++code) {
        auto* page = harness::openAs<gfkPlayerList>(code);
        ASSERT_NE(page, nullptr) << code;
        EXPECT_FALSE(page->getTitle().empty()) << code;
    }
}

TEST_F(transferMarketTest, latestTransfersReportOnceAndNameFreeAndReleasedSides)
{
    auto* page = harness::openAs<gfkLatestTransfers>(pc::latestTransfers);
    ASSERT_NE(page, nullptr);
    // Two transfers are needed, one to report and one to click.
    ASSERT_GE(page->getCount(), 2u) << "the world has transfers of last week";
    // The store's upload list is a plain list that can be appended to while the page holds this
    // pointer.
    const transfers* first = page->getTransfer(0);
    // A report of the first transfer waits for the upload: its icon no longer takes a click.
    store->uploadActions = appendAction(
        store->uploadActions, newCheatingReport(own, first->getPlayerId(), first->getSellingClubId(),
                                                first->getBuyingClubId(), "odd"));
    page = harness::openAs<gfkLatestTransfers>(pc::latestTransfers);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isReported(0));
    EXPECT_TRUE(harness::showsText("Latest Transfers"));
    bool freeSide = false, released = false;
    // A selling club of -1 marks a free transfer and a buying club of -1 a release. Their labels
    // are only checked if the world has such rows.
    for (std::size_t n = 0; n < page->getCount(); ++n) {
        freeSide = freeSide || page->getTransfer(n)->getSellingClubId() == -1;
        released = released || page->getTransfer(n)->getBuyingClubId() == -1;
    }
    if (freeSide) {
        EXPECT_TRUE(harness::showsText("Free Transfer"));
    }
    if (released) {
        EXPECT_TRUE(harness::showsText("Released"));
    }
    harness::saveScreenshot("market_latest_transfers");

    // The reported row's icon does nothing; the next one opens the report on that transfer.
    // The grid's top stands 6 below the header bar (21 + 64 below the window top).
    const int iconX = 50 + 150 + 55 + 35 + 126 + 132 + 132 + 133 + 5 + 8, gridTop = 21 + 64 + 6;
    // The first row is already reported, so its icon leaves the page unchanged.
    harness::click(iconX, gridTop + 20 + 10);
    EXPECT_EQ(appState.pageCode, pc::latestTransfers);
    const transfers* second = page->getTransfer(1);
    const int32_t from = second->getSellingClubId(), to = second->getBuyingClubId();
    // The second row opens the cheating report with its selling and buying clubs set and no
    // selected action.
    harness::click(iconX, gridTop + 40 + 10);
    EXPECT_EQ(appState.pageCode, pc::reportCheating);
    EXPECT_EQ(store->reportedFromClubId, from);
    EXPECT_EQ(store->reportedToClubId, to);
    EXPECT_EQ(store->selectedActionId, 0);
}

// ---- Bid history and exchange players --------------------------------------------------------

TEST_F(transferMarketTest, bidHistoryListsTheAuctionsBidsNewestFirstAndMarksThemRead)
{
    const int32_t t0 = 1500000000;
    // Auction 130 gets bids of 120 (late fee 4), 160 (own, with 500 as its sixth argument) and
    // 200, then a sale.
    auction(stamped(newAuctionListing(seller, sellerPlayers[0].id, 100, 3, nullptr), stamp, 130, t0));
    auction(stamped(newAuctionBid(bidder, sellerPlayers[0].id, 130, stamp, 0, 100, 120, 4, 0), stamp, 131, t0 + 60));
    auction(stamped(newAuctionBid(own, sellerPlayers[0].id, 130, stamp, bidder, 500, 160, 6, 0), stamp, 132, t0 + 120));
    auction(stamped(newAuctionBid(bidder, sellerPlayers[0].id, 130, stamp, own, 100, 200, 9, 0), stamp, 133, t0 + 180));
    auction(stamped(newAuctionResult(at::auctionSold, bidder, sellerPlayers[0].id, 130, stamp, seller), stamp, 134,
                    t0 + 240));
    // A bid on another auction stays unread.
    auction(stamped(newAuctionListing(seller, sellerPlayers[1].id, 100, 3, nullptr), stamp, 135, t0));
    auction(stamped(newAuctionBid(bidder, sellerPlayers[1].id, 135, stamp, 0, 100, 120, 4, 0), stamp, 136, t0 + 60));
    // Recounted so the drop checked below comes only from opening the history.
    store->recountPendingActions(nullptr);
    const int pendingBefore = store->pendingCount;

    // The history is chosen by the shown player and the listing's stamp and id.
    store->showPlayer(sellerPlayers[0].id);
    store->selectedActionStamp = stamp;
    store->selectedActionId = 130;
    auto* page = harness::openAs<gfkBidHistory>(pc::bidHistory);
    ASSERT_NE(page, nullptr);
    const auto& rows = page->getRows();
    // Three bids, newest first: 200, 160, 120. The sale and the other auction's bid are not rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].amount, 200);
    // Only the own club's bid shows its maximum, 500. Other clubs' rows carry -1.
    EXPECT_EQ(rows[0].maximum, -1);
    EXPECT_EQ(rows[1].amount, 160);
    EXPECT_EQ(rows[1].maximum, 500) << "the own bid shows its maximum";
    EXPECT_EQ(rows[2].lateFeePercent, 4);
    EXPECT_EQ(rows[0].club, clubName(bidder));
    // Opening the history marks every action of auction 130 read, the sale included. The other
    // auction's bid 136 stays unread, and pendingCount falls.
    for (int32_t id : {131, 132, 133, 134}) EXPECT_TRUE(store->findAction(stamp, id)->isRead()) << id;
    EXPECT_FALSE(store->findAction(stamp, 136)->isRead());
    EXPECT_LT(store->pendingCount, pendingBefore);
    EXPECT_TRUE(harness::showsText("-"));
    harness::saveScreenshot("market_bid_history");
    // The bidding club's name opens its club overview.
    ASSERT_TRUE(harness::clickText(clubName(bidder)));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);

    // No auction selected: nothing; an auction no longer listed: no rows.
    store->selectedActionId = 0;
    page = harness::openAs<gfkBidHistory>(pc::bidHistory);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->hasAuction());
    store->selectedActionId = 999;
    page = harness::openAs<gfkBidHistory>(pc::bidHistory);
    EXPECT_TRUE(page->hasAuction());
    EXPECT_TRUE(page->getRows().empty());
}

TEST_F(transferMarketTest, exchangePlayersOffersOnlyFreePlayersAndCancelReturnsToTheOffer)
{
    // Six own players are used, indexes 0 to 5.
    ASSERT_GE(ownPlayers.size(), 7u);
    const int32_t t0 = 1500000000;
    // A released player, a player under offer and a player on auction are all excluded from
    // exchange, alongside the two already in the draft.
    general(stamped(newValueAction(at::releasePlayer, own, ownPlayers[2].id), stamp, 140, t0));
    general(stamped(newPurchaseApproach(bidder, ownPlayers[3].id, own, 900, 0, 0, 0, 0, 0, 0, 100, 0, 30, nullptr),
                    stamp, 141, t0));
    auction(stamped(newAuctionListing(own, ownPlayers[4].id, 100, 3, nullptr), stamp, 142, t0));

    // The offer being composed on 301 sits in the history entry of the page before.
    harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    // The draft is put into the overview's history entry, which is the entry before the exchange
    // page once that page opens.
    store->history[store->historyIndex].setAction(
        newPurchaseDraft(500, 0, ownPlayers[0].id, ownPlayers[1].id, 0, 0, 0, nullptr), true);
    auto* page = harness::openAs<gfkExchangePl>(pc::exchangePlayers);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasOffer());
    // Two of the three exchange places are used, so the page is not full.
    EXPECT_FALSE(page->isFull());
    for (int k : {0, 1, 2, 3, 4}) EXPECT_TRUE(page->isExcluded(ownPlayers[k].id)) << k;
    // ownPlayers[5] is in no action and not in the draft, so it can still be offered.
    EXPECT_FALSE(page->isExcluded(ownPlayers[5].id));
    EXPECT_TRUE(harness::showsText("Exchange Players"));
    harness::saveScreenshot("market_exchange_players");
    // Cancel goes back to the purchase offer page the draft belongs to.
    ASSERT_TRUE(harness::clickText("Cancel"));
    EXPECT_EQ(appState.pageCode, pc::purchaseOffer);

    // Three players already offered: the page says so and offers none.
    harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    // The draft now holds three exchange players, which fills the page.
    store->history[store->historyIndex].setAction(
        newPurchaseDraft(500, 0, ownPlayers[0].id, ownPlayers[1].id, ownPlayers[5].id, 0, 0, nullptr), true);
    page = harness::openAs<gfkExchangePl>(pc::exchangePlayers);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isFull());
    EXPECT_TRUE(harness::showsText("CAN'T ADD PLAYER"));
    harness::saveScreenshot("market_exchange_full");

    // Without an offer in the last two entries the page is blank and deaf.
    harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    // A fresh overview entry carries no draft, so the exchange page finds no offer and draws no
    // Cancel button.
    page = harness::openAs<gfkExchangePl>(pc::exchangePlayers);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->hasOffer());
    EXPECT_FALSE(harness::showsText("Cancel"));
}

TEST_F(transferMarketTest, exchangePlayersAtTheFirstHistoryEntryLooksNoFurtherBack)
{
    // At index 0 there is no entry before, so the page checks only entry 0, which is empty.
    store->historyIndex = 0;
    store->history[0].setAction(nullptr, true);
    auto* page = new gfkExchangePl;
    // Installed directly rather than by code, so the page is built against this history state.
    harness::installPage(page, pc::exchangePlayers, false);
    EXPECT_FALSE(page->hasOffer());
    // A frame is drawn with the offerless page installed.
    harness::frame();
}


// ---- The served game's market ------------------------------------------------------------------

// The run command's second game as a newcomer who signed up for Isdal Sporting downloads it: the
// world's own market, made for another club, read by this one. A club outbids another, never
// itself, and the club that wins an auction made its highest bid.
TEST(transferMarketServed, aNewcomersOverviewNamesOnlyBidsAClubMadeOverAnother)
{
    // A named world copy of a served game. logIn enters it as player 2 of the signup.
    const std::string folder = storeWorld::copyNamed("transfer-market-isdal", "tiny-2-signup-2");
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::logIn(folder, 2));
    minne* store = appState.store;
    ASSERT_NE(store->ownClub, nullptr);
    const int32_t own = store->ownClub->getId();
    const std::string ownName = store->ownClub->getName();
    EXPECT_EQ(ownName, "Isdal Sporting");
    // Each auction's bids in order, by its listing's keys.
    std::map<std::pair<int32_t, int32_t>, std::vector<const qvAction*>> bids;
    for (const qvAction* a = store->auctionActions; a; a = a->next)
        if (a->getType() == at::auctionBid && a->getBid())
            bids[{a->getBid()->getAuctionStamp(), a->getBid()->getAuctionId()}].push_back(a);

    auto* page = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    ASSERT_NE(page, nullptr);
    harness::saveScreenshot("market_served_isdal_overview");
    int won = 0;
    // For auction rows, row.stamp and row.id carry the auction's keys, and row.action is the bid
    // or result behind the sentence.
    for (const auto& row : page->getActivity()) {
        // No sentence may have the own club outbidding itself.
        EXPECT_EQ(row.sentence.find(ownName + " outbid " + ownName), std::string::npos) << row.sentence;
        if (row.type != at::auctionBid && row.type != at::auctionSold) continue;
        const std::vector<const qvAction*>& made = bids[{row.stamp, row.id}];
        ASSERT_FALSE(made.empty()) << row.sentence << ": an auction row of an auction without a bid";
        if (row.type == at::auctionBid) {
            // The bid outbids the own club's bid before it.
            const auto at = std::find(made.begin(), made.end(), row.action);
            ASSERT_NE(at, made.end()) << row.sentence;
            ASSERT_NE(at, made.begin()) << row.sentence << ": the first bid outbids nobody";
            EXPECT_EQ((*(at - 1))->getClubId(), own) << row.sentence;
            EXPECT_NE(row.action->getClubId(), own) << row.sentence;
        } else {
            ++won;
            // A sale row's winner must be the club of the auction's last bid.
            EXPECT_EQ(row.action->getClubId(), made.back()->getClubId())
                << row.sentence << ": the auction goes to its highest bidder";
        }
    }
    EXPECT_GT(won, 0) << "the club's own auction was won";
    // The world's own auction sale must be drawn under the expected club and player names.
    EXPECT_TRUE(harness::showsText("Elven Town have won the auction for Holel"));

    // Each of the other four market pages must open by its code in this world, and each is saved
    // as a screenshot.
    for (const int32_t code : {pc::bidsMade, pc::bidsReceived, pc::playerAuction, pc::transferList}) {
        harness::openPage(code);
        ASSERT_EQ(appState.pageCode, code);
        harness::saveScreenshot("market_served_isdal_" + std::to_string(code));
    }
    // Logs out so the next test starts without this session.
    harness::logOut();
}

}  // namespace
