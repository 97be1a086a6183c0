/*
 * Turns each generated world and its record files into text that can be compared with the
 * generator's facts. worldOf builds or fetches a world once per size and seed, and keeps its
 * folder and facts. readAll and readFixtureFile load a record file into owned objects. The dump
 * functions print one record per line: top-level fields are split by '|' through line, and nested
 * values by ',', ':' or ';' through join and joined. expectRecordsMatchFacts then checks the
 * record count and each line against the facts, so the field order in each dump is what every
 * expected line depends on.
 */
#pragma once
// The generated worlds of the club, competition and fixture tests, and each record printed from
// its getters in the one-line form the world generator writes to expect.txt for it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/inflateFile.h"
#include "model/lag.h"
#include "model/manager.h"
#include "model/turnering.h"
#include "modelTestFiles.h"

namespace modelTest {

// A world the build generated, shared by the tests that read it, with its facts read once.
struct generatedWorld {
    std::string folder;
    std::map<std::string, std::string> facts;
    // True only when storeWorld::shared gave a non-empty folder; facts stay empty otherwise.
    bool ok = false;
};

// Worlds are cached in a function-local static map under "size-seed", so ("small", 3) is kept as
// "small-3" and built only on the first call. A world that failed is cached too and is not
// retried. References into a std::map stay valid as entries are added, so the returned reference
// outlives later calls.
inline const generatedWorld& worldOf(const std::string& size, int seed)
{
    static std::map<std::string, generatedWorld> worlds;
    std::string key = size + "-" + std::to_string(seed);
    auto found = worlds.find(key);
    if (found != worlds.end())
        return found->second;
    // operator[] inserts a default, not-ok entry, which is filled in place below.
    generatedWorld& w = worlds[key];
    w.folder = storeWorld::shared(size, seed);
    w.ok = !w.folder.empty();
    if (w.ok)
        w.facts = readFacts(w.folder);
    return w;
}

// Inflates the game's compressed part of the kind (1-5) into a scratch file; its bytes, or
// nothing when the inflation failed.
inline bytes inflatedPart(const gameInfo& info, int32_t kind)
{
    // Every call writes to the same file name in the folder freshFolder gives for
    // "clubs-inflated", and reads it back whole after inflation.
    std::string path = freshFolder("clubs-inflated") + "part.RFC";
    inflateState state;
    // Any result but inflateOk yields an empty byte vector, so the bytes alone do not tell a
    // failed inflation from an empty part.
    if (inflateFile(clearInflateFileState(&state), info.getPackedFilePath(kind), path) != inflateOk)
        return bytes();
    return readFile(path);
}

// Every record of a file, read whole, in file order.
template <class Record>
std::vector<std::unique_ptr<Record>> readAll(
    const std::string& path, loadReport* report,
    std::function<bool(Record&, recordReader&)> read = [](Record& r, recordReader& in) { return r.read(in); })
{
    // The reader hands each record over as a raw pointer; wrapping it in unique_ptr at once makes
    // the vector own every record it was given.
    std::vector<std::unique_ptr<Record>> out;
    recordReader in;
    in.open(path);
    // The report is taken whatever the outcome and copied out only when the caller passed a
    // pointer, so a null report means the caller ignores the load outcome.
    loadReport r = readRecordsToEnd<Record>(in, read, [&](Record* rec) { out.emplace_back(rec); });
    if (report)
        *report = r;
    return out;
}

// Same as readAll, but each fixture is read with fixtures::read(in, true) instead of the
// one-argument read.
inline std::vector<std::unique_ptr<fixtures>> readFixtureFile(const std::string& path, loadReport* report)
{
    return readAll<fixtures>(path, report, [](fixtures& f, recordReader& in) { return f.read(in, true); });
}

// Joins the values streamed into it with '|' between them and none before the first, so l << 7 <<
// "A" << 0 gives "7|A|0". An empty string still takes a field, so "1||2" shows an empty middle
// value.
class line {
public:
    template <class T>
    line& operator<<(const T& v)
    {
        if (!first)
            out << '|';
        first = false;
        out << v;
        return *this;
    }
    std::string str() const { return out.str(); }

private:
    std::ostringstream out;
    // Cleared by the first insertion, so the separator goes only between values.
    bool first = true;
};

// Walks a linked chain from head through next, casting each link to T, and prints each element
// with the given lambda. For example, three elements printing "a", "b" and "c" with ";" give
// "a;b;c", and a null head gives an empty string.
template <class T, class Each>
std::string joined(const T* head, const char* separator, Each each)
{
    std::ostringstream out;
    for (const T* e = head; e; e = static_cast<const T*>(e->next)) {
        if (e != head)
            out << separator;
        out << each(*e);
    }
    return out.str();
}

// {3, 4, 5} with ":" gives "3:4:5"; an empty vector gives "".
inline std::string join(const std::vector<int32_t>& values, const char* separator)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? separator : "") << values[i];
    return out.str();
}

// Prints one club as a single '|' line whose field order must match the generator's. Grouped
// values are packed into single fields with ',', ':' and ';', so they add no '|'.
inline std::string dumpClub(const lag& c)
{
    // Run lengths for blocks 0, 1 and 2, block by block, each block holding every kind from runWin
    // to runCleanSheet in order.
    std::vector<int32_t> runs;
    for (int block : {0, 1, 2})
        for (int kind = lag::runWin; kind <= lag::runCleanSheet; ++kind)
            runs.push_back(c.getRunLength(kind, block));
    std::vector<std::string> records;
    std::ostringstream runRecords, matches;
    // For each run kind, the records at positions 1 to 5 are joined by ':', with a ',' before
    // every kind above 1.
    for (int kind = lag::runWin; kind <= lag::runCleanSheet; ++kind)
        runRecords << (kind > 1 ? "," : "")
                   << join({c.getRunRecord(kind, 1), c.getRunRecord(kind, 2), c.getRunRecord(kind, 3),
                            c.getRunRecord(kind, 4), c.getRunRecord(kind, 5)}, ":");
    // Same shape for the match records, with four values per type from biggestHomeWin to
    // highestAggregate.
    for (int type = lag::biggestHomeWin; type <= lag::highestAggregate; ++type)
        matches << (type > 1 ? "," : "")
                << join({c.getRecordValue(type, 1), c.getRecordValue(type, 2), c.getRecordValue(type, 3),
                         c.getRecordValue(type, 4)}, ":");
    // The transfer record of kind 0 or 1, as player:club:fee:stamp.
    auto transfer = [&](int kind) {
        return join({c.getRecordTransferPlayer(kind), c.getRecordTransferClub(kind), c.getRecordTransferFee(kind),
                     c.getRecordTransferStamp(kind)}, ":");
    };
    const int32_t holders[6] = {c.getMostGoalsOverallPlayer(), c.getMostGoalsSeasonPlayer(),
                                c.getMostGoalsMatchPlayer(), c.getMostAppearancesPlayer(),
                                c.getMostConsecutiveAppearancesPlayer(), c.getMostConsecutiveScoringPlayer()};
    std::ostringstream players;
    // Holder slots are 0-based here while getRecordHolderCount takes 1 to 6, so slot k pairs with
    // count k + 1 in "id:count".
    for (int k = 0; k < 6; ++k)
        players << (k ? "," : "") << holders[k] << ":" << c.getRecordHolderCount(k + 1);
    // Copies settingsBlockSize values starting at the block's first value.
    std::vector<int32_t> settings(c.getSettingsBlock(), c.getSettingsBlock() + lag::settingsBlockSize);
    std::vector<int32_t> colours, options;
    // Colours go slot by slot, three per slot, so the kit field reads the pattern, then every
    // colour, then the three options.
    for (int slot = 0; slot < drakt::slots; ++slot)
        for (int k = 0; k < 3; ++k)
            colours.push_back(c.getKit()->getColour(slot, k));
    for (int k = 0; k < 3; ++k)
        options.push_back(c.getKit()->getOption(k));
    std::ostringstream kit, blocks;
    kit << c.getKit()->getPattern() << ":" << join(colours, ",") << ":" << join(options, ",");
    // The four result blocks are split by ';', each as played, won, drawn, goals for, goals
    // against, yellow cards and red cards.
    for (int b = 0; b < 4; ++b) {
        const lagstats::resultBlock& r = c.getCurrentStats()->getBlock(static_cast<lagstats::block>(b));
        blocks << (b ? ";" : "")
               << join({r.played, r.won, r.drawn, r.goalsFor, r.goalsAgainst, r.yellowCards, r.redCards}, ",");
    }
    // Cups, honours and history print through joined, so a club with none of them gets an empty
    // field but keeps the field count.
    line l;
    l << c.getId() << c.getAltName() << c.getName() << c.getCity() << c.getFounded() << c.getStadiumName()
      << c.getStadiumCapacity() << c.getAverageAttendance() << c.getStoredManagerName() << c.getManagerId()
      << c.getColourIndex() << c.getKitColourSlot() << c.getLeagueId() << c.getLeagueDivision()
      << c.getLeaguePosition() << c.getBalance() << c.getTransferSpending() << c.getTransferIncome()
      << join(runs, ",") << runRecords.str() << matches.str() << transfer(0) << transfer(1)
      << c.getHighestLeaguePosition() << c.getLowestLeaguePosition()
      << join({c.getCleanSheets(), c.getFailedToScore(), c.getScoredFirst(), c.getOpponentScoredFirst()}, ",")
      << players.str() << c.getMostGoalsSeasonNumber() << c.getMostGoalsMatchOpponent()
      << c.getMostGoalsMatchStamp() << join(settings, ",")
      << joined(c.getCups(), ";",
                [](const cupDeltakelse& e) { return join({e.getValue(0), e.getValue(1), e.getValue(2)}, ":"); })
      << joined(c.getHonours(), ";",
                [](const honours& h) { return join({h.getSeason(), h.getCompetitionId(), h.isWon() ? 1 : 0}, ":"); })
      << kit.str() << blocks.str()
      << joined(c.getHistory(), ";",
                [](const lagstats& h) {
                    return join({h.getHistorySeason(), h.getHistoryLevel(), h.getPosition(), h.getHistoryPlayed(),
                                 h.getHistoryWon(), h.getHistoryDrawn(), h.getHistoryGoalsFor(),
                                 h.getHistoryGoalsAgainst()}, ":");
                })
      << join({c.getKitColour(0), c.getKitColour(1), c.getKitColour(2)}, ",") << c.getMaxSigningFee()
      << c.getGoalsForAverage() << c.getGoalsAgainstAverage();
    return l.str();
}

// Prints one manager as a '|' line in the generator's order, with honours in the same
// season:competition:won form as dumpClub.
inline std::string dumpManager(const manager& m)
{
    line l;
    l << m.getId() << m.getName() << m.getNation() << m.getClubId() << m.getAppointedWeek()
      << m.getAppointedSeason() << m.getTransferSpending() << m.getTransferIncome() << m.getGames() << m.getWins()
      << m.getDraws() << m.getGoalsFor() << m.getGoalsAgainst() << m.getLosses() << m.getGoalsForAverage()
      << m.getGoalsAgainstAverage() << m.getWinPercentage() << m.getDrawPercentage()
      << joined(m.getHonours(), ";", [](const honours& h) {
             return join({h.getSeason(), h.getCompetitionId(), h.isWon() ? 1 : 0}, ":");
         });
    return l.str();
}

inline std::string dumpCompetition(const turnering& t)
{
    // Without gradients the field is "-". With them, only two sample values are printed,
    // getFirst(0) and getSecond(27), joined by ':'.
    const ratingGradients* g = t.getRatingGradients();
    std::string gradients = g ? std::to_string(g->getFirst(0)) + ":" + std::to_string(g->getSecond(27)) : "-";
    std::string seasonRecords;
    // Season records are printed only for leagues; for a cup the field stays empty but still takes
    // its place in the line. There are five records, each club:value:season, split by ';'.
    if (!t.isCup())
        seasonRecords =
            join({t.getMostPointsClub(), t.getMostPointsValue(), t.getMostPointsSeason()}, ":") + ";" +
            join({t.getFewestPointsClub(), t.getFewestPointsValue(), t.getFewestPointsSeason()}, ":") + ";" +
            join({t.getMostGoalsScoredClub(), t.getMostGoalsScoredValue(), t.getMostGoalsScoredSeason()}, ":") +
            ";" +
            join({t.getMostGoalsConcededClub(), t.getMostGoalsConcededValue(), t.getMostGoalsConcededSeason()},
                 ":") +
            ";" +
            join({t.getFewestGoalsConcededClub(), t.getFewestGoalsConcededValue(),
                  t.getFewestGoalsConcededSeason()}, ":");
    std::ostringstream lists;
    // All statsListCount lists are split by ';', with each entry as id:value and entries split by
    // ','. An empty list leaves nothing between its separators.
    for (int k = 0; k < turnering::statsListCount; ++k)
        lists << (k ? ";" : "") << joined(t.getStatsList(k), ",", [](const tStats& s) {
            return join({s.getId(), s.getValue()}, ":");
        });
    line l;
    l << t.getId() << t.getName() << t.getShortName() << t.getAbbreviation() << t.getNation()
      << (t.hasDetails() ? 1 : 0) << t.getTeamCount() << t.getPrizeMoneyBase() << (t.isCup() ? 1 : 0)
      << t.getCupFormat() << t.getLegs() << t.getLevel() << t.getPromotionPlaces()
      << t.getPromotionPlayOffPlaces() << t.getRelegationPlaces() << t.getRelegationPlayOffPlaces()
      << t.getWageBase() << gradients
      << join({t.getBiggestWinHomeClub(), t.getBiggestWinAwayClub(), t.getBiggestWinHomeGoals(),
               t.getBiggestWinAwayGoals(), t.getBiggestWinStamp()}, ":")
      << join({t.getHighestAggregateHomeClub(), t.getHighestAggregateAwayClub(), t.getHighestAggregateHomeGoals(),
               t.getHighestAggregateAwayGoals(), t.getHighestAggregateStamp()}, ":")
      << join({t.getMostGoalsPlayer(), t.getMostGoalsClub(), t.getMostGoalsOpponent(), t.getMostGoalsCount(),
               t.getMostGoalsStamp()}, ":")
      << seasonRecords << lists.str()
      << joined(t.getHistory(), ";",
                [](const tHistory& h) {
                    return join({h.getSeason(), h.getWinner(), h.getRunnerUp(), h.getTopScorerId(),
                                 h.getSecondValue(), h.getCount()}, ":");
                })
      << t.getLatestWinner() << t.getLeagueRoundCount();
    return l.str();
}

// Fifteen fields for every fixture, with flags as 1 or 0, ending with fixtureWinner; friendlies
// add week and season for seventeen.
inline std::string dumpFixture(const fixtures& f)
{
    line l;
    l << f.getMatchNumber() << f.getHomeClubId() << f.getAwayClubId() << f.getHomeGoals() << f.getAwayGoals()
      << (f.hasAggregate() ? 1 : 0) << (f.isNeutralVenue() ? 1 : 0) << (f.hasMarker() ? 1 : 0) << f.getResultKind()
      << f.getHomePenalties() << f.getAwayPenalties() << f.getHomeAggregate() << f.getAwayAggregate()
      << f.getAttendance() << fixtureWinner(f);
    if (f.isFriendly())
        l << f.getWeek() << f.getSeason();
    return l.str();
}

// Compares each record's line with the generator's fact "<prefix><n>"; the counts must agree.
template <class Record, class Dump>
void expectRecordsMatchFacts(const std::vector<std::unique_ptr<Record>>& records,
                             const std::map<std::string, std::string>& facts, const std::string& file,
                             const std::string& prefix, Dump dump)
{
    auto count = facts.find(file + ".records");
    // On a missing count, ASSERT_NE returns from this helper, not from the calling test.
    ASSERT_NE(count, facts.end()) << file;
    EXPECT_EQ(std::to_string(records.size()), count->second) << file;
    for (std::size_t n = 0; n < records.size(); ++n) {
        // For file "F" and prefix "r", record 2 is looked up as "F.r2".
        auto expected = facts.find(file + "." + prefix + std::to_string(n));
        // A missing fact ends the comparison at that record, and the records after it are not
        // checked.
        ASSERT_NE(expected, facts.end()) << file << " record " << n;
        EXPECT_EQ(dump(*records[n]), expected->second) << file << " record " << n;
    }
}

} // namespace modelTest
