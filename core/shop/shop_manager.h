#pragma once
// The catalogue of what can be owned: cars, car upgrades, suits, guns, levels and mini-games,
// each addressed by its name, and the names a new profile starts with. Loaded once per run from
// the data asset "ShopManagerSettings".
#include <string>
#include <string_view>
#include <vector>

#include "core/config/xml_fields.h"

namespace engine {
class World;
}

class ShopManager {
public:
    struct Item {
        static constexpr std::string_view kXmlName = "Item";
        std::string name;
        int price = 0;  // coins
        bool isPremium = false;
        int silverKeysToOpen = 0;  // 0: this kind of key doesn't open it
        int goldenKeysToOpen = 0;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("price", price);
            v("isPremium", isPremium);
            v("silverKeysToOpen", silverKeysToOpen);
            v("goldenKeysToOpen", goldenKeysToOpen);
        }
    };

    static constexpr std::string_view kXmlName = "ShopManager";
    static constexpr const char* kAssetName = "ShopManagerSettings";

    std::vector<Item> upgrades;
    std::vector<Item> cars;  // in car-number order
    std::vector<Item> suits;
    std::vector<Item> guns;
    std::vector<Item> minigames;
    std::vector<Item> levels;  // in level order
    std::string startingCar;
    std::string startingGun;  // the name that stands for "no gun"
    std::string startingSuit;
    std::string startingLevel;

    template <class V>
    void Fields(V& v) {
        v("upgrades", upgrades);
        v("cars", cars);
        v("suits", suits);
        v("guns", guns);
        v("minigames", minigames);
        v("levels", levels);
        v("startingCar", startingCar);
        v("startingGun", startingGun);
        v("startingSuit", startingSuit);
        v("startingLevel", startingLevel);
    }

    ShopManager() = default;
    // The World's catalogue, loaded from the asset; an empty one when it is missing or unreadable.
    explicit ShopManager(engine::World& world);

    // The current World's catalogue (made on first use).
    static ShopManager& instance();
    // Drops the loaded catalogue so that the next use loads it again.
    static void ResetInstance();
    // Reads a catalogue from asset text; false (and `out` untouched) when it isn't one.
    static bool FromText(std::string_view text, ShopManager& out, std::string_view source = {});

    // The first item of the list with that name, or nullptr.
    static const Item* Find(const std::vector<Item>& list, std::string_view itemName);
    static Item* Find(std::vector<Item>& list, std::string_view itemName);
    // Position of the first item with that name, -1 when absent.
    static int IndexOf(const std::vector<Item>& list, std::string_view itemName);

    static void SortByName(std::vector<Item>& list);   // ordinal
    static void SortByPrice(std::vector<Item>& list);  // ascending
};
