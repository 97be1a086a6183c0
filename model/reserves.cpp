// Sections: reserve squad entries - reserve squad - reserve league tables
#include "model/reserves.h"

#include "model/lagstats.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "model/youthPlayer.h"

namespace {

// An entry is an int32 id and a statistics record of at least 16 bytes (a season slot).
const int32_t smallestEntryBytes = 4 + 16;
// A table row is an int32 club id and a table-row statistics record (position and two blocks).
const int32_t tableRowBytes = 4 + 1 + 7 + 7;
// A youth player in the reserves plays on the lowest wage band with a one-week contract.
const int32_t youthWageKind = 1;
const int32_t youthContractWeeks = 1;

} // namespace

// ---------------------------------------------------------------- reserve squad entries

qvReservesPlayer::~qvReservesPlayer()
{
    // The statistics record is always this entry's own; the player record is deleted only when
    // setPlayer was given owns with a non-null player, so a borrowed squad player outlives the
    // entry.
    delete reserveStats;
    if (ownsRecord)
        delete player;
}

bool qvReservesPlayer::read(recordReader& in)
{
    playerId = in.i32();
    // Deleting the old record first lets read run again on the same entry without leaking; a
    // failed read still leaves a new, partly filled record in place.
    delete reserveStats;
    reserveStats = new stats();
    reserveStats->read(in);
    return !in.failed();
}

void qvReservesPlayer::setPlayer(spiller* p, bool owns)
{
    // Comparing with p keeps a second call with the same owned record from deleting the record it
    // is about to store.
    if (ownsRecord && player != p)
        delete player;
    player = p;
    // A null player never counts as owned, so neither a later setPlayer nor the destructor deletes
    // anything.
    ownsRecord = owns && p != nullptr;
}

// ---------------------------------------------------------------- reserve squad

reserves::~reserves()
{
    freeList(players);
}

loadReport reserves::load(int32_t id, const std::string& folder)
{
    // The old chain is freed before the file is opened, so a missing or damaged file leaves no
    // squad rather than the previous one.
    players = static_cast<qvReservesPlayer*>(freeList(players));
    clubId = id;
    path = folder + "R" + std::to_string(id) + ".RFC";

    loadReport report;
    recordReader in;
    if (!in.open(path)) {
        report.status = loadStatus::missing;
        return report;
    }
    // The count and its entries are one whole: a file damaged anywhere gives no squad.
    const int32_t n = in.count(2, smallestEntryBytes);
    qvReservesPlayer* head = nullptr;
    qvReservesPlayer* tail = nullptr;
    // Each entry is linked before it is read, so when a read fails, freeing head below also frees
    // the entry that was cut short.
    for (int32_t i = 0; i < n && !in.failed(); ++i) {
        qvReservesPlayer* entry = new qvReservesPlayer();
        appendToChain(head, tail, entry);
        entry->read(in);
    }
    if (in.failed()) {
        freeList(head);
        report.status = loadStatus::damaged;
        // No finer position is given: the whole file counts as damaged.
        report.damageOffset = 0;
        return report;
    }
    players = head;
    report.records = n;
    return report;
}

void reserves::resolvePlayers(spiller* squad, const youthPlayer* youthPlayers)
{
    // Numbering runs before entries are removed, so removals leave gaps in the numbers of the
    // entries that stay.
    renumberList(players);
    qvBaseObject* previous = nullptr;
    qvBaseObject* e = players;
    while (e) {
        qvReservesPlayer* entry = static_cast<qvReservesPlayer*>(e);
        // The successor is saved before the entry may be deleted further down.
        qvBaseObject* following = e->next;
        const int32_t id = entry->getPlayerId();
        // Example: id -5 is looked up among the youth players and id 0 or above in the senior
        // squad.
        if (id < 0) {
            const youthPlayer* youth = youthPlayers;
            while (youth && youth->getId() != id)
                youth = static_cast<const youthPlayer*>(youth->next);
            // A youth entry with no youth player of that id gets no player and is removed below.
            if (youth) {
                spiller* built = new spiller();
                built->initFromYouthPlayer(id, clubId, *youth, youthWageKind, youthContractWeeks, false);
                entry->setPlayer(built, true);
            }
        } else {
            spiller* p = squad;
            while (p && p->getId() != id)
                p = p->next;
            // When no squad player has that id, p is null and the entry stays without a player.
            entry->setPlayer(p, false);
        }
        if (entry->getPlayer()) {
            // Only kept entries become the predecessor, so a run of removed entries still relinks
            // to the last kept one, or moves the head.
            previous = e;
        } else {
            if (previous)
                previous->next = following;
            else
                players = static_cast<qvReservesPlayer*>(following);
            delete entry;
        }
        e = following;
    }
}

// ---------------------------------------------------------------- reserve league tables

reserveLeague::reserveLeague() = default;

reserveLeague::~reserveLeague() = default;

loadReport reserveLeague::load(int32_t leagueId, const std::string& folder)
{
    // Tables and both fields are reset before the file is opened, so after a missing file
    // firstField reads as the league id.
    tables.clear();
    firstField = leagueId;
    secondField = 0;
    path = folder + "RL" + std::to_string(leagueId) + ".RFC";

    loadReport report;
    recordReader in;
    if (!in.open(path)) {
        report.status = loadStatus::missing;
        return report;
    }
    // The header and its tables are one whole: a file damaged anywhere gives no tables.
    const int32_t fileFirst = in.i32();
    // Each table takes clubsPerTable rows of tableRowBytes each: 18 × 19 = 342 bytes.
    const int32_t count = in.count(1, clubsPerTable * tableRowBytes, true);
    const int32_t fileSecond = in.i32();
    // Tables are built in a local vector and moved in only after the whole file has been read; on
    // damage the unique_ptrs free the partial tables on return.
    std::vector<std::unique_ptr<table>> read;
    for (int32_t t = 0; t < count && !in.failed(); ++t) {
        read.emplace_back(new table());
        for (int32_t row = 0; row < clubsPerTable; ++row) {
            read.back()->clubIds[row] = in.i32();
            read.back()->rows[row].reset(new lagstats());
            // The mode is set before read, so the record reads the table-row layout.
            read.back()->rows[row]->setTableRowMode();
            read.back()->rows[row]->read(in);
        }
    }
    if (in.failed()) {
        report.status = loadStatus::damaged;
        report.damageOffset = 0;
        return report;
    }
    // The file's fields replace the defaults only on success; a damaged file leaves firstField at
    // the league id and secondField at 0.
    firstField = fileFirst;
    secondField = fileSecond;
    tables = std::move(read);
    report.records = count;
    return report;
}

int32_t reserveLeague::getClubId(int32_t t, int32_t column) const
{
    // Out-of-range table or row indices return -1, the same value findTableOfClub uses for a club
    // that is not found.
    if (t < 0 || t >= getTableCount() || column < 0 || column >= clubsPerTable)
        return -1;
    return tables[static_cast<std::size_t>(t)]->clubIds[column];
}

const lagstats* reserveLeague::getRowStats(int32_t t, int32_t column) const
{
    if (t < 0 || t >= getTableCount() || column < 0 || column >= clubsPerTable)
        return nullptr;
    return tables[static_cast<std::size_t>(t)]->rows[column].get();
}

int32_t reserveLeague::findTableOfClub(int32_t clubId) const
{
    // Tables are searched in order, so a club listed in several tables gives the lowest table
    // index.
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (int32_t row = 0; row < clubsPerTable; ++row)
            if (tables[t]->clubIds[row] == clubId)
                return static_cast<int32_t>(t);
    return -1;
}
