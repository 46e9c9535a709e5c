/*
 * Drives the wheels by torque within a speed limit and locks them by freezing their rotation.
 * Wheels are held by handle, so one that has been destroyed is skipped.
 */
#include "race/vehicle/car2d_engine_module_base.h"

#include <cmath>

using engine::Rigidbody2D;

void Car2DEngineModuleBase::SetWheels(const std::vector<Rigidbody2D*>& wheels) {
    Wheels.assign(wheels.begin(), wheels.end());
}

void Car2DEngineModuleBase::Init(const std::vector<Rigidbody2D*>& wheels) {
    SetWheels(wheels);
    moduleInited(true);
}

// Needs set-up but not the enabled flag, so wheels can be locked or released while the engine is
// off.
void Car2DEngineModuleBase::Break(bool onoff) {
    if (!moduleInited()) return;
    for (const auto& h : Wheels)
        if (Rigidbody2D* w = h.Get()) w->SetFreezeRotation(onoff);
}

void Car2DEngineModuleBase::Move(float direction) {
    if (!moduleInited() || !moduleEnabled() || Wheels.empty()) return;
    if (Rigidbody2D* first = Wheels.front().Get()) Speed = std::fabs(first->angularVelocity());
    for (const auto& h : Wheels) {
        Rigidbody2D* w = h.Get();
        if (!w) continue;
        float av = w->angularVelocity();
        // Clockwise is negative. With MaxSpeed 1000, Torque 5 and direction 1, a wheel at -400
        // gets -500, one at -1000 gets nothing, and one rolling backwards at 1500 is still pushed.
        if ((direction < 0 && av < MaxSpeed) || (direction > 0 && av > -MaxSpeed))
            w->AddTorque(Torque * direction * -100.0f);
    }
}
