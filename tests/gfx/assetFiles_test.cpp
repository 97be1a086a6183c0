// The generated asset set: every file the program reads exists in its exact form; the
// background tiles join into one picture; the kit templates carry the key colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "gfx/fonts.h"
#include "gfx/textures.h"
#include "harness/harness.h"

namespace {

// Builds a path in the harness's asset folder by joining the name with a slash.
std::string asset(const std::string& name) { return harness::assetDir() + "/" + name; }

// The kit template files, shared by the load test and the key-colour test so both check the same
// nineteen files.
const char* const kitFiles[] = {"qvga.dat", "qvgb.dat", "qvgc.dat", "qvgd.dat", "qvge.dat", "qvgf.dat", "qvgg.dat",
                                "qvgh.dat", "qvgi.dat", "qvgj.dat", "qvgk.dat", "qvgl.dat", "qvgm.dat", "qvgn.dat",
                                "qvgo.dat", "qvg4a.dat", "qvg4b.dat", "qvg4c.dat", "qvg4d.dat"};

TEST(assetFiles, everyTextureFileIsWhole)
{
    // Backgrounds are numbered 1 to 12 and sprite sheets 1 to 24; streaming the number makes a
    // failure name the file.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(readBackgroundFile(asset("qvb" + std::to_string(n) + ".dat")).status, textureFileStatus::ok) << n;
    for (int n = 1; n <= 24; ++n) {
        textureImage sheet = readSpriteFile(asset("qvg" + std::to_string(n) + ".dat"));
        EXPECT_EQ(sheet.status, textureFileStatus::ok) << n;
    }
    for (const char* kit : kitFiles) EXPECT_EQ(readSpriteFile(asset(kit)).status, textureFileStatus::ok) << kit;
    EXPECT_TRUE(fileExists(asset("qvfnb.dat")));
    EXPECT_TRUE(fileExists(asset("qvfni.dat")));
    // Sheet 25 must be absent, so the numbered sheet set ends at exactly 24.
    EXPECT_FALSE(fileExists(asset("qvg25.dat")));
}

TEST(assetFiles, bothFontFilesLoad)
{
    harness::openWindow();
    for (const char* file : {"qvfnb.dat", "qvfni.dat"}) {
        freeTypeFont font;
        EXPECT_TRUE(font.load(asset(file).c_str(), 12)) << file;
        // A proportional font gives the wide letter a larger advance than the narrow one; a font
        // that loads with equal advances fails here.
        EXPECT_GT(font.advance('W'), font.advance('i'));
    }
}

TEST(assetFiles, theBackgroundTilesJoinWithoutSeams)
{
    std::vector<std::vector<uint8_t>> tiles;
    for (int n = 1; n <= 12; ++n) tiles.push_back(readBackgroundFile(asset("qvb" + std::to_string(n) + ".dat")).pixels);
    // Each tile is 256 by 256 RGB, three bytes per pixel; for example x 255, y 0, channel 2 sits
    // at byte 767.
    auto px = [&](int tile, int x, int y, int c) { return int(tiles[tile][(size_t(y) * 256 + x) * 3 + c]); };
    int worst = 0, brightest = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // The twelve tiles form 3 rows of 4, so the tile to the right of t is t + 1 and the
            // one below is t + 4; for row 1, column 2, t is 6, with 7 to its right and 10 below.
            const int t = 4 * row + col;
            for (int i = 0; i < 256; ++i)
                for (int c = 0; c < 3; ++c) {
                    if (col < 3) worst = std::max(worst, std::abs(px(t, 255, i, c) - px(t + 1, 0, i, c)));
                    if (row < 2) worst = std::max(worst, std::abs(px(t, i, 255, c) - px(t + 4, i, 0, c)));
                    // Brightness is sampled only along each tile's diagonal, not at every pixel.
                    brightest = std::max(brightest, px(t, i, i, c));
                }
        }
    EXPECT_LE(worst, 4);       // neighbouring pixels across a tile edge differ no more than inside a tile
    EXPECT_LT(brightest, 110);  // a dark picture: text and panels stand out on it
}

TEST(assetFiles, kitTemplatesCarryTheKeyColoursInDifferentPatterns)
{
    std::set<std::vector<uint8_t>> seen;
    for (const char* kit : kitFiles) {
        SCOPED_TRACE(kit);
        textureImage image = readSpriteFile(asset(kit));
        bool primary = false, neutral = false, secondary = false, topBandEmpty = true;
        for (int p = 0; p < spriteSheetPixels; ++p) {
            const uint8_t* c = &image.pixels[size_t(p) * 4];
            if (c[3] == 0) continue;
            // With 128-pixel-wide sheets the first 1152 pixels are the top nine rows, and any
            // opaque pixel there fails the check.
            if (p < 1152) topBandEmpty = false;
            primary |= c[0] == 220 && c[1] == 38 && c[2] == 38;
            neutral |= p > 10240 && c[0] == 50 && c[1] == 50 && c[2] == 50;
            secondary |= c[0] <= 3 && c[1] >= 25 && c[1] <= 55 && c[2] >= 76 && c[2] <= 114;
        }
        EXPECT_TRUE(primary);
        EXPECT_TRUE(neutral);
        EXPECT_TRUE(secondary);
        EXPECT_TRUE(topBandEmpty);
        // The first pixel is transparent, as the stored count of leading transparent pixels says.
        EXPECT_EQ(image.pixels[3], 0);
        // Whole pixel buffers go into a set, so two identical templates become one entry and the
        // size check below fails.
        seen.insert(image.pixels);
    }
    EXPECT_EQ(seen.size(), std::size(kitFiles));
}

}  // namespace
