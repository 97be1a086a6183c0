// Sections: bar graph; line graph (rows and their values, drawing); pie chart; progress bar.
#include "gfx/charts.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameText.h"
#include "model/listSorting.h"
#include "model/smallRecords.h"

namespace {

constexpr int labelFont = 8;
// Bars taller than this are cut to it: 1 << 20 pixels (1048576) is far beyond any window.
constexpr int64_t tallestBar = 1 << 20;  // pixels
// The first bar starts 10 pixels in from x and each next one 25 to the right, so 20-pixel bars
// leave 5-pixel gaps.
constexpr int barInset = 10, barWidth = 20, barSpacing = 25;  // pixels

// The key of a sort by the entries' first number, smallest first.
constexpr int32_t byFirstNumber = 1;

// Returns the tail of the chain, or null for an empty chain.
rfc_liste* lastEntry(rfc_liste* head)
{
    while (head && head->next) head = head->next;
    return head;
}

}  // namespace

// ---- Bar graph -----------------------------------------------------------------------------

barGraph::barGraph() = default;

barGraph::~barGraph() { freeRfcListe(values); }

void barGraph::setBounds(int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    // Integer halving, so a height of 101 gives 50; draw puts the zero line here.
    halfHeight = height / 2;
}

// The entry keeps the key as its first number and the value as its second, which draw reads back.
void barGraph::addValue(int key, int value)
{
    rfc_liste* entry = newListEntry(key, value, 0);
    appendToChain(values, lastValue, entry);
    // Widening before the absolute value keeps INT_MIN from overflowing; negative values count
    // towards the scale as well as positive ones.
    const int64_t magnitude = std::llabs(int64_t(value));
    if (magnitude > largestValue) largestValue = magnitude;
}

void barGraph::fitScale(bool sort)
{
    if (sort) {
        values = sortListEntries(values, byFirstNumber);
        // Sorting reorders the chain, so the tail handed to appendToChain is found again.
        lastValue = lastEntry(values);
    }
    int count = 0;
    for (const rfc_liste* e = values; e; e = e->next) ++count;
    // Bars needing barInset + barWidth for the first and barSpacing for each next: a width of 240
    // gives (240 - 30) / 25 + 1 = 9; below 30 none fit.
    const int fitting = width >= barInset + barWidth ? (width - barInset - barWidth) / barSpacing + 1 : 0;
    // With 12 values and 9 fitting, the first 3 are left out.
    hiddenCount = std::max(0, count - fitting);
    const int b = height / 2;
    // With half the height at 2 or less, scale stays as it is. Otherwise, with scale 10, largest
    // value 30 and height 200 (b 100): 98 < 300 gives 5, 98 < 150 gives 2, and 98 < 60 fails, so
    // scale stays 2.
    if (b <= 2) return;
    while (b - 2 < int64_t(scale) * largestValue && scale > 1) scale /= 2;
}

void barGraph::draw(int pass, int windowHeight) const
{
    // Bottom-up window y of the zero line: with H 600, y 100 and height 200 it is 400.
    const int zero = windowHeight - y - halfHeight;
    // Only the two end vertices are emitted here; no glBegin is issued in this method.
    if (pass == drawPass::lines) {
        glVertex2f(float(x), float(zero));
        glVertex2f(float(x + width), float(zero));
    }
    if (pass != drawPass::gradients) return;
    const rfc_liste* e = values;
    // Skips the hidden values at the front, so the last ones are drawn.
    for (int n = 0; e && n < hiddenCount; ++n) e = e->next;
    for (int barX = x + barInset; e; e = e->next, barX += barSpacing) {
        const int64_t value = e->getNumber(2);
        // A bar far taller than any window is cut, so that its height stays an int.
        const int h = int(std::min<int64_t>(std::llabs(value) * scale, tallestBar));
        // Positive bars rise from one pixel below the zero line; negative ones hang down from it.
        // A zero value gets a 3-pixel mark only while zeroMarkers is set. For example, value 30 at
        // scale 2 gives h 60.
        if (value > 0)
            drawButtonBox(pass, barX, barWidth, zero - 1, h, true, false, nullptr, false, false, false);
        else if (value < 0)
            drawButtonBox(pass, barX, barWidth, zero - h, h, false, false, nullptr, false, false, false);
        else if (zeroMarkers)
            drawButtonBox(pass, barX, barWidth, zero - 2, 3, false, true, nullptr, false, false, false);
    }
}

// ---- Line graph: rows and their values -----------------------------------------------------

lineGraph::lineGraph() = default;

lineGraph::~lineGraph() { freeRfcListe(points); }

void lineGraph::setBounds(int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

void lineGraph::setSpacing(int columns, int rows)
{
    columnSpacing = columns;
    rowSpacing = rows;
    // valueToY depends on rowSpacing, so the cached point offsets must be worked out again.
    offsetsValid = false;
}

void lineGraph::hideAxisLabels()
{
    labels = false;
    leftMargin = 0;
    // With the margins zeroed, the grid spans the whole width.
    rightMargin = 0;
}

// A point's y value is kept in two numbers of its entry: the low and the high 32 bits.
namespace {
int64_t pointY(const rfc_liste* e)
{
    // Each half is cast to uint32 before widening, so the low half's sign does not spread into the
    // high half; -1 stored as halves -1 and -1 comes back as -1.
    return int64_t(uint64_t(uint32_t(e->getNumber(2))) | (uint64_t(uint32_t(e->getNumber(3))) << 32));
}
}  // namespace

void lineGraph::addPoint(int xValue, int64_t yValue)
{
    rfc_liste* entry = newListEntry(xValue, int32_t(uint32_t(uint64_t(yValue))), int32_t(uint32_t(uint64_t(yValue) >> 32)));
    appendToChain(points, lastPoint, entry);
    // New points need offsets too, so the cache is marked stale.
    offsetsValid = false;
}

void lineGraph::continueColumnsTo(int last)
{
    continued = true;
    lastColumnValue = last;
}

namespace {

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least the step.
int64_t evenStep(int64_t step)
{
    // Steps of 1 or less, including a zero range, give 1.
    if (step <= 1) return 1;
    for (int64_t power = 1;; power *= 10) {
        for (const int64_t tenths : {10, 20, 25, 50})
            if (power * tenths / 10 >= step && (power > 1 || tenths != 25)) return power * tenths / 10;
        // A step that no candidate reaches before the powers grow this large comes back unrounded.
        if (power > INT64_MAX / 100) return step;
    }
}

// The largest multiple of the step at or below the value.
int64_t multipleBelow(int64_t value, int64_t step)
{
    const int64_t q = value / step;
    // Division truncates towards zero, so a negative value that is not a multiple takes one step
    // lower: -7 with step 5 gives -10, while 7 gives 5.
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

}  // namespace

void lineGraph::prepare(bool sort)
{
    // Height 160 with rowSpacing 16 gives 10 rows.
    rowCount = rowSpacing > 0 ? int(double(height) / rowSpacing) : 0;
    // Width 300 less the margins 62 + 2 leaves 236; at spacing 20 that is 11 gaps, so 12 column
    // lines.
    columnCount = columnSpacing > 0 ? int(double(width - leftMargin - rightMargin) / columnSpacing) + 1 : 0;
    // Every point widens the ranges; the order of points does not matter here, so this runs before
    // any sort.
    for (const rfc_liste* e = points; e; e = e->next) {
        const int px = e->getNumber(1);
        const int64_t py = pointY(e);
        if (px < xMinimum) xMinimum = px;
        if (px > xMaximum) xMaximum = px;
        if (py < yMinimum) yMinimum = py;
        if (py > yMaximum) yMaximum = py;
    }
    if (sort) {
        points = sortListEntries(points, byFirstNumber);
        lastPoint = lastEntry(points);
    }
    pointCount = 0;
    for (const rfc_liste* e = points; e; e = e->next) ++pointCount;
    // Taken after the sort, so it is the largest x when sorted; 0 for no points.
    lastX = lastPoint ? lastPoint->getNumber(1) : 0;
    // The range over every row line but one (rounded up, so the highest value stays below the
    // top line), on an even step from a multiple of it.
    const int64_t range = yMaximum - yMinimum;
    const int divisor = rowCount > 2 ? rowCount - 2 : 1;
    // Range 1000 with 10 rows gives divisor 8 and 125, which evenStep lifts to 200. A yMinimum of
    // -300 then gives base -400, so the rows read -400, -200, 0 and on.
    rowStep = evenStep(range / divisor + (range % divisor != 0 ? 1 : 0));
    rowBase = multipleBelow(yMinimum, rowStep);
    // New row values move every point, so the cached offsets are dropped.
    offsetsValid = false;
}

int lineGraph::getColumnValue(int n) const
{
    if (n < 0) return 0;
    // Past the points, the count goes on from the last x: with 5 points ending at x 30, column 7
    // reads 33, provided the continuation reaches 33.
    if (n >= pointCount) return hasColumnLabel(n) ? lastX + (n - pointCount + 1) : 0;
    const rfc_liste* e = points;
    for (int i = 0; e && i < n; ++i) e = e->next;
    return e ? e->getNumber(1) : 0;
}

bool lineGraph::hasColumnLabel(int n) const
{
    if (n < 0) return false;
    if (n < pointCount) return true;
    // The sum is taken in 64 bits, so a large lastX cannot overflow in the comparison.
    return continued && pointCount > 0 && int64_t(lastX) + (n - pointCount + 1) <= lastColumnValue;
}

int lineGraph::getColumnX(int n) const { return x + leftMargin + n * columnSpacing; }

int64_t lineGraph::getRowValue(int n) const
{
    // When the range spans no more values than there are rows, the rows count up by one from the
    // lowest value instead of using the even step.
    if (yMaximum - yMinimum <= rowCount) return yMinimum + n;
    return rowBase + n * rowStep;
}

int lineGraph::valueToY(int64_t v) const
{
    for (int i = 0; i <= rowCount; ++i) {
        const int64_t low = getRowValue(i);
        // Offset of row line i below the window top; row 0 is the graph's bottom edge at y +
        // height.
        const int lineY = y + height - i * rowSpacing;
        if (v == low) return lineY;
        const int64_t high = getRowValue(i + 1);
        // Linear interpolation between two lines: low 0, high 200, v 50 and spacing 16 give 4
        // pixels above line i.
        if (low < v && v < high) return int(double(lineY) - double(rowSpacing) * double(v - low) / double(high - low));
    }
    // Values below the bottom line or above the top one fall through to 0.
    return 0;
}

// ---- Line graph: drawing -------------------------------------------------------------------

void lineGraph::draw(int pass, int H) const
{
    // Bottom-up window y of the graph's top edge.
    const int top = H - y;
    const int left = x + leftMargin;
    if (pass == drawPass::lines) {
        drawRowLines(rowCount, float(left), float(width - leftMargin - rightMargin), float(top), float(rowSpacing),
                     false);
        drawColumnLines(columnCount, float(left), float(top), float(height), float(columnSpacing), false);
    }
    if (pass == drawPass::text && labels) {
        const rfc_liste* e = points;
        // Column labels follow the points in order, and then the continued counts once the points
        // run out.
        for (int i = 0; i < columnCount; ++i) {
            if (e)
                drawNumberCentered(e->getNumber(1), 0, top - height - 15, labelFont, left + i * columnSpacing);
            else if (hasColumnLabel(i))
                drawNumberCentered(getColumnValue(i), 0, top - height - 15, labelFont, left + i * columnSpacing);
            if (e) e = e->next;
        }
        for (int i = 0; i < rowCount; ++i)
            drawNumberRight(getRowValue(i), left - 5, top - height + i * rowSpacing, labelFont, true);
    }
    if (pass == drawPass::overlayLines && points) {
        // offsetsValid and pointOffsets are mutable, so this const draw can fill the cache.
        if (!offsetsValid) {
            pointOffsets.clear();
            for (const rfc_liste* e = points; e; e = e->next) pointOffsets.push_back(valueToY(pointY(e)));
            offsetsValid = true;
        }
        // Saves the current colour, which the green line overwrites.
        glPushAttrib(GL_CURRENT_BIT);
        glColor3f(100 / 255.0f, 200 / 255.0f, 100 / 255.0f);
        // All segments in one draw: a change of line state between them would cost a draw each.
        glLineWidth(2.0f);
        glEnable(GL_LINE_SMOOTH);
        glBegin(GL_LINES);
        for (size_t i = 0; i + 1 < pointOffsets.size(); ++i) {
            // The offsets are taken below the window top, so H minus the offset gives the
            // bottom-up y.
            glVertex2f(float(getColumnX(int(i))), float(H - pointOffsets[i]));
            glVertex2f(float(getColumnX(int(i) + 1)), float(H - pointOffsets[i + 1]));
        }
        glEnd();
        // Line width and smoothing are not saved by GL_CURRENT_BIT, so they are reset by hand.
        glLineWidth(1.0f);
        glDisable(GL_LINE_SMOOTH);
        glPopAttrib();
    }
}

// ---- Pie chart -----------------------------------------------------------------------------

namespace {

constexpr float pi = 3.14159f;
// Each slice has 50 rim vertices, that is 49 segments, however wide its angle.
constexpr int rimPoints = 50;

// Factors below 1 darken the slice colour: 0.85 for the wall and 0.75 for the cut faces.
void sliceColour(const chartElement& s, float factor)
{
    glColor3f(s.red / 255.0f * factor, s.green / 255.0f * factor, s.blue / 255.0f * factor);
}

}  // namespace

chartElement::chartElement() = default;
chartElement::~chartElement() = default;

pieChart::pieChart() = default;

pieChart::~pieChart() { freeList(slices); }

void pieChart::addSlice(int percent, int red, int green, int blue)
{
    if (percent == 0) return;
    auto* slice = new chartElement();
    // The angle is truncated: 25 percent gives 90 degrees, and 33 gives 118.
    slice->angle = int(percent * 0.01 * 360);
    // Takes sliceHeight as it stands when the slice is added.
    slice->height = sliceHeight;
    slice->red = red;
    slice->green = green;
    slice->blue = blue;
    // appendToList returns the head of the list, which is cast back to a slice.
    slices = static_cast<chartElement*>(appendToList(slices, slice));
}

void pieChart::draw(int x, int y, int radius, int thickness) const
{
    // Saves the colour, which the slices change.
    glPushAttrib(GL_CURRENT_BIT);
    glPushMatrix();
    glTranslatef(float(x), float(y), 80.0f);
    // The pie is tilted about the x axis and then the y axis; the push and pop restore the
    // caller's matrix.
    glRotatef(33.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(39.0f, 0.0f, 1.0f, 0.0f);
    drawSlices(radius, thickness);
    glPopMatrix();
    glPopAttrib();
}

void pieChart::drawSlices(int radius, int thickness) const
{
    // A first pass finds the tallest slice, because each thickness is scaled against it.
    int tallest = 0;
    for (const qvBaseObject* o = slices; o; o = o->next) {
        const auto* s = static_cast<const chartElement*>(o);
        if (s->height > tallest) tallest = s->height;
    }
    int start = 0;
    for (const qvBaseObject* o = slices; o; o = o->next) {
        const auto& s = *static_cast<const chartElement*>(o);
        // With heights 100 and 50 and a thickness of 20, the slices get 20 and 10. The guard keeps
        // all-zero heights from dividing by zero.
        const float t = float(thickness) * float(s.height) / float(tallest != 0 ? tallest : 1);
        drawSlice(radius, thickness, start, start + s.angle, t, s);
        start += s.angle;
    }
}

void pieChart::drawSlice(int radius, int thickness, int start, int end, float sliceThickness,
                         const chartElement& slice) const
{
    sliceColour(slice, 1.0f);
    const float a0 = float(start) * pi / 180.0f;
    const float a1 = float(end) * pi / 180.0f;
    const float step = (a1 - a0) / float(rimPoints - 1);
    // Every slice shares the same bottom, centred on the pie's middle, so lower slices differ only
    // in their top.
    const float bottom = -float(thickness) / 2.0f;
    const float top = bottom + sliceThickness;
    drawFan(radius, rimPoints, a0, step, bottom, slice);
    drawFan(radius, rimPoints, a0, step, top, slice);
    sliceColour(slice, 0.85f);
    // The wall and the cut faces are darker than the lids, which gives the pie its shading.
    drawWall(radius, rimPoints, a0, step, bottom, top);
    sliceColour(slice, 0.75f);
    drawCutFace(radius, a0, bottom, top);
    drawCutFace(radius, a1, bottom, top);
}

void pieChart::drawFan(int radius, int points, float a0, float step, float h, const chartElement& slice) const
{
    // A fan rather than one polygon: a slice wider than half the pie is not convex.
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, h, 0.0f);
    for (int i = 0; i < points; ++i) {
        // The middle of the rim is the brightest.
        const int k = i <= points / 2 ? i : points - i;
        const float lift = float(k) / 300.0f;
        glColor3f(slice.red / 255.0f + lift, slice.green / 255.0f + lift, slice.blue / 255.0f + lift);
        const float a = a0 + float(i) * step;
        // Height runs along y; the rim lies in the x-z plane.
        glVertex3f(float(radius) * std::cos(a), h, float(radius) * std::sin(a));
    }
    glEnd();
}

void pieChart::drawWall(int radius, int points, float a0, float step, float h0, float h1) const
{
    const float r = float(radius);
    glBegin(GL_QUADS);
    // One quad between each pair of neighbouring rim points, spanning bottom to top.
    for (int i = 0; i + 1 < points; ++i) {
        const float a = a0 + float(i) * step;
        const float b = a + step;
        glVertex3f(r * std::cos(a), h0, r * std::sin(a));
        glVertex3f(r * std::cos(b), h0, r * std::sin(b));
        glVertex3f(r * std::cos(b), h1, r * std::sin(b));
        glVertex3f(r * std::cos(a), h1, r * std::sin(a));
    }
    glEnd();
}

void pieChart::drawCutFace(int radius, float a, float h0, float h1) const
{
    const float r = float(radius);
    glBegin(GL_POLYGON);
    // A rectangle from the centre axis out to the rim at angle a, closing the slice's side.
    glVertex3f(0.0f, h0, 0.0f);
    glVertex3f(r * std::cos(a), h0, r * std::sin(a));
    glVertex3f(r * std::cos(a), h1, r * std::sin(a));
    glVertex3f(0.0f, h1, 0.0f);
    glEnd();
}

// ---- Progress bar --------------------------------------------------------------------------

namespace {

constexpr int barSheet = 5;
// The percentage's grey: dark enough to read on the empty bar's light grey and the filled green.
constexpr float progressTextGrey = 0.08f;

// A column of two 16-pixel cells, cell on top of cell + 8.
void barColumn(int cell, int x, int top) { drawSpriteRun(barSheet, cell, 2, float(x), float(top), 16, 0, -16, 0, 0, 8); }

}  // namespace

progressBar::progressBar(int x, int y, int width) : x(x), y(y), width(width) {}

progressBar::~progressBar() = default;

void progressBar::setPosition(int newX, int newY)
{
    x = newX;
    // A y of -9999 keeps the old y.
    if (newY != -9999) y = newY;
}

void progressBar::advance(int n)
{
    count += n;
    // highest keeps the bar from shrinking when setCount lowers the count.
    if (count > highest) highest = count;
    const int before = percent;
    // Reaching total fills the bar to width - 1 and shows 100; a total of 0 counts as reached at
    // once.
    if (highest >= total) {
        filled = float(width - 1);
        percent = 100;
    } else if (total > 0 && width > 0) {
        // Width 300, total 50 and highest 10 give filled 60 and 20 percent.
        filled = float(highest) * (float(width) / float(total));
        percent = int(filled / float(width) * 100.0f);
    }
    // The text is rebuilt only when the percentage changes.
    if (percent != before) percentText = " " + std::to_string(percent) + " % complete ";
}

void progressBar::draw(int pass, int windowHeight, int) const
{
    if (pass == drawPass::sprites) {
        const int top = windowHeight - y + 27;
        // The left cap shows the filled cell once a pixel is filled.
        barColumn(filled >= 1.0f ? 48 : 51, x, top);
        // n is how far the fill reaches past the left 16-pixel cap, less one pixel: filled 60
        // gives 45.
        int n = int(filled - 15.0f);
        if (n < 0) n = 0;
        const int filledColumns = std::min(n, width - 32);
        drawRepeatedColumn(barSheet, 49, 16, 2, float(x + 16), float(top), filledColumns, 1);
        // Empty columns fill the rest between the caps: width 300 and n 45 give 223.
        drawRepeatedColumn(barSheet, 52, 16, 2, float(x + 16 + n), float(top), width - 32 - n, 1);
        // The right cap turns to filled only once filled reaches width - 1.
        barColumn(float(width - 1) > filled ? 53 : 50, x + width - 16, top);
    }
    if (pass == drawPass::colourText) {
        glColor4f(progressTextGrey, progressTextGrey, progressTextGrey, 1.0f);
        drawTextCentered(percentText.c_str(), width, windowHeight - y + 8, 3, x);
        // The colour goes back to opaque white for whatever is drawn next.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
}
