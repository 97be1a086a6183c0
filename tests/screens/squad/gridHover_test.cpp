// A list cell under the mouse lights once, as bright on the reserves, training and scouting lists
// as on the squad list: the grid lights its own cell, and the pages add no light of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The most common brightening of a pixel's red between the two frames, over the pixels that
// brightened; 0 when none did. A lit cell brightens all its pixels by one step.
int commonBrightening(const std::vector<harness::rgba>& before, const std::vector<harness::rgba>& after, int& lit)
{
    std::map<int, int> counts;
    lit = 0;
    for (std::size_t n = 0; n < before.size() && n < after.size(); ++n) {
        const int d = int(after[n].r) - int(before[n].r);
        if (d > 0 && after[n].g > before[n].g && after[n].b > before[n].b) {
            ++counts[d];
            ++lit;
        }
    }
    int best = 0, bestCount = 0;
    for (const auto& [d, count] : counts)
        if (count > bestCount) best = d, bestCount = count;
    return best;
}

// Opens the page and moves the mouse over the list's texts until one lights a cell; the light's
// step, 0 when no cell lit.
int cellLight(int pageCode)
{
    harness::mouseMove(5, 5);
    harness::openPageAnew(pageCode);
    const harness::stillFrames still;
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const std::vector<harness::rgba> away = harness::framePixels();
    for (const harness::shownText& t : texts) {
        // Below the tabs; column titles are capitals.
        const bool title = std::none_of(t.text.begin(), t.text.end(), [](char c) { return std::islower(c) || std::isdigit(c); });
        if (t.pageY < 130 || t.font != 3 || title) continue;
        harness::mouseMove(t.pageX + 2, t.pageY - 5);
        harness::frame();
        int lit = 0;
        const int step = commonBrightening(away, harness::framePixels(), lit);
        if (lit > 150) return step;
    }
    return 0;
}

TEST(gridHover, aListCellLightsOnceOnEveryList)
{
    ASSERT_TRUE(harness::loadWorld(storeWorld::shared("tiny", 1), 1));
    const int squadList = cellLight(pc::clubSquad);
    ASSERT_GT(squadList, 5) << "the squad list lights the cell under the mouse";
    for (int code : {pc::reservesPlayerStats, pc::reservesFixtures, pc::reservesStandings, pc::trainingLog,
                     pc::ratingChanges, pc::scoutOverview}) {
        const int step = cellLight(code);
        EXPECT_GT(step, 5) << code << ": a cell lights";
        EXPECT_NEAR(step, squadList, 3) << code << ": as bright as the squad list's";
        harness::saveScreenshot("gridHover_" + std::to_string(code));
    }
    harness::installPage(nullptr, -1, true);
}

}  // namespace
