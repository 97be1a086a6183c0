// A club's season in calendar order, as the club's fixtures page builds it from several files at
// once: the clubs, competitions, schedule, league, cup, reserve and friendly fixture files and the
// game data file (neutral venues). The input holds the files as parts (fuzzSupport.h); the club is
// the first of the clubs file. Each fixture is then shown: labels, side names, venue.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/termListe.h"
#include "model/turnering.h"

namespace {

const char* const fileNames[] = {"TQVF.RFC", "LQVF.RFC", "MSCH.RFC", "MLF.RFC", "MCF.RFC",
                                 "MRF.RFC",  "MFF.RFC",  "QVAT.RFC"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFiles(data, size, fileNames, sizeof fileNames / sizeof fileNames[0]);
    const gameInfo& game = fuzz::scratchGame();
    lag* clubs = readClubList(game.getClubFilePath());
    turnering* competitions = readTournamentList(game.getLeagueFilePath());
    dataFil gameData;
    gameData.setGameInfo(&game);
    readDataFile(gameData);
    if (clubs) {
        fuzz::use(getMaxWageAllowed(clubs, competitions));
        fuzz::use(findClubLeague(competitions, clubs, clubs->getId()) != nullptr);
        for (bool reserves : {false, true}) {
            termListe season(&game, clubs, clubs, competitions, true, reserves);
            for (season.rewind(); season.hasCurrent(); season.moveNext()) {
                fixtures* f = season.getCurrent();
                const turnering* competition = findTournamentById(competitions, f->getCompetitionId());
                fuzz::use(f->getRoundLabel());
                fuzz::use(f->getHomeClubName(competition, competitions) != nullptr);
                fuzz::use(f->getAwayClubName(competition, competitions) != nullptr);
                fuzz::use(f->getVenueName(&gameData, competitions, clubs));
                fuzz::use(f->getVenueMark(clubs, true));
            }
            fuzz::use(season.countInWeek(5));
            fuzz::use(season.findInWeek(5, true) != nullptr);
            fuzz::use(season.findLastBeforeWeek(10) != nullptr);
            fuzz::use(season.findFirstFromWeek(10) != nullptr);
        }
    }
    freeTournamentList(competitions);
    freeClubList(clubs);
    return 0;
}
