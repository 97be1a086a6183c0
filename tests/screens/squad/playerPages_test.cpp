// The player pages on a generated world, opened through the router beside the menu as a manager
// reaches them: the header (name, club, position, status line), the "Player Actions" chooser over
// own, free and other clubs' players in every state of their business, its picks (tracker,
// cancelled release), the status box, the tabs, the club links and the history, the profile's two
// tabs (a goalkeeper's layout, a player without appearances), the career table and the pages of an
// unavailable player. Screenshots of each page.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/skade.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "screens/shell/gfkMeny.h"
#include "screens/squad/gfkSpCareer.h"
#include "screens/squad/gfkSpView.h"
#include "screens/squad/gfkSpiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
using texts = std::vector<harness::shownText>;

class playerPages : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new std::string(storeWorld::copy("squad-player-pages"));
        ASSERT_FALSE(folder->empty());
    }
    static void TearDownTestSuite() { delete folder; }
    void SetUp() override
    {
        // Each test starts from the world as loaded: the picks change the store's actions.
        ASSERT_TRUE(harness::loadWorld(*folder));
        store = appState.store;
        delete appState.menu;
        appState.menu = new gfkMeny(store);
        own = store->ownClub->getId();
        harness::mouseMove(0, 0);
    }
    void TearDown() override
    {
        delete appState.menu;
        appState.menu = nullptr;
        harness::installPage(nullptr, -1, true);
    }

    // Shows the player and opens the page of the code through the router.
    gfkSpiller* open(int32_t playerId, int code = pc::playerRatings)
    {
        store->showPlayer(playerId);
        return reopen(code);
    }
    gfkSpiller* reopen(int code)
    {
        appState.pageCode = -1;
        harness::openPage(code);
        return dynamic_cast<gfkSpiller*>(appState.page);
    }

    const spiller* ownWhere(const std::function<bool(const spiller&)>& test) const
    {
        for (const spiller* p = store->ownPlayers; p; p = p->next)
            if (test(*p)) return p;
        return nullptr;
    }
    // The players of the whole world that pass the test, in file order.
    std::vector<int32_t> worldPlayersWhere(const std::function<bool(const spiller&)>& test) const
    {
        std::vector<int32_t> found;
        recordReader in;
        if (!in.open(store->getPlayerFilePath())) return found;
        while (!in.atEnd()) {
            spiller p;
            if (!p.read(in) || in.failed()) break;
            if (test(p)) found.push_back(p.getId());
        }
        return found;
    }
    int32_t worldPlayerWhere(const std::function<bool(const spiller&)>& test) const
    {
        const std::vector<int32_t> found = worldPlayersWhere(test);
        return found.empty() ? 0 : found.front();
    }
    // Whether the own club has no business with the player (no action of its own pending).
    bool idle(int32_t playerId) const
    {
        rfc_liste* business = store->listPlayerActions(false, playerId, false);
        freeRfcListe(business);
        return !business;
    }
    // A free agent the own club has no business with.
    int32_t freeAgentId() const
    {
        spiller* free = store->loadPlayers(nullptr, true);
        int32_t id = 0;
        for (const spiller* p = free; p && !id; p = p->next)
            if (idle(p->getId())) id = p->getId();
        store->freePlayers(free);
        return id;
    }

    static std::vector<std::string> actionsOf(const gfkSpiller& page)
    {
        std::vector<std::string> out;
        for (int i = 0; i < page.getActionCount(); ++i) out.push_back(page.getActionText(i));
        return out;
    }
    static bool shownAt(const texts& shown, const std::string& text, int x, int y)
    {
        return harness::findTextAt(shown, text, x, y, 1) != nullptr;
    }

    static std::string* folder;
    minne* store = nullptr;
    int32_t own = -1;
};
std::string* playerPages::folder = nullptr;

bool plainOutfield(const spiller& p)
{
    return !p.isGoalkeeper() && !p.isOnLoan() && p.getInjuryDays() == 0 && p.getBanMatches() == 0 && !p.isRetiring();
}

// ---- The header ----------------------------------------------------------------------------

std::string numberWord(int n)
{
    static const char* const words[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    return n >= 1 && n <= 10 ? words[n - 1] : std::to_string(n);
}

TEST_F(playerPages, theHeaderSaysWhoThePlayerIsAndTheOneStatusLineThatApplies)
{
    struct headerCase {
        const char* what;
        std::function<bool(const spiller&)> test;
    };
    const headerCase cases[] = {
        {"plain", plainOutfield},
        {"injured", [](const spiller& p) { return p.getInjuryDays() > 0; }},
        {"banned", [](const spiller& p) { return p.getBanMatches() > 0; }},
        {"retiring", [](const spiller& p) { return p.isRetiring() && !p.isOnLoan(); }},
        {"loaned in", [](const spiller& p) { return p.isOnLoan(); }},
    };
    for (const headerCase& c : cases) {
        SCOPED_TRACE(c.what);
        const spiller* p = ownWhere(c.test);
        ASSERT_NE(p, nullptr);
        gfkSpiller* page = open(p->getId());
        ASSERT_NE(page, nullptr);
        const texts shown = harness::textsOfFrame();
        EXPECT_TRUE(shownAt(shown, p->getFullName(), 60, 55));
        EXPECT_TRUE(shownAt(shown, store->ownClub->getName(), 60, 72));
        EXPECT_TRUE(shownAt(shown,
                            formatPositionText(p->isGoalkeeper(), p->isDefender(), p->isMidfielder(), p->isAttacker(),
                                               p->isRightSided(), p->isCentral(), p->isLeftSided(), true),
                            60, 86));
        std::string line;
        int icons = 0;
        if (p->getInjuryDays() > 0) {
            skade injury;
            injury.set(p->getInjuryKind(), p->getInjuryDays());
            line = "Out for " + injury.getDurationText() + " (" + injury.getName() + ")";
            EXPECT_EQ(page->getInjuryText(), line);
            ++icons;
        }
        if (p->getBanMatches() > 0) {
            const int n = p->getBanMatches();
            const std::string ban = n == 1 ? "Banned for one match" : "Banned for " + std::string(n == 2 ? "two" : "three") + " matches";
            EXPECT_EQ(page->getBanText(), ban);
            if (line.empty()) line = ban;
            ++icons;
        }
        if (p->isRetiring()) {
            if (line.empty()) line = "Will retire at the end of the season";
            ++icons;
        }
        if (p->isOnLoan()) {
            const int weeks = p->getLoanWeeksLeft();
            line = "On loan from " + findClubById(store->clubs, p->getLoanParentClubId())->getName() + " (" +
                   numberWord(weeks) + (weeks == 1 ? " week remaining)" : " weeks remaining)");
            ++icons;
        }
        EXPECT_EQ(page->getStatusLine(), line);
        if (!line.empty()) {
            EXPECT_TRUE(shownAt(shown, line, 60 + 20 * icons, 102));
        }
        if (c.test(*ownWhere(plainOutfield))) {
            EXPECT_EQ(page->getInjuryText(), "None");
            EXPECT_EQ(page->getBanText(), "None");
        }
        harness::saveScreenshot(std::string("squad_player_header_") + (c.what[0] == 'l' ? "loaned" : c.what));
    }
}

// Every loaned player of the world: the weeks in words up to ten, in digits above.
TEST_F(playerPages, theLoanLineCountsItsWeeksInWordsUpToTen)
{
    int seen = 0;
    const std::vector<int32_t> loaned = worldPlayersWhere([](const spiller& p) { return p.isOnLoan(); });
    ASSERT_FALSE(loaned.empty());
    for (int32_t id : loaned) {
        gfkSpiller* page = open(id);
        const spiller* p = store->shownPlayer;
        const int weeks = p->getLoanWeeksLeft();
        const std::string tail = " (" + numberWord(weeks) + (weeks == 1 ? " week remaining)" : " weeks remaining)");
        const std::string& line = page->getStatusLine();
        ASSERT_GE(line.size(), tail.size());
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
        EXPECT_EQ(line.rfind("On loan from ", 0), 0u);
        ++seen;
    }
    EXPECT_GE(seen, 2);
}

// ---- The chooser ---------------------------------------------------------------------------

struct chooserCase {
    const char* what;
    char player;  // o own, f free agent, x another club's
    int kind;
    bool sent;
    bool tracked;
    bool contractOffer, contractSent;
    std::vector<std::string> entries;
};

TEST_F(playerPages, theChooserOffersWhatTheManagerMayDoForEachPlayerAndState)
{
    const std::vector<std::string> ownEntries = {"Set transfer status", "Release player", "Offer new contract",
                                                 "Put up for auction"};
    const chooserCase cases[] = {
        {"own, nothing pending", 'o', 0, false, false, false, false, ownEntries},
        {"own, contract offered", 'o', 0, false, false, true, false,
         {"Set transfer status", "Release player", "Change contract offer", "Put up for auction"}},
        {"own, contract offer sent", 'o', 0, false, false, true, true,
         {"Set transfer status", "Release player", "Put up for auction"}},
        {"own, release", 'o', 4, false, false, false, false, {"Cancel release"}},
        {"own, release sent", 'o', 4, true, false, false, false, {}},
        {"own, auction", 'o', 7, false, false, false, false, {"Edit auction listing"}},
        {"own, auction sent", 'o', 7, true, false, false, false, {}},
        {"free agent", 'f', 0, false, false, false, false, {"Approach to sign", "Add to Tracker"}},
        {"free agent, tracked", 'f', 0, false, true, false, false, {"Approach to sign", "Remove from Tracker"}},
        {"free agent, offer", 'f', 6, false, false, false, false, {"Change contract offer", "Add to Tracker"}},
        {"free agent, offer sent", 'f', 6, true, false, false, false, {"Add to Tracker"}},
        {"other, nothing pending", 'x', 0, false, false, false, false,
         {"Approach to buy", "Approach to loan", "Add to Tracker"}},
        {"other, tracked", 'x', 0, false, true, false, false, {"Approach to buy", "Approach to loan", "Remove from Tracker"}},
        {"other, bid", 'x', 8, false, false, false, false, {"Change bid", "Add to Tracker"}},
        {"other, bid sent", 'x', 8, true, true, false, false, {"Remove from Tracker"}},
        {"other, on auction", 'x', 7, true, false, false, false, {"Make bid", "Add to Tracker"}},
        {"other, offer", 'x', 1, false, false, false, false, {"Change transfer offer", "Add to Tracker"}},
        {"other, offer sent", 'x', 1, true, false, false, false, {"Add to Tracker"}},
        {"other, loan offer", 'x', 2, false, false, false, false, {"Change loan offer", "Add to Tracker"}},
        {"other, loan offer sent", 'x', 2, true, false, false, false, {"Add to Tracker"}},
    };
    const int32_t ownId = ownWhere(plainOutfield)->getId();
    const int32_t freeId = freeAgentId();
    const int32_t otherId = worldPlayerWhere([&](const spiller& p) { return p.getClubId() == 2 && !p.isOnLoan(); });
    ASSERT_GT(freeId, 0);
    ASSERT_GT(otherId, 0);
    for (const chooserCase& c : cases) {
        SCOPED_TRACE(c.what);
        store->showPlayer(c.player == 'o' ? ownId : c.player == 'f' ? freeId : otherId);
        store->playerActionType = c.kind;
        store->playerActionSent = c.sent;
        store->playerTracked = c.tracked;
        store->contractOfferPending = c.contractOffer;
        store->contractOfferSent = c.contractSent;
        gfkSpiller* page = reopen(pc::playerRatings);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(actionsOf(*page), c.entries);
        EXPECT_EQ(page->isOwnPlayer(), c.player == 'o');
    }

    // A player the own club has lent out is an own player; one it has borrowed is not.
    const int32_t lentOut =
        worldPlayerWhere([&](const spiller& p) { return p.isOnLoan() && p.getLoanParentClubId() == own; });
    const spiller* borrowed = ownWhere([](const spiller& p) { return p.isOnLoan(); });
    ASSERT_GT(lentOut, 0);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(actionsOf(*open(lentOut)), ownEntries);
    EXPECT_EQ(actionsOf(*open(borrowed->getId())),
              (std::vector<std::string>{"Approach to buy", "Approach to loan", "Add to Tracker"}));

    ASSERT_TRUE(harness::clickText("Player Actions"));
    harness::frame();
    harness::saveScreenshot("squad_player_chooser_open");

    // An own player's list (one the club has no business with) reaches over the tabs: the entry
    // under the mouse lights, the tab beneath it does not.
    const spiller* idleOwn = ownWhere([&](const spiller& p) { return plainOutfield(p) && idle(p.getId()); });
    ASSERT_NE(idleOwn, nullptr);
    open(idleOwn->getId());
    ASSERT_TRUE(harness::clickText("Player Actions"));
    harness::frame();
    const texts shown = harness::textsOfFrame();
    const harness::shownText* last = harness::findText(shown, "Put up for auction");
    ASSERT_NE(last, nullptr);
    const int x = last->pageX + 20, y = last->pageY - 4;
    harness::mouseMove(x, y);
    harness::frame();
    harness::saveScreenshot("squad_player_chooser_over_tabs");
    harness::click(x, y);
    EXPECT_EQ(appState.pageCode, pc::auctionListing) << "the entry, not the tab beneath it";
}

TEST_F(playerPages, addingToTheTrackerRenamesTheEntryAndMarksTheGameChanged)
{
    const int32_t otherId = worldPlayerWhere([&](const spiller& p) { return p.getClubId() == 3 && !p.isOnLoan(); });
    gfkSpiller* page = open(otherId);
    // Submitted: the game has no unsubmitted changes until the pick.
    store->gameInfo->markSubmitted();
    ASSERT_FALSE(store->gameInfo->hasUnsubmittedChanges());
    ASSERT_TRUE(harness::clickText("Player Actions"));
    ASSERT_TRUE(harness::clickText("Add to Tracker"));
    EXPECT_EQ(appState.page, page) << "the page stays";
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    EXPECT_TRUE(store->playerTracked);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_NE(store->findPlTrackerChange(), nullptr);
    EXPECT_EQ(actionsOf(*page).back(), "Remove from Tracker");
    bool clickable = true;
    EXPECT_EQ(page->statusBoxTextFor(clickable), nullptr) << "no box for the tracker";

    ASSERT_TRUE(harness::clickText("Player Actions"));
    ASSERT_TRUE(harness::clickText("Remove from Tracker"));
    EXPECT_FALSE(store->playerTracked);
    EXPECT_EQ(actionsOf(*page).back(), "Add to Tracker");
}

TEST_F(playerPages, cancellingAReleaseTakesItOffTheListEvenWhenItWentMeanwhile)
{
    const int32_t id = ownWhere(plainOutfield)->getId();
    for (bool goneMeanwhile : {false, true}) {
        SCOPED_TRACE(goneMeanwhile ? "gone meanwhile" : "pending");
        ASSERT_TRUE(store->addAction(newValueAction(actionType::releasePlayer, own, id), false));
        gfkSpiller* page = open(id);
        ASSERT_EQ(store->playerActionType, actionType::releasePlayer);
        EXPECT_EQ(actionsOf(*page), (std::vector<std::string>{"Cancel release"}));
        bool clickable = true;
        EXPECT_STREQ(page->statusBoxTextFor(clickable), "To be released");
        EXPECT_FALSE(clickable);
        EXPECT_TRUE(harness::showsText("To be released"));
        if (!goneMeanwhile) harness::saveScreenshot("squad_player_release_pending");
        if (goneMeanwhile) {
            numberActions(store->uploadActions);
            store->uploadActions = removeActionAt(store->uploadActions, lastAction(store->uploadActions)->getListIndex(), false);
        }
        // A click on the box does nothing.
        appState.pageCode = pc::playerRatings;
        ASSERT_TRUE(harness::clickText("To be released"));
        EXPECT_EQ(appState.page, page);

        ASSERT_TRUE(harness::clickText("Player Actions"));
        ASSERT_TRUE(harness::clickText("Cancel release"));
        EXPECT_EQ(appState.page, page);
        EXPECT_EQ(store->findUploadAction(actionType::releasePlayer, id), nullptr);
        EXPECT_EQ(store->playerActionType, 0);
        EXPECT_EQ(actionsOf(*page).front(), "Set transfer status");
        EXPECT_FALSE(harness::showsText("To be released"));
    }
}

TEST_F(playerPages, picksAndTheStatusBoxOpenTheDialogWithThePendingActionHandedOver)
{
    const int32_t otherId = worldPlayerWhere([&](const spiller& p) { return p.getClubId() == 4 && !p.isOnLoan(); });
    const spiller* other = nullptr;
    // An approach to buy, not yet sent: "Change transfer offer" and the box both open it.
    qvAction* approach = newPurchaseApproach(own, otherId, 4, 1200, 0, 0, 0, 0, 0, 0, 5000, 100, 3, "Interested");
    ASSERT_TRUE(store->addAction(approach, false));
    gfkSpiller* page = open(otherId);
    other = store->shownPlayer;
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(store->playerActionType, actionType::approachToBuy);
    bool clickable = false;
    EXPECT_STREQ(page->statusBoxTextFor(clickable), "Bid to be submitted");
    EXPECT_TRUE(clickable);
    harness::saveScreenshot("squad_player_offer_pending");

    ASSERT_TRUE(harness::clickText("Player Actions"));
    ASSERT_TRUE(harness::clickText("Change transfer offer"));
    EXPECT_EQ(appState.pageCode, pc::purchaseOffer);
    EXPECT_EQ(store->selectedActionId, approach->getId());
    EXPECT_EQ(store->selectedActionStamp, 0);

    store->selectedActionId = 0;
    open(otherId);
    ASSERT_TRUE(harness::clickText("Bid to be submitted"));
    EXPECT_EQ(appState.pageCode, pc::purchaseOffer);
    EXPECT_EQ(store->selectedActionId, approach->getId());

    // A free agent: "Approach to sign" opens the contract dialog with no action handed over.
    store->selectedActionId = 77;
    open(freeAgentId());
    ASSERT_TRUE(harness::clickText("Player Actions"));
    ASSERT_TRUE(harness::clickText("Approach to sign"));
    EXPECT_EQ(appState.pageCode, pc::freeAgentContract);
    EXPECT_EQ(store->selectedActionId, 0);

    // The offer went meanwhile (the server's answer merged by a sync): neither the entry nor the
    // box hands over an action that is gone; the page shows the state as it is now.
    page = open(otherId);
    numberActions(store->uploadActions);
    store->uploadActions = removeActionAt(store->uploadActions, approach->getListIndex(), false);
    appState.pageCode = pc::playerRatings;
    ASSERT_TRUE(harness::clickText("Bid to be submitted"));
    EXPECT_EQ(appState.page, page);
    EXPECT_EQ(store->selectedActionId, 0);
    EXPECT_NE(store->playerActionType, actionType::approachToBuy);
    const std::vector<std::string> now = actionsOf(*page);
    EXPECT_EQ(std::count(now.begin(), now.end(), "Change transfer offer"), 0);
    EXPECT_FALSE(harness::showsText("Bid to be submitted"));

    // Another club's player on the auction list: "Make bid" hands the listing over, and the box,
    // the listing being the server's, opens the bid history.
    const int32_t listedId =
        worldPlayerWhere([&](const spiller& p) { return p.getClubId() == 5 && !p.isOnLoan() && p.getId() > 0; });
    ASSERT_GT(listedId, 0);
    qvAction* listing = newAuctionListing(5, listedId, 800, 3, "Going cheap");
    listing->setId(321);
    listing->setTurnStamp(104);
    listing->setTime(int32_t(std::time(nullptr)));
    listing->setSubmitted(true);
    store->auctionActions = appendAction(store->auctionActions, listing);
    page = open(listedId);
    ASSERT_EQ(store->playerActionType, actionType::putUpForAuction);
    ASSERT_TRUE(store->playerActionSent);
    ASSERT_TRUE(harness::clickText("Player Actions"));
    ASSERT_TRUE(harness::clickText("Make bid"));
    EXPECT_EQ(appState.pageCode, pc::auctionBid);
    EXPECT_EQ(store->selectedActionId, 321);
    EXPECT_EQ(store->selectedActionStamp, 104);

    store->selectedActionId = 0;
    open(listedId);
    ASSERT_TRUE(harness::clickText("On auction list"));
    EXPECT_EQ(appState.pageCode, pc::bidHistory);
    EXPECT_EQ(store->selectedActionId, 321);
    EXPECT_EQ(store->selectedActionStamp, 104);
}

// ---- Tabs, links and history ---------------------------------------------------------------

TEST_F(playerPages, theTabsSwitchThePagesAndTheShownTabRebuildsItsPage)
{
    const spiller* p = ownWhere(plainOutfield);
    gfkSpiller* page = open(p->getId());
    const struct {
        const char* tab;
        int code;
    } tabs[] = {{"General Info", pc::playerInfo}, {"Career Stats", pc::playerCareer}, {"Ratings", pc::playerRatings}};
    for (const auto& t : tabs) {
        ASSERT_TRUE(harness::clickText(t.tab));
        EXPECT_EQ(appState.pageCode, t.code);
        page = dynamic_cast<gfkSpiller*>(appState.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(store->shownPlayer->getId(), p->getId());
    }
    // The tracker changed elsewhere: the shown tab builds the page again with the new state.
    store->playerTracked = true;
    const std::vector<std::string> before = actionsOf(*page);
    ASSERT_TRUE(harness::clickText("Ratings"));
    EXPECT_EQ(appState.page, page);
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    EXPECT_EQ(actionsOf(*page), before) << "an own player has no tracker entry";
    const int32_t freeId = freeAgentId();
    page = open(freeId);
    store->playerTracked = true;
    ASSERT_TRUE(harness::clickText("Ratings"));
    EXPECT_EQ(appState.page, page);
    EXPECT_EQ(actionsOf(*page).back(), "Remove from Tracker");
}

TEST_F(playerPages, theClubNamesLeadToTheirClubsAndBackReturnsToThePlayer)
{
    // His club's name opens the club; back shows the player again.
    const spiller* p = ownWhere(plainOutfield);
    const int32_t id = p->getId();
    open(id, pc::playerInfo);
    ASSERT_TRUE(harness::clickText(store->ownClub->getName()));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), own);
    store->showPlayer(freeAgentId());
    routePage(pc::back);
    harness::frame();
    EXPECT_EQ(appState.pageCode, pc::playerInfo);
    ASSERT_NE(store->shownPlayer.get(), nullptr);
    EXPECT_EQ(store->shownPlayer->getId(), id);
    EXPECT_TRUE(harness::showsText(store->shownPlayer->getFullName()));

    // The loan club on the status line opens the club that lent him.
    const spiller* borrowed = ownWhere([](const spiller& q) { return q.isOnLoan(); });
    open(borrowed->getId());
    const int32_t parent = borrowed->getLoanParentClubId();
    const std::string parentName = findClubById(store->clubs, parent)->getName();
    ASSERT_TRUE(harness::clickText(parentName));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), parent);

    // A free agent's "No Club" opens the free-transfer list.
    open(freeAgentId());
    ASSERT_TRUE(harness::clickText("No Club"));
    EXPECT_EQ(appState.pageCode, pc::freeTransfers);
}

TEST_F(playerPages, anUnavailablePlayerShowsWhyAndNothingToPress)
{
    const auto facts = storeWorld::facts(*folder);
    const int32_t placeholder = std::stoi(facts.at("PQVF.RFC.placeholder"));
    const int32_t retired = std::stoi(facts.at("PQVF.RFC.retired_id"));
    for (int code : {pc::playerRatings, pc::playerInfo, pc::playerCareer}) {
        SCOPED_TRACE(code);
        gfkSpiller* page = open(placeholder, code);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isUnavailable());
        EXPECT_TRUE(harness::showsText("Youth Player"));
        EXPECT_TRUE(harness::showsText("No data available"));
        EXPECT_FALSE(harness::showsText("Player Actions"));
        EXPECT_FALSE(harness::showsText("Ratings")) << "no tabs";
        EXPECT_EQ(page->getActionCount(), 0);
        if (code == pc::playerRatings) harness::saveScreenshot("squad_player_youth");
        // He still names his club, and the name leads there.
        const lag* club = findClubById(store->clubs, store->shownPlayer->getClubId());
        ASSERT_NE(club, nullptr);
        EXPECT_TRUE(harness::showsText(club->getName()));
        if (code == pc::playerRatings) {
            ASSERT_TRUE(harness::clickText(club->getName()));
            EXPECT_EQ(appState.pageCode, pc::clubOverview);
            EXPECT_EQ(store->shownClub->getId(), club->getId());
        }

        page = open(retired, code);
        const std::string name = store->shownPlayer->getFullName();
        EXPECT_TRUE(harness::showsText(name + " has retired"));
        EXPECT_FALSE(harness::showsText("Player Actions"));
        EXPECT_FALSE(harness::showsText("General Info"));
        if (code == pc::playerRatings) harness::saveScreenshot("squad_player_retired");
        // Clicks where the tabs, the chooser and the club would be change nothing.
        for (auto at : {std::pair<int, int>{100, 125}, {780, 44}, {80, 67}}) {
            harness::click(at.first, at.second);
            EXPECT_EQ(appState.page, page);
        }
    }
}

// ---- The profile ---------------------------------------------------------------------------

TEST_F(playerPages, theRatingsPageShowsTheSkillsAndAKeepersPanelsStandHigher)
{
    const spiller* outfield = ownWhere(plainOutfield);
    const spiller* keeper = ownWhere([](const spiller& p) { return p.isGoalkeeper(); });
    ASSERT_TRUE(outfield && keeper);
    struct ratingsCase {
        const spiller* player;
        int panelTop;
        const char* shot;
    };
    for (const ratingsCase& c : {ratingsCase{outfield, 500, "squad_player_ratings"},
                                 ratingsCase{keeper, 460, "squad_player_ratings_keeper"}}) {
        SCOPED_TRACE(c.shot);
        auto* page = dynamic_cast<gfkSpView*>(open(c.player->getId()));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getRatingsPanelTop(), c.panelTop);
        EXPECT_TRUE(page->isOwnClubPlayer());
        const texts shown = harness::textsOfFrame();
        // Panel titles stand 6 above their panels' tops.
        EXPECT_TRUE(shownAt(shown, "RATINGS", 60, c.panelTop - 6));
        EXPECT_TRUE(shownAt(shown, "CONDITION", 335, c.panelTop - 6));
        EXPECT_TRUE(shownAt(shown, "OTHER RATINGS", 610, c.panelTop - 6));
        EXPECT_TRUE(shownAt(shown, "GENERAL INFO", 60, 174));
        EXPECT_TRUE(shownAt(shown, std::to_string(c.player->getAge()), 120, 194));
        EXPECT_TRUE(shownAt(shown, nationText(c.player->getNationality(), 1), 148, 235));
        EXPECT_TRUE(harness::showsText(c.player->isGoalkeeper() ? "Goalkeeping Average" : "Offensive Average"));
        EXPECT_TRUE(harness::showsText(getSkillName(c.player->isGoalkeeper() ? 18 : 4)));
        EXPECT_FALSE(harness::showsText("Unknown")) << "his development is known";
        harness::saveScreenshot(c.shot);
    }
    // Another club's player: development unknown, no condition.
    const int32_t otherId = worldPlayerWhere([&](const spiller& p) { return p.getClubId() == 2 && !p.isOnLoan(); });
    auto* page = dynamic_cast<gfkSpView*>(open(otherId));
    EXPECT_FALSE(page->isOwnClubPlayer());
    EXPECT_TRUE(harness::showsText("Unknown"));
    EXPECT_FALSE(harness::showsText("CONDITION"));
    EXPECT_FALSE(harness::showsText("Fitness"));
    harness::saveScreenshot("squad_player_ratings_other");
}

TEST_F(playerPages, theGeneralInfoPageShowsContractTransferFormAndSeason)
{
    const spiller* p = ownWhere(plainOutfield);
    auto* page = dynamic_cast<gfkSpView*>(open(p->getId(), pc::playerInfo));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasKit());
    const texts shown = harness::textsOfFrame();
    EXPECT_TRUE(shownAt(shown, "Weekly Wage:", 487, 295));
    EXPECT_TRUE(shownAt(shown, "Expires:", 487, 315));
    const int weeks = p->getContractWeeks();
    EXPECT_TRUE(shownAt(shown, weeks < 2 ? "Out of contract" : std::to_string(weeks) + getWeeksUnit(weeks), 577, 315));
    EXPECT_TRUE(shownAt(shown, "None", 160, 295));
    EXPECT_TRUE(shownAt(shown, "Goalscoring:", 487, 375));
    EXPECT_TRUE(shownAt(shown, "Transfer Status:", 60, 375));
    EXPECT_TRUE(shownAt(shown, getTransferStatusName(p->getTransferStatus()), 160, 375));
    EXPECT_TRUE(shownAt(shown, "Signed From:", 60, 415));
    EXPECT_TRUE(shownAt(shown, page->getSignedFromText(), 160, 415));
    EXPECT_TRUE(shownAt(shown, page->getSeasonSignedText(), 160, 435));
    // This season by competition: the league row's appearances and percentages (of starts and
    // substitute appearances together).
    const int apps = p->getAppearances(2), played = apps + p->getSubAppearances(2);
    const int win = played ? p->getWins(2) * 100 / played : 0, draw = played ? p->getDraws(2) * 100 / played : 0;
    EXPECT_TRUE(shownAt(shown, "League", 60, 575));
    const std::string appsText = std::to_string(apps) + " (" + std::to_string(p->getSubAppearances(2)) + ")";
    EXPECT_NE(harness::findTextAt(shown, appsText, 224 - int(measureText(appsText.c_str(), 3)), 575, 1), nullptr);
    EXPECT_TRUE(harness::findText(shown, std::to_string(100 - win - draw)) != nullptr);
    const lagstats* season = store->ownClub->getCurrentStats();
    EXPECT_EQ(page->getSelectionPercent(), std::min(100, p->getSelectionPercent(season ? season->getPlayedTotal() : 0)))
        << "never above 100, also when his appearances outnumber the club's matches";
    EXPECT_TRUE(harness::showsText(std::to_string(page->getSelectionPercent()) + "%"));
    harness::saveScreenshot("squad_player_info");

    // The club he was signed from opens its page.
    if (page->getFromClubId() != -1) {
        ASSERT_TRUE(harness::clickText(page->getSignedFromText()));
        EXPECT_EQ(appState.pageCode, pc::clubOverview);
        EXPECT_EQ(store->shownClub->getId(), page == nullptr ? -1 : store->shownClub->getId());
    }

    // A goalkeeper's sequences.
    open(ownWhere([](const spiller& q) { return q.isGoalkeeper(); })->getId(), pc::playerInfo);
    EXPECT_TRUE(harness::showsText("Clean Sheets:"));
    EXPECT_TRUE(harness::showsText("Conceding:"));
}

TEST_F(playerPages, aFreeAgentWithoutAppearancesShowsNoClubAndNoughtsThroughout)
{
    auto* page = dynamic_cast<gfkSpView*>(open(freeAgentId(), pc::playerInfo));
    ASSERT_NE(page, nullptr);
    const spiller* p = store->shownPlayer;
    ASSERT_EQ(p->getAppearances(1), 0);
    EXPECT_FALSE(page->hasKit());
    EXPECT_EQ(page->getSelectionPercent(), 0);
    const texts shown = harness::textsOfFrame();
    EXPECT_TRUE(shownAt(shown, "No Club", 746, 376));
    EXPECT_TRUE(shownAt(shown, "Free Agent", 160, 375));
    EXPECT_TRUE(shownAt(shown, "Released From:", 60, 415));
    EXPECT_TRUE(shownAt(shown, "Season Released:", 60, 435));
    EXPECT_TRUE(shownAt(shown, "Out of contract", 577, 315));
    EXPECT_TRUE(shownAt(shown, "-", 577, 295));
    EXPECT_TRUE(harness::showsText("0%"));
    // Released from a club, with no move that carried a fee: the season and the fee are unknown.
    ASSERT_NE(p->getTransferHistoryInfo(1), -1);
    ASSERT_EQ(p->getTransferHistoryInfo(3), -1);
    EXPECT_TRUE(shownAt(shown, "-", 160, 435));
    EXPECT_TRUE(shownAt(shown, "-", 160, 455));
    EXPECT_EQ(page->getFeePaid(), stats::noTransferFee);
    // Every statistics row: 0 (0) and percentages of 0, win, draw and loss.
    for (int y : {555, 575, 595}) {
        int noughts = 0;
        for (const auto& t : shown) noughts += t.pageY == y && t.text == "0" ? 1 : 0;
        EXPECT_EQ(noughts, 8) << "five counts and three percentages at " << y;
        EXPECT_NE(harness::findTextAt(shown, "0 (0)", 224 - int(measureText("0 (0)", 3)), y, 1), nullptr);
    }
    harness::saveScreenshot("squad_player_info_free_agent");
    open(p->getId(), pc::playerRatings);
    harness::saveScreenshot("squad_player_ratings_free_agent");
}

// A man who "will retire at the end of the season" has no future beyond it on his own club's pages:
// his General Info's "Expires:" comes no later than the season's end (the run command's game once
// read "Expires: 72 weeks" with 9 weeks of the season left), and the contract dialog says he has no
// more weeks than that and wants a one year contract (it once said three). In the demo's game and
// the tiny game a newcomer signs up for, in its season's last weeks.
TEST(retiringPlayerPages, hisContractAndWhatHeAsksEndWithTheSeason)
{
    for (const char* world : {"small-1-served", "tiny-2-signup"}) {
        SCOPED_TRACE(world);
        ASSERT_TRUE(harness::loadWorld(storeWorld::named(world)));
        minne* store = appState.store;
        const int32_t weeksLeft = std::max(1, store->gameInfo->getWeeksPerSeason() - store->gameInfo->getWeek());
        const spiller* p = store->ownPlayers;
        while (p && !(p->isRetiring() && !p->isOnLoan())) p = p->next;
        ASSERT_NE(p, nullptr) << "no man of the club retires at the end of the season";
        const int32_t id = p->getId();
        const std::string last = p->getLastName(), demand = formatNumber(p->getWageDemand(), true);
        SCOPED_TRACE(p->getFullName());

        store->showPlayer(id);
        appState.pageCode = -1;
        harness::openPage(pc::playerInfo);
        ASSERT_NE(dynamic_cast<gfkSpView*>(appState.page), nullptr);
        const texts shown = harness::textsOfFrame();
        const int32_t weeks = store->shownPlayer->getContractWeeks();
        EXPECT_LE(weeks, weeksLeft) << "his contract runs past the season's end";
        EXPECT_NE(harness::findTextAt(shown, weeks < 2 ? "Out of contract" : std::to_string(weeks) + getWeeksUnit(weeks),
                                      577, 315, 1),
                  nullptr);
        EXPECT_TRUE(harness::showsText("Will retire at the end of the season"));
        harness::saveScreenshot(std::string("squad_player_info_retiring_") + world);

        store->selectedActionStamp = store->selectedActionId = 0;
        appState.pageCode = -1;
        harness::openPage(pc::newContract);
        harness::frame();
        EXPECT_TRUE(harness::showsText(last + " wants a one year contract with wages around " + demand + " euro per week."));
        EXPECT_TRUE(harness::showsText("He has " + std::string(weeks > 10 ? std::to_string(weeks) : numberWordOrDigits(weeks, false)) +
                                       (weeks == 1 ? " week" : " weeks") + " remaining of his contract."));
        harness::saveScreenshot(std::string("squad_dialog_contract_retiring_") + world);
        harness::installPage(nullptr, -1, true);
    }
}

// A player's wins and draws count the matches he came on in: in the run command's game some hold
// more results than starts (Win 100 and Draw 14 over 7 starts and 2 substitute appearances once
// showed a Loss % of -14). Each club statistics row's three percentages are shares of the
// appearances the row shows, starts and substitute appearances together: the win and the draw
// truncated, the loss the rest, so that the three make 100 (3 of 9 won and 3 drawn read 33, 33 and
// 34, not 33 each); the season row's Win Pct above them is the same share of his whole season. The
// players of several worlds whose figures tell each of these apart from another rule are looked
// at: one with results in matches he came on in, one whose season's wins make another share of his
// starts alone, one whose row does not divide evenly.
TEST(playerProfileResults, winDrawAndLossAreSharesOfEveryAppearanceTheRowShows)
{
    struct statsRow {
        int32_t kind, y;
    };
    const statsRow rows[] = {{4, 555}, {2, 575}, {3, 595}};
    constexpr int32_t season = 1;
    const auto played = [](const spiller& p, int32_t kind) { return p.getAppearances(kind) + p.getSubAppearances(kind); };
    const auto share = [](int32_t part, int32_t whole) { return whole > 0 ? part * 100 / whole : 0; };
    const auto anyRow = [&](const std::function<bool(const spiller&, int32_t)>& test) {
        return [&rows, test](const spiller& p) {
            return std::any_of(std::begin(rows), std::end(rows), [&](const statsRow& r) { return test(p, r.kind); });
        };
    };
    struct playerCase {
        const char* what;
        std::function<bool(const spiller&)> shows;
        int found = 0;
    };
    playerCase cases[] = {
        {"results in matches he came on in", anyRow([&](const spiller& p, int32_t kind) {
             return p.getSubAppearances(kind) > 0 && p.getWins(kind) + p.getDraws(kind) > p.getAppearances(kind);
         })},
        {"a season whose wins make another share of his starts alone", [&](const spiller& p) {
             return p.getSubAppearances(season) > 0 &&
                    share(p.getWins(season), p.getAppearances(season)) != share(p.getWins(season), played(p, season));
         }},
        {"a row whose shares do not divide evenly", anyRow([&](const spiller& p, int32_t kind) {
             const int32_t n = played(p, kind), lost = n - p.getWins(kind) - p.getDraws(kind);
             return n > 0 && lost >= 0 && share(lost, n) != 100 - share(p.getWins(kind), n) - share(p.getDraws(kind), n);
         })},
    };
    // A text drawn on the baseline that ends at the right edge (within a pixel), or is centred in
    // the room from left.
    const auto endingAt = [](const texts& shown, const std::string& text, int right, int y) {
        return harness::findTextAt(shown, text, right - int(measureText(text.c_str(), 3)), y, 1) != nullptr;
    };
    const auto centredIn = [](const texts& shown, const std::string& text, int left, int width, int y) {
        return harness::findTextAt(shown, text, left + (width - int(measureText(text.c_str(), 1))) / 2, y, 1) != nullptr;
    };
    for (const char* world : {"small-1", "small-4", "medium-1"}) {
        SCOPED_TRACE(world);
        ASSERT_TRUE(harness::loadWorld(storeWorld::named(world)));
        minne* store = appState.store;
        std::vector<int32_t> chosen;
        {
            recordReader in;
            ASSERT_TRUE(in.open(store->getPlayerFilePath()));
            std::vector<bool> taken(std::size(cases));
            while (!in.atEnd()) {
                spiller p;
                if (!p.read(in) || in.failed()) break;
                if (p.getClubId() <= 0) continue;
                for (std::size_t c = 0; c < std::size(cases); ++c)
                    if (!taken[c] && cases[c].shows(p)) {
                        taken[c] = true;
                        ++cases[c].found;
                        if (std::find(chosen.begin(), chosen.end(), p.getId()) == chosen.end()) chosen.push_back(p.getId());
                    }
            }
        }
        for (int32_t id : chosen) {
            store->showPlayer(id);
            appState.pageCode = -1;
            harness::openPage(pc::playerInfo);
            ASSERT_NE(dynamic_cast<gfkSpView*>(appState.page), nullptr);
            const spiller& p = *store->shownPlayer;
            SCOPED_TRACE(p.getFullName());
            const texts shown = harness::textsOfFrame();
            const auto results = [&](int32_t kind) {
                return std::to_string(p.getWins(kind)) + " won, " + std::to_string(p.getDraws(kind)) + " drawn in " +
                       std::to_string(p.getAppearances(kind)) + " (" + std::to_string(p.getSubAppearances(kind)) + ")";
            };
            ASSERT_LE(p.getWins(season) + p.getDraws(season), played(p, season)) << "no more results than matches";
            EXPECT_TRUE(centredIn(shown, std::to_string(share(p.getWins(season), played(p, season))), 671, 71, 225))
                << "the season's Win Pct of " << results(season);
            for (const statsRow& r : rows) {
                const int32_t n = played(p, r.kind);
                ASSERT_LE(p.getWins(r.kind) + p.getDraws(r.kind), n) << "no more results than matches";
                const int32_t win = share(p.getWins(r.kind), n), draw = share(p.getDraws(r.kind), n);
                const int32_t percents[3] = {win, draw, n > 0 ? 100 - win - draw : 0};
                const int right[3] = {495, 552, 614};
                for (int k = 0; k < 3; ++k)
                    EXPECT_TRUE(endingAt(shown, std::to_string(percents[k]), right[k], r.y))
                        << "kind " << r.kind << " percentage " << k << " of " << results(r.kind);
            }
            for (const auto& t : shown)
                EXPECT_FALSE(t.text.size() > 1 && t.text[0] == '-' && t.text[1] >= '0' && t.text[1] <= '9')
                    << "a negative figure " << t.text << " at " << t.pageX << "," << t.pageY;
            if (id == chosen.front()) harness::saveScreenshot(std::string("squad_player_info_results_") + world);
        }
        harness::installPage(nullptr, -1, true);
    }
    for (const playerCase& c : cases) EXPECT_GT(c.found, 0) << "no world has a player with " << c.what;
}

// ---- The career ----------------------------------------------------------------------------

// What a career row of the record holds, to see that the pages leave the record alone.
std::vector<std::vector<int32_t>> historyOf(const spiller& p)
{
    std::vector<std::vector<int32_t>> out;
    for (const stats* e = p.getHistory(); e; e = e->next)
        out.push_back({e->getClubId(), e->getSeason(), e->getTransferFee(), e->getFirstMarker(), e->getSecondMarker(),
                       e->getAppearances(), e->getGoals(), e->getRatingTotal()});
    return out;
}

TEST_F(playerPages, theCareerRowsComeFromTheHistoryReadAndTabsLeaveTheRecordAlone)
{
    const spiller* p = nullptr;
    for (const spiller* q = store->ownPlayers; q && !p; q = q->next)
        if (!q->isOnLoan() && q->getHistory() && q->getHistory()->next) p = q;
    ASSERT_NE(p, nullptr);
    const int32_t id = p->getId();
    auto* career = dynamic_cast<gfkSpCareer*>(open(id, pc::playerCareer));
    ASSERT_NE(career, nullptr);
    const spiller* shown = store->shownPlayer;
    const auto history = historyOf(*shown);
    int entries = 0;
    for (const stats* e = shown->getHistory(); e; e = e->next) ++entries;
    const int32_t season = store->gameInfo->getSeason();
    const bool currentRow = !shown->wasLoanedInSeason(season);
    EXPECT_EQ(career->hasCurrentSeasonRow(), currentRow);
    const auto rows = career->getRows();
    ASSERT_EQ(int(rows.size()), entries + (currentRow ? 1 : 0));
    // Newest first; each history row shows the fee of the move before it, the current row the last.
    std::vector<const stats*> stored;
    for (const stats* e = shown->getHistory(); e; e = e->next) stored.push_back(e);
    if (currentRow) {
        EXPECT_EQ(rows[0].season, season);
        EXPECT_EQ(rows[0].clubId, shown->getClubId());
        EXPECT_EQ(rows[0].appearances, shown->getAppearances(5));
        EXPECT_EQ(rows[0].fee, stored.back()->getTransferFee());
    }
    for (int k = 0; k < entries; ++k) {
        const auto& row = rows[size_t(k + (currentRow ? 1 : 0))];
        const stats* e = stored[size_t(entries - 1 - k)];
        EXPECT_EQ(row.season, e->getSeason());
        EXPECT_EQ(row.clubId, e->getClubId());
        EXPECT_EQ(row.fee, entries - 1 - k > 0 ? stored[size_t(entries - 2 - k)]->getTransferFee() : stats::noTransferFee);
    }
    // The totals: this season's league and cup and every entry.
    int32_t apps = shown->getAppearances(2) + shown->getAppearances(3);
    for (const stats* e : stored) apps += e->getAppearances();
    EXPECT_EQ(career->getTotals().appearances, apps);
    const texts first = harness::textsOfFrame();
    EXPECT_TRUE(harness::findText(first, "Career Totals") != nullptr);
    EXPECT_TRUE(harness::findText(first, "Season " + std::to_string(rows.back().season)) != nullptr);
    harness::saveScreenshot("squad_player_career");

    // 309, 300, 309: the same rows, the same totals, the record as read.
    ASSERT_TRUE(harness::clickText("Ratings"));
    ASSERT_TRUE(harness::clickText("Career Stats"));
    career = dynamic_cast<gfkSpCareer*>(appState.page);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(historyOf(*store->shownPlayer), history);
    ASSERT_EQ(career->getRows().size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(career->getRows()[k].fee, rows[k].fee) << k;
        EXPECT_EQ(career->getRows()[k].appearances, rows[k].appearances) << k;
    }
    EXPECT_EQ(career->getTotals().appearances, apps);
    texts again = harness::textsOfFrame();
    ASSERT_EQ(again.size(), first.size());
    for (size_t k = 0; k < again.size(); ++k) EXPECT_EQ(again[k].text, first[k].text);

    // A club of a row opens that club.
    const std::string clubName = rows.back().clubName;
    if (!clubName.empty()) {
        ASSERT_TRUE(harness::clickText(clubName, int(std::count_if(rows.begin(), rows.end() - 1, [&](const auto& r) {
                                                      return r.clubName == clubName;
                                                  }))));
        EXPECT_EQ(appState.pageCode, pc::clubOverview);
        EXPECT_EQ(store->shownClub->getId(), rows.back().clubId);
    }
}

// Whether the season gets a row of its own follows the loans: a player lent out earlier this
// season and back at his club has this season's games in the spell he came back to; a player on
// loan now has a current row for the club he plays for.
TEST_F(playerPages, theCurrentSeasonRowFollowsTheLoans)
{
    const int32_t season = store->gameInfo->getSeason();
    const int32_t backId = worldPlayerWhere(
        [&](const spiller& p) { return p.getId() > 0 && !p.isOnLoan() && p.wasLoanedInSeason(season); });
    const int32_t onLoanId = worldPlayerWhere([](const spiller& p) { return p.getId() > 0 && p.isOnLoan(); });
    ASSERT_GT(backId, 0) << "the world has a player back from a loan this season";
    ASSERT_GT(onLoanId, 0);

    auto* career = dynamic_cast<gfkSpCareer*>(open(backId, pc::playerCareer));
    ASSERT_NE(career, nullptr);
    const spiller* back = store->shownPlayer;
    EXPECT_FALSE(career->hasCurrentSeasonRow());
    int entries = 0;
    for (const stats* e = back->getHistory(); e; e = e->next) ++entries;
    ASSERT_EQ(int(career->getRows().size()), entries);
    // Newest first: the spell he came back to holds this season's league and cup games.
    const gfkSpCareer::careerRow& latest = career->getRows().front();
    EXPECT_EQ(latest.clubId, back->getClubId());
    EXPECT_EQ(latest.season, season);
    EXPECT_EQ(latest.appearances, back->getAppearances(5));
    EXPECT_EQ(latest.goals, back->getGoals(5));
    // Each row shows the fee of the entry before it: the loan on the borrower's row, nothing on the
    // return.
    EXPECT_EQ(latest.fee, stats::noTransferFee);
    ASSERT_GE(career->getRows().size(), 2u);
    const gfkSpCareer::careerRow& loan = career->getRows()[1];
    EXPECT_NE(loan.clubId, back->getClubId());
    EXPECT_EQ(loan.season, season);
    EXPECT_EQ(loan.fee, stats::loanFee);
    EXPECT_FALSE(harness::showsText("Season " + std::to_string(season + 1)));
    harness::saveScreenshot("squad_player_career_back_from_loan");

    career = dynamic_cast<gfkSpCareer*>(open(onLoanId, pc::playerCareer));
    ASSERT_NE(career, nullptr);
    const spiller* onLoan = store->shownPlayer;
    ASSERT_TRUE(career->hasCurrentSeasonRow());
    EXPECT_EQ(career->getRows().front().season, season);
    EXPECT_EQ(career->getRows().front().clubId, onLoan->getClubId());
    EXPECT_EQ(career->getRows().front().appearances, onLoan->getAppearances(5));
}

TEST_F(playerPages, aCareerWithoutHistoryShowsTheSeasonAndTheTotals)
{
    const int32_t id = worldPlayerWhere([](const spiller& p) { return p.getId() > 0 && !p.isRetired() && !p.getHistory(); });
    ASSERT_GT(id, 0);
    auto* career = dynamic_cast<gfkSpCareer*>(open(id, pc::playerCareer));
    ASSERT_NE(career, nullptr);
    ASSERT_EQ(career->getRows().size(), 1u);
    EXPECT_TRUE(career->hasCurrentSeasonRow());
    const spiller* p = store->shownPlayer;
    EXPECT_EQ(career->getTotals().appearances, p->getAppearances(2) + p->getAppearances(3));
    EXPECT_EQ(career->getRows()[0].fee, stats::noTransferFee);
    EXPECT_TRUE(harness::showsText("Career Totals"));
    harness::saveScreenshot("squad_player_career_no_history");

    // A player on loan: the current season at the club he plays for.
    const spiller* borrowed = ownWhere([](const spiller& q) { return q.isOnLoan(); });
    career = dynamic_cast<gfkSpCareer*>(open(borrowed->getId(), pc::playerCareer));
    ASSERT_TRUE(career->hasCurrentSeasonRow());
    EXPECT_EQ(career->getRows()[0].clubId, own);
    EXPECT_EQ(career->getRows()[0].clubName, store->ownClub->getName());
}

}  // namespace
