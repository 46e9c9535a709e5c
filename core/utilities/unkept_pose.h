#pragma once
// A transform's world values worked out through its parent chain exactly as position(),
// rotation() and SetRotation() work them out, but not kept. For code that reads an object under a
// moving parent once a frame and then moves it itself: a kept pose down there makes every move of
// the parent (the physics moves the car and the enemies at each step) walk the subtree to forget it.
#include "engine/core/math.h"
#include "engine/object/transform.h"

namespace unkept {

inline engine::Vec3 Position(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    return parent ? parent->TransformPoint(t.localPosition()) : t.localPosition();
}

inline float Rotation(const engine::Transform& t) {
    float r = t.localRotation();
    for (const engine::Transform* p = t.parent(); p; p = p->parent()) r += p->localRotation();
    return r;
}

inline void SetRotation(engine::Transform& t, float degrees) {
    const engine::Transform* parent = t.parent();
    t.SetLocalRotation(parent ? degrees - Rotation(*parent) : degrees);
}

}  // namespace unkept
