// Sections: font table; loading a font; drawing; text batches; measuring; test record of drawn
// text.
// The batch check's occlusion query is GL 1.5.
#define GL_GLEXT_PROTOTYPES
#include "gfx/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <memory>

#include "gfx/textures.h"

// ---- Font table ---------------------------------------------------------------------------

namespace {

struct fontFile {
    const char* file;
    int pixelHeight;
};

// Font numbers 1-9.
constexpr fontFile fontFiles[fontCount] = {
    {"qvfnb.dat", 18}, {"qvfnb.dat", 12}, {"qvfnb.dat", 10}, {"qvfnb.dat", 20}, {"qvfnb.dat", 14},
    {"qvfnb.dat", 11}, {"qvfni.dat", 10}, {"qvfni.dat", 9},  {"qvfnb.dat", 11},
};

std::array<std::unique_ptr<freeTypeFont>, fontCount> fontTable;

bool recording = false;
bool textsHidden = false;
bool textsInProbeColour = false;
GLfloat probeColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
std::vector<drawnText> record;

// The open text batch: its vertices in the layout the vertex arrays read, and its runs.
struct queuedVertex {
    GLfloat u, v;
    GLfloat colour[4];
    GLfloat x, y;
};

struct queuedRun {
    GLuint texture;
    GLfloat matrix[16];
    GLint first;
    GLsizei count;
};

bool batchesAllowed = true;
bool batching = false;
// Kept between passes so that a frame's text allocates nothing once they have grown.
std::vector<queuedVertex> queuedVertices;
std::vector<queuedRun> queuedRuns;

bool checkingBatches = false;
GLuint checkQuery = 0;
int batchPass = 0;
textBatchCheck::result checkResult;

int powerOfTwoAtLeast(int n)
{
    int p = 2;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

const freeTypeFont* fontByNumber(int font)
{
    if (font < 1 || font > fontCount) return nullptr;
    return fontTable[font - 1].get();
}

void loadFonts()
{
    createTextureNames();
    for (int i = 0; i < fontCount; ++i) {
        fontTable[i] = std::make_unique<freeTypeFont>();
        // A missing file leaves the font empty; the others load as usual.
        fontTable[i]->load(fontFiles[i].file, fontFiles[i].pixelHeight);
    }
}

void releaseFonts()
{
    // The check's query goes with the context.
    if (checkQuery != 0) glDeleteQueries(1, &checkQuery);
    checkQuery = 0;
    for (auto& font : fontTable) font.reset();
    deleteTextureNames();
}

// ---- Loading a font -----------------------------------------------------------------------

namespace {

// One glyph rendered by FreeType, before it is placed in the font's texture.
struct renderedGlyph {
    bool loaded = false;
    int width = 0, rows = 0;
    int left = 0, top = 0;  // the bitmap's offset from the pen: right of it, and up from the baseline
    float advance = 0.0f;
    std::vector<unsigned char> grey;  // width x rows, first row at the top
};

renderedGlyph renderGlyph(FT_Face face, int code)
{
    renderedGlyph out;
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(code)), FT_LOAD_DEFAULT) != 0) return out;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return out;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return out;
    }
    const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.loaded = true;
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.advance = float(face->glyph->advance.x >> 6);
    out.width = int(bitmap.width);
    out.rows = int(bitmap.rows);
    out.grey.assign(size_t(out.width) * out.rows, 0);
    // Rows are read with the bitmap's own pitch, which may be wider than its width (and is
    // negative for bottom-up rows). A bitmap of another pixel mode is drawn blank.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer) {
        const int pitch = bitmap.pitch;
        for (int y = 0; y < out.rows; ++y) {
            const unsigned char* row = pitch >= 0 ? bitmap.buffer + size_t(y) * pitch
                                                  : bitmap.buffer + size_t(out.rows - 1 - y) * size_t(-pitch);
            std::copy_n(row, out.width, out.grey.begin() + size_t(y) * out.width);
        }
    }
    FT_Done_Glyph(glyph);
    return out;
}

// Every glyph keeps a transparent texel on each side, so the linear filter at a glyph's edge
// blends with nothing but transparency, as it did with one texture per glyph.
constexpr int glyphGap = 1;
constexpr int largestFontTexture = 2048;

struct textureSpot {
    int x = 0, y = 0;
};

// Lays the glyphs out in rows of the given texture width, each row as tall as its tallest
// glyph; returns the height used, or -1 when a glyph is wider than the texture.
int placeGlyphs(const std::vector<renderedGlyph>& glyphs, int textureWidth, std::vector<textureSpot>& spots)
{
    spots.assign(glyphs.size(), textureSpot());
    int x = glyphGap, y = glyphGap, rowHeight = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const renderedGlyph& g = glyphs[i];
        if (g.width == 0 || g.rows == 0) continue;
        if (g.width + 2 * glyphGap > textureWidth) return -1;
        if (x + g.width + glyphGap > textureWidth) {
            x = glyphGap;
            y += rowHeight + glyphGap;
            rowHeight = 0;
        }
        spots[i] = {x, y};
        x += g.width + glyphGap;
        rowHeight = std::max(rowHeight, g.rows);
    }
    return y + rowHeight + glyphGap;
}

}  // namespace

freeTypeFont::~freeTypeFont() { release(); }

bool freeTypeFont::load(const char* path, int pixelHeight)
{
    release();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        FT_Done_FreeType(library);
        return false;
    }
    std::vector<renderedGlyph> glyphs;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelHeight)) == 0) {
        glyphs.reserve(fontGlyphCount);
        for (int code = 0; code < fontGlyphCount; ++code) glyphs.push_back(renderGlyph(face, code));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (glyphs.empty()) return false;
    // A glyph too big for any texture comes from a damaged file: it keeps its advance and draws
    // nothing.
    for (renderedGlyph& g : glyphs)
        if (g.width + 2 * glyphGap > largestFontTexture || g.rows + 2 * glyphGap > largestFontTexture) {
            g.width = g.rows = 0;
            g.grey.clear();
        }

    // The narrowest power-of-two texture that is not taller than wide holds every glyph.
    std::vector<textureSpot> spots;
    int textureWidth = 64, usedHeight = placeGlyphs(glyphs, textureWidth, spots);
    while ((usedHeight < 0 || usedHeight > textureWidth) && textureWidth < largestFontTexture) {
        textureWidth *= 2;
        usedHeight = placeGlyphs(glyphs, textureWidth, spots);
    }
    const int textureHeight = powerOfTwoAtLeast(std::max(usedHeight, 1));
    if (usedHeight < 0 || textureHeight > largestFontTexture) return false;

    // Luminance 255 everywhere; the glyphs' grey levels become the alpha.
    std::vector<unsigned char> image(size_t(textureWidth) * textureHeight * 2, 0);
    for (size_t i = 0; i < image.size(); i += 2) image[i] = 255;
    for (int code = 0; code < fontGlyphCount; ++code) {
        const renderedGlyph& g = glyphs[code];
        advances[code] = g.loaded ? g.advance : 0.0f;
        if (g.width == 0 || g.rows == 0) continue;
        const textureSpot& at = spots[code];
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                image[(size_t(at.y + y) * textureWidth + at.x + x) * 2 + 1] = g.grey[size_t(y) * g.width + x];
        glyphQuad& q = quads[code];
        q.drawn = true;
        // The bitmap sits at its own offset from the pen: left of it for overhanging letters,
        // right of it by the letter's side bearing; its first row at the top.
        q.left = float(g.left);
        q.right = float(g.left + g.width);
        q.bottom = float(g.top - g.rows);
        q.top = float(g.top);
        q.u0 = float(at.x) / float(textureWidth);
        q.u1 = float(at.x + g.width) / float(textureWidth);
        q.v0 = float(at.y) / float(textureHeight);
        q.v1 = float(at.y + g.rows) / float(textureHeight);
    }

    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 image.data());
    return texture != 0;
}

void freeTypeFont::release()
{
    if (texture != 0) glDeleteTextures(1, &texture);
    texture = 0;
    for (glyphQuad& q : quads) q = glyphQuad();
    for (float& a : advances) a = 0.0f;
}

// ---- Drawing ------------------------------------------------------------------------------

void freeTypeFont::print(float x, float y, const char* text) const
{
    if (!text) return;
    const bool queued = batching && texture != 0;
    GLfloat matrix[16], colour[4];
    if (recording || queued) {
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        glGetFloatv(GL_CURRENT_COLOR, colour);
    }
    if (recording) {
        drawnText entry;
        entry.text = text;
        for (int i = 1; i <= fontCount; ++i)
            if (fontTable[i - 1].get() == this) entry.font = i;
        // The projection maps model-view space one to one onto the window, origin bottom left.
        entry.windowX = matrix[0] * x + matrix[4] * y + matrix[12];
        entry.windowY = matrix[1] * x + matrix[5] * y + matrix[13];
        std::copy_n(colour, 4, entry.colour);
        float left = 0, bottom = 0, right = 0, top = 0, pen = 0;
        bool any = false;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            if (*p >= fontGlyphCount) continue;
            const glyphQuad& q = quads[*p];
            if (q.drawn) {
                left = any ? std::min(left, pen + q.left) : pen + q.left;
                right = any ? std::max(right, pen + q.right) : pen + q.right;
                bottom = any ? std::min(bottom, std::min(q.bottom, q.top)) : std::min(q.bottom, q.top);
                top = any ? std::max(top, std::max(q.bottom, q.top)) : std::max(q.bottom, q.top);
                any = true;
            }
            pen += advances[*p];
        }
        if (any) {
            entry.boxLeft = entry.windowX + matrix[0] * left;
            entry.boxRight = entry.windowX + matrix[0] * right;
            entry.boxBottom = entry.windowY + matrix[5] * bottom;
            entry.boxTop = entry.windowY + matrix[5] * top;
        }
        record.push_back(std::move(entry));
    }
    if (texture == 0 || textsHidden) return;
    if (textsInProbeColour) std::copy_n(probeColour, 4, colour);
    if (queued) {
        queue(x, y, text, matrix, colour);
        return;
    }

    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (textsInProbeColour) glColor4fv(probeColour);
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    // All glyphs of the string in one draw. Only codes 0-127 have glyphs: a byte of 128-255
    // draws nothing and does not move the pen.
    glBegin(GL_QUADS);
    float pen = 0.0f;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p >= fontGlyphCount) continue;
        const glyphQuad& q = quads[*p];
        if (q.drawn) {
            glTexCoord2f(q.u0, q.v0);
            glVertex2f(pen + q.left, q.top);
            glTexCoord2f(q.u0, q.v1);
            glVertex2f(pen + q.left, q.bottom);
            glTexCoord2f(q.u1, q.v1);
            glVertex2f(pen + q.right, q.bottom);
            glTexCoord2f(q.u1, q.v0);
            glVertex2f(pen + q.right, q.top);
        }
        pen += advances[*p];
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

void freeTypeFont::queue(float x, float y, const char* text, const GLfloat* matrix, const GLfloat* colour) const
{
    // The string's point goes into the vertices, not the matrix, so that strings under one
    // matrix share a draw. Whole-pixel points and advances keep every vertex where the string's
    // own translation put it.
    bool runOpen = !queuedRuns.empty() && queuedRuns.back().texture == texture &&
                   std::equal(matrix, matrix + 16, queuedRuns.back().matrix);
    auto add = [colour](float u, float v, float vx, float vy) {
        queuedVertex out;
        out.u = u;
        out.v = v;
        std::copy_n(colour, 4, out.colour);
        out.x = vx;
        out.y = vy;
        queuedVertices.push_back(out);
    };
    float pen = 0.0f;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p >= fontGlyphCount) continue;
        const glyphQuad& q = quads[*p];
        if (q.drawn) {
            if (!runOpen) {
                queuedRun run;
                run.texture = texture;
                std::copy_n(matrix, 16, run.matrix);
                run.first = GLint(queuedVertices.size());
                run.count = 0;
                queuedRuns.push_back(run);
                runOpen = true;
            }
            add(q.u0, q.v0, x + (pen + q.left), y + q.top);
            add(q.u0, q.v1, x + (pen + q.left), y + q.bottom);
            add(q.u1, q.v1, x + (pen + q.right), y + q.bottom);
            add(q.u1, q.v0, x + (pen + q.right), y + q.top);
            queuedRuns.back().count += 4;
        }
        pen += advances[*p];
    }
}

void drawText(const char* text, int x, int y, int font)
{
    const freeTypeFont* f = fontByNumber(font);
    if (!text || !f) return;
    f->print(float(x), float(y), text);
}

// ---- Text batches -------------------------------------------------------------------------

void beginTextBatch(int pass)
{
    if (!batchesAllowed) return;
    batching = true;
    batchPass = pass;
    if (checkingBatches) {
        if (checkQuery == 0) glGenQueries(1, &checkQuery);
        glBeginQuery(GL_SAMPLES_PASSED, checkQuery);
    }
}

void endTextBatch()
{
    if (!batching) return;
    batching = false;
    if (checkingBatches) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint samples = 0;
        glGetQueryObjectuiv(checkQuery, GL_QUERY_RESULT, &samples);
        if (samples != 0) {
            ++checkResult.batches;
            checkResult.lastPass = batchPass;
        }
    }
    if (queuedRuns.empty()) return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    const queuedVertex& first = queuedVertices.front();
    glTexCoordPointer(2, GL_FLOAT, sizeof(queuedVertex), &first.u);
    glColorPointer(4, GL_FLOAT, sizeof(queuedVertex), first.colour);
    glVertexPointer(2, GL_FLOAT, sizeof(queuedVertex), &first.x);
    const queuedRun* previous = nullptr;
    for (const queuedRun& run : queuedRuns) {
        if (!previous || run.texture != previous->texture) glBindTexture(GL_TEXTURE_2D, run.texture);
        if (!previous || !std::equal(run.matrix, run.matrix + 16, previous->matrix)) glLoadMatrixf(run.matrix);
        glDrawArrays(GL_QUADS, run.first, run.count);
        previous = &run;
    }
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    queuedVertices.clear();
    queuedRuns.clear();
}

void allowTextBatches(bool allowed) { batchesAllowed = allowed; }

namespace textBatchCheck {

void start()
{
    checkingBatches = true;
    checkResult = result();
}

void stop() { checkingBatches = false; }

result take()
{
    const result out = checkResult;
    checkResult = result();
    return out;
}

}  // namespace textBatchCheck

// ---- Measuring ----------------------------------------------------------------------------

float glyphAdvance(int code, int font)
{
    const freeTypeFont* f = fontByNumber(font);
    return f ? f->advance(code) : 0.0f;
}

float measureText(const char* text, int font)
{
    if (!text) return -1.0f;
    const freeTypeFont* f = fontByNumber(font);
    if (!f) return 0.0f;
    float width = 0.0f;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) width += f->advance(*p);
    return width;
}

float measureNumber(int value, int font)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return measureText(digits, font);
}

std::string fitToWidth(const std::string& text, int font, int maxWidth)
{
    const freeTypeFont* f = fontByNumber(font);
    if (!f || measureText(text.c_str(), font) <= float(maxWidth)) return text;
    const float room = float(maxWidth) - measureText("...", font);
    if (room < 0.0f) return std::string();
    // The longest start that leaves room for the dots, and the last word end within it.
    std::size_t cut = 0, wordEnd = 0;
    float width = 0.0f, wordEndWidth = 0.0f;
    while (cut < text.size()) {
        const float next = width + f->advance(static_cast<unsigned char>(text[cut]));
        if (next > room) break;
        if (text[cut] == ' ' && cut > 0 && text[cut - 1] != ' ') {
            wordEnd = cut;
            wordEndWidth = width;
        }
        width = next;
        ++cut;
    }
    const bool insideWord = cut < text.size() && text[cut] != ' ' && cut > 0 && text[cut - 1] != ' ';
    if (insideWord && wordEnd > 0 && wordEndWidth * 3.0f >= room * 2.0f) cut = wordEnd;
    const std::string dropped = " ([{-/,:;";
    while (cut > 0 && dropped.find(text[cut - 1]) != std::string::npos) --cut;
    return text.substr(0, cut) + "...";
}

void fitPairToWidth(std::string& first, std::string& second, int font, int maxWidth)
{
    const auto width = [font](const std::string& text) { return int(std::ceil(measureText(text.c_str(), font))); };
    first = fitToWidth(first, font, std::max(maxWidth / 2, maxWidth - width(second)));
    second = fitToWidth(second, font, maxWidth - width(first));
}

std::string fitToWidthKeepingEnd(const std::string& text, std::size_t keptEnd, int font, int maxWidth)
{
    if (keptEnd == 0 || keptEnd >= text.size() || measureText(text.c_str(), font) <= float(maxWidth))
        return fitToWidth(text, font, maxWidth);
    const std::string end = text.substr(text.size() - keptEnd);
    const int room = maxWidth - int(std::ceil(measureText(end.c_str(), font)));
    const std::string start = fitToWidth(text.substr(0, text.size() - keptEnd), font, room);
    return start.empty() ? fitToWidth(text, font, maxWidth) : start + end;
}

// ---- Test record of drawn text ------------------------------------------------------------

namespace textRecord {

void start()
{
    record.clear();
    recording = true;
}

void stop() { recording = false; }

bool isOn() { return recording; }

void hideTexts(bool hidden) { textsHidden = hidden; }

void drawTextsIn(const float* colour)
{
    textsInProbeColour = colour != nullptr;
    if (colour) std::copy_n(colour, 4, probeColour);
}

const std::vector<drawnText>& entries() { return record; }

}  // namespace textRecord
