#pragma once
// The team-selection area's tests: a generated world whose first club plays several matches in
// the current week, loaded into the client's store as a login leaves it (with the menu), and the
// mouse moves of a drag through the real input path.
#include <string>

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace selection {

// A league match and two friendlies this week; the other world (of eight clubs) has two cup
// matches and five friendlies, a match against each other club.
const char* const threeMatches = "small-6-week3";
const char* const sevenMatches = "tiny-23-week7";

// A fresh copy of the world (the tests write line-ups, and the shutdown saves into the folder),
// loaded; null when the load failed.
inline minne* load(const std::string& name, const char* world = threeMatches)
{
    const std::string folder = storeWorld::copyNamed("selection-" + name, world);
    return harness::logIn(folder) ? appState.store : nullptr;
}

inline void leave() { harness::logOut(); }

// Press, move in steps with a frame after each, release: as a hand drags.
inline void drag(int fromX, int fromY, int toX, int toY)
{
    harness::mouseMove(fromX, fromY);
    harness::frame();
    harness::press(fromX, fromY);
    harness::frame();
    for (int step = 1; step <= 3; ++step) {
        harness::mouseMove(fromX + (toX - fromX) * step / 3, fromY + (toY - fromY) * step / 3);
        harness::frame();
    }
    harness::release(toX, toY);
    harness::frame();
}

// Match n (0-5) of the week chosen with a click on its row of the upcoming-games page, which
// opens its team selection.
inline void chooseMatch(int n)
{
    harness::openPage(pageCode::upcomingGames);
    harness::click(700, 152 + 93 * n);
    harness::frame();
}

}  // namespace selection
