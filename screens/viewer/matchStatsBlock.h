#pragma once
// What the viewer's overview and the match facts page both show of a match's statistics: five
// comparison bars (shots on and off target, woodwork, corners, possession) and the action areas,
// a small pitch with the share of play in each third. Layout y below the window top; the caller
// hands the window height.
class kampFakta;

namespace matchStatsBlock {

constexpr int barCount = 5;
// The small pitch: four runs of seven 16-pixel cells of sheet 14 (the top-left quarter) mirrored
// into the other quarters, drawn at seven eighths of their size so that the pitch (196 x 112)
// fits the statistics boxes and its thirds meet the tick marks of the match facts page.
constexpr int pitchWidth = 196;
constexpr int pitchHeight = 112;

// Left the home club's value and colour index, right the away club's.
void drawBars(int pass, int windowHeight, const kampFakta& facts, int x, int width, const int tops[barCount],
              int homeColour, int awayColour);
// Pass sprites: the small pitch centred on centreX from top down.
void drawPitch(int pass, int windowHeight, int centreX, int top);
// Pass colourText: the three shares in font 4, white, each with "%", centred in 67 pixels from
// the lefts: the away third, the middle, the home third.
void drawShares(int pass, int windowHeight, const kampFakta& facts, const int lefts[3], int y);

}  // namespace matchStatsBlock
