#pragma once
// Frame drawing: the background and the fixed sequence of drawing passes.

void renderFrame();
void runDrawPass(int pass);
void runLayerPass(int pass);
// which is one of hoverPass (gfx/drawPass.h).
void runHoverPass(int which);
