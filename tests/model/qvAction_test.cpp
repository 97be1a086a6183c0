/*
 * Pins down the binary layout of qvAction records and the helpers around them. Tests build actions
 * with the factory functions and write them with actionBytes. The result is compared with bytes
 * laid out by hand through header and encode, or read back with readBack, which also reports
 * whether the read succeeded and used every byte. Other tests cover the damage rule for slot
 * counts above three, message truncation, accessor fallbacks, the linked action list helpers,
 * display order and matching answers to their approaches.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/qvAction.h"
#include "sampleActions.h"

using actionTest::actionBytes;
using actionTest::bytes;
using actionTest::describe;
using actionTest::encode;

namespace {

// The short-form header: type, turn stamp, id, club id, time.
void header(recordWriter& w, uint8_t type, uint16_t stamp, int32_t id, int32_t club, int32_t time)
{
    // 1 + 2 + 4 + 4 + 4 = 15 bytes, which is why the read flag and the message offsets below count
    // from 15.
    w.u8(type);
    w.u16(stamp);
    w.i32(id);
    w.i32(club);
    w.i32(time);
}

// whole is true only when readBinary succeeds and no bytes are left over. The action comes back
// either way, so fields read before the damage can still be checked.
std::unique_ptr<qvAction> readBack(const bytes& data, bool extended, bool* whole = nullptr)
{
    recordReader in(data.data(), data.size());
    std::unique_ptr<qvAction> a(new qvAction());
    bool ok = a->readBinary(in, extended);
    if (whole)
        *whole = ok && in.atEnd();
    return a;
}

} // namespace

TEST(qvAction, everyTypeRoundTripsInTheShortAndTheExtendedForm)
{
    for (const auto& original : actionTest::sampleActions()) {
        SCOPED_TRACE(original->getType());
        bytes shortForm = actionBytes(*original, false);
        bytes extended = actionBytes(*original, true);
        // The extended form is the short one with the read flag after the 15-byte header.
        ASSERT_EQ(extended.size(), shortForm.size() + 1);
        EXPECT_EQ(extended[15], original->isRead() ? 1 : 0);
        bytes withoutFlag = extended;
        // With byte 15 removed the extended form must equal the short one, so the flag is the only
        // difference.
        withoutFlag.erase(withoutFlag.begin() + 15);
        EXPECT_EQ(withoutFlag, shortForm);

        for (bool ext : {false, true}) {
            SCOPED_TRACE(ext ? "extended" : "short");
            const bytes& data = ext ? extended : shortForm;
            bool whole = false;
            std::unique_ptr<qvAction> copy = readBack(data, ext, &whole);
            ASSERT_TRUE(whole);
            EXPECT_EQ(actionBytes(*copy, ext), data);
            // The read flag survives only in the extended form, and submission is never stored.
            EXPECT_EQ(copy->isRead(), ext && original->isRead());
            EXPECT_FALSE(copy->isSubmitted());
            // Purchase drafts are compared by their bytes alone.
            if (original->getType() != actionType::purchaseDraft) {
                EXPECT_EQ(describe(*copy), describe(*original));
            }
        }
    }
}

TEST(qvAction, editedOfferLosesItsTermsAndUnknownTypesKeepOnlyTheHeader)
{
    // After the type change the writer emits only the 15-byte header, for known and unknown types
    // alike. Id, club and time are 0 because they were never set.
    for (int32_t type : {actionType::purchaseDraft, actionType::downloadMarker, 77, 200}) {
        SCOPED_TRACE(type);
        std::unique_ptr<qvAction> a(newPurchaseDraft(640, 10, 0, 3, 0, 0, 0, "Draft"));
        a->setType(type);
        a->setTurnStamp(305);
        bytes data = actionBytes(*a, false);
        EXPECT_EQ(data, encode([&](recordWriter& w) { header(w, static_cast<uint8_t>(type), 305, 0, 0, 0); }));
        std::unique_ptr<qvAction> copy = readBack(data, false);
        EXPECT_EQ(copy->getType(), type);
        // Nothing past the header is read back, so neither part exists.
        EXPECT_EQ(copy->getPurchaseApproach(), nullptr);
        EXPECT_EQ(copy->getResponse(), nullptr);
    }
}

TEST(qvAction, goldenBytesOfTheLayouts)
{
    // An answer of kind 3 to a purchase approach: the answer, then the counter-offer
    // without contract.
    std::unique_ptr<qvAction> counter(newActionResponse(9, actionType::answerApproachToBuy, 56, 304, 42, 3, 1, "Hi"));
    counter->setResponseContract(1, 1009, 500, 20, 7);
    counter->setResponsePlayer(1009, 9);
    counter->attachApproachToBuy(1009, 9, 1200, 15, 0, 4001, 0, 20, 250);
    counter->setTurnStamp(305);
    counter->setId(3);
    counter->setTime(1250000000);
    bytes expected = encode([](recordWriter& w) {
        header(w, 10, 305, 3, 9, 1250000000);
        w.i16(304);
        w.i32(56);
        w.i32(42);
        w.u8(3);   // kind
        w.u8(1);   // round
        w.u8(1);   // one filled contract slot
        w.i32(1009);
        w.i32(500);
        w.i32(20);
        w.i16(7);
        // A message is a length byte followed by its text, with no terminator.
        w.u8(2);
        w.bytes("Hi", 2);
        w.i32(1009);   // the answer's player
        w.i32(9);
        w.i32(1009);   // the counter-offer
        w.i32(9);
        w.i32(1200);
        w.u8(15);
        w.u8(2);       // exchange slots up to the last filled one
        w.i32(0);
        w.i32(4001);
        w.u8(20);
        w.i32(250);
        w.u8(0);       // no message
    });
    EXPECT_EQ(actionBytes(*counter, false), expected);
    std::unique_ptr<qvAction> copy = readBack(expected, false);
    ASSERT_NE(copy->getResponse(), nullptr);
    ASSERT_NE(copy->getPurchaseApproach(), nullptr);
    EXPECT_EQ(copy->getPurchaseApproach()->getContract(), nullptr);
    // Only filled slots are stored, so the contract comes back in the first slot.
    EXPECT_EQ(copy->getContractWage(0), 500);
    EXPECT_EQ(copy->getContractWage(1), 0);
    // Exchange slots keep their positions, empty ones included, up to the last filled one.
    EXPECT_EQ(copy->getExchangePlayerId(0), 0);
    EXPECT_EQ(copy->getExchangePlayerId(1), 4001);
    EXPECT_EQ(copy->getExchangePlayerId(2), 0);

    // Exchange slots (0, 5017, 0) write the count 2; (0, 0, 0) the count 0 and no ids.
    struct exchangeCase {
        int32_t slots[3];
        bytes tail;
    } exchanges[] = {
        {{0, 5017, 0}, encode([](recordWriter& w) { w.u8(2); w.i32(0); w.i32(5017); })},
        {{0, 0, 0}, encode([](recordWriter& w) { w.u8(0); })},
        {{1, 2, 3}, encode([](recordWriter& w) { w.u8(3); w.i32(1); w.i32(2); w.i32(3); })},
    };
    for (const auto& c : exchanges) {
        // The fifth argument is written as the byte after the fee, and the null message writes a
        // zero length at the end.
        std::unique_ptr<qvAction> a(
            newPurchaseApproach(42, 1001, 7, 850, 255, c.slots[0], c.slots[1], c.slots[2], 0, 0, 950, 40, 5, nullptr));
        bytes data = actionBytes(*a, false);
        bytes want = encode([&](recordWriter& w) {
            header(w, 1, 0, 0, 42, 0);
            w.i32(1001);
            w.i32(7);
            w.i32(850);
            w.u8(255);
            w.bytes(c.tail.data(), c.tail.size());
            w.u8(0);
            w.i32(0);
            w.i32(950);
            w.i32(40);
            w.i16(5);
            w.u8(0);
        });
        EXPECT_EQ(data, want);
        std::unique_ptr<qvAction> copy = readBack(data, false);
        // Empty slots before or after a filled one must come back where they were.
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(copy->getExchangePlayerId(i), c.slots[i]);
    }

    // Contract slots (empty, filled, filled) of an answer write the count 2 and both contracts,
    // which come back in slots 0 and 1.
    std::unique_ptr<qvAction> answer(newActionResponse(42, actionType::answerApproachToBuy, 55, 304, 9, 1, 0, nullptr));
    answer->setResponseContract(1, 11, 100, 1, 5);
    answer->setResponseContract(2, 12, 200, 2, 6);
    bytes answerBytes = actionBytes(*answer, false);
    bytes answerWant = encode([](recordWriter& w) {
        header(w, 10, 0, 0, 42, 0);
        w.i16(304);
        w.i32(55);
        w.i32(9);
        w.u8(1);
        w.u8(0);
        // Two filled slots are counted and written packed; the empty slot 0 takes no bytes.
        w.u8(2);
        for (int32_t k : {1, 2}) {
            w.i32(10 + k);
            w.i32(100 * k);
            w.i32(k);
            w.i16(static_cast<int16_t>(4 + k));
        }
        w.u8(0);
        w.i32(0);   // no player named: written as player 0 of club 0
        w.i32(0);
    });
    EXPECT_EQ(answerBytes, answerWant);
    copy = readBack(answerBytes, false);
    EXPECT_EQ(copy->getResponse()->getContract(0)->getPlayerId(), 11);
    EXPECT_EQ(copy->getResponse()->getContract(1)->getPlayerId(), 12);
    // After packing, the last slot is empty.
    EXPECT_EQ(copy->getResponse()->getContract(2), nullptr);

    // The scout assignment: goalkeeper, under 20 and goalkeeping skill 17.
    std::unique_ptr<qvAction> scout(newScoutAssignmentAction(700003, 4, 5));
    qvScoutAssignment* what = scout->getScoutAct()->getAssignment();
    what->setPositionFlag(0, true);
    what->setAgeFlag(0, true);
    what->setSkillFlag(17, true);
    bytes scoutWant = encode([](recordWriter& w) {
        header(w, 56, 0, 0, 0, 0);
        w.i32(700003);
        w.u8(4);
        // After the factory's 4 and 5 come flag bytes with one bit per flag, low bit first.
        // Position 0 and age 0 each give 0x01, and skill 17 = 2 × 8 + 1 gives 0x02 in the third
        // skill byte.
        for (uint8_t b : {5, 0x01, 0x01, 0x00, 0x00, 0x02, 0x00})
            w.u8(b);
    });
    EXPECT_EQ(actionBytes(*scout, false), scoutWant);

    // A bid carries its four bid terms; a result does not.
    std::unique_ptr<qvAction> bid(newAuctionBid(42, 1008, 77, 305, 9, 320, 330, 10, 1));
    // The bid's fields are not in argument order: player 1008, then 305 as an int16, then 77 and
    // 9, then the bid terms 320, 330, 10 and 1.
    EXPECT_EQ(actionBytes(*bid, false), encode([](recordWriter& w) {
                  header(w, 8, 0, 0, 42, 0);
                  w.i32(1008);
                  w.i16(305);
                  w.i32(77);
                  w.i32(9);
                  w.i32(320);
                  w.i32(330);
                  w.u8(10);
                  w.u8(1);
              }));
    std::unique_ptr<qvAction> sold(newAuctionResult(actionType::auctionSold, 11, 1007, 77, 305, 9));
    // A result keeps the first 14 body bytes of a bid (4 + 2 + 4 + 4) and drops the 10 bytes of
    // terms (4 + 4 + 1 + 1).
    EXPECT_EQ(actionBytes(*sold, false).size(), 15u + 14u);
}

TEST(qvAction, aCountAboveThreeMarksTheRecordDamaged)
{
    for (uint8_t count : {4, 5, 200, 255}) {
        SCOPED_TRACE(count);
        // Enough bytes follow for any count, so only the slot limit can refuse it.
        bytes exchange = encode([&](recordWriter& w) {
            header(w, 1, 0, 0, 42, 0);
            w.i32(1001);
            w.i32(7);
            w.i32(850);
            w.u8(0);
            w.u8(count);
            for (int i = 0; i < 300; ++i)
                w.i32(i + 1);
        });
        bool whole = true;
        std::unique_ptr<qvAction> a = readBack(exchange, false, &whole);
        EXPECT_FALSE(whole);
        // Index 3 is past the three slots, so the fallback -1 comes back whatever was read.
        EXPECT_EQ(a->getExchangePlayerId(3), -1);

        bytes contracts = encode([&](recordWriter& w) {
            header(w, 10, 0, 0, 42, 0);
            w.i16(304);
            w.i32(55);
            w.i32(9);
            w.u8(1);
            w.u8(0);
            w.u8(count);
            // Each entry is 14 bytes, the size of one stored contract above: three int32 and an
            // int16.
            for (int i = 0; i < 300; ++i)
                w.bytes("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x04\x00", 14);
        });
        std::unique_ptr<qvAction> b = readBack(contracts, false, &whole);
        EXPECT_FALSE(whole);
        // A contract index past the slots gives wage 0.
        EXPECT_EQ(b->getContractWage(3), 0);
    }
}

TEST(qvAction, actionsWithoutTheirTermsStillWriteAWholeLayout)
{
    // A bare action of each type, and a fresh answer without contracts or player.
    for (const auto& sample : actionTest::sampleActions()) {
        SCOPED_TRACE(sample->getType());
        qvAction bare;
        bare.setType(sample->getType());
        // Even with no terms set, the writer emits every field, so the record reads back whole and
        // rewrites to the same bytes.
        bytes data = actionBytes(bare, false);
        bool whole = false;
        std::unique_ptr<qvAction> copy = readBack(data, false, &whole);
        EXPECT_TRUE(whole);
        EXPECT_EQ(actionBytes(*copy, false), data);
    }
    std::unique_ptr<qvAction> fresh(newActionResponse(42, actionType::answerApproachToLoan, 55, 304, 9, 1, 0, nullptr));
    // A fresh answer names no player, so it reads as player 0 both before and after a round trip.
    EXPECT_EQ(fresh->getPlayerId(), 0);
    EXPECT_EQ(fresh->getContractWage(0), 0);
    bool whole = false;
    std::unique_ptr<qvAction> copy = readBack(actionBytes(*fresh, false), false, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(copy->getPlayerId(), 0);
}

TEST(qvAction, messagesAreCutTo255BytesWhenStored)
{
    std::string longText(300, 'm');
    std::unique_ptr<qvAction> a(newTransferListing(42, 10, 1, 500, longText.c_str()));
    // The text is cut when the action is created, not only when it is written.
    EXPECT_EQ(std::string(a->getMessage()), std::string(255, 'm'));
    bytes data = actionBytes(*a, false);
    // 15 header bytes, 9 listing bytes, the length byte and 255 text bytes: 280 in all.
    EXPECT_EQ(data.size(), 15u + 9u + 1u + 255u);
    // The length byte sits at offset 24 and holds 255.
    EXPECT_EQ(data[15 + 9], 255);
    std::unique_ptr<qvAction> copy = readBack(data, false);
    EXPECT_EQ(std::string(copy->getMessage()), std::string(255, 'm'));

    // Lengths above 127 are read as they stand; a length past the bytes left is damage.
    std::string medium(200, 'x');
    std::unique_ptr<qvAction> b(newAuctionListing(42, 10, 300, 5, medium.c_str()));
    EXPECT_EQ(std::string(readBack(actionBytes(*b, false), false)->getMessage()), medium);
    bytes cut = actionBytes(*b, false);
    // Dropping the last byte leaves the length one more than the text left.
    cut.resize(cut.size() - 1);
    bool whole = true;
    readBack(cut, false, &whole);
    EXPECT_FALSE(whole);

    std::unique_ptr<qvAction> none(newTransferListing(42, 10, 1, 500, ""));
    // An empty message is kept as null, and setting null keeps it null.
    EXPECT_EQ(none->getMessage(), nullptr);
    none->getTransferListing()->setMessage(nullptr);
    EXPECT_EQ(none->getMessage(), nullptr);
}

TEST(qvAction, freshRecordsAndListOperations)
{
    qvAction fresh;
    EXPECT_EQ(fresh.getListIndex(), -1);
    EXPECT_EQ(fresh.getValue16(), -1);
    EXPECT_EQ(fresh.getTurnStamp(), 0);
    EXPECT_EQ(fresh.getValue(), 0);
    EXPECT_EQ(qvArrangeFriendly().getOpponent(), -1);
    EXPECT_EQ(qvApproachToBuy().getFee(), -1);
    EXPECT_EQ(qvApproachToBuy().getNextSalePercent(), 255);

    // The list helpers accept an empty list: no last action and a count of zero.
    EXPECT_EQ(lastAction(nullptr), nullptr);
    EXPECT_EQ(countActions(nullptr), 0);
    qvAction* a = newValueAction(actionType::releasePlayer, 42, 1);
    qvAction* b = newValueAction(actionType::releasePlayer, 42, 2);
    qvAction* c = newValueAction(actionType::releasePlayer, 42, 3);
    b->setTurnStamp(305);
    b->setId(9);
    // appendAction returns the head, which stays the first action appended.
    qvAction* head = appendAction(nullptr, a);
    head = appendAction(head, b);
    head = appendAction(head, c);
    EXPECT_EQ(head, a);
    EXPECT_EQ(lastAction(head), c);
    EXPECT_EQ(countActions(head), 3);
    // A lookup must match turn stamp and id together.
    EXPECT_EQ(findAction(head, 305, 9), b);
    EXPECT_EQ(findAction(head, 305, 8), nullptr);
    // Indices follow list order, starting from 0.
    numberActions(head);
    EXPECT_EQ(a->getListIndex(), 0);
    EXPECT_EQ(c->getListIndex(), 2);

    // An index past the end changes nothing and returns the same head.
    EXPECT_EQ(removeActionAt(head, 7, false), head);
    EXPECT_EQ(countActions(head), 3);
    // With true the node is only unlinked and its next pointer cleared, so the test deletes b
    // itself.
    head = removeActionAt(head, 1, true);
    EXPECT_EQ(countActions(head), 2);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(b->next, nullptr);
    delete b;
    // Removing index 0 makes the following node the head.
    head = removeActionAt(head, 0, false);
    EXPECT_EQ(head, c);
    freeActions(head);

    // Approach and answer types map to each other; a type without a counterpart gives -1.
    EXPECT_EQ(approachTypeOfResponse(actionType::answerApproachToBuy), actionType::approachToBuy);
    EXPECT_EQ(approachTypeOfResponse(actionType::answerFriendlyRequest), actionType::requestFriendly);
    EXPECT_EQ(approachTypeOfResponse(actionType::approachToBuy), -1);
    EXPECT_EQ(responseTypeOfApproach(actionType::approachToLoan), actionType::answerApproachToLoan);
    EXPECT_EQ(responseTypeOfApproach(actionType::requestFriendly), actionType::answerFriendlyRequest);
    EXPECT_EQ(responseTypeOfApproach(actionType::answerApproachToBuy), -1);
}

TEST(qvAction, displayOrder)
{
    // By these rows, a zero stamp sorts ahead of a set one, and a later stamp ahead of an earlier
    // one. Within one stamp the higher id comes first, and an action never sorts before its equal.
    struct row {
        int32_t stampA, idA, stampB, idB;
        bool before;
    } rows[] = {
        {0, 1, 2101, 9, true},    {2101, 9, 0, 1, false},   {2102, 1, 2101, 9, true},
        {2101, 7, 2101, 5, true}, {2101, 5, 2101, 5, false}, {0, 3, 0, 2, true},
        {65000, 1, 2101, 1, true},
    };
    for (const row& r : rows) {
        qvAction a, b;
        a.setTurnStamp(r.stampA);
        a.setId(r.idA);
        b.setTurnStamp(r.stampB);
        b.setId(r.idB);
        EXPECT_EQ(a.sortsBefore(b), r.before) << r.stampA << "/" << r.idA << " vs " << r.stampB << "/" << r.idB;
    }
}

TEST(qvAction, accessorsGiveTheirFallbacksWithoutTerms)
{
    qvAction bare;
    bare.setType(actionType::approachToBuy);
    // An action without terms describes each missing part by its fallback: -1 for ids, 0 for
    // counts and amounts, and (none) for the message.
    EXPECT_NE(describe(bare).find("youth -1 facility -1 scout -1/-1 response -1/-1/-1/-1 friendly -1/-1/-1/-1 "
                                  "fee -1 nextSale -1 addOn 0/0 loan 0 status 0/0 auction -1/0 player 0/0 "
                                  "message (none)"),
              std::string::npos)
        << describe(bare);
    EXPECT_EQ(bare.getExchangePlayerId(0), -1);
    EXPECT_EQ(bare.getContractWage(0), 0);

    std::unique_ptr<qvAction> approach(newPurchaseApproach(42, 1001, 7, 850, 20, 1, 2, 3, 12, 100, 950, 40, 5, nullptr));
    // -1 and 3 fall outside the three slots, one on each side.
    for (int32_t index : {-1, 3}) {
        EXPECT_EQ(approach->getExchangePlayerId(index), -1);
        EXPECT_EQ(approach->getContractWage(index), 0);
        EXPECT_EQ(approach->getContractSigningFee(index), 0);
        EXPECT_EQ(approach->getContractEndSeason(index), 0);
    }
    EXPECT_EQ(approach->getContractWage(0), 950);
    EXPECT_EQ(approach->getMessage(), nullptr);

    std::unique_ptr<qvAction> sold(newAuctionResult(actionType::auctionSold, 11, 1007, 77, 305, 9));
    // A sold result has no amount (-1) but names the player; a closed one names no player even
    // though 1007 was passed.
    EXPECT_EQ(sold->getAuctionAmount(), -1);
    EXPECT_EQ(sold->getPlayerId(), 1007);
    std::unique_ptr<qvAction> closed(newAuctionResult(actionType::auctionClosed, 11, 1007, 77, 305, 9));
    EXPECT_EQ(closed->getPlayerId(), 0);
    std::unique_ptr<qvAction> listing(newAuctionListing(42, 10, 300, 5, nullptr));
    EXPECT_EQ(listing->getAuctionAmount(), 300);
    std::unique_ptr<qvAction> bid(newAuctionBid(42, 10, 77, 305, 9, 320, 330, 10, 1));
    // A bid reports the second of its two amounts, 330.
    EXPECT_EQ(bid->getAuctionAmount(), 330);
    // The scout's contract answers for a hire; the draft's answer slots for a purchase draft.
    std::unique_ptr<qvAction> hire(newScoutHireAction(700001, 2, 350, 10, 6));
    EXPECT_EQ(hire->getContractWage(0), 350);
    std::unique_ptr<qvAction> draft(newPurchaseDraft(640, 10, 0, 0, 0, 0, 0, nullptr));
    // Slot 2 stays empty until setResponseContract fills it.
    EXPECT_EQ(draft->getContractWage(2), 0);
    draft->setResponseContract(2, 1001, 800, 30, 6);
    EXPECT_EQ(draft->getContractWage(2), 800);
    EXPECT_EQ(draft->getContractEndSeason(2), 6);
}

TEST(qvAction, answersFindTheirApproaches)
{
    qvAction* approach = newPurchaseApproach(9, 1001, 42, 850, 255, 0, 0, 0, 0, 0, 900, 0, 5, nullptr);
    approach->setTurnStamp(304);
    approach->setId(55);
    qvAction* first = newActionResponse(42, actionType::answerApproachToBuy, 55, 304, 9, 3, 0, nullptr);
    qvAction* second = newActionResponse(9, actionType::answerApproachToBuy, 55, 304, 42, 3, 1, nullptr);
    qvAction* loanAnswer = newActionResponse(42, actionType::answerApproachToLoan, 55, 304, 9, 1, 1, nullptr);
    qvAction* head = appendAction(appendAction(appendAction(approach, first), second), loanAnswer);

    // The loan answer has the wrong answer type for a purchase approach, so it does not match; an
    // approach never counts as answering an answer.
    EXPECT_TRUE(first->isResponseTo(*approach));
    EXPECT_FALSE(loanAnswer->isResponseTo(*approach));
    EXPECT_FALSE(approach->isResponseTo(*first));
    // With 0 as the fourth argument the search returns the approach itself, not the round-0
    // answer. With 1 it returns the answer of that round and type, and with 2 it returns nothing,
    // since no answer has round 2.
    EXPECT_EQ(findApproachOrResponse(head, 304, 55, 0, actionType::answerApproachToBuy), approach);
    EXPECT_EQ(findApproachOrResponse(head, 304, 55, 0, actionType::answerApproachToLoan), nullptr);
    EXPECT_EQ(findApproachOrResponse(head, 304, 55, 1, actionType::answerApproachToBuy), second);
    EXPECT_EQ(findApproachOrResponse(head, 304, 55, 1, actionType::answerApproachToLoan), loanAnswer);
    EXPECT_EQ(findApproachOrResponse(head, 304, 55, 2, actionType::answerApproachToBuy), nullptr);
    freeActions(head);
}
