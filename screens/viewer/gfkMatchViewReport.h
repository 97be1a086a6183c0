#pragma once
// Two tabs of the match viewer: "Match Report" (903), the goals of the match so far in a grid and
// below it the running commentary, newest first, wrapped to the panel; and "Live Scores" (904),
// the score boxes of the round's other matches and the "VIDIPRINTER" ticker of their goals.
// While the Live Scores page is shown the replay paces the ticker and the boxes and lets the
// boxes slide.
#include <string>
#include <unordered_map>
#include <vector>

#include "screens/viewer/gfkMatchViewer.h"

class matchBox;
class matchReportTxt;

class gfkMatchViewReport : public gfkMatchViewer {
public:
    // One wrapped line of the commentary: the first line of an item carries the item (its minute
    // and its icon), the lines after it none.
    struct commentaryLine {
        const matchReportTxt* item;
        int minute;  // -1 on an item's later lines
        std::string text;
    };

    gfkMatchViewReport();
    void activate() override;

    // The commentary, newest item first, broken into lines that fit width - 53 pixels in font 3
    // ("-NL-" forces a break and is not shown); empty when that leaves 50 pixels or less. An item
    // without text gives no line.
    std::vector<commentaryLine> wrapCommentary(int width) const;
    // Commentary rows shown for a number of goals: 18 for fewer than two, 9 for more than ten
    // (the goals grid then scrolls), else 19 less the goals.
    static int commentaryRows(int goals);
    const std::vector<commentaryLine>& getLines() const { return lines; }
    int getGoalCount() const { return goalCount; }

protected:
    void drawViewerPage(int pass) override;
    // The goals grid takes the goal count, and the commentary is wrapped again, only when they
    // changed: drawing passes rebuild nothing.
    void afterTick() override;

private:
    void drawCommentary(int pass, int bottom) const;
    void drawGoalRows(int pass);

    std::vector<commentaryLine> lines;
    const matchReportTxt* wrappedHead = nullptr;
    int goalCount = 0;
};

class gfkMatchViewScores : public gfkMatchViewer {
public:
    gfkMatchViewScores();
    void activate() override;
    // One box with its line at y (below the window top); a box that is sliding moves right by
    // the slide.
    void drawMatchBox(const matchBox& box, int pass, int x, int y, int slide) const;

protected:
    void drawViewerPage(int pass) override;
    // The boxes that fit the window are marked shown before the replay steps, the others not.
    void beforeTick() override;

private:
    // A box's club names cut to the room before its goals, once per box (again if a name changes).
    struct shownNames {
        std::string home, away;  // as the box had them when cut
        std::string shownHome, shownAway;
    };
    const shownNames& namesOf(const matchBox& box) const;
    mutable std::unordered_map<const matchBox*, shownNames> boxNames;
};
