#pragma once
// A club's season in calendar order: its fixtures of the league and cup files (or of the reserve
// league), each dated with the week the match schedule gives its round and listed in the order of
// the schedule, with the club's friendlies put in by week, the opponents' club records attached and
// every fixture labelled with its competition. A cursor walks the list.

#include <cstdint>

class fixtures;
class gameInfo;
class lag;
class turnering;

class termListe {
public:
    // The list of all clubs and the competitions may be null (no opponents attached, no labels).
    termListe(const gameInfo* info, lag* club, lag* allClubs, turnering* tournaments, bool withFriendlies,
              bool reserves);
    ~termListe();
    termListe(const termListe&) = delete;
    termListe& operator=(const termListe&) = delete;

    void rewind() { cursor = head; }
    bool hasCurrent() const { return cursor != nullptr; }
    // Null when the cursor stands on no fixture.
    fixtures* getCurrent() const { return cursor; }
    // Nothing happens when the cursor stands on no fixture.
    void moveNext();
    fixtures* getFirst() const { return head; }
    int32_t getCount() const { return count; }

    // Moves the cursor to the first fixture of the week, searching from the first fixture or from
    // the one after the cursor, and returns it; none: null, with the cursor at the end.
    fixtures* findInWeek(int32_t week, bool fromStart);
    // Leaves the cursor at the end.
    int32_t countInWeek(int32_t week);
    // The last fixture before the week (walking from the first while fixtures lie before it) that is
    // not a friendly, or null.
    fixtures* findLastBeforeWeek(int32_t week) const;
    // The first fixture in the week or later that is not a friendly, or null.
    fixtures* findFirstFromWeek(int32_t week) const;

private:
    void build(lag* allClubs, bool withFriendlies, bool reserves);

    fixtures* head = nullptr;
    fixtures* cursor = nullptr;
    lag* club = nullptr;                // borrowed
    int32_t count = 0;
    const gameInfo* game = nullptr;     // borrowed
    turnering* tournaments = nullptr;   // borrowed
};
