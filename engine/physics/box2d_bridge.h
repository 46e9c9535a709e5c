#pragma once
// Conversions between the facade's types and Box2D's. Only engine/physics/ includes this.
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}
inline Joint2D* JointOf(b2Joint* j) { return reinterpret_cast<Joint2D*>(j->GetUserData().pointer); }

}  // namespace engine
