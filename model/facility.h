#pragma once
// The five facilities of a club (stadium capacity, stadium facilities, training facilities, youth
// academy, public relations) with the rules for their names, icons, limits, costs, durations and
// upkeep.

#include <cstdint>

#include "model/qvBaseObject.h"

class facility : public qvBaseObject {
public:
    facility() = default;
    explicit facility(int32_t typeOf) : type(typeOf) {}

    // A signed level byte (not for the stadium capacity, whose level is the club's seat count),
    // then the signed work-weeks byte.
    bool read(recordReader& in);

    int32_t getType() const { return type; }
    void setType(int32_t t) { type = t; }
    // Seats for the stadium capacity (type 1).
    int32_t getLevel() const { return level; }
    void setLevel(int32_t l) { level = l; }
    // Weeks left of a change under way: above 0 a rise, below 0 a fall, 0 none.
    int32_t getWorkWeeks() const { return workWeeks; }
    bool isAtMinimum() const;
    bool isAtMaximum() const;

private:
    int32_t type = 0;
    int32_t level = 1;
    int8_t workWeeks = 0;
};

class facilities {
public:
    facilities() = default;
    ~facilities();
    facilities(const facilities&) = delete;
    facilities& operator=(const facilities&) = delete;

    // The facilities of types 1 to 5, in that order (9 bytes).
    bool read(recordReader& in);
    void clear();
    // Null for a type not in the chain.
    facility* findByType(int32_t type) const;
    facility* getFirst() const { return first; }

private:
    facility* first = nullptr;
};

const char* facilityTypeName(int32_t type);
int32_t facilityIconTexture(int32_t type);
int32_t facilityIconCell(int32_t type);
// Euro, for a rise from the current level.
int32_t facilityIncreaseCost(int32_t type, int32_t level);
int32_t facilityIncreaseWeeks(int32_t type, int32_t level);
int32_t facilityDecreaseWeeks(int32_t type);
// Euro per week at the level (seats for type 1).
int32_t facilityMaintenanceCost(int32_t type, int32_t level);
// 500 seats for the stadium capacity, else one level.
int32_t facilityChangeStep(int32_t type);
