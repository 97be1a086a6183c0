// Frame drawing: the order of the passes, their GL state, and who receives them.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "store/minne.h"
#include "gfx/drawPass.h"
#include "model/lag.h"
#include "harness/storeWorld.h"
#include "harness/harness.h"
#include "recordingPage.h"

namespace {

// One row of the expected frame: the call kind, the pass, whether it runs only when logged in, and
// the GL state the recording should have read.
struct expectedPass {
    const char* what;  // "layer", "draw" or "hover"
    int pass;
    bool loggedInOnly;
    bool additive;
    bool texturing;
    float colour[4];  // alpha < 0: not checked (the colour of the pass before stands)
};

// Put in the alpha slot of an expected colour to skip the colour check for that pass.
constexpr float any = -1.0f;

// The frame's passes for the page, in order. The menu pass goes to the menu alone.
const expectedPass framePasses[] = {
    {"layer", drawPass::darkFill, false, true, false, {}},
    {"draw", drawPass::darkFill, false, true, false, {}},
    {"layer", drawPass::fill, false, true, false, {}},
    {"draw", drawPass::fill, false, true, false, {}},
    {"layer", drawPass::lightFill, false, true, false, {}},
    {"draw", drawPass::lightFill, false, true, false, {}},
    {"layer", drawPass::ownState, false, true, false, {0, 0, 0, any}},
    {"layer", drawPass::whiteShapes, false, true, false, {1, 1, 1, 0.3f}},
    {"layer", drawPass::band, false, true, false, {}},
    {"draw", drawPass::band, false, true, false, {}},
    {"layer", drawPass::lines, false, true, false, {}},
    {"draw", drawPass::lines, false, true, false, {}},
    {"draw", drawPass::rowMarks, false, false, false, {0, 0, 0, any}},
    {"draw", drawPass::clubColour, true, false, false, {30 / 255.0f, 128 / 255.0f, 74 / 255.0f, 1}},
    {"layer", drawPass::colourFill, false, false, false, {0, 0, 0, any}},
    {"draw", drawPass::colourFill, false, false, false, {0, 0, 0, any}},
    {"layer", drawPass::flag, false, false, false, {1, 1, 1, 1}},
    {"layer", drawPass::smoothFlag, false, false, false, {0, 0, 0, any}},
    {"hover", hoverPass::tint, false, true, false, {0, 0, 0, any}},
    {"layer", drawPass::baseSprites, false, false, true, {1, 1, 1, 1}},
    {"draw", drawPass::baseSprites, false, false, true, {0, 0, 0, any}},
    {"layer", drawPass::sprites, false, false, true, {0, 0, 0, any}},
    {"draw", drawPass::sprites, false, false, true, {0, 0, 0, any}},
    {"hover", hoverPass::neutral, false, false, false, {10 / 255.0f, 95 / 255.0f, 42 / 255.0f, 1}},
    {"hover", hoverPass::club, false, false, false, {0, 0, 0, any}},
    {"draw", drawPass::overlayLines, false, false, false, {0, 0, 0, any}},
    {"layer", drawPass::gradients, false, false, false, {0, 0, 0, any}},
    {"draw", drawPass::gradients, false, false, false, {0, 0, 0, any}},
    {"layer", drawPass::text, false, false, false, {1, 1, 1, 1}},
    {"draw", drawPass::text, false, false, false, {0, 0, 0, any}},
    {"layer", drawPass::titles, true, false, false, {0, 0, 0, any}},
    {"draw", drawPass::titles, true, false, false, {0, 0, 0, any}},
    {"draw", drawPass::colourText, false, false, false, {0, 0, 0, any}},
    {"draw", drawPass::raisedSprites, false, false, true, {1, 1, 1, 1}},
    {"draw", drawPass::raisedText, false, false, false, {0, 0, 0, any}},
    {"layer", drawPass::topSprites, false, false, true, {1, 1, 1, 1}},
    {"draw", drawPass::topSprites, false, false, true, {0, 0, 0, any}},
};

// Keeps only the drawing calls ("draw", "layer", "hover") of one receiver, in log order. Other
// call kinds are dropped.
std::vector<recordedCall> drawingCalls(const std::vector<recordedCall>& log, const std::string& who)
{
    std::vector<recordedCall> out;
    for (const recordedCall& c : log)
        if (c.who == who && (c.what == "draw" || c.what == "layer" || c.what == "hover")) out.push_back(c);
    return out;
}

class frameTest : public testing::Test {
protected:
    // Removes the menu and the installed page so that the next test starts with neither.
    void TearDown() override
    {
        delete appState.menu;
        appState.menu = nullptr;
        harness::installPage(nullptr, -1, true);
    }
};

// Walks framePasses and the calls side by side. Logged-in-only rows are skipped when logged out,
// so in login mode each later call is matched one row earlier.
void checkPasses(const std::vector<recordedCall>& calls, bool loggedIn, bool checkColours)
{
    size_t i = 0;
    for (const expectedPass& e : framePasses) {
        if (e.loggedInOnly && !loggedIn) continue;
        ASSERT_LT(i, calls.size()) << "missing " << e.what << " " << e.pass;
        const recordedCall& c = calls[i++];
        SCOPED_TRACE(std::string(e.what) + " " + std::to_string(e.pass));
        EXPECT_EQ(c.what, e.what);
        EXPECT_EQ(c.pass, e.pass);
        // A call with no GL state read is checked only for its kind and pass.
        if (!c.stateRead) continue;
        EXPECT_TRUE(c.blend);
        // Additive passes blend onto the destination with GL_ONE. All other passes use one minus
        // source alpha.
        EXPECT_EQ(c.blendDst, e.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_EQ(c.texturing, e.texturing);
        // Colours are compared only when asked and only for rows whose alpha is not any. The
        // tolerance of 0.01 covers the n/255 values.
        if (checkColours && e.colour[3] >= 0) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(c.colour[k], e.colour[k], 0.01) << "component " << k;
        }
    }
    // The receiver got no drawing calls beyond the expected ones.
    EXPECT_EQ(i, calls.size());
}

TEST_F(frameTest, loginModeRunsEveryPassButTheLoggedInOnesInOrderWithTheirState)
{
    std::vector<recordedCall> log;
    harness::installPage(new recordingPage(&log, "page"), 1000, true);
    harness::frame();
    checkPasses(drawingCalls(log, "page"), false, true);
}

TEST_F(frameTest, loggedInTheMenuAndChildGetEveryPassRightAfterThePage)
{
    std::vector<recordedCall> log;
    auto* page = new recordingPage(&log, "page");
    // The last argument is false, so the page is installed logged in. That lets the clubColour and
    // titles rows apply.
    harness::installPage(page, 17, false);  // a league page: neutral colour 9 while logged in
    page->setChild(new recordingPage(&log, "child"));
    appState.menu = new recordingMenu(&log, "menu");
    harness::frame();

    checkPasses(drawingCalls(log, "page"), true, true);
    // The child's colours are not compared: only its order and blend state are checked.
    checkPasses(drawingCalls(log, "child"), true, false);
    std::vector<recordedCall> menuCalls = drawingCalls(log, "menu");
    ASSERT_FALSE(menuCalls.empty());
    // The menu alone draws the layer of the menu pass, after the smoothed flag pass.
    int menuLayers = 0;
    // Counts the menu-pass layer calls. Exactly one must come from the menu, and the loop below
    // shows the page never draws one.
    for (const recordedCall& c : menuCalls) menuLayers += c.what == "layer" && c.pass == drawPass::menu;
    EXPECT_EQ(menuLayers, 1);
    for (const recordedCall& c : drawingCalls(log, "page"))
        EXPECT_NE(c.pass == drawPass::menu && c.what == "layer", true);

    // Order within a pass: page, child, menu.
    for (size_t i = 0; i + 2 < log.size(); ++i)
        if (log[i].who == "page" && log[i].what == "draw" && log[i].pass == drawPass::rowMarks) {
            // The loop finds the page's rowMarks draw; within that pass the child's call comes
            // next, then the menu's.
            EXPECT_EQ(log[i + 1].who, "child");
            EXPECT_EQ(log[i + 2].who, "menu");
        }
}

TEST_F(frameTest, inLoginModeTheMenuReceivesNothing)
{
    std::vector<recordedCall> log;
    harness::installPage(new recordingPage(&log, "page"), 1000, true);
    appState.menu = new recordingMenu(&log, "menu");
    harness::frame();
    EXPECT_TRUE(drawingCalls(log, "menu").empty());
}

TEST_F(frameTest, withoutAPageTheFrameStillDrawsTheBackground)
{
    harness::installPage(nullptr, -1, true);
    harness::frame();
    // One pixel near a corner and one further in, both outside any page.
    harness::rgba corner = harness::pixel(5, 5);
    harness::rgba middle = harness::pixel(507, 351);
    // Our background is dark and never pure black.
    EXPECT_GT(int(corner.g) + corner.b, 0);
    EXPECT_GT(int(middle.g) + middle.b, 0);
    harness::saveScreenshot("frame-background");
}

// Fills a rectangle in pass colourFill at page coordinates measured from the top.
class fillPage : public grafikkObj {
public:
    void draw(int pass) override
    {
        if (pass != drawPass::colourFill) return;
        glColor4f(1, 0, 0, 1);
        // GL y counts up from the bottom, so these values put the rectangle 100 to 150 pixels
        // below the page's top. pagePixel measures from the top.
        const float top = float(height - 100), bottom = float(height - 150);
        glBegin(GL_QUADS);
        glVertex2f(200, top);
        glVertex2f(300, top);
        glVertex2f(300, bottom);
        glVertex2f(200, bottom);
        glEnd();
    }
    void drawAtHeight(int, int, int) override {}
    int mouseDown(int, int) override { return noPageChange; }
};

TEST_F(frameTest, aRectangleFilledInOnePassLandsAtItsPixels)
{
    harness::installPage(new fillPage, 1000, true);
    harness::frame();
    harness::rgba inside = harness::pagePixel(250, 125);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    // Each point lies just past one edge of the 200 to 300 by 100 to 150 rectangle.
    for (auto [x, y] : {std::pair{198, 125}, {302, 125}, {250, 97}, {250, 152}}) {
        harness::rgba outside = harness::pagePixel(x, y);
        EXPECT_LT(outside.r, 100) << x << "," << y;
    }
    harness::saveScreenshot("frame-fill");
}

// Fills the same rectangle once the page has been pressed.
class pressedFillPage : public fillPage {
public:
    void draw(int pass) override
    {
        // Nothing is drawn until mouseDown has set pressed.
        if (pressed) fillPage::draw(pass);
    }
    int mouseDown(int, int) override
    {
        pressed = true;
        return noPageChange;
    }
    bool pressed = false;
};

TEST_F(frameTest, aScreenshotShowsWhatTheLastInputLeft)
{
    auto* page = new pressedFillPage;
    harness::installPage(page, 1000, true);
    harness::frame();
    harness::click(250, 125);
    ASSERT_TRUE(page->pressed);
    // No frame drawn since the press: the screenshot draws its own.
    const std::string path = harness::saveScreenshot("frame-after-press");
    // The libpng simple API needs the version set before the read begins. Setting the format to
    // RGB afterwards makes finish_read write 3 bytes per pixel, and stride 0 means packed rows.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    // The image spans the window, so the page's x is shifted by pageLeft. Row 125 is read straight
    // from the top, and 3 bytes per pixel give the offset.
    const std::size_t at = (std::size_t(125) * image.width + std::size_t(250 + appState.pageLeft)) * 3;
    EXPECT_EQ(rgb[at], 255);
    EXPECT_EQ(rgb[at + 1], 0);
    EXPECT_EQ(rgb[at + 2], 0);
}

TEST(pageGeometry, contentWidthIsTheClampedWidthLessTheMargins)
{
    recordingPage page(nullptr, "page");
    // Window 1014 and window 1200 both give 809, so the width is clamped. Window 700 gives 595.
    EXPECT_EQ(page.setGeometry(702, 700, 135), 595);
    EXPECT_EQ(page.setGeometry(702, 1200, 135), 809);
    EXPECT_EQ(page.setGeometry(702, 1014, 135), 809);
}

TEST(frameColour, indexFollowsThePageTable)
{
    minne store;
    const std::string folder = storeWorld::shared();
    ASSERT_FALSE(folder.empty());
    store.loadGame(1, folder);
    ASSERT_NE(store.ownClub, nullptr);
    const int own = store.ownClub->getColourIndex();
    // Shows the first club whose colour index differs from the own club's. The loop stops once
    // shownClub moves off the own club.
    for (const lag* c = store.clubs; c && store.shownClub == store.ownClub; c = c->next)
        if (c->getColourIndex() != own) store.showClub(c->getId());
    ASSERT_NE(store.shownClub, store.ownClub) << "a club of another colour";
    const int shown = store.shownClub->getColourIndex();
    // Each code's expected colour index: 9 for the neutral colour, the shown club's, or the own
    // club's. Code 300 gives 9 with neutral set and the shown club's index without it.
    struct {
        int code;
        bool neutral;
        int expected;
    } cases[] = {
        {300, true, 9},   {17, false, 9},  {19, false, 9},  {20, false, shown},  {400, false, 9}, {454, false, 9},
        {499, false, shown},  {700, false, 9}, {800, false, 9}, {801, false, 9}, {810, false, shown}, {855, false, 9},
        {870, false, 9},  {950, false, 9}, {951, false, 9}, {1000, false, own}, {300, false, shown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.frameColourIndex(frameColourOf(c.code), c.neutral), c.expected) << c.code;
}

}  // namespace
