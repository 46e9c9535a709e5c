#include "race/revive/helicopter_script.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "engine/object/game_object.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/frame_clock.h"
#include "race/car/car_controller.h"
#include "race/player/player_controller.h"
#include "race/pools/pool.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

float HelicopterScript::FlightHeight(Vec2 from, float distanceToCheck) {
    const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    const Vec2 probe{from.x + distanceToCheck, from.y};
    engine::RaycastHit2D up = engine::Physics2D::Raycast(probe, Vec2{0, 1}, 100, ground);
    if (up) return up.point.y + 15;
    engine::RaycastHit2D down =
        engine::Physics2D::Raycast(Vec2{probe.x, probe.y + 20}, Vec2{0, -1}, 100, ground);
    if (down) return down.point.y + 15;
    return 15;
}

bool HelicopterScript::GroundToLandOn(Vec2 from) {
    const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    // The car leaves the hook at the helicopter's speed: it comes down and rolls on some 30 to 60
    // ahead, and a wheel in a gap tips it in nose first.
    for (float dx = -8; dx <= 64; dx += 4)
        if (!engine::Physics2D::Raycast(Vec2{from.x + dx, from.y}, Vec2{0, -1}, 60, ground)) return false;
    return true;
}

void HelicopterScript::OnEnable() {
    dropped_ = false;
    const Vec3 p = transform().position();
    transform().SetPosition({p.x, FlightHeight({p.x, p.y}, _distanceToCheck), 0});
    if (!car.Get()) car = CarController::Current();
    if (CarController* c = car.Get()) {
        GameObject* hook = CarStorage.Get() ? CarStorage.Get() : &gameObject();
        GameObject& carObject = c->gameObject();
        c->onHelicopter = true;
        carObject.SetParent(hook, false);
        carObject.transform().SetLocalPosition({0, 0, 0});
        carObject.transform().SetLocalRotation(0);
        // Hanging: the car is shown but takes no part in the physics until the drop.
        carObject.SetActive(true);
        if (auto* rb = c->RigidBody()) rb->SetKinematic(true);
        for (auto* rb : c->WheelsRigitbodies()) rb->SetKinematic(true);
        c->EnableSuspension(false);
    }
    Audio::PlayAction(Audio::Action::OnStartRevive);
    StartRoutine(Flight());
}

engine::Routine HelicopterScript::Flight() {
    float t = 0;
    while (t < flySeconds) {
        co_await engine::WaitFrame();
        t += engine::Time::DeltaTime();
    }
    // Over a gap it flies on a little, so the car doesn't come down in it.
    float over = 0;
    while (over < maxWaitOverGap) {
        CarController* c = car.Get();
        if (!c || GroundToLandOn(c->gameObject().transform().position().xy())) break;
        co_await engine::WaitFrame();
        over += engine::Time::DeltaTime();
    }
    DropCar();
    t = 0;
    while (t < leaveSeconds) {
        co_await engine::WaitFrame();
        t += engine::Time::DeltaTime();
    }
    Disable();
}

void HelicopterScript::Update() {
    const float dt = engine::Time::DeltaTime();
    // Flies forward with the car, climbs away after the drop; the rotor spins.
    transform().Translate({flySpeed * dt, dropped_ ? 18 * dt : 0, 0});
    if (!dropped_) {
        // With the car on the hook it climbs over the hills ahead: flown level from the height it
        // took at the pick-up, the car was dragged into a rising road and let go inside it.
        const Vec3 p = transform().position();
        float clear = p.y;
        for (float ahead : {0.0f, 25.0f, 50.0f}) clear = std::max(clear, FlightHeight(p.xy(), ahead));
        if (clear > p.y) transform().SetPosition({p.x, p.y + std::min(clear - p.y, kClimbSpeed * dt), p.z});
    }
    rotor_ += dt * 1440;
    if (GameObject* r = gameObject().Find("Rotor"))
        r->transform().SetLocalScale({std::cos(rotor_ * 0.0174533f), 1, 1});
}

void HelicopterScript::DropCar() {
    if (dropped_) return;
    dropped_ = true;
    CarController* c = car.Get();
    if (!c) return;
    GameObject& carObject = c->gameObject();
    c->onHelicopter = false;
    carObject.SetParent(nullptr, true);
    carObject.transform().SetRotation(0);
    if (auto* rb = c->RigidBody()) {
        rb->SetKinematic(false);
        rb->SetVelocity({flySpeed, 0});
    }
    for (auto* rb : c->WheelsRigitbodies()) {
        rb->SetKinematic(false);
        rb->SetVelocity({flySpeed, 0});
    }
    c->Revive();
    // The boarding zone goes with the car as it rolls and settles: left where the car hung, it
    // would stand above the ground Bob runs on, and behind the car once it has rolled on.
    c->boardingZone = Pool::Animate(Pool::Name(Pool::Objects::inCarTrigger), &carObject);
    c->EnableSuspension(true);
}

void HelicopterScript::Disable() { gameObject().SetActive(false); }

void HelicopterScript::OnDisable() {
    // Switched off before the drop (the race is closing): the car is no longer on its way.
    if (!dropped_)
        if (CarController* c = car.Get()) c->onHelicopter = false;
}

void FluffyToPickScript::OnEnable() {
    _canBeActivated = true;
    _isGrounded = false;
    if (!fluffy.Get()) fluffy = gameObject().GetComponent<engine::Rigidbody2D>();
    if (auto* b = fluffy.Get()) b->AddForce(vectorToThrow * power, engine::ForceMode2D::Impulse);
}

void FluffyToPickScript::Touch(GameObject* other, int layer, const std::string& tag) {
    PlayerController* bob = other ? other->GetComponentInParent<PlayerController>() : nullptr;
    if (_canBeActivated && tag == "Player" && bob) {
        bob->OnFluffyPickup(this);
        _canBeActivated = false;
    }
    if (!_isGrounded) {
        static const uint32_t mask = engine::LayerMask::GetMask({"Ground", "Scraps", "Object"});
        if (layer >= 0 && (mask & (1u << layer))) {
            if (PlayerController* p = PlayerController::Current()) p->OnFluffyLanded();
            _isGrounded = true;
        }
    }
}

void FluffyToPickScript::OnCollisionEnter(const engine::Contact& c) {
    Touch(c.otherObject, c.otherLayer, c.otherTag);
}
void FluffyToPickScript::OnTriggerEnter(const engine::Contact& c) {
    Touch(c.otherObject, c.otherLayer, c.otherTag);
}
