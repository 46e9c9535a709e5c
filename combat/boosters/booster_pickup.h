#pragma once
// The booster pickups dropped for kills ("Dcr_Bonus_Repair", "Dcr_Bonus_Turbo", "Dcr_Bonus_Revive"):
// a crate that floats down under a parachute, lands, and waits to be driven through, until the
// view has left it behind.
#include "engine/object/component.h"

namespace engine {
class World;
}

class BoosterParachute : public engine::Component {
public:
    float fallSpeed = 3.5f;
    float sway = 8;  // degrees
    bool landed = false;

    void OnEnable() override;
    void Update() override;
};

// Registers the three pickup templates (names another part registered first are left alone).
void RegisterBoosterPickups(engine::World& world);
