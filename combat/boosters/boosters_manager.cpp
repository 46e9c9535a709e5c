/*
 * Turns kills into booster drops and offers a revive pickup to a player stuck on a boss.
 * CheckNumbers counts kills by kind and calls SpawnBooster once a threshold is reached; that drops
 * a pickup at once, or remembers one while a booster is already running. Block spaces drops out
 * through canSpawn, and WaitForBoosterToEnd hands the remembered booster back to SpawnBooster. The
 * revive runs apart from this, in Update, which sleeps when it has nothing to watch. All pickups
 * leave through Drop, which also raises OnDropped.
 */
#include "combat/boosters/boosters_manager.h"

#include <cctype>

#include "combat/combat_link.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"

using Kind = EnemyController::enemyType;

BoostersManager& BoostersManager::instance() {
    return engine::SceneSlot<BoostersManager>::Of().GetOrFindOrMake("BoostersManager");
}

// Unlike instance(), this makes no manager, so callers must expect null.
BoostersManager* BoostersManager::existing() { return engine::SceneSlot<BoostersManager>::CurrentOrNull(); }

void BoostersManager::Init() { instance(); }

void BoostersManager::OnDestroy() { engine::SceneSlot<BoostersManager>::ForgetIn(world(), this); }

int BoostersManager::LocationIndex() const {
    // "Level3" -> 3; clamped to the four locations.
    const std::string& level = Progress::game().activeLevel;
    // Walks back over the trailing digits. "Level12" gives 12, which is outside 1 to 4, so it ends
    // up as location 1, as does a name without digits.
    size_t i = level.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(level[i - 1]))) --i;
    int n = i < level.size() ? std::atoi(level.c_str() + i) : 0;
    if (n >= 1 && n <= 4) return n;
    // Static, so the warning appears once per run of the program, not on each kill.
    static bool logged = false;
    if (!logged)
        engine::Log::Warning("no booster thresholds for location \"" + level +
                             "\"; the first location's are used");
    logged = true;
    return 1;
}

// LocationIndex counts from 1 and the table from 0.
int BoostersManager::MaxStaticEnemies() const { return maxStaticEnemies[LocationIndex() - 1]; }
int BoostersManager::MaxMovingEnemies() const { return maxMovingEnemies[LocationIndex() - 1]; }

void BoostersManager::OnEnable() {
    world().Service<engine::SceneSlot<BoostersManager>>().Set(this);
    _canSpawnRevive = true;
    canSpawn = true;
    _playerTookRevive = false;
    auto& stats = Progress::statistics();
    // Keyed by the boss now being fought: with two bosses beaten the key is "3". A key that is
    // absent takes the table's first entry, and an empty table leaves 5 days.
    std::string key = std::to_string(stats.maxBossKilled + 1);
    auto it = daysPerBossForRevive.find(key);
    int days = 5;
    if (it != daysPerBossForRevive.end()) {
        days = it->second;
    } else if (!daysPerBossForRevive.empty()) {
        days = daysPerBossForRevive.begin()->second;
        engine::Log::Info("no revive-pickup days for boss " + key + "; the first entry is used");
    }
    // Only a player with no revive boost left and enough days on this boss is watched for a
    // low-health drop.
    _needToCheckForLoser = Progress::game().boostRevive <= 0 && stats.daysOnBoss >= days;
    auto& g = Progress::game();
    g.StaticEnemyesKilled = 0;
    g.RuningEnemyesKilled = 0;
    boostersQueue.reset();
}

void BoostersManager::CheckNumbers(Kind type) {
    if (CombatLink::Race().isTestLevel()) return;
    auto& g = Progress::game();
    switch (type) {
        case Kind::flyEnemy:
            // Tested with >= because the count stays when SpawnBooster turns the call down. With a
            // threshold of 5 refused at the fifth kill, the sixth tries again.
            if (++g.FlyingEnemyesKilled >= MaxFlyEnemies) SpawnBooster(Kind::flyEnemy);
            break;
        case Kind::moveEnemy:
            if (++g.RuningEnemyesKilled >= MaxMovingEnemies()) SpawnBooster(Kind::moveEnemy);
            break;
        case Kind::staticEnemy:
            if (++g.StaticEnemyesKilled >= MaxStaticEnemies()) SpawnBooster(Kind::staticEnemy);
            break;
        default: break;
    }
}

void BoostersManager::SpawnBooster(Kind kind) {
    ICombatCar& car = CombatLink::Car();
    if (!car.Enabled() || !CombatLink::Player().IsInCar()) return;
    auto& g = Progress::game();
    if (!car.BoosterRunning()) {
        if (!canSpawn) return;
        // The pause starts before the kind is looked at, so calls that end up dropping nothing use
        // it too.
        StartRoutine(Block());
        if (kind == Kind::flyEnemy) {
            g.FlyingEnemyesKilled = 0;
        } else if (kind == Kind::moveEnemy) {
            // Returns with the count kept, so a later kill can ask again once the pause is over.
            if (!CombatLink::Race().canSpawnBoosters()) return;
            Drop("Dcr_Bonus_Turbo");
            ++SpawnedTurbo;
            g.RuningEnemyesKilled = 0;
        } else if (kind == Kind::staticEnemy) {
            Drop("Dcr_Bonus_Repair");
            ++SpawnedRestore;
            g.StaticEnemyesKilled = 0;
        }
        return;
    }
    // There is one place in the queue: the first kind to reach its threshold while a booster runs
    // takes it, and later ones do not replace it.
    if (!boostersQueue && (kind == Kind::moveEnemy || kind == Kind::staticEnemy)) {
        boostersQueue = kind == Kind::moveEnemy ? BoosterType::Turbo : BoosterType::Repair;
        StartRoutine(WaitForBoosterToEnd());
    }
    // Both counts restart whether or not something was queued, so kills made during a booster do
    // not bring a drop right after it.
    g.StaticEnemyesKilled = 0;
    g.RuningEnemyesKilled = 0;
}

engine::Routine BoostersManager::Block() {
    canSpawn = false;
    co_await engine::WaitSeconds(blockSeconds);
    canSpawn = true;
}

// Waits for both conditions: with a booster still running SpawnBooster would queue again, and
// during the pause it would return without dropping.
engine::Routine BoostersManager::WaitForBoosterToEnd() {
    while (CombatLink::Car().BoosterRunning() || !canSpawn) co_await engine::WaitFrame();
    // Empty if OnEnable cleared the queue during the wait; none then matches neither case below
    // and nothing drops.
    BoosterType queued = boostersQueue.value_or(BoosterType::none);
    boostersQueue.reset();
    if (queued == BoosterType::Turbo) SpawnBooster(Kind::moveEnemy);
    if (queued == BoosterType::Repair) SpawnBooster(Kind::staticEnemy);
}

// Finds the drop point DeltaPos.x from the car and DeltaPos.y above the ground there. The upward
// ray is tried first, for when this object lies below the ground, then the downward one; if both
// miss, the ground counts as height 0.
engine::Vec2 BoostersManager::CheckPosition() {
    engine::GameObject* car = CombatLink::Car().Body();
    float x = (car ? car->transform().position().x : 0) + DeltaPos.x;
    engine::Vec2 from{x, transform().position().y};
    uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    float h = 0;
    if (auto up = engine::Physics2D::Raycast(from, {0, 1}, 2000, ground))
        h = up.point.y;
    else if (auto down = engine::Physics2D::Raycast(from, {0, -1}, 2000, ground))
        h = down.point.y;
    return {x, h + DeltaPos.y};
}

void BoostersManager::Drop(const char* name) {
    engine::Vec2 at = CheckPosition();
    CombatLink::Effects().Animate(name, engine::Vec3(at, 0));
    OnDropped.Raise(name);
}

void BoostersManager::Update() {
    if (world().devMode()) {
        if (auto* input = world().GetSystem<engine::Input>()) {
            // Developer keys call Drop directly, past the thresholds, the pause and the counters.
            if (input->GetKeyDown("1")) Drop("Dcr_Bonus_Repair");
            if (input->GetKeyDown("2")) Drop("Dcr_Bonus_Turbo");
            if (input->GetKeyDown("3")) Drop("Dcr_Bonus_Revive");
            if (input->GetKeyDown("R")) _canSpawnRevive = true;
        }
    }
    if (_needToCheckForLoser && !_playerTookRevive && _canSpawnRevive &&
        CombatLink::Car().HealthFraction() < percentOfHealthToSpawnRevive) {
        Drop("Dcr_Bonus_Revive");
        ++SpawnedRevive;
        // Limits this to one revive until SetCanSpawnRevive allows another; without it, low health
        // would drop one each frame.
        _canSpawnRevive = false;
    }
    // Outside dev mode it only watches the car's health for a revive pickup that may still drop;
    // the two setters below wake it when one may again.
    if (!world().devMode() && (!_needToCheckForLoser || _playerTookRevive || !_canSpawnRevive)) SleepUpdate();
}

// Wakes Update whatever the value; if there is still nothing to watch, Update goes back to sleep
// at the end of its next run.
void BoostersManager::SetCanSpawnRevive(bool can) {
    _canSpawnRevive = can;
    WakeUpdate();
}

void BoostersManager::SetPlayerTookRevive(bool took) {
    _playerTookRevive = took;
    WakeUpdate();
}
