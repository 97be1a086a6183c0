#include "gfx/fonts.h"

#include "gfx/textures.h"

void loadFonts() { createTextureNames(); }

void releaseFonts() { deleteTextureNames(); }
