// The game-state store: construction, loading and release, what the pages show, and the lists
// and look-ups of the game's records.
//
// Sections: life | loading | shown club, form and rankings | show operations | players, news,
// transfers and reserves | free helpers
#include "store/minne.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>
#include <utility>

#include "store/IDfil.h"
#include "match/match.h"
#include "match/matchReport.h"
#include "model/navHistory.h"
#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/inflateFile.h"
#include "model/kampOppsett.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/manager.h"
#include "model/news.h"
#include "model/plTracker.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/termListe.h"
#include "model/turnSheet.h"
#include "model/turnering.h"

namespace {

const std::size_t versionTextLimit = 24;
// Competition code of the European cups and the cup format of the one the league pages open.
const int32_t europeanArea = 2009;
const int32_t europeanCupFormat = 4;
// Sort keys of the shown squad and of the last round's transfers as the pages first show them.
const int32_t shownSquadSortKey = 101;
const int32_t lastRoundTransfersSortKey = 4;

// Copies the text and upper-cases it byte by byte; each char goes through unsigned char because
// std::toupper is undefined for negative values other than EOF. setShownClub uses it for the own
// club's name and the league's short name.
std::string upperCaseCopy(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Tests only that the file can be opened for binary reading and closes it at once; loadGame uses
// it to skip a part that has no packed file.
bool fileOpens(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- life

minne::minne() = default;

minne::~minne() { releaseGame(); }  // releaseGame stops the sync worker first

// Only stores the three values; releaseGame leaves them as they are, so they outlive every load.
void minne::setLogin(const std::string& user, const std::string& pass, int32_t game)
{
    userName = user;
    password = pass;
    gameNumber = game;
}

void minne::setVersionText()
{
    std::string text;
    getProgramVersionText(text, false);
    copyVersionText(text);
}

void minne::copyVersionText(const std::string& text)
{
    // substr keeps at most versionTextLimit characters: a 30-character text keeps its first 24,
    // and a shorter text is kept whole.
    versionText = text.substr(0, versionTextLimit);
}

// Frees the shown lists only when a foreign club is shown, since the own club's record and lists
// belong to ownClub, ownPlayers and ownFixtures. All three pointers are cleared in every case, so
// none is left pointing at a freed foreign list or aliasing an own list.
void minne::releaseShownClub()
{
    if (shownClub && shownClub != ownClub) {
        freePlayerList(shownPlayers, false);
        delete shownFixtures;
        delete shownClub;
    }
    shownClub = nullptr;
    shownPlayers = nullptr;
    shownFixtures = nullptr;
}

// Everything a load reads; the login, the version text, the history and the sync fields stay.
void minne::releaseGame()
{
    // The worker writes into the store: it must be gone before the lists are.
    stopSync();
    // The received actions are taken and freed only after stopSync, so nothing can add to them
    // meanwhile.
    freeActions(receivedActions.takeAll());
    closeMatchReport();
    // Runs while ownClub still holds its record, so releaseShownClub can tell a foreign shown club
    // from the own one before the base reset below clears ownClub.
    releaseShownClub();
    freeLineupTables();
    // Frees each of the five action chains and clears its head, so a later free or read finds an
    // empty list.
    for (qvAction** list : {&turnSheetActions, &uploadActions, &generalActions, &auctionActions, &listingActions}) {
        freeActions(*list);
        *list = nullptr;
    }
    delete currentMatch;
    currentMatch = nullptr;
    // The count rises whenever currentMatch is deleted or replaced, here and in showMatchFacts, so
    // a count read before no longer equals it afterwards.
    ++currentMatchLoads;
    // These pointers point into lists held elsewhere (the news reader, the data file, the
    // competitions), so they are cleared before those lists are released.
    currentNews = nullptr;
    lastRoundTransfers = nullptr;
    ownLeague = nullptr;
    currentCompetition = nullptr;
    // Assigns a default loadedGame to the base part of this object, resetting every member that
    // base declares.
    static_cast<loadedGame&>(*this) = loadedGame();
    // -1 marks the loaned count as not yet counted; countLoanedPlayers counts again on its next
    // call.
    loanedCount = -1;
}

// Release functions named as the second template argument of owned, as releaseScorerRows is for
// the rankings. The list forms free a whole chain through the model's free functions; the record
// forms delete a single object.
void releasePlayers(spiller* head) { freePlayerList(head, false); }
void releaseTournaments(turnering* head) { freeTournamentList(head); }
void releaseClubs(lag* head) { freeClubList(head); }
void releaseScorerRows(lsSpiller* head) { freeScorerRows(head); }
void releaseListEntries(rfc_liste* head) { freeRfcListe(head); }
void releaseSchedule(kampOppsett* head) { freeList(head); }
void releaseStaff(staff* head) { freeList(head); }
void releaseRecord(::reserves* record) { delete record; }
void releaseRecord(::reserveLeague* record) { delete record; }
void releaseRecord(termListe* record) { delete record; }
void releaseRecord(lag* record) { delete record; }
void releaseRecord(::turnSheet* record) { delete record; }
void releaseRecord(spiller* record) { delete record; }
void releaseRecord(manager* record) { delete record; }
void releaseRecord(::newsReader* record) { delete record; }
void releaseRecord(::teamDetails* record) { delete record; }
void releaseRecord(dataFil* record) { delete record; }
void releaseRecord(::friendlies* record) { delete record; }
void releaseRecord(plTracker* record) { delete record; }
void releaseRecord(::gameInfo* record) { delete record; }

// ---------------------------------------------------------------- loading

bool minne::loadGame(int32_t clubId, const std::string& folder)
{
    // Releasing first makes a second load start from an empty store with the sync worker stopped.
    releaseGame();
    gameInfo.reset(new ::gameInfo);
    gameInfo->setFolder(folder, true);
    gameInfo->load();

    // A part whose ".ZM" is missing keeps its plain file; a failed inflation keeps the old plain
    // file too (the inflater replaces it only when the whole stream inflated) and is recorded.
    failedInflations = 0;
    // One inflater serves every part; clearInflateFileState readies it before the first file.
    std::unique_ptr<inflateState> inflater(new inflateState);
    clearInflateFileState(inflater.get());
    // Kinds start at 1, so bit 0 of failedInflations is never set; a failed kind 3 sets bit 3,
    // value 8.
    for (int32_t kind = 1; kind <= inflatedParts; ++kind) {
        const std::string packed = gameInfo->getPackedFilePath(kind);
        if (!fileOpens(packed)) continue;
        if (inflateFile(inflater.get(), packed, gameInfo->getPlainFilePath(kind)) != inflateOk)
            failedInflations |= 1 << kind;
    }

    IDfil identity;
    // Only a readable identity file sets managerName; otherwise it keeps what it held.
    if (identity.read(folder)) managerName = identity.getManagerName();
    deadlineText = gameInfo->getDeadlineText();

    competitions.reset(readTournamentList(gameInfo->getLeagueFilePath()));
    clubs.reset(readClubList(gameInfo->getClubFilePath()));
    schedule.reset(readScheduleList(*gameInfo));
    // The own club is read as a record of its own rather than taken from clubs, and the store
    // compares pointers with ownClub. A club id the file does not hold leaves ownClub null, and
    // then ownLeague too.
    ownClub.reset(readClubRecord(gameInfo->getClubFilePath(), clubId));
    ownLeague = ownClub ? findLeague(competitions, ownClub->getLeagueId(), ownClub->getLeagueDivision()) : nullptr;
    // The friendlies record is given gameInfo before load, which reads through it.
    friendlies.reset(new ::friendlies);
    friendlies->setGameInfo(gameInfo);
    friendlies->load();
    staff.reset(loadStaffFile(*gameInfo));
    // The initial call reads the own squad from the players file and, through syncOwnPlayers,
    // makes it ownPlayers. It also builds ownFixtures, so the steps below that use ownPlayers must
    // come after it.
    setShownClub(ownClub, true);

    // The news item shown first: the first unread one after the leading read ones.
    newsReader.reset(new ::newsReader);
    newsReader->load(clubId, folder);
    currentNews = newsReader->getFirst();
    currentNewsIndex = 0;
    // Example: flags read, read, unread. The loop moves from item 0 to item 1 and stops because
    // item 2 is unread; the step below then moves to item 2, index 2. If every item is read, it
    // ends on the last item, which has no next.
    while (currentNews && currentNews->next && !static_cast<news*>(currentNews->next)->isUnread()) {
        currentNews = static_cast<news*>(currentNews->next);
        ++currentNewsIndex;
    }
    if (currentNews && !currentNews->isUnread() && currentNews->next) {
        currentNews = static_cast<news*>(currentNews->next);
        ++currentNewsIndex;
    }
    // Stores the unread count in unreadNews for the pages.
    updateUnreadNewsCount();

    teamDetails.reset(new ::teamDetails);
    teamDetails->load(clubId, folder);
    if (ownClub) teamDetails->setStadiumCapacity(ownClub->getStadiumCapacity());
    // Needs both teamDetails, loaded just above, and ownPlayers, filled by setShownClub.
    attachPlayerDetails(ownPlayers);

    buildLineupTables();

    // The transfers of the previous week: in week 1 the last week of the previous season.
    dataFile.reset(new dataFil);
    dataFile->setGameInfo(gameInfo);
    readDataFile(*dataFile);
    // Example: week 1 of season 5 with 38 weeks per season reads week 38 of season 4.
    int32_t week = gameInfo->getWeek() - 1;
    int32_t season = gameInfo->getSeason();
    if (week < 1) {
        week = gameInfo->getWeeksPerSeason();
        --season;
    }
    readTransfersFiltered(*dataFile, week, season, -99);
    // Sorting may change the chain's head, so sortLastRoundTransfers takes lastRoundTransfers
    // again from the data file.
    sortLastRoundTransfers(lastRoundTransfersSortKey);

    tracker.reset(new plTracker);
    tracker->load(clubId, folder);
    readPendingActions();
    readUploadActions();
    // Every path of this function ends here, so the result is true whatever part could not be
    // read; inflation failures are kept in failedInflations.
    return true;
}

// Reads the clubs file until the club with clubId is found; after that the read callback returns
// false. The keep callback accepts only that id. Returns null if no record matches. loadGame hands
// the record to ownClub and showClub to setShownClub, which deletes a foreign shown club once
// another replaces it.
lag* readClubRecord(const std::string& path, int32_t clubId)
{
    lag* found = nullptr;
    readRecordsFiltered<lag>(
        path, [&](lag& club, recordReader& in) { return !found && club.read(in); },
        [&](lag* club) {
            if (club->getId() != clubId) return false;
            found = club;
            return true;
        });
    return found;
}

// ---------------------------------------------------------------- shown club, form and rankings

void minne::setShownClub(lag* club, bool initial)
{
    // On the first call after a load nothing is shown yet, so the own club counts as the previous
    // one, and no own list is taken for a foreign one to free.
    if (initial && !shownClub) shownClub = ownClub;
    lag* previous = shownClub;
    // A foreign club's squad and fixtures are freed only when moving away from it; the own club's
    // lists are never freed here.
    if (previous && previous != ownClub && previous != club) {
        shownPlayers = freePlayerList(shownPlayers, false);
        delete shownFixtures;
        shownFixtures = nullptr;
    }
    // All three rankings are dropped on each call and rebuilt by buildRankings from the new
    // shownPlayers.
    topScorers.reset();
    mostAppearances.reset();
    bestRated.reset();
    // With the same foreign club, shownPlayers and shownFixtures stay; only sorting, form and
    // rankings are done again.
    if (previous == club && club != ownClub) {
        // Showing the shown foreign club again: its lists stay.
    } else if (club == ownClub && !initial) {
        // Showing the own club again after the load reuses ownPlayers instead of rereading the
        // file.
        shownPlayers = ownPlayers;
    } else if (club) {
        // A squad that readShownPlayer read ahead for this club is taken over, and std::exchange
        // clears squadReadAhead, so showPlayer's later free leaves it alone. Otherwise the squad
        // is read from the file.
        if (squadReadAhead && squadReadAheadClub == club->getId())
            shownPlayers = std::exchange(squadReadAhead, nullptr);
        else
            shownPlayers = readClubPlayers(gameInfo->getPlayerFilePath(), club->getId(), false, false);
        // Only the initial call reaches this with the own club, so ownPlayerCount is the own
        // squad's size at load.
        if (initial) ownPlayerCount = countPlayers(shownPlayers, false, false);
    } else {
        shownPlayers = nullptr;
    }
    shownPlayerCount = countPlayers(shownPlayers, false, false);
    // sortPlayers returns the new head, which has to be stored because sorting can change it.
    shownPlayers = sortPlayers(shownPlayers, shownSquadSortKey);
    // When the own club is shown, ownPlayers is relinked to the sorted head, so both names keep
    // the same chain.
    if (club) syncOwnPlayers(club->getId());
    // The previous foreign record is deleted only after the comparisons above no longer need it.
    if (previous && previous != ownClub && previous != club) delete previous;
    shownClub = club;

    // Own fixtures and the upper-case own name are built once per load, and the loaned count is
    // marked for recounting.
    if (initial) {
        ownFixtures.reset(ownClub ? new termListe(gameInfo, ownClub, clubs, competitions, true, false) : nullptr);
        ownClubNameUpper = ownClub ? upperCaseCopy(ownClub->getName()) : std::string();
        loanedCount = -1;
    }
    // The own club shares ownFixtures; a newly shown foreign club gets its own fixture list; the
    // same foreign club keeps the one it has.
    if (club == ownClub)
        shownFixtures = ownFixtures;
    else if (previous != club)
        shownFixtures = club ? new termListe(gameInfo, club, clubs, competitions, true, false) : nullptr;

    // computeForm reads shownFixtures and buildRankings reads shownPlayers, so both must be set
    // before these calls.
    computeForm();
    buildRankings();

    shownLeagueName.clear();
    // A club whose league is not among the competitions leaves shownLeagueName empty.
    const turnering* league = club ? findLeague(competitions, club->getLeagueId(), club->getLeagueDivision()) : nullptr;
    if (league) shownLeagueName = league->getName();
    if (initial) leagueNameUpper = league ? upperCaseCopy(league->getShortName()) : std::string();
}

// The last five played matches that are not friendlies, oldest first; a match that went to extra
// time counts as a draw whatever its score.
void minne::computeForm()
{
    struct played {
        int32_t goalsFor, goalsAgainst;
        bool extraTime;
    };
    // A window of the last five kept matches: the sixth pushes the oldest out. With seven played
    // league matches it holds matches 3 to 7.
    played kept[5];
    int32_t keptCount = 0;
    const int32_t clubId = shownClub ? shownClub->getId() : -1;
    // The walk stops at the first unplayed fixture, so only the played fixtures ahead of it are
    // looked at.
    for (const fixtures* f = shownFixtures ? shownFixtures->getFirst() : nullptr; f && f->isPlayed(); f = f->next) {
        if (f->isFriendly()) continue;
        // Goals are taken from the shown club's side: as home club its home goals are its own,
        // otherwise its away goals are.
        const bool home = f->getHomeClubId() == clubId;
        const played p = {home ? f->getHomeGoals() : f->getAwayGoals(), home ? f->getAwayGoals() : f->getHomeGoals(),
                          f->wentToExtraTime()};
        if (keptCount == 5) {
            std::move(kept + 1, kept + 5, kept);
            kept[4] = p;
        } else {
            kept[keptCount++] = p;
        }
    }
    // Codes are 1 win, 2 draw and 3 loss; slots without a match stay -1, so with three matches
    // slots 3 and 4 are -1.
    std::fill(lastResults, lastResults + 5, -1);
    wins = draws = losses = goalsFor = goalsAgainst = 0;
    for (int32_t i = 0; i < keptCount; ++i) {
        goalsFor += kept[i].goalsFor;
        goalsAgainst += kept[i].goalsAgainst;
        // Example: 3-1 after extra time counts as a draw, yet its goals still add 3 and 1 to the
        // totals.
        if (kept[i].extraTime || kept[i].goalsFor == kept[i].goalsAgainst) {
            lastResults[i] = 2;
            ++draws;
        } else if (kept[i].goalsFor > kept[i].goalsAgainst) {
            lastResults[i] = 1;
            ++wins;
        } else {
            lastResults[i] = 3;
            ++losses;
        }
    }
}

void minne::buildRankings()
{
    // Each shown player is copied into three lsSpiller rows, one chain per ranking; an empty squad
    // leaves all three rankings null.
    lsSpiller* heads[3] = {nullptr, nullptr, nullptr};
    lsSpiller* tails[3] = {nullptr, nullptr, nullptr};
    for (const spiller* p = shownPlayers; p; p = p->next) {
        for (int k = 0; k < 3; ++k) {
            lsSpiller* row = new lsSpiller(*p);
            if (tails[k])
                tails[k]->next = row;
            else
                heads[k] = row;
            tails[k] = row;
        }
    }
    owned<lsSpiller, releaseScorerRows>* rankings[3] = {&topScorers, &mostAppearances, &bestRated};
    // Chain k is sorted with key k+1: 1 for topScorers, 2 for mostAppearances, 3 for bestRated.
    // reset frees the old chain through releaseScorerRows.
    for (int k = 0; k < 3; ++k) rankings[k]->reset(sortScorerRows(heads[k], k + 1));
}

// ---------------------------------------------------------------- show operations

int32_t minne::showClub(int32_t clubId)
{
    // The club already shown only leads to its page; nothing is read again.
    if (shownClub && shownClub->getId() == clubId) return pageCode::clubOverview;
    // Id -1 opens the free-transfers page without changing the shown club.
    if (clubId == -1) return pageCode::freeTransfers;
    if (!gameInfo) return pageCode::noChange;
    // The own club is passed by its own pointer, so setShownClub takes its own-club branch and
    // reads nothing.
    lag* club = ownClub && ownClub->getId() == clubId ? ownClub : readClubRecord(gameInfo->getClubFilePath(), clubId);
    // A club the clubs file does not hold changes nothing: the club pages need a shown club.
    if (!club) return pageCode::noChange;
    setShownClub(club, false);
    return pageCode::clubOverview;
}

int32_t minne::showClubReload(int32_t clubId)
{
    const int32_t code = showClub(clubId);
    // Only a change to the club overview becomes the reload code; every other code passes through.
    return code == pageCode::clubOverview ? pageCode::clubOverviewReload : code;
}

int32_t minne::showPlayer(int32_t playerId)
{
    // The old player is dropped first, so a failed read leaves no player shown.
    shownPlayer.reset();
    if (gameInfo) readShownPlayer(playerId);
    refreshPlayerActionState();
    // Showing his club uses the squad readShownPlayer may have read ahead; a player with no club,
    // id 0 or less, leaves the shown club unchanged.
    if (shownPlayer && shownPlayer->getClubId() > 0) showClub(shownPlayer->getClubId());
    // A squad read for a club that did not become the shown club after all.
    squadReadAhead = freePlayerList(squadReadAhead, false);
    // Added ratings come from teamDetails, which holds them only for the own club's players.
    if (shownPlayer && ownClub && shownPlayer->getClubId() == ownClub->getId() && teamDetails)
        if (plAddRatings* ratings = teamDetails->findAddedRatings(playerId))
            shownPlayer->attachAddedRatings(ratings, false);
    return pageCode::playerRatings;
}

// One pass over the players file reads the records' identities only. The player's record is then
// read where it starts, and so is every record of his club when that club is about to become the
// shown club (kept for setShownClub), rather than in a second pass over the file.
void minne::readShownPlayer(int32_t playerId)
{
    const std::string path = gameInfo->getPlayerFilePath();
    const int32_t shownId = shownClub ? shownClub->getId() : -1;
    const int32_t ownId = ownClub ? ownClub->getId() : -1;
    constexpr int32_t noSuchClub = -1000;  // every record's rest is passed over
    struct recordStart {
        int32_t clubId;
        int64_t offset;
    };
    // Positions of earlier records with non-negative ids, so that once the player is found his
    // club's earlier records can be picked without rereading.
    std::vector<recordStart> earlier;  // the records before the player's
    std::vector<int64_t> squad;        // where his club's records start, in file order
    int64_t playerAt = -1;
    int32_t club = 0;
    {
        recordReader in;
        if (!in.open(path)) return;
        spiller p;
        while (!in.atEnd()) {
            const int64_t at = in.offset();
            if (!p.readIfOfClub(in, noSuchClub) || in.failed()) break;
            // The squad lists hold no placeholders (negative ids), as readClubPlayers reads them.
            const bool inSquad = p.getId() >= 0;
            // Only the first record with the wanted id counts.
            if (playerAt < 0 && p.getId() == playerId) {
                playerAt = at;
                club = p.getClubId();
                // The shown club keeps its squad and the own club's is held: nothing more to read.
                if (club <= 0 || club == shownId || club == ownId) break;
                // Example: records at offsets 0 (club 7), 120 (club 3) and 240 (the player, club
                // 7) give squad 0 and 240; later club-7 records are appended. Offsets stay
                // ascending.
                for (const recordStart& e : earlier)
                    if (e.clubId == club) squad.push_back(e.offset);
                if (inSquad) squad.push_back(at);
                // The earlier positions are no longer needed; a fresh vector releases them.
                earlier = std::vector<recordStart>();
            } else if (playerAt < 0) {
                if (inSquad) earlier.push_back({p.getClubId(), at});
            } else if (p.getClubId() == club && inSquad) {
                squad.push_back(at);
            }
        }
    }
    // A player not in the file leaves shownPlayer null.
    if (playerAt < 0) return;
    // Each pass opens the file anew and skips forward from the current offset to each record;
    // ascending offsets keep every skip forward. A failed skip or read ends the pass, and the
    // records already kept stay.
    auto readAt = [&path](const std::vector<int64_t>& offsets, auto keep) {
        recordReader in;
        if (!in.open(path)) return;
        for (int64_t at : offsets) {
            std::unique_ptr<spiller> p(new spiller);
            if (!in.skip(at - in.offset()) || !p->read(in) || in.failed()) return;
            keep(p.release());
        }
    };
    // When the player is in the squad, his record is read twice: once here and once as part of the
    // squad chain.
    readAt({playerAt}, [this](spiller* p) { shownPlayer.reset(p); });
    if (squad.empty()) return;
    spiller* tail = nullptr;
    readAt(squad, [&](spiller* p) {
        if (tail)
            tail->next = p;
        else
            squadReadAhead = p;
        tail = p;
    });
    // The club is recorded so setShownClub uses the chain only for that club.
    squadReadAheadClub = club;
}

int32_t minne::showManager(int32_t managerId)
{
    shownManager.reset(gameInfo ? readManagerById(*gameInfo, managerId) : nullptr);
    if (!shownManager) {
        shownManager.reset(new manager);
        shownManager->set(-1, managerName, 0, ownClub ? ownClub->getId() : -1, gameInfo ? gameInfo->getWeek() : 0,
                          gameInfo ? gameInfo->getSeason() : 0);
    }
    // The profile's club, if any, becomes the shown club.
    if (shownManager->getClubId() != -1) showClub(shownManager->getClubId());
    return pageCode::managerProfile;
}

int32_t minne::showLeague(int32_t area, int32_t division)
{
    // A league that is not there leaves the one shown: a page built on it stays sound.
    turnering* found = area == europeanArea ? findEuropeanCup(competitions, europeanCupFormat)
                                            : findLeague(competitions, area, division);
    if (!found) return pageCode::noChange;
    currentCompetition = found;
    return pageCode::leagueMain;
}

int32_t minne::showCompetition(int32_t id)
{
    // The friendlies id opens their results page without changing currentCompetition.
    if (id == friendliesCompetition) return pageCode::friendlyResults;
    turnering* found = findTournamentById(competitions, id);
    if (!found) return pageCode::noChange;
    currentCompetition = found;
    return pageCode::leagueMain;
}

// A missing file or match leaves the record without data; the facts page then says so.
int32_t minne::showMatchFacts(int32_t matchNumber, bool friendly, bool reserve)
{
    // Each call replaces the match record and so raises currentMatchLoads.
    delete currentMatch;
    currentMatch = new match;
    ++currentMatchLoads;
    currentMatch->setGameInfo(gameInfo);
    if (reserve) {
        // The number is the club's id: its last reserve match is the file's one record.
        if (openReserveMatchFile(*currentMatch, matchNumber)) currentMatch->setFound(readMatch(*currentMatch));
    } else {
        currentMatch->setFriendly(friendly);
        // The competition file is chosen from the match number and the friendly flag.
        if (openMatchFile(*currentMatch, competitionOfMatch(matchNumber, friendly)))
            currentMatch->findMatch(matchNumber);
    }
    // The file is closed on every path, whether or not it opened or the match was found.
    currentMatch->closeFile();
    return pageCode::matchFacts;
}

void minne::closeMatchReport()
{
    // The viewer player is cleared even when no replay is open.
    viewerPlayer = nullptr;
    if (!matchReplay) return;
    matchReplay->closeFile();
    delete matchReplay;
    matchReplay = nullptr;
}

// ---------------------------------------------------------------- players, news, transfers, reserves

spiller* minne::findOwnPlayer(int32_t id) const
{
    return findPlayerById(ownPlayers, id, false);
}

int32_t minne::getPlayerIndex(int32_t id) const
{
    // Returns the position of the last matching player, counted from 0: for ids 5, 9, 5 the id 5
    // gives 2; an id not in the list gives -1.
    int32_t found = -1;
    int32_t n = 0;
    for (const spiller* p = ownPlayers; p; p = p->next, ++n)
        if (p->getId() == id) found = n;
    return found;
}

spiller* minne::loadPlayers(const rfc_liste* idList, bool freeAgentsOnly) const
{
    if (!gameInfo) return nullptr;
    // The wanted ids, smallest first; among equal ids the first entry of the list decides.
    using wantedId = std::pair<int32_t, qvAction*>;
    std::vector<wantedId> wanted;
    for (const rfc_liste* e = idList; e; e = e->next) wanted.emplace_back(e->getNumber(1), e->getAction());
    // std::stable_sort keeps list order among equal ids and lower_bound finds the first of them:
    // entries 12(a), 4(b), 12(c) give 4(b), 12(a), 12(c), so id 12 gets action a.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const wantedId& a, const wantedId& b) { return a.first < b.first; });
    spiller* head = nullptr;
    spiller* tail = nullptr;
    // One pass over the players file; the chain comes back in file order, whatever the list's
    // order, and the caller frees it with freePlayers.
    readRecordsFiltered<spiller>(
        gameInfo->getPlayerFilePath(), [](spiller& p, recordReader& in) { return p.read(in); },
        [&](spiller* p) {
            qvAction* attached = nullptr;
            // With freeAgentsOnly the id list is not consulted: every player without a club is
            // taken, and none gets an action.
            if (freeAgentsOnly) {
                if (p->getClubId() != spiller::noClub) return false;
            } else {
                auto at = std::lower_bound(wanted.begin(), wanted.end(), p->getId(),
                                           [](const wantedId& e, int32_t id) { return e.first < id; });
                if (at == wanted.end() || at->first != p->getId()) return false;
                attached = at->second;
            }
            p->pendingAction = attached;
            appendToChain(head, tail, p);
            return true;
        });
    return head;
}

void minne::freePlayers(spiller* list) const
{
    freePlayerList(list, false);
}

void minne::fillPlayerClubNames(spiller* list) const
{
    std::unordered_map<int32_t, const lag*> byId;
    // emplace keeps the first club of a repeated id.
    for (const lag* c = clubs; c; c = c->next) byId.emplace(c->getId(), c);
    for (spiller* p = list; p; p = p->next) {
        // A player whose club name is already filled is left as it is, other club included.
        if (!p->listClubName.empty()) continue;
        auto club = byId.find(p->getClubId());
        if (club != byId.end()) p->listClubName = club->second->getName();
        // The other club's name is looked up only for a positive id.
        if (p->otherClubId > 0) {
            auto other = byId.find(p->otherClubId);
            if (other != byId.end()) p->otherClubName = other->second->getName();
        }
    }
}

void minne::sortShownPlayers(int32_t key)
{
    shownPlayers = sortPlayers(shownPlayers, key);
    // Sorting may change the head, so the own list is relinked when the own club is shown.
    if (shownClub) syncOwnPlayers(shownClub->getId());
}

// The own list is the shown list only while the own club is shown; a foreign club's list stays.
void minne::sortOwnPlayers(int32_t key)
{
    ownPlayers.relink(sortPlayers(ownPlayers, key));
    if (shownClub && shownClub == ownClub) shownPlayers = ownPlayers;
}

void minne::syncOwnPlayers(int32_t clubId)
{
    if (ownClub && clubId == ownClub->getId()) ownPlayers.relink(shownPlayers);
}

int32_t minne::countLoanedPlayers()
{
    // The count is kept until loanedCount is set back to -1, which releaseGame and an initial
    // setShownClub do.
    if (loanedCount < 0) {
        loanedCount = 0;
        for (const spiller* p = ownPlayers; p; p = p->next) loanedCount += p->isOnLoan() ? 1 : 0;
    }
    return loanedCount;
}

fixtures* minne::getUpcomingFixture(int32_t n) const
{
    if (!ownFixtures || !gameInfo || n < 0) return nullptr;
    const int32_t week = gameInfo->getWeek();
    int32_t seen = 0;
    for (fixtures* f = ownFixtures->getFirst(); f; f = f->next)
        if (f->getWeek() == week && seen++ == n) return f;
    return nullptr;
}

void minne::applyTransferListings(spiller* list) const
{
    std::unordered_map<int32_t, spiller*> byId;
    // emplace keeps the first player of a repeated id.
    for (spiller* p = list; p; p = p->next) byId.emplace(p->getId(), p);
    // Actions apply in list order, so a later listing for the same player overrides an earlier
    // one.
    for (const qvAction* a = listingActions; a; a = a->next) {
        if (a->getType() != actionType::setTransferStatus) continue;
        auto p = byId.find(a->getPlayerId());
        if (p != byId.end()) p->second->setTransferStatus(a->getTransferStatus(), a->getAskingPrice());
    }
}

void minne::selectNewsItem(int32_t n)
{
    currentNews = newsReader ? newsReader->getFirst() : nullptr;
    // A list shorter than n leaves currentNews null, though currentNewsIndex is still n.
    for (int32_t i = 0; i < n && currentNews; ++i) currentNews = static_cast<news*>(currentNews->next);
    currentNewsIndex = n;
}

int32_t minne::updateUnreadNewsCount()
{
    unreadNews = newsReader ? newsReader->countUnread() : 0;
    return unreadNews;
}

bool minne::saveNewsFlags() const
{
    if (!newsReader || !ownClub || !gameInfo) return false;
    // Returns false when no game or news is loaded.
    return newsReader->save(ownClub->getId(), gameInfo->getFolder());
}

void minne::sortLastRoundTransfers(int32_t key)
{
    if (!dataFile) return;
    dataFile->sortTransfers(key);
    // The head may change with sorting, so the pointer is taken from the data file again.
    lastRoundTransfers = dataFile->getClubTransfers();
}

::reserves* minne::getReserves()
{
    // Loaded on the first call while a game is loaded; later calls return the same record until it
    // is reset. Its players are resolved against the own squad and the youth players.
    if (!reserves && ownClub && gameInfo) {
        reserves.reset(new ::reserves);
        reserves->load(ownClub->getId(), gameInfo->getFolder());
        reserves->resolvePlayers(ownPlayers, teamDetails ? teamDetails->getYouthPlayers() : nullptr);
    }
    return reserves;
}

::reserveLeague* minne::getReserveLeague()
{
    // Loaded on first use with the own club's league id.
    if (!reserveLeague && ownClub && gameInfo) {
        reserveLeague.reset(new ::reserveLeague);
        reserveLeague->load(ownClub->getLeagueId(), gameInfo->getFolder());
    }
    return reserveLeague;
}

termListe* minne::getReserveFixtures()
{
    // Built on first use; unlike the own fixtures, the last two flags here are false and true.
    if (!reserveFixtures && ownClub && gameInfo)
        reserveFixtures.reset(new termListe(gameInfo, ownClub, clubs, competitions, false, true));
    return reserveFixtures;
}

void minne::attachPlayerDetails(spiller* list) const
{
    if (!teamDetails) return;
    for (spiller* p = list; p; p = p->next)
        if (plAddRatings* ratings = teamDetails->findAddedRatings(p->getId())) p->attachAddedRatings(ratings, false);
}

std::string minne::getTeamFilePath() const
{
    return gameInfo ? gameInfo->getClubFilePath() : std::string();
}

std::string minne::getPlayerFilePath() const
{
    return gameInfo ? gameInfo->getPlayerFilePath() : std::string();
}

int32_t minne::getCurrentDay() const
{
    return gameInfo ? gameInfo->getWeek() : 0;
}

// The neutral flag or colour gives the neutral index, and so does a missing club; otherwise the
// own or the shown club's colour is used.
int32_t minne::frameColourIndex(frameColour colour, bool neutral) const
{
    if (neutral || colour == frameColour::neutral) return neutralColourIndex;
    const lag* club = colour == frameColour::ownClub ? ownClub : shownClub;
    return club ? club->getColourIndex() : neutralColourIndex;
}

void minne::getShownKitColour(float rgb[3]) const
{
    // Kit values are scaled to 0..1: 255 gives 1.0 and 128 about 0.502. With no club shown, every
    // channel is 1.0.
    for (int32_t k = 0; k < 3; ++k) rgb[k] = shownClub ? float(shownClub->getKitColour(k)) / 255.0f : 1.0f;
}

// ---------------------------------------------------------------- free helpers

int32_t getActionPageCode(int32_t type)
{
    // Action types without their own page give 0.
    switch (type) {
    case actionType::approachToBuy:
    case actionType::answerApproachToBuy: return pageCode::purchaseOffer;
    case actionType::approachToLoan:
    case actionType::answerApproachToLoan: return pageCode::loanOffer;
    case actionType::offerFreePlayerContract: return pageCode::freeAgentContract;
    case actionType::putUpForAuction: return pageCode::auctionListing;
    case actionType::auctionBid: return pageCode::auctionBid;
    default: return 0;
    }
}
