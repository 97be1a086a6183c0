// The tactics page (502) and the substitutions page (503) as a manager uses them: the status box
// follows the validation's order while he edits; the penalty ranks swap by dragging a disc; the
// substitution minutes 24, 25, 90 and 91 and the conditions, written into the turn sheet as
// triggers; the message line, which names the players in full (a substitute keeper's the keeper),
// follows every condition picked and is cut only at the panel's edge; a copied, disabled minute
// survives a visit; and each way out of the page stores the widgets (tab, menu, back, a header
// link) while a visit that changes nothing leaves the week unchanged.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/turnSheet.h"
#include "screens/squad/gfkTaktikk.h"
#include "selectionWorld.h"

namespace {

gfkTaktikk* shownPage() { return dynamic_cast<gfkTaktikk*>(appState.page); }

// Opens a chooser by its arrow (the chooser's x and width, the top of its box) and picks the entry
// that reads so in the open list (the list lies under the chooser).
bool pick(int x, int width, int top, const std::string& text)
{
    harness::frame();
    harness::click(x + width - 11, top + 10);
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const harness::shownText& t : texts)
        if (t.text == text && std::abs(t.pageX - x) < 30 && t.pageY > top + 20) {
            harness::click(t.pageX + 5, t.pageY - 5);
            harness::frame();
            return true;
        }
    ADD_FAILURE() << "no entry \"" << text << "\" in the list of the chooser at " << x << ", " << top;
    return false;
}

// The status box's message.
std::string status()
{
    const std::vector<harness::shownText> texts = harness::textsOfFrame();
    for (const harness::shownText& t : texts)
        if (t.pageX == 414 && t.pageY == 641) return t.text;
    return std::string();
}

// The starters of the selected sheet in a line by their slot's position code.
const spiller* starterIn(const minne& store, int lowCode, int highCode)
{
    const int row = store.selectedSheet;
    for (int s = 0; s < 11; ++s) {
        const int32_t c = store.lineupPositions[row][s];
        if (store.lineupIds[row][s] && c >= lowCode && c <= highCode) return store.findOwnPlayer(store.lineupIds[row][s]);
    }
    return nullptr;
}

class tacticsPage : public ::testing::Test {
protected:
    void TearDown() override { selection::leave(); }
};

TEST_F(tacticsPage, theStatusFollowsTheValidationOrder)
{
    minne* store = selection::load("tactics-status");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    // Every rule broken at once: no captain, the playmaker and target man wanted but not named,
    // long passing with possession football.
    teamTactics* t = store->getTactics(0);
    ASSERT_TRUE(t);
    t->setStyles(3, 3, 1, 2, 3);
    t->setKeyPlayers(0, 0, 0);
    t->setStrategies(0, 0, 1, 1);
    ASSERT_TRUE(harness::clickText("Tactics"));
    ASSERT_TRUE(shownPage());
    const spiller* captain = starterIn(*store, 1, 29);
    const spiller* playmaker = starterIn(*store, 10, 19);
    const spiller* targetMan = starterIn(*store, 20, 29);
    ASSERT_TRUE(captain && playmaker && targetMan);

    EXPECT_EQ(status(), "No captain selected");
    harness::saveScreenshot("squad_tactics_no_captain");
    ASSERT_TRUE(pick(364, 150, 168, captain->getFullName()));
    EXPECT_EQ(status(), "No playmaker selected. (Please select a playmaker or unselect Use Playmaker)");
    ASSERT_TRUE(harness::clickText("Use Playmaker"));
    EXPECT_EQ(status(), "No target man selected. (Please select a target man or unselect Use Target Man)");
    ASSERT_TRUE(harness::clickText("Use Target Man"));
    EXPECT_EQ(status(), "Playing style is incompatible with passing style");
    harness::saveScreenshot("squad_tactics_incompatible");
    ASSERT_TRUE(harness::clickText("Direct Style"));
    EXPECT_EQ(status(), "Tactic selection is OK");
    ASSERT_TRUE(pick(534, 150, 168, playmaker->getFullName()));
    EXPECT_EQ(status(), "A playmaker is selected, but Use Playmaker strategy is not selected");
    ASSERT_TRUE(harness::clickText("Use Playmaker"));
    ASSERT_TRUE(pick(704, 150, 168, targetMan->getFullName()));
    EXPECT_EQ(status(), "A target man is selected, but Use Target Man strategy is not selected");
    ASSERT_TRUE(harness::clickText("Use Target Man"));
    EXPECT_EQ(status(), "Tactic selection is OK");
    harness::saveScreenshot("squad_tactics_ok");

    // Nothing reached the sheet yet; leaving by the tab strip stores it all.
    EXPECT_EQ(t->getCaptain(), 0);
    ASSERT_TRUE(harness::clickText("Compare Teams"));
    EXPECT_EQ(appState.pageCode, pageCode::compareTeams);
    EXPECT_EQ(t->getCaptain(), captain->getId());
    EXPECT_EQ(t->getPlaymaker(), playmaker->getId());
    EXPECT_EQ(t->getTargetMan(), targetMan->getId());
    EXPECT_EQ(t->getPlayingStyle(), 1);
    EXPECT_EQ(t->validate(), 1);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
}

TEST_F(tacticsPage, penaltyRanksSwapByDragAndAreStoredWhenThePageIsLeft)
{
    minne* store = selection::load("penalties");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    const int row = store->selectedSheet;
    // Without a stored ranking the attackers come first, the goalkeeper after the outfield
    // players, the substitutes last.
    store->lineupNumbers[row].fill(0);
    ASSERT_TRUE(harness::clickText("Tactics"));
    gfkTaktikk* page = shownPage();
    ASSERT_TRUE(page);
    int filled = 0;
    for (int32_t id : store->lineupIds[row]) filled += id != 0;
    EXPECT_EQ(page->getPenaltyCount(), filled);
    int first = 10;
    while (first > 0 && !store->lineupIds[row][first]) --first;
    EXPECT_EQ(page->getPenaltyPlayer(0)->getId(), store->lineupIds[row][first]);
    int last = 11;
    while (last < 16 && !store->lineupIds[row][last]) ++last;
    if (last < 16) {
        EXPECT_EQ(page->getPenaltyPlayer(filled - 1)->getId(), store->lineupIds[row][last]);
    }

    // The third row's disc dragged onto the first row: the two labels change places, the rows
    // stay.
    const int32_t third = page->getPenaltyPlayer(2)->getId(), firstId = page->getPenaltyPlayer(0)->getId();
    selection::drag(378, 237 + 40, 378, 238);
    EXPECT_EQ(page->getPenaltyRank(0), 2);
    EXPECT_EQ(page->getPenaltyRank(2), 0);
    EXPECT_EQ(page->getPenaltyPlayer(0)->getId(), firstId);
    harness::saveScreenshot("squad_tactics_penalty_swap");
    // A drop outside every row changes nothing.
    selection::drag(378, 237 + 20, 700, 700);
    EXPECT_EQ(page->getPenaltyRank(1), 1);

    // Back in the history: the ranking is stored, the third row's player first.
    routePage(pageCode::back);
    harness::frame();
    EXPECT_EQ(appState.pageCode, pageCode::teamSelection);
    EXPECT_EQ(store->lineupNumbers[row][0], third);
    EXPECT_EQ(store->lineupNumbers[row][2], firstId);
    // Opened again, the page lists them in the stored order.
    ASSERT_TRUE(harness::clickText("Tactics"));
    EXPECT_EQ(shownPage()->getPenaltyPlayer(0)->getId(), third);
    EXPECT_EQ(shownPage()->getPenaltyPlayer(2)->getId(), firstId);
}

TEST_F(tacticsPage, aVisitThatChangesNothingLeavesTheWeekUnchanged)
{
    minne* store = selection::load("unchanged");
    ASSERT_TRUE(store);
    selection::chooseMatch(1);
    // A first visit of each page brings the sheet in line with the page (a stale captain goes).
    for (const char* tab : {"Tactics", "Substitutes", "Team Selection"}) ASSERT_TRUE(harness::clickText(tab));
    store->gameInfo->markSubmitted();
    const minne::substituteRow minutes = store->subMinute[1];
    for (const char* tab : {"Tactics", "Substitutes", "Compare Teams", "Team Selection"}) ASSERT_TRUE(harness::clickText(tab));
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());
    EXPECT_EQ(store->subMinute[1], minutes);

    // The mentality changed, then left through the opponent's name in the header.
    ASSERT_TRUE(harness::clickText("Tactics"));
    ASSERT_EQ(appState.pageCode, pageCode::teamTactics);
    harness::frame();
    harness::click(265, 182);
    EXPECT_FALSE(store->gameInfo->hasUnsubmittedChanges());
    const std::string opponent = shownPage()->getOpponentName();
    ASSERT_TRUE(harness::clickText(opponent));
    EXPECT_EQ(appState.pageCode, pageCode::clubOverview);
    EXPECT_EQ(store->getTactics(1)->getMentality(), 5);
    EXPECT_TRUE(store->gameInfo->hasUnsubmittedChanges());
}

// ---------------------------------------------------------------- substitutions

constexpr int rowTop = 132;

// The first substitution row's minute: replaced player chosen when he is not, the entry emptied,
// the minute typed, the entry left by a click beside it.
void planFirstRow(const minne& store, const std::string& minute)
{
    gfkTaktikk* page = shownPage();
    ASSERT_TRUE(page);
    ASSERT_GT(page->getSubstitutionRowCount(), 0);
    const int row = store.selectedSheet;
    int sub = 11;
    while (sub < 16 && !store.lineupIds[row][sub]) ++sub;
    const spiller* substitute = store.findOwnPlayer(store.lineupIds[row][sub]);
    const spiller* starter = nullptr;
    for (int s = 1; s < 11 && !starter; ++s)
        if (const spiller* p = store.findOwnPlayer(store.lineupIds[row][s]))
            if (p->isGoalkeeper() == substitute->isGoalkeeper()) starter = p;
    ASSERT_TRUE(starter);
    if (page->getRowMessage(0).find("will only come on") != std::string::npos) {
        ASSERT_TRUE(pick(76, 141, rowTop + 30, starter->getFullName()));
    }
    harness::frame();
    harness::click(343, rowTop + 40);
    for (int k = 0; k < 4; ++k) harness::key(platform::vkBackspace);
    harness::type(minute);
    harness::click(700, 600);
    harness::frame();
}

TEST_F(tacticsPage, substitutionMinutesAndTriggers)
{
    minne* store = selection::load("minutes");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    const int row = 0;
    ASSERT_TRUE(harness::clickText("Substitutes"));
    ASSERT_TRUE(shownPage());
    ASSERT_GT(shownPage()->getSubstitutionRowCount(), 0);
    int sub = 11;
    while (sub < 16 && !store->lineupIds[row][sub]) ++sub;
    const int i = sub - 11;

    // "Only if injuries" hides the minute, condition and position.
    ASSERT_TRUE(pick(76, 141, rowTop + 30, "Only if injuries"));
    const spiller* substitute = store->findOwnPlayer(store->lineupIds[row][sub]);
    EXPECT_EQ(shownPage()->getRowMessage(0),
              substitute->getShortLastName() + " will only come on if another player has to go off injured");
    for (const formItemView& item : harness::itemsOfFrame())
        EXPECT_FALSE(item.top > rowTop && item.top < rowTop + 80 && (item.x == 318 || item.x == 391 || item.x == 240))
            << "the first row still shows " << item.caption;
    harness::saveScreenshot("squad_substitutes_only_injuries");

    struct minuteRow {
        const char* typed;
        bool accepted;
    } rows[] = {{"24", false}, {"25", true}, {"90", true}, {"91", false}};
    for (const minuteRow& m : rows) {
        SCOPED_TRACE(m.typed);
        planFirstRow(*store, m.typed);
        const bool invalid =
            shownPage()->getRowMessage(0) == "Not a valid time value! Please select a time value between 25 and 90.";
        EXPECT_EQ(invalid, !m.accepted) << shownPage()->getRowMessage(0);
        if (!m.accepted) harness::saveScreenshot(std::string("squad_substitutes_minute_") + m.typed);
        ASSERT_TRUE(harness::clickText("Team Selection"));
        if (m.accepted) {
            EXPECT_EQ(store->subMinute[row][i], std::atoi(m.typed));
            EXPECT_NE(store->subReplaced[row][i], 99);
        } else {
            EXPECT_EQ(store->subMinute[row][i], -99);
            EXPECT_EQ(store->subReplaced[row][i], 99);
        }
        ASSERT_TRUE(harness::clickText("Substitutes"));
    }

    // Minute 70 if we are losing by 1 goal; then minute 70 with no condition.
    struct triggerRow {
        const char* condition;
        int32_t trigger;
    } triggers[] = {{"if we are losing by 1 goal", 27031}, {"No Conditions", 270}};
    for (const triggerRow& t : triggers) {
        SCOPED_TRACE(t.condition);
        planFirstRow(*store, "70");
        ASSERT_TRUE(pick(391, 220, rowTop + 30, t.condition));
        harness::saveScreenshot(std::string("squad_substitutes_") + (t.trigger > 999 ? "condition" : "plain"));
        ASSERT_TRUE(harness::clickText("Compare Teams"));
        ASSERT_TRUE(store->saveTurnSheet());
        turnSheet saved;
        ASSERT_TRUE(saved.load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
        const matchTurnSheet* m = saved.getMatchSheet(row);
        ASSERT_TRUE(m);
        const substTactics* found = nullptr;
        for (const substTactics* s = m->getSubstitutions(); s; s = s->nextSubstitution())
            if (s->getSubstituteSlot() == sub + 1) found = s;
        ASSERT_TRUE(found);
        EXPECT_EQ(found->getTrigger(), t.trigger);
        EXPECT_EQ(found->getReplacedSlot(), store->subReplaced[row][i] + 1);
        ASSERT_TRUE(harness::clickText("Substitutes"));
    }
}

// The message line names the substitute (by his short last name) and the player he comes on for
// (by his whole name, not the chooser's shortened entry) in full, and is cut with dots only where it
// would run past the panel's edge: a two-word name the chooser shortens, and last names of one word
// (58 and 127 characters, which the short last name keeps whole) that carry the line past the edge,
// in the plan's sentence and in the one of a substitute kept for injuries. The names are the
// players' in the store, as a world with such names loads them.
TEST_F(tacticsPage, theMessageLineNamesThePlayersInFullAndIsCutAtThePanelsEdge)
{
    minne* store = selection::load("message-names");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    const int row = store->selectedSheet;
    int sub = 11;
    while (sub < 16 && !store->lineupIds[row][sub]) ++sub;
    ASSERT_LT(sub, 16);
    spiller* substitute = store->findOwnPlayer(store->lineupIds[row][sub]);
    const auto sameKind = [&](int slot) {
        const spiller* p = store->findOwnPlayer(store->lineupIds[row][slot]);
        return p && p->isGoalkeeper() == substitute->isGoalkeeper();
    };
    int slot = 1;
    while (slot < 11 && !sameKind(slot)) ++slot;
    ASSERT_LT(slot, 11);
    spiller* replaced = store->findOwnPlayer(store->lineupIds[row][slot]);
    replaced->setIdentity(replaced->getId(), replaced->getClubId(), "Wolstenholme-Kabange", "Ezekiel");
    std::string oneWord = "W";
    while (oneWord.size() < 127) oneWord += "olstenholmekabangew";
    oneWord.resize(127);

    // The line at x 79, 67 below the row's top, ends 10 short of the panel's right edge (50 + 806):
    // the sentence whole where it fits, else as much of it as fits and the dots, most of the line.
    constexpr int lineLeft = 79, lineRight = 50 + 806 - 10;
    const auto expectLine = [](const std::vector<harness::shownText>& shown, const std::string& sentence, bool cut) {
        const harness::shownText* line = nullptr;
        for (const harness::shownText& t : shown)
            if (t.pageX == lineLeft && t.pageY == rowTop + 67) line = &t;
        ASSERT_NE(line, nullptr);
        const float end = lineLeft + measureText(line->text.c_str(), line->font);
        EXPECT_LE(end, float(lineRight)) << line->text;
        if (!cut) {
            EXPECT_EQ(line->text, sentence);
            return;
        }
        ASSERT_GT(line->text.size(), 3u) << line->text;
        const std::size_t kept = line->text.size() - 3;
        EXPECT_EQ(line->text.substr(kept), "...");
        EXPECT_EQ(line->text.substr(0, kept), sentence.substr(0, kept));
        EXPECT_GT(end, float(lineLeft + (lineRight - lineLeft) * 2 / 3)) << line->text;
    };
    const struct {
        std::string substituteLast;
        bool planCut, injuriesCut;
        const char* shot;
    } cases[] = {
        {substitute->getLastName(), false, false, "squad_substitutes_message_whole"},
        {oneWord.substr(0, 58), true, false, "squad_substitutes_message_cut_58"},
        {oneWord, true, true, "squad_substitutes_message_cut_127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        substitute->setIdentity(substitute->getId(), substitute->getClubId(), c.substituteLast, substitute->getFirstName());
        store->subReplaced[row][sub - 11] = slot;
        store->subMinute[row][sub - 11] = 75;
        store->subCondition[row][sub - 11] = 1;
        ASSERT_TRUE(harness::clickText("Substitutes"));
        ASSERT_TRUE(shownPage());
        const std::vector<harness::shownText> shown = harness::textsOfFrame();
        bool shortenedInTheChooser = false;
        for (const harness::shownText& t : shown)
            shortenedInTheChooser = shortenedInTheChooser || (t.pageY > rowTop + 30 && t.pageY < rowTop + 50 &&
                                                              t.text.compare(0, 8, "Ezekiel ") == 0 &&
                                                              t.text.compare(t.text.size() - 3, 3, "...") == 0);
        EXPECT_TRUE(shortenedInTheChooser) << "his name is cut in the chooser";
        const std::string& name = substitute->getShortLastName();
        expectLine(shown, name + " will come on for " + replaced->getFullName() +
                              " in the 75th minute or later if we are winning by 2 goals",
                   c.planCut);
        harness::saveScreenshot(c.shot);
        ASSERT_TRUE(pick(76, 141, rowTop + 30, "Only if injuries"));
        expectLine(harness::textsOfFrame(), name + " will only come on if another player has to go off injured",
                   c.injuriesCut);
        ASSERT_TRUE(harness::clickText("Team Selection"));
    }
}

// A substitute goalkeeper's line names the keeper he is to come on for (the starter in goal, the
// one player his chooser offers), and each condition picked rewrites the line, also one as long as
// the one before ("if we are winning by 1 goal", then "if we are losing by 2 goals").
TEST_F(tacticsPage, aSubstituteKeepersLineNamesTheKeeperAndFollowsEachCondition)
{
    minne* store = selection::load("keeper-line");
    ASSERT_TRUE(store);
    selection::chooseMatch(0);
    const int row = store->selectedSheet;
    const spiller* keeper = store->findOwnPlayer(store->lineupIds[row][0]);
    ASSERT_TRUE(keeper && keeper->isGoalkeeper()) << "the selection starts a keeper in goal";
    // The bench's keeper, else another keeper of the squad put on the bench's first place.
    const auto selected = [&](int32_t id) {
        for (int s = 0; s < 16; ++s)
            if (store->lineupIds[row][s] == id) return true;
        return false;
    };
    int sub = -1;
    for (int s = 11; s < 16 && sub < 0; ++s)
        if (const spiller* p = store->findOwnPlayer(store->lineupIds[row][s]))
            if (p->isGoalkeeper()) sub = s;
    if (sub < 0) {
        for (const spiller* p = store->ownPlayers.get(); p && sub < 0; p = p->next)
            if (p->isGoalkeeper() && !selected(p->getId())) {
                sub = 11;
                store->lineupIds[row][sub] = p->getId();
            }
    }
    ASSERT_GE(sub, 11) << "the squad holds a second keeper";
    const spiller* substitute = store->findOwnPlayer(store->lineupIds[row][sub]);
    store->subReplaced[row][sub - 11] = 99;
    int a = 0;
    for (int s = 11; s < sub; ++s) a += store->findOwnPlayer(store->lineupIds[row][s]) != nullptr;
    const int top = rowTop + 80 * a;

    ASSERT_TRUE(harness::clickText("Substitutes"));
    ASSERT_TRUE(shownPage());
    ASSERT_TRUE(pick(76, 141, top + 30, keeper->getFullName()));
    harness::click(343, top + 40);
    for (int k = 0; k < 4; ++k) harness::key(platform::vkBackspace);
    harness::type("81");
    harness::click(700, 600);
    const auto line = [&]() {
        for (const harness::shownText& t : harness::textsOfFrame())
            if (t.pageX == 79 && t.pageY == top + 67) return t.text;
        return std::string();
    };
    const std::string plan = substitute->getShortLastName() + " will come on for " + keeper->getFullName() +
                             " in the 81st minute ";
    for (const char* condition : {"if we are winning by 1 goal", "if we are losing by 2 goals", "if we are drawing"}) {
        SCOPED_TRACE(condition);
        ASSERT_TRUE(pick(391, 220, top + 30, condition));
        EXPECT_EQ(line(), plan + "or later " + condition);
    }
    harness::saveScreenshot("squad_substitutes_keeper");
}

TEST_F(tacticsPage, aDisabledCopiedMinuteStaysDisabledAfterAVisit)
{
    minne* store = selection::load("copied-minute");
    ASSERT_TRUE(store);
    selection::chooseMatch(1);
    const int row = 1;
    // An outfield substitute, who may replace the starter of slot 6.
    int sub = 11;
    while (sub < 16 && !(store->lineupIds[row][sub] && store->findOwnPlayer(store->lineupIds[row][sub]) &&
                         !store->findOwnPlayer(store->lineupIds[row][sub])->isGoalkeeper()))
        ++sub;
    ASSERT_LT(sub, 16);
    const int i = sub - 11;
    // As the store copies the first match's plan into a new match's sheet: the minute negated.
    store->subReplaced[row][i] = 5;
    store->subMinute[row][i] = -60;
    store->subCondition[row][i] = 3;
    ASSERT_TRUE(harness::clickText("Substitutes"));
    ASSERT_TRUE(shownPage());
    EXPECT_FALSE(harness::showsText("60"));
    harness::saveScreenshot("squad_substitutes_copied");
    ASSERT_TRUE(harness::clickText("Tactics"));
    EXPECT_EQ(store->subMinute[row][i], -60);
    EXPECT_EQ(store->subReplaced[row][i], 5);
    ASSERT_TRUE(store->saveTurnSheet());
    turnSheet saved;
    ASSERT_TRUE(saved.load(store->gameInfo->buildTurnSheetPath(store->ownClub->getId())));
    for (const substTactics* s = saved.getMatchSheet(row)->getSubstitutions(); s; s = s->nextSubstitution())
        EXPECT_NE(s->getSubstituteSlot(), sub + 1) << "a disabled minute gives no substitution";
}

}  // namespace
