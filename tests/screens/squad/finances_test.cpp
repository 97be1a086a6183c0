// The finance pages, the facilities page and the sponsor offers used as a manager would on a
// generated world: the overview's figures, its balance graph's weeks and its way to the sponsor
// offers, the week's and the season's totals, ordering facility changes against the available
// funds, and choosing a sponsor, each queued choice read back from the saved turn sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/charts.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/facility.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/shirtSponsorNames.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "platform/platform.h"
#include "screens/squad/gfkFinances.h"
#include "screens/squad/gfkSponsorOffers.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Club 1 of the tiny world 1 has no shirt sponsor and offers to take; club 4 has a sponsor and two
// offers, a rise of its stadium facilities under way and none of its youth academy.
constexpr int clubWithoutSponsor = 1, clubWithOffers = 4;

// A details file of the club that holds neither a shirt sponsor nor an offer (a download whose
// offers have all gone), its other sections empty: written over the world copy's.
void writeDetailsWithoutOffers(const std::string& folder, int clubId)
{
    std::vector<uint8_t> bytes;
    recordWriter w(bytes);
    for (int i = 0; i < 6; ++i) w.u8(0x33);   // tactic ratings 1-12, then 13
    w.u8(3);
    for (uint8_t v : {0x40, 0x34, 0x33, 0x33, 0x00, 0x00}) w.u8(v);   // the default schedule, no flags
    w.u8(0);    // added ratings
    w.u16(0);   // rating changes
    w.u8(0);    // youth players
    w.u8(0);    // scouts
    w.i32(0);   // incoming payments
    w.i32(0);   // outgoing payments
    for (int i = 0; i < 18; ++i) w.i32(0);   // this week's and this season's income and expenses
    w.i32(0);   // kept
    w.i32(0);   // live TV appearances
    w.u16(0);   // balance points
    w.u16(0);   // shirt sponsors and offers
    w.u8(0);    // no sponsor
    for (int8_t v : {0, 1, 0, 1, 0, 1, 0, 1, 0}) w.i8(v);   // facilities: work weeks, then level and work weeks
    for (int list = 0; list < 3; ++list) w.u16(0);
    ASSERT_FALSE(w.failed());
    std::ofstream out(folder + "TD" + std::to_string(clubId) + ".RFC", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good());
}

// The frame after the last click, saved for a person to look at.
void shot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

std::string thousands(int64_t amount) { return amount ? formatNumber(amount, true) + " 000" : "0"; }

class financePages : public testing::Test {
protected:
    // The world's copy loaded for the club; with rises given, the club's turn sheet orders those
    // facility rises in place of the facility changes the world drew for it.
    void load(const std::string& name, int clubId, const std::vector<int32_t>* rises = nullptr)
    {
        const std::string folder = storeWorld::copy(name, "tiny", 1);
        ASSERT_FALSE(folder.empty());
        if (rises) orderRises(folder, clubId, *rises);
        ASSERT_TRUE(harness::loadWorld(folder, clubId));
        store = appState.store;
        harness::takeBoxes();
    }
    static void orderRises(const std::string& folder, int clubId, const std::vector<int32_t>& rises)
    {
        gameInfo info;
        info.setFolder(folder, true);
        ASSERT_TRUE(info.load());
        turnSheet sheet;
        ASSERT_TRUE(sheet.load(info.buildTurnSheetPath(clubId)));
        qvAction* head = nullptr;
        qvAction* tail = nullptr;
        auto append = [&](qvAction* a) {
            a->next = nullptr;
            if (tail) tail->next = a;
            else head = a;
            tail = a;
        };
        sheet.setKeepActions(true);
        for (qvAction* a = sheet.getActions(); a;) {
            qvAction* following = static_cast<qvAction*>(a->next);
            if (a->getType() == actionType::raiseFacility || a->getType() == actionType::lowerFacility) {
                a->next = nullptr;
                delete a;
            } else {
                append(a);
            }
            a = following;
        }
        for (int32_t facility : rises) append(newFacilityAction(actionType::raiseFacility, facility));
        sheet.setActions(head);
        sheet.setKeepActions(false);
        ASSERT_TRUE(sheet.save());
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    // The sheet's actions of the type as the saved file holds them.
    std::vector<int> savedActions(int type, int (*value)(const qvAction&))
    {
        std::vector<int> out;
        EXPECT_TRUE(store->saveTurnSheet());
        turnSheet sheet;
        EXPECT_TRUE(sheet.load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
        for (const qvAction* a = sheet.getActions(); a; a = a->next)
            if (a->getType() == type) out.push_back(value(*a));
        return out;
    }
    int countInSheet(int type) const
    {
        int n = 0;
        for (const qvAction* a = store->turnSheetActions; a; a = a->next) n += a->getType() == type;
        return n;
    }

    minne* store = nullptr;
};

// ---- Figures -------------------------------------------------------------------------------

TEST(financeFigures, percentagesMultiplyFirstAndZeroDenominatorsGiveZero)
{
    struct row {
        int64_t a, b, increase, utilisation;
    } rows[] = {
        {110, 100, 10, 110},
        {110, 0, 0, 0},
        {110, -5, 0, 0},
        {99, 100, -1, 99},
        // 30 million x 100 passes the int32 range.
        {30000000, 40000000, -25, 75},
    };
    for (const row& r : rows) {
        EXPECT_EQ(financeFigures::wageIncreasePercent(r.a, r.b), r.increase) << r.a << " / " << r.b;
        EXPECT_EQ(financeFigures::utilisationPercent(r.a, r.b), r.utilisation) << r.a << " / " << r.b;
    }
}

TEST(financeFigures, aBalanceGraphAboveTheInt32RangeKeepsItsValues)
{
    // Balances of 2.2 and 3 million thousands, in euro.
    lineGraph g;
    g.setBounds(50, 436, 806, 224);
    g.addPoint(1, int64_t(2200000) * 1000);
    g.addPoint(2, int64_t(3000000) * 1000);
    g.addPoint(3, -int64_t(2500000) * 1000);
    g.prepare(false);
    ASSERT_GT(g.getRowCount(), 2);
    EXPECT_GE(g.getRowValue(g.getRowCount()), int64_t(3000000) * 1000);
    EXPECT_LE(g.getRowValue(0), -int64_t(2500000) * 1000);
    const int high = g.valueToY(int64_t(3000000) * 1000), low = g.valueToY(-int64_t(2500000) * 1000);
    EXPECT_GT(high, 436);
    EXPECT_LT(low, 436 + 224 + 1);
    EXPECT_LT(high, low) << "the larger balance lies higher";
}

// ---- Overview and income and expenses ------------------------------------------------------

TEST_F(financePages, overviewWithoutSponsorLeadsToTheOffers)
{
    load("finance-overview", clubWithoutSponsor);
    auto* page = harness::openAs<gfkFinanceOverview>(pc::financeOverview);
    ASSERT_NE(page, nullptr);
    int64_t bill = 0, players = 0;
    for (const spiller* p = store->ownPlayers.get(); p; p = p->next, ++players) bill += p->getWage();
    EXPECT_EQ(page->getWageBill(), bill);
    EXPECT_EQ(page->getAverageWage(), players ? bill / players : 0);

    const teamDetails& details = *store->teamDetails;
    const int64_t profit = int64_t(details.getThisWeek().getTotalIncome()) - details.getThisWeek().getTotalExpenses();
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, store->ownClub->getName() + " Finances"), nullptr);
    EXPECT_NE(harness::findText(texts, "None"), nullptr);
    int notAvailable = 0;
    for (const auto& t : texts) notAvailable += t.text == "N/A";
    EXPECT_EQ(notAvailable, 4);
    EXPECT_NE(harness::findText(texts, thousands(store->ownClub->getBalance() - profit)), nullptr)
        << "balance last week is the balance less this week's profit";
    EXPECT_EQ(page->getBalanceGraph()->getColumnCount() > 0, true);
    shot("finances_overview_noSponsor");

    // The sponsor row leads to the club's offers, each a row of its company, and the waiting row.
    harness::click(430 + 300, 226);
    EXPECT_EQ(appState.pageCode, pc::sponsorOffers);
    const shirtSponsor* offers = details.getFinance().getSponsors();
    ASSERT_NE(offers, nullptr) << "a club without a sponsor has offers to take";
    int count = 0;
    for (const shirtSponsor* s = offers; s; s = static_cast<const shirtSponsor*>(s->next), ++count)
        EXPECT_TRUE(harness::showsText(getShirtSponsorName(s->getSponsorId()))) << s->getSponsorId();
    auto* offersPage = dynamic_cast<gfkSponsorOffers*>(appState.page);
    ASSERT_NE(offersPage, nullptr);
    EXPECT_EQ(offersPage->getRowCount(), count + 1);
    EXPECT_TRUE(harness::showsText("Wait for other offers"));
    shot("sponsorOffers_noSponsor");
}

TEST_F(financePages, overviewWithSponsorShowsItAndItsRowIsNoLink)
{
    load("finance-overview-sponsor", clubWithOffers);
    ASSERT_NE(harness::openAs<gfkFinanceOverview>(pc::financeOverview), nullptr);
    const shirtSponsor* current = store->teamDetails->getShirtSponsor();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(harness::showsText(current->getName()));
    EXPECT_TRUE(harness::showsText("End of season " + std::to_string(current->getExpirySeason())));
    EXPECT_FALSE(harness::showsText("N/A"));
    shot("finances_overview_sponsor");
    harness::click(430 + 300, 226);
    EXPECT_EQ(appState.pageCode, pc::financeOverview);

    EXPECT_TRUE(harness::clickText("Income and Expenses"));
    EXPECT_EQ(appState.pageCode, pc::financeIncomeExpenses);
    const incomeExpenses& week = store->teamDetails->getThisWeek();
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "TOTAL", 60, 350, 1), nullptr);
    const std::string income = thousands(week.getTotalIncome());
    const harness::shownText* total = nullptr;
    for (const auto& t : texts)
        if (t.text == income && t.pageY == 350) total = &t;
    EXPECT_NE(total, nullptr) << "this week's total income " << income;
    shot("finances_incomeExpenses");
}

// The balance history in the middle of a season: a column for each week, the weeks played with
// their balance and those still to come labelled with their week up to the season's last, the
// columns past it without a label (no week "0").
TEST(financeOverview, theBalanceGraphLabelsEveryWeekToTheSeasonsEnd)
{
    for (const char* world : {"tiny-1", "small-1"}) {
        SCOPED_TRACE(world);
        ASSERT_TRUE(harness::loadWorld(storeWorld::named(world)));
        const minne& store = *appState.store;
        auto* page = harness::openAs<gfkFinanceOverview>(pc::financeOverview);
        ASSERT_NE(page, nullptr);
        const gameInfo& info = *store.gameInfo;
        const balanceHistory* first = store.teamDetails->getFinance().getBalanceHistory();
        ASSERT_NE(first, nullptr);
        int played = 0;
        for (const qvBaseObject* e = first; e; e = e->next) ++played;
        ASSERT_LT(first->getPeriod() + played - 1, info.getWeeksPerSeason()) << "weeks of the season to come";
        // The column labels (font 8) under the graph's bottom (436 + 224), left to right; the
        // columns stand 20 apart from 62 into it.
        std::vector<harness::shownText> labels;
        for (const harness::shownText& t : harness::textsOfFrame())
            if (t.font == 8 && t.pageY == 436 + 224 + 15) labels.push_back(t);
        std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.pageX < b.pageX; });
        EXPECT_EQ(int(labels.size()), info.getWeeksPerSeason() - first->getPeriod() + 1);
        for (int n = 0; n < int(labels.size()); ++n) {
            EXPECT_EQ(labels[size_t(n)].text, std::to_string(first->getPeriod() + n));
            EXPECT_NEAR(labels[size_t(n)].pageX + measureText(labels[size_t(n)].text.c_str(), 8) / 2, 50 + 62 + 20 * n, 1)
                << labels[size_t(n)].text;
        }
        EXPECT_LT(50 + 62 + 20 * int(labels.size()), 50 + page->contentWidth) << "columns past the season's end";
        harness::saveScreenshot(std::string("finances_overview_balance_") + world);
        harness::installPage(nullptr, -1, true);
    }
}

// ---- Allocate finances ---------------------------------------------------------------------

TEST_F(financePages, aRiseNeedsTheFundsAndTheCostsAddUp)
{
    // The club's turn sheet already orders a rise of the training facilities (level 11).
    const std::vector<int32_t> training = {3};
    load("finance-allocate", clubWithOffers, &training);
    facility* youth = store->teamDetails->getFacilities().findByType(4);
    ASSERT_NE(youth, nullptr);
    ASSERT_EQ(youth->getWorkWeeks(), 0);
    youth->setLevel(0);
    auto* page = harness::openAs<gfkFinanceAllocate>(pc::financeAllocate);
    ASSERT_NE(page, nullptr);
    const int pendingCosts = facilityIncreaseCost(3, 11) / 1000;
    ASSERT_EQ(store->facilityCosts, pendingCosts);
    ASSERT_EQ(countInSheet(actionType::raiseFacility), 1);
    EXPECT_TRUE(harness::showsText("Build youth academy"));
    EXPECT_TRUE(harness::showsText("Increasing to level 4")) << "the stadium facilities' rise under way";
    EXPECT_TRUE(harness::showsText("Time remaining: 2 weeks"));
    EXPECT_TRUE(harness::showsText("Increasing to level 12")) << "the training facilities' pending rise";
    shot("finances_allocate");

    // Funds of 299 thousand against a cost of 300 000.
    store->committedFees += store->getAvailableFunds() - 299;
    const int youthButtonY = 128 + 80 * 4 + 30;
    harness::click(590, youthButtonY);
    EXPECT_TRUE(page->lacksFunds(4));
    EXPECT_EQ(countInSheet(actionType::raiseFacility), 1);
    EXPECT_TRUE(harness::showsText("Not enough funds to"));
    EXPECT_TRUE(harness::showsText("increase level"));
    shot("finances_allocate_noFunds");
    store->committedFees -= 1000;
    harness::click(590, youthButtonY);
    EXPECT_EQ(countInSheet(actionType::raiseFacility), 1) << "the row stays closed while the page lives";

    // Opened again the flags are gone; with 300 the rise is queued and the costs add up.
    harness::openAs<gfkFinanceOverview>(pc::financeOverview);
    page = harness::openAs<gfkFinanceAllocate>(pc::financeAllocate);
    EXPECT_FALSE(page->lacksFunds(4));
    store->committedFees += store->getAvailableFunds() - 300;
    store->gameInfo->markSubmitted();
    harness::click(590, youthButtonY);
    EXPECT_EQ(countInSheet(actionType::raiseFacility), 2);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_EQ(store->facilityCosts, pendingCosts + 300);
    EXPECT_EQ(store->getAvailableFunds(), 0);
    EXPECT_TRUE(harness::showsText(thousands(pendingCosts + 300)));
    EXPECT_TRUE(harness::showsText("Increasing to level 1"));

    // A rise of the stadium capacity as well; a press on a rise already pending does nothing.
    store->committedFees -= 500;
    harness::click(590, 128 + 80 * 1 + 30);
    harness::click(590, 128 + 80 * 4 + 30);
    EXPECT_EQ(store->facilityCosts, pendingCosts + 300 + 500);
    EXPECT_TRUE(harness::showsText("Inc. capacity to " + formatNumber(store->ownClub->getStadiumCapacity() + 500, true)));
    const auto saved = savedActions(actionType::raiseFacility, [](const qvAction& a) { return a.getFacility(); });
    EXPECT_EQ(saved, (std::vector<int>{3, 4, 1}));
    shot("finances_allocate_threeRises");
}

TEST_F(financePages, facilityTextsAtTheirLimits)
{
    // No rise ordered yet.
    const std::vector<int32_t> none;
    load("finance-limits", clubWithOffers, &none);
    facilities& all = store->teamDetails->getFacilities();
    all.findByType(1)->setLevel(120000);
    all.findByType(4)->setLevel(1);
    ASSERT_NE(harness::openAs<gfkFinanceAllocate>(pc::financeAllocate), nullptr);
    for (const char* text :
         {"Maximum capacity", "Not possible to increase capacity", "Close youth academy", "Decrease capacity to 119 500"})
        EXPECT_TRUE(harness::showsText(text)) << text;
    all.findByType(1)->setLevel(2000);
    all.findByType(4)->setLevel(20);
    for (const char* text : {"Minimum capacity", "Not possible to decrease capacity", "Maximum level",
                             "Not possible to increase level"})
        EXPECT_TRUE(harness::showsText(text)) << text;
    shot("finances_allocate_limits");
    // Presses on boxes at their limits queue nothing.
    const int lowered = countInSheet(actionType::lowerFacility), raised = countInSheet(actionType::raiseFacility);
    harness::click(200, 128 + 80 + 30);
    harness::click(590, 128 + 80 * 4 + 30);
    EXPECT_EQ(countInSheet(actionType::lowerFacility), lowered);
    EXPECT_EQ(countInSheet(actionType::raiseFacility), raised);
}

// ---- Sponsor offers ------------------------------------------------------------------------

TEST_F(financePages, aSponsorChoiceIsQueuedOnceAndShownAgain)
{
    // The world's turn sheet holds a choice naming no offer of the list: nothing is selected.
    load("finance-sponsor", clubWithOffers);
    auto sponsorChoices = [this] {
        return savedActions(actionType::acceptSponsorOffer, [](const qvAction& a) { return a.getValue16(); });
    };
    const std::vector<int> before = sponsorChoices();
    ASSERT_EQ(before.size(), 1u);
    auto* page = harness::openAs<gfkSponsorOffers>(pc::sponsorOffers);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getRowCount(), 3);
    EXPECT_EQ(page->getSelectedRow(), -1);
    shot("sponsorOffers");

    // OK without a choice goes back and queues nothing.
    EXPECT_TRUE(harness::clickText("OK"));
    EXPECT_NE(appState.pageCode, pc::sponsorOffers);
    EXPECT_EQ(sponsorChoices(), before);

    const shirtSponsor* second = static_cast<const shirtSponsor*>(store->teamDetails->getFinance().getSponsors()->next);
    ASSERT_NE(second, nullptr);
    page = harness::openAs<gfkSponsorOffers>(pc::sponsorOffers);
    ASSERT_TRUE(harness::clickText(getShirtSponsorName(second->getSponsorId())));
    EXPECT_EQ(page->getSelectedRow(), 1);
    shot("sponsorOffers_secondChosen");
    ASSERT_TRUE(harness::clickText("OK"));
    EXPECT_NE(appState.pageCode, pc::sponsorOffers);
    EXPECT_EQ(sponsorChoices(), std::vector<int>{second->getSponsorId()}) << "the new choice replaces the pending one";

    page = harness::openAs<gfkSponsorOffers>(pc::sponsorOffers);
    EXPECT_EQ(page->getSelectedRow(), 1);
    ASSERT_TRUE(harness::clickText("Wait for other offers"));
    ASSERT_TRUE(harness::clickText("OK"));
    EXPECT_EQ(sponsorChoices(), std::vector<int>{0});
    page = harness::openAs<gfkSponsorOffers>(pc::sponsorOffers);
    EXPECT_EQ(page->getSelectedRow(), 2);

    // Once the choice has gone to the server a new one is refused, and said so.
    for (qvAction* a = store->turnSheetActions; a; a = a->next) a->setSubmitted(true);
    harness::takeBoxes();
    ASSERT_TRUE(harness::clickText(getShirtSponsorName(second->getSponsorId())));
    ASSERT_TRUE(harness::clickText("OK"));
    EXPECT_EQ(appState.pageCode, pc::sponsorOffers);
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
    EXPECT_EQ(sponsorChoices(), std::vector<int>{0});
}

// ---- A newcomer between shirt sponsors -------------------------------------------------------

// The tiny game's newcomers, as the local server serves them: at its first club and at Isdal
// Sporting, neither with a shirt sponsor.
struct newcomerGame {
    const char* world;
    int32_t club;
    const char* shot;
};
const newcomerGame newcomerGames[] = {{"tiny-2-signup", 1, "newcomer_firstClub"},
                                      {"tiny-2-signup-2", 2, "newcomer_isdalSporting"}};

// What his home page tells him ("New sponsor offers available") leads to offers he can take; the one
// he takes is queued for his turn sheet, the alert is gone, and the finance overview shows no
// sponsor yet (the choice goes to the server with the sheet) and leads to his choice again.
class newcomersSponsor : public testing::Test {
protected:
    void TearDown() override { harness::logOut(); }
};

TEST_F(newcomersSponsor, theAlertLeadsToOffersAndTheOneTakenIsQueued)
{
    for (const newcomerGame& g : newcomerGames) {
        SCOPED_TRACE(g.world);
        const std::string folder = storeWorld::copyNamed(std::string("sponsor-") + g.world, g.world);
        ASSERT_TRUE(harness::logIn(folder, g.club));
        minne* store = appState.store;
        const financeDetails& finance = store->teamDetails->getFinance();
        ASSERT_FALSE(finance.hasSponsor()) << store->ownClub->getName() << " has a shirt sponsor";
        EXPECT_EQ(store->findTurnSheetAction(actionType::acceptSponsorOffer, -1, -1), nullptr)
            << "a newcomer has queued no sponsor yet";

        appState.pageCode = -1;
        harness::openPage(pc::home);
        shot(std::string(g.shot) + "_home");
        ASSERT_TRUE(harness::clickText("New sponsor offers available"));
        ASSERT_EQ(appState.pageCode, pc::sponsorOffers);
        const shirtSponsor* first = finance.getSponsors();
        ASSERT_NE(first, nullptr) << "the alert leads to no offer";
        for (const shirtSponsor* s = first; s; s = static_cast<const shirtSponsor*>(s->next)) {
            EXPECT_TRUE(harness::showsText(getShirtSponsorName(s->getSponsorId()))) << s->getSponsorId();
            EXPECT_TRUE(harness::showsText("End of season " + std::to_string(s->getExpirySeason())));
            EXPECT_GE(s->getExpirySeason(), store->gameInfo->getSeason());
        }
        shot(std::string(g.shot) + "_sponsorOffers");
        ASSERT_TRUE(harness::clickText(getShirtSponsorName(first->getSponsorId())));
        ASSERT_TRUE(harness::clickText("OK"));
        EXPECT_NE(appState.pageCode, pc::sponsorOffers);
        const qvAction* taken = store->findTurnSheetAction(actionType::acceptSponsorOffer, -1, -1);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->getValue16(), first->getSponsorId());

        appState.pageCode = -1;
        harness::openPage(pc::home);
        EXPECT_FALSE(harness::showsText("New sponsor offers available"));
        ASSERT_NE(harness::openAs<gfkFinanceOverview>(pc::financeOverview), nullptr);
        EXPECT_TRUE(harness::showsText("None"));
        shot(std::string(g.shot) + "_financeOverview");
        harness::click(430 + 300, 226);
        auto* offers = dynamic_cast<gfkSponsorOffers*>(appState.page);
        ASSERT_NE(offers, nullptr);
        EXPECT_EQ(offers->getSelectedRow(), 0);
        harness::logOut();
    }
}

TEST_F(financePages, withoutOffersTheClubCanOnlyWaitForOthers)
{
    const std::string folder = storeWorld::copy("finance-no-offers", "tiny", 1);
    ASSERT_FALSE(folder.empty());
    writeDetailsWithoutOffers(folder, clubWithoutSponsor);
    ASSERT_TRUE(harness::loadWorld(folder, clubWithoutSponsor));
    store = appState.store;
    harness::takeBoxes();
    ASSERT_NE(harness::openAs<gfkFinanceOverview>(pc::financeOverview), nullptr);
    harness::click(430 + 300, 226);
    auto* page = dynamic_cast<gfkSponsorOffers*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRowCount(), 1);
    EXPECT_TRUE(harness::showsText("Wait for other offers"));
    shot("sponsorOffers_none");
    ASSERT_TRUE(harness::clickText("Wait for other offers"));
    ASSERT_TRUE(harness::clickText("OK"));
    EXPECT_EQ(appState.pageCode, pc::financeOverview);
    EXPECT_EQ(savedActions(actionType::acceptSponsorOffer, [](const qvAction& a) { return a.getValue16(); }),
              std::vector<int>{0});
}

}  // namespace
