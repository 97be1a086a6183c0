/*
 * Derives a pitch's marks from its length and width and turns the event stream's line codes into
 * coordinates. The constructor computes every mark once from the two sizes and the fixed distances
 * below. mapCoordinate and isOnLine read only length, width and the four codes.
 */
#include "match/footballPitch.h"

namespace {

// Half the goal mouth, half the goal area's and the penalty area's breadth, the areas' depths
// and the spot's distance from its goal line, in pitch units.
const int32_t halfGoal = 4;
const int32_t halfGoalArea = 10;
const int32_t halfPenaltyArea = 22;
const int32_t goalAreaDepthUnits = 6;
const int32_t penaltyAreaDepthUnits = 18;
const int32_t penaltySpotDistance = 12;

}  // namespace

// For 112 x 74: centre (56, 37), posts at y 33 and 41, goal area y 27 to 47, penalty spots at x 12
// and 100.
footballPitch::footballPitch() : footballPitch(112, 74) {}

footballPitch::footballPitch(int32_t length, int32_t width)
    : length(length),
      width(width),
      halfWidth(width / 2),
      centreX(length / 2),
      centreY(width / 2),
      goalPostYLow(centreY - halfGoal),
      goalPostYHigh(centreY + halfGoal),
      goalAreaYLow(centreY - halfGoalArea),
      goalAreaYHigh(centreY + halfGoalArea),
      goalAreaDepth(goalAreaDepthUnits),
      farGoalAreaX(length - goalAreaDepthUnits),
      penaltyAreaYLow(centreY - halfPenaltyArea),
      penaltyAreaYHigh(centreY + halfPenaltyArea),
      penaltyAreaDepth(penaltyAreaDepthUnits),
      farPenaltyAreaX(length - penaltyAreaDepthUnits),
      penaltySpotY(centreY),
      nearPenaltySpotX(penaltySpotDistance),
      farPenaltySpotX(length - penaltySpotDistance)
{
}

int32_t footballPitch::mapCoordinate(int32_t value) const
{
    // The code alone picks the result, whatever axis the value came from: 251 and 252 both give 0.
    switch (value) {
    case farGoalLineCode: return length;
    case nearGoalLineCode: return 0;
    case nearTouchLineCode: return 0;
    case farTouchLineCode: return width;
    default: return value;
    }
}

bool footballPitch::isOnLine(int32_t x, int32_t y) const
{
    return x == farGoalLineCode || x == nearGoalLineCode || y == nearTouchLineCode || y == farTouchLineCode;
}
