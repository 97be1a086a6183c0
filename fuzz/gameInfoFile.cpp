// The game-info file "QVGI.RFC": loaded as the login road loads it, then the values the client
// interprets (deadline, version gate).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/gameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("QVGI.RFC", data, size);
    gameInfo info;
    info.setFolder(fuzz::scratchFolder(), true);
    if (!info.load())
        return 0;
    fuzz::use(info.getDeadlineText());
    fuzz::use(info.getDeadline(true));
    info.isClientVersionAllowed(1, 7, 2);
    info.isDataBefore172();
    // The week arithmetic of the pages (contract lengths, "weeks ago") takes its season, week and
    // weeks per season from this file.
    fuzz::use(gameWeeksBetween(1, 1, info.getWeek(), info.getSeason(), info));
    fuzz::use(gameWeeksBetween(info.getWeek(), info.getSeason(), 1, 1, info));
    fuzz::use(weeksUntilSeasonEnd(info.getSeason(), 1, info.getWeek(), info.getWeeksPerSeason()));
    for (int32_t n = 0; n < ratingGradients::entries; ++n)
        fuzz::use(int64_t(info.getGradientFirst(n)) + info.getGradientSecond(n));
    return 0;
}
