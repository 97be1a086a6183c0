#pragma once
// A record, or a chain of records, that the store owns: it reads like the plain pointer it holds
// (pages use store->ownClub->getName() as ever) and frees what it holds with the chain's own
// release when it is reset, replaced or destroyed. It cannot be assigned a pointer, so no
// assignment can lose a record or free one twice: reset takes the new one.
#include <utility>

// Release is a function declared beside the owner and defined where T is complete, so that no
// translation unit ever deletes an incomplete record.
template <typename T, void (*Release)(T*)>
class owned {
public:
    owned() = default;
    ~owned() { Release(held); }
    owned(const owned&) = delete;
    owned& operator=(const owned&) = delete;
    owned(owned&& other) noexcept : held(std::exchange(other.held, nullptr)) {}
    owned& operator=(owned&& other) noexcept
    {
        reset(std::exchange(other.held, nullptr));
        return *this;
    }

    operator T*() const { return held; }
    T* operator->() const { return held; }
    T* get() const { return held; }

    // Frees what is held (unless it is the new one) and holds the new one.
    void reset(T* record = nullptr)
    {
        T* old = std::exchange(held, record);
        if (old != record) Release(old);
    }
    // Takes the new head of the chain it holds (after a sort or an append), freeing nothing.
    void relink(T* head) { held = head; }
    // Gives up what is held without freeing it.
    T* release() { return std::exchange(held, nullptr); }

private:
    T* held = nullptr;
};
