/*
 * Turns Bob's gun toward his weapon module's current target and hands Bob the muzzle of the gun he
 * has active. Start picks that muzzle by gun name and subscribes to Bob's death; from then on
 * Update aims on each frame until the death clears canShoot, which leaves the gun at its last
 * angle.
 */
#include "race/player/player_gun.h"

#include <algorithm>
#include <cmath>

#include "core/progress/progress.h"
#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/time/frame_clock.h"
#include "race/player/player_controller.h"
#include "race/vehicle/car2d_weapon_module_base.h"

void PlayerGun::Start() {
    const std::string& gun = Progress::Player().activeBobGun;
    for (auto& p : shootsPoints)
        if (p.gunName == gun && p.shootPoint.Get()) ShootPoint = p.shootPoint;
    PlayerController* bob = gameObject().GetComponentInParent<PlayerController>();
    _controller = bob;
    if (!bob) return;
    bob->ShootPoint = ShootPoint;
    // The handle, unlike a raw pointer, lets the callback do nothing if the gun is gone before Bob
    // dies.
    bob->OnDie.Add([h = engine::Handle<PlayerGun>(this)] {
        if (PlayerGun* g = h.Get()) g->canShoot = false;
    });
}

// With ForvardAngle at 60, a target straight above gives 90 degrees and is held to 30; one
// straight below gives -90 and is held to -60.
float PlayerGun::AimAngle(engine::Vec2 d) const {
    const float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    return std::clamp(a, -ForvardAngle, ForvardAngle / 2);
}

void PlayerGun::Aim() {
    PlayerController* bob = _controller.Get();
    engine::GameObject* target = bob ? bob->WeaponModule()->Target() : nullptr;
    const engine::Vec3 me = transform().positionUnkept();
    if (target && target->activeInHierarchy()) {
        const engine::Vec3 t = target->transform().position();
        dir = {t.x - me.x, t.y - me.y, 0};
        angle = AimAngle({dir.x, dir.y});
    } else {
        dir = {1, 0, 0};
        angle = std::clamp(0.0f, -ForvardAngle, ForvardAngle / 2);  // AimAngle({1, 0}): atan2 gives +0
    }
    // A 1/60 s frame covers a quarter of the remaining turn; the clamp keeps a long frame from
    // overshooting.
    const float t = std::clamp(engine::Time::DeltaTime() * AngularSpeed, 0.0f, 1.0f);
    // Read and set without keeping: the gun hangs under Bob's figure, which moves with the car.
    float from = transform().rotationUnkept();
    // Takes the short way round: from 350 to 20 is 20 - 350 + 540 = 210, less 180 a turn of 30,
    // not -330.
    float delta = engine::math::WrapDegrees(angle - from + 540.0f) - 180.0f;
    transform().SetRotationUnkept(from + delta * t);
}

void PlayerGun::Update() {
    if (canShoot) Aim();
}
