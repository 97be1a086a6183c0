// The player-action dialogs on a generated world, opened through the router as the player pages
// open them: the refusals at their boundaries, the buttons of every negotiation state, what each
// dialog queues in the upload list (and how it is written for the server), replacing and
// withdrawing, the snapshot kept across a trip to the exchange page, the negotiation tabs, the
// offering club's colours, an exchange player's name as a link to his page, and the auction bid's
// presets, late fee, end and wage limit. Screenshots of each dialog.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/fonts.h"
#include "gfx/numberEditor.h"
#include "gfx/inputEditor.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/turnering.h"
#include "screens/squad/gfkSpActions.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;
using strings = std::vector<std::string>;

// A fixture that loads a fresh copy of one generated world for each test and strips it of every
// negotiation. It picks an own player and another club's player for the dialogs to act on. Several
// tests call SetUp() again inside a loop, so that each case starts from the same clean state
// instead of inheriting the previous case's queued or received actions.
class playerDialogs : public testing::Test {
protected:
    // Copies the named world once for the whole suite. Every SetUp() then reloads from that copy,
    // so no test sees what an earlier test left in the store.
    static void SetUpTestSuite()
    {
        folder = new std::string(storeWorld::copy("squad-player-dialogs"));
        // An empty path stops the suite here, before any test tries to load a world from it.
        ASSERT_FALSE(folder->empty());
    }
    // The folder is owned through this raw pointer from SetUpTestSuite until here.
    static void TearDownTestSuite() { delete folder; }
    // Runs before each test, and again when a test's loop calls it directly. Each call reloads the
    // world, so store pointers and ids taken before a call must not be used after it, except
    // player ids read from the world's files.
    void SetUp() override
    {
        // The world's third club has money to spend (the first is in debt).
        ASSERT_TRUE(harness::loadWorld(*folder, 3));
        // Cached for the test; it is only valid until the next loadWorld.
        store = appState.store;
        own = store->ownClub->getId();
        season = store->gameInfo->getSeason();
        // The mouse is parked in the corner so that no dialog opens with a cell or link lit under
        // it.
        harness::mouseMove(0, 0);
        // With no selected action, open() shows a new dialog unless a test passes a stamp and an
        // id.
        store->selectedActionId = 0;
        store->selectedActionStamp = 0;
        // Each test builds the negotiations it needs on a world without any.
        store->clearServerActions();
        // The upload list is freed, then nulled, so that later appends start a new list rather
        // than following freed nodes.
        freeActions(store->uploadActions);
        store->uploadActions = nullptr;
        // Recomputed after the lists change, because the available funds depend on what queued
        // actions set aside (see lowerFundsTo).
        store->updateCommitments();
        // The first own player not on loan, so that the auction and contract dialogs are not
        // refused for a loan.
        ownId = ownPlayerWhere([](const spiller& p) { return !p.isOnLoan(); });
        // The first player in the world's player file whose club id is positive and not the own
        // club's, who is not on loan and whose id is positive.
        otherId = worldPlayerWhere([&](const spiller& p) {
            return p.getClubId() > 0 && p.getClubId() != own && !p.isOnLoan() && p.getId() > 0;
        });
        ASSERT_GT(ownId, 0);
        ASSERT_GT(otherId, 0);
        // Read back from the player file rather than from the club list, so the club always
        // matches the record the dialogs will show.
        otherClub = clubOf(otherId);
    }
    // Removes the installed page, so that no dialog stays on screen into the next test.
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Opens the given player dialog the way the player pages do. A stamp and id of 0 ask for a new
    // dialog; a server action is chosen by its stamp and id, and an own unsent action by id with
    // stamp 0. The result is null when the page that opened is not a player dialog.
    gfkSpActions* open(int32_t playerId, int code, int32_t stamp = 0, int32_t id = 0)
    {
        store->showPlayer(playerId);
        store->selectedActionStamp = stamp;
        store->selectedActionId = id;
        // Set to -1 first, so that the requested code always differs from the current one, even
        // when the same dialog is reopened.
        appState.pageCode = -1;
        harness::openPage(code);
        // One frame is drawn, so that the dialog's texts and captions exist before the test reads
        // them.
        harness::frame();
        return dynamic_cast<gfkSpActions*>(appState.page);
    }

    int32_t ownPlayerWhere(const std::function<bool(const spiller&)>& test) const
    {
        for (const spiller* p = store->ownPlayers; p; p = p->next)
            if (test(*p)) return p->getId();
        return 0;
    }
    // Reads the player file record by record and returns the id of the (skip + 1)th player that
    // passes the test. For example, skip 0 gives the first match and skip 3 the fourth. The result
    // is 0 when the file cannot be opened, a read fails, or too few players match.
    int32_t worldPlayerWhere(const std::function<bool(const spiller&)>& test, int skip = 0) const
    {
        recordReader in;
        if (!in.open(store->getPlayerFilePath())) return 0;
        while (!in.atEnd()) {
            spiller p;
            if (!p.read(in) || in.failed()) break;
            // The count goes down only for players that pass the test, because && short-circuits.
            // Players that fail the test are not counted against skip.
            if (test(p) && skip-- == 0) return p.getId();
        }
        return 0;
    }
    // Finds the player's club with the same file walk. Returning true at the match stops the walk
    // there; an unknown id leaves the club at 0.
    int32_t clubOf(int32_t playerId) const
    {
        int32_t club = 0;
        worldPlayerWhere([&](const spiller& p) {
            if (p.getId() == playerId) club = p.getClubId();
            return p.getId() == playerId;
        });
        return club;
    }
    // A server action: stamp and id given, sent, time now unless stated.
    qvAction* received(qvAction* a, int32_t stamp, int32_t id, int64_t time = std::time(nullptr))
    {
        a->setTurnStamp(stamp);
        a->setId(id);
        a->setTime(int32_t(time - store->serverTimeOffset.load()));
        a->setSubmitted(true);
        return a;
    }
    // Lists the queued actions of one type in list order. Tests use the order, for instance when
    // they take back() as the latest one.
    std::vector<qvAction*> uploads(int32_t type) const
    {
        std::vector<qvAction*> out;
        for (qvAction* a = store->uploadActions; a; a = a->next)
            if (a->getType() == type) out.push_back(a);
        return out;
    }
    // Gives an empty string for an id that is not in the club list.
    std::string clubName(int32_t id) const
    {
        for (const lag* l = store->clubs; l; l = l->next)
            if (l->getId() == id) return l->getName();
        return {};
    }
    int countUploads() const { return countActions(store->uploadActions); }
    // Brings the transfer funds down to the amount (thousands) with an own unsent contract offer
    // whose signing-on fee the funds set aside.
    void lowerFundsTo(int32_t funds)
    {
        store->updateCommitments();
        const int32_t excess = store->getAvailableFunds() - funds;
        ASSERT_GE(excess, 0);
        if (excess)
            store->addAction(newContractOffer(at::offerOwnPlayerContract, own, lastOwnId(), 100, excess, season + 1), false);
        store->updateCommitments();
        // Checks that the signing-on fee of the unsent offer is really set aside from the funds.
        ASSERT_EQ(store->getAvailableFunds(), funds);
    }
    // The last player in the own list, or 0 for an empty list.
    int32_t lastOwnId() const
    {
        int32_t id = 0;
        for (const spiller* p = store->ownPlayers; p; p = p->next) id = p->getId();
        return id;
    }

    // Shared by every test in the suite; it is set once in SetUpTestSuite.
    static std::string* folder;
    minne* store = nullptr;
    int32_t own = -1, season = 0, ownId = 0, otherId = 0, otherClub = 0;
};
// Starts as null until the suite's setup copies the world.
std::string* playerDialogs::folder = nullptr;

// ---- Refusals ----------------------------------------------------------------------------------

TEST_F(playerDialogs, eachRefusalStandsAtItsBoundaryWithItsTextAndOneCancelButton)
{
    // Taken once on the first load. Player ids from the file stay valid across the SetUp() calls
    // below. A world with no loaned player leaves 0, which the id assertion in the loop rejects.
    const int32_t loaned = worldPlayerWhere([](const spiller& p) { return p.isOnLoan() && p.getId() > 0; });
    // One refusal case. setUp builds the case's state on the freshly reloaded world and returns
    // the player whose dialog opens. A reason of 0 means the dialog must open unblocked, and a
    // null text means the wording is not checked.
    struct refusal {
        const char* what;
        std::function<int32_t()> setUp;   // returns the player
        int code;
        int32_t reason;                    // 0: the dialog opens
        const char* text;
    };
    // Own listings of other own players, counted as open auctions.
    auto listOthers = [&](int n) {
        // Queues unsent own auction listings for up to n own players other than ownId. A squad
        // with fewer such players lists fewer.
        int listed = 0;
        for (const spiller* p = store->ownPlayers; p && listed < n; p = p->next)
            if (p->getId() != ownId) {
                store->addAction(newAuctionListing(own, p->getId(), 100, 3, nullptr), false);
                ++listed;
            }
    };
    // Queues own loan approaches for n different players of other clubs. The skip goes from 1
    // upward, so each approach takes a different match; n of 0 or less queues none. For example,
    // with one loan held, 3 - 1 gives two approaches.
    auto loanApproaches = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const int32_t id = worldPlayerWhere([&](const spiller& p) { return p.getClubId() > 0 && p.getClubId() != own; }, i + 1);
            store->addAction(newLoanApproach(own, id, clubOf(id), 8, nullptr), false);
        }
    };
    // Pairs of cases stand on either side of each limit: 37 players may buy, but 37 plus a pending
    // purchase may not; two loans may take a third, but three may not; and so on. The last three
    // cases check the on-loan and restricted-club refusals and their wording.
    const refusal cases[] = {
        {"squad of 37 may buy", [&] { store->ownPlayerCount = 37; return otherId; }, pc::purchaseOffer, 0, nullptr},
        {"37 and a pending purchase may not",
         [&] {
             store->ownPlayerCount = 37;
             // The fourth matching player, so that the pending purchase is not for otherId.
             const int32_t id = worldPlayerWhere([&](const spiller& p) { return p.getClubId() > 0 && p.getClubId() != own; }, 3);
             store->addAction(newPurchaseApproach(own, id, clubOf(id), 100, 0, 0, 0, 0, 0, 0, 500, 0, season + 1, nullptr), false);
             return otherId;
         },
         pc::purchaseOffer, gfkSpActions::squadTooLarge, "Can't make approach. Max squad size is 38."},
        {"two loans may loan a third",
         [&] { loanApproaches(2 - store->countLoanedPlayers()); return otherId; }, pc::loanOffer, 0, nullptr},
        {"three loans may not",
         [&] { loanApproaches(3 - store->countLoanedPlayers()); return otherId; }, pc::loanOffer,
         gfkSpActions::tooManyLoans, "Max three players allowed on loan at the same time"},
        {"squad of 17 with two auctions is 15 left",
         [&] { listOthers(2); store->ownPlayerCount = 18; return ownId; }, pc::auctionListing,
         gfkSpActions::squadTooSmall, nullptr},
        {"squad of 19 with two auctions leaves 17",
         [&] { listOthers(2); store->ownPlayerCount = 19; return ownId; }, pc::auctionListing, 0, nullptr},
        {"three auctions before the squad check",
         [&] { listOthers(3); store->ownPlayerCount = 18; return ownId; }, pc::auctionListing,
         gfkSpActions::tooManyAuctions, "Max three players allowed up for auction at the same time"},
        {"the own listing being edited is not counted against itself",
         [&] {
             listOthers(2);
             // The own unsent listing for ownId itself. The auction dialog for ownId must not
             // count it as one of the open auctions.
             store->addAction(newAuctionListing(own, ownId, 300, 4, nullptr), false);
             store->ownPlayerCount = 20;
             return ownId;
         },
         pc::auctionListing, 0, nullptr},
        {"an open approach for the player",
         [&] {
             // A received purchase approach from the other club for ownId. An open approach blocks
             // listing the player for auction.
             store->generalActions = appendAction(store->generalActions,
                 received(newPurchaseApproach(otherClub, ownId, own, 900, 0, 0, 0, 0, 0, 0, 500, 0, season + 1, nullptr), 104, 9001));
             store->ownPlayerCount = 25;
             return ownId;
         },
         pc::auctionListing, gfkSpActions::openApproach, nullptr},
        {"a player on loan cannot be bought", [&] { return loaned; }, pc::purchaseOffer, gfkSpActions::onLoan, nullptr},
        {"but his transfer status can be set", [&] { return loaned; }, pc::transferStatus, 0, nullptr},
        {"a restricted club",
         [&] {
             // A received club notice from the other club to the own club. Its presence makes the
             // purchase dialog refuse with the restricted reason.
             qvAction* notice = newValueAction(at::clubNotice, otherClub, own);
             store->generalActions = appendAction(store->generalActions, received(notice, 104, 9100));
             return otherId;
         },
         pc::purchaseOffer, gfkSpActions::restricted, nullptr},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloads the world, so each case starts without the previous case's listings, approaches
        // or squad count. On the first pass this repeats the setup gtest already ran.
        SetUp();
        const int32_t id = c.setUp();
        ASSERT_GT(id, 0);
        gfkSpActions* page = open(id, c.code);
        ASSERT_NE(page, nullptr);
        // A dialog is blocked exactly when the case expects a refusal, and the reason must match.
        EXPECT_EQ(page->isBlocked(), c.reason != 0);
        EXPECT_EQ(page->getBlockReason(), c.reason);
        if (c.reason) {
            // A refused dialog offers nothing but Cancel.
            EXPECT_EQ(page->buttonCaptions(), strings{"Cancel"});
            if (c.text) {
                EXPECT_TRUE(harness::showsText(c.text));
            }
        }
        if (c.reason == gfkSpActions::restricted) {
            harness::saveScreenshot("squad_dialog_refused_restricted");
            const lag* club = nullptr;
            for (const lag* l = store->clubs; l; l = l->next)
                if (l->getId() == otherClub) club = l;
            ASSERT_NE(club, nullptr);
            // The restricted refusal names the club, as found in the club list by the id.
            EXPECT_TRUE(harness::showsText("You are not allowed to do any transfer negotiations with " + club->getName()));
        }
        if (c.reason == gfkSpActions::onLoan) {
            harness::saveScreenshot("squad_dialog_refused_on_loan");
            const spiller* p = store->shownPlayer.get();
            ASSERT_NE(p, nullptr);
            // The on-loan refusal names the player and the club he is on loan at.
            EXPECT_TRUE(harness::showsText("Can't make an approach to buy " + p->getFirstName() + " " + p->getLastName() +
                                           " because he is currently on loan at " + clubName(p->getClubId()) + "."));
        }
        if (c.reason == gfkSpActions::squadTooLarge) harness::saveScreenshot("squad_dialog_refused_squad");
        // Cancelling a refused dialog must leave the upload list as long as it was.
        if (c.reason) {
            const int before = countUploads();
            ASSERT_TRUE(harness::clickText("Cancel"));
            EXPECT_EQ(countUploads(), before);
        }
    }
}

// ---- What each dialog queues --------------------------------------------------------------------

TEST_F(playerDialogs, eachSingleStepDialogQueuesItsActionWithTheEditorsValues)
{
    // Transfer status: listed, asking price 750 (thousands), a comment.
    gfkSpActions* page = open(ownId, pc::transferStatus);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitle(), "Set transfer status");
    // Value 1 is the listed status, as the test comment above says.
    page->getStatusChooser()->selectByValue(1);
    page->getAmountEditor()->value = 750;
    harness::frame();
    page->getCommentEditor()->setText("Make an offer");
    harness::saveScreenshot("squad_dialog_transfer_status");
    ASSERT_TRUE(harness::clickText("Confirm"));
    auto listings = uploads(at::setTransferStatus);
    ASSERT_EQ(listings.size(), 1u);
    EXPECT_EQ(listings[0]->getPlayerId(), ownId);
    EXPECT_EQ(listings[0]->getClubId(), own);
    EXPECT_EQ(listings[0]->getTransferStatus(), 1);
    EXPECT_EQ(listings[0]->getAskingPrice(), 750);
    EXPECT_STREQ(listings[0]->getMessage(), "Make an offer");
    // The queued action must also encode for the server; has_value() is false when encoding fails.
    EXPECT_TRUE(listings[0]->encode(true).has_value());

    // "Unspecified" goes as 0; "Not for sale" hides the comment row, the comment still goes.
    page = open(ownId, pc::transferStatus);
    page->getCommentEditor()->setText("Keep");
    page->getStatusChooser()->selectByValue(3);
    // The editor's unspecified value is expected to go out as an asking price of 0.
    page->getAmountEditor()->value = numberEditor::unspecified;
    harness::frame();
    // The Comment label is gone under status 3, yet the check below shows the comment text is
    // still sent.
    EXPECT_FALSE(harness::showsText("Comment"));
    ASSERT_TRUE(harness::clickText("Confirm"));
    listings = uploads(at::setTransferStatus);
    // back() is the second transfer-status action; the first one, from the dialog above, stays
    // queued.
    ASSERT_FALSE(listings.empty());
    EXPECT_EQ(listings.back()->getAskingPrice(), 0);
    EXPECT_EQ(listings.back()->getTransferStatus(), 3);
    EXPECT_STREQ(listings.back()->getMessage(), "Keep");

    // Release.
    page = open(ownId, pc::releasePlayer);
    const spiller* p = store->shownPlayer;
    EXPECT_TRUE(harness::showsText("Are you sure you want to release " + p->getFirstName() + " " + p->getLastName() +
                                   " on a free transfer?"));
    harness::saveScreenshot("squad_dialog_release");
    ASSERT_TRUE(harness::clickText("Release Player"));
    ASSERT_EQ(uploads(at::releasePlayer).size(), 1u);
    // The release action carries the player's id as its value.
    EXPECT_EQ(uploads(at::releasePlayer)[0]->getValue(), ownId);

    // New contract: wage in tens of euro, fee in thousands, end season; then edited and withdrawn.
    page = open(ownId, pc::newContract);
    EXPECT_EQ(page->buttonCaptions(), (strings{"Make Offer", "Cancel"}));
    page->getWageEditor(0)->value = 1234;
    page->getSigningFeeEditor(0)->value = 50;
    page->getExpiryEditor(0)->value = season + 2;
    harness::frame();
    harness::saveScreenshot("squad_dialog_contract");
    ASSERT_TRUE(harness::clickText("Make Offer"));
    auto offers = uploads(at::offerOwnPlayerContract);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->getContractWage(0), 1234);
    EXPECT_EQ(offers[0]->getContractSigningFee(0), 50);
    EXPECT_EQ(offers[0]->getContractEndSeason(0), season + 2);
    // Reopened with no stamp or id, the dialog finds the own unsent contract offer itself. It
    // fills the editors from that offer, and the buttons switch to change and withdraw.
    page = open(ownId, pc::newContract);
    EXPECT_TRUE(page->isEditingOwnAction());
    EXPECT_EQ(page->buttonCaptions(), (strings{"Change Offer", "Withdraw Offer", "Cancel"}));
    EXPECT_EQ(page->getWageEditor(0)->value, 1234);
    page->getWageEditor(0)->value = 1500;
    ASSERT_TRUE(harness::clickText("Change Offer"));
    offers = uploads(at::offerOwnPlayerContract);
    // Still one offer: changing it replaces the queued action in place.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->getContractWage(0), 1500);
    open(ownId, pc::newContract);
    ASSERT_TRUE(harness::clickText("Withdraw Offer"));
    EXPECT_TRUE(uploads(at::offerOwnPlayerContract).empty());

    // Auction listing: starting bid and days; the own unsent listing is edited, then withdrawn.
    store->ownPlayerCount = 30;
    page = open(ownId, pc::auctionListing);
    ASSERT_FALSE(page->isBlocked());
    page->getAmountEditor()->value = 640;
    page->getDurationEditor()->value = 5;
    harness::frame();
    harness::saveScreenshot("squad_dialog_auction_listing");
    ASSERT_TRUE(harness::clickText("Put up for auction"));
    auto auctions = uploads(at::putUpForAuction);
    ASSERT_EQ(auctions.size(), 1u);
    EXPECT_EQ(auctions[0]->getAuctionAmount(), 640);
    EXPECT_EQ(auctions[0]->getAuctionDays(), 5);
    // Reopening finds the own unsent listing, as with the contract offer above.
    page = open(ownId, pc::auctionListing);
    ASSERT_FALSE(page->isBlocked());
    EXPECT_EQ(page->buttonCaptions(), (strings{"Edit auction listing", "Withdraw", "Cancel"}));
    EXPECT_EQ(page->getAmountEditor()->value, 640);
    page->getAmountEditor()->value = 700;
    ASSERT_TRUE(harness::clickText("Edit auction listing"));
    auctions = uploads(at::putUpForAuction);
    ASSERT_EQ(auctions.size(), 1u);
    EXPECT_EQ(auctions[0]->getAuctionAmount(), 700);
    open(ownId, pc::auctionListing);
    ASSERT_TRUE(harness::clickText("Withdraw"));
    EXPECT_TRUE(uploads(at::putUpForAuction).empty());

    // A stored message longer than the comment editor takes is cut to its 64 characters.
    const std::string longMessage(100, 'x');
    // A 100-character message on an unsent listing. Opening the dialog loads it into the comment
    // editor, which keeps only 64 characters.
    store->addAction(newAuctionListing(own, ownId, 300, 3, longMessage.c_str()), false);
    page = open(ownId, pc::auctionListing);
    ASSERT_NE(page->getCommentEditor()->getText(), nullptr);
    EXPECT_EQ(std::string(page->getCommentEditor()->getText()), longMessage.substr(0, 64));
    ASSERT_TRUE(harness::clickText("Withdraw"));

    // Free agent contract.
    spiller* free = store->loadPlayers(nullptr, true);
    ASSERT_NE(free, nullptr);
    const int32_t freeId = free->getId();
    store->freePlayers(free);
    page = open(freeId, pc::freeAgentContract);
    EXPECT_EQ(page->getTitle(), "Approach to sign " + store->shownPlayer->getFullName());
    harness::saveScreenshot("squad_dialog_free_agent");
    ASSERT_TRUE(harness::clickText("Make Offer"));
    ASSERT_EQ(uploads(at::offerFreePlayerContract).size(), 1u);
    EXPECT_EQ(uploads(at::offerFreePlayerContract)[0]->getPlayerId(), freeId);

    // Cheating report: both clubs named; after queueing the clubs and player are in the report.
    store->reportedFromClubId = otherClub;
    store->reportedToClubId = own;
    page = open(otherId, pc::reportCheating);
    EXPECT_TRUE(harness::showsText("Are you sure you want to report the transfer of " + store->shownPlayer->getFullName() +
                                   " from " + store->shownClub->getName() + " to " + store->ownClub->getName() +
                                   " as cheating?"));
    page->getCommentEditor()->setText("Far below value");
    harness::saveScreenshot("squad_dialog_report_cheating");
    ASSERT_TRUE(harness::clickText("Report cheating", 1));
    auto reports = uploads(at::reportCheating);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_NE(reports[0]->getCheatingReport(), nullptr);
    EXPECT_EQ(reports[0]->getCheatingReport()->getPlayerId(), otherId);
    EXPECT_EQ(reports[0]->getCheatingReport()->getFirstClub(), otherClub);
    EXPECT_EQ(reports[0]->getCheatingReport()->getSecondClub(), own);
    EXPECT_STREQ(reports[0]->getCheatingReport()->getMessage(), "Far below value");
    EXPECT_TRUE(reports[0]->encode(true).has_value());
    // A queued report marks the game as having changes not yet submitted.
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    // What waits for upload is written whole and read back as it was queued.
    std::vector<std::pair<int32_t, int32_t>> queued;
    for (const qvAction* a = store->uploadActions; a; a = a->next) queued.push_back({a->getType(), a->getPlayerId()});
    ASSERT_TRUE(store->writeUploadActions());
    freeActions(store->uploadActions);
    store->uploadActions = nullptr;
    ASSERT_TRUE(store->readUploadActions());
    std::vector<std::pair<int32_t, int32_t>> read;
    for (const qvAction* a = store->uploadActions; a; a = a->next) read.push_back({a->getType(), a->getPlayerId()});
    EXPECT_EQ(read, queued);
    // Two transfer-status actions remain, the first with its 750. The contract offer and both
    // auction listings were withdrawn, so the read-back list holds only what was not withdrawn.
    ASSERT_EQ(uploads(at::setTransferStatus).size(), 2u);
    EXPECT_EQ(uploads(at::setTransferStatus)[0]->getAskingPrice(), 750);
}

// ---- Negotiation states --------------------------------------------------------------------------

TEST_F(playerDialogs, theButtonsFollowTheNegotiationStateAndEachAnswerQueuesItsStep)
{
    // State 0: a new approach; "Make Offer" queues type 1 with the fee and the contract.
    gfkSpActions* page = open(otherId, pc::purchaseOffer);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getApproachState(), 0);
    EXPECT_EQ(page->buttonCaptions(), (strings{"Make Offer", "Cancel"}));
    page->getFeeEditor()->value = 300;
    harness::frame();
    harness::saveScreenshot("squad_dialog_purchase_new");
    ASSERT_TRUE(harness::clickText("Contract Negotiation"));
    harness::frame();
    harness::saveScreenshot("squad_dialog_purchase_contract_tab");
    // The wage the contract tab proposes by default. The test expects this value to go out with
    // the offer.
    const int32_t wage = page->getWageEditor(0)->value;
    ASSERT_TRUE(harness::clickText("Transfer Negotiation"));
    // Verdict 2 is the case where the player would not sign (see the skip in the next test); the
    // offer steps are then left out.
    if (page->getContractVerdict(0) != 2) {
        ASSERT_TRUE(harness::clickText("Make Offer"));
        auto approaches = uploads(at::approachToBuy);
        ASSERT_EQ(approaches.size(), 1u);
        EXPECT_EQ(approaches[0]->getPlayerId(), otherId);
        EXPECT_EQ(approaches[0]->getPlayerClubId(), otherClub);
        EXPECT_EQ(approaches[0]->getBidFee(), 300);
        EXPECT_EQ(approaches[0]->getContractWage(0), wage);
        EXPECT_EQ(approaches[0]->getNextSalePercent(), 0);

        // State 2: the own unsent approach: change or withdraw it.
        page = open(otherId, pc::purchaseOffer, 0, approaches[0]->getId());
        EXPECT_EQ(page->getApproachState(), 2);
        EXPECT_EQ(page->buttonCaptions(), (strings{"Change Offer", "Withdraw Offer", "Cancel"}));
        EXPECT_EQ(page->getFeeEditor()->value, 300);
        page->getFeeEditor()->value = 350;
        ASSERT_TRUE(harness::clickText("Change Offer"));
        approaches = uploads(at::approachToBuy);
        ASSERT_EQ(approaches.size(), 1u);
        EXPECT_EQ(approaches[0]->getBidFee(), 350);
        open(otherId, pc::purchaseOffer, 0, approaches[0]->getId());
        ASSERT_TRUE(harness::clickText("Withdraw Offer"));
        EXPECT_TRUE(uploads(at::approachToBuy).empty());
    }

    // State 1: another club's approach for an own player awaits the answer.
    qvAction* theirs = received(
        newPurchaseApproach(otherClub, ownId, own, 900, 255, 0, 0, 0, 0, 0, 5000, 10, season + 2, "Interested?"), 104, 501);
    store->generalActions = appendAction(store->generalActions, theirs);
    page = open(ownId, pc::purchaseOffer, 104, 501);
    EXPECT_EQ(page->getApproachState(), 1);
    EXPECT_EQ(page->getNegotiationStep(), 1);
    EXPECT_EQ(page->buttonCaptions(), (strings{"Accept", "Reject"}));
    EXPECT_EQ(page->getNextSaleEditor(), nullptr);   // 255: none
    EXPECT_TRUE(harness::showsText("Comment from " + clubName(otherClub) + ": Interested?"));
    harness::saveScreenshot("squad_dialog_purchase_offer_received");
    // Changing the fee from the offered 900 to 1200 turns Accept into Negotiate.
    page->getFeeEditor()->value = 1200;
    harness::frame();
    EXPECT_EQ(page->buttonCaptions(), (strings{"Negotiate", "Reject"}));
    ASSERT_TRUE(harness::clickText("Negotiate"));
    auto answers = uploads(at::answerApproachToBuy);
    ASSERT_EQ(answers.size(), 1u);
    // A counter-offer goes out as response kind 3 in round 1. It points back at the approach by id
    // 501 and stamp 104.
    EXPECT_EQ(answers[0]->getResponseKind(), 3);
    EXPECT_EQ(answers[0]->getResponseRound(), 1);
    EXPECT_EQ(answers[0]->getResponseApproachId(), 501);
    // Only the low 16 bits of the stamp are compared, which is enough for 104.
    EXPECT_EQ(uint16_t(answers[0]->getResponseStamp()), 104);
    EXPECT_EQ(answers[0]->getBidFee(), 1200);
    EXPECT_EQ(answers[0]->getPlayerId(), ownId);

    // State 3: the unsent answer is replaced, never doubled.
    page = open(ownId, pc::purchaseOffer, 0, answers[0]->getId());
    EXPECT_EQ(page->getApproachState(), 3);
    // Putting the fee back to the offered 900 restores Accept. Accepting replaces the
    // counter-offer with kind 1, and the list still holds one answer.
    page->getFeeEditor()->value = 900;
    harness::frame();
    ASSERT_EQ(page->buttonCaptions(), (strings{"Accept", "Reject"}));
    ASSERT_TRUE(harness::clickText("Accept"));
    answers = uploads(at::answerApproachToBuy);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->getResponseKind(), 1);
    // Each queued action is numbered first, so that getListIndex gives the position removeActionAt
    // takes. The answer is then dropped from the upload list.
    numberActions(store->uploadActions);
    store->uploadActions = removeActionAt(store->uploadActions, answers[0]->getListIndex(), false);

    // State 4 and 5: the own sent approach awaits the other club; after 88200 s it may be withdrawn.
    qvAction* mine = received(newLoanApproach(own, otherId, otherClub, 8, nullptr), 104, 601);
    store->generalActions = appendAction(store->generalActions, mine);
    page = open(otherId, pc::loanOffer, 104, 601);
    EXPECT_EQ(page->getApproachState(), 4);
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_EQ(page->buttonCaptions(), strings{"OK"});
    harness::saveScreenshot("squad_dialog_loan_waiting");
    // Moved 88201 s into the past on the server clock, one second beyond 88200, which turns the
    // approach into state 5 with Withdraw Offer.
    mine->setTime(int32_t(std::time(nullptr) - store->serverTimeOffset.load() - 88201));
    page = open(otherId, pc::loanOffer, 104, 601);
    EXPECT_EQ(page->getApproachState(), 5);
    EXPECT_EQ(page->buttonCaptions(), (strings{"OK", "Withdraw Offer"}));
    ASSERT_TRUE(harness::clickText("Withdraw Offer"));
    auto withdrawals = uploads(at::withdrawApproach);
    ASSERT_EQ(withdrawals.size(), 1u);
    ASSERT_NE(withdrawals[0]->getUpdate(), nullptr);
    EXPECT_EQ(withdrawals[0]->getUpdate()->getApproachId(), 601);
    EXPECT_EQ(uint16_t(withdrawals[0]->getUpdate()->getApproachStamp()), 104);
    EXPECT_EQ(withdrawals[0]->getPlayerId(), otherId);

    // State 7: the withdrawal waits to be sent.
    page = open(otherId, pc::loanOffer, 104, 601);
    EXPECT_EQ(page->getApproachState(), 7);
    EXPECT_EQ(page->buttonCaptions(), strings{"OK"});

    // State 6: a received final answer shows the result.
    store->gameInfo->setWeek(1);
    const int32_t other2 = worldPlayerWhere([&](const spiller& p) { return p.getClubId() > 0 && p.getClubId() != own; }, 5);
    qvAction* asked = received(newLoanApproach(own, other2, clubOf(other2), 6, nullptr), 104, 701);
    // The other club's final answer to approach 701: response kind 1 in round 1. It is opened by
    // its own id, 702.
    qvAction* accepted = received(newActionResponse(clubOf(other2), at::answerApproachToLoan, 701, 104, own, 1, 1, "Deal"), 104, 702);
    accepted->setResponsePlayer(other2, clubOf(other2));
    store->generalActions = appendAction(store->generalActions, asked);
    store->generalActions = appendAction(store->generalActions, accepted);
    page = open(other2, pc::loanOffer, 104, 702);
    EXPECT_EQ(page->getApproachState(), 6);
    EXPECT_EQ(page->buttonCaptions(), strings{"OK"});
    EXPECT_TRUE(harness::showsText("Accepted"));
    // The green box reaches past the word's end.
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* word = harness::findText(texts, "Accepted");
    ASSERT_NE(word, nullptr);
    // A pixel 4 past the drawn end of "Accepted" and 5 above its baseline must still be the green
    // box: green above both red and blue by more than 40.
    const harness::rgba past = harness::pagePixel(word->pageX + int(measureText("Accepted", word->font)) + 4, word->pageY - 5);
    EXPECT_TRUE(past.g > past.r + 40 && past.g > past.b + 40) << int(past.r) << "," << int(past.g) << "," << int(past.b);
    EXPECT_EQ(page->getLoanEditor()->value, 6);
    harness::saveScreenshot("squad_dialog_loan_accepted");
}

// Choosing a payment type from the chooser adds its editor. Next sale starts at 25 percent, and
// the appearance fee comes with a default of 10 appearances.
TEST_F(playerDialogs, additionalPaymentsAreAddedCappedAndSentWithTheOffer)
{
    gfkSpActions* page = open(otherId, pc::purchaseOffer);
    ASSERT_NE(page->getPaymentChooser(), nullptr);
    page->getPaymentChooser()->openList();
    harness::frame();
    ASSERT_TRUE(harness::clickText("Percentage of Next Sale"));
    ASSERT_NE(page->getNextSaleEditor(), nullptr);
    EXPECT_EQ(page->getNextSaleEditor()->value, 25);
    page->getPaymentChooser()->openList();
    harness::frame();
    ASSERT_TRUE(harness::clickText("Fee After League Appearances"));
    ASSERT_NE(page->getAddOnFeeEditor(), nullptr);
    // The add-on fee is capped at 1000 up to a fee of 2000, at half the fee above it.
    for (const auto& c : {std::pair<int, int>{2000, 1000}, {5000, 2500}}) {
        page->getFeeEditor()->value = c.first;
        harness::frame();
        EXPECT_EQ(page->getAddOnFeeEditor()->getMaximum(), c.second);
    }
    page->getFeeEditor()->value = 2000;
    // 1500 is above the 1000 cap for a fee of 2000. After a frame the editor holds 1000, which is
    // what goes with the offer.
    page->getAddOnFeeEditor()->value = 1500;
    harness::frame();
    EXPECT_EQ(page->getAddOnFeeEditor()->value, 1000);
    harness::saveScreenshot("squad_dialog_purchase_add_ons");
    if (page->getContractVerdict(0) == 2) GTEST_SKIP() << "the player would not sign";
    ASSERT_TRUE(harness::clickText("Make Offer"));
    auto approaches = uploads(at::approachToBuy);
    ASSERT_EQ(approaches.size(), 1u);
    EXPECT_EQ(approaches[0]->getNextSalePercent(), 25);
    EXPECT_EQ(approaches[0]->getAddOnAppearances(), 10);
    EXPECT_EQ(approaches[0]->getAddOnFee(), 1000);
    EXPECT_EQ(approaches[0]->getBidFee(), 2000);
    EXPECT_TRUE(approaches[0]->encode(true).has_value());
}

TEST_F(playerDialogs, aSellerAnsweringAnExchangeSeesAContractTabPerPlayerAndTheUnseenAnswerIsMarkedSeen)
{
    // The first two players of the other club who are not on loan. Returning true once both are
    // found ends the file walk.
    int32_t swap[2] = {0, 0};
    int n = 0;
    const int32_t sold = ownId;
    worldPlayerWhere([&](const spiller& p) {
        if (p.getClubId() == otherClub && n < 2 && !p.isOnLoan()) swap[n++] = p.getId();
        return n == 2;
    });
    ASSERT_EQ(n, 2);
    // The other club's approach for the own player, with the two players offered in exchange.
    qvAction* theirs = received(newPurchaseApproach(otherClub, sold, own, 400, 0, swap[0], swap[1], 0, 0, 0, 5000, 0,
                                                    season + 2, nullptr),
                                104, 521);
    store->generalActions = appendAction(store->generalActions, theirs);
    // Counted before opening, so that the drop by one after opening shows the dialog marked the
    // unread approach as read.
    store->recountPendingActions(nullptr);
    const int32_t pending = store->pendingCount;
    gfkSpActions* page = open(sold, pc::purchaseOffer, 104, 521);
    ASSERT_FALSE(page->isBlocked());
    EXPECT_TRUE(theirs->isRead());
    EXPECT_EQ(store->pendingCount, pending - 1);
    const strings tabs = page->tabCaptions();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], "Transfer Negotiation");
    // The second tab ends in " Contract", nine characters. There is one contract tab for each
    // player coming in, next to the transfer tab.
    EXPECT_EQ(tabs[1].substr(tabs[1].size() - 9), " Contract");
    harness::saveScreenshot("squad_dialog_purchase_exchange_offer");
    ASSERT_TRUE(harness::clickText(tabs[2]));
    EXPECT_EQ(page->getSelectedTab(), 2);
    harness::frame();
    harness::saveScreenshot("squad_dialog_purchase_exchange_contract");
    // Accepting answers with a contract for each player coming in.
    ASSERT_TRUE(harness::clickText("Transfer Negotiation"));
    // Accept shows only when the players coming in would sign; otherwise the test stops here.
    if (page->buttonCaptions().front() != "Accept") GTEST_SKIP() << "a player coming in would not sign";
    ASSERT_TRUE(harness::clickText("Accept"));
    auto answers = uploads(at::answerApproachToBuy);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0]->getResponse(), nullptr);
    // Accepting an exchange answers with one contract for each of the two incoming players.
    EXPECT_EQ(answers[0]->getResponse()->countContracts(), 2);
}

TEST_F(playerDialogs, aStaleOfferIsJudgedOnTheServersClock)
{
    // The local clock runs a day ahead of the server's: an offer the server stamped an hour ago
    // is fresh, though more than 88200 s lie between its time and the local clock.
    store->serverTimeOffset = 86400;
    qvAction* mine = received(newLoanApproach(own, otherId, otherClub, 8, nullptr), 104, 611, std::time(nullptr) - 3600);
    store->generalActions = appendAction(store->generalActions, mine);
    gfkSpActions* page = open(otherId, pc::loanOffer, 104, 611);
    EXPECT_EQ(page->getApproachState(), 4);
    // Put back to 0 before the test ends.
    store->serverTimeOffset = 0;
}

TEST_F(playerDialogs, aChangedOfferCannotBeSentAfterTheEighthStep)
{
    // The other club's loan approach for ownId, then its counter-offer (kind 3) in round 8 with an
    // eight-week loan attached.
    qvAction* theirs = received(newLoanApproach(otherClub, ownId, own, 8, nullptr), 104, 801);
    store->generalActions = appendAction(store->generalActions, theirs);
    qvAction* counter = received(newActionResponse(otherClub, at::answerApproachToLoan, 801, 104, own, 3, 8, nullptr), 104, 802);
    counter->setResponsePlayer(ownId, own);
    counter->attachApproachToLoan(8);
    store->generalActions = appendAction(store->generalActions, counter);
    store->gameInfo->setWeek(1);
    gfkSpActions* page = open(ownId, pc::loanOffer, 104, 802);
    EXPECT_EQ(page->getApproachState(), 1);
    EXPECT_EQ(page->buttonCaptions(), (strings{"Accept", "Reject"}));
    page->getLoanEditor()->value = 4;
    harness::frame();
    // Changing the loan to 4 weeks would need a counter in round 9, so only Reject remains. Reject
    // goes out as kind 2 in round 9.
    EXPECT_EQ(page->buttonCaptions(), strings{"Reject"});
    ASSERT_TRUE(harness::clickText("Reject"));
    auto answers = uploads(at::answerApproachToLoan);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->getResponseKind(), 2);
    EXPECT_EQ(answers[0]->getResponseRound(), 9);
}

TEST_F(playerDialogs, theLoanPeriodNeverRunsPastTheSeason)
{
    const int32_t perSeason = store->gameInfo->getWeeksPerSeason();
    // With the week at perSeason - left, the loan's default and maximum must fit the weeks left.
    // Even 40 typed in clamps down to them, for example to at most 3 with three weeks left.
    for (int32_t left : {3, 10, 30}) {
        SCOPED_TRACE(left);
        SetUp();
        store->gameInfo->setWeek(perSeason - left);
        gfkSpActions* page = open(otherId, pc::loanOffer);
        ASSERT_NE(page->getLoanEditor(), nullptr);
        EXPECT_LE(page->getLoanEditor()->value, left);
        EXPECT_LE(page->getLoanEditor()->getMaximum(), left);
        page->getLoanEditor()->value = 40;
        page->getLoanEditor()->clampValue();
        EXPECT_LE(page->getLoanEditor()->value, left);
        if (left == 10) harness::saveScreenshot("squad_dialog_loan_new");
    }
}

// ---- Negotiation look ------------------------------------------------------------------------------

TEST_F(playerDialogs, theNegotiationTabsAreTheAreasTabStripWithTheSelectedTabMarked)
{
    gfkSpActions* page = open(otherId, pc::purchaseOffer);
    ASSERT_NE(page, nullptr);
    const int contentWidth = page->contentWidth;
    // Finds a strip item by its caption, or null.
    auto tabOf = [](const std::vector<formItemView>& items, const std::string& caption) -> const formItemView* {
        for (const formItemView& v : items)
            if (v.caption == caption) return &v;
        return nullptr;
    };
    // The strip spans the page less 4 pixels and ends right above the panel (its top at 102).
    std::vector<formItemView> items = harness::itemsOfFrame();
    const formItemView* transfer = tabOf(items, "Transfer Negotiation");
    const formItemView* contract = tabOf(items, "Contract Negotiation");
    ASSERT_TRUE(transfer && contract) << "the tabs are the strip's";
    EXPECT_EQ(transfer->x, 51);
    // The last tab ends one pixel past the strip's width. With a content width of 700, the
    // transfer tab starts at 51 and the contract tab ends at 51 + 696 + 1 = 748.
    EXPECT_EQ(contract->x + contract->width, 51 + contentWidth - 4 + 1);   // the last tab takes a pixel more
    EXPECT_EQ(transfer->top + transfer->height, 102);
    EXPECT_EQ(contract->top, transfer->top);
    // The selected tab's label is dark on its lit tab, the other's white.
    auto labelLevel = [](const std::string& caption) {
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        const harness::shownText* t = harness::findText(texts, caption);
        return t ? t->colour[0] + t->colour[1] + t->colour[2] : -1.0f;
    };
    // The mouse is moved off the tabs, so that hovering does not change a label's colour.
    harness::mouseMove(0, 0);
    EXPECT_LT(labelLevel("Transfer Negotiation"), 1.0f);
    EXPECT_GT(labelLevel("Contract Negotiation"), 2.0f);
    ASSERT_TRUE(harness::clickText("Contract Negotiation"));
    harness::mouseMove(0, 0);
    EXPECT_EQ(page->getSelectedTab(), 1);
    EXPECT_GT(labelLevel("Transfer Negotiation"), 2.0f);
    EXPECT_LT(labelLevel("Contract Negotiation"), 1.0f);
    EXPECT_TRUE(harness::showsText("Weekly Wage"));
}

TEST_F(playerDialogs, anOffersTitleAndCommentReadInTheOfferingClubsColours)
{
    // A club whose kit colour reads on its own colour, and one where it does not (ids: each case
    // loads the world afresh); the generated world has both.
    int32_t reads = 0, clashes = 0;
    // The first club, other than the own club, whose kit colour reaches the minimum contrast on
    // its drawn colour, and the first one whose kit colour does not.
    for (const lag* c = store->clubs; c; c = c->next) {
        if (c->getId() == own) continue;
        const bool ok = contrastRatio(kitColourOf(c), drawnClubColour(c->getColourIndex())) >= minimumTextContrast;
        if (ok && !reads) reads = c->getId();
        if (!ok && !clashes) clashes = c->getId();
    }
    ASSERT_GT(reads, 0);
    ASSERT_GT(clashes, 0) << "the world has no club whose kit colour vanishes on its colour";
    // Each club's approach gets a new id, 531 and then 532. Both are stamped 104 on a world
    // reloaded by SetUp.
    int32_t id = 530;
    for (const int32_t clubId : {reads, clashes}) {
        SetUp();
        const lag* club = nullptr;
        for (const lag* c = store->clubs; c; c = c->next)
            if (c->getId() == clubId) club = c;
        ASSERT_NE(club, nullptr);
        SCOPED_TRACE(club->getName());
        const std::string message = "Interested?";
        qvAction* approach = newPurchaseApproach(club->getId(), ownId, own, 900, 255, 0, 0, 0, 0, 0, 5000, 10,
                                                 season + 2, message.c_str());
        store->generalActions = appendAction(store->generalActions, received(approach, 104, ++id));
        gfkSpActions* page = open(ownId, pc::purchaseOffer, 104, id);
        ASSERT_NE(page, nullptr);
        const rgbColour band = drawnClubColour(club->getColourIndex());
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        auto colourOf = [](const harness::shownText& t) {
            // Colour components from 0 to 1 are turned into bytes by rounding; for example 0.5
            // gives 128.
            auto c = [&](int i) { return int(t.colour[i] * 255 + 0.5f); };
            return rgbColour{c(0), c(1), c(2)};
        };
        // The title on the offering club's header: in its kit colour where that reads.
        const harness::shownText* title = harness::findText(texts, "Transfer offer from " + club->getName());
        ASSERT_NE(title, nullptr);
        // The title must read on the club's band in either case, but it is in the kit colour only
        // for the club whose kit colour reads.
        EXPECT_GE(contrastRatio(colourOf(*title), band), minimumTextContrast);
        if (clubId == reads) {
            EXPECT_EQ(colourOf(*title), kitColourOf(club));
        }
        // The comment on a band in the club's colour, readable on it.
        const harness::shownText* comment =
            harness::findText(texts, "Comment from " + club->getName() + ": " + message);
        ASSERT_NE(comment, nullptr);
        EXPECT_GE(contrastRatio(colourOf(*comment), band), minimumTextContrast);
        // The pixel 2 left of the comment and 5 above its baseline must be exactly the club's band
        // colour.
        const harness::rgba behind = harness::pagePixel(comment->pageX - 2, comment->pageY - 5);
        EXPECT_EQ((rgbColour{behind.r, behind.g, behind.b}), band);
        harness::saveScreenshot(clubId == reads ? "squad_dialog_purchase_offer_colours"
                                              : "squad_dialog_purchase_offer_clashing_colours");
    }
}

// ---- Exchange players ------------------------------------------------------------------------------

TEST_F(playerDialogs, anExchangePlayersNameLightsAndOpensHisPageAndBackKeepsTheTerms)
{
    // The ratings page is opened first, and then the dialog over it.
    store->showPlayer(ownId);
    harness::openPage(pc::playerRatings);
    gfkSpActions* page = open(otherId, pc::purchaseOffer);
    ASSERT_NE(page, nullptr);
    page->getFeeEditor()->value = 420;
    const spiller* swap = nullptr;
    for (const spiller* p = store->ownPlayers; p && !swap; p = p->next)
        if (p->getId() != ownId) swap = p;
    ASSERT_NE(swap, nullptr);
    const int32_t swapId = swap->getId();
    const std::string name = swap->getFirstName() + " " + swap->getLastName();
    // Adds the swap player directly, standing in for a pick on the exchange page.
    page->addExchangePlayer(swapId);   // as the router does on coming back from the exchange page
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* line = harness::findText(texts, name);
    ASSERT_NE(line, nullptr);
    const harness::shownText* caption = harness::findText(texts, "Exchange Players");
    ASSERT_NE(caption, nullptr);

    // Under the mouse the name lights (left of its first letter), and so does the add icon.
    auto level = [](const harness::rgba& p) { return p.r + p.g + p.b; };
    const int litX = line->pageX - 1, litY = line->pageY - 6;
    const int iconX = 50 + 143 + 8, iconY = caption->pageY - 5;   // the icon's middle, in the row
    // The mouse is moved far from the name and icon, so that both are drawn unlit as the baseline.
    harness::mouseMove(700, 600);
    harness::frame();
    const int nameDark = level(harness::pagePixel(litX, litY));
    const int iconDark = level(harness::pagePixel(iconX + 4, iconY));
    harness::mouseMove(line->pageX + 10, line->pageY - 5);
    harness::frame();
    EXPECT_GT(level(harness::pagePixel(litX, litY)), nameDark);
    harness::saveScreenshot("squad_dialog_purchase_exchange_hover");
    harness::mouseMove(iconX, iconY);
    harness::frame();
    EXPECT_GT(level(harness::pagePixel(iconX + 4, iconY)), iconDark);

    // A click on the name shows his page; back, the dialog holds its terms and the swap.
    ASSERT_TRUE(harness::clickText(name));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    ASSERT_NE(store->shownPlayer, nullptr);
    EXPECT_EQ(store->shownPlayer->getId(), swapId);
    EXPECT_EQ(routePage(pc::back), pc::purchaseOffer);
    page = dynamic_cast<gfkSpActions*>(appState.page);
    ASSERT_NE(page, nullptr);
    harness::frame();
    EXPECT_EQ(store->shownPlayer->getId(), otherId);
    EXPECT_EQ(page->getFeeEditor()->value, 420);
    EXPECT_EQ(page->getExchangePlayerId(0), swapId);
    EXPECT_TRUE(harness::showsText(name));
}

// ---- History ---------------------------------------------------------------------------------------

TEST_F(playerDialogs, theTermsSurviveATripToTheExchangePageAndThePickIsAdded)
{
    store->showPlayer(ownId);
    harness::openPage(pc::playerRatings);
    gfkSpActions* page = open(otherId, pc::purchaseOffer);
    ASSERT_NE(page, nullptr);
    page->getFeeEditor()->value = 420;
    page->getCommentEditor()->setText("With a swap");
    harness::frame();
    // A round trip through the exchange page. The dialog that comes back must keep the fee and the
    // comment.
    EXPECT_EQ(routePage(pc::exchangePlayers), pc::exchangePlayers);
    EXPECT_EQ(routePage(pc::back), pc::purchaseOffer);
    page = dynamic_cast<gfkSpActions*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFeeEditor()->value, 420);
    ASSERT_NE(page->getCommentEditor()->getText(), nullptr);
    EXPECT_STREQ(page->getCommentEditor()->getText(), "With a swap");
    // Three picks fill the slots; a fourth finds none and is dropped.
    int32_t picks[4];
    int n = 0;
    for (const spiller* p = store->ownPlayers; p && n < 4; p = p->next) picks[n++] = p->getId();
    ASSERT_EQ(n, 4);
    for (int32_t id : picks) page->addExchangePlayer(id);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->getExchangePlayerId(i), picks[i]);
    harness::frame();
    harness::saveScreenshot("squad_dialog_purchase_exchange");
}

// ---- Auction bids ----------------------------------------------------------------------------------

TEST_F(playerDialogs, theBidStartsTenAboveTheMinimumWithItsPresetsAndTheLateFee)
{
    store->updateCommitments();
    // Funds over 2000 keep the bid clear of the no-funds refusal.
    ASSERT_GT(store->getAvailableFunds(), 2000) << "the world's club cannot bid";
    qvAction* listing = received(newAuctionListing(otherClub, otherId, 500, 3, nullptr), 104, 901);
    store->auctionActions = appendAction(store->auctionActions, listing);
    gfkSpActions* page = open(otherId, pc::auctionBid, 104, 901);
    ASSERT_NE(page, nullptr);
    if (page->getContractVerdict(0) == 2) GTEST_SKIP() << "the world's board limit is below the wage demand";
    // A minimum of 500 gives a starting bid of 510, ten above it.
    EXPECT_EQ(page->getAmountEditor()->value, 510);
    comboBox* presets = page->getAmountEditor()->getChooser();
    ASSERT_NE(presets, nullptr);
    strings shown;
    for (int i = 0; i < presets->getItemCount(); ++i) shown.push_back(presets->getItemText(i));
    // The expected presets are 1.1, 1.25, 1.5, 1.75, 2 and 3 times the 510 start, in thousands of
    // euro. Halves fall away, so 637.5 shows as 637 000.
    EXPECT_EQ(shown, (strings{" 561 000", " 637 000", " 765 000", " 892 000", " 1 020 000", " 1 530 000"}));
    EXPECT_EQ(page->buttonCaptions(), (strings{"Place bid", "Cancel"}));
    EXPECT_TRUE(harness::showsText("There have been no bids so far. Minimum bid is 500 000 euro."));
    harness::saveScreenshot("squad_dialog_auction_bid");
    ASSERT_TRUE(harness::clickText("Place bid"));
    auto bids = uploads(at::auctionBid);
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]->getAuctionAmount(), 510);
    ASSERT_NE(bids[0]->getBid(), nullptr);
    EXPECT_EQ(bids[0]->getBid()->getAuctionId(), 901);
    EXPECT_EQ(bids[0]->getBid()->getAuctionStamp(), 104);

    // Editing the own unsent bid counts its amount back into the funds it is checked against.
    lowerFundsTo(10);
    page = open(otherId, pc::auctionBid, 104, 901);
    EXPECT_FALSE(page->isBlocked());
    EXPECT_TRUE(page->isEditingOwnAction());
    EXPECT_EQ(page->buttonCaptions(), (strings{"Change Bid", "Withdraw", "Cancel"}));
}

TEST_F(playerDialogs, theLateFeeEndAndWageLimitOfAnAuction)
{
    // The page reads the clock itself, so the cases keep clear of the fee's steps (those are
    // checked to the second on the fee function): a slow run must not cross one.
    const int64_t now = std::time(nullptr) - store->serverTimeOffset.load();
    struct lateCase {
        int64_t secondsLeft;
        int32_t percent;
        bool ended;
    } cases[] = {{600, 75, false}, {2400, 50, false}, {100000, 0, false}, {-60, 0, true}};
    int32_t id = 950;
    for (const lateCase& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        qvAction* listing = newAuctionListing(otherClub, otherId, 500, 2, nullptr);
        listing->setTurnStamp(104);
        listing->setId(++id);
        listing->setSubmitted(true);
        // The listing starts two days back by the number of seconds left, so its two-day auction
        // ends that many seconds from now. For example, 600 gives an end ten minutes away.
        listing->setTime(int32_t(now + c.secondsLeft - 2 * 86400));
        store->auctionActions = appendAction(store->auctionActions, listing);
        gfkSpActions* page = open(otherId, pc::auctionBid, 104, id);
        EXPECT_EQ(page->isBlocked(), c.ended);
        if (c.ended) {
            EXPECT_EQ(page->getBlockReason(), gfkSpActions::biddingEnded);
            EXPECT_TRUE(harness::showsText("Bidding has ended on this player"));
            harness::saveScreenshot("squad_dialog_auction_ended");
        } else {
            EXPECT_EQ(page->getLateFeePercent(), c.percent);
        }
        if (c.secondsLeft == 600) {
            EXPECT_TRUE(harness::showsText("Time left before auction ends: Ending soon"));
        }
    }
    // Funds below the minimum bid.
    lowerFundsTo(509);
    // Id 952 is the listing with 2400 s left. With funds of 509 it is refused for funds.
    gfkSpActions* page = open(otherId, pc::auctionBid, 104, 952);
    EXPECT_EQ(page->getBlockReason(), gfkSpActions::noFunds);
    EXPECT_TRUE(harness::showsText("You don't have enough transfer funds to bid on this player."));
    harness::saveScreenshot("squad_dialog_auction_no_funds");
    SetUp();
    // A listing sent now runs its full two days and has no late fee. Funds of 510 just cover the
    // 510 starting bid, and 509 do not.
    store->auctionActions = appendAction(store->auctionActions, received(newAuctionListing(otherClub, otherId, 500, 2, nullptr), 104, 960));
    lowerFundsTo(510);
    page = open(otherId, pc::auctionBid, 104, 960);
    EXPECT_FALSE(page->isBlocked());
    SetUp();
    store->auctionActions = appendAction(store->auctionActions, received(newAuctionListing(otherClub, otherId, 500, 2, nullptr), 104, 961));
    lowerFundsTo(509);
    page = open(otherId, pc::auctionBid, 104, 961);
    EXPECT_EQ(page->getBlockReason(), gfkSpActions::noFunds);

    // A player whose wage demand is above the board's limit cannot be bid on. The world's
    // demands all lie within its boards' limits; without its league the board allows no wage.
    SetUp();
    // Takes each competition out of the list in turn and asks for the own club's wage limit
    // without it. Each one is put back before the next is tried. The first whose absence brings
    // the limit to 0 is the own league, and the loop stops there.
    turnering* head = store->competitions.get();
    turnering* league = nullptr;
    turnering* before = nullptr;
    for (turnering *prev = nullptr, *t = head; t && !league; prev = t, t = t->next) {
        if (prev) prev->next = t->next;
        // The head is relinked only to skip the first competition; for later ones the list keeps
        // its head and prev->next skips the competition.
        store->competitions.relink(prev ? head : t->next);
        if (getMaxWageAllowed(store->ownClub, store->competitions) == 0) {
            league = t;
            before = prev;
        }
        if (prev) prev->next = t;
        store->competitions.relink(head);
    }
    // The league found is now taken out for good, so every wage demand is above the board's limit
    // of 0.
    if (league) {
        if (before)
            before->next = league->next;
        else
            store->competitions.relink(league->next);
    }
    ASSERT_NE(league, nullptr);
    const int32_t dear = otherId;
    const int32_t cheap = worldPlayerWhere([&](const spiller& p) {
        return p.getClubId() > 0 && p.getClubId() != own && !p.isOnLoan() && p.getId() != dear;
    });
    ASSERT_GT(cheap, 0);
    // Both listings have a minimum of 100. Without the league, the first player's demand shows the
    // wage-limit refusal with only Cancel.
    store->auctionActions = appendAction(store->auctionActions, received(newAuctionListing(clubOf(dear), dear, 100, 3, nullptr), 104, 970));
    store->auctionActions = appendAction(store->auctionActions, received(newAuctionListing(clubOf(cheap), cheap, 100, 3, nullptr), 104, 971));
    page = open(dear, pc::auctionBid, 104, 970);
    EXPECT_EQ(page->buttonCaptions(), strings{"Cancel"});
    EXPECT_TRUE(harness::showsText(store->shownPlayer->getFullName() + "'s wage demands exceed the board's limits"));
    harness::saveScreenshot("squad_dialog_auction_wage_limit");
    // Back in its league, the board allows the cheap player's demand.
    league->next = store->competitions.get();
    store->competitions.relink(league);
    page = open(cheap, pc::auctionBid, 104, 971);
    EXPECT_EQ(page->buttonCaptions(), (strings{"Place bid", "Cancel"}));
}
}  // namespace
