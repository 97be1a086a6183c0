// The scout hire (769) and release (775) dialog. Sections: setting up; drawing; presses, keys and
// history.
#include <GL/gl.h>

#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/numberEditor.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "platform/platform.h"
#include "screens/squad/gfkScouting.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Height of the caption band along the dialog's bottom that holds the confirm, withdraw and cancel
// presses; drawing, hover and press tests all use it, so the drawn band and its hit areas stay
// aligned.
constexpr int bandHeight = 30;

}  // namespace

// ---- Setting up ----------------------------------------------------------------------------

gfkStaffAction::gfkStaffAction() = default;
// Defaulted here, where numberEditor is complete, so the two unique_ptr editors can be destroyed.
gfkStaffAction::~gfkStaffAction() = default;

// Must run before activate. In hire mode activate uses wage and fee without a null check. Hire
// mode makes fresh editors and a taller dialog. Release mode drops them, so getWage and getFee
// return 0 and the drawing and press code skip both editors.
void gfkStaffAction::setActionType(int type)
{
    mode = type;
    if (hireMode()) {
        dialogHeight = 236;
        wage = std::make_unique<numberEditor>(195, 220, 9, 1, 100);
        fee = std::make_unique<numberEditor>(195, 292, 9, 3, 100);
        for (numberEditor* e : {wage.get(), fee.get()}) {
            e->setLargeStyle();
            e->setArrowGap(numberEditor::pastUnitGap);
        }
    } else {
        dialogHeight = 65;
        wage.reset();
        fee.reset();
    }
}

// Only records the scout's id and slot; activate turns them into the scout pointer.
void gfkStaffAction::setScout(int id, int scoutSlot)
{
    scoutId = id;
    slot = scoutSlot;
}

// The wage editor counts tens of euro and the fee editor counts thousands (the "250" wage choice
// is 25, the "50,000" fee choice is 50). These getters return those units, not euro.
int gfkStaffAction::getWage() const { return wage ? wage->value : 0; }
int gfkStaffAction::getFee() const { return fee ? fee->value : 0; }

// Starts from a cleared form with no scout and no known offer, so with no store the dialog shows
// nothing to act on. Hiring looks the scout up in the staff list by id. Releasing looks him up in
// the team details by slot and takes his id from there.
void gfkStaffAction::activate()
{
    clearForm();
    scout = nullptr;
    existingOffer = false;
    if (!store) return;
    if (hireMode()) {
        scout = findStaffById(store->staff.get(), scoutId);
        const struct {
            const char* text;
            int value;
        } wageChoices[] = {{"10", 1},      {"100", 10},     {"250", 25},     {"500", 50},    {"1,000", 100},
                           {"1,500", 150}, {"2,000", 200}, {"3,000", 300}, {"5,000", 500}},
          feeChoices[] = {{"1,000", 1},     {"10,000", 10},   {"50,000", 50},      {"100,000", 100},
                          {"200,000", 200}, {"500,000", 500}, {"1,000,000", 1000}};
        for (const auto& c : wageChoices) wage->addChoice(c.text, c.value);
        for (const auto& c : feeChoices) fee->addChoice(c.text, c.value);
        wage->useDefaultChooserColours(0);
        fee->useDefaultChooserColours(0);
        // The board limits are converted to editor units: a wage cap in euro is divided by 10, and
        // the signing fee cap by 1000. A 250,000 euro fee cap becomes a maximum of 250.
        maxWageEuro = getMaxWageAllowed(store->ownClub.get(), store->competitions.get());
        maxFeeThousands = store->ownClub ? store->ownClub->getMaxSigningFee() / 1000 : 0;
        wage->setMaximum(maxWageEuro / 10);
        fee->setMaximum(maxFeeThousands);
        // A hire action already queued for this slot and scout fills the editors from its contract
        // and switches the captions to Change and Withdraw.
        const qvAction* offer = store->findTurnSheetAction(actionType::hireScout, slot, scoutId);
        existingOffer = offer != nullptr;
        // The queued offer wins, then the scout's demand, then 0. A demand of 1,200 euro gives a
        // starting value of 120.
        wage->value = offer ? offer->getContractWage(0) : scout ? scout->getWageDemand() / 10 : 0;
        fee->value = offer ? offer->getContractSigningFee(0) : 0;
        // A non-negative value restored from history overrides whatever was just loaded; a
        // negative one leaves it.
        if (restoredWage >= 0) wage->value = restoredWage;
        if (restoredFee >= 0) fee->value = restoredFee;
    } else if (store->teamDetails) {
        scout = store->teamDetails->findStaffBySlot(slot);
        if (scout) scoutId = scout->getId();
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkStaffAction::drawPage(int pass)
{
    // Layout y values count from the top of the page; each is turned into a drawing y as H minus
    // the value. Every pass draws only its own kind of content.
    const int H = height;
    const int W = contentWidth;
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 9;
    drawPanelHeader(pass, x, W, H - 21, true, colour, nullptr, 0);
    if (pass == drawPass::titles && scout) {
        drawText(scout->getFullName().c_str(), 60, H - 55, 1);
        drawText("Scout", 60, H - 75, 3);
    }
    if (pass == drawPass::band) drawQuad(float(x), float(H - 152), float(W), 20, false);
    // The dialog body is filled upward from its bottom edge for dialogHeight, so the body fits the
    // mode chosen in setActionType.
    if (pass == drawPass::fill) drawQuad(float(x), float(H - dialogBottom()), float(W), float(dialogHeight), false);

    const int boxBottom = H - dialogBottom();
    drawCaptionBox(pass, x, W, boxBottom, bandHeight, cancelWidth, nullptr, nullptr, false);
    if (pass == drawPass::text) {
        const int captionY = boxBottom + 11;
        if (hireMode()) {
            drawText(existingOffer ? "Change Offer" : "Make Offer", 80, captionY, 6);
            // The withdraw caption appears only with a queued offer. It sits left of the divider
            // at W - 250, which is also where its press area starts.
            if (existingOffer) drawText("Withdraw Offer", x + W - 272, captionY, 6);
        } else {
            drawText("Release scout", 80, captionY, 6);
        }
        drawText("Cancel", x + W - 72, captionY, 6);
    }
    if (pass == drawPass::sprites) {
        drawSpriteBlock(1, 24, 16, 1, 1, 57, float(boxBottom + 23));
        drawSpriteBlock(1, 26, 16, 1, 1, float(x + W - 94), float(boxBottom + 23));
        if (existingOffer) drawSpriteBlock(1, 26, 16, 1, 1, float(x + W - 294), float(boxBottom + 23));
    }
    // The divider between the confirm and withdraw presses, at the same x that hover and press
    // tests use.
    if (pass == drawPass::lines && existingOffer) {
        glVertex2f(float(W - 250), float(boxBottom));
        glVertex2f(float(W - 250), float(boxBottom + bandHeight));
    }

    // Release mode stops after its question; the contract rows and editors below belong to hiring
    // only.
    if (!hireMode()) {
        if (pass == drawPass::text) {
            drawText("RELEASE SCOUT", 60, H - 147, 6);
            const std::string question =
                "Are you sure you want to release " + (scout ? scout->getFullName() : std::string()) + "?";
            drawText(question.c_str(), 60, H - 172, 3);
        }
        return;
    }
    if (pass == drawPass::fill) drawQuad(float(x), float(H - 353), 125, 197, false);
    if (pass == drawPass::lines)
        for (int lineY : {157, 209, 281, 353}) {
            glVertex2f(float(x), float(H - lineY));
            glVertex2f(float(W + 50), float(H - lineY));
        }
    if (pass == drawPass::text) {
        drawText("CONTRACT NEGOTIATION", 60, H - 147, 6);
        if (scout) {
            drawText((scout->getFullName() + " is currently without a club").c_str(), 197, H - 177, 3);
            const std::string wants = scout->getLastName() + " wants a contract with wages around " +
                                      formatNumber(scout->getWageDemand(), true) + " euro per week.";
            drawText(wants.c_str(), 197, H - 193, 3);
        }
        drawText("General Info", 70, H - 188, 3);
        drawText("Weekly Wage", 70, H - 246, 3);
        drawText("Signing On Fee", 70, H - 319, 3);
    }
    // Each editor draws itself. When its value was clamped to the board's maximum, a marker and
    // the limit are drawn beside it, 16 and 21 or 36 below the editor's y.
    for (numberEditor* editor : {wage.get(), fee.get()}) {
        if (!editor) continue;
        editor->draw(pass, H, mouseX, mouseY);
        if (!editor->wasClamped()) continue;
        const bool isWage = editor == wage.get();
        const int editorY = editor->getY();
        if (pass == drawPass::sprites) drawSpriteBlock(1, 18, 16, 1, 1, 532, float(H - editorY - 16));
        if (pass == drawPass::text) {
            // The limit is turned back into euro: wage times 10, fee times 1000. It is widened to
            // 64 bits first, so a fee maximum of 250 shows as 250,000 euro without overflow.
            const int64_t limit = int64_t(editor->getMaximum()) * (isWage ? 10 : 1000);
            drawText(isWage ? "Maximum wages allowed by the" : "Maximum signing on fee allowed ", 558, H - editorY - 21, 3);
            drawText(((isWage ? "board is " : "by the board is ") + formatNumber(limit, true) + " euro").c_str(), 558,
                     H - editorY - 36, 3);
        }
    }
}

// The neutral pass draws only the open choosers' list hover. The tint pass draws the editors'
// hover and then the band highlights. The band is skipped while a chooser list is open, so a list
// lying over the band doesn't light it.
void gfkStaffAction::hoverPage(int which, int px, int py)
{
    const bool chooserOpen = (wage && wage->isChooserOpen()) || (fee && fee->isChooserOpen());
    if (which == hoverPass::neutral) {
        if (wage) wage->drawChooserHover(px, py);
        if (fee) fee->drawChooserHover(px, py);
        return;
    }
    if (which != hoverPass::tint) return;
    if (wage) wage->drawHover(px, py);
    if (fee) fee->drawHover(px, py);
    if (chooserOpen) return;
    const int W = contentWidth;
    const int bottom = height - dialogBottom();
    // The confirm area runs from x up to the withdraw area at W - 250, or up to the cancel area at
    // W - 50 when no offer is queued. pressedElsewhere uses the same bounds.
    const int confirmEnd = existingOffer ? W - 250 : W - 50;
    drawHoverHighlight(px, py, x, bottom, confirmEnd - x, bandHeight);
    if (existingOffer) drawHoverHighlight(px, py, W - 250, bottom, 200, bandHeight);
    drawHoverHighlight(px, py, W - 50, bottom, cancelWidth, bandHeight);
}

// ---- Presses, keys and history -------------------------------------------------------------

int gfkStaffAction::queue(qvAction* action)
{
    // The store takes the action over either way; a refused one is gone when addAction returns.
    if (store->addAction(action, true)) return pc::scoutOverview;
    // A refused action leaves the dialog open so the manager can cancel.
    platform::messageBox({"This was not queued: an action for this scout has already been sent to the server.",
                          "Scouting", platform::boxIcon::warning, platform::boxButtons::ok});
    return pc::noChange;
}

// An open chooser takes the press first, so a press on its list never reaches the band below.
// Otherwise an editor whose press returns 1 consumes it.
int gfkStaffAction::pressedElsewhere(int px, int py)
{
    if (!store) return pc::noChange;
    if (hireMode() && wage && fee) {
        if (wage->isChooserOpen()) {
            wage->press(px, py);
            return pc::noChange;
        }
        if (fee->isChooserOpen()) {
            fee->press(px, py);
            return pc::noChange;
        }
        if (wage->press(px, py) == 1 || fee->press(px, py) == 1) return pc::noChange;
    }
    const int W = contentWidth;
    const int bottom = height - dialogBottom();
    // Only presses strictly inside the band, from 2 pixels above its bottom edge up to its top,
    // reach the buttons.
    if (!(py > bottom + 2 && py < bottom + bandHeight)) return pc::noChange;
    // Cancel is the last cancelWidth pixels of the band. It goes back without queuing anything.
    if (px > x + W - cancelWidth && px < x + W) return pc::scoutOverview;
    // The turn sheet's actions are numbered before the offer is looked up, and the offer is then
    // removed at its list index. The turn sheet and the game's changed flag are updated only when
    // an offer was found.
    if (existingOffer && px > W - 250 && px < W - 50) {
        numberActions(store->turnSheetActions);
        if (qvAction* offer = store->findTurnSheetAction(actionType::hireScout, -1, scoutId)) {
            store->turnSheetActions = removeActionAt(store->turnSheetActions, offer->getListIndex(), false);
            if (store->turnSheet) store->turnSheet->setActions(store->turnSheetActions);
            if (store->gameInfo) store->gameInfo->markChanged();
        }
        return pc::scoutOverview;
    }
    const int confirmEnd = existingOffer ? W - 250 : W - 50;
    if (px > x && px < confirmEnd) {
        // With no scout resolved in activate, confirming just goes back.
        if (!scout) return pc::scoutOverview;
        if (hireMode()) return queue(newScoutHireAction(scoutId, slot, getWage(), getFee(), 0));
        return queue(newScoutReleaseAction(scoutId, slot));
    }
    return pc::noChange;
}

// Every key is offered to both editors.
int gfkStaffAction::keyPressed(const keyEvent& key)
{
    if (wage) wage->keyChar(key.code);
    if (fee) fee->keyChar(key.code);
    return pc::noChange;
}

// Mode 1 saves the scout's id and slot in values 5 and 6. Mode 2 saves the editor values in 7 and
// 8, in editor units.
void gfkStaffAction::saveHistory(navHistory* entry, int historyMode)
{
    pageForm::saveHistory(entry, historyMode);
    if (!entry) return;
    if (historyMode == 1) {
        entry->values[5] = scoutId;
        entry->values[6] = slot;
    }
    if (historyMode == 2 && hireMode()) {
        entry->values[7] = getWage();
        entry->values[8] = getFee();
    }
}

// Only a mode 1 restore acts. It reads values 7 and 8 as well, so the editors come back only if
// the entry held them. hireMode depends on setActionType having been called before this.
void gfkStaffAction::restoreHistory(navHistory* entry, int historyMode)
{
    pageForm::restoreHistory(entry, historyMode);
    if (!entry || historyMode != 1) return;
    setScout(entry->values[5], entry->values[6]);
    if (hireMode()) {
        restoredWage = entry->values[7];
        restoredFee = entry->values[8];
    }
}
