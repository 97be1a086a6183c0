/*
 * Smoke test that logs into a selection world, opens the upcoming-games page, chooses the first
 * match, visits pages 502 to 504 and saves a screenshot of each.
 */
#include <gtest/gtest.h>

#include "harness/drawnText.h"
#include "selectionWorld.h"

TEST(selectionSmoke, everyPage)
{
    minne* store = selection::load("smoke");
    ASSERT_TRUE(store);
    harness::openPage(pageCode::upcomingGames);
    harness::saveScreenshot("squad_smoke_505");
    selection::chooseMatch(0);
    EXPECT_EQ(appState.pageCode, pageCode::teamSelection);
    harness::saveScreenshot("squad_smoke_501");
    for (int code : {502, 503, 504}) {
        harness::openPage(code);
        harness::saveScreenshot("squad_smoke_" + std::to_string(code));
    }
    selection::leave();
}
