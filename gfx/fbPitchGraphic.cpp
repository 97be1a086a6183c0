/*
 * Draws a football pitch from a footballPitch geometry. setPitch copies the geometry and derives
 * the pixel sizes; after that, draw tiles the grass in pass baseSprites and lays the markings over
 * it in pass sprites. The toScreen and cellToScreen methods map pitch coordinates to screen
 * offsets from the origin plus the margins, shifting interior points by half a cell on an
 * odd-sized axis. drawMarkings places every line, arc and spot through those mappings and turns y
 * into window y with the window height.
 */
#include "gfx/fbPitchGraphic.h"

#include "gfx/drawPass.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"

namespace {

const int grassSheet = 15;
const int markingSheet = 13;
// Sheet 13's cells: 16-pixel line tiles (4 upright, 5 across), spots (34) and corner arcs (6);
// the 64-pixel centre circle quarter (0); 32-pixel penalty arcs (8) and goal halves (6).
const int uprightLineCell = 4;
const int acrossLineCell = 5;
const int spotCell = 34;
const int cornerArcCell = 6;
const int centreCircleCell = 0;
const int penaltyArcCell = 8;
const int goalCell = 6;
// Edge length in pixels of a line tile, as passed to the tile fills and to drawSprite for the
// spots.
const int lineTile = 16;
// Edge length of a full grass tile; drawGrass halves it where a row or column would overrun.
const int grassTile = 64;

}  // namespace

fbPitchGraphic::fbPitchGraphic() = default;

// Pixel sizes follow the cell counts: with cellSize 10, a 12 by 8 cell pitch is 120 by 80 pixels,
// and the totals add both margins and one lineWidth.
void fbPitchGraphic::setPitch(const footballPitch& pitch)
{
    geometry = pitch;
    pitchLength = geometry.length * cellSize;
    pitchWidth = geometry.width * cellSize;
    totalWidth = 2 * leftMargin + pitchLength + lineWidth;
    totalHeight = 2 * topMargin + pitchWidth + lineWidth;
    pitchSet = true;
}

float fbPitchGraphic::toScreenX(float x) const
{
    float shift = 0.0f;
    // On an odd length only points strictly inside the pitch move half a cell; the goal lines at 0
    // and at length stay on the grid. E.g. length 5, cellSize 10: x 2 maps to 25 past the margin,
    // x 5 to 50.
    if (geometry.length % 2 != 0 && x > 0.0f && x < float(geometry.length)) shift = cellSize / 2.0f;
    return float(cellSize) * x + float(originX + leftMargin) + shift;
}

float fbPitchGraphic::toScreenY(float y) const
{
    float shift = 0.0f;
    // Same rule along the width; here the half cell is taken in integer arithmetic before the
    // conversion to float.
    if (geometry.width % 2 != 0 && y > 0.0f && y < float(geometry.width)) shift = float(cellSize / 2);
    return float(cellSize) * y + float(originY + topMargin) + shift;
}

float fbPitchGraphic::cellToScreenX(int32_t x) const
{
    float shift = 0.0f;
    // Integer version of the same mapping: every cell index except the two edges gets the
    // half-cell shift on an odd axis.
    if (geometry.length % 2 != 0 && x != 0 && x != geometry.length) shift = cellSize / 2.0f;
    return float(cellSize * x + originX + leftMargin) + shift;
}

float fbPitchGraphic::cellToScreenY(int32_t y) const
{
    float shift = 0.0f;
    if (geometry.width % 2 != 0 && y != 0 && y != geometry.width) shift = float(cellSize / 2);
    return float(cellSize * y + originY + topMargin) + shift;
}

void fbPitchGraphic::draw(int pass, int windowHeight) const
{
    // Nothing is drawn until setPitch has supplied a geometry.
    if (!pitchSet) return;
    if (pass == drawPass::baseSprites) drawGrass(windowHeight);
    if (pass == drawPass::sprites) drawMarkings(windowHeight);
}

// Full rows of 64-pixel tiles; the last, partial row and column halve the tile until the
// remainder is covered exactly, their cells moving to the matching place of the smaller grid.
void fbPitchGraphic::drawGrass(int windowHeight) const
{
    // c is the tile size for the current row and d the grass-sheet cell offset for tiles of that
    // size; both change only once a row would run past totalHeight.
    int c = grassTile, d = 0;
    for (int e = 0; e < totalHeight; e += c) {
        while (e + c > totalHeight && c > 1) {
            c /= 2;
            d *= 4;
        }
        int k = 0;
        for (int h = 0; h < totalWidth;) {
            int w = c, m = d;
            // Worked case: totalWidth 150 gives tiles 64, 64, 16, 4 and 2 wide, ending exactly at
            // 150.
            while (h + w > totalWidth && w > 1) {
                if (c < grassTile) m *= 4;
                w /= 2;
            }
            // A narrower column must still fill the row height c, so it stacks c / w tiles of size
            // w downwards, each advancing the cell by spriteSheetSize / w.
            for (int n = 0; n * w < c; ++n)
                drawSprite(grassSheet, k + m + (spriteSheetSize / w) * n, float(originX + h),
                           float(windowHeight - originY - e - n * w), float(w));
            // k steps through grassTile / w cells and wraps; for full 64-pixel tiles that is one
            // cell, so k stays 0.
            k = (k + 1) % (grassTile / w);
            h += w;
        }
        // After a partial row the offset moves on by spriteSheetSize / c for any further, smaller
        // row.
        if (c < grassTile) d += spriteSheetSize / c;
    }
}

void fbPitchGraphic::drawMarkings(int windowHeight) const
{
    const footballPitch& g = geometry;
    // X gives a cell's screen x; Y subtracts a cell's screen y from the window height, so a larger
    // pitch y gives a smaller window y.
    auto X = [this](int32_t i) { return int(cellToScreenX(i)); };
    auto Y = [this, windowHeight](int32_t j) { return windowHeight - int(cellToScreenY(j)); };
    const int L = pitchLength, W = pitchWidth;
    // Pixel extents of the boxes: depth runs along the length from a goal line, breadth spans the
    // box's two y cells.
    const int goalAreaDepth = cellSize * g.goalAreaDepth;
    const int goalAreaBreadth = cellSize * (g.goalAreaYHigh - g.goalAreaYLow);
    const int penaltyAreaDepth = cellSize * g.penaltyAreaDepth;
    const int penaltyAreaBreadth = cellSize * (g.penaltyAreaYHigh - g.penaltyAreaYLow);

    // Goal lines, touch lines and the halfway line.
    fillTilesByRows(markingSheet, uprightLineCell, X(0), Y(0) - 1, lineTile, lineWidth, W + 1);
    // The far goal line sits at X(length), which the half-cell shift never moves.
    fillTilesByRows(markingSheet, uprightLineCell, X(g.length), Y(0) - 1, lineTile, lineWidth, W + 1);
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(0), lineTile, L - 1, lineWidth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(g.width), lineTile, L - 1, lineWidth);
    // The halfway line is an upright run through the centre cell, as tall as the goal lines.
    fillTilesByRows(markingSheet, uprightLineCell, X(g.centreX), Y(0) - 1, lineTile, lineWidth, W + 1);

    // The centre circle: one quarter drawn four times.
    drawSpriteRun(markingSheet, centreCircleCell, 1, float(X(g.centreX) - 63), float(Y(g.centreY) + 62), 64, 0, 0, 64,
                  -64, 1);

    // Goal areas.
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(g.goalAreaYLow), lineTile, goalAreaDepth, lineWidth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(g.goalAreaYHigh), lineTile, goalAreaDepth, lineWidth);
    fillTilesByRows(markingSheet, uprightLineCell, X(g.goalAreaDepth), Y(g.goalAreaYLow) - 1, lineTile, lineWidth,
                    goalAreaBreadth);
    // The far box starts at farGoalAreaX and runs goalAreaDepth pixels, starting one pixel in
    // where the near box starts two past its goal line.
    fillTilesByColumns(markingSheet, acrossLineCell, X(g.farGoalAreaX) + 1, Y(g.goalAreaYLow), lineTile, goalAreaDepth,
                       lineWidth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(g.farGoalAreaX) + 1, Y(g.goalAreaYHigh), lineTile, goalAreaDepth,
                       lineWidth);
    fillTilesByRows(markingSheet, uprightLineCell, X(g.farGoalAreaX), Y(g.goalAreaYLow) - 1, lineTile, lineWidth,
                    goalAreaBreadth);

    // Penalty areas.
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(g.penaltyAreaYLow), lineTile, penaltyAreaDepth,
                       lineWidth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(0) + 2, Y(g.penaltyAreaYHigh), lineTile, penaltyAreaDepth,
                       lineWidth);
    fillTilesByRows(markingSheet, uprightLineCell, X(g.penaltyAreaDepth), Y(g.penaltyAreaYLow) - 1, lineTile,
                    lineWidth, penaltyAreaBreadth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(g.farPenaltyAreaX) + 1, Y(g.penaltyAreaYLow), lineTile,
                       penaltyAreaDepth, lineWidth);
    fillTilesByColumns(markingSheet, acrossLineCell, X(g.farPenaltyAreaX) + 1, Y(g.penaltyAreaYHigh), lineTile,
                       penaltyAreaDepth, lineWidth);
    fillTilesByRows(markingSheet, uprightLineCell, X(g.farPenaltyAreaX), Y(g.penaltyAreaYLow) - 1, lineTile,
                    lineWidth, penaltyAreaBreadth);

    // Penalty arcs, the goals, the spots and the corner arcs, each one piece mirrored.
    drawSpriteRun(markingSheet, penaltyArcCell, 2, float(X(g.penaltyAreaDepth) + 2), float(Y(g.goalAreaYLow) - 10), 32,
                  0, -32, L - 2 * penaltyAreaDepth - 33, -72, 4);
    drawSpriteRun(markingSheet, goalCell, 1, float(X(0) - 28), float(Y(g.goalPostYLow) - 26), 32, 0, 0, L + 27, 32, 1);
    // Each spot is one line-sized tile, shifted by 2 pixels on each axis from its cell point.
    drawSprite(markingSheet, spotCell, float(X(g.nearPenaltySpotX) - 2), float(Y(g.penaltySpotY) + 2), lineTile);
    drawSprite(markingSheet, spotCell, float(X(g.farPenaltySpotX) - 2), float(Y(g.penaltySpotY) + 2), lineTile);
    drawSprite(markingSheet, spotCell, float(X(g.centreX) - 2), float(Y(g.centreY) + 2), lineTile);
    drawSpriteRun(markingSheet, cornerArcCell, 1, float(X(0) + 2), float(Y(g.width) + 8), lineTile, 0, 0, L - 17,
                  W - 3, 1);
}
