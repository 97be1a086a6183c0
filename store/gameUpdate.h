#pragma once
// The game data update's work on the game folder: the inflation of the packed parts and the names
// the second phase asks for (the download marker is store/IDfil.h's). The exchange itself and the download in
// idle-tick slices belong to the submit and update page.
#include <cstdint>
#include <string>
#include <vector>

#include "model/gameInfo.h"
#include "store/IDfil.h"

// Inflates packed part kind (1-5) of the game in the folder into its plain file. An empty text on
// success, else "Error decompress <kind> (error:<result>)".
std::string inflatePart(const std::string& folder, int32_t kind);

// The client's own flags of the game in the folder ("QVGI.RFC"), to be kept across a download:
// none (false) when the file cannot be read.
bool readClientFlags(const std::string& folder, gameInfo::clientFlags& out);
// After a downloaded "QVGI.RFC" replaced the folder's: the flags kept from before go back into
// it when it is of the same week. False only when it could not be written.
bool keepClientFlags(const std::string& folder, const gameInfo::clientFlags& kept);
// The name a download saves the game-info file under (any letter case).
bool isGameInfoFileName(const std::string& name);

// The second phase's file request: the names in request order, or the error that stops it.
struct phaseTwoRequest {
    std::vector<std::string> names;
    std::string error;   // empty: the names are good
};
// Inflates parts 1-4, reads the game info, the competitions and the club, and lists: "MF1.RFC";
// "MF<id>.RFC" per competition with details; the club's match files of the previous week
// ("rfc.MFM<n>.RFC" for a friendly, else "rfc.MM<n>.RFC"); the opponents of the current week
// ("rfc.ITS<club>.RFC"); "rfc.DR<club>.RFC", "rfc.DLRM<club>.RFC", "rfc.DRL<league>.RFC",
// "rfc.RSQVF.RFC" and "rfc.RMRF.ZM".
phaseTwoRequest buildPhaseTwoRequest(const std::string& folder, int32_t clubId);
