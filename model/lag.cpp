// Sections: cupDeltakelse and honours - drakt - lag reading - lag getters - id scan - manager name
#include "model/lag.h"

#include <algorithm>
#include <cstring>

#include "model/gameInfo.h"
#include "model/manager.h"
#include "model/utility.h"

namespace {

// Smallest encoded sizes, for bounding counts by the bytes left.
const int32_t cupEntryBytes = 3;
const int32_t honoursBytes = 3;
const int32_t historyRowBytes = 11;

// The settings block as a record constructed and not read holds it: 0, 0, -1, -1, -1, 0,
// (255, 0, 0, 0), 0, 3, 3, 20, 20, 0 and seven zero triples.
const uint8_t defaultSettings[lag::settingsBlockSize] = {
    0, 0,                                                  // two bytes
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,  // three int32 -1
    0, 0,                                                  // int16 0
    255, 0, 0, 0,                                          // four bytes
    0, 0,                                                  // int16 0
    3, 3,                                                  // two bytes
    20, 0, 20, 0,                                          // two int16 20
    0,                                                     // one byte
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Deletes each node after saving its next pointer; a null head does nothing.
void freeCupList(cupDeltakelse* head)
{
    while (head) {
        cupDeltakelse* next = head->next;
        delete head;
        head = next;
    }
}

void freeStatsRows(lagstats* head)
{
    freeList(head);
}

} // namespace

// ---------------------------------------------------------------- cupDeltakelse and honours

bool cupDeltakelse::read(recordReader& in)
{
    for (uint8_t& v : values)
        v = in.u8();
    return !in.failed();
}

bool honours::read(recordReader& in)
{
    season = in.u8();
    competitionId = in.u8();
    won = in.u8();
    return !in.failed();
}

honours* readHonoursList(recordReader& in, int32_t count)
{
    honours* head = nullptr;
    honours* tail = nullptr;
    // Builds the list in file order. If any read fails, everything read so far is freed and null
    // is returned, so callers get the whole list or none. A count of 0 also gives null.
    for (int32_t i = 0; i < count && !in.failed(); ++i) {
        honours* h = new honours();
        if (!h->read(in)) {
            delete h;
            break;
        }
        (tail ? tail->next : head) = h;
        tail = h;
    }
    if (in.failed()) {
        freeHonoursList(head);
        return nullptr;
    }
    return head;
}

void freeHonoursList(honours* head)
{
    while (head) {
        honours* next = head->next;
        delete head;
        head = next;
    }
}

// ---------------------------------------------------------------- drakt

drakt::drakt()
{
    std::memset(colours, 0, sizeof colours);
    std::memset(options, 0, sizeof options);
}

bool drakt::read(recordReader& in)
{
    pattern = in.u8();
    in.bytes(colours, sizeof colours);
    in.bytes(options, sizeof options);
    return !in.failed();
}

int32_t drakt::getColour(int32_t slot, int32_t component) const
{
    // Out-of-range slots or components give 0 instead of reading outside colours.
    if (slot < 0 || slot >= slots || component < 0 || component > 2)
        return 0;
    return colours[slot][component];
}

void drakt::setColour(int32_t slot, uint8_t red, uint8_t green, uint8_t blue)
{
    if (slot < 0 || slot >= slots)
        return;
    colours[slot][0] = red;
    colours[slot][1] = green;
    colours[slot][2] = blue;
}

void drakt::copyFrom(const drakt& other)
{
    pattern = other.pattern;
    std::memcpy(colours, other.colours, sizeof colours);
    std::memcpy(options, other.options, sizeof options);
}

// ---------------------------------------------------------------- lag reading

lag::lag() : kit(new drakt()), currentStats(new lagstats())
{
    std::memset(runs, 0, sizeof runs);
    std::memset(runRecordLength, 0, sizeof runRecordLength);
    std::memset(runRecordSpan, 0, sizeof runRecordSpan);
    std::memset(seasonCounters, 0, sizeof seasonCounters);
    std::memset(keptRecordValues, 0, sizeof keptRecordValues);
    // A club that was never read carries the default settings block rather than zeros.
    std::memcpy(settings, defaultSettings, sizeof settings);
}

lag::~lag()
{
    release();
}

// Frees the three lists and resets their counts and the loaded flag. kit and currentStats are left
// for read to replace.
void lag::release()
{
    freeCupList(cups);
    cups = nullptr;
    cupCount = 0;
    freeHonoursList(honoursList);
    honoursList = nullptr;
    honoursCount = 0;
    freeStatsRows(history);
    history = nullptr;
    historyCount = 0;
    loaded = false;
}

bool lag::read(recordReader& in)
{
    // Releasing first lets one object be read repeatedly, as the id scan does, without keeping the
    // previous club's lists.
    release();
    kit.reset(new drakt());
    currentStats.reset(new lagstats());
    id = in.i32();
    altName = in.shortText();
    name = in.shortText();
    city = in.shortText();
    founded = in.i16();
    stadiumName = in.shortText();
    stadiumCapacity = in.i32();
    averageAttendance = in.i32();
    storedManagerName = in.shortText();
    managerId = in.i32();
    colourIndex = in.u8();
    kitColourSlot = in.i8();
    leagueId = in.i16();
    leagueDivision = in.u8();
    leaguePosition = in.u8();
    balance = in.i32();
    transferSpending = in.i32();
    transferIncome = in.i32();
    for (auto& block : runs)
        for (int32_t& v : block)
            v = in.i32();
    // Length and span are stored interleaved for each of the eight run kinds, not as two separate
    // arrays.
    for (int k = 0; k < 8; ++k) {
        runRecordLength[k] = in.i16();
        runRecordSpan[k] = in.i32();
    }
    for (recordMatch& m : recordMatches) {
        m.opponentId = in.i32();
        m.goals = in.u8();
        m.opponentGoals = in.u8();
        m.stamp = in.i16();
    }
    for (recordTransfer* t : {&recordPurchase, &recordSale}) {
        t->playerId = in.i32();
        t->clubId = in.i32();
        t->fee = in.i32();
        t->stamp = in.i16();
    }
    highestLeaguePosition = in.u8();
    lowestLeaguePosition = in.u8();
    for (int16_t& c : seasonCounters)
        c = in.i16();

    // Player records: overall goals, season goals, match goals, appearances, consecutive
    // appearances, consecutive scoring; four of them carry two kept int16.
    int kept = 0;
    // Record 1 has a season byte after its count, and record 2 has an opponent id before its count
    // and a stamp after. Records 0, 3, 4 and 5 each fill the next row of keptRecordValues.
    for (int k = 0; k < 6; ++k) {
        playerRecord& r = playerRecords[k];
        r.playerId = in.i32();
        if (k == 2)
            mostGoalsMatchOpponent = in.i32();
        r.count = in.i16();
        if (k == 1) {
            mostGoalsSeasonNumber = in.u8();
        } else if (k == 2) {
            mostGoalsMatchStamp = in.i16();
        } else {
            keptRecordValues[kept][0] = in.i16();
            keptRecordValues[kept][1] = in.i16();
            ++kept;
        }
    }
    in.bytes(settings, sizeof settings);

    // Each count is narrowed to uint8_t, and each loop stops at the first reader failure; nodes
    // are appended in file order.
    cupCount = static_cast<uint8_t>(in.count(1, cupEntryBytes));
    cupDeltakelse* cupTail = nullptr;
    for (int32_t i = 0; i < cupCount && !in.failed(); ++i) {
        cupDeltakelse* c = new cupDeltakelse();
        c->read(in);
        (cupTail ? cupTail->next : cups) = c;
        cupTail = c;
    }
    honoursCount = static_cast<uint8_t>(in.count(1, honoursBytes));
    // This is null when a record failed, since readHonoursList frees a partial list.
    honoursList = readHonoursList(in, honoursCount);
    kit->read(in);
    currentStats->read(in);
    historyCount = static_cast<uint8_t>(in.count(1, historyRowBytes));
    lagstats* historyTail = nullptr;
    for (int32_t i = 0; i < historyCount && !in.failed(); ++i) {
        lagstats* row = new lagstats();
        row->read(in);
        appendToChain(history, historyTail, row);
    }
    // True only when every field of the record was read.
    return !in.failed();
}

// ---------------------------------------------------------------- lag getters

int32_t lag::getKitColour(int32_t component) const
{
    if (component < 0 || component > 2)
        return 0;
    // Slot -1 gives 255 for every component and slot -2 gives 0. Other slots go through
    // drakt::getColour, which bounds-checks them.
    if (kitColourSlot == -1)
        return 255;
    if (kitColourSlot == -2)
        return 0;
    return kit->getColour(kitColourSlot, component);
}

int32_t lag::getMaxSigningFee() const
{
    // The fee is tiered by balance. 50,000 gives 5,000,000 (times 100), 2,000,000 gives 20,000,000
    // (times 10), anything above 10,000,000 gives 10,000,000, and a negative balance gives 0.
    if (balance < 0)
        return 0;
    if (balance > 10000000)
        return 10000000;
    if (balance > 1000000)
        return balance * 10;
    return balance * 100;
}

int32_t lag::getWageLimit(int32_t base) const
{
    // Summed in 64 bits and then clamped: base 1000 and balance 10,000 give 1000 + 2000 + 3500 =
    // 6500.
    return clampToInt32(static_cast<int64_t>(base) + balance / 5 + 3500);
}

int32_t lag::getRunLength(int32_t kind, int32_t blockSelector) const
{
    if (kind < runWin || kind > runCleanSheet)
        return 0;
    // Selector 1 or 2 picks that block; any other value picks block 0. The stored value divided by
    // 10000 is the length, so 120345 gives 12.
    int block = blockSelector == 1 ? 1 : blockSelector == 2 ? 2 : 0;
    return runs[block][kind - 1] / 10000;
}

int32_t lag::getRunRecord(int32_t kind, int32_t part) const
{
    if (kind < runWin || kind > runCleanSheet)
        return 0;
    return sequenceRecordPart(runRecordLength[kind - 1], runRecordSpan[kind - 1], part);
}

int32_t lag::getRecordValue(int32_t type, int32_t part) const
{
    if (type < biggestHomeWin || type > highestAggregate)
        return 0;
    // Type is 1-based. Parts 1 to 4 pick goals, opponent goals, opponent id and stamp; any other
    // part gives 0.
    const recordMatch& m = recordMatches[type - 1];
    switch (part) {
    case 1: return m.goals;
    case 2: return m.opponentGoals;
    case 3: return m.opponentId;
    case 4: return m.stamp;
    default: return 0;
    }
}

int32_t lag::getRecordHolderCount(int32_t kind) const
{
    if (kind < mostGoalsOverall || kind > mostConsecutiveScoring)
        return 0;
    return playerRecords[kind - 1].count;
}

int32_t lag::getGoalsForAverage() const
{
    int32_t played = currentStats->getPlayedTotal();
    if (played == 0)
        return 0;
    // Goals per game times 1000, in integer arithmetic: 45 goals in 30 games gives 1500. No games
    // gives 0 rather than a division by zero.
    return currentStats->getGoalsForTotal() * 1000 / played;
}

int32_t lag::getGoalsAgainstAverage() const
{
    int32_t played = currentStats->getPlayedTotal();
    if (played == 0)
        return 0;
    return currentStats->getGoalsAgainstTotal() * 1000 / played;
}

// Resets only the season positions, counters and attendance; cups, honours, history and current
// stats stay.
void lag::clearSeasonStats()
{
    highestLeaguePosition = 255;
    lowestLeaguePosition = 255;
    std::memset(seasonCounters, 0, sizeof seasonCounters);
    averageAttendance = 0;
}

int32_t sequenceRecordPart(int32_t length, int32_t span, int32_t part)
{
    // The span packs two-digit fields below its millions. 12345678 gives 12, 34, 56 and 78 for
    // parts 2 to 5, and part 1 is the length itself.
    switch (part) {
    case 1: return length;
    case 2: return span / 1000000;
    case 3: return span / 10000 % 100;
    case 4: return span / 100 % 100;
    case 5: return span % 100;
    default: return 0;
    }
}

// ---------------------------------------------------------------- id scan
//
// The caller opens the clubs file, makes one lag, calls startIdScan and then scanForIdList until
// it returns -1. Each hit returns the index of the matching list entry with the club loaded.
// Without freshRead the loaded club is tested again at the next call before anything more is
// read, so one club can answer several entries (callers overwrite a found entry with -1 first).
// The scan ends at the end of the file, after count hits, or at a damaged record (the reader has
// then failed, which the caller can see).

void lag::startIdScan(bool fresh)
{
    freshRead = fresh;
    matchCount = 0;
}

int32_t lag::scanForIdList(recordReader& in, const int32_t* ids, int32_t count)
{
    // Once count hits have been returned, the next call ends the scan, sets matchCount to -1 and
    // releases the club.
    if (matchCount >= count) {
        matchCount = -1;
        release();
        return -1;
    }
    // On the first call, or on every call with freshRead, the loaded club is dropped so a new
    // record is read. Otherwise the club from the last hit is tested again.
    if (matchCount <= 0 || freshRead)
        release();
    for (;;) {
        if (!loaded) {
            if (in.atEnd() || in.failed())
                break;
            // Taken before read, so it marks where the loaded record starts.
            filePosition = in.offset();
            if (!read(in))
                break;
            loaded = true;
        }
        // The lowest matching index answers first. A null ids matches nothing, so the scan then
        // runs to the end of the file.
        for (int32_t i = 0; ids && i < count; ++i) {
            if (ids[i] == id) {
                ++matchCount;
                return i;
            }
        }
        // No entry matched, so dropping the club makes the next pass read the following record.
        release();
    }
    matchCount = -1;
    release();
    return -1;
}

int32_t lag::scanForTenIds(recordReader& in, const int32_t ids[10])
{
    int32_t copy[10];
    // A null ids becomes ten entries of -1.
    for (int i = 0; i < 10; ++i)
        copy[i] = ids ? ids[i] : -1;
    return scanForIdList(in, copy, 10);
}

// ---------------------------------------------------------------- manager name

std::string clubManagerDisplayName(const lag* club, const gameInfo& info, bool useStoredName)
{
    if (!club)
        return "-";
    // The manager record is read by id and freed when m goes out of scope. With no manager, or
    // none found, the stored name or "-" is used.
    if (club->hasManager()) {
        std::unique_ptr<manager> m(readManagerById(info, club->getManagerId()));
        if (m)
            return m->getName();
    }
    return useStoredName ? club->getStoredManagerName() : std::string("-");
}
