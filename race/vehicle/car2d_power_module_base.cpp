/*
 * Pushes a set of bodies while a gauge drains, on command or by a self-operating routine. UsePower
 * only sets the isUsed flag and wakes Update; Update applies the force, tells the gauge, and goes
 * back to sleep once the flag is off. Init or InitAI supplies the bodies, and UsePower does
 * nothing until the module is also enabled.
 */
#include "race/vehicle/car2d_power_module_base.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/object/game_object.h"

using engine::Rigidbody2D;

Barrel& Car2DPowerModuleBase::_Barrel() {
    if (Barrel* b = _barrel.Get()) return *b;
    Barrel& b = gameObject().AddComponent<Barrel>();
    _barrel = &b;
    return b;
}

engine::Vec3 Car2DPowerModuleBase::PowerDirection() const {
    Rigidbody2D* first = Body.empty() ? nullptr : Body.front().Get();
    if (!first) return {};
    float rotation = std::fmod(first->rotation(), 360.0f);
    if (rotation < 0) rotation += 360.0f;
    // Body rotation counts counter-clockwise and Angle clockwise, hence the subtraction; sine and
    // cosine are swapped because the angle starts at up. Angle 3 on an upright body gives (1, 0),
    // and on a body turned by 90 degrees (0, 1).
    float a = (Angle * 30.0f - rotation) * engine::kDeg2Rad;
    engine::Vec2 v{std::sin(a), std::cos(a)};
    v = v.Normalized() * static_cast<float>(Dir);
    return {v.x, v.y, 0};
}

void Car2DPowerModuleBase::Init(const std::vector<Rigidbody2D*>& bodyes, std::function<void()> callback) {
    Body.assign(bodyes.begin(), bodyes.end());
    _Barrel().callback = std::move(callback);
    moduleInited(true);
}

// Sets the size and fills the gauge at once: 1.5 gives 150 of 150.
void Car2DPowerModuleBase::UpdateModuleValue(float coefficient) {
    Barrel& b = _Barrel();
    b.MaxValue = coefficient * 100.0f;
    b.Value(coefficient * 100.0f);
}

void Car2DPowerModuleBase::UsePower(bool _isUse) {
    if (!moduleEnabled() || !moduleInited()) return;
    // Cleared before the checks, so a request refused for lack of bodies or charge also ends a
    // push in progress.
    isUsed = false;
    if (!_isUse) return;
    if (Body.empty()) {
        engine::Log::Error("Car2DPowerModuleBase no rigidBody!");
        return;
    }
    Barrel& b = _Barrel();
    if (std::fabs(b.Value()) < 0.05f) {
        b.Value(0);
        return;
    }
    isUsed = true;
    WakeUpdate();
}

void Car2DPowerModuleBase::Update() {
    if (isUsed) UsePowerImmediately();
    _Barrel().Use(isUsed);
    // Off, and the gauge has been told: nothing to do until UsePower turns it on.
    if (!isUsed) SleepUpdate();
}

void Car2DPowerModuleBase::UsePowerImmediately() {
    engine::Vec3 d = PowerDirection();
    // Scaling by mass gives heavy and light bodies the same acceleration: Power 10 puts 30 on a
    // mass of 3.
    for (const auto& h : Body)
        if (Rigidbody2D* body = h.Get())
            body->AddForce(engine::Vec2{d.x, d.y} * Power * body->mass(), _forceMode);
}

void Car2DPowerModuleBase::Increase(float cost) { _Barrel().Increase(cost); }

// Multiplies the current values, so a second call would stack: Power 100 at difficulty 2 becomes
// 120, then 144. IsConfigured keeps the self-operating routine from repeating it. Other
// difficulties leave the values alone but still count as configured.
void Car2DPowerModuleBase::ChangeDifficult(int dif) {
    Barrel& b = _Barrel();
    if (dif == 2) {
        Power *= 1.2f;
        b.MaxValue *= 1.2f;
        MinSpeedToUseAI *= 1.2f;
    } else if (dif == 1) {
        Power *= 1.1f;
        b.MaxValue *= 1.1f;
        MinSpeedToUseAI *= 1.1f;
        if (b.UsageValue > b.MaxValue) b.UsageValue = b.MaxValue;
    }
    if ((dif == 1 || dif == 2) && b.restores()) b.RestoreTime *= 0.8f;
    IsConfigured = true;
}

void Car2DPowerModuleBase::InitAI(const std::vector<Rigidbody2D*>& bodyes, std::function<void()> callback,
                                  int diff) {
    _Barrel().callback = std::move(callback);
    isAI = true;
    Body.assign(bodyes.begin(), bodyes.end());
    Difficult = diff;
    moduleInited(true);
    // Comes last because the routine reads Difficult and the bodies set above.
    StartSelfOperating();
}

void Car2DPowerModuleBase::onModuleEnable() {
    // The routine ends when it finds the module off, so enabling has to start it again. InitAI and
    // enabling may therefore come in either order.
    if (isAI) StartSelfOperating();
}

void Car2DPowerModuleBase::StartSelfOperating() {
    // One self-operating routine at a time.
    StopRoutine(aiRoutine_);
    aiRoutine_ = StartRoutine(SelfOperating());
}

engine::Routine Car2DPowerModuleBase::SelfOperating() {
    if (!IsConfigured) ChangeDifficult(Difficult);
    bool inUse = false;
    while (true) {
        if (!moduleEnabled()) co_return;
        Barrel& b = _Barrel();
        if (b.Value() != 0) {
            // Starts only on a full gauge and runs on until the charge drops below UsageValue.
            // With a maximum of 100 and UsageValue 20, it starts at 100, keeps on at 60, stops at
            // 19, and stays off while refilling through 60.
            if (b.Value() >= b.MaxValue && !inUse) {
                inUse = true;
                UsePower(true);
            } else if (inUse && b.Value() > b.UsageValue) {
                UsePower(true);
            } else if (b.Value() < b.UsageValue) {
                UsePower(false);
                inUse = false;
            }
        }
        co_await engine::WaitFrame();
    }
}
