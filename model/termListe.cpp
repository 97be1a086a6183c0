// Sections: building (the club's fixtures, dating them by the schedule, friendlies, opponents,
// labels) - cursor
#include "model/termListe.h"

#include <algorithm>
#include <vector>

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/kampOppsett.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/turnering.h"

namespace {

// A fixture of the club with the key the schedule finds it by.
struct keyedFixture {
    // The schedule key of the fixture, from scheduleKey: competition and round, or for the reserve
    // league round alone. The index is sorted by this key, and fixtures with equal keys stay in
    // file order.
    int64_t key;
    std::size_t position;   // in file order
    fixtures* fixture;
};

// Competition and round; the reserve groups are one league to the schedule, found by round alone.
int64_t scheduleKey(int64_t competition, int64_t round)
{
    // Competition 3, round 15 gives 3015. The reserve league passes competition 0, so its round 15
    // gives 15.
    return competition * 1000 + round;
}

// Either side counts: the club plays the fixture at home or away.
bool plays(const fixtures& f, int32_t clubId)
{
    return f.getHomeClubId() == clubId || f.getAwayClubId() == clubId;
}

} // namespace

termListe::termListe(const gameInfo* info, lag* ownClub, lag* allClubs, turnering* list, bool withFriendlies,
                     bool reserves)
    : club(ownClub), game(info), tournaments(list)
{
    // The list is built once, here. Nothing rebuilds it later.
    build(allClubs, withFriendlies, reserves);
}

termListe::~termListe()
{
    // Frees the whole chain: the fixtures the schedule named and the friendlies kept. Fixtures the
    // schedule never named were already deleted in build.
    freeFixtureList(head);
}

// ---------------------------------------------------------------- building

void termListe::build(lag* allClubs, bool withFriendlies, bool reserves)
{
    // Without game data or a club the list stays empty, with a count of 0.
    if (!game || !club)
        return;
    const int32_t clubId = club->getId();

    // The club's fixtures in file order.
    std::vector<fixtures*> own;
    // The filter keeps only records where the club plays. Those records go into own in file order;
    // it returns false for every other record.
    auto readFile = [&](const std::string& path) {
        readRecordsFiltered<fixtures>(
            path, [](fixtures& f, recordReader& in) { return f.read(in, true); },
            [&](fixtures* f) {
                if (!plays(*f, clubId))
                    return false;
                own.push_back(f);
                return true;
            });
    };
    // League fixtures are read before cup fixtures, so league fixtures get the lower positions.
    if (reserves) {
        readFile(game->getReserveFixturesPath());
    } else {
        readFile(game->getLeagueFixturesPath());
        readFile(game->getCupFixturesPath());
    }

    // Schedule entries are matched against this id. For the first team it is the tournament of the
    // club's league and division, or -1 when no such tournament is found.
    int32_t leagueKey = kampOppsett::reservesLeagueId;
    if (!reserves) {
        const turnering* league = findLeague(tournaments, club->getLeagueId(), club->getLeagueDivision());
        leagueKey = league ? league->getId() : -1;
    }

    // Date the fixtures by the schedule, in the schedule's order. A fixture is taken by the first
    // entry that names it, so a schedule naming a round twice cannot link a fixture twice.
    std::vector<keyedFixture> index;
    index.reserve(own.size());
    for (std::size_t i = 0; i < own.size(); ++i)
        index.push_back({reserves ? scheduleKey(0, own[i]->getRound())
                                  : scheduleKey(own[i]->getCompetitionId(), own[i]->getRound()),
                         i, own[i]});
    // Sorting on key, then position, lets lower_bound find a key's run below. Within the run,
    // fixtures stay in file order.
    std::sort(index.begin(), index.end(), [](const keyedFixture& a, const keyedFixture& b) {
        return a.key != b.key ? a.key < b.key : a.position < b.position;
    });
    // Indexed by file position. It marks fixtures already linked, so a later entry with the same
    // key skips them.
    std::vector<bool> taken(own.size(), false);
    fixtures* tail = nullptr;
    recordReader in;
    in.open(game->getScheduleFilePath());
    kampOppsett entry;
    // The loop stops at the end of the file or at the first entry that fails to read.
    while (!in.atEnd() && entry.read(in)) {
        const int32_t second = entry.getSecondCompetitionId();
        // An entry is looked at when it applies to all clubs, or when its first or second
        // competition is the club's league.
        const bool considered = entry.isForAllClubs() || entry.getCompetitionId() == leagueKey ||
                                (second != -1 && second == leagueKey);
        if (!considered)
            continue;
        int64_t key;
        if (reserves) {
            // In the reserve league only reserve-league entries link fixtures, keyed by round
            // alone.
            if (entry.getCompetitionId() != kampOppsett::reservesLeagueId)
                continue;
            key = scheduleKey(0, entry.getRound());
        } else {
            key = scheduleKey(entry.getCompetitionId(), entry.getRound());
        }
        // Every fixture in the key's run that is not yet taken is linked. Two fixtures with key
        // 3015 both get this entry's week.
        auto at = std::lower_bound(index.begin(), index.end(), key,
                                   [](const keyedFixture& k, int64_t wanted) { return k.key < wanted; });
        for (; at != index.end() && at->key == key; ++at) {
            if (taken[at->position])
                continue;
            taken[at->position] = true;
            fixtures* f = at->fixture;
            f->setWeek(entry.getWeek());
            // The chain link is cleared before appending, so the new tail ends the chain.
            f->next = nullptr;
            // The chain follows the order of the schedule entries, not the file order.
            appendToChain(head, tail, f);
        }
    }
    // Fixtures that no considered entry named are freed here and never appear in the list.
    for (std::size_t i = 0; i < own.size(); ++i)
        if (!taken[i])
            delete own[i];

    // Friendlies in file order, each in front of the first fixture of a later week.
    if (withFriendlies) {
        friendlies list;
        list.setGameInfo(game);
        list.load();
        fixtures* f = list.takeList();
        while (f) {
            // The next friendly is saved before the link is cleared.
            fixtures* following = f->next;
            f->next = nullptr;
            if (!plays(*f, clubId)) {
                delete f;
            } else {
                fixtures* before = nullptr;
                fixtures* at = head;
                // The walk passes every fixture of an earlier or equal week, so a friendly lands
                // after all fixtures of its week. With weeks 3, 5, 5, 8, a week-5 friendly goes
                // between the second 5 and the 8.
                while (at && at->getWeek() <= f->getWeek()) {
                    before = at;
                    at = at->next;
                }
                f->next = at;
                if (before)
                    before->next = f;
                else
                    head = f;
            }
            f = following;
        }
    }

    // The count includes the friendlies.
    count = countFixtures(head);

    // Opponents: one walk over the clubs; the first club of an id is the one found by id.
    if (allClubs) {
        struct wanted {
            int32_t id;
            fixtures* fixture;
            bool home;
        };
        // One entry for each fixture whose other side is not the club. A fixture with the club on
        // both sides gets none.
        std::vector<wanted> opponents;
        opponents.reserve(static_cast<std::size_t>(count));
        for (fixtures* f = head; f; f = f->next) {
            if (f->getHomeClubId() != clubId)
                opponents.push_back({f->getHomeClubId(), f, true});
            else if (f->getAwayClubId() != clubId)
                opponents.push_back({f->getAwayClubId(), f, false});
        }
        // Sorting by id lets each club find its entries with lower_bound.
        std::sort(opponents.begin(), opponents.end(), [](const wanted& a, const wanted& b) { return a.id < b.id; });
        std::vector<bool> attached(opponents.size(), false);
        for (lag* c = allClubs; c && !opponents.empty(); c = c->next) {
            auto at = std::lower_bound(opponents.begin(), opponents.end(), c->getId(),
                                       [](const wanted& w, int32_t id) { return w.id < id; });
            for (; at != opponents.end() && at->id == c->getId(); ++at) {
                const std::size_t n = static_cast<std::size_t>(at - opponents.begin());
                // A later club with an id already served skips the entries, so the first club of
                // an id keeps them.
                if (attached[n])
                    continue;
                attached[n] = true;
                if (at->home)
                    at->fixture->setHomeClub(c);
                else
                    at->fixture->setAwayClub(c);
            }
        }
    }

    // A fixture whose competition is not found (or with a null tournament list) gets no label.
    for (fixtures* f = head; f; f = f->next) {
        if (reserves) {
            f->buildRoundLabel("Reserves League", 0, 0, false, 0, 0, true);
        } else if (f->isFriendly()) {
            f->buildRoundLabel("Friendly", 0, 0, false, 0, 0, true);
        } else if (const turnering* t = findTournamentById(tournaments, f->getCompetitionId())) {
            f->buildRoundLabel(t->getShortName(), t->getNation(), t->getLevel(), t->isCup(), t->getCupFormat(),
                               t->getLeagueRoundCount(), false);
        }
    }
}

// ---------------------------------------------------------------- cursor

void termListe::moveNext()
{
    if (cursor)
        cursor = cursor->next;
}

fixtures* termListe::findInWeek(int32_t week, bool fromStart)
{
    // With fromStart false the search begins after the cursor, so repeated calls step through the
    // week's fixtures. A cursor already at the end gives null.
    cursor = fromStart ? head : cursor ? cursor->next : nullptr;
    while (cursor && cursor->getWeek() != week)
        cursor = cursor->next;
    return cursor;
}

int32_t termListe::countInWeek(int32_t week)
{
    int32_t n = 0;
    // The cursor is the loop variable, so it ends null.
    for (cursor = head; cursor; cursor = cursor->next)
        n += cursor->getWeek() == week ? 1 : 0;
    return n;
}

fixtures* termListe::findLastBeforeWeek(int32_t week) const
{
    fixtures* last = nullptr;
    // The walk stops at the first fixture of the week or later, so the result depends on the
    // list's week order. Friendlies are passed over.
    for (fixtures* f = head; f && f->getWeek() < week; f = f->next)
        if (!f->isFriendly())
            last = f;
    return last;
}

fixtures* termListe::findFirstFromWeek(int32_t week) const
{
    for (fixtures* f = head; f; f = f->next)
        if (f->getWeek() >= week && !f->isFriendly())
            return f;
    return nullptr;
}
