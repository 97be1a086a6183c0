// The match facts: counters by side, the shares of possession and territory, the file form.
#include <gtest/gtest.h>

#include <vector>

#include "match/kampFakta.h"
#include "model/recordReader.h"

namespace {

TEST(kampFakta, sharesBeforeAndAfterTheFirstSeconds)
{
    kampFakta f;
    // With no seconds counted, possession falls back to 50 each and territory to 0, so nothing is
    // divided by zero.
    f.computePercentages();
    EXPECT_EQ(f.getPossession(1), 50);
    EXPECT_EQ(f.getPossession(2), 50);
    for (int kind : {1, 2, 3}) EXPECT_EQ(f.getTerritory(kind), 0) << kind;

    // Side -1 adds nothing, so possession is 1 of 3 seconds for home (33) and 67 for away.
    f.addPossession(0, 1);
    f.addPossession(1, 2);
    f.addPossession(-1, 50);
    f.addTerritory(0, 10);
    f.addTerritory(1, 10);
    f.addTerritory(2, 10);
    // Only areas 0 to 2 count, so the 99 seconds are dropped. The 10/10/10 split gives 33 and 33,
    // and the middle third (getter 3) takes the remainder, 34.
    f.addTerritory(3, 99);
    f.computePercentages();
    EXPECT_EQ(f.getPossession(1), 33);
    EXPECT_EQ(f.getPossession(2), 67);
    EXPECT_EQ(f.getTerritory(1), 33);
    EXPECT_EQ(f.getTerritory(2), 33);
    EXPECT_EQ(f.getTerritory(3), 34);
}

TEST(kampFakta, countersBySideAndGettersOutsideTheSides)
{
    kampFakta f;
    f.addShot(0, true);
    f.addShot(1, false);
    f.addShot(-1, true);    // any side but home counts for the away side
    f.addCorner(0);
    // The adders take side 0 or 1 while the getters take 1 or 2, and a corner for side 2 is not
    // given to the away side. Getters outside their range return -1.
    f.addCorner(2);
    f.addBooking(1);
    f.addSendingOff(1);
    f.addOutOfPlayRestart(0);
    EXPECT_EQ(f.getShotsOnTarget(1), 1);
    EXPECT_EQ(f.getShotsOnTarget(2), 1);
    EXPECT_EQ(f.getShotsOffTarget(2), 1);
    EXPECT_EQ(f.getCorners(1), 1);
    EXPECT_EQ(f.getCorners(2), 0);
    EXPECT_EQ(f.getBookings(2), 1);
    EXPECT_EQ(f.getSendingsOff(2), 1);
    EXPECT_EQ(f.getOutOfPlayRestarts(1), 1);
    for (int side : {0, 3, -1}) {
        EXPECT_EQ(f.getCorners(side), -1) << side;
        EXPECT_EQ(f.getShotsOnTarget(side), -1) << side;
        EXPECT_EQ(f.getPossession(side), -1) << side;
    }
    EXPECT_EQ(f.getTerritory(0), -1);
    EXPECT_EQ(f.getTerritory(4), -1);
}

TEST(kampFakta, theFileFormInItsByteOrder)
{
    // The file form takes 26 bytes: the counters one byte each and the shares as little-endian
    // int16 values.
    const std::vector<uint8_t> form = {
        7, 3,           // shots on target home, away
        5, 4,           // shots off target home, away
        1, 0,           // woodwork
        9, 2,           // corners
        12, 15,         // free kicks
        1, 2,           // penalties
        60, 0, 40, 0,   // possession 60 / 40 (int16)
        30, 0, 45, 0, 25, 0,  // territory home, middle, away third
        0, 1,           // sendings-off
        2, 3,           // bookings
    };
    ASSERT_EQ(form.size(), 26u);
    recordReader in(form.data(), form.size());
    kampFakta f;
    ASSERT_TRUE(f.read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(f.getShotsOnTarget(1), 7);
    EXPECT_EQ(f.getShotsOnTarget(2), 3);
    EXPECT_EQ(f.getShotsOffTarget(1), 5);
    EXPECT_EQ(f.getShotsOffTarget(2), 4);
    EXPECT_EQ(f.getWoodwork(1), 1);
    EXPECT_EQ(f.getCorners(1), 9);
    EXPECT_EQ(f.getCorners(2), 2);
    EXPECT_EQ(f.getFreeKicks(2), 15);
    EXPECT_EQ(f.getPenalties(2), 2);
    // The stored shares stand whatever the other fields say.
    EXPECT_EQ(f.getPossession(1), 60);
    EXPECT_EQ(f.getPossession(2), 40);
    EXPECT_EQ(f.getTerritory(1), 30);
    // The middle third comes second in the file but is read with 3, and the away third comes last
    // but is read with 2.
    EXPECT_EQ(f.getTerritory(3), 45);
    EXPECT_EQ(f.getTerritory(2), 25);
    EXPECT_EQ(f.getSendingsOff(2), 1);
    EXPECT_EQ(f.getBookings(1), 2);
    EXPECT_EQ(f.getBookings(2), 3);

    std::vector<uint8_t> written;
    recordWriter out(written);
    f.write(out);
    // Writing gives back the same bytes, so the writer keeps the reader's order.
    EXPECT_EQ(written, form);

    // With the last bookings byte cut off, the read fails instead of leaving a partial record.
    recordReader cut(form.data(), 25);
    kampFakta g;
    EXPECT_FALSE(g.read(cut));
}

}  // namespace
