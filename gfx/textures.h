#pragma once
// GL texture names of the background tiles and sprite sheets, the asset texture files and
// single sprite cells.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <GL/gl.h>

constexpr int textureNameCount = 44;
constexpr int backgroundTileSize = 256;
constexpr int spriteSheetSize = 128;
constexpr int spriteSheetPixels = spriteSheetSize * spriteSheetSize;

enum textureKind : int { spriteTexture = 0, backgroundTexture = 1 };

// The 44 names: entries 1-12 background tiles, 13-44 sprite sheets 1-32 (index 0 unused by
// the numbering, kept so that entry n is textureNames[n - 1]).
extern GLuint textureNames[textureNameCount];
extern bool textureNamesCreated;

void createTextureNames();
// Also forgets the sheets' ink (below): the images go with the names.
void deleteTextureNames();
GLuint textureName(int number, int kind);
void setTextureParameters();

// Result of reading an asset texture file: the image (always the full size, missing pixels
// zero) and whether the file was whole.
enum class textureFileStatus { ok, missing, shortFile, longFile, badCount };

struct textureImage {
    std::vector<uint8_t> pixels;
    textureFileStatus status = textureFileStatus::missing;
};

// A background tile: 256 x 256 RGB, no header.
textureImage readBackgroundFile(const std::string& path);
// A sprite sheet or kit template: int16 count N of leading transparent pixels, then
// (16384 - N) RGBA pixels. The image is 128 x 128 RGBA whatever the file holds.
textureImage readSpriteFile(const std::string& path);
// Reads the leading count from an open sprite file, zero-fills that many pixels of the image
// and returns the byte offset at which the stored pixels start (4 x N, N clamped to 0-16384).
// The image must hold 4 x 16384 bytes.
size_t readSpriteLeader(std::FILE* file, uint8_t* image, bool* countWasBad = nullptr);

// Which texels of a sprite sheet (1-32) hold ink (alpha above 0), noted from the 128 x 128 RGBA
// image uploaded for it; null for a sheet left without an image. A sheet not noted counts as
// inked everywhere.
void noteSheetInk(int sheet, const uint8_t* rgba);
// Texel rows [first, end) of a sheet.
struct texelRows {
    int first, end;
};
// The inked rows of texel column u of the sheet within rows [from, to): from its first inked
// row to its last (first == end when none is inked).
texelRows inkedRows(int sheet, int u, int from, int to);
// Texels [left, right) x [top, bottom) from a cell's top-left corner.
struct texelBox {
    int left, top, right, bottom;
};
// The box around the ink of a cell of size 8-128 of a noted sheet (empty when the cell is clear);
// false when the sheet is not noted or no such cell is kept.
bool inkedBox(int sheet, int size, int cell, texelBox& box);
// A picture at (x, y) of cells of that size is drawn one texel to a pixel on whole pixels: every
// pixel's centre falls on a texel's centre, where the filter weighs no neighbour.
bool onWholePixels(float x, float y, float size);

// True when the file can be opened for reading.
bool fileExists(const std::string& path);

// Draws one cell of a square sheet of sheetSize pixels as a size x size quad with its top-left
// corner at (x, y). Cells are numbered row by row from the top left, sheetSize / size a row.
// mapped: texture is a sheet (kind spriteTexture) or background (backgroundTexture) number;
// otherwise it is a GL texture name.
void drawSprite(int texture, int cell, float x, float y, float size, bool mapped = true, bool flipH = false,
                bool flipV = false, int sheetSize = spriteSheetSize, int kind = spriteTexture);
// drawSprite's quad of a cell of sprite sheet sheet alone (texture coordinates and vertices),
// for a caller that has bound the sheet and begun GL_QUADS to draw many of its cells at once.
void addSpriteQuad(int sheet, int cell, float x, float y, float size, bool flipH = false, bool flipV = false);
