// The store's action lists: queueing with replacement and refusal, negotiation states, money
// committed, and the pending-actions file.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "store/minne.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/turnSheet.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"

namespace {

using bytes = std::vector<char>;

// Reads the whole file at path into a byte vector through stream iterators, so two files can be
// compared byte for byte. A file that cannot be opened gives an empty vector.
bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stamp used for actions the server returned in the current week; the tests add or subtract
// one to make a notice newer or older than an approach.
const int32_t thisWeek = 512;   // season 5, week 12

// An action as the server returns it: registered in a week, numbered, timed, known to it.
qvAction* received(qvAction* a, int32_t stamp, int32_t id, int32_t time = 0)
{
    // A time of 0 stands for now, so callers can leave the time out; the negotiation test later
    // moves a time back to test the age check.
    a->setTurnStamp(stamp);
    a->setId(id);
    a->setTime(time ? time : int32_t(std::time(nullptr)));
    a->setSubmitted(true);
    return a;
}

// A store with the generated world's club 1 and no server actions, for hand-made negotiations.
class actionStore : public ::testing::Test {
protected:
    // Each test copies the generated world into a folder named after the test, so files one test
    // writes never reach another. It then loads club 1 and empties the server's action lists, so
    // only the actions the test adds count. The two own player ids are the first two entries of
    // the own players list.
    void SetUp() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = storeWorld::copy("actions-" + test);
        ASSERT_FALSE(folder.empty());
        store.loadGame(1, folder);
        ASSERT_NE(store.ownClub, nullptr);
        store.clearServerActions();
        ownPlayer = store.ownPlayers->getId();
        ownPlayer2 = store.ownPlayers->next->getId();
    }
    int32_t state(qvAction* approach, bool checkAge = false)
    {
        // Starts at -1 so the test can see whether getApproachState set a state. The flag for open
        // or closed is read in a separate helper.
        int32_t s = -1;
        bool open = false;
        store.getApproachState(approach, s, open, checkAge, -1);
        return s;
    }
    bool isOpen(qvAction* approach)
    {
        int32_t s = -1;
        bool open = false;
        store.getApproachState(approach, s, open, false, -1);
        return open;
    }
    // Puts an action at the end of the general list as if the server had sent it; the test gives
    // the action its stamp and id through received().
    void addGeneral(qvAction* a) { store.generalActions = appendAction(store.generalActions, a); }

    std::string folder;
    minne store;
    const int32_t own = 1;
    const int32_t other = 2;
    const int32_t otherPlayer = 5000;   // a player of the other club
    int32_t ownPlayer = 0;
    int32_t ownPlayer2 = 0;
};

TEST_F(actionStore, aSecondSponsorAcceptanceReplacesTheFirstUnsentOne)
{
    // Clears the unsubmitted flag first, so the expectation after addAction shows that queueing an
    // action sets it again.
    store.gameInfo->markSubmitted();   // no unsubmitted changes
    qvAction* first = newValueAction(actionType::acceptSponsorOffer, own, 0);
    first->setValue16(3);
    EXPECT_TRUE(store.addAction(first, true));
    EXPECT_TRUE(store.gameInfo->hasUnsubmittedChanges());
    // The count before the second acceptance: replacing the unsent first acceptance must leave it
    // unchanged.
    const int32_t before = countActions(store.turnSheetActions);
    qvAction* second = newValueAction(actionType::acceptSponsorOffer, own, 0);
    second->setValue16(4);
    EXPECT_TRUE(store.addAction(second, true));
    EXPECT_EQ(countActions(store.turnSheetActions), before);
    EXPECT_EQ(store.findTurnSheetAction(actionType::acceptSponsorOffer, -1, -1), second);
    // The replacement takes the store's latest action number, and its stamp stays 0 because the
    // server has not seen it yet.
    EXPECT_EQ(second->getId(), store.nextActionNumber - 1);
    EXPECT_EQ(second->getTurnStamp(), 0);
    // The turn sheet and the store hold the same list head, so a replacement at the front of the
    // list is still what the sheet saves.
    EXPECT_EQ(store.turnSheet->getActions(), store.turnSheetActions) << "the sheet saves the store's list";
}

TEST_F(actionStore, anOfferForAScoutWhoseOfferIsSentIsRefused)
{
    // The first offer for scout 77 is queued and then marked submitted, so a second offer for the
    // same scout meets an offer already sent.
    qvAction* sent = newScoutHireAction(77, 2, 500, 10, 9);
    EXPECT_TRUE(store.addAction(sent, true));
    sent->setSubmitted(true);
    const int32_t count = countActions(store.turnSheetActions);
    EXPECT_FALSE(store.addAction(newScoutHireAction(77, 3, 900, 20, 9), true)) << "refused and freed by the store";
    EXPECT_EQ(countActions(store.turnSheetActions), count);
    EXPECT_EQ(store.findTurnSheetAction(actionType::hireScout, -1, 77), sent);
    // An offer for a different scout, 78, is accepted, so the refusal above is tied to the scout
    // and not to the action type.
    EXPECT_TRUE(store.addAction(newScoutHireAction(78, 3, 900, 20, 9), true)) << "another scout";
}

TEST_F(actionStore, conflictTable)
{
    // Each row is a fresh action, an existing one and whether the store should see a conflict.
    // Each pair differs in one field, so a row tests one rule: for answers the approach id or
    // stamp, for friendlies the week or season, for scouts, youth players and facilities the id or
    // the kind.
    auto friendly = [](int32_t week) { return newFriendlyRequest(1, week, 5, 1, 0); };
    // An answer's own stamp and id are its own; the proposal it answers is (approach id, stamp).
    auto answer = [](int32_t approachStamp, int32_t approachId, int32_t ownId) {
        qvAction* a =
            newActionResponse(1, actionType::answerFriendlyRequest, approachId, approachStamp, 2, 1, 0, nullptr);
        a->setId(ownId);
        return a;
    };
    auto friendlyIn = [](int32_t week, int32_t season) { return newFriendlyRequest(1, week, season, 1, 0); };
    struct {
        qvAction* fresh;
        qvAction* existing;
        bool conflict;
    } cases[] = {
        {answer(500, 9, 0), answer(500, 9, 3), true},
        {answer(500, 9, 0), answer(500, 8, 3), false},
        {answer(500, 9, 0), answer(499, 9, 3), false},
        {friendly(14), friendly(14), true},
        {friendly(14), friendly(15), false},
        {friendlyIn(14, 6), friendlyIn(14, 5), false},
        {newScoutReleaseAction(7, 1), newScoutReleaseAction(7, 2), true},
        {newScoutReleaseAction(7, 1), newScoutHireAction(7, 1, 1, 1, 1), false},
        {newScoutAssignmentAction(7, 1, 0), newScoutAssignmentAction(8, 1, 0), false},
        {newYouthPlayerAction(actionType::releaseYouthPlayer, 40),
         newYouthPlayerAction(actionType::promoteYouthPlayer, 40), true},
        {newYouthPlayerAction(actionType::promoteYouthPlayer, 40),
         newYouthPlayerAction(actionType::promoteYouthPlayer, 41), false},
        {newFacilityAction(actionType::raiseFacility, 3), newFacilityAction(actionType::lowerFacility, 3), true},
        {newFacilityAction(actionType::raiseFacility, 3), newFacilityAction(actionType::raiseFacility, 4), false},
        {newValueAction(actionType::changeTracker, 1, 0), newValueAction(actionType::changeTracker, 1, 0), true},
        {newValueAction(actionType::releasePlayer, 1, 7), newValueAction(actionType::releasePlayer, 1, 7), false},
    };
    // Both actions of a row are deleted after the check, because actionsConflict only compares
    // them and none is added to the store's lists.
    for (auto& c : cases) {
        EXPECT_EQ(store.actionsConflict(c.fresh, c.existing), c.conflict)
            << c.fresh->getType() << " against " << c.existing->getType();
        delete c.fresh;
        delete c.existing;
    }
}

TEST_F(actionStore, negotiationStates)
{
    // 1: another club's approach awaits the own answer; 3: the own answer is not sent yet.
    qvAction* theirs = received(newPurchaseApproach(other, ownPlayer, own, 800, 0, 0, 0, 0, 0, 0, 100, 5, 7, nullptr),
                                thisWeek, 40);
    addGeneral(theirs);
    EXPECT_EQ(state(theirs), 1);
    // The own answer, kind 3, is a counter-offer of 1200. It is queued unsent, which turns state 1
    // into 3.
    qvAction* reply = newActionResponse(own, actionType::answerApproachToBuy, 40, thisWeek, other, 3, 1, nullptr);
    reply->attachApproachToBuy(ownPlayer, own, 1200, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(store.addAction(reply, false));
    EXPECT_EQ(state(theirs), 3);
    // 4 once the own counter-offer is back from the server; 5 when it has waited too long.
    store.uploadActions = nullptr;
    addGeneral(received(reply, thisWeek, 41));
    EXPECT_EQ(state(theirs), 4);
    // Moves the counter-offer's time 88201 seconds into the past. With the age check the test
    // expects state 5, without it still 4.
    reply->setTime(int32_t(std::time(nullptr)) - 88201);
    EXPECT_EQ(state(theirs, true), 5);
    EXPECT_EQ(state(theirs, false), 4);

    // 2: the own approach is not sent; 4 once sent; 1 after the other club's counter-offer; 6 after
    // its acceptance; 7 with an unsent withdrawal.
    qvAction* mine = newPurchaseApproach(own, otherPlayer, other, 500, 0, 0, 0, 0, 0, 0, 100, 5, 7, nullptr);
    ASSERT_TRUE(store.addAction(mine, false));
    EXPECT_EQ(state(mine), 2);
    store.uploadActions = nullptr;
    addGeneral(received(mine, thisWeek, 50));
    EXPECT_EQ(state(mine), 4);
    // The other club's counter-offer answers approach 50 of thisWeek, so it is matched to the own
    // approach and the state turns to 1.
    qvAction* counter = received(
        newActionResponse(other, actionType::answerApproachToBuy, 50, thisWeek, own, 3, 1, nullptr), thisWeek, 51);
    counter->attachApproachToBuy(otherPlayer, other, 900, 0, 0, 0, 0, 0, 0);
    addGeneral(counter);
    EXPECT_EQ(state(mine), 1);
    // A response of kind 1 from the other club accepts the approach; state 6 follows, and a
    // withdrawal queued after it gives state 7 while the negotiation is still open.
    addGeneral(received(newActionResponse(other, actionType::answerApproachToBuy, 50, thisWeek, own, 1, 2, nullptr),
                        thisWeek, 52));
    EXPECT_EQ(state(mine), 6);
    ASSERT_TRUE(
        store.addAction(newActionUpdate(own, actionType::withdrawApproach, thisWeek, 50, other, otherPlayer), false));
    EXPECT_EQ(state(mine), 7);
    EXPECT_TRUE(isOpen(mine));
}

TEST_F(actionStore, negotiationsCloseOnNoticesAndWithdrawals)
{
    // Player 5001 is offered in exchange.
    qvAction* mine = newPurchaseApproach(own, otherPlayer, other, 500, 0, 0, 5001, 0, 0, 0, 100, 5, 7, nullptr);
    // The own approach is stamped thisWeek, and the notice about exchange player 5001 is stamped a
    // week later, so it is newer and closes the approach.
    received(mine, thisWeek, 60);
    addGeneral(mine);
    EXPECT_TRUE(isOpen(mine));
    addGeneral(received(newValueAction(actionType::playerNotice, 0, 5001), thisWeek + 1, 61));
    EXPECT_FALSE(isOpen(mine)) << "an exchange player is gone";

    qvAction* loan = received(newLoanApproach(own, otherPlayer, other, 8, nullptr), thisWeek, 70);
    // Empties the server lists so the notice about 5001 no longer touches the loan approach that
    // follows.
    store.clearServerActions();
    addGeneral(loan);
    EXPECT_TRUE(isOpen(loan));
    addGeneral(
        received(newActionUpdate(own, actionType::withdrawApproach, thisWeek, 70, other, otherPlayer), thisWeek, 71));
    EXPECT_FALSE(isOpen(loan)) << "a sent withdrawal";

    // A notice about the player closes only negotiations older than it: a player sold earlier
    // and approached again stays open to the new approach.
    store.clearServerActions();
    // The notice is a week older than the approach made after it; the later notice, one week
    // newer, is the one that closes it.
    addGeneral(received(newValueAction(actionType::playerNotice, 0, otherPlayer), thisWeek - 1, 80));
    qvAction* again = received(newPurchaseApproach(own, otherPlayer, other, 600, 0, 0, 0, 0, 0, 0, 100, 5, 7, nullptr),
                               thisWeek, 81);
    addGeneral(again);
    EXPECT_TRUE(isOpen(again)) << "the notice is older than the approach";
    addGeneral(received(newValueAction(actionType::playerNotice, 0, otherPlayer), thisWeek + 1, 82));
    EXPECT_FALSE(isOpen(again)) << "a newer notice";
}

TEST_F(actionStore, anUnsentAnswerDecidesWithoutTheServerLists)
{
    // Another club's approach, the own answer waiting for upload, and a newer notice about the
    // player among the server's actions: the unsent answer is what the page shows.
    qvAction* theirs = received(newPurchaseApproach(other, ownPlayer, own, 800, 0, 0, 0, 0, 0, 0, 100, 5, 7, nullptr),
                                thisWeek, 90);
    addGeneral(theirs);
    // Response kind 1 from the own club, queued and not uploaded. The test expects state 3 and an
    // open negotiation even though a newer notice about the same player is among the server's
    // actions.
    ASSERT_TRUE(store.addAction(newActionResponse(own, actionType::answerApproachToBuy, 90, thisWeek, other, 1, 1,
                                                  nullptr),
                                false));
    addGeneral(received(newValueAction(actionType::playerNotice, 0, ownPlayer), thisWeek + 1, 91));
    EXPECT_EQ(state(theirs), 3);
    EXPECT_TRUE(isOpen(theirs));
}

TEST_F(actionStore, commitments)
{
    // A bid of 1000 with a late-bid fee of 10 percent commits 1100.
    ASSERT_TRUE(store.addAction(newAuctionBid(own, otherPlayer, 90, thisWeek, 0, 1000, 1000, 10, 0), false));
    // An own purchase approach: its fee and the signing-on fee offered to the player.
    addGeneral(received(newPurchaseApproach(own, otherPlayer + 1, other, 2000, 0, 0, 0, 0, 0, 0, 300, 45, 8, nullptr),
                        thisWeek, 91));
    // A contract offer to a free player: one more incoming player and its signing-on fee.
    ASSERT_TRUE(store.addAction(newContractOffer(actionType::offerFreePlayerContract, own, 9000, 150, 12, 8), false));
    // Two offers for the same own player count once, at the higher fee; another for a second player.
    auto offerFor = [&](int32_t club, int32_t player, int32_t fee) {
        return newPurchaseApproach(club, player, own, fee, 0, 0, 0, 0, 0, 0, 1, 1, 7, nullptr);
    };
    // Offers from clubs 2 and 3 for ownPlayer count as one offered player at the higher fee, 700;
    // club 3's offer of 50 for ownPlayer2 adds a second. Income is 700 plus 50, with three offers
    // and two players.
    addGeneral(received(offerFor(other, ownPlayer, 500), thisWeek, 92));
    addGeneral(received(offerFor(3, ownPlayer, 700), thisWeek, 93));
    addGeneral(received(offerFor(3, ownPlayer2, 50), thisWeek, 94));
    // A rejected approach commits nothing.
    addGeneral(received(newPurchaseApproach(own, otherPlayer + 2, other, 4000, 0, 0, 0, 0, 0, 0, 1, 9, 7, nullptr),
                        thisWeek, 95));
    // Response kind 2 is the rejection that keeps the 4000 approach out of the committed fees.
    addGeneral(received(newActionResponse(other, actionType::answerApproachToBuy, 95, thisWeek, own, 2, 1, nullptr),
                        thisWeek, 96));
    // The two club notices name club 4 and club 6, one in each argument position, and the test
    // expects both clubs in restrictedClubs in that order.
    addGeneral(received(newValueAction(actionType::clubNotice, 4, own), thisWeek, 97));
    addGeneral(received(newValueAction(actionType::clubNotice, own, 6), thisWeek, 98));

    // With true the call returns a list of the kind named by the second argument, which the caller
    // frees. Kind 1 holds the fee entries, whose first is the bid: player, 1000, and 100, the 10
    // percent fee on it. With false it returns null.
    rfc_liste* fees = store.computeCommitments(true, 1);
    EXPECT_EQ(store.committedFees, 1100 + 2000);
    EXPECT_EQ(store.committedSigningFees, 45 + 12);
    EXPECT_EQ(store.offerCount, 3);
    EXPECT_EQ(store.offeredPlayerCount, 2);
    EXPECT_EQ(store.expectedIncome, 700 + 50);
    ASSERT_EQ(countRfcListe(fees), 2);
    EXPECT_EQ(fees->getNumber(1), otherPlayer);
    EXPECT_EQ(fees->getNumber(2), 1000);
    EXPECT_EQ(fees->getNumber(3), 100);
    freeRfcListe(fees);
    // Kind 2 lists the incoming offers per own player; the first entry is ownPlayer at the higher
    // fee of 700.
    rfc_liste* incoming = store.computeCommitments(true, 2);
    ASSERT_EQ(countRfcListe(incoming), 2);
    EXPECT_EQ(incoming->getNumber(1), ownPlayer);
    EXPECT_EQ(incoming->getNumber(2), 700);
    freeRfcListe(incoming);
    ASSERT_EQ(countRfcListe(store.restrictedClubs), 2);
    EXPECT_EQ(store.restrictedClubs->getNumber(1), 4);
    EXPECT_EQ(store.restrictedClubs->next->getNumber(1), 6);
    EXPECT_EQ(store.computeCommitments(false, 1), nullptr);

    // Available funds are the balance less the fees, 3100, the signing-on fees, 57, and the
    // facility costs.
    store.updateCommitments();
    EXPECT_EQ(store.getAvailableFunds(),
              store.ownClub->getBalance() - 3100 - 57 - store.facilityCosts);
}

// An own bid on an auction followed by a later bid on it no longer commits money: after the own
// raised bid only that one counts, after another club's bid none, so the funds available are not
// cut by bids that stand no more.
TEST_F(actionStore, aLaterBidOnAnAuctionReleasesTheEarlierOwnBid)
{
    // A listing from the other club stamped thisWeek. Each bid passes the same amount twice and a
    // late fee of 10 percent.
    auto listing = [&](int32_t player, int32_t id) {
        return received(newAuctionListing(other, player, 100, 3, nullptr), thisWeek, id);
    };
    // Amounts in thousands of euro, a late-bid fee of 10 percent.
    auto bid = [&](int32_t club, int32_t player, int32_t auction, int32_t amount, int32_t id) {
        return received(newAuctionBid(club, player, auction, thisWeek, 0, amount, amount, 10, 0), thisWeek, id);
    };
    // On auction 90 the own bid of 1000 is followed by the own bid of 1500; on auction 95 the own
    // 400 is beaten by the other club's 600. Only 1500 plus its fee of 150 should stay committed.
    for (qvAction* a : {listing(otherPlayer, 90), bid(own, otherPlayer, 90, 1000, 91), bid(own, otherPlayer, 90, 1500, 92),
                        listing(otherPlayer + 1, 95), bid(own, otherPlayer + 1, 95, 400, 96),
                        bid(other, otherPlayer + 1, 95, 600, 97)})
        store.auctionActions = appendAction(store.auctionActions, a);

    rfc_liste* fees = store.computeCommitments(true, 1);
    EXPECT_EQ(store.committedFees, 1500 + 150);
    EXPECT_EQ(store.offerCount, 1);
    ASSERT_EQ(countRfcListe(fees), 1);
    EXPECT_EQ(fees->getNumber(1), otherPlayer);
    EXPECT_EQ(fees->getNumber(2), 1500);
    freeRfcListe(fees);
    store.updateCommitments();
    // The signing-on fees are read from the store, since this test checks only what the bids
    // commit.
    EXPECT_EQ(store.getAvailableFunds(), store.ownClub->getBalance() - 1650 - store.committedSigningFees - store.facilityCosts);
}

TEST_F(actionStore, theShownPlayersBusinessAndTracking)
{
    // A contract offer for the own player is queued before the player is shown, so showPlayer must
    // find it among the unsent actions.
    ASSERT_TRUE(
        store.addAction(newContractOffer(actionType::offerOwnPlayerContract, own, ownPlayer, 100, 5, 9), false));
    qvAction* theirs = newPurchaseApproach(other, ownPlayer, own, 500, 0, 0, 0, 0, 0, 0, 1, 1, 7, nullptr);
    addGeneral(received(theirs, thisWeek, 30));
    store.showPlayer(ownPlayer);
    EXPECT_TRUE(store.contractOfferPending);
    EXPECT_FALSE(store.contractOfferSent);
    // Another club's approach for the player is not the own club's business, so playerActionType
    // stays 0.
    EXPECT_EQ(store.playerActionType, 0) << "another club's approach is not the own club's business";

    ASSERT_TRUE(store.addAction(newValueAction(actionType::releasePlayer, own, ownPlayer), false));
    // After queueing a release the state is read again through refreshPlayerActionState; the
    // earlier contract offer is still pending and the release is the unsent business.
    store.refreshPlayerActionState();
    EXPECT_TRUE(store.contractOfferPending);
    EXPECT_EQ(store.playerActionType, actionType::releasePlayer);
    EXPECT_FALSE(store.playerActionSent);

    // Toggles from whatever the world has, so the test holds for a player tracked or not.
    const bool tracked = store.playerTracked;
    store.setPlayerTracked(ownPlayer, !tracked);
    store.refreshPlayerActionState();
    EXPECT_EQ(store.playerTracked, !tracked);
}

TEST_F(actionStore, friendlyDates)
{
    ASSERT_TRUE(store.isFriendlyDateFree(30, 5));
    ASSERT_TRUE(store.addAction(newFriendlyRequest(own, 30, 5, 1, other), false));
    EXPECT_FALSE(store.isFriendlyDateFree(30, 5)) << "the own unanswered request";
    // Another club's request for week 31 leaves the date free until the own acceptance, response
    // kind 1, arrives as a server action.
    qvAction* theirs = received(newFriendlyRequest(other, 31, 5, 1, own), thisWeek, 20);
    addGeneral(theirs);
    EXPECT_TRUE(store.isFriendlyDateFree(31, 5)) << "another club's request, unanswered";
    addGeneral(received(newActionResponse(own, actionType::answerFriendlyRequest, 20, thisWeek, other, 1, 0, nullptr),
                        thisWeek, 21));
    EXPECT_FALSE(store.isFriendlyDateFree(31, 5)) << "accepted";
    // The same weeks in season 6 are free: the dates match on season as well as week.
    EXPECT_TRUE(store.isFriendlyDateFree(30, 6)) << "the same week of the next season";
    EXPECT_TRUE(store.isFriendlyDateFree(31, 6)) << "an old season's accepted request";
}

TEST_F(actionStore, answeringAProposalTwiceKeepsTheLastAnswer)
{
    qvAction* theirs = received(newFriendlyRequest(other, 32, 5, 1, own), thisWeek, 40);
    addGeneral(theirs);
    // Accept, kind 1, is queued and then Reject, kind 2, for the same proposal (id 40, thisWeek).
    // The upload list must hold one answer, the later one.
    ASSERT_TRUE(store.addAction(
        newActionResponse(own, actionType::answerFriendlyRequest, 40, thisWeek, other, 1, 0, nullptr), false));
    ASSERT_TRUE(store.addAction(
        newActionResponse(own, actionType::answerFriendlyRequest, 40, thisWeek, other, 2, 0, nullptr), false));
    int answers = 0;
    for (const qvAction* a = store.uploadActions; a; a = a->next)
        answers += a->getType() == actionType::answerFriendlyRequest;
    EXPECT_EQ(answers, 1);
    const qvAction* answer = store.findResponse(actionType::answerFriendlyRequest, 40, thisWeek);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getResponseKind(), 2) << "Reject replaced Accept";
    // With the accept replaced by a reject, week 32 of season 5 is free again.
    EXPECT_TRUE(store.isFriendlyDateFree(32, 5));
}

TEST(pendingActionsFile, writtenBackByteForByteAndReadBackWithEveryActionSubmitted)
{
    const std::string folder = storeWorld::copy("pending-round-trip");
    ASSERT_FALSE(folder.empty());
    // The file as generated, compared after the loaded actions are written back unchanged.
    const bytes generated = readBytes(folder + "QVACTM.RFC");
    minne store;
    store.loadGame(1, folder);
    EXPECT_TRUE(store.pendingActionsReport.ok());
    ASSERT_TRUE(store.writePendingActions());
    EXPECT_EQ(readBytes(folder + "QVACTM.RFC"), generated);

    // recountPendingActions is passed the head of the general list. The reload then expects the
    // same counts per list, the first general action read, and the same counters, last action id
    // and stamp.
    qvAction* seen = store.generalActions;
    store.recountPendingActions(seen);
    ASSERT_TRUE(store.writePendingActions());
    minne again;
    again.loadGame(1, folder);
    EXPECT_EQ(countActions(again.generalActions), countActions(store.generalActions));
    EXPECT_EQ(countActions(again.auctionActions), countActions(store.auctionActions));
    EXPECT_EQ(countActions(again.listingActions), countActions(store.listingActions));
    EXPECT_TRUE(again.generalActions->isRead());
    EXPECT_EQ(again.pendingCount, store.pendingCount);
    EXPECT_EQ(again.pendingFriendlyCount, store.pendingFriendlyCount);
    EXPECT_EQ(again.lastActionId, store.lastActionId);
    EXPECT_EQ(again.lastActionStamp, store.lastActionStamp);
}

TEST(pendingActionsFile, damagedVariantsKeepTheActionsBeforeTheDamage)
{
    // A shared tiny world with damaged copies of its files. Each manifest line names a file, a
    // variant folder and how many actions come before the damage.
    const std::string folder = storeWorld::shared("tiny", 2, true);
    ASSERT_FALSE(folder.empty());
    std::ifstream manifest(folder + "damaged/manifest.txt");
    std::string file, variant;
    int32_t before = 0, variants = 0;
    while (manifest >> file >> variant >> before) {
        // Only the pending actions file's variants are read here; the manifest lists damaged
        // variants of other files too.
        if (file != "QVACTM.RFC") continue;
        ++variants;
        minne store;
        // No game is loaded; a bare gameInfo pointed at the variant's folder is all
        // readPendingActions needs to find the file.
        store.gameInfo.reset(new gameInfo);
        store.gameInfo->setFolder(folder + "damaged/" + variant + "/", true);
        EXPECT_FALSE(store.readPendingActions()) << variant;
        EXPECT_EQ(store.pendingActionsReport.status, loadStatus::damaged) << variant;
        // Actions read before the damage are kept whichever list they belong to, so the three
        // lists are counted together.
        EXPECT_EQ(countActions(store.generalActions) + countActions(store.auctionActions) +
                      countActions(store.listingActions),
                  before)
            << variant;
    }
    // At least four variants must have been read, so a manifest without rows for this file cannot
    // pass silently.
    EXPECT_GE(variants, 4);
}

TEST(pendingActionsFile, aBlockWithAnotherMarkerIsSkippedAndAMissingFileLeavesNoActions)
{
    const std::string folder = harness::scratchDir("pending-marker") + "/bare/";
    // The shell must create the folder before fopen can make the file in it.
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::vector<uint8_t> data;
    recordWriter out(data);
    // Each block starts with a marker: 0 for the general block, with no count after it, so the
    // reader skips it; the auction block has marker 1 and count 0, and the listing block marker 1
    // and count 1.
    out.i32(0);            // general: another marker, no count
    out.i32(1);            // auction: none
    out.i32(0);
    out.i32(1);            // listing: one
    out.i32(1);
    qvAction* listing = received(newTransferListing(3, 4321, 1, 250, "Going cheap"), thisWeek, 7);
    // The listing is written with the stamp and id 7 that received() gave it; the reader is
    // expected to take 7 as the last action id and to mark the action submitted.
    listing->writeBinary(out, true);
    delete listing;
    std::FILE* f = std::fopen((folder + "QVACTM.RFC").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);

    minne store;
    store.gameInfo.reset(new gameInfo);
    store.gameInfo->setFolder(folder, true);
    EXPECT_TRUE(store.readPendingActions());
    EXPECT_EQ(store.generalActions, nullptr);
    EXPECT_EQ(store.auctionActions, nullptr);
    ASSERT_EQ(countActions(store.listingActions), 1);
    EXPECT_EQ(store.listingActions->getPlayerId(), 4321);
    EXPECT_TRUE(store.listingActions->isSubmitted());
    EXPECT_EQ(store.lastActionId, 7);

    // With the file removed, a new store expects a missing status, no actions and a last action id
    // of 0.
    std::remove((folder + "QVACTM.RFC").c_str());
    minne none;
    none.gameInfo.reset(new gameInfo);
    none.gameInfo->setFolder(folder, true);
    EXPECT_FALSE(none.readPendingActions());
    EXPECT_EQ(none.pendingActionsReport.status, loadStatus::missing);
    EXPECT_EQ(none.generalActions, nullptr);
    EXPECT_EQ(none.lastActionId, 0);
}

}  // namespace
