// Sections: layout; building; drawing; presses and hover; history.
#include "screens/club/gfkSerie.h"

#include <GL/gl.h>

#include <unordered_set>

#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/flagg.h"
#include "gfx/fonts.h"
#include "gfx/panels.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "model/turnering.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

// The header panel spans 21 to 122 below the window top over the page width; the tab strip lies
// under it, its bottom edge 147 below the top.
constexpr int headerX = 50, headerTop = 21, headerBottom = 122, tabsBottom = 147;
constexpr int nameX = 79, nameDrop = 56, nameFont = 4;
// From the page width: the area's name, the flag (its bottom left corner, 80 below the top,
// scaled to a fifth) and the area chooser.
constexpr int areaNameInset = 28, areaNameDrop = 103, areaNameFont = 3;
constexpr int flagInset = 52, flagDrop = 80;
constexpr float flagScale = 0.2f;
constexpr int areaChooserInset = 51;

const char* const europeanCupsText = "European Cups";

// The strip spans the page width (806 of a content width of 809).
constexpr tabbedLayout frameLayout = {headerX, headerTop, true, headerX, tabsBottom - 1, 3, nameX, nameDrop,
                                      nullptr, 0};

// clang-format off
const tabRow fullRow[gfkSerie::tabCount] = {
    {"League Page", pc::leagueMainPage},
    {"Standings",   pc::standings},
    {"Results",     pc::leagueResults},
    {"Fixtures",    pc::leagueFixtures},
    {"Statistics",  pc::leagueStatistics},
    {"History",     pc::leagueHistory},
    {"Finances",    pc::leaguePrizeMoney},
};
// clang-format on

constexpr int aliasOffset = pc::leagueAliasFirst - pc::leagueMain;

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkSerie::gfkSerie(int fullRowTab) : tabbedPage(areaLayout, fullRowTab), areaLayout(frameLayout), fullTab(fullRowTab) {}

gfkSerie::~gfkSerie() = default;

const turnering* gfkSerie::competition() const { return store ? store->currentCompetition : nullptr; }

bool gfkSerie::hasStandingsTab(const turnering* shown)
{
    return !shown || !shown->isCup() || shown->getNation() == europeanArea;
}

void gfkSerie::activate()
{
    if (embedded) return;
    const turnering* shown = competition();
    hasStandings = hasStandingsTab(shown);

    // Both choosers open from a small arrow icon; they come before the strip, so that an open
    // list takes a press over the tabs.
    const int width = panelWidth;
    const formRow choosers[] = {
        {leagueFrameItem::competitionChooser, formKind::chooser, 56, 40, 250, 20, 3, nullptr, pc::noChange, 0},
        {leagueFrameItem::areaChooser, formKind::chooser, width - areaChooserInset, 90, 90, 20, 3, nullptr,
         pc::noChange, 0},
    };
    buildForm(choosers);
    for (int id : {leagueFrameItem::competitionChooser, leagueFrameItem::areaChooser}) {
        chooser(id).useDefaultColours();
        chooser(id).makeIconButton();
    }
    fillChoosers();

    if (shown) {
        const int32_t area = shown->getNation();
        areaFlag = std::make_unique<flagg>(area);
        areaName = area == europeanArea ? europeanCupsText : nationText(area, 1);
    }

    // The tabs shown, each with the code it opens; the tab of this page opens it anew.
    int count = 0;
    for (int n = 0; n < tabCount; ++n) {
        if (n == standingsTab && !hasStandings) continue;
        shownTabs[count] = fullRow[n];
        if (n == fullTab && tabIsOwnPage) shownTabs[count].pageCode += aliasOffset;
        ++count;
    }
    areaLayout.tabs = shownTabs;
    areaLayout.tabCount = std::size_t(count);
    if (!hasStandings && fullTab > leaguePageTab) selectTab(fullTab - 1);
    buildTabs();
}

void gfkSerie::fillChoosers()
{
    const turnering* shown = competition();
    comboBox& others = chooser(leagueFrameItem::competitionChooser);
    comboBox& areas = chooser(leagueFrameItem::areaChooser);
    bool european = false;
    // A nation with two top divisions on record is offered once: either leads to the first.
    std::unordered_set<int32_t> queued;
    for (const turnering* t = store ? store->competitions.get() : nullptr; t; t = t->next) {
        const int32_t area = t->getNation();
        if (area == europeanArea) european = true;
        if (!t->hasDetails()) continue;
        if (shown && area == shown->getNation()) {
            if (t->getId() != shown->getId()) others.addItem(t->getName().c_str(), t->getId());
        } else if (!t->isCup() && t->getLevel() == 0 && area != europeanArea && queued.insert(area).second) {
            areas.queueItem(nationText(area, 1), area);
        }
    }
    areas.addQueuedItems(true);
    if (european) areas.addItem(europeanCupsText, europeanArea);
}

int gfkSerie::headerColour() const { return neutralColourIndex; }

// ---- Drawing -------------------------------------------------------------------------------

void gfkSerie::drawHeader(int pass)
{
    if (embedded) return;
    drawHeaderBox(pass, headerX, panelWidth, height - headerBottom, headerBottom - headerTop, nullptr);
    if (pass != drawPass::text) return;
    if (const turnering* shown = competition()) drawText(shown->getName().c_str(), nameX, height - nameDrop, nameFont);
    drawText(areaName.c_str(), panelWidth - areaNameInset, height - areaNameDrop, areaNameFont);
}

void gfkSerie::drawPageLayer(int pass)
{
    if (!embedded && areaFlag && (pass == drawPass::flag || pass == drawPass::smoothFlag)) {
        glPushMatrix();
        glTranslatef(float(panelWidth - flagInset), float(height - flagDrop), 0.0f);
        glScalef(flagScale, flagScale, flagScale);
        areaFlag->draw(pass == drawPass::flag ? flagg::firstPart : flagg::smoothedPart);
        glPopMatrix();
    }
    drawPageOwnLayer(pass);
}

// ---- Presses and hover ---------------------------------------------------------------------

bool gfkSerie::chooserOpen()
{
    for (int id : {leagueFrameItem::competitionChooser, leagueFrameItem::areaChooser})
        if (hasItem(id) && chooser(id).isListOpen()) return true;
    return false;
}

int gfkSerie::answerForOpenTab() const
{
    int open = fullTab;
    // The new competition may have no table: its results stand in for it.
    if (open == standingsTab && !hasStandingsTab(competition())) open = resultsTab;
    return pc::leagueAliasFirst + 1 + open;
}

int gfkSerie::pressedInArea(int id, int value)
{
    const bool picked = value == 1;
    if (id == leagueFrameItem::competitionChooser && picked) {
        turnering* before = store->currentCompetition;
        if (store->showCompetition(chooser(id).getSelectedValue()) != pc::leagueMain) {
            store->currentCompetition = before;
            return pc::noChange;
        }
        return answerForOpenTab();
    }
    if (id == leagueFrameItem::areaChooser && picked) {
        // An area whose league the store cannot find leaves the competition shown as it was.
        turnering* before = store->currentCompetition;
        if (store->showLeague(chooser(id).getSelectedValue(), 0) != pc::leagueMain) {
            store->currentCompetition = before;
            return pc::noChange;
        }
        return answerForOpenTab();
    }
    return tabbedPage::pressedInArea(id, value);
}

int gfkSerie::pressedElsewhere(int x, int y)
{
    return chooserOpen() ? pc::noChange : pressedInPage(x, y);
}

void gfkSerie::hoverPage(int which, int x, int y)
{
    if (which == hoverPass::tint && !chooserOpen()) hoverInPage(x, y);
}

// ---- History -------------------------------------------------------------------------------

void gfkSerie::saveHistory(navHistory* entry, int mode)
{
    tabbedPage::saveHistory(entry, mode);
    if (embedded || !entry) return;
    if (mode == 1) entry->values[0] = competition() ? competition()->getId() : -1;
}

void gfkSerie::restoreHistory(navHistory* entry, int mode)
{
    tabbedPage::restoreHistory(entry, mode);
    if (embedded || !entry || !store) return;
    if (mode == 1) store->showCompetition(entry->values[0]);
}
