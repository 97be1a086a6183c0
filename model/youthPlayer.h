#pragma once
// A player of the club's youth academy, from the team details file.

#include <cstdint>
#include <string>

#include "model/qvBaseObject.h"

class youthPlayer : public qvStreamObject {
public:
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;

    int32_t getId() const { return id; }
    const std::string& getFirstName() const { return firstName; }
    const std::string& getLastName() const { return lastName; }
    const std::string& getFullName() const;
    // Full form "First Last", initial form "F.Last"; the last name alone when the first name is
    // empty or a single space. The length is the size the text needs with its terminator.
    int32_t getNameLength(bool initialForm) const;
    std::string formatName(bool initialForm) const;

    int32_t getNationality() const { return nation; }
    int32_t getCurrentRating() const { return currentRating; }
    int32_t getPotential() const { return potential; }
    int32_t getAge() const { return age; }
    // n 1-3: a skill index 0-27, or noSkill.
    int32_t getKeySkill(int32_t n) const;
    // The names of the key skills joined by ", "; "-" when there is none.
    const std::string& getKeySkillsText() const;

    bool isGoalkeeper() const { return positions[0]; }
    bool isDefender() const { return positions[1]; }
    bool isMidfielder() const { return positions[2]; }
    bool isAttacker() const { return positions[3]; }
    bool isLeftSided() const { return positions[4]; }
    bool isCentral() const { return positions[5]; }
    bool isRightSided() const { return positions[6]; }
    int32_t getPositionCategory() const;

    bool hasRatingIncrease() const { return ratingIncrease; }
    bool hasPotentialDecrease() const { return potentialDecrease; }
    bool isNewPlayer() const { return newPlayer; }

    static constexpr int32_t noSkill = 255;

private:
    int32_t id = -1;
    std::string firstName;
    std::string lastName;
    mutable std::string fullName;
    mutable std::string keySkillsText;
    mutable bool fullNameBuilt = false;
    mutable bool keySkillsBuilt = false;
    uint16_t nation = 0;
    uint8_t currentRating = 0;
    uint8_t potential = 0;
    uint8_t age = 0;
    uint8_t keySkills[3] = {noSkill, noSkill, noSkill};
    bool positions[7] = {false, false, false, false, false, false, false};
    bool ratingIncrease = false;
    bool potentialDecrease = false;
    bool newPlayer = false;
};
