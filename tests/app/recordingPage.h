/*
 * A test double that derives from a page class, overrides its drawing, hover, mouse, key, idle and
 * history hooks, and appends one recordedCall per call to a log vector the test owns. callsOf then
 * filters that log by page name and kind of call, in the order the calls came. Drawing and hover
 * calls also take a snapshot of the GL blend, texturing and current colour, except in passes where
 * the frame has a primitive open. Only mouseMove passes the call on to the base class.
 */
#pragma once
// A page for tests that records every call it receives, with the GL state of drawing calls.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "screens/shell/gfkMeny.h"
#include "ui/grafikkObj.h"
#include "gfx/drawPass.h"

struct recordedCall {
    std::string who;
    std::string what;  // "draw", "layer", "hover", "down", "up", "move", "key", "idle", "save", "restore"
    // The draw pass for "draw" and "layer", the hover pass for "hover", the key code for "key",
    // and the history mode for "save" and "restore".
    int pass = 0;  // the pass; the key code; the history mode
    int x = 0, y = 0;
    bool navigation = false;
    bool stateRead = false;  // false inside a primitive begun by the frame (no queries there)
    bool blend = false;
    GLint blendDst = 0;
    bool texturing = false;
    float colour[4] = {};
};

// Returns copies of the matching entries, in log order; an empty result means no such call was
// made.
inline std::vector<recordedCall> callsOf(const std::vector<recordedCall>& log, const std::string& who,
                                         const std::string& what)
{
    std::vector<recordedCall> out;
    for (const recordedCall& c : log)
        if (c.who == who && c.what == what) out.push_back(c);
    return out;
}

template <typename Base>
class recorder : public Base {
public:
    // The log is held by pointer and not owned, so it must outlive the recorder; downResult is
    // what every mouseDown returns, noPageChange unless given.
    recorder(std::vector<recordedCall>* log, std::string name, int downResult = noPageChange)
        : log(log), name(std::move(name)), downResult(downResult)
    {
    }

    void draw(int pass) override { recordDrawing("draw", pass); }
    void drawAtHeight(int pass, int, int) override { recordDrawing("layer", pass); }
    // The three hover passes are told apart by the hoverPass value stored in pass.
    void hoverPass1(int x, int y) override { recordHover(hoverPass::tint, x, y); }
    void hoverPass2(int x, int y) override { recordHover(hoverPass::neutral, x, y); }
    void hoverPass3(int x, int y) override { recordHover(hoverPass::club, x, y); }
    int mouseDown(int x, int y) override
    {
        add("down", 0, x, y);
        return downResult;
    }
    void mouseUp(int x, int y) override { add("up", 0, x, y); }
    // Moves are logged only when asked for, but Base::mouseMove always runs, so the base class
    // still tracks the pointer.
    void mouseMove(int x, int y) override
    {
        if (recordMoves) add("move", 0, x, y);
        Base::mouseMove(x, y);
    }
    int keyChar(const keyEvent& key) override
    {
        // The key code goes into pass, and the navigation flag is copied from the event.
        recordedCall c = make("key", key.code, 0, 0);
        c.navigation = key.navigation;
        log->push_back(c);
        return noPageChange;
    }
    void idleTick() override { add("idle", 0, 0, 0); }
    void saveHistory(navHistory*, int mode) override { add("save", mode, 0, 0); }
    void restoreHistory(navHistory*, int mode) override { add("restore", mode, 0, 0); }

    // Passes in which the frame has begun a primitive (GL state cannot be read there).
    static bool insidePrimitive(const std::string& what, int pass)
    {
        (void)what;
        // The argument what is ignored; only the pass decides. Legacy GL rejects glGet and
        // glIsEnabled between glBegin and glEnd, so these passes are logged with stateRead left
        // false.
        return pass == drawPass::darkFill || pass == drawPass::fill || pass == drawPass::lightFill ||
               pass == drawPass::band || pass == drawPass::lines;
    }

    // Off by default, because a moving pointer would flood the log.
    bool recordMoves = false;
    // When false, readState returns at once and stateRead stays false for every call.
    bool recordState = true;

private:
    recordedCall make(const char* what, int pass, int x, int y) const
    {
        recordedCall c;
        c.who = name;
        c.what = what;
        c.pass = pass;
        c.x = x;
        c.y = y;
        return c;
    }
    void add(const char* what, int pass, int x, int y) { log->push_back(make(what, pass, x, y)); }
    void recordHover(int which, int x, int y)
    {
        recordedCall c = make("hover", which, x, y);
        readState(c);
        log->push_back(c);
    }
    void recordDrawing(const char* what, int pass)
    {
        recordedCall c = make(what, pass, 0, 0);
        if (!insidePrimitive(what, pass)) readState(c);
        log->push_back(c);
    }
    void readState(recordedCall& c) const
    {
        if (!recordState) return;
        c.stateRead = true;
        // The snapshot is taken as the page sees it on entry, before the recorder draws anything.
        c.blend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_DST, &c.blendDst);
        c.texturing = glIsEnabled(GL_TEXTURE_2D);
        glGetFloatv(GL_CURRENT_COLOR, c.colour);
    }

    // Not owned, and shared with the test and with other recorders writing to the same log.
    std::vector<recordedCall>* log;
    std::string name;
    int downResult;
};

using recordingPage = recorder<grafikkObj>;
using recordingMenu = recorder<gfkMeny>;
