// The identity file "QVIUP.RFC" of a game folder, and the download marker "DWNLDSTS.DAT".
#include <cstddef>
#include <cstdint>

#include "store/IDfil.h"
#include "fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Both files get the same bytes, so one input drives the identity reader and the
    // download-marker check.
    fuzz::writeScratchFile(identityFileName, data, size);
    fuzz::writeScratchFile(downloadMarkerName, data, size);
    IDfil identity;
    // The getters are read only after a successful read; the marker check runs either way.
    if (identity.read(fuzz::scratchFolder())) {
        fuzz::use(identity.getUserName());
        fuzz::use(identity.getPassword());
        fuzz::use(identity.getManagerName());
        fuzz::use(buildGameFolderName(identity.getGameNumber(), identity.getClubId()));
    }
    fuzz::use(isDownloadComplete(fuzz::scratchFolder()));
    return 0;
}
