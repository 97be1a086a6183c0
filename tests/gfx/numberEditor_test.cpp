// The number editor as a user meets it: the digit cells with separators and unit, the arrows'
// steps and the clamping to the limits, digits typed into a clicked cell, the chooser, and the
// label and duration forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "editorPage.h"
#include "gfx/comboBox.h"
#include "gfx/numberEditor.h"
#include "harness/drawnText.h"
#include "harness/harness.h"

namespace {

// A page that draws, presses and types into one number editor.
struct editorOnPage {
    std::shared_ptr<numberEditor> editor;
    std::shared_ptr<std::vector<int>> results = std::make_shared<std::vector<int>>();
};

editorOnPage showEditor(int x, int y, int digits, int zeros)
{
    editorOnPage out;
    out.editor = std::make_shared<numberEditor>(x, y, digits, zeros, 120);
    editorPage* page = installEditorPage();
    std::shared_ptr<numberEditor> e = out.editor;
    std::shared_ptr<std::vector<int>> results = out.results;
    page->drawer = [e](int pass, int h, int mx, int my) { e->draw(pass, h, mx, my); };
    page->hover = [e](int which, int mx, int my) {
        if (which == hoverPass::tint) e->drawHover(mx, my);
        if (which == hoverPass::neutral) e->drawChooserHover(mx, my);
    };
    page->press = [e, results](int px, int py) { results->push_back(e->press(px, py)); };
    page->key = [e](int code, bool) { e->keyChar(code); };
    harness::frame();
    return out;
}

// The texts drawn on the editor's line, joined in drawing order.
std::string lineText(int y)
{
    std::string out;
    for (const harness::shownText& t : harness::textsOfFrame())
        if (t.pageY == y + 12) out += t.text;
    return out;
}

// The middle of the n-th button (0 chooser, 1 up, 2 down) of an editor at (x, y) with cells W wide.
void clickButton(int x, int y, int W, int n) { harness::click(x + W + 7 + 2 + 27 * n + 12, y + 8); }

// The middle of digit cell j counted from the left.
void clickCell(const numberEditor& e, int x, int y, int j) { harness::click(x + e.getDigitsWidth(j) + 2 + 7, y + 8); }

TEST(numberEditor, digitCellsWithSeparatorsAndUnit)
{
    editorOnPage p = showEditor(100, 300, 9, 3);
    numberEditor& e = *p.editor;
    EXPECT_EQ(e.getDigitsWidth(9), 9 * 17 + 3 * 5);  // a gap after every third cell
    EXPECT_EQ(e.getMaximum(), 999999);
    e.value = 1500;
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_EQ(lineText(300), "1,500,000Euro");
    // The cells from the left, with the running x: the first digit in the third cell.
    EXPECT_NE(harness::findTextAt(texts, "1", 141, 312), nullptr);
    EXPECT_NE(harness::findTextAt(texts, ",", 154, 312), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "5", 163, 312), nullptr);
    EXPECT_NE(harness::findTextAt(texts, "Euro", 268, 312), nullptr);
    e.value = 0;
    EXPECT_EQ(lineText(300), "0Euro");
    e.value = 500;
    EXPECT_EQ(lineText(300), "500,000Euro");
    e.setUnit("Pts");
    e.value = numberEditor::unspecified;
    EXPECT_EQ(lineText(300), "Unspecified");
    e.value = 12345678;  // above the maximum: cut at the next draw
    EXPECT_EQ(lineText(300), "999,999,000Pts");
    EXPECT_TRUE(e.wasClamped());
}

TEST(numberEditor, stepsAndClamping)
{
    enum op { up, down };
    struct {
        int start;
        op step;
        bool unspecifiedAllowed;
        bool duration;
        int result;
    } cases[] = {
        {0, up, false, false, 1},          {9, up, false, false, 10},          {35, up, false, false, 45},
        {150, up, false, false, 160},      {1500, up, false, false, 1600},     {-112, up, true, false, 0},
        {100, down, false, false, 90},     {35, down, false, false, 25},       {10, down, false, false, 9},
        {1, down, false, false, 0},        {0, down, false, false, 0},         {0, down, true, false, -112},
        {2, up, false, true, 4},           {8, up, false, true, 12},           {4, down, false, true, 2},
        {12, down, false, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.step == up ? " up" : " down"));
        numberEditor e(0, 0, 9, 3, 100);
        e.allowUnspecified(c.unspecifiedAllowed);
        if (c.duration) e.setDurationMode(120);
        e.value = c.start;
        if (c.step == up)
            e.stepUp();
        else
            e.stepDown();
        e.clampValue();
        EXPECT_EQ(e.value, c.result);
    }

    // Through the arrow buttons: the maximum holds and says so.
    editorOnPage p = showEditor(100, 300, 9, 3);
    numberEditor& e = *p.editor;
    const int W = e.getDigitsWidth(9);
    e.value = 999999;
    clickButton(100, 300, W, 1);
    EXPECT_EQ(e.value, 999999);
    EXPECT_TRUE(e.wasClamped());
    clickButton(100, 300, W, 2);
    EXPECT_EQ(e.value, 989999);
    EXPECT_FALSE(e.wasClamped());
    e.setMinimum(989995);
    clickButton(100, 300, W, 2);
    EXPECT_EQ(e.value, 989995);
    EXPECT_FALSE(e.wasClamped());
    // Read-only: the buttons are gone.
    e.setReadOnly();
    clickButton(100, 300, W, 1);
    EXPECT_EQ(e.value, 989995);
    EXPECT_EQ(p.results->back(), -99);
}

TEST(numberEditor, typedDigitsGoIntoTheClickedCell)
{
    editorOnPage p = showEditor(100, 300, 9, 3);
    numberEditor& e = *p.editor;
    e.value = 1500;
    harness::frame();
    clickCell(e, 100, 300, 1);  // the second cell from the left: place 5
    EXPECT_EQ(e.getEditedCell(), 1);
    harness::type("7");
    EXPECT_EQ(e.value, 71500);
    EXPECT_EQ(e.getEditedCell(), 2);
    harness::type(".");  // a 0 in place 4, the cell stays
    EXPECT_EQ(e.value, 70500);
    EXPECT_EQ(e.getEditedCell(), 2);
    harness::type("123");
    EXPECT_EQ(e.value, 71230);
    EXPECT_EQ(e.getEditedCell(), 5);
    harness::type("9");  // the last editable cell: editing ends
    EXPECT_EQ(e.value, 71239);
    EXPECT_EQ(e.getEditedCell(), -1);
    harness::type("4");
    EXPECT_EQ(e.value, 71239);

    // The fixed zeros take no digits; Enter ends editing; a click elsewhere too.
    clickCell(e, 100, 300, 7);
    EXPECT_EQ(e.getEditedCell(), -1);
    clickCell(e, 100, 300, 0);
    EXPECT_EQ(e.getEditedCell(), 0);
    harness::type("9");
    EXPECT_EQ(e.value, 971239);
    harness::key(13);
    EXPECT_EQ(e.getEditedCell(), -1);
    clickCell(e, 100, 300, 3);
    harness::click(600, 600);
    EXPECT_EQ(e.getEditedCell(), -1);

    // A digit of 10 carries; places beyond the value leave the upper part 0.
    numberEditor plain(0, 0, 9, 0, 100);
    plain.value = 95;
    plain.setDigit(10, 1);
    EXPECT_EQ(plain.value, 100);
    plain.value = 1500;
    plain.setDigit(7, 5);
    EXPECT_EQ(plain.value, 71500);
}

TEST(numberEditor, chooserPicksAndClamps)
{
    editorOnPage p = showEditor(100, 300, 9, 3);
    numberEditor& e = *p.editor;
    e.addNumberChoice(250, nullptr, true, true, false, false);
    e.addNumberChoice(5000000, nullptr, true, true, false, false);
    const int W = e.getDigitsWidth(9);
    clickButton(100, 300, W, 0);
    EXPECT_TRUE(e.isChooserOpen());
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* choice = harness::findText(texts, " 250 000");
    ASSERT_NE(choice, nullptr);
    harness::click(choice->pageX + 5, choice->pageY - 5);
    EXPECT_EQ(p.results->back(), 1);
    EXPECT_EQ(e.value, 250);
    EXPECT_FALSE(e.isChooserOpen());
    clickButton(100, 300, W, 0);
    texts = harness::textsOfFrame();
    choice = harness::findText(texts, " 5 000 000 000");
    ASSERT_NE(choice, nullptr);
    harness::click(choice->pageX + 5, choice->pageY - 5);
    EXPECT_EQ(e.value, 999999);
    EXPECT_TRUE(e.wasClamped());
    // A press while the chooser is open only closes it.
    clickButton(100, 300, W, 0);
    clickButton(100, 300, W, 1);
    EXPECT_FALSE(e.isChooserOpen());
    EXPECT_EQ(e.value, 999999);
    EXPECT_EQ(p.results->back(), -99);
}

TEST(numberEditor, largeStyleStepsEachDigitAndStillTakesTypedDigits)
{
    struct {
        int start;
        int cell;   // from the left; 6 editable cells
        bool up;
        int result;
    } cases[] = {
        {1500, 5, true, 1501}, {1500, 2, true, 2500}, {1500, 0, true, 101500}, {1500, 3, false, 1400},
        {1500, 1, false, 0},   {0, 5, false, numberEditor::unspecified},     {numberEditor::unspecified, 4, true, 0},
        {999999, 5, true, 999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " cell " << c.cell << (c.up ? " up" : " down"));
        numberEditor e(0, 0, 9, 3, 100);
        e.setLargeStyle();
        e.allowUnspecified(true);
        e.value = c.start;
        e.stepDigit(c.cell, c.up);
        EXPECT_EQ(e.value, c.result);
    }

    // On the page: the step buttons beside the boxes are gone; the boxes lie lower and take digits.
    editorOnPage p = showEditor(100, 300, 9, 3);
    numberEditor& e = *p.editor;
    e.setLargeStyle();
    e.value = 1500;
    harness::frame();
    clickButton(100, 300 + numberEditor::largeBoxDrop + 2, e.getDigitsWidth(9), 1);
    EXPECT_EQ(e.value, 1500);
    EXPECT_EQ(lineText(300 + numberEditor::largeBoxDrop + 2), "1,500,000Euro");
    clickCell(e, 100, 300 + numberEditor::largeBoxDrop + 2, 1);
    harness::type("7");
    EXPECT_EQ(e.value, 71500);
}

TEST(numberEditor, durationAndLabelForms)
{
    numberEditor weeks(0, 0, 2, 0, 100);
    weeks.setDurationMode(120);
    for (const auto& c : std::vector<std::pair<int, const char*>>{
             {1, " One week"}, {2, " Two weeks"}, {3, " Three weeks"}, {4, " One month"}, {6, " One month"},
             {8, " Two months"}, {40, " Ten months"}}) {
        weeks.value = c.first;
        EXPECT_EQ(weeks.durationText(), c.second);
    }
    EXPECT_TRUE(weeks.isDurationMode());

    editorOnPage p = showEditor(100, 300, 2, 0);
    numberEditor& e = *p.editor;
    e.setLabelMode(150, "Within", "days", true, false);
    e.value = 5;
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    const harness::shownText* label = harness::findText(texts, "Within 5 days");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pageX, 105);
    EXPECT_EQ(label->pageY, 312);
    // Label mode takes no typed digits.
    harness::click(110, 308);
    EXPECT_EQ(e.getEditedCell(), -1);
    e.setLabelMode(150, nullptr, nullptr, true, true);
    EXPECT_EQ(lineText(300), "");
}

}  // namespace
