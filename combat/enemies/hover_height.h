#pragma once
// Keeps a flying body at a height above the ground below it (flyers and gunships).
#include "engine/object/component.h"

class HoverHeight : public engine::Component {
public:
    float height = 6;
    float stiffness = 2;  // how fast the height is corrected, per second
    // The ground probe: from this far above the body, this far down.
    static constexpr float kProbeAbove = 300, kProbeLength = 700;
    void Update() override;
};
