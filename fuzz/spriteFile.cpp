// The asset texture files: a sprite sheet (count of leading transparent pixels, then RGBA) and a
// background tile (plain RGB). The first byte picks the form.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzSupport.h"
#include "gfx/textures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool background = data[0] & 1;
    fuzz::writeScratchFile("qvg1.dat", data + 1, size - 1);
    const std::string path = fuzz::scratchFolder() + "qvg1.dat";
    textureImage image = background ? readBackgroundFile(path) : readSpriteFile(path);
    const std::size_t expected = background ? std::size_t(backgroundTileSize) * backgroundTileSize * 3
                                            : std::size_t(spriteSheetPixels) * 4;
    // Whatever the file held, the image has the full size the texture upload reads.
    if (image.pixels.size() != expected)
        __builtin_trap();
    return 0;
}
