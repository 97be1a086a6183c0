/*
 * Tests small record types and their helpers. It covers the rfc_liste chain functions and the text
 * and number fields of an entry, the defaults and byte form of a line-up entry, counted integer
 * and small-integer lists read from a reader, two text-holding records, and the bounds of the
 * shirt sponsor name lookup. The chain helpers take and return the head as a raw pointer, so every
 * call that can change the head is assigned back to the list variable.
 */
#include <gtest/gtest.h>

#include "model/shirtSponsorNames.h"
#include "model/smallRecords.h"
#include "modelTestFiles.h"

using modelTest::bytes;

TEST(rfc_liste, chainHelpers)
{
    rfc_liste* list = nullptr;
    list = appendListEntry(list, newListEntry(1, 10, 100));
    list = appendListEntry(list, newListEntry(2, 20, 200));
    // Appending by number with no texts still adds a fourth entry, with first number 3.
    list = appendRfcListeEntry(list, 3, nullptr);
    list = appendListEntry(list, newListEntry(2, 21, 0));
    ASSERT_EQ(countRfcListe(list), 4);
    // Indexing is zero-based, so index 3 is the fourth entry, (2, 21). Both one past the end and a
    // negative index give null.
    EXPECT_EQ(nthListEntry(list, 3)->getNumber(2), 21);
    EXPECT_EQ(nthListEntry(list, 4), nullptr);
    EXPECT_EQ(nthListEntry(list, -1), nullptr);

    // The search returns the first entry in chain order with a matching first number, so (2, 20)
    // is found before (2, 21).
    EXPECT_EQ(findListEntry(list, 2, -99)->getNumber(2), 20);   // any second number
    EXPECT_EQ(findListEntry(list, 2, 21)->getNumber(2), 21);
    EXPECT_EQ(findListEntry(list, 2, 22), nullptr);
    EXPECT_EQ(findListEntry(list, 9, -99), nullptr);

    rfc_liste* second = list->next;
    list = removeListEntryAt(list, 0);
    EXPECT_EQ(list, second);
    list = removeListEntryAt(list, countRfcListe(list));         // past the end: unchanged
    EXPECT_EQ(countRfcListe(list), 3);
    // The chain is now (2, 20), (3), (2, 21). Removing index 1 drops the 3 and links (2, 20)
    // straight to (2, 21).
    list = removeListEntryAt(list, 1);
    EXPECT_EQ(list->next->getNumber(1), 2);
    EXPECT_EQ(list->next->getNumber(2), 21);

    rfc_liste* lone = newListEntry(7, 0, 0);
    rfc_liste* marker = newListEntry(8, 0, 0);
    lone->next = marker;                      // prepending onto nothing leaves the link alone
    EXPECT_EQ(prependListEntry(nullptr, lone), lone);
    EXPECT_EQ(lone->next, marker);
    lone->next = nullptr;
    delete marker;
    // Prepending onto a real chain links the old head behind the new one, giving three entries.
    list = prependListEntry(list, lone);
    EXPECT_EQ(list, lone);
    EXPECT_EQ(countRfcListe(list), 3);

    lone->setFirstText("Rating");
    // A second set replaces the first text.
    lone->setFirstText("Potential");
    lone->setThirdText("");
    EXPECT_STREQ(lone->getFirstText(), "Potential");
    EXPECT_EQ(lone->getSecondText(), nullptr);
    // An empty text is kept as an empty string, distinct from null.
    EXPECT_STREQ(lone->getThirdText(), "");
    lone->setThirdText(nullptr);
    EXPECT_EQ(lone->getThirdText(), nullptr);
    lone->setNumber(8, 5);
    // Number slot 8 stores its value, while slot 9 is ignored and still reads 0.
    lone->setNumber(9, 5);
    EXPECT_EQ(lone->getNumber(8), 5);
    EXPECT_EQ(lone->getNumber(9), 0);
    // Freeing returns null, so the caller can reset its head in the same assignment.
    EXPECT_EQ(freeRfcListe(list), nullptr);
}

TEST(smallRecords, defaultsAndFileForms)
{
    rfc_lineUp fresh;
    EXPECT_EQ(fresh.getPlayerId(), -1);
    EXPECT_EQ(fresh.getRating(), 255);
    EXPECT_EQ(fresh.getShirtNumber(), 255);
    EXPECT_EQ(fresh.getMinuteOn(), 0);

    // A little-endian 32-bit id, 0x3039 (12345), comes first. Then one byte each for shirt,
    // position, rating and minute on, then three flag bytes, where only the middle one is set and
    // reads as booked.
    bytes data = {0x39, 0x30, 0, 0, 7, 13, 74, 60, 0, 1, 0};
    recordReader in(data.data(), data.size());
    rfc_lineUp entry;
    ASSERT_TRUE(entry.read(in));
    EXPECT_EQ(entry.getPlayerId(), 12345);
    EXPECT_EQ(entry.getShirtNumber(), 7);
    EXPECT_EQ(entry.getPosition(), 13);
    EXPECT_EQ(entry.getRating(), 74);
    EXPECT_EQ(entry.getMinuteOn(), 60);
    EXPECT_TRUE(entry.isBooked());
    EXPECT_FALSE(entry.isSentOff());
    EXPECT_TRUE(in.atEnd());

    // Counted value lists; a count past the bytes left reads nothing.
    bytes values = {3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 2, 0, 5, 0xfb};
    recordReader vin(values.data(), values.size());
    qvIntegerList* ints = readIntegerList(vin);
    ASSERT_EQ(countList(ints), 3);
    // List positions are zero-based, so position 2 is the third value, read from the 0xffffffff
    // bytes.
    EXPECT_EQ(static_cast<qvIntegerList*>(getNthInList(ints, 2))->getValue(), -1);
    qvSmallIntList* smalls = readSmallIntList(vin);
    ASSERT_EQ(countList(smalls), 2);
    EXPECT_EQ(static_cast<qvSmallIntList*>(smalls->next)->getValue(), 0xfb);
    EXPECT_TRUE(vin.atEnd());
    freeList(ints);
    freeList(smalls);
    bytes shortList = {4, 0, 1, 2};
    recordReader sin(shortList.data(), shortList.size());
    // The count of 4 asks for more bytes than the two left. The reader is left failed and no list
    // is returned.
    EXPECT_EQ(readSmallIntList(sin), nullptr);
    EXPECT_TRUE(sin.failed());

    qvIntegerList* appended = appendInteger(nullptr, 5);
    appended = appendInteger(appended, 6);
    EXPECT_EQ(static_cast<qvIntegerList*>(appended->next)->getValue(), 6);
    // A default small-integer entry reads 255 and a default match report minute reads -1.
    EXPECT_EQ(qvSmallIntList().getValue(), 255);
    freeList(appended);

    matchReportTxt item;
    EXPECT_EQ(item.getText(), nullptr);
    EXPECT_EQ(item.minute, -1);
    item.setText("Goal!");
    EXPECT_STREQ(item.getText(), "Goal!");
    qvBidList bid;
    EXPECT_EQ(bid.fee, -1);
    EXPECT_EQ(bid.status, -1);
    EXPECT_EQ(bid.getText(), nullptr);
    bid.setText("Rovers");
    EXPECT_STREQ(bid.getText(), "Rovers");
}

TEST(shirtSponsors, namesByIdWithBounds)
{
    EXPECT_STREQ(getShirtSponsorName(1), "Atmencon Consulting");
    EXPECT_STREQ(getShirtSponsorName(35), "Gilks Shipping");
    EXPECT_STREQ(getShirtSponsorName(36), "Iteria IT");
    EXPECT_STREQ(getShirtSponsorName(70), "Macrodev Technology");
    // Ids 1 to 70 have names. Zero, negatives and anything above 70 give the dash.
    for (int32_t id : {0, -1, 71, 1000})
        EXPECT_STREQ(getShirtSponsorName(id), "-") << id;
}
