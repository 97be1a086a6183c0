/*
 * Keeps one page-history entry: the plain arrays are zeroed or copied byte for byte, while the
 * three texts and the action live in unique pointers. Because of that, copyFrom moves the texts
 * and action out of the source rather than duplicating them. The scroll offset has no field of its
 * own: it is the raw bits of a float in trailing[0], so clear zeroes it and copyFrom carries it
 * along with the other trailing value.
 */
#include "model/navHistory.h"

#include <cstring>

#include "model/qvAction.h"

navHistory::navHistory() = default;

navHistory::~navHistory() { releaseOwned(); }

void navHistory::releaseOwned()
{
    for (auto& text : texts) text.reset();
    action.reset();
}

void navHistory::clear()
{
    std::memset(values, 0, sizeof values);
    std::memset(flags, 0, sizeof flags);
    std::memset(trailing, 0, sizeof trailing);
    releaseOwned();
}

void navHistory::copyFrom(navHistory& other)
{
    if (&other == this) return;
    pageCode = other.pageCode;
    std::memcpy(values, other.values, sizeof values);
    std::memcpy(flags, other.flags, sizeof flags);
    std::memcpy(trailing, other.trailing, sizeof trailing);
    for (int i = 0; i < 3; ++i) texts[i] = std::move(other.texts[i]);
    action = std::move(other.action);
}

void navHistory::setText(const char* text, int slot)
{
    if (!text || slot < 1 || slot > 3) return;
    texts[slot - 1] = std::make_unique<std::string>(text);
}

const char* navHistory::getText(int slot) const
{
    if (slot < 1 || slot > 3 || !texts[slot - 1]) return nullptr;
    return texts[slot - 1]->c_str();
}

void navHistory::setAction(qvAction* newAction, bool deleteOld)
{
    if (newAction == action.get()) return;
    // When the old action is kept, release drops ownership without freeing it, so the reset below
    // cannot delete an object the caller still owns.
    if (!deleteOld) (void)action.release();
    action.reset(newAction);
}

void navHistory::setScrollOffset(float offset)
{
    static_assert(sizeof(float) == sizeof(int32_t), "the offset is stored in one int32");
    std::memcpy(&trailing[0], &offset, sizeof offset);
}

float navHistory::getScrollOffset() const
{
    float offset;
    std::memcpy(&offset, &trailing[0], sizeof offset);
    return offset;
}
