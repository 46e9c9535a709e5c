/*
 * Passes a vehicle's commands on to the modules of its own object and switches six of them as one
 * group. Modules are looked up at the moment of each call and added when missing, so commands can
 * come before any module exists. The engine, health and power modules ignore Accelerate,
 * ChangeHealth, Turbo and Jump until they are both initialised and enabled, so the Init calls and
 * Enabled(true) have to come first.
 */
#include "race/vehicle/car2d_controller.h"

#include "engine/object/game_object.h"

template <class T>
T* Car2DController::Find(engine::Handle<T>& cache) {
    // The handle is asked every time instead of keeping a raw pointer: once a module is destroyed
    // it comes back empty, and the search below runs again.
    if (T* t = cache.Get()) return t;
    T* t = &gameObject().GetOrAddComponent<T>();
    cache = t;
    return t;
}

Car2DEngineModuleBase* Car2DController::EngineModule() { return Find(_enginemodule); }
Car2DHealthModuleBase* Car2DController::HealthModule() { return Find(_healthmodule); }
Car2DSuspensionModuleBase* Car2DController::SuspensionModule() { return Find(_suspensionmodule); }
Car2DPowerModuleBase* Car2DController::TurboModule() { return Find(_turbomodule); }
Car2DPowerModuleBase* Car2DController::JumpModule() { return Find(_jumpmodule); }
Car2DWeaponModuleBase* Car2DController::WeaponModule() { return Find(_bombmodule); }
Car2DAnimatorSkiner* Car2DController::SkinerModule() { return Find(_skinerModule); }

// The search by type can't tell turbo from jump, as both are the same class. Call this before
// InitTurbo and InitJump, which set up whichever modules are cached at that time.
void Car2DController::SetPowerModules(Car2DPowerModuleBase* turbo, Car2DPowerModuleBase* jump) {
    _turbomodule = turbo;
    _jumpmodule = jump;
}

void Car2DController::Enabled(bool v) {
    // A lookup may add a component, so all six are done before the first switch; a hook that runs
    // on enabling then finds the whole set in place.
    Car2DSuspensionModuleBase* suspension = SuspensionModule();
    Car2DPowerModuleBase* jump = JumpModule();
    Car2DPowerModuleBase* turbo = TurboModule();
    Car2DEngineModuleBase* engine = EngineModule();
    Car2DHealthModuleBase* health = HealthModule();
    Car2DWeaponModuleBase* weapon = WeaponModule();
    _enabled = v;
    weapon->moduleEnabled(v);
    health->moduleEnabled(v);
    engine->moduleEnabled(v);
    // When turbo and jump are one module it gets the value twice. The second call changes nothing,
    // because the enable hook runs only when the flag goes from false to true.
    turbo->moduleEnabled(v);
    jump->moduleEnabled(v);
    suspension->moduleEnabled(v);
}

void Car2DController::InitHealth(std::function<void(float)> onHullDamaged, std::function<void()> barChanged) {
    HealthModule()->Init(std::move(onHullDamaged), std::move(barChanged));
}

void Car2DController::IncreaseHealth(int percent) { HealthModule()->IncreaseHealth(percent); }
void Car2DController::ChangeHealth(float value) { HealthModule()->ChangeHealth(value); }
void Car2DController::InitSkiner() { SkinerModule()->Init(); }

void Car2DController::ChangeSkin(int progres, const std::string& name, const std::string& effectname) {
    SkinerModule()->ChangeProgres(progres, name, effectname);
}

void Car2DController::InitEngine(const std::vector<engine::Rigidbody2D*>& wheels) {
    Car2DEngineModuleBase* e = EngineModule();
    // Wheels go in before the flag, so the set-up hook and any later Move already see them.
    e->SetWheels(wheels);
    e->moduleInited(true);
}

void Car2DController::Accelerate(float direction) { EngineModule()->Move(direction); }
void Car2DController::Break(bool enable) { EngineModule()->Break(enable); }

void Car2DController::InitSuspension(engine::Rigidbody2D* body,
                                     const std::vector<engine::Rigidbody2D*>& wheels) {
    SuspensionModule()->Init(body, wheels);
}

void Car2DController::Rotate(float direction) { SuspensionModule()->Rotate(direction); }

void Car2DController::Shake(bool enable) {
    if (enable) {
        shake_ = StartRoutine(SuspensionModule()->Shake());
    } else {
        StopRoutine(shake_);
        shake_ = {};
    }
}

void Car2DController::InitTurbo(const std::vector<engine::Rigidbody2D*>& bodyes,
                                std::function<void()> callback) {
    TurboModule()->Init(bodyes, std::move(callback));
}

void Car2DController::Turbo(bool Use) { TurboModule()->UsePower(Use); }

// On a shared power module this replaces the bodies and the gauge callback that InitTurbo set: the
// later of the two calls wins.
void Car2DController::InitJump(const std::vector<engine::Rigidbody2D*>& bodyes,
                               std::function<void()> callback) {
    JumpModule()->Init(bodyes, std::move(callback));
}

void Car2DController::Jump(bool Use) { JumpModule()->UsePower(Use); }

void Car2DController::InitWeapon(engine::GameObject* muzzle, std::function<void()> barrelcallback,
                                 std::function<void()> shootcallback) {
    WeaponModule()->Init(muzzle, std::move(barrelcallback), std::move(shootcallback));
}

// Goes through the virtual four-argument Fire, so a vehicle that overrides that one handles these
// shots too. It passes a zero point, a zero direction and no force.
void Car2DController::Fire(engine::GameObject* item) {
    Fire(item, engine::Vec3{}, engine::Vec2{}, std::nullopt);
}

void Car2DController::Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                           std::optional<float> force) {
    WeaponModule()->Fire(item, muzzle, dir, force);
}
