#pragma once
// The frame benchmark's scenes of the league area: each page with a competition shown, on the
// medium generated world (20-club top divisions with long statistics lists, play-offs, a national
// cup of eight rounds, the European groups and two-legged ties), loaded as after a login with the
// menu beside the page. A page code alone opens no competition: the menu and the home page make
// one current before they route to these pages.
#include <cstdlib>
#include <memory>
#include <string>
#include "bench/benchWorld.h"

#include "app/mainLoop.h"
#include "app/router.h"
#include "harness/harness.h"
#include "model/listLoaders.h"
#include "model/turnering.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace leagueScenes {

// The folder of the medium world (ends with '/'); empty when it cannot be made.
inline const std::string& mediumFolder()
{
    static const std::string path = benchWorld::generated("medium-world", "medium", 1);
    return path;
}

// The competitions the scenes show.
enum shownCompetition { topDivision, secondDivision, nationalCup, europeanCup };

// Takes the menu away with the scene, so that the scenes after it start as they would alone.
struct leagueScene {
    ~leagueScene()
    {
        delete appState.menu;
        appState.menu = nullptr;
    }
};

inline turnering* pick(minne& store, shownCompetition which)
{
    constexpr int32_t england = 55, europeanCupFormat = 4;
    switch (which) {
    case topDivision: return findLeague(store.competitions, england, 0);
    case secondDivision: return findLeague(store.competitions, england, 1);
    case europeanCup: return findEuropeanCup(store.competitions, europeanCupFormat);
    case nationalCup:
        for (turnering* t = store.competitions; t; t = t->next)
            if (t->isCup() && t->getNation() == england) return t;
        return nullptr;
    }
    return nullptr;
}

// The page of the code with the competition current; null when the world or the page failed.
inline std::unique_ptr<leagueScene> showLeaguePage(int32_t code, shownCompetition which)
{
    if (mediumFolder().empty() || !appState.store->loadGame(1, mediumFolder())) return nullptr;
    auto scene = std::make_unique<leagueScene>();
    delete appState.menu;
    appState.menu = new gfkMeny(appState.store);
    appState.loginMode = false;
    appState.store->currentCompetition = pick(*appState.store, which);
    if (!appState.store->currentCompetition) return nullptr;
    appState.pageCode = -1;
    routePage(code);
    harness::pump();
    if (!appState.page || appState.pageCode != code) return nullptr;
    return scene;
}

}  // namespace leagueScenes
