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
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "model/recordReader.h"
#include "model/stats.h"
#include "widgetPage.h"

namespace {

int windowHeight()
{
    harness::openWindow();
    return appState.windowHeight;
}

int brightness(const harness::rgba& p) { return p.r + p.g + p.b; }

bool samePixels(const std::vector<harness::rgba>& a, const std::vector<harness::rgba>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(harness::rgba)) == 0;
}

// ---- button --------------------------------------------------------------------------------

TEST(button, drawsOnlyOncePlacedAndShown)
{
    const int H = windowHeight();
    std::unique_ptr<button> b(createButton(100, "Make Offer", 200));
    auto texts = [&b] {
        auto* page = new widgetPage;
        page->drawer = [&b](int pass, int h, int mx, int my) { b->draw(pass, h, mx, my, true); };
        harness::installPage(page, 1000, false);
        return harness::textsOfFrame();
    };
    auto bodyPixels = [&b, H] {
        return pixelsChangedBy([&b](int pass, int h) { b->draw(pass, h, 0, 0, false); }, 100, 0, 300, H);
    };
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(bodyPixels(), 0);

    b->setY(0);  // placed, at the very top
    std::vector<harness::shownText> shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Make Offer");
    EXPECT_EQ(shown[0].pageX, 110);
    EXPECT_EQ(shown[0].pageY, 21);
    EXPECT_GT(bodyPixels(), 200 * 20);

    // An icon moves the caption right; centred ignores the offset.
    b->setY(300);
    b->setIcon(1, 24);
    shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pageX, 128);
    EXPECT_EQ(shown[0].pageY, 321);
    b->centred = true;
    b->font = 1;
    shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].font, 1);
    EXPECT_EQ(shown[0].pageX, 100 + 100 - int(measureText("Make Offer", 1) / 2));
    // The icon: 16 pixels at (x + 8, 10 below the top).
    EXPECT_GT(pixelsChangedBy([&b](int pass, int h) { if (pass == 100) b->draw(pass, h, 0, 0, false); }, 108,
                              H - 300 - 10 - 16, 124, H - 300 - 10),
              40);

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
    b.height = 50;
    EXPECT_TRUE(b.hitTest(200, H - 250, H));
    b.shown = false;
    EXPECT_FALSE(b.hitTest(200, H - 220, H));
    button unplaced;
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
    auto bodyAt = [H](int x) { return brightness(regionPixels(x, H - 216, x + 1, H - 215)[0]); };

    harness::mouseMove(20, 20);
    harness::frame();
    const int plain = bodyAt(300);
    harness::mouseMove(220, 216);
    harness::frame();
    const int lit = bodyAt(300);
    EXPECT_GT(lit, plain + 20);
    hoverEnabled = false;
    harness::frame();
    EXPECT_EQ(bodyAt(300), plain);
    hoverEnabled = true;
    harness::mouseMove(340, 216);  // on the right edge: not on the button
    harness::frame();
    EXPECT_EQ(bodyAt(300), plain);

    harness::click(220, 216);
    EXPECT_TRUE(clicked);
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
    plain.draw(5, H);
    buttonOld rounded(100, 300, "Start", 120, 24);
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
    plain.highlightable = false;
    EXPECT_FALSE(plain.hitTest(150, H - 290));
    rounded.setShown(false);
    EXPECT_FALSE(rounded.hitTest(150, H - 290));
    EXPECT_FALSE(rounded.isShown());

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
        if (n != 3) return;
        plain.drawHover(x, y);
        rounded.drawHover(x, y);
    };
    harness::installPage(page, 1000, false);

    std::vector<harness::shownText> texts = harness::textsOfFrame();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(harness::findTextAt(texts, "Login", 110, 300 - 24 * 2 / 6));
    EXPECT_TRUE(harness::findTextAt(texts, "Start Match", 110, 400 - 8));
    plain.setFont(3, true);
    texts = harness::textsOfFrame();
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

TEST(buttonOld, roundedBarSpansItsEndsAndSteps)
{
    const int H = windowHeight();
    // Width 30: no 10-pixel step, five 1-pixel columns, the right end at x + 15; the left end
    // at x - 22. Every piece is a column of two 32-pixel cells, 64 high, from 51 above the bottom.
    for (int width : {30, 25, 57, 190}) {
        SCOPED_TRACE(width);
        buttonOld b(200, 400, nullptr, width, 24);
        b.useRoundedStyle();
        int rest = width - 25, k = 0;
        for (; rest > 9; rest -= 10) ++k;
        const int rightEnd = 200 + 10 + 10 * k + rest;
        auto draw = [&b](int pass, int h) { b.draw(pass, h); };
        EXPECT_EQ(pixelsChangedBy(draw, 100, H - 400 - 20, 200 - 22, H - 400 + 60), 0);
        EXPECT_EQ(pixelsChangedBy(draw, rightEnd + 32, H - 400 - 20, rightEnd + 80, H - 400 + 60), 0);
        EXPECT_GT(pixelsChangedBy(draw, 200 - 22, H - 400 + 2, rightEnd + 32, H - 400 + 20), width * 10);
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
        EXPECT_EQ(b.hitTest(H, p.px, H - p.y), p.hit) << p.px << ", " << p.y;
        EXPECT_EQ(b.isHovered(), p.hit);
    }

    auto* page = new widgetPage;
    page->drawer = [&b](int pass, int h, int, int) { b.draw(pass, h); };
    page->hover = [&b](int n, int x, int y) {
        if (n == 1) b.hitTest(appState.windowHeight, x, y);
    };
    harness::installPage(page, 1000, false);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Bid");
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
    EXPECT_LT(tileSum(), plain * 9 / 10);
    harness::installPage(nullptr, -1, true);
}

// ---- clipArt -------------------------------------------------------------------------------

TEST(clipArt, hitTestStatesAndTheCellShown)
{
    const int H = windowHeight();
    clipArt art;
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
        EXPECT_EQ(art.getHoverState(), p.hit ? 2 : 1);
    }

    // The picture ends at its bottom edge; which cell shows follows the state.
    auto shows = [&art, H](int cell) {
        drawOneFrame([&art](int pass, int h) { if (pass == 100) art.draw(h); });
        const std::vector<harness::rgba> drawn = regionPixels(300, H - 200, 316, H - 184);
        drawOneFrame([cell, H](int pass, int) { if (pass == 100) drawSprite(1, cell, 300, float(H - 184), 16); });
        return samePixels(drawn, regionPixels(300, H - 200, 316, H - 184));
    };
    art.hitTest(H, 305, H - 190);
    EXPECT_TRUE(shows(40));
    art.hitTest(H, 0, 0);
    EXPECT_TRUE(shows(35));
    art.hitTest(H, 305, H - 190);
    art.clickable = false;
    EXPECT_EQ(art.hitTest(H, 0, 0), 0);
    EXPECT_EQ(art.getHoverState(), 2);  // kept
    EXPECT_TRUE(shows(17));
    art.setSprite(1, 16, 35, 40, -1, 1, 1);
    EXPECT_TRUE(shows(40));  // no disabled cell: the hover cell of the kept state
    art.shown = false;
    art.clickable = true;
    EXPECT_EQ(art.hitTest(H, 305, H - 190), 0);
    auto drawArt = [&art](int pass, int h) {
        if (pass == 100) art.draw(h);
    };
    EXPECT_EQ(pixelsChangedBy(drawArt, 290, H - 210, 330, H - 170), 0);

    // A block of 2 x 3 cells of 8 pixels ends at the bottom edge too.
    clipArt block;
    block.setSprite(4, 8, 57, -1, -1, 3, 3);
    block.setPosition(300, 200, 0, 0);
    drawOneFrame([&block](int pass, int h) { if (pass == 100) block.draw(h); });
    const std::vector<harness::rgba> drawn = regionPixels(300, H - 200, 324, H - 176);
    drawOneFrame([H](int pass, int) { if (pass == 100) drawSpriteBlock(4, 57, 8, 3, 3, 300, float(H - 176)); });
    EXPECT_TRUE(samePixels(drawn, regionPixels(300, H - 200, 324, H - 176)));
}

// ---- teamBox -------------------------------------------------------------------------------

// The clubs of a generated world.
std::vector<std::unique_ptr<lag>> generatedClubs()
{
    const std::string folder = storeWorld::shared("tiny", 11);
    std::vector<std::unique_ptr<lag>> clubs;
    recordReader in;
    if (!in.open(folder + "TQVF.RFC")) return clubs;
    while (!in.atEnd()) {
        auto club = std::make_unique<lag>();
        if (!club->read(in)) break;
        clubs.push_back(std::move(club));
    }
    return clubs;
}

TEST(teamBox, fillsInTheClubColourAndWritesInItsKitColour)
{
    const int H = windowHeight();
    const std::vector<std::unique_ptr<lag>> clubs = generatedClubs();
    ASSERT_GE(clubs.size(), 2u);
    int tried = 0;
    for (const auto& club : clubs) {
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
            box.drawText(5, "never", 10, 20, 1);
        };
        harness::installPage(page, 1000, false);
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Rovers");
        EXPECT_EQ(texts[0].pageX, 70);
        EXPECT_EQ(texts[0].pageY, 200 - 50 + 20 + 7);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(texts[0].colour[k], club->getKitColour(k) / 255.0f, 0.002f);
        const harness::rgba p = regionPixels(300, H - 198, 301, H - 197)[0];
        const int index = club->getColourIndex();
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
    const std::vector<std::unique_ptr<lag>> clubs = generatedClubs();
    ASSERT_FALSE(clubs.empty());
    const lag* club = clubs.front().get();
    plAddRatings marks;
    {
        const uint8_t bytes[] = {1, 0, 0, 0, 90, 80, 70, 0, 0, 7, 0x21, 0x01, 0xF0};
        recordReader in(bytes, sizeof bytes);
        ASSERT_TRUE(marks.read(in));
    }
    button offer, hovered, centred;
    offer.setX(440), offer.setY(20), offer.setWidth(200), offer.setCaption("Make Offer"), offer.setIcon(1, 24);
    hovered.setX(650), hovered.setY(20), hovered.setWidth(200), hovered.setCaption("Under the mouse");
    centred.setX(440), centred.setY(56), centred.setWidth(410), centred.setCaption("Centred caption");
    centred.centred = true;
    buttonOld plain(450, 130, "Plain button", 120, 24);
    buttonOld plainHover(600, 130, "Plain, hovered", 120, 24);
    buttonOld rounded(475, 190, "Start Match", 150, 24);
    rounded.useRoundedStyle();
    rounded.setFont(1, false);
    buttonOld roundedAlt(690, 190, "Hovered", 130, 24);
    roundedAlt.useRoundedStyle();
    roundedAlt.useAltEndCap();
    roundedAlt.setFont(1, true);
    smallColorButton bid, release, view, viewHovered;
    bid.configure(true, false, false, "Bid", 5);
    release.configure(false, true, false, "Release", 6);
    view.configure(false, false, true, "View", 5);
    viewHovered.configure(false, false, true, "Hovered", 6);
    bid.setPosition(440, 215), release.setPosition(530, 215), view.setPosition(636, 215);
    viewHovered.setPosition(730, 215);
    clipArt normal, lit, disabled;
    for (clipArt* a : {&normal, &lit, &disabled}) a->setSprite(1, 16, 35, 40, 17, 1, 1);
    normal.setPosition(440, 262, 0, 0), lit.setPosition(465, 262, 0, 0), disabled.setPosition(490, 262, 0, 0);
    disabled.clickable = false;
    teamBox team;
    team.setRect(440, 316, 410, 40);
    team.setTeam(club);
    const char* news = "Rovers signed (=(P12)John Smith) from (=(C7)City Athletic) for a record fee.-NL-The "
                       "manager called it (=(N1)a great day) for the club.";

    auto* page = new widgetPage;
    page->drawer = [&](int pass, int H, int, int) {
        const int x = -125;
        // Left: headers, banners, ribbons, bars and framed panels.
        drawPanelHeader(pass, x, 420, H - 6, true, 7, "TALL PANEL HEADER", 30);
        drawPanelHeader(pass, x, 420, H - 106, false, 2, "SHORT PANEL HEADER", 28);
        drawClubBanner(pass, x, 432, H - 174, 6, "Club banner", 38, 255, 230, 60, true);
        drawLabelBar(pass, x, -30, H - 244, 9, "Label ribbon", false, -1);
        drawLabelBar(pass, x + 2, -60, H - 272, 3, "Inverted", true, 30);
        drawPlainRibbon(pass, x + 240, 180, H - 272, 11, "Plain ribbon", -1);
        drawBannerTitle(pass, x, 420, H - 300, 0, "BANNER TITLE", 16, 1);
        drawComparisonBar(pass, x, 420, H - 350, 2, 7, "Possession", 60, 40, true);
        drawValueBar(pass, x, 200, H - 386, 30, 160, 60, 90, 90, 90, 70, 100, false, false, true);
        drawValueBar(pass, x + 220, 200, H - 386, 220, 120, 30, 90, 90, 90, 25500, 40000, false, true, false);
        drawRatingPips(pass, x, H - 406, 31750, 1, 150, false);
        drawRatingPips(pass, x + 160, H - 406, 14, 2, 110, true);
        drawAddedRatings(pass, &marks, x + 280, H - 406, 140);
        drawPanel(pass, x, 200, H - 450, 110, 4, "Panel caption", 20, 8, true, 24, true);
        drawTitleBand(pass, x + 220, 200, H - 450, "Title band", 24, 8);
        drawHeaderBox(pass, x + 220, 200, H - 560, 80, "Header box");
        drawCaptionBox(pass, x, 420, H - 610, 32, 160, "Caption box", "Divider", true);
        drawButtonBox(pass, x, 100, H - 650, 26, true, false, "Selected", true, true, false);
        drawButtonBox(pass, x + 106, 100, H - 650, 26, false, true, "Warning", true, true, false);
        drawButtonBox(pass, x + 212, 100, H - 650, 26, false, false, "Neither", false, true, false);
        drawButtonBox(pass, x + 318, 100, H - 650, 26, true, false, "Dark", false, true, true);
        drawGradientBox(pass, x, 420, H - 690, 30, 20, 30, 60, 90, 120, 200, "Gradient box", true, false);

        // Right: the buttons, each hover look shown with a mouse point on it.
        offer.draw(pass, H, 0, 0, true);
        hovered.draw(pass, H, 700, H - 36, true);
        centred.draw(pass, H, 0, 0, true);
        plain.draw(pass, H);
        plainHover.draw(pass, H);
        rounded.draw(pass, H);
        roundedAlt.draw(pass, H);
        bid.draw(pass, H), release.draw(pass, H), view.draw(pass, H), viewHovered.draw(pass, H);
        if (pass == 100)
            for (clipArt* a : {&normal, &lit, &disabled}) a->draw(H);
        team.draw(pass, H);
        team.drawText(pass, club->getName().c_str(), 10, 18, 4);

        // Discs, results, values, a league table and a news text with its links.
        drawPlayerDisc(pass, 440, H - 366, 48, 83, 164, 255, 255, 255, "GK", false);
        drawNumberedDisc(pass, 476, H - 366, 250, 214, 40, 0, 0, 0, 10, true);
        drawTableZoneMarker(pass, true, false, false, false, 512, H - 366, 1);
        drawTableZoneMarker(pass, false, false, true, false, 548, H - 366, 6);
        drawTableZoneMarker(pass, false, false, false, true, 584, H - 366, 18);
        drawResultCell(pass, 640, H - 392, 3, 1, false, false, 0, 0);
        drawResultCell(pass, 750, H - 392, 1, 1, true, false, 0, 0);
        drawResultCell(pass, 640, H - 420, 0, 2, false, false, 0, 0);
        drawResultCell(pass, 750, H - 420, 2, 0, false, true, 3, 2);
        drawMoney(pass, 2500, 440, H - 446, 3, true, false, true);
        drawMoney(pass, 750, 560, H - 446, 1, true, false, true);
        drawTransferFee(pass, 1200, 560, H - 470, 3, true, false);
        drawTransferFee(pass, -103, 700, H - 470, 3, false, true);
        drawTransferFee(pass, 0, 800, H - 470, 3, false, false);
        if (pass == 5) {
            glColor4f(1, 1, 1, 1);
            drawScore(1, 1, true, 4, 3, 440, H - 494, 3, false);
            drawRelativeTime(0, 3 * 86400 + 4 * 3600 + 300, 640, H - 494, 3, false, true, false, "Ends in ");
            drawTableHeader(443, H - 516, true, false, -110);
            tableRowNumbers row;
            row.played = 38, row.won = 24, row.drawn = 8, row.goalsFor = 71, row.goalsAgainst = 30;
            drawText("1", 445, H - 532, 3);
            drawText(club->getName().c_str(), 475, H - 532, 3);
            drawTableRow(443 - 110, H - 532, false, row);
            drawText(formatPositionText(false, true, true, false, true, true, false, true).c_str(), 440, H - 554, 3);
            drawWrappedText(stripLinkMarkup(news).c_str(), 440, H - 580, 3, 400, 15);
        }
        if (pass == 4) {
            glColor4f(0.35f, 0.55f, 0.9f, 1);
            const std::vector<linkBox> boxes = layOutLinks(news, 440, H - 580, 3, 400, 15);
            if (!boxes.empty()) drawLinkedText(boxes[1].x + 4, boxes[1].y + 4, news, 440, H - 580, 3, 400, 15, false);
        }
    };
    page->hover = [&](int n, int, int) {
        const int H = appState.windowHeight;
        if (n == 1) {
            viewHovered.hitTest(H, 740, H - 225);
            lit.hitTest(H, 470, H - 255);
        }
        if (n == 3) {
            plainHover.drawHover(650, H - 118);
            roundedAlt.drawHover(720, H - 180);
        }
    };
    harness::installPage(page, 1000, false);
    harness::frame();  // hover states set in one frame show in the next
    harness::frame();
    const std::string path = harness::saveScreenshot("widgets_every_kind");
    EXPECT_FALSE(path.empty());
    harness::installPage(nullptr, -1, true);
}

}  // namespace
