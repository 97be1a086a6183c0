// The text entry as a user meets it: typing through the filters, the length and the numeric
// limits, password masking, paste, the caret and the arrow keys, the focus moving with clicks
// and Tab, and the comment box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mainLoop.h"
#include "editorPage.h"
#include "gfx/comboBox.h"
#include "gfx/fonts.h"
#include "gfx/inputEditor.h"
#include "gfx/numberEditor.h"
#include "gfx/scrollBar.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "pictureScenes.h"
#include "platform/platform.h"
#include "widgetPage.h"

namespace {

// getText returns nullptr for an empty field, which this turns into an empty string for
// comparisons.
std::string textOf(const textEditor& e) { return e.getText() ? e.getText() : ""; }

// Types a string with typeChar: '\b' is Backspace and '\r' Enter.
void typeInto(textEditor& e, const std::string& typed)
{
    // Casting to unsigned char keeps bytes above 127 from turning into negative codes.
    for (char c : typed) e.typeChar(static_cast<unsigned char>(c));
}

// ---- Typing, filters and limits ------------------------------------------------------------

TEST(textEditor, typingThroughFiltersLengthAndLimits)
{
    harness::openWindow();  // the caret offset needs the fonts
    // Each setup makes a different field, from the limits that each case applies to a fresh
    // editor.
    enum setup { plain, account, name, digitsMax90, digitsMin25, digitsUnlimited, digitsMax5, short3 };
    struct {
        const char* what;
        setup kind;
        const char* typed;
        const char* text;
        int validity;
    } cases[] = {
        {"letters, digits, space and dot pass; @ and punctuation do not", plain, "Ab c.1@!(?", "Ab c.1", 1},
        {"apostrophe, hyphen and underscore always pass", plain, "O'Neil-Smith_2", "O'Neil-Smith_2", 1},
        {"account fields take @ and punctuation but no space", account, "a b@c.d!", "ab@c.d!", 1},
        {"a name field refuses digits", name, "J0hn 2", "Jhn ", 1},
        {"above the maximum the field takes nothing more", digitsMax90, "951", "95", 2},
        {"Backspace brings it back under the maximum", digitsMax90, "95\b", "9", 1},
        {"digits only refuses letters", digitsMax90, "4a2", "42", 1},
        {"Enter below the minimum", digitsMin25, "2\r", "2", 3},
        {"typing on from below the minimum reaches it", digitsMin25, "2\r5", "25", 1},
        {"no maximum: any number of digits up to the length", digitsUnlimited, "98765432109876543210987654321",
         "98765432109876543210987654321", 1},
        {"a first digit above a one-digit maximum", digitsMax5, "7", "7", 2},
        {"Backspace on an empty field", plain, "\b\b", "", 1},
        {"the maximum length", short3, "Abcd", "Abc", 1},
    };
    // Validity 1 means within limits, 2 above the maximum and 3 below the minimum. In "951"
    // against 90, "95" is already above, so the 1 is refused and the validity is 2. "2\r" checks
    // the minimum on Enter and gives 3, and typing 5 after it reaches 25 and valid again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        textEditor e(10, 10, nullptr, 200, 24);
        switch (c.kind) {
        case plain: break;
        case account: e.allowAccountChars(); break;
        // The arguments are digits only, no digits, the minimum and the maximum. -1 leaves a limit
        // off.
        case name: e.setNumberLimits(false, true, -1, -1); break;
        case digitsMax90: e.setNumberLimits(true, false, -1, 90); break;
        case digitsMin25: e.setNumberLimits(true, false, 25, -1); break;
        // The maximum length of 40 leaves room for all 29 typed digits.
        case digitsUnlimited: e.setNumberLimits(true, false, -1, -1); e.setMaxLength(40); break;
        case digitsMax5: e.setNumberLimits(true, false, -1, 5); break;
        case short3: e.setMaxLength(3); break;
        }
        typeInto(e, c.typed);
        EXPECT_EQ(textOf(e), c.text);
        EXPECT_EQ(e.getValidity(), c.validity);
        // An empty field keeps no text at all rather than an empty string.
        EXPECT_EQ(e.getText() == nullptr, std::string(c.text).empty());
        // The caret stays at the end, so its offset is the width of the text in font 3.
        EXPECT_FLOAT_EQ(e.getCaretOffset(), std::max(0.0f, measureText(c.text, 3)));
    }
}

TEST(textEditor, setTextTypesThroughTheRulesAndDropsTheFocus)
{
    harness::openWindow();
    textEditor e(10, 10, nullptr, 200, 24);
    e.setMaxLength(3);
    // setText goes through the same length rule as typing, so "Abcd" is cut to "Abc".
    e.setText("Abcd");
    EXPECT_EQ(textOf(e), "Abc");
    EXPECT_FALSE(e.isFocused());
    // Clearing with nullptr also puts the caret back at offset 0.
    e.setText(nullptr);
    EXPECT_EQ(e.getText(), nullptr);
    EXPECT_EQ(e.getCaretOffset(), 0.0f);

    textEditor minutes(10, 10, nullptr, 60, 24);
    minutes.setNumberLimits(true, false, 25, 90);
    minutes.setText("12");
    // 12 is below the minimum of 25, which the check gives as 3.
    EXPECT_EQ(minutes.getValidity(), 3);  // checked when the focus dropped
    minutes.setText("95");
    // Both digits are kept though 95 is above 90, because the field only refuses further digits
    // once it is over.
    EXPECT_EQ(textOf(minutes), "95");
    EXPECT_EQ(minutes.getValidity(), 2);
    // A new text starts from an empty field, whatever the old one's validity was.
    minutes.setText("60");
    EXPECT_EQ(textOf(minutes), "60");
    EXPECT_EQ(minutes.getValidity(), 1);
}

// ---- Through the keyboard, the mouse and the clipboard -------------------------------------

struct form {
    editorPage* page;
    textEditor* user;
    textEditor* password;
    int H;
};

form makeForm()
{
    form f;
    f.page = installEditorPage();
    f.H = appState.windowHeight;
    // The page takes the editors and returns each one, so the form keeps plain pointers to them.
    f.user = f.page->add(new textEditor(100, 200, "User name", 240, 24));
    f.password = f.page->add(new textEditor(100, 280, "Password", 240, 24));
    f.password->setPasswordMode();
    harness::frame();
    return f;
}

TEST(textEditor, clicksAndTabMoveTheFocusAndOnlyTheFocusedFieldTypes)
{
    form f = makeForm();
    EXPECT_FALSE(f.user->isFocused());
    // With no field focused, typed keys change nothing.
    harness::type("ignored");
    EXPECT_EQ(f.user->getText(), nullptr);

    harness::click(150, 212);  // inside the user name field (y 200-224 below the top)
    EXPECT_TRUE(f.user->isFocused());
    EXPECT_FALSE(f.password->isFocused());
    // The press that focuses a field reports -99 from both fields.
    EXPECT_EQ(f.page->lastPressResults, (std::vector<int>{-99, -99}));
    harness::type("manager1");
    // Tab moves the focus to the next field. From the last field it wraps back to the first.
    harness::key(platform::vkTab);
    EXPECT_FALSE(f.user->isFocused());
    EXPECT_TRUE(f.password->isFocused());
    harness::type("pw");
    harness::key(platform::vkTab);
    EXPECT_TRUE(f.user->isFocused());
    EXPECT_EQ(textOf(*f.user), "manager1");
    EXPECT_EQ(textOf(*f.password), "pw");

    // A click on the field's edge or outside it drops the focus everywhere.
    for (const auto& p : std::vector<std::pair<int, int>>{{100, 212}, {340, 212}, {150, 200}, {150, 224}, {50, 50}}) {
        harness::click(150, 212);
        harness::click(p.first, p.second);
        EXPECT_FALSE(f.user->isFocused()) << p.first << ", " << p.second;
    }
    harness::click(150, 290);
    EXPECT_TRUE(f.password->isFocused());
    // Enter drops the focus from the field.
    harness::key(platform::vkEnter);
    EXPECT_FALSE(f.password->isFocused());

    // A disabled field is not focused by a press.
    f.user->disabled = true;
    harness::click(150, 212);
    EXPECT_FALSE(f.user->isFocused());
    // The press is sent directly with y turned to H - y, and it still reports -99.
    EXPECT_EQ(f.user->press(150, f.H - 212), -99);
    // setFocus on a disabled field does not let typing change its text.
    f.user->setFocus();
    harness::type("x");
    EXPECT_EQ(textOf(*f.user), "manager1");
}

TEST(textEditor, arrowKeysMoveTheCaretAndNeverTypeButTheSameCharactersDo)
{
    form f = makeForm();
    f.user->setAllowedChars(true, true, true, true);
    harness::click(150, 212);
    harness::type("ab");
    // Left, Up, Down and Insert arrive with the codes of % & ' ( and -, but type nothing.
    harness::key(platform::vkLeft);
    harness::key(platform::vkUp);
    harness::key(platform::vkDown);
    harness::key(platform::vkInsert);
    EXPECT_EQ(textOf(*f.user), "ab");
    // Left moved the caret from 2 to 1, and Up, Down and Insert left it there.
    EXPECT_EQ(f.user->getCaretIndex(), 1);
    harness::type("X");
    // The typed character goes in at the caret, between a and b.
    EXPECT_EQ(textOf(*f.user), "aXb");
    // Backspace removes the character before the caret, the X just typed.
    harness::key(platform::vkBackspace);
    EXPECT_EQ(textOf(*f.user), "ab");
    harness::key(platform::vkRight);
    harness::key(platform::vkRight);  // already at the end
    EXPECT_EQ(f.user->getCaretIndex(), 2);
    EXPECT_FLOAT_EQ(f.user->getCaretOffset(), measureText("ab", 3));
    // Typed, the same codes are the characters.
    harness::type("'(-%&");
    // With all four character classes allowed, ' ( and - are typed, while % and & are still
    // refused.
    EXPECT_EQ(textOf(*f.user), "ab'(-");
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    harness::key(platform::vkLeft);
    // Seven Lefts on five characters stop at index 0, so Backspace has nothing to remove.
    harness::key(platform::vkBackspace);  // nothing before the caret
    EXPECT_EQ(textOf(*f.user), "ab'(-");
    EXPECT_EQ(f.user->getCaretOffset(), 0.0f);
}

TEST(textEditor, pastesPrintableClipboardTextThroughTheFilters)
{
    form f = makeForm();
    harness::click(150, 212);
    platform::setClipboardText("Jo Smith@x.com\r\nmore");
    // The two booleans are shift and control, so this is Ctrl+V.
    harness::key('V', false, true);
    // "@" and the line break are refused as if typed, while the space passes.
    EXPECT_EQ(textOf(*f.user), "Jo Smithx.commore");
    // setText drops the focus, so the field is focused again before the next paste.
    f.user->setText(nullptr);
    f.user->setFocus();
    f.user->setMaxLength(5);
    harness::key(platform::vkInsert, true);  // Shift+Insert
    // The maximum length of 5 cuts the same clipboard text to "Jo Sm".
    EXPECT_EQ(textOf(*f.user), "Jo Sm");
    // An empty clipboard pastes nothing and leaves the text as it was.
    platform::setClipboardText("");
    harness::key('V', false, true);
    EXPECT_EQ(textOf(*f.user), "Jo Sm");
}

// ---- Drawing -------------------------------------------------------------------------------

TEST(textEditor, passwordMaskCaretBlinkAndCaption)
{
    form f = makeForm();
    harness::click(150, 290);
    harness::type("hello");
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_NE(harness::findTextAt(texts, "*****", 110, 296), nullptr);  // x + indent, 16 below the top
    EXPECT_NE(harness::findTextAt(texts, "Password", 108, 274), nullptr);
    EXPECT_EQ(harness::findText(texts, "hello"), nullptr);
    // The caret follows the five drawn stars, not the width of the hidden letters.
    const float star = measureText("*", 3);
    EXPECT_FLOAT_EQ(f.password->getCaretOffset(), 5 * star);

    // The caret: a white line at x + indent + 1 + offset, on for 400 ms and off for 400.
    const int caretX = 100 + 10 + 1 + int(5 * star);
    const int H = f.H;
    // Draws a frame and looks for a near-white pixel in a small box around the caret's column. The
    // y values are flipped with H.
    auto caretLit = [&] {
        harness::frame();
        // The line's column, give or take the rounding of its x.
        for (const harness::rgba& p : regionPixels(caretX - 1, H - 292, caretX + 2, H - 288))
            if (p.r > 200 && p.g > 200 && p.b > 200) return true;
        return false;
    };
    std::vector<bool> seen;
    // Each 401 ms step crosses one 400 ms phase, so the caret state alternates from one check to
    // the next.
    for (int i = 0; i < 4; ++i) {
        harness::stepClock(401);
        seen.push_back(caretLit());
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[1], seen[3]);
    // 100 ms crosses no phase, so the state from the last check holds.
    harness::stepClock(100);
    EXPECT_EQ(caretLit(), seen[3]);  // no change within 400 ms
    // Not focused: no caret.
    harness::click(50, 50);
    for (int i = 0; i < 3; ++i) {
        harness::stepClock(401);
        EXPECT_FALSE(caretLit());
    }
}

TEST(textEditor, commentBoxGrowsWithItsTextAndHintsWhileEmpty)
{
    editorPage* page = installEditorPage();
    textEditor* comment = page->add(new textEditor(100, 400, nullptr, 300, 24));
    comment->commentMode = true;
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    // While empty and unfocused the box shows the hint in font 8 and is 135 wide.
    const harness::shownText* hint = harness::findText(texts, "Click here to enter a comment ");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->font, 8);
    EXPECT_EQ(comment->getWidth(), 135);
    comment->setFocus();
    texts = harness::textsOfFrame();
    EXPECT_EQ(harness::findText(texts, "Click here to enter a comment "), nullptr);
    // Focused and empty, the hint is gone and the width drops to 10.
    EXPECT_EQ(comment->getWidth(), 10);
    harness::type("Good player");
    harness::frame();
    // With text, the width is the text's width in font 3 plus 7.
    EXPECT_EQ(comment->getWidth(), int(measureText("Good player", 3)) + 7);
    // The green box follows the width: lit inside, not beyond.
    const int H = appState.windowHeight;
    // Row 402 below the top: inside the box (401-421), above the text.
    auto green = [&](int x) {
        // The lambda reads the single pixel at page row 402 and counts it as green when g exceeds
        // both r and b by more than 30.
        const harness::rgba p = regionPixels(x, H - 403, x + 1, H - 402)[0];
        return p.g > p.r + 30 && p.g > p.b + 30;
    };
    EXPECT_TRUE(green(102));
    EXPECT_TRUE(green(100 + comment->getWidth() - 2));
    // 3 pixels past the box's right edge, the row is no longer green.
    EXPECT_FALSE(green(100 + comment->getWidth() + 3));
}

TEST(inputEditor, findByIdWalksTheChain)
{
    textEditor a(0, 0, nullptr, 10, 10), b(0, 0, nullptr, 10, 10), c(0, 0, nullptr, 10, 10);
    a.id = 1;
    b.id = 7;
    c.id = 7;
    a.next = &b;
    b.next = &c;
    // The search starts at the given editor and returns the first match. From a it finds b before
    // c, and from c it finds c itself.
    EXPECT_EQ(inputEditor::findById(&a, 7), &b);
    EXPECT_EQ(inputEditor::findById(&c, 7), &c);
    // No id 3 in the chain, and a null head, both give nullptr.
    EXPECT_EQ(inputEditor::findById(&a, 3), nullptr);
    EXPECT_EQ(inputEditor::findById(nullptr, 1), nullptr);
    EXPECT_EQ(a.getKind(), 1);
}

}  // namespace

// ---- A picture for a person to look at -----------------------------------------------------

TEST(editorPicture, formWithEveryInputWidget)
{
    // The scene's widgets stay alive through the unique_ptr while their frame is read and saved.
    const std::unique_ptr<pictureScenes::inputWidgets> scene = pictureScenes::showInputWidgets();
    std::vector<harness::shownText> texts = harness::textsOfFrame();
    EXPECT_NE(harness::findText(texts, "Within 5 days"), nullptr);
    EXPECT_NE(harness::findText(texts, " Two months"), nullptr);
    EXPECT_NE(harness::findText(texts, "Row 50"), nullptr);
    EXPECT_NE(harness::findText(texts, "Belgium"), nullptr);
    // The nation chooser highlights its item 2.
    EXPECT_EQ(scene->nation->getHighlightedItem(), 2);
    harness::saveScreenshot("inputWidgets");
}
