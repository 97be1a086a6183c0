// Sections: font table; loading a font; drawing; measuring; test record of drawn text.
#include "gfx/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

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
std::vector<drawnText> record;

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
    for (auto& font : fontTable) font.reset();
    deleteTextureNames();
}

// ---- Loading a font -----------------------------------------------------------------------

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
    bool loaded = false;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelHeight)) == 0) {
        listBase = glGenLists(fontGlyphCount);
        if (listBase != 0) {
            textureNames.assign(fontGlyphCount, 0);
            glGenTextures(fontGlyphCount, textureNames.data());
            for (int code = 0; code < fontGlyphCount; ++code) makeGlyphList(face, code);
            loaded = true;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return loaded;
}

void freeTypeFont::makeGlyphList(void* openFace, int code)
{
    FT_Face face = static_cast<FT_Face>(openFace);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(code)), FT_LOAD_DEFAULT) != 0) return;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return;
    }
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    const int left = reinterpret_cast<FT_BitmapGlyph>(glyph)->left;
    const int top = reinterpret_cast<FT_BitmapGlyph>(glyph)->top;
    const int width = int(bitmap.width);
    const int rows = int(bitmap.rows);
    const int width2 = powerOfTwoAtLeast(width);
    const int height2 = powerOfTwoAtLeast(rows);

    // Luminance 255 everywhere; the glyph's grey levels become the alpha. Rows are read with the
    // bitmap's own pitch, which may be wider than its width (and is negative for bottom-up rows).
    std::vector<unsigned char> expanded(size_t(width2) * height2 * 2, 0);
    for (size_t i = 0; i < expanded.size(); i += 2) expanded[i] = 255;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer) {
        const int pitch = bitmap.pitch;
        for (int y = 0; y < rows; ++y) {
            const unsigned char* row =
                pitch >= 0 ? bitmap.buffer + size_t(y) * pitch : bitmap.buffer + size_t(rows - 1 - y) * size_t(-pitch);
            for (int x = 0; x < width; ++x) expanded[(size_t(y) * width2 + x) * 2 + 1] = row[x];
        }
    }

    glBindTexture(GL_TEXTURE_2D, textureNames[code]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width2, height2, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 expanded.data());

    const float advance = float(face->glyph->advance.x >> 6);
    const float u = float(width) / float(width2);
    const float v = float(rows) / float(height2);
    glNewList(listBase + GLuint(code), GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, textureNames[code]);
    glPushMatrix();
    // The bitmap sits at its own offset from the pen: left of it for overhanging letters, right
    // of it by the letter's side bearing.
    glTranslatef(float(left), float(top - rows), 0.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, float(rows));
    glTexCoord2f(0.0f, v);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(u, v);
    glVertex2f(float(width), 0.0f);
    glTexCoord2f(u, 0.0f);
    glVertex2f(float(width), float(rows));
    glEnd();
    glPopMatrix();
    glTranslatef(advance, 0.0f, 0.0f);
    glEndList();

    advances[code] = advance;
    FT_Done_Glyph(glyph);
}

void freeTypeFont::release()
{
    if (listBase != 0) glDeleteLists(listBase, fontGlyphCount);
    if (!textureNames.empty()) glDeleteTextures(GLsizei(textureNames.size()), textureNames.data());
    listBase = 0;
    textureNames.clear();
    for (float& a : advances) a = 0.0f;
}

// ---- Drawing ------------------------------------------------------------------------------

void freeTypeFont::print(float x, float y, const char* text) const
{
    if (!text) return;
    if (recording) {
        drawnText entry;
        entry.text = text;
        for (int i = 1; i <= fontCount; ++i)
            if (fontTable[i - 1].get() == this) entry.font = i;
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // The projection maps model-view space one to one onto the window, origin bottom left.
        entry.windowX = m[0] * x + m[4] * y + m[12];
        entry.windowY = m[1] * x + m[5] * y + m[13];
        glGetFloatv(GL_CURRENT_COLOR, entry.colour);
        record.push_back(std::move(entry));
    }
    if (listBase == 0) return;

    glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glListBase(listBase);
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    // Only codes 0-127 have lists: a byte of 128-255 would name another font's list, so the
    // string is drawn in runs that leave those bytes out.
    const unsigned char* run = reinterpret_cast<const unsigned char*>(text);
    for (const unsigned char* p = run;; ++p) {
        if (*p == 0 || *p >= fontGlyphCount) {
            if (p > run) glCallLists(GLsizei(p - run), GL_UNSIGNED_BYTE, run);
            if (*p == 0) break;
            run = p + 1;
        }
    }
    glPopMatrix();
    glPopAttrib();
}

void drawText(const char* text, int x, int y, int font)
{
    const freeTypeFont* f = fontByNumber(font);
    if (!text || !f) return;
    f->print(float(x), float(y), text);
}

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

// ---- Test record of drawn text ------------------------------------------------------------

namespace textRecord {

void start()
{
    record.clear();
    recording = true;
}

void stop() { recording = false; }

bool isOn() { return recording; }

const std::vector<drawnText>& entries() { return record; }

}  // namespace textRecord
