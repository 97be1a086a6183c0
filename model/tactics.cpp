// Sections: tactics - teamTactics - substTactics and the trigger code - names and formations
#include "model/tactics.h"

// ---------------------------------------------------------------- tactics

bool tactics::read(recordReader& in)
{
    // Reads no bytes; the result only reflects whether the reader had already failed.
    return !in.failed();
}

bool tactics::write(recordWriter& out) const
{
    return !out.failed();
}

// ---------------------------------------------------------------- teamTactics

bool teamTactics::read(recordReader& in)
{
    // Reading starts at the mentality byte; the tag byte that write may put first is not read
    // here.
    mentality = in.i8();
    aggression = in.i8();
    passingStyle = in.i8();
    playingStyle = in.i8();
    attackingStyle = in.i8();
    counterAttack = in.u8();
    offsideTrap = in.u8();
    usePlaymaker = in.u8();
    useTargetMan = in.u8();
    captain = in.i32();
    playmaker = in.i32();
    targetMan = in.i32();
    formation = in.u8();
    return !in.failed();
}

bool teamTactics::write(recordWriter& out) const
{
    if (getWriteTag())
        out.u8(5);
    out.i8(mentality);
    out.i8(aggression);
    out.i8(passingStyle);
    out.i8(playingStyle);
    out.i8(attackingStyle);
    out.u8(counterAttack);
    out.u8(offsideTrap);
    out.u8(usePlaymaker);
    out.u8(useTargetMan);
    out.i32(captain);
    out.i32(playmaker);
    out.i32(targetMan);
    out.u8(formation);
    return !out.failed();
}

void teamTactics::setStyles(int32_t newMentality, int32_t newAggression, int32_t passing, int32_t playing,
                            int32_t attacking)
{
    // The narrowing casts wrap values outside -128..127, so 200 is stored as -56.
    mentality = static_cast<int8_t>(newMentality);
    aggression = static_cast<int8_t>(newAggression);
    passingStyle = static_cast<int8_t>(passing);
    playingStyle = static_cast<int8_t>(playing);
    attackingStyle = static_cast<int8_t>(attacking);
}

void teamTactics::setStrategies(bool counter, bool offside, bool withPlaymaker, bool withTargetMan)
{
    // The flags are kept as 0/1 bytes, which is how they are written.
    counterAttack = counter ? 1 : 0;
    offsideTrap = offside ? 1 : 0;
    usePlaymaker = withPlaymaker ? 1 : 0;
    useTargetMan = withTargetMan ? 1 : 0;
}

void teamTactics::setKeyPlayers(int32_t newCaptain, int32_t newPlaymaker, int32_t newTargetMan)
{
    captain = newCaptain;
    playmaker = newPlaymaker;
    targetMan = newTargetMan;
}

// Copies the same thirteen fields that read and write carry.
void teamTactics::copyFrom(const teamTactics& other)
{
    mentality = other.mentality;
    aggression = other.aggression;
    passingStyle = other.passingStyle;
    playingStyle = other.playingStyle;
    attackingStyle = other.attackingStyle;
    counterAttack = other.counterAttack;
    offsideTrap = other.offsideTrap;
    usePlaymaker = other.usePlaymaker;
    useTargetMan = other.useTargetMan;
    captain = other.captain;
    playmaker = other.playmaker;
    targetMan = other.targetMan;
    formation = other.formation;
}

// Returns 1 when the tactics pass all checks, otherwise the code of the first failed check in this
// order. For example, a missing captain gives 2 even when passing style 1 is combined with playing
// style 2.
int32_t teamTactics::validate() const
{
    if (captain == 0)
        return 2;
    if (usePlaymaker && playmaker == 0)
        return 3;
    if (useTargetMan && targetMan == 0)
        return 4;
    if (passingStyle == 1 && playingStyle == 2)
        return 5;
    // A playmaker chosen while the playmaker option is off is rejected with 6, just as the option
    // without a player is rejected with 3; the target man is checked the same way with 7 and 4.
    if (playmaker != 0 && !usePlaymaker)
        return 6;
    if (targetMan != 0 && !useTargetMan)
        return 7;
    return 1;
}

// ---------------------------------------------------------------- substTactics and the trigger code

bool substTactics::read(recordReader& in)
{
    trigger = in.i32();
    substituteSlot = in.i32();
    replacedSlot = in.i32();
    return !in.failed();
}

// Unlike teamTactics, the tag byte 4 is always written first.
bool substTactics::write(recordWriter& out) const
{
    out.u8(4);
    out.i32(trigger);
    out.i32(substituteSlot);
    out.i32(replacedSlot);
    return !out.failed();
}

void substTactics::setSubstitution(int32_t newTrigger, int32_t substitute, int32_t replaced)
{
    trigger = newTrigger;
    substituteSlot = substitute;
    replacedSlot = replaced;
}

namespace {

// Entry 0 is never returned; only condition kinds 1-5 index this table.
const int32_t conditionCodes[6] = {0, 12, 11, 20, 31, 32};

} // namespace

int32_t substitutionConditionCode(int32_t conditionKind)
{
    // Any kind outside 1-5 gives 0, which makeSubstitutionTrigger treats as having no condition.
    return conditionKind >= 1 && conditionKind <= 5 ? conditionCodes[conditionKind] : 0;
}

int32_t makeSubstitutionTrigger(int32_t minute, int32_t conditionKind)
{
    int32_t code = substitutionConditionCode(conditionKind);
    // Minute 30 with no condition gives 230. Minute 30 with kind 2 gives code 11, so 20000 + 3000
    // + 11 = 23011.
    return code == 0 ? 200 + minute : 20000 + 100 * minute + code;
}

void splitSubstitutionTrigger(int32_t trigger, int32_t& minute, int32_t& conditionKind)
{
    conditionKind = 0;
    // A trigger up to 999 has the plain form, so 230 gives minute 30 and kind 0.
    if (trigger <= 999) {
        minute = trigger % 100;
        return;
    }
    // For 23011, 23011 / 100 % 100 gives minute 30 and 23011 % 100 gives 11, which matches kind 2.
    // A remainder that is not in the table leaves the kind at 0.
    minute = trigger / 100 % 100;
    for (int32_t kind = 1; kind <= 5; ++kind)
        if (conditionCodes[kind] == trigger % 100)
            conditionKind = kind;
}

// ---------------------------------------------------------------- names and formations

namespace {

const char* styleName(int32_t style, const char* one, const char* two)
{
    // Style 1 and style 2 get the caller's names, 3 is shared as "Mix", and any other value shows
    // "-".
    switch (style) {
    case 1: return one;
    case 2: return two;
    case 3: return "Mix";
    default: return "-";
    }
}

// Defenders, midfielders and attackers of formations 1-9.
const int32_t formationLines[9][3] = {{3, 5, 2}, {3, 4, 3}, {3, 3, 4}, {4, 5, 1}, {4, 4, 2},
                                      {4, 3, 3}, {4, 2, 4}, {5, 4, 1}, {5, 3, 2}};

int32_t formationLine(int32_t formation, int line)
{
    // Formation n uses row n-1, so formation 5 gives 4, 4 and 2. The line index must be 0-2, and a
    // formation outside 1-9 gives 0.
    return formation >= 1 && formation <= 9 ? formationLines[formation - 1][line] : 0;
}

} // namespace

const char* getPassingStyleName(int32_t style)
{
    return styleName(style, "Long", "Short");
}

const char* getPlayingStyleName(int32_t style)
{
    return styleName(style, "Direct", "Possession");
}

const char* getAttackingStyleName(int32_t style)
{
    return styleName(style, "Middle", "Wings");
}

int32_t getFormationDefenders(int32_t formation)
{
    return formationLine(formation, 0);
}

int32_t getFormationMidfielders(int32_t formation)
{
    return formationLine(formation, 1);
}

int32_t getFormationAttackers(int32_t formation)
{
    return formationLine(formation, 2);
}
