// The turn sheet in its three forms: the club's own "TS" + club id + ".RFC" (byte 0 = 0), the copy
// the server returns at submission "TSTMP.RFC" (1) and an opponent's last sheet "TS" + n + ".TQV"
// (2); the rest is the file. What a load keeps is written as the submission writes it, and that
// must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/qvAction.h"
#include "model/tactics.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"

namespace {

std::vector<uint8_t> bytesOf(const turnSheet& sheet)
{
    std::vector<uint8_t> out;
    recordWriter writer(out);
    if (!sheet.write(writer))
        __builtin_trap();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string& folder = fuzz::scratchFolder();
    const uint8_t form = data[0] % 3;
    turnSheet sheet;
    loadReport report;
    bool loaded;
    if (form == 0) {
        fuzz::writeScratchFile("TS1.RFC", data + 1, size - 1);
        loaded = sheet.load(fuzz::scratchGame().buildTurnSheetPath(1), &report);
    } else if (form == 1) {
        fuzz::writeScratchFile("TSTMP.RFC", data + 1, size - 1);
        loaded = sheet.load(folder + "TSTMP.RFC", &report);
    } else {
        fuzz::writeScratchFile("TS7.TQV", data + 1, size - 1);
        loaded = sheet.loadNumbered(7, folder, &report);
    }
    if (!loaded)
        return 0;
    for (int32_t section = 0; section < sheet.countMatchSheets(); ++section) {
        const matchTurnSheet* m = sheet.getMatchSheet(section);
        for (const lineup* e = m->getLineups(); e; e = e->nextEntry())
            fuzz::use(e->getSlot());
    }
    if (const trainingSchedule* s = sheet.getTrainingSchedule())
        fuzz::use(s->getTotalIntensity());

    const std::vector<uint8_t> written = bytesOf(sheet);
    fuzz::writeScratchFile("TSAGAIN.RFC", written.data(), written.size());
    turnSheet again;
    if (!again.load(folder + "TSAGAIN.RFC"))
        __builtin_trap();
    if (bytesOf(again) != written)
        __builtin_trap();
    return 0;
}
