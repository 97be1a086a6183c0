// Sections: framed shapes; gradient boxes; textured bars in a club colour; split bars; discs and
// marks.
#include "gfx/panels.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/stats.h"

namespace {

// Turns 0-255 components into GL's 0-1 floats, fully opaque.
void setColour255(int r, int g, int b) { glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
void setWhite() { glColor4f(1.0f, 1.0f, 1.0f, 1.0f); }
void setGrey(float level) { glColor4f(level, level, level, 1.0f); }

// A column of two 16-pixel cells, cell and the one below it on an 8-a-row sheet.
void column16x2(int sheet, int cell, int x, int top)
{
    drawSpriteRun(sheet, cell, 2, float(x), float(top), 16, 0, -16, 0, 0, 8);
}

}  // namespace

// ---- Framed shapes -------------------------------------------------------------------------

void drawTitleBand(int pass, int x, int width, int y, const char* caption, int bandHeight, int indent)
{
    // Each drawing function here is called once per pass and draws only the part that belongs to
    // that pass.
    if (pass == drawPass::band) drawQuad(float(x), float(y), float(width), float(bandHeight), false);
    if (pass == drawPass::text) drawText(caption, x + indent, y + 6, 3);
}

void drawPanel(int pass, int x, int width, int y, int height, int lineCount, const char* caption, int rowHeight,
               int indent, bool band, int bandHeight, bool background)
{
    // -1 makes the band as tall as a row.
    if (bandHeight == -1) bandHeight = rowHeight;
    if (pass == drawPass::fill && background) drawQuad(float(x), float(y), float(width), float(-height), false);
    if (pass == drawPass::band && band) drawQuad(float(x), float(y), float(width), float(bandHeight), false);
    if (pass == drawPass::lines && lineCount > 0)
        drawRowLines(lineCount, float(x), float(width), float(y), float(rowHeight), false);
    // The caption is centred in the band by half its extra height: a band of 30 with rows of 20
    // puts it at y + 11.
    if (pass == drawPass::text) drawText(caption, x + indent, y + (bandHeight - rowHeight) / 2 + 6, 3);
}

void drawHeaderBox(int pass, int x, int width, int y, int height, const char* caption)
{
    if (pass == drawPass::fill) {
        drawQuad(float(x), float(y), float(width), float(height), false);
        drawQuad(float(x), float(y), float(width), float(height), false);
    }
    if (pass == drawPass::lines) {
        // Two line segments as vertex pairs: the left edge, then a line along the box one pixel
        // inside its far edge.
        glVertex2f(float(x), float(y));
        glVertex2f(float(x), float(y + height));
        glVertex2f(float(x), float(y + height - 1));
        glVertex2f(float(x + width), float(y + height - 1));
    }
    // The caption sits 34 pixels in from the box's far edge.
    if (pass == drawPass::text) drawText(caption, x + 10, y + height - 34, 4);
}

void drawCaptionBox(int pass, int x, int width, int y, int height, int dividerInset, const char* leftCaption,
                    const char* rightCaption, bool doubleFill)
{
    if (pass == drawPass::fill) {
        drawQuad(float(x), float(y + 2), float(width), float(height - 2), false);
        if (doubleFill) drawQuad(float(x), float(y + 2), float(width), float(height - 2), false);
    }
    if (pass == drawPass::lines) {
        glVertex2f(float(x), float(y + height));
        glVertex2f(float(x + width), float(y + height));
        glVertex2f(float(x), float(y));
        glVertex2f(float(x + width), float(y));
        // -1 means no divider line.
        if (dividerInset != -1) {
            // The divider stands dividerInset pixels in from the right edge and runs from y + 2 to
            // y + 30.
            const float dividerX = float(x + width - dividerInset);
            glVertex2f(dividerX, float(y + 30));
            glVertex2f(dividerX, float(y + 2));
        }
    }
    if (pass == drawPass::text) {
        drawText(leftCaption, x + 25, y + 11, 6);
        drawText(rightCaption, x + width - dividerInset + 25, y + 11, 6);
    }
}

// ---- Gradient boxes ------------------------------------------------------------------------

void drawGradientBox(int pass, int x, int width, int y, int height, int bottomR, int bottomG, int bottomB, int topR,
                     int topG, int topB, const char* caption, bool flatPass, bool centred)
{
    // flatPass moves the gradient from the gradients pass to colourFill; GL shades between the
    // bottom colour at y and the top colour at y + height.
    if (pass == (flatPass ? drawPass::colourFill : drawPass::gradients)) {
        glBegin(GL_QUADS);
        setColour255(bottomR, bottomG, bottomB);
        glVertex2f(float(x), float(y));
        glVertex2f(float(x + width), float(y));
        setColour255(topR, topG, topB);
        glVertex2f(float(x + width), float(y + height));
        glVertex2f(float(x), float(y + height));
        glEnd();
    }
    if (pass == drawPass::text) {
        if (centred)
            drawTextCentered(caption, width, y + 6, 3, x);
        else
            drawText(caption, x + 5, y + 6, 3);
    }
}

rgbColour gradientTextColour(rgbColour text, rgbColour bottom, rgbColour top)
{
    // Linear interpolation between the two ends, rounded: with red 8 at the bottom and 95 at the
    // top, t 0.25 gives 30 and t 0.75 gives 73.
    const auto at = [bottom, top](double t) {
        return rgbColour{int(std::lround(bottom.r + (top.r - bottom.r) * t)),
                         int(std::lround(bottom.g + (top.g - bottom.g) * t)),
                         int(std::lround(bottom.b + (top.b - bottom.b) * t))};
    };
    // Only the quarter and three-quarter points of the gradient are given to readableTextColour.
    return readableTextColour(text, at(0.25), at(0.75));
}

namespace {

struct gradient {
    // RGB components, 0-255, for the box's bottom and top edges.
    int bottom[3], top[3];
};

// [state][dark]: selected, warning, neither.
constexpr gradient buttonGradients[3][2] = {
    {{{8, 103, 21}, {95, 180, 68}}, {{4, 73, 15}, {67, 150, 42}}},
    {{{200, 158, 0}, {230, 222, 0}}, {{170, 128, 0}, {200, 192, 0}}},
    {{{153, 4, 7}, {210, 24, 0}}, {{123, 4, 7}, {180, 14, 68}}},
};

}  // namespace

void drawButtonBox(int pass, int x, int width, int y, int height, bool selected, bool warning, const char* caption,
                   bool flatPass, bool centred, bool dark)
{
    // Selected wins over warning.
    const int state = selected ? 0 : warning ? 1 : 2;
    const gradient& g = buttonGradients[state][dark ? 1 : 0];
    // The caption is the text pass's white where that reads on the whole gradient (not on the
    // yellow), else black; decided once for the six boxes.
    static const auto whiteReads = [] {
        std::array<std::array<bool, 2>, 3> reads{};
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 2; ++d) {
                const gradient& b = buttonGradients[s][d];
                reads[s][d] = gradientTextColour(whiteColour, {b.bottom[0], b.bottom[1], b.bottom[2]},
                                                 {b.top[0], b.top[1], b.top[2]}) == whiteColour;
            }
        return reads;
    }();
    // Only the text pass with a caption can switch to black.
    const bool blackCaption = pass == drawPass::text && caption && !whiteReads[state][dark ? 1 : 0];
    GLfloat before[4];
    if (blackCaption) {
        // The current colour is saved and restored afterwards, so the black does not carry over to
        // later text in the pass.
        glGetFloatv(GL_CURRENT_COLOR, before);
        setDrawColour(blackColour);
    }
    drawGradientBox(pass, x, width, y, height, g.bottom[0], g.bottom[1], g.bottom[2], g.top[0], g.top[1], g.top[2],
                    caption, flatPass, centred);
    if (blackCaption) glColor4fv(before);
}

// ---- Textured bars in a club colour --------------------------------------------------------

namespace titleBand {
namespace {
// -1 means no panel header has been drawn since the last forget.
int lastColour = -1;
}  // namespace

void forget() { lastColour = -1; }

bool drawn(int& colourIndex)
{
    // colourIndex is left as it was when no header has been drawn.
    if (lastColour < 0) return false;
    colourIndex = lastColour;
    return true;
}

}  // namespace titleBand

rgbColour headerBarTextColour(rgbColour text, int colourIndex)
{
    const rgbColour bar = drawnClubColour(colourIndex);
    // The bar colour is shaded at the two levels that titleBand gives for its text rows, and the
    // text colour is chosen to read on both.
    return readableTextColour(text, shadedColour(bar, titleBand::textRowsLight),
                              shadedColour(bar, titleBand::textRowsDark));
}

void drawPanelHeader(int pass, int x, int width, int y, bool tall, int colourIndex, const char* caption,
                     int captionDrop)
{
    if (pass == drawPass::baseSprites) {
        // Recorded in the baseSprites pass for titleBand::drawn.
        titleBand::lastColour = colourIndex;
        setClubColour(colourIndex);
        // The left end lies on the sheet; the right end is its mirror image, the middle a 2-pixel
        // column repeated.
        if (tall) {
            // m two-pixel columns fill what the two 128-pixel ends leave: width 400 gives m 72, a
            // 144-pixel middle and 400 in all; an odd width loses a pixel and widths under 256 get
            // no middle.
            const int m = std::max(0, (width - 256) / 2);
            for (int i = 0; i < 8; ++i)
                drawSpriteRun(24, i, 6, float(x + 16 * i), float(y), 16, 0, -16, 2 * m - 32 * i + 240, 0, 8);
            drawRepeatedColumn(24, 63, 2, 48, float(x + 128), float(y), m, 2);
        } else {
            // The short bar has 96-pixel ends: width 300 gives m 54 and a 108-pixel middle.
            const int m = std::max(0, (width - 192) / 2);
            for (int i = 0; i < 3; ++i)
                drawSpriteRun(23, 8 + i, 2, float(x + 32 * i), float(y), 32, 0, -32, 2 * m - 64 * i + 160, 0, 4);
            drawRepeatedColumn(23, 2095, 2, 32, float(x + 96), float(y), m, 2);
        }
        setWhite();
    }
    // The caption is drawn in the titles pass, captionDrop below y.
    if (pass == drawPass::titles) drawText(caption, x + 10, y - captionDrop, 4);
}

namespace {

// Four 16-pixel cells of the banner sheet, one below the other.
void bannerColumn(int sheet, int cell, int x, int top)
{
    drawSpriteRun(sheet, cell, 4, float(x), float(top), 16, 0, -16, 0, 0, 8);
}

}  // namespace

void drawClubBanner(int pass, int x, int width, int y, int colourIndex, const char* caption, int captionDrop, int r,
                    int g, int b, bool stripe)
{
    if (pass == drawPass::baseSprites) {
        setClubColour(colourIndex);
        int cx = x;
        for (int cell = 0; cell <= 5; ++cell, cx += 16) bannerColumn(21, cell, cx, y);
        // The left end is six 16-pixel columns and the right end seven, so middles is (width -
        // 208) / 16 rounded up: width 300 gives 6, and the banner may run up to 15 pixels past
        // width.
        const int middles = std::max(0, (x + width - 112 - cx + 15) / 16);
        drawRepeatedColumn(21, 6, 16, 4, float(cx), float(y), middles, 16);
        cx += 16 * middles;
        for (int cell = 32; cell <= 38; ++cell, cx += 16) bannerColumn(21, cell, cx, y);
        setWhite();
    }
    if (pass == drawPass::sprites && stripe) {
        bannerColumn(21, 7, x, y);
        // Also rounded up: width 300 gives 17 one-column stripes between the two caps.
        const int stripes = std::max(0, (width - 32 + 15) / 16);
        drawRepeatedColumn(15, 41, 16, 1, float(x + 16), float(y), stripes, 16);
        drawRepeatedColumn(15, 42, 16, 1, float(x + 16), float(y - 48), stripes, 16);
        bannerColumn(21, 39, x + 16 + 16 * stripes, y);
    }
    if (pass == drawPass::colourText) {
        // The caption takes the given RGB, not a colour derived from the club colour.
        setColour255(r, g, b);
        drawText(caption, x + 12, y - captionDrop, 4);
    }
}

void drawBannerTitle(int pass, int x, int width, int y, int yOffset, const char* caption, int iconSheet, int iconCell)
{
    // yOffset moves the whole title, caption and icon included.
    y += yOffset;
    if (pass == drawPass::sprites) {
        drawSpriteBlock(4, 0, 8, 2, 3, float(x), float(y));
        // width - 32 one-pixel columns between the two 16-pixel ends.
        drawRepeatedColumn(4, 2, 8, 3, float(x + 16), float(y), width - 32, 1);
        drawSpriteBlock(4, 4, 8, 2, 3, float(x + width - 16), float(y));
    }
    if (pass == drawPass::text) drawText(caption, x + 12, y - 15, 3);
    // The icon is drawn only when both its sheet and cell are given, near the right end.
    if (pass == drawPass::topSprites && iconSheet != -1 && iconCell != -1)
        drawSprite(iconSheet, iconCell, float(x + width - 32), float(y + 2), 64);
}

namespace {

constexpr int noColour = -1;

// The grey of text that reads on a club colour; black where no colour is given.
float textLevelOf(int colourIndex) { return colourIndex == noColour ? 0.0f : getTextLevel(colourIndex); }

// The ribbon's middle: 2-pixel columns of twelve 2-pixel cells.
void ribbonMiddle(int x, int y, int columns) { drawRepeatedColumn(22, 1087, 2, 12, float(x), float(y), columns, 2); }

}  // namespace

void drawLabelBar(int pass, int x, int length, int y, int colourIndex, const char* text, bool inverted, int textOffset)
{
    if (pass == drawPass::baseSprites) {
        // Inverted swaps the roles: the bar takes the text grey and the text takes the club
        // colour.
        if (inverted)
            setGrey(textLevelOf(colourIndex));
        else if (colourIndex != noColour)
            setClubColour(colourIndex);
        // The ribbon is the end sprites plus length two-pixel middle columns from x + 256; centred
        // text spans 2 * length + 496 pixels, so length 50 centres over 596.
        drawSpriteRun(22, 0, 8, float(x), float(y), 32, 32, 0, 2 * length + 480, 0, 1);
        ribbonMiddle(x + 256, y, length);
        setWhite();
    }
    if (pass == drawPass::colourText) {
        if (!inverted)
            setGrey(textLevelOf(colourIndex));
        else if (colourIndex != noColour)
            setClubColour(colourIndex);
        if (textOffset != -1)
            drawText(text, x + textOffset, y - 14, 3);
        else
            drawTextCentered(text, 2 * length + 496, y - 14, 3, x);
    }
}

void drawPlainRibbon(int pass, int x, int width, int y, int colourIndex, const char* text, int textOffset)
{
    if (pass == drawPass::baseSprites) {
        if (colourIndex != noColour) setClubColour(colourIndex);
        // width / 2 two-pixel columns, so an odd width comes out one pixel short.
        ribbonMiddle(x, y, width / 2);
        setWhite();
    }
    if (pass == drawPass::colourText) {
        setGrey(textLevelOf(colourIndex));
        if (textOffset != -1)
            drawText(text, x + textOffset, y - 14, 3);
        else
            drawTextCentered(text, width, y - 14, 3, x);
    }
}

// ---- Split bars ----------------------------------------------------------------------------

namespace {

int clampedShare(int width, int64_t part, int64_t whole)
{
    // Proportional share computed in 64 bits so width * part cannot overflow, then kept 16 pixels
    // from either end so both caps stay visible: width 200 with 30 of 120 gives 50, and 1 of 1000
    // gives 16.
    const int64_t n = int64_t(width) * part / whole;
    return int(std::max<int64_t>(16, std::min<int64_t>(n, width - 16)));
}

}  // namespace

int comparisonSplit(int width, int a, int b)
{
    // Tested first, so both sides at zero split the bar in half; the sum is taken in 64 bits.
    if (int64_t(a) + b <= 0) return width / 2;
    if (a == 0) return width - 32;
    if (b == 0) return 16;
    return clampedShare(width, a, int64_t(a) + b);
}

int valueSplit(int width, int value, int maximum)
{
    // Capped first, so a value above the maximum is treated as the maximum.
    value = std::min(value, maximum);
    if (maximum <= 0) return width / 2;
    if (value == 0) return width - 32;
    if (value == maximum) return 16;
    return clampedShare(width, value, maximum);
}

void drawComparisonBar(int pass, int x, int width, int y, int colourA, int colourB, const char* caption, int a, int b,
                       bool percent)
{
    // Equal colours would hide the split, so side B takes another colour.
    if (colourA == colourB) colourB = colourA == 5 ? 14 : 5;
    // A side with nothing gives the whole bar to the other side's colour.
    if (a == 0 && b > 0) colourA = colourB;
    if (b == 0 && a > 0) colourB = colourA;
    if (pass == drawPass::sprites) {
        // Side A covers the left cap and n - 16 one-pixel columns, B the rest up to the right cap:
        // width 200 with 30 against 90 puts the split at 50, B running to 184.
        const int n = comparisonSplit(width, a, b);
        setClubColour(colourA);
        column16x2(5, 51, x, y);
        drawRepeatedColumn(5, 52, 16, 2, float(x + 16), float(y), n - 16, 1);
        setClubColour(colourB);
        drawRepeatedColumn(5, 52, 16, 2, float(x + n), float(y), width - 16 - n, 1);
        column16x2(5, 53, x + width - 16, y);
        setWhite();
    }
    if (pass == drawPass::text) drawTextCentered(caption, width, y + 4, 3, x);
    if (pass == drawPass::colourText) {
        const char* suffix = percent ? "%" : "";
        // Each number takes the text grey of its own side's colour, left number 10 pixels from the
        // left edge, right number 10 from the right.
        setGrey(getTextLevel(colourA));
        drawText((formatNumber(a, false) + suffix).c_str(), x + 10, y - 18, 3);
        setGrey(getTextLevel(colourB));
        drawTextRight((formatNumber(b, false) + suffix).c_str(), x + width - 10, y - 18, 3);
    }
}

void drawValueBar(int pass, int x, int width, int y, int firstR, int firstG, int firstB, int secondR, int secondG,
                  int secondB, int value, int maximum, bool showMaximum, bool thousandths, bool percent)
{
    // Capped before either pass, so the number shown never exceeds the maximum.
    value = std::min(value, maximum);
    if (pass == drawPass::sprites) {
        const int n = valueSplit(width, value, maximum);
        int first[3] = {firstR, firstG, firstB};
        int second[3] = {secondR, secondG, secondB};
        // At either end the bar is a single colour: 0 gives all second colour, the maximum all
        // first colour.
        if (maximum > 0 && value == 0) std::copy(second, second + 3, first);
        if (maximum > 0 && value != 0 && value == maximum) std::copy(first, first + 3, second);
        setColour255(first[0], first[1], first[2]);
        drawSprite(14, 7, float(x), float(y), 16);
        drawRepeatedColumn(14, 15, 16, 1, float(x + 16), float(y), n - 16, 1);
        setColour255(second[0], second[1], second[2]);
        drawRepeatedColumn(14, 15, 16, 1, float(x + n), float(y), width - 16 - n, 1);
        drawSprite(14, 23, float(x + width - 16), float(y), 16);
        setWhite();
    }
    if (pass == drawPass::colourText) {
        setWhite();
        int shown = showMaximum ? maximum : value;
        // The product is truncated: 12999 shows as 12.
        if (thousandths) shown = int(shown * 0.001);
        if (percent)
            drawTextRight((formatNumber(shown, false) + "%").c_str(), x + width - 8, y - 12, 3);
        else
            drawNumberRight(shown, x + width - 10, y - 12, 3, false);
    }
}

// ---- Discs and marks -----------------------------------------------------------------------

namespace {

// The discs of a page come in a few colour pairs: the last decision is kept.
rgbColour discLabelColour(rgbColour second, rgbColour fill)
{
    // The last pair and its answer are kept in statics, so readableTextColour runs again only when
    // the pair changes; the -1 components make the first call with 0-255 colours decide.
    static rgbColour lastSecond{-1, -1, -1}, lastFill{-1, -1, -1}, decided;
    if (second != lastSecond || fill != lastFill) {
        lastSecond = second;
        lastFill = fill;
        decided = readableTextColour(second, fill);
    }
    return decided;
}

}  // namespace

void drawPlayerDisc(int pass, float x, float y, int fillR, int fillG, int fillB, int secondR, int secondG, int secondB,
                    const char* label, bool alternatePasses, bool keepLabelColour)
{
    // alternatePasses moves fill, ring and label to the raised and top passes.
    const int fillPass = alternatePasses ? drawPass::raisedSprites : drawPass::baseSprites;
    const int ringPass = alternatePasses ? drawPass::topSprites : drawPass::sprites;
    const int labelPass = alternatePasses ? drawPass::raisedText : drawPass::colourText;
    if (pass == fillPass) {
        setColour255(fillR, fillG, fillB);
        drawSprite(12, 12, x, y, 32);
        setWhite();
    } else if (pass == ringPass) {
        setColour255(secondR, secondG, secondB);
        drawSprite(12, 13, x, y, 32);
        setWhite();
    } else if (pass == labelPass) {
        const rgbColour second{secondR, secondG, secondB};
        // keepLabelColour uses the second colour as given, without the readability check.
        setDrawColour(keepLabelColour ? second : discLabelColour(second, {fillR, fillG, fillB}));
        // The label is centred over 20 pixels from x + 1.
        drawTextCentered(label, 20, int(y - 12), 3, int(x + 1));
        setWhite();
    }
}

void drawNumberedDisc(int pass, float x, float y, int fillR, int fillG, int fillB, int secondR, int secondG,
                      int secondB, int number, bool alternatePasses)
{
    const std::string label = std::to_string(number);
    drawPlayerDisc(pass, x, y, fillR, fillG, fillB, secondR, secondG, secondB, label.c_str(), alternatePasses);
}

namespace {

constexpr int maxPips = 20;

// The dark bar behind pips and marks.
void greyBar(int x, int y, int barWidth)
{
    // A 35/255 grey bar: two 16-pixel ends and barWidth - 32 one-pixel columns.
    setGrey(35.0f / 255.0f);
    drawSprite(14, 7, float(x), float(y), 16);
    drawRepeatedColumn(14, 15, 16, 1, float(x + 16), float(y), barWidth - 32, 1);
    drawSprite(14, 23, float(x + barWidth - 16), float(y), 16);
    setWhite();
}

}  // namespace

int ratingPipCount(int value, int mode)
{
    if (mode == 1) {
        // One pip, and one more for each threshold 11999, 13999, ... 47999 below the rating.
        int count = 1;
        // Nineteen thresholds, so the count runs from 1 to 20: a rating of 15000 passes 11999 and
        // 13999 and gets 3 pips.
        for (int threshold = 11999; threshold <= 47999; threshold += 2000)
            if (threshold < value) ++count;
        return count;
    }
    // Mode 2 shows the value itself, held to 0-20; any other mode shows no pips.
    if (mode == 2) return std::max(0, std::min(value, maxPips));
    return 0;
}

void drawRatingPips(int pass, int x, int y, int value, int mode, int barWidth, bool highlight)
{
    if (pass == drawPass::sprites) {
        if (barWidth != -1) greyBar(x, y, barWidth);
        x += 3;
        y -= 2;
        const int count = ratingPipCount(value, mode);
        const int offset = highlight ? 4 : 0;
        setGrey(0.9f);
        for (int p = 0; p < count; ++p)
            drawSpriteRun(14, 768 + p / 5 + offset, 3, float(x + 5 * p), float(y - (highlight ? 1 : 0)), 4, 0, -4, 0, 0,
                          32);
        setWhite();
    }
    if (pass == drawPass::colourText && barWidth != -1) {
        setWhite();
        // Mode 2 prints the value; other modes print it in whole thousands.
        drawNumberRight(mode == 2 ? value : value / 1000, x + barWidth - 10, y - 12, 3, false);
    }
}

void drawAddedRatings(int pass, const plAddRatings* marks, int x, int y, int barWidth)
{
    // A null marks pointer draws nothing in any pass.
    if (!marks) return;
    if (pass == drawPass::sprites && barWidth != -1) greyBar(x, y, barWidth);
    if (pass == drawPass::topSprites) {
        for (int i = 0; i < marks->getMarkCount(); ++i) {
            // The first four marks use cell 38; from the fifth on, the kind of mark i - 4 chooses
            // 39 for kind 1 and 31 otherwise, each mark 8 pixels on.
            const int cell = i < 4 ? 38 : marks->getMarkKind(i - 4) == 1 ? 39 : 31;
            drawSprite(4, cell, float(x + 8 * i + 3), float(y - 2), 16);
        }
    }
    if (pass == drawPass::colourText && barWidth != -1) {
        setWhite();
        // The count printed is the number of marks.
        drawNumberRight(marks->getMarkCount(), x + barWidth - 10, y - 12, 3, false);
    }
}
