// Sections: layout tables; building; drawing; presses.
#include "screens/viewer/gfkMatchViewMain.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/scrollBar.h"
#include "gfx/textures.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/termListe.h"
#include "store/minne.h"

namespace {

// ---- Layout tables -------------------------------------------------------------------------

constexpr int top = 15;
constexpr int listLeft = 195, listWidth = 350, rowHeight = 70;
constexpr int bandTop = top + 79, bandHeight = 20, listTop = top + 100;
constexpr int kitX = 202, kitScale100 = 40;
constexpr int textX = 265, labelDrop = 115, opponentDrop = 135, venueDrop = 155;
constexpr int clubLineX = 200, clubLineY = top + 93;
constexpr int helpX = 263, helpIconX = 440;

enum item { continueButton = 1, scroller };

// Eight rows end at 675, inside the window as it opens; a longer week scrolls under a bar at the
// list's right edge, its arrows (15 high, the up one above the track's top) inside the box's height.
constexpr int arrowHeight = 15;
const formRow scrollerRow = {scroller, formKind::scroller, listLeft + listWidth, listTop + arrowHeight, 15, rowHeight,
                             3, nullptr, pageCode::noChange, gfkMatchViewMain::shownRows * rowHeight};

// The button's bottom edge moves down with the list: a row of 70 per match.
const formRow continueRow = {continueButton, formKind::roundButton, listLeft + 75, top + 155, 200, 34, 1, "Continue",
                             pageCode::noChange, 0};
// A week's list that would push the button past the bottom of the window as it opens (702 high)
// has the button beside its first row instead: in viewer mode it is the only way on.
constexpr int windowOpeningHeight = 702, buttonMargin = 6;
constexpr int besideListX = listLeft + listWidth + 60, besideListBottom = listTop + 52;

struct pageText {
    const char* text;
    int width, y, font;
};
// clang-format off
const pageText greeting[] = {
    {"Welcome to",              747, 30, 8},
    {"Quorvale's Match Viewer", 744, 55, 4},
    {"The match viewer will guide you through all your team's matches from the last week.", 744, 75, 8},
};
// clang-format on

// The help lines below the list, and the control icons (sheet 13, 32 pixels) beside them; y from
// the help block's top.
struct helpLine {
    const char* text;
    int drop;
    int iconCell, iconDrop;  // -1 none
};
const helpLine helpLines[] = {
    {"Once the match viewer starts you can:", 136, -1, 0},
    {"- Change the speed by clicking:", 168, 11, 150},
    {"- Go to the end of the match by clicking: ", 200, 13, 182},
    {"- Exit the match viewer by clicking:", 232, 7, 214},
};

}  // namespace

gfkMatchViewMain::gfkMatchViewMain() = default;
gfkMatchViewMain::~gfkMatchViewMain() = default;

int gfkMatchViewMain::getKitCount() const
{
    int n = 0;
    for (const matchRow& r : rows) n += r.opponentKit ? 1 : 0;
    return n;
}

// ---- Building ------------------------------------------------------------------------------

// Every match of the week is listed, however many there are; each opponent's kit is built once.
void gfkMatchViewMain::activate()
{
    rows.clear();
    if (store) {
        week = store->getCurrentDay() - 1;
        lag* own = store->ownClub;
        const int32_t ownId = own ? own->getId() : -1;
        termListe* list = store->ownFixtures;
        for (fixtures* f = list ? list->findInWeek(week, true) : nullptr; f; f = list->findInWeek(week, false)) {
            const bool ownAway = f->getAwayClubId() == ownId;
            if (!ownAway && f->getHomeClubId() != ownId) continue;
            matchRow row;
            const lag* opponent = ownAway ? f->getHomeClub() : f->getAwayClub();
            if (opponent) row.opponentKit = std::make_unique<gfkDrakt>(opponent->getKit(), false, true);
            row.roundLabel = f->getRoundLabel();
            const char* name = ownAway ? f->getHomeClubName(nullptr, store->competitions)
                                       : f->getAwayClubName(nullptr, store->competitions);
            row.opponent = std::string(name ? name : "-") + " " + f->getVenueMark(own, true);
            row.venue = std::string("at ") + f->getVenueName(store->dataFile, store->competitions, own);
            rows.push_back(std::move(row));
        }
        if (own)
            clubLine = own->getName() + (rows.empty()       ? " have not played any matches in the last week"
                                         : rows.size() == 1 ? " have played the following match last week"
                                                            : " have played the following matches last week");
    }
    const int count = std::min(int(rows.size()), shownRows);
    formRow layout[] = {continueRow, scrollerRow};
    formRow& button = layout[0];
    button.y += count * rowHeight;
    if (button.y > windowOpeningHeight - buttonMargin) {
        button.x = besideListX;
        button.y = besideListBottom;
    }
    buildForm(layout);
    bar = scrollBarOf(item(scroller));
    bar->setRowCount(int(rows.size()));
    show(scroller, int(rows.size()) > shownRows);
    helpTop = count * rowHeight + top + 50;
}

int gfkMatchViewMain::getFirstShown() const
{
    return bar && int(rows.size()) > shownRows ? std::max(0, bar->getFirstVisibleRow()) : 0;
}

int gfkMatchViewMain::rowTop(int n) const
{
    const int k = n - getFirstShown();
    return n >= 0 && n < getMatchCount() && k >= 0 && k < shownRows ? listTop + rowHeight * k : -1;
}

// ---- Drawing -------------------------------------------------------------------------------

// With six or more matches the list pushes the help block past the window's bottom: it is left
// out whole rather than cut.
bool gfkMatchViewMain::helpFits() const
{
    constexpr int lastLineDescent = 6;
    return helpTop + helpLines[std::size(helpLines) - 1].drop + lastLineDescent <= height;
}

void gfkMatchViewMain::drawPage(int pass)
{
    drawList(pass);
    if (pass == drawPass::sprites && helpFits())
        for (const helpLine& h : helpLines)
            if (h.iconCell >= 0) drawSprite(13, h.iconCell, float(helpIconX), float(height - (helpTop + h.iconDrop)), 32.0f);
    if (pass == drawPass::text) drawTexts();
}

void gfkMatchViewMain::drawList(int pass) const
{
    const int count = std::min(int(rows.size()), shownRows);
    if (pass == drawPass::band) drawQuad(float(listLeft), float(height - bandTop), float(listWidth), -float(bandHeight), false);
    if (count == 0) return;
    const float bottom = float(height - (listTop + rowHeight * count));
    if (pass == drawPass::lines) {
        for (int k = 0; k <= count; ++k) {
            const float y = float(height - (listTop + rowHeight * k));
            glVertex2f(float(listLeft), y);
            glVertex2f(float(listLeft + listWidth), y);
        }
        for (int x : {listLeft, listLeft + listWidth}) {
            glVertex2f(float(x), float(height - listTop));
            glVertex2f(float(x), bottom);
        }
    }
    if (pass == drawPass::sprites)
        for (int n = getFirstShown(), k = 0; k < count; ++n, ++k)
            if (rows[size_t(n)].opponentKit)
                rows[size_t(n)].opponentKit->draw(kitScale100 / 100.0f, kitX, height - (listTop + rowHeight * k));
}

void gfkMatchViewMain::drawTexts() const
{
    for (const pageText& t : greeting) drawTextCentered(t.text, t.width, height - t.y, t.font, 0);
    drawTextCentered(clubLine.c_str(), listWidth, height - clubLineY, 3, clubLineX);
    const int count = std::min(int(rows.size()), shownRows);
    for (int n = getFirstShown(), k = 0; k < count; ++n, ++k) {
        const matchRow& r = rows[size_t(n)];
        const int rowTop = top + rowHeight * k;
        drawText(r.roundLabel.c_str(), textX, height - (rowTop + labelDrop), 3);
        drawText(r.opponent.c_str(), textX, height - (rowTop + opponentDrop), 2);
        drawText(r.venue.c_str(), textX, height - (rowTop + venueDrop), 3);
    }
    if (helpFits())
        for (const helpLine& h : helpLines) drawText(h.text, helpX, height - (helpTop + h.drop), 8);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkMatchViewMain::pressed(int id, int)
{
    if (id != continueButton) return pageCode::noChange;
    if (rows.empty()) return pageCode::logIn;
    store->viewerMatchIndex = 1;
    return pageCode::viewerOverview;
}
