#include "gfx/textures.h"

#include <algorithm>

GLuint textureNames[textureNameCount] = {};
bool textureNamesCreated = false;

namespace {

constexpr int spriteSheetCount = 32;

// Per texel column, its rows with ink as two 64-bit masks (row r is bit r % 64 of word r / 64).
struct sheetInk {
    bool noted = false;
    uint64_t rows[spriteSheetSize][2] = {};
};

sheetInk inkOfSheets[spriteSheetCount];

// Bits [from, to) of a word whose bit 0 is row base.
uint64_t rowBits(int base, int from, int to)
{
    from = std::max(from - base, 0);
    to = std::min(to - base, 64);
    if (from >= to) return 0;
    const uint64_t upTo = to == 64 ? ~uint64_t(0) : (uint64_t(1) << to) - 1;
    return upTo & ~((uint64_t(1) << from) - 1);
}

}  // namespace

void createTextureNames()
{
    if (textureNamesCreated) return;
    glGenTextures(textureNameCount, textureNames);
    textureNamesCreated = true;
}

void deleteTextureNames()
{
    if (!textureNamesCreated) return;
    // The names are given back; the sheets' images go with the context.
    for (GLuint& name : textureNames) name = 0;
    textureNamesCreated = false;
    for (sheetInk& ink : inkOfSheets) ink.noted = false;
}

void noteSheetInk(int sheet, const uint8_t* rgba)
{
    if (sheet < 1 || sheet > spriteSheetCount) return;
    sheetInk& ink = inkOfSheets[sheet - 1];
    ink.noted = rgba != nullptr;
    if (!rgba) return;
    for (int u = 0; u < spriteSheetSize; ++u) {
        ink.rows[u][0] = ink.rows[u][1] = 0;
        for (int v = 0; v < spriteSheetSize; ++v)
            if (rgba[(size_t(v) * spriteSheetSize + u) * 4 + 3] != 0) ink.rows[u][v / 64] |= uint64_t(1) << (v % 64);
    }
}

texelRows inkedRows(int sheet, int u, int from, int to)
{
    if (sheet < 1 || sheet > spriteSheetCount || !inkOfSheets[sheet - 1].noted || u < 0 || u >= spriteSheetSize)
        return {from, to};
    const uint64_t* column = inkOfSheets[sheet - 1].rows[u];
    const uint64_t low = column[0] & rowBits(0, from, to), high = column[1] & rowBits(64, from, to);
    if (!low && !high) return {from, from};
    const int first = low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high);
    const int last = high ? 64 + 63 - __builtin_clzll(high) : 63 - __builtin_clzll(low);
    return {first, last + 1};
}

GLuint textureName(int number, int kind)
{
    int entry = kind == backgroundTexture ? number : number + 12;
    if (entry < 1 || entry > textureNameCount) return 0;
    return textureNames[entry - 1];
}

void setTextureParameters()
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

namespace {

// Reads up to want bytes; tells whether bytes remained after them.
size_t readAll(std::FILE* file, uint8_t* into, size_t want, bool& extra)
{
    size_t got = want ? std::fread(into, 1, want, file) : 0;
    extra = std::fgetc(file) != EOF;
    return got;
}

}  // namespace

textureImage readBackgroundFile(const std::string& path)
{
    textureImage image;
    image.pixels.assign(size_t(backgroundTileSize) * backgroundTileSize * 3, 0);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return image;
    bool extra = false;
    size_t got = readAll(file, image.pixels.data(), image.pixels.size(), extra);
    std::fclose(file);
    image.status = got < image.pixels.size() ? textureFileStatus::shortFile
                   : extra                   ? textureFileStatus::longFile
                                             : textureFileStatus::ok;
    return image;
}

size_t readSpriteLeader(std::FILE* file, uint8_t* image, bool* countWasBad)
{
    uint8_t bytes[2] = {0, 0};
    bool bad = std::fread(bytes, 1, 2, file) != 2;
    int count = static_cast<int16_t>(uint16_t(bytes[0] | (bytes[1] << 8)));
    if (count < 0 || count > spriteSheetPixels) {
        bad = true;
        count = count < 0 ? 0 : spriteSheetPixels;
    }
    if (countWasBad) *countWasBad = bad;
    size_t offset = size_t(count) * 4;
    std::fill(image, image + offset, uint8_t(0));
    return offset;
}

textureImage readSpriteFile(const std::string& path)
{
    textureImage image;
    image.pixels.assign(size_t(spriteSheetPixels) * 4, 0);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return image;
    bool badCount = false;
    size_t offset = readSpriteLeader(file, image.pixels.data(), &badCount);
    bool extra = false;
    size_t want = image.pixels.size() - offset;
    size_t got = readAll(file, image.pixels.data() + offset, want, extra);
    std::fclose(file);
    image.status = badCount ? textureFileStatus::badCount
                   : got < want ? textureFileStatus::shortFile
                   : extra      ? textureFileStatus::longFile
                                : textureFileStatus::ok;
    return image;
}

bool fileExists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void addSpriteQuad(int cell, float x, float y, float size, bool flipH, bool flipV, int sheetSize)
{
    int cellSize = size > 0 ? int(size) : 1;
    int n = sheetSize / cellSize;
    if (n < 1) n = 1;
    float c = 1.0f / float(n);
    float u = float(cell % n) / float(n);
    float v = float(cell / n) / float(n);
    float u0 = flipH ? u + c : u, u1 = flipH ? u : u + c;
    float v0 = flipV ? v + c : v, v1 = flipV ? v : v + c;
    glTexCoord2f(u0, v0);
    glVertex2f(x, y);
    glTexCoord2f(u1, v0);
    glVertex2f(x + size, y);
    glTexCoord2f(u1, v1);
    glVertex2f(x + size, y - size);
    glTexCoord2f(u0, v1);
    glVertex2f(x, y - size);
}

void drawSprite(int texture, int cell, float x, float y, float size, bool mapped, bool flipH, bool flipV,
                int sheetSize, int kind)
{
    glBindTexture(GL_TEXTURE_2D, mapped ? textureName(texture, kind) : GLuint(texture));
    glBegin(GL_QUADS);
    addSpriteQuad(cell, x, y, size, flipH, flipV, sheetSize);
    glEnd();
}
