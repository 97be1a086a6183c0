#pragma once
// A club's kit as one 128 x 128 RGBA texture. The builder picks one of fifteen painted kit
// templates by the kit's pattern code, recolours the template pixels that carry one of three
// key colour families (primary reds, secondary blues, the shorts' greys) with the club's
// colours while keeping the template's shading, smooths the pixels on the borders of the
// recoloured areas and uploads the result. All the work is done in the constructor; drawing a
// kit costs one textured quad.
#include <GL/gl.h>

#include <cstdint>
#include <vector>

class drakt;

class gfkDrakt {
public:
    // One of the three colours a kit is recoloured with: the channels as stored (dark colours
    // lifted) and, per channel, whether the colour counts as dominant in it.
    struct kitColour {
        int32_t r = 0, g = 0, b = 0;
        bool dominant[3] = {false, false, false};
    };

    static constexpr int imageSize = 128;
    static constexpr int pixelCount = imageSize * imageSize;
    static constexpr int templateCount = 15;

    // Builds the texture; needs a current GL context. Callers pass layout false (the single
    // full-size texture, the only layout there is). A null kit builds the kit of an empty kit
    // record. A template file that is missing or damaged is replaced by the plain template,
    // and when that is unusable too the texture stays fully transparent.
    gfkDrakt(const drakt* kit, bool layout, bool mipmapped);
    ~gfkDrakt();
    gfkDrakt(const gfkDrakt&) = delete;
    gfkDrakt& operator=(const gfkDrakt&) = delete;

    // Draws the kit scaled about (x, y): it spans x .. x + 128 * scale and lies 20 * scale below y,
    // 128 * scale high. The current colour tints it.
    void draw(float scale, int x, int y) const;

    GLuint getTexture() const { return textureNames[0]; }
    bool isMipmapped() const { return mipmapped; }
    // The template the pattern code chose (1-15), and the one actually recoloured (0 when no
    // template file could be used).
    int32_t getTemplateNumber() const { return templateNumber; }
    int32_t getLoadedTemplate() const { return loadedTemplate; }
    const kitColour& getPrimary() const { return primary; }
    const kitColour& getSecondary() const { return secondary; }
    const kitColour& getTertiary() const { return tertiary; }

    // The template number of a pattern code, and its file name ("qvga.dat" .. "qvgo.dat").
    static int32_t templateOfPattern(int32_t pattern);
    static const char* templateFileName(int32_t templateNumber);

    // The key colour families (boxes of R, G, B ranges). The secondary test knows one outline
    // blue of the template being recoloured, which is never a key there.
    bool isSecondaryKey(int r, int g, int b) const;
    static bool isPrimaryKey(int r, int g, int b);
    static bool isTertiaryKey(int r, int g, int b);
    static bool isPrimaryBandKey(int r, int g, int b);
    static bool isSecondaryBandKey(int r, int g, int b);
    static bool isBlendRunKey(int r, int g, int b);
    static bool isReddishEdge(int r, int g, int b);
    static bool isBluishEdge(int r, int g, int b);
    // 1 when a equals b, else (c - b) / (a - b).
    static float edgeWeight(int a, int b, int c);
    static void setKitColour(kitColour& colour, int r, int g, int b);

private:
    // Blend-run state while building: watching for a run, in a run, finished.
    enum runState { watching = 1, inRun = 2, finished = 3 };

    bool loadTemplate(int32_t number, std::vector<uint8_t>& image);
    void recolourImage(const std::vector<uint8_t>& templ, std::vector<uint8_t>& image);
    void edgeStep(const std::vector<uint8_t>& templ, std::vector<uint8_t>& image, int p);
    // The recoloured R, G, B of a colour as key family A (secondary), B (tertiary) or else C
    // (primary); swap exchanges primary and secondary.
    void recolour(const uint8_t* c0, bool asA, bool asB, bool swap, uint8_t out[3]) const;
    bool isFixedColourOfTemplate(const uint8_t* c) const;

    GLuint textureNames[1] = {0};
    int32_t textureCount = 1;
    bool mipmapped;
    kitColour primary;
    kitColour secondary;
    kitColour tertiary;
    int32_t templateNumber = 1;
    int32_t loadedTemplate = 0;
    int32_t runStage = watching;
};
