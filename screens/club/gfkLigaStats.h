#pragma once
// The statistics of the current competition: the "Statistics" tab (page code 405) with the
// competition's records (biggest win, highest aggregate score, most goals in a match, and for a
// league its season records), the clubs by titles won and the all-time top scorers; and the
// complete lists the league page links to (420 highest goal average, 421 most clean sheets,
// 422 form table, 423 leading scorers, 424 highest average rating), scrollable, under the
// League Page tab. Names lead to the club and player pages.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkSerie.h"
#include "screens/club/leagueArea.h"

class gfkLigaStats : public gfkSerie {
public:
    gfkLigaStats();

    void activate() override;

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct recordLine {
        const char* label;
        std::string value;  // right-aligned at 285
        std::string text;   // from 295
    };
    struct rankRow {
        int32_t id = -1;
        bool named = false;
        std::string name;
        std::string value;
    };
    struct panelBox {
        const char* title;
        int x, top, width, height, lines;
    };

    void loadRecords();
    void loadTitles();
    void loadScorers();
    void addMatchRecord(const char* label, int32_t home, int32_t away, int homeGoals, int awayGoals, int32_t stamp,
                        int top);
    void addSeasonRecord(const char* label, int32_t club, int value, int season, int top);

    bool isCup = false;
    int rowCount = 10;
    panelBox records{}, titles{}, scorers{};
    std::vector<recordLine> recordLines;
    std::vector<rankRow> titleRows, scorerRows;
    leagueLinks links;
};

class gfkLigaStatList : public gfkSerie {
public:
    gfkLigaStatList();

    // 420-424: the list shown.
    void setPageCode(int32_t code);

    void activate() override;
    void saveHistory(navHistory* entry, int mode) override;
    void restoreHistory(navHistory* entry, int mode) override;

    int getEntryCount() const { return int(entries.size()); }

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct listEntry {
        int32_t id = -1;
        bool named = false;
        std::string name;
        std::string value;
        int32_t clubId = -1;
        bool clubListed = false;
        std::string clubName;
    };
    // The visible entry under the point and whether it is on the club box.
    int entryAt(int px, int py, bool& onClub) const;
    int firstShown() const;
    int lastShown() const;

    int32_t pageCode = -1;
    std::vector<listEntry> entries;
    rowScroller* scroller = nullptr;  // owned by the form
};
