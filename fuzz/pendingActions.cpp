// The pending-actions file "QVACTM.RFC" as the store reads it at login, then what the pages compute
// from the pending actions (counts, commitments, available funds, a player's business). The store
// writes the file back at closing; what it wrote must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "store/minne.h"
#include "fuzz/fuzzSupport.h"
#include "model/gameInfo.h"
#include "model/smallRecords.h"

namespace {

std::vector<char> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("QVACTM.RFC", data, size);
    const std::string path = fuzz::scratchFolder() + "QVACTM.RFC";
    std::vector<char> written;
    {
        minne store;
        store.gameInfo.reset(new gameInfo);
        store.gameInfo->setFolder(fuzz::scratchFolder(), true);
        store.readPendingActions();
        for (int32_t kind = 1; kind <= 3; ++kind)
            freeRfcListe(store.computeCommitments(true, kind));
        store.updateCommitments();
        fuzz::use(store.getAvailableFunds());
        fuzz::use(store.pendingCount);
        freeRfcListe(store.listPlayerActions(true, 1, true));
        store.refreshPlayerActionState();
        if (!store.writePendingActions())
            __builtin_trap();
        written = fileBytes(path);
    }
    minne again;
    again.gameInfo.reset(new gameInfo);
    again.gameInfo->setFolder(fuzz::scratchFolder(), true);
    if (!again.readPendingActions() || !again.writePendingActions() || fileBytes(path) != written)
        __builtin_trap();
    return 0;
}
