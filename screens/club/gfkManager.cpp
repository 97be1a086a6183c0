/*
 * Shows the store's shown manager. activate builds the texts that need lookups (club name by id,
 * nationality, appointment, months in charge) and the honours frame. drawPage draws these on each
 * pass, along with the career and transfer figures read straight from the manager. The club name,
 * when found, is also a link: pressedElsewhere matches it and hoverPage highlights the same box. A
 * press on the honours frame opens a competition, and in history mode 1 the manager's id is saved
 * and, on restore, shown again before the base restores the page.
 */
#include "screens/club/gfkManager.h"

#include <memory>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/frameHonours.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "screens/club/gfkLag.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

enum item { honoursFrame = 1 };
constexpr int panelX = 50, careerTop = 263, transferTop = 343, honoursTop = 403;
constexpr int labelX = 60, valueX = 155, flagX = 155, nationNameX = 185;
constexpr int clubLinkX = 153, clubLinkBottom = 155, rowHeight = 20;
constexpr int columnWidth = 58;
// Ten columns of 58 each from x 50, 580 wide in all.
const char* const careerTitles[10] = {"Games", "Won", "Drawn", "Lost", "GF", "GA", "GF Avg", "GA Avg", "Win%", "Draw%"};
constexpr int amountRight = 300;
// The history entry's value that holds the manager (the honours grid keeps its state in 2 and 3).
constexpr int managerValue = 0;

}  // namespace

gfkManager::gfkManager() = default;

const manager* gfkManager::shown() const { return store ? store->shownManager.get() : nullptr; }

frameHonours* gfkManager::getHonoursFrame() { return hasItem(honoursFrame) ? honoursOf(item(honoursFrame)) : nullptr; }

// Rebuilds everything on each call. The club is read by id and freed by its unique_ptr, giving a
// name only when found; a nation of 0 reads as "Unknown"; without game info, months in charge
// counts 0.
void gfkManager::activate()
{
    clearForm();
    clubName.clear();
    const manager* m = shown();
    if (m && store->gameInfo) {
        std::unique_ptr<lag> c(readClubById(*store->gameInfo, m->getClubId()));
        if (c) clubName = c->getName();
    }
    const char* nation = m && m->getNation() != 0 ? nationText(m->getNation(), 1) : nullptr;
    nationality = nation ? nation : "Unknown";
    appointed = m ? "Week " + std::to_string(m->getAppointedWeek()) + ", Season " + std::to_string(m->getAppointedSeason())
                  : std::string();
    const gameInfo* info = store ? store->gameInfo.get() : nullptr;
    monthsInCharge = m ? formatNumber(info ? m->getMonthsInCharge(info->getWeek(), info->getSeason(),
                                                                  info->getWeeksPerSeason())
                                           : 0,
                                      true)
                       : std::string();
    auto frame = std::make_unique<frameHonours>();
    frame->build(panelX, panelWidth, honoursTop, m ? m->getHonours() : nullptr, store ? store->competitions.get() : nullptr,
                 false);
    addItem(makeHonoursItem(honoursFrame, std::move(frame)));
}

void gfkManager::drawPage(int pass)
{
    const manager* m = shown();
    const int H = height;
    if (pass == drawPass::fill) drawQuad(float(panelX), float(H - 20), float(panelWidth), -60.0f, false);
    drawPanel(pass, panelX, panelWidth, H - 115, 108, 2, "MANAGER INFO", rowHeight, 10, true, -1, true);
    drawPanel(pass, panelX, panelWidth, H - careerTop, 40, 1, "CAREER RECORD", rowHeight, 10, true, -1, true);
    drawPanel(pass, panelX, panelWidth, H - transferTop, 40, 1, "TRANSFER STATS", rowHeight, 10, true, -1, true);
    if (pass == drawPass::lines) {
        drawRowLines(2, float(panelX), float(panelWidth), float(H - 163), 20.0f, false);
        drawColumnLines(9, float(panelX + columnWidth), float(H - careerTop), 40.0f, float(columnWidth), false);
    }
    if (m && m->getNation() != 0) drawNationFlag(pass, flagX, H - 161, m->getNation());
    if (pass != drawPass::text) return;
    drawText("Manager Profile", 60, H - 55, 1);
    if (!m) return;
    drawText("Name:", labelX, H - 130, 3);
    drawText(m->getName().c_str(), valueX, H - 130, 3);
    drawText("Club:", labelX, H - 150, 3);
    if (!clubName.empty()) drawText(clubName.c_str(), valueX, H - 150, 3);
    drawText("Nationality:", labelX, H - 173, 3);
    // With a flag at 155 the nation's name moves to 185; "Unknown" stays at 155.
    drawText(nationality.c_str(), m->getNation() != 0 ? nationNameX : valueX, H - 173, 3);
    drawText("Appointed:", labelX, H - 198, 3);
    drawText(appointed.c_str(), valueX, H - 198, 3);
    drawText("Months in charge:", labelX, H - 218, 3);
    drawText(monthsInCharge.c_str(), valueX, H - 218, 3);

    const int values[10] = {m->getGames(),     m->getWins(),         m->getDraws(), m->getLosses(),
                            m->getGoalsFor(),  m->getGoalsAgainst(), 0,             0,
                            m->getWinPercentage(), m->getDrawPercentage()};
    for (int k = 0; k < 10; ++k) {
        const int x = panelX + columnWidth * k;
        drawTextCentered(careerTitles[k], columnWidth, H - 278, 3, x);
        // GF Avg and GA Avg take decimals from the average getters; the other columns draw centred
        // whole numbers from values.
        if (k == 6 || k == 7)
            drawDecimal(k == 6 ? m->getGoalsForAverage() : m->getGoalsAgainstAverage(), x, H - 298, 3, false, false,
                        columnWidth);
        else
            drawNumberCentered(values[k], columnWidth, H - 298, 3, x);
    }
    const char* labels[2] = {"Total Transfer Spending", "Total Transfer Income"};
    const int amounts[2] = {m->getTransferSpending(), m->getTransferIncome()};
    for (int k = 0; k < 2; ++k) {
        const int y = H - 358 - 20 * k;
        drawText(labels[k], labelX, y, 3);
        // Amounts count thousands: a non-zero amount draws its number ending at 300, then " 000
        // Euro". Zero draws "0 Euro" from 300 plus the width of " 00", so its 0 lines up with the
        // last 0 of " 000".
        if (amounts[k] == 0) {
            drawText("0 Euro", amountRight + int(measureText(" 00", 3)), y, 3);
        } else {
            drawNumberRight(amounts[k], amountRight, y, 3, true);
            drawText(" 000 Euro", amountRight, y, 3);
        }
    }
}

int gfkManager::pressed(int id, int value)
{
    // A press on the honours frame carries the competition to open.
    if (id == honoursFrame) return clubPages::showCompetition(store, value, false);
    return pageForm::pressed(id, value);
}

int gfkManager::pressedElsewhere(int x, int y)
{
    const manager* m = shown();
    if (!m || clubName.empty()) return pc::noChange;
    // The club box runs from x 153 with its bottom 155 below the top, and is the name's width plus
    // 4 wide; hoverPage highlights the same box.
    if (isPointInRect(x, y, clubLinkX, height - clubLinkBottom, int(measureText(clubName.c_str(), 3)) + 4, rowHeight))
        return store->showClub(m->getClubId());
    return pc::noChange;
}

void gfkManager::hoverPage(int which, int x, int y)
{
    if (which == hoverPass::tint && !clubName.empty())
        drawHoverHighlight(x, y, clubLinkX, height - clubLinkBottom, int(measureText(clubName.c_str(), 3)) + 4, rowHeight);
}

void gfkManager::saveHistory(navHistory* entry, int mode)
{
    // Mode 1 stores the manager's id before the base saves.
    if (entry && mode == 1 && shown()) entry->values[managerValue] = shown()->getId();
    pageForm::saveHistory(entry, mode);
}

void gfkManager::restoreHistory(navHistory* entry, int mode)
{
    // The manager saved in mode 1 is made the shown one before the base restores.
    if (entry && mode == 1 && store) store->showManager(entry->values[managerValue]);
    pageForm::restoreHistory(entry, mode);
}
