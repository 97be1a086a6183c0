// Sections: records - section reading - dataFil - group tables
#include "model/dataFil.h"

#include <memory>

#include "model/gameInfo.h"

namespace {

// Encoded sizes, for bounding counts by the bytes left.
const int32_t transferBytes = 17;
// Each size is the sum of its record's read fields: a qualification entry is an i32 and a u8 (5),
// and a group row is an i32, three u8 and two i16 (11).
const int32_t qualificationBytes = 5;
const int32_t groupRowBytes = 11;
const int32_t stadiumBytes = 8;

// eachSection passes only tag bytes 1 to 4 to the readers, and the readers treat any tag that is
// not 1, 2 or 3 as a stadium section.
const uint8_t tagTransfers = 1;
const uint8_t tagQualification = 2;
const uint8_t tagGroupRows = 3;
const uint8_t tagStadiums = 4;

// As a week key or club id, this value turns off that filter; readClubTransfers passes it for both
// week and season.
const int32_t anyKey = -99;

// Appends a chain at a kept tail.
template <class T>
void appendChain(T*& head, T*& tail, T* chain)
{
    // A null chain leaves head and tail unchanged, so a failed section read can be passed in as it
    // is.
    if (!chain)
        return;
    appendToChain(head, tail, chain);
    // Moves the tail to the last element of the appended chain, so it stays the real end when the
    // chain holds more than one element.
    while (tail->next)
        tail = static_cast<T*>(tail->next);
}

} // namespace

// ---------------------------------------------------------------- records

bool transfers::read(recordReader& in)
{
    // The fields are read in file order, 4+4+4+4+1 = 17 bytes. The result reports the reader's
    // failed state after the last read.
    playerId = in.i32();
    sellingClubId = in.i32();
    buyingClubId = in.i32();
    fee = in.i32();
    flags = in.u8();
    return !in.failed();
}

void transfers::setClubNames(const std::string& from, const std::string& to)
{
    fromClubName = from;
    toClubName = to;
}

void transfers::freeClubNames()
{
    fromClubName.clear();
    toClubName.clear();
}

// Frees the transfers chain the header owns. readFiltered detaches the list before the header
// dies, so the transfers it keeps survive.
transferHeader::~transferHeader()
{
    freeList(list);
}

bool cupQualItem::read(recordReader& in)
{
    clubId = in.i32();
    kept = in.u8();
    return !in.failed();
}

bool cupDataItem::read(recordReader& in)
{
    clubId = in.i32();
    played = in.u8();
    won = in.u8();
    drawn = in.u8();
    goalsFor = in.i16();
    goalsAgainst = in.i16();
    return !in.failed();
}

// cupSection fills only one of the two lists; the other stays null.
cupItemHeader::~cupItemHeader()
{
    freeList(qualification);
    freeList(groupRows);
}

bool nationalStadiums::read(recordReader& in)
{
    // The fields are read in order: name, i32 value, i16 key, then the byte.
    name = in.lengthString(true);
    keptValue = in.i32();
    key = in.i16();
    keptByte = in.u8();
    return !in.failed();
}

stadiumHeader::~stadiumHeader()
{
    freeList(stadiums);
}

// ---------------------------------------------------------------- section reading
//
// The file is a sequence of sections, each opened by a tag byte; a tag byte of another value is
// skipped on its own. A section counts as one record of the file: it is kept only when it was
// read whole.

class dataFileReader {
public:
    // Each reads the section after its tag byte; null when the section is not whole.
    static transferHeader* transferSection(recordReader& in)
    {
        // The unique_ptr frees the header, and its partial list, on every failure path; it is
        // released only when the whole section was read.
        std::unique_ptr<transferHeader> h(new transferHeader());
        h->week = in.u8();
        h->season = in.u8();
        h->count = in.count(2, transferBytes);
        h->list = static_cast<transfers*>(readCountedAfter<transfers>(in, h->count));
        return in.failed() ? nullptr : h.release();
    }

    static cupItemHeader* cupSection(recordReader& in, bool groupRows)
    {
        std::unique_ptr<cupItemHeader> h(new cupItemHeader());
        h->season = in.u8();
        h->cupCode = in.u8();
        // The tag chooses both the record size used to bound the count and which list is filled.
        // The unfilled list stays null, which is how findGroupRows tells group-row sections apart.
        h->count = in.count(2, groupRows ? groupRowBytes : qualificationBytes);
        if (groupRows)
            h->groupRows = static_cast<cupDataItem*>(readCountedAfter<cupDataItem>(in, h->count));
        else
            h->qualification = static_cast<cupQualItem*>(readCountedAfter<cupQualItem>(in, h->count));
        return in.failed() ? nullptr : h.release();
    }

    static stadiumHeader* stadiumSection(recordReader& in)
    {
        std::unique_ptr<stadiumHeader> h(new stadiumHeader());
        h->count = in.count(2, stadiumBytes);
        h->stadiums = static_cast<nationalStadiums*>(readCountedAfter<nationalStadiums>(in, h->count));
        return in.failed() ? nullptr : h.release();
    }

    static loadReport readAll(dataFil& data)
    {
        // Everything held before is freed, so the sections read here replace it. The tails are
        // local and start null, so the first append sets each head.
        data.freeAll();
        transferHeader* transferTail = nullptr;
        cupItemHeader* cupTail = nullptr;
        return eachSection(data, [&](uint8_t tag, recordReader& in) {
            if (tag == tagTransfers) {
                transferHeader* h = transferSection(in);
                appendChain(data.transferSections, transferTail, h);
                // A failed section is not appended, and false makes eachSection report damage at
                // its tag.
                return h != nullptr;
            }
            if (tag == tagQualification || tag == tagGroupRows) {
                cupItemHeader* h = cupSection(in, tag == tagGroupRows);
                appendChain(data.cupSections, cupTail, h);
                return h != nullptr;
            }
            stadiumHeader* h = stadiumSection(in);
            if (!h)
                return false;
            // The first stadium section becomes the kept header. A later one has its entries
            // appended and its count added, so sections of 3 and 2 entries give one header with
            // count 5. Its list is detached before delete so that its destructor does not free the
            // moved entries.
            if (!data.stadiums) {
                data.stadiums = h;
            } else {
                // A second stadium section adds its entries to the first.
                data.stadiums->stadiums = static_cast<nationalStadiums*>(
                    appendToList(data.stadiums->stadiums, h->stadiums));
                data.stadiums->count += h->count;
                h->stadiums = nullptr;
                delete h;
            }
            return true;
        });
    }

    static loadReport readFiltered(dataFil& data, int32_t weekKey, int32_t seasonKey, int32_t clubId)
    {
        // Only the two transfer lists are freed; sections from an earlier readDataFile stay. Cup
        // and stadium sections are still parsed, to move the reader past them and to detect
        // damage, and are then dropped.
        data.freeTransferLists();
        transfers* clubTail = nullptr;
        transfers* otherTail = nullptr;
        return eachSection(data, [&](uint8_t tag, recordReader& in) {
            if (tag == tagTransfers) {
                std::unique_ptr<transferHeader> h(transferSection(in));
                if (!h)
                    return false;
                // With weekKey -99 every section matches; otherwise both week and season must be
                // equal.
                bool weekMatches = weekKey == anyKey || (h->week == weekKey && h->season == seasonKey);
                transfers* t = h->list;
                // The list is detached and each element is unlinked before it is appended, so the
                // header frees nothing that is kept and appendChain adds just one transfer.
                h->list = nullptr;
                while (t) {
                    transfers* next = static_cast<transfers*>(t->next);
                    t->next = nullptr;
                    if (!weekMatches) {
                        delete t;
                    } else if (clubId == anyKey) {
                        appendChain(data.clubTransfers, clubTail, t);
                    } else if (t->getBuyingClubId() == clubId) {
                        appendChain(data.clubTransfers, clubTail, t);
                    } else if (t->getSellingClubId() == clubId) {
                        appendChain(data.otherTransfers, otherTail, t);
                    } else {
                        delete t;
                    }
                    t = next;
                }
                // A whole section counts as read even when none of its transfers were kept.
                return true;
            }
            if (tag == tagQualification || tag == tagGroupRows) {
                std::unique_ptr<cupItemHeader> h(cupSection(in, tag == tagGroupRows));
                return h != nullptr;
            }
            std::unique_ptr<stadiumHeader> h(stadiumSection(in));
            return h != nullptr;
        });
    }

private:
    // Builds the chain in file order and stops at the first failed record. If the reader failed,
    // the partial chain is freed. A count of 0 or less yields null.
    template <class Record>
    static qvBaseObject* readCountedAfter(recordReader& in, int32_t n)
    {
        qvBaseObject* head = nullptr;
        qvBaseObject* tail = nullptr;
        for (int32_t i = 0; i < n && !in.failed(); ++i) {
            Record* r = new Record();
            if (!r->read(in)) {
                delete r;
                break;
            }
            (tail ? tail->next : head) = r;
            tail = r;
        }
        if (in.failed())
            return freeList(head);
        return head;
    }

    // Calls section(tag, reader) for every section of the file; a false return ends the reading
    // as damaged at the section's tag byte.
    template <class Section>
    static loadReport eachSection(dataFil& data, Section section)
    {
        loadReport report;
        recordReader in;
        // With no game info, or a file that does not open, the report is missing with no records
        // counted.
        if (!data.game || !in.open(data.game->getDataFilePath())) {
            report.status = loadStatus::missing;
            return report;
        }
        while (!in.atEnd()) {
            // The tag byte's offset is kept so that damage can be reported at the start of the
            // section. A failure while reading the tag itself ends the loop without marking
            // damage.
            int64_t start = in.offset();
            uint8_t tag = in.u8();
            if (in.failed())
                break;
            // A byte outside 1 to 4 is skipped alone and is not counted as a record.
            if (tag < tagTransfers || tag > tagStadiums)
                continue;
            // Example: three whole sections and a broken fourth give records 3 and damageOffset at
            // the fourth tag byte.
            if (!section(tag, in) || in.failed()) {
                report.status = loadStatus::damaged;
                report.damageOffset = start;
                break;
            }
            ++report.records;
        }
        return report;
    }
};

loadReport readDataFile(dataFil& data)
{
    return dataFileReader::readAll(data);
}

loadReport readTransfersFiltered(dataFil& data, int32_t weekKey, int32_t seasonKey, int32_t clubId)
{
    return dataFileReader::readFiltered(data, weekKey, seasonKey, clubId);
}

// ---------------------------------------------------------------- dataFil

dataFil::~dataFil()
{
    freeAll();
}

void dataFil::freeTransferLists()
{
    clubTransfers = static_cast<transfers*>(freeList(clubTransfers));
    otherTransfers = static_cast<transfers*>(freeList(otherTransfers));
}

// Deleting the stadium header also frees its entry list through its destructor.
void dataFil::freeAll()
{
    freeTransferLists();
    transferSections = static_cast<transferHeader*>(freeList(transferSections));
    cupSections = static_cast<cupItemHeader*>(freeList(cupSections));
    delete stadiums;
    stadiums = nullptr;
}

// Passing -99 for week and season keeps transfers of every week. Passing -99 as clubId puts every
// transfer into the first list.
loadReport dataFil::readClubTransfers(int32_t clubId)
{
    return readTransfersFiltered(*this, anyKey, anyKey, clubId);
}

void dataFil::reverseTransferLists()
{
    clubTransfers = static_cast<transfers*>(reverseList(clubTransfers));
    otherTransfers = static_cast<transfers*>(reverseList(otherTransfers));
}

// Sections are searched in file order. Qualification sections have null group rows and are
// skipped.
const cupDataItem* dataFil::findGroupRows(int32_t season, int32_t cupCode) const
{
    for (const qvBaseObject* e = cupSections; e; e = e->next) {
        const cupItemHeader* h = static_cast<const cupItemHeader*>(e);
        if (h->getSeason() == season && h->getCupCode() == cupCode && h->getGroupRows())
            return h->getGroupRows();
    }
    return nullptr;
}

// Entries of several stadium sections are merged into one list, so this search covers them all and
// returns the first matching key.
const nationalStadiums* dataFil::findNationalStadium(int32_t key) const
{
    if (!stadiums)
        return nullptr;
    for (const qvBaseObject* e = stadiums->getStadiums(); e; e = e->next) {
        const nationalStadiums* s = static_cast<const nationalStadiums*>(e);
        if (s->getKey() == key)
            return s;
    }
    return nullptr;
}

// ---------------------------------------------------------------- group tables

const cupDataItem* groupStandings::fill(const cupDataItem* rows)
{
    // The table is cleared so that no values from a previous fill remain when this one ends early.
    for (auto& r : table)
        for (int32_t& v : r)
            v = 0;
    incomplete = false;
    const cupDataItem* row = rows;
    for (int team = 0; team < 4; ++team) {
        if (!row) {
            incomplete = true;
            // Teams filled before the chain ran out stay in the table.
            return nullptr;
        }
        table[clubId][team] = row->getClubId();
        table[played][team] = row->getPlayed();
        table[won][team] = row->getWon();
        table[drawn][team] = row->getDrawn();
        // 3 points per win and 1 per draw: 2 won and 1 drawn give 7.
        table[points][team] = 3 * row->getWon() + row->getDrawn();
        table[goalsFor][team] = row->getGoalsFor();
        table[goalsAgainst][team] = row->getGoalsAgainst();
        row = static_cast<const cupDataItem*>(row->next);
    }
    // After four rows this is the fifth row, or null when the chain ends there.
    return row;
}

int32_t groupStandings::get(int32_t r, int32_t team) const
{
    // Example: r = rowCount or team = 4 gives 0.
    if (r < 0 || r >= rowCount || team < 0 || team > 3)
        return 0;
    return table[r][team];
}

// The place is 1 plus the number of teams ranked above. The comparison, with list order as the
// last tie-break, never ranks two teams equal, so the four places are distinct. Example: teams 0
// and 1 both have 6 points with goal differences +3 and +2, so team 1 is counted below team 0 and
// gets place 2 when no other team is above it.
int32_t groupPlace(const groupStandings& t, int32_t team)
{
    if (team < 0 || team > 3)
        return 0;
    typedef groupStandings g;
    const int32_t points = t.get(g::points, team);
    const int32_t difference = t.get(g::goalsFor, team) - t.get(g::goalsAgainst, team);
    const int32_t goals = t.get(g::goalsFor, team);
    int32_t place = 1;
    for (int32_t i = 0; i < 4; ++i) {
        if (i == team)
            continue;
        const int32_t p = t.get(g::points, i);
        const int32_t d = t.get(g::goalsFor, i) - t.get(g::goalsAgainst, i);
        const int32_t f = t.get(g::goalsFor, i);
        bool above = p > points || (p == points && d > difference) ||
                     (p == points && d == difference && f > goals) ||
                     (p == points && d == difference && f == goals && i < team);
        if (above)
            ++place;
    }
    return place;
}
