#pragma once
// Loading one club's squad against reading the whole players file and keeping that club's players:
// the same players, field for field and in the same order, and the same report, on whole and on
// damaged files.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/listLoaders.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "modelTestFiles.h"

namespace modelTest {

// Every field a squad page or a sort could read of a player.
inline std::string playerSignature(const spiller& p)
{
    std::ostringstream out;
    out << p.getId() << ' ' << p.getLastName() << '/' << p.getFirstName() << ' ' << p.getClubId() << ' '
        << p.getPositionCategory() << ' ' << p.getAge() << ' ' << p.getNationality() << ' ' << p.getTemperament()
        << ' ' << p.getPotential() << ' ' << p.getContractWeeks() << ' ' << p.getWage() << ' '
        << p.getContractYearsDemand() << ' ' << p.getWageDemand() << ' ' << p.isOnLoan() << ' '
        << p.getLoanParentClubId() << ' ' << p.getLoanWeeksLeft() << ' '
        << (p.getLoanStats() ? p.getLoanStats()->getAppearances() : -1) << ' ' << p.getInjuryKind() << ' '
        << p.getInjuryDays() << ' ' << p.getBanMatches() << ' ' << p.getScoringRun() << ' ' << p.getBlankRun()
        << ' ' << p.getConsecutiveStarts(false) << " skills";
    for (int32_t skill = 0; skill < 28; ++skill)
        out << ' ' << p.getSkill(skill);
    out << " form";
    for (int32_t n = 0; n < 5; ++n)
        out << ' ' << p.getFormRating(n);
    out << " seasons";
    for (int32_t kind = 1; kind <= 4; ++kind)
        out << ' ' << p.getAppearances(kind) << ':' << p.getGoals(kind) << ':' << p.getWins(kind);
    out << " history " << p.getHistoryCount();
    for (const stats* h = p.getHistory(); h; h = h->next)
        out << ' ' << h->getClubId() << ':' << h->getTransferFee() << ':' << h->getSeason();
    return out.str();
}

// The club id of the record that starts at the offset, or none when the bytes end before it.
inline bool clubOfRecordAt(const bytes& file, int64_t offset, int32_t& clubId)
{
    if (offset < 0 || offset >= static_cast<int64_t>(file.size()))
        return false;
    recordReader in(file.data() + offset, file.size() - static_cast<std::size_t>(offset));
    in.i32();
    in.lengthString(true);
    in.lengthString(true);
    clubId = in.i16();
    return !in.failed();
}

// readClubPlayers against the whole file filtered, for each club given, the clubs of the first
// players, free agents, retired players and the club of a damaged record (read there, passed over
// for every other club), with and without placeholder ids.
inline void expectSquadsAsFiltered(const std::string& path, std::set<int32_t> clubIds, int firstPlayersClubs)
{
    std::vector<std::unique_ptr<spiller>> all;
    recordReader in;
    in.open(path);
    const loadReport whole = readRecordsToEnd<spiller>(in, [&all](spiller* p) { all.emplace_back(p); });
    for (std::size_t i = 0; i < all.size() && static_cast<int>(clubIds.size()) < firstPlayersClubs; ++i)
        clubIds.insert(all[i]->getClubId());
    clubIds.insert(spiller::noClub);
    clubIds.insert(spiller::retiredClub);
    int32_t damagedClub = 0;
    if (clubOfRecordAt(readFile(path), whole.damageOffset, damagedClub))
        clubIds.insert(damagedClub);

    for (int32_t club : clubIds) {
        for (bool keepNegativeIds : {false, true}) {
            SCOPED_TRACE("club " + std::to_string(club) + (keepNegativeIds ? " with placeholders" : ""));
            std::vector<std::string> expected, kept;
            for (const std::unique_ptr<spiller>& p : all)
                if (p->getClubId() == club && (p->getId() >= 0 || keepNegativeIds))
                    expected.push_back(playerSignature(*p));
            // The second chain with placeholders, the main one without.
            const bool secondChain = keepNegativeIds;
            loadReport report;
            spiller* squad = readClubPlayers(path, club, keepNegativeIds, secondChain, &report);
            for (const spiller* p = squad; p; p = secondChain ? p->getNextInSecondChain() : p->next)
                kept.push_back(playerSignature(*p));
            freePlayerList(squad, secondChain);
            EXPECT_EQ(kept, expected);
            EXPECT_EQ(report.status, whole.status);
            EXPECT_EQ(report.records, whole.records);
            EXPECT_EQ(report.damageOffset, whole.damageOffset);
        }
    }
}

} // namespace modelTest
