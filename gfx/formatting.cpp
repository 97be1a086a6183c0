// Sections: number texts; placing texts; plain numbers and texts; football values; league table;
// relative times; line breaking; news links.
#include "gfx/formatting.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "gfx/panels.h"
#include "gfx/textures.h"
#include "model/gameText.h"
#include "model/listSorting.h"
#include "model/spiller.h"
#include "model/youthPlayer.h"

// ---- Number texts --------------------------------------------------------------------------

std::string formatNumber(int64_t value, bool grouped)
{
    // The magnitude as unsigned, so that the most negative value has digits too.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    // Grouping works on the bare digits, and the sign goes on afterwards: -1234567 becomes the
    // magnitude 1234567, its digits are grouped, and only then is "-" put in front.
    std::string digits = std::to_string(magnitude);
    if (grouped) digits = groupDigits(digits);
    return value < 0 ? "-" + digits : digits;
}

// The value is in thousandths and is shown with two decimals. The third decimal rounds half up.
// For example, 12345 gives whole 12 and hundredths 34 + 1 (since 5 > 4), so the text is "12.35".
// 1995 gives hundredths 99 + 1 = 100, which carries into the whole part to make "2.00". The sign
// is taken off first, so -1500 reads "-1.50".
std::string formatThousandths(int64_t value, bool grouped)
{
    // Negative values show their magnitude's text behind a minus sign.
    const bool negative = value < 0;
    const uint64_t v = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    uint64_t whole = v / 1000;
    // The thousandths digit (v % 10) rounds the hundredths up when it is 5 or more.
    uint64_t hundredths = (v / 10) % 100 + (v % 10 > 4 ? 1 : 0);
    // Rounding can reach 100 hundredths, which must carry into the whole part, or the text would
    // show ".100".
    if (hundredths == 100) {
        whole += 1;
        hundredths = 0;
    }
    std::string digits = std::to_string(whole);
    if (grouped) digits = groupDigits(digits);
    std::string text = negative ? "-" + digits : digits;
    text += '.';
    // The hundredths always take two places: 5 becomes "05".
    if (hundredths < 10) text += '0';
    text += std::to_string(hundredths);
    return text;
}

namespace {

// printf's "%02d": at least two characters, zero-filled after any sign.
std::string twoDigits(int64_t value)
{
    std::string text = std::to_string(value);
    // A negative single digit such as "-5" already has two characters and stays as it is, just as
    // with printf.
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

}  // namespace

// d is in seconds and is split with truncating division into whole days, hours and minutes. For d
// = 93784 that gives 1 day, with 7384 left; 2 hours, with 184 left; and 3 minutes. The countdown
// form is then "1d 02h 03m". The elapsed form names only the largest nonzero unit. Anything under
// two minutes, including zero or a negative span, reads "1 minute ago".
std::string formatRelativeTime(int64_t start, int64_t end, bool showEnded, bool elapsedForm)
{
    const int64_t d = end - start;
    const int64_t days = d / 86400;
    int64_t r = d - days * 86400;
    const int64_t hours = r / 3600;
    r -= hours * 3600;
    const int64_t minutes = r / 60;
    using std::to_string;
    if (elapsedForm) {
        if (days >= 2) return to_string(days) + " days ago";
        if (days == 1) return to_string(days) + " day ago";
        if (hours >= 2) return to_string(hours) + " hours ago";
        if (hours == 1) return to_string(hours) + " hour ago";
        if (minutes > 1) return to_string(minutes) + " minutes ago";
        return "1 minute ago";
    }
    // With showEnded, a start later than the end counts as finished, whatever the size of the gap.
    if (showEnded && d < 0) return "Ended";
    // At this point d is not negative, so this holds for a span under 900 seconds.
    if (showEnded && days < 1 && hours < 1 && minutes < 15) return "Ending soon";
    if (days > 0) return to_string(days) + "d " + twoDigits(hours) + "h " + twoDigits(minutes) + "m";
    // Under an hour only the minutes are shown, so 125 seconds reads "2m".
    if (hours < 1) return to_string(minutes) + "m";
    return to_string(hours) + "h " + twoDigits(minutes) + "m";
}

// A goalkeeper flag wins over all the others. Otherwise the roles are joined with '/', followed by
// the sides. In the short form the sides are letters in the order R, L, C, as in "D/M RL". In the
// long form they are words in brackets, as in "Defender/Midfielder (Right/Left)", where the space
// before the bracket comes from the step that closes the roles.
std::string formatPositionText(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool right,
                               bool centre, bool left, bool longForm)
{
    if (goalkeeper) return longForm ? "Goalkeeper" : "GK";
    std::string text;
    auto addRole = [&text](bool set, const char* role) {
        if (!set) return;
        if (!text.empty()) text += '/';
        text += role;
    };
    addRole(defender, longForm ? "Defender" : "D");
    addRole(midfielder, longForm ? "Midfielder" : "M");
    addRole(attacker, longForm ? "Attacker" : "A");
    // With no role set, the result is empty even when sides are set, and drawPositionText then
    // draws nothing.
    if (text.empty()) return text;
    // A player without a side shows his roles alone rather than an empty "()".
    if (!right && !left && !centre) return text;
    text += ' ';
    if (!longForm) {
        if (right) text += 'R';
        if (left) text += 'L';
        if (centre) text += 'C';
        return text;
    }
    std::string sides;
    auto addSide = [&sides](bool set, const char* side) {
        if (!set) return;
        if (!sides.empty()) sides += '/';
        sides += side;
    };
    addSide(right, "Right");
    addSide(left, "Left");
    addSide(centre, "Center");
    return text + "(" + sides + ")";
}

// Any scored penalty wins over extra time. For example, (1, 1, true, 4, 3) gives "1-1  (4-3 on
// pens)". A penalty count of 0-0 counts as none, so only "(a.e.t)" can follow. Two spaces separate
// the score from its note.
std::string formatScore(int goalsA, int goalsB, bool extraTime, int pensA, int pensB)
{
    std::string text = std::to_string(goalsA) + "-" + std::to_string(goalsB);
    if (pensA + pensB > 0)
        text += "  (" + std::to_string(pensA) + "-" + std::to_string(pensB) + " on pens)";
    else if (extraTime)
        text += "  (a.e.t)";
    return text;
}

// ---- Placing texts -------------------------------------------------------------------------

namespace {

float widthOf(const std::string& text, int font) { return measureText(text.c_str(), font); }

void drawAt(const std::string& text, int x, int y, int font) { drawText(text.c_str(), x, y, font); }

void drawRightAt(const std::string& text, int x, int y, int font)
{
    // Here x is where the text ends. Its start is x minus the measured width, with the fraction
    // cut off by the int conversion.
    drawText(text.c_str(), int(float(x) - widthOf(text, font)), y, font);
}

// The room's width is halved in integers before the text's width is. With width 101, left 10 and a
// text 30 wide, the result is 10 + 50 - 15 = 45.
int centredX(float textWidth, int width, int left) { return int(float(left) + float(width / 2) - textWidth / 2.0f); }

void drawCentredAt(const std::string& text, int width, int y, int font, int left)
{
    drawText(text.c_str(), centredX(widthOf(text, font), width, left), y, font);
}

// Right-aligned first, then centred, then from x.
void placeRightCentredOrLeft(const std::string& text, int x, int y, int font, bool rightAligned, int centreWidth)
{
    // Right alignment wins, then centring (when centreWidth is nonzero). Otherwise the text starts
    // at x.
    if (rightAligned)
        drawRightAt(text, x, y, font);
    else if (centreWidth != 0)
        drawCentredAt(text, centreWidth, y, font, x);
    else
        drawAt(text, x, y, font);
}

}  // namespace

// ---- Plain numbers and texts ---------------------------------------------------------------

void drawNumber(int64_t value, int x, int y, int font, bool grouped)
{
    drawAt(formatNumber(value, grouped), x, y, font);
}

void drawNumberRight(int64_t value, int x, int y, int font, bool grouped)
{
    drawRightAt(formatNumber(value, grouped), x, y, font);
}

void drawTextRight(const char* text, int x, int y, int font)
{
    // measureText gives -1 for a null text, so a null is refused here rather than placed one pixel
    // right of x.
    if (!text) return;
    drawText(text, int(float(x) - measureText(text, font)), y, font);
}

void drawTextCentered(const char* text, int width, int y, int font, int left)
{
    if (!text) return;
    drawText(text, centerTextX(text, font, width, left), y, font);
}

void drawNumberCentered(int64_t value, int width, int y, int font, int left)
{
    // Centred numbers are never grouped.
    drawCentredAt(formatNumber(value, false), width, y, font, left);
}

void drawTextInPass(int pass, const char* text, int x, int y, int font)
{
    // Every pass but the text pass ignores the call, so a page can issue it in every pass.
    if (pass == drawPass::text) drawText(text, x, y, font);
}

void drawTextClipped(const char* text, int x, int y, int font, int n)
{
    if (!text || n <= 0) return;
    const size_t length = std::strlen(text);
    // When n covers the whole text, it is drawn as it stands without a copy. Otherwise only its
    // first n bytes are drawn.
    if (size_t(n) >= length) {
        drawText(text, x, y, font);
        return;
    }
    drawAt(std::string(text, size_t(n)), x, y, font);
}

void drawYesNo(bool flag, int x, int y, int font) { drawText(flag ? "Yes" : "No", x, y, font); }

void drawClock(int a, int b, int x, int y, int font)
{
    // The second number is zero-filled to two places: (5, 7) draws "5:07".
    drawAt(std::to_string(a) + ":" + twoDigits(b), x, y, font);
}

void drawSignedNumber(int64_t value, int x, int y, int font, bool rightAligned, int centreWidth)
{
    // Only positive values get a '+'. Zero stays "0", and negatives already carry formatNumber's
    // '-'. For example, 3 draws "+3".
    const std::string text = (value > 0 ? "+" : "") + formatNumber(value, false);
    placeRightCentredOrLeft(text, x, y, font, rightAligned, centreWidth);
}

void drawDecimal(int64_t value, int x, int y, int font, bool grouped, bool rightAligned, int centreWidth)
{
    const std::string text = formatThousandths(value, grouped);
    // Here centring wins over right alignment, which is the reverse of placeRightCentredOrLeft's
    // order.
    if (centreWidth != 0)
        drawCentredAt(text, centreWidth, y, font, x);
    else if (rightAligned)
        drawRightAt(text, x, y, font);
    else
        drawAt(text, x, y, font);
}

void drawJoinedText(const char* text1, const char* text2, int x, int y, int font, bool spaced, const char* text3,
                    const char* text4, bool rightAligned, int centreWidth)
{
    // Only the first two texts must be non-null. text3 and text4 go on to joinTexts as given.
    if (!text1 || !text2) return;
    placeRightCentredOrLeft(joinTexts(text1, text2, spaced, text3, text4), x, y, font, rightAligned, centreWidth);
}

void drawNumberWithText(const char* text, int64_t value, int x, int y, int font, bool spaced, bool numberFirst,
                        bool grouped, const char* text3, int centreWidth)
{
    if (!text) return;
    const std::string number = formatNumber(value, grouped);
    // The number goes before or after the text. The join is never right-aligned here;
    // drawNumberTextRight does that.
    if (numberFirst)
        drawJoinedText(number.c_str(), text, x, y, font, spaced, text3, nullptr, false, centreWidth);
    else
        drawJoinedText(text, number.c_str(), x, y, font, spaced, text3, nullptr, false, centreWidth);
}

void drawNumberTextRight(const char* text, int64_t value, const char* text3, int x, int y, int font, bool numberFirst)
{
    if (!text) return;
    const std::string number = formatNumber(value, false);
    // The number is never grouped and the join is never spaced. It is always right-aligned, ending
    // at x.
    if (numberFirst)
        drawJoinedText(number.c_str(), text, x, y, font, false, text3, nullptr, true, 0);
    else
        drawJoinedText(text, number.c_str(), x, y, font, false, text3, nullptr, true, 0);
}

void drawCountPair(int x, int y, int a, int b, int font, bool spaced, int centreWidth)
{
    // For example, (12, 3) spaced draws "12 (3)" and unspaced draws "12(3)".
    const std::string text = std::to_string(a) + (spaced ? " (" : "(") + std::to_string(b) + ")";
    // A centreWidth of -1 right-aligns at x. Any other value centres in that width from x. A value
    // of 0 centres the text on x itself, since centredX then gives x minus half the text's width.
    if (centreWidth == -1)
        drawRightAt(text, x, y, font);
    else
        drawCentredAt(text, centreWidth, y, font, x);
}

int centerTextX(const char* text, int font, int width, int left, const char* text2, const char* text3,
                const char* text4)
{
    float total = 0.0f;
    // Pieces are measured one at a time and their widths summed, which equals the width of the
    // joined text because a width is a sum of advances. Null pieces add nothing.
    for (const char* t : {text, text2, text3, text4})
        if (t) total += measureText(t, font);
    return centredX(total, width, left);
}

int centerNumberX(int64_t value, int font, int width, int left, const char* suffix)
{
    const std::string number = formatNumber(value, false);
    return centerTextX(number.c_str(), font, width, left, suffix);
}

// Both halves are truncated in integers: an item 30 wide in a span of 101 from 10 starts at 50 +
// 10 - 15 = 45.
int centerInSpan(int itemWidth, int spanWidth, int spanStart) { return spanWidth / 2 + spanStart - itemWidth / 2; }

int rightAlignedJoinX(const char* text1, const char* text2, int x, int font, bool spaced, const char* text3,
                      const char* text4)
{
    // The joined text is measured whole, so that it ends at x.
    return int(float(x) - widthOf(joinTexts(text1, text2, spaced, text3, text4), font));
}

std::string upperCaseCopy(const char* text)
{
    // A null text gives an empty copy.
    std::string copy = text ? text : "";
    // Each byte is passed to toupper as an unsigned char, since a negative char value would be
    // outside toupper's range.
    for (char& c : copy) c = char(std::toupper(static_cast<unsigned char>(c)));
    return copy;
}

// ---- Football values -----------------------------------------------------------------------

void drawMoney(int pass, int64_t amount, int x, int y, int font, bool grouped, bool rightAligned, bool thousandsSuffix)
{
    // The sprite pass draws the icon and the text pass draws the amount, so a caller calls this in
    // both passes with the same arguments. Other passes draw nothing.
    if (pass != drawPass::sprites && pass != drawPass::text) return;
    std::string text = formatNumber(amount, grouped);
    // With thousandsSuffix the amount is shown in thousands, and trailing zeros are added (" 000"
    // when grouped). A zero amount stays "0".
    if (thousandsSuffix && amount != 0) text += grouped ? " 000" : "000";
    int textX = x + 12, spriteX = x;
    // Left-aligned, the icon sits at x and the text starts 12 px to its right. Right-aligned, the
    // text ends at x and the icon sits 12 px before the text's start, so both layouts keep the
    // same gap.
    if (rightAligned) {
        textX = int(float(x) - widthOf(text, font));
        spriteX = textX - 12;
    }
    if (pass == drawPass::sprites) {
        if (font == 1)
            drawSprite(1, 21, float(spriteX - 5), float(y + 14), 16);
        else
            drawSprite(1, 6, float(spriteX), float(y + 11), 16);
    } else {
        drawAt(text, textX, y, font);
    }
}

void drawTransferFee(int pass, int64_t fee, int x, int y, int font, bool markerA, bool markerB)
{
    // These two fee values are never drawn as money. A loan reads "Loan" and -99 draws no text.
    // The money is always right-aligned in font 3 with the thousands suffix, whatever font is
    // passed; only the words use that font.
    constexpr int64_t loanFee = -103, noFee = -99;
    // With markerA set, a fee of 0 is drawn as money ("0") rather than as "Free".
    if ((fee != 0 || markerA) && fee != loanFee && fee != noFee) drawMoney(pass, fee, x, y, 3, true, true, true);
    if (pass == drawPass::sprites && (markerA || markerB)) {
        // markerA wins over markerB. Each marker is a pair of neighbouring sprites drawn 16 px
        // apart.
        const int first = markerA ? 53 : 56;  // exchange, else auction
        drawSprite(14, first, float(x + 2), float(y + 11), 16);
        drawSprite(14, first + 1, float(x + 18), float(y + 11), 16);
    }
    if (pass == drawPass::text) {
        if (fee == 0 && !markerA) drawTextRight("Free", x, y, font);
        if (fee == loanFee) drawTextRight("Loan", x, y, font);
    }
}

void drawScore(int goalsA, int goalsB, bool extraTime, int pensA, int pensB, int x, int y, int font, bool rightAligned)
{
    const std::string text = formatScore(goalsA, goalsB, extraTime, pensA, pensB);
    if (rightAligned)
        drawRightAt(text, x, y, font);
    else
        drawAt(text, x, y, font);
}

// A player wins over a youth player. With both null, nothing is drawn.
void drawPositionText(int x, int y, const spiller* player, int font, bool longForm, const youthPlayer* youth)
{
    std::string text;
    if (player)
        text = formatPositionText(player->isGoalkeeper(), player->isDefender(), player->isMidfielder(),
                                  player->isAttacker(), player->isRightSided(), player->isCentral(),
                                  player->isLeftSided(), longForm);
    else if (youth)
        text = formatPositionText(youth->isGoalkeeper(), youth->isDefender(), youth->isMidfielder(),
                                  youth->isAttacker(), youth->isRightSided(), youth->isCentral(),
                                  youth->isLeftSided(), longForm);
    if (!text.empty()) drawAt(text, x, y, font);
}

void drawResultCell(int pass, int x, int y, int goalsFor, int goalsAgainst, bool decidedByPenalties, bool secondLeg,
                    int aggregateFor, int aggregateAgainst)
{
    // The score is laid out around a dash at x+39: our goals end at x+35 and theirs start at x+45.
    if (pass == drawPass::text) {
        drawNumberRight(goalsFor, x + 35, y, 3, true);
        drawText("-", x + 39, y, 3);
        drawNumber(goalsAgainst, x + 45, y, 3, true);
    }
    // The disc is called in every pass, since drawPlayerDisc takes the pass itself. The disc shows
    // "D" for a level score, a penalty decision or a second leg, even when the goals differ.
    // Otherwise it shows "W" or "L".
    if (goalsFor == goalsAgainst || decidedByPenalties || secondLeg)
        drawPlayerDisc(pass, float(x), float(y + 12), 240, 132, 0, 255, 255, 255, "D", false);
    else if (goalsFor > goalsAgainst)
        drawPlayerDisc(pass, float(x), float(y + 12), 10, 150, 10, 255, 255, 255, "W", false);
    else
        drawPlayerDisc(pass, float(x), float(y + 12), 225, 20, 20, 255, 255, 255, "L", false);
    // A second leg shows its aggregate in the text pass and its icon in the sprite pass. The
    // penalty icon appears only when the match is not a second leg.
    if (secondLeg) {
        if (pass == drawPass::sprites) drawSprite(14, 52, float(x + 57), float(y + 12), 16);
        if (pass == drawPass::text)
            drawAt(std::to_string(aggregateFor) + "-" + std::to_string(aggregateAgainst), x + 74, y, 3);
    } else if (decidedByPenalties && pass == drawPass::sprites) {
        drawSprite(14, 51, float(x + 57), float(y + 12), 16);
    }
}

// ---- League table --------------------------------------------------------------------------

namespace {

const char* const plainColumns[5] = {"W", "D", "L", "F", "A"};
const char* const homeAwayColumns[10] = {"HW", "HD", "HL", "HF", "HA", "AW", "AD", "AL", "AF", "AA"};
// The home/away layout has five more 40 px columns than the plain one, so its GD and PTS columns
// move 5 × 40 = 200 px to the right.
constexpr int homeAwayShift = 200;

}  // namespace

// Every stats column is right-aligned on the same right edges as drawTableRow's numbers. offset
// moves the stats but not POS and TEAM, so a row lines up with the header when it is drawn at the
// header's x plus offset.
void drawTableHeader(int x, int y, bool showPositionAndTeam, bool homeAway, int offset)
{
    if (showPositionAndTeam) {
        drawText("POS", x - 3, y, 3);
        drawText("TEAM", x + 30, y, 3);
    }
    x += offset;
    drawTextRight("P", x + 230, y, 3);
    int shift = 0;
    if (homeAway) {
        for (int i = 0; i < 10; ++i) drawTextRight(homeAwayColumns[i], x + 270 + 40 * i, y, 3);
        shift = homeAwayShift;
    } else {
        for (int i = 0; i < 5; ++i) drawTextRight(plainColumns[i], x + 270 + 40 * i, y, 3);
    }
    drawTextRight("GD", x + shift + 475, y, 3);
    drawTextRight("PTS", x + shift + 520, y, 3);
}

void drawTableRow(int x, int y, bool homeAway, const tableRowNumbers& row)
{
    drawNumberRight(row.played, x + 230, y, 3, true);
    int shift = 0;
    if (homeAway) {
        const int values[10] = {row.homeWon, row.homeDrawn, row.homeLost, row.homeFor, row.homeAgainst,
                                row.awayWon, row.awayDrawn, row.awayLost, row.awayFor, row.awayAgainst};
        for (int i = 0; i < 10; ++i) drawNumberRight(values[i], x + 270 + 40 * i, y, 3, true);
        shift = homeAwayShift;
    } else {
        // The plain layout derives losses as played - won - drawn, while the home/away layout
        // shows its stored loss counts.
        const int values[5] = {row.won, row.drawn, row.played - row.won - row.drawn, row.goalsFor, row.goalsAgainst};
        for (int i = 0; i < 5; ++i) drawNumberRight(values[i], x + 270 + 40 * i, y, 3, true);
    }
    // Goal difference gets a '+' when positive.
    drawSignedNumber(row.goalsFor - row.goalsAgainst, x + shift + 475, y, 3, true, 0);
    // Points are 3 per win and 1 per draw: 10 wins and 4 draws give 34.
    drawNumberRight(3 * row.won + row.drawn, x + shift + 520, y, 3, true);
}

tableRowNumbers tableRowOf(const lsLag& row)
{
    tableRowNumbers n;
    n.homeWon = row.home.won;
    n.homeDrawn = row.home.drawn;
    n.homeLost = row.home.lost;
    n.homeFor = row.home.goalsFor;
    n.homeAgainst = row.home.goalsAgainst;
    n.awayWon = row.away.won;
    n.awayDrawn = row.away.drawn;
    n.awayLost = row.away.lost;
    n.awayFor = row.away.goalsFor;
    n.awayAgainst = row.away.goalsAgainst;
    n.played = row.played;
    n.won = row.won;
    n.drawn = row.drawn;
    n.goalsFor = row.goalsFor;
    n.goalsAgainst = row.goalsAgainst;
    return n;
}

void drawTableRow(int x, int y, bool homeAway, const lsLag& row)
{
    drawTableRow(x, y, homeAway, tableRowOf(row));
}

void drawTableZoneMarker(int pass, bool zoneA, bool zoneB, bool zoneC, bool zoneD, int x, int y, int position)
{
    // The first zone flag that is set picks the colour, and with none set the disc is white. The
    // disc shows the position number in black.
    int r = 255, g = 255, b = 255;
    if (zoneA)
        r = 0, g = 95, b = 5;
    else if (zoneB)
        r = 20, g = 120, b = 20;
    else if (zoneC)
        r = 225, g = 225, b = 21;
    else if (zoneD)
        r = 172, g = 30, b = 30;
    drawNumberedDisc(pass, float(x), float(y), r, g, b, 0, 0, 0, position, false);
}

// ---- Relative times ------------------------------------------------------------------------

void drawRelativeTime(int64_t start, int64_t end, int x, int y, int font, bool rightAligned, bool showEnded,
                      bool elapsedForm, const char* prefix)
{
    const std::string time = formatRelativeTime(start, end, showEnded, elapsedForm);
    // A prefix is joined to the time without a space, and right alignment then applies to the
    // whole join.
    if (prefix)
        drawJoinedText(prefix, time.c_str(), x, y, font, false, nullptr, nullptr, rightAligned, 0);
    else if (rightAligned)
        drawRightAt(time, x, y, font);
    else
        drawAt(time, x, y, font);
}

// ---- Line breaking -------------------------------------------------------------------------

namespace {

// The marker "-NL-" breaks a line where it stands. The next line drops 10 px more than lineStep.
constexpr char forcedBreak[] = "-NL-";
constexpr int forcedBreakLength = 4;
constexpr int forcedBreakExtraStep = 10;

bool forcedBreakAt(const char* text, size_t length, size_t i)
{
    // The length test keeps the comparison inside the text near its end.
    return i + forcedBreakLength <= length && std::memcmp(text + i, forcedBreak, forcedBreakLength) == 0;
}

struct lineBreak {
    size_t end;   // one past the line's last character
    size_t next;  // where the next line starts
    bool forced;
};

// The line that starts at start. Widths are the advances of the characters before a candidate
// break (a space, a "-NL-" or the text's last character), summed as the walk goes.
lineBreak nextLine(const char* text, size_t length, size_t start, int width, int font)
{
    // A candidate break is checked against the width collected before it, starting at start. Once
    // that width reaches the room, the walk stops and the previous candidate stands. For example,
    // with advances of 10 and a width of 45, "ab cd ef" passes the space at 2 (20 < 45) but stops
    // at the space at 5 (50), so the line is "ab ", ending at 3. When even the first candidate has
    // reached the width, nothing is found and the rest of the text becomes one line.
    float collected = 0.0f;
    size_t breakAt = length;
    bool found = false, forced = false;
    for (size_t i = start; i < length; ++i) {
        const bool isForced = forcedBreakAt(text, length, i);
        if (text[i] == ' ' || isForced || i + 1 == length) {
            if (!(collected < float(width))) break;
            breakAt = i;
            found = true;
            forced = isForced;
            // A forced break ends the line at once, and the marker's own glyphs are never
            // measured.
            if (isForced) break;
        }
        collected += glyphAdvance(static_cast<unsigned char>(text[i]), font);
    }
    if (!found) return {length, length, false};
    // The line ends before the marker, and the next line starts after its four characters.
    if (forced) return {breakAt, breakAt + forcedBreakLength, true};
    // A line broken at a space keeps that space as its last character. At the text's last
    // character, end becomes the length.
    return {breakAt + 1, breakAt + 1, false};
}

}  // namespace

// A negative start counts as 0. A start at or past the end gives an empty line and returns the
// text's size. Otherwise the result is where the next line starts, ready to be passed back as
// start.
int wrapLine(const std::string& text, int start, int width, int font, std::string& line)
{
    const size_t from = size_t(std::max(start, 0));
    if (from >= text.size()) {
        line.clear();
        return int(text.size());
    }
    const lineBreak b = nextLine(text.c_str(), text.size(), from, width, font);
    line.assign(text, from, b.end - from);
    return int(b.next);
}

int drawWrappedText(const char* text, int x, int y, int font, int width, int lineStep)
{
    if (!text) return 0;
    const size_t length = std::strlen(text);
    std::string line;
    size_t start = 0;
    int drop = 0;
    while (start < length) {
        const lineBreak b = nextLine(text, length, start, width, font);
        line.assign(text + start, b.end - start);
        drawText(line.c_str(), x, y - drop, font);
        // Each line drops lineStep below the previous one, plus 10 px after a forced break.
        drop += lineStep + (b.forced ? forcedBreakExtraStep : 0);
        start = b.next;
    }
    // The walk always ends at the text's length, which is what is returned; a null text returns 0.
    return int(start);
}

// ---- News links ----------------------------------------------------------------------------

namespace {

// begin and end are byte positions in the text without markup, end one past the link's last
// character.
struct linkSpan {
    std::string key;
    size_t begin, end;  // the shown text in the text without markup
};

// Splits a text with link markup into its shown form and its links. An unclosed key or shown
// text runs to the end of the text.
std::string parseLinks(const char* text, std::vector<linkSpan>* links)
{
    // The markup is "(=(key)shown)". For example, "See (=(p12)Smith) now" gives the shown text
    // "See Smith now" and one link with key "p12" over [4, 9). The key is cut to linkKeyLength
    // characters. The shown text ends at the first ')', so it cannot contain one.
    std::string shown;
    if (!text) return shown;
    const char* p = text;
    while (*p) {
        if (std::strncmp(p, "(=(", 3) != 0) {
            shown += *p++;
            continue;
        }
        p += 3;
        const char* keyEnd = std::strchr(p, ')');
        if (!keyEnd) keyEnd = p + std::strlen(p);
        linkSpan link;
        link.key.assign(p, size_t(std::min<ptrdiff_t>(keyEnd - p, linkKeyLength)));
        // The closing ')' is stepped over only when it is there; at the terminator, p stays put so
        // the loop ends.
        p = *keyEnd ? keyEnd + 1 : keyEnd;
        const char* shownEnd = std::strchr(p, ')');
        if (!shownEnd) shownEnd = p + std::strlen(p);
        link.begin = shown.size();
        shown.append(p, size_t(shownEnd - p));
        link.end = shown.size();
        p = *shownEnd ? shownEnd + 1 : shownEnd;
        if (links) links->push_back(std::move(link));
    }
    return shown;
}

float advanceSum(const std::string& text, size_t from, size_t to, int font)
{
    float w = 0.0f;
    for (size_t i = from; i < to; ++i) w += glyphAdvance(static_cast<unsigned char>(text[i]), font);
    return w;
}

// A box reaches 7 px below the baseline and is 20 px tall. A link that ends within 3 px of its
// line's right edge gets no box.
constexpr int linkBoxDrop = 7;
constexpr int linkBoxHeight = 20;
constexpr int linkEndMargin = 3;

}  // namespace

std::string stripLinkMarkup(const char* text) { return parseLinks(text, nullptr); }

// The shown text is wrapped with the same nextLine and drops as drawWrappedText. The boxes
// therefore fall on the drawn lines when that text is drawn with the same x, y, font, width and
// lineStep. A link that spans lines gets one box for each line it touches.
std::vector<linkBox> layOutLinks(const char* text, int x, int y, int font, int width, int lineStep)
{
    std::vector<linkBox> boxes;
    std::vector<linkSpan> links;
    const std::string shown = parseLinks(text, &links);
    if (links.empty()) return boxes;
    size_t start = 0;
    int drop = 0;
    while (start < shown.size()) {
        const lineBreak b = nextLine(shown.c_str(), shown.size(), start, width, font);
        const int lineY = y - drop;
        for (const linkSpan& link : links) {
            // The link is clipped to this line. An empty overlap means the link lies on another
            // line.
            const size_t from = std::max(link.begin, start), to = std::min(link.end, b.end);
            if (from >= to) continue;
            const int offset = int(advanceSum(shown, start, from, font));
            const int shownWidth = int(advanceSum(shown, from, to, font));
            linkBox box;
            box.key = link.key;
            // The box starts 2 px before the link's first glyph.
            box.x = x + offset - 2;
            box.y = lineY - linkBoxDrop;
            box.height = linkBoxHeight;
            // The width depends on where the link ends. A link that runs into the next line gets a
            // box to the room's right edge. A link that ends on this line gets its own width plus
            // 2. One ending close to the edge is skipped.
            if (link.end > b.end)
                box.width = width - offset + 2;  // runs on into the next line
            else if (offset + shownWidth >= width - linkEndMargin)
                continue;
            else
                box.width = shownWidth + 2;
            boxes.push_back(std::move(box));
        }
        drop += lineStep + (b.forced ? forcedBreakExtraStep : 0);
        start = b.next;
    }
    return boxes;
}

std::string drawLinkedText(int mouseX, int mouseY, const char* text, int x, int y, int font, int width, int lineStep,
                           bool hitMode)
{
    // The layout is built again on each call. In hit mode the key of the first box under the mouse
    // is returned. Otherwise each box goes to drawHoverHighlight with the mouse position, and the
    // result is empty.
    for (const linkBox& box : layOutLinks(text, x, y, font, width, lineStep)) {
        if (hitMode) {
            if (isPointInRect(mouseX, mouseY, box.x, box.y, box.width, box.height)) return box.key;
        } else {
            drawHoverHighlight(mouseX, mouseY, box.x, box.y, box.width, box.height);
        }
    }
    return std::string();
}
