// Sections: layout; building the rows; drawing; presses, hover and history.
#include "screens/club/gfkStandings.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/sprites.h"
#include "model/dataFil.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/navHistory.h"
#include "model/turnering.h"
#include "model/utility.h"
#include "screens/club/leagueArea.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

// The title band from 160 to 180 below the window top, the rows from 180 in 20-pixel lines (text
// 6 above a line's bottom), over the page width from x 50.
constexpr int tableX = 60, panelX = 50, bandTop = 160, rowsTop = 180, lineHeight = 20, baselineRise = 6;
constexpr int titleDrop = 175, noGroupsDrop = 215, titleX = 70, textFont = 3;
// A shaded band covers a line from its bottom up 19 pixels, one short of the line height.
constexpr int bandHeight = 19;
// Group mode shifts the name cell and the numbers 32 pixels right, and its names start at 120
// rather than 90, past the small flag at x 90.
constexpr int groupColumnOffset = 32;
// The club name (league, groups), the name cell (from tableX + offset + 23, 170 wide), the disc
// (its top left 19 above the line's bottom) and the small flag (18 above it).
constexpr int leagueNameX = 90, groupNameX = 120, headingX = 90;
constexpr int nameCellShift = 23, nameCellWidth = 170;
// A club name stops this gap short of its name cell's end, before the row's numbers.
constexpr int nameGap = 4;
// The disc and the flag are placed relative to the bottom of their line.
constexpr int discX = 56, discRise = 19, flagX = 90, flagRise = 18;
// The dividing lines: after the position column, and (league) between the played, home, away
// and goal-difference blocks.
constexpr int positionDivider = 83;
// These three dividers are drawn only for a league.
constexpr int blockDividers[] = {302, 502, 702};
// Without groups the background stands three rows high.
constexpr int emptyGroupsHeight = 60;
// The scroll bar: right of the page width, from 195 below the top, leaving 190 at the bottom.
constexpr int barInset = 35, barTop = 195, barReserve = 190;
// The item id of the scroll bar that activate adds.
constexpr int scrollerId = 1;

const char* const groupTitle = "GROUP STANDINGS";
const char* const noGroupsText = "Group draw not made";

// "Group A" ... "Group Z", then the group's number.
std::string groupHeading(int n)
{
    // Group 1 gives "Group A", while group 27 falls back to "Group 27".
    return "Group " + (n >= 1 && n <= 26 ? std::string(getGroupLetter(n)) : std::to_string(n));
}

}  // namespace

// The frame is told that this page belongs to the Standings tab of its full tab row.
gfkStandings::gfkStandings() : gfkSerie(standingsTab) {}

// ---- Building the rows ---------------------------------------------------------------------

void gfkStandings::activate()
{
    // The frame's header comes first; competition() is read only after it.
    gfkSerie::activate();
    const turnering* shown = competition();
    // Groups are shown only for a competition of the European area; with no current competition,
    // no rows are built.
    groupMode = shown && shown->getNation() == europeanArea;
    columnOffset = groupMode ? groupColumnOffset : 0;
    if (shown) {
        if (groupMode)
            buildGroups();
        else
            buildLeague();
    }
    const int nameX = groupMode ? groupNameX : leagueNameX;
    // The room left for a name: league 60 + 0 + 23 + 170 - 4 - 90 = 159 pixels, groups 60 + 32 +
    // 23 + 170 - 4 - 120 = 161.
    const int nameRoom = tableX + columnOffset + nameCellShift + nameCellWidth - nameGap - nameX;
    for (clubRow& row : rows) row.name = fitToWidth(row.name, textFont, nameRoom);
    // The bar is made after the lines, so its count covers headings and gaps too; it stands right
    // of the panel at panelWidth + 35.
    auto bar = std::make_unique<rowScroller>(scrollerId, panelWidth + barInset, barTop, barReserve, lineHeight,
                                             int(lines.size()));
    // Only a raw pointer is kept; addItem takes the bar, and firstShown and lastShown fall back to
    // all lines while it is null.
    scroller = bar.get();
    addItem(std::move(bar));
}

void gfkStandings::buildLeague()
{
    const turnering& league = *competition();
    // Walks the store's linked list of clubs, keeping those isClubInLeague accepts.
    for (const lag* club = store->clubs; club; club = club->next) {
        if (!isClubInLeague(club, &league)) continue;
        const lsLag made(*club);
        clubRow row;
        row.clubId = made.clubId;
        row.linked = true;
        row.name = made.name;
        row.nation = made.leagueId;
        row.position = made.position;
        row.numbers = tableRowOf(made);
        rows.push_back(row);
    }
    // Sorted by recorded position; clubs with equal positions keep the store's list order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const clubRow& a, const clubRow& b) { return a.position < b.position; });
    // Zones by the place in the list, whatever position a club has on record.
    const int teams = league.getTeamCount();
    const int promotion = league.getPromotionPlaces(), playOff = league.getPromotionPlayOffPlaces();
    const int relegation = league.getRelegationPlaces(), relegationPlayOff = league.getRelegationPlayOffPlaces();
    for (int i = 0; i < int(rows.size()); ++i) {
        zone z = noZone;
        if (i == 0)
            z = firstZone;
        else if (i < promotion)
            z = promotionZone;
        else if ((i >= promotion && i < promotion + playOff) ||
                 (i >= teams - relegation - relegationPlayOff && i < teams - relegation))
            z = playOffZone;
        else if (i >= teams - relegation)
            z = relegationZone;
        // Index 0 is always the title zone, even with no promotion places.
        rows[i].marker = z;
        // Each club line refers to its row by index.
        lines.push_back({clubLine, i});
    }
}

void gfkStandings::buildGroups()
{
    const dataFil* data = store->dataFile;
    // Without a data file or game info, no group is read, and the page shows the "no draw" text.
    if (!data || !store->gameInfo) return;
    // The season and the competition's cup format pick the first group row; items follow as a
    // chain.
    const cupDataItem* next = data->findGroupRows(store->gameInfo->getSeason(), competition()->getCupFormat());
    while (next) {
        groupStandings table;
        // fill reads one group starting at next and answers the item after it.
        const cupDataItem* after = table.fill(next);
        // A last run of fewer than four rows is no group.
        if (table.isIncomplete()) break;
        next = after;
        ++groupCount;
        const std::size_t first = rows.size();
        // Each group always gives exactly four rows.
        for (int team = 0; team < 4; ++team) {
            clubRow row;
            row.clubId = table.get(groupStandings::clubId, team);
            // A club missing from the store's list stays unlinked, with an empty name and nation
            // 0, so its name cell is not pressable.
            if (const lag* club = findListedClub(*store, row.clubId)) {
                row.linked = true;
                row.name = club->getName();
                row.nation = club->getLeagueId();
            }
            row.position = groupPlace(table, team);
            tableRowNumbers& n = row.numbers;
            n.played = table.get(groupStandings::played, team);
            n.won = table.get(groupStandings::won, team);
            n.drawn = table.get(groupStandings::drawn, team);
            n.goalsFor = table.get(groupStandings::goalsFor, team);
            n.goalsAgainst = table.get(groupStandings::goalsAgainst, team);
            // First place gets the title colour, second the promotion colour, and third and fourth
            // none.
            row.marker = row.position == 1 ? firstZone : row.position == 2 ? promotionZone : noZone;
            rows.push_back(row);
        }
        // Only this group's four rows are sorted; a stable sort keeps file order among equal
        // places.
        std::stable_sort(rows.begin() + std::ptrdiff_t(first), rows.end(),
                         [](const clubRow& a, const clubRow& b) { return a.position < b.position; });
        // A blank gap line separates groups, but none goes before the first.
        if (groupCount > 1) lines.push_back({gapLine, 0});
        // Heading lines carry the group number from 1, matched to headings[number - 1].
        lines.push_back({headingLine, groupCount});
        headings.push_back(groupHeading(groupCount));
        // The club lines follow in their sorted order.
        for (std::size_t r = first; r < rows.size(); ++r) lines.push_back({clubLine, int(r)});
    }
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkStandings::firstShown() { return scroller ? scroller->first() : 0; }

int gfkStandings::lastShown()
{
    // With no lines this gives -1, so the drawing and press loops do not run.
    return scroller ? std::min(scroller->last(), int(lines.size()) - 1) : int(lines.size()) - 1;
}

void gfkStandings::drawArea(int pass)
{
    if (!competition()) return;
    // Clamped at 0 so an empty table never gets a negative height.
    const int shownCount = std::max(0, lastShown() - firstShown() + 1);
    // y grows upward: the rows start 180 pixels below the window top and are drawn downward with
    // negative heights.
    const int top = height - rowsTop;
    if (pass == drawPass::fill) {
        // An empty group table still gets a 60-pixel background behind its message; otherwise the
        // height is 20 pixels per shown line.
        const int rowsHeight = groupMode && groupCount == 0 ? emptyGroupsHeight : shownCount * lineHeight;
        drawQuad(float(panelX), float(top), float(panelWidth), float(-rowsHeight), false);
    }
    // The title band covers from 180 up to 160 below the top, 20 pixels.
    if (pass == drawPass::band) drawQuad(float(panelX), float(height - rowsTop), float(panelWidth), float(rowsTop - bandTop), false);
    // Each vertex pair spans the shown rows, from their top to the bottom of the last shown line.
    if (pass == drawPass::lines && shownCount > 0) {
        drawRowLines(shownCount, float(panelX), float(panelWidth), float(top), float(lineHeight), false);
        const float bottom = float(top - shownCount * lineHeight);
        glVertex2f(float(positionDivider), float(top));
        glVertex2f(float(positionDivider), bottom);
        if (!groupMode) {
            for (int x : blockDividers) {
                glVertex2f(float(x), float(top));
                glVertex2f(float(x), bottom);
            }
        }
    }
    if (pass == drawPass::text) {
        if (!groupMode) {
            // A league has one column header in the band; group mode shows a title here, and each
            // heading line draws its own header.
            drawTableHeader(tableX, height - titleDrop, true, true, 0);
        } else {
            drawText(groupTitle, titleX, height - titleDrop, textFont);
            if (groupCount == 0) drawText(noGroupsText, titleX, height - noGroupsDrop, textFont);
        }
    }
    // The lines are drawn in every pass; drawLine decides what each pass draws.
    drawLines(pass);
}

void gfkStandings::drawLines(int pass)
{
    const int first = firstShown(), last = lastShown();
    // i - first is the line's position on screen, which sets its height.
    for (int i = first; i <= last; ++i) drawLine(pass, lines[std::size_t(i)], i - first);
}

void gfkStandings::drawLine(int pass, const line& l, int shownIndex) const
{
    const int bottom = height - rowsTop - lineHeight * (shownIndex + 1);
    const int baseline = bottom + baselineRise;
    // A gap line only takes up its 20 pixels.
    if (l.kind == gapLine) return;
    if (l.kind == headingLine) {
        if (pass == drawPass::fill) drawQuad(float(panelX), float(bottom + bandHeight), float(panelWidth), float(-bandHeight), false);
        if (pass == drawPass::text) {
            drawText(headings[std::size_t(l.index - 1)].c_str(), headingX, baseline, textFont);
            // The group's column header uses the same offset as its rows.
            drawTableHeader(tableX, baseline, false, false, columnOffset);
        }
        return;
    }
    const clubRow& row = rows[std::size_t(l.index)];
    // In a league, every other shown line is shaded, counted from the screen, so the stripes stay
    // put while the rows scroll.
    if (pass == drawPass::fill && !groupMode && shownIndex % 2 == 1)
        drawQuad(float(panelX), float(bottom + bandHeight), float(panelWidth), float(-bandHeight), false);
    // Flags appear only in the group tables.
    if (groupMode) drawNationFlag(pass, flagX, bottom + flagRise, row.nation);
    // The disc shows the club's position and takes its colour from the row's zone.
    drawTableZoneMarker(pass, row.marker == firstZone, row.marker == promotionZone, row.marker == playOffZone,
                        row.marker == relegationZone, discX, bottom + discRise, row.position);
    if (pass == drawPass::text) {
        drawText(row.name.c_str(), groupMode ? groupNameX : leagueNameX, baseline, textFont);
        drawTableRow(tableX + columnOffset, baseline, !groupMode, row.numbers);
    }
}

// ---- Presses, hover and history ------------------------------------------------------------

int gfkStandings::nameCellAt(int px, int py)
{
    const int first = firstShown(), last = lastShown();
    for (int i = first; i <= last; ++i) {
        const line& l = lines[std::size_t(i)];
        // Only club lines of clubs found in the store respond.
        if (l.kind != clubLine || !rows[std::size_t(l.index)].linked) continue;
        const int bottom = height - rowsTop - lineHeight * (i - first + 1);
        // The name cell starts at x 83 in a league and at 115 in groups, and is 170 wide and one
        // line high.
        if (isPointInRect(px, py, tableX + columnOffset + nameCellShift, bottom, nameCellWidth, lineHeight)) return i;
    }
    return -1;
}

int gfkStandings::pressedInPage(int x, int y)
{
    const int i = nameCellAt(x, y);
    if (i < 0) return pc::noChange;
    leagueLink box;
    box.kind = linkKind::club;
    // The pressed club is opened through a club link; its page code is the answer.
    box.id = rows[std::size_t(lines[std::size_t(i)].index)].clubId;
    return followLink(*store, &box);
}

void gfkStandings::hoverInPage(int x, int y)
{
    const int i = nameCellAt(x, y);
    if (i < 0) return;
    // The bottom is worked out as in nameCellAt so the highlight covers the same cell.
    const int bottom = height - rowsTop - lineHeight * (i - firstShown() + 1);
    drawHoverHighlight(x, y, tableX + columnOffset + nameCellShift, bottom, nameCellWidth, lineHeight);
}

void gfkStandings::saveHistory(navHistory* entry, int mode)
{
    gfkSerie::saveHistory(entry, mode);
    // Only mode 2 keeps the scroll offset; without a bar, 0 is saved.
    if (entry && mode == 2) entry->setScrollOffset(scroller ? scroller->getOffset() : 0.0f);
}

void gfkStandings::restoreHistory(navHistory* entry, int mode)
{
    gfkSerie::restoreHistory(entry, mode);
    // The offset is restored after the frame's own history, and only when a bar exists.
    if (entry && mode == 2 && scroller) scroller->setOffset(entry->getScrollOffset());
}
