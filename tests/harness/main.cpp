// Shared main of the test programs: runs the tests, then the client's shutdown when a test
// left the window open.
#include <gtest/gtest.h>

#include "gfx/fonts.h"
#include "harness/harness.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    textBatchCheck::start();
    int result = RUN_ALL_TESTS();
    harness::closeWindow();
    return result;
}
