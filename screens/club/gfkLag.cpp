/*
 * Frames every club page: activation rebuilds the tabs, settles the league line and then calls the
 * derived page's build. The league line is the store's shown league name, and only then a link;
 * otherwise it is the nation text for the club's league id, not linked. Presses go to the derived
 * page first and fall to the league link only when it returns noChange, while hovers highlight the
 * link before the page's own. In mode 1 the shown club's id goes into history value 0 and is shown
 * again on restore. Shared free helpers look up names and format week spans.
 */
#include "screens/club/gfkLag.h"

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "store/minne.h"

namespace {

namespace pc = pageCode;

const tabRow clubTabs[] = {
    {"Team Page", pc::clubOverview}, {"Squad List", pc::clubSquad},   {"Fixtures", pc::clubFixtures},
    {"Statistics", pc::clubStatistics}, {"History", pc::clubHistory}, {"Transfers", pc::clubTransfers},
    {"Trophies", pc::clubTrophies},
};

const tabbedLayout clubLayout = {50, 21, true, 51, 138, 4, 0, 0, clubTabs, sizeof clubTabs / sizeof clubTabs[0]};

constexpr int leagueX = 60, leagueY = 75;
// The league link's box: from x 58, 20 pixels up from 81 below the window top.
constexpr int leagueLinkX = 58, leagueLinkBottom = 81, leagueLinkHeight = 20, leagueLinkPad = 4;
constexpr int nationNameKind = 1;
// The history entry's value that holds the shown club (the grids keep theirs in values 2 and 3).
constexpr int clubValue = 0;

}  // namespace

gfkLag::gfkLag(int selectedTab) : tabbedPage(clubLayout, selectedTab) {}

void gfkLag::activate()
{
    clearForm();
    buildTabs();
    // The league state is reset on each activation so a previous club's link cannot remain.
    leagueText.clear();
    leagueLinked = false;
    if (store && !store->shownLeagueName.empty()) {
        leagueText = store->shownLeagueName;
        leagueLinked = true;
    } else if (const lag* c = club()) {
        const char* nation = nationText(c->getLeagueId(), nationNameKind);
        leagueText = nation ? nation : "";
    }
    // Measured once here, the width sizes both the link's press box and its hover highlight.
    leagueWidth = int(measureText(leagueText.c_str(), 3));
    build();
}

int gfkLag::showCompetition(int32_t competitionId, bool friendly)
{
    return clubPages::showCompetition(store, competitionId, friendly);
}

int gfkLag::showLeague(int32_t area, int32_t division)
{
    // A league the competition list does not hold leaves the page as it was.
    if (!store || !findLeague(store->competitions.get(), area, division)) return pc::noChange;
    return store->showLeague(area, division);
}

const lag* gfkLag::club() const { return store ? store->shownClub : nullptr; }

int32_t gfkLag::clubId() const { return club() ? club()->getId() : -1; }

int gfkLag::headerColour() const { return club() ? club()->getColourIndex() : neutralColourIndex; }

const char* gfkLag::headerCaption() const { return club() ? club()->getName().c_str() : nullptr; }

void gfkLag::drawArea(int pass)
{
    if (pass == drawPass::titles && !leagueText.empty()) drawText(leagueText.c_str(), leagueX, below(leagueY), 3);
    drawClub(pass);
}

int gfkLag::pressedElsewhere(int x, int y)
{
    const int code = pressedOnClub(x, y);
    if (code != pc::noChange) return code;
    // The link box starts at x 58 and is the text width plus 4 wide and 20 high.
    if (leagueLinked && isPointInRect(x, y, leagueLinkX, below(leagueLinkBottom), leagueWidth + leagueLinkPad,
                                      leagueLinkHeight))
        return showLeague(club()->getLeagueId(), club()->getLeagueDivision());
    return pc::noChange;
}

void gfkLag::hoverPage(int which, int x, int y)
{
    if (which == hoverPass::club && leagueLinked)
        drawHoverHighlight(x, y, leagueLinkX, below(leagueLinkBottom), leagueWidth + leagueLinkPad, leagueLinkHeight);
    hoverClub(which, x, y);
}

void gfkLag::saveHistory(navHistory* entry, int mode)
{
    // Only mode 1 records the club; the base then saves the rest.
    if (entry && mode == 1) entry->values[clubValue] = clubId();
    pageForm::saveHistory(entry, mode);
}

void gfkLag::restoreHistory(navHistory* entry, int mode)
{
    // The recorded club is shown again before the base restores the page's own state.
    if (entry && mode == 1 && store) store->showClub(entry->values[clubValue]);
    pageForm::restoreHistory(entry, mode);
}

// ---- Look-ups the club pages share ---------------------------------------------------------

namespace clubPages {

std::map<int32_t, std::string> playerNames(const minne& store, const std::vector<int32_t>& ids)
{
    std::map<int32_t, std::string> names;
    // Non-positive ids are skipped; the list is built in reverse, and repeated ids collapse into
    // one map key.
    rfc_liste* wanted = nullptr;
    for (int32_t id : ids) {
        if (id <= 0) continue;
        rfc_liste* e = newListEntry(id, 0, 0);
        e->next = wanted;
        wanted = e;
    }
    // With no id wanted the players file is not read and the map is empty.
    if (!wanted) return names;
    spiller* found = store.loadPlayers(wanted, false);
    for (const spiller* p = found; p; p = p->next) names[p->getId()] = p->formatDisplayName(false);
    store.freePlayers(found);
    freeRfcListe(wanted);
    return names;
}

std::string clubName(const minne& store, int32_t clubId)
{
    const lag* c = findClubById(store.clubs.get(), clubId);
    return c ? c->getName() : std::string();
}

int showCompetition(minne* store, int32_t competitionId, bool friendly)
{
    // Friendlies always lead to the results page, even without a store.
    if (friendly) return pc::friendlyResults;
    return store ? store->showCompetition(competitionId) : pc::noChange;
}

std::string runSpanText(int32_t fromSeason, int32_t fromWeek, int32_t toSeason, int32_t toWeek)
{
    std::string text = "(Week " + std::to_string(fromWeek) + "-" + std::to_string(toWeek) + ", Season " +
                       std::to_string(fromSeason);
    // The second season is added only when the span crosses seasons: (3, 30, 4, 4) gives "(Week
    // 30-4, Season 3-4)".
    if (toSeason != fromSeason) text += "-" + std::to_string(toSeason);
    return text + ")";
}

}  // namespace clubPages
