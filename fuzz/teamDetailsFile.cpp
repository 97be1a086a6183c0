// The team details file "TD" + club id + ".RFC": every section, then what the finance, training,
// youth, scouting and facility pages compute from it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/facility.h"
#include "model/gameInfo.h"
#include "model/smallRecords.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "model/youthPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("TD1.RFC", data, size);
    teamDetails details;
    // A file that does not load ends the run here; everything below reads only the sections of a
    // successful load.
    if (!details.load(1, fuzz::scratchFolder()))
        return 0;
    const gameInfo& game = fuzz::scratchGame();
    fuzz::use(details.countSkillChanges(game, -1, 10));
    // The same bounds, -1 and 10, go to both the count and the list of rating changes; the list is
    // freed at once because only building it matters.
    freeRfcListe(details.listRatingChanges(game, nullptr, -1, 10));
    fuzz::use(details.getSchedule().getTotalIntensity());
    // The week's and the season's accounts both go through the same three totals.
    for (const incomeExpenses* period : {&details.getThisWeek(), &details.getThisSeason()}) {
        fuzz::use(period->getTotalIncome());
        fuzz::use(period->getTotalExpenses());
        fuzz::use(period->getProfit());
    }
    fuzz::use(details.getFinance().getSponsorName());
    // Each facility is priced for an increase and for maintenance at its current level, whether or
    // not the two checks above find it at the minimum or maximum.
    for (facility* f = details.getFacilities().getFirst(); f; f = static_cast<facility*>(f->next)) {
        fuzz::use(f->isAtMinimum());
        fuzz::use(f->isAtMaximum());
        fuzz::use(facilityIncreaseCost(f->getType(), f->getLevel()));
        fuzz::use(facilityMaintenanceCost(f->getType(), f->getLevel()));
    }
    // The facility, youth and scout lists are all walked through their next links and cast back to
    // their own type.
    for (qvBaseObject* e = details.getYouthPlayers(); e; e = e->next) {
        youthPlayer* y = static_cast<youthPlayer*>(e);
        fuzz::use(y->getFullName());
        fuzz::use(y->formatName(true));
    }
    for (qvBaseObject* e = details.getScouts(); e; e = e->next)
        fuzz::use(static_cast<staff*>(e)->getFullName());
    return 0;
}
