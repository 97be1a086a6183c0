// The table frame as a list page uses it: sorting on title presses, rows hit by presses (the
// scroll bar's strip excluded), the chooser taking over while its list is open, the view kept in
// a history entry and brought back, a new header keeping the sort, and the geometry a page draws
// its cells by. Ends with a screenshot of a page holding every widget of the toolkit's tables,
// boxes and charts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "model/navHistory.h"
#include "gfx/charts.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/inputEditor.h"
#include "gfx/scrollBar.h"
#include "gridPage.h"
#include "harness/drawnText.h"
#include "harness/harness.h"

namespace {

// Page y of the middle of the header band and of visible row k's band (grid top 95).
constexpr int titleY = 105;
// Each row band is 20 pixels tall, so rowY(0) is 125 and rowY(2) is 125 + 40 = 165. rowY(0) lies
// 20 below titleY.
int rowY(int k) { return 125 + 20 * k; }

// Page x of a point in each column.
constexpr int nameX = 100, ageX = 300, valueX = 400, roleX = 560;

// Clears the page's recorded presses, clicks once and expects exactly one recorded press, then
// returns it. The vector is emptied first so that back() is this click's press and not an older
// one.
gridPress pressAt(gridPage* page, int x, int y)
{
    page->presses.clear();
    harness::click(x, y);
    EXPECT_EQ(page->presses.size(), 1u);
    // With nothing recorded, the marker's -12345 differs from -99, the code for an ignored press,
    // so a lost press can never pass as an ignored one.
    return page->presses.empty() ? gridPress{-12345, ""} : page->presses.back();
}

// The frame after build lays the grid out, with its visible rows and scroll bar, before any test
// clicks on it.
gridPage* pageWithRows(int rows)
{
    gridPage* page = installGridPage();
    page->build(rows);
    harness::frame();
    return page;
}

void addChooser(gridPage* page)
{
    // The items carry the values 0, 1 and 2, so item 2 in the open list is "Defenders" with value
    // 1.
    comboBox* chooser = page->table.createChooser(120);
    chooser->addItem("All players", 0);
    chooser->addItem("Defenders", 1);
    chooser->addItem("Midfielders", 2);
    // The frame lays out the chooser before clickChooserArrow presses its button.
    harness::frame();
}

// The chooser's arrow button at the grid's top right, and its item k (1 = first) when open.
void clickChooserArrow() { harness::click(622, 104); }
// Open items lie 20 pixels apart from y 95, and the click lands 10 into each band. For k = 2 the
// click is at y 145.
void clickChooserItem(int k) { harness::click(560, 95 + 20 * k + 10); }

// The sort code is the column index plus one, negated when the direction is backward. The name
// column gives 1 and -1, the age column gives 2 and -2, and the value column gives 3. A press that
// sorts nothing gives -99 with an empty hit and leaves the last sort state unchanged.
TEST(grid, titlePressesGiveSortCodesThatFlipOnTheSameTitle)
{
    gridPage* page = pageWithRows(40);
    struct {
        const char* what;
        int x, y;
        int code;
        const char* hit;
        int column;
        bool forward;
    } cases[] = {
        {"a first press sorts forward", nameX, titleY, 1, "GRIDHEADER", 0, true},
        {"the same title again flips", nameX, titleY, -1, "GRIDHEADER", 0, false},
        {"and back", nameX, titleY, 1, "GRIDHEADER", 0, true},
        {"another title starts forward", ageX, titleY, 2, "GRIDHEADER", 1, true},
        {"then flips", ageX, titleY, -2, "GRIDHEADER", 1, false},
        {"a title without a sort code", roleX, titleY, -99, "", 1, false},
        {"the pixel before a column's span", 249, titleY, -99, "", 1, false},
        {"the band's top edge", ageX, 96, -99, "", 1, false},
        {"just inside the band", ageX, 97, 2, "GRIDHEADER", 1, true},
        {"the band's lowest row", valueX, 115, 3, "GRIDHEADER", 2, true},
    };
    // The cases share one page, so each press's expected column and direction depend on the
    // presses before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const gridPress p = pressAt(page, c.x, c.y);
        EXPECT_EQ(p.result, c.code);
        EXPECT_EQ(p.hit, c.hit);
        EXPECT_EQ(page->table.getHeader()->getSortColumn(), c.column);
        EXPECT_EQ(page->table.getHeader()->getSortForward(), c.forward);
    }
    // The page re-sorted by the last code: the highest value first.
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    // The value column starts at x 350, because column 3 starts at 530 and column 2 is 180 wide.
    // The text x of 360 adds the 10-pixel indent, and y 128 falls in the first row band.
    EXPECT_NE(harness::findTextAt(texts, "1000", 360, 128), nullptr);
}

TEST(grid, pressesOnClickableCellsGiveTheRow)
{
    gridPage* page = pageWithRows(40);
    grid& g = page->table;
    // With 40 rows the scroll bar is shown, and its strip covers the right edge where the "over
    // the scroll bar" case presses.
    ASSERT_TRUE(g.getScrollBar()->isShown());
    // hitRow takes y measured from the bottom of the window, so page y is turned into H - y.
    const int H = appState.windowHeight;
    struct {
        const char* what;
        int x, y;
        int row;
        const char* hit;
    } cases[] = {
        {"a name", nameX, rowY(0), 0, "Name"},
        {"a name further down", nameX, rowY(5), 5, "Name"},
        {"a cell that does not answer presses", ageX, rowY(2), -99, ""},
        {"the last column", 614, rowY(1), 1, "Role"},
        {"the last column's last 15 pixels", 615, rowY(1), -99, ""},
        {"over the scroll bar", 622, rowY(3), -99, ""},
        {"between two rows", nameX, 135, -99, ""},
    };
    // Row 0's band ends at y 135, so the press at 135 falls on the boundary between row 0 and row
    // 1 and hits no row. The last column answers up to x 614, and 615 and beyond belong to the
    // scroll bar's strip.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const gridPress p = pressAt(page, c.x, c.y);
        EXPECT_EQ(p.result, c.row);
        EXPECT_EQ(p.hit, c.hit);
    }
    // Scrolled by one row, the first band is row 1.
    g.getScrollBar()->scrollOneRow(false, H);
    harness::frame();
    EXPECT_EQ(g.getFirstVisibleRow(), 1);
    EXPECT_EQ(pressAt(page, nameX, rowY(0)).result, 1);
    // The last two arguments are the x span that the press must fall strictly inside. x 100 lies
    // inside 50..200, and x 50 on its edge does not.
    EXPECT_EQ(g.hitRow(nameX, H - rowY(0), H, 50, 200), 1);
    EXPECT_EQ(g.hitRow(50, H - rowY(0), H, 50, 200), -99);  // the span excludes its edges
    EXPECT_EQ(g.hitRow(nameX, H - 105, H, 50, 200), -99);   // the header is no row
}

TEST(grid, anOpenChooserTakesEveryPress)
{
    gridPage* page = pageWithRows(40);
    addChooser(page);
    grid& g = page->table;
    const int H = appState.windowHeight;
    comboBox* chooser = g.getChooser();

    clickChooserArrow();
    ASSERT_TRUE(chooser->isListOpen());
    harness::frame();
    // While the list is open, hitRow refuses even a point inside a row band.
    EXPECT_EQ(g.hitRow(nameX, H - rowY(2), H, 50, 200), -99);
    // A row press while open: ignored, and the list closes.
    gridPress p = pressAt(page, nameX, rowY(2));
    EXPECT_EQ(p.result, -99);
    EXPECT_EQ(p.hit, "");
    EXPECT_FALSE(chooser->isListOpen());
    // A title press while open: no sort.
    clickChooserArrow();
    harness::frame();
    p = pressAt(page, nameX, titleY);
    EXPECT_EQ(p.result, -99);
    // No title has been pressed on this fresh page, so the sort column is still -1.
    EXPECT_EQ(g.getHeader()->getSortColumn(), -1);
    // A pick.
    clickChooserArrow();
    harness::frame();
    // Only the closing matters here, so the press's result is not checked.
    p = pressAt(page, 0, 0);  // outside everything: closes
    clickChooserArrow();
    harness::frame();
    // clickChooserItem clicks directly rather than through pressAt, so the record is cleared by
    // hand.
    page->presses.clear();
    clickChooserItem(2);
    ASSERT_EQ(page->presses.size(), 1u);
    // The pick reports the chosen item's value, 1 for "Defenders", not its position in the list.
    EXPECT_EQ(page->presses[0].result, 1);
    EXPECT_EQ(page->presses[0].hit, "GRIDCHOOSER");
    EXPECT_EQ(chooser->getSelectedValue(), 1);
    // Closed again, rows answer.
    EXPECT_EQ(pressAt(page, nameX, rowY(2)).result, 2);
}

TEST(grid, theViewComesBackFromAHistoryEntry)
{
    gridPage* page = pageWithRows(40);
    addChooser(page);
    const int H = appState.windowHeight;
    // The first press on Age sorts forward with code 2. The second press reverses it, giving code
    // -2.
    pressAt(page, ageX, titleY);
    pressAt(page, ageX, titleY);  // age, youngest first
    clickChooserArrow();
    harness::frame();
    // Item 3 is "Midfielders", which has value 2.
    clickChooserItem(3);
    for (int i = 0; i < 3; ++i) page->table.getScrollBar()->scrollOneRow(false, H);
    harness::frame();
    ASSERT_EQ(page->table.getFirstVisibleRow(), 3);
    // The rows are copied in their shown order so the rebuilt page can be compared with them row
    // by row.
    const std::vector<gridPage::row> shownRows = page->rows;
    const float offset = page->table.getScrollBar()->getOffset();

    navHistory entry;
    // With 1 as the second argument every slot checked stays 0. With 2 the chooser value, the sort
    // column, the direction and the scroll offset are written.
    page->table.saveState(&entry, 1);  // the first recording keeps nothing
    EXPECT_EQ(entry.values[1], 0);
    EXPECT_EQ(entry.values[2], 0);
    EXPECT_EQ(entry.flags[1], 0);
    EXPECT_EQ(entry.trailing[0], 0);
    page->table.saveState(&entry, 2);
    EXPECT_EQ(entry.values[1], 2);  // the chooser's value
    EXPECT_EQ(entry.values[2], 1);  // the age column
    EXPECT_EQ(entry.flags[1], 0);   // backward
    EXPECT_EQ(entry.getScrollOffset(), offset);

    // Coming back: the page is built anew, then restored.
    gridPage* again = installGridPage();
    again->build(40);
    addChooser(again);
    // Restoring with 1 leaves the view alone: the first visible row stays 0.
    again->table.restoreState(&entry, 1);  // before activation: nothing
    harness::frame();
    EXPECT_EQ(again->table.getFirstVisibleRow(), 0);
    again->table.restoreState(&entry, 2);
    // setSort returns the code for the age column run backward, -2. The test then re-sorts the
    // page with that code, so the rows come back in the saved order.
    const int code = again->table.getHeader()->setSort(entry.values[2], entry.flags[1] != 0);
    EXPECT_EQ(code, -2);
    again->sortRows(code);
    harness::frame();
    EXPECT_EQ(again->table.getFirstVisibleRow(), 3);
    EXPECT_EQ(again->table.getChooser()->getSelectedValue(), 2);
    ASSERT_EQ(again->rows.size(), shownRows.size());
    for (size_t i = 0; i < shownRows.size(); ++i) EXPECT_EQ(again->rows[i].name, shownRows[i].name) << i;
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    // After the view is restored, the first band shows the row that was fourth in the saved order.
    EXPECT_NE(harness::findTextAt(texts, shownRows[3].name, 60, 128), nullptr);
    // The next press on the same title flips the restored direction.
    EXPECT_EQ(pressAt(again, ageX, titleY).result, 2);
}

TEST(grid, aNewHeaderKeepsTheSortAndForgetsTheOldTitles)
{
    gridPage* page = pageWithRows(40);
    grid& g = page->table;
    // Two presses leave the value column, index 2, sorted backward.
    pressAt(page, valueX, titleY);
    pressAt(page, valueX, titleY);
    // A press on a name cell sets lastHit to that column's text, "Name".
    EXPECT_STREQ(pressAt(page, nameX, rowY(1)).hit.c_str(), "Name");
    ASSERT_STREQ(g.lastHit(), "Name");
    // The new header empties lastHit, which had pointed at the old columns' text.
    g.createHeader(4);
    EXPECT_EQ(g.lastHit(), nullptr);
    // The sort column and direction are still set once addColumns has rebuilt the columns.
    page->addColumns();
    EXPECT_EQ(g.getHeader()->getSortColumn(), 2);
    EXPECT_FALSE(g.getHeader()->getSortForward());
    // The kept direction is backward, so the press flips it forward and gives the code 3.
    EXPECT_EQ(pressAt(page, valueX, titleY).result, 3);
    // The fixed texts outlive headers.
    g.createHeader(4);
    page->addColumns();
    // lastHit still shows "GRIDHEADER" from the title press, so that text is kept when the columns
    // are rebuilt.
    EXPECT_STREQ(g.lastHit(), "GRIDHEADER");
    // A sort column the new columns lack counts as none.
    EXPECT_EQ(g.getHeader()->setSort(7, true), gridHeader::noSort);
    EXPECT_EQ(g.getHeader()->getSortColumn(), -1);
}

TEST(grid, geometryThePageDrawsBy)
{
    // A grid that has never been laid out reports -1 rows, no row count, no column widths and no
    // hits.
    grid bare;
    EXPECT_EQ(bare.getFirstVisibleRow(), -1);
    EXPECT_EQ(bare.getLastVisibleRow(), -1);
    EXPECT_EQ(bare.getRowCount(), 0);
    EXPECT_EQ(bare.getColumnWidth(0), 0);
    EXPECT_EQ(bare.hitRow(100, 500, 702, 50, 200), -99);

    gridPage* page = pageWithRows(5);
    grid& g = page->table;
    // Five rows fit in the grid's height, so the scroll bar stays hidden.
    EXPECT_FALSE(g.getScrollBar()->isShown());
    EXPECT_EQ(g.getFirstVisibleRow(), 0);
    EXPECT_EQ(g.getLastVisibleRow(), 4);
    EXPECT_EQ(g.getRowCount(), 5);
    // Row 2's offset is 2 * 20 + 95 + 33 = 168.
    EXPECT_EQ(g.getRowOffset(2), 2 * 20 + 95 + 33);
    // The bottom of the last row is 5 * 20 + 95 + 20 = 215.
    EXPECT_EQ(g.getBottomOffset(), 5 * 20 + 95 + 20);
    EXPECT_EQ(g.getColumnWidth(2), 180);
    const gridHeader* h = g.getHeader();
    // A title's text x is its column's x plus the column's indent. Age gives 250 + 20 = 270 and
    // Name gives 50 + 10 = 60. A title that is not in the header gives 0.
    EXPECT_EQ(h->getTitleTextX("Age"), 250 + 20);
    EXPECT_EQ(h->getTitleTextX("Name"), 50 + 10);
    EXPECT_EQ(h->getTitleTextX("Nationality"), 0);
    EXPECT_EQ(h->getColumnX(3, false, -1), 530);
    EXPECT_EQ(h->getColumnX(3, false, 5), 625);
    // Index 4 is past the four columns, so the column x is 0.
    EXPECT_EQ(h->getColumnX(4, true, 0), 0);
    // A full header takes no more columns.
    EXPECT_EQ(g.getHeader()->addColumn("Extra", 10, 0, false, false, 0, -1), 4);
    EXPECT_EQ(g.getHeader()->getColumnCount(), 4);

    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "Name", 60, 109), nullptr);
    // The row text is found at getRowOffset(2), which shows the page drawing its cells at that y.
    EXPECT_NE(harness::findTextAt(texts, "Player 2", 60, g.getRowOffset(2)), nullptr);
    // With the titles hidden, no "Name" text is drawn at all, not even in the header band.
    g.hideColumnTitles();
    texts = harness::textsOfFrame();
    EXPECT_EQ(harness::findText(texts, "Name"), nullptr);
}

// ---- A page with every widget ---------------------------------------------------------------

struct gallery {
    pageMenu tabs;
    displayBox overview;
    qvSelectBox regions, tasks;
    numberSelectBox mentality;
    barGraph development;
    lineGraph balance;
    pieChart share;
    // The progress bar is built with the numbers 600, 505 and 270, which are passed to its
    // constructor.
    progressBar download{600, 505, 270};
    // The three sections are linked through next into one chain that starts at nameRow.
    qvGraphicSection nameRow, hiddenRow, noteRow;
    textEditor nameEditor{140, 0, nullptr, 140, 20};

    gallery()
    {
        tabs.setPosition(10, 40);
        tabs.setWidth(860);
        tabs.setTabCount(4);
        const char* labels[] = {"Squad", "Fixtures", "Statistics", "History"};
        for (int i = 0; i < 4; ++i) tabs.setTab(labels[i], i, 0);
        tabs.setSelected(1);

        overview.setLayout(600, 100, 270, 100, 4, 20);
        overview.setTitle("Club overview", 10);

        regions.setPosition(10, 430, 280);
        regions.setCaption("Scouting region");
        const char* names[] = {"Northern Europe", "Western Europe", "South America", "Africa", "Asia"};
        // Each item's key is 10 + i, so selectKey(12) selects "South America".
        for (int i = 0; i < 5; ++i) regions.setItem(i, names[i], 10 + i, i + 1);
        regions.selectKey(12);
        tasks.setPosition(310, 530, 280);
        tasks.setCaption("Training focus");
        // The list takes several checked items, and item 1, "Tactics", starts checked.
        tasks.setMultiChoice();
        tasks.hideLevelMarks();
        const char* focus[] = {"Fitness", "Tactics", "Set pieces"};
        for (int i = 0; i < 3; ++i) tasks.setItem(i, focus[i], i, 0);
        tasks.setChecked(1, true);

        mentality.setLayout(310, 430, 280, 60, 1, 5);
        mentality.setLabels("Mentality", "Defensive", "Offensive");
        mentality.setValue(4);

        development.setBounds(600, 230, 270, 100);
        const int changes[] = {3, -2, 5, 0, -4, 1, 2, -1};
        for (int i = 0; i < 8; ++i) development.addValue(i, changes[i]);
        development.fitScale(true);

        balance.setBounds(600, 345, 270, 96);
        balance.setSpacing(26, 12);
        const int money[] = {1200, 900, 1500, 2100, 1800, 2600, 2400, 3100};
        for (int i = 0; i < 8; ++i) balance.addPoint(i + 1, money[i]);
        balance.prepare(true);

        share.addSlice(70, 40, 125, 40);
        share.addSlice(0, 0, 0, 200);
        share.addSlice(30, 120, 40, 40);

        download.total = 10;
        // Four of ten steps done, which the page draws as the " 40 % complete " text checked at
        // the end.
        download.advance(4);

        nameRow.height = 40;
        nameRow.setCaption("Name");
        nameRow.text = &nameEditor;
        hiddenRow.height = 45;
        hiddenRow.setCaption("Hidden");
        // The invisible section is skipped when the chain is drawn, so "Hidden" never appears in
        // the frame's texts.
        hiddenRow.visible = false;
        noteRow.height = 40;
        noteRow.setCaption("Note");
        nameRow.next = &hiddenRow;
        hiddenRow.next = &noteRow;
        nameEditor.setText("Johansen");
    }
    ~gallery()
    {
        nameRow.next = nullptr;  // the rows are members, not a heap chain
        hiddenRow.next = nullptr;
    }

    // Each widget draws only what belongs to the current pass. The overview's plain rows are drawn
    // in the text pass only. The money row, the boxes and the charts take the pass themselves. The
    // pie is drawn in the gradients pass. The sections are laid out again before each pass draws
    // them.
    void draw(int pass, int H, int mx, int my)
    {
        tabs.draw(pass, H);
        overview.draw(pass, H);
        if (pass == drawPass::text) {
            overview.drawRowPair(1, "Manager", "J. Lindqvist", 10, 3, 10, true);
            overview.drawRowNumber(2, "Stadium capacity", 45000, 10, 3, 10, true);
            overview.drawRowPercent(3, "Morale", 55, 10, 3, 10, true);
        }
        overview.drawRowMoney(pass, 4, "Balance", 1250, 3, 10, true, 10, -1);
        regions.draw(pass, H, mx, my);
        tasks.draw(pass, H, mx, my);
        mentality.draw(pass, H, mx, my);
        development.draw(pass, H);
        balance.draw(pass, H);
        if (pass == drawPass::gradients) share.draw(735, H - 610, 40, 18);
        download.draw(pass, H, 0);
        layoutSections(&nameRow, -560, H);
        drawSections(&nameRow, pass, 10, -560, H, mx, my);
    }
};

TEST(grid, screenshotOfAPageWithEveryWidget)
{
    gridPage* page = installGridPage();
    grid& g = page->table;
    // The grid is placed at y 80 with 20-pixel bands, so header and rows sit lower than on the
    // default page.
    g.setBounds(10, 80, 580, 20, 0);
    g.setBottomMargin(330);
    page->build(30);
    comboBox* chooser = g.createChooser(120);
    chooser->addItem("All players", 0);
    chooser->addItem("Defenders", 1);
    // Column 2 sorted forward gives code 3, which sorts the rows by value.
    const int code = g.getHeader()->setSort(2, true);
    page->sortRows(code);
    // The lambda holds the shared_ptr, so the gallery lives as long as the page's drawer.
    auto widgets = std::make_shared<gallery>();
    page->extraDrawer = [widgets](int pass, int H, int mx, int my) { widgets->draw(pass, H, mx, my); };
    harness::frame();
    ASSERT_TRUE(g.getScrollBar()->isShown());
    // 80 + 20 + 20 * 2 + 10 = 150: the middle of the third row band below the grid top at 80 and
    // its 20-pixel header. x 250 is in the age column.
    harness::mouseMove(250, 80 + 20 + 20 * 2 + 10);  // an age cell: it lights up
    harness::frame();
    const std::string path = harness::saveScreenshot("grid_boxes_and_charts");
    EXPECT_FALSE(path.empty());
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, " 40 % complete "), nullptr);
    EXPECT_NE(harness::findText(texts, "Fixtures"), nullptr);
    EXPECT_NE(harness::findText(texts, "Northern Europe"), nullptr);
    EXPECT_NE(harness::findText(texts, "Note"), nullptr);
    EXPECT_EQ(harness::findText(texts, "Hidden"), nullptr);
}

}  // namespace
