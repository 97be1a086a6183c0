// Sections: qvScoutSearchResult - staff - the staff file
#include "model/staff.h"

#include "model/gameInfo.h"

// ---------------------------------------------------------------- qvScoutSearchResult

bool qvScoutSearchResult::read(recordReader& in)
{
    // The reads must stay in the same order and widths as the writes below (a 32-bit id, then a
    // one-byte grade); the result is false if the reader failed at any step.
    playerId = in.i32();
    grade = in.u8();
    return !in.failed();
}

bool qvScoutSearchResult::write(recordWriter& out) const
{
    out.i32(playerId);
    out.u8(grade);
    return !out.failed();
}

// ---------------------------------------------------------------- staff

staff::~staff()
{
    freeList(results);
}

bool staff::read(recordReader& in)
{
    // Earlier search results and any assignment are dropped and the cached full name is marked
    // stale, so reading into an object that was already read starts from its new record alone.
    results = static_cast<qvScoutSearchResult*>(freeList(results));
    assignment.reset();
    fullNameBuilt = false;

    id = in.i32();
    firstName = in.lengthString(true);
    lastName = in.lengthString(true);
    nation = in.i16();
    rating = in.i8();
    age = in.u8();
    extraByte = in.u8();
    // fullForm must be set through setFullForm before read; without it the record ends after
    // extraByte. write checks the same flag, so a record read in short form is written back in
    // short form.
    if (fullForm) {
        slot = in.u8();
        wage = in.i32();
        // A nonzero presence byte means an assignment record follows; write emits 1 or 0 here to
        // match.
        if (in.u8() != 0) {
            assignment.reset(new qvScoutAssignment());
            assignment->read(in);
        }
        results = static_cast<qvScoutSearchResult*>(readCountedList<qvScoutSearchResult>(in, 1, 5));
    }
    return !in.failed();
}

bool staff::write(recordWriter& out) const
{
    out.i32(id);
    out.lengthString(firstName, false, true, true);
    out.lengthString(lastName, false, true, true);
    out.i16(nation);
    out.i8(rating);
    out.u8(age);
    out.u8(extraByte);
    if (fullForm) {
        out.u8(slot);
        out.i32(wage);
        out.u8(assignment ? 1 : 0);
        if (assignment)
            assignment->write(out);
        writeList(results, out, false, true);
    }
    return !out.failed();
}

const std::string& staff::getFullName() const
{
    // fullName and fullNameBuilt are mutable so this const getter can build the name once and
    // reuse it; read clears the flag. A first name A and a last name B give "A B".
    if (!fullNameBuilt) {
        fullName = firstName + " " + lastName;
        fullNameBuilt = true;
    }
    return fullName;
}

int32_t staff::getWageDemand() const
{
    // Eight straight pieces that meet at 10, 25, 50, 75, 85, 90 and 95.
    int32_t r = rating;
    // Rating 0 gives 190 and 10 gives 200; a negative rating also falls in this piece, so -5 gives
    // 185.
    if (r <= 10)
        return r + 190;
    if (r <= 25)
        return 10 * r + 100;
    if (r <= 50)
        return 25 * r - 275;
    // Rating 60 gives 3000 - 1525 = 1475; at 75 this piece and the next both give 2225.
    if (r <= 75)
        return 50 * r - 1525;
    if (r <= 85)
        return 80 * r - 3775;
    if (r <= 90)
        return 120 * r - 7175;
    if (r <= 95)
        return 200 * r - 14375;
    // The largest int8 rating, 127, gives 63500 - 42875 = 20625.
    return 500 * r - 42875;
}

qvScoutSearchResult* staff::findSearchResult(int32_t playerId) const
{
    // Linear scan that returns the first entry with that player id, or null when there are no
    // results or none match; every node in the chain is treated as a qvScoutSearchResult.
    for (qvBaseObject* e = results; e; e = e->next) {
        qvScoutSearchResult* r = static_cast<qvScoutSearchResult*>(e);
        if (r->getPlayerId() == playerId)
            return r;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the staff file

staff* loadStaffFile(const gameInfo& info, loadReport* report)
{
    // The report is filled locally and copied out at the end, so a null report pointer needs no
    // checks along the way.
    loadReport r;
    recordReader in;
    staff* head = nullptr;
    if (!in.open(info.getStaffFilePath())) {
        r.status = loadStatus::missing;
    } else {
        // Records are made one at a time as they are read, so the count never sizes anything: a
        // count beyond what the file holds ends at the first record that is not there, keeping
        // the whole ones before it, as a file read to its end would.
        int32_t n = in.count(4, 0);
        qvBaseObject* tail = nullptr;
        for (int32_t i = 0; i < n && !in.failed(); ++i) {
            // The offset is taken before each record so that a record that fails can be reported
            // where it began.
            int64_t start = in.offset();
            staff* s = new staff();
            // A record that fails is deleted rather than chained, so the returned chain holds only
            // complete records.
            if (!s->read(in)) {
                delete s;
                r.damageOffset = start;
                break;
            }
            appendToChain(head, tail, s);
            ++r.records;
        }
        if (in.failed()) {
            r.status = loadStatus::damaged;
            // If the failure left no record start in damageOffset (it is still negative), the
            // damage is placed at offset 0.
            if (r.damageOffset < 0)
                r.damageOffset = 0;
        }
    }
    if (report)
        *report = r;
    return head;
}

staff* findStaffById(staff* chain, int32_t id)
{
    // Returns the first staff with that id, or null for an empty chain or no match.
    for (qvBaseObject* e = chain; e; e = e->next) {
        staff* s = static_cast<staff*>(e);
        if (s->getId() == id)
            return s;
    }
    return nullptr;
}
