// Sections: translucent button; older button; small tiled button; clickable sprite; club panel.
#include "gfx/button.h"

#include <GL/gl.h>

#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/lag.h"

// ---- Translucent button --------------------------------------------------------------------

namespace {

// A column of two 16-pixel cells of sheet 22 (cell c above c + 8).
void bodyColumn(int cell, int x, int top) { drawSpriteRun(22, cell, 2, float(x), float(top), 16, 0, -16, 0, 0, 8); }

// The translucent body is drawn at alpha 0.3 and brightens to 0.5 while the mouse is over it.
constexpr float buttonAlpha = 0.3f;
constexpr float buttonHoverAlpha = 0.5f;
// Where the caption starts, in pixels from the left edge, once an icon is set; the icon itself is
// drawn at x + 8.
constexpr int iconTextOffset = 28;

}  // namespace

// Setting an icon also moves the caption right by iconTextOffset; a centred caption ignores that
// offset.
void button::setIcon(int sheet, int cell)
{
    iconSheet = sheet;
    iconCell = cell;
    textOffset = iconTextOffset;
}

// Draws in three passes: the body in baseSprites, the icon in sprites and the caption in text. y
// counts down from the window top, so each vertical position is flipped against windowHeight. A
// hidden or unplaced button draws nothing in any pass.
void button::draw(int pass, int windowHeight, int mouseX, int mouseY, bool hoverEnabled) const
{
    if (!shown || y == notPlaced) return;
    const int H = windowHeight;
    if (pass == drawPass::baseSprites) {
        // The hover tint is tested on the same rectangle as hitTest, with its bottom edge at H - y
        // - height - 1, and only when hoverEnabled.
        const bool over = hoverEnabled && isPointInRect(mouseX, mouseY, x, H - y - height - 1, width, height);
        glColor4f(1.0f, 1.0f, 1.0f, over ? buttonHoverAlpha : buttonAlpha);
        const int top = H - y - 1;
        bodyColumn(37, x, top);
        // The middle's one inked column at every pixel makes a body of any width.
        drawRepeatedColumn(22, 38, 16, 2, float(x + 16), float(top), width - 31, 1);
        // The right end starts straight after the width - 31 middle columns that begin at x + 16.
        // For width 100 the middle spans x + 16 to x + 84 and the end begins at x + 85.
        bodyColumn(39, x + width - 15, top);
        // Resets the colour so that later sprites in this pass draw opaque and untinted.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (pass == drawPass::sprites && iconSheet != -1)
        drawSprite(iconSheet, iconCell, float(x + 8), float(H - y - 10), 16);
    if (pass == drawPass::text && !caption.empty()) {
        if (hoverRecord::isOn()) hoverRecord::noteButton(caption.c_str(), x, y + 1, width, height);
        int textX = x + textOffset;
        // Centring overrides textOffset: for width 120 and a 40-pixel caption, textX is x + 40.
        if (centred) textX = x + width / 2 - int(measureText(caption.c_str(), font) / 2.0f);
        // The baseline sits 20 pixels below the body's top, H - y - 1.
        drawText(caption.c_str(), textX, H - y - 21, font);
    }
}

bool button::hitTest(int px, int py, int windowHeight) const
{
    // A hidden button is not there for the mouse either.
    if (!shown) return false;
    // This is the same rectangle that draw uses for the hover tint.
    return isPointInRect(px, py, x, windowHeight - y - height - 1, width, height);
}

// Returns a new heap button that the caller owns. Only x, caption and width are set here; y keeps
// whatever button() gives it until the button is placed.
button* createButton(int x, const char* caption, int width)
{
    button* b = new button();
    b->setX(x);
    b->setCaption(caption);
    b->setWidth(width);
    return b;
}

// ---- Older button --------------------------------------------------------------------------

namespace {

// The plain box's hover fill: the grey of a logged-in frame's hover tint.
constexpr float plainHoverTint[4] = {0.2f, 0.2f, 0.2f, 0.5f};

}  // namespace

// A null caption becomes an empty one, so the text pass skips it.
buttonOld::buttonOld(int x, int y, const char* caption, int width, int height)
    : caption(caption ? caption : ""), x(x), y(y), width(width), height(height)
{
}

void buttonOld::setFont(int font, bool centred)
{
    this->font = font;
    this->centred = centred;
}

// Passing notPlaced as y moves the button horizontally and keeps its current y.
void buttonOld::moveTo(int x, int y)
{
    this->x = x;
    if (y != notPlaced) this->y = y;
}

// Stores windowHeight first, even for a hidden button, because hitTest and drawHover flip y
// against the height of the last draw. Square buttons fill and outline in the fill and lines
// passes; rounded ones are built from cells of sheet 2 in the sprites pass.
void buttonOld::draw(int pass, int windowHeight)
{
    this->windowHeight = windowHeight;
    if (!shown) return;
    const int H = windowHeight;
    if (!rounded) {
        if (pass == drawPass::fill) drawQuad(float(x), float(H - y + 1), float(width), float(height - 1), false);
        if (pass == drawPass::lines) addRectOutline(float(x - 1), float(H - y), float(width + 1), float(height));
    } else if (pass == drawPass::sprites) {
        // hover is set by drawHover, so the tint shows the mouse position as of the last drawHover
        // call.
        if (hover)
            glColor4f(0.7f, 0.9f, 0.7f, 1.0f);
        else
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        // Columns of an upper and a lower 32-pixel cell: the ends, then 10-pixel steps, then
        // 1-pixel steps for the rest.
        auto column = [H, this](int upper, int lower, int cx) {
            drawSprite(2, upper, float(cx), float(H - y + 51), 32);
            drawSprite(2, lower, float(cx), float(H - y + 19), 32);
        };
        // The left end column starts 22 pixels left of x, so the rounded end reaches outside x, as
        // hitTest allows.
        column(8, 12, x - 22);
        // Splits width - 25 into k ten-pixel steps and a remainder under 10. For width 100, rest
        // starts at 75, which gives k = 7 and rest = 5, so the right end goes at x + 10 + 70 + 5 =
        // x + 85.
        int rest = width - 25, k = 0;
        for (; rest > 9; rest -= 10) ++k;
        drawRepeatedColumn(2, 10, 32, 2, float(x + 10), float(H - y + 51), k, 10);
        drawRepeatedColumn(2, 3, 32, 2, float(x + 10 + 10 * k), float(H - y + 51), rest, 1);
        if (alternateEnd)
            column(9, 13, x + 10 + 10 * k + rest);
        else
            column(11, 15, x + 10 + 10 * k + rest);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (pass == drawPass::text && !caption.empty()) {
        int shift = 0;
        // For width 100 and a 30-pixel caption, shift is 50 - 15 - 10 = 25, so the caption starts
        // at x + 35.
        if (centred) shift = width / 2 - int(measureText(caption.c_str(), font) / 2.0f) - 10;
        // The baseline is raised by a third of the height, by integer division, above the flipped
        // bottom edge H - y.
        drawText(caption.c_str(), x + 10 + shift, H - y + height * 2 / 6, font);
    }
}

// Uses the windowHeight stored by the last draw, and both interval tests are strict. For a rounded
// button of height 20 at x 100 with width 80, left is 90 and px must lie strictly between 90 and
// 189.
bool buttonOld::hitTest(int px, int py) const
{
    if (!shown) return false;
    const int bottom = windowHeight - y;
    if (!(bottom < py && py < bottom + height)) return false;
    if (rounded) {
        // The rounded ends widen the button by half its height on each side.
        const int left = x - height / 2;
        return left < px && px < left + width + height - 1;
    }
    // A square button that is not highlightable is never hit.
    return highlightable && x - 1 < px && px < x + width + 1;
}

// hover is cleared on each call. Square buttons leave it false and draw their highlight here at
// once; rounded buttons only set it, and the next sprites pass tints them.
void buttonOld::drawHover(int px, int py)
{
    if (!shown) return;
    hover = false;
    if (rounded) {
        hover = hitTest(px, py);
    } else if (highlightable && isPointInRect(px, py, x - 1, windowHeight - y, width + 1, height)) {
        // Its own tint, not the colour the pass was left in: before the login the pass follows
        // no menu and would fill the box in opaque white under its white caption.
        float left[4];
        glGetFloatv(GL_CURRENT_COLOR, left);
        glColor4fv(plainHoverTint);
        drawHoverHighlight(px, py, x - 1, windowHeight - y, width + 1, height);
        glColor4fv(left);
    }
}

// ---- Small tiled button --------------------------------------------------------------------

void smallColorButton::configure(bool style1, bool style2, bool, const char* caption, int width)
{
    // Each style uses three consecutive cells of sheet 1: left end, repeated middle and right end.
    // style1 wins over style2, and with neither set the cells start at 49.
    firstCell = style1 ? 43 : style2 ? 46 : 49;
    if (caption) this->caption = caption;
    // width counts 16-pixel cells, not pixels; draw and hitTest multiply it by 16.
    this->width = width;
}

void smallColorButton::draw(int pass, int windowHeight) const
{
    const int top = windowHeight - y;
    if (pass == drawPass::sprites) {
        if (hover)
            glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
        else
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        drawSprite(1, firstCell, float(x), float(top), 16);
        // Draws width - 2 middle cells between the two ends. For width 5 the middles sit at x +
        // 16, x + 32 and x + 48, and the right end at x + 64.
        drawRepeatedColumn(1, firstCell + 1, 16, 1, float(x + 16), float(top), width - 2, 16);
        drawSprite(1, firstCell + 2, float(x + width * 16 - 16), float(top), 16);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (pass == drawPass::text && !caption.empty()) {
        if (hoverRecord::isOn())
            hoverRecord::notePressArea(caption.c_str(), x - 1, windowHeight - y - 18, width * 16 + 2, 20, windowHeight);
        drawTextCentered(caption.c_str(), width * 16, top - 12, 3, x);
    }
}

// Takes windowHeight first, unlike the other hitTest methods. The rectangle is one pixel wider
// than the cells on each side and 20 pixels tall, the same area noted in draw. hover is updated as
// a side effect, so the next sprites pass tints the button.
bool smallColorButton::hitTest(int windowHeight, int px, int py)
{
    hover = isPointInRect(px, py, x - 1, windowHeight - y - 18, width * 16 + 2, 20);
    return hover;
}

// ---- Clickable sprite ----------------------------------------------------------------------

void clipArt::setSprite(int sheet, int cellSize, int normalCell, int hoverCell, int disabledCell, int columns, int rows)
{
    this->sheet = sheet;
    this->cellSize = cellSize;
    this->normalCell = normalCell;
    this->hoverCell = hoverCell;
    this->disabledCell = disabledCell;
    this->columns = columns;
    this->rows = rows;
}

void clipArt::setPosition(int x, int y, int rightInset, int bottomInset)
{
    this->x = x;
    this->y = y;
    this->rightInset = rightInset;
    this->bottomInset = bottomInset;
}

// A non-clickable sprite shows disabledCell when it has one. Otherwise hoverState 2, set by
// hitTest, shows hoverCell. -1 means the cell is absent and falls back to normalCell, and a
// negative result draws nothing.
void clipArt::draw(int windowHeight) const
{
    if (!shown) return;
    int cell = normalCell;
    if (!clickable && disabledCell != -1)
        cell = disabledCell;
    else if (hoverState == 2 && hoverCell != -1)
        cell = hoverCell;
    if (cell < 0) return;
    // Only clickable, noted sprites register a press area, and it is the same rectangle that
    // hitTest uses.
    if (clickable && noted && hoverRecord::isOn())
        hoverRecord::notePressArea(nullptr, x - 1, windowHeight + bottomInset - y - 1, cellSize * columns - rightInset + 2,
                                   cellSize * rows - bottomInset + 2, windowHeight);
    // The picture always ends at its bottom edge.
    if (columns == 1 && rows == 1)
        drawSprite(sheet, cell, float(x), float(windowHeight - y + cellSize), float(cellSize));
    else
        drawSpriteBlock(sheet, cell, cellSize, columns, rows, float(x), float(windowHeight - y + cellSize * rows));
}

// Returns 1 inside and 0 otherwise, and sets hoverState to 2 or 1; a hidden or non-clickable
// sprite leaves hoverState untouched. For cellSize 16, two columns, one row and no insets, the
// area is 34 by 18 and starts one pixel left of x.
int clipArt::hitTest(int windowHeight, int px, int py)
{
    if (!shown || !clickable) return 0;
    const bool inside = isPointInRect(px, py, x - 1, windowHeight + bottomInset - y - 1,
                                      cellSize * columns - rightInset + 2, cellSize * rows - bottomInset + 2);
    hoverState = inside ? 2 : 1;
    return inside ? 1 : 0;
}

// ---- Club panel ----------------------------------------------------------------------------

void teamBox::setRect(int x, int y, int width, int height)
{
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
}

void teamBox::setPosition(int x, int y)
{
    this->x = x;
    this->y = y;
}

// The text colour is worked out once per club, from the kit colour against the club's three colour
// components. A null club keeps the previous textColour, but draw and drawText then do nothing.
void teamBox::setTeam(const lag* club)
{
    this->club = club;
    if (!club) return;
    const int index = club->getColourIndex();
    textColour = readableTextColour(kitColourOf(club),
                                    {getClubColour(index, 1), getClubColour(index, 2), getClubColour(index, 3)});
}

// Stores windowHeight for drawText, which runs in a later pass. Only the colourFill pass fills the
// box, with the club's three colour components scaled from 0 to 255.
void teamBox::draw(int pass, int windowHeight)
{
    this->windowHeight = windowHeight;
    if (pass != drawPass::colourFill || !club) return;
    const int index = club->getColourIndex();
    glColor4f(getClubColour(index, 1) / 255.0f, getClubColour(index, 2) / 255.0f, getClubColour(index, 3) / 255.0f,
              1.0f);
    drawQuad(float(x), float(windowHeight - y), float(width), float(height), true);
}

// Relies on windowHeight from the last draw. The text lands at x + dx and dy + 7 below
// windowHeight - y + height, so a larger dy moves it further down. ::drawText names the free
// function, because this member has the same name.
void teamBox::drawText(int pass, const char* text, int dx, int dy, int font) const
{
    if (pass != drawPass::colourText || !club) return;
    setDrawColour(textColour);
    ::drawText(text, x + dx, windowHeight - y + height - dy - 7, font);
}
