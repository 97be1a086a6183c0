#pragma once
// A form page that owns editors the test made (each an item of the form) and gets the rest of
// what it draws and presses through hooks: every pass, every press (so the editor hit takes the
// focus and the others lose it), every key, mouse moves and releases, and Tab moving the focus
// along the editors.
#include <functional>
#include <memory>
#include <vector>

#include "harness/harness.h"
#include "ui/pageForm.h"

class editorPage : public pageForm {
public:
    // Appends an editor; the page owns it.
    template <class editor>
    editor* add(editor* e)
    {
        addItem(makeEditorItem(editorCount++, e));
        return e;
    }

    void drawPage(int pass) override
    {
        if (drawer) drawer(pass, height, mouseX, mouseY);
    }
    void hoverPage(int which, int x, int y) override
    {
        if (hover) hover(which, x, y);
    }
    int pressed(int, int) override { return afterPress(); }
    int pressedElsewhere(int, int) override { return afterPress(); }
    int keyPressed(const keyEvent& k) override
    {
        pageForm::keyPressed(k);
        if (key && !(k.code == platform::vkTab && !k.navigation)) key(k.code, k.shift);
        return pageCode::noChange;
    }
    std::vector<int> lastPressResults;
    // pass, window height, mouse x and y
    std::function<void(int, int, int, int)> drawer;
    std::function<void(int, int, int)> hover;
    std::function<void(int, int)> press;
    std::function<void(int, bool)> key;

private:
    int afterPress()
    {
        lastPressResults.clear();
        for (int id = 0; id < editorCount; ++id) lastPressResults.push_back(lastEditorPress(item(id)));
        if (press) press(mouseX, mouseY);
        return pageCode::noChange;
    }

    int editorCount = 0;
};

// Installs a new editor page (logged in, so every pass runs) and returns it.
inline editorPage* installEditorPage()
{
    auto* page = new editorPage;
    harness::installPage(page, 1000, false);
    return page;
}
