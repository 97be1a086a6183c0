// One frame: the background tiles, then every drawing pass in its fixed order with its GL
// state, each pass handed to the current page, its child and the menu.
#include "app/frame.h"

#include <GL/gl.h>

#include "screens/shell/gfkMeny.h"
#include "ui/grafikkObj.h"
#include "app/mainLoop.h"
#include "app/pageTable.h"
#include "store/minne.h"
#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"
#include "gfx/textures.h"

namespace {

// Bit flags combined per table row and tested by runStep. A hover flag wins over everything else,
// then menuLayerOnly. Otherwise layerCall and drawCall may both be set, and the layer calls then
// run before the draw calls for the same pass.
enum callKind : unsigned {
    layerCall = 1,
    drawCall = 2,
    menuLayerOnly = 4,  // the menu's layer drawing alone (its panels)
    hoverCall = 8,      // the pass is a hover pass
};

// Chooses what applyPassColour does before a pass runs. fixed, clubColour and the two hover rules
// set the current GL colour. pageWhite and pageKit instead set the current page's own colour and
// leave GL's alone. unchanged keeps whatever colour the previous pass ended with.
enum class colourKind {
    unchanged,
    fixed,
    clubColour,    // first table, frame colour index
    hoverNeutral,  // hover table, index 9
    hoverClub,     // hover table, frame colour index
    pageWhite,     // the page's own colour set to white
    pageKit,       // the page's own colour set to the shown club's kit colour (where it reads)
};

// One row of passTable. runStep reads the fields in this order: the skip check, the matrix push,
// the z move, the blend mode, the colour, texturing, polygon smoothing, the text batch and
// glBegin. It then makes the calls and closes everything again in reverse.
struct passStep {
    int pass;
    unsigned calls;
    GLenum begun;  // GL_QUADS, GL_LINES, or 0 when the callers begin their own primitives
    bool additive;
    colourKind colourRule;
    float colour[4];
    bool texturing;
    // Added to the modelview z before the pass. No row inside the push and pop pair has one, so
    // every step stays and the steps add up over the frame. Under setOrthoViewport's projection a
    // larger z is nearer, and with the LEQUAL depth test later passes draw over earlier ones.
    float zStep;
    // darkFill pushes and band pops, so whatever the first six passes do to the matrix is undone
    // before the lines pass starts.
    bool pushBefore;
    bool popAfter;
    bool loggedInOnly;  // skipped in login and viewer mode
    bool smoothPolygons;
};

// GL_POINTS is also 0, so a row cannot ask runStep to begin points through this field.
constexpr GLenum noBegin = 0;
constexpr colourKind keep = colourKind::unchanged;

// clang-format off
const passStep passTable[] = {
    {drawPass::darkFill,      layerCall | drawCall, GL_QUADS, true,  colourKind::fixed, {0.1f, 0.1f, 0.1f, 0.2f}, false, 0,        true,  false, false, false},
    {drawPass::fill,          layerCall | drawCall, GL_QUADS, true,  colourKind::fixed, {0.2f, 0.2f, 0.2f, 0.3f}, false, 0,        false, false, false, false},
    {drawPass::lightFill,     layerCall | drawCall, GL_QUADS, true,  colourKind::fixed, {0.3f, 0.3f, 0.3f, 0.4f}, false, 0,        false, false, false, false},
    {drawPass::ownState,      layerCall,            noBegin,  true,  keep,              {},                       false, 0,        false, false, false, false},
    {drawPass::whiteShapes,   layerCall,            noBegin,  true,  colourKind::fixed, {1, 1, 1, 0.3f},          false, 0,        false, false, false, false},
    {drawPass::band,          layerCall | drawCall, GL_QUADS, true,  keep,              {},                       false, 0,        false, true,  false, false},
    {drawPass::lines,         layerCall | drawCall, GL_LINES, true,  colourKind::fixed, {0.7f, 0.7f, 0.7f, 0.1f}, false, 0.00001f, false, false, false, false},
    {drawPass::rowMarks,      drawCall,             noBegin,  false, keep,              {},                       false, 0,        false, false, false, false},
    {drawPass::clubColour,    drawCall,             noBegin,  false, colourKind::clubColour, {},                  false, 0.001f,   false, false, true,  false},
    {drawPass::colourFill,    layerCall | drawCall, noBegin,  false, keep,              {},                       false, 0,        false, false, false, false},
    {drawPass::flag,          layerCall,            noBegin,  false, colourKind::fixed, {1, 1, 1, 1},             false, 0.001f,   false, false, false, false},
    {drawPass::smoothFlag,    layerCall,            noBegin,  false, keep,              {},                       false, 0,        false, false, false, true},
    {drawPass::menu,          menuLayerOnly,        noBegin,  true,  colourKind::fixed, {0.2f, 0.2f, 0.2f, 0.5f}, false, 0.001f,   false, false, true,  false},
    {hoverPass::tint,         hoverCall,            noBegin,  true,  keep,              {},                       false, 0,        false, false, false, false},
    {drawPass::baseSprites,   layerCall | drawCall, noBegin,  false, colourKind::fixed, {1, 1, 1, 1},             true,  0.001f,   false, false, false, false},
    {drawPass::sprites,       layerCall | drawCall, noBegin,  false, keep,              {},                       true,  0.0005f,  false, false, false, false},
    {hoverPass::neutral,      hoverCall,            noBegin,  false, colourKind::hoverNeutral, {},                false, 0.001f,   false, false, false, false},
    {hoverPass::club,         hoverCall,            noBegin,  false, colourKind::hoverClub, {},                   false, 0,        false, false, false, false},
    {drawPass::overlayLines,  drawCall,             noBegin,  false, keep,              {},                       false, 0.001f,   false, false, false, false},
    {drawPass::gradients,     layerCall | drawCall, noBegin,  false, keep,              {},                       false, 0.001f,   false, false, false, false},
    {drawPass::text,          layerCall | drawCall, noBegin,  false, colourKind::pageWhite, {},                   false, 0.001f,   false, false, false, false},
    {drawPass::titles,        layerCall | drawCall, noBegin,  false, colourKind::pageKit, {},                     false, 0,        false, false, true,  false},
    {drawPass::colourText,    drawCall,             noBegin,  false, keep,              {},                       false, 0,        false, false, false, false},
    {drawPass::raisedSprites, drawCall,             noBegin,  false, colourKind::fixed, {1, 1, 1, 1},             true,  0.001f,   false, false, false, false},
    {drawPass::raisedText,    drawCall,             noBegin,  false, keep,              {},                       false, 0.001f,   false, false, false, false},
    {drawPass::topSprites,    layerCall | drawCall, noBegin,  false, colourKind::fixed, {1, 1, 1, 1},             true,  0.001f,   false, false, false, false},
};
// clang-format on

bool neutralMode() { return appState.loginMode || appState.viewerMode; }

// Null in login and viewer mode and also when no menu exists, so the menu then joins no pass.
grafikkObj* menuForPasses() { return neutralMode() ? nullptr : appState.menu; }

// Calls go to the page, then its child, then the menu. The child is reached only through a page,
// while the menu is called even when there is no page.
template <typename Call>
void forEachTarget(Call call)
{
    grafikkObj* page = appState.page;
    if (page) {
        call(page);
        if (page->getChild()) call(page->getChild());
    }
    if (grafikkObj* menu = menuForPasses()) call(menu);
}

// The table is asked for components 1, 2 and 3 of an entry, each read on a 0 to 255 scale, and
// alpha is always 1. For example, entries 255, 128 and 0 give 1.0, about 0.502 and 0.0.
void setTableColour(int (*table)(int, int), int index)
{
    glColor4f(table(index, 1) / 255.0f, table(index, 2) / 255.0f, table(index, 3) / 255.0f, 1.0f);
}

// The titles stand on the header bar the page drew (or, without one, on the frame's club colour):
// the shown club's kit colour where it reads there, else white or black. A bar darkens towards its
// bottom, so the colour must read on its shades where texts stand. Decided again only when the kit,
// the colour or the background changes.
rgbColour titleColour(const minne& store, int colourIndex, bool onBar)
{
    // Kept across frames. kit starts at -1, which rounding a component between 0 and 1 never
    // gives, so the first call always decides.
    static rgbColour kit{-1, -1, -1}, decided;
    static int decidedIndex = -1;
    static bool decidedOnBar = false;
    float shown[3];
    store.getShownKitColour(shown);
    // Rounded to whole 0 to 255 steps, so only a visible change makes the colour be decided again.
    // A component of 0.5 becomes 128 (127.5 plus 0.5).
    const rgbColour now{int(shown[0] * 255.0f + 0.5f), int(shown[1] * 255.0f + 0.5f), int(shown[2] * 255.0f + 0.5f)};
    if (now != kit || colourIndex != decidedIndex || onBar != decidedOnBar) {
        kit = now;
        decidedIndex = colourIndex;
        decidedOnBar = onBar;
        // On a bar, the bar's own text colour rule gets the kit and the index. Otherwise the kit
        // is checked against the colour drawnClubColour gives for the index.
        decided = onBar ? headerBarTextColour(kit, colourIndex) : readableTextColour(kit, drawnClubColour(colourIndex));
    }
    return decided;
}

// Runs after the blend mode is set and before glBegin. A fixed colour therefore holds for the
// primitive the step opens and for callees that set no colour of their own.
void applyPassColour(const passStep& step, int colourIndex)
{
    switch (step.colourRule) {
    case colourKind::unchanged:
        break;
    case colourKind::fixed:
        glColor4fv(step.colour);
        break;
    case colourKind::clubColour:
        setTableColour(getClubColour, colourIndex);
        break;
    case colourKind::hoverNeutral:
        setTableColour(getHoverColour, 9);
        break;
    case colourKind::hoverClub:
        setTableColour(getHoverColour, colourIndex);
        break;
    case colourKind::pageWhite:
        // Only the page is coloured; its child and the menu keep their colours.
        if (appState.page) appState.page->setColour(1.0f, 1.0f, 1.0f);
        break;
    case colourKind::pageKit:
        // Without a page or a store, the titles keep the colour the page already had.
        if (appState.page && appState.store) {
            int bandIndex = colourIndex;
            const bool onBar = titleBand::drawn(bandIndex);
            const rgbColour c = titleColour(*appState.store, bandIndex, onBar);
            appState.page->setColour(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        }
        break;
    }
}

// Lays twelve 256 pixel tiles in 3 rows of 4, numbered 1 to 12 row by row to match the twelve
// background textures initApplication loads. y starts at windowHeight and steps down 256 per row.
// Row 1, column 2 is therefore tile 7 at x 512, y windowHeight less 256. The grid spans 1024 by
// 768 pixels.
void drawBackground()
{
    // Puts the tiles just behind the passes. renderFrame's +0.001 afterwards returns z to where
    // drawFrame left it.
    glTranslatef(0.0f, 0.0f, -0.001f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            drawSprite(4 * row + column + 1, 0, float(256 * column), float(appState.windowHeight - 256 * row), 256.0f,
                       true, false, false, backgroundTileSize, backgroundTexture);
    glDisable(GL_TEXTURE_2D);
}

// Opens state in one order and closes it in reverse: glEnd, then the end of the text batch, then
// smoothing off, then the pop. A loggedInOnly row returns before changing any state, so its z step
// is skipped too. In login or viewer mode the clubColour and menu rows therefore add 0.002 less to
// the frame's z.
void runStep(const passStep& step, int colourIndex)
{
    if (step.loggedInOnly && neutralMode()) return;
    if (step.pushBefore) glPushMatrix();
    if (step.zStep != 0.0f) glTranslatef(0.0f, 0.0f, step.zStep);
    // Additive rows add the source, scaled by its alpha, to what is already drawn; the other rows
    // use ordinary alpha blending. renderFrame enables blending around the whole table.
    glBlendFunc(GL_SRC_ALPHA, step.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    applyPassColour(step, colourIndex);
    // Set explicitly for each step, so one pass's texturing never carries into the next.
    if (step.texturing)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
    if (step.smoothPolygons) glEnable(GL_POLYGON_SMOOTH);
    // Hover steps never open a text batch. For every other step, drawPass::queuesText decides from
    // the pass number.
    const bool textBatch = !(step.calls & hoverCall) && drawPass::queuesText(step.pass);
    if (textBatch) beginTextBatch(step.pass);
    // The primitive stays open across every target's calls. Callees of a GL_QUADS or GL_LINES row
    // must therefore only emit vertices, because glBegin cannot be nested and most GL state calls
    // are invalid between glBegin and glEnd.
    if (step.begun != noBegin) glBegin(step.begun);

    if (step.calls & hoverCall) {
        runHoverPass(step.pass);
    } else if (step.calls & menuLayerOnly) {
        // Only the menu is drawn, at the window height; the page and its child get no call in this
        // pass.
        if (grafikkObj* menu = menuForPasses()) menu->drawAtHeight(step.pass, appState.windowHeight, 0);
    } else {
        if (step.calls & layerCall) runLayerPass(step.pass);
        if (step.calls & drawCall) runDrawPass(step.pass);
    }

    if (step.begun != noBegin) glEnd();
    if (textBatch) endTextBatch();
    if (step.smoothPolygons) glDisable(GL_POLYGON_SMOOTH);
    // A row may pop without having pushed: band's pop pairs with darkFill's push.
    if (step.popAfter) glPopMatrix();
}

}  // namespace

void runDrawPass(int pass)
{
    forEachTarget([pass](grafikkObj* target) { target->draw(pass); });
}

// windowHeight is read once, so every target gets the same value; the last argument is always 0.
void runLayerPass(int pass)
{
    const int windowHeight = appState.windowHeight;
    forEachTarget([pass, windowHeight](grafikkObj* target) { target->drawAtHeight(pass, windowHeight, 0); });
}

// Uses the stored mouse position, which is already in page coordinates. A which value that matches
// none of the three hover passes calls nothing.
void runHoverPass(int which)
{
    const int x = appState.mouseX;
    const int y = appState.mouseY;
    forEachTarget([which, x, y](grafikkObj* target) {
        if (which == hoverPass::tint) target->hoverPass1(x, y);
        if (which == hoverPass::neutral) target->hoverPass2(x, y);
        if (which == hoverPass::club) target->hoverPass3(x, y);
    });
}

// The page is prepared before any pass: first preDraw, then its geometry as height, width and page
// left. It then gets the stored mouse position, so its hover state is current for the hover
// passes.
void renderFrame()
{
    if (grafikkObj* page = appState.page) {
        page->preDraw();
        page->setGeometry(appState.windowHeight, appState.windowWidth, appState.pageLeft);
        page->mouseMove(appState.mouseX, appState.mouseY);
    }
    // Computed once and shared by every step, or 9 when there is no store. The store is given the
    // page code's frame colour from the page table and whether the mode is neutral.
    const int colourIndex = appState.store ? appState.store->frameColourIndex(frameColourOf(appState.pageCode), neutralMode()) : 9;
    // The menu is laid out only under the same condition menuForPasses uses. The first history
    // flag is true when historyIndex is above 0, the second when it differs from historyTop. An
    // index of 0 with a top of 3 gives false, true.
    if (!neutralMode() && appState.menu) {
        gfkMeny* menu = appState.menu;
        menu->setRect(appState.menuLeft, 20, appState.menuWidth);
        menu->setScrollOffset(appState.pageLeft);
        const int index = appState.store ? appState.store->historyIndex : 0;
        const int top = appState.store ? appState.store->historyTop : 0;
        menu->setHistoryIcons(index > 0, index != top);
    }

    drawBackground();
    titleBand::forget();
    // Moves the passes right by pageLeft (135), so they draw in the page coordinates onMouseMove
    // gives the mouse. The z move cancels drawBackground's -0.001.
    glTranslatef(float(appState.pageLeft), 0.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, 0.001f);

    glEnable(GL_BLEND);
    for (const passStep& step : passTable) runStep(step, colourIndex);
    glDisable(GL_BLEND);
    // topSprites, the last row, leaves texturing on, so it is switched off here.
    glDisable(GL_TEXTURE_2D);
}
