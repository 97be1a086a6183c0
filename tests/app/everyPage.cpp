/*
 * Sets up the tests that open every router page. worldOf reads a loaded game once and picks the
 * own player, another club's player, a free agent, a match and an auction listing. builtCodes
 * lists each page code once from the page table. openFresh clears the store's selections, shows
 * the player that playerFor picks, and routes to one code. openFresh may replace the world's store
 * through logInAgain, so later openings follow the new game.
 */
#include "everyPage.h"

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "app/router.h"
#include "harness/harness.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace everyPage {

namespace pc = pageCode;

world worldOf(minne* store)
{
    world w;
    w.store = store;
    w.ownClub = store->ownClub->getId();
    w.ownPlayer = store->ownPlayers ? store->ownPlayers->getId() : 0;
    // Stops at the first other club that has a player not on loan. showClub has to run before
    // shownPlayers can be read.
    for (const lag* club = store->clubs; club && !w.otherPlayer; club = club->next) {
        if (club->getId() == w.ownClub) continue;
        store->showClub(club->getId());
        for (const spiller* p = store->shownPlayers; p && !w.otherPlayer; p = p->next)
            if (!p->isOnLoan()) w.otherPlayer = p->getId();
    }
    // The search left another club shown, so the own club is shown again.
    store->showClub(w.ownClub);
    // Only the list's first id is kept. freePlayers releases the list, and freeAgent stays 0 when
    // the list is empty.
    spiller* free = store->loadPlayers(nullptr, true);
    w.freeAgent = free ? free->getId() : 0;
    store->freePlayers(free);
    // selectedMatch stays -1 when the week has no first fixture.
    if (store->getUpcomingFixture(0)) w.selectedMatch = 0;
    // Takes the first auction action that carries a listing. Its player, id and turn stamp are
    // what the bid history page is opened on.
    for (const qvAction* a = store->auctionActions; a && !w.auctionPlayer; a = a->next) {
        if (!a->getAuctionListing()) continue;
        w.auctionPlayer = a->getPlayerId();
        w.auctionId = a->getId();
        w.auctionStamp = a->getTurnStamp();
    }
    return w;
}

int32_t playerFor(const world& w, int32_t code)
{
    switch (code) {
    case pc::purchaseOffer:
    case pc::exchangePlayers:
    case pc::loanOffer:
    case pc::auctionBid:
        return w.otherPlayer;
    case pc::bidHistory:
        // With no listing found, the bid history opens on another club's player.
        return w.auctionPlayer > 0 ? w.auctionPlayer : w.otherPlayer;
    case pc::freeAgentContract:
        return w.freeAgent;
    default:
        return w.ownPlayer;
    }
}

std::vector<int32_t> builtCodes()
{
    std::vector<int32_t> codes;
    std::size_t count = 0;
    const pageRow* rows = pageRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!rows[i].make) continue;
        // Each row covers the codes first to last. A code is kept only when it is its own
        // canonical code, so aliases and reload codes add nothing.
        for (int32_t code = rows[i].first; code <= rows[i].last; ++code)
            if (canonicalCode(rows[i], code) == code) codes.push_back(code);
    }
    return codes;
}

bool openFresh(const world& w, int32_t code)
{
    harness::takeBoxes();
    // A click may have left the game, leaving another store or no menu. Without logInAgain the
    // opening fails.
    if (appState.store != w.store || !appState.menu) {
        if (!w.logInAgain || !w.logInAgain()) return false;
        w.store = appState.store;
    }
    appState.viewerMode = false;
    w.store->closeMatchReport();
    w.store->selectedMatch = w.selectedMatch;
    w.store->showClub(w.ownClub);
    w.store->showPlayer(playerFor(w, code));
    w.store->selectedActionId = code == pc::bidHistory      ? w.auctionId
                                : code == pc::answerFriendly ? w.proposalId
                                                             : 0;
    w.store->selectedActionStamp = code == pc::bidHistory      ? w.auctionStamp
                                   : code == pc::answerFriendly ? w.proposalStamp
                                                                : 0;
    // Cleared so that the final check cannot pass on the code left by the last opening.
    appState.pageCode = -1;
    // Viewer tabs open only through the welcome page's Continue, which itself lands on the
    // overview.
    if (code >= pc::viewerOverview && code <= pc::viewerFormations) {
        routePage(pc::viewerWelcome);
        if (!harness::clickText("Continue")) return false;
        if (code != pc::viewerOverview) routePage(code);
    } else {
        // The exchange page picks for the purchase dialog it was opened from.
        if (code == pc::exchangePlayers) routePage(pc::purchaseOffer);
        routePage(code);
    }
    return appState.page && appState.pageCode == code;
}

}  // namespace everyPage
