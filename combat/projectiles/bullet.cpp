/*
 * Moves a bullet in steps and tests the line covered by each step, so a fast one can't jump over a
 * thin collider. Go arms the time and damage, Move flies and decides between wall and target, and
 * Explosion ends the flight. The line starts at the position recorded on enabling, so the bullet
 * must be placed before it is activated.
 */
#include "combat/projectiles/bullet.h"

#include "combat/combat_link.h"
#include "core/audio/audio.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/frame_clock.h"

void Bullet::Go(engine::GameObject* dir) {
    target = dir;
    localTime = flyTime;
    // Damage is copied here, so it must be set before Go.
    Info = {damage, DamageInfo::Type::bullet};
}

void Bullet::Move() {
    float dt = engine::Time::DeltaTime();
    localTime -= dt;
    if (localTime <= 0) gameObject().SetActive(false);  // the rest of this step still runs
    engine::Vec2 next = transform().position().xy() + transform().right() * ((speed + bodySpeed) * dt);
    transform().SetPosition(next);
    // A zero mask means not built yet; both masks are looked up on the first step and kept.
    if (!_layerCast) {
        _layerCast = combat::Mask({"Ground", "OnlyWheezbangs", "Object", "Enemy"});
        _wallLayerCast = combat::Mask({"Constructions"});
    }
    // One line through walls and targets at once; most frames it meets nothing.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Linecast(previosPosition, next, _layerCast | _wallLayerCast);
    if (!hit) {
        previosPosition = next;
        return;
    }
    // A wall anywhere on the way stops the bullet harmlessly, even one behind a target.
    const bool wallFirst = hit.collider && ((_wallLayerCast >> hit.collider->gameObject().layer()) & 1u);
    // The first cast may report a target while a wall lies further along the same step, so a
    // second cast looks for walls alone; it is skipped when the first hit was a wall.
    if (wallFirst || engine::Physics2D::Linecast(previosPosition, next, _wallLayerCast)) {
        CombatLink::Effects().Animate("CFX_Hit_A Yellow", engine::Vec3(next));
        Explosion();
        return;
    }
    if (engine::GameObject* obj = hit.gameObject()) {
        combat::SendAddDamage(obj, Info);
        CombatLink::Effects().Animate("CFX_Hit_A Yellow", engine::Vec3(next));
        Explosion();
        return;
    }
    previosPosition = next;
}

void Bullet::Explosion() {
    gameObject().SetActive(false);
    Audio::PlayAction(AudioCue::OnBulletRicochet);
    combat::AddForce(transform().position().xy(), radius, force);
}
