#include "app/router.h"

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "model/lag.h"
#include "store/minne.h"
#include "ui/grafikkObj.h"

namespace {

// Stands for the pages of the table that are not built yet: the code is routed and recorded, and
// the page shows nothing.
class gfkPlaceholderPage : public grafikkObj {
public:
    void draw(int) override {}
    void drawAtHeight(int, int, int) override {}
    int mouseDown(int, int) override { return pageCode::noChange; }
};

void makeCurrent(grafikkObj* page)
{
    delete appState.page;
    appState.page = page;
    if (!page) return;
    page->setGameState(appState.store);
    page->activate();
}

}  // namespace

int32_t routePage(int32_t code)
{
    if (code == pageCode::noChange) return code;
    // The page shown now, asked for again, stays as it is.
    if (code == appState.pageCode) return pageCode::noChange;
    if (code >= pageCode::leagueAliasFirst && code <= pageCode::leagueAliasLast)
        code -= pageCode::leagueAliasFirst - pageCode::leagueMain;

    const pageRow* row = findPageRow(code);
    if (!row) {
        makeCurrent(nullptr);
        appState.pageCode = 0;
        return code;
    }
    minne* store = appState.store;
    if (row->ownClubFirst && store && store->ownClub) store->showClub(store->ownClub->getId());
    appState.pageCode = canonicalCode(*row, code);
    makeCurrent(row->make ? row->make(code) : new gfkPlaceholderPage);
    return code;
}
