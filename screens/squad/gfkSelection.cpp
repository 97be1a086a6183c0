// Sections: layout; the header links; building and the selected match; history; drawing;
// presses.
#include "screens/squad/gfkSelection.h"

#include <algorithm>

#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

const tabRow selectionTabs[] = {
    {"Team Selection", pc::teamSelection}, {"Tactics", pc::teamTactics},         {"Substitutes", pc::substitutions},
    {"Compare Teams", pc::compareTeams},   {"Upcoming Games", pc::upcomingGames},
};
// Width adjustments of the tabs: "Tactics" gives twenty pixels to "Upcoming Games".
const int tabAdjustments[] = {0, -20, 0, 0, 20};
static_assert(sizeof selectionTabs / sizeof selectionTabs[0] == sizeof tabAdjustments / sizeof tabAdjustments[0],
              "one adjustment per tab");

// The header bar at (50, 21), the strip's bottom edge 101 below the window top and as wide as the
// page (the content width less 3), the title at (60, 55).
const tabbedLayout selectionLayout = {50, 21, false, 50, 101, 3, 60, 55, selectionTabs,
                                      sizeof selectionTabs / sizeof selectionTabs[0]};

// The match header: its longer line ends at x 846 (page width 806 + 40).
constexpr int headerRight = 846;
constexpr int headerLineY = 43, againstY = 58, opponentNameDx = 40;
constexpr int headerKitDx = -37, headerKitY = 23;
// The match header takes at most the bar's right half (from x 453); the area's title stops this
// far short of the opponent's kit.
constexpr int headerLeftmost = 453, titleGap = 10;
constexpr int headerFont = 3, opponentFont = 6;
// The links' rectangles: the round label from header x - 1, 32 to 47; the opponent's name from
// header x + 39, 47 to 62.
constexpr int roundLinkDx = -1, roundLinkTop = 32, opponentLinkDx = 39, opponentLinkTop = 47, linkHeight = 15;
constexpr int slotNameFont = 3;

// Item ids of the frame's links; the pages' own ids stay below them.
constexpr int roundLinkId = tabbedPage::tabStripId - 1;
constexpr int opponentLinkId = tabbedPage::tabStripId - 2;

const char* const titleSuffix[] = {" Team Selection", " Tactics", " Substitutions", nullptr, nullptr};

// ---- The header links ----------------------------------------------------------------------

// A link of the match header: its rectangle follows the header, which rebuildSelection places.
class headerLink : public formItem {
public:
    headerLink(int id, const char* name) : formItem({id, formKind::link, 0, 0, 0, 0, headerFont, name, pc::noChange, 0}) {}
    void place(int x, int top, int width, int height, const std::string& text)
    {
        left = x;
        this->top = top;
        this->width = width;
        this->height = height;
        caption = text;
    }
    void draw(int, const formFrame&) override {}
    void hover(int which, int px, int py, const formFrame& frame) override
    {
        if (which == hoverPass::tint && width > 0)
            drawHoverHighlight(px, py, left, frame.windowHeight - top - height, width, height);
    }
    bool press(int px, int py, const formFrame& frame, int&) override
    {
        return width > 0 && isPointInRect(px, py, left, frame.windowHeight - top - height, width, height);
    }
    void describe(std::vector<formItemView>& out, const formFrame&) const override
    {
        if (width > 0) out.push_back({caption, row.id, left, top, width, height});
    }

private:
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
};

headerLink* linkOf(formItem& item) { return dynamic_cast<headerLink*>(&item); }

}  // namespace

// ---- Building and the selected match -------------------------------------------------------

gfkSelection::gfkSelection(int32_t code)
    : tabbedPage(selectionLayout, code >= pc::teamSelection && code <= pc::upcomingGames ? code - pc::teamSelection : 4),
      pageCode(code)
{
}

gfkSelection::~gfkSelection() = default;

void gfkSelection::loadOwnKit()
{
    ownKit.reset(store && store->ownClub ? new gfkDrakt(store->ownClub->getKit(), false, true) : nullptr);
}

void gfkSelection::activate()
{
    clearForm();
    loadOwnKit();
    if (store) {
        float kit[3];
        store->getShownKitColour(kit);
        shownKitColour = {int(kit[0] * 255.0f + 0.5f), int(kit[1] * 255.0f + 0.5f), int(kit[2] * 255.0f + 0.5f)};
        panelTitleColour = readableTextColour(shownKitColour, panelBodyColour, panelStripColour);
    }
    const lag* own = store ? store->ownClub.get() : nullptr;
    title = own ? own->getName() : std::string();
    const int index = pageCode - pc::teamSelection;
    if (index >= 0 && index < 5) {
        if (titleSuffix[index])
            title += titleSuffix[index];
        else if (pageCode == pc::compareTeams)
            title = "Compare Teams";
    }
    if (pageCode != pc::upcomingGames) {
        buildTabs();
        for (int n = 0; n < int(selectionLayout.tabCount); ++n)
            tabs(tabStripId).setTab(selectionTabs[n].label, n, tabAdjustments[n]);
        addItem(std::make_unique<headerLink>(roundLinkId, "round"));
        addItem(std::make_unique<headerLink>(opponentLinkId, "opponent"));
    }
    buildPage();
}

void gfkSelection::rebuildSelection()
{
    fixture = nullptr;
    opponentName.clear();
    opponentId = 0;
    opponentKit.reset();
    opponentKitRecord.reset();
    matchLine.clear();
    roundLabel.clear();
    if (!store) return;
    store->selectedSheet = store->selectedMatch;
    fixture = store->getUpcomingFixture(store->selectedMatch);
    const lag* own = store->ownClub.get();
    if (fixture && own) {
        const int32_t ownId = own->getId();
        const char* name = nullptr;
        if (fixture->getAwayClubId() == ownId) {
            name = fixture->getHomeClubName(nullptr, store->competitions);
            opponentId = fixture->getHomeClubId();
        } else if (fixture->getHomeClubId() == ownId) {
            name = fixture->getAwayClubName(nullptr, store->competitions);
            opponentId = fixture->getAwayClubId();
        }
        if (name) opponentName = fitToWidth(name, opponentFont, headerRight - headerLeftmost - opponentNameDx);
        // The store's club list holds every club of the clubs file with its kit.
        if (const lag* opponent = getOpponentTeam()) {
            opponentKitRecord.reset(new drakt);
            opponentKitRecord->copyFrom(*opponent->getKit());
            opponentKit.reset(new gfkDrakt(opponentKitRecord.get(), false, true));
        }
        roundLabel = fixture->getRoundLabel();
        matchLine = fitToWidth(roundLabel + " at " + fixture->getVenueName(store->dataFile, store->competitions, own),
                               headerFont, headerRight - headerLeftmost);
    }
    // A long opponent's name under a short match line moves the block left too, so that neither
    // line runs past the header bar.
    headerX = headerRight - std::max(int(measureText(matchLine.c_str(), headerFont)),
                                     opponentNameDx + int(measureText(opponentName.c_str(), opponentFont)));
    if (hasItem(roundLinkId)) {
        const bool shown = fixture != nullptr;
        linkOf(item(roundLinkId))
            ->place(headerX + roundLinkDx, roundLinkTop,
                    shown ? int(measureText(roundLabel.c_str(), headerFont)) + 1 : 0, linkHeight, roundLabel);
        linkOf(item(opponentLinkId))
            ->place(headerX + opponentLinkDx, opponentLinkTop,
                    shown && opponentId > 0 ? int(measureText(opponentName.c_str(), opponentFont)) + 1 : 0,
                    linkHeight, opponentName);
    }
}

int gfkSelection::areaTitleRoom() const
{
    return fixture && pageCode != pc::upcomingGames ? headerX + headerKitDx - titleGap - layout.titleX
                                                    : tabbedPage::areaTitleRoom();
}

lag* gfkSelection::getOpponentTeam() const
{
    return store && opponentId > 0 ? findClubById(store->clubs, opponentId) : nullptr;
}

int32_t gfkSelection::selectedRow() const
{
    return store && store->selectedSheet >= 0 && store->selectedSheet < store->sheetCount ? store->selectedSheet : -1;
}

int32_t gfkSelection::slotPlayer(int slot) const
{
    const int32_t row = selectedRow();
    return row >= 0 && slot >= 0 && slot < minne::lineupSlots ? store->lineupIds[row][slot] : 0;
}

void gfkSelection::drawSlotPlayerName(int slot, int x, int y, bool centred, bool shortName) const
{
    const int32_t id = slotPlayer(slot);
    const spiller* p = id != 0 ? store->findOwnPlayer(id) : nullptr;
    if (!p) return;
    const std::string& name = shortName ? p->getLastName() : p->getFullName();
    if (centred)
        drawText(name.c_str(), x - int(measureText(name.c_str(), slotNameFont)) / 2, y, slotNameFont);
    else
        drawText(name.c_str(), x, y, slotNameFont);
}

// ---- History -------------------------------------------------------------------------------

void gfkSelection::saveHistory(navHistory* entry, int mode)
{
    tabbedPage::saveHistory(entry, mode);
    if (entry && store && store->ownClub) entry->values[0] = store->ownClub->getId();
}

void gfkSelection::restoreHistory(navHistory* entry, int mode)
{
    tabbedPage::restoreHistory(entry, mode);
    if (entry && mode == 1 && store && entry->values[0] > 0) store->showClub(entry->values[0]);
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkSelection::headerColour() const
{
    return store && store->ownClub ? store->ownClub->getColourIndex() : 9;
}

void gfkSelection::drawArea(int pass)
{
    if (pageCode != pc::upcomingGames) drawMatchHeader(pass);
    drawSelectionPage(pass);
}

void gfkSelection::drawMatchHeader(int pass) const
{
    const int H = height;
    if (pass == drawPass::sprites && opponentKit) opponentKit->draw(shirtScale, headerX + headerKitDx, H - headerKitY);
    if (pass != drawPass::titles || !fixture) return;
    drawText(matchLine.c_str(), headerX, H - headerLineY, headerFont);
    drawText("against", headerX, H - againstY, headerFont);
    drawText(opponentName.c_str(), headerX + opponentNameDx, H - againstY, opponentFont);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkSelection::pressedInArea(int id, int value)
{
    if (id == opponentLinkId) return store && opponentId > 0 ? store->showClub(opponentId) : pc::noChange;
    if (id == roundLinkId) return store && fixture ? store->showCompetition(fixture->getCompetitionId()) : pc::noChange;
    return pressedOnPage(id, value);
}

// The router leaves a page asked for again as it is; the area's pages are built anew, as the
// router would build them: the page's values stored, its items made again, the match and the
// page's values loaded.
int gfkSelection::tabPressed(int tab)
{
    if (tab != getSelectedTab()) return selectionTabs[tab].pageCode;
    storePage();
    activate();
    if (pageCode != pc::upcomingGames) rebuildSelection();
    loadPage();
    return pc::noChange;
}
