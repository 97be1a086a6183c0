// The compare-teams page (504) and the upcoming-games page (505) as a manager uses them: the box
// colours at the 1.00 threshold, the opponent's data (loaded, missing, update required), the
// match chosen on page 505 surviving tab switches, a week of eight matches with a kit and a row
// each, the links of a row, and the area falling back to page 505 without a chosen match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "gfx/colours.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "screens/squad/gfkCompareTeams.h"
#include "screens/squad/gfkNesteKamper.h"
#include "selectionWorld.h"

namespace {

// Sets the "download required" flag of a folder's game-info file: the fourth flag byte after the
// version, the counted name, a kept value and eight values.
void setDownloadRequired(const std::string& folder)
{
    std::fstream f(folder + "QVGI.RFC", std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(6);
    int32_t nameLength = 0;
    f.read(reinterpret_cast<char*>(&nameLength), 4);
    f.seekp(6 + 4 + nameLength + 4 + 8 * 4 + 3);
    f.put(1);
}

class compareAndUpcoming : public ::testing::Test {
protected:
    void TearDown() override { selection::leave(); }
};

TEST_F(compareAndUpcoming, boxColoursAtTheThreshold)
{
    using ct = gfkCompareTeams;
    struct row {
        int32_t own, opponent;
        int ownShade, opponentShade;
    } rows[] = {
        {7250, 6300, ct::yellow, ct::yellow}, {7300, 6300, ct::green, ct::red}, {6300, 7300, ct::red, ct::green},
        {7300, 7300, ct::yellow, ct::yellow}, {7299, 6300, ct::yellow, ct::yellow}, {0, 0, ct::yellow, ct::yellow},
        {0, 1000, ct::red, ct::green},
    };
    for (const row& r : rows) {
        int own = -1, opponent = -1;
        gfkCompareTeams::compareShades(r.own, r.opponent, own, opponent);
        EXPECT_EQ(own, r.ownShade) << r.own << " against " << r.opponent;
        EXPECT_EQ(opponent, r.opponentShade) << r.own << " against " << r.opponent;
    }
}

TEST_F(compareAndUpcoming, theChosenMatchSurvivesTabSwitchesAndComparesWithItsOpponent)
{
    minne* store = selection::load("compare");
    ASSERT_TRUE(store);
    // The second match: its opponent's last sheet is "TS2.TQV".
    selection::chooseMatch(1);
    ASSERT_EQ(appState.pageCode, pageCode::teamSelection);
    const fixtures* second = store->getUpcomingFixture(1);
    for (const char* tab : {"Tactics", "Substitutes", "Compare Teams"}) {
        ASSERT_TRUE(harness::clickText(tab));
        auto* page = dynamic_cast<gfkSelection*>(appState.page);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->getFixture(), second) << tab;
        EXPECT_EQ(store->selectedSheet, 1);
    }
    auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->getDataState(), gfkCompareTeams::loaded);
    EXPECT_TRUE(harness::showsText(compare->getOpponentName()));
    EXPECT_FALSE(harness::showsText("No opponent data available"));
    for (const char* caption : {"Current starting lineup", "Last starting lineup"})
        EXPECT_TRUE(harness::showsText(caption)) << caption;
    // The kit-coloured column titles stand on the dark panel, readable whatever the kit.
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* maxTitle = harness::findText(texts, "MAX");
    ASSERT_NE(maxTitle, nullptr);
    const rgbColour written{int(maxTitle->colour[0] * 255 + 0.5f), int(maxTitle->colour[1] * 255 + 0.5f),
                            int(maxTitle->colour[2] * 255 + 0.5f)};
    EXPECT_GE(contrastRatio(written, panelBodyColour), minimumTextContrast)
        << written.r << "," << written.g << "," << written.b;
    // The opponent's eleven count: a keeper and ten outfield players at most.
    EXPECT_LE(compare->getCount(0, gfkCompareTeams::opponent), 1);
    EXPECT_GT(compare->getCount(1, gfkCompareTeams::opponent), 0);
    EXPECT_LE(compare->getCount(1, gfkCompareTeams::opponent), 10);
    // Every box's colour is the comparison of the two values shown.
    for (int i = 0; i < gfkCompareTeams::aggregateCount; ++i) {
        int own = -1, opponent = -1;
        gfkCompareTeams::compareShades(compare->getAverage(i, 0), compare->getAverage(i, 1), own, opponent);
        EXPECT_EQ(compare->getShade(i, false, 0), own) << i;
        EXPECT_EQ(compare->getShade(i, false, 1), opponent) << i;
    }
    harness::saveScreenshot("squad_compare_loaded");

    // The third match has no opponent sheet in the folder.
    harness::openPage(pageCode::upcomingGames);
    harness::click(700, 152 + 93 * 2);
    ASSERT_TRUE(harness::clickText("Compare Teams"));
    compare = dynamic_cast<gfkCompareTeams*>(appState.page);
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->getFixture(), store->getUpcomingFixture(2));
    EXPECT_EQ(compare->getDataState(), gfkCompareTeams::noData);
    EXPECT_TRUE(harness::showsText("No opponent data available"));
    EXPECT_EQ(compare->getAverage(1, gfkCompareTeams::opponent), 0);
    harness::saveScreenshot("squad_compare_no_data");
}

// The maxima stand in the own club's kit colour on the shaded boxes: a black kit reads at the
// middle of the red box but not at its lower quarter, where the figures' line runs too. Every
// figure reads at a quarter and at three quarters of the way up its box, as drawn.
TEST_F(compareAndUpcoming, aBlackKitsFiguresReadAcrossTheirBoxes)
{
    minne* store = selection::load("compare-black-kit");
    ASSERT_TRUE(store);
    lag* own = store->ownClub.get();
    if (own->getKitColourSlot() >= 0) own->getKit()->setColour(own->getKitColourSlot(), 0, 0, 0);
    ASSERT_EQ(kitColourOf(own), blackColour);
    selection::chooseMatch(1);   // the match whose opponent's sheet is there
    ASSERT_TRUE(harness::clickText("Compare Teams"));
    auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
    ASSERT_TRUE(compare);
    ASSERT_EQ(compare->getDataState(), gfkCompareTeams::loaded);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    // The maxima's boxes (65 wide, from these x); a box spans 12 above a figure's baseline to 6
    // below it.
    const int maxBoxes[] = {167 + 66, 167 + 199, 589 + 66, 589 + 199};
    int figures = 0, blackKitOnRed = 0;
    for (const harness::shownText& t : texts) {
        const int* box = std::find_if(std::begin(maxBoxes), std::end(maxBoxes),
                                      [&](int x) { return t.pageX > x && t.pageX < x + 65; });
        if (box == std::end(maxBoxes) || t.font != 8 || t.text.find_first_not_of("0123456789.") != std::string::npos)
            continue;
        ++figures;
        const rgbColour written{int(t.colour[0] * 255 + 0.5f), int(t.colour[1] * 255 + 0.5f),
                                int(t.colour[2] * 255 + 0.5f)};
        const harness::rgba low = harness::pagePixel(*box + 3, t.pageY + 6 - 18 / 4);
        const harness::rgba high = harness::pagePixel(*box + 3, t.pageY + 6 - 18 * 3 / 4);
        const bool red = low.r > 120 && low.g < 40;
        const bool ownMaximum = *box == 167 + 66 || *box == 589 + 66;
        blackKitOnRed += red && ownMaximum;
        for (const harness::rgba& under : {low, high})
            EXPECT_GE(contrastRatio(written, {under.r, under.g, under.b}), minimumTextContrast)
                << "\"" << t.text << "\" at " << t.pageX << ", " << t.pageY << " in " << written.r << "," << written.g
                << "," << written.b << " on " << int(under.r) << "," << int(under.g) << "," << int(under.b);
    }
    EXPECT_EQ(figures, 2 * gfkCompareTeams::aggregateCount);
    EXPECT_GT(blackKitOnRed, 0) << "no own maximum on a red box";
    harness::saveScreenshot("squad_compare_black_kit");
}

TEST_F(compareAndUpcoming, anUpdateRequiredHidesTheOpponent)
{
    const std::string folder = storeWorld::copyNamed("selection-compare-update", selection::threeMatches);
    ASSERT_FALSE(folder.empty());
    setDownloadRequired(folder);
    ASSERT_TRUE(harness::loadWorld(folder));
    minne* store = appState.store;
    ASSERT_TRUE(store->gameInfo->isDownloadRequired());
    selection::chooseMatch(0);
    ASSERT_TRUE(harness::clickText("Compare Teams"));
    auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->getDataState(), gfkCompareTeams::downloadRequired);
    EXPECT_TRUE(harness::showsText("Please update to see opponent data"));
    harness::saveScreenshot("squad_compare_update");
}

TEST_F(compareAndUpcoming, withoutOpponentDataALongOpponentNameStopsShortOfTheWarningIcons)
{
    // The longest names a club record carries, and no opponent data until an update.
    const std::string folder = storeWorld::copyNamed("selection-compare-icons", "tiny-1-longest");
    ASSERT_FALSE(folder.empty());
    setDownloadRequired(folder);
    ASSERT_TRUE(harness::logIn(folder));
    // The warning icons stand on the opponent's four boxes, 109 in from their left edge: his name
    // stops short of them. The match against the opponent whose name, cut to the box, is longest.
    float longest = 0;
    int match = -1;
    for (int n = 0; n < 6 && appState.store->getUpcomingFixture(n); ++n) {
        selection::chooseMatch(n);
        ASSERT_TRUE(harness::clickText("Compare Teams"));
        auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
        ASSERT_TRUE(compare);
        const float width = measureText(fitToWidth(compare->getOpponentName(), 3, 132 - 20).c_str(), 3);
        if (width > longest) {
            longest = width;
            match = n;
        }
    }
    ASSERT_GT(longest, 109 - 10 - 2) << "no opponent's name is long enough to reach the icon";
    selection::chooseMatch(match);
    ASSERT_TRUE(harness::clickText("Compare Teams"));
    auto* compare = dynamic_cast<gfkCompareTeams*>(appState.page);
    ASSERT_TRUE(compare);
    ASSERT_EQ(compare->getDataState(), gfkCompareTeams::downloadRequired);
    const std::vector<harness::shownText> shown = harness::textsOfFrame();
    const struct {
        int boxX, nameY;
    } places[] = {{300, 148}, {722, 148}, {722, 418}, {722, 568}};
    for (const auto& place : places) {
        const auto name = std::find_if(shown.begin(), shown.end(), [&](const harness::shownText& t) {
            return t.font == 3 && t.pageX == place.boxX + 10 && std::abs(t.pageY - place.nameY) <= 2;
        });
        ASSERT_NE(name, shown.end()) << "no opponent's name in the box at " << place.boxX << ", " << place.nameY;
        EXPECT_LE(name->pageX + measureText(name->text.c_str(), 3), place.boxX + 109 - 2)
            << "\"" << name->text << "\" runs under the warning icon of the box at " << place.boxX << ", "
            << place.nameY;
    }
    harness::saveScreenshot("squad_compare_update_icons");
}

TEST_F(compareAndUpcoming, withoutAChosenMatchTheAreaOpensOnUpcomingGames)
{
    minne* store = selection::load("fallback");
    ASSERT_TRUE(store);
    ASSERT_EQ(store->selectedMatch, -1);
    for (int code : {pageCode::teamSelection, pageCode::teamTactics, pageCode::substitutions, pageCode::compareTeams}) {
        harness::openPage(pageCode::home);
        harness::openPage(code);
        EXPECT_EQ(appState.pageCode, pageCode::upcomingGames) << code;
    }
    // A match index past the week's matches falls back too.
    store->selectedMatch = 3;
    harness::openPage(pageCode::compareTeams);
    EXPECT_EQ(appState.pageCode, pageCode::upcomingGames);
    EXPECT_EQ(store->getTactics(3), nullptr);
    EXPECT_EQ(store->getTactics(-1), nullptr);
}

TEST_F(compareAndUpcoming, sevenMatchesEachWithItsRowKitAndLinks)
{
    minne* store = selection::load("eight", selection::sevenMatches);
    ASSERT_TRUE(store);
    harness::openPage(pageCode::upcomingGames);
    auto* page = dynamic_cast<gfkNesteKamper*>(appState.page);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->getMatchCount(), 7);
    ASSERT_EQ(store->sheetCount, 7);
    for (int n = 0; n < 7; ++n) {
        EXPECT_TRUE(page->hasKit(n)) << n;
        EXPECT_EQ(page->isSheetComplete(n), store->isLineupComplete(n)) << n;
    }
    EXPECT_TRUE(harness::showsText("Matches to be played next week"));
    harness::saveScreenshot("squad_upcoming_seven_top");
    // Only six rows show; the list scrolls to the last.
    EXPECT_EQ(page->rowTop(6), -1);
    for (int guard = 0; guard < 10 && page->rowTop(6) < 0; ++guard) {
        harness::frame();
        harness::click(864, 643);
    }
    const int top = page->rowTop(6);
    ASSERT_GT(top, 0);
    harness::frame();
    harness::saveScreenshot("squad_upcoming_seven_scrolled");
    const fixtures* last = store->getUpcomingFixture(6);
    ASSERT_TRUE(last);
    harness::click(700, top + 45);
    EXPECT_EQ(appState.pageCode, pageCode::teamSelection);
    EXPECT_EQ(store->selectedMatch, 6);
    EXPECT_EQ(dynamic_cast<gfkSelection*>(appState.page)->getFixture(), last);
}

TEST_F(compareAndUpcoming, aRowsLinksOpenTheOpponentAndTheCompetition)
{
    minne* store = selection::load("links");
    ASSERT_TRUE(store);
    harness::openPage(pageCode::upcomingGames);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    // The league match first: its position line; the friendlies have none.
    int positions = 0;
    for (const harness::shownText& t : texts) positions += t.text.rfind("League Position: ", 0) == 0;
    EXPECT_EQ(positions, 1);
    EXPECT_TRUE(harness::findTextAt(texts, store->getUpcomingFixture(0)->getRoundLabel(), 145, 146));
    // The second row is a friendly: its round label opens the friendlies.
    ASSERT_TRUE(store->getUpcomingFixture(1)->isFriendly());
    harness::click(150, 140 + 93);
    EXPECT_EQ(appState.pageCode, pageCode::friendlyResults);
    harness::openPage(pageCode::upcomingGames);
    harness::click(150, 120);
    EXPECT_EQ(appState.pageCode, pageCode::clubOverview);
    EXPECT_EQ(store->selectedMatch, -1);
}

}  // namespace
