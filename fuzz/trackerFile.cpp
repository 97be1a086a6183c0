// The player tracker "PT" + club id + ".RFC" (the ids the server keeps for the club).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/plTracker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("PT1.RFC", data, size);
    plTracker tracker;
    loadReport report;
    tracker.load(1, fuzz::scratchFolder(), &report);
    for (int32_t id : {0, 1, 7, -1})
        fuzz::use(tracker.isTracked(id, nullptr));
    return 0;
}
