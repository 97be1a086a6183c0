// Sections: rfc_lineUp and rfc_maal - rfc_liste and its chain helpers - texts of the holders - value lists
#include "model/smallRecords.h"

// ---------------------------------------------------------------- rfc_lineUp

bool rfc_lineUp::read(recordReader& in)
{
    // Reads the eight fields in file order: a 4-byte id, then seven single bytes. Only the one
    // failed() test at the end reports a record cut anywhere in between.
    playerId = in.i32();
    shirtNumber = in.u8();
    position = in.u8();
    rating = in.u8();
    minuteOn = in.u8();
    minuteOff = in.u8();
    booked = in.u8();
    sentOff = in.u8();
    return !in.failed();
}

bool rfc_maal::read(recordReader& in)
{
    // A signed side byte, a 4-byte scorer and a 1-byte minute make the 6 bytes. As in rfc_lineUp,
    // only the final failed() check reports a short read.
    side = in.i8();
    scorerId = in.i32();
    minute = in.u8();
    return !in.failed();
}

// ---------------------------------------------------------------- rfc_liste

void rfc_liste::setNumber(int32_t n, int32_t v)
{
    // Numbers are 1-based: n=1 writes numbers[0] and n=8 writes numbers[7]. An n of 0 or 9 is
    // ignored, which matches getNumber returning 0 outside 1-8.
    if (n >= 1 && n <= 8)
        numbers[n - 1] = v;
}

void rfc_liste::setFlag(int32_t n, uint8_t v)
{
    if (n >= 1 && n <= 3)
        flags[n - 1] = v;
}

void rfc_liste::setText(int n, const char* text)
{
    // A null text empties the optional, so getText returns null rather than an empty string. n
    // comes only from the three public setters, 0-2.
    if (text)
        texts[n] = std::string(text);
    else
        texts[n].reset();
}

// Returns a new heap entry that the caller owns. Numbers 4-8, the flags, value, action and texts
// stay at their defaults of 0 or null.
rfc_liste* newListEntry(int32_t number1, int32_t number2, int32_t number3)
{
    rfc_liste* e = new rfc_liste();
    e->setNumber(1, number1);
    e->setNumber(2, number2);
    e->setNumber(3, number3);
    return e;
}

// Sets number 1, leaves numbers 2 and 3 at zero, and borrows the action. When head was null, the
// returned head is the new entry.
rfc_liste* appendRfcListeEntry(rfc_liste* head, int32_t number1, qvAction* action)
{
    rfc_liste* e = newListEntry(number1, 0, 0);
    e->setAction(action);
    return appendListEntry(head, e);
}

// Walks to the tail on every call, so building n entries this way takes about n*n/2 steps. Callers
// must store the returned head, because an empty list's head becomes entry.
rfc_liste* appendListEntry(rfc_liste* head, rfc_liste* entry)
{
    if (!head)
        return entry;
    rfc_liste* last = head;
    while (last->next)
        last = last->next;
    last->next = entry;
    return head;
}

// A null entry leaves the list as it is. Otherwise entry becomes the new head, which the caller
// must store.
rfc_liste* prependListEntry(rfc_liste* head, rfc_liste* entry)
{
    if (!entry)
        return head;
    if (head)
        entry->next = head;
    return entry;
}

// Returns the first entry, in chain order, whose number 1 equals key. With key 7, an entry {7,3}
// matches key2 -99 or 3, but not key2 4.
rfc_liste* findListEntry(rfc_liste* head, int32_t key, int32_t key2)
{
    for (rfc_liste* e = head; e; e = e->next)
        if (e->getNumber(1) == key && (key2 == -99 || e->getNumber(2) == key2))
            return e;
    return nullptr;
}

// 0-based: n=0 gives head, and an n past the end gives null.
rfc_liste* nthListEntry(rfc_liste* head, int32_t n)
{
    if (n < 0)
        return nullptr;
    rfc_liste* e = head;
    for (int32_t i = 0; e && i < n; ++i)
        e = e->next;
    return e;
}

// Unlinks and deletes the nth entry (0-based); a negative n or one past the end changes nothing.
// Removing index 0 returns the second entry as the new head.
rfc_liste* removeListEntryAt(rfc_liste* head, int32_t n)
{
    if (n < 0 || !head)
        return head;
    rfc_liste* before = nullptr;
    rfc_liste* e = head;
    for (int32_t i = 0; e && i < n; ++i) {
        before = e;
        e = e->next;
    }
    if (!e)
        return head;
    if (before)
        before->next = e->next;
    else
        head = e->next;
    delete e;
    return head;
}

// Deletes every entry but not the borrowed actions. It returns null so callers can write head =
// freeRfcListe(head).
rfc_liste* freeRfcListe(rfc_liste* head)
{
    while (head) {
        rfc_liste* next = head->next;
        delete head;
        head = next;
    }
    return nullptr;
}

int32_t countRfcListe(const rfc_liste* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

// ---------------------------------------------------------------- texts of the holders

void matchReportTxt::setText(const char* t)
{
    // Follows the same null rule as the rfc_liste texts: a null text leaves none, and getText then
    // returns null.
    if (t)
        text = std::string(t);
    else
        text.reset();
}

void qvBidList::setText(const char* t)
{
    if (t)
        text = std::string(t);
    else
        text.reset();
}

// ---------------------------------------------------------------- value lists

bool qvIntegerList::read(recordReader& in)
{
    value = in.i32();
    return !in.failed();
}

bool qvSmallIntList::read(recordReader& in)
{
    value = in.u8();
    return !in.failed();
}

qvIntegerList* appendInteger(qvIntegerList* head, int32_t value)
{
    // The cast back to qvIntegerList expects the chain to hold only qvIntegerList entries, as the
    // entries appended here are.
    return static_cast<qvIntegerList*>(appendToList(head, new qvIntegerList(value)));
}

qvIntegerList* readIntegerList(recordReader& in)
{
    // The 4 here and the 1 in readSmallIntList are the widths of the i32 and u8 that each
    // element's read takes.
    return static_cast<qvIntegerList*>(readCountedList<qvIntegerList>(in, 2, 4));
}

qvSmallIntList* readSmallIntList(recordReader& in)
{
    return static_cast<qvSmallIntList*>(readCountedList<qvSmallIntList>(in, 2, 1));
}
