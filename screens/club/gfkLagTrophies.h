#pragma once
// The shown club's trophy cabinet (109, also 199): a cell for every competition won, six to a
// row; a trophy opens its competition. The frame marks no tab here.
#include "screens/club/gfkLag.h"

class frameHonours;

class gfkLagTrophies : public gfkLag {
public:
    gfkLagTrophies();
    frameHonours* getHonoursFrame();

protected:
    void build() override;
    int pressedInArea(int id, int value) override;
};
