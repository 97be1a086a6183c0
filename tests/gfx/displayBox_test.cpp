// The layout widgets as a page uses them: tab widths, tab hits and the look of the selected and
// hovered tab; the number cells; the option list with its keys, ticks and the colour of a row
// just clicked; form rows stacking with hidden ones taking no space; the display box's rows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/displayBox.h"
#include "gfx/fonts.h"
#include "gfx/inputEditor.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "widgetPage.h"

namespace {

int windowHeight()
{
    harness::openWindow();
    return appState.windowHeight;
}

// A page that owns one widget set, draws it in every pass and records presses.
template <class widgets>
struct boxPage : widgetPage {
    widgets w;
};

template <class widgets>
boxPage<widgets>* installBoxPage(std::function<void(widgets&, int, int, int, int)> draw)
{
    auto* page = new boxPage<widgets>;
    page->drawer = [page, draw](int pass, int h, int mx, int my) { draw(page->w, pass, h, mx, my); };
    harness::installPage(page, 1000, false);
    return page;
}

TEST(pageMenu, tabsShareTheWidthAndTheLastTakesTheRest)
{
    struct {
        const char* what;
        int total, count;
        std::vector<int> adjustments, widths, offsets;
    } cases[] = {
        {"three even tabs", 600, 3, {0, 0, 0}, {200, 200, 201}, {0, 200, 400}},
        {"a remainder goes to the last", 100, 3, {0, 0, 0}, {33, 33, 35}, {0, 33, 66}},
        {"adjustments widen single tabs", 600, 3, {20, -10, 5}, {220, 190, 206}, {0, 220, 410}},
        {"one tab", 300, 1, {0}, {301}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pageMenu m;
        m.setWidth(c.total);
        m.setTabCount(c.count);
        for (int i = 0; i < c.count; ++i) m.setTab("Tab", i, c.adjustments[size_t(i)]);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(m.getTabWidth(i), c.widths[size_t(i)]) << i;
            EXPECT_EQ(m.getTabX(i), c.offsets[size_t(i)]) << i;
        }
    }
    pageMenu none;
    none.setWidth(600);
    EXPECT_EQ(none.getTabWidth(0), 0);
    // A tab the strip does not have is left alone.
    pageMenu m;
    m.setWidth(600);
    m.setTabCount(3);
    m.setTab("Fourth", 3, 50);
    m.setTab("Before", -1, 50);
    EXPECT_EQ(m.getTabWidth(2), 201);
    EXPECT_EQ(m.getTabWidth(3), 0);
}

TEST(pageMenu, pressesHoversAndTheLitTab)
{
    struct tabs {
        pageMenu m;
    };
    auto* page = installBoxPage<tabs>([](tabs& t, int pass, int h, int mx, int my) {
        t.m.hover(mx, my, h);
        t.m.draw(pass, h);
    });
    pageMenu& m = page->w.m;
    m.setPosition(20, 60);
    m.setWidth(600);
    m.setTabCount(3);
    m.setTab("Overview", 0, 0);
    m.setTab("Fixtures", 1, 0);
    m.setTab("History", 2, 0);
    m.setSelected(0);
    const int H = windowHeight();
    // The rectangles span window y H - y - 1 ... H - y + 25, edges excluded.
    struct {
        int x, y;
        int tab;
    } presses[] = {
        {30, 50, 0}, {230, 50, 1}, {619, 50, 2}, {220, 50, -99}, {620, 50, 2}, {621, 50, -99},
        {230, 61, -99}, {230, 60, 1}, {230, 35, -99}, {230, 36, 1},
    };
    for (const auto& p : presses) EXPECT_EQ(m.press(p.x, H - p.y, H), p.tab) << p.x << "," << p.y;

    harness::mouseMove(450, 50);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_EQ(m.getHovered(), 2);
    // Labels at (x + tab x + 10, H - y + 8): black on the selected and the hovered tab.
    const harness::shownText* labels[] = {harness::findTextAt(texts, "Overview", 30, 52),
                                          harness::findTextAt(texts, "Fixtures", 230, 52),
                                          harness::findTextAt(texts, "History", 430, 52)};
    const float expected[] = {0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(labels[i], nullptr) << i;
        EXPECT_EQ(labels[i]->colour[0], expected[i]) << i;
        EXPECT_EQ(labels[i]->font, 2);
    }
    harness::mouseMove(450, 200);
    harness::frame();
    EXPECT_EQ(m.getHovered(), pageMenu::noTab);
}

TEST(numberSelectBox, cellsValuesAndClicks)
{
    const int H = windowHeight();
    numberSelectBox b;
    b.setLayout(100, 300, 200, 60, 1, 5);
    b.setLabels("Mentality", "Defensive", "Offensive");
    EXPECT_EQ(b.getLeftMargin(), 15);
    EXPECT_EQ(b.getValue(), 1);
    b.setValue(9);
    EXPECT_EQ(b.getValue(), 1);
    b.setValue(0);
    EXPECT_EQ(b.getValue(), 1);
    b.setValue(4);
    EXPECT_EQ(b.getValue(), 4);
    // Cell i's rectangle: (x + margin + 34 i, H - y - 26, 34, 26).
    b.click(H, 115 + 34 * 2 + 17, H - 300 - 13);
    EXPECT_EQ(b.getValue(), 3);
    b.click(H, 115 + 34 * 2, H - 300 - 13);  // on the edge between two cells: no change
    EXPECT_EQ(b.getValue(), 3);
    b.click(H, 115 + 34 * 4 + 17, H - 300 - 28);  // below the cells
    EXPECT_EQ(b.getValue(), 3);
    numberSelectBox odd;
    odd.setLayout(0, 0, 100, 60, 1, 5);
    EXPECT_EQ(odd.getLeftMargin(), -35);  // cut toward zero
}

TEST(qvSelectBox, keysTicksAndRows)
{
    const int H = windowHeight();
    qvSelectBox single;
    single.setPosition(100, 200, 300);
    single.setItem(0, "Europe", 5, 2);
    single.setItem(1, "Africa", 7, 1);
    single.setItem(2, "Asia", 7, 4);
    single.setItem(25, "Beyond", 9, 0);
    single.setItem(-1, "Before", 9, 0);
    EXPECT_FALSE(single.isKeyChecked(9));
    EXPECT_FALSE(single.isKeyChecked(3));
    EXPECT_TRUE(single.isKeyChecked(5));
    single.selectKey(7);  // the last row with the key
    EXPECT_EQ(single.getSelectedRow(), 2);
    EXPECT_EQ(single.getSelectedKey(), 7);
    EXPECT_FALSE(single.isKeyChecked(7));  // the first row with the key reports
    // Row i: (x, H - y - 20 (i + 1), width, 20).
    single.click(H, 200, H - 200 - 30);
    EXPECT_EQ(single.getSelectedRow(), 1);
    EXPECT_TRUE(single.isKeyChecked(7));
    single.click(H, 200, H - 200 - 70);  // below the rows: an absent row
    EXPECT_EQ(single.getSelectedRow(), 1);

    qvSelectBox multi;
    multi.setPosition(100, 200, 300);
    multi.setMultiChoice();
    multi.setItem(0, "Fitness", 1, 0);
    multi.setItem(1, "Tactics", 2, 0);
    multi.setChecked(2, true);
    EXPECT_TRUE(multi.isKeyChecked(2));
    EXPECT_FALSE(multi.isKeyChecked(1));
    multi.click(H, 200, H - 210);
    multi.click(H, 200, H - 230);
    EXPECT_TRUE(multi.isKeyChecked(1));
    EXPECT_FALSE(multi.isKeyChecked(2));
}

// Mostly green, yellow or red: the row's colour at a point away from its text.
char rowColour(harness::rgba p)
{
    if (p.g > 2 * p.r) return 'g';
    if (p.r > 150 && p.g > 120) return 'y';
    if (p.r > 2 * p.g) return 'r';
    return '?';
}

TEST(qvSelectBox, aClickedRowKeepsItsNewColourUntilTheMouseLeaves)
{
    struct options {
        qvSelectBox box;
    };
    auto* page = installBoxPage<options>([](options& o, int pass, int h, int mx, int my) { o.box.draw(pass, h, mx, my); });
    qvSelectBox& box = page->w.box;
    box.setPosition(100, 200, 300);
    box.setMultiChoice();
    box.setItem(0, "Fitness", 1, 0);
    box.setItem(1, "Tactics", 2, 0);
    page->press = [page](int x, int y) {
        page->w.box.click(page->height, x, y);
        return noPageChange;
    };
    const int probeX = 250, row0 = 210, row1 = 230;  // away from texts and level marks
    harness::mouseMove(probeX, 400);
    harness::frame();
    EXPECT_EQ(rowColour(harness::pagePixel(probeX, row0)), 'r');
    harness::mouseMove(probeX, row0);
    harness::frame();
    EXPECT_EQ(rowColour(harness::pagePixel(probeX, row0 + 5)), 'y');  // hovered
    harness::click(probeX, row0);
    harness::frame();
    EXPECT_TRUE(box.isKeyChecked(1));
    EXPECT_EQ(rowColour(harness::pagePixel(probeX, row0 + 5)), 'g');  // ticked, still under the mouse
    harness::mouseMove(probeX, row1);
    harness::frame();
    EXPECT_EQ(rowColour(harness::pagePixel(probeX, row1 + 5)), 'y');  // another row lights up again
    EXPECT_EQ(rowColour(harness::pagePixel(probeX, row0 + 5)), 'g');
}

// A row at level 0 shows the seven empty marks and nothing between them (the mark cells hold only
// the outlines; an icon in one of them would show over its neighbours).
TEST(qvSelectBox, aRowAtLevelZeroShowsOnlyTheSevenEmptyMarks)
{
    struct options {
        qvSelectBox box;
    };
    auto* page = installBoxPage<options>([](options& o, int pass, int h, int mx, int my) { o.box.draw(pass, h, mx, my); });
    page->w.box.setPosition(100, 200, 300);
    page->w.box.setItem(0, "Direct", 1, 0);
    harness::mouseMove(50, 600);
    harness::frame();
    harness::saveScreenshot("option_row_level_zero");
    // Mark k stands at x + width - 50 + 6k, 4 wide; the cells' tops lie 2 below the row's top.
    const int marksX = 100 + 300 - 50, probeX = 250;
    int between = 0, marked = 0;
    for (int y = 203; y < 218; ++y) {
        const harness::rgba row = harness::pagePixel(probeX, y);
        for (int dx = 0; dx < 6 * 7; ++dx) {
            const harness::rgba p = harness::pagePixel(marksX + dx, y);
            const bool differs = std::abs(p.r - row.r) + std::abs(p.g - row.g) + std::abs(p.b - row.b) > 12;
            (dx % 6 < 4 ? marked : between) += differs;
        }
    }
    EXPECT_EQ(between, 0);
    EXPECT_GT(marked, 7 * 6);  // every mark's outline
}

TEST(qvGraphicSection, hiddenRowsTakeNoSpace)
{
    const int H = windowHeight();
    struct form {
        qvGraphicSection rows[4];
        textEditor editor{200, 0, nullptr, 150, 20};
        form()
        {
            const int heights[] = {40, 45, 50, 40};
            const char* captions[] = {"Name", "Wage", "Length", "Note"};
            for (int i = 0; i < 4; ++i) {
                rows[i].height = heights[i];
                rows[i].setCaption(captions[i]);
                if (i < 3) rows[i].next = &rows[i + 1];
            }
            rows[2].text = &editor;
            rows[2].editorOffset = 3;
        }
        ~form()
        {
            for (auto& r : rows) r.next = nullptr;  // members, not a heap chain
        }
    };
    auto* page = installBoxPage<form>([](form& f, int pass, int h, int mx, int my) {
        layoutSections(&f.rows[0], -100, h);
        drawSections(&f.rows[0], pass, 20, -100, h, mx, my);
    });
    form& f = page->w;
    EXPECT_EQ(sumSectionHeights(&f.rows[0]), 175);
    f.rows[1].visible = false;
    EXPECT_EQ(sumSectionHeights(&f.rows[0]), 130);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_EQ(f.rows[0].top, H - 100);
    EXPECT_EQ(f.rows[2].top, H - 140);  // straight after the first
    EXPECT_EQ(f.rows[3].top, H - 190);
    // Captions 4 pixels below the middle of their row, at x + 10.
    EXPECT_NE(harness::findTextAt(texts, "Name", 30, 100 + 20 + 4), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Length", 30, 140 + 25 + 4), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Note", 30, 190 + 20 + 4), nullptr);
    EXPECT_EQ(harness::findText(texts, "Wage"), nullptr);
    // The editor beside its caption: offset + height / 2 - 10 below the row's top.
    EXPECT_EQ(f.editor.getY(), 3 + 25 - 10 + 140);
}

TEST(displayBox, rowsTheirTextsAndTheirHits)
{
    struct box {
        displayBox b;
    };
    auto* page = installBoxPage<box>([](box& d, int pass, int h, int, int) {
        d.b.draw(pass, h);
        if (pass == drawPass::text) {
            d.b.drawRowPair(1, "Manager", "J. Lindqvist", 10, 3, 10, true);
            d.b.drawRowPercent(2, "Morale", 55, 10, 3, 10, false);
            d.b.drawRowNumber(3, "Capacity", 45000, 10, 3, 10, true);
        }
    });
    displayBox& b = page->w.b;
    b.setLayout(100, 200, 300, 80, 4, 20);
    b.setTitle("Overview", 10);
    b.setTitle(nullptr, 12);
    b.setRowOffset(5);
    EXPECT_EQ(b.getRowY(1), 207);
    EXPECT_EQ(b.getRowY(3), 247);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const int H = appState.windowHeight;
    // Row n's baseline: H - y - offset - 20 n + 5.
    EXPECT_NE(harness::findTextAt(texts, "Overview", 112, 200 - 6, 1), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Manager", 110, 220), nullptr);
    const harness::shownText* value = harness::findText(texts, "J. Lindqvist");
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->windowX - appState.pageLeft + measureText("J. Lindqvist", 3), 390, 1);
    EXPECT_NE(harness::findTextAt(texts, "55 %", 120, 240), nullptr);
    EXPECT_NE(harness::findText(texts, "45 000"), nullptr);
    // Row 2's rectangle: from x + indent - 4, bottom at H - y - offset - 40 - 1, 20 high.
    EXPECT_TRUE(b.hitRow(120, H - 235, 2, 10, -1));
    EXPECT_FALSE(b.hitRow(120, H - 246, 2, 10, -1));
    EXPECT_FALSE(b.hitRow(106, H - 235, 2, 10, -1));
    EXPECT_TRUE(b.hitRow(107, H - 235, 2, 10, -1));
    EXPECT_TRUE(b.hitRow(398, H - 235, 2, 10, -1));  // w -1: width - indent - 5, plus 8
    EXPECT_FALSE(b.hitRow(399, H - 235, 2, 10, -1));
    EXPECT_FALSE(b.hitRowText(120, H - 235, 2, 10, nullptr, 0, 3));
    const int textWidth = int(measureText("Morale", 3));
    EXPECT_TRUE(b.hitRowText(106 + textWidth + 7, H - 235, 2, 10, "Morale", 0, 3));
    EXPECT_FALSE(b.hitRowText(106 + textWidth + 8, H - 235, 2, 10, "Morale", 0, 3));
}

}  // namespace
