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

// The range test has to come before the shift, because shifting a 32-bit mask by a negative amount
// or by 32 and more is undefined. Layer 3 passes with mask 8 (8 >> 3 = 1) and fails with mask 4.
bool LayerAllowed(const Collider2D& c, uint32_t mask) {
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

struct ClosestRay : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    RaycastHit2D hit;
    // Above the largest fraction a ray can report, which is 1, so the first accepted hit replaces
    // it.
    float best = 2;
    // The return value steers Box2D's walk: -1 ignores the fixture and leaves the ray's length
    // alone, while a fraction cuts the ray there, so fixtures further away drop out. Box2D reports
    // hits in no set order, which is why the nearest is tracked here.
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
    // True goes on with the walk and false ends it. The result is therefore the first accepted
    // fixture in tree order, not the nearest or the topmost one.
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
    // Expects a non-empty out, since the slot is written before the size is checked. With room for
    // one result, the first hit makes count 1, 1 < 1 is false, and the walk ends.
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
            // A shape of several children, such as a chain, gets a cheap box test per child first,
            // so the exact test runs just for the pieces near the circle.
            if (shape->GetChildCount() > 1) {
                b2AABB childBox;
                shape->ComputeAABB(&childBox, xf, child);
                if (!b2TestOverlap(childBox, box)) continue;
            }
            // The circle's centre is already in world space, hence the identity transform on its
            // side.
            touches = b2TestOverlap(&circle, 0, shape, child, identity, xf);
        }
        if (!touches) return true;
        out[static_cast<size_t>(count++)] = c;
        return static_cast<size_t>(count) < out.size();
    }
};

}  // namespace

PhysicsWorld& Physics2D::Current() { return PhysicsWorld::Of(World::Current()); }

namespace {

// Rays whose boxes together are at most this long and wide share one walk of the shape tree; longer
// ones (the race's ground search, 2000 down) walk it alone, where the walk stops early past a hit.
constexpr float kSharedWalkSpan = 256;

// A ray as Box2D's tree walk sees it: the segment's box shrinks to each hit, and a node is passed
// over when its box misses that box or lies wholly to one side of the line.
struct Segment {
    // v is the unit vector across the ray and absV its absolute components, both used by the side
    // test in Reaches. They depend on direction alone, so Clip leaves them as they are.
    b2Vec2 p1, p2, v, absV;
    float maxFraction = 1;
    b2AABB box;
    Segment(b2Vec2 from, b2Vec2 to) : p1(from), p2(to) {
        b2Vec2 r = p2 - p1;
        r.Normalize();
        v = b2Cross(1.0f, r);
        absV = b2Abs(v);
        Clip(1.0f);
    }
    // The fraction is measured on the full segment from p1 to p2, not on what an earlier clip
    // left. For a ray from (0,0) to (10,0), Clip(0.3) makes the box end at x = 3.
    void Clip(float fraction) {
        maxFraction = fraction;
        b2Vec2 t = p1 + maxFraction * (p2 - p1);
        box.lowerBound = b2Min(p1, t);
        box.upperBound = b2Max(p1, t);
    }
    // The box test alone lets through nodes in the empty corners of a slanted ray's box. For a ray
    // from (0,0) to (10,10) and a node centred at (8,2) with half-size 1, the centre lies 4.24
    // from the line and the node reaches 1.41 towards it. The separation is 2.83, so the node is
    // passed over.
    bool Reaches(const b2AABB& node) const {
        if (!b2TestOverlap(node, box)) return false;
        b2Vec2 c = node.GetCenter();
        b2Vec2 h = node.GetExtents();
        const float separation = b2Abs(b2Dot(v, p1 - c)) - b2Dot(absV, h);
        return !(separation > 0.0f);
    }
};

// Every proxy whose box overlaps the walked box, in the order the tree visits them.
template <class Candidate>
struct CollectProxies {
    const b2BroadPhase* broadPhase;
    std::vector<Candidate>* out;
    // Returning true keeps the query going to the end. The boxes copied are the tree's enlarged
    // ones, so later tests against them match what a tree walk would compare.
    bool QueryCallback(int32 proxyId) {
        const b2AABB& box = broadPhase->GetFatAABB(proxyId);
        out->push_back({box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y,
                        static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId)), -1});
        return true;
    }
};

}  // namespace

// A batch of one, so the sync, the input checks and the normalising of the direction live in
// RaycastEach alone.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    RaycastHit2D hit;
    const Ray ray{origin, direction, distance};
    RaycastEach(std::span<const Ray>(&ray, 1), std::span<RaycastHit2D>(&hit, 1), layerMask);
    return hit;
}

// Relies on its caller for a unit dir, a finite positive distance and a synced structure, and
// checks none of them itself.
RaycastHit2D PhysicsWorld::RaycastAlone(Vec2 origin, Vec2 dir, float distance, uint32_t layerMask) {
    if (queriesStartInColliders) {
        PointQuery inside;
        inside.point = engine::ToB2(origin);
        inside.mask = layerMask;
        inside.triggers = queriesHitTriggers;
        b2AABB box;
        box.lowerBound = inside.point - b2Vec2(0.001f, 0.001f);
        box.upperBound = inside.point + b2Vec2(0.001f, 0.001f);
        // The tiny square merely gathers candidates; TestPoint inside PointQuery decides whether a
        // shape really holds the start.
        world_->QueryAABB(&inside, box);
        if (inside.found) {
            // A start inside a collider counts as an immediate hit. There is no surface to take a
            // normal from, so it points back along the ray, and distance and fraction stay at
            // their defaults.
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
    // Turns the fraction into world units: 0.25 of a 40-unit ray is a distance of 10.
    if (ray.hit) ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

// Answers the first min(rays, hits) entries and leaves further hits untouched. Up to four rays can
// share one tree walk when they lie close together; bigger batches and widely spread ones are cast
// one by one through RaycastAlone.
void PhysicsWorld::RaycastEach(std::span<const Ray> rays, std::span<RaycastHit2D> hits, uint32_t layerMask) {
    SyncStructure();
    const size_t count = std::min(rays.size(), hits.size());
    // What each ray is, as Raycast takes it; bad ones hit nothing.
    struct Prepared {
        Vec2 origin, dir;
        float distance = 0;
        bool valid = false;
    };
    constexpr size_t kMaxShared = 4;
    Prepared prepared[kMaxShared];
    b2AABB walked;
    walked.lowerBound.SetZero();
    walked.upperBound.SetZero();
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        // Cleared before the checks, so a refused ray reports no hit instead of an old result.
        hits[i] = {};
        Prepared p;
        p.origin = rays[i].origin;
        p.dir = rays[i].direction.Normalized();
        p.distance = rays[i].distance;
        // Written as a negated comparison so that a NaN distance is refused along with zero and
        // negative ones.
        if (p.dir.SqrLength() == 0 || !(p.distance > 0) || !std::isfinite(p.origin.x) ||
            !std::isfinite(p.origin.y)) {
            if (i < kMaxShared) prepared[i] = p;
            continue;
        }
        // An infinite distance passes the check above; the cap keeps the end point finite.
        p.distance = std::min(p.distance, 1e6f);
        p.valid = true;
        if (count > kMaxShared) {
            hits[i] = RaycastAlone(p.origin, p.dir, p.distance, layerMask);
            continue;
        }
        prepared[i] = p;
        // The segment's box as the tree walk makes it, and the box of the start's point query.
        const Segment segment(ToB2(p.origin), ToB2(p.origin + p.dir * p.distance));
        b2AABB box = segment.box;
        if (queriesStartInColliders) {
            b2AABB start;
            start.lowerBound = ToB2(p.origin) - b2Vec2(0.001f, 0.001f);
            start.upperBound = ToB2(p.origin) + b2Vec2(0.001f, 0.001f);
            box.Combine(start);
        }
        if (any)
            walked.Combine(box);
        else
            walked = box;
        any = true;
    }
    if (!any || count > kMaxShared) return;
    const b2Vec2 span = walked.upperBound - walked.lowerBound;
    // The negated form also sends a NaN extent to the separate casts. Two short rays 300 units
    // apart span more than 256, so they are cast alone instead of gathering everything between
    // them.
    if (!(span.x <= kSharedWalkSpan && span.y <= kSharedWalkSpan)) {
        for (size_t i = 0; i < count; ++i)
            if (prepared[i].valid)
                hits[i] = RaycastAlone(prepared[i].origin, prepared[i].dir, prepared[i].distance, layerMask);
        return;
    }

    // One walk of the tree for them all; then each ray takes the shapes in the tree's order, with
    // the tests and the shrinking segment of Box2D's own walk, so each finds what Raycast would.
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    // A member buffer, reused so that repeated casts need not allocate. Its content is valid for
    // this call only.
    std::vector<RayCandidate>& candidates = rayCandidates_;
    candidates.clear();
    CollectProxies<RayCandidate> collect{&broadPhase, &candidates};
    broadPhase.Query(&collect, walked);
    auto boxOf = [](const RayCandidate& c) {
        b2AABB box;
        box.lowerBound.Set(c.lowerX, c.lowerY);
        box.upperBound.Set(c.upperX, c.upperY);
        return box;
    };
    // The verdict is worked out on first use and kept in the candidate, where a negative value
    // means undecided. Rays sharing the list then look up the collider and its layer once.
    auto allowed = [&](RayCandidate& c) {
        if (c.allowed < 0) {
            b2Fixture* fixture = c.proxy->fixture;
            Collider2D* collider = ColliderOf(fixture);
            c.allowed = collider && LayerAllowed(*collider, layerMask) &&
                        !(fixture->IsSensor() && !queriesHitTriggers);
        }
        return c.allowed > 0;
    };
    for (size_t i = 0; i < count; ++i) {
        const Prepared& p = prepared[i];
        if (!p.valid) continue;
        const b2Vec2 p1 = ToB2(p.origin);
        if (queriesStartInColliders) {
            b2AABB start;
            start.lowerBound = p1 - b2Vec2(0.001f, 0.001f);
            start.upperBound = p1 + b2Vec2(0.001f, 0.001f);
            Collider2D* inside = nullptr;
            // Stops at the first match in tree order, as PointQuery does, so overlapping colliders
            // resolve the same way on both paths.
            for (RayCandidate& c : candidates) {
                if (!b2TestOverlap(boxOf(c), start) || !allowed(c)) continue;
                if (c.proxy->fixture->TestPoint(p1)) {
                    inside = ColliderOf(c.proxy->fixture);
                    break;
                }
            }
            if (inside) {
                hits[i].collider = inside;
                hits[i].point = p.origin;
                hits[i].normal = -p.dir;
                continue;
            }
        }
        Segment segment(p1, ToB2(p.origin + p.dir * p.distance));
        RaycastHit2D& hit = hits[i];
        float best = 2;
        for (RayCandidate& c : candidates) {
            if (!segment.Reaches(boxOf(c)) || !allowed(c)) continue;
            b2RayCastInput input;
            input.p1 = segment.p1;
            input.p2 = segment.p2;
            // Passing the shortened length means a shape beyond the nearest hit so far reports no
            // hit at all.
            input.maxFraction = segment.maxFraction;
            b2RayCastOutput output;
            b2Fixture* fixture = c.proxy->fixture;
            if (!fixture->RayCast(&output, input, c.proxy->childIndex)) continue;
            const float fraction = output.fraction;
            if (fraction < best) {
                best = fraction;
                hit.collider = ColliderOf(fixture);
                // Computed on the whole segment: from (0,0) to (10,0), a fraction of 0.3 gives the
                // point (3,0).
                hit.point = FromB2((1.0f - fraction) * input.p1 + fraction * input.p2);
                hit.normal = FromB2(output.normal);
                hit.fraction = fraction;
            }
            if (fraction == 0.0f) break;  // Box2D's walk ends at a hit at the very start
            if (fraction > 0.0f) segment.Clip(fraction);
        }
        if (hit) hit.distance = hit.fraction * p.distance;
    }
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    Vec2 d = end - start;
    float length = d.Length();
    // Points this close give no usable direction, so the line reports no hit even when it lies
    // inside a collider.
    if (length < 1e-6f) return {};
    RaycastHit2D hit = Raycast(start, d, length, layerMask);
    return hit;
}

// Returns how many entries of results were written; the rest keep their old content. A collider is
// listed once however many of its fixtures touch, and when the buffer fills up, tree order decides
// which ones are in it.
int PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::span<Collider2D*> results,
                                uint32_t layerMask) {
    SyncStructure();
    // Besides a negative radius this refuses NaN. A radius of zero is accepted and raised to a
    // tiny circle below.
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
    // With a one-slot buffer the query stops at its first match, which need not be the collider
    // nearest to the centre.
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
