/*
 * Builds the squad page's one item, a player-list frame set to the shown club's own squad.
 * getPlayerFrame finds that frame again through its item id, and answers null until build has
 * added it.
 */
#include "screens/club/gfkSpStall.h"

#include <memory>

#include "screens/shared/framePlayerList.h"

namespace {
enum item { playerList = 1 };
constexpr int listX = 50, listTop = 160, listWidth = 809;
}  // namespace

gfkSpStall::gfkSpStall() : gfkLag(squadList) {}

void gfkSpStall::build()
{
    auto frame = std::make_unique<framePlayerList>();
    frame->useOwnSquad();
    frame->build(listX, listTop, listWidth, nullptr, store, 0);
    addItem(makePlayerListItem(playerList, std::move(frame)));
}

framePlayerList* gfkSpStall::getPlayerFrame() { return hasItem(playerList) ? playerListOf(item(playerList)) : nullptr; }
