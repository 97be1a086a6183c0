// The clubs file "TQVF.RFC" through the club loaders (whole list, one league's clubs, one club by
// id) and the id scan of the club pages, with the values the pages compute from a club.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"

namespace {

// Reads every value the club pages compute from one club, so each computation runs on whatever the
// fuzzed record holds; fuzz::use only keeps the results.
void exercise(const lag& club)
{
    for (int32_t c = 0; c < 3; ++c)
        fuzz::use(club.getKitColour(c));
    fuzz::use(club.getMaxSigningFee());
    fuzz::use(club.getWageLimit(1500));
    // Counts through every integer from lag::runWin to lag::runCleanSheet inclusive, so any
    // enumerator between the two is also exercised.
    for (int32_t kind = lag::runWin; kind <= lag::runCleanSheet; ++kind) {
        for (int32_t block = 0; block < 3; ++block)
            fuzz::use(club.getRunLength(kind, block));
        for (int32_t part = 1; part <= 5; ++part)
            fuzz::use(club.getRunRecord(kind, part));
    }
    for (int32_t type = lag::biggestHomeWin; type <= lag::highestAggregate; ++type)
        for (int32_t part = 1; part <= 4; ++part)
            fuzz::use(club.getRecordValue(type, part));
    fuzz::use(club.getGoalsForAverage());
    fuzz::use(club.getGoalsAgainstAverage());
    const lagstats* s = club.getCurrentStats();
    fuzz::use(s->getLostTotal());
    fuzz::use(s->getLeagueGoalsFor() - s->getLeagueGoalsAgainst());
    fuzz::use(s->getHomeLost());
    fuzz::use(s->getAwayLost());
    // History rows are chained through next, whose declared type is not lagstats, hence the cast
    // back on each step.
    for (const lagstats* row = club.getHistory(); row; row = static_cast<const lagstats*>(row->next))
        fuzz::use(row->getHistoryGoalsFor() - row->getHistoryGoalsAgainst());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The input becomes the clubs file, and the loaders below open it by the path the scratch game
    // builds.
    fuzz::writeScratchFile("TQVF.RFC", data, size);
    const gameInfo& game = fuzz::scratchGame();
    const std::string& path = game.getClubFilePath();
    loadReport report;
    // The returned chain is walked, counted and then released by freeClubList; the loop and
    // countClubs also run on a null list.
    lag* clubs = readClubList(path, &report);
    for (lag* c = clubs; c; c = c->next)
        exercise(*c);
    fuzz::use(countClubs(clubs));
    freeClubList(clubs);
    // The league loader's list is freed at once; only its reading is under test.
    freeClubList(readLeagueClubs(path, 55, 1));
    // The club comes back owned by the caller, and delete on a null result does nothing.
    delete readClubById(game, 3);
    {
        recordReader in;
        in.open(path);
        // Ten entries, matching the count passed below, mixing positive ids with -1 and 0.
        const int32_t ids[10] = {1, 2, 3, 4, 5, 6, 7, 8, -1, 0};
        lag club;
        club.startIdScan(false);
        // Each non-negative return is followed by exercising club, and a negative one ends the
        // loop; the scan reuses one lag and one reader throughout.
        while (club.scanForIdList(in, ids, 10) >= 0)
            exercise(club);
    }
    return 0;
}
