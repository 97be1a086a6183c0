// Inputs the fuzz harnesses (fuzz/) found faults with, kept so the faults stay mended. Each is
// the minimised input as the harness received it, loaded through the same loader; the sanitizer
// build of the tests turns a relapse into a failure, the checks below into a wrong value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/manager.h"
#include "model/teamDetails.h"
#include "model/utility.h"
#include "modelTestFiles.h"

using modelTest::bytes;

namespace {

bytes fromHex(const std::string& hex)
{
    bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

int32_t clampedExactly(int64_t v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// fuzz_gameInfoFile: season 1277191269, week 1969709413, -1 weeks per season; the week arithmetic
// of the pages (weeks left to a season's end, weeks between two stamps) overflowed int32.
const char* const gameInfoHugeSeason =
    "0100252f11000000000000046e65726174356564204c6561677565203200373f0e004e0200ffffffffffffff3120650000"
    "00046e47726174656420080f00106300630000000b000000a000000b000000a00000a000000b000000a0080f0010000000"
    "a000000b000000a0";

// fuzz_managersFile: a manager whose games, wins and draws make the losses overflow int32.
const char* const managerHugeCounts =
    "01000000000000003700120000000802000000bd100000e4ff00000e000000000000000000008000000000000000000000"
    "000000";

// fuzz_teamDetailsFile: a team details file whose income values sum past int32.
const char* const teamDetailsHugeIncome =
    "d49aab516d4308202332111d030c0c04000039164ae7c707f29fa20d0400005942611a26067b759a0e0400005b220b918e"
    "00b845210f040000431519249e04518c5a1004000047431389fa029f4e9f1104000049524de668000fda33120400004252"
    "07cc36045047ab130400003c4620839f0724d76914040000325214e5cc03012d1f150400003a1e47f093074140da160400"
    "004e4b183047077e463f170400004b304f45980139d7d4050014040000050504170400000606011104000000d6ffffff03"
    "4d65720553656e62614f0000000f000000082000380000009f000000200000000500000006010003020b0008000bff0200"
    "0b0400000e04000006000304020403040600ff0505fb03fc000304000005e803004c7574613000000001067a4682f00904"
    "f303370400000422040000011b040000010300000002f5030000030000001261060000031004000004000000011a040000"
    "0300000005000000004d0000009f00000004000000f900000305f10c0400000a0404170400000205fe02d7ffffff03476f"
    "720553656e6b6f2100204503fc000304020403040600ff0505fb03fcff0505fb03fc090006000000060001b9fdffff02e4"
    "280000037f3b0000042f6f000005503f0000068df1ffff02000e00cb0600008a000000190000000f000000082000380000"
    "009f000000200000000500000006010003020b0008000bff02000b0400000e04000006000304020403040600ff0505fb03"
    "fc0003";

}  // namespace

TEST(fuzzRegression, weekArithmeticOfAHugeSeasonStaysInRange)
{
    const std::string folder = modelTest::freshFolder("fuzzGameInfo");
    ASSERT_TRUE(modelTest::writeFile(folder + "QVGI.RFC", fromHex(gameInfoHugeSeason)));
    gameInfo info;
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());
    const int32_t season = info.getSeason(), week = info.getWeek(), perSeason = info.getWeeksPerSeason();
    // The exact results, taken wider than any of the operations.
    auto exact = [](__int128 seasons, int32_t perSeason, int64_t weeks) {
        __int128 v = seasons * perSeason + weeks;
        return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    };

    EXPECT_EQ(gameWeeksBetween(1, 1, week, season, info), exact(season - 1, perSeason, week - 1));
    EXPECT_EQ(gameWeeksBetween(week, season, 1, 1, info), exact(1 - static_cast<int64_t>(season), perSeason, 1 - week));
    EXPECT_EQ(weeksUntilSeasonEnd(season, 1, week, perSeason), exact(season - 1, perSeason, perSeason - week));
    EXPECT_EQ(weeksUntilSeasonEnd(season, 1, week, perSeason), INT32_MIN);
    // The extremes of every operand, and values that fit, which keep their plain result.
    EXPECT_EQ(weeksBetween(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN),
              exact(static_cast<int64_t>(INT32_MAX) - INT32_MIN, INT32_MIN, static_cast<int64_t>(INT32_MIN) - INT32_MAX));
    EXPECT_EQ(weeksBetween(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN), INT32_MAX);
    EXPECT_EQ(weeksBetween(3, 2, 5, 4, 38), 78);
    EXPECT_EQ(weeksUntilSeasonEnd(4, 2, 5, 38), 109);
}

TEST(fuzzRegression, lossesOfAManagerWithHugeCountsStayInRange)
{
    const std::string folder = modelTest::freshFolder("fuzzManager");
    ASSERT_TRUE(modelTest::writeFile(folder + "MQVF.RFC", fromHex(managerHugeCounts)));
    gameInfo info;
    info.setFolder(folder, true);
    std::unique_ptr<manager> m(readManagerById(info, 1));
    ASSERT_NE(m, nullptr);
    const int64_t exact = static_cast<int64_t>(m->getGames()) - m->getWins() - m->getDraws();
    ASSERT_TRUE(exact < INT32_MIN || exact > INT32_MAX);
    EXPECT_EQ(m->getLosses(), clampedExactly(exact));
}

TEST(fuzzRegression, financeTotalsOfHugeIncomeStayInRange)
{
    const std::string folder = modelTest::freshFolder("fuzzTeamDetails");
    ASSERT_TRUE(modelTest::writeFile(folder + "TD1.RFC", fromHex(teamDetailsHugeIncome)));
    teamDetails details;
    ASSERT_TRUE(details.load(1, folder));
    bool overflowed = false;
    for (const incomeExpenses* p : {&details.getThisWeek(), &details.getThisSeason()}) {
        const int64_t income = static_cast<int64_t>(p->getGateReceipts()) + p->getBroadcastRevenue() +
                               p->getSponsorshipRevenue() + p->getCommercialRevenue() + p->getPrizeMoney() +
                               p->getTransfersIn();
        const int64_t expenses =
            static_cast<int64_t>(p->getPlayerWages()) + p->getMaintenanceCosts() + p->getTransfersOut();
        overflowed = overflowed || clampedExactly(income) != income || clampedExactly(expenses) != expenses;
        EXPECT_EQ(p->getTotalIncome(), clampedExactly(income));
        EXPECT_EQ(p->getTotalExpenses(), clampedExactly(expenses));
        EXPECT_EQ(p->getProfit(), clampedExactly(static_cast<int64_t>(clampedExactly(income)) - clampedExactly(expenses)));
    }
    EXPECT_TRUE(overflowed);
}
