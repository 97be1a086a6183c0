/*
 * Tests the per-club news file N<club>.RFC and the player tracker file PT<club>.RFC: byte-exact
 * round trips built with recordWriter, how missing, empty and cut files are reported, and a check
 * of generated worlds against the generator's expect.txt facts. During static initialisation it
 * also registers readers for both file names of clubs 1 to 1000 in the damaged-variant table. Each
 * registered reader checks that the number of items or ids it kept equals report.records. The
 * newsFile and idFile helpers spell out the layouts the readers must parse and the writer must
 * reproduce.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/actionRecords.h"
#include "model/gameInfo.h"
#include "model/news.h"
#include "model/plTracker.h"
#include "recordDumps.h"

using modelTest::bytes;

namespace {

// One file per club; the generator's worlds number their clubs from 1.
struct registerReaders {
    // Runs during static initialisation of readersOfThisFamily, so the table is filled before any
    // test looks a file name up; clubs above 1000 get no reader.
    registerReaders()
    {
        for (int32_t club = 1; club <= 1000; ++club) {
            // club is captured by value so each lambda loads its own file; the check ties the
            // list's count to what the report says was kept.
            modelTest::damagedFileReaders()["N" + std::to_string(club) + ".RFC"] = [club](const gameInfo& info) {
                newsReader list;
                loadReport report = list.load(club, info.getFolder());
                EXPECT_EQ(list.getCount(), report.records);
                return report;
            };
            modelTest::damagedFileReaders()["PT" + std::to_string(club) + ".RFC"] = [club](const gameInfo& info) {
                plTracker tracker;
                loadReport report;
                // Unlike newsReader, plTracker reports through an out-parameter, and its return
                // value is not used here.
                tracker.load(club, info.getFolder(), &report);
                EXPECT_EQ(countIdNodes(tracker.getIds()), report.records);
                return report;
            };
        }
    }
} readersOfThisFamily;

// One news record in file order; kind and second are single bytes, so both codes run from 0 to
// 255.
struct item {
    int32_t id;
    uint8_t kind, second;
    std::string headline, story;
    uint8_t unread;
};

// The file layout, written field by field.
bytes newsFile(const std::vector<item>& items)
{
    bytes out;
    recordWriter w(out);
    for (const item& i : items) {
        w.i32(i.id);
        w.u8(i.kind);
        w.u8(i.second);
        // Each text is preceded by a 16-bit byte count that includes its terminating NUL: "H" is
        // written as 2, 'H', 0 and an empty text as 1, 0.
        w.i16(static_cast<int16_t>(i.headline.size() + 1));
        w.bytes(i.headline.c_str(), i.headline.size() + 1);
        w.i16(static_cast<int16_t>(i.story.size() + 1));
        w.bytes(i.story.c_str(), i.story.size() + 1);
        w.u8(i.unread);
    }
    return out;
}

// The tracker file is only consecutive 32-bit ids, with no count or header.
bytes idFile(const std::vector<int32_t>& ids)
{
    bytes out;
    recordWriter w(out);
    for (int32_t id : ids)
        w.i32(id);
    return out;
}

} // namespace

TEST(news, roundTripChangesOnlyTheReadFlags)
{
    std::string folder = modelTest::freshFolder("news");
    std::vector<item> items = {
        {101, 11, 7, "Transfer completed", "(=(p5)Jon Smith) joined the club.", 1},
        {102, 95, 255, "", std::string(3000, 'x'), 0},
        {103, 2, 0, "Board statement", "", 1},
    };
    bytes original = newsFile(items);
    ASSERT_TRUE(modelTest::writeFile(folder + "N42.RFC", original));

    newsReader list;
    loadReport report = list.load(42, folder);
    EXPECT_TRUE(report.ok());
    ASSERT_EQ(list.getCount(), 3);
    // Items 101 and 103 carry unread 1, so two are unread.
    EXPECT_EQ(list.countUnread(), 2);
    news* first = list.getFirst();
    EXPECT_EQ(first->getId(), 101);
    EXPECT_EQ(first->getKind(), 11);
    EXPECT_EQ(first->getSecondCode(), 7);
    EXPECT_EQ(first->getStory(), items[0].story);
    // The next link is typed as the base object, hence the cast; a 3000-byte story checks that
    // lengths above 255 survive.
    EXPECT_EQ(static_cast<news*>(first->next)->getStory().size(), 3000u);
    EXPECT_EQ(list.getLast()->getId(), 103);

    first->markRead();
    EXPECT_EQ(list.countUnread(), 1);
    ASSERT_TRUE(list.save(42, folder));
    bytes saved = modelTest::readFile(folder + "N42.RFC");
    items[0].unread = 0;
    // The saved bytes must equal a fresh layout in which only the first unread byte went from 1 to
    // 0, so every other field, including the empty headline and the codes 95 and 255, comes back
    // unchanged.
    EXPECT_EQ(saved, newsFile(items));
    // Written under a temporary name and renamed: nothing else is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);

    newsReader again;
    EXPECT_TRUE(again.load(42, folder).ok());
    EXPECT_EQ(again.countUnread(), 1);
}

TEST(news, missingEmptyAndCutFiles)
{
    std::string folder = modelTest::freshFolder("news-files");
    newsReader list;
    EXPECT_EQ(list.load(7, folder).status, loadStatus::missing);
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.getFirst(), nullptr);
    EXPECT_EQ(list.countUnread(), 0);

    ASSERT_TRUE(modelTest::writeFile(folder + "N7.RFC", {}));
    // An empty file is not damage: ok with zero items. The same list is reused, and the counts
    // that follow show each load replaces what it held.
    EXPECT_TRUE(list.load(7, folder).ok());
    EXPECT_EQ(list.getCount(), 0);

    // A file that ends right after an id gives no item for it.
    bytes data = newsFile({{1, 10, 0, "One", "Story", 1}});
    bytes cut = data;
    recordWriter w(cut);
    // Appending only an id leaves the second record without its codes and texts; the complete
    // first record is still kept.
    w.i32(2);
    ASSERT_TRUE(modelTest::writeFile(folder + "N7.RFC", cut));
    loadReport report = list.load(7, folder);
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(list.getCount(), 1);

    // A text length that runs past the end, or a negative one, is damage, never a huge allocation.
    for (int16_t length : {int16_t(32767), int16_t(-3)}) {
        bytes bad = data;
        recordWriter b(bad);
        b.i32(2);
        b.u8(10);
        b.u8(0);
        b.i16(length);
        ASSERT_TRUE(modelTest::writeFile(folder + "N7.RFC", bad));
        EXPECT_EQ(list.load(7, folder).status, loadStatus::damaged);
        EXPECT_EQ(list.getCount(), 1);
    }

    // A save that cannot be written leaves no file and says so.
    EXPECT_FALSE(list.save(7, folder + "no-such-folder/"));
}

TEST(news, writeReplacesBothCodesOrNone)
{
    bytes data = newsFile({{5, 10, 20, "H", "S", 1}});
    recordReader in(data.data(), data.size());
    news n;
    ASSERT_TRUE(n.read(in));
    struct row {
        int32_t kind, second;
        uint8_t written[2];
    } rows[] = {{255, 3, {10, 20}}, {3, 255, {10, 20}}, {3, 4, {3, 4}}};
    for (const row& r : rows) {
        bytes out;
        recordWriter w(out);
        // out[4] and out[5] are the kind and second bytes after the 4-byte id. A 255 in either
        // argument keeps both stored codes 10 and 20; only when neither is 255 are both replaced.
        ASSERT_TRUE(n.write(w, r.kind, r.second));
        EXPECT_EQ(out[4], r.written[0]);
        EXPECT_EQ(out[5], r.written[1]);
    }
}

TEST(plTracker, storedListAndPendingChange)
{
    std::string folder = modelTest::freshFolder("tracker");
    plTracker tracker;
    // A missing tracker file makes load return false, while an empty one returns true with no ids.
    EXPECT_FALSE(tracker.load(3, folder));
    EXPECT_FALSE(tracker.isTracked(5, nullptr));

    ASSERT_TRUE(modelTest::writeFile(folder + "PT3.RFC", {}));
    EXPECT_TRUE(tracker.load(3, folder));
    EXPECT_FALSE(tracker.isTracked(5, nullptr));

    ASSERT_TRUE(modelTest::writeFile(folder + "PT3.RFC", idFile({5, 9, 12})));
    loadReport report;
    EXPECT_TRUE(tracker.load(3, folder, &report));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(countIdNodes(tracker.getIds()), 3);

    qvPlTrackerChange change;
    change.addPlayer(40);
    change.removePlayer(9);
    struct row {
        int32_t player;
        bool alone, withChange;
    } rows[] = {{5, true, true}, {9, true, false}, {40, false, true}, {41, false, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.player);
        EXPECT_EQ(tracker.isTracked(r.player, nullptr), r.alone);
        EXPECT_EQ(tracker.isTracked(r.player, &change), r.withChange);
    }
    // The added list is asked first.
    qvPlTrackerChange both;
    both.removePlayer(5);
    both.addPlayer(5);
    EXPECT_TRUE(tracker.isTracked(5, &both));

    // An id cut short is not kept.
    bytes cut = idFile({5, 9});
    // One stray byte after two ids: load still returns true, but the report says damaged and only
    // the two whole ids are kept.
    cut.push_back(1);
    ASSERT_TRUE(modelTest::writeFile(folder + "PT3.RFC", cut));
    EXPECT_TRUE(tracker.load(3, folder, &report));
    EXPECT_EQ(report.status, loadStatus::damaged);
    EXPECT_EQ(countIdNodes(tracker.getIds()), 2);
}

TEST(worldgen, generatedNewsAndTrackersReadBack)
{
    // The world comes from harness/storeWorld.h; its facts hold the generator's expect.txt
    // entries, and world.clubs gives how many clubs to walk.
    const modelTest::generatedWorld& w = modelTest::worldOf("small", 21);
    ASSERT_TRUE(w.ok);
    const int clubs = std::stoi(w.facts.at("world.clubs"));
    for (int club = 1; club <= clubs; ++club) {
        SCOPED_TRACE(club);
        const std::string file = "N" + std::to_string(club) + ".RFC";
        newsReader list;
        ASSERT_TRUE(list.load(club, w.folder).ok());
        int64_t checksum = 0, n = 0;
        for (const qvBaseObject* e = list.getFirst(); e; e = e->next) {
            const news* i = static_cast<const news*>(e);
            ++n;
            // Each item's weighted sum is multiplied by its 1-based position n, so the checksum
            // depends on order too: two items swapped give a different total.
            checksum += n * (i->getId() + 3 * i->getKind() + 5 * i->getSecondCode() +
                             7 * int64_t(i->getHeadline().size()) + 11 * int64_t(i->getStory().size()) +
                             13 * (i->isUnread() ? 1 : 0));
        }
        EXPECT_EQ(std::to_string(list.getCount()), w.facts.at(file + ".items"));
        EXPECT_EQ(std::to_string(list.countUnread()), w.facts.at(file + ".unread"));
        EXPECT_EQ(std::to_string(checksum), w.facts.at(file + ".checksum"));
        if (list.getFirst()) {
            // The first item's fact has the form "id|kind|headline", for example "101|11|Transfer
            // completed".
            EXPECT_EQ(std::to_string(list.getFirst()->getId()) + "|" + std::to_string(list.getFirst()->getKind()) + "|" +
                          list.getFirst()->getHeadline(),
                      w.facts.at(file + ".first"));
        }

        const std::string trackerFile = "PT" + std::to_string(club) + ".RFC";
        plTracker tracker;
        const bool present = w.facts.count(trackerFile + ".players") != 0;
        // A tracker file is expected exactly when the generator wrote a ".players" fact for it,
        // and load's result must agree.
        EXPECT_EQ(tracker.load(club, w.folder), present);
        int64_t sum = 0;
        for (const qvListClass* node = tracker.getIds(); node; node = node->next) {
            sum += node->id;
            // Every id in the loaded list must count as tracked when no change is pending.
            EXPECT_TRUE(tracker.isTracked(node->id, nullptr));
        }
        if (present) {
            EXPECT_EQ(std::to_string(countIdNodes(tracker.getIds())), w.facts.at(trackerFile + ".players"));
            EXPECT_EQ(std::to_string(sum), w.facts.at(trackerFile + ".sum"));
        }
    }
}
