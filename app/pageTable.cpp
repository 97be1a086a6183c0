/*
 * Maps page codes to page builders through a table whose rows each cover an inclusive code range
 * and carry its area, frame colour, history flag, own club flag and canonical code. findPageRow
 * returns the first row, in table order, that holds a code. makePage and isPageBuilt then pick a
 * builder, asking the run-time replacement list before the row's own make. replacePageFactory
 * edits that list, the file's only changing state, so a range can get another builder without
 * touching the table. Every builder here allocates its page with new and hands it to the caller.
 */
#include "app/pageTable.h"

#include <algorithm>
#include <vector>

#include "screens/club/gfkBidHistory.h"
#include "screens/club/gfkFriendlies.h"
#include "screens/club/gfkLeagueFinance.h"
#include "screens/club/gfkLigaFixtures.h"
#include "screens/club/gfkLigaHistory.h"
#include "screens/club/gfkLigaMainPage.h"
#include "screens/club/gfkLigaStats.h"
#include "screens/club/gfkLagHistory.h"
#include "screens/club/gfkLagStats.h"
#include "screens/club/gfkLagTransfers.h"
#include "screens/club/gfkLagTrophies.h"
#include "screens/club/gfkManager.h"
#include "screens/club/gfkOversikt.h"
#include "screens/club/gfkSpStall.h"
#include "screens/club/gfkTermListe.h"
#include "screens/club/gfkFutureTransf.h"
#include "screens/club/gfkTransferLists.h"
#include "screens/club/gfkTransferSummary.h"
#include "screens/club/gfkTransfersOverview.h"
#include "screens/club/gfkNews.h"
#include "screens/club/gfkPlTracker.h"
#include "screens/club/gfkSearch.h"
#include "screens/club/gfkStandings.h"
#include "screens/shell/gfkStartPage.h"
#include "screens/squad/gfkSpActions.h"
#include "screens/squad/gfkFinances.h"
#include "screens/squad/gfkReserves.h"
#include "screens/squad/gfkScouting.h"
#include "screens/squad/gfkSpCareer.h"
#include "screens/squad/gfkSpView.h"
#include "screens/squad/gfkSponsorOffers.h"
#include "screens/squad/gfkTraining.h"
#include "screens/squad/gfkYouthAcademy.h"
#include "screens/shell/gfkSubmitUpdate.h"
#include "screens/squad/gfkCompareTeams.h"
#include "screens/squad/gfkNesteKamper.h"
#include "screens/squad/gfkTaktikk.h"
#include "screens/squad/gfkTeamSelection.h"
#include "screens/viewer/gfkMatchFacts.h"
#include "screens/viewer/gfkMatchView2D.h"
#include "screens/viewer/gfkMatchViewMain.h"
#include "screens/viewer/gfkMatchViewOverview.h"
#include "screens/viewer/gfkMatchViewPlStats.h"
#include "screens/viewer/gfkMatchViewReport.h"

namespace {

using pa = pageArea;
// Short names for the frame colour column of the table below, whose value frameColourOf returns.
constexpr frameColour shown = frameColour::shownClub;
constexpr frameColour own = frameColour::ownClub;
constexpr frameColour neutral = frameColour::neutral;
// Named values for the history and own club columns, so each row reads as words rather than bare
// true and false.
constexpr bool recorded = true, notRecorded = false;
constexpr bool ownFirst = true, asShown = false;

namespace pc = pageCode;

// The pages built as they stand, and those told the code they were opened for.
template <class Page>
grafikkObj* make(int32_t)
{
    // The code is ignored; the page is built by its default constructor.
    return new Page;
}
template <class Page>
grafikkObj* makeWithCode(int32_t code)
{
    // Used where one class serves several codes, as gfkSpView does for both playerRatings and
    // playerInfo. The page is told which code it was opened for.
    auto* page = new Page;
    page->setPageCode(code);
    return page;
}

// Submit (950) and update (951); the router sets the forced and first-download modes itself.
grafikkObj* makeSubmitUpdate(int32_t code)
{
    gfkSubmitUpdate* page = new gfkSubmitUpdate;
    // Only the update code sets update mode; the submit code keeps the default.
    if (code == pageCode::update) page->setUpdateMode();
    return page;
}

// The overview also for 909 (the next match); the statistics tab of the side of its code.
grafikkObj* makeViewerTab(int32_t code)
{
    // Reached by the whole viewerOverview to viewerFormations range and by
    // viewerOverviewAfterReplay. Any of these codes not named below, the overview among them,
    // falls to the default.
    switch (code) {
    case pc::viewerHomeStats:
    case pc::viewerAwayStats: {
        auto* page = new gfkMatchViewPlStats;
        // Side 1 for the away code, 0 for the home one.
        page->setSide(code == pc::viewerAwayStats ? 1 : 0);
        return page;
    }
    case pc::viewerReport: return new gfkMatchViewReport;
    case pc::viewerScores: return new gfkMatchViewScores;
    case pc::viewerFormations: return new gfkMatchView2D;
    default: return new gfkMatchViewOverview;
    }
}

grafikkObj* makeSearch(int32_t code)
{
    auto* page = new gfkSearch;
    // The kind is the code less 16, so a code of 17 gives kind 1. Only the codes of the
    // searchTeams to searchManagers row reach here.
    page->setKind(code - 16);
    return page;
}

// 855 is the arrange page in answer mode.
grafikkObj* makeFriendlies(int32_t code)
{
    auto* page = new gfkFriendlies;
    // Three rows share this builder. The answer code builds the arrange page, gives it the arrange
    // code and then switches it into answer mode. Every other code is passed on as it stands.
    if (code == pageCode::answerFriendly) {
        page->setPageCode(pageCode::arrangeFriendly);
        page->setAnswerMode();
    } else {
        page->setPageCode(code);
    }
    return page;
}

// 107 the players in, 108 the players out.
grafikkObj* makeCompleteTransfers(int32_t code)
{
    auto* page = new gfkLagTrCmpLst;
    // Direction 1 for the players in code, 0 for any other code of the row.
    page->setDirection(code == pageCode::clubPlayersIn ? 1 : 0);
    return page;
}

// 724 is the transfer list in free-transfers mode.
grafikkObj* makeTransferList(int32_t code)
{
    auto* page = new gfkTransferList;
    // Only the free transfers code switches mode; transferList and any code between build the
    // plain list.
    if (code == pageCode::freeTransfers) page->setFreeTransfers();
    return page;
}

// The league's results (403) and fixtures (404).
grafikkObj* makeLeagueFixtures(int32_t code)
{
    // Fixtures mode only for leagueFixtures; every other code of the row, leagueResults included,
    // gets results mode.
    return new gfkLigaFixtures(code == pageCode::leagueFixtures ? gfkLigaFixtures::fixturesMode
                                                                  : gfkLigaFixtures::resultsMode);
}

grafikkObj* makeFinances(int32_t code)
{
    // Any code of the row that is neither of these two builds the overview.
    if (code == pageCode::financeIncomeExpenses) return new gfkFinanceIncExp;
    if (code == pageCode::financeAllocate) return new gfkFinanceAllocate;
    return new gfkFinanceOverview;
}

// The facts of the last reserve match lie below the reserves' tabs.
grafikkObj* makeReservesLastMatch(int32_t)
{
    auto* page = new gfkReservesLastMatch;
    // Nothing is built here: the lambda makes a gfkMatchFacts with its top at 135 each time it is
    // called.
    page->setFactsPage([]() -> grafikkObj* {
        auto* facts = new gfkMatchFacts;
        facts->setTop(135);
        return facts;
    });
    return page;
}

// 751-755: the scout of slot 1-5.
grafikkObj* makeScoutResult(int32_t code)
{
    auto* page = new gfkScoutResult;
    // The slot is the code's distance from scoutOverview, so a code one above it gives slot 1.
    page->setScoutSlot(code - pageCode::scoutOverview);
    return page;
}

// 760-764: the scouts for hire for slot 1-5.
grafikkObj* makeScoutHire(int32_t code)
{
    auto* page = new gfkScoutHire;
    // Plus 1, so scoutHireFirst gives slot 1 and scoutHireFirst + 4 gives slot 5.
    page->setSlot(code - pageCode::scoutHireFirst + 1);
    return page;
}

// 769 hire, 775 release; the router hands over the scout and slot.
grafikkObj* makeStaffAction(int32_t code)
{
    auto* page = new gfkStaffAction;
    // hireScout passes 54, and every other code, here releaseScout, passes 55.
    page->setActionType(code == pageCode::hireScout ? 54 : 55);
    return page;
}

grafikkObj* makeTraining(int32_t code)
{
    // trainingSchedule and any other code of the row not named above build the schedule.
    switch (code) {
    case pageCode::trainingTactic: return new gfkTrainingTactic;
    case pageCode::trainingLog: return new gfkTrainingLog;
    case pageCode::ratingChanges: return new gfkRatingChanges;
    default: return new gfkTrSchedule;
    }
}

// clang-format off
const pageRow table[] = {
    // first                     last                       make                           area           colour   history      own club  canonical
    {pc::searchTeams,            pc::searchManagers,        makeSearch,                    pa::search,     neutral, recorded,    asShown,  0},
    {pc::clubOverview,           pc::clubOverview,          make<gfkOversikt>,             pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubSquad,              pc::clubSquad,             make<gfkSpStall>,              pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubFixtures,           pc::clubFixtures,          make<gfkTermListe>,            pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubStatistics,         pc::clubStatistics,        make<gfkLagStats>,             pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubHistory,            pc::clubHistory,           make<gfkLagHistory>,           pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubTransfers,          pc::clubTransfers,         make<gfkLagTransfers>,         pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubPlayersIn,          pc::clubPlayersOut,        makeCompleteTransfers,         pa::club,       shown,   recorded,    asShown,  0},
    {pc::clubTrophies,           pc::clubTrophies,          make<gfkLagTrophies>,          pa::club,       shown,   recorded,    asShown,  0},
    {pc::news,                   pc::news,                  make<gfkNews>,                 pa::news,       shown,   recorded,    ownFirst, 0},
    {pc::clubOverview + pc::reloadOffset, pc::clubOverview + pc::reloadOffset, make<gfkOversikt>,             pa::club,       shown,   recorded,    asShown,  pc::clubOverview},
    {pc::clubSquad + pc::reloadOffset, pc::clubSquad + pc::reloadOffset, make<gfkSpStall>,              pa::club,       shown,   recorded,    asShown,  pc::clubSquad},
    {pc::clubFixtures + pc::reloadOffset, pc::clubFixtures + pc::reloadOffset, make<gfkTermListe>,            pa::club,       shown,   recorded,    asShown,  pc::clubFixtures},
    {pc::clubStatistics + pc::reloadOffset, pc::clubStatistics + pc::reloadOffset, make<gfkLagStats>,             pa::club,       shown,   recorded,    asShown,  pc::clubStatistics},
    {pc::clubHistory + pc::reloadOffset, pc::clubHistory + pc::reloadOffset, make<gfkLagHistory>,           pa::club,       shown,   recorded,    asShown,  pc::clubHistory},
    {pc::clubTrophies + pc::reloadOffset, pc::clubTrophies + pc::reloadOffset, make<gfkLagTrophies>,          pa::club,       shown,   recorded,    asShown,  pc::clubTrophies},
    {pc::playerRatings,          pc::playerRatings,         makeWithCode<gfkSpView>,       pa::player,     shown,   recorded,    asShown,  0},
    {pc::playerInfo,             pc::playerInfo,            makeWithCode<gfkSpView>,       pa::player,     shown,   recorded,    asShown,  0},
    {pc::purchaseOffer,          pc::freeAgentContract,     makeWithCode<gfkSpActions>,    pa::player,     shown,   recorded,    asShown,  0},
    {pc::auctionListing,         pc::auctionBid,            makeWithCode<gfkSpActions>,    pa::player,     shown,   recorded,    asShown,  0},
    {pc::reportCheating,         pc::reportCheating,        makeWithCode<gfkSpActions>,    pa::player,     neutral, recorded,    asShown,  0},
    {pc::playerCareer,           pc::playerCareer,          makeWithCode<gfkSpCareer>,     pa::player,     shown,   recorded,    asShown,  0},
    {pc::exchangePlayers,        pc::exchangePlayers,       make<gfkExchangePl>,           pa::player,     shown,   recorded,    ownFirst, 0},
    {pc::bidHistory,             pc::bidHistory,            make<gfkBidHistory>,           pa::transfers,  shown,   recorded,    asShown,  0},
    {pc::leagueMain,             pc::leagueMainPage,        make<gfkLigaMainPage>,         pa::league,     neutral, recorded,    asShown,  pc::leagueMainPage},
    {pc::standings,              pc::standings,             make<gfkStandings>,            pa::league,     neutral, recorded,    asShown,  0},
    {pc::leagueResults,          pc::leagueFixtures,        makeLeagueFixtures,            pa::league,     neutral, recorded,    asShown,  0},
    {pc::leagueStatistics,       pc::leagueStatistics,      make<gfkLigaStats>,            pa::league,     neutral, recorded,    asShown,  0},
    {pc::leagueHistory,          pc::leagueHistory,         make<gfkLigaHistory>,          pa::league,     neutral, recorded,    asShown,  0},
    {pc::leaguePrizeMoney,       pc::leaguePrizeMoney,      make<gfkLeagueFinance>,        pa::league,     neutral, recorded,    asShown,  0},
    {pc::leagueStatListFirst,    pc::leagueStatListLast,    makeWithCode<gfkLigaStatList>, pa::league,     neutral, recorded,    asShown,  0},
    {pc::myFriendlies,           pc::myFriendlies,          makeFriendlies,                pa::friendlies, neutral, recorded,    ownFirst, 0},
    {pc::friendlyResults,        pc::findFriendlyOpponent,  makeFriendlies,                pa::friendlies, neutral, recorded,    asShown,  0},
    {pc::answerFriendly,         pc::answerFriendly,        makeFriendlies,                pa::friendlies, neutral, recorded,    asShown,  0},
    {pc::teamSelection,          pc::teamSelection,         make<gfkTeamSelection>,        pa::selection, shown, recorded, ownFirst, 0},
    {pc::teamTactics,            pc::substitutions,         makeWithCode<gfkTaktikk>,      pa::selection,  shown,   recorded,    ownFirst, 0},
    {pc::compareTeams,           pc::compareTeams,          make<gfkCompareTeams>,         pa::selection, shown, recorded,  ownFirst, 0},
    {pc::upcomingGames,          pc::upcomingGames,         make<gfkNesteKamper>,          pa::selection, shown, recorded,   ownFirst, 0},
    {pc::matchFacts,             pc::matchFacts,            make<gfkMatchFacts>,           pa::viewer,     neutral, recorded,    asShown,  0},
    {pc::managerProfile,         pc::managerProfile,        make<gfkManager>,              pa::club,       shown,   recorded,    asShown,  0},
    {pc::reservesPlayerStats,    pc::reservesPlayerStats,   make<gfkReservesPlStats>,      pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::reservesFixtures,       pc::reservesFixtures,      make<gfkReservesFixtures>,     pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::reservesStandings,      pc::reservesStandings,     make<gfkReservesStandings>,    pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::reservesLastMatch,      pc::reservesLastMatch,     makeReservesLastMatch,         pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::transferOverview,       pc::transferOverview,      make<gfkTransfersOverview>,    pa::transfers,  shown,   recorded,    ownFirst, 0},
    {pc::bidsMade,               pc::bidsReceived,          makeWithCode<gfkFutureTransf>, pa::transfers,  shown,   recorded,    ownFirst, 0},
    {pc::playerAuction,          pc::playerAuction,         make<gfkTransfersAuction>,     pa::transfers,  shown,   recorded,    asShown,  0},
    {pc::freeTransfers,          pc::transferList,          makeTransferList,              pa::transfers,  shown,   recorded,    asShown,  0},
    {pc::playerListFirst,        pc::playerListLast,        makeWithCode<gfkPlayerList>,   pa::transfers,  shown,   recorded,    ownFirst, 0},
    {pc::scoutOverview,          pc::scoutOverview,         make<gfkScoutOverview>,        pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::scoutResultsFirst,      pc::scoutResultsLast,      makeScoutResult,               pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::scoutHireFirst,         pc::scoutHireLast,         makeScoutHire,                 pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::hireScout,              pc::hireScout,             makeStaffAction,               pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::releaseScout,           pc::releaseScout,          makeStaffAction,               pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::youthAcademy,           pc::youthAcademy,          make<gfkYouthAcademy>,         pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::trainingSchedule,       pc::ratingChanges,         makeTraining,                  pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::financeOverview,        pc::financeAllocate,       makeFinances,                  pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::sponsorOffers,          pc::sponsorOffers,         make<gfkSponsorOffers>,        pa::squad,      shown,   recorded,    ownFirst, 0},
    {pc::latestTransfers,        pc::latestTransfers,       make<gfkLatestTransfers>,      pa::transfers,  neutral, recorded,    asShown,  0},
    {pc::playerTracker,          pc::playerTracker,         make<gfkPlTracker>,            pa::transfers,  neutral, recorded,    ownFirst, 0},
    {pc::viewerOverview,         pc::viewerFormations,      makeViewerTab,                 pa::viewer,     shown,   notRecorded, asShown,  0},
    {pc::viewerPlayer,           pc::viewerPlayer,          make<gfkMatchViewPlayer>,      pa::viewer,     shown,   notRecorded, asShown,  0},
    {pc::viewerOverviewAfterReplay, pc::viewerOverviewAfterReplay, makeViewerTab,                 pa::viewer, shown, notRecorded, asShown, pc::viewerOverview},
    {pc::viewerWelcome,          pc::viewerWelcome,         make<gfkMatchViewMain>,        pa::viewer,     shown,   recorded,    asShown,  0},
    {pc::submit,                 pc::submit,                makeSubmitUpdate,              pa::shell, neutral, recorded, asShown,  0},
    {pc::update,                 pc::update,                makeSubmitUpdate,              pa::shell, neutral, recorded, asShown,  0},
    {pc::home,                   pc::home,                  make<gfkStartPage>,            pa::shell,      own,     recorded,    ownFirst, 0},
};
// clang-format on

}  // namespace

// A linear scan in table order: the first row whose inclusive range holds the code wins, so row
// order decides wherever ranges overlap. Unlisted codes give null. For example, clubPlayersOut
// lies in the clubPlayersIn row and gets makeCompleteTransfers.
const pageRow* findPageRow(int32_t code)
{
    for (const pageRow& row : table)
        if (code >= row.first && code <= row.last) return &row;
    return nullptr;
}

// A canonical of 0 means the code stands for itself. The reload rows carry their base code, so
// clubSquad + reloadOffset maps to clubSquad. viewerOverviewAfterReplay maps to viewerOverview,
// and every code of the leagueMain row maps to leagueMainPage.
int32_t canonicalCode(const pageRow& row, int32_t code) { return row.canonical ? row.canonical : code; }

// Codes without a row take the shown club's colour.
frameColour frameColourOf(int32_t code)
{
    const pageRow* row = findPageRow(code);
    return row ? row->colour : frameColour::shownClub;
}

namespace {

// A replacement builder for an inclusive code range; replacePageFactory matches entries by exact
// first and last.
struct replacedFactory {
    int32_t first, last;
    pageFactory make;
};
// Empty until replacePageFactory is called, and searched in the order its entries were added.
std::vector<replacedFactory> replaced;

}  // namespace

namespace {

// The replacement list is searched by code alone, before the row is consulted. A replacement
// covering the code therefore wins whatever row the caller passes, and the row's make is only the
// fallback.
pageFactory factoryOf(const pageRow& row, int32_t code)
{
    for (const replacedFactory& r : replaced)
        if (code >= r.first && code <= r.last) return r.make;
    return row.make;
}

}  // namespace

// A null can only come from the row's own make, since replacePageFactory never stores a null
// builder.
bool isPageBuilt(const pageRow& row, int32_t code) { return factoryOf(row, code) != nullptr; }

// Null when no builder applies; otherwise the caller owns the page the builder returns.
grafikkObj* makePage(const pageRow& row, int32_t code)
{
    const pageFactory make = factoryOf(row, code);
    return make ? make(code) : nullptr;
}

// Any earlier replacement with exactly this range is dropped first, so repeating a range replaces
// it rather than stacking. A null make only drops it: replacing 700 to 700 with f and then with
// null leaves the table's builder for 700. Ranges that merely overlap are all kept, and the
// earlier one wins in factoryOf.
void replacePageFactory(int32_t first, int32_t last, pageFactory make)
{
    replaced.erase(std::remove_if(replaced.begin(), replaced.end(),
                                  [&](const replacedFactory& r) { return r.first == first && r.last == last; }),
                   replaced.end());
    if (make) replaced.push_back({first, last, make});
}

const pageRow* pageRows(std::size_t& count)
{
    // The number of table rows; replacements are not reflected in it.
    count = sizeof table / sizeof table[0];
    return table;
}
