#pragma once
// Small records many pages and files share: the line-up entry and the goal of a played match, the
// general-purpose list entry rfc_liste with its chain helpers, the commentary item of the replay,
// the bid row of the transfer pages and the two value-list elements of the team details file.

#include <cstdint>
#include <optional>
#include <string>

#include "model/qvBaseObject.h"

class qvAction;
class spiller;

// One player of a side in a played match.
class rfc_lineUp : public qvBaseObject {
public:
    bool read(recordReader& in);
    int32_t getPlayerId() const { return playerId; }
    int32_t getShirtNumber() const { return shirtNumber; }
    int32_t getPosition() const { return position; }
    // Shown for the first eleven and for substitutes who came on; 255 unset.
    int32_t getRating() const { return rating; }
    // 0: started, or did not come on.
    int32_t getMinuteOn() const { return minuteOn; }
    // 0: not substituted.
    int32_t getMinuteOff() const { return minuteOff; }
    bool isBooked() const { return booked != 0; }
    bool isSentOff() const { return sentOff != 0; }

private:
    int32_t playerId = -1;
    uint8_t shirtNumber = 255;
    uint8_t position = 255;
    uint8_t rating = 255;
    uint8_t minuteOn = 0;
    uint8_t minuteOff = 0;
    uint8_t booked = 0;
    uint8_t sentOff = 0;
};

// One goal of a played match.
class rfc_maal : public qvBaseObject {
public:
    // Side byte, scorer, minute (6 bytes); false when it could not be read whole.
    bool read(recordReader& in);
    // 0 home, 1 away; other values are kept as read (pages skip them).
    int32_t getSide() const { return side; }
    int32_t getScorerId() const { return scorerId; }
    int32_t getMinute() const { return minute; }
    rfc_maal* nextGoal() const { return static_cast<rfc_maal*>(next); }

private:
    int8_t side = -1;
    int32_t scorerId = -1;
    uint8_t minute = 0;
};

// A general-purpose list entry; the lists that use it say what each number and text holds.
class rfc_liste {
public:
    rfc_liste() = default;
    rfc_liste(const rfc_liste&) = delete;
    rfc_liste& operator=(const rfc_liste&) = delete;

    // Numbers 1-8 and flags 1-3; another n reads 0 and writes nothing.
    int32_t getNumber(int32_t n) const { return n >= 1 && n <= 8 ? numbers[n - 1] : 0; }
    void setNumber(int32_t n, int32_t value);
    int32_t getFlag(int32_t n) const { return n >= 1 && n <= 3 ? flags[n - 1] : 0; }
    void setFlag(int32_t n, uint8_t value);
    int32_t getValue() const { return value; }
    void setValue(int32_t v) { value = v; }
    qvAction* getAction() const { return action; }
    void setAction(qvAction* a) { action = a; }

    // Copies of the texts; null sets none. The getters return null for none.
    void setFirstText(const char* text) { setText(0, text); }
    void setSecondText(const char* text) { setText(1, text); }
    void setThirdText(const char* text) { setText(2, text); }
    const char* getFirstText() const { return getText(0); }
    const char* getSecondText() const { return getText(1); }
    const char* getThirdText() const { return getText(2); }

    rfc_liste* next = nullptr;

private:
    void setText(int n, const char* text);
    const char* getText(int n) const { return texts[n] ? texts[n]->c_str() : nullptr; }

    int32_t numbers[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t flags[3] = {0, 0, 0};
    int32_t value = 0;
    qvAction* action = nullptr;     // borrowed
    std::optional<std::string> texts[3];
};

rfc_liste* newListEntry(int32_t number1, int32_t number2, int32_t number3);
rfc_liste* appendRfcListeEntry(rfc_liste* head, int32_t number1, qvAction* action);
rfc_liste* appendListEntry(rfc_liste* head, rfc_liste* entry);
rfc_liste* prependListEntry(rfc_liste* head, rfc_liste* entry);
// key2 -99 matches any second number.
rfc_liste* findListEntry(rfc_liste* head, int32_t key, int32_t key2);
rfc_liste* nthListEntry(rfc_liste* head, int32_t n);
rfc_liste* removeListEntryAt(rfc_liste* head, int32_t n);
rfc_liste* freeRfcListe(rfc_liste* head);
int32_t countRfcListe(const rfc_liste* head);

// One commentary item of the replay.
class matchReportTxt : public qvBaseObject {
public:
    // kind: 1 booking, 2 and 3 sending off, 4 another event.
    int32_t minute = -1;
    int32_t second = -1;
    int32_t delay = -1;
    int32_t kind = -1;
    int32_t side = -1;
    uint8_t groupEnd = 0;
    int32_t extra[3] = {-1, -1, -1};
    uint8_t extraByte = 0;
    uint8_t shown = 0;

    void setText(const char* text);
    // Null when none.
    const char* getText() const { return text ? text->c_str() : nullptr; }

private:
    std::optional<std::string> text;
};

// One bid or offer row of the transfer pages.
class qvBidList : public qvBaseObject {
public:
    int32_t type = -1;
    int32_t playerId = 0;
    int32_t clubId = 0;
    spiller* player = nullptr;      // borrowed
    int32_t fee = -1;
    int32_t exchangePlayerIds[3] = {0, 0, 0};
    spiller* exchangePlayers[3] = {nullptr, nullptr, nullptr};  // borrowed
    int32_t stepId = 0;
    int32_t stepStamp = 0;
    int32_t mode = 0;
    int32_t status = -1;
    uint8_t submitted = 0;
    uint8_t auction = 0;
    uint8_t marks[12] = {};

    void setText(const char* text);
    const char* getText() const { return text ? text->c_str() : nullptr; }

private:
    std::optional<std::string> text;
};

class qvIntegerList : public qvBaseObject {
public:
    qvIntegerList() = default;
    explicit qvIntegerList(int32_t v) : value(v) {}
    bool read(recordReader& in);
    int32_t getValue() const { return value; }

    int32_t value = -1;
};

class qvSmallIntList : public qvBaseObject {
public:
    bool read(recordReader& in);
    uint8_t getValue() const { return value; }

    uint8_t value = 255;
};

qvIntegerList* appendInteger(qvIntegerList* head, int32_t value);
// A uint16 count, then that many values in file order; null and a failed reader on damage.
qvIntegerList* readIntegerList(recordReader& in);
qvSmallIntList* readSmallIntList(recordReader& in);
