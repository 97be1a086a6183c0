// The store loading generated game folders, and what the pages show through it.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "store/minne.h"
#include "model/navHistory.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/manager.h"
#include "model/news.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"

namespace {

// Writes each action as type:turnStamp:id, comma-separated in list order, which is the form of the
// generator's "QVACTM.RFC.*" facts; two actions might read "3:12:7,3:12:9".
std::string listText(const qvAction* list)
{
    std::ostringstream out;
    for (const qvAction* a = list; a; a = a->next)
        out << (a == list ? "" : ",") << a->getType() << ":" << a->getTurnStamp() << ":" << a->getId();
    // An empty list would otherwise give an empty string, so "-" stands in its place.
    return list ? out.str() : "-";
}

// The generator's weighted sum of an action's terms (the "terms" fact of "QVACTM.RFC").
int64_t termOf(const qvAction& a)
{
    // Adds up the fields each action type carries, summed in 64 bits. A message adds its length,
    // and a null message adds 0.
    const int32_t t = a.getType();
    auto messageLength = [&] { return a.getMessage() ? int64_t(std::strlen(a.getMessage())) : 0; };
    switch (t) {
    case actionType::approachToBuy:
        return int64_t(a.getPlayerId()) + a.getPlayerClubId() + a.getBidFee() + a.getExchangePlayerId(0) +
               a.getExchangePlayerId(1) + a.getExchangePlayerId(2) + a.getContractWage(0) + a.getContractSigningFee(0);
    case actionType::approachToLoan: return int64_t(a.getPlayerId()) + a.getPlayerClubId() + a.getLoanWeeks();
    case actionType::setTransferStatus:
        return int64_t(a.getPlayerId()) + a.getTransferStatus() + a.getAskingPrice() + messageLength();
    case actionType::releasePlayer:
    case actionType::clubClosingNotice:
    case actionType::clubNotice:
    case actionType::playerNotice:
    case actionType::playerAuctionEndNotice:
    case actionType::playerNoticeB: return a.getValue();
    case actionType::offerOwnPlayerContract:
    case actionType::offerFreePlayerContract:
        return int64_t(a.getPlayerId()) + a.getContractWage(0) + a.getContractSigningFee(0) + a.getContractEndSeason(0);
    case actionType::putUpForAuction: return int64_t(a.getPlayerId()) + a.getAuctionAmount() + a.getAuctionDays();
    case actionType::auctionBid:
    case actionType::auctionSold:
    case actionType::auctionClosed:
        // The three auction types read the bid record, and only a bid adds its amount and late-fee
        // percent.
        return int64_t(a.getBid()->getPlayerId()) + a.getBid()->getAuctionId() +
               (t == actionType::auctionBid ? a.getBid()->getBidAmount() + a.getBid()->getLateFeePercent() : 0);
    case actionType::answerApproachToBuy:
    case actionType::answerApproachToLoan:
    case actionType::answerFriendlyRequest: {
        int64_t s = int64_t(a.getResponseApproachId()) + a.getResponseKind() + messageLength();
        if (t == actionType::answerApproachToBuy) {
            // Each of contract slots 0 to 2 that holds an offer adds the player's id and the
            // signing fee.
            for (int32_t slot = 0; slot < 3; ++slot)
                if (const qvOfferPlayerContract* c = a.getResponse()->getContract(slot))
                    s += c->getPlayerId() + c->getContract().getSigningFee();
            // Response kind 3 also adds the bid fee.
            if (a.getResponseKind() == 3) s += a.getBidFee();
        }
        return s;
    }
    case actionType::withdrawApproach:
    case actionType::serverApproachUpdate:
        return int64_t(a.getUpdate()->getApproachId()) + a.getUpdate()->getPlayerId();
    case actionType::requestFriendly: return int64_t(a.getFriendlyWeek()) + a.getFriendlyOpponent();
    case actionType::reportCheating:
        return int64_t(a.getCheatingReport()->getPlayerId()) + a.getCheatingReport()->getFirstClub() +
               a.getCheatingReport()->getSecondClub();
    // Types without terms add nothing, but they still take a position in termsOf and so shift the
    // weights of later actions.
    default: return 0;
    }
}

int64_t termsOf(const minne& store)
{
    // k keeps counting across all three lists, general, auction and listing in that order, so each
    // action is weighted by its overall position. For example, terms 10, 20 and 5 give 1·10 + 2·20
    // + 3·5 = 65, and swapping two actions within or between lists changes the sum.
    int64_t sum = 0, k = 0;
    for (const qvAction* list : {store.generalActions, store.auctionActions, store.listingActions})
        for (const qvAction* a = list; a; a = a->next) sum += ++k * termOf(*a);
    return sum;
}

// What every load must give, checked against the generator's facts.
void expectWholeLoad(const minne& store, const std::string& folder, int32_t clubId)
{
    // facts maps the generator's fact names to their text, which is compared with the store's
    // values turned into strings.
    auto facts = storeWorld::facts(folder);
    ASSERT_NE(store.ownClub, nullptr);
    EXPECT_EQ(store.ownClub->getId(), clubId);
    // failedInflations keeps one bit for each packed part that failed; a clean load sets none.
    EXPECT_EQ(store.failedInflations, 0);
    EXPECT_EQ(std::to_string(countClubs(store.clubs)), facts["world.clubs"]);
    // Right after loading, the shown club, squad and fixtures are the own ones by pointer, not
    // copies of them.
    EXPECT_EQ(store.shownClub, store.ownClub);
    EXPECT_EQ(store.shownPlayers, store.ownPlayers);
    EXPECT_EQ(store.shownFixtures, store.ownFixtures);
    EXPECT_GT(store.ownPlayerCount, 0);
    EXPECT_EQ(store.ownPlayerCount, countPlayers(store.ownPlayers, false, false));
    for (const spiller* p = store.ownPlayers; p; p = p->next) EXPECT_EQ(p->getClubId(), clubId);
    ASSERT_NE(store.ownLeague, nullptr);
    EXPECT_TRUE(isClubInLeague(store.ownClub, store.ownLeague));
    // shownLeagueName follows the own league.
    EXPECT_EQ(store.shownLeagueName, store.ownLeague->getName());
    EXPECT_NE(store.ownFixtures->getCount(), 0);
    EXPECT_NE(store.newsReader, nullptr);
    EXPECT_NE(store.teamDetails, nullptr);
    EXPECT_NE(store.dataFile, nullptr);
    EXPECT_NE(store.turnSheet, nullptr);
    EXPECT_FALSE(store.deadlineText.empty());

    EXPECT_EQ(listText(store.generalActions), facts["QVACTM.RFC.general"]);
    EXPECT_EQ(listText(store.auctionActions), facts["QVACTM.RFC.auction"]);
    EXPECT_EQ(listText(store.listingActions), facts["QVACTM.RFC.listing"]);
    EXPECT_EQ(std::to_string(termsOf(store)), facts["QVACTM.RFC.terms"]);
    // Every action read from the files is marked submitted.
    for (const qvAction* list : {store.generalActions, store.auctionActions, store.listingActions})
        for (const qvAction* a = list; a; a = a->next) EXPECT_TRUE(a->isSubmitted());
    // The unread fact counts ordinary and friendly pending items together.
    EXPECT_EQ(std::to_string(store.pendingCount + store.pendingFriendlyCount), facts["QVACTM.RFC.unread"]);
    EXPECT_NE(store.lastActionId, 0);
}

// Loads the shared tiny world as club 1, then as club 2 into the same store.
TEST(storeLoading, aTinyGeneratedWorldLoadsWhole)
{
    const std::string folder = storeWorld::shared();
    ASSERT_FALSE(folder.empty());
    minne store;
    EXPECT_TRUE(store.loadGame(1, folder));
    expectWholeLoad(store, folder, 1);

    // The unread news counted, and the first item shown is the first unread one after the read ones.
    EXPECT_EQ(store.unreadNews, store.newsReader->countUnread());
    // Mirrors the chosen news position: step forward while the next item is read, then take one
    // more step if the current item is read and has a successor. Read, read, unread ends on the
    // unread item at index 2; three read items end on the last at index 2; an empty reader leaves
    // null and 0.
    int32_t index = 0;
    const news* expected = store.newsReader->getFirst();
    while (expected && expected->next && !static_cast<const news*>(expected->next)->isUnread()) {
        expected = static_cast<const news*>(expected->next);
        ++index;
    }
    if (expected && !expected->isUnread() && expected->next) {
        expected = static_cast<const news*>(expected->next);
        ++index;
    }
    EXPECT_EQ(store.currentNews, expected);
    EXPECT_EQ(store.currentNewsIndex, index);

    // A second load replaces the first.
    EXPECT_TRUE(store.loadGame(2, folder));
    EXPECT_EQ(store.ownClub->getId(), 2);
    EXPECT_EQ(listText(store.generalActions), storeWorld::facts(folder)["QVACTM.RFC.general"]);
}

TEST(storeLoading, aLargeGeneratedWorldLoadsWhole)
{
    const std::string folder = storeWorld::large();
    ASSERT_FALSE(folder.empty());
    minne store;
    store.loadGame(1, folder);
    expectWholeLoad(store, folder, 1);
    // The large world's club 1 has 25 players.
    EXPECT_EQ(std::to_string(store.ownPlayerCount), "25");
}

// Overwrites the packed clubs part with text that is not a compressed stream. The load reports bit
// 2 (value 4) and still counts every club from the plain file.
TEST(storeLoading, aBrokenCompressedPartIsReportedAndTheGoodPlainFileKept)
{
    const std::string folder = storeWorld::copy("load-broken-part");
    ASSERT_FALSE(folder.empty());
    ::gameInfo paths;
    // The object is used only to find the folder's file paths; part 2 is the clubs.
    paths.setFolder(folder, true);
    const std::string packed = paths.getPackedFilePath(2);   // the clubs
    std::FILE* f = std::fopen(packed.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a compressed stream", f);
    std::fclose(f);

    minne store;
    store.loadGame(1, folder);
    EXPECT_EQ(store.failedInflations, 1 << 2);
    EXPECT_EQ(std::to_string(countClubs(store.clubs)), storeWorld::facts(folder)["world.clubs"]);
    ASSERT_NE(store.ownClub, nullptr);
}

// A folder that does not exist still loads with true but leaves everything empty. showClub then
// changes nothing, and showPlayer still gives the ratings page with no player shown.
TEST(storeLoading, anEmptyFolderGivesAnEmptyStoreAndTheChecksCatchIt)
{
    const std::string folder = harness::scratchDir("load-empty") + "/nothing/";
    minne store;
    EXPECT_TRUE(store.loadGame(1, folder));
    EXPECT_EQ(store.ownClub, nullptr);
    EXPECT_EQ(store.clubs, nullptr);
    EXPECT_EQ(store.sheetCount, 0);
    EXPECT_EQ(store.showClub(1), pageCode::noChange);
    EXPECT_EQ(store.showPlayer(1000), pageCode::playerRatings);
    EXPECT_EQ(store.shownPlayer, nullptr);
}

// Each test loads club 1 from the shared world into its own store; these tests only read the
// files.
class shownObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = storeWorld::shared();
        ASSERT_FALSE(folder.empty());
        store.loadGame(1, folder);
        ASSERT_NE(store.ownClub, nullptr);
    }
    std::string folder;
    minne store;
};

TEST_F(shownObjects, clubsComeAndGoWithTheirPlayersAndFixtures)
{
    lag* own = store.ownClub;
    EXPECT_EQ(store.showClub(1), pageCode::clubOverview);
    // The own club is shown from the objects already loaded, so the pointer stays the same.
    EXPECT_EQ(store.shownClub, own) << "showing the own club again reads nothing";

    EXPECT_EQ(store.showClub(5), pageCode::clubOverview);
    ASSERT_NE(store.shownClub, nullptr);
    EXPECT_NE(store.shownClub, own);
    EXPECT_EQ(store.shownClub->getId(), 5);
    EXPECT_NE(store.shownPlayers, store.ownPlayers);
    EXPECT_NE(store.shownFixtures, store.ownFixtures);
    EXPECT_EQ(store.shownPlayerCount, countPlayers(store.shownPlayers, false, false));
    for (const spiller* p = store.shownPlayers; p; p = p->next) EXPECT_EQ(p->getClubId(), 5);
    EXPECT_EQ(countPlayers(store.ownPlayers, false, false), store.ownPlayerCount) << "the own squad is untouched";
    int32_t leaders = 0;
    // The top scorers have one row per shown player, in descending order of goals.
    for (const lsSpiller* row = store.topScorers; row; row = row->next) {
        if (row->next) {
            EXPECT_GE(row->getGoals(), row->next->getGoals());
        }
        ++leaders;
    }
    EXPECT_EQ(leaders, store.shownPlayerCount);
    int32_t results = 0;
    // -1 marks an empty result slot; wins, draws and losses together must account for every other
    // slot.
    for (int32_t r : store.lastResults) results += r == -1 ? 0 : 1;
    EXPECT_EQ(store.wins + store.draws + store.losses, results);

    EXPECT_EQ(store.showClub(6), pageCode::clubOverview);
    EXPECT_EQ(store.shownClub->getId(), 6);
    // The reload variant returns its own page code.
    EXPECT_EQ(store.showClubReload(6), pageCode::clubOverviewReload);
    // -1 leads to the free transfers page but keeps club 6 shown, and an unknown id changes
    // nothing.
    EXPECT_EQ(store.showClub(-1), pageCode::freeTransfers);
    EXPECT_EQ(store.shownClub->getId(), 6);
    EXPECT_EQ(store.showClub(987654), pageCode::noChange);
    EXPECT_EQ(store.shownClub->getId(), 6);

    // Going back to club 1 shows the own lists again rather than a second reading of them.
    EXPECT_EQ(store.showClub(1), pageCode::clubOverview);
    EXPECT_EQ(store.shownClub, own);
    EXPECT_EQ(store.shownPlayers, store.ownPlayers);
    EXPECT_EQ(store.shownFixtures, store.ownFixtures);
}

TEST_F(shownObjects, sortingTheShownOwnSquadKeepsTheOwnListWhole)
{
    // Sorting the shown squad while it is the own squad moves the own list's head with it, so both
    // pointers stay equal and no player is lost.
    store.sortShownPlayers(-101);
    EXPECT_EQ(store.ownPlayers, store.shownPlayers);
    EXPECT_EQ(countPlayers(store.ownPlayers, false, false), store.ownPlayerCount);
    store.showClub(4);
    // Sorting the own squad while another club is shown leaves that club's squad shown.
    store.sortOwnPlayers(101);
    EXPECT_EQ(countPlayers(store.ownPlayers, false, false), store.ownPlayerCount);
    EXPECT_EQ(store.shownClub->getId(), 4) << "a foreign squad stays shown";
    for (const spiller* p = store.shownPlayers; p; p = p->next) EXPECT_EQ(p->getClubId(), 4);
}

TEST_F(shownObjects, aPlayerShowsHisClubAndAManagerWithoutRecordIsTheOwnOne)
{
    const spiller* own = store.ownPlayers;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(store.showPlayer(own->getId()), pageCode::playerRatings);
    ASSERT_NE(store.shownPlayer, nullptr);
    EXPECT_EQ(store.shownPlayer->getId(), own->getId());
    // Only the own club's players carry added ratings.
    EXPECT_TRUE(store.shownPlayer->hasAddedRatings());

    store.showClub(3);
    const int32_t foreign = store.shownPlayers->getId();
    store.showClub(1);
    // Showing a foreign player switches the shown club to his club.
    EXPECT_EQ(store.showPlayer(foreign), pageCode::playerRatings);
    ASSERT_NE(store.shownPlayer, nullptr);
    EXPECT_EQ(store.shownClub->getId(), 3);
    EXPECT_FALSE(store.shownPlayer->hasAddedRatings());

    // An unknown player still gives the ratings page, with nothing shown.
    EXPECT_EQ(store.showPlayer(-424242), pageCode::playerRatings);
    EXPECT_EQ(store.shownPlayer, nullptr);

    store.managerName = "Pat Manager";
    // With no manager record, the page shows an entry with id -1 that carries managerName, and it
    // shows the own club.
    EXPECT_EQ(store.showManager(-424242), pageCode::managerProfile);
    ASSERT_NE(store.shownManager, nullptr);
    EXPECT_EQ(store.shownManager->getId(), -1);
    EXPECT_EQ(store.shownManager->getName(), "Pat Manager");
    EXPECT_EQ(store.shownClub, store.ownClub);
}

// Showing a player of another club reads his club's squad with him in the same pass over the
// players file: the squad shown must be the one the club page reads on its own, whether his
// teammates stand before or after him in the file and whichever club was shown before.
TEST_F(shownObjects, aPlayersClubShowsTheSquadItWouldReadOnItsOwn)
{
    const int32_t clubId = 3;
    // The reference squad of club 3 is read straight from the players file and freed once its ids
    // are kept.
    spiller* alone = readClubPlayers(store.getPlayerFilePath(), clubId, false, false);
    ASSERT_NE(alone, nullptr);
    std::vector<int32_t> expected;
    for (const spiller* p = alone; p; p = p->next) expected.push_back(p->getId());
    freePlayerList(alone, false);
    // Ids are compared after sorting, so only membership is checked, not order.
    auto shownIds = [&] {
        std::vector<int32_t> ids;
        for (const spiller* p = store.shownPlayers; p; p = p->next) ids.push_back(p->getId());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    std::vector<int32_t> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    // Taking the first and last of the club in file order covers teammates that stand only after
    // or only before the player, reached once from the own club and once from another club.
    const struct {
        const char* what;
        int32_t fromClub;
        int32_t player;
    } cases[] = {
        {"first of his club, from the own club", 1, expected.front()},
        {"last of his club, from the own club", 1, expected.back()},
        {"first of his club, from another club", 5, expected.front()},
        {"last of his club, from another club", 5, expected.back()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.showClub(c.fromClub);
        EXPECT_EQ(store.showPlayer(c.player), pageCode::playerRatings);
        ASSERT_NE(store.shownPlayer, nullptr);
        EXPECT_EQ(store.shownPlayer->getId(), c.player);
        ASSERT_EQ(store.shownClub->getId(), clubId);
        EXPECT_EQ(shownIds(), sorted);
        EXPECT_EQ(store.shownPlayerCount, int32_t(expected.size()));
        // Shown again with his club already shown: the squad stays as it is.
        const spiller* before = store.shownPlayers;
        store.showPlayer(c.player);
        EXPECT_EQ(store.shownPlayers, before);
    }
    // His club is the own club: the own squad is shown, nothing read ahead is kept.
    store.showClub(5);
    store.showPlayer(store.ownPlayers->getId());
    EXPECT_EQ(store.shownClub, store.ownClub);
    EXPECT_EQ(store.shownPlayers, store.ownPlayers);
}

TEST_F(shownObjects, leaguesAndCompetitions)
{
    EXPECT_EQ(store.showLeague(store.ownLeague->getNation(), store.ownLeague->getLevel()), pageCode::leagueMain);
    EXPECT_EQ(store.currentCompetition, store.ownLeague);
    // (2009, 0) must give a competition with cup format 4, while (197, 3) finds none and clears
    // the current competition.
    EXPECT_EQ(store.showLeague(2009, 0), pageCode::leagueMain);
    EXPECT_EQ(store.currentCompetition->getCupFormat(), 4);
    EXPECT_EQ(store.showLeague(197, 3), pageCode::noChange);
    EXPECT_EQ(store.currentCompetition, nullptr);
    // Competition 1 gives the friendly results page, and any other known competition gives the
    // league page.
    EXPECT_EQ(store.showCompetition(1), pageCode::friendlyResults);
    turnering* other = store.competitions;
    while (other && other->getId() == 1) other = other->next;
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(store.showCompetition(other->getId()), pageCode::leagueMain);
    EXPECT_EQ(store.currentCompetition, other);
    EXPECT_EQ(store.showCompetition(424242), pageCode::noChange);
}

TEST_F(shownObjects, playersOfAnIdListComeInFileOrderWithTheirActions)
{
    qvAction tag;
    rfc_liste* ids = nullptr;
    // The ids are out of order and include one that the players file does not hold.
    int32_t wanted[] = {store.ownPlayers->getId(), 1005, 1002, 99999999};
    for (int32_t id : wanted) ids = appendRfcListeEntry(ids, id, id == 1005 ? &tag : nullptr);
    spiller* found = store.loadPlayers(ids, false);
    int32_t previous = -1, count = 0;
    // Found players come back in ascending id order, as in the file, and only 1005 carries the
    // tagged action as pendingAction.
    for (spiller* p = found; p; p = p->next, ++count) {
        EXPECT_GT(p->getId(), previous) << "the players file holds the ids in order";
        previous = p->getId();
        EXPECT_EQ(p->pendingAction, p->getId() == 1005 ? &tag : nullptr);
    }
    // Three of the four ids are found, and the list passed in keeps all four of its entries.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(countRfcListe(ids), 4) << "the caller's list is left whole";
    store.fillPlayerClubNames(found);
    for (spiller* p = found; p; p = p->next) EXPECT_FALSE(p->listClubName.empty());
    store.freePlayers(found);
    freeRfcListe(ids);

    // With no list and true, only players with club id -1 come back.
    spiller* free = store.loadPlayers(nullptr, true);
    for (spiller* p = free; p; p = p->next) EXPECT_EQ(p->getClubId(), -1);
    store.freePlayers(free);
}

TEST_F(shownObjects, reservesNewsLoansAndListingsOfTheOwnClub)
{
    // The reserve squad is built on the first call, and the same object is returned afterwards.
    reserves* squad = store.getReserves();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(store.getReserves(), squad) << "built once";
    for (const qvReservesPlayer* e = squad->getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next)) {
        ASSERT_NE(e->getPlayer(), nullptr);
        // An entry owns its player exactly when its player id is negative.
        EXPECT_EQ(e->ownsPlayer(), e->getPlayerId() < 0);
    }
    EXPECT_NE(store.getReserveLeague(), nullptr);
    EXPECT_NE(store.getReserveFixtures(), nullptr);

    // selectNewsItem(1) picks the second item. An index past the end is still stored, and the
    // current item becomes null.
    store.selectNewsItem(1);
    EXPECT_EQ(store.currentNewsIndex, 1);
    EXPECT_EQ(store.currentNews, store.newsReader->getFirst() ? store.newsReader->getFirst()->next : nullptr);
    store.selectNewsItem(10000);
    EXPECT_EQ(store.currentNewsIndex, 10000);
    EXPECT_EQ(store.currentNews, nullptr);

    EXPECT_EQ(store.countLoanedPlayers(), 1) << "every generated squad has one player on loan";
    const spiller* last = store.ownPlayers;
    while (last->next) last = last->next;
    // getPlayerIndex counts from 0 along the own list, and an unknown id gives -1.
    EXPECT_EQ(store.getPlayerIndex(last->getId()), store.ownPlayerCount - 1);
    EXPECT_EQ(store.getPlayerIndex(-5), -1);

    const qvAction* listing = store.listingActions;
    while (listing && listing->getClubId() != 1) listing = listing->next;
    ASSERT_NE(listing, nullptr) << "the generated file lists one of the own players";
    // Applying the listings to the own squad sets the listed player's status and makes his asking
    // price his valuation.
    store.applyTransferListings(store.ownPlayers);
    const spiller* listed = store.findOwnPlayer(listing->getPlayerId());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->getTransferStatus(), listing->getTransferStatus());
    EXPECT_EQ(listed->getValuation(), listing->getAskingPrice());
}

// A new store holds only the version text, cut here to 24 characters, plus defaults: no user, a
// history of -1 page codes, no selected sheet, action numbers from 1 and a sync interval of
// 190000.
TEST(storeLife, aNewStoreHasOnlyTheVersionTextAndAnEmptyHistory)
{
    minne store;
    store.copyVersionText("1.7.2.21 with a long tail beyond the limit");
    EXPECT_EQ(store.versionText.size(), 24u);
    EXPECT_TRUE(store.userName.empty());
    EXPECT_EQ(store.historyIndex, -1);
    EXPECT_EQ(store.historyTop, -1);
    EXPECT_EQ(store.selectedSheet, -1);
    EXPECT_EQ(store.nextActionNumber, 1);
    EXPECT_EQ(store.syncInterval, 190000);
    for (const navHistory& entry : store.history) EXPECT_EQ(entry.pageCode, -1);
    // Answer and bid actions open their own pages; setTransferStatus has no page and gives 0.
    EXPECT_EQ(getActionPageCode(actionType::answerApproachToBuy), pageCode::purchaseOffer);
    EXPECT_EQ(getActionPageCode(actionType::answerApproachToLoan), pageCode::loanOffer);
    EXPECT_EQ(getActionPageCode(actionType::auctionBid), pageCode::auctionBid);
    EXPECT_EQ(getActionPageCode(actionType::setTransferStatus), 0);
}

}  // namespace
