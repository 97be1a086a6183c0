#pragma once
// Played-match records written field by field, as the server writes the match files "MF" +
// competition + ".RFC" and "LRM" + club + ".RFC", for the tests of the played-match reader and of
// the match facts page. Written independently of the reader, so that a test compares the reader
// against the layout rather than against itself.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace playedMatchTest {

using bytes = std::vector<uint8_t>;

struct goal {
    int side;  // 0 home, 1 away (any other value is kept as written)
    int32_t scorer;
    int minute;
};

struct entry {
    int32_t player;
    int shirt = 1, position = 13, rating = 6, minuteOn = 0, minuteOff = 0;
    bool booked = false, sentOff = false;
};

struct record {
    int32_t number = 10101;
    int home = 1, away = 2;
    bool twoLegged = false, neutral = false;
    int kind = 1;  // 2 away goals, 3 extra time, 4 penalties
    int homePenalties = 0, awayPenalties = 0, homeAggregate = 0, awayAggregate = 0;
    int32_t attendance = 12000;
    int homeGoals = 0, awayGoals = 0, homeExtra = 0, awayExtra = 0;
    int32_t star = -1;
    // Shots on (home, away), shots off, woodwork, corners, free kicks, penalties (bytes);
    // possession home, away and territory home, middle, away third (int16); sendings-off and
    // bookings (bytes), each home then away.
    int facts[21] = {3, 2, 4, 5, 1, 0, 6, 2, 9, 11, 0, 1, 55, 45, 30, 40, 30, 0, 1, 2, 1};
    std::vector<goal> goals;
    std::vector<entry> homeLineUp, awayLineUp;

    bytes encode() const
    {
        bytes out;
        auto u8 = [&](int v) { out.push_back(static_cast<uint8_t>(v)); };
        auto i16 = [&](int v) {
            u8(v & 0xFF);
            u8((v >> 8) & 0xFF);
        };
        auto i32 = [&](int32_t v) {
            for (int k = 0; k < 4; ++k) u8(int((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
        };
        i32(number);
        i16(home);
        i16(away);
        u8((twoLegged ? 1 : 0) | (neutral ? 2 : 0));
        u8(kind);
        if (kind == 4) {
            u8(homePenalties);
            u8(awayPenalties);
        }
        if (twoLegged) {
            u8(homeAggregate);
            u8(awayAggregate);
        }
        i32(attendance);
        u8(homeGoals);
        u8(awayGoals);
        u8(0);
        u8(0);
        if (kind == 3 || kind == 4) {
            u8(homeExtra);
            u8(awayExtra);
        }
        i32(star);
        for (int k = 0; k < 12; ++k) u8(facts[k]);
        for (int k = 12; k < 17; ++k) i16(facts[k]);
        for (int k = 17; k < 21; ++k) u8(facts[k]);
        for (const goal& g : goals) {
            u8(g.side);
            i32(g.scorer);
            u8(g.minute);
        }
        for (const auto* side : {&homeLineUp, &awayLineUp}) {
            u8(int(side->size()));
            for (const entry& e : *side) {
                i32(e.player);
                u8(e.shirt);
                u8(e.position);
                u8(e.rating);
                u8(e.minuteOn);
                u8(e.minuteOff);
                u8(e.booked ? 1 : 0);
                u8(e.sentOff ? 1 : 0);
            }
        }
        return out;
    }
};

// Eleven starters and up to five substitutes with ids first, first + 1, ...; shirts 1-16.
inline std::vector<entry> lineUp(int32_t first, int count = 16)
{
    std::vector<entry> out;
    for (int n = 0; n < count; ++n) {
        entry e;
        e.player = first + n;
        e.shirt = n + 1;
        e.position = n == 0 || n == 11 ? 1 : 13;
        e.rating = n < 11 ? 6 + n % 4 : 255;
        out.push_back(e);
    }
    return out;
}

inline bool writeFile(const std::string& path, const bytes& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return bool(out);
}

inline bytes join(const std::vector<record>& records)
{
    bytes out;
    for (const record& r : records) {
        const bytes b = r.encode();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// The byte lengths of a file's whole records, read by the layout alone: where each record ends.
inline std::vector<size_t> recordEnds(const bytes& data)
{
    std::vector<size_t> ends;
    size_t at = 0;
    auto need = [&](size_t n) { return at + n <= data.size(); };
    while (at < data.size()) {
        if (!need(10)) break;
        const uint8_t flags = data[at + 8], kind = data[at + 9];
        at += 10 + (kind == 4 ? 2 : 0) + ((flags & 1) ? 2 : 0) + 4;
        if (!need(4)) break;
        const int g = int8_t(data[at]) + int8_t(data[at + 1]);
        at += 4;
        int extra = 0;
        if (kind == 3 || kind == 4) {
            if (!need(2)) break;
            extra = int8_t(data[at]) + int8_t(data[at + 1]);
            at += 2;
        }
        at += 4 + 26 + 6 * size_t(g + extra);
        for (int side = 0; side < 2; ++side) {
            if (!need(1)) return ends;
            at += 1 + 11 * size_t(data[at]);
        }
        if (at > data.size()) break;
        ends.push_back(at);
    }
    return ends;
}

}  // namespace playedMatchTest
