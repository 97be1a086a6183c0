#pragma once
// The team selection page (501): for the selected match of the week the manager picks a
// formation, puts eleven players on the slots of a pitch and five substitutes on a bench, by drag
// and drop between a list of the own squad, the pitch, the bench and a row of sixteen slot
// markers. Every drop is written into the store's line-up row at once; the formation's position
// codes when it is chosen; the formation itself reaches the match's tactics only when the page is
// left (storeFormation).
//
// Slots: 0 the goalkeeper, 1-10 the outfield positions of the formation (defenders, midfielders,
// attackers, each line from the left of the pitch to the right), 11-15 the substitutes, 11 the
// substitute goalkeeper's. Slots 0 and 11 take goalkeepers only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/squad/gfkSelection.h"

class clipArt;
class grid;
class spiller;

class gfkTeamSelection : public gfkSelection {
public:
    static constexpr int noDrag = -99;

    gfkTeamSelection();
    ~gfkTeamSelection() override;

    // The formation choosers take the default list colours.
    void rebuildSelection() override;
    // Selects the match's stored formation in the formation chooser.
    void loadFormation();
    // The chosen formation into the match's tactics; a change sets the unsubmitted-changes flag.
    void storeFormation();

    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // Where slot 0-10 stands on the pitch for the formation (x from the page's left, y below the
    // window top); its box is 60 x 60 from (x - 30, y - 46).
    static int slotX(int32_t formation, int slot);
    static int slotY(int32_t formation, int slot);

    // For tests.
    int32_t getFormationChoice() const;
    int32_t getFilter() const;
    int32_t getView() const;
    const std::vector<spiller*>& getListedPlayers() const { return listed; }
    // Page y below the window top of the text line of a listed player's row, or -1 when the row
    // is not visible.
    int listRowTextY(int listIndex) const;
    int getNameX() const { return nameX; }
    bool isDragging() const { return draggedPlayer || markerDrag; }

    // The item ids of the page's own widgets.
    enum itemId : int { boardId = 1, formationId, filterId, listId };

protected:
    void buildPage() override;
    void loadPage() override { loadFormation(); }
    void storePage() override { storeFormation(); }
    void drawSelectionPage(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedOnPage(int id, int value) override;
    int pressedElsewhere(int x, int y) override;

private:
    friend class teamSheetBoard;
    friend class squadListItem;

    // Presses, in the order they are tried.
    bool beginMarkerDrag(int x, int y);
    bool pickListPlayer(int x, int y);
    bool pickPitchPlayer(int x, int y);
    int pressPlayerIcon(int x, int y);
    // The release of any press.
    void released(int x, int y);
    void dropMarker(int x, int y);
    void dropPlayer(int x, int y);
    // Writes the player into the slot of the selected row. A change sets the unsubmitted-changes
    // flag; a substitute slot that changes hands starts its substitution plan anew and takes the
    // position code that suits its player.
    void setSlot(int slot, int32_t playerId);

    void applyFilter();
    void setView(int32_t view);
    // The listed players in the list's order after a sort, the filter's choice kept.
    void relist();
    void buildRowTexts();
    void refreshSlots();
    bool chooserOpen() const;
    bool isKeeperSlot(int slot) const { return slot == 0 || slot == 11; }
    // Injured, or banned for more matches than the selected match's place in the week.
    bool isUnavailable(const spiller& p) const;
    // The match's formation in its tactics, and the one the pitch shows (the chooser's).
    int32_t storedFormation() const;
    int32_t formation() const;
    int listRowAt(int x, int y, int spanX, int spanWidth) const;
    int slotOfPitchPoint(int x, int y) const;
    int benchRowAt(int x, int y) const;

    void drawBench(int pass) const;
    void drawPitch(int pass) const;
    void drawListRows(int pass);
    void drawMarkers(int pass) const;
    void drawOutlines(int pass) const;
    void drawDraggedShirt(int pass) const;
    void drawMarker(int pass, int slot, float x, float y, bool grey, bool raised) const;

    std::unique_ptr<gfkDrakt> keeperKit;
    std::unique_ptr<clipArt> playerIcon;
    grid* list = nullptr;  // owned by the list item

    // The players of the list in its order, and per listed player the texts of its cells.
    struct cellText {
        std::string text;
        int x = 0;
        int font = 3;
    };
    struct rowTexts {
        std::vector<cellText> cells;
        int pips = -1;  // the rating column's value in view 7
    };
    std::vector<spiller*> listed;
    std::vector<rowTexts> rows;
    int32_t view = 7;
    int nameX = 0;
    int pipsX = 0;

    // The players of the selected row's slots, kept with every change.
    const spiller* slotPlayers[16] = {};
    // Their names as shown, cut to the room under a shirt or on a bench row, and the pitch
    // names' widths (they stand centred under the shirt).
    std::string slotNames[16];
    int slotNameWidths[16] = {};

    int dragStartX = 0, dragStartY = 0;
    int dragOffset = 0;
    int draggedListMarker = noDrag;
    int draggedRowMarker = noDrag;
    int draggedBenchMarker = noDrag;
    bool markerDrag = false;
    const spiller* draggedPlayer = nullptr;
    bool fromBench = false;
};
