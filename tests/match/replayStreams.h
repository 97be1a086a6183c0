#pragma once
// Event streams for the replay's tests: a builder of streams written event by event, the scratch
// folder they are written to, and the steps by which the viewer opens and plays a replay.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "harness/workDir.h"
#include "match/matchReport.h"

namespace replayTest {

using bytes = std::vector<uint8_t>;

// A fresh, empty folder in the process's work folder (harness/workDir.h); ends with '/'.
inline std::string freshFolder(const std::string& name)
{
    const std::string path = harness::workDir() + "/match/" + name;
    if (std::system(("rm -rf '" + path + "' && mkdir -p '" + path + "'").c_str()) != 0) return std::string();
    return path + "/";
}

inline bool writeFile(const std::string& path, const bytes& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return bool(out);
}

inline bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Home slots 1-16 hold players 101-116, away slots 21-36 players 201-216.
inline int32_t playerIdOfSlot(int32_t slot)
{
    return slot < 20 ? 100 + slot : 200 + slot - 20;
}

class streamBuilder {
public:
    streamBuilder& u8(int v)
    {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    streamBuilder& i16(int v)
    {
        u8(v & 0xFF);
        return u8((v >> 8) & 0xFF);
    }
    streamBuilder& i32(int32_t v)
    {
        for (int k = 0; k < 4; ++k) u8((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    // One event: the opcode and its operand bytes.
    streamBuilder& ev(int op, std::initializer_list<int> operands = {})
    {
        u8(op);
        for (int v : operands) u8(v);
        return *this;
    }
    streamBuilder& text(const std::string& s)
    {
        i16(static_cast<int>(s.size()));
        for (char c : s) u8(static_cast<unsigned char>(c));
        return *this;
    }
    // The header event: clubs 7 (home) and 9 (away), default tactics, the players of
    // playerIdOfSlot with position 13 (slots 1 and 21 goalkeepers, code 1).
    streamBuilder& header(int32_t homeClub = 7, int32_t awayClub = 9)
    {
        u8(120).i32(0).i32(homeClub).i32(awayClub).u8(0).u8(0);
        for (int k = 0; k < 4; ++k) i32(0);
        for (int k = 0; k < 8; ++k) i16(0);
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < 9; ++k) u8(k < 5 ? 3 : 0);
            i32(0).i32(0).i32(0).u8(5);
        }
        for (int slot : slotsInHeaderOrder()) i32(playerIdOfSlot(slot)).u8(slot == 1 || slot == 21 ? 1 : 13);
        return *this;
    }
    // Kick-off cells: home slot n at (10 + n, n), away slot n at (100 - n, n).
    streamBuilder& kickOffCells()
    {
        u8(1);
        for (int n = 1; n <= 11; ++n) u8(10 + n).u8(n);
        for (int n = 1; n <= 11; ++n) u8(100 - n).u8(n);
        return *this;
    }
    streamBuilder& time(int seconds) { return ev(16, {seconds}); }

    static std::vector<int> slotsInHeaderOrder()
    {
        std::vector<int> out;
        for (int n = 1; n <= 16; ++n) out.push_back(n);
        for (int n = 21; n <= 36; ++n) out.push_back(n);
        return out;
    }

    bytes data;
};

// Writes the stream and opens it the way the viewer does: pre-scan, then to the header.
inline bool openStream(matchReport& replay, const std::string& folder, const bytes& stream, bool preScan = true,
                       const std::string& name = "MM1.TQV")
{
    return writeFile(folder + name, stream) && replay.openFile(folder + name, preScan);
}

// Steps the replay as the viewer's go-to-end does (waits skipped, 25 sub-steps a second) until
// the match ends or the step count runs out; returns the steps taken.
inline int64_t playToEnd(matchReport& replay, int64_t maxSteps = 1000000)
{
    int32_t subStep = 0;
    int64_t steps = 0;
    while (replay.getPhase() != matchReport::ended && steps < maxSteps) {
        replay.step(subStep, 25, true);
        if (subStep >= 25) subStep = 0;
        ++steps;
    }
    return steps;
}

}  // namespace replayTest
