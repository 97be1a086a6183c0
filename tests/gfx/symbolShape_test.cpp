// The emblems of the national flags: the star's outline and the disc's closed fan, drawn where
// the caller's matrix puts them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "drawingPage.h"
#include "gfx/drawPass.h"
#include "gfx/flagg.h"
#include "gfx/symbolShape.h"
#include "harness/harness.h"

namespace {

// The star's outline has twelve vertices that span exactly 0 to 69 in x and 0 to 67 in y in its
// own units. Position and scale are plain stored values, and scale starts at 1. A disc has no
// vertex list, since it is drawn as a fan.
TEST(symbolShape, starOutlineAndDefaults)
{
    symbolShape star(symbolShape::star);
    ASSERT_EQ(star.getVertexCount(), 12);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < star.getVertexCount(); ++i) {
        minX = std::min(minX, star.getVertexX(i));
        maxX = std::max(maxX, star.getVertexX(i));
        minY = std::min(minY, star.getVertexY(i));
        maxY = std::max(maxY, star.getVertexY(i));
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(minY, 0.0f);
    EXPECT_EQ(maxX, 69.0f);
    EXPECT_EQ(maxY, 67.0f);
    EXPECT_EQ(star.getScale(), 1.0f);
    star.setPosition(46, 188);
    star.setScale(1.7f);
    EXPECT_EQ(star.getX(), 46);
    EXPECT_EQ(star.getY(), 188);
    EXPECT_EQ(star.getScale(), 1.7f);
    EXPECT_EQ(symbolShape(symbolShape::disc).getVertexCount(), 0);
}

// rimPoint gives the point at an angle in degrees on a circle of that radius about the origin.
// Angles 0 and 360 must give bit-identical points, or the fan's last triangle would not meet its
// first. At 90 the point is (0, 70) within rounding.
TEST(symbolShape, discFanClosesExactly)
{
    float x0, y0, x360, y360, x90, y90;
    symbolShape::rimPoint(0, 70.0f, x0, y0);
    symbolShape::rimPoint(360, 70.0f, x360, y360);
    symbolShape::rimPoint(90, 70.0f, x90, y90);
    EXPECT_EQ(x0, x360);
    EXPECT_EQ(y0, y360);
    EXPECT_EQ(x0, 70.0f);
    EXPECT_NEAR(x90, 0.0f, 1e-4f);
    EXPECT_NEAR(y90, 70.0f, 1e-4f);
}

TEST(symbolShape, drawsWhiteInTheCallersFrameWhateverThePass)
{
    harness::openWindow();
    symbolShape star(symbolShape::star);
    symbolShape disc(symbolShape::disc);
    disc.setColour(1.0f, 0.0f, 0.0f);
    // Each pass value must give the same picture. The star sits unscaled at (100, h - 200). The
    // disc sits at (300, h - 200) at half scale, so its radius of 70 becomes 35 pixels.
    for (int pass : {flagg::firstPart, flagg::smoothedPart, drawPass::smoothFlag}) {
        SCOPED_TRACE(pass);
        int height = 0;
        drawFrameWith([&](int framePass, int h) {
            height = h;
            // Both shapes draw only in the colour-fill pass. Each call records the window height
            // for the probes below.
            if (framePass != drawPass::colourFill) return;
            glPushMatrix();
            glTranslatef(100, float(h - 200), 0);
            star.draw(pass);
            glPopMatrix();
            glPushMatrix();
            glTranslatef(300, float(h - 200), 0);
            glScalef(0.5f, 0.5f, 0.5f);
            disc.draw(pass);
            glPopMatrix();
            // Resets the current GL colour to white, whatever colour the shapes left behind.
            glColor4f(1, 1, 1, 1);
        });
        harness::rgba centre = pixelAt(100 + 35, height - 200 + 30);
        EXPECT_EQ(centre.r, 255);
        EXPECT_EQ(centre.b, 255);
        // Two pixels below and left of the star's box corner lies outside the star. The point (5,
        // 60) falls between two of its points near the top.
        harness::rgba belowLeft = pixelAt(100 - 2, height - 200 - 2);
        EXPECT_LT(belowLeft.r, 200);
        harness::rgba betweenPoints = pixelAt(100 + 5, height - 200 + 60);
        EXPECT_LT(betweenPoints.r, 200);
        // The disc: radius 70 at half scale.
        EXPECT_EQ(pixelAt(300 + 33, height - 200).r, 255);
        EXPECT_EQ(pixelAt(300 + 33, height - 200).g, 0);
        // Offsets 33 and 37 sit just inside and just outside the 35-pixel radius. The probe below
        // the centre checks that the fan also covers the lower half.
        EXPECT_LT(pixelAt(300 + 37, height - 200).r, 200);
        EXPECT_EQ(pixelAt(300, height - 200 - 33).r, 255);
    }
}

}  // namespace
