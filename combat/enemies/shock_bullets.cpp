/*
 * Fires shock bullets on a timer and flies them until they touch the player's side or grow too
 * old. The gun takes a bullet from the effects service, then places and turns it; from there the
 * bullet moves itself and ends by deactivating its object. Its age restarts on enabling, so the
 * same object can fly again.
 */
#include "combat/enemies/shock_bullets.h"

#include <algorithm>
#include <cmath>

#include "combat/combat_link.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/frame_clock.h"

void ShockBulletsGun::Update() {
    _timer += engine::Time::DeltaTime();
    if (_timer > delay) {
        Spawn();
        // Alternates 0 and 1 even when Spawn got no bullet, so the offsets keep their rhythm.
        _currentType = (_currentType + 1) % 2;
        _timer = 0;
    }
}

void ShockBulletsGun::Spawn() {
    engine::Vec3 at = transform().position() + (_currentType == 0 ? firstOffset : secondOffset);
    engine::GameObject* b = CombatLink::Effects().Animate("shockBullet", at);
    if (!b) return;
    if (!b->GetComponent<BossShockBullet>()) {
        engine::Log::Error("No Shock Bullet");
        return;
    }
    b->transform().SetPosition(at);
    b->transform().SetRotation(AimAt(at));
    ++spawned;
}

float ShockBulletsGun::AimAt(engine::Vec3 from) const {
    // The bullet flies along its -x axis: turned so that axis points at whoever drives.
    engine::GameObject* target =
        CombatLink::Player().IsInCar() ? CombatLink::Car().Body() : CombatLink::Player().Body();
    if (!target) return 0;
    const engine::Vec2 d = target->transform().position().xy() - from.xy();
    if (d.x >= 0) return 0;  // behind the gun: straight on
    // Both parts are negated to measure from the -x axis: a target 10 left and 5 below gives about
    // 27 degrees, and one 10 left and 10 below gives 45, cut to 40 by the default maxAim.
    const float degrees = std::atan2(-d.y, -d.x) * 180.0f / 3.14159265f;
    return std::clamp(degrees, -maxAim, maxAim);
}

void BossShockBullet::Update() {
    float dt = engine::Time::DeltaTime();
    transform().SetPosition(transform().position().xy() - transform().right() * (speed * dt));
    age_ += dt;
    if (age_ > lifeTime) gameObject().SetActive(false);
}

bool BossShockBullet::Hit(const std::string& tag) {
    if (tag != "Player" && tag != "CarMain") return false;
    CombatLink::Effects().Animate("CFX_ElectricityBall", transform().position());
    // The tag just admits the hit; whether car or Bob is stopped depends on who is driving now.
    if (CombatLink::Player().IsInCar())
        CombatLink::Car().TakeShockBullet(disableRocketsTime);
    else
        CombatLink::Player().TakeShockBullet(disableRocketsTime);
    gameObject().SetActive(false);
    return true;
}

void BossShockBullet::OnTriggerEnter(const engine::Contact& c) {
    // A bullet already spent by an earlier contact must not act again.
    if (!gameObject().activeInHierarchy()) return;
    std::string tag = c.otherRigidbody ? c.otherRigidbody->gameObject().tag() : c.otherTag;
    Hit(tag);
}
