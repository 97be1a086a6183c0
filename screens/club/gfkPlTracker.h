#pragma once
// The player tracker (870): every player the own club follows, with the changes of the turn sheet
// not yet submitted applied, in the configurable player list through which the player and club
// pages open.
#include "ui/pageForm.h"

class framePlayerList;
class spiller;

class gfkPlTracker : public pageForm {
public:
    gfkPlTracker() = default;
    ~gfkPlTracker() override;

    void activate() override;

    // For tests: the players listed, in their present order.
    spiller* getPlayers() const;

protected:
    void drawPage(int pass) override;

private:
    int listX = 50;
    int listY = 25;  // the list's top is at this + the offset that clears the header bar
    framePlayerList* list = nullptr;  // owned by its form item
    spiller* players = nullptr;       // owned; the list may reorder it
};
