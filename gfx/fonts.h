#pragma once
// The nine bitmap fonts: character codes 0-127 of two font files rendered once at start-up
// into one GL texture per font that holds all its glyphs; a string is drawn in one call, its
// glyph quads laid out along the baseline. Fonts are named by number 1-9; text is drawn in
// window coordinates with its baseline start at (x, y).
#include <GL/gl.h>

#include <cstddef>
#include <string>
#include <vector>

constexpr int fontCount = 9;
constexpr int fontGlyphCount = 128;

class freeTypeFont {
public:
    freeTypeFont() = default;
    ~freeTypeFont();
    freeTypeFont(const freeTypeFont&) = delete;
    freeTypeFont& operator=(const freeTypeFont&) = delete;

    // Fills the font from face 0 of the file at the pixel height; a file FreeType cannot open
    // leaves the font empty (no texture, all advances 0). Returns whether it loaded.
    bool load(const char* path, int pixelHeight);
    // Draws a zero-terminated string with its baseline start at window point (x, y) in the
    // current colour. Bytes 128-255 have no glyph and are skipped.
    void print(float x, float y, const char* text) const;
    void release();

    float advance(int code) const { return code >= 0 && code < fontGlyphCount ? advances[code] : 0.0f; }
    bool isEmpty() const { return texture == 0; }

private:
    // Where a glyph's bitmap lies: its quad in pixels from the pen point on the baseline, and
    // its corners in the font's texture (v grows downwards through the bitmap's rows).
    struct glyphQuad {
        bool drawn = false;  // false for a glyph that failed to load or has an empty bitmap
        float left = 0, bottom = 0, right = 0, top = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    void queue(float x, float y, const char* text, const GLfloat* matrix, const GLfloat* colour) const;

    GLuint texture = 0;  // 0: nothing was created
    glyphQuad quads[fontGlyphCount];
    float advances[fontGlyphCount] = {};
};

// Creates the 44 texture names and loads the nine fonts from the working folder.
void loadFonts();
// Destroys the fonts and frees the texture names (the sheets' GL textures go with the context).
void releaseFonts();

// The font with that number, or null outside 1-9.
const freeTypeFont* fontByNumber(int font);

void drawText(const char* text, int x, int y, int font);

// A pass's text in few draws: between beginTextBatch and endTextBatch the fonts queue each
// string's glyph quads with the colour and model-view matrix current when it was drawn, and
// endTextBatch draws the queue in that order, in one draw for each run of strings that share a
// font and a matrix. The frame opens a batch for each text pass (drawPass::queuesText); nothing
// may read pixels, and nothing but text may be drawn, while a batch is open. Without a batch a
// string is drawn at once.
void beginTextBatch(int pass);
void endTextBatch();
float glyphAdvance(int code, int font);
// Sum of the advances; -1 for a null text.
float measureText(const char* text, int font);
float measureNumber(int value, int font);

// The text cut to fit a room maxWidth pixels wide in the font, ending in "..." when cut; the text
// itself when it fits. A cut falls after the last whole word when that word still fills two
// thirds of the room, else inside the word, and drops the spaces and an opening bracket or
// separator it would leave before the dots. Pages cut their cell and label texts with it when
// they build or change them (never while drawing), each to the room before its neighbour.
std::string fitToWidth(const std::string& text, int font, int maxWidth);
// As fitToWidth, but the last keptEnd characters (a suffix such as " Reserves") stay whole: the
// cut falls in the text before them. Where even the suffix leaves no room, the whole is cut.
std::string fitToWidthKeepingEnd(const std::string& text, std::size_t keptEnd, int font, int maxWidth);
// Two texts that stand one after the other in one room (a record's holder and his opponent): the
// first keeps at least half of the room, the second takes what the first leaves; both cut as by
// fitToWidth.
void fitPairToWidth(std::string& first, std::string& second, int font, int maxWidth);

// For tests: a record of every string drawn while it is switched on, with the font and the
// window position of its baseline start (x from the left, y from the bottom) and the colour it
// was drawn in. Switched off it costs one test of a flag per string.
struct drawnText {
    std::string text;
    int font = 0;
    float windowX = 0.0f;
    float windowY = 0.0f;
    float colour[4] = {};
    // The box of its glyphs in window coordinates (y from the bottom); empty (right <= left) for
    // a string that draws no glyph.
    float boxLeft = 0.0f, boxBottom = 0.0f, boxRight = 0.0f, boxTop = 0.0f;
};

// For tests and the frame benchmark: with batches refused every string is drawn at once (the
// frames must look the same either way).
void allowTextBatches(bool allowed);

// For tests: while the check is on, every batch counts the samples that anything else drew while
// it was open (the queued text lands over them, out of order). take() returns how many batches
// saw some since the last call and the last pass that did.
namespace textBatchCheck {
void start();
void stop();
struct result {
    int batches = 0;
    int lastPass = 0;
};
result take();
}  // namespace textBatchCheck

namespace textRecord {
void start();  // clears the record and switches it on
void stop();
bool isOn();
const std::vector<drawnText>& entries();
// While hidden, strings are recorded (when the record is on) but not drawn: a frame of what
// lies under the texts.
void hideTexts(bool hidden);
// While set (RGBA 0-1), every string is drawn in that colour instead of its own; null: each in its
// own again. Two frames with opaque colours far apart differ just where glyphs reach the screen.
void drawTextsIn(const float* colour);
}  // namespace textRecord
