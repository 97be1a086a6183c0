#pragma once
// The frame of the three player pages (ratings 300, general info 308, career stats 309): who the
// player is (name, club, position, status icons and one status line), the tabs between the pages,
// the "Player Actions" chooser through which the manager opens the player-action dialogs or
// changes the player tracker, and a status box naming the manager's pending business with the
// player. The player is always the store's shown player (minne::showPlayer loads him).
//
// A player without a full record (a youth player, id below 1) or one who has retired is
// unavailable: no tabs and no chooser, a panel that says why.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/tabbedPage.h"

class comboBox;
class lag;
class spiller;
class turnering;

class gfkSpiller : public tabbedPage {
public:
    gfkSpiller();
    ~gfkSpiller() override;

    // 300 selects the ratings tab, 308 general info, 309 career stats.
    void setPageCode(int32_t code);
    void activate() override;
    // Mode 1 keeps the shown player's id; restoring it shows him again (reading him afresh).
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    bool isUnavailable() const;

    // For tests.
    const std::string& getInjuryText() const { return injuryText; }
    const std::string& getBanText() const { return banText; }
    const std::string& getStatusLine() const { return statusLine; }
    bool isOwnPlayer() const { return ownPlayer; }
    // The chooser's entries and their page codes, in order (none without a chooser).
    int getActionCount() const;
    const char* getActionText(int n) const;
    int getActionCode(int n) const;
    // The status box's text (null when there is none) and whether a click on it opens the
    // business it names.
    const char* statusBoxTextFor(bool& clickable) const;
    bool chooserOpen() const;

    // The item ids of the frame; a page's own ids stay below firstFrameId.
    enum frameItem : int { firstFrameId = 1000, actionChooserId = firstFrameId, statusBoxId, clubLinkId, loanLinkId };

protected:
    // What a page of the frame builds, draws and answers below the frame's.
    virtual void buildContent() {}
    virtual void drawContent(int) {}
    virtual int pressedContent(int id, int value) { return pageForm::pressed(id, value); }

    int headerColour() const override;
    void drawArea(int pass) final;
    int pressedInArea(int id, int value) final;
    int tabPressed(int tab) override;
    void drawPageLayer(int pass) override;

    void buildActionChooser();

    spiller* player = nullptr;       // borrowed: the store's shown player
    const lag* playerClub = nullptr; // borrowed from the store's club list
    const lag* loanClub = nullptr;
    const turnering* playerLeague = nullptr;
    int32_t pageCode = -1;

private:
    int pickAction(int code);
    void cancelRelease();
    int statusBoxPressed();
    bool businessStillStands();
    void drawStatusIcons() const;

    std::string injuryText, banText, statusLine, clubName;
    std::string shownName;  // the player's full name, cut short of the chooser
    bool ownPlayer = false;
    int iconsWidth = 0;
    comboBox* actionChooser = nullptr;  // owned by its item
    std::vector<int> actionCodes;       // the chooser's entries' codes, for tests
};
