/*
 * Tests the reader of the match schedule file MSCH.RFC and the worldgen tool that writes it.
 * Hand-built entries are written with recordWriter and read back with readScheduleList; generated
 * worlds are checked against the facts the generator records; and each damaged variant listed in a
 * manifest must load as damaged, keeping the records that come before the damage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/gameInfo.h"
#include "model/kampOppsett.h"
#include "modelTestFiles.h"

using modelTest::bytes;

namespace {

// Writes the entries in order and deletes each one, so the caller hands over entries it made with
// new.
bytes scheduleFile(const std::vector<kampOppsett*>& entries)
{
    bytes out;
    recordWriter w(out);
    for (kampOppsett* e : entries) {
        e->write(w);
        delete e;
    }
    return out;
}

int32_t countEntries(const kampOppsett* list)
{
    return countList(list);
}

} // namespace

TEST(kampOppsett, entriesOfBothLengthsAndTheHighestRound)
{
    std::string folder = modelTest::freshFolder("schedule");
    gameInfo info;
    info.setFolder(folder, true);

    loadReport report;
    // With no MSCH.RFC in the folder the reader returns no list and marks the report missing.
    EXPECT_EQ(readScheduleList(info, &report), nullptr);
    EXPECT_EQ(report.status, loadStatus::missing);

    ASSERT_TRUE(modelTest::writeFile(folder + "MSCH.RFC", {}));
    // An empty file is not damage: no entries, but the report stays ok.
    EXPECT_EQ(readScheduleList(info, &report), nullptr);
    EXPECT_TRUE(report.ok());

    bytes data = scheduleFile({new kampOppsett(3, 2, 1, false), new kampOppsett(8, 2, 2, false, 7),
                               new kampOppsett(12, 2, 3, true), new kampOppsett(9, 5, 4, false)});
    // An entry without a second competition is five fields (8 bytes) long, the next follows at once.
    ASSERT_EQ(data.size(), 8u + 12u + 8u + 8u);
    // Byte 8 is the first field of the second entry, its week 8, which follows straight after the
    // first entry's 8 bytes.
    EXPECT_EQ(data[8], 8);
    ASSERT_TRUE(modelTest::writeFile(folder + "MSCH.RFC", data));
    kampOppsett* list = readScheduleList(info, &report);
    EXPECT_TRUE(report.ok());
    ASSERT_EQ(countEntries(list), 4);
    const kampOppsett* second = static_cast<const kampOppsett*>(getNthInList(list, 1));
    EXPECT_EQ(second->getWeek(), 8);
    EXPECT_EQ(second->getCompetitionId(), 2);
    EXPECT_EQ(second->getRound(), 2);
    EXPECT_FALSE(second->isForAllClubs());
    EXPECT_EQ(second->getSecondCompetitionId(), 7);
    // -1 stands for no second competition.
    EXPECT_EQ(list->getSecondCompetitionId(), -1);
    EXPECT_TRUE(static_cast<const kampOppsett*>(getNthInList(list, 2))->isForAllClubs());

    // Only entries of the given competition before the given week count: competition 2 has rounds
    // 1, 2 and 3 in weeks 3, 8 and 12, so week 10 gives 2 and week 13 gives 3, while week 3 gives
    // 0 because the week-3 entry is not before it. Competition 6 has no entries.
    EXPECT_EQ(highestScheduledRound(list, 2, 10), 2);
    EXPECT_EQ(highestScheduledRound(list, 2, 3), 0);
    EXPECT_EQ(highestScheduledRound(list, 2, 13), 3);
    EXPECT_EQ(highestScheduledRound(list, 6, 13), 0);
    freeList(list);
}

TEST(worldgen, generatedScheduleReadsBackThroughTheReader)
{
    for (const char* size : {"tiny", "small"}) {
        SCOPED_TRACE(size);
        std::string folder = storeWorld::shared(size, 11);
        ASSERT_FALSE(folder.empty());
        std::map<std::string, std::string> facts = modelTest::readFacts(folder);
        gameInfo info;
        info.setFolder(folder, true);
        ASSERT_TRUE(info.load());
        loadReport report;
        kampOppsett* list = readScheduleList(info, &report);
        EXPECT_TRUE(report.ok());
        EXPECT_EQ(std::to_string(countEntries(list)), facts["MSCH.RFC.records"]);
        EXPECT_EQ(std::to_string(list->getWeek()), facts["MSCH.RFC.first_week"]);
        EXPECT_EQ(std::to_string(list->getCompetitionId()), facts["MSCH.RFC.first_competition"]);
        EXPECT_EQ(std::to_string(list->getRound()), facts["MSCH.RFC.first_round"]);
        int64_t checksum = 0;
        int withSecond = 0;
        int64_t position = 1;
        // Each entry's fields are weighted by its position, so the checksum also catches entries
        // read in the wrong order.
        for (const qvBaseObject* e = list; e; e = e->next, ++position) {
            const kampOppsett* k = static_cast<const kampOppsett*>(e);
            checksum += position * (k->getWeek() + 3LL * k->getCompetitionId() + 5 * k->getRound() +
                                    7 * (k->isForAllClubs() ? 1 : 0) + 11LL * k->getSecondCompetitionId());
            withSecond += k->getSecondCompetitionId() != -1;
        }
        EXPECT_EQ(std::to_string(checksum), facts["MSCH.RFC.checksum"]);
        EXPECT_EQ(std::to_string(withSecond), facts["MSCH.RFC.with_second"]);
        freeList(list);
    }
}

TEST(worldgen, sameSeedGivesTheSameFiles)
{
    std::string first = storeWorld::shared("small", 11);
    std::string second = storeWorld::named("small-11-again");
    ASSERT_FALSE(first.empty() || second.empty());
    // The non-empty check keeps two missing files from passing as equal.
    for (const char* file : {"QVGI.RFC", "MSCH.RFC", "expect.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(modelTest::readFile(first + file).empty());
        EXPECT_EQ(modelTest::readFile(first + file), modelTest::readFile(second + file));
    }
}

TEST(worldgen, readersSurviveEveryDamagedVariant)
{
    std::string folder = storeWorld::shared("small", 5, true);
    ASSERT_FALSE(folder.empty());
    std::ifstream manifest(folder + "damaged/manifest.txt");
    std::string line;
    int variants = 0;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        std::string file, variantFolder;
        int32_t before = -1;
        // Each manifest line names the damaged file, the variant's folder and how many records
        // come before the damage; a line that does not parse is skipped.
        if (!(fields >> file >> variantFolder >> before))
            continue;
        SCOPED_TRACE(variantFolder);
        ++variants;
        gameInfo info;
        info.setFolder(folder + "damaged/" + variantFolder + "/", true);
        if (file == "QVGI.RFC") {
            EXPECT_FALSE(info.load());
            EXPECT_EQ(info.getName(), "");
        } else if (file == "MSCH.RFC") {
            loadReport report;
            kampOppsett* list = readScheduleList(info, &report);
            EXPECT_EQ(report.status, loadStatus::damaged);
            EXPECT_EQ(report.records, before);
            EXPECT_EQ(countEntries(list), before);
            freeList(list);
        } else if (modelTest::damagedFileReaders().count(file)) {
            loadReport report = modelTest::damagedFileReaders()[file](info);
            EXPECT_EQ(report.status, loadStatus::damaged);
            EXPECT_EQ(report.records, before);
        } else {
            ADD_FAILURE() << "no reader in this test for " << file;
        }
    }
    EXPECT_GE(variants, 7);
}
