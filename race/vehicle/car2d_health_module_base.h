#pragma once
#include <functional>

#include "engine/core/handle.h"
#include "race/vehicle/barrel.h"
#include "race/vehicle/car2d_module_base.h"

// The health's operations.
class IHealthModule {
public:
    virtual ~IHealthModule() = default;
    virtual void Init(std::function<void(float)> _action, std::function<void()> callback) = 0;
    virtual void UpdateModuleValue(float hpsetings) = 0;
    virtual void IncreaseHealth(int addhealth) = 0;
    virtual void ChangeHealth(float dmg) = 0;
};

// Hit points in a gauge. A switched-off health module takes no damage and no healing: that is how
// the car and Bob are invulnerable.
class Car2DHealthModuleBase : public Car2DModuleBase, public IHealthModule {
public:
    engine::Handle<Barrel> _barrel;           // preset by the scene data, or made on first use
    std::function<void(float)> DetailDamage;  // health in percent after every ChangeHealth
    float BaseValue = 100;

    Barrel& _Barrel();

    void Init(std::function<void(float)> _action, std::function<void()> callback) override;
    // Sets maximum and value; works in every state.
    void UpdateModuleValue(float hpsetings) override;
    // A percentage of the maximum; negative values damage.
    void IncreaseHealth(int addhealth) override;
    void ChangeHealth(float dmg) override;
    // Health below 0.05 counts as none.
    virtual void OnHealthChange();

protected:
    void onModuleEnable() override {}
    void onModuleInited() override {}
};
