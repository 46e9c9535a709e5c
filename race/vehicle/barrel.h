#pragma once
#include <functional>

#include "engine/object/component.h"

// A bounded gauge: health, turbo, jump power or ammunition. Drains while in use, refills by itself
// when it restores, and calls its callback after every change of the value.
class Barrel : public engine::Component {
public:
    float MaxValue = 0;
    float UsageValue = 1;   // drained per second while in use
    float RestoreTime = 0;  // seconds for a refill from 0 to MaxValue
    std::function<void()> callback;

    float Value() const { return _value; }
    // Stores the value as given (no clamping), then calls back.
    void Value(float value);
    // Starts or stops the per-frame drain.
    void Use(bool _use) {
        isUse = _use;
        if (_use) WakeUpdate();
    }
    bool inUse() const { return isUse; }
    // Whether it refills by itself while not in use.
    bool restores() const { return restore_; }
    void SetRestore(bool restore) {
        restore_ = restore;
        if (restore) WakeUpdate();
    }
    // Takes an amount, clamped to [0, MaxValue].
    void Use(float _using);
    // Adds a percentage of the maximum; capped at the maximum only, so a negative amount can go below 0.
    void Increase(float amount);
    // Adds a count, clamped to [0, MaxValue].
    void Increase(int count);

    // One frame of drain or refill over dt seconds of game time (what Update does). A gauge that
    // neither drains nor refills leaves the update walk until Use(true) or SetRestore(true).
    void Step(float dt);
    void Update() override;
    void CopyStateFrom(const engine::Component& original) override;

private:
    float Clamp(float v) const;
    void Changed();

    float _value = 0;
    bool isUse = false;
    bool restore_ = false;
};
