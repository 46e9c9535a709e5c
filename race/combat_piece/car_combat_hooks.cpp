/*
 * Fills car_link's shared hooks with small lambdas, so the car can reach combat and the world
 * without including them. Each one looks up the component it needs at the moment of the call and
 * does nothing when the object or component is absent. They capture nothing, so no object has to
 * outlive the wiring.
 */
#include "race/combat_piece/car_combat_hooks.h"

#include "combat/boosters/booster_effects.h"
#include "combat/content/combat_templates.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/skills/skills_manager.h"
#include "engine/object/game_object.h"
#include "race/car/car_link.h"
#include "race/logic/race_logic.h"
#include "world/shadows/shadow.h"

void WireCarCombatHooks() {
    car_link::Hooks& h = car_link::hooks();
    h.pepperRocketDamage = [] { return combat::RocketDamageOf("Pepper_Rocket"); };
    h.isPepperMissilesActive = [] { return SkillsManager::IsPepperMissilesActive; };
    // An empty answer means "not an enemy", which a health of 0 could not tell apart.
    h.enemyHealth = [](engine::GameObject* target) -> std::optional<float> {
        if (!target) return std::nullopt;
        // A target is an enemy's body or one of its parts.
        auto* enemy = target->GetComponentInParent<EnemyController>();
        if (!enemy) return std::nullopt;
        return enemy->Health;
    };
    h.killBoss = [](EnemyController* boss) {
        if (boss) boss->Death(false);
    };
    h.startBerserkerEffect = [](engine::GameObject* effect, float seconds) {
        if (!effect) return;
        if (auto* overlay = effect->GetComponent<BerserkerEffect>()) overlay->Effect(seconds);
    };
    h.enableMagnet = [](engine::GameObject* car) {
        // Set before the null check, so the magnet counts as bought even when no car is given.
        RaceLogic::boughtMagnet = true;
        if (!car) return;
        if (auto* magnet = car->GetComponentInChildren<BoosterMagnet>()) magnet->Enable();
    };
    h.setShadow = [](engine::GameObject* car, bool on) {
        if (!car) return;
        if (auto* shadow = car->GetComponent<Shadow>()) shadow->SetEnabled(on);
    };
}
