// The scouting overview, the scouts for hire and the hire and release dialog used as a manager
// would on a generated world: hiring into a vacant slot, editing, replacing and withdrawing the
// offer, the wage the scout asks for and the board's limit, the editors' arrows per digit,
// releasing and cancelling a release, and an action the server already has refused with a
// message. Each queued action is read back from the saved turn sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/formatting.h"
#include "gfx/displayBox.h"
#include "gfx/numberEditor.h"
#include "model/recordReader.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "screens/squad/gfkScouting.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

void shot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

class scoutingPages : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = storeWorld::copy("scouting", "tiny", 1);
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(harness::loadWorld(folder, 1));
        store = appState.store;
        harness::takeBoxes();
    }
    void TearDown() override { harness::installPage(nullptr, -1, true); }

    gfkScoutOverview* overview()
    {
        appState.pageCode = -1;
        harness::openPage(pc::scoutOverview);
        EXPECT_EQ(appState.pageCode, pc::scoutOverview);
        return dynamic_cast<gfkScoutOverview*>(appState.page);
    }
    // A frame first: a page the router has just built has no size until it is drawn.
    void pressSlotButton(int slot)
    {
        harness::frame();
        harness::click(752 + 48, 141 + 20 * (slot - 1) + 8);
    }
    // A slot without a scout and without an offer.
    int vacantSlot() const
    {
        for (int s = 1; s <= 5; ++s)
            if (!store->teamDetails->findStaffBySlot(s) && !store->findTurnSheetAction(actionType::hireScout, s, -1))
                return s;
        return -1;
    }
    std::vector<const qvAction*> saved(int type)
    {
        std::vector<const qvAction*> out;
        EXPECT_TRUE(store->saveTurnSheet());
        sheet = std::make_unique<turnSheet>();
        EXPECT_TRUE(sheet->load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
        for (const qvAction* a = sheet->getActions(); a; a = a->next)
            if (a->getType() == type) out.push_back(a);
        return out;
    }
    // Clicks the middle of the dialog's caption band at x.
    void pressDialogBand(int x, bool hire)
    {
        harness::frame();
        harness::click(x, (hire ? 388 : 217) - 15);
    }

    minne* store = nullptr;
    std::unique_ptr<turnSheet> sheet;
};

TEST_F(scoutingPages, anOfferIsMadeEditedAndWithdrawn)
{
    gfkScoutOverview* page = overview();
    ASSERT_NE(page, nullptr);
    const int slot = vacantSlot();
    ASSERT_GT(slot, 0) << "the world leaves a slot vacant";
    EXPECT_EQ(page->buttonCaption(slot), "Hire Scout");
    EXPECT_TRUE(harness::showsText("Vacant scout position"));
    shot("scouting_overview");

    pressSlotButton(slot);
    ASSERT_EQ(appState.pageCode, pc::scoutHireFirst + slot - 1);
    auto* hiring = dynamic_cast<gfkScoutHire*>(appState.page);
    ASSERT_NE(hiring, nullptr);
    ASSERT_GE(hiring->getRows().size(), 3u);
    auto ages = [&] {
        std::vector<int> out;
        for (const staff* s : hiring->getRows()) out.push_back(s->getAge());
        return out;
    };
    ASSERT_TRUE(harness::clickText("AGE"));
    const std::vector<int> once = ages();
    ASSERT_TRUE(harness::clickText("AGE"));
    EXPECT_EQ(ages(), std::vector<int>(once.rbegin(), once.rend()));
    shot("scouting_hireList");

    const staff* chosen = hiring->getRows().front();
    const int chosenId = chosen->getId();
    ASSERT_TRUE(harness::clickText(chosen->getFullName()));
    ASSERT_EQ(appState.pageCode, pc::hireScout);
    auto* dialog = dynamic_cast<gfkStaffAction*>(appState.page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->hasExistingOffer());
    EXPECT_EQ(dialog->getWage(), chosen->getWageDemand() / 10) << "the demand in tens, truncated";
    EXPECT_EQ(dialog->getFee(), 0);
    EXPECT_TRUE(harness::showsText(chosen->getFullName() + " is currently without a club"));
    shot("scouting_hireDialog");

    // Above the board's limit the wage is cut down and the limit explained.
    dialog->wageEditor()->setMaximum(350);
    dialog->wageEditor()->value = 500;
    EXPECT_TRUE(harness::showsText("Maximum wages allowed by the"));
    EXPECT_TRUE(harness::showsText("board is 3 500 euro"));
    EXPECT_EQ(dialog->getWage(), 350);
    shot("scouting_hireDialog_wageLimit");

    pressDialogBand(120, true);   // Make Offer
    ASSERT_EQ(appState.pageCode, pc::scoutOverview);
    auto offers = saved(actionType::hireScout);
    auto mine = std::count_if(offers.begin(), offers.end(), [&](const qvAction* a) {
        return a->getScoutId() == chosenId && a->getScoutSlot() == slot && a->getContractWage(0) == 350;
    });
    EXPECT_EQ(mine, 1);
    page = dynamic_cast<gfkScoutOverview*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->buttonCaption(slot), "Edit Offer");
    EXPECT_TRUE(harness::showsText("Offered contract to " + chosen->getFullName()));

    // Edit: the dialog opens with the offer; a changed offer replaces it.
    pressSlotButton(slot);
    ASSERT_EQ(appState.pageCode, pc::hireScout);
    dialog = dynamic_cast<gfkStaffAction*>(appState.page);
    ASSERT_TRUE(dialog && dialog->hasExistingOffer());
    EXPECT_EQ(dialog->getWage(), 350);
    shot("scouting_editOffer");
    dialog->wageEditor()->value = 300;
    pressDialogBand(120, true);   // Change Offer
    ASSERT_EQ(appState.pageCode, pc::scoutOverview);
    offers = saved(actionType::hireScout);
    std::vector<int> wages;
    for (const qvAction* a : offers)
        if (a->getScoutId() == chosenId) wages.push_back(a->getContractWage(0));
    EXPECT_EQ(wages, std::vector<int>{300});

    // Withdraw: the slot is vacant again.
    pressSlotButton(slot);
    ASSERT_EQ(appState.pageCode, pc::hireScout);
    harness::frame();
    const int W = appState.page->contentWidth;
    pressDialogBand(W - 150, true);
    ASSERT_EQ(appState.pageCode, pc::scoutOverview);
    EXPECT_EQ(store->findTurnSheetAction(actionType::hireScout, -1, chosenId), nullptr);
    page = dynamic_cast<gfkScoutOverview*>(appState.page);
    EXPECT_EQ(page->buttonCaption(slot), "Hire Scout");
}

// Before the first update there is no list of scouts to hire: the page says how to get one, in a
// line that ends inside the page.
TEST_F(scoutingPages, withoutTheScoutsListTheHiringPageAsksForAnUpdate)
{
    store->staff.reset();
    const int slot = vacantSlot();
    ASSERT_GT(slot, 0);
    harness::openPage(pc::scoutHireFirst + slot - 1);
    auto* hiring = dynamic_cast<gfkScoutHire*>(appState.page);
    ASSERT_NE(hiring, nullptr);
    EXPECT_TRUE(hiring->getRows().empty());
    const std::string text =
        "You need to update your data to be able to see available scouts. Please select update in the main menu.";
    const auto texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, text, 82, 200), nullptr);
    EXPECT_EQ(harness::textsPastRight(texts, 0, float(hiring->width)), std::vector<std::string>{});
    shot("scouting_hireList_noStaff");
}

TEST_F(scoutingPages, theContractEditorsStepEachDigitWithItsOwnArrows)
{
    overview();
    const int slot = vacantSlot();
    ASSERT_GT(slot, 0);
    pressSlotButton(slot);
    auto* hiring = dynamic_cast<gfkScoutHire*>(appState.page);
    ASSERT_TRUE(hiring && !hiring->getRows().empty());
    ASSERT_TRUE(harness::clickText(hiring->getRows().front()->getFullName()));
    auto* dialog = dynamic_cast<gfkStaffAction*>(appState.page);
    ASSERT_NE(dialog, nullptr);
    numberEditor& wage = *dialog->wageEditor();
    numberEditor& fee = *dialog->feeEditor();
    wage.setMaximum(99999);
    fee.setMaximum(999);
    wage.value = 47;
    fee.value = 0;
    harness::frame();
    // Both editors stand at x 195; an arrow is as wide as its digit's box, 6 pixels clear of it.
    auto arrow = [](const numberEditor& e, int cell, bool up) {
        const int boxTop = e.getY() + numberEditor::largeBoxDrop;
        harness::click(195 + e.getDigitsWidth(cell) + 2 + 7, up ? boxTop - 6 : boxTop + 20 + 6);
    };
    struct step {
        numberEditor* editor;
        int cell;   // from the left; the wage has 8 digits to edit, the fee 6
        bool up;
        int value;
    } steps[] = {
        {&wage, 7, true, 48},   {&wage, 6, true, 58},   {&wage, 6, false, 48}, {&wage, 4, true, 1048},
        {&fee, 5, true, 1},     {&fee, 3, true, 101},   {&fee, 4, false, 91},
        {&fee, 2, false, 0},    // a step larger than the value stops at 0
        {&fee, 3, true, 100},   {&fee, 2, true, 999},   // the board's limit holds
    };
    for (const step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.editor == &wage ? "wage" : "fee") << " cell " << s.cell
                                        << (s.up ? " up" : " down"));
        arrow(*s.editor, s.cell, s.up);
        EXPECT_EQ(s.editor->value, s.value);
    }
    EXPECT_TRUE(harness::showsText("Maximum signing on fee allowed "));
    // The arrow under the mouse lights.
    auto level = [](const harness::rgba& p) { return p.r + p.g + p.b; };
    const int ax = 195 + fee.getDigitsWidth(1) + 2 + 3, ay = fee.getY() + numberEditor::largeBoxDrop - 4;
    harness::mouseMove(700, 600);
    harness::frame();
    const int dark = level(harness::pagePixel(ax, ay));
    harness::mouseMove(ax + 4, ay);
    harness::frame();
    EXPECT_GT(level(harness::pagePixel(ax, ay)), dark);
    shot("scouting_hireDialog_digitArrows");
}

TEST_F(scoutingPages, aReleaseIsConfirmedAndCancelled)
{
    gfkScoutOverview* page = overview();
    ASSERT_NE(page, nullptr);
    int slot = -1;
    for (int s = 1; s <= 5 && slot < 0; ++s)
        if (store->teamDetails->findStaffBySlot(s) && !store->findTurnSheetAction(actionType::releaseScout, s, -1))
            slot = s;
    ASSERT_GT(slot, 0);
    const staff* scout = store->teamDetails->findStaffBySlot(slot);
    EXPECT_EQ(page->buttonCaption(slot), "Release");
    pressSlotButton(slot);
    ASSERT_EQ(appState.pageCode, pc::releaseScout);
    EXPECT_TRUE(harness::showsText("Are you sure you want to release " + scout->getFullName() + "?"));
    shot("scouting_releaseDialog");
    pressDialogBand(120, false);
    ASSERT_EQ(appState.pageCode, pc::scoutOverview);
    const auto releases = saved(actionType::releaseScout);
    EXPECT_EQ(std::count_if(releases.begin(), releases.end(),
                            [&](const qvAction* a) { return a->getScoutId() == scout->getId() && a->getScoutSlot() == slot; }),
              1);
    page = dynamic_cast<gfkScoutOverview*>(appState.page);
    EXPECT_EQ(page->buttonCaption(slot), "Cancel Release");
    shot("scouting_overview_releasePending");

    store->gameInfo->markSubmitted();
    pressSlotButton(slot);
    EXPECT_EQ(appState.pageCode, pc::scoutOverview);
    EXPECT_EQ(store->findTurnSheetAction(actionType::releaseScout, slot, -1), nullptr);
    EXPECT_EQ(page->buttonCaption(slot), "Release");
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges()) << "a cancelled release is a change to submit";
}

TEST_F(scoutingPages, anOfferTheServerAlreadyHasRefusesANewOneWithAMessage)
{
    const int slot = vacantSlot();
    ASSERT_GT(slot, 0);
    ASSERT_NE(overview(), nullptr);
    pressSlotButton(slot);
    auto* hiring = dynamic_cast<gfkScoutHire*>(appState.page);
    ASSERT_NE(hiring, nullptr);
    const staff* chosen = hiring->getRows().front();
    const int chosenId = chosen->getId();
    ASSERT_TRUE(harness::clickText(chosen->getFullName()));
    pressDialogBand(120, true);
    ASSERT_EQ(appState.pageCode, pc::scoutOverview);
    qvAction* sent = store->findTurnSheetAction(actionType::hireScout, slot, chosenId);
    ASSERT_NE(sent, nullptr);
    sent->setSubmitted(true);

    // The same scout offered again from the list of another slot.
    harness::openPage(pc::scoutHireFirst + (slot == 5 ? 0 : slot));
    hiring = dynamic_cast<gfkScoutHire*>(appState.page);
    ASSERT_NE(hiring, nullptr);
    ASSERT_TRUE(harness::clickText(chosen->getFullName()));
    ASSERT_EQ(appState.pageCode, pc::hireScout);
    harness::takeBoxes();
    pressDialogBand(120, true);
    EXPECT_EQ(appState.pageCode, pc::hireScout);
    EXPECT_EQ(harness::takeBoxes().size(), 1u);
    int count = 0;
    for (const qvAction* a = store->turnSheetActions; a; a = a->next)
        count += a->getType() == actionType::hireScout && a->getScoutId() == chosenId;
    EXPECT_EQ(count, 1);
}

// The recommended players are the page's own: sorted by a title (which re-links them) and left,
// every one of them is freed (the sanitizer build's leak check sees one that is not), and a sort
// keeps every row.
TEST_F(scoutingPages, theRecommendedPlayersSortedAndLeftAreAllFreed)
{
    int slot = -1;
    for (int s = 1; s <= 5 && slot < 0; ++s) {
        const staff* scout = store->teamDetails->findStaffBySlot(s);
        if (scout && scout->getSearchResults() && scout->getSearchResults()->next) slot = s;
    }
    ASSERT_GT(slot, 0) << "the world gives a scout with two recommendations or more";
    ASSERT_NE(overview(), nullptr);
    harness::openPage(pc::scoutOverview + slot);
    ASSERT_NE(dynamic_cast<gfkScoutResult*>(appState.page), nullptr);
    harness::frame();
    const size_t before = harness::textsOfFrame().size();
    ASSERT_TRUE(harness::clickText("AGE"));
    harness::frame();
    EXPECT_EQ(harness::textsOfFrame().size(), before) << "every recommended player still has his row";
    harness::openPage(pc::scoutOverview);
}

TEST_F(scoutingPages, anAssignmentIsQueuedInItsPackedFormAndCancelRestoresTheTicks)
{
    int slot = -1;
    for (int s = 1; s <= 5 && slot < 0; ++s)
        if (store->teamDetails->findStaffBySlot(s) && !store->getScoutAssignmentText(s)) slot = s;
    ASSERT_GT(slot, 0) << "the world gives a scout without an assignment";
    ASSERT_NE(overview(), nullptr);
    harness::openPage(pc::scoutOverview + slot);
    auto* page = dynamic_cast<gfkScoutResult*>(appState.page);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(harness::showsText("Idle"));
    shot("scouting_scoutPage");
    ASSERT_TRUE(harness::clickText("New Assignment"));
    ASSERT_TRUE(page->isFormOpen());
    for (const char* row : {"Africa", "Goalkeeper", "<20", "Reflexes"}) ASSERT_TRUE(harness::clickText(row)) << row;
    shot("scouting_assignmentForm");
    auto confirmAssignment = [&] {
        harness::frame();
        harness::click(300, 667);
    };
    confirmAssignment();
    EXPECT_FALSE(page->isFormOpen());
    EXPECT_TRUE(harness::showsText("Searching"));
    EXPECT_TRUE(harness::showsText("Africa"));

    // A second confirmation replaces the first.
    ASSERT_TRUE(harness::clickText("New Assignment"));
    confirmAssignment();
    const auto orders = saved(actionType::assignScout);
    const qvAction* order = nullptr;
    int count = 0;
    for (const qvAction* a : orders)
        if (a->getScoutSlot() == slot) order = a, ++count;
    ASSERT_EQ(count, 1);
    ASSERT_TRUE(order->getScoutAct() && order->getScoutAct()->getAssignment());
    std::vector<uint8_t> bytes;
    recordWriter out(bytes);
    ASSERT_TRUE(order->getScoutAct()->getAssignment()->write(out));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{5, 0x01, 0x01, 0x00, 0x00, 0x04, 0x00}));

    // Cancel puts back the ticks of the queued assignment.
    ASSERT_TRUE(harness::clickText("New Assignment"));
    ASSERT_TRUE(harness::clickText("Attacker"));
    EXPECT_TRUE(page->options(gfkScoutResult::positionList)->isKeyChecked(3));
    harness::frame();
    harness::click(appState.page->contentWidth, 667);
    EXPECT_FALSE(page->isFormOpen());
    EXPECT_FALSE(page->options(gfkScoutResult::positionList)->isKeyChecked(3));
    EXPECT_TRUE(page->options(gfkScoutResult::positionList)->isKeyChecked(0));
    shot("scouting_scoutPage_searching");
}

// The form's first region is the club's own nation, and a manager who confirms the form untouched
// sends his scout there: both the scout's page and the overview name the country he went to.
TEST_F(scoutingPages, aScoutSentToTheClubsOwnNationIsShownGoingThere)
{
    int slot = -1;
    for (int s = 1; s <= 5 && slot < 0; ++s)
        if (store->teamDetails->findStaffBySlot(s) && !store->getScoutAssignmentText(s)) slot = s;
    ASSERT_GT(slot, 0) << "the world gives a scout without an assignment";
    const std::string country = nationText(store->ownClub->getLeagueId(), 1);
    ASSERT_FALSE(country.empty());
    ASSERT_NE(overview(), nullptr);
    harness::openPage(pc::scoutOverview + slot);
    ASSERT_TRUE(harness::clickText("New Assignment"));
    harness::frame();
    harness::click(300, 667);
    ASSERT_EQ(store->getScoutAssignmentText(slot)->getRegion(), 0);

    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* label = harness::findText(texts, "Assignment:");
    ASSERT_NE(label, nullptr);
    const bool named = std::any_of(texts.begin(), texts.end(), [&](const harness::shownText& t) {
        return t.text == country && t.pageY == label->pageY && t.pageX > label->pageX;
    });
    EXPECT_TRUE(named) << "\"Assignment:\" followed by " << country;
    shot("scouting_scoutPage_ownNation");

    ASSERT_NE(overview(), nullptr);
    texts = harness::textsOfFrame();
    const harness::shownText* row = harness::findText(texts, "Scout " + std::to_string(slot));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const harness::shownText& t) {
        return t.text == country && t.pageY == row->pageY;
    })) << "the overview's ASSIGNMENT column names " << country;
    shot("scouting_overview_ownNation");
}

// The run command's games as their managers see them: the demo account's (the world as generated)
// and newcomers' at Kelyor United in the first game and at Isdal Sporting in the second, as served. The page of every scout sent
// somewhere shows where, and recommends the men he found there, every one of them by name.
struct scoutedGame {
    const char* world;   // the build's world folder
    int32_t club;        // the account's club
    const char* shot;    // the screenshots' prefix
};

class scoutPage : public testing::TestWithParam<scoutedGame> {};

TEST_P(scoutPage, aScoutSentSomewhereShowsWhereAndWhomHeFound)
{
    const scoutedGame& game = GetParam();
    ASSERT_TRUE(harness::logIn(storeWorld::copyNamed(std::string("scout-page-") + game.shot, game.world), game.club));
    minne* store = appState.store;
    std::map<int32_t, std::string> names;   // every man of the players file by id
    readRecordsFiltered<spiller>(
        store->gameInfo->getPlayerFilePath(), [](spiller& p, recordReader& in) { return p.read(in); },
        [&](spiller* p) {
            names[p->getId()] = p->getFullName();
            delete p;
            return true;
        });
    int sent = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const staff* scout = store->teamDetails->findStaffBySlot(slot);
        if (!scout || !scout->getAssignment()) continue;
        ++sent;
        appState.pageCode = -1;
        harness::openPage(pc::scoutOverview + slot);
        ASSERT_NE(dynamic_cast<gfkScoutResult*>(appState.page), nullptr);
        harness::frame();
        // An order of this week's turn sheet stands in for the one the scout is on.
        const int32_t region = store->getScoutAssignmentText(slot)->getRegion();
        EXPECT_TRUE(harness::showsText(region ? regionName(region) : nationText(store->ownClub->getLeagueId(), 1)))
            << "scout " << slot;
        EXPECT_TRUE(harness::showsText("Searching"));
        for (const qvScoutSearchResult* r = scout->getSearchResults(); r;
             r = static_cast<const qvScoutSearchResult*>(r->next)) {
            ASSERT_TRUE(names.count(r->getPlayerId())) << "a man found is in the players file";
            EXPECT_TRUE(harness::showsText(names[r->getPlayerId()])) << names[r->getPlayerId()];
        }
        shot(std::string("scouting_scoutPage_") + game.shot + "_slot" + std::to_string(slot));
    }
    EXPECT_GT(sent, 0) << "the game gives the club a scout sent somewhere";
    harness::logOut();
}

INSTANTIATE_TEST_SUITE_P(runCommandsGames, scoutPage,
                         testing::Values(scoutedGame{"small-1", 1, "demoGame"},
                                         scoutedGame{"small-1-signup-41", 41, "kelyorUnited"},
                                         scoutedGame{"tiny-2-signup-2", 2, "isdalSporting"}),
                         [](const testing::TestParamInfo<scoutedGame>& info) { return std::string(info.param.shot); });

}  // namespace
