// The charts: the bar graph's scale and the bars it draws, the line graph's row labels and where
// a value lies (also with too few rows to keep margins), the pie's slices with a zero slice
// skipped and nothing drawn for nothing, and the progress bar's fill and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/charts.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "model/smallRecords.h"
#include "widgetPage.h"

namespace {

// Clearly green, yellow, red or blue (the dark page background is none of them); '?' otherwise.
char colourOf(harness::rgba p)
{
    if (p.g > 80 && 2 * p.g > 3 * p.r && 2 * p.g > 3 * p.b) return 'g';
    if (p.r > 150 && p.g > 120 && p.b < 80) return 'y';
    if (p.r > 80 && p.r > 2 * p.g && p.r > p.b) return 'r';
    if (p.b > 80 && p.b > 2 * p.r && p.b > p.g) return 'b';
    return '?';
}

TEST(barGraph, theScaleHalvesUntilTheLargestBarFits)
{
    struct {
        int height;
        std::vector<int> values;
        int scale;
    } cases[] = {
        {146, {30}, 2},         // b - 2 = 71: 300 and 150 exceed it, 60 does not
        {146, {-30, 4}, 2},     // the size counts, not the sign
        {4, {30}, 10},          // too low to fit anything: the scale stays
        {146, {7, -3}, 10},     // 70 fits
        {146, {8}, 5},
        {1000, {1000}, 1},      // the halving ends at 1
        {146, {0}, 10},
        {146, {}, 10},
    };
    for (const auto& c : cases) {
        barGraph g;
        g.setBounds(0, 0, 200, c.height);
        for (size_t i = 0; i < c.values.size(); ++i) g.addValue(int(i), c.values[i]);
        g.fitScale(false);
        EXPECT_EQ(g.getScale(), c.scale) << c.height << " " << c.values.size();
    }
    barGraph sorted;
    sorted.addValue(3, 30);
    sorted.addValue(1, 10);
    sorted.addValue(2, -20);
    sorted.fitScale(true);
    std::vector<int> keys;
    for (const rfc_liste* e = sorted.getValues(); e; e = e->next) keys.push_back(e->getNumber(1));
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sorted.getLargestValue(), 30);
}

TEST(barGraph, barsRiseAndFallFromTheZeroLine)
{
    auto* page = new widgetPage;
    auto graph = std::make_shared<barGraph>();
    graph->setBounds(100, 200, 300, 100);  // the zero line at page y 250
    graph->addValue(1, -3);
    graph->addValue(2, 2);
    graph->addValue(3, 0);
    graph->fitScale(false);
    ASSERT_EQ(graph->getScale(), 10);
    page->drawer = [graph](int pass, int h, int, int) { graph->draw(pass, h); };
    harness::installPage(page, 1000, false);
    harness::frame();
    // -3 at scale 10: red, 30 pixels down from the zero line.
    EXPECT_EQ(colourOf(harness::pagePixel(120, 252)), 'r');
    EXPECT_EQ(colourOf(harness::pagePixel(120, 279)), 'r');
    EXPECT_NE(colourOf(harness::pagePixel(120, 281)), 'r');
    // 2: green, 20 up.
    EXPECT_EQ(colourOf(harness::pagePixel(145, 232)), 'g');
    EXPECT_NE(colourOf(harness::pagePixel(145, 228)), 'g');
    // 0: a thin yellow mark.
    EXPECT_EQ(colourOf(harness::pagePixel(170, 251)), 'y');
    EXPECT_NE(colourOf(harness::pagePixel(170, 245)), 'y');
    graph->hideZeroMarkers();
    harness::frame();
    EXPECT_NE(colourOf(harness::pagePixel(170, 251)), 'y');
}

TEST(barGraph, theLastValuesStandWithinTheWidth)
{
    auto* page = new widgetPage;
    auto graph = std::make_shared<barGraph>();
    graph->setBounds(100, 200, 222, 146);  // the home page's: eight bars fit, the zero line at 273
    for (int k = 1; k <= 15; ++k) graph->addValue(k, k == 15 ? -2 : 2);
    graph->fitScale(false);
    EXPECT_EQ(graph->getHiddenCount(), 7);
    page->drawer = [graph](int pass, int h, int, int) { graph->draw(pass, h); };
    harness::installPage(page, 1000, false);
    harness::frame();
    for (int x = 323; x < 420; ++x) {
        EXPECT_EQ(colourOf(harness::pagePixel(x, 268)), '?') << x;
        EXPECT_EQ(colourOf(harness::pagePixel(x, 278)), '?') << x;
    }
    // The first bar and the last value's (the eighth shown, falling) inside the width.
    EXPECT_EQ(colourOf(harness::pagePixel(120, 268)), 'g');
    EXPECT_EQ(colourOf(harness::pagePixel(295, 278)), 'r');
    EXPECT_NE(colourOf(harness::pagePixel(295, 268)), 'g');
}

TEST(lineGraph, rowLabelsAndWhereValuesLie)
{
    lineGraph g;
    g.setBounds(100, 200, 300, 144);
    g.setSpacing(20, 6);
    g.addPoint(1, 0);
    g.addPoint(2, 1000);
    g.prepare(false);
    EXPECT_EQ(g.getRowCount(), 24);
    EXPECT_EQ(g.getColumnCount(), (300 - 62 - 2) / 20 + 1);
    // 1000 over 22 rows is 45.5 a row: the even step above it is 50, from 0.
    const int64_t labels[] = {0, 50, 100, 150, 200};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(g.getRowValue(n), labels[n]) << n;
    EXPECT_EQ(g.getRowValue(20), 1000);
    EXPECT_EQ(g.valueToY(100), 200 + 144 - 2 * 6);
    EXPECT_EQ(g.valueToY(90), 333);  // four fifths of the way from 50 to 100: 338 - 4.8, cut toward zero
    EXPECT_EQ(g.valueToY(5000), 0);  // above every row

    // Every row line stands for the same amount, whatever the range, and zero falls on a line:
    // the balances of a season that went from 9 million down to 11.75 million up.
    struct rangeRow {
        int64_t low, high, step, bottom;
    } ranges[] = {
        {-9280000, 11750000, 2000000, -10000000},   // 21 million over 12 rows: 1.75 million a row
        {-2500000, 3000000, 500000, -2500000},      // 458,334 a row
        {0, 2760, 250, 0},                          // 230 a row: 2.5 times a power of ten
        {-7, 99, 10, -10},
        {1000, 4100, 500, 0},                       // the range takes in 0
    };
    for (const rangeRow& r : ranges) {
        SCOPED_TRACE(r.high);
        lineGraph money;
        money.setBounds(50, 436, 806, 224);   // 14 rows
        money.addPoint(1, r.low);
        money.addPoint(2, r.high);
        money.prepare(false);
        EXPECT_EQ(money.getRowValue(0), r.bottom);
        for (int n = 1; n < money.getRowCount(); ++n) EXPECT_EQ(money.getRowValue(n) - money.getRowValue(n - 1), r.step);
        EXPECT_GE(money.getRowValue(money.getRowCount() - 1), r.high) << "the highest value below the top line";
        EXPECT_NE(money.valueToY(r.high), 0);
        EXPECT_NE(money.valueToY(r.low), 0);
    }

    lineGraph small;  // every value within 0-20 and 24 rows: one unit a row
    small.setBounds(0, 0, 300, 144);
    small.setSpacing(20, 6);
    small.addPoint(1, 20);
    small.addPoint(2, 3);
    small.prepare(false);
    for (int n = 0; n < 24; ++n) EXPECT_EQ(small.getRowValue(n), n);
    EXPECT_EQ(small.valueToY(5), 144 - 30);

    // Too few rows to keep two for the margins: one step per row, no division by zero.
    for (int height : {12, 6, 0}) {
        SCOPED_TRACE(height);
        lineGraph tiny;
        tiny.setBounds(0, 0, 300, height);
        tiny.setSpacing(20, 6);
        tiny.addPoint(1, 0);
        tiny.addPoint(2, 1000);
        tiny.prepare(false);
        EXPECT_EQ(tiny.getRowValue(0), 0);
        EXPECT_EQ(tiny.getRowValue(1), 1000);
        EXPECT_EQ(tiny.getRowValue(2), 2000);
    }
}

TEST(lineGraph, pointsSortedByXLabelTheColumns)
{
    auto* page = new widgetPage;
    auto g = std::make_shared<lineGraph>();
    g->setBounds(100, 200, 300, 144);
    g->setSpacing(40, 6);
    g->addPoint(2003, 500);
    g->addPoint(2001, 0);
    g->addPoint(2002, 1000);
    g->prepare(true);
    EXPECT_EQ(g->getColumnValue(0), 2001);
    EXPECT_EQ(g->getColumnValue(2), 2003);
    EXPECT_EQ(g->getColumnValue(3), 0);
    EXPECT_FALSE(g->hasColumnLabel(3));
    EXPECT_EQ(g->getColumnX(2), 100 + 62 + 80);
    page->drawer = [g](int pass, int h, int, int) { g->draw(pass, h); };
    harness::installPage(page, 1000, false);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    // Row 3 right-aligned at x + 62 - 5, at H - y - height + 3 x 6; columns below the grid.
    const harness::shownText* row3 = harness::findTextAt(texts, "150", 157 - int(measureText("150", 8)), 200 + 144 - 18, 1);
    ASSERT_NE(row3, nullptr);
    EXPECT_EQ(row3->font, 8);
    const harness::shownText* column1 = harness::findText(texts, "2002");
    ASSERT_NE(column1, nullptr);
    EXPECT_NEAR(column1->windowX - appState.pageLeft + measureText("2002", 8) / 2, 100 + 62 + 40, 1);
    EXPECT_EQ(column1->pageY, 200 + 144 + 15);
    // The columns after the last point: no label of their own ("0" is no week)...
    for (const harness::shownText& t : texts) EXPECT_FALSE(t.text == "2004" || (t.text == "0" && t.pageY > 344)) << t.text;
    // ... unless the count goes on to a last value: the weeks of the season to come.
    g->continueColumnsTo(2005);
    EXPECT_EQ(g->getColumnValue(3), 2004);
    EXPECT_EQ(g->getColumnValue(4), 2005);
    EXPECT_FALSE(g->hasColumnLabel(5));
    texts = harness::textsOfFrame();
    const harness::shownText* column4 = harness::findText(texts, "2005");
    ASSERT_NE(column4, nullptr);
    EXPECT_NEAR(column4->windowX - appState.pageLeft + measureText("2005", 8) / 2, 100 + 62 + 160, 1);
    EXPECT_EQ(harness::findText(texts, "2006"), nullptr);
    // The line runs between the column lines in green.
    int green = 0;
    for (int y = 200; y < 344; ++y) green += colourOf(harness::pagePixel(100 + 62 + 20, y)) == 'g';
    EXPECT_GT(green, 0);
}

TEST(pieChart, slicesFollowTheirShareAndAZeroSliceIsSkipped)
{
    pieChart pie;
    pie.addSlice(0, 0, 0, 200);
    EXPECT_EQ(pie.getSlices(), nullptr);
    pie.addSlice(25, 40, 125, 40);
    pie.addSlice(33, 120, 40, 40);
    pie.addSlice(42, 40, 40, 160);
    std::vector<int> angles;
    for (const qvBaseObject* o = pie.getSlices(); o; o = o->next) angles.push_back(static_cast<const chartElement*>(o)->angle);
    EXPECT_EQ(angles, (std::vector<int>{90, 118, 151}));

    // Drawn: the three colours show, and nothing of a slice of 0 percent.
    auto drawn = std::make_shared<pieChart>();
    drawn->addSlice(70, 40, 125, 40);
    drawn->addSlice(0, 40, 40, 160);
    drawn->addSlice(30, 120, 40, 40);
    auto countColours = [](std::function<void(int, int)> d) {
        drawOneFrame(d);
        std::string seen;
        for (int y = 240; y < 360; y += 2)
            for (int x = 240; x < 360; x += 2) {
                const char c = colourOf(harness::pagePixel(x, y));
                if (c != '?' && seen.find(c) == std::string::npos) seen += c;
            }
        return seen;
    };
    const std::string seen = countColours([drawn](int pass, int h) {
        if (pass == drawPass::gradients) drawn->draw(300, h - 300, 40, 18);
    });
    EXPECT_NE(seen.find('g'), std::string::npos);
    EXPECT_NE(seen.find('r'), std::string::npos);
    EXPECT_EQ(seen.find('b'), std::string::npos);

    // Nothing to show: an empty pie, and slices without height, draw nothing and divide by nothing.
    auto empty = std::make_shared<pieChart>();
    empty->addSlice(0, 40, 125, 40);
    EXPECT_EQ(pixelsChangedBy(
                  [empty](int pass, int h) {
                      if (pass == drawPass::gradients) empty->draw(300, h - 300, 40, 18);
                  },
                  240, 240, 360, 360),
              0);
    auto flat = std::make_shared<pieChart>();
    flat->sliceHeight = 0;
    flat->addSlice(100, 40, 125, 40);
    drawOneFrame([flat](int pass, int h) {
        if (pass == drawPass::gradients) flat->draw(300, h - 300, 40, 18);
    });
}

TEST(progressBar, fillAndPercentage)
{
    progressBar none(100, 300, 400);
    EXPECT_EQ(none.getPercent(), 0);
    none.advance(1);  // no steps to count: done at once
    EXPECT_EQ(none.getPercent(), 100);
    EXPECT_EQ(none.getFilled(), 399.0f);

    auto bar = std::make_shared<progressBar>(100, 300, 400);
    bar->total = 10;
    for (int i = 0; i < 4; ++i) bar->advance(1);
    EXPECT_EQ(bar->getFilled(), 160.0f);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getProgress(), 4);
    // A lower count never shrinks the bar.
    bar->setCount(1);
    bar->advance(1);
    EXPECT_EQ(bar->getProgress(), 4);
    EXPECT_EQ(bar->getFilled(), 160.0f);
    bar->setPosition(100, -9999);

    auto* page = new widgetPage;
    page->drawer = [bar](int pass, int h, int, int) { bar->draw(pass, h, 0); };
    harness::installPage(page, 1000, false);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* text = harness::findText(texts, " 40 % complete ");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->pageY, 300 - 8);
    EXPECT_NEAR(text->windowX - appState.pageLeft + measureText(" 40 % complete ", 3) / 2, 300, 1);
    // Filled up to x + 16 + (160 - 15) plus the last cell's 16 pixels, empty beyond.
    EXPECT_EQ(colourOf(harness::pagePixel(200, 300 - 11)), 'g');
    EXPECT_NE(colourOf(harness::pagePixel(400, 300 - 11)), 'g');
    // The percentage reads on both parts of the bar (the light grey and the light green): at least
    // 4.5:1 by relative luminance.
    const auto luminance = [](float r, float g, float b) {
        const auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
    };
    const float textLight = luminance(text->colour[0], text->colour[1], text->colour[2]);
    for (int barX : {200, 400}) {
        const harness::rgba p = harness::pagePixel(barX, 300 - 11);
        const float barLight = luminance(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f);
        EXPECT_GE((std::max(barLight, textLight) + 0.05f) / (std::min(barLight, textLight) + 0.05f), 4.5f) << barX;
    }

    bar->advance(20);
    EXPECT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(bar->getFilled(), 399.0f);
}

}  // namespace
