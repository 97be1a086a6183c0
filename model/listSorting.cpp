// Sections: text order - keyed sort - summary rows - players - scorer and table rows - clubs,
// managers, staff and youth players - transfers - fixtures and list entries - reserve squad rows
#include "model/listSorting.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/youthPlayer.h"

namespace {

const char* nationCode(int32_t nation)
{
    return nationText(nation, 2);
}

} // namespace

// ---------------------------------------------------------------- text order

bool textSortsFirst(const char* left, const char* right)
{
    if (!left)
        return false;
    if (!right)
        return true;
    for (;; ++left, ++right) {
        const signed char l = static_cast<signed char>(*left);
        const signed char r = static_cast<signed char>(*right);
        if (l == 0)
            return true;
        if (r == 0)
            return false;
        if (l != r)
            return l < r;
    }
}

// ---------------------------------------------------------------- keyed sort

namespace {

// One record of a sort: its column's key, taken out of the record once, and its place in the
// chain. The merge compares and moves these small entries in one contiguous array rather than
// following next links through records spread over the heap; the chain is relinked at the end.
struct sortEntry {
    int64_t key;
    uint32_t item;
};

// What a sort keeps of each record beside its entry, in chain order; a text column goes to its
// texts only for two entries of equal keys.
struct sortItem {
    void* record = nullptr;
    const char* text = nullptr;
    // The key holds the whole text, so equal keys are equal texts.
    bool whole = false;
};

// The scratch arrays of the sorts, kept for the next sort: they grow to the longest chain sorted
// on this thread (the entries to twice its length: the merge writes into the other half).
struct sortScratch {
    std::vector<sortEntry> entries;
    std::vector<sortItem> items;
};

sortScratch& scratch()
{
    thread_local sortScratch kept;
    return kept;
}

// The merge of mergeSortChain on an array: the same runs, the same pairs merged in each pass and
// the same choice at every step, so it yields the order the chain's own merge would. Returns the
// half that holds the result.
template <class LeftFirst>
sortEntry* mergeEntries(sortEntry* from, sortEntry* to, std::size_t n, const sortItem* items, LeftFirst leftFirst)
{
    for (std::size_t run = 1; run < n; run *= 2) {
        for (std::size_t start = 0; start < n; start += 2 * run) {
            const std::size_t middle = std::min(start + run, n);
            const std::size_t end = std::min(middle + run, n);
            std::size_t l = start, r = middle, out = start;
            // Written without a branch on the choice, which random keys would mispredict half the time.
            while (l < middle && r < end) {
                const bool takeLeft = leftFirst(from[l], from[r], items);
                to[out++] = takeLeft ? from[l] : from[r];
                l += takeLeft;
                r += !takeLeft;
            }
            out = static_cast<std::size_t>(std::copy(from + l, from + middle, to + out) - to);
            std::copy(from + r, from + end, to + out);
        }
        std::swap(from, to);
    }
    return from;
}

// Sorts a chain by the keys fill(record, entry, item) takes out of each record, leftFirst(left,
// right, items) deciding between two entries as the column's ordering test does between their
// records.
template <class Links, class T, class Fill, class LeftFirst>
T* sortByEntries(T* head, Fill fill, LeftFirst leftFirst)
{
    if (!head || !Links::get(head))
        return head;
    sortScratch& s = scratch();
    std::size_t n = 0;
    try {
        s.entries.clear();
        s.items.clear();
        for (T* e = head; e; e = Links::get(e), ++n) {
            // An entry numbers its record in 32 bits.
            if (n == UINT32_MAX)
                throw std::bad_alloc();
            s.entries.push_back({0, static_cast<uint32_t>(n)});
            s.items.emplace_back();
            s.items.back().record = e;
            fill(*static_cast<const T*>(e), s.entries.back(), s.items.back());
        }
        s.entries.resize(2 * n);
    } catch (const std::bad_alloc&) {
        // No room for the entries: the same merge on the chain itself, the keys taken anew for
        // every comparison.
        return mergeSortChain<Links>(head, [&](const T* l, const T* r) {
            sortEntry left = {0, 0}, right = {0, 1};
            sortItem pair[2];
            fill(*l, left, pair[0]);
            fill(*r, right, pair[1]);
            return leftFirst(left, right, pair);
        });
    }
    const sortItem* items = s.items.data();
    const sortEntry* sorted = mergeEntries(s.entries.data(), s.entries.data() + n, n, items, leftFirst);
    // The records are far apart: ask for the coming ones early, while this one is relinked.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (i + lookAhead < n)
            __builtin_prefetch(items[sorted[i + lookAhead].item].record, 1);
        Links::set(static_cast<T*>(items[sorted[i].item].record), static_cast<T*>(items[sorted[i + 1].item].record));
    }
    Links::set(static_cast<T*>(items[sorted[n - 1].item].record), static_cast<T*>(nullptr));
    return static_cast<T*>(items[sorted[0].item].record);
}

// A numeric column: key(record) -> int64_t.
template <class Links, class T, class Key>
T* sortByNumber(T* head, int32_t code, Key key)
{
    return sortByEntries<Links>(
        head, [&](const T& record, sortEntry& e, sortItem&) { e.key = key(record); },
        [code](const sortEntry& l, const sortEntry& r, const sortItem*) {
            return numericColumnFirst(l.key, r.key, code);
        });
}

// The text of a text column for one record, or a missing record.
struct columnText {
    const char* text;
    bool present;
};

columnText textOf(const char* text)
{
    return {text, true};
}

const columnText missingRecord = {nullptr, false};

// A text key: a rank in the top byte, then the text's first seven bytes, each as its signed value
// moved to 0-255 (flipping the top bit does that) and the end of the text as 0, so that keys
// order as textSortsFirst orders texts. A byte -128 also becomes 0: a text holding one is never
// whole, and equal keys then leave the order to the texts themselves.
//
// The ranks: a missing text sorts after every text. A missing record goes first in either
// direction; a negative code reverses the order of the keys, so its rank depends on the sign.
enum textRank : uint8_t { missingRecordOnPositive = 0, hasText = 1, noText = 2, missingRecordOnNegative = 3 };

constexpr int prefixBytes = 7;

void setTextKey(sortEntry& e, sortItem& item, const columnText& t, int32_t code)
{
    uint64_t rank = t.present ? (t.text ? hasText : noText) : (code > 0 ? missingRecordOnPositive : missingRecordOnNegative);
    uint64_t key = rank << (8 * prefixBytes);
    item.text = t.present ? t.text : nullptr;
    if (item.text) {
        int length = 0;
        bool plain = true;
        for (; length < prefixBytes && item.text[length]; ++length) {
            const uint8_t flipped = static_cast<uint8_t>(item.text[length]) ^ 0x80u;
            plain = plain && flipped != 0;
            key |= static_cast<uint64_t>(flipped) << (8 * (prefixBytes - 1 - length));
        }
        item.whole = plain && item.text[length] == 0;
    }
    e.key = static_cast<int64_t>(key);
}

// A text column: text(record) -> columnText.
template <class Links, class T, class Text>
T* sortByText(T* head, int32_t code, Text text)
{
    return sortByEntries<Links>(
        head, [&](const T& record, sortEntry& e, sortItem& item) { setTextKey(e, item, text(record), code); },
        [code](const sortEntry& l, const sortEntry& r, const sortItem* items) {
            bool first;
            if (l.key != r.key) {
                first = l.key < r.key;
            } else {
                switch (static_cast<uint64_t>(l.key) >> (8 * prefixBytes)) {
                case missingRecordOnPositive:
                case missingRecordOnNegative: return true;
                case noText: first = false; break;
                default: {
                    const sortItem& left = items[l.item];
                    const sortItem& right = items[r.item];
                    first = (left.whole && right.whole) || textSortsFirst(left.text, right.text);
                }
                }
            }
            return code > 0 ? first : !first;
        });
}

} // namespace

// ---------------------------------------------------------------- summary rows

lsSpiller::lsSpiller(const spiller& player)
    : playerId(player.getId()), goals(player.getGoals(1)), appearances(player.getAppearances(1)),
      averageMatchRating(static_cast<int32_t>(player.getAverageMatchThousandths(1))),
      firstName(player.getFirstName()), lastName(player.getLastName())
{
}

lsSpiller* freeScorerRows(lsSpiller* head)
{
    while (head) {
        lsSpiller* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

lsLag::lsLag(const lag& club)
    : clubId(club.getId()), name(club.getName()), leagueId(club.getLeagueId()), position(club.getLeaguePosition())
{
    if (const lagstats* s = club.getCurrentStats()) {
        setSides({s->getHomeWon(), s->getHomeDrawn(), s->getHomeLost(), s->getHomeGoalsFor(), s->getHomeGoalsAgainst()},
                 {s->getAwayWon(), s->getAwayDrawn(), s->getAwayLost(), s->getAwayGoalsFor(), s->getAwayGoalsAgainst()},
                 s->getHomePlayed(), s->getAwayPlayed());
    }
}

lsLag::lsLag(int32_t id, const lag* club, const lagstats& row) : clubId(id), position(row.getPosition())
{
    if (club) {
        name = club->getName();
        leagueId = club->getLeagueId();
    }
    setSides({row.getHomeWon(), row.getHomeDrawn(), row.getHomeLost(), row.getHomeGoalsFor(), row.getHomeGoalsAgainst()},
             {row.getAwayWon(), row.getAwayDrawn(), row.getAwayLost(), row.getAwayGoalsFor(), row.getAwayGoalsAgainst()},
             row.getHomePlayed(), row.getAwayPlayed());
}

void lsLag::setSides(const side& homeSide, const side& awaySide, int32_t homePlayed, int32_t awayPlayed)
{
    home = homeSide;
    away = awaySide;
    played = homePlayed + awayPlayed;
    won = home.won + away.won;
    drawn = home.drawn + away.drawn;
    goalsFor = home.goalsFor + away.goalsFor;
    goalsAgainst = home.goalsAgainst + away.goalsAgainst;
}

// ---------------------------------------------------------------- players

namespace {

bool isPlayerTextColumn(int32_t column)
{
    return column == 100 || column == 110 || column == 111 || column == 150 || column == 156;
}

columnText playerText(const spiller& p, int32_t column)
{
    switch (column) {
    case 100: return textOf(p.getLastName().c_str());
    case 110: return textOf(p.listClubName.c_str());
    case 111: return textOf(nationCode(p.getNationality()));
    case 150: return textOf(p.otherClubName.c_str());
    case 156: return p.pendingAction ? textOf(p.pendingAction->getMessage()) : missingRecord;
    default: return textOf("");
    }
}

// An auction's end: the listing's time and its length in days.
int64_t auctionEnd(const qvAction* action)
{
    if (!action || !action->getAuctionListing())
        return 0;
    return static_cast<int64_t>(action->getTime()) + 86400LL * action->getAuctionListing()->getDays();
}

int64_t playerKey(const spiller& p, int32_t column)
{
    if (column >= 1 && column <= 27)
        return p.getSkill(column);
    switch (column) {
    case 50: return p.getSkill(0);
    case 70: return p.getTemperament();
    case 71: return p.getKeeperGeneralRating();
    case 72: return p.getPhysicalMentalRating();
    case 73: return p.getDefensiveRating();
    case 74: return p.getOffensiveRating();
    case 75: return p.getGoalkeepingRating();
    case 76: return p.getFitness();
    case 77: return p.getMorale();
    case 78: return p.getAdaptation();
    case 79: return p.getAverageRating();
    // The potential byte itself: a player retiring at the season's end holds -2.
    case 80: return p.isRetiring() ? spiller::retiringPotential : p.getPotential();
    case 101: return -static_cast<int64_t>(p.getPositionCategory());
    case 102: return p.getAge();
    case 103: return static_cast<int64_t>(p.getAppearances(1)) * 1000 + p.getSubAppearances(1);
    case 104: return p.getGoals(1);
    case 105: return p.getAssists(1);
    case 106: return p.getManOfTheMatch(1);
    case 107: return p.getBookings(1);
    case 108: return p.getSendingsOff(1);
    case 109: return p.getAverageMatchThousandths(1);
    case 112: return p.getTransferStatus() == 2 ? -100 : p.getValuation();
    case 120: return p.getClubId();
    case 121: return p.listValues[0];
    case 122: return p.getEstimatedValue();
    case 123: return p.getTransferStatusSortKey();
    case 124: return p.getWage();
    case 125: return p.getContractWeeks();
    case 126: return p.listValues[1];
    case 127: return p.listValues[2];
    case 128: return p.getMarkCount();
    case 151: return p.getCurrentBid();
    case 152: return auctionEnd(p.pendingAction);
    case 153: return p.pendingAction ? p.pendingAction->getTime() : 0;
    case 154: return p.getWageDemand();
    case 155: return p.getLoanWeeksLeft();
    default: return 0;
    }
}

} // namespace

spiller* sortPlayers(spiller* head, int32_t code)
{
    if (code == 0)
        code = 50;
    const int32_t column = code < 0 ? -code : code;
    if (isPlayerTextColumn(column))
        return sortByText<ownNextLink>(head, code, [column](const spiller& p) { return playerText(p, column); });
    return sortByNumber<ownNextLink>(head, code, [column](const spiller& p) { return playerKey(p, column); });
}

// ---------------------------------------------------------------- scorer and table rows

lsSpiller* sortScorerRows(lsSpiller* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    return sortByNumber<ownNextLink>(head, code, [column](const lsSpiller& row) -> int64_t {
        switch (column) {
        case 1: return row.getGoals();
        case 2: return row.getAppearances();
        case 3: return row.getAverageMatchRating();
        default: return 0;
        }
    });
}

lsLag* sortClubRowsByPosition(lsLag* head, int32_t)
{
    // Smallest position first.
    return sortByNumber<baseNextLink>(head, -1, [](const lsLag& row) { return row.position; });
}

// ---------------------------------------------------------------- clubs, managers, staff and youth players

lag* sortClubs(lag* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 2)
        return sortByNumber<ownNextLink>(head, code,
                                         [](const lag& c) { return -static_cast<int64_t>(c.getLeaguePosition()); });
    return sortByText<ownNextLink>(head, code, [column](const lag& c) {
        return textOf(column == 3 ? c.getListText().c_str() : c.getName().c_str());
    });
}

manager* sortManagers(manager* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 4)
        return sortByNumber<ownNextLink>(head, code, [](const manager& m) { return m.getWinPercentage(); });
    return sortByText<ownNextLink>(head, code, [column](const manager& m) {
        switch (column) {
        case 2: return textOf(m.listClubName.c_str());
        case 3: return textOf(m.listLeagueName.c_str());
        case 5: return textOf(nationCode(m.getNation()));
        default: return textOf(m.getName().c_str());
        }
    });
}

staff* sortStaff(staff* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 1 || column == 3)
        return sortByText<baseNextLink>(head, code, [column](const staff& s) {
            return textOf(column == 1 ? s.getLastName().c_str() : nationCode(s.getNationality()));
        });
    return sortByNumber<baseNextLink>(head, code, [column](const staff& s) -> int64_t {
        switch (column) {
        case 2: return s.getAge();
        case 4: return s.getRating();
        case 5: return s.getExtraByte();
        default: return 0;
        }
    });
}

youthPlayer* sortYouthPlayers(youthPlayer* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 1 || column == 3 || column == 7)
        return sortByText<baseNextLink>(head, code, [column](const youthPlayer& y) {
            switch (column) {
            case 1: return textOf(y.getFullName().c_str());
            case 3: return textOf(nationCode(y.getNationality()));
            default: return textOf(y.getKeySkillsText().c_str());
            }
        });
    return sortByNumber<baseNextLink>(head, code, [column](const youthPlayer& y) -> int64_t {
        switch (column) {
        case 2: return y.getAge();
        case 4: return y.getCurrentRating();
        case 5: return -static_cast<int64_t>(y.getPositionCategory());
        case 6: return y.getPotential();
        default: return 0;
        }
    });
}

// ---------------------------------------------------------------- transfers

transfers* sortTransferRows(transfers* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    switch (column) {
    case 1:
        return sortByText<baseNextLink>(head, code, [](const transfers& t) {
            return t.getPlayer() ? textOf(t.getPlayer()->getLastName().c_str()) : missingRecord;
        });
    case 2:
    case 3:
        return sortByText<baseNextLink>(head, code, [column](const transfers& t) {
            return textOf(column == 2 ? t.getFromClubName().c_str() : t.getToClubName().c_str());
        });
    default:
        break;
    }
    return sortByNumber<baseNextLink>(head, code, [column](const transfers& t) -> int64_t {
        if (column == 4)
            return t.getFee() == 0 && !t.isExchange() ? -1 : t.getFee();
        const spiller* p = t.getPlayer();
        if (!p)
            return 0;
        switch (column) {
        case 5: return p->getAge();
        case 6: return p->getAverageRating();
        case 7: return -static_cast<int64_t>(p->getPositionCategory());
        default: return 0;
        }
    });
}

void dataFil::sortTransfers(int32_t column)
{
    clubTransfers = sortTransferRows(clubTransfers, column);
}

// ---------------------------------------------------------------- fixtures and list entries

fixtures* sortFixturesByRound(fixtures* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    return sortByNumber<ownNextLink>(head, code,
                                     [column](const fixtures& f) { return column == 2 ? f.getWeek() : f.getRound(); });
}

rfc_liste* sortListEntries(rfc_liste* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    switch (column) {
    case 1:
    case 3:
    case 5: {
        const int32_t n = (column + 1) / 2;
        return sortByNumber<ownNextLink>(head, code,
                                         [n](const rfc_liste& e) { return -static_cast<int64_t>(e.getNumber(n)); });
    }
    case 2: return sortByText<ownNextLink>(head, code, [](const rfc_liste& e) { return textOf(e.getFirstText()); });
    case 4: return sortByText<ownNextLink>(head, code, [](const rfc_liste& e) { return textOf(e.getSecondText()); });
    case 6: return sortByText<ownNextLink>(head, code, [](const rfc_liste& e) { return textOf(e.getThirdText()); });
    case 7:
        // The value compares like a text: "sorts first" when it is at most the other.
        return sortByEntries<ownNextLink>(
            head, [](const rfc_liste& e, sortEntry& entry, sortItem&) { entry.key = e.getValue(); },
            [code](const sortEntry& l, const sortEntry& r, const sortItem*) {
                const bool first = l.key <= r.key;
                return code > 0 ? first : !first;
            });
    default:
        // No such column: the list stays as it is.
        return head;
    }
}

// ---------------------------------------------------------------- reserve squad rows

qvReservesPlayer* sortPlayerStats(qvReservesPlayer* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 100 || column == 111)
        return sortByText<baseNextLink>(head, code, [column](const qvReservesPlayer& row) {
            const spiller* p = row.getPlayer();
            if (!p)
                return missingRecord;
            return textOf(column == 100 ? p->getLastName().c_str() : nationCode(p->getNationality()));
        });
    return sortByNumber<baseNextLink>(head, code, [column](const qvReservesPlayer& row) -> int64_t {
        const spiller* p = row.getPlayer();
        if (column == 79 || column == 101 || column == 102) {
            if (!p)
                return 0;
            if (column == 79)
                return p->getAverageRating();
            if (column == 101)
                return -static_cast<int64_t>(p->getPositionCategory());
            return p->getAge();
        }
        const stats* s = row.getStats();
        if (!s)
            return 0;
        switch (column) {
        case 103: return static_cast<int64_t>(s->getAppearances()) * 1000 + s->getSubAppearances();
        case 104: return s->getGoals();
        case 105: return s->getAssists();
        case 106: return s->getManOfTheMatch();
        case 107: return s->getBookings();
        case 108: return s->getSendingsOff();
        case 109: return s->getAverageThousandths();
        default: return 0;
        }
    });
}
