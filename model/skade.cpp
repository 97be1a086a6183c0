// Sections: skade - posKoder - positions of a formation
#include "model/skade.h"

#include "model/spiller.h"
#include "model/tactics.h"
#include "model/utility.h"

// ---------------------------------------------------------------- skade

void skade::set(int32_t kindOf, int32_t daysOf)
{
    kind = kindOf;
    days = daysOf;
}

const char* skade::getName() const
{
    static const char* const names[18] = {
        "Groin Strain",   "Thigh Strain",   "Hamstring Strain",    "Calf Strain",     "Ankle Sprain",
        "Ankle Fracture", "Foot Fracture",  "Achilles Tendonitis", "Virus",           "Knee injury",
        "Broken leg",     "Fractured finger", "Fractured thumb",   "Fractured hand",  "Dislocated shoulder",
        "Shoulder injury", "Back injury",   "Broken toe"};
    // Kinds 110-127 index the 18 names from 0; kind 112, for example, gives names[2].
    if (kind < 110 || kind > 127)
        return "-";
    return names[kind - 110];
}

const std::string& skade::getDurationText()
{
    durationText.clear();
    // Zero or negative days also give "one week".
    if (days <= 7) {
        durationText = "one week";
    } else if (days <= 62) {
        // (days + 6) / 7 rounds up: 8 days gives 2 weeks and 62 days gives 9 weeks.
        appendNumberWord((days + 6) / 7, durationText, false);
        durationText += " weeks";
    } else {
        // Rounded down: 63 days gives 2 months and 90 days gives 3.
        appendNumberWord(days / 28, durationText, false);
        durationText += " months";
    }
    return durationText;
}

// ---------------------------------------------------------------- posKoder

void posKoder::clear()
{
    goalkeeper = defender = midfielder = attacker = left = centre = right = false;
}

namespace {

// Sets the side of a code's units digit (2 right, 3 centre, 4 left).
void setSide(posKoder& filter, int32_t code)
{
    // Only the units digit counts; any digit other than 2, 3 or 4 sets no side.
    switch (code % 10) {
    case 2: filter.right = true; break;
    case 3: filter.centre = true; break;
    case 4: filter.left = true; break;
    default: break;
    }
}

bool isLineCode(int32_t code, int32_t line)
{
    return code >= line * 10 + 2 && code <= line * 10 + 4;
}

} // namespace

void posKoder::setExact(int32_t code)
{
    clear();
    if (code == 1) {
        goalkeeper = true;
    } else if (isLineCode(code, 0) || isLineCode(code, 1) || isLineCode(code, 2)) {
        // The three ranges do not overlap, so exactly one role is set. Example: code 14 sets
        // midfielder and left.
        defender = isLineCode(code, 0);
        midfielder = isLineCode(code, 1);
        attacker = isLineCode(code, 2);
        setSide(*this, code);
    }
}

void posKoder::setRoleAllSides(int32_t code)
{
    clear();
    if (code == 1) {
        goalkeeper = true;
    } else if (isLineCode(code, 0) || isLineCode(code, 1) || isLineCode(code, 2)) {
        defender = isLineCode(code, 0);
        midfielder = isLineCode(code, 1);
        attacker = isLineCode(code, 2);
        left = centre = right = true;
    }
}

void posKoder::setMidfieldAllSides(int32_t code)
{
    clear();
    // Only a defence or attack code sets anything; a midfield code or 1 leaves the filter clear,
    // and a clear filter matches no player.
    if (isLineCode(code, 0) || isLineCode(code, 2))
        midfielder = left = centre = right = true;
}

void posKoder::setAllOutfield()
{
    clear();
    defender = midfielder = attacker = left = centre = right = true;
}

void posKoder::setAll()
{
    goalkeeper = defender = midfielder = attacker = left = centre = right = true;
}

bool posKoder::matches(const spiller& p) const
{
    // The goalkeeper flag alone is enough. Otherwise a goalkeeper falls through to the role and
    // side test like any other player.
    if (goalkeeper && p.isGoalkeeper())
        return true;
    bool role = (defender && p.isDefender()) || (midfielder && p.isMidfielder()) ||
                (attacker && p.isAttacker());
    bool side = (left && p.isLeftSided()) || (centre && p.isCentral()) || (right && p.isRightSided());
    // Role and side are tested separately. Example: the filter for code 12 accepts a player who is
    // a midfielder and right-sided.
    return role && side;
}

bool playerFitsPosition(int32_t code, const spiller& player, int32_t closeness)
{
    posKoder filter;
    switch (closeness) {
    case 1: filter.setExact(code); break;
    case 2: filter.setRoleAllSides(code); break;
    case 3: filter.setMidfieldAllSides(code); break;
    case 4: filter.setAllOutfield(); break;
    case 5: filter.setAll(); break;
    // An unknown closeness leaves the filter clear, so no player fits.
    default: break;
    }
    return filter.matches(player);
}

int32_t bestPositionOf(const spiller& player, bool goalkeeper)
{
    static const int32_t order[9] = {13, 3, 23, 14, 12, 4, 2, 24, 22};
    if (goalkeeper)
        return 1;
    for (int32_t code : order) {
        if (playerFitsPosition(code, player, 1))
            return code;
    }
    // Returned as well for a player who fits none of the nine codes exactly.
    return 13;
}

// ---------------------------------------------------------------- positions of a formation

namespace {

// The defenders, midfielders and attackers of a formation; zeros for an unknown code.
void formationLines(int32_t formation, int32_t lines[3])
{
    lines[0] = getFormationDefenders(formation);
    lines[1] = getFormationMidfielders(formation);
    lines[2] = getFormationAttackers(formation);
}

// Codes of one line by its count (1-5); an empty row writes nothing.
const int32_t lineCodes[3][5][5] = {
    {{0}, {0}, {3, 3, 3}, {4, 3, 3, 2}, {4, 3, 3, 3, 2}},
    {{0}, {13, 13}, {13, 13, 13}, {14, 13, 13, 12}, {14, 13, 13, 13, 12}},
    {{23}, {23, 23}, {23, 23, 23}, {24, 23, 23, 22}, {0}},
};

bool lineWritten(int32_t line, int32_t count)
{
    if (count < 1 || count > 5)
        return false;
    // A row whose first code is 0 is skipped: one or two defenders, one midfielder and five
    // attackers write no codes for that line.
    return lineCodes[line][count - 1][0] != 0;
}

} // namespace

int32_t fillFormationPositions(std::vector<int32_t>& codes, int32_t formation, int32_t start, bool withBench)
{
    // A negative start is treated as 0.
    if (start < 0)
        start = 0;
    int32_t lines[3];
    formationLines(formation, lines);
    std::vector<int32_t> written;
    // The keeper code comes first, whatever the formation.
    written.push_back(1);
    for (int32_t line = 0; line < 3; ++line) {
        if (!lineWritten(line, lines[line]))
            continue;
        for (int32_t i = 0; i < lines[line]; ++i)
            written.push_back(lineCodes[line][lines[line] - 1][i]);
    }
    // Without the bench, the result is the formation's attacker count, even when that line wrote
    // no codes.
    int32_t result = lines[2];
    if (withBench) {
        static const int32_t extras[7] = {3, 13, 23, 2, 12, 4, 14};
        // Picks one of seven outfield codes; it is pushed after the four fixed substitutes.
        result = extras[gameRandom() % 7];
        for (int32_t code : {1, 3, 13, 23})
            written.push_back(code);
        written.push_back(result);
    }
    std::size_t first = static_cast<std::size_t>(start);
    // codes only grows, with new slots set to 0, and values past the written range stay as they
    // were. Example: start 2 with 11 written codes needs a size of 13.
    if (codes.size() < first + written.size())
        codes.resize(first + written.size(), 0);
    for (std::size_t i = 0; i < written.size(); ++i)
        codes[first + i] = written[i];
    return result;
}
