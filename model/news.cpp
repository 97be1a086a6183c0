/*
 * Reads and writes club news records field by field: an int32 id, two one-byte codes, two texts
 * with 2-byte lengths and an unread byte. newsReader holds the items in a singly linked chain.
 * load empties the chain before reading, so a missing file leaves it empty and a damaged one
 * leaves it partly filled. save walks the chain in order and writes each item with its codes
 * untouched.
 */
#include "model/news.h"

bool news::read(recordReader& in)
{
    id = in.i32();
    kind = in.u8();
    secondCode = in.u8();
    headline = in.longText(2);
    story = in.longText(2);
    unread = in.u8();
    return !in.failed();
}

bool news::write(recordWriter& out, int32_t newKind, int32_t newSecond)
{
    // Both codes are replaced together, and only when neither argument is 255; save passes 255,
    // 255 so the stored codes stay.
    if (newKind != 255 && newSecond != 255) {
        kind = static_cast<uint8_t>(newKind);
        secondCode = static_cast<uint8_t>(newSecond);
    }
    out.i32(id);
    out.u8(kind);
    out.u8(secondCode);
    out.longText(headline, 2);
    out.longText(story, 2);
    out.u8(unread);
    return !out.failed();
}

newsReader::~newsReader()
{
    release();
}

void newsReader::release()
{
    freeList(first);
    first = last = nullptr;
    count = 0;
}

std::string newsReader::filePath(int32_t clubId, const std::string& folder)
{
    return folder + "N" + std::to_string(clubId) + ".RFC";
}

loadReport newsReader::load(int32_t clubId, const std::string& folder)
{
    release();
    recordReader in;
    in.open(filePath(clubId, folder));
    return readRecordsToEnd<news>(in, [this](news* item) {
        appendToChain(first, last, item);
        ++count;
    });
}

bool newsReader::save(int32_t clubId, const std::string& folder) const
{
    return writeRecordFile(filePath(clubId, folder), [this](recordWriter& out) {
        for (qvBaseObject* e = first; e; e = e->next)
            if (!static_cast<news*>(e)->write(out, 255, 255))
                return false;
        return true;
    });
}

int32_t newsReader::countUnread() const
{
    int32_t n = 0;
    for (const qvBaseObject* e = first; e; e = e->next)
        n += static_cast<const news*>(e)->isUnread() ? 1 : 0;
    return n;
}
