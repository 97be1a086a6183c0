// The shapes screens are built from: where their texts go and in which pass, how the split bars
// divide, how many rating pips show, and what the bars and discs put on the screen.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "gfx/colours.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"
#include "model/recordReader.h"
#include "model/stats.h"
#include "textCases.h"
#include "widgetPage.h"

namespace {

using namespace drawnCases;

// Each table row gives the inputs and the expected column or pip count, and a failing row prints
// its inputs. For comparisonSplit, 3 against 1 on 200 pixels expects 150 and 1 against 2 on 300
// expects 100, both the first side's share of the width. Lopsided inputs such as 1 against 1000
// expect 16 or 184, so results stay 16 pixels inside either end of a 200-pixel bar.
TEST(panels, splitPointsAndPipCounts)
{
    struct {
        int width, a, b, n;
    } comparisons[] = {
        {200, 0, 0, 100}, {200, 3, 1, 150}, {200, 0, 7, 168}, {200, 7, 0, 16},
        {200, 1, 1000, 16}, {200, 1000, 1, 184}, {201, -2, 1, 100}, {300, 1, 2, 100},
    };
    // Streams a and b on failure so the row can be told apart, since several rows share a width.
    for (const auto& c : comparisons) EXPECT_EQ(comparisonSplit(c.width, c.a, c.b), c.n) << c.a << " " << c.b;
    struct {
        int width, value, maximum, n;
    } values[] = {
        {200, 5, 0, 100}, {200, 0, 10, 168}, {200, 10, 10, 16}, {200, 15, 10, 16},
        {200, 5, 10, 100}, {200, 1, 100, 16}, {200, 99, 100, 184}, {100, 3, 4, 75},
    };
    // The rows expect a zero maximum to give the middle column, 100 of 200, and a value above its
    // maximum (15 of 10) to give the same column as the maximum itself.
    for (const auto& c : values) EXPECT_EQ(valueSplit(c.width, c.value, c.maximum), c.n) << c.value << "/" << c.maximum;
    struct {
        int value, mode, pips;
    } pips[] = {
        {0, 1, 1},      {11999, 1, 1},  {12000, 1, 2}, {13999, 1, 2}, {14000, 1, 3},
        {47999, 1, 19}, {48000, 1, 20}, {99999, 1, 20}, {7, 2, 7},    {25, 2, 20},
        {-3, 2, 0},     {30000, 3, 0},
    };
    // In mode 1 the rows fit one pip per 2000 points above 10000, never fewer than 1 nor more than
    // 20: 14000 gives 1 + 4000/2000 = 3 and 99999 stays at 20. Mode 2 takes the value as the
    // count, from 0 to 20, and mode 3 expects none.
    for (const auto& c : pips) EXPECT_EQ(ratingPipCount(c.value, c.mode), c.pips) << c.value << " mode " << c.mode;
}

// A player's marks as the team details file holds them.
void readMarks(plAddRatings& marks, uint8_t count, uint8_t kinds12, uint8_t kinds34)
{
    // Only the count and the two kind bytes vary; the rest of the record is fixed, so every caller
    // reads the same player apart from these.
    const uint8_t bytes[] = {1, 0, 0, 0, 90, 80, 70, 0, 0, count, kinds12, kinds34, 0xF0};
    recordReader in(bytes, sizeof bytes);
    // A failed read shows here and not as a missing mark in the tests that draw them.
    EXPECT_TRUE(marks.read(in));
}

// Each case names a drawing call, taking the pass number, and the texts it should put down: where,
// how aligned and in what colour. The expectations pin down formatting too: 55 and 45 gain a
// percent sign only when the last flag is set, a value of 120 over a maximum of 100 shows "100",
// and 31750 rating points show "31".
TEST(panels, textsGoToTheirPassesAndPlaces)
{
    harness::openWindow();
    plAddRatings marks;
    // Six marks, which the added ratings case below expects to show as the number 6.
    readMarks(marks, 6, 0x01, 0x00);
    const textCase cases[] = {
        {"title band", [](int pass) { drawTitleBand(pass, X, 300, Y - 6, "Squad", 20, 8); }, {{"Squad", X + 8}}},
        {"panel with a taller band",
         [](int pass) { drawPanel(pass, X, 400, Y - 11, 200, 5, "Fixtures", 20, 6, true, 30, true); },
         {{"Fixtures", X + 6}}},
        {"panel, band as high as a row",
         [](int pass) { drawPanel(pass, X, 400, Y - 6, 200, 5, "Results", 20, 4, false, -1, false); },
         {{"Results", X + 4}}},
        {"header box", [](int pass) { drawHeaderBox(pass, X, 300, Y - 66, 100, "Finances"); },
         {{"Finances", X + 10, leftAt, 4}}},
        {"caption box",
         [](int pass) { drawCaptionBox(pass, X, 400, Y - 11, 30, 150, "Wages", "Total", true); },
         {{"Wages", X + 25, leftAt, 6}, {"Total", X + 275, leftAt, 6}}},
        {"gradient box, caption from x + 5",
         [](int pass) { drawGradientBox(pass, X, 120, Y - 6, 24, 0, 0, 0, 255, 255, 255, "Next", true, false); },
         {{"Next", X + 5}}},
        {"button box, centred caption",
         [](int pass) { drawButtonBox(pass, X, 120, Y - 6, 24, true, true, "Pick", false, true, false); },
         {{"Pick", X, centredIn, 3, 0, 120}}},
        {"panel header caption in the titles pass",
         [](int pass) { drawPanelHeader(pass, X, 600, Y + 30, true, 7, "SQUAD", 30); },
         {{"SQUAD", X + 10, leftAt, 4}}},
        {"club banner caption in its colour",
         [](int pass) { drawClubBanner(pass, X, 500, Y + 40, 2, "Rovers", 40, 255, 230, 0, true); },
         {{"Rovers", X + 12, leftAt, 4, 0, 0, 0xFFE600}}},
        {"banner title moved by its offset",
         [](int pass) { drawBannerTitle(pass, X, 300, Y + 5, 10, "LEAGUE", 16, 1); }, {{"LEAGUE", X + 12}}},
        {"label bar: text grey on a dark colour",
         [](int pass) { drawLabelBar(pass, X, 20, Y + 14, 7, "Top scorers", false, -1); },
         {{"Top scorers", X, centredIn, 3, 0, 536, 0xFFFFFF}}},
        {"label bar: black on yellow, at an offset",
         [](int pass) { drawLabelBar(pass, X, 20, Y + 14, 3, "Cup", false, 40); },
         {{"Cup", X + 40, leftAt, 3, 0, 0, 0x000000}}},
        {"label bar inverted: text in the club colour",
         [](int pass) { drawLabelBar(pass, X, 0, Y + 14, 2, "Cup", true, -1); },
         {{"Cup", X, centredIn, 3, 0, 496, 0xE01923}}},
        {"label bar without a colour: black text",
         [](int pass) { drawLabelBar(pass, X, 0, Y + 14, -1, "Cup", false, -1); },
         {{"Cup", X, centredIn, 3, 0, 496, 0x000000}}},
        {"plain ribbon",
         [](int pass) { drawPlainRibbon(pass, X, 200, Y + 14, 5, "Reserves", -1); },
         {{"Reserves", X, centredIn, 3, 0, 200, 0x000000}}},
        {"comparison bar: caption and both values in the text grey of their colours",
         [](int pass) { drawComparisonBar(pass, X, 200, Y + 18, 5, 7, "Possession", 55, 45, true); },
         {{"Possession", X, centredIn, 3, -22, 200},
          {"55%", X + 10, leftAt, 3, 0, 0, 0x000000},
          {"45%", X + 190, rightAt, 3, 0, 0, 0xFFFFFF}}},
        {"comparison bar: of two equal colours the second turns white; an empty side takes the other's colour",
         [](int pass) { drawComparisonBar(pass, X, 200, Y + 18, 3, 3, "Shots", 0, 4, false); },
         {{"Shots", X, centredIn, 3, -22, 200},
          {"0", X + 10, leftAt, 3, 0, 0, 0x000000},
          {"4", X + 190, rightAt, 3, 0, 0, 0x000000}}},
        {"value bar: value limited to the maximum",
         [](int pass) { drawValueBar(pass, X, 200, Y + 12, 0, 200, 0, 90, 90, 90, 120, 100, false, false, false); },
         {{"100", X + 190, rightAt, 3, 0, 0, 0xFFFFFF}}},
        {"value bar: maximum in thousands with a percent sign",
         [](int pass) { drawValueBar(pass, X, 200, Y + 12, 0, 200, 0, 90, 90, 90, 3000, 75999, true, true, true); },
         {{"75%", X + 192, rightAt}}},
        {"player disc label centred in 20 pixels",
         [](int pass) { drawPlayerDisc(pass, X, Y + 12, 0, 0, 200, 255, 255, 0, "GK", false); },
         {{"GK", X + 1, centredIn, 3, 0, 20, 0xFFFF00}}},
        {"raised disc in its own passes",
         [](int pass) { drawNumberedDisc(pass, X, Y + 12, 0, 0, 200, 255, 255, 255, 11, true); },
         {{"11", X + 1, centredIn, 3, 0, 20}}},
        {"rating pips with their value",
         [](int pass) { drawRatingPips(pass, X, Y + 12, 31750, 1, 150, false); }, {{"31", X + 140, rightAt}}},
        {"pip count with no bar has no number",
         [](int pass) { drawRatingPips(pass, X, Y + 12, 14, 2, -1, true); }, {}},
        {"added ratings", [&marks](int pass) { drawAddedRatings(pass, &marks, X, Y + 12, 90); },
         {{"6", X + 80, rightAt}}},
        {"no marks", [](int pass) { drawAddedRatings(pass, nullptr, X, Y + 12, 90); }, {}},
    };
    // One failing case does not stop the others, because each runs on its own through checkCase.
    for (const textCase& c : cases) checkCase(c);
}

// Pixels of a column (page x) over window rows y0..y1 whose colour leans to red or to blue. The
// bar pieces hold ink in their rows 5-26 from the top.
struct lean {
    // Counts of pixels, not colour sums; a pixel adds to at most one of them.
    int red = 0, blue = 0;
};
// A pixel counts as red only when its red exceeds its blue by more than 40, and blue the other way
// round. So (200, 30, 30) counts red, while greys and near-neutral pixels such as (120, 100, 110)
// count for neither, which keeps outlines and text from tipping a column.
lean leanOfColumn(int x, int y0, int y1)
{
    lean l;
    for (const harness::rgba& p : regionPixels(x, y0, x + 1, y1)) {
        l.red += p.r > p.b + 40;
        l.blue += p.b > p.r + 40;
    }
    return l;
}

// Colour 2 draws reddish and colour 6 bluish. Each case reads the columns just before and at the
// expected split, and two columns near the ends, 20 pixels inside each.
TEST(panels, comparisonBarSplitsItsColoursAtTheShare)
{
    harness::openWindow();
    struct {
        int colourA, colourB, a, b, split;  // the first pixel column of the second colour
        bool redFirst, redSecond;
    } cases[] = {
        {2, 6, 3, 1, 150, true, false},
        {6, 2, 1, 1, 100, false, true},
        {2, 6, 0, 5, -1, false, false},  // all in the second colour (blue)
        {2, 6, 5, 0, -1, true, true},    // all red
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ":" << c.b);
        // Passing no caption and no percent sign leaves only the two colour fills, so the lean
        // counts see bar colour alone.
        drawOneFrame(
            [&](int pass, int) { drawComparisonBar(pass, X, 200, Y, c.colourA, c.colourB, nullptr, c.a, c.b, false); });
        // A bar wholly in one colour has no split column, so the middle is sampled there and only
        // the overall colour is checked.
        const int at = c.split < 0 ? X + 100 : X + c.split;
        // Rows 8 to 24 below the top lie inside the inked rows 5 to 26, so the band's edges add no
        // background.
        const lean before = leanOfColumn(at - 1, Y - 24, Y - 8), after = leanOfColumn(at, Y - 24, Y - 8);
        const lean left = leanOfColumn(X + 20, Y - 24, Y - 8), right = leanOfColumn(X + 180, Y - 24, Y - 8);
        // Guarantees the column was drawn at all; without it, the false expectations below would
        // pass on an empty screen.
        EXPECT_GT(before.red + before.blue, 10);
        if (c.split >= 0) {
            EXPECT_EQ(before.red > 0, c.redFirst);
            EXPECT_EQ(before.blue > 0, !c.redFirst);
            EXPECT_EQ(after.red > 0, c.redSecond);
            EXPECT_EQ(after.blue > 0, !c.redSecond);
        }
        EXPECT_EQ(left.red > 0, c.redFirst);
        EXPECT_EQ(right.red > 0, c.redSecond);
        EXPECT_EQ(right.blue > 0, !c.redSecond);
    }
}

// A tall header is never narrower than 256 pixels and a short one never narrower than 192, while a
// wider request is drawn at its full width. The tall one is 96 pixels high and the short one 64.
TEST(panels, headersStretchToTheirWidthButNeverBelowTheirEnds)
{
    harness::openWindow();
    struct {
        bool tall;
        int width, drawnWidth, height;
    } cases[] = {{true, 200, 256, 96}, {true, 256, 256, 96}, {true, 400, 400, 96},
                 {false, 100, 192, 64}, {false, 500, 500, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tall << " " << c.width);
        auto header = [&](int pass, int) { drawPanelHeader(pass, X, c.width, Y, c.tall, 7, nullptr, 0); };
        // A strip 4 pixels wide just inside the drawn right edge, away from the top and bottom,
        // must change in more than 4 × (height − 12) pixels, so the header truly reaches that
        // width: for a tall one, more than 336.
        EXPECT_GT(pixelsChangedBy(header, X + c.drawnWidth - 6, Y - c.height + 4, X + c.drawnWidth - 2, Y - 4),
                  4 * (c.height - 12));
        // Nothing may change to the right of the drawn width, so a narrow request is not drawn
        // wider than its minimum.
        EXPECT_EQ(pixelsChangedBy(header, X + c.drawnWidth, Y - c.height - 4, X + c.drawnWidth + 6, Y + 4), 0);
        EXPECT_EQ(pixelsChangedBy(header, X, Y, X + c.drawnWidth, Y + 4), 0);  // nothing above the top
    }
}

// For each mix of selected, warning and dark flags, the box is drawn in one pass at a time and its
// bottom and top rows are read.
TEST(panels, buttonBoxColoursAndTheirPasses)
{
    harness::openWindow();
    struct {
        bool selected, warning, dark, flat;
        int bottom[3], top[3];
    } cases[] = {
        {true, true, false, true, {8, 103, 21}, {95, 180, 68}},  // selected wins over warning
        {false, true, false, false, {200, 158, 0}, {230, 222, 0}},
        {false, false, false, true, {153, 4, 7}, {210, 24, 0}},
        {true, false, true, false, {4, 73, 15}, {67, 150, 42}},
        {false, true, true, true, {170, 128, 0}, {200, 192, 0}},
        {false, false, true, false, {123, 4, 7}, {180, 14, 68}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << c.warning << c.dark << c.flat);
        // Drawing in a single pass shows which pass owns the fill: a flat box must appear only in
        // the colour fill pass, and a gradient one only in the gradients pass.
        for (int onlyPass : {drawPass::colourFill, drawPass::gradients}) {
            drawOneFrame([&](int pass, int) {
                if (pass == onlyPass)
                    drawButtonBox(pass, X, 100, Y, 100, c.selected, c.warning, nullptr, c.flat, false, c.dark);
            });
            const harness::rgba bottom = regionPixels(X + 50, Y, X + 51, Y + 1)[0];
            const harness::rgba top = regionPixels(X + 50, Y + 99, X + 51, Y + 100)[0];
            // True when this pass is the one the box's flat or gradient style draws in.
            const bool drawnHere = (onlyPass == drawPass::colourFill) == c.flat;
            if (!drawnHere) {
                // In the other pass the bottom pixel must not carry the expected red and green,
                // proving the box put nothing down there.
                EXPECT_FALSE(std::abs(bottom.g - c.bottom[1]) <= 2 && std::abs(bottom.r - c.bottom[0]) <= 2);
                continue;
            }
            EXPECT_NEAR(bottom.r, c.bottom[0], 2);
            EXPECT_NEAR(bottom.g, c.bottom[1], 2);
            EXPECT_NEAR(bottom.b, c.bottom[2], 2);
            // The top row of a 100-pixel box is row 99, read with one more step of tolerance than
            // the bottom.
            EXPECT_NEAR(top.r, c.top[0], 3);
            EXPECT_NEAR(top.g, c.top[1], 3);
            EXPECT_NEAR(top.b, c.top[2], 3);
        }
    }
}

// A text on a gradient box stands across the box's middle: its colour is decided where the text
// line runs, at a quarter and at three quarters of the way up, not at the middle alone (where a
// black kit reads on the red box, which is too dark for it at its lower quarter) nor at the ends
// (the green's top is too light for white, which reads where the text stands).
TEST(panels, aTextOnAGradientBoxIsDecidedAtBothQuartersOfTheGradient)
{
    // The ends of the red and green boxes, and the colours a quarter and halfway along them, on
    // which the premises below rest.
    const rgbColour red0{153, 4, 7}, red1{210, 24, 0}, green0{8, 103, 21}, green1{95, 180, 68};
    const rgbColour redQuarter{167, 9, 5}, redMiddle{182, 14, 4}, greenTop = green1, greenQuarter{73, 161, 56};
    // These asserts fix the premises: if the contrast rules change so that any of them fails, the
    // cases below no longer test the quarter rule and the test stops.
    ASSERT_GE(contrastRatio(blackColour, redMiddle), minimumTextContrast) << "black reads at the red's middle";
    ASSERT_LT(contrastRatio(blackColour, redQuarter), minimumTextContrast) << "but not at its lower quarter";
    ASSERT_LT(contrastRatio(whiteColour, greenTop), minimumTextContrast) << "white does not read at the green's top";
    ASSERT_GE(contrastRatio(whiteColour, greenQuarter), minimumTextContrast) << "but at its upper quarter";
    struct {
        const char* what;
        rgbColour text, bottom, top, drawn;
    } cases[] = {
        {"black on the red box", blackColour, red0, red1, whiteColour},
        {"the ends in either order", blackColour, red1, red0, whiteColour},
        {"white on the green box", whiteColour, green0, green1, whiteColour},
        {"white on the yellow box", whiteColour, {200, 158, 0}, {230, 222, 0}, blackColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Black wanted on red comes back white, and so does white on green, but white on yellow
        // comes back black. Swapping the ends gives the same answer, so the order of the two
        // colours does not matter.
        const rgbColour drawn = gradientTextColour(c.text, c.bottom, c.top);
        EXPECT_EQ(drawn, c.drawn) << drawn.r << "," << drawn.g << "," << drawn.b;
    }
}

TEST(panels, discsPipsAndMarksDrawOnlyInTheirPasses)
{
    harness::openWindow();
    // Adapts a draw taking only the pass to the two-argument callback that pixelsChangedBy
    // expects.
    auto changedAround = [](std::function<void(int)> draw, int x0, int y0, int x1, int y1) {
        return pixelsChangedBy([draw](int pass, int) { draw(pass); }, x0, y0, x1, y1);
    };
    // Makes a disc that draws only when the current pass is in the given list, so each assertion
    // shows which passes a disc style needs.
    auto disc = [](bool alternate, std::initializer_list<int> passes) {
        return [alternate, passes](int pass) {
            for (int p : passes)
                if (pass == p) drawPlayerDisc(pass, X, Y, 0, 0, 200, 255, 255, 255, "9", alternate);
        };
    };
    // A plain disc draws in the first three passes and an alternate one draws nothing there; the
    // second three passes are the reverse.
    EXPECT_GT(changedAround(disc(false, {109, 100, 104}), X, Y - 32, X + 32, Y), 200);
    EXPECT_EQ(changedAround(disc(true, {109, 100, 104}), X, Y - 32, X + 32, Y), 0);
    EXPECT_GT(changedAround(disc(true, {108, 103, 107}), X, Y - 32, X + 32, Y), 200);
    EXPECT_EQ(changedAround(disc(false, {108, 103, 107}), X, Y - 32, X + 32, Y), 0);

    // Pips: pip p lies at x + 3 + 5p, 4 pixels wide; with highlight a pixel lower.
    for (bool highlight : {false, true}) {
        // Three pips in mode 2, so the third pip, p = 2, covers x + 13 to x + 17, and nothing
        // should lie from x + 18 on, where a fourth would start.
        auto pips = [highlight](int pass) { drawRatingPips(pass, X, Y, 3, 2, -1, highlight); };
        const int drop = highlight ? 1 : 0;
        EXPECT_GT(changedAround(pips, X + 3 + 10, Y - 14 - drop, X + 3 + 14, Y - 2 - drop), 10);
        // Reaches well past the pips and above and below them, so any extra pip, number or stray
        // pixel fails here.
        EXPECT_EQ(changedAround(pips, X + 3 + 15, Y - 20, X + 40, Y + 4), 0);
    }
    // Marks: plain for the first four, then by their kind, 8 pixels apart.
    plAddRatings marks;
    // Six marks, each 8 pixels after the last, with 16 more allowed for the width of the last
    // mark.
    readMarks(marks, 6, 0x01, 0x00);
    auto markRow = [&marks](int pass) {
        if (pass == drawPass::topSprites) drawAddedRatings(pass, &marks, X, Y, -1);
    };
    // The region runs up to X + 3 + 40 + 16, the end of the sixth mark, and must show at least 30
    // changed pixels across it.
    EXPECT_GT(changedAround(markRow, X + 3, Y - 18, X + 3 + 8 * 5 + 16, Y), 30);
    // Starts where a seventh mark would begin, so any mark beyond the count read shows up here.
    EXPECT_EQ(changedAround(markRow, X + 3 + 8 * 6 + 16, Y - 18, X + 100, Y), 0);
}

}  // namespace
