// The reserves: the club's reserve squad "R" + club id + ".RFC" (byte 0 = 0, with its players
// resolved against no squad) or its reserve league's tables "RL" + league id + ".RFC" (byte 0 =
// 1); the rest is the file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/lagstats.h"
#include "model/reserves.h"
#include "model/stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string& folder = fuzz::scratchFolder();
    if ((data[0] & 1) == 0) {
        fuzz::writeScratchFile("R1.RFC", data + 1, size - 1);
        reserves squad;
        squad.load(1, folder);
        for (qvReservesPlayer* p = squad.getPlayers(); p; p = static_cast<qvReservesPlayer*>(p->next))
            if (const stats* s = p->getStats())
                fuzz::use(s->getAverageThousandths());
        squad.resolvePlayers(nullptr, nullptr);
        return 0;
    }
    fuzz::writeScratchFile("RL55.RFC", data + 1, size - 1);
    reserveLeague league;
    league.load(55, folder);
    for (int32_t t = -1; t <= league.getTableCount(); ++t) {
        for (int32_t column = -1; column <= reserveLeague::clubsPerTable; ++column) {
            fuzz::use(league.getClubId(t, column));
            if (const lagstats* row = league.getRowStats(t, column))
                fuzz::use(row->getLeagueGoalsFor() - row->getLeagueGoalsAgainst());
        }
    }
    fuzz::use(league.findTableOfClub(1));
    return 0;
}
