// The friendlies pages used as a manager would, on generated worlds whose first club has a played
// and an agreed friendly and proposals in every state: the rows of "My Friendlies", cancelling,
// answering (with the venue from the own side, and Reject alone when the week is taken), proposing
// with the exact action queued, the opponent found on the team search, and the weeks offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/grid.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "screens/club/gfkFriendlies.h"
#include "screens/club/gfkLigaFixtures.h"
#include "screens/club/gfkSearch.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
using row = gfkFriendlies::row;

// small-21: week 9 of 26, season 4; the own club (1) played a friendly in week 7 and has one agreed
// in week 12; its proposals: week 12 accepted (hidden by the agreed match), 13 accepted, 14
// rejected, 15 unanswered, 16 to any opponent; received: week 11 (answered), 17 (unanswered).
class friendliesTest : public testing::Test {
protected:
    void load(const char* size, int seed)
    {
        const std::string folder = storeWorld::copy(std::string("friendlies-") + size, size, seed);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        store = appState.store;
        week = store->gameInfo->getWeek();
        season = store->gameInfo->getSeason();
    }
    void SetUp() override { load("small", 21); }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    gfkFriendlies* open(int code)
    {
        appState.pageCode = -1;
        harness::openPage(code);
        EXPECT_EQ(appState.pageCode, code);
        return dynamic_cast<gfkFriendlies*>(appState.page);
    }
    const row* rowOfWeek(gfkFriendlies* page, int w)
    {
        for (const row& r : page->getRows())
            if (r.week == w) return &r;
        return nullptr;
    }
    int uploadsOfType(int type)
    {
        int n = 0;
        for (const qvAction* a = store->uploadActions; a; a = a->next) n += a->getType() == type;
        return n;
    }
    qvAction* lastUpload() { return lastAction(store->uploadActions); }
    // Picks an item of a chooser of the page by its text, as a user does: open it, click the item.
    void choose(const std::string& current, const std::string& wanted)
    {
        openChooser(current);
        ASSERT_TRUE(harness::clickText(wanted, wanted == current ? 1 : 0)) << wanted;
    }
    // Opens the drop-down list that shows the text, with a click on its arrow at the right end.
    void openChooser(const std::string& current)
    {
        for (const formItemView& v : harness::itemsOfFrame())
            if (v.caption == current) {
                harness::click(v.x + v.width - 10, v.top + 10);
                return;
            }
        ADD_FAILURE() << "no drop-down shows " << current;
    }
    std::vector<std::string> weekItems()
    {
        std::vector<std::string> out;
        for (const harness::shownText& t : harness::textsOfFrame())
            if (t.text.rfind("Week ", 0) == 0) out.push_back(t.text);
        return out;
    }
    // Clicks the middle of a 450 row's last cell (the delete icon or the Respond button).
    void clickLastCell(gfkFriendlies* page, int index, int dx)
    {
        grid* g = page->getRowsGrid();
        ASSERT_NE(g, nullptr);
        const int x = g->getHeader()->getColumnX(5, false, -1) + 5 + dx;
        harness::click(x, g->getRowOffset(index) - 5);
    }

    minne* store = nullptr;
    int week = 0, season = 0;
};

TEST_F(friendliesTest, myFriendliesListEveryStatusByWeekAndHideAgreedWeeks)
{
    gfkFriendlies* page = open(pc::myFriendlies);
    ASSERT_NE(page, nullptr);
    const std::vector<row>& rows = page->getRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const row& a, const row& b) { return a.week < b.week; }));

    struct expected {
        int week, status;
        bool canCancel, canRespond;
        const char* venue;
    } cases[] = {
        {week - 2, gfkFriendlies::played, false, false, "H"},
        {week + 3, gfkFriendlies::confirmed, false, false, "A"},
        {week + 4, gfkFriendlies::accepted, false, false, "H"},
        {week + 5, gfkFriendlies::rejected, false, false, "A"},
        {week + 6, gfkFriendlies::proposed, false, false, "H"},
        {week + 7, gfkFriendlies::proposed, false, false, "A"},
        {week + 8, gfkFriendlies::proposed, false, true, "A"},
    };
    for (const expected& c : cases) {
        const row* r = rowOfWeek(page, c.week);
        ASSERT_NE(r, nullptr) << "week " << c.week;
        EXPECT_EQ(r->status, c.status) << "week " << c.week;
        EXPECT_EQ(r->canCancel, c.canCancel) << "week " << c.week;
        EXPECT_EQ(r->canRespond, c.canRespond) << "week " << c.week;
        EXPECT_STREQ(r->venue, c.venue) << "week " << c.week;
    }
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const row& r) { return r.week == week + 3; }), 1)
        << "the accepted proposal of the agreed week is hidden";
    EXPECT_EQ(rowOfWeek(page, week + 7)->name, "TBA");
    EXPECT_EQ(rowOfWeek(page, week - 2)->name, findClubById(store->clubs.get(), 2)->getName());

    const auto texts = harness::textsOfFrame();
    for (const char* shown : {"Played", "Confirmed", "Accepted", "Rejected", "Proposed", "TBA", "Respond"})
        EXPECT_NE(harness::findText(texts, shown), nullptr) << shown;
    // The title stands on the own club's band, whatever the frame's colour, and reads there (the
    // world's own club wears black on purple).
    const harness::shownText* title = harness::findText(texts, store->ownClub->getName() + " Friendlies");
    ASSERT_NE(title, nullptr);
    const rgbColour titleColour{int(title->colour[0] * 255 + 0.5f), int(title->colour[1] * 255 + 0.5f),
                                int(title->colour[2] * 255 + 0.5f)};
    EXPECT_GE(contrastRatio(titleColour, drawnClubColour(store->ownClub->getColourIndex())), minimumTextContrast);
    harness::frame();
    harness::saveScreenshot("club_friendlies_mine");
}

TEST_F(friendliesTest, resultsAndFixturesListEveryClubsFriendliesWeekByWeek)
{
    gfkFriendlies* page = open(pc::friendlyResults);
    ASSERT_NE(page, nullptr);
    gfkLigaFixtures* list = page->getFixturesList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(page->getChild(), list);
    EXPECT_GT(list->getRowCount(), 0);
    EXPECT_GE(list->getShownRound(), week - 2) << "the last week played before this one";
    EXPECT_LT(list->getShownRound(), week);
    EXPECT_TRUE(harness::showsText("Friendlies"));
    harness::frame();
    harness::saveScreenshot("club_friendlies_results");

    ASSERT_TRUE(harness::clickText("Fixtures"));
    harness::frame();
    EXPECT_EQ(appState.pageCode, pc::friendlyFixtures);
    page = dynamic_cast<gfkFriendlies*>(appState.page);
    ASSERT_NE(page, nullptr);
    list = page->getFixturesList();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->getShownRound(), week);
    EXPECT_LE(list->getShownRound(), week + 3) << "the own club's agreed friendly is three weeks ahead";
    harness::frame();
    harness::saveScreenshot("club_friendlies_fixtures");
}

TEST_F(friendliesTest, respondAnswersOnceWithTheVenueFromTheOwnSide)
{
    gfkFriendlies* page = open(pc::myFriendlies);
    const auto& rows = page->getRows();
    const auto at = std::find_if(rows.begin(), rows.end(), [](const row& r) { return r.canRespond; });
    ASSERT_NE(at, rows.end());
    const row proposal = *at;
    ASSERT_TRUE(harness::clickText("Respond"));
    EXPECT_EQ(appState.pageCode, pc::answerFriendly);
    EXPECT_EQ(store->selectedActionId, proposal.actionId);
    page = dynamic_cast<gfkFriendlies*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isAvailable());
    EXPECT_TRUE(harness::showsText("Friendly Proposal"));
    EXPECT_FALSE(harness::showsText("My Friendlies")) << "no tabs in answer mode";
    // The proposer plays at home (venue 1): the own club is away.
    EXPECT_TRUE(harness::showsText("Away"));
    EXPECT_TRUE(harness::showsText("Week " + std::to_string(proposal.week)));
    harness::frame();
    harness::saveScreenshot("club_friendlies_answer");

    ASSERT_TRUE(harness::clickText("Accept"));
    EXPECT_EQ(appState.pageCode, pc::myFriendlies);
    ASSERT_EQ(uploadsOfType(actionType::answerFriendlyRequest), 1);
    const qvAction* answer = lastUpload();
    EXPECT_EQ(answer->getResponseKind(), 1);
    EXPECT_EQ(answer->getResponseApproachId(), proposal.actionId);
    EXPECT_EQ(uint16_t(answer->getResponseStamp()), uint16_t(proposal.stamp));
    EXPECT_EQ(answer->getClubId(), store->ownClub->getId());

    page = dynamic_cast<gfkFriendlies*>(appState.page);
    const row* answered = rowOfWeek(page, proposal.week);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->status, gfkFriendlies::accepted);
    EXPECT_FALSE(answered->submitted);
    EXPECT_TRUE(answered->canRespond) << "until the answer is submitted";
    harness::frame();
    harness::saveScreenshot("club_friendlies_answered");

    ASSERT_TRUE(harness::clickText("Respond"));
    ASSERT_TRUE(harness::clickText("Reject"));
    EXPECT_EQ(uploadsOfType(actionType::answerFriendlyRequest), 1) << "the second answer replaces the first";
    EXPECT_EQ(lastUpload()->getResponseKind(), 2);
    EXPECT_EQ(rowOfWeek(dynamic_cast<gfkFriendlies*>(appState.page), proposal.week)->status, gfkFriendlies::rejected);
}

TEST_F(friendliesTest, aTakenWeekLeavesOnlyRejectAndARefusedAnswerIsReported)
{
    // Another club proposes the week of the own accepted proposal.
    const int taken = week + 4;
    qvAction* theirs = newFriendlyRequest(3, taken, season, 2, store->ownClub->getId());
    theirs->setTurnStamp(season * 100 + week);
    theirs->setId(9001);
    theirs->setSubmitted(true);
    store->generalActions = appendAction(store->generalActions, theirs);
    store->selectedActionId = 9001;
    store->selectedActionStamp = season * 100 + week;
    gfkFriendlies* page = open(pc::answerFriendly);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isAvailable());
    EXPECT_FALSE(harness::showsText("Accept"));
    EXPECT_TRUE(harness::showsText("Home")) << "the proposer is away (venue 2)";
    EXPECT_TRUE(harness::showsText(store->ownClub->getName() + " are unavailable for a friendly"));
    harness::frame();
    harness::saveScreenshot("club_friendlies_answer_unavailable");

    // An answer already sent to the server for this proposal: the new one is refused, reported and
    // freed by the store (the sanitizer build would see a second free).
    qvAction* sent = newActionResponse(store->ownClub->getId(), actionType::answerFriendlyRequest, 9001,
                                       season * 100 + week, 3, 1, 0, nullptr);
    ASSERT_TRUE(store->addAction(sent, false));
    sent->setSubmitted(true);
    harness::takeBoxes();
    ASSERT_TRUE(harness::clickText("Reject"));
    harness::frame();
    EXPECT_EQ(appState.pageCode, pc::answerFriendly);
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
    EXPECT_EQ(uploadsOfType(actionType::answerFriendlyRequest), 1);
    EXPECT_EQ(lastUpload(), sent);
}

TEST_F(friendliesTest, proposingQueuesTheExactActionOnAFreeWeek)
{
    gfkFriendlies* page = open(pc::arrangeFriendly);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> offered;
    for (int w = week + 3; w <= week + 13; ++w)
        if (w < store->gameInfo->getWeeksPerSeason() && store->isFriendlyDateFree(w, season))
            offered.push_back("Week " + std::to_string(w));
    // Agreed (12), accepted (13), own unanswered (15) and to anyone (16) are taken; the rejected
    // week (14) and the week of a received proposal without an answer (17) are free.
    const std::vector<std::string> expected = {"Week 14", "Week 17", "Week 18", "Week 19",
                                               "Week 20", "Week 21", "Week 22"};
    EXPECT_EQ(offered, expected);
    openChooser("Week 14");
    EXPECT_EQ(weekItems(), [&] {
        std::vector<std::string> shown = {"Week 14"};
        shown.insert(shown.end(), expected.begin(), expected.end());
        return shown;
    }()) << "the chooser shows its selection, then the list";
    harness::frame();
    harness::saveScreenshot("club_friendlies_arrange_weeks");
    ASSERT_TRUE(harness::clickText("Week 20"));
    choose("Home", "Away");
    EXPECT_TRUE(harness::showsText("Any available opponent"));
    harness::frame();
    harness::saveScreenshot("club_friendlies_arrange");
    ASSERT_TRUE(harness::clickText("Propose friendly"));
    EXPECT_EQ(appState.pageCode, pc::myFriendlies);
    ASSERT_EQ(uploadsOfType(actionType::requestFriendly), 1);
    const qvAction* a = lastUpload();
    EXPECT_EQ(a->getClubId(), store->ownClub->getId());
    EXPECT_EQ(a->getFriendlyWeek(), 20);
    EXPECT_EQ(a->getFriendlySeason(), season);
    EXPECT_EQ(a->getFriendlyVenue(), 2);
    EXPECT_EQ(a->getFriendlyOpponent(), 0);
    EXPECT_EQ(a->getTurnStamp(), 0);

    page = dynamic_cast<gfkFriendlies*>(appState.page);
    const row* r = rowOfWeek(page, 20);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->status, gfkFriendlies::unsubmitted);
    EXPECT_EQ(r->name, "TBA");
    EXPECT_TRUE(r->canCancel);
    EXPECT_STREQ(r->venue, "A");
}

TEST_F(friendliesTest, cancellingRemovesOnlyARequestNotYetSent)
{
    qvAction* mine = newFriendlyRequest(store->ownClub->getId(), 10, season, 1, 5);
    ASSERT_TRUE(store->addAction(mine, false));
    gfkFriendlies* page = open(pc::myFriendlies);
    const auto& rows = page->getRows();
    const int index =
        int(std::find_if(rows.begin(), rows.end(), [&](const row& r) { return r.week == 10; }) - rows.begin());
    ASSERT_TRUE(rows[index].canCancel);
    EXPECT_TRUE(harness::showsText("Unsubmitted"));
    harness::frame();
    harness::saveScreenshot("club_friendlies_cancellable");
    // Sent by the sync after the page was built: the action stays, and so does its row.
    mine->setSubmitted(true);
    clickLastCell(page, index, 6);
    EXPECT_NE(rowOfWeek(page, 10), nullptr);
    EXPECT_EQ(uploadsOfType(actionType::requestFriendly), 1);

    mine->setSubmitted(false);
    clickLastCell(page, index, 6);
    EXPECT_EQ(rowOfWeek(page, 10), nullptr);
    EXPECT_EQ(uploadsOfType(actionType::requestFriendly), 0);
    harness::frame();
    harness::frame();
    harness::saveScreenshot("club_friendlies_cancelled");
}

TEST_F(friendliesTest, theFoundOpponentComesBackWithWeekAndVenueKept)
{
    open(pc::arrangeFriendly);
    choose("Week 14", "Week 19");
    choose("Home", "Away");
    ASSERT_TRUE(harness::clickText("Find Opponent"));
    EXPECT_EQ(appState.pageCode, pc::findFriendlyOpponent);
    auto* page = dynamic_cast<gfkFriendlies*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChosenOpponent(), -1);
    gfkSearch* search = page->getSearch();
    ASSERT_NE(search, nullptr);
    harness::frame();
    // Every club: the own club's first letter picks it and its namesakes.
    const std::string ownName = store->ownClub->getName();
    harness::click(100, 115 + 50 + 10);
    harness::type(ownName.substr(0, 1));
    harness::key(platform::vkEnter);
    ASSERT_TRUE(search->hasResults());
    for (const lag* c = search->getClubResults(); c; c = c->next)
        EXPECT_NE(c->getId(), store->ownClub->getId()) << "the own club is never offered";
    ASSERT_GE(search->getResultCount(), 1);
    const int32_t pickedId = search->getClubResults()->getId();
    const std::string pickedName = search->getClubResults()->getName();
    harness::frame();
    harness::frame();
    harness::saveScreenshot("club_friendlies_find_opponent");
    harness::click(60, search->getResultsY() + 30);
    EXPECT_EQ(appState.pageCode, pc::arrangeFriendly);
    page = dynamic_cast<gfkFriendlies*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChosenOpponent(), pickedId);
    EXPECT_TRUE(harness::showsText("Week 19"));
    EXPECT_TRUE(harness::showsText("Away"));
    EXPECT_TRUE(harness::showsText(pickedName));
    harness::frame();
    harness::saveScreenshot("club_friendlies_opponent_picked");
}

// The opponent field names a club on the arrange page once one is picked, and on the answer page
// the proposer: it lights under the mouse and opens the club. "Any available opponent" is no link.
// The answer page's title band reads as the arrange page's.
TEST_F(friendliesTest, aNamedOpponentLightsAndOpensItsClubOnTheArrangeAndAnswerPages)
{
    const int32_t clubId = 3;
    const std::string clubName = findClubById(store->clubs.get(), clubId)->getName();
    // The field's inside left of its text, plain and with the mouse over the field.
    auto fieldLights = [&](const std::string& shown) {
        const auto texts = harness::textsOfFrame();
        const harness::shownText* t = harness::findText(texts, shown);
        if (!t) return false;
        const int x = 200, y = t->pageY - 5;
        harness::mouseMove(0, 0);
        harness::frame();
        const harness::rgba plain = harness::pagePixel(x, y);
        harness::mouseMove(x, y);
        harness::frame();
        const harness::rgba lit = harness::pagePixel(x, y);
        return plain.r != lit.r || plain.g != lit.g || plain.b != lit.b;
    };

    gfkFriendlies* page = open(pc::arrangeFriendly);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(fieldLights("Any available opponent"));
    ASSERT_TRUE(harness::clickText("Any available opponent"));
    EXPECT_EQ(appState.pageCode, pc::arrangeFriendly);
    page->setOpponent(clubId);
    EXPECT_TRUE(fieldLights(clubName));
    harness::saveScreenshot("club_friendlies_opponent_hover");
    ASSERT_TRUE(harness::clickText(clubName));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), clubId);

    qvAction* theirs = newFriendlyRequest(clubId, week + 5, season, 1, store->ownClub->getId());
    theirs->setTurnStamp(season * 100 + week);
    theirs->setId(9002);
    theirs->setSubmitted(true);
    store->generalActions = appendAction(store->generalActions, theirs);
    store->selectedActionId = 9002;
    store->selectedActionStamp = season * 100 + week;
    ASSERT_NE(open(pc::answerFriendly), nullptr);
    EXPECT_TRUE(harness::showsText("ARRANGE FRIENDLY"));
    EXPECT_FALSE(harness::showsText("FRIENDLY PROPOSAL"));
    EXPECT_TRUE(fieldLights(clubName));
    harness::saveScreenshot("club_friendlies_answer_opponent_hover");
    store->showClub(store->ownClub->getId());
    ASSERT_TRUE(harness::clickText(clubName));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), clubId);
}

class friendliesWeeksTest : public friendliesTest {
protected:
    void SetUp() override {}
};

TEST_F(friendliesWeeksTest, onlyWeeksOfTheSeasonAreOfferedAndNoneLeavesAMessage)
{
    // Week 1 of 11: weeks 4-10 of the season; 7 and 8 taken by the club's own requests, 10 by the
    // one it accepted.
    load("tiny", 4);
    open(pc::arrangeFriendly);
    openChooser("Week 4");
    EXPECT_EQ(weekItems(), (std::vector<std::string>{"Week 4", "Week 4", "Week 5", "Week 6", "Week 9"}));
    harness::frame();
    harness::saveScreenshot("club_friendlies_arrange_season_end");

    load("tiny", 5);  // week 10 of 11: nothing left
    gfkFriendlies* page = open(pc::arrangeFriendly);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasNoWeeks());
    EXPECT_TRUE(harness::showsText("You currently have no available weeks for another friendly match"));
    EXPECT_FALSE(harness::showsText("Propose friendly"));
    harness::frame();
    harness::saveScreenshot("club_friendlies_no_weeks");
}

// The friendlies' Results and Fixtures tabs in the served games, whose weeks with friendlies have
// gaps between them: Results opens on the last week with friendlies before the next one to be
// played, and Previous and Next step from one such week to the next, never onto a week without
// any. The weeks are read from the world's friendlies, the current week from its game info.
class friendlyWeeks : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copyNamed(std::string("friendly-weeks-") + GetParam(), GetParam());
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder));
        store = appState.store;
        ASSERT_NE(store->friendlies, nullptr);
        for (const fixtures* f = store->friendlies->getList(); f; f = f->next) held[f->getWeek()].push_back(f);
        ASSERT_GE(held.size(), 2u) << "the world has friendlies in more than one week";
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // The weeks with friendlies, ascending, and the first of them the current week or later
    // (-1 none).
    std::vector<int> weeks() const
    {
        std::vector<int> out;
        for (const auto& w : held) out.push_back(w.first);
        return out;
    }
    int nextWeek() const
    {
        const auto at = held.lower_bound(store->gameInfo->getWeek());
        return at == held.end() ? -1 : at->first;
    }
    // The week whose label the list's navigation row shows (-1 none), after checking that the
    // rows under it are that week's friendlies, each with its home club's name.
    int shownWeek()
    {
        const std::vector<harness::shownText> texts = harness::textsOfFrame();
        int week = -1, dashes = 0;
        for (const harness::shownText& t : texts) {
            if (t.pageY > navigationTop && t.pageY <= navigationTop + 20 && t.text.rfind("Week ", 0) == 0)
                week = std::stoi(t.text.substr(5));
            dashes += t.text == "-" && t.pageX == dashX && t.pageY > navigationTop + 20;
        }
        if (week == -1) return week;
        const auto at = held.find(week);
        if (at == held.end()) {
            ADD_FAILURE() << "week " << week << " holds no friendly";
            return week;
        }
        EXPECT_EQ(dashes, int(at->second.size())) << "matches listed in week " << week;
        for (const fixtures* f : at->second) {
            const lag* home = findClubById(store->clubs.get(), f->getHomeClubId());
            EXPECT_TRUE(home && harness::findText(texts, home->getName()))
                << "club " << f->getHomeClubId() << ", week " << week;
        }
        return week;
    }
    // Presses the text while it is shown; the weeks shown, from the one before the first press.
    std::vector<int> stepWith(const std::string& text)
    {
        std::vector<int> out = {shownWeek()};
        while (harness::showsText(text) && out.size() <= held.size()) {
            EXPECT_TRUE(harness::clickText(text));
            out.push_back(shownWeek());
        }
        return out;
    }

    // The list's navigation row below the window top, and the x of the dash between the names.
    static constexpr int navigationTop = 115 + 20, dashX = 60 + 393;
    minne* store = nullptr;
    std::map<int, std::vector<const fixtures*>> held;
};

TEST_P(friendlyWeeks, resultsOpenOnTheLastWeekWithFriendliesAndStepOnlyThroughSuchWeeks)
{
    const std::vector<int> all = weeks();
    const int next = nextWeek();
    ASSERT_NE(next, all.front()) << "the world has played friendlies";
    // The weeks before the next one to be played, latest first: the one Results opens on, then
    // every Previous; with none to come, all of them.
    std::vector<int> played(all.begin(), next == -1 ? all.end() : std::find(all.begin(), all.end(), next));
    std::reverse(played.begin(), played.end());

    harness::openPage(pc::friendlyResults);
    ASSERT_EQ(appState.pageCode, pc::friendlyResults);
    harness::saveScreenshot(std::string("club_friendlies_results_") + GetParam());
    EXPECT_TRUE(harness::showsText("RESULTS"));
    EXPECT_FALSE(harness::showsText("No matches played"));
    EXPECT_EQ(stepWith("Previous"), played) << "opened on week " << played.front() << " and stepped back";
    EXPECT_EQ(shownWeek(), all.front());
    EXPECT_FALSE(harness::showsText("Previous")) << "the first week with friendlies";
    harness::saveScreenshot(std::string("club_friendlies_results_first_") + GetParam());
    EXPECT_EQ(stepWith("Next"), all);
    EXPECT_FALSE(harness::showsText("Next")) << "the last week with friendlies";
    harness::saveScreenshot(std::string("club_friendlies_results_last_") + GetParam());
}

TEST_P(friendlyWeeks, fixturesOpenOnTheNextWeekWithFriendliesAndStepOnlyThroughSuchWeeks)
{
    const std::vector<int> all = weeks();
    const int next = nextWeek();
    ASSERT_NE(next, -1) << "the world has friendlies to come";
    std::vector<int> downFromNext(all.begin(), std::find(all.begin(), all.end(), next) + 1);
    std::reverse(downFromNext.begin(), downFromNext.end());

    harness::openPage(pc::friendlyFixtures);
    ASSERT_EQ(appState.pageCode, pc::friendlyFixtures);
    harness::saveScreenshot(std::string("club_friendlies_fixtures_") + GetParam());
    EXPECT_TRUE(harness::showsText("FIXTURES"));
    EXPECT_EQ(stepWith("Previous"), downFromNext);
    EXPECT_EQ(stepWith("Next"), all);
}

// The club's own friendlies as its manager reads them: one agreed friendly a week at most (accepted,
// confirmed or played), and none beside a request of the club's own still waiting for an answer in
// that week (the arrange page offers no agreed week, and the answer page takes no request for a
// week the club waits on).
TEST_P(friendlyWeeks, myFriendliesAgreeOneFriendlyAWeekAndAskNoMoreForIt)
{
    appState.pageCode = -1;
    auto* page = harness::openAs<gfkFriendlies>(pc::myFriendlies);
    ASSERT_NE(page, nullptr);
    std::map<int32_t, int> agreed, waiting;   // week -> rows
    for (const row& r : page->getRows()) {
        if (r.status == gfkFriendlies::accepted || r.status == gfkFriendlies::confirmed ||
            r.status == gfkFriendlies::played)
            ++agreed[r.week];
        if (r.status == gfkFriendlies::proposed && !r.canRespond) ++waiting[r.week];
    }
    for (const auto& [week, count] : agreed) {
        EXPECT_EQ(count, 1) << "agreed friendlies in week " << week;
        EXPECT_EQ(waiting[week], 0) << "the club's own proposals still waiting in week " << week << ", agreed";
    }
    harness::frame();
    harness::saveScreenshot(std::string("club_friendlies_mine_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(served, friendlyWeeks, testing::Values("small-1-served", "tiny-2-signup", "small-2-served"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A game without a friendly: Results and Fixtures say so, with nothing to step to.
TEST(friendliesNone, resultsAndFixturesSayThereAreNone)
{
    const std::string folder = storeWorld::copyNamed("friendlies-none", "tiny-2-signup");
    ASSERT_FALSE(folder.empty());
    std::filesystem::resize_file(folder + "MFF.RFC", 0);
    ASSERT_TRUE(harness::loadWorld(folder));
    harness::openPage(pc::friendlyResults);
    ASSERT_EQ(appState.pageCode, pc::friendlyResults);
    EXPECT_TRUE(harness::showsText("No matches played"));
    harness::saveScreenshot("club_friendlies_results_none");
    harness::openPage(pc::friendlyFixtures);
    ASSERT_EQ(appState.pageCode, pc::friendlyFixtures);
    EXPECT_TRUE(harness::showsText("There are no remaining fixtures"));
    for (const char* step : {"Previous", "Next"}) EXPECT_FALSE(harness::showsText(step)) << step;
    harness::installPage(nullptr, -1, true);
}

}  // namespace
