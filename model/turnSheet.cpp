// Sections: lineup - matchTurnSheet - turnSheet reading - turnSheet writing - section operations
#include "model/turnSheet.h"

#include "model/qvAction.h"
#include "model/teamDetails.h"

namespace {

// Top-level section tags, read by turnSheet::readSection.
enum sectionTag : uint8_t { matchSection = 1, actionSection = 10, scheduleSection = 20 };
// Part tags inside a match section. endOfMatch closes the section.
enum partTag : uint8_t { lineupPart = 2, substitutionPart = 4, tacticsPart = 5, endOfMatch = 8 };

// The accepted position codes are 1-5, 12-14 and 22-24.
bool isPositionCode(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 5:
    case 12: case 13: case 14:
    case 22: case 23: case 24:
        return true;
    default:
        return false;
    }
}

// Walks to the last record, so read appends after entries already present. A null head gives null.
template <class Record>
Record* lastOf(Record* head)
{
    while (head && head->next)
        head = static_cast<Record*>(head->next);
    return head;
}

} // namespace

// ---------------------------------------------------------------- lineup

lineup::lineup(int32_t playerId, int32_t clubId, int32_t opponentId, int32_t position, int32_t matchNumber,
               int32_t slot)
    : playerId(playerId), clubId(clubId), opponentId(opponentId), position(position), matchNumber(matchNumber),
      slot(slot)
{
}

// Seven int32 in file order. A failure is reported once, from the reader's failed state, after all
// seven reads.
bool lineup::read(recordReader& in)
{
    playerId = in.i32();
    clubId = in.i32();
    opponentId = in.i32();
    position = in.i32();
    matchNumber = in.i32();
    slot = in.i32();
    penaltyRank = in.i32();
    return !in.failed();
}

bool lineup::write(recordWriter& out) const
{
    out.i32(playerId);
    out.i32(clubId);
    out.i32(opponentId);
    out.i32(position);
    out.i32(matchNumber);
    out.i32(slot);
    out.i32(penaltyRank);
    return !out.failed();
}

// Slot 17, or position 6, makes the entry out of range.
bool lineup::isInRange() const
{
    return slot >= 1 && slot <= 16 && (position == 0 || isPositionCode(position));
}

// ---------------------------------------------------------------- matchTurnSheet

matchTurnSheet::~matchTurnSheet()
{
    // Frees the line-up entries and substitutions. The tactics are a member and go with the
    // object.
    clearOrders();
}

void matchTurnSheet::setKeys(int32_t newMatchNumber, int32_t newClubId, int32_t newOpponentId)
{
    matchNumber = newMatchNumber;
    clubId = newClubId;
    opponentId = newOpponentId;
}

void matchTurnSheet::addLineup(lineup* entry)
{
    // A null entry is ignored. The next link is cleared so the entry brings no chain of its own.
    if (entry) {
        entry->next = nullptr;
        lineups = static_cast<lineup*>(appendToList(lineups, entry));
    }
}

void matchTurnSheet::addSubstitution(substTactics* substitution)
{
    if (substitution) {
        substitution->next = nullptr;
        substitutions = static_cast<substTactics*>(appendToList(substitutions, substitution));
    }
}

void matchTurnSheet::clearOrders()
{
    // Both lists are freed, and each head is set to what freeList returns.
    lineups = static_cast<lineup*>(freeList(lineups));
    substitutions = static_cast<substTactics*>(freeList(substitutions));
}

bool matchTurnSheet::read(recordReader& in, bool shortForm)
{
    // The short form carries no keys, so the keys keep their current values.
    if (!shortForm) {
        matchNumber = in.i32();
        clubId = in.i32();
        opponentId = in.i32();
    }
    // Parts are appended at tails kept here, so a long section reads in one pass.
    lineup* lastLineup = lastOf(lineups);
    substTactics* lastSubstitution = lastOf(substitutions);
    // The loop leaves only through the end tag, a part that cannot be read whole, or a reader
    // failure.
    while (!in.failed()) {
        // A section the file ends inside is not whole.
        if (in.atEnd())
            return false;
        uint8_t tag = in.u8();
        // A part tag not handled below reads nothing more; the next byte is taken as a tag.
        if (tag == endOfMatch)
            return true;
        if (tag == lineupPart) {
            std::unique_ptr<lineup> entry(new lineup());
            if (!entry->read(in))
                return false;
            // The store files entries by slot; one outside 1-16 would have no place there.
            if (!entry->isInRange())
                continue;
            lineup* kept = entry.release();
            appendToChain(lineups, lastLineup, kept);
        } else if (tag == substitutionPart) {
            std::unique_ptr<substTactics> substitution(new substTactics());
            if (!substitution->read(in))
                return false;
            // The substitute must come from the bench (slots 12-16) and replace a starter (slots
            // 1-11). Substitute 11 for starter 5 is dropped.
            if (substitution->getSubstituteSlot() < 12 || substitution->getSubstituteSlot() > 16 ||
                substitution->getReplacedSlot() < 1 || substitution->getReplacedSlot() > 11)
                continue;
            substTactics* kept = substitution.release();
            appendToChain(substitutions, lastSubstitution, kept);
        } else if (tag == tacticsPart) {
            // The result is not checked here. A failed read sets the reader's failed state, which
            // ends the loop with false.
            tacticsOfMatch.read(in);
        }
    }
    return false;
}

bool matchTurnSheet::write(recordWriter& out, bool shortForm) const
{
    // Writes its own tag 1, while read expects the caller to have consumed it.
    out.u8(matchSection);
    if (!shortForm) {
        out.i32(matchNumber);
        out.i32(clubId);
        out.i32(opponentId);
    }
    for (const lineup* e = lineups; e; e = e->nextEntry()) {
        out.u8(lineupPart);
        e->write(out);
    }
    tacticsOfMatch.write(out);
    for (const substTactics* s = substitutions; s; s = s->nextSubstitution())
        s->write(out);
    out.u8(endOfMatch);
    return !out.failed();
}

// ---------------------------------------------------------------- turnSheet reading

turnSheet::turnSheet() = default;

turnSheet::~turnSheet()
{
    // Each match sheet's destructor frees its orders. The unique_ptr frees the schedule.
    freeList(matchSheets);
    if (!keepActions)
        freeActions(actions);
}

bool turnSheet::load(const std::string& filePath, loadReport* report)
{
    // Everything is reset first, so a failed load leaves an empty sheet with header values of -1.
    matchSheets = static_cast<matchTurnSheet*>(freeList(matchSheets));
    if (!keepActions)
        freeActions(actions);
    // With keepActions set, the list is left to its owner. The pointer is dropped either way.
    actions = nullptr;
    schedule.reset();
    shortForm = 0;
    clubId = season = week = -1;
    path = filePath;

    loadReport result;
    recordReader in;
    if (!in.open(filePath)) {
        result.status = loadStatus::missing;
        if (report)
            *report = result;
        return false;
    }
    bool headerWhole = true;
    // A nonzero byte means the short form: there is no header, and match sections carry no keys.
    shortForm = in.u8();
    if (!in.failed() && shortForm == 0) {
        int32_t headerClub = in.i32();
        int32_t headerWeek = in.i32();
        int32_t headerSeason = in.i32();
        // The header fields are set only when all three were read, so a cut header leaves them at
        // -1.
        if (!in.failed()) {
            clubId = headerClub;
            week = headerWeek;
            season = headerSeason;
        }
    }
    if (in.failed()) {
        shortForm = 0;
        headerWhole = false;
        result.status = loadStatus::damaged;
        result.damageOffset = 0;
    }

    qvBaseObject* lastSheet = nullptr;
    qvAction* lastOfActions = nullptr;
    // The first damaged section stops the loop. Sections before it stay, and damageOffset is the
    // offset of that section's tag byte.
    while (headerWhole && !in.atEnd()) {
        int64_t start = in.offset();
        uint8_t tag = in.u8();
        if (!readSection(in, tag, lastSheet, lastOfActions)) {
            result.status = loadStatus::damaged;
            result.damageOffset = start;
            break;
        }
        // Only known tags count as records; skipped tags do not.
        if (tag == matchSection || tag == actionSection || tag == scheduleSection)
            ++result.records;
    }
    if (report)
        *report = result;
    // True even when a section was damaged. Only the report tells the two cases apart.
    return headerWhole;
}

bool turnSheet::loadNumbered(int32_t number, const std::string& folder, loadReport* report)
{
    // Number 12 with folder "games/" opens "games/TS12.TQV"; no separator is added.
    return load(folder + "TS" + std::to_string(number) + ".TQV", report);
}

bool turnSheet::readSection(recordReader& in, int32_t tag, qvBaseObject*& lastSheet, qvAction*& lastOfActions)
{
    // A failed reader, such as a tag byte read at the end of the file, gives false.
    if (in.failed())
        return false;
    switch (tag) {
    case matchSection: {
        std::unique_ptr<matchTurnSheet> sheet(new matchTurnSheet());
        if (!sheet->read(in, shortForm != 0))
            return false;
        matchTurnSheet* kept = sheet.release();
        appendToChain(matchSheets, lastSheet, kept);
        return true;
    }
    case actionSection: {
        std::unique_ptr<qvAction> action(new qvAction());
        if (!action->readBinary(in, false))
            return false;
        qvAction* kept = action.release();
        appendToChain(actions, lastOfActions, kept);
        return true;
    }
    case scheduleSection: {
        std::unique_ptr<trainingSchedule> read(new trainingSchedule());
        if (!read->read(in))
            return false;
        // A later schedule section replaces an earlier one.
        schedule = std::move(read);
        return true;
    }
    // An unknown tag is accepted without reading, so the next byte is read as a new tag.
    default:
        return true;
    }
}

// ---------------------------------------------------------------- turnSheet writing

bool turnSheet::write(recordWriter& out) const
{
    out.u8(shortForm);
    if (shortForm == 0) {
        out.i32(clubId);
        out.i32(week);
        out.i32(season);
    }
    // Written as match sections, then the schedule, then the actions. Reading takes them in any
    // order.
    for (const matchTurnSheet* m = matchSheets; m; m = m->nextSheet())
        m->write(out, shortForm != 0);
    if (schedule) {
        out.u8(scheduleSection);
        schedule->write(out);
    }
    return writeActions(out);
}

bool turnSheet::writeActions(recordWriter& out) const
{
    for (const qvAction* a = actions; a; a = a->next) {
        out.u8(actionSection);
        a->writeBinary(out, false);
    }
    return !out.failed();
}

bool turnSheet::save(const std::string& filePath) const
{
    // An empty argument means the path kept by the last load. If that is empty too, nothing is
    // written.
    const std::string& target = filePath.empty() ? path : filePath;
    if (target.empty())
        return false;
    return writeRecordFile(target, [this](recordWriter& out) { return write(out); });
}

// ---------------------------------------------------------------- section operations

void turnSheet::reset(int32_t newClubId, int32_t newWeek, int32_t newSeason, int32_t matches)
{
    shortForm = 0;
    clubId = newClubId;
    week = newWeek;
    season = newSeason;
    // A count of zero or less frees every section.
    if (matches <= 0) {
        matchSheets = static_cast<matchTurnSheet*>(freeList(matchSheets));
        return;
    }
    // Existing sections are kept as they are; a first one is created when there are none.
    qvBaseObject* head = matchSheets ? matchSheets : new matchTurnSheet();
    qvBaseObject* last = head;
    // With five sections and matches 3, the walk stops on the third and the fourth and fifth are
    // freed. With one section, two are appended.
    for (int32_t i = 1; i < matches; ++i) {
        if (!last->next)
            last->next = new matchTurnSheet();
        last = last->next;
    }
    // Frees whatever lies past the last wanted section.
    last->next = freeList(last->next);
    matchSheets = static_cast<matchTurnSheet*>(head);
}

matchTurnSheet* turnSheet::getMatchSheet(int32_t section) const
{
    return static_cast<matchTurnSheet*>(getNthInList(matchSheets, section));
}

void turnSheet::setMatchKeys(int32_t section, int32_t matchNumber, int32_t ownClubId, int32_t opponentId)
{
    if (matchTurnSheet* m = getMatchSheet(section))
        m->setKeys(matchNumber, ownClubId, opponentId);
}

void turnSheet::clearMatchOrders(int32_t section)
{
    if (matchTurnSheet* m = getMatchSheet(section))
        m->clearOrders();
}

void turnSheet::addLineup(int32_t section, lineup* entry)
{
    // The entry is freed when the section is missing, so ownership always passes to this call.
    if (matchTurnSheet* m = getMatchSheet(section))
        m->addLineup(entry);
    else
        delete entry;
}

void turnSheet::addSubstitution(int32_t section, substTactics* substitution)
{
    if (matchTurnSheet* m = getMatchSheet(section))
        m->addSubstitution(substitution);
    else
        delete substitution;
}

void turnSheet::copyTeamTactics(int32_t fromSection, int32_t toSection)
{
    matchTurnSheet* from = getMatchSheet(fromSection);
    matchTurnSheet* to = getMatchSheet(toSection);
    if (from && to)
        to->getTactics().copyFrom(from->getTactics());
}

void turnSheet::setTrainingSchedule(const trainingSchedule& source)
{
    // An existing schedule is kept. Otherwise the sheet gets its own copy, independent of source.
    if (schedule)
        return;
    schedule.reset(new trainingSchedule());
    schedule->copyFrom(source);
}

void turnSheet::markActionsSubmitted(qvAction* list)
{
    // Static: it marks every action from the given one to the end of its chain.
    for (; list; list = list->next)
        list->setSubmitted(true);
}

void turnSheet::setActions(qvAction* list)
{
    // Comparing the lists keeps a list handed in again from being freed.
    if (!keepActions && actions != list)
        freeActions(actions);
    actions = list;
}
