// Loading a large world into the game-state store, against reading and inflating its files alone:
// what the store adds on top of the bytes is the records' parsing and the lists it builds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "store/minne.h"
#include "benchWorld.h"
#include "model/gameInfo.h"
#include "model/inflateFile.h"

namespace {

void readAndInflateWorldFiles(benchmark::State& state)
{
    int64_t bytes = 0;
    for (auto _ : state) {
        std::string missing;
        bytes = benchWorld::readAndInflateFiles(benchWorld::folder(), missing);
        if (bytes < 0) {
            state.SkipWithError(("missing " + missing).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(readAndInflateWorldFiles)->Unit(benchmark::kMillisecond);

void loadLargeWorldIntoStore(benchmark::State& state)
{
    int64_t players = 0;
    for (auto _ : state) {
        std::unique_ptr<minne> store(new minne);
        store->loadGame(1, benchWorld::folder());
        players = store->ownPlayerCount;
        // A world that did not load would time as a fast empty load.
        if (!store->ownClub || players == 0 || !store->clubs) {
            state.SkipWithError("the large world did not load");
            return;
        }
        benchmark::DoNotOptimize(store->ownClub);
        // Freeing the records is not part of the load.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["ownPlayers"] = static_cast<double>(players);
}
BENCHMARK(loadLargeWorldIntoStore)->Unit(benchmark::kMillisecond);

} // namespace
