// The replay of the large world's first stream (a whole 90-minute match: about 135,000 sub-steps
// of 22 players and the ball): going to the end within one frame, as the viewer's go-to-end
// control does, beside the time it takes only to read the stream (opening with the pre-scan,
// then every event in play mode). The player file is read before the timing starts.
#include <benchmark/benchmark.h>

#include <string>

#include "benchWorld.h"
#include "match/matchReport.h"
#include "match/replayClock.h"
#include "model/gameInfo.h"

namespace {

std::string streamPath()
{
    return benchWorld::folder() + "MM1.TQV";
}

void replayReadStream(benchmark::State& state)
{
    const std::string path = streamPath();
    int64_t events = 0;
    for (auto _ : state) {
        matchReport replay;
        if (!replay.openFile(path, true)) {
            state.SkipWithError("no replay stream in the world");
            return;
        }
        events = 0;
        while (replay.readEvent(false) != -1) ++events;
        benchmark::DoNotOptimize(replay.getEventMinute());
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(replayReadStream)->Unit(benchmark::kMillisecond);

void replayGoToEnd(benchmark::State& state)
{
    const std::string path = streamPath();
    gameInfo info;
    info.setFolder(benchWorld::folder(), true);
    int64_t seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        matchReport replay;
        if (!replay.openFile(path, true) || !replay.readToHeader()) {
            state.SkipWithError("no replay stream in the world");
            return;
        }
        replay.loadPlayers(info.getPlayerFilePath());
        replay.readOpeningEvents();
        replay.paused = 0;
        replayClock clock;
        bool goToEnd = true;
        state.ResumeTiming();
        clock.tick(replay, goToEnd);
        benchmark::DoNotOptimize(replay.getGoals(0, true));
        seconds = replay.getClockMinute() * 60 + replay.getClockSecond();
        if (replay.getPhase() != matchReport::ended) state.SkipWithError("the replay did not end");
    }
    state.counters["match seconds"] = static_cast<double>(seconds);
    state.counters["sub-steps"] = static_cast<double>(seconds * replayClock::subStepsPerSecond);
}
BENCHMARK(replayGoToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
