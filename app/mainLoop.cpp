// Program entry, window, main loop and input routing.
//
// Sections: state; version and title; window and GL state; start-up and textures; input
// routing; window messages; main loop; shutdown.
#include "app/mainLoop.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "app/frame.h"
#include "screens/shell/gfkLogin.h"
#include "screens/shell/gfkMeny.h"
#include "ui/grafikkObj.h"
#include "store/actionSync.h"
#include "store/minne.h"
#include "app/router.h"
#include "store/pageCodes.h"
#include "gfx/fonts.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"

// ---- State --------------------------------------------------------------------------------

applicationState appState;
// Shared with the loop: active gates drawing in runIdleWork, and paintOnRequest gates paint
// events.
glWindowState glWindow;
// Set by handleWindowEvent for codes 1 to 255 that are not navigation keys, and cleared on key up.
// runIdleWork reads the Escape entry.
uint8_t keyState[256] = {};
int programVersion[4] = {};

// ---- Version and title --------------------------------------------------------------------

void readProgramVersion() { platform::programVersion(programVersion); }

// Only major and minor are appended, with a dot between them: a version of 2, 5, 1, 300 gives
// "2.5". readProgramVersion must run first, or both numbers read 0.
void appendVersionText(std::string& text)
{
    text += std::to_string(programVersion[0]);
    text += ".";
    text += std::to_string(programVersion[1]);
}

// ---- Window and GL state ------------------------------------------------------------------

namespace {

// Text for the error box for each failed stage. ok gives an empty string.
const char* openErrorText(platform::windowStage stage)
{
    switch (stage) {
    case platform::windowStage::registerClass: return "Failed To Register The Window Class.";
    case platform::windowStage::createWindow: return "Window Creation Error.";
    case platform::windowStage::deviceContext: return "Can't create a GL device context.";
    case platform::windowStage::pixelFormat: return "Can't find a suitable pixel format.";
    case platform::windowStage::setPixelFormat: return "Can't set the pixel format.";
    case platform::windowStage::createContext: return "Can't create a GL rendering context.";
    case platform::windowStage::activateContext: return "Can't activate the GL rendering context.";
    case platform::windowStage::ok: break;
    }
    return "";
}

}  // namespace

// The first call fixes the colour depth, and later opens keep it; the depth buffer is always 16
// bits. On success the viewport, GL state and fonts are set up, so initApplication must come after
// this call.
bool openMainWindow(const std::string& title, int width, int height, int colourBits)
{
    if (!glWindow.colourBits) glWindow.colourBits = colourBits;
    platform::windowRequest request;
    request.title = title;
    request.width = width;
    request.height = height;
    request.colourBits = glWindow.colourBits;
    request.depthBits = 16;
    platform::windowStage stage = platform::openWindow(request);
    if (stage != platform::windowStage::ok) {
        // Said on the console too: the box cannot be shown where there is no display, and its
        // text does not say why.
        std::fprintf(stderr, "The window could not be opened: %s\n", platform::windowFailureReason().c_str());
        // Closed before the box, so whatever was made before the failing stage is released.
        // runMainLoop then exits with windowFailedExitCode.
        closeMainWindow();
        platform::messageBox({openErrorText(stage), "ERROR", platform::boxIcon::warning, platform::boxButtons::ok});
        return false;
    }
    glWindow.open = true;
    glWindow.active = true;
    setOrthoViewport(width, height);
    setupGLState();
    return true;
}

void closeMainWindow()
{
    // The platform layer releases context and window together and cannot fail part way.
    platform::closeWindow();
    glWindow.open = false;
}

void setOrthoViewport(int width, int height)
{
    // A zero height becomes 1, so glOrtho never gets equal bottom and top, which it rejects, and
    // the mouse flip always has a height to work from.
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel, with y growing upwards from the bottom edge. The visible z runs from -10
    // to 200, and larger values are nearer, which the frame's z steps rely on.
    glOrtho(0, width, 0, height, -200, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Stored for the mouse flip in onMouseMove and onMouseButton and for the frame's layer passes.
    appState.windowHeight = height;
    appState.windowWidth = width;
}

// Always returns true. LEQUAL lets a later drawing at the same depth replace an earlier one.
bool setupGLState()
{
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_LIGHTING);
    loadFonts();
    return true;
}

// The modelview matrix is reset every frame, so the z steps of the passes never pile up across
// frames.
void drawFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    renderFrame();
}

// ---- Start-up and textures ----------------------------------------------------------------

void loadTexture(int number, int kind)
{
    // Bound first, so the parameters and the upload apply to this texture's name.
    glBindTexture(GL_TEXTURE_2D, textureName(number, kind));
    setTextureParameters();
    // Background 3 reads "qvb3.dat" and sprite 12 reads "qvg12.dat".
    std::string name = (kind == backgroundTexture ? "qvb" : "qvg") + std::to_string(number) + ".dat";
    // A missing or damaged file leaves the texture empty or partly transparent; start-up goes on.
    if (kind == backgroundTexture) {
        textureImage image = readBackgroundFile(name);
        // A missing background leaves the texture bound with its parameters set but no image.
        if (image.status == textureFileStatus::missing) return;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, backgroundTileSize, backgroundTileSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    } else {
        textureImage image = readSpriteFile(name);
        if (image.status == textureFileStatus::missing) {
            // A missing sheet is still noted, with no pixels.
            noteSheetInk(number, nullptr);
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, spriteSheetSize, spriteSheetSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        noteSheetInk(number, image.pixels.data());
    }
}

// Runs after the window opens, since it uploads textures. The store is made first so the login
// page can be handed it before activation. Twelve background and twenty-four sprite textures then
// load, numbered from 1.
void initApplication()
{
    appState.store = new minne;
    appState.store->copyVersionText(platform::programVersionText());
    appState.page = new gfkLogin;
    appState.page->setGameState(appState.store);
    appState.page->activate();

    const GLfloat ambient[] = {0.4f, 0.4f, 0.4f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHT0);

    for (int n = 1; n <= 12; ++n) loadTexture(n, backgroundTexture);
    for (int n = 1; n <= 24; ++n) loadTexture(n, spriteTexture);
}

void onIdle()
{
    if (appState.page) appState.page->idleTick();
    // Merges what a finished worker brought and starts the next one; never waits for a worker.
    pollActionSync(appState.store, appState.loginMode);
}

// False in login mode, without a store, with an empty user name or without game info; otherwise
// the game info decides.
bool hasUnsubmittedChanges()
{
    if (appState.loginMode) return false;
    const minne* store = appState.store;
    return store && !store->userName.empty() && store->gameInfo && store->gameInfo->hasUnsubmittedChanges();
}

void openSubmitPage() { routePage(pageCode::submit); }

// ---- Input routing ------------------------------------------------------------------------

void onMouseMove(int x, int y)
{
    // onMouseButton uses the same conversion. With windowHeight 702, the window point (200, 100)
    // becomes page point (65, 602).
    appState.mouseX = x - appState.pageLeft;
    appState.mouseY = appState.windowHeight - y;
    if (appState.page) appState.page->mouseMove(appState.mouseX, appState.mouseY);
}

// The pointer is moved first, so the page sees a press where it happened; only button 1 goes
// further. A release reaches the page and its child but never the menu.
void onMouseButton(int button, int kind, int x, int y)
{
    const int px = x - appState.pageLeft;
    const int py = appState.windowHeight - y;
    grafikkObj* page = appState.page;
    if (page) page->mouseMove(px, py);
    if (button != 1) return;
    if (kind == 1) {
        if (page) {
            page->mouseUp(px, py);
            if (page->getChild()) page->getChild()->mouseUp(px, py);
        }
        return;
    }
    int code = noPageChange;
    // A press goes to the menu (outside login and viewer mode), then the page, then the child,
    // stopping at the first that returns a code other than noPageChange. routePage is called even
    // with noPageChange.
    if (!appState.loginMode && !appState.viewerMode && appState.menu) code = appState.menu->mouseDown(px, py);
    if (code == noPageChange && page) code = page->mouseDown(px, py);
    if (code == noPageChange && page && page->getChild()) code = page->getChild()->mouseDown(px, py);
    routePage(code);
}

void onKey(const keyEvent& key)
{
    grafikkObj* page = appState.page;
    if (!page) return;
    // Only the page's result is routed; the child still receives the key, but its result is
    // dropped.
    int result = page->keyChar(key);
    if (page->getChild()) page->getChild()->keyChar(key);
    routePage(result);
}

// ---- Window messages ----------------------------------------------------------------------

namespace {

// Takes every code from vkLeft to vkDown inclusive, plus Insert.
bool isNavigationKey(int code) { return (code >= platform::vkLeft && code <= platform::vkDown) || code == platform::vkInsert; }

void deliverKey(int code, bool shift, bool ctrl, bool navigation)
{
    keyEvent key;
    key.code = code;
    key.shift = shift;
    key.ctrl = ctrl;
    key.navigation = navigation;
    onKey(key);
}

}  // namespace

void handleWindowEvent(const platform::event& e)
{
    using platform::eventKind;
    switch (e.kind) {
    case eventKind::activate:
        glWindow.active = e.active;
        break;
    case eventKind::close:
        platform::postQuit(0);
        break;
    case eventKind::keyDown:
        // Navigation keys go straight to the page as key events and are not recorded in keyState.
        // Other key downs are only recorded, and pages get keys otherwise through character
        // events, masked to their low byte.
        if (isNavigationKey(e.code))
            deliverKey(e.code, e.shift, e.ctrl, true);
        else if (e.code > 0 && e.code < 256)
            keyState[e.code] = 1;
        break;
    case eventKind::character:
        deliverKey(e.code & 0xFF, e.shift, e.ctrl, false);
        break;
    case eventKind::keyUp:
        if (e.code > 0 && e.code < 256) keyState[e.code] = 0;
        break;
    case eventKind::resize:
        setOrthoViewport(e.width, e.height);
        break;
    case eventKind::paint:
        // The loop normally draws when idle. Paint events draw only while the quit prompt has set
        // paintOnRequest, because the loop is blocked then.
        if (glWindow.paintOnRequest) {
            drawFrame();
            platform::swapBuffers();
        }
        break;
    case eventKind::mouseMove:
        onMouseMove(e.x, e.y);
        break;
    case eventKind::mouseButton:
        onMouseButton(e.button, e.down ? 2 : 1, e.x, e.y);
        break;
    case eventKind::quit:
        break;  // handled by the loop
    }
}

// ---- Main loop ----------------------------------------------------------------------------

void runIdleWork(bool swap)
{
    onIdle();
    // The idle work runs even while minimised or while Escape is held; only the drawing and the
    // swap stop.
    if (glWindow.active && !keyState[platform::vkEscape]) {
        drawFrame();
        if (swap) platform::swapBuffers();
    }
}

loopStep runMainLoopStep(int& exitCode)
{
    loopStep step = handleNextMessage(exitCode);
    if (step == loopStep::idle) runIdleWork();
    return step;
}

// A quit is handled unlike any other event. With unsubmitted changes the box asks first, and any
// answer but no opens the submit page and the loop goes on, dropping the quit. Otherwise the
// quit's code becomes the exit code.
loopStep handleNextMessage(int& exitCode)
{
    platform::event e;
    if (!platform::pollEvent(e)) return loopStep::idle;
    if (e.kind != platform::eventKind::quit) {
        handleWindowEvent(e);
        return loopStep::message;
    }
    if (hasUnsubmittedChanges()) {
        // Set before the box, so paint events redraw while it is shown; it is cleared again only
        // on the path that keeps running.
        glWindow.paintOnRequest = true;
        platform::boxAnswer answer = platform::messageBox(
            {"You have not submitted your latest player actions and team selection changes!\n\n"
             " Do you want to submit your changes now?",
             "Submit latest changes?", platform::boxIcon::question, platform::boxButtons::yesNo});
        if (answer != platform::boxAnswer::no) {
            glWindow.paintOnRequest = false;
            openSubmitPage();
            return loopStep::message;
        }
    }
    exitCode = e.code;
    return loopStep::quit;
}

// Order matters: the version is read before the title is built, and the window opens before
// initApplication. shutdownApplication runs before closeMainWindow, so the pages, store and fonts
// are released before the window and its context go. The window opens at 1014 by 702 with 16
// colour bits.
int runMainLoop()
{
    readProgramVersion();
    std::string title = "Quorvale Football Manager v";
    appendVersionText(title);
    if (!openMainWindow(title, 1014, 702, 16)) return windowFailedExitCode;
    initApplication();
    int exitCode = 0;
    // Each pass handles one message or does the idle work, so the body stays empty.
    while (runMainLoopStep(exitCode) != loopStep::quit) {
    }
    shutdownApplication();
    closeMainWindow();
    return exitCode;
}

// ---- Shutdown -----------------------------------------------------------------------------

void shutdownApplication()
{
    // Sync is stopped before anything is saved or freed. Saving happens only outside login and
    // viewer mode. The page, menu and store are then deleted and their pointers cleared, and the
    // fonts go last.
    minne* store = appState.store;
    if (store) store->stopSync();
    if (!appState.loginMode && !appState.viewerMode && store) {
        store->saveNewsFlags();
        // Quitting without submitting keeps the turn sheet and the unsent actions for the next start.
        store->saveUnsentWork();
        if (store->gameInfo) store->gameInfo->save();
    }
    delete appState.page;
    appState.page = nullptr;
    delete appState.menu;
    appState.menu = nullptr;
    delete store;
    appState.store = nullptr;
    releaseFonts();
}
