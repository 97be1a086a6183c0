// Generation and valuation of players: made-up ratings for youth players promoted to the reserves
// and for placeholders of a replay, wages and contracts, the answer to a contract offer, and the
// estimated transfer value.
//
// Sections: draws and skill names - generateRatings and its balancing - wages and contracts -
// contract offers - estimated value - from a youth player
#include <algorithm>

#include "model/spiller.h"
#include "model/utility.h"
#include "model/youthPlayer.h"

// ---------------------------------------------------------------- draws and skill names

namespace {

// Gives gameRandom() modulo n, so n must not be 0; for a non-negative random value the result lies
// in 0..n-1.
int32_t draw(int32_t n)
{
    return gameRandom() % n;
}

// q x p %, truncated toward zero.
int32_t percentOf(int32_t q, int32_t p)
{
    // percentOf(37, 20) = 740 / 100 = 7; percentOf(-15, 10) = -150 / 100 = -1.
    return q * p / 100;
}

// Skills 0-16 are named; skillCount is 28, so skills 17-27 exist without names here, and the
// keeper branch moves them by number.
enum skillIndex {
    creativity = 0, manMarking = 1, tackling = 2, passing = 3, shooting = 4, pace = 5, strength = 6,
    stamina = 7, aerialAbility = 8, heading = 9, workRate = 10, offTheBall = 11, technique = 12,
    crossing = 13, determination = 14, setPieces = 15, positioning = 16, skillCount = 28
};

// A core.skills slot, not a skill number; balanceRound overwrites it with 4 + draw(46), a value of
// 4-49, at the end of every round.
const int32_t determinationSlot = 8;
// Keeper slots of Stamina, Technique and the free slot Set Pieces moves, with their caps.
const int32_t keeperCaps[3][2] = {{4, 25}, {12, 10}, {9, 10}};
// Skill pairs the balancing keeps within 10 of each other.
const int32_t keptTogether[3][2] = {{aerialAbility, heading}, {stamina, workRate}, {setPieces, shooting}};
// The balancing gives up after this many rounds; a reachable target is met long before.
const int32_t maxBalanceRounds = 200000;

// The caps and pairs work on core.skills directly, so skill numbers go through this mapping first.
int32_t outfieldSlot(int32_t skill)
{
    return spiller::slotOfSkill(skill, false);
}

bool isKeySkill(int32_t skill, const int32_t keys[3])
{
    // An unused key is -1; the skill >= 0 test keeps a negative skill from matching it.
    return skill >= 0 && (skill == keys[0] || skill == keys[1] || skill == keys[2]);
}

} // namespace

// ---------------------------------------------------------------- generateRatings and its balancing

void spiller::capBelow(int32_t slot, int32_t refSlot, int32_t margin)
{
    // Asks adjustValue to lower the slot by its excess over ref - margin. Example: value 60, ref
    // 58, margin 3: 58 < 63, so it is lowered by 60 - 55 = 5. A value of margin + 1 or less is
    // left alone.
    int32_t value = core.skills[slot];
    int32_t ref = core.skills[refSlot];
    if (value > margin + 1 && ref < value + margin)
        adjustValue(slot, false, value - (ref - margin), 50);
}

// Only one skill moves, by gap - distance: the lower one up when raising, the higher one down
// otherwise. Example: 70 and 55 with distance 10 while raising: the 55 slot is asked to rise by 5.
void spiller::keepWithin(int32_t slot1, int32_t slot2, int32_t distance, bool raise)
{
    int32_t a = core.skills[slot1];
    int32_t b = core.skills[slot2];
    int32_t gap = a > b ? a - b : b - a;
    if (gap <= distance)
        return;
    if (raise)
        adjustValue(a < b ? slot1 : slot2, true, gap - distance, 50);
    else
        adjustValue(a > b ? slot1 : slot2, false, gap - distance, 50);
}

int32_t spiller::highestReachableQuality() const
{
    // Every skill at 99 where no cap holds it lower. The caps that keep a skill below another let
    // it climb back one step at a time; a pair kept within 10 of each other does not: while
    // raising, the lower one is lifted with the maximum 50, so it can stay at 50 for good, and
    // the skills capped below it with it. The worst such pair of each kind decides.
    int32_t lowest = 99;
    // Each choice builds an all-99 probe with this player's positions, so the probe's rating is
    // taken for the same positions.
    for (int32_t choice = 0; choice < 8; ++choice) {
        spiller probe;
        std::copy(core.positions, core.positions + 7, probe.core.positions);
        std::fill(probe.core.skills, probe.core.skills + skillSlots, static_cast<int8_t>(99));
        int8_t* s = probe.core.skills;
        auto holdBelow = [s](int32_t skill, int32_t ref, int32_t margin) {
            int32_t slot = outfieldSlot(skill);
            // Lowers the probe's skill to ref - margin in one step, e.g. tackling under a shooting
            // of 99 by 3 becomes 96.
            s[slot] = static_cast<int8_t>(std::min<int32_t>(s[slot], s[outfieldSlot(ref)] - margin));
        };
        auto applyCaps = [&]() {
            if (isAttacker() && !isDefender() && !isMidfielder()) {
                holdBelow(tackling, shooting, 3);
                holdBelow(tackling, creativity, 3);
                holdBelow(manMarking, shooting, 3);
                holdBelow(manMarking, creativity, 3);
                holdBelow(aerialAbility, heading, 1);
            } else if (isDefender() && !isMidfielder() && !isAttacker()) {
                for (int32_t capped : {shooting, creativity}) {
                    holdBelow(capped, tackling, 4);
                    holdBelow(capped, manMarking, 4);
                }
                holdBelow(technique, tackling, 5);
                holdBelow(technique, manMarking, 5);
                holdBelow(setPieces, tackling, 1);
                holdBelow(heading, aerialAbility, 1);
            }
        };
        if (isGoalkeeper()) {
            for (const int32_t* cap : keeperCaps)
                s[cap[0]] = static_cast<int8_t>(cap[1]);
        } else {
            applyCaps();
            for (int32_t i = 0; i < 3; ++i) {
                // Bit i of choice picks which member of pair i is pinned at 50, so the eight
                // choices cover every combination over the three pairs.
                int32_t slot = outfieldSlot(keptTogether[i][(choice >> i) & 1]);
                s[slot] = std::min<int8_t>(s[slot], 50);
            }
            // The caps run again after the pinning, so a skill capped below a pinned member drops
            // to 50 minus its margin.
            applyCaps();
        }
        // Ratings are in thousandths; dividing by 1000 gives the quality scale, and the lowest
        // over all eight choices is returned.
        lowest = std::min(lowest, probe.getAverageRating() / 1000);
    }
    return lowest;
}

// One step of the balancing loop. It nudges one random skill toward the target, then reapplies the
// position caps and the pair distances. Before round 50000 it also enforces the key-skill margin
// and the ceiling of quality + 18.
void spiller::balanceRound(int32_t quality, int32_t round, const int32_t keys[3])
{
    const bool keeper = isGoalkeeper(), defender = isDefender(), midfielder = isMidfielder(),
               attacker = isAttacker();
    // The direction is fixed once per round from the average in thousandths: for quality 60 the
    // round raises while the average is below 60000.
    const bool raise = getAverageRating() < quality * 1000;
    const int32_t g = draw(28);

    // After round 1000 the position rules and key protection for the drawn skill are dropped, so
    // any drawn skill moves one step.
    if (round > 1000) {
        adjustSkill(g, raise, 1);
    } else if (raise || !isKeySkill(g, keys)) {
        bool move = true;
        switch (g) {
        case creativity:
        case shooting: move = raise ? midfielder || attacker : defender; break;
        case manMarking:
        case tackling: move = raise ? defender || midfielder : attacker; break;
        case stamina: move = raise ? !keeper : keeper; break;
        case technique:
        case setPieces: move = raise ? midfielder || attacker : keeper || defender; break;
        default: break;
        }
        if (move)
            adjustSkill(g, raise, 1);
    }

    // The drawn move may have pushed a keeper's capped slot up, so each is pulled back to its cap
    // every round.
    if (keeper) {
        for (const int32_t* cap : keeperCaps) {
            if (core.skills[cap[0]] > cap[1])
                adjustValue(cap[0], false, core.skills[cap[0]] - cap[1], 50);
        }
    } else {
        const int32_t tk = outfieldSlot(tackling), mm = outfieldSlot(manMarking), sh = outfieldSlot(shooting),
                      cr = outfieldSlot(creativity), ae = outfieldSlot(aerialAbility), he = outfieldSlot(heading),
                      te = outfieldSlot(technique), sp = outfieldSlot(setPieces);
        // These two sets of caps apply only to pure attackers and pure defenders; a player with
        // several outfield positions gets neither.
        if (attacker && !defender && !midfielder) {
            capBelow(tk, sh, 3);
            capBelow(tk, cr, 3);
            capBelow(mm, sh, 3);
            capBelow(mm, cr, 3);
            capBelow(ae, he, 1);
        }
        if (defender && !midfielder && !attacker) {
            capBelow(sh, tk, 4);
            capBelow(sh, mm, 4);
            capBelow(cr, tk, 4);
            capBelow(cr, mm, 4);
            capBelow(te, tk, 5);
            capBelow(te, mm, 5);
            capBelow(sp, tk, 1);
            capBelow(he, ae, 1);
        }
        for (const int32_t* pair : keptTogether)
            keepWithin(outfieldSlot(pair[0]), outfieldSlot(pair[1]), 10, raise);
    }

    // From round 50000 on, the key margin and the ceiling are no longer enforced, leaving the
    // drawn moves, caps and pairs to reach the target.
    if (round < 50000) {
        // Key skills stay at least 2 above every other skill.
        for (int32_t k = 0; k < skillCount; ++k) {
            if (isKeySkill(k, keys))
                continue;
            for (int32_t i = 0; i < 3; ++i) {
                int32_t m = keys[i];
                if (m < 0 || getSkill(m) >= getSkill(k) + 2)
                    continue;
                // Example: key at 60 and another skill at 61 give gap = 61 - 60 + 2 = 3. Raising
                // asks for the key to go up by 3, to 63; lowering asks for the other skill to go
                // down by 3, to 58.
                int32_t gap = getSkill(k) - getSkill(m) + 2;
                if (raise)
                    adjustSkill(m, true, gap);
                else
                    adjustSkill(k, false, gap);
            }
        }
        // With target 55, any skill above 73 is lowered to 73.
        for (int32_t k = 0; k < skillCount; ++k) {
            if (getSkill(k) > quality + 18)
                adjustSkill(k, false, getSkill(k) - (quality + 18));
        }
    }
    // Redrawn every round, so the value that stays is the last round's draw.
    core.skills[determinationSlot] = static_cast<int8_t>(4 + draw(46));
}

void spiller::generateRatings(int32_t quality, int32_t key1, int32_t key2, int32_t key3)
{
    // Keys outside 0-27 become -1. firstKey is the first valid key in order, or -1 when there is
    // none.
    const int32_t keys[3] = {key1 >= 0 && key1 < skillCount ? key1 : -1,
                             key2 >= 0 && key2 < skillCount ? key2 : -1,
                             key3 >= 0 && key3 < skillCount ? key3 : -1};
    const int32_t firstKey = keys[0] >= 0 ? keys[0] : keys[1] >= 0 ? keys[1] : keys[2];
    const bool keeper = isGoalkeeper(), defender = isDefender(), midfielder = isMidfielder(),
               attacker = isAttacker();
    const int32_t q = quality;

    // temperamentSlot gets 2-47.
    core.skills[temperamentSlot] = static_cast<int8_t>(2 + draw(46));

    // Below quality 4 there is no balancing. Every skill rises by q, the first key gets q - 1
    // more, and one random non-key skill loses q - 1. For q 3: all +3, the key +2 more.
    if (q < 4) {
        for (int32_t k = 0; k < skillCount; ++k)
            adjustSkill(k, true, q);
        if (firstKey >= 0) {
            adjustSkill(firstKey, true, q - 1);
            int32_t g = draw(28);
            if (!isKeySkill(g, keys))
                adjustSkill(g, false, q - 1);
        }
        return;
    }

    // The spread b is 10% of q, at least 1. Each skill rises by q - b plus 0..2b-1; for q 60, b is
    // 6 and each skill gets 54-65.
    const int32_t b = std::max<int32_t>(1, percentOf(q, 10));
    for (int32_t k = 0; k < skillCount; ++k)
        adjustSkill(k, true, q - b + draw(2 * b));

    // A move of the named size whose direction is drawn after it.
    auto moveEitherWay = [this](int32_t skill, int32_t amount) {
        bool up = draw(2) == 1;
        adjustSkill(skill, up, amount);
    };
    // For q 60 the size is percentOf(60, 20..59) = 12..35, then up or down.
    moveEitherWay(strength, percentOf(q, 20 + draw(40)));

    if (keeper) {
        adjustSkill(stamina, false, percentOf(q, 40 + draw(10)) + draw(10) + 2);
        adjustSkill(technique, false, percentOf(q, 50 + draw(20)) + draw(20) + 2);
        adjustSkill(setPieces, false, percentOf(q, 50 + draw(20)) + draw(20) + 2);
        // Skills 17-27 get a random move only for keepers.
        for (int32_t k = 17; k <= 27; ++k)
            moveEitherWay(k, percentOf(q, 20 + draw(40)));
    } else {
        moveEitherWay(pace, percentOf(q, 20 + draw(40)));
        moveEitherWay(workRate, percentOf(q, 20 + draw(40)));
        // Players who are neither midfielders nor attackers lose creativity. Midfielders and
        // attackers each gain some, so a player who is both gets both gains.
        if (!midfielder && !attacker)
            adjustSkill(creativity, false, percentOf(q, 25 + draw(50)) + draw(4) + 1);
        if (midfielder)
            adjustSkill(creativity, true, percentOf(q, 2 + draw(20)) + draw(3));
        if (attacker)
            adjustSkill(creativity, true, percentOf(q, 1 + draw(10)) + draw(3));
        if (!defender)
            adjustSkill(positioning, false, 1 + draw(10));
        // Players who are neither defenders nor midfielders lose marking, tackling, aerial ability
        // and stamina.
        if (!defender && !midfielder) {
            int32_t first = draw(7);
            adjustSkill(manMarking, false, first + percentOf(q, 10 + draw(50)));
            int32_t second = draw(7);
            adjustSkill(tackling, false, second + percentOf(q, 10 + draw(50)));
            adjustSkill(aerialAbility, false, draw(10));
            adjustSkill(stamina, false, draw(8));
        }
        if (!midfielder && !attacker) {
            adjustSkill(passing, false, percentOf(q, 25 + draw(25)) + 2);
            adjustSkill(shooting, false, percentOf(q, 50 + draw(10)) + 1);
            adjustSkill(crossing, false, percentOf(q, 10 + draw(20)) + 1);
            adjustSkill(technique, false, percentOf(q, 18 + draw(37)) + 2);
            for (int32_t k : {setPieces, offTheBall, heading})
                adjustSkill(k, false, percentOf(q, 10 + draw(20)) + 1);
            // Defenders win back marking, tackling, positioning and aerial ability after the
            // general cuts above.
            if (defender) {
                adjustSkill(manMarking, true, percentOf(q, 1 + draw(10)) + draw(7));
                adjustSkill(tackling, true, percentOf(q, 1 + draw(10)) + draw(7));
                adjustSkill(positioning, true, percentOf(q, 1 + draw(10)) + draw(5));
                adjustSkill(aerialAbility, true, percentOf(q, 1 + draw(10)) + draw(5));
            }
        }
    }

    // Only a valid key1 gets the larger boost, 3..20 for q 60 (0..6 + 0..11 + 3). If key1 is
    // invalid, the next valid key gets a smaller one.
    if (keys[0] >= 0)
        adjustSkill(keys[0], true, percentOf(q, 1 + draw(10)) + draw(12) + 3);
    else if (firstKey >= 0)
        adjustSkill(firstKey, true, percentOf(q, 1 + draw(10)) + draw(7) + 2);

    // The caps keep some layouts below the top of the scale; a target beyond them is unreachable,
    // so the window is placed where they allow.
    const int32_t target = std::min(q, highestReachableQuality());
    // The loop stops once the average lands in target x 1000 to target x 1000 + 999, e.g.
    // 55000-55999 for 55. After maxBalanceRounds rounds it stops wherever the average is.
    for (int32_t round = 0; round < maxBalanceRounds; ++round) {
        balanceRound(target, round, keys);
        int32_t average = getAverageRating();
        if (average >= target * 1000 && average < target * 1000 + 1000)
            break;
    }
}

// ---------------------------------------------------------------- wages and contracts

int32_t spiller::computeWage(int32_t kind) const
{
    // Scores up to 800 use a band table that ignores kind; higher scores use a base chosen by band
    // and kind.
    const int32_t s = getBestPositionScore();
    int32_t base;
    int32_t spread;
    if (s <= 800) {
        static const struct { int32_t above, base, spread; } bands[] = {
            {750, 300, 90}, {700, 250, 90}, {650, 200, 90}, {600, 150, 90}, {550, 100, 90},
            {500, 75, 20},  {450, 50, 20},  {-2147483647 - 1, 40, 25}};
        int32_t i = 0;
        // The scan runs from the top; the first threshold below s wins, and the last threshold is
        // the int32 minimum, so the scan always stops. s 620 skips 750, 700 and 650 and stops at
        // 600: base 150, spread 90.
        while (s <= bands[i].above)
            ++i;
        base = bands[i].base;
        spread = bands[i].spread;
    } else {
        // A kind outside 1-4 gives 0 only for scores above 800.
        if (kind < 1 || kind > 4)
            return 0;
        // Bases by band (above 1150, 1101-1150, ..., 801-850) and kind 1-4.
        static const int32_t bases[8][4] = {
            {3200, 1000, 700, 300}, {2200, 1000, 700, 300}, {1100, 1100, 700, 300}, {950, 950, 700, 300},
            {800, 800, 700, 300},   {700, 700, 700, 300},   {600, 600, 600, 300},   {500, 500, 500, 300}};
        // s 1000: 7 - 199 / 50 = 4, the 951-1000 row; s 801 gives row 7 and s 1150 gives row 1.
        int32_t band = s > 1150 ? 0 : 7 - (s - 801) / 50;
        base = bases[band][kind - 1];
        spread = base >= 1000 ? 900 : 90;
    }
    // Euro: base 150 with spread 90 gives 1500 to 2390.
    return (base + draw(spread)) * 10;
}

void spiller::generateContract(int32_t kind)
{
    core.wage = computeWage(kind);
    // The contract is 52, 104, 156 or 208 weeks.
    core.contractWeeks = static_cast<int16_t>(52 * (1 + draw(4)));
    generateDemands(kind);
}

void spiller::generateDemands(int32_t kind)
{
    int32_t years = 2 + draw(3);
    // The years asked are 2-4, and never fewer than the whole years left on the contract.
    core.contractYearsAsked = static_cast<uint8_t>(std::max<int32_t>(years, core.contractWeeks / 52));
    core.wageAsked = core.wage;
    // Up to three fresh wage draws; the first one above the current wage becomes the asking wage,
    // otherwise the asking wage equals the current wage.
    for (int32_t tries = 0; tries < 3; ++tries) {
        int32_t asked = computeWage(kind);
        if (asked > core.wage) {
            core.wageAsked = asked;
            break;
        }
    }
}

// ---------------------------------------------------------------- contract offers

int32_t spiller::evaluateContractOffer(int32_t wageOffered, int32_t /*signingFee*/, int32_t endSeason,
                                       int32_t season, int32_t week, int32_t weeksPerSeason, bool store,
                                       bool renewal, bool underContract)
{
    // All three draws are taken up front, so the random sequence advances by three whichever
    // branch decides.
    const int32_t first = gameRandom(), second = gameRandom(), third = gameRandom();
    // Offers are in tens of euro, wages in euro.
    const int64_t offer = static_cast<int64_t>(wageOffered) * 10;
    const float asked = static_cast<float>(core.wageAsked);
    const float lessTwenty = asked - asked * 0.2f;
    const float lessTen = asked - asked * 0.1f;
    const float lessFive = asked - asked * 0.05f;
    const float offered = static_cast<float>(offer);
    // Example: the offer ends next season, week 10, 46 weeks per season: 46 + 52 - 10 = 88 weeks.
    const int32_t offeredWeeks = weeksPerSeason + (endSeason - season) * 52 - week;

    // Under contract with more than 52 weeks left, any offer below the current wage gives 2.
    if (underContract && core.contractWeeks > 52 && offer < core.wage)
        return 2;
    if (renewal) {
        if (offer >= core.wageAsked)
            return 1;
        // With 2000 asked, an offer of 2000 or more gives 1, 1600-1999 gives 3, and anything lower
        // gives 2.
        return offered >= lessTwenty ? 3 : 2;
    }
    if (offer < core.wage && offer < core.wageAsked && core.contractWeeks > 60)
        return 2;
    // Below 80% of the asking wage always gives 2. Below 90% gives 2 when third % 10 > 2, below
    // 95% when second % 12 > 6, and any shortfall when first % 10 > 7.
    if (offered < lessTwenty || (offered < lessTen && third % 10 > 2) ||
        (offered < lessFive && second % 12 > 6) || (offer < core.wageAsked && first % 10 > 7))
        return 2;
    // Any offer longer than 52 weeks is accepted, as is one reaching the current length minus 2.
    // The new wage and length are written only when store is set.
    if (offeredWeeks >= core.contractWeeks - 2 || offeredWeeks > 52) {
        if (store) {
            core.wage = static_cast<int32_t>(offer);
            core.contractWeeks = static_cast<int16_t>(offeredWeeks);
        }
        return 1;
    }
    return 2;
}

// ---------------------------------------------------------------- estimated value

int32_t spiller::getEstimatedValue() const
{
    // s = (average / 1000 + best x 2 / 24 + potential) / 4. Average 60000, best 960 and potential
    // 70 give (60 + 80 + 70) x 0.25 = 52, so the value is 52000 - 22000 = 30000.
    const int32_t s = static_cast<int32_t>(
        (getAverageRating() * 0.001 + getBestPositionScore() * 2.0 / 24.0 + core.potential) * 0.25);
    int32_t value;
    // Each band rises steeply toward its top: s 35 gives 4300 / 5 + 650 = 1510, s 49 gives 25500
    // and s 50 gives 28000.
    if (s < 10)
        value = 18 / (10 - s);
    else if (s < 20)
        value = 175 / (20 - s) + 3;
    else if (s < 30)
        value = 850 / (30 - s) + 120;
    else if (s < 40)
        value = 4300 / (40 - s) + 650;
    else if (s < 50)
        value = 22000 / (50 - s) + 3500;
    else
        value = 1000 * s - 22000;

    const int32_t age = core.age;
    int32_t change = 0;
    if (age > 35)
        change = -70;
    else if (age >= 34)
        change = -30;
    else if (age >= 31)
        change = -15;
    else if (age >= 28)
        change = -5;
    else if (age >= 23)
        change = 0;
    else if (age >= 21)
        change = 5;
    else if (age >= 19)
        change = 15;
    else
        change = 25;
    // Age 20 adds 15%: 1510 becomes 1736. The attacker bonus compounds on that result.
    value += percentOf(value, change);
    if (isAttacker())
        value += percentOf(value, 15);
    return std::max<int32_t>(value, 1);
}

// ---------------------------------------------------------------- from a youth player

void spiller::initFromYouthPlayer(int32_t id, int32_t clubId, const youthPlayer& youth, int32_t wageKind,
                                  int32_t contractWeeks, bool ratingsOnly)
{
    setIdentity(id, clubId, youth.getLastName(), youth.getFirstName());
    setAgeAndNation(youth.getAge(), youth.getNationality());
    setPositionFlags(youth.isGoalkeeper(), youth.isDefender(), youth.isMidfielder(), youth.isAttacker(),
                     youth.isLeftSided(), youth.isCentral(), youth.isRightSided());
    core.potential = static_cast<int8_t>(youth.getPotential());
    // youthPlayer::noSkill becomes -1, which generateRatings treats as no key.
    auto key = [&youth](int32_t n) {
        int32_t k = youth.getKeySkill(n);
        return k == youthPlayer::noSkill ? -1 : k;
    };
    generateRatings(youth.getCurrentRating(), key(1), key(2), key(3));
    // With ratingsOnly set, stats, contract and wage are left untouched.
    if (ratingsOnly)
        return;
    startSeasonStats();
    generateContract(wageKind);
    computeWage(wageKind);
    // Without a club the wage, contract and youthByte are zeroed. Otherwise the wage is cut by
    // 10-19% (a 2000 wage loses 200-380) and the given contract length replaces the drawn one.
    if (clubId == noClub) {
        core.wage = 0;
        core.contractWeeks = 0;
        core.youthByte = 0;
    } else {
        core.wage -= percentOf(core.wage, 10 + draw(10));
        core.contractWeeks = static_cast<int16_t>(contractWeeks);
    }
}
