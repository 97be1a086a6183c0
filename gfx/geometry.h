#pragma once
// Plain quads and lines (vertices only, inside a primitive the caller began, unless ownBegin)
// and the point-in-rectangle tests with their hover highlight. Window coordinates, y upwards.
#include <string>
#include <vector>

// (x, y), (x + width, y), (x + width, y + height), (x, y + height); a negative height extends
// downwards.
void drawQuad(float x, float y, float width, float height, bool ownBegin);
// Four line segments around the rectangle (for a caller that began GL_LINES).
void addRectOutline(float x, float y, float width, float height);
// count horizontal lines across the width at topY - step, topY - 2 * step, ...
void drawRowLines(int count, float x, float width, float topY, float step, bool ownBegin);
// count vertical lines from y down to y - height at x, x + step, ...
void drawColumnLines(int count, float x, float y, float height, float step, bool ownBegin);

// Strict: a point on an edge is outside.
bool isPointInRect(int px, int py, int x, int y, int width, int height);
// When the point is inside, fills the rectangle inset by one pixel in the current colour.
void drawHoverHighlight(int px, int py, int x, int y, int width, int height);

// For tests: every hover highlight drawn while the record is on (the point was inside), as its
// rectangle in the caller's coordinates (a page's: x from the page area's left, y upwards). Off,
// it costs a test of a flag per highlight.
namespace hoverRecord {
struct lit {
    int x, y, width, height;
};
void start();  // clears the record and switches it on
void stop();
bool isOn();
const std::vector<lit>& entries();
// The press areas a page drew itself (not through its form): the text buttons, the small tiled
// buttons and the boxes and cells a page answers in its own press handler, each with its caption
// (may be empty) and hit rectangle (y below the window top). Noted once a frame, in the pass the
// widget draws its caption in; the record is cleared (its room kept) at each start.
struct drawnButton {
    std::string caption;
    int x, top, width, height;
};
void noteButton(const char* caption, int x, int top, int width, int height);
// The same, with the rectangle as isPointInRect takes it (y upwards) and the window height.
void notePressArea(const char* caption, int x, int y, int width, int height, int windowHeight);
const std::vector<drawnButton>& buttons();
}  // namespace hoverRecord
