// Sprite cells on the screen: the cell-to-texture mapping with its flips, mirrored runs, blocks,
// tiled fills, the small flags, plain geometry and the hit tests.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawingPage.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "harness/harness.h"
#include "model/nationTable.h"

namespace {

// Sheet 30 has a texture name but no file: the tests give it pictures of their own.
constexpr int testSheet = 30;

// Every 8 x 8 block of the test sheet has its own colour: red = 16 x block column + 8,
// green = 16 x block row + 8.
void loadBlockSheet()
{
    std::vector<uint8_t> image(size_t(spriteSheetPixels) * 4);
    for (int y = 0; y < spriteSheetSize; ++y)
        for (int x = 0; x < spriteSheetSize; ++x) {
            uint8_t* p = &image[(size_t(y) * spriteSheetSize + x) * 4];
            p[0] = uint8_t(16 * (x / 8) + 8);
            p[1] = uint8_t(16 * (y / 8) + 8);
            p[2] = 255;
            p[3] = 255;
        }
    harness::openWindow();
    glBindTexture(GL_TEXTURE_2D, textureName(testSheet, spriteTexture));
    setTextureParameters();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, spriteSheetSize, spriteSheetSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
}

void loadWhiteSheet()
{
    std::vector<uint8_t> image(size_t(spriteSheetPixels) * 4, 255);
    harness::openWindow();
    glBindTexture(GL_TEXTURE_2D, textureName(testSheet, spriteTexture));
    setTextureParameters();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, spriteSheetSize, spriteSheetSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
}

// The block (column, row) of the test sheet that the pixel shows, or (-1, -1) for none.
std::pair<int, int> blockAt(int x, int windowY)
{
    harness::rgba p = pixelAt(x, windowY);
    if (p.b != 255) return {-1, -1};
    return {(p.r - 8) / 16, (p.g - 8) / 16};
}

void drawInBaseSprites(std::function<void()> f)
{
    drawFrameWith([f](int pass, int) {
        if (pass == drawPass::baseSprites) f();
    });
}

TEST(sprites, cellsMapToTheirTextureSquareWithFlips)
{
    loadBlockSheet();
    struct {
        int cell, size;
        bool flipH, flipV;
        int topLeftColumn, topLeftRow;  // 8-pixel block shown in the drawn quad's top-left
        int bottomRightColumn, bottomRightRow;
    } cases[] = {
        {22, 16, false, false, 12, 4, 13, 5},  // column 6, row 2
        {22, 8, false, false, 6, 1, 6, 1},     // column 6, row 1
        {22, 16, true, false, 13, 4, 12, 5},
        {22, 16, false, true, 12, 5, 13, 4},
        {22, 16, true, true, 13, 5, 12, 4},
        {0, 32, false, false, 0, 0, 3, 3},
        {15, 32, true, false, 15, 12, 12, 15},
        {1087, 2, false, false, 15, 4, 15, 4},  // 2-pixel cell: column 63, row 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " size " << c.size << " flips " << c.flipH << c.flipV);
        const int x = 200, y = 400;
        drawInBaseSprites([&] { drawSprite(testSheet, c.cell, x, y, float(c.size), true, c.flipH, c.flipV); });
        const int s = c.size;
        EXPECT_EQ(blockAt(x, y - 1), std::make_pair(c.topLeftColumn, c.topLeftRow));
        EXPECT_EQ(blockAt(x + s - 1, y - s), std::make_pair(c.bottomRightColumn, c.bottomRightRow));
        // The quad spans x to x + size and y - size to y, no further.
        EXPECT_EQ(blockAt(x - 1, y - 1).first, -1);
        EXPECT_EQ(blockAt(x + s, y - 1).first, -1);
        EXPECT_EQ(blockAt(x, y).first, -1);
        EXPECT_EQ(blockAt(x, y - s - 1).first, -1);
    }
}

TEST(sprites, mirroredRunsDrawOneTwoOrFourCopies)
{
    loadBlockSheet();
    // Cell 0 at 16 pixels is blocks (0..1, 0..1); a copy flipped horizontally shows block 1 in
    // its top-left, flipped vertically block row 1. Cell 2 is blocks (4..5, 0..1).
    struct {
        int mirrorX, mirrorY;
        bool right, below, diagonal;
    } cases[] = {{0, 0, false, false, false}, {80, 0, true, false, false}, {0, -40, false, true, false},
                 {80, -40, true, true, true}};
    const int x = 200, y = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirrorX << " " << c.mirrorY);
        drawInBaseSprites([&] { drawSpriteRun(testSheet, 0, 2, x, y, 16, 16, 0, c.mirrorX, c.mirrorY, 2); });
        // The run: cells 0 and 2 side by side.
        EXPECT_EQ(blockAt(x, y - 1), std::make_pair(0, 0));
        EXPECT_EQ(blockAt(x + 16, y - 1), std::make_pair(4, 0));
        // Copy i of the horizontal mirror lies at x + 80 - 16 i, of the vertical one at y - 40.
        EXPECT_EQ(blockAt(x + 80, y - 1), c.right ? std::make_pair(1, 0) : std::make_pair(-1, -1));
        EXPECT_EQ(blockAt(x + 64, y - 1), c.right ? std::make_pair(5, 0) : std::make_pair(-1, -1));
        EXPECT_EQ(blockAt(x, y - 41), c.below ? std::make_pair(0, 1) : std::make_pair(-1, -1));
        EXPECT_EQ(blockAt(x + 16, y - 41), c.below ? std::make_pair(4, 1) : std::make_pair(-1, -1));
        EXPECT_EQ(blockAt(x + 80, y - 41), c.diagonal ? std::make_pair(1, 1) : std::make_pair(-1, -1));
    }
    // In place: the flipped copy lies over the run itself.
    drawInBaseSprites([&] { drawSpriteRun(testSheet, 0, 1, x, y, 16, 0, 0, mirrorInPlace, 0, 1); });
    EXPECT_EQ(blockAt(x, y - 1), std::make_pair(1, 0));
    drawInBaseSprites([&] { drawSpriteRun(testSheet, 0, 1, x, y, 16, 0, 0, mirrorInPlace, mirrorInPlace, 1); });
    EXPECT_EQ(blockAt(x, y - 1), std::make_pair(1, 1));
}

TEST(sprites, blocksLayCellsAsOnTheSheet)
{
    loadBlockSheet();
    drawInBaseSprites([] { drawSpriteBlock(testSheet, 3, 16, 3, 4, 300, 500); });
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(blockAt(300 + 16 * c, 499 - 16 * r), std::make_pair(6 + 2 * c, 2 * r));
    EXPECT_EQ(blockAt(300 + 48, 499).first, -1);
    EXPECT_EQ(blockAt(300, 499 - 64).first, -1);
}

// The RGBA bytes of a page-coordinate rectangle of the last frame, y from the window's bottom.
std::vector<uint8_t> areaPixels(int x, int y, int width, int height)
{
    std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x + appState.pageLeft, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

struct area {
    int x, y, width, height;  // y of the bottom row, from the window's bottom
};

// Draws f in pass baseSprites and returns the pixels of the area. Drawn whole, the sheet's ink is
// forgotten for the frame, so that every cell is drawn as its whole square: the reference for
// what drawing around the ink must show.
std::vector<uint8_t> drawnArea(int sheet, bool whole, const area& a, const std::function<void()>& f)
{
    if (whole) noteSheetInk(sheet, nullptr);
    drawInBaseSprites(f);
    if (whole) {
        const textureImage image = readSpriteFile(harness::assetDir() + "/qvg" + std::to_string(sheet) + ".dat");
        noteSheetInk(sheet, image.pixels.data());
    }
    return areaPixels(a.x, a.y, a.width, a.height);
}

TEST(sprites, repeatedColumnsShowWhatTheirCopiesShowed)
{
    harness::openWindow();
    // The stretchable middles of the generated sheets, as their widgets repeat them: a column of
    // cells drawn again every step pixels (the translucent button's at alpha 0.3, where copies
    // drawn over each other would show).
    struct {
        const char* piece;
        int sheet, cell, size, rows, step, count;
        float alpha;
    } cases[] = {
        {"tall panel header", 24, 63, 2, 48, 2, 37, 1.0f},
        {"short panel header", 23, 2095, 2, 32, 2, 20, 1.0f},
        {"ribbon", 22, 1087, 2, 12, 2, 41, 1.0f},
        {"club banner", 21, 6, 16, 4, 16, 5, 1.0f},
        {"banner stripe", 15, 41, 16, 1, 16, 4, 1.0f},
        {"small button", 1, 47, 16, 1, 16, 3, 1.0f},
        {"title strip", 4, 2, 8, 3, 1, 57, 1.0f},
        {"button body", 22, 38, 16, 2, 1, 75, 0.3f},
        {"comparison bar", 5, 52, 16, 2, 1, 40, 1.0f},
        {"value bar", 14, 15, 16, 1, 1, 33, 1.0f},
        {"tab", 14, 37, 16, 2, 1, 60, 1.0f},
        {"text field", 22, 130, 8, 3, 1, 44, 1.0f},
        {"rounded button steps", 2, 10, 32, 2, 10, 6, 1.0f},
        {"rounded button", 2, 3, 32, 2, 1, 9, 1.0f},
    };
    const int x = 100, top = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        const area a = {x - 1, top - c.rows * c.size - 1, c.count * c.step + c.size + 2, c.rows * c.size + 2};
        const std::vector<uint8_t> copies = drawnArea(c.sheet, true, a, [&] {
            glColor4f(1.0f, 1.0f, 1.0f, c.alpha);
            for (int i = 0; i < c.count; ++i)
                drawSpriteRun(c.sheet, c.cell, c.rows, float(x + i * c.step), top, float(c.size), 0, -float(c.size), 0,
                              0, spriteSheetSize / c.size);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        });
        const std::vector<uint8_t> stretched = drawnArea(c.sheet, false, a, [&] {
            glColor4f(1.0f, 1.0f, 1.0f, c.alpha);
            drawRepeatedColumn(c.sheet, c.cell, c.size, c.rows, x, top, c.count, c.step);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        });
        EXPECT_TRUE(copies == stretched);
    }
    // The scroll thumb's middle repeats its first row downwards at every pixel.
    const area thumb = {x - 1, top - 48, 18, 50};
    const std::vector<uint8_t> copies = drawnArea(4, true, thumb, [&] {
        for (int i = 0; i < 30; ++i) drawSprite(4, 30, x, float(top - i), 16);
    });
    EXPECT_TRUE(copies == drawnArea(4, false, thumb, [&] { drawRepeatedRow(4, 30, 16, x, top, 30, 1); }));
}

TEST(sprites, cellsDrawnAroundTheirInkShowWhatTheWholeCellsShowed)
{
    harness::openWindow();
    // Cells of the generated sheets with clear margins, drawn plain, flipped and mirrored.
    struct {
        const char* picture;
        int sheet;
        std::function<void(int x, int top)> draw;
    } cases[] = {
        {"label ribbon and its mirror", 22,
         [](int x, int top) { drawSpriteRun(22, 0, 8, x, top, 32, 32, 0, 420, 0, 1); }},
        {"tall header end, mirrored", 24,
         [](int x, int top) { drawSpriteRun(24, 3, 6, x, top, 16, 0, -16, 40, 0, 8); }},
        {"rounded button end, flipped four ways", 2,
         [](int x, int top) { drawSpriteRun(2, 8, 2, x, top, 32, 0, -32, 40, -80, 4); }},
        {"disc", 12, [](int x, int top) { drawSprite(12, 12, x, top, 32); }},
        {"icons flipped", 1,
         [](int x, int top) {
             drawSprite(1, 35, x, top, 16, true, true, false);
             drawSprite(1, 18, x + 20, top, 16, true, false, true);
             drawSprite(1, 63, x + 40, top, 16, true, true, true);
         }},
        {"small pitch block", 14, [](int x, int top) { drawSpriteBlock(14, 0, 16, 7, 4, x, top); }},
        {"pips of 4-pixel cells", 14, [](int x, int top) { drawSpriteRun(14, 768, 3, x, top, 4, 0, -4, 0, 0, 32); }},
    };
    const int x = 100, top = 600;
    const area a = {x - 2, top - 130, 470, 134};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::vector<uint8_t> whole = drawnArea(c.sheet, true, a, [&] { c.draw(x, top); });
        EXPECT_TRUE(whole == drawnArea(c.sheet, false, a, [&] { c.draw(x, top); }));
    }
}

TEST(sprites, cellsLyingAsOnTheSheetDrawWhatEachCellDrewAlone)
{
    harness::openWindow();
    // Runs and blocks whose cells lie on the sheet as they are placed are drawn as one quad; each
    // must show what its cells drawn one at a time showed (a block past the sheet's edge, the
    // last case, is drawn cell by cell either way).
    struct {
        const char* picture;
        int sheet, first, size, columns, rows;
        bool asRun;
    } cases[] = {
        {"rating pip of 4-pixel cells", 14, 769, 4, 1, 3, true},
        {"label ribbon along a row", 22, 0, 32, 4, 1, true},
        {"tall header down a column", 24, 3, 16, 1, 6, true},
        {"flag block", 27, 3, 8, 3, 2, false},
        {"small pitch block", 14, 0, 16, 7, 4, false},
        {"block past the sheet's edge", 14, 6, 16, 4, 2, false},
    };
    const int x = 100, top = 600;
    const area a = {x - 2, top - 200, 300, 204};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const int perRow = spriteSheetSize / c.size;
        const std::vector<uint8_t> together = drawnArea(c.sheet, false, a, [&] {
            glColor4f(1.0f, 0.8f, 0.6f, 0.7f);
            if (!c.asRun)
                drawSpriteBlock(c.sheet, c.first, c.size, c.columns, c.rows, x, top);
            else if (c.rows == 1)
                drawSpriteRun(c.sheet, c.first, c.columns, x, top, float(c.size), float(c.size), 0, 0, 0, 1);
            else
                drawSpriteRun(c.sheet, c.first, c.rows, x, top, float(c.size), 0, -float(c.size), 0, 0, perRow);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        });
        const std::vector<uint8_t> oneByOne = drawnArea(c.sheet, false, a, [&] {
            glColor4f(1.0f, 0.8f, 0.6f, 0.7f);
            for (int r = 0; r < c.rows; ++r)
                for (int col = 0; col < c.columns; ++col) {
                    const int cell = c.first + r * perRow + col;
                    // A cell past the row's end is the next row's first on the sheet.
                    drawSprite(c.sheet, cell, float(x + col * c.size), float(top - r * c.size), float(c.size));
                }
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        });
        EXPECT_TRUE(together == oneByOne);
        int inked = 0;
        for (size_t i = 3; i < together.size(); i += 4) inked += together[i - 3] != 0;
        EXPECT_GT(inked, 0) << "nothing was drawn";
    }
}

TEST(sprites, inkedRowsRunFromTheFirstToTheLastInkedTexel)
{
    // Column 5 has ink in rows 3, 63, 64 and 100; column 6 in row 127 only; the rest is clear.
    constexpr int sheet = 31;
    std::vector<uint8_t> image(size_t(spriteSheetPixels) * 4, 0);
    auto ink = [&](int u, int v) { image[(size_t(v) * spriteSheetSize + u) * 4 + 3] = 1; };
    for (int v : {3, 63, 64, 100}) ink(5, v);
    ink(6, 127);
    noteSheetInk(sheet, image.data());
    struct {
        int u, from, to, first, end;
    } cases[] = {
        {5, 0, 128, 3, 101}, {5, 4, 64, 63, 64}, {5, 64, 100, 64, 65}, {5, 4, 63, 4, 4},
        {5, 101, 128, 101, 101}, {6, 0, 128, 127, 128}, {6, 96, 128, 127, 128}, {7, 0, 128, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.u << " rows " << c.from << "-" << c.to);
        const texelRows rows = inkedRows(sheet, c.u, c.from, c.to);
        if (c.first == c.end) {
            EXPECT_EQ(rows.first, rows.end);
        } else {
            EXPECT_EQ(rows.first, c.first);
            EXPECT_EQ(rows.end, c.end);
        }
    }
    // A sheet without a noted image counts as inked all through.
    noteSheetInk(sheet, nullptr);
    const texelRows whole = inkedRows(sheet, 7, 16, 48);
    EXPECT_EQ(whole.first, 16);
    EXPECT_EQ(whole.end, 48);
}

int litCount(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pixelAt(x, y).b == 255 && pixelAt(x, y).r == 255;
    return n;
}

TEST(sprites, tiledFillsCoverExactlyTheirRectangle)
{
    loadWhiteSheet();
    struct {
        bool byRows;
        int width, height;
    } cases[] = {{true, 48, 37}, {true, 16, 1}, {false, 37, 48}, {false, 53, 16}, {true, 64, 64}};
    const int x = 100, y = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.byRows << " " << c.width << " x " << c.height);
        drawInBaseSprites([&] {
            if (c.byRows)
                fillTilesByRows(testSheet, 0, x, y, 16, c.width, c.height);
            else
                fillTilesByColumns(testSheet, 0, x, y, 16, c.width, c.height);
        });
        EXPECT_EQ(litCount(x - 4, y - c.height - 4, x + c.width + 4, y + 4), c.width * c.height);
        EXPECT_EQ(litCount(x, y - c.height, x + c.width, y), c.width * c.height);
    }
}

TEST(sprites, tiledFillsHalveTheTileAndStepTheCells)
{
    loadBlockSheet();
    // 20 high by rows of 16 from cell 1: one row of cell 1 at 16 pixels (blocks 2-3), then a
    // 4-pixel row: the cell doubled twice is cell 4 at size 4, pixels 16-20 of the sheet's top row.
    drawInBaseSprites([] { fillTilesByRows(testSheet, 1, 100, 500, 16, 16, 20); });
    EXPECT_EQ(blockAt(100, 499), std::make_pair(2, 0));
    EXPECT_EQ(blockAt(100, 483), std::make_pair(2, 0));
    EXPECT_EQ(blockAt(108, 483), std::make_pair(3, 0));
    EXPECT_EQ(blockAt(100, 479).first, -1);
    // By columns from cell 1, 20 wide: a 16-pixel column, then a 4-pixel column of cells 4, 36, ...
    drawInBaseSprites([] { fillTilesByColumns(testSheet, 1, 100, 500, 16, 20, 16); });
    EXPECT_EQ(blockAt(100, 499), std::make_pair(2, 0));
    EXPECT_EQ(blockAt(116, 499), std::make_pair(2, 0));
    EXPECT_EQ(blockAt(116, 495), std::make_pair(2, 0));
    EXPECT_EQ(blockAt(116, 491), std::make_pair(2, 1));  // cell 68: two rows of cells lower
    EXPECT_EQ(blockAt(120, 499).first, -1);
}

TEST(sprites, smallFlagsShowTheirSlotOfTheFlagSheet)
{
    harness::openWindow();
    // Each flag's 24 x 16 pixels on the screen are the pixels of its slot in the sheet's file.
    // Burma (28) has a flag of its own, not the shared one of sheet 17's cell 0.
    EXPECT_NE(std::make_pair(nationFlagInfo(2, 28), nationFlagInfo(3, 28)), std::make_pair(17, 0));
    for (int nation : {1, 130, 153, 198, 154, 28}) {
        SCOPED_TRACE(nation);
        const int sheet = nationFlagInfo(2, nation), cell = nationFlagInfo(3, nation);
        textureImage file = readSpriteFile(harness::assetDir() + "/qvg" + std::to_string(sheet) + ".dat");
        ASSERT_EQ(file.status, textureFileStatus::ok);
        drawFrameWith([nation](int pass, int) {
            glColor4f(1, 1, 1, 1);
            drawNationFlag(pass, 300, 400, nation);
            drawNationFlag(drawPass::baseSprites, 400, 400, nation);  // any other pass draws nothing
        });
        const int sx = 24 * (cell % 5), sy = 16 * (cell / 5);
        int mismatches = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) {
                const uint8_t* f = &file.pixels[(size_t(sy + y) * 128 + sx + x) * 4];
                harness::rgba p = pixelAt(300 + x, 399 - y);
                mismatches += std::abs(p.r - f[0]) > 2 || std::abs(p.g - f[1]) > 2 || std::abs(p.b - f[2]) > 2;
            }
        EXPECT_EQ(mismatches, 0);
        harness::rgba other = pixelAt(410, 392);
        harness::rgba background = pixelAt(410, 420);
        EXPECT_LT(std::abs(other.r - background.r) + std::abs(other.g - background.g), 20);
    }
    // Nations outside the table have no flag.
    EXPECT_EQ(nationFlagInfo(2, 0), 0);
}

// The match report's icon of its kind-4 items (sheet 1, cell 62) is a picture, not a small mark:
// its ink spans most of the cell both ways.
TEST(sprites, theReportsEventIconFillsItsCell)
{
    const textureImage file = readSpriteFile(harness::assetDir() + "/qvg1.dat");
    ASSERT_EQ(file.status, textureFileStatus::ok);
    const int cell = 62, x0 = 16 * (cell % 8), y0 = 16 * (cell / 8);
    int inked = 0, left = 16, right = -1, top = 16, bottom = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (file.pixels[(size_t(y0 + y) * 128 + x0 + x) * 4 + 3] < 128) continue;
            ++inked;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GE(right - left + 1, 12);
    EXPECT_GE(bottom - top + 1, 10);
    EXPECT_GE(inked, 16 * 16 / 4);
}

TEST(geometry, quadsAndLinesCoverTheirPixels)
{
    drawFrameWith([](int pass, int) {
        if (pass != drawPass::gradients) return;
        glColor4f(1, 1, 1, 1);
        drawQuad(100, 300, 20, -10, true);  // downwards: rows 290-299
        drawRowLines(3, 200, 30, 300, 10, true);
        drawColumnLines(2, 300, 300, 40, 15, true);
    });
    auto white = [](int x, int y) { return pixelAt(x, y).r == 255; };
    EXPECT_TRUE(white(100, 290));
    EXPECT_TRUE(white(119, 299));
    EXPECT_FALSE(white(100, 300));
    EXPECT_FALSE(white(100, 289));
    EXPECT_FALSE(white(120, 295));
    // A line on a pixel boundary lights the pixel on one side of it.
    auto rowLit = [&](int x, int y) { return white(x, y) || white(x, y - 1); };
    auto columnLit = [&](int x, int y) { return white(x, y) || white(x - 1, y); };
    for (int y : {290, 280, 270}) EXPECT_TRUE(rowLit(215, y)) << y;
    EXPECT_FALSE(rowLit(215, 296));
    EXPECT_FALSE(rowLit(215, 264));
    for (int x : {300, 315}) EXPECT_TRUE(columnLit(x, 280)) << x;
    EXPECT_FALSE(columnLit(330, 280));
}

TEST(geometry, pointsOnAnEdgeAreOutside)
{
    struct {
        int px, py;
        bool inside;
    } cases[] = {{15, 15, true}, {10, 15, false}, {30, 15, false}, {15, 10, false}, {15, 30, false},
                 {11, 11, true}, {29, 29, true}, {9, 15, false}};
    for (const auto& c : cases) EXPECT_EQ(isPointInRect(c.px, c.py, 10, 10, 20, 20), c.inside) << c.px << "," << c.py;

    // The highlight fills the rectangle inset by one pixel, only while the point is inside.
    for (bool inside : {true, false}) {
        const int px = inside ? 115 : 100;
        drawFrameWith([px](int pass, int) {
            if (pass != drawPass::gradients) return;
            glColor4f(1, 1, 1, 1);
            drawHoverHighlight(px, 315, 100, 300, 40, 30);
        });
        EXPECT_EQ(pixelAt(101, 301).r == 255, inside);
        EXPECT_EQ(pixelAt(139, 329).r == 255, inside);
        EXPECT_FALSE(pixelAt(100, 300).r == 255);
        EXPECT_FALSE(pixelAt(140, 315).r == 255);
    }
}

}  // namespace
