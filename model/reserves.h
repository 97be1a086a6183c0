#pragma once
// The reserve side of a club: its squad with each player's reserve statistics ("R" + club id +
// ".RFC") and the tables of its reserve league ("RL" + league id + ".RFC", groups of 18 clubs).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/qvBaseObject.h"

class lagstats;
class spiller;
class stats;
class youthPlayer;

// One player of the reserve squad. A negative id is a youth player of the club.
class qvReservesPlayer : public qvBaseObject {
public:
    qvReservesPlayer() = default;
    ~qvReservesPlayer() override;

    // int32 id, then one statistics record.
    bool read(recordReader& in);

    int32_t getPlayerId() const { return playerId; }
    const stats* getStats() const { return reserveStats; }
    spiller* getPlayer() const { return player; }
    bool ownsPlayer() const { return ownsRecord; }
    // With owns set the entry deletes the player with itself (a record built for a youth player).
    void setPlayer(spiller* p, bool owns);

private:
    int32_t playerId = 0;
    stats* reserveStats = nullptr;
    spiller* player = nullptr;
    bool ownsRecord = false;
};

class reserves : public qvBaseObject {
public:
    reserves() = default;
    ~reserves() override;

    // Replaces the squad by the one of folder + "R" + club id + ".RFC". A missing file leaves the
    // squad empty, and so does a damaged one (reported): its count and entries stand or fall together.
    loadReport load(int32_t clubId, const std::string& folder);

    // Numbers the entries 0..n-1 and gives each its player: a youth player of the club (negative
    // id) gets a new senior record of its own, generated from him; any other entry the player of
    // that id from the club's squad (linked through their next link, borrowed). An entry that finds
    // neither is removed.
    void resolvePlayers(spiller* squad, const youthPlayer* youthPlayers);

    qvReservesPlayer* getPlayers() const { return players; }
    // After a sort the caller hands back the new head.
    void setPlayers(qvReservesPlayer* head) { players = head; }
    int32_t getClubId() const { return clubId; }
    const std::string& getPath() const { return path; }

private:
    qvReservesPlayer* players = nullptr;
    std::string path;
    int32_t clubId = -1;
};

class reserveLeague : public qvBaseObject {
public:
    static constexpr int32_t clubsPerTable = 18;

    reserveLeague();
    ~reserveLeague() override;

    // Replaces the tables by those of folder + "RL" + league id + ".RFC". A missing file leaves no
    // tables, and so does a damaged one (reported).
    loadReport load(int32_t leagueId, const std::string& folder);

    int32_t getTableCount() const { return static_cast<int32_t>(tables.size()); }
    // Row 0-17 of a table; -1 and null outside the tables.
    int32_t getClubId(int32_t table, int32_t column) const;
    const lagstats* getRowStats(int32_t table, int32_t column) const;
    // The first table that holds the club, or -1.
    int32_t findTableOfClub(int32_t clubId) const;
    // The league id until a file is read, then the file's first field.
    int32_t getFirstField() const { return firstField; }
    const std::string& getPath() const { return path; }

private:
    struct table {
        int32_t clubIds[clubsPerTable];
        std::unique_ptr<lagstats> rows[clubsPerTable];
    };

    std::vector<std::unique_ptr<table>> tables;
    std::string path;
    int32_t firstField = -1;
    int32_t secondField = 0;    // not interpreted
};
