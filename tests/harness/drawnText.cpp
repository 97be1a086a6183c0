/*
 * Turns the text record of one frame into shownText entries, and searches such lists. textsOfFrame
 * is the only function that draws. The search functions work on the vector it returns, using page
 * coordinates for ranges and window x for the order along a line.
 */
#include "harness/drawnText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/mainLoop.h"
#include "gfx/fonts.h"
#include "harness/harness.h"

namespace harness {

// Recording is switched on only around this one frame. pageX is the rounded window x minus
// pageLeft. pageY flips the bottom-up window y: with a window height of 702, a window y of 302
// gives a pageY of 400.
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

std::vector<std::string> textsPastRight(const std::vector<shownText>& texts, int left, float right)
{
    std::vector<std::string> out;
    // Widths come from measureText in the text's own font. Texts starting left of left are
    // skipped.
    for (const shownText& t : texts)
        if (t.pageX >= left && t.pageX + measureText(t.text.c_str(), t.font) > right) out.push_back(t.text);
    return out;
}

std::vector<std::string> textsRunningIntoNeighbours(const std::vector<shownText>& texts, int top, int bottom,
                                                    int left, float gap)
{
    std::vector<const shownText*> shown;
    // Strings of only spaces are left out. Sorting by pageY, then window x, puts each line's texts
    // together. This lets the inner loop stop at the first text more than a pixel lower.
    for (const shownText& t : texts)
        if (t.pageY >= top && t.pageY < bottom && t.pageX >= left && t.text.find_first_not_of(' ') != std::string::npos)
            shown.push_back(&t);
    std::sort(shown.begin(), shown.end(), [](const shownText* a, const shownText* b) {
        return a->pageY != b->pageY ? a->pageY < b->pageY : a->windowX < b->windowX;
    });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size() && std::abs(shown[j]->pageY - shown[i]->pageY) <= 1; ++j) {
            const shownText& a = *shown[i];
            const shownText& b = *shown[j];
            if (b.windowX < a.windowX || (a.text == b.text && std::fabs(a.windowX - b.windowX) < 0.5f)) continue;
            // For example, a text at x 100 that is 40 wide, with a gap of 4, is reported when its
            // neighbour starts at 142, because 144 > 142.
            if (a.windowX + measureText(a.text.c_str(), a.font) + gap > b.windowX) out.push_back(a.text + " | " + b.text);
        }
    return out;
}

}  // namespace harness
