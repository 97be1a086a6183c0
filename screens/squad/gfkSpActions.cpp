/*
 * Runs the squad screen's player-action dialogs: buying and loaning approaches with their
 * negotiation rounds, transfer status, release, contract offers, auction listings and bids, and
 * cheating reports, with the kind picked from the page code. activate resets the form and runs the
 * refusal checks. It then works out which stored action is shown and from it the approach, the
 * values and the terms on the table, before building editors, rows, title and colours; any refusal
 * goes through block, which leaves one Cancel button and a reason text. Each frame runs preDraw,
 * then setGeometry to lay out the rows, then drawPage once per pass and hoverPage. Presses reach
 * pressed, pressedElsewhere and pressButton, which build a qvAction and hand it to the store
 * through queue, while saveHistory and restoreHistory carry the shown player, the selected action
 * and a snapshot of the edited terms across navigation.
 */
#include "screens/squad/gfkSpActions.h"

// Index: layout tables; activation (checks, refusals, the selected action, widgets); buttons and
// the actions they queue; drawing; presses and keys; history.

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/inputEditor.h"
#include "gfx/numberEditor.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

// ---- Layout ------------------------------------------------------------------------------------

constexpr int pageWidth = 806;
// Page y values count down from the window's top; drawing flips them as the window height minus y.
constexpr int headerY = 21;
constexpr int titleX = 60, titleY = 55, titleFont = 4;
// The panel starts lower when the negotiation tabs are shown, which activate decides: a purchase
// dialog that is not showing a response result.
constexpr int panelTopPlain = 76, panelTopTabs = 102;
// The negotiation tabs: the area's tab strip, its bottom edge on the panel's top.
constexpr int tabsX = 51, tabsBottom = 101, tabsWidthLess = 4;
// Form items: the comment editor, the status chooser, the add-payment chooser, the tab strip.
enum formId { commentId = 1, statusId, paymentId, tabsId };
// An exchange player's name answers a press and lights under the mouse over its text and a
// little around it.
constexpr int nameHitAbove = 13, nameHitBelow = 4, nameHitMargin = 2;
// The other club's comment: a band in that club's colour, 4 pixels wider than its text each side.
constexpr int commentBandHeight = 17, commentBandPadding = 4, commentBaselineDrop = 14;
// Fixed panel heights for the one-line refusal and for the release question; the other kinds size
// the panel from the sum of their row heights.
constexpr int blockedPanelHeight = 30, releasePanelHeight = 32;
// The caption column is filled a second time over the panel's left part, so the row captions stand
// on their own band.
constexpr int captionColumnWidth = 125;
// The response box: its answer one of these, in font 1, indented as far from both ends.
const char* const responseTexts[2] = {"Accepted", "Rejected"};
// The response box is at least 98 wide; buildSections widens it to the longer answer text plus
// both indents.
constexpr int responseFont = 1, responseIndent = 12, responseBoxLeast = 98;
// resolveSelectedAction moves the value column here when the dialog is read only.
constexpr int readOnlyValueColumn = 147;
constexpr int textColumn = 147;       // the dialogs' texts, from the panel's x
constexpr int hintColumn = 508;       // the clamp hints
constexpr int alertColumn = 482;
constexpr int iconColumn = 143;
// Both places that load a stored message cut it to this length before handing it to the editor.
constexpr int commentMaxLength = 64;
constexpr int commentWidth = 480, commentHeight = 20;
// Vertical distance between successive exchange player names in the exchange row.
constexpr int exchangeRowStep = 18;
// The add-on line: the appearances editor with its buttons, "league app.", the fee editor with
// its buttons, the remove icon, each clear of the one before.
constexpr int addOnTextColumn = 170, addOnFeeColumn = 240, removeAddOnColumn = 690;
// Colour index used where no club colour applies: refusals, cheating reports, and a comment band
// with no known club.
constexpr int neutralColour = 920;
// Money editors take 9 digits; fees are held in thousands of euro (3 trailing zeros shown) and
// wages in tens (1 zero), matching the divisions by 10 in createContractEditors.
constexpr int bigMoneyDigits = 9, moneyZeros = 3, wageZeros = 1;

// One button of a row: caption, x offset from the panel, width, and the icon's sheet and cell;
// updateButtons turns a list of these into buttons.
struct buttonPlace {
    const char* caption;
    int x, width;
    int iconSheet, iconCell;
};
// Preset places; the widths of one row add up to the page width, e.g. 403 + 403, 706 + 100 or 556
// + 150 + 100.
constexpr buttonPlace okFull{"OK", 0, pageWidth, 1, 24};
constexpr buttonPlace cancelFull{"Cancel", 0, pageWidth, 1, 26};
constexpr buttonPlace cancelRight{"Cancel", 706, 100, 1, 26};
constexpr buttonPlace rejectFull{"Reject", 0, pageWidth, 1, 26};
constexpr buttonPlace rejectRight{"Reject", 403, 403, 1, 26};
constexpr buttonPlace acceptLeft{"Accept", 0, 403, 1, 24};
constexpr buttonPlace negotiateLeft{"Negotiate", 0, 403, 14, 47};
constexpr buttonPlace withdrawMiddle{"Withdraw Offer", 556, 150, 1, 26};

// Texts and stored values are paired by index, so "Unspecified" is stored as 0 and the other
// statuses as 1 to 3.
const char* const transferStatusTexts[] = {"Transfer listed", "Listed for Loan", "Not for sale", "Unspecified"};
const int transferStatusValues[] = {1, 2, 3, 0};
// Entry i is offered in createLoanWidgets as 4 * (i + 1) weeks, so "Three Months" is 12 weeks.
const char* const loanMonthTexts[] = {"One Month", "Two Months", "Three Months", "Four Months", "Five Months",
                                      "Six Months", "Seven Months", "Eight Months", "Nine Months", "Ten Months"};

// Digits grouped by formatNumber; every money text in the dialogs goes through this.
std::string grouped(int64_t value) { return formatNumber(value, true); }
// Thousands of euro as the dialogs write them: "1 250 000".
std::string thousands(int64_t value) { return value ? grouped(value) + " 000" : "0"; }

// Maps the page code to the dialog kind 1 to 8; the cheating report keeps its action type value as
// its kind, and any other code gives 0, which activate answers with a bare refusal.
int32_t dialogKindOf(int32_t code)
{
    switch (code) {
    case pc::purchaseOffer: return 1;
    case pc::loanOffer: return 2;
    case pc::transferStatus: return 3;
    case pc::releasePlayer: return 4;
    case pc::newContract: return 5;
    case pc::freeAgentContract: return 6;
    case pc::auctionListing: return 7;
    case pc::auctionBid: return 8;
    case pc::reportCheating: return at::reportCheating;
    default: return 0;
    }
}

// A fresh purchase record holds 255 for "no next-sale percentage".
int32_t nextSaleOf(const qvAction* a)
{
    // A null action or any value outside 0 to 100, the 255 marker included, reads as no next-sale
    // percentage.
    const int32_t p = a ? a->getNextSalePercent() : 0;
    return p < 0 || p > 100 ? 0 : p;
}

// Remaining auction time as days, hours and minutes; e.g. 93784 seconds gives d 1, h 2, m 3, so
// "1d 02h 03m", and 3700 seconds gives "1h 01m".
std::string timeLeftText(int64_t seconds)
{
    // Anything below 15 minutes, a negative time left included, reads as ending soon.
    if (seconds < 15 * 60) return "Ending soon";
    char text[48];
    const int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60;
    if (d > 0)
        std::snprintf(text, sizeof text, "%dd %02dh %02dm", int(d), int(h), int(m));
    else if (h > 0)
        std::snprintf(text, sizeof text, "%dh %02dm", int(h), int(m));
    else
        std::snprintf(text, sizeof text, "%dm", int(m));
    return text;
}

// The dialogs' money editors: a box and an arrow pair per digit, the chooser button past the unit.
std::unique_ptr<numberEditor> moneyEditor(int x, int zeros)
{
    // The editor starts at y 0; layoutSections or layoutRows places it each frame.
    auto e = std::make_unique<numberEditor>(x, 0, bigMoneyDigits, zeros, 100);
    e->setLargeStyle();
    e->setArrowGap(numberEditor::pastUnitGap);
    return e;
}

// The buttons of an editor stand after its digit cells: past the unit of a money editor
// (numberEditor::pastUnitGap), past the box of a label or duration editor.
void placeArrowsAfterBox(numberEditor& e, int digits, int boxWidth)
{
    // The arrow gap is the box width minus the digits' width plus 4, so the arrows sit 4 pixels
    // past the box rather than right after the digits.
    e.setArrowGap(boxWidth - e.getDigitsWidth(digits) + 4);
}

// Appends a new row to the singly linked list through next and returns it, so callers keep
// pointers to particular rows; the list belongs to the caller and is released with freeRows.
qvGraphicSection* addRow(qvGraphicSection*& head, const char* caption, int rowHeight, numberEditor* editor)
{
    auto* s = new qvGraphicSection;
    if (caption) s->setCaption(caption);
    s->height = rowHeight;
    s->number = editor;
    // An empty list takes the row as its head, which is why head is passed by reference.
    if (!head) {
        head = s;
    } else {
        qvBaseObject* tail = head;
        while (tail->next) tail = tail->next;
        tail->next = s;
    }
    return s;
}

// Deletes every row of a list built by addRow; the next pointer is read before each delete because
// the row holding it is gone afterwards.
void freeRows(qvGraphicSection* head)
{
    while (head) {
        qvGraphicSection* next = static_cast<qvGraphicSection*>(head->next);
        delete head;
        head = next;
    }
}

// A band in a club's colour (pass colourFill) holding a text (pass colourText) in a colour
// decided beforehand to read on it. top is the band's top edge, page y.
void drawColouredLabel(int pass, int x, int width, int top, int windowHeight, int colourIndex, const std::string& text,
                       int font, rgbColour textColour)
{
    // The band is drawn with negative height, so it runs down from top, 17 pixels high.
    if (pass == drawPass::colourFill) {
        setClubColour(colourIndex);
        drawQuad(float(x), float(windowHeight - top), float(width), float(-commentBandHeight), true);
    }
    // The text sits 4 pixels in from the band's left end, its baseline 14 pixels below the band's
    // top.
    if (pass == drawPass::colourText) {
        setDrawColour(textColour);
        drawText(text.c_str(), x + commentBandPadding, windowHeight - top - commentBaselineDrop, font);
    }
}

}  // namespace

gfkSpActions::gfkSpActions() = default;

gfkSpActions::~gfkSpActions()
{
    // Rows and the exchange players' records loaded in createPurchaseWidgets are freed with the
    // page; the records go back through the store that loaded them.
    freeRows(sections);
    if (store) store->freePlayers(exchangeRecords);
}

// Must be set before activate; a code with no dialog kind leaves the kind 0 and activate refuses.
void gfkSpActions::setPageCode(int32_t code) { dialogKind = dialogKindOf(code); }

// ================================================================ activation

void gfkSpActions::activate()
{
    // Builds the whole dialog from scratch each time the page is shown: form items first, then
    // checks, the selected action, widgets, and finally buttons, rows, title and colours.
    clearForm();
    player = store ? store->shownPlayer.get() : nullptr;
    // The actions are made from these: a link may show another player (and free this record)
    // before the page is left and its history taken.
    playerId = player ? player->getId() : 0;
    playerClubId = player ? player->getClubId() : 0;
    // Without store, shown player or kind the page is blocked with reason 0: a Cancel button, an
    // empty title and no reason text.
    if (!store || !player || !dialogKind) {
        block(0);
        return;
    }
    // runChecks has already blocked the page when it returns false.
    if (!runChecks()) return;
    resolveSelectedAction();
    // Only purchase, loan and bid dialogs deal with another club, so only they can meet a
    // restricted club.
    if (dialogKind == 1 || dialogKind == 2 || dialogKind == 8) {
        findOtherClub();
        if (blocked) return;
    }
    createWidgets();
    // The bid widgets can block the page, when the listing is missing or ended or the funds fall
    // short.
    if (blocked) return;
    // The tab strip exists only for a purchase dialog not showing a response result, which is also
    // when createPurchaseWidgets adds it.
    panelTop = dialogKind == 1 && !showResponseResult ? panelTopTabs : panelTopPlain;
    // The order matters: buttons need the editors' values, rows need the editors, the title needs
    // the offering club, and colours need the other club's comment.
    updateButtons();
    buildSections();
    buildTitle();
    buildColours();
}

// Linear search of the store's club list; an unknown id, 0 included, gives nullptr and each caller
// checks for it.
const lag* gfkSpActions::findClub(int32_t id) const
{
    for (const lag* c = store->clubs; c; c = c->next)
        if (c->getId() == id) return c;
    return nullptr;
}

// Refusal checks in a fixed order, first refusal wins: on loan, then the auction limits, then the
// loan and squad size limits; each refusal calls block and returns false.
bool gfkSpActions::runChecks()
{
    const int k = dialogKind;
    // Approach, loan, auction listing and bid dialogs refresh the store's commitments before the
    // counts below are read.
    if (k == 1 || k == 2 || k == 7 || k == 8) store->updateCommitments();
    playerClub = findClub(player->getClubId());
    if (k == at::reportCheating) {
        reportedFrom = findClub(store->reportedFromClubId);
        reportedTo = findClub(store->reportedToClubId);
    }
    // A player on loan refuses every kind except setting the transfer status and the cheating
    // report.
    if (player->isOnLoan() && k != 3 && k != at::reportCheating) {
        block(onLoan);
        return false;
    }
    if (k == 7) {
        // The own unsent listing being edited is counted among the open auctions already.
        const qvAction* own = store->selectedActionId > 0 ? nullptr
                                                           : store->findUploadAction(at::putUpForAuction, player->getId());
        // An own unsent listing of this player is already among the open auctions; e.g. three open
        // including it counts as two, so editing it is not refused.
        const int32_t auctions = store->openAuctionCount - (own ? 1 : 0);
        if (auctions >= 3) {
            block(tooManyAuctions);
            return false;
        }
        // The squad must keep more than 16 players after auctions and offered players; e.g. 20
        // own, 2 auctions and 2 offered leaves 16, which is refused.
        if (store->ownPlayerCount - auctions - store->offeredPlayerCount <= 16) {
            block(squadTooSmall);
            return false;
        }
        // Any open approach to buy or loan this player refuses the listing; the list is freed
        // before the refusal is made.
        rfc_liste* entries = store->listPlayerActions(true, player->getId(), false);
        bool open = false;
        for (const rfc_liste* e = entries; e; e = e->next)
            if (e->getNumber(1) == at::approachToBuy || e->getNumber(1) == at::approachToLoan) open = true;
        freeRfcListe(entries);
        if (open) {
            block(openApproach);
            return false;
        }
    }
    // Only a new loan approach is counted: loaned players plus open loan approaches at 3 or more
    // refuse, e.g. 2 + 1.
    if (k == 2 && store->selectedActionId <= 0 && store->countLoanedPlayers() + store->loanApproachCount >= 3) {
        block(tooManyLoans);
        return false;
    }
    // Only a new purchase approach is counted: own players plus open offers reaching 38 refuse.
    if (k == 1 && store->selectedActionId <= 0 && store->ownPlayerCount + store->offerCount >= 38) {
        block(squadTooLarge);
        return false;
    }
    return true;
}

// Turns the page into a refusal: any earlier buttons and the tab strip go, a single full-width
// Cancel button stands 30 pixels below the panel top, and the title comes from the reason.
void gfkSpActions::block(int32_t why)
{
    blocked = true;
    blockReason = why;
    readOnly = false;
    buttons.clear();
    show(tabsId, false);
    auto b = std::make_unique<button>();
    b->setX(panelX);
    b->setWidth(pageWidth);
    b->setCaption("Cancel");
    b->setIcon(1, 26);
    buttons.push_back(std::move(b));
    buttonNames.assign(1, "Cancel");
    // -2 equals no terms state that updateButtons computes, so the cached button set counts as
    // stale.
    builtTermsState = -2;
    buttons[0]->setY(panelTop + blockedPanelHeight);
    // Indexed by the reason value, so the order follows the reason constants, with queueRefused
    // the last index; reason 0 gives an empty title.
    static const char* const titles[] = {"",
                                         "Player currently on loan",
                                         "Bidding has ended",
                                         "Auction",
                                         "Auction",
                                         "Loan",
                                         "Auction",
                                         "Can't make approach",
                                         "Auction bid",
                                         "Transfer restriction",
                                         "Action refused"};
    title = why >= 0 && why <= queueRefused ? titles[why] : "";
}

// Works out from the store's selection which action is shown (selectedAction), the negotiation's
// opening approach or the auction listing (approachAction), whose values fill the editors
// (valuesAction) and which terms are to be answered (offerOnTable), along with the approach state,
// the round, the clubs and read-only mode.
void gfkSpActions::resolveSelectedAction()
{
    const int k = dialogKind;
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const int32_t playerId = player->getId();
    // A selected action id above 0 means an action was picked; a stamp of 0 marks an own action
    // not yet sent.
    if (store->selectedActionId > 0) {
        const int32_t stamp = store->selectedActionStamp;
        selectedAction = store->findAction(stamp, store->selectedActionId);
    }
    if (selectedAction) {
        // Opening an unread sent action recounts the pending ones before it is marked read; an
        // unsent one is not recounted.
        if (!selectedAction->isRead() && store->selectedActionStamp != 0)
            store->recountPendingActions(selectedAction);
        selectedAction->setRead(true);
        const int32_t type = selectedAction->getType();
        // A response leads back to the approach it answers: first among the server actions by
        // stamp and id, then among the unsent upload actions.
        if (type == at::answerApproachToBuy || type == at::answerApproachToLoan) {
            approachAction = store->findServerAction(approachTypeOfResponse(type),
                                                     uint16_t(selectedAction->getResponseStamp()),
                                                     selectedAction->getResponseApproachId());
            if (!approachAction)
                approachAction = ::findAction(store->uploadActions, 0, selectedAction->getResponseApproachId());
            // A negative round reads as 0.
            negotiationStep = std::max(0, selectedAction->getResponseRound());
        } else if (type == at::auctionBid && selectedAction->getBid()) {
            approachAction = store->findAuctionAction(uint16_t(selectedAction->getBid()->getAuctionStamp()),
                                                      selectedAction->getBid()->getAuctionId());
        } else {
            // Any other action stands for its own approach.
            approachAction = selectedAction;
        }
        // Both default to the selected action and are narrowed below for responses.
        valuesAction = selectedAction;
        offerOnTable = selectedAction;
    }
    if ((k == 1 || k == 2) && approachAction) {
        bool open = true;
        // Later code reads the state as: 1 or 3 can be answered, 2 offers Change and Withdraw, 5
        // offers OK and Withdraw, and 4, 6 and 7 only OK in read-only mode.
        store->getApproachState(approachAction, approachState, open, true, negotiationStep);
        approachOpen = open;
    }
    if (selectedAction && (selectedAction->getType() == at::answerApproachToBuy ||
                           selectedAction->getType() == at::answerApproachToLoan) && approachAction) {
        const int32_t kind = selectedAction->getResponseKind();
        const int32_t stamp = approachAction->getTurnStamp(), id = approachAction->getId();
        // The round before the current one, found by the approach's stamp and id; e.g. step 3
        // looks up round 2, while step 1 gives round 0, which is the opening approach itself.
        auto stepBefore = [&]() -> qvAction* {
            const int32_t round = negotiationStep - 1;
            if (round <= 0) return approachAction;
            return store->findNegotiationStep(stamp, id, round, selectedAction->getType());
        };
        // A response that is not kind 3 (the counter with new terms) shows the terms it answered,
        // and a sent one shows the result box.
        if (kind != 3) {
            if (qvAction* answered = stepBefore()) valuesAction = answered;
            if (store->selectedActionStamp != 0) showResponseResult = true;
        }
        // For an own response, the terms on the table are those of the round before it.
        if (selectedAction->getClubId() == own)
            if (qvAction* before = stepBefore()) offerOnTable = before;
    }
    // ownPreviousTerms are the latest terms the own club put forward, used to seed the contract
    // editors: the selected action itself, or the round before it when that was the own club's.
    if (k == 1 && selectedAction) {
        if (selectedAction->getClubId() == own) {
            ownPreviousTerms = selectedAction;
        } else if (approachAction && negotiationStep >= 1) {
            qvAction* previous = negotiationStep - 1 <= 0
                                     ? approachAction
                                     : store->findNegotiationStep(approachAction->getTurnStamp(),
                                                                  approachAction->getId(), negotiationStep - 1,
                                                                  at::answerApproachToBuy);
            if (previous && previous->getClubId() == own) ownPreviousTerms = previous;
        }
    }
    if (selectedAction) {
        const int32_t type = selectedAction->getType();
        if (type == at::approachToBuy || type == at::answerApproachToBuy || type == at::approachToLoan ||
            type == at::answerApproachToLoan) {
            // An approach opened by the own club: it edits a contract for the player being bought
            // rather than for exchange players.
            ownApproach = approachAction && approachAction->getClubId() == own;
            // Closed approaches and states 4 to 7 can only be looked at.
            readOnly = !approachOpen || (approachState >= 4 && approachState <= 7);
            // In state 3 both clubs are the table's club; otherwise the offering club is the
            // selected action's, and the step moves on one since a reply would be the next round.
            if (approachState == 3) {
                offeringClub = otherClub = offerOnTable ? findClub(offerOnTable->getClubId()) : nullptr;
            } else {
                offeringClub = findClub(selectedAction->getClubId());
                otherClub = offerOnTable ? findClub(offerOnTable->getClubId()) : nullptr;
                ++negotiationStep;
            }
        }
        // Contract offers: an unsent one (stamp 0) is edited again, a sent one is only shown.
        if (k == 5 || k == 6) {
            if (store->selectedActionStamp == 0)
                editingOwnAction = true;
            else
                readOnly = true;
        }
    } else if (k == 5 || k == 6 || k == 7) {
        // With nothing selected, an unsent upload action of this player, looked up with the dialog
        // kind as its type, fills the editors and makes the dialog an edit.
        if (qvAction* unsent = store->findUploadAction(k, playerId)) {
            valuesAction = unsent;
            editingOwnAction = true;
        }
    }
    // Read-only dialogs show their values in a column further left, at 147.
    if (readOnly) valueColumnX = readOnlyValueColumn;
}

// The other club is the player's club when that is set and not the own club, or else the selected
// action's club when it is not the own; if it is on the store's restricted list the page blocks
// with the restricted reason.
void gfkSpActions::findOtherClub()
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const lag* other = nullptr;
    if (player->getClubId() > 0 && player->getClubId() != own)
        other = playerClub;
    else if (selectedAction && selectedAction->getClubId() != own)
        other = findClub(selectedAction->getClubId());
    if (!other) return;
    for (const rfc_liste* r = store->restrictedClubs; r; r = r->next)
        if (r->getNumber(1) == other->getId()) {
            restrictedClub = other;
            block(restricted);
            return;
        }
}

// The editor starts right of the comment icon (162) in an editable purchase, at 145 otherwise, and
// near the panel's left edge for a cheating report.
void gfkSpActions::createCommentEditor()
{
    const bool iconBefore = dialogKind == 1 && !readOnly;
    const int x = dialogKind == at::reportCheating ? panelX + 12 : panelX + (iconBefore ? 162 : 145);
    auto* e = new textEditor(x, 0, nullptr, commentWidth, commentHeight);
    e->setMaxLength(commentMaxLength);
    e->setAllowedChars(true, true, true, true);
    e->commentMode = true;
    e->setTextIndent(3);
    if (readOnly) e->disabled = true;
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    // A stored message may be longer than the editor takes.
    if (valuesAction && valuesAction->getMessage() && valuesAction->getClubId() == own && dialogKind != 8)
        e->setText(std::string(valuesAction->getMessage()).substr(0, commentMaxLength).c_str());
    // The other club's comment on the terms being answered is shown apart, as a coloured band
    // built in buildColours.
    if (offerOnTable && offerOnTable->getMessage() && offerOnTable->getClubId() != own && (dialogKind == 1 || dialogKind == 2))
        otherComment = offerOnTable->getMessage();
    commentEditor = e;
    // As a form item with commentId the editor can be shown and hidden through show.
    addItem(makeEditorItem(commentId, e));
}

// Offers the estimate at 0.5, 0.75, 0.9, 1, 1.1, 1.25, 1.5 and 1.75 times; e.g. 2000 gives 1000,
// 1500, 1800, 2000, 2200, 2500, 3000 and 3500.
void gfkSpActions::setValuationChoices(numberEditor& editor, int32_t estimated)
{
    editor.value = estimated;
    const int tenths[] = {5, 75, 9, 10, 11, 125, 15, 175};
    const int scale[] = {10, 100, 10, 10, 10, 100, 10, 100};
    // The product is taken in 64 bits, so large estimates don't overflow before the division.
    for (int i = 0; i < 8; ++i)
        editor.addNumberChoice(int32_t(int64_t(estimated) * tenths[i] / scale[i]), nullptr, true, true, false, false);
    // Below 5000 the doubled estimate is offered as well, e.g. 4000 for 2000.
    if (estimated < 5000) editor.addNumberChoice(estimated * 2, nullptr, true, true, false, false);
}

// Offers 1.1 to 3 times the minimum; e.g. 1010 gives 1111, 1262, 1515, 1767, 2020 and 3030,
// fractions dropped.
void gfkSpActions::setBidChoices(numberEditor& editor, int32_t minimum)
{
    editor.value = minimum;
    const int hundredths[] = {110, 125, 150, 175, 200, 300};
    for (int h : hundredths)
        editor.addNumberChoice(int32_t(int64_t(minimum) * h / 100), nullptr, true, true, false, false);
}

// Builds the wage, signing fee and expiry editors of one contract slot (0 to 2), seeded from slot
// previousSlot of previous when that holds a wage, else from the player's demands.
void gfkSpActions::createContractEditors(int slot, const spiller* forPlayer, const qvAction* previous,
                                         int previousSlot)
{
    const int32_t season = store->gameInfo ? store->gameInfo->getSeason() : 0;
    // The board's wage limit is divided by 10 to match the wage editor's unit.
    const int32_t maxWage = getMaxWageAllowed(store->ownClub, store->competitions) / 10;
    const int32_t maxFee = store->ownClub ? store->ownClub->getMaxSigningFee() : 0;
    auto wage = moneyEditor(panelX + valueColumnX, wageZeros);
    auto fee = moneyEditor(panelX + valueColumnX, moneyZeros);
    // The expiry is a one-digit editor in label mode showing season labels.
    auto expiry = std::make_unique<numberEditor>(panelX + valueColumnX, 0, 1, 0, 125);
    wage->setMaximum(std::max(0, maxWage));
    fee->setMaximum(std::max(0, maxFee));
    for (int v : {1, 10, 50, 100, 200, 500, 1000}) fee->addNumberChoice(v, nullptr, true, true, false, false);
    expiry->setLabelMode(125, "End of season", nullptr, true, true);
    placeArrowsAfterBox(*expiry, 1, 125);
    // Choices for the next four seasons, while the range runs from the current season to five
    // ahead.
    for (int s = 1; s <= 4; ++s) {
        const std::string label = "End of season " + std::to_string(season + s);
        expiry->addChoice(label.c_str(), season + s);
    }
    expiry->setMinimum(season);
    expiry->setMaximum(season + 5);
    // Earlier terms are taken only when they hold a wage.
    if (previous && previous->getContractWage(previousSlot) > 0) {
        wage->value = previous->getContractWage(previousSlot);
        fee->value = previous->getContractSigningFee(previousSlot);
        expiry->value = previous->getContractEndSeason(previousSlot);
    } else {
        wage->value = forPlayer ? forPlayer->getWageDemand() / 10 : 0;
        fee->value = 0;
        // Expiry defaults to the current season plus the years the player demands, or plus 1
        // without a player.
        expiry->value = season + (forPlayer ? forPlayer->getContractYearsDemand() : 1);
    }
    // Clamping brings seeded values within the board limits and season range; a clamped editor
    // later shows a hint through drawClampHint.
    wage->clampValue();
    fee->clampValue();
    expiry->clampValue();
    // Wage choices around the clamped wage, or around 5000 when it is 0; e.g. 2000 gives 1000,
    // 1500, 1800, 2000, 2200, 2500, 3000 and 3500.
    const int32_t w = wage->value ? wage->value : 5000;
    const int hundredths[] = {50, 75, 90, 100, 110, 125, 150, 175};
    for (int h : hundredths) wage->addNumberChoice(int32_t(int64_t(w) * h / 100), nullptr, true, false, true, false);
    if (readOnly) {
        wage->setReadOnly();
        fee->setReadOnly();
        expiry->setReadOnly();
    }
    // Moving into the slot replaces any editors the slot held before.
    wageEditors[slot] = std::move(wage);
    signingFeeEditors[slot] = std::move(fee);
    expiryEditors[slot] = std::move(expiry);
}

// Adds the next-sale percentage line once; a second call leaves the existing editor untouched.
void gfkSpActions::addNextSaleEditor(int32_t percent)
{
    if (nextSaleEditor) return;
    nextSaleEditor = std::make_unique<numberEditor>(panelX + valueColumnX + 138, 0, 2, 0, 60);
    for (int v : {5, 10, 25, 50}) nextSaleEditor->addChoice(std::to_string(v).c_str(), v);
    nextSaleEditor->setUnit("%");
    nextSaleEditor->setArrowGap(16);
    nextSaleEditor->setMaximum(50);
    // A percentage of 0 means a new line, which starts at 25 %.
    nextSaleEditor->value = percent > 0 ? percent : 25;
    nextSaleEditor->clampValue();
    if (readOnly) nextSaleEditor->setReadOnly();
    // addOnOrder records which of the two payment lines comes first: the line added first is 1,
    // the one added next 2; e.g. add-on then next sale gives {2, 1}.
    addOnOrder[0] = addOnOrder[1] ? 2 : 1;
}

// Adds the appearances-and-fee line once: 10 appearances by default, up to 99, and a fee of 100
// (thousands) by default.
void gfkSpActions::addAddOnEditors(int32_t appearances, int32_t fee)
{
    if (addOnAppearancesEditor) return;
    addOnAppearancesEditor = std::make_unique<numberEditor>(panelX + valueColumnX + 44, 0, 2, 0, 60);
    for (int v : {5, 10, 25, 50}) addOnAppearancesEditor->addChoice(std::to_string(v).c_str(), v);
    addOnAppearancesEditor->setUnit("");
    addOnAppearancesEditor->setMaximum(99);
    addOnAppearancesEditor->value = appearances > 0 ? appearances : 10;
    // The fee's limit of 1000 here is reset each frame by preDraw from the transfer fee.
    addOnFeeEditor = std::make_unique<numberEditor>(panelX + valueColumnX + addOnFeeColumn, 0, bigMoneyDigits, moneyZeros, 100);
    addOnFeeEditor->addChoice("10,000", 10);
    addOnFeeEditor->addChoice("100,000", 100);
    addOnFeeEditor->addChoice("500,000", 500);
    addOnFeeEditor->addChoice("1,000,000", 1000);
    addOnFeeEditor->setArrowGap(numberEditor::pastUnitGap);
    addOnFeeEditor->setMaximum(1000);
    addOnFeeEditor->value = fee > 0 ? fee : 100;
    if (readOnly) {
        addOnAppearancesEditor->setReadOnly();
        addOnFeeEditor->setReadOnly();
    }
    addOnOrder[1] = addOnOrder[0] ? 2 : 1;
}

// An exchange player of a slot: nullptr for an empty slot, otherwise the records loaded for the
// terms shown, then the own players, where players picked later on the exchange page are found.
const spiller* gfkSpActions::exchangePlayer(int slot) const
{
    const int32_t id = exchangePlayerIds[slot];
    if (!id) return nullptr;
    for (const spiller* p = exchangeRecords; p; p = p->next)
        if (p->getId() == id) return p;
    return store->findOwnPlayer(id);
}

// Sets up the purchase dialog: fee editor, payment lines, exchange players and their contracts,
// the add icons and payment chooser when editable, and the tab strip.
void gfkSpActions::createPurchaseWidgets()
{
    const qvAction* v = valuesAction;
    feeEditor = moneyEditor(panelX + valueColumnX, moneyZeros);
    // A negative stored fee reads as 0.
    feeEditor->value = v ? std::max(0, v->getBidFee()) : 0;
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    if (ownApproach && !readOnly) {
        // The funds already subtract the own offer whose terms are shown.
        const bool ownTerms = v && approachAction && approachAction->getClubId() == own;
        // The funds already subtract the own offer shown, so it is added back; e.g. funds 500 with
        // a shown own offer of 300 allow a fee of up to 800.
        ownUnsentAmount = ownTerms ? std::max(0, v->getBidFee()) : 0;
        feeEditor->setMaximum(std::max(0, store->getAvailableFunds() + ownUnsentAmount));
    } else {
        // Other cases cap the fee at the editor's 999999 thousands.
        feeEditor->setMaximum(999999);
    }
    if (readOnly) feeEditor->setReadOnly();
    // Payment lines appear only when the terms shown carry them.
    if (v && nextSaleOf(v) > 0) addNextSaleEditor(nextSaleOf(v));
    if (v && v->getAddOnAppearances() > 0) addAddOnEditors(v->getAddOnAppearances(), v->getAddOnFee());
    // The exchange players of the terms shown, read from the players file.
    rfc_liste* ids = nullptr;
    for (int i = 0; i < 3; ++i) {
        const int32_t id = v ? v->getExchangePlayerId(i) : 0;
        exchangePlayerIds[i] = id > 0 ? id : 0;
        if (id > 0) ids = appendListEntry(ids, newListEntry(id, 0, 0));
    }
    // The records loaded here stay until the destructor frees them.
    if (ids) exchangeRecords = store->loadPlayers(ids, false);
    freeRfcListe(ids);
    // Icons and the payment chooser exist only in an editable dialog.
    if (!readOnly) {
        addExchangeIcon = std::make_unique<clipArt>();
        addExchangeIcon->setSprite(1, 16, 35, 40, 17, 1, 1);
        // Only the own approach offers the add-exchange icon as clickable.
        addExchangeIcon->clickable = ownApproach;
        for (auto* icon : {&removeExchangeIcons[0], &removeExchangeIcons[1], &removeExchangeIcons[2],
                           &removeNextSaleIcon, &removeAddOnIcon}) {
            *icon = std::make_unique<clipArt>();
            (*icon)->setSprite(1, 16, 41, 38, -1, 1, 1);
        }
        addPaymentIcon = std::make_unique<clipArt>();
        addPaymentIcon->setSprite(1, 16, 35, 40, -1, 1, 1);
        auto* chooser = new comboBox(panelX + 165, 0, nullptr, 200, 20);
        chooser->hideHeader();
        chooser->useDefaultColours();
        chooser->addItem("Percentage of Next Sale", 1);
        chooser->addItem("Fee After League Appearances", 2);
        paymentChooser = chooser;
        addItem(makeEditorItem(paymentId, chooser));
    }
    // The own approach negotiates one contract, for the player being bought; otherwise there is
    // one contract per exchange player offered, in that player's slot.
    if (ownApproach) {
        createContractEditors(0, player, ownPreviousTerms, 0);
    } else {
        for (int i = 0; i < 3; ++i) {
            if (!exchangePlayerIds[i]) continue;
            // Earlier own terms seed a slot only when they named the same player in it.
            const bool same = ownPreviousTerms && ownPreviousTerms->getExchangePlayerId(i) == exchangePlayerIds[i];
            createContractEditors(i, exchangePlayer(i), same ? ownPreviousTerms : nullptr, i);
        }
    }
    // The first tab holds the transfer terms and each further tab one contract.
    if (!showResponseResult) {
        std::vector<std::string> captions = {"Transfer Negotiation"};
        if (ownApproach) {
            captions.push_back("Contract Negotiation");
        } else {
            for (int i = 0; i < 3; ++i)
                if (const spiller* p = exchangePlayer(i)) captions.push_back(p->getLastName() + " Contract");
        }
        tabNames = captions;
        // The page's width is set before every frame; the strip follows it in setGeometry.
        pageMenu& strip = *tabsOf(addItem(makeFormItem(
            {tabsId, formKind::tabs, tabsX, tabsBottom, 0, 26, 2, nullptr, pc::noChange, 0})));
        // Each caption's index is its tab value, which pressed checks against tabNames.
        strip.setTabCount(int(captions.size()));
        for (size_t i = 0; i < captions.size(); ++i) strip.setTab(captions[i].c_str(), int(i), 0);
        // A tab kept in the history that the negotiation no longer has falls back to the first.
        if (selectedTab < 0 || selectedTab >= int(captions.size())) selectedTab = 0;
        strip.setSelected(selectedTab);
        // Without the own approach, tab i above 0 shows contract slot i - 1; the own approach
        // always shows slot 0.
        if (!ownApproach && selectedTab > 0) contractSlot = selectedTab - 1;
    } else {
        selectedTab = 0;
    }
}

void gfkSpActions::createLoanWidgets()
{
    const int32_t week = store->gameInfo ? store->gameInfo->getWeek() : 0;
    const int32_t perSeason = store->gameInfo ? store->gameInfo->getWeeksPerSeason() : 0;
    // A loan never runs past the season: the shortest loan is the rest of it when less than a
    // month is left.
    const int32_t weeksLeft = std::max(1, perSeason - week);
    loanEditor = std::make_unique<numberEditor>(panelX + valueColumnX, 0, 2, 0, 135);
    loanEditor->setDurationMode(135);
    placeArrowsAfterBox(*loanEditor, 2, 135);
    // Month choices are offered only while they fit; e.g. 10 weeks left offers One Month (4) and
    // Two Months (8), and with 3 left only One Month is listed.
    for (int i = 0; i < 10; ++i)
        if (i == 0 || weeksLeft > 4 * (i + 1)) loanEditor->addChoice(loanMonthTexts[i], 4 * (i + 1));
    loanEditor->setMaximum(weeksLeft);
    // The range runs from 4 weeks, or fewer when the season has fewer left, to the weeks left;
    // e.g. 3 weeks left gives 3 to 3.
    loanEditor->setMinimum(std::min(4, weeksLeft));
    // The stored weeks, else 8, then clamped into the range.
    loanEditor->value = valuesAction && valuesAction->getLoanWeeks() > 0 ? valuesAction->getLoanWeeks() : 8;
    loanEditor->clampValue();
    if (readOnly) loanEditor->setReadOnly();
}

// The transfer status dialog: a status chooser preset from the stored action or the player, and an
// asking price editor that allows "Unspecified".
void gfkSpActions::createStatusWidgets()
{
    auto* chooser = new comboBox(panelX + valueColumnX, 0, nullptr, 150, 20);
    chooser->useFramedStyle();
    chooser->useDefaultColours();
    for (int i = 0; i < 4; ++i) chooser->addItem(transferStatusTexts[i], transferStatusValues[i]);
    chooser->selectByValue(valuesAction ? valuesAction->getTransferStatus() : player->getTransferStatus());
    statusChooser = chooser;
    addItem(makeEditorItem(statusId, chooser));
    // The asking price is queued as 0 when left unspecified (see makeAction).
    amountEditor = moneyEditor(panelX + valueColumnX, moneyZeros);
    amountEditor->addChoice("Unspecified", numberEditor::unspecified);
    amountEditor->addChoice("0", 0);
    amountEditor->allowUnspecified(true);
    amountEditor->setMaximum(999999);
    setValuationChoices(*amountEditor, player->getEstimatedValue());
    // -1 marks no stored price; then the player's valuation, and without one the estimate set by
    // setValuationChoices.
    if (valuesAction && valuesAction->getAskingPrice() != -1)
        amountEditor->value = valuesAction->getAskingPrice();
    else if (player->getValuation() != -1)
        amountEditor->value = player->getValuation();
}

// The auction listing dialog: a starting bid seeded like the asking price, and a duration of 2 to
// 7 days, 3 by default.
void gfkSpActions::createAuctionWidgets()
{
    amountEditor = moneyEditor(panelX + valueColumnX, moneyZeros);
    amountEditor->setMaximum(999999);
    setValuationChoices(*amountEditor, player->getEstimatedValue());
    if (valuesAction && valuesAction->getAuctionAmount() != -1)
        amountEditor->value = valuesAction->getAuctionAmount();
    else if (player->getValuation() != -1)
        amountEditor->value = player->getValuation();
    durationEditor = std::make_unique<numberEditor>(panelX + valueColumnX, 0, 1, 0, 125);
    durationEditor->setLabelMode(125, nullptr, "days", true, true);
    placeArrowsAfterBox(*durationEditor, 1, 125);
    for (int d = 2; d <= 7; ++d) durationEditor->addChoice((std::to_string(d) + " days").c_str(), d);
    durationEditor->setMinimum(2);
    durationEditor->setMaximum(7);
    durationEditor->value = valuesAction && valuesAction->getAuctionDays() > 0 ? valuesAction->getAuctionDays() : 3;
    durationEditor->clampValue();
}

// The bid dialog: finds the listing and any own unsent bid, sets the minimum bid to the base
// amount plus 10 (thousands) and the maximum to the funds, and blocks when bidding is over or the
// funds fall short.
void gfkSpActions::createBidWidgets()
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    // The approach counts as the listing only when it is an auction listing; anything else leaves
    // it null and the page blocks below.
    qvAction* listing = approachAction && approachAction->getType() == at::putUpForAuction ? approachAction : nullptr;
    qvAction* unsentBid = nullptr;
    // The last own unsent bid on this player in the upload list wins.
    for (qvAction* a = store->uploadActions; a; a = a->next)
        if (a->getType() == at::auctionBid && a->getPlayerId() == player->getId() && a->getClubId() == own)
            unsentBid = a;
    // The base starts as the shown action's amount, -1 when there is none.
    int32_t base = valuesAction ? valuesAction->getAuctionAmount() : -1;
    if (unsentBid) {
        valuesAction = unsentBid;
        editingOwnAction = true;
        base = unsentBid->getAuctionAmount();
        // The funds already subtract the own unsent bid and its late fee.
        const int32_t lateFee = int32_t(int64_t(base) * int8_t(unsentBid->getBid()->getLateFeePercent()) / 100);
        ownUnsentAmount = base + lateFee;
    } else if (listing) {
        int32_t state = 0;
        // Only an actual bid counts as highest; the base moves up to it when it exceeds the
        // listing's starting amount.
        highestBid = listing->getAuctionState(state, store->auctionActions);
        if (highestBid && highestBid->getType() != at::auctionBid) highestBid = nullptr;
        if (highestBid) {
            highestBidderClub = findClub(highestBid->getClubId());
            if (listing->getAuctionAmount() < highestBid->getAuctionAmount()) {
                valuesAction = highestBid;
                base = highestBid->getAuctionAmount();
            }
        }
    }
    // A missing amount reads as 0, so the minimum bid is 10.
    if (base < 0) base = 0;
    // Available funds plus what the own unsent bid already holds back.
    const int32_t funds = store->getAvailableFunds() + ownUnsentAmount;
    amountEditor = moneyEditor(panelX + valueColumnX, moneyZeros);
    amountEditor->setMaximum(std::max(0, funds));
    setBidChoices(*amountEditor, base + 10);
    amountEditor->setMinimum(base + 10);
    // Server time: local time minus the store's offset, used for the end check and the time-left
    // text.
    serverNow = int64_t(std::time(nullptr)) - store->serverTimeOffset.load();
    if (!listing) {
        // Callers select only listings that exist; one gone since has ended.
        block(biddingEnded);
        return;
    }
    {
        // The auction ends its days after the listing's time; e.g. 3 days adds 259200 seconds.
        auctionEnd = int64_t(listing->getTime()) + int64_t(listing->getAuctionDays()) * 86400;
        // The late fee follows the seconds left, never negative.
        if (listing->getAuctionListing()) lateFeePercent = lateBidFeePercent(int32_t(std::max<int64_t>(0, auctionEnd - serverNow)));
        if (auctionEnd <= serverNow) {
            block(biddingEnded);
            return;
        }
    }
    // Funds below the minimum bid refuse; e.g. a base of 990 needs 1000, so funds of 999 are
    // refused.
    if (funds < base + 10) block(noFunds);
}

// Creates the kind's widgets; only purchase, loan, status, auction listing and report dialogs have
// a comment editor.
void gfkSpActions::createWidgets()
{
    const int k = dialogKind;
    if (k == 1 || k == 2 || k == 3 || k == 7 || k == at::reportCheating) createCommentEditor();
    switch (k) {
    case 1: createPurchaseWidgets(); break;
    case 2: createLoanWidgets(); break;
    case 3: createStatusWidgets(); break;
    case 5:
    case 6: createContractEditors(0, player, valuesAction, 0); break;
    case 7: createAuctionWidgets(); break;
    case 8: createBidWidgets(); break;
    default: break;
    }
}

// ---- Rows --------------------------------------------------------------------------------------

void gfkSpActions::buildSections()
{
    // Rebuilds the rows from scratch on activation, on a tab change and after a restore; every row
    // pointer is reset first because the rows behind them are freed.
    freeRows(sections);
    sections = nullptr;
    generalRow = amountRow = commentRow = exchangeRow = paymentsRow = wageDemandRow = responseRow = lateFeeRow =
        wageRow = signingRow = nullptr;
    commentShift = 0;
    responseBoxWidth = responseBoxLeast;
    // The response box is as wide as the longer answer text in its font plus both indents, and at
    // least 98.
    for (const char* text : responseTexts)
        responseBoxWidth = std::max(responseBoxWidth, int(measureText(text, responseFont) + 0.5f) + 2 * responseIndent);
    const int k = dialogKind;
    // Contract rows replace the purchase rows on any tab after the first.
    const bool contractTab = (k == 5 || k == 6) || (k == 1 && selectedTab > 0);
    // A comment row exists when the own comment can be edited or has text, or the other club left
    // one; with both it is 65 high to hold the band above the editor.
    auto addComment = [&]() {
        const bool hasText = commentEditor && commentEditor->getText();
        if (!readOnly || hasText || !otherComment.empty()) {
            const bool both = (!readOnly || hasText) && !otherComment.empty();
            commentRow = addRow(sections, "Comment", both ? 65 : 40, nullptr);
            commentShift = both ? 8 : 10;
        }
    };
    // The comment row always exists here; preDraw hides it unless the status is listed for
    // transfer or loan.
    if (k == 3) {
        generalRow = addRow(sections, "General Info", 40, nullptr);
        addRow(sections, "Transfer Status", 40, nullptr);
        amountRow = addRow(sections, "Your Valuation", 72, amountEditor.get());
        commentRow = addRow(sections, "Comment", 40, nullptr);
    } else if (contractTab) {
        // The row editors come from the slot the tab shows.
        const int slot = k == 1 ? (ownApproach ? 0 : contractSlot) : 0;
        generalRow = addRow(sections, "General Info", 52, nullptr);
        wageRow = addRow(sections, "Weekly Wage", 72, wageEditors[slot].get());
        signingRow = addRow(sections, "Signing On Fee", 72, signingFeeEditors[slot].get());
        addRow(sections, "Contract Expiry", 40, expiryEditors[slot].get());
    } else if (k == 1) {
        generalRow = addRow(sections, "General Info", 40, nullptr);
        amountRow = addRow(sections, "Transfer Fee", 72, feeEditor.get());
        exchangeRow = addRow(sections, "Exchange Players", 42, nullptr);
        paymentsRow = addRow(sections, "Additional Payments", 40, nullptr);
        addComment();
        int exchanges = 0;
        for (int32_t id : exchangePlayerIds) exchanges += id ? 1 : 0;
        // Wage demands are listed for the own approach or when there are exchange players, 20
        // pixels higher per exchange player past the first; e.g. three give 80.
        if ((ownApproach || exchanges) && !showResponseResult)
            wageDemandRow =
                addRow(sections, "Wage Demands", 40 + (!ownApproach ? 20 * std::max(0, exchanges - 1) : 0), nullptr);
        // A sent response adds the row with the accepted or rejected box.
        if (showResponseResult) responseRow = addRow(sections, "Response", 40, nullptr);
    } else if (k == 2) {
        addRow(sections, "Loan Period", 40, loanEditor.get());
        addComment();
        if (showResponseResult) responseRow = addRow(sections, "Response", 40, nullptr);
    } else if (k == 7) {
        generalRow = addRow(sections, "General Info", 40, nullptr);
        amountRow = addRow(sections, "Starting Bid", 72, amountEditor.get());
        addRow(sections, "Auction Duration", 40, durationEditor.get());
        commentRow = addRow(sections, "Comment", 40, nullptr);
    } else if (k == 8) {
        generalRow = addRow(sections, "General Info", 56, nullptr);
        amountRow = addRow(sections, "Your Max Bid", 96, amountEditor.get());
        // The bid editor is raised 10 pixels in its taller row, which leaves room for the note
        // below it.
        amountRow->editorOffset = -10;
        lateFeeRow = addRow(sections, "Late Bidding Fee", 40, nullptr);
        wageDemandRow = addRow(sections, "Wage Demands", 40, nullptr);
    } else if (k == at::reportCheating) {
        // The cheating report's rows have no captions, and drawPage draws no caption column for
        // it.
        generalRow = addRow(sections, nullptr, 40, nullptr);
        commentRow = addRow(sections, nullptr, 40, nullptr);
    }
    // A read-only dialog shows the own comment only when there is one.
    if (commentEditor)
        show(commentId, commentRow != nullptr && (!readOnly || commentEditor->getText() || dialogKind == 3 ||
                                                  dialogKind == 7 || dialogKind == at::reportCheating));
}

// Picks the title, checked in order: a response result, an opening offer on the table in state 3,
// a response from the approaching club, any other response as a counter offer, another club's
// action, and last the own new approach.
void gfkSpActions::buildTitle()
{
    const std::string name = player->getFullName();
    const bool response = selectedAction && (selectedAction->getType() == at::answerApproachToBuy ||
                                             selectedAction->getType() == at::answerApproachToLoan);
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const std::string offering = offeringClub ? offeringClub->getName() : std::string();
    switch (dialogKind) {
    case 1:
    case 2: {
        const bool buy = dialogKind == 1;
        if (response && showResponseResult)
            title = (buy ? "Transfer bid response from " : "Loan bid response from ") + offering;
        else if (response && offerOnTable && offerOnTable->getType() == (buy ? at::approachToBuy : at::approachToLoan) &&
                 approachState == 3)
            title = (buy ? "Transfer offer from " : "Loan offer from ") + offering;
        else if (response && approachAction && selectedAction->getClubId() == approachAction->getClubId())
            title = (buy ? "Transfer offer from " : "Loan offer from ") + offering;
        else if (response)
            title = "Counter offer from " + offering;
        else if (selectedAction && selectedAction->getClubId() != own)
            title = (buy ? "Transfer offer from " : "Loan offer from ") + offering;
        else
            title = (buy ? "Approach to buy " : "Approach to loan ") + name;
        break;
    }
    case 3: title = "Set transfer status"; break;
    case 4: title = "Release " + name; break;
    case 5: title = "Offer new contract to " + name; break;
    case 6: title = "Approach to sign " + name; break;
    case 7: title = "Put " + name + " up for auction"; break;
    case 8: title = "Place bid on " + name; break;
    case at::reportCheating: title = "Report cheating"; break;
    default: break;
    }
}

void gfkSpActions::buildColours()
{
    // The title stands on the header bar, which is in this club's colour.
    const lag* club = (ownApproach || !offeringClub) ? playerClub : offeringClub;
    // Without a club, and for cheating reports, the title is drawn in the text pass instead of the
    // club-coloured text pass.
    titleInText = dialogKind == at::reportCheating || !club;
    if (club) titleColour = headerBarTextColour(kitColourOf(club), club->getColourIndex());
    commentLabel.clear();
    commentLabelWidth = 0;
    if (!otherComment.empty()) {
        commentLabel = "Comment from " + (otherClub ? otherClub->getName() : std::string()) + ": " + otherComment;
        // The band is the label's width in font 3 plus the padding on both sides.
        commentLabelWidth = int(measureText(commentLabel.c_str(), 3)) + 2 * commentBandPadding;
        commentBandColour = otherClub ? otherClub->getColourIndex() : neutralColour;
        // The text colour is chosen to read on the band's drawn colour, starting from white.
        commentTextColour = readableTextColour(whiteColour, drawnClubColour(commentBandColour));
    }
}

// ================================================================ buttons and queueing

bool gfkSpActions::isAnswer() const
{
    // Purchase or loan dialogs in state 1 or 3 answer the other side rather than make or change an
    // own offer.
    return (dialogKind == 1 || dialogKind == 2) && (approachState == 1 || approachState == 3);
}

// Compares the edited terms with the terms on the table: loan weeks, or for a purchase the fee,
// next-sale percentage, add-on line and exchange players; contract editors are not compared.
bool gfkSpActions::termsChanged() const
{
    const qvAction* t = offerOnTable;
    if (!t) return false;
    if (dialogKind == 2) return loanEditor && loanEditor->value != t->getLoanWeeks();
    if (dialogKind != 1) return false;
    if (feeEditor && feeEditor->value != std::max(0, t->getBidFee())) return true;
    // Without an editor the table must hold no percentage, 0 or the 255 marker, or the terms have
    // changed.
    if (nextSaleEditor ? nextSaleEditor->value != t->getNextSalePercent() : t->getNextSalePercent() != 0 &&
                                                                                 t->getNextSalePercent() != 255)
        return true;
    if (addOnAppearancesEditor ? addOnAppearancesEditor->value != t->getAddOnAppearances() ||
                                     addOnFeeEditor->value != t->getAddOnFee()
                               : t->getAddOnAppearances() != 0 || t->getAddOnFee() != 0)
        return true;
    // Exchange ids are compared slot by slot, so the same players in another order count as
    // changed.
    for (int i = 0; i < 3; ++i)
        if (exchangePlayerIds[i] != std::max(0, t->getExchangePlayerId(i))) return true;
    return false;
}

// Asks each contract's player whether the edited terms would do; a slot without player or editors
// gets verdict 0, and 1, 2 and 3 are later drawn as accept, reject and consider.
void gfkSpActions::evaluateContracts()
{
    const gameInfo* info = store->gameInfo;
    const int32_t season = info ? info->getSeason() : 0, week = info ? info->getWeek() : 0,
                  perSeason = info ? info->getWeeksPerSeason() : 0;
    for (int i = 0; i < 3; ++i) {
        contractVerdicts[i] = 0;
        // The own approach has only slot 0, the player being bought.
        spiller* p = ownApproach ? (i == 0 ? player : nullptr) : const_cast<spiller*>(exchangePlayer(i));
        if (!p || !wageEditors[i]) continue;
        contractVerdicts[i] = p->evaluateContractOffer(wageEditors[i]->value, signingFeeEditors[i]->value,
                                                       expiryEditors[i]->value, season, week, perSeason, false,
                                                       false, p->getClubId() > 0);
    }
}

// For a bid the player's wage demand is held against the board's limit: verdict 2 when it is
// above, else 1.
void gfkSpActions::checkWageLimit()
{
    const int32_t maxWage = getMaxWageAllowed(store->ownClub, store->competitions);
    contractVerdicts[0] = maxWage < player->getWageDemand() ? 2 : 1;
}

// Runs every frame through preDraw, but rebuilds the buttons only when the terms state or the
// allowed flag has changed.
void gfkSpActions::updateButtons()
{
    if (blocked) return;
    const int k = dialogKind;
    // Purchase contract verdicts are worked out each frame, since they follow the editors.
    if (k == 1 && !showResponseResult) evaluateContracts();
    if (k == 8) checkWageLimit();
    // Negotiating means answering an open approach that has terms on the table.
    const bool negotiating = (k == 1 || k == 2) && isAnswer() && approachOpen && offerOnTable;
    const bool changed = negotiating && termsChanged();
    // The terms state is 1 for unchanged terms, 2 for changed ones (Negotiate instead of Accept),
    // and 4 when not negotiating.
    termsState = negotiating ? (changed ? 2 : 1) : 4;
    allowed = true;
    // Any contract the player would reject disallows sending.
    if (k == 1)
        for (int32_t v : contractVerdicts)
            if (v == 2) allowed = false;
    if (k == 8 && contractVerdicts[0] == 2) allowed = false;
    // Past step 7 changed terms can't be sent: an answerable dialog then offers only Reject.
    if (negotiationStep > 7 && changed) allowed = false;
    if (termsState == builtTermsState && allowed == builtAllowed && !buttons.empty()) return;
    builtTermsState = termsState;
    builtAllowed = allowed;

    std::vector<buttonPlace> set;
    // The main button takes the accept icon and starts at the panel's left edge.
    auto first = [&](const char* caption, int width) { set.push_back({caption, 0, width, 1, 24}); };
    if (k == 1 || k == 2) {
        // A closed approach only offers OK.
        if (!approachOpen || approachState == 4 || approachState == 6 || approachState == 7) {
            set.push_back(okFull);
        } else if (approachState == 5) {
            set.push_back({"OK", 0, 656, 1, 24});
            set.push_back({"Withdraw Offer", 656, 150, 1, 26});
        } else if (approachState == 1 || approachState == 3) {
            if (allowed) {
                set.push_back(termsState == 2 ? negotiateLeft : acceptLeft);
                set.push_back(rejectRight);
            } else {
                set.push_back(rejectFull);
            }
        } else if (approachState == 2) {
            if (allowed) {
                first("Change Offer", 556);
                set.push_back(withdrawMiddle);
                set.push_back(cancelRight);
            } else {
                set.push_back({"Withdraw Offer", 0, 150, 1, 26});
                set.push_back({"Cancel", 150, 656, 1, 26});
            }
        } else if (allowed) {
            first("Make Offer", 706);
            set.push_back(cancelRight);
        } else {
            set.push_back(cancelFull);
        }
    } else if ((k == 7 || k == 8) && editingOwnAction) {
        first(k == 7 ? "Edit auction listing" : "Change Bid", 556);
        set.push_back({"Withdraw", 556, 150, 1, 26});
        set.push_back(cancelRight);
    } else if ((k == 5 || k == 6) && readOnly) {
        set.push_back(okFull);
    } else if ((k == 5 || k == 6) && editingOwnAction) {
        first("Change Offer", 556);
        set.push_back(withdrawMiddle);
        set.push_back(cancelRight);
    } else if (k == 5 || k == 6) {
        first("Make Offer", 706);
        set.push_back(cancelRight);
    } else if (allowed) {
        const char* verb = k == 3 ? "Confirm" : k == 4 ? "Release Player" : k == 7 ? "Put up for auction"
                           : k == 8 ? "Place bid" : "Report cheating";
        first(verb, 706);
        set.push_back(cancelRight);
    } else {
        set.push_back(cancelFull);
    }
    // Buttons and buttonNames stay parallel by index; pressedElsewhere maps a hit button to its
    // caption through them.
    buttons.clear();
    buttonNames.clear();
    for (const buttonPlace& p : set) {
        buttonNames.push_back(p.caption);
        auto b = std::make_unique<button>();
        b->setX(panelX + p.x);
        b->setWidth(p.width);
        b->setCaption(p.caption);
        b->setIcon(p.iconSheet, p.iconCell);
        buttons.push_back(std::move(b));
    }
}

// A copy of the captions, in button order.
std::vector<std::string> gfkSpActions::buttonCaptions() const
{
    return buttonNames;
}

const char* gfkSpActions::commentText() const { return commentEditor ? commentEditor->getText() : nullptr; }

// The club on the other side of the negotiation: the approach's club, or for the own approach the
// club of the player it is about.
int32_t gfkSpActions::otherClubOfApproach() const
{
    // Without an approach there is no other club and 0 is returned.
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    if (!approachAction) return 0;
    return approachAction->getClubId() == own ? approachAction->getPlayerClubId() : approachAction->getClubId();
}

// Builds purchase terms in one of three ways: a draft for the history with every contract slot,
// terms attached to a given response, or a new approach carrying the slot 0 contract.
qvAction* gfkSpActions::makePurchaseAction(qvAction* target, bool snapshot)
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const int32_t fee = feeEditor ? feeEditor->value : 0;
    const int32_t nextSale = nextSaleEditor ? nextSaleEditor->value : 0;
    const int32_t appearances = addOnAppearancesEditor ? addOnAppearancesEditor->value : 0;
    const int32_t addOnFee = addOnFeeEditor ? addOnFeeEditor->value : 0;
    const int32_t* x = exchangePlayerIds;
    if (snapshot) {
        qvAction* a = newPurchaseDraft(fee, nextSale, x[0], x[1], x[2], appearances, addOnFee, commentText());
        for (int i = 0; i < 3; ++i)
            if (wageEditors[i])
                a->setResponseContract(i, 0, wageEditors[i]->value, signingFeeEditors[i]->value,
                                       expiryEditors[i]->value);
        return a;
    }
    // Without an approach the player and club ids saved at activation are used, since the shown
    // player may have changed since.
    const int32_t wanted = approachAction ? approachAction->getPlayerId() : playerId;
    const int32_t wantedClub = approachAction ? approachAction->getPlayerClubId() : playerClubId;
    if (target) {
        target->attachApproachToBuy(wanted, wantedClub, fee, nextSale, x[0], x[1], x[2], appearances, addOnFee);
        return target;
    }
    // The new approach carries the slot 0 contract, or zeros when no wage editor exists.
    const numberEditor* w = wageEditors[0].get();
    return newPurchaseApproach(own, wanted, wantedClub, fee, nextSale, x[0], x[1], x[2],
                               appearances, addOnFee, w ? w->value : 0, w ? signingFeeEditors[0]->value : 0,
                               w ? expiryEditors[0]->value : 0, commentText());
}

// Attaches the loan weeks to a given response, or makes a new loan approach with the ids saved at
// activation.
qvAction* gfkSpActions::makeLoanAction(qvAction* target)
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const int32_t weeks = loanEditor ? loanEditor->value : 0;
    if (target) {
        target->attachApproachToLoan(weeks);
        return target;
    }
    return newLoanApproach(own, playerId, playerClubId, weeks, commentText());
}

// Makes a response to the approach; pressButton passes 1 for accept, 2 for reject and 3 for
// negotiate, and only the last carries new transfer or loan terms.
qvAction* gfkSpActions::makeResponse(int32_t responseKind)
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const bool buy = dialogKind == 1;
    // The round is stored in its low byte only.
    qvAction* a = newActionResponse(own, buy ? at::answerApproachToBuy : at::answerApproachToLoan,
                                    approachAction ? approachAction->getId() : 0,
                                    approachAction ? approachAction->getTurnStamp() : 0, otherClubOfApproach(),
                                    responseKind, negotiationStep & 0xff, commentText());
    // A purchase response carries the contract for the player bought (own approach), or one per
    // exchange player with editors.
    if (buy) {
        if (ownApproach) {
            if (wageEditors[0])
                a->setResponseContract(0, playerId, wageEditors[0]->value, signingFeeEditors[0]->value,
                                       expiryEditors[0]->value);
        } else {
            for (int i = 0; i < 3; ++i)
                if (exchangePlayerIds[i] && wageEditors[i])
                    a->setResponseContract(i, exchangePlayerIds[i], wageEditors[i]->value,
                                           signingFeeEditors[i]->value, expiryEditors[i]->value);
        }
    }
    if (approachAction) a->setResponsePlayer(approachAction->getPlayerId(), approachAction->getPlayerClubId());
    if (responseKind == 3) {
        if (buy)
            makePurchaseAction(a, false);
        else
            makeLoanAction(a);
    }
    return a;
}

// Builds the action the main button queues; snapshot matters only for purchases.
qvAction* gfkSpActions::makeAction(bool snapshot)
{
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    const int32_t id = playerId;
    switch (dialogKind) {
    case 1: return makePurchaseAction(nullptr, snapshot);
    case 2: return makeLoanAction(nullptr);
    case 3: {
        // An unspecified asking price is queued as 0.
        const int32_t price = amountEditor->value == numberEditor::unspecified ? 0 : amountEditor->value;
        return newTransferListing(own, id, statusChooser ? statusChooser->getSelectedValue() : 0, price, commentText());
    }
    case 4: return newValueAction(at::releasePlayer, own, id);
    case 5:
    case 6:
        return newContractOffer(dialogKind, own, id, wageEditors[0]->value, signingFeeEditors[0]->value,
                                expiryEditors[0]->value);
    case 7: return newAuctionListing(own, id, amountEditor->value, durationEditor->value, commentText());
    case 8: {
        // The bid names the listing by id and turn stamp, and the editor's amount goes into both
        // amount arguments.
        const qvAction* listing = approachAction;
        return newAuctionBid(own, id, listing ? listing->getId() : 0, listing ? listing->getTurnStamp() : 0, 0,
                             amountEditor->value, amountEditor->value, 0, 0);
    }
    case at::reportCheating:
        return newCheatingReport(own, id, store->reportedFromClubId, store->reportedToClubId, commentText());
    default: return nullptr;
    }
}

// Takes the own unsent action being replaced or withdrawn out of the store's upload list and
// forgets every pointer to it.
void gfkSpActions::removeUnsentAction()
{
    // Numbering the list first lets removeActionAt find the action by its list index.
    numberActions(store->uploadActions);
    qvAction* unsent = nullptr;
    // In states 2 and 3 that is the selected action; for contract, listing and bid dialogs the
    // unsent action of the kind, or the bid being edited.
    if ((approachState == 2 || approachState == 3) && selectedAction)
        unsent = store->findAction(store->selectedActionStamp, selectedAction->getId());
    else if (dialogKind >= 5 && dialogKind <= 8)
        unsent = dialogKind == 8 && editingOwnAction ? valuesAction : store->findUploadAction(dialogKind, playerId);
    // Sent actions, with a nonzero stamp, are left alone.
    if (!unsent || unsent->getTurnStamp() != 0) return;
    // Only an action of the upload list is removed here.
    for (qvAction* a = store->uploadActions; a; a = a->next)
        if (a == unsent) {
            store->uploadActions = removeActionAt(store->uploadActions, a->getListIndex(), false);
            break;
        }
    // The removed action is freed: nothing may point at it any more (its replacement takes the
    // shown player, whom it named).
    if (valuesAction == unsent) valuesAction = nullptr;
    if (selectedAction == unsent) selectedAction = nullptr;
    if (approachAction == unsent) approachAction = nullptr;
}

// The store takes the action over either way; a refused one it has freed already.
int gfkSpActions::queue(qvAction* action)
{
    // A null action just leaves the page.
    if (!action) return pc::backAndDrop;
    if (!store->addAction(action, false)) {
        // A refused action blocks the page with queueRefused and keeps it open.
        block(queueRefused);
        return pc::noChange;
    }
    return pc::backAndDrop;
}

// Acts on the caption of the pressed button; the returned page code tells the frame whether to
// stay or go back.
int gfkSpActions::pressButton(const std::string& caption)
{
    // Cancel and OK leave without queuing anything.
    if (caption == "Cancel" || caption == "OK") return pc::backAndDrop;
    if (caption == "Reject") {
        if (readOnly) return pc::noChange;
        // In state 3 an own unsent response to the selected action is taken out before the new one
        // is queued.
        if (selectedAction && approachState == 3) removeUnsentAction();
        return queue(makeResponse(2));
    }
    if (caption == "Negotiate") {
        if (readOnly) return pc::noChange;
        if (selectedAction && approachState == 3) removeUnsentAction();
        return queue(makeResponse(3));
    }
    if (caption == "Withdraw" || caption == "Withdraw Offer") {
        // A sent own offer (state 5) is withdrawn by queuing an update; otherwise only the unsent
        // draft is dropped.
        if (approachState == 5 && approachAction) {
            const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
            return queue(newActionUpdate(own, at::withdrawApproach, approachAction->getTurnStamp(),
                                         approachAction->getId(), otherClubOfApproach(), playerId));
        }
        removeUnsentAction();
        return pc::backAndDrop;
    }
    // Read-only dialogs ignore the main button.
    if (readOnly) return pc::noChange;
    // The first button: the kind's verb, "Make Offer", "Change Offer", "Accept".
    if ((selectedAction && (approachState == 2 || approachState == 3)) ||
        (dialogKind >= 5 && dialogKind <= 8))
        removeUnsentAction();
    // An answer queues acceptance; every other main button queues the kind's action.
    if (isAnswer()) return queue(makeResponse(1));
    return queue(makeAction(false));
}

// ================================================================ drawing

std::vector<numberEditor*> gfkSpActions::activeEditors() const
{
    // Editors of visible rows plus those of the payment lines when the payments row exists;
    // nothing while blocked.
    std::vector<numberEditor*> out;
    if (blocked) return out;
    for (const qvGraphicSection* s = sections; s; s = static_cast<const qvGraphicSection*>(s->next))
        if (s->visible && s->number) out.push_back(s->number);
    if (paymentsRow) {
        if (nextSaleEditor) out.push_back(nextSaleEditor.get());
        if (addOnAppearancesEditor) {
            out.push_back(addOnAppearancesEditor.get());
            out.push_back(addOnFeeEditor.get());
        }
    }
    return out;
}

// Closes every open drop-down: editor choosers, the status chooser and the payment chooser.
void gfkSpActions::closeChoosers()
{
    for (numberEditor* e : activeEditors())
        if (e->isChooserOpen()) e->getChooser()->clearFocus();
    if (statusChooser) statusChooser->clearFocus();
    if (paymentChooser) paymentChooser->clearFocus();
}

// True while any editor chooser or chooser list is open; presses and hovers below it are held
// back.
bool gfkSpActions::anyChooserOpen() const
{
    for (numberEditor* e : activeEditors())
        if (e->isChooserOpen()) return true;
    return (statusChooser && statusChooser->isListOpen()) || (paymentChooser && paymentChooser->isListOpen());
}

// Section tops count up from the window's bottom; this turns them into page y, and a missing row
// gives 0.
int gfkSpActions::rowTop(const qvGraphicSection* row) const { return row ? height - row->top : 0; }

// Runs before the geometry each frame: refreshes the buttons, row heights that follow the edits,
// the status dialog's comment row and the add-on fee limit.
void gfkSpActions::preDraw()
{
    if (blocked) return;
    updateButtons();
    if (dialogKind == 1 && exchangeRow) {
        int n = 0;
        for (int32_t id : exchangePlayerIds) n += id ? 1 : 0;
        // Three exchange names need a 60-pixel row; both payment lines need 70.
        exchangeRow->height = n == 3 ? 60 : 42;
        paymentsRow->height = nextSaleEditor && addOnAppearancesEditor ? 70 : 40;
    }
    if (dialogKind == 3 && commentRow) {
        const int status = statusChooser ? statusChooser->getSelectedValue() : 0;
        // The comment is offered only for status 1 or 2, the transfer-listed and loan-listed
        // values.
        commentRow->visible = status == 1 || status == 2;
        show(commentId, commentRow->visible);
    }
    if (addOnFeeEditor && feeEditor) {
        const int32_t fee = feeEditor->value;
        // The add-on fee is capped at 1000 until the transfer fee passes 2000, then at half the
        // fee; e.g. a fee of 5000 allows 2500.
        addOnFeeEditor->setMaximum(fee <= 2000 ? 1000 : fee / 2);
    }
}

// The frame sets the geometry after the pre-draw update, before the passes: the rows are laid
// out on the window height of this frame.
int gfkSpActions::setGeometry(int windowHeight, int windowWidth, int pageLeft)
{
    // The base result sets the tab strip's width, 4 less.
    const int result = pageForm::setGeometry(windowHeight, windowWidth, pageLeft);
    if (hasItem(tabsId)) tabs(tabsId).setWidth(result - tabsWidthLess);
    if (!blocked) layoutRows();
    return result;
}

// Places rows, buttons, editors and icons on this frame's window height; setGeometry and a tab
// press call it.
void gfkSpActions::layoutRows()
{
    const int H = height;
    layoutSections(sections, -(panelTop + 1), H);
    // Buttons stand below the panel: the rows' heights plus 2, or the fixed height of the release
    // question.
    const int panelHeight = dialogKind == 4 ? releasePanelHeight : sumSectionHeights(sections) + 2;
    const int buttonTop = panelTop + panelHeight;
    for (auto& b : buttons) b->setY(buttonTop);
    if (commentEditor && commentRow) {
        const int top = rowTop(commentRow);
        // In a 65 row the editor drops 25 to clear the other club's band; otherwise it is centred,
        // e.g. 10 in a 40 row.
        const int drop = commentRow->height == 65 ? 15 + 10 : (commentRow->height - commentHeight) / 2;
        commentEditor->setY(top + drop - (dialogKind == at::reportCheating ? 7 : 0));
    }
    if (statusChooser && generalRow) {
        // The status chooser sits in the row after General Info, the Transfer Status row.
        const qvGraphicSection* statusRow = static_cast<const qvGraphicSection*>(generalRow->next);
        statusChooser->setY(rowTop(statusRow) + 10);
    }
    const int vx = panelX + valueColumnX;
    if (paymentsRow) {
        const int top = rowTop(paymentsRow);
        if (nextSaleEditor) {
            // Payment line n stands 30 * n - 22 below the row's top: order 1 at 8, order 2 at 38.
            nextSaleEditor->setY(top + 30 * addOnOrder[0] - 22);
        }
        if (addOnAppearancesEditor) {
            addOnAppearancesEditor->setY(top + 30 * addOnOrder[1] - 22);
            addOnFeeEditor->setY(top + 30 * addOnOrder[1] - 22);
        }
        if (addPaymentIcon) addPaymentIcon->setPosition(panelX + iconColumn, top + 28, 0, 0);
        if (removeNextSaleIcon) removeNextSaleIcon->setPosition(panelX + 442, top + 30 * addOnOrder[0] - 1, 0, 0);
        if (removeAddOnIcon) removeAddOnIcon->setPosition(panelX + removeAddOnColumn, top + 30 * addOnOrder[1] - 1, 0, 0);
        if (paymentChooser) paymentChooser->setY(top + 10);
    }
    // The payment chooser is a form item only while the payments row exists.
    if (paymentChooser) show(paymentId, paymentsRow != nullptr);
    // The open list lies over the comment row: the comment field takes no press meanwhile.
    if (commentEditor && commentRow && paymentChooser)
        show(commentId, !paymentChooser->isListOpen() && (!readOnly || commentEditor->getText()));
    // The add-exchange icon sits 28 pixels below the exchange row's top, in the icon column.
    if (addExchangeIcon && exchangeRow) addExchangeIcon->setPosition(panelX + iconColumn, rowTop(exchangeRow) + 28, 0, 0);
    layoutExchangeLines();
    (void)vx;
}

// Lays out the exchange name lines; names and widths are measured again only when a slot's id
// changes.
void gfkSpActions::layoutExchangeLines()
{
    int n = 0;
    for (int32_t id : exchangePlayerIds) n += id ? 1 : 0;
    const int top = exchangeRow ? rowTop(exchangeRow) : 0;
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        exchangeLine& l = exchangeLines[i];
        if (l.id != exchangePlayerIds[i]) {
            l.id = exchangePlayerIds[i];
            const spiller* p = exchangePlayer(i);
            l.name = p ? p->getFirstName() + " " + p->getLastName() : std::string();
            l.width = p ? int(measureText(l.name.c_str(), 3)) : 0;
        }
        // Only filled slots with a known player get a line, stacked without gaps.
        l.shown = exchangeRow && !l.name.empty();
        if (!l.shown) continue;
        // With two or more names the first baseline is 18 below the row's top, else 25, then 18
        // per line; e.g. three names at 18, 36 and 54.
        l.baseline = top + (n >= 2 ? 18 : 25) + exchangeRowStep * line;
        if (removeExchangeIcons[i])
            removeExchangeIcons[i]->setPosition(panelX + 167 + l.width + 4, l.baseline + 4, 0, 0);
        ++line;
    }
}

// Returns the slot of the exchange name under the point, or -1; the hit box runs from 13 above the
// baseline to 4 below, 2 pixels wider each side, and highlight also draws its hover.
int gfkSpActions::exchangeNameAt(int px, int py, bool highlight) const
{
    for (int i = 0; i < 3; ++i) {
        const exchangeLine& l = exchangeLines[i];
        if (!l.shown) continue;
        const int x = panelX + valueColumnX - nameHitMargin, width = l.width + 2 * nameHitMargin;
        const int bottom = height - l.baseline - nameHitBelow, lineHeight = nameHitAbove + nameHitBelow;
        if (highlight) drawHoverHighlight(px, py, x, bottom, width, lineHeight);
        if (isPointInRect(px, py, x, bottom, width, lineHeight)) return i;
    }
    return -1;
}

// Draws the refusal panel and its reason text; reasons outside the cases below draw no text.
void gfkSpActions::drawBlocked(int pass)
{
    const int H = height;
    const int top = panelTop;
    if (pass == drawPass::fill) drawQuad(float(panelX), float(H - top), float(pageWidth), float(-blockedPanelHeight), false);
    if (pass != drawPass::text) return;
    std::string text;
    const std::string full = player ? player->getFullName() : std::string();
    const std::string firstLast = player ? player->getFirstName() + " " + player->getLastName() : std::string();
    switch (blockReason) {
    case onLoan:
        // Without the player's club no on-loan text is drawn, and kinds other than 1, 2, 4, 5 and
        // 7 have none either.
        if (!playerClub) break;
        if (dialogKind == 7) {
            text = "Can't put " + full + " on auction list because he is currently on loan at " + playerClub->getName() + ".";
        } else {
            const char* lead = dialogKind == 1 ? "Can't make an approach to buy"
                               : dialogKind == 2 ? "Can't make an approach to loan"
                               : dialogKind == 4 ? "Can't release"
                               : dialogKind == 5 ? "Can't offer a new contract to"
                                                 : nullptr;
            if (lead)
                text = std::string(lead) + " " + firstLast + " because he is currently on loan at " +
                       playerClub->getName() + ".";
        }
        break;
    case biddingEnded: text = "Bidding has ended on this player"; break;
    case tooManyAuctions: text = "Max three players allowed up for auction at the same time"; break;
    case openApproach:
        text = "Can't put " + full + " up for auction because there is an open bid on the player.";
        break;
    case tooManyLoans: text = "Max three players allowed on loan at the same time"; break;
    case squadTooSmall:
        text = "Can't put " + full + " up for auction because the minimum squad size is 16.";
        break;
    case squadTooLarge: text = "Can't make approach. Max squad size is 38."; break;
    case noFunds: text = "You don't have enough transfer funds to bid on this player."; break;
    case restricted:
        text = "You are not allowed to do any transfer negotiations with " +
               (restrictedClub ? restrictedClub->getName() : std::string());
        break;
    case queueRefused: text = "The action could not be queued: it conflicts with an action already sent."; break;
    default: break;
    }
    if (!text.empty()) drawText(text.c_str(), panelX + 10, H - top - 19, 3);
}

void gfkSpActions::drawClampHint(int pass, const numberEditor* editor, const std::string& first,
                                 const std::string& second)
{
    // Hints appear only after the editor clamped a value.
    if (!editor || !editor->wasClamped()) return;
    const int H = height;
    const int y = editor->lineY();
    // The alert sprite sits in its column; two hint lines stand to its right, 15 pixels apart.
    if (pass == drawPass::sprites) drawSprite(1, 18, float(panelX + alertColumn), float(H - y - 4), 16);
    if (pass == drawPass::text) {
        drawText(first.c_str(), panelX + hintColumn, H - y - 12, 3);
        drawText(second.c_str(), panelX + hintColumn, H - y - 27, 3);
    }
}

// General info and limit hints of a contract tab; the player is the slot's exchange player when
// buying on the other side's terms, else the dialog's player.
void gfkSpActions::drawContractTexts(int pass, int slot)
{
    const spiller* p = dialogKind == 1 && !ownApproach ? exchangePlayer(slot) : player;
    if (!p || !generalRow) return;
    const int H = height;
    const int top = rowTop(generalRow);
    const int x = panelX + textColumn;
    const std::string firstLast = p->getFirstName() + " " + p->getLastName();
    if (pass == drawPass::text) {
        // A player without a club is a free agent, shown on one line, and his demands stand
        // higher.
        const bool free = p->getClubId() <= 0;
        if (free) {
            drawText((firstLast + " is currently a free agent").c_str(), x, H - top - 23, 3);
        } else {
            drawText((firstLast + " is currently paid " + grouped(p->getWage()) + " euro per week.").c_str(), x,
                     H - top - 18, 3);
            const int32_t weeks = p->getContractWeeks();
            std::string w = "He has ";
            // Up to 10 weeks are written in the word form, more as digits.
            w += weeks > 10 ? std::to_string(weeks) : std::string(numberWordOrDigits(weeks, false));
            w += weeks == 1 ? " week" : " weeks";
            w += " remaining of his contract.";
            drawText(w.c_str(), x, H - top - 33, 3);
        }
        std::string wants = p->getLastName() + " wants a " +
                            std::string(numberWordOrDigits(p->getContractYearsDemand(), false)) +
                            " year contract with wages around " + grouped(p->getWageDemand()) + " euro per week.";
        drawText(wants.c_str(), x, H - top - (free ? 39 : 48), 3);
    }
    const int32_t maxWage = getMaxWageAllowed(store->ownClub, store->competitions);
    // The signing fee limit is held in thousands and is written in euro.
    const int64_t maxFee = store->ownClub ? int64_t(store->ownClub->getMaxSigningFee()) * 1000 : 0;
    drawClampHint(pass, wageEditors[slot].get(), "Maximum wages allowed by the", "board is " + grouped(maxWage) + " euro");
    drawClampHint(pass, signingFeeEditors[slot].get(), "Maximum signing on fee allowed ",
                  "by the board is " + grouped(maxFee) + " euro");
}

void gfkSpActions::drawPurchaseTexts(int pass)
{
    const int H = height;
    const int x = panelX + textColumn;
    // Funds are in thousands of euro, hence the appended " 000" and the multiplication by 1000
    // below.
    const int32_t funds = store->getAvailableFunds();
    if (pass == drawPass::text && generalRow) {
        const int top = rowTop(generalRow);
        if (ownApproach)
            drawText(funds > 0 ? ("You have " + grouped(funds) + " 000 euro available in transfer funds").c_str()
                               : "You have no transfer funds available",
                     x, H - top - 16, 3);
        if (playerClub) {
            // A valuation of -1 is written as not known; the line drops lower for the own
            // approach, under the funds line.
            const int32_t v = player->getValuation();
            const std::string text = playerClub->getName() + "'s valuation of " + player->getFirstName() + " " +
                                     player->getLastName() + " is " +
                                     (v == -1 ? std::string("not known") : grouped(int64_t(v) * 1000) + " euro");
            drawText(text.c_str(), x, H - top - (ownApproach ? 31 : 24), 3);
        }
    }
    if (exchangeRow) {
        bool any = false;
        for (int i = 0; i < 3; ++i) {
            const exchangeLine& l = exchangeLines[i];
            if (!l.shown) continue;
            any = true;
            if (pass == drawPass::text) drawText(l.name.c_str(), panelX + valueColumnX, H - l.baseline, 3);
            if (removeExchangeIcons[i] && ownApproach && pass == drawPass::sprites) removeExchangeIcons[i]->draw(H);
        }
        // No exchange players are shown as "None".
        if (!any && pass == drawPass::text) drawText("None", panelX + valueColumnX, H - rowTop(exchangeRow) - 25, 3);
        if (addExchangeIcon && pass == drawPass::sprites) addExchangeIcon->draw(H);
    }
    // The comment icon stands left of an editable comment.
    if (commentRow && !readOnly && pass == drawPass::sprites)
        drawSprite(14, 55, float(panelX + iconColumn), float(H - rowTop(commentRow) - (commentRow->height - 16) / 2), 16);
    if (paymentsRow && pass == drawPass::sprites) {
        if (addPaymentIcon) addPaymentIcon->draw(H);
        if (removeNextSaleIcon && nextSaleEditor) removeNextSaleIcon->draw(H);
        if (removeAddOnIcon && addOnAppearancesEditor) removeAddOnIcon->draw(H);
    }
    if (paymentsRow && pass == drawPass::text) {
        const int top = rowTop(paymentsRow);
        if (!nextSaleEditor && !addOnAppearancesEditor) drawText("None", panelX + valueColumnX, H - top - 25, 3);
        if (nextSaleEditor)
            drawText("Percentage of Next Sale", panelX + valueColumnX, H - top - 30 * addOnOrder[0] + 5, 3);
        if (addOnAppearancesEditor) {
            drawText("Fee after ", panelX + valueColumnX, H - top - 30 * addOnOrder[1] + 5, 3);
            drawText("league app.", panelX + valueColumnX + addOnTextColumn, H - top - 30 * addOnOrder[1] + 5, 3);
        }
    }
    if (wageDemandRow) {
        const int top = rowTop(wageDemandRow);
        for (int i = 0; i < 3; ++i) {
            const spiller* p = ownApproach ? (i == 0 ? player : nullptr) : exchangePlayer(i);
            // Slots without player or verdict are skipped; the own approach draws its one verdict
            // on the first line.
            if (!p || !contractVerdicts[i]) continue;
            const int line = ownApproach ? 0 : i;
            const int v = contractVerdicts[i];
            // Sprite cells 37, 38 and 39 stand for verdicts 1, 2 and 3.
            if (pass == drawPass::sprites)
                drawSprite(1, v == 1 ? 37 : v == 2 ? 38 : 39, float(panelX + iconColumn), float(H - top - 12 - 20 * line), 16);
            if (pass == drawPass::text) {
                const char* verdict = v == 1 ? "will accept contract offer" : v == 2 ? "will reject contract offer"
                                                                                     : "will consider contract offer";
                drawText((p->getFirstName() + " " + p->getLastName() + " " + verdict).c_str(), panelX + 165,
                         H - top - 24 - 20 * line, 3);
            }
        }
    }
    // Only the own approach limits the fee by the funds, so only it shows that hint.
    if (ownApproach)
        drawClampHint(pass, feeEditor.get(), "You only have " + grouped(int64_t(funds) * 1000) + " euro",
                      "available in transfer funds ");
}

void gfkSpActions::drawBidTexts(int pass)
{
    const int H = height;
    const int x = panelX + textColumn;
    if (pass == drawPass::text) {
        if (generalRow) {
            const int top = rowTop(generalRow);
            std::string line;
            // With a highest bid from an unknown club no line is drawn.
            if (highestBid && highestBidderClub)
                line = "Highest bid so far is " + thousands(highestBid->getAuctionAmount()) + " euro from " +
                       highestBidderClub->getName() + ".";
            else if (!highestBid)
                line = "There have been no bids so far. Minimum bid is " +
                       thousands(selectedAction ? selectedAction->getAuctionAmount() : 0) + " euro.";
            if (!line.empty()) drawText(line.c_str(), x, H - top - 24, 3);
            // Time left counts from the server time taken when the widgets were made.
            drawText(("Time left before auction ends: " + timeLeftText(auctionEnd - serverNow)).c_str(), x,
                     H - top - 42, 3);
        }
        if (amountRow)
            drawText("Please note that you won't be forced to pay your maximum bid unless a competing bidder forces "
                     "the price to that level.",
                     x, H - rowTop(amountRow) - 85, 8);
        if (lateFeeRow) {
            const std::string text = lateFeePercent
                                         ? "The late bidding fee is currently at " + std::to_string(lateFeePercent) +
                                               " percent of the final bid price."
                                         : std::string("There is currently no late bidding fee ");
            drawText(text.c_str(), x, H - rowTop(lateFeeRow) - 24, 3);
        }
        if (wageDemandRow) {
            const std::string text = contractVerdicts[0] == 2
                                         ? player->getFullName() + "'s wage demands exceed the board's limits"
                                         : player->getFullName() + " will get a three year contract with wages of " +
                                               grouped(player->getWageDemand()) + " euro per week.";
            drawText(text.c_str(), panelX + 165, H - rowTop(wageDemandRow) - 24, 3);
        }
    }
    if (pass == drawPass::sprites && wageDemandRow)
        drawSprite(1, contractVerdicts[0] == 2 ? 38 : 37, float(panelX + iconColumn), float(H - rowTop(wageDemandRow) - 12), 16);
    // The hint's funds include the own unsent bid, matching the editor's maximum.
    const int32_t funds = store->getAvailableFunds() + ownUnsentAmount;
    drawClampHint(pass, amountEditor.get(), "You only have " + grouped(int64_t(funds) * 1000) + " euro",
                  "available in transfer funds");
}

void gfkSpActions::drawTexts(int pass)
{
    const int H = height;
    const int k = dialogKind;
    const int x = panelX + textColumn;
    // Chooses the kind's texts; the purchase dialog draws contract texts on any tab after the
    // first.
    const bool contractTab = (k == 5 || k == 6) || (k == 1 && selectedTab > 0);
    if (contractTab) {
        drawContractTexts(pass, k == 1 && !ownApproach ? contractSlot : 0);
    } else if (k == 1) {
        drawPurchaseTexts(pass);
    } else if (k == 8) {
        drawBidTexts(pass);
    } else if ((k == 3 || k == 7) && generalRow && pass == drawPass::text) {
        const std::string text =
            player->getFullName() + "'s estimated value is " + thousands(player->getEstimatedValue()) + " euro";
        drawText(text.c_str(), x, H - rowTop(generalRow) - 24, 3);
    } else if (k == 4 && pass == drawPass::text) {
        const std::string text = "Are you sure you want to release " + player->getFirstName() + " " +
                                 player->getLastName() + " on a free transfer?";
        drawText(text.c_str(), panelX + 10, H - panelTop - 20, 3);
    } else if (k == at::reportCheating && generalRow && pass == drawPass::text) {
        std::string text = "Are you sure you want to report the transfer of " + player->getFullName();
        if (reportedFrom && reportedTo) text += " from " + reportedFrom->getName() + " to " + reportedTo->getName();
        text += " as cheating?";
        drawText(text.c_str(), panelX + 12, H - rowTop(generalRow) - 24, 3);
    }
    // Status and listing dialogs pass empty hint texts, so only the alert sprite marks a clamped
    // amount.
    if (k == 3 || k == 7) drawClampHint(pass, amountEditor.get(), "", "");
    // The other club's comment band starts at the comment editor's x, shifted down by commentShift
    // within the row.
    if (!commentLabel.empty() && commentRow)
        drawColouredLabel(pass, commentEditor ? commentEditor->getX() : x, commentLabelWidth,
                          rowTop(commentRow) + commentShift, H, commentBandColour, commentLabel, 3, commentTextColour);
    // The result box uses one gradient for an accepted answer and another for a rejected one, with
    // the answer in font 1.
    if (responseRow && selectedAction) {
        const bool accepted = selectedAction->getResponseKind() == 1;
        const int top = rowTop(responseRow);
        const int bx = panelX + valueColumnX - 2;
        if (accepted)
            drawGradientBox(pass, bx, responseBoxWidth, H - top - 35, 30, 8, 103, 21, 45, 129, 28, nullptr, true, true);
        else
            drawGradientBox(pass, bx, responseBoxWidth, H - top - 35, 30, 153, 4, 7, 210, 24, 0, nullptr, true, true);
        if (pass == drawPass::colourText)
            drawText(responseTexts[accepted ? 0 : 1], bx + responseIndent, H - top - 25, responseFont);
    }
}

// Draws the page once per pass; each part draws only what belongs to the current pass.
void gfkSpActions::drawPage(int pass)
{
    const int H = height;
    const int k = dialogKind;
    const int32_t own = store && store->ownClub ? store->ownClub->getId() : -1;
    // The header takes the club colour chosen as in buildColours, or the neutral colour when
    // blocked or reporting.
    int colour = neutralColour;
    if (!blocked && k != at::reportCheating) {
        const lag* c = (ownApproach || !offeringClub) ? playerClub : offeringClub;
        if (c) colour = c->getColourIndex();
    }
    drawPanelHeader(pass, panelX, pageWidth, H - headerY, false, colour, nullptr, 0);
    // Blocked and plain titles are drawn in the text pass, club-coloured ones in the coloured-text
    // pass.
    if (blocked || titleInText) {
        if (pass == drawPass::text) drawText(title.c_str(), titleX, H - titleY, titleFont);
    } else if (pass == drawPass::colourText) {
        setDrawColour(titleColour);
        drawText(title.c_str(), titleX, H - titleY, titleFont);
    }
    // While a drop-down is open the buttons draw without hover.
    const bool dropOpen = !blocked && anyChooserOpen();
    if (blocked) {
        drawBlocked(pass);
    } else {
        // The panel height matches the one layoutRows placed the buttons under.
        const int panelHeight = k == 4 ? releasePanelHeight : sumSectionHeights(sections) + 2;
        if (pass == drawPass::fill) {
            drawQuad(float(panelX), float(H - panelTop), float(pageWidth), float(-panelHeight), false);
            // Release and report dialogs draw no caption column and no row lines.
            if (k != 4 && k != at::reportCheating)
                drawQuad(float(panelX), float(H - panelTop), float(captionColumnWidth), float(-panelHeight), false);
        }
        // A line at the bottom of each visible row, given as vertices to the lines pass.
        if (pass == drawPass::lines && k != 4 && k != at::reportCheating)
            for (const qvGraphicSection* s = sections; s; s = static_cast<const qvGraphicSection*>(s->next)) {
                if (!s->visible) continue;
                const float y = float(s->top - s->height);
                glVertex2f(float(panelX), y);
                glVertex2f(float(panelX + pageWidth), y);
            }
        drawSections(sections, pass, panelX, -(panelTop + 1), H, mouseX, mouseY);
        if (paymentsRow) {
            if (nextSaleEditor) {
                nextSaleEditor->draw(pass, H, mouseX, mouseY);
            }
            if (addOnAppearancesEditor) {
                addOnAppearancesEditor->draw(pass, H, mouseX, mouseY);
                addOnFeeEditor->draw(pass, H, mouseX, mouseY);
            }
        }
        drawTexts(pass);
    }
    (void)own;
    // Buttons are drawn blocked or not, so a refusal keeps its Cancel.
    for (const auto& b : buttons) b->draw(pass, H, mouseX, mouseY, !dropOpen);
}

// Hover for editors in both hover passes; the purchase dialog also lights its icons and exchange
// names in the tint pass.
void gfkSpActions::hoverPage(int which, int x, int y)
{
    if (blocked) return;
    for (numberEditor* e : activeEditors()) {
        if (which == hoverPass::tint) e->drawHover(x, y);
        if (which == hoverPass::neutral) e->drawChooserHover(x, y);
    }
    if (which != hoverPass::tint || dialogKind != 1) return;
    // An open list lies over the rows: nothing beneath it lights.
    const bool open = anyChooserOpen();
    // While a drop-down is open the point becomes -1, -1, so no hit test below it succeeds.
    const int mx = open ? -1 : x, my = open ? -1 : y;
    const int H = height;
    // The icons show their hover cell (a hidden or unclickable one keeps its look).
    if (addExchangeIcon) addExchangeIcon->hitTest(H, exchangeRow ? mx : -1, my);
    for (clipArt* icon : {addPaymentIcon.get(), removeNextSaleIcon.get(), removeAddOnIcon.get()})
        if (icon) icon->hitTest(H, paymentsRow ? mx : -1, my);
    // Remove icons respond only on shown name lines.
    for (int i = 0; i < 3; ++i)
        if (removeExchangeIcons[i]) removeExchangeIcons[i]->hitTest(H, exchangeLines[i].shown ? mx : -1, my);
    if (!open) exchangeNameAt(x, y, true);
}

// ================================================================ presses and keys

int gfkSpActions::pressed(int id, int value)
{
    if (id == tabsId) {
        // An open drop-down takes the press: it only closes.
        if (anyChooserOpen()) {
            closeChoosers();
            return pc::noChange;
        }
        // Tab values outside the current captions are ignored.
        if (value < 0 || value >= int(tabNames.size())) return pc::noChange;
        selectedTab = value;
        tabs(tabsId).setSelected(value);
        if (!ownApproach && value > 0) contractSlot = value - 1;
        // A new tab means other rows, laid out at once rather than waiting for the next frame.
        buildSections();
        layoutRows();
        return pc::noChange;
    }
    // A pick in the payment chooser adds its line: value 1 the next-sale percentage, any other the
    // add-on.
    if (id == paymentId && value == 1 && paymentChooser && !readOnly) {
        if (paymentChooser->getSelectedValue() == 1)
            addNextSaleEditor(0);
        else
            addAddOnEditors(0, 0);
        return pc::noChange;
    }
    return pageForm::pressed(id, value);
}

int gfkSpActions::pressedElsewhere(int x, int y)
{
    const int H = height;
    // Any button on a refusal leaves the page.
    if (blocked) {
        for (const auto& b : buttons)
            if (b->hitTest(x, y, H)) return pc::backAndDrop;
        return pc::noChange;
    }
    // In read-only mode OK leaves; other buttons fall through to pressButton below.
    if (readOnly) {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->hitTest(x, y, H) && buttonNames[i] == "OK") return pc::backAndDrop;
    }
    // An open chooser takes the press alone.
    std::vector<numberEditor*> editors = activeEditors();
    for (numberEditor* e : editors)
        if (e->isChooserOpen()) {
            e->press(x, y);
            return pc::noChange;
        }
    // Editable editors each see the press; the icons and buttons below still get their turn.
    if (!readOnly)
        for (numberEditor* e : editors) e->press(x, y);
    if (dialogKind == 1) {
        // The add-exchange icon opens the exchange page, only on the transfer tab and only when
        // clickable.
        if (addExchangeIcon && addExchangeIcon->clickable && exchangeRow && selectedTab == 0 &&
            addExchangeIcon->hitTest(H, x, y))
            return pc::exchangePlayers;
        if (paymentsRow && addPaymentIcon && addPaymentIcon->hitTest(H, x, y)) {
            paymentChooser->openList();
            return pc::noChange;
        }
        // Removing the next-sale line moves an add-on line to the first place.
        if (paymentsRow && nextSaleEditor && removeNextSaleIcon && removeNextSaleIcon->hitTest(H, x, y)) {
            nextSaleEditor.reset();
            addOnOrder[0] = 0;
            if (addOnOrder[1]) addOnOrder[1] = 1;
            return pc::noChange;
        }
        if (paymentsRow && addOnAppearancesEditor && removeAddOnIcon && removeAddOnIcon->hitTest(H, x, y)) {
            addOnAppearancesEditor.reset();
            addOnFeeEditor.reset();
            addOnOrder[1] = 0;
            if (addOnOrder[0]) addOnOrder[0] = 1;
            return pc::noChange;
        }
        if (exchangeRow && selectedTab == 0)
            for (int i = 0; i < 3; ++i)
                if (removeExchangeIcons[i] && exchangeLines[i].shown && ownApproach &&
                    removeExchangeIcons[i]->hitTest(H, x, y)) {
                    // Later slots move up; e.g. removing slot 0 from {5, 7, 9} leaves {7, 9, 0}.
                    for (int j = i; j < 2; ++j) exchangePlayerIds[j] = exchangePlayerIds[j + 1];
                    exchangePlayerIds[2] = 0;
                    return pc::noChange;
                }
        // A press on an exchange name shows that player's page.
        if (exchangeRow && selectedTab == 0) {
            const int slot = exchangeNameAt(x, y, false);
            if (slot >= 0) return showExchangePlayer(slot);
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->hitTest(x, y, H)) return pressButton(buttonNames[i]);
    return pc::noChange;
}

int gfkSpActions::keyPressed(const keyEvent& key)
{
    if (blocked) return pc::noChange;
    // Editable editors each get the key before the form's own handling.
    if (!readOnly)
        for (numberEditor* e : activeEditors()) e->keyChar(key.code);
    return pageForm::keyPressed(key);
}

// The player's page in place of the dialog; the dialog's terms stay in its history entry.
int gfkSpActions::showExchangePlayer(int slot)
{
    // Shows the player through the store and takes the new shown player; without one the page
    // blocks.
    const int code = store->showPlayer(exchangePlayerIds[slot]);
    // The dialog's player record was the store's shown player, now freed.
    player = store->shownPlayer.get();
    if (!player) block(0);
    return code;
}

// ================================================================ history

void gfkSpActions::addExchangePlayer(int32_t playerId)
{
    // Ignores ids of 0 or less and players already chosen, and fills the first empty slot.
    if (playerId <= 0) return;
    for (int32_t id : exchangePlayerIds)
        if (id == playerId) return;
    // The exchange page takes no pick while three are chosen; a pick beyond them is dropped.
    for (int32_t& id : exchangePlayerIds)
        if (!id) {
            id = playerId;
            return;
        }
}

void gfkSpActions::saveHistory(navHistory* entry, int mode)
{
    if (!entry || !store) return;
    // Mode 1 keeps what identifies the dialog: player, selected action and reported clubs.
    if (mode == 1) {
        entry->values[0] = playerId;
        entry->values[1] = store->selectedActionStamp;
        entry->values[2] = store->selectedActionId;
        entry->values[3] = store->reportedFromClubId;
        entry->values[4] = store->reportedToClubId;
        return;
    }
    // Other modes keep the tab and, for an editable dialog, a snapshot action of the edited terms.
    entry->values[5] = selectedTab;
    if (readOnly || blocked || !player) return;
    qvAction* snapshot = makeAction(true);
    // The bid's snapshot is typed as a bid so its amount can be read back.
    if (snapshot && dialogKind == 8) snapshot->setType(at::auctionBid);
    entry->setAction(snapshot, true);
}

void gfkSpActions::restoreHistory(navHistory* entry, int mode)
{
    if (!entry || !store) return;
    // Mode 1 puts back the store values that activate reads: shown player, selection for purchase,
    // loan and bid, and the reported clubs for a report.
    if (mode == 1) {
        store->showPlayer(entry->values[0]);
        if (dialogKind == 1 || dialogKind == 2 || dialogKind == 8) {
            store->selectedActionStamp = entry->values[1];
            store->selectedActionId = entry->values[2];
        }
        if (dialogKind == at::reportCheating) {
            store->reportedFromClubId = entry->values[3];
            store->reportedToClubId = entry->values[4];
        }
        if (dialogKind == 1) selectedTab = entry->values[5];
        return;
    }
    // Other modes apply the snapshot to the widgets activate built; nothing happens while blocked.
    const qvAction* s = entry->getAction();
    if (!s || blocked) return;
    switch (dialogKind) {
    case 1:
        if (feeEditor) feeEditor->value = std::max(0, s->getBidFee());
        for (int i = 0; i < 3; ++i) exchangePlayerIds[i] = std::max(0, s->getExchangePlayerId(i));
        if (nextSaleOf(s) > 0) {
            addNextSaleEditor(nextSaleOf(s));
            nextSaleEditor->value = nextSaleOf(s);
        }
        if (s->getAddOnAppearances() > 0) {
            addAddOnEditors(s->getAddOnAppearances(), s->getAddOnFee());
            addOnAppearancesEditor->value = s->getAddOnAppearances();
            addOnFeeEditor->value = s->getAddOnFee();
        }
        // A slot with a stored wage gets its contract editors, created when missing, and its
        // values back.
        for (int i = 0; i < 3; ++i)
            if (s->getContractWage(i) > 0) {
                if (!wageEditors[i]) createContractEditors(i, exchangePlayer(i), nullptr, i);
                wageEditors[i]->value = s->getContractWage(i);
                signingFeeEditors[i]->value = s->getContractSigningFee(i);
                expiryEditors[i]->value = s->getContractEndSeason(i);
            }
        break;
    case 2:
        if (loanEditor) loanEditor->value = s->getLoanWeeks();
        break;
    case 3:
        if (statusChooser) statusChooser->selectByValue(s->getTransferStatus());
        if (amountEditor) amountEditor->value = s->getAskingPrice();
        break;
    case 5:
    case 6:
        if (wageEditors[0]) {
            wageEditors[0]->value = s->getContractWage(0);
            signingFeeEditors[0]->value = s->getContractSigningFee(0);
            expiryEditors[0]->value = s->getContractEndSeason(0);
        }
        break;
    case 7:
        if (amountEditor) amountEditor->value = s->getAuctionAmount();
        if (durationEditor) durationEditor->value = s->getAuctionDays();
        break;
    case 8:
        if (amountEditor) amountEditor->value = s->getAuctionAmount();
        break;
    default: break;
    }
    // The stored comment is cut to the editor's length, and the rows are rebuilt for the restored
    // lines.
    if (commentEditor && s->getMessage())
        commentEditor->setText(std::string(s->getMessage()).substr(0, commentMaxLength).c_str());
    buildSections();
}

// Slots outside 0 to 2 give nullptr, as does a slot with no contract.
numberEditor* gfkSpActions::getWageEditor(int slot) const
{
    return slot >= 0 && slot < 3 ? wageEditors[slot].get() : nullptr;
}
numberEditor* gfkSpActions::getSigningFeeEditor(int slot) const
{
    return slot >= 0 && slot < 3 ? signingFeeEditors[slot].get() : nullptr;
}
numberEditor* gfkSpActions::getExpiryEditor(int slot) const
{
    return slot >= 0 && slot < 3 ? expiryEditors[slot].get() : nullptr;
}
