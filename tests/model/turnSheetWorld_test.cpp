#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "model/gameInfo.h"
#include "model/qvAction.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "recordDumps.h"

namespace {

// Reduces one action to a single number from its type's fields, so a wrong field changes
// action_sum. Types not handled give 0.
int64_t actionTerm(const qvAction& a)
{
    switch (a.getType()) {
    case actionType::acceptSponsorOffer:
        return a.getValue16();
    case actionType::raiseFacility:
    case actionType::lowerFacility:
        return a.getFacility();
    case actionType::releaseYouthPlayer:
    case actionType::promoteYouthPlayer:
        return a.getYouthPlayerId();
    case actionType::hireScout:
        return a.getScoutId() + a.getScoutSlot() + a.getContractWage(0) + a.getContractSigningFee(0) +
               a.getContractEndSeason(0);
    case actionType::releaseScout:
        return a.getScoutId() + a.getScoutSlot();
    case actionType::assignScout: {
        const qvScoutAssignment* w = a.getScoutAct()->getAssignment();
        int64_t flags = 0;
        // Runs over 32 skill flags but only the first 8 position and age flags.
        for (int32_t i = 0; i < 32; ++i)
            flags += (i < 8 && w->getPositionFlag(i)) + (i < 8 && w->getAgeFlag(i)) + w->getSkillFlag(i);
        return a.getScoutId() + a.getScoutSlot() + w->getRegion() + flags;
    }
    case actionType::changeTracker: {
        int64_t sum = 0;
        // Added ids count up and removed ids count down; adding 5 and removing 3 gives 2.
        for (const qvListClass* n = a.getTrackerChange()->getAdded(); n; n = n->next)
            sum += n->id;
        for (const qvListClass* n = a.getTrackerChange()->getRemoved(); n; n = n->next)
            sum -= n->id;
        return sum;
    }
    case actionType::setTransferStatus:
        return a.getPlayerId() + a.getTransferStatus() + a.getAskingPrice() +
               (a.getMessage() ? static_cast<int64_t>(std::strlen(a.getMessage())) : 0);
    case actionType::approachToBuy:
        return a.getPlayerId() + a.getPlayerClubId() + a.getBidFee() + a.getExchangePlayerId(0) +
               a.getExchangePlayerId(1) + a.getExchangePlayerId(2) + a.getContractWage(0);
    default:
        return 0;
    }
}

// What the generator writes to expect.txt for a sheet, from what the reader kept.
std::map<std::string, std::string> factsOf(const turnSheet& sheet)
{
    std::map<std::string, std::string> f;
    std::ostringstream header, matches, schedule, actions;
    // Gives "<short form 0/1> <club> <week> <season>", for example "0 42 7 3".
    header << (sheet.isShortForm() ? 1 : 0) << " " << sheet.getClubId() << " " << sheet.getWeek() << " "
           << sheet.getSeason();
    int64_t lineupSum = 0, subsSum = 0, tacticsSum = 0;
    for (const matchTurnSheet* m = sheet.getMatchSheet(0); m; m = m->nextSheet()) {
        const teamTactics& t = m->getTactics();
        // Writes one "number opponent lineups substitutions formation" group per match sheet; the
        // stream's position tells whether a ';' separator is needed first.
        matches << (matches.tellp() > 0 ? ";" : "") << m->getMatchNumber() << " " << m->getOpponentId() << " "
                << countList(m->getLineups()) << " " << countList(m->getSubstitutions()) << " " << t.getFormation();
        for (const lineup* l = m->getLineups(); l; l = l->nextEntry())
            lineupSum += int64_t(l->getPlayerId()) * l->getSlot() + 7 * l->getPosition() + 3 * l->getPenaltyRank();
        for (const substTactics* s = m->getSubstitutions(); s; s = s->nextSubstitution())
            subsSum += s->getTrigger() + 100 * s->getSubstituteSlot() + s->getReplacedSlot();
        // Each tactic is given its own weight, so a value moved to another tactic changes the
        // total.
        tacticsSum += t.getMentality() + 2 * t.getAggression() + 3 * t.getPassingStyle() + 5 * t.getPlayingStyle() +
                      7 * t.getAttackingStyle() + 11 * t.getCounterAttack() + 13 * t.getOffsideTrap() +
                      17 * t.getUsePlaymaker() + 19 * t.getUseTargetMan() + int64_t(t.getCaptain()) +
                      t.getPlaymaker() + t.getTargetMan();
    }
    // Writes the intensities separated by spaces, then one 0/1 character per flag, or "none" when
    // the sheet has no schedule.
    if (const trainingSchedule* s = sheet.getTrainingSchedule()) {
        for (int32_t i = 0; i < trainingSchedule::intensities; ++i)
            schedule << s->getIntensity(i) << (i + 1 < trainingSchedule::intensities ? " " : "");
        schedule << " ";
        for (int32_t i = 0; i < trainingSchedule::flagCount; ++i)
            schedule << (s->getFlag(i) ? "1" : "0");
    } else {
        schedule << "none";
    }
    // k counts actions from 1 and weights each term by its position, so reordered actions give a
    // different sum.
    int64_t actionSum = 0, k = 1;
    for (const qvAction* a = sheet.getActions(); a; a = a->next, ++k) {
        actions << (k > 1 ? "," : "") << a->getType();
        actionSum += k * actionTerm(*a);
    }
    f["header"] = header.str();
    // Empty lists are written as "-".
    f["matches"] = matches.str().empty() ? "-" : matches.str();
    f["lineup_sum"] = std::to_string(lineupSum);
    f["subs_sum"] = std::to_string(subsSum);
    f["tactics_sum"] = std::to_string(tacticsSum);
    f["schedule"] = schedule.str();
    f["actions"] = actions.str().empty() ? "-" : actions.str();
    f["action_sum"] = std::to_string(actionSum);
    return f;
}

// facts.at throws if the generator recorded no value for a computed fact, so each fact factsOf
// produces must exist for the file.
void checkSheet(const std::string& folder, const std::string& file, const turnSheet& sheet,
                const std::map<std::string, std::string>& facts)
{
    SCOPED_TRACE(file);
    for (const auto& fact : factsOf(sheet))
        EXPECT_EQ(fact.second, facts.at(file + "." + fact.first)) << fact.first;
    // Written back, a sheet without skipped bytes is the generator's file again.
    if (facts.at(file + ".skipped") == "0") {
        // The copy is written into a fresh folder, so the generator's file is never overwritten.
        std::string copy = modelTest::freshFolder("turnsheet-world-copy") + file;
        ASSERT_TRUE(sheet.save(copy));
        EXPECT_EQ(modelTest::readFile(copy), modelTest::readFile(folder + file));
    }
}

// Loads a sheet and requires the report's record count to equal the sections kept: match sheets
// plus actions plus one for a schedule.
loadReport loadSheetReport(const gameInfo& info, const std::string& file)
{
    turnSheet sheet;
    loadReport report;
    sheet.load(info.getFolder() + file, &report);
    EXPECT_EQ(sheet.countMatchSheets() + countActions(sheet.getActions()) + (sheet.getTrainingSchedule() ? 1 : 0),
              report.records);
    return report;
}

// The object below is built during static initialisation, before any test runs. The lambdas
// capture the file name by value, so each reader keeps its own name.
struct registerReaders {
    registerReaders()
    {
        std::vector<std::string> files = {"TS1.TQV", "TS2.TQV"};
        // One sheet per club; the generator's worlds number their clubs from 1.
        for (int32_t club = 1; club <= 1000; ++club)
            files.push_back("TS" + std::to_string(club) + ".RFC");
        for (const std::string& file : files)
            modelTest::damagedFileReaders()[file] = [file](const gameInfo& info) { return loadSheetReport(info, file); };
    }
} readersOfThisFamily;

} // namespace

// "small" with 4 selects the generated world. A club's sheet must load exactly when the generator
// recorded a header fact for that file.
TEST(turnSheetWorld, generatedSheetsReadBackAndWriteTheSameBytes)
{
    const modelTest::generatedWorld& world = modelTest::worldOf("small", 4);
    ASSERT_TRUE(world.ok);
    int clubs = std::stoi(world.facts.at("world.clubs"));
    int sheets = 0;
    for (int club = 1; club <= clubs; ++club) {
        std::string file = "TS" + std::to_string(club) + ".RFC";
        turnSheet sheet;
        loadReport report;
        bool loaded = sheet.load(world.folder + file, &report);
        EXPECT_EQ(loaded, world.facts.count(file + ".header") == 1) << file;
        if (!loaded)
            continue;
        ++sheets;
        EXPECT_TRUE(report.ok()) << file;
        checkSheet(world.folder, file, sheet, world.facts);
    }
    // More than half the clubs must have a sheet, so a world with almost no sheets fails.
    EXPECT_GT(sheets, clubs / 2);

    gameInfo info;
    info.setFolder(world.folder, true);
    // The opponent sheets TS1.TQV and TS2.TQV are loaded through loadNumbered, and each must hold
    // one match sheet with a line-up.
    for (int32_t n : {1, 2}) {
        turnSheet opponent;
        ASSERT_TRUE(opponent.loadNumbered(n, info.getFolder()));
        checkSheet(world.folder, "TS" + std::to_string(n) + ".TQV", opponent, world.facts);
        ASSERT_EQ(opponent.countMatchSheets(), 1);
        EXPECT_NE(opponent.getMatchSheet(0)->getLineups(), nullptr);
    }
}
