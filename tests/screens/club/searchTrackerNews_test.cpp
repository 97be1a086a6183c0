// The search, player tracker and news pages used as a manager would on a generated world: names
// found by prefix without case, age bands, a search shown again from the history; the tracker with
// changes not yet submitted; the news rows, the read flags, link keys and malformed links; the
// stories of the game the run command serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/formatting.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/manager.h"
#include "model/news.h"
#include "model/plTracker.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "screens/club/gfkNews.h"
#include "screens/club/gfkPlTracker.h"
#include "screens/club/gfkSearch.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Loads a fresh copy of the "small" world (seed 21) before each test and keeps the store that the
// load left in appState; the tests build their expected sets from the store's files and compare
// them with what the pages list.
class clubPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed copy gives an empty folder, and the assertion ends the test before anything
        // loads.
        const std::string folder = storeWorld::copy("club-search-tracker-news", "small", 21);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        // The store is read only after the load, so it is the store that the loaded world filled.
        store = appState.store;
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // Reads each record of the player file into a new spiller until the end, or until a read
    // fails. It returns an empty list when the file will not open, and a partial list when a read
    // fails.
    std::vector<spiller*> allPlayers()
    {
        std::vector<spiller*> out;
        recordReader in;
        if (!in.open(store->getPlayerFilePath())) return out;
        while (!in.atEnd()) {
            auto* p = new spiller;
            // The record that failed is deleted and not added, so every pointer returned holds a
            // fully read player. The caller owns them and must pass the list to freeAll.
            if (!p->read(in)) {
                delete p;
                break;
            }
            out.push_back(p);
        }
        return out;
    }
    void freeAll(std::vector<spiller*>& players)
    {
        // Clearing after the deletes leaves no dangling pointers behind for a second call.
        for (spiller* p : players) delete p;
        players.clear();
    }

    // Owned by appState, not by the fixture; set in SetUp.
    minne* store = nullptr;
};

// ---- Search --------------------------------------------------------------------------------

TEST(searchNames, aPrefixLongerThanTheNameNeverMatches)
{
    // Each case gives the name, the typed text and whether the name should match. A null typed
    // text matches any name, an empty name matches nothing typed, and a prefix longer than the
    // name fails even when the name begins it ("Ar" against "ars").
    struct {
        const char* name;
        const char* typed;
        bool matches;
    } cases[] = {
        {"Arsley", "ar", true}, {"ARSLEY", "aRs", true}, {"Bar", "ar", false}, {"Ar", "ars", false},
        {"", "a", false},       {"Arsley", nullptr, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gfkSearch::beginsWithNoCase(c.name, c.typed), c.matches) << c.name << " / " << (c.typed ? c.typed : "-");
}

TEST(searchNames, ageBandsMeetAtTheirEdges)
{
    const struct {
        // The bands are 1 below 20, 2 for 20–24, 3 for 25–29, 4 for 30–34 and 5 from 35. Testing
        // each age against all five bands proves it falls in exactly one, so the edges neither
        // overlap nor leave a gap.
        int age, band;
    } inBand[] = {{19, 1}, {20, 2}, {24, 2}, {25, 3}, {29, 3}, {30, 4}, {34, 4}, {35, 5}};
    for (const auto& c : inBand)
        for (int band = 1; band <= 5; ++band)
            EXPECT_EQ(gfkSearch::matchesAgeBand(band, c.age), band == c.band) << c.age << " in band " << band;
}

TEST_F(clubPagesTest, aTeamSearchFindsNamesBeginningWithTheTextInAnyCase)
{
    auto* page = harness::openAs<gfkSearch>(pc::searchTeams);
    ASSERT_NE(page, nullptr);
    lag* clubs = readClubList(store->getTeamFilePath());
    ASSERT_NE(clubs, nullptr);
    // Two letters of the first club's name are lowercased, so a match proves the search ignores
    // case; for example "Town" gives "to".
    std::string prefix = clubs->getName().substr(0, 2);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::set<int32_t> expected;
    // The expected ids come from the same prefix check run over every club in the file,
    // independent of the page.
    for (const lag* c = clubs; c; c = c->next)
        if (gfkSearch::beginsWithNoCase(c->getName(), prefix.c_str())) expected.insert(c->getId());
    freeClubList(clubs);

    harness::click(100, 95 + 50 + 10);
    // The page refuses the trailing digit, so only the prefix is searched; a page that kept the
    // digit would find nothing and fail the comparison.
    harness::type(prefix + "7");  // the digit is refused
    harness::key(platform::vkEnter);
    ASSERT_TRUE(page->hasResults());
    std::set<int32_t> found;
    for (const lag* c = page->getClubResults(); c; c = c->next) found.insert(c->getId());
    EXPECT_EQ(found, expected);
    // Besides matching the ids, the first result's name must actually be drawn.
    EXPECT_TRUE(harness::showsText(page->getClubResults()->getName()));
    EXPECT_TRUE(harness::showsText("Team Search"));
    harness::frame();
    harness::saveScreenshot("club_search_teams");
}

TEST_F(clubPagesTest, aPlayerSearchByAgeBandListsActivePlayersBelowTwentyAndComesBackFromTheHistory)
{
    auto* page = harness::openAs<gfkSearch>(pc::searchPlayers);
    ASSERT_NE(page, nullptr);
    // Enter with no criteria set must list nobody, so the later results come from the age band
    // alone.
    harness::key(platform::vkEnter);
    EXPECT_EQ(page->getResultCount(), 0) << "no criteria, no players";

    std::vector<spiller*> players = allPlayers();
    std::set<int32_t> young;
    for (const spiller* p : players)
        if (p->getId() >= 0 && !p->isRetired() && p->getAge() < 20) young.insert(p->getId());
    freeAll(players);
    ASSERT_FALSE(young.empty());

    // The "Age" drop-down: open it with a click on its arrow, pick "<20".
    harness::click(485 + 70 - 10, 95 + 50 + 10);
    ASSERT_TRUE(harness::clickText("<20"));
    ASSERT_TRUE(harness::clickText("Search"));
    std::set<int32_t> found;
    for (const spiller* p = page->getPlayerResults(); p; p = p->next) found.insert(p->getId());
    EXPECT_EQ(found, young);
    harness::frame();
    harness::saveScreenshot("club_search_players_under_20");

    // A result's name is a link, so clicking the first one must open its ratings page.
    const spiller* first = page->getPlayerResults();
    const std::string name = first->getFirstName() + " " + first->getLastName();
    ASSERT_TRUE(harness::clickText(name));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    harness::openPage(pc::back);
    // Going back shows the search page again, so the pointer is taken afresh from appState rather
    // than reused.
    page = dynamic_cast<gfkSearch*>(appState.page);
    ASSERT_NE(page, nullptr);
    // The search is run again from the history, so the same young players and the chosen "<20"
    // band must reappear.
    ASSERT_TRUE(page->hasResults()) << "the search runs again";
    found.clear();
    for (const spiller* p = page->getPlayerResults(); p; p = p->next) found.insert(p->getId());
    EXPECT_EQ(found, young);
    EXPECT_TRUE(harness::showsText("<20"));
    harness::frame();
    harness::saveScreenshot("club_search_players_back");
}

TEST_F(clubPagesTest, aManagerSearchWithoutANameListsEveryManager)
{
    auto* page = harness::openAs<gfkSearch>(pc::searchManagers);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness::clickText("Search"));
    // With no name given, any manager qualifies, so a world with managers must give at least one
    // result.
    EXPECT_GT(page->getResultCount(), 0);
    harness::frame();
    harness::saveScreenshot("club_search_managers");
}

// ---- Player tracker ------------------------------------------------------------------------

TEST_F(clubPagesTest, theTrackerListsTrackedPlayersWithChangesNotYetSubmitted)
{
    ASSERT_NE(store->tracker, nullptr);
    std::vector<spiller*> players = allPlayers();
    std::set<int32_t> tracked;
    int32_t untracked = -1;
    for (const spiller* p : players) {
        // Tracking is judged together with the pending change, so the expected set already counts
        // changes not yet submitted. The first positive id found untracked is kept for the second
        // half of the test.
        if (store->tracker->isTracked(p->getId(), store->findPlTrackerChange()))
            tracked.insert(p->getId());
        else if (untracked < 0 && p->getId() > 0)
            untracked = p->getId();
    }
    freeAll(players);
    ASSERT_FALSE(tracked.empty());

    auto ids = [](const gfkPlTracker* page) {
        std::set<int32_t> out;
        for (const spiller* p = page->getPlayers(); p; p = p->next) out.insert(p->getId());
        return out;
    };
    auto* page = harness::openAs<gfkPlTracker>(pc::playerTracker);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ids(page), tracked);
    EXPECT_TRUE(harness::showsText(" Player Tracker"));
    // The column titles' band (20 high, its titles' baseline 14 down) starts below the header bar,
    // which ends 21 + 64 below the window top.
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* title = harness::findText(texts, "NAME");
    ASSERT_NE(title, nullptr);
    // Subtracting the 14 baseline offset gives the top of the title band, which must not rise
    // above 85, where the header bar ends.
    EXPECT_GE(title->pageY - 14, 21 + 64);
    harness::frame();
    harness::saveScreenshot("club_tracker");

    // Drops the smallest tracked id and adds one untracked player, leaving both changes
    // unsubmitted. The page opened anew must list the edited set.
    const int32_t removed = *tracked.begin();
    store->setPlayerTracked(removed, false);
    store->setPlayerTracked(untracked, true);
    tracked.erase(removed);
    tracked.insert(untracked);
    page = harness::openAs<gfkPlTracker>(pc::playerTracker);
    EXPECT_EQ(ids(page), tracked);
    harness::frame();
    harness::saveScreenshot("club_tracker_pending");
}

// ---- News ----------------------------------------------------------------------------------

TEST(newsLinks, idsAreDigitsThatFitAnInt32)
{
    struct {
        const char* key;
        int32_t id;
    } cases[] = {{"S123", 123}, {"L7", 7}, {"S", -1}, {"Sx1", -1}, {"S2147483647", 2147483647},
                 {"S2147483648", -1}, {"S99999999999", -1}, {"M0", 0}};
    for (const auto& c : cases) EXPECT_EQ(gfkNews::linkId(c.key), c.id) << c.key;
}

TEST_F(clubPagesTest, newsRowsReadFlagsAndLinks)
{
    ASSERT_NE(store->newsReader, nullptr);
    const int count = store->newsReader->getCount();
    ASSERT_GE(count, 2);
    // The last item of the first club links a club, a manager and a player, and has malformed spans.
    const news* last = store->newsReader->getLast();
    // Selecting the last item and counting the unread items first sets the baseline that opening
    // the page must lower by exactly one.
    store->selectNewsItem(count - 1);
    const int unreadBefore = store->updateUnreadNewsCount();
    ASSERT_TRUE(last->isUnread());
    auto* page = harness::openAs<gfkNews>(pc::news);
    ASSERT_NE(page, nullptr);
    // Drawing the item marks it read, and the store's unread count drops by one to match.
    EXPECT_FALSE(last->isUnread()) << "drawn is read";
    EXPECT_EQ(store->unreadNews, unreadBefore - 1);
    const auto texts = harness::textsOfFrame();
    // The headline is drawn without its link markup, so it is searched for in the same stripped
    // form.
    const harness::shownText* top = harness::findText(texts, stripLinkMarkup(last->getHeadline().c_str()));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->pageY, 115 + 1) << "the file's last item is the top row, one pixel low";
    EXPECT_TRUE(harness::showsText("NEWS STORY"));
    harness::frame();
    harness::saveScreenshot("club_news");

    // An empty id, an id too large, a club that does not exist, a zero id and an unknown key
    // letter all leave the page unchanged.
    EXPECT_EQ(page->followLink("S"), pc::noChange);
    EXPECT_EQ(page->followLink("S99999999999"), pc::noChange);
    EXPECT_EQ(page->followLink("L99999"), pc::noChange) << "no such club";
    EXPECT_EQ(page->followLink("S0"), pc::noChange);
    EXPECT_EQ(page->followLink("Q12"), pc::noChange);

    // The first link of the story is the club (key L): a click on it opens the club.
    const std::vector<linkBox> boxes =
        layOutLinks(last->getStory().c_str(), 55, appState.windowHeight - 455, 3, 798, 20);
    ASSERT_GE(boxes.size(), 4u);
    // The last box keeps its L key, showing that the story's unclosed span still reaches the end
    // of the text.
    EXPECT_EQ(boxes.back().key.substr(0, 1), "L") << "an unclosed span runs to the end and stays a link";
    const int32_t clubId = gfkNews::linkId(boxes.front().key);
    // The box's y is taken from the window height to give the click's y, aiming just inside the
    // first link.
    harness::click(boxes.front().x + 4, appState.windowHeight - boxes.front().y - 10);
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    ASSERT_NE(store->shownClub, nullptr);
    EXPECT_EQ(store->shownClub->getId(), clubId);
}

TEST_F(clubPagesTest, nextNewsItemStepsOnAndReadsIt)
{
    ASSERT_NE(store->newsReader, nullptr);
    ASSERT_GE(store->newsReader->getCount(), 2);
    // The first item is selected, so "Next News Item" must move to index 1 and mark that item
    // read.
    store->selectNewsItem(0);
    auto* page = harness::openAs<gfkNews>(pc::news);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness::showsText("Next News Item"));
    ASSERT_TRUE(harness::clickText("Next News Item"));
    harness::frame();
    EXPECT_EQ(store->currentNewsIndex, 1);
    EXPECT_FALSE(store->currentNews->isUnread());
    harness::frame();
    harness::saveScreenshot("club_news_next");
}

// The links of a text: key and shown text of each closed span.
std::vector<std::pair<std::string, std::string>> linksOf(const std::string& text)
{
    // Collects each span written as "(=(key)shown)". For "(=(L3)Town) won", at is 0, keyEnd is 5
    // and shownEnd is 10, giving the pair ("L3", "Town").
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t at = text.find("(=("); at != std::string::npos; at = text.find("(=(", at)) {
        const std::size_t keyEnd = text.find(')', at + 3);
        // With no ")" after the key, shownEnd stays npos, so the loop stops, and an unclosed span
        // and all text after it yield no pair.
        const std::size_t shownEnd = keyEnd == std::string::npos ? keyEnd : text.find(')', keyEnd + 1);
        if (shownEnd == std::string::npos) break;
        out.emplace_back(text.substr(at + 3, keyEnd - at - 3), text.substr(keyEnd + 1, shownEnd - keyEnd - 1));
        // Resuming from the span's closing bracket keeps the search from finding the same span
        // twice.
        at = shownEnd;
    }
    return out;
}

// The game the run command serves (the local server's game 1 is this world): every club's news
// tells something, no story says the same sentence twice and no two stories are the same, every
// story links what it names and each link opens the club, player or manager it names, and no
// story speaks of a week still to come.
TEST(demoGameNews, storiesNameWhatTheirLinksOpenAndRepeatNothing)
{
    // A copy: the read flags are written back when the program ends.
    const std::string folder = storeWorld::copy("club-news-demo-game", "small", 1);
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::loadWorld(folder));
    minne* store = appState.store;
    ASSERT_NE(store->gameInfo.get(), nullptr);
    const int week = store->gameInfo->getWeek();
    auto* page = harness::openAs<gfkNews>(pc::news);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(store->newsReader->getCount(), 3);
    harness::saveScreenshot("club_news_demo_game");

    // Each key is followed once; the name it opened is kept for the other stories naming it.
    std::map<std::string, std::string> opened;
    // A key's page is opened only once, and later stories reuse the cached name. The name is taken
    // only when the key's letter and the returned page code agree; otherwise "(opens nothing)" is
    // stored, so the comparison with the shown text fails.
    auto openedName = [&](const std::string& key) -> std::string {
        auto known = opened.find(key);
        if (known != opened.end()) return known->second;
        const int code = page->followLink(key);
        std::string name = "(opens nothing)";
        if (key[0] == 'L' && code == pc::clubOverview && store->shownClub) name = store->shownClub->getName();
        if (key[0] == 'S' && code == pc::playerRatings && store->shownPlayer) name = store->shownPlayer->getFullName();
        if (key[0] == 'M' && code == pc::managerProfile && store->shownManager) name = store->shownManager->getName();
        return opened[key] = name;
    };
    const std::regex weekNamed("[Ww]eek ([0-9]+)");
    // The club count comes from the world's facts file, so every club's news file is loaded and
    // checked, not only the one shown.
    const int clubs = std::stoi(storeWorld::facts(folder).at("world.clubs"));
    for (int club = 1; club <= clubs; ++club) {
        newsReader list;
        ASSERT_TRUE(list.load(club, folder).ok());
        EXPECT_GE(list.getCount(), 3) << "club " << club;
        std::set<std::string> stories;
        for (const news* n = list.getFirst(); n; n = static_cast<const news*>(n->next)) {
            const std::string& story = n->getStory();
            SCOPED_TRACE("club " + std::to_string(club) + ": " + story.substr(0, 300));
            EXPECT_FALSE(n->getHeadline().empty());
            EXPECT_TRUE(stories.insert(story).second) << "the same story twice";
            std::set<std::string> sentences;
            const std::string plain = stripLinkMarkup(story.c_str());
            // Sentences end at ". ", and the full stop stays with its sentence. "A. B." gives "A."
            // (end 2, from 3), then "B." running to the end of the text.
            for (std::size_t from = 0; from < plain.size();) {
                std::size_t end = plain.find(". ", from);
                end = end == std::string::npos ? plain.size() : end + 1;
                EXPECT_TRUE(sentences.insert(plain.substr(from, end - from)).second)
                    << "a sentence said twice: " << plain.substr(from, end - from);
                from = end + 1;
            }
            const auto links = linksOf(story);
            EXPECT_FALSE(links.empty()) << "names nothing it links";
            for (const auto& [key, shown] : links) EXPECT_EQ(openedName(key), shown) << key;
            // Every "week N" named in the story must be no later than the game's current week.
            for (std::sregex_iterator m(plain.begin(), plain.end(), weekNamed), end; m != end; ++m)
                EXPECT_LE(std::stoi((*m)[1]), week) << "a week to come";
        }
    }
}

}  // namespace
