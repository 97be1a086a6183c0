// The colour tables: look-ups, the second name of 9, the grey of 14 and the bounds.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "gfx/colours.h"
#include "harness/harness.h"

namespace {

TEST(colours, lookUpsByIndexAndComponent)
{
    struct {
        int index, component;
        int club, hover, list;
    } cases[] = {
        {1, 1, 133, 159, 100}, {3, 2, 247, 212, 227}, {9, 1, 30, 10, 37},    {9, 3, 74, 42, 52},
        {920, 1, 30, 10, 37},  {920, 2, 128, 95, 129}, {920, 3, 74, 42, 52}, {14, 1, 35, 70, 100},
        {15, 3, 153, 179, 129}, {13, 1, 0, 0, 0},      {0, 1, 0, 0, 0},      {16, 2, 0, 0, 0},
        {919, 1, 0, 0, 0},     {-9, 1, 0, 0, 0},       {5, 0, 0, 0, 0},      {5, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.component);
        EXPECT_EQ(getClubColour(c.index, c.component), c.club);
        EXPECT_EQ(getHoverColour(c.index, c.component), c.hover);
        EXPECT_EQ(getListColour(c.component, c.index), c.list);
    }
    EXPECT_EQ(getNeutralColour(2), 102);
    EXPECT_EQ(getNeutralColour(1) + getNeutralColour(3) + getNeutralColour(0), 0);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(getTextLevel(i), i == 3 || i == 5 ? 0.0f : 1.0f) << i;
}

TEST(colours, settingAClubColourSetsTheGLColour)
{
    harness::openWindow();
    float c[4];
    setClubColour(14);
    glGetFloatv(GL_CURRENT_COLOR, c);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], 58 / 255.0f, 1e-6);
    EXPECT_EQ(c[3], 1.0f);
    setClubColour(920);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 30 / 255.0f, 1e-6);
    EXPECT_NEAR(c[1], 128 / 255.0f, 1e-6);
    setClubColour(99);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);
    glColor4f(1, 1, 1, 1);
}

}  // namespace
