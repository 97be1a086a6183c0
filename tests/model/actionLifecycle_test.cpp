/*
 * Tests action lists, which are singly linked chains through next. They cover pruning by age and
 * by closing records, the auction state walk, new listings that displace earlier ones for the same
 * player, the late bid fee, and checksums. Helpers build each chain with appendAction and give
 * every action a turn stamp and an id, and the tests identify the actions that remain by their
 * ids. Whole lists are released with freeActions, single actions with delete.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/qvAction.h"

namespace {

// Returns the same pointer so the call can sit inside a chain initializer list.
qvAction* stamped(qvAction* a, int32_t stamp, int32_t id)
{
    a->setTurnStamp(stamp);
    a->setId(id);
    return a;
}

// Starts from a null head; appendAction returns the head to keep, which for the first action is
// that action.
qvAction* chain(std::initializer_list<qvAction*> actions)
{
    qvAction* head = nullptr;
    for (qvAction* a : actions)
        head = appendAction(head, a);
    return head;
}

// Collects ids in list order, so the comparisons check both which actions survive and their order.
std::vector<int32_t> idsOf(const qvAction* head)
{
    std::vector<int32_t> out;
    for (; head; head = head->next)
        out.push_back(head->getId());
    return out;
}

// Weeks of a season in these lists.
const int32_t season = 40;

} // namespace

// Each scenario builds a fresh chain, prunes it at the given week and current season with 40-week
// seasons, and lists the ids that must remain; the remainder is freed at the end of each pass.
TEST(actionLifecycle, pruningFreesWhatHasAgedOut)
{
    struct scenario {
        const char* name;
        std::function<qvAction*()> build;
        int32_t week, seasonNow;
        std::vector<int32_t> kept;
    };
    auto approach = [](int32_t stamp, int32_t id) {
        return stamped(newPurchaseApproach(9, 1001, 42, 850, 255, 0, 0, 0, 0, 0, 900, 0, 5, nullptr), stamp, id);
    };
    auto answer = [](int32_t stamp, int32_t id, int32_t kind, int32_t approachStamp, int32_t approachId) {
        return stamped(newActionResponse(42, actionType::answerApproachToBuy, approachId, approachStamp, 9, kind, 0,
                                         nullptr),
                       stamp, id);
    };
    // Stamps combine season and week, as the scenario comments show (306 is week 6 of season 3).
    // Rejected at 306: by week 8 two weeks have passed and both stay; by week 9 three have, and
    // both go. Open at 305: week 10 is five weeks on and it stays, week 11 is six and it goes.
    // Open at 339 with 40-week seasons: week 4 of season 4 is five weeks on, so it stays.
    const scenario scenarios[] = {
        // Answered by a reject in week 6: closed, so it goes once more than 2 weeks have passed.
        {"rejected, week 8", [&] { return chain({approach(305, 1), answer(306, 2, 2, 305, 1)}); }, 8, 3, {1, 2}},
        {"rejected, week 9", [&] { return chain({approach(305, 1), answer(306, 2, 2, 305, 1)}); }, 9, 3, {}},
        // An open negotiation is kept for 5 weeks after its last step.
        {"open, week 10", [&] { return chain({approach(305, 1)}); }, 10, 3, {1}},
        {"open, week 11", [&] { return chain({approach(305, 1)}); }, 11, 3, {}},
        {"counter-offer keeps it open",
         [&] { return chain({approach(305, 1), answer(308, 2, 3, 305, 1)}); }, 13, 3, {1, 2}},
        {"open across the season end", [&] { return chain({approach(339, 1)}); }, 4, 4, {1}},
        // An update ends the walk without closing the negotiation.
        {"withdrawn",
         [&] {
             // The withdrawal update stops the walk, so the reject after it closes nothing, and
             // all three records survive week 9.
             return chain({approach(305, 1),
                           stamped(newActionUpdate(9, actionType::withdrawApproach, 305, 1, 42, 1001), 306, 2),
                           answer(306, 3, 1, 305, 1)});
         },
         9, 3, {1, 2, 3}},
        // A later listing of the player is closed by the player notice that follows it.
        {"listing closed by a notice",
         [&] {
             // The auction end notice for player 10 closes listing 1 only; listing 2 is for player
             // 11 and stays with the notice.
             return chain({stamped(newTransferListing(42, 10, 1, 500, nullptr), 305, 1),
                           stamped(newTransferListing(42, 11, 1, 500, nullptr), 305, 2),
                           stamped(newValueAction(actionType::playerAuctionEndNotice, 1, 10), 306, 3)});
         },
         7, 3, {2, 3}},
        {"notices age out after 10 weeks",
         [&] {
             // At week 15, the notice from week 5 is ten weeks old and stays; the one from week 4
             // is eleven weeks old and goes.
             return chain({stamped(newValueAction(actionType::playerNotice, 1, 10), 305, 1),
                           stamped(newValueAction(actionType::playerNoticeB, 1, 10), 304, 2)});
         },
         15, 3, {1}},
        // A club closing notice closes the club's listings and the club notices naming it.
        {"club notice",
         [&] {
             // The closing notice for club 7 frees club 7's listing and both club notices naming 7
             // on either side (ids 3 and 4). Listing 2 (club 8), notice 5 (clubs 5 and 6) and the
             // closing notice stay.
             return chain({stamped(newTransferListing(7, 10, 1, 500, nullptr), 305, 1),
                           stamped(newTransferListing(8, 11, 1, 500, nullptr), 305, 2),
                           stamped(newValueAction(actionType::clubNotice, 7, 3), 305, 3),
                           stamped(newValueAction(actionType::clubNotice, 3, 7), 305, 4),
                           stamped(newValueAction(actionType::clubNotice, 5, 6), 305, 5),
                           stamped(newValueAction(actionType::clubClosingNotice, 1, 7), 306, 6)});
         },
         7, 3, {2, 5, 6}},
        {"own releases and offers last their week",
         [&] {
             // At week 7, the release and own-player offer from week 7 stay. The week 6 release,
             // the free-player offer and the cheating report go.
             return chain({stamped(newValueAction(actionType::releasePlayer, 42, 10), 307, 1),
                           stamped(newValueAction(actionType::releasePlayer, 42, 11), 306, 2),
                           stamped(newContractOffer(actionType::offerOwnPlayerContract, 42, 12, 1, 1, 5), 307, 3),
                           stamped(newContractOffer(actionType::offerFreePlayerContract, 42, 13, 1, 1, 5), 306, 4),
                           stamped(newCheatingReport(42, 14, 1, 2, nullptr), 306, 5)});
         },
         7, 3, {1, 3}},
        {"friendlies last two weeks",
         [&] {
             // At week 8, the request from week 5 has aged out, while the answer from week 6
             // stays.
             return chain({stamped(newFriendlyRequest(9, 8, 3, 1, 42), 305, 1),
                           stamped(newActionResponse(42, actionType::answerFriendlyRequest, 1, 305, 9, 1, 0, nullptr),
                                   306, 2)});
         },
         8, 3, {2}},
        {"listings last twenty weeks",
         [&] { return chain({stamped(newTransferListing(7, 10, 1, 500, nullptr), 305, 1)}); }, 26, 3, {}},
        // An auction with a result is closed; its bids go with it.
        {"auction sold",
         [&] {
             // The listing, the two bids on listing id 1 and the sold result are freed together.
             // Bid 5 names listing 9 and so survives.
             return chain({stamped(newAuctionListing(7, 10, 300, 5, nullptr), 305, 1),
                           stamped(newAuctionBid(42, 10, 1, 305, 0, 320, 320, 0, 0), 305, 2),
                           stamped(newAuctionBid(43, 10, 1, 305, 0, 330, 330, 0, 0), 305, 3),
                           stamped(newAuctionResult(actionType::auctionSold, 43, 10, 1, 305, 7), 306, 4),
                           stamped(newAuctionBid(42, 11, 9, 305, 0, 1, 1, 0, 0), 305, 5)});
         },
         9, 3, {5}},
        {"first record goes, later ones stay",
         [&] {
             // The head itself is pruned here, so the list that remains starts at the second
             // record.
             return chain({stamped(newValueAction(actionType::releasePlayer, 42, 10), 301, 1), approach(307, 2),
                           approach(307, 3)});
         },
         8, 3, {2, 3}},
    };
    for (const scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // pruneActions returns the new head, because the first records may be the ones removed.
        qvAction* head = pruneActions(s.build(), s.week, s.seasonNow, season);
        EXPECT_EQ(idsOf(head), s.kept);
        freeActions(head);
    }
    // An empty list prunes to an empty list.
    EXPECT_EQ(pruneActions(nullptr, 1, 1, season), nullptr);

    // A record marked closed beforehand is freed.
    qvAction* marked = stamped(newValueAction(actionType::clubNotice, 1, 2), 305, 1);
    // The record is from the same week, so age alone would keep it; the closed mark is what
    // removes it.
    marked->setClosed(true);
    EXPECT_EQ(pruneActions(marked, 5, 3, season), nullptr);
}

// The walk from listing 77 passes over bid other, which names listing 78. It returns the last bid
// on 77 and reports the auctionClosed result as the state.
TEST(actionLifecycle, auctionStateFollowsTheListing)
{
    qvAction* listing = stamped(newAuctionListing(7, 10, 300, 5, nullptr), 305, 77);
    qvAction* first = stamped(newAuctionBid(42, 10, 77, 305, 0, 320, 320, 0, 0), 305, 2);
    qvAction* other = stamped(newAuctionBid(42, 10, 78, 305, 0, 999, 999, 0, 0), 305, 3);
    qvAction* second = stamped(newAuctionBid(43, 10, 77, 305, 0, 330, 330, 0, 0), 306, 4);
    qvAction* closed = stamped(newAuctionResult(actionType::auctionClosed, 7, 10, 77, 305, 0), 306, 5);
    qvAction* head = chain({listing, first, other, second, closed});

    int32_t state = -1;
    EXPECT_EQ(listing->getAuctionState(state, nullptr), second);
    EXPECT_EQ(state, actionType::auctionClosed);
    // From a bid, the walk starts after it unless a list is given.
    EXPECT_EQ(first->getAuctionState(state, nullptr), second);
    EXPECT_EQ(second->getAuctionState(state, nullptr), nullptr);
    EXPECT_EQ(state, actionType::auctionClosed);
    EXPECT_EQ(second->getAuctionState(state, head), second);

    // A notice that ends the player's auction ends the walk too.
    qvAction* notice = stamped(newValueAction(actionType::playerAuctionEndNotice, 1, 10), 306, 6);
    // The notice is spliced in right after first, so the walk stops there with first as the last
    // bid seen.
    first->next = notice;
    notice->next = other;
    EXPECT_EQ(listing->getAuctionState(state, nullptr), first);
    EXPECT_EQ(state, actionType::playerAuctionEndNotice);

    // An action unrelated to any auction yields null and a state of 0.
    qvAction* release = newValueAction(actionType::releasePlayer, 42, 10);
    EXPECT_EQ(release->getAuctionState(state, head), nullptr);
    EXPECT_EQ(state, 0);
    delete release;
    freeActions(head);
}

// Adding auction listing 5 for player 10 drops ids 1 and 4, the earlier transfer listings of
// player 10, but keeps auction listing 3. Transfer listing 6 for player 11 then drops id 2.
TEST(actionLifecycle, newListingsReplaceEarlierListingsOfThePlayer)
{
    qvAction* head = chain({stamped(newTransferListing(42, 10, 1, 500, nullptr), 305, 1),
                            stamped(newTransferListing(42, 11, 1, 500, nullptr), 305, 2),
                            stamped(newAuctionListing(42, 10, 300, 5, nullptr), 305, 3),
                            stamped(newTransferListing(42, 10, 2, 0, nullptr), 305, 4)});
    head = appendReplacingListing(head, stamped(newAuctionListing(42, 10, 400, 3, nullptr), 306, 5));
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{2, 3, 5}));
    head = appendReplacingListing(head, stamped(newTransferListing(42, 11, 3, 0, nullptr), 306, 6));
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{3, 5, 6}));
    // Anything else is simply appended.
    head = appendReplacingListing(head, stamped(newValueAction(actionType::playerNotice, 1, 11), 306, 7));
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{3, 5, 6, 7}));
    freeActions(head);

    // With no list, the new listing becomes the head. When it replaces the only earlier listing,
    // it is again the whole list, which is why only again is freed.
    qvAction* only = stamped(newTransferListing(42, 10, 1, 500, nullptr), 305, 1);
    EXPECT_EQ(appendReplacingListing(nullptr, only), only);
    qvAction* again = stamped(newTransferListing(42, 10, 1, 600, nullptr), 305, 2);
    EXPECT_EQ(appendReplacingListing(only, again), again);
    freeActions(again);
}

TEST(actionLifecycle, lateBidFeeByTheSecondsLeft)
{
    // Each pair shows a boundary and the second before it: under 900 seconds the fee is 75,
    // including negative counts down to INT_MIN, and from 86400 up to INT_MAX it is 0.
    const int32_t rows[][2] = {{INT_MIN, 75}, {-5, 75},    {899, 75},   {900, 50},   {3599, 50},
                               {3600, 40},    {7199, 40},  {7200, 25},  {10799, 25}, {10800, 10},
                               {17999, 10},   {18000, 5},  {35999, 5},  {36000, 2},  {64799, 2},
                               {64800, 1},    {86399, 1},  {86400, 0},  {INT_MAX, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(lateBidFeePercent(r[0]), r[1]) << r[0];
}

TEST(actionLifecycle, checksumTerms)
{
    // Each row holds two terms and the expected sum. As these rows show, a term above 268435456
    // counts only its remainder, so 268435457 + 5 gives 6 and 536870912 + 268435457 gives 1, while
    // 268435456 itself is kept. Sums wrap as 32-bit values, so INT_MIN + -1 gives INT_MAX.
    const int32_t sums[][3] = {
        {268435457, 5, 6},          {268435456, 0, 268435456}, {-3, 4, 1},
        {INT_MAX, INT_MAX, 2 * 268435455}, {INT_MIN, INT_MIN, 0},     {INT_MIN, -1, INT_MAX},
        {536870912, 268435457, 1},
    };
    for (const auto& s : sums)
        EXPECT_EQ(addChecksum(s[0], s[1]), s[2]) << s[0] << " + " << s[1];

    std::unique_ptr<qvAction> listing(newTransferListing(42, 10, 1, 500, "ab"));
    // Without a message the listing sums 10 + 500 + 1 = 511; the message "ab" raises it to 513.
    EXPECT_EQ(listing->getChecksum(), 513);
    std::unique_ptr<qvAction> silent(newTransferListing(42, 10, 1, 500, nullptr));
    EXPECT_EQ(silent->getChecksum(), 511);
    // Oversized player and price values are reduced the same way: 268435466 counts as 10 and
    // 268435956 as 500.
    std::unique_ptr<qvAction> big(newTransferListing(42, 268435466, 2, 268435956, nullptr));
    EXPECT_EQ(big->getChecksum(), 10 + 500 + 2);
    // Other action types, and a default-constructed action, all report a checksum of 1.
    for (qvAction* other :
         {newValueAction(actionType::releasePlayer, 42, 10), newAuctionListing(42, 10, 300, 5, "x"), new qvAction()}) {
        EXPECT_EQ(other->getChecksum(), 1);
        delete other;
    }
}
