// Sections: editor base; text entry drawing; presses and keys; typing and limits.
#include "gfx/inputEditor.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/utility.h"
#include "platform/platform.h"

// ---- Editor base ---------------------------------------------------------------------------

inputEditor::inputEditor(int x, int y, const char* caption, int width, int height)
    : x(x), y(y), caption(caption ? caption : ""), width(width), height(height)
{
}

// Kept because press gets bottom-up mouse y and needs H - y to find the field's top.
void inputEditor::draw(int, int windowHeight) { this->windowHeight = windowHeight; }

// Walks the next links from first. A null first gives null, and with duplicate ids only the
// earliest is found.
inputEditor* inputEditor::findById(inputEditor* first, int id)
{
    for (inputEditor* e = first; e; e = e->next)
        if (e->id == id) return e;
    return nullptr;
}

// ---- Text entry drawing --------------------------------------------------------------------

namespace {

// The caret turns on or off whenever more than this many milliseconds have passed between gradient
// passes.
constexpr uint32_t caretBlinkMs = 400;
constexpr int commentFont = 8;
constexpr const char* commentHint = "Click here to enter a comment ";

// A column of three 8-pixel cells of sheet 22 (cell c, c + 16, c + 32), 24 pixels high.
void fieldColumn(int cell, int x, int top) { drawSpriteRun(22, cell, 3, float(x), float(top), 8, 0, -8, 0, 0, 16); }

}  // namespace

// The tab's cells sit 20 above the field's top, with the left end at x and the right end at x +
// width - 7. The run between them is given width - 15, the gap from x + 8 to that right end.
void drawCaptionTab(int x, int top, int width)
{
    fieldColumn(136, x, top + 20);
    drawRepeatedColumn(22, 131, 8, 3, float(x + 8), float(top + 20), width - 15, 1);
    fieldColumn(137, x + width - 7, top + 20);
}

// The two left cells take 16 pixels, and the middle run of width - 31 reaches x + width - 15. From
// there the caller's two end cells close the field, at x + width - 15 and x + width - 7.
void drawFieldBody(int x, int top, int width, int endCell1, int endCell2)
{
    fieldColumn(128, x, top);
    fieldColumn(129, x + 8, top);
    drawRepeatedColumn(22, 130, 8, 3, float(x + 16), float(top), width - 31, 1);
    fieldColumn(endCell1, x + width - 15, top);
    fieldColumn(endCell2, x + width - 7, top);
}

textEditor::textEditor(int x, int y, const char* caption, int width, int height)
    : inputEditor(x, y, caption, width, height)
{
}

void textEditor::draw(int pass, int windowHeight)
{
    inputEditor::draw(pass, windowHeight);
    const int top = windowHeight - y;
    // The box's width follows the content on every draw, and press tests against that width. It is
    // 10 when empty and focused, 135 when empty and unfocused (room for the hint), and otherwise
    // the text's width plus 7, never under 10.
    if (commentMode) {
        if (text.empty())
            width = focused ? 10 : 135;
        else
            width = std::max(10, int(measureText(text.c_str(), font)) + 7);
        drawButtonBox(pass, x, width, top - 21, 20, true, false, nullptr, true, false, false);
    }
    if (pass == drawPass::baseSprites && !caption.empty()) drawCaptionTab(x, top, width);
    if (pass == drawPass::sprites && !commentMode) drawFieldBody(x, top, width, 134, 135);
    if (pass == drawPass::gradients) {
        // The subtraction is unsigned, so it stays right when the millisecond counter wraps.
        const uint32_t now = platform::milliseconds();
        if (now - caretTime > caretBlinkMs) {
            caretShown = !caretShown;
            caretTime = now;
        }
        if (focused && caretShown) {
            // caretOffset is the summed advance of the characters before the caret, so the line
            // stands just after the last of them.
            const float cx = float(x + textIndent + 1) + caretOffset;
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            glBegin(GL_LINES);
            glVertex2f(cx, float(top - height + 3));
            glVertex2f(cx, float(top - 5));
            glEnd();
        }
    }
    if (pass == drawPass::text) {
        if (!caption.empty()) drawText(caption.c_str(), x + 8, top + 6, font);
        if (!text.empty()) {
            // Password mode draws one asterisk per character, the same glyph that advanceOf
            // measures for the caret.
            if (passwordMode)
                drawText(std::string(text.size(), '*').c_str(), x + textIndent, top - 16, font);
            else
                drawText(text.c_str(), x + textIndent, top - 14, font);
        } else if (commentMode && !focused) {
            drawText(commentHint, x + textIndent, top - 14, commentFont);
        }
    }
}

// ---- Presses and keys ----------------------------------------------------------------------

int textEditor::press(int px, int py)
{
    // A disabled editor keeps its focus. Otherwise every press first runs clearFocus, which may
    // mark a digits-only entry belowMinimum.
    if (disabled) return -99;
    const bool wasFocused = focused;
    clearFocus();
    const int top = windowHeight - y;
    // The bounds are strict, and the width is the one left by the last draw, which comment mode
    // changes.
    if (x < px && px < x + width && top - height < py && py < top) {
        focused = true;
        // A click into a field that was not being edited continues at the end of its text.
        if (!wasFocused) {
            // A click inside a field that is already focused leaves the caret where it was.
            caretIndex = int(text.size());
            updateCaretOffset();
        }
    }
    return -99;
}

void textEditor::keyPressed(const keyEvent& key)
{
    if (disabled || !focused) return;
    const int code = key.code;
    const bool navigation = key.navigation;
    // Code 22 pastes whether or not it arrives as a navigation key.
    if (code == 22 || (navigation && code == platform::vkInsert && key.shift)) {
        pasteClipboard();
        return;
    }
    if (navigation) {
        // Left at index 0 and Right at the end do nothing. Other navigation keys also land here
        // and only recompute the offset.
        if (code == platform::vkLeft && caretIndex > 0) --caretIndex;
        if (code == platform::vkRight && caretIndex < int(text.size())) ++caretIndex;
        updateCaretOffset();
        return;
    }
    typeChar(code);
}

void textEditor::clearFocus()
{
    // belowMinimum is set only here, when editing ends, so a value is not flagged while it is
    // still being typed. Typing more clears it once the value reaches the minimum.
    if (digitsOnly && belowMin()) validity = belowMinimum;
    focused = false;
}

void textEditor::pasteClipboard()
{
    // Line breaks and other control characters of the copied text would end editing or erase
    // what was typed; only printable characters are typed.
    const std::string copied = platform::clipboardText();
    // Casting to unsigned char keeps bytes of 128 and above from reading as negative, so they go
    // on to typeChar's filters instead of being dropped here.
    for (char c : copied)
        if (static_cast<unsigned char>(c) >= 32) typeChar(static_cast<unsigned char>(c));
}

// ---- Typing and limits ---------------------------------------------------------------------

void textEditor::setNumberLimits(bool digitsOnly, bool noDigits, int minimum, int maximum)
{
    this->digitsOnly = digitsOnly;
    this->noDigits = noDigits;
    this->minimum = minimum;
    this->maximum = maximum;
}

void textEditor::setAllowedChars(bool digits, bool space, bool dot, bool punctuation)
{
    allowDigits = digits;
    allowSpace = space;
    allowDot = dot;
    allowPunctuation = punctuation;
}

void textEditor::allowAccountChars()
{
    allowDigits = true;
    allowDot = true;
    allowAt = true;
    allowPunctuation = true;
    allowSpace = false;
}

void textEditor::setText(const char* newText)
{
    text.clear();
    caretIndex = 0;
    caretOffset = 0.0f;
    // An empty field has no value, so no limit can be broken.
    validity = valid;
    if (!newText) return;
    focused = true;
    for (const char* p = newText; *p; ++p) typeChar(static_cast<unsigned char>(*p));
    // Ends with clearFocus, so a digits-only value under the minimum is flagged belowMinimum and
    // the field is left unfocused.
    clearFocus();
}

void textEditor::typeChar(int c)
{
    // Backspace at index 0 removes nothing. Emptying the field makes it valid; otherwise only
    // aboveMaximum is cleared, once the shorter value no longer exceeds the maximum, and
    // belowMinimum stays.
    if (c == 8) {
        if (caretIndex > 0) {
            text.erase(size_t(caretIndex - 1), 1);
            --caretIndex;
        }
        if (text.empty())
            validity = valid;
        else if (validity == aboveMaximum && !aboveMax())
            validity = valid;
        updateCaretOffset();
        return;
    }
    if (c == 13) {
        clearFocus();
        return;
    }
    if (!isCharacterAllowed(c, allowDigits, allowSpace, allowDot, allowAt, allowPunctuation)) return;
    // The length is checked before the digit and limit rules, and maxLength counts characters.
    if (int(text.size()) >= maxLength) return;
    const bool digit = c >= '0' && c <= '9';
    if (digitsOnly && !digit) return;
    if (noDigits && digit) return;
    // An entry above its maximum takes nothing more until Backspace.
    if (!text.empty() && validity == aboveMaximum) return;
    text.insert(size_t(caretIndex), 1, char(c));
    ++caretIndex;
    // For example, with maximum 500, typing 1, 2 and 3 stays valid. Typing 4 is still inserted,
    // 1234 exceeds 500 and the entry turns aboveMaximum, and a fifth digit is then refused.
    if (digitsOnly) {
        if (validity == belowMinimum && !belowMin()) validity = valid;
        if (aboveMax()) validity = aboveMaximum;
    }
    updateCaretOffset();
}

int64_t textEditor::leadingValue() const
{
    // Any number of digits may be typed when there is no maximum; the value stops growing long
    // before it could overflow, far above every limit an int can hold.
    constexpr int64_t ceiling = int64_t(1) << 40;
    // For example, "12a3" gives 12 and "a12" gives -1, so aboveMax and belowMin ignore a text that
    // starts with no digit.
    int64_t value = -1;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        if (value < 0) value = 0;
        if (value < ceiling) value = value * 10 + (c - '0');
    }
    return value;
}

bool textEditor::aboveMax() const
{
    if (maximum == -1) return false;
    const int64_t value = leadingValue();
    return value >= 0 && value > maximum;
}

bool textEditor::belowMin() const
{
    if (minimum == -1) return false;
    const int64_t value = leadingValue();
    return value >= 0 && value < minimum;
}

float textEditor::advanceOf(char c) const { return glyphAdvance(static_cast<unsigned char>(passwordMode ? '*' : c), font); }

// Recomputed from the start on each change, summing advances up to caretIndex but never past the
// end of the text.
void textEditor::updateCaretOffset()
{
    float offset = 0.0f;
    for (int i = 0; i < caretIndex && i < int(text.size()); ++i) offset += advanceOf(text[size_t(i)]);
    caretOffset = offset;
}
