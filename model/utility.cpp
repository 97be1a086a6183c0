// Sections: text comparison - numbers - character filter - words - credential substitution - random
#include "model/utility.h"

#include <cctype>
#include <cstring>

#ifndef QV_SCRAMBLE_TABLE
#error "QV_SCRAMBLE_TABLE is set by the build"
#endif

namespace {

// ---------------------------------------------------------------- text comparison

std::string upperCopy(const char* s)
{
    std::string u(s);
    // Each char is cast to unsigned char because std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 become where char is signed.
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// ---------------------------------------------------------------- credential substitution

constexpr char plainSet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@";
// The table comes from the build setting. The static_asserts below check it at compile time, so a
// malformed table stops the build instead of producing a map that cannot be undone.
constexpr char imageSet[] = QV_SCRAMBLE_TABLE;

// For each of the 63 characters of plainSet, this counts how often it appears among the first 63
// of table, and every count must be exactly 1. A table holding '0' twice gives a count of 2 for
// '0' and fails.
constexpr bool isPermutationOfPlainSet(const char* table)
{
    for (int i = 0; i < 63; ++i) {
        int seen = 0;
        for (int j = 0; j < 63; ++j)
            if (table[j] == plainSet[i])
                ++seen;
        if (seen != 1)
            return false;
    }
    return true;
}

// 64 bytes is 63 characters plus the terminator of the string literal; the fixed 63 in the loops
// relies on this.
static_assert(sizeof(imageSet) == 64, "QV_SCRAMBLE_TABLE must hold 63 characters");
static_assert(isPermutationOfPlainSet(imageSet),
              "QV_SCRAMBLE_TABLE must hold each of 0-9, a-z, A-Z and @ exactly once");

// Two tables indexed by byte value: forward maps plain to image and backward undoes it. Because
// imageSet is a permutation of plainSet, backward[forward[c]] == c for every byte.
struct substitution {
    unsigned char forward[256];
    unsigned char backward[256];
    substitution()
    {
        // Starting from the identity leaves every byte outside the 63 characters unchanged in both
        // directions. Since imageSet holds the same 63 characters, the loop overwrites exactly
        // those entries in each table.
        for (int c = 0; c < 256; ++c)
            forward[c] = backward[c] = static_cast<unsigned char>(c);
        for (int i = 0; i < 63; ++i) {
            unsigned char p = static_cast<unsigned char>(plainSet[i]);
            unsigned char s = static_cast<unsigned char>(imageSet[i]);
            forward[p] = s;
            backward[s] = p;
        }
    }
};

const substitution& credentialMap()
{
    // The function-local static is built once, on first use, and the language serialises
    // concurrent first calls. scrambleText and unscrambleText share it.
    static const substitution map;
    return map;
}

// ---------------------------------------------------------------- random

uint32_t randomState = 1;

// Row 0 holds lower-case words and row 1 capitalised ones, indexed by n - 1 for n from 1 to 10.
const char* const ordinalWords[2][10] = {
    {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"},
    {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"}};
const char* const numberWords[2][10] = {
    {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"},
    {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"}};

} // namespace

int compareTextNoCase(const char* a, const char* b, int32_t n)
{
    if (!a || !b)
        return 0;
    std::string ua = upperCopy(a);
    std::string ub = upperCopy(b);
    if (n == -1)
        return ua == ub ? 1 : 0;
    // Any other negative n yields 0. An n of 0 compares no characters and yields 1, so ("Arsenal",
    // "ARSE", 4) gives 1 while the same texts with -1 give 0.
    if (n < 0)
        return 0;
    return std::strncmp(ua.c_str(), ub.c_str(), static_cast<std::size_t>(n)) == 0 ? 1 : 0;
}

bool compareCharacter(const char* text, char c, bool caseSensitive)
{
    if (!text)
        return false;
    if (caseSensitive)
        return text[0] == c;
    // Only the first character is compared, so an empty text compares its terminator: ("", '\0')
    // is true.
    return std::toupper(static_cast<unsigned char>(text[0])) == std::toupper(static_cast<unsigned char>(c));
}

// ---------------------------------------------------------------- numbers

int countDigits(int32_t value)
{
    // The bound is raised tenfold per digit, so 999 passes 10 and 100, stops at 1000 and gives 3.
    // Zero and negative values give 1. The bound is int64 because it reaches 10^10 once INT32_MAX,
    // which has ten digits, is counted.
    int digits = 1;
    int64_t bound = 10;
    while (digits < 10 && value >= bound) {
        ++digits;
        bound *= 10;
    }
    return digits;
}

int32_t maxOfFive(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    // The first argument wins ties, and the float variant never takes a NaN from b to e because
    // every comparison with it is false.
    int32_t m = a;
    for (int32_t v : {b, c, d, e})
        if (v > m)
            m = v;
    return m;
}

int32_t minOfFive(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    int32_t m = a;
    for (int32_t v : {b, c, d, e})
        if (v < m)
            m = v;
    return m;
}

float minOfFiveFloats(float a, float b, float c, float d, float e)
{
    float m = a;
    for (float v : {b, c, d, e})
        if (v < m)
            m = v;
    return m;
}

int32_t clampToInt32(int64_t value)
{
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

int64_t seasonSpanWeeks(int64_t seasons, int32_t weeksPerSeason)
{
    // Seasons (a difference of two int32) times an int32 stays below 2^63; the bound leaves room to
    // add a few int32 without changing which side of the int32 range the sum lies on.
    const int64_t bound = int64_t(1) << 62;
    const int64_t weeks = seasons * weeksPerSeason;
    return weeks < -bound ? -bound : weeks > bound ? bound : weeks;
}

int32_t weeksBetween(int32_t fromWeek, int32_t fromSeason, int32_t toWeek, int32_t toSeason,
                     int32_t weeksPerSeason)
{
    // Casting before subtracting keeps the season difference from overflowing int32. For example,
    // week 40 of season 2 to week 5 of season 3 with 46 weeks per season gives 46 + 5 - 40 = 11.
    return clampToInt32(seasonSpanWeeks(static_cast<int64_t>(toSeason) - fromSeason, weeksPerSeason) + toWeek -
                        fromWeek);
}

void appendInt(std::string& text, int32_t value, bool replace)
{
    // Without replace the digits are appended directly, with no separator.
    if (replace)
        text.clear();
    text += std::to_string(value);
}

// ---------------------------------------------------------------- character filter

bool isCharacterAllowed(int c, bool digits, bool space, bool dot, bool at, bool punctuation)
{
    // Letters, apostrophe, hyphen and underscore are always accepted; each other class only when
    // its flag is set. Everything else, including bytes above 127 and negative c, is refused.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' || c == '-' || c == '_')
        return true;
    if (c >= '0' && c <= '9')
        return digits;
    if (c == ' ')
        return space;
    if (c == '.')
        return dot;
    if (c == '@')
        return at;
    if (c == '!' || c == '(' || c == ')' || c == '+' || c == ',' || c == '/' || c == ':' || c == '?')
        return punctuation;
    return false;
}

// ---------------------------------------------------------------- words

const char* getGroupLetter(int32_t n)
{
    static const char* const letters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // An n outside 1-26 gives "-". Every returned pointer is a string literal that lives for the
    // whole program.
    if (n < 1 || n > 26)
        return "-";
    return letters[n - 1];
}

void appendOrdinalWord(int32_t n, std::string& text, bool capital)
{
    if (n >= 1 && n <= 10) {
        text += ordinalWords[capital ? 1 : 0][n - 1];
        return;
    }
    // The magnitude is held in int64 so that INT32_MIN negates without overflow. The suffix
    // follows its last one and two digits, with 11-13 taking "th": 21 gives "21st", 112 gives
    // "112th", -3 gives "-3rd" and 0 gives "0th".
    int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    int lastDigit = static_cast<int>(magnitude % 10);
    int lastTwo = static_cast<int>(magnitude % 100);
    text += std::to_string(n);
    if (lastDigit == 1 && lastTwo != 11)
        text += "st";
    else if (lastDigit == 2 && lastTwo != 12)
        text += "nd";
    else if (lastDigit == 3 && lastTwo != 13)
        text += "rd";
    else
        text += "th";
}

void appendNumberWord(int32_t n, std::string& text, bool capital)
{
    if (n >= 1 && n <= 10)
        text += numberWords[capital ? 1 : 0][n - 1];
    else
        text += std::to_string(n);
}

// ---------------------------------------------------------------- credential substitution

int scrambleText(std::string& text)
{
    // Each byte is mapped on its own, so the length is unchanged, and unscrambleText exactly
    // restores what scrambleText produced.
    const substitution& map = credentialMap();
    for (char& c : text)
        c = static_cast<char>(map.forward[static_cast<unsigned char>(c)]);
    return static_cast<int>(text.size());
}

int unscrambleText(std::string& text)
{
    const substitution& map = credentialMap();
    for (char& c : text)
        c = static_cast<char>(map.backward[static_cast<unsigned char>(c)]);
    return static_cast<int>(text.size());
}

// ---------------------------------------------------------------- random

int gameRandom()
{
    // A linear congruential step; the upper bits give the 0-32767 range the game's draws expect.
    randomState = randomState * 214013u + 2531011u;
    // The state wraps modulo 2^32 through unsigned arithmetic, and bits 16-30 of it form the
    // result.
    return static_cast<int>((randomState >> 16) & 0x7fff);
}

void seedGameRandom(uint32_t seed)
{
    // Without a call the state starts at 1, and the same seed always replays the same sequence.
    randomState = seed;
}
