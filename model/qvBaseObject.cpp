/*
 * Keeps singly linked chains of qvBaseObject records, threaded through each record's next pointer,
 * and provides the operations on them: append, prepend, find by position, count, renumber, remove
 * by index, reverse and free. The functions that can change the first element take the head and
 * return the new one. writeList streams a chain of qvStreamObject records behind its count.
 */
#include "model/qvBaseObject.h"

qvBaseObject* appendToList(qvBaseObject* head, qvBaseObject* element)
{
    if (!head)
        return element;
    qvBaseObject* last = head;
    // Appending walks to the last element, so building a long chain this way costs a walk per
    // record; appendToChain keeps a tail instead.
    while (last->next)
        last = last->next;
    last->next = element;
    return head;
}

qvBaseObject* prependToList(qvBaseObject* head, qvBaseObject* element)
{
    if (!element)
        return head;
    if (head)
        element->next = head;
    return element;
}

qvBaseObject* getNthInList(qvBaseObject* head, int32_t n)
{
    if (n < 0)
        return nullptr;
    qvBaseObject* e = head;
    for (int32_t i = 0; e && i < n; ++i)
        e = e->next;
    return e;
}

qvBaseObject* freeList(qvBaseObject* head)
{
    while (head) {
        qvBaseObject* next = head->next;
        delete head;
        head = next;
    }
    return nullptr;
}

int32_t countList(const qvBaseObject* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

void renumberList(qvBaseObject* head)
{
    int32_t i = 0;
    // Indexes run 0, 1, 2 in chain order, and removeFromList matches its key against them.
    for (; head; head = head->next)
        head->setIndex(i++);
}

qvBaseObject* removeFromList(qvBaseObject* head, int32_t key, bool keep)
{
    qvBaseObject* before = nullptr;
    for (qvBaseObject* e = head; e; before = e, e = e->next) {
        if (e->getIndex() != key)
            continue;
        if (before)
            before->next = e->next;
        else
            head = e->next;
        // Clearing next keeps a kept element from still pointing into the chain it left.
        e->next = nullptr;
        if (!keep)
            delete e;
        return head;
    }
    return head;
}

qvBaseObject* reverseList(qvBaseObject* head)
{
    qvBaseObject* reversed = nullptr;
    while (head) {
        qvBaseObject* next = head->next;
        head->next = reversed;
        reversed = head;
        head = next;
    }
    return reversed;
}

bool writeList(const qvBaseObject* head, recordWriter& out, bool count16, bool count8)
{
    // count8 wins over count16: both set give a one-byte count, and neither gives four bytes.
    int width = count8 ? 1 : count16 ? 2 : 4;
    if (!out.count(width, countList(head)))
        return false;
    for (const qvBaseObject* e = head; e; e = e->next) {
        // A plain qvBaseObject cannot write itself, so it fails the writer after the count and the
        // earlier elements are already out.
        const qvStreamObject* s = dynamic_cast<const qvStreamObject*>(e);
        if (!s) {
            out.markFailed();
            return false;
        }
        s->write(out);
    }
    return !out.failed();
}
