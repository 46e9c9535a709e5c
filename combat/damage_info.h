#pragma once
// How hits travel in a race.
//
// "AddDamage": the player's side (car rockets, Bob's bullets, suit-skill actors) hits enemies, bosses,
// shields and destructible objects. The argument is a `DamageInfo` held by value in the std::any.
// "Wound": enemy projectiles, mines and obstacles hurt the car or Bob. The argument is a float; a
// negative value is damage of that size.
//
// Both are sent to the object that was hit and then to each of its parents outward
// (GameObject::SendMessageUpwards); every handler of that name runs, none is required.
// Enemies ramming the car or Bob, and the main boss's shock bullets, call the car and Bob directly
// through combat/combat_link.h instead.
#include <any>
#include <optional>

#include "engine/object/game_object.h"

class DamageInfo {
public:
    // There is no member 2. Receivers treat every value except `skill` alike.
    enum class Type : int { bullet = 0, rocket = 1, skill = 3 };

    float dmg = 0;  // positive amount
    Type _type = Type::bullet;
};

namespace combat {

inline constexpr const char* kAddDamage = "AddDamage";
inline constexpr const char* kWound = "Wound";

// Sends "AddDamage" up the parent chain of the hit object. Returns whether anyone handled it.
inline bool SendAddDamage(engine::GameObject* hit, const DamageInfo& info) {
    return hit && hit->SendMessageUpwards(kAddDamage, std::any(info));
}
// Sends "Wound" with -damage up the parent chain of the hit object.
inline bool SendWound(engine::GameObject* hit, float damage) {
    return hit && hit->SendMessageUpwards(kWound, std::any(-damage));
}

// The record of an "AddDamage" argument, or nullptr when the argument is something else.
inline const DamageInfo* AsDamage(const std::any& argument) { return std::any_cast<DamageInfo>(&argument); }
// The value of a "Wound" argument (a float; a double or int is accepted too), none for anything else.
inline std::optional<float> WoundValue(const std::any& argument) {
    if (auto* f = std::any_cast<float>(&argument)) return *f;
    if (auto* d = std::any_cast<double>(&argument)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&argument)) return static_cast<float>(*i);
    return std::nullopt;
}
// The same, 0 for anything else.
inline float AsWound(const std::any& argument) { return WoundValue(argument).value_or(0.0f); }

}  // namespace combat
