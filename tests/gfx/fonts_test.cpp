// The nine fonts: widths, the bytes without glyphs, bad font numbers and files, where a word
// lands, the record of drawn text, and the text passes' batches against strings drawn one by one.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "drawingPage.h"
#include "gfx/fonts.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "pictureScenes.h"
#include "widgetPage.h"

namespace {

bool lit(const harness::rgba& p) { return p.r > 100 && p.g > 100 && p.b > 100; }

// Counts bright pixels in a window-coordinate box (x in page coordinates).
int countLit(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += lit(pixelAt(x, y));
    return n;
}

TEST(fonts, everyFontLoadsAndMeasuresAsTheSumOfItsAdvances)
{
    harness::openWindow();
    const char* text = "Quorvale 1-0 Week 12, (Season 3)";
    for (int font = 1; font <= 9; ++font) {
        SCOPED_TRACE(font);
        ASSERT_NE(fontByNumber(font), nullptr);
        EXPECT_FALSE(fontByNumber(font)->isEmpty());
        float sum = 0;
        for (const char* p = text; *p; ++p) sum += glyphAdvance(*p, font);
        EXPECT_GT(sum, 0);
        EXPECT_FLOAT_EQ(measureText(text, font), sum);
        EXPECT_GT(glyphAdvance(' ', font), 0);
        EXPECT_FLOAT_EQ(measureNumber(-1250, font), measureText("-1250", font));
    }
    // Pixel heights 20, 18, 14, 12 and 10 give widths in that order.
    EXPECT_GT(measureText(text, 4), measureText(text, 1));
    EXPECT_GT(measureText(text, 1), measureText(text, 5));
    EXPECT_GT(measureText(text, 5), measureText(text, 2));
    EXPECT_GT(measureText(text, 2), measureText(text, 3));
}

TEST(fonts, bytesAbove127AddNoWidthAndDrawNothing)
{
    harness::openWindow();
    for (int font = 1; font <= 9; ++font) {
        EXPECT_FLOAT_EQ(measureText("Ab\xC9\xFF" "c\x80", font), measureText("Abc", font)) << font;
        EXPECT_EQ(glyphAdvance(200, font), 0.0f);
    }
    // The string with such bytes draws exactly what the string without them draws.
    auto draw = [](const char* text) {
        drawFrameWith([text](int pass, int) {
            if (pass != drawPass::text) return;
            glColor4f(1, 1, 1, 1);
            drawText(text, 40, 300, 1);
            drawText(text, 40, 250, 8);
        });
        std::vector<harness::rgba> out;
        for (int y = 240; y < 325; ++y)
            for (int x = 30; x < 260; ++x) out.push_back(pixelAt(x, y));
        return out;
    };
    std::vector<harness::rgba> with = draw("\xE9" "Ab\xC9\xFF" "c\x80");
    std::vector<harness::rgba> without = draw("Abc");
    ASSERT_EQ(with.size(), without.size());
    int differing = 0;
    for (size_t i = 0; i < with.size(); ++i) differing += std::memcmp(&with[i], &without[i], 4) != 0;
    EXPECT_EQ(differing, 0);
}

TEST(fonts, aStringDrawsWhatItsLettersDrawOneByOneAlongItsAdvances)
{
    // Overhanging letters, a space and punctuation; each font on a row of its own.
    const char* text = "Wavy fjord, (Ty)'s 1-0!";
    auto draw = [text](bool oneByOne) {
        drawFrameWith([text, oneByOne](int pass, int) {
            if (pass != 5) return;
            glColor4f(1, 1, 1, 1);
            for (int font = 1; font <= 9; ++font) {
                const int y = 40 + 60 * font;
                if (!oneByOne) {
                    drawText(text, 20, y, font);
                    continue;
                }
                std::string before;
                for (const char* p = text; *p; before += *p++)
                    drawText(std::string(1, *p).c_str(), 20 + int(measureText(before.c_str(), font)), y, font);
            }
        });
        return regionPixels(0, 80, 400, 640);
    };
    const std::vector<harness::rgba> whole = draw(false);
    const std::vector<harness::rgba> letters = draw(true);
    ASSERT_EQ(whole.size(), letters.size());
    int differing = 0, lit = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        differing += std::memcmp(&whole[i], &letters[i], 4) != 0;
        lit += whole[i].r > 100;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 9 * 100);
}

TEST(fonts, fontNumbersOutside1To9DrawAndMeasureNothing)
{
    harness::openWindow();
    for (int font : {0, 10, -1}) {
        EXPECT_EQ(fontByNumber(font), nullptr);
        EXPECT_EQ(glyphAdvance('A', font), 0.0f);
        EXPECT_EQ(measureText("ABC", font), 0.0f);
    }
    EXPECT_EQ(measureText(nullptr, 3), -1.0f);
    EXPECT_EQ(measureText("", 3), 0.0f);
    drawFrameWith([](int pass, int) {
        if (pass != drawPass::text) return;
        glColor4f(1, 1, 1, 1);
        drawText("WWWW", 40, 300, 0);
        drawText("WWWW", 40, 300, 10);
        drawText(nullptr, 40, 300, 3);
    });
    EXPECT_EQ(countLit(30, 290, 140, 330), 0);
}

TEST(fonts, aMissingFontFileGivesAnEmptyFont)
{
    harness::openWindow();
    freeTypeFont font;
    EXPECT_FALSE(font.load("/nonexistent/qvfnb.dat", 12));
    EXPECT_TRUE(font.isEmpty());
    for (int c = 0; c < 128; ++c) ASSERT_EQ(font.advance(c), 0.0f);
    // A file that is not a font at all.
    const std::string junk = harness::scratchDir("fonts") + "/junk.dat";
    std::FILE* f = std::fopen(junk.c_str(), "wb");
    std::fputs("not a font", f);
    std::fclose(f);
    EXPECT_FALSE(font.load(junk.c_str(), 12));
    EXPECT_TRUE(font.isEmpty());
    drawFrameWith([&font](int pass, int) {
        if (pass != drawPass::text) return;
        glColor4f(1, 1, 1, 1);
        font.print(40, 300, "WWWW");
    });
    EXPECT_EQ(countLit(30, 290, 140, 330), 0);
    font.release();  // twice is harmless
}

TEST(fonts, aWordInFont3LandsOnItsBaselineAtItsPoint)
{
    // "HH" drawn at (200, 300): the H's stems start at x, stand on the baseline and reach the
    // cap height of a 10-pixel font; nothing lies left of x or below the baseline.
    drawFrameWith([](int pass, int) {
        if (pass != drawPass::text) return;
        glColor4f(1, 1, 1, 1);
        drawText("HH", 200, 300, 3);
    });
    const int width = int(measureText("HH", 3));
    EXPECT_GT(countLit(200, 300, 200 + width, 308), 20);
    EXPECT_TRUE(lit(pixelAt(200, 302)) || lit(pixelAt(201, 302)));
    EXPECT_EQ(countLit(190, 298, 199, 312), 0);  // left of x
    EXPECT_EQ(countLit(198, 292, 200 + width + 2, 300), 0);  // below the baseline
    EXPECT_EQ(countLit(198, 310, 200 + width + 2, 316), 0);  // above the cap height
    EXPECT_EQ(countLit(200 + width + 1, 298, 200 + width + 8, 312), 0);
}

TEST(fonts, twoSizesStartAtTheSameBaselinePoint)
{
    drawFrameWith([](int pass, int) {
        if (pass != drawPass::text) return;
        glColor4f(1, 1, 1, 1);
        drawText("L", 100, 200, 2);
        drawText("L", 300, 200, 4);
    });
    // The L's foot lies on the baseline in both sizes; the taller one reaches higher.
    EXPECT_GT(countLit(99, 200, 110, 202), 0);
    EXPECT_GT(countLit(299, 200, 312, 202), 0);
    EXPECT_EQ(countLit(95, 194, 115, 199), 0);
    EXPECT_EQ(countLit(295, 194, 320, 199), 0);
    EXPECT_GT(countLit(299, 212, 304, 216), 0);
    EXPECT_EQ(countLit(99, 212, 104, 216), 0);
}

// The room of each case is the width of a text in the font, so the cases hold for any metrics.
TEST(fonts, aTextLongerThanItsRoomIsCutWithDotsAtAWordOrInsideIt)
{
    harness::openWindow();
    const std::string cup = "Continental Champions Cup (Group Stage)";
    const std::string name = "Ezekiel Wolstenholme-Kabange";
    struct cutCase {
        const char* what;
        std::string text;
        int font;
        std::string roomOf;  // the room is this text's width (rounded up) ...
        int extra;           // ... plus these pixels
        std::string expected;
    };
    const cutCase cases[] = {
        {"fits exactly", cup, 3, cup, 0, cup},
        {"empty", "", 3, "", 0, ""},
        {"one pixel short: the last word goes", cup, 3, cup, -1, "Continental Champions Cup (Group..."},
        {"cut inside a word near the end: back to the word", cup, 3, "Continental Champions Cup (Gr...", 0,
         "Continental Champions Cup..."},
        {"cut after an opening bracket: the bracket goes", cup, 3, "Continental Champions Cup (...", 0,
         "Continental Champions Cup..."},
        {"cut at a space", cup, 3, "Continental Champions...", 0, "Continental Champions..."},
        {"a long word early in the room is cut inside", name, 3, "Ezekiel Wolstenh...", 0,
         "Ezekiel Wolstenh..."},
        {"one long word", "Wolstenholme-Kabange", 6, "Wolsten...", 0, "Wolsten..."},
        {"no room even for the dots", name, 3, "..", 0, ""},
        {"only the dots fit", name, 3, "...", 0, "..."},
    };
    for (const cutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int room = int(std::ceil(measureText(c.roomOf.c_str(), c.font))) + c.extra;
        const std::string cut = fitToWidth(c.text, c.font, room);
        EXPECT_EQ(cut, c.expected);
        EXPECT_LE(measureText(cut.c_str(), c.font), float(room));
    }
    // The longest text a record carries (126 characters), at every room from nothing to all of it.
    const std::string longest(126, 'W');
    const int whole = int(measureText(longest.c_str(), 3));
    for (int room = 0; room <= whole + 1; room += 7) {
        const std::string cut = fitToWidth(longest, 3, room);
        ASSERT_LE(measureText(cut.c_str(), 3), float(room)) << room;
        if (room < measureText(longest.c_str(), 3))
            EXPECT_TRUE(cut.empty() || cut.substr(cut.size() - 3) == "...") << room;
        else
            EXPECT_EQ(cut, longest);
    }
}

// A reserve side's name keeps its " Reserves" whole: the club's name before it is cut.
TEST(fitToWidth, aKeptEndStaysWholeAndTheCutFallsBeforeIt)
{
    harness::openWindow();
    const std::string club = "Islor FC Wolstenholme-Kabange Athletic", reserves = " Reserves";
    const std::string whole = club + reserves;
    struct keptCase {
        const char* what;
        std::string roomOf;  // the room is this text's width, rounded up
        std::string expected;
    };
    const keptCase cases[] = {
        {"fits: as it is", whole, whole},
        {"the name is cut, the suffix stays", "Islor FC Wolstenholme... Reserves", "Islor FC Wolstenholme... Reserves"},
        {"no room for the name: the whole is cut", " Reserves", fitToWidth(whole, 3, int(std::ceil(measureText(" Reserves", 3))))},
    };
    for (const keptCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int room = int(std::ceil(measureText(c.roomOf.c_str(), 3)));
        const std::string cut = fitToWidthKeepingEnd(whole, reserves.size(), 3, room);
        EXPECT_EQ(cut, c.expected);
        EXPECT_LE(measureText(cut.c_str(), 3), float(room));
    }
    EXPECT_EQ(fitToWidthKeepingEnd(whole, 0, 3, 100), fitToWidth(whole, 3, 100)) << "nothing kept: the plain cut";
}

TEST(textRecord, keepsWhatAFrameDrewWithFontPositionAndColour)
{
    harness::installPage(new drawingPage([](int pass, int h) {
        if (pass == drawPass::text) {
            glColor4f(1, 1, 0, 1);
            drawText("Next Deadline:", 55, h - 120, 8);
        }
        if (pass == drawPass::colourText) {
            glColor4f(0, 0, 0, 1);
            drawText("\xC9quipe", 10, h - 40, 3);
            drawText("never", 10, h - 40, 10);  // no such font: not drawn, not recorded
        }
    }));
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    ASSERT_EQ(texts.size(), 2u);
    const harness::shownText* deadline = harness::findTextAt(texts, "Next Deadline:", 55, 120);
    ASSERT_NE(deadline, nullptr);
    EXPECT_EQ(deadline->font, 8);
    EXPECT_FLOAT_EQ(deadline->windowX, 55 + 135);
    EXPECT_FLOAT_EQ(deadline->colour[2], 0.0f);
    EXPECT_FLOAT_EQ(deadline->colour[1], 1.0f);
    const harness::shownText* equipe = harness::findText(texts, "\xC9quipe");
    ASSERT_NE(equipe, nullptr);
    EXPECT_EQ(equipe->font, 3);
    EXPECT_EQ(equipe->pageY, 40);
    EXPECT_EQ(harness::findTextAt(texts, "Next Deadline:", 55, 125), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Next Deadline:", 55, 125, 5), nullptr);

    // Switched off, nothing is kept.
    textRecord::start();
    textRecord::stop();
    harness::frame();
    EXPECT_TRUE(textRecord::entries().empty());
    harness::installPage(nullptr, -1, true);
}

// ---- Text batches ----------------------------------------------------------------------------

TEST(textBatch, overlappingStringsInMixedFontsColoursAndMatricesDrawAsOneByOne)
{
    // Later strings cross earlier ones in other colours, fonts switch back and forth, and the
    // matrix moves between strings and comes back (runs split and join again).
    harness::installPage(new drawingPage([](int pass, int h) {
        if (pass != drawPass::text && pass != drawPass::colourText) return;
        const int base = pass == drawPass::text ? h - 100 : h - 300;
        for (int i = 0; i < 12; ++i) {
            glColor4f(i % 3 == 0 ? 1.0f : 0.2f, i % 3 == 1 ? 1.0f : 0.3f, i % 3 == 2 ? 1.0f : 0.1f, i % 2 ? 1.0f : 0.6f);
            drawText("Wavy fjord 1-0", 40 + 9 * i, base - 5 * i, 1 + i % 9);
            // The same font straight after in another colour.
            glColor4f(0.3f, 1.0f, 0.3f, 0.8f);
            drawText("0-1", 50 + 9 * i, base - 8 - 5 * i, 1 + i % 9);
            if (i % 4 == 1) {
                glPushMatrix();
                glTranslatef(300.0f, -20.0f, 0.0f);
                drawText("Moved", 40 + 9 * i, base - 5 * i, 4);
                glPopMatrix();
            }
            drawText("\xC9t\xE9 (Ty)", 60 + 9 * i, base - 5 * i, 1 + (i + 4) % 9);
        }
    }), 1000, true);
    EXPECT_EQ(harness::pixelsChangedByBatches(), 0);
    // The strings were drawn at all.
    EXPECT_GT(pixelsChangedBy(
                  [](int pass, int h) {
                      if (pass == drawPass::text) drawText("Wavy fjord", 40, h - 100, 1);
                  },
                  0, 0, 600, 702),
              100);
    harness::installPage(nullptr, -1, true);
}

TEST(textBatch, thePictureScenesDrawTheSamePixelsWithStringsDrawnOneByOne)
{
    {
        const std::unique_ptr<pictureScenes::inputWidgets> scene = pictureScenes::showInputWidgets();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(harness::pixelsChangedByBatches(), 0);
    }
    {
        const std::unique_ptr<pictureScenes::everyWidgetKind> scene = pictureScenes::showEveryWidgetKind();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(harness::pixelsChangedByBatches(), 0);
    }
    harness::installPage(nullptr, -1, true);
}

TEST(textBatch, theCheckSeesAnythingElseDrawnInATextPass)
{
    harness::installPage(new drawingPage([](int pass, int h) {
        if (pass != drawPass::titles) return;
        drawText("Title", 40, h - 100, 4);
        glBegin(GL_QUADS);
        glVertex2f(40, float(h - 140));
        glVertex2f(80, float(h - 140));
        glVertex2f(80, float(h - 120));
        glVertex2f(40, float(h - 120));
        glEnd();
    }), 1000, false);
    textBatchCheck::take();
    runIdleWork(false);
    glFinish();
    const textBatchCheck::result check = textBatchCheck::take();
    EXPECT_EQ(check.batches, 1);
    EXPECT_EQ(check.lastPass, drawPass::titles);
    harness::installPage(nullptr, -1, true);
    textBatchCheck::take();
}

}  // namespace
