#pragma once
// The frame that the tabbed areas share (player pages, club pages, league area, transfer market,
// training, team selection, finances, scouting, reserves, match viewer): a header bar in a club's
// colour, a strip of tabs each leading to a page of the area, and the area's title. An area's
// base class gives its layout and its colour and title; the pages of the area derive from it and
// draw their own content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/pageForm.h"

struct tabRow {
    const char* label;
    int32_t pageCode;  // what a press on the tab answers
};

struct tabbedLayout {
    int headerX, headerY;
    bool tallHeader;        // 96 pixels, else 64
    int tabsX, tabsY;       // the strip's bottom edge, below the window top
    int tabsWidthLess;      // the strip spans the content width less this
    int titleX, titleY;     // the area's title, font 4
    const tabRow* tabs;
    std::size_t tabCount;
};

class tabbedPage : public pageForm {
public:
    // The item id of the tab strip; a page's own ids stay below it.
    static constexpr int tabStripId = 1 << 20;

    tabbedPage(const tabbedLayout& layout, int selectedTab);

    int setGeometry(int height, int width, int left) override;
    int getSelectedTab() const { return selectedTab; }

protected:
    // Builds the strip; areas call it from activate before the pages build their own items.
    void buildTabs();
    void selectTab(int tab);
    // The colour index of the header bar.
    virtual int headerColour() const = 0;
    // Drawn in font 4 at the layout's title place (nothing when empty).
    virtual std::string areaTitle() const { return std::string(); }
    // The title's width from its x: by default to 10 short of the bar's right end; an area with
    // more in the bar gives less.
    virtual int areaTitleRoom() const;
    // How many last characters of the area title stay whole when it is cut (a " Reserves").
    virtual std::size_t areaTitleKeptEnd() const { return 0; }
    // Drawn inside the header bar by the bar itself (club pages); null for none.
    virtual const char* headerCaption() const { return nullptr; }
    // The header bar in headerColour with headerCaption; an area whose header is of another kind
    // draws its own.
    virtual void drawHeader(int pass);
    // The area's own drawing and presses below the frame's.
    virtual void drawArea(int) {}
    virtual int pressedInArea(int id, int value) { return pageForm::pressed(id, value); }
    // A press on a tab answers its page code; an area whose own tab rebuilds the page in place
    // (the router keeps the page shown when its own code comes again) answers it here.
    virtual int tabPressed(int tab) { return layout.tabs[tab].pageCode; }

    void drawPage(int pass) final;
    int pressed(int id, int value) final;

    const tabbedLayout& layout;

private:
    int selectedTab;
    // The caption as drawn: cut to the bar when its text or the bar's width changes, not per frame.
    std::string captionSource, captionShown;
    int captionRoom = -1;
    // The same for the area's title.
    std::string titleSource, titleShown;
    int titleRoom = -1;
};
