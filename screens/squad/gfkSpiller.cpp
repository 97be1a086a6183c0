// Sections: layout tables; the frame's items; building; the chooser and the status box; drawing;
// presses and history.
#include "screens/squad/gfkSpiller.h"

#include <GL/gl.h>

#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "model/skade.h"
#include "model/spiller.h"
#include "model/utility.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

const tabRow playerTabs[] = {
    {"Ratings", pc::playerRatings},
    {"General Info", pc::playerInfo},
    {"Career Stats", pc::playerCareer},
};
// Header bar at 50, 21 below the top (tall); the tabs' bottom edge 138 below the top.
const tabbedLayout playerLayout = {50, 21, true, 51, 138, 4, 0, 0, playerTabs, sizeof playerTabs / sizeof playerTabs[0]};

// The header's texts: x, baseline below the window top, font.
struct textPlace {
    int x, y, font;
};
// Each y here is subtracted from the window height when drawn, because drawing counts upward. With
// a window 600 high, the name's baseline lands at 545.
constexpr textPlace namePlace{60, 55, 1};
constexpr textPlace clubPlace{60, 72, 5};
// The player's name and his club's stop this gap short of the "Player Actions" chooser.
constexpr int headerTextGap = 8;
constexpr textPlace positionPlace{60, 86, 3};
// The status line starts iconsWidth further right, after the shown icons. With two icons it starts
// at x 100.
constexpr textPlace statusPlace{60, 102, 3};

// The club name's link band: from 2 left of the name, 20 high above 77 below the top; the loan
// club's on the status line, 16 high above 107.
constexpr int clubLinkX = 58, clubLinkBottom = 77, clubLinkHeight = 20, clubLinkExtra = 4;
// An item's top is its bottom less its height, counted down from the window top. So the club link
// spans 57 to 77 and the loan link spans 91 to 107.
constexpr int loanLinkBottom = 107, loanLinkHeight = 16, loanLinkExtra = 4;
// Also measured in activate to place the loan club's link right after this prefix on the status
// line.
const char* const loanPrefix = "On loan from ";

// Status icons, 16 pixels, left to right from x 60 and 20 apart: sheet, cell, top below the
// window top.
struct iconPlace {
    int sheet, cell, top;
};
// Icons are always tried in this order: banned, injured, on loan, retiring. activate's icon count
// and drawStatusIcons both keep it.
constexpr iconPlace bannedIcon{1, 7, 89}, injuredIcon{1, 15, 90}, loanIcon{1, 16, 90}, retiringIcon{14, 50, 90};
// Each shown icon moves the next one 20 right, and iconsWidth grows by the same step.
constexpr int iconsX = 60, iconStep = 20, iconSize = 16;

// The chooser at (710, 34), 140 wide, rows of 20; the status box below it.
constexpr int chooserX = 710, chooserY = 34, chooserWidth = 140, chooserRowHeight = 20;
// With the chooser at 34, the bar's top lies 58 below the window top. That equals the click box's
// top (34 + 53 − 29 = 58). The click box's bottom is at 87 and the text's baseline at 76.
constexpr int statusBarDrop = 24;      // the bar's top below the chooser's y
constexpr int statusHitDrop = 53;      // the click box's bottom below the chooser's y
constexpr int statusHitHeight = 29;
constexpr int statusTextDrop = 42;     // the text's baseline below the chooser's y
constexpr int statusFont = 7;
constexpr int statusSheet = 5, statusCapCell = 54, statusBodyCell = 55, statusCell = 16;
// With this stride, the two-cell columns take cell 54 above 62 for the cap and cell 55 above 63
// for the body.
constexpr int statusSheetRow = 8;      // cells in a row of the sheet: the cell below is 8 further
// While the bar is lit it is drawn at 0.7 grey, and the colour goes back to white right after.
constexpr float statusHoverGrey = 0.7f;

// The unavailable player's panel.
constexpr int unavailableX = 52, unavailableTop = 124, unavailableHeight = 100, unavailableWidthLess = 4;
constexpr int unavailableTextX = 75, unavailableFont = 5;
constexpr int retiredTextY = 180, youthTextY = 165, noDataTextY = 195;

// ---- The frame's items ---------------------------------------------------------------------

// The "Player Actions" chooser; its list is built again whole when the player's business changes.
class actionChooserItem : public formItem {
public:
    // The widget is made here through renew, so it is never null once the item exists.
    explicit actionChooserItem(int id)
        : formItem({id, formKind::chooser, chooserX, chooserY, chooserWidth, chooserRowHeight, 3, "Player Actions",
                    pc::noChange, 0})
    {
        renew();
    }
    // Replaces the whole widget, dropping its old entries and open state. Any pointer to the
    // previous widget must be taken again, which buildActionChooser does through actionChooser.
    comboBox& renew()
    {
        widget = std::make_unique<comboBox>(chooserX, chooserY, nullptr, chooserWidth, chooserRowHeight);
        widget->useDefaultColours();
        widget->setFixedTitle("Player Actions");
        widget->setClickAnywhere();
        return *widget;
    }
    void draw(int pass, const formFrame& frame) override { widget->draw(pass, frame.windowHeight); }
    void hover(int which, int px, int py, const formFrame&) override
    {
        // The chooser shows its hover only in the neutral hover pass.
        if (which == hoverPass::neutral) widget->drawHover(px, py);
    }
    bool press(int px, int py, const formFrame&, int& result) override
    {
        const bool wasOpen = widget->isListOpen();
        result = widget->press(px, py);
        // A result of 1 is a pick, which pressedInArea acts on. A press that only opens or closes
        // the list also counts as taken, so no later item gets it.
        return result == 1 || wasOpen != widget->isListOpen();
    }
    void release(int, int) override { widget->release(); }
    void key(const keyEvent& k) override { widget->keyPressed(k); }
    void mouseMove(int px, int py) override { widget->mouseMove(px, py); }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        out.push_back({"Player Actions", row.id, row.x, row.y, row.width, row.height});
    }
    std::unique_ptr<comboBox> widget;
};

// The status box: a bar with the text of the pending business, lit under the mouse while a click
// on it would open the business (and the chooser's list is closed).
class statusBoxItem : public formItem {
public:
    // The item's row is the click box: 58 below the window top, 29 high and as wide as the
    // chooser.
    statusBoxItem(int id, const gfkSpiller& page)
        : formItem({id, formKind::link, chooserX, chooserY + statusHitDrop - statusHitHeight, chooserWidth,
                    statusHitHeight, statusFont, nullptr, pc::noChange, 0}),
          page(page)
    {
    }
    // The text must be clickable, and the given chooser's list must be closed. A null chooser
    // counts as closed.
    bool clickable(const comboBox* chooser) const
    {
        bool yes = false;
        page.statusBoxTextFor(yes);
        return yes && !(chooser && chooser->isListOpen());
    }
    bool over(int px, int py, const formFrame& frame) const
    {
        // Converts to bottom-up coordinates: the box's bottom sits at H − 87, and it rises 29.
        return isPointInRect(px, py, row.x, frame.windowHeight - chooserY - statusHitDrop, row.width, row.height);
    }
    void draw(int pass, const formFrame& frame) override
    {
        bool canClick = false;
        const char* text = page.statusBoxTextFor(canClick);
        // With no pending business there is no text, and the box draws nothing in any pass.
        if (!text) return;
        const int H = frame.windowHeight;
        if (pass == drawPass::raisedSprites) {
            // The bar is lit under the mouse only while a press would act on it, under the same
            // three conditions press checks.
            const bool lit = canClick && !page.chooserOpen() && over(frame.mouseX, frame.mouseY, frame);
            if (lit) glColor4f(statusHoverGrey, statusHoverGrey, statusHoverGrey, 1.0f);
            // Each piece is a column of two cells; the cap is drawn again mirrored at the right end.
            const float top = float(H - chooserY - statusBarDrop);
            drawSpriteRun(statusSheet, statusCapCell, 2, float(chooserX), top, statusCell, 0, -statusCell,
                          chooserWidth - statusCell, 0, statusSheetRow);
            // The caps are 16 wide, so the body covers 140 − 32 = 108 pixels from x 726. Left cap,
            // body and mirrored cap together fill the 140-pixel bar.
            drawRepeatedColumn(statusSheet, statusBodyCell, statusCell, 2, float(chooserX + statusCell), top,
                               chooserWidth - 2 * statusCell, 1);
            if (lit) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
        // The bar's pass comes after the titles: its text goes in the pass of texts on raised sprites.
        if (pass == drawPass::raisedText) {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            // Centred within the 140 width from x 710, at a baseline 76 below the window top.
            drawTextCentered(text, chooserWidth, H - chooserY - statusTextDrop, statusFont, chooserX);
        }
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        bool canClick = false;
        // Returning false lets the press go on to the items after this one. A status box that is
        // shown but not clickable, such as "To be released", takes no press.
        return page.statusBoxTextFor(canClick) && canClick && !page.chooserOpen() && over(px, py, frame);
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        bool canClick = false;
        // Only a shown box is described, at its click box's place.
        if (const char* text = page.statusBoxTextFor(canClick))
            out.push_back({text, row.id, row.x, chooserY + statusHitDrop - statusHitHeight, row.width, row.height});
    }

private:
    // The item is added to this page's own form in activate, so it never lives without the page.
    const gfkSpiller& page;
};

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkSpiller::gfkSpiller() : tabbedPage(playerLayout, -1) {}
gfkSpiller::~gfkSpiller() = default;

void gfkSpiller::setPageCode(int32_t code)
{
    pageCode = code;
    // 300 selects tab 0, 308 tab 1 and 309 tab 2. Any other code passes −1.
    selectTab(code == pc::playerRatings ? 0 : code == pc::playerInfo ? 1 : code == pc::playerCareer ? 2 : -1);
}

// No player, an id below 1 (no full record) or retirement each makes the page unavailable.
bool gfkSpiller::isUnavailable() const { return !player || player->getId() < 1 || player->isRetired(); }

void gfkSpiller::activate()
{
    // Every derived field is reset before the null check. A missing shown player therefore leaves
    // an empty frame, not the last player's texts.
    clearForm();
    actionChooser = nullptr;
    actionCodes.clear();
    player = store ? store->shownPlayer.get() : nullptr;
    injuryText = "None";
    banText = "None";
    statusLine.clear();
    clubName.clear();
    shownName.clear();
    ownPlayer = false;
    playerClub = loanClub = nullptr;
    playerLeague = nullptr;
    iconsWidth = 0;
    if (!player) return;

    if (player->getInjuryDays() > 0) {
        skade injury;
        injury.set(player->getInjuryKind(), player->getInjuryDays());
        // For example, "Out for …" followed by the duration and, in brackets, the injury's name.
        injuryText = "Out for " + injury.getDurationText() + " (" + injury.getName() + ")";
    }
    if (player->getBanMatches() > 0) {
        banText = "Banned for ";
        // One match gives "Banned for one match". Any other count is written by appendNumberWord
        // and followed by " matches".
        if (player->getBanMatches() == 1) {
            banText += "one match";
        } else {
            appendNumberWord(player->getBanMatches(), banText, false);
            banText += " matches";
        }
    }
    // −1 when the store has no own club.
    const int32_t ownId = store->ownClub ? store->ownClub->getId() : -1;
    const bool onLoan = player->isOnLoan();
    // A player on loan is judged by his parent club. One the own club loaned out stays its own;
    // one loaned to it does not.
    ownPlayer = (onLoan ? player->getLoanParentClubId() : player->getClubId()) == ownId;
    playerClub = findClubById(store->clubs, player->getClubId());
    if (onLoan) loanClub = findClubById(store->clubs, player->getLoanParentClubId());
    // playerClub can be null, and the league is looked up only when there is a club.
    if (playerClub) playerLeague = findClubLeague(store->competitions, store->clubs, playerClub->getId());
    // Both header texts stop 8 short of the chooser. The club name gets 710 − 8 − 60 = 642 pixels,
    // and "No Club" shows when there is no club.
    clubName = fitToWidth(playerClub ? playerClub->getName() : "No Club", clubPlace.font,
                          chooserX - headerTextGap - clubPlace.x);
    shownName = fitToWidth(player->getFullName(), namePlace.font, chooserX - headerTextGap - namePlace.x);

    // The status icons and the one status line: the first that applies.
    const bool icons[4] = {player->getBanMatches() > 0, player->getInjuryDays() > 0, onLoan, player->isRetiring()};
    // For example, a banned player on loan has two icons, so iconsWidth is 40.
    for (bool shown : icons) iconsWidth += shown ? iconStep : 0;
    // Loan comes first, then injury, ban and retiring. An on-loan player whose parent club is not
    // found gets no status line, even if injured.
    if (onLoan) {
        if (loanClub) {
            const int32_t weeks = player->getLoanWeeksLeft();
            statusLine = loanPrefix + loanClub->getName() + " (";
            appendNumberWord(weeks, statusLine, true);
            // The singular is used only for exactly one week.
            statusLine += weeks == 1 ? " week remaining)" : " weeks remaining)";
        }
    } else if (player->getInjuryDays() > 0) {
        statusLine = injuryText;
    } else if (player->getBanMatches() > 0) {
        statusLine = banText;
    } else if (player->isRetiring()) {
        statusLine = "Will retire at the end of the season";
    }

    // Items in the order a press tries them: the chooser (its open list lies over the tabs), the
    // status box, the tabs, the club links.
    if (!isUnavailable()) {
        buildActionChooser();
        addItem(std::make_unique<statusBoxItem>(statusBoxId, *this));
        buildTabs();
    }
    // A youth player without a full record still names his club; a retired player has none.
    if (!player->isRetired()) {
        // The link is the name's width plus 4, starting at x 58, 2 left of the drawn name.
        const int clubWidth = int(measureText(clubName.c_str(), clubPlace.font)) + clubLinkExtra;
        addItem(makeNamedLink({clubLinkId, formKind::link, clubLinkX, clubLinkBottom - clubLinkHeight, clubWidth,
                               clubLinkHeight, 3, nullptr, pc::noChange, 0},
                              clubName, hoverPass::club));
        if (loanClub) {
            // The loan club's name follows the prefix on the status line.
            const int x = statusPlace.x + iconsWidth + int(measureText(loanPrefix, statusPlace.font)) - 2;
            const int width = int(measureText(loanClub->getName().c_str(), statusPlace.font)) + loanLinkExtra;
            addItem(makeNamedLink({loanLinkId, formKind::link, x, loanLinkBottom - loanLinkHeight, width,
                                   loanLinkHeight, 3, nullptr, pc::noChange, 0},
                                  loanClub->getName(), hoverPass::club));
        }
    }
    // The page's own items come after the frame's. The page also sees the player fields already
    // filled.
    buildContent();
}

// ---- The chooser and the status box --------------------------------------------------------

namespace {

struct actionEntry {
    const char* text;
    int code;
};

}  // namespace

// Reuses the chooser item if the form already has one, renewing its widget to empty it. Otherwise
// it makes and adds the item.
void gfkSpiller::buildActionChooser()
{
    actionChooserItem* chooserItem = nullptr;
    if (hasItem(actionChooserId)) {
        chooserItem = static_cast<actionChooserItem*>(&item(actionChooserId));
        chooserItem->renew();
    } else {
        auto made = std::make_unique<actionChooserItem>(actionChooserId);
        chooserItem = made.get();
        addItem(std::move(made));
    }
    comboBox& box = *chooserItem->widget;
    actionChooser = &box;

    // The pending business with this player, and whether it has already been sent.
    const int kind = store->playerActionType;
    const bool sent = store->playerActionSent;
    std::vector<actionEntry> entries;
    // Own player: once a release or an auction listing is sent, the list stays empty, since own
    // players get no tracker entry either.
    if (ownPlayer) {
        if (kind == actionType::releasePlayer) {
            if (!sent) entries.push_back({"Cancel release", pc::releasePlayer});
        } else if (kind == actionType::putUpForAuction) {
            if (!sent) entries.push_back({"Edit auction listing", pc::auctionListing});
        } else {
            entries.push_back({"Set transfer status", pc::transferStatus});
            entries.push_back({"Release player", pc::releasePlayer});
            // No offer pending gives "Offer new contract", and a pending unsent one gives "Change
            // contract offer". A sent offer gives neither.
            if (!store->contractOfferPending)
                entries.push_back({"Offer new contract", pc::newContract});
            else if (!store->contractOfferSent)
                entries.push_back({"Change contract offer", pc::newContract});
            entries.push_back({"Put up for auction", pc::auctionListing});
        }
    } else if (player->getClubId() == spiller::noClub) {
        if (kind == actionType::offerFreePlayerContract) {
            if (!sent) entries.push_back({"Change contract offer", pc::freeAgentContract});
        } else {
            entries.push_back({"Approach to sign", pc::freeAgentContract});
        }
    } else if (kind == actionType::auctionBid) {
        if (!sent) entries.push_back({"Change bid", pc::auctionBid});
    } else if (kind == actionType::putUpForAuction) {
        // Shown whether or not the listing has been sent.
        entries.push_back({"Make bid", pc::auctionBid});
    } else if (kind == actionType::approachToBuy) {
        if (!sent) entries.push_back({"Change transfer offer", pc::purchaseOffer});
    } else if (kind == actionType::approachToLoan) {
        if (!sent) entries.push_back({"Change loan offer", pc::loanOffer});
    } else {
        entries.push_back({"Approach to buy", pc::purchaseOffer});
        entries.push_back({"Approach to loan", pc::loanOffer});
    }
    // Every other club's player and every free agent gets the tracker entry last. Its label
    // follows the tracked state.
    if (!ownPlayer)
        entries.push_back({store->playerTracked ? "Remove from Tracker" : "Add to Tracker", pc::trackerToggle});
    actionCodes.clear();
    for (const actionEntry& e : entries) {
        box.addItem(e.text, e.code);
        // The box and actionCodes are filled side by side, so entry n's code is actionCodes[n].
        actionCodes.push_back(e.code);
    }
}

int gfkSpiller::getActionCount() const { return actionChooser ? actionChooser->getItemCount() : 0; }

const char* gfkSpiller::getActionText(int n) const { return actionChooser ? actionChooser->getItemText(n) : nullptr; }

int gfkSpiller::getActionCode(int n) const
{
    // Out of range, the code is noChange.
    return n >= 0 && n < int(actionCodes.size()) ? actionCodes[size_t(n)] : pc::noChange;
}

bool gfkSpiller::chooserOpen() const { return actionChooser && actionChooser->isListOpen(); }

const char* gfkSpiller::statusBoxTextFor(bool& clickable) const
{
    // clickable is false on every path that returns null and for a pending release. For example,
    // an unsent approach to buy gives "Bid to be submitted" and is clickable.
    clickable = false;
    if (!store || isUnavailable()) return nullptr;
    const bool sent = store->playerActionSent;
    clickable = true;
    switch (store->playerActionType) {
    case actionType::putUpForAuction: return sent ? "On auction list" : "To be put up for auction";
    case actionType::releasePlayer: clickable = false; return "To be released";
    case actionType::offerFreePlayerContract: return sent ? "Contract offer submitted" : "Bid to be submitted";
    case actionType::approachToBuy: return sent ? "Bid submitted" : "Bid to be submitted";
    case actionType::approachToLoan: return sent ? "Loan bid submitted" : "Loan bid to be submitted";
    case actionType::auctionBid: return sent ? "Bid submitted" : "Bid to be submitted";
    default: clickable = false; return nullptr;
    }
}

// The business the chooser and the box were built on may have gone since (a sync merged the
// server's answer, a dialog was left without saving): the state is read again and, when it
// changed, the chooser is built anew and the press changes nothing else.
bool gfkSpiller::businessStillStands()
{
    const int kind = store->playerActionType;
    const bool sent = store->playerActionSent;
    // A snapshot of all four fields before the refresh. A change in any one of them counts as new
    // business.
    const int32_t id = store->playerActionId, stamp = store->playerActionStamp;
    store->refreshPlayerActionState();
    if (kind == store->playerActionType && sent == store->playerActionSent && id == store->playerActionId &&
        stamp == store->playerActionStamp)
        return true;
    // Rebuilt so the chooser matches the new state. False tells the caller to go no further.
    buildActionChooser();
    return false;
}

int gfkSpiller::statusBoxPressed()
{
    if (!businessStillStands()) return pc::noChange;
    const int kind = store->playerActionType;
    // The dialog opened next is pointed at the pending action itself.
    store->selectedActionId = store->playerActionId;
    store->selectedActionStamp = store->playerActionStamp;
    // A sent auction listing or auction bid opens the bid history instead of its dialog.
    if ((kind == actionType::putUpForAuction || kind == actionType::auctionBid) && store->playerActionSent)
        return pc::bidHistory;
    const int code = getActionPageCode(kind);
    // A kind with no page (code 0) leaves the page as it is.
    return code ? code : pc::noChange;
}

int gfkSpiller::pickAction(int code)
{
    // Cleared first, so a dialog opened from the chooser starts without a stored action unless
    // this method sets one below.
    store->selectedActionId = 0;
    store->selectedActionStamp = 0;
    // The tracker toggle needs no business check. Its entry is rebuilt so the label flips between
    // Add and Remove.
    if (code == pc::trackerToggle) {
        store->setPlayerTracked(player->getId(), !store->playerTracked);
        store->refreshPlayerActionState();
        if (store->gameInfo) store->gameInfo->markChanged();
        buildActionChooser();
        return pc::noChange;
    }
    if (!businessStillStands()) return pc::noChange;
    const int kind = store->playerActionType;
    // Under a pending release, the releasePlayer code comes from "Cancel release", so it cancels
    // instead of opening the dialog.
    if (code == pc::releasePlayer && kind == actionType::releasePlayer) {
        cancelRelease();
        return pc::noChange;
    }
    // Bids and changed buy or loan offers edit the pending action, so it is selected for the
    // dialog.
    if (code == pc::auctionBid || kind == actionType::approachToBuy || kind == actionType::approachToLoan) {
        store->selectedActionId = store->playerActionId;
        store->selectedActionStamp = store->playerActionStamp;
    }
    return code;
}

// The pending release leaves the upload list. An entry whose action is no longer there (sent or
// dropped by a sync meanwhile) changes nothing but the state shown.
void gfkSpiller::cancelRelease()
{
    // The actions are numbered before the lookup. The found entry's list index then picks what
    // removeActionAt takes out.
    numberActions(store->uploadActions);
    if (qvAction* release = ::findAction(store->uploadActions, store->playerActionStamp, store->playerActionId))
        if (release->getType() == actionType::releasePlayer)
            store->uploadActions = removeActionAt(store->uploadActions, release->getListIndex(), false);
    store->refreshPlayerActionState();
    buildActionChooser();
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkSpiller::headerColour() const
{
    // Without a store the header takes the neutral colour.
    return store ? store->frameColourIndex(frameColour::shownClub, false) : neutralColourIndex;
}

void gfkSpiller::drawStatusIcons() const
{
    const iconPlace icons[4] = {bannedIcon, injuredIcon, loanIcon, retiringIcon};
    const bool shown[4] = {player->getBanMatches() > 0, player->getInjuryDays() > 0, player->isOnLoan(),
                           player->isRetiring()};
    int x = iconsX;
    // Shown icons are packed from the left. An injured, retiring player gets injured at x 60 and
    // retiring at 80.
    for (int i = 0; i < 4; ++i) {
        if (!shown[i]) continue;
        drawSprite(icons[i].sheet, icons[i].cell, float(x), float(height - icons[i].top), iconSize);
        x += iconStep;
    }
}

void gfkSpiller::drawArea(int pass)
{
    // Without a player the frame and its page draw nothing.
    if (!player) return;
    const int H = height;
    if (pass == drawPass::titles) drawText(shownName.c_str(), namePlace.x, H - namePlace.y, namePlace.font);
    // A retired player shows only his name. The page's content is skipped as well.
    if (player->isRetired()) return;
    if (pass == drawPass::sprites) drawStatusIcons();
    if (pass == drawPass::titles) {
        drawText(clubName.c_str(), clubPlace.x, H - clubPlace.y, clubPlace.font);
        drawPositionText(positionPlace.x, H - positionPlace.y, player, positionPlace.font, true);
        if (!statusLine.empty())
            drawText(statusLine.c_str(), statusPlace.x + iconsWidth, H - statusPlace.y, statusPlace.font);
    }
    // The page draws after the frame in every pass.
    drawContent(pass);
}

void gfkSpiller::drawPageLayer(int pass)
{
    if (!isUnavailable()) return;
    const int H = height;
    // The negative height extends the quad 100 down from 124 below the window top.
    if (pass == drawPass::fill)
        drawQuad(float(unavailableX), float(H - unavailableTop), float(contentWidth - unavailableWidthLess),
                 float(-unavailableHeight), false);
    if (pass != drawPass::text) return;
    // A retired player with a full record is named. Every other unavailable case, including no
    // player at all, shows the youth text.
    if (player && player->isRetired() && player->getId() >= 1) {
        const std::string text = player->getFullName() + " has retired";
        drawText(text.c_str(), unavailableTextX, H - retiredTextY, unavailableFont);
    } else {
        drawText("Youth Player", unavailableTextX, H - youthTextY, unavailableFont);
        drawText("No data available", unavailableTextX, H - noDataTextY, unavailableFont);
    }
}

// ---- Presses and history -------------------------------------------------------------------

int gfkSpiller::pressedInArea(int id, int value)
{
    switch (id) {
    case actionChooserId:
        // Only a pick (value 1) acts. Opening or closing the list changes nothing.
        if (value != 1 || !actionChooser) return pc::noChange;
        return pickAction(actionChooser->getSelectedValue());
    case statusBoxId: return statusBoxPressed();
    // The page code returned by showClub is the press's result.
    case clubLinkId: return store->showClub(player->getClubId());
    case loanLinkId: return store->showClub(player->getLoanParentClubId());
    default: return pressedContent(id, value);
    }
}

int gfkSpiller::tabPressed(int tab)
{
    // Pressing the tab already shown runs activate again, rebuilding the frame and its page from
    // the store.
    if (tab != getSelectedTab()) return tabbedPage::tabPressed(tab);
    activate();
    return pc::noChange;
}

void gfkSpiller::saveHistory(navHistory* entry, int mode)
{
    tabbedPage::saveHistory(entry, mode);
    // Stored after the base has saved its own state, and only in mode 1 with a player.
    if (entry && mode == 1 && player) entry->values[0] = player->getId();
}

void gfkSpiller::restoreHistory(navHistory* entry, int mode)
{
    // The player is loaded by id before the base restores its state.
    if (entry && mode == 1 && store) store->showPlayer(entry->values[0]);
    tabbedPage::restoreHistory(entry, mode);
}
