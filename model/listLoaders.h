#pragma once
// The record list loaders and the small helpers of each record type's chains: loaders read a whole
// record file (or the records that pass a filter) into a chain in file order; the helpers find,
// count, pick, append and free elements. Each record type keeps its own next link and so has its
// own helpers. The schedule and manager loaders live with their records (kampOppsett.h, manager.h).
//
// Loaders take an optional report: a missing file, or the damage that ended the reading (the
// records before it are kept). A loader's report counts every record read whole, kept or not.

#include <cstdint>
#include <functional>
#include <string>

#include "model/kampOppsett.h"
#include "model/manager.h"
#include "model/recordReader.h"

class fixtures;
class gameInfo;
class gameOverview;
class honours;
class lag;
class lagstats;
class lineup;
class maal_object;
class spiller;
class stats;
class tHistory;
class turnering;

// ---- Loaders ---------------------------------------------------------------------------------

// Reads the records of a file to its end: read(record, in) reads one, keep(record) gets each record
// read whole and returns whether it took it over. A declined record is read into again, so a filter
// over a large file allocates only for the records it keeps.
template <class Record, class Read, class Keep>
loadReport readRecordsFiltered(const std::string& path, Read read, Keep keep)
{
    loadReport report;
    recordReader in;
    if (!in.open(path)) {
        report.status = loadStatus::missing;
        return report;
    }
    Record* scratch = nullptr;
    while (!in.atEnd()) {
        const int64_t start = in.offset();
        if (!scratch)
            scratch = new Record();
        if (!read(*scratch, in) || in.failed()) {
            report.status = loadStatus::damaged;
            report.damageOffset = start;
            break;
        }
        ++report.records;
        if (keep(scratch))
            scratch = nullptr;
    }
    delete scratch;
    return report;
}

// The players of a club (a negative player id only with keepNegativeIds), chained through the main
// or, with secondChain, the second link.
spiller* readClubPlayers(const std::string& path, int32_t clubId, bool keepNegativeIds, bool secondChain,
                         loadReport* report = nullptr);
lag* readClubList(const std::string& path, loadReport* report = nullptr);
// The clubs of one league: league id (the nation of the league) and division.
lag* readLeagueClubs(const std::string& path, int32_t leagueId, int32_t division, loadReport* report = nullptr);
// The first club with that id in the game's clubs file, or null. The caller owns it.
lag* readClubById(const gameInfo& info, int32_t clubId);
// Null when the file cannot be opened.
turnering* readTournamentList(const std::string& path, loadReport* report = nullptr);
// The fixtures of a competition from the cup or the league fixture file; round -1 keeps every round.
fixtures* readCompetitionFixtures(const gameInfo& info, bool cupFile, int32_t competitionId, int32_t round,
                                  loadReport* report = nullptr);
// The fixtures of the cup or the league fixture file that keep() takes, in one pass over the file.
fixtures* readFixturesWhere(const gameInfo& info, bool cupFile, const std::function<bool(const fixtures&)>& keep,
                            loadReport* report = nullptr);
// The goals of the week's matches ("LSCM.RFC"); null when the file is missing.
maal_object* readRoundGoals(const gameInfo& info, loadReport* report = nullptr);
// The game overview file of the sign-up (the same list as loadGameOverviews).
gameOverview* readGameOverviewList(const std::string& path, loadReport* report = nullptr);

// ---- Players ---------------------------------------------------------------------------------
// Every helper follows the main next link, or the second link with secondChain.

spiller* findPlayerById(spiller* head, int32_t id, bool secondChain);
// The player at 0-based position n, counting only included players with includedOnly; null past the end.
spiller* nthPlayer(spiller* head, int32_t n, bool secondChain, bool includedOnly);
// Returns the head.
spiller* appendPlayer(spiller* head, spiller* player, bool secondChain);
int32_t countPlayers(const spiller* head, bool secondChain, bool includedOnly);
// Group 1 goalkeepers, 2 defenders, 3 midfielders, 4 attackers, 5 everybody included; any other
// group clears every included flag.
void applyPositionFilter(spiller* head, int32_t group, bool secondChain);
spiller* nextShownPlayer(const spiller* player, bool secondChain);
// Returns null.
spiller* freePlayerList(spiller* head, bool secondChain);

// ---- Clubs -----------------------------------------------------------------------------------

lag* findClubById(lag* head, int32_t id);
lag* nthClub(lag* head, int32_t n);
int32_t countClubs(const lag* head);
// Returns null.
lag* freeClubList(lag* head);
// The club plays in the league: its league id and division are the league's nation and level.
bool isClubInLeague(const lag* club, const turnering* league);

// ---- Managers --------------------------------------------------------------------------------

manager* nthManager(manager* head, int32_t n);
int32_t countManagers(const manager* head);
// Returns null.
manager* freeManagerList(manager* head);

// ---- Competitions ----------------------------------------------------------------------------

// Returns null.
turnering* freeTournamentList(turnering* head);
turnering* findTournamentById(turnering* head, int32_t id);
// The first league (not a cup) of that nation code and level.
turnering* findLeague(turnering* head, int32_t nation, int32_t level);
turnering* findCupByFormat(turnering* head, int32_t nation, int32_t cupFormat);
// The European cups share one nation code.
turnering* findEuropeanCup(turnering* head, int32_t cupFormat);
// Null for club -1 or a club not in the list.
turnering* findClubLeague(turnering* head, lag* clubs, int32_t clubId);

// ---- Fixtures --------------------------------------------------------------------------------

// Returns the head.
fixtures* appendFixture(fixtures* head, fixtures* fixture);
int32_t countFixtures(const fixtures* head);
fixtures* nthFixture(fixtures* head, int32_t n);
// Returns null.
fixtures* freeFixtureList(fixtures* head);

// ---- Goals of the round ----------------------------------------------------------------------

// Returns null.
maal_object* freeRoundGoals(maal_object* head);

// ---- Reversed views of history chains ---------------------------------------------------------
// Each links the records of a chain (along next) in the opposite order through their second link,
// leaving next as it is, and returns the new first (the old last).

const stats* reverseStatsChain(const stats* first);
const tHistory* reverseHistoryChain(const tHistory* first);
const lagstats* reverseClubHistory(const lagstats* first);

// ---- Key counts ------------------------------------------------------------------------------

class keyCount {
public:
    explicit keyCount(int32_t k) : key(k) {}
    int32_t key;
    int32_t count = 1;
    keyCount* next = nullptr;
};

// Counts the key once more (a new entry at the tail for a new key); returns the head.
keyCount* addCount(keyCount* head, int32_t key);
// The key's count, or -1.
int32_t getCount(const keyCount* head, int32_t key);
// Returns null.
keyCount* freeCounts(keyCount* head);

// ---- Other helpers ---------------------------------------------------------------------------

int32_t countHonours(const honours* head, bool wonOnly);
void fillInts(int32_t* values, int32_t count, int32_t value);
// The first line-up entry of the player whose slot is not the excluded one (and, with startersOnly,
// is one of the first eleven), or null.
const lineup* findLineupEntry(const lineup* head, int32_t playerId, bool startersOnly, int32_t excludedSlot);
// The board's wage limit of the club (euro per week): its league's wage base + balance / 5 + 3500;
// 0 when the club's league is not among the competitions.
int32_t getMaxWageAllowed(const lag* club, turnering* competitions);
