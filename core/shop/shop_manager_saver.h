#pragma once
// A file form of the catalogue's item lists (suits, guns, cars, upgrades) for tools:
//   <ShopManager><suits><suit><name>..</name><price>..</price>...</suit></suits><guns><gun>...
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shop/shop_manager.h"

class ShopManagerSaver {
public:
    std::vector<ShopManager::Item> suits;
    std::vector<ShopManager::Item> guns;
    std::vector<ShopManager::Item> cars;
    std::vector<ShopManager::Item> upgrades;

    std::string ToText() const;
    // Writes the file, replacing it; false (logged) when it can't be written.
    bool Save(const std::filesystem::path& path) const;
    // Nothing (logged) when the file can't be read or holds another record.
    static std::optional<ShopManagerSaver> Load(const std::filesystem::path& path);
    static std::optional<ShopManagerSaver> LoadFromText(std::string_view text);
};
