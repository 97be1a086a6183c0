#pragma once
// Pictures built from sprite-sheet cells: runs with mirrored copies, blocks, tiled fills, the
// small national flags and the pitch of the line-up screen. Sheets are sprite-sheet numbers
// (1-32); coordinates are window coordinates of a top-left corner, y upwards.

// A mirror offset that places the mirrored copy on the run itself.
constexpr int mirrorInPlace = -12345;

// count sprites; sprite i shows cell first + i * cellStep at (x + i * xStep, y + i * yStep).
// A mirror offset of 0 draws no copy; any other value (mirrorInPlace meaning 0) draws the run
// again flipped horizontally at (x + mirrorX - i * xStep, y + i * yStep), or flipped vertically
// at (x + i * xStep, y + mirrorY - i * yStep); with both, a third copy is flipped both ways.
void drawSpriteRun(int sheet, int firstCell, int count, float x, float y, float size, float xStep, float yStep,
                   int mirrorX, int mirrorY, int cellStep);
// columns x rows cells of one size from firstCell as they lie on the sheet.
void drawSpriteBlock(int sheet, int firstCell, int size, int columns, int rows, float x, float y);

// The pixels of count copies, step pixels apart from x, of a column of rows cells of one size
// (firstCell and the cells below it on the sheet) with their top at top, for a piece whose first
// step texel columns are alike and whose other columns are clear, as the art keeps the middles
// of stretchable bars: one quad of the first texel column stretched over count * step pixels.
void drawRepeatedColumn(int sheet, int firstCell, int size, int rows, float x, float top, int count, int step);
// The same for a single cell repeated downwards: count copies step pixels apart from top, the
// piece's first step texel rows alike and its others clear.
void drawRepeatedRow(int sheet, int cell, int size, float x, float top, int count, int step);

// Fill a width x height rectangle downwards from its top-left (x, y) with tiles of consecutive
// cells. By rows: each row repeats the cells from cell on; a row that would pass the bottom
// uses tiles halved (cell numbers doubled) until it fits. By columns: the same with rows and
// columns exchanged.
void fillTilesByRows(int sheet, int cell, int x, int y, int tileSize, int width, int height);
void fillTilesByColumns(int sheet, int cell, int x, int y, int tileSize, int width, int height);

// The nation's small flag, 24 x 16 pixels with its top-left at (x, y); drawn in pass sprites
// only, nothing for a nation without a flag sheet.
void drawNationFlag(int pass, int x, int y, int nation);

// The pitch of the line-up screen with its top-left at (x, y), tinted green; leaves the colour
// white.
void drawSelectionPitch(int x, int y);
