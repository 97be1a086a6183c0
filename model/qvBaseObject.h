#pragma once
// Bases of the linked game records and the operations on their chains. A chain owns its
// elements: whoever holds the head frees it with freeList, which deletes every element through
// the virtual destructor, so a chain of mixed derived records is freed correctly.

#include <cstdint>

#include "model/recordReader.h"

class qvBaseObject {
public:
    qvBaseObject() = default;
    virtual ~qvBaseObject() = default;
    qvBaseObject(const qvBaseObject&) = delete;
    qvBaseObject& operator=(const qvBaseObject&) = delete;

    int32_t getIndex() const { return index; }
    qvBaseObject* setIndex(int32_t value)
    {
        index = value;
        return this;
    }

    qvBaseObject* next = nullptr;

private:
    int32_t index = -1;
};

// A linked record that reads and writes itself in its record-file layout. read returns true when
// the record was read whole (the reader has not failed); write returns false when the writer failed.
class qvStreamObject : public qvBaseObject {
public:
    virtual bool read(recordReader& in) = 0;
    virtual bool write(recordWriter& out) const = 0;
};

qvBaseObject* appendToList(qvBaseObject* head, qvBaseObject* element);
qvBaseObject* prependToList(qvBaseObject* head, qvBaseObject* element);
qvBaseObject* getNthInList(qvBaseObject* head, int32_t n);
qvBaseObject* freeList(qvBaseObject* head);
int32_t countList(const qvBaseObject* head);
void renumberList(qvBaseObject* head);
// Unlinks the first element whose index is key; deletes it unless keep is set (the caller then
// owns it). Returns the new head.
qvBaseObject* removeFromList(qvBaseObject* head, int32_t key, bool keep);
qvBaseObject* reverseList(qvBaseObject* head);
// The element count as uint8 (count8), else uint16 (count16), else int32, then every element of a
// chain of qvStreamObject records. A chain longer than its count can carry is refused: nothing is
// written and the writer fails.
bool writeList(const qvBaseObject* head, recordWriter& out, bool count16, bool count8);

// Appends node to the chain that starts at head and ends at tail (both null for an empty chain).
template <class Head, class Tail, class Node>
void appendToChain(Head& head, Tail& tail, Node* node)
{
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
}

// Reads a nested list: a count of the given width, then that many records of type Record chained
// in file order. On damage the partial chain is freed, the reader has failed, and null is returned.
template <class Record>
qvBaseObject* readCountedList(recordReader& in, int width, int32_t minRecordBytes = 1,
                              bool unsignedCount = false)
{
    int32_t n = in.count(width, minRecordBytes, unsignedCount);
    qvBaseObject* head = nullptr;
    qvBaseObject* tail = nullptr;
    for (int32_t i = 0; i < n && !in.failed(); ++i) {
        Record* r = new Record();
        if (!r->read(in) || in.failed()) {
            delete r;
            in.markDamaged();
            break;
        }
        appendToChain(head, tail, r);
    }
    if (in.failed())
        return freeList(head);
    return head;
}

// Reads a top-level file of Record to its end into a chain; a damaged tail record is dropped and
// reported in the report.
template <class Record>
qvBaseObject* readListFile(const std::string& path, loadReport* report = nullptr)
{
    recordReader in;
    in.open(path);
    qvBaseObject* head = nullptr;
    qvBaseObject* tail = nullptr;
    loadReport r = readRecordsToEnd<Record>(in, [&](Record* rec) {
        appendToChain(head, tail, rec);
    });
    if (report)
        *report = r;
    return head;
}
