/*
 * Draws a match's statistics block in three calls that a page makes in every draw pass. drawBars
 * hands the pass on to drawComparisonBar, while drawPitch and drawShares return unless the pass is
 * theirs. Each takes layout y measured down from the window top and turns it into GL's upward y as
 * windowHeight minus y. Side 1 of kampFakta is the home club and side 2 the away club.
 */
#include "screens/viewer/matchStatsBlock.h"

#include <GL/gl.h>

#include <string>

#include "gfx/drawPass.h"
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "match/kampFakta.h"

namespace matchStatsBlock {

namespace {

const char* const barCaptions[barCount] = {"Shots on target", "Shots off target", "Woodwork", "Corners",
                                           "Possession"};
constexpr int cell = 16, cellsPerRun = 7, runs = 4, sheetColumns = 8;
// The unscaled pitch is 224 x 128: two runs of seven cells wide and two sets of four runs tall.
constexpr int fullWidth = 2 * cellsPerRun * cell, fullHeight = 2 * runs * cell;
// 196 / 224 = 0.875, which also takes the 128-pixel height to the header's 112.
constexpr float pitchScale = float(pitchWidth) / float(fullWidth);
constexpr int shareWidth = 67, shareFont = 4;
// Territory kinds in the order the shares stand from the left: away third, middle, home third.
constexpr int shareKinds[3] = {2, 3, 1};

}  // namespace

void drawBars(int pass, int windowHeight, const kampFakta& f, int x, int width, const int tops[barCount],
              int homeColour, int awayColour)
{
    // Row b holds bar b's home and away values, in the same order as barCaptions.
    const int values[barCount][2] = {
        {f.getShotsOnTarget(1), f.getShotsOnTarget(2)}, {f.getShotsOffTarget(1), f.getShotsOffTarget(2)},
        {f.getWoodwork(1), f.getWoodwork(2)},           {f.getCorners(1), f.getCorners(2)},
        {f.getPossession(1), f.getPossession(2)},
    };
    for (int b = 0; b < barCount; ++b)
        drawComparisonBar(pass, x, width, windowHeight - tops[b], homeColour, awayColour, barCaptions[b], values[b][0],
                          values[b][1], b == barCount - 1);
}

// Each run is a row of the pitch's top-left quarter, mirrored into the other three quarters.
void drawPitch(int pass, int windowHeight, int centreX, int top)
{
    if (pass != drawPass::sprites) return;
    glPushMatrix();
    // Moves to the pitch's top-left corner. The scale comes after the translation, so the sprite
    // offsets below stay in unscaled 16-pixel cells.
    glTranslatef(float(centreX - pitchWidth / 2), float(windowHeight - top), 0.0f);
    glScalef(pitchScale, pitchScale, 1.0f);
    for (int r = 0; r < runs; ++r)
        drawSpriteRun(14, sheetColumns * r, cellsPerRun, 0.0f, float(-cell * r), float(cell), float(cell), 0,
                      fullWidth - cell, -(fullHeight - cell) + 2 * cell * r, 1);
    glPopMatrix();
}

void drawShares(int pass, int windowHeight, const kampFakta& f, const int lefts[3], int y)
{
    if (pass != drawPass::colourText) return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    for (int k = 0; k < 3; ++k) {
        // shareKinds maps each slot, left to right, to the territory kind it shows.
        const std::string text = std::to_string(f.getTerritory(shareKinds[k])) + "%";
        drawTextCentered(text.c_str(), shareWidth, windowHeight - y, shareFont, lefts[k]);
    }
}

}  // namespace matchStatsBlock
