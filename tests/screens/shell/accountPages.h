#pragma once
// What the tests of the login and sign-up pages (and the frame benchmark's scenes of them) share: a
// working folder of their own for the game folders and the sign-up files, the connection settings
// put back afterwards, the game folders a test finds, a press on what the screen shows that goes to
// the page itself (so that a page that answers page code 1, which the router does not build yet,
// stays for its getters to be read), and the sign-up form filled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "store/IDfil.h"
#include "store/dataTransfer.h"
#include "ui/grafikkObj.h"

namespace accountTest {

// A fresh working folder for the test; the program's own and the usual time-outs come back when
// the object goes.
class workingFolderScope {
public:
    explicit workingFolderScope(const std::string& name) : folder(harness::scratchDir(name) + "/")
    {
        setWorkingFolder(folder);
    }
    ~workingFolderScope()
    {
        setWorkingFolder("");
        setConnectionTimeouts(0, 0);
        setExchangeDeadline(0);
    }
    workingFolderScope(const workingFolderScope&) = delete;
    workingFolderScope& operator=(const workingFolderScope&) = delete;

    const std::string folder;
};

// The game folders under a folder, by name.
inline std::vector<std::string> gameFolders(const std::string& folder)
{
    std::vector<std::string> out;
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(folder, ignored))
        if (e.is_directory() && isGameFolderName(e.path().filename().string()))
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Presses the middle of the nth control whose caption is the text (else the nth drawn text that
// reads so) on the page itself and returns the page code the page answered; -1000 when nothing on
// the screen reads so.
inline int pressShown(grafikkObj* page, const std::string& text, int nth = 0)
{
    const std::vector<formItemView> items = harness::itemsOfFrame();
    int seen = 0;
    int x = -1, y = -1;
    for (const formItemView& i : items) {
        if (i.caption != text || seen++ < nth) continue;
        x = i.x + i.width / 2;
        y = i.top + i.height / 2;
        break;
    }
    if (x < 0) {
        for (const harness::shownText& t : harness::textsOfFrame()) {
            if (t.text != text || seen++ < nth) continue;
            x = t.pageX + int(measureText(t.text.c_str(), t.font) / 2);
            y = t.pageY - 5;
            break;
        }
    }
    if (x < 0) {
        ADD_FAILURE() << "nothing on the screen reads \"" << text << "\"";
        return -1000;
    }
    page->mouseMove(x, appState.windowHeight - y);
    const int code = page->mouseDown(x, appState.windowHeight - y);
    page->mouseUp(x, appState.windowHeight - y);
    return code;
}

// A key as the page receives it, answered by the page itself.
inline int pressKey(grafikkObj* page, int code)
{
    keyEvent key;
    key.code = code;
    return page->keyChar(key);
}

// Draws the page as it is now and saves the picture.
inline void screenshot(const std::string& name)
{
    harness::frame();
    harness::saveScreenshot(name);
}

// Types into the focused field, then Tab, for each text in turn.
inline void typeFields(std::initializer_list<std::string> texts)
{
    for (const std::string& t : texts) {
        harness::type(t);
        harness::key(platform::vkTab);
    }
}

// Fills the sign-up form as a newcomer would: the fields one after another with Tab, the
// nationality picked from its list with the mouse and the keys.
inline void fillForm(const std::string& name, const std::string& email, const std::string& userName,
                     const std::string& password)
{
    EXPECT_TRUE(harness::clickText("Name:"));
    typeFields({name, email, email});
    harness::key(platform::vkTab);   // the nationality list opened; Tab closes it
    harness::type(userName);
    harness::key(platform::vkTab);
    harness::type(password);
    harness::key(platform::vkTab);
    harness::type(password);
    // The list's arrow, then the first nation beginning with E ("Ecuadorian"), two rows down to
    // "English", and Enter.
    harness::click(347, 260);
    harness::type("E");
    harness::key(platform::vkDown);
    harness::key(platform::vkDown);
    harness::key(platform::vkEnter);
    EXPECT_TRUE(harness::showsText("English"));
}

}  // namespace accountTest
