// Sections: building; style; queries; drawing; presses; keys and keyboard highlight; hover.
#include "gfx/comboBox.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "model/listSorting.h"
#include "model/smallRecords.h"
#include "model/utility.h"

namespace {

// Depths in front of the page: the box, its open list and texts, its scroll bar.
constexpr float boxDepth = 0.02f;
// The open list's depth is applied through a translation made inside the box's own translation by
// boxDepth, so the list and its texts end up at this depth and cover the header and the page.
constexpr float listDepth = 0.04f;
// The bar is drawn inside the box's translation with a further barDepth - boxDepth, so it lands at
// 0.095, in front of the list it scrolls.
constexpr float barDepth = boxDepth + 0.075f;
// Added to boxDepth for the icon button only, so the icon sits a hair behind the rest of the box.
constexpr float behindBox = -0.001f;
// With a bar, getListWidth and row presses lose these pixels at the right, and the bar stands in
// them at x + width - 15.
constexpr int scrollBarWidth = 15;
constexpr int firstRowTop = 35;  // the scroll bar's track starts this far below the box's top
// The queue's sort: the entries' first text, A to Z in byte order.
constexpr int32_t byText = 2;

// Passes in which the frame has begun a primitive: only vertices may be given there.
bool primitiveBegun(int pass)
{
    // GL allows only vertex calls between glBegin and glEnd, so draw must not push or translate
    // the matrix in these passes; it only adds vertices and returns.
    return pass == drawPass::darkFill || pass == drawPass::fill || pass == drawPass::lightFill ||
           pass == drawPass::band || pass == drawPass::lines;
}

// Four corners counter-clockwise from (x, y) into the quad primitive the frame has begun. y grows
// upwards here, which is why tops are computed as windowHeight - y.
void quadAt(float x, float y, float width, float height, float z)
{
    glVertex3f(x, y, z);
    glVertex3f(x + width, y, z);
    glVertex3f(x + width, y + height, z);
    glVertex3f(x, y + height, z);
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------

comboBox::comboBox(int x, int y, const char* caption, int width, int itemHeight)
    : inputEditor(x, y, caption, width, itemHeight)
{
    // Same list colour as useDefaultColours, table index 9. getListColour numbers its components
    // 1-3, hence c + 1.
    for (int c = 0; c < 3; ++c) listColour[c] = getListColour(c + 1, 9);
}

// Frees entries that were queued but never added by addQueuedItems.
comboBox::~comboBox() { freeRfcListe(pending); }

void comboBox::addItem(const char* text, int value)
{
    // A null text is stored as an empty item, so items and values stay the same length.
    items.emplace_back(text ? text : "");
    values.push_back(value);
    // Once any item has a value, hasValues stays true for the box. Items added with -1 then report
    // -1, the same as noSelection.
    if (value != -1) hasValues = true;
    // Keeps the bar's row count in step, so a bar added before the items still scrolls over all of
    // them.
    if (bar) bar->setRowCount(int(items.size()));
}

// Widened to 64 bits before scaling so large values do not overflow. For example, 3000000 with
// times1000 shows 3000000000, past the int range. The item's value stays the unscaled value.
void comboBox::addNumberItem(int value, const char* text, bool grouped, bool times1000, bool times10, bool numberFirst)
{
    int64_t shown = value;
    if (times1000) shown *= 1000;
    if (times10) shown *= 10;
    std::string item;
    if (text) {
        const std::string number = formatNumber(shown, false);
        item = numberFirst ? number + text : std::string(text) + number;
    } else {
        item = " " + formatNumber(shown, grouped);
    }
    addItem(item.c_str(), value);
}

void comboBox::queueItem(const char* text, int value)
{
    // Entries are chained through the head and tail pointers so appends stay in queue order. They
    // are owned here until addQueuedItems or the destructor frees them.
    rfc_liste* entry = new rfc_liste();
    entry->setFirstText(text);
    entry->setValue(value);
    appendToChain(pending, pendingTail, entry);
}

void comboBox::addQueuedItems(bool sorted)
{
    // sortListEntries may return a different head, so pending is reassigned before the walk.
    if (sorted) pending = sortListEntries(pending, byText);
    for (const rfc_liste* e = pending; e; e = e->next) addItem(e->getFirstText(), e->getValue());
    // The tail is reset together with the head, so a later queueItem starts a new chain instead of
    // appending to freed entries.
    pending = freeRfcListe(pending);
    pendingTail = nullptr;
}

int comboBox::selectByValue(int key)
{
    // There is no break, so the last item with the key wins. A box without values ignores the
    // call, and its selection stays.
    if (hasValues)
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == key) selected = int(i);
    // This is the item count, not the selected index.
    return int(items.size());
}

// ---- Style ---------------------------------------------------------------------------------

void comboBox::setListColour(int index, bool overlay)
{
    // Changing the table colour leaves customColours as it was, so texts stay in the custom colour
    // once setColours has been called.
    for (int c = 0; c < 3; ++c) listColour[c] = getListColour(c + 1, index);
    overlayText = overlay;
}

void comboBox::setColours(int listR, int listG, int listB, int textR, int textG, int textB)
{
    listColour[0] = listR;
    listColour[1] = listG;
    listColour[2] = listB;
    textColour[0] = textR;
    textColour[1] = textG;
    textColour[2] = textB;
    // This flag sends the texts to pass colourText, where drawTexts sets textColour, and it takes
    // precedence over overlayText.
    customColours = true;
}

void comboBox::hideHeader()
{
    // With listGap 0 the first row begins directly under the header instead of 2 pixels below it.
    showSelected = false;
    showHeaderField = false;
    listGap = 0;
}

void comboBox::makeIconButton()
{
    // The icon is the only way to open the list here. press toggles through it when clickAnywhere
    // is not set and no arrow or framed arrow exists.
    hideHeader();
    iconButton = std::make_unique<clipArt>();
    iconButton->setSprite(11, 32, 8, 9, -1, 1, 1);
    iconButton->setPosition(x - 4, y + 29, 9, 9);
}

void comboBox::makeArrowButton()
{
    // Unlike hideHeader, the selected text is still drawn; only the field behind it and the gap
    // go.
    showHeaderField = false;
    listGap = 0;
    arrowButton = std::make_unique<clipArt>();
    arrowButton->setSprite(1, 16, 13, 14, -1, 1, 1);
    arrowButton->setPosition(x + width - 17, y + 18, 0, 0);
}

void comboBox::useFramedStyle()
{
    // The framed box is drawn by drawButtonBox in draw. Its arrow is positioned again in each
    // draw, so the box can be moved after this call.
    framed = true;
    framedArrow = std::make_unique<clipArt>();
    framedArrow->setSprite(12, 32, 11, 10, -1, 1, 1);
    framedArrow->setPosition(x + width - 22, y + 30, 8, 8);
}

void comboBox::setFixedTitle(const char* text)
{
    // A null text turns the fixed title off, and the header shows the selected item again.
    hasFixedTitle = text != nullptr;
    fixedTitle = text ? text : "";
}

void comboBox::addScrollBar(int reserve)
{
    // scrollMode pins listShift to 0, so a scrolled list always opens downwards. The bar gets the
    // item height as its row height and the current item count, which addItem updates later.
    scrollMode = true;
    bar = std::make_unique<scrollBar>(x + width - scrollBarWidth, y + listGap + firstRowTop, reserve, height,
                                      int(items.size()), scrollBarWidth);
    bar->setTrackDepth(barDepth);
}

// ---- Queries -------------------------------------------------------------------------------

const char* comboBox::getSelectedText() const
{
    // An empty box gives null.
    if (items.empty()) return nullptr;
    return items[size_t(selected)].c_str();
}

int comboBox::getSelectedValue() const
{
    // An item added with value -1 reads the same as noSelection.
    if (items.empty() || !hasValues) return noSelection;
    return values[size_t(selected)];
}

const char* comboBox::getItemText(int index) const
{
    if (index < 0 || index >= int(items.size())) return nullptr;
    return items[size_t(index)].c_str();
}

int comboBox::getFirstShownItem() const
{
    // Without a bar every item is shown, starting at 0.
    if (!bar) return 0;
    return std::min(bar->getFirstVisibleRow(), int(items.size()));
}

int comboBox::getLastShownItem() const
{
    // For an empty box this is -1, so shownCount gives 0 and no row is drawn or pressed.
    const int last = int(items.size()) - 1;
    if (!bar) return last;
    return std::min(bar->getLastVisibleRow(), last);
}

// For example, first 3 and last 7 give 5 rows; an empty box gives 0 rather than a negative count.
int comboBox::shownCount() const { return std::max(0, getLastShownItem() - getFirstShownItem() + 1); }

int comboBox::getListWidth() const
{
    if (!open) return 0;
    return bar ? width - scrollBarWidth : width;
}

// Each shown row is one editor height tall.
int comboBox::getListHeight() const { return open ? shownCount() * height : 0; }

int comboBox::getHighlightedItem() const
{
    // highlight is kept in pixels and divided by the row height. For example, height 20 and
    // highlight 60 give the fourth shown row, first + 3.
    if (!focused || height <= 0) return -1;
    return getFirstShownItem() + highlight / height;
}

// windowHeight - y is the box's top in GL's upward y, and listShift lifts an upward-opening list.
// With windowHeight 600, y 100, height 20, listGap 2 and no shift, rowTop(1) is 478 and row 1
// spans 458 to 478.
int comboBox::rowTop(int k) const { return windowHeight - y + listShift - k * height - listGap; }

// ---- Drawing -------------------------------------------------------------------------------

void comboBox::draw(int pass, int windowHeight)
{
    inputEditor::draw(pass, windowHeight);
    const int H = windowHeight;
    const int top = H - y;
    const int h = height;
    // For example, window 400, y 300, row height 20, 5 items and gap 2 need 6 * 20 + 300 + 2 = 422
    // > 400, so the list is lifted by 120 pixels.
    const int count = int(items.size());
    // Too little room below: the list opens upwards over the header.
    listShift = !scrollMode && H < (count + 1) * h + y + listGap ? (count + 1) * h : 0;

    // The bar and the focus marks are the only parts given as bare vertices; everything else
    // returns early in these passes.
    if (primitiveBegun(pass)) {
        if (open && bar) {
            bar->setPosition(x + width - scrollBarWidth, y + listGap + firstRowTop);
            bar->draw(pass, H, mouseY, -1);
        }
        if (pass == drawPass::lightFill && focused) {
            // Two 20-pixel strips, one above the box's top over the caption tab and one below it
            // over the header.
            quadAt(float(x), float(top), float(width + 1), 20, boxDepth);
            quadAt(float(x), float(top - 20), float(width + 1), 20, boxDepth);
        }
        return;
    }

    // Every later part is drawn at boxDepth or relative to it; the push keeps the translation from
    // leaking into the page.
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, boxDepth);
    if (open && bar) {
        glPushMatrix();
        // This is relative to the box's translation already in force, so the total is barDepth.
        glTranslatef(0.0f, 0.0f, barDepth - boxDepth);
        // The position is refreshed on every draw so the bar follows a box that has been moved.
        bar->setPosition(x + width - scrollBarWidth, y + listGap + firstRowTop);
        bar->draw(pass, H, mouseY, -1);
        glPopMatrix();
    }
    if (pass == drawPass::sprites) {
        if (arrowButton) {
            // The sprites are placed again with the same offsets used when they were made, so they
            // follow the box's current x and y.
            arrowButton->setPosition(x + width - 17, y + 18, 0, 0);
            arrowButton->draw(H);
        }
        if (framedArrow) {
            framedArrow->setPosition(x + width - 22, y + 30, 8, 8);
            framedArrow->draw(H);
        }
        if (iconButton) {
            glPushMatrix();
            glTranslatef(0.0f, 0.0f, behindBox);
            iconButton->setPosition(x - 4, y + 29, 9, 9);
            iconButton->draw(H);
            glPopMatrix();
        }
    }
    // drawButtonBox is called in every pass and decides for itself what each pass draws. The 28
    // pixels it leaves at the right are where the framed arrow stands.
    if (framed) drawButtonBox(pass, x, width - 28, top - 21, h, true, false, nullptr, true, false, false);
    if (pass == drawPass::baseSprites && !caption.empty()) drawCaptionTab(x, top, width);
    if (pass == drawPass::sprites && showHeaderField && !framed) {
        // A disabled field and an enabled field are drawn from different pairs of cells.
        if (disabled)
            drawFieldBody(x, top, width, 134, 135);
        else
            drawFieldBody(x, top, width, 132, 133);
    }
    // The list's background is drawn at listDepth. The current colour is saved so the list colour
    // does not leak into later drawing. The height is negative, so the quad runs downwards: 5
    // shown rows of 20 give 101 pixels.
    if (pass == drawPass::colourFill && open) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, listDepth - boxDepth);
        glPushAttrib(GL_CURRENT_BIT);
        glColor4f(listColour[0] / 255.0f, listColour[1] / 255.0f, listColour[2] / 255.0f, 1.0f);
        drawQuad(float(x), float(top + listShift - h - listGap), float(width + 1), -float(shownCount() * h + 1), true);
        glPopAttrib();
        glPopMatrix();
    }
    // Custom colours take precedence over overlay text; only one pass draws the texts.
    const int textPass = customColours ? drawPass::colourText : overlayText ? drawPass::titles : drawPass::text;
    if (pass == textPass) drawTexts(pass, top);
    glPopMatrix();
}

// The pass is not used; the caller has already chosen the pass.
void comboBox::drawTexts(int, int top)
{
    glPushAttrib(GL_CURRENT_BIT);
    // Without custom colours, texts take whatever colour the pass has set.
    if (customColours) glColor4f(textColour[0] / 255.0f, textColour[1] / 255.0f, textColour[2] / 255.0f, 1.0f);
    if (!caption.empty()) drawText(caption.c_str(), x + 8, top + 6, font);
    // A fixed title replaces the selected item's text; both are drawn 14 pixels below the box's
    // top.
    if (hasFixedTitle)
        drawText(fixedTitle.c_str(), x + indent(), top - 14, font);
    else if (showSelected && !items.empty())
        drawText(items[size_t(selected)].c_str(), x + indent(), top - 14, font);
    if (open) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, listDepth - boxDepth);
        const int first = getFirstShownItem();
        const int n = shownCount();
        for (int k = 1; k <= n; ++k) {
            const char* text = items[size_t(first + k - 1)].c_str();
            // Integer division applies here. With height 21 and gap 2, 2 * 21 / 3 is 14, so row
            // 1's baseline is top - 37 when there is no shift.
            const int baseline = top + listShift - 2 * height / 3 - height * k - listGap;
            if (rightAligned)
                drawTextRight(text, x + width - indent(), baseline, font);
            else
                drawText(text, x + indent(), baseline, font);
        }
        glPopMatrix();
    }
    glPopAttrib();
}

// ---- Presses -------------------------------------------------------------------------------

int comboBox::press(int px, int py)
{
    // Focus is dropped even on a press that a disabled box ignores.
    focused = false;  // the mouse takes over from the keyboard
    if (disabled) return -1;
    // Presses use the window height stored by the editor, not one passed in.
    const int H = windowHeight;
    const int top = H - y;
    // A press taken by the bar is consumed, and the list stays open.
    if (open && bar && bar->press(px, py, H) != -1) return -1;
    if (open) {
        const int first = getFirstShownItem();
        const int n = shownCount();
        const int listWidth = getListWidth();
        for (int k = 1; k <= n; ++k) {
            const int rowUpper = rowTop(k);
            // The bounds are strict, so a press exactly on a row's edge or on the list's border
            // picks nothing. It then falls through to the toggle test below, which closes the
            // list.
            if (x < px && px < x + listWidth && rowUpper - height < py && py < rowUpper) {
                selected = first + k - 1;
                open = false;
                return 1;
            }
        }
    }
    bool toggle = false;
    // Only the first configured way of opening is tested, in this order. With none of them, every
    // press that misses a row closes the list.
    if (clickAnywhere)
        toggle = isPointInRect(px, py, x, top - 21, width, 22);
    else if (arrowButton)
        toggle = arrowButton->hitTest(H, px, py) == 1;
    else if (framedArrow)
        toggle = framedArrow->hitTest(H, px, py) == 1;
    else if (iconButton)
        toggle = iconButton->hitTest(H, px, py) == 1;
    else if (showHeaderField)
        toggle = isPointInRect(px, py, x + width - 21, top - 21, 20, 22);
    // Any press outside the toggle area closes an open list. Even when the press opens the list,
    // the result is -1.
    open = toggle ? !open : false;
    return -1;
}

void comboBox::release()
{
    // The bar hears the release only while the list is open.
    if (open && bar) bar->release();
}

// ---- Keys and keyboard highlight -----------------------------------------------------------

void comboBox::setFocus()
{
    // Stores the mouse position, so that mouseMove can tell real movement from a mouse standing
    // still while keys are used.
    highlight = 0;
    anchorX = mouseX;
    anchorY = mouseY;
    focused = true;
}

void comboBox::clearFocus()
{
    // The anchor is reset to -1 here, the same value it starts with.
    open = false;
    anchorX = -1;
    anchorY = -1;
    focused = false;
}

void comboBox::scrollOne(bool up)
{
    // Without a bar there is nothing to scroll, and the highlight simply stops at the list's ends.
    if (bar) bar->scrollOneRow(up, windowHeight);
}

void comboBox::clampHighlight()
{
    // The height floor of 1 keeps the row arithmetic defined for a zero height. For example, with
    // 8 shown rows of 20 the highlight is capped at 140, and a further step down scrolls one row
    // if items remain below.
    const int h = std::max(1, height);
    const int lastRow = std::max(0, shownCount() - 1);
    if (highlight < 0) {
        highlight = 0;
        if (getFirstShownItem() > 0) scrollOne(true);
    } else if (highlight > lastRow * h) {
        highlight = lastRow * h;
        if (getLastShownItem() < int(items.size()) - 1) scrollOne(false);
    }
}

void comboBox::keyPressed(const keyEvent& key)
{
    const int code = key.code;
    if (disabled) return;
    const int h = std::max(1, height);
    // The list was opened with the mouse, and a key now hands steering to the keyboard.
    if (open && !focused) {
        setFocus();
        // The keyboard starts from the row under the mouse.
        const int distance = rowTop(1) - mouseY;
        // The distance is rounded down to a whole row. For example, rowTop(1) 478, mouse at 430
        // and height 20 give 48 and then 40, the third row. A mouse outside the list yields a
        // value that clampHighlight pulls back into range.
        highlight = distance - distance % h;
        clampHighlight();
    }
    // A closed box that has no focus ignores keys.
    if (!focused) return;
    // This is captured first, so the Enter that closes the list is not followed by reopening it. A
    // key that opens the list does not also move the highlight.
    const bool wasOpen = open;
    if (wasOpen) {
        if (code == 40) {
            highlight += h;
            clampHighlight();
        } else if (code == 38) {
            highlight -= h;
            clampHighlight();
        } else if (code == 13) {
            const int item = getHighlightedItem();
            // Enter on a row outside the items leaves the selection and the list unchanged. Either
            // way, focus restarts at the first row.
            if (item >= 0 && item < int(items.size())) {
                selected = item;
                open = false;
            }
            setFocus();
        }
    }
    // Arrows and letters open a closed list; a letter then goes on to jump within the list it has
    // just opened.
    if (!wasOpen && code != 13) open = true;
    const bool letterOrDigit = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (letterOrDigit && open) {
        int target = -1;
        // Only the first matching item is used, so repeating the same letter does not cycle
        // through matches.
        for (size_t i = 0; i < items.size() && target < 0; ++i)
            if (compareCharacter(items[i].c_str(), char(code), false)) target = int(i);
        if (target < 0) return;
        // Row by row until the item is shown; a step that moves nothing ends the walk.
        for (size_t guard = 0; guard <= items.size(); ++guard) {
            const int first = getFirstShownItem();
            const int last = getLastShownItem();
            if (target >= first && target <= last) break;
            scrollOne(target < first);
            if (getFirstShownItem() == first && getLastShownItem() == last) break;
        }
        // Without a bar the first shown item is 0, so the highlight is target * h.
        highlight = (target - getFirstShownItem()) * h;
        clampHighlight();
    }
}

void comboBox::mouseMove(int px, int py)
{
    // The mouse takes back control only if it has moved since the keyboard took over and is over
    // the list.
    if (focused && open && (px != anchorX || py != anchorY) && overList(px, py)) focused = false;
    inputEditor::mouseMove(px, py);
}

bool comboBox::overList(int px, int py) const
{
    // Unlike a press, this counts the bar's strip as part of the list.
    const int upper = rowTop(1);
    const int lower = upper - shownCount() * height;
    return x < px && px < x + width && lower < py && py < upper;
}

// ---- Hover ---------------------------------------------------------------------------------

void comboBox::drawListHover(int mx, int my)
{
    // With keyboard focus only the highlighted row is filled, inset by 1 pixel. Otherwise each
    // shown row's rectangle goes to drawHoverHighlight together with the mouse position.
    if (!open) return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, listDepth);
    const int listWidth = getListWidth();
    if (focused) {
        const int k = highlight / std::max(1, height) + 1;
        const int lower = rowTop(k) - height;
        drawQuad(float(x + 1), float(lower + 1), float(listWidth - 1), float(height - 1), true);
    } else {
        const int n = shownCount();
        for (int k = 1; k <= n; ++k) drawHoverHighlight(mx, my, x, rowTop(k) - height, listWidth, height);
    }
    glPopMatrix();
}

void comboBox::updateArrowHover(int mx, int my)
{
    // These calls are made only to update each button's hover state; their results are not used.
    if (arrowButton) arrowButton->hitTest(windowHeight, mx, my);
    if (framedArrow) framedArrow->hitTest(windowHeight, mx, my);
    if (iconButton) iconButton->hitTest(windowHeight, mx, my);
}

void comboBox::drawValueHover(int mx, int my, int none)
{
    // The 18 pixels left out at the right keep the arrow out of the link area.
    if (items.empty() || getSelectedValue() == none) return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, boxDepth);
    drawHoverHighlight(mx, my, x, windowHeight - y - height, width - 18, height);
    glPopMatrix();
}

int comboBox::hitValue(int px, int py, int none) const
{
    // -99 is the miss answer, both for no usable value and for a press outside the header's text
    // area.
    if (items.empty() || getSelectedValue() == none) return -99;
    if (!isPointInRect(px, py, x, windowHeight - y - height, width - 18, height)) return -99;
    return getSelectedValue();
}
