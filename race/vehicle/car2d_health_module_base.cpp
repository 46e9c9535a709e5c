/*
 * Keeps health in a gauge component, holds it between zero and the maximum, and reports each
 * change as a percentage.
 */
#include "race/vehicle/car2d_health_module_base.h"

#include <algorithm>

#include "engine/object/game_object.h"

Barrel& Car2DHealthModuleBase::_Barrel() {
    if (Barrel* b = _barrel.Get()) return *b;
    Barrel& b = gameObject().AddComponent<Barrel>();
    _barrel = &b;
    return b;
}

void Car2DHealthModuleBase::Init(std::function<void(float)> _action, std::function<void()> callback) {
    DetailDamage = std::move(_action);
    _Barrel().callback = std::move(callback);
    moduleInited(true);
}

void Car2DHealthModuleBase::UpdateModuleValue(float hpsetings) {
    Barrel& b = _Barrel();
    b.MaxValue = hpsetings;
    b.Value(hpsetings);
    OnHealthChange();
}

void Car2DHealthModuleBase::IncreaseHealth(int addhealth) {
    if (!moduleInited() || !moduleEnabled()) return;
    // With a maximum of 250, 20 adds 50 and -20 takes 50 away.
    ChangeHealth(_Barrel().MaxValue / 100.0f * static_cast<float>(addhealth));
}

void Car2DHealthModuleBase::ChangeHealth(float dmg) {
    if (!moduleInited() || !moduleEnabled()) return;
    Barrel& b = _Barrel();
    // Positive values heal, negative ones hurt: 30 with -50 ends at 0. The inner max keeps the
    // upper bound from falling below the lower one, which clamp does not allow.
    b.Value(std::clamp(b.Value() + dmg, 0.0f, std::max(b.MaxValue, 0.0f)));
    // With no maximum there is no health to speak of: 0 %, not a division by zero.
    if (DetailDamage) DetailDamage(b.MaxValue > 0 ? b.Value() / b.MaxValue * 100.0f : 0.0f);
    OnHealthChange();
}

void Car2DHealthModuleBase::OnHealthChange() {
    if (!moduleEnabled()) return;
    Barrel& b = _Barrel();
    if (b.Value() < 0.05f) b.Value(0);
}
