// The game data file "QVAT.RFC": read whole, filtered by week and by club as the transfer pages
// read it, and the cup group tables ranked from its rows.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/dataFil.h"
#include "model/gameInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("QVAT.RFC", data, size);
    const gameInfo& game = fuzz::scratchGame();
    {
        dataFil file;
        file.setGameInfo(&game);
        readDataFile(file);
        for (const cupItemHeader* h = file.getCupSections(); h; h = static_cast<const cupItemHeader*>(h->next)) {
            const cupDataItem* rows = file.findGroupRows(h->getSeason(), h->getCupCode());
            while (rows) {
                groupStandings table;
                rows = table.fill(rows);
                for (int32_t team = 0; team < 4; ++team)
                    fuzz::use(groupPlace(table, team));
            }
        }
        fuzz::use(file.findNationalStadium(2010) != nullptr);
    }
    {
        dataFil file;
        file.setGameInfo(&game);
        readTransfersFiltered(file, 5, 1, -99);
    }
    {
        dataFil file;
        file.setGameInfo(&game);
        file.readClubTransfers(1);
        file.reverseTransferLists();
    }
    return 0;
}
