#pragma once
// A page that owns a chain of editors and forwards to them what a form page forwards: every pass,
// every press (so the editor hit takes the focus and the others lose it), every key, mouse moves
// and releases, and Tab moving the focus along the chain. Other widgets join through the hooks.
#include <functional>
#include <vector>

#include "ui/grafikkObj.h"
#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/inputEditor.h"
#include "harness/harness.h"
#include "platform/platform.h"

class editorPage : public grafikkObj {
public:
    ~editorPage() override
    {
        while (editors) {
            inputEditor* next = editors->next;
            delete editors;
            editors = next;
        }
    }

    // Appends an editor to the chain; the page owns it.
    template <class editor>
    editor* add(editor* e)
    {
        inputEditor** slot = &editors;
        while (*slot) slot = &(*slot)->next;
        *slot = e;
        return e;
    }

    void draw(int pass) override
    {
        for (inputEditor* e = editors; e; e = e->next) e->draw(pass, height);
        if (drawer) drawer(pass, height, mouseX, mouseY);
    }
    void drawAtHeight(int, int, int) override {}
    void hoverPass2(int x, int y) override
    {
        for (inputEditor* e = editors; e; e = e->next)
            if (e->getKind() == 2) static_cast<comboBox*>(e)->drawHover(x, y);
        if (hover) hover(hoverPass::neutral, x, y);
    }
    void hoverPass1(int x, int y) override
    {
        if (hover) hover(hoverPass::tint, x, y);
    }
    int mouseDown(int x, int y) override
    {
        lastPressResults.clear();
        for (inputEditor* e = editors; e; e = e->next) lastPressResults.push_back(e->press(x, y));
        if (press) press(x, y);
        return noPageChange;
    }
    void mouseUp(int x, int y) override
    {
        for (inputEditor* e = editors; e; e = e->next)
            if (e->getKind() == 2) static_cast<comboBox*>(e)->release();
        if (release) release(x, y);
    }
    void mouseMove(int x, int y) override
    {
        grafikkObj::mouseMove(x, y);
        for (inputEditor* e = editors; e; e = e->next) e->mouseMove(x, y);
    }
    int keyChar(const keyEvent& k) override
    {
        const int code = k.code;
        const bool shift = k.shift;
        if (code == platform::vkTab && !k.navigation) {
            // As the forms do: the focus moves to the next editor, from the last to the first.
            for (inputEditor* e = editors; e; e = e->next) {
                if (!e->isFocused()) continue;
                e->clearFocus();
                (e->next ? e->next : editors)->setFocus();
                break;
            }
            return noPageChange;
        }
        for (inputEditor* e = editors; e; e = e->next) e->keyPressed(k);
        if (key) key(code, shift);
        return noPageChange;
    }

    inputEditor* editors = nullptr;
    std::vector<int> lastPressResults;
    // pass, window height, mouse x and y
    std::function<void(int, int, int, int)> drawer;
    std::function<void(int, int, int)> hover;
    std::function<void(int, int)> press;
    std::function<void(int, int)> release;
    std::function<void(int, bool)> key;
};

// Installs a new editor page (logged in, so every pass runs) and returns it.
inline editorPage* installEditorPage()
{
    auto* page = new editorPage;
    harness::installPage(page, 1000, false);
    return page;
}
