// The harness used as a user would: a world loaded as by a login, pages opened through the
// router, controls found and clicked by what the screen shows.
#include <gtest/gtest.h>

#include <cmath>

#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "app/router.h"
#include "gfx/fonts.h"
#include "harness/harness.h"
#include "screens/shell/gfkMeny.h"
#include "store/actionSync.h"
#include "store/minne.h"
#include "ui/pageForm.h"

namespace harness {

bool loadWorld(const std::string& folder, int clubId)
{
    openWindow();
    // As at a login, no page of the game stays current while its records are replaced.
    installPage(nullptr, -1, true);
    minne* store = appState.store;
    store->setLogin("manager", "manager1", 1);
    if (!store->loadGame(clubId, folder)) return false;
    appState.loginMode = false;
    appState.viewerMode = false;
    return true;
}

minne* loadWorldSynced(const std::string& folder)
{
    EXPECT_TRUE(loadWorld(folder, 1));
    minne* store = appState.store;
    store->clearServerActions();
    store->updateLastKnownAction();
    store->syncStartedAt = -1;
    pollActionSync(store, false);
    store->waitForSync();
    mergeReceivedActions(*store);
    return store;
}

bool logIn(const std::string& folder, int clubId)
{
    if (folder.empty() || !loadWorld(folder, clubId)) return false;
    delete appState.menu;
    appState.menu = new gfkMeny(appState.store);
    return true;
}

void logOut()
{
    delete appState.menu;
    appState.menu = nullptr;
    installPage(nullptr, -1, true);
}

void quitKeepingTheWork()
{
    answerBoxesWith(platform::boxAnswer::no);
    platform::postQuit(0);
    EXPECT_TRUE(pump());
    const std::vector<platform::messageBoxRequest> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Submit latest changes?");
    closeWindow();
}

namespace {

// An empty page in place of one not built yet.
class standInPage : public pageForm {};

grafikkObj* makeStandIn(int32_t) { return new standInPage; }

}  // namespace

void standInUnbuiltPages() { tablePagesOnly(false); }

void tablePagesOnly(bool only)
{
    std::size_t count = 0;
    const pageRow* rows = pageRows(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!rows[i].make) replacePageFactory(rows[i].first, rows[i].last, only ? nullptr : makeStandIn);
}

void openPage(int pageCode)
{
    openWindow();
    routePage(pageCode);
    frame();
}

grafikkObj* openPageAnew(int pageCode)
{
    appState.pageCode = -1;
    openPage(pageCode);
    EXPECT_EQ(appState.pageCode, pageCode);
    return appState.page;
}

namespace {

struct shownFrame {
    std::vector<formItemView> items;
    std::vector<drawnText> texts;
};

shownFrame recordFrame()
{
    openWindow();
    formRecord::start();
    textRecord::start();
    frame();
    textRecord::stop();
    formRecord::stop();
    return {formRecord::entries(), textRecord::entries()};
}

std::string describe(const shownFrame& shown)
{
    std::string out = "controls:";
    for (const formItemView& i : shown.items) out += " [" + i.caption + "]";
    out += "\ntexts:";
    for (const drawnText& t : shown.texts) out += " [" + t.text + "]";
    return out;
}

}  // namespace

std::vector<formItemView> itemsOfFrame() { return recordFrame().items; }

bool clickText(const std::string& text, int nth)
{
    const shownFrame shown = recordFrame();
    int seen = 0;
    for (const formItemView& i : shown.items) {
        if (i.caption != text || seen++ < nth) continue;
        click(i.x + i.width / 2, i.top + i.height / 2);
        return true;
    }
    for (const drawnText& t : shown.texts) {
        if (t.text != text || seen++ < nth) continue;
        // The middle of the text: half its width right of its start, a third of the font's
        // height above its baseline.
        const int x = int(std::lround(t.windowX)) - appState.pageLeft + int(measureText(t.text.c_str(), t.font) / 2);
        const int y = appState.windowHeight - int(std::lround(t.windowY)) - 5;
        click(x, y);
        return true;
    }
    ADD_FAILURE() << "nothing on the screen reads \"" << text << "\"\n" << describe(shown);
    return false;
}

bool showsText(const std::string& text)
{
    const shownFrame shown = recordFrame();
    for (const formItemView& i : shown.items)
        if (i.caption == text) return true;
    for (const drawnText& t : shown.texts)
        if (t.text == text) return true;
    return false;
}

}  // namespace harness
