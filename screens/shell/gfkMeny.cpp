// Sections: layout tables; building; drawing; hover and presses.
#include "screens/shell/gfkMeny.h"

#include <GL/gl.h>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/turnering.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

enum class labelFrom { table, ownClub, ownLeague };

// One entry per menu row, copied into rows by the constructor. Example of the spacing: Reserves
// sits at 120, so the own club's header that follows sits at 120 + 15 + 15 = 150.
struct rowLayout {
    int yOffset;  // below the list top; 15 a row, 15 more before each header but the first
    const char* label;
    labelFrom source;
    bool header;
    int code;
};

// Keeps the table short; only the own club and own league headers take their label from the store.
constexpr labelFrom fixed = labelFrom::table;

// clang-format off
const rowLayout menuRows[] = {
    {0,   "Overview",         fixed,               true,  pc::home},
    {15,  "News",             fixed,               false, pc::news},
    {30,  "Team Selection",   fixed,               false, pc::upcomingGames},
    {45,  "Transfers",        fixed,               false, pc::transferOverview},
    {60,  "Training",         fixed,               false, pc::trainingSchedule},
    {75,  "Finances",         fixed,               false, pc::financeOverview},
    {90,  "Youth Academy",    fixed,               false, pc::youthAcademy},
    {105, "Scouting",         fixed,               false, pc::scoutOverview},
    {120, "Reserves",         fixed,               false, pc::reservesPlayerStats},
    {150, nullptr,            labelFrom::ownClub,   true,  pc::clubOverview},
    {165, "Squad",            fixed,               false, pc::clubSquad},
    {180, "Fixtures/Results", fixed,               false, pc::clubFixtures},
    {195, "Statistics",       fixed,               false, pc::clubStatistics},
    {225, nullptr,            labelFrom::ownLeague, true,  pc::leagueMainPage},
    {240, "Latest Results",   fixed,               false, pc::leagueResults},
    {255, "Fixtures",         fixed,               false, pc::leagueFixtures},
    {270, "Standings",        fixed,               false, pc::standings},
    {285, "Statistics",       fixed,               false, pc::leagueStatistics},
    {315, "SEARCH",           fixed,               true,  pc::searchPlayers},
    {330, "Team",             fixed,               false, pc::searchTeams},
    {345, "Player",           fixed,               false, pc::searchPlayers},
    {360, "Manager",          fixed,               false, pc::searchManagers},
    {390, "MISC.",            fixed,               true,  pc::noChange},
    {405, "Latest Transfers", fixed,               false, pc::latestTransfers},
    {420, "Player Tracker",   fixed,               false, pc::playerTracker},
    {435, "Friendlies",       fixed,               false, pc::myFriendlies},
    {450, "Match Viewer",     fixed,               false, pc::viewerWelcome},
    {465, "Update",           fixed,               false, pc::update},
};
// clang-format on
static_assert(sizeof menuRows / sizeof menuRows[0] == gfkMeny::rowCount, "one layout per menu row");

// Indexes into menuRows (0 is Overview), used by the badges and badgeCount; they must follow the
// table if rows move.
constexpr int newsRow = 1, transfersRow = 3, friendliesRow = 25;
// The Update row at 465, whose baseline bounds the bottom panel and the closing line.
constexpr int lastRow = gfkMeny::rowCount - 1;

// The club rows (overview to statistics) and the league rows (the area's pages 400-410) are
// re-selected: their code + 90 rebuilds the page for the own club or league.
constexpr int clubRowsFirst = pc::clubOverview, clubRowsLast = pc::clubStatistics;
// The league rows reload with their own offset, while the club rows use pc::reloadOffset.
constexpr int leagueRowsFirst = pc::leagueMain, leagueRowsLast = pc::leagueMain + 10;
constexpr int leagueReloadOffset = pc::leagueAliasFirst - pc::leagueMain;

// The icons: 3 x 3 cells of 8 pixels from sheet 4, bottom edge 80 below the window top.
struct iconLayout {
    // windowX is the icon's left edge before the scroll offset is taken off; the three cells are
    // the normal, hover and disabled looks.
    int windowX;
    int normal, hover, disabled;
};
// A span of 3 cells of 8 pixels makes each icon 24 pixels square; the icons stand 30 apart (43,
// 73, 103, 133).
constexpr int iconSheet = 4, iconCellSize = 8, iconSpan = 3, iconBottom = 80;
constexpr iconLayout backLayout{43, 57, 54, 51};
constexpr iconLayout forwardLayout{73, 102, 99, 96};
// The hover and disabled cells stay -1 here because refreshIcons replaces the update icon's sprite
// before every draw and hit test.
constexpr iconLayout updateLayout{103, 150, -1, -1};  // cells chosen every frame
constexpr iconLayout submitLayout{133, 147, 144, 105};

// The update icon's cells by sync state.
constexpr updateIconLook updateWanted{153, 192};
constexpr updateIconLook syncFailed{195, 198};
constexpr updateIconLook syncRunning{48, -1};
constexpr updateIconLook syncIdle{150, -1};
constexpr int serverWantsUpdate = 23;

// Header artwork: cells 0-3 of sheet 7 (32 pixels), tops 19 below the window top.
constexpr int artSheet = 7, artCellSize = 32, artCells = 4, artFirstX = 34, artDrop = 19;

// Badges: sheet 1 cell 30 (16 pixels) beside a row, its count centred on it.
struct badgeLayout {
    // row is an index into rows, windowX the badge's left edge before the offset.
    int row;
    int windowX;
};
constexpr badgeLayout badges[] = {{newsRow, 81}, {transfersRow, 104}, {friendliesRow, 104}};
// The number's drop equals listTopDrop, so it sits on the row's baseline: with H 600 the News
// badge number is at 600 - 15 - 104 = 481, its sprite 12 higher at 493.
constexpr int badgeSheet = 1, badgeCell = 30, badgeSize = 16, badgeTopDrop = 92, badgeTextDrop = 104;

// Window heights below the top and list-top offsets of the header band, the list and the footer.
constexpr int bandTopInset = 48;      // header band: from H - 48 up to H - top, 28 high
constexpr int bandHeight = 28;
constexpr int bodyTopInset = 88;      // pass 31 body: up to H - 88
constexpr int headerLineInset = 50;   // the line under the artwork
// Example: with a 600-pixel window the list top is 496, so Overview's baseline is 496 and Update's
// is 31.
constexpr int listTopDrop = 104;      // the list top: H - 104
constexpr int labelFont = 3;
// The footer lines sit 15 apart below the list top, from 518 to 563.
constexpr int footerFont = 8, footerX = 55;
constexpr int footerVersion = 518, footerWeek = 533, footerDeadlineLabel = 548, footerDeadline = 563;

// Places at the unshifted window x; setScrollOffset re-places the icon with the offset taken off.
void placeIcon(clipArt& icon, const iconLayout& layout)
{
    icon.setSprite(iconSheet, iconCellSize, layout.normal, layout.hover, layout.disabled, iconSpan, iconSpan);
    icon.setPosition(layout.windowX, iconBottom, 0, 0);
}

// Adds a horizontal segment as two vertices to whatever primitive is open; it opens none itself.
void addLine(float x0, float y, float x1)
{
    glVertex2f(x0, y);
    glVertex2f(x1, y);
}

}  // namespace

// The checks run in priority order: result 23 shows the update look even while a worker runs, 5
// shows the error look, 0 while busy shows the sync look.
updateIconLook updateIconFor(int syncResult, bool syncBusy, bool downloadRequired)
{
    if (syncResult == serverWantsUpdate || downloadRequired) return updateWanted;
    if (syncResult != 0) return syncFailed;
    return syncBusy ? syncRunning : syncIdle;
}

// ---- Building ------------------------------------------------------------------------------

gfkMeny::gfkMeny(minne* gameState)
{
    setGameState(gameState);
    // Room for a label: from the label x to the menu's right edge, less a small margin.
    const int labelRoom = left + width - 1 - labelX - 4;
    int lastHeader = -1;
    for (int i = 0; i < rowCount; ++i) {
        const rowLayout& layout = menuRows[i];
        row& r = rows[i];
        r.yOffset = layout.yOffset;
        r.header = layout.header;
        r.code = layout.code;
        // Without a store the two header labels stay empty and drawTexts skips them.
        if (layout.source == labelFrom::table)
            r.label = layout.label;
        else if (gameState)
            r.label = fitToWidth(layout.source == labelFrom::ownClub ? gameState->ownClubNameUpper
                                                                   : gameState->leagueNameUpper,
                                 labelFont, labelRoom);
        // A header's box reaches down over the links that follow it.
        if (r.header) lastHeader = i;
        // Rewritten on each following row, so a header's depth ends as 29 + 15 per link under it:
        // Overview with eight links gets 149, the own club's header with three gets 74. It counts
        // rows, not yOffset.
        if (lastHeader >= 0) headerDepth[lastHeader] = 29 + rowHeight * (i - lastHeader);
    }
    for (clipArt* icon : {&backIcon, &forwardIcon, &updateIcon, &submitIcon}) icon->noted = false;
    placeIcon(backIcon, backLayout);
    placeIcon(forwardIcon, forwardLayout);
    placeIcon(updateIcon, updateLayout);
    placeIcon(submitIcon, submitLayout);
    // Built once; a version change in the store after construction is not shown.
    versionLine = "Version ";
    if (gameState) versionLine += gameState->versionText;
    // Sets the update look and submit flag before the first frame.
    refreshIcons();
}

gfkMeny::~gfkMeny() = default;

// Only stores the rectangle; icons keep their positions, which setScrollOffset sets.
void gfkMeny::setRect(int newLeft, int newTop, int newWidth)
{
    left = newLeft;
    top = newTop;
    width = newWidth;
}

// Example: with offset 135 the back icon is placed at 43 - 135 = -92 in the shifted drawing
// origin.
void gfkMeny::setScrollOffset(int newOffset)
{
    offset = newOffset;
    backIcon.setPosition(backLayout.windowX - offset, iconBottom, 0, 0);
    forwardIcon.setPosition(forwardLayout.windowX - offset, iconBottom, 0, 0);
    updateIcon.setPosition(updateLayout.windowX - offset, iconBottom, 0, 0);
    submitIcon.setPosition(submitLayout.windowX - offset, iconBottom, 0, 0);
}

void gfkMeny::setHistoryIcons(bool backEnabled, bool forwardEnabled)
{
    backIcon.clickable = backEnabled;
    forwardIcon.clickable = forwardEnabled;
}

void gfkMeny::refreshIcons()
{
    // With no store the result is the up-to-date look and a submit icon that does not react.
    const ::gameInfo* info = store ? store->gameInfo.get() : nullptr;
    updateLook = updateIconFor(store ? store->syncResult.load() : 0, store && store->syncBusy.load(),
                               info && info->isDownloadRequired());
    updateIcon.setSprite(iconSheet, iconCellSize, updateLook.normal, updateLook.hover, -1, iconSpan, iconSpan);
    // Submit reacts while the game is unsubmitted or has changes made after submitting.
    submitIcon.clickable = info && (!info->isSubmitted() || info->hasUnsubmittedChanges());
}

const std::string& gfkMeny::rowLabel(int rowIndex) const
{
    // A static empty string so an out-of-range index still has something to refer to.
    static const std::string none;
    return rowIndex >= 0 && rowIndex < rowCount ? rows[rowIndex].label : none;
}

int gfkMeny::rowBaseline(int rowIndex) const
{
    // Before the first frame windowHeight is 0, so baselines come out negative.
    const int listTop = windowHeight - listTopDrop;
    return rowIndex >= 0 && rowIndex < rowCount ? listTop - rows[rowIndex].yOffset : listTop;
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkMeny::drawAtHeight(int pass, int newWindowHeight, int)
{
    windowHeight = newWindowHeight;
    if (pass == drawPass::menu) drawPanels();
}

void gfkMeny::draw(int pass)
{
    // Nothing is placed until drawAtHeight has given a height.
    if (windowHeight <= 0) return;
    switch (pass) {
    case drawPass::darkFill: {
        const float x = float(left + 1 - offset), w = float(width - 1);
        const int H = windowHeight;
        // With top 20 the height is 48 - 20 = 28, the same band that mouseDown treats as the home
        // button.
        drawQuad(x, float(H - bandTopInset), w, float(bandTopInset - top), false);
        // The body twice: darker than the band.
        for (int i = 0; i < 2; ++i) drawQuad(x, float(top - 2), w, float(H - bodyTopInset - (top - 2)), false);
        break;
    }
    case drawPass::lines:
        drawLines();
        break;
    case drawPass::sprites:
        // Refreshed here so the icons show the sync state as of this frame.
        refreshIcons();
        drawSprites();
        break;
    case drawPass::text:
        drawTexts();
        break;
    default:
        break;
    }
}

void gfkMeny::drawPanels() const
{
    const int H = windowHeight, listTop = H - listTopDrop;
    const float x = float(left + 1 - offset), w = float(width - 1);
    // The header box, each header's box and the bottom panel go into one quad batch.
    glBegin(GL_QUADS);
    drawQuad(x, float(H - top - headerHeight), w, float(headerHeight), false);
    for (int i = 0; i < rowCount; ++i)
        if (rows[i].header) drawQuad(x, float(listTop - rows[i].yOffset + 16), w, float(-headerDepth[i]), false);
    // The bottom panel fills from 14 below the Update baseline down to 3 below the menu's bottom.
    const int bottomAreaTop = listTop - rows[lastRow].yOffset - 14;
    drawQuad(x, float(top - 3), w, float(bottomAreaTop - (top - 3)), false);
    glEnd();
}

void gfkMeny::drawLines() const
{
    const int H = windowHeight, listTop = H - listTopDrop;
    const float x0 = float(left - offset), x1 = float(left + width - 1 - offset);
    const float inner = float(left + 1 - offset);
    addLine(x0, float(H - headerLineInset), x1);
    addRectOutline(x0, float(top - 3), float(width - 1), float(H - top - 17));
    addLine(inner, float(H - top - headerHeight), x1 + 1);
    for (const row& r : rows)
        if (r.header) addLine(inner, float(listTop - r.yOffset + 15), x1 + 1);
    addLine(inner, float(listTop - rows[lastRow].yOffset - 15), x1 + 1);
}

void gfkMeny::drawSprites() const
{
    const int H = windowHeight;
    for (int i = 0; i < artCells; ++i)
        drawSprite(artSheet, i, float(artFirstX + artCellSize * i - offset), float(H - artDrop), float(artCellSize));
    backIcon.draw(H);
    forwardIcon.draw(H);
    updateIcon.draw(H);
    submitIcon.draw(H);
    for (const badgeLayout& b : badges)
        if (badgeCount(b.row) > 0)
            drawSprite(badgeSheet, badgeCell, float(b.windowX - offset), float(H - rows[b.row].yOffset - badgeTopDrop),
                       float(badgeSize));
}

int gfkMeny::badgeCount(int rowIndex) const
{
    // Rows without a badge, and a menu without a store, count 0, so nothing is drawn for them.
    if (!store) return 0;
    switch (rowIndex) {
    case newsRow: return store->unreadNews;
    case transfersRow: return store->pendingCount;
    case friendliesRow: return store->pendingFriendlyCount;
    default: return 0;
    }
}

const std::string& gfkMeny::footerWeekText()
{
    const ::gameInfo* info = store ? store->gameInfo.get() : nullptr;
    const int week = info ? info->getWeek() : 0, season = info ? info->getSeason() : 0;
    // weekShown and seasonShown start at -1, so the first call builds the text; later frames
    // rebuild it only when the week or season changes.
    if (week != weekShown || season != seasonShown) {
        weekShown = week;
        seasonShown = season;
        weekLine = joinTextAndNumber("Week", week, true, false, false) + seasonSuffixText(season);
    }
    return weekLine;
}

void gfkMeny::drawTexts()
{
    const int H = windowHeight, listTop = H - listTopDrop, x = footerX - offset;
    drawText(versionLine.c_str(), x, listTop - footerVersion, footerFont);
    drawText(footerWeekText().c_str(), x, listTop - footerWeek, footerFont);
    drawText("Next Deadline:", x, listTop - footerDeadlineLabel, footerFont);
    // The deadline line is left out without a store; its label is still drawn.
    if (store) drawText(store->deadlineText.c_str(), x, listTop - footerDeadline, footerFont);

    for (const badgeLayout& b : badges) {
        const int count = badgeCount(b.row);
        if (count > 0)
            drawNumberCentered(count, badgeSize, H - rows[b.row].yOffset - badgeTextDrop, labelFont, b.windowX - offset);
    }
    for (const row& r : rows)
        if (!r.label.empty()) drawText(r.label.c_str(), labelX - offset, listTop - r.yOffset, labelFont);
}

// ---- Hover and presses ---------------------------------------------------------------------

bool gfkMeny::rowHolds(const row& r, int windowX, int py) const
{
    const int rowY = windowHeight - listTopDrop - r.yOffset;
    // A row takes y from 3 below to 10 above its baseline, 14 pixels. Rows are 15 apart, so a
    // point falls in at most one. Example: with baseline 496, py 493 to 506 hit.
    return left + 1 < windowX && windowX < left + width - 1 && rowY - 4 < py && py < rowY + 11;
}

void gfkMeny::hoverPass1(int px, int py)
{
    if (windowHeight <= 0) return;
    const int H = windowHeight;
    refreshIcons();
    backIcon.hitTest(H, px, py);
    forwardIcon.hitTest(H, px, py);
    updateIcon.hitTest(H, px, py);
    submitIcon.hitTest(H, px, py);
    drawHoverHighlight(px, py, left + 1 - offset, H - bandTopInset, width - 1, bandHeight);
    // Rows are tested in window x, but the highlight is drawn in the shifted origin, hence the
    // offset on both sides.
    const int windowX = px + offset;
    for (const row& r : rows) {
        if (!rowHolds(r, windowX, py)) continue;
        const int rowY = H - listTopDrop - r.yOffset;
        drawQuad(float(left + 1 - offset), float(rowY - 4), float(width - 2), 14.0f, true);
    }
}

int gfkMeny::mouseDown(int px, int py)
{
    // Nothing is placed before the first frame.
    if (windowHeight <= 0) return pc::noChange;
    const int H = windowHeight;
    refreshIcons();
    // Icons are tested before the band and the rows, so an icon wins where they overlap.
    if (backIcon.hitTest(H, px, py)) return pc::back;
    if (forwardIcon.hitTest(H, px, py)) return pc::forward;
    if (submitIcon.hitTest(H, px, py)) return pc::submit;
    if (updateIcon.hitTest(H, px, py)) return pc::update;
    // The header band outside the icons opens the home page.
    if (isPointInRect(px + offset, py, left + 1, H - bandTopInset, width - 1, bandHeight)) return pc::home;
    return menuHitTest(px + offset, py);
}

int gfkMeny::menuHitTest(int windowX, int py)
{
    // A point on no row answers pc::noChange; the first matching row wins.
    int code = pc::noChange;
    for (const row& r : rows)
        if (rowHolds(r, windowX, py)) {
            code = r.code;
            break;
        }
    // Without an own club, codes pass through unchanged.
    if (!store || !store->ownClub) return code;
    const lag& own = *store->ownClub;
    if (code >= clubRowsFirst && code <= clubRowsLast) {
        // With no club shown, -1 never matches an id, so the own club is shown and the reload code
        // answered.
        const int shown = store->shownClub ? store->shownClub->getId() : -1;
        if (shown == own.getId()) return code;
        store->showClub(own.getId());
        return code + pc::reloadOffset;
    }
    if (code >= leagueRowsFirst && code <= leagueRowsLast) {
        const int current = store->currentCompetition ? store->currentCompetition->getId() : -1;
        // The two fallbacks differ, so with no current competition or no own league the own league
        // is always reselected.
        const int ownLeague = store->ownLeague ? store->ownLeague->getId() : -99;
        if (current == ownLeague) return code;
        // Selects by the own club's league id and division, not by the own league object.
        store->showLeague(own.getLeagueId(), own.getLeagueDivision());
        return code + leagueReloadOffset;
    }
    return code;
}
