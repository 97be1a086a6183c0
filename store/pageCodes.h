#pragma once
// Page codes: what a press, a key or a store operation answers to say which page comes next. A
// code names a page, or a step of the program (log in, leave the game, go back). The router turns
// them into pages; its page table says which page each code builds.
#include <cstdint>

namespace pageCode {

constexpr int32_t noChange = -99;

// ---- Steps of the program -----------------------------------------------------------------
constexpr int32_t logIn = 1;  // log in with the chosen game; in the match viewer: leave it for home
constexpr int32_t backAndDrop = 97;  // back, dropping the entries after it
constexpr int32_t back = 98;
constexpr int32_t forward = 99;
constexpr int32_t signUp = 970;
constexpr int32_t loginPage = 971;
constexpr int32_t loginAfterSignUp = 972;
constexpr int32_t logInAgain = 973;
constexpr int32_t leaveAndLogInAgain = 974;
constexpr int32_t leaveGame = 998;

// ---- Search ---------------------------------------------------------------------------------
constexpr int32_t searchTeams = 17;
constexpr int32_t searchPlayers = 18;
constexpr int32_t searchManagers = 19;

// ---- Club pages -----------------------------------------------------------------------------
constexpr int32_t clubOverview = 101;
constexpr int32_t clubSquad = 102;
constexpr int32_t clubFixtures = 103;
constexpr int32_t clubStatistics = 104;
constexpr int32_t clubHistory = 105;
constexpr int32_t clubTransfers = 106;
constexpr int32_t clubPlayersIn = 107;
constexpr int32_t clubPlayersOut = 108;
constexpr int32_t clubTrophies = 109;
// The same page built again although it is the current one (after the shown club changed).
constexpr int32_t reloadOffset = 90;
constexpr int32_t clubOverviewReload = clubOverview + reloadOffset;
constexpr int32_t news = 120;

// ---- Player pages and player action dialogs -------------------------------------------------
constexpr int32_t playerRatings = 300;
constexpr int32_t purchaseOffer = 301;
constexpr int32_t loanOffer = 302;
constexpr int32_t transferStatus = 303;
constexpr int32_t releasePlayer = 304;
constexpr int32_t newContract = 305;
constexpr int32_t freeAgentContract = 306;
constexpr int32_t trackerToggle = 307;  // answered by the player pages themselves
constexpr int32_t playerInfo = 308;
constexpr int32_t playerCareer = 309;
constexpr int32_t exchangePlayers = 310;
constexpr int32_t auctionListing = 320;
constexpr int32_t auctionBid = 321;
constexpr int32_t bidHistory = 322;
constexpr int32_t reportCheating = 801;

// ---- League area and friendlies -------------------------------------------------------------
constexpr int32_t leagueMain = 400;
constexpr int32_t leagueMainPage = 401;
constexpr int32_t standings = 402;
constexpr int32_t leagueResults = 403;
constexpr int32_t leagueFixtures = 404;
constexpr int32_t leagueStatistics = 405;
constexpr int32_t leagueHistory = 406;
constexpr int32_t leaguePrizeMoney = 407;
constexpr int32_t leagueStatListFirst = 420;  // 420-424: the complete statistics lists
constexpr int32_t leagueStatListLast = 424;
constexpr int32_t leagueAliasFirst = 490;  // 490-499 stand for 400-409
constexpr int32_t leagueAliasLast = 499;
constexpr int32_t myFriendlies = 450;
constexpr int32_t friendlyResults = 451;
constexpr int32_t friendlyFixtures = 452;
constexpr int32_t arrangeFriendly = 453;
constexpr int32_t findFriendlyOpponent = 454;
constexpr int32_t answerFriendly = 855;

// ---- Team selection area --------------------------------------------------------------------
constexpr int32_t teamSelection = 501;
constexpr int32_t teamTactics = 502;
constexpr int32_t substitutions = 503;
constexpr int32_t compareTeams = 504;
constexpr int32_t upcomingGames = 505;

// ---- Squad management -----------------------------------------------------------------------
constexpr int32_t matchFacts = 700;
constexpr int32_t reservesPlayerStats = 710;
constexpr int32_t reservesFixtures = 711;
constexpr int32_t reservesStandings = 712;
constexpr int32_t reservesLastMatch = 713;
constexpr int32_t scoutOverview = 750;
constexpr int32_t scoutResultsFirst = 751;  // 751-755: the results of scout slot 1-5
constexpr int32_t scoutResultsLast = 755;
constexpr int32_t scoutHireFirst = 760;  // 760-764: the hiring list for scout slot 1-5
constexpr int32_t scoutHireLast = 764;
constexpr int32_t hireScout = 769;
constexpr int32_t youthAcademy = 770;
constexpr int32_t releaseScout = 775;
constexpr int32_t managerProfile = 780;
constexpr int32_t trainingSchedule = 785;
constexpr int32_t trainingTactic = 786;
constexpr int32_t trainingLog = 787;
constexpr int32_t ratingChanges = 788;
constexpr int32_t financeOverview = 790;
constexpr int32_t financeIncomeExpenses = 791;
constexpr int32_t financeAllocate = 792;
constexpr int32_t sponsorOffers = 795;

// ---- Transfer market ------------------------------------------------------------------------
constexpr int32_t transferOverview = 720;
constexpr int32_t bidsMade = 721;
constexpr int32_t bidsReceived = 722;
constexpr int32_t playerAuction = 723;
constexpr int32_t freeTransfers = 724;
constexpr int32_t transferList = 725;
constexpr int32_t playerListFirst = 730;  // 730-739: the transfer summary lists
constexpr int32_t playerListLast = 739;
constexpr int32_t latestTransfers = 800;
constexpr int32_t playerTracker = 870;

// ---- Match viewer ---------------------------------------------------------------------------
constexpr int32_t viewerOverview = 900;
constexpr int32_t viewerHomeStats = 901;
constexpr int32_t viewerAwayStats = 902;
constexpr int32_t viewerReport = 903;
constexpr int32_t viewerScores = 904;
constexpr int32_t viewerFormations = 905;
constexpr int32_t viewerPlayer = 908;
constexpr int32_t viewerOverviewAfterReplay = 909;  // the overview, closing the open replay first
constexpr int32_t viewerWelcome = 915;

// ---- Shell pages ----------------------------------------------------------------------------
constexpr int32_t submit = 950;
constexpr int32_t update = 951;
constexpr int32_t home = 1000;

}  // namespace pageCode

// The colour index of pages that belong to no club.
constexpr int32_t neutralColourIndex = 9;

// The club colour a page's frame is drawn in.
enum class frameColour {
    shownClub,  // the club the store shows
    ownClub,    // the manager's club, whichever club is shown
    neutral,    // colour index 9: pages of no club
};
