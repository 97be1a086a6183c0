// The page-owned widgets: where the buttons answer the mouse and where they do not, how they
// look under it, the sprite widget's cells and states, and the club-coloured panel.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/fonts.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "pictureScenes.h"
#include "widgetPage.h"

namespace {

// Opens the test window first so the height read from appState belongs to it.
int windowHeight()
{
    harness::openWindow();
    return appState.windowHeight;
}

int brightness(const harness::rgba& p) { return p.r + p.g + p.b; }

bool samePixels(const std::vector<harness::rgba>& a, const std::vector<harness::rgba>& b)
{
    // Equal length and identical bytes; a size mismatch is checked first so memcmp never reads
    // past the shorter buffer.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(harness::rgba)) == 0;
}

// ---- button --------------------------------------------------------------------------------

TEST(button, drawsOnlyOncePlacedAndShown)
{
    const int H = windowHeight();
    std::unique_ptr<button> b(createButton(100, "Make Offer", 200));
    // Installs a fresh page drawing only b, with hover on, and returns what one frame wrote.
    auto texts = [&b] {
        auto* page = new widgetPage;
        page->drawer = [&b](int pass, int h, int mx, int my) { b->draw(pass, h, mx, my, true); };
        harness::installPage(page, 1000, false);
        return harness::textsOfFrame();
    };
    auto bodyPixels = [&b, H] {
        return pixelsChangedBy([&b](int pass, int h) { b->draw(pass, h, 0, 0, false); }, 100, 0, 300, H);
    };
    // A new button has no position yet, so it writes no caption and changes no pixel.
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(bodyPixels(), 0);

    b->setY(0);  // placed, at the very top
    std::vector<harness::shownText> shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Make Offer");
    // The caption sits 10 right of the left edge and 21 below the top.
    EXPECT_EQ(shown[0].pageX, 110);
    EXPECT_EQ(shown[0].pageY, 21);
    EXPECT_GT(bodyPixels(), 200 * 20);

    // An icon moves the caption right; centred ignores the offset.
    b->setY(300);
    b->setIcon(1, 24);
    shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    // An icon moves the caption 18 pixels right, from 110 to 128.
    EXPECT_EQ(shown[0].pageX, 128);
    EXPECT_EQ(shown[0].pageY, 321);
    b->centred = true;
    b->font = 1;
    shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].font, 1);
    // Centred puts the caption's middle at x + width / 2, 200 for a button at 100 that is 200
    // wide.
    EXPECT_EQ(shown[0].pageX, 100 + 100 - int(measureText("Make Offer", 1) / 2));
    // The icon: 16 pixels at (x + 8, 10 below the top).
    EXPECT_GT(pixelsChangedBy(
                  [&b](int pass, int h) {
                      if (pass == drawPass::sprites) b->draw(pass, h, 0, 0, false);
                  },
                  108, H - 300 - 10 - 16, 124, H - 300 - 10),
              40);

    // Hiding the button removes its caption and body just as being unplaced does.
    b->shown = false;
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(bodyPixels(), 0);
}

TEST(button, hitTestExcludesTheEdgesOfItsBox)
{
    const int H = windowHeight();
    button b;
    b.setX(100);
    b.setY(200);
    b.setWidth(240);
    // The box: x 100-340, bottom-up y from H - 233 to H - 201, edges outside.
    struct {
        int px, py;
        bool hit;
    } points[] = {
        {101, H - 220, true},  {339, H - 220, true},  {100, H - 220, false}, {340, H - 220, false},
        {200, H - 232, true},  {200, H - 202, true},  {200, H - 233, false}, {200, H - 201, false},
        {200, H - 200, false}, {99, H - 220, false},  {200, H - 250, false},
    };
    for (const auto& p : points) EXPECT_EQ(b.hitTest(p.px, p.py, H), p.hit) << p.px << ", " << H - p.py;
    // The box's default height is the 32 rows listed above; at 50 the point 250 below the top
    // falls inside.
    b.height = 50;
    EXPECT_TRUE(b.hitTest(200, H - 250, H));
    b.shown = false;
    EXPECT_FALSE(b.hitTest(200, H - 220, H));
    button unplaced;
    // An unplaced button answers no point at any height, above or below the window.
    for (int py = -100; py < H + 100; py += 7) ASSERT_FALSE(unplaced.hitTest(50, py, H));
}

TEST(button, brightensUnderTheMouseAndAnswersTheClick)
{
    const int H = windowHeight();
    button b;
    b.setX(100);
    b.setY(200);
    b.setWidth(240);
    b.setCaption("Submit");
    bool hoverEnabled = true;
    bool clicked = false;
    auto* page = new widgetPage;
    page->drawer = [&](int pass, int h, int mx, int my) { b.draw(pass, h, mx, my, hoverEnabled); };
    page->press = [&](int x, int y) {
        clicked = b.hitTest(x, y, appState.windowHeight);
        return noPageChange;
    };
    harness::installPage(page, 1000, false);
    // Reads one pixel of the button body, 216 below the top and inside the 201 to 233 span.
    auto bodyAt = [H](int x) { return brightness(regionPixels(x, H - 216, x + 1, H - 215)[0]); };

    harness::mouseMove(20, 20);
    harness::frame();
    const int plain = bodyAt(300);
    harness::mouseMove(220, 216);
    harness::frame();
    const int lit = bodyAt(300);
    EXPECT_GT(lit, plain + 20);
    // With hover turned off by the caller the body keeps its plain look even with the mouse on it.
    hoverEnabled = false;
    harness::frame();
    EXPECT_EQ(bodyAt(300), plain);
    hoverEnabled = true;
    // 340 is the right edge, which the hit test excludes, so hovering there must not light the
    // body.
    harness::mouseMove(340, 216);  // on the right edge: not on the button
    harness::frame();
    EXPECT_EQ(bodyAt(300), plain);

    harness::click(220, 216);
    EXPECT_TRUE(clicked);
    // 234 is one row below the box's last row, 233.
    harness::click(220, 234);  // below the box
    EXPECT_FALSE(clicked);
    harness::installPage(nullptr, -1, true);
}

// ---- buttonOld -----------------------------------------------------------------------------

TEST(buttonOld, plainAndRoundedHitBoxes)
{
    const int H = windowHeight();
    // y is the bottom edge: the box spans bottom-up y from H - 300 to H - 276.
    buttonOld plain(100, 300, "Login", 120, 24);
    // Drawn once in the text pass before the hit tests run.
    plain.draw(drawPass::text, H);
    buttonOld rounded(100, 300, "Start", 120, 24);
    // The rounded style widens the hit box by 11 pixels on the left, to 89, and by 10 on the
    // right, to 230, while the vertical span stays the same.
    rounded.useRoundedStyle();
    rounded.setWindowHeight(H);
    struct {
        int px, y;  // y from the window top
        bool plainHit, roundedHit;
    } points[] = {
        {150, 290, true, true},  {150, 277, true, true},   {150, 300, false, false}, {150, 276, false, false},
        {100, 290, true, true},  {99, 290, false, true},   {220, 290, true, true},   {221, 290, false, true},
        {89, 290, false, true},  {88, 290, false, false},  {230, 290, false, true},  {231, 290, false, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.px << ", " << p.y);
        EXPECT_EQ(plain.hitTest(p.px, H - p.y), p.plainHit);
        EXPECT_EQ(rounded.hitTest(p.px, H - p.y), p.roundedHit);
    }
    // A button that cannot highlight answers no point, even inside its box.
    plain.highlightable = false;
    EXPECT_FALSE(plain.hitTest(150, H - 290));
    rounded.setShown(false);
    EXPECT_FALSE(rounded.hitTest(150, H - 290));
    EXPECT_FALSE(rounded.isShown());

    // notPlaced as y moves only x and keeps the old y.
    plain.moveTo(12, notPlaced);
    EXPECT_EQ(plain.getX(), 12);
    EXPECT_EQ(plain.getY(), 300);
    plain.moveTo(14, 310);
    EXPECT_EQ(plain.getY(), 310);
}

TEST(buttonOld, hoverLooksAndCaptions)
{
    const int H = windowHeight();
    buttonOld plain(100, 300, "Login", 120, 24);
    buttonOld rounded(100, 400, "Start Match", 190, 24);
    rounded.useRoundedStyle();
    rounded.setFont(1, false);
    auto* page = new widgetPage;
    page->drawer = [&](int pass, int h, int, int) {
        plain.draw(pass, h);
        rounded.draw(pass, h);
    };
    page->hover = [&](int n, int x, int y) {
        if (n != hoverPass::club) return;
        plain.drawHover(x, y);
        rounded.drawHover(x, y);
    };
    harness::installPage(page, 1000, false);

    std::vector<harness::shownText> texts = harness::textsOfFrame();
    ASSERT_EQ(texts.size(), 2u);
    // The caption sits 10 right of x and a third of the 24-pixel height above the bottom edge: 300
    // - 8 gives 292.
    EXPECT_TRUE(harness::findTextAt(texts, "Login", 110, 300 - 24 * 2 / 6));
    EXPECT_TRUE(harness::findTextAt(texts, "Start Match", 110, 400 - 8));
    plain.setFont(3, true);
    texts = harness::textsOfFrame();
    // Centred with font 3, the caption's middle falls at x + width / 2, 160 here; the expression
    // reaches it as 110 + 60 - 10 less half the text width.
    EXPECT_TRUE(harness::findTextAt(texts, "Login", 110 + 60 - int(measureText("Login", 3) / 2) - 10, 292));

    // The plain box fills itself in the hover colour while the mouse is on it.
    auto plainInside = [H] { return regionPixels(150, H - 296, 151, H - 295)[0]; };
    harness::mouseMove(20, 20);
    harness::frame();
    const harness::rgba away = plainInside();
    harness::mouseMove(150, 290);
    harness::frame();
    const harness::rgba over = plainInside();
    EXPECT_NE(brightness(over), brightness(away));
    EXPECT_FALSE(rounded.isHovered());
    // Without highlightable the box keeps its plain colour even with the mouse on it.
    plain.highlightable = false;
    harness::frame();
    EXPECT_EQ(brightness(plainInside()), brightness(away));

    // The rounded bar turns green while hovered; the hover pass sets the flag for the next
    // frame's drawing.
    auto roundedInside = [H] { return regionPixels(150, H - 400 + 12, 151, H - 400 + 13)[0]; };
    harness::frame();
    const harness::rgba roundedAway = roundedInside();
    harness::mouseMove(150, 390);
    harness::frame();
    // One frame only sets the hover flag; the green look shows in the frame after, so a second
    // frame runs before the sample.
    EXPECT_TRUE(rounded.isHovered());
    harness::frame();
    const harness::rgba roundedOver = roundedInside();
    EXPECT_LT(roundedOver.r, roundedAway.r);
    EXPECT_LT(roundedOver.b, roundedAway.b);
    harness::mouseMove(20, 20);
    harness::frame();
    EXPECT_FALSE(rounded.isHovered());
    harness::installPage(nullptr, -1, true);
}

TEST(buttonOld, everyStyleKeepsItsCaptionReadableUnderTheMouseBeforeTheLogin)
{
    const int H = windowHeight();
    button translucent;
    translucent.setX(100);
    translucent.setY(100);
    translucent.setWidth(200);
    translucent.setCaption("Next");
    // Wide and plain, as the sign-up wizard's "Back" and "Create Account".
    buttonOld plain(100, 250, "Create Account", 300, 24);
    buttonOld rounded(100, 350, "Start Match", 190, 24);
    rounded.useRoundedStyle();
    smallColorButton small;
    small.configure(false, false, true, "Release", 6);
    small.setPosition(100, 420);
    auto* page = new widgetPage;
    page->drawer = [&](int pass, int h, int mx, int my) {
        translucent.draw(pass, h, mx, my, true);
        plain.draw(pass, h);
        rounded.draw(pass, h);
        small.draw(pass, h);
    };
    page->hover = [&](int n, int x, int y) {
        if (n != hoverPass::tint) return;
        plain.drawHover(x, y);
        rounded.drawHover(x, y);
        small.hitTest(H, x, y);
    };
    // In login mode no menu pass runs before the hover passes.
    harness::installPage(page, 1000, true);
    struct {
        const char* style;
        int mouseX, mouseY;    // on the button, page coordinates
        int sampleX, sampleY;  // the button's face beside the caption
    } cases[] = {
        {"translucent", 200, 116, 290, 116},
        {"plain", 250, 238, 390, 238},
        {"rounded", 180, 338, 270, 338},
        {"small", 150, 428, 104, 428},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        harness::mouseMove(c.mouseX, c.mouseY);
        harness::frame();
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        ASSERT_EQ(texts.size(), 4u);
        const harness::rgba face = harness::pagePixel(c.sampleX, c.sampleY);
        int captions = 0;
        for (const harness::shownText& t : texts) {
            const rgbColour caption{int(t.colour[0] * 255), int(t.colour[1] * 255), int(t.colour[2] * 255)};
            // Only a caption within 10 pixels of the sampled row is checked; the four buttons sit
            // at least 90 rows apart, so exactly one caption belongs to the hovered button.
            if (std::abs(t.pageY - c.sampleY) > 10) continue;
            ++captions;
            EXPECT_GE(contrastRatio(caption, {face.r, face.g, face.b}), minimumTextContrast)
                << t.text << " on " << int(face.r) << "," << int(face.g) << "," << int(face.b);
        }
        EXPECT_EQ(captions, 1);
        harness::saveScreenshot(std::string("button_hover_") + c.style);
    }
    harness::installPage(nullptr, -1, true);
}

TEST(buttonOld, roundedBarSpansItsEndsAndSteps)
{
    const int H = windowHeight();
    // Width 30: no 10-pixel step, five 1-pixel columns, the right end at x + 15; the left end
    // at x - 22. Every piece is a column of two 32-pixel cells, 64 high, from 51 above the bottom.
    for (int width : {30, 25, 57, 190}) {
        SCOPED_TRACE(width);
        buttonOld b(200, 400, nullptr, width, 24);
        b.useRoundedStyle();
        // Mirrors the step rule of the rounded bar; for width 57 the rest of 32 gives three
        // 10-pixel steps and 2 left over, so the right end lands at 242.
        int rest = width - 25, k = 0;
        for (; rest > 9; rest -= 10) ++k;
        const int rightEnd = 200 + 10 + 10 * k + rest;
        auto draw = [&b](int pass, int h) { b.draw(pass, h); };
        EXPECT_EQ(pixelsChangedBy(draw, 100, H - 400 - 20, 200 - 22, H - 400 + 60), 0);
        EXPECT_EQ(pixelsChangedBy(draw, rightEnd + 32, H - 400 - 20, rightEnd + 80, H - 400 + 60), 0);
        // More than width * 10 changed pixels shows the bar is filled along its whole span, not
        // just at the ends.
        EXPECT_GT(pixelsChangedBy(draw, 200 - 22, H - 400 + 2, rightEnd + 32, H - 400 + 20), width * 10);
        // Nothing is drawn from 51 above the bottom upward, nor more than 13 below it.
        EXPECT_EQ(pixelsChangedBy(draw, 150, H - 400 + 51, 300, H - 400 + 60), 0);
        EXPECT_EQ(pixelsChangedBy(draw, 150, H - 400 - 20, 300, H - 400 - 13), 0);
    }
}

// ---- smallColorButton ----------------------------------------------------------------------

TEST(smallColorButton, stylesHitBoxAndHoverLook)
{
    const int H = windowHeight();
    smallColorButton b;
    struct {
        bool s1, s2, s3;
        int first;
    } styles[] = {{true, true, true, 43}, {false, true, false, 46}, {false, true, true, 46},
                  {false, false, true, 49}, {false, false, false, 49}};
    for (const auto& s : styles) {
        b.configure(s.s1, s.s2, s.s3, nullptr, 5);
        // The first cell follows the three style flags: 43 when all are set, 46 when the second is
        // set alone or with the third, 49 when the second is clear.
        EXPECT_EQ(b.getFirstCell(), s.first);
    }
    b.configure(true, false, false, "Bid", 5);
    b.configure(true, false, false, nullptr, 6);  // keeps the caption
    b.setPosition(100, 300);
    // The box: x from 99 to 197, bottom-up y from H - 318 to H - 298, edges outside.
    struct {
        int px, y;
        bool hit;
    } points[] = {{100, 310, true}, {196, 310, true}, {99, 310, false}, {197, 310, false},
                  {150, 317, true}, {150, 299, true}, {150, 318, false}, {150, 298, false}};
    for (const auto& p : points) {
        // A hit test also sets the hover flag, so the flag follows the last point tried.
        EXPECT_EQ(b.hitTest(H, p.px, H - p.y), p.hit) << p.px << ", " << p.y;
        EXPECT_EQ(b.isHovered(), p.hit);
    }

    auto* page = new widgetPage;
    page->drawer = [&b](int pass, int h, int, int) { b.draw(pass, h); };
    page->hover = [&b](int n, int x, int y) {
        if (n == hoverPass::tint) b.hitTest(appState.windowHeight, x, y);
    };
    harness::installPage(page, 1000, false);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Bid");
    // The button is six 16-pixel tiles, 96 wide, so the caption is centred at x + 48.
    EXPECT_EQ(texts[0].pageX, 100 + 48 - int(measureText("Bid", 3) / 2));
    EXPECT_EQ(texts[0].pageY, 312);
    auto tileSum = [H] {
        int sum = 0;
        for (const harness::rgba& p : regionPixels(100, H - 316, 196, H - 300)) sum += brightness(p);
        return sum;
    };
    harness::mouseMove(20, 20);
    harness::frame();
    const int plain = tileSum();
    harness::mouseMove(150, 310);
    harness::frame();
    // Under the mouse the tiles darken below 90 percent of their plain brightness summed over the
    // face.
    EXPECT_LT(tileSum(), plain * 9 / 10);
    harness::installPage(nullptr, -1, true);
}

// ---- clipArt -------------------------------------------------------------------------------

TEST(clipArt, hitTestStatesAndTheCellShown)
{
    const int H = windowHeight();
    clipArt art;
    // Three cells follow the states: 35 plain, 40 hovered and 17 unclickable.
    art.setSprite(1, 16, 35, 40, 17, 1, 1);
    art.setPosition(300, 200, 4, 2);
    // The box: x from 299 to 313 (16 - 4 + 2 wide), bottom-up y from H - 199 to H - 183.
    struct {
        int px, py;
        int hit;
    } points[] = {{300, H - 190, 1}, {312, H - 190, 1}, {299, H - 190, 0}, {313, H - 190, 0},
                  {305, H - 198, 1}, {305, H - 184, 1}, {305, H - 199, 0}, {305, H - 183, 0}};
    for (const auto& p : points) {
        EXPECT_EQ(art.hitTest(H, p.px, p.py), p.hit) << p.px << ", " << p.py;
        // A hit sets hover state 2 and a miss state 1.
        EXPECT_EQ(art.getHoverState(), p.hit ? 2 : 1);
    }

    // The picture ends at its bottom edge; which cell shows follows the state.
    auto shows = [&art, H](int cell) {
        // Draws the clip art, then the expected cell straight from the sheet with its top 16 above
        // the bottom edge, and compares the two regions byte for byte.
        drawOneFrame([&art](int pass, int h) { if (pass == drawPass::sprites) art.draw(h); });
        const std::vector<harness::rgba> drawn = regionPixels(300, H - 200, 316, H - 184);
        drawOneFrame([cell, H](int pass, int) {
            if (pass == drawPass::sprites) drawSprite(1, cell, 300, float(H - 184), 16);
        });
        return samePixels(drawn, regionPixels(300, H - 200, 316, H - 184));
    };
    art.hitTest(H, 305, H - 190);
    EXPECT_TRUE(shows(40));
    art.hitTest(H, 0, 0);
    EXPECT_TRUE(shows(35));
    art.hitTest(H, 305, H - 190);
    art.clickable = false;
    // An unclickable clip art answers nothing and keeps its last state, so the kept hover state of
    // 2 remains.
    EXPECT_EQ(art.hitTest(H, 0, 0), 0);
    EXPECT_EQ(art.getHoverState(), 2);  // kept
    EXPECT_TRUE(shows(17));
    art.setSprite(1, 16, 35, 40, -1, 1, 1);
    // With -1 as the unclickable cell, the cell of the kept state shows instead: hover state 2
    // gives cell 40.
    EXPECT_TRUE(shows(40));  // no disabled cell: the hover cell of the kept state
    art.shown = false;
    art.clickable = true;
    EXPECT_EQ(art.hitTest(H, 305, H - 190), 0);
    auto drawArt = [&art](int pass, int h) {
        if (pass == drawPass::sprites) art.draw(h);
    };
    EXPECT_EQ(pixelsChangedBy(drawArt, 290, H - 210, 330, H - 170), 0);

    // A block of 2 x 3 cells of 8 pixels ends at the bottom edge too.
    clipArt block;
    block.setSprite(4, 8, 57, -1, -1, 3, 3);
    block.setPosition(300, 200, 0, 0);
    drawOneFrame([&block](int pass, int h) { if (pass == drawPass::sprites) block.draw(h); });
    const std::vector<harness::rgba> drawn = regionPixels(300, H - 200, 324, H - 176);
    drawOneFrame([H](int pass, int) {
        if (pass == drawPass::sprites) drawSpriteBlock(4, 57, 8, 3, 3, 300, float(H - 176));
    });
    EXPECT_TRUE(samePixels(drawn, regionPixels(300, H - 200, 324, H - 176)));
}

// ---- teamBox -------------------------------------------------------------------------------

TEST(teamBox, fillsInTheClubColourAndWritesInItsKitColourWhereItReads)
{
    const int H = windowHeight();
    const std::vector<std::unique_ptr<lag>> clubs = pictureScenes::generatedClubs();
    ASSERT_GE(clubs.size(), 2u);
    int tried = 0;
    for (const auto& club : clubs) {
        // Uses the first three clubs with a colour index from 1 to 15; any others are skipped.
        if (club->getColourIndex() < 1 || club->getColourIndex() > 15 || tried == 3) continue;
        ++tried;
        SCOPED_TRACE(club->getName());
        teamBox box;
        box.setRect(60, 200, 300, 50);  // bottom edge 200 below the top, 50 high
        box.setTeam(club.get());
        auto* page = new widgetPage;
        page->drawer = [&box](int pass, int h, int, int) {
            box.draw(pass, h);
            box.drawText(pass, "Rovers", 10, 20, 1);
            // Pass 5 is not a text pass, so this caption must never appear; the single text
            // checked below proves it.
            box.drawText(5, "never", 10, 20, 1);
        };
        harness::installPage(page, 1000, false);
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Rovers");
        EXPECT_EQ(texts[0].pageX, 70);
        // The caption sits 10 right of the left edge at x 70; its y is the top edge 150 plus the
        // offset of 20 plus 7.
        EXPECT_EQ(texts[0].pageY, 200 - 50 + 20 + 7);
        // The kit colour where it reads on the box, else white or black.
        const int index = club->getColourIndex();
        const rgbColour fill{getClubColour(index, 1), getClubColour(index, 2), getClubColour(index, 3)};
        // The expected colour comes from the same rule the box uses: the kit colour when it reads
        // on the fill, otherwise white or black.
        const rgbColour written = readableTextColour(kitColourOf(club.get()), fill);
        EXPECT_NEAR(texts[0].colour[0], written.r / 255.0f, 0.002f);
        EXPECT_NEAR(texts[0].colour[1], written.g / 255.0f, 0.002f);
        EXPECT_NEAR(texts[0].colour[2], written.b / 255.0f, 0.002f);
        EXPECT_GE(contrastRatio(written, fill), minimumTextContrast);
        const harness::rgba p = regionPixels(300, H - 198, 301, H - 197)[0];
        EXPECT_NEAR(p.r, getClubColour(index, 1), 1);
        EXPECT_NEAR(p.g, getClubColour(index, 2), 1);
        EXPECT_NEAR(p.b, getClubColour(index, 3), 1);
        // The panel covers x 60-360 and bottom-up y from H - 200 to H - 150, no more.
        EXPECT_EQ(pixelsChangedBy([&box](int pass, int h) { box.draw(pass, h); }, 40, H - 220, 380, H - 130),
                  300 * 50);
    }
    EXPECT_EQ(tried, 3);
    // Without a club nothing is drawn.
    teamBox none;
    // A box with no team draws neither its panel nor its text.
    EXPECT_EQ(pixelsChangedBy(
                  [&none](int pass, int h) {
                      none.draw(pass, h);
                      none.drawText(pass, "Rovers", 10, 20, 1);
                  },
                  0, H - 200, 700, H - 50),
              0);
    harness::installPage(nullptr, -1, true);
}
// ---- A picture of every kind -----------------------------------------------------------------

TEST(widgetPicture, everyPanelBarAndButtonKind)
{
    const std::unique_ptr<pictureScenes::everyWidgetKind> scene = pictureScenes::showEveryWidgetKind();
    ASSERT_NE(scene, nullptr);
    // The scene reports whether its marks were read back from the drawn frame.
    EXPECT_TRUE(scene->marksRead);
    const std::string path = harness::saveScreenshot("widgets_every_kind");
    EXPECT_FALSE(path.empty());
}

}  // namespace
