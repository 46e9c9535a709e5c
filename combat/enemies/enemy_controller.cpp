/*
 * Runs an enemy's life from being switched on to its rewards, with a separate path for the boss
 * kind. OnEnable rebuilds health and damage from the values Awake kept, Update moves it, and
 * AddDamage or a ram in Contact leads to Death. An ordinary enemy dies within that call, while a
 * boss first plays DeathSequence, which calls Death again with force. A boss can also back off and
 * return through HideTillRevive and Hiding, with flags that hold Movement off meanwhile.
 */
#include "combat/enemies/enemy_controller.h"

#include <algorithm>
#include <cctype>

#include "combat/boosters/boosters_manager.h"
#include "combat/combat_link.h"
#include "combat/debris/pool_scraps_dynamic.h"
#include "combat/enemies/boss_shield.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/enemy_health_bar.h"
#include "combat/enemies/hover_height.h"
#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/level/level_generator.h"

using engine::GameObject;

namespace {

// Checks the parents too, since an object can go down with its parent without being marked itself.
// OnDisable uses it to avoid creating a pickup in a scene that is being destroyed.
bool TearingDown(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->isDestroyed()) return true;
    return false;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Zero, negative and NaN multipliers all fail the comparison and become 1, so health and damage
// keep the template's value.
float CheckedMultiplier(float m, const char* what, const std::string& name) {
    if (m > 0) return m;
    engine::Log::Warning(std::string(what) + " multiplier " + std::to_string(m) + " of " + name +
                         " refused; the template's value is used");
    return 1;
}

}  // namespace

void EnemyController::Awake() {
    // A negative base means the template's values were not taken yet. They are taken once, before
    // OnEnable overwrites maxHealth and Damage with multiplied values.
    if (baseMaxHealth_ < 0) {
        baseMaxHealth_ = maxHealth > 0 ? maxHealth : Health;
        baseDamage_ = Damage;
    }
    OnMessage(combat::kAddDamage, [this](const std::any& a) {
        if (auto* d = combat::AsDamage(a)) AddDamage(*d);
    });
}

void EnemyController::OnEnable() {
    // A reused enemy lives again: a fresh death and a fresh catch-up.
    deathRunning_ = false;
    isCatch = false;
    lastPos = 0;
    returning_ = false;
    heightOverGround_ = 0;
    if (hasShield) {
        if (GameObject* shield = CombatLink::Effects().Animate(
                "forceShield", transform().position() + engine::Vec3{10, 0, 0})) {
            if (auto* s = shield->GetComponent<BossShield>()) s->Init(this, shieldOffset);
        }
    }
    _isWaitingForPlayerToRevive = false;
    // Multiplied from the base, not from the current value, so reuse doesn't compound it: a base
    // of 200 with multiplier 1.5 gives 300 each time, not 450 on the second.
    maxHealth = baseMaxHealth_ * CheckedMultiplier(HealthMultiplier, "health", gameObject().name());
    Health = maxHealth;
    Damage = baseDamage_ * CheckedMultiplier(DamageMultiplier, "damage", gameObject().name());
    if (EnemyHealthBar* bar = HealthBar()) bar->SetValue(Health / maxHealth);
    if (Type == enemyType::bossEnemy) {
        CombatLink::Hud().ShowAnimBoss();
        LevelGenerator::SetLoopPattern(true);
        OffRevive();
        // Coming on while Bob walks to his car after a revive, it missed the revive that sent the
        // others away: it backs off with them and comes back when he has boarded.
        if (Target.Get() && CombatLink::Race().BobWalksToCar()) HideTillRevive();
    }
}

void EnemyController::OnDisable() {
    if (Type != enemyType::bossEnemy) return;
    LevelGenerator::SetLoopPattern(false);
    // Death switches the object off, and that is what brings the pickup out at the boss's last
    // position.
    if (isFinalBoss && !TearingDown(gameObject())) {
        if (engine::World* w = gameObject().world())
            if (w->HasTemplate("FluffyToPick")) w->Instantiate("FluffyToPick", transform().position());
    }
}

void EnemyController::Update() {
    if (Type == enemyType::bossEnemy && world().devMode()) {
        if (auto* input = world().GetSystem<engine::Input>()) {
            if (input->GetKeyDown("M")) _isWaitingForPlayerToRevive = false;
            if (input->GetKeyDown("N")) HideTillRevive();
        }
    }
    if (CombatLink::Race().RaceIsFinished()) return;
    Movement();
}

engine::Rigidbody2D* EnemyController::Body() {
    // Looked up again whenever the handle has gone empty; the result can still be null, so callers
    // check it.
    if (!body_) body_ = gameObject().GetComponent<engine::Rigidbody2D>();
    return body_.Get();
}

void EnemyController::Movement() {
    engine::Rigidbody2D* body = Body();
    // While waiting or returning, the Hiding routine sets the position itself, and moving here as
    // well would pull the boss off its path.
    if (!body || _isWaitingForPlayerToRevive || returning_) return;
    if (Type != enemyType::bossEnemy) {
        // Only the horizontal speed is forced; the vertical one is left to the physics, so falling
        // still works.
        body->SetVelocity({Speed, body->velocity().y});
        return;
    }
    // A boss moves only by keeping its gap to the target: blasts and rams must not set it drifting
    // (a flying boss keeps a push for ever and rides away out of the player's reach).
    body->SetVelocity({0, body->velocity().y});
    GameObject* target = Target.Get();
    if (!target) return;
    float tx = target->transform().position().x;
    float x = transform().position().x;
    const float probeFrom = target->transform().position().y;
    if (!isCatch) {
        // With catchDistance 50 and the target at 100, a boss at 160 waits, and at 150 it catches
        // on and keeps a gap of 50 from then on. A boss behind the target has a negative gap and
        // catches on at once.
        if (x - tx > catchDistance) {
            // Waiting for Bob, it doesn't drop into a gap it was put over (back from hiding).
            KeepOverTheGround(*body, probeFrom);
            return;
        }
        isCatch = true;
        lastPos = tx;
        // Remembers how high its origin stands over the ground, so KeepOverTheGround can put it
        // back at the same height.
        const auto ground = GroundBelow(transform().position().xy(), probeFrom);
        heightOverGround_ = ground ? std::max(0.0f, transform().position().y - *ground) : 0;
        paceGap_ = x - tx;
    }
    // For a boss this is the distance the target covered since the last call, not a velocity; the
    // position below is set directly.
    Speed = tx - lastPos;
    engine::Vec3 p = transform().position();
    // Its gap to the target stays what it was when it caught up (a blast's push doesn't add to it).
    p.x = tx + paceGap_;
    transform().SetPosition(p);
    lastPos = tx;
    KeepOverTheGround(*body, probeFrom);
}

std::optional<float> EnemyController::GroundBelow(engine::Vec2 at, float fromY) {
    const uint32_t mask = engine::LayerMask::GetMask({"Ground"});
    // From above both the point and the target's height: a boss that sank far into a gap still
    // finds the ground it belongs on.
    const float top = std::max(at.y, fromY) + 300;
    // The ray ends 400 below the point however high it starts: for a point at -20 and a target at
    // 10 it starts at 310, is 730 long and ends at -420.
    const auto hit = engine::Physics2D::Raycast({at.x, top}, {0, -1}, top - at.y + 400, mask);
    if (!hit) return std::nullopt;
    return hit.point.y;
}

void EnemyController::KeepOverTheGround(engine::Rigidbody2D& body, float probeFrom) {
    // Only the pace moves it along.
    body.SetVelocity({0, body.velocity().y});
    // A flyer keeps its own height.
    if (gameObject().GetComponent<HoverHeight>()) return;
    engine::Vec3 p = transform().position();
    const auto ground = GroundBelow(p.xy(), probeFrom);
    if (!ground) {
        // Keeping pace over a gap it doesn't fall in.
        body.SetVelocity({0, 0});
        return;
    }
    // Above the ground nothing is corrected and the boss falls by itself.
    if (p.y >= *ground) return;
    // Moved into a slope or sunk in a gap: back on top of the ground.
    p.y = *ground + std::max(heightOverGround_, 0.5f);
    transform().SetPosition(p);
    body.SetPosition(p.xy());
    body.SetVelocity({0, 0});
}

void EnemyController::AddDamage(const DamageInfo& info) {
    bool wasAlive = Health > 0;
    // The resistance is a percentage and applies only to skills against a boss: at 95, a skill of
    // 200 takes off 10, while other damage counts in full.
    if (Type == enemyType::bossEnemy && info._type == DamageInfo::Type::skill)
        Health -= info.dmg * (1 - skillDamageResistance / 100);
    else
        Health -= info.dmg;
    // Uses the handle rather than HealthBar(), so a hit updates an existing bar but never makes or
    // shows one.
    if (EnemyHealthBar* bar = healthBar_.Get()) bar->SetValue(maxHealth > 0 ? Health / maxHealth : 0);
    if (Health > 0) return;
    if (wasAlive) {  // a kill counts once, when the health crosses zero
        if (CombatLink::bumpMission) CombatLink::bumpMission(12);
        auto& a = Progress::achievements();
        AchievementItemActions::IncreaseCounter(a.Shooter, 1);
        AchievementItemActions::IncreaseCounter(a.Sniper, 1);
        AchievementItemActions::IncreaseCounter(a.Exterminator, 1);
        OnKilled.Raise(gameObject().name(), Type);
    }
    // Reached again by every further hit at or below zero. Death ignores the repeats, by
    // deathRunning_ for a boss and by the inactive object for the others.
    Death(false);
}

void EnemyController::OnCollisionEnter(const engine::Contact& c) {
    // Prefers the tag of the object that owns the rigidbody, so a hit on a child collider of the
    // car still counts as the car.
    std::string tag = c.otherRigidbody ? c.otherRigidbody->gameObject().tag() : c.otherTag;
    Contact(tag, c.otherLayer);
}

void EnemyController::Contact(const std::string& tag, int layer) {
    bool car = tag == "CarMain", bob = tag == "Player";
    if (!car && !bob) return;
    if (!gameObject().activeInHierarchy()) return;
    // A boss neither wounds nor dies here; the car or the player decides what the collision does.
    if (Type == enemyType::bossEnemy) {
        if (car) CombatLink::Car().BossCollision(*this);
        if (bob) CombatLink::Player().BossCollision(*this);
        return;
    }
    // This layer only spares the car or Bob the wound; the ram can still kill the enemy below.
    if (layer != kNoWoundLayer) {
        if (car) CombatLink::Car().Wound(-Damage);
        if (bob) CombatLink::Player().Wound(-Damage);
    }
    if (!dieOnRam) return;
    // Raised only if it was still alive, so an enemy already shot to zero isn't counted twice. The
    // shooting achievements in AddDamage are not advanced by a ram.
    if (Health > 0) OnKilled.Raise(gameObject().name(), Type);
    Health = 0;
    Death(false);
}

// Without force a boss only starts its death sequence, once, and returns; the sequence ends by
// calling this with force, which does the real work. Other kinds go straight through, and an
// inactive enemy is ignored, so rewards are paid once per life.
void EnemyController::Death(bool forceDeath) {
    if (gameObject().name() == "Obs_Alien_05" && CombatLink::bumpMission) CombatLink::bumpMission(13);
    if (Type == enemyType::bossEnemy && !forceDeath) {
        if (!deathRunning_ && gameObject().activeInHierarchy()) {
            deathRunning_ = true;
            StartRoutine(DeathSequence());
        }
        return;
    }
    if (!gameObject().activeInHierarchy()) return;
    auto& stats = Progress::statistics();
    if (Type == enemyType::bossEnemy) {
        // Only a boss with a higher number than any before moves the record and restarts the day
        // count; beating the same one again changes neither.
        if (stats.maxBossKilled < numberOfBoss) {
            stats.maxBossKilled = numberOfBoss;
            stats.daysOnBoss = 0;
        }
        // Lifts the stop on boosters that OffRevive set when the boss came on.
        OnRevive();
    } else if (world().random().Range(0, 100) < 20) {
        CombatLink::Player().ShowShout("KillEnemy");
    }
    OnDeath.Raise();
    if (EnemyHealthBar* bar = healthBar_.Get()) bar->gameObject().SetActive(false);
    // Dropping the handle makes the next HealthBar() call place the bar afresh instead of just
    // showing it.
    healthBar_.Reset();
    if (Lower(gameObject().name()).find("tutorial") == std::string::npos)
        if (auto* bm = BoostersManager::existing()) bm->CheckNumbers(Type);
    // Read before switching off, so the explosion and the flying coins start where the enemy
    // stood.
    engine::Vec3 at = transform().position();
    gameObject().SetActive(false);
    Audio::PlayAction(DestroySound);
    CombatLink::Effects().Animate("CFXM_Explosion+Text", at);
    if (Type != enemyType::bossEnemy) {
        // The fraction is cut off: a Price of 5 pays 7.
        CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, static_cast<int>(Price * 1.5f));
        return;
    }
    CombatLink::Player().ShowShout("KillSentinel");
    if (isLastBossOnLevel) CombatLink::Race().OnLevelFinished();
    SetBossKilledAchievementProgress(BossLevel);
    // Coins are paid only for a boss level above the record: with 2 recorded, level 3 pays and
    // sets 3, and killing it again pays nothing.
    if (stats.bossesKilled < BossLevel) {
        stats.bossesKilled = static_cast<float>(BossLevel);
        int coins = static_cast<int>(Price * 1.5f);
        // Collected directly only when the HUD reports that it didn't fly the coins.
        if (!CombatLink::Hud().FlyBossCoins(at.xy(), coins))
            CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, coins);
    }
    Audio::PlayAction(AudioCue::OnBobKillBoss);
}

void EnemyController::SetBossKilledAchievementProgress(int level) {
    auto& a = Progress::achievements();
    AchievementItem* items[] = {&a.Strongman, &a.Valiant, &a.Unstoppable, &a.Decuman, &a.Juggernaut};
    // Levels 1 to 5 index the table from 0, so anything else would read outside it. Level 3 sets
    // Unstoppable and bumps mission 16.
    if (level < 1 || level > 5) {
        engine::Log::Error("Boss with BOSSLEVEL" + std::to_string(level) + " not needed for achievement");
        return;
    }
    AchievementItemActions::SetCounter(*items[level - 1], 1);
    if (CombatLink::bumpMission) CombatLink::bumpMission(13 + level);
}

void EnemyController::SetGunsCanShoot(bool on) {
    for (EnemyGun* g : gameObject().GetComponentsInChildren<EnemyGun>(true)) g->_gunCanShoot = on;
}

engine::Routine EnemyController::DeathSequence() {
    if (EnemyHealthBar* bar = healthBar_.Get()) bar->gameObject().SetActive(false);
    SetGunsCanShoot(false);
    // Held as handles because a part may be destroyed during the sequence; an empty one falls back
    // to the boss's own position.
    std::vector<engine::Handle<GameObject>> nodes;
    gameObject().Walk([&](GameObject& o) { nodes.emplace_back(&o); });
    // With nothing drawn there is nothing to blow up, so it dies at once.
    if (!GetObjectBounds()) {
        Death(true);
        co_return;
    }
    float time = 3.0f;
    const float step = 0.2f;
    while (time > 0) {
        GameObject* node = nodes[world().random().Range(0, static_cast<int>(nodes.size()))].Get();
        engine::Vec3 at = node ? node->transform().position() : transform().position();
        Audio::PlayAction(AudioCue::OnBombExplosion);
        CombatLink::Effects().Animate("CFXM_Explosion+Text", at);
        ++deathExplosions;
        if (!bossScraps.empty()) PoolScrapsDynamic::SpawnScrapsWithForce(at.xy(), bossScraps);
        time -= step;
        // Waits in real time, so slowed or stopped game time doesn't stretch the roughly three
        // seconds of explosions.
        co_await engine::WaitRealSeconds(step);
    }
    Death(true);
}

void EnemyController::DeathFromHelicopter() {
    if (!gameObject().activeInHierarchy()) return;
    if (Type == enemyType::bossEnemy)
        HideTillRevive();
    else
        Death(false);
}

void EnemyController::HideTillRevive() {
    _isWaitingForPlayerToRevive = true;
    // The callback may run after the boss is gone, so it holds a handle and checks it instead of
    // capturing this.
    engine::Handle<EnemyController> self = this;
    CombatLink::Race().SetOnCarRevived([self] {
        if (auto* e = self.Get()) e->OnCarRevive();
    });
    StartRoutine(Hiding());
}

// Slides the boss out to 150 ahead of the target in two seconds, waits for the revive, then slides
// it back to its old gap. Positions are relative to the target's current x, so it may keep moving:
// from a gap of 40 the offset is 95 after one second and 150 after two. A revive during the way
// out doesn't cut that short.
engine::Routine EnemyController::Hiding() {
    SetGunsCanShoot(false);
    GameObject* target = Target.Get();
    float y = transform().position().y;
    float d0 = target ? transform().position().x - target->transform().position().x : 0;
    paceGap_ = d0;  // it comes back to this gap
    auto tx = [this] {
        GameObject* t = Target.Get();
        return t ? t->transform().position().x : transform().position().x;
    };
    float time = 0;
    while (time < 2) {
        transform().SetPosition(engine::Vec3{tx() + d0 + (150 - d0) * engine::math::Clamp01(time / 2), y, 0});
        time += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    while (_isWaitingForPlayerToRevive) co_await engine::WaitFrame();
    time = 0;
    // The waiting flag is already down here, so this one keeps Movement off until the boss is
    // back.
    returning_ = true;
    while (time < 2) {
        transform().SetPosition(
            engine::Vec3{tx() + 150 + (d0 - 150) * engine::math::Clamp01(time / 2), y, 0});
        time += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    returning_ = false;
    SetGunsCanShoot(true);
}

void EnemyController::OffRevive() {
    CombatLink::Race().SetCanSpawnBoosters(false);
    CombatLink::Race().CheckRevive();
}

void EnemyController::OnRevive() {
    CombatLink::Race().SetCanRevive(true);
    CombatLink::Race().SetCanSpawnBoosters(true);
    CombatLink::Race().CheckRevive();
}

// Picks the renderer that reaches highest, trying meshes only when there are no sprites. Reach is
// the full height added to the position's y: a piece 2 high at 5 scores 7 and beats one 4 high at
// 1. Returns null when nothing qualifies.
engine::Renderer* EnemyController::GetObjectBounds() {
    std::vector<engine::Renderer*> list;
    for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) list.push_back(r);
    if (list.empty())
        for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) list.push_back(r);
    engine::Renderer* best = nullptr;
    float bestTop = 0;
    for (auto* r : list) {
        // The bar's own renderers are left out, or a reused bar would be placed over itself.
        if (r->gameObject().GetComponentInParent<EnemyHealthBar>()) continue;
        float top = r->bounds().height + r->transform().position().y;
        if (!best || top > bestTop) best = r, bestTop = top;
    }
    return best;
}

EnemyHealthBar* EnemyController::HealthBar() {
    if (EnemyHealthBar* bar = healthBar_.Get()) {
        bar->gameObject().SetActive(true);
        return bar;
    }
    if (!isHealthBar) return nullptr;
    engine::Renderer* top = GetObjectBounds();
    if (!top) return nullptr;
    // The bar is kept under the enemy and reused; made once per object.
    EnemyHealthBar* bar = gameObject().GetComponentInChildren<EnemyHealthBar>(true);
    if (!bar) bar = &EnemyHealthBar::Make(gameObject(), engine::Color{1, 0, 0, 1});
    bar->gameObject().SetActive(true);
    float h = top->bounds().height;
    const std::string& n = gameObject().name();
    if (n == "Dcr_Sentinel_03" || n == "Final_boss") h /= 2;
    bar->MovePoint = &top->gameObject();
    bar->Distance = {0, h * 0.5f + 0.45f, 0};
    // Takes 70% of the width within limits: a piece 6 wide gives 4.2 for a boss but 2.4 for the
    // others.
    bar->SetWidth(std::clamp(top->bounds().width * 0.7f, 1.2f, IsBoss() ? 5.0f : 2.4f));
    healthBar_ = bar;
    return bar;
}
