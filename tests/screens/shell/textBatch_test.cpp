// The shell pages beside the menu, and pages full of list rows, icons, flags and kits, draw the
// same pixels with the passes' strings and sprites batched as with each drawn at once.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/quadQueue.h"
#include "harness/harness.h"
#include "loggedInWorld.h"
#include "store/pageCodes.h"

namespace {

TEST(textBatch, pagesDrawTheSamePixelsWithStringsAndSpritesDrawnOneByOne)
{
    ASSERT_TRUE(loggedIn::logIn());
    for (int code : {pageCode::home, pageCode::submit, pageCode::update, pageCode::clubSquad, pageCode::upcomingGames,
                     pageCode::freeTransfers}) {
        SCOPED_TRACE(code);
        harness::openPage(code);
        ASSERT_EQ(appState.pageCode, code);
        ASSERT_FALSE(appState.loginMode);
        harness::frame();
        const std::vector<harness::rgba> batched = harness::framePixels();
        allowBatches(false);
        harness::frame();
        const std::vector<harness::rgba> oneByOne = harness::framePixels();
        allowBatches(true);
        int differing = 0;
        for (size_t i = 0; i < batched.size(); ++i) differing += std::memcmp(&batched[i], &oneByOne[i], 4) != 0;
        EXPECT_EQ(differing, 0);
    }
    loggedIn::logOut();
}

}  // namespace
