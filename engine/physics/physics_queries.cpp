// Rays, lines and overlap tests of the physics world.
#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool LayerAllowed(const Collider2D& c, uint32_t mask) {
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

struct ClosestRay : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    RaycastHit2D hit;
    float best = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !LayerAllowed(*c, mask) || (f->IsSensor() && !triggers)) return -1;  // look past it
        if (fraction < best) {
            best = fraction;
            hit.collider = c;
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            hit.fraction = fraction;
        }
        return fraction;
    }
};

// Fixtures whose shape holds a point (edges and chains hold none).
struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    bool triggers;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !LayerAllowed(*c, mask) || (f->IsSensor() && !triggers)) return true;
        if (!f->TestPoint(point)) return true;
        found = c;
        return false;
    }
};

struct CircleQuery : b2QueryCallback {
    b2CircleShape circle;
    b2AABB box;
    uint32_t mask;
    bool triggers;
    std::span<Collider2D*> out;
    int count = 0;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !LayerAllowed(*c, mask) || (f->IsSensor() && !triggers)) return true;
        for (int i = 0; i < count; ++i)
            if (out[static_cast<size_t>(i)] == c) return true;  // already listed (a shape of many pieces)
        const b2Shape* shape = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        b2Transform identity;
        identity.SetIdentity();
        bool touches = false;
        for (int child = 0; child < shape->GetChildCount() && !touches; ++child) {
            if (shape->GetChildCount() > 1) {
                b2AABB childBox;
                shape->ComputeAABB(&childBox, xf, child);
                if (!b2TestOverlap(childBox, box)) continue;
            }
            touches = b2TestOverlap(&circle, 0, shape, child, identity, xf);
        }
        if (!touches) return true;
        out[static_cast<size_t>(count++)] = c;
        return static_cast<size_t>(count) < out.size();
    }
};

}  // namespace

PhysicsWorld& Physics2D::Current() { return PhysicsWorld::Of(World::Current()); }

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    SyncStructure();
    Vec2 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return {};
    distance = std::min(distance, 1e6f);
    if (queriesStartInColliders) {
        PointQuery inside;
        inside.point = engine::ToB2(origin);
        inside.mask = layerMask;
        inside.triggers = queriesHitTriggers;
        b2AABB box;
        box.lowerBound = inside.point - b2Vec2(0.001f, 0.001f);
        box.upperBound = inside.point + b2Vec2(0.001f, 0.001f);
        world_->QueryAABB(&inside, box);
        if (inside.found) {
            RaycastHit2D hit;
            hit.collider = inside.found;
            hit.point = origin;
            hit.normal = -dir;
            return hit;
        }
    }
    ClosestRay ray;
    ray.mask = layerMask;
    ray.triggers = queriesHitTriggers;
    Vec2 end = origin + dir * distance;
    world_->RayCast(&ray, engine::ToB2(origin), engine::ToB2(end));
    if (ray.hit) ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    Vec2 d = end - start;
    float length = d.Length();
    if (length < 1e-6f) return {};
    RaycastHit2D hit = Raycast(start, d, length, layerMask);
    return hit;
}

int PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::span<Collider2D*> results,
                                uint32_t layerMask) {
    SyncStructure();
    if (results.empty() || !(radius >= 0)) return 0;
    CircleQuery q;
    q.circle.m_p = engine::ToB2(centre);
    q.circle.m_radius = std::max(radius, 1e-4f);
    q.box.lowerBound = q.circle.m_p - b2Vec2(q.circle.m_radius, q.circle.m_radius);
    q.box.upperBound = q.circle.m_p + b2Vec2(q.circle.m_radius, q.circle.m_radius);
    q.mask = layerMask;
    q.triggers = queriesHitTriggers;
    q.out = results;
    world_->QueryAABB(&q, q.box);
    return q.count;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    Collider2D* one[1] = {nullptr};
    return OverlapCircle(centre, radius, std::span<Collider2D*>(one), layerMask) > 0 ? one[0] : nullptr;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
    SyncStructure();
    PointQuery q;
    q.point = engine::ToB2(point);
    q.mask = layerMask;
    q.triggers = queriesHitTriggers;
    b2AABB box;
    box.lowerBound = q.point - b2Vec2(0.001f, 0.001f);
    box.upperBound = q.point + b2Vec2(0.001f, 0.001f);
    world_->QueryAABB(&q, box);
    return q.found;
}

}  // namespace engine
