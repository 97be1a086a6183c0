/*
 * Draws the frame that a tabbed area shares around the page's own content: the header bar, the tab
 * strip and the area title. It routes tab presses apart from the area's own presses. The header
 * caption and the title are cut to fit only when their text or their room changes, and the cut
 * results are kept in members.
 */
#include "ui/tabbedPage.h"

#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"

namespace {
constexpr int captionDrop = 35;
// The header bar draws its caption in font 4, this far in from its left end.
constexpr int captionFont = 4, captionInset = 10;
}  // namespace

tabbedPage::tabbedPage(const tabbedLayout& areaLayout, int tab) : layout(areaLayout), selectedTab(tab) {}

void tabbedPage::buildTabs()
{
    // The strip is made with width 0; setGeometry gives it the content width less tabsWidthLess.
    formItem& strip = addItem(makeFormItem(
        {tabStripId, formKind::tabs, layout.tabsX, layout.tabsY, 0, 26, 2, nullptr, pageCode::noChange, 0}));
    pageMenu& menu = *tabsOf(strip);
    menu.setTabCount(int(layout.tabCount));
    for (std::size_t n = 0; n < layout.tabCount; ++n) menu.setTab(layout.tabs[n].label, int(n), 0);
    menu.setSelected(selectedTab);
}

void tabbedPage::selectTab(int tab)
{
    selectedTab = tab;
    // Before buildTabs there is no strip; the tab is kept here and selected when the strip is
    // built.
    if (hasItem(tabStripId)) tabs(tabStripId).setSelected(tab);
}

int tabbedPage::setGeometry(int newHeight, int newWidth, int newLeft)
{
    const int content = pageForm::setGeometry(newHeight, newWidth, newLeft);
    // A content width of 934 with tabsWidthLess 100 gives a strip 834 wide.
    if (hasItem(tabStripId)) tabs(tabStripId).setWidth(content - layout.tabsWidthLess);
    return content;
}

void tabbedPage::drawHeader(int pass)
{
    const char* caption = headerCaption();
    if (caption && pass == drawPass::titles) {
        // The caption stands 10 in from the bar's left end and stops as far short of its right end.
        const int room = contentWidth - 2 * captionInset;
        // Comparing the string with the C string compares the text, so the same text from another
        // buffer keeps the cached cut.
        if (room != captionRoom || captionSource != caption) {
            captionSource = caption;
            captionRoom = room;
            captionShown = fitToWidth(captionSource, captionFont, room);
        }
        caption = captionShown.c_str();
    }
    drawPanelHeader(pass, layout.headerX, contentWidth, height - layout.headerY, layout.tallHeader, headerColour(),
                    caption, captionDrop);
}

// headerX 20, contentWidth 934 and titleX 40 give 20 + 934 - 10 - 40 = 904.
int tabbedPage::areaTitleRoom() const { return layout.headerX + contentWidth - captionInset - layout.titleX; }

void tabbedPage::drawPage(int pass)
{
    drawHeader(pass);
    if (pass == drawPass::titles) {
        const std::string title = areaTitle();
        const int room = areaTitleRoom();
        if (room != titleRoom || title != titleSource) {
            titleSource = title;
            titleRoom = room;
            titleShown = fitToWidthKeepingEnd(title, areaTitleKeptEnd(), captionFont, room);
        }
        if (!titleShown.empty()) drawText(titleShown.c_str(), layout.titleX, height - layout.titleY, captionFont);
    }
    drawArea(pass);
}

int tabbedPage::pressed(int id, int value)
{
    if (id == tabStripId)
        return value >= 0 && std::size_t(value) < layout.tabCount ? tabPressed(value) : pageCode::noChange;
    return pressedInArea(id, value);
}
