/*
 * Builds and shows a club's statistics tab in four fixed panels: current runs, all-time run
 * records, this season's league figures and player records. build() resolves all six record
 * holders' names with one lookup and cuts each to its room. It also builds each holder's line and
 * the eight run-span texts. drawClub draws the panels pass by pass from those caches and live club
 * values. pressedOnClub and hoverClub recompute their link spans from the cut holderNames and
 * opponentText, so the clickable areas match the drawn text only after build() has run for the
 * shown club.
 */
#include "screens/club/gfkLagStats.h"

#include <vector>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

// columnLine is the x of the divider drawn in the lines pass; lines is the panel's line count.
struct panel {
    const char* title;
    int x, top, width, height, lines, columnLine;
};
// Indexes panels in its listed order.
enum panelName { currentSequences, sequenceRecords, leagueStats, playerRecords };
// clang-format off
const panel panels[] = {
    {"CURRENT SEQUENCES",          50, 180, 180, 160, 8, 190},
    {"SEQUENCE RECORDS",          250, 180, 606, 160, 8, 430},
    {"LEAGUE STATS (This Season)", 50, 380, 806,  40, 1, 318},
    {"PLAYER RECORDS",             50, 460, 806, 120, 6, 257},
};
// clang-format on
constexpr int leagueStatsSecondLine = 586;
constexpr int rowHeight = 20, titleIndent = 10, labelInset = 5;

struct sequenceRow {
    const char* label;
    int kind;
};
// The kinds serve both the current runs and the record runs, and the sequence-records loop reuses
// this order for recordLabels.
const sequenceRow currentRows[8] = {
    {"Win", lag::runWin},           {"Unbeaten", lag::runUnbeaten},       {"Winless", lag::runWinless},
    {"Losing", lag::runLosing},     {"Draws", lag::runDraw},              {"Clean Sheet", lag::runCleanSheet},
    {"Goalscoring", lag::runGoalscoring}, {"Without Scoring", lag::runWithoutScoring},
};
// Ordered like currentRows, which supplies each label's kind in drawClub.
const char* const recordLabels[8] = {
    "Longest Win Sequence",           "Longest Unbeaten Sequence",        "Longest Winless Sequence",
    "Longest Losing Sequence",        "Longest run of Consecutive Draws", "Longest run keeping Clean Sheets",
    "Longest Goalscoring run",        "Longest Run without Scoring",
};
// Indexed record-1 for records 1-6, in the same order as holderId's cases.
const char* const playerRecordLabels[6] = {
    "Most goals overall",       "Most goals in a season",       "Most goals in a match",
    "Most appearances overall", "Most consecutive appearances", "Most consecutive matches scoring goals",
};
// Offsets from the owning panel's x.
constexpr int currentValueRight = 170, recordValueRight = 200, recordSpanX = 208;
constexpr int holderValueRight = 235, holderCommaX = 236, holderNameX = 240;
// A holder's line stops this short of the panel's right edge; in the match record the holder and
// the opponent share what the season leaves.
constexpr int holderLineMargin = 10;

int rowY(const panel& p, int r) { return p.top + rowHeight * r - 5; }

}  // namespace

gfkLagStats::gfkLagStats() : gfkLag(statisticsTab) {}

// Records 1-5 map to their own holder; 6, or any other value, falls to the consecutive scoring
// holder. With no club the result is -1.
int32_t gfkLagStats::holderId(int record) const
{
    const lag* c = club();
    if (!c) return -1;
    switch (record) {
    case 1: return c->getMostGoalsOverallPlayer();
    case 2: return c->getMostGoalsSeasonPlayer();
    case 3: return c->getMostGoalsMatchPlayer();
    case 4: return c->getMostAppearancesPlayer();
    case 5: return c->getMostConsecutiveAppearancesPlayer();
    default: return c->getMostConsecutiveScoringPlayer();
    }
}

void gfkLagStats::build()
{
    const lag* c = club();
    // Cleared before the early return, so draw, press and hover find no holders when there is no
    // club.
    for (std::string& name : holderNames) name.clear();
    opponentText.clear();
    if (!c || !store) return;
    std::vector<int32_t> ids;
    for (int record = 1; record <= 6; ++record) ids.push_back(holderId(record));
    // One batched lookup for all six holders; ids that are not found leave their names empty.
    const auto names = clubPages::playerNames(*store, ids);
    for (int record = 1; record <= 6; ++record) {
        const auto found = names.find(holderId(record));
        if (found != names.end()) holderNames[record - 1] = found->second;
    }
    const std::string opponent = clubPages::clubName(*store, c->getMostGoalsMatchOpponent());
    // 806 - 240 - 10 = 556 pixels for a holder line.
    const int lineRoom = panels[playerRecords].width - holderNameX - holderLineMargin;
    // Adding 0.999 rounds the measured width up, so a fitted line does not overrun its room.
    const auto width = [](const std::string& text) { return int(measureText(text.c_str(), 3) + 0.999f); };
    for (int record = 1; record <= 6; ++record) {
        std::string& text = holderLines[record - 1];
        std::string& name = holderNames[record - 1];
        text.clear();
        if (name.empty()) continue;
        std::string season;
        // Record 2 carries its season number, and record 3 carries the season from its stamp
        // (stamp/100) only when the opponent was found.
        if (record == 2) season = "  (Season " + std::to_string(c->getMostGoalsSeasonNumber()) + ")";
        if (record == 3 && !opponent.empty()) season = "  (Season " + std::to_string(c->getMostGoalsMatchStamp() / 100) + ")";
        const int room = lineRoom - width(season);
        // Only record 3 with a known opponent sets opponentText. Name and opponent are cut
        // together to fit the room left by the season.
        if (record == 3 && !opponent.empty()) {
            opponentText = " vs. " + opponent;
            fitPairToWidth(name, opponentText, 3, room);
            text = name + opponentText + season;
        } else {
            // The stored name is replaced by its cut form, which nameSpan measures for the link
            // span.
            name = fitToWidth(name, 3, room);
            text = name + season;
        }
    }
    // Index k holds the span for run kind k+1, built from that kind's record fields 2-5.
    for (int k = 0; k < 8; ++k)
        recordSpans[k] = clubPages::runSpanText(c->getRunRecord(k + 1, 2), c->getRunRecord(k + 1, 3),
                                                c->getRunRecord(k + 1, 4), c->getRunRecord(k + 1, 5));
}

void gfkLagStats::drawClub(int pass)
{
    const lag* c = club();
    if (!c) return;
    for (const panel& p : panels) {
        drawPanel(pass, p.x, p.width, below(p.top), p.height, p.lines, p.title, rowHeight, titleIndent, true, -1, true);
        // Each panel gets its one divider; the league panel gets a second one below.
        if (pass == drawPass::lines) drawColumnLines(1, float(p.columnLine), float(below(p.top)), float(p.height), 0, false);
    }
    if (pass == drawPass::lines) {
        const panel& p = panels[leagueStats];
        drawColumnLines(1, float(leagueStatsSecondLine), float(below(p.top)), float(p.height), 0, false);
    }
    if (pass != drawPass::text) return;

    const panel& current = panels[currentSequences];
    for (int r = 0; r < 8; ++r) {
        const int y = below(rowY(current, r + 1));
        drawText(currentRows[r].label, current.x + labelInset, y, 3);
        // Field 0 of a run is its current length.
        drawNumberRight(c->getRunLength(currentRows[r].kind, 0), current.x + currentValueRight, y, 3, false);
    }
    // Records in the order of their labels: win, unbeaten, winless, losing, draws, clean sheet,
    // goalscoring, without scoring.
    const panel& records = panels[sequenceRecords];
    for (int r = 0; r < 8; ++r) {
        const int kind = currentRows[r].kind;
        const int y = below(rowY(records, r + 1));
        drawText(recordLabels[r], records.x + labelInset, y, 3);
        const int length = c->getRunRecord(kind, 1);
        // A record of zero or less shows only its label.
        if (length <= 0) continue;
        drawNumberRight(length, records.x + recordValueRight, y, 3, false);
        // recordSpans is indexed by kind-1, because build() stored kind k+1 at index k.
        drawText(recordSpans[kind - 1].c_str(), records.x + recordSpanX, y, 3);
    }

    const panel& league = panels[leagueStats];
    // Two lines of three label columns; the position values sit at x+155 and the counts are
    // right-aligned at x+404 and x+702.
    const char* labels[2][3] = {{"Highest league position:", "Clean Sheets:", "Score First:"},
                                {"Lowest league position:", "Failed to score:", "Opponent Scores First:"}};
    const int positions[2] = {c->getHighestLeaguePosition(), c->getLowestLeaguePosition()};
    const int counts[2][2] = {{c->getCleanSheets(), c->getScoredFirst()},
                              {c->getFailedToScore(), c->getOpponentScoredFirst()}};
    for (int r = 0; r < 2; ++r) {
        const int y = below(rowY(league, r + 1));
        drawText(labels[r][0], league.x + 5, y, 3);
        drawText(ordinalText(positions[r]), league.x + 155, y, 3);
        drawText(labels[r][1], league.x + 274, y, 3);
        drawNumberRight(counts[r][0], league.x + 404, y, 3, true);
        drawText(labels[r][2], league.x + 542, y, 3);
        drawNumberRight(counts[r][1], league.x + 702, y, 3, true);
    }

    const panel& players = panels[playerRecords];
    for (int record = 1; record <= 6; ++record) {
        const int y = below(rowY(players, record));
        drawText(playerRecordLabels[record - 1], players.x + labelInset, y, 3);
        const std::string& name = holderNames[record - 1];
        // Records without a holder show only the label.
        if (name.empty()) continue;
        // The count is right-aligned at 235, then a comma at 236, and the holder line from 240 on.
        drawNumberRight(c->getRecordHolderCount(record), players.x + holderValueRight, y, 3, false);
        drawText(",", players.x + holderCommaX, y, 3);
        drawText(holderLines[record - 1].c_str(), players.x + holderNameX, y, 3);
    }
}

void gfkLagStats::nameSpan(int record, int& x, int& width) const
{
    const std::string& name = holderNames[record - 1];
    // x is 50 + 240 - 1 = 289, one pixel left of the drawn name; the width adds that pixel back.
    x = panels[playerRecords].x + holderNameX - 1;
    width = name.empty() ? 0 : int(measureText(name.c_str(), 3)) + 1;
}

void gfkLagStats::opponentSpan(int& x, int& width) const
{
    int nameX = 0, nameWidth = 0;
    nameSpan(3, nameX, nameWidth);
    x = nameX + nameWidth;
    // The opponent span starts where the name span ends. Its width is 0 when there is no name or
    // no opponent text, so there is then no opponent link.
    width = nameWidth && !opponentText.empty() ? int(measureText(opponentText.c_str(), 3)) : 0;
}

int gfkLagStats::pressedOnClub(int x, int y)
{
    const lag* c = club();
    if (!c) return pc::noChange;
    const panel& players = panels[playerRecords];
    for (int record = 1; record <= 6; ++record) {
        // Each row's hit box is anchored 20 pixels per record below the panel top.
        const int bottom = below(players.top + rowHeight * record);
        int spanX = 0, spanWidth = 0;
        nameSpan(record, spanX, spanWidth);
        // The holder's name is tested before the opponent's, and only record 3 can have an
        // opponent span.
        if (spanWidth && isPointInRect(x, y, spanX, bottom, spanWidth, rowHeight)) return store->showPlayer(holderId(record));
        if (record != 3) continue;
        opponentSpan(spanX, spanWidth);
        if (spanWidth && isPointInRect(x, y, spanX, bottom, spanWidth, rowHeight))
            return store->showClub(c->getMostGoalsMatchOpponent());
    }
    return pc::noChange;
}

void gfkLagStats::hoverClub(int which, int x, int y)
{
    // Unlike press, this does not check for a club; with no club the spans are empty after build()
    // and nothing is tinted.
    if (which != hoverPass::tint) return;
    const panel& players = panels[playerRecords];
    for (int record = 1; record <= 6; ++record) {
        const int bottom = below(players.top + rowHeight * record);
        int spanX = 0, spanWidth = 0;
        nameSpan(record, spanX, spanWidth);
        if (spanWidth) drawHoverHighlight(x, y, spanX, bottom, spanWidth, rowHeight);
        if (record != 3) continue;
        opponentSpan(spanX, spanWidth);
        if (spanWidth) drawHoverHighlight(x, y, spanX, bottom, spanWidth, rowHeight);
    }
}
