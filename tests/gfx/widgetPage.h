#pragma once
// A form page for widget tests that draws, hovers and presses through functions, the way a page
// draws what is its own besides its items; and reads of screen regions.
#include <GL/gl.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/mainLoop.h"
#include "gfx/drawPass.h"
#include "harness/harness.h"
#include "ui/pageForm.h"

class widgetPage : public pageForm {
public:
    // pass, window height, mouse x and y (page x, bottom-up y)
    std::function<void(int, int, int, int)> drawer;
    // hover pass (hoverPass), mouse x and y
    std::function<void(int, int, int)> hover;
    std::function<int(int, int)> press;

    void drawPage(int pass) override
    {
        if (drawer) drawer(pass, height, mouseX, mouseY);
    }
    void hoverPage(int which, int x, int y) override
    {
        if (hover) hover(which, x, y);
    }
    int pressedElsewhere(int x, int y) override { return press ? press(x, y) : pageCode::noChange; }
};

// Installs a page drawing with d (pass, window height) and draws one frame.
inline void drawOneFrame(std::function<void(int, int)> d)
{
    auto* page = new widgetPage;
    page->drawer = [d](int pass, int h, int, int) { d(pass, h); };
    harness::installPage(page, 1000, true);
    harness::frame();
}

// The last frame's pixels of a region given in page x and window y from the bottom, row by row
// from the bottom.
inline std::vector<harness::rgba> regionPixels(int x0, int y0, int x1, int y1)
{
    const int w = x1 - x0, h = y1 - y0;
    std::vector<harness::rgba> out(size_t(w) * h);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0 + appState.pageLeft, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// How many pixels of the region differ between a frame drawn with d and one drawn without.
inline int pixelsChangedBy(std::function<void(int, int)> d, int x0, int y0, int x1, int y1)
{
    drawOneFrame([](int, int) {});
    const std::vector<harness::rgba> empty = regionPixels(x0, y0, x1, y1);
    drawOneFrame(d);
    const std::vector<harness::rgba> drawn = regionPixels(x0, y0, x1, y1);
    int n = 0;
    for (size_t i = 0; i < drawn.size(); ++i) n += std::memcmp(&drawn[i], &empty[i], 3) != 0;
    return n;
}
