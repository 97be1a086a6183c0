// The honours frame on a generated world's competitions: the trophy cabinet's rows (7 and 12
// trophies, none), the honours list of a league won three times, presses on names and seasons,
// competitions the game does not know, and a screenshot of a trophy cabinet.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/grafikkObj.h"
#include "store/minne.h"
#include "harness/storeWorld.h"
#include "gfx/frameHonours.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "model/lag.h"
#include "model/recordReader.h"
#include "model/turnering.h"

namespace {

// A page that owns the frame and forwards to it, recording what presses return.
class honoursPage : public grafikkObj {
public:
    void draw(int pass) override { frame.draw(pass, height, mouseY); }
    void drawAtHeight(int, int, int) override {}
    void hoverPass1(int x, int y) override { frame.hoverPass1(x, y); }
    int mouseDown(int x, int y) override
    {
        presses.push_back(frame.mouseDown(x, y));
        return noPageChange;
    }
    void mouseUp(int x, int y) override { frame.mouseUp(x, y); }

    frameHonours frame;
    std::vector<int> presses;
};

struct won {
    int season, competition;
    bool isWon;
};

// An honours chain as the clubs file holds one.
honours* chainOf(const std::vector<won>& list)
{
    std::vector<uint8_t> bytes;
    for (const won& w : list) {
        bytes.push_back(uint8_t(w.season));
        bytes.push_back(uint8_t(w.competition));
        bytes.push_back(w.isWon ? 1 : 0);
    }
    recordReader in(bytes.data(), bytes.size());
    return readHonoursList(in, int32_t(list.size()));
}

class honoursFrame : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string folder = storeWorld::shared("tiny", 5);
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
        for (const turnering* t = store->competitions; t; t = t->next)
            if (t->getId() < 255) ids.push_back(t->getId());
        ASSERT_GE(ids.size(), 2u) << "a league and a cup at least";
    }
    void TearDown() override { freeHonoursList(chain); }

    // Installs a page with the frame built from the chain (left edge 50, top 95).
    honoursPage* show(const std::vector<won>& list, bool cabinet, int width = 700)
    {
        freeHonoursList(chain);
        chain = chainOf(list);
        auto* page = new honoursPage;
        page->frame.build(50, width, 95, chain, store->competitions, cabinet);
        harness::installPage(page, 1000, false);
        harness::frame();
        return page;
    }
    std::string nameOf(int id) const
    {
        for (const turnering* t = store->competitions; t; t = t->next)
            if (t->getId() == id) return t->getShortName();
        return std::string();
    }
    // Clicks a point (page x, window y upwards) and returns what the frame answered.
    static int pressAt(honoursPage* page, int x, int windowY)
    {
        page->presses.clear();
        harness::click(x, page->height - windowY);
        return page->presses.empty() ? -12345 : page->presses.back();
    }

    static minne* store;
    std::vector<int> ids;
    honours* chain = nullptr;
};
minne* honoursFrame::store = nullptr;

// Seven won honours: six trophies on the first cabinet row and the seventh alone on the second;
// a lost one is not shown. Each trophy's name, " Winners" and season stand in its 131-pixel cell,
// and a press on a name gives its competition.
TEST_F(honoursFrame, sevenHonoursFillARowAndStartASecond)
{
    std::vector<won> list;
    for (int i = 0; i < 7; ++i) list.push_back({i + 1, ids[size_t(i) % ids.size()], true});
    list.insert(list.begin() + 3, won{9, ids[0], false});
    honoursPage* page = show(list, true);
    const frameHonours& f = page->frame;
    ASSERT_EQ(f.getEntryCount(), 14);
    EXPECT_EQ(f.getGrid().getRowCount(), 2);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.getEntry(2 * i).text, nameOf(ids[size_t(i) % ids.size()]));
        EXPECT_EQ(f.getEntry(2 * i).id, ids[size_t(i) % ids.size()]);
        EXPECT_EQ(f.getEntry(2 * i + 1).text, "Season " + std::to_string(i + 1));
        EXPECT_EQ(f.getEntry(2 * i + 1).id, -1);
    }

    const std::vector<frameHonours::hitArea> areas = f.hitAreas();
    ASSERT_EQ(areas.size(), 7u);
    const int H = page->height;
    for (int j = 0; j < 7; ++j) {
        const int cell = j % 6, row = j / 6;
        EXPECT_EQ(areas[size_t(j)].x, 50 + 131 * cell + 10) << j;
        EXPECT_EQ(areas[size_t(j)].y, H - f.getGrid().getRowOffset(row) - 78) << j;
        EXPECT_EQ(areas[size_t(j)].width, 121);
        EXPECT_EQ(areas[size_t(j)].height, 18);
    }
    EXPECT_EQ(areas[6].y, areas[0].y - 125) << "the second row lies one cabinet row lower";

    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (int j = 0; j < 7; ++j) {
        const int left = 50 + 131 * (j % 6) + 5, lineY = H - f.getGrid().getRowOffset(j / 6);
        const std::string season = "Season " + std::to_string(j + 1);
        const harness::shownText* s = harness::findText(texts, season);
        ASSERT_NE(s, nullptr) << season;
        EXPECT_EQ(int(s->windowY), lineY - 104);
        EXPECT_GE(s->pageX, left);
        EXPECT_LT(s->pageX, left + 131 / 2);
    }
    EXPECT_EQ(harness::findText(texts, "Season 9"), nullptr);
    EXPECT_NE(harness::findText(texts, "TROPHIES"), nullptr);

    for (int j : {0, 5, 6}) {
        const frameHonours::hitArea& a = areas[size_t(j)];
        EXPECT_EQ(pressAt(page, a.x + 60, a.y + 9), a.id) << j;
    }
    const frameHonours::hitArea& first = areas[0];
    EXPECT_EQ(pressAt(page, first.x + 60, first.y - 16), frameHonours::noCompetition)
        << "the season line is not a link";
    EXPECT_EQ(pressAt(page, 50 + 131 * 1 + 10 + 60, areas[6].y + 9), frameHonours::noCompetition)
        << "no trophy beside the seventh";
}

// Row counts of the cabinet: twelve trophies fill two rows exactly, thirteen start a third, none
// leave the grid without rows (in both forms).
TEST_F(honoursFrame, cabinetRowsFollowTheTrophyCount)
{
    struct {
        int trophies;
        int rows;
    } cases[] = {{0, 0}, {1, 1}, {6, 1}, {12, 2}, {13, 3}};
    for (const auto& c : cases) {
        std::vector<won> list;
        for (int i = 0; i < c.trophies; ++i) list.push_back({i, ids[0], true});
        list.push_back({40, ids[1], false});
        honoursPage* page = show(list, true);
        EXPECT_EQ(page->frame.getGrid().getRowCount(), c.rows) << c.trophies;
        EXPECT_EQ(page->frame.getEntryCount(), 2 * c.trophies);
    }
    honoursPage* page = show({{3, ids[0], false}}, false);
    EXPECT_EQ(page->frame.getGrid().getRowCount(), 0);
    EXPECT_TRUE(page->frame.hitAreas().empty());
}

// A league won in three seasons and a cup once: one name line each with " Winners" and the
// seasons indented below their own competition; the name gives the id, a season line nothing.
TEST_F(honoursFrame, theListShowsEachCompetitionOnceWithItsSeasons)
{
    const int league = ids[0], cup = ids[1];
    honoursPage* page = show({{2, league, true}, {3, cup, true}, {5, league, true}, {6, cup, false}, {7, league, true}},
                             false);
    const frameHonours& f = page->frame;
    const std::vector<std::pair<std::string, int>> expected = {
        {nameOf(league), league}, {" Season 2", -1}, {" Season 5", -1}, {" Season 7", -1},
        {nameOf(cup), cup},       {" Season 3", -1}};
    ASSERT_EQ(f.getEntryCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(f.getEntry(int(i)).text, expected[i].first) << i;
        EXPECT_EQ(f.getEntry(int(i)).id, expected[i].second) << i;
    }
    EXPECT_EQ(f.getGrid().getRowCount(), 6);

    const int H = page->height;
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* name = harness::findText(texts, nameOf(league) + " Winners");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->pageX, 55);
    EXPECT_EQ(int(name->windowY), H - f.getGrid().getRowOffset(0));
    const harness::shownText* season = harness::findText(texts, " Season 7");
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(int(season->windowY), H - f.getGrid().getRowOffset(3));
    EXPECT_NE(harness::findText(texts, "HONOURS"), nullptr);

    EXPECT_EQ(pressAt(page, 100, H - f.getGrid().getRowOffset(0) + 2), league);
    EXPECT_EQ(pressAt(page, 100, H - f.getGrid().getRowOffset(1) + 2), frameHonours::noCompetition);
    EXPECT_EQ(pressAt(page, 100, H - f.getGrid().getRowOffset(4) + 2), cup);
    EXPECT_EQ(pressAt(page, 50 + 700 - 10, H - f.getGrid().getRowOffset(0) + 2), frameHonours::noCompetition)
        << "the scroll bar's strip";
}

// A competition the game does not know: its cabinet slots and its list lines (name and seasons)
// are left empty at the end, so no season stands under another competition's name.
TEST_F(honoursFrame, unknownCompetitionsLeaveEmptySlotsAtTheEnd)
{
    int unknown = 254;
    while (!nameOf(unknown).empty()) --unknown;
    const int league = ids[0];
    honoursPage* page = show({{1, unknown, true}, {2, league, true}, {3, unknown, true}}, true);
    ASSERT_EQ(page->frame.getEntryCount(), 6);
    EXPECT_EQ(page->frame.getEntry(0).text, nameOf(league));
    EXPECT_EQ(page->frame.getEntry(1).text, "Season 2");
    for (int i = 2; i < 6; ++i) EXPECT_FALSE(page->frame.getEntry(i).set) << i;
    EXPECT_EQ(page->frame.hitAreas().size(), 1u);

    page = show({{1, league, true}, {2, unknown, true}, {3, unknown, true}}, false);
    ASSERT_EQ(page->frame.getEntryCount(), 5);
    EXPECT_EQ(page->frame.getEntry(0).text, nameOf(league));
    EXPECT_EQ(page->frame.getEntry(1).text, " Season 1");
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(page->frame.getEntry(i).set) << i;
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_EQ(harness::findText(texts, " Season 2"), nullptr);
}

TEST_F(honoursFrame, screenshotOfATrophyCabinet)
{
    std::vector<won> list;
    for (int i = 0; i < 7; ++i) list.push_back({i + 1, ids[size_t(i) % ids.size()], true});
    honoursPage* page = show(list, true, 806);
    const frameHonours::hitArea a = page->frame.hitAreas()[1];
    harness::mouseMove(a.x + 40, page->height - a.y - 9);
    harness::frame();
    EXPECT_FALSE(harness::saveScreenshot("trophy-cabinet").empty());
}

}  // namespace
