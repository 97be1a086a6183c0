#pragma once
// The vertical scroll bar of every list that can hold more rows than fit. It draws no rows: it
// turns a row count, a row height and the space available into the window of visible rows, and
// draws its track, two arrows and a thumb. The thumb can be dragged, the arrows move the list one
// row at once and then one row every 300 ms while held, the owner can step it from the keyboard,
// jump to a row, and save and restore its offset. The space available follows the window height.
//
// Vertical positions are offsets below the window top unless called window y (bottom-up).
#include <cstdint>
#include <memory>

// One part of the bar with its own box for hit tests: 15 pixels wide, spanning
// bottom - height ... bottom below the window top.
class scrollBox {
public:
    static constexpr int upArrow = 1;
    static constexpr int downArrow = 2;
    static constexpr int thumb = 3;

    scrollBox(int x, float bottom, int kind, float height);
    // -1 keeps a value.
    void place(int x, float bottom, float height);
    // Pass topSprites only: the arrow, or the thumb's two ends and its middle, from sheet 4.
    void draw(int pass, int windowHeight) const;
    // Strictly inside the box; offsetFromTop is measured below the window top.
    bool hitTest(int px, float offsetFromTop) const;

    int getX() const { return x; }
    float getBottom() const { return bottom; }
    float getHeight() const { return height; }

private:
    int x;
    float bottom;
    int kind;
    float height;
};

class scrollBar {
public:
    // y is the top of the track (the up arrow sits in the 15 pixels above it); the visible height
    // is the window height less the reserve. width is also the arrows' size.
    scrollBar(int x, int y, int reserve, int rowHeight, int rowCount, int width);

    // Lays the bar out and draws the pass's part: fill the track (inside the caller's quads),
    // topSprites the arrows and the thumb. mouseY is window y. startRow (-1 none) is scrolled to
    // the bottom of the view once.
    void draw(int pass, int windowHeight, int mouseY, int startRow);
    int getFirstVisibleRow() const;
    int getLastVisibleRow() const;
    // 2 the thumb was grabbed, 1 an arrow was pressed, -1 otherwise (also while hidden).
    int press(int px, int py, int windowHeight);
    // Stops arrow repeats and commits a drag.
    void release();
    // Arrow logic: a due repeat, a point on an arrow, or a forced step moves one row.
    int stepOneRow(int px, int py, int windowHeight, bool forceUp, bool forceDown);
    // One row up or down at once, committed immediately (keyboard use).
    void scrollOneRow(bool up, int windowHeight);
    // Makes the row the last visible one; rows of the first screen leave the list at the top.
    void scrollToRow(int row);
    // The committed thumb offset (0 or negative) that page-history entries store; a restored
    // offset is limited to the track at the next layout.
    void setOffset(float value) { offset = value; }
    float getOffset() const { return offset; }

    bool isDragging() const { return dragging; }
    bool isShown() const { return shown; }
    bool isAtEnd() const { return atEnd; }
    int getRowCount() const { return rowCount; }
    void setRowCount(int rows) { rowCount = rows; }
    void setFixedHeight(int pixels) { fixedHeight = pixels; }
    void setPosition(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    // Depth of the track's vertices, for owners drawn nearer than their page (the track is
    // drawn inside a begun primitive, where the owner cannot move the matrix).
    void setTrackDepth(float z) { trackDepth = z; }

    // Layout results, for owners and tests.
    int getVisibleHeight() const { return visibleHeight; }
    int getTrackLength() const { return track; }
    float getThumbLength() const { return thumbLength; }
    float getStep() const { return step; }
    const scrollBox* part(int kind) const;

private:
    void layout(int windowHeight, int mouseY, int startRow);
    bool repeatDue(bool active);
    void commitDrag();
    // The first visible row for a thumb position (-(drag + offset)), the end rule included.
    int firstRowAt(float position) const;
    int visibleRows() const { return rowHeight > 0 ? visibleHeight / rowHeight : 0; }
    // Moves the uncommitted position one row up or down; false when there is nothing to do.
    bool stepRow(bool up);

    int x, y;
    int width;
    int arrowSize;
    int reserve;
    int fixedHeight = -1;
    int rowHeight, rowCount;
    int visibleHeight = 0;
    int track = 0;
    float ratio = 1.0f;
    bool shown = false;
    bool laidOut = false;  // the space available is known
    float thumbLength = 8.0f;
    float step = 0.0f;
    float offset = 0.0f;
    float drag = 0.0f;
    bool dragging = false;
    int dragStartY = 0;
    bool commitPending = false;
    bool atEnd = false;
    bool upRepeat = false, downRepeat = false;
    uint32_t lastRepeat = 0;
    int startRow = -1;           // pending until the next layout that can apply it
    bool startRowTaken = false;  // a start row is taken from the owner once
    float trackDepth = 0.0f;
    std::unique_ptr<scrollBox> upBox, downBox, thumbBox;
};
