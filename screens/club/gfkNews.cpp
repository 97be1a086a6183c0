// Sections: building; the current item; drawing; presses and links; history.
#include "screens/club/gfkNews.h"

#include <algorithm>
#include <limits>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "gfx/sprites.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/manager.h"
#include "model/navHistory.h"
#include "model/news.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// Form item id of the headlines grid.
enum item { headlineGrid = 1 };

// The story text starts 455 below the top, wrapped at 798 wide with 20 per line. layOutStory uses
// the same values, so its link boxes follow the drawn lines.
constexpr int rowHeight = 20, firstTextLine = 115, storyTextY = 455, storyWrapWidth = 798, storyLineStep = 20;
// The "Next News Item" bar spans 655 to 683 below the top; drawing, hover and press all use this
// band.
constexpr int nextBarTop = 655, nextBarBottom = 683;
constexpr int headlineHoverInset = 15;

}  // namespace

gfkNews::gfkNews() = default;
gfkNews::~gfkNews() = default;

// ---- Building ------------------------------------------------------------------------------

void gfkNews::activate()
{
    clearForm();
    // items and headlines are filled together, so one index picks an item and its headline with
    // the markup stripped.
    items.clear();
    headlines.clear();
    if (store && store->newsReader)
        for (news* n = store->newsReader->getFirst(); n; n = static_cast<news*>(n->next)) {
            items.push_back(n);
            headlines.push_back(stripLinkMarkup(n->getHeadline().c_str()));
        }
    formRow table = {headlineGrid, formKind::grid, listX, listY, listWidth, rowHeight, 3, nullptr, pc::noChange, 0};
    grid& g = *gridOf(addItem(makeFormItem(table)));
    g.setVisibleRows(9);
    gridHeader* header = g.createHeader(2);
    header->addColumn("IMAGE", 20, 0, false, false, 5, -1);
    header->addColumn("HEADLINE", 300, 0, false, false, 5, -1);
    g.hideColumnTitles();
    // The first layout shows the current item (the list runs newest first).
    g.setStartRow(std::max(0, int(items.size()) - (store ? store->currentNewsIndex : 0)));
    g.setRowCount(int(items.size()), listHeight);
    firstDraw = true;
    // Clearing the cache makes the next layOutStory lay the story out again.
    laidOut = nullptr;
}

int gfkNews::getVisibleRowCount() const { return std::min(int(items.size()), mostRows); }

// ---- The current item ----------------------------------------------------------------------

bool gfkNews::hasNext() const
{
    // True only while an item is current and a later index exists.
    return store && store->currentNews && store->currentNewsIndex + 1 < int(items.size());
}

void gfkNews::makeCurrent(int index)
{
    // Out-of-range indexes are ignored. Otherwise the store selects the item, it is marked read
    // and the unread count is recomputed.
    if (!store || index < 0 || index >= int(items.size())) return;
    store->selectNewsItem(index);
    items[index]->markRead();
    store->updateUnreadNewsCount();
}

void gfkNews::layOutStory()
{
    const news* current = store ? store->currentNews : nullptr;
    // The laid-out text and links are cached per item and redone only when the current item
    // changes.
    if (current == laidOut) return;
    laidOut = current;
    story = current ? stripLinkMarkup(current->getStory().c_str()) : std::string();
    // Links come from the raw story, which still holds its markup, while the drawn text is
    // stripped.
    links = current ? layOutLinks(current->getStory().c_str(), storyX + 5, height - storyTextY, 3, storyWrapWidth,
                                  storyLineStep)
                    : std::vector<linkBox>();
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkNews::drawPage(int pass)
{
    const int H = height;
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 0;
    drawPanelHeader(pass, listX, panelWidth, H - 21, false, colour, nullptr, 0);
    grid& g = table(headlineGrid);
    firstDraw = false;
    // Set by a Next press; this draw scrolls to one row above the last visible row, then clears
    // the flag.
    if (scrollUp) {
        if (scrollBar* bar = g.getScrollBar()) bar->scrollToRow(g.getLastVisibleRow() - 1);
        scrollUp = false;
    }
    const news* current = store ? store->currentNews : nullptr;
    layOutStory();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    if (pass == drawPass::fill) {
        if (current && first >= 0) {
            const int row = itemOfRow(store->currentNewsIndex);
            // The current item's band is filled only while its row is on screen.
            if (row >= first && row <= last)
                drawQuad(listX, H - firstTextLine - 20 * (row - first) - 6, 791, 19, false);
        }
        drawQuad(storyX, H - 685, storyWidth, 685 - 440, false);
        if (current && hasNext()) drawQuad(storyX, H - nextBarBottom, storyWidth, nextBarBottom - nextBarTop, false);
    }
    if (pass == drawPass::band) drawQuad(storyX, H - storyY - captionHeight, storyWidth, captionHeight, false);
    if (pass == drawPass::text) {
        drawText("NEWS HEADLINES", 55, H - 95, 3);
        drawText("NEWS STORY", 55, H - 435, 3);
        if (current) {
            drawWrappedText(story.c_str(), storyX + 5, H - storyTextY, 3, storyWrapWidth, storyLineStep);
            // Drawn is read.
            if (current->isUnread()) {
                items[store->currentNewsIndex]->markRead();
                store->updateUnreadNewsCount();
            }
            if (hasNext()) drawText("Next News Item", 75, H - 674, 6);
        }
    }
    if (pass == drawPass::titles && store && store->ownClub) {
        const std::string title = store->ownClub->getName() + " News";
        drawText(title.c_str(), 60, H - 55, 4);
    }
    for (int row = first; first >= 0 && row <= last; ++row) {
        const int index = itemOfRow(row);
        // A row without an item ends the loop.
        if (index < 0) break;
        const news* n = items[index];
        const int y = H - firstTextLine - 20 * (row - first);
        if (pass == drawPass::text && n->isUnread()) drawText(headlines[index].c_str(), 75, y - 1, 3);
        if (pass == drawPass::text && !n->isUnread()) drawText(headlines[index].c_str(), 75, y - 1, 8);
        if (pass == drawPass::sprites) {
            const int kind = n->getKind();
            // Kinds 11, 10 and 95 take cells 7, 15 and 18 of sheet 1; every other item takes sheet
            // 14, cell 59 when unread or 58 when read.
            const int sheet = kind == 11 || kind == 10 || kind == 95 ? 1 : 14;
            const int cell = kind == 11 ? 7 : kind == 10 ? 15 : kind == 95 ? 18 : n->isUnread() ? 59 : 58;
            drawSpriteBlock(sheet, cell, 16, 1, 1, 53.0f, float(y + 13));
        }
    }
    if (pass == drawPass::sprites && current && hasNext()) drawSpriteBlock(1, 33, 16, 1, 1, 55.0f, float(H - 662));
}

void gfkNews::hoverPage(int which, int x, int y)
{
    // Highlights only in the tint pass: the headline row, the Next bar while there is a next item,
    // and every story link.
    if (which != hoverPass::tint) return;
    grid& g = table(headlineGrid);
    g.drawRowHover(x, y, height, headlineHoverInset);
    if (hasNext()) drawHoverHighlight(x, y, storyX, height - nextBarBottom, storyWidth, nextBarBottom - nextBarTop);
    for (const linkBox& box : links) drawHoverHighlight(x, y, box.x, box.y, box.width, box.height);
}

// ---- Presses and links ---------------------------------------------------------------------

int gfkNews::pressed(int, int) { return pc::noChange; }

// A press is tried on a headline row first, then on the current story's links, then on the Next
// bar; only a link can change page.
int gfkNews::pressedElsewhere(int x, int y)
{
    if (!store) return pc::noChange;
    grid& g = table(headlineGrid);
    const int row = g.hitRow(x, y, height, listX, 841 - listX);
    if (row >= 0) {
        const int index = itemOfRow(row);
        if (index >= 0) makeCurrent(index);
        return pc::noChange;
    }
    if (store->currentNews) {
        // Laid out here as well, so the boxes match the current item even before it is drawn.
        layOutStory();
        for (const linkBox& box : links)
            if (isPointInRect(x, y, box.x, box.y, box.width, box.height)) return followLink(box.key);
    }
    if (hasNext() && isPointInRect(x, y, storyX, height - nextBarBottom, storyWidth, nextBarBottom - nextBarTop)) {
        const int next = store->currentNewsIndex + 1;
        makeCurrent(next);
        const int firstShown = g.getFirstVisibleRow();
        // Example: with 20 items, next index 15 has row 5. If row 5 is the first visible row and
        // not row 0, the next draw scrolls up.
        if (firstShown == int(items.size()) - next && firstShown > 0) scrollUp = true;
    }
    return pc::noChange;
}

// The key's first character picks the kind, and the rest must be decimal digits: "L123" gives 123,
// while "L", "L1x" or digits past the int32 maximum give -1. Accumulating in int64 and checking at
// each step catches the overflow before it wraps.
int32_t gfkNews::linkId(const std::string& key)
{
    if (key.size() < 2) return -1;
    int64_t id = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
        const char c = key[i];
        if (c < '0' || c > '9') return -1;
        id = id * 10 + (c - '0');
        if (id > std::numeric_limits<int32_t>::max()) return -1;
    }
    return int32_t(id);
}

int gfkNews::followLink(const std::string& key)
{
    const int32_t id = linkId(key);
    // Ids of 0 or less, including the -1 of a bad key, follow nothing.
    if (id <= 0 || !store) return pc::noChange;
    switch (key[0]) {
    // A club link goes only to a club that exists, a player link only when a player became shown,
    // and a manager link only when the shown manager has that id.
    case 'L': return findClubById(store->clubs.get(), id) ? store->showClub(id) : pc::noChange;
    case 'S': {
        const int code = store->showPlayer(id);
        return store->shownPlayer ? code : pc::noChange;
    }
    case 'M': {
        const int code = store->showManager(id);
        return store->shownManager && store->shownManager->getId() == id ? code : pc::noChange;
    }
    default: return pc::noChange;
    }
}

// ---- History -------------------------------------------------------------------------------

void gfkNews::saveHistory(navHistory* entry, int mode)
{
    pageForm::saveHistory(entry, mode);
    // values[5] keeps the current item's index in mode 2.
    if (mode == 2 && entry && store) entry->values[5] = store->currentNewsIndex;
}

void gfkNews::restoreHistory(navHistory* entry, int mode)
{
    pageForm::restoreHistory(entry, mode);
    // Only an index within the rebuilt items is selected again.
    if (mode == 2 && entry && store && entry->values[5] >= 0 && entry->values[5] < int(items.size())) {
        store->selectNewsItem(entry->values[5]);
        firstDraw = false;
    }
}
