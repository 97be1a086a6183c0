/*
 * Loads played-match records from a match file. openMatchFile or openReserveMatchFile opens the
 * file through openFile; readMatch, or findMatch looping over it, then reads one record at a time
 * into the match. Each record gets a new fixture, new facts and owned goal and line-up lists,
 * which clear frees before the next record and on destruction. The getters answer from the current
 * fixture and lists, with -1 or false when none is loaded.
 */
#include "match/match.h"

#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/qvBaseObject.h"
#include "model/smallRecords.h"

namespace {

// Lets readMatch check that the bytes left can hold every goal before any goal is allocated.
constexpr int32_t goalRecordBytes = 6;
constexpr int32_t lineUpEntryBytes = 11;

// Reads a side's count byte and its entries, appended in file order; null with a failed reader
// on damage.
rfc_lineUp* readLineUp(recordReader& in)
{
    const int32_t count = in.count(1, lineUpEntryBytes);
    qvBaseObject* head = nullptr;
    // Stops at the first failure so a damaged record stops adding entries; those already appended
    // stay in the list for clear to free.
    for (int32_t n = 0; n < count && !in.failed(); ++n) {
        auto* entry = new rfc_lineUp;
        entry->read(in);
        head = appendToList(head, entry);
    }
    return static_cast<rfc_lineUp*>(head);
}

}  // namespace

match::match() = default;

match::~match()
{
    clear();
    closeFile();
}

void match::clear()
{
    freeList(goalList);
    freeList(homeLineUp);
    freeList(awayLineUp);
    goalList = nullptr;
    homeLineUp = awayLineUp = nullptr;
    facts.reset();
    fixture.reset();
    homeExtraGoals = awayExtraGoals = 0;
}

void match::closeFile() { file.reset(); }

std::string match::matchFileName(int32_t competitionId) { return "MF" + std::to_string(competitionId) + ".RFC"; }

std::string match::reserveFileName(int32_t clubId) { return "LRM" + std::to_string(clubId) + ".RFC"; }

bool match::openFile(const std::string& name)
{
    // Reset first so that an earlier failed open does not linger after a good one.
    openFailed = false;
    file = std::make_unique<recordReader>();
    if (!game || !file->open(game->getFolder() + name)) {
        file.reset();
        openFailed = true;
    }
    return !openFailed;
}

bool openMatchFile(match& m, int32_t competitionId)
{
    // The competition then comes from the loaded match number and friendly flag; with no fixture
    // loaded the number passed is -1.
    if (competitionId == -99) competitionId = competitionOfMatch(m.getMatchNumber(), m.isFriendly);
    return m.openFile(match::matchFileName(competitionId));
}

bool openReserveMatchFile(match& m, int32_t clubId)
{
    m.isReserves = true;
    return m.openFile(match::reserveFileName(clubId));
}

bool readMatch(match& m)
{
    if (!m.file) return false;
    recordReader& in = *m.file;
    // The clean end lies between two records; anything short of a whole record is damage.
    if (in.atEnd() || in.failed()) return false;
    // Clears the previous record only here, so an early false return above leaves the earlier
    // record in place.
    m.clear();
    m.fixture = std::make_unique<fixtures>();
    m.fixture->read(in, false);
    m.homeGoals = in.i8();
    m.awayGoals = in.i8();
    m.spare[0] = in.u8();
    m.spare[1] = in.u8();
    // The extra-time bytes are present only when the fixture says so; otherwise clear has set them
    // to 0.
    if (m.fixture->wentToExtraTime()) {
        m.homeExtraGoals = in.i8();
        m.awayExtraGoals = in.i8();
    }
    if (m.homeGoals < 0 || m.awayGoals < 0 || m.homeExtraGoals < 0 || m.awayExtraGoals < 0) in.markDamaged();
    // The fixture's score becomes normal plus extra time: 1-1 after normal time and 1-0 in extra
    // time gives 2-1.
    m.fixture->setScore(m.homeGoals + m.homeExtraGoals, m.awayGoals + m.awayExtraGoals);
    // Stays set even when the record later proves damaged, since clear leaves it alone.
    m.loaded = true;
    m.highlightedPlayerId = in.i32();
    m.facts = std::make_unique<kampFakta>();
    m.facts->read(in);
    const int32_t goals = m.homeGoals + m.awayGoals + m.homeExtraGoals + m.awayExtraGoals;
    // Three goals need 18 bytes; fewer left marks damage before any goal is allocated.
    if (!in.failed() && int64_t(goals) * goalRecordBytes > in.remaining()) in.markDamaged();
    qvBaseObject* goalHead = nullptr;
    for (int32_t n = 0; n < goals && !in.failed(); ++n) {
        auto* goal = new rfc_maal;
        goal->read(in);
        goalHead = appendToList(goalHead, goal);
    }
    m.goalList = static_cast<rfc_maal*>(goalHead);
    m.homeLineUp = readLineUp(in);
    m.awayLineUp = readLineUp(in);
    // A failure anywhere in the record drops the record whole and keeps the damage noted for
    // sawDamage.
    if (in.failed()) {
        m.damaged = true;
        m.clear();
        return false;
    }
    return true;
}

bool match::findMatch(int32_t matchNumber)
{
    found = false;
    // When no record matches, the loop ends with the match empty: each miss is cleared below, and
    // readMatch clears before reading a damaged record.
    while (readMatch(*this)) {
        if (fixture->getMatchNumber() == matchNumber) {
            found = true;
            break;
        }
        clear();
    }
    return found;
}

int32_t match::getScore(int32_t side, int32_t kind) const
{
    if (!fixture) return -1;
    const bool home = side == 1;
    switch (kind) {
    case 1: return home ? fixture->getHomeGoals() : fixture->getAwayGoals();
    // There is no kind 2; it falls through to -1.
    case 3: return spare[home ? 0 : 1];
    case 4: return home ? homeExtraGoals : awayExtraGoals;
    case 5: return home ? fixture->getHomePenalties() : fixture->getAwayPenalties();
    case 6: return home ? fixture->getHomeAggregate() : fixture->getAwayAggregate();
    default: return -1;
    }
}

int32_t match::getClubId(int32_t side) const
{
    if (!fixture) return -1;
    return side == 1 ? fixture->getHomeClubId() : fixture->getAwayClubId();
}

int32_t match::getWinner() const { return fixture ? fixtureWinner(*fixture) : -1; }
bool match::wonOnAwayGoals() const { return fixture && fixture->isAwayGoalsDecision(); }
bool match::wentToExtraTime() const { return fixture && fixture->wentToExtraTime(); }
bool match::wentToPenalties() const { return fixture && fixture->wentToPenalties(); }
bool match::hasAggregate() const { return fixture && fixture->hasAggregate(); }
int32_t match::getMatchNumber() const { return fixture ? fixture->getMatchNumber() : -1; }

int32_t match::getShirtNumber(int32_t playerId) const
{
    // Searches home before away, so the home entry wins when a player id appears on both sides.
    for (const rfc_lineUp* side : {homeLineUp, awayLineUp})
        for (const rfc_lineUp* e = side; e; e = static_cast<const rfc_lineUp*>(e->next))
            if (e->getPlayerId() == playerId) return e->getShirtNumber();
    return -1;
}
