#pragma once
// Scouts: the staff offered for hire (the staff file "SQVF.RFC", short form) and the club's own
// scouts (team details, full form with slot, wage, assignment and search results).

#include <cstdint>
#include <memory>
#include <string>

#include "model/actionRecords.h"
#include "model/qvBaseObject.h"

class gameInfo;

// One player a scout has found, with the scout's grade of him.
class qvScoutSearchResult : public qvStreamObject {
public:
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;

    int32_t getPlayerId() const { return playerId; }
    int32_t getGrade() const { return grade; }

private:
    int32_t playerId = 0;
    uint8_t grade = 0;
};

class staff : public qvStreamObject {
public:
    staff() = default;
    ~staff() override;

    // The short form (the staff file) is seven fields; with the full form set before reading, the
    // slot, wage, assignment and search results follow.
    bool read(recordReader& in) override;
    bool write(recordWriter& out) const override;
    void setFullForm(bool full) { fullForm = full; }
    bool isFullForm() const { return fullForm; }

    const std::string& getFullName() const;
    const std::string& getFirstName() const { return firstName; }
    const std::string& getLastName() const { return lastName; }
    int32_t getId() const { return id; }
    int32_t getNationality() const { return nation; }
    int32_t getRating() const { return rating; }
    int32_t getAge() const { return age; }
    int32_t getExtraByte() const { return extraByte; }
    int32_t getSlot() const { return slot; }
    int32_t getWage() const { return wage; }   // euro per week
    // Weekly wage a scout of this rating asks.
    int32_t getWageDemand() const;

    // The assignment the scout works on; null when he has none.
    bool hasAssignment() const { return assignment != nullptr; }
    const qvScoutAssignment* getAssignment() const { return assignment.get(); }

    qvScoutSearchResult* getSearchResults() const { return results; }
    qvScoutSearchResult* findSearchResult(int32_t playerId) const;

private:
    qvScoutSearchResult* results = nullptr;
    std::unique_ptr<qvScoutAssignment> assignment;
    int32_t id = -1;
    std::string firstName;
    std::string lastName;
    mutable std::string fullName;
    mutable bool fullNameBuilt = false;
    int16_t nation = 0;
    int8_t rating = 0;
    uint8_t age = 0;
    uint8_t extraByte = 0;
    uint8_t slot = 0;
    bool fullForm = false;
    int32_t wage = 0;
};

// The staff offered for hire, in file order: null when the file is missing (or holds none). A
// damaged file gives the records before the damage; the report tells which.
staff* loadStaffFile(const gameInfo& info, loadReport* report = nullptr);
staff* findStaffById(staff* chain, int32_t id);
