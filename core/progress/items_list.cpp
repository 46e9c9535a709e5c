/*
 * Finds entries by name with a walk from the front, so of duplicates only the first is read or
 * changed. Set never adds: a new name goes into list directly, after Contains has shown that it is
 * absent.
 */
#include "core/progress/items_list.h"

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// False means either a cleared flag or no entry; Contains tells them apart.
bool ItemsList::Get(std::string_view key) const {
    for (const auto& item : list)
        if (item.key == key) return item.value;
    return false;
}

void ItemsList::Set(std::string_view key, bool value) {
    for (auto& item : list)
        if (item.key == key) {
            item.value = value;
            return;
        }
}

bool ItemsList::Contains(std::string_view key) const {
    for (const auto& item : list)
        if (item.key == key) return true;
    return false;
}

// An empty result can mean an unused suit or an unknown one.
std::string PlayerSuitsList::Get(std::string_view key) const {
    for (const auto& suit : list)
        if (suit.name == key) return suit.lastTimeUsed;
    return {};
}

void PlayerSuitsList::Set(std::string_view key, const std::string& value) {
    for (auto& suit : list)
        if (suit.name == key) {
            suit.lastTimeUsed = value;
            return;
        }
}

bool PlayerSuitsList::Contains(std::string_view key) const {
    for (const auto& suit : list)
        if (suit.name == key) return true;
    return false;
}

}  // namespace ProgressRecords
