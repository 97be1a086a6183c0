// Sections: layout tables; building; searching; names of the results; drawing; presses, keys and
// history.
#include "screens/club/gfkSearch.h"

#include <cctype>
#include <cstring>

#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/inputEditor.h"
#include "gfx/scrollBar.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/navHistory.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "model/turnering.h"
#include "platform/platform.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

// Item ids: the criteria ids the history keeps in this order, then the button and the table.
enum item { firstName = 1, lastName = 2, teamName = 3, managerName = 4, position = 6, ageBand = 7, searchButton = 20,
            results = 21 };

// The last field of each criteria row below is the text limit, nameLimit, for the text fields and
// 0 for the choosers and the button. rowHeight is the table's row height and resultsBottomMargin
// the gap the table keeps above the window's bottom edge.
constexpr int nameLimit = 20, rowHeight = 20, resultsBottomMargin = 20;

// y is below the criteria panel's top; the Search button's y is its bottom edge.
// clang-format off
const formRow teamCriteria[] = {
    {teamName,     formKind::textField,   55,  50,  150, 20, 3, "Team",         pc::noChange, nameLimit},
};
// The only criteria list with more than one row, so activate counts it with sizeof; the team and
// manager lists are taken as one row each. Fields step right along one line at x 55, 215, 375 and
// 485.
const formRow playerCriteria[] = {
    {firstName,    formKind::textField,   55,  50,  150, 20, 3, "First Name",   pc::noChange, nameLimit},
    {lastName,     formKind::textField,   215, 50,  150, 20, 3, "Last Name",    pc::noChange, nameLimit},
    {position,     formKind::chooser,     375, 50,  100, 20, 3, "Position",     pc::noChange, 0},
    {ageBand,      formKind::chooser,     485, 50,  70,  20, 3, "Age",          pc::noChange, 0},
};
const formRow managerCriteria[] = {
    {managerName,  formKind::textField,   55,  50,  150, 20, 3, "Manager Name", pc::noChange, nameLimit},
};
// Shared by all three kinds. activate adds criteriaY to its y just as it does for the criteria
// rows.
const formRow searchRow = {searchButton, formKind::plainButton, 55, 102, 200, 22, 3, "Search", pc::noChange, 0};
// clang-format on

const char* const positionItems[] = {"All", "Goalkeeper", "Defender", "Midfielder", "Attacker"};
// A chooser's value is the index into its list, so positionItems index i is group i in
// searchPlayers and ageItems index i is band i in matchesAgeBand; 0 is "All" in both.
const char* const ageItems[] = {"All", "<20", "20-24", "25-29", "30-34", ">34"};

// Width is in pixels. sortCode comes back as the press value when the column's title is clicked
// and goes unchanged to the sorter of that kind. link is passed twice to addColumn; offset is
// passed unchanged as the text inset.
struct columnLayout {
    const char* title;
    int width, sortCode;
    bool link;
    int offset;
};
// clang-format off
const columnLayout teamColumns[] = {
    {"NAME", 160, 1, true, 6}, {"LEAGUE", 210, 3, true, 5}, {"POS", 40, 2, false, 5},
};
// Player sort codes start at 100 and are separate from the small team and manager codes; each set
// only reaches its own sorter.
const columnLayout playerColumns[] = {
    {"NAME", 150, 100, true, 6}, {"POS", 55, 101, false, 5}, {"AGE", 39, 102, false, 7}, {"NAT", 40, 111, false, 6},
    {"APPS", 58, 103, false, 12}, {"GLS", 40, 104, false, 7}, {"AVG", 58, 109, false, 14},
    {"CLUB", 141, 110, true, 8},
};
const columnLayout managerColumns[] = {
    {"NAME", 165, 1, true, 5}, {"NAT", 40, 5, false, 5}, {"CLUB", 140, 2, true, 5}, {"LEAGUE", 171, 3, true, 5},
    {"WIN%", 65, 4, false, 5},
};
// clang-format on

const char* const titles[] = {"", "Team Search", "Player Search", "Manager Search"};
// Indexed by kind; entry 0 is blank so that kinds 1 to 3 index directly, and drawPage checks that
// range first.
const char* const captions[] = {"", "TEAM SEARCH CRITERIA", "PLAYER SEARCH CRITERIA", "MANAGER SEARCH CRITERIA"};

// N is deduced from the array, so each table's column list is passed whole and no count can go out
// of step.
template <std::size_t N>
void addColumns(gridHeader& header, const columnLayout (&columns)[N])
{
    for (const columnLayout& c : columns) header.addColumn(c.title, c.width, c.sortCode, c.link, c.link, c.offset, -1);
}

}  // namespace

// All three result lists are freed; only the list of the current kind is ever filled.
gfkSearch::~gfkSearch() { freeResults(); }

// ---- Building ------------------------------------------------------------------------------

void gfkSearch::setPosition(int x, int y)
{
    // The results keep their vertical distance from the criteria panel: with the defaults 95 and
    // 220, setPosition(50, 300) puts the results at 425. activate reads these positions, so items
    // it has already built do not move.
    resultsY += y - criteriaY;
    resultsX = x;
    criteriaX = x;
    criteriaY = y;
}

void gfkSearch::activate()
{
    // The form is rebuilt from nothing, so a later call (after setKind, say) leaves no items of
    // the earlier kind behind.
    clearForm();
    const formRow* rows = teamCriteria;
    std::size_t count = 1;
    if (kind == players) {
        rows = playerCriteria;
        count = sizeof playerCriteria / sizeof playerCriteria[0];
    } else if (kind == managers) {
        rows = managerCriteria;
    }
    for (std::size_t i = 0; i < count; ++i) {
        formRow row = rows[i];
        row.y += criteriaY;
        formItem& made = addItem(makeFormItem(row));
        if (textEditor* editor = fieldOf(made)) editor->setNumberLimits(false, true, -1, -1);
        if (comboBox* box = chooserOf(made)) {
            box->useDefaultColours();
            // The age chooser gets six items and the position chooser five, each item's value
            // being its index; both start at value 0, "All".
            const bool ages = row.id == ageBand;
            const int n = ages ? 6 : 5;
            for (int v = 0; v < n; ++v) box->addItem(ages ? ageItems[v] : positionItems[v], v);
            box->selectByValue(0);
        }
    }
    formRow button = searchRow;
    button.y += criteriaY;
    addItem(makeFormItem(button));
    // The table starts headerShift to the right and is narrowed by the same amount, so its right
    // edge stays at resultsX + panelWidth.
    formRow table = {results, formKind::grid, resultsX + headerShift, resultsY, panelWidth - headerShift, rowHeight, 3,
                     nullptr, pc::noChange, 0};
    addItem(makeFormItem(table));
    // Hidden until the first search; runSearch shows it even when nothing matched.
    show(results, false);
    // Must follow adding the grid, since buildHeader looks the table up by its id.
    buildHeader();
}

void gfkSearch::buildHeader()
{
    grid& g = table(results);
    g.setBottomMargin(resultsBottomMargin);
    gridHeader* header = g.createHeader(8);
    if (kind == teams) addColumns(*header, teamColumns);
    if (kind == players) addColumns(*header, playerColumns);
    if (kind == managers) addColumns(*header, managerColumns);
}

// ---- Searching -----------------------------------------------------------------------------

const char* gfkSearch::typed(int id)
{
    // Null for an id the current kind does not build, so the callers can loop over all four text
    // ids whatever the kind.
    return hasItem(id) && fieldOf(item(id)) ? fieldOf(item(id))->getText() : nullptr;
}

int gfkSearch::chosen(int id)
{
    // 0, "All", both when the chooser is missing and when it reports a negative selection.
    if (!hasItem(id) || !chooserOf(item(id))) return 0;
    const int v = chooserOf(item(id))->getSelectedValue();
    return v < 0 ? 0 : v;
}

bool gfkSearch::hasCriteria() const
{
    // typed and chosen are not const, hence the cast.
    auto* self = const_cast<gfkSearch*>(this);
    for (int id : {firstName, lastName, teamName, managerName})
        if (self->typed(id)) return true;
    // A chooser counts as a criterion only when it is set to something other than "All".
    return self->chosen(position) != 0 || self->chosen(ageBand) != 0;
}

// A null text matches every name. "ab" matches "Abbott", and a text longer than the name never
// matches. The unsigned char casts keep toupper defined for bytes above 127.
bool gfkSearch::beginsWithNoCase(const std::string& name, const char* text)
{
    if (!text) return true;
    const std::size_t n = std::strlen(text);
    if (name.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != std::toupper(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Band 0 ("All") and any band outside 1 to 5 fall to the default and match every age.
bool gfkSearch::matchesAgeBand(int band, int age)
{
    switch (band) {
    case 1: return age < 20;
    case 2: return age >= 20 && age <= 24;
    case 3: return age >= 25 && age <= 29;
    case 4: return age >= 30 && age <= 34;
    case 5: return age > 34;
    default: return true;
    }
}

void gfkSearch::freeResults()
{
    // Each head is replaced with what its free call returns. resultCount is reset so that a search
    // that reads nothing shows zero rows.
    clubs = freeClubList(clubs);
    players_ = freePlayerList(players_, false);
    managers_ = freeManagerList(managers_);
    resultCount = 0;
}

// The order matters: old results are freed, the current kind is searched, names are filled only
// when something matched, and then the table gets the new row count. resultsPresent turns true
// even with no matches, which history records as a search having been run.
void gfkSearch::runSearch()
{
    freeResults();
    if (kind == teams) searchTeams();
    if (kind == players) searchPlayers();
    if (kind == managers) searchManagers();
    if (resultCount >= 1) fillResultNames();
    table(results).setRowCount(resultCount, -1);
    resultsPresent = true;
    show(results, true);
}

void gfkSearch::searchTeams()
{
    // With no criteria no file is read, so the table shows zero rows.
    if (!store || !hasCriteria()) return;
    recordReader in;
    if (!in.open(store->getTeamFilePath())) return;
    const char* name = typed(teamName);
    // -1 when there is no own club, so the leave-out test can never match a real id.
    const int32_t own = store->ownClub ? store->ownClub->getId() : -1;
    lag* tail = nullptr;
    while (!in.atEnd()) {
        auto* club = new lag;
        // Reading stops at the first record that fails to read; the records kept so far stay as
        // results.
        if (!club->read(in)) {
            delete club;
            break;
        }
        if (!beginsWithNoCase(club->getName(), name) || (leaveOutOwnClub && club->getId() == own)) {
            delete club;
            continue;
        }
        (tail ? tail->next : clubs) = club;
        tail = club;
        ++resultCount;
    }
}

void gfkSearch::searchPlayers()
{
    if (!store || !hasCriteria()) return;
    recordReader in;
    if (!in.open(store->getPlayerFilePath())) return;
    const char* first = typed(firstName);
    const char* last = typed(lastName);
    const int group = chosen(position), band = chosen(ageBand);
    spiller* tail = nullptr;
    while (!in.atEnd()) {
        auto* p = new spiller;
        if (!p->read(in)) {
            delete p;
            break;
        }
        // Group numbers follow positionItems: 1 goalkeepers, 2 defenders, 3 midfielders, 4
        // attackers, 0 any position.
        const bool inGroup = group == 0 || (group == 1 && p->isGoalkeeper()) || (group == 2 && p->isDefender()) ||
                             (group == 3 && p->isMidfielder()) || (group == 4 && p->isAttacker());
        // Negative ids and retired players are left out whatever the criteria.
        if (p->getId() < 0 || p->isRetired() || !beginsWithNoCase(p->getFirstName(), first) ||
            !beginsWithNoCase(p->getLastName(), last) || !inGroup || !matchesAgeBand(band, p->getAge())) {
            delete p;
            continue;
        }
        (tail ? tail->next : players_) = p;
        tail = p;
        ++resultCount;
    }
}

void gfkSearch::searchManagers()
{
    // Unlike the team and player searches there is no criteria check, so a null typed name lets
    // every manager record through.
    if (!store || !store->gameInfo) return;
    recordReader in;
    if (!in.open(store->gameInfo->getFolder() + "MQVF.RFC")) return;
    const char* name = typed(managerName);
    manager* tail = nullptr;
    while (!in.atEnd()) {
        auto* m = new manager;
        if (!m->read(in)) {
            delete m;
            break;
        }
        if (!beginsWithNoCase(m->getName(), name)) {
            delete m;
            continue;
        }
        (tail ? tail->next : managers_) = m;
        tail = m;
        ++resultCount;
    }
}

// ---- Names of the results ------------------------------------------------------------------

void gfkSearch::fillResultNames()
{
    // Teams get their league's name, or "-" when findLeague finds none, as list text; drawRows and
    // openCell both test for that "-".
    turnering* leagues = store->competitions.get();
    if (kind == teams) {
        for (lag* c = clubs; c; c = c->next) {
            const turnering* league = findLeague(leagues, c->getLeagueId(), c->getLeagueDivision());
            c->setListText(league ? league->getName() : "-");
        }
        return;
    }
    // For players and managers the whole team file is read again and each result is matched to its
    // club by id.
    lag* all = readClubList(store->getTeamFilePath());
    for (const lag* c = all; c; c = c->next) {
        // Reset for each club. The walk stops as soon as every result has a club name: with
        // players of clubs 7 and 9, the pass over club 7 leaves the club-9 player unnamed, and the
        // pass over club 9 names them both and breaks. A result whose club id never matches keeps
        // the walk going to the end of the file.
        bool everyNamed = true;
        if (kind == players) {
            for (spiller* p = players_; p; p = p->next) {
                if (p->getClubId() == c->getId()) p->listClubName = c->getName();
                everyNamed = everyNamed && !p->listClubName.empty();
            }
        } else {
            for (manager* m = managers_; m; m = m->next) {
                if (m->getClubId() == c->getId()) {
                    const turnering* league = findLeague(leagues, c->getLeagueId(), c->getLeagueDivision());
                    m->listClubName = c->getName();
                    m->listLeagueName = league ? league->getName() : "-";
                    m->listLeagueId = league ? league->getId() : -1;
                }
                everyNamed = everyNamed && !m->listClubName.empty();
            }
        }
        if (everyNamed) break;
    }
    // The names were copied into the results' own strings, so the club list can be freed here.
    freeClubList(all);
}

void gfkSearch::sortResults(int code)
{
    // Otherwise the code is one of the column sort codes; each sorter returns the new head, which
    // replaces the old one.
    if (code == gridHeader::noSort) return;
    if (kind == teams) clubs = sortClubs(clubs, code);
    if (kind == players) players_ = sortPlayers(players_, code);
    if (kind == managers) managers_ = sortManagers(managers_, code);
}

// ---- Drawing -------------------------------------------------------------------------------

int gfkSearch::getFirstVisibleRow() const
{
    // -1 until a search has run; table is not const, hence the cast.
    return resultsPresent ? const_cast<gfkSearch*>(this)->table(results).getFirstVisibleRow() : -1;
}

int gfkSearch::getLastVisibleRow() const
{
    return resultsPresent ? const_cast<gfkSearch*>(this)->table(results).getLastVisibleRow() : -1;
}

int gfkSearch::getRowOffset(int row) const { return const_cast<gfkSearch*>(this)->table(results).getRowOffset(row); }

void gfkSearch::drawPage(int pass)
{
    // Drawing y runs up from the window's bottom, so each offset below the top becomes H minus
    // that offset. The title panel spans 20 to 80 below the top; the criteria band spans criteriaY
    // to criteriaY + 20, with the criteria body criteriaHeight deep below it.
    const int H = height;
    const int pageWidth = panelWidth;
    if (pass == drawPass::fill) {
        if (titleShown) drawQuad(50, H - 80, pageWidth, 60, false);
        drawQuad(criteriaX, H - criteriaY - 20 - criteriaHeight, pageWidth, criteriaHeight, false);
    }
    if (pass == drawPass::band) drawQuad(criteriaX, H - criteriaY - 20, pageWidth, 20, false);
    // The range check keeps titles and captions from being indexed with kind 0.
    if (pass == drawPass::text && titleShown && kind >= teams && kind <= managers) {
        drawText(titles[kind], 60, H - 55, 1);
        drawText(captions[kind], 55, H - criteriaY - 14, 3);
    }
    if (resultsPresent && resultCount > 0) drawRows(pass);
}

void gfkSearch::drawRows(int pass)
{
    if (pass != drawPass::text) return;
    grid& g = table(results);
    const gridHeader* header = g.getHeader();
    const int H = height, first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    // A negative first row means no row is visible.
    if (first < 0) return;
    // Column x positions are found by title, so these titles must match the layout tables exactly.
    auto colX = [&](const char* title) { return header->getTitleTextX(title); };
    if (kind == teams) {
        // nthClub walks to the first visible row; the loop ends at the last visible row or at the
        // end of the list, whichever comes first.
        lag* c = nthClub(clubs, first);
        for (int row = first; c && row <= last; ++row, c = c->next) {
            const int y = H - g.getRowOffset(row);
            drawText(c->getName().c_str(), colX("NAME"), y, 3);
            drawText(c->getListText().c_str(), colX("LEAGUE"), y, 3);
            // A club without a found league shows "-" instead of a position.
            if (c->getListText() == "-")
                drawTextRight("-", colX("POS") + 17, y, 3);
            else
                drawNumberRight(c->getLeaguePosition(), colX("POS") + 17, y, 3, false);
        }
    } else if (kind == players) {
        spiller* p = nthPlayer(players_, first, false, false);
        for (int row = first; p && row <= last; ++row, p = p->next) {
            const int y = H - g.getRowOffset(row);
            const std::string name = p->getFirstName() + " " + p->getLastName();
            drawText(name.c_str(), colX("NAME"), y, 3);
            const std::string pos = formatPositionText(p->isGoalkeeper(), p->isDefender(), p->isMidfielder(),
                                                       p->isAttacker(), false, false, false, false);
            drawText(pos.c_str(), colX("POS"), y, 3);
            drawNumber(p->getAge(), colX("AGE"), y, 3, false);
            drawText(nationText(p->getNationality(), 2), colX("NAT"), y, 3);
            // Each figure is placed from the next column's x: APPS ends 10 left of GLS, goals end
            // 12 left of AVG, and the average ends 14 left of CLUB, which right-aligns each one
            // under its own title.
            drawCountPair(colX("GLS") - 10, y, p->getAppearances(1), p->getSubAppearances(1), 3, false, -1);
            drawNumberRight(p->getGoals(1), colX("AVG") - 12, y, 3, false);
            drawDecimal(p->getAverageMatchThousandths(1), colX("CLUB") - 14, y, 3, false, true, 0);
            drawText(p->listClubName.empty() ? "No Club" : p->listClubName.c_str(), colX("CLUB"), y, 3);
        }
    } else {
        manager* m = nthManager(managers_, first);
        for (int row = first; m && row <= last; ++row, m = m->next) {
            const int y = H - g.getRowOffset(row);
            drawText(m->getName().c_str(), colX("NAME"), y, 3);
            drawText(nationText(m->getNation(), 2), colX("NAT"), y, 3);
            drawText(m->listClubName.empty() ? "No Club" : m->listClubName.c_str(), colX("CLUB"), y, 3);
            // Left blank for a manager whose club id matched no club, since fillResultNames then
            // never set a league name.
            if (!m->listLeagueName.empty()) drawText(m->listLeagueName.c_str(), colX("LEAGUE"), y, 3);
            drawNumberRight(m->getWinPercentage(), colX("WIN%") + 30, y, 3, false);
        }
    }
}

// ---- Presses, keys and history -------------------------------------------------------------

int gfkSearch::pressed(int id, int value)
{
    if (id == searchButton) {
        runSearch();
        return pc::noChange;
    }
    if (id != results) return pc::noChange;
    grid& g = table(results);
    const char* hit = g.lastHit();
    // On a title click the value is that column's sort code.
    if (hit == grid::headerHit) {
        sortResults(value);
        return pc::noChange;
    }
    // Otherwise hit holds the title of the column pressed and value the row.
    if (!hit || hit == grid::chooserHit || value < 0) return pc::noChange;
    return openCell(value, hit);
}

int gfkSearch::openCell(int row, const char* column)
{
    if (!store) return pc::noChange;
    const std::string col = column;
    if (kind == teams) {
        lag* c = nthClub(clubs, row);
        if (!c) return pc::noChange;
        if (col == "NAME") return store->showClub(c->getId());
        // Only a club whose league was found links to it.
        if (col == "LEAGUE" && c->getListText() != "-")
            return store->showLeague(c->getLeagueId(), c->getLeagueDivision());
    } else if (kind == players) {
        spiller* p = nthPlayer(players_, row, false, false);
        if (!p) return pc::noChange;
        if (col == "NAME") return store->showPlayer(p->getId());
        if (col == "CLUB") return store->showClub(p->getClubId());
    } else {
        manager* m = nthManager(managers_, row);
        if (!m) return pc::noChange;
        if (col == "NAME") return store->showManager(m->getId());
        if (col == "CLUB") return store->showClub(m->getClubId());
        // A listLeagueId of -1, set when the league was not found or never set, means no link.
        if (col == "LEAGUE") return m->listLeagueId >= 0 ? store->showCompetition(m->listLeagueId) : pc::noChange;
    }
    return pc::noChange;
}

int gfkSearch::keyPressed(const keyEvent& key)
{
    // Checked before the form handles the key, so that an Enter that went to an open drop-down
    // list does not also start a search.
    bool listOpen = false;
    for (int id : {position, ageBand})
        if (hasItem(id) && chooserOf(item(id))->isListOpen()) listOpen = true;
    pageForm::keyPressed(key);
    // Enter used for navigation never starts a search.
    if (key.code == platform::vkEnter && !key.navigation && !listOpen) runSearch();
    return pc::noChange;
}

// Mode 2: texts 1-2 the first two text fields in order, value 0 and 1 the two drop-downs, flag 0
// results present, value 2 the sort column and flag 1 its direction, the scroll offset.
void gfkSearch::saveHistory(navHistory* entry, int mode)
{
    if (mode != 2 || !entry) return;
    int slot = 1;
    for (int id : {firstName, lastName, teamName, managerName})
        if (hasItem(id)) entry->setText(typed(id) ? typed(id) : "", slot++);
    entry->values[0] = chosen(position);
    entry->values[1] = chosen(ageBand);
    entry->flags[0] = resultsPresent;
    // Sorting and the scroll position are saved only when the table exists.
    if (!hasItem(results)) return;
    const gridHeader* header = table(results).getHeader();
    entry->values[2] = header ? header->getSortColumn() : -1;
    entry->flags[1] = header && header->getSortForward();
    const scrollBar* bar = table(results).getScrollBar();
    entry->setScrollOffset(bar ? bar->getOffset() : 0.0f);
}

void gfkSearch::restoreHistory(navHistory* entry, int mode)
{
    if (mode != 2 || !entry || !hasItem(results)) return;
    int slot = 1;
    // The fields are walked in the same order as in saveHistory, so each slot lands back in the
    // field it came from.
    for (int id : {firstName, lastName, teamName, managerName})
        if (hasItem(id)) fieldOf(item(id))->setText(entry->getText(slot++));
    for (int id : {position, ageBand})
        if (hasItem(id)) chooserOf(item(id))->selectByValue(entry->values[id == position ? 0 : 1]);
    // The search runs again only if one had been shown. The rows must exist before the sort is
    // applied and the scroll offset set: setSort returns the code that goes to sortResults, and
    // the scroll bar then takes the saved offset.
    if (!entry->flags[0]) return;
    runSearch();
    grid& g = table(results);
    if (entry->values[2] >= 0) sortResults(g.getHeader()->setSort(entry->values[2], entry->flags[1] != 0));
    if (scrollBar* bar = g.getScrollBar()) bar->setOffset(entry->getScrollOffset());
}
