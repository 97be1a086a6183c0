// The club history's season rows as drawn: the points column counts three for a win and one for a
// draw of the same row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "screens/club/gfkLagHistory.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

// The number drawn on the text line y whose right end is at x (right-aligned columns); -1 when none.
int numberEndingAt(const std::vector<harness::shownText>& texts, int x, int y)
{
    for (const harness::shownText& t : texts) {
        if (t.pageY != y || t.text.empty()) continue;
        const int right = t.pageX + int(measureText(t.text.c_str(), t.font) + 0.5f);
        if (std::abs(right - x) <= 1 && t.text.find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(t.text);
    }
    return -1;
}

TEST(clubHistory, thePointsAreThreeForAWinAndOneForADraw)
{
    const std::string folder = storeWorld::copy("club-history-points", "tiny", 1);
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::loadWorld(folder));
    auto* page = harness::openAs<gfkLagHistory>(pageCode::clubHistory);
    ASSERT_NE(page, nullptr);
    const auto texts = harness::textsOfFrame();
    // Right ends of the columns W, D and PTS.
    constexpr int wonRight = 330, drawnRight = 370, pointsRight = 580;
    int rows = 0, rowsWithWins = 0, rowsWithDraws = 0;
    for (const harness::shownText& t : texts) {
        if (t.pageX != 55 || t.text.rfind("Season ", 0) != 0) continue;
        const int won = numberEndingAt(texts, wonRight, t.pageY), drawn = numberEndingAt(texts, drawnRight, t.pageY);
        const int points = numberEndingAt(texts, pointsRight, t.pageY);
        ASSERT_TRUE(won >= 0 && drawn >= 0 && points >= 0) << t.text;
        EXPECT_EQ(points, 3 * won + drawn) << t.text;
        ++rows;
        rowsWithWins += won > 0;
        rowsWithDraws += drawn > 0;
    }
    EXPECT_GT(rows, 1);
    EXPECT_GT(rowsWithWins, 0) << "the world's club has won matches";
    EXPECT_GT(rowsWithDraws, 0) << "the world's club has drawn matches";
    harness::installPage(nullptr, -1, true);
}

}  // namespace
