#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "race/vehicle/barrel.h"
#include "race/vehicle/car2d_module_base.h"

// Launches projectile objects from a muzzle, keeps a list of targets and blocks itself for a reload
// time after a shot. Its gauge is the ammunition.
class Car2DWeaponModuleBase : public Car2DModuleBase {
public:
    static constexpr int kPreferredTargetLayer = 14;  // the "Enemy" layer: its targets come first

    engine::Handle<engine::GameObject> Body;  // the muzzle
    float Distance = 40;                      // target search radius
    float StartPower = 400;                   // launch force when a shot gives none
    float PauseTime = 1;                      // reload seconds after a shot
    engine::Handle<Barrel> _barrel;
    bool canShoot = true;
    std::function<void()> ShootCallback;
    std::vector<engine::Handle<engine::GameObject>> Targets;

    Barrel& _Barrel();

    void Init(engine::GameObject* _muzzle, std::function<void()> callback,
              std::function<void()> shootCallback);
    // A volley: the items one after another, shotPesSec a second.
    virtual void Fire(std::vector<engine::GameObject*> items, float shotPesSec, engine::Vec2 muzzle,
                      engine::Vec2 dir, std::optional<float> force = std::nullopt);
    // One projectile: placed at the muzzle (the muzzle object's position for the zero vector),
    // activated, given the muzzle's velocity and pushed by force x dir.
    virtual void Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                      std::optional<float> _force = std::nullopt);
    void Increase(int _count);

    void AddTarget(engine::GameObject* target);
    void RemoveTarget(engine::GameObject* target);
    // The nearest target ahead of the muzzle (see FrontTargetOf).
    engine::GameObject* Target();
    engine::GameObject* GetFrontTarget(const engine::GameObject* t);
    // The targets ahead of the muzzle, enemies first, each group nearest first. The list is the
    // module's own and changes at the next call.
    const std::vector<engine::GameObject*>& ClosestTargets();

    void OnEnable() override;

protected:
    void onModuleEnable() override {}
    void onModuleInited() override {}

private:
    engine::GameObject* FrontTargetOf(engine::Vec2 reference);
    engine::Routine ReloadWatcher();
    engine::Routine Volley(std::vector<engine::Handle<engine::GameObject>> items, float shotPesSec,
                           engine::Vec2 muzzle, engine::Vec2 dir, std::optional<float> force);
    void StartReloadWatcher();

    engine::Handle<engine::GameObject> newTarget;
    std::vector<engine::GameObject*> other, enemy, all;
    engine::RoutineHandle reload_;
};
