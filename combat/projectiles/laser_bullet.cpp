/*
 * Flies an enemy bullet straight along its x axis and tests the line covered by each step against
 * the ground and the player's side. Go arms the flight time, and a hit passes the object to
 * WoundPlayerSide before Explosion deactivates the bullet.
 */
#include "combat/projectiles/laser_bullet.h"

#include "combat/combat_link.h"
#include "combat/damage_info.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/frame_clock.h"

void LaserBullet::Go(engine::GameObject* dir) {
    target = dir;
    localTime = flyTime;
}

void LaserBullet::Move() {
    float dt = engine::Time::DeltaTime();
    localTime -= dt;
    if (localTime <= 0) Explosion();  // the rest of this step still runs
    engine::Vec2 next = transform().position().xy() + transform().right() * (speed * dt);
    transform().SetPosition(next);
    if (!_layerCast) _layerCast = combat::Mask({"Ground", "Player", "Car"});
    if (auto hit = engine::Physics2D::Linecast(previosPosition, next, _layerCast)) {
        engine::GameObject* obj = hit.gameObject();
        // An object switched off is passed through: the flight goes on from the new position.
        if (obj && obj->activeInHierarchy()) {
            combat::WoundPlayerSide(obj, damage);
            Explosion();
        }
    }
    previosPosition = next;
}

void LaserBullet::Explosion() {
    gameObject().SetActive(false);
    CombatLink::Effects().Animate("CFXM_Hit_B Blue", transform().position());
    combat::AddForce(transform().position().xy(), radius, force);
}
