#pragma once
// Program entry, the main window and the main loop.
#include <cstdint>
#include <string>

#include "gfx/keyEvent.h"
#include "platform/platform.h"

class minne;
class grafikkObj;
class gfkMeny;

struct applicationState {
    int windowHeight = 0;   // client height, never below 1 once set
    int windowWidth = 0;
    int mouseX = 0;         // page coordinates: window x less pageLeft
    int mouseY = 0;         // from the bottom: windowHeight less window y
    const int menuLeft = 35;
    const int menuWidth = 130;
    const int pageLeft = 135;
    int pageCode = -1;
    bool loginMode = true;
    bool viewerMode = false;
    bool historyMove = false;
    minne* store = nullptr;
    grafikkObj* page = nullptr;
    gfkMeny* menu = nullptr;
};
extern applicationState appState;

struct glWindowState {
    bool open = false;
    bool active = true;          // false while minimised
    bool paintOnRequest = false; // a paint message draws a frame (while the quit prompt blocks the loop)
    int colourBits = 0;          // taken from the first open
};
extern glWindowState glWindow;

// 1 while the key with that virtual-key code is held.
extern uint8_t keyState[256];

// major, minor, release, build
extern int programVersion[4];

void readProgramVersion();
void appendVersionText(std::string& text);
bool openMainWindow(const std::string& title, int width, int height, int colourBits);
void closeMainWindow();
void setOrthoViewport(int width, int height);
bool setupGLState();
void drawFrame();
void initApplication();
// Loads an asset texture file of the working folder into its GL texture; kind is
// backgroundTexture or spriteTexture.
void loadTexture(int number, int kind);
void onIdle();
bool hasUnsubmittedChanges();
void openSubmitPage();
void shutdownApplication();

// Input routing; x and y are window client coordinates, y growing downwards.
// kind: 2 for a press, 1 for a release.
void onMouseButton(int button, int kind, int x, int y);
void onMouseMove(int x, int y);
void onKey(const keyEvent& key);
void handleWindowEvent(const platform::event& e);

// One pass of the main loop: handles one message, or when none waits, runs the idle work and
// draws a frame. Returns what it did; quit ends the loop with exitCode set.
enum class loopStep { message, idle, quit };
loopStep runMainLoopStep(int& exitCode);
// The two halves of a pass. handleNextMessage returns idle, doing nothing, when no message
// waits; runIdleWork ticks the page and draws a frame unless minimised or Escape is held.
loopStep handleNextMessage(int& exitCode);
void runIdleWork(bool swap = true);

// The program's exit status when its window could not be opened (after the error box, and a
// line on stderr saying why); scripts/run-client.sh knows it by this number.
constexpr int windowFailedExitCode = 3;

// The whole program: entry, loop and shutdown. Returns the quit message's exit code, or
// windowFailedExitCode when the window could not be opened.
int runMainLoop();
