/*
 * Checks the id-list helpers and two action records. Lists are built from initializer lists and
 * checked for removal, lookup, counting and freeing. A tracker change is checked as built by
 * calls, as read from stored bytes, and on a count its bytes cannot hold. A seven-byte scout
 * assignment must read back its flags and write the same bytes.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/actionRecords.h"
#include "sampleActions.h"

using actionTest::bytes;
using actionTest::encode;

namespace {

// Appends in argument order and keeps the head appendIdNode returns, so the first append on a null
// head starts the list; an empty list stays null. The caller frees it with freeIdList.
qvListClass* idList(std::initializer_list<int32_t> ids)
{
    qvListClass* head = nullptr;
    for (int32_t id : ids)
        head = appendIdNode(head, new qvListClass(id));
    return head;
}

std::vector<int32_t> idsOf(const qvListClass* head)
{
    std::vector<int32_t> out;
    for (; head; head = head->next)
        out.push_back(head->id);
    return out;
}

} // namespace

TEST(actionRecords, idListOperations)
{
    // Every node with the id goes, not just the first: {3, 3, 4, 3} without 3 leaves {4}, and {5,
    // 5} without 5 leaves a null head.
    struct row {
        std::initializer_list<int32_t> list;
        int32_t id;
        std::vector<int32_t> left;
    } removals[] = {
        {{3, 3, 4, 3}, 3, {4}},
        {{1, 2, 3}, 2, {1, 3}},
        {{1, 2, 3}, 9, {1, 2, 3}},
        {{5, 5}, 5, {}},
    };
    for (const row& r : removals) {
        qvListClass* head = removeIdNodes(idList(r.list), r.id);
        EXPECT_EQ(idsOf(head), r.left);
        freeIdList(head);
    }

    qvListClass* head = idList({7, 8, 9});
    EXPECT_EQ(countIdNodes(head), 3);
    EXPECT_EQ(findIdNode(head, 8)->id, 8);
    EXPECT_EQ(findIdNode(head, 6), nullptr);
    // Positions count from 0. Index 2 drops the tail, index 5 past the end changes nothing, and
    // index 0 moves the head, so the returned head must be kept.
    head = removeIdNodeAt(head, 2);
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{7, 8}));
    head = removeIdNodeAt(head, 5);
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{7, 8}));
    head = removeIdNodeAt(head, 0);
    EXPECT_EQ(idsOf(head), (std::vector<int32_t>{8}));
    EXPECT_EQ(freeIdList(head), nullptr);
    EXPECT_EQ(countIdNodes(nullptr), 0);
}

TEST(actionRecords, trackerChangeKeepsAnIdInOneListOnly)
{
    // Adding an id takes it out of removed, and removing takes it out of added: 9 ends in removed
    // only, and 12 in added only.
    qvPlTrackerChange change;
    change.addPlayer(7);
    change.addPlayer(9);
    change.removePlayer(9);
    change.addPlayer(11);
    change.removePlayer(12);
    change.addPlayer(12);
    EXPECT_EQ(idsOf(change.getAdded()), (std::vector<int32_t>{7, 11, 12}));
    EXPECT_EQ(idsOf(change.getRemoved()), (std::vector<int32_t>{9}));

    // Stored lists added (7, 9, 9) and removed (9, 9): read back as the operations would leave them.
    bytes stored = encode([](recordWriter& w) {
        w.u16(3);
        for (int32_t id : {7, 9, 9})
            w.i32(id);
        w.u16(2);
        w.i32(9);
        w.i32(9);
    });
    recordReader in(stored.data(), stored.size());
    qvPlTrackerChange read;
    ASSERT_TRUE(read.read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(idsOf(read.getAdded()), (std::vector<int32_t>{7}));
    EXPECT_EQ(idsOf(read.getRemoved()), (std::vector<int32_t>{9, 9}));

    // A count the bytes left cannot hold is damage, not an allocation.
    bytes hostile = encode([](recordWriter& w) {
        // 65535 ids need 262140 bytes, and four remain, so the read fails before building
        // anything.
        w.u16(65535);
        w.i32(1);
    });
    recordReader bad(hostile.data(), hostile.size());
    EXPECT_FALSE(read.read(bad));
    // A failed read leaves no added list behind from the previous successful read.
    EXPECT_EQ(read.getAdded(), nullptr);
}

TEST(actionRecords, scoutAssignmentKeepsEveryBitOfItsSevenBytes)
{
    const uint8_t stored[7] = {8, 0xff, 0x80, 0x01, 0x80, 0x00, 0xf0};
    recordReader in(stored, sizeof stored);
    qvScoutAssignment a;
    ASSERT_TRUE(a.read(in));
    EXPECT_EQ(a.getRegion(), 8);
    EXPECT_TRUE(a.getPositionFlag(4));   // right
    EXPECT_TRUE(a.getPositionFlag(6));   // left
    EXPECT_TRUE(a.getAgeFlag(7));
    EXPECT_FALSE(a.getAgeFlag(6));
    EXPECT_TRUE(a.getSkillFlag(0));
    EXPECT_TRUE(a.getSkillFlag(15));
    EXPECT_TRUE(a.getSkillFlag(31));
    EXPECT_FALSE(a.getSkillFlag(32));
    // Writing must reproduce all seven bytes, including bits that no getter above checks.
    bytes back = encode([&](recordWriter& w) { a.write(w); });
    EXPECT_EQ(back, bytes(stored, stored + 7));
}
