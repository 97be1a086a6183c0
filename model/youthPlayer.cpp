/*
 * Reads and writes one youth player record field by field in a fixed order, with two flag bytes
 * carrying seven position flags and three status flags, and builds display texts from the names
 * and key skills. The full name and the key-skills text are built on first request and kept in
 * mutable members. read clears both built flags, so texts left over from an earlier record are
 * never returned.
 */
#include "model/youthPlayer.h"

#include "model/gameText.h"

bool youthPlayer::read(recordReader& in)
{
    fullNameBuilt = keySkillsBuilt = false;
    id = in.i32();
    firstName = in.lengthString(true);
    lastName = in.lengthString(true);
    nation = in.u16();
    currentRating = in.u8();
    potential = in.u8();
    age = in.u8();
    for (uint8_t& k : keySkills)
        k = in.u8();
    // readFlagByte fills eight flags. The positions take the first seven of the first byte and the
    // status flags the first three of the second. write emits the same bits padded with false, so
    // these fields survive a read followed by a write.
    bool flags[8];
    readFlagByte(in, flags);
    for (int i = 0; i < 7; ++i)
        positions[i] = flags[i];
    readFlagByte(in, flags);
    ratingIncrease = flags[0];
    potentialDecrease = flags[1];
    newPlayer = flags[2];
    return !in.failed();
}

bool youthPlayer::write(recordWriter& out) const
{
    out.i32(id);
    out.lengthString(firstName, false, true, true);
    out.lengthString(lastName, false, true, true);
    out.u16(nation);
    out.u8(currentRating);
    out.u8(potential);
    out.u8(age);
    for (uint8_t k : keySkills)
        out.u8(k);
    writeFlagByte(out, positions[0], positions[1], positions[2], positions[3], positions[4], positions[5],
                  positions[6], false);
    writeFlagByte(out, ratingIncrease, potentialDecrease, newPlayer, false, false, false, false, false);
    return !out.failed();
}

const std::string& youthPlayer::getFullName() const
{
    if (!fullNameBuilt) {
        fullName = firstName + " " + lastName;
        fullNameBuilt = true;
    }
    return fullName;
}

// The initial form "F.Last" needs the last name plus two characters and the terminator, hence 3.
// The full form needs the first and last names plus a space and the terminator, hence 2.
int32_t youthPlayer::getNameLength(bool initialForm) const
{
    if (initialForm)
        return static_cast<int32_t>(lastName.size()) + 3;
    return static_cast<int32_t>(firstName.size() + lastName.size()) + 2;
}

std::string youthPlayer::formatName(bool initialForm) const
{
    // A first name that is empty or a single space yields the bare last name, with no stray space
    // or dot in front of it.
    if (firstName.empty() || firstName == " ")
        return lastName;
    if (initialForm)
        return std::string(1, firstName[0]) + "." + lastName;
    return firstName + " " + lastName;
}

int32_t youthPlayer::getKeySkill(int32_t n) const
{
    // Any n outside 1-3 reports noSkill rather than reading past the array.
    return n >= 1 && n <= 3 ? keySkills[n - 1] : noSkill;
}

const std::string& youthPlayer::getKeySkillsText() const
{
    if (!keySkillsBuilt) {
        // When the first slot is noSkill the text is "-" even if later slots hold skills. Later
        // noSkill slots are skipped without adding a separator.
        if (keySkills[0] == noSkill) {
            keySkillsText = "-";
        } else {
            keySkillsText = getSkillName(keySkills[0]);
            for (int i = 1; i < 3; ++i) {
                if (keySkills[i] != noSkill) {
                    keySkillsText += ", ";
                    keySkillsText += getSkillName(keySkills[i]);
                }
            }
        }
        keySkillsBuilt = true;
    }
    return keySkillsText;
}

int32_t youthPlayer::getPositionCategory() const
{
    return positionCategory(positions[0], positions[1], positions[2], positions[3], positions[4],
                            positions[5], positions[6]);
}
