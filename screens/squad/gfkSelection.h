#pragma once
// The team-selection area: the frame of the five pages with which the manager prepares the
// matches of the coming deadline (team selection 501, tactics 502, substitutions 503, compare
// teams 504, upcoming games 505). The club may play several matches in one week; each has its
// row of the store's line-up tables, and pages 501-504 work on the row of the match chosen on
// page 505 (the store's selected match). The frame draws the header bar with the page's title,
// the tab strip and, on pages 501-504, the block that names the selected match, its venue and
// the opponent with his kit; the opponent's name and the competition are links.
//
// The router's protocol around the area: the own club is made the shown club before a page is
// built; after activate it calls rebuildSelection on pages 501-504, then the page's load step
// (team selection, tactics); before a page is left it calls the page's store step, so the
// widgets' values reach the store only then. A press on the tab of the page shown does the same
// in place.
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/colours.h"
#include "ui/tabbedPage.h"

class drakt;
class fixtures;
class gfkDrakt;
class lag;

class gfkSelection : public tabbedPage {
public:
    explicit gfkSelection(int32_t pageCode);
    ~gfkSelection() override;

    // The own kit and the tab strip (not on page 505), then the page's own items.
    void activate() final;
    // The selected match becomes the store's selected sheet; its fixture, the opponent's name and
    // kit and the header texts are taken from it.
    virtual void rebuildSelection();
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    int32_t getPageCode() const { return pageCode; }
    // For tests: the selected match, the opponent and whether his kit was built.
    const fixtures* getFixture() const { return fixture; }
    const std::string& getOpponentName() const { return opponentName; }
    int32_t getOpponentId() const { return opponentId; }
    bool hasOpponentKit() const { return opponentKit != nullptr; }
    int getHeaderX() const { return headerX; }

    // The kit templates are drawn from this corner; the shirt's shoulders lie 20 pixels below it at
    // scale 1.
    static constexpr float shirtScale = 0.3f;

protected:
    // The page's items, after the frame's (activate).
    virtual void buildPage() {}
    // The router's load and store steps of the page (team selection, tactics, substitutions).
    virtual void loadPage() {}
    virtual void storePage() {}
    virtual void drawSelectionPage(int) {}
    virtual int pressedOnPage(int id, int value) { return pageForm::pressed(id, value); }

    // The kit colour of the titles pass off the header band (on panels), made readable there; the
    // frame's own titles colour is decided for the band. Set by activate.
    rgbColour shownKitColour = whiteColour, panelTitleColour = whiteColour;

    // The opponent's club record from the store's club list; null when the own club plays on
    // neither side of the fixture.
    lag* getOpponentTeam() const;
    // In font 3, the player of slot 0-15 of the selected row: his last name (shortName) or first
    // and last name, centred on x or starting at x; nothing for an empty slot.
    void drawSlotPlayerName(int slot, int x, int y, bool centred, bool shortName) const;
    // The selected row of the store's line-up tables, or -1 when there is none.
    int32_t selectedRow() const;
    // The player id in slot 0-15 of the selected row; 0 when empty or without a row.
    int32_t slotPlayer(int slot) const;

    int headerColour() const override;
    std::string areaTitle() const override { return title; }
    // Short of the match header's kit.
    int areaTitleRoom() const override;
    void drawArea(int pass) final;
    int pressedInArea(int id, int value) final;
    int tabPressed(int tab) final;

    int32_t pageCode;
    fixtures* fixture = nullptr;  // borrowed from the store's fixture list
    std::unique_ptr<gfkDrakt> ownKit;
    std::unique_ptr<gfkDrakt> opponentKit;
    std::unique_ptr<drakt> opponentKitRecord;
    std::string opponentName;
    int32_t opponentId = 0;
    int headerX = 0;

private:
    void loadOwnKit();
    void drawMatchHeader(int pass) const;

    std::string title;
    std::string matchLine;  // round label, " at ", venue
    std::string roundLabel;
};
