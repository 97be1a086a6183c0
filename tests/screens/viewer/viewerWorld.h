#pragma once
// A generated game world loaded into the client's store as a login does, with the left-hand menu
// the router makes after a login, and the steps a manager takes through the match viewer.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "match/matchReport.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace viewerWorld {

// Loads the world (a folder of storeWorld, copied by the caller when the test writes) and makes
// the menu, as after a login.
inline bool logIn(const std::string& folder) { return harness::logIn(folder); }

inline void logOut() { harness::logOut(); }

inline matchReport* replay() { return appState.store ? appState.store->matchReplay : nullptr; }

// Opens the welcome page through the router (viewer mode on) and presses "Continue".
inline bool openFirstMatch()
{
    harness::openPage(pageCode::viewerWelcome);
    return appState.viewerMode && harness::clickText("Continue") && appState.pageCode == pageCode::viewerOverview;
}

// Lets the replay run: frames with the test clock moved on by ms before each.
inline void play(int frames, uint32_t ms)
{
    for (int i = 0; i < frames; ++i) {
        harness::stepClock(ms);
        harness::frame();
    }
}

// Little-endian fields for a record a test adds to a world's file.
struct fileBytes {
    std::vector<uint8_t> data;
    fileBytes& u8(int v)
    {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    fileBytes& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    fileBytes& i32(int32_t v) { return i16(v & 0xFFFF).i16(int32_t(uint32_t(v) >> 16)); }
    bool appendTo(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        return bool(out);
    }
};

}  // namespace viewerWorld
