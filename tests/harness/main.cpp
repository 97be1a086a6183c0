// Shared main of the test programs: runs the tests, then the client's shutdown when a test
// left the window open.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

// The GL driver is loaded and unloaded with the window. Kept loaded, the few allocations the
// driver never frees still name their library, so the leak checker's suppressions find them.
void keepGLDriverLoaded()
{
    for (const char* library : {"libGL.so.1", "libGLX_mesa.so.0", "libdbus-1.so.3",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv)
{
    keepGLDriverLoaded();
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    harness::closeWindow();
    return result;
}
