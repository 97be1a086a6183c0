// Sections: display box (rows, hover and hits); tab strip; number select box; option list;
// form rows.
#include "gfx/displayBox.h"

#include <GL/gl.h>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/inputEditor.h"
#include "gfx/numberEditor.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"

namespace {

// Gradient colours, bottom then top.
struct gradient {
    // Used as green for a chosen cell or row, yellow for one under the mouse, and red otherwise.
    int bottom[3], top[3];
};
constexpr gradient greenCell = {{8, 103, 21}, {95, 180, 68}};
constexpr gradient yellowCell = {{210, 163, 0}, {250, 242, 0}};
constexpr gradient redCell = {{153, 4, 7}, {210, 24, 0}};

// Unpacks the two colours for drawGradientBox, with the caption drawn on the gradient when it is
// not null.
void drawGradient(int pass, int x, int width, int y, int height, const gradient& g, const char* caption)
{
    drawGradientBox(pass, x, width, y, height, g.bottom[0], g.bottom[1], g.bottom[2], g.top[0], g.top[1], g.top[2],
                    caption, false, false);
}

// The outline of an option row's level mark k that is not reached, on sheet 1: cells 61 down to 56
// for marks 1-6; mark 0 has cell 42, as cell 62 is the match report's event icon.
constexpr int emptyLevelMarkCell(int k) { return k == 0 ? 42 : 62 - k; }

// The sprite sheet that the tab strip's columns and boundaries come from.
constexpr int tabSheet = 14;
constexpr int tabFont = 2;
// Font for the captions of the number select box, the option list and the form rows.
constexpr int captionFont = 3;

// A column of two 16-pixel cells of the tab sheet, cell on top of cell + 8.
void tabColumn(int cell, int x, int top) { drawSpriteRun(tabSheet, cell, 2, float(x), float(top), 16, 0, -16, 0, 0, 8); }

// The 2-pixel boundary between two tabs: four 8-pixel cells one below the other.
void tabBoundary(int cell, int x, int top) { drawSpriteRun(tabSheet, cell, 4, float(x), float(top), 8, 0, -8, 0, 0, 16); }

}  // namespace

// ---- Display box ---------------------------------------------------------------------------

displayBox::displayBox() = default;
displayBox::~displayBox() = default;

// rowLines and rowHeight are passed on to drawPanel. rowHeight also spaces the row helpers below.
void displayBox::setLayout(int newX, int newY, int newWidth, int newHeight, int lines, int newRowHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    rowLines = lines;
    rowHeight = newRowHeight;
}

// A null text keeps whatever title was set before, but the indent is always replaced.
void displayBox::setTitle(const char* text, int indent)
{
    if (text) {
        title = text;
        hasTitle = true;
    }
    titleIndent = indent;
}

// A -1 in either argument stops draw from drawing the icon.
void displayBox::setIcon(int sheet, int cell)
{
    iconSheet = sheet;
    iconCell = cell;
}

// Window coordinates measured downward. For example, y 100, a rowOffset of 30 and rowHeight 20 put
// row 3 at 172.
int displayBox::getRowY(int n) const { return y + rowOffset + (n - 1) * rowHeight + 2; }

// Uses the window height stored by the latest draw, so row texts and hits need a draw first. With
// height 600, y 100, rowOffset 30 and rowHeight 20, row 1's baseline is 455 and its bottom, below,
// is 449.
int displayBox::rowBaseline(int n) const { return windowHeight - y - rowOffset - n * rowHeight + 5; }

int displayBox::rowBottom(int n) const { return windowHeight - y - rowOffset - n * rowHeight - 1; }

void displayBox::draw(int pass, int H)
{
    // Stored here for rowBaseline and rowBottom, which the drawing and hit helpers call later
    // without a window height.
    windowHeight = H;
    const char* shownTitle = hasTitle ? title.c_str() : nullptr;
    if (bannerStyle) {
        // In banner style the banner carries the title and the icon. The panel below is drawn
        // without a title, and the early return keeps the icon from being drawn twice.
        drawBannerTitle(pass, x, width, H - y - height + 20, height, shownTitle, iconSheet, iconCell);
        drawPanel(pass, x, width, H - y, height, rowLines, nullptr, rowHeight, titleIndent, false, -1, true);
        return;
    }
    drawPanel(pass, x, width, H - y, height, rowLines, shownTitle, rowHeight, titleIndent, hasTitle, -1, true);
    // The icon stands 34 pixels in from the right edge, 32 pixels above the box's top, in the last
    // sprite pass.
    if (pass == drawPass::topSprites && iconSheet != -1 && iconCell != -1)
        drawSprite(iconSheet, iconCell, float(x + width - 34), float(H - y + 32), 32);
}

int displayBox::valueX(int offset, int indent, bool rightAligned) const
{
    // A right-aligned value is measured from the right edge and ignores the indent. Otherwise the
    // offset is added to the indent.
    return rightAligned ? x + width - offset : x + indent + offset;
}

void displayBox::drawRowText(int n, const char* text, int font, int indent) const
{
    drawText(text, x + indent, rowBaseline(n), font);
}

void displayBox::drawRowPair(int n, const char* label, const char* value, int offset, int font, int indent,
                             bool rightAligned) const
{
    const int baseline = rowBaseline(n);
    drawText(label, x + indent, baseline, font);
    if (rightAligned)
        drawTextRight(value, valueX(offset, indent, true), baseline, font);
    else
        drawText(value, valueX(offset, indent, false), baseline, font);
}

void displayBox::drawRowNumber(int n, const char* label, int value, int offset, int font, int indent,
                               bool rightAligned) const
{
    const int baseline = rowBaseline(n);
    drawText(label, x + indent, baseline, font);
    if (rightAligned)
        drawNumberRight(value, valueX(offset, indent, true), baseline, font, true);
    else
        drawNumber(value, valueX(offset, indent, false), baseline, font, true);
}

void displayBox::drawRowTwoPart(int n, const char* label, const char* text1, const char* text2, int offset, int font,
                                int indent, bool rightAligned) const
{
    const int baseline = rowBaseline(n);
    drawText(label, x + indent, baseline, font);
    drawJoinedText(text1, text2, valueX(offset, indent, rightAligned), baseline, font, true, nullptr, nullptr,
                   rightAligned, 0);
}

void displayBox::drawRowTextNumber(int n, const char* label, const char* text, int value, int offset, int font,
                                   int indent, bool rightAligned) const
{
    const std::string number = formatNumber(value, false);
    drawRowTwoPart(n, label, text, number.c_str(), offset, font, indent, rightAligned);
}

void displayBox::drawRowPercent(int n, const char* label, int value, int offset, int font, int indent,
                                bool rightAligned) const
{
    const std::string number = formatNumber(value, false);
    drawRowTwoPart(n, label, number.c_str(), "%", offset, font, indent, rightAligned);
}

void displayBox::drawRowMoney(int pass, int n, const char* label, int64_t amount, int labelFont, int indent, bool thousands,
                              int offset, int position) const
{
    const int baseline = rowBaseline(n);
    // With position -1 the amount is right-aligned, offset pixels from the right edge. Any other
    // position places it from the indent, and the offset is then not used.
    if (position == -1)
        drawMoney(pass, amount, x + width - offset, baseline, 3, true, true, thousands);
    else
        drawMoney(pass, amount, x + indent + position, baseline, 3, true, false, thousands);
    // drawMoney receives every pass, but the label is drawn only in the text pass.
    if (pass == drawPass::text) drawText(label, x + indent, baseline, labelFont);
}

int displayBox::rowTextWidth(const char* text, int extra, int font) const
{
    // The 8 extra pixels give 4 on each side, matching the x + indent - 4 the highlights start at.
    return int(measureText(text, font)) + extra + 8;
}

void displayBox::highlightRowText(int px, int py, int n, int indent, const char* text, int extra, int font) const
{
    // A null text gets no highlight, and hitRowText reports a miss for it.
    if (!text) return;
    drawHoverHighlight(px, py, x + indent - 4, rowBottom(n), rowTextWidth(text, extra, font), rowHeight);
}

void displayBox::highlightRow(int px, int py, int n, int indent, int w) const
{
    drawHoverHighlight(px, py, x + indent - 4, rowBottom(n), rowWidth(indent, w) + 8, rowHeight);
}

bool displayBox::hitRowText(int px, int py, int n, int indent, const char* text, int extra, int font) const
{
    if (!text) return false;
    // Uses the same rectangle as highlightRowText, so what lights up under the mouse is what a
    // press hits.
    return isPointInRect(px, py, x + indent - 4, rowBottom(n), rowTextWidth(text, extra, font), rowHeight);
}

bool displayBox::hitRow(int px, int py, int n, int indent, int w) const
{
    // Uses the same rectangle as highlightRow.
    return isPointInRect(px, py, x + indent - 4, rowBottom(n), rowWidth(indent, w) + 8, rowHeight);
}

// ---- Tab strip -----------------------------------------------------------------------------

pageMenu::pageMenu() = default;
pageMenu::~pageMenu() { freeTabs(); }

void pageMenu::setPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void pageMenu::freeTabs()
{
    // Clearing both vectors leaves the count at 0.
    labels.clear();
    adjustments.clear();
}

void pageMenu::setTabCount(int n)
{
    freeTabs();
    // A negative count gives no tabs. New tabs have empty labels and no adjustment.
    if (n < 0) n = 0;
    labels.assign(size_t(n), std::string());
    adjustments.assign(size_t(n), 0);
}

void pageMenu::setTab(const char* label, int n, int adjustment)
{
    // An index outside the current count is ignored, and a null label is stored as empty.
    if (n < 0 || n >= getTabCount()) return;
    labels[size_t(n)] = label ? label : "";
    adjustments[size_t(n)] = adjustment;
}

const std::string& pageMenu::getLabel(int n) const
{
    // A static empty string, so a bad index still returns a reference that stays valid.
    static const std::string none;
    return n >= 0 && n < getTabCount() ? labels[size_t(n)] : none;
}

int pageMenu::getTabWidth(int n) const
{
    const int count = getTabCount();
    if (count == 0 || n < 0 || n >= count) return 0;
    // The last tab takes the remainder plus one. For example, width 500 and 3 tabs give 166, 166
    // and 500 - 332 + 1 = 169. Adjustments are added on top and not taken from other tabs.
    const int base = totalWidth / count;
    if (n < count - 1) return base + adjustments[size_t(n)];
    return totalWidth - base * (count - 1) + adjustments[size_t(n)] + 1;
}

int pageMenu::getTabX(int n) const
{
    int offset = 0;
    // An offset from x; an index past the end sums all the widths.
    for (int i = 0; i < n && i < getTabCount(); ++i) offset += getTabWidth(i);
    return offset;
}

bool pageMenu::tabHolds(int n, int px, int py, int windowHeight) const
{
    return isPointInRect(px, py, x + getTabX(n), windowHeight - y - 1, getTabWidth(n), height);
}

void pageMenu::hover(int px, int py, int windowHeight)
{
    // With overlapping tabs the last one wins here, while press below takes the first.
    hovered = noTab;
    for (int n = 0; n < getTabCount(); ++n)
        if (tabHolds(n, px, py, windowHeight)) hovered = n;
}

int pageMenu::press(int px, int py, int windowHeight) const
{
    for (int n = 0; n < getTabCount(); ++n)
        if (tabHolds(n, px, py, windowHeight)) return n;
    return noTab;
}

void pageMenu::draw(int pass, int windowHeight) const
{
    const int count = getTabCount();
    if (pass == drawPass::sprites) {
        // The strip is a 16-pixel end column, one-pixel middle columns, 2-pixel boundaries beside
        // lit tabs, and a 16-pixel end column.
        const int top = windowHeight - y + 24;
        tabColumn(isTabLit(0) ? 36 : 32, x, top);
        // A middle column at every pixel; neighbouring columns of one cell are drawn as one run.
        int runStart = 0, runLength = 0, runCell = 33;
        // Draws the pending run of one-pixel columns and starts a new empty one.
        auto endRun = [&] {
            drawRepeatedColumn(tabSheet, runCell, 16, 2, float(runStart), float(top), runLength, 1);
            runLength = 0;
        };
        int j = 0;
        // j counts middle pixels after the 16-pixel left end. The loop stops 32 short of
        // totalWidth, leaving room for both end columns.
        int i = 1;  // the next tab boundary
        // With a single tab this is -1 and never matches, so no boundary is drawn.
        int nextBoundary = count > 1 ? getTabX(1) : -1;
        while (j < totalWidth - 32) {
            int d = x + j + 16;
            // The boundary is reached when j + 18 equals the next tab's offset. For example,
            // widths 166 each put boundary 1 at j 148, drawn at x + 164.
            if (i < count && nextBoundary == j + 18) {
                // A boundary is drawn only next to a lit tab; its cell depends on which side is
                // lit. Otherwise the walk just moves on to the next tab.
                if (isTabLit(i - 1) || isTabLit(i)) {
                    endRun();
                    tabBoundary(isTabLit(i - 1) ? 133 : 132, d, top);
                    d += 2;
                    j += 2;
                }
                nextBoundary += getTabWidth(i);
                ++i;
            }
            // After the boundary step, i - 1 is the tab the current pixel belongs to.
            const int cell = isTabLit(i - 1) ? 37 : 33;
            // A run breaks on a change of cell, or on the 2-pixel gap a boundary leaves.
            if (runLength > 0 && (cell != runCell || d != runStart + runLength)) endRun();
            if (runLength == 0) {
                runStart = d;
                runCell = cell;
            }
            ++runLength;
            ++j;
        }
        endRun();
        tabColumn(isTabLit(count - 1) ? 38 : 35, x + j + 16, top);
    }
    if (pass == drawPass::colourText) {
        glPushAttrib(GL_CURRENT_BIT);
        int offset = 0;
        for (int n = 0; n < count; ++n) {
            // The lit tab's label is black and the others are white, 10 pixels in from each tab's
            // left edge.
            const float level = isTabLit(n) ? 0.0f : 1.0f;
            glColor4f(level, level, level, 1.0f);
            drawText(labels[size_t(n)].c_str(), x + offset + 10, windowHeight - y + 8, tabFont);
            offset += getTabWidth(n);
        }
        glPopAttrib();
    }
}

// ---- Number select box ---------------------------------------------------------------------

numberSelectBox::numberSelectBox() = default;
numberSelectBox::~numberSelectBox() = default;

void numberSelectBox::setLayout(int newX, int newY, int newWidth, int newHeight, int newFirst, int newLast)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    first = newFirst;
    last = newLast;
    // Centres the row of cells. For example, width 300, values 1 to 5 and a cellWidth of 40 give
    // (300 - 200) * 0.5 = 50.
    leftMargin = int((width - (last - first + 1) * cellWidth) * 0.5);
}

void numberSelectBox::setLabels(const char* newCaption, const char* left, const char* right)
{
    // Null arguments leave the earlier texts in place.
    if (newCaption) caption = newCaption;
    if (left) leftLabel = left;
    if (right) rightLabel = right;
}

void numberSelectBox::draw(int pass, int H, int px, int py) const
{
    const int top = H - y;
    if (pass == drawPass::fill) {
        // The caption strip 20 pixels above the box's top, then the body of the given height below
        // it.
        drawQuad(float(x), float(top), float(width + 1), 20, false);
        drawQuad(float(x), float(top + 20), float(width + 1), float(-height), false);
    }
    if (pass == drawPass::text) {
        drawText(caption.c_str(), x + 8, top + 6, captionFont);
        // The side labels stand 5 pixels outside the centred cells, 20 pixels below the top.
        drawTextRight(leftLabel.c_str(), x + leftMargin - 5, top - 20, captionFont);
        drawText(rightLabel.c_str(), x + width - leftMargin + 5, top - 20, captionFont);
    }
    for (int v = first, i = 0; v <= last; ++v, ++i) {
        const gradient& g = i == selected                                          ? greenCell
                            : isPointInRect(px, py, cellLeft(i), top - cellHeight, cellWidth, cellHeight) ? yellowCell
                                                                                   : redCell;
        // The drawn cell sits 4 pixels below its hit rectangle.
        drawGradient(pass, cellLeft(i), cellWidth, top - 30, cellHeight, g, nullptr);
        if (pass == drawPass::text) drawNumber(v, cellLeft(i) + 12, top - 24, 1, true);
    }
}

void numberSelectBox::click(int H, int px, int py)
{
    // The hit rectangle is the one draw uses for hovering. A press on no cell keeps the selection.
    for (int i = 0; i <= last - first; ++i)
        if (isPointInRect(px, py, cellLeft(i), H - y - cellHeight, cellWidth, cellHeight)) selected = i;
}

void numberSelectBox::setValue(int v)
{
    // A value outside first to last is ignored.
    if (first <= v && v <= last) selected = v - first;
}

int numberSelectBox::getValue() const
{
    // Gives -1 for a selection outside the current range.
    if (selected < 0 || selected > last - first) return -1;
    return first + selected;
}

// ---- Option list ---------------------------------------------------------------------------

qvSelectBox::qvSelectBox() = default;
qvSelectBox::~qvSelectBox() = default;

void qvSelectBox::setPosition(int newX, int newY, int newWidth)
{
    x = newX;
    y = newY;
    width = newWidth;
}

void qvSelectBox::setCaption(const char* text)
{
    hasCaption = text != nullptr;
    caption = text ? text : "";
}

void qvSelectBox::setItem(int i, const char* text, int key, int level)
{
    // An index outside the fixed row capacity is ignored.
    if (i < 0 || i >= rowCapacity) return;
    hasText[i] = text != nullptr;
    texts[i] = text ? text : "";
    keys[i] = key;
    // Each level has its own mark cell; there are seven.
    levels[i] = level < 0 ? 0 : level > maxLevel ? maxLevel : level;
}

bool qvSelectBox::isRowChecked(int i) const
{
    if (i < 0 || i >= rowCapacity) return false;
    // Multiple choice reads each row's tick; single choice reads the one selected row.
    return multipleChoice ? ticked[i] : i == selected;
}

bool qvSelectBox::isKeyChecked(int key) const
{
    // The first present row holding the key decides.
    for (int i = 0; i < rowCapacity; ++i)
        if (present(i) && keys[i] == key) return isRowChecked(i);
    return false;
}

void qvSelectBox::selectKey(int key)
{
    // Every present row with the key is tested, so the last one becomes selected. Ticks are not
    // touched.
    for (int i = 0; i < rowCapacity; ++i)
        if (present(i) && keys[i] == key) selected = i;
}

void qvSelectBox::setChecked(int key, bool flag)
{
    // Every present row with the key gets the flag.
    for (int i = 0; i < rowCapacity; ++i)
        if (present(i) && keys[i] == key) ticked[i] = flag;
}

void qvSelectBox::click(int H, int px, int py)
{
    for (int i = 0; i < rowCapacity; ++i) {
        if (!present(i) || !isPointInRect(px, py, x, rowBottom(i, H), width, rowHeight)) continue;
        // A toggle records its row, so draw shows the new green or red instead of the yellow hover
        // while the mouse stays on it.
        if (multipleChoice) {
            ticked[i] = !ticked[i];
            lastToggled = i;
        } else {
            selected = i;
        }
    }
}

void qvSelectBox::draw(int pass, int H, int px, int py)
{
    for (int i = 0; i < rowCapacity; ++i) {
        if (!present(i)) continue;
        const bool checked = isRowChecked(i);
        const bool inside = isPointInRect(px, py, x, rowBottom(i, H), width, rowHeight);
        const gradient* g = checked ? &greenCell : &redCell;
        // The yellow hover is held back while a toggled row waits for the mouse to leave, and on
        // the chosen row of a single-choice list.
        if (inside && lastToggled == -1 && !(checked && !multipleChoice)) g = &yellowCell;
        // A just-toggled row keeps its new colour until the mouse leaves it.
        if (!inside && i == lastToggled) lastToggled = -1;
        drawGradient(pass, x, width, rowBottom(i, H), rowHeight, *g, texts[i].c_str());
    }
    const int top = H - y;
    // The caption strip is 20 pixels high above the top, outlined one pixel lower, with its text 6
    // pixels above the top.
    if (hasCaption) {
        if (pass == drawPass::fill) {
            drawQuad(float(x), float(top), float(width), 20, false);
            drawQuad(float(x), float(top), float(width), 20, false);
        }
        if (pass == drawPass::lines) addRectOutline(float(x), float(top - 1), float(width), 20);
        if (pass == drawPass::text) drawText(caption.c_str(), x + 8, top + 6, captionFont);
    }
    // Level marks are drawn only when switched on, in two passes: filled bars in gradients and
    // outlines in topSprites.
    if (!levelMarks || (pass != drawPass::gradients && pass != drawPass::topSprites)) return;
    for (int j = 0; j < rowCapacity; ++j) {
        if (!present(j)) continue;
        // Rows are 20 pixels apart here whatever the row height.
        const int rowTop = top - 20 * j;
        if (pass == drawPass::gradients) {
            glPushAttrib(GL_CURRENT_BIT);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            // Mark k is a white bar 4 wide and 2k + 2 high, 6 pixels apart, starting 50 pixels
            // left of the right edge. Level 3 gives bars 2, 4 and 6 high.
            for (int k = 0; k < levels[j]; ++k)
                drawQuad(float(x + width + 6 * k - 50), float(rowTop - 17), 4, float(2 * k + 2), true);
            glPopAttrib();
        } else {
            // Marks from levels[j] up to maxLevel get outlines, so each mark is either filled or
            // outlined, never both.
            for (int k = maxLevel; k >= levels[j]; --k)
                drawSprite(1, emptyLevelMarkCell(k), float(x + width + 6 * k - 50), float(rowTop - 2), 16);
        }
    }
}

// ---- Form rows -----------------------------------------------------------------------------

qvGraphicSection::qvGraphicSection() = default;
qvGraphicSection::~qvGraphicSection() = default;

void qvGraphicSection::setCaption(const char* newCaption)
{
    hasCaption = newCaption != nullptr;
    caption = newCaption ? newCaption : "";
}

void qvGraphicSection::draw(int pass, int x, int start, int H, int px, int py)
{
    if (text) {
        // Editors are re-placed on every draw from start, so they follow the section's current
        // position. The text editor's y is half the height less 10, less start.
        text->setY(editorOffset + height / 2 - 10 - start);
        text->draw(pass, H);
    }
    if (number) {
        // Label and duration modes sit lower. With height 60 the offset is 22 in those modes, else
        // 7.
        const int k = number->isLabelMode() || number->isDurationMode() ? height / 2 - 8 : height / 2 - 23;
        number->setY(editorOffset + k - start);
        number->draw(pass, H, px, py);
    }
    // The caption's baseline is 4 pixels below the section's middle.
    if (pass == drawPass::text && hasCaption)
        drawText(caption.c_str(), x + 10, H + start - height / 2 - 4, captionFont);
}

namespace {

// The chain is walked as form rows, so every link after the first must be a qvGraphicSection.
qvGraphicSection* nextSection(qvGraphicSection* s) { return static_cast<qvGraphicSection*>(s->next); }
const qvGraphicSection* nextSection(const qvGraphicSection* s) { return static_cast<const qvGraphicSection*>(s->next); }

}  // namespace

void layoutSections(qvGraphicSection* first, int start, int H)
{
    // Hidden sections get no top and take no room. For example, window 600, start -50 and heights
    // 40 and 60 give tops 550 and 510.
    for (qvGraphicSection* s = first; s; s = nextSection(s)) {
        if (!s->visible) continue;
        s->top = H + start;
        start -= s->height;
    }
}

int sumSectionHeights(const qvGraphicSection* first)
{
    int sum = 0;
    // Only visible sections count, matching the room layoutSections gives out.
    for (const qvGraphicSection* s = first; s; s = nextSection(s))
        if (s->visible) sum += s->height;
    return sum;
}

void drawSections(qvGraphicSection* first, int pass, int x, int start, int H, int px, int py)
{
    // The same walk as layoutSections, so with the same start each section draws where its top was
    // set.
    for (qvGraphicSection* s = first; s; s = nextSection(s)) {
        if (!s->visible) continue;
        s->draw(pass, x, start, H, px, py);
        start -= s->height;
    }
}
