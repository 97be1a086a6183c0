// Sections: filtered reading - loaders - players - clubs - managers - competitions - fixtures -
// goals of the round - reversed views - key counts - other helpers
#include "model/listLoaders.h"

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/maal_object.h"
#include "model/signUpFiles.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "model/turnSheet.h"
#include "model/turnering.h"

namespace {

// The nation code the European competitions share.
const int32_t europeanNation = 2009;

// Adapts a record's own read to the reader callback shape, so readRecord<lag> and the others can
// be passed where a lambda would otherwise be needed.
template <class Record>
bool readRecord(Record& r, recordReader& in)
{
    return r.read(in);
}

// Appends at the tail of a chain linked through its own next.
template <class Record>
struct chainBuilder {
    Record* head = nullptr;
    Record* tail = nullptr;
    void add(Record* r)
    {
        appendToChain(head, tail, r);
    }
};

// A null report pointer means the caller does not want the load result, and it is dropped.
void storeReport(loadReport* out, const loadReport& report)
{
    if (out)
        *out = report;
}

// Every player helper walks through this, so the secondChain flag decides consistently whether the
// next field or the second-chain link is followed.
spiller* nextPlayer(const spiller* p, bool secondChain)
{
    return secondChain ? p->getNextInSecondChain() : p->next;
}

} // namespace

// ---------------------------------------------------------------- loaders

spiller* readClubPlayers(const std::string& path, int32_t clubId, bool keepNegativeIds, bool secondChain,
                         loadReport* report)
{
    // Head and tail are kept here, not in chainBuilder, because the link to set depends on
    // secondChain.
    spiller* head = nullptr;
    spiller* tail = nullptr;
    // Most players are of other clubs: their records are passed over once their club is read.
    auto readIfOfClub = [clubId](spiller& p, recordReader& in) { return p.readIfOfClub(in, clubId); };
    storeReport(report, readRecordsFiltered<spiller>(path, readIfOfClub, [&](spiller* p) {
        // The full record is tested again: a record of another club, or one with a negative id
        // unless keepNegativeIds is set, is refused and not linked.
        if (p->getClubId() != clubId || (p->getId() < 0 && !keepNegativeIds))
            return false;
        // The first kept player becomes the head; each later one is linked after the tail through
        // the chosen link, keeping file order.
        if (!tail)
            head = p;
        else if (secondChain)
            tail->setNextInSecondChain(p, false);
        else
            tail->next = p;
        tail = p;
        return true;
    }));
    return head;
}

lag* readClubList(const std::string& path, loadReport* report)
{
    chainBuilder<lag> clubs;
    // Every club record is kept, in file order.
    storeReport(report, readRecordsFiltered<lag>(path, readRecord<lag>, [&](lag* c) {
        clubs.add(c);
        return true;
    }));
    return clubs.head;
}

lag* readLeagueClubs(const std::string& path, int32_t leagueId, int32_t division, loadReport* report)
{
    chainBuilder<lag> clubs;
    storeReport(report, readRecordsFiltered<lag>(path, readRecord<lag>, [&](lag* c) {
        // Both the league id and the division must match for a club to be kept.
        if (c->getLeagueId() != leagueId || c->getLeagueDivision() != division)
            return false;
        clubs.add(c);
        return true;
    }));
    return clubs.head;
}

lag* readClubById(const gameInfo& info, int32_t clubId)
{
    // Opens the clubs file itself; when it cannot be opened the result is null.
    recordReader in;
    if (!in.open(info.getClubFilePath()))
        return nullptr;
    // The scan takes exactly ten ids; the nine unused slots hold -1.
    const int32_t ids[10] = {clubId, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    lag* club = new lag();
    club->startIdScan(false);
    // Any result other than 0 counts as not found, and the new club is deleted so the caller gets
    // null.
    if (club->scanForTenIds(in, ids) != 0) {
        delete club;
        return nullptr;
    }
    return club;
}

turnering* readTournamentList(const std::string& path, loadReport* report)
{
    chainBuilder<turnering> list;
    storeReport(report, readRecordsFiltered<turnering>(path, readRecord<turnering>, [&](turnering* t) {
        list.add(t);
        return true;
    }));
    return list.head;
}

fixtures* readCompetitionFixtures(const gameInfo& info, bool cupFile, int32_t competitionId, int32_t round,
                                  loadReport* report)
{
    return readFixturesWhere(
        info, cupFile,
        [&](const fixtures& f) {
            // A round of -1 keeps the competition's fixtures of every round.
            return f.getCompetitionId() == competitionId && (round == -1 || f.getRound() == round);
        },
        report);
}

fixtures* readFixturesWhere(const gameInfo& info, bool cupFile, const std::function<bool(const fixtures&)>& keep,
                            loadReport* report)
{
    chainBuilder<fixtures> list;
    // cupFile selects which fixtures file is read; the keep predicate decides which records are
    // linked.
    const std::string& path = cupFile ? info.getCupFixturesPath() : info.getLeagueFixturesPath();
    storeReport(report, readRecordsFiltered<fixtures>(
                            path, [](fixtures& f, recordReader& in) { return f.read(in, true); },
                            [&](fixtures* f) {
                                if (!keep(*f)) return false;
                                list.add(f);
                                return true;
                            }));
    return list.head;
}

maal_object* readRoundGoals(const gameInfo& info, loadReport* report)
{
    chainBuilder<maal_object> goals;
    storeReport(report, readRecordsFiltered<maal_object>(info.getRoundGoalsFilePath(), readRecord<maal_object>,
                                                  [&](maal_object* g) {
                                                      goals.add(g);
                                                      return true;
                                                  }));
    return goals.head;
}

gameOverview* readGameOverviewList(const std::string& path, loadReport* report)
{
    return loadGameOverviews(path, report);
}

// ---------------------------------------------------------------- players

spiller* findPlayerById(spiller* head, int32_t id, bool secondChain)
{
    // Linear search; the first player with the id is returned, null when none has it.
    for (spiller* p = head; p; p = nextPlayer(p, secondChain))
        if (p->getId() == id)
            return p;
    return nullptr;
}

spiller* nthPlayer(spiller* head, int32_t n, bool secondChain, bool includedOnly)
{
    // n counts from 0. With includedOnly, excluded players are skipped and not counted: with flags
    // yes, no, yes and n 1, the third player is returned.
    if (n < 0)
        return nullptr;
    for (spiller* p = head; p; p = nextPlayer(p, secondChain)) {
        if (includedOnly && !p->included)
            continue;
        // Post-decrement: the test sees n before it is lowered, so n 0 returns the first counted
        // player.
        if (n-- == 0)
            return p;
    }
    return nullptr;
}

// Returns the head to keep: the player itself when the list is empty. The walk to the end costs
// one step per player, and the appended player's own link is left as it is.
spiller* appendPlayer(spiller* head, spiller* player, bool secondChain)
{
    if (!head)
        return player;
    spiller* last = head;
    while (spiller* following = nextPlayer(last, secondChain))
        last = following;
    if (secondChain)
        last->setNextInSecondChain(player, false);
    else
        last->next = player;
    return head;
}

int32_t countPlayers(const spiller* head, bool secondChain, bool includedOnly)
{
    int32_t n = 0;
    for (const spiller* p = head; p; p = nextPlayer(p, secondChain))
        if (!includedOnly || p->included)
            ++n;
    return n;
}

// Overwrites included for every player: groups 1-4 keep one position, 5 keeps all, any other value
// excludes all.
void applyPositionFilter(spiller* head, int32_t group, bool secondChain)
{
    for (spiller* p = head; p; p = nextPlayer(p, secondChain)) {
        switch (group) {
        case 1: p->included = p->isGoalkeeper(); break;
        case 2: p->included = p->isDefender(); break;
        case 3: p->included = p->isMidfielder(); break;
        case 4: p->included = p->isAttacker(); break;
        case 5: p->included = true; break;
        default: p->included = false; break;
        }
    }
}

// The search starts after the given player, so the player itself is never returned; null when no
// later player is shown.
spiller* nextShownPlayer(const spiller* player, bool secondChain)
{
    if (!player)
        return nullptr;
    for (spiller* p = nextPlayer(player, secondChain); p; p = nextPlayer(p, secondChain))
        if (p->included)
            return p;
    return nullptr;
}

// The following link is read before the delete. Returning null lets a caller write head =
// freePlayerList(head).
spiller* freePlayerList(spiller* head, bool secondChain)
{
    while (head) {
        spiller* following = nextPlayer(head, secondChain);
        delete head;
        head = following;
    }
    return nullptr;
}

// ---------------------------------------------------------------- clubs

lag* findClubById(lag* head, int32_t id)
{
    for (lag* c = head; c; c = c->next)
        if (c->getId() == id)
            return c;
    return nullptr;
}

lag* nthClub(lag* head, int32_t n)
{
    if (n < 0)
        return nullptr;
    lag* c = head;
    // Steps n times; an n past the end gives null.
    while (c && n-- > 0)
        c = c->next;
    return c;
}

int32_t countClubs(const lag* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

lag* freeClubList(lag* head)
{
    while (head) {
        lag* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

bool isClubInLeague(const lag* club, const turnering* league)
{
    // A club's league id is compared with the tournament's nation and its division with the
    // tournament's level.
    return club && league && club->getLeagueId() == league->getNation() &&
           club->getLeagueDivision() == league->getLevel();
}

// ---------------------------------------------------------------- managers

manager* nthManager(manager* head, int32_t n)
{
    if (n < 0)
        return nullptr;
    manager* m = head;
    while (m && n-- > 0)
        m = m->next;
    return m;
}

int32_t countManagers(const manager* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

manager* freeManagerList(manager* head)
{
    while (head) {
        manager* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

// ---------------------------------------------------------------- competitions

turnering* freeTournamentList(turnering* head)
{
    while (head) {
        turnering* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

turnering* findTournamentById(turnering* head, int32_t id)
{
    for (turnering* t = head; t; t = t->next)
        if (t->getId() == id)
            return t;
    return nullptr;
}

turnering* findLeague(turnering* head, int32_t nation, int32_t level)
{
    for (turnering* t = head; t; t = t->next)
        if (!t->isCup() && t->getNation() == nation && t->getLevel() == level)
            return t;
    return nullptr;
}

turnering* findCupByFormat(turnering* head, int32_t nation, int32_t cupFormat)
{
    for (turnering* t = head; t; t = t->next)
        if (t->isCup() && t->getNation() == nation && t->getCupFormat() == cupFormat)
            return t;
    return nullptr;
}

turnering* findEuropeanCup(turnering* head, int32_t cupFormat)
{
    // European cups are found as cups of the shared nation code.
    return findCupByFormat(head, europeanNation, cupFormat);
}

turnering* findClubLeague(turnering* head, lag* clubs, int32_t clubId)
{
    // An id of -1 means no club. The first tournament in list order that isClubInLeague accepts is
    // returned.
    if (clubId == -1)
        return nullptr;
    const lag* club = findClubById(clubs, clubId);
    if (!club)
        return nullptr;
    for (turnering* t = head; t; t = t->next)
        if (isClubInLeague(club, t))
            return t;
    return nullptr;
}

// ---------------------------------------------------------------- fixtures

fixtures* appendFixture(fixtures* head, fixtures* fixture)
{
    // Same shape as appendPlayer: returns the fixture as the head when the list is empty, else the
    // old head.
    if (!head)
        return fixture;
    fixtures* last = head;
    while (last->next)
        last = last->next;
    last->next = fixture;
    return head;
}

int32_t countFixtures(const fixtures* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

fixtures* nthFixture(fixtures* head, int32_t n)
{
    if (n < 0)
        return nullptr;
    fixtures* f = head;
    while (f && n-- > 0)
        f = f->next;
    return f;
}

fixtures* freeFixtureList(fixtures* head)
{
    while (head) {
        fixtures* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

// ---------------------------------------------------------------- goals of the round

maal_object* freeRoundGoals(maal_object* head)
{
    while (head) {
        maal_object* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

// ---------------------------------------------------------------- reversed views

namespace {

// One pass over the next chain points each record's secondLink at the record before it and returns
// the last one, so following secondLink from the result walks backward. For A, B, C: C links to B,
// B to A, A to null, and C is returned. secondLink is mutable, so const records can be linked.
template <class Record>
const Record* reverseThroughSecondLink(const Record* first)
{
    const Record* reversed = nullptr;
    for (const Record* r = first; r; r = static_cast<const Record*>(r->next)) {
        // Any earlier reversed view is overwritten; calling again rebuilds it from the current
        // chain.
        r->secondLink = reversed;
        reversed = r;
    }
    return reversed;
}

} // namespace

const stats* reverseStatsChain(const stats* first)
{
    return reverseThroughSecondLink(first);
}

const tHistory* reverseHistoryChain(const tHistory* first)
{
    return reverseThroughSecondLink(first);
}

const lagstats* reverseClubHistory(const lagstats* first)
{
    return reverseThroughSecondLink(first);
}

// ---------------------------------------------------------------- key counts

keyCount* addCount(keyCount* head, int32_t key)
{
    // An existing key only has its count raised and keeps its place; a new key gets an entry at
    // the tail. The returned head is the new entry when the list was empty.
    keyCount* last = nullptr;
    for (keyCount* e = head; e; e = e->next) {
        if (e->key == key) {
            ++e->count;
            return head;
        }
        last = e;
    }
    keyCount* entry = new keyCount(key);
    if (!last)
        return entry;
    last->next = entry;
    return head;
}

int32_t getCount(const keyCount* head, int32_t key)
{
    for (; head; head = head->next)
        if (head->key == key)
            return head->count;
    // -1 marks a key that was never counted.
    return -1;
}

keyCount* freeCounts(keyCount* head)
{
    while (head) {
        keyCount* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

// ---------------------------------------------------------------- other helpers

int32_t countHonours(const honours* head, bool wonOnly)
{
    // With wonOnly, only honours whose won byte is non-zero are counted.
    int32_t n = 0;
    for (; head; head = head->next)
        if (!wonOnly || head->isWon())
            ++n;
    return n;
}

void fillInts(int32_t* values, int32_t count, int32_t value)
{
    // A null array or a count of zero or less writes nothing.
    for (int32_t i = 0; values && i < count; ++i)
        values[i] = value;
}

const lineup* findLineupEntry(const lineup* head, int32_t playerId, bool startersOnly, int32_t excludedSlot)
{
    // Slots up to 11 count as starters. The entry in excludedSlot is passed over, so a second
    // entry of the same player in another slot can be found.
    for (const lineup* e = head; e; e = e->nextEntry())
        if (e->getPlayerId() == playerId && e->getSlot() != excludedSlot && (!startersOnly || e->getSlot() <= 11))
            return e;
    return nullptr;
}

int32_t getMaxWageAllowed(const lag* club, turnering* competitions)
{
    // The league is looked up with the club's league id as nation and its division as level; with
    // no club or no such league the limit is 0.
    if (!club)
        return 0;
    const turnering* league = findLeague(competitions, club->getLeagueId(), club->getLeagueDivision());
    return league ? club->getWageLimit(league->getWageBase()) : 0;
}
