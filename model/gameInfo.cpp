// Sections: ratingGradients - folder and paths - "QVGI.RFC" - version tests - deadline
#include "model/gameInfo.h"

#include <cstdio>
#include <cstring>

#include "model/gameText.h"

namespace {

struct packedPart {
    const char* plain;
    const char* packed;
};
// Kinds 1 to 5 index this table at kind - 1.
const packedPart packedParts[5] = {{"PQVF.RFC", "PQVF.ZM"},
                                   {"TQVF.RFC", "TQVF.ZM"},
                                   {"QVAT.RFC", "QVAT.ZM"},
                                   {"MLF.RFC", "MLF.ZM"},
                                   {"MRF.RFC", "MRF.ZM"}};

const char infoFileName[] = "QVGI.RFC";

} // namespace

// ---------------------------------------------------------------- ratingGradients

ratingGradients::ratingGradients()
{
    std::memset(first, 0, sizeof first);
    std::memset(second, 0, sizeof second);
}

bool ratingGradients::read(recordReader& in)
{
    // Both tables are read into locals and copied only if the whole read worked, so a short file
    // leaves the tables unchanged.
    int8_t a[entries], b[entries];
    in.bytes(a, sizeof a);
    in.bytes(b, sizeof b);
    if (in.failed())
        return false;
    std::memcpy(first, a, sizeof a);
    std::memcpy(second, b, sizeof b);
    return true;
}

bool ratingGradients::write(recordWriter& out) const
{
    out.bytes(first, sizeof first);
    out.bytes(second, sizeof second);
    return !out.failed();
}

int32_t ratingGradients::getFirst(int32_t n) const
{
    return n >= 0 && n < entries ? first[n] : 0;
}

int32_t ratingGradients::getSecond(int32_t n) const
{
    return n >= 0 && n < entries ? second[n] : 0;
}

void ratingGradients::set(int32_t n, int8_t a, int8_t b)
{
    if (n < 0 || n >= entries)
        return;
    first[n] = a;
    second[n] = b;
}

// ---------------------------------------------------------------- folder and paths

gameInfo::gameInfo() = default;

void gameInfo::setFolder(const std::string& path, bool buildPaths)
{
    folder = path;
    if (!buildPaths)
        return;
    // The folder is joined directly to each name, so it must already end with the path separator.
    // Without buildPaths these paths keep whatever they held before.
    leagueFile = folder + "LQVF.RFC";
    clubFile = folder + "TQVF.RFC";
    playerFile = folder + "PQVF.RFC";
    managerFile = folder + "MQVF.RFC";
    staffFile = folder + "SQVF.RFC";
    leagueFixtures = folder + "MLF.RFC";
    cupFixtures = folder + "MCF.RFC";
    reserveFixtures = folder + "MRF.RFC";
    friendliesFile = folder + "MFF.RFC";
    roundGoalsFile = folder + "LSCM.RFC";
    scheduleFile = folder + "MSCH.RFC";
    dataFile = folder + "QVAT.RFC";
}

std::string gameInfo::getPlainFilePath(int32_t kind) const
{
    // Any kind outside 1 to 5 gives an empty string instead of indexing past the table.
    if (kind < 1 || kind > 5)
        return std::string();
    return folder + packedParts[kind - 1].plain;
}

std::string gameInfo::getPackedFilePath(int32_t kind) const
{
    if (kind < 1 || kind > 5)
        return std::string();
    return folder + packedParts[kind - 1].packed;
}

std::string gameInfo::buildTurnSheetPath(int32_t number) const
{
    return folder + "TS" + std::to_string(number) + ".RFC";
}

std::string gameInfo::getInfoFilePath() const
{
    return folder + infoFileName;
}

// ---------------------------------------------------------------- "QVGI.RFC"

bool gameInfo::load()
{
    if (folder.empty())
        return false;
    recordReader in;
    if (!in.open(getInfoFilePath()))
        return false;
    // Every field goes into a local first and the members are set only after the failure check. A
    // file that is cut short therefore leaves the previous state untouched.
    int16_t major = in.i16();
    int16_t minor = in.i16();
    int16_t release = in.i16();
    // The name's count includes its terminator; a count of 0 is a game without a name.
    std::string readName = in.longText(4);
    int32_t kept = in.i32();
    int32_t values[8];
    for (int32_t& v : values)
        v = in.i32();
    uint8_t flags[4];
    for (uint8_t& f : flags)
        f = in.u8();
    ratingGradients readGradients;
    readGradients.read(in);
    if (in.failed())
        return false;

    minMajor = major;
    minMinor = minor;
    minRelease = release;
    name = readName;
    keptValue = kept;
    std::memcpy(infoValues, values, sizeof values);
    // The four flag bytes come in this order: submitted, unsubmitted changes, show viewer,
    // download required.
    submitted = flags[0];
    unsubmittedChanges = flags[1];
    showViewer = flags[2];
    downloadRequired = flags[3];
    for (int n = 0; n < ratingGradients::entries; ++n)
        gradients.set(n, static_cast<int8_t>(readGradients.getFirst(n)),
                      static_cast<int8_t>(readGradients.getSecond(n)));
    return true;
}

bool gameInfo::save()
{
    if (folder.empty())
        return false;
    // The fields are written in the same order load reads them, so a saved file loads back
    // unchanged.
    return writeRecordFile(getInfoFilePath(), [this](recordWriter& out) {
        out.i16(minMajor);
        out.i16(minMinor);
        out.i16(minRelease);
        out.longText(name, 4);
        out.i32(keptValue);
        for (int32_t v : infoValues)
            out.i32(v);
        out.u8(submitted);
        out.u8(unsubmittedChanges);
        out.u8(showViewer);
        out.u8(downloadRequired);
        return gradients.write(out);
    });
}

gameInfo::clientFlags gameInfo::getClientFlags() const
{
    clientFlags f;
    f.season = getSeason();
    f.week = getWeek();
    f.submitted = submitted;
    f.unsubmittedChanges = unsubmittedChanges;
    f.showViewer = showViewer;
    return f;
}

bool gameInfo::takeClientFlags(const clientFlags& kept)
{
    // Flags kept from season 2 week 5 are refused after a download that brings week 6, so the new
    // week starts with the file's own flags.
    if (kept.season != getSeason() || kept.week != getWeek()) return false;
    submitted = kept.submitted;
    unsubmittedChanges = kept.unsubmittedChanges;
    showViewer = kept.showViewer;
    return true;
}

void gameInfo::markSubmitted()
{
    submitted = 1;
    unsubmittedChanges = 0;
}

// ---------------------------------------------------------------- version tests

bool gameInfo::isClientVersionAllowed(int32_t major, int32_t minor, int32_t release) const
{
    // Versions compare part by part, major first. With a minimum of 1.7.2, client 1.8.0 passes
    // because its minor is higher, while 1.7.1 is refused.
    if (major != minMajor)
        return major > minMajor;
    if (minor != minMinor)
        return minor > minMinor;
    return release >= minRelease;
}

bool gameInfo::isDataBefore172() const
{
    // The same part-by-part comparison, made against 1.7.2 using the stored minimum version.
    if (minMajor != 1)
        return minMajor < 1;
    if (minMinor != 7)
        return minMinor < 7;
    return minRelease < 2;
}

// ---------------------------------------------------------------- deadline

int64_t gameInfo::getDeadline(bool convert) const
{
    const std::time_t deadline = static_cast<std::time_t>(infoValues[7]);
    if (!convert)
        return deadline;
    std::tm utc{};
    // If the UTC breakdown fails, the unconverted value is returned.
    if (!gmtime_r(&deadline, &utc))
        return deadline;
    // The UTC breakdown read back as local time. Whether summer time applies is left to mktime:
    // the breakdown's own flag (always clear from gmtime) would put the result an hour off
    // whenever local summer time is in force.
    utc.tm_isdst = -1;
    // Take a deadline of 12:00 UTC in a zone one hour ahead. mktime reads 12:00 as local time and
    // returns the instant 11:00 UTC, whose local breakdown shows 12:00.
    std::time_t shifted = std::mktime(&utc);
    // mktime returns -1 when it cannot represent the time; then the plain deadline is used.
    return shifted == static_cast<std::time_t>(-1) ? deadline : shifted;
}

std::string gameInfo::getDeadlineText() const
{
    const std::time_t deadline = static_cast<std::time_t>(infoValues[7]);
    std::tm utc{};
    if (!gmtime_r(&deadline, &utc))
        return std::string();
    char text[64];
    // tm_mon counts from 0, so 1 is added for monthAbbreviation; tm_year counts from 1900.
    std::snprintf(text, sizeof text, "%d %s %d %02d:%02d", utc.tm_mday, monthAbbreviation(utc.tm_mon + 1),
                  utc.tm_year + 1900, utc.tm_hour, utc.tm_min);
    return text;
}
