// The replay event stream "MM1.TQV" through the replay engine, as the viewer plays it: opened
// with the pre-scan, read to its header, then played to its end with the waits skipped. A stream
// whose time events run far ahead would replay for hours; the play stops after the sub-steps of
// a long match (two hours and a shoot-out).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/smallRecords.h"
#include "platform/platform.h"

namespace {

const int64_t maxSubSteps = 200000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    platform::useTestClock(true, 1000);
    fuzz::writeScratchFile("MM1.TQV", data, size);
    matchReport replay;
    if (replay.openFile(fuzz::scratchFolder() + "MM1.TQV", true) && replay.readToHeader()) {
        // No player file: every slot gets a placeholder record.
        replay.loadPlayers(fuzz::scratchFolder() + "PQVF.RFC");
        replay.readOpeningEvents();
        replay.liveScoresShown = static_cast<uint8_t>(size & 1);
        int32_t subStep = 0;
        for (int64_t steps = 0; replay.getPhase() != matchReport::ended && steps < maxSubSteps; ++steps) {
            replay.step(subStep, 25, true);
            if (subStep >= 25) subStep = 0;
            replay.getGoalFlash(true);
        }
        fuzz::use(int64_t(replay.getGoals(0, true)) + replay.getGoals(1, true));
        fuzz::use(replay.getMatchFacts().getPossession(1));
        for (const rfc_liste* line = replay.getGoalLines(); line; line = line->next) fuzz::use(line->getFirstText());
        for (int32_t slot = 0; slot < matchReport::slotCount; ++slot)
            if (const matchPlayer* p = replay.getPlayer(slot)) fuzz::use(p->getDistanceMetres());
    }
    replay.closeFile();
    return 0;
}
