#pragma once
// Textured quads kept for a later draw, and the batches of a frame's passes built on them.
//
// A batch queues the quads a pass draws through the fonts (text passes) or the sprite functions
// (sprite passes) with the texture, colour and model-view matrix current when each was drawn,
// and draws the queue in that order when the pass ends, in one draw for each run of quads that
// share a texture, a colour and a matrix. Within a batch the queued quads land over anything else drawn in
// the pass, so nothing else may be drawn in it unless what is queued is drawn first
// (spritesDrawnAtOnce); nothing may read pixels while a batch is open.
#include <GL/gl.h>

#include <vector>

class quadQueue {
public:
    // Starts a run for the texture under the matrix in the colour unless the last run has all
    // three. A colour is the run's, not the vertices': a colour given per vertex makes the
    // software renderer interpolate it over every pixel, at more than twice the cost.
    void open(GLuint texture, const GLfloat* matrix, const GLfloat* colour);
    // A corner of a quad, in the run last opened; four make a quad.
    void vertex(GLfloat u, GLfloat v, GLfloat x, GLfloat y);
    bool empty() const { return runs.empty(); }
    // Draws the runs in the GL state current but for the texture binding and the model-view
    // matrix, which each run sets; leaves the matrix, the current colour and the client arrays
    // as they were, and empties the queue. The arrays keep their room, so a frame's quads
    // allocate nothing once they have grown.
    void draw();

private:
    struct queuedVertex {
        GLfloat u, v;
        GLfloat x, y;
    };
    struct queuedRun {
        GLuint texture;
        GLfloat matrix[16];
        GLfloat colour[4];
        GLint first;
        GLsizei count;
    };
    std::vector<queuedVertex> vertices;
    std::vector<queuedRun> runs;
};

// The text passes and the sprite passes open a batch each (drawPass::queuesText,
// drawPass::queuesSprites). The sprite functions queue while a sprite batch is open and draw at
// once otherwise.
void beginSpriteBatch(int pass);
void endSpriteBatch();
bool spriteBatchOpen();
// For code that draws something else in a sprite pass, or needs a sprite drawn in GL state it
// sets only for that sprite: while one of these lives, the sprites queued so far are drawn and
// every sprite is drawn at once; the batch goes on queueing when the last one goes.
class spritesDrawnAtOnce {
public:
    spritesDrawnAtOnce();
    ~spritesDrawnAtOnce();
    spritesDrawnAtOnce(const spritesDrawnAtOnce&) = delete;
    spritesDrawnAtOnce& operator=(const spritesDrawnAtOnce&) = delete;

private:
    bool paused;
};

// The textured quads of a picture that is not a sprite-sheet cell (kits, flags): between
// beginTexturedQuads and endTexturedQuads each addTexturedQuad is queued in an open sprite batch
// or drawn at once otherwise. Corners in the order left-top, right-top, right-bottom,
// left-bottom; texture coordinates of the left, top, right and bottom edges.
void beginTexturedQuads(GLuint texture);
void addTexturedQuad(float left, float top, float right, float bottom, float uLeft, float vTop, float uRight,
                     float vBottom);
void endTexturedQuads();

// For tests and the frame benchmark: with batches refused every string and sprite is drawn at
// once (the frames must look the same either way).
void allowBatches(bool allowed);
bool batchesAllowed();

// For tests: while the check is on, every batch counts the samples that anything else drew while
// it was open (its queued quads land over them, out of order). take() returns how many batches
// saw some since the last call and the last pass that did.
namespace batchCheck {
void start();
void stop();
struct result {
    int batches = 0;
    int lastPass = 0;
};
result take();
// Deletes the check's query, which goes with the context (the fonts release it with theirs).
void releaseQuery();
// For the batches: the check's query runs while a batch is open and stops while it draws.
void batchOpened(int pass);
void batchPaused();
void batchResumed();
void batchClosed();
}  // namespace batchCheck
