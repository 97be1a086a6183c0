#pragma once
// One integer of the player-action and staff dialogs: money in digit cells with fixed trailing
// zeros (nine cells, three of them zeros, hold a value in thousands), wages, contract lengths
// shown as durations, small counts shown as a label. Three buttons step the value up or down or
// open a chooser of preset values; a click on a digit cell lets the user type into it. The large
// style puts an up arrow above and a down arrow below every digit the user may change, in place
// of the two step buttons. The page calls its operations from its passes and handlers and reads
// and writes value directly.
//
// Layout coordinates: x from the page area's left edge, y below the window top: the digit boxes'
// top edge in the compact style, the digit arrows' top edge in the large style.
#include <cstdint>
#include <memory>
#include <string>

class clipArt;
class comboBox;

class numberEditor {
public:
    // The value shown as "Unspecified".
    static constexpr int unspecified = -112;

    numberEditor(int x, int y, int digits, int zeros, int chooserWidth);
    ~numberEditor();
    numberEditor(const numberEditor&) = delete;
    numberEditor& operator=(const numberEditor&) = delete;

    // Places the buttons and chooser and clamps the value, then draws the pass's part:
    // colourFill the box (label and duration modes), lines the cell outlines and the edit cursor,
    // text the texts, topSprites the buttons; the chooser draws itself in its passes.
    void draw(int pass, int windowHeight, int mouseX, int mouseY);
    // Hover pass tint: the buttons' hover look and the editable cell under the mouse.
    void drawHover(int mx, int my);
    // Hover pass neutral: the chooser's rows.
    void drawChooserHover(int mx, int my);
    // 1 when a value was picked from the chooser, else -99.
    int press(int px, int py);
    // Digits into the edited cell, "." writes a 0, Enter ends editing.
    void keyChar(int code);

    void addChoice(const char* text, int choiceValue);
    void addNumberChoice(int choiceValue, const char* text, bool grouped, bool times1000, bool times10,
                         bool numberFirst);
    void useDefaultChooserColours(int);
    bool isChooserOpen() const;
    comboBox* getChooser() const { return chooser.get(); }

    // Either text may be null.
    void setLabelMode(int labelWidth, const char* before, const char* after, bool boxed, bool centred);
    void setDurationMode(int boxWidth);
    void setUnit(const char* text);
    // An arrow pair per editable digit; the boxes then lie largeBoxDrop below y.
    void setLargeStyle() { large = true; }
    bool isLargeStyle() const { return large; }
    static constexpr int largeBoxDrop = 12;
    // The large style's full height: arrows, boxes and arrows.
    static constexpr int largeHeight = 44;
    void setArrowGap(int pixels) { arrowGap = pixels; }
    // The arrow gap that puts the buttons past the unit ("Euro") of a money editor.
    static constexpr int pastUnitGap = 36;
    void setMaximum(int m) { maximum = m; }
    void setMinimum(int m) { minimum = m; }
    void allowUnspecified(bool flag) { unspecifiedAllowed = flag; }
    void setReadOnly() { readOnly = true; }
    void setY(int newY) { y = newY; }
    int getY() const { return y; }
    // Page y of the digit line (y in the compact style): the boxes reach from 2 above it to 18
    // below it.
    int lineY() const { return large ? y + largeBoxDrop + 2 : y; }

    bool wasClamped() const { return clamped; }
    int getTrailingZeros() const { return zeros; }
    bool isLabelMode() const { return labelMode; }
    bool isDurationMode() const { return durationMode; }
    // The width of the first n digit cells with their separating gaps.
    int getDigitsWidth(int n) const;
    // The cell whose arrow is under the mouse (hover pass), counted from the left; -1 none.
    int getHoveredArrowCell() const { return hoveredArrowCell; }
    // The cell taking typed digits, counted from the left; -1 none.
    int getEditedCell() const { return editedCell; }
    int getMaximum() const { return maximum; }

    void clampValue();
    // Writes the digit at place p (1 = units); a digit of 10 carries into the next place.
    void setDigit(int digit, int position);
    void stepUp();
    void stepDown();
    // The large style's arrows: the value moves by the place of editable cell j (counted from the
    // left), never below the minimum; down from 0 gives "Unspecified" where it is allowed.
    void stepDigit(int cell, bool up);

    // The text of duration mode (" Two weeks"), for the drawing and for tests.
    std::string durationText() const;

    int value = 50;

private:
    void layout(int windowHeight);
    bool cellEditing() const { return !labelMode && !durationMode && value != unspecified; }
    // Also over "Unspecified": an up arrow leaves it for 0.
    bool digitArrows() const { return large && !labelMode && !durationMode; }
    int editableCells() const { return digits - zeros; }
    int cellOffset(int cell) const { return getDigitsWidth(cell); }
    // The editable cell under a point, -1 none.
    int cellAt(int px, int py) const;
    // The editable cell whose arrow is under a point (up tells which arrow), -1 none.
    int arrowAt(int px, int py, bool& up) const;
    void drawDigitArrows(int windowHeight) const;
    void drawDigits(int top) const;

    int x, y;
    int windowHeight = 0;
    int digits, zeros;
    int cellWidth = 15;
    int arrowGap = 7;
    int maximum, minimum = 0;
    bool clamped = false;
    int editedCell = -1;
    bool cursorShown = false;
    uint32_t cursorTime = 0;
    bool labelMode = false;
    int labelWidth = 0;
    std::string textBefore, textAfter;
    bool hasTextBefore = false, hasTextAfter = false;
    bool centredLabel = true;
    bool durationMode = false;
    int durationWidth = 0;
    bool boxed = false;
    std::string unit = "Euro";
    bool unspecifiedAllowed = false;
    bool readOnly = false;
    bool large = false;
    int hoveredArrowCell = -1;
    bool hoveredArrowUp = false;
    int chooserWidth;
    std::unique_ptr<comboBox> chooser;
    std::unique_ptr<clipArt> upButton, downButton, chooserButton;
};
