// The kit texture builder: template choice, working colours, the recolouring of small hand-made
// templates (keys, shading, alpha, clamping, the shorts' blended run, the edge step up to the
// image's last pixel), damaged template files, and the generated templates drawn as kits.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawingPage.h"
#include "gfx/fonts.h"
#include "gfx/gfkDrakt.h"
#include "gfx/textures.h"
#include "harness/harness.h"
#include "model/lag.h"
#include "model/recordReader.h"

namespace {

struct rgb {
    uint8_t r, g, b;
};

// A kit record as the clubs file holds it: pattern, seven colour slots, three option bytes.
// Slot 0 is the kit's primary colour, 1 the shorts', 3 the secondary.
std::unique_ptr<drakt> makeKit(int pattern, rgb primary, rgb secondary, rgb shorts)
{
    std::vector<uint8_t> bytes(25, 0);
    bytes[0] = uint8_t(pattern);
    auto put = [&bytes](int slot, rgb c) {
        bytes[1 + 3 * slot] = c.r;
        bytes[2 + 3 * slot] = c.g;
        bytes[3 + 3 * slot] = c.b;
    };
    put(0, primary);
    put(1, shorts);
    put(3, secondary);
    put(2, {1, 2, 3});  // slots that play no part
    put(6, {4, 5, 6});
    auto kit = std::make_unique<drakt>();
    recordReader in(bytes.data(), bytes.size());
    EXPECT_TRUE(kit->read(in));
    return kit;
}

std::vector<uint8_t> textureImageOf(const gfkDrakt& kit)
{
    std::vector<uint8_t> image(size_t(gfkDrakt::pixelCount) * 4, 0xCD);
    glBindTexture(GL_TEXTURE_2D, kit.getTexture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    return image;
}

const uint8_t* at(const std::vector<uint8_t>& image, int x, int y) { return &image[(size_t(y) * 128 + x) * 4]; }

void expectPixel(const std::vector<uint8_t>& image, int x, int y, int r, int g, int b, int a)
{
    const uint8_t* p = at(image, x, y);
    EXPECT_EQ(int(p[0]), r) << "pixel " << x << "," << y;
    EXPECT_EQ(int(p[1]), g) << "pixel " << x << "," << y;
    EXPECT_EQ(int(p[2]), b) << "pixel " << x << "," << y;
    EXPECT_EQ(int(p[3]), a) << "pixel " << x << "," << y;
}

// A hand-made template: fully transparent except the pixels set.
struct tinyTemplate {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(gfkDrakt::pixelCount) * 4, 0);
    void set(int x, int y, rgb c, uint8_t a = 255)
    {
        uint8_t* p = &rgba[(size_t(y) * 128 + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = a;
    }
    // The sprite-file form with no leading transparent pixels counted.
    std::vector<uint8_t> fileBytes() const
    {
        std::vector<uint8_t> out = {0, 0};
        out.insert(out.end(), rgba.begin(), rgba.end());
        return out;
    }
};

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The builder reads its templates from the working folder; a test gives it a folder of its own
// and the asset folder is the working folder again afterwards.
class templateFolder {
public:
    explicit templateFolder(const std::string& name) : dir(harness::scratchDir(name))
    {
        harness::openWindow();
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~templateFolder() { EXPECT_EQ(chdir(harness::assetDir().c_str()), 0); }
    void write(const std::string& file, const std::vector<uint8_t>& bytes) { writeFile(dir + "/" + file, bytes); }

private:
    std::string dir;
};

const rgb primaryKey = {220, 38, 38};
const rgb secondaryKey = {2, 40, 110};
const rgb shortsGrey = {50, 50, 50};
const rgb outline = {8, 8, 8};
const rgb runKey = {90, 14, 20};
// No colour is dominant in this primary; the secondary is dominant in red alone.
const rgb clubPrimary = {100, 150, 250};
const rgb clubSecondary = {255, 0, 0};
const rgb clubShorts = {80, 80, 80};

TEST(gfkDrakt, patternCodesChooseTheirTemplates)
{
    harness::openWindow();
    const struct {
        int pattern, templateNumber;
    } cases[] = {{0, 1},   {1, 1},   {13, 1},  {200, 1}, {255, 1}, {3, 2},   {16, 2},  {2, 3},  {36, 3},
                 {6, 4},   {14, 4},  {15, 5},  {21, 6},  {5, 7},   {8, 8},   {9, 9},   {28, 10}, {33, 10},
                 {20, 11}, {4, 12},  {10, 13}, {32, 13}, {11, 14}, {35, 14}, {23, 15}, {37, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        gfkDrakt kit(makeKit(c.pattern, {200, 10, 10}, {10, 10, 200}, {0, 0, 0}).get(), false, false);
        EXPECT_EQ(kit.getTemplateNumber(), c.templateNumber);
        EXPECT_EQ(kit.getLoadedTemplate(), c.templateNumber);
    }
    // Main colours that are equal once dark ones are lifted show no pattern.
    gfkDrakt same(makeKit(3, {10, 10, 10}, {60, 60, 60}, {0, 0, 0}).get(), false, false);
    EXPECT_EQ(same.getTemplateNumber(), 1);
    gfkDrakt noKit(nullptr, false, false);
    EXPECT_EQ(noKit.getTemplateNumber(), 1);
}

TEST(gfkDrakt, workingColoursTakeTheirSlotsFlagsAndDarkLift)
{
    harness::openWindow();
    const struct {
        rgb in;
        int r, g, b;
        bool dominant[3];
    } cases[] = {
        {{255, 0, 0}, 255, 0, 0, {true, false, false}},    {{0, 200, 50}, 0, 200, 50, {false, true, false}},
        {{200, 200, 200}, 200, 200, 200, {true, true, true}}, {{90, 90, 200}, 90, 90, 200, {false, false, false}},
        {{20, 30, 40}, 70, 80, 90, {false, false, false}},  {{49, 49, 50}, 49, 49, 50, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.r) + "," + std::to_string(c.in.g) + "," + std::to_string(c.in.b));
        gfkDrakt kit(makeKit(1, c.in, {1, 1, 1}, {2, 2, 2}).get(), false, false);
        const gfkDrakt::kitColour& p = kit.getPrimary();
        EXPECT_EQ(p.r, c.r);
        EXPECT_EQ(p.g, c.g);
        EXPECT_EQ(p.b, c.b);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.dominant[i], c.dominant[i]) << i;
    }
    gfkDrakt kit(makeKit(1, {1, 2, 3}, {200, 100, 50}, {70, 60, 55}).get(), false, false);
    EXPECT_EQ(kit.getSecondary().r, 200);
    EXPECT_EQ(kit.getSecondary().b, 50);
    EXPECT_EQ(kit.getTertiary().g, 60);
}

TEST(gfkDrakt, templateKeysBecomeTheClubColoursKeepingShadeAndAlpha)
{
    templateFolder folder("kitKeys");
    tinyTemplate t;
    t.set(10, 20, primaryKey);
    t.set(20, 20, {230, 48, 48}, 128);   // shaded lighter, half transparent
    t.set(30, 20, secondaryKey);
    t.set(40, 20, secondaryKey, 0);      // a key colour under full transparency
    t.set(50, 20, {2, 25, 76});          // darker secondary: green falls below 0
    t.set(60, 20, outline);
    t.set(10, 100, shortsGrey);
    t.set(20, 100, {40, 40, 40});
    t.set(10, 50, shortsGrey);           // grey above the shorts is no key there
    folder.write("qvga.dat", t.fileBytes());

    gfkDrakt kit(makeKit(1, clubPrimary, clubSecondary, clubShorts).get(), false, false);
    ASSERT_EQ(kit.getLoadedTemplate(), 1);
    const std::vector<uint8_t> image = textureImageOf(kit);
    expectPixel(image, 10, 20, 100, 150, 250, 255);
    expectPixel(image, 20, 20, 110, 160, 255, 128);  // blue clamped at 255
    expectPixel(image, 30, 20, 233, 0, 0, 255);      // red dominant: from the template's blue
    expectPixel(image, 40, 20, 233, 0, 0, 0);
    expectPixel(image, 50, 20, 199, 0, 0, 255);
    expectPixel(image, 60, 20, 8, 8, 8, 255);
    expectPixel(image, 10, 100, 80, 80, 80, 255);
    expectPixel(image, 20, 100, 70, 70, 70, 255);
    expectPixel(image, 10, 50, 50, 50, 50, 255);
    // Row 0 is coloured with the primary formulas whatever it holds, and stays transparent.
    expectPixel(image, 0, 0, 62, 112, 212, 0);
    expectPixel(image, 127, 0, 62, 112, 212, 0);
    expectPixel(image, 0, 1, 0, 0, 0, 0);
}

TEST(gfkDrakt, templatesTwoAndFiveKeepTheirOutlineBlue)
{
    templateFolder folder("kitOutlineBlue");
    tinyTemplate t;
    t.set(10, 20, {16, 33, 89});
    t.set(20, 5, {190, 142, 154});  // a collar tone that template 2 counts as secondary
    for (const char* file : {"qvga.dat", "qvgb.dat", "qvge.dat"}) folder.write(file, t.fileBytes());
    const struct {
        int pattern;
        bool outlineKept;
    } cases[] = {{1, false}, {3, true}, {15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        gfkDrakt kit(makeKit(c.pattern, clubPrimary, clubSecondary, clubShorts).get(), false, false);
        const std::vector<uint8_t> image = textureImageOf(kit);
        if (c.outlineKept)
            expectPixel(image, 10, 20, 16, 33, 89, 255);
        else
            expectPixel(image, 10, 20, 89 + 255 - 132, 0, 0, 255);
        if (c.pattern == 3) expectPixel(image, 20, 5, 255, 102, 102, 255);
        if (c.pattern == 1) expectPixel(image, 20, 5, 142 + 100 - 38, 142 + 150 - 38, 255, 255);
    }
}

TEST(gfkDrakt, borderPixelsBlendBetweenTheirNeighbours)
{
    templateFolder folder("kitEdges");
    tinyTemplate t;
    // Primary | border | secondary: the border pixel lies halfway in red.
    t.set(10, 30, primaryKey);
    t.set(11, 30, {111, 39, 74});
    t.set(12, 30, secondaryKey);
    // The same, but the border's green lies below both neighbours': it takes the finished
    // pixel before it.
    t.set(10, 31, primaryKey);
    t.set(11, 31, {111, 30, 74});
    t.set(12, 31, secondaryKey);
    // Edge tones with no coloured neighbour: one becomes secondary, one copies its left pixel.
    t.set(20, 32, primaryKey);
    t.set(22, 32, {41, 82, 136});
    t.set(23, 32, {30, 73, 97});
    folder.write("qvga.dat", t.fileBytes());

    gfkDrakt kit(makeKit(1, clubPrimary, clubSecondary, clubShorts).get(), false, false);
    const std::vector<uint8_t> image = textureImageOf(kit);
    expectPixel(image, 11, 30, 166, 75, 125, 255);
    expectPixel(image, 11, 31, 100, 150, 250, 255);
    expectPixel(image, 22, 32, 255, 42, 42, 255);
    expectPixel(image, 23, 32, 255, 42, 42, 255);
}

TEST(gfkDrakt, shortsRunBlendsHalfAndHalfUntilTheFirstTransparentPixel)
{
    templateFolder folder("kitRun");
    tinyTemplate t;
    for (int x = 10; x <= 20; ++x) {
        t.set(x, 89, primaryKey);
        t.set(x, 91, shortsGrey);
    }
    t.set(10, 90, shortsGrey);  // the run key two pixels on starts the run here
    t.set(11, 90, shortsGrey);
    t.set(12, 90, runKey);
    t.set(13, 90, primaryKey);
    t.set(14, 90, outline);
    // 15 is transparent: the run ends, and none starts again.
    t.set(16, 90, runKey);
    t.set(17, 90, shortsGrey);
    folder.write("qvga.dat", t.fileBytes());

    gfkDrakt kit(makeKit(1, clubPrimary, clubSecondary, clubShorts).get(), false, false);
    const std::vector<uint8_t> image = textureImageOf(kit);
    // Half the finished primary above, half the shorts colour of the grey below.
    for (int x : {10, 11, 12, 13, 14}) expectPixel(image, x, 90, 90, 115, 165, 255);
    expectPixel(image, 15, 90, 0, 0, 0, 0);
    expectPixel(image, 16, 90, 90, 14, 20, 255);
    expectPixel(image, 17, 90, 80, 80, 80, 255);
}

TEST(gfkDrakt, edgeStepAtTheImageEndReadsNothingOutside)
{
    templateFolder folder("kitImageEnd");
    // A run in the last row: there is no pixel below to blend towards, the pixel itself stands in.
    tinyTemplate run;
    for (int x = 96; x < 128; ++x) run.set(x, 126, primaryKey);
    run.set(100, 127, {150, 40, 60});  // reddish border under a primary key
    run.set(120, 127, runKey);
    for (int x = 121; x < 128; ++x) run.set(x, 127, shortsGrey);
    folder.write("qvga.dat", run.fileBytes());
    // The last two pixels look right past the end.
    tinyTemplate end;
    end.set(125, 127, primaryKey);
    end.set(126, 127, outline);
    end.set(127, 127, outline);
    folder.write("qvgb.dat", end.fileBytes());

    gfkDrakt kitRun(makeKit(1, clubPrimary, clubSecondary, clubShorts).get(), false, false);
    std::vector<uint8_t> image = textureImageOf(kitRun);
    expectPixel(image, 100, 127, 102, 152, 255, 255);
    expectPixel(image, 120, 127, 110, 97, 150, 255);
    for (int x = 121; x < 128; ++x) expectPixel(image, x, 127, 90, 115, 165, 255);

    gfkDrakt kitEnd(makeKit(3, clubPrimary, clubSecondary, clubShorts).get(), false, false);
    ASSERT_EQ(kitEnd.getLoadedTemplate(), 2);
    image = textureImageOf(kitEnd);
    expectPixel(image, 125, 127, 100, 150, 250, 255);
    expectPixel(image, 126, 127, 8, 8, 8, 255);
    expectPixel(image, 127, 127, 8, 8, 8, 255);
}

TEST(gfkDrakt, damagedTemplateFilesGiveThePlainKitOrNothing)
{
    templateFolder folder("kitDamaged");
    tinyTemplate plain;
    plain.set(10, 20, primaryKey);
    const std::vector<uint8_t> good = plain.fileBytes();
    auto withCount = [&good](int16_t count, size_t keep) {
        std::vector<uint8_t> b(good.begin(), good.begin() + std::min(keep + 2, good.size()));
        b[0] = uint8_t(count & 0xFF);
        b[1] = uint8_t(uint16_t(count) >> 8);
        return b;
    };
    std::vector<uint8_t> longer = good;
    longer.insert(longer.end(), 10, 0x55);
    const struct {
        const char* name;
        bool present;
        std::vector<uint8_t> bytes;
    } damage[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"short", true, withCount(0, 1000)},
        {"count past the image", true, withCount(20000, 64)},
        {"negative count", true, withCount(-5, good.size())},
        {"over-long", true, longer},
    };
    for (const auto& d : damage) {
        SCOPED_TRACE(d.name);
        std::remove("qvgb.dat");
        if (d.present) folder.write("qvgb.dat", d.bytes);
        folder.write("qvga.dat", good);
        gfkDrakt fallback(makeKit(3, clubPrimary, clubSecondary, clubShorts).get(), false, false);
        EXPECT_EQ(fallback.getTemplateNumber(), 2);
        EXPECT_EQ(fallback.getLoadedTemplate(), 1);
        expectPixel(textureImageOf(fallback), 10, 20, 100, 150, 250, 255);

        // With the plain template damaged the same way too, the kit is empty but drawable.
        std::remove("qvga.dat");
        if (d.present) folder.write("qvga.dat", d.bytes);
        gfkDrakt none(makeKit(3, clubPrimary, clubSecondary, clubShorts).get(), false, true);
        EXPECT_EQ(none.getLoadedTemplate(), 0);
        const std::vector<uint8_t> image = textureImageOf(none);
        EXPECT_EQ(image, std::vector<uint8_t>(image.size(), 0));
        drawFrameWith([&none](int pass, int h) {
            if (pass == drawPass::baseSprites) none.draw(0.5f, 100, h - 100);
        });
    }
}

// ---- The generated templates ------------------------------------------------------------------

// A pattern code of each template 1-15.
const int patternOfTemplate[gfkDrakt::templateCount] = {1, 3, 2, 6, 15, 21, 5, 8, 9, 28, 20, 4, 10, 11, 23};

int distance(const uint8_t* p, const gfkDrakt::kitColour& c)
{
    return std::max({std::abs(p[0] - c.r), std::abs(p[1] - c.g), std::abs(p[2] - c.b)});
}

TEST(gfkDrakt, everyTemplateGivesAKitInTheClubColours)
{
    harness::openWindow();
    std::set<std::vector<uint8_t>> seen;
    for (int t = 1; t <= gfkDrakt::templateCount; ++t) {
        SCOPED_TRACE(t);
        gfkDrakt kit(makeKit(patternOfTemplate[t - 1], {30, 160, 60}, {250, 220, 0}, {240, 240, 240}).get(), false,
                     false);
        ASSERT_EQ(kit.getLoadedTemplate(), t);
        const std::vector<uint8_t> image = textureImageOf(kit);
        textureImage templ = readSpriteFile(gfkDrakt::templateFileName(t));
        int primary = 0, secondary = 0, shorts = 0, outlines = 0, keysLeft = 0;
        for (int p = 0; p < gfkDrakt::pixelCount; ++p) {
            const uint8_t* c = &image[size_t(p) * 4];
            ASSERT_EQ(c[3], templ.pixels[size_t(p) * 4 + 3]) << p;  // alpha is the template's
            if (c[3] == 0) continue;
            primary += distance(c, kit.getPrimary()) <= 30 && p < 10240;
            secondary += distance(c, kit.getSecondary()) <= 60;
            shorts += distance(c, kit.getTertiary()) <= 30 && p > 10240;
            outlines += c[0] == 8 && c[1] == 8 && c[2] == 8;
            keysLeft += gfkDrakt::isPrimaryKey(c[0], c[1], c[2]) || kit.isSecondaryKey(c[0], c[1], c[2]);
        }
        EXPECT_GT(primary, 600);
        EXPECT_GT(secondary, 150);
        EXPECT_GT(shorts, 300);
        EXPECT_GT(outlines, 200);
        EXPECT_EQ(keysLeft, 0);
        seen.insert(image);
    }
    EXPECT_EQ(seen.size(), size_t(gfkDrakt::templateCount));
}

TEST(gfkDrakt, equalAndBlackColoursStayLegible)
{
    harness::openWindow();
    // All black: lifted clear of the dark outline; the plain template whatever the pattern.
    gfkDrakt kit(makeKit(3, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}).get(), false, false);
    EXPECT_EQ(kit.getTemplateNumber(), 1);
    const std::vector<uint8_t> image = textureImageOf(kit);
    const uint8_t* chest = at(image, 64, 40);
    const uint8_t* shorts = at(image, 50, 95);
    EXPECT_GE(chest[0], 40);
    EXPECT_GE(shorts[0], 40);
    int outlines = 0;
    for (int p = 0; p < gfkDrakt::pixelCount; ++p) {
        const uint8_t* c = &image[size_t(p) * 4];
        outlines += c[3] && c[0] == 8 && c[1] == 8 && c[2] == 8;
    }
    EXPECT_GT(outlines, 200);
}

// ---- Drawing ------------------------------------------------------------------------------------

TEST(gfkDrakt, drawsScaledBelowItsPointMipmappedOrNot)
{
    harness::openWindow();
    gfkDrakt plainKit(makeKit(1, {200, 20, 30}, {20, 30, 200}, {240, 240, 240}).get(), false, false);
    gfkDrakt mipmapped(makeKit(1, {20, 30, 200}, {200, 20, 30}, {240, 240, 240}).get(), false, true);
    GLint smallest = 0;
    glBindTexture(GL_TEXTURE_2D, mipmapped.getTexture());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_WIDTH, &smallest);
    EXPECT_EQ(smallest, 1);
    int height = 0;
    drawFrameWith([&](int pass, int h) {
        height = h;
        if (pass != drawPass::baseSprites) return;
        plainKit.draw(0.5f, 100, h - 100);
        mipmapped.draw(0.3f, 300, h - 100);
    });
    // The chest, template pixel (64, 40): 32 right and 30 down of the point at scale 0.5.
    harness::rgba chest = pixelAt(132, height - 130);
    EXPECT_GT(chest.r, 150);
    EXPECT_LT(chest.b, 80);
    harness::rgba small = pixelAt(300 + 19, height - 100 - 18);
    EXPECT_GT(small.b, 150);
    EXPECT_LT(small.r, 80);
    // Above the kit and past its right edge the background shows.
    harness::rgba above = pixelAt(132, height - 100 - 5);
    EXPECT_LT(above.r, 120);
    harness::rgba beyond = pixelAt(100 + 66, height - 130);
    EXPECT_LT(beyond.r, 120);
    glBindTexture(GL_TEXTURE_2D, mipmapped.getTexture());
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
}

TEST(gfkDrakt, screenshotOfEveryPatternInThreeColourPairs)
{
    harness::openWindow();
    const struct {
        rgb primary, secondary, shorts;
    } pairs[] = {
        {{200, 16, 46}, {255, 255, 255}, {255, 255, 255}},
        {{20, 40, 120}, {250, 200, 0}, {20, 40, 120}},
        {{0, 130, 60}, {10, 10, 10}, {10, 10, 10}},
    };
    std::vector<std::unique_ptr<gfkDrakt>> kits;
    for (const auto& pair : pairs)
        for (int t = 0; t < gfkDrakt::templateCount; ++t)
            kits.push_back(std::make_unique<gfkDrakt>(
                makeKit(patternOfTemplate[t], pair.primary, pair.secondary, pair.shorts).get(), false, t % 2 == 1));
    // Below them: equal main colours, pure colours, and the scales the pages use.
    const rgb extra[][3] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},         {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}},
        {{255, 0, 0}, {0, 0, 255}, {255, 255, 255}}, {{0, 255, 0}, {255, 0, 255}, {0, 0, 0}},
        {{255, 220, 0}, {0, 0, 0}, {0, 0, 0}},     {{90, 0, 40}, {120, 190, 230}, {255, 255, 255}},
    };
    std::vector<std::unique_ptr<gfkDrakt>> others;
    for (const auto& e : extra)
        others.push_back(std::make_unique<gfkDrakt>(makeKit(7, e[0], e[1], e[2]).get(), false, true));
    drawFrameWith([&](int pass, int h) {
        if (pass == drawPass::baseSprites) {
            for (size_t i = 0; i < kits.size(); ++i)
                kits[i]->draw(0.5f, int(-133 + 67 * (i % 15)), int(h - 4 - 82 * (i / 15)));
            const float scales[] = {1.0f, 0.5f, 0.4f, 0.3f, 0.5f, 0.5f};
            int x = -133;
            for (size_t i = 0; i < others.size(); ++i) {
                others[i]->draw(scales[i], x, h - 270);
                x += int(140 * scales[i]) + 10;
            }
        }
        if (pass == drawPass::text) {
            glColor4f(1, 1, 1, 1);
            for (int t = 0; t < gfkDrakt::templateCount; ++t)
                drawText(("T" + std::to_string(t + 1)).c_str(), -133 + 67 * t, h - 260, 3);
        }
    });
    EXPECT_FALSE(harness::saveScreenshot("kits_every_pattern").empty());
}

}  // namespace
