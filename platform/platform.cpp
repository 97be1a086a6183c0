// SDL2 implementation of the platform layer.
//
// Sections: window and context (and the heap kept for frames); message pump (key translation);
// message boxes; clipboard and links; clock; version; input injection for tests.
#include "platform/platform.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstring>
#include <deque>

namespace platform {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool videoStarted = false;
std::deque<event> pending;
Uint32 quitEventType = 0;
SDL_Keymod modifiers = KMOD_NONE;  // as last seen on a key event (real or injected)
// The mouse instance id that injected mouse events carry; SDL's own mice are numbered from 0.
constexpr Uint32 injectedMouse = 0x51CE;
bool realPointerIgnored = false;
std::string windowFailure;  // why the last openWindow failed

std::function<boxAnswer(const messageBoxRequest&)> boxHandler;
std::function<bool(const std::string&)> linkHandler;

bool testClockOn = false;
uint32_t testClockMs = 0;

struct keyPair {
    SDL_Keycode sdl;
    int vk;
};

// Keys whose virtual-key code is not their character code.
constexpr keyPair specialKeys[] = {
    {SDLK_BACKSPACE, vkBackspace}, {SDLK_TAB, vkTab},          {SDLK_RETURN, vkEnter},
    {SDLK_KP_ENTER, vkEnter},      {SDLK_LSHIFT, vkShift},     {SDLK_RSHIFT, vkShift},
    {SDLK_LCTRL, vkControl},       {SDLK_RCTRL, vkControl},    {SDLK_ESCAPE, vkEscape},
    {SDLK_SPACE, vkSpace},         {SDLK_PAGEUP, vkPageUp},    {SDLK_PAGEDOWN, vkPageDown},
    {SDLK_END, vkEnd},             {SDLK_HOME, vkHome},        {SDLK_LEFT, vkLeft},
    {SDLK_UP, vkUp},               {SDLK_RIGHT, vkRight},      {SDLK_DOWN, vkDown},
    {SDLK_INSERT, vkInsert},       {SDLK_DELETE, vkDelete},
};

int virtualKeyOf(SDL_Keycode sym)
{
    for (const keyPair& k : specialKeys)
        if (k.sdl == sym) return k.vk;
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 97 + (sym - SDLK_KP_1);  // numeric pad 1-9
    if (sym == SDLK_KP_0) return 96;
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return 112 + (sym - SDLK_F1);
    return 0;
}

SDL_Keycode sdlKeyOf(int vk)
{
    for (const keyPair& k : specialKeys)
        if (k.vk == vk) return k.sdl;
    if (vk >= 'A' && vk <= 'Z') return SDLK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return SDLK_0 + (vk - '0');
    return SDLK_UNKNOWN;
}

void updateModifiers(SDL_Keycode sym, bool down, SDL_Keymod fromEvent)
{
    modifiers = fromEvent;
    // The event's own modifier mask is taken before its key is applied.
    int bit = 0;
    if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT) bit = KMOD_SHIFT;
    if (sym == SDLK_LCTRL || sym == SDLK_RCTRL) bit = KMOD_CTRL;
    if (bit) modifiers = static_cast<SDL_Keymod>(down ? (modifiers | bit) : (modifiers & ~bit));
}

event makeEvent(eventKind kind)
{
    event e;
    e.kind = kind;
    e.shift = (modifiers & KMOD_SHIFT) != 0;
    e.ctrl = (modifiers & KMOD_CTRL) != 0;
    return e;
}

// Turns one SDL event into zero or more client events on the pending queue.
void translate(const SDL_Event& s)
{
    switch (s.type) {
    case SDL_QUIT:
        pending.push_back(makeEvent(eventKind::close));
        break;
    case SDL_WINDOWEVENT: {
        switch (s.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            pending.push_back(makeEvent(eventKind::close));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: {
            event e = makeEvent(eventKind::activate);
            e.active = s.window.event != SDL_WINDOWEVENT_MINIMIZED;
            pending.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            event e = makeEvent(eventKind::resize);
            e.width = s.window.data1;
            e.height = s.window.data2;
            pending.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            pending.push_back(makeEvent(eventKind::paint));
            break;
        default:
            break;
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (realPointerIgnored && s.motion.which != injectedMouse) break;
        event e = makeEvent(eventKind::mouseMove);
        e.x = s.motion.x;
        e.y = s.motion.y;
        pending.push_back(e);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (realPointerIgnored && s.button.which != injectedMouse) break;
        int button = s.button.button == SDL_BUTTON_LEFT ? 1 : s.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (!button) break;
        event e = makeEvent(eventKind::mouseButton);
        e.button = button;
        e.down = s.type == SDL_MOUSEBUTTONDOWN;
        e.x = s.button.x;
        e.y = s.button.y;
        pending.push_back(e);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = s.type == SDL_KEYDOWN;
        SDL_Keycode sym = s.key.keysym.sym;
        updateModifiers(sym, down, static_cast<SDL_Keymod>(s.key.keysym.mod));
        int vk = virtualKeyOf(sym);
        if (!vk) break;
        event e = makeEvent(down ? eventKind::keyDown : eventKind::keyUp);
        e.code = vk;
        pending.push_back(e);
        if (!down) break;
        // Control characters that a typed-text event never carries.
        int typed = 0;
        if (vk == vkBackspace || vk == vkTab || vk == vkEnter || vk == vkEscape) typed = vk;
        if (sym == SDLK_v && (modifiers & KMOD_CTRL)) typed = 22;
        if (typed) {
            event c = makeEvent(eventKind::character);
            c.code = typed;
            pending.push_back(c);
        }
        break;
    }
    case SDL_TEXTINPUT:
        for (const char* p = s.text.text; *p; ++p) {
            unsigned char ch = static_cast<unsigned char>(*p);
            if (ch < 32 || ch > 126) continue;  // only the plain character set is typed
            event c = makeEvent(eventKind::character);
            c.code = ch;
            pending.push_back(c);
        }
        break;
    default:
        if (quitEventType && s.type == quitEventType) {
            event e = makeEvent(eventKind::quit);
            e.code = s.user.code;
            pending.push_back(e);
        }
        break;
    }
}

// Video drivers that show nothing (evdev is the dummy driver reading the Linux input devices).
// SDL falls back on one of them when no display can be reached, and the client would then draw
// frames nobody sees, with no window anyone could close.
constexpr const char* unseenDrivers[] = {"offscreen", "dummy", "evdev"};

bool showsNoWindow(const char* driver)
{
    for (const char* unseen : unseenDrivers)
        if (SDL_strcasecmp(driver, unseen) == 0) return true;
    return false;
}

// The built-in video drivers that can show a window, in SDL's order of preference, as the
// comma-separated list SDL_HINT_VIDEODRIVER takes.
std::string windowDrivers()
{
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || showsNoWindow(name)) continue;
        if (!list.empty()) list += ",";
        list += name;
    }
    return list;
}

bool isSet(const char* variable) { return variable && *variable; }

// Why no video driver started. SDL's own error by then only says that video is not initialised
// (its clean-up after the failed start overwrites the cause), and the drivers that look for a
// display say nothing when they find none; so the reason is told from what the drivers look at.
std::string noDisplayReason(const std::string& drivers, bool namedByUser)
{
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    std::string named;  // the displays the environment names
    if (isSet(x)) named = std::string("DISPLAY \"") + x + "\"";
    if (isSet(wayland)) named += std::string(named.empty() ? "" : " and ") + "WAYLAND_DISPLAY \"" + wayland + "\"";
    std::string why = "no display (";
    if (!isSet(x)) why += "DISPLAY is not set";
    if (!named.empty()) why += (isSet(x) ? "" : ", ") + named + " could not be opened";
    why += namedByUser ? "; video driver named by SDL_VIDEODRIVER: " : "; video drivers tried: ";
    for (char c : drivers) why += c == ',' ? std::string(", ") : std::string(1, c);
    return why + ")";
}

bool startVideo()
{
    if (videoStarted) return true;
    // Closing the window posts our own close event; SDL must not add a second quit of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Only the user names a driver through the environment; otherwise SDL chooses among those
    // that show a window, and fails to start where none can, rather than fall back on one that
    // shows nothing.
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    const bool namedByUser = isSet(named);
    const std::string drivers = namedByUser ? std::string(named) : windowDrivers();
    if (!namedByUser) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        windowFailure = noDisplayReason(drivers, namedByUser);
        return false;
    }
    // The user may name a driver that shows nothing, and SDL falls back on one when it has no
    // other built in.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || showsNoWindow(driver)) {
        windowFailure = std::string("the video driver ") + (driver ? driver : "(none)") + " shows no window";
        if (namedByUser) windowFailure += " (named by SDL_VIDEODRIVER)";
        SDL_Quit();
        return false;
    }
    quitEventType = SDL_RegisterEvents(1);
    videoStarted = true;
    return true;
}

}  // namespace

// ---- Window -------------------------------------------------------------------------------

void keepHeapForFrames()
{
#if defined(__GLIBC__)
    // Bytes of free heap top kept before any is trimmed (the library's default is 128 KB):
    // more than the busiest frame frees at its end.
    constexpr int keptFreeHeap = 256 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptFreeHeap);
#endif
}

windowStage openWindow(const windowRequest& request)
{
    keepHeapForFrames();
    windowFailure.clear();
    if (!startVideo()) return windowStage::registerClass;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBits);
    int perChannel = request.colourBits >= 24 ? 8 : 5;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, perChannel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, perChannel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, perChannel);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);

    window = SDL_CreateWindow(request.title.c_str(), 0, 0, request.width, request.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        // A missing visual shows up as a failed window with GL attributes.
        const char* why = SDL_GetError();
        windowFailure = why;
        return std::strstr(why, "GL") || std::strstr(why, "visual") ? windowStage::pixelFormat
                                                                     : windowStage::createWindow;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        windowFailure = SDL_GetError();
        return windowStage::createContext;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        windowFailure = SDL_GetError();
        return windowStage::activateContext;
    }
    SDL_GL_SetSwapInterval(0);  // no frame cap: the loop draws as fast as the swap allows
    SDL_RaiseWindow(window);
    SDL_StartTextInput();
    pending.clear();
    return windowStage::ok;
}

void closeWindow()
{
    if (context) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    pending.clear();
    if (videoStarted) {
        SDL_Quit();
        videoStarted = false;
    }
}

bool windowIsOpen() { return window != nullptr; }

const std::string& windowFailureReason() { return windowFailure; }

void swapBuffers()
{
    if (window) SDL_GL_SwapWindow(window);
}

std::string windowTitle() { return window ? SDL_GetWindowTitle(window) : std::string(); }

void clientSize(int& width, int& height)
{
    width = height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
}

// ---- Messages -----------------------------------------------------------------------------

bool pollEvent(event& out)
{
    SDL_Event s;
    while (pending.empty() && videoStarted && SDL_PollEvent(&s)) translate(s);
    if (pending.empty()) return false;
    out = pending.front();
    pending.pop_front();
    return true;
}

void postQuit(int exitCode)
{
    if (!startVideo()) return;
    SDL_Event s;
    SDL_zero(s);
    s.type = quitEventType;
    s.user.code = exitCode;
    SDL_PushEvent(&s);
}

bool shiftHeld() { return (modifiers & KMOD_SHIFT) != 0; }
bool controlHeld() { return (modifiers & KMOD_CTRL) != 0; }

// ---- Message boxes ------------------------------------------------------------------------

void setMessageBoxHandler(std::function<boxAnswer(const messageBoxRequest&)> handler)
{
    boxHandler = std::move(handler);
}

boxAnswer messageBox(const messageBoxRequest& request)
{
    if (boxHandler) return boxHandler(request);

    Uint32 flags = request.icon == boxIcon::information || request.icon == boxIcon::question
                       ? SDL_MESSAGEBOX_INFORMATION
                       : request.icon == boxIcon::warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR;
    SDL_MessageBoxButtonData buttons[3];
    int count = 0;
    auto add = [&](boxAnswer answer, const char* text, Uint32 buttonFlags) {
        buttons[count].flags = buttonFlags;
        buttons[count].buttonid = static_cast<int>(answer);
        buttons[count].text = text;
        ++count;
    };
    switch (request.buttons) {
    case boxButtons::ok:
        add(boxAnswer::ok, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
        break;
    case boxButtons::yesNo:
        add(boxAnswer::yes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
        add(boxAnswer::no, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
        break;
    case boxButtons::yesNoCancel:
        add(boxAnswer::yes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
        add(boxAnswer::no, "No", 0);
        add(boxAnswer::cancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
        break;
    }
    SDL_MessageBoxData data;
    SDL_zero(data);
    data.flags = flags;
    data.window = window;
    data.title = request.caption.c_str();
    data.message = request.text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return request.buttons == boxButtons::ok ? boxAnswer::ok : boxAnswer::cancel;
    }
    return static_cast<boxAnswer>(pressed);
}

// ---- Clipboard and links ------------------------------------------------------------------

std::string clipboardText()
{
    if (!videoStarted) return std::string();
    char* text = SDL_GetClipboardText();
    if (!text) return std::string();
    std::string result(text);
    SDL_free(text);
    return result;
}

void setClipboardText(const std::string& text)
{
    if (videoStarted) SDL_SetClipboardText(text.c_str());
}

void setOpenLinkHandler(std::function<bool(const std::string&)> handler) { linkHandler = std::move(handler); }

bool openLink(const std::string& url)
{
    // Only ordinary web and mail links are handed to the desktop; nothing that could start
    // a program or open a local file.
    static const char* const allowed[] = {"http://", "https://", "mailto:"};
    bool ok = false;
    for (const char* prefix : allowed)
        if (url.compare(0, std::strlen(prefix), prefix) == 0) ok = true;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 32 || c == 127) ok = false;
    if (!ok) return false;
    if (linkHandler) return linkHandler(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

// ---- Clock --------------------------------------------------------------------------------

uint32_t milliseconds()
{
    if (testClockOn) return testClockMs;
    if (!SDL_WasInit(SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
    return SDL_GetTicks();
}

void useTestClock(bool on, uint32_t startMs)
{
    testClockOn = on;
    testClockMs = startMs;
}

void advanceTestClock(uint32_t ms) { testClockMs += ms; }

// ---- Version ------------------------------------------------------------------------------

const char* programVersionText() { return QV_PROGRAM_VERSION; }

void programVersion(int out[4])
{
    out[0] = out[1] = out[2] = out[3] = 0;
    std::sscanf(QV_PROGRAM_VERSION, "%d.%d.%d.%d", &out[0], &out[1], &out[2], &out[3]);
}

const char* serverAddress() { return QV_SERVER_ADDRESS; }

// ---- Input injection for tests ------------------------------------------------------------

namespace inject {

namespace {
Uint32 windowId() { return window ? SDL_GetWindowID(window) : 0; }

void push(SDL_Event& s)
{
    if (startVideo()) SDL_PushEvent(&s);
}
}  // namespace

void ignoreRealPointer() { realPointerIgnored = true; }

void mouseMove(int x, int y)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_MOUSEMOTION;
    s.motion.which = injectedMouse;
    s.motion.windowID = windowId();
    s.motion.x = x;
    s.motion.y = y;
    push(s);
}

void mouseButton(int button, bool down, int x, int y)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    s.button.which = injectedMouse;
    s.button.windowID = windowId();
    s.button.button = button == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    s.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    s.button.clicks = 1;
    s.button.x = x;
    s.button.y = y;
    push(s);
}

void keyDown(int virtualKeyCode, bool shift, bool ctrl)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_KEYDOWN;
    s.key.windowID = windowId();
    s.key.state = SDL_PRESSED;
    s.key.keysym.sym = sdlKeyOf(virtualKeyCode);
    s.key.keysym.mod = static_cast<Uint16>((shift ? KMOD_LSHIFT : 0) | (ctrl ? KMOD_LCTRL : 0));
    push(s);
}

void keyUp(int virtualKeyCode)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_KEYUP;
    s.key.windowID = windowId();
    s.key.state = SDL_RELEASED;
    s.key.keysym.sym = sdlKeyOf(virtualKeyCode);
    push(s);
}

void text(const std::string& typed)
{
    // One event per character, as a keyboard delivers them.
    for (char c : typed) {
        SDL_Event s;
        SDL_zero(s);
        s.type = SDL_TEXTINPUT;
        s.text.windowID = windowId();
        s.text.text[0] = c;
        push(s);
    }
}

void closeRequest()
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_WINDOWEVENT;
    s.window.windowID = windowId();
    s.window.event = SDL_WINDOWEVENT_CLOSE;
    push(s);
}

void minimise(bool minimised)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_WINDOWEVENT;
    s.window.windowID = windowId();
    s.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    push(s);
}

void resize(int width, int height)
{
    SDL_Event s;
    SDL_zero(s);
    s.type = SDL_WINDOWEVENT;
    s.window.windowID = windowId();
    s.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    s.window.data1 = width;
    s.window.data2 = height;
    push(s);
}

}  // namespace inject

}  // namespace platform
