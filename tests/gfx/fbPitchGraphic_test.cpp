// The match viewer's pitch: pitch-to-screen mapping, the grass covering exactly the pitch area,
// the markings in their places, and the graphic's own copy of the pitch.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "drawingPage.h"
#include "gfx/fbPitchGraphic.h"
#include "gfx/geometry.h"
#include "harness/harness.h"
#include "match/footballPitch.h"

namespace {

TEST(fbPitchGraphic, sizesOfTheStandardPitch)
{
    fbPitchGraphic graphic;
    EXPECT_FALSE(graphic.hasPitch());
    graphic.setPitch(footballPitch());
    EXPECT_EQ(graphic.getPitchLength(), 672);
    EXPECT_EQ(graphic.getPitchWidth(), 444);
    EXPECT_EQ(graphic.getTotalWidth(), 741);
    EXPECT_EQ(graphic.getTotalHeight(), 457);
}

TEST(fbPitchGraphic, pitchPointsMapToScreenPixels)
{
    fbPitchGraphic even, odd;
    even.setPitch(footballPitch());
    odd.setPitch(footballPitch(111, 73));
    // x from the window's left: 6 x + 1 + 33 (+ 3 inside an odd pitch); y from the top: 6 y + 165.
    const struct {
        float point;
        float evenX, oddX, evenY, oddY;
    } floats[] = {
        {56, 370, 373, 501, 504},  {37, 256, 259, 387, 390}, {0, 34, 34, 165, 165},   {0.5f, 37, 40, 168, 171},
        {111, 700, 700, 831, 831}, {73, 472, 475, 603, 603}, {112, 706, 706, 837, 837}, {-1, 28, 28, 159, 159},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.point);
        EXPECT_FLOAT_EQ(even.toScreenX(c.point), c.evenX);
        EXPECT_FLOAT_EQ(odd.toScreenX(c.point), c.oddX);
        EXPECT_FLOAT_EQ(even.toScreenY(c.point), c.evenY);
        EXPECT_FLOAT_EQ(odd.toScreenY(c.point), c.oddY);
    }
    // Whole cells: only a point exactly on a line keeps its place; outside the pitch moves too.
    const struct {
        int32_t cell;
        float oddX, oddY;
    } cells[] = {{0, 34, 165}, {111, 700, 834}, {73, 475, 603}, {-1, 31, 162}, {112, 709, 840}, {50, 337, 468}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        EXPECT_FLOAT_EQ(odd.cellToScreenX(c.cell), c.oddX);
        EXPECT_FLOAT_EQ(odd.cellToScreenY(c.cell), c.oddY);
        EXPECT_FLOAT_EQ(even.cellToScreenX(c.cell), float(6 * c.cell + 34));
        EXPECT_FLOAT_EQ(even.cellToScreenY(c.cell), float(6 * c.cell + 165));
    }
}

TEST(fbPitchGraphic, keepsItsOwnCopyOfThePitch)
{
    fbPitchGraphic graphic;
    {
        auto replayPitch = std::make_unique<footballPitch>(111, 73);
        graphic.setPitch(*replayPitch);
        replayPitch->length = 1;
        replayPitch->centreX = 0;
    }  // the replay is closed and freed
    EXPECT_EQ(graphic.getPitch().length, 111);
    EXPECT_EQ(graphic.getPitch().centreX, 55);
    EXPECT_FLOAT_EQ(graphic.toScreenX(50), 337);
    harness::openWindow();
    int height = 0;
    drawFrameWith([&](int pass, int h) {
        height = h;
        graphic.draw(pass, h);
    });
    // Still drawn to its full length: grass beyond the far goal line.
    EXPECT_GT(pixelAt(1 + 725, height - 1 - 300).g, 100);
}

bool isGrass(harness::rgba p) { return p.g > 100 && p.r < 110 && p.b < 90; }
bool isLine(harness::rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST(fbPitchGraphic, grassCoversThePitchAreaAndMarkingsLieOnTheirLines)
{
    harness::openWindow();
    fbPitchGraphic graphic;
    int height = 0;
    drawFrameWith([&](int pass, int h) {
        height = h;
        graphic.draw(pass, h);  // no pitch yet: nothing
    });
    EXPECT_FALSE(isGrass(pixelAt(300, height - 300)));

    graphic.setPitch(footballPitch());
    drawFrameWith([&](int pass, int h) {
        // other passes draw nothing
        if (pass == drawPass::baseSprites || pass == drawPass::sprites)
            graphic.draw(pass == drawPass::baseSprites ? drawPass::colourFill : drawPass::text, h);
    });
    EXPECT_FALSE(isGrass(pixelAt(300, height - 300)));

    drawFrameWith([&](int pass, int h) { graphic.draw(pass, h); });
    // Page x and window y (from the bottom) of a point given from the window's top.
    auto at = [&](int x, int yFromTop) { return pixelAt(x, height - 1 - yFromTop); };
    // The grass: 741 x 457 from (1, 160), eleven 64-pixel columns and then 32, 4 and 1.
    EXPECT_TRUE(isGrass(at(1, 160)));
    EXPECT_TRUE(isGrass(at(1 + 740, 160 + 456)));
    EXPECT_TRUE(isGrass(at(1 + 738, 300)));
    EXPECT_FALSE(isGrass(at(0, 300)));
    EXPECT_FALSE(isGrass(at(1 + 741, 300)));
    EXPECT_FALSE(isGrass(at(300, 159)));
    EXPECT_FALSE(isGrass(at(300, 160 + 457)));

    // Lines, three pixels wide from the mapped point: goal lines, touch lines, halfway line.
    const struct {
        int x, y;
    } white[] = {
        {int(graphic.cellToScreenX(0)) + 1, 300},   {int(graphic.cellToScreenX(112)) + 1, 300},
        {371, 250},                                 {200, int(graphic.cellToScreenY(0)) + 1},
        {200, int(graphic.cellToScreenY(74)) + 1},  {int(graphic.cellToScreenX(18)) + 1, 300},
        {int(graphic.cellToScreenX(94)) + 1, 300},  {int(graphic.cellToScreenX(6)) + 1, 380},
        {100, int(graphic.cellToScreenY(15)) + 1},  {int(graphic.toScreenX(12)) + 1, int(graphic.toScreenY(37)) + 1},
        {int(graphic.toScreenX(100)) + 1, int(graphic.toScreenY(37)) + 1},
    };
    for (const auto& w : white) EXPECT_TRUE(isLine(at(w.x, w.y))) << w.x << "," << w.y;
    // Between the lines: grass.
    EXPECT_TRUE(isGrass(at(300, 300)));
    EXPECT_TRUE(isGrass(at(int(graphic.toScreenX(80)), int(graphic.toScreenY(37)))));
}

TEST(fbPitchGraphic, screenshotWithPlayersPlaced)
{
    harness::openWindow();
    fbPitchGraphic graphic;
    graphic.setPitch(footballPitch());
    // A home side in 4-4-2 and an away side in 4-3-3, in pitch units.
    const float home[][2] = {{2, 37},  {14, 10}, {14, 28}, {14, 46}, {14, 64}, {32, 10}, {32, 28},
                             {32, 46}, {32, 64}, {48, 30}, {48, 44}};
    const float away[][2] = {{110, 37}, {98, 12}, {98, 29}, {98, 45}, {98, 62}, {80, 20}, {80, 37},
                             {80, 54}, {62, 14}, {62, 37}, {62, 60}};
    drawFrameWith([&](int pass, int h) {
        graphic.draw(pass, h);
        if (pass != drawPass::gradients) return;
        auto marker = [&](const float* p) {
            drawQuad(graphic.toScreenX(p[0]) - 5, float(h) - graphic.toScreenY(p[1]) - 5, 10, 10, true);
        };
        glColor4f(0.9f, 0.1f, 0.1f, 1);
        for (const auto& p : home) marker(p);
        glColor4f(0.1f, 0.2f, 0.9f, 1);
        for (const auto& p : away) marker(p);
        glColor4f(1, 1, 0, 1);
        const float ball[2] = {56, 37};
        marker(ball);
        glColor4f(1, 1, 1, 1);
    });
    EXPECT_FALSE(harness::saveScreenshot("pitch_with_players").empty());
}

}  // namespace
