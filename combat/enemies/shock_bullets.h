#pragma once
// The main boss's shock bullets: a gun that spawns them by turns at two offsets, aimed down at the car
// (or Bob on foot), and the bullet that flies along its -x axis and stops the car's or Bob's weapon
// for a while (no damage).
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
struct Contact;
}

class ShockBulletsGun : public engine::Component {
public:
    float delay = 2;
    engine::Vec3 firstOffset{}, secondOffset{0, -3, 0};
    int _currentType = 0;
    float _timer = 0;
    int spawned = 0;
    float maxAim = 40;  // degrees the bullet may be turned from flying straight left

    void OnEnable() override {
        _currentType = 0;
        _timer = 0;
    }
    void Update() override;

private:
    void Spawn();
    float AimAt(engine::Vec3 from) const;
};

class BossShockBullet : public engine::Component {
public:
    float speed = 30;
    float disableRocketsTime = 3;
    float lifeTime = 4;

    void OnEnable() override { age_ = 0; }
    void Update() override;
    void OnTriggerEnter(const engine::Contact& c) override;
    void OnCollisionEnter(const engine::Contact& c) override { OnTriggerEnter(c); }
    // What a touch of that tag does; false for tags it ignores.
    bool Hit(const std::string& tag);

private:
    float age_ = 0;
};
