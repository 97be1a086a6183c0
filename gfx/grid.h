#pragma once
// The table frame of the list pages: a header row of column titles that sort on a click, a
// framed body with row lines, a scroll bar that turns the page's row count into a window of
// visible rows, and an optional drop-down chooser at the top right. The grid draws no cells: the
// page asks it which rows are visible and where each row's texts go, and draws them itself in
// the same passes. Presses come back as codes, with what was hit in grid::lastHit; row indexes,
// sort codes and the chooser's 1 can coincide, so the page decides by lastHit.
//
// Layout coordinates: x from the page area's left edge, offsets below the window top; H is the
// window height. For hits and hovers, visible row k (0 = the first visible row) spans
// top + 20 + 20k ... top + 40 + 20k below the window top whatever the row height.
#include <memory>
#include <string>
#include <vector>

class comboBox;
class navHistory;
class scrollBar;

class gridHeader {
public:
    // What press and setSort answer when no sort was chosen.
    static constexpr int noSort = -999;

    gridHeader();
    ~gridHeader();

    // y is the negative of the grid's top offset: H + y is the header's top in window y.
    void setBounds(int x, int y, int width, int height);
    void allocateColumns(int n);
    // Appends a column and returns its index; at capacity nothing is added and the count is
    // returned. sortCode 0: not sortable. alignedOffset -1: the values align with the title.
    int addColumn(const char* title, int width, int sortCode, bool hoverable, bool clickable, int textOffset,
                  int alignedOffset);

    // Passes: band the band, text the titles (font 3).
    void draw(int pass, int windowHeight) const;
    void drawTitleHover(int mx, int my, int windowHeight) const;
    // rowBottom is window y. The last column's cells are 15 pixels narrower: the scroll bar
    // lies there.
    void drawCellHover(int mx, int my, int rowBottom, int rowHeight) const;
    // The title of the clickable column whose cell holds the point, or null.
    const char* hitCell(int mx, int my, int rowBottom, int rowHeight) const;
    // A press on a sortable title makes it the sort column (a second press flips the
    // direction) and returns +code forward, -code backward; noSort otherwise.
    int press(int mx, int my, int windowHeight);

    int getSortColumn() const { return sortColumn; }
    bool getSortForward() const { return sortForward; }
    // Returns the signed sort code of the column; column -1 (or a column the header does not
    // have) clears the sort and gives noSort.
    int setSort(int column, bool forward);
    // x of the values of the column with exactly that title; 0 when none has it.
    int getTitleTextX(const char* title) const;
    // aligned: x of the column's values; else inset -1 its left edge, otherwise its right edge
    // less the inset. 0 for a column the header does not have.
    int getColumnX(int column, bool aligned, int inset) const;
    int getColumnWidth(int i) const;
    int getColumnCount() const { return int(columns.size()); }
    void hideTitles() { titlesShown = false; }

private:
    friend class grid;  // a replacing header takes over the sort

    struct column {
        std::string title;
        int width = 0;
        int sortCode = 0;
        int textOffset = 0;
        int alignedOffset = 0;
        bool hoverable = false;
        bool clickable = false;
    };
    int columnLeft(int i) const;
    int cellWidth(int i) const;

    int x = 0, y = 0, width = 0, height = 20;
    int capacity = 0;
    std::vector<column> columns;
    int sortColumn = -1;
    bool sortForward = false;
    bool titlesShown = true;
};

class grid {
public:
    // What lastHit points to after a press on a sortable title or a chooser pick.
    static const char* const headerHit;   // "GRIDHEADER"
    static const char* const chooserHit;  // "GRIDCHOOSER"

    grid();
    ~grid();
    grid(const grid&) = delete;
    grid& operator=(const grid&) = delete;

    void setBounds(int x, int top, int width, int rowHeight, int emptyHeight);
    // Kept for the page.
    void setVisibleRows(int n) { visibleRows = n; }
    int getVisibleRowsSetting() const { return visibleRows; }
    // Space kept below the list; used by the next setRowCount.
    void setBottomMargin(int pixels) { bottomMargin = pixels; }
    // The row the list scrolls to at its first layout.
    void setStartRow(int row) { startRow = row; }
    void hideColumnTitles() { hideHeader = true; }
    void hideRowLines() { noRowLines = true; }
    void hideBackground() { noBackground = true; }

    // A new header for n columns that keeps the sort of the one it replaces; the page then adds
    // the columns.
    gridHeader* createHeader(int n);
    gridHeader* getHeader() const { return header.get(); }
    // A new scroll bar for the rows (the scroll position starts over). fixedHeight -1: the list
    // fills the window down to the bottom margin.
    void setRowCount(int rows, int fixedHeight);
    // A drop-down list with an arrow button at the grid's top right; the page adds its items.
    comboBox* createChooser(int width);
    comboBox* getChooser() const { return chooser.get(); }
    scrollBar* getScrollBar() const { return bar.get(); }

    // mouseY is window y. The scroll bar, the chooser, the frame, then the header.
    void draw(int pass, int windowHeight, int mouseY);
    // A visible row's index for a press on one of its clickable cells, a signed sort code for
    // one on a sortable title, 1 for a chooser pick; -99 otherwise. See lastHit.
    int press(int mx, int my, int windowHeight);
    // Ends the scroll bar's drag and repeats.
    void release();
    // The visible row under the point when its x lies strictly inside the span; -99 otherwise,
    // while the chooser is open, or before setRowCount.
    int hitRow(int mx, int my, int windowHeight, int spanX, int spanWidth) const;
    // For a page that answers a press on a row itself: notes the band of a visible row over the
    // span, as hitRow finds it, in the record of press areas (geometry.h) while the record is on.
    void notePressRow(int row, int windowHeight, int spanX, int spanWidth) const;

    // What the last press hit: a clickable column's title, headerHit, chooserHit, or null.
    // Never points into the titles of a header that was replaced since.
    const char* lastHit() const { return lastHitText; }

    // Hover passes.
    void drawCellHover(int mx, int my, int windowHeight);
    void drawRowHover(int mx, int my, int windowHeight, int rightInset) const;
    void drawHeaderHover(int mx, int my, int windowHeight) const;

    // -1 before setRowCount.
    int getFirstVisibleRow() const;
    int getLastVisibleRow() const;
    // Offset below the window top at which the page draws the row's texts (H minus it).
    int getRowOffset(int row) const;
    // Offset below the window top of the frame's bottom.
    int getBottomOffset() const;
    int getRowCount() const;
    int getColumnWidth(int i) const;
    int getX() const { return x; }
    int getTop() const { return top; }
    int getWidth() const { return width; }
    int getRowHeight() const { return rowHeight; }

    // Mode 2 only: the chooser's value in value 2, the sort column in value 3 and its direction
    // in flag 2, the scroll offset in the first trailing value.
    void saveState(navHistory* entry, int mode) const;
    // Mode 2 only: the scroll offset and the chooser's value; the page restores the sort when it
    // rebuilds its rows.
    void restoreState(const navHistory* entry, int mode);

private:
    int shownRowCount() const;
    bool blocked() const;
    // Window y of the bottom of visible row k's 20-pixel band.
    int bandBottom(int k, int windowHeight) const { return windowHeight - top - 40 - 20 * k; }
    // The visible row k whose band holds my, or -1.
    int bandAt(int my, int windowHeight) const;

    std::unique_ptr<gridHeader> header;
    std::unique_ptr<comboBox> chooser;
    std::unique_ptr<scrollBar> bar;
    const char* lastHitText = nullptr;
    int x = 50, top = 95, width = 580, rowHeight = 20;
    int visibleRows = 9;
    int bottomMargin = 0;
    int startRow = -1;
    int fixedListHeight = -1;
    int emptyHeight = 0;
    bool hideHeader = false;
    bool noBackground = false;
    bool noRowLines = false;
};
