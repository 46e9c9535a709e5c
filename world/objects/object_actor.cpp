/*
 * Runs a breakable object on the track. Damage messages, a touch by the car and the revive event
 * all lead to ObjectDestroy, which counts the loss, throws scraps, plays effect and sound, pushes
 * the neighbours and switches the object off. Being inactive is what marks it as destroyed, so
 * later hits in the same frame do nothing. The static hooks are tested before use and may be left
 * unset.
 */
#include "world/objects/object_actor.h"

#include <cmath>

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "world/race_link_world.h"

namespace {
constexpr int kNoWoundLayer = 9;
bool CarTurbo() { return ObjectActor::carIsTurbo && ObjectActor::carIsTurbo(); }
}  // namespace

void ObjectActor::Awake() {
    OnMessage("AddDamage", [this](const std::any& a) {
        if (damageOf) AddDamage(damageOf(a));
    });
    // A crate a blast throws at the car carries its whole mass (twice the car's) at several times
    // the car's speed; it bursts at the touch anyway, so the touch is not solved and the car is not
    // thrown back by a crate that is no longer there.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>())
        body->passesThrough = [this](const engine::Collider2D& other) { return BurstsThrough(other); };
}

// Takes the part of the velocity that points at the car, so a fast crate flying past does not
// count: a velocity of (3, 4) towards a car straight to the right gives 3. With the two centres on
// the same spot there is no direction, and the touch is solved normally.
bool ObjectActor::BurstsThrough(const engine::Collider2D& other) const {
    if (immortal || !gameObject().activeInHierarchy()) return false;
    const engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("CarMain") && !o.CompareTag("Player")) return false;
    const auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) return false;
    const engine::Rigidbody2D* otherBody = other.attachedRigidbody();
    const engine::Vec2 there = otherBody ? otherBody->position() : other.bounds().Center();
    const engine::Vec2 toOther = there - body->position();
    const float len = toOther.Length();
    if (len < 1e-4f) return false;
    const engine::Vec2 v = body->velocity();
    return (v.x * toOther.x + v.y * toOther.y) / len > kThrownSpeed;
}

// A revive clears the active objects through the full ObjectDestroy, counters and blast included.
void ObjectActor::OnEnable() {
    if (auto* revive = WorldRaceLink::Get().ReviveEvent())
        SubscribeWhileEnabled(*revive, [this] {
            if (gameObject().activeInHierarchy()) ObjectDestroy();
        });
}

// Health of exactly 0 already destroys: with 10 left, two hits of 5 are enough, and a third is
// ignored because the object is inactive.
void ObjectActor::AddDamage(float dmg) {
    if (immortal || !gameObject().activeInHierarchy()) return;
    Health -= dmg;
    if (Health <= 0) ObjectDestroy();
}

void ObjectActor::ObjectDestroy() {
    AchievementItemActions::IncreaseCounter(Progress::achievements().Crusher, 1);
    Progress::statistics().obstaclesDestroyed += 1;
    destroyedThisRace += 1;
    const engine::Vec3 p = transform().position();
    if (spawnScraps && !scraps.empty()) spawnScraps(scraps, p);
    if (spawnEffect) spawnEffect(_Particles, p);
    if (onDestroySound != AudioCue::None) Audio::PlayAction(onDestroySound);
    // During turbo the object breaks without pushing anything around it.
    if (!CarTurbo()) AddForce();
    gameObject().SetActive(false);
}

// The push fades evenly to nothing at the radius: with radius 4 and force 100, a body at distance
// 1 gets 75. A radius of zero or less returns early, which also keeps the division below valid.
void ObjectActor::AddForce() {
    if (ExplosionRadius <= 0 || ExplosionForce == 0) return;
    const engine::Vec2 centre{transform().position().x, transform().position().y};
    engine::OverlapBuffer hits;
    const int n = engine::Physics2D::OverlapCircleNonAlloc(centre, ExplosionRadius, hits);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o =
            hits[static_cast<size_t>(i)] ? &hits[static_cast<size_t>(i)]->gameObject() : nullptr;
        if (!o || o == &gameObject() || (!o->CompareTag("Object") && !o->CompareTag("CarMain"))) continue;
        auto* body = o->GetComponentInParent<engine::Rigidbody2D>();
        if (!body) continue;
        const engine::Vec2 at{o->transform().position().x, o->transform().position().y};
        engine::Vec2 d = at - centre;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // A body right at the centre has no direction to be pushed in, so it goes straight up.
        if (len < 1e-4f)
            d = {0, 1};
        else
            d = d * (1.0f / len);
        const float falloff = 1 - std::min(1.0f, len / ExplosionRadius);
        float push = ExplosionForce * falloff;
        // A blast strong enough to clear a stack of crates would throw the car back a whole screen
        // (into the gap behind, as often as not): the car only gets a shove.
        if (o->CompareTag("CarMain")) push = std::min(push, kCarBlastPush);
        // Multiplying by the mass cancels it out of the impulse, so light and heavy bodies at the
        // same distance gain the same speed.
        body->AddForce(d * (push * body->mass()), engine::ForceMode2D::Impulse);
    }
}

// The object breaks in any case once the car touches it, and a bomb is noted even during turbo.
// Only the wound depends on turbo and layer. Damage is sent negated, so a Damage of 10 arrives as
// -10.
void ObjectActor::Hit(const engine::Contact& contact, bool trigger) {
    if (immortal || !gameObject().activeInHierarchy()) return;
    if (!contact.CompareTag("CarMain") && !contact.CompareTag("Player")) return;
    ObjectDestroy();
    if (onDestroySound == AudioCue::OnBombExplosion) gotBomb = true;
    if (CarTurbo()) return;
    // This exemption holds for trigger touches only; a solid collision with the same layer still
    // wounds.
    if (trigger && contact.otherLayer == kNoWoundLayer) return;
    if (auto* other = contact.otherObject)
        other->SendMessageUpwards("Wound", std::any(-static_cast<float>(Damage)));
}

void ObjectActor::OnCollisionEnter(const engine::Contact& contact) { Hit(contact, false); }
void ObjectActor::OnTriggerEnter(const engine::Contact& contact) { Hit(contact, true); }
