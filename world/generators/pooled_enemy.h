#pragma once
// What the level generator and its enemy generator need of an enemy: its multipliers (applied when
// it is switched on), whether it is a boss, its target, and the end it meets when the revive
// helicopter comes. The enemies' controller derives from it.
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

class PooledEnemy : public engine::Component {
public:
    float HealthMultiplier = 1;
    float DamageMultiplier = 1;
    engine::Handle<engine::GameObject> Target;  // Bob, once there is one

    virtual bool IsBoss() const { return false; }
    virtual void DeathFromHelicopter() {}
};
