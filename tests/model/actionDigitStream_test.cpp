// The action digit stream: golden texts, the round trip of every type, incomplete records that
// ask for more bytes without losing any, and hostile records refused without a crash.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/actionDigitStream.h"
#include "model/qvAction.h"
#include "sampleActions.h"

namespace {

using actionTest::actionBytes;
using actionTest::describe;

// Holds one decodeAction result: the owned action or null, the status, the text left unread, and
// any error text written through the pointer.
struct decoded {
    std::unique_ptr<qvAction> action;
    int32_t status = 99;
    std::string rest;
    std::string error;
};

// The input is copied into rest before decoding because decodeAction removes what it reads from
// the string passed in. Tests therefore compare rest with the text expected to remain.
decoded decode(const std::string& text, bool withTail, int32_t clubId = -1)
{
    decoded d;
    d.rest = text;
    d.action.reset(decodeAction(d.rest, clubId, withTail, d.status, &d.error));
    return d;
}

// An action the stream cannot carry fails here. The empty string returned in that case then makes
// any text comparison fail as well.
std::string encoded(const qvAction& a, bool withTail)
{
    std::optional<std::string> text = a.encode(withTail);
    EXPECT_TRUE(text.has_value()) << describe(a);
    return text.value_or("");
}

// The with-tail form appends the id, the club id and a ten-digit time after the fields. The plain
// form omits all three, so club 42 appears only in the tail.
TEST(actionDigitStream, goldenTexts)
{
    std::unique_ptr<qvAction> release(newValueAction(actionType::releasePlayer, 42, 1234));
    release->setId(7);
    release->setTime(1250000000);
    EXPECT_EQ(encoded(*release, true), "0040412340170242" "1250000000");
    EXPECT_EQ(encoded(*release, false), "004041234");

    std::unique_ptr<qvAction> listing(newTransferListing(42, 5, 1, 200, nullptr));
    EXPECT_EQ(encoded(*listing, false), "003" "015" "001" "03200" "000");

    std::unique_ptr<qvAction> friendly(newFriendlyRequest(42, 3, 2, 1, 12));
    EXPECT_EQ(encoded(*friendly, false), "100" "0212" "003" "002" "1");

    std::unique_ptr<qvAction> approach(
        newPurchaseApproach(42, 1001, 7, 850, 255, 0, 5017, 0, 12, 100, 950, 40, 5, "Hi"));
    EXPECT_EQ(encoded(*approach, false),
              "001" "041001" "017" "03850" "010" "045017" "010" "03100" "03950" "0240" "015" "255" "012" "002Hi");

    // An answer to a purchase approach keeps only its filled contract slots, in slot order.
    std::unique_ptr<qvAction> answer(newActionResponse(9, actionType::answerApproachToBuy, 55, 304, 42, 1, 2, nullptr));
    // Only slot 2 is filled, yet the encoded text holds a single contract. Decoding puts it at
    // index 0 with index 1 empty, since only filled slots travel, in slot order.
    answer->setResponseContract(2, 1001, 900, 35, 6);
    answer->setResponsePlayer(1001, 9);
    EXPECT_EQ(encoded(*answer, false),
              "010" "03304" "0255" "0242" "001" "1" "02" "000" "041001" "03900" "0235" "016" "041001" "019");
    decoded d = decode(encoded(*answer, false), false, 9);
    ASSERT_EQ(d.status, actionDecoded);
    ASSERT_NE(d.action->getResponse()->getContract(0), nullptr);
    EXPECT_EQ(d.action->getResponse()->getContract(0)->getPlayerId(), 1001);
    EXPECT_EQ(d.action->getResponse()->getContract(1), nullptr);
    EXPECT_EQ(d.action->getContractWage(0), 900);

    // The download's stamp marker has no tail, even when the caller reads tails.
    d = decode("0990225" "004", true);
    ASSERT_EQ(d.status, actionDecoded);
    EXPECT_EQ(d.action->getType(), actionType::downloadMarker);
    EXPECT_EQ(d.action->getTurnStamp(), 25);
    EXPECT_EQ(d.rest, "004");
}

// Types without a digit-stream form give no text either way and must be refused. For the other
// types, the decoded action must match the sample field for field, in its bytes and in its
// re-encoding.
TEST(actionDigitStream, everyTypeRoundTrips)
{
    for (const auto& a : actionTest::sampleActions()) {
        SCOPED_TRACE(describe(*a));
        const int32_t type = a->getType();
        std::optional<std::string> text = a->encode(true);
        if (!hasDigitStreamForm(type)) {
            EXPECT_FALSE(text.has_value());
            EXPECT_FALSE(a->encode(false).has_value());
            // The type is zero-padded to three digits, so type 15 gives "015" followed by "0212".
            decoded refused = decode(std::string(3 - std::to_string(type).size(), '0') + std::to_string(type) + "0212",
                                     false);
            EXPECT_EQ(refused.status, actionMalformed);
            EXPECT_EQ(refused.action, nullptr);
            continue;
        }
        ASSERT_TRUE(text.has_value());
        // A trailing text checks that decoding stops exactly at the record's end.
        decoded d = decode(*text + "tail of the stream", true);
        ASSERT_EQ(d.status, actionDecoded) << *text;
        EXPECT_EQ(d.rest, "tail of the stream");
        qvAction& back = *d.action;
        if (type == actionType::downloadMarker) {
            EXPECT_EQ(back.getTurnStamp(), a->getTurnStamp());
            continue;
        }
        // The stream leaves the turn stamp to the markers and the read flag to the receiver.
        back.setTurnStamp(a->getTurnStamp());
        back.setRead(a->isRead());
        EXPECT_EQ(describe(back), describe(*a));
        EXPECT_EQ(actionBytes(back, true), actionBytes(*a, true));
        EXPECT_EQ(back.encode(true), text);

        // Without the tail the caller's club id is given and id and time stay 0.
        decoded plain = decode(encoded(*a, false), false, 77);
        ASSERT_EQ(plain.status, actionDecoded);
        EXPECT_EQ(plain.action->getClubId(), 77);
        EXPECT_EQ(plain.action->getId(), 0);
        EXPECT_TRUE(plain.rest.empty());
    }
}

// Every strict prefix, including the empty one, must report needing more bytes, give no action and
// leave rest untouched. A caller can then append more bytes and decode again from the start.
TEST(actionDigitStream, everyStrictPrefixAsksForMoreBytes)
{
    for (const auto& a : actionTest::sampleActions()) {
        std::optional<std::string> text = a->encode(true);
        if (!text)
            continue;
        for (std::size_t n = 0; n < text->size(); ++n) {
            decoded d = decode(text->substr(0, n), true);
            ASSERT_EQ(d.status, actionNeedsMoreBytes) << *text << " cut at " << n;
            EXPECT_EQ(d.action, nullptr);
            EXPECT_EQ(d.rest, text->substr(0, n));
        }
    }
    // Two digits are fewer than the three-digit type.
    EXPECT_EQ(decode("00", true).status, actionNeedsMoreBytes);
}

TEST(actionDigitStream, bytesTravelAsUnsignedAndUncarriableValuesAreNotEncoded)
{
    // 255 (no next-sale share) and 200 travel intact in their three digits.
    std::unique_ptr<qvAction> approach(newPurchaseApproach(42, 1001, 7, 850, 255, 0, 0, 0, 200, 0, 950, 40, 5, nullptr));
    // 255 and 200 decode back as 255 and 200, not as negative values.
    decoded d = decode(encoded(*approach, false), false, 42);
    ASSERT_EQ(d.status, actionDecoded);
    EXPECT_EQ(d.action->getNextSalePercent(), 255);
    EXPECT_EQ(d.action->getAddOnAppearances(), 200);

    // A value the stream cannot carry gives no text at all rather than one that shifts the fields after it.
    std::unique_ptr<qvAction> freeAgentsClub(newPurchaseApproach(42, 1001, -1, 850, 0, 0, 0, 0, 0, 0, 950, 40, 5, nullptr));
    std::unique_ptr<qvAction> longAuction(newAuctionListing(42, 1007, 300, 120, nullptr));
    std::unique_ptr<qvAction> negativeValue(newValueAction(actionType::releasePlayer, 42, -5));
    std::unique_ptr<qvAction> lateTime(newValueAction(actionType::releasePlayer, 42, 5));
    lateTime->setTime(-1);
    std::unique_ptr<qvAction> counterWithoutTerms(
        newActionResponse(9, actionType::answerApproachToBuy, 55, 304, 42, 3, 0, nullptr));
    // Each of these holds a value the stream cannot carry, so encode returns nothing rather than
    // misaligned text.
    for (const qvAction* a : {freeAgentsClub.get(), longAuction.get(), negativeValue.get(), counterWithoutTerms.get()})
        EXPECT_FALSE(a->encode(false).has_value()) << describe(*a);
    // The time travels only in the tail, so -1 blocks only the with-tail form.
    EXPECT_TRUE(lateTime->encode(false).has_value());
    EXPECT_FALSE(lateTime->encode(true).has_value());
}

TEST(actionDigitStream, longMessagesAreConsumedWholeAndCut)
{
    const std::string message(300, 'm');
    // The message length 300 exceeds 255: all 300 characters are consumed, so the next record
    // starts cleanly, but only the first 255 are kept.
    decoded d = decode("003" "015" "001" "03200" "300" + message + "004041234", false, 42);
    ASSERT_EQ(d.status, actionDecoded);
    EXPECT_EQ(std::string(d.action->getMessage()), message.substr(0, 255));
    EXPECT_EQ(d.rest, "004041234");
    decoded next = decode(d.rest, false, 42);
    ASSERT_EQ(next.status, actionDecoded);
    EXPECT_EQ(next.action->getValue(), 1234);
}

// Every case must come back malformed with no action. Where a tag is given, the error text must
// also contain that tag inside "E1707E(...)".
TEST(actionDigitStream, hostileRecordsAreRefused)
{
    const std::string nines(99, '9');
    struct hostile {
        const char* what;
        std::string text;
        bool withTail;
        const char* tag;   // the error tag expected, or null
    } cases[] = {
        {"letter in the type", "0A4", false, nullptr},
        {"letter in a count", "0040A1234", false, nullptr},
        {"letter in a value", "004041A34", false, "D95"},
        {"letter in a fixed field", "100" "0212" "0X3" "002" "1", false, nullptr},
        {"count of 00", "004" "00" "1", false, "D95"},
        {"99-digit count", "004" "99" + nines, false, "D95"},
        {"value past int32", "004" "10" "9999999999", false, "D95"},
        {"byte of 300", "003" "015" "300" "03200" "000", false, nullptr},
        {"message length not digits", "003" "015" "001" "03200" "0x5hello", false, nullptr},
        {"four contracts", "010" "03304" "0255" "0242" "001" "4" "02" "000", false, nullptr},
        {"approach stamp past int16", "016" "0540000" "0255" "019" "041001", false, "E1"},
        {"end season past int16", "005" "041005" "03700" "0230" "0570000", false, "E76"},
        {"time past int32", "004" "041234" "017" "0242" "9999999999", true, nullptr},
        {"tail id not digits", "004" "041234" "01x" "0242" "1250000000", true, "B3"},
        {"no stream form", "015" "0212", false, nullptr},
        {"marker past 16 bits", "099" "0599999", true, "C9"},
    };
    for (const hostile& h : cases) {
        decoded d = decode(h.text, h.withTail, 42);
        EXPECT_EQ(d.status, actionMalformed) << h.what;
        EXPECT_EQ(d.action, nullptr) << h.what;
        if (h.tag) {
            EXPECT_NE(d.error.find(std::string("E1707E(") + h.tag + ")"), std::string::npos) << h.what << ": " << d.error;
        }
    }
}

}  // namespace
