/*
 * Fires projectile objects from a muzzle, spends ammunition from a Barrel component and picks
 * targets along the x axis. Init and OnEnable start one reload watcher, a routine that sets
 * canShoot back to true after PauseTime. The volley form of Fire starts a routine that sends its
 * items one by one through the single-shot form, where readiness and ammunition are checked.
 * Target lists hold handles, so a target destroyed elsewhere is skipped when read.
 */
#include "race/vehicle/car2d_weapon_module_base.h"

#include <algorithm>

#include "engine/physics/rigidbody_2d.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Adds the Barrel the first time one is needed, and again if the handle no longer leads to one, so
// callers need no null check and Increase works even before Init.
Barrel& Car2DWeaponModuleBase::_Barrel() {
    if (Barrel* b = _barrel.Get()) return *b;
    Barrel& b = gameObject().AddComponent<Barrel>();
    _barrel = &b;
    return b;
}

void Car2DWeaponModuleBase::Init(GameObject* _muzzle, std::function<void()> callback,
                                 std::function<void()> shootCallback) {
    _Barrel().callback = std::move(callback);
    ShootCallback = std::move(shootCallback);
    Body = _muzzle;
    // Fire refuses every shot until this flag is set, so the muzzle and both callbacks are in
    // place before the first one.
    moduleInited(true);
    StartReloadWatcher();
}

void Car2DWeaponModuleBase::OnEnable() { StartReloadWatcher(); }

void Car2DWeaponModuleBase::StartReloadWatcher() {
    // A second watcher would wait in step with the first; one is kept.
    StopRoutine(reload_);
    reload_ = StartRoutine(ReloadWatcher());
}

// Looks once a frame for a blocked weapon. With PauseTime 1, canShoot turns true one second after
// the watcher notices the block, even if the module is disabled during that second.
engine::Routine Car2DWeaponModuleBase::ReloadWatcher() {
    while (true) {
        if (!canShoot && moduleEnabled()) {
            co_await engine::WaitSeconds(PauseTime);
            canShoot = true;
        } else {
            // Gives up the frame while there is nothing to reload; without this wait the loop
            // would never hand control back.
            co_await engine::WaitFrame();
        }
    }
}

void Car2DWeaponModuleBase::Fire(GameObject* item, Vec3 muzzle, Vec2 dir, std::optional<float> _force) {
    if (!item || !moduleInited() || !moduleEnabled() || !canShoot) return;
    Barrel& b = _Barrel();
    if (!(b.Value() > 0)) return;
    float force = _force ? *_force : StartPower;
    GameObject* muzzleObject = Body.Get();
    // The zero vector stands for "use the muzzle object", so a shot from the exact world origin
    // can't be asked for while that object exists.
    if (muzzle == Vec3{} && muzzleObject) muzzle = muzzleObject->transform().position();
    // Placed before activation, so the projectile doesn't become active at its previous position.
    item->transform().SetPosition(muzzle);
    item->SetActive(true);
    if (auto* rb = item->GetComponent<engine::Rigidbody2D>()) {
        if (muzzleObject)
            if (auto* own = muzzleObject->GetComponent<engine::Rigidbody2D>())
                rb->SetVelocity(own->velocity());
        // The push comes after SetVelocity, which would otherwise overwrite a change of velocity.
        // dir is not normalised: with force 400, a dir of (0.5, 0) pushes with (200, 0).
        rb->AddForce(dir * force);
    }
    // Runs before the round is spent, so the callback still sees the ammunition count from before
    // this shot.
    if (ShootCallback) ShootCallback();
    b.Use(1.0f);
}

void Car2DWeaponModuleBase::Fire(std::vector<GameObject*> items, float shotPesSec, Vec2 muzzle, Vec2 dir,
                                 std::optional<float> force) {
    // The volley lasts over many frames and an item may be destroyed meanwhile, so handles are
    // kept instead of raw pointers.
    std::vector<engine::Handle<GameObject>> handles(items.begin(), items.end());
    StartRoutine(Volley(std::move(handles), shotPesSec, muzzle, dir, force));
    canShoot = false;
}

engine::Routine Car2DWeaponModuleBase::Volley(std::vector<engine::Handle<GameObject>> items, float shotPesSec,
                                              Vec2 muzzle, Vec2 dir, std::optional<float> force) {
    // 4 shots a second give a pause of 0.25 s; a rate of zero or less gives a pause of 0 instead
    // of a division by zero.
    double pause = shotPesSec > 0 ? 1.0 / shotPesSec : 0.0;
    for (const auto& h : items) {
        // A destroyed item is passed over but its pause is still waited, which keeps the rhythm of
        // the rest.
        if (GameObject* item = h.Get()) Fire(item, Vec3(muzzle, 0), dir, force);
        co_await engine::WaitSeconds(pause);
    }
}

void Car2DWeaponModuleBase::Increase(int _count) { _Barrel().Increase(_count); }

// Duplicates are not filtered, and RemoveTarget erases only the first match, so a target added
// twice must be removed twice.
void Car2DWeaponModuleBase::AddTarget(GameObject* target) { Targets.push_back(target); }

void Car2DWeaponModuleBase::RemoveTarget(GameObject* target) {
    auto it = std::find_if(Targets.begin(), Targets.end(), [&](const auto& h) { return h.Get() == target; });
    if (it != Targets.end()) Targets.erase(it);
}

GameObject* Car2DWeaponModuleBase::FrontTargetOf(Vec2 reference) {
    newTarget.Reset();
    GameObject* best = nullptr;
    for (const auto& h : Targets) {
        GameObject* t = h.Get();
        if (!t) continue;  // a target that was destroyed meanwhile
        Vec2 p = t->transform().position().xy();
        if (p.x > reference.x && (!best || Vec2::Distance(p, reference) <
                                               Vec2::Distance(best->transform().position().xy(), reference)))
            best = t;
        if (!best) best = t;
    }
    newTarget = best;
    return best;
}

GameObject* Car2DWeaponModuleBase::Target() {
    GameObject* muzzle = Body.Get();
    return muzzle ? FrontTargetOf(muzzle->transform().position().xy()) : nullptr;
}

GameObject* Car2DWeaponModuleBase::GetFrontTarget(const GameObject* t) {
    return t ? FrontTargetOf(t->transform().position().xy()) : nullptr;
}

// Rebuilds the three member lists on each call. With the muzzle at x 10, enemies at 30 and 20 and
// another target at 12, the result is 20, 30, 12. A target at exactly the muzzle's x is left out,
// and height plays no part in the order.
const std::vector<GameObject*>& Car2DWeaponModuleBase::ClosestTargets() {
    enemy.clear();
    other.clear();
    all.clear();
    GameObject* muzzle = Body.Get();
    if (!muzzle) return all;
    float x = muzzle->transform().position().x;
    for (const auto& h : Targets) {
        GameObject* t = h.Get();
        if (!t || !(t->transform().position().x > x)) continue;
        (t->layer() == kPreferredTargetLayer ? enemy : other).push_back(t);
    }
    auto byX = [](GameObject* a, GameObject* b) {
        return a->transform().position().x < b->transform().position().x;
    };
    std::sort(enemy.begin(), enemy.end(), byX);
    std::sort(other.begin(), other.end(), byX);
    all.insert(all.end(), enemy.begin(), enemy.end());
    all.insert(all.end(), other.begin(), other.end());
    return all;
}
