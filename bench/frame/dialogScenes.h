#pragma once
// The frame benchmark's scenes of the player-action dialogs on the large world, loaded for its
// third club (the first is in debt and could bid on nothing), each dialog opened through the
// router for a player it serves: an own player (status, release, contract, auction), another
// club's player (purchase, loan), a free agent (contract), another club's player on the auction
// list (bid) and a reported transfer.
#include <ctime>
#include <memory>

#include "app/mainLoop.h"
#include "app/router.h"
#include "bench/benchWorld.h"
#include "harness/harness.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace dialogScenes {

// Leaves the game with the scene: no page, no menu.
struct dialogScene {
    ~dialogScene() { harness::logOut(); }
};

inline std::unique_ptr<dialogScene> showDialog(int code)
{
    harness::installPage(nullptr, -1, true);
    minne& store = *appState.store;
    store.loadGame(3, benchWorld::folder());
    if (!store.ownClub || !store.ownPlayers) return nullptr;
    delete appState.menu;
    appState.menu = new gfkMeny(appState.store);
    appState.loginMode = false;
    auto scene = std::make_unique<dialogScene>();
    const int32_t own = store.ownClub->getId();
    int32_t playerId = store.ownPlayers->getId();
    store.selectedActionId = store.selectedActionStamp = 0;
    if (code == pageCode::purchaseOffer || code == pageCode::loanOffer || code == pageCode::auctionBid ||
        code == pageCode::reportCheating || code == pageCode::freeAgentContract) {
        // A player of the shown squads of other clubs: the first club after the own one.
        const lag* club = store.clubs;
        while (club && club->getId() == own) club = static_cast<const lag*>(club->next);
        if (!club) return nullptr;
        store.showClub(club->getId());
        if (!store.shownPlayers) return nullptr;
        playerId = store.shownPlayers->getId();
        if (code == pageCode::freeAgentContract) {
            spiller* free = store.loadPlayers(nullptr, true);
            if (!free) return nullptr;
            playerId = free->getId();
            store.freePlayers(free);
        }
        if (code == pageCode::auctionBid) {
            qvAction* listing = newAuctionListing(club->getId(), playerId, 500, 3, "Going cheap");
            listing->setTurnStamp(104);
            listing->setId(9321);
            listing->setSubmitted(true);
            listing->setTime(int32_t(std::time(nullptr)));
            store.auctionActions = appendAction(store.auctionActions, listing);
            store.selectedActionId = 9321;
            store.selectedActionStamp = 104;
        }
        if (code == pageCode::reportCheating) {
            store.reportedFromClubId = club->getId();
            store.reportedToClubId = own;
        }
    }
    store.showPlayer(playerId);
    appState.pageCode = -1;
    routePage(code);
    harness::pump();
    if (!appState.page || appState.pageCode != code) return nullptr;
    harness::mouseMove(300, 400);
    harness::frame();
    return scene;
}

}  // namespace dialogScenes
