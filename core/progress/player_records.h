/*
 * Holds the state of equipment, car upgrades and premium items with its starting values, and lists
 * it for a visitor through Fields. Guns and suits are kept in two ways, by name in ItemsList and
 * by number in flag arrays; nothing here ties the two together, so code that changes one leaves
 * the other as it was.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/config/xml_fields.h"
#include "core/progress/items_list.h"

namespace ProgressRecords {

// Bought upgrade levels of one car (index = car number).
struct CarUpgrades {
    static constexpr std::string_view kXmlName = "CarUpgrades";
    static constexpr std::string_view kTypeName = "Progress+CarUpgrades";
    // A default record is a car without upgrades, which is what Progress pads a short car list
    // with.
    int armorActLev = 0;
    int launcherActLev = 0;
    int rechargerActLev = 0;
    int ramActLev = 0;
    int wheelsActLev = 0;
    template <class V>
    void Fields(V& v) {
        v("armorActLev", armorActLev);
        v("launcherActLev", launcherActLev);
        v("rechargerActLev", rechargerActLev);
        v("ramActLev", ramActLev);
        v("wheelsActLev", wheelsActLev);
    }
};

// Bob's equipment.
struct PlayerUpgrades {
    static constexpr std::string_view kXmlName = "PlayerUpgrades";
    static constexpr std::string_view kTypeName = "Progress+PlayerUpgrades";
    std::string activeBobSuit;
    ItemsList boughtSuits;
    std::string activeBobGun;
    ItemsList boughtGuns;
    int activeSuit = 1;
    std::vector<bool> suitsBought = std::vector<bool>(10, false);
    // Index in "Rambow" 0, "Blaster" 1, "Shotgun" 2, "Scuzi" 3, "MP3" 4, "Oneshot" 5, "Peacesmacker" 6;
    // -1 with the gun taken off.
    int activeGun = 5;
    // Entry 5 is set to go with activeGun 5, "Oneshot", the gun the starting setup also marks by
    // name.
    std::vector<bool> gunsBought = {false, false, false, false, false, true, false, false, false, false};
    // Seven slots, each without a value until a time is stored, which differs from holding an
    // empty text.
    std::vector<std::optional<std::string>> lastTimeSuitSkillsUsed =
        std::vector<std::optional<std::string>>(7);
    PlayerSuitsList suitsTimes;
    template <class V>
    void Fields(V& v) {
        v("activeBobSuit", activeBobSuit);
        v("boughtSuits", boughtSuits);
        v("activeBobGun", activeBobGun);
        v("boughtGuns", boughtGuns);
        v("activeSuit", activeSuit);
        v("suitsBought", suitsBought, xml::kFixedLength);
        v("activeGun", activeGun);
        v("gunsBought", gunsBought, xml::kFixedLength);
        v("lastTimeSuitSkillsUsed", lastTimeSuitSkillsUsed, xml::kFixedLength);
        v("suitsTimes", suitsTimes);
    }
};

struct PremiumItems {
    static constexpr std::string_view kXmlName = "PremiumItems";
    static constexpr std::string_view kTypeName = "Progress+PremiumItems";
    // A new record's -1 is no index into boughtItems, so it has to be tested before use as one.
    int activeItem = -1;
    bool superGunEquiped = false;
    std::vector<bool> boughtItems = std::vector<bool>(4, false);
    template <class V>
    void Fields(V& v) {
        v("activeItem", activeItem);
        v("superGunEquiped", superGunEquiped);
        v("boughtItems", boughtItems, xml::kFixedLength);
    }
};

}  // namespace ProgressRecords
