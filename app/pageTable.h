#pragma once
// The page table: for every page code the page it builds, the area it belongs to, the club colour
// of its frame, whether the navigation history records it, whether the own club is shown first,
// and the code it is recorded under. The router builds pages from it and the frame takes its
// colour from it.
#include <cstddef>
#include <cstdint>

#include "store/pageCodes.h"

class grafikkObj;

enum class pageArea {
    shell,       // login, home, submit and update
    search,
    club,
    news,
    player,      // player pages and player action dialogs
    league,
    friendlies,
    selection,   // team selection, tactics, substitutions, compare teams, upcoming games
    squad,       // reserves, training, youth, finances, sponsors, scouting, staff
    transfers,
    viewer,
};

using pageFactory = grafikkObj* (*)(int32_t code);

struct pageRow {
    int32_t first, last;                 // the codes the row builds
    pageFactory make;                    // null while the page is not built yet
    pageArea area;
    frameColour colour;
    bool recorded;                       // kept in the navigation history
    bool ownClubFirst;                   // the own club becomes the shown club before building
    int32_t canonical;                   // the code the page is known by; 0: the code itself
};

// The row of a code, or null for a code no page answers.
const pageRow* findPageRow(int32_t code);
int32_t canonicalCode(const pageRow& row, int32_t code);
// The frame colour of a code; codes of no row take the shown club's.
frameColour frameColourOf(int32_t code);

// Whether the page of a code of the row is built yet.
bool isPageBuilt(const pageRow& row, int32_t code);
// The page of a code of the row, or null while the page is not built yet.
grafikkObj* makePage(const pageRow& row, int32_t code);

// The whole table, for tests.
const pageRow* pageRows(std::size_t& count);
// For tests: the codes first to last build their pages with make (null: as the table says again).
void replacePageFactory(int32_t first, int32_t last, pageFactory make);
