#pragma once
// Sorting of the client's linked lists: one bottom-up merge sort of a singly linked chain, used by
// every record type with that type's column codes, and the two summary rows made only to be sorted
// and shown, lsSpiller (a player's season figures) and lsLag (a club's table row).
//
// A column code comes from a grid header: its size picks the column, its sign the direction. For a
// numeric column a positive code puts the largest key first, a negative one the smallest; for a text
// column a positive code runs A to Z in byte order, a negative one Z to A. Equal keys keep their
// order on a positive code.
//
// The sorts take each record's key out once into a scratch array kept per thread (it grows to the
// longest list sorted and is reused), run the merge there in O(n log n) and relink the chain once:
// a list of 25,000 players lies in records of 700 bytes spread over 20 MB, and following their
// next links pass after pass is what made a sort slow. The order is the one mergeSortChain gives
// on the chain itself, which the sorts fall back to when the scratch array cannot grow.

#include <cstdint>
#include <string>

#include "model/qvBaseObject.h"

class fixtures;
class lag;
class lagstats;
class manager;
class qvReservesPlayer;
class rfc_liste;
class spiller;
class staff;
class transfers;
class youthPlayer;

// How a chain is linked: through the record's own typed next link, or through qvBaseObject::next.
struct ownNextLink {
    template <class T>
    static T* get(T* e) { return e->next; }
    template <class T>
    static void set(T* e, T* n) { e->next = n; }
};

struct baseNextLink {
    template <class T>
    static T* get(T* e) { return static_cast<T*>(e->next); }
    template <class T>
    static void set(T* e, T* n) { e->next = n; }
};

// Bottom-up merge sort: passes with run length 1, 2, 4, ...; each pass merges neighbouring runs onto
// the tail of the output, taking the left element whenever leftFirst(left, right) holds. The list is
// sorted after a pass that merged at most one pair of runs. Returns the new head. Relinks in place
// and allocates nothing.
template <class Links, class T, class LeftFirst>
T* mergeSortChain(T* head, LeftFirst leftFirst)
{
    if (!head)
        return nullptr;
    for (int64_t run = 1;; run *= 2) {
        T* p = head;
        T* tail = nullptr;
        head = nullptr;
        int64_t merges = 0;
        while (p) {
            ++merges;
            T* q = p;
            int64_t leftSize = 0;
            while (q && leftSize < run) {
                ++leftSize;
                q = Links::get(q);
            }
            int64_t rightSize = run;
            while (leftSize > 0 || (rightSize > 0 && q)) {
                T* e;
                if (leftSize == 0) {
                    e = q;
                    q = Links::get(q);
                    --rightSize;
                } else if (rightSize == 0 || !q || leftFirst(p, q)) {
                    e = p;
                    p = Links::get(p);
                    --leftSize;
                } else {
                    e = q;
                    q = Links::get(q);
                    --rightSize;
                }
                if (tail)
                    Links::set(tail, e);
                else
                    head = e;
                tail = e;
            }
            p = q;
        }
        Links::set(tail, static_cast<T*>(nullptr));
        if (merges <= 1)
            return head;
    }
}

// True when the left text sorts before or equal to the right one: byte by byte as signed
// characters, case-sensitive, a prefix first. A missing left text does not sort first; a missing
// right text (with a left one) does.
bool textSortsFirst(const char* left, const char* right);

// The ordering tests of a column, for the sorts of the pages' own row types.
inline bool numericColumnFirst(int64_t left, int64_t right, int32_t code)
{
    return code > 0 ? left >= right : right >= left;
}

inline bool textColumnFirst(const char* left, const char* right, int32_t code)
{
    const bool first = textSortsFirst(left, right);
    return code > 0 ? first : !first;
}

// A player's season figures (statistics kind 1), made for the leader lists.
class lsSpiller {
public:
    explicit lsSpiller(const spiller& player);
    lsSpiller(const lsSpiller&) = delete;
    lsSpiller& operator=(const lsSpiller&) = delete;

    int32_t getPlayerId() const { return playerId; }
    int32_t getGoals() const { return goals; }
    int32_t getAppearances() const { return appearances; }
    // Thousandths, truncated.
    int32_t getAverageMatchRating() const { return averageMatchRating; }
    const std::string& getFirstName() const { return firstName; }
    const std::string& getLastName() const { return lastName; }

    lsSpiller* next = nullptr;

private:
    int32_t playerId = 0;
    int32_t goals = 0;
    int32_t appearances = 0;
    int32_t averageMatchRating = 0;
    std::string firstName;
    std::string lastName;
};

// Deletes a chain of lsSpiller; returns null.
lsSpiller* freeScorerRows(lsSpiller* head);

// A club's league-table row: its home and away league results and their totals. Pages that show
// a group or a reserve table overwrite the figures with the table's own.
class lsLag : public qvBaseObject {
public:
    struct side {
        int32_t won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    };

    lsLag() = default;
    // From the club's current season statistics and its stored league position.
    explicit lsLag(const lag& club);
    // From a table row of the reserve league, whose position it takes; the club may be unknown.
    lsLag(int32_t clubId, const lag* club, const lagstats& tableRow);

    // Played, won, drawn, goals for and against as home + away.
    void setSides(const side& homeSide, const side& awaySide, int32_t homePlayed, int32_t awayPlayed);

    int32_t clubId = -1;
    std::string name;
    int32_t leagueId = 0;
    int32_t position = 0;
    int32_t played = 0, won = 0, drawn = 0, goalsFor = 0, goalsAgainst = 0;
    side home, away;
};

// Players; code 0 sorts as 50. The columns that need an attachment the player lacks (the ratings
// of 128, the pending action or its auction listing of 152 and 153) count 0; on the text column of
// the pending action's message (156) a player without an action goes first.
spiller* sortPlayers(spiller* head, int32_t code);
lsSpiller* sortScorerRows(lsSpiller* head, int32_t code);
lsLag* sortClubRowsByPosition(lsLag* head, int32_t mode);
lag* sortClubs(lag* head, int32_t code);
manager* sortManagers(manager* head, int32_t code);
staff* sortStaff(staff* head, int32_t code);
youthPlayer* sortYouthPlayers(youthPlayer* head, int32_t code);
// The rows of the transfer lists with their attached players; a row without its player counts 0
// on the player's numeric columns.
transfers* sortTransferRows(transfers* head, int32_t code);
fixtures* sortFixturesByRound(fixtures* head, int32_t code);
rfc_liste* sortListEntries(rfc_liste* head, int32_t code);
// Reserve squad rows: the player's name, nation and average rating, the row's own statistics.
qvReservesPlayer* sortPlayerStats(qvReservesPlayer* head, int32_t code);
