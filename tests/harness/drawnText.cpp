#include "harness/drawnText.h"

#include <cmath>
#include <cstdlib>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/harness.h"

namespace harness {

std::vector<shownText> textsOfFrame()
{
    openWindow();
    textRecord::start();
    frame();
    textRecord::stop();
    std::vector<shownText> out;
    for (const drawnText& d : textRecord::entries()) {
        shownText t;
        t.text = d.text;
        t.font = d.font;
        t.windowX = d.windowX;
        t.windowY = d.windowY;
        t.pageX = int(std::lround(d.windowX)) - appState.pageLeft;
        t.pageY = appState.windowHeight - int(std::lround(d.windowY));
        for (int i = 0; i < 4; ++i) t.colour[i] = d.colour[i];
        out.push_back(std::move(t));
    }
    return out;
}

const shownText* findText(const std::vector<shownText>& texts, const std::string& text)
{
    for (const shownText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

const shownText* findTextAt(const std::vector<shownText>& texts, const std::string& text, int x, int y, int tolerance)
{
    for (const shownText& t : texts)
        if (t.text == text && std::abs(t.pageX - x) <= tolerance && std::abs(t.pageY - y) <= tolerance) return &t;
    return nullptr;
}

}  // namespace harness
