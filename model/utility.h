#pragma once
// Free helpers shared by the whole client: text comparison, digit counting, extremes, game-week
// distances, the text-field character filter, number words, group letters, the credential
// substitution, and the client's one pseudo-random generator.

#include <cstdint>
#include <string>

// 1 when the upper-case forms are equal whole (n = -1) or in their first n characters; 0 when
// they differ or either text is missing.
int compareTextNoCase(const char* a, const char* b, int32_t n);
bool compareCharacter(const char* text, char c, bool caseSensitive);
int countDigits(int32_t value);
int32_t maxOfFive(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
int32_t minOfFive(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
float minOfFiveFloats(float a, float b, float c, float d, float e);
// The value cut into the int32 range, for sums and differences of counts read from files, which a
// damaged file can make as large as it likes.
int32_t clampToInt32(int64_t value);
// seasons (a difference of two int32) x weeksPerSeason, held within +-2^62 so that int32 week
// numbers can be added before clampToInt32 without changing the clamped result.
int64_t seasonSpanWeeks(int64_t seasons, int32_t weeksPerSeason);
int32_t weeksBetween(int32_t fromWeek, int32_t fromSeason, int32_t toWeek, int32_t toSeason,
                     int32_t weeksPerSeason);
void appendInt(std::string& text, int32_t value, bool replace);
bool isCharacterAllowed(int c, bool digits, bool space, bool dot, bool at, bool punctuation);
const char* getGroupLetter(int32_t n);
void appendOrdinalWord(int32_t n, std::string& text, bool capital);
void appendNumberWord(int32_t n, std::string& text, bool capital);

// The credential substitution: a one-to-one map of 0-9, a-z, A-Z and @ onto themselves that the
// game server shares (the build setting QV_SCRAMBLE_TABLE, default in tools/scramble_table.txt).
// Other characters stay as they are. Both return the text's length.
int scrambleText(std::string& text);
int unscrambleText(std::string& text);

// Pseudo-random numbers 0-32767 wherever the game asks for a random draw; tests seed it.
int gameRandom();
void seedGameRandom(uint32_t seed);
