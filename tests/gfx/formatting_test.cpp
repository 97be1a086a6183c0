// Values as the screens show them: what text each formatting operation draws and where, the
// money and fee sprites, relative times, position texts, league-table rows, and long texts
// wrapped into lines with their news links.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "harness/drawnText.h"
#include "harness/harness.h"
#include "model/listSorting.h"
#include "model/spiller.h"
#include "model/youthPlayer.h"
#include "textCases.h"
#include "widgetPage.h"

namespace {

using namespace drawnCases;

TEST(formatting, valuesDrawTheirTextsInPlace)
{
    harness::openWindow();
    // Each case names itself, gives a drawing call that takes the current pass (inTextPass wraps a
    // call meant for the text pass), and lists the texts it must show. A full entry gives text, x,
    // alignment, font, drop below y and, for centredIn, the width centred in. Money and fees go in
    // thousands when the last money flag is set: 2500 shows "2 500 000" beside a 12-pixel coin. A
    // fee of 1200 shows the same, -103 shows Loan, 0 shows Free, and -99 shows nothing.
    const textCase cases[] = {
        // Grouping, including the sign of negative amounts.
        {"grouped", inTextPass([] { drawNumber(1234567, X, Y, 3, true); }), {{"1 234 567"}}},
        {"zero grouped", inTextPass([] { drawNumber(0, X, Y, 3, true); }), {{"0"}}},
        {"ungrouped", inTextPass([] { drawNumber(1234567, X, Y, 2, false); }), {{"1234567", X, leftAt, 2}}},
        {"negative grouped", inTextPass([] { drawNumber(-123456, X, Y, 3, true); }), {{"-123 456"}}},
        {"negative three digits", inTextPass([] { drawNumber(-123, X, Y, 3, true); }), {{"-123"}}},
        {"negative seven digits", inTextPass([] { drawNumber(-1234567, X, Y, 3, true); }), {{"-1 234 567"}}},
        {"right-aligned number", inTextPass([] { drawNumberRight(98765, X, Y, 1, true); }),
         {{"98 765", X, rightAt, 1}}},
        {"centred number", inTextPass([] { drawNumberCentered(42, 60, Y, 3, X); }), {{"42", X, centredIn, 3, 0, 60}}},
        {"centred text", inTextPass([] { drawTextCentered("Squad", 101, Y, 5, X); }),
         {{"Squad", X, centredIn, 5, 0, 101}}},
        {"right-aligned text", inTextPass([] { drawTextRight("Total", X, Y, 3); }), {{"Total", X, rightAt}}},
        {"null texts draw nothing",
         inTextPass([] {
             // Every null text must leave the frame without text, whether it stands alone or is
             // one part of a joined text.
             drawTextRight(nullptr, X, Y, 3);
             drawTextCentered(nullptr, 50, Y, 3, X);
             drawJoinedText("a", nullptr, X, Y, 3, true);
             drawJoinedText(nullptr, "b", X, Y, 3, true);
             drawTextClipped(nullptr, X, Y, 3, 4);
             // A clip length of 0 draws nothing even for a real text, while 3 keeps "Rov" and 60
             // keeps the whole "Rovers".
             drawTextClipped("Rovers", X, Y, 3, 0);
         }),
         {}},
        {"text in the text pass only", [](int pass) { drawTextInPass(pass, "Fixtures", X, Y, 3); }, {{"Fixtures"}}},
        {"clipped", inTextPass([] { drawTextClipped("Rovers", X, Y, 3, 3); }), {{"Rov"}}},
        {"clipped beyond the end", inTextPass([] { drawTextClipped("Rovers", X, Y, 3, 60); }), {{"Rovers"}}},
        {"yes and no",
         inTextPass([] {
             // Booleans become the words Yes and No, each drawn at its own x.
             drawYesNo(true, X, Y, 3);
             drawYesNo(false, X + 50, Y, 3);
         }),
         {{"Yes"}, {"No", X + 50}}},
        {"clock", inTextPass([] { drawClock(3, 5, X, Y, 3); }), {{"3:05"}}},
        // The text is as long as the values make it: no fixed room.
        {"long clock", inTextPass([] { drawClock(-1234567890, 7, X, Y, 3); }), {{"-1234567890:07"}}},
        {"signed positive", inTextPass([] { drawSignedNumber(5, X, Y, 3, false, 0); }), {{"+5"}}},
        {"signed zero and negative",
         inTextPass([] {
             // Zero gets no sign, unlike +5, and the fifth argument set to true right-aligns it.
             // The 40 after false centres "-3" in a 40-pixel width.
             drawSignedNumber(0, X, Y, 3, true, 0);
             drawSignedNumber(-3, X, Y, 3, false, 40);
         }),
         {{"0", X, rightAt}, {"-3", X, centredIn, 3, 0, 40}}},
        // Thousandths with two decimals, half up.
        {"decimals",
         inTextPass([] {
             // The values are thousandths rounded half up to two decimals. 7255 gives 7.26, 7995
             // carries to 8.00, 5 gives 0.01 and 4 gives 0.00. With grouping on, 1234567 gives "1
             // 234.57".
             drawDecimal(7250, X, Y, 3, false, false, 0);
             drawDecimal(7255, X + 50, Y, 3, false, true, 0);
             drawDecimal(7995, X + 100, Y, 3, false, true, 30);
             drawDecimal(12050, X + 150, Y, 3, false, false, 0);
             drawDecimal(1234567, X + 200, Y, 3, true, false, 0);
             drawDecimal(4, X + 300, Y, 3, false, false, 0);
             drawDecimal(5, X + 350, Y, 3, false, false, 0);
         }),
         {{"7.25"},
          {"7.26", X + 50, rightAt},
          {"8.00", X + 100, centredIn, 3, 0, 30},
          {"12.05", X + 150},
          {"1 234.57", X + 200},
          {"0.00", X + 300},
          {"0.01", X + 350}}},
        {"joined and spaced",
         inTextPass([] { drawJoinedText("Week", "12", X, Y, 3, true, "of", "46"); }), {{"Week 12 of 46"}}},
        {"joined right-aligned",
         inTextPass([] { drawJoinedText("Season", "3", X, Y, 3, false, nullptr, nullptr, true, 0); }),
         {{"Season3", X, rightAt}}},
        {"number after text, grouped",
         inTextPass([] { drawNumberWithText("Capacity", 45000, X, Y, 3, true, false, true, "seats"); }),
         {{"Capacity 45 000 seats"}}},
        {"number first, centred",
         inTextPass([] { drawNumberWithText("goals", 12, X, Y, 3, true, true, false, nullptr, 80); }),
         {{"12 goals", X, centredIn, 3, 0, 80}}},
        {"number and text, right",
         inTextPass([] { drawNumberTextRight("%", 98, nullptr, X, Y, 3, true); }), {{"98%", X, rightAt}}},
        {"count pairs",
         inTextPass([] {
             // The flag puts a space before the bracket. With -1 the pair is right-aligned at x;
             // with 60 it is centred in 60 pixels.
             drawCountPair(X, Y, 12, 3, 3, false, -1);
             drawCountPair(X + 50, Y, 12, 3, 3, true, 60);
         }),
         {{"12(3)", X, rightAt}, {"12 (3)", X + 50, centredIn, 3, 0, 60}}},

        // Money: the currency sprite in pass sprites, the text in pass text.
        {"money with thousands", [](int pass) { drawMoney(pass, 2500, X, Y, 3, true, false, true); },
         {{"2 500 000", X + 12}}},
        {"money of 0 has no suffix", [](int pass) { drawMoney(pass, 0, X, Y, 3, true, false, true); },
         {{"0", X + 12}}},
        {"money ungrouped", [](int pass) { drawMoney(pass, 2500, X, Y, 3, false, false, true); },
         {{"2500000", X + 12}}},
        {"negative money", [](int pass) { drawMoney(pass, -1500, X, Y, 3, true, true, true); },
         {{"-1 500 000", X, rightAt}}},
        {"money without suffix", [](int pass) { drawMoney(pass, 2500, X, Y, 1, true, true, false); },
         {{"2 500", X, rightAt, 1}}},

        // Fees: amounts in font 3 whatever the font; Loan, Free or nothing.
        {"fee", [](int pass) { drawTransferFee(pass, 1200, X, Y, 2, false, false); }, {{"1 200 000", X, rightAt}}},
        {"loan", [](int pass) { drawTransferFee(pass, -103, X, Y, 2, false, true); }, {{"Loan", X, rightAt, 2}}},
        {"free", [](int pass) { drawTransferFee(pass, 0, X, Y, 2, false, false); }, {{"Free", X, rightAt, 2}}},
        {"no fee", [](int pass) { drawTransferFee(pass, -99, X, Y, 2, false, false); }, {}},
        {"exchange of no money", [](int pass) { drawTransferFee(pass, 0, X, Y, 2, true, false); },
         {{"0", X, rightAt}}},

        // Scores.
        {"penalties", inTextPass([] { drawScore(1, 1, true, 4, 3, X, Y, 3, false); }), {{"1-1  (4-3 on pens)"}}},
        {"penalties the home side all missed", inTextPass([] { drawScore(2, 2, true, 0, 3, X, Y, 3, false); }),
         {{"2-2  (0-3 on pens)"}}},
        {"extra time", inTextPass([] { drawScore(1, 1, true, 0, 0, X, Y, 3, true); }), {{"1-1  (a.e.t)", X, rightAt}}},
        {"plain score", inTextPass([] { drawScore(3, 0, false, 0, 0, X, Y, 4, false); }), {{"3-0", X, leftAt, 4}}},

        // Relative times: countdowns and elapsed times.
        {"days hours minutes",
         inTextPass([] { drawRelativeTime(1000, 1000 + 3 * 86400 + 4 * 3600 + 5 * 60, X, Y, 3, false, true, false); }),
         {{"3d 04h 05m"}}},
        {"minutes only", inTextPass([] { drawRelativeTime(0, 50 * 60, X, Y, 3, true, false, false); }),
         {{"50m", X, rightAt}}},
        {"whole hours", inTextPass([] { drawRelativeTime(0, 2 * 3600, X, Y, 3, false, true, false); }), {{"2h 00m"}}},
        {"ending soon", inTextPass([] { drawRelativeTime(0, 14 * 60 + 59, X, Y, 3, false, true, false); }),
         {{"Ending soon"}}},
        {"fifteen minutes is not soon", inTextPass([] { drawRelativeTime(0, 15 * 60, X, Y, 3, false, true, false); }),
         {{"15m"}}},
        {"ended", inTextPass([] { drawRelativeTime(100, 99, X, Y, 3, false, true, false); }), {{"Ended"}}},
        {"with a prefix", inTextPass([] { drawRelativeTime(0, 50 * 60, X, Y, 3, true, true, false, "Ends in "); }),
         {{"Ends in 50m", X, rightAt}}},
        {"elapsed under a minute", inTextPass([] { drawRelativeTime(0, 59, X, Y, 3, false, false, true); }),
         {{"1 minute ago"}}},
        {"elapsed",
         inTextPass([] {
             drawRelativeTime(0, 2 * 86400 + 5, X, Y, 3, false, false, true);
             drawRelativeTime(0, 86400 + 7200, X, Y - 20, 3, false, false, true);
             drawRelativeTime(0, 3 * 3600 + 59, X, Y - 40, 3, false, false, true);
             drawRelativeTime(0, 3600 + 1800, X, Y - 60, 3, false, false, true);
             drawRelativeTime(0, 5 * 60, X, Y - 80, 3, false, false, true);
         }),
         {{"2 days ago"}, {"1 day ago", X, leftAt, 3, 20}, {"3 hours ago", X, leftAt, 3, 40},
          {"1 hour ago", X, leftAt, 3, 60}, {"5 minutes ago", X, leftAt, 3, 80}}},

        // League table: header columns and a row's numbers at the same places.
        {"table header",
         inTextPass([] { drawTableHeader(X, Y, true, false, 10); }),
         {{"POS", X - 3},
          {"TEAM", X + 30},
          {"P", X + 240, rightAt},
          {"W", X + 280, rightAt},
          {"D", X + 320, rightAt},
          {"L", X + 360, rightAt},
          {"F", X + 400, rightAt},
          {"A", X + 440, rightAt},
          {"GD", X + 485, rightAt},
          {"PTS", X + 530, rightAt}}},
        {"table row",
         inTextPass([] {
             tableRowNumbers row;
             // The row's other columns are derived from these numbers. Lost is 38 - 20 - 10 = 8,
             // GD is 1061 - 58 = +1003, and points are 20 * 3 + 10 = 70.
             row.played = 38, row.won = 20, row.drawn = 10, row.goalsFor = 1061, row.goalsAgainst = 58;
             // With false, only the overall columns are drawn, from X+230 in steps of 40, with GD
             // 5 further. The header with 10 as its last argument puts P at X+240, 10 to the right
             // of this row's first number.
             drawTableRow(X, Y, false, row);
         }),
         {{"38", X + 230, rightAt},
          {"20", X + 270, rightAt},
          {"10", X + 310, rightAt},
          {"8", X + 350, rightAt},
          {"1 061", X + 390, rightAt},
          {"58", X + 430, rightAt},
          {"+1003", X + 475, rightAt},
          {"70", X + 520, rightAt}}},
        {"home and away row",
         inTextPass([] {
             tableRowNumbers row;
             // With the home and away flag set, these ten numbers fill the columns between P and
             // GD, and won, drawn and lost are not drawn themselves.
             row.homeWon = 1, row.homeDrawn = 2, row.homeLost = 3, row.homeFor = 4, row.homeAgainst = 5;
             row.awayWon = 6, row.awayDrawn = 7, row.awayLost = 8, row.awayFor = 9, row.awayAgainst = 30;
             // GD and points still come from the totals: 13 - 35 = -22, and 7 * 3 + 9 = 30.
             row.played = 27, row.won = 7, row.drawn = 9, row.goalsFor = 13, row.goalsAgainst = 35;
             drawTableRow(X, Y, true, row);
         }),
         {{"27", X + 230, rightAt}, {"1", X + 270, rightAt}, {"2", X + 310, rightAt}, {"3", X + 350, rightAt},
          {"4", X + 390, rightAt}, {"5", X + 430, rightAt}, {"6", X + 470, rightAt}, {"7", X + 510, rightAt},
          {"8", X + 550, rightAt}, {"9", X + 590, rightAt}, {"30", X + 630, rightAt}, {"-22", X + 675, rightAt},
          {"30", X + 720, rightAt}}},
        {"row of a club's table row",
         inTextPass([] {
             lsLag row;
             // Built from the two sides' five numbers each, this club row must draw the same
             // columns as the hand-filled row above. Played is 1+2+3+6+7+8 = 27, GD is (4+9) -
             // (5+30) = -22, and points are 7 * 3 + 9 = 30.
             row.setSides({1, 2, 3, 4, 5}, {6, 7, 8, 9, 30}, 6, 21);
             drawTableRow(X, Y, true, row);
         }),
         {{"27", X + 230, rightAt}, {"1", X + 270, rightAt}, {"2", X + 310, rightAt}, {"3", X + 350, rightAt},
          {"4", X + 390, rightAt}, {"5", X + 430, rightAt}, {"6", X + 470, rightAt}, {"7", X + 510, rightAt},
          {"8", X + 550, rightAt}, {"9", X + 590, rightAt}, {"30", X + 630, rightAt}, {"-22", X + 675, rightAt},
          {"30", X + 720, rightAt}}},
        {"home and away header",
         inTextPass([] { drawTableHeader(X, Y, false, true, 0); }),
         {{"P", X + 230, rightAt}, {"HW", X + 270, rightAt}, {"HD", X + 310, rightAt}, {"HL", X + 350, rightAt},
          {"HF", X + 390, rightAt}, {"HA", X + 430, rightAt}, {"AW", X + 470, rightAt}, {"AD", X + 510, rightAt},
          {"AL", X + 550, rightAt}, {"AF", X + 590, rightAt}, {"AA", X + 630, rightAt}, {"GD", X + 675, rightAt},
          {"PTS", X + 720, rightAt}}},

        // A result cell: goals, the disc's letter (pass colourText), and the aggregate of a second leg.
        {"win", [](int pass) { drawResultCell(pass, X, Y, 2, 1, false, false, 0, 0); },
         {{"2", X + 35, rightAt}, {"-", X + 39}, {"1", X + 45}, {"W", X + 1, centredIn, 3, 0, 20}}},
        {"second leg", [](int pass) { drawResultCell(pass, X, Y, 0, 3, false, true, 4, 3); },
         {{"0", X + 35, rightAt}, {"-", X + 39}, {"3", X + 45}, {"4-3", X + 74}, {"D", X + 1, centredIn, 3, 0, 20}}},
        {"lost on penalties is a draw", [](int pass) { drawResultCell(pass, X, Y, 1, 2, true, false, 0, 0); },
         {{"1", X + 35, rightAt}, {"-", X + 39}, {"2", X + 45}, {"D", X + 1, centredIn, 3, 0, 20}}},
        {"loss", [](int pass) { drawResultCell(pass, X, Y, 1, 1234, false, false, 0, 0); },
         {{"1", X + 35, rightAt}, {"-", X + 39}, {"1 234", X + 45}, {"L", X + 1, centredIn, 3, 0, 20}}},
        {"zone marker", [](int pass) { drawTableZoneMarker(pass, false, false, true, true, X, Y + 12, 17); },
         {{"17", X + 1, centredIn, 3, 0, 20}}},
    };
    // Every case is checked one after another with the window opened above.
    for (const textCase& c : cases) checkCase(c);
}

// The short form joins role letters with "/" and follows them with side letters R, L, C. The long
// form uses full words and brackets the sides as Right/Left/Center.
TEST(formatting, positionTexts)
{
    // The seven flags are in formatPositionText's order: goalkeeper, defender, midfielder,
    // attacker, right, centre, left.
    struct {
        bool gk, d, m, a, right, centre, left;
        const char* shortForm;
        const char* longForm;
    } cases[] = {
        {false, true, true, false, true, true, false, "D/M RC", "Defender/Midfielder (Right/Center)"},
        {true, false, false, false, false, true, false, "GK", "Goalkeeper"},
        {true, true, false, false, true, false, false, "GK", "Goalkeeper"},
        {false, false, false, true, true, true, true, "A RLC", "Attacker (Right/Left/Center)"},
        {false, true, true, true, false, false, true, "D/M/A L", "Defender/Midfielder/Attacker (Left)"},
        {false, false, true, false, false, false, false, "M", "Midfielder"},
        {false, false, false, false, true, true, true, "", ""},
    };
    for (const auto& c : cases) {
        // The last argument chooses the form, false short and true long. A goalkeeper flag gives
        // GK or Goalkeeper whatever the other flags, and sides without any role give an empty
        // text.
        EXPECT_EQ(formatPositionText(c.gk, c.d, c.m, c.a, c.right, c.centre, c.left, false), c.shortForm);
        EXPECT_EQ(formatPositionText(c.gk, c.d, c.m, c.a, c.right, c.centre, c.left, true), c.longForm);
    }
    // Drawn from a player's flags; nothing at all for a player without a role.
    spiller player;
    // setPositionFlags orders its sides differently from formatPositionText: here the fifth flag
    // false and the last two true yield Right and Center.
    player.setPositionFlags(false, true, true, false, false, true, true);
    checkCase({"player", inTextPass([&player] { drawPositionText(X, Y, &player, 3, true); }),
               {{"Defender/Midfielder (Right/Center)"}}});
    // Sides alone give no role, so the drawn position text is absent rather than an empty string.
    player.setPositionFlags(false, false, false, false, true, true, true);
    checkCase({"no role", inTextPass([&player] { drawPositionText(X, Y, &player, 3, false); }), {}});
    youthPlayer youth;
    // A default youth player passed instead of a player has no flags, so nothing is drawn.
    checkCase({"youth without flags", inTextPass([&youth] { drawPositionText(X, Y, nullptr, 3, false, &youth); }), {}});
    // With neither a player nor a youth player there is nothing to draw.
    checkCase({"nobody", inTextPass([] { drawPositionText(X, Y, nullptr, 3, false, nullptr); }), {}});
}

TEST(formatting, currencyAndMarkerSpritesAppearOnlyWithTheirValues)
{
    harness::openWindow();
    // The coin of a left-aligned amount lies at x, 11 above the baseline (16 pixels); in font 1
    // the bigger coin 5 pixels further left and 3 higher. Fees have no coin for Loan, Free or
    // none; the markers lie 2 pixels right of x.
    auto coinPixels = [](std::function<void(int)> draw) {
        // Counts the pixels that a draw changes inside an 80 by 30 box around (X, Y), large enough
        // for either coin size.
        return pixelsChangedBy([draw](int pass, int) { draw(pass); }, X - 40, Y - 10, X + 40, Y + 20);
    };
    EXPECT_GT(coinPixels([](int pass) { drawMoney(pass, 10, X, Y, 3, false, false, false); }), 20);
    EXPECT_GT(coinPixels([](int pass) {
                  // Only the sprites pass is drawn, so the counted pixels can only come from
                  // coins. The right-aligned amount ending at X-200 puts its coin far outside the
                  // counted box.
                  if (pass == drawPass::sprites) drawMoney(pass, 10, X - 200, Y, 1, false, true, false);
                  // The left-aligned font-1 amount at X+9 has its bigger coin 5 further left, at
                  // X+4, inside the box.
                  if (pass == drawPass::sprites) drawMoney(pass, 10, X + 9, Y, 1, false, false, false);
              }),
              20);
    // Loan, nothing and Free must change no pixel in a box wide enough to hold a coin on either
    // side of X+60.
    for (int64_t fee : {int64_t(-103), int64_t(-99), int64_t(0)}) {
        SCOPED_TRACE(fee);
        auto feeOnly = [fee](int pass, int) {
            if (pass == drawPass::sprites) drawTransferFee(pass, fee, X + 60, Y, 3, false, false);
        };
        EXPECT_EQ(pixelsChangedBy(feeOnly, X - 20, Y - 10, X + 100, Y + 20), 0);
    }
    // A fee's coin sits 12 pixels left of its right-aligned text.
    const int feeX = X + 60;
    // The fee text is right-aligned at feeX, so its start is feeX minus its measured width in font
    // 3, the font amounts use.
    const int textStart = int(float(feeX) - measureText("1 200 000", 3));
    auto fee = [=](int pass, int) {
        if (pass == drawPass::sprites) drawTransferFee(pass, 1200, feeX, Y, 3, false, false);
    };
    // The box spans from 12 pixels left of the text start to 4 pixels into the text, with the 16
    // rows from Y-5 to Y+11.
    EXPECT_GT(pixelsChangedBy(fee, textStart - 12, Y - 5, textStart + 4, Y + 11), 20);
    // Markers: two cells right of x, for exchanges and auctions, whatever the fee.
    for (bool exchange : {true, false}) {
        EXPECT_GT(pixelsChangedBy([exchange](int pass, int) {
                      // Fee -99 draws no coin, as shown above, so any pixels here come from the
                      // exchange or the other flag's marker alone.
                      if (pass == drawPass::sprites) drawTransferFee(pass, -99, X, Y, 3, exchange, !exchange);
                  },
                                  X + 2, Y - 5, X + 34, Y + 11),
                  40);
    }
}

// ---- Long texts ------------------------------------------------------------------------------

// A zero-terminated copy of the text in a buffer of exactly its size, so that a read past the
// terminator is caught by the address checker.
struct exactText {
    // The vector holds the characters and one terminator, even for an empty string, so c_str()
    // points at a real buffer of size()+1 bytes.
    explicit exactText(const std::string& s) : bytes(s.begin(), s.end()) { bytes.push_back('\0'); }
    const char* c_str() const { return bytes.data(); }
    std::vector<char> bytes;
};

// Splits a text the way the screen does. wrapLine fills the line from start and returns where the
// next line begins.
std::vector<std::string> wrapAll(const std::string& text, int width, int font)
{
    std::vector<std::string> lines;
    std::string line;
    // An empty text yields no lines, not one empty line.
    for (int start = 0; start < int(text.size());) {
        const int next = wrapLine(text, start, width, font, line);
        EXPECT_GT(next, start);
        EXPECT_LE(next, int(text.size()));
        // A call that does not advance is reported by the checks above and then ends the loop, so
        // a wrapping fault cannot hang the test.
        if (next <= start) break;
        lines.push_back(line);
        start = next;
    }
    return lines;
}

TEST(formatting, wrappingBreaksAfterTheLastSpaceThatFits)
{
    harness::openWindow();
    const int font = 3;
    // Two measurements bound the width. Halfway between them "one two " fits and "one two three"
    // does not.
    const float oneTwo = measureText("one two", font);
    const float oneTwoThree = measureText("one two three", font);
    // Width between "one two" and "one two three": the line breaks after "two ".
    const int width = int((oneTwo + oneTwoThree) / 2);
    EXPECT_EQ(wrapAll("one two three four", width, font), (std::vector<std::string>{"one two ", "three four"}));
    // Exactly as wide as "one two": the text before a break must be narrower than the width.
    EXPECT_EQ(wrapAll("one two three", int(oneTwo), font)[0], "one ");
    // A first word wider than the line makes the whole rest one line.
    EXPECT_EQ(wrapAll("Supercalifragilistic and more", 20, font),
              (std::vector<std::string>{"Supercalifragilistic and more"}));
    // At the end of the text the last character is not measured.
    const std::string tail = "ab cd";
    // Plus one, the width only holds "ab c". The whole of "ab cd" still stays on one line because
    // the final "d" is left out of the measure.
    EXPECT_EQ(wrapAll(tail, int(measureText("ab c", font)) + 1, font), (std::vector<std::string>{"ab cd"}));
    // Forced breaks, also back to back and at the very start.
    EXPECT_EQ(wrapAll("Alpha-NL-Beta", 500, font), (std::vector<std::string>{"Alpha", "Beta"}));
    // A marker at the very start, or two in a row, gives an empty line for each.
    EXPECT_EQ(wrapAll("-NL-A-NL--NL-B", 500, font), (std::vector<std::string>{"", "A", "", "B"}));
    // A lone dash or an unfinished marker is text.
    EXPECT_EQ(wrapAll("1-0 -N -NL", 500, font), (std::vector<std::string>{"1-0 -N -NL"}));
    std::string line;
    // A start beyond the text's end returns the text's length with an empty line.
    EXPECT_EQ(wrapLine("abc", 7, 100, font, line), 3);
    EXPECT_EQ(line, "");
}

TEST(formatting, wrappedTextDrawsLinesOneStepApartAndStopsAtTheEnd)
{
    harness::openWindow();
    // Each case lists the lines drawn and how far below Y each one lies. A wrap moves down one
    // step of 15, and a forced break moves down 25, that is 10 more. In the third case One is at
    // 0, Two at 25, Three at 40 and Four at 65.
    struct {
        std::string text;
        int width;
        std::vector<std::pair<std::string, int>> lines;  // text and drop below y
    } cases[] = {
        {"Alpha-NL-Beta", 500, {{"Alpha", 0}, {"Beta", 25}}},
        {"Alpha Beta Gamma", int(measureText("Alpha Beta", 3)) + 1, {{"Alpha Beta ", 0}, {"Gamma", 15}}},
        {"One-NL-Two Three-NL-Four",
         int(measureText("Two T", 3)),
         {{"One", 0}, {"Two ", 25}, {"Three", 40}, {"Four", 65}}},
        // Texts that end in a break or in part of one: nothing past the text is read.
        {"Alpha-NL-", 500, {{"Alpha", 0}}},
        {"Alpha-NL", 500, {{"Alpha-NL", 0}}},
        {"Alpha-N", 500, {{"Alpha-N", 0}}},
        {"Alpha-", 500, {{"Alpha-", 0}}},
        {"-NL-", 500, {{"", 0}}},
        {"", 500, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The exact-size copy lets the address checker catch any read past the terminator in texts
        // that end within a marker.
        const exactText text(c.text);
        // -1 stays if the draw never ran, so the return check below cannot pass by accident.
        int stopped = -1;
        std::vector<shown> expected;
        for (const auto& l : c.lines) expected.push_back({l.first, X, leftAt, 3, l.second});
        checkCase(
            {"wrapped", inTextPass([&] { stopped = drawWrappedText(text.c_str(), X, Y, 3, c.width, 15); }), expected});
        // The returned index is where drawing stopped, the whole text's length, even when the text
        // ends in a break.
        EXPECT_EQ(stopped, int(c.text.size()));
    }
    // A null text draws nothing and returns 0.
    EXPECT_EQ(drawWrappedText(nullptr, X, Y, 3, 100, 15), 0);
}

TEST(formatting, newsLinksAreBoxedWhereTheirShownTextLies)
{
    harness::openWindow();
    const int font = 3, step = 15;
    // Link markup is "(=(" then the key, ")" then the shown text and a closing ")". Only the shown
    // text is drawn and measured.
    const std::string text = "Signed (=(P1234)John Smith) from (=(C77)Rovers) today.";
    EXPECT_EQ(stripLinkMarkup(text.c_str()), "Signed John Smith from Rovers today.");
    EXPECT_EQ(stripLinkMarkup(nullptr), "");

    // One line: each link's box starts 2 pixels left of its text and is its width + 2 wide,
    // from 7 below the baseline, 20 high.
    std::vector<linkBox> boxes = layOutLinks(text.c_str(), X, Y, font, 900, step);
    // One 900-wide line holds the whole text, so each link gets exactly one box.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].key, "P1234");
    EXPECT_EQ(boxes[0].x, X + int(measureText("Signed ", font)) - 2);
    EXPECT_EQ(boxes[0].width, int(measureText("John Smith", font)) + 2);
    EXPECT_EQ(boxes[0].y, Y - 7);
    EXPECT_EQ(boxes[0].height, 20);
    EXPECT_EQ(boxes[1].key, "C77");
    EXPECT_EQ(boxes[1].x, X + int(measureText("Signed John Smith from ", font)) - 2);

    // The mouse on a link gives its key; off the links, none.
    const int inJohn = boxes[0].x + 5;
    // Any hit returns the key of the box under the mouse, and the final argument true is used when
    // asking for keys.
    EXPECT_EQ(drawLinkedText(inJohn, Y, text.c_str(), X, Y, font, 900, step, true), "P1234");
    // Y+10 is still inside the first-line box, which runs from Y-7 to Y+13.
    EXPECT_EQ(drawLinkedText(boxes[1].x + 3, Y + 10, text.c_str(), X, Y, font, 900, step, true), "C77");
    // X+2 lies in the plain "Signed", outside both boxes, so the answer is an empty key.
    EXPECT_EQ(drawLinkedText(X + 2, Y, text.c_str(), X, Y, font, 900, step, true), "");
    // Both edges are outside: y must lie strictly between Y-7 and Y+13, so Y-7 and Y+13 both miss.
    EXPECT_EQ(drawLinkedText(inJohn, Y - 7, text.c_str(), X, Y, font, 900, step, true), "");  // on the edge
    EXPECT_EQ(drawLinkedText(inJohn, Y + 13, text.c_str(), X, Y, font, 900, step, true), "");

    // Broken after "John ": the first line's box runs to the line's end, the second starts at
    // the line's start, one step lower.
    const int width = int(measureText("Signed John Sm", font));
    boxes = layOutLinks(text.c_str(), X, Y, font, width, step);
    ASSERT_GE(boxes.size(), 2u);
    const int offset = int(measureText("Signed ", font));
    EXPECT_EQ(boxes[0].key, "P1234");
    EXPECT_EQ(boxes[0].x, X + offset - 2);
    // The first part's box runs from the link's start to the line's end, ignoring where "John "
    // itself ends.
    EXPECT_EQ(boxes[0].width, width - offset + 2);
    EXPECT_EQ(boxes[1].key, "P1234");
    EXPECT_EQ(boxes[1].x, X - 2);
    EXPECT_EQ(boxes[1].y, Y - step - 7);
    EXPECT_EQ(boxes[1].width, int(measureText("Smith", font)) + 2);
    // The second part, one step lower at the next line's start, answers with the same key.
    EXPECT_EQ(drawLinkedText(X + 3, Y - step, text.c_str(), X, Y, font, width, step, true), "P1234");

    // Forced breaks move the boxes like the lines; keys are cut to 19 characters.
    const std::string forced = "Top-NL-(=(ABCDEFGHIJKLMNOPQRSTUVWXYZ)Long key) here";
    boxes = layOutLinks(forced.c_str(), X, Y, font, 900, step);
    ASSERT_EQ(boxes.size(), 1u);
    // The key is kept at 19 characters, A through S.
    EXPECT_EQ(boxes[0].key, "ABCDEFGHIJKLMNOPQRS");
    // The forced break moves the box down 25 (step 15 plus 10), like the line it lies on.
    EXPECT_EQ(boxes[0].y, Y - step - 10 - 7);
    EXPECT_EQ(boxes[0].x, X - 2);

    // A link that ends within 3 pixels of the line's end gets no box on that line.
    const std::string atEnd = "Go (=(K1)there) now";
    // "there" ends at this width on the first line. At +3 the link ends within 3 pixels of the
    // line's end and gets no box; at +4 it gets one.
    const int untilThere = int(measureText("Go there", font));
    EXPECT_EQ(layOutLinks(atEnd.c_str(), X, Y, font, untilThere + 3, step).size(), 0u);
    EXPECT_EQ(layOutLinks(atEnd.c_str(), X, Y, font, untilThere + 4, step).size(), 1u);

    // Unclosed markup runs to the end of the text without reading past it.
    for (const char* damaged : {"News (=(", "News (=(KEY", "News (=(KEY)shown", "News (=(KEY)", "(=(=(=(("}) {
        SCOPED_TRACE(damaged);
        const exactText t(damaged);
        // Results are not checked here; these calls must only end without reading past the
        // exact-size buffer.
        layOutLinks(t.c_str(), X, Y, font, 300, step);
        stripLinkMarkup(t.c_str());
    }
    // After an unclosed key the rest is kept as shown text, and the markup itself is dropped.
    EXPECT_EQ(stripLinkMarkup("News (=(KEY)shown"), "News shown");
}

TEST(formatting, theLinkUnderTheMouseIsHighlightedInTheCurrentColour)
{
    harness::openWindow();
    const std::string text = "Signed (=(P1234)John Smith) from (=(C77)Rovers) today.";
    const std::vector<linkBox> boxes = layOutLinks(text.c_str(), X, Y, 3, 900, 15);
    ASSERT_EQ(boxes.size(), 2u);
    auto highlighted = [&](int mouseX, int mouseY) {
        return pixelsChangedBy(
            [&](int pass, int) {
                // Only the colourFill pass draws, and it draws in a set colour, so the changed
                // pixels are the highlight and not text.
                if (pass != drawPass::colourFill) return;
                glColor4f(0.9f, 0.2f, 0.2f, 1);
                // The final false asks for drawing, not only for the key under the mouse.
                drawLinkedText(mouseX, mouseY, text.c_str(), X, Y, 3, 900, 15, false);
            },
            X - 10, Y - 10, X + 300, Y + 15);
    };
    // The mouse lies within the second box, on "Rovers".
    const int over = highlighted(boxes[1].x + 4, Y + 2);
    // For a box of width w, the fill must change between 18 and 19 full rows of w-1 pixels: a box
    // 20 high, less its edges.
    EXPECT_GE(over, (boxes[1].width - 1) * 18);
    EXPECT_LE(over, (boxes[1].width - 1) * 19);
    // X+1 is on "Signed", over no link, so nothing is highlighted.
    EXPECT_EQ(highlighted(X + 1, Y + 2), 0);
}

}  // namespace
