#pragma once
// Injuries (`skade`: the name of a kind and its duration in words), the seven-flag position filter
// `posKoder`, and the position codes of a formation's line-up.

#include <cstdint>
#include <string>
#include <vector>

class spiller;

class skade {
public:
    void set(int32_t kind, int32_t days);
    // The name of kinds 110-127; "-" for any other.
    const char* getName() const;
    // "one week" up to 7 days; n weeks up to 62 days (days / 7 rounded up); else n months
    // (days / 28 rounded down). Kept until the next call.
    const std::string& getDurationText();

private:
    int32_t kind = -1;
    int32_t days = -1;
    std::string durationText;
};

// Position codes: 1 goalkeeper; 2, 3, 4 right, centre, left back; 12, 13, 14 right, centre, left
// midfield; 22, 23, 24 right, centre, left forward.
class posKoder {
public:
    void clear();
    // Each setter starts from a clear filter; a code it does not know leaves it clear.
    void setExact(int32_t code);
    void setRoleAllSides(int32_t code);
    void setMidfieldAllSides(int32_t code);
    void setAllOutfield();
    // Sets all seven flags (without clearing first).
    void setAll();
    // A goalkeeper filter takes any goalkeeper; otherwise one set role flag and one set side flag
    // must both match the player's.
    bool matches(const spiller& player) const;

    bool goalkeeper = false, defender = false, midfielder = false, attacker = false;
    bool left = false, centre = false, right = false;
};

// Closeness 1 exact, 2 the role on every side, 3 midfield on every side (for a defence or attack
// code), 4 any outfield position, 5 anyone.
bool playerFitsPosition(int32_t code, const spiller& player, int32_t closeness);
// 1 for a goalkeeper slot; else the first of 13, 3, 23, 14, 12, 4, 2, 24, 22 the player fits
// exactly; 13 when none does.
int32_t bestPositionOf(const spiller& player, bool goalkeeper);
// Writes from codes[start] the keeper and the outfield codes of the formation (1-9), and with
// withBench five substitutes (1, 3, 13, 23 and a random one); codes grows as needed. Returns the
// number of attackers, or the extra substitute's code when the bench was written.
int32_t fillFormationPositions(std::vector<int32_t>& codes, int32_t formation, int32_t start, bool withBench);
