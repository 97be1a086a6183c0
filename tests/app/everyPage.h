#pragma once
// Every page the router builds, each opened anew as from the own club of a loaded game, for the
// tests that go through all pages (the click sweep, the text contrast).
#include <cstdint>
#include <functional>
#include <vector>

class minne;

namespace everyPage {

// The game the pages are opened in and what they are opened for: the dialogs about another
// club's player or a free agent need one.
struct world {
    mutable minne* store = nullptr;
    // Loads the game again after a click left it (the update page hands the game over); null: a
    // click that leaves the game fails the page's next opening.
    std::function<bool()> logInAgain;
    int32_t ownClub = 0;
    int32_t ownPlayer = 0;
    int32_t otherPlayer = 0;
    int32_t freeAgent = 0;
    int32_t selectedMatch = -1;
    // A listing of the auction list, for its bid history: its player and its keys.
    int32_t auctionPlayer = 0, auctionId = 0, auctionStamp = 0;
    // The friendly proposal the answer page is opened on; 0: none.
    int32_t proposalId = 0, proposalStamp = 0;
};

// The world of the loaded game: the own club's first player, the first player not on loan of
// another club, the first free agent, the week's first match and the first auction listing. No
// proposal and no loading again.
world worldOf(minne* store);

// The player shown when the page of the code is opened.
int32_t playerFor(const world& w, int32_t code);

// Every code the router builds a page of, once (an alias or a reload code is the page of its
// canonical code).
std::vector<int32_t> builtCodes();

// Opens the page of the code anew, as from the own club, with the page's player shown (the
// viewer's tabs on the week's first match, as after "Continue" on its welcome page). False when
// another page came up.
bool openFresh(const world& w, int32_t code);

}  // namespace everyPage
