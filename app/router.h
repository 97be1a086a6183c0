#pragma once
// The page router: turns a page code into the next page.
#include <cstdint>

int32_t routePage(int32_t pageCode);
// Empties the history entries after the store's history index up to its top.
void truncateHistory();
// Drops the oldest entry: every entry moves one down (its texts and action with it).
void shiftHistory();
