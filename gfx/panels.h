#pragma once
// The recurring shapes the screens are built from: framed panels with title bands and row lines,
// gradient boxes, textured header bars, banners and ribbons in a club colour, split bars, discs
// and rating pips. Each takes the current drawing pass first and draws only its share of that
// pass (fills in the flat passes, sprites in the textured ones, texts in the text passes), so a
// page calls every shape in every pass (named as in gfx/drawPass.h). Window coordinates, y
// upwards; y is the shape's top edge unless stated. Colour components are 0-255; colour indexes
// are the club colour indexes.

#include "gfx/colours.h"

class plAddRatings;

// ---- Framed shapes -------------------------------------------------------------------------

// Passes: band the band from y up to y + bandHeight, text the caption at (x + indent, y + 6).
void drawTitleBand(int pass, int x, int width, int y, const char* caption, int bandHeight, int indent);
// A body of height below y (pass fill, with background), a title band above it (pass band, with
// band; bandHeight -1 means rowHeight), lineCount row lines one rowHeight apart (pass lines) and
// the caption (pass text).
void drawPanel(int pass, int x, int width, int y, int height, int lineCount, const char* caption, int rowHeight,
               int indent, bool band, int bandHeight, bool background);
// y is the bottom edge. A doubled fill, a left and a top edge, the caption in font 4.
void drawHeaderBox(int pass, int x, int width, int y, int height, const char* caption);
// y is the bottom edge. A fill, top and bottom edges, an optional divider dividerInset from the
// right end (-1 none) and two captions in font 6.
void drawCaptionBox(int pass, int x, int width, int y, int height, int dividerInset, const char* leftCaption,
                    const char* rightCaption, bool doubleFill);

// ---- Gradient boxes (y is the bottom edge) -------------------------------------------------

// A vertical gradient from the bottom colour to the top colour, in pass colourFill (flatPass) or
// gradients; the caption in pass text, from x + 5 or centred.
void drawGradientBox(int pass, int x, int width, int y, int height, int bottomR, int bottomG, int bottomB, int topR,
                     int topG, int topB, const char* caption, bool flatPass, bool centred);
// The colour to draw a text in across the middle of a vertical gradient (where a box's text line
// stands, a quarter to three quarters up): the text's own colour where it reads there, else white
// or black.
rgbColour gradientTextColour(rgbColour text, rgbColour bottom, rgbColour top);
// Green when selected, else yellow with warning, else red; darker shades with dark. The caption is
// the current colour, or black where that is the text pass's white and white does not read.
void drawButtonBox(int pass, int x, int width, int y, int height, bool selected, bool warning, const char* caption,
                   bool flatPass, bool centred, bool dark);

// ---- Textured bars in a club colour --------------------------------------------------------

// A header bar 96 (tall) or 64 pixels high stretched to the width (pass baseSprites); the caption
// in font 4 captionDrop below y (pass titles).
void drawPanelHeader(int pass, int x, int width, int y, bool tall, int colourIndex, const char* caption,
                     int captionDrop);
// The header bar the titles of a frame stand on: the frame forgets it before its passes, and
// drawPanelHeader notes the colour of each bar it draws (pass baseSprites, before the titles).
namespace titleBand {
void forget();
// The colour index of the last header bar drawn since forget; false when none was.
bool drawn(int& colourIndex);
// The bar's tinted grey where its texts stand (from 15 pixels below its top to 60 in the tall
// bar, 40 in the short one), as the asset art paints it: the band as drawn there runs from the
// club colour shaded by the lighter of these to the colour shaded by the darker.
constexpr double textRowsLight = 235.0 / 255.0, textRowsDark = 183.0 / 255.0;
}  // namespace titleBand
// The colour to draw a title in on a header bar of the colour index: the text's own colour where
// it reads on the bar's shades where texts stand, else white or black. Meant to be decided when a
// page is built (the frame keeps its last decision).
rgbColour headerBarTextColour(rgbColour text, int colourIndex);
// A 64-pixel banner (pass baseSprites), an optional stripe (pass sprites) and the caption in
// font 4 in the colour (r, g, b) (pass colourText).
void drawClubBanner(int pass, int x, int width, int y, int colourIndex, const char* caption, int captionDrop, int r,
                    int g, int b, bool stripe);
// A 24-pixel title strip (pass sprites), the caption (pass text) and an optional 64-pixel icon
// at the right end (pass topSprites; -1 for none). y is moved by yOffset first.
void drawBannerTitle(int pass, int x, int width, int y, int yOffset, const char* caption, int iconSheet,
                     int iconCell);
// A ribbon 512 + 2 x length wide in the colour (pass baseSprites; -1 leaves the colour alone)
// and its text (pass colourText) in the grey that reads on that colour, centred or at
// x + textOffset (-1 for centred). inverted swaps the two colours.
void drawLabelBar(int pass, int x, int length, int y, int colourIndex, const char* text, bool inverted,
                  int textOffset);
// The ribbon's middle alone, width pixels.
void drawPlainRibbon(int pass, int x, int width, int y, int colourIndex, const char* text, int textOffset);

// ---- Split bars (y is the top edge) --------------------------------------------------------

// Two shares a and b of one bar in two club colours; the caption (pass text) and both values
// (pass colourText).
void drawComparisonBar(int pass, int x, int width, int y, int colourA, int colourB, const char* caption, int a, int b,
                       bool percent);
// value out of maximum: the bar's first part in the first colour, the rest in the second; the
// number (pass colourText) is the value, or the maximum when showMaximum, in thousands when
// thousandths, with "%" when percent.
void drawValueBar(int pass, int x, int width, int y, int firstR, int firstG, int firstB, int secondR, int secondG,
                  int secondB, int value, int maximum, bool showMaximum, bool thousandths, bool percent);
// Where the first colour ends, in pixels from x (both bars); exposed for tests.
int comparisonSplit(int width, int a, int b);
int valueSplit(int width, int value, int maximum);

// ---- Discs and marks -----------------------------------------------------------------------

// A 32-pixel disc with its top-left at (x, y) in the fill colour (pass baseSprites), its ring in
// the second colour (pass sprites) and the label in the second colour (pass colourText); with
// alternatePasses, passes raisedSprites, topSprites and raisedText instead.
// The label takes the second colour where that reads on the fill, else white or black; a label
// greyed on purpose (a marker shown as used) keeps it with keepLabelColour.
void drawPlayerDisc(int pass, float x, float y, int fillR, int fillG, int fillB, int secondR, int secondG, int secondB,
                    const char* label, bool alternatePasses, bool keepLabelColour = false);
void drawNumberedDisc(int pass, float x, float y, int fillR, int fillG, int fillB, int secondR, int secondG,
                      int secondB, int number, bool alternatePasses);
// Up to 20 pips (pass sprites) on a grey bar barWidth wide (-1: no bar and no number) with the
// value (pass colourText). Mode 1: a rating held x 1000, one pip plus one per 2000 above 11999;
// mode 2: the value is the pip count.
void drawRatingPips(int pass, int x, int y, int value, int mode, int barWidth, bool highlight);
int ratingPipCount(int value, int mode);
// A player's rating marks (pass topSprites) on the grey bar (pass sprites) with their count
// (pass colourText); nothing for null.
void drawAddedRatings(int pass, const plAddRatings* marks, int x, int y, int barWidth);
