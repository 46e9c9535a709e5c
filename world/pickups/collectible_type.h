/*
 * Gives the pickup kinds fixed numbers and, through a specialisation of xml::EnumInfo, the names
 * that stand for them as text.
 */
#pragma once
// The kinds of pickup along the track; level records and the race controller share them.
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/config/xml_fields.h"

// The values are written out, so a kind inserted in the middle does not renumber the others.
enum class CollectibleItemType : int32_t {
    Default = 0,
    Coins = 1,
    EnemyCoins = 2,
    RefreshHealth = 3,
    Berserker = 4,
    Candy = 5,
    Flaffy = 6,
    TripleRocket = 7,
    EnergyField = 8,
    Turbo = 9,
    Revive = 10,
};

// The table is not derived from the enum: a new kind needs its own pair here to have a name.
template <>
struct xml::EnumInfo<CollectibleItemType> {
    static constexpr std::string_view typeName = "Type";
    static constexpr std::pair<CollectibleItemType, std::string_view> members[] = {
        {CollectibleItemType::Default, "Default"},
        {CollectibleItemType::Coins, "Coins"},
        {CollectibleItemType::EnemyCoins, "EnemyCoins"},
        {CollectibleItemType::RefreshHealth, "RefreshHealth"},
        {CollectibleItemType::Berserker, "Berserker"},
        {CollectibleItemType::Candy, "Candy"},
        {CollectibleItemType::Flaffy, "Flaffy"},
        {CollectibleItemType::TripleRocket, "TripleRocket"},
        {CollectibleItemType::EnergyField, "EnergyField"},
        {CollectibleItemType::Turbo, "Turbo"},
        {CollectibleItemType::Revive, "Revive"},
    };
};
