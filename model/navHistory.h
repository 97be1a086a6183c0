#pragma once
// One entry of the store's page history: the page code and whatever the page keeps to show
// itself again when the user comes back to it (state values, texts, flags and an action it was
// preparing). What each slot means is the page's own business.
#include <cstdint>
#include <memory>
#include <string>

class qvAction;

class navHistory {
public:
    navHistory();
    ~navHistory();
    navHistory(const navHistory&) = delete;
    navHistory& operator=(const navHistory&) = delete;

    // Values, flags and trailing values become 0 and the texts and action are freed; the page
    // code stays.
    void clear();
    void releaseOwned();
    // Takes over everything the other entry holds. The texts and the action move: the other
    // entry forgets them, so no two entries ever own the same one (the history shift relies on
    // this). Whatever this entry owned before is freed.
    void copyFrom(navHistory& other);

    // slot 1-3; a null text, or another slot, changes nothing.
    void setText(const char* text, int slot);
    // Null when the slot holds no text.
    const char* getText(int slot) const;

    qvAction* getAction() const { return action.get(); }
    // Takes ownership of the new action. The old one is deleted when asked; otherwise the
    // entry only forgets it and the caller is its owner.
    void setAction(qvAction* newAction, bool deleteOld);

    // Scroll offsets are kept as the bits of the float in the first trailing value.
    void setScrollOffset(float offset);
    float getScrollOffset() const;

    int32_t pageCode = -1;  // -1: an empty entry
    int32_t values[12] = {};
    uint8_t flags[3] = {};
    int32_t trailing[2] = {};

private:
    std::unique_ptr<std::string> texts[3];
    std::unique_ptr<qvAction> action;
};
