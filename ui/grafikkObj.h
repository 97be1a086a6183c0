#pragma once
// The interface of every page: drawing passes, hover passes, mouse and key events answered
// with page codes (-99 for no change), history save and restore, per-frame update, idle tick
// and geometry. A page may carry one child (overlay) page that receives the same calls right
// after it.

#include "gfx/keyEvent.h"

class minne;
class navHistory;

constexpr int noPageChange = -99;

class grafikkObj {
public:
    grafikkObj();
    virtual ~grafikkObj();

    virtual void activate() {}
    // pass is one of drawPass (gfx/drawPass.h).
    virtual void draw(int pass) = 0;
    virtual void drawAtHeight(int pass, int windowHeight, int unused) = 0;
    virtual void hoverPass1(int, int) {}
    virtual void hoverPass2(int, int) {}
    virtual void hoverPass3(int, int) {}
    virtual int mouseDown(int x, int y) = 0;
    virtual void mouseUp(int, int) {}
    virtual void mouseMove(int x, int y);
    virtual int keyChar(const keyEvent&) { return noPageChange; }
    // mode 1 when the page is first recorded, 2 when it is left.
    virtual void saveHistory(navHistory*, int) {}
    // mode 1 before activate, 2 after it.
    virtual void restoreHistory(navHistory*, int) {}
    virtual void preDraw() {}
    virtual void idleTick() {}
    virtual int setGeometry(int height, int width, int left);

    grafikkObj* setGameState(minne* gameState);
    // Takes ownership of the child; binds it to this page's store and activates it.
    void setChild(grafikkObj* page);
    grafikkObj* getChild() const { return child; }
    void setColour(float red, float green, float blue);
    void applyColour() const;
    int getClampedWidth() const;

    minne* store = nullptr;
    int height = 0;
    int width = 0;
    int mouseX = 0;
    int mouseY = 0;
    int left = 0;
    int contentWidth = 0;
    int panelWidth = 806;
    float colour[3] = {1.0f, 1.0f, 1.0f};

protected:
    grafikkObj* child = nullptr;
};
