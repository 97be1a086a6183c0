#pragma once
// A form page for drawing tests: it hands each drawing pass to a function, with the window
// height. Coordinates the function draws at are page coordinates (the frame shifts them right by
// the page area's offset); y grows upwards from the window's bottom.
#include <functional>

#include "app/mainLoop.h"
#include "gfx/drawPass.h"
#include "harness/harness.h"
#include "ui/pageForm.h"

class drawingPage : public pageForm {
public:
    using drawer = std::function<void(int pass, int windowHeight)>;
    explicit drawingPage(drawer d) : d(std::move(d)) {}
    void drawPage(int pass) override { d(pass, height); }

private:
    drawer d;
};

// Installs a page that draws with d and draws one frame.
inline void drawFrameWith(drawingPage::drawer d)
{
    harness::installPage(new drawingPage(std::move(d)), 1000, true);
    harness::frame();
}

// The pixel whose lower-left corner is at page x and window y (from the bottom).
inline harness::rgba pixelAt(int x, int windowY)
{
    harness::openWindow();
    return harness::pagePixel(x, appState.windowHeight - 1 - windowY);
}
