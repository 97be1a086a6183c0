// The page router: the login road, leaving a game, the page history, and building the page of a
// code from the page table.
//
// Sections: history; the checks after login; the login road; routePage.
#include "app/router.h"

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/navHistory.h"
#include "screens/club/gfkBidHistory.h"
#include "screens/club/gfkFriendlies.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkMeny.h"
#include "screens/shell/gfkNewUser.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "screens/squad/gfkScouting.h"
#include "screens/squad/gfkTaktikk.h"
#include "screens/squad/gfkTeamSelection.h"
#include "screens/squad/gfkSpActions.h"
#include "store/IDfil.h"
#include "store/actionSync.h"
#include "store/minne.h"
#include "ui/grafikkObj.h"

namespace {

void deleteCurrentPage()
{
    delete appState.page;
    appState.page = nullptr;
}

navHistory* entryAt(int32_t index)
{
    minne* store = appState.store;
    return store && index >= 0 && index < minne::historySize ? &store->history[index] : nullptr;
}

}  // namespace

// ---- History ------------------------------------------------------------------------------

void truncateHistory()
{
    minne* store = appState.store;
    if (!store) return;
    for (int32_t i = store->historyIndex + 1; i <= store->historyTop && i < minne::historySize; ++i) {
        if (i < 0) continue;
        store->history[i].pageCode = -1;
        store->history[i].clear();
    }
}

void shiftHistory()
{
    minne* store = appState.store;
    if (!store) return;
    store->history[0].clear();
    for (int32_t i = 0; i < minne::historySize - 1; ++i) store->history[i].copyFrom(store->history[i + 1]);
    // The last entry's texts and action moved to the one before it with the copy.
    store->history[minne::historySize - 1].pageCode = -1;
}

// ---- The checks after login ---------------------------------------------------------------

namespace {

void makeCurrent(grafikkObj* page)
{
    deleteCurrentPage();
    appState.page = page;
    if (!page) return;
    page->setGameState(appState.store);
    page->activate();
}

// A new login page, current; the caller says on it why the game cannot be played (the page takes
// messages once its form is built).
gfkLogin* showLoginPage()
{
    appState.loginMode = true;
    appState.pageCode = pageCode::loginPage;
    auto* login = new gfkLogin;
    makeCurrent(login);
    return login;
}

}  // namespace

bool checkGameFiles(const std::string& folder)
{
    gameInfo info;
    info.setFolder(folder, true);
    std::string message = "ERROR 180127";
    bool passed = info.load();
    if (passed) {
        const struct {
            const std::string& path;
            const char* missing;
        } mainFiles[] = {
            {info.getClubFilePath(), "File TQVF is missing"},
            {info.getLeagueFilePath(), "File LQVF is missing"},
            {info.getPlayerFilePath(), "File PQVF is missing"},
            {info.getScheduleFilePath(), "File MSCH is missing"},
        };
        for (const auto& file : mainFiles) {
            std::FILE* f = std::fopen(file.path.c_str(), "rb");
            if (f) {
                std::fclose(f);
                continue;
            }
            message = file.missing;
            passed = false;
            break;
        }
    }
    if (!passed) {
        showLoginPage()->setErrorText(message);
        return false;
    }
    if (!info.isClientVersionAllowed(programVersion[0], programVersion[1], programVersion[2])) {
        showLoginPage()->showOldVersion(programVersion[0], programVersion[1], programVersion[2], info.getMinMajor(),
                                        info.getMinMinor(), info.getMinRelease());
        return false;
    }
    return true;
}

bool needsDataUpdate(const std::string& folder)
{
    gameInfo info;
    info.setFolder(folder, true);
    return !info.load() || info.isDataBefore172();
}

// ---- The login road -----------------------------------------------------------------------

namespace {

// The game a login or a login again goes on with.
struct loginGame {
    std::string folder, userName, password;
    int32_t clubId = -1, gameNumber = 0;
};

// Loads the game into the store, makes the menu and opens the match viewer's welcome page;
// unless the game asks for the viewer at login, the road goes on to the home page (code 1).
int32_t enterGame(const loginGame& game)
{
    if (!checkGameFiles(game.folder)) return pageCode::noChange;
    minne* store = appState.store;
    store->setLogin(game.userName, game.password, game.gameNumber);
    store->loadGame(game.clubId, game.folder);
    delete appState.menu;
    appState.menu = new gfkMeny(store);
    appState.loginMode = false;
    appState.viewerMode = true;
    deleteCurrentPage();
    appState.pageCode = pageCode::viewerWelcome;
    const pageRow* welcome = findPageRow(pageCode::viewerWelcome);
    if (welcome) makeCurrent(makePage(*welcome, pageCode::viewerWelcome));
    // Until the viewer is there, the road goes straight on to the home page.
    const bool showViewer = appState.page && store->gameInfo && store->gameInfo->shouldShowViewer();
    return showViewer ? pageCode::noChange : pageCode::logIn;
}

// The update page, current in place of the login page, for a game that must be downloaded first.
void openUpdatePage(gfkSubmitUpdate* update, bool bindStore)
{
    deleteCurrentPage();
    appState.page = update;
    appState.pageCode = pageCode::update;
    if (bindStore) update->setGameState(appState.store);
    update->activate();
}

// Logging in with the game the login page chose: a game whose data are not all there goes to the
// update page first; else the game is loaded, one sync runs at once, and the checks follow.
int32_t logIn(gfkLogin& login)
{
    loginGame game;
    game.folder = login.getSelectedFolder();
    game.userName = login.getUserName();
    game.password = login.getPassword();
    game.clubId = login.getSelectedClubId();
    game.gameNumber = login.getSelectedGameNumber();
    if (!isDownloadComplete(game.folder) || login.isSelectedDataMissing() || login.isJustActivated() ||
        needsDataUpdate(game.folder)) {
        auto* update = new gfkSubmitUpdate;
        update->setCredentials(game.userName, game.password);
        update->setGame(game.folder, game.clubId, game.gameNumber);
        update->setFirstDownload();
        openUpdatePage(update, false);
        return pageCode::noChange;
    }
    minne* store = appState.store;
    store->setLogin(game.userName, game.password, game.gameNumber);
    store->loadGame(game.clubId, game.folder);
    store->syncEnabled = false;
    store->syncCount = 1;
    const int32_t result = runSyncHere(*store);
    store->writePendingActions();
    store->syncEnabled = true;
    if (result == syncCode::newDataWaiting || (store->gameInfo && store->gameInfo->isDownloadRequired())) {
        auto* update = new gfkSubmitUpdate;
        update->setForcedUpdate();
        openUpdatePage(update, true);
        return pageCode::noChange;
    }
    return enterGame(game);
}

// Leaving the game: the store's unsent work is kept on disk, the store replaced by an empty one
// that keeps only the program's version text, and the submit and update page (current) keeps the
// login for a login again.
void leaveGame()
{
    delete appState.menu;
    appState.menu = nullptr;
    minne* old = appState.store;
    auto* page = dynamic_cast<gfkSubmitUpdate*>(appState.page);
    if (page && old) {
        page->setCredentials(old->userName, old->password);
        page->setGame(old->gameInfo ? old->gameInfo->getFolder() : page->getFolder(),
                      old->ownClub ? old->ownClub->getId() : page->getClubId(), old->gameNumber);
    }
    auto* fresh = new minne;
    if (old) {
        old->saveUnsentWork();
        fresh->copyVersionText(old->versionText);
    }
    delete old;
    appState.store = fresh;
    if (appState.page) appState.page->setGameState(nullptr);
    appState.loginMode = true;
    appState.viewerMode = false;
    appState.pageCode = -1;
}

// The steps of the road that run before a game is loaded, and leaving one. Returns the code the
// router goes on with (-99: done).
int32_t routeLoginRoad(int32_t code)
{
    if (code == pageCode::leaveGame || code == pageCode::leaveAndLogInAgain) {
        leaveGame();
        if (code == pageCode::leaveGame) return pageCode::noChange;
    }
    if (!appState.loginMode) return code;
    if (code == pageCode::signUp) {
        appState.pageCode = pageCode::signUp;
        makeCurrent(new gfkNewUser);
        return pageCode::noChange;
    }
    if (code == pageCode::loginPage || code == pageCode::loginAfterSignUp) {
        std::string userName, password;
        if (auto* signUp = dynamic_cast<gfkNewUser*>(appState.page)) {
            userName = signUp->getUserName();
            password = signUp->getPassword();
        }
        gfkLogin* login = showLoginPage();
        if (code == pageCode::loginAfterSignUp) login->loginWith(userName, password);
        return pageCode::noChange;
    }
    if (code == pageCode::logIn) {
        auto* login = dynamic_cast<gfkLogin*>(appState.page);
        return login ? logIn(*login) : pageCode::noChange;
    }
    if (code == pageCode::logInAgain || code == pageCode::leaveAndLogInAgain) {
        auto* update = dynamic_cast<gfkSubmitUpdate*>(appState.page);
        if (!update) return pageCode::noChange;
        loginGame game;
        game.folder = update->getFolder();
        game.userName = update->getUserName();
        game.password = update->getPassword();
        game.clubId = update->getClubId();
        game.gameNumber = update->getGameNumber();
        deleteCurrentPage();
        return enterGame(game);
    }
    return code;
}

}  // namespace

// ---- routePage ----------------------------------------------------------------------------

namespace {

int32_t shownClubId()
{
    const minne* store = appState.store;
    return !appState.loginMode && store && store->shownClub ? store->shownClub->getId() : -1;
}

bool isHistoryStep(int32_t code)
{
    return code == pageCode::back || code == pageCode::backAndDrop || code == pageCode::forward;
}

// What the page being left hands over to the next one: a player picked on the exchange page, an
// opponent found for a friendly, a scout and slot chosen for the staff dialog (-1: none).
struct handOver {
    int32_t picked = -1;
    int32_t opponent = -1;
    int32_t scout = -1;
    int32_t slot = -1;
};

handOver leavePage(int32_t old)
{
    handOver given;
    minne* store = appState.store;
    if (old >= pageCode::purchaseOffer && old <= pageCode::freeAgentContract && store) store->refreshPlayerActionState();
    if (old == pageCode::teamSelection)
        if (auto* selection = dynamic_cast<gfkTeamSelection*>(appState.page)) selection->storeFormation();
    if (old == pageCode::teamTactics || old == pageCode::substitutions)
        if (auto* tactics = dynamic_cast<gfkTaktikk*>(appState.page)) tactics->storeTactics();
    if (old == pageCode::exchangePlayers)
        if (auto* exchange = dynamic_cast<gfkExchangePl*>(appState.page)) given.picked = exchange->getPickedPlayerId();
    if (old == pageCode::findFriendlyOpponent)
        if (auto* friendlies = dynamic_cast<gfkFriendlies*>(appState.page)) given.opponent = friendlies->getChosenOpponent();
    if (auto* overview = dynamic_cast<gfkScoutOverview*>(appState.page)) {
        given.scout = overview->getChosenScoutId();
        given.slot = overview->getChosenSlot();
    }
    if (auto* hiring = dynamic_cast<gfkScoutHire*>(appState.page)) {
        given.scout = hiring->getChosenScoutId() > 0 ? hiring->getChosenScoutId() : -1;
        given.slot = hiring->getSlot();
    }
    return given;
}

// Pages 501-504 work on the match of the week chosen on page 505; without such a match the area
// opens on page 505.
int32_t selectionFallback(int32_t code)
{
    if (code < pageCode::teamSelection || code > pageCode::compareTeams) return code;
    const minne* store = appState.store;
    return store && store->getUpcomingFixture(store->selectedMatch) ? code : pageCode::upcomingGames;
}

// The router's steps after a team-selection page is built: the selected match, then the page's
// values.
void loadSelection(grafikkObj* page, int32_t code)
{
    if (code < pageCode::teamSelection || code > pageCode::compareTeams) return;
    auto* selection = dynamic_cast<gfkSelection*>(page);
    if (!selection) return;
    selection->rebuildSelection();
    if (code == pageCode::teamSelection)
        if (auto* teamSelection = dynamic_cast<gfkTeamSelection*>(page)) teamSelection->loadFormation();
    if (code == pageCode::teamTactics || code == pageCode::substitutions)
        if (auto* tactics = dynamic_cast<gfkTaktikk*>(page)) tactics->loadTactics();
}

// The match viewer's welcome page puts the program in viewer mode: no menu beside the viewer.
void enterViewerMode(int32_t code)
{
    if (code == pageCode::viewerWelcome) appState.viewerMode = true;
}

// The page of a code, built from its row of the page table; null for a code of no row.
grafikkObj* buildPage(const pageRow* row, int32_t code)
{
    if (!row) return nullptr;
    minne* store = appState.store;
    if (row->ownClubFirst && store && store->ownClub) store->showClub(store->ownClub->getId());
    return makePage(*row, code);
}


// The scout and slot chosen on the scouting overview or the hiring list go to the staff dialog.
void handOverScout(grafikkObj* page, const handOver& given)
{
    if (given.scout < 0 || given.slot < 0) return;
    if (auto* dialog = dynamic_cast<gfkStaffAction*>(page)) dialog->setScout(given.scout, given.slot);
}

// The club picked on the find-opponent page goes to the arrange page built from the history.
void handOverOpponent(grafikkObj* page, const handOver& given)
{
    if (given.opponent < 0) return;
    if (auto* friendlies = dynamic_cast<gfkFriendlies*>(page)) friendlies->setOpponent(given.opponent);
}

// The player picked on the exchange page goes into the purchase dialog rebuilt from the history.
void handOverExchangePlayer(grafikkObj* page, int32_t code, const handOver& given)
{
    if (code != pageCode::purchaseOffer || given.picked <= 0) return;
    if (auto* dialog = dynamic_cast<gfkSpActions*>(page)) dialog->addExchangePlayer(given.picked);
}

}  // namespace

int32_t routePage(int32_t code)
{
    const int32_t old = appState.pageCode;
    const int32_t entryClub = shownClubId();
    code = routeLoginRoad(code);
    minne* store = appState.store;

    // Leaving the match viewer: the open replay closes; code 1 goes on to the home page.
    if (appState.viewerMode && (code == pageCode::logIn || code == pageCode::viewerOverviewAfterReplay)) {
        if (store) store->closeMatchReport();
        if (code == pageCode::logIn) {
            if (store && store->gameInfo) store->gameInfo->clearShowViewer();
            appState.viewerMode = false;
            deleteCurrentPage();
            code = pageCode::home;
        }
    }
    if (code == pageCode::noChange) return code;
    // The page shown now asked for again, with the same club shown, stays as it is.
    if (code == old && shownClubId() == entryClub) return pageCode::noChange;
    if (code >= pageCode::leagueAliasFirst && code <= pageCode::leagueAliasLast)
        code -= pageCode::leagueAliasFirst - pageCode::leagueMain;
    const bool historyStep = isHistoryStep(code);
    if (!historyStep) {
        const pageRow* row = findPageRow(code);
        if (!row) {
            deleteCurrentPage();
            appState.pageCode = 0;
            return code;
        }
        // A page not built yet changes nothing.
        if (!isPageBuilt(*row, code)) return pageCode::noChange;
    }

    const handOver given = leavePage(old);

    // The page keeps its state in its entry; a step forward or back-and-drop, and a step back
    // while already moving through the history, leave the entry as it was.
    if (appState.page && code != pageCode::forward && code != pageCode::backAndDrop &&
        !(code == pageCode::back && appState.historyMove))
        if (navHistory* entry = entryAt(store ? store->historyIndex : -1)) appState.page->saveHistory(entry, 2);

    bool dropForward = false, truncateLater = false;
    if (historyStep) {
        if (!store) return pageCode::noChange;
        int32_t index = store->historyIndex;
        if (code == pageCode::forward) {
            if (index > minne::historySize - 2) return pageCode::noChange;
            ++index;
        } else {
            if (index < 1) return pageCode::noChange;
            --index;
        }
        if (store->history[index].pageCode == -1) return pageCode::noChange;
        store->historyIndex = index;
        dropForward = code == pageCode::backAndDrop;
        code = store->history[index].pageCode;
        appState.historyMove = true;
    } else if (appState.historyMove) {
        truncateLater = true;
        appState.historyMove = false;
    }

    enterViewerMode(code);
    deleteCurrentPage();
    code = selectionFallback(code);
    const pageRow* row = findPageRow(code);
    grafikkObj* page = buildPage(row, code);
    handOverScout(page, given);
    appState.pageCode = row ? canonicalCode(*row, code) : 0;

    bool record = true, popped = false;
    if (store) {
        if (given.picked > 0 || given.picked == -2 || given.opponent >= 0) {
            --store->historyIndex;
            truncateHistory();
            store->historyTop = store->historyIndex;
            record = false;
            popped = true;
        }
        if (dropForward) {
            truncateHistory();
            store->historyTop = store->historyIndex;
            record = false;
        }
        if (row && !row->recorded) record = false;
        store->pageCode = appState.pageCode;
    }

    appState.page = page;
    if (!page) return code;
    const bool returning = appState.historyMove || popped;
    page->setGameState(store);
    if (returning)
        if (navHistory* entry = entryAt(store ? store->historyIndex : -1)) page->restoreHistory(entry, 1);
    page->activate();
    loadSelection(page, appState.pageCode);

    if (!store) return code;
    if (returning) {
        if (navHistory* entry = entryAt(store->historyIndex)) page->restoreHistory(entry, 2);
        handOverOpponent(page, given);
        handOverExchangePlayer(page, code, given);
        return code;
    }
    if (truncateLater) truncateHistory();
    if (record) {
        if (++store->historyIndex >= minne::historySize) {
            shiftHistory();
            store->historyIndex = minne::historySize - 1;
        }
        navHistory& entry = store->history[store->historyIndex];
        entry.pageCode = appState.pageCode;
        page->saveHistory(&entry, 1);
    }
    store->historyTop = store->historyIndex;
    return code;
}
