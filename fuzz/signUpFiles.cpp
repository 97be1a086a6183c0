// The sign-up files the server sends into the working folder: the available teams "QVAVT.RFC"
// (byte 0 = 0) and the game overview "QVGO.RFC" (byte 0 = 1), loaded as the sign-up pages load
// them; the rest is the file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/listLoaders.h"
#include "model/signUpFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    if ((data[0] & 1) == 0) {
        fuzz::writeScratchFile("QVAVT.RFC", data + 1, size - 1);
        const std::string path = fuzz::scratchFolder() + "QVAVT.RFC";
        for (bool availableOnly : {false, true}) {
            loadReport report;
            availableTeams* teams = loadAvailableTeams(path, availableOnly, &report);
            fuzz::use(countAvailableTeams(teams));
            fuzz::use(countAvailableTeamsInGame(teams, 1));
            fuzz::use(countAvailableTeamsInCountry(teams, 1, 55));
            freeAvailableTeams(teams);
        }
        freeAvailableTeams(loadAvailableTeamsOfCountry(path, 1, 55, true));
        return 0;
    }
    fuzz::writeScratchFile("QVGO.RFC", data + 1, size - 1);
    const std::string path = fuzz::scratchFolder() + "QVGO.RFC";
    loadReport report;
    gameOverview* games = loadGameOverviews(path, &report);
    fuzz::use(countGameOverviews(games));
    for (gameOverview* g = games; g; g = g->next) {
        fuzz::use(g->countCountries());
        fuzz::use(g->countDivisions());
    }
    freeGameOverviewList(games);
    freeGameOverviewList(readGameOverviewList(path));
    return 0;
}
