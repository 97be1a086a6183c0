/*
 * Checks gameInfo against its file: the paths built from its folder, a byte-exact load and save,
 * flag round trips, a damaged load, the client version gate and the deadline shown in several time
 * zones. infoFile writes a file of the layout those tests load, and timeZone switches the process
 * time zone for one scope so that local-time conversions can be checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "model/gameInfo.h"
#include "modelTestFiles.h"

namespace {

// A game-info file with the given lowest client version, name and deadline.
modelTest::bytes infoFile(int16_t major, int16_t minor, int16_t release, const std::string& name,
                          int32_t deadline)
{
    // Fields go in load order: the three version parts, the name, a field of 77, eight 32-bit
    // values with the deadline last, four flag bytes, then 56 gradient bytes.
    modelTest::bytes out;
    recordWriter w(out);
    w.i16(major);
    w.i16(minor);
    w.i16(release);
    // An empty name is written as a bare zero word rather than through longText.
    if (name.empty())
        w.i32(0);
    else
        w.longText(name, 4);
    w.i32(77);
    for (int32_t v : {1, 4, 12, 0, 0, 0, 38, deadline})
        w.i32(v);
    // The third flag is zero; flagsSurviveARoundTrip expects three flags set and the viewer off.
    for (uint8_t f : {1, 1, 0, 1})
        w.u8(f);
    // Bytes run from -20 to 35. With 28 per gradient, getGradientFirst(27) reads index 27, giving
    // 7, and getGradientSecond(0) reads index 28, giving 8.
    for (int i = 0; i < 56; ++i)
        w.i8(static_cast<int8_t>(i - 20));
    return out;
}

// Sets the local time zone for one test and puts the old one back.
struct timeZone {
    std::string old;
    // Tells an unset TZ apart from an empty one, so the destructor can unset it rather than set it
    // to "".
    bool had;
    explicit timeZone(const char* zone)
    {
        const char* tz = std::getenv("TZ");
        had = tz != nullptr;
        old = tz ? tz : "";
        setenv("TZ", zone, 1);
        // tzset makes the C library reread TZ; without it localtime_r could keep using the old
        // zone.
        tzset();
    }
    ~timeZone()
    {
        if (had)
            setenv("TZ", old.c_str(), 1);
        else
            unsetenv("TZ");
        // Reread after restoring, so later tests see the original zone again.
        tzset();
    }
};

} // namespace

TEST(gameInfo, pathsOfTheGameFolder)
{
    gameInfo info;
    // A fresh object has no folder, so load and save fail, and every status flag except the viewer
    // is off.
    EXPECT_TRUE(info.shouldShowViewer());
    EXPECT_FALSE(info.isSubmitted() || info.hasUnsubmittedChanges() || info.isDownloadRequired());
    EXPECT_FALSE(info.load());
    EXPECT_FALSE(info.save());

    info.setFolder("games/M0015/", true);
    EXPECT_EQ(info.getScheduleFilePath(), "games/M0015/MSCH.RFC");
    EXPECT_EQ(info.getClubFilePath(), "games/M0015/TQVF.RFC");
    EXPECT_EQ(info.getRoundGoalsFilePath(), "games/M0015/LSCM.RFC");
    EXPECT_EQ(info.getPackedFilePath(3), "games/M0015/QVAT.ZM");
    EXPECT_EQ(info.getPlainFilePath(5), "games/M0015/MRF.RFC");
    // Out-of-range file indices, such as 0 here and 6 below, give an empty path.
    EXPECT_EQ(info.getPlainFilePath(0), "");
    EXPECT_EQ(info.getPackedFilePath(6), "");
    EXPECT_EQ(info.buildTurnSheetPath(1234), "games/M0015/TS1234.RFC");

    gameInfo bare;
    // With false as the second argument, the folder is kept but the game file paths come back
    // empty.
    bare.setFolder("F/", false);
    EXPECT_EQ(bare.getFolder(), "F/");
    EXPECT_EQ(bare.getScheduleFilePath(), "");
}

TEST(gameInfo, generatedFileLoadsAndSavesBackByteForByte)
{
    std::string folder = storeWorld::copy("gameInfoWorld", "tiny", 3);
    ASSERT_FALSE(folder.empty());
    // The facts file lists the values the generated world was built with, keyed by file and field.
    std::map<std::string, std::string> facts = modelTest::readFacts(folder);
    const modelTest::bytes original = modelTest::readFile(folder + "QVGI.RFC");

    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());
    EXPECT_EQ(info.getName(), facts["QVGI.RFC.name"]);
    EXPECT_EQ(std::to_string(info.getSeason()), facts["QVGI.RFC.season"]);
    EXPECT_EQ(std::to_string(info.getWeek()), facts["QVGI.RFC.week"]);
    EXPECT_EQ(std::to_string(info.getWeeksPerSeason()), facts["QVGI.RFC.weeks_per_season"]);
    EXPECT_EQ(std::to_string(info.getDeadline(false)), facts["QVGI.RFC.deadline"]);
    EXPECT_EQ(std::to_string(info.getMinMajor()) + "." + std::to_string(info.getMinMinor()) + "." +
                  std::to_string(info.getMinRelease()),
              facts["QVGI.RFC.min_version"]);
    EXPECT_EQ(std::to_string(info.getGradientFirst(0)), facts["QVGI.RFC.gradient_first_0"]);
    EXPECT_EQ(std::to_string(info.getGradientSecond(27)), facts["QVGI.RFC.gradient_second_27"]);
    EXPECT_TRUE(info.shouldShowViewer());

    ASSERT_FALSE(info.hasUnsubmittedChanges());
    ASSERT_TRUE(info.save());
    // The save must rebuild every byte, unread fields included, so the file compares equal to the
    // copy.
    EXPECT_EQ(modelTest::readFile(folder + "QVGI.RFC"), original);
}

// Every flag survives a save and a load, unsubmitted changes too (a quit that keeps the work).
TEST(gameInfo, flagsSurviveARoundTrip)
{
    std::string folder = modelTest::freshFolder("gameInfoFlags");
    ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", infoFile(1, 7, 2, "", 1000)));
    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());
    EXPECT_EQ(info.getName(), "");
    EXPECT_TRUE(info.isSubmitted());
    EXPECT_TRUE(info.hasUnsubmittedChanges());
    EXPECT_FALSE(info.shouldShowViewer());
    EXPECT_TRUE(info.isDownloadRequired());
    EXPECT_EQ(info.getGradientFirst(27), 7);
    EXPECT_EQ(info.getGradientSecond(0), 8);
    ASSERT_TRUE(info.save());

    gameInfo again;
    again.setFolder(folder, true);
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.isSubmitted());
    EXPECT_TRUE(again.hasUnsubmittedChanges());
    EXPECT_TRUE(again.isDownloadRequired());
    // Index 55, the last gradient byte, holds 35.
    EXPECT_EQ(again.getGradientSecond(27), 35);

    // A submit clears the flag, and so does the file it saves.
    again.markSubmitted();
    EXPECT_FALSE(again.hasUnsubmittedChanges());
    ASSERT_TRUE(again.save());
    gameInfo submitted;
    submitted.setFolder(folder, true);
    ASSERT_TRUE(submitted.load());
    EXPECT_FALSE(submitted.hasUnsubmittedChanges());
    again.clearShowViewer();
    EXPECT_FALSE(again.shouldShowViewer());

    gameInfo elsewhere;
    elsewhere.setFolder(folder + "missing/", true);
    // A folder that does not exist makes save fail without creating it.
    EXPECT_FALSE(elsewhere.save());
    EXPECT_FALSE(modelTest::fileExists(folder + "missing"));
}

TEST(gameInfo, damagedFileLoadsNothing)
{
    std::string folder = modelTest::freshFolder("gameInfoDamaged");
    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", infoFile(1, 8, 0, "Good", 1000)));
    ASSERT_TRUE(info.load());
    modelTest::bytes cut = infoFile(2, 0, 0, "Cut", 1000);
    // Dropping the last byte cuts the final gradient value short.
    cut.resize(cut.size() - 1);
    ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", cut));
    EXPECT_FALSE(info.load());
    // A failed load keeps the values of the last good one instead of taking part of the cut file.
    EXPECT_EQ(info.getName(), "Good");
    EXPECT_EQ(info.getMinMajor(), 1);
}

TEST(gameInfo, clientVersionGate)
{
    struct gateCase {
        int16_t major, minor, release;  // stored lowest version
        int32_t clientMajor, clientMinor, clientRelease;
        bool allowed;
        bool before172;
    };
    // The client is allowed when its version is at least the stored one; before172 holds when the
    // stored version is below 1.7.2, for example 1.7.1 and 1.6.9 but not 2.0.0.
    const std::vector<gateCase> cases = {
        {1, 7, 2, 1, 7, 2, true, false},  {1, 7, 2, 1, 8, 0, true, false},
        {1, 7, 2, 1, 7, 1, false, false}, {1, 7, 2, 0, 9, 9, false, false},
        {1, 7, 2, 2, 0, 0, true, false},  {1, 7, 1, 1, 7, 2, true, true},
        {0, 9, 9, 1, 0, 0, true, true},   {1, 6, 9, 1, 7, 0, true, true},
        {2, 0, 0, 1, 9, 9, false, false},
    };
    std::string folder = modelTest::freshFolder("gameInfoGate");
    for (const gateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.release) +
                     " / " + std::to_string(c.clientMajor) + "." + std::to_string(c.clientMinor) + "." +
                     std::to_string(c.clientRelease));
        // One folder serves every case; the file is rewritten and a fresh gameInfo loads it each
        // time.
        ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", infoFile(c.major, c.minor, c.release, "G", 0)));
        gameInfo info;
        info.setFolder(folder, true);
        ASSERT_TRUE(info.load());
        EXPECT_EQ(info.isClientVersionAllowed(c.clientMajor, c.clientMinor, c.clientRelease), c.allowed);
        EXPECT_EQ(info.isDataBefore172(), c.before172);
    }
}

TEST(gameInfo, deadlineShowsItsUtcClockTimeInSummerAndWinter)
{
    struct deadlineCase {
        const char* zone;
        int32_t deadline;
        const char* text;
    };
    // 2024-07-10 18:00 UTC and 2024-01-10 18:00 UTC, in zones with and without summer time.
    const std::vector<deadlineCase> cases = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1720634400, "10 Jul 2024 18:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1704909600, "10 Jan 2024 18:00"},
        {"EST5EDT,M3.2.0,M11.1.0", 1720634400, "10 Jul 2024 18:00"},
        {"EST5EDT,M3.2.0,M11.1.0", 1704909600, "10 Jan 2024 18:00"},
        {"UTC0", 1720634400, "10 Jul 2024 18:00"},
    };
    std::string folder = modelTest::freshFolder("gameInfoDeadline");
    for (const deadlineCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        // Scoped to the iteration, so each case runs in its own zone and the old zone returns
        // after it.
        timeZone zone(c.zone);
        ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", infoFile(1, 7, 2, "G", c.deadline)));
        gameInfo info;
        info.setFolder(folder, true);
        ASSERT_TRUE(info.load());
        // getDeadline(false) returns the stored value unchanged in every zone.
        EXPECT_EQ(info.getDeadline(false), c.deadline);
        EXPECT_EQ(info.getDeadlineText(), c.text);
        // The converted value, broken down in local time, shows the same clock time.
        std::time_t shown = static_cast<std::time_t>(info.getDeadline(true));
        std::tm local{};
        localtime_r(&shown, &local);
        EXPECT_EQ(local.tm_hour, 18);
        EXPECT_EQ(local.tm_min, 0);
        EXPECT_EQ(local.tm_mday, 10);
    }
}
