#pragma once
// Five small immediate-mode widgets that a page owns, draws in every pass and asks in its hover
// pass and button handler: the translucent text button, the older text button (plain or
// rounded), the small tiled button, the clickable sprite and the club-coloured panel.
//
// Layout coordinates: x from the page area's left edge, y from the window top; each widget turns
// y into the bottom-up window y with the window height H it is given. Mouse points reach the hit
// tests with x in page terms and y bottom-up. Hit rectangles exclude their edges. A y of -9999
// means not placed.
#include <string>

#include "gfx/colours.h"

class lag;

constexpr int notPlaced = -9999;

// The translucent text button: a 32-pixel body from sheet 22, lighter under the mouse, with an
// optional 16-pixel icon and a caption.
class button {
public:
    button() = default;

    void setX(int x) { this->x = x; }
    void setY(int y) { this->y = y; }
    void setWidth(int width) { this->width = width; }
    void setCaption(const char* text) { caption = text ? text : ""; }
    // Moves the caption right to leave room for the icon.
    void setIcon(int sheet, int cell);

    // Passes: baseSprites the body, sprites the icon, text the caption. Nothing while hidden or
    // not placed.
    void draw(int pass, int windowHeight, int mouseX, int mouseY, bool hoverEnabled) const;
    // Inside (x, H - y - height - 1, width, height); a hidden button is never hit.
    bool hitTest(int px, int py, int windowHeight) const;

    int font = 3;
    int height = 32;  // of the hit box; the body is 32 pixels whatever this says
    bool centred = false;
    bool shown = true;

private:
    std::string caption;
    int x = 0;
    int y = notPlaced;  // top edge
    int width = 240;
    int iconSheet = -1;
    int iconCell = -1;
    int textOffset = 10;
};

// A new button at x with a copy of the caption; not placed until setY.
button* createButton(int x, const char* caption, int width);

// The older text button: a plain filled box with an outline, or a rounded bar from sheet 2.
// y is its bottom edge; it remembers the window height of its last drawing call, which its hit
// test and hover pass use.
class buttonOld {
public:
    buttonOld(int x, int y, const char* caption, int width, int height);

    // Plain: pass fill the fill, lines the outline. Rounded: pass sprites the bar. Pass text the
    // caption.
    void draw(int pass, int windowHeight);
    bool hitTest(int px, int py) const;
    // The hover pass: the rounded bar takes its hover tint; the plain box highlights itself.
    void drawHover(int px, int py);

    void setFont(int font, bool centred);
    void useRoundedStyle() { rounded = true; }
    void useAltEndCap() { alternateEnd = true; }
    // y -9999 leaves y as it is.
    void moveTo(int x, int y);
    void setWidth(int width) { this->width = width; }
    void setCaption(const char* text) { caption = text ? text : ""; }
    int getX() const { return x; }
    int getY() const { return y; }
    bool isShown() const { return shown; }
    void setShown(bool flag) { shown = flag; }
    void setWindowHeight(int windowHeight) { this->windowHeight = windowHeight; }
    bool isHovered() const { return hover; }

    // The plain style reacts to the mouse only while set.
    bool highlightable = true;

private:
    int windowHeight = 0;
    std::string caption;
    int x, y, width, height;
    int font = 3;
    bool rounded = false;
    bool centred = false;
    bool alternateEnd = false;
    bool hover = false;
    bool shown = true;
};

// A small button of 16-pixel tiles from sheet 1 in one of three colour styles: 1 positive
// actions, 2 releases and cancellations, 3 neutral ones.
class smallColorButton {
public:
    smallColorButton() = default;

    // Style 1 when style1, else 2 when style2, else 3; a null caption keeps the old one; width in
    // tiles.
    void configure(bool style1, bool style2, bool style3, const char* caption, int width);
    void setCaption(const char* text) { caption = text ? text : ""; }
    void setPosition(int x, int y)
    {
        this->x = x;
        this->y = y;
    }
    // Passes: sprites the tiles (greyed while hovered), text the caption.
    void draw(int pass, int windowHeight) const;
    // Sets the hover look to whether the point is on the button, and returns it.
    bool hitTest(int windowHeight, int px, int py);

    int getFirstCell() const { return firstCell; }
    bool isHovered() const { return hover; }

private:
    int x = 0;
    int y = 0;  // top edge
    int width = 5;
    std::string caption;
    int firstCell = 49;
    bool hover = false;
};

// A clickable picture of sprite cells with a hover cell and a disabled cell (-1 where not set).
// y is its bottom edge.
class clipArt {
public:
    clipArt() = default;

    void setSprite(int sheet, int cellSize, int normalCell, int hoverCell, int disabledCell, int columns, int rows);
    // The insets shrink the hit box on the right and at the bottom.
    void setPosition(int x, int y, int rightInset, int bottomInset);
    // In whichever textured pass the owner calls it.
    void draw(int windowHeight) const;
    // 1 when a shown, clickable sprite is under the point (the hover cell shows), else 0; a
    // hidden or unclickable sprite keeps its hover state.
    int hitTest(int windowHeight, int px, int py);
    int getX() const { return x; }
    int getY() const { return y; }
    int getHoverState() const { return hoverState; }

    bool clickable = true;  // unclickable shows the disabled cell
    bool shown = true;
    // A clickable picture is noted in the record of press areas (geometry.h) when it is drawn;
    // the menu's, on every page, are not.
    bool noted = true;

private:
    int hoverState = 1;  // 1 normal, 2 under the mouse
    int sheet = -1;
    int cellSize = 0;
    int normalCell = -1, hoverCell = -1, disabledCell = -1;
    int x = 0;
    int y = 0;
    int rightInset = 0, bottomInset = 0;
    int columns = 1, rows = 1;
};

// A panel in a club's colour with texts in its kit colour. y is the bottom edge. Without a club
// it draws nothing.
class teamBox {
public:
    teamBox() = default;

    void setRect(int x, int y, int width, int height);
    void setPosition(int x, int y);
    // Decides the texts' colour: the club's kit colour where it reads on the panel, else white or
    // black.
    void setTeam(const lag* club);
    // Pass colourFill the panel.
    void draw(int pass, int windowHeight);
    // Pass colourText only: text dy + 7 pixels below the panel's top edge, dx from its left.
    void drawText(int pass, const char* text, int dx, int dy, int font) const;

private:
    int windowHeight = 0;
    int x = 50;
    int y = 95;
    int width = 580;
    int height = 40;
    const lag* club = nullptr;  // borrowed
    rgbColour textColour;
};
