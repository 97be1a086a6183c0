// The game update's work on the folder: the names the second phase asks for in week 0, week 1 and
// a week in the season, and a damaged packed part's error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/turnSheet.h"
#include "store/gameUpdate.h"

namespace {

void setWeek(const std::string& folder, int32_t week)
{
    std::fstream f(folder + "QVGI.RFC", std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(6);
    int32_t nameLength = 0;
    f.read(reinterpret_cast<char*>(&nameLength), 4);
    f.seekp(6 + 4 + nameLength + 4 + 2 * 4);
    f.write(reinterpret_cast<const char*>(&week), 4);
}

int countStarting(const std::vector<std::string>& names, const std::string& prefix)
{
    int n = 0;
    for (const std::string& name : names) n += name.rfind(prefix, 0) == 0;
    return n;
}

TEST(gameUpdate, phaseTwoNamesFollowTheWeek)
{
    const std::string folder = storeWorld::copy("update-names");
    ASSERT_FALSE(folder.empty());
    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());
    const int32_t week = info.getWeek();
    ASSERT_GT(week, 1);

    // In the season's week: last week's match files and this week's opponents (the club's sheet
    // names them), then the club's own five names last.
    phaseTwoRequest inSeason = buildPhaseTwoRequest(folder, 1);
    ASSERT_TRUE(inSeason.error.empty()) << inSeason.error;
    ASSERT_GE(inSeason.names.size(), 6u);
    EXPECT_EQ(inSeason.names.front(), "MF1.RFC");
    turnSheet sheet;
    ASSERT_TRUE(sheet.load(info.buildTurnSheetPath(1)));
    std::vector<std::string> opponents;
    for (int32_t i = 0; i < sheet.countMatchSheets(); ++i)
        opponents.push_back("rfc.ITS" + std::to_string(sheet.getMatchSheet(i)->getOpponentId()) + ".RFC");
    std::vector<std::string> asked;
    for (const std::string& n : inSeason.names)
        if (n.rfind("rfc.ITS", 0) == 0) asked.push_back(n);
    EXPECT_EQ(asked, opponents);
    EXPECT_GE(countStarting(inSeason.names, "rfc.MM") + countStarting(inSeason.names, "rfc.MFM"), 1);
    const std::size_t n = inSeason.names.size();
    EXPECT_EQ(inSeason.names[n - 5], "rfc.DR1.RFC");
    EXPECT_EQ(inSeason.names[n - 4], "rfc.DLRM1.RFC");
    EXPECT_EQ(inSeason.names[n - 3].rfind("rfc.DRL", 0), 0u);
    EXPECT_EQ(inSeason.names[n - 2], "rfc.RSQVF.RFC");
    EXPECT_EQ(inSeason.names[n - 1], "rfc.RMRF.ZM");

    // Week 1 asks for the match files of week 0, of which there are none; week 0 for neither.
    setWeek(folder, 1);
    phaseTwoRequest first = buildPhaseTwoRequest(folder, 1);
    ASSERT_TRUE(first.error.empty()) << first.error;
    EXPECT_EQ(countStarting(first.names, "rfc.MM") + countStarting(first.names, "rfc.MFM"), 0);
    EXPECT_GE(countStarting(first.names, "rfc.ITS"), 1);
    setWeek(folder, 0);
    phaseTwoRequest none = buildPhaseTwoRequest(folder, 1);
    ASSERT_TRUE(none.error.empty()) << none.error;
    EXPECT_EQ(countStarting(none.names, "rfc.MM") + countStarting(none.names, "rfc.MFM"), 0);
    EXPECT_EQ(countStarting(none.names, "rfc.ITS"), 0);
    EXPECT_EQ(none.names.size(), n - asked.size() - (countStarting(inSeason.names, "rfc.MM") +
                                                     countStarting(inSeason.names, "rfc.MFM")));

    // A club that is not in the game, or a damaged packed part, stops the request with its text.
    EXPECT_EQ(buildPhaseTwoRequest(folder, 99999).error, "Error reading TQVF (1527018)");
    const std::string pack = "'" + std::string(QV_PYTHON) + "' '" + QV_TOOLS_DIR + "/worldgen.py' pack --in '" + folder +
                             "QVAT.RFC' --out '" + folder + "QVAT.ZM' --variant corrupt";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    phaseTwoRequest damaged = buildPhaseTwoRequest(folder, 1);
    EXPECT_EQ(damaged.error, "Error decompress 3 (error:-3)");
    EXPECT_TRUE(damaged.names.empty());
}

// The client's own flags kept from before a download go back into the downloaded game-info file
// when it is of the same season and week, and only then; a file that cannot be read is left alone.
TEST(gameUpdate, theClientsFlagsAreKeptForTheSameWeekOnly)
{
    const std::string folder = storeWorld::copy("update-flags");
    ASSERT_FALSE(folder.empty());
    gameInfo served;
    served.setFolder(folder, false);
    ASSERT_TRUE(served.load());
    const gameInfo::clientFlags downloaded = served.getClientFlags();
    gameInfo::clientFlags kept = downloaded;
    kept.submitted = 1;
    kept.unsubmittedChanges = 1;
    kept.showViewer = 0;
    ASSERT_NE(downloaded.unsubmittedChanges, kept.unsubmittedChanges);
    ASSERT_NE(downloaded.showViewer, kept.showViewer);

    const struct {
        const char* name;
        int seasonShift, weekShift;
        bool takes;
    } cases[] = {{"the same week", 0, 0, true}, {"the week before", 0, -1, false}, {"a season before", -1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(served.save());   // the download, flags as the server sent them
        gameInfo::clientFlags before = kept;
        before.season += c.seasonShift;
        before.week += c.weekShift;
        ASSERT_TRUE(keepClientFlags(folder, before));
        gameInfo after;
        after.setFolder(folder, false);
        ASSERT_TRUE(after.load());
        const gameInfo::clientFlags f = after.getClientFlags();
        const gameInfo::clientFlags& wanted = c.takes ? kept : downloaded;
        EXPECT_EQ(f.submitted, wanted.submitted);
        EXPECT_EQ(f.unsubmittedChanges, wanted.unsubmittedChanges);
        EXPECT_EQ(f.showViewer, wanted.showViewer);
        EXPECT_EQ(f.week, downloaded.week);
    }
    gameInfo::clientFlags read;
    ASSERT_TRUE(readClientFlags(folder, read));
    EXPECT_EQ(read.unsubmittedChanges, 0);

    // No file: nothing to keep, nothing written.
    const std::string empty = harness::workDir() + "/worlds/update-flags-none/";
    std::filesystem::remove_all(empty);
    std::filesystem::create_directories(empty);
    EXPECT_FALSE(readClientFlags(empty, read));
    EXPECT_TRUE(keepClientFlags(empty, kept));
    EXPECT_FALSE(std::ifstream(empty + "QVGI.RFC").good());

    EXPECT_TRUE(isGameInfoFileName("QVGI.RFC"));
    EXPECT_TRUE(isGameInfoFileName("qvgi.rfc"));
    EXPECT_FALSE(isGameInfoFileName("QVGI.RFC.tmp"));
    EXPECT_FALSE(isGameInfoFileName("TQVF.RFC"));
}

}  // namespace
