// The replay's pitch: the marks derived from its size and the event stream's line codes.
#include <gtest/gtest.h>

#include "match/footballPitch.h"

namespace {

TEST(footballPitch, marksFollowFromLengthAndWidth)
{
    // The default pitch measures 112 by 74, and the odd one 101 by 63 shows how halves round down:
    // 63/2 gives 31 and 101/2 gives 50. The expected marks sit at fixed offsets from the centre
    // line: goal posts 4 either side (37 becomes 33 and 41), goal area 10 and penalty area 22. The
    // far lines are the length minus a depth (112-6=106, 101-18=83), and the far spot is the
    // length minus 12.
    const footballPitch standard;
    const footballPitch odd(101, 63);
    const struct {
        const char* mark;
        // A pointer to member lets one table check the same field on both pitches.
        int32_t footballPitch::*field;
        int32_t standardValue, oddValue;
    } cases[] = {
        {"length", &footballPitch::length, 112, 101},
        {"width", &footballPitch::width, 74, 63},
        {"half width", &footballPitch::halfWidth, 37, 31},
        {"centre x", &footballPitch::centreX, 56, 50},
        {"centre y", &footballPitch::centreY, 37, 31},
        {"goal post low", &footballPitch::goalPostYLow, 33, 27},
        {"goal post high", &footballPitch::goalPostYHigh, 41, 35},
        {"goal area low", &footballPitch::goalAreaYLow, 27, 21},
        {"goal area high", &footballPitch::goalAreaYHigh, 47, 41},
        {"goal area depth", &footballPitch::goalAreaDepth, 6, 6},
        {"far goal area line", &footballPitch::farGoalAreaX, 106, 95},
        {"penalty area low", &footballPitch::penaltyAreaYLow, 15, 9},
        {"penalty area high", &footballPitch::penaltyAreaYHigh, 59, 53},
        {"penalty area depth", &footballPitch::penaltyAreaDepth, 18, 18},
        {"far penalty area line", &footballPitch::farPenaltyAreaX, 94, 83},
        {"penalty spot y", &footballPitch::penaltySpotY, 37, 31},
        {"near penalty spot", &footballPitch::nearPenaltySpotX, 12, 12},
        {"far penalty spot", &footballPitch::farPenaltySpotX, 100, 89},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standard.*c.field, c.standardValue) << c.mark;
        EXPECT_EQ(odd.*c.field, c.oddValue) << c.mark;
    }
    // True picks the far spot, false the near one.
    EXPECT_EQ(standard.penaltySpotX(true), 100);
    EXPECT_EQ(standard.penaltySpotX(false), 12);
}

TEST(footballPitch, lineCodesMapToTheLines)
{
    const footballPitch pitch;
    const struct {
        int32_t value, mapped;
    } codes[] = {{250, 112}, {251, 0}, {252, 0}, {253, 74}, {0, 0}, {56, 56}, {249, 249}, {254, 254}, {255, 255}};
    for (const auto& c : codes) EXPECT_EQ(pitch.mapCoordinate(c.value), c.mapped) << c.value;

    const struct {
        int32_t x, y;
        bool onLine;
    } points[] = {{250, 10, true}, {251, 10, true},  {10, 252, true},  {10, 253, true},
                  {10, 250, false}, {252, 10, false}, {0, 0, false},    {112, 74, false}};
    for (const auto& p : points) EXPECT_EQ(pitch.isOnLine(p.x, p.y), p.onLine) << p.x << "," << p.y;
}

}  // namespace
