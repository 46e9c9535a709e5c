#pragma once
// Drops boosters for kills: a repair pickup after enough static kills, a turbo pickup after enough
// moving kills (per location), 100 units ahead of the car and 25 above the ground; a 3 s block after
// each attempt and a one-deep queue while a booster runs. Also drops one revive pickup for a player
// who keeps dying at the boss, when the car's health falls below 30 %.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "combat/enemies/enemy_controller.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class BoostersManager : public engine::Component {
public:
    enum class BoosterType { none = 0, Repair = 1, Turbo = 2 };
    static constexpr std::array<int, 4> maxStaticEnemies{5, 8, 10, 12};
    static constexpr std::array<int, 4> maxMovingEnemies{10, 17, 20, 23};
    static constexpr int MaxFlyEnemies = 10;
    static constexpr float percentOfHealthToSpawnRevive = 0.3f;
    engine::Vec2 DeltaPos{100, 25};
    std::map<std::string, int> daysPerBossForRevive{{"1", 5},  {"2", 10}, {"3", 10},
                                                    {"4", 10}, {"5", 10}, {"6", 10}};
    bool canSpawn = true;
    std::optional<BoosterType> boostersQueue;
    int SpawnedRevive = 0, SpawnedTurbo = 0, SpawnedRestore = 0;
    float blockSeconds = 3;

    // Raised for each pickup dropped (its template name), for the race summary.
    static inline engine::Event<const std::string&> OnDropped;

    static BoostersManager& instance();
    static BoostersManager* existing();
    static void Init();

    void CheckNumbers(EnemyController::enemyType type);
    engine::Vec2 CheckPosition();
    int MaxStaticEnemies() const;
    int MaxMovingEnemies() const;
    bool needToCheckForLoser() const { return _needToCheckForLoser; }
    // The revive pickup may drop again (the race sets it when Bob dies).
    bool canSpawnRevive() const { return _canSpawnRevive; }
    void SetCanSpawnRevive(bool can);
    // The player collected the revive pickup: no more for this race.
    bool playerTookRevive() const { return _playerTookRevive; }
    void SetPlayerTookRevive(bool took);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SpawnBooster(EnemyController::enemyType kind);
    void Drop(const char* name);
    engine::Routine Block();
    engine::Routine WaitForBoosterToEnd();
    int LocationIndex() const;
    bool _needToCheckForLoser = false;
    bool _canSpawnRevive = true;
    bool _playerTookRevive = false;
};
