// The colour tables: look-ups, the second name of 9, the grey of 14 and the bounds.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "gfx/colours.h"
#include "harness/harness.h"

namespace {

// Index 920 repeats 9's first and third components in all three tables, while its second component
// has its own values. Indexes 0, 13, 16, 919 and -9 read as 0, as do components 0 and 4 of a valid
// index 5.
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
        // getListColour takes the component first and the index second, the reverse of the club
        // and hover look-ups.
        EXPECT_EQ(getListColour(c.component, c.index), c.list);
    }
    EXPECT_EQ(getNeutralColour(2), 102);
    // The three neutral components 1, 3 and 0 are checked together, through their sum being zero.
    EXPECT_EQ(getNeutralColour(1) + getNeutralColour(3) + getNeutralColour(0), 0);
    // Of the indexes 1 to 15, only 3 and 5 give a text level of 0.0; the other thirteen give 1.0.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(getTextLevel(i), i == 3 || i == 5 ? 0.0f : 1.0f) << i;
}

// The cases check that the ratio does not depend on argument order (white/black both ways give 21)
// and that a colour against itself gives 1.0.
TEST(colours, contrastRatioByRelativeLuminance)
{
    struct {
        rgbColour a, b;
        double ratio;
    } cases[] = {
        {whiteColour, blackColour, 21.0},
        {blackColour, whiteColour, 21.0},
        {{255, 0, 0}, {255, 0, 0}, 1.0},
        {{255, 0, 0}, whiteColour, 3.998},
        {{0, 0, 255}, whiteColour, 8.592},
        {{119, 119, 119}, whiteColour, 4.478},
        {{128, 128, 128}, blackColour, 5.317},
        // Out-of-range components count as their bound.
        {{300, -5, 0}, {255, 0, 0}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.r << "," << c.a.g << "," << c.a.b << " on " << c.b.r << "," << c.b.g
                                        << "," << c.b.b);
        // Expected ratios are given to three decimals, so a tolerance of 0.005 absorbs their
        // rounding.
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005);
    }
}

// readableTextColour keeps the text colour when it reaches the contrast minimum on the background;
// otherwise it draws white or black, whichever the case lists.
TEST(colours, textKeepsItsColourWhereItReadsElseWhiteOrBlack)
{
    const rgbColour navy = drawnClubColour(12), darkNavy = drawnClubColour(8), yellow = drawnClubColour(3),
                    blue = drawnClubColour(6), royal = drawnClubColour(7), red = drawnClubColour(2),
                    green = drawnClubColour(9), orange = drawnClubColour(4);
    struct {
        const char* what;
        rgbColour text, background, drawn;
    } cases[] = {
        {"white on navy reads", whiteColour, navy, whiteColour},
        {"yellow on navy reads", yellow, navy, yellow},
        {"black on yellow reads", blackColour, yellow, blackColour},
        {"white on white", whiteColour, whiteColour, blackColour},
        {"yellow on white", yellow, whiteColour, blackColour},
        {"black on black", blackColour, blackColour, whiteColour},
        {"navy on navy", navy, darkNavy, whiteColour},
        {"black on navy", blackColour, navy, whiteColour},
        {"blue on blue", blue, royal, whiteColour},
        {"red on green", red, green, whiteColour},
        {"white on orange", whiteColour, orange, blackColour},
        {"yellow on orange", yellow, orange, blackColour},
        {"the same colour", orange, orange, blackColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rgbColour drawn = readableTextColour(c.text, c.background);
        EXPECT_EQ(drawn, c.drawn) << drawn.r << "," << drawn.g << "," << drawn.b;
        // Whatever is drawn reads, or stands out as far as white or black can.
        const double best = std::max(contrastRatio(whiteColour, c.background), contrastRatio(blackColour, c.background));
        // On a mid-tone background neither white nor black may reach minimumTextContrast, so the
        // bound is lowered to the better of the two ratios there.
        EXPECT_GE(contrastRatio(drawn, c.background), std::min(minimumTextContrast, best));
    }
    // Every club colour pair: the drawn text reads on its background.
    for (int text = 1; text <= 15; ++text)
        for (int background = 1; background <= 15; ++background) {
            const rgbColour bg = drawnClubColour(background);
            // All 225 ordered pairs, equal ones included, must reach the minimum outright. For
            // club colours, then, the fallback never has to settle for less than
            // minimumTextContrast.
            EXPECT_GE(contrastRatio(readableTextColour(drawnClubColour(text), bg), bg), minimumTextContrast)
                << text << " on " << background;
        }
}

// With two ends of a shaded background, the text colour is kept only if it reads on both ends,
// whatever their order. Equal ends give the same result as the two-argument form.
TEST(colours, aTextOnAShadedBackgroundReadsOnBothEnds)
{
    const rgbColour yellow = drawnClubColour(3), darkYellow = shadedColour(yellow, 0.72), magenta{200, 60, 200};
    EXPECT_EQ(shadedColour(yellow, 0.5), (rgbColour{128, 124, 25}));
    struct {
        const char* what;
        rgbColour text, oneEnd, otherEnd, drawn;
    } cases[] = {
        {"reads on both ends", blackColour, yellow, darkYellow, blackColour},
        {"reads on the light end only", magenta, yellow, darkYellow, blackColour},
        {"the ends in either order", magenta, darkYellow, yellow, blackColour},
        {"white on a dark green", whiteColour, {30, 122, 33}, {73, 161, 56}, whiteColour},
        {"white on yellows", whiteColour, {200, 158, 0}, {230, 222, 0}, blackColour},
        {"one flat colour", magenta, yellow, yellow, readableTextColour(magenta, yellow)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rgbColour drawn = readableTextColour(c.text, c.oneEnd, c.otherEnd);
        EXPECT_EQ(drawn, c.drawn) << drawn.r << "," << drawn.g << "," << drawn.b;
    }
    // Magenta must read on plain yellow for the flat case to be meaningful. Against that, the
    // "light end only" case shows magenta falling back to black once the darker end joins.
    EXPECT_GE(contrastRatio(magenta, yellow), minimumTextContrast) << "the case needs a kit that reads on the flat colour";
}

TEST(colours, settingAClubColourSetsTheGLColour)
{
    // The window supplies the GL context that glGetFloatv reads the current colour from.
    harness::openWindow();
    float c[4];
    setClubColour(14);
    glGetFloatv(GL_CURRENT_COLOR, c);
    // Index 14 sets an opaque grey of 58/255 on each of the three channels.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], 58 / 255.0f, 1e-6);
    EXPECT_EQ(c[3], 1.0f);
    setClubColour(920);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 30 / 255.0f, 1e-6);
    // These match getClubColour(920, 1) and getClubColour(920, 2) from the first test.
    EXPECT_NEAR(c[1], 128 / 255.0f, 1e-6);
    setClubColour(99);
    glGetFloatv(GL_CURRENT_COLOR, c);
    // An unknown index sets black.
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);
    // Resets the current colour to opaque white so later tests do not inherit black.
    glColor4f(1, 1, 1, 1);
}

}  // namespace
