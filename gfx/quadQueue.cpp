// Sections: the queue; sprite batches; textured quads; the batch check.
// The batch check's occlusion query is GL 1.5.
#define GL_GLEXT_PROTOTYPES
#include "gfx/quadQueue.h"

#include <GL/glext.h>

#include <algorithm>

// ---- The queue ----------------------------------------------------------------------------

void quadQueue::open(GLuint texture, const GLfloat* matrix, const GLfloat* colour)
{
    // A run whose texture, colour and matrix all match the last run's just grows, so quads drawn
    // one after another under the same state end up in a single glDrawArrays call.
    if (!runs.empty()) {
        const queuedRun& last = runs.back();
        if (last.texture == texture && std::equal(colour, colour + 4, last.colour) &&
            std::equal(matrix, matrix + 16, last.matrix))
            return;
        // A last run with no vertices would draw nothing, so it is dropped before its successor is
        // pushed rather than left in the list.
        if (last.count == 0) runs.pop_back();  // opened for nothing
    }
    queuedRun run;
    run.texture = texture;
    std::copy_n(matrix, 16, run.matrix);
    std::copy_n(colour, 4, run.colour);
    // A run is a slice of the shared vertex array starting here; it stays contiguous because
    // vertex only ever appends to the last run.
    run.first = GLint(vertices.size());
    run.count = 0;
    runs.push_back(run);
}

void quadQueue::vertex(GLfloat u, GLfloat v, GLfloat x, GLfloat y)
{
    vertices.push_back({u, v, x, y});
    // Needs open to have been called since the last draw, since it counts into runs.back().
    ++runs.back().count;
}

void quadQueue::draw()
{
    if (runs.empty()) return;
    GLfloat current[4];
    // Saved because each run's glColor4fv changes the current colour; put back once every run is
    // drawn.
    glGetFloatv(GL_CURRENT_COLOR, current);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    // The array pointers are set once for the whole queue; each run then draws only its slice
    // through first and count.
    const queuedVertex& first = vertices.front();
    glTexCoordPointer(2, GL_FLOAT, sizeof(queuedVertex), &first.u);
    glVertexPointer(2, GL_FLOAT, sizeof(queuedVertex), &first.x);
    const queuedRun* previous = nullptr;
    for (const queuedRun& run : runs) {
        // Each piece of state is set only where it differs from the previous run's, since
        // neighbouring runs often share a texture or matrix.
        if (!previous || run.texture != previous->texture) glBindTexture(GL_TEXTURE_2D, run.texture);
        if (!previous || !std::equal(run.matrix, run.matrix + 16, previous->matrix)) glLoadMatrixf(run.matrix);
        if (!previous || !std::equal(run.colour, run.colour + 4, previous->colour)) glColor4fv(run.colour);
        glDrawArrays(GL_QUADS, run.first, run.count);
        previous = &run;
    }
    glPopMatrix();
    glPopClientAttrib();
    glColor4fv(current);
    vertices.clear();
    runs.clear();
}

// ---- Sprite batches -----------------------------------------------------------------------

namespace {

bool allowed = true;
bool spriteBatching = false;
quadQueue queuedSprites;
// Between beginTexturedQuads and endTexturedQuads: whether the quads go to the queue or began
// a GL_QUADS primitive.
bool quadsQueued = false;

}  // namespace

void allowBatches(bool on) { allowed = on; }

bool batchesAllowed() { return allowed; }

void beginSpriteBatch(int pass)
{
    if (!allowed) return;
    spriteBatching = true;
    batchCheck::batchOpened(pass);
}

void endSpriteBatch()
{
    if (!spriteBatching) return;
    spriteBatching = false;
    batchCheck::batchClosed();
    queuedSprites.draw();
}

bool spriteBatchOpen() { return spriteBatching; }

// Only a guard made while a batch is open pauses it; a nested guard sees spriteBatching already
// false and leaves it alone, so only the outermost one resumes queueing.
spritesDrawnAtOnce::spritesDrawnAtOnce() : paused(spriteBatching)
{
    if (!paused) return;
    batchCheck::batchPaused();
    queuedSprites.draw();
    spriteBatching = false;
}

spritesDrawnAtOnce::~spritesDrawnAtOnce()
{
    if (!paused) return;
    spriteBatching = true;
    batchCheck::batchResumed();
}

// ---- Textured quads -----------------------------------------------------------------------

void beginTexturedQuads(GLuint texture)
{
    // The choice is fixed at begin so that addTexturedQuad and endTexturedQuads follow the same
    // path even if the batch state changes in between.
    quadsQueued = spriteBatching;
    if (quadsQueued) {
        GLfloat matrix[16], colour[4];
        // The matrix and colour current now are copied because the queue draws later, when both
        // may have changed.
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        queuedSprites.open(texture, matrix, colour);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
}

void addTexturedQuad(float left, float top, float right, float bottom, float uLeft, float vTop, float uRight,
                     float vBottom)
{
    if (quadsQueued) {
        queuedSprites.vertex(uLeft, vTop, left, top);
        queuedSprites.vertex(uRight, vTop, right, top);
        queuedSprites.vertex(uRight, vBottom, right, bottom);
        queuedSprites.vertex(uLeft, vBottom, left, bottom);
        return;
    }
    glTexCoord2f(uLeft, vTop);
    glVertex2f(left, top);
    glTexCoord2f(uRight, vTop);
    glVertex2f(right, top);
    glTexCoord2f(uRight, vBottom);
    glVertex2f(right, bottom);
    glTexCoord2f(uLeft, vBottom);
    glVertex2f(left, bottom);
}

void endTexturedQuads()
{
    // Queued quads never started a glBegin, so only the drawn-at-once path ends one.
    if (!quadsQueued) glEnd();
    quadsQueued = false;
}

// ---- The batch check ----------------------------------------------------------------------

namespace batchCheck {

namespace {

bool checking = false;
bool counting = false;  // the query runs
bool sawSamples = false;
GLuint query = 0;
int openPass = 0;
result totals;

void startCounting()
{
    // The query is made on first use and reused for every batch; after releaseQuery the next use
    // makes a new one.
    if (query == 0) glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    counting = true;
}

void stopCounting()
{
    if (!counting) return;
    counting = false;
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    // GL_QUERY_RESULT waits until the count is available, so every stop waits for the GPU.
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    // The flag is only ever raised here, so samples from any stretch between pauses mark the whole
    // batch.
    if (samples != 0) sawSamples = true;
}

}  // namespace

void start()
{
    checking = true;
    totals = result();
}

void stop() { checking = false; }

result take()
{
    const result out = totals;
    totals = result();
    return out;
}

void releaseQuery()
{
    if (query != 0) glDeleteQueries(1, &query);
    query = 0;
    counting = false;
}

void batchOpened(int pass)
{
    if (!checking) return;
    openPass = pass;
    // Cleared for each batch so that samples seen in an earlier batch do not count for this one.
    sawSamples = false;
    startCounting();
}

void batchPaused() { stopCounting(); }

void batchResumed()
{
    if (checking) startCounting();
}

void batchClosed()
{
    stopCounting();
    // A batch in which nothing else drew leaves the totals unchanged; take() reports only batches
    // that saw samples.
    if (!sawSamples) return;
    sawSamples = false;
    ++totals.batches;
    totals.lastPass = openPass;
}

}  // namespace batchCheck
