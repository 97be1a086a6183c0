// The home, submit and update pages beside the menu draw the same pixels with the text passes'
// strings batched as with every string drawn at once.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/harness.h"
#include "loggedInWorld.h"
#include "store/pageCodes.h"

namespace {

TEST(textBatch, theShellPagesDrawTheSamePixelsWithStringsDrawnOneByOne)
{
    ASSERT_TRUE(loggedIn::logIn());
    for (int code : {pageCode::home, pageCode::submit, pageCode::update}) {
        SCOPED_TRACE(code);
        harness::openPage(code);
        ASSERT_EQ(appState.pageCode, code);
        ASSERT_FALSE(appState.loginMode);
        harness::frame();
        const std::vector<harness::rgba> batched = harness::framePixels();
        allowTextBatches(false);
        harness::frame();
        const std::vector<harness::rgba> oneByOne = harness::framePixels();
        allowTextBatches(true);
        int differing = 0;
        for (size_t i = 0; i < batched.size(); ++i) differing += std::memcmp(&batched[i], &oneByOne[i], 4) != 0;
        EXPECT_EQ(differing, 0);
    }
    loggedIn::logOut();
}

}  // namespace
