/*
 * Gives each Tracked object a slot in one shared table and frees the slot when the object dies.
 */
#include "engine/core/handle.h"

namespace engine {

Tracked::Tracked() {
    if (!handleTable_) handleTable_ = new detail::HandleSlotTable;
    detail::HandleSlotTable& t = *handleTable_;
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].target = this;
    generation_ = t.slots[slot_].generation;
}

Tracked::~Tracked() {
    detail::HandleSlotTable& t = *handleTable_;
    detail::HandleSlot& s = t.slots[slot_];
    s.target = nullptr;
    // Must change before the slot is reused: if the old object had generation 1, the next gets 2,
    // and handles still holding 1 resolve to null.
    ++s.generation;
    t.free.push_back(slot_);
}

}  // namespace engine
