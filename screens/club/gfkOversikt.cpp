// Sections: the panel table; building; drawing; links.
#include "screens/club/gfkOversikt.h"

#include "gfx/charts.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/panels.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/spiller.h"
#include "model/termListe.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

// ---- The panel table -------------------------------------------------------------------------

struct panel {
    // One boxed panel of the page: its title, left edge, top, width and height, and the line count
    // passed to drawPanel; top is a page offset that goes through below() before drawing, as every
    // y on this page does.
    const char* title;
    int x, top, width, height, lines;
};
// Indexes into the panels table, so the order here must match the order of its rows; panelCount
// sizes the table.
enum panelName {
    clubInfo, squadSummary, leaguePosition, teamKit, stadiumInfo, lastMatch, overallRecord, leagueRecord,
    nextMatch, recentForm, mostAppearances, highestRating, leadingScorers, winPercentage, panelCount
};
// clang-format off
const panel panels[panelCount] = {
    {"CLUB INFO",           50, 190, 418,  60, 3},
    {"SQUAD SUMMARY",      488, 190, 200,  80, 3},
    {"LEAGUE POSITION",    707, 190, 150,  40, 0},
    {"TEAM KIT",           707, 270, 150, 160, 0},
    {"STADIUM INFO",        50, 290, 418,  40, 1},
    {"LAST MATCH",         488, 310, 200, 100, 0},
    {"OVERALL RECORD",      50, 370, 418,  40, 1},
    {"LEAGUE RECORD",       50, 450, 418,  80, 1},
    {"NEXT MATCH",         488, 450, 200,  80, 0},
    {"RECENT FORM",        707, 470, 150,  60, 0},
    {"MOST APPEARANCES",    50, 570, 199, 100, 4},
    {"HIGHEST AVG RATING", 269, 570, 199, 100, 4},
    {"LEADING SCORERS",    488, 570, 199, 100, 4},
    {"WIN PERCENTAGE",     707, 570, 150, 100, 0},
};
// clang-format on
constexpr int rowHeight = 20, titleIndent = 10;
// A panel's text rows lie this far below its top.
constexpr int rowDrop[4] = {15, 35, 55, 75};

// Labels of the club and stadium panels start at x 60 and their values at x 115, so infoValueRoom
// works out as 468 - 5 - 115 = 348 pixels.
constexpr int labelX = 60, valueX = 115;
// Rooms of the texts with a neighbour on their right, in pixels: club and stadium values end
// inside their panels, a last-match club name stops this gap short of its goals, the texts of the
// match panels end inside them, a leader's name stops the gap short of its value.
constexpr int infoValueRoom = 468 - 5 - valueX;
// Worked room for a last-match club name: 678 - 6 - 498 = 174 pixels less the goals text, so goals
// measuring 8 pixels leave 166; a next-match name gets 683 - 550 = 133 less its venue mark.
constexpr int matchTextX = 498, goalsRight = 678, goalsGap = 6, matchPanelRight = 688 - 5, nextTextX = 550;
constexpr int leaderNameIndent = 10, leaderValueInset = 5, leaderGap = 6;
// Column lines of the record panels: ten lines between the eleven overall titles (the first, at
// 87, falls between "Pld" at 60 and "W" at 101), and eight lines in the league panel, the first of
// them after the Home/Away/Total name column.
const int overallSeparators[] = {87, 124, 161, 198, 235, 272, 309, 351, 393, 429};
const int leagueSeparators[] = {107, 145, 183, 221, 259, 297, 335, 383};

// The leader lists in panel order: most appearances, highest average rating, leading scorers.
const panelName leaderPanels[3] = {mostAppearances, highestRating, leadingScorers};
// Press spans of the leader rows, from the panel's x.
const int leaderSpan[3][2] = {{54, 224}, {273, 436}, {492, 662}};
// Taken off the panel width for a leader row's hover tint, which starts 4 pixels into the panel;
// for most appearances that is 50 + 4 = 54 to 54 + 199 - 29 = 224, the same span leaderSpan gives
// the press test, and likewise 273 to 436 and 492 to 662.
const int leaderHoverLess[3] = {29, 36, 29};

// Form discs sit 27 pixels apart, so the five places have their x at 717, 744, 771, 798 and 825.
constexpr int formDiscX = 717, formDiscStep = 27, formDiscDrop = 477;
// Rows of these two tables are picked by a result code of 1 to 3; row 0 is never drawn, since
// drawMatches skips any code outside that range.
const int formColours[4][3] = {{0, 0, 0}, {10, 150, 10}, {240, 132, 0}, {225, 20, 20}};
const char* const formLetters[4] = {"", "W", "D", "L"};

// RGB of the two win-percentage pie slices: the won share first, then the rest.
constexpr int winSlice[3] = {40, 125, 40}, lossSlice[3] = {120, 40, 40};
constexpr int nameFont = 6;

// The page offset of a panel's top, before it goes through below().
int top(panelName p) { return panels[p].top; }

}  // namespace

gfkOversikt::gfkOversikt() : gfkLag(teamPage) {}
gfkOversikt::~gfkOversikt() = default;

// ---- Building --------------------------------------------------------------------------------

void gfkOversikt::build()
{
    const lag* c = club();
    // Cleared before the early return below, so the kits and fixture pointers of an earlier club
    // do not outlive a page with no club or no store.
    opponentKit.reset();
    clubKit.reset();
    nextFixture = lastFixture = nullptr;
    if (!c || !store) return;
    // With no game info the fixture searches start from week 0.
    const int32_t week = store->gameInfo ? store->gameInfo->getWeek() : 0;
    // Kept for buildFixtures, which passes it to the fixture name lookups of the next match.
    shownLeague = findLeague(store->competitions.get(), c->getLeagueId(), c->getLeagueDivision());
    if (store->shownFixtures) {
        // Both fixtures are found from the current week: the next from that week on, the last from
        // the weeks before it; without a fixture store both stay null.
        nextFixture = store->shownFixtures->findFirstFromWeek(week);
        lastFixture = store->shownFixtures->findLastBeforeWeek(week);
    }
    clubKit.reset(new gfkDrakt(c->getKit(), false, false));

    // The own club with a stored manager name always shows that name as a link, even when
    // hasManager says otherwise; the press and hover tests both read managerLinked, and the font
    // (3 linked, 8 plain) must match the measure in those tests.
    managerLinked = c->hasManager();
    if (store->ownClub && c->getId() == store->ownClub->getId() && !store->managerName.empty()) {
        managerText = store->managerName;
        managerLinked = true;
    } else {
        managerText = store->gameInfo ? clubManagerDisplayName(c, *store->gameInfo, false) : "-";
    }
    managerFont = managerLinked ? 3 : 8;
    managerText = fitToWidth(managerText, managerFont, infoValueRoom);
    cityText = fitToWidth(c->getCity(), 3, infoValueRoom);
    stadiumText = fitToWidth(c->getStadiumName(), 3, infoValueRoom);

    // A club without a founding year shows nothing there.
    foundedText = c->getFounded() > 0 ? std::to_string(c->getFounded()) : std::string();
    // A capacity of zero or less shows "-".
    capacityText = c->getStadiumCapacity() > 0 ? formatNumber(c->getStadiumCapacity(), true) : "-";
    // Without a shown league name the position is "-" and is not pressable either: pressedOnClub
    // and hoverClub both test the same name.
    positionText = store->shownLeagueName.empty() ? "-" : ordinalText(c->getLeaguePosition());

    const lagstats* s = c->getCurrentStats();
    // Whole percent, truncated: 7 won of 9 played gives 700 / 9 = 77. With none played it is 0, so
    // there is no division by zero.
    winPercent = s && s->getPlayedTotal() ? s->getWonTotal() * 100 / s->getPlayedTotal() : 0;
    winChart.reset(new pieChart);
    winChart->addSlice(winPercent, winSlice[0], winSlice[1], winSlice[2]);
    // At 100% the chart has only the won slice; at 0% the won slice is still added, with a size of
    // 0.
    if (winPercent < 100) winChart->addSlice(100 - winPercent, lossSlice[0], lossSlice[1], lossSlice[2]);
    winText = std::to_string(winPercent) + "%";

    // The whole chain: the stored count is not trusted.
    squadCount = 0;
    // The sums are kept in 64 bits and narrowed only after dividing. Age comes out in thousandths,
    // for drawDecimal: ages 25, 26 and 28 give 79000 / 3 = 26333.
    int64_t ages = 0, ratings = 0, wages = 0;
    for (const spiller* p = store->shownPlayers; p; p = p->next) {
        ++squadCount;
        ages += p->getAge();
        ratings += p->getAverageRating();
        wages += p->getWage();
    }
    averageAge = squadCount ? int32_t(ages * 1000 / squadCount) : 0;
    averageRating = squadCount ? int32_t(ratings / squadCount) : 0;
    averageWage = squadCount ? int32_t(wages / squadCount) : 0;

    // Shown beside "Goals:" under the form discs, for example "8 - 3".
    formGoalsText = std::to_string(store->goalsFor) + " - " + std::to_string(store->goalsAgainst);

    // At most five rows are taken from each list, with the value by list: appearances, average
    // match rating (in thousandths, formatted to match) and goals. A name gets the panel width
    // less 10 + 5 + 6 and the value's own width: 199 - 21 - 14 = 164 for a 14-pixel value.
    const lsSpiller* lists[3] = {store->mostAppearances.get(), store->bestRated.get(), store->topScorers.get()};
    for (int k = 0; k < 3; ++k) {
        leaderCount[k] = 0;
        for (const lsSpiller* e = lists[k]; e && leaderCount[k] < 5; e = e->next) {
            leaderRow& row = leaders[k][leaderCount[k]++];
            row.playerId = e->getPlayerId();
            row.value = k == 0 ? e->getAppearances() : k == 1 ? e->getAverageMatchRating() : e->getGoals();
            const std::string value = k == 1 ? formatThousandths(row.value, false) : formatNumber(row.value, false);
            const int room = panels[leaderPanels[k]].width - leaderNameIndent - leaderValueInset - leaderGap -
                             int(measureText(value.c_str(), 3) + 0.5f);
            row.name = fitToWidth(e->getLastName(), 3, room);
        }
    }
    // Last, since it reads the fixture pointers and shownLeague set above.
    buildFixtures();
}

void gfkOversikt::buildFixtures()
{
    // The club is used without a check here; build has returned before calling this when there is
    // no club.
    const lag* c = club();
    // Reset first, so no opponent link of a previous build remains when a fixture is missing.
    lastOpponentLinked = nextOpponentAttached = false;
    lastOpponentId = nextOpponentId = -1;
    if (lastFixture) {
        fixtures& f = *lastFixture;
        // When the club played at home, its own name takes the top row beside the home goals;
        // otherwise it takes the bottom row.
        lastAtHome = f.getHomeClubId() == c->getId();
        // Each name gives way to the goals on its row, which are measured in the same font the
        // rows are drawn in.
        const auto nameBeforeGoals = [](const char* name, int goals) {
            const int room = goalsRight - goalsGap - matchTextX -
                             int(measureText(formatNumber(goals, false).c_str(), nameFont) + 0.5f);
            return fitToWidth(name ? name : "", nameFont, room);
        };
        lastHome = nameBeforeGoals(lastAtHome ? c->getName().c_str() : f.getHomeClubName(nullptr, nullptr),
                                   f.getHomeGoals());
        lastAway = nameBeforeGoals(lastAtHome ? f.getAwayClubName(nullptr, nullptr) : c->getName().c_str(),
                                   f.getAwayGoals());
        lastLabel = fitToWidth(f.getRoundLabel(), 3, matchPanelRight - matchTextX);
        // A missing venue reads "at -".
        const char* venue = f.getVenueName(store->dataFile.get(), store->competitions.get(), c);
        lastVenue = fitToWidth(std::string("at ") + (venue ? venue : "-"), 3, matchPanelRight - matchTextX);
        // A placeholder of a cup stage still to be decided is no club to open.
        lastOpponentLinked = (lastAtHome ? f.getAwayClub() : f.getHomeClub()) != nullptr;
        // The id is set even when the opponent cannot be opened; it is used only when
        // lastOpponentLinked holds.
        lastOpponentId = lastAtHome ? f.getAwayClubId() : f.getHomeClubId();
    }
    if (nextFixture) {
        fixtures& f = *nextFixture;
        const bool home = f.getHomeClubId() == c->getId();
        const lag* opponent = home ? f.getAwayClub() : f.getHomeClub();
        const char* name = home ? f.getAwayClubName(shownLeague, store->competitions.get())
                                : f.getHomeClubName(shownLeague, store->competitions.get());
        nextOpponentAttached = opponent != nullptr;
        // The venue mark stays whole; the name gives way to it.
        const std::string mark = f.getVenueMark(c, true);
        // An opponent that cannot be opened is measured and drawn in font 8, as drawMatches does,
        // so the fitted width matches what is drawn.
        const int font = nextOpponentAttached ? nameFont : 8;
        nextOpponent = fitToWidth(name ? name : "-", font,
                                  matchPanelRight - nextTextX - int(measureText(mark.c_str(), font) + 0.5f)) +
                       mark;
        nextLabel = fitToWidth(f.getRoundLabel(), 3, matchPanelRight - nextTextX);
        nextOpponentId = home ? f.getAwayClubId() : f.getHomeClubId();
        // A kit is made only for an opponent that exists; a placeholder side leaves opponentKit
        // empty and nothing is drawn there.
        if (opponent) opponentKit.reset(new gfkDrakt(opponent->getKit(), false, true));
    }
}

// ---- Drawing ---------------------------------------------------------------------------------

void gfkOversikt::drawClub(int pass)
{
    // Every draw method is called on every pass, and each one picks the passes it draws in.
    if (!club()) return;
    drawPanels(pass);
    drawRecords(pass);
    drawMatches(pass);
    drawLeaders(pass);
    drawSummary(pass);
}

void gfkOversikt::drawPanels(int pass)
{
    // Every panel is handed to drawPanel on every pass; the pass-specific texts and lines follow
    // below.
    for (const panel& p : panels)
        drawPanel(pass, p.x, p.width, below(p.top), p.height, p.lines, p.title, rowHeight, titleIndent, true, -1, true);
    if (pass == drawPass::lines) {
        // Separators run the full height of their record panel, in the lines pass only.
        for (int x : overallSeparators)
            drawColumnLines(1, float(x), float(below(top(overallRecord))), float(panels[overallRecord].height), 0, false);
        for (int x : leagueSeparators)
            drawColumnLines(1, float(x), float(below(top(leagueRecord))), float(panels[leagueRecord].height), 0, false);
    }
    if (pass != drawPass::text) return;
    const int info = top(clubInfo);
    drawText("Founded:", labelX, below(info + rowDrop[0]), 3);
    drawText(foundedText.c_str(), valueX, below(info + rowDrop[0]), 3);
    drawText("City:", labelX, below(info + rowDrop[1]), 3);
    drawText(cityText.c_str(), valueX, below(info + rowDrop[1]), 3);
    drawText("Manager:", labelX, below(info + rowDrop[2]), 3);
    drawText(managerText.c_str(), valueX, below(info + rowDrop[2]), managerFont);
    const int stadium = top(stadiumInfo);
    drawText("Stadium:", labelX, below(stadium + rowDrop[0]), 3);
    drawText(stadiumText.c_str(), valueX, below(stadium + rowDrop[0]), 3);
    drawText("Capacity:", labelX, below(stadium + rowDrop[1]), 3);
    drawText(capacityText.c_str(), valueX, below(stadium + rowDrop[1]), 3);
}

void gfkOversikt::drawRecords(int pass)
{
    // Nothing is drawn for a club without current stats.
    if (pass != drawPass::text) return;
    const lag& c = *club();
    const lagstats* s = c.getCurrentStats();
    if (!s) return;
    const int overall = top(overallRecord);
    const int titleY = below(overall + rowDrop[0]), valueY = below(overall + rowDrop[1]);
    const char* titles[] = {"Pld", "W", "D", "L", "F", "A", "GD", "GFA", "GAA", "YC", "RC"};
    const int titleX[] = {60, 101, 139, 176, 214, 251, 285, 319, 361, 404, 439};
    for (int k = 0; k < 11; ++k) drawText(titles[k], titleX[k], titleY, 3);
    // Played, goals and cards are right-aligned at their x, while won, drawn and lost start at
    // theirs.
    drawNumberRight(s->getPlayedTotal(), 75, valueY, 3, false);
    drawNumber(s->getWonTotal(), 101, valueY, 3, false);
    drawNumber(s->getDrawnTotal(), 139, valueY, 3, false);
    drawNumber(s->getLostTotal(), 176, valueY, 3, false);
    drawNumberRight(s->getGoalsForTotal(), 222, valueY, 3, false);
    drawNumberRight(s->getGoalsAgainstTotal(), 259, valueY, 3, false);
    drawSignedNumber(s->getGoalsForTotal() - s->getGoalsAgainstTotal(), 300, valueY, 3, true, 0);
    // The averages need at least one match; otherwise a "-" takes their place.
    if (s->getPlayedTotal()) {
        drawDecimal(c.getGoalsForAverage(), 341, valueY, 3, false, true, 0);
        drawDecimal(c.getGoalsAgainstAverage(), 383, valueY, 3, false, true, 0);
    } else {
        drawText("-", 328, valueY, 3);
        drawText("-", 370, valueY, 3);
    }
    drawNumberRight(s->getYellowCardsTotal(), 419, valueY, 3, false);
    drawNumberRight(s->getRedCardsTotal(), 454, valueY, 3, false);

    const int league = top(leagueRecord);
    const char* leagueTitles[] = {"Pld", "W", "D", "L", "F", "A", "GD", "Pts"};
    const int leagueTitleX[] = {117, 161, 200, 238, 278, 316, 356, 402};
    const int leagueValueX[] = {132, 169, 208, 246, 286, 324, 369, 415};
    for (int k = 0; k < 8; ++k) drawText(leagueTitles[k], leagueTitleX[k], below(league + rowDrop[0]), 3);
    // Rows are Home, Away and their sum. Lost is derived as played - won - drawn, and points are 3
    // per win plus 1 per draw, so 10 won and 4 drawn give 34.
    const lagstats::resultBlock& home = s->getBlock(lagstats::leagueHome);
    const lagstats::resultBlock& away = s->getBlock(lagstats::leagueAway);
    const char* rowNames[] = {"Home", "Away", "Total"};
    for (int r = 0; r < 3; ++r) {
        const int played = r == 0 ? home.played : r == 1 ? away.played : home.played + away.played;
        const int won = r == 0 ? home.won : r == 1 ? away.won : home.won + away.won;
        const int drawn = r == 0 ? home.drawn : r == 1 ? away.drawn : home.drawn + away.drawn;
        const int goalsFor = r == 0 ? home.goalsFor : r == 1 ? away.goalsFor : home.goalsFor + away.goalsFor;
        const int against =
            r == 0 ? home.goalsAgainst : r == 1 ? away.goalsAgainst : home.goalsAgainst + away.goalsAgainst;
        const int y = below(league + rowDrop[r + 1]);
        drawText(rowNames[r], labelX, y, 3);
        const int values[] = {played, won, drawn, played - won - drawn, goalsFor, against};
        for (int k = 0; k < 6; ++k) drawNumberRight(values[k], leagueValueX[k], y, 3, false);
        drawSignedNumber(goalsFor - against, leagueValueX[6], y, 3, true, 0);
        drawNumberRight(3 * won + drawn, leagueValueX[7], y, 3, false);
    }
}

// Text and kit sprites have their own passes, while the form discs go to drawPlayerDisc on every
// pass.
void gfkOversikt::drawMatches(int pass)
{
    const int last = top(lastMatch);
    if (pass == drawPass::text) {
        if (!lastFixture) {
            drawText("No matches played", 498, below(last + 35), nameFont);
        } else {
            drawText(lastLabel.c_str(), matchTextX, below(last + 22), 3);
            drawText(lastHome.c_str(), matchTextX, below(last + 42), nameFont);
            drawText(lastAway.c_str(), matchTextX, below(last + 62), nameFont);
            drawNumberRight(lastFixture->getHomeGoals(), goalsRight, below(last + 42), nameFont, false);
            drawNumberRight(lastFixture->getAwayGoals(), goalsRight, below(last + 62), nameFont, false);
            drawText(lastVenue.c_str(), matchTextX, below(last + 82), 3);
        }
        const int next = top(nextMatch);
        if (!nextFixture) {
            drawText("TBA", 498, below(next + 35), 1);
        } else {
            drawText(nextLabel.c_str(), nextTextX, below(next + 32), 3);
            drawText(nextOpponent.c_str(), nextTextX, below(next + 52), nextOpponentAttached ? nameFont : 8);
        }
    }
    if (pass == drawPass::sprites) {
        // The opponent kit is drawn at 0.4 scale inside the next-match panel, and the club kit at
        // full size in the team-kit panel.
        if (opponentKit) opponentKit->draw(0.4f, 498, below(456));
        if (clubKit) clubKit->draw(1.0f, 718, below(266));
    }
    // The last five results, oldest first.
    for (int place = 0; place < 5; ++place) {
        // A place holding no result code is skipped but keeps its position, so a short form line
        // leaves gaps instead of moving the discs together.
        const int result = store->lastResults[place];
        if (result < 1 || result > 3) continue;
        drawPlayerDisc(pass, float(formDiscX + formDiscStep * place), float(below(formDiscDrop)), formColours[result][0],
                       formColours[result][1], formColours[result][2], 255, 255, 255, formLetters[result], false);
    }
    if (pass == drawPass::text) {
        drawText("Goals:", 722, below(520), 3);
        drawText(formGoalsText.c_str(), 762, below(520), 3);
    }
}

// Rows fall 20 pixels apart from 584; the rating list is drawn as a decimal, matching the
// thousandths format build measured it in.
void gfkOversikt::drawLeaders(int pass)
{
    if (pass != drawPass::text) return;
    for (int k = 0; k < 3; ++k) {
        const panel& p = panels[leaderPanels[k]];
        for (int i = 0; i < leaderCount[k]; ++i) {
            const leaderRow& row = leaders[k][i];
            const int y = below(584 + 20 * i);
            drawText(row.name.c_str(), p.x + leaderNameIndent, y, 3);
            if (k == 1)
                drawDecimal(row.value, p.x + p.width - leaderValueInset, y, 3, false, true, 0);
            else
                drawNumberRight(row.value, p.x + p.width - leaderValueInset, y, 3, false);
        }
    }
}

void gfkOversikt::drawSummary(int pass)
{
    if (pass == drawPass::text) {
        drawTextCentered(positionText.c_str(), 150, below(218), 4, store->shownLeagueName.empty() ? 707 : 703);
        drawTextCentered(winText.c_str(), 160, below(660), 1, 707);
        const int summary = top(squadSummary);
        const char* labels[] = {"Number of Players:", "Average Age:", "Average Rating:", "Average Wage:"};
        for (int r = 0; r < 4; ++r) drawText(labels[r], 498, below(summary + rowDrop[r]), 3);
        drawNumberRight(squadCount, 680, below(summary + rowDrop[0]), 3, false);
        // With no players the three averages read "N/A", and the wage is skipped below.
        if (squadCount < 1) {
            for (int r = 1; r < 4; ++r) drawTextRight("N/A", 680, below(summary + rowDrop[r]), 3);
        } else {
            drawDecimal(averageAge, 680, below(summary + rowDrop[1]), 3, false, true, 0);
            drawDecimal(averageRating, 680, below(summary + rowDrop[2]), 3, false, true, 0);
        }
    }
    // Money goes to drawMoney on every pass, which picks its own.
    if (squadCount > 0) drawMoney(pass, averageWage, 680, below(top(squadSummary) + rowDrop[3]), 3, true, true, false);
    // The pie chart is drawn only in the gradients pass and only once build has made it.
    if (pass == drawPass::gradients && winChart) winChart->draw(782, below(608), 40, 18);
}

// ---- Links -----------------------------------------------------------------------------------

int gfkOversikt::pressedOnClub(int x, int y)
{
    // Tests run in order and the first hit wins, so the specific links inside a panel must be
    // tested before the whole-panel areas.
    const lag* c = club();
    if (!c || !store) return pc::noChange;
    // The manager link covers the measured name plus 6 pixels, starting just left of valueX.
    if (managerLinked &&
        isPointInRect(x, y, 112, below(250), int(measureText(managerText.c_str(), 3)) + 6, 19))
        return store->showManager(c->getManagerId());
    // Rows are limited both to five and to the shown player count; a press on a row that has no
    // entry in that list returns noChange instead of going on to other tests.
    for (int i = 0; i < 5 && i < store->shownPlayerCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int left = leaderSpan[k][0], right = leaderSpan[k][1];
            if (!isPointInRect(x, y, left, below(590 + 20 * i), right - left, 20)) continue;
            return i < leaderCount[k] ? store->showPlayer(leaders[k][i].playerId) : pc::noChange;
        }
    }
    const panel& last = panels[lastMatch];
    if (lastFixture) {
        const int labelWidth = int(measureText(lastLabel.c_str(), 3));
        // The round label sits on the panel's first text row (310 + 22) and opens its competition.
        if (isPointInRect(x, y, 497, below(336), labelWidth + 3, 15))
            return showCompetition(lastFixture->getCompetitionId(), lastFixture->isFriendly());
        const std::string& opponent = lastAtHome ? lastAway : lastHome;
        // The opponent is the away side when the club played at home, so its row is 62 below the
        // panel top instead of 42.
        const int line = lastAtHome ? last.top + 62 : last.top + 42;
        if (isPointInRect(x, y, 497, below(line + 5), int(measureText(opponent.c_str(), nameFont)) + 3, 20))
            return lastOpponentLinked ? store->showClubReload(lastOpponentId) : pc::noChange;
        // Any other press in the last-match panel opens the match facts; it comes after the label
        // and opponent tests, so those two take precedence.
        if (isPointInRect(x, y, last.x, below(last.top + last.height), last.width, last.height))
            return store->showMatchFacts(lastFixture->getMatchNumber(), lastFixture->isFriendly(), false);
    }
    if (nextFixture) {
        // Fixed 142-pixel rows of the next-match panel: the round label at 450 + 32, and the
        // opponent at 450 + 52, which is pressable only if that club exists.
        if (isPointInRect(x, y, 546, below(488), 142, 20)) return showCompetition(nextFixture->getCompetitionId(), nextFixture->isFriendly());
        if (nextOpponentAttached && isPointInRect(x, y, 546, below(508), 142, 20))
            return store->showClubReload(nextOpponentId);
    }
    const panel& position = panels[leaguePosition];
    // Only with a shown league name, as in build.
    if (!store->shownLeagueName.empty() &&
        isPointInRect(x, y, position.x, below(position.top + position.height), position.width, position.height)) {
        // The standings, whatever the league link gave.
        showLeague(c->getLeagueId(), c->getLeagueDivision());
        return pc::standings;
    }
    return pc::noChange;
}

void gfkOversikt::hoverClub(int which, int x, int y)
{
    // Tints are drawn only in the tint pass, and only when a club is shown.
    if (which != hoverPass::tint || !club()) return;
    if (managerLinked)
        drawHoverHighlight(x, y, 112, below(250), int(measureText(managerText.c_str(), 3)) + 6, 19);
    // The spans here equal leaderSpan through leaderHoverLess, and the row count follows the same
    // limits as the press test.
    for (int i = 0; i < 5 && i < store->shownPlayerCount; ++i)
        for (int k = 0; k < 3; ++k) {
            const panel& p = panels[leaderPanels[k]];
            drawHoverHighlight(x, y, p.x + 4, below(590 + 20 * i), p.width - leaderHoverLess[k], 20);
        }
    const panel& position = panels[leaguePosition];
    if (!store->shownLeagueName.empty())
        drawHoverHighlight(x, y, position.x, below(position.top + position.height), position.width, position.height);
    const panel& last = panels[lastMatch];
    if (lastFixture) {
        const int labelWidth = int(measureText(lastLabel.c_str(), 3));
        const std::string& opponent = lastAtHome ? lastAway : lastHome;
        const int line = lastAtHome ? last.top + 62 : last.top + 42;
        const int opponentWidth = int(measureText(opponent.c_str(), nameFont)) + 3;
        // Only one tint is drawn in the last-match panel, chosen in the press test's order: the
        // label, then a linked opponent, then the panel as a whole.
        if (isPointInRect(x, y, 497, below(336), labelWidth + 3, 15))
            drawHoverHighlight(x, y, 497, below(336), labelWidth + 3, 15);
        else if (lastOpponentLinked && isPointInRect(x, y, 497, below(line + 5), opponentWidth, 20))
            drawHoverHighlight(x, y, 497, below(line + 5), opponentWidth, 20);
        else
            drawHoverHighlight(x, y, last.x, below(last.top + last.height), last.width, last.height);
    }
    // The same two fixed rows as the press test, with the opponent row tinted only for an existing
    // club.
    if (nextFixture) {
        drawHoverHighlight(x, y, 546, below(488), 142, 20);
        if (nextOpponentAttached) drawHoverHighlight(x, y, 546, below(508), 142, 20);
    }
}
