#pragma once
#include "engine/physics/physics_world.h"

namespace engine {

// The current world's physics queries, for game code that has no PhysicsWorld at hand
// (Physics2D::Raycast(origin, Vec2{0, 1}, 100, LayerMask::GetMask({"Ground"}))).
namespace Physics2D {
PhysicsWorld& Current();
inline RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                            uint32_t mask = LayerMask::kEverything) {
    return Current().Raycast(origin, direction, distance, mask);
}
inline RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t mask = LayerMask::kEverything) {
    return Current().Linecast(start, end, mask);
}
// Each ray's closest hit, as Raycast gives it; rays close together share one walk of the shapes.
inline void RaycastEach(std::span<const PhysicsWorld::Ray> rays, std::span<RaycastHit2D> hits,
                        uint32_t mask = LayerMask::kEverything) {
    Current().RaycastEach(rays, hits, mask);
}
inline Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t mask = LayerMask::kEverything) {
    return Current().OverlapCircle(centre, radius, mask);
}
// Fills the fixed buffer of 20 and returns how many it holds.
inline int OverlapCircleNonAlloc(Vec2 centre, float radius, OverlapBuffer& results,
                                 uint32_t mask = LayerMask::kEverything) {
    return Current().OverlapCircle(centre, radius, results, mask);
}
inline Collider2D* OverlapPoint(Vec2 point, uint32_t mask = LayerMask::kEverything) {
    return Current().OverlapPoint(point, mask);
}
inline Vec2 gravity() { return Current().gravity(); }
}  // namespace Physics2D

}  // namespace engine
