// Sections: layout tables; building; drawing both pages; the ratings page; the general info page;
// presses.
#include "screens/squad/gfkSpView.h"

#include <algorithm>

#include "gfx/charts.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/gfkDrakt.h"
#include "gfx/panels.h"
#include "gfx/sprites.h"
#include "gfx/textures.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/nationTable.h"
#include "model/spiller.h"
#include "model/stats.h"
#include "model/utility.h"
#include "screens/shared/ratingBoxGraphics.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;

// ---- Layout tables -------------------------------------------------------------------------

enum pageSet { bothPages, infoPage, ratingsPage, ratingsOwnClub };

// Panels: x, top below the window top, width, height; titles in pass text.
struct panelLayout {
    const char* title;
    // Top and height count down from the window top, so drawContent turns the top into H - top
    // before passing it on; drawPanel gets rowLines as its row-line count, which only the general
    // panel sets, to 2.
    int x, y, width, height;
    pageSet pages;
    int rowLines;
};
// The order must match panels[] row for row; the static_assert checks only the count. drawContent
// moves every panel from ratingsPanel on to ratingsTop, so the three ratings-page panels must stay
// last.
enum panelIndex {
    generalPanel, seasonPanel, selectionPanel, contractPanel, clubStatsPanel, formPanel, transferPanel,
    sequencesPanel, teamPanel, percentPanel, ratingsPanel, conditionPanel, otherRatingsPanel, panelCount
};
// clang-format off
const panelLayout panels[] = {
    {"GENERAL INFO",                     50,  180, 255, 60,  bothPages,      2},
    {"OVERALL STATS (This Season)",      326, 180, 531, 60,  bothPages,      0},
    {"SELECTION STATUS",                 50,  280, 407, 40,  infoPage,       0},
    {"CONTRACT INFO",                    477, 280, 210, 40,  infoPage,       0},
    {"CURRENT CLUB STATS (This season)", 50,  520, 637, 80,  infoPage,       0},
    {"CURRENT FORM",                     477, 460, 210, 20,  infoPage,       0},
    {"TRANSFER STATUS",                  50,  360, 407, 120, infoPage,       0},
    {"CURRENT SEQUENCES",                477, 360, 210, 60,  infoPage,       0},
    {"CURRENT TEAM",                     707, 280, 150, 180, infoPage,       0},
    {"SELECTION PERCENTAGE",             707, 500, 150, 100, infoPage,       0},
    {"RATINGS",                          50,  500, 255, 60,  ratingsPage,    0},
    {"CONDITION",                        325, 500, 255, 60,  ratingsOwnClub, 0},
    {"OTHER RATINGS",                    600, 500, 255, 60,  ratingsOwnClub, 0},
};
// clang-format on
static_assert(sizeof panels / sizeof panels[0] == panelCount, "one row per panel");
// This row height serves both drawPanel and the ratings page's rowTop, so panel row lines and the
// label and bar rows stay in step.
constexpr int panelRowHeight = 20, panelIndent = 10;
// A goalkeeper's skills box is two rows shorter: the panels below it stand this much higher.
constexpr int keeperShift = 40;

// Labels use font 3; the season panel's figures use font 1.
constexpr int textFont = 3, valueFont = 1;

// General info: label, x, baseline; values at valueX (the nation's name after its flag).
struct labelPlace {
    const char* text;
    int x, y;
};
// The order matters: drawBothPages takes the age, position and nation baselines from entries 0, 1
// and 2.
const labelPlace generalLabels[] = {{"Age:", 58, 194}, {"Position:", 58, 213}, {"Nationality:", 58, 235}};
constexpr int generalValueX = 120, nationValueX = 148, flagX = 120, flagTop = 223;

// This season's overall statistics: headings at 199, values at 225 (font 1).
const labelPlace seasonHeadings[] = {
    {"Appearances", 338, 199}, {"Goals", 434, 199}, {"Assists", 491, 199}, {"MoM", 557, 199},
    {"Avg Rat", 615, 199},     {"Win Pct", 687, 199}, {"Bookings", 752, 199}, {"Sent Off", 806, 199},
};
// The season panel's values sit on one baseline; each group below gives a column's left edge and
// width for centring, or an x for left-aligned figures.
constexpr int seasonValueY = 225;
constexpr int appsLeft = 326, appsWidth = 90;
// Goals, assists and man of the match are centred in 61-wide columns from these edges: 417-478,
// 478-539 and 539-600.
constexpr int countsLeft[3] = {417, 478, 539}, countWidth = 61;  // goals, assists, man of the match
constexpr int averageLeft = 600, winLeft = 671, decimalWidth = 71;
constexpr int bookingsX = 770, sendingsOffX = 823;
// Both cards come from sheet 12, cells 15 and 14, drawn 32 wide just above the bookings and
// sendings-off figures.
constexpr int cardSheet = 12, yellowCell = 15, redCell = 14, cardSize = 32, yellowX = 759, redX = 812, cardTop = 202;
// Column lines of the season panel: one at 416, three 61 apart from 477, two 71 apart from 670.
struct lineRun {
    int count, x, step;
};
// Expanded, the runs give lines at 416; 477, 538 and 599; and 670 and 741, matching the column
// edges above.
const lineRun seasonLines[] = {{1, 416, 0}, {3, 477, 61}, {2, 670, 71}};

// Panel rows of the ratings page: label at panel x + 10, bars at barX, 145 wide.
constexpr int ratingsBarX = 154, conditionBarX = 429, otherBarX = 704, barWidth = 145;
// A label's baseline sits 15 below its row's top, while bars start 2 below it.
constexpr int rowBaseline = 15, barDrop = 2;
constexpr int skillsBoxX = 50, skillsBoxTop = 280;

// General info page.
const labelPlace selectionLabels[] = {{"Injuries:", 60, 295}, {"Bans:", 60, 315}};
// Injury and ban texts start here, on the label baselines.
constexpr int selectionValueX = 160;
constexpr int contractLabelX = 487, wageY = 295, expiresY = 315, contractValueX = 577;
constexpr int clubStatsHeadingY = 535;
const labelPlace clubStatsHeadings[] = {
    {"Gls", 251, 535}, {"Asst", 291, 535}, {"MoM", 333, 535}, {"YC", 383, 535}, {"RC", 424, 535},
    {"Win %", 465, 535}, {"Draw %", 517, 535}, {"Loss %", 578, 535}, {"Avg", 652, 535},
};
// The "Apps" heading is centred over 167-245, above the count pairs that end at clubAppsRight.
constexpr int appsHeadingLeft = 167, appsHeadingWidth = 78;
struct statsRow {
    const char* label;
    // kind picks which statistics set each getter returns; the same getters take 1 for the season
    // panel's figures.
    int y, kind;  // statistics kind: 4 non-competitive, 2 league, 3 cup
};
// The rows go non-competitive, league and then cup, 20 apart from 555.
const statsRow clubStatsRows[] = {{"Non Competitive", 555, 4}, {"League", 575, 2}, {"Cup", 595, 3}};
constexpr int clubStatsLabelX = 60, clubAppsRight = 224;
// The right edges are 43 apart, the same step as the column lines from 237, so each figure ends
// inside its column.
constexpr int clubCountRight[5] = {266, 309, 352, 395, 438};  // goals, assists, MoM, bookings, sendings-off
constexpr int clubPercentRight[3] = {495, 552, 614};         // win, draw, loss
constexpr int clubAverageRight = 674;
// Ten column lines from 165: the first step 72, then 43, 14 more after the 7th, 8th and 9th.
constexpr int clubStatsLineX[10] = {165, 237, 280, 323, 366, 409, 452, 509, 566, 623};
// The five form ratings end at 504, 546, 588, 630 and 672; the four lines from 519, 42 apart, fall
// between them at 519, 561, 603 and 645.
constexpr int formRight = 504, formStep = 42, formY = 475, formLinesX = 519, formLineCount = 4;
constexpr int sequenceLabelX = 487, sequenceValueRight = 672;
constexpr int sequenceY[3] = {375, 395, 415};
constexpr int transferLabelX = 60, transferValueX = 160;
// The transfer panel's values end this far short of its right edge.
constexpr int transferValueMargin = 10;
// The six transfer rows are 20 apart, in the label order that drawTransferStatus uses.
constexpr int transferY[6] = {375, 395, 415, 435, 455, 475};
// The kit is drawn from 718, 6 below the team panel's top; a free agent instead gets "No Club" at
// 746, 376.
constexpr int kitX = 718, kitDrop = 6, noClubX = 746, noClubY = 376;
constexpr int percentLeft = 707, percentWidth = 160, percentY = 590;
constexpr int pieX = 782, pieY = 538, pieRadius = 40, pieThickness = 18;
// The from-club's link band on the general info page.
constexpr int fromClubLinkX = 157, fromClubLinkTop = 400, fromClubLinkHeight = 20, fromClubLinkExtra = 6;
// This id is given to the from-club link in buildContent and checked in pressedContent.
enum item { fromClubLink = 1 };

// A percentage of appearances, truncated, within 0-100; 0 without appearances.
int32_t percentOf(int32_t part, int32_t appearances)
{
    // The product is taken in 64 bits so a large part cannot overflow before dividing. For example
    // 3 of 4 gives 300 / 4 = 75. The clamp holds results to 0-100 when a record counts more than
    // its appearances or a negative part.
    return appearances > 0 ? int32_t(std::clamp<int64_t>(int64_t(part) * 100 / appearances, 0, 100)) : 0;
}

// Win, draw and loss percentages of a statistics kind. The wins and draws count the matches he came
// on in too, so they are taken over starts and substitute appearances together (the pair the rows
// show); the three stay within 0-100 and make 100 even when a damaged record counts more results
// than matches.
struct resultPercents {
    int32_t win = 0, draw = 0, loss = 0;
};
resultPercents resultPercentsOf(const spiller& p, int32_t kind)
{
    // Starts and substitute appearances are added in 64 bits and clamped, so two large counts
    // cannot wrap to a negative total.
    const int32_t played = clampToInt32(int64_t(p.getAppearances(kind)) + p.getSubAppearances(kind));
    resultPercents out;
    if (played <= 0) return out;
    out.win = percentOf(p.getWins(kind), played);
    // Capping the draws at what the win leaves keeps the sum within 100. For example, 8 wins and 5
    // draws in 10 matches give a win of 80 and a draw of min(50, 20) = 20.
    out.draw = std::min(percentOf(p.getDraws(kind), played), 100 - out.win);
    // The loss is the remainder, not counted from losses, so the three always add to 100; in the
    // example above the loss is 0.
    out.loss = 100 - out.win - out.draw;
    return out;
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------

gfkSpView::gfkSpView() = default;
gfkSpView::~gfkSpView() = default;

void gfkSpView::buildContent()
{
    // Every derived value goes back to its default before the unavailable check, so an unavailable
    // player never shows values left from an earlier build.
    signedFromText = "-";
    seasonSignedText = "-";
    feePaid = stats::noTransferFee;
    selectionPie.reset();
    kit.reset();
    skillsBox.reset();
    fromClubId = -1;
    selectionPercent = 0;
    estimatedValue = 0;
    ratingsTop = panels[ratingsPanel].y;
    if (isUnavailable()) return;

    // Without an own club the id is -1, and ownClubPlayer then depends on how the player's club id
    // compares with -1.
    const int32_t ownId = store->ownClub ? store->ownClub->getId() : -1;
    ownClubPlayer = player->getClubId() == ownId;
    // Info 1 is taken as the id of the club he came from, with -1 meaning none; info 3 and 2 give
    // the season and fee below.
    fromClubId = player->getTransferHistoryInfo(1);
    if (fromClubId != -1) {
        // The move's season and fee come from the last entry with a fee, which a history of spells
        // without transfers lacks: those show as unknown, not as season -1 and a fee of -1 000.
        const int32_t season = player->getTransferHistoryInfo(3);
        if (season != -1) seasonSignedText = "Season " + std::to_string(season);
        const lag* from = findClubById(store->clubs, fromClubId);
        const panelLayout& panel = panels[transferPanel];
        // The name is cut to what fits between the value column and 10 short of the panel's edge:
        // 50 + 407 - 10 - 160 = 287.
        signedFromText = from ? fitToWidth(from->getName(), textFont,
                                           panel.x + panel.width - transferValueMargin - transferValueX)
                              : "-";
        // A club missing from the store keeps "-" and clears the id, so no link is added and
        // presses on it are passed on.
        if (!from) fromClubId = -1;
        const int32_t fee = player->getTransferHistoryInfo(2);
        // A fee of -1 becomes noTransferFee, which drawTransferStatus shows as "-".
        feePaid = fee == -1 ? stats::noTransferFee : fee;
    }
    // ratingsTop is a distance below the window top, so subtracting moves the ratings panels up:
    // 500 becomes 460 for a goalkeeper.
    if (player->isGoalkeeper()) ratingsTop -= keeperShift;

    // The info page builds the kit, pie and link; the other page builds only the skills box.
    if (pageCode == pc::playerInfo) {
        estimatedValue = player->getEstimatedValue();
        // The shown club is the player's own unless he has none (or his club is not in the game).
        const lag* club = store->shownClub;
        // The kit and selection percentage come only from the shown club when it is his own;
        // otherwise the kit stays null and the percentage 0.
        if (player->getClubId() != spiller::noClub && club && club->getId() == player->getClubId()) {
            kit.reset(new gfkDrakt(club->getKit(), false, false));
            const lagstats* season = club->getCurrentStats();
            // More appearances than the club's matches (a record out of step with the club's)
            // would make a pie of more than one turn.
            selectionPercent = std::min(100, player->getSelectionPercent(season ? season->getPlayedTotal() : 0));
        }
        // The remainder slice is added only under 100, so a full selection makes a single slice
        // and never a zero-sized one.
        selectionPie.reset(new pieChart);
        selectionPie->addSlice(selectionPercent, 40, 125, 40);
        if (selectionPercent < 100) selectionPie->addSlice(100 - selectionPercent, 120, 40, 40);
        if (fromClubId != -1) {
            // The link band is as wide as the fitted name plus 6, so it covers only the drawn
            // text.
            const int width = int(measureText(signedFromText.c_str(), textFont)) + fromClubLinkExtra;
            addItem(makeNamedLink({fromClubLink, formKind::link, fromClubLinkX, fromClubLinkTop, width, fromClubLinkHeight,
                                  textFont, nullptr, pc::noChange, 0},
                                 signedFromText, hoverPass::tint));
        }
    } else {
        // The skills box is built here on every build, since buildContent reset it above.
        skillsBox.reset(new ratingBoxGraphics);
        skillsBox->setPlayer(store, player);
    }
}

// ---- Drawing both pages --------------------------------------------------------------------

void gfkSpView::drawContent(int pass)
{
    // An unavailable player gets no panels at all, matching buildContent's early return.
    if (isUnavailable()) return;
    const int H = height;
    for (int i = 0; i < panelCount; ++i) {
        const panelLayout& p = panels[i];
        // ratingsOwnClub panels need both the ratings page and a player of the own club; bothPages
        // panels appear on every page.
        const bool onPage = p.pages == bothPages || (p.pages == infoPage && pageCode == pc::playerInfo) ||
                            (p.pages == ratingsPage && pageCode == pc::playerRatings) ||
                            (p.pages == ratingsOwnClub && pageCode == pc::playerRatings && ownClubPlayer);
        if (!onPage) continue;
        // Indices from ratingsPanel on use ratingsTop, so a goalkeeper's ratings panels rise by
        // keeperShift while the rest stay put.
        const int top = i >= ratingsPanel ? ratingsTop : p.y;
        drawPanel(pass, p.x, p.width, H - top, p.height, p.rowLines, p.title, panelRowHeight, panelIndent, true, -1,
                  true);
    }
    drawBothPages(pass);
    if (pageCode == pc::playerInfo)
        drawInfoPage(pass);
    else
        drawRatingsPage(pass);
}

void gfkSpView::drawBothPages(int pass) const
{
    const int H = height;
    // Each drawing call is tied to one pass; flags and cards go in the sprites pass, so they are
    // drawn once per frame.
    if (pass == drawPass::sprites) {
        drawNationFlag(pass, flagX, H - flagTop, player->getNationality());
        drawSprite(cardSheet, yellowCell, float(yellowX), float(H - cardTop), cardSize);
        drawSprite(cardSheet, redCell, float(redX), float(H - cardTop), cardSize);
    }
    if (pass == drawPass::lines) {
        const panelLayout& season = panels[seasonPanel];
        for (const lineRun& run : seasonLines)
            drawColumnLines(run.count, float(run.x), float(H - season.y), float(season.height), float(run.step), false);
    }
    // Everything after this point is text, so other passes stop here.
    if (pass != drawPass::text) return;
    for (const labelPlace& l : generalLabels) drawText(l.text, l.x, H - l.y, textFont);
    // Each value shares its label's baseline, taken from the label table.
    drawNumber(player->getAge(), generalValueX, H - generalLabels[0].y, textFont, false);
    drawPositionText(generalValueX, H - generalLabels[1].y, player, textFont, false);
    drawText(nationText(player->getNationality(), 1), nationValueX, H - generalLabels[2].y, textFont);

    for (const labelPlace& l : seasonHeadings) drawText(l.text, l.x, H - l.y, textFont);
    const int y = H - seasonValueY;
    // The season panel shows kind 1 figures: a start and substitute pair, then centred counts.
    const int32_t apps = player->getAppearances(1);
    drawCountPair(appsLeft, y, apps, player->getSubAppearances(1), valueFont, true, appsWidth);
    const int32_t counts[3] = {player->getGoals(1), player->getAssists(1), player->getManOfTheMatch(1)};
    for (int k = 0; k < 3; ++k) drawNumberCentered(counts[k], countWidth, y, valueFont, countsLeft[k]);
    drawDecimal(player->getAverageMatchThousandths(1), averageLeft, y, valueFont, false, false, decimalWidth);
    // Only the win percentage fits here, taken from the same helper as the club rows, so it is
    // computed over starts plus substitute appearances.
    drawNumberCentered(resultPercentsOf(*player, 1).win, decimalWidth, y, valueFont, winLeft);
    drawNumber(player->getBookings(1), bookingsX, y, valueFont, false);
    drawNumber(player->getSendingsOff(1), sendingsOffX, y, valueFont, false);
}

// ---- The ratings page ----------------------------------------------------------------------

void gfkSpView::drawRatingsPage(int pass) const
{
    const int H = height;
    // The skills box exists only when buildContent ran for the ratings page.
    if (skillsBox) skillsBox->draw(pass, skillsBoxX, H - skillsBoxTop);
    // rowTop(n) is the top of row n, measured from the bottom. For example with H = 768 and
    // ratingsTop = 500, row 1's top is 768 - 500 - 20 = 248; a goalkeeper's is 288.
    auto rowTop = [&](int n) { return H - ratingsTop - panelRowHeight * n; };
    // Labels draw only in the text pass, so calling this in every pass draws them once.
    auto label = [&](const panelLayout& p, int n, const char* text) {
        if (pass == drawPass::text) drawText(text, p.x + panelIndent, rowTop(n) - rowBaseline, textFont);
    };
    const panelLayout& ratings = panels[ratingsPanel];
    label(ratings, 0, "Average Rating");
    label(ratings, 1, "Potential");
    label(ratings, 2, "Development");
    drawRatingPips(pass, ratingsBarX, rowTop(0) - barDrop, player->getAverageRating(), 1, barWidth, false);
    drawRatingPips(pass, ratingsBarX, rowTop(1) - barDrop, player->getPotential() * 1000, 1, barWidth, false);
    // Development shows only for a player of the own club with added ratings; otherwise the text
    // pass writes "Unknown" where the bar would be.
    if (ownClubPlayer && player->getAddedRatings())
        drawAddedRatings(pass, player->getAddedRatings(), ratingsBarX, rowTop(2) - barDrop, barWidth);
    else if (pass == drawPass::text)
        drawText("Unknown", ratingsBarX, rowTop(2) - rowBaseline, textFont);
    // The condition and other-ratings panels are drawn only for own-club players, as in
    // drawContent's panel filter.
    if (!ownClubPlayer) return;

    const panelLayout& condition = panels[conditionPanel];
    const char* conditionLabels[3] = {"Fitness", "Morale", "Adapted"};
    const int32_t conditionValues[3] = {player->getFitness(), player->getMorale(), player->getAdaptation()};
    for (int n = 0; n < 3; ++n) {
        label(condition, n, conditionLabels[n]);
        // Fitness, morale and adaptation are each drawn against a maximum of 100.
        drawValueBar(pass, conditionBarX, barWidth, rowTop(n) - barDrop, 40, 125, 40, 120, 40, 40, conditionValues[n],
                     100, false, false, true);
    }
    const panelLayout& other = panels[otherRatingsPanel];
    label(other, 0, "Temperament");
    label(other, 1, "Determination");
    // Temperament and skill 14 are drawn against a maximum of 50, the two bars with their colours
    // swapped.
    drawValueBar(pass, otherBarX, barWidth, rowTop(0) - barDrop, 150, 38, 24, 35, 35, 35, player->getTemperament(), 50,
                 false, false, false);
    drawValueBar(pass, otherBarX, barWidth, rowTop(1) - barDrop, 38, 150, 24, 35, 35, 35, player->getSkill(14), 50,
                 false, false, false);
}

// ---- The general info page -----------------------------------------------------------------

void gfkSpView::drawInfoPage(int pass) const
{
    const int H = height;
    const bool freeAgent = player->getClubId() == spiller::noClub;
    if (pass == drawPass::sprites && kit)
        kit->draw(1.0f, kitX, H - panels[teamPanel].y - kitDrop);
    if (pass == drawPass::gradients && selectionPie) selectionPie->draw(pieX, H - pieY, pieRadius, pieThickness);
    if (pass == drawPass::lines)
        drawColumnLines(formLineCount, float(formLinesX), float(H - panels[formPanel].y), float(panels[formPanel].height),
                        float(formStep), false);
    drawClubStatistics(pass);
    drawTransferStatus(pass);

    // Contract: the wage in euro a week.
    if (pass == drawPass::text) drawText("Weekly Wage:", contractLabelX, H - wageY, textFont);
    if (freeAgent) {
        if (pass == drawPass::text) drawText("-", contractValueX, H - wageY, textFont);
    } else {
        // drawMoney takes the pass itself, so it is called outside the text-pass checks.
        drawMoney(pass, player->getWage(), contractValueX, H - wageY, textFont, true, false, false);
    }
    if (pass != drawPass::text) return;
    drawText("Expires:", contractLabelX, H - expiresY, textFont);
    const int32_t weeks = player->getContractWeeks();
    // Fewer than two weeks left, or no club, reads as out of contract instead of a week count.
    if (freeAgent || weeks < 2)
        drawText("Out of contract", contractValueX, H - expiresY, textFont);
    else
        drawNumberWithText(getWeeksUnit(weeks), weeks, contractValueX, H - expiresY, textFont, false, true, false);

    for (int k = 0; k < 2; ++k) drawText(selectionLabels[k].text, selectionLabels[k].x, H - selectionLabels[k].y, textFont);
    drawText(getInjuryText().c_str(), selectionValueX, H - selectionLabels[0].y, textFont);
    drawText(getBanText().c_str(), selectionValueX, H - selectionLabels[1].y, textFont);

    // Form: the last five match ratings, the oldest first and the latest (the first byte) last; a
    // slot without a match (255) stays empty.
    for (int n = 4, k = 0; n >= 0; --n, ++k) {
        const int32_t rating = player->getFormRating(n);
        if (rating > 0 && rating != 255) drawNumberRight(rating, formRight + formStep * k, H - formY, textFont, false);
    }

    const bool keeper = player->isGoalkeeper();
    // A goalkeeper's first two runs are read as clean sheets and conceding; the same getters
    // supply the values for either label.
    const char* sequenceLabels[3] = {keeper ? "Clean Sheets:" : "Goalscoring:", keeper ? "Conceding:" : "Without Scoring:",
                                     "Consecutive Starts:"};
    const int32_t sequences[3] = {player->getScoringRun(), player->getBlankRun(), player->getConsecutiveStarts(true)};
    for (int k = 0; k < 3; ++k) {
        drawText(sequenceLabels[k], sequenceLabelX, H - sequenceY[k], textFont);
        drawNumberRight(sequences[k], sequenceValueRight, H - sequenceY[k], textFont, false);
    }

    // The No Club text sits in the team panel where the kit would be drawn.
    if (freeAgent) drawText("No Club", noClubX, H - noClubY, valueFont);
    // The percentage is the value capped at 100 in buildContent, so it matches the pie.
    const std::string percent = std::to_string(selectionPercent) + "%";
    drawTextCentered(percent.c_str(), percentWidth, H - percentY, valueFont, percentLeft);
}

void gfkSpView::drawClubStatistics(int pass) const
{
    const int H = height;
    // The ten lines each span the whole club-stats panel height.
    if (pass == drawPass::lines)
        for (int x : clubStatsLineX)
            drawColumnLines(1, float(x), float(H - panels[clubStatsPanel].y), float(panels[clubStatsPanel].height), 0,
                            false);
    if (pass != drawPass::text) return;
    drawTextCentered("Apps", appsHeadingWidth, H - clubStatsHeadingY, textFont, appsHeadingLeft);
    for (const labelPlace& l : clubStatsHeadings) drawText(l.text, l.x, H - l.y, textFont);
    for (const statsRow& r : clubStatsRows) {
        const int y = H - r.y;
        drawText(r.label, clubStatsLabelX, y, textFont);
        const int32_t apps = player->getAppearances(r.kind);
        // Each pair is right-aligned at 224, with -1 where the season panel gives a column width.
        drawCountPair(clubAppsRight, y, apps, player->getSubAppearances(r.kind), textFont, true, -1);
        const int32_t counts[5] = {player->getGoals(r.kind), player->getAssists(r.kind), player->getManOfTheMatch(r.kind),
                                   player->getBookings(r.kind), player->getSendingsOff(r.kind)};
        for (int k = 0; k < 5; ++k) drawNumberRight(counts[k], clubCountRight[k], y, textFont, false);
        // The percentages come from the same helper, so each row's three values add to 100 when
        // the player has appearances.
        const resultPercents results = resultPercentsOf(*player, r.kind);
        const int32_t percents[3] = {results.win, results.draw, results.loss};
        for (int k = 0; k < 3; ++k) drawNumberRight(percents[k], clubPercentRight[k], y, textFont, false);
        // The average is drawn right-aligned at 674, from thousandths like the season panel's.
        drawDecimal(player->getAverageMatchThousandths(r.kind), clubAverageRight, y, textFont, false, true, 0);
    }
}

void gfkSpView::drawTransferStatus(int pass) const
{
    const int H = height;
    const bool freeAgent = player->getClubId() == spiller::noClub;
    const int x = transferValueX;
    if (pass == drawPass::text) {
        // A free agent's labels read as a release, not a signing; the values are the same history
        // fields.
        const char* labels[6] = {"Transfer Status:", "Valuation:", freeAgent ? "Released From:" : "Signed From:",
                                 freeAgent ? "Season Released:" : "Season Signed:", "Fee Paid:", "Estimated value:"};
        for (int k = 0; k < 6; ++k) drawText(labels[k], transferLabelX, H - transferY[k], textFont);
        drawText(freeAgent ? "Free Agent" : getTransferStatusName(player->getTransferStatus()), x, H - transferY[0],
                 textFont);
        drawText(signedFromText.c_str(), x, H - transferY[2], textFont);
        drawText(seasonSignedText.c_str(), x, H - transferY[3], textFont);
    }
    // A negative valuation reads "Unspecified" and zero "Free"; only positive values go through
    // drawMoney.
    const int32_t valuation = player->getValuation();
    if (valuation < 0)
        drawTextInPass(pass, "Unspecified", x, H - transferY[1], textFont);
    else if (valuation == 0)
        drawTextInPass(pass, "Free", x, H - transferY[1], textFont);
    else
        drawMoney(pass, valuation, x, H - transferY[1], textFont, true, false, true);
    // 0 means a free move, loanFee a loan and noTransferFee no known fee; any other value is drawn
    // as money.
    switch (feePaid) {
    case 0: drawTextInPass(pass, "Free", x, H - transferY[4], textFont); break;
    case stats::loanFee: drawTextInPass(pass, "Loan", x, H - transferY[4], textFont); break;
    case stats::noTransferFee: drawTextInPass(pass, "-", x, H - transferY[4], textFont); break;
    default: drawMoney(pass, feePaid, x, H - transferY[4], textFont, true, false, true); break;
    }
    // On the info page the estimated value is set in buildContent; elsewhere it stays 0.
    drawMoney(pass, estimatedValue, x, H - transferY[5], textFont, true, false, true);
}

// ---- Presses -------------------------------------------------------------------------------

int gfkSpView::pressedContent(int id, int value)
{
    // The id is checked as well, since the link is added only when the club was found; all other
    // presses go to the base page.
    if (id == fromClubLink && fromClubId != -1) return store->showClub(fromClubId);
    return gfkSpiller::pressedContent(id, value);
}
