#pragma once
// The small layer between the client and the operating system: one window with a GL 1.x
// context, the message pump, message boxes, the clipboard, links, the millisecond clock and
// the program version. It speaks the client's own terms (virtual-key codes, client
// coordinates with y growing downwards, milliseconds) and holds no game logic.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// ---- Virtual-key codes the client uses ----------------------------------------------------
enum virtualKey : int {
    vkBackspace = 8,
    vkTab = 9,
    vkEnter = 13,
    vkShift = 16,
    vkControl = 17,
    vkEscape = 27,
    vkSpace = 32,
    vkPageUp = 33,
    vkPageDown = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    // '0'-'9' are 48-57, 'A'-'Z' are 65-90 as in the character set.
};

// ---- Window -------------------------------------------------------------------------------
// The step at which opening the window failed; each has its own error text in the shell.
enum class windowStage {
    ok,
    registerClass,    // the video system could not be started
    createWindow,
    deviceContext,
    pixelFormat,      // no visual with the requested colour and depth bits
    setPixelFormat,
    createContext,
    activateContext,
};

struct windowRequest {
    std::string title;
    int width = 0;
    int height = 0;
    int colourBits = 16;
    int depthBits = 16;
};

// Opens the window and its context; first keeps the heap for frames (below). Video drivers that
// show no window (offscreen, dummy) are never used: where no other can start, the video system
// fails to start (registerClass).
windowStage openWindow(const windowRequest& request);
// Why the last openWindow failed, for the user (no display, or the system's own words); empty
// after one that opened.
const std::string& windowFailureReason();
void closeWindow();
bool windowIsOpen();
void swapBuffers();
std::string windowTitle();
void clientSize(int& width, int& height);

// Keeps freed heap memory in the process instead of handing it back to the system at once.
// Mesa's software renderer takes a 64 KB block per draw call and frees them all when the frame
// is done; with the C library's default the freed top of the heap goes back to the system at
// the end of every frame and the next frame faults every page of it in again. Called by
// openWindow, so every program that opens a window for frames has it; calling it again is
// harmless.
void keepHeapForFrames();

// ---- Messages -----------------------------------------------------------------------------
enum class eventKind {
    close,        // the user asked to close the window
    quit,         // the quit message posted by postQuit, carrying its exit code
    activate,     // minimised (active false) or restored (active true)
    keyDown,      // a key went down (also on auto-repeat); code is the virtual-key code
    keyUp,
    character,    // a typed character: 32-126, or 8, 9, 13, 22 (Ctrl+V), 27
    mouseMove,    // x, y in client coordinates, y from the top
    mouseButton,  // button 1 left, 2 right; down true or false
    resize,       // new client width and height
    paint,        // the window needs to be redrawn
};

struct event {
    eventKind kind = eventKind::paint;
    int code = 0;
    int x = 0;
    int y = 0;
    int button = 0;
    bool down = false;
    bool active = true;
    bool shift = false;
    bool ctrl = false;
    int width = 0;
    int height = 0;
};

// Takes one message without waiting; false when none is queued.
bool pollEvent(event& out);
// Posts the quit message with an exit code, as the window procedure does on close.
void postQuit(int exitCode);
bool shiftHeld();
bool controlHeld();

// ---- Message boxes ------------------------------------------------------------------------
enum class boxIcon { warning, information, question, error };
enum class boxButtons { ok, yesNo, yesNoCancel };
enum class boxAnswer { ok, yes, no, cancel };

struct messageBoxRequest {
    std::string text;
    std::string caption;
    boxIcon icon = boxIcon::information;
    boxButtons buttons = boxButtons::ok;
};

boxAnswer messageBox(const messageBoxRequest& request);
// Test seam: when set, every box goes to the handler instead of the screen.
void setMessageBoxHandler(std::function<boxAnswer(const messageBoxRequest&)> handler);

// ---- Clipboard and links ------------------------------------------------------------------
std::string clipboardText();
void setClipboardText(const std::string& text);
// Opens an http, https or mailto link with the desktop; other schemes are refused.
bool openLink(const std::string& url);
void setOpenLinkHandler(std::function<bool(const std::string&)> handler);

// ---- Clock --------------------------------------------------------------------------------
// Monotonic milliseconds, wrapping like the multimedia clock it stands in for.
uint32_t milliseconds();
// Test seam: while set, milliseconds() returns this clock's value.
void useTestClock(bool on, uint32_t startMs = 0);
void advanceTestClock(uint32_t ms);

// ---- Program version (the build setting that stands in for the version resource) ----------
const char* programVersionText();
void programVersion(int out[4]);
const char* serverAddress();

// ---- Test seams for input -----------------------------------------------------------------
// These queue the same system events a real keyboard or mouse would, so that they travel the
// whole path through pollEvent. Coordinates are client coordinates, y from the top.
namespace inject {
// From then on only injected mouse events count: the real pointer of a shared test display (other
// test programs' windows come and go under it) no longer moves or presses.
void ignoreRealPointer();
void mouseMove(int x, int y);
void mouseButton(int button, bool down, int x, int y);
void keyDown(int virtualKeyCode, bool shift = false, bool ctrl = false);
void keyUp(int virtualKeyCode);
void text(const std::string& typed);
void closeRequest();
void minimise(bool minimised);
void resize(int width, int height);
}  // namespace inject

}  // namespace platform
