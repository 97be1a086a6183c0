// The shell pages beside the menu, and pages full of list rows, icons, flags and kits, draw the
// same pixels with the passes' strings and sprites batched as with each drawn at once.
#include <gtest/gtest.h>

#include "app/mainLoop.h"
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
        EXPECT_EQ(harness::pixelsChangedByBatches(), 0);
    }
    loggedIn::logOut();
}

}  // namespace
