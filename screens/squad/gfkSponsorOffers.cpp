// Sections: building; drawing; presses.
#include "screens/squad/gfkSponsorOffers.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/shirtSponsorNames.h"
#include "model/teamDetails.h"
#include "platform/platform.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The only item of the page: the offer table.
enum item { offerGrid = 1 };
// Fee to goal bonus are consecutive, so the amounts loop indexes its array by c − feeColumn.
enum column { companyColumn, feeColumn, weeklyColumn, winColumn, goalColumn, expiresColumn };

// The table is at x 50, its top 95 below the window top, with 9 rows of 20 visible and a 30-high
// OK box.
constexpr int tableX = 50, tableTop = 95, rowHeight = 20, visibleRows = 9, okHeight = 30;
// Amounts stand 15 in from their column's right, and texts 6 in from its left.
constexpr int amountInset = 15, textInset = 6;

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkSponsorOffers::gfkSponsorOffers() = default;

void gfkSponsorOffers::activate()
{
    clearForm();
    // −1 matches no width, so the title is fitted on the first draw.
    titleRoom = -1;
    offers.clear();
    selected = -1;
    const teamDetails* details = store ? store->teamDetails.get() : nullptr;
    // The offers borrow the sponsor objects held in the store's team details.
    if (details)
        for (const qvBaseObject* e = details->getFinance().getSponsors(); e; e = e->next)
            offers.push_back(static_cast<const shirtSponsor*>(e));

    // Before the content width is known, the panel width is used.
    const int pageWidth = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = *gridOf(addItem(makeFormItem(
        {offerGrid, formKind::grid, tableX, tableTop, pageWidth, rowHeight, 3, nullptr, pc::noChange, 0})));
    g.setVisibleRows(visibleRows);
    gridHeader* header = g.createHeader(6);
    header->addColumn("COMPANY NAME", 220, 0, false, false, 5, -1);
    header->addColumn("SIGNING FEE", 90, 0, false, false, 10, -1);
    header->addColumn("WEEKLY PAYMENTS", 120, 0, false, false, 3, -1);
    header->addColumn("WIN BONUS", 100, 0, false, false, 26, -1);
    header->addColumn("GOAL BONUS", 100, 0, false, false, 15, -1);
    header->addColumn("EXPIRES", 200, 0, false, false, 6, -1);
    // The frame is as tall as its rows: the OK box follows the last one.
    g.setRowCount(getRowCount(), rowHeight * std::min(getRowCount(), visibleRows));

    // The last pending choice decides; a sponsor no longer among the offers selects nothing.
    if (!store) return;
    // Each acceptSponsorOffer action resets the choice, so the last one in the list decides. Id 0
    // picks the "wait" row at offers.size(); an id not among the offers leaves −1.
    for (const qvAction* a = store->turnSheetActions; a; a = a->next) {
        if (a->getType() != actionType::acceptSponsorOffer) continue;
        const int32_t id = a->getValue16();
        selected = -1;
        if (id == 0) selected = int(offers.size());
        for (std::size_t n = 0; n < offers.size() && id != 0; ++n)
            if (offers[n]->getSponsorId() == id) {
                selected = int(n);
                break;
            }
    }
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkSponsorOffers::okBottom()
{
    // The OK box's bottom in bottom-up coordinates: the grid's bottom offset and then 30 more down
    // from the top.
    const int bottom = table(offerGrid).getBottomOffset();
    return height - bottom - okHeight;
}

bool gfkSponsorOffers::overOk(int x, int y)
{
    const int pageWidth = contentWidth > 0 ? contentWidth : panelWidth;
    return isPointInRect(x, y, tableX, okBottom(), pageWidth, okHeight);
}

void gfkSponsorOffers::drawPage(int pass)
{
    const int H = height;
    const int pageWidth = contentWidth;
    // Without an own club, colour index 9 is used.
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 9;
    drawPanelHeader(pass, tableX, pageWidth, H - 21, false, colour, nullptr, 0);
    if (pass == drawPass::titles && store && store->ownClub) {
        // From x 60 to 10 short of the bar's right end.
        if (titleRoom != tableX + pageWidth - 70) {
            titleRoom = tableX + pageWidth - 70;
            titleShown = fitToWidth(store->ownClub->getName() + " Sponsor Offers", 4, titleRoom);
        }
        drawText(titleShown.c_str(), 60, H - 55, 4);
    }

    grid& g = table(offerGrid);
    const gridHeader* header = g.getHeader();
    const int bottom = g.getBottomOffset();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // Without a header, or with no visible row (first below 0), no rows are drawn.
    for (int row = first; header && first >= 0 && row <= last; ++row) {
        const int y = H - g.getRowOffset(row);
        if (pass == drawPass::rowMarks) {
            const bool isSelected = row == selected;
            const bool under = !isSelected && g.hitRow(mouseX, mouseY, H, tableX, pageWidth) == row;
            if (isSelected || under) {
                glPushAttrib(GL_CURRENT_BIT);
                // Half-transparent green marks the chosen row, and yellow marks the row under the
                // mouse. The pushed attribute restores the colour.
                glColor4f(isSelected ? 0.0f : 1.0f, 1.0f, 0.0f, 0.5f);
                drawQuad(float(tableX), float(y - 6), float(g.getWidth()), 19, true);
                glPopAttrib();
            }
        }
        // A press on another row chooses it (pressedElsewhere).
        if (pass == drawPass::text && row != selected) g.notePressRow(row, H, tableX, contentWidth);
        // The row after the last offer is "wait for other offers" and has only its text.
        if (row == int(offers.size())) {
            if (pass == drawPass::text)
                drawText("Wait for other offers", header->getColumnX(companyColumn, false, -1) + textInset, y, 3);
            continue;
        }
        if (row < 0 || row >= int(offers.size())) continue;
        const shirtSponsor& s = *offers[row];
        const int64_t amounts[] = {s.getSigningFee(), s.getWeeklyPayment(), s.getWinBonus(), s.getGoalBonus()};
        for (int c = feeColumn; c <= goalColumn; ++c)
            drawMoney(pass, amounts[c - feeColumn], header->getColumnX(c, false, amountInset), y, 3, true, true, true);
        if (pass == drawPass::text) {
            drawText(getShirtSponsorName(s.getSponsorId()), header->getColumnX(companyColumn, false, -1) + textInset, y,
                     3);
            // For example, "End of season" followed by the expiry season's number.
            const std::string expires = "End of season " + std::to_string(s.getExpirySeason());
            drawText(expires.c_str(), header->getColumnX(expiresColumn, false, -1) + textInset, y, 3);
        }
    }

    drawCaptionBox(pass, tableX, pageWidth, okBottom(), okHeight, -1, "OK", nullptr, false);
    if (pass == drawPass::sprites) drawSpriteBlock(1, 24, 16, 1, 1, 53, float(H - bottom - 7));
    if (pass == drawPass::text) {
        // The footnotes sit 50 and 70 below the table's bottom.
        drawText("* Win bonus is paid for each league win", 56, H - bottom - 50, 8);
        drawText("* Goal bonus is paid for each league goal", 56, H - bottom - 70, 8);
    }
}

void gfkSponsorOffers::hoverPage(int which, int x, int y)
{
    // Only the OK box is highlighted, and only in the tint pass.
    if (which != hoverPass::tint) return;
    const int pageWidth = contentWidth;
    drawHoverHighlight(x, y, tableX, okBottom(), pageWidth, okHeight);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkSponsorOffers::pressedElsewhere(int x, int y)
{
    if (overOk(x, y)) {
        // OK with nothing chosen goes back without queuing anything.
        if (selected < 0 || !store) return pc::backAndDrop;
        auto* choice = new qvAction;
        choice->setType(actionType::acceptSponsorOffer);
        choice->setClubId(store->ownClub ? store->ownClub->getId() : 0);
        // Choosing to wait queues sponsor id 0, which activate reads back as the wait row.
        choice->setValue16(selected < int(offers.size()) ? offers[selected]->getSponsorId() : 0);
        // The store takes the action over either way; a refused one is gone when addAction returns.
        if (store->addAction(choice, true)) return pc::backAndDrop;
        // On refusal the page stays, keeping the choice on screen.
        platform::messageBox({"This choice was not queued: a sponsor choice has already been sent this week.",
                              "Sponsor Offers", platform::boxIcon::warning, platform::boxButtons::ok});
        return pc::noChange;
    }
    const int row = table(offerGrid).hitRow(x, y, height, tableX, contentWidth);
    // A press outside the rows changes nothing.
    if (row >= 0 && row < getRowCount()) selected = row;
    return pc::noChange;
}
