#pragma once
// The client's handle on one game folder: the paths of the game's record files, the names of the
// five parts that arrive compressed, and the game-info file "QVGI.RFC" (name, season and week,
// weeks per season, next deadline, lowest client version, rating gradients and the flags that
// steer the login road).

#include <cstdint>
#include <ctime>
#include <string>

#include "model/qvBaseObject.h"

// Two tables of 28 signed bytes, one entry per skill index. The rating box marks a skill when it
// reaches the second table's entry (and at least 2).
class ratingGradients : public qvBaseObject {
public:
    ratingGradients();
    bool read(recordReader& in);
    bool write(recordWriter& out) const;
    int32_t getFirst(int32_t n) const;
    int32_t getSecond(int32_t n) const;
    void set(int32_t n, int8_t first, int8_t second);

    static const int entries = 28;

private:
    int8_t first[entries];
    int8_t second[entries];
};

class gameInfo {
public:
    // The flags only the client sets, with the week they were set in: whether the week's sheet was
    // submitted, whether work of the week is kept unsubmitted, whether the viewer still opens at
    // login. The server's game-info file knows nothing of them.
    struct clientFlags {
        int32_t season = -1, week = -1;
        uint8_t submitted = 0, unsubmittedChanges = 0, showViewer = 1;
    };

    gameInfo();

    // folder ends with the path separator; buildPaths also builds the record-file paths.
    void setFolder(const std::string& folder, bool buildPaths);
    const std::string& getFolder() const { return folder; }

    // Reads "QVGI.RFC"; false, changing nothing, when no folder is set or the file is missing,
    // cut short or holds a broken name length.
    bool load();
    // Writes "QVGI.RFC" under a temporary name and renames it, the unsubmitted-changes flag as it
    // stands: work kept at a quit is still to be submitted at the next start. False when no folder
    // is set or the file could not be written whole.
    bool save();

    const std::string& getName() const { return name; }
    int32_t getSeason() const { return infoValues[1]; }
    int32_t getWeek() const { return infoValues[2]; }
    int32_t getWeeksPerSeason() const { return infoValues[6]; }
    // The deadline in seconds since 1970 (UTC). With convert: the value whose local-time breakdown
    // shows the deadline's UTC clock time, for code that formats with local-time functions.
    int64_t getDeadline(bool convert) const;
    // The deadline's UTC clock time as "%d %s %d %02d:%02d" (day, month abbreviation, year, hour,
    // minute), the text shown with "(UTC)".
    std::string getDeadlineText() const;

    int32_t getMinMajor() const { return minMajor; }
    int32_t getMinMinor() const { return minMinor; }
    int32_t getMinRelease() const { return minRelease; }
    bool isClientVersionAllowed(int32_t major, int32_t minor, int32_t release) const;
    bool isDataBefore172() const;

    bool isSubmitted() const { return submitted != 0; }
    bool hasUnsubmittedChanges() const { return unsubmittedChanges != 0; }
    bool shouldShowViewer() const { return showViewer != 0; }
    bool isDownloadRequired() const { return downloadRequired != 0; }
    void markSubmitted();
    void markChanged() { unsubmittedChanges = 1; }
    // A new week of the season (the download that brings it, or a test).
    void setWeek(int32_t week) { infoValues[2] = week; }
    void clearShowViewer() { showViewer = 0; }
    clientFlags getClientFlags() const;
    // Takes flags kept from before a download when they are of this season and week (a download of
    // the week the client already had must not undo what the manager did in it); true when it did.
    bool takeClientFlags(const clientFlags& kept);

    int32_t getGradientFirst(int32_t n) const { return gradients.getFirst(n); }
    int32_t getGradientSecond(int32_t n) const { return gradients.getSecond(n); }

    // Kinds 1-5: the plain and compressed names of the five parts; "" for another kind.
    std::string getPlainFilePath(int32_t kind) const;
    std::string getPackedFilePath(int32_t kind) const;
    // folder + "TS" + number + ".RFC"
    std::string buildTurnSheetPath(int32_t number) const;

    const std::string& getLeagueFilePath() const { return leagueFile; }
    const std::string& getClubFilePath() const { return clubFile; }
    const std::string& getPlayerFilePath() const { return playerFile; }
    const std::string& getManagerFilePath() const { return managerFile; }
    const std::string& getStaffFilePath() const { return staffFile; }
    const std::string& getLeagueFixturesPath() const { return leagueFixtures; }
    const std::string& getCupFixturesPath() const { return cupFixtures; }
    const std::string& getReserveFixturesPath() const { return reserveFixtures; }
    const std::string& getFriendliesFilePath() const { return friendliesFile; }
    const std::string& getRoundGoalsFilePath() const { return roundGoalsFile; }
    const std::string& getScheduleFilePath() const { return scheduleFile; }
    const std::string& getDataFilePath() const { return dataFile; }

    // The path of the game-info file itself (folder + "QVGI.RFC").
    std::string getInfoFilePath() const;

private:
    std::string name;
    int32_t keptValue = 0;        // written back unchanged; no meaning to the client
    std::string folder;
    std::string leagueFile, clubFile, playerFile, managerFile, staffFile, leagueFixtures, cupFixtures,
        reserveFixtures, friendliesFile, roundGoalsFile, scheduleFile, dataFile;
    // [1] season, [2] week, [6] weeks per season, [7] deadline (seconds since 1970, UTC); the
    // others are written back unchanged.
    int32_t infoValues[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int16_t minMajor = 0, minMinor = 0, minRelease = 0;
    uint8_t submitted = 0;
    uint8_t unsubmittedChanges = 0;
    uint8_t showViewer = 1;
    uint8_t downloadRequired = 0;
    ratingGradients gradients;
};
