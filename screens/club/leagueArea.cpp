// Sections: click boxes; names from the players file; the row scroller.
#include "screens/club/leagueArea.h"

#include <memory>

#include "gfx/drawPass.h"
#include "gfx/geometry.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

// ---- Click boxes ---------------------------------------------------------------------------

void leagueLinks::hover(int px, int py, int windowHeight) const
{
    // A box's top is counted down from the window top, while the hit and highlight calls measure y
    // up from the bottom, so windowHeight - top - height turns it into the box's lower edge.
    // Example: window 600, top 100, height 20 gives 480.
    for (const leagueLink& b : boxes)
        drawHoverHighlight(px, py, b.x, windowHeight - b.top - b.height, b.width, b.height);
}

const leagueLink* leagueLinks::hit(int px, int py, int windowHeight) const
{
    // Boxes are tried in the order they were added, and the first one holding the point is
    // answered.
    for (const leagueLink& b : boxes)
        if (isPointInRect(px, py, b.x, windowHeight - b.top - b.height, b.width, b.height)) return &b;
    return nullptr;
}

const lag* findListedClub(const minne& store, int32_t id)
{
    // Negative ids are answered as not listed before the club list is searched.
    if (id < 0) return nullptr;
    return findClubById(store.clubs, id);
}

const char* listedClubName(const minne& store, int32_t id)
{
    const lag* club = findListedClub(store, id);
    // The pointer is the club's own name buffer, so it stays valid only while that club object and
    // its name are left unchanged.
    return club ? club->getName().c_str() : nullptr;
}

int32_t followLink(minne& store, const leagueLink* box)
{
    if (!box) return pageCode::noChange;
    switch (box->kind) {
    // A club box whose id is not in the store's list answers noChange instead of opening a page.
    case linkKind::club: return findListedClub(store, box->id) ? store.showClub(box->id) : pageCode::noChange;
    case linkKind::player: return store.showPlayer(box->id);
    // A page-code box holds the page to show in its id and answers it unchanged.
    case linkKind::pageCode: return box->id;
    case linkKind::matchFacts: return store.showMatchFacts(box->id, box->friendly, false);
    }
    return pageCode::noChange;
}

// ---- Names from the players file -----------------------------------------------------------

std::vector<playerFound> readPlayerNames(const minne& store, const std::vector<int32_t>& ids, bool shortForm)
{
    std::vector<playerFound> found(ids.size());
    // An empty id list, a store without game info or a players file that will not open all answer
    // one not-found slot per id.
    if (ids.empty() || !store.gameInfo) return found;
    recordReader in;
    if (!in.open(store.gameInfo->getPlayerFilePath())) return found;
    // A found slot is struck out, so that a player standing in several slots answers each in turn.
    std::vector<int32_t> wanted(ids);
    const int32_t count = int32_t(wanted.size());
    std::unique_ptr<spiller> player(new spiller);
    player->beginIdSearch(false);
    // readNextWithId answers the slot of the list that the next matching record fills; the loop
    // ends when it answers a negative slot.
    for (int32_t slot; (slot = player->readNextWithId(in, wanted.data(), count)) >= 0;) {
        found[slot].found = true;
        found[slot].name = player->formatDisplayName(shortForm);
        found[slot].clubId = player->getClubId();
        // Striking the slot with -1 makes a later record of the same id fill the next slot that
        // still wants it.
        wanted[slot] = -1;
    }
    return found;
}

// ---- The row scroller ----------------------------------------------------------------------

namespace {
constexpr int barWidth = 15;
}  // namespace

// The item and the bar share the fixed 15-pixel width; x, top, reserve and row height are kept so
// setRows can rebuild the bar.
rowScroller::rowScroller(int id, int barX, int barTop, int barReserve, int barRowHeight, int rowCount)
    : formItem({id, formKind::scroller, barX, barTop, barWidth, barRowHeight, 3, nullptr, pageCode::noChange, 0}),
      x(barX),
      top(barTop),
      reserve(barReserve),
      rowHeight(barRowHeight),
      bar(barX, barTop, barReserve, barRowHeight, rowCount, barWidth)
{
}

void rowScroller::draw(int pass, const formFrame& frame) { bar.draw(pass, frame.windowHeight, frame.mouseY, -1); }

bool rowScroller::press(int px, int py, const formFrame& frame, int& result)
{
    result = bar.press(px, py, frame.windowHeight);
    return result != -1;
}

// The bar is replaced outright, so its scroll position and any press in progress are lost.
void rowScroller::setRows(int rowCount) { bar = scrollBar(x, top, reserve, rowHeight, rowCount, barWidth); }
