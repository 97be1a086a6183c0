#pragma once
// Stand-in until the FreeType fonts are built: loadFonts only creates the texture names.
void loadFonts();
void releaseFonts();
