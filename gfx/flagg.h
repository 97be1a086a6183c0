#pragma once
// A large national flag drawn as vector figures: coloured quads in flag units (y upwards, a
// flag is about 428 x 257 units), an optional background field, up to two emblems (a star and
// a disc) and a white outline. The caller translates and scales the model-view matrix (the
// pages scale by 0.2) and draws the first part in drawPass::flag and the smoothed part in
// drawPass::smoothFlag, with polygon smoothing: a background field is filled only in the first.
//
// Nations 1-198 all have a model: the designs drawn here, and for every other nation the design
// of its small flag, cut into triangles when the program is built (the small-flag table of the
// asset generator), so that both sizes agree. A number outside the nation table has no model and
// draws nothing.
#include <cstdint>

class symbolShape;
struct flagTriangle;

class flagg {
public:
    static constexpr int maxQuads = 22;

    explicit flagg(int32_t nation);
    ~flagg();
    flagg(const flagg&) = delete;
    flagg& operator=(const flagg&) = delete;

    // The part to draw; see above.
    static constexpr int firstPart = 1;
    static constexpr int smoothedPart = 2;
    void draw(int pass);

    int32_t getNation() const { return nation; }
    bool hasModel() const { return !noModel; }
    // The flag's size in flag units.
    float getWidth() const { return background[2][0]; }
    float getHeight() const { return background[2][1]; }
    int getQuadCount() const { return quadCount; }
    const symbolShape* getStar() const { return starEmblem; }
    const symbolShape* getDisc() const { return discEmblem; }

    // The flag families; exposed for tests and for pages that lay a flag out.
    enum design {
        noDesign, cross, borderedCross, verticalTricolour, horizontalTricolour, twoBands, striped, plainField,
        bosnia, china, czechia, portugal, scotland, southAfrica, smallFlagDesign, neutral
    };
    design getDesign() const { return kind; }
    // The triangles of a small-flag design; 0 for the other designs.
    int getTriangleCount() const { return triangleCount; }

private:
    struct rgb {
        float r, g, b;
    };
    // The geometry of a flag model: the horizontal bar's lower edge o and thickness t, the
    // vertical bar's left edge m and width h, and the width l to its right.
    struct bars {
        float o, t, h, l, m;
    };

    void setSize(const bars& b);
    void addQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, rgb colour);
    void addBox(float x0, float y0, float x1, float y1, rgb colour);
    void buildCross(const bars& b, bool bordered, rgb field, rgb crossColour, rgb border);
    void buildStripes(int count, const rgb* colours, int colourCount, int cantonStripes, float cantonWidth,
                      rgb canton);
    void buildModel();
    void makeStar(int x, int y, float scale, rgb colour);
    void makeDisc(int x, int y, float scale, rgb colour);
    void fillBackground() const;

    int32_t nation;
    float quads[maxQuads][4][3] = {};
    rgb quadColours[maxQuads] = {};
    int quadCount = 0;
    float background[4][3] = {};
    bool noModel = true;
    symbolShape* starEmblem = nullptr;
    symbolShape* discEmblem = nullptr;
    design kind = noDesign;
    rgb field = {1.0f, 1.0f, 1.0f};
    // Striped designs: the stripe count, and how many stripes the canton spans and its width.
    int stripeCount = 0;
    int cantonStripes = 0;
    float cantonWidth = 0.0f;
    bool firstPass = false;
    // smallFlagDesign: the nation's triangles in the built-in table, drawn in order.
    const flagTriangle* triangles = nullptr;
    int triangleCount = 0;
};
