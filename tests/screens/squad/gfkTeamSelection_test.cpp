// The team selection page as a manager uses it, every drag through the real input path (press,
// moves with frames, release): the drop table (keeper slots, injured and banned players refused,
// swaps, the substitutes' default positions), the marker row, a substitute dropped on his own
// bench slot, the formation's relabelling and its store when the page is left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "harness/drawnText.h"
#include "model/gameInfo.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "screens/squad/gfkTeamSelection.h"
#include "selectionWorld.h"

namespace {

gfkTeamSelection* shownPage() { return dynamic_cast<gfkTeamSelection*>(appState.page); }

int32_t slotOf(const spiller* p) { return appState.store->findLineupSlot(p->getId()); }
int32_t held(int slot) { return appState.store->lineupIds[appState.store->selectedSheet][slot]; }
int32_t code(int slot) { return appState.store->lineupPositions[appState.store->selectedSheet][slot]; }

// The middle of a slot's drop box on the pitch, and of a bench row.
int pitchX(int slot) { return gfkTeamSelection::slotX(shownPage()->getFormationChoice(), slot); }
int pitchY(int slot) { return gfkTeamSelection::slotY(shownPage()->getFormationChoice(), slot) - 16; }
constexpr int benchX = 700;
int benchY(int slot) { return 589 + 20 * (slot - 11); }

// The list scrolled (by its arrow, as a user does) until the player's row shows; the row's text
// line, or -1 when he is not listed.
int rowOf(const spiller* p)
{
    gfkTeamSelection* page = shownPage();
    const auto& listed = page->getListedPlayers();
    int index = -1;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i] == p) index = int(i);
    if (index < 0) return -1;
    for (int guard = 0; guard < 40 && page->listRowTextY(index) < 0; ++guard) {
        int first = 0;
        while (first < int(listed.size()) && page->listRowTextY(first) < 0) ++first;
        harness::click(492, first < index ? 373 : 207);
    }
    return page->listRowTextY(index);
}

void dragListPlayer(const spiller* p, int toX, int toY)
{
    const int y = rowOf(p);
    ASSERT_GT(y, 0) << p->getFullName() << " is not listed";
    selection::drag(shownPage()->getNameX() + 20, y - 5, toX, toY);
}

// Players of the squad by what the tests need of them.
struct squad {
    const spiller* outfieldOut = nullptr;  // an available outfield player without a slot
    const spiller* defenderOnly = nullptr; // available, no slot, a central defender and nothing else
    const spiller* injured = nullptr;
    const spiller* banned = nullptr;       // banned for the first match, not injured
};

squad survey(const minne& store)
{
    squad s;
    for (const spiller* p = store.ownPlayers.get(); p; p = p->next) {
        const bool free = store.findLineupSlot(p->getId()) < 0;
        if (p->getInjuryDays() > 0) {
            if (!s.injured) s.injured = p;
            continue;
        }
        if (p->getBanMatches() > 0) {
            if (!s.banned) s.banned = p;
            continue;
        }
        if (!free) continue;
        if (!p->isGoalkeeper() && !s.outfieldOut) s.outfieldOut = p;
        if (!s.defenderOnly && p->isDefender() && !p->isMidfielder() && !p->isAttacker() && !p->isGoalkeeper() &&
            p->isCentral())
            s.defenderOnly = p;
    }
    return s;
}

// Whether a shirt covers the page point: most of five pixels around it are neither the pitch's
// green stripes nor its white lines.
bool shirtAt(int x, int y)
{
    int covered = 0;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-4, 0}, {4, 0}, {0, -4}, {0, 4}}) {
        const harness::rgba p = harness::pagePixel(x + dx, y + dy);
        const bool grass = p.g > p.r + 20 && p.g >= p.b;
        const bool line = p.r > 200 && p.g > 200 && p.b > 200;
        covered += !grass && !line;
    }
    return covered >= 3;
}

// The outfield shirts stand over the formation's slots (their bodies a little above the drop
// box's middle), and none stands where another formation would put one. The keeper's shirt is
// left out: it may be as green as the grass.
void expectShirtsOf(int32_t formation)
{
    constexpr int bodyRise = 25, shirtHalfWidth = 22;
    harness::frame();
    for (int slot = 1; slot < 11; ++slot)
        EXPECT_TRUE(shirtAt(gfkTeamSelection::slotX(formation, slot), gfkTeamSelection::slotY(formation, slot) - bodyRise))
            << "no shirt over slot " << slot << " of formation " << formation;
    for (int32_t other = 1; other <= 9; ++other)
        for (int slot = 1; slot < 11; ++slot) {
            const int x = gfkTeamSelection::slotX(other, slot), y = gfkTeamSelection::slotY(other, slot);
            bool covered = false;
            for (int own = 0; own < 11; ++own)
                covered = covered || (gfkTeamSelection::slotY(formation, own) == y &&
                                      std::abs(gfkTeamSelection::slotX(formation, own) - x) < 2 * shirtHalfWidth);
            if (!covered) {
                EXPECT_FALSE(shirtAt(x, y - bodyRise)) << "a shirt over slot " << slot << " of formation " << other;
            }
        }
}

// A press on the formation chooser's arrow opens its list.
void openFormations()
{
    harness::click(150, 160);
    harness::frame();
}

class teamSelectionPage : public ::testing::Test {
protected:
    void TearDown() override { selection::leave(); }
};

TEST_F(teamSelectionPage, dropTableKeepsTheKeeperSlotsAndRefusesTheUnavailable)
{
    minne* store = selection::load("drop-table");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    ASSERT_TRUE(shownPage());
    ASSERT_EQ(store->selectedSheet, 0);
    const squad s = survey(*store);
    ASSERT_TRUE(s.outfieldOut && s.injured && s.banned)
        << "the world lacks a player the test needs: " << !!s.outfieldOut << !!s.injured << !!s.banned;
    harness::saveScreenshot("squad_selection_before");

    // An outfield player is refused in goal, on the pitch and on the bench's keeper row.
    const int32_t keeper = held(0);
    dragListPlayer(s.outfieldOut, pitchX(0), pitchY(0));
    EXPECT_EQ(held(0), keeper);
    dragListPlayer(s.outfieldOut, benchX, benchY(11));
    EXPECT_NE(held(11), s.outfieldOut->getId());
    EXPECT_EQ(slotOf(s.outfieldOut), -1);

    // Injured and banned players cannot be picked up from the list.
    dragListPlayer(s.injured, pitchX(5), pitchY(5));
    EXPECT_EQ(slotOf(s.injured), -1);
    dragListPlayer(s.banned, pitchX(5), pitchY(5));
    EXPECT_EQ(slotOf(s.banned), -1);

    // Two starters swap places; the keeper in goal cannot swap with an outfield player.
    const int32_t a = held(2), b = held(6);
    ASSERT_TRUE(a && b);
    selection::drag(pitchX(2), pitchY(2), pitchX(6), pitchY(6));
    EXPECT_EQ(held(2), b);
    EXPECT_EQ(held(6), a);
    selection::drag(pitchX(0), pitchY(0), pitchX(6), pitchY(6));
    EXPECT_EQ(held(0), keeper);
    EXPECT_EQ(held(6), a);

    // On an emptied outfield slot the goalkeeper may play: slot 0 is left empty, his list row
    // shows him out of position, and an outfield player still may not go in goal.
    const int32_t nine = held(9);
    ASSERT_TRUE(nine);
    selection::drag(64, rowOf(store->findOwnPlayer(nine)) - 5, 400, 150);
    ASSERT_EQ(held(9), 0) << "his list marker dropped on the marker row empties the slot";
    selection::drag(pitchX(0), pitchY(0), pitchX(9), pitchY(9));
    EXPECT_EQ(held(9), keeper);
    EXPECT_EQ(held(0), 0);
    selection::drag(pitchX(2), pitchY(2), pitchX(0), pitchY(0));
    EXPECT_EQ(held(0), 0);
    harness::saveScreenshot("squad_selection_keeper_outfield");

    // An outfield player on the bench takes the first position he fits of CM, CB, CF, ...
    if (s.defenderOnly) {
        dragListPlayer(s.defenderOnly, benchX, benchY(13));
        EXPECT_EQ(held(13), s.defenderOnly->getId());
        EXPECT_EQ(code(13), 3) << "a central defender sits on the bench as CB";
    }
    dragListPlayer(s.outfieldOut, benchX, benchY(14));
    ASSERT_EQ(held(14), s.outfieldOut->getId());
    EXPECT_NE(code(14), 1);
    // The bench's keeper row is a goalkeeper's, at GK.
    selection::drag(pitchX(9), pitchY(9), benchX, benchY(11));
    EXPECT_EQ(held(11), keeper);
    EXPECT_EQ(code(11), 1);
    harness::saveScreenshot("squad_selection_bench");
}

// On the week's second match a ban of one match has been served: that player may be dropped on
// the pitch; one banned for three matches still may not. The seven-match world's first club has a
// player banned for one match, its fifth club (three matches this week) one banned for three.
TEST_F(teamSelectionPage, onTheSecondMatchOnlyALongerBanKeepsAPlayerOff)
{
    const struct {
        int32_t club, ban;
        bool plays;
    } cases[] = {{1, 1, true}, {5, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("club " + std::to_string(c.club));
        const std::string folder =
            storeWorld::copyNamed("selection-ban-" + std::to_string(c.club), selection::sevenMatches);
        ASSERT_TRUE(harness::logIn(folder, c.club));
        minne* store = appState.store;
        const spiller* banned = nullptr;
        for (const spiller* p = store->ownPlayers.get(); p && !banned; p = p->next)
            if (p->getInjuryDays() <= 0 && p->getBanMatches() == c.ban) banned = p;
        ASSERT_NE(banned, nullptr) << "a player banned for " << c.ban;
        selection::chooseMatch(1);
        ASSERT_TRUE(shownPage());
        ASSERT_EQ(store->selectedSheet, 1);
        ASSERT_NE(slotOf(banned), 5);
        dragListPlayer(banned, pitchX(5), pitchY(5));
        EXPECT_EQ(slotOf(banned) == 5, c.plays);
        harness::saveScreenshot("squad_selection_second_match_ban_" + std::to_string(c.ban));
        selection::leave();
    }
}

TEST_F(teamSelectionPage, aSubstituteDroppedOnHisOwnBenchRowKeepsHisPlan)
{
    minne* store = selection::load("own-bench-row");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    ASSERT_TRUE(shownPage());
    const int row = store->selectedSheet;
    int bench = -1;
    for (int k = 11; k < 16 && bench < 0; ++k)
        if (held(k)) bench = k;
    ASSERT_GE(bench, 0) << "no substitute in the world's sheet";
    const int i = bench - 11;
    store->subReplaced[row][i] = 4;
    store->subMinute[row][i] = 60;
    store->subCondition[row][i] = 3;
    store->gameInfo->markSubmitted();
    const int32_t sub = held(bench);

    selection::drag(benchX, benchY(bench), benchX + 30, benchY(bench));
    EXPECT_EQ(held(bench), sub);
    EXPECT_EQ(store->subReplaced[row][i], 4);
    EXPECT_EQ(store->subMinute[row][i], 60);
    EXPECT_EQ(store->subCondition[row][i], 3);
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());
}

TEST_F(teamSelectionPage, markersMoveAndEmptySlots)
{
    minne* store = selection::load("markers");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    gfkTeamSelection* page = shownPage();
    ASSERT_TRUE(page);
    const squad s = survey(*store);
    ASSERT_TRUE(s.outfieldOut);

    // The marker of slot 7 (marker row) dropped on a free player's row puts him there.
    const int32_t before = held(7);
    const int y = rowOf(s.outfieldOut);
    ASSERT_GT(y, 0);
    selection::drag(321 + 24 * 7, 139, 120, y - 5);
    EXPECT_EQ(held(7), s.outfieldOut->getId());
    EXPECT_EQ(slotOf(s.outfieldOut), 7);
    if (before) {
        EXPECT_EQ(store->findLineupSlot(before), -1);
    }

    // His list marker dragged back onto the marker row empties the slot; a marker-row marker
    // dropped there does nothing.
    selection::drag(64, rowOf(s.outfieldOut) - 5, 400, 150);
    EXPECT_EQ(held(7), 0);
    const int32_t three = held(3);
    selection::drag(321 + 24 * 3, 139, 400, 150);
    EXPECT_EQ(held(3), three);
    harness::saveScreenshot("squad_selection_markers");
}

TEST_F(teamSelectionPage, aFormationRelabelsTheSlotsAndIsStoredWhenThePageIsLeft)
{
    minne* store = selection::load("formation");
    ASSERT_TRUE(store);
    selection::chooseMatch(1);
    ASSERT_TRUE(shownPage());
    ASSERT_EQ(store->selectedSheet, 1);
    expectShirtsOf(store->getTactics(1)->getFormation());
    store->gameInfo->markSubmitted();
    const minne::slotRow eleven = store->lineupIds[1];

    openFormations();
    harness::saveScreenshot("squad_selection_formation_list");
    ASSERT_TRUE(harness::clickText("3-5-2"));
    EXPECT_EQ(code(4), 14) << "3-5-2: slot 4 is the left midfielder";
    openFormations();
    ASSERT_TRUE(harness::clickText("4-4-2"));
    EXPECT_EQ(code(4), 2) << "4-4-2: slot 4 is the right back";
    const int32_t expected[11] = {1, 4, 3, 3, 2, 14, 13, 13, 12, 23, 23};
    for (int slot = 0; slot < 11; ++slot) EXPECT_EQ(code(slot), expected[slot]) << "slot " << slot;
    EXPECT_EQ(store->lineupIds[1], eleven);
    harness::saveScreenshot("squad_selection_442");
    // A formation other than the stored one, which reaches the tactics only when the page is left.
    const int32_t stored = store->getTactics(1)->getFormation();
    const int32_t chosen = stored == 6 ? 9 : 6;
    openFormations();
    ASSERT_TRUE(harness::clickText(chosen == 6 ? "4-3-3" : "5-3-2"));
    EXPECT_EQ(store->getTactics(1)->getFormation(), stored);
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());

    // Leaving by the menu stores it and marks the week changed; the other matches keep theirs.
    const int32_t other = store->getTactics(0)->getFormation();
    ASSERT_TRUE(harness::clickText("Overview"));
    EXPECT_EQ(appState.pageCode, pageCode::home);
    EXPECT_EQ(store->getTactics(1)->getFormation(), chosen);
    EXPECT_EQ(store->getTactics(0)->getFormation(), other);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());

    // Opened again, the page shows the stored formation.
    harness::openPage(pageCode::teamSelection);
    EXPECT_EQ(shownPage()->getFormationChoice(), chosen);
    expectShirtsOf(chosen);
}

// A formation picked from the list moves the shirts and the drop boxes to its slots at once, though
// it reaches the tactics only when the page is left.
TEST_F(teamSelectionPage, aPickedFormationMovesTheShirtsAndTheDropBoxesAtOnce)
{
    minne* store = selection::load("formation-pitch");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    ASSERT_TRUE(shownPage());
    const int32_t stored = store->getSelectedTactics()->getFormation();
    const int32_t chosen = stored == 1 ? 9 : 1;
    openFormations();
    ASSERT_TRUE(harness::clickText(chosen == 1 ? "3-5-2" : "5-3-2"));
    ASSERT_EQ(store->getSelectedTactics()->getFormation(), stored);

    // Each placed player's name stands under his shirt, centred on his slot of the new formation.
    const auto texts = harness::textsOfFrame();
    int movedSlot = -1;
    for (int slot = 1; slot < 11; ++slot) {
        const int x = gfkTeamSelection::slotX(chosen, slot), y = gfkTeamSelection::slotY(chosen, slot);
        if (x != gfkTeamSelection::slotX(stored, slot) || y != gfkTeamSelection::slotY(stored, slot)) movedSlot = slot;
        const spiller* p = held(slot) ? store->findOwnPlayer(held(slot)) : nullptr;
        if (!p) continue;
        bool underShirt = false;
        for (const harness::shownText& t : texts)
            underShirt = underShirt || (t.text == p->getLastName() && t.pageY == y + 8 && t.pageX <= x && t.pageX > x - 100);
        EXPECT_TRUE(underShirt) << "slot " << slot << ": " << p->getLastName();
    }
    ASSERT_GT(movedSlot, 0);
    harness::saveScreenshot("squad_selection_formation_picked");

    // A free player dropped on the new place of a slot that moved takes that slot.
    const squad s = survey(*store);
    ASSERT_TRUE(s.outfieldOut);
    dragListPlayer(s.outfieldOut, pitchX(movedSlot), pitchY(movedSlot));
    EXPECT_EQ(held(movedSlot), s.outfieldOut->getId());
}

// Picks the entry that reads so in a list opened by a press at (x, y).
void pickFromList(int x, int y, const std::string& text)
{
    harness::frame();
    harness::click(x, y);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const harness::shownText& t : texts)
        if (t.text == text && t.pageY > y + 5) {
            harness::click(t.pageX + 5, t.pageY - 5);
            harness::frame();
            return;
        }
    ADD_FAILURE() << "no entry " << text << " in the list opened at " << x << ", " << y;
}

TEST_F(teamSelectionPage, theFilterAndViewComeBackWithTheHistory)
{
    minne* store = selection::load("history");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    ASSERT_TRUE(shownPage());
    pickFromList(279, 160, "Defenders");
    pickFromList(492, 190, "Stats");
    EXPECT_EQ(shownPage()->getFilter(), 2);
    EXPECT_EQ(shownPage()->getView(), 1);
    EXPECT_TRUE(harness::showsText("Apps"));
    ASSERT_FALSE(shownPage()->getListedPlayers().empty());
    for (const spiller* p : shownPage()->getListedPlayers()) EXPECT_TRUE(p->isDefender()) << p->getFullName();
    harness::saveScreenshot("squad_selection_defenders_stats");

    ASSERT_TRUE(harness::clickText("Tactics"));
    routePage(pageCode::back);
    harness::frame();
    ASSERT_EQ(appState.pageCode, pageCode::teamSelection);
    EXPECT_EQ(shownPage()->getFilter(), 2);
    EXPECT_EQ(shownPage()->getView(), 1);
    EXPECT_TRUE(harness::showsText("Apps"));
    for (const spiller* p : shownPage()->getListedPlayers()) EXPECT_TRUE(p->isDefender()) << p->getFullName();
    EXPECT_EQ(store->selectedSheet, 0);
}

bool samePixel(const harness::rgba& a, const harness::rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(teamSelectionPage, theDraggedShirtFollowsTheMouseInTheNextFrame)
{
    minne* store = selection::load("drag-frame");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    ASSERT_TRUE(shownPage() && held(9));
    // Two points on the empty page below the list; the shirt hangs from 20 pixels left of and
    // above the mouse.
    const int firstX = 200, firstY = 560, secondX = 330, secondY = 620;
    harness::mouseMove(firstX, firstY);
    harness::frame();
    const harness::rgba emptyFirst = harness::pagePixel(firstX - 8, firstY - 8);
    const harness::rgba emptySecond = harness::pagePixel(secondX - 8, secondY - 8);

    harness::mouseMove(pitchX(9), pitchY(9));
    harness::frame();
    harness::press(pitchX(9), pitchY(9));
    harness::mouseMove(firstX, firstY);
    harness::frame();
    ASSERT_TRUE(shownPage()->isDragging());
    EXPECT_FALSE(samePixel(harness::pagePixel(firstX - 8, firstY - 8), emptyFirst));
    harness::saveScreenshot("squad_selection_dragging");
    harness::mouseMove(secondX, secondY);
    harness::frame();
    EXPECT_FALSE(samePixel(harness::pagePixel(secondX - 8, secondY - 8), emptySecond));
    EXPECT_TRUE(samePixel(harness::pagePixel(firstX - 8, firstY - 8), emptyFirst));
    // Dropped outside every box: nothing changes.
    const minne::slotRow before = store->lineupIds[0];
    harness::release(secondX, secondY);
    harness::frame();
    EXPECT_FALSE(shownPage()->isDragging());
    EXPECT_EQ(store->lineupIds[0], before);
}

}  // namespace
