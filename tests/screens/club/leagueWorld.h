#pragma once
// The medium generated world (leagues of 20 and 16 clubs, play-offs, a national cup of eight
// rounds, the European cups' groups and two-legged ties) loaded into the client's store as a
// login does, with the menu beside the pages, and the steps a test of the league area takes:
// showing a competition and opening a page of it through the router, reading what a frame shows.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/listLoaders.h"
#include "model/turnering.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "ui/tabbedPage.h"

namespace leagueWorld {

// The world of this test process, copied once; the tests load it afresh and change only the store
// in memory and, for a while, the game's season and week. The program's suites run in several
// processes at once, each with a copy of its own, named after the first suite it runs.
inline const std::string& folder()
{
    static const std::string dir = [] {
        const testing::TestSuite* suite = testing::UnitTest::GetInstance()->current_test_suite();
        return storeWorld::copy(std::string("league-pages-") + (suite ? suite->name() : "all"), "medium", 1);
    }();
    return dir;
}

inline bool logIn() { return harness::logIn(folder()); }

inline void logOut() { harness::logOut(); }

// A test that starts logged in to the world and logs out when done.
class loggedInTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(logIn()); }
    void TearDown() override { logOut(); }
};

inline minne& store() { return *appState.store; }

// The nations of the world's leagues.
constexpr int england = 55, italy = 84, third = 130;

// The competitions of the world by what they are.
inline turnering* league(int32_t nation, int32_t level) { return findLeague(store().competitions, nation, level); }
inline turnering* europeanCup(int32_t format) { return findEuropeanCup(store().competitions, format); }
inline turnering* nationalCup(int32_t nation)
{
    for (turnering* t = store().competitions; t; t = t->next)
        if (t->isCup() && t->getNation() == nation) return t;
    return nullptr;
}

// Makes the competition current and opens the page (built anew even when it is the page shown).
inline void open(const turnering* competition, int32_t code)
{
    store().currentCompetition = const_cast<turnering*>(competition);
    appState.pageCode = -1;
    harness::openPage(code);
}

// A screenshot of the page as it is now (a frame is drawn first: a click alone draws none).
inline void shot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

// Clicks the start of the nth text the page drew that reads so (not a control's caption, nor a
// row of the menu left of the page).
inline bool clickShown(const std::string& text, int nth = 0)
{
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const harness::shownText& t : texts) {
        if (t.text != text || t.pageX < 0 || nth-- > 0) continue;
        harness::click(t.pageX + 3, t.pageY - 5);
        return true;
    }
    return false;
}

// The texts the page drew (the menu's left out) with their baselines in the rows [top, bottom) below the window top, in
// drawing order.
inline std::vector<harness::shownText> textsInBand(int top, int bottom)
{
    std::vector<harness::shownText> out;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX >= 0 && t.pageY >= top && t.pageY < bottom) out.push_back(t);
    return out;
}


// The page's texts in drawing order, the menu's left out.
inline std::vector<std::string> pageTexts()
{
    std::vector<std::string> out;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageX >= 0) out.push_back(t.text);
    return out;
}

inline bool pageShows(const std::string& text)
{
    for (const std::string& t : pageTexts())
        if (t == text) return true;
    return false;
}

// A text the page drew at the point, within a pixel; null when none.
inline bool shownAt(const std::string& text, int x, int y)
{
    return harness::findTextAt(harness::textsOfFrame(), text, x, y, 1) != nullptr;
}

// The texts drawn at that x from that baseline down, one per 20-pixel row.
inline std::vector<std::string> column(int x, int firstBaseline, int rows)
{
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r)
        for (const harness::shownText& t : textsInBand(firstBaseline + 20 * r, firstBaseline + 20 * r + 1))
            if (t.pageX == x) out.push_back(t.text);
    return out;
}

// Drags the scroll bar right of the page by its thumb (from 195 down) to the bottom, as a hand
// does, with a frame after each step.
inline void dragScrollBarToBottom()
{
    harness::mouseMove(848, 205);
    harness::frame();
    harness::press(848, 205);
    harness::mouseMove(848, 690);
    harness::frame();
    harness::release(848, 690);
    harness::frame();
}

// The arrow icons that open the two choosers of the league area's header.
constexpr int competitionChooserX = 63, competitionChooserY = 48;
constexpr int areaChooserX = 762, areaChooserY = 98;

// The labels of the tab strip, in order.
inline std::vector<std::string> tabLabels()
{
    std::vector<std::string> out;
    for (const formItemView& i : harness::itemsOfFrame())
        if (i.id == tabbedPage::tabStripId) out.push_back(i.caption);
    return out;
}


// The loaded game's season and week changed for a while: the game-info file of the world's copy is
// rewritten and read again, and put back as it was when the object goes. (The file holds three
// int16 of the version, the name with a 4-byte length, an int32, then the season and the week
// as the second and third of eight int32.)
class gameTime {
public:
    gameTime(int32_t season, int32_t week)
    {
        path = store().gameInfo->getInfoFilePath();
        std::ifstream in(path, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::string changed = original;
        std::size_t nameLength = 0;
        for (int i = 0; i < 4; ++i) nameLength |= std::size_t(uint8_t(changed[6 + std::size_t(i)])) << (8 * i);
        const std::size_t values = 6 + 4 + nameLength + 4;
        put(changed, values + 4, season);
        put(changed, values + 8, week);
        write(changed);
    }
    ~gameTime() { write(original); }
    gameTime(const gameTime&) = delete;
    gameTime& operator=(const gameTime&) = delete;

private:
    static void put(std::string& bytes, std::size_t at, int32_t value)
    {
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char(uint32_t(value) >> (8 * i) & 0xff);
    }
    void write(const std::string& bytes) const
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        store().gameInfo->load();
    }
    std::string path;
    std::string original;
};

}  // namespace leagueWorld
