#pragma once
// The page router: turns a page code into the next page.
#include <cstdint>

int32_t routePage(int32_t pageCode);
