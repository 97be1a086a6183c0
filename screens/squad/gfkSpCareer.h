#pragma once
// The "Career Stats" tab of the player pages (309): the player's career as a table of one row per
// season and club, newest first, led by the current season's row when the season's games count
// for the club he plays for, and closed by a row of career totals. Each row shows the transfer
// fee and markers of the move that ended the spell (the next entry's), so the rows are the
// page's own copies: the player's record is read and never changed.
#include <cstdint>
#include <string>
#include <vector>

#include "model/stats.h"
#include "screens/squad/gfkSpiller.h"

class gfkSpCareer : public gfkSpiller {
public:
    struct careerRow {
        int32_t season = 0;
        std::string seasonText;  // "Season " and the number
        int32_t clubId = -1;
        std::string clubName;  // empty: the club is not in the game
        int32_t appearances = 0, subAppearances = 0, goals = 0, assists = 0, manOfTheMatch = 0, bookings = 0,
                sendingsOff = 0;
        int64_t average = 0;  // thousandths
        int32_t fee = -99;    // thousands: 0 free, -103 loan, -99 none
        bool firstMarker = false, secondMarker = false;
    };

    gfkSpCareer();
    ~gfkSpCareer() override;

    // For tests.
    const std::vector<careerRow>& getRows() const { return rows; }
    bool hasCurrentSeasonRow() const { return currentRow; }
    const memoryStats& getTotals() const { return totals; }

protected:
    void buildContent() override;
    void drawContent(int pass) override;
    int pressedContent(int id, int value) override;

private:
    void drawRow(int pass, int y, const careerRow* row, int32_t apps, int32_t subs, const int32_t counts[5],
                 int64_t average, int32_t fee, bool firstMarker, bool secondMarker);

    std::vector<careerRow> rows;
    bool currentRow = false;
    memoryStats totals;
};
