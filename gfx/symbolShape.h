#pragma once
// A small filled figure that a national flag places on its field: a five-pointed star or a
// disc, in one colour. The shape keeps its own vertices, position and scale; the flag
// translates and scales the model-view matrix before asking it to draw itself.
#include <cstdint>

class symbolShape {
public:
    enum kind : int32_t { star = 2, disc = 5 };
    static constexpr int maxVertices = 16;
    static const float discRadius;

    explicit symbolShape(int32_t kind);

    void setColour(float red, float green, float blue);
    void setPosition(int32_t x, int32_t y);
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    void setScale(float s) { scale = s; }
    float getScale() const { return scale; }
    int32_t getKind() const { return shapeKind; }
    int getVertexCount() const { return vertexCount; }
    // The i-th vertex's x and y in shape units (y upwards); 0 outside the list.
    float getVertexX(int i) const { return i >= 0 && i < vertexCount ? vertices[i][0] : 0.0f; }
    float getVertexY(int i) const { return i >= 0 && i < vertexCount ? vertices[i][1] : 0.0f; }

    // Draws in the current model-view matrix; the pass code changes nothing.
    void draw(int pass) const;
    // One filled circle around the origin: a fan of the centre and 361 rim points, one a degree.
    void drawDisc(float radius) const;
    // The rim point at a whole degree 0-360 of a circle of that radius; the point at 360 is
    // exactly the one at 0, so the fan closes without a gap.
    static void rimPoint(int degree, float radius, float& px, float& py);

private:
    int32_t shapeKind;
    float vertices[maxVertices][3] = {};
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    int32_t x = 0;
    int32_t y = 0;
    int vertexCount = 0;
};
