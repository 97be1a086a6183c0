#pragma once
// The frame benchmark's scenes of the player list frame and the player pages on the large world:
// a list of 40 players (the own squad and the next clubs' players, as a transfer list holds them)
// in a view of the chooser, and the player pages of the own squad's player with the longest
// career, opened through the router beside the menu a login makes.
#include <functional>
#include <memory>
#include <string>

#include "app/mainLoop.h"
#include "app/router.h"
#include "bench/benchWorld.h"
#include "harness/harness.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/spiller.h"
#include "screens/shared/framePlayerList.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "ui/pageForm.h"

namespace playerScenes {

constexpr int listX = 50, listTop = 120, listWidth = 807, listRows = 40;

// Loads the large world into the store once, with the menu a login makes for it.
inline bool loadLargeWorld()
{
    static bool loaded = false;
    if (!loaded) {
        appState.store->loadGame(1, benchWorld::folder());
        loaded = appState.store->ownClub != nullptr;
    }
    if (!loaded) return false;
    delete appState.menu;
    appState.menu = new gfkMeny(appState.store);
    appState.loginMode = false;
    return true;
}

// A page holding one frame over a list it owns.
class listHost : public pageForm {
public:
    explicit listHost(spiller* players) : players(players) {}
    ~listHost() override
    {
        if (list && list->getPlayers()) freePlayerList(list->getPlayers(), false);
    }
    void activate() override
    {
        auto made = std::make_unique<framePlayerList>();
        made->build(listX, listTop, listWidth, players, store, 20);
        list = made.get();
        addItem(makePlayerListItem(1, std::move(made)));
    }
    framePlayerList* list = nullptr;

private:
    spiller* players;
};

// The first 40 players of the clubs from the own club on, with their club names.
inline spiller* fortyPlayers(minne& store)
{
    spiller* head = nullptr;
    spiller* tail = nullptr;
    int count = 0;
    for (const lag* club = store.clubs; club && count < listRows; club = static_cast<const lag*>(club->next)) {
        spiller* squad = readClubPlayers(store.getPlayerFilePath(), club->getId(), false, false);
        while (squad) {
            spiller* p = squad;
            squad = static_cast<spiller*>(squad->next);
            p->next = nullptr;
            if (count == listRows) {
                freePlayerList(p, false);
                continue;
            }
            (tail ? tail->next : head) = p;
            tail = p;
            ++count;
        }
    }
    store.fillPlayerClubNames(head);
    return head;
}

struct listScene {
    ~listScene() { harness::installPage(nullptr, -1, true); }
};

// The list in the view of the chooser's text; null when the world or the view is not there.
inline std::unique_ptr<listScene> showFortyRowList(const std::string& view)
{
    harness::installPage(nullptr, -1, true);
    if (!loadLargeWorld()) return nullptr;
    delete appState.menu;
    appState.menu = nullptr;
    auto scene = std::make_unique<listScene>();
    auto* host = new listHost(fortyPlayers(*appState.store));
    harness::installPage(host, pageCode::home, false);
    harness::frame();
    if (view != "General Info") {
        harness::click(listX + listWidth - 8, listTop + 10);
        harness::frame();
        if (!harness::clickText(view)) return nullptr;
    }
    harness::mouseMove(listX + 200, listTop + 90);  // over a name: its link lit, as while choosing
    harness::frame();
    return scene;
}

// Leaves the game with the scene: no page, no menu.
struct pageScene {
    ~pageScene() { harness::logOut(); }
};

// The own squad's player with the most career entries, on the page of the code (300, 308, 309).
inline std::unique_ptr<pageScene> showPlayerPage(int code)
{
    harness::installPage(nullptr, -1, true);
    if (!loadLargeWorld()) return nullptr;
    auto scene = std::make_unique<pageScene>();
    minne& store = *appState.store;
    const spiller* longest = nullptr;
    for (const spiller* p = store.ownPlayers; p; p = static_cast<const spiller*>(p->next))
        if (!longest || p->getHistoryCount() > longest->getHistoryCount()) longest = p;
    if (!longest) return nullptr;
    store.showPlayer(longest->getId());
    appState.pageCode = -1;
    routePage(code);
    harness::pump();
    if (!appState.page || appState.pageCode != code) return nullptr;
    harness::mouseMove(300, 400);
    harness::frame();
    return scene;
}

}  // namespace playerScenes
