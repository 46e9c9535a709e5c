#pragma once
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody_2d.h"
#include "race/vehicle/barrel.h"
#include "race/vehicle/car2d_module_base.h"

// The power's operations.
class IPowerModule {
public:
    virtual ~IPowerModule() = default;
    virtual void Init(const std::vector<engine::Rigidbody2D*>& bodyes, std::function<void()> callback) = 0;
    virtual void UpdateModuleValue(float coefficient) = 0;
    virtual void ChangeDifficult(int dif) = 0;
    virtual void UsePower(bool _isUse) = 0;
};

// Pushes the vehicle's bodies along a direction tied to the first body (turbo, jump), draining its
// gauge while in use. Running out does not stop the push: only UsePower(false) does.
class Car2DPowerModuleBase : public Car2DModuleBase, public IPowerModule {
public:
    engine::ForceMode2D _forceMode = engine::ForceMode2D::Force;
    float Power = 0;  // force per unit of mass
    float Angle = 0;  // steps of 30 degrees, clockwise from the body's up direction
    engine::Handle<Barrel> _barrel;
    int Dir = 1;          // -1 reverses the direction
    bool isUsed = false;  // set by UsePower
    bool DoubleTurbo = false;

    Barrel& _Barrel();
    // The push direction (z 0): the first body's up turned clockwise by Angle x 30 degrees, times Dir.
    engine::Vec3 PowerDirection() const;

    void Init(const std::vector<engine::Rigidbody2D*>& bodyes, std::function<void()> callback) override;
    void UpdateModuleValue(float coefficient) override;
    void ChangeDifficult(int dif) override;
    void UsePower(bool _isUse) override;
    virtual void UsePowerImmediately();
    virtual void Increase(float cost);
    // The module operates itself at a difficulty.
    void InitAI(const std::vector<engine::Rigidbody2D*>& bodyes, std::function<void()> callback, int diff);

    void Update() override;

    int difficult() const { return Difficult; }
    float minSpeedToUseAI() const { return MinSpeedToUseAI; }
    bool isConfigured() const { return IsConfigured; }

protected:
    void onModuleEnable() override;
    void onModuleInited() override {}

private:
    engine::Routine SelfOperating();
    void StartSelfOperating();

    float Speed = 0;
    std::vector<engine::Handle<engine::Rigidbody2D>> Body;
    int Difficult = 1;
    float MinSpeedToUseAI = 6;
    bool IsConfigured = false;
    bool isAI = false;
    engine::RoutineHandle aiRoutine_;
};
