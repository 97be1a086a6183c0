// The shell pages beside the menu, and pages full of list rows, draw the same pixels with the text
// passes' strings batched as with every string drawn at once.
#include <gtest/gtest.h>

#include "app/mainLoop.h"
#include "harness/harness.h"
#include "loggedInWorld.h"
#include "store/pageCodes.h"

namespace {

TEST(textBatch, pagesDrawTheSamePixelsWithStringsDrawnOneByOne)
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
