#pragma once
// Stand-in for the login page: an empty start page.
#include "ui/grafikkObj.h"

class gfkLogin : public grafikkObj {
public:
    void draw(int) override {}
    void drawAtHeight(int, int, int) override {}
    int mouseDown(int, int) override { return noPageChange; }
};
