/*
 * Builds a race-sized scene from settings, and copies the Box2D side of a physics world into a
 * bare b2World. The scene gets its ground, then the rig, then debris and pickups; all random
 * values come from one seeded generator, so adding a draw shifts those after it. The copy takes
 * bodies with their fixtures first and records which copy belongs to which source body, then uses
 * that map to recreate the joints. Once constructed, it is stepped on its own and no longer
 * touches the source.
 */
#include "engine/physics/demo/race_world.h"

#include <map>

#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace engine {

TestRig BuildRaceWorld(Scene& scene, const RaceWorldSettings& s) {
    PhysicsWorld::Of(scene.world());
    Random random(s.seed);
    // The ground begins 20 units behind the rig's start at x = 0; with the default length of 100
    // it ends at 80.
    const float start = -20, end = start + s.groundLength;
    std::vector<Vec2> ground;
    // Runs to the last index inclusive, since n segments need n + 1 points: 200 segments give 201.
    for (int i = 0; i <= s.groundSegments; ++i) {
        float x = start + s.groundLength * static_cast<float>(i) / static_cast<float>(s.groundSegments);
        // The two waves together stay within 0.9 of zero, so debris dropped from 2 or higher
        // starts above the ground line.
        ground.push_back({x, 0.6f * std::sin(x * 0.15f) + 0.3f * std::sin(x * 0.43f)});
    }
    BuildGround(scene, ground);
    TestRig rig = BuildTestRig(scene, {0, 2.5f});
    for (int i = 0; i < s.debris; ++i) {
        GameObject& d = scene.CreateObject("Debris");
        d.transform().SetPosition(Vec3(random.Range(5.0f, end - 5), random.Range(2.0f, 6.0f), 0));
        d.AddComponent<Rigidbody2D>(
            RigidbodyDef{.mass = random.Range(0.2f, 1.5f), .allowSleep = s.debrisSleeps});
        // Indices 0, 3, 6 and so on become circles: of 100 pieces, 34 are circles and 66 boxes.
        if (i % 3 == 0)
            d.AddComponent<CircleCollider2D>(random.Range(0.1f, 0.3f));
        else
            d.AddComponent<BoxCollider2D>(Vec2{random.Range(0.2f, 0.6f), random.Range(0.1f, 0.4f)});
    }
    for (int i = 0; i < s.sensors; ++i) {
        GameObject& p = scene.CreateObject("Pickup");
        p.SetTag("Pickup");
        // Even spacing along x, random height. By default the step is (80 - 10) / 50 = 1.4, so
        // pickups run from x = 5 to 73.6.
        p.transform().SetPosition(Vec3(5 + static_cast<float>(i) * (end - 10) / static_cast<float>(s.sensors),
                                       random.Range(0.5f, 2.5f), 0));
        // There is no Rigidbody2D here, so the pickup is a static sensor.
        p.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);
    }
    return rig;
}

struct RawBox2DCopy::Impl {
    b2World world{b2Vec2(0, 0)};
};

RawBox2DCopy::RawBox2DCopy(PhysicsWorld& source) : impl_(std::make_unique<Impl>()) {
    // The loops below read Box2D directly, so the source must bring its structure up to date
    // before they start.
    source.SyncStructure();
    b2World& from = source.box2d();
    b2World& to = impl_->world;
    to.SetGravity(from.GetGravity());
    std::map<const b2Body*, b2Body*> bodies;
    // Box2D puts each new body at the head of its list, so the copy's list runs in the opposite
    // order to the source's. Pair bodies through the map, not by position in the lists.
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            // CreateFixture clones the shape, so pointing at the source's own shape shares nothing
            // afterwards.
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        // Must follow the fixtures: each CreateFixture with a density recomputes the body's mass
        // from its shapes, which would overwrite a mass that was set explicitly. Box2D takes mass
        // data for dynamic bodies only.
        b2MassData md;
        b->GetMassData(&md);
        if (def.type == b2_dynamicBody) copy->SetMassData(&md);
        bodies[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        // Both ends are found because every body was copied before the first joint; a lookup that
        // missed would insert a null body.
        b2Body* a = bodies[j->GetBodyA()];
        b2Body* b = bodies[j->GetBodyB()];
        switch (j->GetType()) {
            case e_revoluteJoint: {
                auto* r = static_cast<b2RevoluteJoint*>(j);
                b2RevoluteJointDef d;
                d.bodyA = a, d.bodyB = b;
                // Anchors and reference angle come from the joint itself. The definition's
                // Initialize would derive them from the bodies' present pose and so make the
                // current bend the new zero of the limits.
                d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
                d.referenceAngle = r->GetReferenceAngle();
                d.enableLimit = r->IsLimitEnabled(), d.lowerAngle = r->GetLowerLimit(),
                d.upperAngle = r->GetUpperLimit();
                d.enableMotor = r->IsMotorEnabled(), d.motorSpeed = r->GetMotorSpeed(),
                d.maxMotorTorque = r->GetMaxMotorTorque();
                d.collideConnected = j->GetCollideConnected();
                to.CreateJoint(&d);
                break;
            }
            case e_prismaticJoint: {
                auto* p = static_cast<b2PrismaticJoint*>(j);
                b2PrismaticJointDef d;
                d.bodyA = a, d.bodyB = b;
                d.localAnchorA = p->GetLocalAnchorA(), d.localAnchorB = p->GetLocalAnchorB();
                d.localAxisA = p->GetLocalAxisA();
                // As with the hinge, the stored reference angle is kept so that the slider does
                // not take the present pose as its rest.
                d.referenceAngle = p->GetReferenceAngle();
                d.enableLimit = p->IsLimitEnabled(), d.lowerTranslation = p->GetLowerLimit(),
                d.upperTranslation = p->GetUpperLimit();
                d.enableMotor = p->IsMotorEnabled(), d.motorSpeed = p->GetMotorSpeed(),
                d.maxMotorForce = p->GetMaxMotorForce();
                d.collideConnected = j->GetCollideConnected();
                to.CreateJoint(&d);
                break;
            }
            case e_distanceJoint: {
                auto* s = static_cast<b2DistanceJoint*>(j);
                b2DistanceJointDef d;
                d.bodyA = a, d.bodyB = b;
                d.localAnchorA = s->GetLocalAnchorA(), d.localAnchorB = s->GetLocalAnchorB();
                d.length = s->GetLength(), d.minLength = s->GetMinLength(), d.maxLength = s->GetMaxLength();
                // These are Box2D's final stiffness and damping values, so they are copied without
                // any conversion from a frequency or damping ratio.
                d.stiffness = s->GetStiffness(), d.damping = s->GetDamping();
                d.collideConnected = j->GetCollideConnected();
                to.CreateJoint(&d);
                break;
            }
            case e_wheelJoint: {
                auto* w = static_cast<b2WheelJoint*>(j);
                b2WheelJointDef d;
                d.bodyA = a, d.bodyB = b;
                d.localAnchorA = w->GetLocalAnchorA(), d.localAnchorB = w->GetLocalAnchorB();
                d.localAxisA = w->GetLocalAxisA();
                d.enableMotor = w->IsMotorEnabled(), d.motorSpeed = w->GetMotorSpeed(),
                d.maxMotorTorque = w->GetMaxMotorTorque();
                d.stiffness = w->GetStiffness(), d.damping = w->GetDamping();
                d.collideConnected = j->GetCollideConnected();
                to.CreateJoint(&d);
                break;
            }
            default: break;
        }
    }
    // The step is so short that bodies hardly move: at 10 units per second one travels 0.00001
    // units.
    to.Step(1e-6f, 1, 1);  // finds the first contacts, as the source world already has them
}

// Defined here, where Impl is complete, because unique_ptr cannot delete the type that the header
// only declares.
RawBox2DCopy::~RawBox2DCopy() = default;

void RawBox2DCopy::Step(float dt) {
    // The iteration counts come from the shared physics constants, so a change there reaches this
    // baseline as well.
    impl_->world.Step(dt, physics::kVelocityIterations, physics::kPositionIterations);
}

int RawBox2DCopy::bodyCount() const { return impl_->world.GetBodyCount(); }

}  // namespace engine
