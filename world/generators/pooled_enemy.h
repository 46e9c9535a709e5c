#pragma once
// What the enemy generator needs of an enemy: its multipliers, applied when it is switched on.
// The enemies' controller derives from it.
#include "engine/object/component.h"

class PooledEnemy : public engine::Component {
public:
    float HealthMultiplier = 1;
    float DamageMultiplier = 1;
};
