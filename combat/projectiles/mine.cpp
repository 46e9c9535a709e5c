/*
 * Counts down a fuse and explodes on timeout or on touch; only a touch wounds, while both ways
 * push nearby bodies.
 */
#include "combat/projectiles/mine.h"

#include "combat/combat_link.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/frame_clock.h"

void Mine::Go(engine::GameObject* dir) {
    target = dir;
    localTime = flyTime;
}

void Mine::Move() {
    // The fuse runs on game time (a paused race keeps its mines).
    localTime -= engine::Time::DeltaTime();
    if (localTime <= 0) Explosion();
}

void Mine::OnCollisionEnter(const engine::Contact& c) {
    // One touch can report several contacts; after the first has exploded the mine, the rest are
    // ignored.
    if (!gameObject().activeInHierarchy()) return;
    engine::GameObject* other = c.otherRigidbody ? &c.otherRigidbody->gameObject() : c.otherObject;
    if (!other || !(other->CompareTag("CarMain") || other->CompareTag("Player"))) return;
    combat::WoundPlayerSide(other, damage);
    Explosion();
}

void Mine::Explosion() {
    gameObject().SetActive(false);
    // The filter leaves out "Player", so bodies with that tag are not pushed.
    combat::AddForce(transform().position().xy(), radius, force, {"Object", "CarMain"});
}
