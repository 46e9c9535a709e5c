#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The closest hit of a ray or line. Empty (false) when nothing was hit. The collider pointer is
// valid for the frame; keep a Handle past it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;  // from the origin along the ray
    float fraction = 0;  // of the ray's length

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
