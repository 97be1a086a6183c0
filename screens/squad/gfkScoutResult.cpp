// One scout's page (751-755): who he is, his assignment, the players he recommends, and the form
// of a new assignment (region, positions, age bands, skills) queued as a scouting order.
// Sections: building; drawing; presses and history.
#include <GL/gl.h>

#include <string>

#include "gfx/button.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "platform/platform.h"
#include "screens/shared/framePlayerList.h"
#include "screens/squad/gfkScouting.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The id of the form item holding the recommended players' frame.
enum item { recommendedList = 2 };

// Row k of the position and age lists is also its key and the index of its flag in an assignment.
const char* const positionTexts[] = {"Goalkeeper", "Defender", "Midfielder", "Attacker", "Right", "Center", "Left"};
const char* const ageTexts[] = {"<20", "20-22", "23-25", "26-28", "29-31", "32-34", ">34"};
// Outfield skills are flags 0 to 16 and keeper skills 17 to 27 of one flag array; the region list
// holds the home nation at key 0 and regions 1 to 8 after it.
constexpr int outfieldSkills = 17, keeperSkills = 11, regions = 8;
// The form's top and the top of its confirm and cancel strip, both measured down the page.
constexpr int captionBoxTop = 652, formTop = 214;

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkScoutResult::gfkScoutResult() : gfkScouting(1) {}

// The recommended players are owned here and freed with the page.
gfkScoutResult::~gfkScoutResult() { freeRecommended(); }

void gfkScoutResult::setScoutSlot(int newSlot)
{
    slot = newSlot;
    // The tab follows the scout's slot.
    selectTab(newSlot);
}

void gfkScoutResult::freeRecommended()
{
    // The frame borrows the list and its sorts re-link it: the head is the frame's, and the frame
    // goes first.
    if (recommendedFrame) recommended = recommendedFrame->getPlayers();
    recommendedFrame = nullptr;
    // clearForm drops the form's items, the frame's item among them; only then are the players
    // deleted along next.
    clearForm();
    while (recommended) {
        spiller* next = recommended->next;
        delete recommended;
        recommended = next;
    }
}

void gfkScoutResult::activate()
{
    // Old recommendations and items go first, so a repeated activation neither leaks nor keeps a
    // previous scout's players.
    freeRecommended();
    buildTabs();
    scout = store && store->teamDetails ? store->teamDetails->findStaffBySlot(slot) : nullptr;
    vacant = scout == nullptr;
    // The button is dropped here so a vacant slot has none; drawing and presses check vacant
    // before anything else.
    newAssignment.reset();
    if (vacant) return;

    newAssignment = std::make_unique<smallColorButton>();
    newAssignment->configure(false, false, true, "New Assignment", 7);
    newAssignment->setPosition(610, 182);
    const char* titles[] = {"SCOUT", "GENERAL INFO", "ASSIGNMENT"};
    for (int n = 0; n < 3; ++n) {
        panels[n] = std::make_unique<displayBox>();
        // Three panels 255 wide, 275 apart: x 50, 325 and 600.
        panels[n]->setLayout(50 + 275 * n, 140, 255, 60, 3, 20);
        panels[n]->setTitle(titles[n], 10);
    }

    const struct {
        int x, y;
        const char* caption;
        bool multiple;
    } listPlaces[listCount] = {
        {50, 240, "Region", false},
        {50, 460, "Position", true},
        {325, 240, "Age", true},
        {325, 420, "Goalkeeper Skills", true},
        {600, 240, "Skills", true},
    };
    for (int n = 0; n < listCount; ++n) {
        lists[n] = std::make_unique<qvSelectBox>();
        lists[n]->setPosition(listPlaces[n].x, listPlaces[n].y, 255);
        lists[n]->setCaption(listPlaces[n].caption);
        lists[n]->hideLevelMarks();
        if (listPlaces[n].multiple) lists[n]->setMultiChoice();
    }
    // The own club's league id, or 0 without one, gives region key 0 its nation name.
    const int homeNation = store->ownClub ? store->ownClub->getLeagueId() : 0;
    lists[regionList]->setItem(0, nationText(homeNation, 1), 0, 0);
    for (int r = 1; r <= regions; ++r) lists[regionList]->setItem(r, regionName(r), r, 0);
    for (int k = 0; k < 7; ++k) {
        lists[positionList]->setItem(k, positionTexts[k], k, 0);
        lists[ageList]->setItem(k, ageTexts[k], k, 0);
    }
    // Keeper row k shows skill outfieldSkills + k, so row 0 shows skill 17.
    for (int k = 0; k < keeperSkills; ++k) lists[keeperSkillList]->setItem(k, getSkillName(outfieldSkills + k), k, 0);
    for (int k = 0; k < outfieldSkills; ++k) lists[skillList]->setItem(k, getSkillName(k), k, 0);
    // The stored assignment is loaded only after every list has its rows, so its checks have rows
    // to land on.
    loadAssignment();

    // The players he recommends, in the players file's order, with his grade of each.
    recordReader in;
    spiller* tail = nullptr;
    // Reads every player record in turn; a failed read ends the walk and keeps the players read so
    // far.
    if (in.open(store->getPlayerFilePath()))
        while (!in.atEnd()) {
            auto* p = new spiller;
            if (!p->read(in)) {
                delete p;
                break;
            }
            const qvScoutSearchResult* result = scout->findSearchResult(p->getId());
            // Only players the scout has a search result for are kept.
            if (!result) {
                delete p;
                continue;
            }
            // His grade goes into listValues[0], the value the frame shows.
            p->listValues[0] = result->getGrade();
            (tail ? tail->next : recommended) = p;
            tail = p;
        }
    store->fillPlayerClubNames(recommended);
    auto frame = std::make_unique<framePlayerList>();
    frame->showRecommendations();
    // The frame borrows the list; freeRecommended takes its head back from the frame.
    frame->build(50, 220, contentWidth > 0 ? contentWidth : panelWidth, recommended, store, 0);
    recommendedFrame = frame.get();
    addItem(makePlayerListItem(recommendedList, std::move(frame)));
    // The list hides while the assignment form is open.
    show(recommendedList, !formOpen);
}

void gfkScoutResult::loadAssignment()
{
    const qvScoutAssignment* a = store ? store->getScoutAssignmentText(slot) : nullptr;
    // With no stored assignment the lists keep the choices they were given.
    if (!a) return;
    lists[regionList]->selectKey(a->getRegion());
    for (int k = 0; k < 7; ++k) {
        lists[positionList]->setChecked(k, a->getPositionFlag(k));
        lists[ageList]->setChecked(k, a->getAgeFlag(k));
    }
    for (int k = 0; k < outfieldSkills; ++k) lists[skillList]->setChecked(k, a->getSkillFlag(k));
    for (int k = 0; k < keeperSkills; ++k) lists[keeperSkillList]->setChecked(k, a->getSkillFlag(outfieldSkills + k));
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkScoutResult::drawArea(int pass)
{
    const int H = height;
    const int W = contentWidth;
    if (vacant) {
        // A vacant slot shows only a box and its message.
        if (pass == drawPass::fill) drawQuad(50, float(H - 240), float(W), 120, false);
        if (pass == drawPass::text) drawText("Vacant scout position", 70, H - 180, 2);
        return;
    }
    drawNationFlag(pass, 140, H - 183, scout->getNationality());
    for (auto& p : panels) p->draw(pass, H);
    // May be null; the panel then shows "No" and "Idle".
    const qvScoutAssignment* assignment = store->getScoutAssignmentText(slot);
    const displayBox& general = *panels[1];
    // The wage row takes the pass itself, so it is drawn outside the text-only block.
    general.drawRowMoney(pass, 2, "Weekly Wage:", scout->getWage(), 3, 10, false, 0, 80);
    if (pass == drawPass::text) {
        const displayBox& s = *panels[0];
        s.drawRowPair(1, "Name:", scout->getFullName().c_str(), 80, 3, 10, false);
        s.drawRowNumber(2, "Age:", scout->getAge(), 80, 3, 10, false);
        s.drawRowPair(3, "Nationality:", nationText(scout->getNationality(), 1), 108, 3, 10, false);
        general.drawRowNumber(1, "Rating:", scout->getRating(), 80, 3, 10, false);
        const displayBox& a = *panels[2];
        a.drawRowPair(1, "Assignment:", assignment ? assignmentPlace(*assignment) : "No", 80, 3, 10, false);
        a.drawRowPair(2, "Status:", assignment ? "Searching" : "Idle", 80, 3, 10, false);
    }
    if (newAssignment) newAssignment->draw(pass, H);
    if (!formOpen) return;
    // The form's background from formTop down to formBottom.
    if (pass == drawPass::fill) drawQuad(float(formX), float(H - formBottom), float(W), float(formBottom - formTop), false);
    for (auto& list : lists) list->draw(pass, H, mouseX, mouseY);
    // The strip at the form's bottom: confirm on the left, cancel in the last cancelWidth.
    drawCaptionBox(pass, formX, W, H - formBottom, formBottom - captionBoxTop, cancelWidth, nullptr, nullptr, false);
    if (pass == drawPass::text) {
        drawText("Confirm assignment", 80, H - formBottom + 11, 6);
        drawText("Cancel", formX + W - 72, H - formBottom + 11, 6);
    }
    if (pass == drawPass::sprites) {
        drawSpriteBlock(1, 24, 16, 1, 1, 57, float(H - 659));
        drawSpriteBlock(1, 26, 16, 1, 1, float(formX + W - 94), float(H - 659));
    }
}

void gfkScoutResult::hoverPage(int which, int x, int y)
{
    // Highlights are drawn in the tint pass only, and never for a vacant slot.
    if (which != hoverPass::tint || vacant) return;
    if (newAssignment) newAssignment->hitTest(height, x, y);
    if (!formOpen) return;
    const int W = contentWidth;
    // The confirm and cancel parts of the strip light up apart.
    drawHoverHighlight(x, y, formX, height - 680, W - cancelWidth, 28);
    drawHoverHighlight(x, y, formX + W - cancelWidth, height - 680, cancelWidth, 28);
}

// ---- Presses and history -------------------------------------------------------------------

void gfkScoutResult::confirm()
{
    // The action carries the scout, the slot and the chosen region's key.
    qvAction* action = newScoutAssignmentAction(scout->getId(), slot, lists[regionList]->getSelectedKey());
    // When the action has no assignment the flags are not copied, yet the action is still queued.
    qvScoutAssignment* a = action->getScoutAct() ? action->getScoutAct()->getAssignment() : nullptr;
    if (a) {
        for (int k = 0; k < 7; ++k) {
            a->setPositionFlag(k, lists[positionList]->isRowChecked(k));
            a->setAgeFlag(k, lists[ageList]->isRowChecked(k));
        }
        for (int k = 0; k < outfieldSkills; ++k) a->setSkillFlag(k, lists[skillList]->isRowChecked(k));
        for (int k = 0; k < keeperSkills; ++k) a->setSkillFlag(outfieldSkills + k, lists[keeperSkillList]->isRowChecked(k));
    }
    // The store takes the action over either way; a refused one is gone when addAction returns.
    if (!store->addAction(action, true))
        platform::messageBox({"This assignment was not queued: the scout's assignment has already been sent to the "
                              "server this week.",
                              "Scouting", platform::boxIcon::warning, platform::boxButtons::ok});
}

int gfkScoutResult::pressedElsewhere(int x, int y)
{
    // A vacant slot takes no presses.
    if (vacant || !store) return pc::noChange;
    if (formOpen) {
        // Each list sees the click first, so a press on a row toggles it before the strip is
        // tested.
        for (auto& list : lists) list->click(height, x, y);
        const int W = contentWidth;
        const int bottom = height - formBottom;
        // Confirm queues the action, closes the form and shows the list again.
        if (isPointInRect(x, y, formX, bottom, W - cancelWidth, formBottom - captionBoxTop)) {
            confirm();
            formOpen = false;
            show(recommendedList, true);
            return pc::noChange;
        }
        if (isPointInRect(x, y, formX + W - cancelWidth, bottom, cancelWidth, formBottom - captionBoxTop)) {
            formOpen = false;
            show(recommendedList, true);
            // Cancel reloads the stored assignment, undoing any changes made in the form.
            loadAssignment();
            return pc::noChange;
        }
    }
    // The button opens the form and hides the list; every press keeps the page.
    if (newAssignment && newAssignment->hitTest(height, x, y)) {
        formOpen = true;
        show(recommendedList, false);
    }
    return pc::noChange;
}

void gfkScoutResult::saveHistory(navHistory* entry, int mode)
{
    pageForm::saveHistory(entry, mode);
    // values[9] saves whether the form was open, for restoreHistory.
    if (entry && mode == 2) entry->values[9] = formOpen ? 1 : 0;
}

void gfkScoutResult::restoreHistory(navHistory* entry, int mode)
{
    pageForm::restoreHistory(entry, mode);
    if (!entry || mode != 2 || vacant) return;
    // The form's state comes back only in mode 2 and for a scout; the list is shown or hidden to
    // match.
    formOpen = entry->values[9] == 1;
    if (hasItem(recommendedList)) show(recommendedList, !formOpen);
}
