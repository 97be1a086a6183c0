// Sections: available teams - game overviews
#include "model/signUpFiles.h"

#include "model/smallRecords.h"

namespace {

// A league is at least its name length and the two int32 after the name.
const int32_t smallestLeagueBytes = 12;

// Reads records to the end of the file and hands each one to keep: rejected records are deleted at
// once and kept records appended, so file order holds. The outcome of open is left to
// readRecordsToEnd, and its report is copied out only when report is non-null.
template <class Record, class Keep>
Record* readChain(const std::string& path, loadReport* report, Keep keep)
{
    recordReader in;
    in.open(path);
    Record* head = nullptr;
    Record* tail = nullptr;
    loadReport r = readRecordsToEnd<Record>(in, [&](Record* rec) {
        if (!keep(*rec)) {
            delete rec;
            return;
        }
        appendToChain(head, tail, rec);
    });
    // report may be null, as the default arguments of the loaders allow.
    if (report)
        *report = r;
    return head;
}

} // namespace

// ---------------------------------------------------------------- available teams

bool availableTeams::read(recordReader& in)
{
    // Fields are read in file order without checks in between; a failure anywhere shows once at
    // the end through in.failed().
    name = in.longText(4);
    gameNumber = in.i32();
    clubId = in.i32();
    // The nation id takes 16 bits, and division and status one byte each.
    nationId = in.i16();
    division = in.u8();
    status = in.u8();
    further[0] = in.i32();
    further[1] = in.i32();
    return !in.failed();
}

availableTeams* loadAvailableTeams(const std::string& path, bool availableOnly, loadReport* report)
{
    return readChain<availableTeams>(path, report, [availableOnly](const availableTeams& t) {
        // With availableOnly false, every record is kept.
        return !availableOnly || t.isAvailable();
    });
}

availableTeams* loadAvailableTeamsOfCountry(const std::string& path, int32_t game, int32_t nation,
                                            bool availableOnly, loadReport* report)
{
    // The filter captures game, nation and availableOnly by value, since the lambda runs inside
    // readChain.
    return readChain<availableTeams>(path, report, [=](const availableTeams& t) {
        return t.getGameNumber() == game && t.getNationId() == nation && (!availableOnly || t.isAvailable());
    });
}

// Returning null lets the caller write head = freeAvailableTeams(head).
availableTeams* freeAvailableTeams(availableTeams* head)
{
    while (head) {
        availableTeams* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

int32_t countAvailableTeams(const availableTeams* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

int32_t countAvailableTeamsInGame(const availableTeams* head, int32_t game)
{
    int32_t n = 0;
    for (; head; head = head->next)
        n += head->getGameNumber() == game ? 1 : 0;
    return n;
}

int32_t countAvailableTeamsInCountry(const availableTeams* head, int32_t game, int32_t nation)
{
    int32_t n = 0;
    for (; head; head = head->next)
        n += head->getGameNumber() == game && head->getNationId() == nation ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- game overviews

gameOverview::~gameOverview()
{
    release();
}

void gameOverview::release()
{
    // Both lists are freed and their pointers reset, so read can release before refilling and the
    // destructor can release again without double frees.
    leagues = freeRfcListe(leagues);
    countries = freeRfcListe(countries);
}

bool gameOverview::read(recordReader& in)
{
    // Releasing first drops the leagues and countries of an earlier read of the same object.
    release();
    name = in.longText(4);
    gameNumber = in.i32();
    season = in.i32();
    week = in.i32();
    const int32_t m = in.count(4, smallestLeagueBytes);
    rfc_liste* tail = nullptr;
    for (int32_t i = 0; i < m && !in.failed(); ++i) {
        const std::string leagueName = in.longText(4);
        const int32_t nation = in.i32();
        const int32_t division = in.i32();
        // Checked before the entry is built, so a league that was cut short adds nothing; the loop
        // condition alone would notice only on the next pass.
        if (in.failed())
            break;
        rfc_liste* entry = newListEntry(nation, division, 0);
        entry->setFirstText(leagueName.c_str());
        appendToChain(leagues, tail, entry);
    }
    // On any failure both lists end empty and false is returned, so a partial game never keeps its
    // leagues.
    if (in.failed()) {
        release();
        return false;
    }
    // The country list is derived only once every league is in.
    buildCountryList();
    return true;
}

int32_t gameOverview::countCountries() const
{
    return countRfcListe(countries);
}

int32_t gameOverview::countDivisions() const
{
    return countRfcListe(leagues);
}

void gameOverview::buildCountryList()
{
    countries = freeRfcListe(countries);
    rfc_liste* tail = nullptr;
    for (const rfc_liste* league = leagues; league; league = league->next) {
        const int32_t nation = league->getNumber(1);
        rfc_liste* country = findListEntry(countries, nation, -99);
        if (country) {
            // A further league of a known nation increments its second number, while a new nation
            // starts at 1. Example: leagues of nations 5, 5, 7 give the entries 5 with 2 and 7
            // with 1.
            country->setNumber(2, country->getNumber(2) + 1);
            continue;
        }
        country = newListEntry(nation, 1, 0);
        appendToChain(countries, tail, country);
    }
}

const rfc_liste* gameOverview::findLeague(int32_t nationId, int32_t division) const
{
    for (const rfc_liste* league = leagues; league; league = league->next)
        if (league->getNumber(1) == nationId && league->getNumber(2) == division)
            return league;
    return nullptr;
}

gameOverview* loadGameOverviews(const std::string& path, loadReport* report)
{
    // Every record is kept.
    return readChain<gameOverview>(path, report, [](const gameOverview&) { return true; });
}

gameOverview* freeGameOverviewList(gameOverview* head)
{
    while (head) {
        gameOverview* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

int32_t countGameOverviews(const gameOverview* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}
