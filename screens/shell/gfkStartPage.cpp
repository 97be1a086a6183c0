// Sections: layout tables; clock and countdown; the page's click areas; building; drawing;
// presses.
#include "screens/shell/gfkStartPage.h"

#include <ctime>
#include <limits>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/facility.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/smallRecords.h"
#include "model/tactics.h"
#include "model/teamDetails.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "platform/platform.h"
#include "screens/shell/gfkMeny.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace contactLinks {
// The support address, website and forum are drawn as the contact box's three rows, caption their
// click areas in addLinks and are opened by pressed; the email row gets a "mailto:" prefix only
// when opened.
const char* const supportEmail = QV_SUPPORT_EMAIL;
const char* const website = QV_WEBSITE_URL;
const char* const forum = QV_FORUM_URL;
}  // namespace contactLinks

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

enum boxIndex { teamInfo, alertsBox, facilitiesBox, deadlineBox, contactBox, fundsBox, positionBox, developmentBox };

// Every box a banner-titled panel of 20-pixel rows, its title indented 35. A box with a press
// code is a link as a whole.
struct boxLayout {
    // Drawn in the box's banner, and also the caption of the whole-box click area for the four
    // boxes addLinks makes clickable.
    const char* title;
    // The x comes from the page area and y is measured down from the window top; both go straight
    // to displayBox::setLayout in activate.
    int x, y, width, height;
    // rowLines goes to setLayout with boxRowHeight, and rowOffset goes to setRowOffset; team info
    // shifts its rows by 5 this way.
    int rowLines, rowOffset;
    // Read only for the four boxes listed in addLinks' wholeBoxes; the other entries keep noChange
    // and never become whole-box links.
    int pressCode;
};
// Also the height of every name and contact hover band, so the bands line up with the drawn rows.
constexpr int boxRowHeight = 20, boxTitleIndent = 35;

// clang-format off
const boxLayout boxTable[] = {
    {"TEAM INFO",          60,  115, 412, 135, 0, 5, pc::noChange},
    {"ALERTS",             60,  305, 412, 140, 0, 0, pc::noChange},
    {"FACILITIES",         512, 115, 336, 100, 3, 0, pc::financeAllocate},
    {"NEXT DEADLINE",      512, 270, 336, 60,  2, 0, pc::noChange},
    {"CONTACT",            512, 385, 336, 60,  1, 0, pc::noChange},
    {"AVAILABLE FUNDS",    60,  500, 232, 180, 0, 0, pc::financeOverview},
    {"LEAGUE POSITION",    338, 500, 232, 180, 0, 0, pc::standings},
    {"PLAYER DEVELOPMENT", 616, 500, 232, 180, 0, 0, pc::trainingLog},
};
// clang-format on
static_assert(sizeof boxTable / sizeof boxTable[0] == 8, "eight boxes");

// The graphs inside the three lower boxes: x, y below the window top, width, height.
struct graphBounds {
    int x, y, width, height;
};
constexpr graphBounds balanceBounds{66, 501, 222, 144};
constexpr graphBounds positionBounds{344, 501, 222, 144};
constexpr graphBounds developmentBounds{621, 500, 222, 146};
// Applied only to the balance and position graphs; the development graph keeps its own spacing and
// uses fitScale instead.
constexpr int graphColumnSpacing = 6, graphRowSpacing = 6;
// The position graph draws 24 - place, so that a higher place stands higher.
constexpr int positionGraphTop = 24;

// Rows of text: the label indent and where the value starts after it (fonts 3).
constexpr int rowFont = 3;
// teamIndent + teamValue = 225 is where the team, game and manager values start; leagueValue
// pushes the league name 29 further so the flag drawn at 225 fits before it.
constexpr int teamIndent = 125, teamValue = 100, leagueValue = 129;
// Equal to teamIndent + teamValue, so the flag takes the place where the other rows' values begin.
constexpr int teamFlagX = 225;       // the league's flag, from the box's x, in row 2
// addLinks starts each name band 4 pixels left of this, at box x + 220, and widens it 8 pixels
// beyond the text.
constexpr int nameHighlightIndent = 224;
// Contact values start 80 into the box; the link bands begin 4 pixels earlier and, with the
// 336-wide box, are 336 - 80 - 5 + 8 = 259 pixels wide.
constexpr int contactIndent = 10, contactValue = 80;
// Wide enough for the "Time until deadline:" label before the value at 140.
constexpr int deadlineIndent = 10, deadlineValue = 140;
// Facility rows with a level show pips at box x + 177 in a bar 154 wide; the other rows put their
// value 15 from the right.
constexpr int facilityIndent = 10, facilityValueInset = 15, pipsX = 177, pipsBarWidth = 154;
// Subtracted from a box's right edge when buildTexts works out how wide a fitted text may be.
constexpr int textRightMargin = 5;   // room kept at a box's right edge

// The page header, the kit and the figures under the lower graphs.
constexpr int headerX = 50, headerDrop = 21, headerCaptionDrop = 35, headerCaptionFont = 4;
// The kit is drawn 50 in and 102 below the window top, converted to H - 102 when drawn.
constexpr int kitX = 50, kitDrop = 102;
// The funds, place and development figures sit at H - 670; the funds figure is centred and then
// moved 19 pixels left.
constexpr int figureDrop = 670, figureFont = 1, fundsShift = 19;

// Alert rows 20 high below the alerts box's top, their icon (sheet 1 cell 18) and texts.
constexpr int alertRowHeight = 20;
// Alert i's icon is drawn at x 70 and H - 307 - 20·i, 16 pixels square, in the top-sprite pass.
constexpr int alertIconSheet = 1, alertIconCell = 18, alertIconSize = 16, alertIconX = 70, alertIconDrop = 307;
// Alert texts start at x 90, and "No alerts!" starts at 74, on the baseline H - 318 - 20·i.
constexpr int alertTextX = 90, noAlertTextX = 74, alertTextDrop = 318;
// Indexed by the alert code itself, in both drawTexts and addLinks; entry 0 is blank, so each code
// handed to addAlert has to stay within this array.
const char* const alertTexts[] = {"", "New sponsor offers available", "Team selection is not complete",
                                  "Tactic selection is not valid"};

// The page's click areas; addLinks adds them in the order a press tests them.
enum area {
    // Ids start at 1, and each value is the id pressed receives for that area.
    clubNameArea = 1, leagueNameArea, managerNameArea, emailArea, websiteArea, forumArea,
    alertAreaFirst,
    // Ids from alertAreaFirst up to maxAlerts - 1 beyond it are kept for the alert rows, one per
    // alert slot, so fundsArea and the areas after it never clash with an alert id.
    fundsArea = alertAreaFirst + gfkStartPage::maxAlerts, positionArea, developmentArea, facilitiesArea,
};

// ---- Clock ---------------------------------------------------------------------------------

wallClock pageClock = nullptr;

// A clock set through setHomePageClock replaces the system time, so texts built from the time can
// be fixed in tests.
int64_t nowUtc() { return pageClock ? pageClock() : int64_t(std::time(nullptr)); }

// Saturates instead of wrapping: a balance of 3,000,000 thousand becomes 3,000,000,000, which is
// clamped to 2,147,483,647.
int clampToInt(int64_t v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// ---- Click areas ---------------------------------------------------------------------------

// A rectangle of the page that answers a press (and, with tint, lights under the mouse in the
// tint hover pass); its caption names it for tests. x from the page area, top below the window
// top.
std::unique_ptr<formItem> clickArea(int id, std::string caption, int x, int top, int width, int height, int code,
                                    bool tint)
{
    // Every area uses rowFont and carries its press code; only tinted areas join the tint hover
    // pass.
    return makeNamedLink({id, formKind::link, x, top, width, height, rowFont, nullptr, code, 0}, std::move(caption),
                         tint ? hoverPass::tint : 0);
}

// The top (below the window top) of a box row's hover band.
int rowTop(const displayBox& box, int n) { return box.getRowY(n) - 1; }

}  // namespace

// Passing nullptr returns nowUtc to the system clock.
void setHomePageClock(wallClock clock) { pageClock = clock; }

// Example: 90,061 seconds left gives 1 day, 1 hour and 61 seconds; the seconds round up to 2
// minutes. Hours are shown whenever days are, even at 0, and any leftover seconds round the
// minutes up, so 30 seconds left reads as 1 minute.
std::string deadlineCountdownText(int64_t deadline, int64_t now)
{
    // Also the text shown when buildTexts has no game info, because it then passes a deadline of
    // 0.
    if (now >= deadline) return "The deadline has passed!";
    const int64_t left = deadline - now;
    const int64_t days = left / 86400;
    const int64_t hours = (left - days * 86400) / 3600;
    const int64_t rest = left - days * 86400 - hours * 3600;
    const int64_t minutes = rest / 60 + (rest % 60 ? 1 : 0);
    std::string text;
    if (days > 0) text += std::to_string(days) + getDaysUnit(int32_t(days)) + ", ";
    if (days > 0 || hours > 0) text += std::to_string(hours) + getHoursUnit(int32_t(hours)) + ", ";
    text += std::to_string(minutes) + getMinutesUnit(int32_t(minutes));
    return text;
}

// Builds the day unpadded, the month name from monthAbbreviation (given the month counted from 1),
// the four-digit year, then the hour and minute padded to two digits.
std::string utcClockText(int64_t now)
{
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm utc{};
    // An empty text is returned when the seconds cannot be turned into a calendar time.
    if (!gmtime_r(&t, &utc)) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %d %02d:%02d (UTC)", utc.tm_mday, monthAbbreviation(utc.tm_mon + 1),
                  utc.tm_year + 1900, utc.tm_hour, utc.tm_min);
    return text;
}

// ---- Building ------------------------------------------------------------------------------

gfkStartPage::gfkStartPage() = default;
gfkStartPage::~gfkStartPage() = default;

// Boxes are laid out first because buildTexts and addLinks read their positions and rows. Texts
// and alerts are found before addLinks, which measures the fitted names and makes one area per
// alert.
void gfkStartPage::activate()
{
    for (int i = 0; i < boxCount; ++i) {
        const boxLayout& layout = boxTable[i];
        displayBox& box = boxes[i];
        box.setLayout(layout.x, layout.y, layout.width, layout.height, layout.rowLines, boxRowHeight);
        box.setTitle(layout.title, boxTitleIndent);
        box.setBannerStyle();
        box.setRowOffset(layout.rowOffset);
    }
    buildTexts();
    // The kit is made only when there is an own club; otherwise drawPage skips it.
    if (store && store->ownClub) kit.reset(new gfkDrakt(store->ownClub->getKit(), false, false));
    findAlerts();
    buildGraphs();
    // The commitments are recomputed here, as the transfer overview does, so the figure counts the
    // pending bids and offers from the first page after a login on.
    if (store && store->ownClub) store->updateCommitments();
    // Read after updateCommitments so that pending bids and offers are included; without a store
    // or club it is 0.
    availableFunds = store && store->ownClub ? store->getAvailableFunds() : 0;
    addLinks();
}

void gfkStartPage::buildTexts()
{
    const int64_t now = nowUtc();
    clockText = utcClockText(now);
    const ::gameInfo* info = store ? store->gameInfo.get() : nullptr;
    // Both times are UTC seconds: their difference needs no time-zone conversion.
    countdownText = deadlineCountdownText(info ? info->getDeadline(false) : 0, now);
    // Without a store only the clock and countdown texts are set; the other texts keep their
    // previous values.
    if (!store) return;
    deadlineText = store->deadlineText + " (UTC)";

    const lag* own = store->ownClub;
    const displayBox& team = boxes[teamInfo];
    // With the team box at x 60 and 412 wide, valueRoom is 467, so the club name gets 467 - (60 +
    // 225) = 182 pixels and the league name 153.
    const int valueRoom = team.getX() + boxTable[teamInfo].width - textRightMargin;
    if (own) {
        colourIndex = own->getColourIndex();
        leagueNation = own->getLeagueId();
        leaguePlace = ordinalText(own->getLeaguePosition());
        // The header caption is fitted to the panel width less 20, in the header font rather than
        // the row font.
        headerName = fitToWidth(own->getName(), headerCaptionFont, panelWidth - 20);
        clubName = fitToWidth(own->getName(), rowFont, valueRoom - (team.getX() + teamIndent + teamValue));
    }
    if (store->ownLeague)
        leagueName = fitToWidth(store->ownLeague->getName(), rowFont, valueRoom - (team.getX() + teamIndent + leagueValue));
    if (info) gameName = fitToWidth(info->getName(), rowFont, valueRoom - (team.getX() + teamIndent + teamValue));
    managerName = fitToWidth(store->managerName, rowFont, valueRoom - (team.getX() + teamIndent + teamValue));
}

void gfkStartPage::addAlert(int code)
{
    // Alerts beyond maxAlerts are dropped without notice.
    if (alertCount < maxAlerts) alerts[alertCount++] = code;
}

void gfkStartPage::findAlerts()
{
    if (!store || !store->ownClub) return;
    const teamDetails* details = store->teamDetails;
    bool sponsorTaken = false;
    // Walks the turn sheet's linked actions; an accepted sponsor offer already on the sheet
    // suppresses the new-sponsor alert.
    for (const qvAction* a = store->turnSheetActions; a; a = a->next)
        if (a->getType() == actionType::acceptSponsorOffer) sponsorTaken = true;
    // Needs the team details; without them no sponsor alert is raised.
    if (details && !details->getFinance().hasSponsor() && !sponsorTaken) addAlert(newSponsorOffers);

    // One alert of each kind however many match sheets of the week fail.
    bool lineupMissing = false, tacticsWrong = false;
    termListe* fixturesList = store->ownFixtures;
    const int week = store->getCurrentDay();
    int sheet = 0;
    // findInWeek(week, true) starts the search and each false call gives the next fixture of the
    // week; sheet counts those fixtures and is the index into lineups and tactics.
    for (fixtures* f = fixturesList ? fixturesList->findInWeek(week, true) : nullptr; f;
         f = fixturesList->findInWeek(week, false), ++sheet) {
        if (!store->isLineupComplete(sheet)) lineupMissing = true;
        const teamTactics* t = store->getTactics(sheet);
        // Missing tactics count as invalid, as does any validate result other than 1.
        if (!t || t->validate() != 1) tacticsWrong = true;
    }
    if (lineupMissing) addAlert(selectionIncomplete);
    if (tacticsWrong) addAlert(tacticsInvalid);
}

void gfkStartPage::buildGraphs()
{
    balanceGraph.setBounds(balanceBounds.x, balanceBounds.y, balanceBounds.width, balanceBounds.height);
    positionGraph.setBounds(positionBounds.x, positionBounds.y, positionBounds.width, positionBounds.height);
    developmentGraph.setBounds(developmentBounds.x, developmentBounds.y, developmentBounds.width,
                               developmentBounds.height);
    // Column and row spacing and hidden axis labels apply only to the balance and position graphs.
    for (lineGraph* g : {&balanceGraph, &positionGraph}) {
        g->setSpacing(graphColumnSpacing, graphRowSpacing);
        g->hideAxisLabels();
    }
    const teamDetails* details = store ? store->teamDetails.get() : nullptr;
    if (details) {
        // Balances are thousands; the graph takes euro, held to what an int carries.
        for (const qvBaseObject* e = details->getFinance().getBalanceHistory(); e; e = e->next) {
            const balanceHistory& b = *static_cast<const balanceHistory*>(e);
            // The period is cut to 8 bits; a balance of 2,500 becomes 2,500,000.
            balanceGraph.addPoint(int8_t(b.getPeriod()), clampToInt(int64_t(b.getBalance()) * 1000));
        }
        int j = 1;
        // Places are plotted from x = 1 as 24 - place, so 1st place plots as 23 and 20th as 4.
        for (const qvBaseObject* e = details->getByteListA(); e; e = e->next, ++j)
            positionGraph.addPoint(j, positionGraphTop - int8_t(static_cast<const qvSmallIntList*>(e)->getValue()));
        int k = 1;
        for (const qvBaseObject* e = details->getByteListB(); e; e = e->next, ++k) {
            // After the loop this holds the last value, which drawTexts prints under the graph;
            // with no list it stays at its prior value.
            lastDevelopment = int8_t(static_cast<const qvSmallIntList*>(e)->getValue());
            developmentGraph.addValue(k, lastDevelopment);
        }
    }
    // Called after every point is added, including when details are missing and the graphs stay
    // empty.
    balanceGraph.prepare(false);
    positionGraph.prepare(false);
    developmentGraph.fitScale(false);
}

void gfkStartPage::addLinks()
{
    const displayBox& team = boxes[teamInfo];
    // With the team box at x 60 the bands start at 280.
    const int nameX = team.getX() + nameHighlightIndent - 4;
    auto nameArea = [&](int id, int n, const std::string& text, int extra) {
        // An empty text (such as a club name never filled in) gets no area, so pressed never sees
        // that id.
        if (text.empty()) return;
        // The band is the text's width, plus any extra, plus 4 pixels on each side.
        const int w = int(measureText(text.c_str(), rowFont)) + extra + 8;
        addItem(clickArea(id, text, nameX, rowTop(team, n), w, boxRowHeight, pc::noChange, true));
    };
    nameArea(clubNameArea, 1, clubName, 0);
    // The band runs over the flag and on to the end of the name, which starts 29 pixels further in.
    nameArea(leagueNameArea, 2, leagueName, leagueValue - teamValue);
    nameArea(managerNameArea, 4, managerName, 0);

    const displayBox& contact = boxes[contactBox];
    const int contactX = contact.getX() + contactValue - 4;
    // 259 pixels for the 336-wide contact box.
    const int contactWidth = boxTable[contactBox].width - contactValue - textRightMargin + 8;
    const std::string email = contactLinks::supportEmail;
    addItem(clickArea(emailArea, email, contactX, rowTop(contact, 1), contactWidth, boxRowHeight,
                                        pc::noChange, true));
    addItem(clickArea(websiteArea, contactLinks::website, contactX, rowTop(contact, 2), contactWidth,
                                        boxRowHeight, pc::noChange, true));
    addItem(clickArea(forumArea, contactLinks::forum, contactX, rowTop(contact, 3), contactWidth,
                                        boxRowHeight, pc::noChange, true));

    // Alert rows light up in their own colours when drawn.
    for (int i = 0; i < alertCount; ++i) {
        // Only the sponsor alert leads to the sponsor offers; the lineup and tactics alerts both
        // lead to the upcoming games.
        const int code = alerts[i] == newSponsorOffers ? pc::sponsorOffers : pc::upcomingGames;
        // Row i's area starts at alertBottom - 20 + 20·i. It is not tinted because drawAlertRows
        // highlights the row under the mouse itself.
        addItem(clickArea(alertAreaFirst + i, alertTexts[alerts[i]], alertX,
                                            alertBottom - alertRowHeight + alertRowHeight * i, alertWidth,
                                            alertRowHeight, code, false));
    }

    // Parallel arrays: entry i of wholeBoxes gets area id areaOf[i].
    const boxIndex wholeBoxes[] = {fundsBox, positionBox, developmentBox, facilitiesBox};
    const area areaOf[] = {fundsArea, positionArea, developmentArea, facilitiesArea};
    for (int i = 0; i < 4; ++i) {
        const boxLayout& layout = boxTable[wholeBoxes[i]];
        addItem(clickArea(areaOf[i], layout.title, layout.x, layout.y, layout.width, layout.height,
                                            layout.pressCode, true));
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkStartPage::drawPage(int pass)
{
    // Positions are kept as distances below the window top, and each drawing call gets H minus
    // that distance.
    const int H = height;
    drawPanelHeader(pass, headerX, panelWidth, H - headerDrop, false, colourIndex, headerName.c_str(),
                    headerCaptionDrop);
    for (displayBox& box : boxes) box.draw(pass, H);
    drawAlertRows(pass);
    const displayBox& team = boxes[teamInfo];
    // The league flag is drawn level with row 2, the league row.
    if (store && store->ownClub) drawNationFlag(pass, team.getX() + teamFlagX, H - team.getRowY(2), leagueNation);
    drawFacilities(pass);
    // Texts are drawn only in the text pass, whereas boxes, graphs and pips draw in every pass.
    if (pass == drawPass::text) drawTexts();
    if (pass == drawPass::topSprites) {
        for (int i = 0; i < alertCount; ++i)
            drawSprite(alertIconSheet, alertIconCell, float(alertIconX), float(H - alertIconDrop - alertRowHeight * i),
                       float(alertIconSize));
        if (kit) kit->draw(1.0f, kitX, H - kitDrop);
    }
    const displayBox& funds = boxes[fundsBox];
    // The funds figure is centred over boxSpacing from the funds box's x, then moved 19 left.
    drawMoney(pass, availableFunds, centerNumberX(availableFunds, figureFont, boxSpacing, funds.getX()) - fundsShift,
              H - figureDrop, figureFont, true, false, true);
    balanceGraph.draw(pass, H);
    positionGraph.draw(pass, H);
    developmentGraph.draw(pass, H);
}

void gfkStartPage::drawAlertRows(int pass) const
{
    const int H = height;
    // With no alerts a single box is drawn in the first slot, flagged differently and never
    // highlighted, behind the "No alerts!" text.
    if (alertCount == 0) {
        drawButtonBox(pass, alertX, alertWidth, H - alertBottom, alertRowHeight, true, false, nullptr, false, false,
                      false);
        return;
    }
    for (int i = 0; i < alertCount; ++i) {
        const int bottom = H - alertBottom - alertRowHeight * i;
        // The hover test uses the same bottom-based rectangle that is drawn, so the highlight
        // follows the mouse row by row.
        const bool under = isPointInRect(mouseX, mouseY, alertX, bottom, alertWidth, alertRowHeight);
        drawButtonBox(pass, alertX, alertWidth, bottom, alertRowHeight, false, under, nullptr, false, false, false);
    }
}

void gfkStartPage::drawFacilities(int pass) const
{
    const displayBox& box = boxes[facilitiesBox];
    const facilities* list = store && store->teamDetails ? &store->teamDetails->getFacilities() : nullptr;
    // Type 1 shows its level as a number; the other types show pips when the level is above 0,
    // "No" at 0, and "-" when the details lack the facility.
    for (int type = 1; type <= 5; ++type) {
        const facility* f = list ? list->findByType(type) : nullptr;
        const char* name = facilityTypeName(type);
        if (!f) {
            // Details that lack the facility show a dash for it.
            if (pass == drawPass::text) box.drawRowPair(type, name, "-", facilityValueInset, rowFont, facilityIndent, true);
            continue;
        }
        if (type == 1) {
            if (pass == drawPass::text)
                box.drawRowNumber(type, name, f->getLevel(), facilityValueInset, rowFont, facilityIndent, true);
        } else if (f->getLevel() > 0) {
            if (pass == drawPass::text) box.drawRowText(type, name, rowFont, facilityIndent);
            // Pips are drawn in every pass, whereas the label is drawn only in the text pass.
            drawRatingPips(pass, box.getX() + pipsX, height - box.getRowY(type), f->getLevel(), 2, pipsBarWidth, false);
        } else if (pass == drawPass::text) {
            box.drawRowPair(type, name, "No", facilityValueInset, rowFont, facilityIndent, true);
        }
    }
}

void gfkStartPage::drawTexts() const
{
    const int H = height;
    const displayBox& team = boxes[teamInfo];
    team.drawRowPair(1, "Team:", clubName.c_str(), teamValue, rowFont, teamIndent, false);
    team.drawRowPair(2, "League:", leagueName.c_str(), leagueValue, rowFont, teamIndent, false);
    team.drawRowPair(3, "Game Name:", gameName.c_str(), teamValue, rowFont, teamIndent, false);
    team.drawRowPair(4, "Manager:", managerName.c_str(), teamValue, rowFont, teamIndent, false);

    const displayBox& contact = boxes[contactBox];
    contact.drawRowPair(1, "E-Mail:", contactLinks::supportEmail, contactValue, rowFont, contactIndent, false);
    contact.drawRowPair(2, "Website:", contactLinks::website, contactValue, rowFont, contactIndent, false);
    contact.drawRowPair(3, "Forum:", contactLinks::forum, contactValue, rowFont, contactIndent, false);

    const displayBox& deadline = boxes[deadlineBox];
    deadline.drawRowPair(1, "Time until deadline:", countdownText.c_str(), deadlineValue, rowFont, deadlineIndent,
                         false);
    deadline.drawRowPair(2, "Next Deadline:", deadlineText.c_str(), deadlineValue, rowFont, deadlineIndent, false);
    deadline.drawRowPair(3, "Current system time:", clockText.c_str(), deadlineValue, rowFont, deadlineIndent, false);

    // Empty when there is no own club, and then no place is drawn.
    if (!leaguePlace.empty())
        drawTextCentered(leaguePlace.c_str(), boxSpacing, H - figureDrop, figureFont, boxes[positionBox].getX());
    // Drawn even when there is no development list, using whatever lastDevelopment holds.
    drawSignedNumber(lastDevelopment, boxes[developmentBox].getX(), H - figureDrop, figureFont, false, boxSpacing);

    if (alertCount == 0) drawText("No alerts!", noAlertTextX, H - alertTextDrop, rowFont);
    for (int i = 0; i < alertCount; ++i)
        drawText(alertTexts[alerts[i]], alertTextX, H - alertTextDrop - alertRowHeight * i, rowFont);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkStartPage::pressed(int id, int value)
{
    // Without an own club every id, the links included, goes to the base form's handling.
    if (!store || !store->ownClub) return pageForm::pressed(id, value);
    const lag& own = *store->ownClub;
    switch (id) {
    case clubNameArea:
        return store->showClub(own.getId());
    case leagueNameArea:
        // Without an own league the press does nothing.
        return store->ownLeague ? store->showCompetition(store->ownLeague->getId()) : pc::noChange;
    case managerNameArea:
        return store->showManager(own.getManagerId());
    case emailArea:
        platform::openLink(std::string("mailto:") + contactLinks::supportEmail);
        return pc::noChange;
    case websiteArea:
        platform::openLink(contactLinks::website);
        return pc::noChange;
    case forumArea:
        platform::openLink(contactLinks::forum);
        return pc::noChange;
    // Selects the club's league and division, then answers with the standings page.
    case positionArea:
        store->showLeague(own.getLeagueId(), own.getLeagueDivision());
        return pc::standings;
    // The funds, development and facilities areas and the alert rows reach this point and are
    // handled by the base form.
    default:
        return pageForm::pressed(id, value);
    }
}
