/*
 * Turns elapsed milliseconds into replay sub-steps. Each tick adds the due fraction to owed at the
 * replay's speed and runs the whole sub-steps through matchReport::step. A sub-step counter wraps
 * at 25, and with goToEnd the tick repeats until the match has ended.
 */
#include "match/replayClock.h"

#include "match/matchReport.h"
#include "platform/platform.h"

double replayClock::stepsPerMillisecond(int32_t speed)
{
    switch (speed) {
    case 1: return 0.05;
    case 2: return 0.5;
    case 3: return 1.0;
    case 4: return 10.0;
    case 5: return 100.0;
    default: return 0.0;
    }
}

void replayClock::restart()
{
    lastTickTime = -1;
    owed = 0.0;
}

void replayClock::tick(matchReport& replay, bool& goToEnd)
{
    if (replay.formationResetPending) replay.snapPlayersToFormation();
    if (replay.paused && !goToEnd) {
        restart();
        return;
    }
    const int64_t now = platform::milliseconds();
    // The first tick, or a clock that has not moved forward, counts as no time elapsed.
    const int64_t elapsed = lastTickTime == -1 || lastTickTime >= now ? 0 : now - lastTickTime;
    lastTickTime = now;
    if (elapsed > 0) owed += static_cast<double>(elapsed) * stepsPerMillisecond(replay.speed);
    int64_t steps = static_cast<int64_t>(owed);
    owed -= static_cast<double>(steps);
    // Going to the end runs at least one sub-step a pass, so the loop always advances the match.
    if (steps == 0 && goToEnd) steps = 1;
    for (;;) {
        for (int64_t done = 0; done < steps; ++done) {
            replay.step(subStep, subStepsPerSecond, goToEnd);
            if (subStep >= subStepsPerSecond) {
                subStep = 0;
                if (steps < subStepsPerSecond && !goToEnd) {
                    // One match second a frame while less than a second is due: the rest is owed.
                    owed += static_cast<double>(steps - done - 1);
                    break;
                }
            }
        }
        if (!goToEnd) break;
        // Keeps looping until the match reaches its ended phase, which also clears the caller's
        // flag.
        goToEnd = replay.getPhase() != matchReport::ended;
        if (!goToEnd) break;
    }
}
