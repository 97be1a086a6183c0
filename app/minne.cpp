/*
 * Frees the owned game info with the store and picks the frame colour index: 9 when neutral or
 * listed, the own club's at 1000, else the shown club's.
 */
#include "app/minne.h"

#include "model/gameInfo.h"

minne::minne() = default;

minne::~minne() { delete info; }

int minne::frameColourIndex(int pageCode, bool neutral) const
{
    const int c = pageCode;
    if (neutral || (c >= 17 && c <= 19) || (c >= 400 && c <= 498) || c == 700 || (c >= 800 && c <= 809) ||
        c == 855 || c == 870 || c == 950 || c == 951)
        return 9;
    if (c == 1000) return ownClubColourIndex;
    return shownClubColourIndex;
}
