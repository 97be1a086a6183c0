// Sections: layout; building; drawing; hover and presses.
#include "screens/squad/gfkNesteKamper.h"

#include <algorithm>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/panels.h"
#include "gfx/scrollBar.h"
#include "gfx/textures.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/tactics.h"
#include "model/termListe.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout --------------------------------------------------------------------------------

// Rows 90 high, 93 apart, from 107; the heading band above them.
constexpr int rowsTop = 107, rowHeight = 90, rowStep = 93;
// The heading band lies between y 82 and 106 from the top, and its caption's baseline is at 98.
constexpr int headingTop = 82, headingBottom = 106, headingX = 55, headingY = 98;
constexpr int kitX = 58, kitDrop = 3;
constexpr float kitScale = 0.5f;
// The warning sprite is drawn at this offset in rows whose team or tactic check failed.
constexpr int warningX = 450, warningDrop = 28;
constexpr int textX = 145, nameDrop = 19, roundDrop = 39, venueDrop = 59, positionDrop = 79;
// Two alert lines sit at drops 38 and 58 when both checks fail. A single alert uses drop 47,
// between them.
constexpr int alertX = 490, alertFirstDrop = 38, alertSecondDrop = 58, alertOnlyDrop = 47;
// The name and round links are hit rectangles at linkX. Each is as wide as the measured text plus
// linkPad and linkHeight tall, with its top at the given drop below the row top.
constexpr int linkX = 143, linkPad = 4, nameLinkDrop = 6, roundLinkDrop = 26, linkHeight = 20;
// The scroll bar beside the six rows it shows, when there are more: its up arrow in the heading
// band, its track as tall as the rows.
constexpr int scrollerX = 857, scrollerWidth = 15;

// clang-format off
const formRow upcomingLayout[] = {
    {gfkNesteKamper::scrollerId, formKind::scroller, scrollerX, rowsTop, scrollerWidth, rowStep, 3, nullptr,
     pc::noChange, gfkNesteKamper::shownRows * rowStep},
};
// clang-format on

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkNesteKamper::gfkNesteKamper() : gfkSelection(pc::upcomingGames) {}

// The destructor is defaulted out of line, as the overview page's is.
gfkNesteKamper::~gfkNesteKamper() = default;

// Rebuilds the match list for the current week on each call. Drawing, hover and press work from
// this list and never re-query fixtures.
void gfkNesteKamper::buildPage()
{
    matches.clear();
    // The bar is cleared before the early return, so getFirstShown never reads a scroll bar from
    // an earlier build.
    bar = nullptr;
    const lag* own = store ? store->ownClub.get() : nullptr;
    if (!own || !store->ownFixtures || !store->gameInfo) return;
    const int32_t ownId = own->getId();
    const int32_t week = store->gameInfo->getWeek();
    int n = 0;
    // findInWeek(week, true) starts the search and false continues it. n counts matches in that
    // order, so it is also the index for isLineupComplete, getTactics and selectedMatch.
    for (fixtures* f = store->ownFixtures->findInWeek(week, true); f; f = store->ownFixtures->findInWeek(week, false), ++n) {
        upcomingMatch m;
        m.fixture = f;
        const bool home = f->getHomeClubId() == ownId;
        const bool away = f->getAwayClubId() == ownId;
        // When the own club is on neither side, opponent is null and opponentId is 0. That leaves
        // the row without a kit and disables its name link.
        const lag* opponent = home ? f->getAwayClub() : away ? f->getHomeClub() : nullptr;
        m.opponentId = home ? f->getAwayClubId() : away ? f->getHomeClubId() : 0;
        if (opponent) m.kit.reset(new gfkDrakt(opponent->getKit(), false, true));
        m.complete = store->isLineupComplete(n);
        const teamTactics* t = store->getTactics(n);
        // A match is valid only when tactics exist and validate() returns 1.
        m.valid = t && t->validate() == 1;
        m.friendly = f->isFriendly();
        const char* name = home ? f->getAwayClubName(nullptr, store->competitions)
                                : away ? f->getHomeClubName(nullptr, store->competitions) : nullptr;
        // The name and its venue mark end 10 short of the row's right end.
        const std::string mark = std::string(" ") + f->getVenueMark(own, true);
        // The name is fitted to the row's right end less 10, textX and the rounded mark width.
        // With a panelWidth of 800 and a 30-pixel mark, that is 850 - 10 - 145 - 30 = 665.
        const std::string opponentName = fitToWidth(name ? name : "-", 2,
                                                    50 + panelWidth - 10 - textX - int(measureText(mark.c_str(), 2) + 0.5f));
        m.nameLine = opponentName + mark;
        // Only the fitted name is measured, so the name link does not reach over the venue mark.
        m.nameWidth = int(measureText(opponentName.c_str(), 2));
        m.roundLabel = f->getRoundLabel();
        m.roundWidth = int(measureText(m.roundLabel.c_str(), 3));
        m.venueLine = std::string("at ") + f->getVenueName(store->dataFile, store->competitions, own);
        // Friendlies get no league-position line, and drawing skips it for them as well.
        if (!m.friendly)
            m.positionLine =
                std::string("League Position: ") + ordinalText(opponent ? opponent->getLeaguePosition() : 0);
        matches.push_back(std::move(m));
    }
    // The form is built after the list, so the scroller can take the final row count.
    buildForm(upcomingLayout);
    bar = scrollBarOf(item(scrollerId));
    bar->setRowCount(int(matches.size()));
    // The scroller appears only when there are more matches than shownRows fit.
    show(scrollerId, int(matches.size()) > shownRows);
}

// Scroll position counts only while scrolling is possible. A negative first row from the bar is
// clamped to 0.
int gfkNesteKamper::getFirstShown() const
{
    return bar && int(matches.size()) > shownRows ? std::max(0, bar->getFirstVisibleRow()) : 0;
}

// Gives a row's top inside the visible window, or -1. With first shown 2, match 3 gives k = 1 and
// a top of 107 + 93 = 200. Matches above or below the window give -1.
int gfkNesteKamper::rowTop(int n) const
{
    const int k = n - getFirstShown();
    return n >= 0 && n < getMatchCount() && k >= 0 && k < shownRows ? rowsTop + rowStep * k : -1;
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkNesteKamper::drawSelectionPage(int pass)
{
    const int H = height;
    if (pass == drawPass::band)
        drawQuad(float(50), float(H - headingTop), float(panelWidth), float(headingTop - headingBottom), false);
    if (pass == drawPass::text) drawText("Matches to be played next week", headingX, H - headingY, 2);
    for (int n = 0; n < getMatchCount(); ++n) {
        const int top = rowTop(n);
        if (top < 0) continue;
        const upcomingMatch& m = matches[size_t(n)];
        // Rows whose lineup is complete and whose tactic is valid get one gradient, and all others
        // get the second.
        const bool good = m.complete && m.valid;
        if (good)
            drawGradientBox(pass, 50, panelWidth, H - top - rowHeight, rowHeight, 8, 103, 21, 45, 129, 28, nullptr,
                            true, false);
        else
            drawGradientBox(pass, 50, panelWidth, H - top - rowHeight, rowHeight, 153, 4, 7, 210, 24, 0, nullptr, true,
                            false);
        if (pass == drawPass::sprites) {
            if (m.kit) m.kit->draw(kitScale, kitX, H - (top + kitDrop));
            if (!good) drawSprite(6, 2, float(warningX), float(H - (top + warningDrop)), 32);
        }
        if (pass != drawPass::text) continue;
        drawText(m.nameLine.c_str(), textX, H - (top + nameDrop), 2);
        drawText(m.roundLabel.c_str(), textX, H - (top + roundDrop), 3);
        drawText(m.venueLine.c_str(), textX, H - (top + venueDrop), 3);
        if (!m.friendly) drawText(m.positionLine.c_str(), textX, H - (top + positionDrop), 3);
        const char* incomplete = "Team selection is not complete";
        const char* invalid = "Tactic selection is not valid";
        // When both checks fail, both messages show on two lines. When one fails, only that
        // message shows, at the middle drop.
        if (!m.complete && !m.valid) {
            drawText(incomplete, alertX, H - (top + alertFirstDrop), 3);
            drawText(invalid, alertX, H - (top + alertSecondDrop), 3);
        } else if (!m.complete || !m.valid) {
            drawText(m.complete ? invalid : incomplete, alertX, H - (top + alertOnlyDrop), 3);
        }
    }
}

// ---- Hover and presses ---------------------------------------------------------------------

void gfkNesteKamper::hoverPage(int which, int x, int y)
{
    // Hover draws only in the tint pass and, like drawing and presses, covers only visible rows.
    if (which != hoverPass::tint) return;
    const int H = height;
    for (int n = 0; n < getMatchCount(); ++n) {
        const int top = rowTop(n);
        if (top < 0) continue;
        const upcomingMatch& m = matches[size_t(n)];
        const int roundBottom = H - (top + roundLinkDrop + linkHeight);
        const int nameBottom = H - (top + nameLinkDrop + linkHeight);
        // The round link is tested before the name link, and the whole row last, so at most one
        // highlight is drawn per row.
        if (isPointInRect(x, y, linkX, roundBottom, m.roundWidth + linkPad, linkHeight))
            drawHoverHighlight(x, y, linkX, roundBottom, m.roundWidth + linkPad, linkHeight);
        else if (isPointInRect(x, y, linkX, nameBottom, m.nameWidth + linkPad, linkHeight))
            drawHoverHighlight(x, y, linkX, nameBottom, m.nameWidth + linkPad, linkHeight);
        else
            drawHoverHighlight(x, y, 50, H - top - rowHeight, panelWidth, rowHeight);
    }
}

// Checks run in the same order for each visible row: opponent name (only with a known opponent),
// then round, then anywhere in the row. The first hit decides the page code.
int gfkNesteKamper::pressedElsewhere(int x, int y)
{
    const int H = height;
    for (int n = 0; n < getMatchCount(); ++n) {
        const int top = rowTop(n);
        if (top < 0) continue;
        const upcomingMatch& m = matches[size_t(n)];
        if (m.opponentId > 0 &&
            isPointInRect(x, y, linkX, H - (top + nameLinkDrop + linkHeight), m.nameWidth + linkPad, linkHeight))
            return store->showClub(m.opponentId);
        if (isPointInRect(x, y, linkX, H - (top + roundLinkDrop + linkHeight), m.roundWidth + linkPad, linkHeight))
            return store->showCompetition(m.fixture->getCompetitionId());
        if (isPointInRect(x, y, 50, H - top - rowHeight, panelWidth, rowHeight)) {
            // The match index recorded here is the same n used for that match's lineup and tactics
            // lookups.
            store->selectedMatch = n;
            return pc::teamSelection;
        }
    }
    return pc::noChange;
}
