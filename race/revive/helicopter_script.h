#pragma once
// The revive: the pooled helicopter lifts the destroyed car, carries it on its hook and drops it
// ahead of Bob, repaired, with a boarding trigger beside it. The Fluffy is thrown into the air at
// the end of the trip; Bob runs to it and catches it.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine
class CarController;

class HelicopterScript : public engine::Component {
public:
    engine::Handle<engine::GameObject> CarStorage;  // the hook
    engine::Handle<CarController> car;
    float _distanceToCheck = 50;
    float flySeconds = 2.2f;    // from the pick-up to the drop
    float leaveSeconds = 1.2f;  // from the drop until it has flown off
    // Faster than Bob runs (25), so the car lands well ahead of him.
    float flySpeed = 40;

    // Longest it flies on past flySeconds while the car would land in a gap.
    float maxWaitOverGap = 3;
    static constexpr float kClimbSpeed = 40;  // units a second, over a rising road

    // The height the helicopter flies at: 15 above the ground found up or down from x + 50.
    static float FlightHeight(engine::Vec2 from, float distanceToCheck);
    // Ground all along where a car let go at `from` comes down and rolls on (no gap in it).
    static bool GroundToLandOn(engine::Vec2 from);
    void DropCar();
    void Disable();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Flight();
    bool dropped_ = false;
    float rotor_ = 0;
};

class FluffyToPickScript : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> fluffy;
    float power = 6;
    engine::Vec2 vectorToThrow{-0.1f, 1};
    bool _canBeActivated = false;
    bool _isGrounded = false;

    void OnEnable() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    void Touch(engine::GameObject* other, int layer, const std::string& tag);
};
