#pragma once
// A club's results in one of three shapes: the full record of the current season (four result
// blocks, read with every club), a season-history row (one per past season of a club) and a
// league-table row (the reserve-league tables). A leading byte of the record, or the table-row
// mode set before reading, selects the layout.

#include <cstdint>

#include "model/qvBaseObject.h"

class lagstats : public qvBaseObject {
public:
    // Block order of the full record.
    enum block { leagueHome = 0, otherHome = 1, leagueAway = 2, otherAway = 3 };

    struct resultBlock {
        uint8_t played = 0;
        uint8_t won = 0;
        uint8_t drawn = 0;
        int16_t goalsFor = 0;
        int16_t goalsAgainst = 0;
        int16_t yellowCards = 0;
        int16_t redCards = 0;
    };

    lagstats() = default;

    // Never tests for end of file: the record always sits inside a club record or a counted list.
    bool read(recordReader& in);
    void clear();
    void setTableRowMode() { tableRowMode = true; }

    bool isHistoryRow() const { return historyRow != 0; }
    const resultBlock& getBlock(block b) const { return blocks[b]; }

    // Totals over the four blocks; the match counts as one byte, as the pages show them.
    uint8_t getPlayedTotal() const;
    uint8_t getWonTotal() const;
    uint8_t getDrawnTotal() const;
    uint8_t getLostTotal() const;
    int16_t getGoalsForTotal() const;
    int16_t getGoalsAgainstTotal() const;
    int16_t getYellowCardsTotal() const;
    int16_t getRedCardsTotal() const;

    int32_t getHomePlayed() const { return blocks[leagueHome].played; }
    int32_t getHomeWon() const { return blocks[leagueHome].won; }
    int32_t getHomeDrawn() const { return blocks[leagueHome].drawn; }
    int32_t getHomeLost() const { return lostIn(blocks[leagueHome]); }
    int32_t getHomeGoalsFor() const { return blocks[leagueHome].goalsFor; }
    int32_t getHomeGoalsAgainst() const { return blocks[leagueHome].goalsAgainst; }
    int32_t getAwayPlayed() const { return blocks[leagueAway].played; }
    int32_t getAwayWon() const { return blocks[leagueAway].won; }
    int32_t getAwayDrawn() const { return blocks[leagueAway].drawn; }
    int32_t getAwayLost() const { return lostIn(blocks[leagueAway]); }
    int32_t getAwayGoalsFor() const { return blocks[leagueAway].goalsFor; }
    int32_t getAwayGoalsAgainst() const { return blocks[leagueAway].goalsAgainst; }

    int32_t getLeaguePlayed() const { return getHomePlayed() + getAwayPlayed(); }
    int32_t getLeagueWon() const { return getHomeWon() + getAwayWon(); }
    int32_t getLeagueDrawn() const { return getHomeDrawn() + getAwayDrawn(); }
    int32_t getLeagueGoalsFor() const { return getHomeGoalsFor() + getAwayGoalsFor(); }
    int32_t getLeagueGoalsAgainst() const { return getHomeGoalsAgainst() + getAwayGoalsAgainst(); }

    // Season-history row; the position also holds the place of a table row. Level 255 is unset.
    int32_t getHistorySeason() const { return season; }
    int32_t getHistoryLevel() const { return level; }
    int32_t getPosition() const { return position; }
    int32_t getHistoryPlayed() const { return played; }
    int32_t getHistoryWon() const { return won; }
    int32_t getHistoryDrawn() const { return drawn; }
    int32_t getHistoryGoalsFor() const { return goalsFor; }
    int32_t getHistoryGoalsAgainst() const { return goalsAgainst; }

    // A reversed view of a club's const history rows (reverseClubHistory); never in the file.
    mutable const lagstats* secondLink = nullptr;

private:
    static int32_t lostIn(const resultBlock& b) { return b.played - b.won - b.drawn; }
    static void readBlock(recordReader& in, resultBlock& b, bool withCards);

    resultBlock blocks[4];
    uint8_t historyRow = 0;
    bool tableRowMode = false;
    uint8_t season = 0;
    uint8_t level = 255;
    uint8_t position = 0;
    uint8_t played = 0;
    uint8_t won = 0;
    uint8_t drawn = 0;
    int16_t goalsFor = 0;
    int16_t goalsAgainst = 0;
};
