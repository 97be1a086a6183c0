#include "app/router.h"

#include <string>

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "model/lag.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkNewUser.h"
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

// ---- Account pages before a login --------------------------------------------------------------
// The sign-up road only: 970 opens the sign-up wizard, 971 returns to a new login page, 972
// opens one that goes on with the credentials the wizard just created. The rest of the login
// road (1, 973, 974 and the checks after login) belongs to the full router.
bool routeAccountPage(int32_t code)
{
    if (code != pageCode::signUp && code != pageCode::loginPage && code != pageCode::loginAfterSignUp) return false;
    std::string userName, password;
    if (code == pageCode::loginAfterSignUp) {
        if (auto* signUp = dynamic_cast<gfkNewUser*>(appState.page)) {
            userName = signUp->getUserName();
            password = signUp->getPassword();
        }
    }
    appState.loginMode = true;
    if (code == pageCode::signUp) {
        appState.pageCode = pageCode::signUp;
        makeCurrent(new gfkNewUser);
        return true;
    }
    auto* login = new gfkLogin;
    appState.pageCode = pageCode::loginPage;
    makeCurrent(login);
    if (code == pageCode::loginAfterSignUp) login->loginWith(userName, password);
    return true;
}

}  // namespace

int32_t routePage(int32_t code)
{
    if (code == pageCode::noChange) return code;
    if (routeAccountPage(code)) return code;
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
