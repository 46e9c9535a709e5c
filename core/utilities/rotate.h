#pragma once
#include "engine/object/component.h"

// Spins its object about the axis out of the screen by `speed` degrees every frame (per frame,
// not per second).
class Rotate : public engine::Component {
public:
    float speed = 1.01f;
    void Update() override;
};
