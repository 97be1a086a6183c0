// The scroll bar: its geometry from rows and space, the window of visible rows, jumping to a row,
// the arrows with their repeat on the clock, dragging the thumb to its limits, the keyboard
// steps, and the bars that cannot be shown.
#include <gtest/gtest.h>

#include <vector>

#include "app/mainLoop.h"
#include "gfx/scrollBar.h"
#include "harness/harness.h"
#include "widgetPage.h"

namespace {

constexpr int barX = 500;
constexpr int barY = 100;  // top of the track
constexpr int noPass = 0;   // lays the bar out and draws nothing

int windowHeight()
{
    harness::openWindow();
    return appState.windowHeight;
}

// A bar over rows with a given space (the window height less the reserve); laid out once.
struct bar {
    int H;
    scrollBar b;
    bar(int rows, int space, int rowHeight = 20) : H(windowHeight()), b(barX, barY, H - space, rowHeight, rows, 15)
    {
        layout();
    }
    void layout(int mouseY = 0) { b.draw(noPass, H, mouseY, -1); }
    // Window y (bottom-up) of a point so many pixels below the window top.
    int at(float offset) const { return H - int(offset); }
    int first() const { return b.getFirstVisibleRow(); }
    int last() const { return b.getLastVisibleRow(); }
    void pressUp() { b.press(barX + 7, at(barY - 7), H); }
    void pressDown() { b.press(barX + 7, at(barY + b.getVisibleHeight() - 22), H); }
};

TEST(scrollBar, geometryFromRowsAndSpace)
{
    struct {
        const char* what;
        int rows, space, rowHeight;
        bool shown;
        int visible, track;
        float thumb;
        int first, last;
    } cases[] = {
        {"nine rows fit in 180 pixels", 9, 180, 20, false, 180, 150, 0, 0, 8},
        {"a hundred rows in 400 pixels", 100, 400, 20, true, 400, 370, 74, 0, 19},
        {"the space is cut to whole rows", 100, 419, 20, true, 400, 370, 74, 0, 19},
        {"a row height of 0 hides the bar", 100, 400, 0, false, 400, 0, 0, 0, 99},
        {"no room for a track hides the bar", 100, 30, 1, false, 30, 0, 0, 0, 29},
        {"a one-pixel track is shown; its thumb fills it", 100, 31, 1, true, 31, 1, 8, 69, 99},
        {"no space at all", 100, -25, 20, false, -20, -50, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar s(c.rows, c.space, c.rowHeight);
        EXPECT_EQ(s.b.isShown(), c.shown);
        EXPECT_EQ(s.b.getVisibleHeight(), c.visible);
        if (c.track != 0) {
            EXPECT_EQ(s.b.getTrackLength(), c.track);
        }
        if (c.shown) {
            EXPECT_NEAR(s.b.getThumbLength(), c.thumb, 0.01);
        }
        EXPECT_EQ(s.first(), c.first);
        EXPECT_EQ(s.last(), c.last);
        // A hidden bar takes no presses and steps nothing.
        if (!c.shown) {
            EXPECT_EQ(s.b.press(barX + 7, s.at(barY + 50), s.H), -1);
            s.b.scrollOneRow(false, s.H);
            EXPECT_EQ(s.first(), c.first);
        }
    }

    // The space follows the window: the reserve is taken from the window height.
    const int H = windowHeight();
    scrollBar fromWindow(barX, barY, H - 200, 20, 100, 15);
    fromWindow.draw(noPass, H, 0, -1);
    EXPECT_EQ(fromWindow.getVisibleHeight(), 200);
    EXPECT_EQ(fromWindow.getLastVisibleRow(), 9);

    // The parts: the up arrow in the 15 pixels above the track, the down arrow below it, the
    // thumb at the track's top.
    bar s(100, 400);
    EXPECT_FLOAT_EQ(s.b.part(1)->getBottom(), barY);
    EXPECT_FLOAT_EQ(s.b.part(2)->getBottom(), barY + 400 - 15);
    EXPECT_FLOAT_EQ(s.b.part(3)->getBottom(), barY + 74);
    EXPECT_FLOAT_EQ(s.b.part(3)->getHeight(), 74);
}

TEST(scrollBar, jumpingToARowAndTheStartRow)
{
    bar s(100, 400);
    s.b.scrollToRow(50);
    s.layout();
    EXPECT_EQ(s.first(), 31);
    EXPECT_EQ(s.last(), 50);
    s.b.scrollToRow(5);  // within the first screen: the list stays at the top
    s.layout();
    EXPECT_EQ(s.first(), 0);
    EXPECT_EQ(s.last(), 19);
    s.b.scrollToRow(99);
    s.layout();
    EXPECT_EQ(s.first(), 80);
    EXPECT_EQ(s.last(), 99);

    // The start row of the drawing call is taken once.
    scrollBar started(barX, barY, 0, 20, 100, 15);
    started.setFixedHeight(400);
    started.draw(noPass, s.H, 0, 60);
    EXPECT_EQ(started.getLastVisibleRow(), 60);
    started.scrollToRow(10);
    started.draw(noPass, s.H, 0, 60);
    EXPECT_EQ(started.getLastVisibleRow(), 19);

    // A restored offset is limited to the track at the next layout.
    const float saved = [&] {
        s.b.scrollToRow(70);
        s.layout();
        return s.b.getOffset();
    }();
    bar restored(100, 400);
    restored.b.setOffset(saved);
    restored.layout();
    EXPECT_EQ(restored.last(), 70);
    restored.b.setOffset(-5000);
    restored.layout();
    EXPECT_EQ(restored.first(), 80);
    restored.b.setOffset(300);
    restored.layout();
    EXPECT_EQ(restored.first(), 0);
}

TEST(scrollBar, arrowsRepeatEvery300MillisecondsWhileHeld)
{
    bar s(100, 400);
    s.pressDown();
    EXPECT_EQ(s.first(), 1);  // at once
    s.layout();
    harness::stepClock(300);
    s.layout();
    EXPECT_EQ(s.first(), 1);  // not yet: more than 300 ms must pass
    harness::stepClock(1);
    s.layout();
    s.layout();
    EXPECT_EQ(s.first(), 2);
    harness::stepClock(301);
    s.layout();
    EXPECT_EQ(s.first(), 3);
    s.b.release();
    harness::stepClock(1000);
    s.layout();
    EXPECT_EQ(s.first(), 3);

    s.pressUp();
    EXPECT_EQ(s.first(), 2);
    for (int i = 0; i < 5; ++i) {
        harness::stepClock(301);
        s.layout();
    }
    EXPECT_EQ(s.first(), 0);  // held on at the top: nothing more to do
    s.b.release();
    // The up arrow at the top is still the arrow's press, and moves nothing.
    EXPECT_EQ(s.b.press(barX + 7, s.at(barY - 7), s.H), 1);
    s.layout();
    EXPECT_EQ(s.first(), 0);
    s.b.release();
    // A press on the track below the thumb is neither.
    EXPECT_EQ(s.b.press(barX + 7, s.at(barY + 300), s.H), -1);
}

TEST(scrollBar, everyStepEndsFromTopToBottomAndBack)
{
    for (int rows : {21, 26, 100, 1000, 20000}) {
        SCOPED_TRACE(rows);
        bar s(rows, 400);
        const int lastFirst = rows - 20;
        int previous = s.first();
        int steps = 0;
        while (s.first() < lastFirst && steps < rows + 5) {
            const int previousLast = s.last();
            s.b.scrollOneRow(false, s.H);
            s.layout();
            EXPECT_GT(s.first(), previous);
            // Rows the thumb cannot stand on (just before the end) are passed over, but every
            // row is shown on the way.
            ASSERT_LE(s.first(), previousLast + 1);
            if (s.first() < lastFirst - 3) {
                ASSERT_EQ(s.first(), previous + 1);
            }
            previous = s.first();
            ++steps;
        }
        EXPECT_EQ(s.first(), lastFirst);
        EXPECT_EQ(s.last(), rows - 1);
        EXPECT_TRUE(s.b.isAtEnd());
        s.b.scrollOneRow(false, s.H);  // at the bottom: nothing
        s.pressDown();
        s.layout();
        EXPECT_EQ(s.first(), lastFirst);
        s.b.release();
        steps = 0;
        while (s.first() > 0 && steps < rows + 5) {
            s.b.scrollOneRow(true, s.H);
            s.layout();
            EXPECT_LT(s.first(), previous);
            previous = s.first();
            ++steps;
        }
        EXPECT_EQ(s.first(), 0);
        EXPECT_EQ(s.b.getOffset(), 0.0f);
    }
}

TEST(scrollBar, draggingTheThumbStopsAtTheTrackEnds)
{
    bar s(100, 400);
    // The thumb spans 100-174 below the top; a press within 2 pixels of it grabs it.
    EXPECT_EQ(s.b.press(barX + 15, s.at(barY + 75), s.H), 2);
    EXPECT_TRUE(s.b.isDragging());
    s.layout(s.at(barY + 75) - 150);  // 150 pixels down
    const int middle = s.first();
    EXPECT_GT(middle, 30);
    EXPECT_LT(middle, 50);
    s.layout(s.at(barY + 75) - 5000);  // far below the track
    EXPECT_EQ(s.first(), 80);
    EXPECT_EQ(s.last(), 99);
    EXPECT_FLOAT_EQ(s.b.part(3)->getBottom(), barY + 370);
    s.layout(s.at(barY + 75) + 5000);  // far above
    EXPECT_EQ(s.first(), 0);
    EXPECT_FLOAT_EQ(s.b.part(3)->getBottom(), barY + 74);
    s.layout(s.at(barY + 75) - 150);
    s.b.release();
    s.layout(0);  // the mouse no longer counts
    EXPECT_FALSE(s.b.isDragging());
    EXPECT_EQ(s.first(), middle);
    EXPECT_LT(s.b.getOffset(), -100.0f);
    // Outside the thumb's column or beyond its 2-pixel margin: not grabbed.
    EXPECT_NE(s.b.press(barX - 1, s.at(barY + 150), s.H), 2);
    EXPECT_NE(s.b.press(barX + 7, s.at(barY + 50), s.H), 2);
}

TEST(scrollBar, drawsTrackArrowsAndThumbInTheirPasses)
{
    const int H = windowHeight();
    scrollBar b(300, 200, 0, 20, 100, 15);
    b.setFixedHeight(400);
    // Page y 185-585: up arrow 185-200, track 200-570, down arrow 570-585; thumb 200-274.
    auto drawn = [&](int pass, int x0, int top, int bottom) {
        return pixelsChangedBy([&](int p, int h) { b.draw(p == pass ? p : noPass, h, 0, -1); }, x0, H - bottom, x0 + 15,
                               H - top);
    };
    EXPECT_GT(drawn(drawPass::topSprites, 300, 202, 272), 15 * 60);  // the thumb
    EXPECT_GT(drawn(drawPass::topSprites, 300, 186, 199), 40);       // the up arrow
    EXPECT_GT(drawn(drawPass::topSprites, 300, 571, 584), 40);       // the down arrow
    EXPECT_EQ(drawn(drawPass::topSprites, 300, 300, 560), 0);        // the track shows no sprite
    EXPECT_GT(drawn(drawPass::fill, 300, 300, 560), 15 * 200);       // but its quad
    EXPECT_EQ(drawn(drawPass::topSprites, 330, 150, 600), 0);        // nothing beside the bar
    // A bar whose rows fit draws nothing.
    scrollBar fits(300, 200, 0, 20, 5, 15);
    fits.setFixedHeight(400);
    EXPECT_EQ(pixelsChangedBy([&](int p, int h) { fits.draw(p, h, 0, -1); }, 280, 0, 340, H), 0);
}

}  // namespace
