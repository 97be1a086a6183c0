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

struct worldFile {
    std::string path;
    bool optional;  // a game may lack it: the pending actions and the turn sheet
};

// Every file the store reads when it loads the first club's game.
std::vector<worldFile> filesOfTheLoad(const gameInfo& info)
{
    const std::string& folder = info.getFolder();
    std::vector<worldFile> files;
    for (const std::string& path :
         {info.getInfoFilePath(), info.getLeagueFilePath(), info.getClubFilePath(), info.getScheduleFilePath(),
          info.getFriendliesFilePath(), info.getStaffFilePath(), info.getPlayerFilePath(),
          info.getLeagueFixturesPath(), info.getCupFixturesPath(), info.getDataFilePath(), folder + "N1.RFC",
          folder + "TD1.RFC", folder + "PT1.RFC"})
        files.push_back({path, false});
    files.push_back({folder + "QVACTM.RFC", true});
    files.push_back({info.buildTurnSheetPath(1), true});
    return files;
}

void readAndInflateWorldFiles(benchmark::State& state)
{
    gameInfo info;
    info.setFolder(benchWorld::folder(), true);
    const std::vector<worldFile> files = filesOfTheLoad(info);
    std::unique_ptr<inflateState> inflater(new inflateState);
    clearInflateFileState(inflater.get());
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int32_t kind = 1; kind <= minne::inflatedParts; ++kind)
            inflateFile(inflater.get(), info.getPackedFilePath(kind), info.getPlainFilePath(kind));
        for (const worldFile& file : files) {
            std::FILE* f = std::fopen(file.path.c_str(), "rb");
            if (!f) {
                if (file.optional) continue;
                state.SkipWithError(("missing " + file.path).c_str());
                return;
            }
            std::fseek(f, 0, SEEK_END);
            std::vector<char> data(static_cast<std::size_t>(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            bytes += static_cast<int64_t>(std::fread(data.data(), 1, data.size(), f));
            std::fclose(f);
            benchmark::DoNotOptimize(data.data());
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
