#pragma once
// Every enemy of a race, from a standing gunner to a location's boss: moves it, takes "AddDamage",
// wounds the car or Bob on contact, dies with rewards, counts kills, shows a health bar, and for a
// boss runs the real-time death sequence and backs off while the player is revived.
#include <optional>
#include <string>
#include <vector>

#include "combat/damage_info.h"
#include "core/audio/audio_cue.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "world/generators/pooled_enemy.h"

namespace engine {
class Rigidbody2D;
class Renderer;
struct Contact;
}  // namespace engine
class EnemyHealthBar;

class EnemyController : public PooledEnemy {
public:
    enum class enemyType {
        none = 0,
        staticEnemy = 1,
        moveEnemy = 2,
        flyEnemy = 3,
        animalEnemy = 4,
        bossEnemy = 5
    };

    enemyType Type = enemyType::none;
    float skillDamageResistance = 95;
    int BossLevel = 0;
    bool isHealthBar = true;
    int Price = 0;
    float maxHealth = 0;
    float Health = 100;
    float Damage = 100;
    float Speed = 0;
    // A boss-kind enemy starts keeping its gap once the target comes this close.
    float catchDistance = 50;
    AudioCue DestroySound = AudioCue::None;
    engine::Event<> OnDeath;
    bool isLastBossOnLevel = false;
    bool isFinalBoss = false;
    int numberOfBoss = -1;
    bool hasShield = false;
    bool dieOnRam = true;  // a ram kills it (not the main boss's phase enemies)
    engine::Vec3 shieldOffset{};
    // Debris thrown by the boss death sequence (sprite names of the debris pool).
    std::vector<std::string> bossScraps;
    // The layer whose contacts don't wound the car or Bob.
    static constexpr int kNoWoundLayer = 9;

    // Every kill, as the race summary counts them (template name and kind), once per kill.
    static inline engine::Event<const std::string&, enemyType> OnKilled;

    bool IsBoss() const override { return Type == enemyType::bossEnemy; }
    void DeathFromHelicopter() override;

    virtual void AddDamage(const DamageInfo& info);
    // Also what the car calls when it rams a boss while invulnerable.
    virtual void Death(bool forceDeath);
    int deathExplosions = 0;  // explosions of the boss death sequences so far
    void OnCarRevive() { _isWaitingForPlayerToRevive = false; }
    void HideTillRevive();
    void OffRevive();
    void OnRevive();
    EnemyHealthBar* HealthBar();
    engine::Rigidbody2D* Body();
    engine::Renderer* GetObjectBounds();
    bool dying() const { return deathRunning_; }
    bool waitingForRevive() const { return _isWaitingForPlayerToRevive; }
    // The template's values before the placement's multipliers.
    float baseMaxHealth() const { return baseMaxHealth_; }
    float baseDamage() const { return baseDamage_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override { OnCollisionEnter(c); }

protected:
    virtual void Movement();
    void SetGunsCanShoot(bool on);
    // Shared by the boss death: statistics and the boss achievements.
    void SetBossKilledAchievementProgress(int level);
    bool _isWaitingForPlayerToRevive = false;
    bool isCatch = false;
    float lastPos = 0;

private:
    engine::Routine DeathSequence();
    engine::Routine Hiding();
    void Contact(const std::string& tag, int layer);
    // The ground's height under a point, none over a gap; looked for from above `fromY` too.
    static std::optional<float> GroundBelow(engine::Vec2 at, float fromY);
    // A boss stays on the ground: never inside a slope or down a gap. The ground is looked for
    // from above `probeFrom` (the target's height) as well.
    void KeepOverTheGround(engine::Rigidbody2D& body, float probeFrom);
    float heightOverGround_ = 0, paceGap_ = 0;
    bool returning_ = false;  // flying back to its gap after a revive
    float baseMaxHealth_ = -1, baseDamage_ = 0;
    bool deathRunning_ = false;
    engine::Handle<EnemyHealthBar> healthBar_;
    engine::Handle<engine::Rigidbody2D> body_;
};
