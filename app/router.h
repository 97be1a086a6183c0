#pragma once
// The page router: turns a page code into the next page.
#include <cstdint>
#include <string>

int32_t routePage(int32_t pageCode);
// Empties the history entries after the store's history index up to its top.
void truncateHistory();
// Drops the oldest entry: every entry moves one down (its texts and action with it).
void shiftHistory();
// The checks after login: the game-info file, the main game files and the program's version.
// On failure a login page saying why is current.
bool checkGameFiles(const std::string& folder);
// Whether the game's data must be downloaded again before it can be played.
bool needsDataUpdate(const std::string& folder);
