// The other matches of the round while the club's match is replayed: their score boxes end on
// their results, the ticker types a row for each goal of the related matches, and a box that
// scores slides out and back.
#include <gtest/gtest.h>

#include <string>

#include "harness/storeWorld.h"
#include "match/matchBox.h"
#include "match/matchReport.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/maal_object.h"
#include "model/turnering.h"
#include "platform/platform.h"
#include "replayStreams.h"

namespace {

// The first club's league match of the generated tiny world 1 (its first replay, as the facts
// name it) with the round's other match.
class roundOfWorld1 : public ::testing::Test {
protected:
    // SetUp reads the replayed match's number from the world's facts and takes the league and the
    // round from its digits: number / 10000 is the competition id and number / 100 % 100 the
    // round, so 10203 would give competition 1, round 2.
    void SetUp() override
    {
        folder = storeWorld::shared("tiny", 1);
        ASSERT_FALSE(folder.empty());
        // Only the text before the first '|' of the fact is parsed as the match number; a value
        // with no bar is parsed whole.
        const std::string match = storeWorld::facts(folder).at("MM1.TQV.match");
        const int32_t number = std::stoi(match.substr(0, match.find('|')));
        info.setFolder(folder, true);
        tournaments = readTournamentList(info.getLeagueFilePath());
        clubs = readClubList(info.getClubFilePath());
        league = findTournamentById(tournaments, number / 10000);
        ASSERT_TRUE(league && !league->isCup()) << "a league match: " << match;
        round = readCompetitionFixtures(info, false, league->getId(), number / 100 % 100);
        // The round is a linked list. The fixture with the replayed number is the club's match,
        // and only the first of the remaining fixtures becomes the compared one.
        for (fixtures* f = round; f; f = f->next) {
            if (f->getMatchNumber() == number) replayed = f;
            else if (!other) other = f;
        }
        ASSERT_NE(replayed, nullptr);
        ASSERT_NE(other, nullptr);
        // The clock starts at 5000, and the second test moves it itself with advanceTestClock;
        // TearDown switches it off before the lists are freed.
        platform::useTestClock(true, 5000);
    }
    void TearDown() override
    {
        platform::useTestClock(false);
        // replayed and other point into this list, so they must not be used after it is freed.
        freeFixtureList(round);
        freeClubList(clubs);
        freeTournamentList(tournaments);
    }
    // open keeps one order: the tournament, fixture and occurrence are set, the stream is opened,
    // the other matches are loaded, and only then are the header and opening events read.
    void open(matchReport& r)
    {
        r.tournaments = tournaments;
        r.tournament = league;
        r.fixture = replayed;
        r.competitionOccurrence = 1;
        // folder is joined to the file name directly, so it already ends with its separator.
        ASSERT_TRUE(r.openFile(folder + "MM1.TQV", true));
        // Loading goes through info rather than folder, so pointing info at another folder changes
        // the other matches while the stream stays the shared world's.
        r.loadOtherMatches(info, clubs);
        ASSERT_TRUE(r.readToHeader());
        r.readOpeningEvents();
    }

    std::string folder;
    gameInfo info;
    turnering* tournaments = nullptr;
    turnering* league = nullptr;
    lag* clubs = nullptr;
    fixtures* round = nullptr;
    fixtures* replayed = nullptr;
    fixtures* other = nullptr;
};

TEST_F(roundOfWorld1, theBoxesEndOnTheResultsAndTheTickerOnTheGoals)
{
    matchReport r;
    open(r);
    // This round has only the one other match, so its box is the only one and has no next box.
    const matchBox* box = r.getOtherMatches();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->matchNumber, other->getMatchNumber());
    EXPECT_EQ(box->nextBox(), nullptr);
    EXPECT_EQ(box->homeName, findClubById(clubs, other->getHomeClubId())->getName());
    replayTest::playToEnd(r);
    EXPECT_EQ(r.getPhase(), matchReport::ended);
    // The shown goals are checked only after the replay has ended, when the boxes must have
    // reached the other match's real result.
    EXPECT_EQ(box->shownHomeGoals, other->getHomeGoals());
    EXPECT_EQ(box->shownAwayGoals, other->getAwayGoals());
    // Both matches of the round are of the same league: every goal of both is a ticker row.
    const int32_t goals = replayed->getHomeGoals() + replayed->getAwayGoals() + other->getHomeGoals() +
                          other->getAwayGoals();
    // The ticker keeps at most 21 rows: with 3 goals in the replayed match and 2 in the other
    // there are 5 rows, while 25 goals would still give 21.
    EXPECT_EQ(r.getTickerCount(), goals < 21 ? goals : 21);
    ASSERT_GT(r.getTickerCount(), 0);
    // Column 3 of the last row must end in ") ", and column 0 of the first row holds the league
    // abbreviation padded with two spaces.
    const std::string last = r.getTickerText(3, r.getTickerCount() - 1);
    EXPECT_EQ(last.substr(last.size() - 2), ") ");
    EXPECT_EQ(r.getTickerText(0, 0), league->getAbbreviation() + "  ");
    EXPECT_EQ(r.getTickerTyped(), r.getTickerRowLength());
}

TEST_F(roundOfWorld1, aBoxThatScoresSlidesOutAndBackWhileTheLiveScoresAreShown)
{
    // This test needs a world where the other match scores at least once; otherwise no box would
    // ever slide.
    ASSERT_GT(other->getHomeGoals() + other->getAwayGoals(), 0) << "the other match must score";
    matchReport r;
    open(r);
    r.liveScoresShown = 1;
    r.speed = 5;
    const matchBox* box = r.getOtherMatches();
    ASSERT_NE(box, nullptr);
    int32_t subStep = 0, widest = 0;
    bool scored = false, typed = false;
    // The two million step cap makes a replay that never ends fail the test instead of hanging it.
    for (int64_t steps = 0; r.getPhase() != matchReport::ended && steps < 2000000; ++steps) {
        r.step(subStep, 25, false);
        // step moves subStep on towards 25, and the loop wraps it back to 0 on reaching 25.
        if (subStep >= 25) subStep = 0;
        // The clock jumps 200 while a goal line is shown and 20 otherwise, so the long goal pauses
        // pass in fewer steps.
        platform::advanceTestClock(r.getState() == matchReport::showingGoalLine ? 200 : 20);
        if (r.getState() == matchReport::boxScored) scored = scored || box->flash;
        if (r.getState() == matchReport::typingTickerRow) typed = typed || r.getTickerTyped() < r.getTickerRowLength();
        // widest keeps the largest slide offset seen, which must pass 143 for the box to have slid
        // out.
        if (r.getBoxSlide() > widest) widest = r.getBoxSlide();
    }
    EXPECT_EQ(r.getPhase(), matchReport::ended);
    EXPECT_TRUE(scored);
    EXPECT_GT(widest, 143);
    EXPECT_TRUE(typed);
    EXPECT_EQ(box->shownHomeGoals, other->getHomeGoals());
    // After the end no box is left highlighted.
    EXPECT_EQ(box->highlight, 0);
}

// A goal whose match number names no competition of the game: neither a ticker row nor a box.
TEST_F(roundOfWorld1, aGoalOfAnUnknownCompetitionIsSkipped)
{
    // A private copy of the world is changed, so the shared world that other tests read stays as
    // generated.
    const std::string copy = storeWorld::copy("other-unknown-competition", "tiny", 1);
    ASSERT_FALSE(copy.empty());
    replayTest::streamBuilder goal;
    const std::string scorer = "Nobody Known", home = "Far Away", away = "Nowhere";
    // The goal's match number 9990101 gives 9990101 / 10000 = 999 as its competition. Scorer, home
    // and away names are each written after a length byte.
    goal.i32(9990101).u8(1).u8(0).u8(2).u8(int(scorer.size()));
    for (char c : scorer) goal.u8(c);
    goal.u8(1).u8(0).u8(int(home.size()));
    for (char c : home) goal.u8(c);
    goal.u8(int(away.size()));
    for (char c : away) goal.u8(c);
    replayTest::bytes lscm = replayTest::readFile(copy + "LSCM.RFC");
    // The goal goes in front of the file's records, so it is the first goal read.
    lscm.insert(lscm.begin(), goal.data.begin(), goal.data.end());
    ASSERT_TRUE(replayTest::writeFile(copy + "LSCM.RFC", lscm));

    // plain replays the unchanged world and is played before info is pointed at the copy, so it is
    // the baseline.
    matchReport plain;
    open(plain);
    replayTest::playToEnd(plain);
    info.setFolder(copy, true);
    matchReport r;
    open(r);
    ASSERT_NE(r.getOtherGoals(), nullptr);
    EXPECT_EQ(r.getOtherGoals()->getMatchNumber(), 9990101) << "the goal was read";
    replayTest::playToEnd(r);
    EXPECT_EQ(r.getTickerCount(), plain.getTickerCount());
    // A row whose first column is only the two spaces of padding would be a row of an unknown
    // competition.
    for (int32_t row = 0; row < r.getTickerCount(); ++row) EXPECT_NE(r.getTickerText(0, row), "  ");
    EXPECT_EQ(r.getOtherMatches()->shownHomeGoals, plain.getOtherMatches()->shownHomeGoals);
}

TEST_F(roundOfWorld1, aFriendlyHasNoOtherMatches)
{
    // The friendly is never opened from a file; loadOtherMatches alone must leave both lists
    // empty.
    matchReport r;
    r.isFriendly = 1;
    r.fixture = replayed;
    r.loadOtherMatches(info, clubs);
    EXPECT_EQ(r.getOtherMatches(), nullptr);
    EXPECT_EQ(r.getOtherGoals(), nullptr);
}

}  // namespace
