// The match schedule "MSCH.RFC".
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/kampOppsett.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("MSCH.RFC", data, size);
    loadReport report;
    kampOppsett* list = readScheduleList(fuzz::scratchGame(), &report);
    // Asks for the highest round scheduled in the range 1 to 30 on the list as read; the list is
    // freed straight after, so nothing outlives one input.
    fuzz::use(highestScheduledRound(list, 1, 30));
    freeList(list);
    return 0;
}
