#pragma once
// The game-state store: everything the client holds of one logged-in game. The records read from
// the game folder, what the pages show, the line-up tables and the turn sheet of the week, the
// manager's pending and received actions, the page history and the action-sync fields. One store
// at a time; the pages are bound to it and read and change its members directly.
//
// minne.cpp: construction, loading and what the pages show; pendingActions.cpp: the action lists,
// their look-ups and the pending-actions file "QVACTM.RFC"; lineupTables.cpp: the line-up tables
// and the turn sheet of the week.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "model/navHistory.h"
#include "model/recordReader.h"
#include "store/actionSync.h"
#include "store/owned.h"
#include "store/pageCodes.h"

class dataFil;
class fixtures;
class friendlies;
class gameInfo;
class kampOppsett;
class lag;
class lsSpiller;
class manager;
class match;
class matchPlayer;
class matchReport;
class navHistory;
class news;
class newsReader;
class plTracker;
class qvAction;
class qvScoutAssignment;
class qvPlTrackerChange;
class reserveLeague;
class reserves;
class rfc_liste;
class spiller;
class staff;
class teamDetails;
class teamTactics;
class termListe;
class trainingSchedule;
class transfers;
class turnering;
class turnSheet;

// The releases of the record chains the store owns.
void releasePlayers(spiller* head);
void releaseTournaments(turnering* head);
void releaseClubs(lag* head);
void releaseScorerRows(lsSpiller* head);
void releaseListEntries(rfc_liste* head);
void releaseSchedule(kampOppsett* head);
void releaseStaff(staff* head);
void releaseRecord(::reserves* record);
void releaseRecord(::reserveLeague* record);
void releaseRecord(termListe* record);
void releaseRecord(lag* record);
void releaseRecord(::turnSheet* record);
void releaseRecord(spiller* record);
void releaseRecord(manager* record);
void releaseRecord(::newsReader* record);
void releaseRecord(::teamDetails* record);
void releaseRecord(dataFil* record);
void releaseRecord(::friendlies* record);
void releaseRecord(plTracker* record);
void releaseRecord(::gameInfo* record);

// Everything a load reads: the records of the game, freed in this order when the store loads
// another game or goes. Adding a record is one line here.
struct loadedGame {
    owned<::reserves, releaseRecord> reserves;  // built on first use
    owned<::reserveLeague, releaseRecord> reserveLeague;
    owned<termListe, releaseRecord> reserveFixtures;
    owned<spiller, releasePlayers> ownPlayers;
    owned<termListe, releaseRecord> ownFixtures;
    owned<lag, releaseRecord> ownClub;
    owned<::turnSheet, releaseRecord> turnSheet;  // never frees turnSheetActions
    owned<spiller, releaseRecord> shownPlayer;
    owned<manager, releaseRecord> shownManager;
    owned<::newsReader, releaseRecord> newsReader;
    owned<::teamDetails, releaseRecord> teamDetails;
    owned<dataFil, releaseRecord> dataFile;
    owned<turnering, releaseTournaments> competitions;
    owned<lag, releaseClubs> clubs;
    owned<kampOppsett, releaseSchedule> schedule;
    owned<::friendlies, releaseRecord> friendlies;
    owned<::staff, releaseStaff> staff;
    owned<lsSpiller, releaseScorerRows> topScorers;
    owned<lsSpiller, releaseScorerRows> mostAppearances;
    owned<lsSpiller, releaseScorerRows> bestRated;
    owned<plTracker, releaseRecord> tracker;
    owned<rfc_liste, releaseListEntries> restrictedClubs;  // number 1 the club id
    owned<::gameInfo, releaseRecord> gameInfo;
};

class minne : public loadedGame {
public:
    static constexpr int32_t historySize = 20;
    static constexpr int32_t lineupSlots = 16;
    static constexpr int32_t substituteRows = 5;
    // Part kinds of the game info inflated at every load: players, clubs, game data, league fixtures.
    static constexpr int32_t inflatedParts = 4;

    minne();
    ~minne();
    minne(const minne&) = delete;
    minne& operator=(const minne&) = delete;

    // Life -------------------------------------------------------------------------------------
    void setLogin(const std::string& user, const std::string& pass, int32_t game);
    // The program's own version text (the build setting that stands in for the version resource).
    void setVersionText();
    void copyVersionText(const std::string& text);
    // Reads the game of the club from its folder (ending with the separator), replacing whatever
    // an earlier load held. Files that cannot be read give empty lists; always true.
    bool loadGame(int32_t clubId, const std::string& folder);

    // What the pages show: each returns the page code that shows the result -------------------
    int32_t showClub(int32_t clubId);
    int32_t showClubReload(int32_t clubId);
    int32_t showPlayer(int32_t playerId);
    int32_t showManager(int32_t managerId);
    int32_t showLeague(int32_t area, int32_t division);
    int32_t showCompetition(int32_t id);
    int32_t showMatchFacts(int32_t matchNumber, bool friendly, bool reserve);
    void closeMatchReport();
    void setShownClub(lag* club, bool initial);

    // Lists and look-ups -------------------------------------------------------------------------
    spiller* findOwnPlayer(int32_t id) const;
    int32_t getPlayerIndex(int32_t id) const;
    // The players of the players file whose ids stand in the list (number 1 of each entry), each
    // with the entry's action attached, in file order; with freeAgentsOnly every player without a
    // club instead. The caller frees the result with freePlayers; the id list is left as it was.
    spiller* loadPlayers(const rfc_liste* idList, bool freeAgentsOnly) const;
    void freePlayers(spiller* list) const;
    void fillPlayerClubNames(spiller* list) const;
    void sortShownPlayers(int32_t key);
    void sortOwnPlayers(int32_t key);
    void syncOwnPlayers(int32_t clubId);
    int32_t countLoanedPlayers();
    fixtures* getUpcomingFixture(int32_t n) const;
    void applyTransferListings(spiller* list) const;
    void selectNewsItem(int32_t n);
    int32_t updateUnreadNewsCount();
    bool saveNewsFlags() const;
    void sortLastRoundTransfers(int32_t key);
    ::reserves* getReserves();
    ::reserveLeague* getReserveLeague();
    termListe* getReserveFixtures();
    void attachPlayerDetails(spiller* list) const;
    std::string getTeamFilePath() const;
    std::string getPlayerFilePath() const;
    int32_t getCurrentDay() const;
    // The club colour index of a page's frame; neutral in login and viewer mode.
    int32_t frameColourIndex(frameColour colour, bool neutral) const;
    // The shown club's kit colour, each component 0-1; white when no club is shown.
    void getShownKitColour(float rgb[3]) const;

    // Pending actions (pendingActions.cpp) -------------------------------------------------------
    bool readPendingActions();
    bool writePendingActions() const;
    // Takes the action over. It is queued (true) unless it conflicts with an action of the list
    // that the server already knows; a refused action is deleted here (false).
    bool addAction(qvAction* action, bool intoTurnSheet);
    bool actionsConflict(const qvAction* newAction, const qvAction* existing) const;
    void recountPendingActions(qvAction* seen);
    void updateLastKnownAction();
    void clearServerActions();
    qvAction* findTurnSheetAction(int32_t type, int32_t slot, int32_t scoutId) const;
    qvAction* findYouthPlayerAction(bool release, bool promote, int32_t youthPlayerId) const;
    qvPlTrackerChange* findPlTrackerChange() const;
    qvAction* findServerAction(int32_t type, int32_t stamp, int32_t id) const;
    qvAction* findAction(int32_t stamp, int32_t id) const;
    qvAction* findAuctionAction(int32_t stamp, int32_t id) const;
    qvAction* findResponse(int32_t type, int32_t id, int32_t stamp) const;
    qvAction* findUploadAction(int32_t type, int32_t playerId) const;
    qvAction* findNegotiationStep(int32_t stamp, int32_t id, int32_t round, int32_t type) const;
    void setPlayerTracked(int32_t playerId, bool add);
    bool isFriendlyDateFree(int32_t week, int32_t season) const;
    bool hasFacilityChange(int32_t facility, bool upgrade) const;
    int32_t getFacilityChangeDuration(int32_t facility, int32_t level, bool upgrade) const;
    int32_t sumFacilityUpgradeCosts();
    const qvScoutAssignment* getScoutAssignmentText(int32_t slot) const;
    // Kind 1 the fees of the own club's offers per player (the late-bid fee of a bid as number 3),
    // 2 the highest offer received per own player, 3 the signing-on fees offered per player; the
    // caller frees the list. Any other kind, or recompute clear, gives none.
    rfc_liste* computeCommitments(bool recompute, int32_t kind);
    void updateCommitments();
    // Thousands of euro.
    int32_t getAvailableFunds() const;
    // State 1-7 of the negotiation the approach (to buy or loan) opened; returns its latest step.
    qvAction* getApproachState(qvAction* approach, int32_t& state, bool& open, bool checkAge,
                               int32_t maximumRound) const;
    // Entries: number 1 the type, number 2 the acting club, the action on the table, flag 1 sent.
    rfc_liste* listPlayerActions(bool allClubs, int32_t playerId, bool withExchanges);
    void refreshPlayerActionState();

    // Line-up tables and the turn sheet of the week (lineupTables.cpp) --------------------------
    void buildLineupTables();
    void freeLineupTables();
    void resetLineupTables();
    void setLineupFormation(int32_t formation, int32_t row);
    int32_t findLineupSlot(int32_t playerId) const;
    void removeFromLineup(int32_t playerId);
    bool isLineupComplete(int32_t row) const;
    teamTactics* getTactics(int32_t row) const;
    teamTactics* getSelectedTactics() const;
    trainingSchedule* getTrainingSchedule() const;
    void setSheetMatchKeys(int32_t row);
    void readSheetLineups(::turnSheet* sheet, int32_t row);
    void readSheetSubstitutions(::turnSheet* sheet, int32_t row, bool copyFromPrevious);
    void writeSheetLineups(::turnSheet* sheet, int32_t row) const;
    void writeSheetSubstitutions(::turnSheet* sheet, int32_t row) const;
    bool saveTurnSheet();
    bool markTurnSheetSubmitted();

    // Login and game ---------------------------------------------------------------------------
    std::string userName;       // empty: not logged in
    std::string password;
    int32_t gameNumber = 0;
    std::string managerName;
    std::string versionText;    // at most 24 characters
    std::string deadlineText;
    // Bit k set when compressed part k was there but could not be inflated at the last load.
    int32_t failedInflations = 0;

    // Records of the game ------------------------------------------------------------------------
    turnering* ownLeague = nullptr;            // borrowed from competitions
    std::string ownClubNameUpper;
    std::string leagueNameUpper;
    transfers* lastRoundTransfers = nullptr;   // borrowed from dataFile

    // What the pages show ----------------------------------------------------------------------
    lag* shownClub = nullptr;          // ownClub itself when the own club is shown
    spiller* shownPlayers = nullptr;   // ownPlayers when the own club is shown
    int32_t shownPlayerCount = 0;
    int32_t ownPlayerCount = 0;
    termListe* shownFixtures = nullptr;
    std::string shownLeagueName;
    int32_t lastResults[5] = {-1, -1, -1, -1, -1};   // 1 win, 2 draw, 3 loss, -1 none; oldest first
    int32_t wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    turnering* currentCompetition = nullptr;   // borrowed
    match* currentMatch = nullptr;
    // Counts the loads of currentMatch: a page that borrows it sees that it was replaced.
    uint32_t currentMatchLoads = 0;
    matchReport* matchReplay = nullptr;

    // Selections the pages hand to each other
    int32_t selectedSheet = -1;        // the line-up row the selection pages work on
    int32_t selectedMatch = -1;        // the match of the week chosen on the upcoming-games page
    int32_t selectedActionId = 0;      // the action a page hands to a dialog; stamp 0 an own unsent one
    int32_t selectedActionStamp = 0;
    int32_t reportedFromClubId = 0;    // the transfer handed to the cheating report
    int32_t reportedToClubId = 0;
    int32_t viewerMatchIndex = 0;      // 1-based match of last week the viewer shows
    matchPlayer* viewerPlayer = nullptr;   // borrowed from the replay
    int32_t viewerReturnPage = 0;

    // The page built last and the page history
    int32_t pageCode = 0;
    navHistory history[historySize];
    int32_t historyIndex = -1;
    int32_t historyTop = -1;

    news* currentNews = nullptr;       // borrowed from newsReader
    int32_t currentNewsIndex = 0;
    int32_t unreadNews = 0;
    int32_t loanedCount = -1;

    // Line-up tables of the week: row r is the own club's r-th match of the week ----------------
    using slotRow = std::array<int32_t, lineupSlots>;
    using substituteRow = std::array<int32_t, substituteRows>;
    int32_t sheetCount = 0;
    std::vector<slotRow> lineupIds;        // player id in slot 1-16 (index 0-15); 0 empty
    std::vector<slotRow> lineupPositions;  // position code of each slot
    std::vector<slotRow> lineupNumbers;    // player id holding order number 1-16
    std::vector<substituteRow> subReplaced;   // slot index 0-10 of the player going off; 99 none
    std::vector<substituteRow> subMinute;     // 0 or below: none
    std::vector<substituteRow> subCondition;  // condition kind 0-5

    // Actions ---------------------------------------------------------------------------------------
    qvAction* turnSheetActions = nullptr;
    qvAction* uploadActions = nullptr;
    qvAction* generalActions = nullptr;
    qvAction* auctionActions = nullptr;    // listings, bids, results, auction-ending notices
    qvAction* listingActions = nullptr;    // setTransferStatus
    int32_t nextActionNumber = 1;
    int32_t pendingCount = 0;
    int32_t pendingFriendlyCount = 0;
    // Commitments, thousands of euro where they are money.
    int32_t committedFees = 0;
    int32_t committedSigningFees = 0;
    int32_t expectedIncome = 0;
    int32_t offerCount = 0;
    int32_t offeredPlayerCount = 0;
    int32_t loanApproachCount = 0;
    int32_t facilityCosts = 0;
    int32_t openAuctionCount = 0;
    // The shown player's pending business.
    int32_t playerActionType = 0;
    bool playerActionSent = false;
    int32_t playerActionId = 0;
    int32_t playerActionStamp = 0;
    bool contractOfferPending = false;
    bool contractOfferSent = false;
    bool playerTracked = false;
    // What "QVACTM.RFC" gave at the last read.
    loadReport pendingActionsReport;

    // Action sync (actionSync.cpp) -------------------------------------------------------------
    // Only the main thread touches the plain members; what the worker writes is atomic or guarded.
    int32_t lastActionId = 0;
    int32_t lastActionStamp = 0;
    int64_t syncStartedAt = -1;        // millisecond clock of the last worker start, -1 never
    int32_t syncInterval = 190000;     // milliseconds
    // Cleared by the sync worker as its last write; the main thread merges what the worker
    // received only after it sees the flag clear.
    std::atomic<bool> syncBusy{false};
    std::atomic<int32_t> syncResult{0};
    std::atomic<int32_t> serverChecksum{0};
    std::atomic<int32_t> serverTimeOffset{0};   // seconds, local minus server
    std::atomic<int32_t> syncSkipped{0};        // action texts stepped over in the last run
    int32_t syncState = 1;
    bool syncEnabled = true;
    int32_t syncCount = 0;
    actionInbox receivedActions;       // downloaded by the sync, not yet sorted

    // Runs the parameters' sync on a thread of the store's own (the scheduler has set the busy
    // flag); the store waits for it before it goes.
    void startSyncWorker(updParameters* parameters);
    // Waits until a running worker has finished.
    void waitForSync();
    // Stops a running worker at once (its connection is shut down) and waits for it.
    void stopSync();
    bool isSyncRunning() const { return syncBusy.load(); }

    // Keeps what is not yet on the server for the next start: stops the sync, merges what it
    // brought, and writes the pending actions, the actions waiting for upload and the turn sheet.
    // Leaving a game and shutting down call it before the store goes.
    void saveUnsentWork();
    bool readUploadActions();
    bool writeUploadActions() const;

private:
    void releaseGame();
    std::thread syncWorker;
    syncStopper syncStop;
    void releaseShownClub();
    void computeForm();
    void buildRankings();
    void readShownPlayer(int32_t playerId);
    // The squad of the shown player's club, read with him for the shown club it becomes.
    spiller* squadReadAhead = nullptr;
    int32_t squadReadAheadClub = 0;
    // The negotiation step whose terms are on the table for a latest step (commitments and the
    // player's action list).
    qvAction* stepOnTable(qvAction* approach, qvAction* latest) const;
    int32_t rowCheck(int32_t row) const { return row >= 0 && row < sheetCount ? row : -1; }
};

// The first club with that id in the clubs file at path, or null; the caller owns it.
lag* readClubRecord(const std::string& path, int32_t clubId);
// The page that edits an action of the type: approachToBuy and its answer -> 301; approachToLoan and
// its answer -> 302; offerFreePlayerContract -> 306; putUpForAuction -> 320; auctionBid -> 321;
// else 0.
int32_t getActionPageCode(int32_t type);
// a when there is one and b does not sort before it, else b.
qvAction* newerAction(qvAction* a, qvAction* b);
rfc_liste* newActionListEntry(int32_t type, int32_t clubId, qvAction* action, bool sent);
