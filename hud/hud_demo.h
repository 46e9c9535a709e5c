#pragma once
// The HUD scene started on its own (`--scene GUI`): a stand-in race drives every widget so the HUD
// can be looked at and played without the race scene under it. With --dev, B opens the booster
// menu, V the revive offer and R the result window.
#include "engine/object/component.h"

class HudDemo : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    float distance_ = 0;
    float time_ = 0;
    int coins_ = 0;
    int step_ = 0;
    bool onFoot_ = false;
};
