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
// The text buttons a page drew itself (not through its form), each with its caption and hit
// rectangle (y below the window top).
struct drawnButton {
    std::string caption;
    int x, top, width, height;
};
void noteButton(const std::string& caption, int x, int top, int width, int height);
const std::vector<drawnButton>& buttons();
}  // namespace hoverRecord
