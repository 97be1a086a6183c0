// Every text of every page the router builds, measured against the pixels actually drawn under
// it: the frame drawn with the texts left out gives what they stand on, and two frames with every
// string drawn opaque black and opaque white give where its glyphs reach the screen (the pixels
// that differ between the two). A text drawn in its background's colour, which changes no pixel,
// reads at 1:1; a translucent text is mixed with what it stands on. A text whose glyphs reach no
// pixel (outside the window, or clipped away under something drawn over it) is not read. The pages
// are opened with fifteen own clubs, one of each club colour, among them clubs whose kit colour
// clashes with their club colour, clubs in a plain white or black kit and clubs whose kit barely
// reads on their colour. A text fails below 3:1, unless it is greyed on purpose (the table below,
// with its reason); each failure names the page, the text, both colours, the ratio and the own club
// colours it failed under. To keep the run short a page is drawn again only where a first look at
// the frame as shown finds a text that may read poorly, and a text drawn alike on an earlier page
// (the menu, the frames) is measured once.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "ui/grafikkObj.h"
#include "ui/pageForm.h"

#include "everyPage.h"

namespace {

namespace pc = pageCode;

// ---- The clubs --------------------------------------------------------------------------------

bool isPlainKit(rgbColour kit) { return kit == whiteColour || kit == blackColour; }

bool kitClashes(const lag& club)
{
    return contrastRatio(kitColourOf(&club), drawnClubColour(club.getColourIndex())) < minimumTextContrast;
}

// A kit that reads on the flat club colour, but narrowly: on the band's darker shades it may not.
bool kitBarelyReads(const lag& club)
{
    const double ratio = contrastRatio(kitColourOf(&club), drawnClubColour(club.getColourIndex()));
    return ratio >= minimumTextContrast && ratio < 4.5;
}

// The kinds of kit a colour's club is chosen for, in turn from colour to colour.
enum class kitKind { clashing, plain, barelyReading, count };

bool isKind(const lag& club, kitKind kind)
{
    switch (kind) {
    case kitKind::clashing:
        return kitClashes(club);
    case kitKind::plain:
        return isPlainKit(kitColourOf(&club));
    default:
        return kitBarelyReads(club);
    }
}

// One club of each colour index 1-15, with a clashing, a plain or a barely reading kit in turn
// (another of these kinds where the colour has none of its turn's), so that each kind comes up
// under several colours.
std::vector<int32_t> clubOfEachColour(const minne& store)
{
    std::vector<int32_t> chosen(16, 0);
    std::vector<double> rank(16, -1);
    for (const lag* c = store.clubs; c; c = c->next) {
        const int index = c->getColourIndex();
        if (index < 1 || index > 15) continue;
        // Colours 3 (yellow), 6, 9, 12 and 15 take a barely reading kit, the nearest to clashing.
        const kitKind wanted = kitKind((index + 2) % int(kitKind::count));
        const bool other = kitClashes(*c) || isPlainKit(kitColourOf(c)) || kitBarelyReads(*c);
        const double nearness = wanted == kitKind::barelyReading
                                    ? 1.0 / contrastRatio(kitColourOf(c), drawnClubColour(index))
                                    : 0.0;
        const double r = isKind(*c, wanted) ? 2 + nearness : other ? 1 : 0;
        if (r > rank[index]) {
            rank[index] = r;
            chosen[index] = c->getId();
        }
    }
    return std::vector<int32_t>(chosen.begin() + 1, chosen.end());
}

// ---- Measuring --------------------------------------------------------------------------------

double luminanceKey(const harness::rgba& p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; }

struct pixelBox {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

pixelBox boxOf(const drawnText& t)
{
    pixelBox b;
    if (t.boxRight <= t.boxLeft) return b;
    b.x0 = std::max(0, int(std::floor(t.boxLeft)));
    b.x1 = std::min(appState.windowWidth, int(std::ceil(t.boxRight)));
    b.y0 = std::max(0, int(std::floor(t.boxBottom)));
    b.y1 = std::min(appState.windowHeight, int(std::ceil(t.boxTop)));
    return b;
}

rgbColour colourOf(const harness::rgba& p) { return {p.r, p.g, p.b}; }

// The text's colour as it lands on the background (a translucent text is mixed with it).
rgbColour textOn(const drawnText& t, rgbColour background)
{
    const float a = std::min(1.0f, std::max(0.0f, t.colour[3]));
    const auto mix = [a](float c, int bg) { return int(std::lround(255.0f * c * a + bg * (1.0f - a))); };
    return {mix(t.colour[0], background.r), mix(t.colour[1], background.g), mix(t.colour[2], background.b)};
}

harness::rgba medianByLightness(std::vector<harness::rgba>& pixels)
{
    std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end(),
                     [](const harness::rgba& a, const harness::rgba& b) { return luminanceKey(a) < luminanceKey(b); });
    return pixels[pixels.size() / 2];
}

// What a text stands on in the frame as shown, near enough for a first look: the median of its
// box's pixels, most of which are its background.
rgbColour roughBackground(const pixelBox& b, const std::vector<harness::rgba>& shown)
{
    std::vector<harness::rgba> pixels;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) pixels.push_back(shown[size_t(y) * appState.windowWidth + x]);
    return colourOf(medianByLightness(pixels));
}

// A first look from the frame as shown alone: the text (a translucent one over what it stands on)
// against the median of its box's pixels that are not near its own colour. True when the text may
// read below the bound (or where that cannot be told, as for a text in its background's colour),
// so that the exact measure below is needed.
bool mayReadPoorly(const drawnText& t, const std::vector<harness::rgba>& shown)
{
    const pixelBox b = boxOf(t);
    if (b.empty()) return false;
    const rgbColour text = textOn(t, roughBackground(b, shown));
    std::vector<harness::rgba> others;
    int total = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++total) {
            const harness::rgba& p = shown[size_t(y) * appState.windowWidth + x];
            if (std::abs(p.r - text.r) + std::abs(p.g - text.g) + std::abs(p.b - text.b) > 60) others.push_back(p);
        }
    if (others.size() * 5 < size_t(total) * 2) return true;
    // Edge pixels of the glyphs, half text and half background, draw the median towards the text: the
    // look errs on the side of a closer look.
    return contrastRatio(text, colourOf(medianByLightness(others))) < 3.6;
}

// A text as drawn: its string, font, colour, place and the pixels of its box as shown.
std::string keyOf(const drawnText& t, const std::vector<harness::rgba>& shown)
{
    const pixelBox b = boxOf(t);
    uint64_t hash = 1469598103934665603ull;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const harness::rgba& p = shown[size_t(y) * appState.windowWidth + x];
            for (const uint8_t c : {p.r, p.g, p.b}) hash = (hash ^ c) * 1099511628211ull;
        }
    std::ostringstream key;
    key << t.text << '|' << t.font << '|' << b.x0 << ',' << b.y0 << ',' << b.x1 << ',' << b.y1 << '|' << t.colour[0]
        << ',' << t.colour[1] << ',' << t.colour[2] << ',' << t.colour[3] << '|' << hash;
    return key.str();
}

struct measured {
    bool shown = false;  // some of its glyphs reach the screen
    rgbColour text, background;
    double ratio = 21.0;
};

// Where the glyphs of the frame's strings reach the screen, 0-255 per pixel by how much of the
// pixel they cover: the frame drawn with every string in opaque black and again in opaque white.
// The two differ only there, whatever colour a string has and whatever it stands on; nowhere for a
// string outside the window or clipped away by something drawn over it.
std::vector<uint8_t> glyphCoverage()
{
    static const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f}, white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    textRecord::drawTextsIn(black);
    harness::frame();
    const std::vector<harness::rgba> inBlack = harness::framePixels();
    textRecord::drawTextsIn(white);
    harness::frame();
    const std::vector<harness::rgba> inWhite = harness::framePixels();
    textRecord::drawTextsIn(nullptr);
    std::vector<uint8_t> out(inBlack.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = uint8_t(std::max({std::abs(inWhite[i].r - inBlack[i].r), std::abs(inWhite[i].g - inBlack[i].g),
                                   std::abs(inWhite[i].b - inBlack[i].b)}));
    return out;
}

// The text against the median (by lightness) of what lies under its glyphs (the pixels they cover
// at least half of), as drawn without the texts. A text drawn in its background's colour changes no
// pixel and reads at 1:1; one whose glyphs reach no pixel is not read.
measured measure(const drawnText& t, const std::vector<harness::rgba>& under, const std::vector<uint8_t>& coverage)
{
    measured out;
    const pixelBox b = boxOf(t);
    if (b.empty()) return out;
    std::vector<harness::rgba> covered;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const std::size_t i = size_t(y) * appState.windowWidth + x;
            if (coverage[i] >= 128) covered.push_back(under[i]);
        }
    if (covered.empty()) return out;
    out.shown = true;
    out.background = colourOf(medianByLightness(covered));
    out.text = textOn(t, out.background);
    out.ratio = contrastRatio(out.text, out.background);
    return out;
}

// The texts of the frame drawn now, those that may read poorly measured (once per key: a text
// drawn alike before is taken from seen). redrawn: the page was drawn again to measure.
struct pageTexts {
    std::vector<drawnText> texts;
    std::vector<std::pair<const drawnText*, std::string>> closer;  // with their keys into seen
    bool redrawn = false;
};

void measurePage(pageTexts& page, std::map<std::string, measured>& seen)
{
    const harness::stillFrames still;
    textRecord::start();
    harness::frame();
    textRecord::stop();
    page.texts = textRecord::entries();
    const std::vector<harness::rgba> shown = harness::framePixels();
    // Most texts read well at a first look, and the menu and the frames repeat theirs from page to
    // page; a page with others is drawn again without its texts and with them in the probe colours.
    std::vector<std::pair<const drawnText*, std::string>> unmeasured;
    for (const drawnText& t : page.texts)
        if (mayReadPoorly(t, shown)) {
            page.closer.emplace_back(&t, keyOf(t, shown));
            if (!seen.count(page.closer.back().second)) unmeasured.push_back(page.closer.back());
        }
    if (unmeasured.empty()) return;
    page.redrawn = true;
    textRecord::hideTexts(true);
    harness::frame();
    textRecord::hideTexts(false);
    const std::vector<harness::rgba> under = harness::framePixels();
    const std::vector<uint8_t> coverage = glyphCoverage();
    for (const auto& [t, key] : unmeasured) seen[key] = measure(*t, under, coverage);
}

// Texts greyed on purpose, by page, colour as drawn and background.
struct greyedText {
    int32_t code;
    rgbColour text, background;
    const char* reason;
};
const greyedText greyedTexts[] = {
    {pc::teamSelection, {230, 230, 230}, {180, 180, 180},
     "a position already filled: its marker stays in the marker row as a grey ghost"},
};

const greyedText* greyedOnPurpose(int32_t code, rgbColour text, rgbColour background)
{
    for (const greyedText& g : greyedTexts)
        if (g.code == code && g.text == text && g.background == background) return &g;
    return nullptr;
}

// Pages saved as screenshots for a person to look at: code and own club colour.
const std::pair<int32_t, int> pagesToLookAt[] = {
    {pc::playerTracker, 8},     {pc::playerTracker, 4}, {pc::clubOverview, 3},   {pc::clubOverview, 4},
    {pc::financeIncomeExpenses, 5}, {pc::compareTeams, 9}, {pc::viewerOverview, 7},
};

struct failure {
    double ratio = 21.0;
    rgbColour text, background;
    std::vector<int> colours;  // the own club colours it failed under
};

std::string rgbText(rgbColour c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The measure itself, on a page of boxes and texts of its own: a text in its box's colour (white on
// white, black on black) and a translucent one that vanishes on its light box fail; a text outside
// the window and one under a box drawn over it are not read; a text that reads passes.
class measuredPage : public pageForm {
public:
    void drawPage(int pass) override
    {
        const auto box = [this](float grey, int x, int top) {
            glColor4f(grey, grey, grey, 1.0f);
            drawQuad(float(x), float(height - top), 200.0f, -30.0f, true);
        };
        if (pass == drawPass::colourFill) {
            box(1.0f, 100, 100);
            box(200.0f / 255.0f, 100, 200);
            box(1.0f, 100, 300);
            box(0.0f, 100, 500);
        }
        if (pass == drawPass::colourText) {
            const auto text = [this](const char* s, float grey, float alpha, int x, int baseline) {
                glColor4f(grey, grey, grey, alpha);
                drawText(s, x, height - baseline, 3);
            };
            text("White on white", 1.0f, 1.0f, 110, 120);
            text("Faint white on grey", 1.0f, 0.3f, 110, 220);
            text("Black on white", 0.0f, 1.0f, 110, 320);
            text("Below the window", 1.0f, 1.0f, 110, height + 40);
            text("Under a box", 1.0f, 1.0f, 110, 420);
            text("Black on black", 0.0f, 1.0f, 110, 520);
        }
        if (pass == drawPass::raisedSprites) {
            glDisable(GL_TEXTURE_2D);
            glColor4f(0.2f, 0.2f, 0.2f, 1.0f);
            drawQuad(100.0f, float(height - 400), 200.0f, -30.0f, true);
            glEnable(GL_TEXTURE_2D);
        }
    }
};

TEST(textContrast, aTextInItsBackgroundsColourFailsAndAHiddenOneIsNotRead)
{
    harness::installPage(new measuredPage);
    pageTexts page;
    std::map<std::string, measured> seen;
    measurePage(page, seen);
    std::map<std::string, measured> byText;
    for (const auto& [t, key] : page.closer) byText[t->text] = seen[key];
    for (const char* unreadable : {"White on white", "Black on black"}) {
        ASSERT_TRUE(byText.count(unreadable)) << unreadable;
        EXPECT_TRUE(byText[unreadable].shown) << unreadable;
        EXPECT_LT(byText[unreadable].ratio, 1.01) << unreadable;
    }
    ASSERT_TRUE(byText.count("Faint white on grey")) << "a translucent text is looked at over its background";
    EXPECT_TRUE(byText["Faint white on grey"].shown);
    EXPECT_LT(byText["Faint white on grey"].ratio, minimumTextContrast);
    EXPECT_EQ(byText["Faint white on grey"].background, (rgbColour{200, 200, 200}));
    for (const char* notRead : {"Below the window", "Under a box"})
        EXPECT_FALSE(byText.count(notRead) && byText[notRead].shown) << notRead;
    EXPECT_FALSE(byText.count("Black on white") && byText["Black on white"].ratio < minimumTextContrast);
    harness::installPage(nullptr);
}

TEST(textContrast, everyTextOfEveryPageReadsOnThePixelsUnderIt)
{
    const auto started = std::chrono::steady_clock::now();
    const std::string folder = storeWorld::copy("text-contrast", "medium", 1);
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::logIn(folder));
    const std::vector<int32_t> clubs = clubOfEachColour(*appState.store);
    int kinds[int(kitKind::count)] = {};
    for (int index = 1; index <= 15; ++index) {
        const lag* club = findClubById(appState.store->clubs.get(), clubs[index - 1]);
        ASSERT_NE(club, nullptr) << "the world has no club of colour " << index;
        for (int k = 0; k < int(kitKind::count); ++k) kinds[k] += isKind(*club, kitKind(k));
    }
    EXPECT_GE(kinds[int(kitKind::clashing)], 2) << "clubs whose kit clashes with their colour";
    EXPECT_GE(kinds[int(kitKind::plain)], 2) << "clubs in a plain kit";
    EXPECT_GE(kinds[int(kitKind::barelyReading)], 2) << "clubs whose kit barely reads on their colour";

    std::map<std::pair<int32_t, std::string>, failure> failures;
    int pages = 0, pagesRedrawn = 0;
    std::set<int32_t> screenshots;  // one of each failing page
    std::map<std::string, measured> seen;  // by keyOf
    std::set<const greyedText*> exemptionsMet;
    for (int index = 1; index <= 15; ++index) {
        ASSERT_TRUE(harness::logIn(folder, clubs[index - 1]));
        const everyPage::world w = everyPage::worldOf(appState.store);
        for (const int32_t code : everyPage::builtCodes()) {
            if (!everyPage::openFresh(w, code)) {
                ADD_FAILURE() << "page " << code << " did not open (" << appState.pageCode << " came up)";
                continue;
            }
            ++pages;
            harness::mouseMove(-100, 0);
            pageTexts shown;
            measurePage(shown, seen);
            pagesRedrawn += shown.redrawn;
            bool failed = false;
            for (const auto& [t, key] : shown.closer) {
                const measured& m = seen[key];
                if (!m.shown || m.ratio >= minimumTextContrast) continue;
                if (const greyedText* g = greyedOnPurpose(code, m.text, m.background)) {
                    exemptionsMet.insert(g);
                    continue;
                }
                failure& f = failures[{code, t->text}];
                if (m.ratio < f.ratio) {
                    f.ratio = m.ratio;
                    f.text = m.text;
                    f.background = m.background;
                }
                if (f.colours.empty() || f.colours.back() != index) f.colours.push_back(index);
                failed = true;
            }
            if (std::find(std::begin(pagesToLookAt), std::end(pagesToLookAt), std::make_pair(code, index)) !=
                std::end(pagesToLookAt))
                harness::saveScreenshot("textContrast-" + std::to_string(code) + "-colour" + std::to_string(index));
            else if (failed && screenshots.insert(code).second)
                harness::saveScreenshot("textContrast-" + std::to_string(code) + "-colour" + std::to_string(index));
        }
    }
    harness::logOut();
    for (const auto& [key, f] : failures) {
        std::ostringstream colours;
        for (int c : f.colours) colours << ' ' << c;
        ADD_FAILURE() << "page " << key.first << ": \"" << key.second << "\" " << rgbText(f.text) << " on "
                      << rgbText(f.background) << " reads at " << std::round(f.ratio * 100) / 100
                      << ":1 (own club colours" << colours.str() << ")";
    }
    for (const greyedText& g : greyedTexts)
        if (!exemptionsMet.count(&g)) ADD_FAILURE() << "page " << g.code << " showed no greyed text " << rgbText(g.text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("text contrast: %.1f s, %d pages, %d drawn again without their texts, %zu texts below %.0f:1\n",
                seconds, pages, pagesRedrawn, failures.size(), minimumTextContrast);
}

}  // namespace
