#pragma once
// A club's private details, from its team details file "TD" + club id + ".RFC": tactic ratings,
// training schedule, the players' condition and rating changes, youth players and scouts, future
// transfer payments, income and expenses, finances with balance history and shirt sponsors,
// facilities, and three value lists.

#include <cstdint>
#include <string>

#include "model/facility.h"
#include "model/qvBaseObject.h"

class gameInfo;
class plAddRatings;
class rfc_liste;
class qvIntegerList;
class qvSmallIntList;
class spiller;
class staff;
class youthPlayer;

// The club's 13 tactic ratings, 0-15 each.
class qvTacticRating : public qvBaseObject {
public:
    qvTacticRating();
    void setDefaults();
    // Six nibble bytes (ratings 1-2, 3-4, ..., 11-12), then rating 13 as a byte.
    bool read(recordReader& in);

    int32_t getLongPassingRating() const { return ratings[0]; }
    int32_t getShortPassingRating() const { return ratings[1]; }
    int32_t getMixPassingRating() const { return ratings[2]; }
    int32_t getDirectStyleRating() const { return ratings[3]; }
    int32_t getPossessionStyleRating() const { return ratings[4]; }
    int32_t getMixStyleRating() const { return ratings[5]; }
    int32_t getMiddleAttackRating() const { return ratings[6]; }
    int32_t getWingAttackRating() const { return ratings[7]; }
    int32_t getMixAttackRating() const { return ratings[8]; }
    int32_t getCounterAttackRating() const { return ratings[9]; }
    int32_t getOffsideTrapRating() const { return ratings[10]; }
    int32_t getPlaymakerRating() const { return ratings[11]; }
    int32_t getTargetManRating() const { return ratings[12]; }

    static constexpr int count = 13;

private:
    int32_t ratings[count];
};

// Seven training intensities (Stamina, Strength, Defending, Attacking, Finishing, Set Pieces,
// Tactics) and ten tactic-training flags. A schedule is valid while its intensities sum to 28 or
// less; a stored one above that is replaced by the defaults (flags kept) and marked as reset.
class trainingSchedule {
public:
    trainingSchedule();

    bool read(recordReader& in);
    bool write(recordWriter& out) const;
    int32_t getTotalIntensity() const;
    void checkTotal();
    void setDefaults(bool keepFlags);
    void copyFrom(const trainingSchedule& other);

    // n 0-6; 0 outside.
    int32_t getIntensity(int32_t n) const { return n >= 0 && n < intensities ? intensity[n] : 0; }
    void setIntensity(int32_t n, int32_t value);
    // n 0-9: long passes, short passes, direct style, possession style, attack in the middle,
    // attack on the wings, counter attack, offside trap, use playmaker, use target man.
    bool getFlag(int32_t n) const { return n >= 0 && n < flagCount && flags[n] != 0; }
    void setFlag(int32_t n, bool on);
    bool wasReset() const { return reset != 0; }

    static constexpr int32_t intensities = 7;
    static constexpr int32_t flagCount = 10;
    static constexpr int32_t highestTotal = 28;

private:
    int32_t intensity[intensities];
    uint8_t flags[flagCount];
    uint8_t reset = 0;
};

// A change of one of a player's ratings in a given week. The code's magnitude 10 is the overall
// rating, 11 the potential, any other a skill; its sign tells up or down.
class qvRatingChange : public qvBaseObject {
public:
    bool read(recordReader& in);
    int32_t getPlayerId() const { return playerId; }
    int32_t getWeek() const { return week; }
    int32_t getSeason() const { return season; }
    int32_t getChangeCode() const { return code; }

private:
    int32_t playerId = 0;
    uint8_t week = 0;
    uint8_t season = 0;
    int8_t code = 0;
};

// A transfer payment still to come: kind 1 a next-sale clause (with its percentage), kind 2 an
// add-on fee (due after a number of appearances).
class qvFuturePayments : public qvStreamObject {
public:
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    int32_t getKind() const { return kind; }
    int32_t getPlayerId() const { return playerId; }
    int32_t getClubId() const { return clubId; }
    // Kind 1 the next-sale percentage, kind 2 the appearances.
    int32_t getValueByte() const { return valueByte; }
    int32_t getAmount() const { return amount; }   // kind 2, thousands

private:
    uint8_t kind = 0;
    int32_t playerId = 0;
    int32_t clubId = 0;
    uint8_t valueByte = 0;
    int32_t amount = 0;
};

// Thousands of euro.
class incomeExpenses {
public:
    bool read(recordReader& in);
    void clear();
    int32_t getGateReceipts() const { return values[0]; }
    int32_t getBroadcastRevenue() const { return values[1]; }
    int32_t getSponsorshipRevenue() const { return values[2]; }
    int32_t getCommercialRevenue() const { return values[3]; }
    int32_t getPrizeMoney() const { return values[4]; }
    int32_t getPlayerWages() const { return values[5]; }
    int32_t getMaintenanceCosts() const { return values[6]; }
    int32_t getTransfersOut() const { return values[7]; }
    int32_t getTransfersIn() const { return values[8]; }
    int32_t getTotalIncome() const;
    int32_t getTotalExpenses() const;
    int32_t getProfit() const;

private:
    int32_t values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

class balanceHistory : public qvStreamObject {
public:
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    int32_t getPeriod() const { return period; }
    int32_t getBalance() const { return balance; }   // thousands

private:
    uint8_t period = 0;
    int32_t balance = 0;
};

class shirtSponsor : public qvStreamObject {
public:
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    int32_t getSponsorId() const { return sponsorId; }
    const char* getName() const;
    int32_t getSigningFee() const { return signingFee; }
    int32_t getWeeklyPayment() const { return weeklyPayment; }
    int32_t getWinBonus() const { return winBonus; }     // per league win
    int32_t getGoalBonus() const { return goalBonus; }   // per league goal
    // The deal runs to the end of this season.
    int32_t getExpirySeason() const { return expirySeason; }

private:
    uint16_t sponsorId = 0;
    int32_t signingFee = 0;
    int32_t weeklyPayment = 0;
    int32_t winBonus = 0;
    int32_t goalBonus = 0;
    uint8_t expirySeason = 0;
};

class financeDetails {
public:
    financeDetails() = default;
    ~financeDetails();
    financeDetails(const financeDetails&) = delete;
    financeDetails& operator=(const financeDetails&) = delete;

    bool read(recordReader& in);
    void clear();
    shirtSponsor* findSponsor(int32_t sponsorId) const;
    // The current sponsor's name, or "None".
    const char* getSponsorName() const;
    // The first entry when the club has a sponsor, else null.
    shirtSponsor* getCurrentSponsor() const;

    int32_t getKeptValue() const { return keptValue; }
    int32_t getLiveTvAppearances() const { return liveTvAppearances; }
    balanceHistory* getBalanceHistory() const { return balances; }
    shirtSponsor* getSponsors() const { return sponsors; }
    bool hasSponsor() const { return sponsorFlag != 0; }

private:
    int32_t keptValue = 0;
    int32_t liveTvAppearances = 0;
    balanceHistory* balances = nullptr;
    shirtSponsor* sponsors = nullptr;
    uint8_t sponsorFlag = 0;
};

class teamDetails : public qvBaseObject {
public:
    teamDetails();
    ~teamDetails() override;

    // folder + "TD" + club id + ".RFC"; only the first call builds it.
    void buildFileName(int32_t clubId, const std::string& folder);
    const std::string& getFileName() const { return fileName; }
    // Reads every section of the file. False when the file is missing or damaged; the details
    // then hold nothing of it.
    bool load(int32_t clubId, const std::string& folder);
    void setStadiumCapacity(int32_t seats);

    // One entry per overall-rating or potential change not older than maxWeeks, of the player
    // (or of every player for -1) found in players: numbers player id, magnitude (10 or 11),
    // weeks ago; texts the player's name and "Rating" or "Potential"; flag 1 set for a rise.
    // Null when none.
    rfc_liste* listRatingChanges(const gameInfo& info, const spiller* players, int32_t playerId,
                                 int32_t maxWeeks) const;
    // Over the skill changes not older than maxWeeks: +1 per rise, -1 per fall.
    int32_t countSkillChanges(const gameInfo& info, int32_t playerId, int32_t maxWeeks) const;
    staff* findStaffBySlot(int32_t slot) const;
    plAddRatings* findAddedRatings(int32_t playerId) const;
    shirtSponsor* getShirtSponsor() const { return finance.getCurrentSponsor(); }
    qvFuturePayments* findFuturePayment(int32_t playerId, int32_t kind, bool outgoing) const;
    youthPlayer* findYouthPlayer(int32_t id) const;

    int32_t getClubId() const { return clubId; }
    const qvTacticRating& getTacticRating() const { return tacticRating; }
    trainingSchedule& getSchedule() { return schedule; }
    const trainingSchedule& getSchedule() const { return schedule; }
    plAddRatings* getAddedRatings() const { return addedRatings; }
    int32_t getAddedRatingsCount() const { return addedRatingsCount; }
    qvRatingChange* getRatingChanges() const { return ratingChanges; }
    int32_t getRatingChangesCount() const { return ratingChangesCount; }
    // The head may be replaced by a sorted order of the same chain.
    youthPlayer* getYouthPlayers() const { return youthPlayers; }
    void setYouthPlayers(youthPlayer* head) { youthPlayers = head; }
    staff* getScouts() const { return scouts; }
    qvFuturePayments* getIncomingPayments() const { return incomingPayments; }
    qvFuturePayments* getOutgoingPayments() const { return outgoingPayments; }
    const incomeExpenses& getThisWeek() const { return thisWeek; }
    const incomeExpenses& getThisSeason() const { return thisSeason; }
    const financeDetails& getFinance() const { return finance; }
    facilities& getFacilities() { return clubFacilities; }
    const facilities& getFacilities() const { return clubFacilities; }
    qvIntegerList* getIdList() const { return idList; }
    // The club's league position week by week (signed).
    qvSmallIntList* getByteListA() const { return byteListA; }
    // The weekly player-development values (signed).
    qvSmallIntList* getByteListB() const { return byteListB; }

private:
    void clear();
    bool readSections(recordReader& in);

    int32_t clubId = -1;
    std::string fileName;
    qvTacticRating tacticRating;
    trainingSchedule schedule;
    plAddRatings* addedRatings = nullptr;
    int32_t addedRatingsCount = 0;
    qvRatingChange* ratingChanges = nullptr;
    int32_t ratingChangesCount = 0;
    youthPlayer* youthPlayers = nullptr;
    staff* scouts = nullptr;
    qvFuturePayments* incomingPayments = nullptr;
    qvFuturePayments* outgoingPayments = nullptr;
    incomeExpenses thisWeek;
    incomeExpenses thisSeason;
    financeDetails finance;
    facilities clubFacilities;
    qvIntegerList* idList = nullptr;
    qvSmallIntList* byteListA = nullptr;
    qvSmallIntList* byteListB = nullptr;
};
