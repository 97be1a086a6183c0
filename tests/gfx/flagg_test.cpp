// The large national flags: which nations get which design, their emblems, what each of the
// two flag passes draws, the designs taken from the small flags (both sizes of a nation's flag
// agree), and screenshots of every nation and of a dozen flags at two scales.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "ui/grafikkObj.h"
#include "drawingPage.h"
#include "gfx/flagg.h"
#include "gfx/fonts.h"
#include "gfx/sprites.h"
#include "gfx/symbolShape.h"
#include "harness/harness.h"
#include "model/nationTable.h"

namespace {

// The pages draw the flag's first part in their layer pass flag and its smoothed part (polygon
// smoothing on) in smoothFlag.
class flagPage : public grafikkObj {
public:
    using drawer = std::function<void(int flagPass, int windowHeight)>;
    explicit flagPage(drawer d, drawingPage::drawer other = nullptr) : d(std::move(d)), other(std::move(other)) {}
    void draw(int pass) override
    {
        if (other) other(pass, height);
    }
    void drawAtHeight(int pass, int windowHeight, int) override
    {
        if (pass == drawPass::flag) d(flagg::firstPart, windowHeight);
        if (pass == drawPass::smoothFlag) d(flagg::smoothedPart, windowHeight);
    }
    int mouseDown(int, int) override { return noPageChange; }

private:
    drawer d;
    drawingPage::drawer other;
};

int drawFlagFrame(flagPage::drawer d, drawingPage::drawer other = nullptr)
{
    harness::openWindow();
    harness::installPage(new flagPage(std::move(d), std::move(other)), 1000, true);
    harness::frame();
    return appState.windowHeight;
}

// Draws the flag with its lower-left corner at page (x, y from the bottom), scaled.
void placeFlag(flagg& flag, int flagPass, float x, float y, float scale)
{
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(scale, scale, scale);
    flag.draw(flagPass);
    glPopMatrix();
}

TEST(flagg, designsByNation)
{
    const struct {
        int nation;
        flagg::design design;
        float width, height;
        int quads;
    } cases[] = {
        {55, flagg::cross, 428, 257, 7},        {47, flagg::cross, 412, 257, 7},
        {61, flagg::cross, 396, 256, 7},        {168, flagg::cross, 428, 257, 7},
        {77, flagg::borderedCross, 410, 256, 15}, {196, flagg::borderedCross, 410, 256, 15},
        {62, flagg::verticalTricolour, 428, 257, 3}, {153, flagg::verticalTricolour, 428, 257, 3},
        {66, flagg::horizontalTricolour, 428, 257, 3}, {96, flagg::horizontalTricolour, 428, 257, 3},
        {163, flagg::horizontalTricolour, 428, 257, 3}, {183, flagg::twoBands, 428, 257, 2},
        {38, flagg::striped, 428, 257, 4},      {68, flagg::striped, 428, 257, 12},
        {185, flagg::striped, 428, 257, 14},    {186, flagg::striped, 428, 257, 10},
        {2, flagg::plainField, 428, 257, 5},    {24, flagg::plainField, 428, 257, 1},
        {86, flagg::plainField, 428, 257, 0},   {169, flagg::plainField, 428, 257, 2},
        {22, flagg::bosnia, 428, 257, 1},       {37, flagg::china, 428, 257, 9},
        {46, flagg::czechia, 428, 257, 3},      {140, flagg::portugal, 428, 257, 2},
        {152, flagg::scotland, 428, 257, 0},    {162, flagg::southAfrica, 428, 257, 0},
        {1, flagg::smallFlagDesign, 428, 257, 0}, {198, flagg::smallFlagDesign, 428, 257, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nation);
        flagg flag(c.nation);
        EXPECT_TRUE(flag.hasModel());
        EXPECT_EQ(flag.getDesign(), c.design);
        EXPECT_EQ(flag.getWidth(), c.width);
        EXPECT_EQ(flag.getHeight(), c.height);
        EXPECT_EQ(flag.getQuadCount(), c.quads);
    }
    for (int nation = 1; nation <= nationCount(); ++nation) EXPECT_TRUE(flagg(nation).hasModel()) << nation;
    for (int nation : {0, -1, 199, 2009}) EXPECT_FALSE(flagg(nation).hasModel()) << nation;
}

TEST(flagg, emblemsOfTheirNations)
{
    const struct {
        int nation, kind, x, y;
        float scale;
    } cases[] = {
        {22, symbolShape::star, 46, 188, 1.0f}, {31, symbolShape::star, 156, 70, 1.7f},
        {67, symbolShape::star, 156, 79, 1.4f}, {153, symbolShape::star, 156, 70, 1.6f},
        {7, symbolShape::disc, 211, 125, 0.5f}, {24, symbolShape::disc, 211, 125, 0.7f},
        {86, symbolShape::disc, 220, 125, 1.0f}, {186, symbolShape::disc, 70, 185, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nation);
        flagg flag(c.nation);
        const symbolShape* emblem = c.kind == symbolShape::star ? flag.getStar() : flag.getDisc();
        const symbolShape* other = c.kind == symbolShape::star ? flag.getDisc() : flag.getStar();
        ASSERT_NE(emblem, nullptr);
        EXPECT_EQ(other, nullptr);
        EXPECT_EQ(emblem->getKind(), c.kind);
        EXPECT_EQ(emblem->getX(), c.x);
        EXPECT_EQ(emblem->getY(), c.y);
        EXPECT_EQ(emblem->getScale(), c.scale);
    }
    for (int nation : {55, 62, 66, 140, 162}) {
        flagg flag(nation);
        EXPECT_EQ(flag.getStar(), nullptr) << nation;
        EXPECT_EQ(flag.getDisc(), nullptr) << nation;
    }
}

// Every nation without a design drawn by the flag itself takes its small flag's design: no
// nation is left with the neutral flag, and these designs are made of triangles only.
TEST(flagg, nationsWithoutADesignOfTheirOwnTakeTheirSmallFlags)
{
    int taken = 0;
    for (int nation = 1; nation <= nationCount(); ++nation) {
        flagg flag(nation);
        EXPECT_NE(flag.getDesign(), flagg::neutral) << nationText(nation, 2);
        if (flag.getDesign() != flagg::smallFlagDesign) {
            EXPECT_EQ(flag.getTriangleCount(), 0) << nation;
            continue;
        }
        ++taken;
        EXPECT_GT(flag.getTriangleCount(), 0) << nationText(nation, 2);
        EXPECT_EQ(flag.getQuadCount(), 0);
        EXPECT_EQ(flag.getStar(), nullptr);
        EXPECT_EQ(flag.getDisc(), nullptr);
        EXPECT_EQ(flag.getWidth(), 428);
        EXPECT_EQ(flag.getHeight(), 257);
    }
    EXPECT_GE(taken, 120);
}

bool near(harness::rgba p, int r, int g, int b, int tolerance = 12)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

TEST(flagg, bandsFieldAndEmblemsWhereTheyBelong)
{
    flagg france(62), germany(66), japan(86), bosnia(22);
    const float s = 0.5f;  // 214 x 128.5 pixels
    const int h = drawFlagFrame([&](int flagPass, int H) {
        placeFlag(france, flagPass, 0, float(H - 200), s);
        placeFlag(germany, flagPass, 250, float(H - 200), s);
        placeFlag(japan, flagg::smoothedPart, 500, float(H - 200), s);  // the smoothed part alone: no field
        placeFlag(bosnia, flagPass, 0, float(H - 400), s);
    });
    const int row1 = h - 200, row2 = h - 400;
    EXPECT_TRUE(near(pixelAt(30, row1 + 60), 0, 0, 102));
    EXPECT_TRUE(near(pixelAt(107, row1 + 60), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(180, row1 + 60), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(250 + 100, row1 + 110), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(250 + 100, row1 + 64), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(250 + 100, row1 + 20), 255, 204, 0));
    // The white outline runs round the flag.
    EXPECT_TRUE(near(pixelAt(250 + 100, row1), 255, 255, 255, 40) ||
                near(pixelAt(250 + 100, row1 - 1), 255, 255, 255, 40));
    // Japan's smoothed part: its disc at full size (radius 70 flag units), no white field.
    EXPECT_TRUE(near(pixelAt(500 + 110, row1 + 62), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(500 + 110 + 30, row1 + 62), 255, 0, 0));
    EXPECT_FALSE(near(pixelAt(500 + 110 + 40, row1 + 62), 255, 0, 0));
    EXPECT_FALSE(near(pixelAt(500 + 30, row1 + 30), 255, 255, 255, 60));
    // Bosnia's five stars step 38 right and 43 down from (46, 188).
    for (int i = 0; i < 5; ++i) {
        const float cx = (46 + 38 * i + 35) * s, cy = (188 - 43 * i + 30) * s;
        EXPECT_TRUE(near(pixelAt(int(cx), row2 + int(cy)), 255, 255, 255, 30)) << i;
    }
    EXPECT_TRUE(near(pixelAt(int(30 * s), row2 + int(60 * s)), 0, 0, 153));
}

// A nation's large flag, drawn at the small flag's size, matches its small flag pixel for pixel
// within the smoothing of edges: the two come from one design. Nations that share the small
// flag for nations without one of their own are left out.
TEST(flagg, largeFlagsFromSmallDesignsMatchTheSmallFlags)
{
    std::vector<int> nations;
    for (int nation = 1; nation <= nationCount(); ++nation)
        if (flagg(nation).getDesign() == flagg::smallFlagDesign && nationFlagInfo(3, nation) != 0)
            nations.push_back(nation);
    ASSERT_GE(nations.size(), 80u);
    std::vector<std::unique_ptr<flagg>> flags;
    for (int nation : nations) flags.push_back(std::make_unique<flagg>(nation));
    // Pairs 40 pixels apart, 60 pixels a column: the small flag above, the large one below.
    auto left = [](size_t i) { return 20 + 40 * int(i % 20); };
    auto top = [](size_t i, int H) { return H - 20 - 60 * int(i / 20); };
    const int h = drawFlagFrame(
        [&](int flagPass, int H) {
            for (size_t i = 0; i < flags.size(); ++i) {
                glPushMatrix();
                glTranslatef(float(left(i)), float(top(i, H) - 40), 0);
                glScalef(24.0f / 428.0f, 16.0f / 257.0f, 1.0f);
                flags[i]->draw(flagPass);
                glPopMatrix();
            }
        },
        [&](int pass, int H) {
            for (size_t i = 0; i < flags.size(); ++i) drawNationFlag(pass, left(i), top(i, H), nations[i]);
        });
    // Compared by blocks of 4 x 4 pixels (the rim left out: the large flag has a white outline,
    // the small one a faint dark edge): the small flag blends the pixels an edge crosses and the
    // large one gives each pixel one side's colour, which the block means even out, while a
    // misplaced band, a missing emblem or a wrong colour does not.
    for (size_t i = 0; i < flags.size(); ++i) {
        int worst = 0;
        for (int by = 0; by < 3; ++by)
            for (int bx = 0; bx < 5; ++bx) {
                int sums[2][3] = {};
                for (int y = 2 + 4 * by; y < 6 + 4 * by; ++y)
                    for (int x = 2 + 4 * bx; x < 6 + 4 * bx; ++x) {
                        const harness::rgba small = pixelAt(left(i) + x, top(i, h) - 1 - y);
                        const harness::rgba large = pixelAt(left(i) + x, top(i, h) - 24 - 1 - y);
                        sums[0][0] += small.r, sums[0][1] += small.g, sums[0][2] += small.b;
                        sums[1][0] += large.r, sums[1][1] += large.g, sums[1][2] += large.b;
                    }
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(sums[0][c] - sums[1][c]) / 16);
            }
        EXPECT_LT(worst, 80) << nationText(nations[i], 2);
    }
    EXPECT_FALSE(harness::saveScreenshot("flags_small_and_large").empty());
}

TEST(flagg, aNumberOutsideTheNationTableDrawsNothing)
{
    flagg none(0), outside(199);
    std::vector<harness::rgba> without, with;
    auto sample = [](std::vector<harness::rgba>& into, int h) {
        for (int y : {h - 400, h - 399, h - 340, h - 272})
            for (int x : {250, 251, 357, 463, 464}) into.push_back(pixelAt(x, y));
    };
    int h = drawFlagFrame([](int, int) {});
    sample(without, h);
    h = drawFlagFrame([&](int flagPass, int H) {
        placeFlag(none, flagPass, 250, float(H - 400), 0.5f);
        placeFlag(outside, flagPass, 250, float(H - 400), 0.5f);
    });
    sample(with, h);
    ASSERT_EQ(with.size(), without.size());
    for (size_t i = 0; i < with.size(); ++i) {
        EXPECT_EQ(with[i].r, without[i].r) << i;
        EXPECT_EQ(with[i].g, without[i].g) << i;
        EXPECT_EQ(with[i].b, without[i].b) << i;
    }
}

TEST(flagg, screenshotsOfEveryNationAndADozenAtTwoScales)
{
    std::vector<std::unique_ptr<flagg>> all;
    for (int nation = 1; nation <= nationCount(); ++nation) all.push_back(std::make_unique<flagg>(nation));
    drawFlagFrame(
        [&](int flagPass, int H) {
            for (size_t i = 0; i < all.size(); ++i)
                placeFlag(*all[i], flagPass, float(-128 + 56 * int(i % 18)), float(H - 32 - 62 * int(i / 18)), 0.1f);
        },
        [&](int pass, int H) {
            if (pass != drawPass::text) return;
            glColor4f(1, 1, 1, 1);
            for (size_t i = 0; i < all.size(); ++i)
                drawText(nationText(int(i) + 1, 2), -128 + 56 * int(i % 18), H - 44 - 62 * int(i / 18), 3);
        });
    EXPECT_FALSE(harness::saveScreenshot("flags_every_nation").empty());

    const int dozen[] = {55, 77, 62, 66, 7, 24, 22, 68, 185, 162, 152, 37};
    std::vector<std::unique_ptr<flagg>> some;
    for (int nation : dozen) some.push_back(std::make_unique<flagg>(nation));
    drawFlagFrame(
        [&](int flagPass, int H) {
            for (size_t i = 0; i < some.size(); ++i) {
                placeFlag(*some[i], flagPass, float(-120 + 96 * int(i % 6)), float(H - 70 - 80 * int(i / 6)), 0.2f);
                placeFlag(*some[i], flagPass, float(-120 + 190 * int(i % 4)), float(H - 300 - 130 * int(i / 4)), 0.4f);
            }
        },
        [&](int pass, int H) {
            if (pass != drawPass::text) return;
            glColor4f(1, 1, 1, 1);
            for (size_t i = 0; i < some.size(); ++i)
                drawText(nationText(dozen[i], 1), -120 + 96 * int(i % 6), H - 84 - 80 * int(i / 6), 3);
        });
    EXPECT_FALSE(harness::saveScreenshot("flags_dozen_two_scales").empty());
}

}  // namespace
