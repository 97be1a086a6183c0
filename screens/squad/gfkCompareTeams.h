#pragma once
// The compare-teams page (504): the current starting eleven and tactics of the selected match
// against the opponent's starting eleven and tactics of his last match, read from the numbered
// turn sheet "TS" + (match + 1) + ".TQV" of the game folder. Twenty-seven rating aggregates
// (average and maximum per area of the pitch) stand side by side in coloured boxes, the two
// sides' tactics in a table. The page only reads; everything is gathered once per page build.
#include <cstdint>
#include <memory>
#include <string>

#include "screens/squad/gfkSelection.h"

class spiller;
class teamBox;
class teamTactics;

class gfkCompareTeams : public gfkSelection {
public:
    static constexpr int aggregateCount = 27;
    enum side : int { own = 0, opponent = 1 };
    enum dataState : int { loaded = 0, noData = 1, downloadRequired = 2 };
    // Box colours.
    enum shade : int { yellow, green, red };

    gfkCompareTeams();
    ~gfkCompareTeams() override;

    // The frame's, then the two sides' aggregates and tactics.
    void rebuildSelection() override;

    // Values in thousandths: after the gathering the sums hold the averages.
    int32_t getAverage(int index, int side) const { return sums[side][index]; }
    int32_t getMaximum(int index, int side) const { return maxima[side][index]; }
    int32_t getCount(int index, int side) const { return counts[side][index]; }
    int getDataState() const { return state; }
    // The colour of the own (side 0) or opponent's box of an index's averages (maximum false) or
    // maxima.
    int getShade(int index, bool maximum, int side) const;
    // The colours of two compared values: both yellow when they lie less than 1.00 apart, else
    // the greater green and the other red (the own side green only when strictly greater).
    static void compareShades(int32_t ownValue, int32_t opponentValue, int& ownShade, int& opponentShade);

protected:
    void drawSelectionPage(int pass) override;

private:
    void clearAggregates();
    void addValue(int index, int32_t value, int side);
    void addPlayer(const spiller& player, int32_t positionCode, int side);
    void gatherOpponent();
    void buildTexts();
    void drawPanels(int pass) const;
    void drawSectionHeads(int pass) const;
    void drawRatingRows(int pass) const;
    void drawTactics(int pass) const;

    std::unique_ptr<teamBox> ownBox;
    std::unique_ptr<teamBox> opponentBox;
    int32_t sums[2][aggregateCount] = {};
    int32_t maxima[2][aggregateCount] = {};
    int32_t counts[2][aggregateCount] = {};
    std::string ownFormation, opponentFormation;
    std::string ownBoxName, opponentBoxName;  // the clubs' names cut to their boxes
    std::unique_ptr<teamTactics> opponentTactics;
    int state = loaded;
    // The four values of every row as drawn, with their places and colours.
    std::string valueTexts[aggregateCount][4];
    int valueX[aggregateCount][4] = {};
    int shades[aggregateCount][4] = {};
    // The kit-coloured values on their shaded boxes, made readable there.
    rgbColour valueColours[aggregateCount][4];
};
