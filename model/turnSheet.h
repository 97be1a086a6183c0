#pragma once
// The turn sheet: everything the manager orders for the coming week that is not sent as a separate
// action. The club's sheet is "TS" + club id + ".RFC" in the game folder (the server returns its
// stored copy as "TSTMP.RFC"); the opponents' last match sheets are "TS" + n + ".TQV".
//
// File: a short-form byte (0 = full form), in the full form the club id, week and season as int32,
// then tagged sections to the end of the file: 1 a match section, 10 one action in the short
// binary form, 20 the training schedule; any other tag byte is skipped. A match section holds (full
// form) its match number, own club id and opponent club id, then tagged parts up to tag 8: 2 a
// line-up entry, 4 a substitution, 5 the team tactics; other part tags are skipped.

#include <cstdint>
#include <memory>
#include <string>

#include "model/qvBaseObject.h"
#include "model/tactics.h"

class qvAction;
class trainingSchedule;

// One player of a match's line-up: seven int32 in this order.
class lineup : public qvBaseObject {
public:
    lineup() = default;
    lineup(int32_t playerId, int32_t clubId, int32_t opponentId, int32_t position, int32_t matchNumber,
           int32_t slot);
    bool read(recordReader& in);
    bool write(recordWriter& out) const;

    void setPenaltyRank(int32_t rank) { penaltyRank = rank; }
    int32_t getPlayerId() const { return playerId; }
    int32_t getClubId() const { return clubId; }
    int32_t getOpponentId() const { return opponentId; }
    // The position code of the player in the formation; 0 none.
    int32_t getPosition() const { return position; }
    int32_t getMatchNumber() const { return matchNumber; }
    // 1-11 the starting eleven, 12-16 the substitutes.
    int32_t getSlot() const { return slot; }
    // 1-16 the player's place among the penalty takers; 17 and up for the others.
    int32_t getPenaltyRank() const { return penaltyRank; }
    // A slot within 1-16 and a position that is none or a position code.
    bool isInRange() const;

    lineup* nextEntry() const { return static_cast<lineup*>(next); }

private:
    int32_t playerId = 0;
    int32_t clubId = 0;
    int32_t opponentId = 0;
    int32_t position = 0;
    int32_t matchNumber = 0;
    int32_t slot = 0;
    int32_t penaltyRank = 0;
};

// The orders for one match: line-up, planned substitutions and team tactics.
class matchTurnSheet : public qvBaseObject {
public:
    matchTurnSheet() = default;
    ~matchTurnSheet() override;

    // A section after its tag 1. Line-up entries and substitutions outside their slot ranges are
    // left out. False when the section is not whole: the bytes ran out before its end tag.
    bool read(recordReader& in, bool shortForm);
    // The section with its tag 1.
    bool write(recordWriter& out, bool shortForm) const;

    void setKeys(int32_t newMatchNumber, int32_t newClubId, int32_t newOpponentId);
    int32_t getMatchNumber() const { return matchNumber; }
    int32_t getClubId() const { return clubId; }
    int32_t getOpponentId() const { return opponentId; }
    lineup* getLineups() const { return lineups; }
    substTactics* getSubstitutions() const { return substitutions; }
    teamTactics& getTactics() { return tacticsOfMatch; }
    const teamTactics& getTactics() const { return tacticsOfMatch; }

    // Take over the record.
    void addLineup(lineup* entry);
    void addSubstitution(substTactics* substitution);
    // Frees the line-up entries and substitutions; the team tactics stay.
    void clearOrders();

    matchTurnSheet* nextSheet() const { return static_cast<matchTurnSheet*>(next); }

private:
    int32_t matchNumber = 0;
    int32_t clubId = 0;
    int32_t opponentId = 0;
    lineup* lineups = nullptr;
    substTactics* substitutions = nullptr;
    teamTactics tacticsOfMatch;
};

class turnSheet {
public:
    turnSheet();
    // Frees the match sections, the training schedule and, unless keep actions is set, the actions.
    ~turnSheet();
    turnSheet(const turnSheet&) = delete;
    turnSheet& operator=(const turnSheet&) = delete;

    // Reads the file at path (kept for save) into this fresh sheet. False when the file cannot be
    // opened, ends before the short-form byte, or ends inside the full-form header. A file cut or
    // broken inside a section keeps the whole sections before it; the report tells of the damage.
    bool load(const std::string& path, loadReport* report = nullptr);
    // folder + "TS" + number + ".TQV".
    bool loadNumbered(int32_t number, const std::string& folder, loadReport* report = nullptr);
    // Writes the whole sheet to path (empty: the path of the last load) under a temporary name and
    // renames it; false when it could not be written, leaving any old file as it was.
    bool save(const std::string& path = std::string()) const;
    // The sheet's bytes as save writes them.
    bool write(recordWriter& out) const;

    // Full form with these header values and exactly matches match sections: the first sections
    // stay as they are, sections past that number are freed, new ones are appended.
    void reset(int32_t newClubId, int32_t newWeek, int32_t newSeason, int32_t matches);

    // Section operations; a section number that names no section does nothing (an entry handed
    // over is freed).
    void setMatchKeys(int32_t section, int32_t matchNumber, int32_t ownClubId, int32_t opponentId);
    void clearMatchOrders(int32_t section);
    void addLineup(int32_t section, lineup* entry);
    void addSubstitution(int32_t section, substTactics* substitution);
    matchTurnSheet* getMatchSheet(int32_t section) const;
    int32_t countMatchSheets() const { return countList(matchSheets); }
    void copyTeamTactics(int32_t fromSection, int32_t toSection);

    // Gives the sheet its own copy of the schedule when it has none; otherwise nothing.
    void setTrainingSchedule(const trainingSchedule& schedule);
    // Null when the sheet holds no schedule.
    trainingSchedule* getTrainingSchedule() const { return schedule.get(); }

    static void markActionsSubmitted(qvAction* list);

    qvAction* getActions() const { return actions; }
    // The sheet's action list; an owned old list (keep actions clear) is freed.
    void setActions(qvAction* list);
    bool getKeepActions() const { return keepActions; }
    void setKeepActions(bool keep) { keepActions = keep; }

    bool isShortForm() const { return shortForm != 0; }
    int32_t getClubId() const { return clubId; }
    int32_t getWeek() const { return week; }
    int32_t getSeason() const { return season; }
    const std::string& getPath() const { return path; }

private:
    // One tagged section; false when it could not be read whole.
    bool readSection(recordReader& in, int32_t tag, qvBaseObject*& lastSheet, qvAction*& lastAction);
    bool writeActions(recordWriter& out) const;

    qvAction* actions = nullptr;
    matchTurnSheet* matchSheets = nullptr;
    std::unique_ptr<trainingSchedule> schedule;
    uint8_t shortForm = 0;
    bool keepActions = false;
    std::string path;
    int32_t clubId = -1;
    int32_t season = -1;
    int32_t week = -1;
};
