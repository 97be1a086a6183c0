// Showing a player, the step every link to the player pages takes, on the large world: a player of
// the own club (the shown club stays) and the last player of the file, of another club (his club
// becomes the shown club), against one pass over the players file that reads only the records'
// identities, the least a look-up by id can cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchWorld.h"
#include "model/lag.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "store/minne.h"

namespace {

struct shownWorld {
    std::unique_ptr<minne> store{new minne};
    int32_t ownPlayerId = 0;
    int32_t lastPlayerId = 0;  // the file's last player of a club, not the own club
    shownWorld()
    {
        store->loadGame(1, benchWorld::folder());
        if (store->ownPlayers) ownPlayerId = store->ownPlayers->getId();
        recordReader in;
        if (!in.open(store->getPlayerFilePath())) return;
        spiller p;
        while (!in.atEnd() && p.readIfOfClub(in, -1000) && !in.failed())
            if (p.getId() > 0 && p.getClubId() > 1) lastPlayerId = p.getId();
    }
};

shownWorld& world()
{
    static shownWorld w;
    return w;
}

void passOverPlayerIdentities(benchmark::State& state)
{
    const std::string path = world().store->getPlayerFilePath();
    for (auto _ : state) {
        recordReader in;
        if (!in.open(path)) {
            state.SkipWithError("no players file");
            return;
        }
        spiller p;
        int64_t records = 0;
        while (!in.atEnd() && p.readIfOfClub(in, -1000) && !in.failed()) ++records;
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(passOverPlayerIdentities)->Unit(benchmark::kMillisecond);

void showOwnPlayer(benchmark::State& state)
{
    shownWorld& w = world();
    if (!w.ownPlayerId) {
        state.SkipWithError("the large world did not load");
        return;
    }
    for (auto _ : state) {
        w.store->showClub(w.store->ownClub->getId());
        benchmark::DoNotOptimize(w.store->showPlayer(w.ownPlayerId));
    }
}
BENCHMARK(showOwnPlayer)->Unit(benchmark::kMillisecond);

void showLastPlayerOfAnotherClub(benchmark::State& state)
{
    shownWorld& w = world();
    if (!w.lastPlayerId) {
        state.SkipWithError("the large world did not load");
        return;
    }
    for (auto _ : state) {
        // Each time from the own club, so that his club is read as the shown club again.
        state.PauseTiming();
        w.store->showClub(w.store->ownClub->getId());
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.store->showPlayer(w.lastPlayerId));
    }
}
BENCHMARK(showLastPlayerOfAnotherClub)->Unit(benchmark::kMillisecond);

}  // namespace
