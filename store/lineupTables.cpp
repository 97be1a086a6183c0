// The line-up tables of the week and the turn sheet they come from and go back into: one row per
// match of the own club this week, 16 slots (1-11 the starters, 12-16 the substitutes) and five
// planned substitutions per row.
//
// Sections: building | slots and formations | sheet sections | reading the sheet | writing the
// sheet and saving
#include <algorithm>

#include "store/minne.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/teamDetails.h"
#include "model/termListe.h"
#include "model/turnSheet.h"

namespace {

const int32_t noReplacedSlot = 99;
const int32_t noMinute = -99;
const int32_t firstSubstituteSlot = 12;
const int32_t defaultFormation = 5;

// Position codes of each line by its size, left to right as the formation table lists them.
const int32_t defenceCodes[6][5] = {{}, {}, {}, {3, 3, 3}, {4, 3, 3, 2}, {4, 3, 3, 3, 2}};
const int32_t midfieldCodes[6][5] = {{}, {}, {13, 13}, {13, 13, 13}, {14, 13, 13, 12}, {14, 13, 13, 13, 12}};
const int32_t attackCodes[5][4] = {{}, {23}, {23, 23}, {23, 23, 23}, {24, 23, 23, 22}};

}  // namespace

// ---------------------------------------------------------------- building

void minne::freeLineupTables()
{
    resetLineupTables();
}

void minne::resetLineupTables()
{
    sheetCount = 0;
    lineupIds.clear();
    lineupPositions.clear();
    lineupNumbers.clear();
    subReplaced.clear();
    subMinute.clear();
    subCondition.clear();
}

void minne::buildLineupTables()
{
    freeLineupTables();
    // The rows are new: no match of the week is chosen yet.
    selectedMatch = -1;
    selectedSheet = -1;
    const int32_t week = gameInfo ? gameInfo->getWeek() : 0;
    sheetCount = ownFixtures ? ownFixtures->countInWeek(week) : 0;
    if (sheetCount > 0) {
        slotRow empty;
        empty.fill(0);
        substituteRow replaced, minutes, conditions;
        replaced.fill(noReplacedSlot);
        minutes.fill(noMinute);
        conditions.fill(0);
        lineupIds.assign(sheetCount, empty);
        lineupPositions.assign(sheetCount, empty);
        lineupNumbers.assign(sheetCount, empty);
        subReplaced.assign(sheetCount, replaced);
        subMinute.assign(sheetCount, minutes);
        subCondition.assign(sheetCount, conditions);
    }

    turnSheet.reset(new ::turnSheet);
    turnSheet->setKeepActions(true);
    const int32_t own = ownClub ? ownClub->getId() : -1;
    bool rebuild = true;
    if (ownClub && gameInfo && turnSheet->load(gameInfo->buildTurnSheetPath(own))) {
        freeActions(turnSheetActions);
        turnSheetActions = turnSheet->getActions();
        rebuild = turnSheet->isShortForm();
    }
    turnSheet->setActions(turnSheetActions);
    const int32_t season = gameInfo ? gameInfo->getSeason() : 0;
    const int32_t sections = turnSheet->countMatchSheets();
    if (rebuild || sections == 0) {
        turnSheet->reset(own, week, season, sheetCount);
        for (int32_t row = 0; row < sheetCount; ++row) setSheetMatchKeys(row);
    } else if (sections < sheetCount) {
        // A sheet saved before a match was added to the week gets a section for it.
        turnSheet->reset(own, week, season, sheetCount);
        for (int32_t row = sections; row < sheetCount; ++row) setSheetMatchKeys(row);
    }

    for (int32_t row = 0; row < sheetCount; ++row) {
        readSheetLineups(turnSheet, row);
        readSheetSubstitutions(turnSheet, row, rebuild);
    }
    // Players who left, or who are injured or banned for the match, leave the line-up.
    for (int32_t row = 0; row < sheetCount; ++row)
        for (int32_t& id : lineupIds[row]) {
            if (id == 0) continue;
            const spiller* p = findOwnPlayer(id);
            if (!p || !p->isAvailable(row)) id = 0;
        }
}

// ---------------------------------------------------------------- slots and formations

void minne::setLineupFormation(int32_t formation, int32_t row)
{
    if (rowCheck(row) < 0) return;
    if (getFormationDefenders(formation) == 0) formation = defaultFormation;
    const int32_t d = getFormationDefenders(formation);
    const int32_t m = getFormationMidfielders(formation);
    const int32_t a = getFormationAttackers(formation);
    slotRow& positions = lineupPositions[row];
    int32_t slot = 0;
    positions[slot++] = 1;
    for (int32_t i = 0; i < d; ++i) positions[slot++] = defenceCodes[d][i];
    for (int32_t i = 0; i < m; ++i) positions[slot++] = midfieldCodes[m][i];
    for (int32_t i = 0; i < a; ++i) positions[slot++] = attackCodes[a][i];
}

int32_t minne::findLineupSlot(int32_t playerId) const
{
    if (rowCheck(selectedSheet) < 0) return -1;
    const slotRow& ids = lineupIds[selectedSheet];
    for (int32_t s = 0; s < lineupSlots; ++s)
        if (ids[s] == playerId) return s;
    return -1;
}

void minne::removeFromLineup(int32_t playerId)
{
    if (rowCheck(selectedSheet) < 0) return;
    for (int32_t& id : lineupIds[selectedSheet])
        if (id == playerId) id = 0;
}

bool minne::isLineupComplete(int32_t row) const
{
    if (rowCheck(row) < 0) return false;
    const slotRow& ids = lineupIds[row];
    return std::all_of(ids.begin(), ids.end(), [](int32_t id) { return id != 0; });
}

// ---------------------------------------------------------------- sheet sections

// A sheet may hold sections past the week's matches (a sheet saved for a fuller week); only the
// rows of this week's matches have tactics here.
teamTactics* minne::getTactics(int32_t row) const
{
    matchTurnSheet* m = turnSheet && rowCheck(row) >= 0 ? turnSheet->getMatchSheet(row) : nullptr;
    return m ? &m->getTactics() : nullptr;
}

teamTactics* minne::getSelectedTactics() const
{
    return getTactics(selectedSheet);
}

trainingSchedule* minne::getTrainingSchedule() const
{
    if (turnSheet && turnSheet->getTrainingSchedule()) return turnSheet->getTrainingSchedule();
    return teamDetails ? &teamDetails->getSchedule() : nullptr;
}

void minne::setSheetMatchKeys(int32_t row)
{
    const fixtures* f = getUpcomingFixture(row);
    if (!f || !turnSheet || !ownClub) return;
    turnSheet->setMatchKeys(row, f->getMatchNumber(), ownClub->getId(), f->getOpponentId(ownClub->getId()));
}

// ---------------------------------------------------------------- reading the sheet

// Slots and order numbers outside 1-16 name no table cell and are left out.
void minne::readSheetLineups(::turnSheet* sheet, int32_t row)
{
    const matchTurnSheet* m = sheet && rowCheck(row) >= 0 ? sheet->getMatchSheet(row) : nullptr;
    if (!m) return;
    if (!m->getLineups() && row > 0) {
        lineupIds[row] = lineupIds[row - 1];
        lineupNumbers[row] = lineupNumbers[row - 1];
    }
    for (const lineup* l = m->getLineups(); l; l = l->nextEntry()) {
        const int32_t slot = l->getSlot();
        if (slot < 1 || slot > lineupSlots) continue;
        lineupIds[row][slot - 1] = l->getPlayerId();
        if (slot >= firstSubstituteSlot) lineupPositions[row][slot - 1] = l->getPosition();
        const int32_t number = l->getPenaltyRank();
        if (number >= 1 && number <= lineupSlots) lineupNumbers[row][number - 1] = l->getPlayerId();
    }
}

void minne::readSheetSubstitutions(::turnSheet* sheet, int32_t row, bool copyFromPrevious)
{
    if (!sheet || rowCheck(row) < 0) return;
    if (copyFromPrevious && row > 0) {
        sheet->copyTeamTactics(0, row);
        subReplaced[row] = subReplaced[row - 1];
        subCondition[row] = subCondition[row - 1];
        // A copied minute is kept disabled: an active one negated, one already off (a copy itself,
        // or none at all) left as it is.
        for (int32_t i = 0; i < substituteRows; ++i) {
            const int32_t minute = subMinute[row - 1][i];
            subMinute[row][i] = minute > 0 ? -minute : minute;
        }
    }
    const matchTurnSheet* m = sheet->getMatchSheet(row);
    if (!m) return;
    setLineupFormation(m->getTactics().getFormation(), row);
    for (const substTactics* s = m->getSubstitutions(); s; s = s->nextSubstitution()) {
        const int32_t i = s->getSubstituteSlot() - firstSubstituteSlot;
        const int32_t replaced = s->getReplacedSlot() - 1;
        if (i < 0 || i >= substituteRows || replaced < 0 || replaced >= firstSubstituteSlot - 1) continue;
        int32_t minute, condition;
        splitSubstitutionTrigger(s->getTrigger(), minute, condition);
        subReplaced[row][i] = replaced;
        subMinute[row][i] = minute;
        subCondition[row][i] = condition;
    }
}

// ---------------------------------------------------------------- writing the sheet and saving

// A player keeps his place in the order (the last place he holds); the others get 17, 18, ... in
// slot order.
void minne::writeSheetLineups(::turnSheet* sheet, int32_t row) const
{
    if (!sheet || rowCheck(row) < 0 || !ownClub) return;
    const fixtures* f = getUpcomingFixture(row);
    const matchTurnSheet* m = sheet->getMatchSheet(row);
    const int32_t matchNumber = f ? f->getMatchNumber() : m ? m->getMatchNumber() : 0;
    const int32_t opponent = f ? f->getOpponentId(ownClub->getId()) : m ? m->getOpponentId() : 0;
    int32_t nextNumber = lineupSlots + 1;
    for (int32_t s = 0; s < lineupSlots; ++s) {
        const int32_t player = lineupIds[row][s];
        if (player == 0) continue;
        int32_t number = 0;
        for (int32_t n = 0; n < lineupSlots; ++n)
            if (lineupNumbers[row][n] == player) number = n + 1;
        if (number == 0) number = nextNumber++;
        lineup* entry = new lineup(player, ownClub->getId(), opponent, lineupPositions[row][s], matchNumber, s + 1);
        entry->setPenaltyRank(number);
        sheet->addLineup(row, entry);
    }
}

void minne::writeSheetSubstitutions(::turnSheet* sheet, int32_t row) const
{
    if (!sheet || rowCheck(row) < 0) return;
    for (int32_t i = 0; i < substituteRows; ++i) {
        if (subReplaced[row][i] == noReplacedSlot || subMinute[row][i] <= 0) continue;
        substTactics* s = new substTactics;
        s->setSubstitution(makeSubstitutionTrigger(subMinute[row][i], subCondition[row][i]), firstSubstituteSlot + i,
                           subReplaced[row][i] + 1);
        sheet->addSubstitution(row, s);
    }
}

bool minne::saveTurnSheet()
{
    if (!turnSheet || !gameInfo || !ownClub) return false;
    for (int32_t row = 0; row < sheetCount; ++row) {
        turnSheet->clearMatchOrders(row);
        writeSheetLineups(turnSheet, row);
        writeSheetSubstitutions(turnSheet, row);
    }
    turnSheet->setActions(turnSheetActions);
    return turnSheet->save(gameInfo->buildTurnSheetPath(ownClub->getId()));
}

bool minne::markTurnSheetSubmitted()
{
    if (gameInfo) gameInfo->markSubmitted();
    ::turnSheet::markActionsSubmitted(turnSheetActions);
    return saveTurnSheet();
}
