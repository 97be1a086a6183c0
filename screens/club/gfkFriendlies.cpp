// Sections: layout tables; setters; building the own friendlies; building the arrange, answer and
// find-opponent pages; drawing; presses; history.
#include "screens/club/gfkFriendlies.h"

#include <algorithm>

#include "gfx/button.h"
#include "gfx/colours.h"
#include "gfx/comboBox.h"
#include "gfx/displayBox.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/grid.h"
#include "gfx/inputEditor.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/listLoaders.h"
#include "model/navHistory.h"
#include "model/qvAction.h"
#include "platform/platform.h"
#include "screens/club/gfkLigaFixtures.h"
#include "screens/club/gfkSearch.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

enum item { tabStrip = 1, rowsGrid, weekChooser, venueChooser, opponentField, findOpponent, anyOpponent, proposeButton,
            acceptButton, rejectButton };

constexpr int ownPage = 0, resultsPage = 1, fixturesPage = 2, arrangePage = 3, findPage = 4;
constexpr int tabCount = 4;
const char* const tabLabels[tabCount] = {"My Friendlies", "Results", "Fixtures", "Arrange Friendlies"};
const int tabAdjustments[tabCount] = {-10, -10, 10, 10};
const char* const pageTitles[] = {nullptr, "Friendlies", "Friendlies", "Arrange Friendly", "Find Friendly Opponent"};

constexpr int gridTop = 115, gridRowHeight = 20, gridRows = 9;
struct columnLayout {
    const char* title;
    int width;
    bool hover, click;
    int offset;
};
// clang-format off
const columnLayout ownColumns[] = {
    {"WEEK", 70, false, false, 10}, {"H/A", 40, false, false, 5}, {"OPPONENT", 170, true, true, 5},
    {"STATUS", 110, false, false, 5}, {"RESULT", 74, false, true, 12}, {"  ", 50, false, false, 5},
};
// clang-format on
const char* const statusTexts[] = {"", "Proposed", "Accepted", "Rejected", "Confirmed", "Played", "Unsubmitted"};
const int statusIcons[] = {-1, 39, 37, 38, -1, -1, 18};
constexpr int notSubmittedIcon = 18;

// The arrange panel: three sections below the title band; widgets in the sections' middles.
struct section {
    const char* caption;
    int height;
};
const section sections[] = {{"Week", 40}, {"Venue", 40}, {"Opponent", 45}};
constexpr int sectionsHeight = 40 + 40 + 45;
constexpr int widgetX = 197, widgetWidth = 170, widgetHeight = 20;
constexpr int captionColumnRight = 175;
constexpr int firstWeekAhead = 3, lastWeekAhead = 13;

constexpr int pickBox = 20;

}  // namespace

gfkFriendlies::gfkFriendlies() = default;
gfkFriendlies::~gfkFriendlies() = default;

// ---- Setters -------------------------------------------------------------------------------

int gfkFriendlies::setPageCode(int code)
{
    // The page index is the code's distance from pc::myFriendlies, the inverse of the tab press,
    // which returns pc::myFriendlies plus the tab number; activate, drawPage and the history
    // methods all branch on this index.
    pageIndex = code - pc::myFriendlies;
    // Entering the find page clears the opponent to -1, which differs from 0 (any available
    // opponent), so that only a pick box pressed in pressedElsewhere sets a club here.
    if (code == pc::findFriendlyOpponent) opponentId = -1;
    return code;
}

void gfkFriendlies::setOpponent(int32_t clubId)
{
    // An id of 0 stands for any available opponent; an id with no club in the store shows "Unknown
    // club" rather than leaving an old name.
    opponentId = clubId;
    if (clubId == 0) {
        opponentName = "Any available opponent";
    } else {
        const lag* club = store ? findClubById(store->clubs.get(), clubId) : nullptr;
        opponentName = club ? club->getName() : "Unknown club";
    }
    // The name is kept even when the field is absent (another page, or no free weeks), because
    // drawArrangePage and the hover link read opponentName directly.
    if (hasItem(opponentField)) field(opponentField).setText(opponentName.c_str());
}

// Null on every page but the own friendlies, where buildOwnFriendlies adds the grid.
grid* gfkFriendlies::getRowsGrid() { return hasItem(rowsGrid) ? &table(rowsGrid) : nullptr; }

// While a week or venue list is dropped down, pressed ignores the buttons under it and hoverPage
// lights no link.
bool gfkFriendlies::anyListOpen()
{
    for (int id : {weekChooser, venueChooser})
        if (hasItem(id) && chooser(id).isListOpen()) return true;
    return false;
}

// ---- Building ------------------------------------------------------------------------------

void gfkFriendlies::activate()
{
    // Each activation rebuilds the page from nothing: the form, the embedded child page and the
    // row list are cleared first, so the search and fixtures pointers must be reset with the child
    // or drawing and presses would reach the pages of an earlier build.
    clearForm();
    setChild(nullptr);
    search = nullptr;
    fixturesList = nullptr;
    rows.clear();
    // Answer mode has no tab strip; the panel's top goes to -100, which drawArrangePage turns into
    // a title band at 100 below the top.
    if (answerMode) panelTop = -100;
    if (!answerMode) buildTabs();
    // The own club's name can fill the header bar: the title ends 10 short of its right end.
    ownTitle = store && store->ownClub ? fitToWidth(store->ownClub->getName() + " Friendlies", 4, panelWidth - 20)
                                       : std::string();
    // The band is the own club's colour, not the frame's: its title's colour is decided here.
    if (store && store->ownClub)
        ownTitleColour = headerBarTextColour(kitColourOf(store->ownClub), store->ownClub->getColourIndex());
    // Exactly one builder runs, chosen by the page index; the results and fixtures tabs share one
    // builder.
    if (pageIndex == ownPage) buildOwnFriendlies();
    if (pageIndex == resultsPage || pageIndex == fixturesPage) buildFriendlyList();
    if (pageIndex == arrangePage) buildArrangePage();
    if (pageIndex == findPage) buildFindOpponent();
}

void gfkFriendlies::buildTabs()
{
    // The tab strip sits at y 101 and spans the whole panel.
    formRow strip = {tabStrip, formKind::tabs, contentX, 101, panelWidth, 0, 2, nullptr, pc::noChange, 0};
    pageMenu& menu = *tabsOf(addItem(makeFormItem(strip)));
    menu.setTabCount(tabCount);
    for (int n = 0; n < tabCount; ++n) menu.setTab(tabLabels[n], n, tabAdjustments[n]);
    // The find page (index 4) has no tab of its own, so no tab is shown selected there.
    menu.setSelected(pageIndex >= 0 && pageIndex < tabCount ? pageIndex : pageMenu::noTab);
}

// Every club's friendlies, week by week: the league's results and fixtures list, embedded.
void gfkFriendlies::buildFriendlyList()
{
    // The results tab embeds the league list in results mode, the fixtures tab in fixtures mode,
    // placed at 60, 115.
    fixturesList = new gfkLigaFixtures(pageIndex == resultsPage ? gfkLigaFixtures::resultsMode
                                                                : gfkLigaFixtures::fixturesMode);
    fixturesList->setEmbedded();
    fixturesList->setListPosition(60, 115);
    setChild(fixturesList);
}

void gfkFriendlies::buildOwnFriendlies()
{
    // -1 when there is no own club.
    const int32_t own = store && store->ownClub ? store->ownClub->getId() : -1;
    if (store && store->friendlies) {
        for (const fixtures* f = store->friendlies->getList(); f; f = f->next) {
            // Only fixtures the own club plays in are kept; which side it is on decides which id
            // is the opponent and which goals are its own.
            if (f->getHomeClubId() != own && f->getAwayClubId() != own) continue;
            const bool home = f->getHomeClubId() == own;
            row r;
            r.opponent = home ? f->getAwayClubId() : f->getHomeClubId();
            r.venue = home ? "H" : "A";
            r.week = f->getWeek();
            r.submitted = true;
            // Goals are stored own-first: an away fixture won 1-2 gives ownGoals 2 and
            // opponentGoals 1.
            if (f->isPlayed()) {
                r.status = played;
                r.matchNumber = f->getMatchNumber();
                r.ownGoals = home ? f->getHomeGoals() : f->getAwayGoals();
                r.opponentGoals = home ? f->getAwayGoals() : f->getHomeGoals();
            } else {
                r.status = confirmed;
            }
            rows.push_back(r);
        }
    }
    if (store) {
        // Proposals come from both the general and the upload lists; addProposalRow drops any
        // whose week already has a confirmed or played friendly.
        for (qvAction* list : {store->generalActions, store->uploadActions})
            for (qvAction* a = list; a; a = a->next)
                if (a->getType() == actionType::requestFriendly) addProposalRow(a);
        // Called after addProposalRow has marked the answered proposals and their answers read.
        store->recountPendingActions(nullptr);
    }
    // Names are looked up once all rows exist; an opponent of 0 is a proposal to any available
    // club and reads "TBA".
    for (row& r : rows) {
        const lag* club = r.opponent > 0 && store ? findClubById(store->clubs.get(), r.opponent) : nullptr;
        r.name = r.opponent == 0 ? "TBA" : club ? club->getName() : "Unknown club";
    }
    // The sort is stable, so rows of the same week keep the order in which they were added above.
    std::stable_sort(rows.begin(), rows.end(), [](const row& a, const row& b) { return a.week < b.week; });

    formRow table = {rowsGrid, formKind::grid, contentX, gridTop, panelWidth, gridRowHeight, 3, nullptr, pc::noChange, 0};
    grid& g = *gridOf(addItem(makeFormItem(table)));
    g.setVisibleRows(gridRows);
    gridHeader* header = g.createHeader(6);
    for (const columnLayout& c : ownColumns) header->addColumn(c.title, c.width, 0, c.hover, c.click, c.offset, -1);
    // Rows are counted against a visible height of 9 rows of 20, that is 180.
    g.setRowCount(int(rows.size()), gridRows * gridRowHeight);
    // The opponent stops short of the status column, whose icon stands at its title.
    const int opponentRoom = header->getTitleTextX("STATUS") - header->getTitleTextX("OPPONENT") - 4;
    for (row& r : rows) r.name = fitToWidth(r.name, 3, opponentRoom);

    // One button and one icon serve every row: drawing, hovering and pressing each move them to a
    // row before using them.
    respondButton = std::make_unique<smallColorButton>();
    respondButton->configure(true, false, false, "Respond", 6);
    cancelIcon = std::make_unique<clipArt>();
    cancelIcon->setSprite(1, 16, 41, 38, -1, 1, 1);
}

void gfkFriendlies::addProposalRow(qvAction* a)
{
    const int32_t week = a->getFriendlyWeek();
    // A proposal for a week that already holds a confirmed or played friendly gets no row.
    for (const row& r : rows)
        if ((r.status == confirmed || r.status == played) && r.week == week) return;
    // For the own club's proposal the opponent is the club it was sent to; for an incoming one it
    // is the sender.
    const bool own = store->ownClub && a->getClubId() == store->ownClub->getId();
    row r;
    r.opponent = own ? a->getFriendlyOpponent() : a->getClubId();
    r.week = week;
    // Only the own club's unsent proposals can be cancelled, and only incoming ones can be
    // answered.
    r.canCancel = own && !a->isSubmitted();
    r.canRespond = !own;
    r.submitted = a->isSubmitted();
    const int32_t venue = a->getFriendlyVenue();
    // The venue is stored from the proposer's side (1 home, 2 away): an incoming proposal with
    // venue 2 means the proposer travels, so the own club is "H".
    r.venue = (venue == 1 && own) || (venue == 2 && !own) ? "H" : "A";
    // An unsent proposal shows as unsubmitted; a sent one is proposed until an answer is found,
    // whose kind 1 means accepted and any other kind rejected.
    if (!a->isSubmitted()) {
        r.status = unsubmitted;
    } else {
        r.status = proposed;
        if (qvAction* answer = store->findResponse(actionType::answerFriendlyRequest, a->getId(), a->getTurnStamp())) {
            r.status = answer->getResponseKind() == 1 ? accepted : rejected;
            r.submitted = answer->isSubmitted();
            // Once answered, the submitted flag and the Respond button follow the answer: an
            // answer already sent can't be given again.
            r.canRespond = !own && !answer->isSubmitted();
            a->setRead(true);
            answer->setRead(true);
        }
    }
    // The stamp and id find the action again for a cancel (findAction) or for the answer page (the
    // store's selected keys).
    r.stamp = a->getTurnStamp();
    r.actionId = a->getId();
    rows.push_back(r);
}

void gfkFriendlies::buildArrangePage()
{
    const gameInfo* info = store ? store->gameInfo.get() : nullptr;
    // Without game info every value is 0, so no week passes the test below and the page shows that
    // no weeks are free.
    const int32_t week = info ? info->getWeek() : 0, season = info ? info->getSeason() : 0;
    const int32_t lastWeek = info ? info->getWeeksPerSeason() : 0;
    const int top = sectionsTop();

    formRow weekRow = {weekChooser, formKind::chooser, widgetX, top + 10, widgetWidth, widgetHeight, 3, nullptr,
                       pc::noChange, 0};
    comboBox& weeks = *chooserOf(addItem(makeFormItem(weekRow)));
    weeks.useDefaultColours();
    // With week 10 and 20 weeks a season, weeks 13 to 19 are tried (a week must be below 20), and
    // each is offered only if the store reports it free; answer mode skips that test so the
    // proposal's own week can be listed.
    for (int i = firstWeekAhead; i <= lastWeekAhead; ++i) {
        const int32_t w = week + i;
        if (w < lastWeek && (answerMode || (store && store->isFriendlyDateFree(w, season)))) {
            const std::string text = "Week " + std::to_string(w);
            weeks.addItem(text.c_str(), w);
        }
    }
    // Arranging with no week to offer: the form is cleared back to the tab strip and noWeeks makes
    // drawing show a message and turns off the link and the history values.
    if (!weeks.getSelectedText() && !answerMode) {
        clearForm();
        if (!answerMode) buildTabs();
        noWeeks = true;
        return;
    }
    weeks.selectByValue(week + firstWeekAhead);
    formRow venueRow = {venueChooser, formKind::chooser, widgetX, top + 40 + 10, widgetWidth, widgetHeight, 3,
                        nullptr, pc::noChange, 0};
    comboBox& venue = *chooserOf(addItem(makeFormItem(venueRow)));
    venue.useDefaultColours();
    venue.addItem("Home", 1);
    venue.addItem("Away", 2);
    venue.selectByValue(1);
    formRow fieldRow = {opponentField, formKind::textField, widgetX, top + 80 + 12, widgetWidth, widgetHeight, 3,
                        nullptr, pc::noChange, 40};
    textEditor& opponent = *fieldOf(addItem(makeFormItem(fieldRow)));
    opponent.disabled = true;
    // The buttons sit below the title band and the three sections with the panel's padding.
    const int buttonTop = -panelTop + sectionsHeight + panelPadTop + panelPadBottom;

    if (answerMode) {
        // The proposal is the action that the Respond press on the own page stored as the selected
        // keys.
        proposal = store ? store->findAction(store->selectedActionStamp, store->selectedActionId) : nullptr;
        // A missing or wrong action leaves the choosers locked and no buttons; drawing skips the
        // unavailable message because proposal is null.
        if (!proposal || proposal->getType() != actionType::requestFriendly) {
            proposal = nullptr;
            available = false;
            weeks.disabled = venue.disabled = true;
            return;
        }
        store->recountPendingActions(proposal);
        setOpponent(proposal->getClubId());
        // The venue is turned to the own side: the proposer's 1 (home) gives 1 % 2 + 1 = 2 (away),
        // and 2 gives 1.
        venue.selectByValue(proposal->getFriendlyVenue() % 2 + 1);
        weeks.selectByValue(proposal->getFriendlyWeek());
        weeks.disabled = venue.disabled = true;
        const qvAction* answer =
            store->findResponse(actionType::answerFriendlyRequest, proposal->getId(), proposal->getTurnStamp());
        // The friendly can be accepted if the own club already accepted it or the week is still
        // free; otherwise only a full-width Reject is offered.
        available = (answer && answer->getResponseKind() == 1) ||
                    store->isFriendlyDateFree(proposal->getFriendlyWeek(), proposal->getFriendlySeason());
        if (available) {
            // Accept and Reject split the panel into two buttons of 403.
            formRow accept = {acceptButton, formKind::button, contentX, buttonTop, 403, 32, 3, "Accept", pc::noChange, 0};
            buttonOf(addItem(makeFormItem(accept)))->setIcon(1, 24);
            formRow reject = {rejectButton, formKind::button, contentX + 403, buttonTop, 403, 32, 3, "Reject",
                              pc::noChange, 0};
            buttonOf(addItem(makeFormItem(reject)))->setIcon(1, 26);
        } else {
            formRow reject = {rejectButton, formKind::button, contentX, buttonTop, panelWidth, 32, 3, "Reject", pc::noChange, 0};
            buttonOf(addItem(makeFormItem(reject)))->setIcon(1, 26);
        }
        return;
    }
    // Arrangement starts with any available opponent.
    setOpponent(0);
    const int smallTop = top + 80 + 12 + 3;
    // "Find Opponent" carries the find page's code; "Any available opponent" is handled in
    // pressed.
    addItem(makeFormItem({findOpponent, formKind::smallButton, 390, smallTop, 7, 16, 3, "Find Opponent",
                          pc::findFriendlyOpponent, 1}));
    addItem(makeFormItem({anyOpponent, formKind::smallButton, 510, smallTop, 9, 16, 3, "Any available opponent",
                          pc::noChange, 3}));
    formRow propose = {proposeButton, formKind::button, contentX, buttonTop, panelWidth, 32, 3, "Propose friendly",
                       pc::noChange, 0};
    buttonOf(addItem(makeFormItem(propose)))->setIcon(1, 24);
}

void gfkFriendlies::buildFindOpponent()
{
    // The club search is embedded as a child, without its title and without the own club, its
    // header shifted right by one pick box to leave room for the boxes drawn beside each result.
    search = new gfkSearch;
    search->setKind(gfkSearch::teams);
    search->setPosition(contentX, gridTop);
    search->hideTitle();
    search->excludeOwnClub();
    search->setHeaderShift(pickBox);
    search->setGeometry(height, width, left);
    setChild(search);
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkFriendlies::drawPage(int pass)
{
    // Drawing measures y from the bottom, so positions are given as H minus a distance from the
    // top.
    const int H = height;
    // Only the own page outside answer mode gets the club-coloured header and the fitted own
    // title; all others get a plain header with a page title.
    const bool own = pageIndex == ownPage && !answerMode;
    const int colour = own && store && store->ownClub ? store->ownClub->getColourIndex() : 0;
    drawPanelHeader(pass, contentX, panelWidth, H - 21, false, colour, nullptr, 0);
    if (own && pass == drawPass::colourText) {
        setDrawColour(ownTitleColour);
        drawText(ownTitle.c_str(), 60, H - 55, 4);
    }
    if (!own && pass == drawPass::text) {
        // Titles come from pageTitles for indexes 1 to 4; index 0 never reaches here, as the own
        // page draws its own title.
        const char* title = answerMode ? "Friendly Proposal" : pageIndex >= 1 && pageIndex <= 4 ? pageTitles[pageIndex] : "";
        drawText(title, 60, H - 55, 4);
    }
    if (pageIndex == ownPage) drawOwnFriendlies(pass);
    if (pageIndex == arrangePage) drawArrangePage(pass);
    if (pageIndex == findPage) drawFindOpponent(pass);
}

void gfkFriendlies::drawOwnFriendlies(int pass)
{
    if (!hasItem(rowsGrid)) return;
    grid& g = table(rowsGrid);
    const gridHeader* header = g.getHeader();
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow(), H = height;
    if (first < 0) return;
    const int lastColumnX = header->getColumnX(5, false, -1);
    const int statusX = header->getTitleTextX("STATUS");
    for (int n = first; n <= last && n < int(rows.size()); ++n) {
        const row& r = rows[n];
        // y is the row's distance from the bottom, derived from the grid's offset from the top.
        const int y = H - g.getRowOffset(n);
        if (r.canRespond) {
            respondButton->setPosition(lastColumnX + 5, H - y - 11 - 4);
            respondButton->draw(pass, H);
        }
        if (pass == drawPass::sprites) {
            if (r.canCancel) {
                cancelIcon->setPosition(lastColumnX + 5, g.getRowOffset(n) + 3, 0, 0);
                cancelIcon->draw(H);
            }
            // An unsent row shows icon 18 whatever its status; a status whose icon is -1 shows
            // none.
            const int icon = r.submitted ? statusIcons[r.status] : notSubmittedIcon;
            if (icon >= 0) drawSpriteBlock(1, icon, 16, 1, 1, float(statusX), float(y + 13));
        }
        if (pass != drawPass::text) continue;
        const std::string week = "Week " + std::to_string(r.week);
        drawText(week.c_str(), header->getTitleTextX("WEEK"), y, 3);
        drawText(r.name.c_str(), header->getTitleTextX("OPPONENT"), y, 3);
        drawText(r.venue, header->getTitleTextX("H/A"), y, 3);
        // Statuses drawn with an icon have their text moved 18 right to clear it; confirmed and
        // played have no icon.
        const bool shifted = r.status != confirmed && r.status != played;
        drawText(statusTexts[r.status], statusX + (shifted ? 18 : 0), y, 3);
        if (r.status == played)
            drawScore(r.ownGoals, r.opponentGoals, false, 0, 0, header->getTitleTextX("RESULT"), y, 3, false);
    }
}

void gfkFriendlies::drawArrangePage(int pass)
{
    // The title band's top is the negated panel top, 100 in answer mode.
    const int H = height, top = -panelTop;
    if (pass == drawPass::band) drawQuad(contentX, H - top, panelWidth, 20, false);
    if (pass == drawPass::text) drawText("ARRANGE FRIENDLY", 60, H - top + 6, 6);
    if (noWeeks) {
        if (pass == drawPass::text)
            drawText("You currently have no available weeks for another friendly match", 60, H - 175, 5);
        return;
    }
    const int panelHeight = sectionsHeight + panelPadTop + panelPadBottom;
    // The whole panel is filled, then the caption column up to captionColumnRight is filled again
    // on top.
    if (pass == drawPass::fill) {
        drawQuad(contentX, H - top - panelHeight, panelWidth, panelHeight, false);
        drawQuad(contentX, H - top - panelHeight, captionColumnRight - contentX, panelHeight, false);
    }
    // Sections stack downward; each caption is centred in its section (a section of 40 puts it 20
    // + 4 below its top) and a line is drawn under each.
    int sectionTop = sectionsTop();
    for (const section& s : sections) {
        if (pass == drawPass::text) drawText(s.caption, 60, H - sectionTop - s.height / 2 - 4, 3);
        sectionTop += s.height;
        if (pass == drawPass::lines) drawRowLines(1, float(contentX), float(panelWidth), float(H - sectionTop + 1), 1.0f, false);
    }
    // The opponent's name opens his club (opponentLinkAt).
    if (pass == drawPass::text && hoverRecord::isOn() && opponentId > 0 && hasItem(opponentField)) {
        const textEditor& f = field(opponentField);
        hoverRecord::notePressArea(opponentName.c_str(), f.getX(), H - f.getY() - f.getHeight(), f.getWidth(),
                                   f.getHeight(), H);
    }
    // Shown only when the proposal exists but its week is taken, above the full-width Reject.
    if (answerMode && !available && pass == drawPass::text && proposal && store && store->ownClub) {
        const std::string first = store->ownClub->getName() + " are unavailable for a friendly";
        drawText(first.c_str(), 70, H - 283, 3);
        const std::string second =
            "You have to reject the invitation because you are unavailable after already agreeing a friendly in week " +
            std::to_string(proposal->getFriendlyWeek());
        drawText(second.c_str(), 70, H - 303, 3);
    }
}

void gfkFriendlies::drawFindOpponent(int pass)
{
    // Nothing is drawn before the search has visible results.
    if (!search || !search->hasResults() || search->getFirstVisibleRow() < 0) return;
    const int H = height, header = search->getResultsY();
    if (pass == drawPass::band) drawQuad(contentX, H - header - 20, pickBox, pickBox, false);
    if (pass == drawPass::text) drawText("SELECT OPPONENT", 60, H - gridTop - 14, 6);
    if (pass != drawPass::sprites) return;
    const int first = search->getFirstVisibleRow(), last = search->getLastVisibleRow();
    for (int n = first; n <= last && n < search->getResultCount(); ++n) {
        // Box k (1 for the first visible row) spans from k to k + 1 box heights below the header:
        // with H 600 and the header at 200, the first box's top is 380 and its rectangle runs from
        // 360 to 380; the sprite is 24 under the mouse and 25 otherwise.
        const int k = n - first + 1;
        const int boxTop = H - header - k * pickBox;
        const bool inside = isPointInRect(mouseX, mouseY, contentX, boxTop - pickBox, pickBox, pickBox);
        drawSpriteBlock(1, inside ? 24 : 25, 16, 1, 1, float(contentX + 5), float(boxTop - 2));
    }
}

// The opponent field is a disabled editor: it takes no press of its own, and a named club in it
// is a link.
bool gfkFriendlies::opponentLinkAt(int x, int y)
{
    // There is a link only when a named club is chosen; 0 (any) and -1 (none) have none.
    if (pageIndex != arrangePage || noWeeks || opponentId <= 0 || !hasItem(opponentField)) return false;
    const textEditor& f = field(opponentField);
    // The field's rectangle is flipped to bottom-up coordinates, as in drawArrangePage.
    return isPointInRect(x, y, f.getX(), height - f.getY() - f.getHeight(), f.getWidth(), f.getHeight());
}

void gfkFriendlies::hoverPage(int which, int x, int y)
{
    // Over the field, which is drawn with the sprites: the club pass, as a club's named link lights.
    if (which == hoverPass::club && !anyListOpen() && opponentLinkAt(x, y)) {
        const textEditor& f = field(opponentField);
        drawHoverHighlight(x, y, f.getX(), height - f.getY() - f.getHeight(), f.getWidth(), f.getHeight());
    }
    // The tint pass lights played results and lets the cancel icon and the Respond button react to
    // the mouse, placed as in drawing.
    if (which != hoverPass::tint || pageIndex != ownPage || !hasItem(rowsGrid)) return;
    grid& g = table(rowsGrid);
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    const int resultX = g.getHeader()->getTitleTextX("RESULT");
    for (int n = first; first >= 0 && n <= last && n < int(rows.size()); ++n) {
        const int bottom = height - g.getRowOffset(n) - 6;
        if (rows[n].status == played) drawHoverHighlight(x, y, resultX - 12, bottom, 44, gridRowHeight);
        if (rows[n].canCancel && cancelIcon) {
            cancelIcon->setPosition(g.getHeader()->getColumnX(5, false, -1) + 5, g.getRowOffset(n) + 3, 0, 0);
            cancelIcon->hitTest(height, x, y);
        }
        if (rows[n].canRespond && respondButton) {
            respondButton->setPosition(g.getHeader()->getColumnX(5, false, -1) + 5, g.getRowOffset(n) - 11 - 4);
            respondButton->hitTest(height, x, y);
        }
    }
}

// ---- Presses -------------------------------------------------------------------------------

int gfkFriendlies::pressed(int id, int value)
{
    const bool open = anyListOpen();
    switch (id) {
    case tabStrip:
        // Pressing the tab already shown rebuilds the page, which drops any choices made on it.
        if (value == pageIndex) {
            activate();
            return pc::noChange;
        }
        // Tab 3 gives pc::myFriendlies + 3, the arrange page.
        return pc::myFriendlies + value;
    case rowsGrid: return pressRowsGrid(value);
    case findOpponent: return open ? pc::noChange : pc::findFriendlyOpponent;
    case anyOpponent:
        if (!open) setOpponent(0);
        return pc::noChange;
    case opponentField:
        // The field opens the chosen club only when a named club is set and the week choosers
        // exist.
        return opponentId > 0 && !noWeeks && store ? store->showClub(opponentId) : pc::noChange;
    case proposeButton: {
        // A proposal takes the chosen week and venue and the opponent id, 0 for any; queue returns
        // to the own list once the action is accepted.
        if (open || answerMode || !store || !store->gameInfo || !store->ownClub) return pc::noChange;
        return queue(newFriendlyRequest(store->ownClub->getId(), chooser(weekChooser).getSelectedValue(),
                                        store->gameInfo->getSeason(), chooser(venueChooser).getSelectedValue(),
                                        opponentId));
    }
    case acceptButton:
    case rejectButton:
        // The answer's kind is 1 for Accept and 2 for Reject, the values addProposalRow reads
        // back.
        if (open || !answerMode || !proposal || !store || !store->ownClub) return pc::noChange;
        return queue(newActionResponse(store->ownClub->getId(), actionType::answerFriendlyRequest, proposal->getId(),
                                       proposal->getTurnStamp(), proposal->getClubId(), id == acceptButton ? 1 : 2, 0,
                                       nullptr));
    default: return pc::noChange;
    }
}

int gfkFriendlies::queue(qvAction* action)
{
    // The store takes the action over either way; a refused one is gone when addAction returns.
    if (store->addAction(action, false)) return pc::myFriendlies;
    // The refusal is only reported; the page stays as it is.
    platform::messageBox({"This was not queued: an answer or a proposal for the same friendly has already been sent.",
                          "Friendlies", platform::boxIcon::warning, platform::boxButtons::ok});
    return pc::noChange;
}

int gfkFriendlies::pressRowsGrid(int value)
{
    grid& g = table(rowsGrid);
    const char* hit = g.lastHit();
    // Header and chooser hits are ignored; value is the row's index and must name an existing row.
    if (!hit || hit == grid::headerHit || hit == grid::chooserHit || value < 0 || value >= int(rows.size()))
        return pc::noChange;
    const row& r = rows[value];
    const std::string column = hit;
    // The opponent column opens the club and the result column opens a played match's facts; other
    // columns do nothing.
    if (column == "OPPONENT" && r.opponent != 0) return store->showClub(r.opponent);
    if (column == "RESULT" && r.status == played) return store->showMatchFacts(r.matchNumber, true, false);
    return pc::noChange;
}

int gfkFriendlies::pressedElsewhere(int x, int y)
{
    // The own page checks its row icons; the others check the opponent link, then the find page's
    // pick boxes.
    if (pageIndex == ownPage) return pressOwnFriendlies(x, y);
    if (opponentLinkAt(x, y)) return pressed(opponentField, 0);
    if (pageIndex == findPage && search && search->hasResults() && search->getFirstVisibleRow() >= 0) {
        const int first = search->getFirstVisibleRow(), last = search->getLastVisibleRow();
        const int header = search->getResultsY();
        for (int n = first; n <= last && n < search->getResultCount(); ++n) {
            // The boxes are computed exactly as drawFindOpponent draws them, so both must change
            // together.
            const int boxTop = height - header - (n - first + 1) * pickBox;
            if (!isPointInRect(x, y, contentX, boxTop - pickBox, pickBox, pickBox)) continue;
            // n indexes all results, not just the visible ones.
            const lag* club = nthClub(search->getClubResults(), n);
            if (!club) return pc::noChange;
            // The picked club's id is set and the arrange page follows.
            opponentId = club->getId();
            return pc::arrangeFriendly;
        }
    }
    return pc::noChange;
}

int gfkFriendlies::pressOwnFriendlies(int x, int y)
{
    if (!hasItem(rowsGrid) || !store) return pc::noChange;
    grid& g = table(rowsGrid);
    const int first = g.getFirstVisibleRow(), last = g.getLastVisibleRow();
    const int lastColumnX = g.getHeader()->getColumnX(5, false, -1);
    for (int n = first; first >= 0 && n <= last && n < int(rows.size()); ++n) {
        // The row is copied because a cancel erases it from the list below.
        const row r = rows[n];
        if (r.canCancel) {
            cancelIcon->setPosition(lastColumnX + 5, g.getRowOffset(n) + 3, 0, 0);
            if (cancelIcon->hitTest(height, x, y)) {
                // The upload list is numbered first so that getListIndex gives the position
                // removeActionAt expects.
                numberActions(store->uploadActions);
                qvAction* a = store->findAction(r.stamp, r.actionId);
                // Only an action not yet sent can be taken back; the row goes with it.
                if (!a || a->getTurnStamp() != 0 || a->isSubmitted()) return pc::noChange;
                store->uploadActions = removeActionAt(store->uploadActions, a->getListIndex(), false);
                // The row and the grid's count are updated together so drawing and presses stay in
                // step with the list.
                rows.erase(rows.begin() + n);
                g.setRowCount(int(rows.size()), gridRows * gridRowHeight);
                return pc::noChange;
            }
        }
        if (r.canRespond) {
            respondButton->setPosition(lastColumnX + 5, g.getRowOffset(n) - 11 - 4);
            if (respondButton->hitTest(height, x, y)) {
                // These keys are what the answer page reads to find the proposal.
                store->selectedActionId = r.actionId;
                store->selectedActionStamp = r.stamp;
                return pc::answerFriendly;
            }
        }
    }
    return pc::noChange;
}

// ---- History -------------------------------------------------------------------------------

void gfkFriendlies::saveHistory(navHistory* entry, int mode)
{
    if (!entry) return;
    // The generic form state is kept only for the own page; mode 2 also stores the arrange choices
    // in values 0 to 2, zeros when no weeks were free.
    if (pageIndex == ownPage) pageForm::saveHistory(entry, mode);
    if (mode != 2) return;
    if (pageIndex == arrangePage && !answerMode) {
        entry->values[0] = noWeeks ? 0 : chooser(weekChooser).getSelectedValue();
        entry->values[1] = noWeeks ? 0 : chooser(venueChooser).getSelectedValue();
        entry->values[2] = noWeeks ? 0 : opponentId;
    }
    if (pageIndex == findPage && search) search->saveHistory(entry, mode);
    if (fixturesList) fixturesList->saveHistory(entry, mode);
}

void gfkFriendlies::restoreHistory(navHistory* entry, int mode)
{
    if (!entry) return;
    if (pageIndex == ownPage) pageForm::restoreHistory(entry, mode);
    if (mode != 2) return;
    // Choices are put back only when the choosers exist; the opponent goes through setOpponent so
    // the field shows the club's name again.
    if (pageIndex == arrangePage && !answerMode && !noWeeks && hasItem(weekChooser)) {
        chooser(weekChooser).selectByValue(entry->values[0]);
        chooser(venueChooser).selectByValue(entry->values[1]);
        setOpponent(entry->values[2]);
    }
    if (pageIndex == findPage && search) search->restoreHistory(entry, mode);
    if (fixturesList) fixturesList->restoreHistory(entry, mode);
}
