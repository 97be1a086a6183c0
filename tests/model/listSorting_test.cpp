/*
 * Checks the model's list sorts: the text rule textSortsFirst, the merge sort of rfc_liste
 * entries, and the column sorts of players, scorer and table rows, clubs, managers, staff, youth
 * players, fixtures, transfer rows and reserve rows. Small hand-built chains pin exact orders for
 * chosen columns. Records of a generated world are checked with expectNumericOrder and
 * expectTextOrder, which snapshot the chain with inOrder, sort it, then require the same records
 * ordered pair by pair with ties in their earlier order. The last test runs every column code and
 * then its negative, each sort starting from the order the previous one left, and compares each
 * result with referenceOrder, a stable-sort statement of the same rules. The sort functions return
 * the new head, which callers store, and several tests detach borrowed players or actions before
 * their owners are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "model/turnering.h"
#include "model/youthPlayer.h"
#include "playerFiles.h"
#include "recordDumps.h"

namespace {

// Players read from their file bytes, chained in the given order.
struct playerChain {
    // The players in the order they were read. These are the same pointers as the chain, so they
    // stay valid across sorts and are freed only through head.
    std::vector<spiller*> players;
    // Head of the linked chain. Callers store each sort's returned head here, because the
    // destructor frees the chain starting from head.
    spiller* head = nullptr;

    explicit playerChain(const std::vector<playerTest::playerBytes>& records)
    {
        // All records are serialised into one file image and read back through a single reader, so
        // each read consumes the next record in the given order.
        std::vector<uint8_t> data = playerTest::fileOf(records);
        recordReader in(data.data(), data.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            spiller* p = new spiller();
            // A failed read is reported, but the player is still chained, so the destructor frees
            // it.
            EXPECT_TRUE(p->read(in));
            players.push_back(p);
            // The head returned by appendPlayer is kept, so the chain grows in read order.
            head = appendPlayer(head, p, false);
        }
    }
    ~playerChain() { freePlayerList(head, false); }

    // Walks from head, so after a sort this gives the sorted order rather than the read order kept
    // in players.
    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> out;
        for (const spiller* p = head; p; p = p->next)
            out.push_back(p->getId());
        return out;
    }
};

// Every other field keeps its default, so two such players tie on any column that does not read
// the id. Tests change one field to create a key.
playerTest::playerBytes playerWithId(int32_t id)
{
    playerTest::playerBytes p;
    p.id = id;
    return p;
}

// Collects getNumber(n) along the chain. The tests pass 2, which gives back the second number
// handed to newListEntry; that number serves as each entry's identity.
std::vector<int32_t> numbersOf(const rfc_liste* head, int32_t n)
{
    std::vector<int32_t> out;
    for (; head; head = head->next)
        out.push_back(head->getNumber(n));
    return out;
}

// The records of a chain in chain order.
template <class T, class Next>
std::vector<const T*> inOrder(const T* head, Next next)
{
    // Snapshots a chain through the given next accessor. It records the order before a sort and
    // reads the order after it.
    std::vector<const T*> out;
    for (; head; head = next(head))
        out.push_back(head);
    return out;
}

// A sorted chain holds the records it held before, each neighbouring pair in the column's order,
// and records of equal keys in their earlier order.
template <class T, class Next, class Key>
void expectNumericOrder(const std::vector<const T*>& before, const T* head, Next next, Key key, int32_t code)
{
    // Fails first if the sort lost or duplicated a record. Then each neighbouring pair must be
    // non-increasing on a positive code and non-decreasing on zero or a negative code. Ties are
    // checked by rank, the index a record held before: keys 5, 3, 5 sorted on code 1 must put the
    // first 5 ahead of the second.
    std::vector<const T*> after = inOrder(head, next);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
    // rank is the position a record held in before, found by a linear search.
    auto rank = [&](const T* r) { return std::find(before.begin(), before.end(), r) - before.begin(); };
    for (std::size_t i = 1; i < after.size(); ++i) {
        const int64_t a = key(after[i - 1]), b = key(after[i]);
        if (code > 0)
            EXPECT_GE(a, b) << "at " << i;
        else
            EXPECT_LE(a, b) << "at " << i;
        if (a == b) {
            EXPECT_LT(rank(after[i - 1]), rank(after[i])) << "equal keys at " << i;
        }
    }
}

// Works like expectNumericOrder for a text column, but it checks only the count, not that the same
// records remain. Each pair must satisfy textSortsFirst, which also holds for equal texts, and
// equal texts must keep their earlier order. The std::string comparison cannot take a null
// pointer, so every key passed here must be a real text.
template <class T, class Next, class Text>
void expectTextOrder(const std::vector<const T*>& before, const T* head, Next next, Text text)
{
    std::vector<const T*> after = inOrder(head, next);
    ASSERT_EQ(after.size(), before.size());
    auto rank = [&](const T* r) { return std::find(before.begin(), before.end(), r) - before.begin(); };
    for (std::size_t i = 1; i < after.size(); ++i) {
        EXPECT_TRUE(textSortsFirst(text(after[i - 1]), text(after[i]))) << "at " << i;
        if (std::string(text(after[i - 1])) == text(after[i])) {
            EXPECT_LT(rank(after[i - 1]), rank(after[i])) << "equal texts at " << i;
        }
    }
}

// Every test that reads generated records asks for the same world name and seed, so all of them
// see the same records.
const modelTest::generatedWorld& sortWorld()
{
    return modelTest::worldOf("small", 21);
}

} // namespace

TEST(listSorting, textOrderIsByteOrderOfSignedCharacters)
{
    // Each row states whether left sorts first against right. Equal texts count as sorting first,
    // a prefix sorts before its extensions, "B" sorts before "a", and a missing text never sorts
    // first, not even against another missing one.
    struct row {
        const char* left;
        const char* right;
        bool first;
    } rows[] = {
        {"abc", "abd", true}, {"abd", "abc", false}, {"abc", "abcd", true}, {"abcd", "abc", false},
        {"abc", "abc", true}, {"B", "a", true},      {"a", "B", false},     {"", "a", true},
        // Signed characters: a byte above 127 sorts before every plain letter.
        {"\xf8y", "a", true},  {"a", "\xf8y", false}, {nullptr, "a", false}, {"a", nullptr, true},
        {nullptr, nullptr, false},
    };
    // The failure message prints (none) for a missing text, since a null char pointer cannot be
    // streamed.
    for (const row& r : rows)
        EXPECT_EQ(textSortsFirst(r.left, r.right), r.first)
            << (r.left ? r.left : "(none)") << " / " << (r.right ? r.right : "(none)");
}

TEST(listSorting, mergeSortMatchesAStableSortForEveryLength)
{
    // A fixed seed keeps the drawn keys the same on every run.
    std::mt19937 random(7);
    // Lengths 0 and 1 cover the empty and single-entry chains; longer lengths up to 70 give the
    // merge many different split points.
    for (int n = 0; n <= 70; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::pair<int32_t, int32_t>> keys;  // key, identity
        rfc_liste* head = nullptr;
        for (int i = 0; i < n; ++i) {
            // Keys drawn from 0..5 repeat often, so the stability of equal keys is tested on
            // almost every length.
            const int32_t key = static_cast<int32_t>(random() % 6);
            keys.push_back({key, i});
            // The first number is the key for column 1. The second, i, is the identity that
            // numbersOf reads back.
            head = appendListEntry(head, newListEntry(key, i, 0));
        }
        // Column 1 sorts the first number smallest first; -1 largest first; equal keys keep order.
        head = sortListEntries(head, 1);
        // The reference is std::stable_sort over (key, identity) pairs in insertion order, which
        // is the order the chain holds.
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<int32_t> expected;
        for (auto& k : keys)
            expected.push_back(k.second);
        EXPECT_EQ(numbersOf(head, 2), expected);

        // The descending sort starts from the ascending result, and so does the reference. Equal
        // keys must therefore keep the ascending pass's order: identities 4 and 9 with key 2 stay
        // 4 then 9.
        head = sortListEntries(head, -1);
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first > b.first; });
        expected.clear();
        for (auto& k : keys)
            expected.push_back(k.second);
        EXPECT_EQ(numbersOf(head, 2), expected);
        freeRfcListe(head);
    }
}

TEST(listSorting, listEntryColumns)
{
    // Builds five entries numbered 1 to 5 in their second number. Each has a first text (null for
    // none) and a value.
    auto entries = [](std::initializer_list<std::pair<const char*, int32_t>> items) {
        rfc_liste* head = nullptr;
        int32_t id = 1;
        for (auto& item : items) {
            rfc_liste* e = newListEntry(0, id++, 0);
            e->setFirstText(item.first);
            e->setValue(item.second);
            head = appendListEntry(head, e);
        }
        return head;
    };
    struct row {
        int32_t code;
        std::vector<int32_t> order;     // second numbers after the sort
    } rows[] = {
        // Texts: x(1) y(2) x(3) none(4) b(5); a missing text never sorts first.
        {2, {5, 1, 3, 2, 4}},
        // Z to A: of two equal texts in different runs the right one comes first.
        {-2, {4, 2, 3, 1, 5}},
        // Values 30, 10, 30, 20, 10: smallest first, equal values in order.
        {7, {2, 5, 4, 1, 3}},
        {-7, {3, 1, 4, 5, 2}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        // Rebuilt for each row, so every code sorts the input order x, y, x, none, b rather than
        // the previous row's result.
        rfc_liste* head = entries({{"x", 30}, {"y", 10}, {"x", 30}, {nullptr, 20}, {"b", 10}});
        head = sortListEntries(head, r.code);
        // Code 2 gives b(5), x(1), x(3), y(2), none(4); code -2 is that order reversed whole,
        // which is why x(3) precedes x(1). Code 7 gives 10(2), 10(5), 20(4), 30(1), 30(3), and
        // code -7 is its exact reverse.
        EXPECT_EQ(numbersOf(head, 2), r.order);
        freeRfcListe(head);
    }
    // An empty chain comes back as null. A single entry comes back as itself with no successor.
    EXPECT_EQ(sortListEntries(nullptr, 1), nullptr);
    rfc_liste* one = newListEntry(4, 0, 0);
    EXPECT_EQ(sortListEntries(one, -2), one);
    EXPECT_EQ(one->next, nullptr);
    freeRfcListe(one);
}

TEST(sortPlayers, columnsWithTheirOwnKeys)
{
    // The slot of skill 0 among the raw skill bytes. Writing that byte sets the key that code 0
    // sorts by.
    const int32_t creativitySlot = spiller::slotOfSkill(0, false);
    ASSERT_GE(creativitySlot, 0);
    auto midfielder = [](int32_t id) { return playerWithId(id); };
    auto keeper = [](int32_t id) {
        playerTest::playerBytes p = playerWithId(id);
        // Only the first position flag is left set, and the expected orders put such players first
        // on 101.
        std::fill(p.positions, p.positions + 7, 0);
        p.positions[0] = 1;
        return p;
    };
    auto defender = [](int32_t id) {
        playerTest::playerBytes p = playerWithId(id);
        std::fill(p.positions, p.positions + 7, 0);
        p.positions[1] = 1;
        p.positions[5] = 1;
        return p;
    };
    auto potential = [](int32_t id, int8_t value) {
        playerTest::playerBytes p = playerWithId(id);
        p.potential = value;
        return p;
    };
    auto appearances = [](int32_t id, uint8_t apps, uint8_t subs) {
        playerTest::playerBytes p = playerWithId(id);
        p.seasons[3].apps = apps;
        p.seasons[3].subs = subs;
        return p;
    };
    auto creativity = [creativitySlot](int32_t id, int8_t value) {
        playerTest::playerBytes p = playerWithId(id);
        p.skills[creativitySlot] = value;
        return p;
    };
    // Worked orders: on 80, potentials 70, -2, 75 give 3, 1, 2. On 103, the key apps * 1000 + subs
    // is 3005, 3009 and 4000 for players 1, 2, 3, giving 3, 2, 1. On 0, creativity 40, 90, 40
    // gives 2, 1, 3, with the tied 40s kept in order.
    struct row {
        const char* what;
        int32_t code;
        std::vector<playerTest::playerBytes> players;
        std::vector<int32_t> order;
    } rows[] = {
        {"keepers first on 101", 101, {midfielder(1), keeper(2), defender(3), keeper(4)}, {2, 4, 3, 1}},
        {"keepers last on -101", -101, {midfielder(1), keeper(2), defender(3)}, {1, 3, 2}},
        {"a retiring player's potential is -2", 80, {potential(1, 70), potential(2, -2), potential(3, 75)}, {3, 1, 2}},
        {"appearances before substitute appearances", 103,
         {appearances(1, 3, 5), appearances(2, 3, 9), appearances(3, 4, 0)}, {3, 2, 1}},
        {"code 0 sorts by creativity", 0, {creativity(1, 40), creativity(2, 90), creativity(3, 40)}, {2, 1, 3}},
        {"equal keys keep their order", 102, {playerWithId(5), playerWithId(6), playerWithId(7)}, {5, 6, 7}},
        {"smallest first keeps equal keys too", -102, {playerWithId(5), playerWithId(6)}, {5, 6}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh chain per row, freed when chain leaves scope at the end of the iteration.
        playerChain chain(r.players);
        // The returned head replaces chain.head, so the destructor frees the chain from its sorted
        // head.
        chain.head = sortPlayers(chain.head, r.code);
        EXPECT_EQ(chain.ids(), r.order);
    }

    EXPECT_EQ(sortPlayers(nullptr, 100), nullptr);
}

TEST(sortPlayers, listFieldsAndAttachments)
{
    playerChain chain({playerWithId(1), playerWithId(2), playerWithId(3), playerWithId(4)});
    // p indexes the players in read order, wherever the sorts move them in the chain.
    spiller* const* p = chain.players.data();

    // Valuation, with a player listed for loan counted as -100 whatever his valuation.
    p[0]->setTransferStatus(1, 300);
    // Player 2 has status 2, so its key is -100 despite the 900, and it goes last. The result is
    // 1, 4, 3, 2, with the others in descending valuation.
    p[1]->setTransferStatus(2, 900);
    p[3]->setTransferStatus(3, 50);
    chain.head = sortPlayers(chain.head, 112);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{1, 4, 3, 2}));

    // Only the club's own players carry ratings; the others count no marks.
    plAddRatings* ratings = new plAddRatings();
    // Only player 3 gets a ratings record; it comes first on 128 and last on -128.
    p[2]->attachAddedRatings(ratings, true);
    chain.head = sortPlayers(chain.head, 128);
    EXPECT_EQ(chain.ids().front(), 3);
    chain.head = sortPlayers(chain.head, -128);
    EXPECT_EQ(chain.ids().back(), 3);

    // Pending actions: their time, an auction's end, and the message; players without one count 0
    // and, on the message, go first.
    qvAction early, late, listing;
    early.setTime(1000);
    late.setTime(5000);
    listing.setTime(900);
    listing.setType(actionType::putUpForAuction);
    // Only player 4's action carries an auction listing. On 152 it alone has a non-zero end, 900
    // plus 86400 times its days, so it leads.
    listing.setAuctionListing(new qvPutUpForAuction(p[3]->getId(), 10, 3));
    // The actions are locals whose addresses the players hold until the end of the test.
    p[0]->pendingAction = &late;
    p[1]->pendingAction = &early;
    p[3]->pendingAction = &listing;
    // The times are 5000 for player 1, 1000 for player 2 and 900 for player 4, while player 3 has
    // none and counts 0, giving 1, 2, 4, 3.
    chain.head = sortPlayers(chain.head, 153);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{1, 2, 4, 3}));
    chain.head = sortPlayers(chain.head, 152);
    EXPECT_EQ(chain.ids().front(), 4);

    p[0]->listClubName = "Rovers";
    p[1]->listClubName = "Albion";
    p[2]->listClubName = "rovers";
    p[3]->listClubName = "Albion";
    // Code 152 left the order 4, 1, 2, 3. In byte order "Albion" precedes "Rovers", which precedes
    // "rovers", and the two "Albion" players keep 4 before 2, giving 4, 2, 1, 3. Code -110 gives
    // that order reversed whole.
    chain.head = sortPlayers(chain.head, 110);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{4, 2, 1, 3}));
    chain.head = sortPlayers(chain.head, -110);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{3, 1, 2, 4}));

    // The message of the pending action; players without an action go first.
    qvAction status;
    status.setType(actionType::setTransferStatus);
    status.setTransferListing(new qvSetTransferStatus(p[1]->getId(), 1, 100));
    status.getTransferListing()->setMessage("apple");
    listing.getAuctionListing()->setMessage("zebra");
    p[0]->pendingAction = &listing;
    p[1]->pendingAction = &status;
    p[3]->pendingAction = nullptr;
    // The order before is 3, 1, 2, 4. Players 3 and 4 have no action, so they lead in that order;
    // then "apple" (player 2) precedes "zebra" (player 1).
    chain.head = sortPlayers(chain.head, 156);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{3, 4, 2, 1}));
    // The local actions are destroyed before chain, which was declared first, so no player is left
    // pointing at them when the chain is freed.
    for (spiller* player : chain.players)
        player->pendingAction = nullptr;
}

TEST(listSorting, summaryRows)
{
    playerTest::playerBytes a = playerWithId(11), b = playerWithId(12), c = playerWithId(13);
    // The figures go into season slot 3, which the summary rows' goals, appearances and ratings
    // reflect in the expected orders.
    a.seasons[3].goals = 4, a.seasons[3].apps = 10, a.seasons[3].ratingTotal = 65, a.seasons[3].rated = 10;
    b.seasons[3].goals = 9, b.seasons[3].apps = 10, b.seasons[3].ratingTotal = 70, b.seasons[3].rated = 10;
    c.seasons[3].goals = 4, c.seasons[3].apps = 12, c.seasons[3].ratingTotal = 20, c.seasons[3].rated = 3;
    playerChain chain({a, b, c});
    lsSpiller* rows = nullptr;
    lsSpiller* tail = nullptr;
    for (spiller* p : chain.players) {
        lsSpiller* row = new lsSpiller(*p);
        (tail ? tail->next : rows) = row;
        tail = row;
    }
    // 65 rating points over 10 rated matches, scaled by 1000: 65 * 1000 / 10 = 6500.
    EXPECT_EQ(rows->getAverageMatchRating(), 6500);
    EXPECT_EQ(rows->getLastName(), "Last");
    auto ids = [&rows] {
        std::vector<int32_t> out;
        for (const lsSpiller* r = rows; r; r = r->next)
            out.push_back(r->getPlayerId());
        return out;
    };
    // Goals 4, 9, 4 put 12 first, then the tied 11 and 13 in their order.
    rows = sortScorerRows(rows, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 11, 13}));
    // Starting from 12, 11, 13 with appearances 10, 10, 12, the result is 13 first, then 12 before
    // 11, as the earlier sort left them.
    rows = sortScorerRows(rows, 2);
    EXPECT_EQ(ids(), (std::vector<int32_t>{13, 12, 11}));
    // Averages of 6500 (11), 7000 (12) and 20 * 1000 / 3 = 6666 (13) give 12, 13, 11.
    rows = sortScorerRows(rows, 3);
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 13, 11}));
    freeScorerRows(rows);

    // Table rows by position, smallest first, equal positions in their order.
    lsLag* table = nullptr;
    // Positions 3, 1, 2, 1 for clubs 100 to 103. Ascending order with ties kept gives 101, 103,
    // 102, 100.
    const int32_t positions[] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        lsLag* row = new lsLag();
        row->clubId = 100 + i;
        row->position = positions[i];
        // appendToList returns the base-typed head, which is cast back to the row type.
        table = static_cast<lsLag*>(appendToList(table, row));
    }
    table = sortClubRowsByPosition(table, 1);
    std::vector<int32_t> clubs;
    for (const qvBaseObject* e = table; e; e = e->next)
        clubs.push_back(static_cast<const lsLag*>(e)->clubId);
    EXPECT_EQ(clubs, (std::vector<int32_t>{101, 103, 102, 100}));
    freeList(table);

    lsLag sums;
    // The expected totals equal the slot sums of the two sides (won 1+6, drawn 2+7, goals for 4+9,
    // goals against 5+10), and played equals 6+21.
    sums.setSides({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 6, 21);
    EXPECT_EQ(sums.played, 27);
    EXPECT_EQ(sums.won, 7);
    EXPECT_EQ(sums.drawn, 9);
    EXPECT_EQ(sums.goalsFor, 13);
    EXPECT_EQ(sums.goalsAgainst, 15);
}

// The id of the competitions file's first league.
int32_t firstLeagueId(const gameInfo& info)
{
    // Reads the competitions, skips cups from the front, and frees the list before returning. The
    // result is -1 when the list is empty or holds only cups.
    turnering* tournaments = readTournamentList(info.getLeagueFilePath());
    const turnering* t = tournaments;
    while (t && t->isCup()) t = t->next;
    const int32_t id = t ? t->getId() : -1;
    freeTournamentList(tournaments);
    return id;
}

TEST(listSorting, generatedRecordsSortByEveryColumn)
{
    const modelTest::generatedWorld& w = sortWorld();
    // ASSERT ends the test if the world failed to generate.
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);

    lag* clubs = readClubList(info.getClubFilePath());
    ASSERT_GT(countClubs(clubs), 10);
    auto clubNext = [](const lag* c) { return c->next; };
    // Code -2 starts from code 2's result, so ties are checked against that order.
    for (int32_t code : {2, -2}) {
        std::vector<const lag*> before = inOrder(static_cast<const lag*>(clubs), clubNext);
        clubs = sortClubs(clubs, code);
        // Code 2 lists position 1 first.
        expectNumericOrder(before, clubs, clubNext, [](const lag* c) { return -int64_t(c->getLeaguePosition()); },
                           code);
    }
    std::vector<const lag*> before = inOrder(static_cast<const lag*>(clubs), clubNext);
    // Names are std::string, so the text keys here are never null.
    clubs = sortClubs(clubs, 1);
    expectTextOrder(before, clubs, clubNext, [](const lag* c) { return c->getName().c_str(); });

    recordReader in;
    ASSERT_TRUE(in.open(info.getManagerFilePath()));
    manager* managers = nullptr;
    // Each manager is pushed on the front, so the chain holds the file's records in reverse order.
    readRecordsToEnd<manager>(in, [&](manager* m) {
        m->next = managers;
        managers = m;
    });
    auto managerNext = [](const manager* m) { return m->next; };
    std::vector<const manager*> managersBefore = inOrder(static_cast<const manager*>(managers), managerNext);
    // Win percentage, largest first on code 4.
    managers = sortManagers(managers, 4);
    expectNumericOrder(managersBefore, managers, managerNext, [](const manager* m) { return int64_t(m->getWinPercentage()); },
                       4);
    managersBefore = inOrder(static_cast<const manager*>(managers), managerNext);
    managers = sortManagers(managers, 5);
    // Nations compare as the text nationText gives them, under the text rule.
    expectTextOrder(managersBefore, managers, managerNext, [](const manager* m) { return nationText(m->getNation(), 2); });
    freeManagerList(managers);

    staff* hire = loadStaffFile(info);
    auto staffNext = [](const staff* s) { return static_cast<const staff*>(s->next); };
    // Age largest first on 2, rating smallest first on -4, the extra byte largest first on 5, each
    // sort starting from the previous result.
    for (int32_t code : {2, -4, 5}) {
        std::vector<const staff*> staffBefore = inOrder(static_cast<const staff*>(hire), staffNext);
        hire = sortStaff(hire, code);
        expectNumericOrder(staffBefore, hire, staffNext,
                           [code](const staff* s) -> int64_t {
                               return code == 2 ? s->getAge() : code == -4 ? s->getRating() : s->getExtraByte();
                           },
                           code);
    }
    std::vector<const staff*> staffBefore = inOrder(static_cast<const staff*>(hire), staffNext);
    hire = sortStaff(hire, 1);
    expectTextOrder(staffBefore, hire, staffNext, [](const staff* s) { return s->getLastName().c_str(); });
    // Frees the staff from the sorted head.
    freeList(hire);

    teamDetails details;
    // Club 1's team details supply the youth chain.
    ASSERT_TRUE(details.load(1, w.folder));
    youthPlayer* youth = details.getYouthPlayers();
    auto youthNext = [](const youthPlayer* y) { return static_cast<const youthPlayer*>(y->next); };
    std::vector<const youthPlayer*> youthBefore = inOrder(static_cast<const youthPlayer*>(youth), youthNext);
    // The key is minus the position category, taken largest first on 5, so the smallest category
    // leads.
    youth = sortYouthPlayers(youth, 5);
    expectNumericOrder(youthBefore, youth, youthNext,
                       [](const youthPlayer* y) { return -int64_t(y->getPositionCategory()); }, 5);
    youthBefore = inOrder(static_cast<const youthPlayer*>(youth), youthNext);
    youth = sortYouthPlayers(youth, 7);
    expectTextOrder(youthBefore, youth, youthNext, [](const youthPlayer* y) { return y->getKeySkillsText().c_str(); });
    // Hands the sorted head back, so the details object leads the chain again.
    details.setYouthPlayers(youth);

    // Fixtures of the first club's league by week, then by round.
    fixtures* list = readCompetitionFixtures(info, false, firstLeagueId(info), -1);
    ASSERT_NE(list, nullptr);
    auto fixtureNext = [](const fixtures* f) { return f->next; };
    // Weeks taken from the match number modulo 7 repeat, so the week sort meets ties; for example,
    // matches 3 and 10 both get week 3.
    for (fixtures* f = list; f; f = f->next)
        f->setWeek(static_cast<int32_t>(f->getMatchNumber() % 7));
    std::vector<const fixtures*> fixturesBefore = inOrder(static_cast<const fixtures*>(list), fixtureNext);
    // Code -2 sorts weeks smallest first, and the round sort after it starts from that order.
    list = sortFixturesByRound(list, -2);
    expectNumericOrder(fixturesBefore, list, fixtureNext, [](const fixtures* f) { return int64_t(f->getWeek()); }, -2);
    fixturesBefore = inOrder(static_cast<const fixtures*>(list), fixtureNext);
    list = sortFixturesByRound(list, 1);
    // Round, largest first on code 1.
    expectNumericOrder(fixturesBefore, list, fixtureNext, [](const fixtures* f) { return int64_t(f->getRound()); }, 1);
    freeFixtureList(list);
    freeClubList(clubs);
}

TEST(listSorting, transferRowsAndReserveRows)
{
    const modelTest::generatedWorld& w = sortWorld();
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);
    dataFil data;
    data.setGameInfo(&info);
    ASSERT_TRUE(readTransfersFiltered(data, -99, -99, -99).ok());
    // At least four rows, so that two can carry players and two cannot.
    ASSERT_GT(countList(data.getClubTransfers()), 3);

    // The fee column: a free transfer that is no exchange counts as -1, below a free exchange.
    std::vector<const transfers*> before;
    for (const qvBaseObject* e = data.getClubTransfers(); e; e = e->next)
        before.push_back(static_cast<const transfers*>(e));
    auto next = [](const transfers* t) { return static_cast<const transfers*>(t->next); };
    // Code -4 puts the smallest key first: a free transfer, a free exchange and a 500 fee order as
    // -1, 0, 500.
    data.sortTransfers(-4);
    expectNumericOrder(before, data.getClubTransfers(), next,
                       [](const transfers* t) { return t->getFee() == 0 && !t->isExchange() ? -1 : t->getFee(); }, -4);

    // A row without its player goes first on the name and counts 0 on the player's numbers.
    spiller* squad = readClubPlayers(info.getPlayerFilePath(), 1, false, false);
    transfers* rows = data.getClubTransfers();
    // Only the first two rows, in their current order, get a player.
    rows->attachPlayer(squad);
    static_cast<transfers*>(rows->next)->attachPlayer(squad->next);
    data.sortTransfers(1);
    // On the name column the rows without a player lead.
    EXPECT_EQ(data.getClubTransfers()->getPlayer(), nullptr);
    data.sortTransfers(5);
    // On code 5 a row without a player counts 0, so a row with a player leads.
    EXPECT_NE(data.getClubTransfers()->getPlayer(), nullptr);
    // Rows drop their players before the squad is freed, so no row keeps a pointer into it.
    for (qvBaseObject* e = data.getClubTransfers(); e; e = e->next)
        static_cast<transfers*>(e)->attachPlayer(nullptr);
    freePlayerList(squad, false);

    reserves squadOfReserves;
    ASSERT_TRUE(squadOfReserves.load(1, w.folder).ok());
    qvReservesPlayer* reserveRows = squadOfReserves.getPlayers();
    ASSERT_NE(reserveRows, nullptr);
    spiller* players = readClubPlayers(info.getPlayerFilePath(), 1, false, false);
    // Rows are matched to club 1's squad, with no youth chain.
    squadOfReserves.resolvePlayers(players, nullptr);
    auto rowNext = [](const qvReservesPlayer* r) { return static_cast<const qvReservesPlayer*>(r->next); };
    std::vector<const qvReservesPlayer*> rowsBefore =
        inOrder(static_cast<const qvReservesPlayer*>(squadOfReserves.getPlayers()), rowNext);
    // Appearances times 1000 plus sub appearances, largest first. setPlayers stores the sorted
    // head back in the squad.
    squadOfReserves.setPlayers(sortPlayerStats(squadOfReserves.getPlayers(), 103));
    expectNumericOrder(rowsBefore, squadOfReserves.getPlayers(), rowNext,
                       [](const qvReservesPlayer* r) {
                           return int64_t(r->getStats()->getAppearances()) * 1000 + r->getStats()->getSubAppearances();
                       },
                       103);
    rowsBefore = inOrder(static_cast<const qvReservesPlayer*>(squadOfReserves.getPlayers()), rowNext);
    squadOfReserves.setPlayers(sortPlayerStats(squadOfReserves.getPlayers(), 100));
    // The key calls getPlayer() without a check, so this relies on every row of club 1 having been
    // resolved.
    expectTextOrder(rowsBefore, squadOfReserves.getPlayers(), rowNext,
                    [](const qvReservesPlayer* r) { return r->getPlayer()->getLastName().c_str(); });
    freePlayerList(players, false);
}

// ---------------------------------------------------------------- every column against a reference

namespace {

// A record's key in one column, as the reference order reads it.
struct referenceKey {
    // Key of a numeric or value-like-text column.
    int64_t number = 0;
    // Key of a text column. Null means the record has no text, and such records are placed after
    // every text.
    const char* text = nullptr;
    // A text column: false when the record holding the text (a player, a pending action) is missing.
    bool present = true;
};

referenceKey numberKey(int64_t number)
{
    referenceKey k;
    k.number = number;
    return k;
}

referenceKey textKey(const char* text)
{
    referenceKey k;
    k.text = text;
    return k;
}

// Shared key for records whose text source is absent; its number and text are not read.
const referenceKey missingRecordKey = [] {
    referenceKey k;
    k.present = false;
    return k;
}();

// numeric: largest first on a positive code; text: A to Z; valueLikeText: a number ordered by
// the text rule (smallest first on a positive code).
enum class columnKind { numeric, text, valueLikeText };

template <class T>
struct columnCase {
    // The code sorted by; its negative is run too unless the caller turns negative codes off.
    int32_t code;
    columnKind kind;
    std::function<referenceKey(const T&)> key;
};

// The order a sort must give from the order before it, written from the ordering rules rather
// than as a merge. Numeric: a stable sort, largest first on a positive code, smallest first on a
// negative one. Text: the texts A to Z with equal texts in their order, then the missing texts
// with the right one of two first; a negative code reverses that order whole; records that miss
// the text's record go first, in their order, either way. A value ordered like a text: smallest
// first in a stable sort, the reverse on a negative code.
template <class T>
std::vector<const T*> referenceOrder(const std::vector<const T*>& before, int32_t code, const columnCase<T>& column)
{
    // Pairs each record with its key, read once before any reordering.
    struct row {
        const T* record;
        referenceKey key;
    };
    std::vector<row> rows;
    for (const T* r : before)
        rows.push_back({r, column.key(*r)});
    std::vector<row> missingRecords, texts, missingTexts;
    switch (column.kind) {
    case columnKind::numeric:
        // Ties keep their place in before, as the stable sort guarantees.
        std::stable_sort(rows.begin(), rows.end(), [code](const row& a, const row& b) {
            return code > 0 ? a.key.number > b.key.number : a.key.number < b.key.number;
        });
        break;
    case columnKind::valueLikeText:
        // An ascending stable sort, then a whole reversal for a negative code, which also reverses
        // tied values. Values 2(a), 1(b), 2(c) give b, a, c on 7 and c, a, b on -7.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const row& a, const row& b) { return a.key.number < b.key.number; });
        if (code < 0)
            std::reverse(rows.begin(), rows.end());
        break;
    case columnKind::text:
        for (const row& r : rows)
            (!r.key.present ? missingRecords : r.key.text ? texts : missingTexts).push_back(r);
        // a before b when b does not sort first: a strict order on texts.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const row& a, const row& b) { return !textSortsFirst(b.key.text, a.key.text); });
        // Missing texts follow the texts in reverse: of null texts from records 2 and 5, record 5
        // comes first.
        texts.insert(texts.end(), missingTexts.rbegin(), missingTexts.rend());
        if (code < 0)
            std::reverse(texts.begin(), texts.end());
        // Missing records always lead, in before order, whatever the sign of the code.
        rows = missingRecords;
        rows.insert(rows.end(), texts.begin(), texts.end());
        break;
    }
    std::vector<const T*> out;
    for (const row& r : rows)
        out.push_back(r.record);
    return out;
}

// Links supplies a static get and set for the successor pointer, so chains linked through a
// record's own field and through its base share one helper. order[0] is linked through to the last
// record, which ends with null; an empty vector links nothing and gives null.
template <class Links, class T>
T* chainInOrder(const std::vector<T*>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        Links::set(order[i], i + 1 < order.size() ? order[i + 1] : static_cast<T*>(nullptr));
    return order.empty() ? nullptr : order.front();
}

// Sorts the records by every column, each code and then its negative, each sort starting from the
// order the one before left, and compares each result with the reference order. The records are
// chained in their first order again at the end, so that their owner's head still leads them.
template <class Links, class T, class Sort>
void expectReferenceOrders(const char* list, const std::vector<T*>& records, Sort sort,
                           const std::vector<columnCase<T>>& columns, bool negativeCodes = true)
{
    // Needs more than ten records. A failing ASSERT returns from this helper only, not from the
    // calling test.
    ASSERT_GT(records.size(), 10u) << list;
    std::vector<T*> order = records;
    for (const columnCase<T>& column : columns) {
        // Each code is followed by its negative, so the negative sort starts from the positive
        // one's output.
        for (int32_t code : {column.code, -column.code}) {
            if (code < 0 && !negativeCodes)
                continue;
            SCOPED_TRACE(std::string(list) + " column " + std::to_string(code));
            // The reference is taken from the current order before sorting, since the sort relinks
            // the records.
            const std::vector<const T*> expected =
                referenceOrder(std::vector<const T*>(order.begin(), order.end()), code, column);
            std::vector<T*> sorted;
            // The chain is relinked from order before each call, so the sort sees exactly the
            // order the reference used, whatever links earlier sorts left.
            for (T* e = sort(chainInOrder<Links>(order), code); e; e = Links::get(e))
                sorted.push_back(e);
            ASSERT_EQ(sorted.size(), expected.size());
            // mismatch finds the first position where the sort and the reference disagree.
            const auto difference = std::mismatch(sorted.begin(), sorted.end(), expected.begin());
            EXPECT_TRUE(difference.first == sorted.end())
                << "first difference at " << (difference.first - sorted.begin()) << " of " << sorted.size();
            // The next column starts from this result, not from the records' first order.
            order = sorted;
        }
    }
    // Relinks the records in their first order, so the head their owner holds, or records.front(),
    // leads the whole set for freeing.
    chainInOrder<Links>(records);
}

// Texts for the list-view fields: ties, prefixes of one another, texts equal in their first
// eight bytes, bytes above 127 (signed, they sort first) and the byte 128 itself.
const char* const listTexts[] = {
    "",           "Albion",     "albion",      "Athletic",          "Athletic Club North", "Athletic Club South",
    "Athletic Club", "Ath",     "Ath\x80x",    "Ath\x80",           "\xc3\x85lborg",       "Rovers",
    "Rovers",     "Zeta Town",  "Zeta Towns",  "Zeta Town Reserves",
};

const char* anyListText(std::mt19937& random)
{
    // Returns a pointer into the static table, so the text lives for the whole run.
    return listTexts[random() % (sizeof listTexts / sizeof listTexts[0])];
}

// The team-details ratings of one player, read from their bytes.
plAddRatings* ratingsOf(int32_t playerId, uint8_t fitness, uint8_t morale, uint8_t adaptation, uint8_t marks)
{
    // Writes the id and nine bytes, then reads them back with plAddRatings::read, so the ratings
    // are built through read rather than through setters.
    std::vector<uint8_t> bytes;
    recordWriter w(bytes);
    w.i32(playerId);
    for (uint8_t b : {fitness, morale, adaptation, uint8_t(0), uint8_t(0), marks, uint8_t(0), uint8_t(0), uint8_t(0)})
        w.u8(b);
    recordReader in(bytes.data(), bytes.size());
    plAddRatings* ratings = new plAddRatings();
    EXPECT_TRUE(ratings->read(in));
    return ratings;
}

int64_t auctionEndOf(const qvAction* a)
{
    // No action, or an action without an auction listing, counts 0, the same as a player with no
    // pending action.
    if (!a || !a->getAuctionListing())
        return 0;
    // The 64-bit constant keeps the product from overflowing 32 bits. For example, time 900 with 3
    // days gives 900 + 259200 = 260100.
    return a->getTime() + 86400LL * a->getAuctionListing()->getDays();
}

} // namespace

TEST(listSorting, everyColumnOfEveryListMatchesTheReferenceOrder)
{
    const modelTest::generatedWorld& w = sortWorld();
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);
    // Seed 3 fixes every random draw below, so a failure repeats on each run.
    std::mt19937 random(3);
    using playerCase = columnCase<spiller>;
    const columnKind numeric = columnKind::numeric, text = columnKind::text;

    // Every player of the world, with list-view fields, pending actions and ratings on some.
    std::vector<std::unique_ptr<spiller>> owned = modelTest::readAll<spiller>(info.getPlayerFilePath(), nullptr);
    std::vector<spiller*> players;
    for (auto& p : owned)
        players.push_back(p.get());
    std::vector<std::unique_ptr<qvAction>> actions;
    // Forty actions of four kinds by i % 4: auctions with a price and 1 to 5 days (a message on
    // every eighth), transfer listings with a message, and two kinds without a sub-record.
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<qvAction> a(new qvAction());
        // Times are multiples of 1000 from 0 to 9000, so many actions tie on time.
        a->setTime(static_cast<int32_t>(1000 * (random() % 10)));
        switch (i % 4) {
        case 0:
            a->setType(7);
            a->setAuctionListing(new qvPutUpForAuction(1, static_cast<int32_t>(random() % 500), 1 + i % 5));
            if (i % 8 == 0)
                a->getAuctionListing()->setMessage(anyListText(random));
            break;
        case 1:
            a->setType(3);
            a->setTransferListing(new qvSetTransferStatus(1, 1, static_cast<int32_t>(random() % 500)));
            a->getTransferListing()->setMessage(anyListText(random));
            break;
        default:
            a->setType(3);  // no sub-record: no message, no price
            break;
        }
        actions.push_back(std::move(a));
    }
    // Small ranges make ties common: listValues in -2..4, bids of 0, 100 or 200, statuses 0..3
    // with prices in steps of 50. About two players in three get an action, and about half get a
    // ratings record.
    for (spiller* p : players) {
        p->listClubName = anyListText(random);
        p->otherClubName = anyListText(random);
        for (int32_t& v : p->listValues)
            v = static_cast<int32_t>(random() % 7) - 2;
        p->listBid = static_cast<int32_t>(random() % 3) * 100;
        p->setTransferStatus(static_cast<int32_t>(random() % 4), static_cast<int32_t>(random() % 5) * 50);
        if (random() % 3 != 0)
            p->pendingAction = actions[random() % actions.size()].get();
        if (random() % 2 == 0)
            p->attachAddedRatings(ratingsOf(p->getId(), static_cast<uint8_t>(random() % 4 * 25),
                                            static_cast<uint8_t>(random() % 4 * 25), static_cast<uint8_t>(random() % 100),
                                            static_cast<uint8_t>(random() % 10)),
                                  true);
    }

    std::vector<playerCase> playerColumns;
    // Codes 1 to 27 sort by the skill of the same number.
    for (int32_t skill = 1; skill <= 27; ++skill)
        playerColumns.push_back({skill, numeric, [skill](const spiller& p) { return numberKey(p.getSkill(skill)); }});
    // number and words wrap a plain key getter into a numeric or a text column case.
    auto number = [](int32_t code, std::function<int64_t(const spiller&)> key) {
        return playerCase{code, columnKind::numeric, [key](const spiller& p) { return numberKey(key(p)); }};
    };
    auto words = [](int32_t code, std::function<const char*(const spiller&)> key) {
        return playerCase{code, columnKind::text, [key](const spiller& p) { return textKey(key(p)); }};
    };
    const std::vector<playerCase> otherPlayerColumns = {
        number(50, [](const spiller& p) { return p.getSkill(0); }),
        number(70, [](const spiller& p) { return p.getTemperament(); }),
        number(71, [](const spiller& p) { return p.getKeeperGeneralRating(); }),
        number(72, [](const spiller& p) { return p.getPhysicalMentalRating(); }),
        number(73, [](const spiller& p) { return p.getDefensiveRating(); }),
        number(74, [](const spiller& p) { return p.getOffensiveRating(); }),
        number(75, [](const spiller& p) { return p.getGoalkeepingRating(); }),
        number(76, [](const spiller& p) { return p.getFitness(); }),
        number(77, [](const spiller& p) { return p.getMorale(); }),
        number(78, [](const spiller& p) { return p.getAdaptation(); }),
        number(79, [](const spiller& p) { return p.getAverageRating(); }),
        number(80, [](const spiller& p) { return p.isRetiring() ? -2 : p.getPotential(); }),
        words(100, [](const spiller& p) { return p.getLastName().c_str(); }),
        number(101, [](const spiller& p) { return -p.getPositionCategory(); }),
        number(102, [](const spiller& p) { return p.getAge(); }),
        number(103, [](const spiller& p) { return p.getAppearances(1) * 1000LL + p.getSubAppearances(1); }),
        number(104, [](const spiller& p) { return p.getGoals(1); }),
        number(105, [](const spiller& p) { return p.getAssists(1); }),
        number(106, [](const spiller& p) { return p.getManOfTheMatch(1); }),
        number(107, [](const spiller& p) { return p.getBookings(1); }),
        number(108, [](const spiller& p) { return p.getSendingsOff(1); }),
        number(109, [](const spiller& p) -> int64_t {
            const stats* s = p.getSeasonTotalStats();
            // Average rating scaled by 1000, or 0 with no season total or no rated match; for
            // example, 130 over 20 rated matches gives 6500.
            return s && s->getRatedMatches() ? s->getRatingTotal() * 1000LL / s->getRatedMatches() : 0;
        }),
        words(110, [](const spiller& p) { return p.listClubName.c_str(); }),
        words(111, [](const spiller& p) { return nationText(p.getNationality(), 2); }),
        number(112, [](const spiller& p) { return p.getTransferStatus() == 2 ? -100 : p.getValuation(); }),
        number(120, [](const spiller& p) { return p.getClubId(); }),
        number(121, [](const spiller& p) { return p.listValues[0]; }),
        number(122, [](const spiller& p) { return p.getEstimatedValue(); }),
        number(123, [](const spiller& p) { return p.getTransferStatusSortKey(); }),
        number(124, [](const spiller& p) { return p.getWage(); }),
        number(125, [](const spiller& p) { return p.getContractWeeks(); }),
        number(126, [](const spiller& p) { return p.listValues[1]; }),
        number(127, [](const spiller& p) { return p.listValues[2]; }),
        number(128, [](const spiller& p) { return p.getMarkCount(); }),
        words(150, [](const spiller& p) { return p.otherClubName.c_str(); }),
        number(151, [](const spiller& p) { return p.getCurrentBid(); }),
        number(152, [](const spiller& p) { return auctionEndOf(p.pendingAction); }),
        number(153, [](const spiller& p) { return p.pendingAction ? p.pendingAction->getTime() : 0; }),
        number(154, [](const spiller& p) { return p.getWageDemand(); }),
        number(155, [](const spiller& p) { return p.getLoanWeeksLeft(); }),
        {156, text,
         [](const spiller& p) { return p.pendingAction ? textKey(p.pendingAction->getMessage()) : missingRecordKey; }},
    };
    playerColumns.insert(playerColumns.end(), otherPlayerColumns.begin(), otherPlayerColumns.end());
    // Every player column, each code and then its negative, runs in sequence over the same
    // players.
    expectReferenceOrders<ownNextLink>("players", players, sortPlayers, playerColumns);

    // Scorer rows of every player.
    std::vector<lsSpiller*> scorers;
    for (const spiller* p : players)
        scorers.push_back(new lsSpiller(*p));
    expectReferenceOrders<ownNextLink>(
        "scorer rows", scorers, sortScorerRows,
        {{1, numeric, [](const lsSpiller& r) { return numberKey(r.getGoals()); }},
         {2, numeric, [](const lsSpiller& r) { return numberKey(r.getAppearances()); }},
         {3, numeric, [](const lsSpiller& r) { return numberKey(r.getAverageMatchRating()); }}});
    freeScorerRows(scorers.front());

    // Clubs and their table rows.
    lag* clubList = readClubList(info.getClubFilePath());
    std::vector<lag*> clubs;
    for (lag* c = clubList; c; c = c->next) {
        // A random list text gives column 3 duplicates, prefixes and high bytes.
        c->setListText(anyListText(random));
        clubs.push_back(c);
    }
    expectReferenceOrders<ownNextLink>(
        "clubs", clubs, sortClubs,
        {{1, text, [](const lag& c) { return textKey(c.getName().c_str()); }},
         {2, numeric, [](const lag& c) { return numberKey(-c.getLeaguePosition()); }},
         {3, text, [](const lag& c) { return textKey(c.getListText().c_str()); }}});
    std::vector<lsLag*> tableRows;
    for (const lag* c : clubs)
        tableRows.push_back(new lsLag(*c));
    // Mode 1 only: smallest position first.
    expectReferenceOrders<baseNextLink>("table rows", tableRows, sortClubRowsByPosition,
                                        {{1, numeric, [](const lsLag& r) { return numberKey(-r.position); }}}, false);
    freeList(tableRows.front());

    // Managers, staff, youth players of every club.
    recordReader managerFile;
    ASSERT_TRUE(managerFile.open(info.getManagerFilePath()));
    std::vector<manager*> managers;
    readRecordsToEnd<manager>(managerFile, [&](manager* m) {
        // The callback only collects managers and fills their list texts; the run does the
        // chaining.
        m->listClubName = anyListText(random);
        m->listLeagueName = anyListText(random);
        managers.push_back(m);
    });
    expectReferenceOrders<ownNextLink>(
        "managers", managers, sortManagers,
        {{1, text, [](const manager& m) { return textKey(m.getName().c_str()); }},
         {2, text, [](const manager& m) { return textKey(m.listClubName.c_str()); }},
         {3, text, [](const manager& m) { return textKey(m.listLeagueName.c_str()); }},
         {4, numeric, [](const manager& m) { return numberKey(m.getWinPercentage()); }},
         {5, text, [](const manager& m) { return textKey(nationText(m.getNation(), 2)); }}});
    // chainInOrder returns the head of the first order, from which every manager is freed.
    freeManagerList(chainInOrder<ownNextLink>(managers));

    staff* staffList = loadStaffFile(info);
    std::vector<staff*> hire;
    for (qvBaseObject* e = staffList; e; e = e->next)
        hire.push_back(static_cast<staff*>(e));
    expectReferenceOrders<baseNextLink>(
        "staff", hire, sortStaff,
        {{1, text, [](const staff& s) { return textKey(s.getLastName().c_str()); }},
         {2, numeric, [](const staff& s) { return numberKey(s.getAge()); }},
         {3, text, [](const staff& s) { return textKey(nationText(s.getNationality(), 2)); }},
         {4, numeric, [](const staff& s) { return numberKey(s.getRating()); }},
         {5, numeric, [](const staff& s) { return numberKey(s.getExtraByte()); }}});
    freeList(staffList);

    // Reserve squad rows of every club, each resolved against its club's squad; some rows lose
    // their player, then go first on the name columns and count 0 on the player's numbers.
    std::vector<std::unique_ptr<teamDetails>> details;
    std::vector<std::unique_ptr<reserves>> reserveSquads;
    std::vector<spiller*> squads;
    std::vector<qvReservesPlayer*> reserveRows;
    // Each club's details and reserves are kept in vectors so they outlive the whole run.
    for (const lag* c : clubs) {
        details.emplace_back(new teamDetails());
        ASSERT_TRUE(details.back()->load(c->getId(), w.folder));
        reserveSquads.emplace_back(new reserves());
        ASSERT_TRUE(reserveSquads.back()->load(c->getId(), w.folder).ok());
        squads.push_back(readClubPlayers(info.getPlayerFilePath(), c->getId(), false, false));
        // Rows resolve against the club's squad and youth chain.
        reserveSquads.back()->resolvePlayers(squads.back(), details.back()->getYouthPlayers());
        for (qvBaseObject* e = reserveSquads.back()->getPlayers(); e; e = e->next) {
            qvReservesPlayer* row = static_cast<qvReservesPlayer*>(e);
            // Only rows that do not own their player may lose it, about one in eight.
            if (!row->ownsPlayer() && random() % 8 == 0)
                row->setPlayer(nullptr, false);
            reserveRows.push_back(row);
        }
        // The squad lets go of its rows, so the rows of all clubs can be chained into one list and
        // freed once.
        reserveSquads.back()->setPlayers(nullptr);
    }
    // statsKey and playerKey turn a getter into a key that counts 0 when the row has no stats or
    // no player.
    auto statsKey = [](int64_t (*get)(const stats&)) {
        return [get](const qvReservesPlayer& r) { return numberKey(r.getStats() ? get(*r.getStats()) : 0); };
    };
    auto playerKey = [](int64_t (*get)(const spiller&)) {
        return [get](const qvReservesPlayer& r) { return numberKey(r.getPlayer() ? get(*r.getPlayer()) : 0); };
    };
    expectReferenceOrders<baseNextLink>(
        "reserve rows", reserveRows, sortPlayerStats,
        {{100, text,
          [](const qvReservesPlayer& r) {
              return r.getPlayer() ? textKey(r.getPlayer()->getLastName().c_str()) : missingRecordKey;
          }},
         {111, text,
          [](const qvReservesPlayer& r) {
              return r.getPlayer() ? textKey(nationText(r.getPlayer()->getNationality(), 2)) : missingRecordKey;
          }},
         {79, numeric, playerKey([](const spiller& p) -> int64_t { return p.getAverageRating(); })},
         {101, numeric, playerKey([](const spiller& p) -> int64_t { return -p.getPositionCategory(); })},
         {102, numeric, playerKey([](const spiller& p) -> int64_t { return p.getAge(); })},
         {103, numeric,
          statsKey([](const stats& s) -> int64_t { return s.getAppearances() * 1000LL + s.getSubAppearances(); })},
         {104, numeric, statsKey([](const stats& s) -> int64_t { return s.getGoals(); })},
         {105, numeric, statsKey([](const stats& s) -> int64_t { return s.getAssists(); })},
         {106, numeric, statsKey([](const stats& s) -> int64_t { return s.getManOfTheMatch(); })},
         {107, numeric, statsKey([](const stats& s) -> int64_t { return s.getBookings(); })},
         {108, numeric, statsKey([](const stats& s) -> int64_t { return s.getSendingsOff(); })},
         {109, numeric, statsKey([](const stats& s) -> int64_t {
              return s.getRatedMatches() ? s.getRatingTotal() * 1000LL / s.getRatedMatches() : 0;
          })}});
    // The rows are freed before the squads they were resolved against.
    freeList(reserveRows.front());
    for (spiller* squad : squads)
        freePlayerList(squad, false);

    std::vector<youthPlayer*> youth;
    // The youth chains of every club are gathered into one list, and each details object lets go
    // of its head, so the chain is freed once.
    for (auto& d : details) {
        for (qvBaseObject* e = d->getYouthPlayers(); e; e = e->next)
            youth.push_back(static_cast<youthPlayer*>(e));
        d->setYouthPlayers(nullptr);
    }
    expectReferenceOrders<baseNextLink>(
        "youth players", youth, sortYouthPlayers,
        {{1, text, [](const youthPlayer& y) { return textKey(y.getFullName().c_str()); }},
         {2, numeric, [](const youthPlayer& y) { return numberKey(y.getAge()); }},
         {3, text, [](const youthPlayer& y) { return textKey(nationText(y.getNationality(), 2)); }},
         {4, numeric, [](const youthPlayer& y) { return numberKey(y.getCurrentRating()); }},
         {5, numeric, [](const youthPlayer& y) { return numberKey(-y.getPositionCategory()); }},
         {6, numeric, [](const youthPlayer& y) { return numberKey(y.getPotential()); }},
         {7, text, [](const youthPlayer& y) { return textKey(y.getKeySkillsText().c_str()); }}});
    freeList(youth.front());

    // Transfer rows, some with their player.
    dataFil data;
    data.setGameInfo(&info);
    ASSERT_TRUE(readTransfersFiltered(data, -99, -99, -99).ok());
    std::vector<transfers*> rows;
    for (qvBaseObject* e = data.getClubTransfers(); e; e = e->next) {
        transfers* t = static_cast<transfers*>(e);
        // Random club names give the name columns ties, prefixes and high bytes.
        t->setClubNames(anyListText(random), anyListText(random));
        // About three rows in four borrow a random player from owned.
        if (random() % 4 != 0)
            t->attachPlayer(players[random() % players.size()]);
        rows.push_back(t);
    }
    auto transferPlayerKey = [](int64_t (*get)(const spiller&)) {
        return [get](const transfers& t) { return numberKey(t.getPlayer() ? get(*t.getPlayer()) : 0); };
    };
    expectReferenceOrders<baseNextLink>(
        "transfer rows", rows, sortTransferRows,
        {{1, text,
          [](const transfers& t) {
              return t.getPlayer() ? textKey(t.getPlayer()->getLastName().c_str()) : missingRecordKey;
          }},
         {2, text, [](const transfers& t) { return textKey(t.getFromClubName().c_str()); }},
         {3, text, [](const transfers& t) { return textKey(t.getToClubName().c_str()); }},
         {4, numeric,
          [](const transfers& t) { return numberKey(t.getFee() == 0 && !t.isExchange() ? -1 : t.getFee()); }},
         {5, numeric, transferPlayerKey([](const spiller& p) -> int64_t { return p.getAge(); })},
         {6, numeric, transferPlayerKey([](const spiller& p) -> int64_t { return p.getAverageRating(); })},
         {7, numeric, transferPlayerKey([](const spiller& p) -> int64_t { return -p.getPositionCategory(); })}});
    // The rows let go of their borrowed players, which owned frees at the end of the test.
    for (transfers* t : rows)
        t->attachPlayer(nullptr);

    // League fixtures of every league, by round and by a week.
    std::vector<fixtures*> matches;
    fixtures* fixtureList = nullptr;
    turnering* tournaments = readTournamentList(info.getLeagueFilePath());
    for (const turnering* t = tournaments; t; t = t->next) {
        if (t->isCup()) continue;
        // Each league's fixtures arrive as a separate chain and are collected here; weeks 0..8
        // give ties.
        for (fixtures* f = readCompetitionFixtures(info, false, t->getId(), -1); f; f = f->next) {
            f->setWeek(static_cast<int32_t>(random() % 9));
            matches.push_back(f);
        }
    }
    freeTournamentList(tournaments);
    // Links every league's fixtures into one chain, so one free releases them all. The run relinks
    // the same order at its end.
    fixtureList = chainInOrder<ownNextLink>(matches);
    expectReferenceOrders<ownNextLink>(
        "fixtures", matches, sortFixturesByRound,
        {{1, numeric, [](const fixtures& f) { return numberKey(f.getRound()); }},
         {2, numeric, [](const fixtures& f) { return numberKey(f.getWeek()); }}});
    freeFixtureList(fixtureList);

    // List entries with numbers, texts (some missing) and values drawn from small ranges.
    std::vector<rfc_liste*> entries;
    // 300 entries with numbers in -3..5, 0..4 and 0..39, texts missing one time in five, and
    // values in 0..5.
    for (int i = 0; i < 300; ++i) {
        rfc_liste* e = newListEntry(static_cast<int32_t>(random() % 9) - 3, static_cast<int32_t>(random() % 5),
                                    static_cast<int32_t>(random() % 40));
        auto sometimes = [&random]() -> const char* { return random() % 5 == 0 ? nullptr : anyListText(random); };
        e->setFirstText(sometimes());
        e->setSecondText(sometimes());
        e->setThirdText(sometimes());
        e->setValue(static_cast<int32_t>(random() % 6));
        entries.push_back(e);
    }
    // Builds a text key from a member getter.
    auto entryText = [](const char* (rfc_liste::*get)() const) {
        return [get](const rfc_liste& e) { return textKey((e.*get)()); };
    };
    // The numeric keys are negated, so a positive code puts the smallest number first. The value
    // column follows the text rule, both as in the listEntryColumns test.
    expectReferenceOrders<ownNextLink>(
        "list entries", entries, sortListEntries,
        {{1, numeric, [](const rfc_liste& e) { return numberKey(-e.getNumber(1)); }},
         {2, text, entryText(&rfc_liste::getFirstText)},
         {3, numeric, [](const rfc_liste& e) { return numberKey(-e.getNumber(2)); }},
         {4, text, entryText(&rfc_liste::getSecondText)},
         {5, numeric, [](const rfc_liste& e) { return numberKey(-e.getNumber(3)); }},
         {6, text, entryText(&rfc_liste::getThirdText)},
         {7, columnKind::valueLikeText, [](const rfc_liste& e) { return numberKey(e.getValue()); }}});
    freeRfcListe(entries.front());

    // actions was declared after owned and is destroyed first, so the players drop their pointers
    // to it here.
    for (spiller* p : players)
        p->pendingAction = nullptr;
    // The club run relinked the clubs in list order, so clubList still heads every club.
    freeClubList(clubList);
}
