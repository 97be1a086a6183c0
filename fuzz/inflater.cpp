// The inflater of the downloaded ".ZM" parts: the bytes are a packed part, inflated file to file
// as after a download.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "model/inflateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::writeScratchFile("TQVF.ZM", data, size);
    inflateState state;
    clearInflateFileState(&state);
    inflateFile(&state, fuzz::scratchFolder() + "TQVF.ZM", fuzz::scratchFolder() + "TQVF.RFC");
    return 0;
}
