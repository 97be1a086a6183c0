// The background action sync against the local game server: the scheduler on a stepped clock,
// the merge with its stamp markers and checksum, the resync, uploads in batches and pieces, the
// server's fault switches, records the client cannot read, and stopping a worker while the store
// goes. Also built alone with ThreadSanitizer (QV_TSAN), so nothing here opens a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "platform/platform.h"
#include "store/actionSync.h"
#include "store/dataTransfer.h"
#include "store/minne.h"
#include "mprLocalServer.h"

namespace {

constexpr int32_t game = 1;
constexpr int32_t ownClub = 1;
constexpr int32_t otherClub = 2;

// A store logged in to game 1 of the server as the manager of a club: its game info and own club
// read from the server's game folder, nothing else loaded.
std::unique_ptr<minne> storeFor(const mprTest::localGameServer& server, int32_t club = ownClub)
{
    auto store = std::make_unique<minne>();
    store->setLogin("manager", "manager1", game);
    store->gameInfo.reset(new gameInfo);
    store->gameInfo->setFolder(server.stateFolder() + "/games/G1/", true);
    EXPECT_TRUE(store->gameInfo->load());
    store->ownClub.reset(readClubRecord(store->gameInfo->getClubFilePath(), club));
    EXPECT_TRUE(store->ownClub);
    return store;
}

// Waits (bounded) until the store's worker has finished.
bool settle(minne& store)
{
    for (int waited = 0; waited < 20000 && store.syncBusy.load(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !store.syncBusy.load();
}

// One periodic run as the scheduler makes it, waited for and merged.
void syncOnce(minne& store)
{
    store.syncStartedAt = -1;
    pollActionSync(&store, false);
    ASSERT_TRUE(settle(store));
    mergeReceivedActions(store);
}

// Uploads actions as the manager of another club (the store is only used for the parameters).
int32_t uploadAs(minne& store, const std::vector<qvAction*>& made, int32_t* sent = nullptr)
{
    std::vector<std::string> texts;
    for (qvAction* a : made) {
        texts.push_back(uploadTextOf(*a));
        EXPECT_FALSE(texts.back().empty()) << "type " << a->getType();
        delete a;
    }
    int32_t count = 0;
    const int32_t result = uploadActions(newSyncParameters(store), texts, count);
    if (sent) *sent = count;
    return result;
}

int32_t countAll(const minne& s)
{
    return countActions(s.generalActions) + countActions(s.auctionActions) + countActions(s.listingActions);
}

int32_t stampOf(const minne& s) { return s.gameInfo->getSeason() * 100 + s.gameInfo->getWeek(); }

// A server whose games hold only the actions their managers upload (no world market), so that
// a test counts what it uploads.
mprTest::serverSettings withoutMarket(std::vector<std::string> faults = {})
{
    mprTest::serverSettings settings;
    settings.faults = std::move(faults);
    settings.options = {"--no-market"};
    return settings;
}

class actionSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::string(QV_TEST_WORK_DIR) + "/gameserver/action-sync/actions", ignored);
        server = std::make_unique<mprTest::localGameServer>("action-sync", withoutMarket());
        ASSERT_TRUE(server->isReady());
        platform::useTestClock(true, 50000);
    }
    void TearDown() override
    {
        platform::useTestClock(false);
        server.reset();
    }
    std::unique_ptr<mprTest::localGameServer> server;
};

TEST_F(actionSyncTest, firstPollAtOnceThenEveryIntervalOnTheClock)
{
    auto store = storeFor(*server);
    pollActionSync(store.get(), true);   // nothing in login mode
    EXPECT_EQ(store->syncCount, 0);

    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, 1);
    EXPECT_EQ(store->syncStartedAt, 50000);
    ASSERT_TRUE(settle(*store));
    EXPECT_EQ(store->syncResult.load(), syncCode::ok);

    platform::advanceTestClock(1000);
    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, 1);
    platform::advanceTestClock(189000);   // 190,000 ms after the start: not yet beyond
    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, 1);
    platform::advanceTestClock(1);
    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, 2);
    EXPECT_EQ(store->syncStartedAt, 50000 + 190001);
    ASSERT_TRUE(settle(*store));

    // Switched off (a submit or the login road runs its own), nothing starts however late.
    store->syncEnabled = false;
    platform::advanceTestClock(400000);
    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, 2);
}

TEST_F(actionSyncTest, downloadSortsByTypeStampsByMarkerAndFlagsWhatConcernsTheManager)
{
    auto other = storeFor(*server, otherClub);
    auto store = storeFor(*server);
    const int32_t week = store->gameInfo->getWeek(), season = store->gameInfo->getSeason();
    // The own club's release comes back to it alone; the other club's listing and its request
    // for a friendly with the own club come to it too.
    ASSERT_EQ(uploadAs(*store, {newValueAction(actionType::releasePlayer, ownClub, 502)}), syncCode::ok);
    ASSERT_EQ(uploadAs(*other, {newTransferListing(otherClub, 501, 1, 700, "For sale"),
                                newFriendlyRequest(otherClub, week + 1, season, 1, ownClub)}),
              syncCode::ok);

    store->syncCount = 1;   // the login's first run asks with mode 2
    runSyncHere(*store);
    EXPECT_EQ(store->syncResult.load(), syncCode::ok);
    EXPECT_TRUE(store->syncEnabled);
    mergeReceivedActions(*store);
    ASSERT_EQ(countActions(store->listingActions), 1);
    ASSERT_EQ(countActions(store->generalActions), 2);
    EXPECT_EQ(store->syncState, syncStates::inStep);
    // Every action after the marker carries its stamp; the marker itself is never stored.
    for (const qvAction* a = store->generalActions; a; a = a->next) {
        EXPECT_EQ(a->getTurnStamp(), stampOf(*store));
        EXPECT_NE(a->getType(), actionType::downloadMarker);
        EXPECT_TRUE(a->isSubmitted());
    }
    // The friendly request of another club needs the manager's answer; the own release does not.
    const qvAction* release = store->generalActions;
    const qvAction* friendly = release->next;
    ASSERT_EQ(release->getClubId(), ownClub);
    ASSERT_EQ(friendly->getType(), actionType::requestFriendly);
    EXPECT_EQ(friendly->getClubId(), otherClub);
    EXPECT_FALSE(friendly->isRead());
    EXPECT_TRUE(release->isRead());
    EXPECT_EQ(store->pendingFriendlyCount, 1);
    EXPECT_EQ(store->lastActionStamp, stampOf(*store));
    EXPECT_EQ(store->lastActionId, friendly->getId());

    // The next run asks only for what is newer: nothing comes twice.
    ASSERT_EQ(uploadAs(*other, {newTransferListing(otherClub, 503, 1, 900, nullptr)}), syncCode::ok);
    syncOnce(*store);
    EXPECT_EQ(countAll(*store), 4);
    EXPECT_EQ(store->syncState, syncStates::inStep);
}

// The auction listing of a club among the store's auction actions.
const qvAction* auctionOf(const minne& store, int32_t club)
{
    for (const qvAction* a = store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::putUpForAuction && a->getClubId() == club) return a;
    return nullptr;
}

const qvAction* bidBy(const minne& store, int32_t club)
{
    for (const qvAction* a = store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::auctionBid && a->getClubId() == club) return a;
    return nullptr;
}

TEST_F(actionSyncTest, aNewBidOnTheOwnAuctionNeedsTheManagerBeingOutbidElsewhereDoesNot)
{
    constexpr int32_t thirdClub = 3;
    auto other = storeFor(*server, otherClub);
    auto third = storeFor(*server, thirdClub);
    auto store = storeFor(*server);
    ASSERT_EQ(uploadAs(*store, {newAuctionListing(ownClub, 601, 500, 3, nullptr)}), syncCode::ok);
    ASSERT_EQ(uploadAs(*other, {newAuctionListing(otherClub, 602, 500, 3, nullptr)}), syncCode::ok);
    syncOnce(*store);
    const qvAction* own = auctionOf(*store, ownClub);
    const qvAction* others = auctionOf(*store, otherClub);
    ASSERT_TRUE(own && others);
    const int32_t pendingBefore = store->pendingCount;

    // The own club bids on the other club's auction and a third club outbids it there (the bid's
    // other club names the club it beats); the other club bids on the own auction.
    ASSERT_EQ(uploadAs(*store, {newAuctionBid(ownClub, 602, others->getId(), others->getTurnStamp(), 0, 600, 600, 0, 0)}),
              syncCode::ok);
    ASSERT_EQ(uploadAs(*third, {newAuctionBid(thirdClub, 602, others->getId(), others->getTurnStamp(), ownClub, 700,
                                              700, 0, 0)}),
              syncCode::ok);
    ASSERT_EQ(uploadAs(*other, {newAuctionBid(otherClub, 601, own->getId(), own->getTurnStamp(), 0, 800, 800, 0, 0)}),
              syncCode::ok);
    syncOnce(*store);
    ASSERT_TRUE(bidBy(*store, otherClub) && bidBy(*store, thirdClub) && bidBy(*store, ownClub));
    EXPECT_FALSE(bidBy(*store, otherClub)->isRead()) << "a new bid on the own auction";
    EXPECT_TRUE(bidBy(*store, thirdClub)->isRead()) << "outbid on another club's auction";
    EXPECT_TRUE(bidBy(*store, ownClub)->isRead());
    EXPECT_EQ(store->pendingCount, pendingBefore + 1);

    // A login on another machine brings the own listing and the bids on it in one run.
    auto fresh = storeFor(*server);
    fresh->syncCount = 1;
    runSyncHere(*fresh);
    mergeReceivedActions(*fresh);
    ASSERT_TRUE(bidBy(*fresh, otherClub) && bidBy(*fresh, thirdClub));
    EXPECT_FALSE(bidBy(*fresh, otherClub)->isRead());
    EXPECT_TRUE(bidBy(*fresh, thirdClub)->isRead());
}

TEST_F(actionSyncTest, checksumMismatchDropsTheListsAndResyncsEverythingAtOnce)
{
    auto other = storeFor(*server, otherClub);
    auto store = storeFor(*server);
    ASSERT_EQ(uploadAs(*other, {newTransferListing(otherClub, 601, 1, 700, nullptr)}), syncCode::ok);
    syncOnce(*store);
    ASSERT_EQ(countAll(*store), 1);

    // An action the server does not have: the next merge's checksum differs.
    qvAction* stray = newValueAction(actionType::releasePlayer, otherClub, 999);
    stray->setTurnStamp(1);
    stray->setId(1);
    store->generalActions = appendAction(stray, store->generalActions);
    ASSERT_EQ(uploadAs(*other, {newTransferListing(otherClub, 602, 1, 800, nullptr)}), syncCode::ok);
    syncOnce(*store);
    EXPECT_EQ(store->syncState, syncStates::resyncRequested);
    EXPECT_EQ(countAll(*store), 0);
    EXPECT_EQ(store->lastActionId, 0);
    EXPECT_EQ(store->lastActionStamp, 0);

    // The resync starts at the next idle pass without waiting for the interval.
    const int32_t runs = store->syncCount;
    platform::advanceTestClock(10);
    pollActionSync(store.get(), false);
    EXPECT_EQ(store->syncCount, runs + 1);
    ASSERT_TRUE(settle(*store));
    mergeReceivedActions(*store);
    EXPECT_EQ(store->syncState, syncStates::inStep);
    EXPECT_EQ(countAll(*store), 2);
}

TEST_F(actionSyncTest, newDataWaitingLeavesTheListsAndSays23)
{
    auto other = storeFor(*server, otherClub);
    ASSERT_EQ(uploadAs(*other, {newValueAction(actionType::releasePlayer, otherClub, 701)}), syncCode::ok);
    auto behind = storeFor(*server);
    qvAction* held = newValueAction(actionType::releasePlayer, otherClub, 42);
    held->setTurnStamp(1);
    behind->generalActions = held;
    // No game info: week and season 0, not the game's. The server requires an update first.
    behind->gameInfo.reset(new gameInfo);
    syncOnce(*behind);
    EXPECT_EQ(behind->syncResult.load(), syncCode::newDataWaiting);
    EXPECT_EQ(behind->generalActions, held);
    EXPECT_EQ(countAll(*behind), 1);
    EXPECT_TRUE(isSyncResultUsable(syncCode::newDataWaiting));
}

TEST_F(actionSyncTest, uploadsOfMoreThan999ActionsGoInBatches)
{
    auto other = storeFor(*server, otherClub);
    std::vector<qvAction*> many;
    for (int32_t i = 0; i < 1001; ++i) many.push_back(newValueAction(actionType::releasePlayer, otherClub, 10000 + i));
    int32_t sent = 0;
    ASSERT_EQ(uploadAs(*other, many, &sent), syncCode::ok);
    EXPECT_EQ(sent, 1001);
    // The club's own releases come back to it (a manager on another machine).
    auto store = storeFor(*server, otherClub);
    syncOnce(*store);
    EXPECT_EQ(store->syncResult.load(), syncCode::ok);
    EXPECT_EQ(countAll(*store), 1001);
    EXPECT_EQ(store->syncState, syncStates::inStep);
}

TEST(actionSyncPieces, piecesStayBelow1024BytesAndKeepEveryByte)
{
    const std::string small(100, '1'), large(700, '2'), huge(2500, '3');
    struct caseRow {
        std::vector<std::string> texts;
        std::size_t pieces;
    } rows[] = {
        {{small, small, small}, 1},            // three that fit together: one piece
        {{large, large}, 2},                   // 1,400 bytes: two
        {std::vector<std::string>(10, small), 1},   // exactly 1,000
        {std::vector<std::string>(11, small), 2},   // 1,100
        {{huge}, 3},                           // one text above the limit still goes in pieces
        {{}, 0},
    };
    for (const caseRow& row : rows) {
        const std::vector<std::string> pieces = uploadPieces(row.texts);
        EXPECT_EQ(pieces.size(), row.pieces);
        std::string joined, expected;
        for (const std::string& p : pieces) {
            EXPECT_LT(p.size(), 1024u);
            EXPECT_FALSE(p.empty());
            joined += p;
        }
        for (const std::string& t : row.texts) expected += t;
        EXPECT_EQ(joined, expected);
    }
}

TEST(actionSyncUpload, anActionTheStreamCannotCarryHasNoUploadText)
{
    std::unique_ptr<qvAction> fine(newAuctionListing(ownClub, 5, 100, 7, "Going"));
    std::unique_ptr<qvAction> tooLong(newAuctionListing(ownClub, 5, 100, 255, "Going"));   // days: two digits
    std::unique_ptr<qvAction> negative(newValueAction(actionType::releasePlayer, ownClub, -4));
    std::unique_ptr<qvAction> sheetOnly(newFacilityAction(actionType::raiseFacility, 2));
    EXPECT_FALSE(uploadTextOf(*fine).empty());
    EXPECT_TRUE(uploadTextOf(*tooLong).empty());
    EXPECT_TRUE(uploadTextOf(*negative).empty());
    EXPECT_TRUE(uploadTextOf(*sheetOnly).empty());
}

// Every fault switch ends the run with an error code, keeps what the store held and never crashes.
TEST(actionSyncFaults, eachFaultEndsInAnErrorAndLosesNothing)
{
    struct faultRow {
        const char* fault;
        std::vector<int32_t> results;   // any of these
    } rows[] = {
        {"trickle", {syncCode::ok}},
        {"close-mid-reply", {syncCode::completionCut, syncCode::statusLetterCut, syncCode::countMalformed,
                             syncCode::checksumMalformed, syncCode::serverTimeMalformed, syncCode::actionTextCut}},
        {"silent", {syncCode::completionCut}},
        {"wrong-peer", {syncCode::completionMalformed}},
        {"wrong-status", {syncCode::completionStatusWrong}},
    };
    setConnectionTimeouts(2000, 1500);
    for (const faultRow& row : rows) {
        SCOPED_TRACE(row.fault);
        mprTest::localGameServer server(std::string("action-sync-") + row.fault, withoutMarket({row.fault}));
        ASSERT_TRUE(server.isReady());
        auto store = storeFor(server);
        qvAction* held = newValueAction(actionType::releasePlayer, otherClub, 42);
        held->setTurnStamp(1);
        store->generalActions = held;
        store->updateLastKnownAction();
        syncOnce(*store);
        const int32_t result = store->syncResult.load();
        EXPECT_NE(std::find(row.results.begin(), row.results.end(), result), row.results.end()) << result;
        if (result != syncCode::ok) {
            EXPECT_EQ(store->generalActions, held);
            EXPECT_EQ(countAll(*store), 1);
        }
    }
    setConnectionTimeouts(0, 0);
}

TEST(actionSyncFaults, anUnreadableRecordIsSkippedReportedAndBlocksNoLaterRun)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::string(QV_TEST_WORK_DIR) + "/gameserver/action-sync-undecodable/actions",
                                ignored);
    mprTest::localGameServer server("action-sync-undecodable", withoutMarket({"undecodable-action"}));
    ASSERT_TRUE(server.isReady());
    auto other = storeFor(server, otherClub);
    ASSERT_EQ(uploadAs(*other, {newValueAction(actionType::releasePlayer, otherClub, 801),
                                newValueAction(actionType::releasePlayer, otherClub, 802)}),
              syncCode::ok);
    // The other club's manager on another machine: his releases come back to him alone.
    auto store = storeFor(server, otherClub);
    syncOnce(*store);
    EXPECT_EQ(store->syncResult.load(), syncCode::actionsSkipped);
    EXPECT_EQ(store->syncSkipped.load(), 1);
    EXPECT_TRUE(isSyncResultUsable(syncCode::actionsSkipped));
    // The checksum notices the gap: the lists go and everything is asked for again.
    EXPECT_EQ(store->syncState, syncStates::resyncRequested);
    syncOnce(*store);
    EXPECT_EQ(store->syncState, syncStates::outOfStep);
    EXPECT_EQ(store->syncResult.load(), syncCode::checksumMismatch);
    ASSERT_EQ(countAll(*store), 1);
    EXPECT_EQ(store->generalActions->getValue(), 802);
    // Later actions still arrive with the periodic runs.
    ASSERT_EQ(uploadAs(*other, {newValueAction(actionType::releasePlayer, otherClub, 803)}), syncCode::ok);
    syncOnce(*store);
    EXPECT_EQ(countAll(*store), 2);
}

// The world's market opens the game's actions: the first sync after login brings every one the
// world made, keeps the client in step, and puts them on the server's clock, so that a listing
// is days old at most and an auction without a closing record still runs.
TEST(actionSyncMarket, theFirstSyncBringsTheWorldsMarketOnTheServersClock)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::string(QV_TEST_WORK_DIR) + "/gameserver/action-sync-market/actions", ignored);
    mprTest::localGameServer server("action-sync-market");
    ASSERT_TRUE(server.isReady());
    // As the world made them: the game folder's pending-actions file.
    auto made = storeFor(server);
    ASSERT_TRUE(made->readPendingActions());
    ASSERT_GT(countAll(*made), 0);

    auto store = storeFor(server);
    store->syncCount = 1;
    runSyncHere(*store);
    ASSERT_EQ(store->syncResult.load(), syncCode::ok);
    mergeReceivedActions(*store);
    EXPECT_EQ(store->syncState, syncStates::inStep);
    const int64_t serverNow = int64_t(std::time(nullptr)) - store->serverTimeOffset.load();

    std::vector<int64_t> moves;   // each action's time on the server less its time in the world
    for (int list = 0; list < 3; ++list) {
        qvAction* const madeLists[] = {made->generalActions, made->auctionActions, made->listingActions};
        qvAction* const syncedLists[] = {store->generalActions, store->auctionActions, store->listingActions};
        EXPECT_EQ(countActions(syncedLists[list]), countActions(madeLists[list])) << "list " << list;
        for (qvAction* a = syncedLists[list]; a; a = a->next) {
            SCOPED_TRACE(std::to_string(a->getType()) + " " + std::to_string(a->getId()));
            const qvAction* original = nullptr;
            for (const qvAction* m = madeLists[list]; m && !original; m = m->next)
                if (m->getId() == a->getId() && m->getType() == a->getType() && m->getTurnStamp() == a->getTurnStamp())
                    original = m;
            ASSERT_NE(original, nullptr);
            moves.push_back(int64_t(a->getTime()) - original->getTime());
            EXPECT_LT(a->getTime(), serverNow + 60);
            EXPECT_GT(a->getTime(), serverNow - 9 * 86400);
            if (a->getType() != actionType::putUpForAuction) continue;
            int32_t state = 0;
            a->getAuctionState(state, syncedLists[list]);
            const int64_t end = int64_t(a->getTime()) + 86400LL * a->getAuctionDays();
            if (state == 0)
                EXPECT_GT(end, serverNow + 3600) << "open";
            else
                EXPECT_LE(end, serverNow) << "closed by " << state;
        }
    }
    // One clock for all: the world's moved by as much as the game's clock.
    ASSERT_FALSE(moves.empty());
    for (const int64_t m : moves) EXPECT_EQ(m, moves.front());
}

// The clubs on the sides of what a held action is about: its own club alone for a club's own week;
// the bidder and the player's club for a negotiation; none for the market's public records, a
// friendly (whose rule the friendlies' tests keep) and a restriction (which names the club it bars
// from, not the manager it bars).
std::vector<int32_t> sidesOf(const qvAction& a)
{
    switch (a.getType()) {
    case actionType::releasePlayer:
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
    case actionType::reportCheating:
        return {a.getClubId()};
    case actionType::approachToBuy:
    case actionType::approachToLoan:
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
        return {a.getClubId(), a.getPlayerClubId(), a.getResponse() ? a.getResponse()->getOtherClub() : 0};
    case actionType::withdrawApproach:
        return {a.getClubId(), a.getUpdate()->getOtherClub()};
    default:
        return {};
    }
}

// Managers of one game at three clubs, the world's market (made as the first club's manager has it)
// among the actions, each syncing as the client does: a club's own week (a release, contract
// offers, a cheating report) reaches that club alone, a negotiation the two clubs it is between,
// the world's restriction the first club; and every client's merge sums to the server's checksum,
// also after a man is listed and then put up for auction (his listing stays beside the auction in
// the client's lists; the server once dropped it from its sum, and every client went out of step).
TEST(actionSyncManagers, eachClubHoldsWhatItMaySeeAndStaysInStep)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::string(QV_TEST_WORK_DIR) + "/gameserver/action-sync-managers/actions", ignored);
    mprTest::localGameServer server("action-sync-managers");
    ASSERT_TRUE(server.isReady());
    constexpr int32_t seller = 2, bidder = 3;
    auto first = storeFor(server);
    auto sell = storeFor(server, seller);
    auto bid = storeFor(server, bidder);
    const int32_t season = first->gameInfo->getSeason();
    constexpr int32_t listed = 9001, sought = 9006;
    ASSERT_EQ(uploadAs(*sell, {newTransferListing(seller, listed, 1, 700, "Offers"),
                               newAuctionListing(seller, listed, 500, 3, nullptr),
                               newValueAction(actionType::releasePlayer, seller, 9002),
                               newContractOffer(actionType::offerOwnPlayerContract, seller, 9003, 900, 10, season + 2),
                               newContractOffer(actionType::offerFreePlayerContract, seller, 9004, 400, 5, season + 1),
                               newCheatingReport(seller, 9005, 4, 5, "Odd")}),
              syncCode::ok);
    ASSERT_EQ(uploadAs(*bid, {newPurchaseApproach(bidder, sought, seller, 1200, 0, 0, 0, 0, 0, 0, 300, 10, season + 2,
                                                  "Interested"),
                              newValueAction(actionType::releasePlayer, bidder, 9007)}),
              syncCode::ok);
    // The seller's manager finds the approach and answers it with a counter-offer.
    syncOnce(*sell);
    ASSERT_EQ(sell->syncState, syncStates::inStep) << "the seller's lists sum to the server's checksum";
    const qvAction* approach = nullptr;
    for (const qvAction* a = sell->generalActions; a && !approach; a = a->next)
        if (a->getType() == actionType::approachToBuy && a->getClubId() == bidder) approach = a;
    ASSERT_NE(approach, nullptr);
    qvAction* counter =
        newActionResponse(seller, actionType::answerApproachToBuy, approach->getId(), approach->getTurnStamp(), bidder,
                          3, 1, "More");
    counter->setResponsePlayer(sought, seller);
    counter->attachApproachToBuy(sought, seller, 1800, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(uploadAs(*sell, {counter}), syncCode::ok);

    for (minne* store : {first.get(), sell.get(), bid.get()}) {
        const int32_t own = store->ownClub->getId();
        SCOPED_TRACE("club " + std::to_string(own));
        syncOnce(*store);
        EXPECT_EQ(store->syncResult.load(), syncCode::ok);
        EXPECT_EQ(store->syncState, syncStates::inStep) << "the client's lists sum to the server's checksum";
        int32_t negotiations = 0, ownWeek = 0, restrictions = 0;
        for (const qvAction* list : {store->generalActions, store->auctionActions, store->listingActions})
            for (const qvAction* a = list; a; a = a->next) {
                const std::vector<int32_t> sides = sidesOf(*a);
                EXPECT_TRUE(sides.empty() || std::find(sides.begin(), sides.end(), own) != sides.end())
                    << "type " << a->getType() << " of club " << a->getClubId() << " (id " << a->getId() << ")";
                negotiations += (a->getType() == actionType::approachToBuy ||
                                 a->getType() == actionType::answerApproachToBuy) && a->getPlayerId() == sought;
                ownWeek += a->getType() == actionType::releasePlayer && a->getClubId() == own;
                restrictions += a->getType() == actionType::clubNotice;
            }
        int32_t listings = 0, auctions = 0;
        for (const qvAction* a = store->listingActions; a; a = a->next) listings += a->getPlayerId() == listed;
        for (const qvAction* a = store->auctionActions; a; a = a->next)
            auctions += a->getType() == actionType::putUpForAuction && a->getPlayerId() == listed;
        EXPECT_EQ(listings, 1) << "the seller's listing, to every club";
        EXPECT_EQ(auctions, 1) << "the seller's auction, to every club";
        if (own == ownClub) {
            EXPECT_EQ(negotiations, 0);
        } else {
            EXPECT_EQ(ownWeek, 1) << "the club's own release came back to it";
            EXPECT_EQ(restrictions, 0) << "the world's restriction bars its first club alone";
            EXPECT_EQ(negotiations, 2) << "the approach and its answer, to the two clubs they are between";
        }
    }
}

// Leaving a game or shutting down while a worker waits on a silent server: the worker is stopped
// at once and never outlives the store.
TEST(actionSyncLifetime, theStoreStopsAndWaitsForItsWorker)
{
    mprTest::localGameServer server("action-sync-silent-stop", withoutMarket({"silent"}));
    ASSERT_TRUE(server.isReady());
    setConnectionTimeouts(2000, 20000);
    {
        auto store = storeFor(server);
        store->syncStartedAt = -1;
        pollActionSync(store.get(), false);
        ASSERT_TRUE(store->isSyncRunning());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto begin = std::chrono::steady_clock::now();
        store->stopSync();
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        EXPECT_FALSE(store->isSyncRunning());
        EXPECT_EQ(store->syncResult.load(), syncCode::cancelled);
    }
    {
        auto store = storeFor(server);
        store->syncStartedAt = -1;
        pollActionSync(store.get(), false);
        const auto begin = std::chrono::steady_clock::now();
        store.reset();   // the destructor stops the worker before the lists go
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    }
    setConnectionTimeouts(0, 0);
}

}  // namespace
