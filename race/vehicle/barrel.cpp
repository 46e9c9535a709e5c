/*
 * Drains or refills one number per frame and reports it through a callback. Draining comes first:
 * while isUse is set, restore_ has no effect. Update puts itself to sleep once both flags are off.
 */
#include "race/vehicle/barrel.h"

#include <algorithm>

#include "engine/time/frame_clock.h"

// std::clamp needs a low bound no higher than the high one, so a negative maximum counts as 0.
float Barrel::Clamp(float v) const { return std::clamp(v, 0.0f, std::max(MaxValue, 0.0f)); }

void Barrel::Changed() {
    if (callback) callback();
}

void Barrel::Value(float value) {
    _value = value;
    Changed();
}

void Barrel::Use(float _using) {
    _value = Clamp(_value - _using);
    Changed();
}

// The argument type picks the overload: with MaxValue 50, Increase(10.0f) adds 5 and Increase(10)
// adds 10.
void Barrel::Increase(float amount) {
    _value = std::min(_value + MaxValue / 100.0f * amount, MaxValue);
    Changed();
}

void Barrel::Increase(int count) {
    _value = Clamp(_value + static_cast<float>(count));
    Changed();
}

void Barrel::Step(float dt) {
    if (isUse) {
        _value = Clamp(_value - dt * UsageValue);
        Changed();
    } else if (restore_) {
        // A zero refill time would divide by zero (and 0/0 with an empty gauge): it refills at once.
        float rate = RestoreTime > 0 ? MaxValue / RestoreTime * dt : MaxValue;
        _value = Clamp(_value + rate);
        Changed();
    }
}

void Barrel::Update() {
    Step(engine::Time::DeltaTime());
    if (!isUse && !restore_) SleepUpdate();
}

// The callback is not copied.
void Barrel::CopyStateFrom(const engine::Component& original) {
    const auto& o = static_cast<const Barrel&>(original);
    MaxValue = o.MaxValue;
    UsageValue = o.UsageValue;
    restore_ = o.restore_;
    RestoreTime = o.RestoreTime;
    _value = o._value;
    isUse = o.isUse;
}
