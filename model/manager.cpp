/*
 * Reads manager records, derives per-game averages and percentages from the stored career totals,
 * and finds a manager by id by scanning the managers file from its start. read calls release
 * first, so one object can be reused for record after record.
 */
#include "model/manager.h"

#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/utility.h"

namespace {

const int32_t honoursBytes = 3;

// value x scale / games, truncated toward zero; 0 without games.
int32_t perGame(int32_t value, int32_t scale, int32_t games)
{
    if (games <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(value) * scale / games);
}

} // namespace

manager::~manager()
{
    release();
}

void manager::release()
{
    freeHonoursList(honoursList);
    honoursList = nullptr;
    honoursCount = 0;
}

bool manager::read(recordReader& in)
{
    release();
    id = in.i32();
    int32_t length = in.count(4);
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        in.bytes(&text[0], text.size());
    // The file's name has no terminator; a zero inside it ends the name here as it would in C.
    std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    name = text;
    nation = in.i16();
    clubId = in.i32();
    appointedWeek = in.u8();
    appointedSeason = in.i32();
    transferSpending = in.i32();
    transferIncome = in.i32();
    kept = in.i32();
    games = in.i32();
    wins = in.i32();
    draws = in.i32();
    goalsFor = in.i32();
    goalsAgainst = in.i32();
    // The count is read before the list because readHonoursList needs it.
    honoursCount = static_cast<uint8_t>(in.count(1, honoursBytes));
    honoursList = readHonoursList(in, honoursCount);
    return !in.failed();
}

void manager::set(int32_t newId, const std::string& newName, int32_t newNation, int32_t newClubId,
                  int32_t week, int32_t season)
{
    id = newId;
    name = newName;
    nation = static_cast<int16_t>(newNation);
    clubId = newClubId;
    appointedWeek = static_cast<uint8_t>(week);
    appointedSeason = season;
}

int32_t manager::getGoalsForAverage() const
{
    return perGame(goalsFor, 1000, games);
}

int32_t manager::getGoalsAgainstAverage() const
{
    return perGame(goalsAgainst, 1000, games);
}

int32_t manager::getLosses() const
{
    // Losses are not stored: they are games minus wins and draws, worked in 64 bits and clamped,
    // e.g. 38 - 20 - 10 = 8.
    return clampToInt32(static_cast<int64_t>(games) - wins - draws);
}

int32_t manager::getWinPercentage() const
{
    return perGame(wins, 100, games);
}

int32_t manager::getDrawPercentage() const
{
    return perGame(draws, 100, games);
}

int32_t manager::getMonthsInCharge(int32_t week, int32_t season, int32_t weeksPerSeason) const
{
    if (weeksPerSeason <= 0) return 0;
    const int32_t weeks = weeksBetween(appointedWeek, appointedSeason, week, season, weeksPerSeason);
    // Each season counts as twelve months, so 30 weeks in a 45-week season give 30 x 12 / 45 = 8.
    return weeks > 0 ? int32_t(int64_t(weeks) * 12 / weeksPerSeason) : 0;
}

manager* readManagerById(const gameInfo& info, int32_t id)
{
    recordReader in;
    if (!in.open(info.getManagerFilePath()))
        return nullptr;
    // One object is reused for every record. A failed read ends the scan, and the object is
    // deleted unless it is returned.
    manager* m = new manager();
    while (!in.atEnd()) {
        if (!m->read(in))
            break;
        if (m->getId() == id)
            return m;
    }
    delete m;
    return nullptr;
}
