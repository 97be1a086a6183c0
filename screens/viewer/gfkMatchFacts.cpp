// Sections: layout tables; the name links; building (names, decisions, links); drawing (header
// and score, scorers, line-ups, statistics); presses.
#include "screens/viewer/gfkMatchFacts.h"

#include <GL/gl.h>

#include <algorithm>

#include "gfx/colours.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "match/match.h"
#include "model/fixtures.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/teamDetails.h"
#include "model/turnering.h"
#include "model/youthPlayer.h"
#include "screens/viewer/matchStatsBlock.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

constexpr int pageLeft = 52, pageWidth = 806, centreX = pageLeft + pageWidth / 2;
// Goal rows are 15 pixels apart and the goal block never has fewer than 3 of them; line-up rows
// and most link boxes are 20 tall.
constexpr int goalRowHeight = 15, rowHeight = 20, minimumGoalRows = 3;
// The header box reaches 20 above the score line and 5 below the last goal row, so with 3 goal
// rows it is 20 + 45 + 5 = 70 pixels tall.
constexpr int boxAbove = 20, boxBelow = 5;
constexpr int homeKitX = 53, awayKitX = 785, kitRise = 27;
constexpr float kitScale = 0.5f;

// The score line, font 1: names ending at 432 and starting at 485, the goals between.
constexpr int scoreFont = 1, homeNameRight = 432, awayNameX = 485;
constexpr int homeGoalsRight = 452, dashX = 455, awayGoalsX = 465;
// "(a.e.t.)" sits 12 below the score line, starting just left of the dash.
constexpr int extraTimeX = 444, extraTimeDrop = 12;
// Decision lines are centred 4 right of the page's centre, at 455 + 4 = 459.
constexpr int decisionCentre = centreX + 4;
// Scorers, font 3: home scorer ending at 409 and minute at 432; away minute at 485, scorer at 508.
constexpr int scorerFont = 3, homeScorerRight = 409, homeMinuteRight = 432, awayMinuteX = 485, awayScorerX = 508;
// Long names stop this far short of the page's edges and of the kits (the home kit ends by x 100).
constexpr int edgeGap = 10, homeKitRight = 100;

// The line-up panels: starters, then substitutes 14 rows (280 pixels) lower.
constexpr int panelX[2] = {50, 601}, rowX[2] = {52, 603};
constexpr int lineupPanelWidth = 255, panelTop = 20, startingRows = 11, substituteRows = 5, substitutesDrop = 280;
// A line-up's first text baseline lies 34 below the line-ups' top, and substitutes get 40 extra.
// Row 11, the first substitute, therefore lies 34 + 220 + 40 = 294 below. Rows 0 and 11 take the
// neutral disc.
constexpr int firstLineDrop = 34, substituteGap = 40, keeperRows[2] = {0, 11};
constexpr int nameIndent = 24, ratingRight = 248, iconGap = 3, ratingGap = 6;
// These are the advances after each icon that follows a line-up name. readNames reserves the same
// widths, so a cut name leaves room for its icons.
constexpr int starStep = 18, cameOnStep = 30, cameOnMinute = 17, cardStep = 15, wentOffMinute = 18;

// Statistics and action areas, from the line-ups' top.
constexpr int statsX = 330, statsBoxWidth = 245, statsWidth = 244, statsTop = 20, statsHeight = 382, statsTitle = 14;
constexpr int barX = 340, barWidth = 224;
// Each bar sits 49 below the previous one, and the separators below are placed on the same step.
constexpr int barTops[matchStatsBlock::barCount] = {37, 86, 135, 184, 233};
// The separators fall at 69, 118, 167, 216 and 265 below the line-ups' top.
constexpr int separatorTop = 69, separatorStep = 49;
constexpr int areasTitle = 278, pitchCentre = 452, pitchTop = 284, tickTop = 286, shareY = 345;
// There are two columns of tick dashes, each dash 5 long and repeating every 10 pixels.
constexpr int tickXs[2] = {417, 486}, tickStep = 10, tickLength = 5;
constexpr int shareLefts[3] = {352, 422, 490};

// Sprites: sheet 1 for events, sheet 4 for the star; 16 pixels.
constexpr int starSheet = 4, starCell = 6, eventSheet = 1, cameOnCell = 55, bookedCell = 53, sentOffCell = 52,
              wentOffCell = 54;

constexpr int unavailableX = 200, unavailableY = 240;
// Youth players of a reserve match carry ids from this up to 0.
constexpr int32_t lowestYouthId = -9905099;
// Link item ids start here; pressed subtracts it to index links.
constexpr int firstLink = 1;

// ---- The name links ------------------------------------------------------------------------

const rfc_lineUp* nextEntry(const rfc_lineUp* e) { return static_cast<const rfc_lineUp*>(e->next); }

// The measured width is truncated to a whole pixel.
int textWidth(const std::string& text, int font) { return int(measureText(text.c_str(), font)); }

}  // namespace

gfkMatchFacts::gfkMatchFacts() = default;
gfkMatchFacts::~gfkMatchFacts() = default;

// The page counts as unavailable with no current match, with a match that reports itself
// unavailable, or with one lacking a fixture.
bool gfkMatchFacts::isUnavailable() const { return !facts || facts->isUnavailable() || !facts->getFixture(); }

const lag* gfkMatchFacts::getWinner() const
{
    if (!facts) return nullptr;
    const int32_t winner = facts->getWinner();
    // The winner's id is matched against each club. A draw, or a winner not among the found clubs,
    // gives null.
    if (homeClub && winner == homeClub->getId()) return homeClub;
    if (awayClub && winner == awayClub->getId()) return awayClub;
    return nullptr;
}

// With top 40 and 3 goal rows, the line-ups start at 40 + 45 + 30 = 115.
int gfkMatchFacts::lineupTop() const { return top + goalRows * goalRowHeight + 30; }

std::string gfkMatchFacts::getScorerName(int goal) const
{
    // An index out of range, or a scorer with no name, yields an empty string.
    return goal >= 0 && goal < int(scorerNames.size()) && scorerNames[size_t(goal)] ? *scorerNames[size_t(goal)]
                                                                                      : std::string();
}

std::string gfkMatchFacts::getLineupName(int side, int row) const
{
    // Side 1 maps to index 0; any other side value maps to the away list.
    const auto& names = lineupNames[side == 1 ? 0 : 1];
    return row >= 0 && row < int(names.size()) && names[size_t(row)] ? *names[size_t(row)] : std::string();
}

// ---- Building ------------------------------------------------------------------------------

void gfkMatchFacts::reset()
{
    // activate appends to scorerNames, lineupNames, decisionLines and links, and adds form items.
    // Rebuilding without this reset would double all of them.
    clearForm();
    facts = nullptr;
    homeClub = awayClub = nullptr;
    competitionName.clear();
    homeKit.reset();
    awayKit.reset();
    scorerNames.clear();
    lineupNames[0].clear();
    lineupNames[1].clear();
    decisionLines.clear();
    links.clear();
    goalRows = minimumGoalRows;
    decisionRow = 0;
    starRow = starSide = -1;
    reservesWidth = 0;
}

void gfkMatchFacts::preDraw()
{
    // The page rebuilds only when the store's load counter differs from the one recorded by the
    // last activate.
    if (!store || store->currentMatchLoads == loadsSeen) return;
    reset();
    activate();
}

void gfkMatchFacts::activate()
{
    facts = store ? store->currentMatch : nullptr;
    // The counter is recorded even when the match proves unavailable, so preDraw waits for the
    // next load instead of retrying every frame.
    if (store) loadsSeen = store->currentMatchLoads;
    if (isUnavailable()) return;
    homeClub = findClubById(store->clubs, facts->getClubId(1));
    awayClub = findClubById(store->clubs, facts->getClubId(2));
    for (int side = 0; side < 2; ++side) {
        const lag* club = side == 0 ? homeClub : awayClub;
        if (!club) continue;
        // Each side gets the kit colour made readable against the drawn club colour; drawLineupRow
        // uses it as the discs' second colour.
        const rgbColour c = readableTextColour(kitColourOf(club), drawnClubColour(club->getColourIndex()));
        discSecond[side][0] = c.r;
        discSecond[side][1] = c.g;
        discSecond[side][2] = c.b;
    }
    // Kits are built even for a missing club, from a null kit, so drawHeader can always draw both.
    homeKit = std::make_unique<gfkDrakt>(homeClub ? homeClub->getKit() : nullptr, false, true);
    awayKit = std::make_unique<gfkDrakt>(awayClub ? awayClub->getKit() : nullptr, false, true);
    if (facts->isFriendlyMatch()) {
        competitionName = "Friendly";
    } else {
        const turnering* t =
            findTournamentById(store->competitions, competitionOfMatch(facts->getMatchNumber(), false));
        competitionName = t ? t->getName() : std::string("-");
    }
    readNames();
    buildDecisions();
    // The " Reserves" suffix width is taken off both name widths, so the name and its suffix
    // together fit the room.
    if (facts->isReserveMatch()) reservesWidth = textWidth(" Reserves", scoreFont);
    // The home name gets 432 - 100 - 10 = 322 pixels and the away name 785 - 10 - 485 = 290, each
    // less the suffix.
    clubNames[0] = homeClub ? fitToWidth(homeClub->getName(), scoreFont, homeNameRight - homeKitRight - edgeGap - reservesWidth)
                            : std::string("-");
    clubNames[1] = awayClub ? fitToWidth(awayClub->getName(), scoreFont, awayKitX - edgeGap - awayNameX - reservesWidth)
                            : std::string("-");
    // addLinks must come after readNames and buildDecisions. Its boxes use the cut names, and
    // their positions depend on goalRows through lineupTop.
    addLinks();
}

// The players of both line-ups are read from the players file in one pass; the scorers are among
// them (or, in a reserve match, youth players of the own club).
void gfkMatchFacts::readNames()
{
    rfc_liste* ids = nullptr;
    for (int side = 1; side <= 2; ++side) {
        int row = 0;
        for (const rfc_lineUp* e = facts->getLineUp(side); e; e = nextEntry(e), ++row) {
            if (e->getPlayerId() == facts->getHighlightedPlayerId()) {
                // The highlighted player's row is stored 1-based, with side 1 for home and 2 for
                // away.
                starRow = row + 1;
                starSide = side;
            }
            ids = appendRfcListeEntry(ids, e->getPlayerId(), nullptr);
        }
    }
    // Both sides' players are loaded in one call and freed once their names have been copied into
    // strings.
    spiller* players = store->loadPlayers(ids, false);
    freeRfcListe(ids);
    const bool reserves = facts->isReserveMatch();
    const teamDetails* details = store->teamDetails;
    auto nameOf = [&](int32_t id, bool initialForm) -> std::optional<std::string> {
        // Positive ids are looked up among the loaded players. In a reserve match, ids from
        // lowestYouthId to 0 are looked up among the youth players. Anything else gives no name,
        // and the page later shows "Player No." with the shirt number instead.
        if (id > 0) {
            if (const spiller* p = findPlayerById(players, id, false))
                return initialForm ? p->formatDisplayName(true) : p->getLastName();
        } else if (reserves && id >= lowestYouthId && details) {
            if (const youthPlayer* y = details->findYouthPlayer(id))
                return initialForm ? y->formatName(true) : y->getLastName();
        }
        return std::nullopt;
    };
    // One name per goal record actually read, whatever the score says.
    for (const rfc_maal* g = facts->getGoals(); g; g = g->nextGoal()) {
        std::optional<std::string> name = nameOf(g->getScorerId(), false);
        if (name)
            *name = fitToWidth(*name, scorerFont,
                               g->getSide() == 0 ? homeScorerRight - pageLeft - edgeGap
                                                 : pageLeft + pageWidth - edgeGap - awayScorerX);
        scorerNames.push_back(std::move(name));
    }
    for (int side = 1; side <= 2; ++side)
        for (const rfc_lineUp* e = facts->getLineUp(side); e; e = nextEntry(e))
            lineupNames[side - 1].push_back(nameOf(e->getPlayerId(), true));
    store->freePlayers(players);
    // A line-up name stops short of the icons drawn after it and of the rating at the row's end.
    for (int side = 1; side <= 2; ++side) {
        int row = 0;
        for (const rfc_lineUp* e = facts->getLineUp(side); e; e = nextEntry(e), ++row) {
            std::optional<std::string>& name = lineupNames[side - 1][size_t(row)];
            if (!name) continue;
            // This sum must match the cursor advances in drawLineupRow, or cut names will overlap
            // their icons.
            int icons = iconGap;
            if (starSide == side && starRow == row + 1) icons += starStep;
            if (e->getMinuteOn() > 0) icons += cameOnStep;
            if (e->isBooked()) icons += cardStep;
            if (e->isSentOff()) icons += cardStep;
            if (e->getMinuteOff() > 0) icons += wentOffMinute + textWidth(std::to_string(e->getMinuteOff()), 8);
            const int rating = textWidth(std::to_string(e->getRating()), scorerFont);
            *name = fitToWidth(*name, scorerFont, ratingRight - rating - ratingGap - icons - nameIndent);
        }
    }
}

void gfkMatchFacts::buildDecisions()
{
    int homeRecords = 0, awayRecords = 0;
    for (const rfc_maal* g = facts->getGoals(); g; g = g->nextGoal()) {
        if (g->getSide() == 0) ++homeRecords;
        if (g->getSide() == 1) ++awayRecords;
    }
    // The block holds the larger side's goals, and every goal record the file carried.
    goalRows = std::max({facts->getScore(1, 1), facts->getScore(2, 1), homeRecords, awayRecords});
    decisionRow = 0;
    const bool twoLegged = facts->hasAggregate(), awayGoals = facts->wonOnAwayGoals(),
               penalties = facts->wentToPenalties();
    // A two-legged tie also decided on away goals or penalties needs a separate aggregate line,
    // and the block grows by one more row.
    const bool twoLines = twoLegged && (awayGoals || penalties);
    if (twoLegged || awayGoals || penalties) {
        // Continuing the example with a two-legged tie on penalties: the decisions start at row
        // max(4, 3) = 4 and goalRows becomes 4.
        decisionRow = std::max(goalRows + 2, minimumGoalRows);
        goalRows += 2;
    }
    // The example then ends with max(4, 3) + 1 = 5 rows: the aggregate line on row 4 and the
    // penalties line on row 5. With no decision, the 2 rows would simply rise to the minimum of 3.
    goalRows = std::max(goalRows, minimumGoalRows) + (twoLines ? 1 : 0);

    const lag* winner = getWinner();
    const bool homeWon = winner && winner == homeClub;
    // The winner's figure comes first. Penalties of 3 for home and 4 for away, won by away, read
    // "4-3".
    auto winnerFirst = [&](int home, int away) {
        return std::to_string(homeWon ? home : away) + "-" + std::to_string(homeWon ? away : home);
    };
    if (twoLines)
        decisionLines.push_back(std::to_string(facts->getScore(1, 6)) + "-" + std::to_string(facts->getScore(2, 6)) +
                                " on aggregate");
    else if (twoLegged && winner)
        decisionLines.push_back(winner->getName() + " win " + winnerFirst(facts->getScore(1, 6), facts->getScore(2, 6)) +
                                " on aggregate");
    if (awayGoals && winner) decisionLines.push_back(winner->getName() + " win on away goals rule");
    if (penalties && winner)
        decisionLines.push_back(winner->getName() + " win " + winnerFirst(facts->getScore(1, 5), facts->getScore(2, 5)) +
                                " on penalties");
}

void gfkMatchFacts::addLink(const std::string& name, int x, int linkTop, int width, int linkHeight, nameLink target)
{
    // Each link's id is its index in links plus firstLink, which pressed inverts.
    const int id = firstLink + int(links.size());
    links.push_back(target);
    addItem(makeNamedLink({id, formKind::link, x, linkTop, width, linkHeight, scorerFont, nullptr, pc::noChange, 0}, name,
                          hoverPass::tint));
}

// In the order a press tests them: line-up names, scorers, clubs.
void gfkMatchFacts::addLinks()
{
    const int lineups = lineupTop();
    for (int side = 0; side < 2; ++side) {
        int row = 0;
        for (const rfc_lineUp* e = facts->getLineUp(side + 1); e; e = nextEntry(e), ++row) {
            const auto& name = lineupNames[side][size_t(row)];
            if (!name) continue;
            // Example: row 11 with the line-ups at 115 has its baseline at 115 + 34 + 220 + 40 =
            // 409.
            const int line = lineups + firstLineDrop + rowHeight * row + (row >= startingRows ? substituteGap : 0);
            // The box spans from 14 above the baseline to 6 below it. It starts 2 left of the text
            // and is 4 wider.
            addLink(*name, rowX[side] + nameIndent - 2, line + 6 - rowHeight, textWidth(*name, scorerFont) + 4,
                    rowHeight, {e->getPlayerId(), -1});
        }
    }
    int scored[2] = {0, 0};
    int n = 0;
    for (const rfc_maal* g = facts->getGoals(); g; g = g->nextGoal(), ++n) {
        const int side = g->getSide();
        // Records of another side are skipped here, as in drawScorers, though n still advances.
        if (side != 0 && side != 1) continue;
        // Each side counts its own goals, so a side's k-th goal sits on row k + 1 below the score
        // line, matching drawScorers.
        const int line = top + goalRowHeight * (1 + scored[side]++);
        const auto& name = scorerNames[size_t(n)];
        if (!name) continue;
        const int width = textWidth(*name, scorerFont) + 5;
        // Home boxes end 44 left of the centre, at 411, just past the scorers' right edge of 409.
        const int x = side == 0 ? centreX - 44 - width : awayScorerX - 3;
        addLink(*name, x, line + 3 - goalRowHeight, width, goalRowHeight, {g->getScorerId(), -1});
    }
    const lag* clubs[2] = {homeClub, awayClub};
    for (int side = 0; side < 2; ++side) {
        if (!clubs[side]) continue;
        const int width = textWidth(clubNames[side], scoreFont);
        // The home box starts left of both the name and the " Reserves" suffix, and its width
        // covers both.
        const int x = side == 0 ? homeNameRight - 4 - width - reservesWidth : awayNameX - 4;
        addLink(clubNames[side], x, top + 5 - rowHeight, width + 5 + reservesWidth, rowHeight,
                {0, clubs[side]->getId()});
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkMatchFacts::drawPage(int pass)
{
    if (isUnavailable()) {
        if (pass == drawPass::text) drawText("No match facts available", unavailableX, height - unavailableY, 5);
        return;
    }
    drawHeader(pass);
    drawScorers(pass);
    drawLineups(pass);
    drawMatchStats(pass);
}

std::string gfkMatchFacts::shownName(const std::optional<std::string>& name, int32_t shirtNumber) const
{
    return name ? *name : "Player No. " + std::to_string(shirtNumber);
}

void gfkMatchFacts::drawHeader(int pass) const
{
    if (pass == drawPass::fill)
        drawQuad(float(pageLeft), float(height - (top - boxAbove)), float(pageWidth),
                 -float(boxAbove + goalRows * goalRowHeight + boxBelow), false);
    if (pass == drawPass::sprites) {
        homeKit->draw(kitScale, homeKitX, height - (top - kitRise));
        awayKit->draw(kitScale, awayKitX, height - (top - kitRise));
    }
    if (pass != drawPass::text) return;
    const int y = height - top;
    const char* reserves = facts->isReserveMatch() ? " Reserves" : nullptr;
    drawJoinedText(clubNames[0].c_str(), reserves ? reserves : "", homeNameRight, y, scoreFont, false, nullptr, nullptr,
                   true);
    drawJoinedText(clubNames[1].c_str(), reserves ? reserves : "", awayNameX, y, scoreFont, false);
    drawNumberRight(facts->getScore(1, 1), homeGoalsRight, y, scoreFont, false);
    drawText("-", dashX, y, scoreFont);
    drawNumber(facts->getScore(2, 1), awayGoalsX, y, scoreFont, false);
    if (facts->wentToExtraTime()) drawText("(a.e.t.)", extraTimeX, height - (top + extraTimeDrop), scorerFont);
    for (size_t k = 0; k < decisionLines.size(); ++k)
        drawTextCentered(decisionLines[k].c_str(), 0, height - (top + goalRowHeight * (decisionRow + int(k))),
                         scorerFont, decisionCentre);
}

void gfkMatchFacts::drawScorers(int pass) const
{
    if (pass != drawPass::text) return;
    int scored[2] = {0, 0};
    int n = 0;
    for (const rfc_maal* g = facts->getGoals(); g; g = g->nextGoal(), ++n) {
        const int side = g->getSide();
        if (side != 0 && side != 1) continue;
        // The page works in downward y; drawing flips it against the window height.
        const int y = height - (top + goalRowHeight * (1 + scored[side]++));
        const std::string name = shownName(scorerNames[size_t(n)], facts->getShirtNumber(g->getScorerId())) +
                                 (side == 0 && !scorerNames[size_t(n)] ? " " : "");
        if (side == 0) {
            drawTextRight(name.c_str(), homeScorerRight, y, scorerFont);
            drawNumberRight(g->getMinute(), homeMinuteRight, y, scorerFont, false);
        } else {
            drawNumber(g->getMinute(), awayMinuteX, y, scorerFont, false);
            drawText(name.c_str(), awayScorerX, y, scorerFont);
        }
    }
}

void gfkMatchFacts::drawLineups(int pass) const
{
    const int lineups = lineupTop();
    for (int side = 0; side < 2; ++side) {
        drawPanel(pass, panelX[side], lineupPanelWidth, height - (lineups + panelTop), startingRows * rowHeight, startingRows,
                  "STARTING LINEUP", rowHeight, 10, true, rowHeight, true);
        drawPanel(pass, panelX[side], lineupPanelWidth, height - (lineups + substitutesDrop), substituteRows * rowHeight,
                  substituteRows, "SUBSTITUTES", rowHeight, 10, true, rowHeight, true);
        if (pass == drawPass::lines) {
            for (int edge : {panelX[side], panelX[side] + lineupPanelWidth}) {
                for (int block = 0; block < 2; ++block) {
                    // Block 0 is the starters, from 20 below the line-ups' top; block 1 is the
                    // substitutes, from 280 below.
                    const int from = lineups + (block ? substitutesDrop : panelTop);
                    const int rows = block ? substituteRows : startingRows;
                    // Each pair of vertices is one vertical side edge of a panel block, emitted
                    // only in the lines pass.
                    glVertex2f(float(edge), float(height - from));
                    glVertex2f(float(edge), float(height - from - rows * rowHeight));
                }
            }
        }
        int row = 0;
        for (const rfc_lineUp* e = facts->getLineUp(side + 1); e; e = nextEntry(e), ++row)
            drawLineupRow(pass, *e, side, row);
    }
}

void gfkMatchFacts::drawLineupRow(int pass, const rfc_lineUp& e, int side, int row) const
{
    // This uses the same row offset as addLinks, including the 40 extra for substitutes, so each
    // row lines up with its link box.
    const int line = height - (lineupTop() + firstLineDrop + rowHeight * row + (row >= startingRows ? substituteGap : 0));
    const int x = rowX[side];
    const lag* club = side == 0 ? homeClub : awayClub;
    // The goalkeepers' places in the neutral colour; the others in the club's colour and kit.
    if (row == keeperRows[0] || row == keeperRows[1] || !club) {
        drawPlayerDisc(pass, float(x), float(line + 12), getNeutralColour(1), getNeutralColour(2), getNeutralColour(3),
                       255, 255, 255, positionAbbreviation(e.getPosition(), -1), false);
    } else {
        const int c = club->getColourIndex();
        drawPlayerDisc(pass, float(x), float(line + 12), getClubColour(c, 1), getClubColour(c, 2), getClubColour(c, 3),
                       discSecond[side][0], discSecond[side][1], discSecond[side][2],
                       positionAbbreviation(e.getPosition(), -1), false);
    }
    // The disc is drawn in every pass; the name and icons only in the text and sprite passes.
    if (pass != drawPass::text && pass != drawPass::sprites) return;
    const std::string name = shownName(lineupNames[side][size_t(row)], e.getShirtNumber());
    if (pass == drawPass::text) {
        drawText(name.c_str(), x + nameIndent, line, scorerFont);
        // A rating is shown only for starters and for substitutes who came on.
        if (row < startingRows || e.getMinuteOn() > 0) drawNumberRight(e.getRating(), x + ratingRight, line, scorerFont, false);
    }
    // The cursor starts 3 past the name's end, the same iconGap readNames reserves.
    int cursor = x + nameIndent + textWidth(name, scorerFont) + iconGap;
    const bool sprites = pass == drawPass::sprites;
    const float iconY = float(line + 12);
    // starSide is 1-based while side here is 0-based.
    if (starSide == side + 1 && starRow == row + 1) {
        if (sprites) drawSprite(starSheet, starCell, float(cursor), iconY, 16.0f);
        cursor += starStep;
    }
    if (e.getMinuteOn() > 0) {
        if (sprites) drawSprite(eventSheet, cameOnCell, float(cursor), iconY, 16.0f);
        // Minute numbers are drawn in the text pass, in font 8, beside their sprite.
        if (!sprites) drawNumber(e.getMinuteOn(), cursor + cameOnMinute, line, 8, false);
        cursor += cameOnStep;
    }
    if (e.isBooked()) {
        if (sprites) drawSprite(eventSheet, bookedCell, float(cursor), iconY, 16.0f);
        cursor += cardStep;
    }
    if (e.isSentOff()) {
        if (sprites) drawSprite(eventSheet, sentOffCell, float(cursor), iconY, 16.0f);
        cursor += cardStep;
    }
    // The went-off icon is the last one, so the cursor does not advance after it.
    if (e.getMinuteOff() > 0) {
        if (sprites) drawSprite(eventSheet, wentOffCell, float(cursor), iconY, 16.0f);
        if (!sprites) drawNumber(e.getMinuteOff(), cursor + wentOffMinute, line, 8, false);
    }
}

void gfkMatchFacts::drawMatchStats(int pass) const
{
    const int lineups = lineupTop();
    const kampFakta* f = facts->getFacts();
    drawPanel(pass, statsX, statsBoxWidth, height - (lineups + statsTop), statsHeight, 0, nullptr, rowHeight, 0, false,
              -1, true);
    if (pass == drawPass::text) {
        drawTextCentered("MATCH STATS", statsWidth, height - (lineups + statsTitle), 3, statsX);
        drawTextCentered("Action Areas", statsWidth, height - (lineups + areasTitle), 3, statsX);
    }
    if (pass == drawPass::lines)
        for (int i = 0; i < matchStatsBlock::barCount; ++i) {
            const float y = float(height - (lineups + separatorTop + separatorStep * i));
            glVertex2f(float(statsX), y);
            glVertex2f(float(statsX + statsBoxWidth), y);
        }
    // Without the statistics record, only the panel, the titles and the separators are drawn.
    if (!f) return;
    int tops[matchStatsBlock::barCount];
    // The bar tops are offsets from the line-ups' top and move with the goal block's height.
    for (int i = 0; i < matchStatsBlock::barCount; ++i) tops[i] = lineups + barTops[i];
    matchStatsBlock::drawBars(pass, height, *f, barX, barWidth, tops,
                              homeClub ? homeClub->getColourIndex() : neutralColourIndex,
                              awayClub ? awayClub->getColourIndex() : neutralColourIndex);
    matchStatsBlock::drawPitch(pass, height, pitchCentre, lineups + pitchTop);
    if (pass == drawPass::gradients) {
        // The thirds' borders: white ticks down the pitch.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBegin(GL_QUADS);
        // Dashes start every 10 pixels, and each one must end within the pitch's height.
        for (int x : tickXs)
            for (int t = 0; t + tickLength <= matchStatsBlock::pitchHeight; t += tickStep)
                drawQuad(float(x), float(height - (lineups + tickTop + t)), 1.0f, -float(tickLength), false);
        glEnd();
    }
    matchStatsBlock::drawShares(pass, height, *f, shareLefts, lineups + shareY);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkMatchFacts::pressed(int id, int)
{
    const int n = id - firstLink;
    // Ids outside the link range, or from other items, change nothing.
    if (n < 0 || n >= int(links.size())) return pc::noChange;
    const nameLink& target = links[size_t(n)];
    // Club links carry a club id above 0 with player id 0; player links carry a club id of -1.
    if (target.clubId > 0) return store->showClub(target.clubId);
    // A negative player id (a youth player) opens the youth academy page rather than a player
    // page.
    if (target.playerId < 0) return pc::youthAcademy;
    return store->showPlayer(target.playerId);
}
