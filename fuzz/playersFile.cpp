// The players file "PQVF.RFC": a club's players as the squad pages load them (through the main and
// the second link), the id scan of the player pages, and what the pages compute from a player
// (ratings, statistics, names, value).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/listLoaders.h"
#include "model/spiller.h"
#include "model/stats.h"

namespace {

// Runs every derived value the player pages compute, over fixed index ranges (28 skills, groups 1
// to 4, form 0 to 4, kinds 0 to 5), so each branch meets the fuzzed fields.
void exercise(const spiller& p)
{
    fuzz::use(p.getFullName());
    fuzz::use(p.getShortLastName());
    fuzz::use(p.formatDisplayName(true));
    fuzz::use(p.getDisplayNameLength(false));
    fuzz::use(p.getPositionCategory());
    for (int32_t index = 0; index < 28; ++index)
        fuzz::use(p.getSkill(index));
    for (int32_t group = 1; group <= 4; ++group)
        fuzz::use(p.getPositionScore(group));
    fuzz::use(p.getBestPositionScore());
    fuzz::use(p.getAverageRating());
    fuzz::use(p.getKeeperGeneralRating());
    fuzz::use(p.getDefensiveRating());
    fuzz::use(p.getOffensiveRating());
    fuzz::use(p.getPhysicalMentalRating());
    fuzz::use(p.getPotential());
    for (int32_t n = 0; n < 5; ++n)
        fuzz::use(p.getFormRating(n));
    for (int32_t kind = 0; kind <= 5; ++kind) {
        fuzz::use(p.getAppearances(kind));
        fuzz::use(p.getGoals(kind));
        fuzz::use(p.getWins(kind));
        fuzz::use(p.getAverageMatchThousandths(kind));
    }
    fuzz::use(p.getClubAppearances(true));
    fuzz::use(p.getClubAppearances(false));
    fuzz::use(p.getSelectionPercent(38));
    for (int32_t kind = 0; kind <= 4; ++kind)
        fuzz::use(p.getTransferHistoryInfo(kind));
    fuzz::use(p.wasLoanedInSeason(1));
    fuzz::use(p.getTransferStatusSortKey());
    fuzz::use(p.getConsecutiveStarts(true));
    fuzz::use(p.getEstimatedValue());
    for (const stats* s = p.getHistory(); s; s = s->next)
        fuzz::use(s->getAverageThousandths());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("PQVF.RFC", data, size);
    const std::string& path = fuzz::scratchGame().getPlayerFilePath();
    // Each pass loads club 1's players through one chain; the same flag goes to nextShownPlayer,
    // applyPositionFilter, countPlayers and freePlayerList, so walking, filtering, counting and
    // freeing all follow the same links.
    for (bool secondChain : {false, true}) {
        loadReport report;
        spiller* squad = readClubPlayers(path, 1, secondChain, secondChain, &report);
        for (spiller* p = squad; p; p = nextShownPlayer(p, secondChain))
            exercise(*p);
        // The filters are applied in turn to the same list, and the count after each one reads the
        // list as that filter left it.
        for (int32_t group = 1; group <= 5; ++group) {
            applyPositionFilter(squad, group, secondChain);
            fuzz::use(countPlayers(squad, secondChain, true));
        }
        freePlayerList(squad, secondChain);
    }
    {
        recordReader in;
        in.open(path);
        spiller p;
        // beginIdSearch(false) comes before readNextWithIds on the fresh reader; the loop ends on
        // the first negative return.
        p.beginIdSearch(false);
        // One spiller is refilled for each matching record among the ten ids and exercised before
        // the next read.
        while (p.readNextWithIds(in, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89) >= 0)
            exercise(p);
    }
    return 0;
}
