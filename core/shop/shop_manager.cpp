/*
 * Loads the catalogue of things to own and offers lookups and sorts over its item lists. The World
 * builds it on first use; FromText parses the asset, sets negative numbers to 0 and only then
 * replaces the target. The lookups are static and scan whichever list the caller passes, comparing
 * names exactly.
 */
#include "core/shop/shop_manager.h"

#include <algorithm>
#include <memory>

#include "core/config/record_ranges.h"
#include "core/config/xml.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

bool ShopManager::FromText(std::string_view text, ShopManager& out, std::string_view source) {
    std::string error;
    auto loaded = XML::Deserialize<ShopManager>(text, &error, source);
    if (!loaded) {
        engine::Log::Warning("The catalogue " + std::string(source) + " can't be read (" + error +
                             "); the catalogue is empty");
        return false;
    }
    // Prices and key counts are never negative.
    auto changed = record_ranges::NotNegativeFields(*loaded);
    if (!changed.empty())
        engine::Log::Warning("The catalogue " + std::string(source) + " holds negative prices or counts (" +
                             record_ranges::Describe(changed) + "); they count as 0");
    // Nothing before this line touches the target, so a failed parse keeps its old contents.
    out = std::move(*loaded);
    return true;
}

ShopManager::ShopManager(engine::World&) {
    // Resources logs a missing asset itself; the empty catalogue then stands in.
    if (auto text = engine::Resources::LoadText(kAssetName)) FromText(*text, *this, kAssetName);
}

ShopManager& ShopManager::instance() { return engine::World::Current().Service<ShopManager>(); }

void ShopManager::ResetInstance() { engine::World::Current().DropService<ShopManager>(); }

const ShopManager::Item* ShopManager::Find(const std::vector<Item>& list, std::string_view itemName) {
    for (const Item& item : list)
        if (item.name == itemName) return &item;
    return nullptr;
}

// The pointer leads into the vector itself, so edits change the catalogue, and adding, removing or
// sorting items makes it stale.
ShopManager::Item* ShopManager::Find(std::vector<Item>& list, std::string_view itemName) {
    for (Item& item : list)
        if (item.name == itemName) return &item;
    return nullptr;
}

int ShopManager::IndexOf(const std::vector<Item>& list, std::string_view itemName) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == itemName) return static_cast<int>(i);
    return -1;
}

// Sorts in place by character code, so "Zed" comes before "apple". Sort a copy of lists whose
// order carries meaning, such as cars and levels.
void ShopManager::SortByName(std::vector<Item>& list) {
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
}

// std::sort is not stable: items of equal price may end up in any order among themselves.
void ShopManager::SortByPrice(std::vector<Item>& list) {
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.price < b.price; });
}
