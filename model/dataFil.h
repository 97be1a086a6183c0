#pragma once
// The game data file "QVAT.RFC": the transfers of each week, the cup qualification lists, the cup
// group rows and the national stadiums of neutral venues, as tagged sections to the end of the
// file. dataFil reads it whole or keeps only the transfers a page asks for; groupStandings ranks
// the four rows of one cup group.

#include <cstdint>
#include <string>

#include "model/qvBaseObject.h"

class gameInfo;
class spiller;

// One transfer. The fee is in thousands: 0 a free transfer, -103 a loan, -99 none.
class transfers : public qvBaseObject {
public:
    bool read(recordReader& in);
    int32_t getPlayerId() const { return playerId; }
    int32_t getSellingClubId() const { return sellingClubId; }
    int32_t getBuyingClubId() const { return buyingClubId; }
    int32_t getFee() const { return fee; }
    // The two markers the transfer lists show as icons (flags 1 and 2 of the flag byte).
    bool isExchange() const { return (flags & 1) != 0; }
    bool isAuction() const { return (flags & 2) != 0; }

    // Filled by the pages for as long as they show the transfer.
    void attachPlayer(spiller* p) { player = p; }
    spiller* getPlayer() const { return player; }
    void setClubNames(const std::string& from, const std::string& to);
    const std::string& getFromClubName() const { return fromClubName; }
    const std::string& getToClubName() const { return toClubName; }
    void freeClubNames();

private:
    int32_t playerId = -1;
    int32_t sellingClubId = -1;
    int32_t buyingClubId = -1;
    int32_t fee = -99;
    uint8_t flags = 0;
    spiller* player = nullptr;      // borrowed
    std::string fromClubName, toClubName;
};

// The transfers of one week.
class transferHeader : public qvBaseObject {
public:
    ~transferHeader() override;
    int32_t getWeek() const { return week; }
    int32_t getSeason() const { return season; }
    int32_t getCount() const { return count; }
    const transfers* getTransfers() const { return list; }

private:
    friend class dataFileReader;
    uint8_t week = 0;
    uint8_t season = 0;
    int32_t count = 0;
    transfers* list = nullptr;
};

class cupQualItem : public qvBaseObject {
public:
    bool read(recordReader& in);
    int32_t getClubId() const { return clubId; }
    int32_t getKept() const { return kept; }

private:
    int32_t clubId = -1;
    uint8_t kept = 0;
};

class cupDataItem : public qvBaseObject {
public:
    bool read(recordReader& in);
    int32_t getClubId() const { return clubId; }
    int32_t getPlayed() const { return played; }
    int32_t getWon() const { return won; }
    int32_t getDrawn() const { return drawn; }
    int32_t getGoalsFor() const { return goalsFor; }
    int32_t getGoalsAgainst() const { return goalsAgainst; }

private:
    int32_t clubId = -1;
    uint8_t played = 0;
    uint8_t won = 0;
    uint8_t drawn = 0;
    int16_t goalsFor = 0;
    int16_t goalsAgainst = 0;
};

// One cup section: its qualification entries (tag 2) or its group rows (tag 3).
class cupItemHeader : public qvBaseObject {
public:
    ~cupItemHeader() override;
    int32_t getSeason() const { return season; }
    int32_t getCupCode() const { return cupCode; }
    int32_t getCount() const { return count; }
    const cupQualItem* getQualification() const { return qualification; }
    const cupDataItem* getGroupRows() const { return groupRows; }

private:
    friend class dataFileReader;
    uint8_t season = 0;
    uint8_t cupCode = 255;
    int32_t count = 0;
    cupQualItem* qualification = nullptr;
    cupDataItem* groupRows = nullptr;
};

// A stadium for neutral venues. The key is a competition's nation code, or 2009 + cup format for
// the European competitions.
class nationalStadiums : public qvBaseObject {
public:
    bool read(recordReader& in);
    const std::string& getName() const { return name; }
    int32_t getKey() const { return key; }
    int32_t getKeptValue() const { return keptValue; }
    int32_t getKeptByte() const { return keptByte; }

private:
    std::string name;
    int32_t keptValue = 0;
    int16_t key = 0;
    uint8_t keptByte = 1;
};

class stadiumHeader : public qvBaseObject {
public:
    ~stadiumHeader() override;
    int32_t getCount() const { return count; }
    const nationalStadiums* getStadiums() const { return stadiums; }

private:
    friend class dataFileReader;
    int32_t count = 0;
    nationalStadiums* stadiums = nullptr;
};

class dataFil {
public:
    dataFil() = default;
    ~dataFil();
    dataFil(const dataFil&) = delete;
    dataFil& operator=(const dataFil&) = delete;

    void setGameInfo(const gameInfo* info) { game = info; }

    // Transfers kept by readTransfersFiltered, in file order (or reversed).
    const transfers* getClubTransfers() const { return clubTransfers; }
    const transfers* getOtherTransfers() const { return otherTransfers; }
    transfers* getClubTransfers() { return clubTransfers; }
    transfers* getOtherTransfers() { return otherTransfers; }
    const transferHeader* getTransferSections() const { return transferSections; }
    const cupItemHeader* getCupSections() const { return cupSections; }
    const stadiumHeader* getStadiums() const { return stadiums; }

    // Every transfer of all weeks and seasons: bought by the club in the first list, sold by it
    // in the second.
    loadReport readClubTransfers(int32_t clubId);
    void reverseTransferLists();
    // Sorts the club transfers by a column of the transfer lists (sortTransferRows, listSorting.h).
    void sortTransfers(int32_t column);
    // The group rows of the first cup section of that season and cup code that has rows, or null.
    const cupDataItem* findGroupRows(int32_t season, int32_t cupCode) const;
    const nationalStadiums* findNationalStadium(int32_t key) const;

private:
    friend class dataFileReader;
    void freeAll();
    void freeTransferLists();

    const gameInfo* game = nullptr;     // borrowed
    transfers* clubTransfers = nullptr;
    transfers* otherTransfers = nullptr;
    transferHeader* transferSections = nullptr;
    cupItemHeader* cupSections = nullptr;
    stadiumHeader* stadiums = nullptr;
};

// Reads the whole file into the data file's sections, replacing what it held. A section that is
// not whole ends the reading: the sections before it are kept and the damage is reported.
loadReport readDataFile(dataFil& data);
// Keeps only transfers, replacing the two transfer lists: with a week key (not -99) only those of
// that week and season; with a club id (not -99) those bought by the club go to the first list
// and those sold by it to the second, the others are dropped; without a club id every kept
// transfer goes to the first list. Transfers of a damaged section are not kept.
loadReport readTransfersFiltered(dataFil& data, int32_t weekKey, int32_t seasonKey, int32_t clubId);

// The ranked table of one cup group: four teams in list order.
class groupStandings {
public:
    enum row { clubId = 0, played, won, drawn, points, goalsFor, goalsAgainst, rowCount };

    // Takes the next four rows of the chain; returns the row after them (the next group's first).
    // With fewer than four rows left the table is marked incomplete and null is returned.
    const cupDataItem* fill(const cupDataItem* rows);
    // 0 for a row or team outside the table.
    int32_t get(int32_t r, int32_t team) const;
    bool isIncomplete() const { return incomplete; }

private:
    int32_t table[rowCount][4] = {};
    bool incomplete = false;
};

// The team's place 1-4 in its group: ahead are more points, then a better goal difference, then
// more goals for, then an earlier place in the list. 0 for a team outside 0-3.
int32_t groupPlace(const groupStandings& table, int32_t team);
