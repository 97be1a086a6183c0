// Sections: layout tables; the list views; the page's own items; building and the formation;
// filter, views and rows; slots; presses; drops; drawing; history.
#include "screens/squad/gfkTeamSelection.h"

#include <GL/gl.h>

#include <cmath>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/navHistory.h"
#include "model/skade.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

// clang-format off
const formRow selectionLayout[] = {
    {gfkTeamSelection::formationId, formKind::chooser, 50,  150, 110, 20, 3, "Formation",     pc::noChange, 0},
    {gfkTeamSelection::filterId,    formKind::chooser, 180, 150, 110, 20, 3, "Player Filter", pc::noChange, 0},
};
// clang-format on

const char* const formationTexts[] = {"3-5-2", "3-4-3", "3-3-4", "4-5-1", "4-4-2", "4-3-3", "4-2-4", "5-4-1", "5-3-2"};
// Chooser value 5 selects formationTexts[4], "4-4-2". It is also the fallback used by
// storedFormation when there are no tactics, and by formation() when the chooser holds no value
// from 1 to 9.
constexpr int defaultFormation = 5;

// Player filter: 5 all, 1-4 goalkeepers to attackers, 6 the players holding a slot.
constexpr int32_t filterAll = 5, filterSelected = 6;
// One entry of the filter chooser. The text is what the chooser shows; the value is the code that
// applyFilter switches on.
struct filterItem {
    const char* text;
    int32_t value;
};
// The chooser lists these entries in this order. "All" (5) has no case of its own in applyFilter
// and is handled by its default branch.
const filterItem filterItems[] = {{"All", filterAll},   {"Goalkeepers", 1}, {"Defenders", 2},
                                  {"Midfielders", 3}, {"Attackers", 4}, {"Team Selection", filterSelected}};

// The squad list.
constexpr int listX = 50, listTop = 180, listWidth = 450, listRowHeight = 20, listVisibleRows = 9;
// The width handed to the grid when buildPage creates the view chooser.
constexpr int viewChooserWidth = 140;
// Bench rows are laid out downward from benchTop in steps of this band. The bench hit test, the
// landing shade and the bench outline all use this height.
constexpr int rowBand = 20;              // a visible row's band below the list's header
// A name's hit box and outline start 2 pixels left of nameX and are 140 wide. The outline is 18
// high.
constexpr int nameHitInset = 2, nameHitWidth = 140, nameOutlineHeight = 18;
// The disc of a list row is drawn at x 55. Its press box runs from x 52 to x 76.
constexpr int listMarkerX = 55, listMarkerHitX = 52, listMarkerHitWidth = 24;
// The injury or ban icon of a row is drawn at x 57, and the shared player icon at x 80.
constexpr int listStatusIconX = 57, playerIconX = 80;
// The player icon's bottom edge lies 3 pixels below the row's text line.
constexpr int iconDrop = 3;
// When a marker is dropped, its list row is looked up across x 45 to 245, a wider span than the
// name box.
constexpr int dropSpanX = 45, dropSpanWidth = 200;   // where a marker drop finds its list row
// The red band drawn behind a starter who does not fit his lineup position covers the list from x
// 50 to 500, 19 pixels high.
constexpr int misfitX = 50, misfitWidth = 450, misfitHeight = 19;

// The pitch and its slots.
constexpr int pitchX = 524, pitchTop = 115;
// Where the decoration sprite is drawn: below the pitch, measured from the window top.
constexpr int decorationX = 529, decorationTop = 603;
// Each slot's y is measured down from the window top and depends on its line. For example, every
// defender of any formation stands at 460.
constexpr int keeperY = 548, defenceY = 460, midfieldY = 327, attackY = 196;
// x offsets from the pitch's left of a line's players, by the number in the line.
const int lineOffsets[6][5] = {{}, {166}, {124, 208}, {98, 166, 234}, {40, 124, 208, 292}, {30, 98, 166, 234, 302}};
// A starter's slot box is a 60-pixel square, centred on the slot's x, with its top 46 pixels above
// the slot's y. In 4-4-2, slot 0 (x 690, y 548) gives the box x 660 to 720, from 502 to 562 below
// the top.
constexpr int slotBoxHalf = 30, slotBoxRise = 46, slotBoxSize = 60;
// The shirt is drawn 19 pixels left of the slot's x and 45 pixels above its y. The last name is
// drawn 8 pixels below its y.
constexpr int shirtDx = -19, shirtRise = 45, slotNameDrop = 8;
// A name under a shirt stays within the 68 pixels between two shirts of a five-man line.
constexpr int slotNameRoom = 64;

// The bench.
constexpr int benchX = 598, benchWidth = 257, benchTop = 579, benchHeight = 102;
// The "SUBS" column is drawn to the left of the bench panel, at x 524 and 74 wide. Its label sits
// 599 below the top.
constexpr int subsColumnX = 524, subsColumnWidth = 74, subsLabelY = 599;
// A bench row spans x 624 to 852. Its name starts at 629 and may be up to 624 + 228 - 4 - 629 =
// 219 pixels wide.
constexpr int benchRowX = 624, benchRowWidth = 228, benchNameX = 629, benchNameDrop = 13;
// The bench disc is drawn at x 601. Its press box is 24 wide, starting at 600.
constexpr int benchMarkerHitX = 600, benchMarkerHitWidth = 24, benchMarkerX = 601;
// The grey landing shade over a bench row is slightly wider than the row's hit box.
constexpr int benchShadeX = 623, benchShadeWidth = 232;
// A cut name ends this far short of its room's right edge.
constexpr int cellGap = 4;

// The marker row: slots 0-7 over 8-15.
constexpr int markerRowX = 310, markerStep = 24, markerRowTops[2] = {131, 153};
// The press box of marker n is 24 by 18 pixels. Its x is 309 + 24·(n mod 8) and its top is 130 or
// 152. For example, n = 10 gives x 357 and top 152.
constexpr int markerHitX = 309, markerHitTops[2] = {130, 152}, markerHitWidth = 24, markerHitHeight = 18;
// A marker dragged from the list and dropped inside this area (x 311 to 505, from 129 to 171 below
// the top) empties its slot.
constexpr int markerAreaX = 311, markerAreaWidth = 194, markerAreaTop = 129, markerAreaBottom = 171;
// A disc's label sits 12 pixels below the disc's top.
constexpr int discLabelDrop = 12;

// The two chooser icons come from sprite sheet 7 and are drawn 32 pixels in size.
constexpr int chooserIconSheet = 7, chooserIconSize = 32;
// Each entry gives the sprite cell, x and top of one icon. Both are drawn only in the
// raisedSprites pass.
const int chooserIcons[2][3] = {{4, 126, 126}, {5, 256, 126}};   // cell, x, top

// Slots below firstSubstitute are the starters and the rest are the bench. Marker n is placed on
// row n/8, which has only two tops, so the layout holds at most 16 slots.
constexpr int slotCount = minne::lineupSlots;
// Slot 11 is the first bench slot. setSlot gives whoever is put there the keeper position code,
// and isKeeperSlot governs who may fill it.
constexpr int firstSubstitute = 11;
// The lineup position code that setSlot writes for slot 11.
constexpr int32_t keeperCode = 1;

// ---- The list views ------------------------------------------------------------------------

enum class cell { position, age, pips, fitness, morale, adaptation, appearances, goals, assists, bookings,
                  // Which value a list column shows. buildRowTexts turns each kind into cell
                  // texts, or, for pips, into a rating drawn as a bar.
                  sendingsOff, matchAverage, pmRating, defensiveRating, offensiveRating, skill };

// A column of a list view. Title, width and sortCode go to the grid header. The skill index is
// read only for cell::skill.
struct viewColumn {
    const char* title;
    int width;
    int sortCode;
    cell kind;
    int skill;
};

// A list view. Its value is both the view chooser's value and the page's view. Only the first
// count entries of columns are used.
struct listView {
    int32_t value;
    const char* name;
    int count;
    viewColumn columns[6];
};

// clang-format off
const listView listViews[] = {
    {7, "General Info", 4, {{"POS", 55, 101, cell::position, 0}, {"AGE", 28, 102, cell::age, 0},
                            {"RATING", 109, 79, cell::pips, 0}, {"Fit", 48, 76, cell::fitness, 0}}},
    {1, "Stats", 6, {{"Apps", 60, 103, cell::appearances, 0}, {"Gls", 32, 104, cell::goals, 0},
                     {"Asst", 32, 105, cell::assists, 0}, {"YC", 32, 107, cell::bookings, 0},
                     {"RC", 32, 108, cell::sendingsOff, 0}, {"Avg", 50, 109, cell::matchAverage, 0}}},
    {8, "Average Ratings", 4, {{"POS", 55, 101, cell::position, 0}, {"P/M Avg", 62, 72, cell::pmRating, 0},
                               {"DEF Avg", 62, 73, cell::defensiveRating, 0},
                               {"OFF Avg", 62, 74, cell::offensiveRating, 0}}},
    {3, "Physical/Mental Ratings", 5, {{"Det", 40, 14, cell::skill, 14}, {"Pac", 40, 5, cell::skill, 5},
                                       {"Sta", 40, 7, cell::skill, 7}, {"Str", 40, 6, cell::skill, 6},
                                       {"Wor", 40, 10, cell::skill, 10}}},
    {4, "Defensive Ratings", 4, {{"Hea", 40, 8, cell::skill, 8}, {"Man", 40, 1, cell::skill, 1},
                                 {"Pos", 40, 16, cell::skill, 16}, {"Tac", 40, 2, cell::skill, 2}}},
    {5, "Offensive Ratings", 6, {{"Cre", 40, 50, cell::skill, 0}, {"Cro", 40, 13, cell::skill, 13},
                                 {"Hea", 40, 9, cell::skill, 9}, {"Off", 40, 11, cell::skill, 11},
                                 {"Pas", 40, 3, cell::skill, 3}, {"Sho", 40, 4, cell::skill, 4}}},
    {6, "Goalkeeping Ratings", 6, {{"Aer", 35, 22, cell::skill, 22}, {"Han", 35, 21, cell::skill, 21},
                                   {"One", 35, 25, cell::skill, 25}, {"Pos", 35, 17, cell::skill, 17},
                                   {"Ref", 35, 18, cell::skill, 18}, {"Rus", 35, 19, cell::skill, 19}}},
    {12, "Condition Ratings", 5, {{"POS", 55, 101, cell::position, 0}, {"AGE", 32, 102, cell::age, 0},
                                  {"Fit", 48, 76, cell::fitness, 0}, {"Mor", 48, 77, cell::morale, 0},
                                  {"Ada", 48, 78, cell::adaptation, 0}}},
};
// clang-format on
constexpr int32_t defaultView = 7;
// Every view starts with the markers' column and the names.
constexpr int markerColumnWidth = 44, nameColumnWidth = 150, nameSortCode = 100;
// The title offset passed to every header column.
constexpr int titleOffset = 5;
// Where the values go: counts and percentages end 7 pixels before the column's right edge (a
// percentage's number 23, its "%" from 21 before it), the ratings of view 8 14 before it; skills
// end 28 (goalkeeping 25) after its left edge and "NA" 12 before its right edge.
constexpr int countInset = 7, percentNumberInset = 23, percentSignInset = 21, ratingInset = 14;
// Skill values end a fixed distance after the column's left edge, 25 pixels in the goalkeeping
// view (6) and 28 in the others.
constexpr int skillEnd = 28, keeperSkillEnd = 25, missingInset = 12;
// The rating bar starts 3 pixels right of the column's left edge, is 100 wide, and sits 2 pixels
// above the row's band top.
constexpr int pipsDx = 3, pipsBarWidth = 100, pipsRise = 2;

// A linear search. An unknown value returns null, which setView replaces with the default view.
const listView* findView(int32_t value)
{
    for (const listView& v : listViews)
        if (v.value == value) return &v;
    return nullptr;
}

}  // namespace

// ---- The page's own items ------------------------------------------------------------------

// The drag and drop surface of the page: the presses no widget takes reach the page through
// pressedElsewhere; the release of every press ends a drag here.
class teamSheetBoard : public formItem {
public:
    // A zero-sized link item under boardId. It draws nothing and takes no press; it exists only to
    // receive releases.
    explicit teamSheetBoard(gfkTeamSelection& page)
        : formItem({gfkTeamSelection::boardId, formKind::link, 0, 0, 0, 0, 3, nullptr, pc::noChange, 0}), page(page)
    {
    }
    void draw(int, const formFrame&) override {}
    // Returning false leaves the press to other items and, in the end, to pressedElsewhere, where
    // drags begin.
    bool press(int, int, const formFrame&, int&) override { return false; }
    void release(int x, int y) override { page.released(x, y); }

private:
    gfkTeamSelection& page;
};

// The squad list: a grid with the view chooser. While the formation or filter list is open over
// it, a press is the list's pick, not the grid's.
class squadListItem : public formItem {
public:
    // The grid is placed at 50,180, 450 wide, with 20-pixel rows, and shows 9 rows at a time.
    explicit squadListItem(gfkTeamSelection& page)
        : formItem({gfkTeamSelection::listId, formKind::grid, listX, listTop, listWidth, listRowHeight, 3, nullptr,
                    pc::noChange, 0}),
          page(page)
    {
        widget.setBounds(listX, listTop, listWidth, listRowHeight, 0);
        widget.setVisibleRows(listVisibleRows);
    }
    void draw(int pass, const formFrame& frame) override { widget.draw(pass, frame.windowHeight, frame.mouseY); }
    // The tint pass highlights the hovered cell. The neutral pass highlights the hovered header.
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        if (which == hoverPass::tint) widget.drawCellHover(px, py, frame.windowHeight);
        if (which == hoverPass::neutral) widget.drawHeaderHover(px, py, frame.windowHeight);
    }
    // The grid's press result is reported only when it actually hit something. pressedOnPage then
    // reads lastHit to tell a header sort from a view change.
    bool press(int px, int py, const formFrame& frame, int& result) override
    {
        // While the formation or filter list is open, the grid refuses the press, so the open list
        // gets it.
        if (page.chooserOpen()) return false;
        result = widget.press(px, py, frame.windowHeight);
        return widget.lastHit() != nullptr;
    }
    void release(int, int) override { widget.release(); }
    // The grid saves and restores its own scroll, sort and view state in the history entry.
    void saveHistory(navHistory* entry, int mode) const override { widget.saveState(entry, mode); }
    void restoreHistory(const navHistory* entry, int mode) override { widget.restoreState(entry, mode); }
    // Public so that buildPage can keep a pointer to the grid after ownership of the item moves to
    // the page.
    grid widget;

private:
    gfkTeamSelection& page;
};

// ---- Building and the formation ------------------------------------------------------------

gfkTeamSelection::gfkTeamSelection() : gfkSelection(pc::teamSelection) {}

gfkTeamSelection::~gfkTeamSelection() = default;

// Builds the page in order: the board, the form choosers, the keeper kit, the grid with its view
// chooser, then the view, filter and slots. setView must come before applyFilter, because the row
// texts need the grid header.
void gfkTeamSelection::buildPage()
{
    // A rebuilt page starts with no drag in progress.
    draggedListMarker = draggedRowMarker = draggedBenchMarker = noDrag;
    markerDrag = false;
    draggedPlayer = nullptr;
    fromBench = false;

    addItem(std::make_unique<teamSheetBoard>(*this));
    buildForm(selectionLayout);
    comboBox& formations = chooser(formationId);
    // The formation values run from 1 to 9, and value f shows formationTexts[f - 1].
    for (int f = 1; f <= 9; ++f) formations.addItem(formationTexts[f - 1], f);
    formations.selectByValue(defaultFormation);
    comboBox& filter = chooser(filterId);
    for (const filterItem& f : filterItems) filter.addItem(f.text, f.value);

    // The keeper's kit uses the neutral colours 1 to 3 on colour parts 0 and 3, so slot 0 and a
    // dragged keeper show a different shirt from ownKit.
    drakt keeper;
    const int green[3] = {getNeutralColour(1), getNeutralColour(2), getNeutralColour(3)};
    keeper.setColour(0, uint8_t(green[0]), uint8_t(green[1]), uint8_t(green[2]));
    keeper.setColour(3, uint8_t(green[0]), uint8_t(green[1]), uint8_t(green[2]));
    keeperKit.reset(new gfkDrakt(&keeper, false, true));

    // The grid's address is taken before ownership of the item moves to the page. The pointer
    // stays valid while the page holds the item.
    auto made = std::make_unique<squadListItem>(*this);
    list = &made->widget;
    addItem(std::move(made));
    comboBox* views = list->createChooser(viewChooserWidth);
    for (const listView& v : listViews) views->addItem(v.name, v.value);

    // One icon serves every row: drawing and hit-testing move it to each visible row in turn.
    playerIcon.reset(new clipArt);
    playerIcon->setSprite(1, 16, 11, 12, -1, 1, 1);

    // view is set first so that setView's lookup and buildRowTexts see a valid value.
    view = defaultView;
    setView(defaultView);
    applyFilter();
    refreshSlots();
}

// After the base class rebuilds the selection, the slot players are resolved again. The "Team
// Selection" filter is reapplied because who is listed depends on the lineup.
void gfkTeamSelection::rebuildSelection()
{
    gfkSelection::rebuildSelection();
    chooser(formationId).useDefaultColours();
    chooser(filterId).useDefaultColours();
    refreshSlots();
    if (chooser(filterId).getSelectedValue() == filterSelected) applyFilter();
}

// The selected match's stored formation, or 5 when there is no store or no tactics.
int32_t gfkTeamSelection::storedFormation() const
{
    const teamTactics* t = store ? store->getSelectedTactics() : nullptr;
    return t ? t->getFormation() : defaultFormation;
}

// The pitch follows the chooser at once: its value reaches the tactics only when the page is left.
int32_t gfkTeamSelection::formation() const
{
    // A choice outside 1 to 9 (for example, when nothing is selected) falls back to the stored
    // formation.
    const int32_t chosen = getFormationChoice();
    return chosen >= 1 && chosen <= 9 ? chosen : storedFormation();
}

void gfkTeamSelection::loadFormation()
{
    chooser(formationId).selectByValue(storedFormation());
}

// Writes the chosen formation into the tactics. Nothing happens without tactics or a choice from 1
// to 9. The changed flag is set only when the value differs.
void gfkTeamSelection::storeFormation()
{
    teamTactics* t = store ? store->getSelectedTactics() : nullptr;
    const int32_t chosen = getFormationChoice();
    if (!t || chosen < 1 || chosen > 9) return;
    if (chosen != t->getFormation() && store->gameInfo) store->gameInfo->markChanged();
    t->setFormation(chosen);
}

// chooser() is non-const, hence the const_cast for this read.
int32_t gfkTeamSelection::getFormationChoice() const
{
    return const_cast<gfkTeamSelection*>(this)->chooser(formationId).getSelectedValue();
}

int32_t gfkTeamSelection::getFilter() const
{
    return const_cast<gfkTeamSelection*>(this)->chooser(filterId).getSelectedValue();
}

int32_t gfkTeamSelection::getView() const { return view; }

// Slot 0 is the keeper. The next d slots are the defenders, then m midfielders, then a attackers,
// each placed by lineOffsets[line count]. In 4-4-2, slot 6 is midfielder index 1, giving 524 + 124
// = 648, and slot 10 is attacker index 1, giving 524 + 208 = 732.
int gfkTeamSelection::slotX(int32_t formationCode, int slot)
{
    const int d = getFormationDefenders(formationCode), m = getFormationMidfielders(formationCode),
              a = getFormationAttackers(formationCode);
    // With no defenders, or for slot 0, the slot takes the single centre offset, 166.
    if (slot == 0 || d == 0) return pitchX + lineOffsets[1][0];
    if (slot <= d) return pitchX + lineOffsets[d][slot - 1];
    if (slot <= d + m) return pitchX + lineOffsets[m][slot - d - 1];
    if (slot <= d + m + a) return pitchX + lineOffsets[a][slot - d - m - 1];
    // A slot beyond the formation's lines also falls back to the centre.
    return pitchX + lineOffsets[1][0];
}

// The y follows the same grouping as slotX. Any slot after the midfield, including one beyond the
// lines, stands on the attack line.
int gfkTeamSelection::slotY(int32_t formationCode, int slot)
{
    const int d = getFormationDefenders(formationCode), m = getFormationMidfielders(formationCode);
    if (slot == 0 || d == 0) return keeperY;
    if (slot <= d) return defenceY;
    if (slot <= d + m) return midfieldY;
    return attackY;
}

// ---- Filter, views and rows ----------------------------------------------------------------

bool gfkTeamSelection::chooserOpen() const
{
    // True while either form chooser's list is dropped down. The grid and the outlines then stand
    // aside.
    auto* self = const_cast<gfkTeamSelection*>(this);
    return self->chooser(formationId).isListOpen() || self->chooser(filterId).isListOpen();
}

// A player is unavailable if he is injured, or if his ban exceeds the selected row. A ban of 2
// blocks rows 0 and 1 but not row 2.
bool gfkTeamSelection::isUnavailable(const spiller& p) const
{
    return p.getInjuryDays() > 0 || p.getBanMatches() > selectedRow();
}

// Sets included on every own player from the filter code, rebuilds the listed players and their
// texts, and gives the grid the new row count.
void gfkTeamSelection::applyFilter()
{
    const int32_t filter = getFilter();
    for (spiller* p = store ? store->ownPlayers.get() : nullptr; p; p = p->next) {
        switch (filter) {
        case 1: p->included = p->isGoalkeeper(); break;
        case 2: p->included = p->isDefender(); break;
        case 3: p->included = p->isMidfielder(); break;
        case 4: p->included = p->isAttacker(); break;
        // Includes whoever holds any slot of the selected match's lineup, bench included.
        case filterSelected: p->included = store->findLineupSlot(p->getId()) != -1; break;
        default: p->included = true; break;
        }
    }
    relist();
    // The visible height passed here is 9 × 20 = 180 pixels.
    list->setRowCount(int(listed.size()), listVisibleRows * listRowHeight);
}

// Follows the current order of ownPlayers, which sortOwnPlayers changes, so a re-sort only needs a
// relist.
void gfkTeamSelection::relist()
{
    listed.clear();
    for (spiller* p = store ? store->ownPlayers.get() : nullptr; p; p = p->next)
        if (p->included) listed.push_back(p);
    buildRowTexts();
}

// Rebuilds the grid header for the view: the marker column, NAME, then the view's columns. It also
// syncs the chooser, takes nameX from the NAME title, and rebuilds the cell texts.
void gfkTeamSelection::setView(int32_t value)
{
    const listView* v = findView(value);
    if (!v) v = findView(defaultView);
    view = v->value;
    gridHeader* header = list->createHeader(2 + v->count);
    header->addColumn(" ", markerColumnWidth, 0, false, false, titleOffset, -1);
    header->addColumn("NAME", nameColumnWidth, nameSortCode, false, false, titleOffset, -1);
    for (int c = 0; c < v->count; ++c)
        header->addColumn(v->columns[c].title, v->columns[c].width, v->columns[c].sortCode, false, false, titleOffset,
                          -1);
    // Keeps the chooser in step when the view is set from code or history rather than by a pick.
    list->getChooser()->selectByValue(view);
    nameX = header->getTitleTextX("NAME");
    buildRowTexts();
}

// The cell texts of every listed player in the view, with their places, made once per list or
// view change so that drawing a frame only draws them.
void gfkTeamSelection::buildRowTexts()
{
    // One empty rowTexts per listed player. When there is no view or no header, the rows stay
    // empty.
    rows.assign(listed.size(), rowTexts());
    const listView* v = findView(view);
    const gridHeader* header = list ? list->getHeader() : nullptr;
    if (!v || !header) return;
    for (std::size_t r = 0; r < listed.size(); ++r) {
        const spiller& p = *listed[r];
        rowTexts& out = rows[r];
        // The name is cut to the room between nameX and the name column's end, less cellGap. A
        // player with a negative id is drawn in font 7, every other player in font 3.
        out.cells.push_back({fitToWidth(p.getFullName(), 3, header->getColumnX(1, false, cellGap) - nameX), nameX,
                             p.getId() < 0 ? 7 : 3});
        // Value column c is header column c + 2, after the marker and name columns.
        for (int c = 0; c < v->count; ++c) {
            const viewColumn& col = v->columns[c];
            const int column = c + 2;
            const int left = header->getColumnX(column, false, -1);
            const int right = left + header->getColumnWidth(column);
            const int textX = header->getColumnX(column, true, 0);
            // Right-aligns the text so that it ends at end, measured in font 3.
            auto endingAt = [&](std::string text, int end) {
                const int x = end - int(measureText(text.c_str(), 3));
                out.cells.push_back({std::move(text), x, 3});
            };
            // If a column's right edge is at 500, the number ends at 477 and the "%" starts at
            // 479.
            auto percent = [&](int32_t value) {
                endingAt(formatNumber(value, false), right - percentNumberInset);
                out.cells.push_back({"%", right - percentSignInset, 3});
            };
            // A zero shows as "N/A" only where missingWhenZero is set (the defensive and offensive
            // averages). Other values are formatted from thousandths.
            auto rating = [&](int32_t value, bool missingWhenZero) {
                endingAt(missingWhenZero && value == 0 ? std::string("N/A") : formatThousandths(value, false),
                         right - ratingInset);
            };
            switch (col.kind) {
            case cell::position:
                out.cells.push_back({formatPositionText(p.isGoalkeeper(), p.isDefender(), p.isMidfielder(),
                                                        p.isAttacker(), p.isRightSided(), p.isCentral(),
                                                        p.isLeftSided(), false),
                                     textX, 3});
                break;
            case cell::age: out.cells.push_back({formatNumber(p.getAge(), false), textX, 3}); break;
            // The rating is stored as a value rather than a text, and drawn as pips. pipsX is one
            // x for all rows, taken from the column.
            case cell::pips:
                out.pips = p.getAverageRating();
                pipsX = left + pipsDx;
                break;
            case cell::fitness: percent(p.getFitness()); break;
            case cell::morale: percent(p.getMorale()); break;
            case cell::adaptation: percent(p.getAdaptation()); break;
            // Shows the appearances with the substitute appearances in brackets, e.g. "12(3)".
            case cell::appearances:
                endingAt(formatNumber(p.getAppearances(1), false) + "(" + formatNumber(p.getSubAppearances(1), false) +
                             ")",
                         right - countInset);
                break;
            case cell::goals: endingAt(formatNumber(p.getGoals(1), false), right - countInset); break;
            case cell::assists: endingAt(formatNumber(p.getAssists(1), false), right - countInset); break;
            case cell::bookings: endingAt(formatNumber(p.getBookings(1), false), right - countInset); break;
            case cell::sendingsOff: endingAt(formatNumber(p.getSendingsOff(1), false), right - countInset); break;
            case cell::matchAverage:
                endingAt(formatThousandths(p.getAverageMatchThousandths(1), false), right - countInset);
                break;
            case cell::pmRating: rating(p.getPhysicalMentalRating(), false); break;
            case cell::defensiveRating: rating(p.getDefensiveRating(), true); break;
            case cell::offensiveRating: rating(p.getOffensiveRating(), true); break;
            // "NA" replaces the number for goalkeepers in the Pac (5) and Wor (10) columns of view
            // 3. It also replaces every skill of view 4 for players with a zero defensive rating,
            // of view 5 for a zero offensive rating, and of view 6 for any outfielder.
            case cell::skill: {
                bool missing = false;
                if (view == 3) missing = p.isGoalkeeper() && (col.skill == 5 || col.skill == 10);
                if (view == 4) missing = p.getDefensiveRating() == 0;
                if (view == 5) missing = p.getOffensiveRating() == 0;
                if (view == 6) missing = !p.isGoalkeeper();
                if (missing)
                    endingAt("NA", right - missingInset);
                else
                    endingAt(formatNumber(p.getSkill(col.skill), false), left + (view == 6 ? keeperSkillEnd : skillEnd));
                break;
            }
            }
        }
    }
}

// Returns -1 when the row is scrolled out of view. Otherwise returns its offset from the grid.
int gfkTeamSelection::listRowTextY(int listIndex) const
{
    if (!list || listIndex < list->getFirstVisibleRow() || listIndex > list->getLastVisibleRow()) return -1;
    return list->getRowOffset(listIndex);
}

// ---- Slots ---------------------------------------------------------------------------------

void gfkTeamSelection::refreshSlots()
{
    // Resolves each slot's id (0 for empty) into an own player and caches the name to draw.
    // Starters get the last name cut to 64 pixels, bench players the full name cut to 219. The
    // width is cached so that names can be centred under shirts.
    for (int s = 0; s < slotCount; ++s) {
        const int32_t id = slotPlayer(s);
        slotPlayers[s] = id != 0 && store ? store->findOwnPlayer(id) : nullptr;
        const spiller* p = slotPlayers[s];
        if (!p)
            slotNames[s].clear();
        else if (s < firstSubstitute)
            slotNames[s] = fitToWidth(p->getLastName(), 3, slotNameRoom);
        else
            slotNames[s] = fitToWidth(p->getFullName(), 3, benchRowX + benchRowWidth - cellGap - benchNameX);
        slotNameWidths[s] = int(measureText(slotNames[s].c_str(), 3));
    }
}

// Nothing is written without a selected row or for a slot outside 0 to slotCount - 1.
void gfkTeamSelection::setSlot(int slot, int32_t playerId)
{
    const int32_t row = selectedRow();
    if (row < 0 || slot < 0 || slot >= slotCount) return;
    int32_t& held = store->lineupIds[row][slot];
    // Putting a player where he already stands changes nothing, his substitution plan included.
    if (held == playerId) return;
    // The changed flag is set before the write, and only when the holder really changes.
    if (store->gameInfo) store->gameInfo->markChanged();
    held = playerId;
    // A new bench player gets a fresh plan: replaced 99, minute -99, condition 0. Slot 11 takes
    // the keeper code and other bench slots take the player's best position. Emptying a bench slot
    // (id 0) leaves its position as it was.
    if (slot >= firstSubstitute) {
        const int i = slot - firstSubstitute;
        store->subReplaced[row][i] = 99;
        store->subMinute[row][i] = -99;
        store->subCondition[row][i] = 0;
        if (const spiller* p = playerId != 0 ? store->findOwnPlayer(playerId) : nullptr)
            store->lineupPositions[row][slot] = slot == firstSubstitute ? keeperCode : bestPositionOf(*p, false);
    }
    refreshSlots();
}

// ---- Presses -------------------------------------------------------------------------------

int gfkTeamSelection::pressedOnPage(int id, int value)
{
    // A formation pick with value 1 rearranges the selected match's lineup at once. Only
    // storeFormation writes the tactics.
    if (id == formationId && value == 1) {
        if (store) store->setLineupFormation(getFormationChoice(), selectedRow());
        return pc::noChange;
    }
    if (id == filterId && value == 1) {
        applyFilter();
        return pc::noChange;
    }
    if (id == listId) {
        // A header press with a sort code re-sorts the own players and relists. A press on the
        // chooser switches the view.
        if (list->lastHit() == grid::headerHit && value != gridHeader::noSort && store) {
            store->sortOwnPlayers(value);
            relist();
        } else if (list->lastHit() == grid::chooserHit) {
            setView(list->getChooser()->getSelectedValue());
        }
        return pc::noChange;
    }
    // Every other item is handled by the base class.
    return gfkSelection::pressedOnPage(id, value);
}

// Tries in order: a marker drag, a list or bench player, a pitch player, then the player icon. A
// press on a row's disc therefore starts a marker drag, not a player drag. Nothing happens without
// a selected row.
int gfkTeamSelection::pressedElsewhere(int x, int y)
{
    if (selectedRow() < 0) return pc::noChange;
    if (beginMarkerDrag(x, y)) return pc::noChange;
    if (pickListPlayer(x, y)) return pc::noChange;
    if (pickPitchPlayer(x, y)) return pc::noChange;
    return pressPlayerIcon(x, y);
}

// Returns the listed row at the point within the given horizontal span. Returns -1 while the view
// chooser is open or past the last listed player.
int gfkTeamSelection::listRowAt(int x, int y, int spanX, int spanWidth) const
{
    if (!list || list->getChooser()->isListOpen()) return -1;
    const int row = list->hitRow(x, y, height, spanX, spanWidth);
    return row >= 0 && row < int(listed.size()) ? row : -1;
}

// Returns the first starter slot whose box contains the point. The box's top is converted to a
// bottom-up y through height.
int gfkTeamSelection::slotOfPitchPoint(int x, int y) const
{
    const int32_t f = formation();
    for (int s = 0; s < firstSubstitute; ++s) {
        const int sx = slotX(f, s), sy = slotY(f, s);
        if (isPointInRect(x, y, sx - slotBoxHalf, height - (sy - slotBoxRise) - slotBoxSize, slotBoxSize, slotBoxSize))
            return s;
    }
    return -1;
}

// Bench row b covers benchTop + 20b to benchTop + 20(b+1) below the top, and maps to slot 11 + b.
// For example, 610 below the top falls in b = 1, which is slot 12.
int gfkTeamSelection::benchRowAt(int x, int y) const
{
    for (int b = 0; b < slotCount - firstSubstitute; ++b)
        if (isPointInRect(x, y, benchRowX, height - (benchTop + rowBand * (b + 1)), benchRowWidth, rowBand))
            return firstSubstitute + b;
    return -1;
}

// A press can start a drag from one of three places: a listed player's disc, the marker row, or
// the bench. Exactly one dragged field is set, according to where the drag started. dragOffset is
// the gap from the press to the disc's centre, so drops and outlines look under the disc and not
// under the pointer.
bool gfkTeamSelection::beginMarkerDrag(int x, int y)
{
    int slot = -1;
    int centreY = 0;
    const int row = listRowAt(x, y, listMarkerHitX, listMarkerHitWidth);
    if (row >= 0) {
        // Only a listed player who holds a slot has a disc to drag.
        slot = store->findLineupSlot(listed[size_t(row)]->getId());
        if (slot >= 0) {
            draggedListMarker = slot;
            // The disc's centre lies 6 pixels above the row's text offset.
            centreY = height - (list->getRowOffset(row) - discLabelDrop / 2);
        }
    }
    if (slot < 0) {
        // Marker n sits in row n/8 and column n mod 8.
        for (int n = 0; n < slotCount && slot < 0; ++n) {
            const int top = markerHitTops[n / 8];
            if (isPointInRect(x, y, markerHitX + markerStep * (n % 8), height - top - markerHitHeight, markerHitWidth,
                              markerHitHeight)) {
                slot = draggedRowMarker = n;
                centreY = height - top - markerHitHeight / 2;
            }
        }
    }
    if (slot < 0) {
        for (int b = 0; b < slotCount - firstSubstitute && slot < 0; ++b) {
            const int top = benchTop + rowBand * b;
            if (isPointInRect(x, y, benchMarkerHitX, height - top - rowBand, benchMarkerHitWidth, rowBand)) {
                slot = draggedBenchMarker = firstSubstitute + b;
                centreY = height - top - rowBand / 2;
            }
        }
    }
    if (slot < 0) return false;
    dragStartX = x;
    dragStartY = y;
    // Stored as centre minus press, so y + dragOffset gives the disc's centre at any later pointer
    // y.
    dragOffset = centreY - y;
    markerDrag = true;
    return true;
}

// Picks from a list row's name box, or, failing that, from an occupied bench row. fromBench
// records which, for the outlines. An unavailable listed player cannot be picked.
bool gfkTeamSelection::pickListPlayer(int x, int y)
{
    const int row = listRowAt(x, y, nameX - nameHitInset, nameHitWidth);
    if (row >= 0) {
        const spiller* p = listed[size_t(row)];
        if (isUnavailable(*p)) return false;
        draggedPlayer = p;
        fromBench = false;
        return true;
    }
    const int slot = benchRowAt(x, y);
    if (slot < 0 || !slotPlayers[slot]) return false;
    draggedPlayer = slotPlayers[slot];
    fromBench = true;
    return true;
}

// Picks the player standing in a starter slot's box. Empty slots give nothing.
bool gfkTeamSelection::pickPitchPlayer(int x, int y)
{
    const int slot = slotOfPitchPoint(x, y);
    if (slot < 0 || !slotPlayers[slot]) return false;
    draggedPlayer = slotPlayers[slot];
    fromBench = false;
    return true;
}

// Moves the shared icon onto each visible row and hit-tests it there. The first row hit opens that
// player's page through the code that showPlayer returns.
int gfkTeamSelection::pressPlayerIcon(int x, int y)
{
    for (int r = list->getFirstVisibleRow(); r >= 0 && r <= list->getLastVisibleRow() && r < int(listed.size()); ++r) {
        playerIcon->setPosition(playerIconX, list->getRowOffset(r) + iconDrop, 0, 0);
        if (playerIcon->hitTest(height, x, y)) return store->showPlayer(listed[size_t(r)]->getId());
    }
    return pc::noChange;
}

// ---- Drops ---------------------------------------------------------------------------------

void gfkTeamSelection::released(int x, int y)
{
    // A marker drop is handled before a player drop. Both kinds of drag state are cleared whatever
    // happens.
    if (markerDrag) {
        markerDrag = false;
        dropMarker(x, y);
    }
    if (draggedPlayer) dropPlayer(x, y);
    draggedPlayer = nullptr;
    fromBench = false;
}

// The marker is the list's if set, else the row's, else the bench's. All three are reset before
// anything else, so nothing stale is left for the next drag.
void gfkTeamSelection::dropMarker(int x, int y)
{
    const int s = draggedListMarker != noDrag ? draggedListMarker
                  : draggedRowMarker != noDrag ? draggedRowMarker
                                               : draggedBenchMarker;
    const bool fromList = draggedListMarker != noDrag;
    draggedListMarker = draggedRowMarker = draggedBenchMarker = noDrag;
    if (s == noDrag || selectedRow() < 0) return;
    // The drop is judged at the disc's centre, not at the pointer.
    const int dropY = y + dragOffset;

    // Dropping on a list row gives that player the marker's slot s. This is refused for a
    // non-keeper on a keeper slot, for an unavailable player, or when he already holds s.
    const int row = listRowAt(x, dropY, dropSpanX, dropSpanWidth);
    if (row >= 0) {
        const spiller& target = *listed[size_t(row)];
        const int32_t id = target.getId();
        const bool refused = (isKeeperSlot(s) && !target.isGoalkeeper()) || isUnavailable(target);
        const int t = store->findLineupSlot(id);
        if (!refused && t != s) {
            const int32_t q = slotPlayer(s);
            const spiller* held = slotPlayers[s];
            // If the target stands in a keeper slot, the holder of s would move there, which is
            // allowed only if he is a goalkeeper. Otherwise nothing changes.
            if (t >= 0 && q != 0 && isKeeperSlot(t) && !(held && held->isGoalkeeper())) return;
            // The player leaves his old slot for the marker's; whoever held the marker's slot
            // takes the old one.
            if (t >= 0) setSlot(t, q);
            // Example: A holds slot 3 and the disc of slot 7 (held by B) is dropped on A's row.
            // Slot 3 gets B, A is taken off the lineup, then slot 7 gets A.
            store->removeFromLineup(id);
            setSlot(s, id);
        }
    }
    // Only a disc dragged from the list and dropped in the marker area empties its slot.
    if (fromList && isPointInRect(x, dropY, markerAreaX, height - markerAreaBottom, markerAreaWidth,
                                  markerAreaBottom - markerAreaTop))
        setSlot(s, 0);
}

// For the slot box under the drop point, the dragged player takes that slot. His old slot, if he
// held one, gets the box's occupant.
void gfkTeamSelection::dropPlayer(int x, int y)
{
    const spiller* d = draggedPlayer;
    const int32_t id = d->getId();
    const int32_t f = formation();
    for (int i = 0; i < slotCount; ++i) {
        bool inside;
        if (i < firstSubstitute)
            inside = isPointInRect(x, y, slotX(f, i) - slotBoxHalf, height - (slotY(f, i) - slotBoxRise) - slotBoxSize,
                                   slotBoxSize, slotBoxSize);
        else
            inside = isPointInRect(x, y, benchRowX, height - (benchTop + rowBand * (i - firstSubstitute + 1)),
                                   benchRowWidth, rowBand);
        if (!inside) continue;
        const int t = store->findLineupSlot(id);
        const spiller* occupant = slotPlayers[i];
        // Refused for a non-keeper dropped on a keeper slot, or for a keeper whose move would put
        // a non-goalkeeper occupant in his keeper slot.
        const bool refused = (isKeeperSlot(i) && !d->isGoalkeeper()) ||
                             (t >= 0 && isKeeperSlot(t) && occupant && !occupant->isGoalkeeper());
        if (refused) continue;
        // When the occupant did not resolve to an own player, the slot's raw id is moved instead.
        // Dropping a player on his own slot gives setSlot an unchanged value, and nothing happens.
        if (t >= 0) setSlot(t, occupant ? occupant->getId() : slotPlayer(i));
        setSlot(i, id);
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkTeamSelection::drawSelectionPage(int pass)
{
    drawBench(pass);
    drawPitch(pass);
    drawListRows(pass);
    drawMarkers(pass);
    drawOutlines(pass);
    drawDraggedShirt(pass);
    if (pass == drawPass::raisedSprites)
        for (const auto& icon : chooserIcons)
            drawSprite(chooserIconSheet, icon[0], float(icon[1]), float(height - icon[2]), chooserIconSize);
}

void gfkTeamSelection::drawBench(int pass) const
{
    const int H = height;
    // The bench panel is drawn with 20-pixel rows, matching rowBand.
    drawPanel(pass, benchX, benchWidth, H - benchTop, benchHeight, 5, nullptr, rowBand, 10, false, -1, true);
    if (pass == drawPass::fill)
        for (int k = 0; k < 3; ++k) drawQuad(float(subsColumnX), float(H - benchTop), float(subsColumnWidth), -101.0f, false);
    if (pass == drawPass::titles) {
        setDrawColour(panelTitleColour);
        drawTextCentered("SUBS", subsColumnWidth, H - subsLabelY, 6, subsColumnX);
        applyColour();
    }
    // Bench names sit 13 pixels below their row's top.
    if (pass == drawPass::text)
        for (int s = firstSubstitute; s < slotCount; ++s)
            if (slotPlayers[s])
                drawText(slotNames[s].c_str(), benchNameX, H - (benchTop + rowBand * (s - firstSubstitute) + benchNameDrop), 3);
}

void gfkTeamSelection::drawPitch(int pass) const
{
    const int H = height;
    const int32_t f = formation();
    // In the sprites pass: decoration, pitch, the landing shade of a drag, then one shirt per
    // starter slot.
    if (pass == drawPass::sprites) {
        drawSprite(6, 2, float(decorationX), float(H - decorationTop), 64);
        drawSelectionPitch(pitchX, H - pitchTop);
        if (draggedPlayer) {
            // The box the player would land in.
            int x = -1, top = 0, w = 0, h = 0;
            // The shade marks the pitch slot under the pointer, else the bench row. It matches the
            // boxes that dropPlayer accepts.
            const int slot = slotOfPitchPoint(mouseX, mouseY);
            const int bench = benchRowAt(mouseX, mouseY);
            if (slot >= 0) {
                x = slotX(f, slot) - slotBoxHalf;
                top = slotY(f, slot) - slotBoxRise;
                w = h = slotBoxSize;
            } else if (bench >= 0) {
                x = benchShadeX;
                top = benchTop + rowBand * (bench - firstSubstitute);
                w = benchShadeWidth;
                h = rowBand;
            }
            if (x >= 0) {
                // Texturing is off so the quad draws as flat translucent grey. Colour and
                // texturing are restored afterwards for the shirts.
                glDisable(GL_TEXTURE_2D);
                glColor4f(0.2f, 0.2f, 0.2f, 0.5f);
                drawQuad(float(x), float(H - top), float(w), float(-h), true);
                glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
                glEnable(GL_TEXTURE_2D);
            }
        }
        for (int s = 0; s < firstSubstitute; ++s) {
            // Slot 0 wears the keeper kit. An empty slot's shirt is drawn at half alpha.
            const gfkDrakt* kit = s == 0 ? keeperKit.get() : ownKit.get();
            if (!kit) continue;
            if (!slotPlayers[s]) glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
            kit->draw(shirtScale, slotX(f, s) + shirtDx, H - (slotY(f, s) - shirtRise));
            if (!slotPlayers[s]) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    // Names are centred under the shirts using the widths cached by refreshSlots.
    if (pass == drawPass::text)
        for (int s = 0; s < firstSubstitute; ++s)
            if (slotPlayers[s])
                drawText(slotNames[s].c_str(), slotX(f, s) - slotNameWidths[s] / 2, H - (slotY(f, s) + slotNameDrop), 3);
}

// For each visible row, draws the cached cell texts, the rating pips, the injury or ban icon, the
// player icon, and, in the rowMarks pass, the misfit band.
void gfkTeamSelection::drawListRows(int pass)
{
    const int H = height;
    const int first = list->getFirstVisibleRow(), last = list->getLastVisibleRow();
    // A negative first row means no row is visible.
    if (first < 0) return;
    const int32_t sheet = selectedRow();
    for (int r = first; r <= last && r < int(listed.size()); ++r) {
        const spiller& p = *listed[size_t(r)];
        const int textY = H - list->getRowOffset(r);
        // The row's band top lies 13 pixels above its text line.
        const int bandTop = list->getRowOffset(r) - 13;
        if (pass == drawPass::text)
            for (const cellText& c : rows[size_t(r)].cells) drawText(c.text.c_str(), c.x, textY, c.font);
        if (rows[size_t(r)].pips >= 0 && (pass == drawPass::sprites || pass == drawPass::colourText))
            drawRatingPips(pass, pipsX, H - bandTop + pipsRise, rows[size_t(r)].pips, 1, pipsBarWidth, false);
        if (pass == drawPass::sprites) {
            // An injury icon takes precedence over a ban icon. The ban is judged against the
            // selected row, as in isUnavailable.
            if (p.getInjuryDays() > 0)
                drawSprite(1, 15, float(listStatusIconX), float(H - bandTop - 2), 16);
            else if (p.getBanMatches() > sheet)
                drawSprite(1, 7, float(listStatusIconX), float(H - bandTop - 2), 16);
            playerIcon->setPosition(playerIconX, list->getRowOffset(r) + iconDrop, 0, 0);
            // Hit-testing before drawing lets the icon show its hover state for the current
            // pointer.
            playerIcon->hitTest(H, mouseX, mouseY);
            playerIcon->draw(H);
        }
        if (pass == drawPass::rowMarks && sheet >= 0) {
            const int slot = store->findLineupSlot(p.getId());
            // Only starters are checked: a red band marks one whose lineup position he does not
            // fit.
            if (slot >= 0 && slot < firstSubstitute &&
                !playerFitsPosition(store->lineupPositions[sheet][slot], p, 1)) {
                glColor4f(1.0f, 0.0f, 0.0f, 0.5f);
                drawQuad(float(misfitX), float(H - bandTop), float(misfitWidth), float(-misfitHeight), true);
                glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            }
        }
    }
}

// Draws slot's disc at x and y below the top. Ghosts are grey, keeper slots use the neutral
// colours with a white outline, and other slots use the club colour with the kit colour as
// outline, or index 9 and white when there is no club.
void gfkTeamSelection::drawMarker(int pass, int slot, float x, float y, bool grey, bool raised) const
{
    const int32_t sheet = selectedRow();
    if (sheet < 0) return;
    int fill[3], outline[3];
    if (grey) {
        fill[0] = fill[1] = fill[2] = 180;
        outline[0] = outline[1] = outline[2] = 230;
    } else if (isKeeperSlot(slot)) {
        for (int c = 0; c < 3; ++c) fill[c] = getNeutralColour(c + 1);
        outline[0] = outline[1] = outline[2] = 255;
    } else {
        const lag* own = store->ownClub;
        const int index = own ? own->getColourIndex() : 9;
        for (int c = 0; c < 3; ++c) {
            fill[c] = getClubColour(index, c + 1);
            outline[c] = own ? own->getKitColour(c) : 255;
        }
    }
    // The label comes from the slot's lineup position. Bench slots also pass their number (slot 11
    // gives 1); starters pass 0.
    const char* label = positionAbbreviation(store->lineupPositions[sheet][slot], slot >= firstSubstitute ? slot - 10 : 0);
    // A raised disc is drawn 0.03 forward in depth, above the dragged shirt's 0.02.
    if (raised) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, 0.03f);
    }
    drawPlayerDisc(pass, x, float(height) - y, fill[0], fill[1], fill[2], outline[0], outline[1], outline[2], label,
                   raised, grey);
    if (raised) glPopMatrix();
}

// Only these six passes draw discs. The three raised passes draw only the dragged disc; the others
// draw every disc in place.
void gfkTeamSelection::drawMarkers(int pass) const
{
    if (pass != drawPass::baseSprites && pass != drawPass::sprites && pass != drawPass::colourText &&
        pass != drawPass::raisedSprites && pass != drawPass::topSprites && pass != drawPass::raisedText)
        return;
    if (selectedRow() < 0) return;
    const bool raisedPass =
        pass == drawPass::raisedSprites || pass == drawPass::topSprites || pass == drawPass::raisedText;
    // The dragged disc moves with the pointer since the press. dy is turned around because the
    // press coordinates run upward while the disc tops run downward.
    const float dx = float(mouseX - dragStartX), dy = float(dragStartY - mouseY);
    // The list's markers.
    const int first = list->getFirstVisibleRow(), last = list->getLastVisibleRow();
    for (int r = first; first >= 0 && r <= last && r < int(listed.size()); ++r) {
        const int slot = store->findLineupSlot(listed[size_t(r)]->getId());
        if (slot < 0) continue;
        const float top = float(list->getRowOffset(r) - discLabelDrop);
        const bool dragged = markerDrag && draggedListMarker == slot;
        if (dragged) {
            if (raisedPass) drawMarker(pass, slot, listMarkerX + dx, top + dy, false, true);
        } else if (!raisedPass) {
            drawMarker(pass, slot, listMarkerX, top, false, false);
        }
    }
    // The marker row and the bench's markers; a dragged one leaves a grey ghost.
    for (int n = 0; n < slotCount; ++n) {
        // For example, n = 10 is drawn at x 358, top 153.
        const float x = float(markerRowX + markerStep * (n % 8)), top = float(markerRowTops[n / 8]);
        const bool dragged = markerDrag && draggedRowMarker == n;
        // A marker-row disc is grey while its slot is held or while it is dragged, so only empty
        // slots show in colour.
        if (!raisedPass) drawMarker(pass, n, x, top, dragged || slotPlayers[n] != nullptr, false);
        if (dragged && raisedPass) drawMarker(pass, n, x + dx, top + dy, false, true);
    }
    for (int s = firstSubstitute; s < slotCount; ++s) {
        // Bench discs sit 1 pixel below their row's top and turn grey only while dragged.
        const float top = float(benchTop + rowBand * (s - firstSubstitute) + 1);
        const bool dragged = markerDrag && draggedBenchMarker == s;
        if (!raisedPass) drawMarker(pass, s, benchMarkerX, top, dragged, false);
        if (dragged && raisedPass) drawMarker(pass, s, benchMarkerX + dx, top + dy, false, true);
    }
}

// White boxes are drawn in the colourFill pass, but not while a form chooser is open or without a
// selected row.
void gfkTeamSelection::drawOutlines(int pass) const
{
    if (pass != drawPass::colourFill || chooserOpen() || selectedRow() < 0) return;
    const int H = height;
    auto outline = [&](int x, int top, int w, int h) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBegin(GL_LINE_LOOP);
        glVertex2f(float(x), float(H - top));
        glVertex2f(float(x + w), float(H - top));
        glVertex2f(float(x + w), float(H - top - h));
        glVertex2f(float(x), float(H - top - h));
        glEnd();
    };
    // The name of the dragged player's row, else the one under the mouse (for a marker, under the
    // marker).
    int row = -1;
    // While a list player is dragged, his own row is outlined, unless it is scrolled out of view.
    if (draggedPlayer && !fromBench) {
        for (std::size_t r = 0; r < listed.size(); ++r)
            if (listed[r] == draggedPlayer) row = int(r);
        if (row >= 0 && listRowTextY(row) < 0) row = -1;
    } else if (!draggedPlayer) {
        // During a marker drag the row is looked up at the disc's centre, first in the name box
        // and then across the wider drop span that dropMarker uses.
        row = listRowAt(mouseX, mouseY + (markerDrag ? dragOffset : 0), nameX - nameHitInset, nameHitWidth);
        if (markerDrag && row < 0)
            row = listRowAt(mouseX, mouseY + dragOffset, dropSpanX, dropSpanWidth);
    }
    // Unavailable players are never outlined.
    if (row >= 0 && !isUnavailable(*listed[size_t(row)]))
        outline(nameX - nameHitInset, list->getRowOffset(row) - 14, nameHitWidth, nameOutlineHeight);
    int bench = -1;
    // The dragged bench player's row, or else the occupied bench row under the pointer when
    // nothing is dragged.
    if (draggedPlayer && fromBench) {
        for (int s = firstSubstitute; s < slotCount; ++s)
            if (slotPlayers[s] == draggedPlayer) bench = s;
    } else if (!draggedPlayer && !markerDrag) {
        bench = benchRowAt(mouseX, mouseY);
        if (bench >= 0 && !slotPlayers[bench]) bench = -1;
    }
    if (bench >= 0 && !isUnavailable(*slotPlayers[bench]))
        outline(benchRowX, benchTop + rowBand * (bench - firstSubstitute), benchRowWidth, rowBand);
}

void gfkTeamSelection::drawDraggedShirt(int pass) const
{
    // Drawn only in topSprites and only during a player drag. A goalkeeper drags the keeper kit.
    if (pass != drawPass::topSprites || !draggedPlayer) return;
    const gfkDrakt* kit = draggedPlayer->isGoalkeeper() ? keeperKit.get() : ownKit.get();
    if (!kit) return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, 0.02f);
    // The shirt hangs 20 left of and 20 above the pointer, 0.02 forward so that it covers the page
    // but not a raised disc.
    kit->draw(shirtScale, mouseX - 20, mouseY + 20);
    glPopMatrix();
}

// Page-level hover does nothing: the grid's item draws its own hover.
void gfkTeamSelection::hoverPage(int, int, int) {}

// ---- History -------------------------------------------------------------------------------

void gfkTeamSelection::saveHistory(navHistory* entry, int mode)
{
    gfkSelection::saveHistory(entry, mode);
    // In mode 2 the filter is also saved, in value slot 5, after the base class has saved its
    // entries.
    if (entry && mode == 2) entry->values[5] = getFilter();
}

void gfkTeamSelection::restoreHistory(navHistory* entry, int mode)
{
    // The filter and its row count are set before the base restore runs.
    if (entry && mode == 2) {
        chooser(filterId).selectByValue(entry->values[5]);
        applyFilter();
    }
    gfkSelection::restoreHistory(entry, mode);
    if (!entry || mode != 2) return;
    // The view is taken from the grid's chooser as restored by the base class, which rebuilds the
    // header before the sort is set on it.
    setView(list->getChooser()->getSelectedValue());
    // setSort returns the sort code for the saved column and direction. The players are re-sorted
    // and relisted unless it is noSort.
    const int code = list->getHeader()->setSort(entry->values[2], entry->flags[1] != 0);
    if (code != gridHeader::noSort && store) {
        store->sortOwnPlayers(code);
        relist();
    }
}
