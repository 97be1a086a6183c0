#pragma once
// One goal of the week's matches from "LSCM.RFC", with the score after it: what the match viewer
// needs to follow the other matches of a round while it replays the club's own.

#include <cstdint>
#include <string>

#include "model/recordReader.h"

class maal_object {
public:
    maal_object() = default;
    maal_object(const maal_object&) = delete;
    maal_object& operator=(const maal_object&) = delete;

    // One goal record; false when it could not be read whole (the reader has failed). Texts are a
    // signed 1-byte length and that many bytes; a negative length is damage.
    bool read(recordReader& in);

    int32_t getMatchNumber() const { return matchNumber; }
    // The match's running count within its competition among each club's fixtures of the week.
    int32_t getOccurrence() const { return occurrence; }
    // 0 home, 1 away; the file adds 10 for a friendly.
    int32_t getSide() const { return side >= 10 ? side - 10 : side; }
    bool isFriendly() const { return side >= 10; }
    int32_t getMinute() const { return minute; }
    int32_t getHomeGoals() const { return homeGoals; }
    int32_t getAwayGoals() const { return awayGoals; }
    const std::string& getScorer() const { return scorer; }
    const std::string& getHomeName() const { return homeName; }
    const std::string& getAwayName() const { return awayName; }

    maal_object* next = nullptr;

private:
    int32_t matchNumber = 0;
    int8_t occurrence = 0;
    int8_t side = 0;
    int8_t minute = 0;
    int8_t homeGoals = 0;
    int8_t awayGoals = 0;
    std::string scorer;
    std::string homeName;
    std::string awayName;
};
