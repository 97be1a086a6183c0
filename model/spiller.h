#pragma once
// The record of one senior player (`spiller`): identity, position flags, skill ratings, contract,
// injury, ban and loan, five season statistics and the career history, as the players file
// "PQVF.RFC" holds them; the rating, statistics and history arithmetic the pages rely on; the
// generation and valuation of players (model/playerGeneration.cpp); and the list-view fields that
// pages fill while they list players.

#include <cstdint>
#include <memory>
#include <string>

#include "model/recordReader.h"
#include "model/stats.h"

class qvAction;
class youthPlayer;

class spiller {
public:
    spiller();
    virtual ~spiller();
    spiller(const spiller&) = delete;
    spiller& operator=(const spiller&) = delete;

    // Frees names, cached texts, statistics, history, list-view texts and an owned attachment.
    void releaseOwned();
    // One record of the players file. A retired player (club -5) ends after the club id, a
    // placeholder (negative id) after the position flags; the rest stays as constructed.
    bool read(recordReader& in);
    // The same record, read only when the player is of the club: a player of another club keeps
    // his id, names and club id, and the rest of his record is passed over with the checks read
    // makes, so that a cut or damaged record fails the reader just as it would there.
    bool readIfOfClub(recordReader& in, int32_t clubId);

    // Identity -----------------------------------------------------------------------------
    virtual const std::string& getLastName() const { return lastName; }
    const std::string& getFirstName() const { return firstName; }
    int32_t getId() const { return core.id; }
    int32_t getClubId() const { return core.clubId; }
    int32_t getAge() const { return core.age; }
    int32_t getNationality() const { return core.nation; }
    int32_t getTemperament() const { return core.skills[temperamentSlot]; }
    void setIdentity(int32_t id, int32_t clubId, const std::string& lastName, const std::string& firstName);
    void setAgeAndNation(int32_t age, int32_t nation);

    // The first name when there is no last name; a last name under 8 characters as it is; else
    // its last word.
    const std::string& getShortLastName() const;
    // Full form "First Last", initial form "F.Last"; the last name alone when the first name is
    // empty or a single space. The length is the size the text needs with its terminator.
    int32_t getDisplayNameLength(bool initialForm) const;
    std::string formatDisplayName(bool initialForm) const;
    const std::string& getFullName() const;

    // Positions and skills ------------------------------------------------------------------
    bool isGoalkeeper() const { return core.positions[0] != 0; }
    bool isDefender() const { return core.positions[1] != 0; }
    bool isMidfielder() const { return core.positions[2] != 0; }
    bool isAttacker() const { return core.positions[3] != 0; }
    bool isLeftSided() const { return core.positions[4] != 0; }
    bool isCentral() const { return core.positions[5] != 0; }
    bool isRightSided() const { return core.positions[6] != 0; }
    int32_t getPositionCategory() const;
    void setPositionFlags(bool goalkeeper, bool defender, bool midfielder, bool attacker, bool left,
                          bool centre, bool right);

    // Skill index 0-27; 0 for an index of the other layout (outfield / keeper) or outside.
    int32_t getSkill(int32_t index) const;
    // Moves the skill by amount within 1-99; returns the change made. An index of the other
    // layout changes nothing, except Set Pieces, which moves the slot keepers leave unused.
    int32_t adjustSkill(int32_t index, bool raise, int32_t amount);
    // Moves skill slot 0-17 by amount; the result is kept within 1..max. Returns new - old.
    int32_t adjustValue(int32_t slot, bool raise, int32_t amount, int32_t max);
    // The slot (0-17) holding a skill index in the given layout, or -1.
    static int32_t slotOfSkill(int32_t index, bool keeper);

    // Weighted skill sums of group 1 keeper, 2 defence, 3 midfield, 4 attack (not x 1000); 50
    // for a group that does not fit the player's keeper flag.
    int32_t getPositionScore(int32_t group) const;
    int32_t getBestPositionScore() const;
    // Means of skills x 1000, truncated.
    int32_t getAverageRating() const;
    int32_t getKeeperGeneralRating() const;
    int32_t getGoalkeepingRating() const;
    int32_t getDefensiveRating() const;
    int32_t getOffensiveRating() const;
    int32_t getPhysicalMentalRating() const;

    // The potential, or for a player retiring at the season's end his average rating / 1000.
    int32_t getPotential() const;
    bool isRetiring() const { return core.potential == retiringPotential; }
    bool isRetired() const { return core.clubId == retiredClub; }
    // Recent match rating n (0-4); 255 when none.
    int32_t getFormRating(int32_t n) const;

    // Statistics by kind: 1 season total, 2 league, 3 cup, 4 non-competitive, 5 league + cup.
    // 0 for another kind, a placeholder id, or a record without statistics.
    int32_t getAppearances(int32_t kind) const;
    int32_t getSubAppearances(int32_t kind) const;
    int32_t getGoals(int32_t kind) const;
    int32_t getAssists(int32_t kind) const;
    int32_t getManOfTheMatch(int32_t kind) const;
    int32_t getBookings(int32_t kind) const;
    int32_t getSendingsOff(int32_t kind) const;
    int32_t getWins(int32_t kind) const;
    int32_t getDraws(int32_t kind) const;
    // Rating total per rated match in thousandths, as the pages show it (averageThousandths).
    int64_t getAverageMatchThousandths(int32_t kind) const;
    // Null for a record without statistics (a retired player or a placeholder).
    const stats* getLeagueStats() const { return seasonSlot(league); }
    const stats* getCupStats() const { return seasonSlot(cup); }
    const stats* getNonCompetitiveStats() const { return seasonSlot(nonCompetitive); }
    const stats* getSeasonTotalStats() const { return seasonSlot(seasonTotal); }
    const stats* getLoanStats() const { return loanStats.get(); }
    // League and cup appearances plus those of history entries at the current club; with
    // latestSpellOnly an entry at another club starts the history sum again.
    int32_t getClubAppearances(bool latestSpellOnly) const;
    int32_t getSelectionPercent(int32_t matches) const;

    // Career history, oldest entry first.
    const stats* getHistory() const { return history; }
    int32_t getHistoryCount() const { return core.historyCount; }
    // 1 the club signed from, 2 the fee paid, 3 the season signed; -1 when nothing qualifies.
    int32_t getTransferHistoryInfo(int32_t kind) const;
    bool wasLoanedInSeason(int32_t season) const;

    // Contract, transfer, injury and runs -----------------------------------------------------
    int32_t getWage() const { return core.wage; }                  // euro per week
    int32_t getContractWeeks() const { return core.contractWeeks; } // below 2: out of contract
    int32_t getWageDemand() const { return core.wageAsked; }       // euro per week
    int32_t getContractYearsDemand() const { return core.contractYearsAsked; }
    int32_t getTransferStatus() const { return transferStatus; }
    int32_t getValuation() const { return valuation; }             // thousands; -1 unspecified
    int32_t getTransferStatusSortKey() const;
    bool isOnLoan() const { return core.onLoan != 0; }
    int32_t getLoanParentClubId() const { return core.loanParent; }
    int32_t getLoanWeeksLeft() const { return core.loanWeeks; }
    int32_t getInjuryKind() const { return core.injuryKind; }
    int32_t getInjuryDays() const { return core.injuryDays; }
    int32_t getBanMatches() const { return core.banMatches; }
    int32_t getScoringRun() const { return core.scoringRun; }
    int32_t getBlankRun() const { return core.blankRun; }
    int32_t getConsecutiveStarts(bool clampNegative) const;
    bool isAvailable(int32_t maxBan) const;
    void setTransferStatus(int32_t status, int32_t valuation);
    void setContract(int32_t wage, int32_t weeks);

    // Condition from the attached team-details ratings. Only the club's own players carry them;
    // for any other player these give noCondition, so lists can sort and show them safely.
    bool hasAddedRatings() const { return addedRatings != nullptr; }
    int32_t getFitness() const;
    int32_t getMorale() const;
    int32_t getAdaptation() const;
    int32_t getMarkCount() const;
    const plAddRatings* getAddedRatings() const { return addedRatings; }
    // Attaches the ratings; with owns set they are deleted with the player.
    void attachAddedRatings(plAddRatings* ratings, bool owns);
    static constexpr int32_t noCondition = 0;

    // The bid shown in a list when above 0, else the price of the pending action, else 0.
    int32_t getCurrentBid() const;

    // Generation and valuation (model/playerGeneration.cpp) -----------------------------------
    // Fills skills, Temperament and Determination of a fresh record for a target average of
    // quality x 1000; key skills are indexes or -1.
    void generateRatings(int32_t quality, int32_t key1, int32_t key2, int32_t key3);
    int32_t computeWage(int32_t kind) const;
    void generateContract(int32_t kind);
    void generateDemands(int32_t kind);
    // 1 accept, 2 reject, 3 counter-offer. wageOffered is in tens of euro.
    int32_t evaluateContractOffer(int32_t wageOffered, int32_t signingFee, int32_t endSeason,
                                  int32_t season, int32_t week, int32_t weeksPerSeason, bool store,
                                  bool renewal, bool underContract);
    // Thousands of euro, at least 1.
    int32_t getEstimatedValue() const;
    void initFromYouthPlayer(int32_t id, int32_t clubId, const youthPlayer& youth, int32_t wageKind,
                             int32_t contractWeeks, bool ratingsOnly);
    void capBelow(int32_t slot, int32_t refSlot, int32_t margin);
    void keepWithin(int32_t slot1, int32_t slot2, int32_t distance, bool raise);
    // The highest target the balancing of generateRatings can always reach for this player's
    // layout and roles; a higher one is lowered to it.
    int32_t highestReachableQuality() const;

    // Scans of the players file for a few ids -------------------------------------------------
    void beginIdSearch(bool freshEveryCall);
    // Reads records (this record is reused) until one whose id is in ids[0..n) (0 and -1 never
    // match) and returns its index; -1 at the end of the file, on damage, or once n were found.
    int32_t readNextWithId(recordReader& in, const int32_t* ids, int32_t n);
    int32_t readNextWithIds(recordReader& in, int32_t id1, int32_t id2 = 0, int32_t id3 = 0,
                            int32_t id4 = 0, int32_t id5 = 0, int32_t id6 = 0, int32_t id7 = 0,
                            int32_t id8 = 0, int32_t id9 = 0, int32_t id10 = 0);

    spiller* getNextInSecondChain() const { return secondNext; }
    void setNextInSecondChain(spiller* player, bool clearNext);

    // Links and list-view fields (never in the file) ----------------------------------------
    spiller* next = nullptr;
    bool included = true;             // set and cleared by the list filters
    std::string listClubName;         // sort column 110
    uint8_t listByte = 0;
    int32_t listNumber = -1;
    int32_t listValues[3] = {0, 0, 0}; // sort columns 121, 126, 127
    qvAction* pendingAction = nullptr; // borrowed
    int32_t listBid = 0;               // thousands; sort column 151
    int32_t otherClubId = 0;           // the other club of a deal; 0 or less when none
    std::string otherClubName;         // sort column 150

    static constexpr int32_t retiredClub = -5;
    static constexpr int32_t noClub = -1;
    static constexpr int32_t retiringPotential = -2;
    static constexpr int32_t skillSlots = 18;
    static constexpr int32_t temperamentSlot = 11;

private:
    // Everything of the file except names, statistics and history, with its constructed values;
    // a read starts from these, so a record that ends early never keeps a previous player's.
    struct fileFields {
        int32_t id = 0;
        int8_t age = 0;
        uint8_t positions[7] = {0, 0, 0, 0, 0, 0, 0};
        int16_t nation = 0;
        int16_t clubId = 0;
        int8_t skills[skillSlots] = {};
        uint8_t form[5] = {255, 255, 255, 255, 255};
        int8_t potential = 0;
        int16_t contractWeeks = 0;
        int32_t wage = 0;
        uint8_t youthByte = 0;
        uint8_t contractYearsAsked = 0;
        int32_t wageAsked = 0;
        uint8_t onLoan = 0;
        int32_t loanParent = -1;
        int16_t loanWeeks = 0;
        uint8_t injuryKind = 0;
        int16_t injuryDays = 0;
        uint8_t banMatches = 0;
        uint8_t unusedByte = 0;
        int16_t scoringRun = 0;
        int16_t blankRun = 0;
        int16_t consecutiveStarts = 0;
        int16_t historyCount = 0;
    };
    enum seasonSlot { league = 0, cup = 1, nonCompetitive = 2, seasonTotal = 3, fifth = 4 };
    static constexpr int seasonSlots = 5;
    // The shortest history entry (the short form; the history form is 22 bytes) bounds the
    // history count by the bytes left.
    static constexpr int32_t minHistoryEntryBytes = 16;

    // Up to and with the club id; then the rest of the record, read or passed over.
    bool readIdentity(recordReader& in);
    bool readRest(recordReader& in);
    bool skipRest(recordReader& in);

    const stats* seasonSlot(int32_t slot) const { return hasSeasonStats ? &seasonStats[slot] : nullptr; }
    void startSeasonStats();
    const stats* statsOfKind(int32_t kind) const;
    template <class Get>
    int32_t sumOfKind(int32_t kind, Get get) const;
    int32_t meanOfSkills(const int32_t* indexes, int32_t n) const;
    bool matchesWantedId(const int32_t* ids, int32_t n, int32_t* index) const;
    void balanceRound(int32_t quality, int32_t round, const int32_t keys[3]);

    fileFields core;
    std::string lastName;
    std::string firstName;
    mutable std::string shortLastName;
    mutable std::string fullName;
    mutable bool shortLastNameBuilt = false;
    mutable bool fullNameBuilt = false;
    // Kept inside the record: the players file holds tens of thousands of players.
    stats seasonStats[seasonSlots];
    bool hasSeasonStats = false;
    std::unique_ptr<stats> loanStats;
    stats* history = nullptr;

    uint8_t transferStatus = 0;
    int32_t valuation = -1;

    plAddRatings* addedRatings = nullptr;
    bool ownsAddedRatings = false;

    int32_t foundCount = -1;
    bool freshEveryCall = false;
    bool holdsRecord = false;

    spiller* secondNext = nullptr;
};
