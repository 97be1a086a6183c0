#pragma once
// Frame drawing: the background and the fixed sequence of drawing passes.

void renderFrame();
void runDrawPass(int pass);
void runLayerPass(int pass);
void runHoverPass(int which);
