#pragma once
// A generated game world loaded into the client's store as a login does, with the left-hand menu
// made for the loaded store as the router makes it after a login.
#include <string>

#include "app/mainLoop.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "screens/shell/gfkMeny.h"

namespace loggedIn {

// The tiny world of this test program, generated once; the tests load it afresh and change only
// the store in memory.
inline const std::string& world()
{
    static const std::string dir = storeWorld::copy("shell-menu-home");
    return dir;
}

inline bool logIn() { return harness::logIn(world()); }

inline void logOut() { harness::logOut(); }

}  // namespace loggedIn
