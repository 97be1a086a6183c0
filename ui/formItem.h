#pragma once
// The items of a page form: each wraps one widget of the toolkit (or a plain text or click band)
// behind one interface, so that the form can draw, hover, press, release and feed keys to all of
// them alike. Pages name their items in a layout table (see pageForm.h) and reach the widget
// behind an item when they need its value.
//
// Coordinates as everywhere in the toolkit: x from the page area's left edge, y below the window
// top in layouts; mouse points with y from the bottom.
#include <memory>
#include <string>
#include <vector>

#include "gfx/keyEvent.h"

class buttonOld;
class button;
class clipArt;
class comboBox;
class frameHonours;
class grid;
class inputEditor;
class navHistory;
class numberEditor;
class numberSelectBox;
class pageMenu;
class qvSelectBox;
class scrollBar;
class smallColorButton;
class textEditor;

// What an item shows where, for tests that find a control by its caption.
struct formItemView {
    std::string caption;
    int id = 0;
    int x = 0, top = 0, width = 0, height = 0;  // hit rectangle: page x, y below the window top
};

enum class formKind {
    label,        // a text; option: the pass it is drawn in (the text pass when 0)
    textField,    // one-line entry; option: the most characters it takes
    passwordField,
    roundButton,  // the rounded bar with a centred caption; y is its bottom edge
    plainButton,  // the plain box; y is its bottom edge
    button,       // the translucent button; y is its top edge
    smallButton,  // tiles; option: 1 positive, 2 cancel, 3 neutral; width in tiles; y its top
    link,         // a click band that lights under the mouse; y its top
    chooser,      // a drop-down list; height is the row height
    tabs,         // a tab strip; the page adds the tabs
    grid,         // a table frame; height is the row height, option the height of an empty table
    scroller,     // a scroll bar over a page's own rows; y the top of its track, height the row
                  // height, option the fixed height it shows (below 0: the window height less
                  // -option); the page sets the row count
    numberRow,    // a row of numbered cells 1 to option of which one is chosen, with its caption;
                  // the page sets the end labels
    optionList,   // option rows 20 high under a caption band; option 1 multiple choice; the page
                  // adds the rows
    icon,         // a sprite that answers a press; y its bottom edge, width its cell size, font
                  // its sprite sheet, option its cell; the page sets its hover and disabled cells
                  // (iconOf), and an unclickable icon shows its disabled cell; the caption names it
};

// One row of a page's layout table.
struct formRow {
    int id;  // the page's name for the item
    formKind kind;
    int x, y, width, height;
    int font;
    const char* caption;
    int pressCode;  // the page code a press answers, unless the page decides itself
    int option;
};

struct formFrame {
    int windowHeight = 0;
    int mouseX = 0, mouseY = 0;
};

class formItem {
public:
    explicit formItem(const formRow& row) : row(row) {}
    virtual ~formItem() = default;
    formItem(const formItem&) = delete;
    formItem& operator=(const formItem&) = delete;

    virtual void draw(int pass, const formFrame& frame) = 0;
    virtual void drawLayer(int, const formFrame&) {}
    // which: a hover pass
    virtual void hover(int, int, int, const formFrame&) {}
    // Whether the press was on the item; some items answer a value of their own in result.
    virtual bool press(int px, int py, const formFrame& frame, int& result) = 0;
    // Whether that value is a page code of the item's own (a frame of links to players, clubs and
    // bids): it reaches the router unless the page answers the press with another code.
    virtual bool answersPageCode() const { return false; }
    virtual void release(int, int) {}
    virtual void key(const keyEvent&) {}
    virtual void mouseMove(int, int) {}
    virtual void saveHistory(navHistory*, int) const {}
    virtual void restoreHistory(const navHistory*, int) {}
    virtual void describe(std::vector<formItemView>&, const formFrame&) const {}
    // Keyboard focus, for the form's Tab order.
    virtual bool takesFocus() const { return false; }
    virtual bool hasFocus() const { return false; }
    virtual void setFocus(bool) {}

    const formRow row;
    bool shown = true;
};

// Makes the item of a row.
std::unique_ptr<formItem> makeFormItem(const formRow& row);

// An item for an editor the page made itself (a text entry or drop-down list with settings of its
// own); the item owns it.
std::unique_ptr<formItem> makeEditorItem(int id, inputEditor* owned);

// An item for an honours frame the page built (the item owns it); its press answers the id of the
// competition pressed.
// A link named when the page is built (a name from the records): it lights under the mouse in the
// hover pass lightPass (0: never) and answers a press with the row's code.
std::unique_ptr<formItem> makeNamedLink(const formRow& row, std::string caption, int lightPass);
std::unique_ptr<formItem> makeHonoursItem(int id, std::unique_ptr<frameHonours> frame);
frameHonours* honoursOf(formItem& item);

// The widget behind an item of a kind, or null for an item of another kind.
textEditor* fieldOf(formItem& item);
buttonOld* roundButtonOf(formItem& item);
button* buttonOf(formItem& item);
smallColorButton* smallButtonOf(formItem& item);
comboBox* chooserOf(formItem& item);
pageMenu* tabsOf(formItem& item);
grid* gridOf(formItem& item);
scrollBar* scrollBarOf(formItem& item);
clipArt* iconOf(formItem& item);
// The row a scroller brings to the bottom of its view at its next layout (-1: none).
void setScrollerStartRow(formItem& item, int row);
inputEditor* editorOf(formItem& item);
numberSelectBox* numberRowOf(formItem& item);
qvSelectBox* optionListOf(formItem& item);
// What the editor's last press answered (-99 before any).
int lastEditorPress(formItem& item);
// A label's text; the caption of the row until the page sets another.
std::string* labelTextOf(formItem& item);
