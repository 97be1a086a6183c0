#pragma once
// Five layout widgets that pages own and draw in every pass: displayBox, a titled panel with text
// rows and row hover and hit tests; pageMenu, the strip of sub-page tabs at the top of an area
// page; numberSelectBox, a row of numbered cells of which one is chosen (tactics sliders);
// qvSelectBox, up to 25 option rows with single or multiple choice and level marks; and
// qvGraphicSection, one captioned form row holding an editor, with the operations that stack a
// chain of them.
//
// Layout coordinates: x from the page area's left edge, y from the window top, turned into window
// y with the window height H. Mouse points (px, py) have y bottom-up. Hit tests exclude the edges.
// Texts handed to the setters are copied.
#include <cstdint>
#include <string>
#include <vector>

#include "model/qvBaseObject.h"

class numberEditor;
class textEditor;

// ---- Display box ---------------------------------------------------------------------------

class displayBox {
public:
    displayBox();
    ~displayBox();

    void setLayout(int x, int y, int width, int height, int rowLines, int rowHeight);
    // A null text keeps the title; the indent is set either way.
    void setTitle(const char* text, int indent);
    void setIcon(int sheet, int cell);
    // The title as a textured strip above the panel.
    void setBannerStyle() { bannerStyle = true; }
    void setRowOffset(int offset) { rowOffset = offset; }

    int getX() const { return x; }
    int getY() const { return y; }
    // Offset below the window top of row n's top (rows count from 1).
    int getRowY(int n) const;

    // Keeps H for the row operations, then draws the panel.
    void draw(int pass, int windowHeight);

    // Row texts draw in whatever pass they are called in (pages call them in pass text). With
    // rightAligned the value ends at x + width - offset, else it starts at x + indent + offset.
    void drawRowText(int n, const char* text, int font, int indent) const;
    void drawRowPair(int n, const char* label, const char* value, int offset, int font, int indent,
                     bool rightAligned) const;
    void drawRowNumber(int n, const char* label, int value, int offset, int font, int indent, bool rightAligned) const;
    void drawRowTwoPart(int n, const char* label, const char* text1, const char* text2, int offset, int font,
                        int indent, bool rightAligned) const;
    void drawRowTextNumber(int n, const char* label, const char* text, int value, int offset, int font, int indent,
                           bool rightAligned) const;
    // 55 shows as "55 %".
    void drawRowPercent(int n, const char* label, int value, int offset, int font, int indent,
                        bool rightAligned) const;
    // Called in every pass: the amount (font 3, with the currency sprite) right-aligned at
    // x + width - offset when position is -1, else from x + indent + position; the label in
    // pass text.
    void drawRowMoney(int pass, int n, const char* label, int64_t amount, int labelFont, int indent, bool thousands,
                      int offset, int position) const;

    // Hover highlights and hits over row n: from x + indent - 4, as wide as the text plus extra
    // plus 8, or w + 8 (w -1: width - indent - 5).
    void highlightRowText(int px, int py, int n, int indent, const char* text, int extra, int font) const;
    void highlightRow(int px, int py, int n, int indent, int w) const;
    bool hitRowText(int px, int py, int n, int indent, const char* text, int extra, int font) const;
    bool hitRow(int px, int py, int n, int indent, int w) const;

private:
    // Window y of row n's baseline and of the bottom of its hover rectangle.
    int rowBaseline(int n) const;
    int rowBottom(int n) const;
    int rowTextWidth(const char* text, int extra, int font) const;
    int rowWidth(int indent, int w) const { return w == -1 ? width - indent - 5 : w; }
    int valueX(int offset, int indent, bool rightAligned) const;

    int windowHeight = 0;
    int x = 50, y = 95, width = 580, height = 40;
    int rowLines = 0;
    int rowHeight = 20;
    int titleIndent = 10;
    std::string title;
    bool hasTitle = false;
    int iconSheet = -1, iconCell = -1;
    int rowOffset = 0;
    bool bannerStyle = false;
};

// ---- Tab strip -----------------------------------------------------------------------------

class pageMenu {
public:
    static constexpr int noTab = -99;

    pageMenu();
    ~pageMenu();

    void setPosition(int x, int y);
    void setWidth(int total) { totalWidth = total; }
    // Frees the old tabs; n tabs without labels and with no width adjustment.
    void setTabCount(int n);
    void freeTabs();
    // A tab the strip does not have changes nothing.
    void setTab(const char* label, int n, int adjustment);
    void setSelected(int n) { selected = n; }
    int getSelected() const { return selected; }
    int getHovered() const { return hovered; }
    int getTabCount() const { return int(labels.size()); }
    // Empty for a tab the strip does not have.
    const std::string& getLabel(int n) const;

    // Every tab shares the total width; the last takes what the division leaves, plus one.
    int getTabWidth(int n) const;
    int getTabX(int n) const;

    // The last tab under the point becomes the hovered one (noTab when none).
    void hover(int px, int py, int windowHeight);
    // The first tab under the point, else noTab.
    int press(int px, int py, int windowHeight) const;
    // Passes: sprites the strip from sheet 14, colourText the labels (font 2; black on the
    // selected or hovered tab, else white).
    void draw(int pass, int windowHeight) const;

private:
    bool isTabLit(int n) const { return n >= 0 && (n == selected || n == hovered); }
    bool tabHolds(int n, int px, int py, int windowHeight) const;

    int x = 0, y = 0;
    int selected = -1;
    int hovered = noTab;
    int totalWidth = 0;
    int height = 26;
    std::vector<std::string> labels;
    std::vector<int> adjustments;
};

// ---- Number select box ---------------------------------------------------------------------

class numberSelectBox {
public:
    numberSelectBox();
    ~numberSelectBox();

    // One 34-pixel cell per value first ... last, centred in the width.
    void setLayout(int x, int y, int width, int height, int first, int last);
    // e.g. "Mentality" with "Defensive" and "Offensive"; a null text leaves that one as it was.
    void setLabels(const char* caption, const char* left, const char* right);

    // Passes: fill the caption band and the body, gradients the cells, text the texts.
    void draw(int pass, int windowHeight, int px, int py) const;
    void click(int windowHeight, int px, int py);
    // A value outside first ... last changes nothing.
    void setValue(int v);
    // -1 when the choice lies outside the range.
    int getValue() const;
    int getLeftMargin() const { return leftMargin; }

private:
    int cellLeft(int i) const { return x + leftMargin + cellWidth * i; }

    std::string caption, leftLabel, rightLabel;
    int x = 0, y = 0, width = 0, height = 0;
    int cellWidth = 34, cellHeight = 26;
    int first = 0, last = 0;
    int selected = 0;
    int leftMargin = 0;
};

// ---- Option list ---------------------------------------------------------------------------

class qvSelectBox {
public:
    static constexpr int rowCapacity = 25;
    static constexpr int maxLevel = 6;

    qvSelectBox();
    ~qvSelectBox();

    void setPosition(int x, int y, int width);
    void setCaption(const char* text);
    // Row i (0-24) with its text, key and level marks (0-6); another row changes nothing. A null
    // text makes the row absent.
    void setItem(int i, const char* text, int key, int level);
    void setMultiChoice() { multipleChoice = true; }
    void hideLevelMarks() { levelMarks = false; }

    // Passes: gradients the rows (and the level bars), text their texts, fill and lines the
    // caption band, topSprites the empty level marks.
    void draw(int pass, int windowHeight, int px, int py);
    // Multiple choice toggles the row under the point; single choice selects it.
    void click(int windowHeight, int px, int py);
    // The last row with the key becomes selected.
    void selectKey(int key);
    void setChecked(int key, bool flag);
    int getSelectedKey() const { return keys[selected]; }
    int getSelectedRow() const { return selected; }
    // For the first row with the key: ticked (multiple choice) or selected (single); false when
    // no row has it.
    bool isKeyChecked(int key) const;
    bool isRowChecked(int i) const;

private:
    bool present(int i) const { return hasText[i]; }
    int rowBottom(int i, int windowHeight) const { return windowHeight - y - rowHeight * (i + 1); }

    bool levelMarks = true;
    std::string caption;
    bool hasCaption = false;
    std::string texts[rowCapacity];
    bool hasText[rowCapacity] = {};
    int keys[rowCapacity] = {};
    int levels[rowCapacity] = {};
    bool ticked[rowCapacity] = {};
    int x = 0, y = 0, width = 0;
    int rowHeight = 20;
    int selected = 0;
    bool multipleChoice = false;
    int lastToggled = -1;
};

// ---- Form rows -----------------------------------------------------------------------------

// One captioned row of a form, in a chain of rows. The page owns the editors; the row frees only
// its caption.
class qvGraphicSection : public qvBaseObject {
public:
    qvGraphicSection();
    ~qvGraphicSection() override;

    void setCaption(const char* text);
    // start is the negative of the row's top offset below the window top. Places the editor
    // beside the caption and draws it; the caption in pass text.
    void draw(int pass, int x, int start, int windowHeight, int px, int py);

    int height = 0;
    int top = 0;  // window y of the row's top edge, set by layoutSections
    int editorOffset = 0;
    bool visible = true;
    textEditor* text = nullptr;      // borrowed
    numberEditor* number = nullptr;  // borrowed

private:
    std::string caption;
    bool hasCaption = false;
};

// Visible rows stack downwards from start (-y of the first row's top): each takes the next
// window y as its top. Invisible rows take no space.
void layoutSections(qvGraphicSection* first, int start, int windowHeight);
int sumSectionHeights(const qvGraphicSection* first);
void drawSections(qvGraphicSection* first, int pass, int x, int start, int windowHeight, int px, int py);
