// Sections: layout tables; the page's own item; building; the penalty list; loading and storing
// the tactics; the substitution rows; presses and drops; drawing.
#include "screens/squad/gfkTaktikk.h"

#include <GL/gl.h>

#include <cstdlib>

#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/inputEditor.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/teamDetails.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

// clang-format off
const formRow tacticsLayout[] = {
    {gfkTaktikk::mentalityId,  formKind::numberRow,  50, 165, 294, 54, 3, "Mentality",       pc::noChange, 5},
    {gfkTaktikk::aggressionId, formKind::numberRow,  50, 235, 294, 54, 3, "Aggression",      pc::noChange, 5},
    {gfkTaktikk::passingId,    formKind::optionList, 50, 305, 294, 20, 3, "Passing Style",   pc::noChange, 0},
    {gfkTaktikk::playingId,    formKind::optionList, 50, 405, 294, 20, 3, "Playing Style",   pc::noChange, 0},
    {gfkTaktikk::attackingId,  formKind::optionList, 50, 505, 294, 20, 3, "Attacking Style", pc::noChange, 0},
    {gfkTaktikk::strategiesId, formKind::optionList, 50, 605, 294, 20, 3, "Strategies",      pc::noChange, 1},
};
// The key players' choosers, made with the match's starters.
const formRow keyPlayerLayout[] = {
    {gfkTaktikk::captainId,    formKind::chooser, 364, 168, 150, 20, 3, "Captain",    pc::noChange, 0},
    {gfkTaktikk::playmakerId,  formKind::chooser, 534, 168, 150, 20, 3, "Playmaker",  pc::noChange, 0},
    {gfkTaktikk::targetManId,  formKind::chooser, 704, 168, 150, 20, 3, "Target Man", pc::noChange, 0},
};
// clang-format on
constexpr int keyPlayerIds[] = {gfkTaktikk::captainId, gfkTaktikk::playmakerId, gfkTaktikk::targetManId};
// A chooser's name stands 10 in from its left and stops short of the arrow, 17 from its right
// (all three choosers are as wide).
constexpr int keyPlayerNameMargins = 10 + 17 + 4;

// A row of one of the option lists. Its key is the value the tactics store for that choice.
struct optionRow {
    const char* text;
    int key;
};
// Keys 1 to 3 are stored as the passing style. The order must match the rating arrays built in
// buildPage.
const optionRow passingRows[] = {{"Long", 1}, {"Short", 2}, {"Mix", 3}};
const optionRow playingRows[] = {{"Direct Style", 1}, {"Possession Football", 2}, {"Mix", 3}};
const optionRow attackingRows[] = {{"Middle", 1}, {"Wings", 2}, {"Mix", 3}};
// Strategy keys 1 to 4 are also the indices that loadTactics and preDraw use to set and read the
// check marks.
const optionRow strategyRows[] = {{"Counter Attack", 1}, {"Offside Trap", 2}, {"Use Playmaker", 3}, {"Use Target Man", 4}};

// The two columns and their title bands.
constexpr int leftX = 50, leftWidth = 294, rightX = 364, rightWidth = 492;
// The column title bands start 115 from the top and are 20 high. Their titles stand 14 below the
// band's top and 10 in from its left.
constexpr int bandTop = 115, bandHeight = 20, bandTitleDrop = 14, bandTitleIndent = 10;

// The penalty takers: rows 20 high from 228, the rank disc at x 367, the name at x 394.
constexpr int penaltyTop = 228, penaltyHeight = 320, penaltyRowHeight = 20;
// A rank disc is hit in a box 22 wide at its x and is drawn 1 pixel below its row's top.
constexpr int discX = 367, discHitWidth = 22, discTopDrop = 1;
constexpr int penaltyNameX = 394, penaltyNameDrop = 14;
// A press on a name opens the player within 210 pixels from x 390. A dropped disc lands on any row
// within 240 pixels from the disc's x.
constexpr int penaltyLinkX = 390, penaltyLinkWidth = 210, penaltyDropWidth = 240;
// Slots in the order unranked players join the list: attack first, the goalkeeper after the
// outfield players, the substitutes last.
constexpr int unrankedOrder[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11};

// The status box under its band.
constexpr int statusBandTop = 568, statusTop = 588, statusHeight = 100;
// The OK icon is placed 2 pixels higher than the icon for every other status.
constexpr int statusIconX = 374, statusIconOkTop = 623, statusIconTop = 621, statusTextX = 414, statusTextY = 641;
// Indexed by the code teamTactics::validate returns. Index 0 is blank, and drawStatus draws only
// codes 1 to 7.
const char* const statusTexts[] = {
    "",
    "Tactic selection is OK",
    "No captain selected",
    "No playmaker selected. (Please select a playmaker or unselect Use Playmaker)",
    "No target man selected. (Please select a target man or unselect Use Target Man)",
    "Playing style is incompatible with passing style",
    "A playmaker is selected, but Use Playmaker strategy is not selected",
    "A target man is selected, but Use Target Man strategy is not selected",
};

// Substitution rows, 80 apart from 132.
constexpr int rowsTop = 132, rowStep = 80;
// The replaced-player chooser is on the row's second line, 30 below the row's top, 141 wide from x
// 76.
constexpr int replacedX = 76, replacedWidth = 141, secondLineY = 30;
// What a chooser's arrow leaves of its width for the chosen text.
constexpr int chooserArrowRoom = 24;
constexpr int minuteX = 318, minuteWidth = 50;
constexpr int conditionX = 391, conditionWidth = 220;
constexpr int positionX = 240, positionWidth = 55, positionY = 6;
constexpr int widgetHeight = 20;
constexpr int nameBoxX = 76, nameBoxWidth = 140, nameBoxTop = 6;
constexpr int rowNameX = 79, rowNameDrop = 19, positionTextX = 250, positionTextDrop = 44, messageDrop = 67;
// Each substitution row shows two icons, 7 and 32 below its top, from the cells listed in
// rowIconCells.
constexpr int rowIconX = 59, rowIconDrops[2] = {7, 32};
constexpr int rowIconCells[2] = {55, 54};
constexpr int headingBandTop = 109;
// The only minutes the minute field accepts. The invalid-time message in composeMessage repeats
// them.
constexpr int firstMinute = 25, lastMinute = 90;
// onlyIfInjuries is the replaced chooser's value for "no planned change". It can never be a
// starter slot, because slots are below starterCount. noMinute is stored when no minute is
// planned.
constexpr int32_t onlyIfInjuries = 99, noMinute = -99;

struct chooserRow {
    const char* text;
    int value;
};
// The values 0 to 5 are also the table's indices, so composeMessage reads conditionRows[condition]
// directly.
const chooserRow conditionRows[] = {{"No Conditions", 0},
                                    {"if we are winning by 2 goals", 1},
                                    {"if we are winning by 1 goal", 2},
                                    {"if we are drawing", 3},
                                    {"if we are losing by 1 goal", 4},
                                    {"if we are losing by 2 goals", 5}};
// Position codes for an outfield substitute. A goalkeeper gets only code 1, "GK".
const chooserRow outfieldPositions[] = {{"RB", 2},  {"CB", 3},  {"LB", 4},  {"RM", 12}, {"CM", 13},
                                        {"LM", 14}, {"RF", 22}, {"CF", 23}, {"LF", 24}};

// In the line-up arrays the substitutes follow the starters: substitute i sits in slot
// starterCount + i.
constexpr int firstSubstitute = gfkTaktikk::starterCount;

}  // namespace

// ---- The page's own item -------------------------------------------------------------------

// The release of every press ends a rank drag here.
class penaltyBoard : public formItem {
public:
    // An item with a zero-sized box that draws nothing and never claims a press.
    explicit penaltyBoard(gfkTaktikk& page)
        : formItem({gfkTaktikk::boardId, formKind::link, 0, 0, 0, 0, 3, nullptr, pc::noChange, 0}), page(page)
    {
    }
    void draw(int, const formFrame&) override {}
    bool press(int, int, const formFrame&, int&) override { return false; }
    void release(int x, int y) override { page.released(x, y); }

private:
    gfkTaktikk& page;
};

// ---- Building ------------------------------------------------------------------------------

gfkTaktikk::gfkTaktikk() : gfkSelection(pc::teamTactics), working(new teamTactics) {}

gfkTaktikk::~gfkTaktikk() = default;

// Any code other than the substitutions code becomes the tactics page. The tab index is the code's
// offset from the team selection code.
void gfkTaktikk::setPageCode(int32_t code)
{
    pageCode = code == pc::substitutions ? pc::substitutions : pc::teamTactics;
    selectTab(pageCode - pc::teamSelection);
}

bool gfkTaktikk::isTactics() const { return pageCode == pc::teamTactics; }

// Penalty, drag and row state and a fresh working copy are reset before any item is added. The
// board is added first, so its release handler exists before the layout items.
void gfkTaktikk::buildPage()
{
    penaltyCount = 0;
    draggedRank = noRow;
    rankDrag = false;
    substitutionRows.clear();
    working.reset(new teamTactics);

    addItem(std::make_unique<penaltyBoard>(*this));
    buildForm(tacticsLayout);
    numberRowOf(item(mentalityId))->setLabels(nullptr, "Defensive", "Offensive");
    numberRowOf(item(aggressionId))->setLabels(nullptr, "Low", "High");
    qvTacticRating noRatings;
    noRatings.setDefaults();
    // Each option's rating comes from the team details. Defaults are used when there are none;
    // noRatings lives only until this method ends.
    const qvTacticRating& r = store && store->teamDetails ? store->teamDetails->getTacticRating() : noRatings;
    const int passing[] = {r.getLongPassingRating(), r.getShortPassingRating(), r.getMixPassingRating()};
    const int playing[] = {r.getDirectStyleRating(), r.getPossessionStyleRating(), r.getMixStyleRating()};
    const int attacking[] = {r.getMiddleAttackRating(), r.getWingAttackRating(), r.getMixAttackRating()};
    const int strategies[] = {r.getCounterAttackRating(), r.getOffsideTrapRating(), r.getPlaymakerRating(),
                              r.getTargetManRating()};
    for (int i = 0; i < 3; ++i) {
        optionListOf(item(passingId))->setItem(i, passingRows[i].text, passingRows[i].key, passing[i]);
        optionListOf(item(playingId))->setItem(i, playingRows[i].text, playingRows[i].key, playing[i]);
        optionListOf(item(attackingId))->setItem(i, attackingRows[i].text, attackingRows[i].key, attacking[i]);
    }
    for (int i = 0; i < 4; ++i)
        optionListOf(item(strategiesId))->setItem(i, strategyRows[i].text, strategyRows[i].key, strategies[i]);
    // The widgets exist on both pages; the substitutions page shows none of them.
    const bool tactics = isTactics();
    // The loop covers every id from mentalityId to strategiesId, so the six tactic ids must stay
    // consecutive.
    for (int id = mentalityId; id <= strategiesId; ++id) show(id, tactics);
}

void gfkTaktikk::rebuildSelection()
{
    gfkSelection::rebuildSelection();
    // Once the captain chooser exists the rest is skipped, so the key player choosers and their
    // player entries are filled on the first rebuild only.
    if (hasItem(captainId)) return;
    for (const formRow& row : keyPlayerLayout) {
        addItem(makeFormItem(row));
        comboBox& box = chooser(row.id);
        box.useDefaultColours();
        // Value 0 is the empty entry, which preDraw stores as no player.
        box.addItem(row.id == captainId ? "Not Selected" : "None", 0);
        show(row.id, isTactics());
    }
    const int32_t sheet = selectedRow();
    // Only starters are offered. Every starter can be captain, midfielders can be playmaker and
    // attackers target man. Names are cut to 150 - 31 = 119 pixels.
    for (int s = 0; s < firstSubstitute && sheet >= 0; ++s) {
        const spiller* p = store->findOwnPlayer(store->lineupIds[sheet][s]);
        if (!p) continue;
        const int32_t code = store->lineupPositions[sheet][s];
        const std::string name = fitToWidth(p->getFullName(), 3, keyPlayerLayout[0].width - keyPlayerNameMargins);
        chooser(captainId).addItem(name.c_str(), p->getId());
        if (isMidfieldPosition(code)) chooser(playmakerId).addItem(name.c_str(), p->getId());
        if (isAttackPosition(code)) chooser(targetManId).addItem(name.c_str(), p->getId());
    }
}

// ---- The penalty list ----------------------------------------------------------------------

// The ranked players of the line-up in rank order, then the others of the line-up (attackers
// first, substitutes last); row j holds rank j.
void gfkTaktikk::buildPenaltyList(const int32_t* ranking)
{
    // Each row j starts with rank j, so the disc label is j + 1. A drag later swaps ranks only;
    // the players stay in their rows.
    penaltyCount = 0;
    const int32_t sheet = selectedRow();
    if (sheet < 0) return;
    // Ranked ids no longer in this line-up are dropped. listed stops a player appearing twice, and
    // the list stops at maxPenaltyRows.
    const minne::slotRow& ids = store->lineupIds[sheet];
    auto inLineup = [&](int32_t id) {
        for (int32_t held : ids)
            if (held == id) return true;
        return false;
    };
    auto listed = [&](int32_t id) {
        for (int j = 0; j < penaltyCount; ++j)
            if (penaltyPlayers[j]->getId() == id) return true;
        return false;
    };
    auto add = [&](int32_t id) {
        const spiller* p = store->findOwnPlayer(id);
        if (!p || listed(id) || penaltyCount >= maxPenaltyRows) return;
        penaltyPlayers[penaltyCount] = p;
        // Names are cut to the panel: 364 + 492 - 10 - 394 = 452 pixels.
        penaltyNames[penaltyCount] = fitToWidth(p->getFullName(), 3, rightX + rightWidth - bandTitleIndent - penaltyNameX);
        penaltyRanks[penaltyCount] = penaltyCount;
        ++penaltyCount;
    };
    // With ranking {the slot 3 player's id, 0, ...}, that player takes row 0. Slots 10, 9 and on
    // down fill the following rows, skipping him. A null ranking skips the ranked pass.
    for (int r = 0; r < maxPenaltyRows && ranking; ++r)
        if (ranking[r] != 0 && inLineup(ranking[r])) add(ranking[r]);
    for (int slot : unrankedOrder)
        if (ids[slot] != 0) add(ids[slot]);
}

// ---- Loading and storing the tactics -------------------------------------------------------

void gfkTaktikk::loadTactics()
{
    // The substitutions page loads its rows instead of the tactics widgets.
    if (!isTactics()) {
        buildSubstitutionRows();
        return;
    }
    const teamTactics* t = store ? store->getSelectedTactics() : nullptr;
    if (t) {
        numberRowOf(item(mentalityId))->setValue(t->getMentality());
        numberRowOf(item(aggressionId))->setValue(t->getAggression());
        optionListOf(item(passingId))->selectKey(t->getPassingStyle());
        optionListOf(item(playingId))->selectKey(t->getPlayingStyle());
        optionListOf(item(attackingId))->selectKey(t->getAttackingStyle());
        // The key player choosers exist only after rebuildSelection, so their values are set only
        // then.
        if (hasItem(captainId)) {
            chooser(captainId).selectByValue(t->getCaptain());
            chooser(playmakerId).selectByValue(t->getPlaymaker());
            chooser(targetManId).selectByValue(t->getTargetMan());
        }
        qvSelectBox* s = optionListOf(item(strategiesId));
        s->setChecked(1, t->getCounterAttack());
        s->setChecked(2, t->getOffsideTrap());
        s->setChecked(3, t->getUsePlaymaker());
        s->setChecked(4, t->getUseTargetMan());
    }
    const int32_t sheet = selectedRow();
    // The penalty ranking is read from the selected sheet's lineupNumbers. preDraw then copies the
    // loaded widgets into the working copy, so the status matches them.
    buildPenaltyList(sheet >= 0 ? store->lineupNumbers[sheet].data() : nullptr);
    preDraw();
}

// Copies the widgets into the working tactics, which validate and storeTactics read. A key player
// value of 0 or less is stored as 0, meaning none. The substitutions page refreshes its rows
// instead.
void gfkTaktikk::preDraw()
{
    if (!isTactics()) {
        updateRowWidgets();
        return;
    }
    const int keyPlayer[3] = {hasItem(captainId) ? chooser(captainId).getSelectedValue() : 0,
                              hasItem(captainId) ? chooser(playmakerId).getSelectedValue() : 0,
                              hasItem(captainId) ? chooser(targetManId).getSelectedValue() : 0};
    const qvSelectBox* s = optionListOf(item(strategiesId));
    working->setStyles(numberRowOf(item(mentalityId))->getValue(), numberRowOf(item(aggressionId))->getValue(),
                       optionListOf(item(passingId))->getSelectedKey(), optionListOf(item(playingId))->getSelectedKey(),
                       optionListOf(item(attackingId))->getSelectedKey());
    working->setKeyPlayers(keyPlayer[0] > 0 ? keyPlayer[0] : 0, keyPlayer[1] > 0 ? keyPlayer[1] : 0,
                           keyPlayer[2] > 0 ? keyPlayer[2] : 0);
    working->setStrategies(s->isKeyChecked(1), s->isKeyChecked(2), s->isKeyChecked(3), s->isKeyChecked(4));
}

// The code returned is the index into statusTexts.
int32_t gfkTaktikk::getStatus() const { return working->validate(); }

// preDraw runs first so the working copy matches the widgets. Every field is compared before the
// stored tactics are overwritten, so markChanged fires only on a real difference.
void gfkTaktikk::storeTactics()
{
    if (!store) return;
    if (!isTactics()) {
        storeSubstitutions();
        return;
    }
    teamTactics* t = store->getSelectedTactics();
    const int32_t sheet = selectedRow();
    if (!t || sheet < 0) return;
    preDraw();
    const teamTactics& w = *working;
    bool changed = w.getMentality() != t->getMentality() || w.getAggression() != t->getAggression() ||
                   w.getPassingStyle() != t->getPassingStyle() || w.getPlayingStyle() != t->getPlayingStyle() ||
                   w.getAttackingStyle() != t->getAttackingStyle() || w.getCaptain() != t->getCaptain() ||
                   w.getPlaymaker() != t->getPlaymaker() || w.getTargetMan() != t->getTargetMan() ||
                   w.getCounterAttack() != t->getCounterAttack() || w.getOffsideTrap() != t->getOffsideTrap() ||
                   w.getUsePlaymaker() != t->getUsePlaymaker() || w.getUseTargetMan() != t->getUseTargetMan();
    t->setStyles(w.getMentality(), w.getAggression(), w.getPassingStyle(), w.getPlayingStyle(), w.getAttackingStyle());
    t->setKeyPlayers(w.getCaptain(), w.getPlaymaker(), w.getTargetMan());
    t->setStrategies(w.getCounterAttack(), w.getOffsideTrap(), w.getUsePlaymaker(), w.getUseTargetMan());
    // Rows are turned back into ranks: rank r stores the player of the row whose rank is r, or 0
    // if none. After rows 0 and 1 were swapped, rank 0 stores row 1's player.
    for (int r = 0; r < maxPenaltyRows; ++r) {
        int32_t id = 0;
        for (int j = 0; j < penaltyCount; ++j)
            if (penaltyRanks[j] == r) id = penaltyPlayers[j]->getId();
        int32_t& stored = store->lineupNumbers[sheet][r];
        if (stored != id) changed = true;
        stored = id;
    }
    if (changed && store->gameInfo) store->gameInfo->markChanged();
}

// ---- The substitution rows -----------------------------------------------------------------

int gfkTaktikk::substitutionRowTop(int a) { return rowsTop + rowStep * a; }

// An index out of range gets a static empty string, so the returned reference is always valid.
const std::string& gfkTaktikk::getRowMessage(int a) const
{
    static const std::string none;
    return a >= 0 && a < int(substitutionRows.size()) ? substitutionRows[size_t(a)].message : none;
}

// Rows are made only for substitutes present in the line-up, so row a can differ from substitute
// i; row.substitute keeps i. Every widget id comes from rowItem(a, ...), and storeSubstitutions
// maps back through row.substitute.
void gfkTaktikk::buildSubstitutionRows()
{
    substitutionRows.clear();
    const int32_t sheet = selectedRow();
    if (sheet < 0) return;
    for (int s = 0; s < firstSubstitute; ++s) starters[s] = store->findOwnPlayer(store->lineupIds[sheet][s]);
    for (int i = 0; i < substituteCount; ++i) {
        const spiller* sub = store->findOwnPlayer(store->lineupIds[sheet][firstSubstitute + i]);
        if (!sub) continue;
        const int a = int(substitutionRows.size());
        const int r = substitutionRowTop(a);
        substitutionRow row;
        row.substitute = i;
        row.player = sub;
        // In the name's box: the position chooser stands beside it once a player is to be replaced.
        row.name = fitToWidth(sub->getFullName(), 3, nameBoxX + nameBoxWidth - rowNameX - 3);
        // Kept so that storeSubstitutions can keep a minute of 0 or less that the field never
        // shows.
        row.loadedMinute = store->subMinute[sheet][i];

        addItem(makeFormItem({rowItem(a, replacedWidget), formKind::chooser, replacedX, r + secondLineY, replacedWidth,
                              widgetHeight, 3, nullptr, pc::noChange, 0}));
        comboBox& replaced = chooser(rowItem(a, replacedWidget));
        replaced.setSmallIndent(true);
        replaced.useDefaultColours();
        replaced.addItem("Only if injuries", onlyIfInjuries);
        // Only starters of the same kind can be replaced: a goalkeeper substitute lists only
        // goalkeepers. Each entry's value is the starter's slot.
        for (int s = 0; s < firstSubstitute; ++s) {
            const spiller* starter = starters[s];
            if (starter && starter->isGoalkeeper() == sub->isGoalkeeper())
                replaced.addItem(fitToWidth(starter->getFullName(), 3, replacedWidth - chooserArrowRoom).c_str(), s);
        }
        // Selects the stored slot, or the onlyIfInjuries entry.
        replaced.selectByValue(store->subReplaced[sheet][i]);

        addItem(makeFormItem({rowItem(a, minuteWidget), formKind::textField, minuteX, r + secondLineY, minuteWidth,
                              widgetHeight, 3, "Time", pc::noChange, 2}));
        textEditor& minute = field(rowItem(a, minuteWidget));
        minute.setNumberLimits(true, false, firstMinute, lastMinute);
        // A minute of 0 or less plans nothing; one copied from the match before is kept negated
        // and so stays off until a minute is typed.
        if (row.loadedMinute > 0) minute.setText(std::to_string(row.loadedMinute).c_str());

        addItem(makeFormItem({rowItem(a, conditionWidget), formKind::chooser, conditionX, r + secondLineY,
                              conditionWidth, widgetHeight, 3, "Condition", pc::noChange, 0}));
        comboBox& condition = chooser(rowItem(a, conditionWidget));
        condition.useDefaultColours();
        for (const chooserRow& c : conditionRows) condition.addItem(c.text, c.value);
        condition.selectByValue(store->subCondition[sheet][i]);

        addItem(makeFormItem({rowItem(a, positionWidget), formKind::chooser, positionX, r + positionY, positionWidth,
                              widgetHeight, 3, nullptr, pc::noChange, 0}));
        comboBox& position = chooser(rowItem(a, positionWidget));
        position.useDefaultColours();
        if (sub->isGoalkeeper())
            position.addItem("GK", 1);
        else
            for (const chooserRow& c : outfieldPositions) position.addItem(c.text, c.value);
        // The substitute's own line-up slot holds the position he takes on.
        position.selectByValue(store->lineupPositions[sheet][firstSubstitute + i]);
        substitutionRows.push_back(std::move(row));
    }
    updateRowWidgets();
}

// Only a row with a replaced player shows its minute, condition and position.
void gfkTaktikk::updateRowWidgets()
{
    for (int a = 0; a < int(substitutionRows.size()); ++a) {
        const bool planned = chooser(rowItem(a, replacedWidget)).getSelectedValue() != onlyIfInjuries;
        show(rowItem(a, minuteWidget), planned);
        show(rowItem(a, conditionWidget), planned);
        show(rowItem(a, positionWidget), planned);
        // Messages are refreshed for every row, whether or not it is planned.
        composeMessage(substitutionRows[size_t(a)]);
    }
}

// The row's message line, composed each frame into the page's own scratch text so that a frame
// allocates nothing, and cut to the panel only when it changed.
void gfkTaktikk::composeMessage(substitutionRow& row)
{
    static const std::string nobody;
    // The row index comes from the row's address, so row must be an element of substitutionRows.
    const int a = int(&row - substitutionRows.data());
    std::string& m = composedMessage;
    m.clear();
    const std::string& name = row.player->getShortLastName();
    const int replaced = chooser(rowItem(a, replacedWidget)).getSelectedValue();
    // Named in full: the chooser's entry is cut to the chooser.
    const spiller* starter = replaced >= 0 && replaced < firstSubstitute ? starters[replaced] : nullptr;
    const std::string& replacedName = starter ? starter->getFullName() : nobody;
    textEditor& minute = field(rowItem(a, minuteWidget));
    if (replaced == onlyIfInjuries) {
        m += name;
        m += " will only come on if another player has to go off injured";
    } else if (minute.getValidity() != textEditor::valid) {
        m += "Not a valid time value! Please select a time value between 25 and 90.";
    } else if (!minute.getText()) {
        m += " Please select the time for when ";
        m += name;
        m += " will substitute ";
        m += replacedName;
    } else if (!minute.isFocused()) {
        m += name;
        m += " will come on for ";
        m += replacedName;
        m += " in the ";
        m += minute.getText();
        // The minute's text followed by the ordinal suffix of its number.
        m += ordinalSuffix(std::atoi(minute.getText()));
        m += " minute ";
        const int condition = chooser(rowItem(a, conditionWidget)).getSelectedValue();
        // Conditions 1 to 5 append their table text after "or later". Condition 0, "No
        // Conditions", adds nothing.
        if (condition > 0 && condition < 6) {
            m += "or later ";
            m += conditionRows[condition].text;
        }
    }
    // sentence holds the last uncut text, so cutting runs only when the message changed.
    if (m == row.sentence) return;
    row.sentence = m;
    // Long names can carry the line past the panel: it ends in dots at its edge.
    row.message = fitToWidth(m, 3, leftX + panelWidth - bandTitleIndent - rowNameX);
}

// Every substitute index is written, whether or not it has a row. One with no row is stored as
// injuries only with noMinute, and its condition is left as it was.
void gfkTaktikk::storeSubstitutions()
{
    const int32_t sheet = selectedRow();
    if (sheet < 0) return;
    bool changed = false;
    for (int i = 0; i < substituteCount; ++i) {
        int a = -1;
        for (int k = 0; k < int(substitutionRows.size()); ++k)
            if (substitutionRows[size_t(k)].substitute == i) a = k;
        int32_t& replaced = store->subReplaced[sheet][i];
        int32_t& minute = store->subMinute[sheet][i];
        int32_t& condition = store->subCondition[sheet][i];
        if (a < 0) {
            replaced = onlyIfInjuries;
            minute = noMinute;
            continue;
        }
        // Position, replaced slot, minute and condition are compared before and after, so
        // markChanged fires only on a difference.
        const int32_t before[4] = {store->lineupPositions[sheet][firstSubstitute + i], replaced, minute, condition};
        store->lineupPositions[sheet][firstSubstitute + i] = chooser(rowItem(a, positionWidget)).getSelectedValue();
        const textEditor& entry = field(rowItem(a, minuteWidget));
        const char* text = entry.getText();
        // An empty field reads as noMinute.
        const int typed = text ? std::atoi(text) : noMinute;
        // A minute the entry still holds while being typed is checked as leaving it would.
        const bool valid = entry.getValidity() == textEditor::valid && (!text || (typed >= firstMinute && typed <= lastMinute));
        replaced = valid ? chooser(rowItem(a, replacedWidget)).getSelectedValue() : onlyIfInjuries;
        if (replaced != onlyIfInjuries && valid) {
            // An empty entry keeps a minute that plans nothing as it was.
            minute = text ? typed : (substitutionRows[size_t(a)].loadedMinute <= 0 ? substitutionRows[size_t(a)].loadedMinute : noMinute);
            condition = chooser(rowItem(a, conditionWidget)).getSelectedValue();
        } else {
            minute = noMinute;
        }
        const int32_t after[4] = {store->lineupPositions[sheet][firstSubstitute + i], replaced, minute, condition};
        for (int k = 0; k < 4; ++k) changed = changed || before[k] != after[k];
    }
    if (changed && store->gameInfo) store->gameInfo->markChanged();
}

// ---- Presses and drops ---------------------------------------------------------------------

bool gfkTaktikk::choosersOpen() const
{
    // hasItem and chooser are not const, so the const check casts them in.
    auto* self = const_cast<gfkTaktikk*>(this);
    for (int id : keyPlayerIds)
        if (self->hasItem(id) && self->chooser(id).isListOpen()) return true;
    return false;
}

// Row j covers 20 pixels from penaltyTop + 20j down from the top. Row 0 spans 228 to 248, which as
// a drawing box has its bottom at height - 248.
int gfkTaktikk::penaltyRowAt(int x, int y, int left, int width) const
{
    for (int j = 0; j < penaltyCount; ++j)
        if (isPointInRect(x, y, left, height - (penaltyTop + penaltyRowHeight * (j + 1)), width, penaltyRowHeight))
            return j;
    return -1;
}

// A rank disc's press box lies a pixel above its row.
int gfkTaktikk::rankDiscAt(int x, int y) const { return penaltyRowAt(x, y - 1, discX, discHitWidth); }

// A press on the board does nothing. Ids from firstRowId up are substitution row widgets, so a
// press there refreshes which widgets show and the messages. Other ids go to the selection page.
int gfkTaktikk::pressedOnPage(int id, int value)
{
    if (id == boardId) return pc::noChange;
    if (id >= firstRowId) {
        updateRowWidgets();
        return pc::noChange;
    }
    return gfkSelection::pressedOnPage(id, value);
}

int gfkTaktikk::pressedElsewhere(int x, int y)
{
    if (isTactics()) {
        const int disc = rankDiscAt(x, y);
        if (disc >= 0) {
            draggedRank = disc;
            rankDrag = true;
            dragStartX = x;
            dragStartY = y;
            // dragOffset is the disc row's centre minus the press point, so the drop is tested at
            // the disc's centre. If row 0's centre is at height - 238 and the press at height -
            // 235, the offset is -3.
            dragOffset = (height - (penaltyTop + penaltyRowHeight * disc + penaltyRowHeight / 2)) - y;
            return pc::noChange;
        }
        const int row = penaltyRowAt(x, y, penaltyLinkX, penaltyLinkWidth);
        // A press on a name opens that player. A press on a chooser's shown value opens the player
        // chosen there; value 0, "no player", opens nothing.
        if (row >= 0) return store->showPlayer(penaltyPlayers[row]->getId());
        for (int id : keyPlayerIds) {
            if (!hasItem(id)) continue;
            const int player = chooser(id).hitValue(x, y, 0);
            if (player > 0) return store->showPlayer(player);
        }
        return pc::noChange;
    }
    // Rows are refreshed first. A press on a replaced chooser showing a starter opens him, and a
    // press on the name box opens the substitute.
    updateRowWidgets();
    for (int a = 0; a < int(substitutionRows.size()); ++a) {
        const int slot = chooser(rowItem(a, replacedWidget)).hitValue(x, y, onlyIfInjuries);
        if (slot >= 0 && slot < firstSubstitute) return store->showPlayer(slotPlayer(slot));
        const int r = substitutionRowTop(a);
        if (isPointInRect(x, y, nameBoxX, height - (r + nameBoxTop + widgetHeight), nameBoxWidth, widgetHeight))
            return store->showPlayer(substitutionRows[size_t(a)].player->getId());
    }
    return pc::noChange;
}

void gfkTaktikk::released(int x, int y)
{
    if (!rankDrag) return;
    rankDrag = false;
    const int from = draggedRank;
    draggedRank = noRow;
    // Only the ranks of the two rows swap; both players keep their rows. A release with no drag,
    // off the list, or on the starting row changes nothing.
    const int to = penaltyRowAt(x, y + dragOffset, discX, penaltyDropWidth);
    if (from < 0 || to < 0 || from == to) return;
    std::swap(penaltyRanks[from], penaltyRanks[to]);
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkTaktikk::drawSelectionPage(int pass)
{
    if (isTactics()) {
        drawTactics(pass);
        drawStatus(pass);
    } else {
        drawSubstitutions(pass);
    }
}

void gfkTaktikk::drawTactics(int pass) const
{
    const int H = height;
    drawTitleBand(pass, leftX, leftWidth, H - bandTop - bandHeight, "TEAM TACTICS", bandHeight, bandTitleIndent);
    drawTitleBand(pass, rightX, rightWidth, H - bandTop - bandHeight, "PLAYER ASSIGNMENTS", bandHeight, bandTitleIndent);
    drawPanel(pass, rightX, rightWidth, H - penaltyTop, penaltyHeight, maxPenaltyRows, "RANKING PENALTY TAKERS",
              penaltyRowHeight, bandTitleIndent, true, penaltyRowHeight, true);
    if (pass == drawPass::text)
        for (int j = 0; j < penaltyCount; ++j)
            drawText(penaltyNames[j].c_str(), penaltyNameX,
                     H - (penaltyTop + penaltyRowHeight * j + penaltyNameDrop), 3);
    const lag* own = store ? store->ownClub.get() : nullptr;
    const int index = own ? own->getColourIndex() : 9;
    static const char* const rankLabels[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                             "9", "10", "11", "12", "13", "14", "15", "16"};
    // A dragged disc is drawn only in the raised passes, and every other disc only in the rest, so
    // the dragged one lies over the list.
    const bool raisedPass =
        pass == drawPass::raisedSprites || pass == drawPass::topSprites || pass == drawPass::raisedText;
    for (int j = 0; j < penaltyCount; ++j) {
        const bool dragged = rankDrag && draggedRank == j;
        if (dragged != raisedPass) continue;
        float x = float(discX), y = float(H - (penaltyTop + penaltyRowHeight * j + discTopDrop));
        // A dragged disc follows the mouse's move since the press and is lifted 0.03 in depth
        // inside its own push and pop.
        if (dragged) {
            x += float(mouseX - dragStartX);
            y += float(mouseY - dragStartY);
            glPushMatrix();
            glTranslatef(0.0f, 0.0f, 0.03f);
        }
        // The label is the row's rank, not its index. Ranks are below maxPenaltyRows, so that
        // count must stay at most the 16 labels.
        drawPlayerDisc(pass, x, y, getClubColour(index, 1), getClubColour(index, 2), getClubColour(index, 3),
                       own ? own->getKitColour(0) : 255, own ? own->getKitColour(1) : 255,
                       own ? own->getKitColour(2) : 255, rankLabels[penaltyRanks[j]], dragged);
        if (dragged) glPopMatrix();
    }
}

void gfkTaktikk::drawStatus(int pass) const
{
    const int H = height;
    const int status = working->validate();
    drawTitleBand(pass, rightX, rightWidth, H - statusBandTop - bandHeight, "STATUS", bandHeight, bandTitleIndent);
    // Status 1 gets one gradient; every other code gets the other.
    if (status == 1)
        drawGradientBox(pass, rightX, rightWidth, H - statusTop - statusHeight, statusHeight, 8, 103, 21, 45, 129, 28,
                        nullptr, true, false);
    else
        drawGradientBox(pass, rightX, rightWidth, H - statusTop - statusHeight, statusHeight, 153, 4, 7, 210, 24, 0,
                        nullptr, true, false);
    if (pass == drawPass::sprites)
        drawSprite(6, status == 1 ? 3 : 2, float(statusIconX), float(H - (status == 1 ? statusIconOkTop : statusIconTop)),
                   32);
    if (pass == drawPass::text && status >= 1 && status <= 7)
        drawText(statusTexts[status], statusTextX, H - statusTextY, 3);
}

void gfkTaktikk::drawSubstitutions(int pass) const
{
    const int H = height;
    const int rows = int(substitutionRows.size());
    // Each row is filled 76 down from its top. With rows 80 apart, that leaves 4 pixels between
    // rows.
    if (pass == drawPass::fill)
        for (int a = 0; a < rows; ++a)
            drawQuad(float(leftX + 1), float(H - substitutionRowTop(a)), float(panelWidth - 2), -76.0f, false);
    if (pass == drawPass::band) drawQuad(float(leftX), float(H - headingBandTop), float(panelWidth), -20.0f, false);
    if (pass == drawPass::text) {
        drawText("SUBSTITUTIONS", rowNameX, H - (headingBandTop + bandTitleDrop), 3);
        drawText("POSITIONS", positionX, H - (headingBandTop + bandTitleDrop), 3);
    }
    auto* self = const_cast<gfkTaktikk*>(this);
    for (int a = 0; a < rows; ++a) {
        const substitutionRow& row = substitutionRows[size_t(a)];
        const int r = substitutionRowTop(a);
        const int replaced = self->chooser(rowItem(a, replacedWidget)).getSelectedValue();
        if (pass == drawPass::lines) {
            glVertex2f(float(leftX), float(H - (r + 1)));
            glVertex2f(float(leftX + panelWidth), float(H - (r + 1)));
            // The position box is outlined only for a planned row, the only kind that shows its
            // position chooser.
            if (replaced != onlyIfInjuries) addRectOutline(float(positionX), float(H - (r + positionY + 25)), 55, 20);
        }
        if (pass == drawPass::sprites)
            for (int k = 0; k < 2; ++k) drawSprite(1, rowIconCells[k], float(rowIconX), float(H - (r + rowIconDrops[k])), 16);
        if (pass == drawPass::text) {
            drawText(row.name.c_str(), rowNameX, H - (r + rowNameDrop), 3);
            const int32_t sheet = selectedRow();
            // Shows the position of the starter being replaced, read from his line-up slot.
            if (replaced != onlyIfInjuries && sheet >= 0 && replaced >= 0 && replaced < firstSubstitute)
                drawText(positionAbbreviation(store->lineupPositions[sheet][replaced], 0), positionTextX,
                         H - (r + positionTextDrop), 3);
            if (!row.message.empty()) drawText(row.message.c_str(), rowNameX, H - (r + messageDrop), 3);
        }
    }
}

void gfkTaktikk::hoverPage(int which, int x, int y)
{
    // Only the tint pass highlights anything.
    if (which != hoverPass::tint) return;
    const int H = height;
    if (isTactics()) {
        // Nothing is highlighted while a key player list is open, so the list covers the page's
        // hover.
        if (choosersOpen()) return;
        for (int id : keyPlayerIds)
            if (hasItem(id)) chooser(id).drawValueHover(x, y, 0);
        // During a drag the highlighted row is the one under the dragged disc's centre, the same
        // point the drop will use.
        const int row = penaltyRowAt(x, y + (rankDrag ? dragOffset : 0), penaltyLinkX, penaltyLinkWidth);
        if (row >= 0)
            drawHoverHighlight(x, y + (rankDrag ? dragOffset : 0), penaltyLinkX,
                               H - (penaltyTop + penaltyRowHeight * (row + 1)), penaltyLinkWidth, penaltyRowHeight);
        return;
    }
    // Highlights the same targets that pressedElsewhere opens: the replaced starter's shown value
    // and the substitute's name box.
    for (int a = 0; a < int(substitutionRows.size()); ++a) {
        chooser(rowItem(a, replacedWidget)).drawValueHover(x, y, onlyIfInjuries);
        const int r = substitutionRowTop(a);
        drawHoverHighlight(x, y, nameBoxX, H - (r + nameBoxTop + widgetHeight), nameBoxWidth, widgetHeight);
    }
}
