// Sections: colours and the nation tables; construction of the models; drawing.
#include "gfx/flagg.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/geometry.h"
#include "gfx/symbolShape.h"
#include "model/nationTable.h"

// A triangle of a small-flag design in flag units, with its colour (0-255).
struct flagTriangle {
    // Six floats hold three x, y pairs in order; draw reads them as points[2 * v] and points[2 * v
    // + 1].
    float points[6];
    unsigned char r, g, b;
};

namespace {

// A code's design is its triangles flagTriangles[first] to flagTriangles[first + count - 1];
// buildModel keeps a pointer to the first of them and the count.
struct flagTableDesign {
    const char* code;
    int first;
    int count;
};

#include "gfx/flagDesigns.inc"

// A binary search with std::lower_bound, so flagTableDesigns must be sorted by std::strcmp on
// code; a code that is not in the table gives nullptr.
const flagTableDesign* findTableDesign(const char* code)
{
    const flagTableDesign* begin = flagTableDesigns;
    const flagTableDesign* end = begin + sizeof flagTableDesigns / sizeof flagTableDesigns[0];
    const flagTableDesign* found = std::lower_bound(
        begin, end, code, [](const flagTableDesign& d, const char* c) { return std::strcmp(d.code, c) < 0; });
    // lower_bound stops at the first code not less than the key, which may be a different code, so
    // only an exact strcmp match counts as found.
    return found != end && std::strcmp(found->code, code) == 0 ? found : nullptr;
}

// ---- Colours and the nation tables ---------------------------------------------------------

struct colour {
    float r, g, b;
};

const colour white = {1.0f, 1.0f, 1.0f};
const colour black = {0.0f, 0.0f, 0.0f};
const colour pureRed = {1.0f, 0.0f, 0.0f};
const colour flagRed = {0.81f, 0.07f, 0.15f};
const colour darkRed = {0.8f, 0.0f, 0.0f};
const colour yellow = {0.99f, 0.82f, 0.09f};
const colour gold = {1.0f, 0.8f, 0.0f};
const colour navy = {0.0f, 0.16f, 0.41f};
const colour royalBlue = {0.0f, 0.22f, 0.65f};
const colour skyBlue = {0.45f, 0.67f, 0.87f};

// Flags of a cross on a field, with the bar geometry where it differs from the defaults.
struct crossRow {
    int32_t nation;
    bool bordered;
    // The flag's bars geometry (see flagg::bars). setSize makes the width m + h + l and the height
    // 2 * o + t; for nation 47 that is 127 + 38 + 247 = 412 by 2 * 109 + 39 = 257.
    float o, t, h, l, m;
    colour field, cross, border;
};
// buildModel scans every row without stopping, so a nation's row here sets its kind and quads.
const crossRow crossRows[] = {
    {55, false, 102, 53, 52, 188, 188, white, darkRed, white},
    {129, false, 102, 53, 52, 188, 188, white, darkRed, white},
    {47, false, 109, 39, 38, 247, 127, pureRed, white, white},
    {61, false, 104, 48, 48, 224, 124, white, {0.0f, 0.2f, 0.8f}, white},
    {168, false, 102, 53, 52, 226, 150, {0.0f, 0.4f, 0.6f}, gold, white},
    {77, true, 111, 34, 34, 250, 126, {0.0f, 0.0f, 0.8f}, pureRed, white},
    {130, true, 111, 34, 34, 250, 126, pureRed, {0.0f, 0.2f, 0.4f}, white},
    {196, true, 111, 34, 34, 250, 126, white, pureRed, {0.0f, 0.0f, 0.65f}},
};

// Three bands: vertical ones from the hoist, horizontal ones from the top.
struct tricolourRow {
    int32_t nation;
    colour bands[3];
};
// The three bands span x 0-143, 143-286 and 286-428, so the last band is one unit narrower than
// the others.
const tricolourRow verticalRows[] = {
    {4, {{0.0f, 0.2f, 0.6f}, yellow, flagRed}},
    {17, {black, yellow, {0.93f, 0.16f, 0.22f}}},
    {31, {{0.0f, 0.48f, 0.33f}, flagRed, yellow}},
    {32, {pureRed, white, pureRed}},
    {35, {{0.0f, 0.15f, 0.4f}, yellow, flagRed}},
    {42, {{0.97f, 0.5f, 0.0f}, white, {0.0f, 0.6f, 0.27f}}},
    {62, {{0.0f, 0.0f, 0.4f}, white, pureRed}},
    {70, {skyBlue, white, skyBlue}},
    {82, {{0.09f, 0.6f, 0.33f}, white, {1.0f, 0.53f, 0.24f}}},
    {84, {{0.0f, 0.57f, 0.27f}, white, {0.81f, 0.17f, 0.22f}}},
    {109, {{0.08f, 0.71f, 0.23f}, yellow, flagRed}},
    {114, {{0.0f, 0.41f, 0.28f}, white, flagRed}},
    {128, {{0.0f, 0.53f, 0.32f}, white, {0.0f, 0.53f, 0.32f}}},
    {137, {{0.85f, 0.06f, 0.14f}, white, {0.85f, 0.06f, 0.14f}}},
    {142, {{0.0f, 0.17f, 0.5f}, yellow, flagRed}},
    {153, {{0.0f, 0.52f, 0.25f}, {0.99f, 0.94f, 0.25f}, {0.89f, 0.11f, 0.14f}}},
};
// The bands run top, middle, bottom. By default they are 171-257, 86-171 and 0-86; nation 96 uses
// the default bars instead, and nation 163 uses o = 70, t = 117.
const tricolourRow horizontalRows[] = {
    {7, {skyBlue, white, skyBlue}},
    {8, {{0.85f, 0.0f, 0.07f}, {0.0f, 0.2f, 0.63f}, {0.95f, 0.66f, 0.0f}}},
    {10, {{0.93f, 0.16f, 0.22f}, white, {0.93f, 0.16f, 0.22f}}},
    {21, {{0.84f, 0.16f, 0.12f}, {0.98f, 0.89f, 0.0f}, {0.0f, 0.47f, 0.2f}}},
    {26, {white, {0.0f, 0.59f, 0.43f}, {0.84f, 0.15f, 0.07f}}},
    {43, {pureRed, white, {0.09f, 0.09f, 0.59f}}},
    {58, {{0.0f, 0.45f, 0.81f}, black, white}},
    {66, {black, pureRed, gold}},
    {67, {flagRed, yellow, {0.0f, 0.42f, 0.25f}}},
    {76, {{0.81f, 0.16f, 0.2f}, white, {0.28f, 0.44f, 0.31f}}},
    {96, {{0.62f, 0.19f, 0.23f}, white, {0.62f, 0.19f, 0.23f}}},
    {102, {{0.99f, 0.73f, 0.07f}, {0.0f, 0.42f, 0.27f}, {0.76f, 0.15f, 0.18f}}},
    {124, {{0.68f, 0.11f, 0.16f}, white, {0.13f, 0.28f, 0.55f}}},
    {136, {{0.84f, 0.16f, 0.12f}, white, royalBlue}},
    {143, {white, royalBlue, {0.84f, 0.16f, 0.12f}}},
    {154, {{0.78f, 0.21f, 0.24f}, {0.05f, 0.25f, 0.46f}, white}},
    {156, {{0.12f, 0.71f, 0.23f}, white, {0.0f, 0.45f, 0.78f}}},
    {158, {white, {0.04f, 0.31f, 0.63f}, {0.93f, 0.11f, 0.14f}}},
    {159, {white, {0.0f, 0.32f, 0.71f}, {0.93f, 0.11f, 0.14f}}},
    {163, {{0.67f, 0.08f, 0.11f}, {0.98f, 0.76f, 0.0f}, {0.67f, 0.08f, 0.11f}}},
    {190, {gold, {0.0f, 0.14f, 0.49f}, flagRed}},
};

// Two bands: the lower one, then the upper one.
struct twoBandRow {
    int32_t nation;
    colour lower, upper;
};
// With o = 129 and t = -1 the height is 2 * 129 - 1 = 257. The upper band starts at o + t = 128
// and is drawn after the lower one, so it covers the lower band's top unit.
const twoBandRow twoBandRows[] = {
    {139, {0.86f, 0.08f, 0.24f}, white},
    {183, {1.0f, 1.0f, 0.0f}, {0.0f, 0.6f, 1.0f}},
    {192, {0.0f, 0.69f, 0.31f}, white},
};

// Emblems: position of the figure's origin in flag units, scale and colour.
struct emblemRow {
    // kind chooses makeStar or makeDisc. x and y go to the emblem's position, and draw translates
    // to that point before scaling.
    int32_t nation;
    int32_t kind;
    int x, y;
    float scale;
    colour c;
};
// Only the neutral flag looks for nation 0, and only a design it chose gets that row. buildModel
// accepts no number below 1, so no real nation matches it.
const emblemRow emblemRows[] = {
    {22, symbolShape::star, 46, 188, 1.0f, white},
    {31, symbolShape::star, 156, 70, 1.7f, {1.0f, 1.0f, 0.0f}},
    {67, symbolShape::star, 156, 79, 1.4f, black},
    {153, symbolShape::star, 156, 70, 1.6f, {0.0f, 0.6f, 0.0f}},
    {7, symbolShape::disc, 211, 125, 0.5f, {1.0f, 1.0f, 0.0f}},
    {24, symbolShape::disc, 211, 125, 0.7f, {0.0f, 0.0f, 0.8f}},
    {86, symbolShape::disc, 220, 125, 1.0f, pureRed},
    {186, symbolShape::disc, 70, 185, 0.7f, {1.0f, 1.0f, 0.0f}},
    // The neutral flag's globe (every nation without a design of its own).
    {0, symbolShape::disc, 214, 128, 1.2f, {0.59f, 0.61f, 0.64f}},
};

// The standard bars: 188 + 188 + 52 = 428 wide and 2 * 102 + 53 = 257 high, the same as flagWidth
// and flagHeight.
const float defaultO = 102, defaultT = 53, defaultH = 52, defaultL = 188, defaultM = 188;
const float flagWidth = 428, flagHeight = 257;

// Nation 22's star is drawn five times down the triangle's edge.
const int bosniaStarCount = 5;
// Starting from the emblem row's (46, 188), the five stars sit at x 46, 84, 122, 160, 198 and y
// 188, 145, 102, 59, 16.
const float bosniaStarStepX = 38, bosniaStarStepY = -43;

// Convex pieces drawn as polygons (Scotland's saltire, South Africa's bands and Y) and
// triangles (South Africa's hoist), in flag units.
struct piece {
    // Only the first count of the seven point slots are used. The others stay zero and are never
    // sent.
    int count;
    float points[7][2];
    colour c;
};
const piece scotlandPieces[] = {
    {6, {{0, 0}, {48.5f, 0}, {428, 227.8f}, {428, 257}, {379.5f, 257}, {0, 29.2f}}, white},
    {6, {{0, 257}, {0, 227.8f}, {379.5f, 0}, {428, 0}, {428, 29.2f}, {48.5f, 257}}, white},
};
const colour southAfricaGreen = {0.0f, 0.48f, 0.3f};
const piece southAfricaPolygons[] = {
    {4, {{66, 257}, {428, 257}, {428, 171.5f}, {165.9f, 171.5f}}, {0.88f, 0.24f, 0.19f}},
    {4, {{66, 0}, {165.9f, 85.5f}, {428, 85.5f}, {428, 0}}, {0.0f, 0.14f, 0.58f}},
    {5, {{0, 222.8f}, {0, 257}, {39.9f, 257}, {159.5f, 154.5f}, {110.1f, 128.5f}}, southAfricaGreen},
    {5, {{0, 34.2f}, {110.1f, 128.5f}, {159.5f, 102.5f}, {39.9f, 0}, {0, 0}}, southAfricaGreen},
    {5, {{110.1f, 128.5f}, {159.5f, 154.5f}, {428, 154.5f}, {428, 102.5f}, {159.5f, 102.5f}}, southAfricaGreen},
};
const piece southAfricaTriangles[] = {
    {3, {{0, 222.8f}, {0, 34.2f}, {110.1f, 128.5f}}, southAfricaGreen},
    {3, {{0, 212}, {0, 45}, {97, 128.5f}}, {1.0f, 0.72f, 0.11f}},
    {3, {{0, 194}, {0, 63}, {76, 128.5f}}, black},
};

// Each piece gets its own glBegin/glEnd. GL_POLYGON takes one polygon per begin, and three
// vertices per piece make one triangle under GL_TRIANGLES.
void drawPieces(const piece* pieces, int count, GLenum mode)
{
    for (int i = 0; i < count; ++i) {
        glColor4f(pieces[i].c.r, pieces[i].c.g, pieces[i].c.b, 1.0f);
        glBegin(mode);
        for (int v = 0; v < pieces[i].count; ++v) glVertex3f(pieces[i].points[v][0], pieces[i].points[v][1], 0.0f);
        glEnd();
    }
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------

flagg::flagg(int32_t nation) : nation(nation)
{
    // The whole model is built once, here; nothing changes it afterwards.
    buildModel();
}

// The flag owns both emblems. Copying is deleted in the class, so each pointer is deleted once.
flagg::~flagg()
{
    delete starEmblem;
    delete discEmblem;
}

void flagg::setSize(const bars& b)
{
    // Example: the standard bars give w = 188 + 188 + 52 = 428 and hgt = 2 * 102 + 53 = 257.
    const float w = b.l + b.m + b.h, hgt = 2 * b.o + b.t;
    // Corner 2 is (w, hgt), which is where getWidth and getHeight read the size. setSize must
    // therefore run before any code that calls them; until then both return 0.
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, hgt}, {0, hgt}};
    for (int i = 0; i < 4; ++i) {
        background[i][0] = corners[i][0];
        background[i][1] = corners[i][1];
        background[i][2] = 0;
    }
}

void flagg::addQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, rgb c)
{
    // A quad past maxQuads (22) is dropped without notice. The largest model here, the bordered
    // cross, uses 15.
    if (quadCount >= maxQuads) return;
    const float v[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (int i = 0; i < 4; ++i) {
        quads[quadCount][i][0] = v[i][0];
        quads[quadCount][i][1] = v[i][1];
        quads[quadCount][i][2] = 0;
    }
    // The colour goes in the same slot as the vertices, so quads[q] and quadColours[q] always
    // belong together.
    quadColours[quadCount++] = c;
}

void flagg::addBox(float x0, float y0, float x1, float y1, rgb c)
{
    // The corners go counter-clockwise from (x0, y0), with y upwards.
    addQuad(x0, y0, x1, y0, x1, y1, x0, y1, c);
}

void flagg::buildCross(const bars& b, bool bordered, rgb fieldColour, rgb crossColour, rgb border)
{
    // Nation 55 as an example: left = 188, right = 240, low = 102, high = 155, on a 428 by 257
    // flag.
    kind = bordered ? borderedCross : cross;
    setSize(b);
    const float w = getWidth(), hgt = getHeight();
    // On a bordered cross, g is the border's thickness in flag units. The field's corner boxes
    // stop g short of each arm, and the eight border strips fill that gap.
    const float g = bordered ? 17 : 0;
    const float left = b.m, right = b.m + b.h, low = b.o, high = b.o + b.t;
    // Quads 0, 2, 4, 6 the field (0 the corner at the origin), 1, 3, 5 the cross.
    addBox(0, 0, left - g, low - g, fieldColour);
    // The horizontal arm runs the full width. The vertical arm is only its parts below and above
    // it, so the arms never overlap.
    addBox(0, low, w, high, crossColour);
    addBox(right + g, 0, w, low - g, fieldColour);
    addBox(left, 0, right, low, crossColour);
    addBox(0, high + g, left - g, hgt, fieldColour);
    addBox(left, high, right, hgt, crossColour);
    addBox(right + g, high + g, w, hgt, fieldColour);
    if (!bordered) return;
    // Quads 7-14: the border along both sides of each arm.
    addBox(0, low - g, left, low, border);
    addBox(right, low - g, w, low, border);
    addBox(0, high, left, high + g, border);
    addBox(right, high, w, high + g, border);
    addBox(left - g, 0, left, low - g, border);
    addBox(right, 0, right + g, low - g, border);
    addBox(left - g, high + g, left, hgt, border);
    addBox(right, high + g, right + g, hgt, border);
}

void flagg::buildStripes(int count, const rgb* colours, int colourCount, int canton, float cantonW, rgb cantonColour)
{
    kind = striped;
    stripeCount = count;
    cantonStripes = canton;
    cantonWidth = cantonW;
    setSize({defaultO, defaultT, defaultH, defaultL, defaultM});
    // Example: four stripes on 257 units gives 64.25 each, and stripe 0 covers y 192.75-257.
    const float w = getWidth(), hgt = getHeight(), stripe = hgt / float(count);
    // From the top stripe down; the colours repeat.
    for (int i = 0; i < count; ++i)
        addBox(0, hgt - stripe * float(i + 1), w, hgt - stripe * float(i), colours[i % colourCount]);
    // The canton starts at the top left and is canton stripes tall and cantonW wide. It is added
    // after the stripes, so it is drawn over them.
    if (canton > 0) addBox(0, hgt - stripe * float(canton), cantonW, hgt, cantonColour);
}

void flagg::makeStar(int x, int y, float scale, rgb c)
{
    starEmblem = new symbolShape(symbolShape::star);
    starEmblem->setPosition(x, y);
    starEmblem->setScale(scale);
    starEmblem->setColour(c.r, c.g, c.b);
}

void flagg::makeDisc(int x, int y, float scale, rgb c)
{
    discEmblem = new symbolShape(symbolShape::disc);
    discEmblem->setPosition(x, y);
    discEmblem->setScale(scale);
    discEmblem->setColour(c.r, c.g, c.b);
}

void flagg::buildModel()
{
    // A number outside 1-198 returns here. noModel stays true, the kind stays noDesign, the size
    // stays 0 by 0 and no emblem is made, so draw does nothing.
    if (nation < 1 || nation > 198) return;
    noModel = false;
    const bars standard = {defaultO, defaultT, defaultH, defaultL, defaultM};
    auto asRgb = [](const colour& c) { return rgb{c.r, c.g, c.b}; };
    // designed stays false only when no table row matches, and then the switch below picks the
    // design.
    bool designed = false;

    for (const crossRow& row : crossRows)
        if (row.nation == nation) {
            buildCross({row.o, row.t, row.h, row.l, row.m}, row.bordered, asRgb(row.field), asRgb(row.cross),
                       asRgb(row.border));
            designed = true;
        }
    for (const tricolourRow& row : verticalRows)
        if (row.nation == nation) {
            kind = verticalTricolour;
            setSize(standard);
            const float edges[4] = {0, 143, 286, flagWidth};
            for (int i = 0; i < 3; ++i) addBox(edges[i], 0, edges[i + 1], flagHeight, asRgb(row.bands[i]));
            designed = true;
        }
    for (const tricolourRow& row : horizontalRows)
        if (row.nation == nation) {
            kind = horizontalTricolour;
            bars b = {86, 85, defaultH, defaultL, defaultM};
            if (nation == 96) b = standard;
            if (nation == 163) b.o = 70, b.t = 117;
            setSize(b);
            const float w = getWidth(), hgt = getHeight();
            addBox(0, b.o + b.t, w, hgt, asRgb(row.bands[0]));
            addBox(0, b.o, w, b.o + b.t, asRgb(row.bands[1]));
            addBox(0, 0, w, b.o, asRgb(row.bands[2]));
            designed = true;
        }
    for (const twoBandRow& row : twoBandRows)
        if (row.nation == nation) {
            kind = twoBands;
            // The negative thickness gives a height of exactly 257 from an o of 129 (see the table
            // above).
            const bars b = {129, -1, defaultH, defaultL, defaultM};
            setSize(b);
            addBox(0, 0, getWidth(), b.o, asRgb(row.lower));
            addBox(0, b.o + b.t, getWidth(), getHeight(), asRgb(row.upper));
            designed = true;
        }

    // The standard size is set first. Cases that need another size, like 140, call setSize again
    // before adding quads.
    if (!designed) {
        setSize(standard);
        const float w = flagWidth, hgt = flagHeight;
        switch (nation) {
        case 38:
        case 52: {
            // The upper half yellow, then blue and red.
            const rgb bands[4] = {{1.0f, 0.87f, 0.0f}, {1.0f, 0.87f, 0.0f}, {0.02f, 0.24f, 0.58f}, {0.93f, 0.11f, 0.14f}};
            // Four stripes with four colours. Bands 0 and 1 are the same yellow, which makes the
            // upper half.
            buildStripes(4, bands, 4, 0, 0, rgb{});
            break;
        }
        case 68: {
            const rgb blue = {0.05f, 0.37f, 0.69f};
            const rgb bands[2] = {blue, asRgb(white)};
            // stripe is 257 / 9, about 28.56. The canton is five stripes square, and the cross
            // bars sit in its third row and third column.
            const float stripe = hgt / 9;
            buildStripes(9, bands, 2, 5, 5 * stripe, blue);
            // The canton's white cross, one stripe wide.
            addBox(0, hgt - 3 * stripe, 5 * stripe, hgt - 2 * stripe, asRgb(white));
            addBox(2 * stripe, hgt - 5 * stripe, 3 * stripe, hgt, asRgb(white));
            break;
        }
        case 185: {
            const rgb bands[2] = {{0.7f, 0.13f, 0.2f}, asRgb(white)};
            // 13 stripes with a canton 7 stripes tall and round(428 * 0.4) = round(171.2) = 171
            // wide.
            buildStripes(13, bands, 2, 7, std::round(w * 0.4f), asRgb(navy));
            break;
        }
        case 186: {
            const rgb bands[2] = {asRgb(white), {0.0f, 0.22f, 0.66f}};
            // Nine stripes with a canton 5 stripes tall and round(257 * 5 / 9), about
            // round(142.78) = 143 wide.
            buildStripes(9, bands, 2, 5, std::round(hgt * 5 / 9), asRgb(white));
            break;
        }
        case 2:
            kind = plainField;
            field = {0.87f, 0.12f, 0.07f};
            // A stylised black eagle: body, wings and heads.
            addQuad(214, 55, 240, 130, 214, 205, 188, 130, asRgb(black));
            addQuad(205, 160, 125, 215, 105, 165, 200, 112, asRgb(black));
            addQuad(223, 160, 303, 215, 323, 165, 228, 112, asRgb(black));
            addQuad(208, 196, 190, 238, 172, 230, 196, 186, asRgb(black));
            addQuad(220, 196, 238, 238, 256, 230, 232, 186, asRgb(black));
            break;
        case 24:
            kind = plainField;
            field = {0.0f, 0.4f, 0.0f};
            // A lozenge centred on the flag, 348 units wide and 203 tall.
            addQuad(40, 128.5f, 214, 27, 388, 128.5f, 214, 230, {1.0f, 1.0f, 0.0f});
            break;
        case 86:
            kind = plainField;
            field = asRgb(white);
            break;
        case 169:
            kind = plainField;
            field = asRgb(pureRed);
            // The two bars are each 52 wide and cross at (214, 128.5), the flag's centre.
            addBox(188, 48, 240, 209, asRgb(white));
            addBox(134, 102.5f, 294, 154.5f, asRgb(white));
            break;
        case 22:
            kind = bosnia;
            field = {0.0f, 0.0f, 0.6f};
            // The last two points are the same, so this quad draws a triangle from the top edge
            // down to (321, 0).
            addQuad(94, 257, 321, 257, 321, 0, 321, 0, asRgb(gold));
            break;
        case 37: {
            kind = china;
            field = asRgb(pureRed);
            const rgb star = {1.0f, 0.87f, 0.0f};
            // A five-pointed star of five kites, and four small lozenges round it.
            const float cx = 72, cy = 185, outer = 46, inner = 18, toRadians = 3.14159265f / 180.0f;
            for (int k = 0; k < 5; ++k) {
                // Kite k points at 90 + 72k degrees, so k = 0 has its tip at (72, 231). Its sides
                // lie 36 degrees either side at radius 18, the first at about (82.6, 199.6).
                const float tip = (90.0f + 72.0f * float(k)) * toRadians, side = 36.0f * toRadians;
                addQuad(cx, cy, cx + inner * std::cos(tip - side), cy + inner * std::sin(tip - side),
                        cx + outer * std::cos(tip), cy + outer * std::sin(tip), cx + inner * std::cos(tip + side),
                        cy + inner * std::sin(tip + side), star);
            }
            const float small[4][2] = {{143, 231}, {171, 203}, {171, 164}, {143, 136}};
            for (const auto& s : small)
                addQuad(s[0], s[1] - 12, s[0] + 10, s[1], s[0], s[1] + 12, s[0] - 10, s[1], star);
            break;
        }
        case 46:
            kind = czechia;
            addBox(0, hgt / 2, w, hgt, asRgb(white));
            addBox(0, 0, w, hgt / 2, {0.84f, 0.07f, 0.15f});
            // A triangle (the last two points are the same) from the hoist edge to the flag's
            // centre, drawn over both halves.
            addQuad(0, 0, w / 2, hgt / 2, 0, hgt, 0, hgt, {0.07f, 0.25f, 0.49f});
            break;
        case 140: {
            kind = portugal;
            // l = 0 and h = 257 give 171 + 257 + 0 = 428 by 2 * 102 + 53 = 257. The two boxes
            // split the flag at x = 171.
            const bars b = {102, defaultT, 257, 0, 171};
            setSize(b);
            addBox(0, 0, b.m, getHeight(), {0.0f, 0.4f, 0.0f});
            addBox(b.m, 0, b.m + b.h, getHeight(), asRgb(pureRed));
            break;
        }
        case 152:
            kind = scotland;
            field = {0.0f, 0.37f, 0.72f};
            break;
        case 162:
            kind = southAfrica;
            field = asRgb(white);
            break;
        default:
            // Any nation still undesigned is looked up by the text nationText(nation, 2). Its
            // triangles stay in the built-in table and are not copied.
            if (const flagTableDesign* d = findTableDesign(nationText(nation, 2))) {
                kind = smallFlagDesign;
                triangles = flagTriangles + d->first;
                triangleCount = d->count;
                break;
            }
            // A nation without any design: a plain grey flag with a globe, like the small flag
            // that stands for nations without one of their own.
            kind = neutral;
            field = {0.84f, 0.85f, 0.87f};
            // The bars are drawn in the field's own colour. Drawn after the globe disc, they cross
            // it at (214, 128), the disc's origin.
            addBox(130, 125, 298, 131, field);
            addBox(211, 44, 217, 212, field);
            break;
        }
    }

    // The neutral flag takes the row for nation 0. Every other kind takes its own nation's rows,
    // if it has any.
    const int32_t emblemNation = kind == neutral ? 0 : nation;
    for (const emblemRow& row : emblemRows) {
        if (row.nation != emblemNation) continue;
        if (row.kind == symbolShape::star)
            makeStar(row.x, row.y, row.scale, asRgb(row.c));
        else
            makeDisc(row.x, row.y, row.scale, asRgb(row.c));
    }
}

// ---- Drawing --------------------------------------------------------------------------------

void flagg::fillBackground() const
{
    // The field covers the four corners that setSize set, so it is always the flag's full size.
    glColor4f(field.r, field.g, field.b, 1.0f);
    glBegin(GL_QUADS);
    for (const auto& v : background) glVertex3fv(v);
    glEnd();
}

void flagg::draw(int pass)
{
    // Flags outside 1-198 return here, before any GL call.
    if (noModel) return;
    firstPass = pass == firstPart;

    // These kinds have no quads that cover the whole flag, so they need the field. Bosnia and
    // China fill it in both passes; the four listed here fill it only in the first part.
    const bool fieldFirstPassOnly = kind == plainField || kind == scotland || kind == southAfrica || kind == neutral;
    if ((fieldFirstPassOnly && firstPass) || kind == bosnia || kind == china) fillBackground();

    // The neutral flag's lines lie on its globe: drawn after the disc.
    const int underEmblems = kind == neutral ? 0 : quadCount;
    // All the quads in the range go into one GL_QUADS block, each with its own colour. An empty
    // range makes no GL call.
    auto drawQuads = [this](int from, int to) {
        if (from >= to) return;
        glBegin(GL_QUADS);
        for (int q = from; q < to; ++q) {
            glColor4f(quadColours[q].r, quadColours[q].g, quadColours[q].b, 1.0f);
            for (const auto& v : quads[q]) glVertex3fv(v);
        }
        glEnd();
    };
    // Quads come before the emblems, so a star or disc lies on top of them. The neutral flag is
    // the exception, since underEmblems is 0 for it.
    drawQuads(0, underEmblems);
    if (triangleCount > 0) {
        glBegin(GL_TRIANGLES);
        for (int t = 0; t < triangleCount; ++t) {
            const flagTriangle& tri = triangles[t];
            // Triangle colours are stored as 0-255 and scaled to 0-1 here.
            glColor4f(tri.r / 255.0f, tri.g / 255.0f, tri.b / 255.0f, 1.0f);
            for (int v = 0; v < 3; ++v) glVertex3f(tri.points[2 * v], tri.points[2 * v + 1], 0.0f);
        }
        glEnd();
    }
    if (kind == scotland) drawPieces(scotlandPieces, 2, GL_POLYGON);
    if (kind == southAfrica) {
        drawPieces(southAfricaPolygons, int(sizeof southAfricaPolygons / sizeof southAfricaPolygons[0]), GL_POLYGON);
        drawPieces(southAfricaTriangles, int(sizeof southAfricaTriangles / sizeof southAfricaTriangles[0]),
                   GL_TRIANGLES);
    }

    if (starEmblem) {
        // Only the Bosnia kind repeats the star. For the others i is always 0, so the step values
        // add nothing.
        const int copies = kind == bosnia ? bosniaStarCount : 1;
        for (int i = 0; i < copies; ++i) {
            glPushMatrix();
            // glPushMatrix/glPopMatrix keep each copy's translation and scale from reaching the
            // next copy or the caller.
            glTranslatef(float(starEmblem->getX()) + bosniaStarStepX * float(i),
                         float(starEmblem->getY()) + bosniaStarStepY * float(i), 0.0f);
            glScalef(starEmblem->getScale(), starEmblem->getScale(), starEmblem->getScale());
            starEmblem->draw(pass);
            glPopMatrix();
        }
    }
    if (discEmblem) {
        glPushMatrix();
        glTranslatef(float(discEmblem->getX()), float(discEmblem->getY()), 0.0f);
        const float s = discEmblem->getScale();
        // A scale of exactly 1 changes nothing, so the glScalef call is skipped for it.
        if (s != 1.0f) glScalef(s, s, s);
        discEmblem->draw(pass);
        glPopMatrix();
    }
    // For the neutral flag this draws every quad, after the disc. For the others the range is
    // empty.
    drawQuads(underEmblems, quadCount);

    // The outline is white, and this colour remains the current colour after draw returns.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    // The outline has the size from setSize: the flag's full width and height, starting at the
    // origin.
    addRectOutline(0.0f, 0.0f, getWidth(), getHeight());
    glEnd();
}
