#pragma once
// The left-hand menu: a page that stands beside every page of a loaded game (outside the match
// viewer), never the current page. A header with artwork and the back, forward, update and
// submit icons, 28 rows of links under five headers, badges with the unread news and the
// pending received actions, and a footer with the program version, the game week and the next
// deadline. A press answers a page code for the router.
//
// The application state owns it; the router creates it once a game is loaded. The frame places
// it every frame (setRect, setScrollOffset, setHistoryIcons) and draws it after the page; the
// input routing asks it first on a left-button press.
//
// Coordinates: rows and rectangles are reckoned in window x (the menu stands left of the page
// area) and window y from the bottom; the drawing origin is shifted by the page-area offset, so
// the menu subtracts it from every x it draws at and adds it to the page-area mouse x it is given.
#include <string>

#include "gfx/button.h"
#include "ui/grafikkObj.h"

class minne;

// The update icon's look for a sync state: its normal and hover cells (hover -1: none).
struct updateIconLook {
    int normal;
    int hover;
};
// Result 23 (the server wants a data update) or a required download: the update look; any
// other non-zero result: the error look; result 0: the sync look while a worker runs, else the
// up-to-date look.
updateIconLook updateIconFor(int syncResult, bool syncBusy, bool downloadRequired);

class gfkMeny : public grafikkObj {
public:
    static constexpr int rowCount = 28;

    // Builds the rows and icons; the club and league rows take the store's upper-case names
    // as they are now. A menu without a store has empty club and league rows and no badges.
    explicit gfkMeny(minne* gameState = nullptr);
    ~gfkMeny() override;

    void draw(int pass) override;
    // Keeps the window height (every pass); draws the menu's panels in the menu pass.
    void drawAtHeight(int pass, int windowHeight, int unused) override;
    void hoverPass1(int px, int py) override;
    // px page-area x, py window y from the bottom.
    int mouseDown(int px, int py) override;

    void setRect(int newLeft, int newTop, int newWidth);
    // Also places the icons (their window x less the offset).
    void setScrollOffset(int offset);
    void setHistoryIcons(bool backEnabled, bool forwardEnabled);

    // The code of the row under the point (window x, window y from the bottom), or -99. The own
    // club's rows first show the own club again when another club is shown and then answer
    // their code + 90; the own league's rows likewise select the own league again.
    int menuHitTest(int windowX, int py);

    // For tests: a row's label as shown, the cells the update icon draws with now, whether the
    // submit icon reacts, and the window y of a row's text baseline.
    const std::string& rowLabel(int row) const;
    updateIconLook updateIconCells() const { return updateLook; }
    bool submitEnabled() const { return submitIcon.clickable; }
    int rowBaseline(int row) const;

private:
    struct row {
        int yOffset = 0;  // pixels below the list top
        std::string label;
        bool header = false;
        int code = 0;
    };

    // Sets the update icon's cells and the submit icon's clickable flag from the store.
    void refreshIcons();
    void drawPanels() const;
    void drawLines() const;
    void drawSprites() const;
    void drawTexts();
    bool rowHolds(const row& r, int windowX, int py) const;
    int badgeCount(int rowIndex) const;
    const std::string& footerWeekText();

    row rows[rowCount];
    int headerDepth[rowCount] = {};  // for a header row: the height of its box (pass 30)

    int headerHeight = 67;
    int left = 35, top = 20, width = 130;
    int labelX = 51;
    int rowHeight = 15;
    int offset = 135;
    int windowHeight = 0;  // of the last drawing call; 0 before the first

    clipArt backIcon, forwardIcon, updateIcon, submitIcon;
    updateIconLook updateLook{150, -1};

    std::string versionLine;
    std::string weekLine;
    int weekShown = -1, seasonShown = -1;
};
