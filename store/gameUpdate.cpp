/*
 * Prepares the game folder for the second phase of the data update: it inflates the packed parts,
 * carries the client's own flags across a download of the game-info file, recognises that file's
 * name, and builds the list of files to request. buildPhaseTwoRequest inflates the parts first,
 * then reads the game info, the competition list and the own club's record, and derives the match
 * and opponent names from the season's fixtures. Every failure returns the error text with an
 * empty name list.
 */
#include "store/gameUpdate.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/inflateFile.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/recordReader.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "store/minne.h"

std::string inflatePart(const std::string& folder, int32_t kind)
{
    gameInfo info;
    info.setFolder(folder, true);
    // The inflate state is cleared before use and freed by the unique_ptr on every return.
    std::unique_ptr<inflateState> state(new inflateState);
    clearInflateFileState(state.get());
    const int32_t result = inflateFile(state.get(), info.getPackedFilePath(kind), info.getPlainFilePath(kind));
    if (result == inflateOk) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "Error decompress %d (error:%d)", kind, result);
    return text;
}

bool readClientFlags(const std::string& folder, gameInfo::clientFlags& out)
{
    gameInfo info;
    info.setFolder(folder, false);
    if (!info.load()) return false;
    out = info.getClientFlags();
    return true;
}

bool keepClientFlags(const std::string& folder, const gameInfo::clientFlags& kept)
{
    gameInfo info;
    info.setFolder(folder, false);
    // A file that cannot be read is the second phase's to report.
    if (!info.load()) return true;
    // When takeClientFlags reports that nothing was taken back, the file is not rewritten and the
    // call succeeds; otherwise the result is the save's.
    return !info.takeClientFlags(kept) || info.save();
}

bool isGameInfoFileName(const std::string& name)
{
    // Only name is upper-cased, so a match of any letter case depends on the folderless game-info
    // path being upper case itself; a length difference ends the test early.
    const std::string own = gameInfo().getInfoFilePath();
    if (name.size() != own.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != own[i]) return false;
    return true;
}

namespace {

// Formats one integer into the form; the result is cut at 63 characters.
std::string numbered(const char* form, int32_t n)
{
    char name[64];
    std::snprintf(name, sizeof name, form, n);
    return name;
}

}  // namespace

phaseTwoRequest buildPhaseTwoRequest(const std::string& folder, int32_t clubId)
{
    phaseTwoRequest out;
    // The parts are inflated in order, and the first failure stops the request with its error text
    // before any name is listed.
    for (int32_t kind = 1; kind <= minne::inflatedParts; ++kind) {
        out.error = inflatePart(folder, kind);
        if (!out.error.empty()) return out;
    }
    gameInfo info;
    info.setFolder(folder, true);
    if (!info.load()) {
        out.error = "Could not read QVGI (1227018)";
        return out;
    }
    // "MF1.RFC" always comes first, ahead of the competitions' own files.
    out.names.push_back(numbered("MF%d.RFC", 1));
    turnering* tournaments = readTournamentList(info.getLeagueFilePath());
    if (!tournaments) {
        out.error = "Could not read LQVF (1227018b)";
        out.names.clear();
        return out;
    }
    for (const turnering* t = tournaments; t; t = t->next)
        if (t->hasDetails()) out.names.push_back(numbered("MF%d.RFC", t->getId()));
    recordReader clubsFile;
    lag* club = nullptr;
    // The club file must open before its record is looked up; either failure frees the competition
    // list and empties the names.
    if (!clubsFile.open(info.getClubFilePath())) {
        out.error = "Could not read TQVF (1427018)";
    } else if (!(club = readClubRecord(info.getClubFilePath(), clubId))) {
        out.error = "Error reading TQVF (1527018)";
    }
    if (!out.error.empty()) {
        freeTournamentList(tournaments);
        out.names.clear();
        return out;
    }
    {
        // The block ends the season's lifetime before the club and the competition list it was
        // given are freed.
        termListe season(&info, club, nullptr, tournaments, true, false);
        const int32_t week = info.getWeek();
        // Week 0 asks for no match or opponent files. In week 7, for example, the matches of week
        // 6 and the opponents of week 7 are listed.
        if (week > 0) {
            for (const fixtures* f = season.getFirst(); f; f = f->next)
                if (f->getWeek() + 1 == week)
                    out.names.push_back(numbered(f->isFriendly() ? "rfc.MFM%d.RFC" : "rfc.MM%d.RFC", f->getMatchNumber()));
            for (const fixtures* f = season.getFirst(); f; f = f->next)
                if (f->getWeek() == week) out.names.push_back(numbered("rfc.ITS%d.RFC", f->getOpponentId(clubId)));
        }
    }
    out.names.push_back(numbered("rfc.DR%d.RFC", clubId));
    out.names.push_back(numbered("rfc.DLRM%d.RFC", clubId));
    out.names.push_back(numbered("rfc.DRL%d.RFC", club->getLeagueId()));
    out.names.push_back("rfc.RSQVF.RFC");
    out.names.push_back("rfc.RMRF.ZM");
    // The club and the competition list are freed only after their last use, the league id.
    delete club;
    freeTournamentList(tournaments);
    return out;
}
