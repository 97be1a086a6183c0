// Sections: building; layout and drawing; presses, keys and hover; value steps.
#include "gfx/numberEditor.h"

#include <GL/gl.h>

#include <algorithm>
#include <climits>

#include "gfx/button.h"
#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/utility.h"
#include "platform/platform.h"

namespace {

// The edit cursor toggles only from the lines pass of draw, once more than this many milliseconds
// have passed since its last toggle, so it blinks only as often as draw runs.
constexpr uint32_t cursorBlinkMs = 400;
constexpr int digitFont = 6;
constexpr int textFont = 3;
constexpr int buttonSheet = 12;
constexpr int chooserItemHeight = 20;
// The large style's digit arrows: one cell, its button at the bottom, drawn flipped for down.
constexpr int arrowSheet = 1, arrowCell = 8, arrowHoverCell = 9, arrowCellSize = 16;
constexpr int arrowWidth = 15, arrowHeight = 11;

// Multiplies by ten n times, so n of 0 or less gives 1; callers keep n at most 10, and 10^10 still
// fits in 64 bits.
int64_t powerOfTen(int n)
{
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Saturates a 64-bit sum into int range, so stepping past INT_MAX or INT_MIN sticks at the limit
// instead of wrapping; clampValue then brings it to maximum.
int toInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

// ---- Building ------------------------------------------------------------------------------

numberEditor::numberEditor(int x, int y, int digits, int zeros, int chooserWidth)
    : x(x), y(y), digits(digits), zeros(zeros), chooserWidth(chooserWidth)
{
    // Every editable cell at 9 is the maximum: 9 digits with 3 zeros give 10^6 - 1 = 999999, shown
    // as 999,999,000; the clamp to 9 keeps the result inside int, and no editable cells give 0.
    maximum = toInt(powerOfTen(std::clamp(digits - zeros, 0, 9)) - 1);
    // This position only holds until the first layout, which moves the chooser with setX and setY
    // on every draw.
    chooser = std::make_unique<comboBox>(x + getDigitsWidth(digits) - 57, y - 1, nullptr, chooserWidth,
                                         chooserItemHeight);
    chooser->hideHeader();
    chooser->setRightAligned(true);
    chooser->setSmallIndent(true);
    auto makeButton = [](int cell, int hoverCell) {
        auto b = std::make_unique<clipArt>();
        b->setSprite(buttonSheet, 32, cell, hoverCell, -1, 1, 1);
        return b;
    };
    upButton = makeButton(7, 3);
    downButton = makeButton(9, 8);
    chooserButton = makeButton(11, 10);
}

// Defined here rather than in the header because unique_ptr needs comboBox and clipArt to be
// complete types where it deletes them.
numberEditor::~numberEditor() = default;

void numberEditor::addChoice(const char* text, int choiceValue) { chooser->addItem(text, choiceValue); }

void numberEditor::addNumberChoice(int choiceValue, const char* text, bool grouped, bool times1000, bool times10,
                                   bool numberFirst)
{
    chooser->addNumberItem(choiceValue, text, grouped, times1000, times10, numberFirst);
}

void numberEditor::useDefaultChooserColours(int) { chooser->useDefaultColours(); }

bool numberEditor::isChooserOpen() const { return chooser->isListOpen(); }

void numberEditor::setLabelMode(int width, const char* before, const char* after, bool box, bool centred)
{
    labelMode = true;
    labelWidth = width;
    hasTextBefore = before != nullptr;
    textBefore = before ? before : "";
    hasTextAfter = after != nullptr;
    textAfter = after ? after : "";
    boxed = box;
    centredLabel = centred;
}

void numberEditor::setDurationMode(int boxWidth)
{
    durationMode = true;
    durationWidth = boxWidth;
    boxed = true;
}

// A null text restores the default unit.
void numberEditor::setUnit(const char* text) { unit = text ? text : "Euro"; }

int numberEditor::getDigitsWidth(int n) const
{
    int width = 0;
    // Each cell takes cellWidth + 2 pixels, and every third cell adds 5 more for the group gap:
    // with cellWidth 15, four cells give 17 * 4 + 5 = 73.
    for (int j = 0; j < n; ++j) width += cellWidth + 2 + (j % 3 == 2 ? 5 : 0);
    // A one-digit editor gets 5 extra pixels whatever n is.
    if (digits == 1) width += 5;
    return width;
}

// ---- Layout and drawing --------------------------------------------------------------------

void numberEditor::layout(int H)
{
    // press, cellAt and arrowAt hit-test against this stored height, so presses before the first
    // draw measure against a height of 0.
    windowHeight = H;
    const int W = getDigitsWidth(digits);
    const int line = lineY();
    // The three buttons sit 27 pixels apart, past the digits and arrowGap and 28 below the digit
    // line, chooser button first.
    chooserButton->setPosition(x + W + arrowGap + 2, line + 28, 8, 8);
    upButton->setPosition(x + W + arrowGap + 29, line + 28, 8, 8);
    downButton->setPosition(x + W + arrowGap + 56, line + 28, 8, 8);
    // The digit arrows take the step buttons' part.
    upButton->shown = downButton->shown = !large;
    // Runs on every draw, so a value the page writes directly is clamped by the next draw and sets
    // the clamped flag if it was over the maximum.
    clampValue();
    // This puts the chooser's right edge at x + W + arrowGap + 16, so a wider chooser grows to the
    // left.
    chooser->setX(x + W + arrowGap - chooserWidth + 16);
    chooser->setY(line - 1);
}

void numberEditor::draw(int pass, int H, int mouseX, int mouseY)
{
    layout(H);
    // Layout y grows downward from the window top, while drawing y is H minus it: top is the digit
    // line in window terms.
    const int top = H - lineY();
    chooser->mouseMove(mouseX, mouseY);
    chooser->draw(pass, H);
    // Only the label and duration setters turn boxed on; the box is as wide as the width given to
    // whichever of them was called.
    if (boxed)
        drawButtonBox(pass, x + 2, labelMode ? labelWidth : durationWidth, top - 18, 20, true, false, nullptr, true,
                      false, false);
    if (pass == drawPass::topSprites && !readOnly) {
        chooserButton->draw(H);
        upButton->draw(H);
        downButton->draw(H);
        if (digitArrows()) drawDigitArrows(H);
    }
    if (pass == drawPass::text) {
        if (durationMode) {
            drawText(durationText().c_str(), x + 2, top - 12, digitFont);
        } else if (labelMode) {
            if (hasTextBefore || hasTextAfter) {
                std::string label;
                if (hasTextBefore) label = textBefore + " ";
                label += formatNumber(value, false);
                if (hasTextAfter) label += " " + textAfter;
                if (centredLabel)
                    drawTextCentered(label.c_str(), labelWidth, top - 12, textFont, x + 5);
                else
                    drawText(label.c_str(), x + 5, top - 12, textFont);
            }
        } else {
            drawDigits(top);
        }
    }
    // Boxed modes and "Unspecified" get no cell outlines and no cursor.
    if (pass == drawPass::lines && !boxed && value != unspecified) {
        for (int j = 0; j < digits; ++j) addRectOutline(float(x + cellOffset(j) + 2), float(top - 18), 15, 20);
        if (editedCell >= 0) {
            const uint32_t now = platform::milliseconds();
            // Unsigned subtraction still gives the elapsed time when the millisecond counter
            // wraps.
            if (now - cursorTime > cursorBlinkMs) {
                cursorShown = !cursorShown;
                cursorTime = now;
            }
            if (cursorShown) {
                // The cursor is a 15-pixel vertical segment 3 pixels inside the edited cell,
                // emitted as a vertex pair like the outlines of this pass.
                const float cx = float(x + cellOffset(editedCell) + 5);
                glVertex2f(cx, float(top));
                glVertex2f(cx, float(top - 15));
            }
        }
    }
}

void numberEditor::drawDigitArrows(int H) const
{
    // The up arrow's button lies at the bottom of its cell, right above the box; the down arrow
    // is the same cell flipped, right below the box.
    const float upTop = float(H - (y - (arrowCellSize - arrowHeight)));
    // One pixel below the boxes' bottom edge, which is 18 below the digit line.
    const float downTop = float(H - (lineY() + 18 + 1));
    glBindTexture(GL_TEXTURE_2D, textureName(arrowSheet, spriteTexture));
    glBegin(GL_QUADS);
    // Only editable cells get arrows; the fixed trailing-zero cells get none.
    for (int j = 0; j < editableCells(); ++j) {
        const float left = float(x + cellOffset(j) + 2);
        const bool lit = j == hoveredArrowCell;
        addSpriteQuad(arrowSheet, lit && hoveredArrowUp ? arrowHoverCell : arrowCell, left, upTop, arrowCellSize);
        addSpriteQuad(arrowSheet, lit && !hoveredArrowUp ? arrowHoverCell : arrowCell, left, downTop, arrowCellSize,
                      false, true);
    }
    glEnd();
}

void numberEditor::drawDigits(int top) const
{
    if (value == unspecified) {
        drawText("Unspecified", x + 7, top - 12, digitFont);
        return;
    }
    const std::string number = std::to_string(value);
    const int length = int(number.size());
    int w = 5;
    for (int j = 0; j < digits; ++j) {
        // Place i counts from the right.
        const int i = digits - j;  // place counted from the right, 1 = last cell
        // With digits 9, zeros 3 and value 1234 (length 4), places 1 to 3 show '0', place 7 shows
        // number[0] '1', and places 8 and 9 stay blank, giving 1,234,000.
        w += 2;
        char shown = 0;
        // Zero shows a single '0' in the last cell, without the trailing zeros.
        if (value == 0)
            shown = i == 1 ? '0' : 0;
        else if (i <= zeros)
            shown = '0';
        else if (i - zeros <= length)
            shown = number[size_t(length - (i - zeros))];
        if (shown) {
            const char text[2] = {shown, 0};
            drawText(text, x + w, top - 12, digitFont);
        }
        w += cellWidth;
        // The group gap follows places 4, 7 and so on; its comma appears only when the digits
        // reach that far, so 1234 with 3 zeros gets commas after places 7 and 4 only.
        if (i % 3 == 1 && i > 3) {
            if (value > 0 && i <= zeros + length) drawText(",", x + w - 2, top - 12, digitFont);
            w += 5;
        }
    }
    drawText(unit.c_str(), x + w, top - 12, textFont);
}

std::string numberEditor::durationText() const
{
    // Values up to 3 count weeks, larger ones months at four weeks each with the remainder
    // dropped: 12 gives 3 months.
    const int n = value <= 3 ? value : value / 4;
    std::string text = " ";
    appendNumberWord(n, text, true);
    // A loan that ends with the season may last 5-7 weeks: still one month.
    text += value <= 3 ? (n == 1 ? " week" : " weeks") : n == 1 ? " month" : " months";
    return text;
}

// ---- Presses, keys and hover ---------------------------------------------------------------

int numberEditor::cellAt(int px, int py) const
{
    const int top = windowHeight - lineY();
    for (int j = 0; j < editableCells(); ++j) {
        const int left = x + cellOffset(j) + 2;
        // The bounds are strict, so a point on a cell's border hits no cell.
        if (left < px && px < left + 15 && top - 18 < py && py < top + 2) return j;
    }
    return -1;
}

int numberEditor::arrowAt(int px, int py, bool& up) const
{
    if (!digitArrows()) return -1;
    // Window y of the up arrows' bottom edge and of the down arrows' top edge.
    const int upBottom = windowHeight - (y + arrowHeight);
    const int downTop = windowHeight - (lineY() + 18 + 1);
    for (int j = 0; j < editableCells(); ++j) {
        const int left = x + cellOffset(j) + 2;
        if (px <= left || px >= left + arrowWidth) continue;
        // The up arrow is tested before the down arrow of the same cell.
        if (upBottom < py && py < upBottom + arrowHeight) {
            up = true;
            return j;
        }
        if (downTop - arrowHeight < py && py < downTop) {
            up = false;
            return j;
        }
    }
    return -1;
}

void numberEditor::stepDigit(int cell, bool up)
{
    // A cell steps the value by the place it shows: 1 for the last editable cell.
    const int64_t step = powerOfTen(editableCells() - 1 - cell);
    // Reset so that wasClamped reports only whether this step hit the maximum.
    clamped = false;
    if (up) {
        // Up from "Unspecified" lands on 0 whatever the cell's step.
        value = value == unspecified ? 0 : toInt(int64_t(value) + step);
    } else if (value == 0 && unspecifiedAllowed) {
        value = unspecified;
    } else if (value != unspecified) {
        // Never below the minimum: a step larger than what is left stops at it.
        value = toInt(std::max<int64_t>(int64_t(value) - step, minimum));
    }
    clampValue();
}

int numberEditor::press(int px, int py)
{
    // -99 means nothing was picked; a read-only editor ignores every press.
    if (readOnly) return -99;
    // A press that closes an open list without picking is swallowed, so it cannot also reach the
    // buttons or cells under the list.
    const bool chooserWasOpen = chooser->isListOpen();
    if (chooser->press(px, py) == 1) {
        clamped = false;
        // A preset goes through clampValue like any other value, so one above the maximum is cut
        // to it and flagged.
        value = chooser->getSelectedValue();
        clampValue();
        return 1;
    }
    if (chooserWasOpen) return -99;
    const int H = windowHeight;
    // Only the first control hit acts: chooser button, then the step buttons, then the digit
    // arrows.
    if (chooserButton->hitTest(H, px, py)) {
        chooser->openList();
    } else if (upButton->hitTest(H, px, py)) {
        clamped = false;
        stepUp();
        clampValue();
    } else if (downButton->hitTest(H, px, py)) {
        clamped = false;
        stepDown();
        clampValue();
    } else {
        bool up = false;
        const int cell = arrowAt(px, py, up);
        if (cell >= 0) {
            stepDigit(cell, up);
            editedCell = -1;
            // An arrow press ends editing and returns early, so it cannot also start cell editing.
            return -99;
        }
    }
    editedCell = -1;
    // Any other press ends editing, and a press on an editable cell starts it there; a press
    // elsewhere leaves none edited.
    if (cellEditing()) editedCell = cellAt(px, py);
    return -99;
}

void numberEditor::keyChar(int code)
{
    if (readOnly || editedCell < 0) return;
    if (code >= '0' && code <= '9') {
        // The place of the edited cell within the editable ones: digits 9 and zeros 3 give place 6
        // for cell 0 and place 1 for cell 5.
        setDigit(code - '0', digits - editedCell - zeros);
        clamped = false;
        clampValue();
        // The cursor moves one cell right after each digit and editing ends past the last editable
        // cell.
        if (++editedCell >= editableCells()) editedCell = -1;
    } else if (code == '.') {
        // '.' writes a 0 without moving the cursor or resetting the clamped flag.
        setDigit(0, digits - editedCell - zeros);
        clampValue();
    } else if (code == 13) {
        editedCell = -1;
    }
}

void numberEditor::drawHover(int mx, int my)
{
    if (readOnly) return;
    const int H = windowHeight;
    // These hit tests run only for the buttons' hover look; their results are not used.
    chooserButton->hitTest(H, mx, my);
    upButton->hitTest(H, mx, my);
    downButton->hitTest(H, mx, my);
    // Kept for the next topSprites pass, which lights the hovered arrow.
    hoveredArrowCell = arrowAt(mx, my, hoveredArrowUp);
    if (!cellEditing()) return;
    const int top = H - lineY();
    for (int j = 0; j < editableCells(); ++j) drawHoverHighlight(mx, my, x + cellOffset(j) + 2, top - 18, 15, 20);
}

void numberEditor::drawChooserHover(int mx, int my) { chooser->drawHover(mx, my); }

// ---- Value steps ---------------------------------------------------------------------------

void numberEditor::clampValue()
{
    // "Unspecified" lies below any minimum of 0 or more, so it must be skipped here or it would
    // become the minimum.
    if (value == unspecified) return;
    if (value > maximum) {
        value = maximum;
        clamped = true;
    } else if (value < minimum) {
        value = minimum;
    }
}

void numberEditor::setDigit(int digit, int position)
{
    // Places outside 1 to 10 leave the value unchanged.
    if (position < 1 || position > 10) return;
    const int64_t v = value;
    const int64_t below = powerOfTen(position - 1);
    const int64_t place = powerOfTen(position);
    // For value 1234 with digit 7 at place 2: below is 10 and place 100, 1234 % 10 is 4, the part
    // kept above is 1200, so the result is 1200 + 4 + 70 = 1274.
    const int64_t upper = countDigits(value) <= position ? 0 : (v / place) * place;
    value = toInt(v % below + upper + int64_t(digit) * below);
}

void numberEditor::stepUp()
{
    if (value == unspecified) {
        value = 0;
        return;
    }
    if (durationMode) {
        // From 2 weeks up is one month (4); every other step adds four weeks, so 4 becomes 8.
        value = value == 2 ? 4 : toInt(int64_t(value) + 4);
        return;
    }
    const int n = countDigits(value);
    // Values of three or more digits step by the place of their second digit, shorter ones by the
    // place of their first: 1234 gains 100, 57 gains 10, 5 gains 1.
    value = toInt(int64_t(value) + powerOfTen(n >= 3 ? n - 2 : n - 1));
}

void numberEditor::stepDown()
{
    if (durationMode) {
        // One month (4) steps down to 2 weeks; other values lose four weeks, and the clamp after a
        // press keeps the result at or above the minimum.
        value = value == 4 ? 2 : toInt(int64_t(value) - 4);
        return;
    }
    if (value > 0) {
        const int n = countDigits(value);
        // 10 steps to 9 rather than to 0; 250 steps by 10 to 240, and 100 to 90.
        value = value == 10 ? 9 : toInt(int64_t(value) - powerOfTen(n >= 3 ? n - 2 : n - 1));
    } else if (value == 0 && unspecifiedAllowed) {
        value = unspecified;
    }
}
