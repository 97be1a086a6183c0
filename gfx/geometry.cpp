/*
 * Immediate-mode GL helpers that emit quad and line vertices, either into a primitive the caller
 * began or inside their own glBegin/glEnd when ownBegin is set, plus a strict point-in-rectangle
 * test and a hover highlight built on it. The hoverRecord functions share two file-level lists:
 * lit rectangles appended by drawHoverHighlight, and press areas appended by noteButton and
 * notePressArea, both only while the record is on. start clears both lists and switches recording
 * on; stop only switches it off, so the lists stay readable afterwards.
 */
#include "gfx/geometry.h"

#include <GL/gl.h>

#include "model/gameText.h"

void drawQuad(float x, float y, float width, float height, bool ownBegin)
{
    if (ownBegin) glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x + width, y);
    glVertex2f(x + width, y + height);
    glVertex2f(x, y + height);
    if (ownBegin) glEnd();
}

void addRectOutline(float x, float y, float width, float height)
{
    glVertex2f(x, y + height);
    glVertex2f(x + width + 1, y + height);
    glVertex2f(x + width, y);
    glVertex2f(x + 1, y);
    glVertex2f(x, y + height);
    glVertex2f(x, y);
    glVertex2f(x + width, y + height);
    glVertex2f(x + width, y);
}

void drawRowLines(int count, float x, float width, float topY, float step, bool ownBegin)
{
    if (ownBegin) glBegin(GL_LINES);
    // Starts at 1, so no line is drawn at topY itself: count 2, step 20, topY 100 gives lines at
    // 80 and 60.
    for (int i = 1; i <= count; ++i) {
        glVertex2f(x, topY - i * step);
        glVertex2f(x + width, topY - i * step);
    }
    if (ownBegin) glEnd();
}

void drawColumnLines(int count, float x, float y, float height, float step, bool ownBegin)
{
    if (ownBegin) glBegin(GL_LINES);
    // Starts at 0, unlike drawRowLines, so the first line sits on x: count 3, step 20, x 10 gives
    // lines at 10, 30 and 50.
    for (int i = 0; i < count; ++i) {
        glVertex2f(x + i * step, y);
        glVertex2f(x + i * step, y - height);
    }
    if (ownBegin) glEnd();
}

bool isPointInRect(int px, int py, int x, int y, int width, int height)
{
    return isInsideSpan(px, x, width) && isInsideSpan(py, y, height);
}

namespace {

bool hoverRecordOn = false;
std::vector<hoverRecord::lit> hoverRecorded;
std::vector<hoverRecord::drawnButton> buttonsRecorded;

}  // namespace

namespace hoverRecord {
void start()
{
    hoverRecorded.clear();
    buttonsRecorded.clear();
    hoverRecordOn = true;
}
void stop() { hoverRecordOn = false; }
bool isOn() { return hoverRecordOn; }
const std::vector<lit>& entries() { return hoverRecorded; }
void noteButton(const char* caption, int x, int top, int width, int height)
{
    if (hoverRecordOn) buttonsRecorded.push_back({caption ? caption : "", x, top, width, height});
}
void notePressArea(const char* caption, int x, int y, int width, int height, int windowHeight)
{
    // Strictly inside y .. y + height upwards is strictly inside H - y - height .. H - y downwards.
    if (hoverRecordOn) buttonsRecorded.push_back({caption ? caption : "", x, windowHeight - y - height, width, height});
}
const std::vector<drawnButton>& buttons() { return buttonsRecorded; }
}  // namespace hoverRecord

void drawHoverHighlight(int px, int py, int x, int y, int width, int height)
{
    if (!isPointInRect(px, py, x, y, width, height)) return;
    drawQuad(float(x + 1), float(y + 1), float(width - 1), float(height - 1), true);
    // Records the rectangle as passed, not the inset quad.
    if (hoverRecordOn) hoverRecorded.push_back({x, y, width, height});
}
