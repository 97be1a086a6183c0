#pragma once
// The "League Page" tab of the league area (page codes 400 and 401): a "LEAGUE INFO" panel (teams,
// level, country, current champions, promotion and relegation places, rounds and rounds played;
// for a cup its country, champions and rounds) and the first entries of the competition's
// statistics lists: highest goal average, most clean sheets, the form table (leagues only),
// leading scorers and highest average rating. Names lead to the club and player pages, and each
// full list to its complete list (420-424). Everything is read once when the page is built.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club/gfkSerie.h"
#include "screens/club/leagueArea.h"

class gfkLigaMainPage : public gfkSerie {
public:
    gfkLigaMainPage();

    void activate() override;

    // The panels: info, goal average, clean sheets, form table, scorers, rating.
    enum panel { infoPanel, goalAveragePanel, cleanSheetsPanel, formTablePanel, scorersPanel, ratingPanel, panelCount };

protected:
    void drawArea(int pass) override;
    int pressedInPage(int x, int y) override;
    void hoverInPage(int x, int y) override;

private:
    struct panelBox {
        const char* title;
        int x, top, width, height, lines;
    };
    struct listRow {
        int32_t id = -1;
        bool named = false;
        std::string name;
        std::string value;
        int32_t clubId = -1;      // players: their club
        std::string clubName;     // players: "No Club" when the club is not found
    };

    void loadRows();
    void buildInfoTexts();
    // Pixels from a text at textX (from the panel's x) to the gap before the row's value.
    int roomBeforeValue(int p, int textX, const std::string& value) const;
    void addLinks();
    bool shows(int p) const { return p != formTablePanel || !isCup; }
    int rowsOf(int p) const;
    void drawInfo() const;
    void drawRows(int p) const;

    bool isCup = false;
    int clubRows = 7, playerRows = 9;
    panelBox panels[panelCount];
    // Rows of each list panel, in panel order (the info panel has none).
    std::vector<listRow> rows[panelCount];
    int32_t championId = -1;
    std::string championName;
    int32_t roundsPlayed = 0;
    // Label and value texts of the info panel: (label, x, baseline drop, value, value x, right-aligned).
    struct infoText {
        const char* label;
        int x, drop;
        std::string value;
        int valueX;
        bool rightAligned;
    };
    std::vector<infoText> info;
    leagueLinks links;
};
