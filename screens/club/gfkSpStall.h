#pragma once
// The shown club's squad (102, also 192) in the player-list frame's squad mode: the views of its
// chooser, sorting by a title (which re-sorts the store's shown players), and the row links.
#include "screens/club/gfkLag.h"

class framePlayerList;

class gfkSpStall : public gfkLag {
public:
    gfkSpStall();
    framePlayerList* getPlayerFrame();

protected:
    void build() override;
};
