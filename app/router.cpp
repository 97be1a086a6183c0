#include "app/router.h"

#include "screens/shell/gfkLogin.h"
#include "ui/grafikkObj.h"
#include "app/mainLoop.h"

namespace {

// Stand-in for the pages the router does not build yet.
class gfkPlaceholderPage : public grafikkObj {
public:
    void draw(int) override {}
    void drawAtHeight(int, int, int) override {}
    int mouseDown(int, int) override { return noPageChange; }
};

}  // namespace

void routePage(int pageCode)
{
    if (pageCode == noPageChange) return;
    // Stand-in: records the code and, for the submit page, replaces the current page.
    appState.pageCode = pageCode;
    if (pageCode == 950) {
        delete appState.page;
        appState.page = new gfkPlaceholderPage;
        appState.page->setGameState(appState.store);
        appState.page->activate();
    }
}
