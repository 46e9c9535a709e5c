#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/game_object.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "race/vehicle/car2d_module_base.h"

// The suspension's operations.
class ISuspensionModule {
public:
    virtual ~ISuspensionModule() = default;
    virtual void Init(engine::Rigidbody2D* body, const std::vector<engine::Rigidbody2D*>& wheels) = 0;
    virtual void UpdateSettings() = 0;
    virtual void SetFrictionCoeficient(float _friction, float _bouncines) = 0;
    virtual void Rotate(float dir) = 0;
};

// A sprung hub for every wheel: the wheel turns on a hinge at its hub, the hub slides on a vertical
// rail under the body within [-Distance, 0], held by a spring. Spins the body on command.
class Car2DSuspensionModuleBase : public Car2DModuleBase, public ISuspensionModule {
public:
    static constexpr const char* kWheelMaterialName = "InstanceWheelMaterilal";

    float BodyMass = 0;
    float WheelMass = 0;      // shared by the wheels
    float SpringMass = 0;     // shared by the hubs
    float Distance = 0;       // suspension travel
    float Frequency = 0;      // spring frequency from the configuration
    float MaxFriquency = 20;  // frequency applied to the springs (takes Frequency at Init)
    int Dir = 0;
    float Damping = 0;
    float WheelsFriction = 0.5f;
    float RotationAcceleration = 300;  // degrees per second while a rotation is commanded
    std::vector<engine::Handle<engine::SpringJoint2D>> Springs;
    std::vector<engine::Handle<engine::GameObject>> Hubs;
    std::vector<engine::Handle<engine::Rigidbody2D>> Wheels;

    float RotationSpeed() const;
    void RotationSpeed(float degreesPerSecond);
    engine::Rigidbody2D* body() const { return Body.Get(); }
    float direction() const { return direction_; }

    void Init(engine::Rigidbody2D* body, const std::vector<engine::Rigidbody2D*>& wheels) override;
    void UpdateSettings() override;
    void SetFrictionCoeficient(float _friction, float _bouncines) override;
    void Rotate(float dir) override { direction_ = dir; }
    // Bobs the spring anchors up and down, once per physics step; the controller starts and stops it.
    engine::Routine Shake();

    void FixedUpdate() override;

protected:
    void onModuleEnable() override {}
    void onModuleInited() override {}

private:
    void BuildHubs();
    bool ApplySprings();

    engine::Handle<engine::Rigidbody2D> Body;
    float direction_ = 0;
    float dist = 0;
    bool up = true;
    bool shaking = false;
};
