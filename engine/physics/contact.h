#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One contact as the components of a collider's object see it (OnCollisionEnter/Stay/Exit,
// OnTriggerEnter/Stay/Exit). Contacts are delivered after each fixed physics step, to every component
// of the collider's (active) object, a disabled one too, as the game's objects expect: enter and exit
// once per pair of colliders, stay on each later step while they touch. Pointers are valid during
// the callback only; keep Handles past it.
// Box2D only makes contacts where at least one of the two bodies is dynamic: a kinematic or static
// sensor does not see another kinematic or static collider.
struct Contact {
    Collider2D* collider = nullptr;       // ours: the collider on the object receiving the call
    Collider2D* otherCollider = nullptr;  // null when the other collider is gone (an exit after it died)
    GameObject* otherObject = nullptr;    // likewise
    Rigidbody2D* otherRigidbody = nullptr;
    std::string otherTag;  // the other object's tag and layer (as they were, if it is gone)
    int otherLayer = 0;
    bool isTrigger = false;  // either collider is a sensor
    // The first contact point in world space. Sensors have no contact points: a trigger contact
    // gives the centre of the other collider's bounds instead.
    Vec2 point;
    Vec2 normal;            // unit, pointing from our collider towards the other one (0 for triggers)
    int pointCount = 0;     // 0, 1 or 2 (always 0 for triggers)
    Vec2 relativeVelocity;  // the other body's velocity at the point minus ours

    GameObject* gameObject() const { return otherObject; }
    bool CompareTag(const std::string& tag) const { return otherTag == tag; }
};

}  // namespace engine
