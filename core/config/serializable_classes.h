/*
 * Describes level, pattern, energy and shop records as plain structs whose Fields lists name each
 * member for a visitor. The level records nest: GameData holds packs, a pack holds levels, and a
 * level carries a Mission; Pattern likewise gathers curves and items. Vectors of records are
 * passed with xml::kList, while the number tables are passed with xml::kFixedLength and get their
 * size from the member initialiser. The EnumInfo specialisation at the end gives the XML code the
 * names of the Mission values.
 */
#pragma once
// Configuration record types that are declared for data but that nothing loads.
#include <string>
#include <vector>

#include "core/config/xml_fields.h"
#include "engine/core/math.h"

namespace SerializableClasses {

struct curve {
    static constexpr std::string_view kXmlName = "curve";
    engine::Vec2 P1, P2, P3;
    template <class V>
    void Fields(V& v) {
        v("P1", P1);
        v("P2", P2);
        v("P3", P3);
    }
};

struct item {
    static constexpr std::string_view kXmlName = "item";
    float x = 0, y = 0, rotation = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("rotation", rotation);
        v("name", name);
    }
};

struct Pattern {
    static constexpr std::string_view kXmlName = "Pattern";
    std::string name;
    std::vector<curve> ground;
    std::vector<item> items;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("ground", ground, xml::kList);
        v("items", items, xml::kList);
    }
};

struct LevelData {
    // The numbers are spelled out, so reordering the enumerators doesn't change them. A new one
    // also needs a row in EnumInfo's members below, or it has no name there.
    enum class Mission { Coins = 0, Kills = 1, Flips = 2, Time = 3, KillBoss = 4, Demolisher = 5, Place = 6 };
    static constexpr std::string_view kXmlName = "LevelData";
    int baseLevel = 0;
    int difficulty = 0;
    // NotNegativeFields leaves this alone, because an enum class is not an integral type.
    Mission mission = Mission::Coins;
    float target = 0;
    float reward = 0;
    std::string enemies;
    float enemies_delta = 0;
    // Needed beside the constructor below, which would otherwise suppress it: XML::Deserialize
    // starts from T value{}.
    LevelData() = default;
    // Takes its arguments in member order. Three of the numbers are floats and two are ints that
    // convert silently, so swapped arguments can still compile. enemies is taken by value and
    // moved in, which saves a copy for temporaries.
    LevelData(int baseLevel_, int difficulty_, Mission mission_, float target_, float reward_,
              std::string enemies_, float enemiesDelta)
        : baseLevel(baseLevel_),
          difficulty(difficulty_),
          mission(mission_),
          target(target_),
          reward(reward_),
          enemies(std::move(enemies_)),
          enemies_delta(enemiesDelta) {}
    template <class V>
    void Fields(V& v) {
        v("baseLevel", baseLevel);
        v("difficulty", difficulty);
        v("mission", mission);
        v("target", target);
        v("reward", reward);
        v("enemies", enemies);
        v("enemies_delta", enemies_delta);
    }
};

struct PackData {
    static constexpr std::string_view kXmlName = "PackData";
    std::vector<LevelData> levels;
    template <class V>
    void Fields(V& v) {
        v("levels", levels, xml::kList);
    }
};

struct GameData {
    static constexpr std::string_view kXmlName = "GameData";
    std::vector<PackData> packs;
    template <class V>
    void Fields(V& v) {
        v("packs", packs, xml::kList);
    }
};

struct GameEnergy {
    static constexpr std::string_view kXmlName = "GameEnergy";
    // These initialisers are the defaults that a read starts from, so 50 remains when the text
    // gives no readable maximum.
    int maximum = 50;
    int eachStart = 5;
    int restoreTime = 3;
    // Five zeros, the same length as prices; the length is set here and not in Fields.
    std::vector<int> values = std::vector<int>(5);
    std::vector<int> prices = std::vector<int>(5);
    template <class V>
    void Fields(V& v) {
        v("maximum", maximum);
        v("eachStart", eachStart);
        v("restoreTime", restoreTime);
        v("values", values, xml::kFixedLength);
        v("prices", prices, xml::kFixedLength);
    }
};

struct ShopData {
    static constexpr std::string_view kXmlName = "ShopData";
    int CarPrice = 0;
    // The sizes differ by table: six for Armor, Engine and Nitro, eight for Colors and four for
    // the others. Code that indexes a table must use that table's own size.
    std::vector<int> Armor = std::vector<int>(6);
    std::vector<int> Engine = std::vector<int>(6);
    std::vector<int> Nitro = std::vector<int>(6);
    std::vector<int> Wheels = std::vector<int>(4);
    std::vector<int> Absorbers = std::vector<int>(4);
    std::vector<int> Weapons = std::vector<int>(4);
    std::vector<int> Colors = std::vector<int>(8);
    std::vector<int> Decals = std::vector<int>(4);
    std::vector<int> Ram1 = std::vector<int>(4);
    std::vector<int> Ram2 = std::vector<int>(4);
    template <class V>
    void Fields(V& v) {
        v("CarPrice", CarPrice);
        v("Armor", Armor, xml::kFixedLength);
        v("Engine", Engine, xml::kFixedLength);
        v("Nitro", Nitro, xml::kFixedLength);
        v("Wheels", Wheels, xml::kFixedLength);
        v("Absorbers", Absorbers, xml::kFixedLength);
        v("Weapons", Weapons, xml::kFixedLength);
        v("Colors", Colors, xml::kFixedLength);
        v("Decals", Decals, xml::kFixedLength);
        v("Ram1", Ram1, xml::kFixedLength);
        v("Ram2", Ram2, xml::kFixedLength);
    }
};

}  // namespace SerializableClasses

// Stands outside SerializableClasses because a specialisation must be declared in a scope that
// encloses its template. It must also come before any use that would instantiate EnumInfo for
// Mission; the Fields templates above don't, as they are instantiated only when called.
template <>
struct xml::EnumInfo<SerializableClasses::LevelData::Mission> {
    using M = SerializableClasses::LevelData::Mission;
    static constexpr std::string_view typeName = "Mission";
    // Pairs each value with its text, so changing a string here changes the format and not the
    // enum.
    static constexpr std::pair<M, std::string_view> members[] = {
        {M::Coins, "Coins"},       {M::Kills, "Kills"},           {M::Flips, "Flips"}, {M::Time, "Time"},
        {M::KillBoss, "KillBoss"}, {M::Demolisher, "Demolisher"}, {M::Place, "Place"}};
};
