#pragma once
// The drawing test harness. A test program opens the real window once (under Xvfb with Mesa's
// software renderer), installs a page, feeds it mouse and key events through the same routing
// as real input, draws frames, reads pixels back and saves screenshots for a person to look at.
//
// Page coordinates as the pages' layouts give them: x from the page area's left edge, y below
// the window's top. Window coordinates: x from the window's left, y below the top.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/formItem.h"
#include "ui/grafikkObj.h"

class minne;


namespace harness {

// Folder with the generated asset files; the window is opened with it as working folder.
std::string assetDir();
// A fresh, empty scratch folder for one test, in the process's own work folder (harness/workDir.h).
std::string scratchDir(const std::string& name);

// The GL driver and the X libraries are loaded and unloaded with the window. Kept loaded, the
// few allocations they never free still name their library, so the leak checker's suppressions
// find them. openWindow calls it; a test that opens the window another way calls it first. Not
// done at start: the driver alone takes a fifth of a second to load, and most test processes
// never open the window.
void keepWindowLibrariesLoaded();

// Opens the window and runs the client's start-up (store, start page, textures) once; later
// calls do nothing while it is open. Message boxes go to the harness (see below) and the
// millisecond clock is the test clock from then on.
void openWindow();
// Runs the client's shutdown and closes the window (a later openWindow opens it again).
void closeWindow();

// Makes the page current, as the router would: binds it to the store and activates it.
// The previous page is deleted. loginMode false means a game is loaded (the menu takes part).
void installPage(grafikkObj* page, int pageCode = 1000, bool loginMode = true);

// Handles every queued message; true when a quit message ended the loop.
bool pump();
// Handles queued messages, then runs the idle work and draws one frame (left in the back
// buffer, where pixel reads find it). A frame in which anything but text was drawn in a text
// pass (whose strings are queued and drawn when it ends) fails the test.
void frame();

void mouseMove(int x, int y);                 // page coordinates
void press(int x, int y, int button = 1);     // page coordinates
void release(int x, int y, int button = 1);
void click(int x, int y);                     // press and release, then pump
void windowPress(int x, int y, int button = 1);  // window coordinates
void key(int virtualKeyCode, bool shift = false, bool ctrl = false);  // down and up
void type(const std::string& text);

struct rgba {
    uint8_t r, g, b, a;
};
// The pixel of the last frame at window coordinates.
rgba pixel(int x, int y);
// Pixel at page coordinates.
rgba pagePixel(int x, int y);
// Every pixel of the last frame, bottom row first.
std::vector<rgba> framePixels();
// Frames a test compares are drawn with nothing live between them: for the object's life the
// background action sync starts no worker, and one already running has finished (the first frame
// merges what it brought, as every frame does). A worker ending between two frames changes the
// menu's update icon, and what the submit page offers, in the second only.
class stillFrames {
public:
    stillFrames();
    ~stillFrames();
    stillFrames(const stillFrames&) = delete;
    stillFrames& operator=(const stillFrames&) = delete;

private:
    minne* store;
    bool syncWasEnabled = false;
};
// Draws a frame of what is shown with the text passes' strings batched and one with every string
// drawn at once, and counts the pixels that differ (still frames).
int pixelsChangedByBatches();
// Draws a frame and saves it as build/screenshots/<name>.png; returns the path.
std::string saveScreenshot(const std::string& name);

void stepClock(uint32_t ms);

// Message boxes shown since the last call, and the answer the next boxes get.
std::vector<platform::messageBoxRequest> takeBoxes();
void answerBoxesWith(platform::boxAnswer answer);

// Writes RGB rows (top row first) as a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopFirst);

// ---- As a user ----------------------------------------------------------------------------
// Loads the game world of a folder into the client's store as a login would (own club clubId;
// the current page goes first), and leaves login mode so that the menu and every pass take part. False when the load failed.
bool loadWorld(const std::string& folder, int clubId = 1);
// A game of the local game server's (club 1) loaded as a login leaves it, its first sync with
// that server done: the world's generated pending actions give way to the server's.
minne* loadWorldSynced(const std::string& folder);
// loadWorld, then the left-hand menu made for the loaded store, as the router makes it after a
// login. False when the folder is empty or the load failed.
bool logIn(const std::string& folder, int clubId = 1);
// Takes the menu and the current page away, as leaving the game does.
void logOut();
// Quits the program keeping the work for the next start: "No" to "Submit latest changes?", the one
// box the quit shows; the shutdown runs and the window closes.
void quitKeepingTheWork();
// Every page of the page table that is not built yet is built as an empty stand-in page, so that
// tests can move to and through such codes; openWindow does it. tablePagesOnly(true) takes the
// stand-ins away again (the router then refuses those codes, as the program does).
void standInUnbuiltPages();
void tablePagesOnly(bool only);
// Routes the code through the client's router and draws a frame.
void openPage(int pageCode);
// The same, built anew also when it is the page shown now; the page that came up (a failure is
// added when it is not the code's).
grafikkObj* openPageAnew(int pageCode);
// That page as the type the test expects; null when it is another.
template <class Page>
Page* openAs(int pageCode)
{
    return dynamic_cast<Page*>(openPageAnew(pageCode));
}
// Draws a frame and returns what the page forms showed: every control with its caption and hit
// rectangle (page coordinates, y below the window top).
std::vector<formItemView> itemsOfFrame();
// Draws a frame, finds the nth control whose caption is the text (else the nth drawn text that
// reads so) and clicks the middle of it. False, with the texts and controls shown, when nothing
// on the screen reads so.
bool clickText(const std::string& text, int nth = 0);
// Whether a frame shows the text as a control's caption or as drawn text.
bool showsText(const std::string& text);

}  // namespace harness
