// The player list frame on a page, used as a manager would: the own squad of a generated world
// (with its injured, banned, loaned-in and retiring players) and a list of that squad with the
// world's free agents, each view through the chooser, every option's columns and cells, sorting by
// a click on a column's title, the links of the rows and the pick icons, and the view kept in a
// history entry. Screenshots of every view and option set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/comboBox.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "ui/pageForm.h"

namespace {

namespace pc = pageCode;
using texts = std::vector<harness::shownText>;

// The frame's page position and width; the helpers below derive every click and pixel from them,
// e.g. the chooser's arrow at x 50 + 807 - 8 = 849, y 120 + 10 = 130, and the header's baseline at
// y 120 + 14 = 134.
constexpr int listX = 50, listTop = 120, listWidth = 807;

// A page holding one frame over a list it owns (the own squad's frame borrows the store's list).
class listHost : public pageForm {
public:
    // Keeps the option callback and the player chain until activate builds the frame; a null chain
    // is what the own squad's frame is given.
    listHost(std::function<void(framePlayerList&)> options, spiller* players)
        : options(std::move(options)), players(players)
    {
    }
    // Frees the chain only when this host was handed one; with a null chain the frame's players
    // belong to the store and are left alone.
    ~listHost() override
    {
        if (list && list->getPlayers() && players) freePlayerList(list->getPlayers(), false);
    }
    // Builds the frame when the page is installed: options run first so that build sees the chosen
    // columns and views.
    void activate() override
    {
        auto made = std::make_unique<framePlayerList>();
        if (options) options(*made);
        // The frame is placed at the shared constants, so every helper's coordinates match what is
        // drawn.
        made->build(listX, listTop, listWidth, players, store, 20);
        // A raw pointer is kept before ownership moves into the page item; it stays valid only as
        // long as the page lives.
        list = made.get();
        // Item id 1 is the one pressed() treats as the frame.
        addItem(makePlayerListItem(1, std::move(made)));
    }
    // Passes the frame's result on as the page code, which is how the tests read where a click led
    // through appState.pageCode.
    int pressed(int id, int value) override
    {
        // Presses from any other item change nothing.
        if (id != 1) return pc::noChange;
        // The router deletes the page when the pick leads on: what was picked is taken now.
        if (value == pc::purchaseOffer) lastPicked = list->getPickedPlayerId();
        // The frame's value becomes the routed page code unchanged, e.g. purchaseOffer after a
        // pick.
        return value;
    }

    // Non-owning, null until activate has run.
    framePlayerList* list = nullptr;
    // Static so that it outlives the host that the router deletes; each pick test resets it to 0
    // first.
    static int32_t lastPicked;

private:
    std::function<void(framePlayerList&)> options;
    spiller* players;
};

// Out-of-class definition of the static pick record, starting at 0.
int32_t listHost::lastPicked = 0;

// Fixture over one stored world loaded once for the whole suite; each test installs its own page
// over the store.
class playerList : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The world is copied once per suite and the folder kept on the heap so later tests can
        // read its facts.
        folder = new std::string(storeWorld::copy("shared-player-list"));
        ASSERT_FALSE(folder->empty());
        ASSERT_TRUE(harness::loadWorld(*folder));
    }
    static void TearDownTestSuite()
    {
        // Clears the installed page before the folder string goes away.
        harness::installPage(nullptr, -1, true);
        delete folder;
    }
    // Every test starts from the own club shown, the mouse at the page's corner and the store's
    // time offset at zero.
    void SetUp() override
    {
        store = appState.store;
        ASSERT_NE(store->ownClub, nullptr);
        // Showing the own club resets whatever club a previous test left shown, e.g. after a club
        // link was followed.
        store->showClub(store->ownClub->getId());
        // The tests stamp actions with std::time; a zero offset keeps the store's clock from being
        // shifted away from those stamps.
        store->serverTimeOffset = 0;
        own = store->ownClub->getId();
        // Moving the mouse to 0,0 keeps a hover left from an earlier test off the rows.
        harness::mouseMove(0, 0);
    }
    // Replacing the page with none deletes the host, which frees any chain it was handed.
    void TearDown() override { harness::installPage(nullptr, -1, false); }

    // The own squad and the free agents, loaded afresh (the page that shows them frees them), with
    // their club names.
    spiller* squadAndFreeAgents() const
    {
        // An id list of the own players, in squad order, is built so that they are loaded as fresh
        // copies rather than borrowed from the store.
        rfc_liste* ids = nullptr;
        for (const spiller* p = store->ownPlayers; p; p = p->next) ids = appendRfcListeEntry(ids, p->getId(), nullptr);
        spiller* list = store->loadPlayers(ids, false);
        // The id list is only needed for the load and is freed at once.
        freeRfcListe(ids);
        // The free agents load as a second chain, appended after the squad's tail.
        spiller* free = store->loadPlayers(nullptr, true);
        // Walks to the squad's last player; with an empty squad the free agents become the whole
        // list.
        spiller* tail = list;
        while (tail && tail->next) tail = tail->next;
        (tail ? tail->next : list) = free;
        // Club names are filled in after the join so that both parts get them; the caller owns the
        // returned chain and hands it to a host.
        store->fillPlayerClubNames(list);
        return list;
    }

    // Installs a new host as the home page and runs one frame so that activate builds and draws
    // the list before any text is read.
    listHost* show(std::function<void(framePlayerList&)> options, spiller* players)
    {
        // The returned pointer stays valid only until the next installPage replaces this page.
        auto* host = new listHost(std::move(options), players);
        harness::installPage(host, pc::home, false);
        harness::frame();
        return host;
    }

    // Opens the view chooser by its arrow at the list's top right and picks the view.
    void chooseView(const std::string& name)
    {
        // The chooser's arrow sits 8 pixels in from the list's right edge and 10 below its top.
        harness::click(listX + listWidth - 8, listTop + 10);
        harness::frame();
        // The opened chooser draws its items as text, so the view is picked by its caption.
        ASSERT_TRUE(harness::clickText(name));
        harness::frame();
    }

    // The page y of the player's row (the baseline of his name), -1 when he is not shown.
    static int rowOf(const texts& shown, const spiller& p)
    {
        // First text whose content is the full name; two players of the same name would both map
        // to the first one's row.
        const harness::shownText* t = harness::findText(shown, p.getFullName());
        return t ? t->pageY : -1;
    }
    // The texts of a row, left to right.
    static std::vector<std::string> rowTexts(const texts& shown, int y)
    {
        // Texts share a row when they share a baseline exactly; sorting by x gives the column
        // order.
        std::vector<const harness::shownText*> row;
        for (const auto& t : shown)
            if (t.pageY == y) row.push_back(&t);
        // A stable sort keeps texts drawn at the same x in their drawing order.
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->pageX < b->pageX; });
        std::vector<std::string> out;
        for (auto* t : row) out.push_back(t->text);
        return out;
    }
    static bool rowHas(const texts& shown, int y, const std::string& text)
    {
        for (const auto& t : shown)
            if (t.pageY == y && t.text == text) return true;
        return false;
    }
    // The "Bid" button's caption stands a little above the row's texts.
    static bool bidButtonIn(const texts& shown, int y)
    {
        // Accepts a caption baseline from 11 pixels above the row's baseline down to it, e.g. a
        // row at 300 takes 289 to 300.
        for (const auto& t : shown)
            if (t.text == "Bid" && t.pageY > y - 12 && t.pageY <= y) return true;
        return false;
    }
    static int countInRow(const texts& shown, int y, const std::string& text)
    {
        int n = 0;
        // Counts exact matches only, so "NA" and "N/A" are counted apart.
        for (const auto& t : shown) n += t.pageY == y && t.text == text ? 1 : 0;
        return n;
    }
    // The column titles, left to right (the header's baseline lies 14 below the list's top).
    static std::vector<std::string> titles(const texts& shown)
    {
        // The header is read like any row, at baseline 120 + 14 = 134.
        std::vector<std::string> out = rowTexts(shown, listTop + 14);
        // Titles drawn as a single space carry no name and are dropped from the comparison.
        out.erase(std::remove(out.begin(), out.end(), " "), out.end());
        return out;
    }

    // First own player passing the test in squad order, null when none does; tests assert non-null
    // before use.
    const spiller* ownWhere(bool (*test)(const spiller&)) const
    {
        for (const spiller* p = store->ownPlayers; p; p = p->next)
            if (test(*p)) return p;
        return nullptr;
    }

    // Pixels of the 16-pixel icon cell left of a row's name that differ from the same cell of
    // another row.
    static int iconDifference(int nameX, int rowY, int otherRowY)
    {
        // Compares the 16 by 16 cell spanning x from nameX - 23 to nameX - 8 and y from 13 above
        // the baseline to 2 below it.
        int differing = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx) {
                const harness::rgba a = harness::pagePixel(nameX - 23 + dx, rowY - 13 + dy);
                const harness::rgba b = harness::pagePixel(nameX - 23 + dx, otherRowY - 13 + dy);
                // A pixel counts when its summed channel distance exceeds 60, e.g. (200,0,0)
                // against white gives 55 + 255 + 255 = 565.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
            }
        return differing;
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static std::string* folder;
    minne* store = nullptr;
    int32_t own = -1;
    // Owns the actions a test attaches to players, so those players' pendingAction pointers stay
    // valid until the page is gone and clear() runs.
    std::vector<std::unique_ptr<qvAction>> actions;
};
std::string* playerList::folder = nullptr;

// Predicates picking one kind of own player; all but isKeeper exclude the other states so that the
// row tested carries only its own state.
bool isKeeper(const spiller& p) { return p.isGoalkeeper(); }
// An outfield player neither injured nor on loan, used where a plain non-keeper row is compared
// with a keeper's.
bool isOutfield(const spiller& p) { return !p.isGoalkeeper() && !p.isOnLoan() && p.getInjuryDays() == 0; }
bool isInjured(const spiller& p) { return p.getInjuryDays() > 0; }
// Injured players are excluded, so a banned row found here shows the ban alone.
bool isBanned(const spiller& p) { return p.getBanMatches() > 0 && p.getInjuryDays() == 0; }
bool isLoanedIn(const spiller& p) { return p.isOnLoan(); }
// Excludes loan, injury and ban so that this row differs from a plain one only by retiring.
bool isRetiring(const spiller& p) { return p.isRetiring() && !p.isOnLoan() && p.getInjuryDays() == 0 && p.getBanMatches() == 0; }
// No state at all: the reference row whose icon cell is compared against the others.
bool isPlain(const spiller& p)
{
    return !p.isOnLoan() && p.getInjuryDays() == 0 && p.getBanMatches() == 0 && !p.isRetiring();
}

// Amounts are kept in thousands and shown with " 000" appended, except 0 which stays alone; e.g.
// 410 gives "410 000" as the link test clicks.
std::string money(int64_t thousands) { return formatNumber(thousands, true) + (thousands ? " 000" : ""); }
// Appearances with substitute appearances in brackets, e.g. 3 and 1 give "3 (1)".
std::string pair(int a, int b) { return std::to_string(a) + " (" + std::to_string(b) + ")"; }

// ---- The own squad -----------------------------------------------------------------------

TEST_F(playerList, theOwnSquadOffersItsViewsAndShowsEachPlayersFiguresAndIcons)
{
    // The own squad's frame is handed no chain; its players come from the store.
    listHost* host = show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
    comboBox* chooser = host->list->getGrid()->getChooser();
    std::vector<std::string> offered;
    // Collects every caption the chooser offers, in order.
    for (int i = 0; i < chooser->getItemCount(); ++i) offered.push_back(chooser->getItemText(i));
    EXPECT_EQ(offered, (std::vector<std::string>{"Stats", "Ratings Overview", "Physical/Mental Ratings",
                                                 "Defensive Ratings", "Offensive Ratings", "Goalkeeping Ratings",
                                                 "Financial Info"}));
    // Without a choice the frame opens on the stats view.
    EXPECT_EQ(host->list->getView(), framePlayerList::statsView);
    // The frame shows the store's list itself, not a copy.
    EXPECT_EQ(host->list->getPlayers(), store->shownPlayers);

    texts shown = harness::textsOfFrame();
    EXPECT_EQ(titles(shown), (std::vector<std::string>{"NAME", "POS", "AGE", "NAT", "RATING", "RAT", "PTN", "Apps",
                                                        "Gls", "Asst", "MoM", "YC", "RC", "Avg"}));
    // Walks the store's shown list, so the row count is also checked against shownPlayerCount.
    int rows = 0;
    for (const spiller* p = store->shownPlayers; p; p = p->next, ++rows) {
        const int y = rowOf(shown, *p);
        ASSERT_GT(y, listTop) << p->getFullName();
        // The NAT and RATING columns add no text to a row: the expected cells skip them.
        const std::vector<std::string> cells = rowTexts(shown, y);
        // RAT is the average rating in thousandths cut to a whole number, e.g. 67450 gives "67".
        const std::vector<std::string> expected = {
            p->getFullName(),
            formatPositionText(p->isGoalkeeper(), p->isDefender(), p->isMidfielder(), p->isAttacker(),
                               p->isRightSided(), p->isCentral(), p->isLeftSided(), false),
            formatNumber(p->getAge(), true),
            std::to_string(p->getAverageRating() / 1000),
            std::to_string(p->getPotential()),
            pair(p->getAppearances(1), p->getSubAppearances(1)),
            std::to_string(p->getGoals(1)),
            std::to_string(p->getAssists(1)),
            std::to_string(p->getManOfTheMatch(1)),
            std::to_string(p->getBookings(1)),
            std::to_string(p->getSendingsOff(1)),
            formatThousandths(p->getAverageMatchThousandths(1), false),
        };
        EXPECT_EQ(cells, expected) << p->getFullName();
    }
    // Every shown player had a row, and the loop counted them all.
    EXPECT_EQ(rows, store->shownPlayerCount);

    // The icon before each name: injured, banned, on loan, retiring; none for the others.
    const int nameX = harness::findText(shown, store->shownPlayers->getFullName())->pageX;
    const spiller* plain = ownWhere(isPlain);
    ASSERT_NE(plain, nullptr);
    // Each state's row must differ from the plain row in more than 10 icon pixels, so some icon is
    // drawn there.
    for (auto test : {isInjured, isBanned, isLoanedIn, isRetiring}) {
        const spiller* p = ownWhere(test);
        ASSERT_NE(p, nullptr);
        EXPECT_GT(iconDifference(nameX, rowOf(shown, *p), rowOf(shown, *plain)), 10) << p->getFullName();
    }
    // Finds the last plain player other than the reference, so two rows without icons can be
    // compared.
    const spiller* otherPlain = nullptr;
    for (const spiller* p = store->ownPlayers; p; p = p->next)
        if (isPlain(*p) && p != plain) otherPlain = p;
    ASSERT_NE(otherPlain, nullptr);
    // Two plain rows draw the same empty cell, up to fewer than 10 pixels.
    EXPECT_LT(iconDifference(nameX, rowOf(shown, *otherPlain), rowOf(shown, *plain)), 10);
    harness::saveScreenshot("shared_playerList_stats");
}

// A chooser caption, the view code the frame reports after it is picked, and the titles that view
// shows.
struct viewCase {
    const char* name;
    int code;
    std::vector<std::string> titles;
};

TEST_F(playerList, eachViewOfTheChooserShowsItsColumnsWithNAWhereASkillIsOfTheOtherKind)
{
    // Every view of the chooser but the stats view, which the first test covers.
    const viewCase views[] = {
        {"Ratings Overview", framePlayerList::overviewView, {"NAME", "POS", "AGE", "NAT", "P/M Avg", "DEF Avg", "OFF Avg", "RAT", "PTN"}},
        {"Physical/Mental Ratings", framePlayerList::physicalView, {"NAME", "POS", "AGE", "NAT", "Det", "Pac", "Sta", "Str", "Wor", "P/M Avg"}},
        {"Defensive Ratings", framePlayerList::defensiveView, {"NAME", "POS", "AGE", "NAT", "Hea", "Man", "Pos", "Tac", "DEF Avg"}},
        {"Offensive Ratings", framePlayerList::offensiveView, {"NAME", "POS", "AGE", "NAT", "Cre", "Cro", "Hea", "Off", "Pas", "Set", "Sho", "Tec", "OFF Avg"}},
        {"Goalkeeping Ratings", framePlayerList::keeperView, {"NAME", "POS", "AGE", "NAT", "Aer", "Agi", "Bra", "Com", "Han", "Kic", "One", "Pos", "Ref", "Rus", "Thr", "GK Avg"}},
        {"Financial Info", framePlayerList::financialView, {"NAME", "POS", "AGE", "NAT", "Transfer Status", "Est. Value", "Wage", "Expires"}},
    };
    const spiller* keeper = ownWhere(isKeeper);
    const spiller* outfield = ownWhere(isOutfield);
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(outfield, nullptr);
    // A pending listing received for the outfield player shows in the financial view.
    qvAction* listing = newTransferListing(own, outfield->getId(), 1, 1200, nullptr);
    listing->setTurnStamp(101);
    listing->setId(77);
    store->listingActions = appendAction(store->listingActions, listing);

    // One page serves all views; each is picked through the chooser in turn.
    listHost* host = show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
    for (const viewCase& v : views) {
        SCOPED_TRACE(v.name);
        chooseView(v.name);
        EXPECT_EQ(host->list->getView(), v.code);
        const texts shown = harness::textsOfFrame();
        EXPECT_EQ(titles(shown), v.titles);
        // The keeper's and the outfield player's rows, read anew for each view.
        const int k = rowOf(shown, *keeper), o = rowOf(shown, *outfield);
        auto skill = [](const spiller* p, int index) { return std::to_string(p->getSkill(index)); };
        auto decimal = [](int32_t v) { return formatThousandths(v, false); };
        switch (v.code) {
        case framePlayerList::overviewView:
            // The keeper has no defensive or offensive average, so both show "N/A".
            EXPECT_EQ(countInRow(shown, k, "N/A"), 2);
            EXPECT_TRUE(rowHas(shown, o, decimal(outfield->getDefensiveRating())));
            EXPECT_TRUE(rowHas(shown, o, decimal(outfield->getOffensiveRating())));
            EXPECT_TRUE(rowHas(shown, k, decimal(keeper->getPhysicalMentalRating())));
            break;
        case framePlayerList::physicalView:
            // In the physical view the keeper shows "NA" for two skills only.
            EXPECT_EQ(countInRow(shown, k, "NA"), 2) << "pace and work rate";
            EXPECT_EQ(countInRow(shown, o, "NA"), 0);
            EXPECT_TRUE(rowHas(shown, o, skill(outfield, 5)));
            EXPECT_TRUE(rowHas(shown, o, decimal(outfield->getPhysicalMentalRating())));
            break;
        case framePlayerList::defensiveView:
            EXPECT_EQ(countInRow(shown, k, "NA"), 4);
            EXPECT_EQ(countInRow(shown, k, "N/A"), 1);
            EXPECT_TRUE(rowHas(shown, o, skill(outfield, 16)));
            EXPECT_TRUE(rowHas(shown, o, decimal(outfield->getDefensiveRating())));
            break;
        case framePlayerList::offensiveView:
            EXPECT_EQ(countInRow(shown, k, "NA"), 7);
            EXPECT_EQ(countInRow(shown, k, "N/A"), 1);
            EXPECT_TRUE(rowHas(shown, k, skill(keeper, 12))) << "technique is a keeper's skill too";
            EXPECT_TRUE(rowHas(shown, o, decimal(outfield->getOffensiveRating())));
            break;
        case framePlayerList::keeperView:
            // An outfield player shows "NA" for all eleven keeper skills and "N/A" for the keeper
            // average.
            EXPECT_EQ(countInRow(shown, o, "NA"), 11);
            EXPECT_EQ(countInRow(shown, o, "N/A"), 1);
            EXPECT_TRUE(rowHas(shown, k, skill(keeper, 18)));
            EXPECT_TRUE(rowHas(shown, k, decimal(keeper->getGoalkeepingRating())));
            break;
        case framePlayerList::financialView: {
            // The status text comes from the pending listing, not from the player's stored status.
            EXPECT_TRUE(rowHas(shown, o, "Transfer Listed")) << "the received listing was applied";
            EXPECT_TRUE(rowHas(shown, k, getTransferStatusName(keeper->getTransferStatus())));
            EXPECT_TRUE(rowHas(shown, o, money(outfield->getEstimatedValue())));
            EXPECT_TRUE(rowHas(shown, o, formatNumber(outfield->getWage(), true)));
            const int32_t weeks = outfield->getContractWeeks();
            // The expiry reads the week count followed by the unit getWeeksUnit gives for it.
            EXPECT_TRUE(rowHas(shown, o, std::to_string(weeks) + getWeeksUnit(weeks)));
            break;
        }
        default: break;
        }
        harness::saveScreenshot(std::string("shared_playerList_view") + std::to_string(v.code));
    }
    // The list indexes are numbered first, since removing the listing goes by its index.
    numberActions(store->listingActions);
    store->listingActions = removeActionAt(store->listingActions, listing->getListIndex(), false);
}

// ---- The general view and its options --------------------------------------------------------

// What a case prepares on the listed players and checks on the frame drawn.
struct optionCase {
    const char* name;
    std::function<void(framePlayerList&)> options;
    std::vector<std::string> titles;
};

// Adds helpers for lists the test loads itself and for actions it attaches to them.
class generalView : public playerList {
protected:
    spiller* nth(spiller* list, int n) { return nthPlayer(list, n, false, false); }
    // The n-th player without a club, counting from 0: with n = 1 the first match compares 1 with
    // 0 and leaves n at 0, and the second matches.
    spiller* freeAgent(spiller* list, int n)
    {
        for (spiller* p = list; p; p = p->next)
            if (p->getClubId() == spiller::noClub && n-- == 0) return p;
        return nullptr;
    }
    // Hands ownership to the fixture and returns the raw pointer that players keep as
    // pendingAction.
    qvAction* keep(qvAction* a)
    {
        actions.emplace_back(a);
        return a;
    }
    // An auction of the player that ends secondsLeft after now.
    qvAction* auction(spiller& p, int days, int64_t secondsLeft, int minimumBid)
    {
        qvAction* a = keep(newAuctionListing(2, p.getId(), minimumBid, days, "Going cheap"));
        a->setTime(int32_t(int64_t(std::time(nullptr)) + secondsLeft - int64_t(days) * 86400));
        // Ids 501, 502 and so on, unique among the kept actions since size counts this one
        // already.
        a->setId(500 + int32_t(actions.size()));
        a->setTurnStamp(102);
        p.pendingAction = a;
        return a;
    }
};

TEST_F(generalView, eachOptionAddsItsColumnsAndCells)
{
    // Club 2 stands in as the other club of deals, bidders and the expected TEAM cells.
    const std::string clubTwo = findClubById(store->clubs, 2)->getName();
    const optionCase cases[] = {
        {"plain", [](framePlayerList&) {}, {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING"}},
        {"recommendations", [](framePlayerList& f) { f.showRecommendations(); },
         {"RECOMMENDED PLAYERS", "TEAM", "POS", "AGE", "NAT", "RATING", "RECOMMENDATION"}},
        {"asking price", [](framePlayerList& f) { f.showAskingPrice(); },
         {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING", "ASKING PRICE", "ADDED"}},
        {"free transfer", [](framePlayerList& f) { f.showFreeTransferColumns(); },
         {"NAME", "POS", "AGE", "NAT", "RATING", "RAT", "PTN", "EST. VALUE", "WAGE DEMAND"}},
        {"bid button", [](framePlayerList& f) { f.addBidButton(); },
         {"NAME", "POS", "AGE", "NAT", "RATING", "CURRENT BID", "BIDDER", "TIME LEFT"}},
        {"next sale, other team", [](framePlayerList& f) { f.showNextSalePct(); f.showOtherTeam(); },
         {"NAME", "POS", "AGE", "NAT", "RATING", "TEAM", "NEXT SALE PCT"}},
        {"add-on fee, other team", [](framePlayerList& f) { f.showAddOnFee(); f.showOtherTeam(); },
         {"NAME", "POS", "AGE", "NAT", "RATING", "TEAM", "ADD ON FEE", "AFTER APP"}},
        {"weeks remaining", [](framePlayerList& f) { f.setAmountColumns(1); },
         {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING", "WEEKS REMAINING"}},
        {"signing-on fee", [](framePlayerList& f) { f.setAmountColumns(2); },
         {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING", "SIGNING ON FEE"}},
        {"transfer fee", [](framePlayerList& f) { f.setAmountColumns(3); },
         {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING", "TRANSFER FEE", "LATE BID FEE"}},
        {"maximum bid", [](framePlayerList& f) { f.setAmountColumns(4); },
         {"NAME", "TEAM", "POS", "AGE", "NAT", "RATING", "MAX BID"}},
    };
    // Each case loads a fresh chain and gets its own page, so one case's changes never reach the
    // next.
    for (const optionCase& c : cases) {
        SCOPED_TRACE(c.name);
        spiller* list = squadAndFreeAgents();
        spiller* first = nth(list, 0);
        spiller* second = nth(list, 1);
        spiller* third = nth(list, 2);
        spiller* free1 = freeAgent(list, 0);
        spiller* free2 = freeAgent(list, 1);
        // Three players and two free agents are needed by the checks below.
        ASSERT_TRUE(first && second && third && free1 && free2);
        const std::string name(c.name);
        int64_t auctionLeft = 0;
        // Three recommendation points on the first player, checked below as three marks.
        if (name == "recommendations") first->listValues[0] = 3;
        if (name == "asking price") {
            // Listings aged 2 days 10 minutes, 3 hours 10 minutes and 10 minutes 10 seconds, which
            // the checks read as "2 days ago", "3 hours ago" and "10 minutes ago".
            qvAction* listed = keep(newTransferListing(own, first->getId(), 1, 1500, "Bargain"));
            listed->setTime(int32_t(std::time(nullptr) - 2 * 86400 - 600));
            first->pendingAction = listed;
            second->pendingAction = keep(newTransferListing(own, second->getId(), 2, 0, nullptr));
            second->pendingAction->setTime(int32_t(std::time(nullptr) - 3 * 3600 - 600));
            third->pendingAction = keep(newTransferListing(own, third->getId(), 0, 0, nullptr));
            third->pendingAction->setTime(int32_t(std::time(nullptr) - 610));
        }
        if (name == "bid button") {
            // 3 days, 4 hours, 5 minutes and 30 seconds: 273930 seconds until the first free
            // agent's auction ends.
            auctionLeft = 3 * 86400 + 4 * 3600 + 5 * 60 + 30;
            auction(*free1, 4, auctionLeft, 300);
            free1->listBid = 900;
            free1->otherClubId = 2;
            free1->otherClubName = clubTwo;
            auction(*free2, 2, 15, 250);
            // An auction of an own player, so no "Bid" is expected on his row.
            auction(*first, 3, 86400, 100);  // the own club's auction: no "Bid"
        }
        if (name.find("other team") != std::string::npos) {
            first->otherClubId = 2;
            first->otherClubName = clubTwo;
            // The same field holds the next-sale percentage or the add-on fee, depending on the
            // case.
            first->listValues[0] = name == "next sale, other team" ? 25 : 750;
            first->listValues[1] = 20;
            first->listValues[2] = 3;
        }
        if (name == "signing-on fee" || name == "transfer fee" || name == "maximum bid") {
            first->listValues[0] = 450;
            first->listValues[1] = 45;
        }

        // The options run before build, so the frame is drawn with the case's columns.
        listHost* host = show(c.options, list);
        EXPECT_EQ(host->list->getView(), framePlayerList::generalView);
        const texts shown = harness::textsOfFrame();
        EXPECT_EQ(titles(shown), c.titles);
        const int y1 = rowOf(shown, *first), y2 = rowOf(shown, *second), y3 = rowOf(shown, *third);
        const int f1 = rowOf(shown, *free1), f2 = rowOf(shown, *free2);
        // The first player's and second free agent's rows must be on the page.
        ASSERT_GT(y1, 0);
        ASSERT_GT(f2, 0);
        if (name == "plain" || name == "weeks remaining") {
            EXPECT_TRUE(rowHas(shown, y1, store->ownClub->getName()));
            EXPECT_TRUE(rowHas(shown, f1, "No Club"));
        }
        if (name == "recommendations") {
            const int x = harness::findText(shown, "RECOMMENDATION")->pageX;
            int marked = 0;
            // Four mark slots 16 pixels apart, each sampled at its middle: x + 9, x + 25, x + 41
            // and x + 57, 6 above the baseline, against the same slot of the second row.
            for (int l = 1; l <= 4; ++l) {
                const harness::rgba a = harness::pagePixel(x + 16 * l - 15 + 8, y1 - 6);
                const harness::rgba b = harness::pagePixel(x + 16 * l - 15 + 8, y2 - 6);
                marked += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
            }
            EXPECT_EQ(marked, 3) << "one mark per recommendation point";
        }
        if (name == "asking price") {
            EXPECT_TRUE(rowHas(shown, y1, money(1500)));
            EXPECT_TRUE(rowHas(shown, y1, "2 days ago"));
            EXPECT_TRUE(rowHas(shown, y2, "Listed for Loan"));
            EXPECT_TRUE(rowHas(shown, y2, "3 hours ago"));
            EXPECT_TRUE(rowHas(shown, y3, "Unspecified"));
            EXPECT_TRUE(rowHas(shown, y3, "10 minutes ago"));
            // A free agent without a listing shows exactly four texts: his name, "No Club" and two
            // more, with no price or listing age.
            EXPECT_EQ(rowTexts(shown, f1), (std::vector<std::string>{free1->getFullName(), "No Club",
                                                                      rowTexts(shown, f1)[2], rowTexts(shown, f1)[3]}))
                << "no listing: no price and no age of the listing";
        }
        if (name == "free transfer") {
            // These columns leave out the TEAM column, so "No Club" is absent.
            EXPECT_FALSE(rowHas(shown, f1, "No Club"));
            for (spiller* p : {free1, first}) {
                const int y = rowOf(shown, *p);
                EXPECT_TRUE(rowHas(shown, y, std::to_string(p->getAverageRating() / 1000)));
                EXPECT_TRUE(rowHas(shown, y, std::to_string(p->getPotential())));
                EXPECT_TRUE(rowHas(shown, y, money(p->getEstimatedValue())));
                EXPECT_TRUE(rowHas(shown, y, formatNumber(p->getWageDemand(), true)));
            }
        }
        if (name == "bid button") {
            // The expected end time is formatted against the frame's own clock, so both sides use
            // the same now.
            const int64_t clock = host->list->getServerClock();
            EXPECT_TRUE(rowHas(shown, f1, money(900)));
            EXPECT_TRUE(rowHas(shown, f1, clubTwo));
            // The auction started 4 days before it ends, so start + 4 * 86400 is its end.
            EXPECT_TRUE(rowHas(shown, f1, formatRelativeTime(clock, free1->pendingAction->getTime() + 4 * 86400, true, false)));
            EXPECT_TRUE(bidButtonIn(shown, f1));
            EXPECT_TRUE(rowHas(shown, f2, money(250))) << "no bid yet: the minimum bid";
            EXPECT_TRUE(rowHas(shown, f2, "No bids"));
            EXPECT_TRUE(rowHas(shown, f2, "Ending soon"));
            EXPECT_FALSE(bidButtonIn(shown, f2)) << "15 seconds left: too late to bid";
            EXPECT_FALSE(bidButtonIn(shown, y1)) << "the own club's auction";
            // Where the button would stand on the row whose auction ends too soon, a click does nothing.
            const harness::shownText* bid = harness::findText(shown, "Bid");
            ASSERT_NE(bid, nullptr);
            appState.pageCode = pc::home;
            harness::click(bid->pageX + 5, bid->pageY - 5 + (f2 - f1));
            EXPECT_EQ(appState.pageCode, pc::home);
            EXPECT_TRUE(host->list->canBid(*free1));
            // With the own club as the highest bidder canBid turns false, and the bidder is put
            // back afterwards.
            free1->otherClubId = own;
            EXPECT_FALSE(host->list->canBid(*free1)) << "the own club bids highest already";
            free1->otherClubId = 2;
        }
        if (name.find("other team") != std::string::npos) {
            EXPECT_TRUE(rowHas(shown, y1, clubTwo));
            EXPECT_TRUE(rowHas(shown, y2, "No Club"));
            // With the other team shown, the second player's TEAM cell comes from his empty deal
            // club, giving "No Club" and not the own club.
            EXPECT_FALSE(rowHas(shown, y2, store->ownClub->getName())) << "the deal's other club, not his own";
        }
        if (name == "next sale, other team") {
            EXPECT_TRUE(rowHas(shown, y1, "25%"));
        }
        if (name == "add-on fee, other team") {
            EXPECT_TRUE(rowHas(shown, y1, money(750)));
            EXPECT_TRUE(rowHas(shown, y1, "20"));
            EXPECT_TRUE(rowHas(shown, y1, "(3)"));
        }
        if (name == "weeks remaining") {
            for (const spiller* p = list; p; p = p->next) {
                if (p->isOnLoan()) {
                    EXPECT_TRUE(rowHas(shown, rowOf(shown, *p), formatNumber(p->getLoanWeeksLeft(), true)));
                }
            }
        }
        if (name == "signing-on fee" || name == "maximum bid") {
            EXPECT_TRUE(rowHas(shown, y1, money(450)));
            EXPECT_TRUE(rowHas(shown, y2, "0"));
        }
        if (name == "transfer fee") {
            EXPECT_TRUE(rowHas(shown, y1, money(450)));
            EXPECT_TRUE(rowHas(shown, y1, money(45)));
        }
        // Spaces, commas and hyphens become underscores, e.g. "next sale, other team" gives
        // "shared_playerList_general_next_sale__other_team".
        std::string shot = "shared_playerList_general_" + name;
        for (char& ch : shot)
            if (ch == ' ' || ch == ',' || ch == '-') ch = '_';
        harness::saveScreenshot(shot);
        // Only these two cases attach actions with messages, so only they check the comment view.
        if (name == "asking price" || name == "bid button") {
            // Both lists offer the comments: the message of each row's action, "-" without one.
            chooseView("Comments");
            const texts comments = harness::textsOfFrame();
            EXPECT_EQ(titles(comments), (std::vector<std::string>{"NAME", "TEAM", "COMMENT"}));
            if (name == "asking price") {
                EXPECT_TRUE(rowHas(comments, rowOf(comments, *first), "Bargain"));
                EXPECT_TRUE(rowHas(comments, rowOf(comments, *second), "-"));
            } else {
                EXPECT_TRUE(rowHas(comments, rowOf(comments, *free1), "Going cheap"));
            }
            harness::saveScreenshot(shot + "_comments");
        }
        // The page goes before the actions are cleared, since the listed players still point at
        // them.
        harness::installPage(nullptr, -1, false);
        actions.clear();
    }
}

// ---- Sorting -----------------------------------------------------------------------------

// The ids of the rows shown, top to bottom.
std::vector<int32_t> shownOrder(const texts& shown, const spiller* list)
{
    // Each shown player's baseline paired with his id; players not drawn are left out.
    std::vector<std::pair<int, int32_t>> rows;
    for (const spiller* p = list; p; p = p->next)
        if (const harness::shownText* t = harness::findText(shown, p->getFullName())) rows.push_back({t->pageY, p->getId()});
    // Rows sort by y, so the ids come out top to bottom.
    std::sort(rows.begin(), rows.end());
    std::vector<int32_t> ids;
    for (auto& r : rows) ids.push_back(r.second);
    return ids;
}

TEST_F(playerList, aClickOnATitleSortsByItsColumnAndASecondClickTurnsTheOrder)
{
    // A general list of the squad and free agents with no options.
    listHost* host = show({}, squadAndFreeAgents());
    struct step {
        const char* title;
        int code;
    };
    // A second click on the same title turns the order, so AGE runs first with 102 and then with
    // -102.
    for (const step& s : {step{"AGE", 102}, step{"AGE", -102}, step{"NAME", 100}, step{"RATING", 79}}) {
        SCOPED_TRACE(std::string(s.title) + " " + std::to_string(s.code));
        // The order the column gives, equal keys keeping the order shown before the click.
        std::vector<const spiller*> expected;
        // The expected order starts from the list as it stands before the click, the result of the
        // previous step.
        for (const spiller* p = host->list->getPlayers(); p; p = p->next) expected.push_back(p);
        const int code = s.code;
        // A stable sort keeps equal keys in the previous order, as the frame is expected to.
        std::stable_sort(expected.begin(), expected.end(), [code](const spiller* a, const spiller* b) {
            switch (code) {
            case 102: return a->getAge() > b->getAge();
            case -102: return a->getAge() < b->getAge();
            case 100: return a->getLastName() < b->getLastName();
            default: return a->getAverageRating() > b->getAverageRating();
            }
        });
        std::vector<int32_t> expectedIds;
        for (const spiller* p : expected) expectedIds.push_back(p->getId());
        ASSERT_TRUE(harness::clickText(s.title));
        // The header's direction follows the sign of the code.
        EXPECT_EQ(host->list->getGrid()->getHeader()->getSortForward(), s.code > 0);
        EXPECT_EQ(shownOrder(harness::textsOfFrame(), host->list->getPlayers()), expectedIds);
    }
    harness::saveScreenshot("shared_playerList_sorted");

    // The own squad's frame sorts the store's shown list.
    show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
    ASSERT_TRUE(harness::clickText("AGE"));
    // Starts above any age so the first player passes; ages must not rise down the list.
    int32_t previous = 1000;
    for (const spiller* p = store->shownPlayers; p; p = p->next) {
        EXPECT_LE(p->getAge(), previous);
        previous = p->getAge();
    }
    // After the sort the store's own players and shown list remain the same chain.
    EXPECT_EQ(store->ownPlayers.get(), store->shownPlayers);
}

// The players of a chain in its order.
std::vector<spiller*> chainOf(spiller* head)
{
    // Snapshots a chain so it can be compared and relinked later.
    std::vector<spiller*> out;
    for (spiller* p = head; p; p = p->next) out.push_back(p);
    return out;
}

// Rewrites the next pointers to follow the vector, the last pointing to null, and returns the new
// head.
spiller* relink(const std::vector<spiller*>& order)
{
    for (std::size_t n = 0; n < order.size(); ++n) order[n]->next = n + 1 < order.size() ? order[n + 1] : nullptr;
    return order.empty() ? nullptr : order.front();
}

// A click on the middle of the column title that reads so (the header's baseline lies 14 below
// the list's top).
bool clickTitle(const std::string& title)
{
    // Only texts on the header's baseline count, so a cell reading the same as a title is never
    // clicked instead.
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageY == listTop + 14 && t.text == title) {
            // Clicks the middle of the title's measured width, 5 pixels above its baseline.
            harness::click(t.pageX + int(measureText(title.c_str(), t.font) / 2), t.pageY - 5);
            return true;
        }
    // Records a failure and lets the caller's ASSERT stop the case.
    ADD_FAILURE() << "no column titled " << title;
    return false;
}

// Every sortable title of every view and option: a click sorts the players as the list sort does
// with the title's code from the order shown before, a second click with the negated code.
TEST_F(generalView, everySortableTitleSortsAsTheListSortDoesWithItsCode)
{
    // A column title and the sort code the list sort takes for it.
    struct title {
        const char* text;
        int code;
    };
    struct sortCase {
        const char* name;  // an option set of the general view, or a view of the chooser
        bool ownSquad;     // the view of the own squad, else of every club's players
        std::function<void(framePlayerList&)> options;
        std::vector<title> titles;
    };
    // The titles shared by the views, added in front of each view's own.
    const std::vector<title> firstFive = {{"NAME", 100}, {"POS", 101}, {"AGE", 102}, {"NAT", 111}};
    auto with = [&](std::vector<title> more) {
        std::vector<title> all = firstFive;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Options cases use the squad and free agents, own-squad views the store's list, and the other
    // views every club's players.
    const sortCase cases[] = {
        {"plain", false, [](framePlayerList&) {}, {{"NAME", 100}, {"TEAM", 110}, {"POS", 101}, {"AGE", 102}, {"NAT", 111}, {"RATING", 79}}},
        {"recommendations", false, [](framePlayerList& f) { f.showRecommendations(); },
         {{"RECOMMENDED PLAYERS", 100}, {"RECOMMENDATION", 121}}},
        {"asking price", false, [](framePlayerList& f) { f.showAskingPrice(); }, {{"ASKING PRICE", 112}, {"ADDED", 153}}},
        {"free transfer", false, [](framePlayerList& f) { f.showFreeTransferColumns(); },
         {{"RAT", 79}, {"PTN", 80}, {"EST. VALUE", 122}, {"WAGE DEMAND", 154}}},
        {"bid button", false, [](framePlayerList& f) { f.addBidButton(); },
         {{"CURRENT BID", 151}, {"BIDDER", 150}, {"TIME LEFT", 152}}},
        {"next sale, other team", false, [](framePlayerList& f) { f.showNextSalePct(); f.showOtherTeam(); },
         {{"TEAM", 150}, {"NEXT SALE PCT", 121}}},
        {"add-on fee", false, [](framePlayerList& f) { f.showAddOnFee(); }, {{"ADD ON FEE", 121}, {"AFTER APP", 126}}},
        {"weeks remaining", false, [](framePlayerList& f) { f.setAmountColumns(1); }, {{"WEEKS REMAINING", 155}}},
        {"signing-on fee", false, [](framePlayerList& f) { f.setAmountColumns(2); }, {{"SIGNING ON FEE", 121}}},
        {"transfer fee", false, [](framePlayerList& f) { f.setAmountColumns(3); }, {{"TRANSFER FEE", 121}, {"LATE BID FEE", 126}}},
        {"maximum bid", false, [](framePlayerList& f) { f.setAmountColumns(4); }, {{"MAX BID", 121}}},
        {"Stats", true, {}, with({{"RATING", 79}, {"RAT", 79}, {"PTN", 80}, {"Apps", 103}, {"Gls", 104}, {"Asst", 105},
                                  {"MoM", 106}, {"YC", 107}, {"RC", 108}, {"Avg", 109}})},
        {"Ratings Overview", false, {}, with({{"P/M Avg", 72}, {"DEF Avg", 73}, {"OFF Avg", 74}, {"RAT", 79}, {"PTN", 80}})},
        {"Physical/Mental Ratings", false, {},
         with({{"Det", 14}, {"Pac", 5}, {"Sta", 7}, {"Str", 6}, {"Wor", 10}, {"P/M Avg", 72}})},
        {"Defensive Ratings", false, {}, with({{"Hea", 8}, {"Man", 1}, {"Pos", 16}, {"Tac", 2}, {"DEF Avg", 73}})},
        {"Offensive Ratings", false, {},
         with({{"Cre", 50}, {"Cro", 13}, {"Hea", 9}, {"Off", 11}, {"Pas", 3}, {"Set", 15}, {"Sho", 4}, {"Tec", 12},
               {"OFF Avg", 74}})},
        {"Goalkeeping Ratings", false, {},
         with({{"Aer", 22}, {"Agi", 26}, {"Bra", 20}, {"Com", 27}, {"Han", 21}, {"Kic", 24}, {"One", 25}, {"Pos", 17},
               {"Ref", 18}, {"Rus", 19}, {"Thr", 23}, {"GK Avg", 75}})},
        {"Financial Info", true, {}, with({{"Transfer Status", 123}, {"Est. Value", 122}, {"Wage", 124}, {"Expires", 125}})},
    };
    for (const sortCase& c : cases) {
        SCOPED_TRACE(c.name);
        listHost* host = nullptr;
        if (c.ownSquad) {
            host = show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
            // The stats view is already shown, so only other views are chosen.
            if (std::string(c.name) != "Stats") chooseView(c.name);
        } else if (!c.options) {
            // Every club's players (numbered on from the first club's), so that there are
            // goalkeepers enough to tell the keeper skills apart.
            const int32_t count = std::stoi(storeWorld::facts(*folder).at("world.players"));
            rfc_liste* ids = nullptr;
            for (int32_t id = 1000; id < 1000 + count; ++id) ids = appendRfcListeEntry(ids, id, nullptr);
            spiller* list = store->loadPlayers(ids, false);
            freeRfcListe(ids);
            store->fillPlayerClubNames(list);
            host = show({}, list);
            chooseView(c.name);
        } else {
            // Amounts, other clubs, bids and actions that differ from player to player.
            spiller* list = squadAndFreeAgents();
            // Modular formulas give varied values, e.g. player 3 gets 19, 7 and 5, a bid of 20 and
            // "B club".
            int n = 0;
            for (spiller* p = list; p; p = p->next, ++n) {
                p->listValues[0] = (n * 37) % 23;
                p->listValues[1] = (n * 53) % 19;
                p->listValues[2] = (n * 11) % 7;
                p->listBid = (n * 29) % 17 * 10;
                p->otherClubId = 2;
                p->otherClubName = std::string(1, char('A' + (n * 7) % 5)) + " club";
                if (std::string(c.name) == "asking price") {
                    p->pendingAction = keep(newTransferListing(own, p->getId(), 1, 100 * ((n * 13) % 11), nullptr));
                    // Listing ages of 0 to 12 times ten minutes, so the ADDED column has distinct
                    // values.
                    p->pendingAction->setTime(int32_t(std::time(nullptr) - 600 * ((n * 17) % 13)));
                    // The asking price sorts by the player's listed status and valuation.
                    p->setTransferStatus(n % 5 ? 1 : 2, 100 * ((n * 13) % 11));
                }
                // Auctions of 1 to 4 days ending 0 to 6 hours from now, so TIME LEFT varies.
                if (std::string(c.name) == "bid button") auction(*p, 1 + n % 4, 3600 * ((n * 19) % 7), 100);
            }
            host = show(c.options, list);
        }
        // Each title is clicked twice: first with its code, then with the negated code.
        for (const title& t : c.titles) {
            std::vector<spiller*> orders[2];
            for (int code : {t.code, -t.code}) {
                SCOPED_TRACE(std::string(t.text) + " " + std::to_string(code));
                // The order shown before the click, which the expected sort starts from.
                const std::vector<spiller*> before = chainOf(host->list->getPlayers());
                ASSERT_TRUE(clickTitle(t.text));
                const std::vector<spiller*> after = chainOf(host->list->getPlayers());
                // Relinking rebuilds the earlier chain from the frame's own players, and
                // sortPlayers then relinks them again into the expected order.
                const std::vector<spiller*> expected = chainOf(sortPlayers(relink(before), code));
                // Restores the frame's order after sortPlayers has rewritten the same players'
                // links.
                relink(after);
                EXPECT_EQ(after, expected);
                EXPECT_EQ(host->list->getGrid()->getHeader()->getSortForward(), code > 0);
                // Slot 0 holds the forward order and slot 1 the reversed one.
                orders[code < 0] = after;
            }
            // A column whose players all tie would give the same order both ways.
            EXPECT_NE(orders[0], orders[1]) << t.text << ": the players differ in the column";
        }
        // The page goes first and the kept actions after, as in the options test.
        harness::installPage(nullptr, -1, false);
        actions.clear();
    }
}

// ---- Links and picks ---------------------------------------------------------------------

TEST_F(playerList, theRowsLinksOpenThePlayerTheClubAndTheBidPages)
{
    // Each page gets a freshly loaded list, optionally prepared before it is shown.
    auto listWith = [&](std::function<void(spiller*)> prepare) {
        spiller* list = squadAndFreeAgents();
        if (prepare) prepare(list);
        return list;
    };
    // The keeper's id and name are copied so that they still hold after later pages load and free
    // lists.
    const spiller* keeper = ownWhere(isKeeper);
    const int32_t keeperId = keeper->getId();
    const std::string keeperName = keeper->getFullName();

    // A name opens the player page with the player shown.
    show({}, listWith({}));
    ASSERT_TRUE(harness::clickText(keeperName));
    EXPECT_EQ(appState.pageCode, pc::playerRatings);
    ASSERT_NE(store->shownPlayer.get(), nullptr);
    EXPECT_EQ(store->shownPlayer->getId(), keeperId);

    // A club name opens its club; a free agent's "No Club" opens the free-transfer list.
    store->showClub(2);
    show({}, listWith({}));
    ASSERT_TRUE(harness::clickText(store->ownClub->getName()));
    EXPECT_EQ(appState.pageCode, pc::clubOverview);
    EXPECT_EQ(store->shownClub->getId(), own);
    show({}, listWith({}));
    ASSERT_TRUE(harness::clickText("No Club"));
    EXPECT_EQ(appState.pageCode, pc::freeTransfers);

    // With the other team, a row without one leads nowhere.
    show([](framePlayerList& f) { f.showOtherTeam(); }, listWith({}));
    appState.pageCode = pc::home;
    ASSERT_TRUE(harness::clickText("No Club"));
    EXPECT_EQ(appState.pageCode, pc::home);

    // Auctions: the bidder opens his club, the current bid and the time left the bid history, the
    // "Bid" button the bid dialog, each with the auction handed over.
    const std::string clubThree = findClubById(store->clubs, 3)->getName();
    qvAction* auctioned = nullptr;
    // Gives the first free agent an auction by club 3 with a minimum of 400, 3 days long and
    // started an hour ago, bid up to 410 by club 3.
    auto withAuction = [&](spiller* list) {
        for (spiller* p = list; p; p = p->next)
            if (p->getClubId() == spiller::noClub) {
                actions.emplace_back(newAuctionListing(3, p->getId(), 400, 3, nullptr));
                auctioned = actions.back().get();
                auctioned->setTime(int32_t(std::time(nullptr)) - 3600);
                auctioned->setId(4242);
                auctioned->setTurnStamp(103);
                p->pendingAction = auctioned;
                p->otherClubId = 3;
                p->otherClubName = clubThree;
                p->listBid = 410;
                return;
            }
    };
    const struct {
        const char* text;
        int code;
    } auctionLinks[] = {{nullptr, pc::clubOverview}, {"410 000", pc::bidHistory}, {"Bid", pc::auctionBid}};
    for (const auto& link : auctionLinks) {
        // The selection is zeroed before each page, so the values checked below must come from the
        // click.
        store->showClub(own);
        store->selectedActionId = store->selectedActionStamp = 0;
        show([](framePlayerList& f) { f.addBidButton(); }, listWith(withAuction));
        ASSERT_TRUE(harness::clickText(link.text ? link.text : clubThree));
        EXPECT_EQ(appState.pageCode, link.code) << (link.text ? link.text : "bidder");
        if (link.code == pc::clubOverview) {
            EXPECT_EQ(store->shownClub->getId(), 3);
            continue;
        }
        // The bid history and the bid dialog get the auction's id and turn stamp.
        EXPECT_EQ(store->selectedActionId, 4242);
        EXPECT_EQ(store->selectedActionStamp, 103);
        ASSERT_NE(store->shownPlayer.get(), nullptr);
        EXPECT_EQ(store->shownPlayer->getClubId(), spiller::noClub);
    }
    // "No bids": no club to open.
    show([](framePlayerList& f) { f.addBidButton(); }, listWith([&](spiller* list) {
        withAuction(list);
        for (spiller* p = list; p; p = p->next) p->otherClubId = 0, p->otherClubName.clear();
    }));
    appState.pageCode = pc::home;
    ASSERT_TRUE(harness::clickText("No bids"));
    EXPECT_EQ(appState.pageCode, pc::home);
}

TEST_F(playerList, aPickIconChoosesAPlayerButNotOneOnLoanOrAlreadyChosen)
{
    const spiller* loaned = ownWhere(isLoanedIn);
    const spiller* plain = ownWhere([](const spiller& p) { return isPlain(p) && !p.isGoalkeeper(); });
    const spiller* keeper = ownWhere(isKeeper);
    ASSERT_TRUE(loaned && plain && keeper);
    // The keeper is handed over as already chosen.
    qvIntegerList* excluded = appendInteger(nullptr, keeper->getId());
    struct pickCase {
        const spiller* player;
        int code;
    };
    // A loaned-in player and an excluded one must leave the page at home; only a plain player
    // leads to a purchase offer.
    for (const pickCase& c : {pickCase{loaned, pc::home}, pickCase{keeper, pc::home}, pickCase{plain, pc::purchaseOffer}}) {
        SCOPED_TRACE(c.player->getFullName());
        listHost::lastPicked = 0;
        // The lambda captures the excluded list by reference; it is freed only after the loop.
        show([&](framePlayerList& f) { f.useOwnSquad(); f.enablePickIcons(excluded); }, nullptr);
        const texts shown = harness::textsOfFrame();
        const harness::shownText* name = harness::findText(shown, c.player->getFullName());
        ASSERT_NE(name, nullptr);
        if (c.player == plain) harness::saveScreenshot("shared_playerList_pickIcons");
        appState.pageCode = pc::home;
        // 15 left of the name and 5 above its baseline lies inside the icon cell that
        // iconDifference samples.
        harness::click(name->pageX - 15, name->pageY - 5);
        EXPECT_EQ(appState.pageCode, c.code);
        if (c.code == pc::purchaseOffer) {
            EXPECT_EQ(listHost::lastPicked, plain->getId());
        }
    }
    // Frees the excluded list after the last page that used it.
    freeList(excluded);
}

// ---- History -----------------------------------------------------------------------------

TEST_F(playerList, aHistoryEntryKeepsTheViewAndTheSort)
{
    listHost* host = show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
    chooseView("Defensive Ratings");
    // The second click on AGE turns the order, so the saved sort is the reverse one.
    ASSERT_TRUE(harness::clickText("AGE"));
    ASSERT_TRUE(harness::clickText("AGE"));
    const std::vector<int32_t> order = shownOrder(harness::textsOfFrame(), store->shownPlayers);
    navHistory entry;
    // The entry records the view and the sort of the page.
    host->saveHistory(&entry, 2);

    // Back to the page: the store's list in another order, the page built afresh, then restored.
    store->sortShownPlayers(100);
    host = show([](framePlayerList& f) { f.useOwnSquad(); }, nullptr);
    // A page built afresh opens on the stats view, before anything is restored.
    EXPECT_EQ(host->list->getView(), framePlayerList::statsView);
    host->restoreHistory(&entry, 2);
    EXPECT_EQ(host->list->getView(), framePlayerList::defensiveView);
    const texts shown = harness::textsOfFrame();
    EXPECT_EQ(titles(shown).back(), "DEF Avg");
    // Sorted again by the age, youngest first (equal ages in the order they stood in).
    std::vector<int32_t> ages;
    // The ages of the rows, top to bottom, to check the restored order.
    for (int32_t id : shownOrder(shown, store->shownPlayers)) ages.push_back(findPlayerById(store->shownPlayers, id, false)->getAge());
    EXPECT_EQ(ages.size(), order.size());
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    // The restored header keeps the reversed direction.
    EXPECT_FALSE(host->list->getGrid()->getHeader()->getSortForward());
}

}  // namespace
