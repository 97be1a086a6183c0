// Sections: the key colour boxes; working colours and template choice; construction and
// upload; the per-pixel recolouring; the edge step; drawing.
#include "gfx/gfkDrakt.h"

#include <GL/glu.h>

#include <algorithm>

#include "gfx/textures.h"
#include "model/lag.h"

namespace {

// ---- The key colour boxes -------------------------------------------------------------------

// Inclusive ranges of R, G and B.
struct colourBox {
    uint8_t r0, r1, g0, g1, b0, b1;
};

template <size_t N>
bool inAnyBox(const colourBox (&boxes)[N], int r, int g, int b)
{
    for (const colourBox& x : boxes)
        if (r >= x.r0 && r <= x.r1 && g >= x.g0 && g <= x.g1 && b >= x.b0 && b <= x.b1) return true;
    return false;
}

// A pixel outside the top band is a secondary key when its colour lies in any of these boxes;
// boxes whose bounds are equal match one exact colour.
const colourBox secondaryKeys[] = {
    {0, 2, 64, 75, 122, 170}, {0, 27, 50, 70, 110, 134}, {2, 21, 25, 55, 76, 112}, {0, 5, 49, 61, 108, 125},
    {0, 3, 38, 48, 100, 114}, {0, 1, 34, 40, 96, 106},   {0, 3, 22, 36, 80, 105},  {0, 7, 0, 7, 58, 155},
    {4, 7, 23, 26, 57, 69},   {1, 1, 53, 54, 115, 116},  {0, 0, 44, 44, 105, 106}, {1, 1, 52, 52, 114, 114},
    {2, 2, 49, 49, 109, 109}, {0, 0, 43, 43, 104, 104},  {1, 1, 39, 39, 101, 101}, {0, 0, 29, 29, 85, 85},
};
const colourBox primaryKeys[] = {
    {191, 254, 0, 50, 0, 60},   {162, 199, 15, 32, 20, 38}, {138, 200, 30, 42, 38, 52}, {170, 190, 2, 36, 8, 44},
    {160, 168, 0, 7, 4, 14},    {160, 168, 10, 20, 14, 28}, {110, 170, 18, 30, 26, 36}, {150, 164, 5, 18, 12, 26},
    {142, 169, 0, 8, 0, 15},    {109, 141, 0, 26, 7, 32},   {160, 200, 0, 10, 0, 10},   {199, 199, 98, 98, 105, 105},
    {123, 123, 7, 7, 17, 17},
};
// Greys of the shorts.
const colourBox tertiaryKeys[] = {
    {55, 57, 55, 57, 55, 57}, {52, 55, 52, 55, 52, 55}, {47, 54, 47, 54, 47, 54}, {43, 47, 43, 47, 43, 47},
    {38, 44, 38, 44, 38, 44}, {36, 40, 34, 40, 34, 40}, {34, 37, 30, 37, 30, 37}, {30, 34, 30, 34, 30, 34},
    {25, 32, 25, 32, 25, 32}, {19, 28, 19, 28, 19, 28}, {12, 22, 12, 22, 12, 22}, {10, 12, 14, 14, 17, 17},
};
// The top band (collar and shoulders) has keys of its own.
const colourBox primaryBandKeys[] = {
    {234, 255, 200, 235, 200, 235}, {200, 220, 95, 220, 200, 220}, {200, 240, 90, 200, 95, 204},
    {208, 210, 49, 50, 58, 60},     {200, 230, 52, 110, 60, 120},  {188, 200, 80, 94, 85, 110},
    {163, 205, 120, 165, 125, 170}, {175, 185, 100, 110, 105, 120}, {150, 175, 100, 132, 110, 140},
    {150, 165, 86, 100, 94, 115},   {165, 170, 65, 75, 65, 80},    {155, 165, 88, 100, 95, 110},
    {145, 160, 50, 65, 50, 72},     {150, 155, 22, 30, 30, 40},    {128, 155, 0, 45, 0, 54},
    {104, 140, 25, 47, 60, 78},     {90, 120, 5, 15, 10, 42},      {70, 90, 50, 70, 50, 70},
    {60, 80, 5, 15, 10, 25},        {54, 70, 26, 40, 30, 44},      {40, 64, 10, 28, 10, 33},
    {44, 58, 12, 35, 10, 40},
};
const colourBox secondaryBandKeys[] = {
    {40, 68, 30, 50, 76, 98},       {30, 40, 35, 45, 85, 100},     {170, 175, 110, 115, 125, 130},
    {160, 165, 120, 128, 140, 145}, {140, 160, 128, 155, 165, 185}, {150, 155, 105, 110, 125, 130},
    {120, 150, 100, 120, 120, 150}, {105, 125, 95, 115, 130, 150}, {78, 90, 60, 72, 100, 118},
    {60, 84, 77, 95, 120, 140},     {28, 44, 48, 58, 100, 115},    {100, 105, 30, 35, 65, 70},
    {90, 100, 33, 45, 20, 25},
};
const colourBox blendRunKeys[] = {
    {128, 154, 20, 30, 25, 40}, {82, 114, 10, 18, 14, 26}, {58, 80, 10, 18, 14, 24}, {50, 60, 12, 18, 24, 34},
    {28, 40, 12, 14, 14, 20},   {30, 32, 20, 24, 20, 24},  {17, 18, 17, 18, 25, 26}, {6, 7, 27, 28, 70, 72},
};
// These and bluishEdges only decide whether a non-key pixel may blend vertically with a key pixel
// directly above it (mode 7 in edgeStep).
const colourBox reddishEdges[] = {
    {150, 190, 38, 45, 52, 80}, {140, 180, 30, 48, 58, 80}, {170, 188, 5, 44, 5, 60},   {140, 177, 10, 50, 20, 68},
    {110, 168, 18, 30, 26, 55}, {90, 160, 30, 40, 54, 78},  {145, 148, 46, 50, 68, 72}, {70, 140, 30, 50, 40, 80},
    {120, 127, 42, 48, 42, 50}, {114, 116, 42, 45, 72, 75}, {92, 125, 34, 55, 70, 95},  {85, 108, 12, 50, 40, 88},
};
const colourBox bluishEdges[] = {
    {58, 90, 36, 52, 78, 92}, {80, 88, 49, 60, 88, 128}, {10, 78, 49, 64, 75, 128}, {4, 70, 40, 53, 74, 110},
    {52, 62, 34, 42, 77, 88}, {20, 67, 25, 50, 68, 108}, {5, 12, 30, 36, 88, 98},
};

// Edge pixels with no coloured neighbour to blend from, by what becomes of them.
const colourBox edgeAsSecondary[] = {
    {40, 50, 78, 90, 130, 145}, {110, 120, 115, 125, 145, 155}, {100, 110, 105, 115, 145, 155},
    {38, 38, 57, 57, 112, 112}, {41, 41, 22, 22, 69, 69},
};
const colourBox edgeAsPrimary[] = {
    {138, 138, 46, 46, 75, 75}, {97, 97, 50, 50, 88, 88}, {184, 184, 26, 26, 49, 49}, {126, 126, 42, 42, 69, 69},
};
const colourBox edgeAsSecondaryLate[] = {{41, 41, 82, 82, 136, 136}};
const colourBox edgeCopiesPrevious[] = {
    {30, 30, 73, 73, 97, 97},    {68, 68, 80, 80, 127, 127},  {125, 125, 114, 114, 147, 147},
    {106, 106, 107, 107, 144, 144}, {50, 50, 78, 78, 129, 129}, {19, 19, 76, 76, 106, 106},
    {100, 100, 53, 53, 91, 91},  {82, 82, 55, 55, 98, 98},    {61, 61, 57, 57, 105, 105},
    {46, 46, 59, 59, 112, 112},  {56, 56, 58, 58, 108, 108},  {67, 67, 56, 56, 103, 103},
};

// Template 2 paints parts of its secondary areas in these light tones.
const colourBox secondaryTonesOfTemplate2[] = {
    {190, 190, 142, 142, 154, 154}, {172, 172, 112, 112, 127, 127}, {237, 237, 225, 225, 229, 229},
    {242, 242, 216, 216, 220, 220}, {163, 163, 125, 125, 144, 144}, {150, 150, 106, 106, 128, 128},
};

// Per template: outline tones whose pixel follows the finished pixel above when a blend would
// overshoot.
struct fixedTone {
    int templ;
    uint8_t r, g, b;
};
// Matched exactly and only for the template actually loaded; edgeStep uses them to copy the pixel
// above rather than the left one when a blend overshoots.
const fixedTone fixedTones[] = {
    {2, 156, 39, 56}, {2, 48, 41, 88},  {2, 55, 41, 86},  {2, 48, 22, 67},   {2, 16, 33, 89},  {4, 44, 37, 86},
    {4, 89, 36, 73},  {4, 126, 41, 65}, {5, 16, 33, 89},  {5, 43, 42, 90},   {6, 163, 39, 54}, {7, 168, 25, 46},
    {9, 104, 39, 71}, {9, 107, 42, 77}, {12, 164, 39, 54}, {12, 134, 39, 61}, {14, 31, 31, 83},
};

const char* const templateFiles[gfkDrakt::templateCount] = {
    "qvga.dat", "qvgb.dat", "qvgc.dat", "qvgd.dat", "qvge.dat", "qvgf.dat", "qvgg.dat", "qvgh.dat",
    "qvgi.dat", "qvgj.dat", "qvgk.dat", "qvgl.dat", "qvgm.dat", "qvgn.dat", "qvgo.dat",
};

// Image layout: 4 bytes a pixel, 128 pixels a row, row 0 at the top.
const int rowPixels = gfkDrakt::imageSize;
const int topBandEnd = 1152;     // pixels before it: rows 0-8, the collar band
// The test is strict (p > lowerZoneStart), so pixel 10240 itself is not in the lower zone;
// tertiary keys and the blended run are only looked for after it.
const int lowerZoneStart = 10240;  // pixels after it: the shorts
const int runLookAhead = 4;

// Recolouring offsets can leave 0..255; the result is pinned to the nearest bound instead of
// wrapping in the uint8_t.
uint8_t clampChannel(int v) { return uint8_t(std::clamp(v, 0, 255)); }

}  // namespace

// ---- Key tests, working colours and template choice ------------------------------------------

bool gfkDrakt::isSecondaryKey(int r, int g, int b) const
{
    // Templates 2 and 5 use this blue for their outline.
    if ((loadedTemplate == 2 || loadedTemplate == 5) && r == 16 && g == 33 && b == 89) return false;
    return inAnyBox(secondaryKeys, r, g, b);
}
bool gfkDrakt::isPrimaryKey(int r, int g, int b) { return inAnyBox(primaryKeys, r, g, b); }
bool gfkDrakt::isTertiaryKey(int r, int g, int b) { return inAnyBox(tertiaryKeys, r, g, b); }
// Besides the box, a primary band key needs red at least blue and a secondary band key blue at
// least red, so a colour in boxes of both families counts for both only when red equals blue.
bool gfkDrakt::isPrimaryBandKey(int r, int g, int b) { return r >= b && inAnyBox(primaryBandKeys, r, g, b); }
bool gfkDrakt::isSecondaryBandKey(int r, int g, int b) { return b >= r && inAnyBox(secondaryBandKeys, r, g, b); }
bool gfkDrakt::isBlendRunKey(int r, int g, int b) { return inAnyBox(blendRunKeys, r, g, b); }
bool gfkDrakt::isReddishEdge(int r, int g, int b) { return inAnyBox(reddishEdges, r, g, b); }
bool gfkDrakt::isBluishEdge(int r, int g, int b) { return inAnyBox(bluishEdges, r, g, b); }

// Where c lies between a (weight 1) and b (weight 0): a = 100, b = 200, c = 150 gives (150 - 200)
// / (100 - 200) = 0.5. Equal ends return 1 rather than dividing by zero; c outside a..b gives a
// weight outside 0..1.
float gfkDrakt::edgeWeight(int a, int b, int c)
{
    if (a == b) return 1.0f;
    return float(c - b) / float(a - b);
}

// Dominance is decided before the dark lift: one channel dominates when it beats both others by
// more than 120, as (200, 50, 40) for red only; otherwise red above 100 makes all three dominant;
// else none. (40, 30, 20) gets no dominant channel and is stored as (90, 80, 70).
void gfkDrakt::setKitColour(kitColour& colour, int r, int g, int b)
{
    colour.dominant[0] = colour.dominant[1] = colour.dominant[2] = false;
    if (r > g + 120 && r > b + 120)
        colour.dominant[0] = true;
    else if (g > r + 120 && g > b + 120)
        colour.dominant[1] = true;
    else if (b > r + 120 && b > g + 120)
        colour.dominant[2] = true;
    else if (r > 100)
        colour.dominant[0] = colour.dominant[1] = colour.dominant[2] = true;
    // Near-black is lifted so that the kit still shows its shading and stands off the outline.
    const bool dark = r < 50 && g < 50 && b < 50;
    colour.r = dark ? r + 50 : r;
    colour.g = dark ? g + 50 : g;
    colour.b = dark ? b + 50 : b;
}

// Every code not listed, negative ones included, maps to template 1, the plain kit.
int32_t gfkDrakt::templateOfPattern(int32_t pattern)
{
    switch (pattern) {
    case 3: case 7: case 12: case 16: return 2;
    case 2: case 17: case 36: return 3;
    case 6: case 14: return 4;
    case 15: return 5;
    case 21: return 6;
    case 5: return 7;
    case 8: return 8;
    case 9: return 9;
    case 28: case 33: return 10;
    case 20: return 11;
    case 4: return 12;
    case 10: case 30: case 31: case 32: return 13;
    case 11: case 24: case 27: case 35: return 14;
    case 23: return 15;
    default: return 1;
    }
}

const char* gfkDrakt::templateFileName(int32_t number)
{
    if (number < 1 || number > templateCount) return templateFiles[0];
    return templateFiles[number - 1];
}

// ---- Construction and upload ----------------------------------------------------------------

gfkDrakt::gfkDrakt(const drakt* kit, bool /*layout*/, bool mipmapped) : mipmapped(mipmapped)
{
    const drakt empty;
    const drakt& k = kit ? *kit : empty;
    // Kit colour slots 0, 1 and 3 feed primary, tertiary and secondary in that order; slot 2 is
    // not read here.
    auto slot = [&k](kitColour& c, int s) { setKitColour(c, k.getColour(s, 0), k.getColour(s, 1), k.getColour(s, 2)); };
    slot(primary, 0);
    slot(tertiary, 1);
    slot(secondary, 3);

    glGenTextures(textureCount, textureNames);
    glBindTexture(GL_TEXTURE_2D, textureNames[0]);
    setTextureParameters();

    // A kit whose main colours are the same shows no pattern: the plain template.
    const bool sameColours = primary.r == secondary.r && primary.g == secondary.g && primary.b == secondary.b;
    // Compared after setKitColour, so near-black colours are compared lifted: (10, 10, 10) and
    // (60, 60, 60) count as the same and give the plain template.
    templateNumber = sameColours ? 1 : templateOfPattern(k.getPattern());

    // Fallback chain: the chosen template, then template 1, then an all-transparent image;
    // loadedTemplate stays 0 in the last case, which also turns off recolouring below.
    std::vector<uint8_t> templ;
    if (loadTemplate(templateNumber, templ))
        loadedTemplate = templateNumber;
    else if (templateNumber != 1 && loadTemplate(1, templ))
        loadedTemplate = 1;
    else
        templ.assign(size_t(pixelCount) * 4, 0);

    // The image starts as a copy of the template, so every pixel the recolouring does not write,
    // and the alpha of every pixel, keeps its template value.
    std::vector<uint8_t> image = templ;
    if (loadedTemplate != 0) recolourImage(templ, image);

    if (!mipmapped) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, imageSize, imageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    } else {
        // Trilinear filtering is set for the mipmap build and then reset to linear; draw switches
        // it back on only while it draws.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, imageSize, imageSize, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

gfkDrakt::~gfkDrakt()
{
    glDeleteTextures(textureCount, textureNames);
}

// A template is used only when its file is whole: a missing, short or over-long file, or one
// whose count of leading transparent pixels does not fit the image, is not a template.
bool gfkDrakt::loadTemplate(int32_t number, std::vector<uint8_t>& image)
{
    textureImage file = readSpriteFile(templateFileName(number));
    if (file.status != textureFileStatus::ok) return false;
    image = std::move(file.pixels);
    return true;
}

// ---- Recolouring ----------------------------------------------------------------------------

void gfkDrakt::recolour(const uint8_t* c0, bool asA, bool asB, bool swap, uint8_t out[3]) const
{
    // Channels are read into locals first, so the result stays right even if out is the pixel c0
    // points at. Family A with secondary (20, 40, 200), blue dominant: template (0, 60, 140) gives
    // 0 + 20 - 2 = 18, 60 + 40 - 40 = 60 and 140 + 200 - 132 = 208.
    const int r0 = c0[0], g0 = c0[1], b0 = c0[2];
    if (asA) {
        const kitColour& k = swap ? primary : secondary;
        out[0] = clampChannel(k.dominant[0] ? b0 + k.r - 132 : r0 + k.r - 2);
        out[1] = clampChannel(k.dominant[1] ? b0 + k.g - 132 : g0 + k.g - 40);
        out[2] = clampChannel(k.dominant[2] ? b0 + k.b - 132 : g0 + k.b - 40);
    } else if (asB) {
        out[0] = clampChannel(r0 + tertiary.r - 50);
        out[1] = clampChannel(g0 + tertiary.g - 50);
        out[2] = clampChannel(b0 + tertiary.b - 50);
    } else {
        // Family C with primary (200, 30, 30), red dominant: template (220, 20, 30) gives 220 +
        // 200 - 220 = 200, 20 + 30 - 38 = 12 and 30 + 30 - 38 = 22.
        const kitColour& k = swap ? secondary : primary;
        out[0] = clampChannel(k.dominant[0] ? r0 + k.r - 220 : g0 + k.r - 38);
        out[1] = clampChannel(k.dominant[1] ? r0 + k.g - 220 : g0 + k.g - 38);
        out[2] = clampChannel(k.dominant[2] ? r0 + k.b - 220 : b0 + k.b - 38);
    }
}

// One pass in pixel order. The template is never changed; the image is recoloured in place, so
// the image colour of an earlier pixel is its finished result and of a later one its template
// colour.
void gfkDrakt::recolourImage(const std::vector<uint8_t>& templ, std::vector<uint8_t>& image)
{
    // Reset on each build; once finished the stage never returns to watching, so at most one run
    // starts per image.
    runStage = watching;
    for (int p = 0; p < pixelCount; ++p) {
        const uint8_t* t = &templ[size_t(p) * 4];
        const int r = t[0], g = t[1], b = t[2], a = t[3];
        const bool topBand = p < topBandEnd, lowerZone = p > lowerZoneStart;
        bool keyA = topBand ? isSecondaryBandKey(r, g, b) : isSecondaryKey(r, g, b);
        bool keyC = topBand ? isPrimaryBandKey(r, g, b) : isPrimaryKey(r, g, b);
        const bool keyB = lowerZone && isTertiaryKey(r, g, b);
        // The whole first row counts as a primary key whatever its colour, transparent pixels
        // included, so the edge step only sees pixels from 128 on and its look-ups one row up or
        // two pixels left stay at or above pixel 0.
        if (p < rowPixels) {
            keyC = true;
            keyA = false;
        }

        // A run key among this pixel and the next four starts the shorts' blended run.
        if (lowerZone && runStage == watching && a > 0)
            for (int q = p; q <= p + runLookAhead && q < pixelCount; ++q) {
                const uint8_t* u = &templ[size_t(q) * 4];
                if (u[3] > 0 && isBlendRunKey(u[0], u[1], u[2])) {
                    runStage = inRun;
                    break;
                }
            }

        // While in the run, key pixels are not recoloured directly: visible ones go to the edge
        // step and a transparent one ends the run.
        if ((keyA || keyB || keyC) && runStage != inRun) {
            if (loadedTemplate == 2 && inAnyBox(secondaryTonesOfTemplate2, r, g, b)) keyA = true;
            // Template 3 recolours bright red top-band pixels that are not secondary keys with the
            // secondary colour instead of the primary.
            const bool swap = loadedTemplate == 3 && r > 170 && topBand && !keyA;
            recolour(t, keyA, keyB, swap, &image[size_t(p) * 4]);
        } else if (a == 0) {
            if (runStage == inRun) runStage = finished;
        } else {
            edgeStep(templ, image, p);
        }
    }
}

bool gfkDrakt::isFixedColourOfTemplate(const uint8_t* c) const
{
    for (const fixedTone& f : fixedTones)
        if (f.templ == loadedTemplate && f.r == c[0] && f.g == c[1] && f.b == c[2]) return true;
    return false;
}

// ---- The edge step --------------------------------------------------------------------------

// A visible pixel that is no key: blended between a finished coloured neighbour N and the
// recoloured colour T of the pixel on its far side, by where its own template value lies
// between its neighbours'. Neighbours past the image's end are not keys; a pixel of the last
// row stands in for the missing pixel below it.
void gfkDrakt::edgeStep(const std::vector<uint8_t>& templ, std::vector<uint8_t>& image, int p)
{
    static const uint8_t outside[4] = {0, 0, 0, 0};
    auto tpl = [&templ](int q) { return q >= 0 && q < pixelCount ? &templ[size_t(q) * 4] : outside; };
    auto img = [&image](int q) { return &image[size_t(q) * 4]; };
    const uint8_t* t = tpl(p);
    const int r = t[0], g = t[1], b = t[2];

    int mode = 0, neighbour = -1;
    bool aboveA = false, aboveC = false;
    // Inside the run the pixel above is the neighbour and the blend (mode 5) is an even mix with
    // the tertiary recolouring of the pixel below.
    if (runStage == inRun) {
        neighbour = p - rowPixels;
        mode = 5;
    } else {
        bool leftA = false, leftC = false;
        // Looks one, then two pixels left for a primary or secondary key, using the body tests
        // even in the top band; the nearer one wins.
        for (int k = 1; k <= 2 && neighbour < 0; ++k) {
            const uint8_t* l = tpl(p - k);
            leftC = isPrimaryKey(l[0], l[1], l[2]);
            leftA = isSecondaryKey(l[0], l[1], l[2]);
            if (leftA || leftC) neighbour = p - k;
        }
        if (neighbour >= 0) {
            const uint8_t* r1 = tpl(p + 1);
            const uint8_t* r2 = tpl(p + 2);
            // Later tests overwrite earlier ones, so a primary key two to the right wins, then
            // primary one right, then secondary two right, then secondary one right.
            if (isSecondaryKey(r1[0], r1[1], r1[2])) mode = 1;
            if (isSecondaryKey(r2[0], r2[1], r2[2])) mode = 2;
            if (isPrimaryKey(r1[0], r1[1], r1[2])) mode = 3;
            if (isPrimaryKey(r2[0], r2[1], r2[2])) mode = 4;
            // The same family on both sides.
            if (((mode == 1 || mode == 2) && leftA) || ((mode == 3 || mode == 4) && leftC)) mode += 10;
        }
        // With no horizontal pair, or one of the same family, a reddish or bluish pixel under a
        // key switches to the vertical blend (mode 7); otherwise modes 11 to 14 stay.
        if (mode == 0 || mode > 10) {
            if (isReddishEdge(r, g, b) || isBluishEdge(r, g, b)) {
                const uint8_t* up = tpl(p - rowPixels);
                aboveC = isPrimaryKey(up[0], up[1], up[2]);
                aboveA = isSecondaryKey(up[0], up[1], up[2]);
                if (aboveA || aboveC) {
                    neighbour = p - rowPixels;
                    mode = 7;
                }
            }
        }
        // No neighbour found: the fixed lists decide in order, and a colour in none of them keeps
        // its template colour from the copy made before recolouring.
        if (mode == 0) {
            uint8_t* out = img(p);
            if (inAnyBox(edgeAsSecondary, r, g, b))
                recolour(t, true, false, false, out);
            else if (inAnyBox(edgeAsPrimary, r, g, b))
                recolour(t, false, false, false, out);
            else if (inAnyBox(edgeAsSecondaryLate, r, g, b))
                recolour(t, true, false, false, out);
            else if (inAnyBox(edgeCopiesPrevious, r, g, b))
                std::copy(img(p - 1), img(p - 1) + 3, out);
            return;
        }
    }

    // Vertical modes blend between the pixels above and below; horizontal ones between p - 1 and
    // the key one or two to the right, even when the coloured neighbour was two to the left.
    int far, back;
    if (mode == 5 || mode == 7) {
        far = p + rowPixels;
        back = p - rowPixels;
    } else {
        far = (mode == 2 || mode == 4 || mode == 12 || mode == 14) ? p + 2 : p + 1;
        back = p - 1;
    }
    // On the last row F becomes the pixel's own colour, so each weight is 0 (1 where the back
    // pixel matches) and the result is the pixel's own recolouring or the neighbour.
    if (far >= pixelCount) far = p;
    const uint8_t* F = tpl(far);
    const uint8_t* P = tpl(back);

    uint8_t target[3];
    // The target is the far pixel recoloured in its key's family; mode 7 takes secondary when the
    // far pixel's red is below its blue, else primary.
    if (mode == 1 || mode == 2 || mode == 11 || mode == 12)
        recolour(F, true, false, false, target);
    else if (mode == 3 || mode == 4 || mode == 13 || mode == 14)
        recolour(F, false, false, false, target);
    else if (mode == 5)
        recolour(F, false, true, false, target);
    else
        recolour(F, F[0] < F[2], false, false, target);

    float weight[3];
    bool overshoots = false;
    // A pixel overshoots when on any channel its template value lies strictly outside its back and
    // far values, e.g. back 100, far 150, own 90.
    for (int c = 0; c < 3; ++c) {
        weight[c] = edgeWeight(P[c], F[c], t[c]);
        if ((t[c] < P[c] && F[c] > t[c]) || (t[c] > P[c] && F[c] < t[c])) overshoots = true;
    }

    uint8_t* out = img(p);
    // Inside the run no copy is made; elsewhere an overshooting pixel copies a finished pixel: the
    // one above for the template's fixed tones, else the one to the left.
    if (mode != 5 && overshoots) {
        const uint8_t* from = isFixedColourOfTemplate(t) ? img(p - rowPixels) : img(p - 1);
        std::copy(from, from + 3, out);
        return;
    }
    const uint8_t* n = img(neighbour);
    // Horizontal modes use the red weight for all three channels; mode 7 picks the red or blue
    // weight per channel by the key family above and whether its colour dominates in that channel.
    for (int c = 0; c < 3; ++c) {
        float w;
        if (mode == 5)
            w = 0.5f;
        else if (mode != 7)
            w = weight[0];
        else if (aboveA)
            w = secondary.dominant[c] ? weight[2] : weight[0];
        else
            w = primary.dominant[c] ? weight[0] : weight[2];
        // Mixes the finished neighbour with the target by w: n = 200, target = 100, w = 0.25 gives
        // 50 + 100 - 25 = 125; the fraction is truncated, then clamped.
        const float v = float(n[c]) * w + float(target[c]) - float(target[c]) * w;
        out[c] = uint8_t(std::clamp(int(v), 0, 255));
    }
}

// ---- Drawing --------------------------------------------------------------------------------

void gfkDrakt::draw(float scale, int x, int y) const
{
    // The matrix is pushed so the translate and scale apply to this sprite only; a mipmapped
    // texture gets trilinear filtering for the draw and linear again after, the state the
    // constructor left.
    glPushMatrix();
    if (mipmapped) {
        glBindTexture(GL_TEXTURE_2D, textureNames[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    glTranslatef(float(x), float(y), 0.0f);
    glScalef(scale, scale, scale);
    drawSprite(int(textureNames[0]), 0, 0.0f, -20.0f, float(imageSize), false);
    if (mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPopMatrix();
}
