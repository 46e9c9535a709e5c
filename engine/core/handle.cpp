#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used: a default handle is null
    std::vector<uint32_t> free;
};

// Never destroyed: objects held by other statics may die after this file's statics would.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& t = Table();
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
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.target = nullptr;
    ++s.generation;
    t.free.push_back(slot_);
}

Tracked* Tracked::Resolve(uint32_t slot, uint32_t generation) {
    if (slot == 0) return nullptr;
    SlotTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.target : nullptr;
}

}  // namespace engine
