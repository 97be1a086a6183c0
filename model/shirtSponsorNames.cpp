/*
 * Maps a shirt sponsor id to its display name through a fixed table of 70 names, where id n is
 * stored at index n - 1. Any id outside 1-70 gives the placeholder "-", so callers can print the
 * result directly, with no null check. The table is internal to this file; getShirtSponsorName is
 * the only way to reach it.
 */
#include "model/shirtSponsorNames.h"

namespace {

const char* const sponsorNames[70] = {
    "Atmencon Consulting", "ING Oil", "MTA Insurance", "Neas Corporation", "Telegroup Ventures",
    "Sensa Manufacturing", "Logi Design", "Lanstar Ventures", "Metaspect Systems", "Front Stream Capital",
    "Kipida Oil", "MME Consulting", "Sun Insurance", "NAA Consulting", "NOA Brokers",
    "Uni Oil", "Etherion", "Bluewater Systems", "Northern Telegroup", "Bet782",
    "EMM Sports", "NH Investments", "Rimini Sportswear", "South Star Brokers", "BetPlay24",
    "Merkur Ventures", "Polar Airways", "OLC Airways", "Hulse Shipping", "Conita Devices",
    "Biggins Construction", "Chapman Transport", "Transport First", "CXM Europe", "Gilks Shipping",
    "Iteria IT", "Atlantic Mobile", "Doyle Steel", "Technopa Software", "Zebra Airways",
    "Duggan Shipping", "Neptune Steel", "Agio Logistics", "Origo Sportswear", "Calloway Brewery",
    "Lime Express", "Atlantic Seafood", "Cylinder Consult", "WDK Media", "Neia Estates",
    "Red Elephant", "Cabriani Property", "Turos Systems", "Yellow Gorilla Design", "Ponet Hardware",
    "LPE Europe", "MTI Hotels", "Ewart Estates", "Huxford International", "Price Travel",
    "GlobeOne Networks", "Aca Petroleum", "Microagria", "Saturno Energy", "YZ Communications",
    "Jupiter TeleSystems", "LBV Motors", "Faircorp Group", "Garner Instruments", "Macrodev Technology"};

} // namespace

const char* getShirtSponsorName(int32_t id)
{
    // The range check keeps the index within the table: id 1 gives sponsorNames[0] and id 70 gives
    // sponsorNames[69]; 0, negative ids and 71 upward give "-".
    if (id < 1 || id > 70)
        return "-";
    return sponsorNames[id - 1];
}
