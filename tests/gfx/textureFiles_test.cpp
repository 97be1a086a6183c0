// Reading the asset texture files, which are outside input: no size of file or count in it
// may overrun the image.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "gfx/textures.h"
#include "harness/harness.h"

namespace {

// Writes the bytes as dir/name, replacing any earlier file there. An empty vector gives an empty
// file.
std::string writeFile(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::string path = dir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// The count goes first as two little-endian bytes of the signed value, so -5 gives 0xFB, 0xFF.
// After it come pixelBytes copies of fill.
std::vector<uint8_t> spriteBytes(int16_t count, size_t pixelBytes, uint8_t fill)
{
    std::vector<uint8_t> out = {uint8_t(count & 0xFF), uint8_t((uint16_t(count) >> 8) & 0xFF)};
    out.insert(out.end(), pixelBytes, fill);
    return out;
}

// The image is always spriteSheetPixels * 4 bytes. The count gives the leading transparent pixels
// at 4 bytes each, so a count of 100 zeroes 400 bytes and the file's bytes follow. In "whole", 400
// + (full - 400) fills the image exactly. "short" stops early, and "over-long" runs past the end.
// A negative count leaves no lead, and the file's bytes start at index 0. A count past the image
// leaves it all zero.
TEST(spriteFile, countsAndLengthsAreClampedAndReported)
{
    const std::string dir = harness::scratchDir("spriteFile");
    const size_t full = size_t(spriteSheetPixels) * 4;
    struct {
        const char* name;
        int16_t count;
        size_t pixelBytes;
        textureFileStatus status;
        size_t zeroBytes;  // leading bytes that must be zero
    } cases[] = {
        {"whole", 100, full - 400, textureFileStatus::ok, 400},
        {"no transparent lead", 0, full, textureFileStatus::ok, 0},
        {"all transparent", 16384, 0, textureFileStatus::ok, full},
        {"short", 100, 1000, textureFileStatus::shortFile, 400},
        {"over-long", 100, full, textureFileStatus::longFile, 400},
        {"negative count", -5, full, textureFileStatus::badCount, 0},
        {"count past the image", 20000, 64, textureFileStatus::badCount, full},
        {"most negative count", -32768, 10, textureFileStatus::badCount, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writeFile(dir, "sheet.dat", spriteBytes(c.count, c.pixelBytes, 0xAB));
        textureImage image = readSpriteFile(path);
        ASSERT_EQ(image.pixels.size(), full);
        EXPECT_EQ(image.status, c.status);
        for (size_t i = 0; i < c.zeroBytes; ++i) ASSERT_EQ(image.pixels[i], 0) << i;
        // The byte right after the lead must be the file's first pixel byte. This check is skipped
        // when the lead covers the whole image or the file has no pixel bytes.
        if (c.zeroBytes < full && c.pixelBytes > 0) {
            EXPECT_EQ(image.pixels[c.zeroBytes], 0xAB);
        }
    }
}

// Fewer than two bytes cannot hold the count. Such a file gives a status other than ok and a
// full-size, all-zero image.
TEST(spriteFile, anEmptyOrOneByteFileGivesAnEmptyImage)
{
    const std::string dir = harness::scratchDir("spriteFileTiny");
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{7}}) {
        textureImage image = readSpriteFile(writeFile(dir, "tiny.dat", bytes));
        EXPECT_NE(image.status, textureFileStatus::ok);
        EXPECT_EQ(image.pixels, std::vector<uint8_t>(size_t(spriteSheetPixels) * 4, 0));
    }
}

TEST(textureFiles, missingFilesGiveEmptyImagesWithoutACrash)
{
    EXPECT_EQ(readSpriteFile("/nonexistent/qvg1.dat").status, textureFileStatus::missing);
    EXPECT_EQ(readBackgroundFile("/nonexistent/qvb1.dat").status, textureFileStatus::missing);
}

// A background tile is backgroundTileSize squared RGB pixels with no header. The last byte is the
// file's 9 only when the file reaches full length. A shorter file leaves the tail zero, and the
// extra bytes of a longer one are not used.
TEST(backgroundFile, lengthIsChecked)
{
    const std::string dir = harness::scratchDir("backgroundFile");
    const size_t full = size_t(backgroundTileSize) * backgroundTileSize * 3;
    struct {
        size_t length;
        textureFileStatus status;
    } cases[] = {{full, textureFileStatus::ok}, {full - 1, textureFileStatus::shortFile},
                 {full + 10, textureFileStatus::longFile}, {0, textureFileStatus::shortFile}};
    for (const auto& c : cases) {
        textureImage image = readBackgroundFile(writeFile(dir, "tile.dat", std::vector<uint8_t>(c.length, 9)));
        EXPECT_EQ(image.status, c.status) << c.length;
        ASSERT_EQ(image.pixels.size(), full);
        EXPECT_EQ(image.pixels.back(), c.length >= full ? 9 : 0);
    }
}

}  // namespace
