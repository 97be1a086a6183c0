#pragma once
// The drawing passes of a frame. The frame routine (app/frame.cpp) runs them in the order listed
// here, each with its GL state set, and hands each to the page, its child and the menu; a widget
// draws its share of a frame only in the passes made for it. Additive is the blend (source alpha,
// one), normal (source alpha, one minus source alpha). In the quads and lines passes the frame
// has begun that primitive already, so a widget only emits vertices there.
namespace drawPass {
constexpr int darkFill = 31;       // additive quads, grey 0.1 at 0.2: the darkest panel areas
constexpr int fill = 1;            // additive quads, grey 0.2 at 0.3: panel bodies, backgrounds, button boxes
constexpr int lightFill = 32;      // additive quads, grey 0.3 at 0.4: focus marks
constexpr int ownState = 11;       // additive, colour as left: primitives the page sets up itself
constexpr int whiteShapes = 21;    // additive, white at 0.3: the page's own primitives
constexpr int band = 2;            // additive quads, white at 0.3: title bands
constexpr int lines = 3;           // additive lines, grey 0.7 at 0.1: row lines and outlines
constexpr int rowMarks = 105;      // normal: marked rows (selected, hovered, misfit)
constexpr int clubColour = 101;    // normal, the shown club's colour; not in login or viewer mode
constexpr int colourFill = 4;      // normal: fills in colours the widget sets
constexpr int flag = 53;           // normal, white: a flag's first part
constexpr int smoothFlag = 54;     // normal, polygon smoothing: a flag's second part
constexpr int menu = 30;           // additive, grey 0.2 at 0.5: the menu's panels (its layer drawing only)
constexpr int baseSprites = 109;   // textured, white: header bars, banners, tabs, disc fills
constexpr int sprites = 100;       // textured: icons, small flags, pips, strips, field bodies
constexpr int overlayLines = 106;  // normal: graph lines and cell separators over the fills
constexpr int gradients = 102;     // normal: gradient boxes, bars, the caret
constexpr int text = 5;            // text, the page colour (white)
constexpr int titles = 8;          // text, the shown club's kit colour; not in login or viewer mode
constexpr int colourText = 104;    // text in colours the widget sets
constexpr int raisedSprites = 108; // textured, white: sprites raised over the text (discs, status bars)
constexpr int raisedText = 107;    // normal: text on the raised sprites
constexpr int topSprites = 103;    // textured, white: icons over everything, scroll arrows, a dragged shirt

// The passes whose strings the fonts queue and draw together when the pass ends (the frame
// opens a text batch for them): nothing but text is drawn in them.
constexpr bool queuesText(int pass) { return pass == text || pass == titles || pass == colourText || pass == raisedText; }
}  // namespace drawPass

// The three hover passes (grafikkObj::hoverPass1 to 3): tint after the menu pass, the other two
// after the sprites.
namespace hoverPass {
constexpr int tint = 1;     // additive, colour as left
constexpr int neutral = 2;  // normal, the neutral hover colour (index 9)
constexpr int club = 3;     // normal, the shown club's hover colour
}  // namespace hoverPass
