// The line-up tables of the week: built from the club's turn sheet at load, written back into it.
#include <gtest/gtest.h>

#include <string>

#include "store/minne.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/turnSheet.h"
#include "harness/storeWorld.h"

namespace {

// Each test works on its own copy of the generated world, named after the test, so turn sheets one
// test saves never reach another; the store is loaded as club 1.
class lineupStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = storeWorld::copy("lineup-" + test);
        ASSERT_FALSE(folder.empty());
        store.loadGame(1, folder);
        ASSERT_NE(store.ownClub, nullptr);
        // The tests address rows 0 and 1 of the per-match tables, so at least two match sheets are
        // required.
        ASSERT_GE(store.sheetCount, 2) << "the generated club plays more than once this week";
    }
    // Where saveTurnSheet writes, and where the tests read the sheet back through a separate
    // turnSheet.
    std::string sheetPath() const { return store.gameInfo->buildTurnSheetPath(1); }

    std::string folder;
    minne store;
};

// Reads the sheet from disk on its own and checks that every line-up entry, penalty rank and
// substitution landed in the store's per-match tables.
TEST_F(lineupStore, tablesComeFromTheSheetWithoutUnavailablePlayers)
{
    turnSheet sheet;
    ASSERT_TRUE(sheet.load(sheetPath()));
    ASSERT_EQ(sheet.countMatchSheets(), store.sheetCount);
    int32_t emptied = 0, kept = 0;
    for (int32_t row = 0; row < store.sheetCount; ++row) {
        const matchTurnSheet* m = sheet.getMatchSheet(row);
        for (const lineup* l = m->getLineups(); l; l = l->nextEntry()) {
            const spiller* p = store.findOwnPlayer(l->getPlayerId());
            ASSERT_NE(p, nullptr);
            const bool available = p->isAvailable(row);
            // The tables are indexed by slot minus one. A player marked unavailable for that match
            // keeps a 0 in his slot, although the sheet still names him.
            EXPECT_EQ(store.lineupIds[row][l->getSlot() - 1], available ? l->getPlayerId() : 0);
            ++(available ? kept : emptied);
            // Only substitute slots, 12 and up, are compared with the sheet's positions; slot 1 is
            // checked after the loop.
            if (l->getSlot() >= 12) {
                EXPECT_EQ(store.lineupPositions[row][l->getSlot() - 1], l->getPosition());
            }
            // Penalty ranks 1 to 16 map to lineupNumbers index rank minus one; higher ranks are
            // not compared.
            if (l->getPenaltyRank() <= 16) {
                EXPECT_EQ(store.lineupNumbers[row][l->getPenaltyRank() - 1], l->getPlayerId());
            }
        }
        int32_t substitutions = 0;
        for (const substTactics* s = m->getSubstitutions(); s; s = s->nextSubstitution(), ++substitutions) {
            // Substitute slots 12 to 16 give table indices 0 to 4.
            const int32_t i = s->getSubstituteSlot() - 12;
            int32_t minute, kind;
            // The sheet keeps minute and kind together in one trigger value; the store's tables
            // hold them apart.
            splitSubstitutionTrigger(s->getTrigger(), minute, kind);
            EXPECT_EQ(store.subReplaced[row][i], s->getReplacedSlot() - 1);
            EXPECT_EQ(store.subMinute[row][i], minute);
            EXPECT_EQ(store.subCondition[row][i], kind);
        }
        int32_t planned = 0;
        // 99 in subReplaced marks an unused row, so the other rows must match the sheet's
        // substitutions in number, with none lost and none added.
        for (int32_t i = 0; i < 5; ++i) planned += store.subReplaced[row][i] != 99 ? 1 : 0;
        EXPECT_EQ(planned, substitutions);
        EXPECT_EQ(store.lineupPositions[row][0], 1) << "slot 1 is the goalkeeper's";
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(emptied, 0) << "the squad's injured player stands in the saved sheet";
    // getTactics returns the address of the tactics inside the store's own sheet, and nullptr for
    // a row past the last match.
    EXPECT_EQ(store.getTactics(0), &store.turnSheet->getMatchSheet(0)->getTactics());
    EXPECT_EQ(store.getTactics(store.sheetCount), nullptr);
    EXPECT_NE(store.getTrainingSchedule(), nullptr);
}

TEST_F(lineupStore, savedAndLoadedAgainTheTablesStayAndTriggersAreCoded)
{
    // Index 0 is slot 12 replacing zero-based slot 4 at minute 60, kind 1; index 2 is slot 14
    // replacing slot 2 at minute 75. Index 1 has replaced slot 99, so it is skipped even though
    // its minute of 70 is set.
    store.subReplaced[0] = {4, 99, 2, 99, 99};
    store.subMinute[0] = {60, 70, 75, -99, -99};
    store.subCondition[0] = {1, 0, 0, 0, 0};
    // Row 1's formation changes before the save, so the reload below also covers changed
    // positions.
    store.setLineupFormation(5, 1);
    ASSERT_TRUE(store.saveTurnSheet());

    turnSheet sheet;
    ASSERT_TRUE(sheet.load(sheetPath()));
    const substTactics* first = sheet.getMatchSheet(0)->getSubstitutions();
    ASSERT_NE(first, nullptr);
    // 26012 and 275 are the codes the sheet holds for the two triggers. The replaced slot is
    // written one-based, so 4 becomes 5.
    EXPECT_EQ(first->getTrigger(), 26012);
    EXPECT_EQ(first->getSubstituteSlot(), 12);
    EXPECT_EQ(first->getReplacedSlot(), 5);
    ASSERT_NE(first->nextSubstitution(), nullptr);
    EXPECT_EQ(first->nextSubstitution()->getTrigger(), 275);
    EXPECT_EQ(first->nextSubstitution()->getSubstituteSlot(), 14);
    EXPECT_EQ(first->nextSubstitution()->nextSubstitution(), nullptr) << "a row without a replaced slot is none";

    // A second store loads the saved folder from scratch and must rebuild the same tables.
    minne again;
    again.loadGame(1, folder);
    ASSERT_EQ(again.sheetCount, store.sheetCount);
    for (int32_t row = 0; row < store.sheetCount; ++row) {
        EXPECT_EQ(again.lineupIds[row], store.lineupIds[row]) << row;
        // Zero-based slots 11 to 15 are the substitute slots.
        for (int32_t s = 11; s < 16; ++s) EXPECT_EQ(again.lineupPositions[row][s], store.lineupPositions[row][s]);
        // Penalty numbers are compared only for players who stand in the line-up and hold a
        // number.
        for (int32_t s = 0; s < 16; ++s)
            if (int32_t player = store.lineupIds[row][s]) {
                int32_t n = 0;
                while (n < 16 && store.lineupNumbers[row][n] != player) ++n;
                if (n < 16) {
                    EXPECT_EQ(again.lineupNumbers[row][n], player);
                }
            }
    }
    EXPECT_EQ(again.subMinute[0][0], 60);
    EXPECT_EQ(again.subCondition[0][0], 1);
    EXPECT_EQ(again.subReplaced[0][0], 4);
    EXPECT_EQ(again.subMinute[0][2], 75);
    EXPECT_EQ(again.subCondition[0][2], 0);
    EXPECT_EQ(again.subReplaced[0][1], 99);
    // Saving must neither drop nor add actions.
    EXPECT_EQ(countActions(again.turnSheetActions), countActions(store.turnSheetActions));
}

TEST_F(lineupStore, aCopiedPlanStaysDisabled)
{
    // The first match's plan: an active minute, one already disabled (copied itself), none.
    store.subReplaced[0] = {4, 3, 2, 99, 99};
    // Index 0 is active at minute 70, index 1 is already disabled at -60, and index 2 has minute
    // -99 with replaced slot 2.
    store.subMinute[0] = {70, -60, -99, -99, -99};
    store.subCondition[0] = {3, 0, 0, 0, 0};
    // With match 1's orders cleared, reading it with the final argument true takes row 0's plan.
    // The active 70 becomes -70, negative minutes stay as they are, and the replaced slots are
    // copied unchanged.
    store.turnSheet->clearMatchOrders(1);
    store.readSheetSubstitutions(store.turnSheet.get(), 1, true);
    const minne::substituteRow expected = {-70, -60, -99, -99, -99};
    EXPECT_EQ(store.subMinute[1], expected);
    EXPECT_EQ(store.subReplaced[1], store.subReplaced[0]);
    ASSERT_TRUE(store.saveTurnSheet());
    turnSheet sheet;
    ASSERT_TRUE(sheet.load(sheetPath()));
    // Every copied minute is negative, so the saved match 1 carries no substitution.
    EXPECT_EQ(sheet.getMatchSheet(1)->getSubstitutions(), nullptr) << "a disabled minute plays no substitution";
}

TEST_F(lineupStore, formationCodesAndSlotOperations)
{
    // These are the positions of slots 1 to 11 for formations 1 to 9; slot 1 holds 1 in each.
    const int32_t expected[9][11] = {
        {1, 3, 3, 3, 14, 13, 13, 13, 12, 23, 23}, {1, 3, 3, 3, 14, 13, 13, 12, 23, 23, 23},
        {1, 3, 3, 3, 13, 13, 13, 24, 23, 23, 22}, {1, 4, 3, 3, 2, 14, 13, 13, 13, 12, 23},
        {1, 4, 3, 3, 2, 14, 13, 13, 12, 23, 23},  {1, 4, 3, 3, 2, 13, 13, 13, 23, 23, 23},
        {1, 4, 3, 3, 2, 13, 13, 24, 23, 23, 22},  {1, 4, 3, 3, 3, 2, 14, 13, 13, 12, 23},
        {1, 4, 3, 3, 3, 2, 13, 13, 13, 23, 23},
    };
    for (int32_t formation = 1; formation <= 9; ++formation) {
        // The 77 in slot 12 shows whether setting a formation writes beyond the eleven starters.
        store.lineupPositions[0][11] = 77;
        store.setLineupFormation(formation, 0);
        for (int32_t s = 0; s < 11; ++s)
            EXPECT_EQ(store.lineupPositions[0][s], expected[formation - 1][s]) << formation;
        EXPECT_EQ(store.lineupPositions[0][11], 77) << "the substitutes keep theirs";
    }
    // Formation 0 falls back to the positions of formation 5.
    store.setLineupFormation(0, 0);
    for (int32_t s = 0; s < 11; ++s) EXPECT_EQ(store.lineupPositions[0][s], expected[4][s]) << "an unknown formation";
    // Row sheetCount lies past the last match, and the call must return without writing.
    store.setLineupFormation(5, store.sheetCount);   // no such row: nothing happens

    // The slot operations act on the row that selectedSheet names. With -1 no row is selected and
    // the search gives -1.
    store.selectedSheet = 1;
    store.lineupIds[1].fill(0);
    store.lineupIds[1][3] = 1234;
    store.lineupIds[1][13] = 1234;
    // With the id in zero-based slots 3 and 13, the search gives 3.
    EXPECT_EQ(store.findLineupSlot(1234), 3);
    // A row containing zeros is incomplete; sixteen nonzero ids make it complete.
    EXPECT_FALSE(store.isLineupComplete(1));
    store.removeFromLineup(1234);
    EXPECT_EQ(store.findLineupSlot(1234), -1);
    for (int32_t s = 0; s < 16; ++s) store.lineupIds[1][s] = 2000 + s;
    EXPECT_TRUE(store.isLineupComplete(1));
    EXPECT_EQ(store.getSelectedTactics(), store.getTactics(1));
    store.selectedSheet = -1;
    EXPECT_EQ(store.findLineupSlot(2000), -1);
}

// A match whose sheet section has no entries starts with row 0's players and penalty order. Its
// tables are zeroed first so that old values cannot pass for a copy.
TEST_F(lineupStore, aSecondMatchWithoutEntriesStartsWithTheFirstOnesPlayers)
{
    store.turnSheet->clearMatchOrders(1);
    store.lineupIds[1].fill(0);
    store.lineupNumbers[1].fill(0);
    store.readSheetLineups(store.turnSheet, 1);
    EXPECT_EQ(store.lineupIds[1], store.lineupIds[0]);
    EXPECT_EQ(store.lineupNumbers[1], store.lineupNumbers[0]);
}

TEST_F(lineupStore, aSheetWithFewerMatchesOrAnUnknownFormationIsMended)
{
    // Saved when the week had one match: the other matches get sections of their own.
    store.turnSheet->getMatchSheet(0)->getTactics().setFormation(77);
    // The sheet is reset to a single section and saved with sheetCount 1, so the file holds fewer
    // matches than the week has; sheetCount is restored afterwards for the comparison.
    store.turnSheet->reset(1, store.gameInfo->getWeek(), store.gameInfo->getSeason(), 1);
    const int32_t rows = store.sheetCount;
    store.sheetCount = 1;
    ASSERT_TRUE(store.saveTurnSheet());
    store.sheetCount = rows;

    minne again;
    again.loadGame(1, folder);
    ASSERT_EQ(again.sheetCount, rows);
    EXPECT_EQ(again.turnSheet->countMatchSheets(), rows);
    // Formation 77 is unknown, so row 0 takes formation 5's positions, and the sixth of those is
    // 14.
    EXPECT_EQ(again.lineupPositions[0][5], 14) << "formation 77 counts as the default";
    for (int32_t row = 1; row < rows; ++row) {
        const matchTurnSheet* m = again.turnSheet->getMatchSheet(row);
        ASSERT_NE(m, nullptr);
        // Each added section gets a nonzero match number and the own club's id.
        EXPECT_NE(m->getMatchNumber(), 0);
        EXPECT_EQ(m->getClubId(), 1);
        // A new section starts with the first match's players (a player banned for one match only
        // may stand in the later ones as well).
        for (int32_t s = 0; s < 16; ++s)
            if (again.lineupIds[0][s] != 0) {
                // Only row 0's filled slots are compared.
                EXPECT_EQ(again.lineupIds[row][s], again.lineupIds[0][s]) << row;
            }
    }
}

// Adding an action with true flags the week as changed. Submitting clears the flag, marks the week
// and every sheet action submitted, and the sheet read back holds as many actions as the store.
TEST_F(lineupStore, submittingMarksTheWeekAndTheSheetsActions)
{
    ASSERT_TRUE(store.addAction(newFacilityAction(actionType::raiseFacility, 2), true));
    EXPECT_TRUE(store.gameInfo->hasUnsubmittedChanges());
    EXPECT_TRUE(store.markTurnSheetSubmitted());
    EXPECT_TRUE(store.gameInfo->isSubmitted());
    EXPECT_FALSE(store.gameInfo->hasUnsubmittedChanges());
    for (const qvAction* a = store.turnSheetActions; a; a = a->next) EXPECT_TRUE(a->isSubmitted());
    turnSheet sheet;
    ASSERT_TRUE(sheet.load(sheetPath()));
    EXPECT_EQ(countActions(sheet.getActions()), countActions(store.turnSheetActions));
}

}  // namespace
