// Sections: layout; loading and the rounds; the round shown; drawing; presses, hover and history.
#include "screens/club/gfkLigaFixtures.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/textures.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/kampOppsett.h"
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
// From the list's x (L): the texts of the title band and the navigation row, the score cells,
// the names either side of them and the aggregate; from its top (T): the title band T to T + 20,
// the navigation row to T + 40, then the rows of 20 pixels.

constexpr int panelX = 50, lineHeight = 20, textFont = 3;
// Offsets within a row or band, measured up from its bottom or down from the list's top.
constexpr int bandBaseline = 14, rowBaselineRise = 5, navigationBaseline = 34, messageDrop = 55;
constexpr int headingTextX = 10, previousTextX = 14, nextTextX = 749;
// Previous starts 10 pixels left of the list and Next at 726, each 70 wide; presses and hover test
// these boxes on the navigation row.
constexpr int previousBoxX = -10, nextBoxX = 726, navigationBoxWidth = 70;
constexpr int previousArrowX = -8, nextArrowX = 779, arrowRise = 18, arrowSheet = 1, arrowSize = 16;
constexpr int previousArrowCell = 32, nextArrowCell = 33;
// Week and round labels start at 373, or at 370 for rounds of two digits; cup and play-off names
// are centred on 393 and 395 instead.
constexpr int roundTextX = 373, roundTextXWide = 370, cupLabelCentre = 393, playOffLabelCentre = 395;
constexpr int groupBoxX = 370, groupBoxWidth = 51, groupTextX = 375;
constexpr int scoreBoxAX = 368, scoreBoxBX = 403, scoreBoxWidth = 20, scoreBoxHeight = 18;
constexpr int homeNameRight = 363, dashX = 393, awayNameX = 428, homeGoalsRight = 383, awayGoalsX = 408;
constexpr int aggregateRight = 663;
// Press areas: the home name from 228 to 368, the away name from 422 to 562 and the score from 368
// to 423, each one row high.
constexpr int homeCellX = 228, awayCellX = 422, nameCellWidth = 140, scoreCellX = 368, scoreCellWidth = 55;
constexpr int markerX = -4, markerSheet = 1, markerCell = 34, iconSheet = 14, iconSize = 16, iconRise = 18;
constexpr int extraTimeCell = 51, penaltiesCell = 52;
constexpr int homeIconGap = 19, awayIconGap = 3;
// A club name stops this short of whatever follows it.
constexpr int nameMargin = 8;
// A band of the navigation row and of a heading, 19 pixels high.
constexpr int bandHeight = 19;
// The scroll bar: right of the page width, from T + 55, leaving T + 55 at the bottom.
constexpr int barInset = 35, barShift = 55;
constexpr int scrollerId = 1;
// Without a round the list shows its message on a background three rows high.
constexpr int emptyHeight = 60;
// The European competitions play their group stage in rounds 1 to 6.
constexpr int groupStageRounds = 6;
// League play-off rounds are stored from 91 on and follow the league's last round.
constexpr int playOffRoundBase = 90;

// Groups 1 to 26 take the text getGroupLetter gives; any other number is written in digits, so 27
// gives "Group 27".
std::string groupHeading(int n)
{
    return "Group " + (n >= 1 && n <= 26 ? std::string(getGroupLetter(n)) : std::to_string(n));
}

}  // namespace

// Any mode other than fixturesMode gives the results tab.
gfkLigaFixtures::gfkLigaFixtures(int mode)
    : gfkSerie(mode == fixturesMode ? fixturesTab : resultsTab), fixturesView(mode == fixturesMode)
{
}

// The list read by loadMatches lives as long as the page, since every matchRow points into it.
gfkLigaFixtures::~gfkLigaFixtures() { freeFixtureList(list); }

// activate places the scroll bar from listTop, so a new position reaches the bar only if set
// before activate.
void gfkLigaFixtures::setListPosition(int x, int top)
{
    listX = x;
    listTop = top;
}

// ---- Loading and the rounds ----------------------------------------------------------------

void gfkLigaFixtures::activate()
{
    // The order is needed: loadMatches fills list, scanRounds finds the first, last and next
    // rounds in it, prepareRows builds the rows showRound filters, and openingRound uses
    // scanRounds' results.
    gfkSerie::activate();
    auto bar = std::make_unique<rowScroller>(scrollerId, panelWidth + barInset, listTop + barShift, listTop + barShift,
                                             lineHeight, 0);
    // The page keeps a plain pointer for its own calls; the item list now holds the bar.
    scroller = bar.get();
    addItem(std::move(bar));
    loadMatches();
    scanRounds();
    prepareRows();
    showRound(openingRound());
}

void gfkLigaFixtures::loadMatches()
{
    // Without a store or game info, list is left as it is and the later steps find no matches in
    // it.
    if (!store || !store->gameInfo) return;
    const gameInfo& info = *store->gameInfo;
    // Embedded, the page lists the friendlies, taking the whole list loaded from the game info.
    if (isEmbedded()) {
        friendlies played;
        played.setGameInfo(&info);
        played.load();
        list = played.takeList();
    } else {
        const turnering* shown = competition();
        if (!shown) return;
        const int32_t id = shown->getId();
        const bool cupFile = shown->isCup();
        // The schedule gives each round its week; a round of another competition that names this one
        // second is one it hosts (a play-off with the division above) and is listed with its own.
        struct scheduledRound {
            int32_t competition, round, week;
        };
        std::vector<scheduledRound> rounds;
        for (const qvBaseObject* o = store->schedule; o; o = o->next) {
            const kampOppsett& entry = *static_cast<const kampOppsett*>(o);
            if (entry.getCompetitionId() == id || entry.getSecondCompetitionId() == id)
                rounds.push_back({entry.getCompetitionId(), entry.getRound(), entry.getWeek()});
        }
        // Orders entries by competition, then by round, the order upper_bound in entryOf needs.
        const auto before = [](const scheduledRound& a, const scheduledRound& b) {
            return a.competition != b.competition ? a.competition < b.competition : a.round < b.round;
        };
        // Stable, so that of two entries for one round the later one gives its week, as it always has.
        std::stable_sort(rounds.begin(), rounds.end(), before);
        const auto entryOf = [&](int32_t competition, int32_t round) -> const scheduledRound* {
            // upper_bound gives the first entry after (competition, round); the entry before it,
            // if it matches, is the last of the equal ones, so with entries for round 3 with weeks
            // 10 and 12, in that order, round 3 gets week 12.
            const auto after = std::upper_bound(rounds.begin(), rounds.end(), scheduledRound{competition, round, 0}, before);
            if (after == rounds.begin()) return nullptr;
            const scheduledRound& last = *(after - 1);
            return last.competition == competition && last.round == round ? &last : nullptr;
        };
        // A fixture is kept if it belongs to this competition, or if its round of another
        // competition is on the schedule list, which holds only rounds naming this competition.
        list = readFixturesWhere(info, cupFile, [&](const fixtures& f) {
            return f.getCompetitionId() == id || entryOf(f.getCompetitionId(), f.getRound());
        });
        // A match whose round has no schedule entry keeps the week it was read with.
        for (fixtures* f = list; f; f = f->next)
            if (const scheduledRound* entry = entryOf(f->getCompetitionId(), f->getRound())) f->setWeek(entry->week);
        const int32_t leagueRounds = shown->getLeagueRoundCount();
        // Play-off rounds stored above 90 are given a round after the league's rounds: with 30
        // league rounds, round 91 becomes 31 and 92 becomes 32.
        for (fixtures* f = list; f; f = f->next)
            if (f->getRound() > playOffRoundBase) f->setRoundOverride(leagueRounds + f->getRound() - playOffRoundBase);
    }
    list = sortFixturesByRound(list, 1);
    for (fixtures* f = list; f; f = f->next) {
        // A club not found in store->clubs makes prepareRows leave that side without a link.
        f->setHomeClub(findClubById(store->clubs, f->getHomeClubId()));
        f->setAwayClub(findClubById(store->clubs, f->getAwayClubId()));
    }
}

// Results open on the round before the next one (for the friendlies, the last week before it that
// has any); with nothing to come, on the last round. Nothing played yet shows no round: the
// season's first round, or the first friendly week.
int gfkLigaFixtures::openingRound() const
{
    // The fixtures view opens on the next round; -1, the value scanRounds leaves when none lies
    // ahead, shows the empty message.
    if (fixturesView) return nextRound;
    if (nextRound > firstRound) {
        if (!isEmbedded()) return nextRound - 1;
        // nextRound is itself a held round and firstRound is smaller, so an earlier entry always
        // exists: held weeks 3, 5 and 9 with 9 next give 5.
        return *(std::lower_bound(heldRounds.begin(), heldRounds.end(), nextRound) - 1);
    }
    // Embedded, with the first friendly week still ahead, nothing has been played yet.
    if (isEmbedded() && firstRound == nextRound) return -1;
    // Here nextRound is -1 or no greater than the first round; a list with matches and a next
    // round other than 1 opens on its last round, as when every match is past.
    if (lastRound != -1 && nextRound != 1) return lastRound;
    return -1;
}

void gfkLigaFixtures::scanRounds()
{
    // Without game info the week is 0, so every match with a scheduled week counts as to come.
    const int32_t week = store && store->gameInfo ? store->gameInfo->getWeek() : 0;
    for (const fixtures* f = list; f; f = f->next) {
        const int round = f->getRound();
        firstRound = std::min(firstRound, round);
        lastRound = std::max(lastRound, round);
        // A match without a week on the schedule counts as past.
        if (f->getWeek() != -1 && f->getWeek() >= week && (nextRound == -1 || round < nextRound)) nextRound = round;
        heldRounds.push_back(round);
    }
    // Each round once and in order, for the friendly week stepping and openingRound's search.
    std::sort(heldRounds.begin(), heldRounds.end());
    heldRounds.erase(std::unique(heldRounds.begin(), heldRounds.end()), heldRounds.end());
}

int gfkLigaFixtures::neighbourRound(int step) const
{
    // A competition steps one round at a time, even to a round without matches; friendlies jump to
    // the nearest held week.
    if (!isEmbedded()) return shownRound + step;
    if (step < 0) {
        const auto at = std::lower_bound(heldRounds.begin(), heldRounds.end(), shownRound);
        // At the first held week, or before it, the shown week stays.
        return at == heldRounds.begin() ? shownRound : *(at - 1);
    }
    const auto at = std::upper_bound(heldRounds.begin(), heldRounds.end(), shownRound);
    return at == heldRounds.end() ? shownRound : *at;
}

// Everything a match row shows, worked out once.
void gfkLigaFixtures::prepareRows()
{
    // Friendlies have no competition, so their names are looked up without one.
    const turnering* shown = isEmbedded() ? nullptr : competition();
    const turnering* all = store ? store->competitions.get() : nullptr;
    for (fixtures* f = list; f; f = f->next) {
        matchRow row;
        row.match = f;
        row.round = f->getRound();
        row.played = f->isPlayed();
        row.homeLinked = f->getHomeClub() != nullptr;
        row.awayLinked = f->getAwayClub() != nullptr;
        const char* home = f->getHomeClubName(shown, all);
        const char* away = f->getAwayClubName(shown, all);
        // A club the store's list does not hold has no name on record.
        row.home = home ? home : "-";
        row.away = away ? away : "-";
        if (row.played) {
            row.homeGoals = std::to_string(f->getHomeGoals());
            row.awayGoals = std::to_string(f->getAwayGoals());
            aggregateText(*f, row.aggregate);
            if (f->wentToPenalties()) {
                row.iconCell = penaltiesCell;
                // The penalty icon goes beside the side with more penalties, the extra-time icon
                // beside the club fixtureWinner returns.
                row.iconAtHome = f->getHomePenalties() > f->getAwayPenalties();
            } else if (f->wentToExtraTime()) {
                row.iconCell = extraTimeCell;
                row.iconAtHome = fixtureWinner(*f) == f->getHomeClubId();
            }
        }
        // The home side ends at its right edge with room for the icon before it; the away side
        // stops short of the aggregate, else of the page's right edge, and of its icon.
        const int awayEnd = row.aggregate.empty() ? panelX + panelWidth - listX - nameMargin
                                                  : aggregateRight - int(measureText(row.aggregate.c_str(), textFont)) - nameMargin;
        const bool awayIcon = row.iconCell >= 0 && !row.iconAtHome;
        // Home names get 363 − 19 − 8 = 336 pixels, since they end at 363 with the icon's room
        // before them.
        row.home = fitToWidth(row.home, textFont, homeNameRight - homeIconGap - nameMargin);
        // With an aggregate 40 pixels wide the away side ends at 663 − 40 − 8 = 615, leaving 615 −
        // 428 = 187 pixels, or 168 when the icon sits after the away name.
        row.away = fitToWidth(row.away, textFont, awayEnd - awayNameX - (awayIcon ? awayIconGap + iconSize : 0));
        // Widths kept for right-aligning the home name and for placing the icons.
        row.homeWidth = int(measureText(row.home.c_str(), textFont));
        row.awayWidth = int(measureText(row.away.c_str(), textFont));
        matches.push_back(row);
    }
}

// ---- The round shown -----------------------------------------------------------------------

void gfkLigaFixtures::showRound(int round)
{
    // Lines, headings and the label are rebuilt for every round shown; -1 leaves them empty and
    // brings the empty message.
    shownRound = round;
    lines.clear();
    headings.clear();
    roundLabel.clear();
    const turnering* shown = isEmbedded() ? nullptr : competition();
    // Group headings apply only to a European competition in rounds 1 to 6; friendlies have no
    // competition and never get them.
    groupStage = shown && shown->getNation() == europeanArea && round <= groupStageRounds;
    if (round != -1) {
        int k = 0;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            if (matches[i].round != round) continue;
            // Every second match of a group-stage round opens a group: matches 0 and 1 fall under
            // group 1 (0 / 2 + 1), matches 2 and 3 under group 2.
            if (groupStage && k % 2 == 0) {
                headings.push_back(groupHeading(k / 2 + 1));
                // The heading's index is its 1-based place in headings, which drawRound reads back
                // at index − 1.
                lines.push_back({true, int(headings.size())});
            }
            lines.push_back({false, int(i)});
            ++k;
        }
        // Labels of rounds of two digits start 3 pixels further left.
        const int wide = round >= 10 ? roundTextXWide : roundTextX;
        if (isEmbedded()) {
            roundLabel = "Week " + std::to_string(round);
            roundLabelX = listX + wide;
        } else if (shown && shown->isCup()) {
            roundLabel = " ";
            appendCupRoundName(roundLabel, shown->getCupFormat(), round, true);
            roundLabelX = listX + cupLabelCentre - int(measureText(roundLabel.c_str(), textFont)) / 2;
        } else if (shown && round > shown->getLeagueRoundCount()) {
            const char* name =
                playOffRoundName(shown->getNation(), shown->getLevel(), round - shown->getLeagueRoundCount(), true);
            // A play-off round without a name shows an empty label.
            roundLabel = name ? name : "";
            roundLabelX = listX + playOffLabelCentre - int(measureText(roundLabel.c_str(), textFont)) / 2;
        } else {
            roundLabel = "Round " + std::to_string(round);
            roundLabelX = listX + wide;
        }
    }
    // The scroll bar is told the count only when it changes.
    if (int(lines.size()) != rowCount) {
        rowCount = int(lines.size());
        if (scroller) scroller->setRows(rowCount);
    }
}

int gfkLigaFixtures::firstShown() const { return scroller ? scroller->first() : 0; }

int gfkLigaFixtures::lastShown() const
{
    // The scroller's last row can run past the lines held, so it is capped at the last line; with
    // no lines this gives -1, and the loops draw nothing.
    return scroller ? std::min(scroller->last(), int(lines.size()) - 1) : int(lines.size()) - 1;
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkLigaFixtures::drawArea(int pass)
{
    // No round to show (-1) gives only the title band and a message.
    if (shownRound == -1)
        drawEmpty(pass);
    else
        drawRound(pass);
}

void gfkLigaFixtures::drawEmpty(int pass) const
{
    const int top = height - listTop;
    // The fill hangs 60 pixels below the title band, three rows, while the band itself spans the
    // 20 pixels above the same y.
    if (pass == drawPass::fill) drawQuad(float(panelX), float(top - lineHeight), float(panelWidth), float(-emptyHeight), false);
    if (pass == drawPass::band) drawQuad(float(panelX), float(top - lineHeight), float(panelWidth), float(lineHeight), false);
    if (pass != drawPass::text) return;
    drawText(fixturesView ? "FIXTURES" : "RESULTS", listX + headingTextX, top - bandBaseline, textFont);
    drawText(fixturesView ? "There are no remaining fixtures" : "No matches played", listX + headingTextX,
             height - (listTop + messageDrop), textFont);
}

void gfkLigaFixtures::drawRound(int pass) const
{
    const int top = height - listTop;
    const int first = firstShown(), last = lastShown();
    // Visible lines, none when the range is empty; the fill below the title covers these plus the
    // navigation row.
    const int shownCount = std::max(0, last - first + 1);
    if (pass == drawPass::fill)
        drawQuad(float(panelX), float(top - lineHeight), float(panelWidth), float(-(shownCount + 1) * lineHeight), false);
    if (pass == drawPass::darkFill)
        drawQuad(float(panelX), float(top - 2 * lineHeight), float(panelWidth), float(bandHeight), false);
    if (pass == drawPass::band) drawQuad(float(panelX), float(top - lineHeight), float(panelWidth), float(lineHeight), false);
    // Lines for the visible rows and both bands.
    if (pass == drawPass::lines) drawRowLines(shownCount + 2, float(panelX), float(panelWidth), float(top), float(lineHeight), false);
    if (pass == drawPass::text) {
        // A round before the next one, or any round when none lies ahead, is headed as results,
        // whichever tab opened the page.
        const bool results = shownRound < nextRound || nextRound == -1;
        drawText(results ? "RESULTS" : "FIXTURES", listX + headingTextX, top - bandBaseline, textFont);
        if (hasEarlier()) drawText("Previous", listX + previousTextX, top - navigationBaseline, textFont);
        if (hasLater()) drawText("Next", listX + nextTextX, top - navigationBaseline, textFont);
        drawText(roundLabel.c_str(), roundLabelX, top - navigationBaseline, textFont);
    }
    if (pass == drawPass::sprites) {
        const float arrowTop = float(top - 2 * lineHeight + arrowRise);
        if (hasEarlier()) drawSprite(arrowSheet, previousArrowCell, float(listX + previousArrowX), arrowTop, arrowSize);
        if (hasLater()) drawSprite(arrowSheet, nextArrowCell, float(listX + nextArrowX), arrowTop, arrowSize);
    }
    for (int i = first; i <= last; ++i) {
        const line& l = lines[std::size_t(i)];
        // Row positions count from the first visible line, so scrolled-off lines take no space.
        const int rowTop = lineTop(i - first);
        if (!l.heading) {
            drawMatch(pass, matches[std::size_t(l.index)], rowTop);
            continue;
        }
        // A heading line shows a small box with its group name instead of a match.
        const int bottom = height - rowTop - lineHeight;
        if (pass == drawPass::fill)
            drawQuad(float(listX + groupBoxX), float(bottom + bandHeight), float(groupBoxWidth), float(-bandHeight), false);
        if (pass == drawPass::text)
            drawText(headings[std::size_t(l.index - 1)].c_str(), listX + groupTextX, bottom + rowBaselineRise, textFont);
    }
}

void gfkLigaFixtures::drawMatch(int pass, const matchRow& row, int rowTop) const
{
    // Screen y of the row's bottom; the row spans 20 pixels above it.
    const int bottom = height - rowTop - lineHeight;
    const int L = listX;
    if (pass == drawPass::fill) {
        for (int x : {scoreBoxAX, scoreBoxBX})
            drawQuad(float(L + x), float(bottom + lineHeight - 1), float(scoreBoxWidth), float(-scoreBoxHeight), false);
    }
    if (pass == drawPass::sprites) {
        const float spriteTop = float(bottom + iconRise);
        if (row.match->hasMarker()) drawSprite(markerSheet, markerCell, float(L + markerX), spriteTop, iconSize);
        if (row.iconCell >= 0) {
            // Before the home name, 19 pixels left of where it starts, or 3 pixels after the away
            // name ends.
            const int x = row.iconAtHome ? L + homeNameRight - row.homeWidth - homeIconGap
                                         : L + awayNameX + row.awayWidth + awayIconGap;
            drawSprite(iconSheet, row.iconCell, float(x), spriteTop, iconSize);
        }
    }
    if (pass != drawPass::text) return;
    const int baseline = bottom + rowBaselineRise;
    // Home names are right-aligned on 363 by their measured width.
    drawText(row.home.c_str(), L + homeNameRight - row.homeWidth, baseline, textFont);
    drawText("-", L + dashX, baseline, textFont);
    drawText(row.away.c_str(), L + awayNameX, baseline, textFont);
    // A match not yet played shows only its names and the dash.
    if (!row.played) return;
    drawTextRight(row.homeGoals.c_str(), L + homeGoalsRight, baseline, textFont);
    drawText(row.awayGoals.c_str(), L + awayGoalsX, baseline, textFont);
    if (!row.aggregate.empty()) drawTextRight(row.aggregate.c_str(), L + aggregateRight, baseline, textFont);
}

// ---- Presses, hover and history ------------------------------------------------------------

gfkLigaFixtures::cell gfkLigaFixtures::cellAt(const matchRow& row, int px, int py, int rowTop) const
{
    const int bottom = height - rowTop - lineHeight;
    const int L = listX;
    // Tested in order home, away, score; an unlinked name or an unplayed score takes no press.
    if (row.homeLinked && isPointInRect(px, py, L + homeCellX, bottom, nameCellWidth, lineHeight)) return homeCell;
    if (row.awayLinked && isPointInRect(px, py, L + awayCellX, bottom, nameCellWidth, lineHeight)) return awayCell;
    if (row.played && isPointInRect(px, py, L + scoreCellX, bottom, scoreCellWidth, lineHeight)) return scoreCell;
    return noCell;
}

int gfkLigaFixtures::lineAt(int px, int py, cell& on) const
{
    on = noCell;
    // Heading lines are skipped, and the first visible match with a cell under the point wins.
    if (shownRound == -1) return -1;
    const int first = firstShown(), last = lastShown();
    for (int i = first; i <= last; ++i) {
        const line& l = lines[std::size_t(i)];
        if (l.heading) continue;
        on = cellAt(matches[std::size_t(l.index)], px, py, lineTop(i - first));
        if (on != noCell) return i;
    }
    return -1;
}

int gfkLigaFixtures::pressedInPage(int x, int y)
{
    // The empty message has no navigation and no rows to press.
    if (shownRound == -1) return pc::noChange;
    // Screen y of the navigation row's bottom, the second line below the list's top.
    const int navigationBottom = height - listTop - 2 * lineHeight;
    if (hasEarlier() && isPointInRect(x, y, listX + previousBoxX, navigationBottom, navigationBoxWidth, lineHeight)) {
        // neighbourRound can return the shown round, which showRound then rebuilds unchanged.
        showRound(neighbourRound(-1));
        return pc::noChange;
    }
    if (hasLater() && isPointInRect(x, y, listX + nextBoxX, navigationBottom, navigationBoxWidth, lineHeight)) {
        showRound(neighbourRound(+1));
        return pc::noChange;
    }
    cell on = noCell;
    const int i = lineAt(x, y, on);
    if (i < 0) return pc::noChange;
    // lineAt only returns match lines, so the index is a match's.
    const fixtures& f = *matches[std::size_t(lines[std::size_t(i)].index)].match;
    // A club press keeps the link's default kind with the club id; a score press opens the match
    // facts, flagged as a friendly when embedded.
    leagueLink box;
    if (on == homeCell) {
        box.id = f.getHomeClubId();
    } else if (on == awayCell) {
        box.id = f.getAwayClubId();
    } else {
        box.kind = linkKind::matchFacts;
        box.id = f.getMatchNumber();
        box.friendly = isEmbedded();
    }
    // The page code of the link's target becomes the result of the press.
    return followLink(*store, &box);
}

void gfkLigaFixtures::hoverInPage(int x, int y)
{
    if (shownRound == -1) return;
    const int navigationBottom = height - listTop - 2 * lineHeight;
    if (hasEarlier()) drawHoverHighlight(x, y, listX + previousBoxX, navigationBottom, navigationBoxWidth, lineHeight);
    if (hasLater()) drawHoverHighlight(x, y, listX + nextBoxX, navigationBottom, navigationBoxWidth, lineHeight);
    cell on = noCell;
    const int i = lineAt(x, y, on);
    if (i < 0) return;
    // The highlight is placed with the same row geometry the press test used.
    const int bottom = height - lineTop(i - firstShown()) - lineHeight;
    const int L = listX;
    if (on == homeCell) drawHoverHighlight(x, y, L + homeCellX, bottom, nameCellWidth, lineHeight);
    if (on == awayCell) drawHoverHighlight(x, y, L + awayCellX, bottom, nameCellWidth, lineHeight);
    if (on == scoreCell) drawHoverHighlight(x, y, L + scoreCellX, bottom, scoreCellWidth, lineHeight);
}

void gfkLigaFixtures::saveHistory(navHistory* entry, int mode)
{
    gfkSerie::saveHistory(entry, mode);
    // Only mode 2 saves the round, in values[1], and the scroll offset.
    if (!entry || mode != 2) return;
    entry->values[1] = shownRound;
    entry->setScrollOffset(scroller ? scroller->getOffset() : 0.0f);
}

void gfkLigaFixtures::restoreHistory(navHistory* entry, int mode)
{
    gfkSerie::restoreHistory(entry, mode);
    if (!entry || mode != 2) return;
    const int round = entry->values[1];
    // A saved round outside the first-to-last range shows the empty message; the offset is set
    // after showRound has given the bar its row count.
    showRound(round >= firstRound && round <= lastRound ? round : -1);
    if (scroller) scroller->setOffset(entry->getScrollOffset());
}
