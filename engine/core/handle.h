#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Tracked;

namespace detail {
struct HandleSlot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used: a default handle is null.
struct HandleSlotTable {
    std::vector<HandleSlot> slots = std::vector<HandleSlot>(1);
    std::vector<uint32_t> free;
};
}  // namespace detail

// Base of everything a handle can point at. Registering gives it a slot with a generation; when it
// dies the slot's generation moves on, so every handle to it reads as dead.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }

    // The target of a slot while its generation is still the given one. Inline: handles are
    // resolved hundreds of times a frame.
    static Tracked* Resolve(uint32_t slot, uint32_t generation) {
        const detail::HandleSlotTable* t = handleTable_;
        if (slot == 0 || !t || slot >= t->slots.size()) return nullptr;
        const detail::HandleSlot& s = t->slots[slot];
        return s.generation == generation ? s.target : nullptr;
    }

private:
    // Made by the first Tracked and never destroyed: objects held by other statics may die after
    // this file's statics would.
    static inline detail::HandleSlotTable* handleTable_ = nullptr;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A weak, generation-checked reference. Get() is null once the target was destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) {  // NOLINT: implicit on purpose, handles are made from pointers everywhere
        if (target) {
            slot_ = target->SlotIndex();
            generation_ = target->SlotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<const T*>(other.Get())) {}

    T* Get() const {
        Tracked* t = Tracked::Resolve(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { slot_ = generation_ = 0; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Handles to dynamic types: resolves and casts, null when dead or of another type.
template <class T, class U>
T* HandleCast(const Handle<U>& h) {
    return dynamic_cast<T*>(h.Get());
}

}  // namespace engine
