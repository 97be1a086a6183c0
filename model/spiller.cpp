// Sections: skill layout tables - construction and reading - names - skills and ratings -
// statistics - history - contract, condition and bids - id scans
#include "model/spiller.h"

#include "model/gameText.h"
#include "model/qvAction.h"

// ---------------------------------------------------------------- skill layout tables

namespace {

// Slot (0-17, the file's order) of each skill index 0-27 in the outfield and keeper layouts.
const int8_t outfieldSlots[28] = {16, 1,  0,  13, 7,  2,  14, 4,  5,  6,  3,  10, 12, 15,
                                  8,  9,  17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Indexes 6, 7, 12 and 14 map to the same slot in both layouts, so those skills survive a change
// of the keeper flag. A -1 marks a skill the layout lacks, and getSkill reads it as 0. Neither
// table maps to slot 11, which belongs to temperamentSlot.
const int8_t keeperSlots[28] = {-1, -1, -1, -1, -1, -1, 14, 4,  -1, -1, -1, -1, 12, -1,
                                8,  -1, -1, 17, 15, 16, 5,  1,  10, 13, 7,  2,  0,  3};
// Keepers leave this slot free; Set Pieces moves it (the keeper caps hold it low).
const int32_t keeperSetPiecesSlot = 9;

// skill is an index 0-27, which weightedSum turns into a slot through getSkill, not a slot itself.
struct weightedSkill {
    int8_t skill;
    int8_t weight;
};

// Position-group weights: score = sum of weight x skill.
const weightedSkill keeperWeights[] = {{17, 2}, {19, 2}, {20, 2}, {25, 2}, {26, 2}, {27, 2},
                                       {18, 3}, {21, 3}, {22, 3}, {23, 1}, {24, 1}, {6, 1}};
// The weights of each of the four tables sum to 24, so group scores share one scale: every listed
// skill at 50 gives 1200.
const weightedSkill defenceWeights[] = {{1, 4}, {16, 4}, {6, 2}, {8, 3}, {5, 3},
                                        {12, 1}, {3, 1}, {7, 1}, {2, 5}};
const weightedSkill midfieldWeights[] = {{12, 2}, {0, 2}, {13, 2}, {15, 2}, {8, 2}, {11, 2}, {7, 2},
                                         {10, 2}, {2, 2}, {3, 3}, {4, 1}, {5, 1}, {6, 1}};
const weightedSkill attackWeights[] = {{9, 4},  {4, 4},  {0, 2}, {11, 2}, {12, 3}, {5, 3},
                                       {13, 1}, {15, 1}, {3, 1}, {7, 1},  {6, 1},  {10, 1}};

// Reads through getSkill, so a skill of the other layout adds 0 instead of reading a wrong slot.
template <std::size_t N>
int32_t weightedSum(const spiller& p, const weightedSkill (&weights)[N])
{
    int32_t sum = 0;
    for (const weightedSkill& w : weights)
        sum += w.weight * p.getSkill(w.skill);
    return sum;
}

// These arrays must stay in step with the counts 14 and 16 passed to meanOfSkills in
// getAverageRating. The outfield list leaves out index 14.
const int32_t keeperAverageSkills[] = {6, 7, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
const int32_t outfieldAverageSkills[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16};

} // namespace

// Bounds the index before it indexes the 28-entry tables.
int32_t spiller::slotOfSkill(int32_t index, bool keeper)
{
    if (index < 0 || index > 27)
        return -1;
    return keeper ? keeperSlots[index] : outfieldSlots[index];
}

// ---------------------------------------------------------------- construction and reading

spiller::spiller() = default;

spiller::~spiller()
{
    releaseOwned();
}

// Runs at the start of every read and when a scan ends, as well as on destruction. It also clears
// the name-cache flags so names rebuild. The attachment is deleted only when owned, but it is
// always detached.
void spiller::releaseOwned()
{
    lastName.clear();
    firstName.clear();
    shortLastName.clear();
    fullName.clear();
    shortLastNameBuilt = fullNameBuilt = false;
    hasSeasonStats = false;
    loanStats.reset();
    history = freeStatsChain(history);
    listClubName.clear();
    otherClubName.clear();
    if (ownsAddedRatings)
        delete addedRatings;
    addedRatings = nullptr;
    ownsAddedRatings = false;
}

// readRest runs only after the identity read succeeded, so a short identity returns false at once.
bool spiller::read(recordReader& in)
{
    return readIdentity(in) && readRest(in);
}

bool spiller::readIfOfClub(recordReader& in, int32_t clubId)
{
    if (!readIdentity(in))
        return false;
    // A player of another club still consumes his whole record through skipRest, which leaves the
    // reader at the next record.
    return core.clubId == clubId ? readRest(in) : skipRest(in);
}

bool spiller::readIdentity(recordReader& in)
{
    // Starting from core = fileFields() keeps nothing of a previously held player. transferStatus
    // and valuation are not in the file, so they are reset here too.
    releaseOwned();
    core = fileFields();
    transferStatus = 0;
    valuation = -1;

    core.id = in.i32();
    lastName = in.lengthString(true);
    firstName = in.lengthString(true);
    core.clubId = in.i16();
    return !in.failed();
}

bool spiller::readRest(recordReader& in)
{
    // A retired record stops after the club id. All later fields keep their constructed values,
    // and hasSeasonStats stays false, so the statistics getters return null.
    if (core.clubId == retiredClub)
        return true;
    in.bytes(core.positions, sizeof core.positions);
    // A placeholder (negative id) ends after the position flags. It returns true unless the flags
    // themselves were cut.
    if (in.failed() || core.id < 0)
        return !in.failed();

    core.age = in.i8();
    core.nation = in.i16();
    in.bytes(core.skills, sizeof core.skills);
    in.bytes(core.form, sizeof core.form);
    core.potential = in.i8();
    core.contractWeeks = in.i16();
    core.wage = in.i32();
    core.contractYearsAsked = in.u8();
    core.wageAsked = in.i32();
    core.onLoan = in.u8();
    // The loan parent, weeks and a loan statistics block appear only when the flag byte is
    // nonzero; skipRest takes the same branch.
    if (core.onLoan) {
        core.loanParent = in.i32();
        core.loanWeeks = in.i16();
        loanStats.reset(new stats());
        loanStats->read(in);
    }
    core.injuryKind = in.u8();
    core.injuryDays = in.i16();
    core.banMatches = in.u8();
    core.unusedByte = in.u8();
    core.scoringRun = in.i16();
    core.blankRun = in.i16();
    core.consecutiveStarts = in.i16();
    // Marks statistics present before reading them. If the read then fails, releaseOwned clears
    // the mark again.
    startSeasonStats();
    for (stats& s : seasonStats)
        s.read(in);
    // A 2-byte count. Per minHistoryEntryBytes, the shortest entry bounds it by the bytes left, so
    // a damaged count fails the reader instead of driving the loop.
    core.historyCount = static_cast<int16_t>(in.count(2, minHistoryEntryBytes));
    stats* tail = nullptr;
    for (int32_t i = 0; i < core.historyCount && !in.failed(); ++i) {
        stats* entry = new stats();
        entry->read(in);
        // appendToChain advances tail, so each append costs the same and the chain stays oldest
        // first.
        appendToChain(history, tail, entry);
    }
    // A failure anywhere frees the names, statistics and history already read.
    if (in.failed()) {
        releaseOwned();
        return false;
    }
    return true;
}

// The bytes readRest would read, passed over with the same checks: the same flags and counts
// decide what follows, and the reader fails where readRest would have. The fields of the record
// file have the widths of the fields they are read into.
bool spiller::skipRest(recordReader& in)
{
    if (core.clubId == retiredClub)
        return true;
    in.skip(sizeof core.positions);
    if (in.failed() || core.id < 0)
        return !in.failed();
    // These sizeof widths must equal the file widths. Changing a field's type in fileFields
    // changes what is skipped here but not what readRest reads.
    in.skip(sizeof core.age + sizeof core.nation + sizeof core.skills + sizeof core.form + sizeof core.potential +
            sizeof core.contractWeeks + sizeof core.wage + sizeof core.contractYearsAsked + sizeof core.wageAsked);
    // The loan flag is read rather than skipped, because it decides whether the loan block
    // follows.
    if (in.u8()) {
        in.skip(sizeof core.loanParent + sizeof core.loanWeeks);
        stats::skip(in);
    }
    in.skip(sizeof core.injuryKind + sizeof core.injuryDays + sizeof core.banMatches + sizeof core.unusedByte +
            sizeof core.scoringRun + sizeof core.blankRun + sizeof core.consecutiveStarts);
    // Passes over all five season blocks, as readRest reads each of seasonStats.
    for (int i = 0; i < seasonSlots; ++i)
        stats::skip(in);
    // Uses the same bounded count as readRest, so a damaged count fails the reader here too.
    const int32_t historyCount = in.count(2, minHistoryEntryBytes);
    for (int32_t i = 0; i < historyCount && !in.failed(); ++i)
        stats::skip(in);
    return !in.failed();
}

void spiller::startSeasonStats()
{
    for (stats& s : seasonStats)
        s.reset();
    hasSeasonStats = true;
}

void spiller::setIdentity(int32_t id, int32_t clubId, const std::string& last, const std::string& first)
{
    core.id = id;
    core.clubId = static_cast<int16_t>(clubId);
    lastName = last;
    firstName = first;
    // Clearing both cache flags makes the next name getter rebuild from the new names.
    shortLastNameBuilt = fullNameBuilt = false;
}

void spiller::setAgeAndNation(int32_t age, int32_t nation)
{
    core.age = static_cast<int8_t>(age);
    core.nation = static_cast<int16_t>(nation);
}

// ---------------------------------------------------------------- names

const std::string& spiller::getShortLastName() const
{
    // Built once, then cached until the names change. 'van der Berg' (12 characters) gives 'Berg',
    // 'Smith' stays whole, and a long name that ends in a space is kept whole.
    if (!shortLastNameBuilt) {
        if (lastName.empty()) {
            shortLastName = firstName;
        } else if (lastName.size() < 8) {
            shortLastName = lastName;
        } else {
            std::size_t space = lastName.rfind(' ');
            if (space == std::string::npos || space + 1 == lastName.size())
                shortLastName = lastName;
            else
                shortLastName = lastName.substr(space + 1);
        }
        shortLastNameBuilt = true;
    }
    return shortLastName;
}

namespace {

bool hasNoFirstName(const std::string& first)
{
    return first.empty() || first == " ";
}

} // namespace

// 'Ann' and 'Lee' give 3+3+2=8: one for the space and one for the terminator. The initial form's 3
// covers the initial, the dot and the terminator.
int32_t spiller::getDisplayNameLength(bool initialForm) const
{
    if (initialForm)
        return static_cast<int32_t>(lastName.size()) + 3;
    return static_cast<int32_t>(firstName.size() + lastName.size()) + 2;
}

std::string spiller::formatDisplayName(bool initialForm) const
{
    // A first name of a single space counts as none: ' ' with 'Lee' gives 'Lee'.
    if (hasNoFirstName(firstName))
        return lastName;
    // 'Ann' and 'Lee' give 'A.Lee', with no space after the dot.
    if (initialForm)
        return std::string(1, firstName[0]) + "." + lastName;
    return firstName + " " + lastName;
}

const std::string& spiller::getFullName() const
{
    if (!fullNameBuilt) {
        fullName = formatDisplayName(false);
        fullNameBuilt = true;
    }
    return fullName;
}

// ---------------------------------------------------------------- skills and ratings

int32_t spiller::getPositionCategory() const
{
    return positionCategory(isGoalkeeper(), isDefender(), isMidfielder(), isAttacker(), isLeftSided(),
                            isCentral(), isRightSided());
}

void spiller::setPositionFlags(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool left,
                               bool centre, bool right)
{
    // The order matches positions[0..6] as the isGoalkeeper..isRightSided getters read them.
    const bool flags[7] = {goalkeeper, defender, midfielder, attacker, left, centre, right};
    for (int i = 0; i < 7; ++i)
        core.positions[i] = flags[i] ? 1 : 0;
}

int32_t spiller::getSkill(int32_t index) const
{
    // The keeper flag picks the layout, so changing the position flags changes which slot each
    // skill index reads.
    int32_t slot = slotOfSkill(index, isGoalkeeper());
    return slot < 0 ? 0 : core.skills[slot];
}

int32_t spiller::adjustSkill(int32_t index, bool raise, int32_t amount)
{
    int32_t slot = slotOfSkill(index, isGoalkeeper());
    // Set Pieces (index 15) has no keeper entry, so for a keeper it moves slot 9. getSkill(15)
    // still returns 0 for a keeper afterwards.
    if (slot < 0 && index == 15 && isGoalkeeper())
        slot = keeperSetPiecesSlot;
    if (slot < 0)
        return 0;
    return adjustValue(slot, raise, amount, 99);
}

int32_t spiller::adjustValue(int32_t slot, bool raise, int32_t amount, int32_t max)
{
    // A slot outside 0-17 changes nothing and returns 0.
    if (slot < 0 || slot >= skillSlots)
        return 0;
    int32_t old = core.skills[slot];
    int32_t value = raise ? old + amount : old - amount;
    // Clamped to 1..max. Old 5 lowered by 10 gives 1 and returns -4; old 95 raised by 10 with max
    // 99 gives 99 and returns 4.
    if (value <= 0)
        value = 1;
    if (value > max)
        value = max;
    core.skills[slot] = static_cast<int8_t>(value);
    return value - old;
}

int32_t spiller::getPositionScore(int32_t group) const
{
    bool keeper = isGoalkeeper();
    switch (group) {
    // The fixed 50 for a group that does not fit lies far below a real sum on the 24-weight scale.
    // getBestPositionScore therefore picks it only when skills are very low, for instance all at
    // 1, which gives 24.
    case 1: return keeper ? weightedSum(*this, keeperWeights) : 50;
    case 2: return keeper ? 50 : weightedSum(*this, defenceWeights);
    case 3: return keeper ? 50 : weightedSum(*this, midfieldWeights);
    case 4: return keeper ? 50 : weightedSum(*this, attackWeights);
    default: return 50;
    }
}

int32_t spiller::getBestPositionScore() const
{
    int32_t best = getPositionScore(1);
    for (int32_t group = 2; group <= 4; ++group) {
        int32_t score = getPositionScore(group);
        if (score > best)
            best = score;
    }
    return best;
}

int32_t spiller::meanOfSkills(const int32_t* indexes, int32_t n) const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum += getSkill(indexes[i]);
    // sum*1000/n truncates: skills 60, 61 and 61 give 182000/3 = 60666. Every caller passes the
    // size of a non-empty table as n.
    return sum * 1000 / n;
}

int32_t spiller::getAverageRating() const
{
    if (isGoalkeeper())
        return meanOfSkills(keeperAverageSkills, 14);
    return meanOfSkills(outfieldAverageSkills, 16);
}

int32_t spiller::getKeeperGeneralRating() const
{
    static const int32_t skills[] = {12, 23, 24};
    return isGoalkeeper() ? meanOfSkills(skills, 3) : 0;
}

int32_t spiller::getGoalkeepingRating() const
{
    static const int32_t skills[] = {17, 18, 19, 21, 22, 25};
    return isGoalkeeper() ? meanOfSkills(skills, 6) : 0;
}

int32_t spiller::getDefensiveRating() const
{
    static const int32_t skills[] = {1, 2, 8, 16};
    return isGoalkeeper() ? 0 : meanOfSkills(skills, 4);
}

int32_t spiller::getOffensiveRating() const
{
    static const int32_t skills[] = {0, 3, 4, 9, 11, 12, 13, 15};
    return isGoalkeeper() ? 0 : meanOfSkills(skills, 8);
}

int32_t spiller::getPhysicalMentalRating() const
{
    static const int32_t keeperSkills[] = {6, 7, 20, 26, 27};
    static const int32_t outfieldSkills[] = {5, 6, 7, 10};
    return isGoalkeeper() ? meanOfSkills(keeperSkills, 5) : meanOfSkills(outfieldSkills, 4);
}

int32_t spiller::getPotential() const
{
    // A retiring player has no stored potential, so an average rating of 64500 shows as 64.
    if (core.potential == retiringPotential)
        return getAverageRating() / 1000;
    return core.potential;
}

int32_t spiller::getFormRating(int32_t n) const
{
    return n >= 0 && n < 5 ? core.form[n] : 255;
}

// ---------------------------------------------------------------- statistics

const stats* spiller::statsOfKind(int32_t kind) const
{
    // A placeholder returns null before the slots are consulted. A retired record returns null
    // through seasonSlot, because hasSeasonStats is false.
    if (core.id < 0)
        return nullptr;
    switch (kind) {
    case 1: return seasonSlot(seasonTotal);
    case 2: return seasonSlot(league);
    case 3: return seasonSlot(cup);
    case 4: return seasonSlot(nonCompetitive);
    default: return nullptr;
    }
}

template <class Get>
int32_t spiller::sumOfKind(int32_t kind, Get get) const
{
    // statsOfKind has no kind 5, so league plus cup is summed here, with the same placeholder
    // check.
    if (kind == 5) {
        if (core.id < 0)
            return 0;
        const stats* a = seasonSlot(league);
        const stats* b = seasonSlot(cup);
        return (a ? get(*a) : 0) + (b ? get(*b) : 0);
    }
    const stats* s = statsOfKind(kind);
    return s ? get(*s) : 0;
}

int32_t spiller::getAppearances(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getAppearances(); });
}

int32_t spiller::getSubAppearances(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getSubAppearances(); });
}

int32_t spiller::getGoals(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getGoals(); });
}

int32_t spiller::getAssists(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getAssists(); });
}

int32_t spiller::getManOfTheMatch(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getManOfTheMatch(); });
}

int32_t spiller::getBookings(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getBookings(); });
}

int32_t spiller::getSendingsOff(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getSendingsOff(); });
}

int32_t spiller::getWins(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getWins(); });
}

int32_t spiller::getDraws(int32_t kind) const
{
    return sumOfKind(kind, [](const stats& s) { return s.getDraws(); });
}

int64_t spiller::getAverageMatchThousandths(int32_t kind) const
{
    if (kind != 5) {
        const stats* s = statsOfKind(kind);
        return s ? s->getAverageThousandths() : 0;
    }
    // Kind 5 sums both rating totals and both rated-match counts before averaging. League 21 over
    // 3 and cup 6 over 1 combine as 27 over 4, not as a mean of the two averages.
    return averageThousandths(sumOfKind(5, [](const stats& s) { return s.getRatingTotal(); }),
                              sumOfKind(5, [](const stats& s) { return s.getRatedMatches(); }));
}

int32_t spiller::getClubAppearances(bool latestSpellOnly) const
{
    int32_t fromHistory = 0;
    // History entries at the current club add their appearances. With history A(10), B(5), A(8)
    // and current club A, this gives 18, but only 8 with latestSpellOnly.
    for (const stats* e = history; e; e = e->next) {
        if (e->getClubId() == core.clubId)
            fromHistory += e->getAppearances();
        else if (latestSpellOnly)
            fromHistory = 0;
    }
    return getAppearances(5) + fromHistory;
}

int32_t spiller::getSelectionPercent(int32_t matches) const
{
    if (matches == 0)
        return 0;
    // A truncated integer percent; 0 matches gives 0 instead of a division.
    return getAppearances(5) * 100 / matches;
}

// ---------------------------------------------------------------- history

int32_t spiller::getTransferHistoryInfo(int32_t kind) const
{
    int32_t result = -1;
    const stats* previous = nullptr;
    // Kind 1 keeps the last entry at another club that does not directly follow a loan-fee entry.
    // Kinds 2 and 3 keep the fee or season of the last entry with a fee of 0 or more, or of the
    // last entry of any fee while on loan.
    for (const stats* e = history; e; previous = e, e = e->next) {
        if (kind == 1) {
            bool afterLoan = previous && previous->getTransferFee() == stats::loanFee;
            if (e->getClubId() != core.clubId && !afterLoan)
                result = e->getClubId();
        } else if (kind == 2 || kind == 3) {
            if (isOnLoan() || e->getTransferFee() >= 0)
                result = kind == 2 ? e->getTransferFee() : e->getSeason();
        }
    }
    return result;
}

bool spiller::wasLoanedInSeason(int32_t season) const
{
    // Walks the whole chain, so the last event decides. A loan-fee entry in the season sets the
    // result, and a later entry with a fee of 0 or more clears it.
    bool loaned = false;
    for (const stats* e = history; e; e = e->next) {
        if (e->getTransferFee() == stats::loanFee && e->getSeason() == season)
            loaned = true;
        else if (loaned && e->getTransferFee() >= 0)
            loaned = false;
    }
    return loaned;
}

// ---------------------------------------------------------------- contract, condition and bids

int32_t spiller::getTransferStatusSortKey() const
{
    // Statuses 3, 0, 2 and 1 sort as keys 1-4; any other status sorts first with 0.
    switch (transferStatus) {
    case 3: return 1;
    case 0: return 2;
    case 2: return 3;
    case 1: return 4;
    default: return 0;
    }
}

int32_t spiller::getConsecutiveStarts(bool clampNegative) const
{
    if (clampNegative && core.consecutiveStarts < 0)
        return 0;
    return core.consecutiveStarts;
}

bool spiller::isAvailable(int32_t maxBan) const
{
    return core.injuryDays <= 0 && core.banMatches <= maxBan;
}

void spiller::setTransferStatus(int32_t status, int32_t value)
{
    transferStatus = static_cast<uint8_t>(status);
    valuation = value;
}

void spiller::setContract(int32_t wage, int32_t weeks)
{
    core.wage = wage;
    core.contractWeeks = static_cast<int16_t>(weeks);
}

int32_t spiller::getFitness() const
{
    return addedRatings ? addedRatings->getFitness() : noCondition;
}

int32_t spiller::getMorale() const
{
    return addedRatings ? addedRatings->getMorale() : noCondition;
}

int32_t spiller::getAdaptation() const
{
    return addedRatings ? addedRatings->getAdaptation() : noCondition;
}

int32_t spiller::getMarkCount() const
{
    return addedRatings ? addedRatings->getMarkCount() : 0;
}

void spiller::attachAddedRatings(plAddRatings* ratings, bool owns)
{
    // Deletes the old owned ratings unless the same pointer is attached again. A null ratings
    // never counts as owned.
    if (ownsAddedRatings && addedRatings != ratings)
        delete addedRatings;
    addedRatings = ratings;
    ownsAddedRatings = ratings && owns;
}

int32_t spiller::getCurrentBid() const
{
    if (listBid > 0)
        return listBid;
    // The lists that show a current bid attach the auction listing as the pending action.
    if (pendingAction && pendingAction->getAuctionListing())
        return pendingAction->getAuctionListing()->getMinimumBid();
    return 0;
}

// ---------------------------------------------------------------- id scans

void spiller::beginIdSearch(bool fresh)
{
    // Must come before readNextWithId: foundCount is -1 otherwise, which makes every scan return
    // -1 at once.
    foundCount = 0;
    freshEveryCall = fresh;
    holdsRecord = false;
}

bool spiller::matchesWantedId(const int32_t* ids, int32_t n, int32_t* index) const
{
    for (int32_t i = 0; i < n; ++i) {
        if (ids[i] != 0 && ids[i] != -1 && ids[i] == core.id) {
            *index = i;
            return true;
        }
    }
    return false;
}

int32_t spiller::readNextWithId(recordReader& in, const int32_t* ids, int32_t n)
{
    if (foundCount < 0 || !ids || n <= 0)
        return -1;
    int32_t index = -1;
    if (foundCount < n) {
        // Without fresh, a record still held from the previous call is checked first. A later call
        // with other ids can therefore match it without reading on.
        if (!freshEveryCall && holdsRecord && matchesWantedId(ids, n, &index)) {
            ++foundCount;
            return index;
        }
        while (!in.atEnd() && !in.failed()) {
            // Each read replaces this object's contents, and a failed read ends the scan.
            holdsRecord = read(in);
            if (!holdsRecord)
                break;
            if (matchesWantedId(ids, n, &index)) {
                ++foundCount;
                return index;
            }
        }
    }
    // At the end of the file, on damage, or once n ids were found, the record is freed and
    // foundCount set to -1. Later calls then return -1 until beginIdSearch.
    releaseOwned();
    holdsRecord = false;
    foundCount = -1;
    return -1;
}

int32_t spiller::readNextWithIds(recordReader& in, int32_t id1, int32_t id2, int32_t id3, int32_t id4,
                                 int32_t id5, int32_t id6, int32_t id7, int32_t id8, int32_t id9,
                                 int32_t id10)
{
    // Ids left at their default of 0 never match, so fewer than ten can be passed.
    const int32_t ids[10] = {id1, id2, id3, id4, id5, id6, id7, id8, id9, id10};
    return readNextWithId(in, ids, 10);
}

void spiller::setNextInSecondChain(spiller* player, bool clearNext)
{
    secondNext = player;
    // With clearNext, player becomes the end of the second chain.
    if (clearNext && player)
        player->secondNext = nullptr;
}
