/*
 * Implements the drawing harness around the real window. openWindow runs once and every input or
 * frame helper relies on it, while installPage calls it itself. Input helpers turn page x into
 * window x and inject events, pump drains them, and frame drains, runs idle work and draws into
 * the back buffer, which pixel, framePixels and saveScreenshot then read. The message-box record,
 * its answer and the quit flag live in file-level state shared by the box handler, pump and
 * openWindow.
 */
#include "harness/harness.h"

#include <GL/gl.h>
#include <dlfcn.h>
#include <unistd.h>
#include <png.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ui/grafikkObj.h"
#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "store/minne.h"
#include "harness/workDir.h"

namespace harness {
namespace {

// Collects every box shown until takeBoxes swaps them out.
std::vector<platform::messageBoxRequest> boxes;
// The answer every box gets. It is read when the box is shown, so answerBoxesWith affects only
// later boxes.
platform::boxAnswer nextAnswer = platform::boxAnswer::no;
// Set by pump when it handles a quit message, and cleared on each pump and by openWindow.
bool quitSeen = false;

void ensureBoxHandler()
{
    platform::setMessageBoxHandler([](const platform::messageBoxRequest& r) {
        boxes.push_back(r);
        return nextAnswer;
    });
}

}  // namespace

std::string assetDir() { return QV_ASSET_DIR; }

// Runs once per process. RTLD_NODELETE keeps each library mapped after the window's own unload,
// and a library that fails to load is passed over.
void keepWindowLibrariesLoaded()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* library :
         {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libdbus-1.so.3",
          "libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libXext.so.6", "libXcursor.so.1", "libXi.so.6",
          "libXrandr.so.2", "libXss.so.1", "libXfixes.so.3", "libXrender.so.1", "libxkbcommon.so.0"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

// An earlier folder of that name is removed first, with errors ignored, so a test always starts
// empty.
std::string scratchDir(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(workDir()) / name;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The working folder moves to the assets before start-up, so relative asset paths resolve there.
// Login mode and page code -1 are set before initApplication runs. Failing to open the window
// aborts the whole process.
void openWindow()
{
    if (platform::windowIsOpen()) return;
    keepWindowLibrariesLoaded();
    ensureBoxHandler();
    platform::useTestClock(true, 1000);
    platform::inject::ignoreRealPointer();
    standInUnbuiltPages();
    if (chdir(assetDir().c_str()) != 0) std::perror("chdir to the asset folder");
    readProgramVersion();
    std::string title = "Quorvale Football Manager v";
    appendVersionText(title);
    if (!openMainWindow(title, 1014, 702, 24)) {
        std::fprintf(stderr, "the window could not be opened\n");
        std::abort();
    }
    appState.loginMode = true;
    appState.viewerMode = false;
    appState.pageCode = -1;
    initApplication();
    // Let the window system deliver the window's first messages (shown, exposed, focus).
    for (int i = 0; i < 3; ++i) frame();
    quitSeen = false;
}

void closeWindow()
{
    if (!platform::windowIsOpen()) return;
    shutdownApplication();
    closeMainWindow();
}

// The old page is deleted before the new one takes its place. A null page leaves no current page,
// and nothing is bound or activated.
void installPage(grafikkObj* page, int pageCode, bool loginMode)
{
    openWindow();
    delete appState.page;
    appState.page = page;
    appState.pageCode = pageCode;
    appState.loginMode = loginMode;
    if (page) {
        page->setGameState(appState.store);
        page->activate();
    }
}

// Stops only after three idle polls in a row. Any handled message resets the count, so events
// posted while handling others are still drained.
bool pump()
{
    quitSeen = false;
    int exitCode = 0;
    // An event posted while handling another may only show on a later poll.
    for (int idlePolls = 0; idlePolls < 3;) {
        loopStep step = handleNextMessage(exitCode);
        if (step == loopStep::idle) {
            ++idlePolls;
            continue;
        }
        idlePolls = 0;
        if (step == loopStep::quit) quitSeen = true;
    }
    return quitSeen;
}

// glFinish waits for the drawing to complete before any read-back.
void frame()
{
    pump();
    runIdleWork(false);
    glFinish();
    const textBatchCheck::result check = textBatchCheck::take();
    if (check.batches != 0)
        ADD_FAILURE() << "something besides text was drawn in text pass " << check.lastPass
                      << ": the pass's queued strings land over it";
}

// Only x changes here, by pageLeft, since page and window y both run below the top.
void mouseMove(int x, int y) { platform::inject::mouseMove(x + appState.pageLeft, y); }

void press(int x, int y, int button) { platform::inject::mouseButton(button, true, x + appState.pageLeft, y); }

void release(int x, int y, int button) { platform::inject::mouseButton(button, false, x + appState.pageLeft, y); }

// Pumps after release, so both events have been handled when click returns.
void click(int x, int y)
{
    press(x, y);
    release(x, y);
    pump();
}

void windowPress(int x, int y, int button) { platform::inject::mouseButton(button, true, x, y); }

void key(int virtualKeyCode, bool shift, bool ctrl)
{
    platform::inject::keyDown(virtualKeyCode, shift, ctrl);
    platform::inject::keyUp(virtualKeyCode);
    pump();
}

void type(const std::string& text)
{
    platform::inject::text(text);
    pump();
}

// Window y runs below the top, but GL rows count from the bottom. With a height of 702, y 0 reads
// row 701.
rgba pixel(int x, int y)
{
    rgba out{0, 0, 0, 0};
    uint8_t bytes[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, appState.windowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return out;
}

rgba pagePixel(int x, int y) { return pixel(x + appState.pageLeft, y); }

std::vector<rgba> framePixels()
{
    std::vector<rgba> out(size_t(appState.windowWidth) * appState.windowHeight);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, appState.windowWidth, appState.windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// Sync is switched off before waiting, so no new worker can start after the wait. Without a store,
// the object does nothing.
stillFrames::stillFrames() : store(appState.store)
{
    if (!store) return;
    syncWasEnabled = store->syncEnabled;
    store->syncEnabled = false;
    store->waitForSync();
}

stillFrames::~stillFrames()
{
    if (store) store->syncEnabled = syncWasEnabled;
}

// Batching is switched on again after the second frame. All four bytes of each pixel are compared.
int pixelsChangedByBatches()
{
    const stillFrames still;
    frame();
    const std::vector<rgba> batched = framePixels();
    allowTextBatches(false);
    frame();
    const std::vector<rgba> oneByOne = framePixels();
    allowTextBatches(true);
    int differing = 0;
    for (size_t i = 0; i < batched.size(); ++i) differing += std::memcmp(&batched[i], &oneByOne[i], 4) != 0;
    return differing;
}

std::string saveScreenshot(const std::string& name)
{
    // The picture shows what the last input left, not the frame drawn before it.
    frame();
    const int w = appState.windowWidth, h = appState.windowHeight;
    std::vector<uint8_t> bottomFirst(size_t(w) * h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, bottomFirst.data());
    std::vector<uint8_t> topFirst(bottomFirst.size());
    const size_t row = size_t(w) * 3;
    // GL hands back rows bottom first, but the PNG wants them top first. Each row is w * 3 bytes.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomFirst.begin() + (h - 1 - y) * row, row, topFirst.begin() + y * row);
    std::filesystem::create_directories(QV_SCREENSHOT_DIR);
    std::string path = std::string(QV_SCREENSHOT_DIR) + "/" + name + ".png";
    writePng(path, w, h, topFirst);
    return path;
}

void stepClock(uint32_t ms) { platform::advanceTestClock(ms); }

std::vector<platform::messageBoxRequest> takeBoxes()
{
    std::vector<platform::messageBoxRequest> out;
    out.swap(boxes);
    return out;
}

void answerBoxesWith(platform::boxAnswer answer)
{
    ensureBoxHandler();
    nextAnswer = answer;
}

namespace {

// libpng reports a failure by a long jump back here; nothing in this frame lives across it.
bool writePngRows(std::FILE* f, int width, int height, const uint8_t* rgbTopFirst)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 when first called. It returns again, nonzero, when libpng jumps back on an
    // error, and then the structs are freed and false is returned.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgbTopFirst + size_t(y) * size_t(width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopFirst)
{
    // Rejects sizes of zero or less, and buffers shorter than width * height * 3.
    if (width <= 0 || height <= 0 || rgbTopFirst.size() < size_t(width) * size_t(height) * 3) return false;
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = writePngRows(f, width, height, rgbTopFirst.data());
    // Buffered bytes are written out at fclose, so its result counts too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    // The file is written under a .tmp name and renamed only on success, so path never holds a
    // partly written file.
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace harness
