/*
 * Builds one honours frame for the shown club from its honours and the store's competition list,
 * and turns a press on a trophy into that competition's page.
 */
#include "screens/club/gfkLagTrophies.h"

#include <memory>

#include "gfx/frameHonours.h"
#include "model/lag.h"
#include "store/minne.h"

namespace {
enum item { honoursFrame = 1 };
constexpr int frameX = 50, frameTop = 160;
}  // namespace

gfkLagTrophies::gfkLagTrophies() : gfkLag(-1) {}

void gfkLagTrophies::build()
{
    const lag* c = club();
    auto frame = std::make_unique<frameHonours>();
    // Without a club or a store the frame is built with a null list in that place.
    frame->build(frameX, panelWidth, frameTop, c ? c->getHonours() : nullptr, store ? store->competitions.get() : nullptr,
                 true);
    addItem(makeHonoursItem(honoursFrame, std::move(frame)));
}

// Null until build has added the frame item.
frameHonours* gfkLagTrophies::getHonoursFrame() { return hasItem(honoursFrame) ? honoursOf(item(honoursFrame)) : nullptr; }

int gfkLagTrophies::pressedInArea(int id, int value)
{
    if (id == honoursFrame) return showCompetition(value, false);
    return pageCode::noChange;
}
