#include "gfx/textures.h"

#include <algorithm>
#include <cmath>

GLuint textureNames[textureNameCount] = {};
bool textureNamesCreated = false;

namespace {

constexpr int spriteSheetCount = 32;

// Cells of 8 to 128 pixels keep the box around their ink, the cells of each size in one stretch
// of the table, larger sizes first.
constexpr int smallestBoxedCell = 8;
constexpr int boxedCellCount = 1 + 4 + 16 + 64 + 256;

int boxIndex(int size, int cell)
{
    int first = 0;
    for (int s = spriteSheetSize; s > size; s /= 2) first += (spriteSheetSize / s) * (spriteSheetSize / s);
    return first + cell;
}

// Per texel column, its rows with ink as two 64-bit masks (row r is bit r % 64 of word r / 64);
// per cell of 8 pixels or more, the box around its ink.
struct sheetInk {
    bool noted = false;
    uint64_t rows[spriteSheetSize][2] = {};
    texelBox boxes[boxedCellCount] = {};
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

// From the first to one past the last set bit of the 128 rows (low word first); at least one set.
texelRows spanOf(uint64_t low, uint64_t high)
{
    const int first = low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high);
    const int last = high ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(low);
    return {first, last + 1};
}

void noteCellBoxes(sheetInk& ink)
{
    for (int size = spriteSheetSize; size >= smallestBoxedCell; size /= 2) {
        const int perRow = spriteSheetSize / size;
        for (int cell = 0; cell < perRow * perRow; ++cell) {
            const int cu = cell % perRow * size, cv = cell / perRow * size;
            const uint64_t low = rowBits(0, cv, cv + size), high = rowBits(64, cv, cv + size);
            texelBox box = {size, size, 0, 0};
            for (int u = cu; u < cu + size; ++u) {
                const uint64_t l = ink.rows[u][0] & low, h = ink.rows[u][1] & high;
                if (!l && !h) continue;
                const texelRows rows = spanOf(l, h);
                box.left = std::min(box.left, u - cu);
                box.right = u - cu + 1;
                box.top = std::min(box.top, rows.first - cv);
                box.bottom = std::max(box.bottom, rows.end - cv);
            }
            if (box.right == 0) box = {0, 0, 0, 0};
            ink.boxes[boxIndex(size, cell)] = box;
        }
    }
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
    noteCellBoxes(ink);
}

bool inkedBox(int sheet, int size, int cell, texelBox& box)
{
    if (sheet < 1 || sheet > spriteSheetCount || !inkOfSheets[sheet - 1].noted) return false;
    if (size < smallestBoxedCell || size > spriteSheetSize || spriteSheetSize % size != 0) return false;
    const int perRow = spriteSheetSize / size;
    if (cell < 0 || cell >= perRow * perRow) return false;
    box = inkOfSheets[sheet - 1].boxes[boxIndex(size, cell)];
    return true;
}

texelRows inkedRows(int sheet, int u, int from, int to)
{
    if (sheet < 1 || sheet > spriteSheetCount || !inkOfSheets[sheet - 1].noted || u < 0 || u >= spriteSheetSize)
        return {from, to};
    const uint64_t* column = inkOfSheets[sheet - 1].rows[u];
    const uint64_t low = column[0] & rowBits(0, from, to), high = column[1] & rowBits(64, from, to);
    if (!low && !high) return {from, from};
    return spanOf(low, high);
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

namespace {

// The quad from (left, top) to (right, bottom) with the texture coordinates of its left, top,
// right and bottom edges, corners in drawSprite's order.
void addQuad(float left, float top, float right, float bottom, float uLeft, float vTop, float uRight, float vBottom)
{
    glTexCoord2f(uLeft, vTop);
    glVertex2f(left, top);
    glTexCoord2f(uRight, vTop);
    glVertex2f(right, top);
    glTexCoord2f(uRight, vBottom);
    glVertex2f(right, bottom);
    glTexCoord2f(uLeft, vBottom);
    glVertex2f(left, bottom);
}

void addWholeCell(int cell, float x, float y, float size, bool flipH, bool flipV, int sheetSize)
{
    int cellSize = size > 0 ? int(size) : 1;
    int n = sheetSize / cellSize;
    if (n < 1) n = 1;
    float c = 1.0f / float(n);
    float u = float(cell % n) / float(n);
    float v = float(cell / n) / float(n);
    float u0 = flipH ? u + c : u, u1 = flipH ? u : u + c;
    float v0 = flipV ? v + c : v, v1 = flipV ? v : v + c;
    addQuad(x, y, x + size, y - size, u0, v0, u1, v1);
}

}  // namespace

bool onWholePixels(float x, float y, float size)
{
    return x == std::floor(x) && y == std::floor(y) && size == std::floor(size);
}

void addSpriteQuad(int sheet, int cell, float x, float y, float size, bool flipH, bool flipV)
{
    // A cell drawn one texel to a pixel on whole pixels samples every texel at its centre, where
    // the filter weighs no neighbour: the texels around its ink change no pixel, and the quad
    // spans only the box around the ink. Elsewhere the filter reaches one texel further.
    texelBox box;
    if (!onWholePixels(x, y, size) || !inkedBox(sheet, int(size), cell, box)) {
        addWholeCell(cell, x, y, size, flipH, flipV, spriteSheetSize);
        return;
    }
    if (box.right <= box.left) return;
    const int s = int(size), perRow = spriteSheetSize / s;
    const float cu = float(cell % perRow * s), cv = float(cell / perRow * s);
    const float texel = 1.0f / float(spriteSheetSize);
    // Texel column c of the cell shows at x + c, or at x + s - 1 - c when flipped.
    const float left = flipH ? float(s - box.right) : float(box.left);
    const float right = flipH ? float(s - box.left) : float(box.right);
    const float uLeft = cu + float(flipH ? box.right : box.left), uRight = cu + float(flipH ? box.left : box.right);
    const float top = flipV ? float(s - box.bottom) : float(box.top);
    const float bottom = flipV ? float(s - box.top) : float(box.bottom);
    const float vTop = cv + float(flipV ? box.bottom : box.top), vBottom = cv + float(flipV ? box.top : box.bottom);
    addQuad(x + left, y - top, x + right, y - bottom, uLeft * texel, vTop * texel, uRight * texel, vBottom * texel);
}

void drawSprite(int texture, int cell, float x, float y, float size, bool mapped, bool flipH, bool flipV,
                int sheetSize, int kind)
{
    glBindTexture(GL_TEXTURE_2D, mapped ? textureName(texture, kind) : GLuint(texture));
    glBegin(GL_QUADS);
    if (mapped && kind == spriteTexture && sheetSize == spriteSheetSize)
        addSpriteQuad(texture, cell, x, y, size, flipH, flipV);
    else
        addWholeCell(cell, x, y, size, flipH, flipV, sheetSize);
    glEnd();
}
