/*
 * Builds and shows a club's history tab: a five-line records panel and a scrollable year-by-year
 * league table. build() fills two caches. The first is the seasons list: the current season from
 * the club and its current stats, then the stored history rows. The second is the five record
 * lines. It then creates the scroller and sizes it to the season count. The draw, press and hover
 * methods read only those caches and the scroller's visible range, so they show whatever the last
 * build left. saveHistory and restoreHistory carry the scroll offset through a navigation entry,
 * but only in mode 2.
 */
#include "screens/club/gfkLagHistory.h"

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/turnering.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

enum item { scroller = 1 };
// Both the season table's row pitch and its panels' line height; press, hover and draw offsets are
// all multiples of it.
constexpr int rowHeight = 20;
// The bar's track starts 355 below the window top; the rows fill the window less 350 pixels.
const formRow scrollerRows[] = {
    {scroller, formKind::scroller, 841, 355, 15, rowHeight, 3, nullptr, pc::noChange, -350},
};
// With panelX 50 and width 580, both panels end at x 630.
constexpr int panelX = 50, panelWidth580 = 580, recordsTop = 180, recordsHeight = 100, tableTop = 320;
constexpr int recordsLine = 190, titleIndent = 5;
constexpr int recordLabelX = 55, recordTextX = 195;
// A record's line ends 10 short of the records panel's right edge.
constexpr int recordTextRoom = panelX + panelWidth580 - 10 - recordTextX;
// The history rows the file may hold at most (a one-byte count).
constexpr int historyLimit = 255;

// Pairs a records-panel caption with the lag record type whose values build() reads for that line.
struct recordLabel {
    const char* label;
    int type;
};
// Indexed 0-4 by build, drawClub, pressedOnClub and hoverClub alike, so records[r] always belongs
// to recordRows[r].
const recordLabel recordRows[5] = {
    {"Biggest Home Win", lag::biggestHomeWin},         {"Biggest Away Win", lag::biggestAwayWin},
    {"Heaviest Home Defeat", lag::heaviestHomeDefeat}, {"Heaviest Away Defeat", lag::heaviestAwayDefeat},
    {"Highest Aggregate Score", lag::highestAggregate},
};
struct column {
    const char* title;
    int x;
    bool right;
};
// x is the left edge for left-aligned titles and the right edge for right-aligned ones; drawClub
// reuses entries 3-8 (P to A) as the right edges of the six figures.
const column columns[] = {{"SEASON", 55, false}, {"LEAGUE", 120, false}, {"POS", 250, true}, {"P", 290, true},
                          {"W", 330, true},      {"D", 370, true},       {"L", 410, true},    {"F", 450, true},
                          {"A", 490, true},      {"GD", 535, true},      {"PTS", 580, true}};
// The league name's press and hover span, 110 pixels wide around the name drawn at x 120.
constexpr int leagueLeft = 115, leagueRight = 225;

// A missing league gives an empty name, which later shows as "-" with no position and no link.
std::string shortName(turnering* league) { return league ? league->getShortName() : std::string(); }

}  // namespace

gfkLagHistory::gfkLagHistory() : gfkLag(historyTab) {}

// Null until build() has created the form, so callers must handle its absence.
scrollBar* gfkLagHistory::getScrollBar() { return hasItem(scroller) ? scrollBarOf(item(scroller)) : nullptr; }

void gfkLagHistory::build()
{
    // Cleared first so that an early return leaves no rows from a previous club.
    seasons.clear();
    const lag* c = club();
    if (!c || !store) return;
    turnering* competitions = store->competitions.get();

    seasonRow now;
    // Without game info the current row is labelled "Season 0".
    now.season = store->gameInfo ? store->gameInfo->getSeason() : 0;
    now.level = c->getLeagueDivision();
    now.league = shortName(findLeague(competitions, c->getLeagueId(), c->getLeagueDivision()));
    now.position = c->getLeaguePosition();
    if (const lagstats* s = c->getCurrentStats()) {
        now.played = s->getLeaguePlayed();
        now.won = s->getLeagueWon();
        now.drawn = s->getLeagueDrawn();
        now.goalsFor = s->getLeagueGoalsFor();
        now.goalsAgainst = s->getLeagueGoalsAgainst();
    }
    // The current season is pushed before the loop, so whenever a club is present it is row 0 and
    // seasons holds at least one row.
    seasons.push_back(now);
    // The rows as read, counted along the chain (not the stored count), the latest first.
    int read = 0;
    // Walks the forward chain only to count it, stopping at historyLimit.
    for (const lagstats* h = c->getHistory(); h && read < historyLimit; h = static_cast<const lagstats*>(h->next))
        ++read;
    const lagstats* h = reverseClubHistory(c->getHistory());
    // The forward count bounds this walk over the reversed chain, so it takes at most as many rows
    // as the forward walk found.
    for (int n = 0; h && n < read; ++n, h = h->secondLink) {
        seasonRow r;
        r.season = h->getHistorySeason();
        r.level = h->getHistoryLevel();
        // The league is looked up at that season's level under the club's present league id.
        r.league = shortName(findLeague(competitions, c->getLeagueId(), r.level));
        r.position = h->getPosition();
        r.played = h->getHistoryPlayed();
        r.won = h->getHistoryWon();
        r.drawn = h->getHistoryDrawn();
        r.goalsFor = h->getHistoryGoalsFor();
        r.goalsAgainst = h->getHistoryGoalsAgainst();
        seasons.push_back(r);
    }

    for (seasonRow& r : seasons) r.seasonText = "Season " + std::to_string(r.season);
    // Each record row is reset before filling. An opponent whose name is not found keeps an empty
    // text, which makes draw, press and hover skip that row.
    for (int r = 0; r < 5; ++r) {
        const int type = recordRows[r].type;
        recordRow& row = records[r];
        row = recordRow();
        row.opponentId = c->getRecordValue(type, 3);
        const std::string name = clubPages::clubName(*store, row.opponentId);
        if (name.empty()) continue;
        // Stamp packs season and week as season*100+week; 1207 gives "Week 7, Season 12".
        const int stamp = c->getRecordValue(type, 4);
        const std::string before =
            std::to_string(c->getRecordValue(type, 1)) + "-" + std::to_string(c->getRecordValue(type, 2)) + " vs ";
        const std::string after =
            "  (Week " + std::to_string(stamp % 100) + ", Season " + std::to_string(stamp / 100) + ")";
        // The opponent is cut so that the line stops short of the panel's right edge.
        const std::string shown =
            fitToWidth(name, 3, recordTextRoom - int(measureText(before.c_str(), 3) + measureText(after.c_str(), 3) + 0.999f));
        row.text = before + shown + after;
        // The link span starts where the name starts and covers only the cut name, matching what
        // is drawn.
        row.linkOffset = int(measureText(before.c_str(), 3));
        row.linkWidth = int(measureText(shown.c_str(), 3));
    }
    buildForm(scrollerRows);
    // One scroller row per season, so its visible range indexes seasons directly.
    scrollBarOf(item(scroller))->setRowCount(int(seasons.size()));
}

int gfkLagHistory::firstRow()
{
    scrollBar* bar = getScrollBar();
    // Negative first rows are clamped to 0; no scroller means row 0.
    return bar ? std::max(0, bar->getFirstVisibleRow()) : 0;
}

int gfkLagHistory::lastRow()
{
    scrollBar* bar = getScrollBar();
    // Clamped to the last season, so -1 with no rows; no scroller also gives -1, which makes every
    // row loop empty.
    return bar ? std::min(int(seasons.size()) - 1, bar->getLastVisibleRow()) : -1;
}

void gfkLagHistory::drawClub(int pass)
{
    if (!club()) return;
    const int first = firstRow(), last = lastRow();
    // E.g. rows 3 to 12 visible gives 10.
    const int visible = std::max(0, last - first + 1);
    drawPanel(pass, panelX, panelWidth580, below(recordsTop), recordsHeight, 5, "RECORDS", rowHeight, titleIndent, true,
              -1, true);
    // One extra line for the column titles: 10 visible rows give a 220-pixel panel of 11 lines.
    drawPanel(pass, panelX, panelWidth580, below(tableTop), rowHeight * (visible + 1), visible + 1,
              "YEAR-BY-YEAR RECORD (League history)", rowHeight, titleIndent, true, -1, true);
    if (pass == drawPass::fill) drawQuad(float(panelX), float(below(tableTop)), float(panelWidth580), -float(rowHeight), false);
    // A single divider at x 190, between the captions at 55 and the record texts at 195.
    if (pass == drawPass::lines) drawColumnLines(1, float(recordsLine), float(below(recordsTop)), float(recordsHeight), 0, false);
    // Everything below is text, drawn only in the text pass.
    if (pass != drawPass::text) return;

    for (int r = 0; r < 5; ++r) {
        const int y = below(recordsTop - 5 + rowHeight * (r + 1));
        drawText(recordRows[r].label, recordLabelX, y, 3);
        if (!records[r].text.empty()) drawText(records[r].text.c_str(), recordTextX, y, 3);
    }
    for (const column& c : columns) {
        if (c.right)
            drawTextRight(c.title, c.x, below(335), 3);
        else
            drawText(c.title, c.x, below(335), 3);
    }
    // k counts screen rows from 0, while n indexes seasons from the first visible one.
    for (int n = first, k = 0; n <= last; ++n, ++k) {
        const seasonRow& r = seasons[size_t(n)];
        const int y = below(355 + rowHeight * k);
        drawText(r.seasonText.c_str(), 55, y, 3);
        // With no league found, the position is left blank as well.
        if (r.league.empty()) {
            drawText("-", 120, y, 3);
        } else {
            drawText(r.league.c_str(), 120, y, 3);
            drawTextRight(ordinalText(r.position), 250, y, 3);
        }
        // Losses are derived as played minus won minus drawn; e.g. 38, 20, 8 gives 10. The six
        // values line up with columns 3-8.
        const int values[] = {r.played, r.won, r.drawn, r.played - r.won - r.drawn, r.goalsFor, r.goalsAgainst};
        for (int k2 = 0; k2 < 6; ++k2) drawNumberRight(values[k2], columns[3 + k2].x, y, 3, true);
        drawSignedNumber(r.goalsFor - r.goalsAgainst, 535, y, 3, true, 0);
        // Points are 3 per win plus 1 per draw: 20 wins and 8 draws give 68.
        drawNumberRight(3 * r.won + r.drawn, 580, y, 3, true);
    }
}

int gfkLagHistory::pressedOnClub(int x, int y)
{
    const lag* c = club();
    if (!c) return pc::noChange;
    const int first = firstRow(), last = lastRow();
    // League links are checked before record links; the first span hit decides the page.
    for (int n = first, k = 0; n <= last; ++n, ++k) {
        const seasonRow& r = seasons[size_t(n)];
        // Only rows with a league have a link, matching what hoverClub tints.
        if (!r.league.empty() && isPointInRect(x, y, leagueLeft, below(360 + rowHeight * k), leagueRight - leagueLeft, rowHeight))
            return showLeague(c->getLeagueId(), r.level);
    }
    // Rows whose opponent was not found have no text and no link.
    for (int r = 0; r < 5; ++r) {
        const recordRow& row = records[r];
        if (row.text.empty()) continue;
        if (isPointInRect(x, y, recordTextX + row.linkOffset, below(recordsTop + rowHeight * (r + 1)), row.linkWidth,
                          rowHeight))
            return store->showClub(row.opponentId);
    }
    return pc::noChange;
}

void gfkLagHistory::hoverClub(int which, int x, int y)
{
    // Hover only draws in the tint pass.
    if (which != hoverPass::tint || !club()) return;
    const int first = firstRow(), last = lastRow();
    for (int n = first, k = 0; n <= last; ++n, ++k)
        if (!seasons[size_t(n)].league.empty())
            drawHoverHighlight(x, y, leagueLeft, below(360 + rowHeight * k), leagueRight - leagueLeft, rowHeight);
    for (int r = 0; r < 5; ++r)
        if (!records[r].text.empty())
            drawHoverHighlight(x, y, recordTextX + records[r].linkOffset, below(recordsTop + rowHeight * (r + 1)),
                               records[r].linkWidth, rowHeight);
}

void gfkLagHistory::saveHistory(navHistory* entry, int mode)
{
    gfkLag::saveHistory(entry, mode);
    // The base state is saved first, then in mode 2 the scroll offset; without a scroller 0 is
    // stored.
    if (entry && mode == 2) entry->setScrollOffset(getScrollBar() ? getScrollBar()->getOffset() : 0.0f);
}

void gfkLagHistory::restoreHistory(navHistory* entry, int mode)
{
    gfkLag::restoreHistory(entry, mode);
    // The offset is restored only when the scroller exists, which requires that build() has
    // already run.
    if (entry && mode == 2)
        if (scrollBar* bar = getScrollBar()) bar->setOffset(entry->getScrollOffset());
}
