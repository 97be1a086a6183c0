#pragma once
// The frame benchmark's scenes of the match viewer on the large world: each tab page while the
// replay of the club's match of last week runs against the real millisecond clock (started with
// "Start Match", normal speed, so every timed frame steps the replay as the program does), the
// welcome page, the player page, and the match facts page of the same match.
#include <cstdint>
#include <memory>

#include "app/mainLoop.h"
#include "app/router.h"
#include "bench/benchWorld.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/matchReport.h"
#include "platform/platform.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace viewerScenes {

// Closes the replay and leaves the viewer when the scene is done; the test clock comes back.
struct viewerScene {
    ~viewerScene()
    {
        platform::useTestClock(true, 1000);
        if (appState.store) appState.store->closeMatchReport();
        appState.viewerMode = false;
        delete appState.menu;
        appState.menu = nullptr;
    }
};

// The large world in the store with the menu a login makes, out of login mode.
inline void loadWorld()
{
    static bool loaded = false;
    if (!loaded) {
        appState.store->loadGame(1, benchWorld::folder());
        loaded = true;
    }
    delete appState.menu;
    appState.menu = new gfkMeny(appState.store);
    appState.loginMode = false;
}

// The welcome page as the router opens it (viewer mode, no menu).
inline std::unique_ptr<viewerScene> showWelcome()
{
    auto scene = std::make_unique<viewerScene>();
    loadWorld();
    routePage(pageCode::viewerWelcome);
    harness::pump();
    return appState.page ? std::move(scene) : nullptr;
}

// A tab page (900-905) of the first match of last week with its replay running; null when no
// replay opened.
inline std::unique_ptr<viewerScene> showRunningTab(int32_t code)
{
    auto scene = showWelcome();
    if (!scene || !harness::clickText("Continue") || !appState.store->matchReplay) return nullptr;
    if (code != pageCode::viewerOverview && !harness::clickText(code == pageCode::viewerHomeStats   ? "Player Stats Home"
                                                                : code == pageCode::viewerAwayStats ? "Player Stats Away"
                                                                : code == pageCode::viewerReport    ? "Match Report"
                                                                : code == pageCode::viewerScores    ? "Live Scores"
                                                                                                    : "Formations"))
        return nullptr;
    if (!harness::clickText("Start Match")) return nullptr;
    // Some minutes of play first, so that the grids, the report and the ticker have rows.
    for (int i = 0; i < 600; ++i) {
        harness::stepClock(40);
        harness::frame();
    }
    platform::useTestClock(false);
    harness::mouseMove(400, 690);
    return appState.store->matchReplay->paused ? nullptr : std::move(scene);
}

// The player page (908) of a player of the open replay.
inline std::unique_ptr<viewerScene> showPlayer()
{
    auto scene = showRunningTab(pageCode::viewerOverview);
    if (!scene) return nullptr;
    appState.store->viewerPlayer = appState.store->matchReplay->getPlayer(7);
    routePage(pageCode::viewerPlayer);
    harness::pump();
    return appState.page ? std::move(scene) : nullptr;
}

// The facts page (700) of the match the viewer opened, after the viewer was left.
inline std::unique_ptr<viewerScene> showMatchFacts()
{
    auto scene = showWelcome();
    if (!scene || !harness::clickText("Continue")) return nullptr;
    routePage(pageCode::logIn);
    routePage(pageCode::matchFacts);
    harness::pump();
    harness::mouseMove(700, 690);
    return appState.page && appState.store->currentMatch && !appState.store->currentMatch->isUnavailable()
               ? std::move(scene)
               : nullptr;
}

}  // namespace viewerScenes
