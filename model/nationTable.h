#pragma once
// The game's nations 1-198 (name, three-letter code, adjective, region, small-flag sheet and cell)
// and the eight region names. Fixed in the program; all texts are constant.

#include <cstdint>

// kind 1 the name, 2 the code, any other kind the adjective; "" outside 1-198.
const char* nationText(int32_t nation, int32_t kind);
int32_t nationCount();
// "" outside 1-8.
const char* regionName(int32_t region);
// kind 1 the region (1-8), 2 the flag sheet (17-20), 3 the flag cell (0-39); 0 for any other kind
// or a nation outside 1-198 (a sheet of 0 draws no flag).
int32_t nationFlagInfo(int32_t kind, int32_t nation);
