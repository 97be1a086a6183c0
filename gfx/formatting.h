#pragma once
// Values turned into text and drawn the same way on every screen: numbers, money, fees, scores,
// positions, league-table rows, relative times, and long texts wrapped into lines with inline
// news links. Coordinates are window coordinates of the first glyph's baseline start (y from
// the bottom); "right-aligned at x" means the text ends at x. Every float position is truncated
// toward zero. Operations with a pass argument draw their sprites in a textured pass and their
// text in pass text; the others draw in whatever pass the caller is in.
#include <cstdint>
#include <string>
#include <vector>

class lsLag;
class spiller;
class youthPlayer;

// ---- Number texts --------------------------------------------------------------------------

// The decimal text of a value; grouped puts a space before every group of three digits counted
// from the right. The sign stays next to the digits: -123456 grouped is "-123 456".
std::string formatNumber(int64_t value, bool grouped);
// A value held in thousandths with two decimals, rounded half up: 7255 gives "7.26".
std::string formatThousandths(int64_t value, bool grouped);
// The time from start to end (seconds) as the screens show it; see drawRelativeTime.
std::string formatRelativeTime(int64_t start, int64_t end, bool showEnded, bool elapsedForm);
// The position text of a player's seven position flags ("D/M RC", "Defender/Midfielder
// (Right/Center)", "GK", "Goalkeeper"); empty for an outfield player without a role.
std::string formatPositionText(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool right,
                               bool centre, bool left, bool longForm);
// The score text of drawScore.
std::string formatScore(int goalsA, int goalsB, bool extraTime, int pensA, int pensB);

// ---- Plain numbers and texts ---------------------------------------------------------------

void drawNumber(int64_t value, int x, int y, int font, bool grouped);
void drawNumberRight(int64_t value, int x, int y, int font, bool grouped);
void drawTextRight(const char* text, int x, int y, int font);
// Centred in [left, left + width].
void drawTextCentered(const char* text, int width, int y, int font, int left);
void drawNumberCentered(int64_t value, int width, int y, int font, int left);
// Draws only in drawPass::text.
void drawTextInPass(int pass, const char* text, int x, int y, int font);
// At most the first n characters.
void drawTextClipped(const char* text, int x, int y, int font, int n);
void drawYesNo(bool flag, int x, int y, int font);
// a:bb, minutes and seconds.
void drawClock(int a, int b, int x, int y, int font);
// Positive values with a "+" in front. Ends at x when right-aligned, else centred in
// centreWidth from x when centreWidth is not 0, else starts at x.
void drawSignedNumber(int64_t value, int x, int y, int font, bool rightAligned, int centreWidth);
// Thousandths with two decimals; centred when centreWidth is not 0, else right- or left-aligned.
void drawDecimal(int64_t value, int x, int y, int font, bool grouped, bool rightAligned, int centreWidth);
// The texts joined (single spaces between them when spaced; text3 and text4 optional), placed
// like drawSignedNumber; nothing when text1 or text2 is null.
void drawJoinedText(const char* text1, const char* text2, int x, int y, int font, bool spaced,
                    const char* text3 = nullptr, const char* text4 = nullptr, bool rightAligned = false,
                    int centreWidth = 0);
// The number before or after the text, then text3; centred in centreWidth when not 0.
void drawNumberWithText(const char* text, int64_t value, int x, int y, int font, bool spaced, bool numberFirst,
                        bool grouped, const char* text3 = nullptr, int centreWidth = 0);
// Number and text (number first when asked), then text3, unspaced, ending at x.
void drawNumberTextRight(const char* text, int64_t value, const char* text3, int x, int y, int font,
                         bool numberFirst);
// "12(3)", or "12 (3)" when spaced; right-aligned at x when centreWidth is -1, else centred in
// centreWidth from x.
void drawCountPair(int x, int y, int a, int b, int font, bool spaced, int centreWidth);

// Where the text (followed by up to three more texts) starts when centred in [left, left + width].
int centerTextX(const char* text, int font, int width, int left, const char* text2 = nullptr,
                const char* text3 = nullptr, const char* text4 = nullptr);
int centerNumberX(int64_t value, int font, int width, int left, const char* suffix = nullptr);
// spanWidth / 2 + spanStart - itemWidth / 2, in integer halves.
int centerInSpan(int itemWidth, int spanWidth, int spanStart);
// Where the joined texts start so that they end at x.
int rightAlignedJoinX(const char* text1, const char* text2, int x, int font, bool spaced,
                      const char* text3 = nullptr, const char* text4 = nullptr);
std::string upperCaseCopy(const char* text);

// ---- Football values -----------------------------------------------------------------------

// An amount (thousands when thousandsSuffix, which appends " 000" or "000" to amounts other than
// 0) with the currency sprite: pass sprites the sprite, text the text. Left-aligned the sprite is
// at x and the text 12 pixels right of it; right-aligned the text ends at x and the sprite sits
// 12 pixels left of the text.
void drawMoney(int pass, int64_t amount, int x, int y, int font, bool grouped, bool rightAligned,
               bool thousandsSuffix);
// A transfer fee in thousands, right-aligned at x: an amount, "Free" (0), "Loan" (-103) or
// nothing (-99), with the exchange (markerA) or auction (markerB) marker in pass sprites.
void drawTransferFee(int pass, int64_t fee, int x, int y, int font, bool markerA, bool markerB);
// "1-1", then "  (4-3 on pens)" or "  (a.e.t)".
void drawScore(int goalsA, int goalsB, bool extraTime, int pensA, int pensB, int x, int y, int font,
               bool rightAligned);
// The position of the player, or of the youth player when no player is given.
void drawPositionText(int x, int y, const spiller* player, int font, bool longForm,
                      const youthPlayer* youth = nullptr);
// A result in a fixture list: goals, a W/D/L disc, and the second-leg aggregate or the penalty
// icon.
void drawResultCell(int pass, int x, int y, int goalsFor, int goalsAgainst, bool decidedByPenalties, bool secondLeg,
                    int aggregateFor, int aggregateAgainst);

// The numbers of one league-table row: a club's home and away league results.
struct tableRowNumbers {
    int homeWon = 0, homeDrawn = 0, homeLost = 0, homeFor = 0, homeAgainst = 0;
    int awayWon = 0, awayDrawn = 0, awayLost = 0, awayFor = 0, awayAgainst = 0;
    int played = 0, won = 0, drawn = 0, goalsFor = 0, goalsAgainst = 0;  // home + away
};
void drawTableHeader(int x, int y, bool showPositionAndTeam, bool homeAway, int offset);
void drawTableRow(int x, int y, bool homeAway, const tableRowNumbers& row);
tableRowNumbers tableRowOf(const lsLag& row);
void drawTableRow(int x, int y, bool homeAway, const lsLag& row);
// The position number on a disc coloured by the first zone set (A dark green, B green,
// C yellow, D red, none white).
void drawTableZoneMarker(int pass, bool zoneA, bool zoneB, bool zoneC, bool zoneD, int x, int y, int position);

// ---- Times ---------------------------------------------------------------------------------

// end - start seconds: elapsed form "3 days ago" ... "1 minute ago"; countdown form "3d 04h 05m",
// "2h 00m", "50m", with showEnded "Ending soon" under 15 minutes and "Ended" below 0. A prefix
// is joined in front without a space.
void drawRelativeTime(int64_t start, int64_t end, int x, int y, int font, bool rightAligned, bool showEnded,
                      bool elapsedForm, const char* prefix = nullptr);

// ---- Long texts ----------------------------------------------------------------------------

// "-NL-" anywhere in a text forces a line break; the line after it is 10 pixels further down.
// Copies the line that starts at start into line and returns where the next line starts (at most
// the text's length). A line breaks after the last space that keeps it narrower than width; a
// first word wider than the width makes the whole rest one line.
int wrapLine(const std::string& text, int start, int width, int font, std::string& line);
// Draws the text in lines, the first at y and each next lineStep lower; returns the index where
// it stopped (the text's length).
int drawWrappedText(const char* text, int x, int y, int font, int width, int lineStep);

// Link markup in news texts: "(=(" key ")" shown text ")". Keys are at most 19 characters.
constexpr int linkKeyLength = 19;
// The text as shown: markup removed, each link replaced by its shown text.
std::string stripLinkMarkup(const char* text);
// Lays the text out as drawWrappedText would draw its shown form. Drawing mode: highlights the
// link under the mouse (in the current colour) and returns an empty text. Hit mode: draws nothing
// and returns the key of the link under the mouse, or an empty text when there is none. The
// caller draws the text itself (stripLinkMarkup, drawWrappedText).
std::string drawLinkedText(int mouseX, int mouseY, const char* text, int x, int y, int font, int width, int lineStep,
                           bool hitMode);

// For tests: the boxes drawLinkedText lays out, in window coordinates (x, y bottom-left).
struct linkBox {
    std::string key;
    int x = 0, y = 0, width = 0, height = 0;
};
std::vector<linkBox> layOutLinks(const char* text, int x, int y, int font, int width, int lineStep);
