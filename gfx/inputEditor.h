#pragma once
// The widgets that take keyboard input and focus: the base inputEditor and the one-line text
// entry textEditor. A page owns its editors, calls their virtual operations from its drawing
// passes, hover passes, mouse and key handlers, and reads their values when it acts. Editors are
// immediate-mode: they keep their geometry and state and draw themselves whole every frame.
//
// Layout coordinates: x from the page area's left edge, y the top edge below the window top; the
// body spans window y from H - y - height up to H - y. Mouse points arrive with y bottom-up.
#include <cstdint>
#include <string>

#include "gfx/keyEvent.h"

class inputEditor {
public:
    // The caption is copied; an empty or null caption shows no tab.
    inputEditor(int x, int y, const char* caption, int width, int height);
    // Virtual so that a page may free its chain through base pointers.
    virtual ~inputEditor() = default;
    inputEditor(const inputEditor&) = delete;
    inputEditor& operator=(const inputEditor&) = delete;

    // The base only keeps the window height, which hit tests use to flip y.
    virtual void draw(int pass, int windowHeight);
    virtual int press(int px, int py) = 0;
    // 1 a text entry, 2 a drop-down list.
    virtual int getKind() const = 0;
    virtual void keyPressed(const keyEvent&) {}
    virtual void setFocus() { focused = true; }
    virtual void clearFocus() { focused = false; }
    virtual void mouseMove(int px, int py)
    {
        mouseX = px;
        mouseY = py;
    }

    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    void setX(int newX) { x = newX; }
    void setY(int newY) { y = newY; }
    bool isFocused() const { return focused; }

    // The first editor with that id in the chain that starts at first, or null.
    static inputEditor* findById(inputEditor* first, int id);

    bool disabled = false;       // set by the page: presses and keys are ignored
    int id = 0;                  // given by the page
    inputEditor* next = nullptr; // the page's chain of editors

protected:
    int windowHeight = 0;
    int mouseX = -1, mouseY = -1;
    int x, y;
    std::string caption;
    int width, height;
    int font = 3;
    bool focused = false;
};

// The one-line text entry: character filters, numeric limits with a validity, password and
// comment modes, a blinking caret that the arrow keys move, and paste from the clipboard.
class textEditor : public inputEditor {
public:
    // validity
    static constexpr int valid = 1;
    static constexpr int aboveMaximum = 2;
    static constexpr int belowMinimum = 3;

    textEditor(int x, int y, const char* caption, int width, int height);

    // Comment mode: pass colourFill a green box that grows with the text. Passes: baseSprites the
    // caption tab, sprites the field, gradients the caret, text the caption and the text.
    void draw(int pass, int windowHeight) override;
    // Any press ends editing; a press strictly inside the field takes the focus. Always -99.
    int press(int px, int py) override;
    int getKind() const override { return 1; }
    // Ctrl+V (22) and Shift+Insert paste; Left and Right move the caret; the other navigation
    // keys are ignored; any other code is typed.
    void keyPressed(const keyEvent& key) override;
    void clearFocus() override;

    // minimum and maximum -1 mean no limit; they apply only to a digits-only entry.
    void setNumberLimits(bool digitsOnly, bool noDigits, int minimum, int maximum);
    int getValidity() const { return validity; }
    // Null while empty; the editor keeps the text.
    const char* getText() const { return text.empty() ? nullptr : text.c_str(); }
    // Types the text through the filters and limits (so the field may keep less of it), then
    // drops the focus. Null leaves the field empty.
    void setText(const char* newText);
    void setMaxLength(int n) { maxLength = n; }
    void setTextIndent(int pixels) { textIndent = pixels; }
    void setPasswordMode() { passwordMode = true; }
    void setAllowedChars(bool digits, bool space, bool dot, bool punctuation);
    // User names and e-mail addresses: digits, ".", "@" and punctuation, no space.
    void allowAccountChars();

    // Backspace (8) removes the character before the caret, Enter (13) ends editing; any other
    // character is inserted at the caret when the filters, the length and the limits let it.
    void typeChar(int c);
    void pasteClipboard();

    // Where the caret stands: characters before it, and its x offset from the text's start.
    int getCaretIndex() const { return caretIndex; }
    float getCaretOffset() const { return caretOffset; }
    bool isCaretShown() const { return caretShown; }

    bool commentMode = false;  // set by the page

private:
    // The value of the text's leading digits, saturating far above any limit; -1 when the text
    // starts with no digit.
    int64_t leadingValue() const;
    bool aboveMax() const;
    bool belowMin() const;
    void updateCaretOffset();
    float advanceOf(char c) const;

    bool digitsOnly = false;
    bool noDigits = false;
    int minimum = -1;
    int maximum = -1;
    int maxLength = 999;
    int textIndent = 10;
    std::string text;
    int caretIndex = 0;
    float caretOffset = 0.0f;
    uint32_t caretTime = 0;
    bool caretShown = false;
    int validity = valid;
    bool passwordMode = false;
    bool allowDigits = true;
    bool allowSpace = true;
    bool allowDot = true;
    bool allowAt = false;
    bool allowPunctuation = false;
};

// The pieces of sheet 22 that fields are made of, with their top at window y top: the caption
// tab above a field (pass baseSprites), and the field body with its two end cells (pass
// sprites).
void drawCaptionTab(int x, int top, int width);
void drawFieldBody(int x, int top, int width, int endCell1, int endCell2);
