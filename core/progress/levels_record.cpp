/*
 * Gives access to packs and their levels by number, and searches for the furthest open ones.
 * Access goes through ElementAt, which creates a missing entry, so even the searches can fill
 * slots and are not const.
 */
#include "core/progress/levels_record.h"

#include <string>

#include "engine/core/log.h"

namespace ProgressRecords {
namespace {

// An index outside the array is a caller's fault: log it and hand out the nearest element.
template <class T>
T& ElementAt(std::vector<std::optional<T>>& items, int i, const char* what) {
    if (items.empty()) items.resize(1);
    if (i < 0 || i >= static_cast<int>(items.size())) {
        engine::Log::Error(std::string(what) + " index " + std::to_string(i) + " is out of range");
        // Of 6 packs, index 9 becomes 5 and -2 becomes 0.
        i = i < 0 ? 0 : static_cast<int>(items.size()) - 1;
    }
    auto& item = items[static_cast<size_t>(i)];
    if (!item) item.emplace();
    return *item;
}

}  // namespace

LevelInfo& PackInfo::Level(int i) { return ElementAt(_level, i, "Level"); }

PackInfo& Levels::Pack(int p) { return ElementAt(_pack, p, "Pack"); }

uint8_t Levels::GetLastAvailablePack() {
    // Stops at the first closed pack: with 2 open and 3 closed the answer is 2, even if 4 is open.
    // Pack 1 is not asked and is the least answer.
    for (int p = 2; p <= 4; ++p)
        if (!Pack(p).isOpen) return static_cast<uint8_t>(p - 1);
    return 4;
}

uint8_t Levels::GetLastAvailableLevelInPack(int pack) {
    PackInfo& info = Pack(pack);
    for (int l = 2; l <= 9; ++l)
        if (!info.Level(l).isOpen) return static_cast<uint8_t>(l - 1);
    return 9;
}

void Levels::SetActiveLastAvailable(uint8_t& pack, uint8_t& level) {
    // The level search runs in the pack just found, so this comes first.
    pack = GetLastAvailablePack();
    level = GetLastAvailableLevelInPack(pack);
}

}  // namespace ProgressRecords
