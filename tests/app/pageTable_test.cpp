// The page table and the router's use of it: codes, canonical codes, colours and history flags.
#include <gtest/gtest.h>

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "app/router.h"
#include "harness/harness.h"
#include "ui/grafikkObj.h"

namespace {

// Compares each pair of rows once (j > i). Two ranges are apart when one ends before the other
// starts: 100-105 and 106-110 pass, but 100-105 and 105-110 fail because they share 105.
TEST(pageTable, rowsAreOrderedRangesThatNeverOverlap)
{
    std::size_t count = 0;
    const pageRow* rows = pageRows(count);
    // Stops the test on an empty table, so the loops below cannot pass without checking anything.
    ASSERT_GT(count, 0u);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_LE(rows[i].first, rows[i].last) << rows[i].first;
        for (std::size_t j = i + 1; j < count; ++j)
            EXPECT_TRUE(rows[i].last < rows[j].first || rows[j].last < rows[i].first)
                << rows[i].first << " and " << rows[j].first;
    }
}

TEST(pageTable, codesKeepTheirPageColourAndHistoryRules)
{
    // One expectation per code: the canonical code the row gives it, the frame colour, whether it
    // is recorded in history, and the ownClubFirst flag.
    const struct {
        int32_t code;
        int32_t canonical;
        frameColour colour;
        bool recorded;
        bool ownClubFirst;
    } cases[] = {
        {pageCode::searchPlayers, pageCode::searchPlayers, frameColour::neutral, true, false},
        {pageCode::clubOverviewReload, pageCode::clubOverview, frameColour::shownClub, true, false},
        {pageCode::clubTrophies + pageCode::reloadOffset, pageCode::clubTrophies, frameColour::shownClub, true, false},
        {pageCode::leagueMain, pageCode::leagueMainPage, frameColour::neutral, true, false},
        {pageCode::myFriendlies, pageCode::myFriendlies, frameColour::neutral, true, true},
        {pageCode::reportCheating, pageCode::reportCheating, frameColour::neutral, true, false},
        {pageCode::purchaseOffer, pageCode::purchaseOffer, frameColour::shownClub, true, false},
        {pageCode::teamTactics, pageCode::teamTactics, frameColour::shownClub, true, true},
        {pageCode::viewerFormations, pageCode::viewerFormations, frameColour::shownClub, false, false},
        {pageCode::viewerPlayer, pageCode::viewerPlayer, frameColour::shownClub, false, false},
        {pageCode::viewerOverviewAfterReplay, pageCode::viewerOverview, frameColour::shownClub, false, false},
        {pageCode::viewerWelcome, pageCode::viewerWelcome, frameColour::shownClub, true, false},
        {pageCode::update, pageCode::update, frameColour::neutral, true, false},
        {pageCode::home, pageCode::home, frameColour::ownClub, true, true},
    };
    // Reload codes give their base page's code (clubOverviewReload gives clubOverview,
    // clubTrophies + reloadOffset gives clubTrophies). Viewer pages are not recorded, except
    // viewerWelcome.
    for (const auto& c : cases) {
        const pageRow* row = findPageRow(c.code);
        // ASSERT rather than EXPECT, because the row is dereferenced on the next lines.
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(canonicalCode(*row, c.code), c.canonical) << c.code;
        EXPECT_EQ(row->colour, c.colour) << c.code;
        EXPECT_EQ(row->recorded, c.recorded) << c.code;
        EXPECT_EQ(row->ownClubFirst, c.ownClubFirst) << c.code;
    }
    // Codes that fall between or beyond the rows must find no row.
    for (int32_t code : {0, 20, 110, 408, 498, 499, 809, 906, 1001})
        EXPECT_EQ(findPageRow(code), nullptr) << code;
}

TEST(router, buildsThePageOfACodeAndKnowsItByItsCanonicalCode)
{
    // Starts with no page (nullptr) and code -1, so the first route always builds a page.
    harness::installPage(nullptr, -1, true);
    routePage(pageCode::clubOverviewReload);
    EXPECT_NE(appState.page, nullptr);
    // The stored code is the canonical one, not the reload code that was asked for.
    EXPECT_EQ(appState.pageCode, pageCode::clubOverview);

    grafikkObj* before = appState.page;
    routePage(pageCode::clubOverview);
    // The same pointer shows that the page was not built again.
    EXPECT_EQ(appState.page, before) << "the current page asked for again stays";

    // An alias code two past leagueAliasFirst resolves through its row to the standings page.
    routePage(pageCode::leagueAliasFirst + 2);
    EXPECT_EQ(appState.pageCode, pageCode::standings);

    // 810 lies in no row, so the current page is dropped and the code is cleared to 0.
    routePage(810);
    EXPECT_EQ(appState.page, nullptr) << "a code of no page leaves none";
    EXPECT_EQ(appState.pageCode, 0);

    // Without the tests' stand-ins, as the program runs: a page not built yet changes nothing.
    std::size_t count = 0;
    const pageRow* rows = pageRows(count);
    const pageRow* unbuilt = nullptr;
    // Looks for the first row that has no make function.
    for (std::size_t i = 0; i < count && !unbuilt; ++i)
        if (!rows[i].make) unbuilt = &rows[i];
    if (!unbuilt) return;  // every page is built
    routePage(pageCode::home);
    grafikkObj* shown = appState.page;
    // From here the router builds only what the table itself can make; standInUnbuiltPages
    // restores the harness before the test ends.
    harness::tablePagesOnly(true);
    // Because routePage returns noChange, the home page and its code must both stay as they were.
    EXPECT_EQ(routePage(unbuilt->first), pageCode::noChange) << unbuilt->first;
    EXPECT_EQ(appState.page, shown);
    EXPECT_EQ(appState.pageCode, pageCode::home);
    harness::standInUnbuiltPages();
}

}  // namespace
