// Reading the players file, the largest file of a game, against reading its bytes alone, and
// loading one club's squad from it.
//
// Both read into fresh memory every time, as the client does when it loads a game: fixed malloc
// thresholds keep glibc from keeping the first iteration's pages for the later ones, so the page
// faults of the bytes (one large block) and of the players (many small records) are both counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <vector>

#include "benchWorld.h"
#include "model/listLoaders.h"
#include "model/spiller.h"

namespace {

std::string playersFile()
{
    return benchWorld::folder() + "PQVF.RFC";
}

void readPlayersFileBytes(benchmark::State& state)
{
    // The bytes alone, into a fresh buffer each time as a loader would have to.
    const std::string path = playersFile();
    int64_t size = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            state.SkipWithError("no players file");
            return;
        }
        std::fseek(f, 0, SEEK_END);
        size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        std::vector<char> data(static_cast<std::size_t>(size));
        std::size_t got = std::fread(data.data(), 1, data.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(readPlayersFileBytes)->Unit(benchmark::kMillisecond);

void loadPlayersFile(benchmark::State& state)
{
    const std::string path = playersFile();
    int64_t records = 0;
    int64_t size = 0;
    for (auto _ : state) {
        recordReader in;
        if (!in.open(path)) {
            state.SkipWithError("no players file");
            return;
        }
        size = in.remaining();
        spiller* head = nullptr;
        spiller* tail = nullptr;
        loadReport report = readRecordsToEnd<spiller>(in, [&](spiller* p) {
            (tail ? tail->next : head) = p;
            tail = p;
        });
        records = report.records;
        state.PauseTiming();
        while (head) {
            spiller* next = head->next;
            delete head;
            head = next;
        }
        state.ResumeTiming();
    }
    state.counters["players"] = static_cast<double>(records);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(loadPlayersFile)->Unit(benchmark::kMillisecond);

void loadOwnClubPlayers(benchmark::State& state)
{
    // The squad of the club the store loads first: some 25 players kept from the whole file.
    const std::string path = playersFile();
    loadReport report;
    int64_t kept = 0;
    for (auto _ : state) {
        spiller* squad = readClubPlayers(path, 1, false, false, &report);
        state.PauseTiming();
        kept = countPlayers(squad, false, false);
        freePlayerList(squad, false);
        state.ResumeTiming();
    }
    if (report.status == loadStatus::missing)
        state.SkipWithError("no players file");
    state.counters["records"] = static_cast<double>(report.records);
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(loadOwnClubPlayers)->Unit(benchmark::kMillisecond);

void scanPlayersFile(benchmark::State& state)
{
    // One record read over and over, as the id scans and the filtered loaders do: the parsing
    // alone, with no memory to fault in.
    const std::string path = playersFile();
    int64_t size = 0;
    for (auto _ : state) {
        recordReader in;
        if (!in.open(path)) {
            state.SkipWithError("no players file");
            return;
        }
        size = in.remaining();
        spiller player;
        int64_t ids = 0;
        while (!in.atEnd() && player.read(in))
            ids += player.getId();
        benchmark::DoNotOptimize(ids);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(scanPlayersFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
