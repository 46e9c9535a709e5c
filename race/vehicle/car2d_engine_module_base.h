#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/rigidbody_2d.h"
#include "race/vehicle/car2d_module_base.h"

// The engine's operations.
class IEngineModule {
public:
    virtual ~IEngineModule() = default;
    virtual void Init(const std::vector<engine::Rigidbody2D*>& wheels) = 0;
    virtual void UpdateModuleValue(float coefficient) = 0;
    virtual void Break(bool onoff) = 0;
    virtual void Move(float direction) = 0;
};

// Turns the wheels with torque up to a top wheel speed, and can lock them.
class Car2DEngineModuleBase : public Car2DModuleBase, public IEngineModule {
public:
    float Speed = 0;     // |angular speed| of the first wheel at the last Move, degrees per second
    float MaxSpeed = 0;  // wheel speed above which no more torque is applied, degrees per second
    float Torque = 0;    // the torque applied is 100 x Torque per unit of direction

    void Init(const std::vector<engine::Rigidbody2D*>& wheels) override;
    void UpdateModuleValue(float coefficient) override { MaxSpeed = coefficient; }
    void Break(bool onoff) override;
    // Forward (1) pushes each wheel clockwise until it turns faster than MaxSpeed.
    void Move(float direction) override;

    const std::vector<engine::Handle<engine::Rigidbody2D>>& wheels() const { return Wheels; }
    void SetWheels(const std::vector<engine::Rigidbody2D*>& wheels);

protected:
    void onModuleEnable() override {}
    void onModuleInited() override {}

private:
    std::vector<engine::Handle<engine::Rigidbody2D>> Wheels;
};
