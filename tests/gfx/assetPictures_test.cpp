// Screenshots of the asset set for a person to look at: the nine fonts and all sprite sheets;
// the stretchable pieces assembled the way the widgets lay them out; the match pitch, every
// nation's flag and the kit templates. Saved under the build folder's screenshots/.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "drawingPage.h"
#include "gfx/colours.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "model/nationTable.h"

namespace {

// Paints an opaque grey rectangle whose top edge is at top, so a sprite sheet or scroll bar drawn
// over it shows against a fixed background instead of the window clear colour.
void backdrop(float x, float top, float w, float h)
{
    glColor4f(0.26f, 0.28f, 0.32f, 1.0f);
    drawQuad(x, top - h, w, h, true);
}

TEST(assetPictures, fontsAndSheets)
{
    drawFrameWith([](int pass, int H) {
        // Lays the sheets out seven to a row on a 134-pixel pitch; for example sheet 8 starts a
        // new row at x -130 with its top 134 pixels lower than sheet 1.
        auto sheetPlace = [H](int s, float& x, float& top) {
            x = float(-130 + ((s - 1) % 7) * 134);
            top = float(H - 6 - ((s - 1) / 7) * 134);
        };
        for (int s = 1; s <= 24; ++s) {
            float x, top;
            sheetPlace(s, x, top);
            if (pass == drawPass::colourFill) backdrop(x, top, 128, 128);
            // Draws each sheet as a 128-pixel square; the label in the text pass sits just above
            // its bottom edge at top - 126.
            if (pass == drawPass::baseSprites) drawSprite(s, 0, x, top, 128);
            if (pass == drawPass::text) drawText(std::to_string(s).c_str(), int(x) + 2, int(top) - 126, 6);
        }
        if (pass == drawPass::text) {
            int y = H - 540;
            for (int font = 1; font <= 9; ++font) {
                const int heights[] = {18, 12, 10, 20, 14, 11, 10, 9, 11};
                // Each font line drops by that font's height plus 3 pixels, starting below the
                // sheet grid at H - 540, so lines of different sizes never overlap.
                y -= heights[font - 1] + 3;
                std::string line = "Font " + std::to_string(font) + ": The quick brown fox jumps over the lazy dog "
                                   "0123456789 (1-0) 1,500,000 Euro - \"Next Deadline:\" 98% @#&?";
                glColor4f(1, 1, 1, 1);
                drawText(line.c_str(), -125, y, font);
            }
        }
    });
    std::string path = harness::saveScreenshot("asset_fonts_and_sheets");
    EXPECT_FALSE(path.empty());
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (int font = 1; font <= 9; ++font) {
        const std::string prefix = "Font " + std::to_string(font) + ": The quick brown fox";
        bool found = false;
        // A rfind at position 0 is a prefix test, and the font must match as well, so a sample
        // written in the wrong font does not count.
        for (const harness::shownText& t : texts) found = found || (t.text.rfind(prefix, 0) == 0 && t.font == font);
        EXPECT_TRUE(found) << "font " << font;
    }
    EXPECT_NE(harness::findText(texts, "24"), nullptr) << "every sheet is labelled";
}

// ---- The widgets' sprite layouts, as their drawing lays them --------------------------------

void panelHeader(int pass, int x, int width, int y, bool tall, int colour)
{
    if (pass != drawPass::baseSprites) return;
    setClubColour(colour);
    if (tall) {
        // The tall header fills the width beyond its 256-pixel ends with 2-pixel filler columns;
        // for width 420, m is 82 and the filler runs from x + 128 to x + 292. A width under 256
        // gives no filler.
        const int m = std::max(0, (width - 256) / 2);
        for (int i = 0; i < 8; ++i)
            drawSpriteRun(24, i, 6, x + 16 * i, y, 16, 0, -16, 2 * m - 32 * i + 240, 0, 8);
        for (int j = 0; j < m; ++j) drawSpriteRun(24, 63, 48, x + 128 + 2 * j, y, 2, 0, -2, 0, 0, 64);
    } else {
        // The short header works the same way with 192 pixels of ends; for width 420, m is 114 and
        // the filler starts at x + 96.
        const int m = std::max(0, (width - 192) / 2);
        for (int i = 0; i < 3; ++i) drawSpriteRun(23, 8 + i, 2, x + 32 * i, y, 32, 0, -32, 2 * m - 64 * i + 160, 0, 4);
        for (int j = 0; j < m; ++j) drawSpriteRun(23, 2095, 32, x + 96 + 2 * j, y, 2, 0, -2, 0, 0, 64);
    }
    // Resets the tint so the club colour set above does not carry over into later drawing.
    glColor4f(1, 1, 1, 1);
}

void clubBanner(int pass, int x, int width, int y, int colour)
{
    // One banner column is a 16-pixel-wide stack of four cells from one sheet.
    auto column = [](int sheet, int cell, int cx, int cy) { drawSpriteRun(sheet, cell, 4, cx, cy, 16, 0, -16, 0, 0, 8); };
    if (pass == drawPass::baseSprites) {
        setClubColour(colour);
        int cx = x;
        for (int c = 0; c <= 5; ++c, cx += 16) column(21, c, cx, y);
        // The middle cell repeats until x + width - 112 is reached, which leaves room for the
        // seven right-hand columns of cells 32 to 38; for width 432 the left part ends at x + 96,
        // the filler at x + 320 and the right part at x + 432.
        for (; cx < x + width - 112; cx += 16) column(21, 6, cx, y);
        for (int c = 32; c <= 38; ++c, cx += 16) column(21, c, cx, y);
        glColor4f(1, 1, 1, 1);
    }
    if (pass == drawPass::sprites) {
        column(21, 7, x, y);
        int cx = x + 16;
        // The sprites pass covers the span between the two end columns with two cells of sheet 15
        // at each 16-pixel step, the second 48 pixels lower, and closes with cell 39 wherever cx
        // stopped.
        for (; cx < x + width - 16; cx += 16) {
            drawSprite(15, 41, cx, y, 16);
            drawSprite(15, 42, cx, y - 48, 16);
        }
        column(21, 39, cx, y);
    }
}

void labelBar(int pass, int x, int length, int y, int colour)
{
    if (pass != drawPass::baseSprites) return;
    setClubColour(colour);
    drawSpriteRun(22, 0, 8, x, y, 32, 32, 0, 2 * length + 480, 0, 1);
    // The ribbon's filler starts where its 256-pixel head ends and adds 2 pixels per unit of
    // length.
    for (int j = 0; j < length; ++j) drawSpriteRun(22, 1087, 12, x + 256 + 2 * j, y, 2, 0, -2, 0, 0, 64);
    glColor4f(1, 1, 1, 1);
}

void bannerTitle(int pass, int x, int width, int y)
{
    if (pass != drawPass::sprites) return;
    drawSpriteBlock(4, 0, 8, 2, 3, x, y);
    // The middle block is redrawn at every pixel between the 16-pixel ends, so any width fills
    // with no gap.
    for (int px = x + 16; px <= x + width - 17; ++px) drawSpriteBlock(4, 2, 8, 2, 3, px, y);
    drawSpriteBlock(4, 4, 8, 2, 3, x + width - 16, y);
}

void fieldColumn(int cell, int x, int top) { drawSpriteRun(22, cell, 3, x, top, 8, 0, -8, 0, 0, 16); }

void textField(int pass, int x, int width, int top, bool dropDown)
{
    if (pass == drawPass::baseSprites) {
        // The base row sits 20 pixels above the sprite row drawn at top in the sprites pass.
        fieldColumn(136, x, top + 20);
        for (int px = x + 8; px <= x + width - 8; ++px) fieldColumn(131, px, top + 20);
        fieldColumn(137, x + width - 7, top + 20);
    }
    if (pass == drawPass::sprites) {
        fieldColumn(128, x, top);
        fieldColumn(129, x + 8, top);
        for (int px = x + 16; px <= x + width - 16; ++px) fieldColumn(130, px, top);
        // Only the two right-hand cells tell a drop-down from a plain field: 132 and 133 instead
        // of 134 and 135.
        fieldColumn(dropDown ? 132 : 134, x + width - 15, top);
        fieldColumn(dropDown ? 133 : 135, x + width - 7, top);
    }
}

void translucentButton(int pass, int x, int width, int top, int iconSheet, int iconCell)
{
    if (pass == drawPass::baseSprites) {
        // The body is drawn at 30 percent opacity; the colour returns to opaque white before the
        // icon and the text are drawn.
        glColor4f(1, 1, 1, 0.3f);
        drawSpriteRun(22, 37, 2, x, top, 16, 0, -16, 0, 0, 8);
        for (int px = x + 16; px <= x + width - 16; ++px) drawSpriteRun(22, 38, 2, px, top, 16, 0, -16, 0, 0, 8);
        drawSpriteRun(22, 39, 2, x + width - 15, top, 16, 0, -16, 0, 0, 8);
        glColor4f(1, 1, 1, 1);
    }
    if (pass == drawPass::sprites) drawSprite(iconSheet, iconCell, x + 8, top - 9, 16);
}

void roundedButton(int pass, int x, int width, int bottom, bool alternate)
{
    if (pass != drawPass::sprites) return;
    auto column = [bottom](int upper, int lower, int cx) {
        drawSprite(2, upper, cx, bottom + 51, 32);
        drawSprite(2, lower, cx, bottom + 19, 32);
    };
    column(8, 12, x - 22);
    // The width less 25 is used up in 10-pixel steps while more than 9 remains, then in 1-pixel
    // columns; for width 190, r goes from 165 to 5 after 16 steps, the 1-pixel columns cover x +
    // 170 to x + 174 and the right end lands at x + 175.
    int r = width - 25, k = 0;
    for (; r > 9; r -= 10, ++k) column(10, 14, x + 10 + 10 * k);
    for (int i = 0; i < r; ++i) column(3, 7, x + 10 + 10 * k + i);
    // Only the right end differs between the two styles.
    if (alternate)
        column(9, 13, x + 10 + 10 * k + r);
    else
        column(11, 15, x + 10 + 10 * k + r);
}

void smallButton(int pass, int first, int x, int top, int tiles)
{
    if (pass != drawPass::sprites) return;
    drawSprite(1, first, x, top, 16);
    // tiles counts 16-pixel cells including both ends; with 6 tiles there are four middle cells
    // and the button is 96 pixels wide.
    for (int i = 1; i <= tiles - 2; ++i) drawSprite(1, first + 1, x + 16 * i, top, 16);
    drawSprite(1, first + 2, x + tiles * 16 - 16, top, 16);
}

void tabStrip(int pass, int x, int width, int top, int count, int selected)
{
    if (pass != drawPass::sprites) return;
    // With 420 pixels and 4 tabs each tab is 105 wide, and the boundary after tab i is met when j
    // + 18 equals 105 * i, first at j 87.
    const int tabWidth = width / count;
    auto column = [top](int cell, int cx) { drawSpriteRun(14, cell, 2, cx, top + 24, 16, 0, -16, 0, 0, 8); };
    column(selected == 0 ? 36 : 32, x);
    int i = 1;
    for (int j = 0; j < width - 32;) {
        int d = x + j + 16;
        if (i < count && tabWidth * i == j + 18) {
            // A boundary next to the selected tab gets a separator cell and takes 2 pixels more;
            // other boundaries only advance the tab counter.
            if (i - 1 == selected || i == selected) {
                drawSpriteRun(14, i - 1 == selected ? 133 : 132, 4, d, top + 24, 8, 0, -8, 0, 0, 16);
                d += 2;
                j += 2;
            }
            ++i;
        }
        // Pixels inside the selected tab use cell 37, the others cell 33; the two ends choose
        // between 36, 32 and 38, 35 the same way.
        column(i - 1 == selected ? 37 : 33, d);
        ++j;
    }
    column(count - 1 == selected ? 38 : 35, x + width - 16);
}

void splitBar(int pass, int x, int width, int y, int n, int colourA, int colourB)
{
    if (pass != drawPass::sprites) return;
    auto column = [y](int cell, int cx) { drawSpriteRun(5, cell, 2, cx, y, 16, 0, -16, 0, 0, 8); };
    setClubColour(colourA);
    column(51, x);
    // n is a pixel offset from x: the first n pixels take colourA and the rest colourB; 180 of 300
    // in the picture matches the 60 and 40 labels.
    for (int px = x + 16; px < x + n; ++px) column(52, px);
    setClubColour(colourB);
    for (int px = x + n; px <= x + width - 17; ++px) column(52, px);
    column(53, x + width - 16);
    glColor4f(1, 1, 1, 1);
}

void progress(int pass, int x, int width, int top, int filled)
{
    if (pass != drawPass::sprites) return;
    auto column = [top](int cell, int cx) { drawSpriteRun(5, cell, 2, cx, top + 27, 16, 0, -16, 0, 0, 8); };
    // The left cap shows as filled once filled is 1 or more.
    column(filled >= 1 ? 48 : 51, x);
    // The fill columns start 16 pixels in, so filled - 15 of them are drawn; for filled 120 in a
    // width of 300 that is 105 columns up to x + 120, the 40 percent the caption states.
    const int n = std::max(0, filled - 15);
    for (int j = 0; j < n && j < width - 32; ++j) column(49, x + 16 + j);
    for (int j = n; j <= width - 33; ++j) column(52, x + 16 + j);
    // The right cap turns filled only when filled reaches width - 1.
    column(width - 1 > filled ? 53 : 50, x + width - 16);
}

void valueBar(int pass, int x, int width, int y, float grey, int pips, bool highlight)
{
    if (pass != drawPass::sprites) return;
    // The bar body is tinted grey, then the pips are drawn near white on top.
    glColor4f(grey, grey, grey, 1);
    drawSprite(14, 7, x, y, 16);
    for (int px = x + 16; px <= x + width - 17; ++px) drawSprite(14, 15, px, y, 16);
    drawSprite(14, 23, x + width - 16, y, 16);
    glColor4f(0.9f, 0.9f, 0.9f, 1);
    for (int p = 0; p < pips; ++p)
        drawSpriteRun(14, 768 + p / 5 + (highlight ? 4 : 0), 3, x + 3 + 5 * p, y - 2 - (highlight ? 1 : 0), 4, 0, -4, 0, 0,
                      32);
    glColor4f(1, 1, 1, 1);
}

void scrollBar(int pass, int x, int bottom, int height, int thumbTop, int thumbLength)
{
    if (pass != drawPass::topSprites) return;
    drawSprite(4, 22, x, bottom + height - 15 + 16, 16, true, false, true);  // up arrow
    drawSprite(4, 22, x, bottom + 14, 16);                                    // down arrow
    drawSprite(4, 23, x, thumbTop, 16);
    // The thumb has a cap at each end and thumbLength - 7 one-pixel middle steps between them, all
    // in the top sprites pass.
    for (int i = 0; i < thumbLength - 7; ++i) drawSprite(4, 30, x, thumbTop - i - 4, 16);
    drawSprite(4, 23, x, thumbTop - thumbLength + 15, 16, true, false, true);
}

void disc(int pass, float x, float y, const float fill[3], const float ring[3], const char* label)
{
    if (pass == drawPass::baseSprites) {
        glColor4f(fill[0], fill[1], fill[2], 1);
        drawSprite(12, 12, x, y, 32);
    }
    if (pass == drawPass::sprites) {
        glColor4f(ring[0], ring[1], ring[2], 1);
        drawSprite(12, 13, x, y, 32);
    }
    if (pass == drawPass::colourText) {
        glColor4f(ring[0], ring[1], ring[2], 1);
        // The label is centred across 20 pixels, (20 - text width) / 2 from x + 1, and sits 12
        // below y.
        drawText(label, int(x + 1 + (20 - measureText(label, 3)) / 2), int(y - 12), 3);
    }
    // The reset runs after every pass, so the next widget starts untinted.
    glColor4f(1, 1, 1, 1);
}

TEST(assetPictures, widgetPieces)
{
    drawFrameWith([](int pass, int H) {
        const int x = -120;
        // Captions are written only in the colour-text pass; grey sets the shade, which is how the
        // selected tab's label is written in black.
        auto text = [pass](const char* t, int tx, int ty, int font, float grey = 1.0f) {
            if (pass != drawPass::colourText) return;
            glColor4f(grey, grey, grey, 1);
            drawText(t, tx, ty, font);
            glColor4f(1, 1, 1, 1);
        };
        panelHeader(pass, x, 420, H - 10, true, 7);
        text("TALL PANEL HEADER", x + 10, H - 40, 4);
        panelHeader(pass, x, 420, H - 112, false, 2);
        text("SHORT PANEL HEADER", x + 10, H - 140, 4);
        clubBanner(pass, x, 432, H - 182, 6);
        text("Club banner", x + 12, H - 220, 4);
        labelBar(pass, x, 10, H - 252, 9);
        text("Label ribbon", x + 220, H - 266, 3);
        // Sets a translucent colour in the fill pass only; nothing is drawn with it here.
        if (pass == drawPass::fill) {
            glColor4f(0.1f, 0.12f, 0.15f, 0.6f);
        }
        bannerTitle(pass, x, 300, H - 290);
        text("BANNER TITLE", x + 12, H - 305, 3);
        textField(pass, x, 200, H - 350, false);
        text("Caption", x + 8, H - 344, 3);
        text("Text in a field", x + 6, H - 366, 3);
        textField(pass, x + 220, 180, H - 350, true);
        text("Choice", x + 228, H - 344, 3);
        text("Selected item", x + 226, H - 366, 3);
        translucentButton(pass, x, 180, H - 390, 1, 24);
        text("Make Offer", x + 28, H - 411, 3);
        translucentButton(pass, x + 200, 180, H - 390, 1, 26);
        text("Cancel", x + 228, H - 411, 3);
        roundedButton(pass, x + 25, 190, H - 470, false);
        text("Start Match", x + 35, H - 470 + 11, 1);
        roundedButton(pass, x + 265, 150, H - 470, true);
        text("Continue", x + 275, H - 470 + 11, 1);
        smallButton(pass, 43, x, H - 490, 6);
        text("Respond", x + 24, H - 502, 3);
        smallButton(pass, 46, x + 110, H - 490, 6);
        text("Release", x + 134, H - 502, 3);
        smallButton(pass, 49, x + 220, H - 490, 9);
        text("Any available opponent", x + 226, H - 502, 3);
        tabStrip(pass, x, 420, H - 540, 4, 1);
        const char* tabs[] = {"Overview", "Squad", "Fixtures", "History"};
        // The tab labels use the tab pitch of 105 from the strip's 420 width over 4 tabs; tab 1 is
        // both the selected tab and the one written in black.
        for (int i = 0; i < 4; ++i) text(tabs[i], x + 105 * i + 10, H - 540 + 8, 2, i == 1 ? 0.0f : 1.0f);
        splitBar(pass, x, 300, H - 555, 180, 2, 7);
        text("60", x + 10, H - 573, 3);
        text("40", x + 270, H - 573, 3);
        progress(pass, x, 300, H - 617, 120);
        // Drawn in the text pass instead of the colour-text pass, so the helper's grey setting
        // does not apply.
        if (pass == drawPass::text) drawText(" 40 % complete ", x + 110, H - 609, 3);
        valueBar(pass, x, 200, H - 625, 35 / 255.0f, 13, false);
        valueBar(pass, x, 200, H - 645, 35 / 255.0f, 20, true);
        text("31", x + 170, H - 637, 3);
        if (pass == drawPass::sprites) {
            setClubColour(4);
            drawSprite(14, 7, x + 220, H - 625, 16);
            // A two-colour value bar built by hand: club colour 4 to x + 300 and colour 6 after
            // it, with the shared x + 300 column drawn in both.
            for (int px = x + 236; px <= x + 300; ++px) drawSprite(14, 15, px, H - 625, 16);
            setClubColour(6);
            for (int px = x + 300; px <= x + 383; ++px) drawSprite(14, 15, px, H - 625, 16);
            drawSprite(14, 23, x + 384, H - 625, 16);
            glColor4f(1, 1, 1, 1);
        }

        // Right column: the line-up pitch, discs, a scroll bar and the menu's header.
        if (pass == drawPass::sprites) drawSelectionPitch(440, H - 10);
        const float red[3] = {0.94f, 0.52f, 0.0f}, white[3] = {1, 1, 1}, green[3] = {0.04f, 0.59f, 0.04f};
        const float shirt[3] = {0.19f, 0.33f, 0.64f};
        disc(pass, 580, H - 60, shirt, white, "GK");
        disc(pass, 520, H - 140, shirt, white, "CB");
        disc(pass, 640, H - 140, shirt, white, "CB");
        disc(pass, 800, H - 470, red, white, "D");
        disc(pass, 830, H - 470, green, white, "W");
        scrollBar(pass, 790, H - 440, 200, H - 300, 60);
        if (pass == drawPass::colourFill) backdrop(790, H - 240, 15, 200);
        if (pass == drawPass::sprites)
            for (int i = 0; i < 4; ++i) drawSprite(7, i, 440 + 32 * i, H - 480, 32);
        if (pass == drawPass::sprites) {
            const int icons[][3] = {{57, 54, 51}, {102, 99, 96}, {147, 144, 105}, {153, 192, 150}};
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k) drawSpriteBlock(4, icons[i][k], 8, 3, 3, 440 + 30 * i, H - 520 - 30 * k);
        }
        if (pass == drawPass::sprites)
            for (int c = 0; c < 64; ++c) drawSprite(1, c, 580 + 18 * (c % 16), H - 520 - 18 * (c / 16), 16);
        if (pass == drawPass::sprites) drawSpriteBlock(23, 3, 16, 3, 4, 760, H - 600);
    });
    harness::saveScreenshot("asset_widget_pieces");
    // The tall header in club colour 7 (a blue) under its caption.
    const harness::rgba header = harness::pagePixel(-120 + 300, 60);
    EXPECT_GT(header.b, header.r);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const char* caption : {"TALL PANEL HEADER", "Make Offer", "Start Match", "Respond"})
        EXPECT_NE(harness::findText(texts, caption), nullptr) << caption;
}

// ---- The match pitch, the flags and the kits ------------------------------------------------

void matchPitch(int pass, int H, int originX, int originY)
{
    const int length = 112, width = 74, cell = 6, left = 33, topMargin = 5, line = 3;
    // Pitch units are 6-pixel cells: 112 by 74 units plus margins and a 3-pixel line make a 741 by
    // 457 pixel area.
    const int totalW = 2 * left + length * cell + line, totalH = 2 * topMargin + width * cell + line;
    auto X = [&](int i) { return cell * i + originX + left; };
    // Y counts down from the window top, so pitch row j maps to H minus its pixel offset.
    auto Y = [&](int j) { return H - (cell * j + originY + topMargin); };
    const int L = length * cell, W = width * cell;
    if (pass == drawPass::baseSprites) {
        int c = 64, d = 0;
        for (int e = 0; e < totalH;) {
            // Grass is laid in 64-pixel squares; when the next row would cross the bottom, the
            // tile size halves until it fits. For a height of 457, seven rows reach 448, then c
            // falls 32, 16, 8 to fit 456, and a last 1-pixel row follows.
            while (e + c > totalH && c > 1) {
                c /= 2;
                // Each halving multiplies d by 4, and d then grows by 128 / c per row, which moves
                // the cell index for the smaller tiles.
                d *= 4;
            }
            int k = 0;
            for (int h = 0; h < totalW;) {
                int w = c, m = d;
                // The same halving applies at the right edge, so the last tiles of a row shrink to
                // fit the 741-pixel width.
                while (h + w > totalW && w > 1) {
                    if (c < 64) m *= 4;
                    w /= 2;
                }
                // A tile narrower than the row height is drawn as c / w stacked cells, one below
                // another.
                for (int n = 0; n * w < c; ++n)
                    drawSprite(15, k + m + (128 / w) * n, originX + h, H - originY - e - n * w, w);
                // k cycles through the 64 / w cells of one row of the grass pattern.
                k = (k + 1) % (64 / w);
                h += w;
            }
            if (c < 64) d += 128 / c;
            e += c;
        }
    }
    if (pass == drawPass::sprites) {
        fillTilesByRows(13, 4, X(0), Y(0) - 1, 16, 3, W + 1);
        fillTilesByRows(13, 4, X(length), Y(0) - 1, 16, 3, W + 1);
        fillTilesByColumns(13, 5, X(0) + 2, Y(0), 16, L - 1, 3);
        fillTilesByColumns(13, 5, X(0) + 2, Y(width), 16, L - 1, 3);
        // Column 56 is half of the 112-unit length; rows 27 and 47 lie 10 units either side of row
        // 37, half of the 74-unit width, and columns 6 and 106 mirror each other about 56, as do
        // 18 and 94.
        fillTilesByRows(13, 4, X(56), Y(0) - 1, 16, 3, W + 1);
        drawSpriteRun(13, 0, 1, X(56) - 63, Y(37) + 62, 64, 0, 0, 64, -64, 1);
        fillTilesByColumns(13, 5, X(0) + 2, Y(27), 16, 36, 3);
        fillTilesByColumns(13, 5, X(0) + 2, Y(47), 16, 36, 3);
        fillTilesByRows(13, 4, X(6), Y(27) - 1, 16, 3, 120);
        fillTilesByColumns(13, 5, X(106) + 1, Y(27), 16, 36, 3);
        fillTilesByColumns(13, 5, X(106) + 1, Y(47), 16, 36, 3);
        fillTilesByRows(13, 4, X(106), Y(27) - 1, 16, 3, 120);
        fillTilesByColumns(13, 5, X(0) + 2, Y(15), 16, 108, 3);
        fillTilesByColumns(13, 5, X(0) + 2, Y(59), 16, 108, 3);
        fillTilesByRows(13, 4, X(18), Y(15) - 1, 16, 3, 264);
        fillTilesByColumns(13, 5, X(94) + 1, Y(15), 16, 108, 3);
        fillTilesByColumns(13, 5, X(94) + 1, Y(59), 16, 108, 3);
        fillTilesByRows(13, 4, X(94), Y(15) - 1, 16, 3, 264);
        drawSpriteRun(13, 8, 2, X(18) + 2, Y(27) - 10, 32, 0, -32, L - 216 - 33, -72, 4);
        drawSpriteRun(13, 6, 1, X(0) - 28, Y(33) - 26, 32, 0, 0, L + 27, 32, 1);
        // Marks at columns 12, 100 and 56 on row 37, the first two mirrored about the middle.
        drawSprite(13, 34, X(12) - 2, Y(37) + 2, 16);
        drawSprite(13, 34, X(100) - 2, Y(37) + 2, 16);
        drawSprite(13, 34, X(56) - 2, Y(37) + 2, 16);
        drawSpriteRun(13, 6, 1, X(0) + 2, Y(width) + 8, 16, 0, 0, L - 17, W - 3, 1);
    }
}

TEST(assetPictures, pitchFlagsAndKits)
{
    harness::openWindow();
    const char* kitFiles[] = {"qvga.dat", "qvgb.dat", "qvgc.dat", "qvgd.dat", "qvge.dat", "qvgf.dat", "qvgg.dat",
                              "qvgh.dat", "qvgi.dat", "qvgj.dat", "qvgk.dat", "qvgl.dat", "qvgm.dat", "qvgn.dat",
                              "qvgo.dat", "qvg4a.dat", "qvg4b.dat", "qvg4c.dat", "qvg4d.dat"};
    // Each kit file becomes its own 128 by 128 RGBA texture, and its texture name is passed to
    // drawSprite where a sheet number goes.
    std::vector<GLuint> kits(std::size(kitFiles));
    glGenTextures(GLsizei(kits.size()), kits.data());
    for (size_t i = 0; i < kits.size(); ++i) {
        textureImage image = readSpriteFile(harness::assetDir() + "/" + kitFiles[i]);
        glBindTexture(GL_TEXTURE_2D, kits[i]);
        setTextureParameters();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    drawFrameWith([&kits](int pass, int H) {
        matchPitch(pass, H, -125, 6);
        for (int nation = 1; nation <= 198; ++nation)
            drawNationFlag(pass, -125 + 30 * ((nation - 1) % 33), H - 478 - 20 * ((nation - 1) / 33), nation);
        if (pass == drawPass::sprites)
            for (size_t i = 0; i < kits.size(); ++i) drawSprite(int(kits[i]), 0, -130 + 52.0f * i, H - 596, 52, false);
    });
    harness::saveScreenshot("asset_pitch_flags_kits");
    // The grass of the pitch, well inside its lines.
    const harness::rgba grass = harness::pagePixel(-125 + 33 + 6 * 20, 6 + 5 + 6 * 20);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // Frees the textures made above.
    glDeleteTextures(GLsizei(kits.size()), kits.data());
}

}  // namespace
