// The world generator's replay streams, played through the replay engine as the viewer plays
// them: every match ends with its fixture's score, its scorers and assists in their minutes and
// the match facts the played-match file carries (goals scored in a minute's last second among them,
// in the minute their time event moves the clock to) and the player table's counts the generator
// made; every damaged stream ends cleanly at the event that the generator damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/storeWorld.h"
#include "match/kampFakta.h"
#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/gameInfo.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "replayStreams.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) out.push_back(part);
    return out;
}

// The facts as the generator writes them: shots on, shots off, woodwork, corners, free kicks,
// penalties, possession, bookings and sendings-off home then away; territory home, middle, away.
std::string factsText(const kampFakta& f)
{
    std::ostringstream out;
    auto pair = [&](int32_t home, int32_t away, bool last = false) { out << home << ',' << away << (last ? "" : "|"); };
    pair(f.getShotsOnTarget(1), f.getShotsOnTarget(2));
    pair(f.getShotsOffTarget(1), f.getShotsOffTarget(2));
    pair(f.getWoodwork(1), f.getWoodwork(2));
    pair(f.getCorners(1), f.getCorners(2));
    pair(f.getFreeKicks(1), f.getFreeKicks(2));
    pair(f.getPenalties(1), f.getPenalties(2));
    pair(f.getPossession(1), f.getPossession(2));
    out << f.getTerritory(1) << ',' << f.getTerritory(3) << ',' << f.getTerritory(2) << '|';
    pair(f.getSendingsOff(1), f.getSendingsOff(2));
    pair(f.getBookings(1), f.getBookings(2), true);
    return out.str();
}

// The viewer's player table summed per side, as the generator writes it: shots, on target, off
// target, blocked, passes, tackles; home|away.
std::string tableText(const matchReport& replay)
{
    std::ostringstream out;
    for (int32_t side = 0; side < 2; ++side) {
        int32_t sums[6] = {};
        for (int32_t n = 1; n <= 16; ++n) {
            const matchPlayer* p = replay.getPlayer(20 * side + n);
            if (!p || p->getPlayerId() == 0) continue;
            const int32_t values[6] = {p->getShots(4), p->getShots(1), p->getShots(2),
                                       p->getShots(3), p->getPasses(),  p->getTackles()};
            for (int k = 0; k < 6; ++k) sums[k] += values[k];
        }
        out << (side ? "|" : "");
        for (int k = 0; k < 6; ++k) out << (k ? "," : "") << sums[k];
    }
    return out.str();
}

const matchPlayer* findPlayer(const matchReport& replay, int32_t playerId)
{
    for (int32_t slot = 0; slot < matchReport::slotCount; ++slot) {
        const matchPlayer* p = replay.getPlayer(slot);
        if (p && p->getPlayerId() == playerId) return p;
    }
    return nullptr;
}

std::string nameOf(const matchReport& replay, int32_t playerId)
{
    const matchPlayer* p = findPlayer(replay, playerId);
    return p && p->getRecord() ? p->getRecord()->getFullName() : std::string("-");
}

// Opens, plays and checks every replay stream of one generated world; returns the matches played.
// Counts the goals scored in a minute's last second (their line stands at second 0).
int32_t checkWorld(const std::string& folder, int32_t& lastSecondGoals)
{
    const auto facts = storeWorld::facts(folder);
    gameInfo info;
    info.setFolder(folder, true);
    const int32_t matches = std::stoi(facts.at("replay.matches"));
    for (int32_t n = 1; n <= matches; ++n) {
        const std::string key = "MM" + std::to_string(n) + ".TQV.";
        SCOPED_TRACE(folder + key);
        matchReport replay;
        EXPECT_TRUE(replay.openFile(folder + "MM" + std::to_string(n) + ".TQV", true));
        EXPECT_TRUE(replay.readToHeader());
        replay.loadPlayers(info.getPlayerFilePath());
        replay.readOpeningEvents();
        replayTest::playToEnd(replay);
        EXPECT_EQ(replay.getPhase(), matchReport::ended);
        EXPECT_EQ(replay.getRefusedAt(), -1);
        EXPECT_NE(replay.getScriptLines(), nullptr);

        const std::vector<std::string> match = split(facts.at(key + "match"), '|');
        EXPECT_EQ(replay.getHomeClubId(), std::stoi(match[1]));
        EXPECT_EQ(replay.getAwayClubId(), std::stoi(match[2]));
        const std::vector<std::string> score = split(facts.at(key + "score"), '-');
        EXPECT_EQ(replay.getGoals(0, false), std::stoi(score[0]));
        EXPECT_EQ(replay.getGoals(1, false), std::stoi(score[1]));
        const std::vector<std::string> shootOut = split(facts.at(key + "shootout"), '-');
        EXPECT_EQ(replay.getShootOutGoals(0), std::stoi(shootOut[0]));
        EXPECT_EQ(replay.getShootOutGoals(1), std::stoi(shootOut[1]));
        EXPECT_EQ(replay.getGoals(0, true), std::stoi(score[0]) + std::stoi(shootOut[0]));
        EXPECT_EQ(replay.getClockMinute() * 60 + replay.getClockSecond(), std::stoi(facts.at(key + "seconds")));
        EXPECT_EQ(factsText(replay.getMatchFacts()), facts.at(key + "facts"));
        EXPECT_EQ(tableText(replay), facts.at(key + "table")) << "the player table the generator counted";

        // The goal lines name the planned scorers and assists in their minutes, and the players
        // count the same goals and assists.
        std::map<int32_t, int32_t> goals, assists;
        const rfc_liste* line = replay.getGoalLines();
        const std::string planned = facts.at(key + "goals");
        for (const std::string& goal : planned == "-" ? std::vector<std::string>() : split(planned, ',')) {
            const std::vector<std::string> g = split(goal, ':');
            const int32_t scorer = std::stoi(g[2]), assist = std::stoi(g[3]);
            ++goals[scorer];
            if (assist != 0) ++assists[assist];
            if (!line) {
                ADD_FAILURE() << "no goal line for " << goal;
                break;
            }
            EXPECT_EQ(line->getNumber(1), std::stoi(g[0])) << goal;
            lastSecondGoals += line->getNumber(2) == 0;
            EXPECT_EQ(std::string(line->getFirstText()), nameOf(replay, scorer)) << goal;
            EXPECT_EQ(std::string(line->getSecondText()), assist ? nameOf(replay, assist) : std::string("-")) << goal;
            const matchPlayer* shooter = replay.getPlayer(line->getNumber(3));
            EXPECT_TRUE(shooter && shooter->getSide() == std::stoi(g[1])) << goal;
            line = line->next;
        }
        EXPECT_EQ(line, nullptr);
        for (int32_t slot = 0; slot < matchReport::slotCount; ++slot) {
            const matchPlayer* p = replay.getPlayer(slot);
            if (!p) continue;
            EXPECT_EQ(p->getGoals(), goals[p->getPlayerId()]) << p->getPlayerId();
            EXPECT_EQ(p->getAssists(), assists[p->getPlayerId()]) << p->getPlayerId();
        }
        replay.closeFile();
    }
    return matches;
}

TEST(generatedMatches, everyStreamReplaysToItsFixture)
{
    // Seeds whose first club has none, one or several matches last week, among them a cup tie
    // after extra time and a shoot-out (world 78).
    int32_t played = 0, lastSecondGoals = 0;
    for (int seed : {1, 3, 4, 10, 39, 78}) {
        const std::string folder = storeWorld::shared("tiny", seed);
        ASSERT_FALSE(folder.empty()) << seed;
        played += checkWorld(folder, lastSecondGoals);
    }
    EXPECT_GE(played, 8);
    // Scored at m-1:59, their time event moving the clock on: the minute their lines name is m.
    EXPECT_GT(lastSecondGoals, 0) << "the worlds give goals in a minute's last second";
}

TEST(generatedMatches, damagedStreamsEndAtTheDamage)
{
    const std::string folder = storeWorld::shared("tiny", 1, true);
    ASSERT_FALSE(folder.empty());
    gameInfo info;
    info.setFolder(folder, true);
    std::ifstream manifest(folder + "damaged/replays.txt");
    std::string file, variant;
    int64_t offset = 0;
    int32_t variants = 0;
    while (manifest >> file >> variant >> offset) {
        SCOPED_TRACE(variant);
        ++variants;
        matchReport replay;
        ASSERT_TRUE(replay.openFile(folder + "damaged/" + variant + "/" + file, true));
        if (replay.readToHeader()) {
            replay.loadPlayers(info.getPlayerFilePath());
            replay.readOpeningEvents();
            replayTest::playToEnd(replay);
            EXPECT_EQ(replay.getPhase(), matchReport::ended);
        }
        EXPECT_EQ(replay.getRefusedAt(), offset);
    }
    EXPECT_GE(variants, 10);
}

}  // namespace
