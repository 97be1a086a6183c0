#pragma once
// The scouting area: the overview of the five scout slots (750) with a button per slot to hire,
// edit an offer, release or cancel a release; the scouts available for hire (760-764, one page
// per slot); and the hire and release dialog (769 hire with wage and signing-on fee, 775
// release). Hires, releases and assignments go into the turn sheet's action list.
#include <memory>
#include <string>
#include <vector>

#include "ui/pageForm.h"
#include "ui/tabbedPage.h"

class framePlayerList;
class displayBox;
class numberEditor;
class qvSelectBox;
class spiller;
class qvAction;
class qvScoutAssignment;
class smallColorButton;
class staff;

class gfkScouting : public tabbedPage {
public:
    explicit gfkScouting(int tab);

    static constexpr int slots = 5;

protected:
    int headerColour() const override;
    std::string areaTitle() const override;
    // Where an assignment sends its scout: region 0 is the own club's nation, named as the
    // assignment form's first row names it; the others are the regions of the nation table.
    const char* assignmentPlace(const qvScoutAssignment& assignment) const;
};

class gfkScoutOverview : public gfkScouting {
public:
    gfkScoutOverview();
    ~gfkScoutOverview() override;

    void activate() override;
    // The scout and slot an "Edit Offer" or "Release" press chose (-1 none), for the dialog.
    int getChosenScoutId() const { return chosenScout; }
    int getChosenSlot() const { return chosenSlot; }
    // The caption of a slot's button; empty when the slot has none.
    std::string buttonCaption(int slot) const;

protected:
    void drawArea(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedInArea(int id, int value) override;
    int pressedElsewhere(int x, int y) override;

private:
    struct slotState {
        std::unique_ptr<smallColorButton> button;   // null when its hire or release is submitted
        staff* offered = nullptr;                     // borrowed from the store's staff file
        staff* hired = nullptr;                       // borrowed from the club details
    };
    qvAction* pendingRelease(int slot) const;
    qvAction* pendingHire(int slot) const;

    int chosenScout = -1, chosenSlot = -1;
    slotState slotStates[slots];
};

class gfkScoutResult : public gfkScouting {
public:
    gfkScoutResult();
    ~gfkScoutResult() override;

    void activate() override;
    // Slot 1-5 (page code - 750).
    void setScoutSlot(int slot);
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    bool isFormOpen() const { return formOpen; }
    bool isVacant() const { return vacant; }

    enum optionList { regionList, positionList, ageList, keeperSkillList, skillList, listCount };
    qvSelectBox* options(int list) const { return lists[list].get(); }

protected:
    void drawArea(int pass) override;
    void hoverPage(int which, int x, int y) override;
    int pressedElsewhere(int x, int y) override;

private:
    // Ticks the lists after the slot's current assignment (the pending one first).
    void loadAssignment();
    void confirm();
    void freeRecommended();

    std::unique_ptr<displayBox> panels[3];
    const staff* scout = nullptr;
    int slot = 1;
    bool formOpen = false, vacant = false;
    std::unique_ptr<smallColorButton> newAssignment;
    std::unique_ptr<qvSelectBox> lists[listCount];
    int formX = 50, formBottom = 682, cancelWidth = 100;
    spiller* recommended = nullptr;   // owned, read from the players file
    framePlayerList* recommendedFrame = nullptr;  // owned by its form item; sorting re-links the list
};

class gfkScoutHire : public gfkScouting {
public:
    gfkScoutHire();

    void activate() override;
    void setSlot(int newSlot) { slot = newSlot; }
    int getSlot() const { return slot; }
    int getChosenScoutId() const { return chosenScout; }
    const std::vector<staff*>& getRows() const { return rows; }

protected:
    void drawArea(int pass) override;
    int pressedInArea(int id, int value) override;
    int pressedElsewhere(int x, int y) override;

private:
    void fillRows();
    int slot = 1;
    int chosenScout = 0;
    std::vector<staff*> rows;   // borrowed from the store's staff file, in its order
};

class gfkStaffAction : public pageForm {
public:
    gfkStaffAction();
    ~gfkStaffAction() override;

    void activate() override;
    // 54 hire (with the wage and signing-on fee editors), 55 release.
    void setActionType(int type);
    void setScout(int scoutId, int scoutSlot);
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    // Tens of euro a week and thousands of euro.
    int getWage() const;
    int getFee() const;
    numberEditor* wageEditor() const { return wage.get(); }
    numberEditor* feeEditor() const { return fee.get(); }
    bool hasExistingOffer() const { return existingOffer; }

protected:
    int pressedElsewhere(int x, int y) override;
    int keyPressed(const keyEvent& key) override;
    void drawPage(int pass) override;
    void hoverPage(int which, int x, int y) override;

private:
    bool hireMode() const { return mode == 54; }
    int dialogBottom() const { return 152 + dialogHeight; }
    int queue(qvAction* action);

    int mode = 54;
    int x = 50, dialogHeight = 0, cancelWidth = 100;
    std::unique_ptr<numberEditor> wage, fee;
    const staff* scout = nullptr;
    int scoutId = 0, slot = 0;
    bool existingOffer = false;
    int restoredWage = -1, restoredFee = -1;
    int maxWageEuro = 0, maxFeeThousands = 0;
};
