// Sections: tStats and tHistory - turnering reading - getters and lists
#include "model/turnering.h"

namespace {

// Encoded sizes, for bounding counts by the bytes left.
const int32_t statsEntryBytes = 6;
// The sizes match the reads: tStats is int32 plus int16, 6 bytes; tHistory is u8, four int32 and
// u8, 18 bytes.
const int32_t historyEntryBytes = 18;

// Saves the next link before deleting each record. A null head does nothing.
template <class T>
void freeChain(T* head)
{
    while (head) {
        T* next = head->next;
        delete head;
        head = next;
    }
}

} // namespace

// ---------------------------------------------------------------- tStats and tHistory

bool tStats::read(recordReader& in)
{
    id = in.i32();
    value = in.i16();
    return !in.failed();
}

bool tHistory::read(recordReader& in)
{
    season = in.u8();
    winner = in.i32();
    runnerUp = in.i32();
    coded = in.i32();
    second = in.i32();
    byteValue = in.u8();
    return !in.failed();
}

int32_t tHistory::getFinalScore(int32_t side) const
{
    // Code 99 means no score, which is 0 for both sides. Otherwise side 1 takes the hundreds: 302
    // gives 3, and any other side gives 2.
    if (coded == 99)
        return 0;
    return side == 1 ? coded / 100 : coded % 100;
}

// ---------------------------------------------------------------- turnering reading

turnering::turnering() = default;

turnering::~turnering()
{
    release();
}

void turnering::release()
{
    // Frees the stats lists, the history chain and the gradients. read calls this first, so
    // reading again does not keep old lists.
    freeStatsLists();
    freeChain(history);
    history = nullptr;
    historyCount = 0;
    gradients.reset();
}

void turnering::readMatchRecord(recordReader& in, matchRecord& r)
{
    // 12 bytes: two int32, two u8 goals and an int16 stamp.
    r.homeClub = in.i32();
    r.awayClub = in.i32();
    r.homeGoals = in.u8();
    r.awayGoals = in.u8();
    r.stamp = in.i16();
}

bool turnering::readStats(recordReader& in, statsList kind)
{
    // Statistics counts are signed bytes: 0-127 entries.
    int32_t n = in.count(1, statsEntryBytes);
    stats[kind] = readStatsList(n, in);
    // A failed list is null (readStatsList frees it) and counts 0.
    statsCounts[kind] = in.failed() ? 0 : n;
    return !in.failed();
}

bool turnering::read(recordReader& in)
{
    // Each field is reset to its default, so fields a cup record or a record without details skips
    // do not keep earlier values.
    release();
    details = 0;
    formatByte = secondFormatByte = 0;
    teamCount = 0;
    prizeMoneyBase = 0;
    cup = 0;
    legs = 2;
    level = 255;
    promotionPlaces = promotionPlayOffPlaces = relegationPlaces = relegationPlayOffPlaces = 0;
    furtherBytes[0] = furtherBytes[1] = 0;
    wageLevel = 0;
    cupFormat = 255;
    for (seasonRecord& r : seasonRecords)
        r = seasonRecord();

    id = in.i32();
    name = in.shortText();
    shortName = in.shortText();
    abbreviation = in.shortText();
    nation = in.u16();
    details = in.u8();
    // With details 0 only the identity fields are read before the records below.
    if (details) {
        formatByte = in.u8();
        teamCount = in.u16();
        prizeMoneyBase = in.i16();
        secondFormatByte = in.u8();
        cup = in.u8();
        // A cup reads just its format. A league reads legs, promotion and relegation places, the
        // wage level and the rating gradients.
        if (cup) {
            cupFormat = in.u8();
        } else {
            legs = in.u8();
            promotionPlaces = in.u8();
            promotionPlayOffPlaces = in.u8();
            relegationPlaces = in.u8();
            relegationPlayOffPlaces = in.u8();
            furtherBytes[0] = in.u8();
            furtherBytes[1] = in.u8();
            wageLevel = in.i16();
            gradients.reset(new ratingGradients());
            gradients->read(in);
        }
    }
    // A record without details counts as a league.
    const bool league = !cup;
    if (league)
        level = in.u8();
    readMatchRecord(in, biggestWin);
    readMatchRecord(in, highestAggregate);
    mostGoalsPlayer = in.i32();
    mostGoalsClub = in.i32();
    mostGoalsOpponent = in.i32();
    mostGoalsCount = in.u16();
    mostGoalsStamp = in.u16();
    if (league) {
        // Each season record is 7 bytes: int32 club, u16 value, u8 season.
        for (seasonRecord& r : seasonRecords) {
            r.club = in.i32();
            r.value = in.u16();
            r.season = in.u8();
        }
        readStats(in, formTable);
    }
    // These five lists are read for every tournament. A league has the form table as well.
    for (statsList kind : {highestGoalAverage, mostCleanSheets, leadingScorers, highestAverageRating,
                           allTimeTopScorers})
        readStats(in, kind);
    // The history count is unsigned: up to 255 seasons.
    historyCount = static_cast<uint8_t>(in.count(1, historyEntryBytes, true));
    tHistory* tail = nullptr;
    // Creating entries stops once the reader fails. Entries are appended in file order.
    for (int32_t i = 0; i < historyCount && !in.failed(); ++i) {
        tHistory* h = new tHistory();
        h->read(in);
        (tail ? tail->next : history) = h;
        tail = h;
    }
    return !in.failed();
}

// ---------------------------------------------------------------- getters and lists

const tStats* turnering::getStatsList(int32_t kind) const
{
    return kind >= 0 && kind < statsListCount ? stats[kind] : nullptr;
}

int32_t turnering::getStatsCount(int32_t kind) const
{
    return kind >= 0 && kind < statsListCount ? statsCounts[kind] : 0;
}

int32_t turnering::getLatestWinner() const
{
    // Takes the highest season, whatever the list order. On a tie the first stays. With no history
    // the result is -1.
    const tHistory* latest = nullptr;
    for (const tHistory* h = history; h; h = h->next)
        if (!latest || h->getSeason() > latest->getSeason())
            latest = h;
    return latest ? latest->getWinner() : -1;
}

tStats* turnering::readStatsList(int32_t count, recordReader& in)
{
    tStats* head = nullptr;
    tStats* tail = nullptr;
    // On a failure the whole list is freed, so a partial list is never kept.
    for (int32_t i = 0; i < count && !in.failed(); ++i) {
        tStats* s = new tStats();
        s->read(in);
        (tail ? tail->next : head) = s;
        tail = s;
    }
    if (in.failed()) {
        freeStatsList(head);
        return nullptr;
    }
    return head;
}

void turnering::freeStatsList(tStats* head)
{
    freeChain(head);
}

void turnering::freeStatsLists()
{
    for (int k = 0; k < statsListCount; ++k) {
        freeStatsList(stats[k]);
        stats[k] = nullptr;
        statsCounts[k] = 0;
    }
}
