/*
 * Reads and writes match schedule entries, each a qvStreamObject chained through next.
 * readScheduleList loads the whole list, and highestScheduledRound walks that chain.
 */
#include "model/kampOppsett.h"

#include "model/gameInfo.h"

// Week and round are narrowed to int8_t, so values outside -128 to 127 do not survive. A second
// competition of -1 sets the flag to 0.
kampOppsett::kampOppsett(int32_t weekOf, int32_t competition, int32_t roundOf, bool forAll,
                         int32_t secondCompetition)
    : week(static_cast<int8_t>(weekOf)), competitionId(competition), round(static_cast<int8_t>(roundOf)),
      allClubs(forAll ? 1 : 0), hasSecondCompetition(secondCompetition != -1 ? 1 : 0),
      secondCompetitionId(secondCompetition)
{
}

bool kampOppsett::read(recordReader& in)
{
    week = in.i8();
    competitionId = in.i32();
    round = in.i8();
    allClubs = in.u8();
    hasSecondCompetition = in.u8();
    // The second competition id is present in the record only when the flag byte is non-zero, and
    // write mirrors that.
    secondCompetitionId = hasSecondCompetition ? in.i32() : -1;
    return !in.failed();
}

bool kampOppsett::write(recordWriter& out) const
{
    out.i8(week);
    out.i32(competitionId);
    out.i8(round);
    out.u8(allClubs);
    out.u8(hasSecondCompetition);
    if (hasSecondCompetition)
        out.i32(secondCompetitionId);
    return !out.failed();
}

kampOppsett* readScheduleList(const gameInfo& info, loadReport* report)
{
    return static_cast<kampOppsett*>(readListFile<kampOppsett>(info.getScheduleFilePath(), report));
}

int32_t highestScheduledRound(const kampOppsett* list, int32_t competitionId, int32_t week)
{
    int32_t highest = 0;
    for (const qvBaseObject* e = list; e; e = e->next) {
        const kampOppsett* entry = static_cast<const kampOppsett*>(e);
        if (entry->getCompetitionId() == competitionId && entry->getWeek() < week &&
            entry->getRound() > highest)
            highest = entry->getRound();
    }
    return highest;
}
