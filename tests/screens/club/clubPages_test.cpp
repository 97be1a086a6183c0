// The club pages used as a manager would on generated worlds: the tabs by their text, the shown
// club kept by the history, the overview's form, matches and links, an empty squad, the fixture
// list's start row and its scroll kept by the history, the statistics' run spans, the history's
// record and league links, the transfer lists (15 and 16 purchases, unknown and missing clubs),
// the trophy cabinet and the manager profile. A screenshot of every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "gfx/colours.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/frameHonours.h"
#include "gfx/scrollBar.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/manager.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "screens/club/gfkLag.h"
#include "screens/club/gfkLagHistory.h"
#include "screens/club/gfkLagStats.h"
#include "screens/club/gfkLagTransfers.h"
#include "screens/club/gfkLagTrophies.h"
#include "screens/club/gfkManager.h"
#include "screens/club/gfkOversikt.h"
#include "screens/club/gfkSpStall.h"
#include "screens/club/gfkTermListe.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Each test starts from a fresh copy of the "club-pages" tiny world with seed 1, loaded into
// appState, and caches its store and facts; TearDown installs no page so nothing shown carries
// over to the next test.
class clubAreaTest : public testing::Test {
protected:
    // The ASSERTs in this void helper only leave load, not the test, so a failed copy or load is
    // reported but the caller goes on.
    void load(const std::string& name, const std::string& size, int seed)
    {
        folder = storeWorld::copy(name, size, seed);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        // Read after loadWorld, since loading replaces appState.store.
        store = appState.store;
        facts = storeWorld::facts(folder);
    }
    void SetUp() override { load("club-pages", "tiny", 1); }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // The club's overview, through the store as a club link opens it.
    gfkOversikt* showClub(int32_t id)
    {
        // A club link goes through the reload code; opening it must end on the plain overview code
        // with the requested club shown.
        EXPECT_EQ(store->showClubReload(id), pc::clubOverviewReload);
        harness::openPage(pc::clubOverviewReload);
        EXPECT_EQ(appState.pageCode, pc::clubOverview);
        EXPECT_EQ(store->shownClub->getId(), id);
        return dynamic_cast<gfkOversikt*>(appState.page);
    }
    // facts.at throws for a missing key and std::stoi for a value that is not a number.
    int32_t fact(const std::string& key) { return std::stoi(facts.at(key)); }
    // Gives -1 when no club is shown, so comparisons against a real id fail instead of
    // dereferencing null.
    int32_t shownId() const { return store->shownClub ? store->shownClub->getId() : -1; }
    // Clicks the page point; the router takes the code the page answered.
    void clickAt(int x, int y) { harness::click(x, y); }
    // A text's middle, for a click on it.
    void clickShown(const harness::shownText& t) { clickAt(t.pageX + int(measureText(t.text.c_str(), t.font) / 2), t.pageY - 5); }

    std::string folder;
    // The world's facts read from its folder, keys to values as text; fact() converts them to
    // numbers.
    std::map<std::string, std::string> facts;
    minne* store = nullptr;
};

// ---- The frame -------------------------------------------------------------------------------

TEST_F(clubAreaTest, everyTabOpensItsPageAndMarksItsTab)
{
    // The overview is opened first so that the tab texts are on the page to click.
    harness::openAs<gfkOversikt>(pc::clubOverview);
    const struct {
        const char* tab;
        int code;
        int marked;
        const char* screenshot;
        // A marked value of -1 below means the page marks no tab, as for the trophies.
        const char* panelTitle;  // one the page draws, or null
    } tabs[] = {
        {"Squad List", pc::clubSquad, gfkLag::squadList, "club_squad", nullptr},
        {"Fixtures", pc::clubFixtures, gfkLag::fixturesTab, "club_fixtures", nullptr},
        {"Statistics", pc::clubStatistics, gfkLag::statisticsTab, "club_statistics", "LEAGUE STATS (This Season)"},
        {"History", pc::clubHistory, gfkLag::historyTab, "club_history", "YEAR-BY-YEAR RECORD (League history)"},
        {"Transfers", pc::clubTransfers, gfkLag::transfersTab, "club_transfers", "TRANSFER STATS (This Season)"},
        {"Trophies", pc::clubTrophies, -1, "club_trophies_own", nullptr},
        {"Team Page", pc::clubOverview, gfkLag::teamPage, "club_overview", nullptr},
    };
    // The tabs are clicked in this order; the last one, Team Page, returns to the overview for the
    // check after the loop.
    for (const auto& t : tabs) {
        ASSERT_TRUE(harness::clickText(t.tab)) << t.tab;
        EXPECT_EQ(appState.pageCode, t.code) << t.tab;
        auto* page = dynamic_cast<gfkLag*>(appState.page);
        ASSERT_NE(page, nullptr) << t.tab;
        EXPECT_EQ(page->getSelectedTab(), t.marked) << t.tab;
        EXPECT_TRUE(harness::showsText(store->ownClub->getName())) << "the header names the club on " << t.tab;
        if (t.panelTitle) EXPECT_TRUE(harness::showsText(t.panelTitle)) << t.tab;
        // A frame is drawn before each screenshot so that it shows the page just opened.
        harness::frame();
        harness::saveScreenshot(t.screenshot);
    }
    // The tab of the page shown answers its own code, which the router leaves alone.
    gfkLag* before = dynamic_cast<gfkLag*>(appState.page);
    // Clicking the tab of the page already shown must keep the same page object, not build a new
    // one.
    ASSERT_TRUE(harness::clickText("Team Page"));
    EXPECT_EQ(appState.page, before);
}

TEST_F(clubAreaTest, theLeagueLinkOpensTheClubsLeague)
{
    auto* page = harness::openAs<gfkOversikt>(pc::clubOverview);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->hasLeagueLink());
    EXPECT_EQ(page->getLeagueText(), store->shownLeagueName);
    // The link is found by the league's name as the store holds it, and it must open the
    // competition of that name.
    ASSERT_TRUE(harness::clickText(store->shownLeagueName));
    EXPECT_EQ(appState.pageCode, pc::leagueMainPage);
    ASSERT_NE(store->currentCompetition, nullptr);
    EXPECT_EQ(store->currentCompetition->getName(), store->shownLeagueName);
}

TEST_F(clubAreaTest, goingBackShowsTheClubShownThen)
{
    auto* overview = harness::openAs<gfkOversikt>(pc::clubOverview);
    ASSERT_NE(overview, nullptr);
    const int32_t own = store->ownClub->getId();
    const fixtures* next = overview->getNextFixture();
    const fixtures* last = overview->getLastFixture();
    // At least one of the two matches must exist for the opponent click below.
    ASSERT_TRUE(next || last);
    // The opponent of the next match, clicked on its line: the overview built again for him.
    int32_t opponent = -1;
    // The next match's opponent line at (600, 498) is used only when it has a club record;
    // otherwise the last match's opponent line, the second one (y 367) when the own club played at
    // home, the first (y 347) away.
    if (next && (next->getHomeClubId() == own ? next->getAwayClub() : next->getHomeClub())) {
        opponent = next->getOpponentId(own);
        clickAt(600, 498);
    } else {
        ASSERT_TRUE(last);
        opponent = last->getOpponentId(own);
        clickAt(520, last->getHomeClubId() == own ? 367 : 347);
    }
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), opponent);
    harness::frame();
    harness::saveScreenshot("club_overview_opponent");
    // The History tab must keep the opponent as the shown club, and the two backs below return to
    // his overview and then to the own club's.
    ASSERT_TRUE(harness::clickText("History"));
    EXPECT_EQ(shownId(), opponent);
    routePage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), opponent);
    routePage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), own) << "back to the own club's overview";
    routePage(pc::forward);
    EXPECT_EQ(shownId(), opponent);
}

// ---- The overview ----------------------------------------------------------------------------

// The form as the overview must show it: the results up to the first fixture without one, the
// last five that are no friendlies, oldest first, extra time a draw.
std::vector<std::string> expectedForm(const termListe& list, int32_t clubId)
{
    // Walks from the first fixture while matches are played, so the first unplayed fixture ends
    // the form even if played ones follow.
    std::vector<std::string> form;
    for (const fixtures* f = list.getFirst(); f && f->isPlayed(); f = f->next) {
        if (f->isFriendly()) continue;
        const bool home = f->getHomeClubId() == clubId;
        const int own = home ? f->getHomeGoals() : f->getAwayGoals();
        const int other = home ? f->getAwayGoals() : f->getHomeGoals();
        // Extra time counts as a draw whatever the goals; for example seven results W W L D W L D
        // keep only the last five, L D W L D.
        form.push_back(f->wentToExtraTime() || own == other ? "D" : own > other ? "W" : "L");
    }
    if (form.size() > 5) form.erase(form.begin(), form.end() - 5);
    return form;
}

TEST_F(clubAreaTest, theOverviewShowsTheFormMatchesAndFiguresOfEveryClub)
{
    for (const lag* c = store->clubs.get(); c; c = c->next) {
        auto* page = showClub(c->getId());
        ASSERT_NE(page, nullptr);
        const auto texts = harness::textsOfFrame();
        std::vector<harness::shownText> discs;
        // Only W, D and L texts between x 707 and 857 are the form discs; sorting them by x gives
        // the order as drawn, left to right.
        for (const auto& t : texts)
            if ((t.text == "W" || t.text == "D" || t.text == "L") && t.pageX > 707 && t.pageX < 857) discs.push_back(t);
        std::sort(discs.begin(), discs.end(), [](const auto& a, const auto& b) { return a.pageX < b.pageX; });
        std::vector<std::string> shown;
        for (const auto& d : discs) shown.push_back(d.text);
        EXPECT_EQ(shown, expectedForm(*store->shownFixtures, c->getId())) << c->getName();

        const fixtures* next = page->getNextFixture();
        if (next) {
            // The next match's round label is expected at (550, 482), and "TBA" when there is no
            // next match.
            EXPECT_NE(harness::findTextAt(texts, next->getRoundLabel(), 550, 482, 1), nullptr) << c->getName();
        } else {
            EXPECT_NE(harness::findText(texts, "TBA"), nullptr) << c->getName();
        }
        if (!page->getLastFixture()) {
            EXPECT_NE(harness::findText(texts, "No matches played"), nullptr) << c->getName();
        }

        // A club without a founding year shows nothing there.
        const harness::shownText* founded = nullptr;
        // The founding year is the text at (115, 205); the last text found there is kept.
        for (const auto& t : texts)
            if (t.pageX == 115 && t.pageY == 205) founded = &t;
        if (c->getFounded() > 0) {
            ASSERT_NE(founded, nullptr) << c->getName();
            EXPECT_EQ(founded->text, std::to_string(c->getFounded()));
        } else {
            EXPECT_TRUE(founded == nullptr || founded->text.empty()) << c->getName() << " shows " << founded->text;
        }
        const lagstats* s = c->getCurrentStats();
        // Integer percent of matches won, rounded down, for example 7 of 12 gives 58; with no
        // stats or no match played it is 0, which also avoids dividing by zero.
        const int percent = s && s->getPlayedTotal() ? s->getWonTotal() * 100 / s->getPlayedTotal() : 0;
        EXPECT_EQ(page->getWinPercent(), percent);
        EXPECT_NE(harness::findText(texts, std::to_string(percent) + "%"), nullptr);
    }
    harness::saveScreenshot("club_overview_last_club");
}

TEST_F(clubAreaTest, anOpponentClickRebuildsTheOverviewAndAPlaceholderIsNoLink)
{
    // The first club whose last match has a known opponent.
    int32_t withOpponent = -1;
    // Finds the first club whose last match before the current week has an opponent record, since
    // only such an opponent line is a link.
    for (const lag* c = store->clubs.get(); c && withOpponent < 0; c = c->next) {
        store->showClub(c->getId());
        const fixtures* last = store->shownFixtures->findLastBeforeWeek(store->gameInfo->getWeek());
        const bool home = last && last->getHomeClubId() == c->getId();
        if (last && (home ? last->getAwayClub() : last->getHomeClub())) withOpponent = c->getId();
    }
    ASSERT_GE(withOpponent, 0);
    auto* page = showClub(withOpponent);
    const fixtures* last = page->getLastFixture();
    const bool home = last->getHomeClubId() == withOpponent;
    const int32_t opponent = last->getOpponentId(withOpponent);
    // The opponent's line: the second when the club played at home.
    clickAt(510, home ? 367 : 347);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), opponent);

    // The next opponent without a club record, as a cup stage still to be decided has none.
    const int32_t own = store->ownClub->getId();
    // The own club's next fixture from the current week; its opponent record is taken away below
    // to give a match with no club record.
    fixtures* next = store->ownFixtures->findFirstFromWeek(store->gameInfo->getWeek());
    ASSERT_NE(next, nullptr);
    const bool atHome = next->getHomeClubId() == own;
    lag* record = atHome ? next->getAwayClub() : next->getHomeClub();
    ASSERT_NE(record, nullptr);
    // Clears the opponent pointer on the fixture in the store; it is put back at the end of the
    // test.
    if (atHome)
        next->setAwayClub(nullptr);
    else
        next->setHomeClub(nullptr);
    page = showClub(own);
    const auto texts = harness::textsOfFrame();
    const harness::shownText* line = nullptr;
    for (const auto& t : texts)
        if (t.pageX == 550 && t.pageY == 502) line = &t;
    ASSERT_NE(line, nullptr);
    // The opponent's line is expected in font 8, unlike the font 3 of a link.
    EXPECT_EQ(line->font, 8) << "drawn as no link";
    harness::saveScreenshot("club_overview_unlinked_opponent");
    // A click on that line must change neither the page nor the shown club.
    clickAt(600, 498);
    EXPECT_EQ(appState.page, page);
    EXPECT_EQ(shownId(), own);
    if (atHome)
        next->setAwayClub(record);
    else
        next->setHomeClub(record);
}

TEST_F(clubAreaTest, anEmptySquadShowsNoAveragesAndNoLeaders)
{
    // Takes the next id after the own club as another club, which relies on the world's ids
    // following each other.
    const int32_t other = store->ownClub->getId() + 1;
    store->showClub(other);
    // The club's players are kept aside while the page shows an empty squad.
    spiller* kept = store->shownPlayers;
    const int32_t keptCount = store->shownPlayerCount;
    store->shownPlayers = nullptr;
    store->shownPlayerCount = 0;
    store->topScorers.reset();
    store->mostAppearances.reset();
    store->bestRated.reset();
    auto* page = harness::openAs<gfkOversikt>(pc::clubOverview);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSquadCount(), 0);
    const auto texts = harness::textsOfFrame();
    // With no players, each of the three leader boxes shows "N/A".
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "N/A"; }), 3);
    // The squad count "0" is right-aligned so that it ends at x 680, found by subtracting its font
    // 3 width.
    EXPECT_NE(harness::findTextAt(texts, "0", 680 - int(measureText("0", 3)), 205, 1), nullptr);
    harness::saveScreenshot("club_overview_empty_squad");
    // A press where a leader row would be does nothing.
    clickAt(100, 580);
    EXPECT_EQ(appState.page, page);
    store->shownPlayers = kept;
    store->shownPlayerCount = keptCount;
}

TEST_F(clubAreaTest, aLeaderRowOpensThePlayer)
{
    harness::openAs<gfkOversikt>(pc::clubOverview);
    ASSERT_NE(store->topScorers.get(), nullptr);
    const int32_t scorer = store->topScorers->getPlayerId();
    // The top scorer's row at (550, 580) must open his ratings page.
    clickAt(550, 580);
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    ASSERT_NE(store->shownPlayer.get(), nullptr);
    EXPECT_EQ(store->shownPlayer->getId(), scorer);
}

// ---- Squad list ------------------------------------------------------------------------------

TEST_F(clubAreaTest, anotherClubsSquadOffersEveryView)
{
    // The club two ids after the own club, again relying on consecutive ids.
    showClub(store->ownClub->getId() + 2);
    auto* page = harness::openAs<gfkSpStall>(pc::clubSquad);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getPlayerFrame(), nullptr);
    EXPECT_EQ(page->getPlayerFrame()->getView(), framePlayerList::statsView);
    // The first shown player must appear either by last name or by his display name.
    EXPECT_TRUE(harness::showsText(store->shownPlayers->getLastName()) ||
                harness::showsText(store->shownPlayers->formatDisplayName(false)));
    // Switches the frame's view directly and draws again for the screenshot.
    page->getPlayerFrame()->setView(framePlayerList::financialView);
    harness::frame();
    harness::saveScreenshot("club_squad_other_financial");
}

// ---- Fixture list ----------------------------------------------------------------------------

TEST_F(clubAreaTest, theFixtureListOpensOnTheLastResultsAndItsLinksWork)
{
    auto* page = harness::openAs<gfkTermListe>(pc::clubFixtures);
    ASSERT_NE(page, nullptr);
    const auto& rows = page->getRows();
    // One row for each of the shown club's fixtures.
    ASSERT_EQ(int(rows.size()), store->shownFixtures->getCount());
    // The start row is -1 once the first frame has applied it.
    EXPECT_EQ(page->getStartRow(), -1) << "applied by the first frame";
    for (const auto& r : rows) {
        if (r.friendly) {
            EXPECT_EQ(r.label, "Friendly");
        }
    }
    // A result opens the match facts, an opponent his club, a competition its page.
    const auto played = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.played; });
    ASSERT_NE(played, rows.end());
    // Rows are 20 pixels apart from y 190 on the page; k is the row's place among the visible
    // rows, for example row 3 with row 1 first visible gives y 230.
    const int k = int(played - rows.begin()) - page->getScrollBar()->getFirstVisibleRow();
    ASSERT_GE(k, 0);
    // x 510 is in the result column, and a result opens the match facts.
    clickAt(510, 190 + 20 * k);
    EXPECT_EQ(appState.pageCode, pc::matchFacts);
    routePage(pc::back);
    harness::frame();
    page = dynamic_cast<gfkTermListe*>(appState.page);
    ASSERT_NE(page, nullptr);
    const auto& again = page->getRows();
    // The search starts at the first visible row so that the clicked opponent is on screen; x 330
    // is the opponent column.
    const int first = page->getScrollBar()->getFirstVisibleRow();
    const auto linked = std::find_if(again.begin() + first, again.end(), [](const auto& r) { return r.opponentLinked; });
    ASSERT_NE(linked, again.end());
    const int32_t opponent = linked->opponentId;
    clickAt(330, 190 + 20 * int(linked - again.begin() - first));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), opponent);
}

TEST_F(clubAreaTest, aLongFixtureListOpensOnItsStartRowAndGoingBackKeepsItsScroll)
{
    // Clears the page before loading a second world into the same fixture.
    harness::installPage(nullptr, -1, true);
    load("club-pages-large", "large", 5);
    auto* page = harness::openAs<gfkTermListe>(pc::clubFixtures);
    ASSERT_NE(page, nullptr);
    const auto& rows = page->getRows();
    const int n = int(rows.size());
    const int m = int(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.played; }));
    scrollBar* bar = page->getScrollBar();
    ASSERT_TRUE(bar->isShown()) << n << " fixtures fit";
    // The list opens so that the last visible row is four past the played rows, or the last row;
    // for example 20 played of 46 gives row 24.
    EXPECT_EQ(bar->getLastVisibleRow(), std::min(m + 4, n - 1));
    harness::saveScreenshot("club_fixtures_long");

    // One row further down, to another tab and back: the position left, not the start row.
    bar->scrollOneRow(bar->getFirstVisibleRow() == 0 ? false : true, appState.windowHeight);
    harness::frame();
    const int firstLeft = bar->getFirstVisibleRow();
    ASSERT_TRUE(harness::clickText("Statistics"));
    routePage(pc::back);
    page = dynamic_cast<gfkTermListe*>(appState.page);
    ASSERT_NE(page, nullptr);
    harness::frame();
    // After another tab and back, the position left must be restored, not the start row applied
    // again.
    EXPECT_EQ(page->getScrollBar()->getFirstVisibleRow(), firstLeft);
}

// ---- Statistics ------------------------------------------------------------------------------

// ---- Titles on the club colour ---------------------------------------------------------------

// How many pixels of the box stand at least the readable contrast apart from the given colour.
int pixelsStandingOutFrom(rgbColour background, int x0, int y0, int x1, int y1)
{
    // Counts every pixel in the box, both corners included, whose contrast with the background
    // reaches minimumTextContrast.
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const harness::rgba p = harness::pagePixel(x, y);
            count += contrastRatio({p.r, p.g, p.b}, background) >= minimumTextContrast;
        }
    return count;
}

TEST_F(clubAreaTest, aClubWhoseKitColourVanishesOnItsColourHasReadableTitles)
{
    // A club whose kit colour and club colour lie too close for a text (a white kit on white,
    // black on navy...), with a player and not the own club, for his page and an approach to buy
    // him: the generator gives many.
    std::map<int32_t, int32_t> playerOfClub;
    {
        recordReader in;
        ASSERT_TRUE(in.open(store->getPlayerFilePath()));
        // Reads every player record and keeps, for each club, the first player found, since
        // emplace does not replace an existing key.
        while (!in.atEnd()) {
            spiller p;
            if (!p.read(in) || in.failed()) break;
            playerOfClub.emplace(p.getClubId(), p.getId());
        }
    }
    const lag* clash = nullptr;
    for (const lag* c = store->clubs.get(); c && !clash; c = c->next)
        if (contrastRatio(kitColourOf(c), drawnClubColour(c->getColourIndex())) < 2.0 && c != store->ownClub &&
            playerOfClub.count(c->getId()))
            clash = c;
    ASSERT_NE(clash, nullptr) << "the world has another club with players whose colours clash";
    const rgbColour title = readableTextColour(kitColourOf(clash), drawnClubColour(clash->getColourIndex()));
    ASSERT_NE(showClub(clash->getId()), nullptr);

    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* name = harness::findTextAt(texts, clash->getName(), 60, 56, 2);
    ASSERT_NE(name, nullptr);
    // The text colour is stored as floats; scaling by 255 and rounding gives the 0 to 255 values
    // of the expected title colour.
    EXPECT_EQ(int(name->colour[0] * 255 + 0.5f), title.r);
    EXPECT_EQ(int(name->colour[1] * 255 + 0.5f), title.g);
    EXPECT_EQ(int(name->colour[2] * 255 + 0.5f), title.b);
    // On the screen: the band beside the name, and the name's strokes standing out from it.
    const harness::rgba band = harness::pagePixel(name->pageX - 5, name->pageY - 8);
    const int width = int(measureText(clash->getName().c_str(), name->font));
    // The box spans the name's width and 16 pixels above its y; more than four standing-out pixels
    // per character are required, for example more than 40 for a ten-character name.
    EXPECT_GT(pixelsStandingOutFrom({band.r, band.g, band.b}, name->pageX, name->pageY - 16, name->pageX + width,
                                    name->pageY),
              4 * int(clash->getName().size()))
        << "band " << int(band.r) << "," << int(band.g) << "," << int(band.b);
    harness::saveScreenshot("club_clashingColours_overview");

    // The same club's player page and an approach to buy him: the player's name on the page's
    // band, and the dialog's title on its band, both in the club's colour, stand out from it.
    const int32_t playerId = playerOfClub.at(clash->getId());
    store->showPlayer(playerId);
    harness::openPage(pc::playerRatings);
    harness::frame();
    ASSERT_EQ(appState.pageCode, pc::playerRatings);
    const std::string playerName = store->shownPlayer->getFullName();
    const rgbColour clubBand = drawnClubColour(clash->getColourIndex());
    // The pixel at (54, 47) lies on the player page's band; a contrast under 1.5 with the club
    // colour means the band is drawn in that colour.
    const harness::rgba pageBand = harness::pagePixel(54, 47);
    EXPECT_LT(contrastRatio({pageBand.r, pageBand.g, pageBand.b}, clubBand), 1.5)
        << "the player page's band is in his club's colour";
    // The name at its place: x 60, font 1, baseline 55 below the window top.
    const int nameWidth = int(measureText(playerName.c_str(), 1));
    EXPECT_GT(pixelsStandingOutFrom({pageBand.r, pageBand.g, pageBand.b}, 60, 55 - 16, 60 + nameWidth, 55),
              4 * int(playerName.size()))
        << "band " << int(pageBand.r) << "," << int(pageBand.g) << "," << int(pageBand.b);
    harness::saveScreenshot("club_clashingColours_player");

    // Opened while the clashing club's player is still the shown player, so the dialog is about
    // him.
    harness::openPage(pc::purchaseOffer);
    harness::frame();
    ASSERT_EQ(appState.pageCode, pc::purchaseOffer);
    const std::vector<harness::shownText> dialogTexts = harness::textsOfFrame();
    const harness::shownText* dialogTitle = harness::findText(dialogTexts, "Approach to buy " + playerName);
    ASSERT_NE(dialogTitle, nullptr);
    const harness::rgba dialogBand = harness::pagePixel(dialogTitle->pageX - 5, dialogTitle->pageY - 8);
    EXPECT_LT(contrastRatio({dialogBand.r, dialogBand.g, dialogBand.b}, clubBand), 1.5)
        << "the dialog's band is in the player's club's colour";
    const rgbColour drawn{int(dialogTitle->colour[0] * 255 + 0.5f), int(dialogTitle->colour[1] * 255 + 0.5f),
                          int(dialogTitle->colour[2] * 255 + 0.5f)};
    // The drawn title colour must itself reach the readable contrast against the dialog's band.
    EXPECT_GE(contrastRatio(drawn, {dialogBand.r, dialogBand.g, dialogBand.b}), minimumTextContrast);
    const int titleWidth = int(measureText(dialogTitle->text.c_str(), dialogTitle->font));
    EXPECT_GT(pixelsStandingOutFrom({dialogBand.r, dialogBand.g, dialogBand.b}, dialogTitle->pageX,
                                    dialogTitle->pageY - 16, dialogTitle->pageX + titleWidth, dialogTitle->pageY),
              4 * int(dialogTitle->text.size()))
        << "band " << int(dialogBand.r) << "," << int(dialogBand.g) << "," << int(dialogBand.b);
    harness::saveScreenshot("club_clashingColours_purchaseDialog");
}

TEST(clubRunSpans, oneSeasonOrTwo)
{
    // The arguments are first season, first week, last season and last week; one season is written
    // once, two as a range.
    EXPECT_EQ(clubPages::runSpanText(2, 3, 2, 12), "(Week 3-12, Season 2)");
    EXPECT_EQ(clubPages::runSpanText(2, 30, 3, 4), "(Week 30-4, Season 2-3)");
}

TEST_F(clubAreaTest, theStatisticsShowTheRecordsWithTheirSpansAndHolders)
{
    // Checks the own club and the club given by the trophy fact, each shown before the page opens.
    for (const int32_t id : {store->ownClub->getId(), fact("TQVF.RFC.trophy_club")}) {
        store->showClub(id);
        auto* page = harness::openAs<gfkLagStats>(pc::clubStatistics);
        ASSERT_NE(page, nullptr);
        const lag& c = *store->shownClub;
        const auto texts = harness::textsOfFrame();
        // For each run kind, value 1 is its length and values 2 to 5 its span; the span text must
        // be shown exactly when the length is above 0.
        for (int kind = lag::runWin; kind <= lag::runCleanSheet; ++kind) {
            const std::string span = clubPages::runSpanText(c.getRunRecord(kind, 2), c.getRunRecord(kind, 3),
                                                            c.getRunRecord(kind, 4), c.getRunRecord(kind, 5));
            EXPECT_EQ(harness::findText(texts, span) != nullptr, c.getRunRecord(kind, 1) > 0) << span;
        }
        for (int record = 1; record <= 6; ++record)
            EXPECT_FALSE(page->getHolderName(record).empty()) << "the generated holders are players of the game";
        harness::saveScreenshot("club_statistics_" + std::to_string(id));
    }
    // The holder of the most goals overall opens his page.
    const int32_t holder = store->shownClub->getMostGoalsOverallPlayer();
    // The row of the most goals overall lies at (300, 475).
    clickAt(300, 475);
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    ASSERT_NE(store->shownPlayer.get(), nullptr);
    EXPECT_EQ(store->shownPlayer->getId(), holder);
}

// ---- History ---------------------------------------------------------------------------------

TEST_F(clubAreaTest, theHistoryListsTheSeasonsLatestFirstWithTheirLeagueLinks)
{
    auto* page = harness::openAs<gfkLagHistory>(pc::clubHistory);
    ASSERT_NE(page, nullptr);
    const lag& c = *store->shownClub;
    std::vector<int32_t> stored;
    // The stored history rows, walked in list order; the page lists them in reverse after the
    // current season.
    for (const lagstats* h = c.getHistory(); h; h = static_cast<const lagstats*>(h->next))
        stored.push_back(h->getHistorySeason());
    const auto& seasons = page->getSeasons();
    // One row for each stored season plus one for the current season at the top.
    ASSERT_EQ(seasons.size(), stored.size() + 1) << "the rows read, and the current season";
    EXPECT_EQ(seasons[0].season, store->gameInfo->getSeason());
    for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(seasons[i + 1].season, stored[stored.size() - 1 - i]);
    harness::saveScreenshot("club_history_own");

    // The first club's latest stored season has no league of its level: "-", and no link.
    ASSERT_GE(seasons.size(), 2u);
    EXPECT_TRUE(seasons[1].league.empty());
    const auto texts = harness::textsOfFrame();
    // The missing league reads "-" at (120, 375), and its row at y 370 must open nothing.
    EXPECT_NE(harness::findTextAt(texts, "-", 120, 375, 1), nullptr);
    turnering* before = store->currentCompetition;
    clickAt(150, 370);
    EXPECT_EQ(appState.page, page);
    EXPECT_EQ(store->currentCompetition, before) << "a league that is not found leaves the competition alone";
    // The current season's league opens it.
    const std::string league = seasons[0].league;
    // Rows are 20 pixels apart, so y 350 is the current season's row, one above the stored one.
    clickAt(150, 350);
    EXPECT_EQ(appState.pageCode, pc::leagueMainPage);
    ASSERT_NE(store->currentCompetition, nullptr);
    EXPECT_EQ(store->currentCompetition->getShortName(), league);
}

TEST_F(clubAreaTest, aRecordOpponentOpensHisClubAlongTheWholeName)
{
    auto* page = harness::openAs<gfkLagHistory>(pc::clubHistory);
    ASSERT_NE(page, nullptr);
    int row = -1;
    // The first of the five records with text is used.
    for (int r = 0; r < 5 && row < 0; ++r)
        if (!page->getRecord(r).text.empty()) row = r;
    ASSERT_GE(row, 0);
    const gfkLagHistory::recordRow record = page->getRecord(row);
    EXPECT_GT(record.linkWidth, 0);
    // The last pixels of the name: a span packed into one number lost them past 100 pixels.
    clickAt(195 + record.linkOffset + record.linkWidth - 2, 170 + 20 * (row + 1));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(shownId(), record.opponentId);
}

// ---- Transfers -------------------------------------------------------------------------------

TEST_F(clubAreaTest, sixteenPurchasesOfferTheCompleteListAndFifteenDoNot)
{
    // The two clubs come from the world's facts.
    const int32_t full = fact("QVAT.RFC.complete_list_club"), short15 = fact("QVAT.RFC.short_list_club");
    store->showClub(short15);
    auto* page = harness::openAs<gfkLagTransfers>(pc::clubTransfers);
    ASSERT_NE(page, nullptr);
    // Fifteen purchases fit, so the purchases side offers no complete-list link; the other side's
    // link is checked against what is shown.
    EXPECT_EQ(page->getRows(true).size(), 15u);
    EXPECT_FALSE(page->hasCompleteListLink(true));
    EXPECT_EQ(harness::showsText("Click here for complete list"), page->hasCompleteListLink(false));
    harness::saveScreenshot("club_transfers_fifteen");

    store->showClub(full);
    page = harness::openAs<gfkLagTransfers>(pc::clubTransfers);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasCompleteListLink(true));
    const auto texts = harness::textsOfFrame();
    const harness::shownText* more = nullptr;
    for (const auto& t : texts)
        if (t.text == "Click here for complete list" && t.pageX < 465) more = &t;
    ASSERT_NE(more, nullptr);
    harness::saveScreenshot("club_transfers_sixteen");
    // The link opens the full list of 16 purchases with the Transfers tab still marked.
    clickShown(*more);
    EXPECT_EQ(appState.pageCode, pc::clubPlayersIn);
    auto* list = dynamic_cast<gfkLagTrCmpLst*>(appState.page);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRows().size(), 16u);
    EXPECT_EQ(list->getSelectedTab(), gfkLag::transfersTab);
    EXPECT_TRUE(harness::showsText("PLAYERS IN"));
    harness::frame();
    harness::saveScreenshot("club_players_in");
    ASSERT_TRUE(harness::clickText("Transfers"));
    EXPECT_EQ(appState.pageCode, pc::clubTransfers);
    // The players-out list is opened directly by its code.
    list = harness::openAs<gfkLagTrCmpLst>(pc::clubPlayersOut);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(harness::showsText("PLAYERS OUT"));
    harness::frame();
    harness::saveScreenshot("club_players_out");
}

TEST_F(clubAreaTest, missingClubsReadNoClubAndOnlyTheFreeAgentsLinkOpens)
{
    const int32_t full = fact("QVAT.RFC.complete_list_club");
    store->showClub(full);
    auto* page = harness::openAs<gfkLagTransfers>(pc::clubTransfers);
    ASSERT_NE(page, nullptr);
    for (const char* shown : {"No Club", "Free Transfer", "Released"}) EXPECT_TRUE(harness::showsText(shown)) << shown;
    // The file's last transfer first: the section written first comes last among the purchases, its
    // free agent (the club may have signed others in the season) the last row, the unknown club's
    // player the row above.
    const auto& in = page->getRows(true);
    // Searches from the end, so the last row with that club is found; prev(base()) turns the
    // reverse iterator into the matching forward one, and end() means none.
    const auto lastOf = [&](int32_t club) {
        const auto last = std::find_if(in.rbegin(), in.rend(), [&](const auto& r) { return r.otherClubId == club; });
        return last == in.rend() ? in.end() : std::prev(last.base());
    };
    // A club id of -1 marks a free agent.
    const auto freeAgent = lastOf(-1), unknown = lastOf(fact("QVAT.RFC.unknown_club"));
    ASSERT_NE(freeAgent, in.end());
    ASSERT_NE(unknown, in.end());
    EXPECT_TRUE(unknown->club.empty());
    EXPECT_EQ(freeAgent - in.begin(), std::ptrdiff_t(in.size()) - 1);
    EXPECT_LT(unknown - in.begin(), freeAgent - in.begin());
    // The club cell of row i: the second column, 20 pixels from the grid's top row line.
    const auto clubCell = [](std::size_t i) { return std::pair<int, int>(50 + 148 + 20, 320 + 20 + 20 * int(i) + 12); };
    auto cell = clubCell(std::size_t(unknown - in.begin()));
    clickAt(cell.first, cell.second);
    EXPECT_EQ(appState.page, page) << "a club the game does not know opens nothing";
    cell = clubCell(std::size_t(freeAgent - in.begin()));
    clickAt(cell.first, cell.second);
    EXPECT_EQ(appState.pageCode, pc::freeTransfers);
}

// ---- Trophies and the manager ----------------------------------------------------------------

TEST_F(clubAreaTest, aClubWithSevenTrophiesFillsOneCabinetRowAndOneMore)
{
    // The trophy club from the world's facts, shown before the page opens.
    store->showClub(fact("TQVF.RFC.trophy_club"));
    auto* page = harness::openAs<gfkLagTrophies>(pc::clubTrophies);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSelectedTab(), -1) << "no tab marked";
    const frameHonours* frame = page->getHonoursFrame();
    ASSERT_NE(frame, nullptr);
    int trophies = 0;
    // Only entries that are set and have an id of 0 or more count as trophies.
    for (int n = 0; n < frame->getEntryCount(); ++n) trophies += frame->getEntry(n).set && frame->getEntry(n).id >= 0;
    EXPECT_EQ(trophies, 7);
    // Seven trophies must need two rows of the cabinet grid.
    EXPECT_EQ(frame->getGrid().getRowCount(), 2);
    harness::frame();
    harness::saveScreenshot("club_trophies_seven");
    const auto areas = frame->hitAreas();
    ASSERT_FALSE(areas.empty());
    const int32_t competition = areas.front().id;
    // Presses the middle of the first area in window coordinates: x moved by pageLeft and y
    // flipped against the window height.
    harness::windowPress(areas.front().x + areas.front().width / 2 + appState.pageLeft,
                         appState.windowHeight - areas.front().y - areas.front().height / 2);
    // The release completes the click, and the frame after it lets the route take effect.
    harness::release(0, 0);
    harness::frame();
    EXPECT_EQ(appState.pageCode, pc::leagueMainPage);
    ASSERT_NE(store->currentCompetition, nullptr);
    EXPECT_EQ(store->currentCompetition->getId(), competition);
}

TEST_F(clubAreaTest, theManagerProfileListsHisHonoursAndGoingBackLoadsHimAgain)
{
    const int32_t id = fact("MQVF.RFC.profile_manager");
    ASSERT_EQ(store->showManager(id), pc::managerProfile);
    auto* page = harness::openAs<gfkManager>(pc::managerProfile);
    ASSERT_NE(page, nullptr);
    const manager& m = *store->shownManager;
    EXPECT_EQ(shownId(), m.getClubId()) << "his club is the shown club";
    EXPECT_TRUE(harness::showsText(m.getName()));
    EXPECT_TRUE(harness::showsText(page->getClubName()));
    EXPECT_TRUE(harness::showsText("Week " + std::to_string(m.getAppointedWeek()) + ", Season " +
                                   std::to_string(m.getAppointedSeason())));
    // His league twice: one heading, two seasons.
    const frameHonours* frame = page->getHonoursFrame();
    ASSERT_NE(frame, nullptr);
    int headings = 0, seasons = 0;
    for (int n = 0; n < frame->getEntryCount(); ++n) {
        // Set entries with an id of 0 or more are headings, the other set entries seasons.
        if (!frame->getEntry(n).set) continue;
        (frame->getEntry(n).id >= 0 ? headings : seasons) += 1;
    }
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(seasons, 2);
    harness::frame();
    harness::saveScreenshot("club_manager_profile");

    // His club's name opens its overview; back shows him again.
    ASSERT_TRUE(harness::clickText(page->getClubName()));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    // Changes the shown manager to another id, so the back below must load the profile manager
    // again from the history.
    store->showManager(-5);
    routePage(pc::back);
    EXPECT_EQ(appState.pageCode, pc::managerProfile);
    ASSERT_NE(store->shownManager.get(), nullptr);
    EXPECT_EQ(store->shownManager->getId(), id);
}

// Months in charge: the weeks from his appointment to the current week, twelve months a season.
// Worlds whose current week is another number than their season (one where the two are alike), so
// that a week and a season taken for each other count to another week.
TEST(managerProfile, countsHisMonthsToTheCurrentWeek)
{
    // At least one of the three worlds must have a week unlike its season, or a mix-up of the two
    // would go unseen.
    bool weekUnlikeSeason = false;
    for (const char* world : {"tiny-1", "small-4", "tiny-11"}) {
        SCOPED_TRACE(world);
        const std::string folder = storeWorld::named(world);
        ASSERT_TRUE(harness::loadWorld(folder));
        minne* store = appState.store;
        const gameInfo& info = *store->gameInfo;
        weekUnlikeSeason = weekUnlikeSeason || info.getWeek() != info.getSeason();
        ASSERT_EQ(store->showManager(std::stoi(storeWorld::facts(folder).at("MQVF.RFC.profile_manager"))),
                  pc::managerProfile);
        ASSERT_NE(harness::openAs<gfkManager>(pc::managerProfile), nullptr);
        const manager& m = *store->shownManager;
        // Weeks in charge across seasons; for example appointed in week 30 of season 2, now week 3
        // of season 3 with 38 weeks a season, gives 11 weeks and 11 * 12 / 38 = 3 months.
        const int weeks = (info.getSeason() - m.getAppointedSeason()) * info.getWeeksPerSeason() + info.getWeek() -
                          m.getAppointedWeek();
        ASSERT_GE(weeks * 12, info.getWeeksPerSeason()) << "the profile manager has been in charge a month or more";
        // The months, rounded down and formatted as the page formats them, must be shown at (155,
        // 218).
        EXPECT_NE(harness::findTextAt(harness::textsOfFrame(), formatNumber(weeks * 12 / info.getWeeksPerSeason(), true),
                                      155, 218, 1),
                  nullptr)
            << "appointed in week " << m.getAppointedWeek() << " of season " << m.getAppointedSeason() << ", now week "
            << info.getWeek() << " of season " << info.getSeason();
        harness::saveScreenshot(std::string("club_manager_profile_months_") + world);
        // Clears the page before the next world is loaded.
        harness::installPage(nullptr, -1, true);
    }
    EXPECT_TRUE(weekUnlikeSeason) << "a world whose week is another number than its season";
}

TEST_F(clubAreaTest, theOverviewsManagerLinkOpensTheProfile)
{
    auto* page = harness::openAs<gfkOversikt>(pc::clubOverview);
    ASSERT_NE(page, nullptr);
    const auto texts = harness::textsOfFrame();
    const harness::shownText* name = nullptr;
    for (const auto& t : texts)
        if (t.pageX == 115 && t.pageY == 245) name = &t;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font, 3) << "a link";
    clickShown(*name);
    EXPECT_EQ(appState.pageCode, pc::managerProfile);
    harness::frame();
    harness::saveScreenshot("club_manager_own");
}

}  // namespace
