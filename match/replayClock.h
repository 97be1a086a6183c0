#pragma once
// The clock that runs a replay once per frame: how many sub-steps the millisecond clock makes
// due at the replay's speed, the sub-step counter the replay is stepped with, and going to the
// end of the match within one frame.
//
// Speeds run 0.05, 0.5, 1, 10 and 100 sub-steps per millisecond (speed 1 to 5; 25 sub-steps make
// a match second). The part of a sub-step that a frame leaves over is carried to the next one,
// so the replay runs at its speed however fast frames come: at speed 1 a frame of 5 ms makes a
// quarter of a sub-step due, not a whole one.
#include <cstdint>

class matchReport;

class replayClock {
public:
    static constexpr int32_t subStepsPerSecond = 25;

    // Once per frame: puts the players on their cells when the kick-off asked for it, then, unless
    // the replay is paused, steps it as far as the time since the last frame makes due. While
    // fewer than a match second's sub-steps are due, a frame ends at the end of a match second
    // and the rest waits for the next frame. With goToEnd the replay runs to its end now and
    // goToEnd clears itself once the match has ended.
    void tick(matchReport& replay, bool& goToEnd);
    // The next tick advances nothing (the first frame of a page, or after a pause).
    void restart();

    int32_t getSubStep() const { return subStep; }
    // Sub-steps due per millisecond at a speed; 0 for an unknown speed.
    static double stepsPerMillisecond(int32_t speed);

private:
    int32_t subStep = 0;
    int64_t lastTickTime = -1;
    // Sub-steps made due and not yet run.
    double owed = 0.0;
};
