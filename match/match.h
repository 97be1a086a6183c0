#pragma once
// One played match as the server wrote it into a match file of the game folder: the fixture, the
// goals in normal and extra time, the star player, the match facts, the goals with their scorers
// and minutes, and both line-ups with ratings, cards and substitutions. The match facts page
// shows it; the store loads it on request.
//
// Two files hold played matches, both read only (the client never writes them):
//   "MF" + competition + ".RFC"  every played match of one competition, one record after another
//                                (competition 1: the friendlies)
//   "LRM" + club + ".RFC"        the club's last reserve-team match, one record
//
// Record: the fixture without its goal bytes; int8 home and away goals in normal time; two spare
// bytes; int8 home and away goals in extra time, only for a match that went to extra time; int32
// star player; the 26-byte match facts; per goal (all four goal counts together) int8 side, int32
// scorer, uint8 minute; per side an int8 count and that many 11-byte line-up entries (the first
// eleven the starters).
//
// Every byte comes through the checked reader. A record that cannot be read whole (the file ends
// inside it, a goal count below 0, a count the bytes left cannot hold) ends the reading like the
// end of the file, with the record dropped and the damage noted.
#include <cstdint>
#include <memory>
#include <string>

#include "match/kampFakta.h"
#include "model/recordReader.h"

class fixtures;
class gameInfo;
class rfc_lineUp;
class rfc_maal;

class match {
public:
    match();
    ~match();
    match(const match&) = delete;
    match& operator=(const match&) = delete;

    // The game info is borrowed; its folder names the files.
    void setGameInfo(const gameInfo* info) { game = info; }
    // Deletes the fixture, the facts, the goals and both line-ups; the extra-time goals go to 0.
    // Whether a record was ever loaded stays as it was.
    void clear();
    void closeFile();
    // Reads records until one has that match number (found), clearing each other one; false at
    // the end of the file.
    bool findMatch(int32_t matchNumber);

    // Side 1 home, any other value away. Kind 1 the final score (normal time and extra time), 3 the
    // spare byte, 4 the extra-time goals, 5 the shoot-out goals, 6 the aggregate; -1 for another
    // kind or without a fixture.
    int32_t getScore(int32_t side, int32_t kind) const;
    // Side 1 the home club, any other value the away club; -1 without a fixture.
    int32_t getClubId(int32_t side) const;
    // The winning club's id, or -1.
    int32_t getWinner() const;
    bool wonOnAwayGoals() const;
    bool wentToExtraTime() const;
    bool wentToPenalties() const;
    bool hasAggregate() const;
    // The shirt number of the first entry with the player in the home line-up, then the away one;
    // -1 when he is in neither.
    int32_t getShirtNumber(int32_t playerId) const;
    int32_t getMatchNumber() const;
    int32_t getHighlightedPlayerId() const { return highlightedPlayerId; }
    int32_t getNormalTimeGoals(int32_t side) const { return side == 1 ? homeGoals : awayGoals; }

    // The facts page has nothing to show: the file did not open, or the match was not in it.
    bool isUnavailable() const { return openFailed || !found; }
    bool didOpenFail() const { return openFailed; }
    bool wasFound() const { return found; }
    bool isLoaded() const { return loaded; }
    // A record could not be read whole; the reading stopped there.
    bool sawDamage() const { return damaged; }
    bool isReserveMatch() const { return isReserves; }
    bool isFriendlyMatch() const { return isFriendly; }
    void setFriendly(bool flag) { isFriendly = flag; }
    void setFound(bool flag) { found = flag; }

    const fixtures* getFixture() const { return fixture.get(); }
    const kampFakta* getFacts() const { return facts.get(); }
    // Goals in file order; null when none.
    const rfc_maal* getGoals() const { return goalList; }
    // Side 1 home, any other value away; entries in file order.
    const rfc_lineUp* getLineUp(int32_t side) const { return side == 1 ? homeLineUp : awayLineUp; }

    // The file names, exactly as the game folder holds them.
    static std::string matchFileName(int32_t competitionId);
    static std::string reserveFileName(int32_t clubId);

    friend bool openMatchFile(match& m, int32_t competitionId);
    friend bool openReserveMatchFile(match& m, int32_t clubId);
    friend bool readMatch(match& m);

private:
    bool openFile(const std::string& name);

    std::unique_ptr<recordReader> file;
    bool openFailed = false;
    bool found = false;
    bool isFriendly = false;
    bool isReserves = false;
    bool damaged = false;
    rfc_maal* goalList = nullptr;
    rfc_lineUp* homeLineUp = nullptr;
    rfc_lineUp* awayLineUp = nullptr;
    std::unique_ptr<kampFakta> facts;
    const gameInfo* game = nullptr;    // borrowed
    std::unique_ptr<fixtures> fixture;
    int8_t homeGoals = 0;
    int8_t awayGoals = 0;
    uint8_t spare[2] = {0, 0};
    int8_t homeExtraGoals = 0;
    int8_t awayExtraGoals = 0;
    int32_t highlightedPlayerId = -1;
    bool loaded = false;
};

// Opens game folder + "MF" + competition + ".RFC" for reading; a competition of -99 is taken
// from the match's own number. False (and the open failed) when it cannot be opened.
bool openMatchFile(match& m, int32_t competitionId);
// Opens game folder + "LRM" + club + ".RFC" for reading and marks the match a reserve match.
bool openReserveMatchFile(match& m, int32_t clubId);
// Reads the next record into the match; false at the end of the file or at a damaged record.
bool readMatch(match& m);
