// The page form and the tabbed area frame, used as a user would: controls found by what they
// show, clicked and typed into; presses answered with page codes that go to the router.
#include <gtest/gtest.h>

#include <string>

#include "app/mainLoop.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/inputEditor.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/lag.h"
#include "store/minne.h"
#include "ui/pageForm.h"
#include "ui/tabbedPage.h"

namespace {

// ---- A form page --------------------------------------------------------------------------

enum sampleItem { nameField, passwordField, sendButton, hiddenButton, linkBand, greeting };

// Each row is read by makeFormItem as id, kind, x, y, width, height, font, caption, page code and
// option. The option is the field's most characters (8 for the name, 20 for the password). On a
// round button a nonzero option picks the other end cap, and on a label a zero option keeps it in
// the text pass.
const formRow sampleLayout[] = {
    {nameField, formKind::textField, 148, 200, 210, 20, 3, "Username:", pageCode::noChange, 8},
    {passwordField, formKind::passwordField, 148, 250, 210, 20, 3, "Password:", pageCode::noChange, 20},
    {sendButton, formKind::roundButton, 190, 330, 120, 34, 1, "Send", pageCode::noChange, 1},
    {hiddenButton, formKind::roundButton, 190, 400, 120, 34, 1, "Hidden", pageCode::home, 1},
    {linkBand, formKind::link, 147, 360, 211, 45, 8, "Update", pageCode::update, 0},
    {greeting, formKind::label, 150, 145, 0, 0, 4, "Welcome", pageCode::noChange, 0},
};

class samplePage : public pageForm {
public:
    void activate() override
    {
        // The controls exist only once the layout is built, so show and field must come after this
        // call.
        buildForm(sampleLayout);
        show(hiddenButton, false);
        // The name field takes focus so that typing goes into it at once; the test types straight
        // after installing the page, without a click.
        field(nameField).setFocus();
    }
    // Only Send is answered here; every other press, the link's included, goes to the form's own
    // answer, which the test expects to pass the link's code on.
    int pressed(int id, int value) override
    {
        if (id == sendButton) {
            // getText may answer null, which shows as "nobody".
            const char* name = field(nameField).getText();
            setLabel(greeting, std::string("Sent by ") + (name ? name : "nobody"));
            return pageCode::noChange;
        }
        return pageForm::pressed(id, value);
    }
};

TEST(pageForm, controlsAnswerWhatTheyShowAndTakeWhatIsTyped)
{
    auto* page = new samplePage;
    // The page is handed over as a raw pointer from new; the harness takes it from there.
    harness::installPage(page, -1, true);

    // "manager_of_rovers" is 17 characters, and a field of at most 8 keeps "manager_".
    harness::type("manager_of_rovers");
    EXPECT_TRUE(harness::clickText("Send"));
    EXPECT_TRUE(harness::showsText("Sent by manager_")) << "the field keeps at most 8 characters";

    EXPECT_FALSE(harness::showsText("Hidden")) << "a hidden control is neither drawn nor listed";

    // The field is found by its caption, which its described box carries, so this click lands in
    // the password field and focuses it.
    EXPECT_TRUE(harness::clickText("Password:"));
    harness::type("secret");
    EXPECT_TRUE(harness::showsText("******")) << "the password shows as stars";
    // Tab moves focus back to the name, Backspace drops its "_" and "x" is added, so "manager_"
    // becomes "managerx".
    harness::key(platform::vkTab);
    harness::key(platform::vkBackspace);
    harness::type("x");
    EXPECT_TRUE(harness::clickText("Send"));
    EXPECT_TRUE(harness::showsText("Sent by managerx")) << "Tab went on from the password to the name";
    harness::saveScreenshot("pageForm_sample");

    // The link draws nothing of its own, but it is listed by its caption, so clickText can still
    // find it.
    EXPECT_TRUE(harness::clickText("Update"));
    EXPECT_EQ(appState.pageCode, pageCode::update) << "the link's code went to the router";
}

// ---- A tabbed area on a loaded world ------------------------------------------------------

const tabRow sampleTabs[] = {
    {"Team Page", pageCode::clubOverview},
    {"Squad List", pageCode::clubSquad},
    {"Fixtures", pageCode::clubFixtures},
};

const tabbedLayout sampleArea = {50, 21, true, 51, 138, 4, 60, 55, sampleTabs, 3};

class sampleAreaPage : public tabbedPage {
public:
    sampleAreaPage() : tabbedPage(sampleArea, 1) {}
    void activate() override { buildTabs(); }
    // Without a shown club the header falls back to colour 9 and the title to an empty string.
    int headerColour() const override { return store->shownClub ? store->shownClub->getColourIndex() : 9; }
    std::string areaTitle() const override { return store->shownClub ? store->shownClub->getName() : ""; }
    void drawArea(int pass) override
    {
        // Drawing counts y up from the bottom of the window, so text meant for 180 from the top is
        // drawn at height - 180, and only in the text pass.
        if (pass == drawPass::text) drawText("Squad of the week", 60, height - 180, 3);
    }
};

TEST(tabbedPage, tabsLeadToTheirPagesAndTheAreaShowsItsClub)
{
    // An empty folder means the stored world could not be copied.
    const std::string folder = storeWorld::copy("tabbed-area");
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::loadWorld(folder));
    harness::installPage(new sampleAreaPage, pageCode::clubSquad, false);

    // The area's title comes from the shown club, which the test expects to be the account's own
    // club once the world is loaded.
    EXPECT_TRUE(harness::showsText(appState.store->ownClub->getName()));
    EXPECT_TRUE(harness::showsText("Squad of the week"));
    const auto texts = harness::textsOfFrame();
    const harness::shownText* title = harness::findText(texts, appState.store->ownClub->getName());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pageX, 60);
    EXPECT_EQ(title->pageY, 55);
    harness::saveScreenshot("tabbedPage_sample");

    EXPECT_TRUE(harness::clickText("Squad List"));
    EXPECT_EQ(appState.pageCode, pageCode::clubSquad) << "the tab of the page shown changes nothing";
    EXPECT_TRUE(harness::clickText("Fixtures"));
    EXPECT_EQ(appState.pageCode, pageCode::clubFixtures);
}

}  // namespace
