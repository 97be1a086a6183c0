/*
 * Draws one flag figure in its colour with full alpha: a star as four separate triangles from
 * twelve fixed vertices copied into the shape at construction, or a disc as a triangle fan whose
 * rim comes from a cosine and sine table built on first use. draw ignores the stored position and
 * scale.
 */
#include "gfx/symbolShape.h"

#include <GL/gl.h>

#include <cmath>

const float symbolShape::discRadius = 70.0f;

namespace {

// Four triangles, drawn in this order: the arms, the top point and the two feet. The star
// spans x 0-69 and y 0-67 in shape units.
const float starVertices[12][2] = {
    {0.0f, 42.0f},  {35.0f, 16.0f}, {69.0f, 42.0f},    //
    {27.0f, 42.0f}, {43.0f, 42.0f}, {35.0f, 67.0f},    //
    {48.0f, 26.2f}, {35.0f, 16.2f}, {56.0f, 1.375f},   //
    {22.0f, 26.2f}, {14.0f, 0.0f},  {35.0f, 16.2f},
};

// Cosine and sine of every whole degree 0-359, worked out once.
struct unitCircle {
    float cosine[360];
    float sine[360];
    unitCircle()
    {
        const double toRadians = 3.14159265358979323846 / 180.0;
        for (int d = 0; d < 360; ++d) {
            cosine[d] = float(std::cos(d * toRadians));
            sine[d] = float(std::sin(d * toRadians));
        }
    }
};

// A function-local static, so the table is built on the first call and reused afterwards.
const unitCircle& circleTable()
{
    static const unitCircle table;
    return table;
}

}  // namespace

symbolShape::symbolShape(int32_t kind) : shapeKind(kind)
{
    // Only a star gets vertices; a disc keeps vertexCount 0, so its vertex getters return 0.
    if (kind == star) {
        for (int i = 0; i < 12; ++i) {
            vertices[i][0] = starVertices[i][0];
            vertices[i][1] = starVertices[i][1];
        }
        vertexCount = 12;
    }
}

void symbolShape::setColour(float red, float green, float blue)
{
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
}

void symbolShape::setPosition(int32_t px, int32_t py)
{
    x = px;
    y = py;
}

void symbolShape::draw(int) const
{
    glColor4f(colour[0], colour[1], colour[2], 1.0f);
    if (shapeKind == star) {
        // Only whole triangles are drawn: with 12 vertices, t takes 0, 3, 6 and 9.
        for (int t = 0; t + 2 < vertexCount; t += 3) {
            glBegin(GL_TRIANGLES);
            for (int v = t; v < t + 3; ++v) glVertex3fv(vertices[v]);
            glEnd();
        }
    } else if (shapeKind == disc) {
        drawDisc(discRadius);
    }
}

void symbolShape::rimPoint(int degree, float radius, float& px, float& py)
{
    // Wraps any degree into 0-359: 360 gives 0 and -90 gives 270.
    const int d = ((degree % 360) + 360) % 360;
    px = circleTable().cosine[d] * radius;
    py = circleTable().sine[d] * radius;
}

void symbolShape::drawDisc(float radius) const
{
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, 0.0f);
    // Inclusive bound: 361 rim points, the last equal to the first, closing the fan.
    for (int a = 0; a <= 360; ++a) {
        float px, py;
        rimPoint(a, radius, px, py);
        glVertex3f(px, py, 0.0f);
    }
    glEnd();
}
