/*
 * Writes and reads counted fields: a fixed-width zero-padded decimal length followed by that many
 * characters. The append functions put the length in two or three digits and then the value. The
 * read functions parse a field from the front of a buffer and erase it, so successive calls walk
 * along the buffer; on failure they leave it unchanged. The measure functions find the length of a
 * run of fields without consuming it, returning -1 when the text is too short and 0 for a
 * malformed length.
 */
#include "model/digitFields.h"

#include <cerrno>
#include <cstdio>

#include "model/gameText.h"

namespace {

std::string errorLine(const char* format, const char* tag, int number)
{
    char line[160];
    // A null tag prints as empty; snprintf truncates the line to 159 characters.
    std::snprintf(line, sizeof line, format, tag ? tag : "", number);
    return line;
}

}  // namespace

// Example: n=2, width=2, "03abc02xy" from 0 gives lengths 3 and 2, so p reaches 9 and 9 is
// returned.
int32_t measureCountedFields(const std::string& text, int32_t n, int32_t width, std::size_t start)
{
    int64_t p = static_cast<int64_t>(start);
    const int64_t length = static_cast<int64_t>(text.size());
    for (int32_t i = 0; i < n; ++i) {
        if (length < p + width)
            return -1;
        int64_t fieldLength = parseDigitRange(text, static_cast<int32_t>(p), static_cast<int32_t>(p + width - 1));
        if (fieldLength < 0)
            return 0;
        p += width + fieldLength;
    }
    // Checks that the last value is present; each earlier value is checked by the next iteration's
    // length check.
    if (length < p)
        return -1;
    return static_cast<int32_t>(p - static_cast<int64_t>(start));
}

bool appendCountedText(std::string& text, const std::string& value)
{
    // 999 is the largest length that three digits can hold.
    if (value.size() > 999)
        return false;
    appendThreeDigits(text, static_cast<int32_t>(value.size()));
    text += value;
    return true;
}

bool appendShortCountedText(std::string& text, const std::string& value)
{
    // 99 is the largest length that two digits can hold.
    if (value.size() > 99)
        return false;
    appendTwoDigits(text, static_cast<int32_t>(value.size()));
    text += value;
    return true;
}

bool appendCountedInt(std::string& text, int64_t value)
{
    if (value < 0)
        return false;
    std::string digits = std::to_string(value);
    appendTwoDigits(text, static_cast<int32_t>(digits.size()));
    text += digits;
    return true;
}

void appendTwoDigits(std::string& text, int32_t n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    text += digits;
}

void appendThreeDigits(std::string& text, int32_t n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", n);
    text += digits;
}

void consumeBuffer(std::string& buffer, std::size_t n)
{
    // n is clamped, so a count past the end empties the buffer.
    buffer.erase(0, n < buffer.size() ? n : buffer.size());
}

bool readCountedInt(int32_t& value, std::string& buffer, int32_t width, const char* name,
                    std::string* errorText)
{
    // Example with width 2: "0242rest" gives 2 digits, value 42, and leaves "rest". A bad count or
    // a value above INT32_MAX appends an error line and leaves the buffer unchanged.
    int64_t count = parseDigitRange(buffer, 0, width - 1);
    int64_t parsed = -1;
    if (count >= 1 && count <= maxCountedDigits)
        parsed = parseDigitRange(buffer, width, static_cast<int32_t>(width + count - 1));
    if (parsed < 0 || parsed > INT32_MAX) {
        if (errorText)
            *errorText += errorLine("E1707E(%s)(ErrNo:%i)", name, errno);
        return false;
    }
    value = static_cast<int32_t>(parsed);
    consumeBuffer(buffer, static_cast<std::size_t>(width + count));
    return true;
}

std::string readCountedText(bool& ok, std::string& buffer, int32_t width)
{
    int64_t length = parseDigitRange(buffer, 0, width - 1);
    // Example with width 3: "005hello!" returns "hello" and leaves "!".
    ok = length >= 0 && buffer.size() >= static_cast<std::size_t>(width + length);
    if (!ok)
        return std::string();
    std::string text = buffer.substr(static_cast<std::size_t>(width), static_cast<std::size_t>(length));
    consumeBuffer(buffer, static_cast<std::size_t>(width + length));
    return text;
}

int32_t measureActionTail(const std::string& text, std::size_t start)
{
    // Two fields with two-digit lengths are followed by 10 fixed characters, so fields of 9 give
    // 19. A -1 or 0 from the measure is returned as it is.
    int32_t fields = measureCountedFields(text, 2, 2, start);
    if (fields <= 0)
        return fields;
    if (text.size() < start + static_cast<std::size_t>(fields) + 10)
        return -1;
    return fields + 10;
}
