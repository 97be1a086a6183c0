// A file received from the server: its header and bytes as the download, sign-up and update
// exchanges receive them, whole or in slices, under the header's name or a fixed local name.
// Byte 0 picks the mode, byte 1 the size of each receive; the rest is what the server sends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "store/dataTransfer.h"
#include "store/mprProtocol.h"
#include "fuzz/fakeSocket.h"
#include "fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    fuzz::serveBytes(data + 2, size - 2, 1 + data[1] * 4);
    const std::string& folder = fuzz::scratchFolder();
    const char* localName = (mode & 1) ? "QVAVT.RFC" : nullptr;
    dataTransfer link;
    int stage = link.connect(submitPort);
    // Two files in a row, as the sign-up sends them, so a file's end and the next header meet.
    for (int file = 0; file < 2; ++file) {
        if (!link.receiveFileHeader("RecvFile", nullptr))
            break;
        bool ok;
        if (mode & 2) {
            fileTransferInfo info;
            ok = link.continueFile(info, folder, localName);
            while (ok && !info.isComplete())
                ok = link.continueFile(info, folder, localName);
            ok = ok && info.save();
        } else {
            ok = link.receiveFile(folder, localName);
        }
        if (!ok)
            break;
    }
    link.close(stage);
    fuzz::emptyScratchFolder();
    return 0;
}
