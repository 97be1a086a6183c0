// Sections: the area; the reserve squad's statistics (710).
#include "screens/squad/gfkReserves.h"

#include <string>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/termListe.h"
#include "model/listSorting.h"
#include "model/navHistory.h"
#include "model/reserves.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// The four tabs, each with the page code its press opens; their order matches the tab index each
// page passes to gfkReserves: 0 statistics, 1 fixtures, 2 standings, 3 last match.
const tabRow reserveTabs[] = {
    {"Player Stats", pc::reservesPlayerStats},
    {"Fixtures", pc::reservesFixtures},
    {"Standings", pc::reservesStandings},
    {"Last Match", pc::reservesLastMatch},
};
// The area's tab layout, built over reserveTabs and its count of four.
const tabbedLayout reserveArea = {50, 21, false, 50, 101, 2, 60, 55, reserveTabs, 4};

// The one id addListGrid gives its grid, so the fixtures and standings pages also find their grid
// as statsGrid.
enum item { statsGrid = 1 };
// The grid's left edge, top and row height; nine rows show at a time, and a longer list scrolls
// within them.
constexpr int listX = 50, listTop = 115, rowHeight = 20, visibleRows = 9;
// A cut name ends this far short of its column's right edge.
constexpr int cellGap = 4;
// The league table's numbers (drawTableRow): their left x, the games played right-aligned at
// +playedRight, never wider than two digits.
constexpr int tableNumbersX = 105, playedRight = 230;

}  // namespace

// ---- The area ------------------------------------------------------------------------------

gfkReserves::gfkReserves(int tab) : tabbedPage(reserveArea, tab) {}

// The own club's colour index, or 9 when there is no store or no own club.
int gfkReserves::headerColour() const { return store && store->ownClub ? store->ownClub->getColourIndex() : 9; }

namespace {
// A reserve side's name; a long club name is cut before it, never the word.
const std::string reservesSuffix = " Reserves";
}  // namespace

std::string gfkReserves::areaTitle() const
{
    // Empty without a store or own club; otherwise the club's name followed by reservesSuffix.
    return store && store->ownClub ? store->ownClub->getName() + reservesSuffix : std::string();
}

// How much of the title's end must survive a cut: the suffix's 9 characters, so a long club name
// is shortened while " Reserves" stays whole.
std::size_t gfkReserves::areaTitleKeptEnd() const { return reservesSuffix.size(); }

// The list grid each reserves page shows its rows in, below the tabs.
grid& gfkReserves::addListGrid()
{
    // contentWidth when it is positive, else panelWidth.
    const int width = contentWidth > 0 ? contentWidth : panelWidth;
    grid& g = *gridOf(
        addItem(makeFormItem({statsGrid, formKind::grid, listX, listTop, width, rowHeight, 3, nullptr, pc::noChange, 0})));
    // Only nine rows are drawn at once; drawArea walks just the first to last visible row.
    g.setVisibleRows(visibleRows);
    return g;
}

// ---- The reserve squad's statistics (710) --------------------------------------------------

gfkReservesPlStats::gfkReservesPlStats() : gfkReserves(0) {}

void gfkReservesPlStats::activate()
{
    // The form is cleared first so that a repeated activation does not stack a second set of tabs
    // and a second grid.
    clearForm();
    buildTabs();
    grid& g = addListGrid();
    gridHeader* header = g.createHeader(13);
    header->addColumn(" ", 25, 0, false, false, 5, -1);
    header->addColumn("NAME", 164, 100, true, true, 5, -1);
    header->addColumn("POS", 60, 101, false, false, 6, -1);
    header->addColumn("AGE", 47, 102, false, false, 5, -1);
    header->addColumn("NAT", 40, 111, false, false, 6, -1);
    header->addColumn("RATING", 150, 79, false, false, 10, -1);
    header->addColumn("Apps", 60, 103, false, false, 11, -1);
    header->addColumn("Gls", 30, 104, false, false, 9, -1);
    header->addColumn("Asst", 30, 105, false, false, 5, -1);
    header->addColumn("MoM", 30, 106, false, false, 5, -1);
    header->addColumn("YC", 30, 107, false, false, 10, -1);
    header->addColumn("RC", 30, 108, false, false, 10, -1);
    header->addColumn("Avg", 58, 109, false, false, 20, -1);
    // Asked for before fillRows, which reads the squad from store->reserves.
    if (store) store->getReserves();
    // The room a name may take: from where the NAME title text starts to cellGap short of the name
    // column's edge. It must be set before fillRows, which cuts each name to it.
    nameRoom = header->getColumnX(1, false, cellGap) - header->getTitleTextX("NAME");
    fillRows();
    // The row count is taken only after fillRows has rebuilt rows.
    g.setRowCount(int(rows.size()), -1);
}

void gfkReservesPlStats::fillRows()
{
    // rows, names and positions are parallel: index r of each belongs to the same player, so all
    // three are cleared and filled together.
    rows.clear();
    names.clear();
    positions.clear();
    const ::reserves* squad = store ? store->reserves.get() : nullptr;
    // Walks the squad's linked list through next; an entry without a player still gets a row, with
    // empty texts, so the indexes stay aligned.
    for (qvBaseObject* e = squad ? squad->getPlayers() : nullptr; e; e = e->next) {
        auto* r = static_cast<qvReservesPlayer*>(e);
        rows.push_back(r);
        const spiller* p = r->getPlayer();
        // Names are cut once here rather than in every draw.
        names.push_back(p ? fitToWidth(p->getFullName(), 3, nameRoom) : std::string());
        positions.push_back(p ? formatPositionText(p->isGoalkeeper(), p->isDefender(), p->isMidfielder(),
                                                   p->isAttacker(), p->isRightSided(), p->isCentral(),
                                                   p->isLeftSided(), false)
                              : std::string());
    }
}

void gfkReservesPlStats::sortBy(int code)
{
    ::reserves* squad = store ? store->reserves.get() : nullptr;
    // Without a squad, or for the header's no-sort code, the order is left as it is.
    if (!squad || code == gridHeader::noSort) return;
    // The squad's own list is re-linked and its new head stored back, so the store keeps the
    // sorted order; the borrowed rows are then stale and must be refilled.
    squad->setPlayers(sortPlayerStats(squad->getPlayers(), code));
    fillRows();
}

void gfkReservesPlStats::restoreHistory(navHistory* entry, int mode)
{
    pageForm::restoreHistory(entry, mode);
    // Only mode 2 restores the sort, and only once the grid exists.
    if (mode != 2 || !entry || !hasItem(statsGrid)) return;
    gridHeader* header = table(statsGrid).getHeader();
    // values[2] holds the saved sort code (negative for none) and flags[1] the second argument of
    // setSort; the code setSort returns then reorders the squad.
    if (header && entry->values[2] >= 0) sortBy(header->setSort(entry->values[2], entry->flags[1] != 0));
}

void gfkReservesPlStats::drawArea(int pass)
{
    grid& g = table(statsGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    if (!header || first < 0) return;
    const int nameX = header->getTitleTextX("NAME");
    // Rows from the first to the last visible one, stopped early if the list is shorter.
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const qvReservesPlayer& row = *rows[r];
        const spiller* p = row.getPlayer();
        const stats* s = row.getStats();
        // Each row's y is measured down from the page height by the grid's offset for that row.
        const int y = height - g.getRowOffset(r);
        if (p && pass == drawPass::sprites) {
            // One status icon at most, 23 left of the name: injury wins over loan, loan over
            // retiring; retiring takes its icon from sheet 14, the others from sheet 1.
            int sheet = 1, cell = -1;
            if (p->getInjuryDays() >= 1)
                cell = 15;
            else if (p->isOnLoan())
                cell = 16;
            else if (p->isRetiring())
                sheet = 14, cell = 50;
            if (cell >= 0) drawSpriteBlock(sheet, cell, 16, 1, 1, float(nameX - 23), float(y + 13));
        }
        // The flag and the rating pips are handed the pass and are called in every pass;
        // everything after the next check is text only.
        if (p) drawNationFlag(pass, header->getTitleTextX("NAT"), y + 10, p->getNationality());
        if (p) drawRatingPips(pass, header->getTitleTextX("RATING"), y + 9, p->getAverageRating(), 1, -1, false);
        if (pass != drawPass::text) continue;
        drawText(names[r].c_str(), nameX, y, 3);
        drawText(positions[r].c_str(), header->getTitleTextX("POS"), y, 3);
        if (p) drawNumber(p->getAge(), header->getTitleTextX("AGE"), y, 3, false);
        // A player without statistics shows only name, position and age.
        if (!s) continue;
        // Appearances and substitute appearances as one pair in the Apps column.
        drawCountPair(header->getTitleTextX("Apps"), y, s->getAppearances(), s->getSubAppearances(), 3, false, 0);
        const int counts[] = {s->getGoals(), s->getAssists(), s->getManOfTheMatch(), s->getBookings(), s->getSendingsOff()};
        // Goals, assists, man of the match, yellow and red cards right-aligned in columns 7 to 11,
        // the Gls to RC columns of the header.
        for (int c = 0; c < 5; ++c) drawNumberRight(counts[c], header->getColumnX(7 + c, false, 7), y, 3, false);
        // The average is held in thousandths and drawn as a decimal in column 12, Avg.
        drawDecimal(s->getAverageThousandths(), header->getColumnX(12, false, 14), y, 3, false, true, 0);
    }
}

int gfkReservesPlStats::pressedInArea(int id, int value)
{
    if (id != statsGrid || !store) return pc::noChange;
    // The grid reports what was hit: header and chooser hits are told apart by pointer, a column
    // by its title text.
    const char* hit = table(statsGrid).lastHit();
    // A header press sorts the squad by the column's code and stays on the page.
    if (hit == grid::headerHit) {
        sortBy(value);
        return pc::noChange;
    }
    // Only a press on a row's NAME cell leads on; any other cell, or a row index out of range,
    // does nothing.
    if (!hit || hit == grid::chooserHit || value < 0 || value >= int(rows.size()) || std::string(hit) != "NAME")
        return pc::noChange;
    const int32_t id2 = rows[value]->getPlayerId();
    // A negative player id leads to the youth academy rather than a player page.
    if (id2 < 0) return pc::youthAcademy;
    return store->showPlayer(id2);
}

// ---- The reserve fixtures (711) ------------------------------------------------------------

gfkReservesFixtures::gfkReservesFixtures() : gfkReserves(1) {}

void gfkReservesFixtures::activate()
{
    clearForm();
    buildTabs();
    grid& g = addListGrid();
    gridHeader* header = g.createHeader(5);
    header->addColumn("WEEK", 70, 0, false, false, 5, -1);
    header->addColumn("COMPETITION", 120, 0, false, false, 5, -1);
    header->addColumn("H/A", 40, 0, false, false, 5, -1);
    header->addColumn("OPPONENT", 195, 0, true, true, 5, -1);
    header->addColumn("RESULT", 120, 0, false, false, 5, -1);
    // rows and opponents are parallel, one opponent text per fixture.
    rows.clear();
    opponents.clear();
    termListe* list = store ? store->getReserveFixtures() : nullptr;
    // The own club's id, or -1 without one.
    const int32_t own = store && store->ownClub ? store->ownClub->getId() : -1;
    // The opponent's room, measured as the player names' room is on the statistics page.
    const int opponentRoom = header->getColumnX(3, false, cellGap) - header->getTitleTextX("OPPONENT");
    for (fixtures* f = list ? list->getFirst() : nullptr; f; f = f->next) {
        rows.push_back(f);
        // The opponent is whichever side is not the own club.
        const lag* opponent = f->getHomeClubId() == own ? f->getAwayClub() : f->getHomeClub();
        // The name is cut before " Reserves", never into it, so a long club name ends in the
        // suffix.
        opponents.push_back(opponent ? fitToWidthKeepingEnd(opponent->getName() + reservesSuffix, reservesSuffix.size(), 3, opponentRoom) : std::string());
    }
    g.setRowCount(int(rows.size()), -1);
}

void gfkReservesFixtures::drawArea(int pass)
{
    grid& g = table(statsGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // Rows need the own club to tell home from away.
    if (!header || first < 0 || !store || !store->ownClub) return;
    const int32_t own = store->ownClub->getId();
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const fixtures& f = *rows[r];
        const int y = height - g.getRowOffset(r);
        const bool home = f.getHomeClubId() == own;
        // Played fixtures only; the own goals come first, so an away win at 1-2 reads 2 then 1.
        if (f.isPlayed())
            drawResultCell(pass, header->getTitleTextX("RESULT"), y, home ? f.getHomeGoals() : f.getAwayGoals(),
                           home ? f.getAwayGoals() : f.getHomeGoals(), f.wentToPenalties(), false, 0, 0);
        if (pass != drawPass::text) continue;
        const int weekX = header->getTitleTextX("WEEK");
        drawText("Week", weekX, y, 3);
        // The week number is right-aligned 50 past the "Week" label.
        drawNumberRight(f.getWeek(), weekX + 50, y, 3, false);
        drawText(f.getRoundLabel().c_str(), header->getTitleTextX("COMPETITION"), y, 3);
        // The venue mark 7 past column 2's x.
        drawText(f.getVenueMark(store->ownClub.get(), false), header->getColumnX(2, false, -1) + 7, y, 3);
        drawText(opponents[r].c_str(), header->getTitleTextX("OPPONENT"), y, 3);
    }
}

int gfkReservesFixtures::pressedInArea(int id, int value)
{
    if (id != statsGrid || !store || !store->ownClub) return pc::noChange;
    const char* hit = table(statsGrid).lastHit();
    // Only the OPPONENT cell of a row in range leads to a club page.
    if (!hit || hit == grid::headerHit || hit == grid::chooserHit || value < 0 || value >= int(rows.size()) ||
        std::string(hit) != "OPPONENT")
        return pc::noChange;
    const fixtures& f = *rows[value];
    const lag* opponent = f.getHomeClubId() == store->ownClub->getId() ? f.getAwayClub() : f.getHomeClub();
    return opponent ? store->showClub(opponent->getId()) : pc::noChange;
}

// ---- The reserve league table (712) --------------------------------------------------------

namespace {
// The slots read from each reserve table.
constexpr int tableClubs = 18;
}  // namespace

gfkReservesStandings::gfkReservesStandings() : gfkReserves(2) {}

// The chain is owned, so it is freed on destruction as well as on each activation.
gfkReservesStandings::~gfkReservesStandings() { freeRows(); }

void gfkReservesStandings::freeRows()
{
    // Deletes the owned chain node by node along next; rows only borrow from it, so rows and names
    // are cleared together with it.
    while (chain) {
        lsLag* next = static_cast<lsLag*>(chain->next);
        delete chain;
        chain = next;
    }
    rows.clear();
    names.clear();
}

void gfkReservesStandings::activate()
{
    clearForm();
    buildTabs();
    freeRows();
    const reserveLeague* league = store ? store->getReserveLeague() : nullptr;
    // The index of the table holding the own club, or -1.
    const int table = league && store->ownClub ? league->findTableOfClub(store->ownClub->getId()) : -1;
    // With no table the page has tabs but no grid, which is why drawArea first checks hasItem.
    if (table < 0) return;
    grid& g = addListGrid();
    gridHeader* header = g.createHeader(3);
    header->addColumn("POS", 36, 0, false, false, 8, -1);
    header->addColumn("TEAM", 228, 0, true, true, 5, -1);
    header->addColumn(" ", 40, 0, false, false, 5, -1);
    // Rows are appended at the tail, keeping the table's slot order until the sort.
    lsLag* tail = nullptr;
    for (int column = 0; column < tableClubs; ++column) {
        const lagstats* stats = league->getRowStats(table, column);
        // A group of fewer clubs fills its table with entries of no club of the game: no rows.
        const lag* club = findClubById(store->clubs.get(), league->getClubId(table, column));
        if (!stats || !club) continue;
        auto* row = new lsLag(club->getId(), club, *stats);
        if (tail)
            tail->next = row;
        else
            chain = row;
        tail = row;
    }
    // The sort re-links the chain and returns its new head, which chain must take.
    chain = sortClubRowsByPosition(chain, 0);
    // Names end two gaps before the widest games-played figure: if "99" measures 15.4 it rounds to
    // 15, and the names end at 105 + 230 - 15 - 8 = 312, less the TEAM text's x.
    const int nameRoom = tableNumbersX + playedRight - int(measureText("99", 3) + 0.5f) - 2 * cellGap -
                         header->getTitleTextX("TEAM");
    for (const qvBaseObject* e = chain; e; e = e->next) {
        const auto* row = static_cast<const lsLag*>(e);
        rows.push_back(row);
        names.push_back(fitToWidthKeepingEnd(row->name + reservesSuffix, reservesSuffix.size(), 3, nameRoom));
    }
    g.setRowCount(int(rows.size()), -1);
}

void gfkReservesStandings::drawArea(int pass)
{
    if (!hasItem(statsGrid)) return;
    grid& g = table(statsGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    if (!header || first < 0) return;
    // The table's column titles, drawn once per text pass above the rows.
    if (pass == drawPass::text) drawTableHeader(tableNumbersX, height - 129, false, true, 0);
    for (int r = first; r <= last && r < int(rows.size()); ++r) {
        const lsLag& row = *rows[r];
        const int y = height - g.getRowOffset(r);
        // The top and the bottom of the group as shown, however many clubs it has.
        drawTableZoneMarker(pass, r == 0, false, false, r + 1 == int(rows.size()), 56, y + 12, row.position);
        if (pass != drawPass::text) continue;
        drawText(names[r].c_str(), header->getTitleTextX("TEAM"), y, 3);
        // The row's numbers, starting at tableNumbersX.
        drawTableRow(tableNumbersX, y, true, row);
    }
}

int gfkReservesStandings::pressedInArea(int id, int value)
{
    if (id != statsGrid || !store) return pc::noChange;
    const char* hit = table(statsGrid).lastHit();
    // Only the TEAM cell of a row in range leads to that club's page.
    if (!hit || hit == grid::headerHit || hit == grid::chooserHit || value < 0 || value >= int(rows.size()) ||
        std::string(hit) != "TEAM")
        return pc::noChange;
    return store->showClub(rows[value]->clubId);
}

// ---- The last reserve match (713) ----------------------------------------------------------

gfkReservesLastMatch::gfkReservesLastMatch() : gfkReserves(3) {}

void gfkReservesLastMatch::activate()
{
    clearForm();
    buildTabs();
    // Without a store or own club the page shows only the tabs.
    if (!store || !store->ownClub) return;
    store->showMatchFacts(store->ownClub->getId(), false, true);
    // The facts page is made only when the page table has handed over a maker.
    if (makeFacts) setChild(makeFacts());
}
