// The staff file "SQVF.RFC" (scouts for hire).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/staff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("SQVF.RFC", data, size);
    loadReport report;
    staff* list = loadStaffFile(fuzz::scratchGame(), &report);
    // The list is walked through its base next links and each entry is cast back to staff, so
    // every node that loadStaffFile chains must be a staff record.
    for (qvBaseObject* e = list; e; e = e->next) {
        staff* s = static_cast<staff*>(e);
        fuzz::use(s->getFullName());
        fuzz::use(s->getWageDemand());
    }
    freeList(list);
    return 0;
}
