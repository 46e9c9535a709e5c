/*
 * Turns the state of the player's car into smoke, tint, pitch and recoil. Each component looks up
 * its CarController among its parents and keeps it in a handle. Landings travel up from the
 * touching parts to the car, shots come down through the car's OnShoot event, and the rest is read
 * from the car or its body in every Update. A missing car or body is tolerated by skipping the
 * work that needs it.
 */
#include "race/car/car_attachments.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "race/car/car_controller.h"
#include "race/player/player_controller.h"

using engine::GameObject;

// ---- CollisionEvent ----

CarController* CollisionEvent::Car() {
    if (!carController.Get()) carController = gameObject().GetComponentInParent<CarController>();
    return carController.Get();
}

engine::Rigidbody2D* CollisionEvent::Body() {
    if (!body.Get()) body = gameObject().GetComponentInParent<engine::Rigidbody2D>();
    return body.Get();
}

std::string CollisionEvent::SmokeFor(const std::string& level, const CollisionEvent& e) {
    if (level == "Level4") return "";
    return level == "Level3" ? e.ParticlesNameSnow : e.ParticlesName;
}

void CollisionEvent::SetupParticles() {
    const std::string name = SmokeFor(Progress::game().activeLevel, *this);
    if (name.empty()) {
        particle.Reset();
        _needParticles = false;
        return;
    }
    _needParticles = true;
    engine::Rigidbody2D* b = Body();
    // The smoke hangs beside the body, under the body's parent, and falls back to this part when
    // there is no body or it has no parent.
    GameObject* host = b ? b->gameObject().parent() : nullptr;
    if (!host) host = &gameObject();
    // Without a template the part simply has no smoke object, and EmitParticle stops at the empty
    // handle.
    if (!world().HasTemplate(name)) return;
    GameObject* smoke = world().Instantiate(name, host);
    if (!smoke) return;
    if (b) smoke->transform().SetPosition(b->transform().position());
    particle = smoke;
    if (auto* ps = smoke->GetComponent<engine::ParticleSystem>()) {
        ps->SetSortingLayerName("Car");
        ps->sortingOrder = 40;
    }
}

void CollisionEvent::ChangeParticles() {
    // The old location's smoke is never used again: it goes, or every change of location would
    // leave one more dead object under the car.
    if (GameObject* p = particle.Get()) {
        p->SetActive(false);
        world().Destroy(p);
    }
    SetupParticles();
}

void CollisionEvent::Start() {
    started_ = true;
    SetupParticles();
}

void CollisionEvent::OnEnable() {
    // The smoke may live outside this part's own branch of the object tree, so it has to be
    // switched along with the part by hand.
    if (GameObject* p = particle.Get()) p->SetActive(true);
}

void CollisionEvent::OnDisable() {
    if (GameObject* p = particle.Get()) p->SetActive(false);
}

void CollisionEvent::OnCollisionEnter(const engine::Contact& c) {
    // The car hears of the touch even in a location without smoke, because this handler, unlike
    // the stay handler, doesn't check _needParticles.
    if (CarController* car = Car()) car->OnCollisionStay2DChild();
    pos = c.point;
    col = 3;
}

void CollisionEvent::OnCollisionStay(const engine::Contact& c) {
    if (!_needParticles) return;
    pos = c.point;
    col = 3;
    if (c.otherLayer == engine::LayerMask::NameToLayer("Ground"))
        if (GameObject* p = particle.Get()) p->transform().SetPosition({c.point.x, c.point.y, 0});
}

void CollisionEvent::Update() {
    // A touch sets col to 3 and smoke needs col >= 0 after this decrement, so emission outlasts
    // the last contact by three updates (2, 1, 0). This bridges frames in which no contact is
    // reported.
    col -= 1;
    if (EnableParticels && _needParticles) EmitParticle(pos.x, pos.y);
}

void CollisionEvent::EmitParticle(float, float) {
    engine::Rigidbody2D* b = Body();
    const float v = b ? std::sqrt(b->velocity().x * b->velocity().x + b->velocity().y * b->velocity().y) : 0;
    // At rest this gives exactly 1, which fails the "speed > 1" test below, so a standing car
    // blows no smoke. At a velocity of 20 it gives 3.7.
    speed = v / 10 * 1.35f + 1;
    GameObject* p = particle.Get();
    if (!p) return;
    if (auto* ps = p->GetComponent<engine::ParticleSystem>()) {
        ps->simulationSpeed = speed;
        ps->emissionEnabled = speed > 1 && col >= 0;
    }
}

// ---- JumpEffect ----

engine::Color JumpEffect::Step(engine::Color c, bool inAir, float dt) {
    const float target[4] = {inAir ? 0.f : 96.f, inAir ? 44.f : 255.f, 255.f, 255.f};
    const float t = std::clamp(dt * 4, 0.0f, 1.0f);
    float ch[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        // Rounding first restores the whole 8-bit value; a tiny float error such as 87.9999 would
        // otherwise lose a full step in the floor below. Example: red at 96 in the air with dt
        // 0.02 has t = 0.08, so 88.32 becomes 88.
        const float cur = std::nearbyint(std::clamp(ch[i], 0.0f, 1.0f) * 255.0f);
        ch[i] = std::floor(cur + t * (target[i] - cur)) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

void JumpEffect::Update() {
    if (!_carController.Get()) _carController = gameObject().GetComponentInParent<CarController>();
    CarController* car = _carController.Get();
    if (!car) return;
    for (auto& h : Sprites)
        if (auto* r = h.Get()) r->SetColor(Step(r->GetColor(), car->isFalling, engine::Time::DeltaTime()));
}

// ---- Raptor ----

void Raptor::OnEnable() {
    // The car is resolved first, because Bob is taken from it when no handle was set.
    if (!car.Get()) car = gameObject().GetComponentInParent<CarController>();
    if (!bob.Get())
        if (CarController* c = car.Get()) bob = c->Player();
    if (CarController* c = car.Get()) {
        if (auto* rb = c->RigidBody()) rb->SetFreezeRotation(true);
        c->PublishForJump(this);
    }
    if (PlayerController* b = bob.Get())
        if (auto* rb = b->OwnBody()) rb->SetFreezeRotation(true);
    landed = true;
}

void Raptor::OnDisable() {
    if (CarController* c = car.Get())
        if (c->raptor.Get() == this) c->raptor.Reset();
}

void Raptor::Update() {
    CarController* c = car.Get();
    if (!c || !c->RigidBody()) return;
    velocityY = c->RigidBody()->velocity().y;
    speed = std::fabs(c->RigidBody()->velocity().x);
    // The raptor's legs: the body bobs with its speed and pitches with the vertical velocity.
    const float pitch = std::clamp(velocityY * 0.6f, -15.0f, 15.0f);
    // A vertical velocity of 10 gives a pitch of 6, and from 25 on it stays at 15. On the ground
    // the pitch is dropped at once, without easing.
    transform().SetLocalRotation(landed ? 0 : pitch);
}

// ---- TurelScript ----

void TurelScript::Start() {
    _controller = gameObject().GetComponentInParent<CarController>();
    rest_ = transform().localPosition();
    if (CarController* c = _controller.Get()) {
        // The listener holds a handle instead of this, so a shot after the turret is gone finds
        // null and does nothing.
        c->OnShoot.Add([h = engine::Handle<TurelScript>(this)] {
            if (TurelScript* t = h.Get()) t->Shoot();
        });
        if (ShootPoint.Get()) c->ShootPoint = ShootPoint;
    }
}

void TurelScript::Shoot() {
    kick = 1;
    // Needed because Update puts itself to sleep at rest; without it the kick would stay at 1 and
    // the turret wouldn't move.
    WakeUpdate();
}

void TurelScript::Reload() { Audio::PlayAction(Audio::Action::OnReloadRocket); }

void TurelScript::Update() {
    // At rest it has nothing to do until the next shot.
    if (kick <= 0) {
        SleepUpdate();
        return;
    }
    const float before = kick;
    // The kick fades from 1 to 0 in a quarter of a second. The floor at 0 makes the last step land
    // exactly on the rest position before the next update goes to sleep.
    kick = std::max(0.0f, kick - engine::Time::DeltaTime() * 4);
    transform().SetLocalPosition(rest_ + engine::Vec3{-0.6f * kick, 0, 0});
    // Comparing before and after catches the crossing of 0.3 once per kick, about 0.175 seconds
    // after the shot. A new shot before that restarts the kick and so delays the reload sound.
    if (before > 0.3f && kick <= 0.3f) Reload();
}
