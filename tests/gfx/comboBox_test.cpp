// The drop-down list as a user meets it: where it opens, picking with the mouse, steering with
// the keyboard (highlight, scrolling, letter jumps), its items and values, and an empty box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "editorPage.h"
#include "gfx/comboBox.h"
#include "gfx/scrollBar.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "platform/platform.h"

namespace {

const char* const nations[] = {"Albania", "Belgium", "Croatia", "Denmark", "England", "France", "Germany",
                               "Hungary", "Iceland", "Jordan", "Kenya", "Latvia", "malta", "Morocco",
                               "Norway", "Oman", "Peru", "Qatar", "Romania", "Spain", "Turkey", "Uganda",
                               "Vietnam", "Wales", "Yemen", "Zambia"};

comboBox* addNations(editorPage* page, int x, int y, int count)
{
    comboBox* box = page->add(new comboBox(x, y, nullptr, 200, 20));
    for (int i = 0; i < count; ++i) box->addItem(nations[i], 100 + i);
    return box;
}

// The header's arrow area: (x + width - 21, top - 21, 20, 22); its middle, in page terms.
void clickArrow(const comboBox* box) { harness::click(box->getX() + box->getWidth() - 11, box->getY() + 10); }

// The middle of shown row k (1 = first), in page terms (y below the top).
int rowMiddleY(const comboBox* box, int k)
{
    return appState.windowHeight - (appState.windowHeight - box->getY() + box->getListShift() - k * 20 - 2) + 10;
}

TEST(comboBox, opensUpwardsWhenTheWindowIsTooShortBelow)
{
    struct {
        int y;
        bool upwards;
    } cases[] = {{650, true}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        editorPage* page = installEditorPage();
        const int H = appState.windowHeight;
        comboBox* box = addNations(page, 100, c.y, 10);
        harness::frame();
        clickArrow(box);
        ASSERT_TRUE(box->isListOpen());
        std::vector<harness::shownText> texts = harness::textsOfFrame();
        EXPECT_EQ(box->getListShift() != 0, c.upwards);
        EXPECT_EQ(box->getListShift() != 0, H < 11 * 20 + c.y + 2);
        // Row k's baseline: top + shift - 2h/3 - h k - gap, from x + 10.
        for (int k = 1; k <= 10; ++k) {
            const int baseline = H - c.y + box->getListShift() - 13 - 20 * k - 2;
            EXPECT_NE(harness::findTextAt(texts, nations[k - 1], 110, H - baseline), nullptr) << k;
        }
        EXPECT_EQ(box->getListHeight(), 200);
        EXPECT_EQ(box->getListWidth(), 200);
    }
}

TEST(comboBox, pickingWithTheMouse)
{
    editorPage* page = installEditorPage();
    comboBox* box = addNations(page, 100, 100, 10);
    harness::frame();
    EXPECT_STREQ(box->getSelectedText(), "Albania");
    harness::click(150, 110);  // the header, away from the arrow: nothing
    EXPECT_FALSE(box->isListOpen());
    clickArrow(box);
    EXPECT_TRUE(box->isListOpen());
    harness::frame();
    harness::click(150, rowMiddleY(box, 3));
    EXPECT_EQ(page->lastPressResults, std::vector<int>{1});
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(box->getSelectedValue(), 102);
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "Croatia", 110, 114), nullptr);
    EXPECT_EQ(harness::findText(texts, "Albania"), nullptr);
    // A press outside closes without picking; the arrow toggles.
    clickArrow(box);
    harness::click(600, 600);
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(page->lastPressResults, std::vector<int>{-1});
    clickArrow(box);
    clickArrow(box);
    EXPECT_FALSE(box->isListOpen());
    EXPECT_EQ(box->getListHeight(), 0);
    // Disabled: nothing opens.
    box->disabled = true;
    clickArrow(box);
    EXPECT_FALSE(box->isListOpen());
}

TEST(comboBox, keyboardHighlightPickAndLetterJump)
{
    editorPage* page = installEditorPage();
    comboBox* box = addNations(page, 100, 100, 26);
    box->addScrollBar(appState.windowHeight - 200);  // ten rows fit
    harness::mouseMove(700, 650);
    harness::frame();
    harness::key(platform::vkDown);  // not focused: nothing
    EXPECT_FALSE(box->isListOpen());
    box->setFocus();
    harness::key(platform::vkDown);  // opens, moves nothing
    EXPECT_TRUE(box->isListOpen());
    EXPECT_EQ(box->getHighlightedItem(), 0);
    harness::frame();
    EXPECT_EQ(box->getLastShownItem(), 9);
    for (int i = 0; i < 3; ++i) harness::key(platform::vkDown);
    EXPECT_EQ(box->getHighlightedItem(), 3);
    harness::key(platform::vkUp);
    EXPECT_EQ(box->getHighlightedItem(), 2);
    harness::key(platform::vkEnter);
    EXPECT_FALSE(box->isListOpen());
    EXPECT_STREQ(box->getSelectedText(), "Croatia");
    EXPECT_TRUE(box->isFocused());  // highlighting restarts at the first row

    // Down past the last shown row scrolls the list.
    harness::key(platform::vkDown);
    harness::frame();
    for (int i = 0; i < 12; ++i) harness::key(platform::vkDown);
    harness::frame();
    EXPECT_EQ(box->getHighlightedItem(), 12);
    EXPECT_EQ(box->getLastShownItem(), 12);
    EXPECT_EQ(box->getFirstShownItem(), 3);
    // Up at the first shown row scrolls back.
    for (int i = 0; i < 12; ++i) harness::key(platform::vkUp);
    harness::frame();
    EXPECT_EQ(box->getHighlightedItem(), 0);
    EXPECT_EQ(box->getFirstShownItem(), 0);

    // A letter jumps to the first item starting with it, either case, scrolling it into view.
    harness::type("m");
    harness::frame();
    EXPECT_EQ(box->getHighlightedItem(), 12);  // "malta" before "Morocco"
    harness::type("Z");
    harness::frame();
    EXPECT_EQ(box->getHighlightedItem(), 25);
    EXPECT_EQ(box->getLastShownItem(), 25);
    harness::type("b");
    harness::frame();
    EXPECT_EQ(box->getHighlightedItem(), 1);
    EXPECT_EQ(box->getFirstShownItem(), 1);
    harness::type("x");  // no item: the highlight stays
    EXPECT_EQ(box->getHighlightedItem(), 1);
    EXPECT_STREQ(box->getSelectedText(), "Croatia");  // letters select nothing

    // The mouse moving over the list takes over from the keyboard.
    harness::mouseMove(150, rowMiddleY(box, 4));
    harness::pump();
    EXPECT_EQ(box->getHighlightedItem(), -1);
    harness::click(150, rowMiddleY(box, 4));
    EXPECT_STREQ(box->getSelectedText(), "England");  // the fourth shown row, item 1 + 3
}

TEST(comboBox, itemsValuesAndAnEmptyBox)
{
    comboBox box(10, 10, nullptr, 100, 20);
    EXPECT_EQ(box.getItemCount(), 0);
    EXPECT_EQ(box.getSelectedText(), nullptr);
    EXPECT_EQ(box.getSelectedValue(), comboBox::noSelection);
    EXPECT_EQ(box.getSelectedIndex(), -1);
    EXPECT_EQ(box.getListHeight(), 0);
    box.openList();
    EXPECT_EQ(box.getListHeight(), 0);
    EXPECT_EQ(box.press(20, 20), -1);
    EXPECT_EQ(box.selectByValue(3), 0);
    box.setFocus();
    box.keyPressed(keyEvent{'a'});
    box.keyPressed(keyEvent{platform::vkDown, false, false, true});
    box.keyPressed(keyEvent{platform::vkEnter});
    EXPECT_EQ(box.getSelectedText(), nullptr);

    box.addNumberItem(5, " days", false, false, false, true);
    box.addNumberItem(1, nullptr, true, true, false, false);
    box.addNumberItem(1234, nullptr, false, false, true, false);
    box.addNumberItem(3, "Round ", false, false, false, false);
    EXPECT_STREQ(box.getItemText(0), "5 days");
    EXPECT_STREQ(box.getItemText(1), " 1 000");
    EXPECT_STREQ(box.getItemText(2), " 12340");
    EXPECT_STREQ(box.getItemText(3), "Round 3");
    EXPECT_EQ(box.getSelectedValue(), 5);
    EXPECT_EQ(box.selectByValue(1), 4);
    EXPECT_EQ(box.getSelectedIndex(), 1);
    box.addItem("again", 1);
    box.selectByValue(1);
    EXPECT_EQ(box.getSelectedIndex(), 4);  // the last item with the value
    box.selectByValue(77);
    EXPECT_EQ(box.getSelectedIndex(), 4);

    comboBox plain(10, 10, nullptr, 100, 20);
    plain.addItem("Slow", -1);
    plain.addItem("Fast", -1);
    EXPECT_EQ(plain.getSelectedValue(), comboBox::noSelection);
    plain.selectByValue(-1);
    EXPECT_EQ(plain.getSelectedIndex(), 0);

    comboBox queued(10, 10, nullptr, 100, 20);
    queued.queueItem("Oslo", 3);
    queued.queueItem("Bergen", 1);
    EXPECT_EQ(queued.getItemCount(), 0);
    queued.addQueuedItems(false);
    ASSERT_EQ(queued.getItemCount(), 2);
    EXPECT_STREQ(queued.getItemText(0), "Oslo");
    EXPECT_EQ(queued.selectByValue(1), 2);
    EXPECT_STREQ(queued.getSelectedText(), "Bergen");

    // Sorted by text in byte order (capitals first), each item keeping its value; the queue
    // starts over after it was added.
    comboBox sorted(10, 10, nullptr, 100, 20);
    const char* towns[] = {"Trondheim", "Oslo", "bodo", "Bergen", "Oslo"};
    for (int i = 0; i < 5; ++i) sorted.queueItem(towns[i], 10 + i);
    sorted.addQueuedItems(true);
    const char* order[] = {"Bergen", "Oslo", "Oslo", "Trondheim", "bodo"};
    const int values[] = {13, 11, 14, 10, 12};
    ASSERT_EQ(sorted.getItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(sorted.getItemText(i), order[i]) << i;
        sorted.selectByValue(values[i]);
        EXPECT_EQ(sorted.getSelectedIndex(), i) << i;
    }
    sorted.queueItem("Alta", 20);
    sorted.addQueuedItems(true);
    EXPECT_EQ(sorted.getItemCount(), 6);
    EXPECT_STREQ(sorted.getItemText(5), "Alta");
}

TEST(comboBox, headerLinkAndButtons)
{
    editorPage* page = installEditorPage();
    const int H = appState.windowHeight;
    comboBox* link = addNations(page, 100, 100, 3);
    harness::frame();
    EXPECT_EQ(link->hitValue(150, H - 110, -1), 100);
    EXPECT_EQ(link->hitValue(150, H - 110, 100), -99);  // the none value
    EXPECT_EQ(link->hitValue(290, H - 110, -1), -99);   // over the arrow
    comboBox* withButton = addNations(page, 400, 100, 3);
    withButton->makeArrowButton();
    harness::frame();
    // The arrow button (16 pixels, bottom edge at y + 18) toggles; the header no longer does.
    harness::click(400 + 200 - 17 + 8, 100 + 10);
    EXPECT_TRUE(withButton->isListOpen());
    harness::click(400 + 200 - 17 + 8, 100 + 10);
    EXPECT_FALSE(withButton->isListOpen());
    comboBox* anywhere = addNations(page, 100, 300, 3);
    anywhere->setClickAnywhere();
    harness::frame();
    harness::click(120, 310);
    EXPECT_TRUE(anywhere->isListOpen());
}

}  // namespace
