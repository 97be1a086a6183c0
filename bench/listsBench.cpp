// Sorting the large world's players by a numeric and by a text column, and how those sorts grow
// with the list's length; building a club's season fixture list. The sorts start from the same
// shuffled order every time, so each run does the same work; the shuffle itself is not timed. Past
// a few thousand players the records no longer fit the caches, so the growth fitted to n log n also
// holds the walk along the chain and its relinking, which meet a cache miss per record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "benchWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/spiller.h"
#include "model/termListe.h"
#include "model/turnering.h"

namespace {

// Every player of the players file, read once.
const std::vector<spiller*>& worldPlayers()
{
    static const std::vector<spiller*> players = [] {
        std::vector<spiller*> out;
        recordReader in;
        if (in.open(benchWorld::folder() + "PQVF.RFC"))
            readRecordsToEnd<spiller>(in, [&](spiller* p) { out.push_back(p); });
        std::mt19937 random(5);
        std::shuffle(out.begin(), out.end(), random);
        return out;
    }();
    return players;
}

spiller* chainOf(const std::vector<spiller*>& players)
{
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->next = i + 1 < players.size() ? players[i + 1] : nullptr;
    return players.empty() ? nullptr : players.front();
}

// Sorts the first count players of the shuffled world (all of them for 0).
void sortPlayersBy(benchmark::State& state, int32_t code, std::size_t count = 0)
{
    const std::vector<spiller*>& world = worldPlayers();
    if (world.empty()) {
        state.SkipWithError("no players file");
        return;
    }
    const std::vector<spiller*> players(world.begin(),
                                        world.begin() + (count ? std::min(count, world.size()) : world.size()));
    for (auto _ : state) {
        state.PauseTiming();
        spiller* head = chainOf(players);
        state.ResumeTiming();
        head = sortPlayers(head, code);
        benchmark::DoNotOptimize(head);
    }
    state.counters["players"] = static_cast<double>(players.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(players.size()));
    state.SetComplexityN(static_cast<int64_t>(players.size()));
}

// Average rating, a key computed from the skills on every comparison.
void sortPlayersByAverageRating(benchmark::State& state)
{
    sortPlayersBy(state, 79);
}
BENCHMARK(sortPlayersByAverageRating)->Unit(benchmark::kMillisecond);

void sortPlayersByLastName(benchmark::State& state)
{
    sortPlayersBy(state, 100);
}
BENCHMARK(sortPlayersByLastName)->Unit(benchmark::kMillisecond);

// The growth of both sorts with the list's length, fitted to n log n.
void sortPlayersByAverageRatingGrowth(benchmark::State& state)
{
    sortPlayersBy(state, 79, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(sortPlayersByAverageRatingGrowth)
    ->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Arg(24000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void sortPlayersByLastNameGrowth(benchmark::State& state)
{
    sortPlayersBy(state, 100, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(sortPlayersByLastNameGrowth)
    ->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Arg(24000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// One club's season: its league and cup fixtures dated by the schedule, its friendlies and its
// opponents' records, as the store builds it at login.
void buildSeasonFixtureList(benchmark::State& state)
{
    gameInfo info;
    info.setFolder(benchWorld::folder(), true);
    lag* clubs = readClubList(info.getClubFilePath());
    turnering* competitions = readTournamentList(info.getLeagueFilePath());
    lag* club = nthClub(clubs, countClubs(clubs) / 2);
    if (!club) {
        state.SkipWithError("no clubs file");
        return;
    }
    int64_t fixturesListed = 0;
    for (auto _ : state) {
        termListe season(&info, club, clubs, competitions, true, false);
        fixturesListed = season.getCount();
        benchmark::DoNotOptimize(season.getFirst());
    }
    state.counters["fixtures"] = static_cast<double>(fixturesListed);
    freeTournamentList(competitions);
    freeClubList(clubs);
}
BENCHMARK(buildSeasonFixtureList)->Unit(benchmark::kMillisecond);

} // namespace
