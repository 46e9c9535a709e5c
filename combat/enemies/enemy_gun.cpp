/*
 * Finds a target in range, turns the gun towards it and fires pooled rockets in magazines of Ammo
 * shots. TargetCheck refreshes Target once a second, while Update goes through the first delay,
 * then any reload, and only then calls Aim, which turns the gun and calls Shoot. Start must fill
 * the two scales and set up the pool before the first shot.
 */
#include "combat/enemies/enemy_gun.h"

#include <cmath>

#include "combat/combat_link.h"
#include "combat/projectiles/item_base.h"
#include "combat/projectiles/rockets_pool.h"
#include "core/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/frame_clock.h"

void EnemyGun::Start() {
    engine::Vec3 s = transform().localScale();
    // The two scales differ only in the sign of y, which flips the gun upright when it points
    // left.
    forvard = {s.x, std::fabs(s.y), s.z};
    rear = {s.x, -std::fabs(s.y), s.z};
    Init();
}

void EnemyGun::Init() {
    // Shoot divides by Frequency, so zero or less can't be kept.
    if (Frequency <= 0 && !frequencyChecked_) {
        engine::Log::Warning("gun of " + gameObject().root().name() + " has Frequency " +
                             std::to_string(Frequency) + "; refused, one shot a second is used");
        Frequency = 1;
    }
    frequencyChecked_ = true;
    if (!bullet.empty())
        RocketsPool::instance().Init(FlyTime, BulletAngular, BulletSpeed, Damage, ExplosionForce,
                                     ExplosionRadius, bullet);
}

void EnemyGun::OnEnable() {
    firstDelayTime = 0;
    firstDelayDone = false;
    CurrentAmmo = Ammo;
    CurrentReload = 0;
    time = 0;
    StartRoutine(TargetCheck());
}

engine::Routine EnemyGun::TargetCheck() {
    const uint32_t mask = combat::Mask({"Player", "Car"});
    while (gameObject().activeInHierarchy()) {
        engine::Vec2 p = transform().position().xy();
        if (engine::Collider2D* c = engine::Physics2D::OverlapCircle(p, Radius, mask))
            Target = &c->gameObject();
        if (engine::GameObject* tg = Target.Get()) {
            // Measured to the target's position, not its collider's edge: with Radius 10, an edge
            // at 9 is found, but a position at 11 drops it again in the same pass.
            if (engine::Vec2::Distance(tg->transform().position().xy(), p) > Radius ||
                !tg->activeInHierarchy())
                Target.Reset();
        }
        co_await engine::WaitSeconds(1);
    }
}

void EnemyGun::Update() {
    if (CombatLink::Race().RaceIsFinished() || !_gunCanShoot) return;
    float dt = engine::Time::DeltaTime();
    if (!firstDelayDone) {
        firstDelayTime += dt;
        if (firstDelayTime >= firstDelay) firstDelayDone = true;
        return;
    }
    // While reloading the gun neither turns nor fires; the magazine is refilled in full at the
    // end.
    if (CurrentReload > 0) {
        CurrentReload -= dt;
        if (CurrentReload <= 0) CurrentAmmo = Ammo;
        return;
    }
    if (isTurn) transform().SetLocalScale(dir.x >= 0 ? forvard : rear);
    Aim(dt);
}

// Keeps the angle within a front or a back sector. With both sector angles at 60, 80 becomes 30,
// 100 becomes 150 and -100 becomes -150.
float EnemyGun::ClampAngle(float a) const {
    if (a > -90 && a < 90) return engine::math::Clamp(a, -ForvardAngle / 2, ForvardAngle / 2);
    float s = a >= 0 ? 1.0f : -1.0f;
    return s * engine::math::Clamp(std::fabs(a), 180 - BackAngle / 2, 180);
}

void EnemyGun::Aim(float dt) {
    if (engine::GameObject* tg = Target.Get()) {
        dir = tg->transform().position().xy() - transform().positionUnkept().xy();
        if (CurrentAmmo >= 1)
            Shoot();
        else if (CurrentReload <= 0)
            CurrentReload = ReloadTime;
    } else {
        dir = targetLeft;
    }
    t += dt;
    // The wanted angle is renewed about every 0.2 s, while the turn towards it runs each frame.
    if (t > 0.2f) {
        angle = std::atan2(dir.y, dir.x) * engine::kRad2Deg;
        t = 0;
    }
    float goal = ClampAngle(angle);
    // The gun's own pose is read and set without keeping it: the physics moves the enemy under
    // it at every step.
    transform().SetRotationUnkept(combat::SlerpAngle(transform().rotationUnkept(), goal, dt * AngularSpeed));
}

void EnemyGun::Shoot() {
    // Counts down only while there is a target and ammo, as Aim calls this only then. Frequency 2
    // gives 0.5 s between shots.
    if (time > 0) {
        time -= engine::Time::DeltaTime();
        return;
    }
    engine::GameObject* muzzle = shootPoint.Get();
    if (!muzzle) return;
    IItemBase* go = RocketsPool::instance().GetRocket(bullet);
    // Leaves before ammo and the pause are touched, so the shot is tried again on the next call.
    if (!go) return;
    go->transform().SetPosition(muzzle->transform().position());
    go->transform().SetRotation(transform().rotation());
    // Switched on only after being placed, so it doesn't appear where its last flight ended.
    go->object().SetActive(true);
    go->Go(Target.Get());
    time = 1 / Frequency;
    --CurrentAmmo;
    ++shotsFired;
    Audio::PlayAction(ShootSound);
}
