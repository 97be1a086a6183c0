#pragma once
// The club colour tables (index 1-15; 920 is a second name of 9) and their GL helpers.
// Components are asked for one at a time: 1 red, 2 green, 3 blue, 0-255.

class lag;

// A colour as drawn, 0-255 per component.
struct rgbColour {
    int r = 0, g = 0, b = 0;
    bool operator==(const rgbColour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const rgbColour& o) const { return !(*this == o); }
};
constexpr rgbColour whiteColour{255, 255, 255};
constexpr rgbColour blackColour{0, 0, 0};
// The dark page under a panel's body as drawn, near enough to choose a text colour on it.
constexpr rgbColour panelBodyColour{40, 55, 60};
// The lighter strips a panel's heads stand on, as drawn where the page's background is lightest.
constexpr rgbColour panelStripColour{55, 100, 105};

// How far apart two colours stand, by their relative luminance (sRGB): 1 (alike) to 21
// (black on white).
double contrastRatio(rgbColour a, rgbColour b);
// Below this ratio a text no longer reads on its background.
constexpr double minimumTextContrast = 3.0;
// The colour to draw a text in on a background: the text's own colour where it reads, else
// white or black, whichever stands out more. Cheap, but meant to be decided when a page is
// built, not per frame.
rgbColour readableTextColour(rgbColour text, rgbColour background);
// The same on a shaded background that runs from one colour to another (a band lit at its top
// and dark at its bottom): the text's own colour where it reads on both ends, else white or black,
// whichever reads better at its worse end.
rgbColour readableTextColour(rgbColour text, rgbColour oneEnd, rgbColour otherEnd);
// The colour scaled by a shade (1 the colour itself, 0 black), as a tinted grey texel draws it.
rgbColour shadedColour(rgbColour c, double shade);

int getClubColour(int index, int component);
int getHoverColour(int index, int component);
int getListColour(int component, int index);
int getNeutralColour(int component);
float getTextLevel(int index);
void setClubColour(int index);
// The colour setClubColour draws with (14 as its lighter grey); black outside the table.
rgbColour drawnClubColour(int index);
// The club's kit colour; white for a null club.
rgbColour kitColourOf(const lag* club);
void setDrawColour(rgbColour c);
// The GL colour of the club's kit (opaque); nothing for a null club.
void applyKitColour(const lag* club);
