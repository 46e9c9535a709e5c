/*
 * Runs the main boss through phases 0 to 3, chosen from saved progress when it is enabled. Before
 * the last phase it ignores hits, and the death of the phase enemy makes it fly off; in phase 3 it
 * takes damage itself whenever its shield is down, and its death ends the race. Both endings raise
 * the saved phase, capped at 3, and undo the race and level switches that enabling set, so a new
 * way out must do the same.
 */
#include "combat/enemies/boss_controller.h"

#include "combat/combat_link.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/enemy_health_bar.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/frame_clock.h"
#include "world/level/level_generator.h"

// Skips bosses that are destroyed or inactive; nullptr when none is out.
BossController* BossesOut::First() const {
    for (const auto& h : list)
        if (BossController* b = h.Get(); b && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

void BossController::OnEnable() {
    world().Service<BossesOut>().list.emplace_back(this);
    // Step must be settled first, as the health bar, hull, skins and shield below depend on it.
    // With isTest set, the preset Step is kept, though still clamped.
    if (!isTest) Step = Progress::game().bossLevel;
    Step = std::clamp(Step, 0, 3);
    isLeaving = false;
    isCatch = false;
    _isWaitingForPlayerToRevive = false;
    Health = maxHealth;
    // Only the last phase can be hurt: only then does the boss show its bar, over its core skin.
    isHealthBar = Step >= 3;
    // Before that its hull would only soak up the shots meant for the phase enemy under it.
    if (auto* hull = gameObject().GetComponent<engine::BoxCollider2D>()) hull->SetEnabled(Step >= 3);
    if (EnemyHealthBar* bar = HealthBar()) {
        bar->SetValue(1);
        if (Step < static_cast<int>(Skins.size()))
            if (engine::GameObject* skin = Skins[Step].Get()) PlaceHealthBar(*bar, *skin);
    } else if (auto* old = gameObject().GetComponentInChildren<EnemyHealthBar>(true)) {
        old->gameObject().SetActive(false);
    }
    // The level loops for as long as the boss is out; Leave and Death end it.
    LevelGenerator::SetLoopPattern(true);
    StartRoutine(SkinRoutine(Step));
    if (Step >= 3)
        StartRoutine(ShieldCycle());
    else if (auto* s = Shield.Get())
        s->SetActive(false);  // before the last phase the phase enemy is what can be hurt
    auto& race = CombatLink::Race();
    race.SetIsMainBoss(true);
    race.SetCanRevive(false);
    race.SetCanSpawnBoosters(false);
    race.CheckRevive();
}

// The starting values, 4.2 above the skin and 6 wide, stay in force when the skin has no sprite
// renderer or empty bounds.
void BossController::PlaceHealthBar(EnemyHealthBar& bar, engine::GameObject& skin) {
    bar.MovePoint = &skin;
    bar.Distance = {0, 4.2f, 0};
    float width = 6;
    // Over the skin's top, half its width (the bar is drawn at the boss's scale).
    if (auto* art = skin.GetComponent<engine::SpriteRenderer>()) {
        const engine::Rect b = art->bounds();
        // The floor keeps a zero scale from dividing by zero below.
        const float k = std::max(0.01f, transform().lossyScale().x);
        if (b.width > 0 && b.height > 0) {
            const engine::Vec3 at = skin.transform().position();
            bar.Distance = {b.Center().x - at.x, b.yMax() - at.y + 0.8f * k, 0};
            // Dividing by the scale cancels the boss's own scaling: art 20 wide gives 10 at scale
            // 1 and 20 at scale 0.5. Art 8 wide would give 4 at scale 1, so the minimum of 6
            // applies.
            width = std::max(width, b.width * 0.5f / k);
        }
    }
    bar.SetWidth(width);
}

void BossController::OnDisable() {
    if (BossesOut* out = world().FindService<BossesOut>())
        std::erase_if(out->list,
                      [this](const engine::Handle<BossController>& h) { return !h || h.Get() == this; });
    // Without this, a boss enabled again would be subscribed twice and leave twice for one death.
    if (auto* e = subscribed_.Get()) e->OnDeath.Remove(leaveToken_);
    subscribed_.Reset();
}

void BossController::GunsOn(EnemyController& e, bool on) {
    for (EnemyGun* g : e.gameObject().GetComponentsInChildren<EnemyGun>(true)) g->SetEnabled(on);
}

// Shows the skin and the phase enemy of index num, switches the others off, and holds the enemy's
// guns for gunsDelay seconds. An index past the end of Steps leaves no phase enemy on and nothing
// subscribed.
engine::Routine BossController::SkinRoutine(int num) {
    for (size_t i = 0; i < Skins.size(); ++i)
        if (auto* s = Skins[i].Get()) s->SetActive(static_cast<int>(i) == num);
    for (size_t i = 0; i < Steps.size(); ++i) {
        EnemyController* e = Steps[i].Get();
        if (!e) continue;
        if (static_cast<int>(i) != num) {
            e->gameObject().SetActive(false);
            continue;
        }
        e->Target = Target;
        e->gameObject().SetActive(true);
        // The callback holds a handle, not this, so an enemy that outlives the boss calls nothing.
        engine::Handle<BossController> self = this;
        leaveToken_ = e->OnDeath.Add([self] {
            if (auto* b = self.Get()) b->Leave();
        });
        subscribed_ = e;
        GunsOn(*e, false);
    }
    co_await engine::WaitSeconds(gunsDelay);
    for (auto& h : Steps)
        if (auto* e = h.Get()) GunsOn(*e, true);
}

// Starts with the shield up; the boss can be hurt only during the shieldOffSeconds part, because
// AddDamage checks whether the shield is active.
engine::Routine BossController::ShieldCycle() {
    while (true) {
        if (auto* s = Shield.Get()) s->SetActive(true);
        co_await engine::WaitSeconds(shieldOnSeconds);
        if (auto* s = Shield.Get()) s->SetActive(false);
        co_await engine::WaitSeconds(shieldOffSeconds);
    }
}

void BossController::Update() { Movement(); }

// Keeps a fixed lead over the target in x and its own height. It stops once the boss is leaving,
// so the fly-off goes straight up.
void BossController::Movement() {
    engine::GameObject* target = Target.Get();
    if (!Body() || isLeaving || !target || _isWaitingForPlayerToRevive) return;
    engine::Vec3 p = transform().position();
    transform().SetPosition(engine::Vec3{target->transform().position().x + aheadOfTarget, p.y, 0});
}

// Ends a phase without killing the boss: no coins, and the race goes on. A saved level of 1
// becomes 2, so the next encounter starts in the following phase.
void BossController::Leave() {
    CombatLink::Player().ShowShout("KillSentinel");
    if (Step >= 0 && Step < static_cast<int>(Steps.size()))
        if (auto* e = Steps[Step].Get()) e->gameObject().SetActive(false);
    LevelGenerator::SetLoopPattern(false);
    auto& g = Progress::game();
    g.bossLevel = std::clamp(g.bossLevel + 1, 0, 3);
    StartRoutine(LeaveRoutine(2));
    isLeaving = true;
    auto& race = CombatLink::Race();
    race.SetIsMainBoss(false);
    Audio::PlayAction(AudioCue::OnBobKillBoss);
    race.SetCanRevive(true);
    race.SetCanSpawnBoosters(true);
    race.CheckRevive();
}

engine::Routine BossController::LeaveRoutine(float time) {
    while (time > 0) {
        float dt = engine::Time::DeltaTime();
        time -= dt;
        // Climbs 25 units per second, about 50 over the 2 seconds Leave passes. The clamp limits a
        // single long frame to 25 units.
        transform().SetPosition(transform().position() + engine::Vec3{0, 25 * engine::math::Clamp01(dt), 0});
        co_await engine::WaitFrame();
    }
    gameObject().SetActive(false);
}

void BossController::AddDamage(const DamageInfo& info) {
    if (Step < 3 || isLeaving) return;
    if (auto* s = Shield.Get(); s && s->activeSelf()) return;
    // Further hits after the fatal one must not pay out a second death.
    if (Health <= 0) return;
    Health -= info.dmg;
    if (EnemyHealthBar* bar = HealthBar()) bar->SetValue(maxHealth > 0 ? Health / maxHealth : 0);
    if (Health <= 0) {
        // Raised before Death, which deactivates this object.
        OnKilled.Raise(gameObject().name(), Type);
        Death();
    }
}

// Kills outright in the last phase, whatever the shield or remaining health, and without raising
// OnKilled. The argument is ignored.
void BossController::Death(bool) {
    if (Step >= 3 && !isLeaving && gameObject().activeInHierarchy()) Death();
}

void BossController::Death() {
    CombatLink::Player().ShowShout("KillSentinel");
    engine::Vec3 at = transform().position();
    CombatLink::Effects().Animate("Dcr_Bonus_Fluffy", at);
    CombatLink::Effects().Animate("CFXM_Explosion+Text", at);
    // The cast drops the fraction: a Price of 25 pays 37 coins.
    CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, static_cast<int>(Price * 1.5f));
    Audio::PlayAction(DestroySound);
    auto& g = Progress::game();
    g.bossLevel = std::clamp(g.bossLevel + 1, 0, 3);
    Audio::PlayAction(AudioCue::OnBobKillBoss);
    LevelGenerator::SetLoopPattern(false);
    OnBossDeath.Raise();
    auto& race = CombatLink::Race();
    race.SetIsMainBoss(false);
    // EndGame runs while revival is still barred; the switches are restored only afterwards.
    race.EndGame();
    race.SetCanRevive(true);
    race.SetCanSpawnBoosters(true);
    race.CheckRevive();
    // Comes last, since disabling the object runs OnDisable and takes the boss off the list.
    gameObject().SetActive(false);
}
