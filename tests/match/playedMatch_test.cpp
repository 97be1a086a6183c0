// The played-match files: a record's scores, decisions, goals and line-ups as the facts page asks
// for them; finding a match in a competition's file; the store's loading of a match by number or
// by club; damaged files ending the reading cleanly; and the generated worlds' files read whole,
// agreeing with the replays, with goalkeepers in goal only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/storeWorld.h"
#include "match/match.h"
#include "match/matchReport.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/listLoaders.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "playedMatchFiles.h"
#include "replayStreams.h"
#include "store/minne.h"

namespace {

using namespace playedMatchTest;

// Counts the match's goals by following nextGoal until it returns null.
int countGoals(const match& m)
{
    int n = 0;
    for (const rfc_maal* g = m.getGoals(); g; g = g->nextGoal()) ++n;
    return n;
}

// Counts a line-up's entries by following their next links, cast back to rfc_lineUp.
int countEntries(const rfc_lineUp* e)
{
    int n = 0;
    for (; e; e = static_cast<const rfc_lineUp*>(e->next)) ++n;
    return n;
}

class playedMatchFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test writes into its own folder named after the test, so files from one test never
        // reach another.
        folder = replayTest::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_FALSE(folder.empty());
        info.setFolder(folder, true);
    }
    // Writes the records as the file and reads its first record.
    void readFirst(match& m, const std::vector<record>& records, const std::string& name = "MF1.RFC")
    {
        ASSERT_TRUE(writeFile(folder + name, join(records)));
        m.setGameInfo(&info);
        ASSERT_TRUE(openMatchFile(m, 1));
        ASSERT_TRUE(readMatch(m));
    }

    std::string folder;
    gameInfo info;
};

// Builds a record whose home goals are scored by players 1001, 1002, ... at minutes 10, 11, ...
// and whose away goals are scored by 2001, ... from minute 50. The line-ups use the same ids, so
// every scorer is in his side's line-up: scored(2, 1) gives goals (0, 1001, 10), (0, 1002, 11) and
// (1, 2001, 50).
record scored(int homeGoals, int awayGoals)
{
    record r;
    r.homeGoals = homeGoals;
    r.awayGoals = awayGoals;
    for (int n = 0; n < homeGoals; ++n) r.goals.push_back({0, 1001 + n, 10 + n});
    for (int n = 0; n < awayGoals; ++n) r.goals.push_back({1, 2001 + n, 50 + n});
    r.homeLineUp = lineUp(1001);
    r.awayLineUp = lineUp(2001);
    return r;
}

TEST_F(playedMatchFile, scoresAndDecisionsOfEveryResultKind)
{
    struct resultCase {
        const char* name;
        record r;
        int finalHome, finalAway, extraHome, penaltiesHome, aggregateHome;
        bool extraTime, penalties, awayGoals, twoLegged;
        int winner;
    };
    std::vector<resultCase> cases;
    // Each case lists the expected final, extra-time, penalty and aggregate home scores, the
    // decision flags, and a winner of 1 for home or 2 for away.
    cases.push_back({"2-1 in normal time", scored(2, 1), 2, 1, 0, 0, 0, false, false, false, false, 1});
    // Kind 3 makes the encoder write the extra-time score bytes. The home side's extra goal at
    // minute 104 added to 1-1 gives a final score of 2-1.
    record extra = scored(1, 1);
    extra.kind = 3;
    extra.homeExtra = 1;
    extra.goals.push_back({0, 1005, 104});
    cases.push_back({"2-1 after extra time", extra, 2, 1, 1, 0, 0, true, false, false, false, 1});
    record shootOut = scored(0, 0);
    shootOut.kind = 4;
    shootOut.homePenalties = 4;
    shootOut.awayPenalties = 3;
    // Kind 4 writes the penalty bytes before the aggregate bytes, so the shoot-out is encoded
    // without extra-time goals.
    cases.push_back({"0-0, 4-3 on penalties", shootOut, 0, 0, 0, 4, 0, true, true, false, false, 1});
    record secondLeg = scored(1, 1);
    secondLeg.kind = 4;
    secondLeg.twoLegged = true;
    secondLeg.homeAggregate = 3;
    secondLeg.awayAggregate = 3;
    secondLeg.homePenalties = 3;
    secondLeg.awayPenalties = 4;
    // Level at 3-3 on aggregate, the away side wins the shoot-out 4-3, so the winner is 2 even
    // though the leg was drawn.
    cases.push_back({"second leg 1-1, 3-3 on aggregate, 3-4 on penalties", secondLeg, 1, 1, 0, 3, 3, true, true, false,
                     true, 2});
    // 2-2 after a 1-1 away from home: the away side's two goals here beat one.
    record awayRule = scored(2, 2);
    // Kind 2 writes neither penalty nor extra-time bytes, so this two-legged record carries only
    // its aggregate bytes besides the scores.
    awayRule.kind = 2;
    awayRule.twoLegged = true;
    awayRule.homeAggregate = 3;
    awayRule.awayAggregate = 3;
    cases.push_back({"won on away goals", awayRule, 2, 2, 0, 0, 3, false, false, true, true, 2});

    for (const resultCase& c : cases) {
        SCOPED_TRACE(c.name);
        match m;
        readFirst(m, {c.r});
        // getScore takes a side (1 home, 2 away) and a score kind. In these expectations kind 1 is
        // the final score, 4 extra time, 5 penalties, 6 aggregate and 3 the spare byte, while kind
        // 2 yields -1.
        EXPECT_EQ(m.getScore(1, 1), c.finalHome);
        EXPECT_EQ(m.getScore(2, 1), c.finalAway);
        EXPECT_EQ(m.getScore(1, 4), c.extraHome);
        EXPECT_EQ(m.getScore(1, 5), c.penaltiesHome);
        EXPECT_EQ(m.getScore(1, 6), c.aggregateHome);
        EXPECT_EQ(m.getScore(1, 3), 0) << "the spare byte";
        EXPECT_EQ(m.getScore(1, 2), -1) << "no such kind";
        EXPECT_EQ(m.getNormalTimeGoals(1), c.r.homeGoals);
        EXPECT_EQ(m.wentToExtraTime(), c.extraTime);
        EXPECT_EQ(m.wentToPenalties(), c.penalties);
        EXPECT_EQ(m.wonOnAwayGoals(), c.awayGoals);
        EXPECT_EQ(m.hasAggregate(), c.twoLegged);
        EXPECT_EQ(m.getWinner(), c.winner);
        // The goal list holds normal-time and extra-time goals together, so its length matches the
        // record's goals and not the normal-time count.
        EXPECT_EQ(countGoals(m), int(c.r.goals.size())) << "the goals of normal and extra time";
        EXPECT_EQ(m.getClubId(1), 1);
        EXPECT_EQ(m.getClubId(2), 2);
        ASSERT_NE(m.getFacts(), nullptr);
        // The expected 55 and 40 come from the record's default facts array, not from the case.
        EXPECT_EQ(m.getFacts()->getPossession(1), 55);
        EXPECT_EQ(m.getFacts()->getTerritory(3), 40);
        EXPECT_FALSE(m.sawDamage());
    }
}

TEST_F(playedMatchFile, lineUpsGoalsAndShirtNumbers)
{
    record r = scored(1, 0);
    r.star = 1007;
    // With the away line-up cleared, the encoder writes a count byte of 0 and no entries.
    r.awayLineUp.clear();
    r.homeLineUp[3].booked = true;
    r.homeLineUp[12].minuteOn = 60;
    r.homeLineUp[12].rating = 7;
    r.homeLineUp[4].minuteOff = 60;
    match m;
    readFirst(m, {r});
    EXPECT_EQ(countEntries(m.getLineUp(1)), 16);
    EXPECT_EQ(countEntries(m.getLineUp(2)), 0) << "a count byte of 0 leaves the line-up empty";
    EXPECT_EQ(m.getHighlightedPlayerId(), 1007);
    // lineUp gives entry n the id 1001 + n and shirt n + 1, so player 1004 wears shirt 4.
    EXPECT_EQ(m.getShirtNumber(1004), 4);
    EXPECT_EQ(m.getShirtNumber(99999), -1) << "a player in neither line-up";
    const rfc_lineUp* e = m.getLineUp(1);
    // Twelve steps reach entry 12, player 1013, the substitute who came on at minute 60 with
    // rating 7.
    for (int n = 0; n < 12; ++n) e = static_cast<const rfc_lineUp*>(e->next);
    EXPECT_EQ(e->getPlayerId(), 1013);
    EXPECT_EQ(e->getMinuteOn(), 60);
    EXPECT_EQ(e->getRating(), 7);
    const rfc_maal* g = m.getGoals();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getSide(), 0);
    EXPECT_EQ(g->getScorerId(), 1001);
    EXPECT_EQ(g->getMinute(), 10);
}

TEST_F(playedMatchFile, findsAMatchByNumberAndReadsToTheEndForOneNotThere)
{
    std::vector<record> records;
    // Home goals are number % 3, so 10101 has 0, 10102 has 1 and 10201 has 1; the found record's
    // home score must be 1.
    for (int32_t number : {10101, 10102, 10201}) {
        record r = scored(int(number % 3), 1);
        r.number = number;
        records.push_back(r);
    }
    ASSERT_TRUE(writeFile(folder + "MF1.RFC", join(records)));
    match found;
    found.setGameInfo(&info);
    ASSERT_TRUE(openMatchFile(found, 1));
    EXPECT_TRUE(found.findMatch(10102));
    EXPECT_EQ(found.getMatchNumber(), 10102);
    EXPECT_EQ(found.getScore(1, 1), 10102 % 3);
    EXPECT_FALSE(found.isUnavailable());

    // A second match object opens the file afresh, so its search starts from the first record.
    match missing;
    missing.setGameInfo(&info);
    ASSERT_TRUE(openMatchFile(missing, 1));
    EXPECT_FALSE(missing.findMatch(30101));
    EXPECT_TRUE(missing.isUnavailable());
    EXPECT_EQ(missing.getFixture(), nullptr) << "every record read was cleared";
    EXPECT_FALSE(missing.sawDamage());
    // The failed search has read the file to its end, so another read finds nothing.
    EXPECT_FALSE(readMatch(missing)) << "the file was read to its end";
}

TEST_F(playedMatchFile, fileNamesAreBuiltExactly)
{
    EXPECT_EQ(match::matchFileName(204), "MF204.RFC");
    EXPECT_EQ(match::reserveFileName(7), "LRM7.RFC");
    // Names differ by case on this file system: a lower-case file is not the match file.
    ASSERT_TRUE(writeFile(folder + "mf3.rfc", scored(1, 0).encode()));
    match m;
    m.setGameInfo(&info);
    EXPECT_FALSE(openMatchFile(m, 3));
    EXPECT_TRUE(m.didOpenFail());
    EXPECT_TRUE(m.isUnavailable());
}

// Cut at every record end and around it: the records before the cut are read, a cut inside a
// record ends the reading with damage noted, a cut at a record end reads cleanly.
TEST_F(playedMatchFile, aFileEndingInsideARecordEndsTheReadingCleanly)
{
    // The second record has extra time and an extra goal, so its length includes the extra-score
    // bytes and one more goal record that recordEnds must count.
    record second = scored(3, 2);
    second.number = 10102;
    second.kind = 3;
    second.homeExtra = 1;
    second.goals.push_back({0, 1001, 100});
    const bytes data = join({scored(1, 1), second});
    const std::vector<size_t> ends = recordEnds(data);
    ASSERT_EQ(ends.size(), 2u);
    // Cuts within 12 bytes of the start, of the first record's end or of the file's end are all
    // tried, and elsewhere only every seventh, to keep the number of file writes down.
    for (size_t cut = 0; cut <= data.size(); ++cut) {
        const bool atEnd = cut == 0 || cut == ends[0] || cut == ends[1];
        const bool near = cut < 12 || (cut + 12 > ends[0] && cut < ends[0] + 12) || cut + 12 > ends[1];
        if (!atEnd && !near && cut % 7 != 0) continue;
        SCOPED_TRACE(cut);
        ASSERT_TRUE(writeFile(folder + "MF1.RFC", bytes(data.begin(), data.begin() + long(cut))));
        match m;
        m.setGameInfo(&info);
        ASSERT_TRUE(openMatchFile(m, 1));
        int whole = 0;
        while (readMatch(m)) ++whole;
        // The whole records read are those ending at or before the cut: a cut just past the first
        // end reads exactly one.
        EXPECT_EQ(whole, int(std::count_if(ends.begin(), ends.end(), [&](size_t e) { return e <= cut; })));
        // Cut 0 counts as a record end, so an empty file is read with no damage.
        EXPECT_EQ(m.sawDamage(), !atEnd);
        if (!atEnd) {
            EXPECT_EQ(m.getFixture(), nullptr) << "a record not read whole is dropped";
        }
    }
}

TEST_F(playedMatchFile, countsTheBytesCannotHoldAreDamage)
{
    struct damageCase {
        const char* name;
        bytes data;
    };
    std::vector<damageCase> cases;
    record negative = scored(0, 0);
    // The -3 is written as the byte 0xFD, which a signed reading turns into a negative goal count.
    negative.homeGoals = -3;
    cases.push_back({"negative goals", negative.encode()});
    record many = scored(1, 0);
    bytes more = many.encode();
    // Offset 14 is the home goals byte of a one-legged kind 1 record: 4 bytes of number, 2 and 2
    // of club ids, a flags byte, a kind byte and 4 bytes of attendance come first.
    more[14] = 120;  // home goals: 120 goal records the file does not hold
    cases.push_back({"goal count past the end", more});
    bytes lineup = scored(0, 0).encode();
    // The away line-up of scored(0, 0) ends the record with 16 entries of 11 bytes each, so the
    // count byte sits 16 * 11 + 1 bytes before the end.
    lineup[lineup.size() - 1 - 16 * 11] = 127;  // the away count: 127 entries
    cases.push_back({"line-up count past the end", lineup});
    for (const damageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(folder + "MF1.RFC", c.data));
        match m;
        m.setGameInfo(&info);
        ASSERT_TRUE(openMatchFile(m, 1));
        EXPECT_FALSE(m.findMatch(10101));
        EXPECT_TRUE(m.sawDamage());
        EXPECT_TRUE(m.isUnavailable());
    }
}

// The store loads the facts page's match: by number from its competition's file (friendlies from
// competition 1's), or the club's last reserve match; a missing file leaves nothing to show.
TEST_F(playedMatchFile, theStoreLoadsByNumberByFriendlyAndByClub)
{
    // The league match is number 30402, in competition 30402 / 10000 = 3. It is stored second in
    // MF3.RFC, after a record with the default number 10101, so the search has to pass one record.
    record league = scored(2, 0);
    league.number = 30402;
    record friendly = scored(0, 3);
    friendly.number = 1234;
    record reserve = scored(1, 1);
    reserve.number = 90000201;
    ASSERT_TRUE(writeFile(folder + "MF3.RFC", join({scored(0, 0), league})));
    ASSERT_TRUE(writeFile(folder + "MF1.RFC", join({friendly})));
    ASSERT_TRUE(writeFile(folder + "LRM5.RFC", join({reserve})));

    minne store;
    store.gameInfo.reset(new gameInfo);
    store.gameInfo->setFolder(folder, true);
    // In these calls the second flag marks a friendly and the third asks for a club's reserve
    // match, the number then being the club id.
    EXPECT_EQ(store.showMatchFacts(30402, false, false), pageCode::matchFacts);
    ASSERT_NE(store.currentMatch, nullptr);
    EXPECT_FALSE(store.currentMatch->isUnavailable());
    EXPECT_EQ(store.currentMatch->getScore(1, 1), 2);

    store.showMatchFacts(1234, true, false);
    EXPECT_FALSE(store.currentMatch->isUnavailable()) << "a friendly is looked for in competition 1's file";
    EXPECT_TRUE(store.currentMatch->isFriendlyMatch());
    EXPECT_EQ(store.currentMatch->getScore(2, 1), 3);

    store.showMatchFacts(5, false, true);
    EXPECT_FALSE(store.currentMatch->isUnavailable());
    EXPECT_TRUE(store.currentMatch->isReserveMatch());
    EXPECT_EQ(store.currentMatch->getMatchNumber(), 90000201);

    // Competition 4 has no file here, so opening fails and the page has nothing to show.
    store.showMatchFacts(40101, false, false);
    EXPECT_TRUE(store.currentMatch->didOpenFail());
    EXPECT_TRUE(store.currentMatch->isUnavailable());
    // Club 6 has no LRM6.RFC here.
    store.showMatchFacts(6, false, true);
    EXPECT_TRUE(store.currentMatch->isUnavailable()) << "no reserve match of that club";
}

// Every played-match file the generator writes is read whole, and the match of each replay stream
// carries the replay's own score and facts.
TEST(generatedPlayedMatches, readWholeAndAgreeWithTheReplays)
{
    for (const auto& [size, seed] : std::vector<std::pair<std::string, int>>{{"tiny", 1}, {"tiny", 10}, {"small", 4}}) {
        const std::string folder = storeWorld::shared(size, seed);
        ASSERT_FALSE(folder.empty());
        SCOPED_TRACE(folder);
        const auto facts = storeWorld::facts(folder);
        gameInfo info;
        info.setFolder(folder, true);
        std::map<int32_t, bool> read;
        int files = 0;
        for (const auto& [key, value] : facts) {
            const std::string suffix = ".RFC.records";
            // Only keys of the form "MF" + digits + ".RFC.records" are used, and their value is
            // the file's record count; "MF12.RFC.records" gives competition 12 from the two
            // characters after "MF".
            if (key.rfind("MF", 0) != 0 || !std::isdigit(static_cast<unsigned char>(key[2])) ||
                key.size() <= suffix.size() ||
                key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const int32_t competition = std::stoi(key.substr(2, key.size() - 2 - suffix.size()));
            match m;
            m.setGameInfo(&info);
            ASSERT_TRUE(openMatchFile(m, competition));
            int records = 0;
            while (readMatch(m)) {
                ++records;
                read[m.getMatchNumber()] = true;
                // Every goal of a record is in its goal list, so the list's length is the final
                // home plus away score.
                EXPECT_EQ(countGoals(m), m.getScore(1, 1) + m.getScore(2, 1));
            }
            EXPECT_FALSE(m.sawDamage());
            EXPECT_EQ(records, std::stoi(value)) << key;
            ++files;
        }
        EXPECT_GT(files, 1);
        // Streams are numbered from 1 upward, and the loop stops at the first number with no match
        // fact.
        for (int n = 1; facts.count("MM" + std::to_string(n) + ".TQV.match"); ++n) {
            const std::string stream = "MM" + std::to_string(n) + ".TQV.";
            // stoi stops at the first character that is not a digit, so any text after the number
            // in the fact is ignored.
            const int32_t number = std::stoi(facts.at(stream + "match"));
            ASSERT_TRUE(read.count(number)) << stream;
            const std::string streamScore = facts.at(stream + "score");
            match m;
            m.setGameInfo(&info);
            ASSERT_TRUE(openMatchFile(m, number / 10000));
            ASSERT_TRUE(m.findMatch(number));
            const kampFakta& f = *m.getFacts();
            EXPECT_EQ(std::to_string(m.getScore(1, 1)) + "-" + std::to_string(m.getScore(2, 1)), streamScore);
            const std::string expected = facts.at(stream + "facts");
            // The stream's facts begin with the home and away shots on target joined by a comma,
            // up to the first '|'.
            EXPECT_EQ(expected.substr(0, expected.find('|')),
                      std::to_string(f.getShotsOnTarget(1)) + "," + std::to_string(f.getShotsOnTarget(2)));
        }
        for (const auto& [key, value] : facts) {
            if (key.rfind("LRM", 0) != 0) continue;
            // stoi reads the club's digits after "LRM" and stops at the following dot.
            const int32_t club = std::stoi(key.substr(3));
            match m;
            m.setGameInfo(&info);
            ASSERT_TRUE(openReserveMatchFile(m, club));
            ASSERT_TRUE(readMatch(m)) << key;
            EXPECT_EQ(m.getMatchNumber(), std::stoi(value));
            // A club's reserve file holds exactly one record.
            EXPECT_FALSE(readMatch(m)) << "one record";
            EXPECT_FALSE(m.sawDamage());
        }
    }
}

// Every club of a world of any size has men enough of each line for its matches: no goalkeeper
// (as the players file has him) starts a first-team match in an outfield place.
TEST(generatedPlayedMatches, goalkeepersStartOnlyInGoal)
{
    for (const auto& [size, seed] : std::vector<std::pair<std::string, int>>{{"tiny", 1}, {"small", 1}, {"medium", 1},
                                                                             {"large", 5}}) {
        const std::string folder = storeWorld::shared(size, seed);
        ASSERT_FALSE(folder.empty());
        SCOPED_TRACE(folder);
        gameInfo info;
        info.setFolder(folder, true);
        std::set<int32_t> keepers;
        // The filter only collects the ids of goalkeepers with a positive id and never keeps a
        // player.
        readRecordsFiltered<spiller>(
            info.getPlayerFilePath(), [](spiller& p, recordReader& in) { return p.read(in); },
            [&](spiller* p) {
                if (p->getId() > 0 && p->isGoalkeeper()) keepers.insert(p->getId());
                return false;
            });
        ASSERT_FALSE(keepers.empty());
        int32_t sides = 0, outfield = 0;
        std::string first;
        for (const auto& [key, value] : storeWorld::facts(folder)) {
            const std::string suffix = ".RFC.records";
            if (key.rfind("MF", 0) != 0 || !std::isdigit(static_cast<unsigned char>(key[2])) ||
                key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            match m;
            m.setGameInfo(&info);
            ASSERT_TRUE(openMatchFile(m, std::stoi(key.substr(2, key.size() - 2 - suffix.size()))));
            while (readMatch(m))
                for (int side = 1; side <= 2; ++side) {
                    ++sides;
                    for (const rfc_lineUp* e = m.getLineUp(side); e; e = static_cast<const rfc_lineUp*>(e->next))
                        if (e->getShirtNumber() >= 2 && e->getShirtNumber() <= 11 && keepers.count(e->getPlayerId()) &&
                            ++outfield == 1)
                            first = "match " + std::to_string(m.getMatchNumber()) + ": goalkeeper " +
                                    std::to_string(e->getPlayerId()) + " in place " +
                                    std::to_string(e->getShirtNumber());
                }
        }
        EXPECT_GT(sides, 0);
        EXPECT_EQ(outfield, 0) << first;
    }
}

}  // namespace
