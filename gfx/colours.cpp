/*
 * Turns a club colour index from 1 to 15 into RGB components from three tables: the panel colour,
 * its hover variant and a list variant. Also sets GL colours from indexes and from a club's kit.
 * It works out sRGB relative luminance and contrast ratio, and uses them to keep a text colour
 * only where it reads against its background, falling back to whichever of white or black reads
 * better.
 */
#include "gfx/colours.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "model/lag.h"

namespace {

struct rgb {
    unsigned char r, g, b;
};

// Rows are colour indexes 1-15.
constexpr rgb panelColours[15] = {
    {133, 20, 38}, {224, 25, 35}, {255, 247, 50}, {248, 116, 7}, {255, 255, 255},
    {0, 116, 185}, {48, 83, 164}, {48, 50, 110},  {30, 128, 74}, {153, 102, 0},
    {136, 24, 64}, {28, 41, 94},  {0, 0, 0},      {35, 31, 32},  {109, 64, 153},
};
constexpr rgb hoverColours[15] = {
    {159, 46, 64}, {250, 51, 61}, {228, 212, 59}, {255, 138, 20}, {230, 230, 230},
    {26, 142, 211}, {74, 109, 190}, {74, 76, 136}, {10, 95, 42},  {179, 128, 26},
    {162, 50, 90}, {54, 67, 120},  {0, 0, 0},     {70, 70, 70},   {135, 90, 179},
};
constexpr rgb listColours[15] = {
    {100, 0, 16},  {190, 8, 15},  {235, 227, 40}, {222, 99, 9},  {200, 200, 200},
    {0, 96, 165},  {28, 63, 144}, {28, 30, 90},   {37, 129, 52}, {133, 82, 0},
    {116, 4, 44},  {8, 21, 74},   {0, 0, 0},      {100, 100, 100}, {90, 40, 129},
};

int lookUp(const rgb (&table)[15], int index, int component)
{
    // Index 920 is drawn as index 9.
    if (index == 920) index = 9;
    // Out-of-range indexes give 0 for every component.
    if (index < 1 || index > 15) return 0;
    const rgb& c = table[index - 1];
    // Component 1 is red, 2 green and 3 blue; any other component gives 0.
    return component == 1 ? c.r : component == 2 ? c.g : component == 3 ? c.b : 0;
}

}  // namespace

int getClubColour(int index, int component) { return lookUp(panelColours, index, component); }
int getHoverColour(int index, int component) { return lookUp(hoverColours, index, component); }
// Takes the component first, unlike the two functions above.
int getListColour(int component, int index) { return lookUp(listColours, index, component); }

// The neutral colour is (0, 102, 0).
int getNeutralColour(int component) { return component == 2 ? 102 : 0; }

// Gives dark text (0) on rows 3 and 5, the yellow and the white, and light text (1) on the rest.
float getTextLevel(int index) { return index == 3 || index == 5 ? 0.0f : 1.0f; }

rgbColour drawnClubColour(int index)
{
    // The table's near-black would vanish on the dark background.
    if (index == 14) return {58, 58, 58};
    return {getClubColour(index, 1), getClubColour(index, 2), getClubColour(index, 3)};
}

// Alpha is always 1.
void setClubColour(int index) { setDrawColour(drawnClubColour(index)); }

void setDrawColour(rgbColour c) { glColor4f(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f); }

rgbColour kitColourOf(const lag* club)
{
    // Without a club, the kit colour is white.
    if (!club) return whiteColour;
    return {club->getKitColour(0), club->getKitColour(1), club->getKitColour(2)};
}

namespace {

double linearComponent(int c)
{
    const double s = std::min(255, std::max(0, c)) / 255.0;
    // Components are clamped to 0-255, then linearised with the sRGB curve: linear below the
    // threshold, a 2.4 power above.
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double relativeLuminance(rgbColour c)
{
    return 0.2126 * linearComponent(c.r) + 0.7152 * linearComponent(c.g) + 0.0722 * linearComponent(c.b);
}

}  // namespace

double contrastRatio(rgbColour a, rgbColour b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Ranges from 1 to 21: white on black gives 1.05 / 0.05.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

rgbColour readableTextColour(rgbColour text, rgbColour background)
{
    if (contrastRatio(text, background) >= minimumTextContrast) return text;
    // Ties go to white.
    return contrastRatio(whiteColour, background) >= contrastRatio(blackColour, background) ? whiteColour
                                                                                          : blackColour;
}

rgbColour readableTextColour(rgbColour text, rgbColour oneEnd, rgbColour otherEnd)
{
    // Against a background between two colours, a text colour is judged by its worse contrast with
    // either end.
    const auto worse = [oneEnd, otherEnd](rgbColour c) {
        return std::min(contrastRatio(c, oneEnd), contrastRatio(c, otherEnd));
    };
    if (worse(text) >= minimumTextContrast) return text;
    return worse(whiteColour) >= worse(blackColour) ? whiteColour : blackColour;
}

rgbColour shadedColour(rgbColour c, double shade)
{
    // The shade is clamped to 0-1 and rounded: 255 at 0.5 gives 128.
    const auto scaled = [shade](int v) { return int(std::lround(v * std::min(1.0, std::max(0.0, shade)))); };
    return {scaled(c.r), scaled(c.g), scaled(c.b)};
}

void applyKitColour(const lag* club)
{
    // Without a club, the current GL colour is left as it is.
    if (!club) return;
    glColor4f(club->getKitColour(0) / 255.0f, club->getKitColour(1) / 255.0f, club->getKitColour(2) / 255.0f, 1.0f);
}
