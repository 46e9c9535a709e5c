#pragma once
// What the player's car needs of the race controller, combat and the HUD, as hooks with harmless
// defaults: each owner sets its hooks when its part of the race starts (or the car-and-Bob piece
// wires them to the real calls). Tests set them to recording fakes.
#include <functional>
#include <optional>
#include <string>

#include "core/config/cars_values.h"

namespace engine {
class GameObject;
}
class EnemyController;

namespace car_link {

struct Hooks {
    // The damage of the "Pepper_Rocket" template's rocket, none when it has none.
    std::function<std::optional<float>()> pepperRocketDamage;
    std::function<bool()> isPepperMissilesActive;
    // The current health of the enemy on that object, none when it is no enemy.
    std::function<std::optional<float>(engine::GameObject*)> enemyHealth;
    std::function<void(EnemyController*)> killBoss;
    std::function<void(engine::GameObject*, float)> startBerserkerEffect;
    // The coin magnet of the race, pulling coins to that car.
    std::function<void(engine::GameObject*)> enableMagnet;
    std::function<void(engine::GameObject*, bool)> setShadow;
};

// The race's hooks (reset with ResetHooks between races and tests).
Hooks& hooks();
void ResetHooks();

inline std::optional<float> PepperRocketDamage() {
    return hooks().pepperRocketDamage ? hooks().pepperRocketDamage() : std::nullopt;
}
inline bool IsPepperMissilesActive() {
    return hooks().isPepperMissilesActive && hooks().isPepperMissilesActive();
}
inline std::optional<float> EnemyHealth(engine::GameObject* o) {
    return hooks().enemyHealth ? hooks().enemyHealth(o) : std::nullopt;
}
inline void KillBoss(EnemyController* boss) {
    if (hooks().killBoss) hooks().killBoss(boss);
}
inline void StartBerserkerEffect(engine::GameObject* e, float t) {
    if (hooks().startBerserkerEffect) hooks().startBerserkerEffect(e, t);
}
inline void EnableMagnet(engine::GameObject* car) {
    if (hooks().enableMagnet) hooks().enableMagnet(car);
}
inline void SetShadow(engine::GameObject* car, bool on) {
    if (hooks().setShadow) hooks().setShadow(car, on);
}

}  // namespace car_link
