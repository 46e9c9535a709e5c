#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "race/vehicle/car2d_animator_skiner.h"
#include "race/vehicle/car2d_engine_module_base.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "race/vehicle/car2d_power_module_base.h"
#include "race/vehicle/car2d_suspension_module_base.h"
#include "race/vehicle/car2d_weapon_module_base.h"
#include "race/vehicle/car_controlls.h"

// A vehicle made of modules on its own object: finds (or adds) one module of each kind, switches them
// together and forwards the driving commands. Turbo and jump share one power module unless the
// object's set-up gives them two.
class Car2DController : public engine::Component, public ICarControlls {
public:
    bool _enabled = false;

    // Never none: the cached module, else the first on the object, else a new one.
    virtual Car2DEngineModuleBase* EngineModule();
    virtual Car2DHealthModuleBase* HealthModule();
    virtual Car2DSuspensionModuleBase* SuspensionModule();
    virtual Car2DPowerModuleBase* TurboModule();
    virtual Car2DPowerModuleBase* JumpModule();
    virtual Car2DWeaponModuleBase* WeaponModule();
    virtual Car2DAnimatorSkiner* SkinerModule();
    // Presets two distinct power modules (what a car's set-up does when turbo and jump differ).
    void SetPowerModules(Car2DPowerModuleBase* turbo, Car2DPowerModuleBase* jump);

    virtual bool Enabled() const { return _enabled; }
    // Switches every module: weapon, health, engine, turbo, jump, suspension.
    virtual void Enabled(bool v);

    virtual void InitHealth(std::function<void(float)> onHullDamaged, std::function<void()> barChanged);
    virtual void ChangeHealth(float value);
    virtual void InitSkiner();
    virtual void InitEngine(const std::vector<engine::Rigidbody2D*>& wheels);
    void Accelerate(float direction) override;
    virtual void Break(bool enable);
    virtual void InitSuspension(engine::Rigidbody2D* body, const std::vector<engine::Rigidbody2D*>& wheels);
    void Rotate(float direction) override;
    virtual void InitTurbo(const std::vector<engine::Rigidbody2D*>& bodyes, std::function<void()> callback);
    void Turbo(bool Use) override;
    virtual void InitJump(const std::vector<engine::Rigidbody2D*>& bodyes, std::function<void()> callback);
    void Jump(bool Use) override;
    virtual void InitWeapon(engine::GameObject* muzzle, std::function<void()> barrelcallback,
                            std::function<void()> shootcallback);
    void Fire(engine::GameObject* item) override;
    virtual void Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                      std::optional<float> force = std::nullopt);

    void IncreaseHealth(int percent);
    void ChangeSkin(int progres, const std::string& name, const std::string& effectname);
    // Starts (true) or stops (false) the suspension's shake on this controller.
    void Shake(bool enable);

private:
    template <class T>
    T* Find(engine::Handle<T>& cache);

    engine::Handle<Car2DEngineModuleBase> _enginemodule;
    engine::Handle<Car2DHealthModuleBase> _healthmodule;
    engine::Handle<Car2DSuspensionModuleBase> _suspensionmodule;
    engine::Handle<Car2DPowerModuleBase> _turbomodule;
    engine::Handle<Car2DPowerModuleBase> _jumpmodule;
    engine::Handle<Car2DWeaponModuleBase> _bombmodule;
    engine::Handle<Car2DAnimatorSkiner> _skinerModule;
    engine::RoutineHandle shake_;

protected:
    Car2DController() = default;  // only concrete vehicles are made
};
