#pragma once
// Digit fields: the form in which the server protocol and the action digit stream carry numbers
// and texts. An integer is a two-digit count of its decimal digits followed by the digits; a text
// is a three-digit (or two-digit) length followed by its bytes.
//
// The readers work on a buffer of received bytes not yet consumed and take a field off its front
// only when it is whole and well formed; every count and length is checked against the bytes
// present before it is used.
#include <cstddef>
#include <cstdint>
#include <string>

// A counted integer has at most this many digits (every int32 fits).
constexpr int32_t maxCountedDigits = 10;

// ---- Writers ------------------------------------------------------------------------------
// "%03d" of the length and the text; false (nothing appended) above 999 characters.
bool appendCountedText(std::string& text, const std::string& value);
// A two-digit length and the text; false (nothing appended) above 99 characters.
bool appendShortCountedText(std::string& text, const std::string& value);
// The digit count in two digits and the value; false (nothing appended) for a negative value,
// which the form cannot carry.
bool appendCountedInt(std::string& text, int64_t value);
void appendTwoDigits(std::string& text, int32_t n);
void appendThreeDigits(std::string& text, int32_t n);

// ---- Readers and measures -----------------------------------------------------------------
// Length of n consecutive fields from offset start, each width digits of length and that many
// characters: -1 when the text ends first, 0 when a length is not width digits.
int32_t measureCountedFields(const std::string& text, int32_t n, int32_t width, std::size_t start = 0);
// Length of the tail that closes an action text in the action download: two counted fields of
// width 2 and ten characters of time; -1 incomplete, 0 malformed.
int32_t measureActionTail(const std::string& text, std::size_t start = 0);
// Drops the first n bytes (at most all of them).
void consumeBuffer(std::string& buffer, std::size_t n);
// Reads width digits of count (1 to 10) and that many digits of value (at most 2147483647).
// On success stores the value, consumes the field, true. Otherwise nothing is consumed and, when
// errorText is given, "E1707E(name)(ErrNo:n)" is appended to it.
bool readCountedInt(int32_t& value, std::string& buffer, int32_t width, const char* name,
                    std::string* errorText);
// Reads width digits of length and the text behind them. ok is false (nothing consumed) when the
// length is not digits or the text is not all there; a length of 0 gives the empty text.
std::string readCountedText(bool& ok, std::string& buffer, int32_t width);
