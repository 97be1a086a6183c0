#pragma once
// The match viewer's pitch seen from above: tiled grass and white markings, and the mapping
// from pitch units to screen pixels that places the players on it. One pitch unit is drawn as
// cellSize pixels.
//
// The graphic keeps its own copy of the pitch geometry, so it can go on drawing after the
// replay that supplied it has been closed and freed.
#include <cstdint>

#include "match/footballPitch.h"

class fbPitchGraphic {
public:
    fbPitchGraphic();

    // Takes a copy of the replay's pitch and works out the sizes in pixels.
    void setPitch(const footballPitch& pitch);
    bool hasPitch() const { return pitchSet; }
    const footballPitch& getPitch() const { return geometry; }

    // Screen position of a pitch point: x from the window's left, y from the window's top
    // (callers draw at window height - y). On a pitch of odd length (width) interior points
    // move half a cell so that they fall between the lines.
    float toScreenX(float x) const;
    float toScreenY(float y) const;
    // The same for whole cells; only a point exactly on a goal line (touch line) keeps its place.
    float cellToScreenX(int32_t x) const;
    float cellToScreenY(int32_t y) const;

    // Passes: baseSprites the grass, sprites the markings; nothing in others or before setPitch.
    void draw(int pass, int windowHeight) const;

    int32_t getTotalWidth() const { return totalWidth; }
    int32_t getTotalHeight() const { return totalHeight; }
    int32_t getPitchLength() const { return pitchLength; }
    int32_t getPitchWidth() const { return pitchWidth; }

    // The pitch area's top-left corner in pixels from the window's left and top.
    static constexpr int32_t originX = 1;
    static constexpr int32_t originY = 160;
    static constexpr int32_t cellSize = 6;
    static constexpr int32_t leftMargin = 33;
    static constexpr int32_t topMargin = 5;
    static constexpr int32_t lineWidth = 3;

private:
    void drawGrass(int windowHeight) const;
    void drawMarkings(int windowHeight) const;

    int32_t totalWidth = 0;
    int32_t totalHeight = 0;
    int32_t pitchLength = 0;
    int32_t pitchWidth = 0;
    footballPitch geometry;
    bool pitchSet = false;
};
