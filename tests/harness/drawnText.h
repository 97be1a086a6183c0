#pragma once
// What a frame drew as text: each string with its font, its baseline start in page coordinates
// (x from the page area's left edge, y below the window top, as page layouts give them) and in
// window coordinates, and its colour. For checks such as "this page shows X at (x, y)" without
// comparing pixels.
#include <string>
#include <vector>

namespace harness {

struct shownText {
    std::string text;
    int font = 0;
    int pageX = 0, pageY = 0;      // rounded to the nearest pixel
    float windowX = 0, windowY = 0;  // y from the bottom
    float colour[4] = {};
};

// Draws one frame (harness::frame) with the record switched on and returns its texts in the
// order they were drawn.
std::vector<shownText> textsOfFrame();

// The first entry with exactly that text, or null.
const shownText* findText(const std::vector<shownText>& texts, const std::string& text);
// The first entry with that text whose baseline start lies within tolerance pixels of the page
// point (x, y), or null.
const shownText* findTextAt(const std::vector<shownText>& texts, const std::string& text, int x, int y,
                            int tolerance = 0);

// Where a text runs into the next one on its line: every pair of texts on one baseline (within a
// pixel), both with their baselines in [top, bottom) below the window top and starting at or right
// of page x left, of which the left one ends less than gap pixels before the right one starts (or
// past it), as "<left text> | <right text>". The same text drawn twice at one point counts once.
std::vector<std::string> textsRunningIntoNeighbours(const std::vector<shownText>& texts, int top, int bottom,
                                                    int left, float gap);
// The texts that start at or right of page x left and end past page x right.
std::vector<std::string> textsPastRight(const std::vector<shownText>& texts, int left, float right);

}  // namespace harness
