#pragma once
// A table form for drawing tests: each case draws through a page and names the texts the frame
// must show, in drawing order, with their font, their alignment at an x and their drop below the
// case's baseline. Nothing else may be drawn.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "widgetPage.h"

namespace drawnCases {

constexpr int X = 100;  // page x of every case
constexpr int Y = 400;  // window y (from the bottom) of every case

enum align { leftAt, rightAt, centredIn };

struct shown {
    std::string text;
    int x = X;
    align how = leftAt;
    int font = 3;
    int drop = 0;         // pixels below Y
    int centreWidth = 0;  // with centredIn
    long colour = -1;     // 0xRRGGBB to check, or -1
};

struct textCase {
    const char* what;
    std::function<void(int pass)> draw;
    std::vector<shown> expected;
};

inline int expectedX(const shown& s)
{
    const float w = measureText(s.text.c_str(), s.font);
    if (s.how == rightAt) return int(float(s.x) - w);
    if (s.how == centredIn) return int(float(s.x) + float(s.centreWidth / 2) - w / 2.0f);
    return s.x;
}

inline std::vector<harness::shownText> textsDrawnBy(const std::function<void(int pass)>& draw)
{
    auto* page = new widgetPage;
    page->drawer = [draw](int pass, int, int, int) {
        glColor4f(1, 1, 1, 1);
        draw(pass);
    };
    // Not in login mode, so that the titles pass is drawn too.
    harness::installPage(page, 1000, false);
    return harness::textsOfFrame();
}

inline void checkCase(const textCase& c)
{
    SCOPED_TRACE(c.what);
    const std::vector<harness::shownText> texts = textsDrawnBy(c.draw);
    std::vector<std::string> drawn;
    for (const auto& t : texts) drawn.push_back(t.text);
    ASSERT_EQ(texts.size(), c.expected.size()) << ::testing::PrintToString(drawn);
    for (size_t i = 0; i < texts.size(); ++i) {
        const shown& e = c.expected[i];
        EXPECT_EQ(texts[i].text, e.text);
        EXPECT_EQ(texts[i].font, e.font) << e.text;
        EXPECT_EQ(texts[i].pageX, expectedX(e)) << e.text;
        EXPECT_FLOAT_EQ(texts[i].windowY, float(Y - e.drop)) << e.text;
        if (e.colour >= 0) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(texts[i].colour[k], float((e.colour >> (16 - 8 * k)) & 255) / 255.0f, 0.002f)
                    << e.text << " component " << k;
        }
    }
}

// Texts drawn outside any pass argument: the case draws in the text pass only.
inline std::function<void(int)> inTextPass(std::function<void()> f)
{
    return [f](int pass) {
        if (pass == drawPass::text) f();
    };
}

}  // namespace drawnCases
