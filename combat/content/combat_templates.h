#pragma once
// Every combat template of the race, laid out from content/combat/Combat.json: the enemy kinds of
// the four locations, the location bosses, the main boss, projectiles, skill actors, booster
// pickups, the boss shield and shock bullet, and the effects they play.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine
class PooledEnemy;

namespace combat {

// Registers the templates with the world (a name some other part registered first is left alone).
void RegisterCombatTemplates(engine::World& world);
// The enemy template names, in table order (kinds of every location, then bosses, then the main boss).
const std::vector<std::string>& EnemyNames();
// The damage a projectile template's rocket carries (content "projectiles"), none when it sets none.
std::optional<float> RocketDamageOf(const std::string& name);

// Sets up combat for a race scene: the projectile, debris, effect pools, the booster manager and
// the skills; makes one enemy of every template under the holder (inactive) and returns them for
// the level generator's scene enemies.
std::vector<PooledEnemy*> SetUpRaceCombat(engine::GameObject& enemyHolder);

}  // namespace combat
