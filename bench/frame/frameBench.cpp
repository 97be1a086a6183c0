// The cost of a frame: times frames of a test scene or of a page against background-only frames
// (no page, no menu: the tiles and the empty passes) in the same run, and reports the ratio.
// Rounds of each alternate so that a load the machine picks up part way hits both sides alike;
// the figure of each side is the median of its rounds.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 build/bench/qv_framebench
//       [--frames N] [--rounds R] [--scene NAME]... [--page CODE]... [--idle-sync] [--login-road]
//       [--one-by-one] [--list]
//
// On a busy machine LP_NUM_THREADS=0 (the renderer in the program's own thread) gives steadier
// figures than the renderer's thread pool sharing the cores with others.
//
// --one-by-one draws every string at once instead of in its text pass's batch (for comparison).
//
// Without --scene or --page every scene is timed. --page loads the generated large world into
// the store with the menu a login makes for it, leaves login mode and routes to the page code
// (the menu is timed with the page); a code the router builds no page for is reported as such. The
// team-selection pages 501-504 get the week's first match chosen, as page 505 would choose it; page
// 501 is timed a second time while a starter is dragged across the pitch. A new scene is one line
// in the table below.
//
// --idle-sync times the main loop's idle step (the page's idle tick and the sync scheduler, no
// drawing) while the action sync is at work against the local game server hosting the large
// world: the step that starts a worker, the steps while it waits on a silent server, and the step
// that merges a download of a thousand actions.
//
// --login-road times the road from a chosen game to the home page on the large world (the checks
// after login, the load into the store, the menu, the home page built and its first frame; the
// sync at login is left out, it waits on the server) against reading and inflating the same files
// raw, alternating, and reports both medians and their ratio.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "app/router.h"
#include "bench/benchWorld.h"
#include "bench/frame/accountScenes.h"
#include "bench/frame/viewerScenes.h"
#include "bench/frame/dialogScenes.h"
#include "bench/frame/playerScenes.h"
#include "bench/frame/leagueScenes.h"
#include "gfx/fonts.h"
#include "tests/gfx/pictureScenes.h"
#include "harness/harness.h"
#include "screens/shell/gfkMeny.h"
#include "screens/squad/gfkTeamSelection.h"
#include "model/qvAction.h"
#include "store/actionSync.h"
#include "model/lag.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "tests/store/mprLocalServer.h"
#include "ui/grafikkObj.h"

namespace {

// What a scene's set-up hands back: whatever must live while its frames are drawn (null for
// nothing), or failed with the reason.
struct shown {
    std::shared_ptr<void> keep;
    bool failed = false;
    std::string why;
};

struct sceneEntry {
    const char* name;
    std::function<shown()> show;
};

template <class scene>
shown holding(std::unique_ptr<scene> s, const char* whyNot)
{
    shown out;
    out.failed = s == nullptr;
    if (out.failed) out.why = whyNot;
    out.keep = std::shared_ptr<void>(std::move(s));
    return out;
}

shown leagueScene(int32_t code, leagueScenes::shownCompetition which)
{
    return holding(leagueScenes::showLeaguePage(code, which), "the medium world or the page failed");
}

const sceneEntry sceneTable[] = {
    {"background", [] { return shown(); }},
    {"inputWidgets", [] { return holding(pictureScenes::showInputWidgets(), ""); }},
    {"widgets_every_kind",
     [] { return holding(pictureScenes::showEveryWidgetKind(), "the world generator failed"); }},
    {"login_page", [] { return holding(accountScenes::showLoginPage(), ""); }},
    {"signup_countries",
     [] { return holding(accountScenes::showSignUpChoice(false), "the local game server or the wizard failed"); }},
    {"signup_teams",
     [] { return holding(accountScenes::showSignUpChoice(true), "the local game server or the wizard failed"); }},
    // The match viewer on the large world, the tabs while the replay runs.
    {"viewer_welcome", [] { return holding(viewerScenes::showWelcome(), "the welcome page did not come up"); }},
    {"viewer_overview",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerOverview), "no replay is running"); }},
    {"viewer_home_stats",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerHomeStats), "no replay is running"); }},
    {"viewer_away_stats",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerAwayStats), "no replay is running"); }},
    {"viewer_report",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerReport), "no replay is running"); }},
    {"viewer_live_scores",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerScores), "no replay is running"); }},
    {"viewer_formations",
     [] { return holding(viewerScenes::showRunningTab(pageCode::viewerFormations), "no replay is running"); }},
    {"viewer_player", [] { return holding(viewerScenes::showPlayer(), "no replay is running"); }},
    {"match_facts", [] { return holding(viewerScenes::showMatchFacts(), "the viewer's match has no facts"); }},
    {"player_list_40_general",
     [] { return holding(playerScenes::showFortyRowList("General Info"), "the large world or the view failed"); }},
    {"player_list_40_stats",
     [] { return holding(playerScenes::showFortyRowList("Stats"), "the large world or the view failed"); }},
    {"player_list_40_keeper",
     [] { return holding(playerScenes::showFortyRowList("Goalkeeping Ratings"), "the large world or the view failed"); }},
    {"player_page_300", [] { return holding(playerScenes::showPlayerPage(pageCode::playerRatings), "no player page"); }},
    {"player_page_308", [] { return holding(playerScenes::showPlayerPage(pageCode::playerInfo), "no player page"); }},
    {"player_page_309", [] { return holding(playerScenes::showPlayerPage(pageCode::playerCareer), "no player page"); }},
    // The league area's pages, each with a competition shown.
    {"league_main", [] { return leagueScene(pageCode::leagueMainPage, leagueScenes::topDivision); }},
    {"league_standings", [] { return leagueScene(pageCode::standings, leagueScenes::topDivision); }},
    {"league_groups", [] { return leagueScene(pageCode::standings, leagueScenes::europeanCup); }},
    {"league_results", [] { return leagueScene(pageCode::leagueResults, leagueScenes::europeanCup); }},
    {"league_fixtures", [] { return leagueScene(pageCode::leagueFixtures, leagueScenes::secondDivision); }},
    {"league_statistics", [] { return leagueScene(pageCode::leagueStatistics, leagueScenes::topDivision); }},
    {"league_statlist", [] { return leagueScene(pageCode::leagueStatListFirst + 3, leagueScenes::topDivision); }},
    {"league_history", [] { return leagueScene(pageCode::leagueHistory, leagueScenes::nationalCup); }},
    {"league_prizes", [] { return leagueScene(pageCode::leaguePrizeMoney, leagueScenes::topDivision); }},
    // The player-action dialogs; they load the large world for another club, so they come last.
    {"dialog_301", [] { return holding(dialogScenes::showDialog(pageCode::purchaseOffer), "no dialog"); }},
    {"dialog_302", [] { return holding(dialogScenes::showDialog(pageCode::loanOffer), "no dialog"); }},
    {"dialog_303", [] { return holding(dialogScenes::showDialog(pageCode::transferStatus), "no dialog"); }},
    {"dialog_304", [] { return holding(dialogScenes::showDialog(pageCode::releasePlayer), "no dialog"); }},
    {"dialog_305", [] { return holding(dialogScenes::showDialog(pageCode::newContract), "no dialog"); }},
    {"dialog_306", [] { return holding(dialogScenes::showDialog(pageCode::freeAgentContract), "no dialog"); }},
    {"dialog_320", [] { return holding(dialogScenes::showDialog(pageCode::auctionListing), "no dialog"); }},
    {"dialog_321", [] { return holding(dialogScenes::showDialog(pageCode::auctionBid), "no dialog"); }},
    {"dialog_801", [] { return holding(dialogScenes::showDialog(pageCode::reportCheating), "no dialog"); }},
};

struct options {
    int frames = 200;
    int rounds = 10;
    std::vector<std::string> scenes;
    std::vector<int> pages;
    bool idleSync = false;
    bool loginRoad = false;
    bool oneByOne = false;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: qv_framebench [--frames N] [--rounds R] [--scene NAME]... [--page CODE]... [--idle-sync] "
                 "[--login-road] [--one-by-one] [--list]\n"
                 "Run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1.\n");
}

bool parse(int argc, char** argv, options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--list") {
            for (const sceneEntry& s : sceneTable) std::printf("%s\n", s.name);
            std::exit(0);
        } else if (a == "--frames" && hasValue) {
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--rounds" && hasValue) {
            o.rounds = std::atoi(argv[++i]);
        } else if (a == "--scene" && hasValue) {
            o.scenes.push_back(argv[++i]);
        } else if (a == "--page" && hasValue) {
            o.pages.push_back(std::atoi(argv[++i]));
        } else if (a == "--login-road") {
            o.loginRoad = true;
        } else if (a == "--one-by-one") {
            o.oneByOne = true;
        } else if (a == "--idle-sync") {
            o.idleSync = true;
        } else {
            return false;
        }
    }
    if (o.rounds < 1 || o.frames < o.rounds) return false;
    if (o.scenes.empty() && o.pages.empty() && !o.idleSync && !o.loginRoad)
        for (const sceneEntry& s : sceneTable) o.scenes.push_back(s.name);
    return true;
}

// One frame as the main loop draws it between messages (idle tick and drawing passes), waited
// for to the last pixel; the swap is left out: it copies the same window for every page.
void drawOneFrame()
{
    runIdleWork(false);
    glFinish();
}

double millisecondsPerFrame(int frames)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) drawOneFrame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct timing {
    double scene = 0;
    double background = 0;
};

// Times whatever page the application state holds now against the same state with no page and
// no menu.
timing timeAgainstBackground(const options& o)
{
    const int perRound = o.frames / o.rounds;
    std::vector<double> sceneRounds, backgroundRounds;
    grafikkObj* const page = appState.page;
    gfkMeny* const menu = appState.menu;
    auto timeSide = [&](bool background) {
        appState.page = background ? nullptr : page;
        appState.menu = background ? nullptr : menu;
        drawOneFrame();
        (background ? backgroundRounds : sceneRounds).push_back(millisecondsPerFrame(perRound));
    };
    // Each side goes first in every other round: the first block after a switch runs colder.
    for (int r = 0; r < o.rounds; ++r) {
        harness::pump();
        timeSide(r % 2 == 0);
        timeSide(r % 2 != 0);
    }
    appState.page = page;
    appState.menu = menu;
    return {median(sceneRounds), median(backgroundRounds)};
}

void printRow(const std::string& name, const timing& t)
{
    std::printf("%-24s %10.3f %14.3f %8.2f\n", name.c_str(), t.scene, t.background, t.scene / t.background);
    std::fflush(stdout);
}

void printFailure(const std::string& name, const std::string& why)
{
    std::printf("%-24s %s\n", name.c_str(), why.c_str());
    std::fflush(stdout);
}

bool timeScene(const std::string& name, const options& o)
{
    for (const sceneEntry& s : sceneTable) {
        if (name != s.name) continue;
        harness::installPage(nullptr, -1, true);
        shown held = s.show();
        if (held.failed) {
            printFailure(name, "NOT TIMED: " + held.why);
            return false;
        }
        printRow(name, timeAgainstBackground(o));
        held.keep.reset();
        harness::installPage(nullptr, -1, true);
        return true;
    }
    printFailure(name, "NOT TIMED: no such scene (--list shows them)");
    return false;
}

bool worldLoaded = false;

bool timePage(int code, const options& o)
{
    const std::string name = "page " + std::to_string(code);
    harness::installPage(nullptr, -1, true);
    if (!worldLoaded) {
        appState.store->loadGame(1, benchWorld::folder());
        // As after a login: the menu made for the loaded store stands beside every page.
        delete appState.menu;
        appState.menu = new gfkMeny(appState.store);
        worldLoaded = true;
    }
    appState.loginMode = false;
    // The team-selection pages work on the match chosen on the upcoming-games page: the first of
    // the week, as a click on its row would choose it.
    if (code >= pageCode::teamSelection && code <= pageCode::compareTeams) appState.store->selectedMatch = 0;
    // The manager profile shows the manager a link chose: the own club's.
    minne* store = appState.store;
    if (code == pageCode::managerProfile && store->ownClub) store->showManager(store->ownClub->getManagerId());
    grafikkObj* before = appState.page;
    routePage(code);
    harness::pump();
    if (!appState.page || appState.page == before) {
        printFailure(name, "NOT TIMED: no page came up (the router builds none for this code)");
        harness::installPage(nullptr, -1, true);
        return false;
    }
    drawOneFrame();  // a page may finish its layout in its first frame
    printRow(name, timeAgainstBackground(o));
    if (auto* selection = dynamic_cast<gfkTeamSelection*>(appState.page)) {
        // The team selection again while a starter is dragged across the pitch: his shirt follows
        // the mouse and the slot under it is shaded.
        const int32_t formation = selection->getFormationChoice();
        const int fromX = gfkTeamSelection::slotX(formation, 9), fromY = gfkTeamSelection::slotY(formation, 9) - 16;
        const int toX = gfkTeamSelection::slotX(formation, 5), toY = gfkTeamSelection::slotY(formation, 5) - 16;
        harness::mouseMove(fromX, fromY);
        harness::press(fromX, fromY);
        harness::mouseMove(toX, toY);
        harness::pump();
        if (selection->isDragging())
            printRow(name + " dragging", timeAgainstBackground(o));
        else
            printFailure(name + " dragging", "NOT TIMED: no player in the slot to drag");
        harness::release(fromX, fromY);
        harness::pump();
    }
    harness::installPage(nullptr, -1, true);
    return true;
}

// Milliseconds of one idle step of the main loop.
double idleStepMs()
{
    const auto start = std::chrono::steady_clock::now();
    onIdle();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

void printIdle(const std::string& name, std::vector<double> steps)
{
    std::sort(steps.begin(), steps.end());
    std::printf("%-34s %6zu steps  median %8.4f ms  max %8.4f ms\n", name.c_str(), steps.size(),
                steps[steps.size() / 2], steps.back());
    std::fflush(stdout);
}

// A store logged in to the server's game 1 (the large world) on the submit page, its sync due.
minne* syncingStore()
{
    harness::installPage(nullptr, -1, true);
    minne* store = appState.store;
    store->loadGame(1, benchWorld::folder());
    store->setLogin("manager", "manager1", 1);
    store->clearServerActions();
    store->updateLastKnownAction();
    store->syncStartedAt = -1;
    store->syncState = syncStates::inStep;
    appState.loginMode = false;
    routePage(pageCode::submit);
    harness::pump();
    drawOneFrame();
    store->stopSync();
    store->syncStartedAt = -1;
    return store;
}

bool timeIdleWithSync(const options& o)
{
    {
        mprTest::serverSettings silent;
        silent.faults = {"silent"};
        silent.games = {"1:1:large"};
        mprTest::localGameServer server("framebench-silent", silent);
        if (!server.isReady()) {
            printFailure("idle step", "NOT TIMED: the local game server did not start");
            return false;
        }
        minne* store = syncingStore();
        std::vector<double> start{idleStepMs()};
        if (!store->isSyncRunning()) {
            printFailure("idle step", "NOT TIMED: no worker started");
            return false;
        }
        printIdle("idle step starting a worker", start);
        std::vector<double> waiting;
        for (int i = 0; i < o.frames * 10; ++i) waiting.push_back(idleStepMs());
        printIdle("idle step, worker waiting", waiting);
        store->stopSync();
        mergeReceivedActions(*store);
    }
    mprTest::serverSettings settings;
    settings.games = {"1:1:large"};
    mprTest::localGameServer server("framebench-sync", settings);
    if (!server.isReady()) {
        printFailure("idle step", "NOT TIMED: the local game server did not start");
        return false;
    }
    minne* store = syncingStore();
    // A thousand actions of another club are waiting on the server.
    updParameters* other = newSyncParameters(*store);
    other->clubId = 2;
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        std::unique_ptr<qvAction> a(newValueAction(actionType::releasePlayer, 2, 100000 + i));
        texts.push_back(uploadTextOf(*a));
    }
    int32_t sent = 0;
    if (uploadActions(other, texts, sent) != syncCode::ok) {
        printFailure("idle step", "NOT TIMED: the actions could not be uploaded");
        return false;
    }
    std::vector<double> steps;
    double mergeStep = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    steps.push_back(idleStepMs());   // starts the worker
    while (std::chrono::steady_clock::now() < until) {
        const bool running = store->isSyncRunning();
        const double ms = idleStepMs();
        if (!running && store->generalActions) {
            mergeStep = ms;
            break;
        }
        steps.push_back(ms);
    }
    if (countActions(store->generalActions) != 1000) {
        printFailure("idle step", "NOT TIMED: the download did not arrive (" +
                                      std::to_string(countActions(store->generalActions)) + " actions)");
        return false;
    }
    printIdle("idle step, worker downloading", steps);
    printIdle("idle step merging 1000 actions", {mergeStep});
    harness::installPage(nullptr, -1, true);
    return true;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

bool timeLoginRoad(const options& o)
{
    const std::string folder = benchWorld::folder();
    std::vector<double> raw, road;
    for (int round = 0; round < std::max(3, o.rounds / 2); ++round) {
        std::string missing;
        int64_t bytes = 0;
        raw.push_back(millisecondsOf([&] { bytes = benchWorld::readAndInflateFiles(folder, missing); }));
        if (bytes < 0) {
            printFailure("login road", "NOT TIMED: missing " + missing);
            return false;
        }
        harness::installPage(nullptr, -1, true);
        delete appState.menu;
        appState.menu = nullptr;
        delete appState.store;
        appState.store = new minne;
        bool home = false;
        road.push_back(millisecondsOf([&] {
            if (!checkGameFiles(folder)) return;
            minne* store = appState.store;
            store->setLogin("manager", "manager1", 1);
            store->loadGame(1, folder);
            appState.menu = new gfkMeny(store);
            appState.loginMode = false;
            routePage(pageCode::home);
            home = appState.pageCode == pageCode::home;
            drawOneFrame();
        }));
        if (!home) {
            printFailure("login road", "NOT TIMED: the home page did not come up");
            return false;
        }
    }
    std::sort(raw.begin(), raw.end());
    std::sort(road.begin(), road.end());
    const double r = raw[raw.size() / 2], l = road[road.size() / 2];
    std::printf("login road: %zu rounds, median ms: read and inflate the files %.1f, login to home page %.1f, "
                "ratio %.2f\n",
                road.size(), r, l, l / r);
    std::fflush(stdout);
    harness::installPage(nullptr, -1, true);
    worldLoaded = false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return 2;
    }
    harness::keepWindowLibrariesLoaded();
    harness::openWindow();
    // Only the pages the program has: no stand-ins for those not built yet.
    harness::tablePagesOnly(true);
    allowTextBatches(!o.oneByOne);
    std::printf("frame cost: %d frames of each side in %d rounds, median ms per frame; window %d x %d, %s%s\n",
                o.rounds * (o.frames / o.rounds), o.rounds, appState.windowWidth, appState.windowHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), o.oneByOne ? "; strings one by one" : "");
    std::printf("%-24s %10s %14s %8s\n", "scene", "ms/frame", "background ms", "ratio");
    bool all = true;
    for (const std::string& name : o.scenes) all = timeScene(name, o) && all;
    for (int code : o.pages) all = timePage(code, o) && all;
    if (o.idleSync) all = timeIdleWithSync(o) && all;
    if (o.loginRoad) all = timeLoginRoad(o) && all;
    harness::closeWindow();
    return all ? 0 : 1;
}
