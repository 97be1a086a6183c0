// Sections: layout tables; loading; drawing; presses and hover.
#include "screens/club/gfkLigaMainPage.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/kampOppsett.h"
#include "model/lag.h"
#include "model/nationTable.h"
#include "model/turnering.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

// x, top below the window top, width, height, row lines; a league's and a cup's.
struct panelRow {
    const char* title;
    int x, top, width, height, lines;
};
// clang-format off
const panelRow leaguePanels[gfkLigaMainPage::panelCount] = {
    {"LEAGUE INFO",            50,  180, 806, 60,  3},
    {"HIGHEST GOAL AVG.",      50,  280, 254, 160, 7},
    {"MOST CLEAN SHEETS",      326, 280, 254, 160, 7},
    {"FORM TABLE",             601, 280, 254, 160, 7},
    {"LEADING SCORERS",        50,  480, 392, 200, 9},
    {"HIGHEST AVERAGE RATING", 464, 480, 392, 200, 9},
};
// The cup table zeroes the form table entry because shows() hides that panel for cups; the info
// panel is a single 20-pixel row with no row lines.
const panelRow cupPanels[gfkLigaMainPage::panelCount] = {
    {"LEAGUE INFO",            50,  180, 806, 20,  0},
    {"HIGHEST GOAL AVG.",      50,  240, 392, 180, 8},
    {"MOST CLEAN SHEETS",      464, 240, 392, 180, 8},
    {"FORM TABLE",             0,   0,   0,   0,   0},
    {"LEADING SCORERS",        50,  460, 392, 220, 10},
    {"HIGHEST AVERAGE RATING", 464, 460, 392, 220, 10},
};
// clang-format on

constexpr int rowHeight = 20, rowBaseline = 15, textFont = 3, titleIndent = 10;
// Each count is one less than the rows the panel holds, leaving the last row for the complete-list
// link: a league club panel is 160 high, 8 rows of 20, 7 entries plus the link.
constexpr int leagueClubRows = 7, leaguePlayerRows = 9, cupClubRows = 8, cupPlayerRows = 10;
// Row boxes: the club name's (from the panel's x, its width short of the panel's by 50), a
// player's name and his club.
constexpr int nameInset = 5, clubNameShortfall = 50;
constexpr int playerNameX = 5, playerNameWidth = 135, playerClubX = 140, playerClubWidth = 170;
// linkTextShift moves the complete-list text left of the panel centre so it sits roughly centred.
constexpr int playerClubTextX = 145, valueInset = 10, linkTextShift = 73;
const char* const completeListText = "(Click here for complete list)";
// Shown in place of a player's club when the club is not listed; such a row still shows the
// player.
const char* const noClubText = "No Club";
// The info panel's columns: labels at 60, 330 and 600; the first column's values end at 250, the
// second's start at 470, the third's end at 770; two dividing lines.
constexpr int firstLabelX = 60, secondLabelX = 330, thirdLabelX = 600;
constexpr int firstValueX = 250, secondValueX = 470, thirdValueX = 770;
// The two vertical dividers of the info panel, between its first and second and its second and
// third columns.
constexpr int dividerA = 320, dividerB = 590;
// The champions' name lights from 5 left of it up to 5 short of the third column.
constexpr int championBoxX = secondValueX - 5, championBoxEnd = thirdLabelX - 5;
// Rooms of the texts with a neighbour on their right, in pixels: a second-column value stops this
// gap short of the third column's labels; in the lists a player's name stops it short of his
// club, and a club's name short of the row's value.
constexpr int neighbourGap = 8;
// 600 - 8 - 470 = 122 pixels, the room for the champions' name and the other second-column values.
constexpr int secondValueRoom = thirdLabelX - neighbourGap - secondValueX;
// 145 - 8 - 10 = 127 pixels for a player's name, measured from its text x at titleIndent.
constexpr int playerNameRoom = playerClubTextX - neighbourGap - titleIndent;

// What each list panel shows: its statistics list, its complete list, whether its entries are
// players and whether the value is held in thousandths.
struct listShape {
    int list;
    int32_t completeList;
    bool players;
    bool thousandths;
};
// Indexed by the panel enum; the info panel has list -1 and no complete list, and the five
// complete lists are consecutive page codes.
const listShape listShapes[gfkLigaMainPage::panelCount] = {
    {-1, 0, false, false},
    {turnering::highestGoalAverage, pc::leagueStatListFirst, false, true},
    {turnering::mostCleanSheets, pc::leagueStatListFirst + 1, false, false},
    {turnering::formTable, pc::leagueStatListFirst + 2, false, false},
    {turnering::leadingScorers, pc::leagueStatListFirst + 3, true, false},
    {turnering::highestAverageRating, pc::leagueStatListFirst + 4, true, true},
};

// "None", or the number in words ("One" .. "Ten", digits above) with " team" or " teams".
std::string placesText(int32_t n)
{
    // Zero or negative places read "None"; otherwise 1 gives "One team" and 3 "Three teams".
    if (n <= 0) return "None";
    return std::string(numberWordOrDigits(n, true)) + (n == 1 ? " team" : " teams");
}

}  // namespace

gfkLigaMainPage::gfkLigaMainPage() : gfkSerie(leaguePageTab) {}

// ---- Loading -------------------------------------------------------------------------------

int gfkLigaMainPage::rowsOf(int p) const
{
    // The info panel holds no list rows; list panels take the player or club count set in
    // activate.
    if (p == infoPanel) return 0;
    return listShapes[p].players ? playerRows : clubRows;
}

void gfkLigaMainPage::activate()
{
    gfkSerie::activate();
    const turnering* shown = competition();
    // Without a competition the page is laid out as a league.
    isCup = shown && shown->isCup();
    clubRows = isCup ? cupClubRows : leagueClubRows;
    playerRows = isCup ? cupPlayerRows : leaguePlayerRows;
    const panelRow* table = isCup ? cupPanels : leaguePanels;
    // The panel boxes are filled even when there is no competition, before the early return below.
    for (int p = 0; p < panelCount; ++p)
        panels[p] = {table[p].title, table[p].x, table[p].top, table[p].width, table[p].height, table[p].lines};
    if (!shown) return;
    // Rounds played come from the schedule for leagues only and need gameInfo's week; otherwise
    // roundsPlayed stays 0.
    if (!isCup && store->gameInfo)
        roundsPlayed = highestScheduledRound(store->schedule, shown->getId(), store->gameInfo->getWeek());
    // Order matters: rows and the champion's name must exist before buildInfoTexts and addLinks
    // read them.
    loadRows();
    championId = shown->getLatestWinner();
    // An unlisted champion leaves championName empty, which shows "-" and adds no link.
    if (const char* name = listedClubName(*store, championId)) championName = fitToWidth(name, textFont, secondValueRoom);
    buildInfoTexts();
    addLinks();
}

void gfkLigaMainPage::loadRows()
{
    // Only reached after activate has checked that a competition exists.
    const turnering& shown = *competition();
    std::vector<int32_t> playerIds;
    for (int p = goalAveragePanel; p < panelCount; ++p) {
        if (!shows(p)) continue;
        const listShape& shape = listShapes[p];
        const int wanted = rowsOf(p);
        // Takes entries from the front of the list until the panel's row count is reached; a
        // shorter list leaves fewer rows and no complete-list link.
        for (const tStats* e = shown.getStatsList(shape.list); e && int(rows[p].size()) < wanted; e = e->next) {
            listRow row;
            row.id = e->getId();
            row.value = shape.thousandths ? formatThousandths(e->getValue(), false) : std::to_string(e->getValue());
            if (shape.players) {
                // Player ids are pushed in panel order, scorers then rating, which is the order
                // the naming loop below walks.
                playerIds.push_back(row.id);
            } else if (const char* name = listedClubName(*store, row.id)) {
                row.named = true;
                row.name = name;
            }
            rows[p].push_back(row);
        }
    }
    // Each club name stops short of its row's value.
    for (int p = goalAveragePanel; p < panelCount; ++p)
        for (listRow& row : rows[p])
            if (!listShapes[p].players) row.name = fitToWidth(row.name, textFont, roomBeforeValue(p, titleIndent, row.value));
    // One pass over the players file names the players of both player panels.
    const std::vector<playerFound> found = readPlayerNames(*store, playerIds, true);
    // next walks found in step with the pushed ids; both player panels are shown for leagues and
    // cups, so every id pushed is consumed here.
    std::size_t next = 0;
    for (int p : {scorersPanel, ratingPanel}) {
        for (listRow& row : rows[p]) {
            const playerFound& f = found[next++];
            if (!f.found) continue;
            row.named = true;
            row.name = fitToWidth(f.name, textFont, playerNameRoom);
            row.clubId = f.clubId;
            const char* club = listedClubName(*store, f.clubId);
            // The club name's room runs from playerClubTextX up to the gap before the value; an
            // unlisted club shows "No Club".
            row.clubName = fitToWidth(club ? club : noClubText, textFont, roomBeforeValue(p, playerClubTextX, row.value));
        }
    }
}

int gfkLigaMainPage::roomBeforeValue(int p, int textX, const std::string& value) const
{
    // The value is right-aligned valueInset from the panel's right: in a 392-wide panel a value
    // measuring 14 starts at 368, leaving 368 - 8 - 145 = 215 pixels for a player's club.
    const int valueLeft = panels[p].width - valueInset - int(measureText(value.c_str(), textFont) + 0.5f);
    return valueLeft - neighbourGap - textX;
}

void gfkLigaMainPage::buildInfoTexts()
{
    const turnering& shown = *competition();
    const int32_t area = shown.getNation();
    // A dash stands in when the champion is unknown or unlisted.
    const std::string champion = championName.empty() ? "-" : championName;
    if (isCup) {
        info = {
            {"Country:", firstLabelX, 195, area == europeanArea ? "European Competition" : nationText(area, 1),
             firstValueX, true},
            {"Current Champions:", secondLabelX, 195, champion, secondValueX, false},
            {"No. of Rounds:", thirdLabelX, 195, std::to_string(cupRoundCount(shown.getCupFormat())), thirdValueX,
             true},
        };
        // Cups stop after three texts: country, champions and the round count from the cup format.
        return;
    }
    // Promotion play-off places add a single place however many there are; relegation play-off
    // places all count: 2 promotion plus 4 play-off places read "Three teams".
    const int32_t promotion = shown.getPromotionPlaces() + (shown.getPromotionPlayOffPlaces() > 0 ? 1 : 0);
    const int32_t relegation = shown.getRelegationPlaces() + shown.getRelegationPlayOffPlaces();
    // Baselines 195, 215 and 235 below the window top are the three rows of the 60-high info panel
    // starting at 180.
    info = {
        {"No. of teams:", firstLabelX, 195, formatNumber(shown.getTeamCount(), true), firstValueX, true},
        {"Level:", firstLabelX, 215, std::to_string(shown.getLevel() + 1), firstValueX, true},
        {"Country:", firstLabelX, 235, nationText(area, 1), firstValueX, true},
        {"Current Champions:", secondLabelX, 195, champion, secondValueX, false},
        {"Promotion:", secondLabelX, 215, placesText(promotion), secondValueX, false},
        {"Relegation:", secondLabelX, 235, placesText(relegation), secondValueX, false},
        {"No. of Rounds:", thirdLabelX, 195, std::to_string(shown.getLeagueRoundCount()), thirdValueX, true},
        {"Rounds played:", thirdLabelX, 215, std::to_string(roundsPlayed), thirdValueX, true},
    };
}

void gfkLigaMainPage::addLinks()
{
    for (int p = goalAveragePanel; p < panelCount; ++p) {
        if (!shows(p)) continue;
        const panelBox& box = panels[p];
        const listShape& shape = listShapes[p];
        const std::vector<listRow>& list = rows[p];
        for (std::size_t r = 0; r < list.size(); ++r) {
            const listRow& row = list[r];
            if (!row.named) continue;
            // Link tops are measured from the window top; hit and hover convert them using height.
            const int top = box.top + rowHeight * int(r);
            if (!shape.players) {
                // A club row's box runs from 5 into the panel and stops 50 short of its width,
                // clear of the value.
                links.add({box.x + nameInset, top, box.width - clubNameShortfall, rowHeight, linkKind::club, row.id});
                continue;
            }
            links.add({box.x + playerNameX, top, playerNameWidth, rowHeight, linkKind::player, row.id});
            // The club box is added only for a listed club, so "No Club" is never a link.
            if (findListedClub(*store, row.clubId))
                links.add({box.x + playerClubX, top, playerClubWidth, rowHeight, linkKind::club, row.clubId});
        }
        const int wanted = rowsOf(p);
        // Only a full panel whose last row is named gets the complete-list link, in the row just
        // below: for league scorers, 9 rows down, at top + 180.
        if (int(list.size()) >= wanted && list[wanted - 1].named)
            links.add({box.x, box.top + rowHeight * wanted, box.width, rowHeight, linkKind::pageCode,
                       shape.completeList});
    }
    if (!championName.empty()) {
        // Text width plus 10, capped at 130 pixels (595 - 465) so the box stops before the third
        // column.
        const int width = std::min(int(measureText(championName.c_str(), textFont)) + 10, championBoxEnd - championBoxX);
        // Placed at the info panel's top, which is the champions' row (baseline 195 = 180 + 15).
        links.add({championBoxX, panels[infoPanel].top, width, rowHeight, linkKind::club, championId});
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkLigaMainPage::drawArea(int pass)
{
    // No competition means no rows were read, so nothing is drawn.
    if (!competition()) return;
    for (int p = 0; p < panelCount; ++p) {
        if (!shows(p)) continue;
        const panelBox& b = panels[p];
        drawPanel(pass, b.x, b.width, height - b.top, b.height, b.lines, b.title, rowHeight, titleIndent, true, rowHeight,
                  true);
    }
    const panelBox& infoBox = panels[infoPanel];
    // Each divider is one pair of vertices, a vertical segment from the info panel's top to its
    // bottom, emitted during the lines pass.
    if (pass == drawPass::lines) {
        for (int x : {dividerA, dividerB}) {
            glVertex2f(float(x), float(height - infoBox.top));
            glVertex2f(float(x), float(height - infoBox.top - infoBox.height));
        }
    }
    if (pass != drawPass::text) return;
    // Texts are drawn only in the text pass, after every panel has been drawn.
    drawInfo();
    for (int p = goalAveragePanel; p < panelCount; ++p)
        if (shows(p)) drawRows(p);
}

void gfkLigaMainPage::drawInfo() const
{
    for (const infoText& t : info) {
        // drop is measured from the window top, so the baseline is height - drop.
        drawText(t.label, t.x, height - t.drop, textFont);
        if (t.rightAligned)
            drawTextRight(t.value.c_str(), t.valueX, height - t.drop, textFont);
        else
            drawText(t.value.c_str(), t.valueX, height - t.drop, textFont);
    }
}

void gfkLigaMainPage::drawRows(int p) const
{
    const panelBox& box = panels[p];
    const bool players = listShapes[p].players;
    const std::vector<listRow>& list = rows[p];
    for (std::size_t r = 0; r < list.size(); ++r) {
        const listRow& row = list[r];
        // An unnamed row draws nothing but keeps its place, leaving a blank line.
        if (!row.named) continue;
        // The baseline sits 15 into the row's 20-pixel band.
        const int y = height - (box.top + rowBaseline + rowHeight * int(r));
        drawText(row.name.c_str(), box.x + titleIndent, y, textFont);
        if (players) drawText(row.clubName.c_str(), box.x + playerClubTextX, y, textFont);
        drawTextRight(row.value.c_str(), box.x + box.width - valueInset, y, textFont);
    }
    const int wanted = rowsOf(p);
    // Same test as addLinks, so the text is drawn only where its link exists.
    if (int(list.size()) >= wanted && list[wanted - 1].named)
        drawText(completeListText, box.x + box.width / 2 - linkTextShift,
                 height - (box.top + rowBaseline + rowHeight * wanted), textFont);
}

// ---- Presses and hover ---------------------------------------------------------------------

int gfkLigaMainPage::pressedInPage(int x, int y)
{
    // A press outside every link returns noChange; otherwise the link decides the page to open.
    const leagueLink* box = links.hit(x, y, height);
    return box ? followLink(*store, box) : pc::noChange;
}

// Hover highlighting is left to the link set, using the same boxes as presses.
void gfkLigaMainPage::hoverInPage(int x, int y) { links.hover(x, y, height); }
