#pragma once
// A match of a competition, scheduled or played, from the fixture files "MLF.RFC", "MCF.RFC" and
// "MRF.RFC" (and, without its score bytes, the match-result files of the replay); and the
// friendlies of "MFF.RFC", each with its week and season in front.

#include <cstdint>
#include <string>

#include "model/recordReader.h"

class dataFil;
class gameInfo;
class lag;
class nationalStadiums;
class turnering;

class fixtures {
public:
    // resultKind: 0 not played, 2 decided on away goals, 3 in extra time, 4 on penalties, any other
    // value a played match.
    fixtures() = default;
    fixtures(const fixtures&) = delete;
    fixtures& operator=(const fixtures&) = delete;

    // withScores: the fixture files carry the two score bytes, the match-result file does not.
    // False when the record could not be read whole (the reader has failed).
    bool read(recordReader& in, bool withScores);

    int32_t getMatchNumber() const { return matchNumber; }
    int32_t getHomeClubId() const { return homeClubId; }
    int32_t getAwayClubId() const { return awayClubId; }
    int32_t getHomeGoals() const { return homeGoals; }
    int32_t getAwayGoals() const { return awayGoals; }
    int32_t getHomePenalties() const { return homePenalties; }
    int32_t getAwayPenalties() const { return awayPenalties; }
    int32_t getHomeAggregate() const { return homeAggregate; }
    int32_t getAwayAggregate() const { return awayAggregate; }
    int32_t getResultKind() const { return resultKind; }
    int32_t getAttendance() const { return attendance; }
    int32_t getWeek() const { return week; }
    int32_t getSeason() const { return season; }
    lag* getHomeClub() const { return homeClub; }
    lag* getAwayClub() const { return awayClub; }

    // One leg of a two-legged tie: the aggregate bytes are present.
    bool hasAggregate() const { return twoLegged; }
    bool isNeutralVenue() const { return neutralVenue; }
    bool hasMarker() const { return marker; }
    bool isFriendly() const { return friendly; }
    bool isPlayed() const { return resultKind != 0; }
    bool isAwayGoalsDecision() const { return resultKind == 2; }
    bool wentToExtraTime() const { return resultKind == 3 || resultKind == 4; }
    bool wentToPenalties() const { return resultKind == 4; }
    bool isHomeWinner() const;

    // The round override when set, else the round of the match number.
    int32_t getRound() const;
    // 1 for a friendly, else matchNumber / 10000.
    int32_t getCompetitionId() const;
    // The other side's id when the club plays in the fixture, else -1.
    int32_t getOpponentId(int32_t clubId) const;

    void setHomeClub(lag* club) { homeClub = club; }
    void setAwayClub(lag* club) { awayClub = club; }
    void setWeek(int32_t w) { week = w; }
    void setRoundOverride(int32_t r) { roundOverride = r; }
    void setSeason(int32_t s) { season = s; }
    void markFriendly() { friendly = true; }
    void setScore(int32_t home, int32_t away);

    // The attached club's name; for a side without a club and with a negative id, the
    // placeholder text of the id (a winner of a semi-final, or a place in a group of the
    // competition's nation); null when the id is not negative or a list is missing. Each side
    // owns its text: it lives until the next call for the same side.
    const char* getHomeClubName(const turnering* competition, const turnering* list);
    const char* getAwayClubName(const turnering* competition, const turnering* list);
    // Neutral venue: the national stadium of the fixture's competition ("-" when there is none);
    // otherwise the attached home club's stadium, else the given club's, else "-".
    const char* getVenueName(const dataFil* data, const turnering* list, const lag* club) const;
    // "(N)", "(H)", "(A)" or "-" seen from the given club; without brackets when long is clear.
    const char* getVenueMark(const lag* club, bool longForm) const;
    const nationalStadiums* findNationalStadium(const dataFil* data, const turnering* list) const;

    // The competition label of the fixture, at most 49 characters: the name alone for a friendly
    // or with plain set; a cup's name with the round in short form; a league's name, or the
    // play-off round's short name for a round above the last regular round.
    void buildRoundLabel(const std::string& competitionName, int32_t nationKey, int32_t level, bool isCup,
                         int32_t cupKind, int32_t lastRegularRound, bool plain);
    const std::string& getRoundLabel() const { return roundLabel; }

    fixtures* next = nullptr;

    static const std::size_t roundLabelLimit = 49;

private:
    const char* sideName(int32_t id, const lag* club, std::string& placeholder, const turnering* competition,
                         const turnering* list);

    int32_t matchNumber = 0;
    int16_t homeClubId = 0;
    int16_t awayClubId = 0;
    uint8_t homeGoals = 0;
    uint8_t awayGoals = 0;
    uint8_t resultKind = 0;
    uint8_t homePenalties = 0;
    uint8_t awayPenalties = 0;
    uint8_t homeAggregate = 0;
    uint8_t awayAggregate = 0;
    int32_t attendance = 0;
    bool twoLegged = false;
    bool neutralVenue = false;
    bool marker = false;
    bool friendly = false;
    int32_t week = -1;
    int32_t season = 0;
    int32_t roundOverride = -1;
    lag* homeClub = nullptr;    // borrowed
    lag* awayClub = nullptr;    // borrowed
    std::string roundLabel;
    std::string homePlaceholder;
    std::string awayPlaceholder;
};

// The winning club's id, or -1: a single match on goals plus penalties; a two-legged tie on the
// aggregate plus penalties, then (result kind 2) on away goals.
int32_t fixtureWinner(const fixtures& f);
// " (Agg: 2-2*)": the aggregate with a star on the side that went through on away goals. False,
// leaving the text alone, when the fixture has no aggregate.
bool aggregateText(const fixtures& f, std::string& text);

class friendlies {
public:
    friendlies() = default;
    ~friendlies();
    friendlies(const friendlies&) = delete;
    friendlies& operator=(const friendlies&) = delete;

    void setGameInfo(const gameInfo* info) { game = info; }
    // Reads "MFF.RFC", replacing the friendlies held: each entry's fixture gets its week (also as
    // its round), its season and the friendly mark. A damaged entry ends the reading and is
    // reported; the entries before it are kept.
    loadReport load();
    // The friendly the club plays (home or away) in that week and season, or null.
    fixtures* find(int32_t clubId, int32_t week, int32_t season) const;
    fixtures* getList() const { return list; }
    // Hands the chain over to the caller, who frees it; the friendlies then hold none.
    fixtures* takeList()
    {
        fixtures* taken = list;
        list = nullptr;
        return taken;
    }

private:
    void release();

    const gameInfo* game = nullptr;     // borrowed
    fixtures* list = nullptr;
};
