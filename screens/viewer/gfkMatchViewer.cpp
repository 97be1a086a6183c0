// Sections: layout tables; opening the match; the colour table; building; the clock; drawing the
// frame; presses; the line-up rows.
#include "screens/viewer/gfkMatchViewer.h"

#include <GL/gl.h>

#include <vector>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;
using gv = gfkMatchViewer;

// ---- Layout tables -------------------------------------------------------------------------

const tabRow viewerTabs[] = {
    {"Overview", pc::viewerOverview},       {"Player Stats Home", pc::viewerHomeStats},
    {"Player Stats Away", pc::viewerAwayStats}, {"Match Report", pc::viewerReport},
    {"Live Scores", pc::viewerScores},      {"Formations", pc::viewerFormations},
};
static_assert(sizeof viewerTabs / sizeof viewerTabs[0] == 6, "six tabs");

// No header bar and no area title: the club banners stand in their place.
const tabbedLayout viewerLayout = {0, 0, false, gv::blocksLeft, 131, 0, 0, 0, viewerTabs, 6};

// The main button is one of two: "Start Match" before the kick-off, "Continue" at the end.
enum item { exitIcon = 1, playIcon, pauseIcon, endIcon, speedIcon, startButton, continueButton, speedList, noReplayButton };

// Icons: y their bottom edge, 32-pixel cells; the hover and disabled cells follow in iconCells.
// clang-format off
const formRow exitRow[] = {
    {exitIcon,  formKind::icon, 778, 685, 32, 32, 13, "Exit",      pc::logIn,    7},
};
const formRow controlRows[] = {
    {playIcon,  formKind::icon, 682, 685, 32, 32, 11, "Play",      pc::noChange, 10},
    {pauseIcon, formKind::icon, 714, 685, 32, 32, 11, "Pause",     pc::noChange, 12},
    {endIcon,   formKind::icon, 746, 685, 32, 32, 13, "Go to end", pc::noChange, 13},
    {speedIcon, formKind::icon, 810, 685, 32, 32, 13, "Speed",     pc::noChange, 11},
    {startButton, formKind::roundButton, 278, 663 + gv::headerTop, 190, 34, 1, "Start Match", pc::noChange, 0},
    {continueButton, formKind::roundButton, 278, 663 + gv::headerTop, 190, 34, 1, "Continue", pc::noChange, 0},
};
// The speed list opens 50 left of and 150 above the speed icon; it has no header of its own.
constexpr int speedListX = 760, speedListY = 535, speedListWidth = 78, speedItemHeight = 20;
// Without a replay the manager can still go on: the button leaves the viewer.
const formRow noReplayRows[] = {
    {noReplayButton, formKind::roundButton, 278, 663 + gv::headerTop, 190, 34, 1, "Continue", pc::logIn, 0},
};
// clang-format on

struct iconCells {
    int id, hover, disabled;
};
const iconCells iconCellTable[] = {
    {exitIcon, 10, -1}, {playIcon, 11, 14}, {pauseIcon, 13, 15}, {endIcon, 14, -1}, {speedIcon, 15, -1},
};

struct speedChoice {
    const char* text;
    int speed;
};
const speedChoice speedChoices[] = {{"Very fast", 5}, {"Fast", 4}, {"Normal", 3}, {"Slow", 2}, {"Very Slow", 1}};

// The header: banners, the centre box with phase and minute, the goal boxes and the goals.
constexpr int homeBannerX = gv::blocksLeft, awayBannerX = gv::blocksLeft + gv::bannerWidth + 70;
constexpr int bannerTop = gv::headerTop + 22, bannerNameDrop = 37;
constexpr int centreBoxX = gv::blocksLeft + gv::bannerWidth + 3, centreBoxTop = 42, boxCell = 64;
constexpr int homeGoalBoxX = 267, awayGoalBoxX = 769, goalBoxTop = 43;
constexpr int phaseY = 62, phaseFont = 8, minuteX = 341, minuteY = 92, minuteFont = 4;
constexpr int homeGoalsX = 272, awayGoalsX = 774, goalsWidth = 56, goalsY = 81, goalsFont = 4;
// A banner's name (font 4, 12 in from the banner's left end) stops this gap short of its goal box;
// both banners lie as far left of theirs.
constexpr int bannerNameInset = 12, bannerNameFont = 4, bannerNameGap = 6;
constexpr int bannerNameRoom = homeGoalBoxX - bannerNameGap - (homeBannerX + bannerNameInset);
static_assert(awayGoalBoxX - awayBannerX == homeGoalBoxX - homeBannerX, "both banners have the same room");
// A ticker row's club and scorer names each take at most this much of the ticker's 800 pixels,
// which leaves room for the competition, the scores and the minute.
constexpr int tickerNameRoom = 200, tickerFont = 3;
constexpr int competitionRibbonY = 19, competitionRibbonLength = 211;
constexpr int commentaryRibbonY = gv::headerTop + 638, commentaryRibbonLength = 124;
constexpr int noReplayTextY = 360;
const char* const phaseNames[] = {"", "1st Half", "2nd Half", "Extra Time", "Extra Time", "Penalties", "Final"};

// The line-up rows' icons (sheet 1, 16 pixels) and their steps.
constexpr int iconSheet = 1, iconSize = 16;
constexpr int injuredCell = 15, sentOffCell = 52, bookedCell = 53, wentOffCell = 54, cameOnCell = 55, goalCell = 63;
constexpr int commentaryOtherCell = 62;

void setRgb(float r, float g, float b) { glColor4f(r, g, b, 1.0f); }

// The number of the fixture in the week's walk and its count within its competition.
struct competitionTally {
    int32_t competition;
    int32_t count;
};

int32_t countUnder(std::vector<competitionTally>& tally, int32_t competition)
{
    for (competitionTally& t : tally)
        if (t.competition == competition) return ++t.count;
    tally.push_back({competition, 1});
    return 1;
}

}  // namespace

gfkMatchViewer::gfkMatchViewer(int selectedTab) : tabbedPage(viewerLayout, selectedTab) {}

matchReport* gfkMatchViewer::replay() const { return store ? store->matchReplay : nullptr; }

// ---- Opening the match ---------------------------------------------------------------------

// The walk numbers last week's fixtures from 1 in the fixture list's order and counts each under
// its competition. The fixture of the store's index is opened; when its replay cannot be opened,
// the next fixture is tried, so a damaged or missing stream never keeps the manager from the rest.
void gfkMatchViewer::openMatch()
{
    minne& s = *store;
    if (!s.ownFixtures || !s.gameInfo) return;
    const int32_t week = s.getCurrentDay() - 1;
    std::vector<competitionTally> tally;
    int32_t number = 0;
    for (fixtures* f = s.ownFixtures->findInWeek(week, true); f; f = s.ownFixtures->findInWeek(week, false)) {
        ++number;
        const int32_t occurrence = countUnder(tally, f->getCompetitionId());
        if (s.matchReplay || number < s.viewerMatchIndex) continue;
        if (!openFixture(*f, number, occurrence)) s.viewerMatchIndex = number + 1;
    }
    if (s.matchReplay) s.matchReplay->weekMatchCount = number;
}

bool gfkMatchViewer::openFixture(fixtures& fixture, int32_t numberInWeek, int32_t occurrence)
{
    minne& s = *store;
    // Page 700 shows the facts of the match the viewer shows.
    s.showMatchFacts(fixture.getMatchNumber(), fixture.isFriendly(), false);
    const std::string path = s.gameInfo->getFolder() + "MM" + std::to_string(numberInWeek) + ".TQV";
    auto* r = new matchReport;
    s.matchReplay = r;
    r->tournaments = s.competitions;
    r->fixture = &fixture;
    r->competitionOccurrence = occurrence;
    if (!r->openFile(path, true)) {
        s.closeMatchReport();
        return false;
    }
    r->isTwoLegged = fixture.hasAggregate() ? 1 : 0;
    if (r->isTwoLegged) {
        r->homeOtherLegGoals = fixture.getHomeAggregate() - fixture.getHomeGoals();
        r->awayOtherLegGoals = fixture.getAwayAggregate() - fixture.getAwayGoals();
    }
    if (fixture.getCompetitionId() == friendliesCompetition) {
        r->isFriendly = 1;
        r->setCompetitionName("Friendly");
    } else {
        r->tournament = findTournamentById(s.competitions, fixture.getCompetitionId());
        r->setCompetitionName(r->tournament ? r->tournament->getName() : fixture.getRoundLabel());
    }
    r->loadOtherMatches(*s.gameInfo, s.clubs);
    if (!r->readToHeader()) {
        s.closeMatchReport();
        return false;
    }
    r->setClubs(s.clubs, r->getHomeClubId(), r->getAwayClubId());
    r->loadPlayers(s.gameInfo->getPlayerFilePath());
    fillColourTable(*r);
    r->readOpeningEvents();
    return true;
}

// ---- The colour table ----------------------------------------------------------------------

void gfkMatchViewer::fillColourTable(matchReport& r)
{
    int index[2];
    int kit[2][3];
    for (int side = 0; side < 2; ++side) {
        const lag* club = r.getClub(side);
        index[side] = club ? club->getColourIndex() : neutralColourIndex;
        for (int c = 0; c < 3; ++c) kit[side][c] = club ? club->getKitColour(c) : 255;
    }
    fillColourTable(r, index, kit);
}

void gfkMatchViewer::fillColourTable(matchReport& r, const int colourIndex[2], const int kitColour[2][3])
{
    auto set = [&r](int column, int rgb, int red, int green, int blue) {
        r.kitColours[3 * rgb][column] = red;
        r.kitColours[3 * rgb + 1][column] = green;
        r.kitColours[3 * rgb + 2][column] = blue;
    };
    for (int side = 0; side < 2; ++side) {
        int index = colourIndex[side];
        int second[3] = {kitColour[side][0], kitColour[side][1], kitColour[side][2]};
        if (side == 1 && index == colourIndex[0]) {
            // Two clubs in one colour: the away side changes to dark grey on white, else white on black.
            const bool sharedWhite = index == 5;
            index = sharedWhite ? 14 : 5;
            for (int& c : second) c = sharedWhite ? 255 : 0;
        }
        r.colourIndex[side] = index;
        set(side, 0, getClubColour(index, 1), getClubColour(index, 2), getClubColour(index, 3));
        // The secondary colour writes the club's name on its banner and the positions on its
        // discs: where it would not read on the club colour, white or black.
        const rgbColour written = readableTextColour({second[0], second[1], second[2]}, drawnClubColour(index));
        set(side, 1, written.r, written.g, written.b);
    }
    set(keeperColumn, 0, getNeutralColour(1), getNeutralColour(2), getNeutralColour(3));
    set(keeperColumn, 1, 255, 255, 255);
    // The bench's light grey labels would not read on its grey discs either.
    const rgbColour benchLabel = readableTextColour({230, 230, 230}, {180, 180, 180});
    set(substituteColumn, 0, 180, 180, 180);
    set(substituteColumn, 1, benchLabel.r, benchLabel.g, benchLabel.b);
}

int gfkMatchViewer::ribbonColour(const matchReport& r, int side)
{
    return side == 0 || side == 1 ? r.colourIndex[side] : neutralColourIndex;
}

int gfkMatchViewer::tableColour(const matchReport& r, int column, int rgb, int component)
{
    return r.kitColours[3 * rgb + component][column];
}

// ---- Building ------------------------------------------------------------------------------

void gfkMatchViewer::activate()
{
    if (!store) return;
    store->viewerReturnPage = store->pageCode;
    if (!store->matchReplay) openMatch();
    if (matchReport* r = replay())
        r->fitTickerName = [](const std::string& name) { return fitToWidth(name, tickerFont, tickerNameRoom); };
    buildForm(exitRow);
    if (!replay()) {
        buildForm(noReplayRows);
        configureIcons();
        return;
    }
    buildControls();
}

void gfkMatchViewer::configureIcons()
{
    for (const iconCells& cells : iconCellTable) {
        if (!hasItem(cells.id)) continue;
        formItem& icon = item(cells.id);
        iconOf(icon)->setSprite(icon.row.font, icon.row.width, icon.row.option, cells.hover, cells.disabled, 1, 1);
    }
}

void gfkMatchViewer::buildControls()
{
    matchReport& r = *replay();
    // The Overview and Live Scores pages set their flag again after this.
    r.liveScoresShown = 0;
    r.overviewShown = 0;
    buildForm(controlRows);
    configureIcons();
    setPlaying(!r.paused);
    auto* list = new comboBox(speedListX, speedListY, nullptr, speedListWidth, speedItemHeight);
    list->hideHeader();
    for (const speedChoice& c : speedChoices) list->addItem(c.text, c.speed);
    list->setColours(20, 20, 20, 255, 255, 255);
    addItem(makeEditorItem(speedList, list));
    show(speedList, false);
    show(continueButton, false);
    if (r.getPhase() == matchReport::ended) {
        setMainButton(true, "Continue");
    } else {
        show(startButton, r.mainButtonShown != 0);
        updateControls();
    }
    buildTabs();
}

void gfkMatchViewer::setMainButton(bool shown, const char* caption)
{
    matchReport* r = replay();
    if (!r || !hasItem(startButton)) return;
    if (caption) continueShown = std::string(caption) == "Continue";
    show(startButton, shown && !continueShown);
    show(continueButton, shown && continueShown);
    r->mainButtonShown = shown ? 1 : 0;
    updateControls();
}

void gfkMatchViewer::updateControls()
{
    const matchReport* r = replay();
    if (!r) return;
    for (int id : {playIcon, pauseIcon, endIcon, exitIcon, speedIcon}) show(id, r->mainButtonShown == 0);
    if (r->mainButtonShown) show(speedList, false);
}

void gfkMatchViewer::setPlaying(bool playing)
{
    if (matchReport* r = replay()) r->paused = playing ? 0 : 1;
    if (hasItem(playIcon)) iconOf(item(playIcon))->clickable = !playing;
    if (hasItem(pauseIcon)) iconOf(item(pauseIcon))->clickable = playing;
}

grid& gfkMatchViewer::addGrid(const formRow& row, const gridColumn* columns, int count, int rows, int fixedHeight)
{
    buildForm(&row, 1);
    grid& g = table(row.id);
    g.setVisibleRows(9);
    gridHeader* header = g.createHeader(count);
    for (int c = 0; c < count; ++c)
        header->addColumn(columns[c].title, columns[c].width, 0, false, false, columns[c].textOffset, -1);
    g.setRowCount(rows, fixedHeight);
    show(row.id, replay() != nullptr);
    return g;
}

int gfkMatchViewer::setGeometry(int newHeight, int newWidth, int newLeft)
{
    const int content = tabbedPage::setGeometry(newHeight, newWidth, newLeft);
    if (hasItem(tabStripId)) tabs(tabStripId).setWidth(blocksWidth);
    return content;
}

// ---- The clock -----------------------------------------------------------------------------

void gfkMatchViewer::preDraw()
{
    matchReport* r = replay();
    if (!r) return;
    beforeTick();
    clock.tick(*r, goToEnd);
    if (r->getPhase() == matchReport::ended && !r->mainButtonShown) setMainButton(true, "Continue");
    afterTick();
}

// ---- Drawing the frame ---------------------------------------------------------------------

void gfkMatchViewer::drawArea(int pass)
{
    if (!replay()) {
        drawWithoutReplay(pass);
        return;
    }
    drawScoreHeader(pass);
    drawCommentaryRibbon(pass);
    drawViewerPage(pass);
}

void gfkMatchViewer::drawWithoutReplay(int pass) const
{
    if (pass == drawPass::text)
        drawTextCentered("No replay of last week's matches is available", blocksWidth, height - noReplayTextY, 3,
                         blocksLeft);
}

void gfkMatchViewer::drawScoreHeader(int pass) const
{
    matchReport& r = *replay();
    for (int side = 0; side < 2; ++side) {
        const lag* club = r.getClub(side);
        if (club != bannerClub[side]) {
            bannerClub[side] = club;
            bannerName[side] = club ? fitToWidth(club->getName(), bannerNameFont, bannerNameRoom) : std::string();
        }
        drawClubBanner(pass, side ? awayBannerX : homeBannerX, bannerWidth, height - bannerTop, r.colourIndex[side],
                       bannerName[side].c_str(), bannerNameDrop, tableColour(r, side, 1, 0),
                       tableColour(r, side, 1, 1), tableColour(r, side, 1, 2), false);
    }
    // The ribbon keeps the white the banners leave set; its text is black.
    drawLabelBar(pass, blocksLeft, competitionRibbonLength, height - competitionRibbonY, -1,
                 r.getCompetitionName().c_str(), false, -1);
    if (pass == drawPass::sprites) {
        drawSprite(15, 3, float(centreBoxX), float(height - centreBoxTop), float(boxCell));
        drawSprite(16, 0, float(homeGoalBoxX), float(height - goalBoxTop), float(boxCell));
        drawSprite(16, 0, float(awayGoalBoxX), float(height - goalBoxTop), float(boxCell));
    }
    if (pass == drawPass::text) {
        const int phase = r.getPhase();
        if (phase >= 1 && phase <= 6) drawTextCentered(phaseNames[phase], boxCell, height - phaseY, phaseFont, centreBoxX);
        drawNumberCentered(r.getClockMinute(), boxCell, height - minuteY, minuteFont, minuteX);
    }
    if (pass == drawPass::colourText) {
        setRgb(0, 0, 0);
        drawNumberCentered(r.getGoals(0, false), goalsWidth, height - goalsY, goalsFont, homeGoalsX);
        drawNumberCentered(r.getGoals(1, false), goalsWidth, height - goalsY, goalsFont, awayGoalsX);
    }
}

// The line being shown, in the colour of the side its group names; a group of neither side (a
// referee's line) takes the neutral colour. While "GOAL" is shown bar and text swap colours.
void gfkMatchViewer::drawCommentaryRibbon(int pass) const
{
    matchReport& r = *replay();
    const matchReportTxt* line = r.getCurrentLine();
    const matchReportTxt* group = r.getCurrentGroup();
    if (!line || !line->getText() || !group) return;
    const int colour = ribbonColour(r, group->side);
    const bool inverted = r.getGoalFlash(pass == drawPass::baseSprites);
    drawLabelBar(pass, blocksLeft, commentaryRibbonLength, height - commentaryRibbonY, colour, line->getText(), inverted,
                 -1);
}

// ---- Presses -------------------------------------------------------------------------------

// A press anywhere but on the speed icon closes the speed list (the list closes itself).
int gfkMatchViewer::pressedElsewhere(int, int)
{
    if (hasItem(speedList)) show(speedList, false);
    return pc::noChange;
}

int gfkMatchViewer::pressedInArea(int id, int value)
{
    matchReport* r = replay();
    if (id != speedIcon && hasItem(speedList)) show(speedList, false);
    switch (id) {
    case exitIcon: return pc::logIn;
    case noReplayButton: return pc::logIn;
    case continueButton:
    case startButton:
        if (!r) return pc::noChange;
        if (r->getPhase() == matchReport::ended) return mainButtonPressed();
        // "Start Match" is the first press on play.
        setMainButton(false, nullptr);
        setPlaying(true);
        return pc::noChange;
    case playIcon: setPlaying(true); return pc::noChange;
    case pauseIcon: setPlaying(false); return pc::noChange;
    case endIcon: goToEnd = true; return pc::noChange;
    case speedIcon: toggleSpeedList(); return pc::noChange;
    case speedList:
        if (value == 1 && r) r->speed = static_cast<comboBox*>(editorOf(item(speedList)))->getSelectedValue();
        return pc::noChange;
    default: return tabbedPage::pressedInArea(id, value);
    }
}

// "Continue" at the end: the next match of the week, or out of the viewer after the last.
int gfkMatchViewer::mainButtonPressed()
{
    const matchReport* r = replay();
    ++store->viewerMatchIndex;
    return store->viewerMatchIndex <= r->weekMatchCount ? pc::viewerOverviewAfterReplay : pc::logIn;
}

// A second press on the speed icon closes the list without a change.
void gfkMatchViewer::toggleSpeedList()
{
    formItem& list = item(speedList);
    if (list.shown) {
        list.shown = false;
        return;
    }
    list.shown = true;
    static_cast<comboBox*>(editorOf(list))->openList();
}

// ---- The line-up rows ----------------------------------------------------------------------

void gfkMatchViewer::drawCommentaryIcon(const matchReportTxt* item, int x, int y)
{
    if (!item) return;
    int cell = -1;
    if (item->kind == 1) cell = bookedCell;
    if (item->kind == 2 || item->kind == 3) cell = sentOffCell;
    if (item->kind == 4) cell = commentaryOtherCell;
    if (cell >= 0) drawSprite(iconSheet, cell, float(x), float(y), float(iconSize));
}

namespace {

// Statistics columns of the player statistics grids: the column and its value.
enum statValue { allShots, onTarget, offTarget, blocked, goals, passes, passesOk, passesFailed, assists, passPercent,
                 tackles, tacklesWon, tacklesLost, fouls, tacklePercent, interceptions, distance, condition };
struct statColumn {
    int column;
    statValue value;
};
const statColumn statColumns[] = {
    {2, allShots}, {3, onTarget}, {4, offTarget}, {5, blocked}, {6, goals},
    {8, passes}, {9, passesOk}, {10, passesFailed}, {11, assists}, {12, passPercent},
    {14, tackles}, {15, tacklesWon}, {16, tacklesLost}, {17, fouls}, {18, tacklePercent},
    {20, interceptions}, {21, distance}, {22, condition},
};
constexpr int statFont = 3, statInset = 12, conditionInset = 5, ratingColumnPlain = 2, ratingColumnStats = 23;

int statOf(const matchPlayer& p, statValue v)
{
    switch (v) {
    case allShots: return p.getShots(4);
    case onTarget: return p.getShots(1);
    case offTarget: return p.getShots(2);
    case blocked: return p.getShots(3);
    case goals: return p.getGoals();
    case passes: return p.getPasses();
    case passesOk: return p.getPassesBy(true);
    case passesFailed: return p.getPassesBy(false);
    case assists: return p.getAssists();
    case passPercent: return p.getPassPercent();
    case tackles: return p.getTackles();
    case tacklesWon: return p.getTacklesBy(true);
    case tacklesLost: return p.getTacklesBy(false);
    case fouls: return p.getFouls();
    case tacklePercent: return p.getTacklePercent();
    case interceptions: return p.getInterceptions();
    case distance: return p.getDistanceMetres();
    case condition: return p.getCondition();
    }
    return 0;
}

bool outOfPlay(const matchPlayer& p) { return p.wentOff() || p.isSentOff() || p.isInjured(); }

}  // namespace

void gfkMatchViewer::drawLineupRows(int pass, bool withStatistics, const grid& lineup, int side,
                                    const grid& bench) const
{
    const matchReport* r = replay();
    const bool texts = pass == drawPass::colourText, sprites = pass == drawPass::sprites;
    const bool minutes = pass == drawPass::text;
    if (!r || !(texts || sprites || minutes || pass == drawPass::baseSprites || pass == drawPass::colourText)) return;
    for (int g = 0; g < 2; ++g) {
        const grid& table = g == 0 ? lineup : bench;
        const gridHeader* header = table.getHeader();
        if (!header) continue;
        const int rows = g == 0 ? 11 : 5;
        const int discX = header->getColumnX(0, false, -1);
        const int nameX = header->getColumnX(1, false, -1);
        for (int j = 0; j < rows; ++j) {
            const int slot = 20 * side + j + (g == 0 ? 1 : 12);
            const matchPlayer* p = r->getPlayer(slot);
            // A bench place the club could not fill comes with player id 0: an empty row.
            if (!p || p->getPlayerId() == 0) continue;
            const spiller* record = r->getPlayerRecord(slot);
            const int y = height - table.getRowOffset(j);
            if (texts) {
                if (outOfPlay(*p))
                    setRgb(0.5f, 0.5f, 0.5f);
                else
                    setRgb(1, 1, 1);
                if (record) drawText(record->getFullName().c_str(), nameX, y, 3);
                if (withStatistics) {
                    for (const statColumn& c : statColumns) {
                        const int inset = c.value == condition ? conditionInset : statInset;
                        const int x = header->getColumnX(c.column, false, inset);
                        const int v = statOf(*p, c.value);
                        if (c.value == distance) {
                            drawDecimal(v, x, y, statFont, true, true, 0);
                        } else {
                            drawNumberRight(v, x, y, statFont, true);
                            if (c.value == passPercent || c.value == tacklePercent) drawText("%", x, y, statFont);
                        }
                    }
                }
                const int ratingX = header->getColumnX(withStatistics ? ratingColumnStats : ratingColumnPlain, false,
                                                       statInset);
                if (g == 0 || p->wentOff())
                    drawNumberRight(p->getRating(), ratingX, y, statFont, false);
                else
                    drawTextRight("-", ratingX, y, statFont);
            }
            // The disc, or the icon of a player who can no longer play.
            if (sprites && p->isInjured()) {
                drawSprite(iconSheet, injuredCell, float(discX + 8), float(y + 11), float(iconSize));
            } else if (sprites && p->isSentOff()) {
                drawSprite(iconSheet, sentOffCell, float(discX + 8), float(y + 11), float(iconSize));
            } else if (!p->isInjured() && !p->isSentOff()) {
                const int column = g == 1 ? substituteColumn : p->getSlot() == 1 ? keeperColumn : side;
                drawPlayerDisc(pass, float(discX + 5), float(y + 12), tableColour(*r, column, 0, 0),
                               tableColour(*r, column, 0, 1), tableColour(*r, column, 0, 2),
                               tableColour(*r, column, 1, 0), tableColour(*r, column, 1, 1),
                               tableColour(*r, column, 1, 2), positionAbbreviation(p->getPositionCode(true), -1),
                               false);
            }
            if (!sprites && !minutes) continue;
            // The events after the name.
            int cursor = nameX + 5 + (record ? int(measureText(record->getFullName().c_str(), 3)) : 0);
            const float iconY = float(y + 11);
            if (p->cameOn()) {
                if (sprites) drawSprite(iconSheet, cameOnCell, float(cursor), iconY, float(iconSize));
                if (minutes) drawNumber(p->getOnMinute(), cursor + 16, y - 1, 8, false);
                cursor += 28;
            }
            if (p->isBooked()) {
                if (sprites) drawSprite(iconSheet, bookedCell, float(cursor), iconY, float(iconSize));
                cursor += 15;
            }
            for (int n = 0; n < p->getGoals(); ++n, cursor += 14)
                if (sprites) drawSprite(iconSheet, goalCell, float(cursor), iconY, float(iconSize));
            if (p->wentOff()) {
                if (sprites) drawSprite(iconSheet, wentOffCell, float(cursor), iconY, float(iconSize));
                if (minutes) drawNumber(p->getOffMinute(), cursor + 16, y - 1, 8, false);
            }
        }
    }
}
