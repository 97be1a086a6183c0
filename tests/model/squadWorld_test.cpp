/*
 * Loads whole generated worlds, a tiny shared one and a large one, and compares what the readers
 * kept against facts the generator wrote beside the files. The checks cover counts and a weighted
 * checksum of the players file, the first loaned player, the packed players file inflating to
 * identical bytes, the staff file's checksum, and a summary of each club's team details. Facts are
 * text, so every number is turned into a string, or a space-joined list of them, before comparing.
 * A static object's constructor also registers loader functions for the players, staff and
 * per-club details files in a shared table, which a damaged-file test runs against corrupted
 * copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "model/gameInfo.h"
#include "model/inflateFile.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/smallRecords.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "model/youthPlayer.h"
#include "clubSquads.h"
#include "modelTestFiles.h"

namespace {

using playerList = std::vector<std::unique_ptr<spiller>>;

loadReport loadPlayers(const std::string& path, playerList& out)
{
    recordReader in;
    // The reader opens the file itself. A failed open shows up in the load report checked by the
    // caller.
    in.open(path);
    return readRecordsToEnd<spiller>(in, [&out](spiller* p) { out.emplace_back(p); });
}

// The generator's checksum of the players file, from what the reader kept.
int64_t playersChecksum(const playerList& players)
{
    int64_t total = 0;
    // Weights start at 1 and grow per record, so a record out of place changes the sum even when
    // every field is right.
    int64_t position = 1;
    for (const std::unique_ptr<spiller>& p : players) {
        int64_t term = p->getId() + 3LL * p->getClubId();
        // Placeholders add only their position flags, each weighted by 37 times its 1-based flag
        // index. Retired records add nothing beyond id and club.
        if (p->getId() < 0) {
            const bool flags[7] = {p->isGoalkeeper(), p->isDefender(), p->isMidfielder(), p->isAttacker(),
                                   p->isLeftSided(), p->isCentral(), p->isRightSided()};
            for (int k = 0; k < 7; ++k)
                term += 37LL * flags[k] * (k + 1);
        } else if (!p->isRetired()) {
            int64_t skills = 0, fees = 0;
            const bool keeper = p->isGoalkeeper();
            for (int index = 0; index < 28; ++index)
                if (spiller::slotOfSkill(index, keeper) >= 0)
                    skills += p->getSkill(index);
            skills += p->getTemperament();
            for (const stats* h = p->getHistory(); h; h = h->next)
                fees += h->getTransferFee();
            term += 5 * skills + 7LL * p->getWage() + 11LL * p->getHistoryCount() + 13 * fees +
                    17LL * p->getGoals(2) + 19LL * (p->isOnLoan() ? p->getLoanWeeksLeft() : 0) +
                    23LL * p->getInjuryDays() + 29LL * p->getBanMatches() +
                    31LL * (p->isRetiring() ? -2 : p->getPotential()) + 41LL * p->getAppearances(1);
        }
        total += position++ * term;
    }
    return total;
}

int count(const playerList& players, bool (*test)(const spiller&))
{
    int n = 0;
    for (const std::unique_ptr<spiller>& p : players)
        n += test(*p) ? 1 : 0;
    return n;
}

std::string joined(std::initializer_list<int64_t> values)
{
    std::ostringstream out;
    bool first = true;
    for (int64_t v : values) {
        out << (first ? "" : " ") << v;
        first = false;
    }
    return out.str();
}

// What the team details of a club say, in the generator's fact forms.
std::map<std::string, std::string> detailFacts(const teamDetails& d)
{
    std::map<std::string, std::string> f;
    const qvTacticRating& t = d.getTacticRating();
    f["tactics"] = joined({t.getLongPassingRating(), t.getShortPassingRating(), t.getMixPassingRating(),
                           t.getDirectStyleRating(), t.getPossessionStyleRating(), t.getMixStyleRating(),
                           t.getMiddleAttackRating(), t.getWingAttackRating(), t.getMixAttackRating(),
                           t.getCounterAttackRating(), t.getOffsideTrapRating(), t.getPlaymakerRating(),
                           t.getTargetManRating()});
    const trainingSchedule& s = d.getSchedule();
    std::string flags;
    for (int i = 0; i < 10; ++i)
        flags += s.getFlag(i) ? '1' : '0';
    f["schedule"] = joined({s.getIntensity(0), s.getIntensity(1), s.getIntensity(2), s.getIntensity(3),
                            s.getIntensity(4), s.getIntensity(5), s.getIntensity(6)}) +
                    " " + flags + " " + (s.wasReset() ? "1" : "0");
    int64_t fitness = 0, marks = 0;
    for (qvBaseObject* e = d.getAddedRatings(); e; e = e->next) {
        fitness += static_cast<plAddRatings*>(e)->getFitness();
        marks += static_cast<plAddRatings*>(e)->getMarkCount();
    }
    f["added"] = joined({d.getAddedRatingsCount(), fitness, marks});
    int64_t codes = 0;
    for (qvBaseObject* e = d.getRatingChanges(); e; e = e->next)
        codes += static_cast<qvRatingChange*>(e)->getChangeCode();
    f["changes"] = joined({d.getRatingChangesCount(), codes});
    int64_t ids = 0, ratings = 0;
    for (qvBaseObject* e = d.getYouthPlayers(); e; e = e->next) {
        ids += static_cast<youthPlayer*>(e)->getId();
        ratings += static_cast<youthPlayer*>(e)->getCurrentRating();
    }
    f["youth"] = joined({countList(d.getYouthPlayers()), ids, ratings});
    int64_t results = 0, assigned = 0, wages = 0;
    for (qvBaseObject* e = d.getScouts(); e; e = e->next) {
        staff* s2 = static_cast<staff*>(e);
        results += countList(s2->getSearchResults());
        assigned += s2->hasAssignment() ? 1 : 0;
        wages += s2->getWage();
    }
    f["scouts"] = joined({countList(d.getScouts()), results, assigned, wages});
    int64_t amounts = 0;
    // Incoming and outgoing payments are summed into one amount, while their counts stay separate.
    for (qvBaseObject* chain : {static_cast<qvBaseObject*>(d.getIncomingPayments()),
                                static_cast<qvBaseObject*>(d.getOutgoingPayments())})
        for (qvBaseObject* e = chain; e; e = e->next)
            amounts += static_cast<qvFuturePayments*>(e)->getAmount();
    f["payments"] = joined({countList(d.getIncomingPayments()), countList(d.getOutgoingPayments()), amounts});
    f["money"] = joined({d.getThisWeek().getProfit(), d.getThisSeason().getProfit()});
    const financeDetails& fin = d.getFinance();
    f["finance"] = joined({countList(fin.getBalanceHistory()), countList(fin.getSponsors()),
                           fin.getCurrentSponsor() ? fin.getCurrentSponsor()->getSponsorId() : 0,
                           fin.getLiveTvAppearances()});
    const facilities& fac = d.getFacilities();
    // Facility types 1 to 5 are looked up and dereferenced without a check, so each must exist in
    // every club's details. Levels are taken for types 2 to 5 and work weeks for all five.
    f["facilities"] = joined({fac.findByType(2)->getLevel(), fac.findByType(3)->getLevel(),
                              fac.findByType(4)->getLevel(), fac.findByType(5)->getLevel(),
                              fac.findByType(1)->getWorkWeeks(), fac.findByType(2)->getWorkWeeks(),
                              fac.findByType(3)->getWorkWeeks(), fac.findByType(4)->getWorkWeeks(),
                              fac.findByType(5)->getWorkWeeks()});
    int64_t development = 0;
    for (qvBaseObject* e = d.getByteListB(); e; e = e->next)
        development += static_cast<int8_t>(static_cast<qvSmallIntList*>(e)->getValue());
    f["lists"] = joined({countList(d.getIdList()), countList(d.getByteListA()), countList(d.getByteListB()),
                         development});
    return f;
}

void checkWorld(const std::string& folder)
{
    std::map<std::string, std::string> facts = modelTest::readFacts(folder);
    gameInfo info;
    // The folder is set before load(), and getPlayerFilePath() is read only after load() succeeds.
    info.setFolder(folder, true);
    ASSERT_TRUE(info.load());

    playerList players;
    loadReport report = loadPlayers(info.getPlayerFilePath(), players);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(std::to_string(players.size()), facts["PQVF.RFC.records"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.isRetired(); })),
              facts["PQVF.RFC.retired"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.getId() < 0; })),
              facts["PQVF.RFC.placeholders"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.getClubId() == spiller::noClub; })),
              facts["PQVF.RFC.free_agents"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.isOnLoan(); })), facts["PQVF.RFC.on_loan"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.getInjuryDays() > 0; })),
              facts["PQVF.RFC.injured"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.getBanMatches() > 0; })),
              facts["PQVF.RFC.banned"]);
    EXPECT_EQ(std::to_string(count(players, [](const spiller& p) { return p.isRetiring(); })),
              facts["PQVF.RFC.retiring"]);
    int64_t history = 0, loans = 0;
    for (const std::unique_ptr<spiller>& p : players)
        for (const stats* h = p->getHistory(); h; h = h->next) {
            ++history;
            loans += h->getTransferFee() == stats::loanFee ? 1 : 0;
        }
    EXPECT_EQ(std::to_string(history), facts["PQVF.RFC.history_entries"]);
    EXPECT_EQ(std::to_string(loans), facts["PQVF.RFC.loan_entries"]);
    EXPECT_EQ(players[0]->getFullName(), facts["PQVF.RFC.first_name"]);
    // The checksum catches field misreads that the counts above would miss.
    EXPECT_EQ(std::to_string(playersChecksum(players)), facts["PQVF.RFC.checksum"]);
    // The generator loans players in every world it makes; the first one is described in full.
    const spiller* loaned = nullptr;
    for (const std::unique_ptr<spiller>& p : players)
        if (!loaned && p->isOnLoan()) loaned = p.get();
    ASSERT_NE(loaned, nullptr) << "the world has a loaned player";
    ASSERT_NE(loaned->getLoanStats(), nullptr);
    EXPECT_EQ(joined({loaned->getId(), loaned->getClubId(), loaned->getLoanParentClubId(),
                      loaned->getLoanStats()->getAppearances()}),
              facts["PQVF.RFC.loaned"]);

    // The packed form inflates to the same bytes (beside, not into, the shared world).
    std::unique_ptr<inflateState> state(new inflateState());
    clearInflateFileState(state.get());
    const std::string inflated = modelTest::freshFolder("squads-inflated") + "PQVF.RFC";
    // The output goes into a fresh folder, so the shared world's own players file is only read,
    // never overwritten.
    ASSERT_EQ(inflateFile(state.get(), folder + "PQVF.ZM", inflated), inflateOk);
    EXPECT_EQ(modelTest::readFile(inflated), modelTest::readFile(folder + "PQVF.RFC"));

    staff* hire = loadStaffFile(info, &report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(std::to_string(countList(hire)), facts["SQVF.RFC.records"]);
    int64_t sum = 0, position = 1;
    // Staff weights also start at 1, so order counts here as well.
    for (qvBaseObject* e = hire; e; e = e->next, ++position) {
        staff* s = static_cast<staff*>(e);
        sum += position * (s->getId() + 3LL * s->getRating() + 5 * s->getAge() + 7 * s->getExtraByte() +
                           11 * s->getNationality());
    }
    EXPECT_EQ(std::to_string(sum), facts["SQVF.RFC.checksum"]);
    ASSERT_NE(hire, nullptr);
    EXPECT_EQ(std::to_string(hire->getId()) + " " + hire->getFullName(), facts["SQVF.RFC.first"]);
    freeList(hire);

    // Club numbers run from 1 to the world's club count, one TD file each.
    int clubs = std::stoi(facts["world.clubs"]);
    for (int club = 1; club <= clubs; ++club) {
        std::string file = "TD" + std::to_string(club) + ".RFC";
        SCOPED_TRACE(file);
        teamDetails details;
        ASSERT_TRUE(details.load(club, folder));
        for (const auto& fact : detailFacts(details))
            EXPECT_EQ(fact.second, facts[file + "." + fact.first]) << fact.first;
    }
}

// The damaged-variant test of the generated world calls these for the files of this family.
loadReport loadPlayersReport(const gameInfo& info)
{
    playerList players;
    loadReport report = loadPlayers(info.getPlayerFilePath(), players);
    // Every record the report counts must have reached the list, even when the file is damaged.
    EXPECT_EQ(players.size(), static_cast<std::size_t>(report.records));
    modelTest::expectSquadsAsFiltered(info.getPlayerFilePath(), {}, 4);
    return report;
}

loadReport loadStaffReport(const gameInfo& info)
{
    loadReport report;
    staff* list = loadStaffFile(info, &report);
    EXPECT_EQ(countList(list), report.records);
    freeList(list);
    return report;
}

loadReport loadDetailsReport(const gameInfo& info, int32_t club)
{
    teamDetails details;
    loadReport report;
    // A details file either loads whole or counts as damaged. There is no partial record count.
    if (!details.load(club, info.getFolder()))
        report.status = loadStatus::damaged;
    else
        report.records = 1;
    return report;
}

struct registerReaders {
    registerReaders()
    {
        // Registration runs during static initialisation, before any test, so the damaged-file
        // test finds these readers in place.
        modelTest::damagedFileReaders()["PQVF.RFC"] = loadPlayersReport;
        modelTest::damagedFileReaders()["SQVF.RFC"] = loadStaffReport;
        // One file per club; the generator's worlds number their clubs from 1.
        for (int32_t club = 1; club <= 1000; ++club)
            modelTest::damagedFileReaders()["TD" + std::to_string(club) + ".RFC"] =
                [club](const gameInfo& info) { return loadDetailsReport(info, club); };
    }
} readersOfThisFamily;

} // namespace

TEST(squadWorld, tinyAndLargeWorldsLoadWhole)
{
    for (const std::string& folder : {storeWorld::shared("tiny", 4), storeWorld::large()}) {
        SCOPED_TRACE(folder);
        // An empty folder means the world could not be generated; the loop stops here instead of
        // loading from an empty path.
        ASSERT_FALSE(folder.empty());
        checkWorld(folder);
    }
}
