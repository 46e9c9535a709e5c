// The physics overlay: every shape and joint as world-space lines.
#include "engine/physics/physics_debug_draw.h"

#include "engine/input/input.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Approximates the circle with 20 chords. The first starts at angle 0, at (c.x + r, c.y), and i =
// 20 gives a full turn, so the outline closes without a special case. With the spoke, one circle
// costs 21 lines.
void Circle(PhysicsDebugGeometry& out, b2Vec2 c, float r, float angle, Color color) {
    constexpr int kSegments = 20;
    Vec2 prev{c.x + r, c.y};
    for (int i = 1; i <= kSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kSegments;
        Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        out.lines.push_back({prev, p, color});
        prev = p;
    }
    out.lines.push_back(
        {FromB2(c), {c.x + r * std::cos(angle), c.y + r * std::sin(angle)}, color});  // shows the spin
}

}  // namespace

// Reads Box2D's own lists rather than the game's components and does not run SyncStructure first,
// so a collider or joint change that is still queued shows up after the next sync.
void PhysicsWorld::BuildDebugGeometry(PhysicsDebugGeometry& out) const {
    out.Clear();
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        const b2Transform& xf = b->GetTransform();
        // The type is tested before the awake flag, so static and kinematic bodies keep their
        // colour whatever their sleep state, and grey means a dynamic body at rest.
        Color body = b->GetType() == b2_staticBody      ? physics_debug::kStatic
                     : b->GetType() == b2_kinematicBody ? physics_debug::kKinematic
                     : b->IsAwake()                     ? physics_debug::kDynamic
                                                        : physics_debug::kSleeping;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            Color color = f->IsSensor() ? physics_debug::kSensor : body;
            const b2Shape* shape = f->GetShape();
            switch (shape->GetType()) {
                case b2Shape::e_circle: {
                    auto* c = static_cast<const b2CircleShape*>(shape);
                    Circle(out, b2Mul(xf, c->m_p), c->m_radius, b->GetAngle(), color);
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* p = static_cast<const b2PolygonShape*>(shape);
                    // The modulo closes the outline: with four vertices, i = 3 joins vertex 3 back
                    // to vertex 0.
                    for (int i = 0; i < p->m_count; ++i)
                        out.lines.push_back({FromB2(b2Mul(xf, p->m_vertices[i])),
                                             FromB2(b2Mul(xf, p->m_vertices[(i + 1) % p->m_count])), color});
                    break;
                }
                case b2Shape::e_edge: {
                    auto* e = static_cast<const b2EdgeShape*>(shape);
                    out.lines.push_back(
                        {FromB2(b2Mul(xf, e->m_vertex1)), FromB2(b2Mul(xf, e->m_vertex2)), color});
                    break;
                }
                case b2Shape::e_chain: {
                    auto* ch = static_cast<const b2ChainShape*>(shape);
                    // A chain stays open, so the loop stops one short: five vertices give four
                    // lines.
                    for (int i = 0; i + 1 < ch->m_count; ++i)
                        out.lines.push_back({FromB2(b2Mul(xf, ch->m_vertices[i])),
                                             FromB2(b2Mul(xf, ch->m_vertices[i + 1])), color});
                    break;
                }
                default: break;
            }
        }
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        Vec2 a = FromB2(j->GetAnchorA()), b = FromB2(j->GetAnchorB());
        Vec2 pa = FromB2(j->GetBodyA()->GetPosition()), pb = FromB2(j->GetBodyB()->GetPosition());
        // A joint without a connected body hangs on ground_, which sits at the world origin.
        // Without this test a stray line would run from the origin to the anchor.
        if (j->GetBodyA() != ground_) out.lines.push_back({pa, a, physics_debug::kJoint});
        out.lines.push_back({a, b, physics_debug::kJoint});
        out.lines.push_back({pb, b, physics_debug::kJoint});
    }
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact as soon as two bounding boxes overlap, so pairs that do not touch
        // yet are passed over. Sensor contacts have no manifold points to draw.
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Entries of wm.points past pointCount hold nothing usable, so the count bounds the loop.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            Vec2 p = FromB2(wm.points[i]);
            out.lines.push_back({p, p + FromB2(wm.normal) * 0.4f, physics_debug::kContact});
        }
    }
}

void PhysicsWorld::PreDraw(World& world) {
    if (Input* input = world.GetSystem<Input>();
        world.devMode() && input && input->GetKeyDown(kPhysicsDebugKey))
        ToggleDebugDraw();
    if (!debugDrawEnabled) return;
    // The geometry is a member, so its vector keeps its capacity and a steady scene does not
    // allocate again each frame.
    BuildDebugGeometry(debugGeometry_);
    if (debugSink_) debugSink_->DrawLines(debugGeometry_);
    if (RenderSystem* render = world.GetSystem<RenderSystem>())
        for (const PhysicsDebugLine& line : debugGeometry_.lines)
            render->DrawWorldLine(line.a, line.b, line.color);
}

}  // namespace engine
