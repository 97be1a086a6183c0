// The played-match files: a competition's matches "MF" + competition + ".RFC" (byte 0 even), read
// record by record and searched by number as the match facts page's loader does, or a club's last
// reserve match "LRM" + club + ".RFC" (byte 0 odd); the rest is the file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "match/kampFakta.h"
#include "match/match.h"
#include "model/smallRecords.h"

namespace {

// Everything the facts page asks of a match it has read.
void useMatch(const match& m)
{
    for (int32_t side = 1; side <= 2; ++side) {
        for (int32_t kind = 1; kind <= 6; ++kind) fuzz::use(m.getScore(side, kind));
        fuzz::use(m.getClubId(side));
        for (const rfc_lineUp* e = m.getLineUp(side); e; e = static_cast<const rfc_lineUp*>(e->next))
            fuzz::use(int64_t(e->getPlayerId()) + e->getPosition() + e->getRating() + e->getMinuteOn() +
                      e->getMinuteOff());
    }
    fuzz::use(m.getWinner());
    fuzz::use(int64_t(m.wonOnAwayGoals()) + m.wentToExtraTime() + m.wentToPenalties() + m.hasAggregate());
    for (const rfc_maal* g = m.getGoals(); g; g = g->nextGoal())
        fuzz::use(int64_t(m.getShirtNumber(g->getScorerId())) + g->getSide() + g->getMinute());
    if (const kampFakta* f = m.getFacts())
        for (int32_t side = 1; side <= 2; ++side)
            fuzz::use(int64_t(f->getShotsOnTarget(side)) + f->getPossession(side) + f->getTerritory(side));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool reserves = (data[0] & 1) != 0;
    fuzz::writeScratchFile(reserves ? "LRM3.RFC" : "MF7.RFC", data + 1, size - 1);
    match m;
    m.setGameInfo(&fuzz::scratchGame());
    if (reserves) {
        if (openReserveMatchFile(m, 3) && readMatch(m)) useMatch(m);
        m.closeFile();
        return 0;
    }
    if (openMatchFile(m, 7)) {
        while (readMatch(m)) useMatch(m);
        fuzz::use(m.sawDamage());
        m.closeFile();
    }
    // The facts page's search: every record that is not the one wanted is cleared on the way.
    match wanted;
    wanted.setGameInfo(&fuzz::scratchGame());
    if (openMatchFile(wanted, 7) && wanted.findMatch(70002)) useMatch(wanted);
    wanted.closeFile();
    return 0;
}
