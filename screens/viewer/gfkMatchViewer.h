#pragma once
// The match viewer's frame, the base of its six tab pages (Overview 900, Player Stats Home 901 and
// Away 902, Match Report 903, Live Scores 904, Formations 905). It finds and opens the replay of
// one of the club's matches of last week, keeps it running against the millisecond clock while
// the manager moves between the tabs, and draws what every tab shares: the competition ribbon,
// the two club banners with the score, the phase and the minute, the tab strip, the commentary
// ribbon, the playback controls and the big "Start Match" / "Continue" button.
//
// The replay belongs to the store (minne::matchReplay): every tab is a new page, all of them play
// the one open replay, so the match goes on where it was when the tab changes. The store's
// viewerMatchIndex says which match of the week is shown (1 = the first in the fixture list).
//
// The viewer has no menu beside it: its blocks lie from x -95 (40 pixels from the window's left
// edge) over 934 pixels. A page derived from it draws its own content in drawViewerPage.
#include <cstdint>
#include <string>

#include "match/replayClock.h"
#include "ui/tabbedPage.h"

class fixtures;
class grid;
class lag;
class matchPlayer;
class matchReport;
class matchReportTxt;

class gfkMatchViewer : public tabbedPage {
public:
    enum tab { overviewTab, homeStatsTab, awayStatsTab, reportTab, scoresTab, formationsTab };
    // Layout shared by the tab pages.
    static constexpr int blocksLeft = -95;
    static constexpr int blocksWidth = 934;
    static constexpr int blockTop = 180;
    static constexpr int headerTop = 20;
    static constexpr int bannerWidth = 432;
    static constexpr int subStepsPerSecond = 25;
    // The colour table's columns.
    enum colourColumn { homeColumn, awayColumn, keeperColumn, substituteColumn };

    // One column of a tab page's grid: its title, width and text offset (none sort or react).
    struct gridColumn {
        const char* title;
        int width;
        int textOffset;
    };

    explicit gfkMatchViewer(int selectedTab);

    // Opens the match when none is open, then builds the frame's widgets. A derived page calls
    // it first in its own activate.
    void activate() override;
    // The replay clock, once a frame.
    void preDraw() override;
    int setGeometry(int height, int width, int left) override;

    // Shows or hides the main button (with a new caption unless null); the controls show exactly
    // while it does not.
    void setMainButton(bool shown, const char* caption);
    void updateControls();

    // The cells of one side's line-up grid (the eleven on the field) and substitutes grid (the five
    // on the bench) from the running replay: discs, names, events after the name and the rating,
    // with the player statistics too when asked.
    void drawLineupRows(int pass, bool withStatistics, const grid& lineup, int side, const grid& bench) const;
    // The icon of a commentary item's kind; (x, y) the top-left corner in window coordinates.
    static void drawCommentaryIcon(const matchReportTxt* item, int x, int y);

    // The colour table of the replay's clubs: primary and secondary colour of the home, away,
    // goalkeeper and substitute columns, the away side's clash replacement applied.
    static void fillColourTable(matchReport& replay);
    // The same from the sides' colour indexes and kit colours (0-255), home first.
    static void fillColourTable(matchReport& replay, const int colourIndex[2], const int kitColour[2][3]);
    // The commentary ribbon's colour for the side a group names: the side's index, else (a line of
    // neither side) the neutral colour.
    static int ribbonColour(const matchReport& replay, int side);
    // The replay's colour of a column: rgb 0 the primary, 1 the secondary; component 0-2.
    static int tableColour(const matchReport& replay, int column, int rgb, int component);

    matchReport* replay() const;
    bool isGoingToEnd() const { return goToEnd; }

protected:
    // Adds the grid of the row with its columns and rows; the list height follows the window
    // (fixedHeight -1) or is fixed. Without a replay the grid is built but not shown.
    grid& addGrid(const formRow& row, const gridColumn* columns, int count, int rows, int fixedHeight);

    // No header bar: the viewer's own header (banners, score, phase) takes its place.
    int headerColour() const override { return neutralColourIndex; }
    void drawHeader(int) override {}
    void drawArea(int pass) final;
    int pressedInArea(int id, int value) override;
    int pressedElsewhere(int x, int y) override;
    // The derived page's own drawing, after the frame's.
    virtual void drawViewerPage(int) {}
    // What the derived page does once a frame before the clock runs.
    virtual void beforeTick() {}
    // ... and after it.
    virtual void afterTick() {}

private:
    void openMatch();
    bool openFixture(fixtures& fixture, int32_t numberInWeek, int32_t occurrence);
    void buildControls();
    void configureIcons();
    void drawScoreHeader(int pass) const;
    void drawCommentaryRibbon(int pass) const;
    void drawWithoutReplay(int pass) const;
    void setPlaying(bool playing);
    void toggleSpeedList();
    int mainButtonPressed();

    replayClock clock;
    bool goToEnd = false;
    bool continueShown = false;
    // The banners' club names cut short of the goal boxes, once per club.
    mutable const lag* bannerClub[2] = {nullptr, nullptr};
    mutable std::string bannerName[2];
};
