#include <gtest/gtest.h>

#include <algorithm>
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
#include "model/youthPlayer.h"
#include "playerFiles.h"
#include "recordDumps.h"

namespace {

// Players read from their file bytes, chained in the given order.
struct playerChain {
    std::vector<spiller*> players;
    spiller* head = nullptr;

    explicit playerChain(const std::vector<playerTest::playerBytes>& records)
    {
        std::vector<uint8_t> data = playerTest::fileOf(records);
        recordReader in(data.data(), data.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            spiller* p = new spiller();
            EXPECT_TRUE(p->read(in));
            players.push_back(p);
            head = appendPlayer(head, p, false);
        }
    }
    ~playerChain() { freePlayerList(head, false); }

    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> out;
        for (const spiller* p = head; p; p = p->next)
            out.push_back(p->getId());
        return out;
    }
};

playerTest::playerBytes playerWithId(int32_t id)
{
    playerTest::playerBytes p;
    p.id = id;
    return p;
}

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
    std::vector<const T*> after = inOrder(head, next);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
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

const modelTest::generatedWorld& sortWorld()
{
    return modelTest::worldOf("small", 21);
}

} // namespace

TEST(listSorting, textOrderIsByteOrderOfSignedCharacters)
{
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
    for (const row& r : rows)
        EXPECT_EQ(textSortsFirst(r.left, r.right), r.first)
            << (r.left ? r.left : "(none)") << " / " << (r.right ? r.right : "(none)");
}

TEST(listSorting, mergeSortMatchesAStableSortForEveryLength)
{
    std::mt19937 random(7);
    for (int n = 0; n <= 70; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::pair<int32_t, int32_t>> keys;  // key, identity
        rfc_liste* head = nullptr;
        for (int i = 0; i < n; ++i) {
            const int32_t key = static_cast<int32_t>(random() % 6);
            keys.push_back({key, i});
            head = appendListEntry(head, newListEntry(key, i, 0));
        }
        // Column 1 sorts the first number smallest first; -1 largest first; equal keys keep order.
        head = sortListEntries(head, 1);
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<int32_t> expected;
        for (auto& k : keys)
            expected.push_back(k.second);
        EXPECT_EQ(numbersOf(head, 2), expected);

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
        rfc_liste* head = entries({{"x", 30}, {"y", 10}, {"x", 30}, {nullptr, 20}, {"b", 10}});
        head = sortListEntries(head, r.code);
        EXPECT_EQ(numbersOf(head, 2), r.order);
        freeRfcListe(head);
    }
    EXPECT_EQ(sortListEntries(nullptr, 1), nullptr);
    rfc_liste* one = newListEntry(4, 0, 0);
    EXPECT_EQ(sortListEntries(one, -2), one);
    EXPECT_EQ(one->next, nullptr);
    freeRfcListe(one);
}

TEST(sortPlayers, columnsWithTheirOwnKeys)
{
    const int32_t creativitySlot = spiller::slotOfSkill(0, false);
    ASSERT_GE(creativitySlot, 0);
    auto midfielder = [](int32_t id) { return playerWithId(id); };
    auto keeper = [](int32_t id) {
        playerTest::playerBytes p = playerWithId(id);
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
        playerChain chain(r.players);
        chain.head = sortPlayers(chain.head, r.code);
        EXPECT_EQ(chain.ids(), r.order);
    }

    EXPECT_EQ(sortPlayers(nullptr, 100), nullptr);
}

TEST(sortPlayers, listFieldsAndAttachments)
{
    playerChain chain({playerWithId(1), playerWithId(2), playerWithId(3), playerWithId(4)});
    spiller* const* p = chain.players.data();

    // Valuation, with a player listed for loan counted as -100 whatever his valuation.
    p[0]->setTransferStatus(1, 300);
    p[1]->setTransferStatus(2, 900);
    p[3]->setTransferStatus(3, 50);
    chain.head = sortPlayers(chain.head, 112);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{1, 4, 3, 2}));

    // Only the club's own players carry ratings; the others count no marks.
    plAddRatings* ratings = new plAddRatings();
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
    listing.setAuctionListing(new qvPutUpForAuction(p[3]->getId(), 10, 3));
    p[0]->pendingAction = &late;
    p[1]->pendingAction = &early;
    p[3]->pendingAction = &listing;
    chain.head = sortPlayers(chain.head, 153);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{1, 2, 4, 3}));
    chain.head = sortPlayers(chain.head, 152);
    EXPECT_EQ(chain.ids().front(), 4);

    p[0]->listClubName = "Rovers";
    p[1]->listClubName = "Albion";
    p[2]->listClubName = "rovers";
    p[3]->listClubName = "Albion";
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
    chain.head = sortPlayers(chain.head, 156);
    EXPECT_EQ(chain.ids(), (std::vector<int32_t>{3, 4, 2, 1}));
    for (spiller* player : chain.players)
        player->pendingAction = nullptr;
}

TEST(listSorting, summaryRows)
{
    playerTest::playerBytes a = playerWithId(11), b = playerWithId(12), c = playerWithId(13);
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
    EXPECT_EQ(rows->getAverageMatchRating(), 6500);
    EXPECT_EQ(rows->getLastName(), "Last");
    auto ids = [&rows] {
        std::vector<int32_t> out;
        for (const lsSpiller* r = rows; r; r = r->next)
            out.push_back(r->getPlayerId());
        return out;
    };
    rows = sortScorerRows(rows, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 11, 13}));
    rows = sortScorerRows(rows, 2);
    EXPECT_EQ(ids(), (std::vector<int32_t>{13, 12, 11}));
    rows = sortScorerRows(rows, 3);
    EXPECT_EQ(ids(), (std::vector<int32_t>{12, 13, 11}));
    freeScorerRows(rows);

    // Table rows by position, smallest first, equal positions in their order.
    lsLag* table = nullptr;
    const int32_t positions[] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        lsLag* row = new lsLag();
        row->clubId = 100 + i;
        row->position = positions[i];
        table = static_cast<lsLag*>(appendToList(table, row));
    }
    table = sortClubRowsByPosition(table, 1);
    std::vector<int32_t> clubs;
    for (const qvBaseObject* e = table; e; e = e->next)
        clubs.push_back(static_cast<const lsLag*>(e)->clubId);
    EXPECT_EQ(clubs, (std::vector<int32_t>{101, 103, 102, 100}));
    freeList(table);

    lsLag sums;
    sums.setSides({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 6, 21);
    EXPECT_EQ(sums.played, 27);
    EXPECT_EQ(sums.won, 7);
    EXPECT_EQ(sums.drawn, 9);
    EXPECT_EQ(sums.goalsFor, 13);
    EXPECT_EQ(sums.goalsAgainst, 15);
}

TEST(listSorting, generatedRecordsSortByEveryColumn)
{
    const modelTest::generatedWorld& w = sortWorld();
    ASSERT_TRUE(w.ok);
    gameInfo info;
    info.setFolder(w.folder, true);

    lag* clubs = readClubList(info.getClubFilePath());
    ASSERT_GT(countClubs(clubs), 10);
    auto clubNext = [](const lag* c) { return c->next; };
    for (int32_t code : {2, -2}) {
        std::vector<const lag*> before = inOrder(static_cast<const lag*>(clubs), clubNext);
        clubs = sortClubs(clubs, code);
        // Code 2 lists position 1 first.
        expectNumericOrder(before, clubs, clubNext, [](const lag* c) { return -int64_t(c->getLeaguePosition()); },
                           code);
    }
    std::vector<const lag*> before = inOrder(static_cast<const lag*>(clubs), clubNext);
    clubs = sortClubs(clubs, 1);
    expectTextOrder(before, clubs, clubNext, [](const lag* c) { return c->getName().c_str(); });

    recordReader in;
    ASSERT_TRUE(in.open(info.getManagerFilePath()));
    manager* managers = nullptr;
    readRecordsToEnd<manager>(in, [&](manager* m) {
        m->next = managers;
        managers = m;
    });
    auto managerNext = [](const manager* m) { return m->next; };
    std::vector<const manager*> managersBefore = inOrder(static_cast<const manager*>(managers), managerNext);
    managers = sortManagers(managers, 4);
    expectNumericOrder(managersBefore, managers, managerNext, [](const manager* m) { return int64_t(m->getWinPercentage()); },
                       4);
    managersBefore = inOrder(static_cast<const manager*>(managers), managerNext);
    managers = sortManagers(managers, 5);
    expectTextOrder(managersBefore, managers, managerNext, [](const manager* m) { return nationText(m->getNation(), 2); });
    freeManagerList(managers);

    staff* hire = loadStaffFile(info);
    auto staffNext = [](const staff* s) { return static_cast<const staff*>(s->next); };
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
    freeList(hire);

    teamDetails details;
    ASSERT_TRUE(details.load(1, w.folder));
    youthPlayer* youth = details.getYouthPlayers();
    auto youthNext = [](const youthPlayer* y) { return static_cast<const youthPlayer*>(y->next); };
    std::vector<const youthPlayer*> youthBefore = inOrder(static_cast<const youthPlayer*>(youth), youthNext);
    youth = sortYouthPlayers(youth, 5);
    expectNumericOrder(youthBefore, youth, youthNext,
                       [](const youthPlayer* y) { return -int64_t(y->getPositionCategory()); }, 5);
    youthBefore = inOrder(static_cast<const youthPlayer*>(youth), youthNext);
    youth = sortYouthPlayers(youth, 7);
    expectTextOrder(youthBefore, youth, youthNext, [](const youthPlayer* y) { return y->getKeySkillsText().c_str(); });
    details.setYouthPlayers(youth);

    // Fixtures by week, then by round.
    fixtures* list = readCompetitionFixtures(info, false, 1, -1);
    auto fixtureNext = [](const fixtures* f) { return f->next; };
    for (fixtures* f = list; f; f = f->next)
        f->setWeek(static_cast<int32_t>(f->getMatchNumber() % 7));
    std::vector<const fixtures*> fixturesBefore = inOrder(static_cast<const fixtures*>(list), fixtureNext);
    list = sortFixturesByRound(list, -2);
    expectNumericOrder(fixturesBefore, list, fixtureNext, [](const fixtures* f) { return int64_t(f->getWeek()); }, -2);
    fixturesBefore = inOrder(static_cast<const fixtures*>(list), fixtureNext);
    list = sortFixturesByRound(list, 1);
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
    ASSERT_GT(countList(data.getClubTransfers()), 3);

    // The fee column: a free transfer that is no exchange counts as -1, below a free exchange.
    std::vector<const transfers*> before;
    for (const qvBaseObject* e = data.getClubTransfers(); e; e = e->next)
        before.push_back(static_cast<const transfers*>(e));
    auto next = [](const transfers* t) { return static_cast<const transfers*>(t->next); };
    data.sortTransfers(-4);
    expectNumericOrder(before, data.getClubTransfers(), next,
                       [](const transfers* t) { return t->getFee() == 0 && !t->isExchange() ? -1 : t->getFee(); }, -4);

    // A row without its player goes first on the name and counts 0 on the player's numbers.
    spiller* squad = readClubPlayers(info.getPlayerFilePath(), 1, false, false);
    transfers* rows = data.getClubTransfers();
    rows->attachPlayer(squad);
    static_cast<transfers*>(rows->next)->attachPlayer(squad->next);
    data.sortTransfers(1);
    EXPECT_EQ(data.getClubTransfers()->getPlayer(), nullptr);
    data.sortTransfers(5);
    EXPECT_NE(data.getClubTransfers()->getPlayer(), nullptr);
    for (qvBaseObject* e = data.getClubTransfers(); e; e = e->next)
        static_cast<transfers*>(e)->attachPlayer(nullptr);
    freePlayerList(squad, false);

    reserves squadOfReserves;
    ASSERT_TRUE(squadOfReserves.load(1, w.folder).ok());
    qvReservesPlayer* reserveRows = squadOfReserves.getPlayers();
    ASSERT_NE(reserveRows, nullptr);
    spiller* players = readClubPlayers(info.getPlayerFilePath(), 1, false, false);
    squadOfReserves.resolvePlayers(players, nullptr);
    auto rowNext = [](const qvReservesPlayer* r) { return static_cast<const qvReservesPlayer*>(r->next); };
    std::vector<const qvReservesPlayer*> rowsBefore =
        inOrder(static_cast<const qvReservesPlayer*>(squadOfReserves.getPlayers()), rowNext);
    squadOfReserves.setPlayers(sortPlayerStats(squadOfReserves.getPlayers(), 103));
    expectNumericOrder(rowsBefore, squadOfReserves.getPlayers(), rowNext,
                       [](const qvReservesPlayer* r) {
                           return int64_t(r->getStats()->getAppearances()) * 1000 + r->getStats()->getSubAppearances();
                       },
                       103);
    rowsBefore = inOrder(static_cast<const qvReservesPlayer*>(squadOfReserves.getPlayers()), rowNext);
    squadOfReserves.setPlayers(sortPlayerStats(squadOfReserves.getPlayers(), 100));
    expectTextOrder(rowsBefore, squadOfReserves.getPlayers(), rowNext,
                    [](const qvReservesPlayer* r) { return r->getPlayer()->getLastName().c_str(); });
    freePlayerList(players, false);
}
