#pragma once
// A dropped booster pickup goes back to its pool once the camera's view has left it well behind.
// Nothing else takes back one the car drove past (or one that fell where there was no ground to
// land on), so a long run would otherwise keep every missed pickup alive and growing the pool.
#include "engine/object/component.h"

class DroppedPickupRecycler : public engine::Component {
public:
    float margin = 20;  // world units beyond the left edge of the view

    void Update() override;
};
