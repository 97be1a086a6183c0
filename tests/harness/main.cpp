// Shared main of the test programs: runs the tests, then the client's shutdown when a test
// left the window open.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

// The GL driver and the X libraries are loaded and unloaded with the window. Kept loaded, the
// few allocations they never free still name their library, so the leak checker's suppressions
// find them.
void keepWindowLibrariesLoaded()
{
    for (const char* library :
         {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libdbus-1.so.3",
          "libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libXext.so.6", "libXcursor.so.1", "libXi.so.6",
          "libXrandr.so.2", "libXss.so.1", "libXfixes.so.3", "libXrender.so.1", "libxkbcommon.so.0"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv)
{
    keepWindowLibrariesLoaded();
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    harness::closeWindow();
    return result;
}
