// A newcomer's first pages at a club other than the first, in both games of the run command as the
// local server serves them: the market the world was made with is its first club's, and the
// newcomer's first sync brings him only what his club may see of it. The first club's own week (a
// contract offer to a free agent, a release, a cheating report) is drawn on the first club's pages
// and on none of his: the free agent is his to approach, the released man another club's to buy,
// the reported transfer his to report, and no club is barred to him. The world's transfer
// restriction bars the manager it was made for: the demo account at the first game's first club
// has it, a newcomer at the second game's (Jankel United) has none, like any newcomer. Screenshots
// of each page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/mainLoop.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/dataFil.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "screens/club/gfkTransferSummary.h"
#include "screens/club/gfkTransfersOverview.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

struct servedGame {
    const char* name;
    const char* firstClubs;   // served to the manager of the world's first club
    bool firstIsNewcomer;     // who signed up for it, rather than the manager the world was made with
    const char* newcomers;    // served to a newcomer who signed up for another club
    int32_t club;
    const char* clubName;
};

void PrintTo(const servedGame& g, std::ostream* out) { *out << g.newcomers; }

const servedGame servedGames[] = {
    {"game1", "small-1-served", false, "small-1-signup-41", 41, "Kelyor United"},
    {"game2", "tiny-2-signup", true, "tiny-2-signup-2", 2, "Isdal Sporting"},
};

// The first club's own week and restriction, as its manager's pending actions hold them.
struct firstClubsWeek {
    int32_t freeAgent = 0;    // offered a contract
    int32_t released = 0;
    int32_t reportedPlayer = 0, reportedFrom = 0, reportedTo = 0;
    bool restricted = false;
};

firstClubsWeek weekOf(const minne& store)
{
    firstClubsWeek w;
    for (const qvAction* a = store.generalActions; a; a = a->next) {
        if (a->getClubId() != store.ownClub->getId() && a->getType() != at::clubNotice) continue;
        switch (a->getType()) {
        case at::offerFreePlayerContract: w.freeAgent = a->getPlayerId(); break;
        case at::releasePlayer: w.released = a->getPlayerId(); break;
        case at::reportCheating:
            w.reportedPlayer = a->getCheatingReport()->getPlayerId();
            w.reportedFrom = a->getCheatingReport()->getFirstClub();
            w.reportedTo = a->getCheatingReport()->getSecondClub();
            break;
        case at::clubNotice: w.restricted = true; break;
        default: break;
        }
    }
    return w;
}

// The player's page as drawn (its status box beside the "Player Actions" list), then with the list
// open.
void openPlayer(minne& store, int32_t player, const std::string& screenshot)
{
    store.showPlayer(player);
    appState.pageCode = -1;
    harness::openPage(pc::playerRatings);
    ASSERT_EQ(appState.pageCode, pc::playerRatings);
    harness::saveScreenshot(screenshot);
}

void openActions(const std::string& screenshot)
{
    ASSERT_TRUE(harness::clickText("Player Actions"));
    harness::frame();
    harness::saveScreenshot(screenshot);
}

// The row of the transfer on the Latest Transfers page; -1 when it has none.
int rowOf(const gfkLatestTransfers& page, const firstClubsWeek& w)
{
    for (std::size_t n = 0; n < page.getCount(); ++n) {
        const transfers* t = page.getTransfer(n);
        if (t->getPlayerId() == w.reportedPlayer && t->getSellingClubId() == w.reportedFrom &&
            t->getBuyingClubId() == w.reportedTo)
            return int(n);
    }
    return -1;
}

class newcomerBusiness : public testing::TestWithParam<servedGame> {
protected:
    void TearDown() override { harness::logOut(); }
};

TEST_P(newcomerBusiness, theFirstClubsWeekIsDrawnOnItsPagesAndOnNoneOfTheNewcomers)
{
    const servedGame& g = GetParam();
    const std::string shot = std::string("newcomer_") + g.name + "_";

    // The first club's manager: his own week as his pages draw it.
    const std::string first = storeWorld::copyNamed(std::string("newcomer-first-") + g.name, g.firstClubs);
    ASSERT_TRUE(harness::logIn(first, 1));
    minne* store = appState.store;
    const firstClubsWeek w = weekOf(*store);
    ASSERT_TRUE(w.freeAgent && w.released && w.reportedPlayer)
        << "the world's first club offered a free agent a contract, released a man and reported a transfer";
    EXPECT_EQ(w.restricted, !g.firstIsNewcomer) << "the world's restriction barred the manager it was made for";
    openPlayer(*store, w.freeAgent, shot + "first_free_agent");
    EXPECT_TRUE(harness::showsText("Contract offer submitted"));
    openPlayer(*store, w.released, shot + "first_released");
    EXPECT_TRUE(harness::showsText("To be released"));
    auto* latest = harness::openAs<gfkLatestTransfers>(pc::latestTransfers);
    ASSERT_NE(latest, nullptr);
    const int reported = rowOf(*latest, w);
    ASSERT_GE(reported, 0) << "the reported transfer is one of last week's";
    EXPECT_TRUE(latest->isReported(std::size_t(reported)));
    ASSERT_NE(harness::openAs<gfkTransfersOverview>(pc::transferOverview), nullptr);
    if (g.firstIsNewcomer) {
        EXPECT_TRUE(harness::showsText("You currently have no transfer restrictions"));
        EXPECT_FALSE(harness::showsText("You are not allowed to negotiate transfers with"));
    } else {
        EXPECT_TRUE(harness::showsText("You are not allowed to negotiate transfers with"));
    }
    harness::saveScreenshot(shot + "first_transfer_overview");
    harness::logOut();

    // The newcomer at another club: none of it.
    const std::string folder = storeWorld::copyNamed(std::string("newcomer-") + g.name, g.newcomers);
    ASSERT_TRUE(harness::logIn(folder, g.club));
    store = appState.store;
    ASSERT_EQ(store->ownClub->getName(), g.clubName);

    openPlayer(*store, w.freeAgent, shot + "free_agent");
    EXPECT_FALSE(harness::showsText("Contract offer submitted"));
    openActions(shot + "free_agent_actions");
    if (harness::clickText("Approach to sign")) {
        EXPECT_EQ(appState.pageCode, pc::freeAgentContract);
        harness::saveScreenshot(shot + "free_agent_contract");
    } else {
        ADD_FAILURE() << "the free agent is not the newcomer's to sign";
    }

    openPlayer(*store, w.released, shot + "released");
    EXPECT_FALSE(harness::showsText("To be released"));
    openActions(shot + "released_actions");
    EXPECT_TRUE(harness::showsText("Approach to buy")) << "another club's man, his to bid for";

    latest = harness::openAs<gfkLatestTransfers>(pc::latestTransfers);
    ASSERT_NE(latest, nullptr);
    const int row = rowOf(*latest, w);
    ASSERT_GE(row, 0);
    EXPECT_FALSE(latest->isReported(std::size_t(row))) << "reported by the first club, not by him";
    harness::saveScreenshot(shot + "latest_transfers");
    // Its report icon takes his click: the grid's top stands 6 below the header bar (21 + 64 below
    // the window top), the icon in the last column; the rows 20 high below the column titles.
    ASSERT_LT(row, 9) << "a row the grid shows without scrolling";
    const int iconX = 50 + 150 + 55 + 35 + 126 + 132 + 132 + 133 + 5 + 8, gridTop = 21 + 64 + 6;
    harness::click(iconX, gridTop + 20 * (row + 1) + 10);
    EXPECT_EQ(appState.pageCode, pc::reportCheating);
    EXPECT_EQ(store->reportedFromClubId, w.reportedFrom);
    EXPECT_EQ(store->reportedToClubId, w.reportedTo);
    harness::saveScreenshot(shot + "report_cheating");

    auto* overview = harness::openAs<gfkTransfersOverview>(pc::transferOverview);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(harness::showsText("You currently have no transfer restrictions"));
    harness::saveScreenshot(shot + "transfer_overview");
}

INSTANTIATE_TEST_SUITE_P(served, newcomerBusiness, testing::ValuesIn(servedGames),
                         [](const testing::TestParamInfo<servedGame>& info) { return std::string(info.param.name); });

}  // namespace
