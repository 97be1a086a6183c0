#pragma once
// The youth academy (770): the club's best youth players with their ratings and key skills, and
// per row the promotion (from the age of 16) and the release the manager may queue or cancel; a
// box leads to the facilities page where the academy's level is raised.
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"

class qvAction;
class smallColorButton;
class youthPlayer;

class gfkYouthAcademy : public pageForm {
public:
    gfkYouthAcademy();
    ~gfkYouthAcademy() override;

    void activate() override;
    void restoreHistory(navHistory* entry, int mode) override;

    const std::vector<youthPlayer*>& getRows() const { return rows; }
    // Below the window top: the baseline of a visible row's texts (its buttons' tops lie 12 above).
    int rowTextOffset(int row);
    static constexpr int promotionAge = 16;

protected:
    int pressed(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    void drawPage(int pass) override;

private:
    // The title as drawn: cut to the header bar when the page is built or the bar's width changes.
    std::string titleShown;
    int titleRoom = -1;
    void fillRows();
    void sortBy(int code);
    int academyLevel() const;
    // Places the buttons on the row and labels them after the youth player's pending action.
    void placeButtons(int row, const qvAction* pending);
    // Promotes (or releases) the youth player, or cancels the pending move of that kind.
    void toggleMove(const youthPlayer& youth, bool promote);

    int x = 50;
    int levelBoxX = 623, levelBoxCells = 6, levelBoxTop = 105;
    int academyPanelHeight = 70;
    int legendPanelHeight = 50, legendPanelTop = 210;
    int allocateX = 620, allocateTop = 210, allocateHeight = 50, allocateWidth = 234;
    int infoTop = 120;
    std::unique_ptr<smallColorButton> releaseButton, promoteButton;
    std::vector<youthPlayer*> rows;   // borrowed from the club details, in the list's order
};
