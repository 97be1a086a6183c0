#pragma once
// The season table's world: a game folder as the client loads it, with what its rows read of it
// gathered once (clubs, players, managers, fixtures and matches, news, details), and the table's
// rows. The table itself, with the rows of the season's results, careers, matches and market, is
// demoGame_test.cpp; rows of a subject of their own (the squads, the money, the market's private
// dealings) live in a file of that subject beside it and join the table when the program starts.
//
// The figures are read through the store's load and the model's loaders, the way the pages read
// them: money in thousands of euro, averages and ratings in thousandths, stamps season x 100 + week.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/manager.h"
#include "model/news.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "model/turnering.h"
#include "store/minne.h"

namespace seasonTable {

// No side scores more in one match; a record above it is a value no season produces.
constexpr int32_t mostGoalsOfASide = 15;
// No ground, a national stadium included, holds more.
constexpr int32_t largestCrowd = 150000;
// A club's matches in a season besides its league rounds: a national cup of at most eight rounds
// and a European cup of at most fifteen.
constexpr int32_t mostCupMatches = 23;

// The offending values of one invariant, a line each; the first few are kept, and the count.
class offences {
public:
    template <class... Parts>
    void add(const Parts&... parts)
    {
        ++count;
        if (count > kept) return;
        std::ostringstream line;
        (line << ... << parts);
        lines.push_back(line.str());
    }
    std::string text() const
    {
        if (count == 0) return std::string();
        std::ostringstream out;
        out << count << " offending:";
        for (const std::string& line : lines) out << "\n  " << line;
        if (count > kept) out << "\n  ...";
        return out.str();
    }

private:
    static constexpr int kept = 25;
    int count = 0;
    std::vector<std::string> lines;
};

// A club's season as its fixtures give it, in one kind of match.
struct tally {
    int32_t played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    int32_t cleanSheets = 0, failedToScore = 0, shootOuts = 0;
    void count(int32_t gf, int32_t ga, bool shootOut)
    {
        ++played;
        won += gf > ga;
        drawn += gf == ga;
        lost += gf < ga;
        goalsFor += gf;
        goalsAgainst += ga;
        cleanSheets += ga == 0;
        failedToScore += gf == 0;
        shootOuts += shootOut;
    }
    int32_t points() const { return 3 * won + drawn; }
};

// One played match of a club, as the club's fixture list dates it.
struct clubMatch {
    bool league = false, home = false, neutral = false, shootOut = false;
    int32_t goalsFor = 0, goalsAgainst = 0;
    int32_t number = 0, competition = 0, week = 0;
};

struct loadedWorld {
    std::string folder;                            // the game folder read, ending with '/'
    int32_t serial = 0;                            // which load of the process (the checks' caches key on it)
    minne store;
    int32_t season = 0, week = 0, weeksPerSeason = 0;
    int32_t turn() const { return season * 100 + week; }
    // The account whose download the folder is: its manager's name, and whether he signed up for
    // his club (a newcomer appointed this week) or runs it as its own manager (the demo account).
    std::string accountManager = "Demo Manager";
    bool newcomer = false;
    int32_t accountClub = 1;
    int32_t ownClub() const { return store.ownClub ? store.ownClub->getId() : -1; }
    // Whether the account's club is the world's first, whose view the world's market is: its
    // download holds the whole of it, the club's own week and its negotiations besides; another
    // club's holds only what concerns that club, maybe none of either.
    bool holdsTheWholeMarket() const { return !clubs.empty() && ownClub() == clubs.front()->getId(); }

    std::vector<lag*> clubs;                       // borrowed from the store, file order
    std::map<int32_t, lag*> clubById;
    std::vector<turnering*> leagues;                // borrowed: the leagues that hold clubs
    std::map<int32_t, turnering*> competitionById;
    std::map<int32_t, std::unique_ptr<spiller>> players;
    std::vector<std::unique_ptr<manager>> managers;
    std::map<int32_t, std::vector<clubMatch>> matchesOf;   // club id -> played, not friendlies, in date order
    std::map<int32_t, std::vector<int32_t>> matchWeeksOf;  // club id -> weeks of its league and cup fixtures, played or not
    std::map<int32_t, std::vector<int32_t>> leagueWeeksOf; // club id -> weeks of its league fixtures, played or not
    std::map<int32_t, std::set<int32_t>> roundWeeksOf;     // league id -> weeks of its rounds (not its play-offs)
    std::map<int32_t, tally> leagueTally, otherTally;
    std::vector<std::unique_ptr<fixtures>> leagueFixtures, cupFixtures;   // the files, in file order
    std::map<int32_t, std::unique_ptr<newsReader>> newsOf;
    std::set<int32_t> movedThisSeason;             // players in a transfer of this season
    std::map<int32_t, std::unique_ptr<teamDetails>> details;   // club id -> its details file
    std::vector<int32_t> withoutDetails;           // clubs whose details file would not load

    const lag* club(int32_t id) const
    {
        auto it = clubById.find(id);
        return it == clubById.end() ? nullptr : it->second;
    }
    const spiller* player(int32_t id) const
    {
        auto it = players.find(id);
        return it == players.end() ? nullptr : it->second.get();
    }
    const turnering* leagueOf(const lag& c) const
    {
        for (const turnering* l : leagues)
            if (isClubInLeague(&c, l)) return l;
        return nullptr;
    }
    const turnering* leagueAt(int32_t nation, int32_t level) const
    {
        for (const turnering* l : leagues)
            if (l->getNation() == nation && l->getLevel() == level) return l;
        return nullptr;
    }
    // The league a club played in that season: this season's where the clubs file places it, a past
    // one's at the level of its history row of that season (none without a row).
    const turnering* leagueIn(const lag& c, int32_t inSeason) const
    {
        if (inSeason == season) return leagueOf(c);
        for (const lagstats* h = c.getHistory(); h; h = static_cast<const lagstats*>(h->next))
            if (h->getHistorySeason() == inSeason) return leagueAt(c.getLeagueId(), h->getHistoryLevel());
        return nullptr;
    }
    std::vector<const lag*> clubsOf(const turnering& league) const
    {
        std::vector<const lag*> out;
        for (const lag* c : clubs)
            if (isClubInLeague(c, &league)) out.push_back(c);
        return out;
    }
    std::string clubName(int32_t id) const
    {
        const lag* c = club(id);
        return c ? c->getName() + " (" + std::to_string(id) + ")" : "club " + std::to_string(id);
    }
    std::string playerName(int32_t id) const
    {
        const spiller* p = player(id);
        return p ? p->getFirstName() + " " + p->getLastName() + " (" + std::to_string(id) + ")"
                 : "player " + std::to_string(id);
    }
    int32_t leagueRounds() const
    {
        int32_t most = 0;
        for (const turnering* l : leagues) most = std::max(most, l->getLeagueRoundCount());
        return most;
    }
    // The most matches a club plays in a season.
    int32_t seasonMatches() const { return leagueRounds() + mostCupMatches; }
};

inline std::string stampText(int32_t stamp)
{
    return "season " + std::to_string(stamp / 100) + " week " + std::to_string(stamp % 100);
}

// Reads the game folder (ending with '/') into w, as the account w names downloaded it.
void loadWorld(loadedWorld& w, const std::string& folder);

// Each club's details file, as the finance pages read it (read once, when the world is loaded);
// a club without one is an offence of the invariant that asks.
const std::map<int32_t, std::unique_ptr<teamDetails>>& detailsOfClubs(const loadedWorld& w, offences& out);

std::string competitionText(const loadedWorld& w, int32_t id);

// The game's clock: the opening of the week's turn, a game week before its deadline (where the
// local server's start stands; it moves the deadline and the market with it).
int64_t gameClock(const loadedWorld& w);

// An action as an offence names it: its type, id, club and turn.
std::string actionText(const loadedWorld& w, const qvAction& a);

// Each move of the transfer list (the data file's sections, in file order) with its stamp.
void forEachListedTransfer(const loadedWorld& w, const std::function<void(const transfers&, int32_t)>& each);

// This season's transfers as the transfer list shows them: (player, seller, buyer), the seller -1 for
// a man who came from no club.
std::set<std::tuple<int32_t, int32_t, int32_t>> thisSeasonsTransfers(const loadedWorld& w);

// One row of the table: an invariant's name and its check, which returns the offending records as
// text (empty when the world keeps it). A row that reads the worlds of every size as generated
// (tiny-3, small-4, medium-1 and large-3) besides the served games says so.
struct invariant {
    const char* name;
    std::string (*check)(const loadedWorld&);
    bool asGenerated = false;
};

// The rows of a file of its own subject, joining the table when the program starts:
//   const seasonTable::subjectRows youthRows{{"youthOnlyWithAnAcademy", youthOnlyWithAnAcademy, true}, ...};
class subjectRows {
public:
    subjectRows(std::initializer_list<invariant> rows);
};

// The rows that files of their own subject added, in the order they were added.
const std::vector<invariant>& subjectInvariants();

}  // namespace seasonTable
