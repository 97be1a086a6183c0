// The managers file "MQVF.RFC": the look-up by id the club pages make (an id no seed has, so the
// whole file is read, and one every seed has).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzzSupport.h"
#include "model/manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("MQVF.RFC", data, size);
    for (int32_t id : {1, -12345}) {
        std::unique_ptr<manager> m(readManagerById(fuzz::scratchGame(), id));
        if (m) {
            fuzz::use(m->getGoalsForAverage());
            fuzz::use(m->getGoalsAgainstAverage());
            fuzz::use(m->getWinPercentage());
            fuzz::use(m->getDrawPercentage());
            fuzz::use(m->getLosses());
        }
    }
    return 0;
}
