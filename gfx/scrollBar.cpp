// Sections: parts; layout and drawing; visible rows; presses, arrows and steps.
#include "gfx/scrollBar.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "gfx/drawPass.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t repeatMs = 300;
constexpr int partSheet = 4;
constexpr int arrowCell = 22;
constexpr int thumbEndCell = 23;
constexpr int thumbMiddleCell = 30;
constexpr float minimumThumb = 8.0f;
// The thumb stands at the end of the track within this distance of it.
constexpr float endTolerance = 0.1f;
// A point that lies on no part, for the repeat check of every layout.
constexpr int nowhere = -100000;

// The integer part of a row position; a restored offset far off the track stays in range.
int wholeRows(float rows) { return int(std::clamp(rows, -1.0e9f, 1.0e9f)); }

}  // namespace

// ---- Parts ---------------------------------------------------------------------------------

scrollBox::scrollBox(int x, float bottom, int kind, float height) : x(x), bottom(bottom), kind(kind), height(height) {}

void scrollBox::place(int newX, float newBottom, float newHeight)
{
    if (newX != -1) x = newX;
    if (newBottom != -1) bottom = newBottom;
    if (newHeight != -1) height = newHeight;
}

void scrollBox::draw(int pass, int windowHeight) const
{
    if (pass != drawPass::topSprites) return;
    // Window y of the box's lower edge, on a whole pixel: the sheets are filtered, so a cell
    // drawn between pixels would take colour from its neighbours on the sheet.
    const float base = std::round(float(windowHeight) - bottom);
    if (kind == upArrow) {
        drawSprite(partSheet, arrowCell, float(x), base + 16, 16, true, false, true);
    } else if (kind == downArrow) {
        drawSprite(partSheet, arrowCell, float(x), base + 14, 16);
    } else {
        const float top = std::round(base + height);
        drawSprite(partSheet, thumbEndCell, float(x), top, 16);
        const int copies = int(height) - 7;
        drawRepeatedRow(partSheet, thumbMiddleCell, 16, float(x), top - 4, copies, 1);
        drawSprite(partSheet, thumbEndCell, float(x), base + 15, 16, true, false, true);
    }
}

bool scrollBox::hitTest(int px, float offsetFromTop) const
{
    return x < px && px < x + 15 && bottom - height < offsetFromTop && offsetFromTop < bottom;
}

// ---- Layout and drawing --------------------------------------------------------------------

scrollBar::scrollBar(int x, int y, int reserve, int rowHeight, int rowCount, int width)
    : x(x), y(y), width(width), arrowSize(width), reserve(reserve), rowHeight(rowHeight), rowCount(rowCount)
{
}

const scrollBox* scrollBar::part(int kind) const
{
    if (kind == scrollBox::upArrow) return upBox.get();
    if (kind == scrollBox::downArrow) return downBox.get();
    return thumbBox.get();
}

void scrollBar::layout(int windowHeight, int mouseY, int startRowArg)
{
    const int available = fixedHeight > 0 ? fixedHeight : windowHeight - reserve;
    if (startRowArg != -1 && startRow == -1 && !startRowTaken) {
        startRow = startRowArg;
        startRowTaken = true;
    }
    shown = false;
    if (rowHeight <= 0) {
        // No row height: nothing to scroll by.
        visibleHeight = available;
        track = 0;
        return;
    }
    visibleHeight = available - available % rowHeight;
    laidOut = true;
    track = visibleHeight - 2 * arrowSize;
    if (visibleHeight >= rowHeight * rowCount) return;
    // No room for a track: the bar cannot be drawn or moved.
    if (track < 1) return;
    ratio = float(visibleHeight) / float(track);
    shown = true;
    const float fraction = float(track) / (float(rowCount) * float(rowHeight));
    const float naturalThumb = fraction * float(track) * ratio;
    thumbLength = std::max(minimumThumb, naturalThumb);
    // A thumb lengthened to its minimum travels that much less; the rows share what is left,
    // so that the last rows of a long list are not beyond the thumb's reach.
    const float travel = float(track) - float(track) * fraction;
    const float lengthened = thumbLength - naturalThumb;
    step = (travel - lengthened > 1.0f ? travel - lengthened : travel) / float(rowCount - visibleRows());
    if (startRow != -1) {
        scrollToRow(startRow);
        startRow = -1;
    }
    if (dragging && !commitPending) drag = float(mouseY - dragStartY);
    // The thumb can neither rise above the track nor sink below it.
    if (drag + offset > 0) drag = -offset;
    if (drag + offset - thumbLength < -float(track)) drag = thumbLength - float(track) - offset;
    atEnd = thumbLength - float(track) + endTolerance >= drag + offset;

    const float thumbBottom = float(y) + thumbLength - drag - offset;
    if (!upBox) {
        upBox = std::make_unique<scrollBox>(x, float(y), scrollBox::upArrow, float(arrowSize));
        downBox = std::make_unique<scrollBox>(x, float(y + visibleHeight - arrowSize), scrollBox::downArrow,
                                              float(arrowSize));
        thumbBox = std::make_unique<scrollBox>(x, thumbBottom, scrollBox::thumb, thumbLength);
    } else {
        upBox->place(x, float(y), float(arrowSize));
        downBox->place(x, float(y + visibleHeight - arrowSize), float(arrowSize));
        thumbBox->place(x, thumbBottom, thumbLength);
        stepOneRow(nowhere, nowhere, windowHeight, false, false);
    }
}

void scrollBar::draw(int pass, int windowHeight, int mouseY, int startRowArg)
{
    layout(windowHeight, mouseY, startRowArg);
    if (!shown) return;
    if (pass == drawPass::fill) {
        // Inside the frame's quads.
        const float top = float(windowHeight - y);
        const float bottom = top - float(track);
        glVertex3f(float(x), top, trackDepth);
        glVertex3f(float(x + width), top, trackDepth);
        glVertex3f(float(x + width), bottom, trackDepth);
        glVertex3f(float(x), bottom, trackDepth);
    }
    if (commitPending) commitDrag();
    if (pass == drawPass::topSprites) {
        thumbBox->draw(pass, windowHeight);
        upBox->draw(pass, windowHeight);
        downBox->draw(pass, windowHeight);
    }
}

void scrollBar::commitDrag()
{
    dragging = false;
    offset += drag;
    drag = 0.0f;
    commitPending = false;
}

// ---- Visible rows --------------------------------------------------------------------------

int scrollBar::firstRowAt(float position) const
{
    const int lastFirst = std::max(0, rowCount - visibleRows());
    if (position >= float(track) - thumbLength - endTolerance) return lastFirst;
    if (!(step > 0.0f)) return 0;
    int first = wholeRows(position / step);
    first = std::min(first, lastFirst);
    return std::clamp(first, 0, rowCount);
}

int scrollBar::getFirstVisibleRow() const
{
    if (!shown) return 0;
    return firstRowAt(-(drag + offset));
}

int scrollBar::getLastVisibleRow() const
{
    if (!shown) {
        // Before the first layout nothing is known of the space: every row counts as shown.
        if (!laidOut) return rowCount - 1;
        const int fitting = rowHeight > 0 ? std::max(0, visibleRows()) : rowCount;
        return std::min(rowCount, fitting) - 1;
    }
    const float position = -(drag + offset);
    if (position >= float(track) - thumbLength - endTolerance) return rowCount - 1;
    if (!(step > 0.0f)) return std::min(visibleRows(), rowCount) - 1;
    const int last = wholeRows(position / step + float(visibleRows()) - 1.0f);
    return std::min(last, rowCount - 1);
}

// ---- Presses, arrows and steps -------------------------------------------------------------

int scrollBar::press(int px, int py, int windowHeight)
{
    if (!shown || !upBox) return -1;
    if (commitPending) commitDrag();
    const float thumbTop = float(windowHeight - y) + drag + offset;
    const float thumbBottom = thumbTop - thumbLength;
    if (x <= px && px <= x + width && thumbBottom - 2 < float(py) && float(py) < thumbTop + 2) {
        dragging = true;
        dragStartY = py;
        return 2;
    }
    return stepOneRow(px, py, windowHeight, false, false);
}

void scrollBar::release()
{
    upRepeat = false;
    downRepeat = false;
    if (dragging) commitPending = true;
}

bool scrollBar::repeatDue(bool active)
{
    if (!active) return false;
    const uint32_t now = platform::milliseconds();
    if (now - lastRepeat <= repeatMs) return false;
    lastRepeat = now;
    return true;
}

int scrollBar::stepOneRow(int px, int py, int windowHeight, bool forceUp, bool forceDown)
{
    if (!shown || track < 1 || !upBox) return -1;
    const float offsetFromTop = float(windowHeight - py);
    int result = -1;
    const bool onUp = upBox->hitTest(px, offsetFromTop);
    if (repeatDue(upRepeat) || onUp || forceUp) {
        if (onUp && !forceUp && !upRepeat) {
            upRepeat = true;
            lastRepeat = platform::milliseconds();
        }
        if (stepRow(true)) commitPending = true;
        result = 1;
    }
    const bool onDown = downBox->hitTest(px, offsetFromTop);
    if (repeatDue(downRepeat) || onDown || forceDown) {
        if (onDown && !forceDown && !downRepeat) {
            downRepeat = true;
            lastRepeat = platform::milliseconds();
        }
        if (stepRow(false)) commitPending = true;
        result = 1;
    }
    return result;
}

bool scrollBar::stepRow(bool up)
{
    const float position = -(drag + offset);
    const int first = firstRowAt(position);
    const int lastFirst = std::max(0, rowCount - visibleRows());
    if (up ? first <= 0 : first >= lastFirst) return false;
    const int target = up ? first - 1 : first + 1;
    // The middle of the target row's stretch of the track, kept on the track. Going up, the
    // position also stays short of the end, where the last rows are shown whatever it is; a row
    // the thumb cannot reach on its own (just before the end) is passed over.
    const float endPosition = std::max(0.0f, float(track) - thumbLength);
    const float highest = up && target < lastFirst ? std::max(0.0f, endPosition - 2 * endTolerance) : endPosition;
    float moved = std::clamp((float(target) + 0.5f) * step, 0.0f, highest);
    // The first and the last row put the thumb against the end of the track.
    if (target == 0) moved = 0.0f;
    if (target == lastFirst) moved = endPosition;
    drag = -moved - offset;
    return true;
}

void scrollBar::scrollOneRow(bool up, int windowHeight)
{
    stepOneRow(nowhere, nowhere, windowHeight, up, !up);
    commitDrag();
    atEnd = thumbLength - float(track) + endTolerance >= offset;
}

void scrollBar::scrollToRow(int row)
{
    offset = (float(visibleRows()) - 1.0f - float(row)) * step - step * ratio * 0.5f;
}
