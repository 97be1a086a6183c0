// The competitions file "LQVF.RFC" through its loader: every competition with its records,
// statistics lists and history, the look-ups of the league pages and the values they compute.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/listLoaders.h"
#include "model/turnering.h"

namespace {

// Touches each value the league pages read from a competition.
void exercise(const turnering& t)
{
    fuzz::use(t.getLeagueRoundCount());
    fuzz::use(t.getPromotionPlaces());
    fuzz::use(t.getRelegationPlaces());
    fuzz::use(t.getWageBase());
    fuzz::use(t.getLatestWinner());
    // For each kind both the stored count and the linked list are read, so a count that disagrees
    // with its list still runs both paths.
    for (int32_t kind = 0; kind < turnering::statsListCount; ++kind) {
        fuzz::use(t.getStatsCount(kind));
        for (const tStats* s = t.getStatsList(kind); s; s = s->next)
            fuzz::use(s->getValue());
    }
    for (const tHistory* h = t.getHistory(); h; h = h->next) {
        fuzz::use(h->getFinalScore(1));
        fuzz::use(h->getFinalScore(2));
    }
    // A competition may have no gradients, and then the loop is skipped; the sum is widened to
    // int64_t so two large values cannot overflow int.
    if (const ratingGradients* g = t.getRatingGradients())
        for (int32_t n = 0; n < ratingGradients::entries; ++n)
            fuzz::use(int64_t(g->getFirst(n)) + g->getSecond(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("LQVF.RFC", data, size);
    loadReport report;
    // The returned chain belongs to the caller and stays alive through the look-ups below, which
    // search it, until freeTournamentList.
    turnering* list = readTournamentList(fuzz::scratchGame().getLeagueFilePath(), &report);
    for (turnering* t = list; t; t = t->next)
        exercise(*t);
    // The look-ups run even when the list is null, so they also meet an empty or unreadable file.
    fuzz::use(findLeague(list, 55, 1) != nullptr);
    fuzz::use(findCupByFormat(list, 55, 1) != nullptr);
    fuzz::use(findEuropeanCup(list, 3) != nullptr);
    freeTournamentList(list);
    return 0;
}
