// Sections: layout; the statistics page (loading, drawing, presses); the complete lists.
#include "screens/club/gfkLigaStats.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/navHistory.h"
#include "model/turnering.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

constexpr int rowHeight = 20, rowBaseline = 15, textFont = 3, titleIndent = 10;
// Records: labels at 60, values ending at 285, the texts from 295; a line divides them at 250.
constexpr int recordLabelX = 60, recordValueRight = 285, recordTextX = 295, recordDivider = 250;
// Baseline of the first record row, 195 below the top. Row r sits at 195 + 20r, and its click
// boxes start 15 higher at 180 + 20r, which for row 0 is the records panel's top.
constexpr int firstRecordDrop = 195;
// The record texts end this short of the panel's right edge; names keep cellGap clear of a
// right-aligned value beside them.
constexpr int recordTextRight = 50 + 806 - 10, cellGap = 4;
// The click boxes of the record texts, from the texts' start: see the page's description.
constexpr int nameBoxX = 293, seasonClubBoxX = 292;
// Titles: the club at the panel's x + 10, the count ending at its x + 382, a box from 55, 180
// wide; scorers: the name at 474, the goals ending at 846, a box from 469, 180 wide.
constexpr int titleCountRight = 382, titleBoxX = 55, scorerTextX = 474, scorerGoalsRight = 846, scorerBoxX = 469;
// Title and scorer click boxes are this wide whatever the name's width.
constexpr int rankBoxWidth = 180;
// Rows in the titles and scorers panels. A cup shows 3 records (60 / 20), so those panels start at
// 280 instead of 380 and get 300 of height, 15 rows of 20; a league gets 200, or 10 rows.
constexpr int leagueRows = 10, cupRows = 15;

// The complete lists: from 180 below the top, names at 60, players' clubs at 220, rows of 20; the
// scroll bar right of the page width from 195, leaving 190.
constexpr int listX = 50, listTop = 180, listNameX = 60, listClubX = 220;
// The list's click boxes start 5 left of their texts at 60 and 220; the name box, 55 to 210, ends
// before the club box begins.
constexpr int listNameBoxX = 55, listClubBoxX = 215, listBoxWidth = 155;
constexpr int barInset = 35, barTop = 195, barReserve = 190;
constexpr int scrollerId = 1;

// One shape per complete list, chosen by the page code's offset from leagueStatListFirst. list
// names the competition stats list to read, and players switches to player names with a club
// column.
struct statListShape {
    const char* title;
    int list;
    bool players;
    bool thousandths;  // two decimals ending at valueX, else a whole number from it
    int valueX;
};
// The order must follow the page codes: activate and drawArea index this table with pageCode -
// leagueStatListFirst, so the first entry serves that first code.
const statListShape statLists[] = {
    {"HIGHEST GOAL AVERAGE", turnering::highestGoalAverage, false, true, 477},
    {"MOST CLEAN SHEETS", turnering::mostCleanSheets, false, false, 477},
    {"FORM TABLE", turnering::formTable, false, false, 477},
    {"LEADING SCORERS", turnering::leadingScorers, true, false, 631},
    {"HIGHEST AVERAGE RATING", turnering::highestAverageRating, true, true, 631},
};
constexpr int statListCount = sizeof statLists / sizeof statLists[0];
// Shown in a player's club column when his club is not listed; such a row gets no club box, since
// clubListed stays false.
const char* const noClubText = "No Club";

// Rounds the measured width up without bumping exact widths: 41.2 becomes 42.19 and truncates to
// 42, while 41.0 becomes 41.99 and stays 41.
int widthOf(const std::string& text) { return int(measureText(text.c_str(), textFont) + 0.99f); }

// Where a complete list's value starts: a list of averages ends its values at valueX.
int valueLeft(const statListShape& shape, const std::string& value)
{
    // Example: with valueX 477 and a value 20 wide, an average starts at 457 and a club name may
    // run to 457 - 4 - 60 = 393; a whole number starts at 477, leaving 413.
    return shape.thousandths ? shape.valueX - widthOf(value) : shape.valueX;
}

// Cuts the names so that together they fit the room: a name narrower than its share keeps its
// width, the others share what is left.
void shareRoom(std::vector<std::string*> names, int room)
{
    // Each pass splits the room equally. The first name no wider than its share keeps its width,
    // leaves the vector and takes its width out of the room, and the scan restarts with a larger
    // share. Example: room 300 and widths 80, 200, 150 give a share of 100, so the 80 is kept;
    // room 220 then gives shares of 110, which neither fits, so both are cut to 110.
    for (bool kept = true; kept && !names.empty();) {
        kept = false;
        const int share = room / int(names.size());
        for (auto it = names.begin(); it != names.end(); ++it) {
            const int width = widthOf(**it);
            if (width > share) continue;
            room -= width;
            // Erasing invalidates the iterator, so the scan breaks and starts over. The vector is
            // a by-value copy, so the caller's strings change but not its list.
            names.erase(it);
            kept = true;
            break;
        }
    }
    // The names still left are all wider than their share and are cut to equal parts of what
    // remains. When every name fitted, the vector is empty, the body never runs and nothing
    // divides by zero.
    for (std::string* name : names) *name = fitToWidth(*name, textFont, room / int(names.size()));
}

}  // namespace

// ---- The statistics page -------------------------------------------------------------------

gfkLigaStats::gfkLigaStats() : gfkSerie(statisticsTab) {}

// The panel geometry is set even when no competition is shown; then nothing is loaded and drawArea
// returns before drawing.
void gfkLigaStats::activate()
{
    gfkSerie::activate();
    const turnering* shown = competition();
    isCup = shown && shown->isCup();
    rowCount = isCup ? cupRows : leagueRows;
    // A cup's records panel is 60 tall with 3 lines: the two match records and most goals in a
    // match. A league's is 160 tall with 8 lines, adding the five season records, which matches
    // what loadRecords pushes.
    records = {"RECORDS", 50, 180, 806, isCup ? 60 : 160, (isCup ? 60 : 160) / rowHeight};
    // The titles panel starts 40 below the records' bottom (180 + 60 or 160), and its height is
    // rowCount rows of 20; the scorers panel below mirrors it at x 464.
    titles = {"TOTAL TITLES WON", 50, isCup ? 280 : 380, 392, isCup ? 300 : 200, rowCount};
    scorers = {"ALL-TIME TOP SCORERS", 464, isCup ? 280 : 380, 392, isCup ? 300 : 200, rowCount};
    if (!shown) return;
    loadRecords();
    loadTitles();
    loadScorers();
}

// A holder id below zero means no record yet. The line is still pushed with an empty value and
// text, so the label shows and each later line keeps its row. The season is the stamp divided by
// 100, e.g. 1234 gives 12.
void gfkLigaStats::addMatchRecord(const char* label, int32_t home, int32_t away, int homeGoals, int awayGoals,
                                  int32_t stamp, int top)
{
    recordLine line{label, std::string(), std::string()};
    if (home >= 0) {
        line.value = formatScore(homeGoals, awayGoals, false, 0, 0);
        const char* homeListed = listedClubName(*store, home);
        const char* awayListed = listedClubName(*store, away);
        // Without both club names only the score shows, with no text and no links.
        if (homeListed && awayListed) {
            std::string homeName = homeListed, awayName = awayListed;
            const std::string season = seasonSuffixText(stamp / 100);
            // The two names share 846 - 295 = 551, less the width of the hyphen and season suffix.
            shareRoom({&homeName, &awayName}, recordTextRight - recordTextX - widthOf("-" + season));
            line.text = homeName + "-" + awayName + season;
            const int homeWidth = int(measureText(homeName.c_str(), textFont));
            const int awayWidth = int(measureText(awayName.c_str(), textFont));
            // The away box starts 4 past the home name's measured width; both boxes use the cut
            // names, so they span what is drawn.
            links.add({nameBoxX, top, homeWidth + 2, rowHeight, linkKind::club, home});
            links.add({nameBoxX + homeWidth + 4, top, awayWidth + 2, rowHeight, linkKind::club, away});
        }
    }
    recordLines.push_back(line);
}

// Unlike addMatchRecord, the season comes in directly rather than as a stamp, and the link box
// covers only the club name, not the suffix.
void gfkLigaStats::addSeasonRecord(const char* label, int32_t club, int value, int season, int top)
{
    recordLine line{label, std::string(), std::string()};
    if (club >= 0) {
        line.value = std::to_string(value);
        if (const char* listed = listedClubName(*store, club)) {
            const std::string suffix = seasonSuffixText(season);
            const std::string name = fitToWidth(listed, textFont, recordTextRight - recordTextX - widthOf(suffix));
            line.text = name + suffix;
            links.add({seasonClubBoxX, top, int(measureText(name.c_str(), textFont)) + 4, rowHeight, linkKind::club, club});
        }
    }
    recordLines.push_back(line);
}

// Needs a shown competition, which activate checks. top, 180, is the first record row's top. The
// pushes must follow the tops passed, since drawArea places recordLines[r] on row r.
void gfkLigaStats::loadRecords()
{
    const turnering& c = *competition();
    const int top = firstRecordDrop - rowBaseline;
    addMatchRecord("Biggest Win", c.getBiggestWinHomeClub(), c.getBiggestWinAwayClub(), c.getBiggestWinHomeGoals(),
                   c.getBiggestWinAwayGoals(), c.getBiggestWinStamp(), top);
    addMatchRecord("Highest Aggregate Score", c.getHighestAggregateHomeClub(), c.getHighestAggregateAwayClub(),
                   c.getHighestAggregateHomeGoals(), c.getHighestAggregateAwayGoals(), c.getHighestAggregateStamp(),
                   top + rowHeight);

    recordLine goals{"Most goals in a match", std::string(), std::string()};
    const int32_t scorer = c.getMostGoalsPlayer();
    if (scorer >= 0) {
        goals.value = std::to_string(c.getMostGoalsCount());
        // found is read in the order of the ids asked, so found[0] is the scorer's.
        const std::vector<playerFound> found = readPlayerNames(*store, {scorer}, true);
        const char* clubListed = listedClubName(*store, c.getMostGoalsClub());
        const char* opponentListed = listedClubName(*store, c.getMostGoalsOpponent());
        if (found[0].found && clubListed && opponentListed) {
            std::string player = found[0].name, club = clubListed, opponent = opponentListed;
            const std::string against = " against ";
            const std::string season = seasonSuffixText(c.getMostGoalsStamp() / 100);
            // The three names share what is left after the fixed texts " (", ")", " against " and
            // the season suffix.
            shareRoom({&player, &club, &opponent},
                      recordTextRight - recordTextX - widthOf(" ()" + against + season));
            goals.text = player + " (" + club + ")" + against + opponent + season;
            const int playerWidth = int(measureText(player.c_str(), textFont));
            const int clubWidth = int(measureText(club.c_str(), textFont));
            const int againstWidth = int(measureText(against.c_str(), textFont));
            const int rowTop = top + 2 * rowHeight;
            links.add({nameBoxX, rowTop, playerWidth + 2, rowHeight, linkKind::player, scorer});
            // The club and opponent boxes sit at fixed offsets plus measured widths: 300 + the
            // player's width, and 305 + the player, club and " against " widths.
            links.add({300 + playerWidth, rowTop, clubWidth + 3, rowHeight, linkKind::club, c.getMostGoalsClub()});
            links.add({305 + playerWidth + clubWidth + againstWidth, rowTop,
                       int(measureText(opponent.c_str(), textFont)) + 4, rowHeight, linkKind::club, c.getMostGoalsOpponent()});
        }
    }
    recordLines.push_back(goals);
    // A cup stops after three records, the three lines its records panel has.
    if (isCup) return;
    addSeasonRecord("Most points in one season", c.getMostPointsClub(), c.getMostPointsValue(),
                    c.getMostPointsSeason(), top + 3 * rowHeight);
    addSeasonRecord("Fewest points in one season", c.getFewestPointsClub(), c.getFewestPointsValue(),
                    c.getFewestPointsSeason(), top + 4 * rowHeight);
    addSeasonRecord("Most goals scored in a season", c.getMostGoalsScoredClub(), c.getMostGoalsScoredValue(),
                    c.getMostGoalsScoredSeason(), top + 5 * rowHeight);
    addSeasonRecord("Most goals conceded in a season", c.getMostGoalsConcededClub(), c.getMostGoalsConcededValue(),
                    c.getMostGoalsConcededSeason(), top + 6 * rowHeight);
    addSeasonRecord("Fewest goals conceded in a season", c.getFewestGoalsConcededClub(),
                    c.getFewestGoalsConcededValue(), c.getFewestGoalsConcededSeason(), top + 7 * rowHeight);
}

// Counting keeps each winner at its first appearance in the history list, and the strict
// greater-than below gives ties to the earlier entry. Example: winners A, B, A, C, B give A 2, B
// 2, C 1 and rows A, B, C.
void gfkLigaStats::loadTitles()
{
    // Titles per winning club, the clubs in the order of their first title.
    std::vector<std::pair<int32_t, int>> counts;
    for (const tHistory* h = competition()->getHistory(); h; h = h->next) {
        auto it = std::find_if(counts.begin(), counts.end(), [h](const auto& c) { return c.first == h->getWinner(); });
        if (it == counts.end())
            counts.push_back({h->getWinner(), 1});
        else
            ++it->second;
    }
    // The most titles first; of equal counts the club that won first.
    while (int(titleRows.size()) < rowCount) {
        auto best = counts.end();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second > 0 && (best == counts.end() || it->second > best->second)) best = it;
        if (best == counts.end()) break;
        rankRow row;
        row.id = best->first;
        row.value = std::to_string(best->second);
        // An unlisted club still takes its rank row, unnamed and without a link, so drawArea
        // leaves that row blank.
        if (const char* name = listedClubName(*store, row.id)) {
            row.named = true;
            // The name may run to the count's left edge less cellGap: 382 - 10 - the count's width
            // - 4, e.g. 354 for a count 14 wide.
            row.name = fitToWidth(name, textFont, titleCountRight - titleIndent - widthOf(row.value) - cellGap);
            // The row's top uses titleRows.size() before this row is pushed, which is its own
            // index.
            links.add({titleBoxX, titles.top + rowHeight * int(titleRows.size()), rankBoxWidth, rowHeight,
                       linkKind::club, row.id});
        }
        best->second = 0;
        titleRows.push_back(row);
    }
}

// Takes the first rowCount entries of the all-time scorers list with their values, then looks all
// names up in one call; found runs parallel to ids and scorerRows.
void gfkLigaStats::loadScorers()
{
    std::vector<int32_t> ids;
    for (const tStats* e = competition()->getStatsList(turnering::allTimeTopScorers); e && int(ids.size()) < rowCount;
         e = e->next) {
        ids.push_back(e->getId());
        rankRow row;
        row.id = e->getId();
        row.value = std::to_string(e->getValue());
        scorerRows.push_back(row);
    }
    const std::vector<playerFound> found = readPlayerNames(*store, ids, false);
    for (std::size_t r = 0; r < scorerRows.size(); ++r) {
        // A player not found keeps an unnamed row with no text and no link, but his rank position
        // stays.
        if (!found[r].found) continue;
        scorerRows[r].named = true;
        scorerRows[r].name =
            fitToWidth(found[r].name, textFont, scorerGoalsRight - scorerTextX - widthOf(scorerRows[r].value) - cellGap);
        links.add({scorerBoxX, scorers.top + rowHeight * int(r), rankBoxWidth, rowHeight, linkKind::player,
                   scorerRows[r].id});
    }
}

// Runs once per draw pass, and the panels draw in each pass. Tops are measured down from the top,
// so y is height minus them.
void gfkLigaStats::drawArea(int pass)
{
    if (!competition()) return;
    for (const panelBox* b : {&records, &titles, &scorers})
        drawPanel(pass, b->x, b->width, height - b->top, b->height, b->lines, b->title, rowHeight, titleIndent, true,
                  rowHeight, true);
    if (pass == drawPass::lines) {
        // The two ends of the vertical divider at x 250, spanning the records panel's full height,
        // given only in the lines pass.
        glVertex2f(float(recordDivider), float(height - records.top));
        glVertex2f(float(recordDivider), float(height - records.top - records.height));
    }
    if (pass != drawPass::text) return;
    for (std::size_t r = 0; r < recordLines.size(); ++r) {
        const recordLine& line = recordLines[r];
        const int y = height - (firstRecordDrop + rowHeight * int(r));
        drawText(line.label, recordLabelX, y, textFont);
        // Records without a holder have an empty value and text and show only their label.
        if (!line.value.empty()) drawTextRight(line.value.c_str(), recordValueRight, y, textFont);
        if (!line.text.empty()) drawText(line.text.c_str(), recordTextX, y, textFont);
    }
    for (std::size_t r = 0; r < titleRows.size(); ++r) {
        const rankRow& row = titleRows[r];
        if (!row.named) continue;
        // The baseline is 15 below the row's top; for a league's first title row that is 380 + 15
        // = 395.
        const int y = height - (titles.top + rowBaseline + rowHeight * int(r));
        drawText(row.name.c_str(), titles.x + titleIndent, y, textFont);
        drawTextRight(row.value.c_str(), titles.x + titleCountRight, y, textFont);
    }
    for (std::size_t r = 0; r < scorerRows.size(); ++r) {
        const rankRow& row = scorerRows[r];
        if (!row.named) continue;
        const int y = height - (scorers.top + rowBaseline + rowHeight * int(r));
        drawText(row.name.c_str(), scorerTextX, y, textFont);
        drawTextRight(row.value.c_str(), scorerGoalsRight, y, textFont);
    }
}

int gfkLigaStats::pressedInPage(int x, int y)
{
    const leagueLink* box = links.hit(x, y, height);
    return box ? followLink(*store, box) : pc::noChange;
}

void gfkLigaStats::hoverInPage(int x, int y) { links.hover(x, y, height); }

// ---- The complete lists --------------------------------------------------------------------

gfkLigaStatList::gfkLigaStatList() : gfkSerie(leaguePageTab) { tabIsOwnPage = false; }

// Must be set before activate, which reads it to pick the list.
void gfkLigaStatList::setPageCode(int32_t code) { pageCode = code; }

// An unknown code or no competition leaves entries empty, yet the scroll bar is still added with
// zero rows. Club names are cut as each entry is read; player names come afterwards from one batch
// lookup.
void gfkLigaStatList::activate()
{
    gfkSerie::activate();
    const int which = pageCode - pc::leagueStatListFirst;
    const turnering* shown = competition();
    if (shown && which >= 0 && which < statListCount) {
        const statListShape& shape = statLists[which];
        std::vector<int32_t> ids;
        for (const tStats* e = shown->getStatsList(shape.list); e; e = e->next) {
            listEntry row;
            row.id = e->getId();
            row.value = shape.thousandths ? formatThousandths(e->getValue(), false) : std::to_string(e->getValue());
            if (shape.players) {
                // Every entry of a player list pushes its id, so found below runs parallel to
                // entries.
                ids.push_back(row.id);
            } else if (const char* name = listedClubName(*store, row.id)) {
                row.named = true;
                row.name = fitToWidth(name, textFont, valueLeft(shape, row.value) - cellGap - listNameX);
            }
            entries.push_back(row);
        }
        if (shape.players) {
            const std::vector<playerFound> found = readPlayerNames(*store, ids, false);
            for (std::size_t r = 0; r < entries.size(); ++r) {
                if (!found[r].found) continue;
                listEntry& row = entries[r];
                row.named = true;
                // Player names may run to the club column: 220 - 4 - 60 = 156.
                row.name = fitToWidth(found[r].name, textFont, listClubX - cellGap - listNameX);
                row.clubId = found[r].clubId;
                const char* club = listedClubName(*store, row.clubId);
                row.clubListed = club != nullptr;
                // Club names end cellGap before the value, e.g. 631 - 4 - 220 = 407 for a whole
                // number.
                row.clubName = fitToWidth(club ? club : noClubText, textFont,
                                          valueLeft(shape, row.value) - cellGap - listClubX);
            }
        }
    }
    // A new bar is made on each activate, at panelWidth + 35 with one row per entry; the form owns
    // it and scroller only points at it.
    auto bar = std::make_unique<rowScroller>(scrollerId, panelWidth + barInset, barTop, barReserve, rowHeight,
                                             int(entries.size()));
    scroller = bar.get();
    addItem(std::move(bar));
}

int gfkLigaStatList::firstShown() const { return scroller ? scroller->first() : 0; }

// Clamped to the last entry. With no entries the result is -1, so loops from firstShown to it
// never run and shownCount is 0.
int gfkLigaStatList::lastShown() const
{
    return scroller ? std::min(scroller->last(), int(entries.size()) - 1) : int(entries.size()) - 1;
}

void gfkLigaStatList::drawArea(int pass)
{
    const int which = pageCode - pc::leagueStatListFirst;
    if (!competition() || which < 0 || which >= statListCount) return;
    const statListShape& shape = statLists[which];
    const int first = firstShown(), last = lastShown();
    const int shownCount = std::max(0, last - first + 1);
    drawPanel(pass, listX, panelWidth, height - listTop, shownCount * rowHeight, shownCount, shape.title, rowHeight,
              titleIndent, true, rowHeight, true);
    if (pass != drawPass::text) return;
    for (int i = first; i <= last; ++i) {
        const listEntry& row = entries[std::size_t(i)];
        if (!row.named) continue;
        const int y = height - (listTop + rowBaseline + rowHeight * (i - first));
        drawText(row.name.c_str(), listNameX, y, textFont);
        if (shape.players) drawText(row.clubName.c_str(), listClubX, y, textFont);
        // Averages end at valueX and whole numbers start there, matching the room valueLeft left
        // for the names.
        if (shape.thousandths)
            drawTextRight(row.value.c_str(), shape.valueX, y, textFont);
        else
            drawText(row.value.c_str(), shape.valueX, y, textFont);
    }
}

// Row i's box bottom is height - 180 - 20(i - first + 1), the same rows drawArea fills. The name
// box is tried first, and the club box only when the club is listed. Unnamed rows never match, and
// a miss gives -1.
int gfkLigaStatList::entryAt(int px, int py, bool& onClub) const
{
    const int first = firstShown(), last = lastShown();
    for (int i = first; i <= last; ++i) {
        const listEntry& row = entries[std::size_t(i)];
        if (!row.named) continue;
        const int bottom = height - listTop - rowHeight * (i - first + 1);
        if (isPointInRect(px, py, listNameBoxX, bottom, listBoxWidth, rowHeight)) {
            onClub = false;
            return i;
        }
        if (row.clubListed && isPointInRect(px, py, listClubBoxX, bottom, listBoxWidth, rowHeight)) {
            onClub = true;
            return i;
        }
    }
    return -1;
}

int gfkLigaStatList::pressedInPage(int x, int y)
{
    bool onClub = false;
    const int i = entryAt(x, y, onClub);
    if (i < 0) return pc::noChange;
    const listEntry& row = entries[std::size_t(i)];
    const int which = pageCode - pc::leagueStatListFirst;
    leagueLink box;
    // A press on the club column follows the player's club; a press on a name follows the player
    // or the club, depending on the list's shape.
    if (onClub) {
        box.id = row.clubId;
    } else {
        box.kind = statLists[which].players ? linkKind::player : linkKind::club;
        box.id = row.id;
    }
    return followLink(*store, &box);
}

void gfkLigaStatList::hoverInPage(int x, int y)
{
    bool onClub = false;
    const int i = entryAt(x, y, onClub);
    if (i < 0) return;
    const int bottom = height - listTop - rowHeight * (i - firstShown() + 1);
    drawHoverHighlight(x, y, onClub ? listClubBoxX : listNameBoxX, bottom, listBoxWidth, rowHeight);
}

// Mode 2 also stores the scroll bar's offset, or 0 when there is no bar.
void gfkLigaStatList::saveHistory(navHistory* entry, int mode)
{
    gfkSerie::saveHistory(entry, mode);
    if (entry && mode == 2) entry->setScrollOffset(scroller ? scroller->getOffset() : 0.0f);
}

void gfkLigaStatList::restoreHistory(navHistory* entry, int mode)
{
    gfkSerie::restoreHistory(entry, mode);
    // The offset is applied only when activate has made a scroller.
    if (entry && mode == 2 && scroller) scroller->setOffset(entry->getScrollOffset());
}
