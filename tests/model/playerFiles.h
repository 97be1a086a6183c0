/*
 * Writes players-file records byte by byte through recordWriter, so tests can give the reader
 * exactly chosen fields. playerBytes holds one record with a default for every field and writes it
 * in file order, embedding statsBytes blocks for the loan, the five seasons and a counted history
 * list. statsBytes picks one of two tails by its history flag. fileOf joins several records into
 * one buffer for a recordReader.
 */
#pragma once
// Players-file records built field by field for the player tests, independently of the reader.

#include <cstdint>
#include <string>
#include <vector>

#include "model/recordReader.h"

namespace playerTest {

struct statsBytes {
    uint8_t apps = 0, subs = 0;
    int16_t goals = 0, assists = 0;
    uint8_t motm = 0;
    int16_t bookings = 0;
    uint8_t sendoffs = 0;
    int16_t ratingTotal = 0;
    uint8_t rated = 0;
    bool history = false;
    int32_t fee = 0;
    uint8_t season = 0;
    int16_t club = 0;
    uint8_t markers = 0;
    uint8_t wins = 0, draws = 0;

    // The flag byte tells the reader which tail follows. A block is 14 fixed bytes plus wins and
    // draws (16 in all), or plus fee, season, club and markers (22 in all).
    void write(recordWriter& w) const
    {
        w.u8(apps);
        w.u8(subs);
        w.i16(goals);
        w.i16(assists);
        w.u8(motm);
        w.i16(bookings);
        w.u8(sendoffs);
        w.i16(ratingTotal);
        w.u8(rated);
        w.u8(history ? 1 : 0);
        if (history) {
            w.i32(fee);
            w.u8(season);
            w.i16(club);
            w.u8(markers);
        } else {
            w.u8(wins);
            w.u8(draws);
        }
    }
};

// A history block with only club, fee, season and appearances set; every other count stays zero.
inline statsBytes historyEntry(int16_t club, int32_t fee, uint8_t season, uint8_t apps = 10)
{
    statsBytes s;
    s.history = true;
    s.club = club;
    s.fee = fee;
    s.season = season;
    s.apps = apps;
    return s;
}

struct playerBytes {
    int32_t id = 1;
    std::string last = "Last", first = "First";
    int16_t club = 1;
    // In the G, D, M, A, L, C, R order that the generation tests use, the default sets the M and C
    // flags.
    uint8_t positions[7] = {0, 0, 1, 0, 0, 1, 0};
    int8_t age = 25;
    int16_t nation = 55;
    int8_t skills[18] = {};
    uint8_t form[5] = {255, 255, 255, 255, 255};
    int8_t potential = 70;
    int16_t contractWeeks = 100;
    int32_t wage = 5000;
    uint8_t yearsAsked = 2;
    int32_t wageAsked = 6000;
    bool onLoan = false;
    int32_t loanParent = 0;
    int16_t loanWeeks = 0;
    statsBytes loanStats;
    uint8_t injuryKind = 0;
    int16_t injuryDays = 0;
    uint8_t ban = 0;
    uint8_t unused = 0;
    int16_t runs[3] = {0, 0, 0};
    statsBytes seasons[5];
    std::vector<statsBytes> history;

    void write(recordWriter& w) const
    {
        w.i32(id);
        w.lengthString(last, false, true, true);
        w.lengthString(first, false, true, true);
        w.i16(club);
        // A club id of -5 ends the record right after the club, and a negative player id ends it
        // after the position flags; both give the reader shortened records.
        if (club == -5)
            return;
        w.bytes(positions, 7);
        if (id < 0)
            return;
        w.i8(age);
        w.i16(nation);
        w.bytes(skills, 18);
        w.bytes(form, 5);
        w.i8(potential);
        w.i16(contractWeeks);
        w.i32(wage);
        w.u8(yearsAsked);
        w.i32(wageAsked);
        w.u8(onLoan ? 1 : 0);
        if (onLoan) {
            w.i32(loanParent);
            w.i16(loanWeeks);
            loanStats.write(w);
        }
        w.u8(injuryKind);
        w.i16(injuryDays);
        w.u8(ban);
        w.u8(unused);
        for (int16_t r : runs)
            w.i16(r);
        for (const statsBytes& s : seasons)
            s.write(w);
        // The int16 count goes ahead of the entries, so the reader knows how many history blocks
        // follow.
        w.i16(static_cast<int16_t>(history.size()));
        for (const statsBytes& s : history)
            s.write(w);
    }
};

inline std::vector<uint8_t> fileOf(const std::vector<playerBytes>& players)
{
    std::vector<uint8_t> out;
    recordWriter w(out);
    for (const playerBytes& p : players)
        p.write(w);
    return out;
}

} // namespace playerTest
