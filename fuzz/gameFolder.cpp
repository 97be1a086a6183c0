// A whole game folder through the store, as the login road loads it: every record file of the game
// (the input holds them as parts, fuzzSupport.h) read by minne::loadGame for club 1, then what the
// first pages ask of the store: another club, a player, a manager, a league, the reserves, the
// upcoming fixtures and the commitments. Here the files meet each other: line-up tables from the
// turn sheet and the squad, opponents and labels of the fixtures, rankings and form of the club.
#include <cstddef>
#include <cstdint>

#include "store/minne.h"
#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/termListe.h"

namespace {

const char* const fileNames[] = {"QVGI.RFC", "TQVF.RFC", "PQVF.RFC", "LQVF.RFC", "MQVF.RFC", "SQVF.RFC", "MSCH.RFC",
                                 "MLF.RFC",  "MCF.RFC",  "MRF.RFC",  "MFF.RFC",  "QVAT.RFC", "TD1.RFC",  "N1.RFC",
                                 "PT1.RFC",  "R1.RFC",   "RL55.RFC", "TS1.RFC",  "QVACTM.RFC", "QVIUP.RFC"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFiles(data, size, fileNames, sizeof fileNames / sizeof fileNames[0]);
    minne store;
    store.loadGame(1, fuzz::scratchFolder());
    float rgb[3];
    store.getShownKitColour(rgb);
    fuzz::use(store.getUpcomingFixture(0) != nullptr);
    fuzz::use(store.countLoanedPlayers());
    fuzz::use(store.getCurrentDay());
    store.updateCommitments();
    fuzz::use(store.getAvailableFunds());
    if (termListe* reserveFixtures = store.getReserveFixtures())
        fuzz::use(reserveFixtures->getCount());
    store.getReserves();
    store.getReserveLeague();
    const int32_t otherClub = store.clubs && store.clubs->next ? store.clubs->next->getId() : 2;
    store.showClub(otherClub);
    store.showPlayer(store.shownPlayers ? store.shownPlayers->getId() : 1);
    store.showManager(1);
    store.showClub(1);
    if (store.ownClub)
        store.showLeague(store.ownClub->getLeagueId(), store.ownClub->getLeagueDivision());
    return 0;
}
