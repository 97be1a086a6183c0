// Sections: layout tables; gathering; drawing.
#include "screens/squad/gfkCompareTeams.h"

#include "gfx/button.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/recordReader.h"
#include "model/spiller.h"
#include "model/tactics.h"
#include "model/turnSheet.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

// ---- Layout tables -------------------------------------------------------------------------

constexpr int leftX = 50, leftWidth = 382, rightX = 472, rightWidth = 382;
// Every title band is 20 pixels high and its caption starts 10 pixels in. The same indent is
// passed to drawPanel for the panel's own caption.
constexpr int bandHeight = 20, captionIndent = 10;

// The panels under their bands: caption, x, band top, panel top, height, row lines.
struct panelLayout {
    const char* caption;
    int x, bandTop, top, height, lines;
};
// All y values here are measured down from the window's top; drawPanels turns them into GL
// coordinates as H - y. Each entry's band sits directly above its panel: 115 + 20 = 135, with the
// panel top 30 lower at 165. drawPanels draws every panel with leftWidth, which equals rightWidth
// (382).
const panelLayout panels[] = {
    {"AREA RATINGS", leftX, 115, 165, 520, 26},
    {"TACTICS", rightX, 115, 165, 200, 10},
    {"DEFENCE VS ATTACK", rightX, 385, 435, 80, 4},
    {"ATTACK VS DEFENCE", rightX, 535, 585, 80, 4},
};

// The darker strips: x, width, top, bottom.
struct strip {
    int x, width, top, bottom;
};
// These strips are drawn only in the fill pass, as quads at H - top. The height passed is top -
// bottom, so it is negative: -30 for the first strip and -19 for a row strip.
const strip strips[] = {
    {leftX, leftWidth, 135, 165},  {leftX, leftWidth, 165, 184},  {leftX, leftWidth, 205, 224},
    {leftX, leftWidth, 285, 304},  {leftX, leftWidth, 385, 404},  {leftX, leftWidth, 585, 604},
    {rightX, rightWidth, 135, 165}, {rightX, rightWidth, 405, 435}, {rightX, rightWidth, 435, 454},
    {rightX, rightWidth, 555, 585}, {rightX, rightWidth, 585, 604},
};

// The club boxes (bottom edges below the window top) and their captions, own then opponent.
constexpr int boxWidth = 132, boxHeight = 28;
struct boxPlace {
    int ownX, opponentX, bottom;
    const char* ownCaption;
    const char* opponentCaption;
};
// Only the first place is used by rebuildSelection to give the two boxes their rectangle.
// drawPanels moves the same two teamBox objects through all four places on every pass, so each
// club box is drawn four times with different captions.
constexpr boxPlace boxPlaces[] = {
    {167, 300, 164, "Current starting lineup", "Last starting lineup"},
    {589, 722, 164, "Current tactics", "Last match tactics"},
    {589, 722, 434, "Defence", "Attack"},
    {589, 722, 584, "Attack", "Defence"},
};
// These are the name's and the caption's offsets inside a box, both measured with the box's x and
// bottom edge.
constexpr int boxNameDx = 10, boxNameDy = 5, boxCaptionDy = 17;
// A club's name in its box ends as far short of the box's right edge as it starts from its left.
constexpr int boxNameRoom = boxWidth - 2 * boxNameDx;

// Section heads: name, y; the column titles from x + 138, + 205, + 271, + 338.
struct sectionHead {
    const char* name;  // null: titles alone
    int x, y;
};
// The two null-name entries draw only the AVG/MAX column titles, over the right-hand panels at y
// 450 and 600.
const sectionHead sectionHeads[] = {
    {"GOALKEEPER", leftX, 180}, {"OUTFIELD PLAYERS", leftX, 220}, {"DEFENCE", leftX, 300},
    {"MIDFIELD", leftX, 400},   {"ATTACK", leftX, 600},           {nullptr, rightX, 450},
    {nullptr, rightX, 600},
};
// There are four columns: own average, own maximum, opponent average and opponent maximum. Font 3
// titles go out in the text pass. Font 8 titles go out in the titles pass, in the panel title
// colour.
const int titleOffsets[4] = {138, 205, 271, 338};
const char* const titleTexts[4] = {"AVG", "MAX", "AVG", "MAX"};
const int titleFonts[4] = {3, 8, 3, 8};
constexpr int labelIndent = 5;

// The aggregates: section label and the y of its row.
struct aggregateRow {
    const char* label;
    int y;
};
// The row index is the aggregate index used by addPlayer. Row 0 is the goalkeeper and rows 1-3
// cover all outfield players. Rows 4-7 are defence, 8-16 midfield and 17-20 attack. Rows 21-26 are
// the "versus" rows in the right column, whose y values fall under its two small panels.
const aggregateRow aggregateRows[gfkCompareTeams::aggregateCount] = {
    {"Average Rating", 200},   {"Average Rating", 240}, {"P/M Rating", 260},     {"Stamina", 280},
    {"Defensive Rating", 320}, {"Man Marking", 340},    {"Positioning", 360},    {"Tackling", 380},
    {"Defensive Rating", 420}, {"Offensive Rating", 440}, {"Aerial Ability", 460}, {"Creativity", 480},
    {"Crossing", 500},         {"Off The Ball", 520},   {"Passing", 540},        {"Tackling", 560},
    {"Work Rate", 580},        {"Offensive Rating", 620}, {"Heading", 640},      {"Shooting", 660},
    {"Technique", 680},        {"Aerial Ability", 470}, {"Pace", 490},           {"Strength", 510},
    {"Aerial Ability", 620},   {"Pace", 640},           {"Strength", 660},
};
// Rows with an index below 21 use the left column (labels at leftX, boxes from 167). The rest use
// the right column (rightX, boxes from 589).
constexpr int firstRightRow = 21;
// The rating boxes: four 65 x 18 from b, the values right-aligned in them, 2 pixels above the label.
constexpr int leftBoxes = 167, rightBoxes = 589;
const int boxOffsets[4] = {0, 66, 133, 199};
// This is where each value's right end sits, measured from the row's box base b. buildTexts
// subtracts the measured text width. For example, a 30-pixel own average on the left lands at x =
// 167 + 48 - 30 = 185.
const int valueEnds[4] = {48, 110, 181, 243};
const int valueFonts[4] = {3, 8, 3, 8};
// A box's top lies 4 pixels below the label's y, and its value is drawn 2 pixels above that y.
constexpr int ratingBoxWidth = 65, ratingBoxHeight = 18, ratingBoxDrop = 4, valueRise = 2;
struct rgb {
    int r, g, b;
};
// These arrays are indexed by the shade enum (yellow, green, red) and give the bottom and top
// colours of the box gradient. The red pair is the same as the "missing data" box drawn in
// drawPanels.
const rgb shadeBottom[3] = {{200, 158, 0}, {8, 103, 21}, {153, 4, 7}};
const rgb shadeTop[3] = {{230, 222, 0}, {95, 180, 68}, {210, 24, 0}};

// The tactics table: labels at 477, own values at 599, the opponent's at 732.
constexpr int tacticsLabelX = 477, tacticsOwnX = 599, tacticsOpponentX = 732;
// The order must match the rows drawn by drawTactics' lambda: formation, two numbers, three style
// names, then four yes/no flags.
const char* const tacticsLabels[] = {"Formation",     "Mentality",       "Aggression",     "Passing Style",
                                     "Playing Style", "Attacking Style", "Counter Attack", "Offside Trap",
                                     "Use Playmaker", "Use Target Man"};
// Tactics row k is drawn at y = 180 + 20k, so the last row (k = 9) is at 360.
constexpr int tacticsTop = 180, tacticsStep = 20;

// Without the opponent's data: a red box with the reason, and warning icons.
constexpr int missingTop = 670, missingBottom = 688, missingTextX = 492, missingTextY = 683;
// The first four icons stand on the opponent's boxes in their four places. The fifth sits at the
// left of the red "missing data" box.
constexpr int warningPlaces[5][2] = {{409, 143}, {831, 143}, {831, 413}, {831, 563}, {474, 671}};
// The first four icons stand on the opponent's boxes, this far in from their left edge: the
// opponent's name then stops this gap short of the icon.
constexpr int warningIconDx = 109, warningIconGap = 4;
// This checks 409 - 300 = 109 and 831 - 722 = 109 for the first two places.
static_assert(warningPlaces[0][0] - boxPlaces[0].opponentX == warningIconDx &&
                  warningPlaces[1][0] - boxPlaces[1].opponentX == warningIconDx,
              "the warning icons stand on the opponent's boxes");
// The result is 109 - 4 - 10 = 95 pixels for the opponent's name while icons are shown, against
// 132 - 20 = 112 without them.
constexpr int boxNameRoomBesideIcon = warningIconDx - warningIconGap - boxNameDx;

constexpr int starters = 11;

}  // namespace

// ---- Gathering -----------------------------------------------------------------------------

gfkCompareTeams::gfkCompareTeams() : gfkSelection(pageCode::compareTeams) {}

gfkCompareTeams::~gfkCompareTeams() = default;

void gfkCompareTeams::compareShades(int32_t ownValue, int32_t opponentValue, int& ownShade, int& opponentShade)
{
    // The difference is computed in 64 bits, so values near the int32 limits cannot overflow.
    const int64_t difference = int64_t(ownValue) - opponentValue;
    // Values are in thousandths, so 1000 means 1.00. Own 4500 against 5400 differs by -900 and
    // both boxes are yellow. Own 4500 against 5500 differs by -1000, so own is red and the
    // opponent green. Equal values always fall in the yellow band.
    if (difference > -1000 && difference < 1000) {
        ownShade = opponentShade = yellow;
    } else if (ownValue > opponentValue) {
        ownShade = green;
        opponentShade = red;
    } else {
        ownShade = red;
        opponentShade = green;
    }
}

int gfkCompareTeams::getShade(int index, bool maximum, int side) const
{
    // An out-of-range index gives yellow instead of reading outside shades.
    if (index < 0 || index >= aggregateCount) return yellow;
    // Columns 0-1 are the own average and maximum, and 2-3 the opponent's, matching the order of
    // the values in buildTexts.
    return shades[index][(side == opponent ? 2 : 0) + (maximum ? 1 : 0)];
}

void gfkCompareTeams::clearAggregates()
{
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < aggregateCount; ++i) sums[s][i] = maxima[s][i] = counts[s][i] = 0;
}

void gfkCompareTeams::addValue(int index, int32_t value, int side)
{
    // The sum is divided by the count only at the end of rebuildSelection. The maximum starts at
    // 0, so a value of 0 or below never raises it.
    sums[side][index] += value;
    if (value > maxima[side][index]) maxima[side][index] = value;
    ++counts[side][index];
}

// A player counts by the position code of his slot: 1 the goalkeeper, 2-9 defence, 10-19
// midfield, 20-29 attack; any other code adds only to the outfield rows. Skills are scaled to
// thousandths like the ratings.
void gfkCompareTeams::addPlayer(const spiller& p, int32_t code, int side)
{
    auto skill = [&](int s) { return p.getSkill(s) * 1000; };
    // A goalkeeper adds to row 0 alone and skips every outfield row.
    if (isGoalkeeperPosition(code)) {
        addValue(0, p.getAverageRating(), side);
        return;
    }
    // Every outfield player, whatever his area, adds to rows 1-3.
    addValue(1, p.getAverageRating(), side);
    addValue(2, p.getPhysicalMentalRating(), side);
    addValue(3, skill(7), side);
    // The "versus" rows set the own defenders against the opponent's attackers (21-23) and the own
    // attackers against the opponent's defenders (24-26).
    const int versus = (isDefencePosition(code) == (side == own)) ? 21 : 24;
    if (isDefencePosition(code)) {
        addValue(4, p.getDefensiveRating(), side);
        addValue(5, skill(1), side);
        addValue(6, skill(16), side);
        addValue(7, skill(2), side);
    } else if (isMidfieldPosition(code)) {
        addValue(8, p.getDefensiveRating(), side);
        addValue(9, p.getOffensiveRating(), side);
        const int skills[] = {8, 0, 13, 11, 3, 2, 10};
        for (int k = 0; k < 7; ++k) addValue(10 + k, skill(skills[k]), side);
        // Midfielders return here, so they never reach the versus rows.
        return;
    } else if (isAttackPosition(code)) {
        addValue(17, p.getOffensiveRating(), side);
        addValue(18, skill(9), side);
        addValue(19, skill(4), side);
        addValue(20, skill(12), side);
    } else {
        // This is a code outside all three areas; it has already counted in rows 1-3.
        return;
    }
    // Only defenders and attackers reach this point, adding three skills to rows versus to versus
    // + 2.
    addValue(versus, skill(8), side);
    addValue(versus + 1, skill(5), side);
    addValue(versus + 2, skill(6), side);
}

void gfkCompareTeams::rebuildSelection()
{
    // The base rebuild runs first, so selectedRow and the store reflect the new selection before
    // anything is gathered.
    gfkSelection::rebuildSelection();
    clearAggregates();
    ownFormation.clear();
    opponentFormation.clear();
    opponentTactics.reset();
    // The state starts as loaded on each build; the opponent's path may lower it to noData or
    // downloadRequired.
    state = loaded;
    // Without a store the page returns before the boxes, the aggregates' division and the texts
    // are built.
    if (!store) return;

    // Both boxes are created anew on each build and placed at the first box place.
    ownBox.reset(new teamBox);
    ownBox->setRect(boxPlaces[0].ownX, boxPlaces[0].bottom, boxWidth, boxHeight);
    ownBox->setTeam(store->ownClub);
    opponentBox.reset(new teamBox);
    opponentBox->setRect(boxPlaces[0].opponentX, boxPlaces[0].bottom, boxWidth, boxHeight);
    opponentBox->setTeam(getOpponentTeam());
    ownBoxName = store->ownClub ? fitToWidth(store->ownClub->getName(), 3, boxNameRoom) : std::string();

    if (const teamTactics* t = store->getSelectedTactics()) ownFormation = formationName(t->getFormation());
    // A negative row means no selection, so the starters loop below does nothing.
    const int32_t sheet = selectedRow();
    for (int s = 0; s < starters && sheet >= 0; ++s) {
        // Slots with an id of 0 or less, or ids not found among the own players, are skipped
        // without counting.
        const int32_t id = store->lineupIds[sheet][s];
        const spiller* p = id > 0 ? store->findOwnPlayer(id) : nullptr;
        if (p) addPlayer(*p, store->lineupPositions[sheet][s], own);
    }
    // When a download is required the opponent is not read at all, and his aggregates stay at
    // zero.
    if (store->gameInfo && store->gameInfo->isDownloadRequired())
        state = downloadRequired;
    else
        gatherOpponent();
    // Sums become averages only here, after both sides are gathered. Rows with no players stay 0.
    // Integer division truncates: three values summing to 10001 give 3333.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < aggregateCount; ++i)
            if (counts[side][i] > 0) sums[side][i] /= counts[side][i];
    buildTexts();
}

// The opponent's starters of his last match sheet, read from the players file in one pass. A
// sheet that does not load, or a players file that cannot be read, leaves the opponent without
// data.
void gfkCompareTeams::gatherOpponent()
{
    const int32_t sheet = selectedRow();
    turnSheet last;
    const matchTurnSheet* m = nullptr;
    // The sheet for row n is numbered n + 1. With no game info, or a load that fails, m stays
    // null.
    if (sheet >= 0 && store->gameInfo && last.loadNumbered(sheet + 1, store->gameInfo->getFolder()))
        m = last.getMatchSheet(0);
    recordReader in;
    if (!m || !in.open(store->getPlayerFilePath())) {
        state = noData;
        return;
    }
    struct starter {
        int32_t id, position;
        bool found;
    } wanted[starters];
    int count = 0;
    // At most 11 lineups are taken, in list order. Only those in slots 1-11 with a positive player
    // id are kept; bench entries and empty slots are dropped.
    for (const lineup* l = m->getLineups(); l && count < starters; l = l->nextEntry())
        if (l->getSlot() >= 1 && l->getSlot() <= starters && l->getPlayerId() > 0)
            wanted[count++] = {l->getPlayerId(), l->getPosition(), false};
    int found = 0;
    spiller p;
    // One pass over the players file stops as soon as every wanted player has been found, or at
    // the file's end.
    while (found < count && !in.atEnd()) {
        // A record that fails to read ends the scan. If the reader itself has failed, the test
        // below discards the opponent's partial sums.
        if (!p.read(in) || in.failed()) break;
        for (int k = 0; k < count; ++k)
            if (!wanted[k].found && wanted[k].id == p.getId()) {
                wanted[k].found = true;
                ++found;
                addPlayer(p, wanted[k].position, opponent);
            }
    }
    if (in.failed()) {
        // The opponent's partial sums from players read before the failure are cleared, so the
        // page shows no half-built comparison.
        for (int i = 0; i < aggregateCount; ++i) sums[opponent][i] = maxima[opponent][i] = counts[opponent][i] = 0;
        state = noData;
        return;
    }
    // Tactics are copied only after a successful scan, so the opponent's tactics column appears
    // only in the loaded state.
    opponentTactics.reset(new teamTactics);
    opponentTactics->copyFrom(m->getTactics());
    opponentFormation = formationName(opponentTactics->getFormation());
}

// The values as drawn and their colours, once per build.
void gfkCompareTeams::buildTexts()
{
    // While the warning icons are shown (any state but loaded), the opponent's name is cut to 95
    // pixels so it stops short of the icon.
    opponentBoxName = fitToWidth(opponentName, 3, state == loaded ? boxNameRoom : boxNameRoomBesideIcon);
    for (int i = 0; i < aggregateCount; ++i) {
        const int b = i < firstRightRow ? leftBoxes : rightBoxes;
        const int32_t values[4] = {sums[own][i], maxima[own][i], sums[opponent][i], maxima[opponent][i]};
        // Averages are compared with averages and maxima with maxima. Each call fills one own
        // column and one opponent column.
        compareShades(values[0], values[2], shades[i][0], shades[i][2]);
        compareShades(values[1], values[3], shades[i][1], shades[i][3]);
        for (int k = 0; k < 4; ++k) {
            valueTexts[i][k] = formatThousandths(values[k], false);
            const rgb& lo = shadeBottom[shades[i][k]];
            const rgb& hi = shadeTop[shades[i][k]];
            // The averages are the text pass's white, the maxima the kit colour, each where it
            // reads on the whole gradient.
            valueColours[i][k] = gradientTextColour(valueFonts[k] == 8 ? shownKitColour : whiteColour,
                                                    {lo.r, lo.g, lo.b}, {hi.r, hi.g, hi.b});
            // Right alignment: x = b + value end - text width, measured in the value's own font.
            valueX[i][k] = b + valueEnds[k] - int(measureText(valueTexts[i][k].c_str(), valueFonts[k]));
        }
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void gfkCompareTeams::drawSelectionPage(int pass)
{
    // Each pass runs all four parts, and each part picks out the passes it draws in.
    drawPanels(pass);
    drawSectionHeads(pass);
    drawRatingRows(pass);
    drawTactics(pass);
}

void gfkCompareTeams::drawPanels(int pass) const
{
    const int H = height;
    for (const panelLayout& p : panels) {
        // The band's bottom edge is passed in GL terms: for the first panel, H - 115 - 20 = H -
        // 135.
        drawTitleBand(pass, p.x, leftWidth, H - p.bandTop - bandHeight, p.caption, bandHeight, captionIndent);
        drawPanel(pass, p.x, leftWidth, H - p.top, p.height, p.lines, nullptr, 20, captionIndent, false, -1, true);
    }
    if (pass == drawPass::fill)
        for (const strip& s : strips) drawQuad(float(s.x), float(H - s.top), float(s.width), float(s.top - s.bottom), false);
    // Moving the boxes and then drawing them must happen within the same iteration, because the
    // four places share the two objects.
    for (const boxPlace& place : boxPlaces) {
        ownBox->setPosition(place.ownX, place.bottom);
        opponentBox->setPosition(place.opponentX, place.bottom);
        ownBox->draw(pass, H);
        opponentBox->draw(pass, H);
        // The own name and captions appear only when the store has an own club. The opponent's
        // name and captions are always drawn, even when empty.
        const lag* own = store ? store->ownClub.get() : nullptr;
        if (own) {
            ownBox->drawText(pass, ownBoxName.c_str(), boxNameDx, boxNameDy, 3);
            ownBox->drawText(pass, place.ownCaption, boxNameDx, boxCaptionDy, 8);
        }
        opponentBox->drawText(pass, opponentBoxName.c_str(), boxNameDx, boxNameDy, 3);
        opponentBox->drawText(pass, place.opponentCaption, boxNameDx, boxCaptionDy, 8);
    }
    // With the opponent's data loaded, no red box and no icons are drawn.
    if (state == loaded) return;
    drawGradientBox(pass, rightX, rightWidth, H - missingBottom, missingBottom - missingTop, 153, 4, 7, 210, 24, 0,
                    nullptr, true, false);
    if (pass == drawPass::text)
        drawText(state == noData ? "No opponent data available" : "Please update to see opponent data", missingTextX,
                 H - missingTextY, 3);
    if (pass == drawPass::topSprites)
        for (const auto& w : warningPlaces) drawSprite(1, 18, float(w[0]), float(H - w[1]), 16);
}

void gfkCompareTeams::drawSectionHeads(int pass) const
{
    if (pass != drawPass::text && pass != drawPass::titles) return;
    const int H = height;
    for (const sectionHead& s : sectionHeads) {
        // Section names go out only in the text pass. Entries with a null name contribute only
        // their column titles.
        if (pass == drawPass::text && s.name) drawText(s.name, s.x + labelIndent, H - s.y, 3);
        if (pass == drawPass::titles) setDrawColour(panelTitleColour);
        // Font-8 titles are drawn only in the titles pass and font-3 titles only in the text pass,
        // so each title is drawn exactly once.
        for (int k = 0; k < 4; ++k)
            if ((titleFonts[k] == 8) == (pass == drawPass::titles))
                drawText(titleTexts[k], s.x + titleOffsets[k], H - s.y, titleFonts[k]);
    }
    if (pass == drawPass::titles) applyColour();
    if (pass != drawPass::text) return;
    for (int i = 0; i < aggregateCount; ++i)
        drawText(aggregateRows[i].label, (i < firstRightRow ? leftX : rightX) + labelIndent, H - aggregateRows[i].y, 3);
}

void gfkCompareTeams::drawRatingRows(int pass) const
{
    if (pass != drawPass::gradients && pass != drawPass::text && pass != drawPass::titles) return;
    const int H = height;
    for (int i = 0; i < aggregateCount; ++i) {
        const int b = i < firstRightRow ? leftBoxes : rightBoxes;
        const int y = aggregateRows[i].y;
        for (int k = 0; k < 4; ++k) {
            // In the gradients pass, each of the four boxes is filled in its shade's colours.
            if (pass == drawPass::gradients) {
                const rgb& lo = shadeBottom[shades[i][k]];
                const rgb& hi = shadeTop[shades[i][k]];
                drawGradientBox(pass, b + boxOffsets[k], ratingBoxWidth, H - (y + ratingBoxDrop), ratingBoxHeight, lo.r,
                                lo.g, lo.b, hi.r, hi.g, hi.b, nullptr, false, false);
            } else if ((valueFonts[k] == 8) == (pass == drawPass::titles)) {
                setDrawColour(valueColours[i][k]);
                drawText(valueTexts[i][k].c_str(), valueX[i][k], H - (y - valueRise), valueFonts[k]);
            }
        }
    }
    if (pass != drawPass::gradients) applyColour();
}

void gfkCompareTeams::drawTactics(int pass) const
{
    if (pass != drawPass::text) return;
    const int H = height;
    // The ten labels are drawn even when neither side has tactics.
    for (int k = 0; k < 10; ++k) drawText(tacticsLabels[k], tacticsLabelX, H - (tacticsTop + tacticsStep * k), 3);
    auto values = [&](const teamTactics* t, const std::string& formation, int x) {
        // Null tactics leave that side's column empty.
        if (!t) return;
        drawText(formation.c_str(), x, H - tacticsTop, 3);
        drawNumber(t->getMentality(), x, H - (tacticsTop + tacticsStep), 3, false);
        drawNumber(t->getAggression(), x, H - (tacticsTop + 2 * tacticsStep), 3, false);
        drawText(getPassingStyleName(t->getPassingStyle()), x, H - (tacticsTop + 3 * tacticsStep), 3);
        drawText(getPlayingStyleName(t->getPlayingStyle()), x, H - (tacticsTop + 4 * tacticsStep), 3);
        drawText(getAttackingStyleName(t->getAttackingStyle()), x, H - (tacticsTop + 5 * tacticsStep), 3);
        // These four flags fill rows 6-9 as "Yes" or "No".
        const bool flags[4] = {t->getCounterAttack(), t->getOffsideTrap(), t->getUsePlaymaker(), t->getUseTargetMan()};
        for (int f = 0; f < 4; ++f) drawText(flags[f] ? "Yes" : "No", x, H - (tacticsTop + (6 + f) * tacticsStep), 3);
    };
    values(store ? store->getSelectedTactics() : nullptr, ownFormation, tacticsOwnX);
    // The opponent's column appears only when his data loaded.
    if (state == loaded) values(opponentTactics.get(), opponentFormation, tacticsOpponentX);
}
