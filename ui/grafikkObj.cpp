/*
 * Holds the state that every page shares and passes mouse moves, geometry and colour on to the
 * page's single child. The page owns that child and deletes it when it is replaced or when the
 * page is destroyed.
 */
#include "ui/grafikkObj.h"

#include <GL/gl.h>

#include <algorithm>

grafikkObj::grafikkObj() = default;

// Deleting the child runs its own destructor, so a chain of overlay pages goes down together.
grafikkObj::~grafikkObj() { delete child; }

void grafikkObj::mouseMove(int x, int y)
{
    mouseX = x;
    mouseY = y;
    if (child) child->mouseMove(x, y);
}

int grafikkObj::setGeometry(int newHeight, int newWidth, int newLeft)
{
    height = newHeight;
    width = newWidth;
    left = newLeft;
    if (child) child->setGeometry(newHeight, newWidth, newLeft);
    // The content width is the clamped window width less the left offset and a 70 margin: width
    // 1200 and left 10 give 1014 - 80 = 934.
    contentWidth = getClampedWidth() - (left + 70);
    return contentWidth;
}

grafikkObj* grafikkObj::setGameState(minne* gameState)
{
    store = gameState;
    return this;
}

void grafikkObj::setChild(grafikkObj* page)
{
    // Setting the current child again returns here, before the delete, so the page being set is
    // not destroyed.
    if (page == child) return;
    delete child;
    child = page;
    if (!child) return;
    child->setGameState(store);
    child->activate();
}

void grafikkObj::setColour(float red, float green, float blue)
{
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
    // The colour is set in GL at once as well as stored; applyColour sets the stored one again
    // later.
    glColor4f(red, green, blue, 1.0f);
    if (child) child->setColour(red, green, blue);
}

void grafikkObj::applyColour() const
{
    glColor4f(colour[0], colour[1], colour[2], 1.0f);
    if (child) child->applyColour();
}

int grafikkObj::getClampedWidth() const { return std::clamp(width, 800, 1014); }
