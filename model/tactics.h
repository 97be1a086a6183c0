#pragma once
// The orders for one match inside the turn sheet: the team tactics (mentality, aggression, styles,
// strategies, key players, formation) and the planned substitutions, with the substitution trigger
// code, the validity check of the tactics screen, the style names and the formation table.

#include <cstdint>

#include "model/qvBaseObject.h"

class tactics : public qvBaseObject {
public:
    // Reads the record's body; its tag has been read by the caller.
    virtual bool read(recordReader& in);
    // Writes the record with its tag.
    virtual bool write(recordWriter& out) const;
    // 5 team tactics, 4 substitution; 0 here.
    virtual int32_t getKind() const { return 0; }
    // Always set: the team tactics are written with their tag.
    bool getWriteTag() const { return writeTag; }

private:
    const bool writeTag = true;
};

class teamTactics : public tactics {
public:
    // 22 bytes: mentality, aggression, passing, playing and attacking style, the four strategy
    // flags, captain, playmaker and target man as int32, the formation byte.
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    int32_t getKind() const override { return 5; }

    void setStyles(int32_t mentality, int32_t aggression, int32_t passingStyle, int32_t playingStyle,
                   int32_t attackingStyle);
    void setStrategies(bool counterAttack, bool offsideTrap, bool usePlaymaker, bool useTargetMan);
    void setKeyPlayers(int32_t captain, int32_t playmaker, int32_t targetMan);
    void setFormation(int32_t code) { formation = static_cast<uint8_t>(code); }
    void copyFrom(const teamTactics& other);

    // 1 defensive .. 5 offensive.
    int32_t getMentality() const { return mentality; }
    // 1 low .. 5 high.
    int32_t getAggression() const { return aggression; }
    // 1 long, 2 short, 3 mix.
    int32_t getPassingStyle() const { return passingStyle; }
    // 1 direct, 2 possession, 3 mix.
    int32_t getPlayingStyle() const { return playingStyle; }
    // 1 middle, 2 wings, 3 mix.
    int32_t getAttackingStyle() const { return attackingStyle; }
    bool getCounterAttack() const { return counterAttack != 0; }
    bool getOffsideTrap() const { return offsideTrap != 0; }
    bool getUsePlaymaker() const { return usePlaymaker != 0; }
    bool getUseTargetMan() const { return useTargetMan != 0; }
    // Player ids; 0 none chosen.
    int32_t getCaptain() const { return captain; }
    int32_t getPlaymaker() const { return playmaker; }
    int32_t getTargetMan() const { return targetMan; }
    // Formation code 1-9.
    int32_t getFormation() const { return formation; }

    // 1 valid; 2 no captain; 3 Use Playmaker without playmaker; 4 Use Target Man without target
    // man; 5 long passing with possession play; 6 a playmaker without Use Playmaker; 7 a target
    // man without Use Target Man. The first that applies, in that order.
    int32_t validate() const;

private:
    int8_t mentality = 3;
    int8_t aggression = 3;
    int8_t passingStyle = 3;
    int8_t playingStyle = 3;
    int8_t attackingStyle = 3;
    uint8_t counterAttack = 0;
    uint8_t offsideTrap = 0;
    uint8_t usePlaymaker = 0;
    uint8_t useTargetMan = 0;
    int32_t captain = 0;
    int32_t playmaker = 0;
    int32_t targetMan = 0;
    uint8_t formation = 5;
};

class substTactics : public tactics {
public:
    // The three int32 trigger, substitute slot, replaced slot.
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    int32_t getKind() const override { return 4; }

    void setSubstitution(int32_t trigger, int32_t substituteSlot, int32_t replacedSlot);
    int32_t getTrigger() const { return trigger; }
    // The line-up slot of the player coming on, 12-16.
    int32_t getSubstituteSlot() const { return substituteSlot; }
    // The line-up slot of the player going off, 1-11.
    int32_t getReplacedSlot() const { return replacedSlot; }

    substTactics* nextSubstitution() const { return static_cast<substTactics*>(next); }

private:
    int32_t trigger = -1;
    int32_t substituteSlot = -1;
    int32_t replacedSlot = -1;
};

// The trigger code: 200 + minute without a condition, else 20000 + 100 x minute + the condition's
// code. Condition kinds 1-5 as the tactics screen offers them: winning by 2 (code 12), winning by 1
// (11), drawing (20), losing by 1 (31), losing by 2 (32); 0 no condition.
int32_t makeSubstitutionTrigger(int32_t minute, int32_t conditionKind);
// The minute and condition kind of a trigger; an unknown condition code gives kind 0.
void splitSubstitutionTrigger(int32_t trigger, int32_t& minute, int32_t& conditionKind);
// The code of condition kind 1-5; 0 for any other kind.
int32_t substitutionConditionCode(int32_t conditionKind);

// "Long", "Short", "Mix" / "Direct", "Possession", "Mix" / "Middle", "Wings", "Mix"; "-" outside 1-3.
const char* getPassingStyleName(int32_t style);
const char* getPlayingStyleName(int32_t style);
const char* getAttackingStyleName(int32_t style);

// The lines of formation 1-9 ("3-5-2", "3-4-3", "3-3-4", "4-5-1", "4-4-2", "4-3-3", "4-2-4",
// "5-4-1", "5-3-2"); 0 for any other code.
int32_t getFormationDefenders(int32_t formation);
int32_t getFormationMidfielders(int32_t formation);
int32_t getFormationAttackers(int32_t formation);
