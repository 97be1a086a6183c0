// The program entry, the main loop and input routing, driven through real window events.
#include <gtest/gtest.h>

#include "app/mainLoop.h"
#include "store/minne.h"
#include "harness/harness.h"
#include "model/gameInfo.h"
#include "recordingPage.h"

namespace {

class mainLoopTest : public testing::Test {
protected:
    void SetUp() override { harness::openWindow(); }
    // Resets the shared app state that a test may leave: menu, page, viewer mode and the recorded
    // message boxes.
    void TearDown() override
    {
        delete appState.menu;
        appState.menu = nullptr;
        harness::installPage(nullptr, -1, true);
        appState.viewerMode = false;
        harness::takeBoxes();
    }
};

TEST_F(mainLoopTest, windowHasItsSizeAndTitle)
{
    int w = 0, h = 0;
    platform::clientSize(w, h);
    EXPECT_EQ(w, 1014);
    EXPECT_EQ(h, 702);
    EXPECT_EQ(platform::windowTitle(), "Quorvale Football Manager v1.7");
    EXPECT_EQ(appState.windowHeight, 702);
}

TEST_F(mainLoopTest, aPressReachesThePageFlippedAndShiftedThenTheChild)
{
    std::vector<recordedCall> log;
    auto* page = new recordingPage(&log, "page");
    harness::installPage(page, 1000, true);
    page->setChild(new recordingPage(&log, "child"));
    appState.menu = new recordingMenu(&log, "menu");

    harness::windowPress(300, 200);
    harness::pump();
    auto downs = callsOf(log, "page", "down");
    ASSERT_EQ(downs.size(), 1u);
    // The page gets x less the 135-pixel page offset (165). It gets y flipped from the window's
    // top-down 200 to 702 - 200 = 502, and keeps them as mouseX and mouseY.
    EXPECT_EQ(downs[0].x, 300 - 135);
    EXPECT_EQ(downs[0].y, 702 - 200);
    EXPECT_EQ(callsOf(log, "child", "down").size(), 1u);
    EXPECT_TRUE(callsOf(log, "menu", "down").empty()) << "in login mode the menu is never asked";
    EXPECT_EQ(page->mouseX, 165);
    EXPECT_EQ(page->mouseY, 502);

    // A release of button 1 at the same point reaches the page, then the child, as "up".
    platform::inject::mouseButton(1, false, 300, 200);
    harness::pump();
    EXPECT_EQ(callsOf(log, "page", "up").size(), 1u);
    EXPECT_EQ(callsOf(log, "child", "up").size(), 1u);
}

TEST_F(mainLoopTest, loggedInTheMenuIsAskedFirstAndItsCodeGoesToTheRouter)
{
    std::vector<recordedCall> log;
    harness::installPage(new recordingPage(&log, "page"), 1000, false);
    // The menu answers a press with 950. Logged in, the menu takes the press before the page, and
    // the router is sent its code.
    appState.menu = new recordingMenu(&log, "menu", 950);
    harness::click(10, 10);
    EXPECT_EQ(callsOf(log, "menu", "down").size(), 1u);
    EXPECT_TRUE(callsOf(log, "page", "down").empty());
    EXPECT_EQ(appState.pageCode, 950);
}

TEST_F(mainLoopTest, aRightClickOnlyMovesTheMouse)
{
    std::vector<recordedCall> log;
    auto* page = new recordingPage(&log, "page");
    page->recordMoves = true;
    harness::installPage(page, 1000, true);
    // Button 2 presses and releases are not delivered as down or up. Only the move to the point
    // arrives, y flipped.
    harness::press(40, 50, 2);
    harness::release(40, 50, 2);
    harness::pump();
    EXPECT_TRUE(callsOf(log, "page", "down").empty());
    EXPECT_TRUE(callsOf(log, "page", "up").empty());
    auto moves = callsOf(log, "page", "move");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().x, 40);
    EXPECT_EQ(moves.back().y, 702 - 50);
}

TEST_F(mainLoopTest, keysAndTypedCharactersArriveWithTheirCodes)
{
    struct keyCase {
        const char* name;
        int key;            // a key pressed, or 0
        const char* typed;  // or text typed
        bool ctrl;
        std::vector<int> codes;  // what the page receives
        bool navigation;
    };
    // Navigation keys share codes with typed characters: left and '%' are both 37, and '-' and
    // insert are both 45. Only the navigation flag tells them apart. Ctrl+V arrives as 22, and a
    // letter key alone brings no code without typed text.
    const keyCase cases[] = {
        {"left", platform::vkLeft, nullptr, false, {37}, true},
        {"up", platform::vkUp, nullptr, false, {38}, true},
        {"right", platform::vkRight, nullptr, false, {39}, true},
        {"down", platform::vkDown, nullptr, false, {40}, true},
        {"insert", platform::vkInsert, nullptr, false, {45}, true},
        {"backspace", platform::vkBackspace, nullptr, false, {8}, false},
        {"tab", platform::vkTab, nullptr, false, {9}, false},
        {"enter", platform::vkEnter, nullptr, false, {13}, false},
        {"escape", platform::vkEscape, nullptr, false, {27}, false},
        {"ctrl+v", 'V', nullptr, true, {22}, false},
        {"letter key alone", 'A', nullptr, false, {}, false},
        {"apostrophe", 0, "'", false, {39}, false},
        {"parenthesis", 0, "(", false, {40}, false},
        {"percent", 0, "%", false, {37}, false},
        {"minus", 0, "-", false, {45}, false},
        {"text", 0, "aZ 9~", false, {'a', 'Z', ' ', '9', '~'}, false},
    };
    for (const keyCase& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<recordedCall> log;
        // A new log and page for each case, so the counts belong to that case alone.
        harness::installPage(new recordingPage(&log, "page"), 1000, true);
        if (k.key)
            harness::key(k.key, false, k.ctrl);
        else
            harness::type(k.typed);
        auto keys = callsOf(log, "page", "key");
        ASSERT_EQ(keys.size(), k.codes.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].pass, k.codes[i]);
            EXPECT_EQ(keys[i].navigation, k.navigation);
        }
    }
}

TEST_F(mainLoopTest, holdingEscapeFreezesThePictureButIdleWorkGoesOn)
{
    std::vector<recordedCall> log;
    harness::installPage(new recordingPage(&log, "page"), 1000, true);
    // While escape is held the frame runs the idle work but skips drawing.
    platform::inject::keyDown(platform::vkEscape);
    harness::frame();
    EXPECT_EQ(callsOf(log, "page", "idle").size(), 1u);
    EXPECT_TRUE(callsOf(log, "page", "draw").empty());
    platform::inject::keyUp(platform::vkEscape);
    harness::frame();
    EXPECT_FALSE(callsOf(log, "page", "draw").empty());
}

TEST_F(mainLoopTest, aMinimisedWindowDrawsNothing)
{
    std::vector<recordedCall> log;
    harness::installPage(new recordingPage(&log, "page"), 1000, true);
    platform::inject::minimise(true);
    harness::frame();
    EXPECT_TRUE(callsOf(log, "page", "draw").empty());
    platform::inject::minimise(false);
    harness::frame();
    EXPECT_FALSE(callsOf(log, "page", "draw").empty());
}

TEST_F(mainLoopTest, aWindowResizedToZeroHeightKeepsHeightOne)
{
    // A zero height is stored as 1, and the real height returns after resizing back.
    platform::inject::resize(1014, 0);
    harness::pump();
    EXPECT_EQ(appState.windowHeight, 1);
    platform::inject::resize(1014, 702);
    harness::pump();
    EXPECT_EQ(appState.windowHeight, 702);
}

class quitPromptTest : public mainLoopTest {
protected:
    // Sets up what the close prompt looks for: logged in, a user name, and game info marked
    // changed.
    void loggedInWithChanges()
    {
        appState.loginMode = false;
        appState.store->userName = "manager";
        appState.store->gameInfo.reset(new gameInfo);
        appState.store->gameInfo->markChanged();
    }
    // Drops the game info and user name so that later tests do not meet unsubmitted changes.
    void TearDown() override
    {
        appState.store->gameInfo.reset();
        appState.store->userName.clear();
        mainLoopTest::TearDown();
    }
};

TEST_F(quitPromptTest, closingWithUnsubmittedChangesAndYesOpensTheSubmitPage)
{
    loggedInWithChanges();
    harness::answerBoxesWith(platform::boxAnswer::yes);
    platform::inject::closeRequest();
    // pump returns false while the program stays open and true once it quits.
    EXPECT_FALSE(harness::pump()) << "the program stays open";
    auto boxes = harness::takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Submit latest changes?");
    EXPECT_EQ(boxes[0].text,
              "You have not submitted your latest player actions and team selection changes!\n\n"
              " Do you want to submit your changes now?");
    EXPECT_EQ(boxes[0].buttons, platform::boxButtons::yesNo);
    // Answering yes routes to code 950 instead of quitting.
    EXPECT_EQ(appState.pageCode, 950);
    EXPECT_FALSE(glWindow.paintOnRequest);
}

TEST_F(quitPromptTest, closingWithUnsubmittedChangesAndNoQuits)
{
    loggedInWithChanges();
    harness::answerBoxesWith(platform::boxAnswer::no);
    platform::inject::closeRequest();
    EXPECT_TRUE(harness::pump());
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
}

TEST_F(quitPromptTest, closingWithoutChangesOrInLoginModeQuitsWithoutAsking)
{
    loggedInWithChanges();
    // Changes are still marked, yet login mode quits without a box.
    appState.loginMode = true;  // no game loaded: nothing can be unsubmitted
    platform::inject::closeRequest();
    EXPECT_TRUE(harness::pump());
    EXPECT_TRUE(harness::takeBoxes().empty());

    appState.loginMode = false;
    // With the changes marked submitted, the close asks nothing.
    appState.store->gameInfo->markSubmitted();
    platform::inject::closeRequest();
    EXPECT_TRUE(harness::pump());
    EXPECT_TRUE(harness::takeBoxes().empty());
}

// The whole program: start-up from the asset folder, one close request, a clean shutdown.
TEST(programEntry, runsAndShutsDownCleanlyWhenAskedToClose)
{
    // The harness window is closed so that runMainLoop starts the program from scratch. The close
    // request is queued first, so the loop ends on its first events.
    harness::closeWindow();
    harness::keepWindowLibrariesLoaded();
    harness::answerBoxesWith(platform::boxAnswer::yes);
    platform::inject::closeRequest();
    EXPECT_EQ(runMainLoop(), 0);
    EXPECT_FALSE(platform::windowIsOpen());
    // The shutdown clears the store and the page.
    EXPECT_EQ(appState.store, nullptr);
    EXPECT_EQ(appState.page, nullptr);
    EXPECT_TRUE(harness::takeBoxes().empty());
}

}  // namespace
