// Sections: header columns; header drawing, hits and sorting; grid building; grid drawing;
// presses and hovers; queries; view state in the history.
#include "gfx/grid.h"

#include <cstring>

#include "model/navHistory.h"
#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"

namespace {

constexpr int headerHeight = 20;
constexpr int bandHeight = 20;       // rows are this far apart for hits and hovers
constexpr int scrollBarWidth = 15;   // also what the last column's cells leave free
constexpr int firstTrackOffset = 35; // the scroll bar's track starts this far below the top
constexpr int rowTextDrop = 33;      // a row's baseline below the grid's top, first row
constexpr int frameIndent = 10;
constexpr int titleFont = 3;

}  // namespace

// ---- Header columns ------------------------------------------------------------------------

gridHeader::gridHeader() = default;
gridHeader::~gridHeader() = default;

void gridHeader::setBounds(int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

// A negative count is taken as zero. Clearing and reserving here matter: addColumn refuses to go
// past capacity, so the vector never reallocates afterwards, and the title pointers that hitCell
// hands out stay valid while this header lives. Until this is called, capacity is 0 and every
// addColumn adds nothing.
void gridHeader::allocateColumns(int n)
{
    capacity = n > 0 ? n : 0;
    columns.clear();
    columns.reserve(size_t(capacity));
}

// A null title is stored as empty. For example, textOffset 8 with alignedOffset -1 gives
// alignedOffset 8, so getTitleTextX and an aligned getColumnX put the values right under the
// title.
int gridHeader::addColumn(const char* title, int columnWidth, int sortCode, bool hoverable, bool clickable,
                          int textOffset, int alignedOffset)
{
    if (int(columns.size()) >= capacity) return int(columns.size());
    column c;
    c.title = title ? title : "";
    c.width = columnWidth;
    c.sortCode = sortCode;
    c.textOffset = textOffset;
    c.alignedOffset = alignedOffset == -1 ? textOffset : alignedOffset;
    c.hoverable = hoverable;
    c.clickable = clickable;
    columns.push_back(std::move(c));
    return int(columns.size()) - 1;
}

// Sums the widths of the columns before i with no range check, so callers check i. Widths 100 and
// 200 give column 2 a left edge of x + 300.
int gridHeader::columnLeft(int i) const
{
    int left = x;
    for (int k = 0; k < i; ++k) left += columns[size_t(k)].width;
    return left;
}

// For example, a last column 120 wide has 105-pixel cells, which keeps the scroll bar's 15 pixels
// out of cell hovers and hits.
int gridHeader::cellWidth(int i) const
{
    const int w = columns[size_t(i)].width;
    return i == int(columns.size()) - 1 ? w - scrollBarWidth : w;
}

// ---- Header drawing, hits and sorting ------------------------------------------------------

void gridHeader::draw(int pass, int windowHeight) const
{
    // H + y is H - top, the band's top in bottom-up window y. Titles sit 6 pixels above the band's
    // bottom edge, and only the text pass draws them, only while titlesShown.
    const int bandTop = windowHeight + y;
    if (pass == drawPass::band) drawQuad(float(x), float(bandTop), float(width), float(-height), false);
    if (pass == drawPass::text && titlesShown) {
        int left = x;
        for (const column& c : columns) {
            drawText(c.title.c_str(), left + c.textOffset, bandTop - height + 6, titleFont);
            left += c.width;
        }
    }
}

// Only sortable columns get a highlight. Each one is the full column width and band height plus
// one, shifted one pixel left and reaching one pixel below the band.
void gridHeader::drawTitleHover(int mx, int my, int windowHeight) const
{
    int left = x;
    for (const column& c : columns) {
        if (c.sortCode != 0) drawHoverHighlight(mx, my, left - 1, windowHeight + y - height - 1, c.width, height + 1);
        left += c.width;
    }
}

// The walk advances by the full column width but highlights only cellWidth, so the last column's
// hover stops short of the scroll bar.
void gridHeader::drawCellHover(int mx, int my, int rowBottom, int rowHeight) const
{
    int left = x;
    for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[size_t(i)].hoverable) drawHoverHighlight(mx, my, left, rowBottom, cellWidth(i), rowHeight);
        left += columns[size_t(i)].width;
    }
}

// The first clickable column whose cell holds the point wins. The returned pointer is the column's
// own title string, which lives until the header is replaced, and grid clears lastHit then.
const char* gridHeader::hitCell(int mx, int my, int rowBottom, int rowHeight) const
{
    int left = x;
    for (int i = 0; i < int(columns.size()); ++i) {
        const column& c = columns[size_t(i)];
        if (c.clickable && isPointInRect(mx, my, left, rowBottom, cellWidth(i), rowHeight)) return c.title.c_str();
        left += c.width;
    }
    return nullptr;
}

// Both tests are strict. For example, with sortCode 4 on column 2, a first press returns 4 and a
// second returns -4; a press on column 0 with code 7 then returns 7, because the new column starts
// forward.
int gridHeader::press(int mx, int my, int windowHeight)
{
    const int bandTop = windowHeight + y;
    if (!(bandTop - height - 1 < my && my < bandTop - 1)) return noSort;
    int left = x;
    for (int i = 0; i < int(columns.size()); ++i) {
        const column& c = columns[size_t(i)];
        if (left - 1 < mx && mx < left - 1 + c.width && c.sortCode != 0) {
            // Pressing the same column again flips its direction, while another column always
            // starts forward.
            sortForward = sortColumn == i ? !sortForward : true;
            sortColumn = i;
            return sortForward ? c.sortCode : -c.sortCode;
        }
        left += c.width;
    }
    return noSort;
}

int gridHeader::setSort(int columnIndex, bool forward)
{
    // A column the header lacks (an entry saved under another column set) counts as none.
    if (columnIndex < 0 || columnIndex >= int(columns.size())) {
        sortColumn = -1;
        sortForward = forward;
        return noSort;
    }
    sortColumn = columnIndex;
    sortForward = forward;
    // A sortable column gives plus or minus its code. An existing column with sortCode 0 still
    // becomes the sort column and gives 0, not noSort.
    const int code = columns[size_t(columnIndex)].sortCode;
    return forward ? code : -code;
}

// Titles are compared by content, not by pointer, and the first column with an equal title wins.
int gridHeader::getTitleTextX(const char* title) const
{
    if (!title) return 0;
    int left = x;
    for (const column& c : columns) {
        if (c.title == title) return left + c.alignedOffset;
        left += c.width;
    }
    return 0;
}

// For example, a column at left 150 with width 100 gives 150 for inset -1 and 240 for inset 10.
int gridHeader::getColumnX(int columnIndex, bool aligned, int inset) const
{
    if (columnIndex < 0 || columnIndex >= int(columns.size())) return 0;
    const int left = columnLeft(columnIndex);
    const column& c = columns[size_t(columnIndex)];
    if (aligned) return left + c.alignedOffset;
    if (inset == -1) return left;
    return left + c.width - inset;
}

int gridHeader::getColumnWidth(int i) const
{
    if (i < 0 || i >= int(columns.size())) return 0;
    return columns[size_t(i)].width;
}

// ---- Grid building -------------------------------------------------------------------------

const char* const grid::headerHit = "GRIDHEADER";
const char* const grid::chooserHit = "GRIDCHOOSER";

grid::grid() = default;
grid::~grid() = default;

void grid::setBounds(int newX, int newTop, int newWidth, int newRowHeight, int newEmptyHeight)
{
    x = newX;
    top = newTop;
    width = newWidth;
    rowHeight = newRowHeight;
    emptyHeight = newEmptyHeight;
}

gridHeader* grid::createHeader(int n)
{
    auto fresh = std::make_unique<gridHeader>();
    // The header's y is the negative of top, so its band's top lands at H - top in window y.
    fresh->setBounds(x, -top, width, headerHeight);
    fresh->allocateColumns(n);
    if (header) {
        // Carried over as it stands: the new header has no columns yet.
        fresh->sortColumn = header->sortColumn;
        fresh->sortForward = header->sortForward;
    }
    header = std::move(fresh);
    // The old titles went with the old header.
    if (lastHitText && lastHitText != headerHit && lastHitText != chooserHit) lastHitText = nullptr;
    return header.get();
}

void grid::setRowCount(int rows, int fixedHeight)
{
    // Every call builds a new scroll bar, so the previous bar and its scroll position are dropped.
    bar = std::make_unique<scrollBar>(x + width - scrollBarWidth, top + firstTrackOffset,
                                      top + bottomMargin + firstTrackOffset, rowHeight, rows, scrollBarWidth);
    if (fixedHeight != -1) {
        // Kept for draw, which pads the frame out to this height.
        fixedListHeight = fixedHeight;
        bar->setFixedHeight(fixedHeight);
    }
}

comboBox* grid::createChooser(int chooserWidth)
{
    // Placed at the grid's top right and one band high.
    chooser = std::make_unique<comboBox>(x + width - chooserWidth + 1, top, nullptr, chooserWidth, bandHeight);
    chooser->useDefaultColours();
    chooser->setShowSelected(false);
    chooser->makeArrowButton();
    return chooser.get();
}

// ---- Grid drawing --------------------------------------------------------------------------

int grid::shownRowCount() const
{
    // Counts the rows in the scroll bar's visible window. A last row before the first gives 0
    // rather than a negative count; for example, rows 3 to 11 give 9.
    if (!bar) return 0;
    const int n = bar->getLastVisibleRow() - bar->getFirstVisibleRow() + 1;
    return n > 0 ? n : 0;
}

void grid::draw(int pass, int windowHeight, int mouseY)
{
    if (bar) bar->draw(pass, windowHeight, mouseY, startRow);
    if (chooser) chooser->draw(pass, windowHeight);
    int rows = shownRowCount();
    // A fixed list height pads the frame to its whole number of rows. For example, 200 pixels at
    // rowHeight 20 draws 10 row slots even when only 4 rows are visible.
    if (fixedListHeight != -1 && rowHeight > 0 && fixedListHeight / rowHeight > rows)
        rows = fixedListHeight / rowHeight;
    // With no rows at all, the frame takes emptyHeight instead of collapsing to nothing.
    const int frameHeight = rows > 0 ? rows * rowHeight : emptyHeight;
    // The frame starts headerHeight below the grid's top, under the header band. Hidden row lines
    // are passed as a count of 0.
    drawPanel(pass, x, width, windowHeight - top - headerHeight, frameHeight, noRowLines ? 0 : rows, nullptr,
              rowHeight, frameIndent, false, -1, !noBackground);
    // The header is drawn after the frame in each pass.
    if (header && !hideHeader) header->draw(pass, windowHeight);
}

// ---- Presses and hovers --------------------------------------------------------------------

bool grid::blocked() const { return chooser && chooser->isListOpen(); }

// For example, with top 95 and H 600, band 0 spans window y 465 to 485 and band 1 spans 445 to
// 465. Both ends are exclusive, so y 465 hits neither band.
int grid::bandAt(int my, int windowHeight) const
{
    const int n = shownRowCount();
    for (int k = 0; k < n; ++k) {
        const int bottom = bandBottom(k, windowHeight);
        if (bottom < my && my < bottom + bandHeight) return k;
    }
    return -1;
}

int grid::press(int mx, int my, int windowHeight)
{
    // Cleared first, so a press that hits nothing leaves lastHit null.
    lastHitText = nullptr;
    if (!blocked()) {
        // The scroll bar sees the press but does not end the search, so the same press still goes
        // through the tests below.
        if (bar) bar->press(mx, my, windowHeight);
        if (header) {
            const int first = getFirstVisibleRow();
            const int n = shownRowCount();
            // Cell hits are tried before the titles. A hit returns the absolute row, which is the
            // first visible row plus the band index.
            for (int k = 0; k < n; ++k) {
                const char* title = header->hitCell(mx, my, bandBottom(k, windowHeight), bandHeight);
                if (title) {
                    lastHitText = title;
                    return first + k;
                }
            }
            const int code = header->press(mx, my, windowHeight);
            if (code != gridHeader::noSort) {
                lastHitText = headerHit;
                return code;
            }
        }
    }
    // The chooser is tried even while its list is open, which is when blocked() turns presses away
    // from the rows and titles, so picks in the open list reach it.
    if (chooser && chooser->press(mx, my) == 1) {
        lastHitText = chooserHit;
        return 1;
    }
    return -99;
}

void grid::release()
{
    if (bar) bar->release();
}

int grid::hitRow(int mx, int my, int windowHeight, int spanX, int spanWidth) const
{
    // For example, first visible row 10 and a point in band 2 give row 12.
    if (!bar || blocked()) return -99;
    if (!(spanX < mx && mx < spanX + spanWidth)) return -99;
    const int k = bandAt(my, windowHeight);
    return k < 0 ? -99 : getFirstVisibleRow() + k;
}

void grid::notePressRow(int row, int windowHeight, int spanX, int spanWidth) const
{
    if (!hoverRecord::isOn() || !bar || blocked()) return;
    // Turns the absolute row back into a band index, so rows scrolled out of view note nothing.
    const int k = row - getFirstVisibleRow();
    if (k < 0 || k >= shownRowCount()) return;
    hoverRecord::notePressArea(nullptr, spanX, bandBottom(k, windowHeight), spanWidth, bandHeight, windowHeight);
}

void grid::drawCellHover(int mx, int my, int windowHeight)
{
    // The arrow's hover is updated even while the list is open.
    if (chooser) chooser->updateArrowHover(mx, my);
    // There are no cell hovers while the list is open or the scroll bar is being dragged.
    if (blocked() || (bar && bar->isDragging()) || !header) return;
    const int k = bandAt(my, windowHeight);
    if (k >= 0) header->drawCellHover(mx, my, bandBottom(k, windowHeight), bandHeight);
}

void grid::drawRowHover(int mx, int my, int windowHeight, int rightInset) const
{
    if (blocked() || (bar && bar->isDragging())) return;
    const int k = bandAt(my, windowHeight);
    if (k >= 0) drawHoverHighlight(mx, my, x, bandBottom(k, windowHeight), width - rightInset, rowHeight);
}

void grid::drawHeaderHover(int mx, int my, int windowHeight) const
{
    if (header) header->drawTitleHover(mx, my, windowHeight);
    if (chooser) chooser->drawListHover(mx, my);
}

// ---- Queries -------------------------------------------------------------------------------

int grid::getFirstVisibleRow() const { return bar ? bar->getFirstVisibleRow() : -1; }

int grid::getLastVisibleRow() const { return bar ? bar->getLastVisibleRow() : -1; }

// For example, with top 95 and rowHeight 20, and row 10 the first visible, row 12 gives 40 + 95 +
// 33 = 168. Rows above the view give offsets above the first row's.
int grid::getRowOffset(int row) const { return (row - getFirstVisibleRow()) * rowHeight + top + rowTextDrop; }

// Counts only the visible rows and ignores any fixed list height.
int grid::getBottomOffset() const { return shownRowCount() * rowHeight + top + headerHeight; }

int grid::getRowCount() const { return bar ? bar->getRowCount() : 0; }

int grid::getColumnWidth(int i) const { return header ? header->getColumnWidth(i) : 0; }

// ---- View state in the history -------------------------------------------------------------

void grid::saveState(navHistory* entry, int mode) const
{
    // Without a chooser, value 2 is saved as 0. Without a header, the sort slots keep whatever the
    // entry held. Without a scroll bar, the offset saved is 0.
    if (!entry || mode != 2) return;
    entry->values[1] = chooser ? chooser->getSelectedValue() : 0;
    if (header) {
        entry->values[2] = header->getSortColumn();
        entry->flags[1] = header->getSortForward() ? 1 : 0;
    }
    entry->setScrollOffset(bar ? bar->getOffset() : 0.0f);
}

void grid::restoreState(const navHistory* entry, int mode)
{
    if (!entry || mode != 2) return;
    // The offset goes to the current scroll bar, so this has to come after setRowCount, which
    // replaces the bar. The sort is left for the page.
    if (bar) bar->setOffset(entry->getScrollOffset());
    if (chooser) chooser->selectByValue(entry->values[1]);
}
