// Sections: facility - facilities - rules by type
#include "model/facility.h"

#include <algorithm>

// ---------------------------------------------------------------- facility

bool facility::read(recordReader& in)
{
    // The stadium capacity's level is not in the record, so only its work-weeks byte is read. That
    // is why the five facilities take 9 bytes: four level bytes and five work-weeks bytes.
    if (type != 1)
        level = in.i8();
    workWeeks = in.i8();
    return !in.failed();
}

bool facility::isAtMinimum() const
{
    // Type 1 counts seats, so its floor is 2000 seats. Types 2, 3 and 5 stop at level 1 and the
    // youth academy stops at 0. An unknown type is never at its minimum.
    switch (type) {
    case 1: return level <= 2000;
    case 2:
    case 3:
    case 5: return level < 2;
    case 4: return level <= 0;
    default: return false;
    }
}

bool facility::isAtMaximum() const
{
    // Capacity tops out once it passes 119999 seats. Types 2 to 5 top out at level 20, and an
    // unknown type never does.
    if (type == 1)
        return level > 119999;
    if (type >= 2 && type <= 5)
        return level >= 20;
    return false;
}

// ---------------------------------------------------------------- facilities

facilities::~facilities()
{
    freeList(first);
}

void facilities::clear()
{
    first = static_cast<facility*>(freeList(first));
}

bool facilities::read(recordReader& in)
{
    clear();
    qvBaseObject* tail = nullptr;
    // The record carries no type, so each entry's type comes from its position in the file (1 to
    // 5).
    for (int32_t type = 1; type <= 5; ++type) {
        facility* f = new facility(type);
        f->read(in);
        appendToChain(first, tail, f);
    }
    return !in.failed();
}

facility* facilities::findByType(int32_t type) const
{
    for (qvBaseObject* e = first; e; e = e->next) {
        facility* f = static_cast<facility*>(e);
        if (f->getType() == type)
            return f;
    }
    return nullptr;
}

// ---------------------------------------------------------------- rules by type

const char* facilityTypeName(int32_t type)
{
    static const char* const names[5] = {"Stadium Capacity", "Stadium Facilities", "Training Facilities",
                                         "Youth Academy", "Public Relations"};
    return type >= 1 && type <= 5 ? names[type - 1] : "";
}

int32_t facilityIconTexture(int32_t type)
{
    return type == 1 || type == 2 || type == 4 ? 10 : 16;
}

int32_t facilityIconCell(int32_t type)
{
    static const int32_t cells[5] = {3, 3, 2, 1, 1};
    return type >= 1 && type <= 5 ? cells[type - 1] : 0;
}

// Types 2 to 4 rise in steps by level, with a cap at the top. For type 2 at level 4 the cost is
// 80000*4+10000 = 330000. At level 10 it is 120000*10-190000 = 1010000. At level 20 the formula
// gives 2210000, which is capped to 2000000.
int32_t facilityIncreaseCost(int32_t type, int32_t level)
{
    const int32_t l = level;
    switch (type) {
    case 1: return 500000;
    case 2:
        if (l <= 3)
            return 50000 * l + 100000;
        if (l <= 5)
            return 80000 * l + 10000;
        return std::min<int32_t>(120000 * l - 190000, 2000000);
    case 3:
        if (l <= 3)
            return 50000 * l + 120000;
        if (l <= 5)
            return 90000 * l + 20000;
        return std::min<int32_t>(120000 * l - 150000, 2500000);
    case 4:
        if (l == 0)
            return 300000;
        if (l <= 3)
            return 50000 * l + 150000;
        if (l <= 5)
            return 90000 * l + 50000;
        return std::min<int32_t>(140000 * l - 220000, 2500000);
    case 5: return 100000;
    default: return 0;
    }
}

int32_t facilityIncreaseWeeks(int32_t type, int32_t level)
{
    switch (type) {
    case 1: return 4;
    case 2:
    // A rise from level 1 or 2 takes 2 weeks; from level 3 upward it takes 3.
    case 3: return level < 3 ? 2 : 3;
    case 4: return level == 0 ? 2 : 3;
    case 5: return 1;
    default: return 0;
    }
}

int32_t facilityDecreaseWeeks(int32_t /*type*/)
{
    return 1;
}

int32_t facilityMaintenanceCost(int32_t type, int32_t level)
{
    switch (type) {
    // For type 1 the level is a seat count, so 20000 seats cost 60000 a week.
    case 1: return 3 * level;
    case 2: return 3000 * level;
    case 3: return 4000 * level;
    case 4: return 5000 * level;
    // Public relations at level 1 costs nothing; each further level adds 10000.
    case 5: return 10000 * level - 10000;
    default: return 0;
    }
}

int32_t facilityChangeStep(int32_t type)
{
    return type == 1 ? 500 : 1;
}
