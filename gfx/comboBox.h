#pragma once
// The drop-down list: a header field showing the selected item (or a fixed title) and a list
// that opens below the header, or above it when the window is too short; optionally with a
// scroll bar (the list then always opens downwards), optionally steered from the keyboard. It is
// drawn, hovered, pressed and fed keys by its page like any editor.
//
// The whole box is drawn nearer than its page, the open list nearer still, so that the list
// covers what lies beneath it.
#include <memory>
#include <string>
#include <vector>

#include "gfx/inputEditor.h"

class clipArt;
class rfc_liste;
class scrollBar;

class comboBox : public inputEditor {
public:
    // What getSelectedValue answers for an empty box or a box without values.
    static constexpr int noSelection = -1;

    // The item height is the editor height.
    comboBox(int x, int y, const char* caption, int width, int itemHeight);
    ~comboBox() override;

    // Passes: colourFill the framed box and the open list's background, sprites the header field
    // and buttons, baseSprites the caption tab, lightFill the focus marks, fill and topSprites the
    // scroll bar; the texts in colourText with custom colours, else titles with overlay text,
    // else text.
    void draw(int pass, int windowHeight) override;
    // 1 when an item of the open list was picked (it is then selected and the list closed);
    // else -1.
    int press(int px, int py) override;
    int getKind() const override { return 2; }
    // 40 and 38 move the keyboard highlight, Enter picks, a letter or digit jumps to the first
    // item that starts with it; any key but Enter opens a closed list.
    void keyPressed(const keyEvent& key) override;
    // Starts keyboard highlighting at the first row.
    void setFocus() override;
    // Closes the list and ends keyboard highlighting.
    void clearFocus() override;
    void mouseMove(int px, int py) override;

    // value -1 adds the text without a value; a box gives all its items values or none.
    void addItem(const char* text, int value);
    // The number shown is value x 1000 (times1000) x 10 (times10). With a text, number and text
    // are joined without a space (number first when numberFirst), ungrouped; without one, the
    // item reads a space and the number, digit-grouped when grouped. The item's value is value.
    void addNumberItem(int value, const char* text, bool grouped, bool times1000, bool times10, bool numberFirst);
    void queueItem(const char* text, int value);
    // Adds the queued pairs in queue order (sorted by text when asked) and frees the queue.
    void addQueuedItems(bool sorted);
    // Selects the (last) item with that value; a key no item has changes nothing. Returns the
    // item count.
    int selectByValue(int key);

    void useDefaultColours() { setListColour(9, false); }
    // The list's background from the list colour table; overlay texts draw in pass titles.
    void setListColour(int index, bool overlayText);
    // Custom colours: texts in pass colourText in the text colour. Components 0-255.
    void setColours(int listR, int listG, int listB, int textR, int textG, int textB);
    // No header: the owner opens the list.
    void hideHeader();
    void makeIconButton();
    void makeArrowButton();
    void useFramedStyle();
    void setFixedTitle(const char* text);
    void setShowSelected(bool flag) { showSelected = flag; }
    void setClickAnywhere() { clickAnywhere = true; }
    void setSmallIndent(bool flag) { smallIndent = flag; }
    void setRightAligned(bool flag) { rightAligned = flag; }
    // A scroll bar over the items whose visible height is the window height less the reserve.
    void addScrollBar(int reserve);

    // Null for an empty box.
    const char* getSelectedText() const;
    // noSelection for an empty box or one without values.
    int getSelectedValue() const;
    int getSelectedIndex() const { return items.empty() ? -1 : selected; }
    int getItemCount() const { return int(items.size()); }
    const char* getItemText(int index) const;
    bool isListOpen() const { return open; }
    void openList() { open = true; }
    // 0 while closed.
    int getListWidth() const;
    int getListHeight() const;
    // The item under the keyboard highlight, -1 while the keyboard does not steer the list.
    int getHighlightedItem() const;
    scrollBar* getScrollBar() const { return bar.get(); }
    // Where the open list's first and last shown items are, and whether it opened upwards.
    int getFirstShownItem() const;
    int getLastShownItem() const;
    int getListShift() const { return listShift; }

    // Hover passes: the row under the mouse, or the keyboard's row, gets the highlight.
    void drawHover(int mx, int my) { drawListHover(mx, my); }
    void drawHoverOverlay(int mx, int my) { drawListHover(mx, my); }
    void drawListHover(int mx, int my);
    void updateArrowHover(int mx, int my);
    // Boxes whose header acts as a link: unless the selected value is the none value, the
    // header's text area under the mouse is highlighted, and a press there gives the value.
    void drawValueHover(int mx, int my, int none);
    int hitValue(int px, int py, int none) const;
    // Ends the scroll bar's drag and repeat while the list is open.
    void release();

private:
    int indent() const { return smallIndent ? 3 : 10; }
    int shownCount() const;
    // Window y of the top of shown row k (k = 1 for the first shown row).
    int rowTop(int k) const;
    void clampHighlight();
    void scrollOne(bool up);
    bool overList(int px, int py) const;
    void drawTexts(int pass, int top);

    std::vector<std::string> items;
    std::vector<int> values;  // one per item; -1 for an item without a value
    bool hasValues = false;
    int selected = 0;
    rfc_liste* pending = nullptr;
    rfc_liste* pendingTail = nullptr;
    bool open = false;
    bool showHeaderField = true;
    bool showSelected = true;
    std::string fixedTitle;
    bool hasFixedTitle = false;
    bool smallIndent = false;
    bool rightAligned = false;
    bool clickAnywhere = false;
    int listGap = 2;
    int listShift = 0;
    int listColour[3];
    int textColour[3] = {255, 255, 255};
    bool customColours = false;
    bool overlayText = false;
    bool scrollMode = false;
    std::unique_ptr<scrollBar> bar;
    int highlight = 0;  // pixels from the list's top to the highlighted row
    int anchorX = -1, anchorY = -1;  // the mouse when keyboard use began
    std::unique_ptr<clipArt> arrowButton, iconButton, framedArrow;
    bool framed = false;
};
