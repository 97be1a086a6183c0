/*
 * Checks how spiller generates and judges players: wages by best position score, contract lengths
 * and demands, answers to contract offers, estimated values, seeded skill ratings and a senior
 * player made from a youth record. Most players start as a playerBytes record that readOne writes
 * and reads back, so each test controls the stored fields; withBestScore and uniform shape the
 * skills. seedGameRandom is called before every random step so the draws repeat, and one test
 * reseeds to predict the first draw.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/spiller.h"
#include "model/utility.h"
#include "model/youthPlayer.h"
#include "playerFiles.h"

using playerTest::fileOf;
using playerTest::playerBytes;

namespace {

// Maps each of the 18 stored skill slots to a skill number; slotOf searches it to find where a
// numbered skill is stored.
const int outfieldOrder[18] = {2, 1, 5, 10, 7, 8, 9, 4, 14, 15, 11, -2, 12, 3, 6, 13, 0, 16};

// A failed read counts as a test failure, but the player is still returned so the caller carries
// on.
std::unique_ptr<spiller> readOne(const playerBytes& p)
{
    std::vector<uint8_t> data = fileOf({p});
    recordReader in(data.data(), data.size());
    std::unique_ptr<spiller> player(new spiller());
    EXPECT_TRUE(player->read(in));
    return player;
}

// Returns -1 when no slot holds that skill number.
int slotOf(int skill)
{
    for (int slot = 0; slot < 18; ++slot)
        if (outfieldOrder[slot] == skill)
            return slot;
    return -1;
}

// A centre back whose best position score (defence) is exactly s: every skill at v, the rest
// made up with Man Marking and Positioning (weight 4, defence only) and Tackling (weight 5).
std::unique_ptr<spiller> withBestScore(int s)
{
    playerBytes p;
    // rest equals s % 24 + 24, so it always lies between 24 and 47. This keeps x and y
    // non-negative, and the loop ends within four steps because each 5 moves the remainder mod 4
    // by one. For s = 1151: v = 46, rest = 47, y = 3, x = 8, so skill 2 gets 49 and skills 1 and
    // 16 get 50 each (4·8 + 5·3 = 47). For s = 1000: v = 40, rest = 40, y = 0, x = 10.
    int v = s / 24 - 1;
    int rest = s - 24 * v;
    int y = 0;
    while ((rest - 5 * y) % 4 != 0)
        ++y;
    int x = (rest - 5 * y) / 4;
    for (int slot = 0; slot < 18; ++slot)
        p.skills[slot] = static_cast<int8_t>(v);
    p.skills[slotOf(1)] = static_cast<int8_t>(v + (x + 1) / 2);
    p.skills[slotOf(16)] = static_cast<int8_t>(v + x / 2);
    p.skills[slotOf(2)] = static_cast<int8_t>(v + y);
    // D and C in the G, D, M, A, L, C, R order that uniform also uses. The read-back score is
    // checked against s before returning.
    const uint8_t flags[7] = {0, 1, 0, 0, 0, 1, 0};
    std::copy(flags, flags + 7, p.positions);
    std::unique_ptr<spiller> player = readOne(p);
    EXPECT_EQ(player->getBestPositionScore(), s);
    return player;
}

// Every skill is set to v, and a position flag is set for each of the letters G, D, M, A, L, C, R
// found in roles; keeper only adds G on top.
playerBytes uniform(int v, bool keeper, const char* roles)
{
    playerBytes p;
    for (int8_t& s : p.skills)
        s = static_cast<int8_t>(v);
    std::string r(roles);
    const char names[7] = {'G', 'D', 'M', 'A', 'L', 'C', 'R'};
    for (int i = 0; i < 7; ++i)
        p.positions[i] = r.find(names[i]) != std::string::npos ? 1 : 0;
    if (keeper)
        p.positions[0] = 1;
    return p;
}

} // namespace

TEST(playerGeneration, wageBands)
{
    const struct {
        int score, kind, low, high;   // weekly wage / 10
    } rows[] = {
        {1151, 1, 3200, 4099}, {1151, 2, 1000, 1899}, {1150, 1, 2200, 3099}, {1150, 4, 300, 389},
        {1100, 2, 1100, 1999}, {1051, 1, 1100, 1999}, {1050, 1, 950, 1039},  {1001, 2, 950, 1039},
        {1000, 3, 700, 789},   {951, 1, 800, 889},    {950, 2, 700, 789},    {901, 3, 700, 789},
        {900, 3, 600, 689},    {851, 1, 600, 689},    {850, 4, 300, 389},    {801, 4, 300, 389},
        {801, 5, 0, 0},        {801, 0, 0, 0},        {800, 5, 300, 389},    {800, 0, 300, 389},
        {751, 1, 300, 389},    {750, 2, 250, 339},    {700, 9, 200, 289},    {650, 1, 150, 239},
        {600, 1, 100, 189},    {551, 1, 100, 189},    {550, 1, 75, 94},      {501, 3, 75, 94},
        {500, 1, 50, 69},      {451, 1, 50, 69},      {450, 1, 40, 64},      {100, 4, 40, 64},
    };
    // Each row seeds with its own score, so its 2000 draws repeat exactly. The wage must be a
    // whole multiple of ten, and its tenths are tracked. The 801 rows of kinds 5 and 0 have the
    // band 0 to 0, so every one of their draws must give exactly 0.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.score) + " kind " + std::to_string(r.kind));
        std::unique_ptr<spiller> p = withBestScore(r.score);
        seedGameRandom(static_cast<uint32_t>(r.score));
        // Sentinels that the first draw replaces.
        int low = 1 << 30, high = -1;
        for (int i = 0; i < 2000; ++i) {
            int wage = p->computeWage(r.kind);
            EXPECT_EQ(wage % 10, 0);
            low = std::min(low, wage / 10);
            high = std::max(high, wage / 10);
        }
        // The narrow bands are met end to end; the wide ones stay inside.
        if (r.high - r.low < 100) {
            EXPECT_EQ(low, r.low);
            EXPECT_EQ(high, r.high);
        } else {
            EXPECT_GE(low, r.low);
            EXPECT_LE(high, r.high);
        }
    }
}

TEST(playerGeneration, contractsAndDemands)
{
    std::unique_ptr<spiller> p = withBestScore(1000);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        seedGameRandom(seed);
        p->generateContract(2);
        int weeks = p->getContractWeeks();
        // The contract is a whole number of years, one to four.
        EXPECT_TRUE(weeks == 52 || weeks == 104 || weeks == 156 || weeks == 208) << weeks;
        // Wages here are in euro, ten times the units of the wage band table.
        EXPECT_GE(p->getWage(), 8000);
        EXPECT_LE(p->getWage(), 8890);
        // The years asked are never fewer than two or than the years just given, and never more
        // than four.
        EXPECT_GE(p->getContractYearsDemand(), std::max(2, weeks / 52));
        EXPECT_LE(p->getContractYearsDemand(), 4);
        // Asked more than paid, or after three draws that were not, exactly what is paid.
        EXPECT_GE(p->getWageDemand(), p->getWage());
    }
    // Every draw of the lowest band lies under a wage that high: the demand stays the wage.
    std::unique_ptr<spiller> low = withBestScore(300);
    low->setContract(5000, 30);
    low->generateDemands(1);
    EXPECT_EQ(low->getWageDemand(), 5000);
}

TEST(playerGeneration, contractOfferAnswers)
{
    // wage and asked in euro, offer in tens; the game is in week 10 of 40 of season 5.
    const struct {
        const char* name;
        int wage, asked, weeks, offer, endSeason;
        bool renewal, underContract;
        int answer;
    } rows[] = {
        {"renewal at the asking wage", 9000, 10000, 30, 1000, 6, true, false, 1},
        {"renewal 20% below", 9000, 10000, 30, 800, 6, true, false, 3},
        {"renewal further below", 9000, 10000, 30, 799, 6, true, false, 2},
        {"long contract, offer under the wage", 20000, 25000, 100, 1999, 7, true, true, 2},
        // The offer is in tens: 2000 is the current wage of 20000, not a tenth of it.
        {"long contract, offer at the wage", 20000, 25000, 100, 2000, 7, true, true, 3},
        {"short contract, under the wage", 20000, 24000, 40, 1999, 7, true, true, 3},
        {"new deal far below", 9000, 10000, 30, 700, 6, false, false, 2},
        {"under both wages with years left", 12000, 13000, 61, 1100, 6, false, false, 2},
        {"asking wage, long enough", 9000, 10000, 30, 1000, 6, false, false, 1},
        {"asking wage, to this season's end", 9000, 10000, 20, 1000, 5, false, false, 1},
        {"asking wage, shorter than before", 9000, 10000, 40, 1000, 5, false, false, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        playerBytes b;
        b.wage = r.wage;
        b.wageAsked = r.asked;
        b.contractWeeks = static_cast<int16_t>(r.weeks);
        std::unique_ptr<spiller> p = readOne(b);
        // Every row uses the same seed, so any draw the evaluation makes is fixed.
        seedGameRandom(3);
        EXPECT_EQ(p->evaluateContractOffer(r.offer, 0, r.endSeason, 5, 10, 40, false, r.renewal, r.underContract),
                  r.answer);
        // Without the store flag (the seventh argument), the wage stays as read whatever the
        // answer.
        EXPECT_EQ(p->getWage(), r.wage);
    }

    // Accepted with store: the wage in euro and the offered length (to the end of season 6).
    playerBytes b;
    b.wage = 9000;
    b.wageAsked = 10000;
    std::unique_ptr<spiller> p = readOne(b);
    EXPECT_EQ(p->evaluateContractOffer(1050, 0, 6, 5, 10, 40, true, false, false), 1);
    EXPECT_EQ(p->getWage(), 10500);
    // 82 weeks: the 30 left of season 5 (40 − 10) plus the 52 of season 6.
    EXPECT_EQ(p->getContractWeeks(), 40 + 52 - 10);

    // Just under the asking wage the first of the three draws decides.
    int accepted = 0, rejected = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        seedGameRandom(seed);
        // Takes the seed's first draw, then resets the seed so the evaluation sees that same draw
        // first.
        int first = gameRandom();
        seedGameRandom(seed);
        playerBytes c;
        c.wage = 9000;
        c.wageAsked = 10000;
        std::unique_ptr<spiller> q = readOne(c);
        int answer = q->evaluateContractOffer(999, 0, 6, 5, 10, 40, false, false, false);
        // Only a last digit of 8 or 9 in that draw leads to answer 2.
        EXPECT_EQ(answer, first % 10 > 7 ? 2 : 1) << seed;
        (answer == 1 ? accepted : rejected)++;
    }
    // The sixty seeds must give both answers, so the draw really decides.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

TEST(playerGeneration, estimatedValues)
{
    const struct {
        int skills, potential, age;
        const char* roles;
        int value;
    } rows[] = {
        {40, 60, 25, "MC", 7900},  {40, 60, 17, "AC", 11356}, {20, 40, 36, "DC", 87},
        {10, 10, 30, "MC", 19},    {5, 5, 20, "MC", 3},       {1, 0, 34, "MC", 2},
        {1, -2, 25, "MC", 1},      {60, 80, 31, "DC", 36550}, {30, 50, 22, "MC", 1585},
        {40, 60, 25, "G", 7900},   {30, 50, 28, "AC", 1650},  {30, 50, 34, "MC", 1057},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.skills) + " " + r.roles + " " + std::to_string(r.age));
        // The roles letters alone set the flags, so the "G" row still gets the keeper flag; its
        // value matches the MC row with the same numbers.
        playerBytes b = uniform(r.skills, false, r.roles);
        b.potential = static_cast<int8_t>(r.potential);
        b.age = static_cast<int8_t>(r.age);
        EXPECT_EQ(readOne(b)->getEstimatedValue(), r.value);
    }
}

TEST(playerGeneration, seededRatingsLandInTheirWindow)
{
    const struct {
        const char* roles;
        int highest;
    } kinds[] = {{"G", 87}, {"DC", 85}, {"MC", 89}, {"AC", 80}, {"DMR", 89}, {"MAL", 89}};
    for (const auto& k : kinds) {
        spiller probe;
        std::string r(k.roles);
        auto has = [&r](char c) { return r.find(c) != std::string::npos; };
        probe.setPositionFlags(has('G'), has('D'), has('M'), has('A'), has('L'), has('C'), has('R'));
        // Each set of positions has a ceiling. A requested quality above it is clamped, so quality
        // 95 for a keeper targets 87.
        EXPECT_EQ(probe.highestReachableQuality(), k.highest) << k.roles;
        for (int quality : {4, 12, 30, 50, 70, 88, 95, 99, 120}) {
            for (uint32_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(std::string(k.roles) + " quality " + std::to_string(quality) + " seed " +
                             std::to_string(seed));
                seedGameRandom(seed);
                spiller p;
                p.setPositionFlags(has('G'), has('D'), has('M'), has('A'), has('L'), has('C'), has('R'));
                // Odd seeds pass 18 for keepers and 9 for others as the second argument, even
                // seeds pass -1, so both paths run.
                int key = seed % 2 ? (has('G') ? 18 : 9) : -1;
                p.generateRatings(quality, key, -1, -1);
                int target = std::min(quality, k.highest);
                // The average rating is in thousandths: quality 30 must give 30000 to 30999.
                EXPECT_GE(p.getAverageRating(), target * 1000);
                EXPECT_LT(p.getAverageRating(), target * 1000 + 1000);
                EXPECT_GE(p.getTemperament(), 2);
                EXPECT_LE(p.getTemperament(), 47);
                EXPECT_GE(p.getSkill(14), 4);
                EXPECT_LE(p.getSkill(14), 49);
                for (int s = 0; s < 28; ++s) {
                    // Only skills that have a storage slot for this kind of player are checked.
                    if (spiller::slotOfSkill(s, has('G')) < 0)
                        continue;
                    EXPECT_GE(p.getSkill(s), 1) << s;
                    EXPECT_LE(p.getSkill(s), 99) << s;
                }
            }
        }
    }

    // Below 4 every skill is lifted by the quality and nothing is balanced.
    spiller low;
    low.setPositionFlags(false, false, true, false, false, true, false);
    seedGameRandom(1);
    low.generateRatings(3, -1, -1, -1);
    for (int s = 0; s <= 16; ++s)
        EXPECT_EQ(low.getSkill(s), 3) << s;
    EXPECT_EQ(low.getAverageRating(), 3000);
}

TEST(playerGeneration, seniorPlayerFromAYouthPlayer)
{
    // A youth record laid out by hand: id, two names, a u16 nationality, six bytes, the position
    // flags and a last byte.
    std::vector<uint8_t> data;
    recordWriter w(data);
    w.i32(9001);
    w.lengthString("Tom", false, true, true);
    w.lengthString("Young", false, true, true);
    w.u16(130);
    // 40, 77 and 17 come back below as rating, potential and age.
    for (uint8_t v : {40, 77, 17, 9, 255, 255})
        w.u8(v);
    w.u8(0x28);   // attacker, centre
    w.u8(0);
    recordReader in(data.data(), data.size());
    youthPlayer y;
    ASSERT_TRUE(y.read(in));

    // Club -1 gets no wage and no contract; club 12 gets a wage and the 104 weeks passed in.
    for (int club : {-1, 12}) {
        SCOPED_TRACE(club);
        seedGameRandom(7);
        spiller p;
        p.initFromYouthPlayer(-9000123, club, y, 3, 104, false);
        EXPECT_EQ(p.getId(), -9000123);
        EXPECT_EQ(p.getClubId(), club);
        EXPECT_EQ(p.getFullName(), "Tom Young");
        EXPECT_EQ(p.getAge(), 17);
        EXPECT_EQ(p.getNationality(), 130);
        EXPECT_TRUE(p.isAttacker());
        EXPECT_TRUE(p.isCentral());
        EXPECT_FALSE(p.isMidfielder());
        EXPECT_EQ(p.getPotential(), 77);
        EXPECT_GE(p.getAverageRating(), 40000);
        EXPECT_LT(p.getAverageRating(), 41000);
        EXPECT_NE(p.getLeagueStats(), nullptr);
        if (club == -1) {
            EXPECT_EQ(p.getWage(), 0);
            EXPECT_EQ(p.getContractWeeks(), 0);
        } else {
            EXPECT_GT(p.getWage(), 0);
            EXPECT_EQ(p.getContractWeeks(), 104);
        }
        EXPECT_GT(p.getWageDemand(), 0);
    }
    spiller ratingsOnly;
    // With the last argument true, the player gets ratings only: no league stats and no wage.
    ratingsOnly.initFromYouthPlayer(5, 12, y, 3, 104, true);
    EXPECT_EQ(ratingsOnly.getLeagueStats(), nullptr);
    EXPECT_EQ(ratingsOnly.getWage(), 0);
    EXPECT_GE(ratingsOnly.getAverageRating(), 40000);
}
