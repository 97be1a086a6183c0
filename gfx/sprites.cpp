#include "gfx/sprites.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/textures.h"
#include "model/nationTable.h"

namespace {

constexpr float texel = 1.0f / float(spriteSheetSize);

void bindSheet(int sheet) { glBindTexture(GL_TEXTURE_2D, textureName(sheet, spriteTexture)); }

// One quad over (x, top)-(right, bottom) with texture coordinates in texels of a sprite sheet.
void drawSheetQuad(int sheet, float x, float top, float right, float bottom, float u0, float v0, float u1, float v1)
{
    bindSheet(sheet);
    glBegin(GL_QUADS);
    glTexCoord2f(u0 * texel, v0 * texel);
    glVertex2f(x, top);
    glTexCoord2f(u1 * texel, v0 * texel);
    glVertex2f(right, top);
    glTexCoord2f(u1 * texel, v1 * texel);
    glVertex2f(right, bottom);
    glTexCoord2f(u0 * texel, v1 * texel);
    glVertex2f(x, bottom);
    glEnd();
}

// The run and its mirror copies as quads of a begun GL_QUADS.
void addRunQuads(int sheet, int firstCell, int count, float x, float y, float size, float xStep, float yStep,
                 int mirrorX, int mirrorY, int cellStep)
{
    for (int i = 0; i < count; ++i) addSpriteQuad(sheet, firstCell + i * cellStep, x + i * xStep, y + i * yStep, size);
    const float offsetX = mirrorX == mirrorInPlace ? 0.0f : float(mirrorX);
    const float offsetY = mirrorY == mirrorInPlace ? 0.0f : float(mirrorY);
    if (mirrorX != 0)
        for (int i = 0; i < count; ++i)
            addSpriteQuad(sheet, firstCell + i * cellStep, x + offsetX - i * xStep, y + i * yStep, size, true, false);
    if (mirrorY != 0)
        for (int i = 0; i < count; ++i)
            addSpriteQuad(sheet, firstCell + i * cellStep, x + i * xStep, y + offsetY - i * yStep, size, false, true);
    if (mirrorX != 0 && mirrorY != 0)
        for (int i = 0; i < count; ++i)
            addSpriteQuad(sheet, firstCell + i * cellStep, x + offsetX - i * xStep, y + offsetY - i * yStep, size, true,
                          true);
}

// columns x rows cells from firstCell as they lie on the sheet, placed as they lie there, as one
// quad over their texels when they are drawn one texel to a pixel on whole pixels (each pixel
// then shows the texel the cells' own quads showed it) and lie within the sheet; the quad spans
// the box around the ink of all of them where the sheet's ink is known. False when it cannot be
// drawn so.
bool drawCellsAsOneQuad(int sheet, int firstCell, int size, int columns, int rows, float x, float y)
{
    if (size <= 0 || spriteSheetSize % size != 0 || firstCell < 0 || !onWholePixels(x, y, float(size))) return false;
    const int perRow = spriteSheetSize / size;
    if (firstCell % perRow + columns > perRow || firstCell / perRow + rows > perRow) return false;
    // The ink's box in texels from the block's top-left corner; the whole block when any cell's
    // ink is not known.
    texelBox ink = {columns * size, rows * size, 0, 0};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            texelBox box;
            if (!inkedBox(sheet, size, firstCell + r * perRow + c, box)) {
                ink = {0, 0, columns * size, rows * size};
                r = rows;
                break;
            }
            if (box.right <= box.left) continue;
            ink.left = std::min(ink.left, c * size + box.left);
            ink.right = std::max(ink.right, c * size + box.right);
            ink.top = std::min(ink.top, r * size + box.top);
            ink.bottom = std::max(ink.bottom, r * size + box.bottom);
        }
    if (ink.right <= ink.left || ink.bottom <= ink.top) return true;
    const float u = float(firstCell % perRow * size), v = float(firstCell / perRow * size);
    drawSheetQuad(sheet, x + float(ink.left), y - float(ink.top), x + float(ink.right), y - float(ink.bottom),
                  u + float(ink.left), v + float(ink.top), u + float(ink.right), v + float(ink.bottom));
    return true;
}

}  // namespace

// Each picture below binds its sheet once and draws all its cells in one primitive; cells that lie
// on the sheet as the picture places them are one quad.

void drawSpriteRun(int sheet, int firstCell, int count, float x, float y, float size, float xStep, float yStep,
                   int mirrorX, int mirrorY, int cellStep)
{
    if (count <= 0) return;
    if (mirrorX == 0 && mirrorY == 0 && size > 0) {
        const int s = int(size), perRow = spriteSheetSize / std::max(1, s);
        const bool down = cellStep == perRow && xStep == 0.0f && yStep == -size;
        const bool across = cellStep == 1 && xStep == size && yStep == 0.0f;
        if ((down || across) && drawCellsAsOneQuad(sheet, firstCell, s, down ? 1 : count, down ? count : 1, x, y))
            return;
    }
    bindSheet(sheet);
    glBegin(GL_QUADS);
    addRunQuads(sheet, firstCell, count, x, y, size, xStep, yStep, mirrorX, mirrorY, cellStep);
    glEnd();
}

void drawSpriteBlock(int sheet, int firstCell, int size, int columns, int rows, float x, float y)
{
    if (size <= 0 || columns <= 0 || rows <= 0) return;
    if (drawCellsAsOneQuad(sheet, firstCell, size, columns, rows, x, y)) return;
    const int perRow = spriteSheetSize / size;
    bindSheet(sheet);
    glBegin(GL_QUADS);
    for (int r = 0; r < rows; ++r)
        addRunQuads(sheet, firstCell + r * perRow, columns, x, y - float(r * size), float(size), float(size), 0.0f, 0, 0,
                    1);
    glEnd();
}

void drawRepeatedColumn(int sheet, int firstCell, int size, int rows, float x, float top, int count, int step)
{
    if (size <= 0 || rows <= 0 || count <= 0) return;
    const int perRow = spriteSheetSize / size;
    const int u = firstCell % perRow * size, v = firstCell / perRow * size;
    // Rows clear of ink would change no pixel: the quad spans the inked ones only.
    const texelRows ink = inkedRows(sheet, u, v, v + rows * size);
    if (ink.first >= ink.end) return;
    // Every pixel takes the first column's texel at its centre, where the filter weighs no
    // neighbour: the value each copy put there.
    const float centre = float(u) + 0.5f;
    drawSheetQuad(sheet, x, top - float(ink.first - v), x + float(count * step), top - float(ink.end - v), centre,
                  float(ink.first), centre, float(ink.end));
}

void drawRepeatedRow(int sheet, int cell, int size, float x, float top, int count, int step)
{
    if (size <= 0 || count <= 0) return;
    const int perRow = spriteSheetSize / size;
    const float u = float(cell % perRow * size);
    const float v = float(cell / perRow * size) + 0.5f;
    drawSheetQuad(sheet, x, top, x + float(size), top - float(count * step), u, v, u + float(size), v);
}

void fillTilesByRows(int sheet, int cell, int x, int y, int tileSize, int width, int height)
{
    if (tileSize <= 0 || width <= 0 || height <= 0) return;
    bindSheet(sheet);
    glBegin(GL_QUADS);
    int size = tileSize;
    for (int covered = 0; covered < height; covered += size) {
        while (covered + size > height && size > 1) {
            size /= 2;
            cell *= 2;
        }
        int c = cell;
        for (int across = 0; across < width; across += size)
            addSpriteQuad(sheet, c++, float(x + across), float(y - covered), float(size));
        if (size < tileSize) cell += spriteSheetSize / size;
    }
    glEnd();
}

void fillTilesByColumns(int sheet, int cell, int x, int y, int tileSize, int width, int height)
{
    if (tileSize <= 0 || width <= 0 || height <= 0) return;
    bindSheet(sheet);
    glBegin(GL_QUADS);
    int size = tileSize;
    for (int covered = 0; covered < width; covered += size) {
        while (covered + size > width && size > 1) {
            size /= 2;
            cell *= 2;
        }
        int c = cell;
        for (int down = 0; down < height; down += size) {
            addSpriteQuad(sheet, c, float(x + covered), float(y - down), float(size));
            c += spriteSheetSize / size;
        }
        if (size < tileSize) cell += 1;
    }
    glEnd();
}

void drawNationFlag(int pass, int x, int y, int nation)
{
    if (pass != drawPass::sprites) return;
    const int sheet = nationFlagInfo(2, nation);
    if (sheet == 0) return;
    const int cell = nationFlagInfo(3, nation);
    // Flags lie in 24 x 16 slots, five a row: three 8-pixel cells across, two down.
    const int first = 32 * (cell / 5) + 3 * (cell % 5);
    drawSpriteBlock(sheet, first, 8, 3, 2, float(x), float(y));
}

namespace {

struct pitchRun {
    int sheet, firstCell, count, dx, dy, size, xStep, yStep, mirrorX, mirrorY, cellStep;
};

// One quarter of the pitch per sheet area, mirrored into the other three.
constexpr pitchRun selectionPitchRuns[] = {
    {9, 0, 2, 0, 0, 64, 0, -64, 268, -383, 2},
    {9, 1, 2, 0, -128, 64, 0, -64, 268, -127, 2},
    {3, 0, 1, 38, 0, 128, 128, 0, 128, -319, 1},
    {5, 0, 2, 38, -128, 64, 64, 0, 192, -127, 1},
    {5, 8, 4, 38, -192, 32, 32, 0, 224, -31, 1},
};

}  // namespace

void drawSelectionPitch(int x, int y)
{
    glColor4f(0.7f, 0.8f, 0.7f, 1.0f);
    for (const pitchRun& r : selectionPitchRuns)
        drawSpriteRun(r.sheet, r.firstCell, r.count, float(x + r.dx), float(y + r.dy), float(r.size), float(r.xStep),
                      float(r.yStep), r.mirrorX, r.mirrorY, r.cellStep);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
