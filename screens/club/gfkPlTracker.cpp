#include "screens/club/gfkPlTracker.h"

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/plTracker.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "screens/shared/framePlayerList.h"
#include "store/minne.h"

#include <memory>

namespace {

enum item { playerList = 1 };

// The header bar (short: 64 high) stands 21 below the window top; the list's column titles start
// this gap below its lower edge, not on it.
constexpr int headerDrop = 21, headerHeight = 64, headerGap = 6;
constexpr int listTopOffset = headerDrop + headerHeight + headerGap - 25, listBottomMargin = 20;

}  // namespace

gfkPlTracker::~gfkPlTracker()
{
    // The form's item owns the frame; the players are ours, in the order the frame left them.
    spiller* shown = list ? list->getPlayers() : players;
    clearForm();
    freePlayerList(shown, false);
}

spiller* gfkPlTracker::getPlayers() const { return list ? list->getPlayers() : players; }

void gfkPlTracker::activate()
{
    if (!store) return;
    recordReader in;
    spiller* tail = nullptr;
    const qvPlTrackerChange* pending = store->findPlTrackerChange();
    // Without the club's tracker file nobody is tracked but the pending additions.
    const plTracker nobody;
    const plTracker& tracked = store->tracker ? *store->tracker : nobody;
    if (in.open(store->getPlayerFilePath())) {
        while (!in.atEnd()) {
            auto* p = new spiller;
            if (!p->read(in)) {
                delete p;
                break;
            }
            if (!tracked.isTracked(p->getId(), pending)) {
                delete p;
                continue;
            }
            const lag* club = p->getClubId() > 0 ? findClubById(store->clubs.get(), p->getClubId()) : nullptr;
            if (club) p->listClubName = club->getName();
            (tail ? tail->next : players) = p;
            tail = p;
        }
    }
    auto made = std::make_unique<framePlayerList>();
    made->build(listX, listY + listTopOffset, panelWidth, players, store, listBottomMargin);
    list = made.get();
    addItem(makePlayerListItem(playerList, std::move(made)));
}

void gfkPlTracker::drawPage(int pass)
{
    const int colour = store && store->ownClub ? store->ownClub->getColourIndex() : 0;
    drawPanelHeader(pass, listX, panelWidth, height - headerDrop, false, colour, nullptr, 0);
    if (pass == drawPass::titles) drawText(" Player Tracker", 60, height - 55, 4);
}
