#pragma once
// The club's news ("N" + club id + ".RFC" in the game folder): the items the server delivers, each
// with the read flag the client keeps and writes back when the program closes.

#include <cstdint>
#include <string>

#include "model/qvBaseObject.h"

class news : public qvBaseObject {
public:
    news() = default;

    // One item; false when it could not be read whole (the reader has failed).
    bool read(recordReader& in);
    // Writes the item. Unless kind or second is 255 both codes are replaced first. Texts longer
    // than their 2-byte length can carry are cut to 32766 bytes.
    bool write(recordWriter& out, int32_t kind, int32_t second);

    int32_t getId() const { return id; }
    int32_t getKind() const { return kind; }
    int32_t getSecondCode() const { return secondCode; }
    // The story may hold the link markup of the wrapped-text drawing.
    const std::string& getHeadline() const { return headline; }
    const std::string& getStory() const { return story; }
    bool isUnread() const { return unread != 0; }
    void markRead() { unread = 0; }

private:
    int32_t id = -1;
    uint8_t kind = 0;
    uint8_t secondCode = 0;
    std::string headline;
    std::string story;
    uint8_t unread = 1;
};

class newsReader {
public:
    newsReader() = default;
    ~newsReader();
    newsReader(const newsReader&) = delete;
    newsReader& operator=(const newsReader&) = delete;

    // Replaces the list by folder + "N" + club id + ".RFC" in file order. A missing file leaves the
    // list empty; a damaged one keeps the items read whole before the damage and reports it.
    loadReport load(int32_t clubId, const std::string& folder);
    // Writes every item, codes unchanged, under a temporary name and renames it over the file; false
    // (the old file kept) when it could not be written whole.
    bool save(int32_t clubId, const std::string& folder) const;

    int32_t countUnread() const;
    news* getFirst() const { return first; }
    news* getLast() const { return last; }
    int32_t getCount() const { return count; }

    static std::string filePath(int32_t clubId, const std::string& folder);

private:
    void release();

    news* first = nullptr;
    news* last = nullptr;
    int32_t count = 0;
};
