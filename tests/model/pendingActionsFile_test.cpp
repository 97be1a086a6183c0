// The generator's damaged variants of the pending-actions file go through the store's reader (the
// store keeps the file; the record families' test reads every generated file).
#include "store/minne.h"
#include "model/gameInfo.h"
#include "modelTestFiles.h"

namespace {

modelTest::damagedFileReaderEntry pendingActionsReader("QVACTM.RFC", [](const gameInfo& info) {
    minne store;
    store.gameInfo.reset(new gameInfo);
    store.gameInfo->setFolder(info.getFolder(), true);
    store.readPendingActions();
    return store.pendingActionsReport;
});

} // namespace
