// The goals of the week's matches "LSCM.RFC" (the other scores of the match viewer).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/listLoaders.h"
#include "model/maal_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("LSCM.RFC", data, size);
    loadReport report;
    maal_object* goals = readRoundGoals(fuzz::scratchGame(), &report);
    for (maal_object* g = goals; g; g = g->next) {
        fuzz::use(g->getSide());
        fuzz::use(g->getScorer());
    }
    freeRoundGoals(goals);
    return 0;
}
