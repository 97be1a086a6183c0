#pragma once
// Stand-in for the left-hand menu: it takes its frame placement and draws nothing yet.
#include "ui/grafikkObj.h"

class gfkMeny : public grafikkObj {
public:
    void draw(int) override {}
    void drawAtHeight(int, int, int) override {}
    int mouseDown(int, int) override { return noPageChange; }
    void setRect(int newLeft, int newTop, int newWidth)
    {
        rectLeft = newLeft;
        rectTop = newTop;
        rectWidth = newWidth;
    }
    void setScrollOffset(int offset) { scrollOffset = offset; }
    void setHistoryIcons(bool backEnabled, bool forwardEnabled)
    {
        backIconEnabled = backEnabled;
        forwardIconEnabled = forwardEnabled;
    }

    int rectLeft = 35, rectTop = 20, rectWidth = 130, scrollOffset = 0;
    bool backIconEnabled = false, forwardIconEnabled = false;
};
