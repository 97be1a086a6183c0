#pragma once
// The replay's pitch: its size in pitch units (x 0..length along the pitch, goal line to goal
// line; y 0..width across it), the marks derived from that size, and the meaning of the event
// stream's line codes. The match being replayed owns one; the pitch graphic keeps a copy.
#include <cstdint>

class footballPitch {
public:
    // The line codes of the event stream's coordinate bytes.
    static constexpr int32_t farGoalLineCode = 250;
    static constexpr int32_t nearGoalLineCode = 251;
    static constexpr int32_t nearTouchLineCode = 252;
    static constexpr int32_t farTouchLineCode = 253;

    // The replay's 112 x 74 pitch.
    footballPitch();
    // A pitch of another size with its marks derived the same way.
    footballPitch(int32_t length, int32_t width);

    // 250 the far goal line (length), 251 the near goal line (0), 252 the near touch line (0),
    // 253 the far touch line (width); any other value is a position and stays as it is.
    int32_t mapCoordinate(int32_t value) const;
    // True when the coordinate bytes name a line rather than a position.
    bool isOnLine(int32_t x, int32_t y) const;
    int32_t penaltySpotX(bool farEnd) const { return farEnd ? farPenaltySpotX : nearPenaltySpotX; }

    // In this order; every mark follows from length and width (halves truncated).
    int32_t length;
    int32_t width;
    // Half the width: the line across the pitch on which the penalty spots lie.
    int32_t halfWidth;
    int32_t centreX;
    int32_t centreY;
    int32_t goalPostYLow;
    int32_t goalPostYHigh;
    int32_t goalAreaYLow;
    int32_t goalAreaYHigh;
    int32_t goalAreaDepth;
    int32_t farGoalAreaX;
    int32_t penaltyAreaYLow;
    int32_t penaltyAreaYHigh;
    int32_t penaltyAreaDepth;
    int32_t farPenaltyAreaX;
    int32_t penaltySpotY;
    int32_t nearPenaltySpotX;
    int32_t farPenaltySpotX;
};
