/*
 * Steers a rocket toward its target, flies it faster as its time runs out and tests the line
 * covered by each step. Go resets all flight state, so a reused rocket starts afresh with its
 * slowest turn and its one retarget unspent. Move keeps the last direction in vectorToTarget,
 * which still steers the rocket when there is no live target.
 */
#include "combat/projectiles/rocket_script.h"

#include <cmath>

#include "combat/combat_link.h"
#include "core/audio/audio.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/frame_clock.h"

void RocketScript::Go(engine::GameObject* dir) {
    target = dir;
    localTime = flyTime;
    Info = {damage, DamageInfo::Type::rocket};
    vectorToTarget = farPos;
    turnRate = startingAngularSpeed;
    _changedTarget = false;
}

void RocketScript::Move() {
    float dt = engine::Time::DeltaTime();
    engine::Vec2 pos = transform().position().xy();
    engine::GameObject* t = target.Get();
    if (!_changedTarget && t && !t->activeInHierarchy()) {
        engine::GameObject* next = weaponModule ? weaponModule(pos) : CombatLink::Car().FrontTarget(pos);
        if (next && !next->activeInHierarchy()) next = nullptr;  // only live targets
        target = next;
        t = next;
        // Set even when no target was found, so the search runs once per flight; the rocket then
        // steers toward farPos, straight right by default.
        _changedTarget = true;
        if (!t) vectorToTarget = farPos;
    }
    localTime -= dt;
    if (localTime <= 0) {
        Explosion();
        return;
    }
    if (t && t->activeInHierarchy()) vectorToTarget = t->transform().position().xy() - pos;
    // The rate can rise but not fall during a flight: with a start of 4 it becomes 8 under 30
    // units and 12 under 10, and stays 12 if the rocket overshoots.
    if (t) {
        float d = vectorToTarget.Length();
        if (d < 10)
            turnRate = std::max(turnRate, startingAngularSpeed * 3);
        else if (d < 30)
            turnRate = std::max(turnRate, startingAngularSpeed * 2);
    }
    float aim = std::atan2(vectorToTarget.y, vectorToTarget.x) * engine::kRad2Deg;
    transform().SetRotation(combat::SlerpAngle(transform().rotation(), aim, dt * turnRate));
    engine::Vec2 fwd = transform().right();
    // With 3 seconds of flight and 1.5 left the speed is doubled. The return above on a spent
    // timer keeps this division from meeting zero.
    engine::Vec2 next = pos + fwd * ((speed + bodySpeed) * (flyTime / localTime) * dt);
    transform().SetPosition(next);
    if (!_layerCast)
        _layerCast = combat::Mask({"Ground", "OnlyWheezbangs", "Object", "Enemy", "Constructions"});
    if (auto hit = engine::Physics2D::Linecast(previosPosition, next, _layerCast)) {
        engine::GameObject* obj = hit.gameObject();
        if (obj && obj->activeInHierarchy()) combat::SendAddDamage(obj, Info);
        CombatLink::Effects().Animate("CFXM_Explosion+Text", engine::Vec3(next));
        Explosion();
        return;
    }
    previosPosition = next;
}

void RocketScript::Explosion() {
    gameObject().SetActive(false);
    Audio::PlayAction(AudioCue::OnRocketExplosion);
    combat::AddForce(transform().position().xy(), radius, force, {"Object"});
}
