// Sections: column tables; building and views; the row walk; drawing; presses and history; the
// form item.
#include "screens/shared/framePlayerList.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "gfx/button.h"
#include "gfx/comboBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/grid.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/listSorting.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "store/minne.h"
#include "ui/formItem.h"

namespace {

// ---- Column tables -------------------------------------------------------------------------

struct columnLayout {
    // Titles are also the keys by which columns are found again, both for placing cells and for
    // telling which column a press hit.
    const char* title;
    int width;
    // For the skill columns the code equals the skill index that drawSkillCells reads (Pac 5, Det
    // 14, Tac 2), except Cre, which sorts by 50 but shows skill 0.
    int sortCode;  // a column code of sortPlayers; 0 not sortable
    bool link;     // hover-highlighted and clickable
    int offset;    // text offset
};

// The blank leading column holds the status or pick icon and cannot be sorted; every view starts
// with it, so NAME is always column 1.
const columnLayout iconColumn = {" ", 25, 0, false, 5};

// The first five columns of the statistics and rating views; the stats view's name is narrower.
const columnLayout statsLead[] = {
    iconColumn, {"NAME", 150, 100, true, 5}, {"POS", 60, 101, false, 6}, {"AGE", 47, 102, false, 5},
    {"NAT", 40, 111, false, 6},
};
// The same five columns as statsLead but with a wider NAME; every ratings view puts its tail from
// column 5 on.
const columnLayout ratingsLead[] = {
    iconColumn, {"NAME", 164, 100, true, 5}, {"POS", 60, 101, false, 6}, {"AGE", 47, 102, false, 5},
    {"NAT", 40, 111, false, 6},
};

// Column positions matter: drawStatsCells reads RAT at 6, PTN at 7, Apps at 8, Gls to RC at 9 to
// 13 and Avg at 14. RATING and RAT sort by the same code.
const columnLayout statsTail[] = {
    {"RATING", 124, 79, false, 10}, {"RAT", 40, 79, false, 8}, {"PTN", 40, 80, false, 8},
    {"Apps", 60, 103, false, 11},   {"Gls", 30, 104, false, 9}, {"Asst", 30, 105, false, 5},
    {"MoM", 30, 106, false, 5},     {"YC", 30, 107, false, 10}, {"RC", 30, 108, false, 10},
    {"Avg", 58, 109, false, 20},
};
// Det, Pac, Sta, Str and Wor are columns 5 to 9, the average column 10.
const columnLayout physicalTail[] = {
    {"Det", 40, 14, false, 12}, {"Pac", 40, 5, false, 12},  {"Sta", 40, 7, false, 12},
    {"Str", 40, 6, false, 12},  {"Wor", 40, 10, false, 12}, {"P/M Avg", 60, 72, false, 7},
};
const columnLayout defensiveTail[] = {
    {"Hea", 40, 8, false, 12}, {"Man", 40, 1, false, 12}, {"Pos", 40, 16, false, 12},
    {"Tac", 40, 2, false, 12}, {"DEF Avg", 60, 73, false, 7},
};
const columnLayout offensiveTail[] = {
    {"Cre", 40, 50, false, 12}, {"Cro", 40, 13, false, 12}, {"Hea", 40, 9, false, 12},
    {"Off", 40, 11, false, 12}, {"Pas", 40, 3, false, 12},  {"Set", 40, 15, false, 14},
    {"Sho", 40, 4, false, 12},  {"Tec", 40, 12, false, 12}, {"OFF Avg", 60, 74, false, 7},
};
const columnLayout keeperTail[] = {
    {"Aer", 35, 22, false, 9}, {"Agi", 35, 26, false, 9}, {"Bra", 35, 20, false, 9},
    {"Com", 35, 27, false, 9}, {"Han", 35, 21, false, 9}, {"Kic", 35, 24, false, 9},
    {"One", 35, 25, false, 9}, {"Pos", 35, 17, false, 9}, {"Ref", 35, 18, false, 9},
    {"Rus", 35, 19, false, 9}, {"Thr", 35, 23, false, 9}, {"GK Avg", 60, 75, false, 10},
};
// Columns 5 to 8 of the financial view; drawRow places their values from left[5] to left[8].
const columnLayout financialTail[] = {
    {"Transfer Status", 100, 123, false, 10}, {"Est. Value", 100, 122, false, 40},
    {"Wage", 100, 124, false, 62},            {"Expires", 100, 125, false, 52},
};
// The three averages are columns 5 to 7, RAT column 8 and PTN column 9, as drawRow's overview case
// reads them.
const columnLayout overviewTail[] = {
    {"P/M Avg", 62, 72, false, 5}, {"DEF Avg", 62, 73, false, 5}, {"OFF Avg", 62, 74, false, 5},
    {"RAT", 40, 79, false, 8},     {"PTN", 40, 80, false, 8},
};
// The comments view has no lead block: icon, NAME, TEAM and COMMENT, four columns in all.
const columnLayout commentsColumns[] = {
    iconColumn, {"NAME", 150, 100, true, 5}, {"TEAM", 132, 110, true, 5}, {"COMMENT", 400, 156, false, 5},
};

// The general view's columns in their order; each present when its option says so.
const columnLayout generalName = {"NAME", 150, 100, true, 5};
const columnLayout recommendedName = {"RECOMMENDED PLAYERS", 150, 100, true, 5};
const columnLayout generalTeam = {"TEAM", 132, 110, true, 5};
// Together with the icon, the name and a team column these make the general view's base of seven
// columns counted in setView.
const columnLayout generalMiddle[] = {
    {"POS", 55, 101, false, 5}, {"AGE", 35, 102, false, 5}, {"NAT", 41, 111, false, 7}, {"RATING", 124, 79, false, 9},
};
// Also titled TEAM, so title look-ups and presses treat it like generalTeam; it sorts by the code
// BIDDER uses, and it replaces generalTeam rather than joining it.
const columnLayout otherTeamColumn = {"TEAM", 132, 150, true, 5};
const columnLayout recommendationColumn = {"RECOMMENDATION", 120, 121, false, 9};
const columnLayout askingPriceColumns[] = {{"ASKING PRICE", 90, 112, false, 12}, {"ADDED", 122, 153, false, 16}};
const columnLayout nextSaleColumn = {"NEXT SALE PCT", 90, 121, false, 5};
const columnLayout addOnColumns[] = {{"ADD ON FEE", 82, 121, false, 12}, {"AFTER APP", 70, 126, false, 6}};
const columnLayout freeTransferGroup[] = {
    {"RAT", 40, 79, false, 8}, {"PTN", 40, 80, false, 8}, {"EST. VALUE", 100, 122, false, 34},
    {"WAGE DEMAND", 110, 154, false, 28},
};
// The blank last column holds the bid button; placeColumns takes the last column index for it.
const columnLayout bidGroup[] = {
    {"CURRENT BID", 82, 151, true, 6}, {"BIDDER", 134, 150, true, 7}, {"TIME LEFT", 65, 152, true, 2},
    {" ", 68, 0, false, 5},
};
const columnLayout weeksGroup[] = {{"WEEKS REMAINING", 102, 155, false, 2}};
const columnLayout signingFeeGroup[] = {{"SIGNING ON FEE", 88, 121, false, 2}};
const columnLayout transferFeeGroup[] = {{"TRANSFER FEE", 88, 121, false, 5}, {"LATE BID FEE", 82, 126, false, 6}};
const columnLayout maximumBidGroup[] = {{"MAX BID", 82, 121, false, 30}};

// The chooser's entries in the order offered.
struct viewEntry {
    int code;
    const char* text;
};
// Entries are offered in this order, but build skips the ones the list's options rule out.
const viewEntry viewEntries[] = {
    {framePlayerList::generalView, "General Info"},
    {framePlayerList::statsView, "Stats"},
    {framePlayerList::overviewView, "Ratings Overview"},
    {framePlayerList::physicalView, "Physical/Mental Ratings"},
    {framePlayerList::defensiveView, "Defensive Ratings"},
    {framePlayerList::offensiveView, "Offensive Ratings"},
    {framePlayerList::keeperView, "Goalkeeping Ratings"},
    {framePlayerList::financialView, "Financial Info"},
    {framePlayerList::commentsView, "Comments"},
};

// Row height of the grid, also given as the form item's height.
constexpr int rowHeight = 20;
// A cell's text stops this far short of the next column.
constexpr int cellGap = 4;
// Width of the view chooser the grid creates.
constexpr int chooserWidth = 140;
constexpr int rowFont = 3;
constexpr int iconSize = 16;
// Used to turn an auction's length in days into seconds.
constexpr int secondsPerDay = 86400;
// A bid needs this much of the auction left (seconds): the server would not take it in time.
constexpr int lastBidMargin = 20;

// Icon cells: sheet, cell.
constexpr int iconSheet = 1, injuredCell = 15, bannedCell = 7, onLoanCell = 16;
// Sheet and cell of the retiring icon, apart from the other status icons.
constexpr int retiringSheet = 14, retiringCell = 50;
constexpr int recommendationSheet = 4, recommendationCell = 6;
// The pick icon's normal and hovered cells on the status icon sheet.
constexpr int pickSheet = 1, pickCell = 35, pickHoverCell = 40;

// The link flag fills two arguments of addColumn, and every column passes -1 as the last one.
template <std::size_t N>
void addAll(gridHeader& header, const columnLayout (&layouts)[N])
{
    for (const columnLayout& c : layouts) header.addColumn(c.title, c.width, c.sortCode, c.link, c.link, c.offset, -1);
}

void addOne(gridHeader& header, const columnLayout& c)
{
    header.addColumn(c.title, c.width, c.sortCode, c.link, c.link, c.offset, -1);
}

// A null hit never matches; titles are compared by content, while the chooser and header hits are
// compared by pointer in mouseDown.
bool hitIs(const char* hit, const char* title) { return hit && std::strcmp(hit, title) == 0; }

}  // namespace

// ---- Building and views --------------------------------------------------------------------

framePlayerList::framePlayerList() = default;
framePlayerList::~framePlayerList() = default;

// Must come before build: build offers the Comments view and setView lays out the bid columns only
// when bidButton is already set.
void framePlayerList::addBidButton()
{
    bidButton = true;
    bidWidget = std::make_unique<smallColorButton>();
    bidWidget->configure(true, false, false, "Bid", 4);
}

// The excluded list is borrowed and walked again on every draw and press, so it must outlive this
// list.
void framePlayerList::enablePickIcons(const qvIntegerList* excluded)
{
    pickIcons = true;
    excludedIds = excluded;
    pickIcon = std::make_unique<clipArt>();
    pickIcon->setSprite(pickSheet, iconSize, pickCell, pickHoverCell, -1, 1, 1);
}

// Order matters: setView needs the table and the store, and the row count is set after the view so
// the header is in place.
void framePlayerList::build(int x, int y, int width, spiller* list, minne* s, int bottomMargin)
{
    store = s;
    table = std::make_unique<grid>();
    table->setBounds(x, y, width, rowHeight, 0);
    table->setVisibleRows(9);
    comboBox* chooser = table->createChooser(chooserWidth);
    for (const viewEntry& v : viewEntries) {
        // General Info only for other clubs' players, Financial Info only for the own squad,
        // Comments only with a bid button or asking prices; every other view is always offered.
        const bool offered = v.code == generalView     ? !ownSquad
                             : v.code == financialView ? ownSquad
                             : v.code == commentsView  ? bidButton || askingPrice
                                                       : true;
        if (offered) chooser->addItem(v.text, v.code);
    }
    // The own squad is read from the store each time through getPlayers, so the list passed in is
    // ignored for it.
    players = ownSquad ? nullptr : list;
    setView(ownSquad ? statsView : generalView);
    if (bottomMargin > 0) table->setBottomMargin(bottomMargin);
    table->setRowCount(countPlayers(getPlayers(), false, false), -1);
    // The server clock is fixed once here (local time less the store's offset), so time-left and
    // added texts stay relative to the moment the list was built.
    if (bidButton || askingPrice)
        serverClock = int64_t(std::time(nullptr)) - (store ? store->serverTimeOffset.load() : 0);
}

spiller* framePlayerList::getPlayers() const
{
    // The own squad follows whatever the store shows now, so a re-sort or change in the store is
    // seen without a new build.
    if (ownSquad) return store ? store->shownPlayers : nullptr;
    return players;
}

int framePlayerList::getBottom() const { return table ? table->getBottomOffset() : 0; }

// -1 until build has created the table.
int framePlayerList::getView() const { return table ? currentView : -1; }

// An unknown code returns before the header is touched, keeping the current view.
void framePlayerList::setView(int code)
{
    if (!table) return;
    int columns = 0;
    switch (code) {
    case statsView: columns = 15; break;
    case physicalView: columns = 11; break;
    case defensiveView: columns = 10; break;
    case offensiveView: columns = 14; break;
    case keeperView: columns = 17; break;
    case financialView: columns = 9; break;
    case overviewView: columns = 10; break;
    case commentsView: columns = 4; break;
    case generalView:
        if (freeTransfer || bidButton) {
            columns = 10;
        } else {
            // The count must match what addColumns adds. Example: asking price and add-on fee give
            // 7 + 2 + 2 = 11; transferFee amounts add two columns, any other amount mode one.
            columns = 7 + (recommendations ? 1 : 0) + (askingPrice ? 2 : 0) + (nextSale ? 1 : 0) + (addOnFee ? 2 : 0);
            columns += amounts == transferFee ? 2 : amounts != noAmounts ? 1 : 0;
        }
        break;
    default: return;
    }
    table->createHeader(columns);
    addColumns(code);
    currentView = code;
    placeColumns();
    // New columns change every column's room, so all fitted names, clubs and bidders are cut
    // again.
    cutAllRowTexts();
    // Switching to the financial view has the store apply its transfer listings to the shown
    // players.
    if (code == financialView && store) store->applyTransferListings(getPlayers());
}

// Columns are added in the order their positions are read by the drawing code, so reordering them
// moves values into the wrong cells.
void framePlayerList::addColumns(int code)
{
    gridHeader& h = *table->getHeader();
    switch (code) {
    case statsView: addAll(h, statsLead); addAll(h, statsTail); return;
    case physicalView: addAll(h, ratingsLead); addAll(h, physicalTail); return;
    case defensiveView: addAll(h, ratingsLead); addAll(h, defensiveTail); return;
    case offensiveView: addAll(h, ratingsLead); addAll(h, offensiveTail); return;
    case keeperView: addAll(h, ratingsLead); addAll(h, keeperTail); return;
    case financialView: addAll(h, ratingsLead); addAll(h, financialTail); return;
    case overviewView: addAll(h, ratingsLead); addAll(h, overviewTail); return;
    case commentsView: addAll(h, commentsColumns); return;
    default: break;
    }
    addOne(h, iconColumn);
    addOne(h, recommendations ? recommendedName : generalName);
    if (!freeTransfer && !bidButton && !otherTeam) addOne(h, generalTeam);
    addAll(h, generalMiddle);
    if (otherTeam) addOne(h, otherTeamColumn);
    if (recommendations) addOne(h, recommendationColumn);
    if (askingPrice) addAll(h, askingPriceColumns);
    if (nextSale) addOne(h, nextSaleColumn);
    if (addOnFee) addAll(h, addOnColumns);
    if (freeTransfer)
        addAll(h, freeTransferGroup);
    else if (bidButton)
        addAll(h, bidGroup);
    else if (amounts == weeksRemaining)
        addAll(h, weeksGroup);
    else if (amounts == signingOnFee)
        addAll(h, signingFeeGroup);
    else if (amounts == transferFee)
        addAll(h, transferFeeGroup);
    else if (amounts == maximumBid)
        addAll(h, maximumBidGroup);
}

// The index of the column with that title; -1 when the view has none. Column values never share
// an x: every column is wider than the offsets of its neighbours.
int framePlayerList::columnOf(const char* title) const
{
    // A title the header does not know answers x 0, taken as no column; otherwise the column whose
    // aligned text x equals it is answered.
    const int x = table->getHeader()->getTitleTextX(title);
    if (x == 0) return -1;
    for (int i = 0; i < places.count; ++i)
        if (places.aligned[i] == x) return i;
    return -1;
}

// The header's places are fixed for a view: the drawing passes read them from here rather than
// asking the header by title for every cell of every row.
void framePlayerList::placeColumns()
{
    const gridHeader& h = *table->getHeader();
    places = columnPlaces();
    // The count is clamped to the places arrays, so columns past their capacity get no stored
    // places.
    places.count = std::min(h.getColumnCount(), int(sizeof places.left / sizeof places.left[0]));
    for (int i = 0; i < places.count; ++i) {
        places.left[i] = h.getColumnX(i, false, -1);
        places.right[i] = h.getColumnX(i, false, 0);
        places.aligned[i] = h.getColumnX(i, true, 0);
    }
    // The general view with recommendations names its name column RECOMMENDED PLAYERS, so the name
    // x is looked up by that title.
    places.nameX = h.getTitleTextX(recommendations && currentView == generalView ? "RECOMMENDED PLAYERS" : "NAME");
    places.natX = h.getTitleTextX("NAT");
    places.posX = h.getTitleTextX("POS");
    places.ageX = h.getTitleTextX("AGE");
    places.ratingX = h.getTitleTextX("RATING");
    places.teamX = h.getTitleTextX("TEAM");
    places.commentX = h.getTitleTextX("COMMENT");
    places.recommendationX = h.getTitleTextX("RECOMMENDATION");
    places.askingPriceX = h.getTitleTextX("ASKING PRICE");
    places.nextSaleX = h.getTitleTextX("NEXT SALE PCT");
    // The index look-ups below are only needed by the general view; other views keep the values of
    // a fresh columnPlaces.
    if (currentView != generalView) return;
    places.rat = columnOf("RAT");
    places.ptn = columnOf("PTN");
    places.estimatedValue = columnOf("EST. VALUE");
    places.wageDemand = columnOf("WAGE DEMAND");
    places.currentBid = columnOf("CURRENT BID");
    places.bidder = columnOf("BIDDER");
    places.timeLeft = columnOf("TIME LEFT");
    // The button column is the last one, and only when none were cut off by the clamp and a TIME
    // LEFT column exists; otherwise -1 hides the button.
    places.bidButton = bidButton && places.count == h.getColumnCount() && places.timeLeft >= 0 ? places.count - 1 : -1;
    places.added = columnOf("ADDED");
    places.addOn = columnOf("ADD ON FEE");
    places.afterApp = columnOf("AFTER APP");
    switch (amounts) {
    case weeksRemaining: places.amountFirst = columnOf("WEEKS REMAINING"); break;
    case signingOnFee: places.amountFirst = columnOf("SIGNING ON FEE"); break;
    case transferFee:
        places.amountFirst = columnOf("TRANSFER FEE");
        places.amountSecond = columnOf("LATE BID FEE");
        break;
    case maximumBid: places.amountFirst = columnOf("MAX BID"); break;
    default: break;
    }
}

// The cache is keyed by player address, so it is emptied and refilled for each player of the
// current list.
void framePlayerList::cutAllRowTexts()
{
    cutTexts.clear();
    for (const spiller* p = getPlayers(); p; p = p->next) cutTextsOf(*p);
}

const framePlayerList::cutRowTexts& framePlayerList::cutTextsOf(const spiller& p)
{
    const std::string& name = p.getFullName();
    // In the general view of another team's list the club cell shows otherClubName; every other
    // case shows listClubName.
    const std::string& club = currentView == generalView && otherTeam ? p.otherClubName : p.listClubName;
    const std::string& bidder = p.otherClubName;
    cutRowTexts& cut = cutTexts[&p];
    // A cached row is reused while its name, club and bidder texts are unchanged; any change
    // refits all three.
    if (cut.made && cut.name == name && cut.club == club && cut.bidder == bidder) return cut;
    // A column's room runs from its text to the next column's left edge.
    const auto room = [this](int column, int textX) {
        // The room is 0 for a column outside the stored places. Example: right edge 300 and text x
        // 205 give 300 - 4 - 205 = 91 pixels.
        return column >= 0 && column < places.count ? places.right[column] - cellGap - textX : 0;
    };
    // The TEAM column's index is searched only when the view has that title.
    const int teamColumn = places.teamX ? columnOf("TEAM") : -1;
    cut.made = true;
    cut.name = name;
    cut.club = club;
    cut.bidder = bidder;
    cut.shownName = fitToWidth(name, rowFont, room(1, places.aligned[1]));
    // An empty club shows as No Club only in the general view, and a missing bidder as No bids.
    cut.shownClub = fitToWidth(club.empty() && currentView == generalView ? "No Club" : club, rowFont,
                               room(teamColumn, places.teamX));
    cut.shownBidder = fitToWidth(bidder.empty() ? "No bids" : bidder, rowFont,
                                 places.bidder >= 0 ? room(places.bidder, places.aligned[places.bidder]) : 0);
    return cut;
}

// ---- The row walk --------------------------------------------------------------------------

spiller* framePlayerList::playerAt(int n) const
{
    // The list is singly linked, so the last answered row is remembered: a later row of the same
    // list walks on from it, an earlier one starts from the head. Example: row 10 cached, row 12
    // takes two steps, row 5 five from the head.
    spiller* head = getPlayers();
    if (n < 0 || !head) return nullptr;
    spiller* p = head;
    int at = 0;
    if (cacheHead == head && cacheRow >= 0 && cacheRow <= n && cachePlayer) {
        p = cachePlayer;
        at = cacheRow;
    }
    for (; p && at < n; ++at) p = p->next;
    // The cache moves only when a player is found, so a row past the end leaves it as it was.
    if (p) {
        cacheHead = head;
        cacheRow = n;
        cachePlayer = p;
    }
    return p;
}

bool framePlayerList::isExcluded(int32_t id) const
{
    // The excluded ids form a linked list that is walked in full for each check.
    for (const qvBaseObject* e = excludedIds; e; e = e->next)
        if (static_cast<const qvIntegerList*>(e)->getValue() == id) return true;
    return false;
}

bool framePlayerList::canBid(const spiller& p) const
{
    // Without an own club, -1 stands for it, so no player counts as the own club's.
    const int32_t own = store && store->ownClub ? store->ownClub->getId() : -1;
    const qvAction* a = p.pendingAction;
    // Own players, players without an action and actions that are not auction listings cannot be
    // bid on.
    if (p.getClubId() == own || !a || !a->getAuctionListing()) return false;
    // Example: an auction ending at 1000 with the server clock at 985 has 15 seconds left, not
    // more than 20, so no bid is offered.
    if (auctionEnd(p) - serverClock <= lastBidMargin) return false;
    // No bid either while the own club is the club in otherClubId, the one the bidder column
    // names.
    return p.otherClubId != own;
}

// Server seconds at which the player's auction ends.
int framePlayerList::auctionEnd(const spiller& p) const
{
    const qvAction* a = p.pendingAction;
    // Example: an action at 1,000,000 with 2 auction days ends at 1,000,000 + 172,800 = 1,172,800;
    // without an action the end is 0.
    return a ? a->getTime() + a->getAuctionDays() * secondsPerDay : 0;
}

// ---- Drawing -------------------------------------------------------------------------------

void framePlayerList::draw(int pass, int H, int mouseX, int mouseY)
{
    // The grid itself draws in every pass; the rows are only drawn in the sprites and text passes.
    if (!table || !store) return;
    table->draw(pass, H, mouseY);
    if (pass != drawPass::sprites && pass != drawPass::text) return;
    const int first = table->getFirstVisibleRow();
    const int last = table->getLastVisibleRow();
    if (first < 0) return;
    spiller* p = playerAt(first);
    // Rows are walked by next from the first visible one, so one playerAt call serves the whole
    // page.
    for (int row = first; row <= last && p; ++row, p = p->next) drawRow(pass, H, row, *p, mouseX, mouseY);
}

void framePlayerList::drawRow(int pass, int H, int row, spiller& p, int mouseX, int mouseY)
{
    const int rowOffset = table->getRowOffset(row);
    // Row offsets count from the top; the text baseline and icon top are turned into bottom-based
    // y with H.
    const int textY = H - rowOffset - 2;
    const int iconTop = H - rowOffset + 11;
    const int view = currentView;

    if (pass == drawPass::sprites) {
        drawIcons(H, row, p, iconTop, mouseX, mouseY);
        if (view != commentsView) drawNationFlag(pass, places.natX - 1, iconTop, p.getNationality());
        if (view == statsView || view == generalView)
            drawRatingPips(pass, places.ratingX, iconTop - 2, p.getAverageRating(), 1, -1, false);
        if (view == generalView) {
            // listValues[0] marks are drawn, at most 20, 16 pixels apart: the first at
            // recommendationX + 1, the second at + 17.
            if (recommendations)
                for (int l = 1; l <= p.listValues[0] && l <= 20; ++l)
                    drawSprite(recommendationSheet, recommendationCell, float(places.recommendationX + 16 * l - 15),
                               float(iconTop), iconSize);
            // The general cells run in both passes; they split sprites from texts themselves, and
            // money cells take the pass.
            drawGeneralCells(pass, H, row, p, textY, mouseX, mouseY);
        }
        if (view == financialView) {
            // Money in the financial view is drawn in both passes, each call taking the pass it is
            // in.
            drawMoney(pass, p.getEstimatedValue(), places.left[6] + 90, textY, rowFont, true, true, true);
            drawMoney(pass, p.getWage(), places.left[7] + 90, textY, rowFont, true, true, false);
        }
        return;
    }

    // Only the text pass comes here: every view but the comments view adds position and age after
    // the fitted name.
    const cutRowTexts& cut = cutTextsOf(p);
    drawText(cut.shownName.c_str(), places.aligned[1], textY, rowFont);
    if (view != commentsView) {
        drawPositionText(places.posX, textY, &p, rowFont, false);
        drawNumber(p.getAge(), places.ageX + 5, textY, rowFont, true);
    }
    switch (view) {
    case statsView: drawStatsCells(p, textY); break;
    case physicalView:
    case defensiveView:
    case offensiveView:
    case keeperView: drawSkillCells(view, p, textY); break;
    case generalView: drawGeneralCells(pass, H, row, p, textY, mouseX, mouseY); break;
    case financialView:
        drawText(getTransferStatusName(p.getTransferStatus()), places.left[5] + 10, textY, rowFont);
        drawMoney(pass, p.getEstimatedValue(), places.left[6] + 90, textY, rowFont, true, true, true);
        drawMoney(pass, p.getWage(), places.left[7] + 90, textY, rowFont, true, true, false);
        drawNumberTextRight(getWeeksUnit(p.getContractWeeks()), p.getContractWeeks(), nullptr, places.left[8] + 90,
                            textY, rowFont, true);
        break;
    case overviewView: {
        const int32_t averages[3] = {p.getPhysicalMentalRating(), p.getDefensiveRating(), p.getOffensiveRating()};
        for (int k = 0; k < 3; ++k) {
            // A zero defensive or offensive average shows N/A; the physical/mental average (k 0)
            // is always drawn as a number.
            if (averages[k] == 0 && k > 0)
                drawTextRight("N/A", places.right[5 + k] - 14, textY, rowFont);
            else
                drawDecimal(averages[k], places.right[5 + k] - 14, textY, rowFont, false, true, 0);
        }
        // The average rating is shown divided by 1000 with the fraction dropped: 7450 shows as 7.
        drawNumberRight(p.getAverageRating() / 1000, places.left[8] + 25, textY, rowFont, false);
        drawNumberRight(p.getPotential(), places.left[9] + 25, textY, rowFont, false);
        break;
    }
    case commentsView: {
        // The comments view leaves the team cell empty for players without a club instead of
        // writing No Club.
        if (!p.listClubName.empty()) drawText(cut.shownClub.c_str(), places.teamX, textY, rowFont);
        const char* message = p.pendingAction ? p.pendingAction->getMessage() : nullptr;
        // An action without a message, an empty message and a player without an action all show a
        // dash.
        drawText(message && *message ? message : "-", places.commentX + 2, textY, rowFont);
        break;
    }
    default: break;
    }
}

void framePlayerList::drawIcons(int H, int row, const spiller& p, int iconTop, int mouseX, int mouseY)
{
    // The status or pick icon sits 23 pixels left of the name's text.
    const int x = places.nameX - 23;
    // With pick icons the status icons are replaced: on-loan players show the loan icon, excluded
    // players nothing, all others the pickable icon.
    if (pickIcons) {
        if (p.isOnLoan()) {
            drawSprite(iconSheet, onLoanCell, float(x), float(iconTop), iconSize);
        } else if (!isExcluded(p.getId())) {
            // The pick widget is placed by the top-based row offset and hit-tested against the
            // mouse before it draws, so it shows its hover cell under the pointer.
            pickIcon->setPosition(x, table->getRowOffset(row) + 6, 0, 0);
            pickIcon->hitTest(H, mouseX, mouseY);
            pickIcon->draw(H);
        }
        return;
    }
    // Only one status icon shows, in this order: injured, banned, on loan, retiring.
    if (p.getInjuryDays() >= 1)
        drawSprite(iconSheet, injuredCell, float(x), float(iconTop), iconSize);
    else if (p.getBanMatches() >= 1)
        drawSprite(iconSheet, bannedCell, float(x), float(iconTop), iconSize);
    else if (p.isOnLoan())
        drawSprite(iconSheet, onLoanCell, float(x), float(iconTop), iconSize);
    else if (p.isRetiring())
        drawSprite(retiringSheet, retiringCell, float(x), float(iconTop), iconSize);
}

void framePlayerList::drawStatsCells(const spiller& p, int textY) const
{
    const int* left = places.left;
    const int* right = places.right;
    drawNumberRight(p.getAverageRating() / 1000, left[6] + 25, textY, rowFont, false);
    drawNumberRight(p.getPotential(), left[7] + 25, textY, rowFont, false);
    // Every statistic is read with argument 1; apps are drawn as a pair with the substitute
    // appearances.
    drawCountPair(right[8] - 14, textY, p.getAppearances(1), p.getSubAppearances(1), rowFont, true, -1);
    const int32_t counts[5] = {p.getGoals(1), p.getAssists(1), p.getManOfTheMatch(1), p.getBookings(1),
                               p.getSendingsOff(1)};
    // Goals, assists, man of the match, bookings and sendings-off fill columns 9 to 13.
    for (int k = 0; k < 5; ++k) drawNumberRight(counts[k], right[9 + k] - 7, textY, rowFont, false);
    drawDecimal(p.getAverageMatchThousandths(1), right[14] - 14, textY, rowFont, false, true, 0);
}

void framePlayerList::drawSkillCells(int view, const spiller& p, int textY) const
{
    const int* left = places.left;
    const int* right = places.right;
    // A skill is drawn right-aligned dx pixels past its column's left edge.
    auto skill = [&](int column, int index, int dx) {
        drawNumberRight(p.getSkill(index), left[column] + dx, textY, rowFont, false);
    };
    auto na = [&](int column, int inset, const char* text) { drawTextRight(text, right[column] - inset, textY, rowFont); };
    switch (view) {
    case physicalView: {
        const bool keeper = p.isGoalkeeper();
        skill(5, 14, 28);
        // Keepers show NA for Pac and Wor; their other physical skills are drawn.
        if (keeper) na(6, 12, "NA"); else skill(6, 5, 28);
        skill(7, 7, 28);
        skill(8, 6, 28);
        if (keeper) na(9, 12, "NA"); else skill(9, 10, 28);
        drawDecimal(p.getPhysicalMentalRating(), left[10] + 50, textY, rowFont, false, true, 0);
        return;
    }
    case defensiveView: {
        const int32_t average = p.getDefensiveRating();
        // A zero defensive average shows NA in all four skill columns and N/A for the average.
        if (average != 0) {
            const int skills[4] = {8, 1, 16, 2};
            for (int k = 0; k < 4; ++k) skill(5 + k, skills[k], 28);
            drawDecimal(average, left[9] + 50, textY, rowFont, false, true, 0);
        } else {
            for (int k = 0; k < 4; ++k) na(5 + k, 12, "NA");
            na(9, 14, "N/A");
        }
        return;
    }
    case offensiveView: {
        const int32_t average = p.getOffensiveRating();
        if (average != 0) {
            const int skills[8] = {0, 13, 9, 11, 3, 15, 4, 12};
            for (int k = 0; k < 8; ++k) skill(5 + k, skills[k], 28);
            drawDecimal(average, left[13] + 50, textY, rowFont, false, true, 0);
        } else {
            // With a zero offensive average the first seven skills show NA, but Tec (column 12,
            // skill 12) is still drawn.
            for (int k = 0; k < 7; ++k) na(5 + k, 12, "NA");
            skill(12, 12, 28);
            na(13, 12, "N/A");
        }
        return;
    }
    case keeperView: {
        // Outfield players show NA in all eleven keeper skill columns and N/A for the average.
        if (p.isGoalkeeper()) {
            const int skills[11] = {22, 26, 20, 27, 21, 24, 25, 17, 18, 19, 23};
            for (int k = 0; k < 11; ++k) skill(5 + k, skills[k], 25);
            drawDecimal(p.getGoalkeepingRating(), left[16] + 50, textY, rowFont, false, true, 0);
        } else {
            for (int k = 0; k < 11; ++k) na(5 + k, 12, "NA");
            na(16, 14, "N/A");
        }
        return;
    }
    default: return;
    }
}

// The general view's cells; its sprites in pass sprites, its texts in pass text.
void framePlayerList::drawGeneralCells(int pass, int H, int row, const spiller& p, int textY, int mouseX, int mouseY)
{
    const int* left = places.left;
    const int* right = places.right;
    const bool text = pass == drawPass::text;
    const cutRowTexts& cut = cutTextsOf(p);
    // The team cell is drawn only when the view has a TEAM column; free-transfer and bid lists
    // leave it out.
    if (text && !freeTransfer && !bidButton && places.teamX) drawText(cut.shownClub.c_str(), places.teamX, textY, rowFont);
    if (askingPrice) drawAskingPrice(pass, p, textY);
    if (freeTransfer) {
        // Plain numbers are drawn in the text pass only; money cells are drawn in both passes.
        if (text && places.rat >= 0) drawNumberRight(p.getAverageRating() / 1000, left[places.rat] + 25, textY, rowFont, false);
        if (text && places.ptn >= 0) drawNumberRight(p.getPotential(), left[places.ptn] + 25, textY, rowFont, false);
        if (places.estimatedValue >= 0)
            drawMoney(pass, p.getEstimatedValue(), right[places.estimatedValue] - 5, textY, rowFont, true, true, true);
        if (places.wageDemand >= 0)
            drawMoney(pass, p.getWageDemand(), right[places.wageDemand] - 5, textY, rowFont, true, true, false);
    }
    // The ADDED cell shows the time from the action's time to the server clock.
    if (text && askingPrice && places.added >= 0 && p.pendingAction)
        drawRelativeTime(p.pendingAction->getTime(), serverClock, places.aligned[places.added], textY, rowFont, false,
                         false, true);
    // The next sale percentage is read from listValues[0], drawn with a % sign.
    if (text && nextSale && places.nextSaleX)
        drawNumberTextRight("%", p.listValues[0], nullptr, places.nextSaleX + 50, textY, rowFont, true);
    if (addOnFee) {
        if (places.addOn >= 0) drawMoney(pass, p.listValues[0], right[places.addOn] - 7, textY, rowFont, true, true, true);
        if (text && places.afterApp >= 0) {
            drawNumberRight(p.listValues[1], right[places.afterApp] - 40, textY, rowFont, true);
            // The third list value is shown in brackets right of the after-appearances count.
            const std::string third = "(" + std::to_string(p.listValues[2]) + ")";
            drawTextRight(third.c_str(), right[places.afterApp] - 17, textY, rowFont);
        }
    }
    drawAmountCells(pass, p, textY);
    // Bid, bidder and time-left cells are drawn only for players whose action is an auction
    // listing.
    if (bidButton && p.pendingAction && p.pendingAction->getAuctionListing()) {
        drawAuctionCells(pass, H, row, p, textY, mouseX, mouseY);
        if (text && places.bidder >= 0)
            drawText(cut.shownBidder.c_str(), places.aligned[places.bidder], textY, rowFont);
        if (text && places.timeLeft >= 0)
            drawRelativeTime(serverClock, auctionEnd(p), right[places.timeLeft] - 5, textY, rowFont, true, true, false);
    }
}

void framePlayerList::drawAskingPrice(int pass, const spiller& p, int textY) const
{
    const qvAction* a = p.pendingAction;
    // Only transfer-listed actions show a price, and only when the view has the ASKING PRICE
    // column.
    if (!a || !a->getTransferListing() || !places.askingPriceX) return;
    const int x = places.askingPriceX + 75;
    const int32_t status = a->getTransferStatus();
    const int32_t price = a->getAskingPrice();
    // Status 2 shows Listed for Loan and a zero price Unspecified, both texts in the text pass
    // only; any other price is money, drawn in both passes.
    if (status != 2 && price != 0)
        drawMoney(pass, price, x, textY, rowFont, true, true, true);
    else if (pass == drawPass::text)
        drawTextRight(status == 2 ? "Listed for Loan" : "Unspecified", x, textY, rowFont);
}

void framePlayerList::placeBidButton(int row)
{
    // The one bid widget is moved to the row being drawn or tested: 8 pixels into the button
    // column, 12 above the row offset.
    bidWidget->setPosition(places.left[places.bidButton] + 8, table->getRowOffset(row) - 12);
}

void framePlayerList::drawAuctionCells(int pass, int H, int row, const spiller& p, int textY, int mouseX, int mouseY)
{
    if (!p.pendingAction || !p.pendingAction->getAuctionListing()) return;
    if (places.currentBid >= 0)
        drawMoney(pass, p.getCurrentBid(), places.right[places.currentBid] - 5, textY, rowFont, true, true, true);
    // The single widget is placed, hit-tested and drawn in turn on each row that can take a bid.
    if (bidWidget && places.bidButton >= 0 && canBid(p)) {
        placeBidButton(row);
        bidWidget->hitTest(H, mouseX, mouseY);
        bidWidget->draw(pass, H);
    }
}

void framePlayerList::drawAmountCells(int pass, const spiller& p, int textY) const
{
    // Weeks remaining is a plain number, drawn in the text pass only; every other amount mode
    // draws listValues[0] as money, transfer fees also listValues[1].
    if (amounts == noAmounts || places.amountFirst < 0) return;
    const int* right = places.right;
    if (amounts == weeksRemaining) {
        if (pass == drawPass::text)
            drawNumberRight(p.getLoanWeeksLeft(), right[places.amountFirst] - 45, textY, rowFont, true);
        return;
    }
    drawMoney(pass, p.listValues[0], right[places.amountFirst] - 7, textY, rowFont, true, true, true);
    if (amounts == transferFee && places.amountSecond >= 0)
        drawMoney(pass, p.listValues[1], right[places.amountSecond] - 7, textY, rowFont, true, true, true);
}

void framePlayerList::hoverPass1(int mouseX, int mouseY, int H)
{
    // The tint hover pass lights the cell under the mouse.
    if (table) table->drawCellHover(mouseX, mouseY, H);
}

void framePlayerList::hoverPass2(int mouseX, int mouseY, int H)
{
    // The neutral hover pass lights the header under the mouse.
    if (table) table->drawHeaderHover(mouseX, mouseY, H);
}

// ---- Presses and history -------------------------------------------------------------------

void framePlayerList::sortBy(int code)
{
    // The own squad is sorted in the store; another club's list is replaced by the head
    // sortPlayers answers.
    if (ownSquad) {
        if (store) store->sortShownPlayers(code);
    } else {
        players = sortPlayers(players, code);
    }
    // The row cache is keyed by position, which a sort changes, so it is emptied; the fitted texts
    // are keyed by player and stay valid.
    cacheHead = nullptr;
    cacheRow = -1;
    cachePlayer = nullptr;
}

int framePlayerList::mouseDown(int mouseX, int mouseY, int H)
{
    if (!table || !store) return pageCode::noChange;
    // The grid answers the chooser, a header's sort code or a row index, and lastHit names what
    // was hit.
    const int r = table->press(mouseX, mouseY, H);
    const char* hit = table->lastHit();
    if (r != pageCode::noChange && hit) {
        // Chooser and header hits are recognised by pointer, before the title look-ups.
        if (hit == grid::chooserHit) {
            setView(table->getChooser()->getSelectedValue());
            return pageCode::noChange;
        }
        if (hit == grid::headerHit) {
            sortBy(r);
            return pageCode::noChange;
        }
        spiller* p = playerAt(r);
        if (!p) return pageCode::noChange;
        if (hitIs(hit, "NAME") || hitIs(hit, "RECOMMENDED PLAYERS")) return store->showPlayer(p->getId());
        if (hitIs(hit, "TEAM")) {
            // Outside the other-team general view TEAM opens the player's club; there it opens
            // otherClubId, and ids of 0 or less do nothing.
            if (!otherTeam || currentView != generalView) return store->showClub(p->getClubId());
            return p->otherClubId > 0 ? store->showClub(p->otherClubId) : pageCode::noChange;
        }
        if (bidButton) {
            if (hitIs(hit, "BIDDER")) return p->otherClubId > 0 ? store->showClub(p->otherClubId) : pageCode::noChange;
            if ((hitIs(hit, "CURRENT BID") || hitIs(hit, "TIME LEFT")) && p->pendingAction &&
                p->pendingAction->getAuctionListing()) {
                // The listing's id and stamp are left in the store beside the shown player, and
                // the press answers the bid history page.
                const int32_t id = p->pendingAction->getId(), stamp = p->pendingAction->getTurnStamp();
                store->showPlayer(p->getId());
                store->selectedActionId = id;
                store->selectedActionStamp = stamp;
                return pageCode::bidHistory;
            }
        }
        return pageCode::noChange;
    }
    // A press the grid did not take may be on a bid button: each visible row that can take a bid
    // places the widget and tests it, and the first hit answers auctionBid.
    if (bidWidget && places.bidButton >= 0 && currentView == generalView) {
        const int first = table->getFirstVisibleRow(), last = table->getLastVisibleRow();
        spiller* p = first >= 0 ? playerAt(first) : nullptr;
        for (int row = first; p && row <= last; ++row, p = p->next) {
            if (!canBid(*p)) continue;
            placeBidButton(row);
            if (!bidWidget->hitTest(H, mouseX, mouseY) || !p->pendingAction->getAuctionListing()) continue;
            const int32_t id = p->pendingAction->getId(), stamp = p->pendingAction->getTurnStamp();
            store->showPlayer(p->getId());
            store->selectedActionId = id;
            store->selectedActionStamp = stamp;
            return pageCode::auctionBid;
        }
    }
    if (pickIcons) {
        // The pick icon's hit area starts 24 pixels left of the name and is 18 wide; a miss
        // answers noChange.
        const int row = table->hitRow(mouseX, mouseY, H, places.nameX - 24, 18);
        if (row == pageCode::noChange) return pageCode::noChange;
        const spiller* p = playerAt(row);
        if (p && !p->isOnLoan() && !isExcluded(p->getId())) {
            // The picked id is kept on the list, and the press answers the purchase offer page.
            pickedPlayerId = p->getId();
            return pageCode::purchaseOffer;
        }
    }
    return pageCode::noChange;
}

void framePlayerList::mouseUp(int, int)
{
    if (table) table->release();
}

void framePlayerList::saveHistory(navHistory* entry, int mode) const
{
    if (table) table->saveState(entry, mode);
}

void framePlayerList::restoreHistory(const navHistory* entry, int mode)
{
    if (!table || !entry) return;
    table->restoreState(entry, mode);
    // The view is read back from the restored chooser, which also refits the cut texts.
    setView(table->getChooser()->getSelectedValue());
    // Only mode 2 restores the sort: the column from values[2] and the flag from flags[1].
    if (mode != 2) return;
    const int code = table->getHeader()->setSort(entry->values[2], entry->flags[1] != 0);
    // noSort leaves the list in its current order.
    if (code != gridHeader::noSort) sortBy(code);
}

// ---- The form item -------------------------------------------------------------------------

namespace {

// Wraps an owned player list as a form item, forwarding drawing, hover, presses, release and
// history to it.
class playerListItem : public formItem {
public:
    playerListItem(int id, std::unique_ptr<framePlayerList> owned)
        : formItem({id, formKind::grid, 0, 0, 0, rowHeight, rowFont, nullptr, pageCode::noChange, 0}),
          frame(std::move(owned))
    {
    }
    void draw(int pass, const formFrame& f) override { frame->draw(pass, f.windowHeight, f.mouseX, f.mouseY); }
    void hover(int which, int px, int py, const formFrame& f) override
    {
        if (which == hoverPass::tint) frame->hoverPass1(px, py, f.windowHeight);
        if (which == hoverPass::neutral) frame->hoverPass2(px, py, f.windowHeight);
    }
    bool press(int px, int py, const formFrame& f, int& result) override
    {
        result = frame->mouseDown(px, py, f.windowHeight);
        // A press answering noChange counts as not taken.
        return result != pageCode::noChange;
    }
    bool answersPageCode() const override { return true; }
    void release(int px, int py) override { frame->mouseUp(px, py); }
    void saveHistory(navHistory* entry, int mode) const override { frame->saveHistory(entry, mode); }
    void restoreHistory(const navHistory* entry, int mode) override { frame->restoreHistory(entry, mode); }

    std::unique_ptr<framePlayerList> frame;
};

}  // namespace

std::unique_ptr<formItem> makePlayerListItem(int id, std::unique_ptr<framePlayerList> frame)
{
    return std::make_unique<playerListItem>(id, std::move(frame));
}

framePlayerList* playerListOf(formItem& item)
{
    // Items not made by makePlayerListItem answer null.
    playerListItem* i = dynamic_cast<playerListItem*>(&item);
    return i ? i->frame.get() : nullptr;
}
