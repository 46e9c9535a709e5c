#pragma once
// The car's homing rocket: steers toward its target, speeds up as its time runs out, takes one new
// live target if its first one dies, and explodes on the first thing its flight line crosses.
#include <functional>

#include "combat/damage_info.h"
#include "combat/projectiles/item_base.h"

class RocketScript : public ProjectileBase {
public:
    float startingAngularSpeed = 4;
    // Finds a new target ahead of a point (the car's weapon module sets it at every shot); without
    // it the car registered with the combat link is asked.
    std::function<engine::GameObject*(engine::Vec2)> weaponModule;
    bool _changedTarget = false;
    DamageInfo Info;
    float turnRate = 0;  // the current turning rate

    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

private:
    uint32_t _layerCast = 0;
};
