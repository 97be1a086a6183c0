// The player skills box on players of a generated world: a keeper's and an outfield player's rows,
// averages and heights (also when one box is bound to both in turn), the competition mark, and a
// screenshot of both boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "store/minne.h"
#include "harness/storeWorld.h"
#include "gfx/drawingPage.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "screens/shared/ratingBoxGraphics.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/spiller.h"

namespace {

class skillsBox : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string folder = storeWorld::shared("tiny", 3);
        ASSERT_FALSE(folder.empty());
        store = new minne();
        store->loadGame(1, folder);
    }
    static void TearDownTestSuite()
    {
        delete store;
        store = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(store->gameInfo, nullptr);
        for (spiller* p = store->ownPlayers; p; p = p->next) {
            if (p->isGoalkeeper() && !keeper) keeper = p;
            if (!p->isGoalkeeper() && !outfield) outfield = p;
        }
        ASSERT_NE(keeper, nullptr);
        ASSERT_NE(outfield, nullptr);
    }

    // The texts of one frame of the box with its left edge at page x 20 and its top 80 below the
    // window top.
    std::vector<harness::shownText> textsOf(ratingBoxGraphics& box)
    {
        harness::installPage(new drawingPage([&box](int pass, int H) { box.draw(pass, boxX, H - boxDrop); }), 1000,
                             false);
        return harness::textsOfFrame();
    }

    static minne* store;
    spiller* keeper = nullptr;
    spiller* outfield = nullptr;
    static constexpr int boxX = 20, boxDrop = 80;
};
minne* skillsBox::store = nullptr;

struct expectedRow {
    int column, row;
    int32_t skill;
};
const expectedRow keeperLayout[] = {
    {1, 0, 24}, {1, 1, 12}, {1, 2, 23}, {2, 0, 26}, {2, 1, 20}, {2, 2, 27}, {2, 3, 7},
    {2, 4, 6},  {3, 0, 22}, {3, 1, 21}, {3, 2, 25}, {3, 3, 17}, {3, 4, 18}, {3, 5, 19},
};
const expectedRow outfieldLayout[] = {
    {1, 0, 5}, {1, 1, 7}, {1, 2, 6},  {1, 3, 10}, {2, 0, 8},  {2, 1, 1},  {2, 2, 16}, {2, 3, 2},
    {3, 0, 9}, {3, 1, 0}, {3, 2, 13}, {3, 3, 11}, {3, 4, 3},  {3, 5, 15}, {3, 6, 4},  {3, 7, 12},
};

// Every skill name the layout puts in the box stands at its row: column c from x + 275 (c - 1) + 10,
// row r 20 pixels below the one above, the first 13 below the box's top edge; no other skill name
// is drawn.
template <size_t N>
void expectRows(const std::vector<harness::shownText>& texts, const expectedRow (&layout)[N], int boxTop)
{
    std::set<std::string> shownNames;
    for (const expectedRow& e : layout) {
        const std::string name = getSkillName(e.skill);
        const int x = 20 + 275 * (e.column - 1) + 10, y = boxTop + 6 - 20 * e.row - 19;
        bool found = false;
        for (const harness::shownText& t : texts)
            found = found || (t.text == name && t.pageX == x && int(t.windowY) == y && t.font == 3);
        EXPECT_TRUE(found) << name << " at " << x << ", " << y;
        shownNames.insert(name);
    }
    for (int32_t s = 0; s < 28; ++s) {
        const std::string name = getSkillName(s);
        if (shownNames.count(name)) continue;
        EXPECT_EQ(harness::findText(texts, name), nullptr) << name << " is not a row of this kind";
    }
}

// The three averages of the bottom band: labels at their x, values right-aligned ending at
// x + 275 i + 239, both on the band's line (6 above the box's bottom edge).
void expectAverages(const std::vector<harness::shownText>& texts, const char* const (&labels)[3],
                    const int (&labelX)[3], const int32_t (&values)[3], int bandY)
{
    for (int i = 0; i < 3; ++i) {
        const harness::shownText* label = harness::findText(texts, labels[i]);
        ASSERT_NE(label, nullptr) << labels[i];
        EXPECT_EQ(label->pageX, 20 + labelX[i]) << labels[i];
        EXPECT_EQ(int(label->windowY), bandY) << labels[i];
        const std::string value = formatThousandths(values[i], false);
        bool found = false;
        for (const harness::shownText& t : texts)
            found = found || (t.text == value && int(t.windowY) == bandY &&
                              std::abs(t.pageX + int(measureText(value.c_str(), 3)) - (20 + 275 * i + 239)) <= 1);
        EXPECT_TRUE(found) << "average " << i << " " << value;
    }
}

TEST_F(skillsBox, aKeeperShowsHisFourteenSkillsAndTheKeeperAverages)
{
    ratingBoxGraphics box;
    box.setPlayer(store, keeper);
    EXPECT_EQ(box.getHeight(), 140);
    const std::vector<harness::shownText> texts = textsOf(box);
    const int top = appState.windowHeight - boxDrop;
    expectRows(texts, keeperLayout, top);
    const char* const labels[3] = {"General Average", "Physical/Mental Average", "Goalkeeping Average"};
    const int labelX[3] = {10, 286, 561};
    const int32_t values[3] = {keeper->getKeeperGeneralRating(), keeper->getPhysicalMentalRating(),
                               keeper->getGoalkeepingRating()};
    expectAverages(texts, labels, labelX, values, top + 6 - 140);
    EXPECT_NE(harness::findText(texts, "PLAYER SKILLS"), nullptr);
}

TEST_F(skillsBox, anOutfieldPlayerShowsHisSixteenSkillsAndTheOutfieldAverages)
{
    ratingBoxGraphics box;
    box.setPlayer(store, outfield);
    EXPECT_EQ(box.getHeight(), 180);
    const std::vector<harness::shownText> texts = textsOf(box);
    const int top = appState.windowHeight - boxDrop;
    expectRows(texts, outfieldLayout, top);
    const char* const labels[3] = {"Physical/Mental Average", "Defensive Average", "Offensive Average"};
    const int labelX[3] = {10, 286, 560};
    const int32_t values[3] = {outfield->getPhysicalMentalRating(), outfield->getDefensiveRating(),
                               outfield->getOffensiveRating()};
    expectAverages(texts, labels, labelX, values, top + 6 - 180);
}

// One box shown for a keeper and then for an outfield player (a page that moves between players)
// takes each player's height and rows: the outfield player's band is not drawn across his last two
// rows.
TEST_F(skillsBox, aBoxReboundFromAKeeperToAnOutfieldPlayerTakesHisHeight)
{
    ratingBoxGraphics box;
    box.setPlayer(store, keeper);
    ASSERT_EQ(box.getHeight(), 140);
    box.setPlayer(store, outfield);
    EXPECT_EQ(box.getHeight(), 180);
    int count = 0;
    box.getRows(count);
    EXPECT_EQ(count, 16);
    const std::vector<harness::shownText> texts = textsOf(box);
    const int top = appState.windowHeight - boxDrop;
    expectRows(texts, outfieldLayout, top);
    const harness::shownText* label = harness::findText(texts, "Offensive Average");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(int(label->windowY), top + 6 - 180);
    EXPECT_EQ(box.getAverage(2), outfield->getOffensiveRating());

    box.setPlayer(store, keeper);
    EXPECT_EQ(box.getHeight(), 140);
    // Without a player only the store changes.
    box.setPlayer(store, nullptr);
    EXPECT_EQ(box.getHeight(), 140);
    EXPECT_EQ(box.getAverage(0), keeper->getKeeperGeneralRating());
}

// The marker stands beside a skill that reaches the game's mark, never beside a skill of 1 (the
// mark is at least 2), and never when the box has no game to take marks from.
TEST_F(skillsBox, theMarkerNeedsTheGamesMarkAndAtLeastTwo)
{
    // A second outfield player of the club, changed for this test only.
    spiller* other = outfield->next;
    while (other && other->isGoalkeeper()) other = other->next;
    ASSERT_NE(other, nullptr);
    spiller& player = *other;
    for (int32_t s : {5, 9, 12}) {
        player.adjustSkill(s, false, 200);
        ASSERT_EQ(player.getSkill(s), 1);
    }
    player.adjustSkill(0, true, 200);
    ASSERT_EQ(player.getSkill(0), 99);
    ratingBoxGraphics box;
    box.setPlayer(store, &player);
    for (int32_t s : {5, 9, 12}) EXPECT_FALSE(box.reachesMark(s)) << s;
    EXPECT_EQ(box.reachesMark(0), store->gameInfo->getGradientSecond(0) <= 99);

    ratingBoxGraphics unbound;
    unbound.setPlayer(nullptr, &player);
    EXPECT_FALSE(unbound.reachesMark(0));
    // A box never bound to a player draws its empty frame only.
    ratingBoxGraphics empty;
    const std::vector<harness::shownText> texts = textsOf(empty);
    EXPECT_NE(harness::findText(texts, "PLAYER SKILLS"), nullptr);
    EXPECT_EQ(harness::findText(texts, "Pace"), nullptr);
}

TEST_F(skillsBox, screenshotOfAKeepersAndAnOutfieldPlayersBox)
{
    ratingBoxGraphics keeperBox, outfieldBox;
    keeperBox.setPlayer(store, keeper);
    outfieldBox.setPlayer(store, outfield);
    harness::installPage(new drawingPage([&](int pass, int H) {
                             outfieldBox.draw(pass, 20, H - 60);
                             keeperBox.draw(pass, 20, H - 320);
                         }),
                         1000, false);
    harness::frame();
    const std::string path = harness::saveScreenshot("skills-box");
    EXPECT_FALSE(path.empty());
    int titles = 0;
    for (const harness::shownText& t : harness::textsOfFrame()) titles += t.text == "PLAYER SKILLS";
    EXPECT_EQ(titles, 2) << "both boxes are drawn";
}

}  // namespace
