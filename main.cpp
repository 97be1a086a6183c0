/*
 * Hands control to the main loop and exits with its result.
 */
#include "app/mainLoop.h"

int main()
{
    return runMainLoop();
}
