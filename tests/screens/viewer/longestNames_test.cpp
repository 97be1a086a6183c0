// The live scores with club names as long as the records carry them: each box's names are cut with
// dots short of its goals, the ticker's names leave its rows inside the ticker, the banners' names
// stop short of their goal boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "match/matchBox.h"
#include "viewerWorld.h"

namespace {

// The boxes stand from x 734 (their left edge) rightwards; the ticker's 21 rows lie in x -95 to
// 705, from 170 below the window top.
constexpr int boxesLeft = 734, tickerRight = 705, tickerTop = 170, tickerBottom = 170 + 21 * 20;

TEST(longestNamesInTheViewer, liveScoresCutClubNamesShortOfTheirGoals)
{
    // The own club's league has only clubs with the longest names: so have the boxes of its round.
    ASSERT_TRUE(viewerWorld::logIn(storeWorld::copyNamed("viewer-longest-names", "tiny-1-longest")));
    ASSERT_TRUE(viewerWorld::openFirstMatch());
    matchReport* r = viewerWorld::replay();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(harness::clickText("Live Scores"));
    ASSERT_NE(r->getOtherMatches(), nullptr);
    ASSERT_GT(r->getOtherMatches()->homeName.size(), 100u);
    ASSERT_TRUE(harness::clickText("Start Match"));
    ASSERT_TRUE(harness::clickText("Go to end"));

    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, 0, 2000, boxesLeft, 2.0f))
        ADD_FAILURE() << pair;
    // The banners' names and the ticker's rows (whose parts join without a gap, each at the whole
    // pixel where the one before ends) run into nothing either, and the rows end inside the ticker.
    for (const std::string& pair : harness::textsRunningIntoNeighbours(texts, 0, 2000, -100, -1.0f))
        ADD_FAILURE() << pair;
    for (const harness::shownText& t : texts) {
        if (t.pageX >= -100 && t.pageX < tickerRight && t.pageY > tickerTop && t.pageY < tickerBottom) {
            EXPECT_LE(t.pageX + measureText(t.text.c_str(), t.font), float(tickerRight)) << t.text;
        }
    }
    int cut = 0;
    for (const harness::shownText& t : texts)
        cut += t.pageX >= boxesLeft && t.text.size() > 3 && t.text.compare(t.text.size() - 3, 3, "...") == 0;
    EXPECT_GE(cut, 2) << "both clubs of the first box";
    harness::saveScreenshot("longest_names_live_scores");

    if (appState.store) appState.store->closeMatchReport();
    appState.viewerMode = false;
    viewerWorld::logOut();
}

}  // namespace
